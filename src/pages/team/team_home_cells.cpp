// team_home_cells.cpp - the team page's shared cells.
#include "pages/team/team_home_cells.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <new>

#include "app/app_framework.h"
#include "app/links/global_commands.h"
#include "model/people/batting_lines.h"
#include "model/people/pitching_lines.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "panels/widgets/grid_builders.h"
#include "panels/widgets/person_picture.h"
#include "platform/image.h"
#include "reports/league/league_page_values.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/image_widget.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/skin.h"
#include "ui/toolkit/widget_drawing.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"

namespace {

// Makes the buttons, pictures, panels and text lines from which the team page's boxes are put
// together. A player button opens his page by its main command, and link_action_menu then gives it
// a second command for his action menu with the same player id. Widgets are created without
// exceptions, so a failure shows up as a null pointer or a missing cell and callers test for it. A
// widget made here and offered to a grid is deleted again when the grid refuses it, while buttons
// and panels returned to the caller are the caller's to place. The line functions only format
// totals that were calculated before the call.
void link_action_menu(WM_BUTTON *button, int32_t player_id)
{
    button->set_draw_flags(BUTTON_CAPTION_LEFT);
    button->link_callback = APP_FRAMEWORK::global_handle_callback;
    button->link_word_1 = COMMAND_OPEN_PLAYER_ACTION_MENU;
    button->link_word_2 = player_id;
}

// Drops the zero before the point, as is usual for batting rates: 0.3 becomes "0.300" and then
// ".300". Only a text that begins with "0." is cut, so 1.000 keeps its first digit.
std::string rate_text(double value)
{
    std::string text = decimals_text(3, value);
    if (text.rfind("0.", 0) == 0)
        text.erase(0, 1);
    return text;
}

}  // namespace

const WM_STYLE_SET *team_style(const char *name)
{
    return skin_style_set(name);
}

// Creates a button that has no parent yet; the caller adds it to a panel or must delete it. The
// rectangle is relative to whatever parent it is given.
WM_BUTTON *make_player_link(int left, int top, int right, int bottom, const PLAYER &player,
                            const std::string &caption, const char *style)
{
    auto *button = new (std::nothrow) WM_BUTTON(COMMAND_OPEN_PLAYER_PAGE, APP_FRAMEWORK::global_handle_callback, left,
                                                top, right, bottom, skin_style_set(style), caption.c_str(), nullptr,
                                                player.player_id, BUTTON_ON_RELEASE);
    if (button)
        link_action_menu(button, player.player_id);
    return button;
}

// The grid itself creates this button in its cell, so the returned pointer is for further settings
// only and, unlike that of make_player_link, is not the caller's to add or delete.
WM_BUTTON *set_player_link_cell(WM_GRID *grid, int column, int row, const PLAYER &player, const std::string &caption,
                                const char *style)
{
    WM_BUTTON *button = grid->set_cell_button(column, row, caption.c_str(), skin_style_set(style),
                                              APP_FRAMEWORK::global_handle_callback, COMMAND_OPEN_PLAYER_PAGE,
                                              player.player_id, BUTTON_ON_RELEASE);
    if (button)
        link_action_menu(button, player.player_id);
    return button;
}

// A team link gets only the left-aligned caption; it has no second command, so link_action_menu is
// not used for it.
WM_BUTTON *set_team_link_cell(WM_GRID *grid, int column, int row, const TEAM &team, const std::string &caption,
                              const char *style)
{
    WM_BUTTON *button = grid->set_cell_button(column, row, caption.c_str(), skin_style_set(style),
                                              APP_FRAMEWORK::global_handle_callback, COMMAND_OPEN_TEAM_PAGE,
                                              team.team_id, BUTTON_ON_RELEASE);
    if (button)
        button->set_draw_flags(BUTTON_CAPTION_LEFT);
    return button;
}

void set_logo_cell(WM_GRID *grid, int column, int row, TEAM &team)
{
    IMAGE *logo = team.get_logo_image(150, 150);
    // A logo object without pixels is treated like a missing one, and the cell is then set to
    // null.
    if (!logo || !logo->has_pixels()) {
        grid->set_cell(column, row, nullptr);
        return;
    }
    // Made at the picture's own size: the cell scales it down to fit. A
    // smaller start size would scale the copy down first and leave the
    // cell only that blur to scale up.
    auto *image = new (std::nothrow) WM_IMAGE(0, nullptr, 0, 0, logo, 0, 0, 0, IMAGE_MODE_FIT_CENTRED);
    // The grid owns the widget once set_cell succeeds; otherwise it is released here.
    if (image && !grid->set_cell(column, row, image))
        delete image;
}

// Loads the picture into an image local to this call and builds the widget at the requested size,
// where set_logo_cell starts from the picture's own size. A failed load and an image without
// pixels both end in a null cell.
void set_picture_cell(WM_GRID *grid, int column, int row, PLAYER &player, int width, int height)
{
    IMAGE picture;
    if (!load_person_picture_image(&player, &picture) || !picture.has_pixels()) {
        grid->set_cell(column, row, nullptr);
        return;
    }
    auto *image = new (std::nothrow) WM_IMAGE(0, nullptr, 0, 0, &picture, width, height, 0, IMAGE_MODE_FIT_CENTRED);
    if (image && !grid->set_cell(column, row, image))
        delete image;
}

