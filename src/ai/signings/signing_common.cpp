// signing_common.cpp - the money, offer tests, slots and texts the signing
// routines share.
#include "ai/signings/signing_common.h"

#include <algorithm>
#include <cmath>

#include "ai/money/budget.h"
#include "ai/money/fans.h"
#include "ai/money/payroll.h"
#include "model/leagues/league.h"
#include "model/people/contract_offer.h"
#include "model/people/history_lines.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/roster_moves.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"

namespace {

// Supplies the signing passes with the money a team can spend, the test for its live offers, a
// kept index of free agents who may hold offers, and the writing of signings. The index is the
// only state kept between calls, and it is rebuilt whenever its list or the database's offer stamp
// can't be accounted for. The signing helpers change the player first, and the text writers are
// called separately once a signing has succeeded.
constexpr int32_t MONEY_WITHOUT_BOOKS = 10000000;

int32_t clamp_to_32(int64_t value)
{
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

// "P Link" of a transaction line.
VOND_STRING player_label(const PLAYER &player)
{
    VOND_STRING label(roster_position_abbreviation(player));
    label.append(" ");
    label.append(player.get_html_link().c_str());
    return label;
}

// Falls back to the team itself when it has no parent or the parent can't be found, so the result
// is always usable.
TEAM &top_team_of(TEAM &team)
{
    TEAM *parent = team.parent_team_id ? team.get_parent_team() : nullptr;
    return parent ? *parent : team;
}

}   // namespace

int64_t signing_day()
{
    const WORLD *world = get_loaded_world();
    if (!world)
        return -1;
    const CALENDAR_DATE &date = world->current_date;
    // 15 March 2024 gives (2024 * 13 + 3) * 32 + 15 = 842095. Later dates give larger numbers, but
    // the gaps are uneven: 31 March and 1 April differ by 2. Compare the results, don't count days
    // with them.
    return (int64_t{date.year} * 13 + date.month) * 32 + date.day;
}

LEAGUE *signing_league_of(const TEAM &team)
{
    return get_loaded_league(team.league_id);
}

LEAGUE *signing_top_league_of(LEAGUE *league)
{
    if (!league)
        return nullptr;
    // A parent that is not loaded leaves the league as its own top. Only a null league gives null.
    LEAGUE *parent = league->parent_league_id > 0 ? get_loaded_league(league->parent_league_id) : nullptr;
    return parent ? parent : league;
}

int32_t available_signing_money(TEAM *team, const LEAGUE &league, const LEAGUE &top)
{
    if (!top.rules_financials)
        return MONEY_WITHOUT_BOOKS;
    // The budget's room and the cap's read one sum of the payroll.
    const int32_t payroll = get_payroll(team, true, false);
    const int64_t remaining = int64_t{get_remaining_budget(team, payroll)} + team->finances.cash;
    // A cap of 0 means no cap, and the budget alone decides. With 8,000,000 of budget left,
    // 5,000,000 in cash, a cap of 150,000,000 and a payroll of 140,000,000, the result is
    // min(13,000,000, 10,000,000) = 10,000,000.
    const int64_t cap_room = league.rules_salary_cap ? int64_t{league.rules_salary_cap} - payroll : remaining;
    if (remaining < 0 || cap_room < 0)
        return 0;
    return clamp_to_32(std::min(remaining, cap_room));
}

bool best_offer_is_open_from(const PLAYER &player, int32_t team_id)
{
    if (player.best_contract_offer_id == 0)
        return false;
    const DATABASE *database = get_loaded_database();
    const CONTRACT_OFFER *best = database ? database->get_contract_offer(player.best_contract_offer_id) : nullptr;
    // Live means submitted and not withdrawn; whether it was answered is not asked. An id the
    // database no longer knows counts as no offer.
    return best && best->contract_team_id == team_id && best->submitted && !best->withdrawn;
}

bool holds_offer_or_best_of(const PLAYER &player, int32_t team_id)
{
    return player.has_offer_from_team(CONTRACT_OFFER::KIND_NEW, team_id) || best_offer_is_open_from(player, team_id);
}

const std::vector<int32_t> &OFFER_HOLDERS::of(const LEAGUE &of_league)
{
    const DATABASE *database = get_loaded_database();
    const PTRARRAY &list = of_league.free_agent_pool;
    // The kept places hold only for the same league object and instance and an unchanged list,
    // since they are indexes into it. Without a database nothing can be checked, so the list is
    // walked each time.
    if (database && league == &of_league && league_instance == of_league.instance_number
        && list.holds_exactly(listed.data(), static_cast<int32_t>(listed.size()))) {
        // Follow the noted growths from the kept stamp; a stamp not noted
        // came from elsewhere, and the list is walked again.
        const std::vector<DATABASE::OFFER_LIST_GROWTH> &growths = database->offer_list_growths();
        auto next = growths.begin();
        // With a kept stamp of 7, growths 7 to 8 and 8 to 9 and a database stamp of 9, both
        // players are taken in and no walk is needed. If the second growth is missing, the full
        // walk below discards what was added.
        while (stamp != database->offer_lists_stamp) {
            next = std::find_if(next, growths.end(), [this](const DATABASE::OFFER_LIST_GROWTH &growth) {
                return growth.stamp_before == stamp;
            });
            if (next == growths.end())
                break;
            take_in(next->player);
            stamp = next->stamp_after;
        }
        if (stamp == database->offer_lists_stamp)
            return places;
    }
    league = &of_league;
    league_instance = of_league.instance_number;
    stamp = database ? database->offer_lists_stamp : 0;
    listed.clear();
    places.clear();
    for (int32_t i = 0; i < list.count(); ++i) {
        PLAYER *player = list.get_as<PLAYER>(i);
        // Recorded before the test, null entries included, so that an index in listed is the same
        // place in the league's list.
        listed.push_back(player);
        if (player && (!player->offers.empty() || player->best_contract_offer_id != 0))
            places.push_back(i);
    }
    return places;
}

// Ignores a player who is not on this league's list, and inserts the others in order without
// duplicates, so places stays ascending as the walk would have made it.
void OFFER_HOLDERS::take_in(const PLAYER *player)
{
    const auto at = std::find(listed.begin(), listed.end(), player);
    if (at == listed.end())
        return;
    const auto place = static_cast<int32_t>(at - listed.begin());
    const auto before = std::lower_bound(places.begin(), places.end(), place);
    if (before == places.end() || *before != place)
        places.insert(before, place);
}

int32_t raise_rejected_salary(int32_t salary, int32_t step)
{
    const int64_t unit = step > 0 ? step : 1;
    // 3,000,000 becomes 3,060,000, which at a step of 50,000 comes down to 3,050,000. A raise
    // smaller than the step can vanish: 1,000,000 stays 1,000,000.
    return clamp_to_32(unit * (std::llround(salary * 1.02) / unit));
}

void write_outright_signing(TEAM &team, PLAYER &player, LEAGUE &transactions_league)
{
    VOND_STRING line("Signed ");
    line.append(player_label(player).c_str());
    line.append(".");
    team.add_transaction_line(line.c_str(), team.parent_team_id == 0, true);
    TEAM &top = top_team_of(team);
    // A team that is its own top must not get the line twice.
    if (&top != &team)
        top.add_transaction_line(line.c_str(), true, true);
    VOND_STRING history("Signed with the ");
    // The player's history names the top team's organisation, while the league's transaction below
    // records the team that signed him.
    history.append(top.get_html_link(true).c_str());
    history.append(" organization.");
    player.add_history_entry(history.c_str(), HISTORY_GENERAL);
    transactions_league.add_transaction(player.player_id, team.team_id, 0, 0, "");
}

void write_minor_league_signing(TEAM &team, PLAYER &player)
{
    VOND_STRING line("Signed free agent ");
    line.append(player_label(player).c_str());
    line.append(" to a minor league contract.");
    team.add_transaction_line(line.c_str(), true, true);
    VOND_STRING history("Signed a 1-year minor league contract with the ");
    history.append(team.get_html_link(true).c_str());
    history.append(" organization.");
    player.add_history_entry(history.c_str(), HISTORY_GENERAL);
}

bool sign_for_one_year(TEAM &team, PLAYER &player, bool major)
{
    // On failure it returns before the fans react or the contract is touched, so callers can
    // simply skip the player.
    if (!team.sign_free_agent(&player, nullptr, 0, false, false, false, false))
        return false;
    react_to_player_move(&team, &player, false, false);
    // Written after the signing, which was given no contract. Only the level and the length are
    // set; the salary is left as the signing made it.
    player.contract.is_major = major ? 1 : 0;
    player.contract.years = 1;
    return true;
}

void offer_minor_league_contract(TEAM &team, PLAYER &player)
{
    if (player.has_offer_from_team(CONTRACT_OFFER::KIND_NEW, team.team_id))
        return;
    bool created = false;
    CONTRACT_OFFER *offer = player.get_draft_offer(CONTRACT_OFFER::KIND_NEW, team.team_id, &created);
    if (!offer)
        return;
    offer->prepare(CONTRACT_OFFER::KIND_NEW, team.team_id, player.player_id, false);
    // Cleared after prepare, so that the minor-league level has the last word before the offer is
    // submitted.
    offer->is_major = 0;
    player.submit_contract_offer(offer);
}
