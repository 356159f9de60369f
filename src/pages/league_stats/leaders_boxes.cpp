// leaders_boxes.cpp - the leaders boards' boxes, rows, ranks and menus.
#include "pages/league_stats/leaders_boxes.h"

#include <cmath>
#include <cstdio>
#include <new>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "app/stats_choices.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "pages/league/league_home_page.h"
#include "panels/widgets/person_picture.h"
#include "platform/image.h"
#include "platform/vond_string.h"
#include "reports/league/league_page_values.h"
#include "ui/game/backgrounds.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/image_widget.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/widget_drawing.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"

namespace {

// Supplies the parts that leaders boards are built from: box geometry, tie-aware ranks, value
// texts, the box itself and the filter menus. A caller computes the geometry once, takes a
// rectangle per box index from it, and hands add_leaders_box a list already sorted best first. The
// box draws its first entry large with a picture and the others as small ranked lines. Menu
// choices are written to the shared stats_choices, from which views read their filters.
constexpr int LEADERS_MENU_WIDTH = 300, LEADERS_MENU_STEP = 302;
// leaders_geometry repeats 90 and 11 as plain numbers when it works out how many rows fit, so a
// change here has to be made there too.
constexpr int LEADERS_FIRST_ROW_Y = 90, LEADERS_ROW_STEP = 11;
constexpr int LEADERS_PICTURE_WIDTH = 45, LEADERS_PICTURE_HEIGHT = 67;

WM_SCRIPT *leaders_text(const char *style, int left, int top, int right, const std::string &text, uint32_t align)
{
    auto *label = new WM_SCRIPT(skin_style_set(style), left, top, right, -1, text.c_str());
    set_script_text_flags(label, align);
    return label;
}

WM_BUTTON *leaders_name_button(const PLAYER &player, int left, int top, int right, bool leader, int32_t red_team,
                               bool red_without_team = false)
{
    // Normally a red_team of 0 marks nobody. With red_without_team set, 0 is compared like any
    // other id, so players with team id 0 turn red when the user has no team.
    const bool red = (red_without_team || red_team != 0) && player.team_id == red_team;
    const char *style = leader ? (red ? "VERDANA_RED_BOLD_SMALL_BUTTON" : "VERDANA_BLUE_BOLD_SMALL_BUTTON")
                               : (red ? "VERDANA_RED_SMALL_BUTTON" : "VERDANA_BLUE_SMALL_BUTTON");
    auto *button = new WM_BUTTON(COMMAND_OPEN_PLAYER_PAGE, APP_FRAMEWORK::global_handle_callback, left, top, right, -1,
                                 skin_style_set(style), leaders_name_caption(player).c_str(), nullptr, player.player_id,
                                 BUTTON_ON_PRESS | BUTTON_ON_RELEASE);
    // The right click opens the player's action menu.
    button->link_callback = APP_FRAMEWORK::global_handle_callback;
    button->link_word_1 = COMMAND_OPEN_PLAYER_ACTION_MENU;
    button->link_word_2 = player.player_id;
    return button;
}

}  // namespace

LEADERS_GEOMETRY leaders_geometry(int content_width, int content_height, int box_rows)
{
    // Edges are offsets from a box's own corner, and boxes stand two pixels apart. A content width
    // of 1000 gives lround(165) - 1 = 164, so the sixth box spans 830 to 994.
    LEADERS_GEOMETRY geometry;
    geometry.box_right = static_cast<int>(std::lround((content_width - 10) / 6.0)) - 1;
    // Any box_rows other than 2 is laid out as three lines.
    geometry.box_bottom = box_rows == 2 ? (content_height - 30) / 2 : (content_height - 32) / 3;
    // The leader counts as one row and takes the space above y 90. A box_bottom of 300 gives 210 /
    // 11 + 1 = 20 rows, the last at y 288. A box_bottom under 80 gives zero or less, which callers
    // have to allow for.
    geometry.rows = (geometry.box_bottom - 90) / 11 + 1;
    return geometry;
}

// Boxes run left to right, six to a line: index 7 is the second box of the second line.
LEADERS_RECT leaders_box_rect(const LEADERS_GEOMETRY &geometry, int box_index)
{
    LEADERS_RECT rect;
    rect.left = (box_index % 6) * (geometry.box_right + 2);
    rect.top = geometry.first_top + (box_index / 6) * (geometry.box_bottom + 2);
    rect.right = rect.left + geometry.box_right;
    rect.bottom = rect.top + geometry.box_bottom;
    return rect;
}

