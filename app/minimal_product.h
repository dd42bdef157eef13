// TMinimalProduct: the program's application object until the analysis document arrives: the
// application base with no document and no document windows.
#pragma once

#include "drawing/bit_icon.h"
#include "framework/framework_app.h"

class TMinimalProduct final : public TFrameworkApp {
public:
    TMinimalProduct();

    void CreateStartupWindows(TFile* /*file*/) override {}
    void OnExitApplication() override {}
    bool OnCloseMainFrame() override { return true; }
    TIconList* GetIconList() override { return &icons; }
    TDocument* GetDocument() override { return nullptr; }

private:
    TIconList icons;
};
