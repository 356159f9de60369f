// game_lineups_test.cpp - before the first pitch: the roster check against
// the league's limits, the ghost-player targets, the starting pitchers, the
// game lineups from the stored, daily and depth-chart plans, and the
// starter's pitch limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/game_lifecycle.h"
#include "engine/links/ai.h"
#include "engine/links/roster.h"
#include "engine/manager/game_lineups.h"
#include "engine/manager/game_roster.h"
#include "model/leagues/league_log_records.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/player.h"
#include "model/ratings/fatigue.h"
#include "model/ratings/pitch_repertoire.h"
#include "model/teams/team.h"
#include "model/world/sim_interrupt.h"
#include "support/engine_league.h"
#include "utilities/game_random.h"

namespace {

// The fixture behind the roster, lineup and starter tests. A test changes the league, teams or
// options first and then calls make(), because the GAME constructor already reads them: it
// collects the players and sets up their game blocks. The set-up steps are then called directly on
// side 0, the away team, so each one can be checked without playing a game.
class PreGame : public EngineLeagueFixture {
protected:
    // The sim interrupt is reached through free functions and outlives any one fixture. It is
    // lowered before the test and again in the destructor, or a failure raised in one test would
    // still read as raised in the next.
    PreGame() { request_sim_interrupt(false, VOND_STRING(""), SIM_INTERRUPT_NO_PAGE, 0); }
    ~PreGame() override { request_sim_interrupt(false, VOND_STRING(""), SIM_INTERRUPT_NO_PAGE, 0); }

    // Without an argument the fixture's own scheduled game is used. The new GAME is built before
    // the old one is destroyed, and every reference returned by an earlier call dangles from then
    // on, so a loop must take a fresh reference on each pass.
    GAME &make(SCHEDULED_GAME *scheduled = nullptr)
    {
        made = std::make_unique<GAME>(scheduled ? scheduled : game, &options);
        return *made;
    }
    // The team keeps the first `count` players of its active roster, adding
    // more when it has fewer.
    void set_active_count(TEAM &t, int count)
    {
        // Slots from `count` upwards are emptied first. The players keep their team and merely
        // leave the active roster.
        for (int slot = 0; slot < TEAM_ROSTER_SLOTS; ++slot)
            if (slot >= count)
                t.active_roster[slot] = 0;
        // Players already in a slot stay, so only gaps are filled. The position 2 + slot % 8 runs
        // from 2 to 9 (slot 7 gives 9, slot 8 gives 2 again), which means an added player is never
        // a pitcher.
        for (int slot = 0; slot < count; ++slot)
            if (t.active_roster[slot] == 0)
                add_player(&t, static_cast<uint8_t>(2 + slot % 8), slot);
    }
    // The result of the lookup is dereferenced unchecked, so the rotation slot must hold the id of
    // a player in the database.
    PLAYER &rotation_pitcher(TEAM &t, int slot) { return *database.get_player(t.pitching_staff.rotation[slot]); }
    const TEAM &away() { return team(AWAY_TEAM); }

    // Each GAME gets the address of these options. They are declared ahead of `made` so that they
    // are destroyed after it, and a test sets them before make().
    GAME_OPTIONS options;
    std::unique_ptr<GAME> made;
};

TEST_F(PreGame, TheActiveRosterIsCheckedAgainstTheGamesLimit)
{
    struct CASE {
        int16_t type;
        int players;
        uint16_t limit;
        bool passes;
    };
    // The 9 and 8 player rows straddle the minimum of nine. The same 27 players against a limit of
    // 26 fail in the regular season and pass in an exhibition, so the maximum depends on the type
    // of game.
    const CASE cases[] = {
        {GT_SPRING, 60, 25, true},     // spring training has no upper limit
        {GT_REGULAR, 9, 25, true},
        {GT_REGULAR, 8, 25, false},
        {GT_REGULAR, 30, 19, true},    // a limit of 19 or less is no maximum
        {GT_REGULAR, 27, 26, false},
        {GT_EXHIBITION, 27, 26, true},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.players));
        // A raised interrupt keeps its first message, so without this reset a failing case would
        // be compared with the text of an earlier one.
        request_sim_interrupt(false, VOND_STRING(""), SIM_INTERRUPT_NO_PAGE, 0);
        league->rules_active_roster_limit = c.limit;
        set_active_count(team(AWAY_TEAM), c.players);
        GAME &g = make(&add_game(c.type, 6, 15));
        EXPECT_EQ(check_game_roster(&g, 0), c.passes);
        // The return value and the interrupt must agree: a failed check raises it, a passed one
        // leaves it down.
        EXPECT_EQ(is_sim_interrupt_raised(), !c.passes);
        if (!c.passes) {
            EXPECT_EQ(std::string(get_sim_interrupt().message.c_str()),
                      "AWY has an illegal number of players on the active roster! (" + std::to_string(c.players) + ")");
        }
    }
    // A human manager's team: the box names where he mends it.
    request_sim_interrupt(false, VOND_STRING(""), SIM_INTERRUPT_NO_PAGE, 0);
    team(AWAY_TEAM).human_team = 1;
    league->rules_active_roster_limit = 25;
    set_active_count(team(AWAY_TEAM), 8);
    GAME &g = make(&add_game(GT_REGULAR, 6, 16));
    EXPECT_FALSE(check_game_roster(&g, 0));
    const std::string message = get_sim_interrupt().message.c_str();
    // rfind with a start of 0 can match only at the very beginning, so this is a prefix test. The
    // sentence is the one a computer team gets, and for a human team more text follows it.
    EXPECT_EQ(message.rfind("AWY has an illegal number of players on the active roster! (8)", 0), 0u) << message;
    EXPECT_NE(message.find("team transaction screen"), std::string::npos) << message;
    EXPECT_NE(message.find("on its Action menu"), std::string::npos) << message;
    team(AWAY_TEAM).human_team = 0;
}

