// graph_panel_test.cpp - a bar chart's axis, grid labels, bars and names
// for amounts, ratios and pairs, and the lists no caller should give.
#include "panels/widgets/graph_panel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/widget_fixture.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/skin.h"

namespace {

// Builds bar charts from pairs of ratio and amount and reads the finished widgets back as plain
// texts and numbers. graph() fills the fixture's entries and list and constructs the panel on
// them; labels() and bars() then walk the children of the background and of the plot. The skin
// styles made in SetUp give the bars and lines distinct colours, which is how the tests tell them
// apart. Each call of graph() frees the entries of the call before, so read an entry before
// building the next chart.
constexpr uint32_t GREEN = 0xFF008800, RED = 0xFF880000, BLACK = 0xFF101010, GREY = 0xFFC0C0C0;
// A plot of 400 x 200 pixels.
constexpr int PANEL_WIDTH = 463, PANEL_HEIGHT = 255, PLOT_WIDTH = 400, PLOT_HEIGHT = 200;

class GraphPanelTest : public WIDGET_TEST {
protected:
    void SetUp() override
    {
        WIDGET_TEST::SetUp();
        init_current_skin();
        // Styles are handled in two passes: all names are added and the lists sorted first, and
        // only then is each style looked up by name to receive its colour.
        const std::pair<const char *, uint32_t> styles[] = {
            {"BAR_BUTTON_GREEN", GREEN}, {"BAR_BUTTON_RED", RED}, {"BLACK_BACKGROUND", BLACK},
            {"LIGHT_GREY_BACKGROUND", GREY}, {"BAR_BUTTON", 0xFF445577}};
        for (const auto &[name, colour] : styles)
            current_skin->add_style_set()->name = name;
        current_skin->sort_lists();
        for (const auto &[name, colour] : styles)
            *get_style_set(nullptr, name)->colour(WM_STYLE_SET::BG_COLOUR) = colour;
    }
    void TearDown() override
    {
        free_current_skin();
        WIDGET_TEST::TearDown();
    }

    std::unique_ptr<GRAPH_PANEL> graph(const std::vector<std::pair<double, int64_t>> &values, bool money = false,
                                       bool paired = false, int width = PANEL_WIDTH)
    {
        entries.clear();
        list.clear_elements();
        for (const auto &[ratio, amount] : values) {
            entries.push_back(std::make_unique<GRAPH_ENTRY>());
            entries.back()->ratio = ratio;
            entries.back()->amount = amount;
            // Labels follow the order of the list: E0 for the first entry, E1 for the second.
            entries.back()->label = ("E" + std::to_string(entries.size() - 1)).c_str();
            list.add(entries.back().get());
        }
        // The right and bottom edges are inclusive, so a width of 463 is passed as 462.
        return std::make_unique<GRAPH_PANEL>(nullptr, 0, 0, 0, width - 1, PANEL_HEIGHT - 1, &list, money, paired, 0,
                                             VOND_STRING("Attendance"));
    }
    // Goes by the dynamic type, so asking for WM_SCREEN_OBJECT returns every child, and a narrower
    // type returns just the children that are of it, in child order.
    template <typename T>
    static std::vector<T *> children_of(const WM_SCREEN_OBJECT *parent)
    {
        std::vector<T *> found;
        for (LLIST_NODE *node = parent->child_list().first; node; node = node->next)
            if (auto *child = dynamic_cast<T *>(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node))))
                found.push_back(child);
        return found;
    }
    // Texts of the background's labels after the title and the plot: the
    // grid labels from the lowest up, then the names.
    static std::vector<std::string> labels(const GRAPH_PANEL &panel)
    {
        std::vector<std::string> texts;
        for (const WM_SCRIPT *script : children_of<WM_SCRIPT>(panel.background))
            if (script != panel.get_plot())
                texts.emplace_back(script->get_text());
        // The title must be the first script in the background; were it not, a grid label would be
        // dropped here and every later index would be off by one.
        texts.erase(texts.begin());   // the title
        return texts;
    }
    // Bars in drawing order (last entry first) as x in the plot, height, colour.
    static std::vector<std::vector<int>> bars(const GRAPH_PANEL &panel)
    {
        std::vector<std::vector<int>> found;
        // Each row is x, width, height and a letter: G for green, R for red, - for any other
        // colour. The plot's own x is subtracted because a bar's x is not relative to the plot.
        for (const WM_BUTTON *bar : children_of<WM_BUTTON>(panel.get_plot()))
            found.push_back({bar->x - panel.get_plot()->x, bar->width, bar->height,
                             static_cast<int>(bar->background_colour == GREEN ? 'G' : bar->background_colour == RED ? 'R' : '-')});
        return found;
    }

    std::vector<std::unique_ptr<GRAPH_ENTRY>> entries;
    PTRARRAY list;
};

