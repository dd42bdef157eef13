// The class library's dialog.
#include "framework/base_dialog.h"

#include <cstdlib>

#include "framework/data_exchange.h"
#include "framework/list_item.h"
#include "platform/dialog.h"
#include "platform/list_control.h"

TBaseDialog::TBaseDialog(int id, platform::Window* parentWindow)
    : templateId(id), parent(parentWindow) {}

TBaseDialog::TBaseDialog(const std::string& templateName, platform::Window* parentWindow)
    : parent(parentWindow) {
    char* end = nullptr;
    const long id = std::strtol(templateName.c_str(), &end, 10);
    if (!templateName.empty() && *end == '\0' && id > 0 && id <= 65535) {
        templateId = static_cast<int>(id);
    }
}

TBaseDialog::TBaseDialog() = default;

TBaseDialog::~TBaseDialog() {
    DestroyWindow();
}

int TBaseDialog::DoModal() {
    if (GetSafeHwnd() != nullptr) {
        return -1;
    }
    return platform::RunModalDialog(templateId, parent,
                                    [this](platform::Window* dialog) { Attach(dialog); });
}

bool TBaseDialog::Create(platform::Window* parentWindow) {
    if (GetSafeHwnd() != nullptr) {
        return false;
    }
    if (parentWindow != nullptr) {
        parent = parentWindow;
    }
    return platform::CreateDialogFromTemplate(
               templateId, parent, [this](platform::Window* dialog) { Attach(dialog); }) != nullptr;
}

void TBaseDialog::DestroyWindow() {
    platform::Window* dialog = GetSafeHwnd();
    if (dialog != nullptr) {
        platform::DestroyWindow(dialog);
    }
    Detach();
}

void TBaseDialog::EndDialog(int result) {
    platform::EndDialog(GetSafeHwnd(), result);
}

bool TBaseDialog::OnInitDialog() {
    UpdateData(false);
    return true;
}

void TBaseDialog::OnOK() {
    if (UpdateData(true)) {
        EndDialog(platform::kIdOk);
    }
}

void TBaseDialog::OnCancel() {
    EndDialog(platform::kIdCancel);
}

void TBaseDialog::DoDataExchange(TDataExchange*) {}

bool TBaseDialog::UpdateData(bool saveAndValidate) {
    TDataExchange exchange(this, saveAndValidate);
    DoDataExchange(&exchange);
    return !exchange.Failed();
}

std::intptr_t TBaseDialog::WindowProc(unsigned code, std::uintptr_t wParam, std::intptr_t lParam) {
    if (code == platform::kWmInitDialog) {
        return OnInitDialog() ? 1 : 0;
    }
    if (code == platform::kWmDrawItem || code == platform::kWmMeasureItem ||
        code == platform::kWmCompareItem) {
        // owner-drawn controls draw, measure and compare their own items
        auto* item = dynamic_cast<TOwnerDrawItem*>(
            TWindowObject::FromHandle(GetDlgItem(static_cast<int>(wParam))));
        if (item != nullptr) {
            if (code == platform::kWmDrawItem) {
                item->DrawItem(reinterpret_cast<platform::DrawItemRequest*>(lParam));
            } else if (code == platform::kWmMeasureItem) {
                item->MeasureItem(reinterpret_cast<platform::MeasureItemRequest*>(lParam));
            } else {
                return item->CompareItem(
                    reinterpret_cast<const platform::CompareItemRequest*>(lParam));
            }
            return 1;
        }
    }
    if (code == platform::kWmCommand && platform::HighWord(wParam) == platform::kBnClicked) {
        if (platform::LowWord(wParam) == platform::kIdOk) {
            OnOK();
            return 0;
        }
        if (platform::LowWord(wParam) == platform::kIdCancel) {
            OnCancel();
            return 0;
        }
    }
    return TWindowObject::WindowProc(code, wParam, lParam);
}