TEST_F(PreGame, ASecondFailureKeepsTheFirstMessage)
{
    set_active_count(team(AWAY_TEAM), 8);
    GAME &g = make();
    EXPECT_FALSE(check_game_roster(&g, 0));
    const std::string first = get_sim_interrupt().message.c_str();
    // Seven players would give a message ending in (7). The text must still be the one with (8),
    // since the interrupt was not lowered between the two checks.
    set_active_count(team(AWAY_TEAM), 7);
    EXPECT_FALSE(check_game_roster(&g, 0));
    EXPECT_EQ(get_sim_interrupt().message.c_str(), first);
}

TEST_F(PreGame, AReserveRosterOverItsLimitStopsTheGame)
{
    TEAM &t = team(AWAY_TEAM);
    // Three players of the team who are neither active nor disabled.
    for (int slot = 23; slot < 26; ++slot)
        t.active_roster[slot] = 0;
    // Three reserves against a limit of 3 pass and against 2 fail, so the limit itself is still
    // allowed.
    for (uint16_t limit : {uint16_t{3}, uint16_t{2}}) {
        SCOPED_TRACE(limit);
        request_sim_interrupt(false, VOND_STRING(""), SIM_INTERRUPT_NO_PAGE, 0);
        league->rules_reserve_roster_limit = limit;
        GAME &g = make();
        EXPECT_EQ(check_game_roster(&g, 0), limit == 3);
        if (limit == 2) {
            EXPECT_EQ(std::string(get_sim_interrupt().message.c_str()),
                      "AWY has an illegal number of players on the reserve roster! (3)");
        }
    }
}

// Kept at namespace scope so that the link's captureless lambda can count in it. The test sets it
// to zero before use.
int allstar_selections = 0;

TEST_F(PreGame, AnAllStarTeamWithoutPlayersIsSelectedAgainAndTheGameIsNotPlayed)
{
    ENGINE_ROSTER_LINK link;
    link.select_allstar_teams = [](LEAGUE *) { ++allstar_selections; };
    // The link is installed through a free function and not on the game, so it would stay in force
    // after this test. The default one is put back at the end.
    set_engine_roster_link(link);
    allstar_selections = 0;
    set_active_count(team(AWAY_TEAM), 0);
    SCHEDULED_GAME &allstar = add_game(GT_ALLSTAR, 7, 14);
    // The hook counts the call but adds no players, so the team is still empty afterwards. The
    // count of 1 shows that the selection is not tried over and over, and the game stays unplayed.
    sim_a_game(&allstar);
    EXPECT_EQ(allstar_selections, 1);
    EXPECT_FALSE(allstar.played);
    set_engine_roster_link(ENGINE_ROSTER_LINK());
}

// Carries the id into the captureless signing hook, so it must be set before the roster check
// runs.
int32_t player_to_sign = 0;

TEST_F(PreGame, APlayerSignedToFillTheRosterIsSetUpForTheGameAsTheOthersWere)
{
    ENGINE_ROSTER_LINK link;
    // With eight active players slot 8 is the first free one. Filling it brings the roster to the
    // minimum of nine, and the true return reports that the signing worked.
    link.sign_free_agents = [](TEAM *t) {
        t->active_roster[8] = player_to_sign;
        return true;
    };
    set_engine_roster_link(link);
    TEAM &t = team(AWAY_TEAM);
    // A pitcher of the team off its active roster when the game is made,
    // his block as his last game left it; the check signs him to make nine.
    PLAYER &signed_pitcher = add_player(&t, 1, 40);
    signed_pitcher.true_pitching_ratings.misc.stamina = 80;
    t.active_roster[40] = 0;
    player_to_sign = signed_pitcher.player_id;
    set_active_count(t, 8);
    // The game has to be made while the pitcher is off the active roster. Otherwise the
    // constructor would set him up and the check would have nothing left to do for him.
    GAME &g = make();
    // These leftovers are planted on purpose: a rest of 3, a pitch limit of 0 and defensive
    // ratings of 0 would survive if the check added him to the game without setting up his block.
    signed_pitcher.game_block.rest_at_start = 3;
    signed_pitcher.game_block.pitch_limit_today = 0;
    std::fill(std::begin(signed_pitcher.game_block.defense_scaled), std::end(signed_pitcher.game_block.defense_scaled), 0);
    const int16_t pitchers_made_with = g.roster_pitchers[0];
    ASSERT_TRUE(check_game_roster(&g, 0));
    ASSERT_EQ(t.game_players.count(), 9);
    EXPECT_EQ(g.roster_pitchers[0], pitchers_made_with + 1);
    // A copy, not a reference, because the next make() writes to this same block.
    const PLAYER_GAME_BLOCK after_check = signed_pitcher.game_block;
    // A game made with him on the roster sets him up as the check did.
    make();
    const PLAYER_GAME_BLOCK &made = signed_pitcher.game_block;
    // Rules out the empty match in which both set-ups left the limit at 0.
    EXPECT_GT(made.pitch_limit_today, 0);
    EXPECT_EQ(after_check.pitch_limit_today, made.pitch_limit_today);
    EXPECT_EQ(after_check.rest_at_start, made.rest_at_start);
    EXPECT_EQ(after_check.repertoire_stuff, made.repertoire_stuff);
    EXPECT_TRUE(std::equal(std::begin(after_check.defense_scaled), std::end(after_check.defense_scaled),
                           std::begin(made.defense_scaled)));
    set_engine_roster_link(ENGINE_ROSTER_LINK());
}

