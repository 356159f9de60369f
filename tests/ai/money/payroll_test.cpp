// payroll_test.cpp - what an organisation pays its players this season and
// next, its open offers (read through the offer index), its staff and its
// draft picks.
#include "ai/money/payroll.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "model/links/ai_finances.h"
#include "platform/folder.h"
#include "support/money_league.h"
#include "utilities/game_random.h"

namespace {

// Prices players, offers, staff and draft picks against small hand-built organisations: a top
// team, its farm and a rival. Most tests sign players or file offers through the fixture's
// helpers, change one condition at a time and compare the total with a sum worked out by hand. The
// later tests also check that the quicker routes, the offer index and the kept next-season
// payroll, give the same answer as a plain recount.
class Payroll : public MoneyFixture {
protected:
    // Hands get_payroll a list of one, so the answer is this player's cost alone. The table tests
    // rely on it: they keep signing players to the same team, and the whole payroll would grow
    // with each case.
    int32_t payroll_of(PLAYER *player, bool minor_share)
    {
        PTRARRAY list;
        list.add(player);
        return get_payroll(top, false, minor_share, &list);
    }
};

TEST_F(Payroll, InstalledForEveryCallerOfTheTeamsPayrolls)
{
    EXPECT_EQ(ai_finance_link.payroll, &get_payroll);
    EXPECT_EQ(ai_finance_link.staff_payroll, &get_staff_payroll);
    signed_player(top, 900000);
    signed_player(farm, 600000, 0);   // a contract of no years pays nothing
    EXPECT_EQ(top->get_payroll(), 900000);
    // Asked after the payroll: the farm's player is among the team's players even though his
    // contract added nothing to the 900,000.
    EXPECT_EQ(top->players.count(), 2);   // the organisation, farm included
}

TEST_F(Payroll, ThisSeasonsCostOfEachKindOfPlayer)
{
    enum class LIST { ACTIVE, DISABLED, NONE };
    struct CASE {
        const char *what;
        uint8_t state;
        bool is_major;
        int years;
        int32_t salary;
        LIST list;
        bool minor_share;
        int32_t cost;
    };
    // The reduced 82,500 needs three things at once: a salary of exactly the minimum, a place on
    // neither list, and the share asked for. A minor contract never costs its own 90,000; it costs
    // the league minimum while the player is active in season or playoffs, and nothing otherwise.
    const CASE cases[] = {
        {"a major contract of no years", LEAGUE_STATE_REGULAR_SEASON, true, 0, 900000, LIST::ACTIVE, false, 0},
        {"a major-leaguer at the minimum in the minors", LEAGUE_STATE_REGULAR_SEASON, true, 2, MINIMUM, LIST::NONE,
         true, 82500},
        {"one paid the minimum plus 1", LEAGUE_STATE_REGULAR_SEASON, true, 2, MINIMUM + 1, LIST::NONE, true,
         MINIMUM + 1},
        {"the minimum in the minors without the share", LEAGUE_STATE_REGULAR_SEASON, true, 2, MINIMUM, LIST::NONE,
         false, MINIMUM},
        {"the minimum on the disabled list", LEAGUE_STATE_REGULAR_SEASON, true, 2, MINIMUM, LIST::DISABLED, true,
         MINIMUM},
        {"a minor contract on the active roster in spring", LEAGUE_STATE_SPRING_TRAINING, false, 2, 90000,
         LIST::ACTIVE, false, 0},
        {"a minor contract on the active roster in season", LEAGUE_STATE_REGULAR_SEASON, false, 2, 90000,
         LIST::ACTIVE, false, MINIMUM},
        {"a minor contract on the active roster in the playoffs", LEAGUE_STATE_PLAYOFFS, false, 2, 90000,
         LIST::ACTIVE, false, MINIMUM},
        {"a minor contract off the active roster", LEAGUE_STATE_REGULAR_SEASON, false, 2, 90000, LIST::DISABLED,
         false, 0},
    };
    for (const CASE &entry : cases) {
        SCOPED_TRACE(entry.what);
        major->league_state = entry.state;
        PLAYER *player = signed_player(top, entry.salary, entry.years, entry.list == LIST::ACTIVE);
        // Set after signing, so the case and not the helper decides which kind of contract is
        // priced.
        player->contract.is_major = entry.is_major ? 1 : 0;
        if (entry.list == LIST::DISABLED)
            put(top->disabled_list, player->player_id);
        EXPECT_EQ(payroll_of(player, entry.minor_share), entry.cost);
    }
}

TEST_F(Payroll, BeforeTheExpirationsTheOffseasonCountsNextYear)
{
    major->league_state = LEAGUE_STATE_OFFSEASON;
    struct CASE {
        const char *what;
        int years;
        int current_year;
        int32_t next_salary;
        int32_t extension_salary;
        int service_years;
        bool disabled;
        bool active;
        int32_t cost;
    };
    // With a next year on the contract or a signed extension, that salary is the cost. Without
    // either, a player under control costs the minimum if he is active or disabled, and one with
    // seven service years costs nothing because he may leave.
    const CASE cases[] = {
        {"a contract with a year to run", 3, 1, 700000, 0, 1, false, true, 700000},
        {"a signed extension", 2, 1, 0, 800000, 1, false, true, 800000},
        {"the last year, under control and disabled", 2, 1, 0, 0, 1, true, false, MINIMUM},
        {"the last year, under control on no list", 2, 1, 0, 0, 1, false, false, 0},
        {"the last year with free agency ahead", 2, 1, 0, 0, 7, false, true, 0},
    };
    for (const CASE &entry : cases) {
        SCOPED_TRACE(entry.what);
        PLAYER *player = signed_player(top, 600000, entry.years, entry.active);
        player->contract.current_year = static_cast<uint8_t>(entry.current_year);
        // Salaries are indexed from zero. For three years with current_year 1 this fills
        // salary[2], the last one; for two years the same index lies past the end of the contract,
        // and the case leaves it at 0.
        player->contract.salary[entry.current_year + 1] = entry.next_salary;
        player->mlb_service_years = static_cast<uint8_t>(entry.service_years);
        if (entry.extension_salary > 0) {
            player->contract_extension.years = 2;
            // An extension has its own salary table, whose first entry is the season after the
            // present contract ends.
            player->contract_extension.salary[0] = entry.extension_salary;
        }
        if (entry.disabled)
            put(top->disabled_list, player->player_id);
        EXPECT_EQ(payroll_of(player, false), entry.cost);
    }
    PLAYER *unpaid = signed_player(top, 0, 2);
    unpaid->contract_extension.years = 1;
    unpaid->contract_extension.salary[0] = 900000;
    EXPECT_EQ(payroll_of(unpaid, false), 0);   // no salary this year: nothing rolls over
    // The flag belongs to the league and ends the look ahead for every player, so it has to come
    // after the cases that count next year.
    major->season_end_contracts_done = 1;
    PLAYER *processed = signed_player(top, 600000, 2);
    processed->contract.current_year = 1;
    EXPECT_EQ(payroll_of(processed, false), 600000);   // after the expirations: this season again
}

// Under reserve-clause rules the league contract behind next year's estimate
// draws for its guarantee and its years; asking a payroll must leave the
// game's draws where they stood, whichever estimate prices the player.
TEST_F(Payroll, AReserveClausePayrollAskedBeforeTheExpirationsDrawsNothing)
{
    major->league_state = LEAGUE_STATE_OFFSEASON;
    major->reserve_clause_era = 1;
    major->guaranteed_contracts = 2;
    major->multi_year_contracts = 2;
    struct CASE {
        const char *what;
        uint16_t fa_minimum_years;
        uint16_t arbitration_minimum_years;
    };
    // The player has five service years. With both limits at 0 he never gets to free agency; with
    // 9 and 3 he is past the arbitration limit but short of free agency, which leads to the other
    // estimate.
    const CASE cases[] = {
        {"nobody reaches free agency: his one-year demand", 0, 0},
        {"arbitration-eligible: his one-year award", 9, 3},
    };
    for (const CASE &entry : cases) {
        SCOPED_TRACE(entry.what);
        major->rules_fa_minimum_years = entry.fa_minimum_years;
        major->rules_salary_arbitration_minimum_years = entry.arbitration_minimum_years;
        PLAYER *player = signed_player(top, 900000, 2);
        // Year 1 of a two-year contract is the last one, so next year's cost must be estimated and
        // cannot be read from the contract.
        player->contract.current_year = 1;
        player->mlb_service_years = 5;   // past three years: the guarantee is drawn
        // Seeded only after the player is made, so draws used in building him cannot disturb the
        // comparison. The state still equals the seed as long as nothing has been drawn.
        set_game_random_seed(1901);
        const int32_t cost = payroll_of(player, false);
        EXPECT_GT(cost, 0);
        EXPECT_EQ(get_game_random_state(), 1901u);
        // Asked twice, because a hidden draw could also show as a different price the second time.
        EXPECT_EQ(payroll_of(player, false), cost);
        EXPECT_EQ(get_game_random_state(), 1901u);
    }
}

TEST_F(Payroll, OpenOffersCountWhileThePlayerFavoursNoneOfTheTeam)
{
    PLAYER *courted = free_agent("Courted");
    PLAYER *decided = free_agent("Decided");
    PLAYER *signed_elsewhere = add_player("Signed");
    file_offer(top, courted, 700000);
    CONTRACT_OFFER *liked = file_offer(top, decided, 800000);
    CONTRACT_OFFER *passed = file_offer(top, decided, 750000);
    file_offer(top, signed_elsewhere, 900000);             // no free agent: no longer an open offer
    file_offer(top, courted, 600000, 1);                   // an extension is no new contract
    file_offer(rival, courted, 999000);                    // another team's
    CONTRACT_OFFER *minor = file_offer(top, free_agent("Minor"), 400000);
    // Without a promotion guarantee a minor contract's 400,000 stays out of the total; setting
    // ml_option below brings it in.
    minor->is_major = 0;
    CONTRACT_OFFER *draft = file_offer(top, free_agent("Draft"), 300000);
    draft->submitted = 0;                                  // still being written
    liked->answered = 1;
    passed->answered = 1;
    // Both offers to this player are answered, so only the favoured 800,000 counts and the 750,000
    // drops out. With the 700,000 still unanswered for the other player the total is 1,500,000.
    decided->best_contract_offer_id = liked->offer_id;
    EXPECT_EQ(get_open_offers_total(top), 700000 + 800000);
    signed_player(top, 1000000);
    EXPECT_EQ(get_payroll(top, true, false), 1000000 + 700000 + 800000);
    // The second argument decides whether open offers are added: 2,500,000 with them, 1,000,000
    // without.
    EXPECT_EQ(get_payroll(top, false, false), 1000000);
    minor->ml_option = 1;   // a promotion-guaranteed minor contract counts
    EXPECT_EQ(get_open_offers_total(top), 700000 + 800000 + 400000);
}

// One unanswered or answered offer of the team against each offer the
// player may favour: his favoured offer counts whatever its answer, and
// another only while unanswered and no offer of the team is favoured.
TEST_F(Payroll, AnOffersCostFollowsTheOfferThePlayerFavours)
{
    enum class FAVOURED { NONE, THIS, OTHER_OF_TEAM, WITHDRAWN_OF_TEAM, RIVALS };
    struct CASE {
        const char *what;
        bool answered;
        FAVOURED favoured;
        int32_t cost;
    };
    // Being favoured outweighs being answered. An unanswered offer drops to 0 only when another
    // live offer of the same team is favoured; a rival's offer, or a withdrawn one, does not
    // replace it.
    const CASE cases[] = {
        {"unanswered, none favoured", false, FAVOURED::NONE, 700000},
        {"unanswered and favoured", false, FAVOURED::THIS, 700000},
        {"answered and favoured", true, FAVOURED::THIS, 700000},
        {"unanswered, the team's other favoured", false, FAVOURED::OTHER_OF_TEAM, 0},
        {"unanswered, the team's withdrawn one favoured", false, FAVOURED::WITHDRAWN_OF_TEAM, 700000},
        {"unanswered, a rival's favoured", false, FAVOURED::RIVALS, 700000},
        {"answered, a rival's favoured", true, FAVOURED::RIVALS, 0},
        {"answered, none favoured", true, FAVOURED::NONE, 0},
    };
    for (const CASE &entry : cases) {
        SCOPED_TRACE(entry.what);
        PLAYER *player = free_agent();
        CONTRACT_OFFER *offer = file_offer(top, player, 700000);
        offer->answered = entry.answered ? 1 : 0;
        // The second offer is filed in each case, even where it is not favoured, and carries no
        // salary. The case's name tells whose it is.
        CONTRACT_OFFER *other = file_offer(entry.favoured == FAVOURED::RIVALS ? rival : top, player, 0);
        other->withdrawn = entry.favoured == FAVOURED::WITHDRAWN_OF_TEAM ? 1 : 0;
        // An id of 0 means that the player favours nothing; otherwise the id picks out one of the
        // two offers just filed.
        player->best_contract_offer_id = entry.favoured == FAVOURED::NONE ? 0
                                         : entry.favoured == FAVOURED::THIS ? offer->offer_id
                                                                            : other->offer_id;
        EXPECT_EQ(get_open_offer_cost(*top, *offer), entry.cost);
    }
}

// Offers made, answered, withdrawn and their slots reused in a random
// order: the team's index gives what a walk of the whole table gives.
TEST_F(Payroll, TheOfferIndexAgreesWithAWalkOfTheTable)
{
    // A fixed seed repeats the same 400 steps on each run, so a disagreement can be reproduced.
    set_game_random_seed(12);
    std::vector<PLAYER *> players;
    for (int i = 0; i < 30; ++i)
        players.push_back(free_agent());
    const TEAM *teams[] = {top, rival, south};
    std::vector<CONTRACT_OFFER *> offers;
    for (int step = 0; step < 400; ++step) {
        // The draw is 1 to 3, so about two steps in three file an offer. It stands before the
        // empty check, so a number is used up even when there is nothing to withdraw.
        if (get_random_number(3) > 1 || offers.empty()) {
            const TEAM *team = teams[get_random_number(3) - 1];
            PLAYER *player = players[static_cast<size_t>(get_random_number(30) - 1)];
            offers.push_back(file_offer(team, player, 100000 * get_random_number(20)));
            offers.back()->answered = get_random_number(2) == 1 ? 1 : 0;
            // Favourites move about during the run, which changes the cost of offers filed long
            // before. The index must therefore not hold on to a price worked out at filing time.
            if (get_random_number(3) == 1)
                player->best_contract_offer_id = offers.back()->offer_id;
        } else {
            const size_t pick = static_cast<size_t>(get_random_number(static_cast<int>(offers.size())) - 1);
            offers[pick]->withdrawn = 1;   // its slot is free for the next offer
            // The pointer is dropped at once. After the slot is reused it could stand for a
            // different offer, and a later pick would withdraw the wrong one.
            offers.erase(offers.begin() + static_cast<std::ptrdiff_t>(pick));
        }
        // Happens at steps 0, 40 and so on up to 360, ten times in all, between offers filed the
        // usual way.
        if (step % 40 == 0) {
            // An offer put into the table directly is taken in too.
            auto direct = std::make_unique<CONTRACT_OFFER>();
            direct->contract_team_id = top->team_id;
            direct->player_id = players[0]->player_id;
            direct->submitted = 1;
            direct->salary[0] = 50000;
            // Taken before the add, so the id is one more than the slot the offer goes into.
            direct->offer_id = loaded.contract_offers.count() + 1;
            offers.push_back(direct.get());
            loaded.contract_offers.add(std::move(direct));
        }
    }
    for (const TEAM *team : teams) {
        int64_t walked = 0;
        for (int32_t slot = 0; slot < loaded.contract_offers.count(); ++slot)
            walked += get_open_offer_cost(*team, *loaded.contract_offers.get(slot));
        // Guards the comparison below: two zeros would agree without proving anything.
        EXPECT_GT(walked, 0);
        EXPECT_EQ(get_open_offers_total(team), walked);
    }
    // Saving and loading replaces the table's contents, so the index has to follow the loaded
    // offers. The pointers gathered in the vector are not used after this point.
    loaded.league_folder = std::make_unique<FOLDER>();
    ASSERT_TRUE(loaded.league_folder->set_path("$SAVEDGAMES/Money.lg", true));
    ASSERT_TRUE(loaded.save_contract_offers());
    ASSERT_TRUE(loaded.load_contract_offers());
    int64_t walked = 0;
    for (int32_t slot = 0; slot < loaded.contract_offers.count(); ++slot)
        walked += get_open_offer_cost(*top, *loaded.contract_offers.get(slot));
    EXPECT_EQ(get_open_offers_total(top), walked);
}

TEST_F(Payroll, NextSeasonCountsWhatIsOwedAndARenewalOnce)
{
    PLAYER *running = signed_player(top, 600000, 3);
    // The contract is in its first year, index 0, so index 1 holds next season's pay.
    running->contract.salary[1] = 650000;
    PLAYER *extended = signed_player(top, 600000, 1);
    extended->contract_extension.years = 3;
    extended->contract_extension.salary[0] = 900000;
    PLAYER *young = signed_player(top, 700000, 1);   // last year, under team control, active
    young->mlb_service_years = 1;
    PLAYER *leaving = signed_player(top, 2000000, 1);   // last year, free agency ahead
    leaving->mlb_service_years = 8;
    EXPECT_EQ(get_next_season_payroll(top, false), 650000 + 900000 + MINIMUM);
    // Renewals assumed: each expiring player at his present salary, the
    // young one once (not also at the league's default).
    EXPECT_EQ(get_next_season_payroll(top, true), 650000 + 900000 + 700000 + 2000000);

    CONTRACT_OFFER *extension = file_offer(top, young, 1100000, 1, 2);
    // Filing puts the offer in the league's table; the test also lists it with the player himself.
    // The 1,100,000 then takes the place of the minimum, giving 2,650,000.
    young->offers.push_back(extension);
    EXPECT_EQ(get_next_season_payroll(top, false), 650000 + 900000 + 1100000);   // the open offer, not the default
}

// Each change made while the keeping is open is one the kept players' part
// must not hide: the payroll asked again is the one a fresh ask gives.
TEST_F(Payroll, AKeptNextSeasonPayrollIsAskedAfreshOnceWhatItReadsChanged)
{
    PLAYER *running = signed_player(top, 600000, 3);
    running->contract.salary[1] = 650000;
    PLAYER *leaving = signed_player(top, 2000000, 1);
    leaving->mlb_service_years = 8;
    PLAYER *young = signed_player(top, 700000, 1);   // at the league's default next year while active
    young->mlb_service_years = 1;
    // Asks without renewals, so the same question can be put before a change, after it, and once
    // the keeping has ended.
    const auto next_season = [this] { return get_next_season_payroll(top, false); };
    struct CASE {
        const char *what;
        std::function<void()> change;
        bool forget;
    };
    // The changes pile up, so the order matters. Leaving the active roster takes the young player
    // from the minimum to nothing, the disabled list brings him back, and only then does raising
    // the minimum alter the total. Only that last case calls forget(), as the change is to a
    // league rule and not to a player or roster.
    const CASE cases[] = {
        {"next year's salary raised", [&] { running->contract.salary[1] = 750000; }, false},
        {"an extension signed", [&] {
             leaving->contract_extension.years = 2;
             leaving->contract_extension.salary[0] = 3000000;
         }, false},
        {"sent off the active roster", [&] { remove_id(top->active_roster, young->player_id); }, false},
        {"put on the disabled list", [&] { put(top->disabled_list, young->player_id); }, false},
        {"a player signed into the organisation", [&] { signed_player(farm, 800000, 3); }, false},
        {"the league's minimum raised, then forgotten", [&] { major->rules_minimum_salary = 600000; }, true},
    };
    for (const CASE &entry : cases) {
        SCOPED_TRACE(entry.what);
        int32_t before = 0;
        int32_t asked_again = 0;
        {
            // Keeping lasts as long as this object. The inner block ends it, so the fresh figure
            // further down is worked out without it.
            KEPT_NEXT_SEASON_PAYROLL kept(*top);
            // Asked first with renewals, so that an answer kept under the wrong key would come
            // back for the question without them.
            const int32_t with_renewals = get_next_season_payroll(top, true);
            before = next_season();
            EXPECT_NE(before, with_renewals);   // renewals are in the key
            const int32_t organization = top->players.count();
            // A kept answer still leaves the organisation in the team's players.
            top->get_roster();
            EXPECT_EQ(next_season(), before);
            EXPECT_EQ(top->players.count(), organization);
            entry.change();
            if (entry.forget)
                kept.forget();
            asked_again = next_season();
        }
        // The first check shows that the change really moved the total; without it, a stale answer
        // could pass the second.
        const int32_t fresh = next_season();
        EXPECT_NE(fresh, before);
        EXPECT_EQ(asked_again, fresh);
    }
}

TEST_F(Payroll, StaffPayrollFollowsTheWorldsSystemsAcrossTheOrganization)
{
    const auto hire = [this](int32_t salary) {
        COACH *coach = add_coach();
        coach->contract_salary = salary;
        return coach->player_id;
    };
    top->manager = hire(400000);
    // The largest salary by far, so counting the owner would be obvious in each total.
    top->owner = hire(9000000);   // never staff
    top->head_scout = hire(150000);
    top->scouts3 = 987654;   // names no coach
    farm->pitching_coach = hire(80000);
    farm->scouts0 = hire(30000);
    top->affiliate_team_ids[5] = 777;   // names no team
    // The farm now lists its own parent. A walk that did not remember visited teams would count
    // staff twice or never end.
    farm->affiliate_team_ids[0] = top->team_id;   // a damaged circle: each team once
    struct CASE {
        bool coaches;
        bool scouts;
        int32_t payroll;
    };
    // Coaches are 400,000 + 80,000 and scouts 150,000 + 30,000. Each switch adds its own group,
    // and with both off the staff costs nothing.
    for (const CASE &entry : {CASE{false, false, 0}, CASE{true, false, 480000}, CASE{false, true, 180000},
                              CASE{true, true, 660000}}) {
        SCOPED_TRACE(testing::Message() << entry.coaches << entry.scouts);
        loaded.world->use_coaches = entry.coaches;
        loaded.world->use_scouts = entry.scouts;
        EXPECT_EQ(get_staff_payroll(top), entry.payroll);
        EXPECT_EQ(top->get_staff_payroll(), entry.payroll);
    }
}

TEST_F(Payroll, AverageSalaryAndDraftMoneySkipWhatDoesNotCount)
{
    // With nobody under contract the average is 0, so the empty team must be caught before
    // dividing.
    EXPECT_EQ(get_average_salary(top), 0);
    signed_player(top, 500000);
    signed_player(farm, 800001);
    signed_player(top, 9000000, 0);   // no years: not under contract
    // A player without a major contract must stay out of the count as well as the sum; a third
    // head would pull the average down to about 433,334.
    player_on(top)->contract.is_major = 0;
    EXPECT_EQ(get_average_salary(top), 650001);   // 650,000.5 rounded away from zero

    PLAYER *asking = add_player("Asking");
    asking->draft_bonus_demand = 1200000;
    PLAYER *offered = add_player("Offered");
    offered->draft_bonus_demand = 800000;
    offered->offer_bonus() = 700000;
    offered->offer_ml_salary() = 50000;
    offered->draft_offer_pending() = 1;
    PLAYER *answered = add_player("Answered");
    answered->offer_bonus() = 400000;
    answered->draft_offer_pending() = 1;
    answered->offer_evaluated() = 1;
    // The unknown id 424242 is passed over. Demands are 1,200,000 + 800,000; pending offers are
    // 700,000 bonus plus 50,000 salary, without the 400,000 that has already been evaluated.
    top->unsigned_draft_picks = {asking->player_id, 424242, offered->player_id, answered->player_id};
    EXPECT_EQ(get_draft_demands_total(top), 2000000);
    EXPECT_EQ(get_pending_draft_offers_total(top), 750000);
}

TEST_F(Payroll, ATeamWithoutALeagueOwesNothing)
{
    TEAM *loose = add_loose_team();
    // No league has this id. The contract and the offer below are real amounts, so the zeros come
    // from the missing league and not from an empty team.
    loose->league_id = 99;
    signed_player(loose, 900000);
    file_offer(loose, free_agent(), 500000);
    EXPECT_EQ(get_payroll(loose, true, true), 0);
    EXPECT_EQ(get_open_offers_total(loose), 0);
    EXPECT_EQ(get_next_season_payroll(loose, true), 0);
    EXPECT_EQ(get_average_salary(loose), 0);
}

} // namespace
