// player_rating_comparisons_test.cpp - players order by the ratings a list
// shows, by pitches, role, popularity, draft slot, salary and contract
// status, each falling back as its family says.
#include "model/people/player_rating_comparisons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/people/person_name.h"
#include "model/people/player_comparisons.h"
#include "queries_league_fixture.h"
#include "ui/toolkit/grid_settings.h"

namespace {

using IDS = std::vector<int32_t>;

// The players built here go into one shared list, and each check sorts that list with a comparison
// and reads back the ids. The surnames are mostly chosen so that the alphabet disagrees with the
// value under test; a comparison that skipped its key and went straight to the name would then
// give another order.
class PlayerRatingComparisons : public QueriesLeagueFixture {
protected:
    // Adds a player to the fixture's league and to the list. The league id is set because the
    // contract control order reads the service limits of the player's league, and the service
    // years must fit in a byte.
    PLAYER &player(const char *last, int32_t years_of_service = 0)
    {
        PLAYER &added = add_player();
        // The player is handed a raw pointer to his name entry, so the entry lives on the heap:
        // growing the vector moves the owning pointers but leaves the entry where it is.
        names.push_back(std::make_unique<PERSON_NAME>());
        names.back()->set_text(last);
        added.set_last_name_entry(names.back().get());
        added.league_id = MAJOR_LEAGUE;
        added.mlb_service_years = static_cast<uint8_t>(years_of_service);
        list.add(&added);
        return added;
    }

    // Sorts the shared list in place, so a second call starts from the order the first one left.
    // An expected order is therefore dependable where the comparison separates every two players
    // and leaves no tie to the sort.
    IDS sorted(PTRARRAY::COMPARE compare, intptr_t flag)
    {
        list.sort(compare, flag);
        IDS ids;
        for (int32_t i = 0; i < list.count(); ++i)
            ids.push_back(list.get_as<PLAYER>(i)->player_id);
        return ids;
    }