TEST_F(PreGame, AMinorTeamOfALeagueWithGhostPlayersIsNeverChecked)
{
    auto parent = std::make_unique<LEAGUE>();
    parent->league_id = 2;
    // The permission sits on the parent league. The team's own league merely points to it through
    // parent_league_id, which must match the id given here.
    parent->allow_ghost_players = 1;
    world().leagues.add(std::move(parent));
    league->parent_league_id = 2;
    set_active_count(team(AWAY_TEAM), 0);
    GAME &g = make();
    // An empty roster would fail the minimum of nine in an ordinary league, so passing here shows
    // that the check is skipped and not merely relaxed.
    EXPECT_TRUE(check_game_roster(&g, 0));
    EXPECT_FALSE(is_sim_interrupt_raised());
}

// A function-local static gives the captureless removal hook somewhere to record ids. It keeps its
// contents between uses, so the test clears it first.
std::vector<int32_t> &removed_ghosts()
{
    static std::vector<int32_t> ids;
    return ids;
}

TEST_F(PreGame, GhostPlayersCompleteAMinorTeamAndAreTheOnesRemovedAfterTheGame)
{
    auto parent = std::make_unique<LEAGUE>();
    parent->league_id = 2;
    parent->allow_ghost_players = 1;
    world().leagues.add(std::move(parent));
    league->parent_league_id = 2;
    TEAM &t = team(AWAY_TEAM);
    // Five starters and three infielders are left of the roster.
    for (int slot = 5; slot < TEAM_ROSTER_SLOTS; ++slot)
        if (slot < 13 || slot > 15)
            t.active_roster[slot] = 0;
    ENGINE_AI_LINK link;
    // The hook is given a team and may be called for either side, hence the filter on the away
    // team. It reads game_players, so that list must still be filled when the hook runs.
    link.remove_ghost_players = [](TEAM *team) {
        if (team->team_id != AWAY_TEAM)
            return;
        for (int32_t i = 0; i < team->game_players.count(); ++i)
            if (team->game_players.get_as<PLAYER>(i)->temporary_player)
                removed_ghosts().push_back(team->game_players.get_as<PLAYER>(i)->player_id);
    };
    set_engine_ai_link(link);
    removed_ghosts().clear();
    // The ghosts are generated with random numbers. A fixed seed makes the same ones appear on
    // each run.
    set_game_random_seed(85);

    // The ghosts join while the game is made: the counts below are checked before any other step
    // has run.
    GAME &g = make();
    const GHOST_ROSTER_TARGETS targets = ghost_roster_targets(league->rules_active_roster_limit, 5, 0, 0, false);
    EXPECT_EQ(t.game_players.count(), league->rules_active_roster_limit);
    std::vector<int32_t> ghosts;
    int pitchers = 0;
    for (int32_t i = 0; i < t.game_players.count(); ++i) {
        const PLAYER *player = t.game_players.get_as<PLAYER>(i);
        if (player->temporary_player)
            ghosts.push_back(player->player_id);
        pitchers += player->position == POSITION_PITCHER ? 1 : 0;
    }
    // Eight real players remain, slots 0 to 4 and 13 to 15, and ghosts make up the rest. With a
    // limit of 25 that would be 17.
    EXPECT_EQ(ghosts.size(), static_cast<size_t>(league->rules_active_roster_limit - 8));
    // A requested pitcher now and then comes out a two-way player listed at
    // his field position, so the staff is checked rather than the exact split.
    EXPECT_GE(pitchers, targets.starters + targets.relievers - 2);
    for (int slot = 0; slot < 5; ++slot)
        EXPECT_NE(t.pitching_staff.rotation[slot], 0) << slot;
    EXPECT_NE(t.pitching_staff.closers[0], 0);
    // The three calls must run in this order. The removal hook has to have run by the end of
    // finish_game, as the recorded ids are compared right after it.
    ASSERT_TRUE(prepare_game(&g));
    start_game(&g);
    finish_game(&g);
    // Comparing the vectors checks the order as well as the ids: both were gathered by walking
    // game_players from the front, so the list must not have been rearranged or lost a ghost in
    // between.
    EXPECT_EQ(removed_ghosts(), ghosts);
    set_engine_ai_link(ENGINE_AI_LINK());
}

TEST(GhostRosterTargets, TheTargetsFillTheRosterLimit)
{
    struct CASE {
        int limit, rotation, a, b;
        bool dh;
        int total;
    };
    // Above 22 (with the settings' g) the targets add up to the limit,
    // otherwise to the limit less 1 and g.
    const CASE cases[] = {{25, 5, 0, 0, true, 25}, {25, 5, 0, 0, false, 25}, {0, 5, 0, 0, true, 25},
                          {26, 4, 1, -1, false, 26}, {20, 5, 1, -1, true, 18}};
    // A limit of 0 is treated like 25, and a limit of 20 gives a total of 18.
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.limit);
        const GHOST_ROSTER_TARGETS t = ghost_roster_targets(c.limit, c.rotation, c.a, c.b, c.dh);
        // each_field_position is a number per position, so it counts seven times; catchers and
        // designated hitters have their own targets.
        const int total = t.catchers + 7 * t.each_field_position + t.designated_hitters + t.starters + t.relievers
                          + t.extra_infielders + t.extra_outfielders;
        EXPECT_EQ(total, c.total);
        EXPECT_EQ(t.designated_hitters, c.dh ? 1 : 0);
        EXPECT_EQ(t.starters, c.rotation);
    }
}

