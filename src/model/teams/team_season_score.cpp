// team_season_score.cpp - the season score, the owner's view of it and the
// test that keeps rosters fixed during a playoff series.
#include <algorithm>
#include <cmath>

#include "app/app_state.h"
#include "model/leagues/association.h"
#include "model/leagues/league.h"
#include "model/leagues/league_finance_formulas.h"
#include "model/teams/team.h"
#include "model/teams/team_history.h"
#include "model/world/database.h"

namespace {

constexpr double NO_HISTORY_PCT = 0.5;
constexpr int32_t LOWEST_CARRIED_SCORE = 40;
constexpr int32_t BEST_SCORE = 100;
constexpr int32_t WORST_SCORE = 1;
constexpr int32_t REBUILDING_FLOOR = 35;
constexpr int32_t MOST_REBUILDING_BONUS = 10;
constexpr uint8_t SEASON_SCORE_FOCUS_REBUILDING = 2;
constexpr int MIDDLE_PATIENCE = 5;

// Halves away from zero.
double season_score_round_half_away(double x) { return std::trunc(x < 0 ? x - 0.5 : x + 0.5); }

struct OWNER_TARGET {
    double target;
    double malus;
};

OWNER_TARGET owner_target(int16_t expectation)
{
    switch (expectation) {
    case 1: return {0.46, 0};
    case 2: return {0.49, 50};
    case 3: return {0.52, 100};
    case 4: return {0.535, 200};
    case 5: return {0.55, 300};
    default: return {0.42, 0};
    }
}

const DATABASE *season_score_main_database() { return app_state.database; }

// The points of a postseason run over one set of fixtures.
double postseason_points(const TEAM &team, const OWNED_PTRARRAY<PLAYOFF_FIXTURE> &fixtures, uint16_t max_round,
                         int32_t winner)
{
    int32_t won = 0;
    int32_t lost = 0;
    int32_t later_rounds = 0;
    for (int32_t i = 0; i < fixtures.count(); ++i) {
        const PLAYOFF_FIXTURE *fixture = fixtures.get(i);
        if (!fixture || (fixture->team_id0 != team.team_id && fixture->team_id1 != team.team_id))
            continue;
        const bool first = fixture->team_id0 == team.team_id;
        won += first ? fixture->result0 : fixture->result1;
        lost += first ? fixture->result1 : fixture->result0;
        if (fixture->round != 0)
            ++later_rounds;
    }
    double points = 200;
    if (max_round != 0)
        points += static_cast<double>(later_rounds) / max_round * 100;
    if (winner == team.team_id)
        points += 100;
    if (lost < won) {
        if (lost == 0)
            points += 50;
        points += (won - lost) * 10;
    }
    return points;
}

const ASSOCIATION *season_score_association_of(const LEAGUE &league, const DATABASE &database)
{
    return league.association_id > 0 ? database.get_association(league.association_id) : nullptr;
}

// True when the team's series of the round has not begun or is over.
bool series_allows_moves(const TEAM &team, const OWNED_PTRARRAY<PLAYOFF_FIXTURE> &fixtures, uint16_t round)
{
    for (int32_t i = 0; i < fixtures.count(); ++i) {
        const PLAYOFF_FIXTURE *fixture = fixtures.get(i);
        if (!fixture || fixture->round != round
            || (fixture->team_id0 != team.team_id && fixture->team_id1 != team.team_id))
            continue;
        if (fixture->result0 + fixture->result1 == 0 || fixture->finished)
            return true;
    }
    return false;
}

} // namespace

