// coach_creation_test.cpp - new coaches by kind: scouts for scouting
// directors, former players where asked, birth years by kind, skills by
// age, and the owner's successor's name.
#include "model/ratings/coach_creation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/people/coach.h"
#include "model/ratings/creation_state.h"
#include "support/loaded_league.h"
#include "support/storyline_trigger_recorder.h"
#include "utilities/game_random.h"

namespace {

// The world's date is set from this year, and the tests subtract birth years from it, so both must
// use the same constant.
constexpr int YEAR = 2026;

class CoachCreation : public LoadedLeagueFixture {
protected:
    void SetUp() override
    {
        set_game_random_seed(808);
        // The date has to stand before any coach is made, since birth years and ages are counted
        // back from it. With 1 June as today, about half of the birthdays in a year are still to
        // come.
        loaded.world->current_date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(YEAR), CALENDAR_DAY(1));
        league = add_league();
    }

    // Retired players, the first half pitchers.
    void fill_retirees(int count)
    {
        for (int i = 0; i < count; ++i) {
            PLAYER *player = add_player("Retiree", static_cast<uint8_t>(i < count / 2 ? 1 : 6));
            // One height and one birth year for all retirees make the copy easy to see: a coach
            // made from any of them must show 190 and 1990.
            player->height = 190;
            player->date_of_birth.set_date(CALENDAR_MONTH(4), CALENDAR_YEAR(1990), CALENDAR_DAY(2));
            loaded.world->retiree_list.add(player);
        }
    }

    LEAGUE *league = nullptr;
};

} // namespace

TEST_F(CoachCreation, KindsAndFormerPlayers)
{
    // No former player is asked for here. The fourth argument asks for one, the fifth for a junior
    // coach.
    std::unique_ptr<COACH> scout = create_coach(&loaded, COACH_SCOUTING_DIRECTOR, league, false, false, nullptr);
    EXPECT_EQ(scout->position, COACH_SCOUT);
    EXPECT_EQ(scout->last_league_id, league->league_id);
    EXPECT_EQ(scout->free_agent, 1);
    EXPECT_GE(scout->seed_1, 1);
    EXPECT_LE(scout->seed_1, 65535);

    fill_retirees(400);
    for (int i = 0; i < 40; ++i) {
        // A former player is asked for and 400 are waiting, yet a trainer is never made from one.
        std::unique_ptr<COACH> trainer = create_coach(&loaded, COACH_TEAM_TRAINER, league, true, false, nullptr);
        ASSERT_EQ(trainer->former_player_id, 0);
    }
    int former_managers = 0;
    for (int i = 0; i < 100; ++i)
        former_managers += create_coach(&loaded, COACH_GENERAL_MANAGER, league, true, false, nullptr)->former_player_id != 0;
    // A general manager comes from the retirees about half the time, so 36 to 64 of the 100 pass.
    EXPECT_GT(former_managers, 35);
    EXPECT_LT(former_managers, 65);
    // The recorder starts after the trainers and general managers, so that its count begins at
    // zero and can be compared with i + 1: one trigger for each pitching coach.
    const STORYLINE_TRIGGER_RECORDER triggers;
    for (int i = 0; i < 40; ++i) {
        std::unique_ptr<COACH> coach = create_coach(&loaded, COACH_PITCHING_COACH, league, true, false, nullptr);
        // A pitching coach asked for as a former player must be one every time. The general
        // managers took at most 64 retirees, so at least 136 of the 200 pitchers are left for
        // these 40.
        ASSERT_NE(coach->former_player_id, 0);
        const PLAYER *former = loaded.get_player(coach->former_player_id);
        // The new coach by his staff type, then the player he was.
        ASSERT_EQ(triggers.calls().size(), static_cast<size_t>(i + 1));
        const RECORDED_STORYLINE_TRIGGER &fired = triggers.calls().back();
        ASSERT_EQ(fired.event_and_types(), (std::vector<int32_t>{73, 7, 2}));
        // Both sides are compared as PERSON pointers, so that the address is that of the same base
        // part for a coach and for a player.
        ASSERT_EQ(fired.object(0), static_cast<PERSON *>(coach.get()));
        ASSERT_EQ(fired.object(1), static_cast<const PERSON *>(former));
        ASSERT_EQ(former->position, POSITION_PITCHER);
        // The player is still found by his id after his change of career; he is marked here and
        // has left only the list of retirees.
        ASSERT_EQ(former->turned_coach, 1);
        ASSERT_EQ(coach->height, 190);
        ASSERT_EQ(coach->date_of_birth.year, 1990);
        ASSERT_EQ(coach->experience, 0);
        ASSERT_STREQ(coach->get_last_name(), "Retiree");
    }
    // Each retiree can be used once. The pitching coaches took 40 and the trainers none, so the
    // rest of the loss must match the general managers counted above.
    EXPECT_EQ(loaded.world->retiree_list.count(), 400 - 40 - former_managers);
}