TEST_F(GraphPanelTest, TheAxisMaximumIsTheNextMultipleOfFiveSteps)
{
    // The maximum lies above the largest value even when that value is itself a multiple: 50 gives
    // 100, 300 gives 350 and 500 gives 550. Only 0 stays 0. The steps widen as values grow, so 501
    // gives 750 and 1234 gives 1500. The last result, 1500000000, still fits in an int32_t.
    const std::pair<double, int32_t> cases[] = {
        {0, 0},          {5, 50},          {50, 100},         {300, 350},         {500, 550},
        {501, 750},      {1234, 1500},     {5001, 7500},      {10001, 15000},     {999999, 1000000},
        {1000001, 1500000}, {123456789, 150000000}, {1200000000, 1500000000}};
    for (const auto &[largest, maximum] : cases)
        EXPECT_EQ(graph_axis_maximum(largest), maximum) << largest;
}

TEST_F(GraphPanelTest, AmountsGetTenLabelledLinesAndBarsToScale)
{
    // The axis ends at 1500 with a line every 150. A bar's height is its share of the 200 pixels,
    // rounded, plus one: 800 / 1500 * 200 is 106.7, so 107 + 1, and 1234 gives 164.5, so 165 + 1.
    auto panel = graph({{0, 1234}, {0, 800}}, false);
    EXPECT_EQ(panel->get_plot()->width, PLOT_WIDTH);
    EXPECT_EQ(panel->get_plot()->height, PLOT_HEIGHT);
    EXPECT_EQ(panel->get_axis_maximum(), 1500);
    // Thousands lose their fraction here: 1050, 1200, 1350 and 1500 all read 1k.
    EXPECT_EQ(labels(*panel), (std::vector<std::string>{"150", "300", "450", "600", "750", "900", "1k", "1k", "1k",
                                                        "1k", "E1", "E0"}));
    // Drawn from the last entry: 800 at x 4, then 1234 one gap further.
    EXPECT_EQ(bars(*panel), (std::vector<std::vector<int>>{{4, 46, 107 + 1, '-'}, {54, 46, 165 + 1, '-'}}));
    auto money = graph({{0, 1500000}}, true);
    // 1500000 is itself a multiple, so the axis goes on to 2000000 and its lines are 200000 apart.
    EXPECT_EQ(labels(*money)[0], "$200k");
    EXPECT_EQ(labels(*money)[9], "$2.0m");
}

TEST_F(GraphPanelTest, RatiosShowTheirValuesRedBelowOneHalfAndABlackMiddleLine)
{
    auto panel = graph({{0.45, 0}, {0.62, 0}});
    EXPECT_EQ(panel->get_axis_maximum(), 1000);
    // Building the chart writes the ratio, times 1000, into the caller's entry as its amount.
    EXPECT_EQ(entries[0]->amount, 450);
    const std::vector<std::string> texts = labels(*panel);
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 10),
              (std::vector<std::string>{".100", ".200", ".300", ".400", ".500", ".600", ".700", ".800", ".900",
                                        "1.000"}));
    // .620 takes 124 of the 200 pixels and .450 takes 90, each plus one.
    EXPECT_EQ(bars(*panel), (std::vector<std::vector<int>>{{4, 46, 124 + 1, 'G'}, {54, 46, 90 + 1, 'R'}}));
    std::vector<uint32_t> lines;
    // Grid lines are recognised by their shape, one pixel high and one pixel narrower than the
    // plot. Index 4 is the fifth line, the one at .500.
    for (const WM_SCRIPT *script : children_of<WM_SCRIPT>(panel->get_plot()))
        if (script->height == 1 && script->width == PLOT_WIDTH - 1)
            lines.push_back(script->background_colour);
    ASSERT_EQ(lines.size(), 10u);
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i], i == 4 ? BLACK : GREY) << "line " << i + 1;
    std::vector<std::string> values;
    for (const WM_SCRIPT *script : children_of<WM_SCRIPT>(panel->get_plot()))
        if (script->get_text()[0] == '.')
            values.emplace_back(script->get_text());
    EXPECT_EQ(values, (std::vector<std::string>{".620", ".450"}));
}

