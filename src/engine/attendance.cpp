// attendance.cpp - the attendance of a game and its gate, the per-game
// merchandising and expenses, and the park-neutral batting rates.
#include "engine/attendance.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "engine/game.h"
#include "engine/links/finances.h"
#include "engine/weather.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/batting_lines.h"
#include "model/people/slash_rates.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "utilities/game_random.h"

namespace {

// Over 100 on purpose of arithmetic: the cap applies before the day, kind and price changes, so a
// popular team at 115 that loses 10 for a weekday afternoon still stands at 105 and ends at the
// final limit of 99.
constexpr double MAX_EXPECTED_PERCENT = 115;
constexpr int SUNDAY = 1;
constexpr int SATURDAY = 7;
constexpr int EVENING_START = 1700;

// The clamp keeps the result in 1 to 100 whatever the modifier adds or takes, and both the crowd
// and the merchandising formula rely on that range.
int popularity(const TEAM &home)
{
    return std::clamp(home.finances.fan_interest + home.finances.fan_modifier, 1, 100);
}

// The percent of the park the league's crowd of this popularity fills.
double expected_percent(const LEAGUE &league, int popularity, int32_t capacity)
{
    // A park without seats cannot be filled by a share: its crowd is the
    // least any game draws.
    if (capacity <= 0)
        return 10;
    // A fifth of the league average comes whatever the popularity, and each point adds a sixtieth
    // of the rest. With an average of 30000 the base is 6000 and a point is worth 400, so
    // popularity 60 draws exactly 30000, and popularity 100 draws 46000, which is 115 percent of a
    // 40000-seat park.
    const int32_t average = league.rules_average_attendance;
    const int base = round_to_int(0.2 * average);
    const double expected = base + popularity * round_to_int((average - base) / 60.0);
    return std::min(expected / capacity * 100, MAX_EXPECTED_PERCENT);
}

double day_adjustment(const GAME *game)
{
    const WORLD *world = get_loaded_world();
    // Weekday 0 stands for no world or no date set and matches neither weekend day, so the start
    // time alone then decides.
    const int weekday = world && world->current_date.is_set() ? world->current_date.get_day_of_week() : 0;
    double change = weekday == SUNDAY ? 3 : (weekday == SATURDAY ? 4 : 0);
    const bool weekend = weekday == SUNDAY || weekday == SATURDAY;
    // The comparison and the weekend test together choose between 5 and -10. A Saturday game gets
    // 4 + 5 = 9 at any hour, a weekday evening 5 and a weekday afternoon -10.
    change += game->scheduled_game->time >= EVENING_START || weekend ? 5 : -10;
    return change;
}

// The pennant race of a regular-season game.
double race_percent(GAME *game, const TEAM &home, const LEAGUE &league, double percent)
{
    // Doubling for the first home game comes before the race bonuses, so those are added once and
    // not doubled.
    if (!home_game_played_before(game))
        percent *= 2;
    const int left = league.rules_schedule_games_per_team - home.g;
    const double behind = home.gb;
    // The first matching branch wins, so the order matters: a team 8 games behind with 25 left
    // gets the wild card bonus if its percentage is above the cutoff, and otherwise falls through
    // to the last branch and loses 1.5 * 3 = 4.5.
    if (left <= 0 && behind < 1)
        percent = 100;
    else if (left < 10 && behind <= 3)
        percent += 8 + get_random_number(5);
    else if (left < 30 && behind == 0)
        percent += 8 + get_random_number(3);
    else if (left < 15 && behind <= 5)
        percent += 5 + get_random_number(3);
    else if (left < 30 && behind > 0 && home.pct > league.get_wild_card_cutoff_pct(home.sub_league_id))
        percent += 5 + get_random_number(3);
    else if (left < 60 && behind <= 5)
        percent += 5 - behind;
    else if (behind <= 3)
        percent += 2 + get_random_number(2);
    else if (behind > 5)
        percent -= 1.5 * (behind - 5);
    // A leader gets this on top of the branch taken above.
    if (behind == 0)
        percent += 3;
    return percent;
}

double percent_by_kind(GAME *game, const TEAM &home, const LEAGUE &league, double percent)
{
    switch (game->scheduled_game->game_type) {
    case GT_SPRING:
        return percent / 10;
    case GT_ALLSTAR:
        return 100;
    case GT_PLAYOFF:
        // With three rounds, round 0 adds 30 and round 1 adds 60, while the last round is set to
        // 200 so that it stays full even after a high ticket price divides it.
        return league.round + 1 < league.max_round ? percent + 30 * (league.round + 1) : 200;
    case GT_REGULAR:
        return race_percent(game, home, league, percent);
    default:
        return percent;
    }
}

// A price above ten times the league's is cut to it; a dear ticket loses
// less of a crowd that wants in.
double percent_after_price(TEAM *home, const LEAGUE &league, double percent)
{
    const double average = league.rules_average_ticket_price;
    // A reference, so the cut below changes the team's stored ticket price for good, and book_gate
    // later charges the cut price.
    double &price = home->finances.ticket_price;
    if (price > 10 * average)
        price = 10 * average;
    if (average <= 0)
        return percent;
    double ratio = price / average;
    // The second test sees the ratio the first one left. At 95 percent with a price of 30 against
    // an average of 20, the ratio goes from 1.5 to 1.4 to 1.3, and the crowd falls to about 73
    // percent.
    if (percent > 80 && ratio > 1.1)
        ratio -= 0.1;
    if (percent > 90 && ratio > 1.1)
        ratio -= 0.1;
    // Free tickets give a ratio of 0, which cannot be divided by, so the percent stays as it is.
    return ratio > 0 ? percent / ratio : percent;
}

int32_t crowd_from_percent(double percent, int32_t capacity)
{
    const int32_t hundredth = capacity / 100;
    // The product is taken in 64 bits so that a large random value times the seats cannot
    // overflow. The top draw would give hundredth + 1, which the min on the next statement cuts
    // back.
    const int32_t extra =
        hundredth > 0 ? static_cast<int32_t>(static_cast<int64_t>(game_rand()) * hundredth / GAME_RAND_MAX) + 1 : 0;
    const int32_t crowd = round_to_int(percent * capacity / 100) + std::min(extra, hundredth) - get_random_number(50);
    return std::max(crowd, 10);
}

void book_gate(GAME *game, const LEAGUE &league)
{
    const int16_t type = game->scheduled_game->game_type;
    if (type == GT_EXHIBITION)
        return;
    TEAM *home = game->teams[1];
    TEAM *away = game->teams[0];
    const double takings = game->attendance * home->finances.ticket_price;
    // Returns the account by reference, so the same additions below serve both teams and put
    // playoff takings apart from the ordinary gate.
    auto account = [type](TEAM *team) -> int32_t & {
        return type == GT_PLAYOFF ? team->finances.playoff_revenue : team->finances.gate_revenue;
    };
    const int share = league.visiting_gate_share;
    // Without a visitors' share the takings are cut to whole units, while the split below rounds
    // each part on its own.
    if (share == 0) {
        account(home) += static_cast<int32_t>(std::trunc(takings));
        return;
    }
    account(home) += round_to_int(takings * (100 - share) / 100);
    if (away)
        account(away) += round_to_int(takings * share / 100);
}

void book_merchandising(GAME *game, const LEAGUE &league, int home_popularity)
{
    TEAM *home = game->teams[1];
    const GAME_FINANCES_LINK &finances = game_finances_link();
    const double value = finances.merchandise_value ? finances.merchandise_value(home) : 0;
    const double base = finances.merchandising_base ? finances.merchandising_base(&league) : 0;
    // The terms multiply up to a yearly sum. With value 5, loyalty 10 and popularity 100, v is
    // 6.5, then 0.65, then 1.625 times the base; an unset base link leaves it 0.
    double v = ((value - 5) / 50 + 1) * (home->finances.fan_loyalty / 10.0) * 2.5 + 4;
    v *= home_popularity / 100.0 * 0.07 + 0.03;
    v *= 2.5 * base;
    const int games = league.rules_schedule_games_per_team;
    // Booked for the home team alone, so each game takes two shares of the season: with half of
    // 162 games at home, 81 bookings of 2/162 add up to the full sum.
    home->finances.merchandising_revenue += games > 0 ? round_to_int(2.0 * round_to_int(v) / games) : round_to_int(v);
}

void book_expenses(GAME *game, const LEAGUE &league)
{
    const GAME_FINANCES_LINK &finances = game_finances_link();
    const int games = league.rules_schedule_games_per_team;
    const WORLD *world = get_loaded_world();
    const bool staff_paid = world && (world->use_scouts || world->use_coaches);
    for (TEAM *team : game->teams) {
        // Payroll is spread over the scheduled games, so a team past its schedule pays no more.
        // With a schedule of 0 games this also leaves before the divisions below.
        if (!team || team->g >= games)
            continue;
        if (staff_paid && finances.staff_payroll)
            team->finances.staff_expenses += round_to_int(static_cast<double>(finances.staff_payroll(team)) / games);
        if (finances.payroll)
            team->finances.player_expenses += round_to_int(static_cast<double>(finances.payroll(team)) / games);
    }
    for (TEAM *team : game->teams)
        if (team)
            team->get_game_roster();
}

}   // namespace