TEST_F(CoachCreation, BirthYearsByKindAndSkillsByAge)
{
    const struct {
        uint8_t kind;
        bool junior;
        int fewest_years;
        int most_years;
    } cases[] = {{COACH_MANAGER, true, 36, 45}, {COACH_SCOUT, false, 31, 60}, {COACH_OWNER, false, 46, 65}};
    for (const auto &test : cases) {
        SCOPED_TRACE(static_cast<int>(test.kind));
        for (int i = 0; i < 300; ++i) {
            std::unique_ptr<COACH> coach = create_coach(&loaded, test.kind, league, false, test.junior, nullptr);
            // The range is checked on the birth year and not on the age, which also depends on the
            // birthday.
            const int years_back = YEAR - coach->date_of_birth.year;
            ASSERT_GE(years_back, test.fewest_years);
            ASSERT_LE(years_back, test.most_years);
            // Someone born in September 1990 is 36 years back but still 35 on 1 June 2026, so an
            // age one lower is right too.
            ASSERT_GE(coach->age, years_back - 1);
            ASSERT_LE(coach->age, years_back);
            ASSERT_EQ(coach->position, test.kind);
            if (test.kind == COACH_OWNER) {
                ASSERT_GE(coach->skill_spare_1, 1);
                ASSERT_LE(coach->skill_spare_1, 10);
                // An owner gets no scouting skill, while his spare skill is drawn from 1 to 10.
                ASSERT_EQ(coach->scout_major, 0);
            }
        }
    }
    // A scout's drawn 101..200 is scaled by age / 70 seven times in eight.
    int scaled = 0;
    for (int i = 0; i < 400; ++i) {
        std::unique_ptr<COACH> scout = create_coach(&loaded, COACH_SCOUT, league, false, false, nullptr);
        ASSERT_LE(scout->scout_major, 200);
        const double share = scout->age / 70.0;
        // At age 42 the share is 0.6, so a scaled skill lies between 61 and 120. An unscaled one
        // from 101 to 120 is counted as well, which is why the total has only a lower limit. From
        // age 50 on the two ranges overlap too much to tell anything.
        scaled += scout->scout_major <= round_to_int(200 * share) && scout->scout_major >= round_to_int(101 * share)
            && scout->age < 50;
        // The handling of players is not drawn but is the mean of the other two, rounded toward
        // zero.
        ASSERT_EQ(scout->handle_players, (scout->handle_veterans + scout->handle_rookies) / 2);
    }
    EXPECT_GT(scaled, 100);
}

