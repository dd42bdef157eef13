// The debug dialog's data exchange.
#include "framework/debug_dialog.h"

#include "framework/data_exchange.h"

TDebugDialog::TDebugDialog(const std::string& text, std::int32_t chosen, platform::Window* parent)
    : TBaseDialog(1437, parent), action(chosen), message(text) {}

void TDebugDialog::DoDataExchange(TDataExchange* dx) {
    int chosen = action;
    ExchangeRadio(dx, 1441, &chosen);
    action = chosen;
    ExchangeText(dx, 1440, &message);
    ValidateMaxChars(dx, message, kMaxMessageChars);
}