TEST_F(PreGame, AClinchedTeamRestsItsTopTwoStartersInTheLastGames)
{
    TEAM &t = team(AWAY_TEAM);
    t.g = 160;   // two of 162 games left
    // A magic number of 0 means the team has clinched and 1 that it has not quite. Of the six
    // combinations only 0 with slot 0 or 1 rests the starter.
    for (int16_t magic : {int16_t{0}, int16_t{1}}) {
        for (int slot : {0, 1, 2}) {
            SCOPED_TRACE(std::to_string(magic) + " " + std::to_string(slot));
            t.magic_number = magic;
            // next_starter counts from 1 while the rotation is indexed from 0, so slot 0 is stored
            // as 1.
            t.pitching_staff.next_starter = static_cast<uint8_t>(slot + 1);
            GAME &g = make();
            set_starting_pitcher(&g, 0);
            // set_starting_pitcher puts the rotation's man at position 1 first. Asserting that
            // here makes sure any change seen below comes from choose_starting_pitcher.
            ASSERT_EQ(t.position_player[1], &rotation_pitcher(t, slot));
            choose_starting_pitcher(&g, 0);
            const bool rested = magic == 0 && slot < 2;
            EXPECT_EQ(t.position_player[1] != &rotation_pitcher(t, slot), rested);
            ASSERT_NE(t.position_player[1], nullptr);
            EXPECT_EQ(t.position_player[1]->position, POSITION_PITCHER);
        }
    }
}

TEST_F(PreGame, AHumanSidesTiredStarterStaysAndAnInjuredOneIsReplaced)
{
    options.human_managed[0] = 1;
    TEAM &t = team(AWAY_TEAM);
    PLAYER &starter = rotation_pitcher(t, 0);
    starter.fatigue_pitches[FATIGUE_DAYS - 2] = 110;   // pitched a full game yesterday
    // The pitcher must really be too tired to play, or his staying in the game would prove nothing
    // about human-managed sides.
    ASSERT_FALSE(starter.is_available_to_play(true));
    GAME &g = make();
    set_starting_pitcher(&g, 0);
    choose_starting_pitcher(&g, 0);
    EXPECT_EQ(t.position_player[1], &starter);

    // The fatigue from above remains, so the injury is the one thing that differs from the first
    // game.
    starter.injury_is_injured = 1;
    GAME &again = make();
    set_starting_pitcher(&again, 0);
    choose_starting_pitcher(&again, 0);
    ASSERT_NE(t.position_player[1], nullptr);
    EXPECT_NE(t.position_player[1], &starter);
}

// The stored lineup names a catcher whose short injury left him on the
// active roster: out for the game, a fit player takes his place; only
// day to day, he keeps it.
TEST_F(PreGame, AHumanSidesInjuredRegularGivesHisPlaceToAFitPlayer)
{
    options.human_managed[0] = 1;
    TEAM &t = team(AWAY_TEAM);
    // Stays -1 when the stored lineup has no catcher, and the assertion below then stops the test
    // before the value is used as an index.
    int stored_slot = -1;
    for (int slot = 0; slot < LINEUP_SPOTS; ++slot)
        if (t.lineups[0][slot].position == GP_CATCHER)
            stored_slot = slot;
    ASSERT_GE(stored_slot, 0);
    PLAYER &catcher = *database.get_player(t.lineups[0][stored_slot].player_id);
    // The injured flag is set in both passes, and just the day-to-day flag differs. That flag
    // alone must decide whether the catcher is replaced.
    for (const bool day_to_day : {false, true}) {
        SCOPED_TRACE(day_to_day);
        catcher.injury_is_injured = 1;
        catcher.injury_dtd_injury = day_to_day ? 1 : 0;
        GAME &g = make();
        // The order matters: the starter is set, the stored lineup is built, and
        // check_manager_lineup then replaces those who cannot play.
        set_starting_pitcher(&g, 0);
        build_game_lineup(&g, 0);
        check_manager_lineup(&g, 0);
        // 0 is the answer for a lineup with no gap.
        EXPECT_EQ(first_unfilled_position(&g, 0), 0);
        const PLAYER *behind_the_plate = nullptr;
        for (const LINEUP_SPOT &spot : t.batting_order)
            if (spot.position == GP_CATCHER)
                behind_the_plate = database.get_player(spot.player_id);
        ASSERT_NE(behind_the_plate, nullptr);
        EXPECT_EQ(behind_the_plate == &catcher, day_to_day);
        EXPECT_TRUE(behind_the_plate == &catcher || !behind_the_plate->injury_is_injured);
        // The substitute also inherits the batting slot, so the rest of the order does not move.
        EXPECT_EQ(t.batting_order[stored_slot].position, GP_CATCHER);
    }
}

// The first position from catcher to right field (designated hitter too when
// used) that no player in the order holds; a slot without a player holds none.
TEST_F(PreGame, TheFirstUnfilledPositionIsTheLowestNobodyHolds)
{
    struct CASE {
        const char *order;
        bool dh;
        int first;
    };
    // Each slot's position code as a digit, 'a' the designated hitter; 'A'
    // to 'I' positions 1 to 9 in a slot without a player.
    const CASE cases[] = {
        {"123456789", false, 0},  {"123456789", true, GP_DESIGNATED_HITTER}, {"a23456789", true, 0},
        {"1234567a9", false, GP_CENTER_FIELD}, {"123456799", false, GP_CENTER_FIELD},
        {"1B3456789", false, GP_CATCHER},      {"111111111", false, GP_CATCHER},
        {"198765432", false, 0},  {"12345678I", false, GP_RIGHT_FIELD},
    };
    GAME &g = make();
    TEAM &t = *g.teams[0];
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.order);
        g.dh_in_use[0] = c.dh ? 1 : 0;
        for (int slot = 0; slot < GAME_LINEUP_SLOTS; ++slot) {
            const char code = c.order[slot];
            const bool empty = code >= 'A' && code <= 'I';
            // Lower-case 'a' lies outside the 'A' to 'I' range, so the two uses do not clash. 'B'
            // gives 'B' - 'A' + 1 = 2, and '7' gives 7.
            const int position = code == 'a' ? GP_DESIGNATED_HITTER : empty ? code - 'A' + 1 : code - '0';
            // The ids 100 and up simply mark a slot as taken; 0 marks it as empty. Each order
            // string must have one character for every lineup slot.
            t.batting_order[slot] = {empty ? 0 : 100 + slot, static_cast<uint8_t>(position)};
        }
        EXPECT_EQ(first_unfilled_position(&g, 0), c.first);
    }
}

