// storyline_binding_test.cpp - a storyline's subjects: the given ones kept
// and checked, the team they imply, the random draws and their formula, the
// order of the slots, forcing, and every failure leaving the slots alone.
#include "news/storylines/storyline_binding.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "condition_scene.h"
#include "platform/debug_stream.h"
#include "support/test_home.h"
#include "utilities/game_random.h"
#include "utilities/program_log.h"

namespace {

using TYPE = STORYLINE_DATA_OBJECT_TYPE;
using OBJECTS = std::vector<STORYLINE_DATA_OBJECT>;

// The type alone is set unless a condition is named, so object_of(TYPE::PLAYER) adds no condition
// of its own. An argument without a condition has no effect.
STORYLINE_DATA_OBJECT object_of(TYPE type, const char *condition = nullptr, int16_t argument = 0)
{
    STORYLINE_DATA_OBJECT object;
    object.type = type;
    if (condition)
        object.conditions = condition_list(condition, argument);
    return object;
}

// Empty slots are skipped, so the result shows the order of the subjects but not a gap between
// them. The numbers in the expected lists are the enum's own values: 1 league, 2 player, 3 team
// mate, 4 non team mate, 6 manager, 12 team, 13 other team.
std::vector<int> types_of(const STORYLINE_SUBJECT_SLOTS &slots)
{
    std::vector<int> types;
    for (const STORYLINE_SUBJECT_SLOT &slot : slots) {
        if (slot.object)
            types.push_back(static_cast<int>(slot.type));
    }
    return types;
}

// Empty slots are compared too, and by all three fields, so a type or id left behind in a slot
// without an object counts as a change.
bool same_slots(const STORYLINE_SUBJECT_SLOTS &a, const STORYLINE_SUBJECT_SLOTS &b)
{
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].object != b[i].object || a[i].type != b[i].type || a[i].id != b[i].id)
            return false;
    }
    return true;
}

// Gives the first filled slot of the type, or null when there is none. A null result therefore
// fails a comparison with a real subject instead of crashing the test.
const void *slot_of(const STORYLINE_SUBJECT_SLOTS &slots, TYPE type)
{
    for (const STORYLINE_SUBJECT_SLOT &slot : slots) {
        if (slot.object && slot.type == type)
            return slot.object;
    }
    return nullptr;
}

// The condition scene with two players on the first team's roster, one on
// each of two other teams, and the scene's coach as the first team's
// manager.
class StorylineBinding : public TestHomeFixture {
protected:
    StorylineBinding()
    {
        // A fixed seed makes the draws the same on every run. The tests that loop and expect
        // several outcomes, such as both other teams coming up, depend on that.
        set_game_random_seed(11);
        // The scene's own player takes roster slot 0, so his mate goes into slot 1; the other two
        // teams start their rosters at 0.
        scene.team->roster.set(0, scene.player->player_id);
        mate = add_player(scene.team, 1);
        third_team = scene.add_team();
        rival = add_player(scene.other_team, 0);
        third_player = add_player(third_team, 0);
        // The manager is stored as a person's id, not as a pointer. Neither of the other teams is
        // given one here, which the failing manager case below relies on.
        scene.team->manager = scene.coach->player_id;
    }

    PLAYER *add_player(TEAM *team, int roster_slot)
    {
        auto made = std::make_unique<PLAYER>();
        // The plain pointer has to be read before the move, because the unique_ptr is empty
        // afterwards and the database holds the player.
        PLAYER *added = made.get();
        scene.database.add_player(std::move(made));
        added->set_team(team->team_id, team->team_id, scene.league->league_id);
        // Well below the 99 that the tests use as an age nobody reaches.
        added->age = 25;
        // Membership is written on both sides, in the player's team id and in the team's roster,
        // so the two agree whichever one a lookup reads.
        team->roster.set(roster_slot, added->player_id);
        return added;
    }

    // The league first, then the given subjects.
    STORYLINE_SUBJECT_SLOTS given(std::initializer_list<std::pair<void *, TYPE>> subjects = {}) const
    {
        // Value initialisation leaves the unused slots with a null object, which is what types_of
        // and slot_of take as empty.
        STORYLINE_SUBJECT_SLOTS slots{};
        slots[0] = {scene.league, TYPE::LEAGUE, scene.league->league_id};
        size_t next = 1;
        for (const auto &[object, type] : subjects) {
            // The object arrives as a bare void pointer, so the type beside it is the sole record
            // of what it points to. A player must already have been turned into a PERSON pointer
            // by the caller.
            slots[next++] = {object, type, storyline_subject_id(type, object)};
        }
        return slots;
    }