// Must be called once per row, in order from 1, since each answer depends on the value kept from
// earlier calls. A tie keeps the earlier rank and the next worse value takes its row number: 30,
// 28, 28, 25 rank 1, 2, 2, 4. Row 1 always starts afresh.
int LEADERS_RUNNING_RANK::next(int row, double value)
{
    // Flooring makes 200.2 and 200.1 innings equal, so they share a rank.
    const double compared = whole_only_values ? std::floor(value) : value;
    if (row == 1 || (ascending_order ? compared > running_value : compared < running_value)) {
        running_rank = row;
        running_value = compared;
    }
    return running_rank;
}

// Only INNINGS uses whole and thirds, and it ignores value; the other formats do the reverse.
// INTEGER rounds to the nearest number instead of cutting off.
std::string leaders_value_text(LEADERS_FORMAT format, double value, int32_t whole, int32_t thirds)
{
    switch (format) {
    case LEADERS_FORMAT::INTEGER: return int_text_ring(static_cast<int32_t>(std::lround(value))).c_str();
    case LEADERS_FORMAT::DECIMALS_1: return double_to_string(value, 1).c_str();
    case LEADERS_FORMAT::DECIMALS_2: return double_to_string(value, 2).c_str();
    case LEADERS_FORMAT::DECIMALS_3: return double_to_string(value, 3).c_str();
    case LEADERS_FORMAT::INNINGS: return innings_text(whole, thirds);
    case LEADERS_FORMAT::SIGNED_1: {
        char text[48];
        std::snprintf(text, sizeof text, "%.1f", value);
        std::string shown = text;
        // A value that rounds to zero shows 0.0, never +0.0 or -0.0.
        if (shown == "-0.0" || shown == "0.0")
            return "0.0";
        // Negative numbers already carry their sign, so only positive ones need it added: 2.0
        // shows as +2.0.
        return value > 0 ? "+" + shown : shown;
    }
    }
    return {};
}

// The team abbreviation is left off when the player has team id 0 or no database is loaded, so the
// caption is then the name alone.
std::string leaders_name_caption(const PLAYER &player)
{
    std::string caption = player.get_initial_and_last_name(true).c_str();
    if (player.team_id != 0 && app_state.database)
        caption += std::string(", ") + app_state.database->get_team_abbr(player.team_id).c_str();
    return caption;
}

int32_t leaders_red_team_id()
{
    return human_manager_team_id();
}

WM_SCRIPT *add_leaders_slot_frame(WM_SCREEN_OBJECT *content, const LEADERS_RECT &rect)
{
    auto *slot = new WM_SCRIPT(skin_style_set("BOX_STATS_ALT"), rect.left, rect.top, rect.right, rect.bottom, "");
    content->add_child(slot, true);
    return slot;
}

// Positions are relative to the slot, which puts the logo flush with its right edge: in a slot 164
// wide it starts at x 97. Without a team nothing is added.
void add_leaders_team_logo(WM_SCRIPT *slot, const LEADERS_RECT &rect, int32_t team_id)
{
    constexpr int LOGO_SIZE = 67;
    TEAM *team = team_id != 0 && app_state.database ? app_state.database->get_team(team_id) : nullptr;
    if (!team)
        return;
    slot->add_child(new WM_IMAGE(0, nullptr, rect.right - rect.left - LOGO_SIZE, 22,
                                 team->get_logo_image(LOGO_SIZE, LOGO_SIZE), LOGO_SIZE, LOGO_SIZE),
                    true);
}

