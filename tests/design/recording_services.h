// A recording double of the design services: every call is counted or kept, the colour
// picker answers as told and can change the colours it is given.
#pragma once

#include <string>
#include <vector>

#include "design/design_services.h"

class TRecordingDesignServices : public TDesignServices {
public:
    TRecordingDesignServices() { SetDesignServices(this); }
    ~TRecordingDesignServices() override { SetDesignServices(nullptr); }
    TRecordingDesignServices(const TRecordingDesignServices&) = delete;
    TRecordingDesignServices& operator=(const TRecordingDesignServices&) = delete;

    void InvalidateView(int view) override { invalidated.push_back(view); }
    void SetViewTitle(int view, const std::string& title) override {
        titles.push_back(std::to_string(view) + ":" + title);
    }
    int CurrentViewNumber() override { return currentView; }
    void SetStatusFieldMarker(bool on) override { markers.push_back(on); }
    bool RunColourPicker(std::vector<TColourItem>* items) override {
        pickerItems = *items;
        for (std::size_t k = 0; k < items->size(); ++k) {
            (*items)[k].colour.red = static_cast<std::uint16_t>(1000 + k);
        }
        return pickerAnswer;
    }
    RGBColour16 ElementColour(int element) override {
        return RGBColour16{static_cast<std::uint16_t>(element), 0, 0, 0, 0};
    }
    void SetElementColour(int element, const RGBColour16& colour) override {
        colourWrites.push_back(element * 100000 + colour.red);
    }
    void SetDefaultTool(int tool) override { calls.push_back("default " + std::to_string(tool)); }
    void ResetViewTool() override { calls.push_back("reset"); }
    void ShowCursorKind(int kind) override { calls.push_back("cursor " + std::to_string(kind)); }
    void ClearPickedPoints() override { calls.push_back("clear picked"); }
    void ResizeSelectionSets() override { calls.push_back("resize selections"); }
    bool TableWindowOpen(TableWindow window) override { return open[static_cast<int>(window)]; }
    void BrowserInvalidate(TableWindow window) override {
        calls.push_back("browser invalidate " + std::to_string(static_cast<int>(window)));
    }
    void BrowserUpdateRows(TableWindow window) override {
        calls.push_back("browser rows " + std::to_string(static_cast<int>(window)));
    }

    int currentView = 0;
    bool open[4] = {false, false, false, false}; // by TableWindow
    bool pickerAnswer = true;
    std::vector<int> invalidated;
    std::vector<std::string> titles;
    std::vector<bool> markers;
    std::vector<TColourItem> pickerItems;
    std::vector<int> colourWrites; // element * 100000 + red
    std::vector<std::string> calls;
};