TEST_F(CoachCreation, AnOwnersSuccessorIsHisJuniorOnceOnly)
{
    PLAYER *owner = add_player("Smith");
    owner->set_first_name(&loaded, "Walter");
    owner->age = 70;
    int sons = 0;
    for (int i = 0; i < 200; ++i) {
        std::unique_ptr<COACH> successor = convert_person_to_coach(*owner);
        const std::string last_name = successor->get_last_name();
        ASSERT_TRUE(last_name == "Smith" || last_name == "Smith Jr.") << last_name;
        // The junior suffix and the owner's first name go together. Without the suffix, only the
        // family name is sure to be kept.
        if (last_name == "Smith Jr.") {
            ++sons;
            ASSERT_STREQ(successor->get_first_name(), "Walter");
        }
        ASSERT_EQ(successor->position, COACH_OWNER);
        const int years_back = YEAR - successor->date_of_birth.year;
        // A successor is 21 to 35 years younger than the owner, which for an owner of 70 means
        // born 35 to 49 years back.
        ASSERT_GE(years_back, 70 - 35);
        ASSERT_LE(years_back, 70 - 21);
    }
    EXPECT_GT(sons, 70);
    EXPECT_LT(sons, 130);

    // A name that already ends in the suffix must not get a second one, nor lose the one it has.
    owner->set_last_name(&loaded, "Smith Jr.");
    for (int i = 0; i < 100; ++i)
        ASSERT_STREQ(convert_person_to_coach(*owner)->get_last_name(), "Smith Jr.");
}

namespace {

// The tendencies are drawn in the order of their fields, each pair that
// shares a value drawn once at its first field's place.
TEST(CoachTendencies, AreDrawnInFieldOrder)
{
    COACH drawn;
    COACH *c = &drawn;
    // NARROW uses up one random number. EITHER uses two, the first to choose the scale and the
    // second for the value, so the kind of draw also decides where the next field starts in the
    // sequence.
    enum DRAW { NARROW, EITHER };
    struct FIELD {
        int32_t *first;
        // Null for a field that stands alone. A pair takes its value from one draw, so the second
        // field must not use up a number of its own.
        int32_t *shared;
        DRAW draw;
    };
    const FIELD order[] = {
        {&c->stealing, &c->running, NARROW}, {&c->pinchrun, nullptr, EITHER},
        {&c->pinchhit_pos, nullptr, EITHER}, {&c->pinchhit_pitch, nullptr, EITHER},
        {&c->hook_start, &c->hook_relief, NARROW}, {&c->closer, nullptr, NARROW},
        {&c->lr_matchup, nullptr, EITHER}, {&c->bunt_hit, nullptr, EITHER},
        {&c->bunt, nullptr, EITHER}, {&c->hit_run, nullptr, EITHER},
        {&c->run_hit, nullptr, EITHER}, {&c->squeeze, nullptr, EITHER},
        {&c->pitch_around, nullptr, EITHER}, {&c->intentional_walk, nullptr, EITHER},
        {&c->hold_runner, nullptr, EITHER}, {&c->guard_lines, nullptr, EITHER},
        {&c->infield_in, nullptr, EITHER}, {&c->outfield_in, nullptr, EITHER},
        {&c->corners_in, nullptr, EITHER}, {&c->shift_if, nullptr, EITHER},
        {&c->shift_of, nullptr, EITHER},
    };
    for (uint32_t seed : {1u, 77u, 2024u}) {
        SCOPED_TRACE(seed);
        set_game_random_seed(seed);
        draw_coach_tendencies(c);
        // The same seed replays the sequence, and the loop draws from it as draw_coach_tendencies
        // should have done. One number too many or too few shifts all the fields after it, so a
        // change in the order of the draws shows up here.
        set_game_random_seed(seed);
        for (const FIELD &field : order) {
            int32_t expected = 0;
            if (field.draw == NARROW)
                expected = get_random_number(3) - 2;
            else
                expected = get_random_number(8) == 1 ? get_random_number(5) - 3 : get_random_number(3) - 2;
            EXPECT_EQ(*field.first, expected);
            if (field.shared) {
                EXPECT_EQ(*field.shared, expected);
            }
        }
    }
}

} // namespace
