// checks.cpp - the tests a trade passes before it is valued or answered.
#include "ai/trades/checks.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <iterator>
#include <vector>

#include "ai/money/budget.h"
#include "ai/money/payroll.h"
#include "model/leagues/league.h"
#include "model/links/trade.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/ptr_array.h"

namespace {

// Tests whether a trade may be valued or go through, side by side: first players, contents and
// cash, then budgets, then vetoes and recent draftees. The money test builds a picture of the
// organisation after the trade and compares remaining budgets before and after it. It works on the
// team's shared working list, which it refills, so the order of the tests shows in what the lists
// hold afterwards. A caller running many checks can pass kept budgets and salary sums to spare the
// repeated work.
constexpr int CHEAP_SALARY_GRADE = 2;
constexpr int VETO_MORALE = 30;
constexpr int CERTAIN_VETO_MORALE = 80;
constexpr int DRAFTEE_WAIT_DAYS = 365;
constexpr int FIRST_DRAFTEE_RULE_YEAR = 1986;
constexpr int CHECKS_LONG_INJURY_DAYS = 30;

// A top league without finances judges no money.
bool judges_money(const LEAGUE *league)
{
    // A league with a parent is judged even when its own rules_financials is off. A null league
    // answers false, so callers may read the league once this is true.
    return league && (league->parent_league_id != 0 || league->rules_financials);
}

// The side's organisation after the trade: every player not in an open
// slot of the trade, then the other side's players. Its salaries are split
// into what leaves, what arrives and what the new organisation is paid;
// its players are listed only when asked, as the salaries alone mostly
// decide.
struct SIDE_AFTER_TRADE {
    // Trade and team are held by reference, so the object must not outlive either.
    const TRADE &trade;
    int side;
    TEAM &team;
    int64_t salary_out = 0;
    int64_t salary_in = 0;
    // What stays plus what arrives, without staff pay; side_can_afford adds that for the cap.
    int64_t payroll = 0;
    bool takes_only_cheap_players = true;

    // Building this refills the team's working list as a side effect. With rooms the salaries come
    // from the kept sum, without it from a walk over the list; both give the same split.
    SIDE_AFTER_TRADE(const TRADE &of_trade, int of_side, TEAM &of_team, bool minor_league,
                     TRADE_BUDGET_ROOMS *rooms = nullptr)
        : trade(of_trade), side(of_side), team(of_team)
    {
        // Must come first: both ways of summing below, and list_players later, read this list.
        team.get_organization_roster();
        if (rooms) {
            // The kept sum of the organisation's salaries, less those of
            // the trade's players found in it: the players' contracts are
            // read for the few in the trade, not for the whole organisation.
            salary_out = salary_of_trade_players_listed();
            // With 90 million kept for the organisation and 12 million of it in the trade, 78
            // million stays, before the arrivals are added.
            payroll = rooms->organization_salaries(team) - salary_out;
        } else {
            for (int32_t i = 0; i < team.players.count(); ++i) {
                const PLAYER *player = team.players.get_as<PLAYER>(i);
                if (!player)
                    continue;
                if (trade.contains_player(player->player_id))
                    salary_out += player->contract.current_salary();
                else
                    payroll += player->contract.current_salary();
            }
        }
        for (int32_t player_id : trade.players[1 - side]) {
            PLAYER *player = find_trade_player(player_id);
            if (!player)
                continue;
            // One arrival of another grade settles the flag, but the loop goes on because the
            // salary sums still need the others.
            if (minor_league && player->get_salary_grade_for_team(team.team_id, false) != CHEAP_SALARY_GRADE)
                takes_only_cheap_players = false;
            salary_in += player->contract.current_salary();
            payroll += player->contract.current_salary();
        }
    }