    // Declared before the pointers below, which own nothing and point to objects held by this
    // scene.
    CONDITION_SCENE scene;
    PLAYER *mate = nullptr;
    TEAM *third_team = nullptr;
    PLAYER *rival = nullptr;
    PLAYER *third_player = nullptr;
};

// Turns a PLAYER pointer into its PERSON base before it becomes a void pointer. The slots are read
// back as PERSON, and a void pointer may only be cast back to the type it was made from.
PERSON *person(PERSON *p) { return p; }

TEST_F(StorylineBinding, WithoutDataObjectsTheGivenSubjectsStayInTheirOrder)
{
    // The team is given ahead of the player on purpose: with objects to bind, the implied team
    // ends up last, so an unchanged order shows that nothing was rearranged.
    STORYLINE_SUBJECT_SLOTS slots = given({{scene.other_team, TYPE::TEAM}, {person(rival), TYPE::PLAYER}});
    const STORYLINE_SUBJECT_SLOTS before = slots;
    const uint32_t state = get_game_random_state();
    EXPECT_TRUE(storyline_binding_callback(&scene.database, {}, &slots, false));
    EXPECT_TRUE(same_slots(slots, before));
    EXPECT_EQ(get_game_random_state(), state);   // nothing drawn
    // A missing database is refused even though the slots and the requested object are in order.
    EXPECT_FALSE(storyline_binding_callback(nullptr, {object_of(TYPE::PLAYER)}, &slots, false));
}

TEST_F(StorylineBinding, APlayerAndHisTeamMateDrawnAtRandomComeBeforeTheirTeam)
{
    std::set<const void *> drawn_players;
    int failed = 0;
    // Two of the four players have no mate, so a good share of the 40 runs fail at the second
    // object while the rest show both possible players.
    for (int run = 0; run < 40; ++run) {
        SCOPED_TRACE(run);
        STORYLINE_SUBJECT_SLOTS slots = given();
        // A player drawn from a team of one has no mate: that binding fails.
        if (!bind_storyline_subjects(&scene.database, {object_of(TYPE::PLAYER), object_of(TYPE::TEAM_MATE)}, &slots,
                                     false)) {
            ++failed;
            continue;
        }
        // League, player, team mate, team. No team was asked for: it follows from the player and
        // is placed behind the requested subjects.
        ASSERT_EQ(types_of(slots), (std::vector<int>{1, 2, 3, 12}));
        const auto *player = static_cast<const PERSON *>(slots[1].object);
        const auto *mate_drawn = static_cast<const PERSON *>(slots[2].object);
        const auto *team = static_cast<const TEAM *>(slots[3].object);
        EXPECT_NE(player, mate_drawn);
        EXPECT_EQ(player->team_id, team->team_id);
        EXPECT_EQ(mate_drawn->team_id, team->team_id);
        EXPECT_EQ(slots[1].id, player->player_id);
        EXPECT_EQ(slots[3].id, team->team_id);
        drawn_players.insert(player);
    }
    // Only the first team has two players, so only they can have a mate.
    EXPECT_EQ(drawn_players, (std::set<const void *>{person(scene.player), person(mate)}));
    EXPECT_GT(failed, 0);
}

TEST_F(StorylineBinding, TheDrawTakesTheCandidateTheFormulaNames)
{
    // Candidates in the active list's order: the four players of the league.
    const std::vector<const void *> order = {person(scene.player), person(mate), person(rival), person(third_player)};
    for (uint32_t seed : {1u, 2u, 3u, 40u, 977u}) {
        SCOPED_TRACE(seed);
        set_game_random_seed(seed);
        // Reads the number that the binding will draw, then line by line repeats the choice by
        // hand; seeding again below puts the generator back so that the binding draws the same
        // number.
        const int r = game_rand();
        // The draw is scaled to a place from 1 to 4. With r = 8192 the product is just over 1, so
        // k is 2 and the mate is expected.
        int k = 1 + static_cast<int>(static_cast<double>(r) / 32767 * 4);
        // Needed for the largest draw alone: r = 32767 gives exactly 4, so k would be 5, one past
        // the last candidate.
        k = k > 4 ? 4 : k;
        set_game_random_seed(seed);
        STORYLINE_SUBJECT_SLOTS slots = given();
        ASSERT_TRUE(bind_storyline_subjects(&scene.database, {object_of(TYPE::PLAYER)}, &slots, false));
        EXPECT_EQ(slots[1].object, order[static_cast<size_t>(k - 1)]);
    }
}

