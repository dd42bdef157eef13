// The Test 2D Hcoef dialog's data exchange.
#include "document/test_2d_hcoef_dialog.h"

#include "framework/data_exchange.h"

// Each value is exchanged before its own range check, so a check tests the number just read;
// heading and position are exchanged without a check.
void TTest2DHcoefDialog::DoDataExchange(TDataExchange* dx) {
    ExchangeText(dx, 1090, &waterDensity);
    ValidateRealRange(dx, waterDensity, 1.0, 1025.0);
    ExchangeText(dx, 1087, &waveHeading);
    ExchangeText(dx, 1088, &forwardSpeed);
    ValidateRealRange(dx, forwardSpeed, 0.0, 100.0);
    ExchangeText(dx, 1089, &longitudinalPosition);
    ExchangeText(dx, 1013, &amplitude);
    ValidateRealRange(dx, amplitude, 0.0, 1000.0);
}
