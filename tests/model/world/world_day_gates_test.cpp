// world_day_gates_test.cpp - the day's remaining games and the gate that
// holds the day while only the human may act: one small league per rule.
#include "model/world/world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/app_state.h"
#include "model/links/ai.h"
#include "model/links/team_pages.h"
#include "model/world/league_event.h"
#include "model/world/sim_interrupt.h"
#include "support/loaded_league.h"
#include "support/scripted_game_engine.h"

namespace {

// Counts at file scope because the callback is handed nothing but the team. SetUp sets it back to
// 0, so a test reads only the resolutions it caused itself.
int dfa_resolutions = 0;
void count_resolution(TEAM *) { ++dfa_resolutions; }

// Gives each test a regular-season league of four teams on 12 May 2031, with no game scheduled.
// The sim interrupt, the AI link, the scripted engine and app_state live outside the fixture, so
// whatever a test may change there has to be put back in TearDown, or it would reach the next
// test.
class WorldDayGatesTest : public LoadedLeagueFixture {
protected:
    void SetUp() override
    {
        LoadedLeagueFixture::SetUp();
        scripted_engine::install();
        // An interrupt still raised from before would make check_pending_human_decisions answer
        // false whatever the test sets up.
        request_sim_interrupt(false, VOND_STRING(""), 0, 0);
        world = loaded.world.get();
        world->current_date.set_date(CALENDAR_MONTH(5), CALENDAR_YEAR(2031), CALENDAR_DAY(12));
        league = add_league();
        league->name.set("Korven League");
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        add_sub_league(league, "North", "N", {"East"});
        // All four teams carry the same name, so the tests tell them apart by their index in teams
        // and by team_id, never by the text of a message.
        for (int i = 0; i < 4; ++i)
            teams.push_back(add_team(league, 0, 0, "Brask"));
        AI_DAY_GATES_LINK ai{};
        ai.resolve_expired_dfa_players = count_resolution;
        install_ai_day_gates_link(&ai);
        dfa_resolutions = 0;
    }
    void TearDown() override
    {
        // The shared hooks are taken down before the base fixture. The two app_state ids are
        // zeroed because the gate itself writes them when it sends the human to a team or draft
        // page.
        request_sim_interrupt(false, VOND_STRING(""), 0, 0);
        install_ai_day_gates_link(nullptr);
        scripted_engine::uninstall();
        app_state.current_team_id = 0;
        app_state.current_league_id = 0;
        LoadedLeagueFixture::TearDown();
    }

    // Schedules a game for the world's current day, between two teams given as indices into teams
    // (0 to 3), not as team ids. The date is read at the moment of the call, so a test that moves
    // current_date must do so first.
    SCHEDULED_GAME *add_game(size_t home, size_t away)
    {
        auto game = std::make_unique<SCHEDULED_GAME>();
        game->day = static_cast<uint8_t>(world->current_date.day);
        game->month = static_cast<uint8_t>(world->current_date.month);
        game->year = static_cast<uint16_t>(world->current_date.year);
        game->home_team = teams[home]->team_id;
        game->away_team = teams[away]->team_id;
        game->league_id = league->league_id;
        // The world takes ownership here; the returned pointer only observes the game and is used
        // to read its played and deleted marks later.
        return world->add_scheduled_game(std::move(game));
    }

    // Makes the team human, run by a manager who leaves every decision to
    // the human.
    HUMAN_MANAGER *make_human(TEAM *team)
    {
        auto manager = std::make_unique<HUMAN_MANAGER>();
        // Taken before the move, which leaves manager null. The pointer stays usable because
        // moving a unique_ptr does not move the object it owns.
        HUMAN_MANAGER *added = manager.get();
        loaded.add_human_manager(std::move(manager));
        // Both halves are set: the flag marks the team as human-run, and the id ties it to the
        // manager just added.
        team->human_team = 1;
        team->human_id = added->player_id;
        return added;
    }

    // The player is expired through the pair of fields: designated, with 0 days left. Both ids
    // given to set_team are the same team, unlike the rehab test, where they differ.
    PLAYER *add_expired_dfa_player(TEAM *team)
    {
        PLAYER *player = add_player("Varn");
        player->set_team(team->team_id, team->team_id, league->league_id);
        player->designated_for_assignment = 1;
        player->days_on_dfa_left = 0;
        return player;
    }

    // Copies the text into a std::string, so that EXPECT_EQ compares contents and find and rfind
    // are at hand.
    static std::string message() { return get_sim_interrupt().message.c_str(); }

    WORLD *world = nullptr;
    LEAGUE *league = nullptr;
    std::vector<TEAM *> teams;
};

} // namespace

