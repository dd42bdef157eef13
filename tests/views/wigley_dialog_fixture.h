// The dialog fixture with the Wigley sample as the design: L 100 m, draft 6.25 m, AP x -50,
// FP x 50, DWL z 0, baseline z 6.25, the zero point fixed at the AP and the baseline.
#pragma once

#include "samples/sample_designs.h"
#include "tests/document/design_model.h"
#include "tests/document/dialog_fixture.h"

class WigleyDialogFixture : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        BuildWigleySample();
    }
    void TearDown() override {
        EmptyDesignModel();
        DialogFixture::TearDown();
    }
};
