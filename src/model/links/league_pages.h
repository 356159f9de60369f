// league_pages.h - what the model calls of the league information pages. The
// pages install their functions at start-up; until then the defaults give
// the neutral answers: no event is chosen on the league news page.
#pragma once

#include <cstdint>

struct LEAGUE_PAGES_LINK {
    // The id of the league event chosen on the league news page; 0 = none.
    int32_t (*selected_league_event_id)();
};

extern LEAGUE_PAGES_LINK league_pages_link;

// The pages' functions; null puts the defaults back. A null member of an
// installed link keeps its default.
void install_league_pages_link(const LEAGUE_PAGES_LINK *link);
// Every function back to its default (tests).
void reset_league_pages_link();

// ---- The schedule page's live scoreboard. Default: the page is not shown.
struct LIVE_SCOREBOARD_LINK {
    // True when the main area shows the league schedule page in its live
    // scoreboard view.
    bool (*is_live_scoreboard_shown)();
    void (*create_live_scoreboard)();
};

extern LIVE_SCOREBOARD_LINK live_scoreboard_link;

// A null member keeps its default; null puts both back.
void install_live_scoreboard_link(const LIVE_SCOREBOARD_LINK *link);
// ---- end of the live scoreboard block
