// league_allstars.cpp - the default of the all-star link: the league makes
// its own two teams.
#include "model/leagues/league.h"
#include "model/links/leagues.h"

namespace {

void league_creates_allstar_teams(LEAGUE *league)
{
    // A null league is ignored here only. An installed routine replaces this one, check included,
    // and gets the caller's pointer as it is.
    if (league)
        league->create_allstar_teams();
}

constexpr LEAGUE_ALLSTAR_LINK DEFAULT_LEAGUE_ALLSTAR_LINK = {league_creates_allstar_teams};

}   // namespace

LEAGUE_ALLSTAR_LINK league_allstar_link = DEFAULT_LEAGUE_ALLSTAR_LINK;

void install_league_allstar_link(const LEAGUE_ALLSTAR_LINK *link)
{
    // Null must leave before the member is read through link below.
    if (!link) {
        reset_league_allstar_link();
        return;
    }
    // An empty member brings back the default, not the routine installed before.
    league_allstar_link.create_allstar_teams =
        link->create_allstar_teams ? link->create_allstar_teams : DEFAULT_LEAGUE_ALLSTAR_LINK.create_allstar_teams;
}

void reset_league_allstar_link()
{
    league_allstar_link = DEFAULT_LEAGUE_ALLSTAR_LINK;
}