    std::vector<std::unique_ptr<PERSON_NAME>> names;
    PTRARRAY list;
};

TEST_F(PlayerRatingComparisons, ShownStepsTieByNameWhateverTheRawRating)
{
    world().player_ratings_scale = static_cast<uint8_t>(RATING_SCALE::TWENTY_TO_EIGHTY);
    // 150 and 152 both show as 65 on the 20-80 scale, 190 as 80.
    PLAYER &zorn = player("Zorn");
    PLAYER &able = player("Able");
    PLAYER &moss = player("Moss");
    // Zorn's raw 152 beats Able's 150, yet Able must come first. The swap shows that the displayed
    // step is compared and that the name settles the tie.
    zorn.batting_ratings.overall.contact = 152;
    able.batting_ratings.overall.contact = 150;
    moss.batting_ratings.overall.contact = 190;
    // The order below proves something just while both raw values share a step, so the test stops
    // here if the scale ever tells them apart.
    ASSERT_EQ(get_shown_rating(150, SHOWN_RATING_KIND::CURRENT), get_shown_rating(152, SHOWN_RATING_KIND::CURRENT));
    EXPECT_EQ(sorted(compare_players_by_contact, 0), (IDS{moss.player_id, able.player_id, zorn.player_id}));
    // Flag 1 turns the whole order round, the name tie included: Zorn now stands before Able.
    EXPECT_EQ(sorted(compare_players_by_contact, 1), (IDS{zorn.player_id, able.player_id, moss.player_id}));

    // A scale that shows nothing leaves the names alone.
    world().player_ratings_scale = static_cast<uint8_t>(RATING_SCALE::NONE);
    EXPECT_EQ(sorted(compare_players_by_contact, 0), (IDS{able.player_id, moss.player_id, zorn.player_id}));
    // Without a loaded league the raw ratings order.
    app_state.database = nullptr;
    // Raw 190, 152, 150: Zorn moves ahead of Able, the reverse of their order when both showed the
    // same step.
    EXPECT_EQ(sorted(compare_players_by_contact, 0), (IDS{moss.player_id, zorn.player_id, able.player_id}));
}

TEST_F(PlayerRatingComparisons, OverallRatingByDisplayMode)
{
    PLAYER &zorn = player("Zorn");
    PLAYER &able = player("Able");
    PLAYER &moss = player("Moss");
    // Three different stored values against the alphabet, so that each display mode yields its own
    // order from the same players.
    zorn.display_overall_rating = 71;
    able.display_overall_rating = 40;
    moss.display_overall_rating = 66;
    struct CASE {
        uint8_t mode;
        IDS expected;
    };
    const CASE cases[] = {
        {1, {zorn.player_id, moss.player_id, able.player_id}},
        // 71 and 66 are both four stars, so the name decides.
        {0, {moss.player_id, zorn.player_id, able.player_id}},
        // Hidden: names alone.
        {2, {able.player_id, moss.player_id, zorn.player_id}},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // The mode belongs to the league and not to the players, so changing it between sorts is
        // enough to reorder the same list.
        world().overall_rating_display = c.mode;
        EXPECT_EQ(sorted(compare_players_by_overall_rating, 0), c.expected);
    }
}

TEST_F(PlayerRatingComparisons, FallBacksOfThePitchesRoleAndPopularity)
{
    PLAYER &zorn = player("Zorn");
    PLAYER &able = player("Able");
    PLAYER &moss = player("Moss");
    PLAYER &cole = player("Cole");
    // Equal fastballs by velocity, equal velocity by name.
    for (PLAYER *p : {&zorn, &able, &moss})
        p->pitching_ratings.pitches.rating[0] = 120;
    // Cole gets no velocity, since his lower fastball must put him last before velocity is looked
    // at.
    cole.pitching_ratings.pitches.rating[0] = 60;
    zorn.pitching_ratings.misc.velocity = 9;
    able.pitching_ratings.misc.velocity = 7;
    moss.pitching_ratings.misc.velocity = 9;
    // Moss and Zorn agree on 120 and on velocity 9, so the name puts Moss first. Able has the same
    // fastball but velocity 7 and follows them.
    EXPECT_EQ(sorted(compare_players_by_fastball, 0),
              (IDS{moss.player_id, zorn.player_id, able.player_id, cole.player_id}));

    // Role 0 first in both directions, the others by role.
    zorn.role = 0;
    able.role = 12;
    moss.role = 11;
    cole.role = 0;
    EXPECT_EQ(sorted(compare_players_by_role, 0), (IDS{cole.player_id, zorn.player_id, able.player_id, moss.player_id}));
    // The flag swaps 12 and 11 but leaves the role 0 pair alone: Cole and Zorn keep both their
    // place in front and their name order.
    EXPECT_EQ(sorted(compare_players_by_role, 1), (IDS{cole.player_id, zorn.player_id, moss.player_id, able.player_id}));

    // Popularity 7 is not known: below 0 with the larger first.
    zorn.national_pop = 7;
    able.national_pop = 0;
    moss.national_pop = 6;
    cole.national_pop = 3;
    EXPECT_EQ(sorted(compare_players_by_national_popularity, 0),
              (IDS{moss.player_id, cole.player_id, able.player_id, zorn.player_id}));
}

TEST_F(PlayerRatingComparisons, DraftSlotsAndSalaries)
{
    PLAYER &second_round = player("Zorn");
    PLAYER &supplemental = player("Able");
    PLAYER &first_round = player("Moss");
    // The round decides first and the supplemental mark second. Able would lead by name, so his
    // second place shows that the mark is read before the name.
    second_round.draft_round = 2;
    supplemental.draft_round = 1;
    supplemental.draft_supplemental = 1;
    first_round.draft_round = 1;
    EXPECT_EQ(sorted(compare_players_by_draft_position, 1),
              (IDS{first_round.player_id, supplemental.player_id, second_round.player_id}));

    // No current contract: salary 0, ordered by free-agent type, then name.
    for (PLAYER *p : {&second_round, &supplemental, &first_round})
        p->contract.years = 0;
    // With the salaries level, type 3 goes before type 1 under flag 0, and the two players of type
    // 3 are split by name, Moss before Zorn.
    second_round.free_agent_type = 3;
    supplemental.free_agent_type = 1;
    first_round.free_agent_type = 3;
    EXPECT_EQ(sorted(compare_players_by_salary, 0),
              (IDS{first_round.player_id, second_round.player_id, supplemental.player_id}));
    // The salary needs a contract of at least one year to count, so the years are set together
    // with the first year's amount.
    first_round.contract.years = 1;
    first_round.contract.salary[0] = 500000;
    EXPECT_EQ(sorted(compare_players_by_salary, 0).front(), first_round.player_id);
    // A minor-league salary is not this season's major-league one.
    first_round.contract.is_major = 0;
    EXPECT_EQ(sorted(compare_players_by_salary, 1),
              (IDS{supplemental.player_id, second_round.player_id, first_round.player_id}));
}

TEST_F(PlayerRatingComparisons, ContractControlIsOneConsistentOrder)
{
    LEAGUE &major = league(MAJOR_LEAGUE);
    // With limits 3 and 6, one year of service is below both, four lies between them and seven is
    // past the second, which gives the three statuses.
    major.rules_salary_arbitration_minimum_years = 3;
    major.rules_fa_minimum_years = 6;
    // Two of each status: under control (1 year), arbitration (4), free
    // agency (7).
    const std::pair<const char *, int> people[] = {{"Zorn", 1}, {"Able", 4}, {"Moss", 7},
                                                   {"Cole", 1}, {"Dunn", 4}, {"Egan", 7}};
    std::vector<PLAYER *> all;
    for (const auto &[last, years] : people)
        all.push_back(&player(last, years));
    // Finds an id by surname so that the expected orders read as names. A surname not in the list
    // gives 0, which shows up as a mismatch in the comparison of ids.
    auto id_of = [&](const char *last) {
        for (PLAYER *p : all)
            if (std::string(p->get_last_name()) == last)
                return p->player_id;
        return 0;
    };
    // The statuses run arbitration, free agency, under control, which is neither the order of
    // service years nor its reverse. Inside a status the names ascend.
    EXPECT_EQ(sorted(compare_players_by_contract_control, 0),
              (IDS{id_of("Able"), id_of("Dunn"), id_of("Egan"), id_of("Moss"), id_of("Cole"), id_of("Zorn")}));
    EXPECT_EQ(sorted(compare_players_by_contract_control, 1),
              (IDS{id_of("Zorn"), id_of("Cole"), id_of("Moss"), id_of("Egan"), id_of("Dunn"), id_of("Able")}));
    // Every pair of the nine status pairs, both flags: antisymmetric and
    // transitive over every triple.
    for (intptr_t flag : {0, 1}) {
        for (PLAYER *a : all)
            for (PLAYER *b : all) {
                const int ab = compare_players_by_contract_control(a, b, flag);
                // The loops also pair a player with himself. There the result must equal its own
                // negative, so it has to be 0.
                EXPECT_EQ(ab, -compare_players_by_contract_control(b, a, flag));
                for (PLAYER *c : all) {
                    // If a is not after b and b is not after c, then a must not be after c. A sort
                    // may rely on this, and a comparison that broke it could give an order that
                    // depends on where the players started.
                    if (ab <= 0 && compare_players_by_contract_control(b, c, flag) <= 0) {
                        EXPECT_LE(compare_players_by_contract_control(a, c, flag), 0)
                            << a->get_last_name() << b->get_last_name() << c->get_last_name() << flag;
                    }
                }
            }
    }
    // A player of a league the world lacks: the name order.
    all[0]->league_id = 99;
    EXPECT_EQ(compare_players_by_contract_control(all[0], all[1], 0), compare_players_by_name(all[0], all[1], false));
}

}   // namespace

namespace {

TEST_F(PlayerRatingComparisons, WorkValuesFallToTheSecondValueThenTalent)
{
    PLAYER &one = player("Zorn");
    PLAYER &two = player("Able");
    PLAYER &three = player("Moss");
    // A common first value moves the decision to the second one, where Moss's 1 falls behind the
    // two 2s. Talent 55 against 40 then separates Able from Zorn.
    one.work_value = two.work_value = three.work_value = 7;
    one.second_work_value = 2;
    two.second_work_value = 2;
    three.second_work_value = 1;
    one.values.talent_value = 40;
    two.values.talent_value = 55;
    EXPECT_EQ(sorted(compare_players_by_work_value, 0), (IDS{two.player_id, one.player_id, three.player_id}));
    EXPECT_EQ(sorted(compare_players_by_work_value, 1), (IDS{three.player_id, one.player_id, two.player_id}));
    // Work slots tie by id in the flag's direction.
    one.work_slots[18] = two.work_slots[18] = 3;
    EXPECT_EQ(sorted(compare_players_by_work_slot_18, 0), (IDS{two.player_id, one.player_id, three.player_id}));
}

}   // namespace
