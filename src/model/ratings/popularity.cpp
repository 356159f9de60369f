// popularity.cpp - a player's local and national popularity, 0..6, from his
// value in the main league, his career, awards, personality and the fixed
// quirks of his hidden numbers.
#include "model/people/player.h"

#include <algorithm>
#include <cstdint>

#include "model/leagues/league.h"
#include "model/people/stat_splits.h"
#include "model/ratings/loaded_league.h"
#include "model/ratings/value_grades.h"
#include "model/teams/team.h"
#include "utilities/game_random.h"

namespace {

// Rates how well known a player is, nationally and with his own team's public. The national update
// works out a goal from his value grade, career, awards and personality and moves the stored
// figure towards it; the local update starts from that stored figure, so it should run second. A
// fixed popularity stops both, and a past drug suspension replaces the scale with a mark above its
// top. The helpers recalculate the player's shared totals in place, so each result has to be read
// before the next calculation.
constexpr int MAX_POPULARITY = 6;
constexpr uint8_t DRUG_SUSPENSION_MARK = 7;
constexpr int POPULARITY_DESIGNATED_HITTER = 10;
constexpr int POPULARITY_FIRST_BASE = 3;

int clamp_popularity(double value)
{
    // Rounds first and then limits, so 6.4 gives 6 and -0.7 gives 0.
    return std::clamp(round_to_int(value), 0, MAX_POPULARITY);
}

// The class the main league values him in: a pitcher's role from his
// season's line, else from his grade; a fielder's most played position.
int popularity_class(PLAYER &player, const LEAGUE &main)
{
    const int32_t year = main.season_year;
    if (player.position == POSITION_PITCHER) {
        player.calc_pitching_stats_for_year(year, 0, 0, ANY_SUB_LEAGUE, 0);
        // With no g this year, last year's totals take their place, and the line below reads
        // whichever came last.
        if (player.pitching_totals.g == 0)
            player.calc_pitching_stats_for_year(year - 1, 0, 0, ANY_SUB_LEAGUE, 0);
        const PITCHING_STATS &line = player.pitching_totals;
        if (line.g > 0) {
            // More than half is needed: with g 30, gs 16 makes a starter and 15 does not.
            if (line.gs > 0.5 * line.g)
                return CLASS_STARTER;
            // The cast avoids whole-number division: 19 of 60 is about 0.32 and makes a closer, 15
            // of 60 is 0.25 and does not.
            return static_cast<double>(line.s) / line.g > 0.3 ? CLASS_CLOSER : CLASS_RELIEVER;
        }
        // Only for a pitcher with no g in either season.
        if (player.get_starting_pitcher_grade(main.league_id, false) >= STARTER_GRADE)
            return CLASS_STARTER;
        return player.role == CLASS_CLOSER ? CLASS_CLOSER : CLASS_RELIEVER;
    }
    // Last season is consulted only when this one shows no fielding at any of the positions 2 to
    // 9.
    for (const int32_t season : {year, year - 1}) {
        int best = 0;
        int32_t most_games = 0;
        for (int at = 2; at <= 9; ++at) {
            player.calc_fielding_stats_for_year(season, 0, 0, static_cast<int16_t>(at), ANY_SUB_LEAGUE);
            // Strictly more, so a tie stays with the lower position number and a position with
            // nothing played is never chosen.
            if (player.fielding_totals.g > most_games) {
                most_games = player.fielding_totals.g;
                best = at;
            }
        }
        if (best != 0)
            return best;
    }
    // A designated hitter without fielding is valued as a first baseman.
    return player.position == POPULARITY_DESIGNATED_HITTER ? POPULARITY_FIRST_BASE : player.position;
}

bool has_top_level_games(PLAYER &player)
{
    for (const uint8_t level : {LEAGUE_LEVEL_MAJOR, LEAGUE_LEVEL_INTERNATIONAL}) {
        if (player.position == POSITION_PITCHER) {
            player.calc_career_pitching_stats(0, SPLIT_OVERALL, level, 0);
            if (player.pitching_totals.g > 0)
                return true;
        } else {
            player.calc_career_batting_stats(0, SPLIT_OVERALL, 0, level, 0);
            if (player.batting_totals.g > 0)
                return true;
        }
    }
    return false;
}

// First-round picks only: pick 1 gives 4, picks 2 to 10 give 3, 11 to 20 give 2, and later ones 1.
int draft_popularity(const PLAYER &player)
{
    if (player.draft_round != 1)
        return 0;
    return player.draft_pick == 1 ? 4 : player.draft_pick <= 10 ? 3 : player.draft_pick <= 20 ? 2 : 1;
}

double career_bonus(PLAYER &player)
{
    double bonus = 0;
    if (player.position == POSITION_PITCHER) {
        player.calc_career_pitching_stats(0, SPLIT_OVERALL, LEAGUE_LEVEL_MAJOR, 0);
        const int32_t wins = player.pitching_totals.w;
        const int32_t saves = player.pitching_totals.s;
        // Only the highest step reached counts within a category, but the two categories add up: w
        // 260 and s 450 give 1 + 0.5 = 1.5.
        bonus += wins > 300 ? 1.5 : wins > 250 ? 1 : wins > 200 ? 0.5 : wins > 150 ? 0.3 : 0;
        bonus += saves > 600 ? 1.5 : saves > 500 ? 1 : saves > 400 ? 0.5 : 0;
    } else {
        player.calc_career_batting_stats(0, SPLIT_OVERALL, 0, LEAGUE_LEVEL_MAJOR, 0);
        const int32_t hits = player.batting_totals.h;
        const int32_t home_runs = player.batting_totals.hr;
        bonus += hits > 3000 ? 1 : hits > 2500 ? 0.5 : hits > 2000 ? 0.3 : 0;
        bonus += home_runs > 600 ? 1.5 : home_runs > 500 ? 1 : home_runs > 400 ? 0.5 : home_runs > 300 ? 0.3 : 0;
    }
    return bonus;
}

double national_award_bonus(const PLAYER &player)
{
    double bonus = 0;
    for (int32_t i = 0; i < player.awards.count(); ++i) {
        const PLAYER_AWARD *award = player.awards.get(i);
        const LEAGUE *league = award ? get_loaded_league(award->league_id) : nullptr;
        // The level is that of the league which gave the award, not of the player's present one;
        // an award whose league is not loaded adds nothing.
        if (!league || (league->league_level != LEAGUE_LEVEL_MAJOR && league->league_level != LEAGUE_LEVEL_INTERNATIONAL))
            continue;
        switch (award->award_id) {
        case 4: case 5: bonus += 0.4; break;
        case 6: case 9: bonus += 0.3; break;
        case 7: bonus += 0.2; break;
        default: break;
        }
    }
    return bonus;
}

double local_award_bonus(const PLAYER &player)
{
    const int loyalty_share = player.personality_loyalty / 200;
    double bonus = 0;
    for (int32_t i = 0; i < player.awards.count(); ++i) {
        const PLAYER_AWARD *award = player.awards.get(i);
        // Only awards won with his present team count, so a move to another team takes this bonus
        // away.
        if (!award || award->team_id != player.team_id)
            continue;
        switch (award->award_id) {
        case 4: case 5: bonus += loyalty_share + 0.2; break;
        case 7: case 9: bonus += loyalty_share + 0.1; break;
        case 6: bonus += loyalty_share; break;
        default: break;
        }
    }
    return bonus;
}

} // namespace