    // The salaries of the working list's players in the trade's slots that
    // contains_player reads (on either side), each counted as often as the
    // list holds him.
    int64_t salary_of_trade_players_listed() const
    {
        // Room for each open slot of both sides, so the array cannot overflow. A player named in
        // two slots is entered once, or his salary would be added twice for one listing.
        const PLAYER *in_trade[TRADE::SIDE_COUNT * TRADE::OFFERED_PLAYER_SLOTS] = {};
        size_t count = 0;
        for (const auto &slots : trade.players)
            for (int slot = 0; slot < TRADE::OFFERED_PLAYER_SLOTS; ++slot)
                if (const PLAYER *player = find_trade_player(slots[slot]);
                    player && std::find(in_trade, in_trade + count, player) == in_trade + count)
                    in_trade[count++] = player;
        int64_t sum = 0;
        // Entries are matched by pointer, so the contracts of players outside the trade are not
        // read.
        for (int32_t i = 0; i < team.players.count(); ++i)
            if (const void *listed = team.players.get(i))
                for (size_t k = 0; k < count; ++k)
                    if (listed == in_trade[k])
                        sum += in_trade[k]->contract.current_salary();
        return sum;
    }

    // Asked before anything changes the team's working list after the
    // salaries were read.
    void list_players(PTRARRAY *players) const
    {
        // An upper bound: empty entries and traded players are left out below.
        players->reserve(team.players.count() + static_cast<int32_t>(std::size(trade.players[1 - side])));
        for (int32_t i = 0; i < team.players.count(); ++i)
            if (PLAYER *player = team.players.get_as<PLAYER>(i); player && !trade.contains_player(player->player_id))
                players->add(player);
        for (int32_t player_id : trade.players[1 - side])
            if (PLAYER *player = find_trade_player(player_id))
                players->add(player);
    }
};

int64_t cash_received(const TRADE &trade, int side)
{
    // Positive when the side gains. If side 0 gives 1 million and side 1 gives 3 million, side 0
    // gets 2 million and side 1 gets -2 million. Widened before subtracting, so two large amounts
    // cannot overflow.
    return static_cast<int64_t>(trade.cash[1 - side]) - trade.cash[side];
}

bool side_offers_something(const TRADE &trade, int side)
{
    // A nonzero id is enough here; whether the player exists is for side_players_may_go to find
    // out.
    for (int32_t id : trade.players[side])
        if (id != 0)
            return true;
    for (int32_t pick : trade.draft_picks[side])
        if (pick != 0)
            return true;
    return trade.cash[side] != 0;
}

// Each named player exists and is fit enough to be traded.
bool side_players_may_go(const TRADE &trade, int side, bool full)
{
    // Not tested for null: find_trade_player finds nobody without a database, so the full tests
    // below are reached only with one loaded.
    DATABASE *database = get_loaded_database();
    for (int32_t player_id : trade.players[side]) {
        if (player_id == 0)
            continue;
        const PLAYER *player = find_trade_player(player_id);
        if (!player)
            return false;
        if (player->injury_is_injured && !player->injury_dtd_injury)
            return false;
        if (!full)
            continue;
        // Exactly 30 days left still passes; 31 refuses.
        if (!database->is_player_tradable(player_id) || player->is_recently_signed()
            || player->injury_left > CHECKS_LONG_INJURY_DAYS || player->injury_career_ending)
            return false;
    }
    return true;
}

// He refuses only with a right to do so and a reason. The right is tested first, so morale and
// interest are worked out only for players who hold one.
bool vetoes(PLAYER &player, int32_t own_team_id, int32_t receiving_team_id)
{
    if (!player.contract.is_major || !(player.contract.no_trade || player.has_ten_five_rights()))
        return false;
    const int morale = player.compute_morale();
    // At 30 or below he is glad to leave, whatever he thinks of the other team.
    if (morale <= VETO_MORALE)
        return false;
    // From 31 to 80 interest decides: with 40 for the new team and 60 for his own he refuses,
    // while equal interest lets him go. From 81 he refuses in any case.
    return player.get_interest_in_team(receiving_team_id, false) < player.get_interest_in_team(own_team_id, false)
        || morale > CERTAIN_VETO_MORALE;
}

bool is_recent_draftee(const PLAYER &player, const CALENDAR_DATE &today)
{
    // Players past their first year, or never drafted, are ruled out before any league is looked
    // up.
    if (player.experience > 1 || player.pro_service_years > 1 || player.draft_year == 0)
        return false;
    const LEAGUE *league = get_loaded_parent_league(player.league_id);
    if (!league || !league->rules_amateur_draft || league->season_year < FIRST_DRAFTEE_RULE_YEAR
        || league->allow_trading_recent_draftees)
        return false;
    // The league's present draft date lends its month and day, and his draft year replaces the
    // year. The wait ends on day 365: at 364 days he is still held back.
    CALENDAR_DATE drafted = league->draft_date;
    drafted.set_year(CALENDAR_YEAR(player.draft_year));
    return today.days_between(drafted) < DRAFTEE_WAIT_DAYS;
}

}   // namespace

