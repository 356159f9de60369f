// team_home_cells.h - the cells and menus the team page's views share: team
// and player links, logos and pictures, the season lines of a player, and
// the holder area's drop-down menus.
#pragma once

#include <cstdint>
#include <string>

class BATTING_STATS;
class PITCHING_STATS;
class PLAYER;
class TEAM;
class WM_BUTTON;
class WM_GRID;
class WM_MENU;
class WM_SCREEN_OBJECT;
class WM_SCRIPT;
class WM_STYLE_SET;

// The skin's style set of the name.
const WM_STYLE_SET *team_style(const char *name);

// A button with the player's name that opens his page, with his action
// menu as its second command; null when it cannot be made.
WM_BUTTON *make_player_link(int left, int top, int right, int bottom, const PLAYER &player,
                            const std::string &caption, const char *style);
WM_BUTTON *set_player_link_cell(WM_GRID *grid, int column, int row, const PLAYER &player,
                                const std::string &caption, const char *style = "GRID_ENTRY_BUTTON");
// A button that opens the team's page.
WM_BUTTON *set_team_link_cell(WM_GRID *grid, int column, int row, const TEAM &team, const std::string &caption,
                              const char *style = "GRID_ENTRY_BUTTON");
// The team's logo drawn into the cell; nothing without a logo.
void set_logo_cell(WM_GRID *grid, int column, int row, TEAM &team);
// The player's picture of that size in the cell; nothing without one.
void set_picture_cell(WM_GRID *grid, int column, int row, PLAYER &player, int width, int height);
// A framed box added to the parent with a title row of one column, then
// rows of that height and those columns; null when it cannot be made.
WM_GRID *add_titled_box(WM_SCREEN_OBJECT *parent, int left, int top, int right, int bottom, bool beige,
                        const char *box_style, const char *title, const char *title_style, int column_count,
                        const int16_t *column_widths, int row_height);
// An empty panel for a cell of the grid's row, narrower than the cell by
// less and height high, for labels and links placed in it; null when it
// cannot be made. The caller hands it to the cell.
WM_SCRIPT *make_cell_panel(WM_GRID *grid, int column, int row, int less, int height);
// A label of the style at the rectangle in the parent, with label flags.
void add_panel_text(WM_SCREEN_OBJECT *parent, int left, int top, int right, int bottom, const std::string &text,
                    const char *style, unsigned flags);

// "SP", "MR" or "CL" for a pitcher, else the short position ("-" unknown).
std::string short_position_text(const PLAYER &player);
// "12 G, 3 SV, 2.45 ERA, 40.1 IP" (wins-losses without a save).
std::string pitcher_season_line(const PITCHING_STATS &line);
// ".300/.350/.500, 200 AB, 12 HR".
std::string batter_season_line(const BATTING_STATS &line);
// "12 G, 14 for 40 - .350, 3 HR, 10 RBI".
std::string batter_form_line(const BATTING_STATS &line);
std::string upper_case_text(std::string text);

// A drop-down menu for the frame's holder area, placed by the frame; items
// with icons for the organisation menu.
WM_MENU *make_team_holder_menu(const char *button_style, const char *caption, int direction, bool with_icons);
