// options_view.h - the game options panel of the "Options" and "Team
// Stats" views: who decides for each side, the game's own rules and the
// screen's presentation, and the effect of each choice.
#pragma once

#include <cstdint>

class GAME_PAGE;
class TEAM;
class WM_SCREEN_OBJECT;

// The section titles of the setup screen ("GAME OPTIONS", each side's
// lineup): dark on its light panels.
constexpr const char *SETUP_TITLE_STYLE = "VERDANA_BLACK_BIG_BOLD";

// The panel's command ids; the per-side lists carry the side (0 away,
// 1 home) as their extra word.
enum GAME_OPTION_COMMAND : int32_t {
    GAME_OPTION_OFFENSE = 200,
    GAME_OPTION_PITCHING = 201,
    GAME_OPTION_DEFENSE = 202,
    GAME_OPTION_SUBSTITUTIONS = 203,
    GAME_OPTION_BALLPARK = 204,
    GAME_OPTION_DESIGNATED_HITTER = 205,
    GAME_OPTION_PBP_SPEED = 206,
    GAME_OPTION_DELAY_MODE = 207,
    GAME_OPTION_SIMULATE_WORLD = 208,
    GAME_OPTION_DELAY_MS = 209,
    GAME_OPTION_PLAYER_PHOTOS = 210,
    GAME_OPTION_FIELD_HEADER = 211,
    GAME_OPTION_PITCHER_WARMUP = 212,
    GAME_OPTION_PBP_DETAIL = 214,
    GAME_OPTION_PBP_BOX = 215,
    GAME_OPTION_BALL_ANIMATION = 221,
    GAME_OPTION_GAME_SOUND = 225,
    GAME_OPTION_ANNOUNCER_PICTURE = 226,
    GAME_OPTION_PBP_FONT_SIZE = 227,
    GAME_OPTION_BASERUNNING = 259,
};

// The longest play-by-play delay a typed value gives, a minute.
constexpr int32_t GAME_OPTION_LONGEST_DELAY_MS = 60000;

bool is_game_option_command(intptr_t command);
// Stores the chosen value of an option where the game and the user keep
// it; returns the page manager's code (a rebuild where the panel shows the
// change in other rows).
int apply_game_option(GAME_PAGE &page, intptr_t command, int side, intptr_t value);
// The delay typed into "Delay Millisec.": its leading digits, 0 without
// any, at most a minute.
int32_t read_delay_text(const char *text);

// Whether the current human manager may change what the computer decides
// for a team: his own team, or any team for a commissioner.
bool may_change_team_control(const TEAM *team);

// The preview right of the panel (preview_panels.cpp): the two lineups and
// starting pitchers for kind 0, the two clubs' statistics for kind 1, in
// the view's content from x panel_width + 2 on.
void build_game_preview(GAME_PAGE &page, WM_SCREEN_OBJECT *content, int panel_width, int kind);