// Returns the goal when one is worked out, although the stored figure may still be on its way
// there; the early exits return the stored figure.
int PLAYER::update_national_popularity()
{
    if (popularity_fixed)
        return national_pop;
    if (drug_suspensions != 0) {
        national_pop = DRUG_SUSPENSION_MARK;
        return national_pop;
    }
    const LEAGUE *main = get_loaded_main_league();
    if (!main)
        return national_pop;
    const int position_class = popularity_class(*this, *main);
    // Without service time or top-level statistics his draft position decides, and the figure is
    // set at once instead of by steps. The service test comes first and spares most of the career
    // sums.
    if (mlb_service_days == 0 && !has_top_level_games(*this)) {
        national_pop = static_cast<uint8_t>(draft_popularity(*this));
        return national_pop;
    }

    const VALUE_GRADE grade = LEAGUE::get_value_grade(main->league_id, values.overall_value, position_class);
    // Grade 5 with fine 10 gives 5 - 1 + 0.5 = 4.5.
    double level = grade.grade - 1 + grade.fine / 20.0;
    const int32_t h1 = hidden_number_1;
    const int32_t h2 = hidden_number_2;
    // Pitchers normally lose points for their class; a starter or closer whose hidden number
    // leaves remainder 3 by 4 is spared, and a reliever needs remainder 2 by 11.
    if (position_class == CLASS_STARTER && h1 % 4 != 3)
        level -= 1.5;
    else if (position_class == CLASS_CLOSER && h1 % 4 != 3)
        level -= 1;
    else if (position_class == CLASS_RELIEVER && h1 % 11 != 2)
        level -= 1.5;
    double target = level - 1.5 - 0.5 * (h2 % 2);
    if (grade.grade > 5 && h1 % 2 != 0)
        target += 1;
    target += (personality_work_ethic - 100) / 100 + (personality_intelligence - 100) / 300
              + (personality_leader - 100) / 300 - (personality_greed - 100) / 200;
    target += career_bonus(*this) + national_award_bonus(*this) + national_pop_modifier;
    const int goal = clamp_popularity(target);

    // A figure of 0 jumps straight to the goal. Otherwise each call moves one step, so 3 with a
    // goal of 5 becomes 4, and a figure of 1 never falls back to 0.
    if (national_pop == 0)
        national_pop = static_cast<uint8_t>(goal);
    else if (national_pop < goal)
        ++national_pop;
    else if (national_pop > goal && national_pop > 1)
        --national_pop;
    return goal;
}

