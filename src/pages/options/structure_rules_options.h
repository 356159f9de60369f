// structure_rules_options.h - the league structure and rules group of the
// option catalogue: the overview, names and rules views of both option
// pages, and what the league options page does after their rows stored.
#pragma once

#include <cstdint>

class CALENDAR_DATE;
class LEAGUE;
class WORLD;

// The group's view builders of both pages, its setup effects and its three
// date effects (trade deadline, roster expansion, amateur draft).
void register_structure_rules_options();

// The publication day of the draft pool: days before the draft, or the
// draft day itself when that lies before today (when checked).
CALENDAR_DATE draft_pool_publication_day(const LEAGUE &league, const WORLD &world, int days, bool not_before_today);
// The message of an online league whose Rule 5 draft falls between the
// pool's publication and the amateur draft; true when it was shown.
bool warn_rule_5_overlap(const LEAGUE &league, const WORLD &world);