// Empty slots, unknown ids and a missing database all give null, so callers can walk the slots of
// a trade without testing ids first.
PLAYER *find_trade_player(int32_t player_id)
{
    DATABASE *database = get_loaded_database();
    return player_id > 0 && database ? database->get_player(player_id) : nullptr;
}

TEAM *trade_side_team(const TRADE &trade, int side)
{
    const int32_t team_id = trade.side_team_id(side);
    return team_id > 0 ? get_loaded_team(team_id) : nullptr;
}

bool add_player_to_own_side(TRADE *trade, int32_t player_id)
{
    const PLAYER *player = find_trade_player(player_id);
    if (!trade || !player || trade->contains_player(player_id))
        return false;
    // The database is there, since the player was found in it.
    if (!get_loaded_database()->is_player_tradable(player_id))
        return false;
    // Side 0 is tried first. The answer is that of add_player, so a matching side that cannot take
    // him is a refusal, with no try at the other.
    for (int side = 0; side < TRADE::SIDE_COUNT; ++side)
        if (player->organization_id == trade->side_team_id(side))
            return trade->add_player(side, player_id);
    return false;
}

bool side_can_pay_cash(const TRADE &trade, int side)
{
    // Passes before the team is looked up: a missing team fails this test only when it is meant to
    // give cash.
    if (trade.cash[side] <= 0)
        return true;
    const TEAM *team = trade_side_team(trade, side);
    if (!team)
        return false;
    const LEAGUE *league = get_loaded_league(team->league_id);
    return !league || !league->rules_financials || trade.cash[side] <= team->finances.cash;
}

// Finds the team's entry or adds an empty one. The reference holds only until another team is
// added, as the vector may then move its entries.
TRADE_BUDGET_ROOMS::KEPT &TRADE_BUDGET_ROOMS::kept_for(const TEAM &team)
{
    for (KEPT &kept : teams)
        if (kept.team_id == team.team_id)
            return kept;
    KEPT &kept = teams.emplace_back();
    kept.team_id = team.team_id;
    return kept;
}

int32_t TRADE_BUDGET_ROOMS::room_now(TEAM &team)
{
    KEPT &kept = kept_for(team);
    // A flag marks the value as known, because zero and negative rooms are real answers.
    if (!kept.has_room) {
        kept.room = get_remaining_budget(&team, nullptr, true);
        kept.has_room = true;
    }
    return kept.room;
}

int64_t TRADE_BUDGET_ROOMS::organization_salaries(const TEAM &team)
{
    KEPT &kept = kept_for(team);
    // Only the first asking reads the working list. If it held something other than the
    // organisation then, the wrong sum would be given until clear.
    if (!kept.has_salaries) {
        kept.salaries = 0;
        for (int32_t i = 0; i < team.players.count(); ++i)
            if (const PLAYER *player = team.players.get_as<PLAYER>(i))
                kept.salaries += player->contract.current_salary();
        kept.has_salaries = true;
    }
    return kept.salaries;
}

