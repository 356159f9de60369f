// graph_panel.cpp - building a bar chart: title, plot and axes, the ten
// grid lines and their labels, the bars and their names.
#include "panels/widgets/graph_panel.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "ui/game/backgrounds.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/skin.h"
#include "ui/toolkit/widget_drawing.h"
#include "utilities/game_random.h"
#include "utilities/number_text.h"

namespace {

// Draws a bar chart as a tree of child objects that is thrown away and remade whenever the size
// changes. The constructor and resize fix the inclusive corners first and then call build, which
// makes the background, caption, plot and axis lines, scans the entries for the largest amount,
// and hands over to the grid and the bars. Both of those scale by the axis maximum that build has
// just stored, so it must be set before they run. Grid lines and bars are children of the plot,
// while axis labels and bar names are children of the background and need the plot's offset added.
constexpr uint32_t GRAPH_PANEL_FLAGS = (1u << 28) | 1u;
// The plot's margins inside the background: the left one holds the axis labels, which end at 56,
// the top one the caption, and the bottom one the names, which start 18 pixels above the panel's
// end.
constexpr int PLOT_LEFT = 60, PLOT_TOP = 36, PLOT_RIGHT_GAP = 4, PLOT_BOTTOM_GAP = 20;
constexpr int MAX_BAR_WIDTH = 46, BAR_GAP = 4;

// A label sized to its text at x, y of the parent.
WM_SCRIPT *add_label(WM_SCREEN_OBJECT *parent, const char *style_name, const char *text, int x, int y)
{
    // The -1 corners let the script take its size from the text, so the width can be read
    // afterwards for centring. The label is already the parent's child on return; callers may move
    // it but must not add it again.
    auto *label = new WM_SCRIPT(skin_style_set(style_name), 0, 0, -1, -1, text);
    label->label_flags = 0;
    label->move_to(x, y);
    parent->add_child(label, true);
    return label;
}

std::string axis_label(int64_t value, bool money)
{
    std::string text;
    // Both bounds are strict: 1000 prints as "1000" and 1000000 as "1000k", while 2500000 becomes
    // "2.5m".
    if (value > 1000000)
        text = std::string(double_to_string(value / 1000000.0, 1).c_str()) + "m";
    else if (value > 1000)
        text = std::to_string(value / 1000) + "k";
    else
        text = std::to_string(value);
    return money ? "$" + text : text;
}

std::string ratio_text(double ratio)
{
    std::string text = double_to_string(ratio, 3).c_str();
    // Drops the zero before the point, so "0.500" becomes ".500" while "1.000" stays; the size
    // test keeps a lone "0" from becoming empty.
    if (text.size() > 1 && text[0] == '0')
        text.erase(0, 1);
    return text;
}

int32_t clamped_int32(int64_t value)
{
    // Amounts are 64-bit but the tooltip's number is 32-bit; one beyond the range shows the
    // nearest limit instead of wrapping round.
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

}   // namespace

// Picks the step from the first bound the amount exceeds, then rounds up to a multiple of five
// steps. For 730 the bound 500 gives step 50, so 730 / 250 truncates to 2 and the result is 3 x
// 250 = 750. The added one puts the result above an exact multiple too: 750 gives 1000.
int32_t graph_axis_maximum(double largest)
{
    if (largest == 0)
        return 0;
    static const double STEPS[][2] = {
        {5000000000.0, 500000000}, {1000000000, 100000000}, {500000000, 50000000}, {100000000, 10000000},
        {50000000, 5000000},       {10000000, 1000000},     {5000000, 500000},     {1000000, 100000},
        {500000, 50000},           {100000, 10000},         {50000, 5000},         {10000, 1000},
        {5000, 500},               {1000, 100},             {500, 50}};
    double step = 10;
    // The table must stay in falling order, since the first match wins; amounts up to 500 match
    // nothing and keep step 10.
    for (const auto &entry : STEPS)
        if (largest > entry[0]) {
            step = entry[1];
            break;
        }
    const double five_steps = 5 * step;
    return static_cast<int32_t>((static_cast<int64_t>(largest / five_steps) + 1) * static_cast<int64_t>(five_steps));
}

GRAPH_PANEL::GRAPH_PANEL(WM_CALLBACK owner_callback, intptr_t user_data, int left, int top, int right, int bottom,
                         PTRARRAY *list, bool is_money, bool is_paired, intptr_t extra_word, VOND_STRING caption)
    : WM_SCREEN_OBJECT(true, owner_callback, user_data), entries(list),
      x1(static_cast<int16_t>(left)), y1(static_cast<int16_t>(top)), x2(static_cast<int16_t>(right)),
      y2(static_cast<int16_t>(bottom)), money(is_money ? 1 : 0), paired(is_paired ? 1 : 0),
      title(std::move(caption))
{
    extra = extra_word;
    flags |= GRAPH_PANEL_FLAGS;
    move_to(x1, y1);
    // The base class's resize is named outright because this class's own would call build as well;
    // build must run once, after the corners are set.
    WM_SCREEN_OBJECT::resize(x2 - x1 + 1, y2 - y1 + 1, false);
    build();
}

GRAPH_PANEL::~GRAPH_PANEL() = default;

void GRAPH_PANEL::resize(int new_width, int new_height, bool)
{
    if (new_width == width && new_height == height)
        return;
    // The corners are inclusive, so x1 = 10 with width 200 gives x2 = 209. They must change before
    // build, which measures from them and not from width and height.
    x2 = static_cast<int16_t>(x1 + new_width - 1);
    y2 = static_cast<int16_t>(y1 + new_height - 1);
    WM_SCREEN_OBJECT::resize(new_width, new_height, false);
    build();
}

void GRAPH_PANEL::build()
{
    remove_all_children(this, false, true);
    // The old plot went with the children, and a build that stops early must not leave the
    // previous chart's maximum behind.
    plot = nullptr;
    axis_maximum = 0;
    const int full_width = x2 - x1 + 1, full_height = y2 - y1 + 1;
    background = new WM_SCRIPT(skin_style_set("BLANK"), 0, 0, full_width - 1, full_height - 1, "");
    add_child(background, true);
    WM_SCRIPT *caption = add_label(background, "VERDANA_BLACK_BIG_BOLD", title.c_str(), 0, 4);
    // Centred only now, because the caption's width is known once the script has sized itself to
    // the text.
    caption->move_to(background->x + full_width / 2 - caption->width / 2, caption->y);

    plot = new WM_SCRIPT(skin_style_set("WHITE_TRANSPARENT_BACKGROUND"), PLOT_LEFT, PLOT_TOP,
                         full_width - PLOT_RIGHT_GAP, full_height - PLOT_BOTTOM_GAP, "");
    background->add_child(plot, true);
    // Width and height count both edge pixels: a panel 400 wide gives 400 - 4 - 60 + 1 = 337.
    const int plot_width = full_width - PLOT_RIGHT_GAP - PLOT_LEFT + 1;
    const int plot_height = full_height - PLOT_BOTTOM_GAP - PLOT_TOP + 1;
    plot->add_child(create_black_background(0, 0, 0, plot_height - 1), true);
    plot->add_child(create_black_background(0, plot_height - 1, plot_width - 1, plot_height - 1), true);
    // A panel one pixel wide or high keeps its axes but gets no grid or bars, and its axis maximum
    // stays 0.
    if (x2 == x1 || y2 == y1)
        return;

    bool ratio_mode = false;
    int64_t largest = 0;
    for (int32_t i = 0; entries && i < entries->count(); ++i) {
        auto *entry = entries->get_as<GRAPH_ENTRY>(i);
        if (!entry)
            continue;
        // One positive ratio switches the whole chart to ratio mode. The amount is written back
        // into the caller's entry, 0.625 as 625, so that the bars can use the same height formula
        // in both modes.
        if (entry->ratio > 0) {
            entry->amount = round_to_int(entry->ratio * 1000);
            ratio_mode = true;
        }
        // Starting from 0 means that a list of only negative amounts gives a maximum of 0.
        largest = std::max(largest, entry->amount);
    }
    axis_maximum = ratio_mode ? 1000 : graph_axis_maximum(static_cast<double>(largest));
    build_grid(plot_width, plot_height, ratio_mode);
    build_bars(plot_width, plot_height, ratio_mode);
}

void GRAPH_PANEL::build_grid(int plot_width, int plot_height, bool ratio_mode)
{
    // The maximum is made of multiples of 50 or more, or is 1000 in ratio mode, so a tenth is
    // whole: 750 gives 75.
    const int32_t step = axis_maximum / 10;
    for (int i = 1; i <= 10; ++i) {
        const int y = plot_height - round_to_int(i * plot_height / 10.0);
        WM_SCRIPT *line = ratio_mode && i == 5 ? create_black_background(1, y, plot_width - 1, y)
                                               : create_light_grey_background(1, y, plot_width - 1, y);
        plot->add_child(line, true);
        const std::string text = ratio_mode ? ratio_text(i / 10.0) : axis_label(static_cast<int64_t>(step) * i, money);
        // The label belongs to the background, so y + 30 is the plot's top of 36 less 6, which
        // lifts the text to sit beside its line.
        auto *label = new WM_SCRIPT(skin_style_set("VERDANA_BLACK_SMALL"), 0, y + 30, 56, -1, text.c_str());
        label->label_flags = LABEL_RIGHT;
        background->add_child(label, true);
    }
}

void GRAPH_PANEL::build_bars(int plot_width, int plot_height, bool ratio_mode)
{
    const int32_t count = entries ? entries->count() : 0;
    if (count == 0)
        return;   // nothing to divide the width by
    // Each bar gives up one gap from its share of the width; a pair has a single gap for two bars,
    // so each gets 2 pixels back. Ten paired entries in 337 pixels are 33 - 4 + 2 = 31 wide.
    int bar_width = plot_width / count - BAR_GAP + (paired ? 2 : 0);
    bar_width = std::min(bar_width, MAX_BAR_WIDTH);
    // The row just above the bottom axis line, which lies at plot_height - 1.
    const int base = plot_height - 2;
    const int full_height = y2 - y1 + 1;
    int x = 4;
    // The last entry stands leftmost. In a pair the odd entry therefore comes first, with the even
    // one below it in the list to its right. A null entry is skipped without moving x, though it
    // still counted in the width's division.
    for (int32_t k = count - 1; k >= 0; --k) {
        const auto *entry = entries->get_as<GRAPH_ENTRY>(k);
        if (!entry)
            continue;
        // A negative amount stands as an empty bar at its place.
        int bar_height = axis_maximum > 0 ? round_to_int(static_cast<double>(entry->amount) * plot_height / axis_maximum)
                                          : 0;
        bar_height = std::max(bar_height, 0);
        const bool is_odd = k % 2 == 1;
        const char *bar_style = "BAR_BUTTON";
        if (paired)
            bar_style = is_odd ? "BAR_BUTTON_GREEN" : "BAR_BUTTON_RED";
        else if (ratio_mode)
            bar_style = entry->ratio < 0.5 ? "BAR_BUTTON_RED" : "BAR_BUTTON_GREEN";
        const std::string tooltip =
            ratio_mode ? ratio_text(entry->ratio) : std::string(get_number_with_commas(clamped_int32(entry->amount)).c_str());
        // Both ends are inclusive, so an amount of 0 still shows as a bar one pixel high.
        auto *bar = new WM_BUTTON(0, nullptr, x, base - bar_height, x + bar_width - 1, base, skin_style_set(bar_style), "",
                                  tooltip.c_str(), 0, BUTTON_ON_PRESS | BUTTON_ON_RELEASE);
        plot->add_child(bar, true);
        // A pair is named once, by its odd entry.
        if (!paired || is_odd) {
            auto *name = new WM_SCRIPT(skin_style_set("VERDANA_BLACK_SMALL"), 0, 0, -1, -1, entry->label.c_str());
            name->label_flags = 0;
            // The name is a child of the background, hence PLOT_LEFT; for a pair the second half
            // width moves the centre to the edge where the two bars touch.
            const int centre = PLOT_LEFT + x + bar_width / 2 + (paired ? bar_width / 2 : 0);
            name->move_to(centre - name->width / 2, full_height - 18);
            background->add_child(name, true);
            if (ratio_mode)
                add_label(plot, "VERDANA_BLACK_SMALL", ratio_text(entry->ratio).c_str(),
                          x + bar_width / 2 - name->width / 2, base - bar_height - 16);
        }
        // No gap follows the odd bar of a pair, so the even one touches it.
        x += bar_width + (paired && is_odd ? 0 : BAR_GAP);
    }
}