TEST_F(PreGame, ADayLineupIsUsedWithAtMostThreeEmptySlots)
{
    TEAM &t = team(AWAY_TEAM);
    t.use_7_day_lineups = 1;
    // The day of the week counts from 1 and the daily lineups are indexed from 0.
    const int day = world().current_date.get_day_of_week() - 1;
    for (int empty : {4, 3}) {
        SCOPED_TRACE(empty);
        // The front of the stored lineup is copied and the tail left blank. With nine spots and
        // three empty, spots 0 to 5 are filled and 6 to 8 are not.
        for (int slot = 0; slot < LINEUP_SPOTS; ++slot)
            t.daily_lineups[day][slot] = slot < LINEUP_SPOTS - empty ? t.lineups[0][slot] : LINEUP_SPOT{};
        GAME &g = make();
        set_starting_pitcher(&g, 0);
        build_game_lineup(&g, 0);
        EXPECT_EQ(g.day_lineup_used[0], empty <= 3 ? 1 : 0);
        if (empty <= 3) {
            // The last of the empty slots goes to the pitcher, so he bats ninth.
            EXPECT_EQ(g.pitcher_batting_slot[0], LINEUP_SPOTS - 1);
        }
    }
}

TEST_F(PreGame, WithoutTheDesignatedHitterTheStoredHittersSlotGoesToThePitcher)
{
    TEAM &t = team(AWAY_TEAM);
    // The stored lineup lists a designated hitter third and the pitcher nowhere.
    for (int slot = 0; slot < LINEUP_SPOTS; ++slot)
        t.lineups[0][slot] = t.lineups[2][slot];
    // The copied lineup has its designated hitter last, at index 8. The swap moves him to index 2,
    // so a pitcher found there cannot have come from a habit of batting him ninth.
    std::swap(t.lineups[0][2], t.lineups[0][8]);
    ASSERT_EQ(t.lineups[0][2].position, GP_DESIGNATED_HITTER);
    GAME &g = make();
    // The test depends on a game without the designated hitter; with one, his slot would not fall
    // free.
    ASSERT_EQ(g.dh_in_use[0], 0);
    set_starting_pitcher(&g, 0);
    build_game_lineup(&g, 0);
    complete_computer_lineup(&g, 0);
    EXPECT_EQ(g.pitcher_batting_slot[0], 2);
    EXPECT_EQ(t.batting_order[2].position, GP_PITCHER);
    EXPECT_EQ(first_unfilled_position(&g, 0), 0);
}

TEST_F(PreGame, AUtilityManEveryThirdGameStartsTwoTeamGamesAfterHisLast)
{
    TEAM &t = team(AWAY_TEAM);
    t.g = 20;
    PLAYER &utility = *database.get_player(t.active_roster[24]);
    // He started at his position the day before yesterday; the team played
    // yesterday too.
    SCHEDULED_GAME &earlier = add_game(GT_REGULAR, 6, 13);
    // This batting line is what shows that he started: it names the earlier game and his position,
    // and gs is 1.
    auto line = std::make_unique<BASIC_BATTING_STATS>();
    line->game_id = earlier.game_id;
    line->position = utility.position;
    line->gs = 1;
    utility.game_batting_lines.add(std::move(line));
    // Both days need a result, since his turn is counted in games the team played.
    for (int day : {13, 14}) {
        auto result = std::make_unique<GAME_RESULT>();
        result->day = static_cast<uint8_t>(day);
        result->month = 6;
        t.game_results.add(std::move(result));
    }
    GAME &g = make();
    // This must come before the questions below, which read the marks it leaves.
    check_manager_lineup(&g, 0);   // marks the team's game days
    // He started on the 13th and the team played again on the 14th, so today's is the third game
    // counted from his start. An interval of 3 is therefore due, and one of 4 is a game short.
    EXPECT_TRUE(depth_player_due_to_start(&g, 0, &utility, utility.position, 3));
    EXPECT_FALSE(depth_player_due_to_start(&g, 0, &utility, utility.position, 4));
    EXPECT_FALSE(depth_player_due_to_start(&g, 0, &utility, utility.position + 1, 4));
}

TEST_F(PreGame, AUtilityManReplacingTheLeadoffHitterBatsSeventh)
{
    TEAM &t = team(AWAY_TEAM);
    t.exhibition_record.g = 1;   // every second exhibition game is his
    // Taken as copies, so the expected values do not depend on what the later steps do to the
    // stored lineup.
    const LINEUP_SPOT leadoff = t.lineups[0][0];
    const LINEUP_SPOT seventh = t.lineups[0][6];
    PLAYER &utility = *database.get_player(t.active_roster[24]);
    // The 2 is the interval in games: he takes the position in every second one.
    t.depth_chart[0][leadoff.position].backups[0] = {utility.player_id, 2, 0};
    GAME &g = make(&add_game(GT_EXHIBITION, 6, 15));
    set_starting_pitcher(&g, 0);
    build_game_lineup(&g, 0);
    complete_computer_lineup(&g, 0);
    // He takes over the leadoff man's position but not his batting slot. He goes to index 6, and
    // the regular seventh hitter moves up to index 0 with his own position unchanged.
    EXPECT_EQ(t.batting_order[6].player_id, utility.player_id);
    EXPECT_EQ(t.batting_order[6].position, leadoff.position);
    EXPECT_EQ(t.batting_order[0].player_id, seventh.player_id);
    EXPECT_EQ(t.batting_order[0].position, seventh.position);
}