bool home_game_played(const TEAM &team, int16_t game_type)
{
    const WORLD *world = get_loaded_world();
    if (!world)
        return false;
    const auto counts = [&](const SCHEDULED_GAME *game) {
        return game && game->played && !game->deleted && game->league_id == team.league_id
               && game->game_type == game_type && game->home_team == team.team_id;
    };
    // The place of the last game that answered is looked at first: any game
    // there that counts answers yes, whatever the schedule did since, so only
    // a team without such a game yet walks the whole schedule.
    static std::unordered_map<uint64_t, int32_t> last_found;
    // Different teams, leagues and types may share a key without harm, because the kept place is
    // tested again with counts before it is believed.
    const uint64_t key = (static_cast<uint64_t>(static_cast<uint32_t>(team.team_id)) << 32)
                         ^ (static_cast<uint64_t>(static_cast<uint32_t>(team.league_id)) << 16)
                         ^ static_cast<uint16_t>(game_type);
    const auto kept = last_found.find(key);
    // The schedule may have become shorter since the place was kept, so the index is checked
    // before it is used.
    if (kept != last_found.end() && kept->second < world->schedule.count() && counts(world->schedule.get(kept->second)))
        return true;
    for (int32_t i = 0; i < world->schedule.count(); ++i)
        if (counts(world->schedule.get(i))) {
            last_found[key] = i;
            return true;
        }
    return false;
}