TEST_F(StorylineBinding, ANonTeamMateDrawnFirstFixesTheOtherTeam)
{
    std::set<const void *> other_teams;
    for (int run = 0; run < 30; ++run) {
        SCOPED_TRACE(run);
        // With the scene's player given, his team is known, which leaves the rival and the third
        // player as non team mates.
        STORYLINE_SUBJECT_SLOTS slots = given({{person(scene.player), TYPE::PLAYER}});
        ASSERT_TRUE(bind_storyline_subjects(&scene.database,
                                            {object_of(TYPE::NON_TEAM_MATE), object_of(TYPE::OTHER_TEAM)}, &slots,
                                            false));
        // The requested subjects come first, the opponent and his team, then the given player and
        // last the team he implies. The given player has moved from slot 1 to slot 3.
        ASSERT_EQ(types_of(slots), (std::vector<int>{1, 4, 13, 2, 12}));
        const auto *opponent = static_cast<const PERSON *>(slots[1].object);
        // The other team is not a draw of its own: it has to be the team of the opponent already
        // drawn.
        EXPECT_EQ(static_cast<const TEAM *>(slots[2].object)->team_id, opponent->team_id);
        EXPECT_EQ(slots[4].object, scene.team);
        other_teams.insert(slots[2].object);
    }
    EXPECT_EQ(other_teams.size(), 2u);   // both other teams came up
}

TEST_F(StorylineBinding, AKnownTeamsManagerIsTakenAsHeIs)
{
    // No coach of 99 exists; the manager of the given team is taken untested.
    STORYLINE_SUBJECT_SLOTS slots = given({{scene.team, TYPE::TEAM}});
    ASSERT_TRUE(bind_storyline_subjects(&scene.database, {object_of(TYPE::MANAGER, "person_age_min", 99)}, &slots,
                                        false));
    // The manager is placed ahead of the team although the team was given and stood in slot 1
    // before.
    EXPECT_EQ(types_of(slots), (std::vector<int>{1, 6, 12}));
    EXPECT_EQ(slots[1].object, person(scene.coach));
    EXPECT_EQ(slots[1].id, scene.coach->player_id);

    // Without a team his conditions count, and a drawn manager brings his team.
    slots = given();
    EXPECT_FALSE(bind_storyline_subjects(&scene.database, {object_of(TYPE::MANAGER, "person_age_min", 99)}, &slots,
                                         false));
    // The coach is 61, so 60 lets him through where 99 did not. The slots can be used again
    // without a reset because the failed binding left them alone.
    ASSERT_TRUE(bind_storyline_subjects(&scene.database, {object_of(TYPE::MANAGER, "person_age_min", 60)}, &slots,
                                        false));
    EXPECT_EQ(types_of(slots), (std::vector<int>{1, 6, 12}));
    EXPECT_EQ(slots[2].object, scene.team);
}

TEST_F(StorylineBinding, ForcingIgnoresConditionsButStillNeedsCandidates)
{
    // The oldest player in the scene is 27, so no candidate meets this without forcing.
    const OBJECTS too_old = {object_of(TYPE::PLAYER, "person_age_min", 99)};
    STORYLINE_SUBJECT_SLOTS slots = given();
    EXPECT_FALSE(bind_storyline_subjects(&scene.database, too_old, &slots, false));
    EXPECT_TRUE(bind_storyline_subjects(&scene.database, too_old, &slots, true));
    EXPECT_EQ(types_of(slots), (std::vector<int>{1, 2, 12}));

    // The rival is alone on his team: nobody to be his team mate.
    slots = given({{person(rival), TYPE::PLAYER}});
    // Forcing is on here as well; it waives conditions but cannot supply a candidate.
    EXPECT_FALSE(bind_storyline_subjects(&scene.database, {object_of(TYPE::TEAM_MATE)}, &slots, true));
}

TEST_F(StorylineBinding, OfTwoGivenSubjectsOfOneTypeTheLaterStays)
{
    STORYLINE_SUBJECT_SLOTS slots = given({{person(scene.player), TYPE::PLAYER}, {person(mate), TYPE::PLAYER}});
    // The request names one player while two are given. The earlier one is dropped altogether
    // rather than kept behind the later one, so a single type 2 remains below.
    ASSERT_TRUE(bind_storyline_subjects(&scene.database, {object_of(TYPE::PLAYER)}, &slots, false));
    EXPECT_EQ(types_of(slots), (std::vector<int>{1, 2, 12}));
    EXPECT_EQ(slots[1].object, person(mate));
    EXPECT_EQ(slots[2].object, scene.team);
}

