// league_pages.cpp - the defaults of the league pages link.
#include "model/links/league_pages.h"

namespace {

int32_t no_event_selected()
{
    return 0;
}

constexpr LEAGUE_PAGES_LINK DEFAULT_LINK = {no_event_selected};

} // namespace

LEAGUE_PAGES_LINK league_pages_link = DEFAULT_LINK;

void install_league_pages_link(const LEAGUE_PAGES_LINK *link)
{
    if (!link) {
        reset_league_pages_link();
        return;
    }
    league_pages_link.selected_league_event_id = link->selected_league_event_id
        ? link->selected_league_event_id
        : DEFAULT_LINK.selected_league_event_id;
}

void reset_league_pages_link()
{
    league_pages_link = DEFAULT_LINK;
}
