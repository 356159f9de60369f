// league_fan_interest.cpp - the fans' daily reaction to the standings: lost
// interest for teams out of the race, gained interest for winning and
// contending ones, the league-wide floor, ticket prices and the decay of the
// short-term fan modifier.
#include "model/leagues/league.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "app/app_state.h"
#include "model/leagues/league_finance_formulas.h"
#include "model/links/ai_finances.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "platform/ptr_array.h"
#include "utilities/game_random.h"

namespace {

// Moves the fan interest of a league's teams by small random steps, once per call of
// update_fan_interest. mark_contenders first leaves its verdict in each team's seed_key, which
// lose_interest and gain_interest read through is_contending, so it has to run before them. The
// league average is taken once, before any team changes, and a low average lifts all teams past
// their first games by the same amount. Ticket prices follow from the new interest, and the
// short-term modifier decays last.
constexpr int LEAGUE_INTEREST_FLOOR = 75;
constexpr int GAMES_BEFORE_FANS_REACT = 20;

bool is_contending(const TEAM &team)
{
    return team.seed_key == 1;
}

// Contention flags (seed_key) and wild-card games behind (sort_value) from
// the wild-card race; the division standings are put back afterwards.
void mark_contenders(LEAGUE *league, const PTRARRAY &teams)
{
    // Without wild cards the flags are cleared, so that values left from other uses do not count
    // as contending.
    if (league->num_wild_cards == 0) {
        for (int32_t i = 0; i < teams.count(); ++i)
            teams.get_as<TEAM>(i)->seed_key = 0;
        return;
    }
    league->compute_playoff_standings();
    for (int32_t i = 0; i < teams.count(); ++i) {
        TEAM *team = teams.get_as<TEAM>(i);
        // While the playoff standings are in place, gb and pos describe the wild-card race. A team
        // is contending at 5 games behind or fewer, or in position 0.
        team->seed_key = team->gb <= 5.0 || team->pos == 0 ? 1 : 0;
        team->sort_value = team->gb;
    }
    // From here on gb is the division figure again, and that is what the loss and gain rules below
    // compare.
    league->compute_standings();
}

int average_interest(const PTRARRAY &teams)
{
    int64_t sum = 0;
    for (int32_t i = 0; i < teams.count(); ++i) {
        const TEAM_FINANCES &money = teams.get_as<TEAM>(i)->finances;
        // The modifier counts here but is not stored into the interest: 98 with a modifier of 10
        // enters the sum as 100.
        sum += std::clamp(money.fan_interest + money.fan_modifier, 1, 100);
    }
    // The count cannot be zero here, because update_fan_interest returns early for a league
    // without teams.
    return static_cast<int>(std::llround(static_cast<double>(sum) / teams.count()));
}

// The two losses below are independent, so one call can take up to two points.
void lose_interest(const LEAGUE &league, TEAM *team)
{
    const bool wild_cards = league.num_wild_cards > 0;
    if (wild_cards && is_contending(*team))
        return;
    int16_t &interest = team->finances.fan_interest;
    const int loyalty = team->finances.fan_loyalty;
    const int played_pct = round_to_int(100 * team->pct);
    // Loyalty 5, a .450 record and interest 60 give 5 + 45 - 3 - 2 = 45, or 40 with wild cards.
    // Both are below 46, so such a team needs no further games behind to risk a loss.
    const int standing = loyalty + played_pct - interest / 20 - 2 - (wild_cards ? 5 : 0);

    // The random draw stands first and is made even when interest is above 60; swapping the two
    // tests would change the sequence of random numbers.
    if ((get_random_number(150) < interest || interest > 60) && team->pct < 0.5 && interest >= 1 && team->gb > 5.0) {
        // Loyal fans of a fair team give up only once it is well out of it.
        if (standing < 46 || team->gb > 7 + get_random_number(5)) {
            // Loyalty widens the range and so slows the loss: loyalty 5 draws from 650, loyalty 10
            // from 1150. The test for 0 or less covers a strongly negative loyalty.
            const int range = 100 * loyalty + 150;
            if (range <= 0 || get_random_number(range) < interest)
                --interest;
        }
    }
    const int games_left = league.rules_schedule_games_per_team - team->g;
    // A second loss for a team further behind than it has games left. Interest must also be above
    // both 50 and 5 * loyalty + 20: with loyalty 5 the limit of 50 decides, with loyalty 8 it is
    // 60.
    if ((get_random_number(150) < interest || interest > 60) && interest > 5 * loyalty + 20 && team->gb > games_left
        && interest > 50) {
        const int range = 6 * loyalty + 20;
        if (range <= 0 || get_random_number(range) < 5)
            --interest;
    }
}

// A range of 0 or less counts as a hit without drawing, so a team with interest 0 gains for
// certain once it qualifies.
bool draw_at_most(int range, int limit)
{
    return range <= 0 || get_random_number(range) <= limit;
}

// Adds at most one point per call.
void gain_interest(TEAM *team)
{
    int16_t &interest = team->finances.fan_interest;
    int margin = round_to_int(100 * team->pct);
    int games_back_limit = 5;
    // Low interest makes the conditions easier. At interest 8 a .420 team gets 42 + 11 = 53, which
    // passes the margin of 50 below, and may be almost 15 games behind.
    if (interest < 10) {
        margin += 11;
        games_back_limit = 15;
    } else if (interest < 15) {
        margin += 8;
        games_back_limit = 12;
    } else if (interest < 20) {
        margin += 5;
        games_back_limit = 9;
    }
    const int damping = interest >= 90 ? 8 : interest >= 80 ? 4 : 1;
    if (interest >= 85 && game_rand() * 100 / GAME_RAND_MAX >= 50)
        return;   // near the top, growth comes only every other day or so

    const bool main_chance = interest < MAX_FAN_INTEREST && (team->gb < games_back_limit || team->pct > 0.5)
                             && (margin > 50 || team->gb < 2.0);
    if (main_chance) {
        // The range grows with interest, so gains get rarer: interest 50 draws from 500, interest
        // 90 from 10 * 8 * 90 = 7200.
        const int range = 10 * damping * interest;
        if (draw_at_most(range, 20) || draw_at_most(range, 20)) {
            ++interest;
            return;
        }
    }
    // A contending team gets this extra chance only when the main one brought nothing. There is no
    // ceiling test here; update_fan_interest cuts the result back to MAX_FAN_INTEREST.
    if (is_contending(*team) && draw_at_most(10 * damping * interest, 40))
        ++interest;
}

bool may_reprice(const TEAM &team)
{
    if (!team.human_team)
        return true;
    // A human team whose manager record cannot be found keeps its price.
    const HUMAN_MANAGER *manager =
        team.human_id > 0 && app_state.database ? app_state.database->get_human_manager(team.human_id) : nullptr;
    // The manager's first option byte lets the daily update price his tickets.
    return manager && manager->flag_a;
}

void decay_modifier(TEAM *team)
{
    int16_t &modifier = team->finances.fan_modifier;
    // Above 25 the modifier falls on every call, above 10 it has an additional chance, and it
    // stops at 0. A negative one climbs back only through the single draw below.
    if ((get_random_number(13) == 1 || (modifier > 10 && get_random_number(4) == 1) || modifier > 25) && modifier > 0)
        --modifier;
    if (get_random_number(13) == 1 && modifier < 0)
        ++modifier;
}

} // namespace

