// development_context.cpp - the development context of one player: his
// team, organization and leagues, coaching scores, the usage of his last
// two seasons, and the fixed per-player ages and rates of development.
#include "model/ratings/development_context.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "model/leagues/league.h"
#include "model/people/coach.h"
#include "model/people/person.h"
#include "model/people/player.h"
#include "model/ratings/hidden_dice.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "utilities/game_random.h"

namespace {

// Fills one shared record with what the weekly development of a player reads. A call clears the
// record, then resolves the player's team and leagues, scores the coaching, weighs his recent
// games and last works out his ages and rates; later stages read fields set by earlier ones, so
// their order matters. The age and rate functions read that record and need a player in it. Hidden
// numbers on the player keep their results steady while his other inputs stand, except for a coin
// flip in the aging age. The pass also writes to the player himself, whose fielding experience it
// may clear.
constexpr int DEVELOPMENT_CONTEXT_POSITION_CATCHER = 2;
constexpr uint8_t PERSON_TYPE_PLAYER_CODE = 0;
constexpr uint8_t PERSON_TYPE_COACH_CODE = 1;
constexpr int COLLEGE_LEVEL = 9;
constexpr int MAX_AGING_AGE_DRAWN = 45;

DEVELOPMENT_CONTEXT context;

// The age-band skill a manager or bench coach handles the player with.
int handling_skill(const COACH &coach, int age)
{
    if (age < 24)
        return coach.handle_rookies;
    return age <= 32 ? coach.handle_players : coach.handle_veterans;
}

int doctor_value_of(const TEAM *team)
{
    // A missing team or doctor counts as 0, so the caller can pass an absent organization.
    const COACH *doctor = team ? get_loaded_coach(team->doctor) : nullptr;
    return doctor ? doctor->doctor_value : 0;
}

void compute_coaching_scores(const PLAYER &player)
{
    context.coaching = 0;
    context.fielding_coaching = 0;
    context.doctor_value = 0;
    const TEAM *team = context.team;
    // Without a team the scores stay 0, and the budget step below is skipped too.
    if (!team)
        return;
    const WORLD *world = get_loaded_world();
    if (!world || !world->use_coaches) {
        // With the coaching system off, fixed scores stand in for the staff, but the budget step
        // still adjusts the first of them.
        context.coaching = 500;
        context.fielding_coaching = 120;
        context.doctor_value = 150;
    } else {
        if (const COACH *manager = get_loaded_coach(team->manager)) {
            // The manager's age-band skill counts in full, the bench coach's by a quarter and the
            // specialist's teaching twice. For a pitcher, skills of 100 and 80 with a pitching
            // coach teaching 150 give 100 + 20 + 300 = 420. A vacant post adds nothing.
            context.coaching = handling_skill(*manager, player.age);
            context.fielding_coaching = manager->teach_fielding / 2;
        }
        if (const COACH *bench = get_loaded_coach(team->bench_coach)) {
            context.coaching += handling_skill(*bench, player.age) / 4;
            context.fielding_coaching += bench->teach_fielding;
        }
        if (player.position == POSITION_PITCHER) {
            if (const COACH *coach = get_loaded_coach(team->pitching_coach))
                context.coaching += 2 * coach->teach_pitching;
        } else if (const COACH *coach = get_loaded_coach(team->hitting_coach)) {
            context.coaching += 2 * coach->teach_hitting;
        }
        context.doctor_value = doctor_value_of(team);
        // A doctor worth 0 is treated like none, and the organization's doctor takes over.
        if (context.doctor_value == 0)
            context.doctor_value = doctor_value_of(context.organization);
    }

    // The organization's development budget against the league's average.
    const LEAGUE *top = context.top_league;
    // The test for a zero average guards the divisions below.
    if (context.organization && top && top->rules_financials && top->average_player_development_budget != 0) {
        const double budget = context.organization->finances.development_budget;
        const double average = top->average_player_development_budget;
        // A budget below average scales the score, one above it adds a flat bonus. With a score of
        // 500, half the average gives 250 and twice the average gives 600; the bonus stops at 300,
        // reached at four times the average.
        if (budget <= average)
            context.coaching = round_to_int(context.coaching * budget / average);
        else
            context.coaching += round_to_int(std::min(budget / average - 1, 3.0) * 100);
    }
    context.coaching = std::max(context.coaching, 0);
}

// The games of his lines below college from last season on. Lines that go
// by year are walked from the newest and the walk stops at the first older
// one: a veteran's career holds dozens of split lines, each its own block.
template <typename LINE> int recent_games(const OWNED_PTRARRAY<LINE> &lines, int season_year, bool by_year)
{
    int games = 0;
    for (int32_t i = lines.count() - 1; i >= 0; --i) {
        const LINE *line = lines.get(i);
        if (!line)
            continue;
        // For season 2020 the lines of 2019 and later count.
        if (line->year < season_year - 1) {
            if (by_year)
                break;
            continue;
        }
        if (line->level_id < COLLEGE_LEVEL)
            games += line->g;
    }
    return games;
}

// What he played lately decides what develops; a regular at one side
// loses his experience on the other.
void apply_recent_usage(PLAYER *player)
{
    const int year = context.season_year;
    const bool by_year = player->season_lines_go_by_year();
    const int batting_games = recent_games(player->batting_lines, year, by_year);
    const int pitching_games = recent_games(player->pitching_lines, year, by_year);
    // A player drafted in 2018 is settled from season 2021 on; before that no experience is
    // cleared.
    const bool settled = year > player->draft_year + 2;
    if (player->position == POSITION_PITCHER && batting_games == 0 && pitching_games >= 11 && settled) {
        for (int at = 2; at <= 9; ++at)
            player->fielding_experience[at] = 0;
    }
    // Batting games are taken net of pitching games, so 30 of each leave 0 and do not make a
    // pitcher develop as a batter. With 60 batting and 20 pitching games the net is 40: 20 > 14
    // and 40 > 7, so both sides develop. These tests can only switch a side on; the side of his
    // listed position was set by the caller beforehand.
    const int games = batting_games - pitching_games;
    if (pitching_games > games / 3 + 1)
        context.develop_pitching = true;
    if (games > pitching_games / 3 + 1)
        context.develop_batting = true;
    // The experience lost is the pitching one, the counterpart of the rule
    // above for pitchers.
    if (player->position != POSITION_PITCHER && pitching_games == 0 && games >= 11
        && player->fielding_experience[POSITION_PITCHER] > 0 && settled)
        player->fielding_experience[POSITION_PITCHER] = 0;
}

void set_player_context(PLAYER *player)
{
    context.player = player;
    // A player without a loaded team is judged by his last one.
    context.team = get_loaded_team(player->team_id);
    if (!context.team)
        context.team = get_loaded_team(player->last_team_id);
    context.organization = context.team && context.team->parent_team_id > 0
                               ? get_loaded_team(context.team->parent_team_id)
                               : nullptr;
    // The parent club's league takes precedence over that of his own team; a player with neither
    // is placed by his draft league.
    const TEAM *league_team = context.organization ? context.organization : context.team;
    context.league = get_loaded_league(league_team ? league_team->league_id : player->draft_league_id);
    context.top_league = context.league ? get_loaded_parent_league(context.league->league_id) : nullptr;
    if (!context.top_league)
        context.top_league = context.league;

    // The high school test looks at his own team's league, not at the organization's used above.
    const LEAGUE *team_league = context.team ? get_loaded_league(context.team->league_id) : nullptr;
    context.high_school = (team_league && team_league->league_level == LEAGUE_LEVEL_HIGH_SCHOOL
                           && team_league->fed_league_id != 0)
                          || player->draft_eligible;
    // Without a league the state counts as offseason, though a draft-eligible player is in season
    // regardless.
    const int state = context.league ? context.league->league_state : LEAGUE_STATE_OFFSEASON;
    context.in_season = state == LEAGUE_STATE_SPRING_TRAINING || state == LEAGUE_STATE_REGULAR_SEASON
                        || player->draft_eligible;
    context.season_year = context.league ? context.league->season_year : get_loaded_default_year();

    // Must follow the team and league lookups, and precede the growth limit and both rates, which
    // read the coaching score.
    compute_coaching_scores(*player);
    context.stats_sum = player->season_stats_sum(context.season_year);
    context.stats_value = round_to_int(context.stats_sum.total);
    context.develop_pitching = player->position == POSITION_PITCHER;
    context.develop_batting = player->position != POSITION_PITCHER;
    apply_recent_usage(player);

    // The step compares age <= limit, so the added year lets a player with a drawn limit of 24
    // grow through age 25.
    context.growth_age_limit = get_growth_age_limit() + 1;
    context.development_rate = get_development_rate();
    // Draws of 44 and 45 are brought down to 43 here.
    context.aging_age = std::min(get_aging_start_age(), MAX_AGING_START_AGE);
    context.decline_rate = get_decline_rate();
    // Reads the capped age: a player who starts aging at 41 or later then declines at a rate of 4
    // or more.
    if (context.aging_age >= 41)
        context.decline_rate = std::max(context.decline_rate, 4);
}

// One row of the aging table: a draw under the bound starts aging at that age. The first match
// wins, so the rows must stay in ascending order.
struct AGE_STEP {
    int below;
    int age;
};

constexpr AGE_STEP AGING_TABLE[] = {{10, 28},  {20, 29},  {30, 30},  {50, 31},  {100, 32}, {200, 33},
                                    {350, 34}, {450, 35}, {650, 36}, {750, 37}, {850, 38}, {935, 39},
                                    {960, 40}, {980, 41}, {990, 42}, {995, 43}};

// Table of upper bounds (exclusive) and the value below them; else the last.
int development_context_band_of(int x, const int (&bounds)[9], const int (&results)[10])
{
    for (int i = 0; i < 9; ++i) {
        if (x < bounds[i])
            return results[i];
    }
    return results[9];
}

// Both rates share these bounds but run opposite ways: a higher score slows decline and speeds
// development. A score of 531 lies under 750, giving a decline rate of 5 or a development rate of
// 6.
constexpr int RATE_BOUNDS[9] = {20, 60, 100, 250, 500, 750, 900, 940, 980};
constexpr int DECLINE_RATES[10] = {10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
constexpr int DEVELOPMENT_RATES[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

}   // namespace

DEVELOPMENT_CONTEXT &development_context()
{
    return context;
}

int compute_coaching_influence(PERSON *person)
{
    // Replaces the whole record, so nothing of the previous person remains. References handed out
    // earlier stay valid but now show the new person.
    context = DEVELOPMENT_CONTEXT();
    if (!person)
        return 0;
    if (person->person_type == PERSON_TYPE_COACH_CODE) {
        context.coach = static_cast<COACH *>(person);
        return 0;
    }
    if (person->person_type != PERSON_TYPE_PLAYER_CODE)
        return 0;
    // The cast relies on the type code checked above. A player's decline rate is at least 1, so a
    // result of 0 means no player was set.
    set_player_context(static_cast<PLAYER *>(person));
    return context.decline_rate;
}

int get_aging_start_age()
{
    const PLAYER &player = *context.player;
    int a = hidden_mod(player.hidden_number_1, 1000);
    // Most catchers start aging earlier. A draw of 400 means 35; less 300 it is 100, which is not
    // below 100 and so means 33. Draws up to 300 are left alone, which keeps the result above 0.
    if (player.position == DEVELOPMENT_CONTEXT_POSITION_CATCHER && hidden_mod(player.hidden_number_2, 4) != 1
        && a > 300)
        a -= 300;
    int age = 44;
    for (const AGE_STEP &step : AGING_TABLE) {
        if (a < step.below) {
            age = step.age;
            break;
        }
    }
    // A fresh flip on each call, so the same player's aging age can differ by a year between
    // calls.
    if (coin_flip())
        ++age;
    return std::min(age, MAX_AGING_AGE_DRAWN);
}

int get_decline_rate()
{
    const PLAYER &player = *context.player;
    const int64_t dice = int64_t{player.hidden_number_2} + player.hidden_number_5;
    // Work ethic 100, intelligence 100, coaching 500, a hidden draw of 1000 and speed 100 sum to
    // 1700, and 1700 / 3.2 rounds to 531: rate 5.
    const int x = round_to_int((player.personality_work_ethic + player.personality_intelligence / 2.0 +
                                context.coaching + hidden_mod(dice, 2500) + player.running_ratings.speed / 2.0) /
                               3.2);
    return development_context_band_of(x, RATE_BOUNDS, DECLINE_RATES);
}

int get_development_rate()
{
    const PLAYER &player = *context.player;
    const int64_t dice = int64_t{player.hidden_number_5} + player.hidden_number_6;
    const int work_ethic = player.personality_work_ethic;
    const int x = round_to_int(
        (hidden_mod(dice, 2500) + work_ethic + player.personality_intelligence / 2.0 + context.coaching) / 3.2);
    int rate = development_context_band_of(x, RATE_BOUNDS, DEVELOPMENT_RATES);
    if (work_ethic > 100)
        rate += round_to_int(work_ethic / 75.0);
    rate = std::min(rate, 12);
    // Added after the cap of 12, so the rate can reach 15.
    if (hidden_mod(player.hidden_number_6, 15) == 1)
        rate += 3;
    return rate;
}

int get_growth_age_limit()
{
    const PLAYER &player = *context.player;
    const int a = hidden_mod(player.hidden_number_5, 1000);
    const int work = player.personality_work_ethic;
    const int mind = player.personality_intelligence;
    const int coaching = context.coaching / 100;

    // Good work ethic, intelligence and coaching narrow the early bands and so favour later
    // growth. With 100, 100 and a coaching score of 500, t1 is -5, and draws of 0 to 8 give 20, 9
    // to 42 give 21 and 43 to 116 give 22.
    const int t1 = 20 - mind / 10 - work / 10 - coaching;
    if (a < t1)
        return 18;
    const int t2 = t1 + 30 - coaching - work / 8 - mind / 8;
    if (t1 <= a && a <= t2)
        return 19;
    // From here a band starts at the sum of the previous start and end, not at the previous end. A
    // draw that lands between bands, such as 130 in the example above, goes on to the second draw.
    int bottom = t1 + t2;
    const int t3 = bottom + 50 - mind / 7 - work / 7 - coaching;
    if (bottom <= a && a <= t3)
        return 20;
    bottom += t3;
    const int t4 = bottom + 80 - mind / 6 - work / 6 - coaching;
    if (bottom <= a && a <= t4)
        return 21;
    const int shift = -mind / 5 - work / 5 - coaching;
    bottom += t4;
    const int t5 = bottom + 120 + shift;
    if (bottom <= a && a <= t5)
        return 22;
    bottom += t5;
    const int t6 = bottom + 160 + shift;
    if (bottom <= a && a <= t6)
        return 23;
    bottom += t6;
    if (bottom <= a && a <= bottom + 250 + shift)
        return 24;

    const int b = hidden_mod(player.hidden_number_6, 1000);
    // With the same figures q is 20 + 20 - 10 = 30: a second draw up to 310 gives 25, 400 gives 26
    // and 900 gives 27. A draw of 600 is in no band and gets the closing 26.
    const int q = work / 5 + mind / 5 - context.coaching / 50;
    if (0 <= b && b <= q + 280)
        return 25;
    if (q + 280 <= b && b <= 2 * q + 440)
        return 26;
    if (3 * q + 720 <= b && b <= 4 * q + 840)
        return 27;
    if (7 * q + 1560 <= b && b <= 8 * q + 1640)
        return 28;
    return 26;
}

bool is_speed_decline_age()
{
    const PLAYER &player = *context.player;
    // Speed starts to fade well before general aging: an aging age of 33 and work ethic 100 give
    // 33 + 2 - 11 = 24.
    return player.age >= context.aging_age + round_to_int(player.personality_work_ethic / 50.0) - 11;
}
