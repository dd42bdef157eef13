// The tab window: tabs made from factories, and the veto on the user's pick of a tab.
#include "platform/tab_window.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/grid.h"
#include "platform/window.h"
#include "platform/window_probe.h"

namespace {

// Every cell one colour, so a grab tells the pages apart.
class ColourSource : public platform::GridSource {
public:
    explicit ColourSource(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
        : colour{true, false, red, green, blue, 0} {}
    int RowCount() override { return 30; }
    int ColumnCount() override { return 8; }
    int ColumnWidth(int) override { return 80; }
    platform::GridCellStyle CellStyle(int row, int column) override {
        platform::GridCellStyle style;
        if (row > 0 && column > 0) {
            style.background = colour;
        }
        return style;
    }
    platform::GridColour colour;
};

class SheetPage : public platform::TabPage {
public:
    SheetPage(std::uint8_t red, std::uint8_t green, std::uint8_t blue, int* activations)
        : source(red, green, blue), grid(&source), activations(activations) {
        HostGrid(grid);
    }
    void Activated() override { ++*activations; }
    ColourSource source;
    platform::GridWindow grid;
    int* activations;
};

class TabWindowTest : public ::testing::Test {
protected:
    platform::TabWindow tabs;
    int activated[3] = {0, 0, 0};
    std::vector<int> asked;

    void SetUp() override {
        const std::uint8_t colours[3][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
        const char* names[3] = {"A", "B", "C"};
        for (int i = 0; i < 3; ++i) {
            const auto& c = colours[i];
            int* count = &activated[i];
            EXPECT_EQ(tabs.AddTab(names[i],
                                  [&c, count] {
                                      return std::make_unique<SheetPage>(c[0], c[1], c[2], count);
                                  }),
                      i);
        }
        tabs.SetGeometry(0, 0, 500, 300);
        tabs.Show(true);
        platform::ProcessWindowEvents();
    }

    // The colour in the middle of the tab window, where the active page's cells are.
    std::uint32_t MiddleColour() {
        const platform::ProbeImage image = platform::GrabTabWindow(tabs);
        return image.Pixel(image.width / 2, image.height / 2) & 0xFFFFFF;
    }
};

TEST_F(TabWindowTest, TabsHoldTheirNamesAndPages) {
    EXPECT_EQ(tabs.TabCount(), 3);
    EXPECT_EQ(tabs.TabName(1), "B");
    EXPECT_TRUE(tabs.RenameTab(1, "RAOs"));
    EXPECT_EQ(tabs.TabName(1), "RAOs");
    EXPECT_FALSE(tabs.RenameTab(3, "D"));
    EXPECT_EQ(tabs.TabName(3), "");
    EXPECT_EQ(tabs.PageAt(3), nullptr);
    EXPECT_EQ(tabs.AddTab("none", [] { return std::unique_ptr<platform::TabPage>(); }), -1);
    EXPECT_EQ(tabs.TabCount(), 3);
    EXPECT_EQ(tabs.ActiveIndex(), 0);
    EXPECT_EQ(tabs.ActivePage(), tabs.PageAt(0));
    EXPECT_TRUE(tabs.Activate(2));
    EXPECT_EQ(tabs.ActivePage(), tabs.PageAt(2));
    EXPECT_EQ(activated[2], 0) << "activation from code tells no page";
    EXPECT_EQ(MiddleColour(), 0x0000FFu);
}

TEST_F(TabWindowTest, VetoDecidesTheUsersPick) {
    tabs.SetVeto([this](int index) {
        asked.push_back(index);
        return index != 1;
    });
    ASSERT_EQ(MiddleColour(), 0xFF0000u);
    platform::ClickTab(tabs, 1);
    EXPECT_EQ(asked, std::vector<int>{1});
    EXPECT_EQ(tabs.ActiveIndex(), 0);
    EXPECT_EQ(MiddleColour(), 0xFF0000u) << "A stays shown";
    EXPECT_TRUE(platform::TabPageHasFocus(tabs, 0));
    EXPECT_EQ(activated[1], 0);

    platform::ClickTab(tabs, 2);
    EXPECT_EQ(asked, (std::vector<int>{1, 2}));
    EXPECT_EQ(tabs.ActiveIndex(), 2);
    EXPECT_EQ(MiddleColour(), 0x0000FFu);
    EXPECT_TRUE(platform::TabPageHasFocus(tabs, 2));
    EXPECT_EQ(activated[2], 1);
}

} // namespace

namespace {

TEST(TabWindowInParent, FillsTheParentsClientAreaAndFollowsIt) {
    platform::WindowCreation creation;
    creation.style = platform::kWsVisible;
    creation.rect = {20, 20, 520, 320};
    platform::Window* parent = platform::CreateWindowOfClass(creation);
    ASSERT_NE(parent, nullptr);
    {
        platform::TabWindow tabs(parent);
        int activations = 0;
        tabs.AddTab("A", [&] { return std::make_unique<SheetPage>(255, 0, 0, &activations); });
        platform::ProcessWindowEvents();
        platform::ProbeImage image = platform::GrabTabWindow(tabs);
        EXPECT_EQ(image.width, parent->ClientRect().Width());
        EXPECT_EQ(image.height, parent->ClientRect().Height());
        parent->Move({20, 20, 620, 420});
        platform::ProcessWindowEvents();
        image = platform::GrabTabWindow(tabs);
        EXPECT_EQ(image.width, parent->ClientRect().Width());
        EXPECT_EQ(image.height, parent->ClientRect().Height());
        EXPECT_TRUE(static_cast<SheetPage*>(tabs.PageAt(0))->grid.IsShown());
    }
    platform::DestroyWindow(parent);
}

TEST(GridWindowInParent, IsAShownChild) {
    platform::WindowCreation creation;
    creation.style = platform::kWsVisible;
    creation.rect = {20, 20, 420, 320};
    platform::Window* parent = platform::CreateWindowOfClass(creation);
    ColourSource source(0, 0, 255);
    {
        platform::GridWindow grid(&source, parent);
        grid.SetGeometry(0, 0, 400, 300);
        platform::ProcessWindowEvents();
        EXPECT_TRUE(grid.IsShown());
        parent->Show(platform::kSwHide);
        EXPECT_FALSE(grid.IsShown()) << "hidden with its parent";
    }
    platform::DestroyWindow(parent);
}

} // namespace
