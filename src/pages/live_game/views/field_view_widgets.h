// field_view_widgets.h - the shared frame of the broadcast view's widgets
// and one builder per widget, called by GAME_PAGE::create_field_view.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class GAME;
class GAME_PAGE;
class WM_BUTTON;
class WM_SCREEN_OBJECT;

// Which size buttons a widget's frame shows in the manual layout.
constexpr unsigned WIDGET_MINIMISE = 0x1, WIDGET_MAXIMISE = 0x2, WIDGET_CLOSE = 0x4,
                   WIDGET_CLOSE_DISABLED = 0x8;

struct WIDGET_BOX {
    WM_SCREEN_OBJECT *panel = nullptr;   // positions inside are relative to it
    int width = 0, height = 0;
    bool manual = false;                 // the user places the widgets himself
};

// The panel of widget n at (x, y) of its layout size, with its background
// (the drag handle in the manual layout), title and size buttons. A reused
// panel loses its children and is placed again.
WIDGET_BOX create_widget_frame(GAME_PAGE &page, int widget, int x, int y, const char *title,
                               unsigned buttons, WM_SCREEN_OBJECT *reuse = nullptr);
// The manual layout's minimise, maximise and close buttons of a widget at
// its size; disabled at the smallest and largest size. top is 0 for most.
void add_widget_size_buttons(WM_SCREEN_OBJECT *panel, int widget, int width, unsigned buttons,
                             int top = 0);
// A drag handle button for widget n over a rectangle of its panel.
WM_BUTTON *make_widget_drag_handle(int widget, const char *style, int left, int top, int right,
                                   int bottom);

// The widgets, in the order the view builds them.
void build_field_widget(GAME_PAGE &page, int x, int y);
void build_full_area_field(GAME_PAGE &page);
void build_controls_widget(GAME_PAGE &page, int x, int y);
void build_scoreboard_widget(GAME_PAGE &page, int x, int y);
void build_lineup_widget(GAME_PAGE &page, int widget, int x, int y);
void build_player_info_widget(GAME_PAGE &page, int widget, int x, int y);
void build_quick_box_widget(GAME_PAGE &page, int widget, int x, int y);
void build_team_info_widget(GAME_PAGE &page, int x, int y);
void build_pitch_sequence_widget(GAME_PAGE &page, int x, int y);
void build_scores_widget(GAME_PAGE &page, int x, int y);

// The count before each pitch of the plate appearance ("1-2"): a ball adds
// a ball, anything else a strike while there are fewer than two.
std::vector<std::string> pitch_counts_before(const GAME &game);

// The framed field's title: park, attendance and, outdoors, the weather.
std::string field_title_text(const GAME &game);
// Where a full-area field lies: the area's largest 4:3 part, placed by the
// alignment (0 left, 1 centre, 2 right).
struct FIELD_AREA_PLACE {
    int width, height, x;
};
FIELD_AREA_PLACE full_area_field_place(int area_width, int area_height, int alignment);

// The Team Info counts of one team's roster: hitters and relievers who can
// play today, and relievers who can with rest required.
class PLAYER;
class TEAM;
struct TEAM_INFO_COUNTS {
    int pinch_hitters = 0, relievers = 0, rested_relievers = 0;
};
TEAM_INFO_COUNTS count_team_bench(const std::vector<const PLAYER *> &roster, const TEAM &team);
// The season line the league's state shows (the playoffs', spring
// training's or the current season's), left in the player's cached
// batting or pitching totals.
class LEAGUE;
void load_shown_season_batting(PLAYER &player, const LEAGUE *league);
void load_shown_season_pitching(PLAYER &player, const LEAGUE *league);

// The player's face when photos are shown and his picture file can be
// read; false leaves the picture empty.
class IMAGE;
bool load_card_picture(PLAYER &player, IMAGE *picture);

// The pitcher's status line: "OK ", "Tired" past his pitch limit or
// "Exhausted" past 1.2 times it, then the count ("OK (90 Pitches)").
std::string pitcher_status_text(int pitches, int limit);
// The count's split row of the matchup widgets and its split id; ahead and
// behind are the pitcher's or the batter's.
std::string count_split_label(int balls, int strikes, bool for_pitcher, int *split);

// The opponents' plate appearances against the pitcher, each tagged with
// its batter, from every player's stored lines; kept on the page while the
// pitcher and the number of stored lines stay the same.
class SHORT_BATTING_STATS;
const std::vector<SHORT_BATTING_STATS *> &pitcher_opponent_lines(GAME_PAGE &page,
                                                                 const PLAYER &pitcher);
