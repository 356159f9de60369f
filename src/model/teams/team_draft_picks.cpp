// team_draft_picks.cpp - a team's unsigned draft picks turned into signed
// players day by day (by the computer's daily chance or by the players'
// answers to the manager's offers), the booking of each signing with its
// bonus, contract and texts, and the scouts' daily discoveries abroad.
#include "model/teams/team.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/links/ai.h"
#include "model/links/league_passes.h"
#include "model/people/coach.h"
#include "model/people/contract_offer.h"
#include "model/people/history_lines.h"
#include "model/people/player.h"
#include "model/people/player_contract.h"
#include "model/ratings/scouting_report.h"
#include "model/world/database.h"
#include "model/world/league_event.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "utilities/game_random.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"

namespace {

constexpr int32_t EVENT_DRAFT_PICK_SIGNING_DEADLINE = 26;
constexpr int COMPUTER_HANDLES_DRAFT_SIGNINGS = 2;
constexpr int COMPUTER_HANDLES_SIGNINGS = 3;
constexpr int ANSWER_ACCEPTS = 1;
// With this answer the pick stays on the unsigned list and, unlike the other answers, brings no
// reaction message.
constexpr int ANSWER_NONE_TODAY = 3;
constexpr int DISCOVERY_WAITING_DAYS = 14;

DATABASE *draft_picks_database() { return app_state.database; }

// Gives null when no database is loaded or the database finds no such league, so callers test the
// result before using it.
LEAGUE *draft_picks_league_of(const TEAM &team)
{
    return draft_picks_database() ? draft_picks_database()->get_league(team.league_id) : nullptr;
}

// The league of the team's organization: its parent league when it has one.
LEAGUE *top_league_of(const TEAM &team)
{
    LEAGUE *league = draft_picks_league_of(team);
    // Goes up one level only. A parent id that leads to no league falls back to the team's own
    // league, so a null result means the team's own league is missing.
    if (league && league->parent_league_id > 0)
        if (LEAGUE *parent = draft_picks_database()->get_league(league->parent_league_id))
            return parent;
    return league;
}

// Days from today to the last draft-pick signing deadline of the league;
// nullopt-like false when it has none.
bool days_to_signing_deadline(const LEAGUE &league, int *days)
{
    // The database and its world are used here without a test, so the caller must know that both
    // exist; sign_draft_pick checks them before it asks for the deadline.
    const WORLD *world = draft_picks_database()->world.get();
    const CALENDAR_DATE *last = nullptr;
    for (int32_t i = 0; i < world->league_events.count(); ++i) {
        const LEAGUE_EVENT *event = world->league_events.get(i);
        // Keeps the latest matching date whatever the order of the events, and skips deleted ones.
        // On equal dates the event found first stays.
        if (event && !event->deleted && event->league_id == league.league_id
            && event->type == EVENT_DRAFT_PICK_SIGNING_DEADLINE
            && (!last || event->start_date.is_after(*last)))
            last = &event->start_date;
    }
    if (!last)
        return false;
    // Both dates are copied before their time of day is cleared, so the world's clock and the
    // event stay as they are and only calendar days count in the difference.
    CALENDAR_DATE today = world->current_date;
    CALENDAR_DATE deadline = *last;
    today.hour = today.minute = today.second = 0;
    deadline.hour = deadline.minute = deadline.second = 0;
    *days = deadline.days_between(today);
    return true;
}

// All three conditions on the top league must hold; an empty list of historical transactions
// counts as no replay.
bool replays_history(const TEAM &team)
{
    const LEAGUE *league = top_league_of(team);
    return league && league->historical_league && league->use_historical_transactions
        && league->historical_transactions.count() > 0;
}

// Chooses between the two ways of sign_draft_pick. False does not stop signings: the picks are
// then asked to answer the offers they have.
bool computer_signs_picks(const TEAM &team)
{
    if (team.prevent_any_moves || replays_history(team))
        return false;
    // An affiliate without a human manager follows its parent's setting. An affiliate with one
    // skips this test and also the next, which is for teams without a parent, and so ends at true.
    const TEAM *parent = team.get_parent_team();
    if (parent && !team.human_team && !parent->computer_handles(COMPUTER_HANDLES_DRAFT_SIGNINGS))
        return false;
    // The team's own setting counts only when its human manager is really found in the database; a
    // team marked human without one is handled by the computer.
    if (!parent && team.human_team && draft_picks_database()->get_human_manager(team.human_id)
        && !team.computer_handles(COMPUTER_HANDLES_DRAFT_SIGNINGS))
        return false;
    return true;
}

// Uses neither a random draw nor the date, so a pick gives the same team the same answer on each
// call while his signability and hidden number stay the same. With hidden number 23 and team 7 the
// sum is 30: signability 1 refuses (30 % 5 is 0), signability 2 does not (30 % 9 is 3).
bool refuses_today(PLAYER &pick, int32_t team_id)
{
    const int signability = pick.get_draft_signability(team_id);
    // Widened to 64 bits before the addition so that a large hidden number cannot overflow.
    const int64_t sum = static_cast<int64_t>(pick.hidden_number_4) + team_id;
    return (signability == 1 && sum % 5 == 0) || (signability == 2 && sum % 9 == 0);
}

VOND_STRING round_text(const PLAYER &pick)
{
    // The text leaves out the word "round" because the pattern adds it, giving "Signed
    // supplemental 1st round draft pick".
    if (pick.draft_supplemental)
        return VOND_STRING("supplemental 1st");
    return VOND_STRING(long_to_ordinal_text(pick.draft_round));
}

// Replaces the markers of a pattern with the signing's values. A pattern without %y or %c has no
// place for years and total, which is why the minor league texts pass 0 for both.
VOND_STRING fill(const char *pattern, const TEAM &team, const PLAYER &pick, int32_t bonus, int years, int32_t total)
{
    VOND_STRING text(pattern);
    text.replace_all("%t", team.get_html_link(true).c_str());
    text.replace_all("%b", draft_picks_database()->format_money(bonus).c_str());
    text.replace_all("%y", std::to_string(years).c_str());
    text.replace_all("%c", draft_picks_database()->format_money(total).c_str());
    text.replace_all("%p", pick.get_html_link().c_str());
    text.replace_all("%r", round_text(pick).c_str());
    return text;
}

// The pick must already carry offer terms, either accepted by him or made at his demand, because
// the bonus, years and salary are all read from them.
void book_signing(TEAM &team, PLAYER *pick)
{
    const int32_t bonus = pick->offer_bonus();
    TEAM_FINANCES &money = team.finances;
    money.player_expenses += bonus;
    money.draft_bonus_expenses += bonus;
    // The budget stops at zero while the expenses take the whole bonus: a budget of 300,000 and a
    // bonus of 500,000 leave 0, with 500,000 booked as spent.
    money.draft_budget = std::max(0, money.draft_budget - bonus);

    const LEAGUE *league = draft_picks_league_of(team);
    // Both the major league flag and at least one year are needed; an offer with the flag but zero
    // years is booked as a minor league contract.
    if (pick->offer_includes_ml() && pick->offer_ml_years() > 0) {
        PLAYER_CONTRACT contract;
        contract.is_major = 1;
        contract.years = pick->offer_ml_years();
        contract.signing_bonus = bonus;
        int32_t total = 0;
        // The second bound keeps the writes inside the salary array. Each year gets the same
        // salary, so 3 years at 500,000 give a total of 1,500,000 for the texts.
        for (int year = 0; year < contract.years && year < CONTRACT_MAX_YEARS; ++year) {
            contract.salary[year] = pick->offer_ml_salary();
            total += contract.salary[year];
        }
        team.sign_free_agent(pick, &contract, league ? league->season_year : 0, false, false, false, false);
        pick->add_history_entry(fill("Signed with the %t organization for a signing bonus of %b and a %y-year major "
                                     "league contract worth a total of %c.",
                                     team, *pick, bonus, contract.years, total)
                                    .c_str(),
                                HISTORY_GENERAL);
        team.add_transaction_line(fill("Signed %r round draft pick %p for a signing bonus of %b and a %y-year major "
                                       "league contract worth a total of %c.",
                                       team, *pick, bonus, contract.years, total)
                                      .c_str(),
                                  true, true);
    } else {
        bool placed = false;
        // Affiliates are tried from the last slot down to the first until one takes the player.
        // Empty slots and ids without a team are passed over.
        if (draft_picks_database()->world->organization_minor_leagues)
            for (int slot = TEAM_AFFILIATE_SLOTS; slot-- > 0 && !placed;)
                if (TEAM *affiliate = team.affiliate_team_ids[slot]
                        ? draft_picks_database()->get_team(team.affiliate_team_ids[slot])
                        : nullptr)
                    placed = affiliate->sign_free_agent(pick, nullptr, 0, false, false, false, false);
        // With no affiliate to take him, or with organization minor leagues switched off, the
        // player is signed by this team itself.
        if (!placed)
            team.sign_free_agent(pick, nullptr, 0, false, false, true, false);
        pick->add_history_entry(
            fill("Signed a minor league contract with the %t organization with a signing bonus of %b.", team, *pick,
                 bonus, 0, 0)
                .c_str(),
            HISTORY_GENERAL);
        team.add_transaction_line(
            fill("Signed %p to a minor league contract with a signing bonus of %b.", team, *pick, bonus, 0, 0).c_str(),
            true, true);
    }
    // Must come last, since the code above still reads the offer's terms from the pick.
    pick->clear_draft_negotiation();
}

} // namespace