// Team 1 plays in both the live game and same_team, so the second is held back with the first.
// Team 2 is in same_team and in other, yet other is played: a game that is itself held back does
// not block its teams.
TEST_F(WorldDayGatesTest, RemainingGamesArePlayedButTheLiveGamesTeamsAndDeletedLeaguesGames)
{
    EXPECT_EQ(world->sim_remaining_games_of_day(true), -1);   // no game: the dialog opens and closes

    SCHEDULED_GAME *live = add_game(0, 1);
    SCHEDULED_GAME *same_team = add_game(1, 2);
    SCHEDULED_GAME *other = add_game(3, 2);
    world->watched_game = live;
    EXPECT_GE(world->sim_remaining_games_of_day(true), 0);
    EXPECT_FALSE(live->played);
    EXPECT_FALSE(same_team->played);
    EXPECT_TRUE(other->played);
    // The gate answers false without raising an interrupt, so a caller has to look at the return
    // value and cannot rely on a message being there.
    EXPECT_FALSE(world->check_pending_human_decisions());   // unplayed games hold the day
    EXPECT_FALSE(is_sim_interrupt_raised());

    // With no watched game, both games left over are free to be handled, but their league is now
    // inactive, so they are marked deleted instead of simulated.
    world->watched_game = nullptr;
    league->league_inactive = 1;
    world->sim_remaining_games_of_day(false);
    EXPECT_TRUE(live->deleted && same_team->deleted);
    // The engine's log covers both passes. Its single entry is the game of the first pass, which
    // proves that the deleted games never reached the engine.
    EXPECT_EQ(scripted_engine::calls, std::vector<std::string>{"sim " + std::to_string(other->game_id)});
}

TEST_F(WorldDayGatesTest, RaisedInterruptHoldsTheDay)
{
    // The same day passes before the interrupt is raised, so the false answer below can come only
    // from the interrupt.
    EXPECT_TRUE(world->check_pending_human_decisions());
    request_sim_interrupt(true, VOND_STRING("stop"), 0, 0);
    EXPECT_FALSE(world->check_pending_human_decisions());
}

TEST_F(WorldDayGatesTest, ChangedStructureIsReportedOnce)
{
    league->league_state = LEAGUE_STATE_PRESEASON;
    league->structure_changed = 1;
    EXPECT_FALSE(world->check_pending_human_decisions());
    EXPECT_EQ(message(), "The Korven League had its league structure altered, but a new schedule was not "
                         "generated. This could cause problems. Please create or import a new schedule.\n");
    EXPECT_EQ(get_sim_interrupt().page, SIM_INTERRUPT_SCHEDULE_EDITOR_PAGE);
    EXPECT_EQ(get_sim_interrupt().page_argument, league->league_id);
    // The interrupt has to be cleared first, as it would hold the day by itself. The pass after it
    // then shows that the altered structure is not reported again, though the test leaves the
    // league's fields alone.
    request_sim_interrupt(false, VOND_STRING(""), 0, 0);
    EXPECT_TRUE(world->check_pending_human_decisions());
}

TEST_F(WorldDayGatesTest, ProtectionListDeadlineOfALeagueWithoutTeamsEndsAtOnce)
{
    LEAGUE *empty = add_league();
    // An event of type 6 is created waiting for human action. This league has no team that could
    // act, so the gate closes the event itself and opens the draft pool instead of stopping the
    // day.
    LEAGUE_EVENT *event = world->add_league_event(world->current_date, 6, empty->league_id, "Protection Lists");
    EXPECT_TRUE(world->check_pending_human_decisions());
    EXPECT_TRUE(event->event_over);
    EXPECT_TRUE(empty->show_draft_pool);
}

TEST_F(WorldDayGatesTest, DraftWaitingForTheHumanSendsHimToTheDraftPage)
{
    HUMAN_MANAGER *manager = make_human(teams[0]);
    loaded.active_human_manager = manager;
    LEAGUE_EVENT *event = world->add_league_event(world->current_date, 2, league->league_id, "Amateur Draft");
    event->needs_human_action = 1;
    EXPECT_FALSE(world->check_pending_human_decisions());
    EXPECT_EQ(get_sim_interrupt().page, SIM_INTERRUPT_DRAFT_PAGE);
    // rfind with position 0 can match only at the start of the text, so a result of 0 means that
    // the message begins with these words; what follows them is left unchecked.
    EXPECT_EQ(message().rfind("The following event has not been finished yet: \nAmateur Draft\nYou are now "
                              "taken to the draft screen.", 0), 0u);
    // Set by the gate, from the 0 that TearDown leaves, so that the draft page opens on the
    // event's league.
    EXPECT_EQ(app_state.current_league_id, league->league_id);
}

