// player_views.cpp - the installed player views and the view of each id.
#include "pages/live_game/player_views.h"

namespace {

// All entries start empty. Until a table is set, a known id adds nothing and still counts as
// handled.
GAME_PAGE_PLAYER_VIEWS installed_player_views;

// Returns true for an empty entry too, so the result of create_player_view says whether the id is
// known, not whether a view was built.
template <typename... ARGUMENTS>
bool call(void (*view)(GAME_PAGE *, ARGUMENTS...), GAME_PAGE *page, ARGUMENTS... arguments)
{
    if (view)
        view(page, arguments...);
    return true;
}

}   // namespace

const GAME_PAGE_PLAYER_VIEWS &game_page_player_views()
{
    return installed_player_views;
}

// Copies the whole table, so the caller's own may go away, and references handed out earlier see
// the new entries.
void set_game_page_player_views(const GAME_PAGE_PLAYER_VIEWS &views)
{
    installed_player_views = views;
}

bool create_player_view(GAME_PAGE *page, int32_t view)
{
    const GAME_PAGE_PLAYER_VIEWS &v = installed_player_views;
    switch (view) {
    case 1: return call(v.ratings_summary, page);
    case 2: return call(v.contract, page);
    case 3: return call(v.scouting, page);
    case 4: return call(v.ratings, page);
    case 5: return call(v.batting_stats, page, 0);
    case 6: return call(v.career_batting_stats, page);
    case 7: return call(v.batting_game_log, page);
    case 8: return call(v.career_vs_teams, page);
    case 9: return call(v.batting_streaks, page);
    case 10: return call(v.pitching_stats, page, 0);
    case 11: return call(v.career_pitching_stats, page);
    case 12: return call(v.opponents_batting, page);
    case 13: return call(v.pitching_game_log, page);
    case 14: return call(v.pitching_streaks, page);
    // Ids 15, 16 and 19 share one builder and differ in its career and real_life arguments. Ids 17
    // and 18 are the real life modes of 5 and 10, and 20 to 22 have no view.
    case 15: return call(v.fielding_stats, page, 0, 0);
    case 16: return call(v.fielding_stats, page, 1, 0);
    case 17: return call(v.batting_stats, page, 1);
    case 18: return call(v.pitching_stats, page, 1);
    case 19: return call(v.fielding_stats, page, 1, 1);
    case 23: return call(v.history, page);
    default: return false;
    }
}

void reset_player_view_filters()
{
    // May run before a table is installed, when the entry is still null.
    if (installed_player_views.reset_filters)
        installed_player_views.reset_filters();
}
