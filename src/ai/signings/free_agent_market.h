// free_agent_market.h - a league's free agents as the signing passes see
// them, filtered and sorted once per league and day instead of once per
// team: each team then keeps the entries its own tests allow, in the same
// orders, and adds its own players.
#pragma once

#include <cstdint>

#include "ai/roster/selection.h"

class LEAGUE;
class PLAYER;
class TEAM;
struct FREE_AGENT_GRADES;

struct FREE_AGENT_VIEW {
    const SELECTION_POLICY *policy = nullptr;
    int max_injury_days = 0;            // players with more are left out
    // Free agents whose talent is below 1.2 x this league's average for
    // their position sort last (an affiliate's view); null for none.
    const LEAGUE *farm_yardstick = nullptr;
};

// The sorted entries of the free agents of the list's league, made through
// the team's context; kept while the league, the view, the day and the
// list's members stay the same. A view whose keeper test reads the asking
// team (the returning players') is made afresh on every ask.
const SELECTION_POOL &free_agent_market(LEAGUE &list_league, const TEAM &team, const SELECTION_CONTEXT &context,
                                        const FREE_AGENT_VIEW &view);

// The free agent's salary grade towards the top team (its affiliate test
// skipped). For a free agent it depends on the team only through the top
// league, so it is kept per league for the day, as long as the player's
// contract, offers, values, age and role and the league's grading stay
// the same.
int free_agent_salary_grade(PLAYER &player, const TEAM &top_team);

// The same grades for one walk over a market: the league and the day are
// looked up once, not for each of the hundreds of free agents a team's
// call asks about. Nothing may change the day or load another league
// while it lives.
class FREE_AGENT_GRADER {
public:
    explicit FREE_AGENT_GRADER(const TEAM &top_team);
    int grade(PLAYER &player) const;

private:
    const TEAM &top_team;
    const LEAGUE *league;
    int64_t day;
    // The league's kept grades, found once for the walk: they stay in place
    // while other leagues' are added.
    FREE_AGENT_GRADES *grades = nullptr;
};

// Tests turn the keeping off to compare; on by default.
void set_free_agent_market_kept(bool kept);