// Creates the grid with one column and a title row of 20, sets the title, and only then switches
// to the caller's columns and row height. The order keeps the title in a single wide cell. The
// parent holds the grid from here on, so callers fill it from row 1 and do not delete it.
WM_GRID *add_titled_box(WM_SCREEN_OBJECT *parent, int left, int top, int right, int bottom, bool beige,
                        const char *box_style, const char *title, const char *title_style, int column_count,
                        const int16_t *column_widths, int row_height)
{
    WM_GRID *grid = beige ? create_grid_with_beige_background(parent, left, top, right, bottom, 20, 1, nullptr,
                                                              skin_style_set(box_style), skin_style_set("TABLE_SCROLLBAR"))
                          : create_grid_with_background(parent, left, top, right, bottom, 20, 1, nullptr,
                                                        skin_style_set(box_style), skin_style_set("TABLE_SCROLLBAR"));
    if (!grid)
        return nullptr;
    parent->add_child(grid, true);
    grid->set_cell_text(0, 0, title, skin_style_set(title_style));
    grid->set_column_widths(column_count, column_widths);
    grid->set_row_height(row_height);
    return grid;
}

// Measures the cell first, so the grid's column widths for that row must already be set. A cell
// 200 wide with less = 49 gives a right edge of 151, and height 40 gives a bottom edge of 39. The
// lower limit of 1 keeps the panel from getting a zero or negative width in a very narrow column.
WM_SCRIPT *make_cell_panel(WM_GRID *grid, int column, int row, int less, int height)
{
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    grid->get_cell_rectangle(column, row, &x1, &y1, &x2, &y2);
    return new (std::nothrow) WM_SCRIPT(skin_style_set("GRID_ENTRY"), 0, 0, std::max(1, x2 - x1 - less), height - 1, "");
}

// Replaces the alignment that the style brought with the one in flags and leaves the other label
// flags alone. If the label cannot be made, the text is simply missing and the rest of the panel
// stands.
void add_panel_text(WM_SCREEN_OBJECT *parent, int left, int top, int right, int bottom, const std::string &text,
                    const char *style, unsigned flags)
{
    auto *label = new (std::nothrow) WM_SCRIPT(skin_style_set(style), left, top, right, bottom, text.c_str());
    if (!label)
        return;
    label->label_flags = (label->label_flags & ~(LABEL_LEFT | LABEL_RIGHT)) | flags;
    parent->add_child(label, true);
}

std::string short_position_text(const PLAYER &player)
{
    return get_position_name(player.get_position_or_role(), false, false).c_str();
}

// One save is enough to replace the wins and losses: a pitcher at 5 and 3 with 1 save shows "1
// SV", and the 5 and 3 are not shown at all.
std::string pitcher_season_line(const PITCHING_STATS &line)
{
    std::string text = std::to_string(line.g) + " G, ";
    text += line.s >= 1 ? std::to_string(line.s) + " SV" : won_lost_text(line.w, line.l);
    return text + ", " + decimals_text(2, line.era) + " ERA, " + innings_text(line.ip, line.ipf) + " IP";
}

std::string batter_season_line(const BATTING_STATS &line)
{
    return rate_text(line.avg) + "/" + rate_text(line.obp) + "/" + rate_text(line.slg) + ", " + std::to_string(line.ab)
           + " AB, " + std::to_string(line.hr) + " HR";
}

// The average is read from the totals and not worked out from the hits and at-bats printed beside
// it, so the totals must be complete before the call.
std::string batter_form_line(const BATTING_STATS &line)
{
    return std::to_string(line.g) + " G, " + std::to_string(line.h) + " for " + std::to_string(line.ab) + " - "
           + rate_text(line.avg) + ", " + std::to_string(line.hr) + " HR, " + std::to_string(line.rbi) + " RBI";
}

// Works on its own copy, so the caller's string is unchanged. The cast to unsigned char is needed
// because toupper is undefined for negative char values, which letters outside ASCII can have.
std::string upper_case_text(std::string text)
{
    for (char &c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Creates the menu at a placeholder rectangle, since the frame places it later. The icon flag
// selects the item style and the alternate item style together, so the two always match.
WM_MENU *make_team_holder_menu(const char *button_style, const char *caption, int direction, bool with_icons)
{
    return new (std::nothrow) WM_MENU(
        0, 0, -1, -1, skin_style_set(button_style), caption, direction, skin_style_set("PANEL_MENU_POPUP"),
        skin_style_set(with_icons ? "PANEL_MENU_ITEM_WITH_ICON" : "PANEL_MENU_ITEM"),
        skin_style_set(with_icons ? "PANEL_MENU_ITEM_ALTERNATE_WITH_ICON" : "PANEL_MENU_ITEM_ALTERNATE"),
        skin_style_set("PANEL_MENU_SEPARATOR"), nullptr, nullptr, nullptr);
}