bool home_game_played_before(GAME *game)
{
    // Negative means not asked yet. The answer, 0 or 1, then stays with the game, even if the
    // schedule changes while it is played.
    if (game->home_game_before < 0) {
        const TEAM *home = game->teams[1];
        game->home_game_before = home && home_game_played(*home, game->scheduled_game->game_type) ? 1 : 0;
    }
    return game->home_game_before == 1;
}

void compute_attendance_and_gate(GAME *game)
{
    TEAM *home = game->teams[1];
    const LEAGUE *league = game->league;
    if (!home || !league)
        return;
    const int32_t capacity = game->park ? game->park->capacity : 0;
    const int home_popularity = popularity(*home);
    double percent = expected_percent(*league, home_popularity, capacity);
    percent += day_adjustment(game);
    percent = percent_by_kind(game, *home, *league, percent);
    percent += get_random_number(3) - 2;
    if (game->weather == WEATHER_RAIN)
        percent -= 10 + get_random_number(10);
    // Price comes after every other change, so a playoff final at 200 percent with double the
    // average price is divided by 1.8 and still fills the park.
    percent = percent_after_price(home, *league, percent);
    // Stopping at 99 leaves room for the extra hundredth crowd_from_percent may add.
    if (percent >= 100)
        percent = 99;
    if (percent < 10)
        percent = 10;

    const int16_t type = game->scheduled_game->game_type;
    game->attendance = crowd_from_percent(percent, capacity);
    game->scheduled_game->attendance = game->attendance;
    if (type != GT_SPRING && type != GT_EXHIBITION)
        home->finances.attendance += game->attendance;
    // The attendance is already stored by now; leagues without financials, leagues under a parent
    // and spring games just book no money.
    if (!league->rules_financials || league->parent_league_id != 0 || type == GT_SPRING)
        return;
    book_gate(game, *league);
    if (type != GT_REGULAR)
        return;
    book_merchandising(game, *league, home_popularity);
    book_expenses(game, *league);
}

NEUTRAL_BATTING_RATES park_neutral_rates(const PARK *park, const BASIC_BATTING_STATS &line)
{
    // A factor of 1.2 gives a divisor of 1.1, so 22 hits become 20. A divisor of 0 or less leaves
    // the count unchanged.
    auto neutral = [](int32_t count, double factor) {
        const double divisor = (factor + 1) / 2;
        return divisor > 0 ? round_to_int(count / divisor) : count;
    };
    int32_t h = line.h;
    int32_t d = line.d;
    int32_t t = line.t;
    int32_t hr = line.hr;
    if (park) {
        h = neutral(h, park->avg);
        d = neutral(d, park->d);
        t = neutral(t, park->t);
        hr = neutral(hr, park->hr);
    }
    // The rates as BATTING_STATS works them out, without its other rates.
    NEUTRAL_BATTING_RATES rates;
    // At bats, walks, hit batsmen and sacrifice flies go in unchanged; total bases are worked out
    // again from the adjusted hits.
    set_slash_rates({line.ab, h, total_bases(h, d, t, hr), line.bb, line.hp, line.sf}, rates.avg, rates.obp, rates.slg);
    return rates;
}