TEST_F(GraphPanelTest, PairsTouchGreenBeforeRedWithOneNameEach)
{
    auto panel = graph({{0, 100}, {0, 200}, {0, 300}, {0, 400}}, false, true);
    const std::vector<std::vector<int>> drawn = bars(*panel);
    ASSERT_EQ(drawn.size(), 4u);
    // Inside a pair the second bar starts where the first ends, 4 + 46 = 50; between pairs there
    // is a gap of 4, so the next starts at 50 + 46 + 4 = 100.
    EXPECT_EQ(std::vector<int>({drawn[0][0], drawn[1][0], drawn[2][0], drawn[3][0]}),
              std::vector<int>({4, 50, 100, 146}));
    EXPECT_EQ(std::vector<int>({drawn[0][3], drawn[1][3], drawn[2][3], drawn[3][3]}),
              std::vector<int>({'G', 'R', 'G', 'R'}));
    const std::vector<std::string> texts = labels(*panel);
    // The first ten texts are the grid labels. After them comes one name for each pair, that of
    // its second entry, the last pair first.
    EXPECT_EQ(std::vector<std::string>(texts.begin() + 10, texts.end()), (std::vector<std::string>{"E3", "E1"}));
}

TEST_F(GraphPanelTest, BarWidthsShareThePlotUpToTheirCap)
{
    std::vector<std::pair<double, int64_t>> twenty(20, {0, 10});
    // Twenty bars get 400 / 20 = 20 pixels each, 4 of them gap. Two bars could have far more but
    // stop at the cap of 46.
    EXPECT_EQ(bars(*graph(twenty))[0][1], 16);
    EXPECT_EQ(bars(*graph({{0, 1}, {0, 2}}))[0][1], 46);
}

TEST_F(GraphPanelTest, DegenerateSizesAndListsBuildWithoutBars)
{
    // A panel one pixel wide has no room for a plot, so no lines, labels or bars are made although
    // the list has an entry.
    auto flat = graph({{0, 100}}, false, false, 1);
    EXPECT_EQ(children_of<WM_SCREEN_OBJECT>(flat->background).size(), 2u) << "title and plot";
    EXPECT_EQ(children_of<WM_SCREEN_OBJECT>(flat->get_plot()).size(), 2u) << "the two axes";

    // An empty list gives a maximum of 0, yet the ten grid labels are still drawn.
    auto empty = graph({});
    EXPECT_EQ(empty->get_axis_maximum(), 0);
    EXPECT_TRUE(bars(*empty).empty());
    EXPECT_EQ(labels(*empty).size(), 10u);

    // Only the 300 sets the axis, at 350: 300 / 350 * 200 is 171 + 1. The negative amount is drawn
    // as a bar of no height plus the one pixel.
    auto negative = graph({{0, -500}, {0, 300}});
    EXPECT_EQ(negative->get_axis_maximum(), graph_axis_maximum(300));
    EXPECT_EQ(bars(*negative), (std::vector<std::vector<int>>{{4, 46, 171 + 1, '-'}, {54, 46, 0 + 1, '-'}}));
    auto none = graph({{0, -5}});
    EXPECT_EQ(none->get_axis_maximum(), 0);
    EXPECT_EQ(bars(*none)[0][2], 1);

    // The shared list now holds the single entry of `none`, so two bars here mean the chart was
    // left as first built.
    negative->resize(PANEL_WIDTH, PANEL_HEIGHT, false);
    EXPECT_EQ(bars(*negative).size(), 2u) << "the same size keeps the chart";
    negative->resize(PANEL_WIDTH + 40, PANEL_HEIGHT, false);
    EXPECT_EQ(negative->get_plot()->width, PLOT_WIDTH + 40);
}

}   // namespace
