/*
 * Shows a centre's coordinates and lets a remote location's be edited. Metre values become text in
 * the current length unit, pass to and from the controls by data exchange, and ReadField turns one
 * edited field back into a number.
 */
#include "document/remote_location_dialog.h"

#include "foundation/display_units.h"
#include "foundation/value_text.h"
#include "framework/data_exchange.h"

namespace {

// Both tables and kNames share one index order, x, y, z.
const int kRemoteIds[3] = {1029, 1034, 1037};
const int kCentreIds[3] = {1030, 1035, 1092};

std::string LengthText(double metres) {
    return LengthToString(metres, GetLengthUnit(), DefaultLengthDecimals(), true, true, false);
}

} // namespace

bool TRemoteLocationDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    for (int i = 0; i < 3; ++i) {
        centreText[i] = LengthText(centre[i]);
        remoteText[i] = LengthText(remote[i]);
    }
    WriteFields();
    SelectField(1029);
    return false;
}

void TRemoteLocationDialog::DoDataExchange(TDataExchange* dx) {
    for (int i = 0; i < 3; ++i) {
        ExchangeText(dx, kRemoteIds[i], &remoteText[i]);
        ExchangeText(dx, kCentreIds[i], &centreText[i]);
    }
}

bool TRemoteLocationDialog::ReadField(int id) {
    static const int kNames[3] = {kNameRemoteX, kNameRemoteY, kNameRemoteZ};
    for (int i = 0; i < 3; ++i) {
        if (id != kRemoteIds[i]) {
            continue;
        }
        // The range is symmetric, so negative coordinates are accepted.
        const TFieldCheck check = {id, kNames[i], TFieldKind::kLength, -kMaxFieldLength,
                                   kMaxFieldLength};
        if (!CheckField(check, &remote[i])) {
            return false;
        }
        // Rewritten from the accepted number, so field and member text agree.
        remoteText[i] = LengthText(remote[i]);
        GetDialogItem(Ref(), id).SetText(remoteText[i]);
        return true;
    }
    // Other fields, the centre's included, pass unchecked.
    return true;
}
