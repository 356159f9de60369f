// league_pages.cpp - the defaults of the league pages link.
#include "model/links/league_pages.h"

namespace {

int32_t no_event_selected()
{
    return 0;
}

constexpr LEAGUE_PAGES_LINK DEFAULT_LEAGUE_PAGES_LINK = {no_event_selected};

} // namespace

// Starts with the default in place, so callers can call the member without testing it for null.
LEAGUE_PAGES_LINK league_pages_link = DEFAULT_LEAGUE_PAGES_LINK;

void install_league_pages_link(const LEAGUE_PAGES_LINK *link)
{
    if (!link) {
        reset_league_pages_link();
        return;
    }
    // A link whose member is null ends in the same state as a null link: the default that answers
    // 0.
    league_pages_link.selected_league_event_id = link->selected_league_event_id
        ? link->selected_league_event_id
        : DEFAULT_LEAGUE_PAGES_LINK.selected_league_event_id;
}

void reset_league_pages_link()
{
    league_pages_link = DEFAULT_LEAGUE_PAGES_LINK;
}

// ---- The schedule page's live scoreboard.
namespace {

bool no_scoreboard_shown() { return false; }
void no_scoreboard() {}

// The order matches LIVE_SCOREBOARD_LINK: first the question whether the view is shown, then the
// creation.
constexpr LIVE_SCOREBOARD_LINK DEFAULT_SCOREBOARD_LINK = {no_scoreboard_shown, no_scoreboard};

} // namespace

LIVE_SCOREBOARD_LINK live_scoreboard_link = DEFAULT_SCOREBOARD_LINK;

void install_live_scoreboard_link(const LIVE_SCOREBOARD_LINK *link)
{
    // A null link becomes a struct with both members null, so the two choices below put both
    // defaults back and no early return is needed.
    const LIVE_SCOREBOARD_LINK given = link ? *link : LIVE_SCOREBOARD_LINK{};
    // The two members are chosen separately, so a link may replace the question and leave the
    // creation at its default, which does nothing.
    live_scoreboard_link.is_live_scoreboard_shown = given.is_live_scoreboard_shown
        ? given.is_live_scoreboard_shown : DEFAULT_SCOREBOARD_LINK.is_live_scoreboard_shown;
    live_scoreboard_link.create_live_scoreboard = given.create_live_scoreboard
        ? given.create_live_scoreboard : DEFAULT_SCOREBOARD_LINK.create_live_scoreboard;
}
// ---- end of the live scoreboard block
