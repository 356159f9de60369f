// affiliates.h - a top-level team's affiliate slots: linking and unlinking
// affiliates, listing them in level order, and the organisation's calendar.
#pragma once

#include <cstdint>

class PTRARRAY;
class TEAM;

// What add_affiliate answers when every slot is taken.
constexpr int NO_FREE_AFFILIATE_SLOT = 20;

// The slot that holds the id afterwards: the one that held it already
// (nothing else happens), else the first empty one; NO_FREE_AFFILIATE_SLOT,
// storing and relinking nothing, when none is empty. With link the affiliate
// names the team its parent, and its roster players and its coaches join the
// team's organisation.
int add_affiliate(TEAM *team, int32_t affiliate_id, bool link);

// Clears every slot holding the id. With unlink the former affiliate becomes
// a top-level team again, its roster players and coaches its own
// organisation.
void remove_affiliate(TEAM *team, int32_t affiliate_id, bool unlink);

bool has_affiliates(const TEAM *team);

// Empties the list and fills it with the team's affiliates that exist, each
// given its league's strength (the sum of its three major-league
// equivalencies) as sort_value, ordered by level (the highest first), then
// strength (the strongest first), then team id.
void get_affiliates_by_level(const TEAM *team, PTRARRAY *list);

// The team's league or the league of any affiliate is in its regular season.
bool is_organization_in_season(const TEAM &team);
// Today is opening day, not yet done nor skipped, of the team's league (or
// of every league) or of any affiliate's league.
bool is_organization_opening_day(const TEAM &team);