void PLAYER::update_local_popularity()
{
    if (popularity_fixed)
        return;
    const TEAM *team = get_loaded_team(team_id);
    // Without a team there is no local public, so the national figure is copied; after a drug
    // suspension that copy carries the mark over.
    if (!team || drug_suspensions != 0) {
        local_pop = national_pop;
        return;
    }
    const int32_t h1 = hidden_number_1;
    const int32_t h2 = hidden_number_2;
    double level = national_pop;
    if (const LEAGUE *league = get_loaded_league(team->league_id))
        level += compute_stats_value(league->season_year, league->league_level) / 10;
    if (h2 % 2 != 0)
        level += personality_loyalty / 200;
    else if (personality_loyalty < 50 && h1 % 4 != 0)
        level -= 1.5;
    // Whole-number division: a leader rating of 99 gives -1.5, 100 gives -0.5 and 200 gives +0.5.
    level += personality_leader / 100 - 1.5;
    if (h1 % 9 == 1)
        level += 1;
    else if (h2 % 9 == 2)
        level -= 1;
    if (h1 % 13 == 1)
        level -= 1.5;
    // The stars are computed only when the hidden number fits. This bonus and the next can both
    // apply, adding 5 together.
    if (h2 % 13 == 0 && get_ability_stars() > 2.5)
        level += 1.5;
    if (h1 % 41 == 0 && get_ability_stars() > 2.5)
        level += 3.5;
    if (h2 % 2 == 0)
        level -= 0.5;
    // Generic because pitching and batting lines are different types. Counting only the overall
    // split keeps a season's split lines from adding to his time with the team; eight such lines
    // are worth 0.8 below.
    const auto lines_with_team = [this](const auto &lines) {
        int count = 0;
        for (int32_t i = 0; i < lines.count(); ++i)
            if (const auto *line = lines.get(i); line && line->team_id == team_id && line->split_id == SPLIT_OVERALL)
                ++count;
        return count;
    };
    level += 0.1 * (position == POSITION_PITCHER ? lines_with_team(pitching_lines) : lines_with_team(batting_lines));
    level += local_award_bonus(*this);
    // The cap comes before local_pop_modifier, which can still lift a reliever above 3.
    if (determine_role(league_id) == CLASS_RELIEVER)
        level = std::min(level, 3.0);
    const int value = clamp_popularity(level + local_pop_modifier);
    // The national figure is normally a floor: a value of 2 under a national 4 is stored as 4. A
    // hidden number with remainder 1 by 50, such as 51, keeps the 2.
    local_pop = static_cast<uint8_t>(value < national_pop && h1 % 50 != 1 ? national_pop : value);
}
