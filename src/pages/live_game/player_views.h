// player_views.h - the player views the game page shows in a player's
// profile, reached through a table their owner fills. Each entry builds its
// view into the page's frame for the page's player; an empty entry adds
// nothing.
#pragma once

#include <cstdint>

class GAME_PAGE;

struct GAME_PAGE_PLAYER_VIEWS {
    void (*ratings_summary)(GAME_PAGE *page) = nullptr;
    void (*contract)(GAME_PAGE *page) = nullptr;
    void (*scouting)(GAME_PAGE *page) = nullptr;
    void (*ratings)(GAME_PAGE *page) = nullptr;
    void (*batting_stats)(GAME_PAGE *page, int mode) = nullptr;   // 0 this league, 1 real life
    void (*career_batting_stats)(GAME_PAGE *page) = nullptr;
    void (*batting_game_log)(GAME_PAGE *page) = nullptr;
    void (*career_vs_teams)(GAME_PAGE *page) = nullptr;
    void (*batting_streaks)(GAME_PAGE *page) = nullptr;
    void (*pitching_stats)(GAME_PAGE *page, int mode) = nullptr;
    void (*career_pitching_stats)(GAME_PAGE *page) = nullptr;
    void (*opponents_batting)(GAME_PAGE *page) = nullptr;
    void (*pitching_game_log)(GAME_PAGE *page) = nullptr;
    void (*pitching_streaks)(GAME_PAGE *page) = nullptr;
    void (*fielding_stats)(GAME_PAGE *page, int career, int real_life) = nullptr;
    void (*history)(GAME_PAGE *page) = nullptr;
    // Shows the page's selected_message below its message list.
    void (*show_message)(GAME_PAGE *page) = nullptr;
    // Every page construction: the double split back to 1, the opposing
    // team to 0.
    void (*reset_filters)() = nullptr;
};

const GAME_PAGE_PLAYER_VIEWS &game_page_player_views();
void set_game_page_player_views(const GAME_PAGE_PLAYER_VIEWS &views);

// The profile view of an item id 1..23 (24 and 25 are the page's own);
// false for an id without a view.
bool create_player_view(GAME_PAGE *page, int32_t view);
void reset_player_view_filters();

// The player views' choices, kept for the whole run and shared by every
// page that shows the views.
// The first three are shared with the player page; the last two belong to
// the game screen alone and start again with every game page.
struct PLAYER_VIEW_SETTINGS {
    int32_t stats_view = 0;     // "View": basic, expanded ... statistics
    int32_t league_scope = 0;   // "League Scope": 0 all levels
    int32_t split = 1;          // "Splits": 1 regular season
    int32_t double_split = 1;   // "Double Splits": the second split
    int32_t versus_team = 0;    // the opposing team; 0 all teams
};
PLAYER_VIEW_SETTINGS &player_view_settings();
