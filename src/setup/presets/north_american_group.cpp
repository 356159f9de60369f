// north_american_group.cpp - the Major American League and its affiliated
// minor leagues, created together in the order their lookups need.
#include "setup/presets/league_presets.h"

#include <initializer_list>

void create_major_american_league_group(DATABASE *database)
{
    // The major league first: the minors find their parent clubs and their
    // parent league in it.
    create_major_american_league(database);
    for (void (*create)(DATABASE *) :
         {create_international_league, create_pacific_coast_league, create_eastern_league, create_southern_league,
          create_texas_league, create_california_league, create_carolina_league, create_florida_state_league,
          create_midwest_league, create_south_atlantic_league, create_new_york_penn_league, create_northwest_league,
          create_appalachian_league, create_arizona_league, create_gulf_coast_league, create_pioneer_league})
        create(database);
}