TEST_F(WorldDayGatesTest, ExpiredDfaIsResolvedForAComputerTeamAndStopsAHumanOne)
{
    add_expired_dfa_player(teams[1]);
    // The callback only counts and leaves the player expired, yet the day passes: for a computer
    // team the gate hands the case over and does not check the outcome.
    EXPECT_TRUE(world->check_pending_human_decisions());
    EXPECT_EQ(dfa_resolutions, 1);

    make_human(teams[2]);
    PLAYER *dfa = add_expired_dfa_player(teams[2]);
    EXPECT_FALSE(world->check_pending_human_decisions());
    EXPECT_EQ(get_sim_interrupt().page, SIM_INTERRUPT_TEAM_PAGE);
    // The argument depends on the reason for the stop: 8 for an expired DFA, 5 for an ended rehab
    // and 6 for a player to be activated from the disabled list.
    EXPECT_EQ(get_sim_interrupt().page_argument, 8);
    EXPECT_EQ(app_state.current_team_id, teams[2]->team_id);
    EXPECT_EQ(message().rfind("The Brask Nine have a player designated for assignment whose DFA time runs out "
                              "today: ", 0), 0u);
    EXPECT_NE(message().find(": " + std::string(dfa->get_full_name(false).c_str()) + ". He must be assigned"),
              std::string::npos) << message();
    EXPECT_NE(message().find("select the DFA & Waivers area"), std::string::npos);

    // Put on waivers by the manager, he no longer stops the day.
    request_sim_interrupt(false, VOND_STRING(""), 0, 0);
    // The designation and its 0 days left stay as they were, so it is the waiver status alone that
    // lets the day go on.
    dfa->is_on_waivers = 1;
    dfa->days_on_waivers_left = 3;
    EXPECT_TRUE(world->check_pending_human_decisions()) << message();
}

TEST_F(WorldDayGatesTest, RehabEndStopsTheDayOfflineAndDesignatesOnline)
{
    make_human(teams[0]);
    PLAYER *player = add_player("Orlo");
    // He is with teams[1] while the second id is the human's teams[0]. The stop therefore follows
    // the organization, not the team he is playing for.
    player->set_team(teams[1]->team_id, teams[0]->team_id, league->league_id);
    player->rehab_days = 1;

    EXPECT_FALSE(world->check_pending_human_decisions());
    EXPECT_EQ(get_sim_interrupt().page_argument, 5);
    EXPECT_NE(message().find("whose rehab time runs out in the minor leagues"), std::string::npos);
    EXPECT_EQ(player->designated_for_assignment, 0);

    request_sim_interrupt(false, VOND_STRING(""), 0, 0);
    world->online_league = 1;
    league->rules_dfa_period_length = 10;
    // Set again so that the online pass starts from the same last rehab day, whatever the offline
    // pass did to the counter.
    player->rehab_days = 1;
    // Online the organization designates him, which ends the rehab: the day goes on.
    EXPECT_TRUE(world->check_pending_human_decisions());
    EXPECT_EQ(player->designated_for_assignment, 1);
    EXPECT_EQ(player->designated_during_rehab, 1);
    EXPECT_EQ(player->rehab_days, 0);
    // The designation also brings him back from teams[1] to the parent team, where he takes the
    // first roster slot.
    EXPECT_EQ(player->team_id, teams[0]->team_id);
    EXPECT_EQ(teams[0]->roster[0], player->player_id);
}

TEST_F(WorldDayGatesTest, DisabledPlayerFitToPlayMustBeActivatedOffline)
{
    make_human(teams[0]);
    PLAYER *player = add_player("Tesk");
    player->set_team(teams[0]->team_id, teams[0]->team_id, league->league_id);
    // Written straight into the list, with no injury given to the player, so he counts as fit
    // while still being listed.
    teams[0]->disabled_list[0] = player->player_id;
    EXPECT_FALSE(world->check_pending_human_decisions());
    // The box names him and the tab where he is activated.
    EXPECT_EQ(message(), "Brask Nine have a player on the DL who has to be activated: "
                             + std::string(player->get_full_name(false).c_str())
                             + ". Please go to the team transaction screen, select the Disabled List area and drag "
                               "him to the active roster, or release him.");
    EXPECT_EQ(get_sim_interrupt().page_argument, 6);

    request_sim_interrupt(false, VOND_STRING(""), 0, 0);
    world->online_league = 1;
    // Nothing about the player has changed since the stop; only online_league differs, and that is
    // enough for the day to pass.
    EXPECT_TRUE(world->check_pending_human_decisions());
}