// Runs from the cheapest answer to the dearest: who may be taken, plain money in against money
// out, the budget with the new players, and last the salary cap.
bool side_can_afford(const TRADE &trade, int side, TRADE_BUDGET_ROOMS *rooms)
{
    TEAM *team = trade_side_team(trade, side);
    if (!team)
        return false;
    const LEAGUE *league = get_loaded_league(team->league_id);
    if (!judges_money(league))
        return true;
    const SIDE_AFTER_TRADE after(trade, side, *team, league->parent_league_id != 0, rooms);
    if (!after.takes_only_cheap_players)
        return false;
    const int64_t cash = cash_received(trade, side);
    // Receiving 1 million in cash, shedding 4 million and taking on 5 million comes to 0 and
    // passes, with no budget worked out.
    if (cash + after.salary_out - after.salary_in >= 0)
        return true;
    PTRARRAY players;
    // Taken before the budgets are asked for, while the working list is still the one whose
    // salaries were read.
    after.list_players(&players);
    const int64_t room_now = rooms ? rooms->room_now(*team) : get_remaining_budget(team, nullptr, true);
    const int64_t room_after = get_remaining_budget(team, &players, true) + cash;
    // A team already in the red may still improve: going from -3 million to -2 million passes
    // here, before the test for a negative room.
    if (room_after >= room_now)
        return true;
    if (room_after < 0)
        return false;
    // Reached only when the room shrinks but stays at 0 or more. A cap of 0 or less means none; a
    // total equal to the cap passes.
    return league->rules_salary_cap <= 0 || after.payroll + get_staff_payroll(team) <= league->rules_salary_cap;
}

bool get_side_budget_room(const TRADE &trade, int side, int32_t *room_now, int32_t *room_after)
{
    TEAM *team = trade_side_team(trade, side);
    if (!team)
        return false;
    const LEAGUE *league = get_loaded_league(team->league_id);
    if (!judges_money(league))
        return false;
    // The cheap-player flag is not read here, so the grades are not worked out.
    const SIDE_AFTER_TRADE after(trade, side, *team, false);
    PTRARRAY players;
    after.list_players(&players);
    *room_now = get_remaining_budget(team, nullptr, true);
    // Summed in 64 bits and then clamped, so a large cash amount cannot wrap the 32-bit output.
    const int64_t later = get_remaining_budget(team, &players, true) + cash_received(trade, side);
    *room_after = static_cast<int32_t>(std::clamp<int64_t>(later, INT32_MIN, INT32_MAX));
    return true;
}

// Slots that resolve to nobody are skipped, so the id returned is above 0 and cannot be mistaken
// for the answer "nobody".
int32_t find_vetoing_player(const TRADE &trade)
{
    for (int side = 0; side < TRADE::SIDE_COUNT; ++side)
        for (int32_t player_id : trade.players[side])
            if (PLAYER *player = find_trade_player(player_id))
                if (vetoes(*player, trade.side_team_id(side), trade.side_team_id(1 - side)))
                    return player_id;
    return 0;
}

int32_t find_recent_draftee(const TRADE &trade)
{
    const WORLD *world = get_loaded_world();
    // Without a world there is no current date to count from, so nobody is held back.
    if (!world)
        return 0;
    for (int side = 0; side < TRADE::SIDE_COUNT; ++side)
        for (int32_t player_id : trade.players[side])
            if (const PLAYER *player = find_trade_player(player_id))
                if (is_recent_draftee(*player, world->current_date))
                    return player_id;
    return 0;
}

