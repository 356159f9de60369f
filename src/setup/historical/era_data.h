// era_data.h - a historical league's playing environment read from the era
// files: the year's league totals, ballparks, money settings and creation
// modifiers, and the strategy tendencies of its era. A missing file or year
// leaves the league as it was.
#pragma once

#include <cstdint>

#include "utilities/text_routines.h"

class LEAGUE;

// league_totals_ab .. league_totals_k of historical_year from
// "era_stats.txt" (the first line of the year), then league_totals_pa and
// league_totals_babip. A line whose balls in play are 0 keeps the BABIP.
void import_historical_totals(LEAGUE *league);
// league_totals_ab .. league_totals_k from columns 1 to 8 of a season line
// of "era_stats.txt", and league_totals_pa.
void set_league_totals_from_era_line(LEAGUE *league, const CSV_FIELD_LIST *line);
// The parks of the league's teams from the lines of year in
// "era_ballparks.txt"; a line naming no team of the league, or a team
// without a park, is passed over.
void import_ballparks(LEAGUE *league, int32_t year);
// The money settings of historical_year from "financials.txt", the player
// salary levels from the year before (or the year itself without one); with
// scale_attendance also the average attendance. Media and merchandising
// money is then raised until the league's projected books balance.
void import_historical_financials(LEAGUE *league, bool scale_attendance);
// The strategy tendencies of the era band of historical_year; after 2010
// nothing changes. Defensive substitutions and the rotation mode never do.
void set_historical_era_settings(LEAGUE *league);
// The ten player creation modifiers of historical_year (plus one with
// next_year) from "era_modifiers.txt".
void import_historical_creation_modifiers(LEAGUE *league, bool next_year);
// The league totals, the total and position modifiers with the engine
// switch, and the strategy tendencies, copied from a historical league into
// a league below it.
void copy_era_blocks(const LEAGUE &from, LEAGUE *to);