// One day's pass over the unsigned picks. Each is sorted into signings or kept, the list is
// replaced, and only then are the signings booked.
void TEAM::sign_draft_pick()
{
    DATABASE *loaded = draft_picks_database();
    if (!loaded || !loaded->world)
        return;
    // Signings are gathered first because booking calls code that moves players between teams,
    // which should not happen while the loop still walks unsigned_draft_picks.
    std::vector<PLAYER *> signings;
    std::vector<int32_t> kept;
    if (computer_signs_picks(*this)) {
        const LEAGUE *league = top_league_of(*this);
        int days = 0;
        int e = 1;
        // The chance is one in e and rises towards the deadline: 20 days before it e is 60, at 5
        // days it is 5, and at 1 day the signing is certain. Without a deadline e stays 1, so each
        // willing pick signs at once.
        if (league && days_to_signing_deadline(*league, &days))
            e = days > 7 ? 3 * days : days;
        for (int32_t id : unsigned_draft_picks) {
            PLAYER *pick = loaded->get_player(id);
            // Goes into neither list, so a missing or deleted pick drops out of
            // unsigned_draft_picks.
            if (!pick || pick->deleted)
                continue;
            bool signs = !refuses_today(*pick, team_id);
            // A pick bound for college signs only if the two ids add up to an even number and the
            // market is above 5. Team 4 and player 101 give 105, so he is kept whatever the
            // market.
            if (signs && pick->intends_to_go_to_college())
                signs = (team_id + pick->player_id) % 2 == 0 && finances.market > 5;
            // Turns the random unit into a number from 1 to e and signs on 1; the min covers a
            // unit of exactly 1. With e at 5, a unit of 0.15 gives 1 and signs, while 0.3 gives 2
            // and does not. An e of zero or less skips the draw, and the pick signs.
            if (signs && e > 0)
                signs = std::min(static_cast<int>(game_random_unit() * e) + 1, e) == 1;
            if (!signs) {
                kept.push_back(id);
                continue;
            }
            // Here the computer has no manager's offer to go by, so it makes one at the pick's
            // demand; book_signing then reads its terms like those of an accepted offer.
            pick->make_draft_offer_at_demand(team_id);
            signings.push_back(pick);
            if (human_team)
                news_passes_link.send_signing_bonus_reaction_message(this, pick, 1);
        }
    } else {
        for (int32_t id : unsigned_draft_picks) {
            PLAYER *pick = loaded->get_player(id);
            // These picks stay on the list without being asked, so they bring no message either.
            if (!pick || pick->deleted || pick->injury_career_ending) {
                kept.push_back(id);
                continue;
            }
            const int answer = pick->respond_to_draft_offer();
            if (answer == ANSWER_ACCEPTS)
                signings.push_back(pick);
            else
                kept.push_back(id);
            if (answer != ANSWER_NONE_TODAY && human_team)
                news_passes_link.send_signing_bonus_reaction_message(this, pick, answer);
        }
    }
    // Replaced before the booking, so that a change made to the list by a signing is not
    // overwritten by kept.
    unsigned_draft_picks = kept;
    for (PLAYER *pick : signings)
        book_signing(*this, pick);
}