namespace {

// The side's tests before its money test; they only read.
bool side_passes_first_tests(const TRADE &trade, int side, bool full)
{
    // The team comes first, since check_players reads the second side's team without testing it
    // again.
    return trade_side_team(trade, side) && side_players_may_go(trade, side, full)
           && side_offers_something(trade, side) && side_can_pay_cash(trade, side);
}

// What side_can_afford leaves besides its answer: the team's working list
// holding its organisation, once the league judges money.
void leave_list_as_money_test_does(const TRADE &trade, int side)
{
    // Refills under the same conditions as the money test, for the cases where that test is
    // skipped.
    TEAM *team = trade_side_team(trade, side);
    if (team && judges_money(get_loaded_league(team->league_id)))
        team->get_organization_roster();
}

} // namespace

bool check_players(const TRADE &trade, bool full, TRADE_BUDGET_ROOMS *rooms)
{
    // The second side's money (the asked team's in a computer search) fails
    // far more often than the first's, so it is tested first. Each money
    // test refills its team's working list: the lists are left as testing
    // the first side first leaves them (its list refilled whenever its test
    // would have run, the second team's as it was when the first side's
    // test would have ended the check).
    if (!side_passes_first_tests(trade, 0, full))
        return false;
    // Side 0 had passed its first tests, so in side order its money test would already have run;
    // its list is refilled to match.
    if (!side_passes_first_tests(trade, 1, full)) {
        leave_list_as_money_test_does(trade, 0);
        return false;
    }
    // Side 1's list is copied before its money test refills it, so that it can be put back if side
    // 0 then fails.
    PTRARRAY &second_list = trade_side_team(trade, 1)->players;
    std::vector<void *> held;
    held.reserve(static_cast<size_t>(second_list.count()));
    for (int32_t i = 0; i < second_list.count(); ++i)
        held.push_back(second_list.get(i));
    if (!side_can_afford(trade, 1, rooms)) {
        leave_list_as_money_test_does(trade, 0);
        return false;
    }
    if (!side_can_afford(trade, 0, rooms)) {
        const auto count = static_cast<int32_t>(held.size());
        // With one team on both sides the list belongs to side 0's test as well and is left alone.
        // Otherwise it is rewritten only when its contents really differ.
        if (&second_list != &trade_side_team(trade, 0)->players && !second_list.holds_exactly(held.data(), count)) {
            second_list.clear_elements();
            second_list.add_all(held.data(), count);
        }
        return false;
    }
    // Reached when both sides can pay, so the costlier morale and interest questions are asked of
    // few trades.
    return find_vetoing_player(trade) == 0 && find_recent_draftee(trade) == 0;
}

bool sides_have_roster_room(const TRADE &trade)
{
    for (int side = 0; side < TRADE::SIDE_COUNT; ++side) {
        const TEAM *receiving = trade_side_team(trade, 1 - side);
        if (!receiving)
            continue;
        // Only players on a team's roster count: one with team_id 0 needs no slot at the other
        // end.
        int arriving = 0;
        for (int32_t player_id : trade.players[side])
            if (const PLAYER *player = player_id != 0 ? find_trade_player(player_id) : nullptr;
                player && player->team_id != 0)
                ++arriving;
        // A 0 in the roster list is a free slot. Three arrivals against two free slots fail, even
        // if the team sends three away.
        const auto free_slots = std::count(std::begin(receiving->roster), std::end(receiving->roster), 0);
        if (arriving > free_slots)
            return false;
    }
    return true;
}

// Asks again what may have changed since the offer was made. Budgets are worked out afresh,
// without kept values, and vetoes and recent draftees are not looked at.
bool is_valid(const TRADE &trade)
{
    if (!sides_have_roster_room(trade))
        return false;
    for (int side = 0; side < TRADE::SIDE_COUNT; ++side) {
        for (int32_t player_id : trade.players[side]) {
            if (player_id == 0)
                continue;
            const PLAYER *player = find_trade_player(player_id);
            // Catches a player who has changed organisation in the meantime; empty slots were
            // passed over above.
            if (!player || player->organization_id != trade.side_team_id(side))
                return false;
        }
        if (!side_can_pay_cash(trade, side) || !side_can_afford(trade, side))
            return false;
    }
    return true;
}
