// The resources compiled into the program as Qt resources, each script parsed when one of
// its resources is first asked for.
#include "platform/resources.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "platform/ascii_case.h"
#include "platform/qt_module_state.h"

namespace platform {
namespace {

// Where resources/CMakeLists.txt puts the scripts and the id header.
const char kResourceFolder[] = ":/corvalind/resources";

bool ReadEmbedded(const QString& path, std::string* text) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray bytes = file.readAll();
    text->assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return true;
}

// Included files are found by their last path component among the embedded files.
bool ReadEmbeddedInclude(const std::string& name, std::string* text) {
    const std::size_t slash = name.find_last_of("/\\");
    const std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
    return ReadEmbedded(QString(kResourceFolder) + "/" + QString::fromStdString(base), text);
}

// The look-up tables of sets whose addresses stay fixed; a later set's resources take the
// place of earlier ones with the same key.
struct Tables {
    std::map<int, const Menu*> menusByNumber;
    std::map<std::string, const Menu*> menusByName; // upper case
    std::map<int, const std::string*> strings;
    std::map<int, const DialogTemplate*> dialogs;
    std::map<int, const AcceleratorTable*> accelerators;
    std::map<int, const ToolbarResource*> toolbars;
    std::map<int, const BitmapResource*> bitmaps;
    std::map<std::string, const BitmapResource*> bitmapsByName; // upper case
};

// Bitmap files lie beside the script that names them.
void PlaceBitmaps(ResourceSet* set, const QString& folder) {
    for (BitmapResource& b : set->bitmaps) {
        b.path = (folder + "/" + QString::fromStdString(b.fileName)).toStdString();
    }
}

void IndexSet(Tables* tables, const ResourceSet& set) {
    for (const Menu& m : set.menus) {
        if (m.name.empty()) {
            tables->menusByNumber[m.number] = &m;
        } else {
            tables->menusByName[AsciiUpper(m.name)] = &m;
        }
    }
    for (const auto& [id, text] : set.strings) {
        tables->strings[id] = &text;
    }
    for (const DialogTemplate& d : set.dialogs) {
        tables->dialogs[d.id] = &d;
    }
    for (const AcceleratorTable& a : set.accelerators) {
        tables->accelerators[a.id] = &a;
    }
    for (const ToolbarResource& t : set.toolbars) {
        tables->toolbars[t.id] = &t;
    }
    for (const BitmapResource& b : set.bitmaps) {
        if (b.name.empty()) {
            tables->bitmaps[b.id] = &b;
        } else {
            tables->bitmapsByName[AsciiUpper(b.name)] = &b;
        }
    }
}

// The compiled-in scripts, each parsed when one of its resources is first asked for (the
// index written while building tells which script holds which resource), and the scripts
// tests add, whose resources come first. Lives until the process ends.
struct Store {
    std::mutex lock; // the engine's thread reads its texts too
    std::vector<std::string> scripts;                // file names in the embedded folder
    std::unordered_map<std::string, int> keyScript; // resource key -> position in scripts
    std::vector<std::unique_ptr<ResourceSet>> parsed; // per script; null until parsed
    Tables loaded;
    Tables added;
    std::map<std::string, std::unique_ptr<ResourceSet>> addedSets; // by path
    std::unique_ptr<ResourceSet> whole;                            // LoadedResources()
};

// Reads the script list and the index; without an index every script is parsed at the first
// look-up.
void OpenStore(Store* store) {
    const QDir folder(kResourceFolder);
    const QStringList names = folder.entryList({"*.rc"}, QDir::Files, QDir::Name);
    if (names.isEmpty()) {
        std::fprintf(stderr, "corvalind: no resource scripts are linked into this program\n");
        return;
    }
    for (const QString& name : names) {
        store->scripts.push_back(name.toStdString());
    }
    store->parsed.resize(store->scripts.size());
    std::string indexText;
    std::vector<std::string> indexed;
    std::vector<std::pair<std::string, int>> keys;
    if (!ReadEmbedded(folder.filePath("resource_index.txt"), &indexText) ||
        !ParseResourceIndex(indexText, &indexed, &keys) || indexed != store->scripts) {
        return;
    }
    store->keyScript.reserve(keys.size());
    for (auto& [key, script] : keys) {
        store->keyScript.emplace(std::move(key), script);
    }
}

// A malformed or unreadable script stops the program with its file and line.
void ParseScript(Store* store, std::size_t script) {
    if (store->parsed[script] != nullptr) {
        return;
    }
    const std::string fileName = "resources/" + store->scripts[script];
    std::string text;
    if (!ReadEmbedded(QString(kResourceFolder) + "/" + QString::fromStdString(store->scripts[script]),
                      &text)) {
        std::fprintf(stderr, "corvalind: cannot read the resource script %s\n", fileName.c_str());
        std::exit(EXIT_FAILURE);
    }
    auto set = std::make_unique<ResourceSet>();
    std::string error;
    if (!ParseResourceScript(text, fileName, set.get(), &error, ReadEmbeddedInclude)) {
        std::fprintf(stderr, "corvalind: error in the resources: %s\n", error.c_str());
        std::exit(EXIT_FAILURE);
    }
    PlaceBitmaps(set.get(), kResourceFolder);
    IndexSet(&store->loaded, *set);
    store->parsed[script] = std::move(set);
}

void ParseAllScripts(Store* store) {
    for (std::size_t i = 0; i < store->scripts.size(); ++i) {
        ParseScript(store, i);
    }
}

Store& TheStore() {
    static Store* const store = [] {
        auto* opened = new Store; // lives until the process ends
        OpenStore(opened);
        return opened;
    }();
    return *store;
}

template <typename Map, typename Key>
auto FindIn(const Map& map, const Key& key) -> typename Map::mapped_type {
    auto found = map.find(key);
    return found == map.end() ? nullptr : found->second;
}

// The resource of the key in the tables' map (an added script's first), parsing the script
// that defines it on the first look-up.
template <typename Map, typename Key>
auto Find(Map Tables::*map, const Key& key, const std::string& indexKey) ->
    typename Map::mapped_type {
    Store& store = TheStore();
    const std::lock_guard<std::mutex> held(store.lock);
    if (auto added = FindIn(store.added.*map, key)) {
        return added;
    }
    if (auto loaded = FindIn(store.loaded.*map, key)) {
        return loaded;
    }
    if (store.keyScript.empty()) {
        ParseAllScripts(&store);
    } else if (const auto script = store.keyScript.find(indexKey); script != store.keyScript.end()) {
        ParseScript(&store, static_cast<std::size_t>(script->second));
    }
    return FindIn(store.loaded.*map, key);
}

} // namespace