// Gives true only when a player was signed on the spot, which also ends the search. Finds passed
// to the manager and contract offers submitted to a player leave the result false.
bool TEAM::sign_minor_league_discoveries()
{
    DATABASE *loaded = draft_picks_database();
    WORLD *world = loaded ? loaded->world.get() : nullptr;
    LEAGUE *league = draft_picks_league_of(*this);
    if (!world || !world->use_international_scouting || !world->use_scouts || !league
        || league->rules_foreigner_limit == -1 || head_scout == 0)
        return false;
    COACH *scout = loaded->get_coach(head_scout);
    // Walks a copy, so the loop stays valid if a call inside it changes the team's list.
    for (int32_t nation_id : std::vector<int32_t>(scouted_nations)) {
        NATION *nation = world->get_nation(nation_id);
        if (!nation || nation->amateur_pool.empty())
            continue;
        // Playoffs end the whole search, not just this nation's turn.
        if (league->league_state == LEAGUE_STATE_PLAYOFFS)
            return false;
        const int c = 200 + (scout ? scout->scout_international : 0);
        const int32_t pool_size = static_cast<int32_t>(nation->amateur_pool.size());
        // The random number starts at 1, hence the step down to a zero-based index. The empty pool
        // was ruled out above.
        PLAYER *player = loaded->get_player(nation->amateur_pool[get_random_number(pool_size) - 1]);
        if (!player)
            continue;
        // A player who already has a team or is draft eligible no longer belongs in the pool. He
        // is replaced there and the nation's turn is over for this call.
        if (player->team_id != 0 || player->draft_eligible) {
            player->hidden = 0;
            nation->remove_pool_player(player->player_id);
            nation->add_new_pool_player(loaded);
            continue;
        }
        // A better scout narrows the first draw and a larger pool widens its winning range. With a
        // rating of 150, c is 350, so a number from 1 to 150 must fall below the pool size; for a
        // pool of 50 that is 49 in 150, and then 1 in 70 on top.
        if (get_random_number(500 - c) < pool_size && get_random_number(70) == 1) {
            // Position 1 is looked up by role, other positions by themselves; the clamp keeps an
            // odd value inside the table.
            const int slot = std::clamp<int>(player->position == 1 ? player->role : player->position, 0,
                                        LEAGUE_VALUE_TABLE_SIZE - 1);
            // The bar is 70 percent of the league's grade: a grade of 100 gives 70. Being above it
            // in either overall or talent is enough; a player who fails both stays in the pool.
            const int v = round_to_int(0.7 * league->value_grade_table[slot]);
            if (player->values.overall_value <= v && player->values.talent_value <= v)
                continue;
        } else {
            continue;
        }
        player->free_agent = 1;
        player->hidden = 0;
        nation->remove_pool_player(player->player_id);
        nation->add_new_pool_player(loaded);
        player->discovered_days = DISCOVERY_WAITING_DAYS;

        // When signings are not left to the computer, the find is only reported to the manager and
        // the loop goes on, so one call can report finds from several nations.
        if (!computer_handles(COMPUTER_HANDLES_SIGNINGS)) {
            SCOUTING_REPORT *report = loaded->find_scouting_report(head_scout, player->player_id);
            if (report) {
                report->scout_player(false);
            } else {
                auto fresh = std::make_unique<SCOUTING_REPORT>();
                fresh->player_id = player->player_id;
                fresh->scout_id = head_scout;
                // The plain pointer is taken before the move empties fresh; it is used only if the
                // database kept the report. Otherwise report stays null and the message goes out
                // without one.
                SCOUTING_REPORT *filed = fresh.get();
                // A report that could not be filed comes back and is dropped.
                if (!loaded->add_scouting_report(std::move(fresh))) {
                    filed->compute_scouted_ratings(player->player_id, head_scout, false);
                    report = filed;
                }
            }
            news_passes_link.send_player_discovered_message(player, scout, nation, report);
            continue;
        }
        // Set only on the two paths that sign at once; the others continue with the next nation
        // before the texts are used.
        const char *t1 = nullptr;
        const char *t2 = nullptr;
        if (!league->rules_financials) {
            sign_free_agent(player, nullptr, 0, false, false, false, false);
            ai_roster_moves_link.react_to_player_move(this, player, true, false);
            if (league->parent_league_id == 0)
                player->signed_major_contract = 1;
            t1 = "Signed with the ";
            t2 = ".";
        } else if (player->get_salary_grade_for_team(team_id, false) == 2 || !ai_passes_link.wants_player(this, player)
                   || player->age <= 19) {
            sign_free_agent(player, nullptr, 0, false, false, false, false);
            ai_roster_moves_link.react_to_player_move(this, player, true, false);
            t1 = "Signed a minor league contract with the ";
            t2 = " to a minor league contract.";
        } else {
            // The remaining players get an offer instead of a signing: market terms are raised by
            // the team's means, rounded to the league's step and submitted if the team can afford
            // them.
            auto offer = std::make_unique<CONTRACT_OFFER>();
            offer->prepare(0, team_id, player->player_id, true);
            player->make_market_contract(league->league_id, offer.get(), false);
            const int32_t max_offer = ai_passes_link.get_max_contract_offer(this);
            // The more the team can offer, the higher its bid over the market: a maximum of
            // 60,000,000 gives 1.15.
            double m = max_offer > 70000000   ? 1.2
                       : max_offer > 55000000 ? 1.15
                       : max_offer > 45000000 ? 1.1
                       : max_offer > 35000000 ? 1.07
                       : max_offer > 25000000 ? 1.05
                                              : 1.0;
            // Halves the raise when the first year is already above this league salary: 1.2
            // becomes 1.1.
            if (offer->salary[0] > league->rules_player_salary[6])
                m = (m + 1) / 2;
            // A step of at least 1 keeps the division below valid.
            const int32_t step = league->salary_step > 0 ? league->salary_step : 1;
            for (int year = 0; year < CONTRACT_MAX_YEARS; ++year) {
                int32_t &salary = offer->salary[year];
                // Rounds down to a whole step: 512,345 at 1.1 is 563,580, which with a step of
                // 5,000 becomes 560,000. The minimum is applied afterwards, and only to years
                // within the offer, so unused years are not filled.
                salary = step * (round_to_int(salary * m) / step);
                if (year < offer->years && salary < league->rules_minimum_salary)
                    salary = league->rules_minimum_salary;
            }
            if (ai_passes_link.can_afford_offer(this, offer.get())) {
                // Ownership passes to the database, so the pointer that the player's list and the
                // submission need is taken first.
                CONTRACT_OFFER *filed = offer.get();
                loaded->add_contract_offer(std::move(offer));
                player->offers.push_back(filed);
                player->submit_contract_offer(filed);
            } else {
                // An offer out of reach puts the player back as an undiscovered pool member; the
                // new pool player added above stays.
                player->hidden = 1;
                player->free_agent = 0;
                nation->add_pool_player(player->player_id);
            }
            continue;
        }
        // Reached only after a signing on the spot. The history names the nation, the transaction
        // line does not.
        VOND_STRING line("Signed ");
        line.append(get_position_name(player->position, false, false));
        line.append(" ");
        line.append(player->get_html_link());
        line.append(t2);
        add_transaction_line(line.c_str(), true, parent_team_id != 0);
        VOND_STRING history(t1);
        history.append(get_html_link(true));
        VOND_STRING rest(" organization, was discovered in %n.");
        rest.replace_all("%n", nation->name.c_str());
        history.append(rest);
        player->add_history_entry(history.c_str(), HISTORY_GENERAL);
        return true;
    }
    return false;
}