TEST_F(StorylineBinding, EveryFailureLeavesTheSlotsUntouched)
{
    STORYLINE_SUBJECT_SLOTS not_a_league{};
    // The team is a real one with its right id, so the type of the first slot is the one thing
    // wrong with it.
    not_a_league[0] = {scene.team, TYPE::TEAM, scene.team->team_id};
    struct CASE {
        const char *name;
        STORYLINE_SUBJECT_SLOTS slots;
        OBJECTS objects;
    };
    // The last case matters most for partial work: the player can be bound before the doctor turns
    // out to have no candidates, and still nothing may reach the slots. The derived team case
    // fails on a subject that was never given, the team implied by the player.
    const CASE cases[] = {
        {"first slot not a league", not_a_league, {object_of(TYPE::PLAYER)}},
        {"given player fails", given({{person(scene.player), TYPE::PLAYER}}),
         {object_of(TYPE::PLAYER, "person_age_min", 99)}},
        {"derived team fails", given({{person(scene.player), TYPE::PLAYER}}),
         {object_of(TYPE::TEAM, "team_city_id", 99)}},
        {"team mate without a player", given(), {object_of(TYPE::TEAM_MATE)}},
        {"non team mate without a team", given(), {object_of(TYPE::NON_TEAM_MATE)}},
        {"other team without a team", given(), {object_of(TYPE::OTHER_TEAM)}},
        {"known team has no manager", given({{scene.other_team, TYPE::TEAM}}), {object_of(TYPE::MANAGER)}},
        {"no other league", given(), {object_of(TYPE::OTHER_LEAGUE)}},
        {"a later object without candidates", given(),
         {object_of(TYPE::PLAYER), object_of(TYPE::DOCTOR)}},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        // The binding works on a copy, which keeps the case's own slots as the record to compare
        // with.
        STORYLINE_SUBJECT_SLOTS slots = c.slots;
        EXPECT_FALSE(bind_storyline_subjects(&scene.database, c.objects, &slots, false));
        EXPECT_TRUE(same_slots(slots, c.slots));
    }
}

TEST_F(StorylineBinding, LeaguesAreDrawnByLevelAmongTheOthers)
{
    LEAGUE *lower = scene.add_league();
    // A larger level number means a lower league, so this one answers to both OTHER_LEAGUE and
    // LOWER_LEAGUE.
    lower->league_level = scene.league->league_level + 2;
    LEAGUE *inactive = scene.add_league();
    // Same level as the lower league, so being inactive is the sole reason it may not be drawn.
    inactive->league_level = scene.league->league_level + 2;
    inactive->league_inactive = 1;
    for (TYPE type : {TYPE::OTHER_LEAGUE, TYPE::LOWER_LEAGUE, TYPE::HIGHER_LEAGUE}) {
        SCOPED_TRACE(static_cast<int>(type));
        STORYLINE_SUBJECT_SLOTS slots = given();
        const bool bound = bind_storyline_subjects(&scene.database, {object_of(type)}, &slots, false);
        // No league stands above the scene's own, so the request for a higher one has no candidate
        // and fails.
        EXPECT_EQ(bound, type != TYPE::HIGHER_LEAGUE);
        if (bound) {
            EXPECT_EQ(slot_of(slots, type), lower);
        }
    }
}

TEST_F(StorylineBinding, TheTraceListsTheSubjectsOnlyInTraceMode)
{
    scene.team->name.set("Hawks");
    const OBJECTS objects = {object_of(TYPE::MANAGER)};
    STORYLINE_SUBJECT_SLOTS slots = given({{scene.team, TYPE::TEAM}});
    init_program_log({false, true});
    // Set after the log has been started in trace mode and before the capture, so that the trace
    // reaches the standard output being captured.
    get_storyline_trace_stream()->set_flags(DEBUG_TO_CONSOLE);
    testing::internal::CaptureStdout();
    ASSERT_TRUE(bind_storyline_subjects(&scene.database, objects, &slots, false));
    const std::string traced = testing::internal::GetCapturedStdout();
    init_program_log({});
    // GoogleTest allows one capture of standard output at a time, so the first had to be collected
    // before this one starts.
    testing::internal::CaptureStdout();
    // The first binding rewrote the slots; starting again from the given team makes the two runs
    // differ in the log mode and not in their subjects.
    slots = given({{scene.team, TYPE::TEAM}});
    ASSERT_TRUE(bind_storyline_subjects(&scene.database, objects, &slots, false));
    const std::string quiet = testing::internal::GetCapturedStdout();
    shutdown_program_log();

    EXPECT_NE(traced.find("start_storyline - Data source objects *IF* the SL will start: - LEAGUE (league) "),
              std::string::npos)
        << traced;
    EXPECT_NE(traced.find(" - MANAGER (coach) "), std::string::npos) << traced;
    EXPECT_NE(traced.find(" - TEAM (team) Hawks"), std::string::npos) << traced;
    EXPECT_EQ(quiet.find("Data source objects"), std::string::npos);
}

}  // namespace