WM_SCRIPT *add_leaders_box(WM_SCREEN_OBJECT *content, const LEADERS_RECT &rect, int rows, const LEADERS_BOX_LOOK &look,
                           const std::vector<LEADERS_ROW> &list)
{
    auto *panel = new WM_SCRIPT(skin_style_set("BOX_STATS_ALT"), rect.left, rect.top, rect.right, rect.bottom, "");
    content->add_child(panel, true);
    // Children of the panel are placed relative to it, so from here on only the width matters and
    // not rect.left.
    const int w = rect.right - rect.left;
    panel->add_child(leaders_text("BOX_STATS_ALT_TITLE", 4, 0, -1, look.title, LABEL_LEFT), true);
    const int32_t red_team = leaders_red_team_id();
    LEADERS_RUNNING_RANK rank(look.ascending, look.whole_innings);
    for (int row = 1; row <= rows && row <= static_cast<int>(list.size()); ++row) {
        const LEADERS_ROW &entry = list[static_cast<size_t>(row - 1)];
        // The leader's rank is never drawn, but the call must still be made for row 1, because it
        // stores the value that row 2 is compared with.
        const int shown_rank = rank.next(row, entry.value);
        if (row == 1) {
            IMAGE picture;
            // Without a picture its space stays blank; the leader's texts start at x 47 either
            // way, just past 2 + 45.
            if (load_person_picture_image(entry.player, &picture))
                panel->add_child(new WM_IMAGE(0, nullptr, 2, 22, &picture, LEADERS_PICTURE_WIDTH,
                                              LEADERS_PICTURE_HEIGHT),
                                 true);
            panel->add_child(create_black_background(2, 88, w - 2, 88), true);
            // A leader_value from the caller replaces the whole text, suffix included; otherwise
            // 312 with the suffix " PO" reads "312 PO". The smaller rows never show the suffix.
            const std::string value = look.leader_value.empty() ? entry.text + look.suffix : look.leader_value;
            panel->add_child(leaders_text("VERDANA_BLACK_BIG", 47, look.value_y, w + 2, value, 0), true);
            WM_BUTTON *name =
                leaders_name_button(*entry.player, 47, look.name_y, w + 2, true, red_team, look.leader_red_without_team);
            name->set_draw_flags(0);
            panel->add_child(name, true);
            // The two summary lines have fixed places at y 64 and 74, so an empty first line does
            // not pull the second one up.
            for (int line = 0; line < 2; ++line)
                if (!look.summary[line].empty())
                    panel->add_child(leaders_text("VERDANA_BLACK_SMALL", 47, 64 + line * 10, w + 2,
                                                  look.summary[line], 0),
                                     true);
            continue;
        }
        // Row 2 is the first small line, hence row - 2: it lands at y 90, row 3 at 101.
        const int y = LEADERS_FIRST_ROW_Y + (row - 2) * LEADERS_ROW_STEP;
        panel->add_child(leaders_text("VERDANA_BLACK_SMALL", 4, y, -1, std::to_string(shown_rank) + ".", LABEL_LEFT),
                         true);
        panel->add_child(leaders_name_button(*entry.player, 22, y, -1, false, red_team, look.rows_red_without_team),
                         true);
        panel->add_child(leaders_text("VERDANA_BLACK_SMALL", w - 2 - look.value_width, y, w - 2, entry.text,
                                      LABEL_RIGHT), true);
    }
    return panel;
}

WM_MENU *make_leaders_filter_menu(int slot, const std::string &caption)
{
    // Slots count from 0 and leave two pixels between menus, so slot 2 starts at x 604.
    const int left = slot * LEADERS_MENU_STEP;
    // The nothrow form returns null on failure, which is what lets the test below end with a
    // message instead of an exception.
    auto *menu = new (std::nothrow)
        WM_MENU(left, 0, left + LEADERS_MENU_WIDTH, -1, skin_style_set("PANEL_BUTTON_MENU"), caption.c_str(), MENU_BELOW,
                skin_style_set("PANEL_MENU_POPUP"), skin_style_set("PANEL_MENU_ITEM"),
                skin_style_set("PANEL_MENU_ITEM_ALTERNATE"), nullptr, nullptr, nullptr, nullptr);
    if (!menu)
        fatal_exit_with_message("LEAGUE_STATS_PAGE - unable to create filter menu");
    return menu;
}

void add_leaders_menu_item(WM_MENU *menu, const char *caption, int32_t item_id, bool separator_before)
{
    // item_id travels with the command as its value. The popup is positioned again after each
    // item, so callers need no closing step.
    menu->add_command_item(caption, page_owner_callback, LEADERS_FILTER_COMMAND, item_id, separator_before);
    menu->position_popup();
}

const char *leaders_position_name(int position)
{
    return get_position_name(position, false, false).c_str();
}

// Each menu owns a range of values, and subtracting its start gives the choice: 22 sets position
// 2, 7 sets pitching split 1. Scope is the exception, where 1 and 2 become 0 and 1 but 3 becomes
// -1. Values in the gaps, such as 4 or 15, change nothing and return false. New items need ids
// outside the ranges in use.
bool apply_leaders_menu_value(intptr_t value)
{
    if (value >= 1 && value <= 3)
        stats_choices.stats_league_scope_choice = value == 3 ? -1 : static_cast<int32_t>(value - 1);
    else if (value >= 6 && value <= 8)
        stats_choices.stats_pitching_split_choice = static_cast<int32_t>(value - 6);
    else if (value >= 10 && value <= 13)
        stats_choices.stats_players_choice = static_cast<int32_t>(value - 10);
    else if (value >= 20 && value <= 30)
        stats_choices.stats_position_choice = static_cast<int32_t>(value - 20);
    else
        return false;
    return true;
}