TEST_F(PreGame, EachUtilityMansFitnessIsHisOwnAndAskedAfreshEachGame)
{
    TEAM &t = team(AWAY_TEAM);
    t.exhibition_record.g = 1;   // every second exhibition game is a utility man's
    const LINEUP_SPOT first = t.lineups[0][0];
    const LINEUP_SPOT second = t.lineups[0][1];
    PLAYER &utility_a = *database.get_player(t.active_roster[24]);
    PLAYER &utility_b = *database.get_player(t.active_roster[25]);
    PLAYER &utility_c = *database.get_player(t.active_roster[23]);
    struct CASE {
        const char *name;
        bool a_hurt;
        int32_t first_backups[2];
        int32_t second_backups[2];
        int32_t first_starter;    // at the first hitter's position
        int32_t second_starter;   // at the second's
    };
    // A hurt man comes before the same man fit: an answer kept from an
    // earlier game would keep him out.
    const CASE cases[] = {
        {"a hurt first man gives his place to the second", true, {utility_a.player_id, utility_b.player_id}, {0, 0},
         utility_b.player_id, second.player_id},
        {"a hurt man backing up two positions gives both up", true, {utility_a.player_id, utility_b.player_id},
         {utility_a.player_id, utility_c.player_id}, utility_b.player_id, utility_c.player_id},
        {"a fit man backing up two positions takes the first", false, {utility_a.player_id, 0},
         {utility_a.player_id, 0}, utility_a.player_id, second.player_id},
    };
    // Returns 0 when nobody in the order holds the position, which matches none of the expected
    // starters.
    const auto starter_at = [&t](int position) {
        for (const LINEUP_SPOT &spot : t.batting_order)
            if (spot.position == position)
                return spot.player_id;
        return 0;
    };
    int day = 15;
    for (const CASE &test_case : cases) {
        SCOPED_TRACE(test_case.name);
        // The player objects live through the whole loop, so the flag is written in each case and
        // not just when he is hurt.
        utility_a.injury_is_injured = test_case.a_hurt ? 1 : 0;
        for (int backup = 0; backup < 2; ++backup) {
            // Both backup places are overwritten for both positions, so nothing carries over from
            // the case before. An id of 0 leaves the place empty.
            t.depth_chart[0][first.position].backups[backup] = {test_case.first_backups[backup], 2, 0};
            t.depth_chart[0][second.position].backups[backup] = {test_case.second_backups[backup], 2, 0};
        }
        // Each case gets its own date, the 15th, 16th and 17th.
        GAME &g = make(&add_game(GT_EXHIBITION, 6, day++));
        set_starting_pitcher(&g, 0);
        build_game_lineup(&g, 0);
        complete_computer_lineup(&g, 0);
        // In the third case the same fit man is listed at both positions. He can start at one of
        // them, so the second hitter keeps his own place.
        EXPECT_EQ(starter_at(first.position), test_case.first_starter);
        EXPECT_EQ(starter_at(second.position), test_case.second_starter);
    }
}

TEST_F(PreGame, WithNobodyLeftForAPositionANewPlayerJoinsAndPlays)
{
    TEAM &t = team(AWAY_TEAM);
    GAME &g = make();
    set_starting_pitcher(&g, 0);
    build_game_lineup(&g, 0);
    // Only the lineup's hitters are left; the catcher is gone.
    const int32_t catcher = t.batting_order[0].player_id;
    // The test goes on to blank slot 0, so that slot has to be the catcher's.
    ASSERT_EQ(t.batting_order[0].position, GP_CATCHER);
    // The list is rebuilt from the batting order without the catcher. This also drops the
    // reserves, so no one on the team is free to fill the gap.
    t.game_players.clear_elements();
    for (const LINEUP_SPOT &spot : t.batting_order)
        if (spot.player_id > 0 && spot.player_id != catcher)
            t.game_players.add(database.get_player(spot.player_id));
    t.batting_order[0] = {};
    complete_computer_lineup(&g, 0);
    PLAYER *joined = database.get_player(t.batting_order[0].player_id);
    ASSERT_NE(joined, nullptr);
    // The newcomer must be someone other than the removed catcher, and he must be properly on the
    // team and its active roster, not just named in the batting order.
    EXPECT_NE(joined->player_id, catcher);
    EXPECT_EQ(t.batting_order[0].position, GP_CATCHER);
    EXPECT_EQ(joined->team_id, t.team_id);
    EXPECT_TRUE(t.is_on_active_roster(joined->player_id));
}

