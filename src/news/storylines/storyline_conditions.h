// storyline_conditions.h - the evaluation of condition lists: against a
// player, team, league, coach or owner, and at the level of a storyline and
// of an article.
#pragma once

#include <vector>

#include "news/storylines/storyline_condition.h"

class CALENDAR_DATE;
class COACH;
class DATABASE;
class LEAGUE;
class PERSON;
class PLAYER;
class STORYLINE;
class TEAM;

// A list passes when it is empty; without a subject it fails; while the
// database's ignore_storyline_conditions is set it passes. Otherwise every
// condition must pass. Each evaluator answers the codes of its subject's
// families; the player and coach evaluators hand every other code to
// check_person_condition, the team and league evaluators let it pass.
// Conditions have no effect on their subjects, so cheap ones are tested
// before those that sum statistics or walk the schedule.
bool check_player_conditions(DATABASE *database, PLAYER *player, const std::vector<STORYLINE_CONDITION> &conditions);
bool check_team_conditions(DATABASE *database, TEAM *team, const std::vector<STORYLINE_CONDITION> &conditions);
// The league and season codes, and the world's date.
bool check_league_conditions(DATABASE *database, LEAGUE *league, const std::vector<STORYLINE_CONDITION> &conditions);
// The coach, owner and personnel codes, for coaches and owners alike.
bool check_coach_conditions(DATABASE *database, COACH *coach, const std::vector<STORYLINE_CONDITION> &conditions);
// A person code is tested; any other code passes. Fails without a person
// or a condition, passes while the conditions are ignored.
bool check_person_condition(PERSON *person, DATABASE *database, const STORYLINE_CONDITION *condition);

// Whether the storyline may start now (on the storyline step date): an
// interactive storyline needs a team subject run by a human manager, even
// without conditions; with conditions the first subject must be a league,
// storyline_happens_only_once 1 needs a storyline never used and
// min_usage_interval_days N that many days since the last start, and the
// league must meet the list. The subjects are the storyline's binding.
bool check_storyline_conditions(DATABASE *database, const STORYLINE &storyline, const CALENDAR_DATE &last_start_date,
                                const std::vector<STORYLINE_CONDITION> &conditions);
// Whether an article of the storyline may be published now: with
// conditions the first subject must be a league, min_usage_interval_days N
// needs that many days since the article was last used, and every bound
// subject must meet the list by its own evaluator.
bool check_article_conditions(DATABASE *database, const STORYLINE &storyline, const CALENDAR_DATE &last_used_date,
                              const std::vector<STORYLINE_CONDITION> &conditions);
