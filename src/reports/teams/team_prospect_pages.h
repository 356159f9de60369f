// team_prospect_pages.h - an organisation's young players: its top twenty
// prospects ("team_<id>_top_prospects.html") and its minor league system,
// affiliate by affiliate with a promotion hint for each player
// ("team_<id>_minor_league_system.html").
#pragma once

#include <cstdint>

#include "platform/vond_string.h"

class DATABASE;
class LEAGUE;
class PLAYER;
class PTRARRAY;
class TEAM;

// The file name goes to the caller first; a wrong team id shows its error
// box. The listed players keep the scouting agency's view in their
// displayed ratings and this season's totals; every candidate keeps his
// league's level and, with dynamic rankings, his prospect score.
bool write_team_top_prospects_page(VOND_STRING *file_name, int32_t team_id);
void make_team_top_prospects_page(VOND_STRING *file_name, int32_t team_id);

// Streamed: the page start, three blocks per affiliate in level order, the
// page end. A team without league writes nothing, silently. The listed
// players keep the agency's view, recomputed values, their best position
// as evaluation position and this season's totals.
bool write_minor_league_system_report(VOND_STRING *file_name, int32_t team_id);
void make_minor_league_system_report(VOND_STRING *file_name, int32_t team_id);

// The promotion hint of a player at a level of the organisation whose
// league is given: "Ready for <level>", "Possibly ready for ...", "Not
// ready for <his level>", "Probably overmatched at ...", or empty. Nobody
// of the organisation's bottom affiliate is sent down.
VOND_STRING &get_readiness_text(VOND_STRING *text, PLAYER &player, const LEAGUE &league, int level,
                                const TEAM *team);

// The organisation's prospects, best first: under 26 on 1 January of the
// game year, under 45 days of major league service and, unless the ranking
// is made afresh (then by prospect score for the season), ranked before the
// season (then by that rank). Each keeps his league's level. With
// unknown_birth_passes a birth date with a zero field passes the age test.
void rank_team_prospects(const DATABASE &database, const TEAM &team, int32_t season_year, bool unknown_birth_passes,
                         PTRARRAY *candidates);