TEST_F(PreGame, TheRealLineupOfAHistoricalGameTakesTheField)
{
    league->use_historical_lineups = 1;
    TEAM &t = team(AWAY_TEAM);
    auto record = std::make_unique<LEAGUE_HISTORICAL_LINEUP>();
    // The date and the two team references tie the record to the fixture's game.
    record->date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(SEASON), CALENDAR_DAY(15));
    record->lineup_ref_b.set("AWY");
    record->lineup_ref_c.set("HOM");
    // The fourth starter pitches and bats ninth; the reserves bat first.
    PLAYER &pitcher = rotation_pitcher(t, 3);
    // The record names its players by reference, so each historical_id must equal the text stored
    // in the lineup.
    pitcher.historical_id.set("pitcher");
    record->first_lineup[8] = {VOND_STRING("pitcher"), GP_PITCHER};
    std::vector<int32_t> hitters;
    for (int slot = 0; slot < 8; ++slot) {
        PLAYER &hitter = *database.get_player(t.active_roster[13 + slot]);
        const std::string reference = "hitter" + std::to_string(slot);
        hitter.historical_id.set(reference.c_str());
        // Slot 0 gets position 2, the catcher, and slot 7 gets position 9, right field. With the
        // pitcher in the ninth slot every position is covered.
        record->first_lineup[slot] = {VOND_STRING(reference.c_str()), static_cast<uint8_t>(2 + slot)};
        hitters.push_back(hitter.player_id);
    }
    // Ownership passes to the league here, so the record must be complete before this line.
    league->historical_lineups.add(std::move(record));
    GAME &g = make();
    set_starting_pitcher(&g, 0);
    choose_starting_pitcher(&g, 0);
    // The normal turn would be the first starter's. Seeing the fourth one shows that the record
    // outranks the rotation.
    EXPECT_EQ(t.position_player[1], &pitcher);
    build_game_lineup(&g, 0);
    complete_computer_lineup(&g, 0);
    EXPECT_EQ(g.pitcher_batting_slot[0], 8);
    for (int slot = 0; slot < 8; ++slot) {
        EXPECT_EQ(t.batting_order[slot].player_id, hitters[slot]) << slot;
        EXPECT_EQ(t.batting_order[slot].position, 2 + slot);
    }
    // The other side has no real lineup and plays its own.
    set_starting_pitcher(&g, 1);
    EXPECT_EQ(team(HOME_TEAM).position_player[1], &rotation_pitcher(team(HOME_TEAM), 0));
}

TEST(StartingPitchLimit, TheHeatShortensTheStartersDay)
{
    struct CASE {
        int32_t allowance;
        double modifier;
        int32_t temperature;
        int32_t limit;
    };
    // The pairs sit on either side of the steps: 101 against 100 degrees, 96 against 95, and 39
    // against 40. In mild weather just the modifier counts, so 90 * 1.1 gives 99.
    const CASE cases[] = {{100, 1.0, 101, 85}, {100, 1.0, 100, 90}, {100, 1.0, 96, 90}, {100, 1.0, 95, 95},
                          {100, 1.0, 90, 100}, {100, 1.0, 39, 95},  {100, 1.0, 40, 100}, {90, 1.1, 75, 99}};
    for (const CASE &c : cases)
        EXPECT_EQ(starting_pitch_limit(c.allowance, c.modifier, c.temperature), c.limit) << c.temperature;
}

TEST_F(PreGame, TheStartersAndLineupsAreRegistered)
{
    GAME &g = make();
    ASSERT_TRUE(prepare_game(&g));
    // Changed after prepare_game and before start_game. Even in such heat the starter must be left
    // with a limit above zero.
    g.temperature = 101;
    start_game(&g);
    for (int side = 0; side < GAME_SIDES; ++side) {
        SCOPED_TRACE(side);
        const TEAM &t = *g.teams[side];
        PLAYER *starter = t.position_player[1];
        ASSERT_NE(starter, nullptr);
        // The starters are also written to the scheduled game, which keeps one field for each
        // side.
        EXPECT_EQ(side == 0 ? game->starter0 : game->starter1, starter->player_id);
        EXPECT_EQ(g.pitchers_used[side].count(), 1);
        EXPECT_TRUE(starter->game_block.warmed_up);
        EXPECT_GT(starter->game_block.pitch_limit_today, 0);
        for (int slot = 0; slot < GAME_LINEUP_SLOTS; ++slot) {
            PLAYER *player = database.get_player(t.batting_order[slot].player_id);
            ASSERT_NE(player, nullptr) << slot;
            // The batting order and the table by position must name the same player, or batting
            // and fielding would disagree about who is in the game.
            EXPECT_EQ(t.position_player[t.batting_order[slot].position], player);
            // Each batting slot keeps a list of the players who used it, and at the start that is
            // just the starter.
            EXPECT_EQ(g.lineup_slot_players[side][slot].count(), 1);
            EXPECT_TRUE(player->game_block.started);
        }
        EXPECT_EQ(first_unfilled_position(&g, side), 0);
    }
}

// The set-up keeps each player's defensive ratings and stuff between games;
// a change to what they come from must show in the next game.
TEST_F(PreGame, ThePlayersSetUpFiguresFollowTheirRatingsFromGameToGame)
{
    PLAYER &fielder = *database.get_player(team(AWAY_TEAM).active_roster[12]);
    PLAYER &pitcher = rotation_pitcher(team(AWAY_TEAM), 0);
    // The expected figures are worked out anew from the current ratings at each call, so a figure
    // kept from the previous game shows up as a difference. Position 0 is not used, so the loop
    // starts at 1.
    auto expect_current = [&] {
        for (int at = 1; at < GAME_BLOCK_POSITIONS; ++at) {
            SCOPED_TRACE(at);
            EXPECT_EQ(fielder.game_block.defense_scaled[at], fielder.get_defensive_rating(false, true, at));
            EXPECT_EQ(fielder.game_block.defense_unscaled[at], fielder.get_defensive_rating(false, false, at));
        }
        EXPECT_EQ(pitcher.game_block.repertoire_stuff,
                  compute_stuff_from_pitches(pitcher, pitcher.true_pitching_ratings.pitches, false));
    };
    fielder.true_fielding_ratings = FIELDING_RATING_SET{120, 110, 100, 90, 80, 130, 140, 150, 60};
    fielder.fielding_experience[2] = 40;   // rated unscaled only
    fielder.fielding_experience[6] = 200;
    // Clearing the set first leaves the pitcher with exactly the two pitches that follow.
    pitcher.true_pitching_ratings.pitches = PITCH_SET{};
    pitcher.true_pitching_ratings.pitches[PITCH::FASTBALL] = 150;
    pitcher.true_pitching_ratings.pitches[PITCH::SLIDER] = 120;
    make();
    expect_current();
    // Saved now because the next make() overwrites the block.
    const int16_t first_stuff = pitcher.game_block.repertoire_stuff;
    const int16_t first_short = fielder.game_block.defense_scaled[6];

    // From 40 to 60 and from 200 to 100: one position's experience rises and the other's falls.
    fielder.fielding_experience[2] = 60;
    fielder.fielding_experience[6] = 100;
    fielder.true_fielding_ratings.infield_range = 180;
    pitcher.true_pitching_ratings.pitches[PITCH::CURVEBALL] = 170;
    make();
    SCOPED_TRACE("after the change");
    expect_current();
    // Without these two checks the test would also pass if the changes had no effect on the
    // figures.
    EXPECT_NE(pitcher.game_block.repertoire_stuff, first_stuff);
    EXPECT_NE(fielder.game_block.defense_scaled[6], first_short);
}