const ResourceSet& LoadedResources() {
    Store& store = TheStore();
    const std::lock_guard<std::mutex> held(store.lock);
    if (store.whole == nullptr) {
        ParseAllScripts(&store);
        store.whole = std::make_unique<ResourceSet>();
        ResourceSet& whole = *store.whole;
        for (const std::unique_ptr<ResourceSet>& set : store.parsed) {
            whole.menus.insert(whole.menus.end(), set->menus.begin(), set->menus.end());
            whole.strings.insert(whole.strings.end(), set->strings.begin(), set->strings.end());
            whole.dialogs.insert(whole.dialogs.end(), set->dialogs.begin(), set->dialogs.end());
            whole.accelerators.insert(whole.accelerators.end(), set->accelerators.begin(),
                                      set->accelerators.end());
            whole.toolbars.insert(whole.toolbars.end(), set->toolbars.begin(),
                                  set->toolbars.end());
            whole.bitmaps.insert(whole.bitmaps.end(), set->bitmaps.begin(), set->bitmaps.end());
        }
    }
    return *store.whole;
}

std::vector<std::string> ParsedResourceScripts() {
    Store& store = TheStore();
    const std::lock_guard<std::mutex> held(store.lock);
    std::vector<std::string> names;
    for (std::size_t i = 0; i < store.scripts.size(); ++i) {
        if (store.parsed[i] != nullptr) {
            names.push_back(store.scripts[i]);
        }
    }
    return names;
}

const Menu* FindMenu(int number) {
    return Find(&Tables::menusByNumber, number, "menu#" + std::to_string(number));
}

const Menu* FindMenu(const std::string& name) {
    const std::string upper = AsciiUpper(name);
    return Find(&Tables::menusByName, upper, "menu:" + upper);
}

std::optional<std::string> FindTableString(int id) {
    const std::string* text = Find(&Tables::strings, id, "string#" + std::to_string(id));
    if (text == nullptr) {
        return std::nullopt;
    }
    return *text;
}

const DialogTemplate* FindDialog(int id) {
    return Find(&Tables::dialogs, id, "dialog#" + std::to_string(id));
}

const AcceleratorTable* FindAccelerators(int id) {
    return Find(&Tables::accelerators, id, "accel#" + std::to_string(id));
}

const ToolbarResource* FindToolbar(int id) {
    return Find(&Tables::toolbars, id, "toolbar#" + std::to_string(id));
}

const BitmapResource* FindBitmap(int id) {
    return Find(&Tables::bitmaps, id, "bitmap#" + std::to_string(id));
}

const BitmapResource* FindBitmap(const std::string& name) {
    const std::string upper = AsciiUpper(name);
    return Find(&Tables::bitmapsByName, upper, "bitmap:" + upper);
}

bool AddResourceScript(const std::string& path, std::string* error) {
    Store& store = TheStore();
    const std::lock_guard<std::mutex> held(store.lock);
    if (store.addedSets.count(path) != 0) {
        return true;
    }
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        *error = path + ": cannot be read";
        return false;
    }
    const QByteArray bytes = file.readAll();
    auto set = std::make_unique<ResourceSet>();
    if (!ParseResourceScript(std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                             path, set.get(), error, ReadEmbeddedInclude)) {
        return false;
    }
    PlaceBitmaps(set.get(), QFileInfo(QString::fromStdString(path)).absolutePath());
    IndexSet(&store.added, *set);
    store.addedSets[path] = std::move(set);
    return true;
}

bool ParseResourceScript(const std::string& text, const std::string& fileName, ResourceSet* out,
                         std::string* error) {
    return ParseResourceScript(text, fileName, out, error, ReadEmbeddedInclude);
}

} // namespace platform
