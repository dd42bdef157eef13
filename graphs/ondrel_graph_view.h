// TOndrelGraphView: the graph window's view, showing the results graph's curves of one
// result kind at a time.
#pragma once

#include <cstdint>
#include <string>

#include "document/document_services.h"
#include "framework/kv_view.h"

inline constexpr int kCommandGraphOptions = 33876;
inline constexpr int kCommandGraphColour = 32871;
inline constexpr int kCommandGraphFont = 32872;
inline constexpr int kCommandGraphCopy = 57634;

class TOndrelGraphView : public kvTView {
public:
    TOndrelGraphView() = default;
    // Saves the font and colours of an opened graph and disposes of it.
    ~TOndrelGraphView() override;

    // Window operations; each does nothing while there is no results graph.
    void MouseDown(int x, int y, TMouseFlags flags, int doubleClick) override;
    void Draw() override;
    void AdjustCursor() override;
    // First opening: the results graph made, its curves built and the RAOs shown.
    void Setup() override;
    void Resize(platform::Rect client) override;
    void LoadSettings(const TRegistry& section) override;
    std::int16_t GetId() const override { return kGraphWindowId; }
    // The right half, upper 66 percent of the area; minimised when minimiseAll.
    bool GetDefaultPlacement(bool minimiseAll, const IntRect& area,
                             TWindowPlacement* placement) override;
    void PrintPage(TPrintContext* context) override;
    // The frame's title, a blank, then "View".
    void GetTitle(std::string* out) const override;

    // Graph Options, Colour, Font and Copy beside the base's printing commands.
    bool DoCommand(int id) override;
    bool HandlesCommand(int id) override;

    // Shows the ticked curves of kind 2..7.
    void ShowResultKind(std::int32_t kind);
    std::int32_t ShownKind() const { return shownKind; }
    // The shown kind's axis texts and range, the point counts and, with refreshBounds, the
    // curves' bounds; the window is redrawn.
    void UpdateGraphAxes(std::int32_t refreshBounds);

private:
    // The client area recorded as a picture, comments 130 and 131 round the drawing, put on
    // the clipboard.
    void CopyToClipboard();
    void ChooseFont();

    std::int32_t shownKind = 0;
};

// Registers the view's factory under kGraphViewClass, so that a child frame makes the view from
// its class name; later calls do nothing.
void RegisterGraphViewClass();