// The starter grade is kept between games too: each change to a rating or a
// league figure it reads must move the next game's grade.
TEST_F(PreGame, EachPlayersPitchLimitFollowsHisOwnRestAndTheGamesFactor)
{
    TEAM &t = team(AWAY_TEAM);
    // Rotation pitchers worked yesterday and three days ago, so the staff's
    // allowances differ; the position players' are all alike.
    rotation_pitcher(t, 0).fatigue_pitches[FATIGUE_DAYS - 1] = 95;
    rotation_pitcher(t, 1).fatigue_pitches[FATIGUE_DAYS - 3] = 80;
    // A position player first: a limit kept from the last game, at the last
    // factor, would reach him before any other allowance is asked.
    std::swap(t.active_roster[0], t.active_roster[PITCHERS]);
    for (double factor : {1.0, 1.3}) {
        SCOPED_TRACE(factor);
        // Set before make(), since the pitch limits are worked out while the game is made.
        league->engine_mod_sp_stamina = factor;
        GAME &g = make();
        std::vector<int16_t> limits;
        for (int32_t i = 0; i < t.game_players.count(); ++i) {
            const PLAYER &player = *t.game_players.get_as<PLAYER>(i);
            SCOPED_TRACE(i);
            FATIGUE_STATE state;
            // The expected limit comes from the player's own fatigue, this pass's factor and the
            // game's temperature. A limit carried over from a teammate or from the first pass
            // would not match.
            player.get_fatigue_state(&state, false);
            EXPECT_EQ(player.game_block.pitch_limit_today,
                      starting_pitch_limit(state.pitches_available, factor, g.temperature));
            limits.push_back(player.game_block.pitch_limit_today);
        }
        // std::unique drops just neighbouring duplicates, so the limits are sorted first. At least
        // three different values must remain, or mixing up two players' limits could go unnoticed.
        std::sort(limits.begin(), limits.end());
        EXPECT_GE(std::unique(limits.begin(), limits.end()) - limits.begin(), 3);
    }
}

TEST_F(PreGame, ThePitchersStarterGradeFollowsItsInputsFromGameToGame)
{
    PLAYER &pitcher = rotation_pitcher(team(AWAY_TEAM), 0);
    PITCHING_RATINGS &ratings = pitcher.true_pitching_ratings;
    // The averages and the modifier are fixed so that the starting grade does not depend on the
    // fixture's league.
    league->avg_rating_stuff = 0;   // the threshold is then 50
    league->avg_rating_movement = league->avg_rating_control = 0;
    league->player_creation_modifier_stuff = 1.0;
    ratings.misc.stamina = 80;
    ratings.misc.velocity = 5;
    ratings.pitches = PITCH_SET{};
    ratings.pitches[PITCH::FASTBALL] = 100;
    ratings.pitches[PITCH::SLIDER] = 100;
    // The steps are captureless lambdas held as plain function pointers, so whatever they change
    // has to be handed to them.
    struct STEP {
        const char *change;
        void (*apply)(PLAYER &, LEAGUE &);
    };
    // The changes add up: each step works on what the earlier ones left, and the pitcher is not
    // reset in between.
    const STEP steps[] = {
        {"two good pitches", [](PLAYER &, LEAGUE &) {}},
        {"a decent third pitch", [](PLAYER &p, LEAGUE &) { p.true_pitching_ratings.pitches[PITCH::CHANGEUP] = 30; }},
        {"a good third pitch", [](PLAYER &p, LEAGUE &) { p.true_pitching_ratings.pitches[PITCH::CURVEBALL] = 100; }},
        {"the main league's stuff", [](PLAYER &, LEAGUE &l) { l.avg_rating_stuff = 200; }},
        {"the velocity", [](PLAYER &p, LEAGUE &) { p.true_pitching_ratings.misc.velocity = 20; }},
        {"the stamina", [](PLAYER &p, LEAGUE &) { p.true_pitching_ratings.misc.stamina = 30; }},
    };
    // A value below the first grade, so that the first step, which changes nothing, also passes
    // the comparison.
    int previous = -1;
    for (const STEP &step : steps) {
        SCOPED_TRACE(step.change);
        step.apply(pitcher, *league);
        // The change comes first, then the new game, then the fresh grade. The stored grade has to
        // follow the change made just before.
        make();
        const int fresh = pitcher.get_starting_pitcher_grade(league->league_id, false);
        EXPECT_EQ(pitcher.game_block.starter_grade, fresh);
        // Each step must really move the grade. Otherwise a stale grade would equal the fresh one
        // and the check above would miss it.
        EXPECT_NE(fresh, previous);
        previous = fresh;
    }
}

}   // namespace