int32_t TEAM::compute_season_score() const
{
    const TEAM &team = *this;
    const DATABASE *database = season_score_main_database();
    const LEAGUE *league = database ? database->get_league(team.league_id) : nullptr;
    if (!league)
        return 0;
    const int32_t games = league->rules_schedule_games_per_team;
    const int32_t quarter = games / 4;
    const int32_t played = team.g;
    const TEAM_HISTORY *last = team.history.count() > 0 ? team.history.get(team.history.count() - 1) : nullptr;
    const bool early = played <= quarter && quarter > 0;
    double pct = team.pct;
    if (early) {
        const double last_pct = last ? last->pct : NO_HISTORY_PCT;
        pct = played * pct / quarter + (quarter - played) * last_pct / quarter;
    }
    const OWNER_TARGET owner = owner_target(team.finances.owner_expectation);
    const double share_played = games > 0 ? static_cast<double>(played) / games : 0;
    const double achievement = (pct - 0.25) * 1000 + 100 + share_played * (pct - owner.target) * 2000;

    double postseason = 0;
    const ASSOCIATION *association = season_score_association_of(*league, *database);
    if (played < quarter)
        postseason = (10 - team.games_back_rounded) * 13;
    else if (league->is_team_in_playoffs(team.team_id))
        postseason = postseason_points(team, league->playoff_fixtures, league->max_round, league->winner);
    else if (association && association->is_team_in_playoffs(team.team_id))
        postseason = postseason_points(team, association->playoff_fixtures, association->max_round,
                                       association->winner);
    else if (team.playoff_mark == 1)
        postseason = 180;
    else if (team.playoff_mark == 2)
        postseason = 130;
    else
        postseason = (10 - team.games_back_rounded) * 13;

    double score = ((postseason - owner.malus) + achievement) * 0.125;
    if (early) {
        const double blended = season_score_round_half_away(played * score / quarter
                                                            + static_cast<double>((quarter - played) * 50) / quarter);
        if (last) {
            const int32_t carried = std::max<int32_t>(last->season_score, LOWEST_CARRIED_SCORE);
            score = season_score_round_half_away(static_cast<double>((quarter - played) * carried) / quarter
                                    + played * blended / quarter);
        } else {
            score = blended;
        }
    }
    if (score > BEST_SCORE)
        return BEST_SCORE;
    if (score < WORST_SCORE)
        return WORST_SCORE;
    return static_cast<int32_t>(std::trunc(score + 0.5));
}

int32_t TEAM::get_season_score() const
{
    const TEAM &team = *this;
    int32_t score = compute_season_score();
    if (score < REBUILDING_FLOOR && team.team_focus == SEASON_SCORE_FOCUS_REBUILDING)
        score += std::min(MOST_REBUILDING_BONUS, REBUILDING_FLOOR - score);
    const DATABASE *database = season_score_main_database();
    const COACH *owner = database && team.owner != 0 ? database->get_coach(team.owner) : nullptr;
    if (!owner)
        return score;
    const int patience = owner_patience(*owner);
    double factor = 1.2;
    if (patience > MIDDLE_PATIENCE)
        factor = 1.2 + (patience - MIDDLE_PATIENCE) * 0.1;
    else if (patience < MIDDLE_PATIENCE)
        factor = 1.2 - (MIDDLE_PATIENCE - patience) * 0.05;
    const double mood = season_score_round_half_away(factor * score);
    if (mood < WORST_SCORE)
        return WORST_SCORE;
    if (mood > BEST_SCORE)
        return BEST_SCORE;
    return static_cast<int32_t>(mood);
}

bool TEAM::roster_moves_allowed() const
{
    const TEAM &team = *this;
    const DATABASE *database = season_score_main_database();
    const LEAGUE *league = database ? database->get_league(team.league_id) : nullptr;
    if (!league || league->league_state != LEAGUE_STATE_PLAYOFFS || team.parent_team_id != 0)
        return true;
    if (league->is_team_in_playoffs(team.team_id))
        return series_allows_moves(team, league->playoff_fixtures, league->round);
    const ASSOCIATION *association = season_score_association_of(*league, *database);
    if (!association || !association->is_team_in_playoffs(team.team_id))
        return true;
    return series_allows_moves(team, association->playoff_fixtures, association->round);
}