void LEAGUE::update_fan_interest()
{
    LEAGUE *league = this;
    PTRARRAY teams;
    league->get_teams(&teams, true);
    if (teams.count() == 0)
        return;
    mark_contenders(league, teams);
    const int average = average_interest(teams);
    for (int32_t i = 0; i < teams.count(); ++i)
        ai_finance_link.set_team_focus(teams.get_as<TEAM>(i), false);

    for (int32_t i = 0; i < teams.count(); ++i) {
        TEAM *team = teams.get_as<TEAM>(i);
        // Teams with 20 games or fewer skip everything below, including the lift, the ticket price
        // and the decay, though they still count in the average.
        if (team->g <= GAMES_BEFORE_FANS_REACT)
            continue;
        lose_interest(*league, team);
        gain_interest(team);
        int16_t &interest = team->finances.fan_interest;
        // An average of 70 adds 5 to each team; a team at 98 reaches 103 and is cut to 100 in the
        // next step.
        if (average < LEAGUE_INTEREST_FLOOR)
            interest = static_cast<int16_t>(interest + LEAGUE_INTEREST_FLOOR - average);
        interest = std::min<int16_t>(interest, MAX_FAN_INTEREST);
        if (league->rules_financials && may_reprice(*team))
            team->finances.ticket_price = ticket_price_for_interest(*league, interest);
        decay_modifier(team);
    }
}
