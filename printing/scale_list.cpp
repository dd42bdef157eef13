// The drawing-scale list and its registry section.
#include "printing/scale_list.h"

#include <cmath>
#include <cstring>

#include "framework/list_item.h"

namespace {

struct TDefaultScale {
    const char* name;
    int n; // the scale 1:n
};
constexpr TDefaultScale kDefaultScales[] = {{"1:1", 1},   {"1:2", 2},   {"1:3", 3},  {"1:4", 4},
                                            {"1:5", 5},   {"1:10", 10}, {"1:15", 15},
                                            {"1:25", 25}, {"1:50", 50}, {"1:100", 100}};

constexpr const char* kCountValue = "NoOfEntries";

// A stored ratio that drawing can divide by: exactly 4 bytes, finite and above 0.
bool ReadRatio(const TRegistry& registry, const std::string& name, float* ratio) {
    float value = 0.0f;
    if (registry.GetBinary(name, &value, sizeof value) != 1) {
        return false;
    }
    // The 0.0 that Save writes over surplus entries fails here too.
    if (!std::isfinite(value) || value <= 0.0f) {
        return false;
    }
    *ratio = value;
    return true;
}

} // namespace

std::string TScaleList::NameValueName(int index) { return "Name" + std::to_string(index); }
std::string TScaleList::RatioValueName(int index) { return "Value" + std::to_string(index); }

void TScaleList::ApplyDefaults() {
    for (const TDefaultScale& scale : kDefaultScales) {
        // Each call makes its entry current, so on an empty list the loop ends with index 9,
        // "1:100".
        SetScale(scale.name, 1.0f / static_cast<float>(scale.n));
    }
    // SetScale touches only the working list; without this, Save would write an empty list.
    Commit();
}

void TScaleList::Load() {
    const std::int16_t stored = registry.GetShort(kCountValue, 0);
    // A negative count is taken as none. The raw count is kept, not the number of entries
    // accepted: if 12 were stored and 2 are dropped, Save writes slots 0 to 9 and blanks 10 and
    // 11.
    storedCount = stored > 0 ? stored : 0;
    TNamedValueList loaded;
    for (int i = 0; i < storedCount; ++i) {
        const std::string name = registry.GetString(NameValueName(i), std::string());
        float ratio = 0.0f;
        if (name.empty() || !ReadRatio(registry, RatioValueName(i), &ratio)) {
            // Later entries close up: when slot 1 is dropped, slot 2 becomes index 1.
            continue;
        }
        loaded.Append(name, ratio);
    }
    saved.CopyFrom(loaded);
    working.CopyFrom(saved);
    // Set before ApplyDefaults, which moves it on; the current ratio is read only after that.
    currentIndex = 0;
    if (working.GetCount() == 0) {
        ApplyDefaults();
    }
    currentRatio = GetScaleRatio(currentIndex);
}

void TScaleList::Save() const {
    // Counts and writes the saved list, so edits not yet committed stay out of the registry.
    const int count = saved.GetCount();
    for (int i = 0; i < count; ++i) {
        registry.PutString(NameValueName(i), saved.GetName(i));
        registry.PutFloat(RatioValueName(i), saved.GetFloat(i));
    }
    for (int i = count; i < storedCount; ++i) {
        registry.PutString(NameValueName(i), std::string());
        registry.PutFloat(RatioValueName(i), 0.0f);
    }
    registry.PutInt(kCountValue, static_cast<std::int16_t>(count));
}

void TScaleList::SetCustomRatio(float ratio) {
    // Only this method and Load set currentRatio. Choosing an entry leaves it alone, so the ratio
    // in force is GetScaleRatio(GetCurrentIndex()).
    currentRatio = ratio;
    currentIndex = -1;
}

int TScaleList::FindScale(const std::string& name) const { return working.Find(name); }

std::string TScaleList::GetScaleName(int index) const {
    return index == -1 ? std::string("None") : working.GetName(index);
}

float TScaleList::GetScaleRatio(int index) const {
    return index == -1 ? currentRatio : working.GetFloat(index);
}

float TScaleList::GetRatioByName(const std::string& name) const {
    const int index = working.Find(name);
    // The fallback looks the same as a true 1:1 entry; FindScale tells them apart.
    return index == -1 ? 1.0f : working.GetFloat(index);
}

bool TScaleList::SetScale(const std::string& name, float ratio) {
    int index = working.Find(name);
    if (index == -1) {
        // A failed append returns before the current index is changed.
        if (!working.Append(name, ratio)) {
            return false;
        }
        index = working.Find(name);
    } else {
        working.SetFloat(index, ratio);
    }
    currentIndex = static_cast<std::int16_t>(index);
    return true;
}

bool TScaleList::SetRatioByName(const std::string& name, float ratio) {
    const int index = working.Find(name);
    if (index == -1) {
        return false;
    }
    working.SetFloat(index, ratio);
    return true;
}

bool TScaleList::DeleteScale(const std::string& name) {
    const int index = working.Find(name);
    if (index == -1) {
        return false;
    }
    working.Remove(index);
    if (working.GetCount() == 0) {
        // Keeps the list from being empty, so that index 0 names an entry.
        working.Append("1:1", 1.0f);
    }
    // A custom scale (-1) meets neither condition and stays current.
    if (index == currentIndex || currentIndex >= working.GetCount()) {
        currentIndex = 0;
    }
    return true;
}

void TScaleList::FillListBox(TListControlItem* listBox) const {
    for (int i = 0; i < working.GetCount(); ++i) {
        listBox->AppendItem(working.GetName(i));
    }
}

bool TScaleList::Commit() { return saved.CopyFrom(working); }

bool TScaleList::Revert() {
    const bool copied = working.CopyFrom(saved);
    // With ten saved entries and two added since, a current index of 11 falls back to 0; -1 passes
    // through unchanged.
    if (currentIndex >= working.GetCount()) {
        currentIndex = 0;
    }
    return copied;
}

int TScaleList::Error() const { return saved.Error() != 0 ? saved.Error() : working.Error(); }

TScaleList& GetScaleList() {
    static TScaleList scales;
    return scales;
}
