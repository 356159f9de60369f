// world_daily_updates_test.cpp - the development slices and weights, the
// job offers, the computer managers' two passes, 1 January's scouting,
// service time and retirements, and a team's games since the offseason.
#include "model/world/world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/leagues/schedule/scheduled_game.h"
#include "model/leagues/season_events.h"
#include "model/links/ai.h"
#include "model/links/faces.h"
#include "model/links/league_passes.h"
#include "model/links/news.h"
#include "model/teams/team_history.h"
#include "model/ratings/scouting_report.h"
#include "model/world/ksa_scouting_line.h"
#include "support/buffered_txt_lines.h"
#include "support/loaded_league.h"
#include "ui/toolkit/grid_settings.h"
#include "utilities/game_random.h"

namespace {

// Runs the world's daily and New Year passes over one league with two teams and a farm league with
// one, then checks what each pass changed or announced. The fixture replaces entries in the
// program's link tables with callbacks that append to a global record; a test sets the date and
// flags, calls one pass and reads that record. The order of the entries matters as much as their
// content. Slices, weights and the agency's line are checked on their results directly.
TEST(DevelopmentSlice, AWeekDevelopsEveryPlayerOnce)
{
    struct CASE {
        int32_t players;
        // Expected size of each day's slice; weekday 1 is index 0.
        std::vector<int32_t> per_day;   // Sunday .. Saturday
    };
    // The daily share is players / 7 rounded down, and Saturday takes what is left: 20 players
    // give 2 a day for six days, 12 in all, then 8. With 6 players the share is 0, so all six fall
    // on Saturday.
    for (const CASE &c : {CASE{6, {0, 0, 0, 0, 0, 0, 6}}, CASE{20, {2, 2, 2, 2, 2, 2, 8}},
                          CASE{14, {2, 2, 2, 2, 2, 2, 2}}, CASE{0, {0, 0, 0, 0, 0, 0, 0}}}) {
        SCOPED_TRACE(c.players);
        int32_t next = 0;
        for (int weekday = 1; weekday <= 7; ++weekday) {
            const DEVELOPMENT_SLICE slice = development_slice(c.players, weekday);
            // Both ends are inclusive, so an empty slice has last one below first and counts 0.
            EXPECT_EQ(slice.last - slice.first + 1, c.per_day[weekday - 1]) << weekday;
            // Each slice that holds players must start where the previous one stopped. With the
            // final check that next reached the player count, this rules out gaps and overlaps.
            if (slice.last >= slice.first) {
                EXPECT_EQ(slice.first, next);
                next = slice.last + 1;
            }
        }
        EXPECT_EQ(next, c.players);
    }
}

// What the callbacks saw, in call order. changing_team goes the other way: a test sets it to
// choose the team whose trim reports a change.
struct DAY_RECORD {
    std::vector<std::pair<int32_t, int32_t>> offers;   // (manager, team)
    std::vector<std::pair<int32_t, int>> managed;      // (team, second argument)
    std::vector<int32_t> trimmed;
    int32_t changing_team = 0;
};
// Global because the callbacks are lambdas without captures and cannot reach the fixture.
DAY_RECORD day_record;

class WorldDailyUpdates : public LoadedLeagueFixture {
protected:
    WorldDailyUpdates()
    {
        // The record outlives each fixture, so entries from the test before must go first.
        day_record = DAY_RECORD{};
        install_empty_txt_file_cache();
        world = loaded.world.get();
        world->current_date.set_date(CALENDAR_MONTH(1), CALENDAR_YEAR(2022), CALENDAR_DAY(1));
        league = add_league();
        league->league_state = LEAGUE_STATE_OFFSEASON;
        add_sub_league(league, "A", "A", {"East"});
        top = add_team(league, 0, 0, "Top");
        second_top = add_team(league, 0, 0, "Second");
        farm_league = add_league();
        farm_league->parent_league_id = league->league_id;
        add_sub_league(farm_league, "F", "F", {"North"});
        farm = add_team(farm_league, 0, 0, "Farm");
        // The parent makes this a farm team, which the job offer test relies on to tell it from
        // the two top teams.
        farm->parent_team_id = top->team_id;

        // Starts from the table in force, so entries not replaced below keep their present
        // functions.
        AI_PASSES_LINK passes = ai_passes_link;
        // Agrees to every pairing, so any offer that is missing was held back by make_job_offers
        // itself.
        passes.would_offer_job = [](const HUMAN_MANAGER *, TEAM *) { return true; };
        passes.trim_organization = [](TEAM *team) {
            day_record.trimmed.push_back(team->team_id);
            // A true result is what gets a team managed a second time by run_computer_managers.
            return team->team_id == day_record.changing_team;
        };
        install_ai_passes_link(&passes);
        AI_ROSTER_MOVES_LINK moves = ai_roster_moves_link;
        moves.manage_roster = [](TEAM *team, bool, int b, int) { day_record.managed.emplace_back(team->team_id, b); };
        install_ai_roster_moves_link(&moves);
        news_day_link.send_job_offer_message = [](HUMAN_MANAGER *manager, TEAM *team) {
            day_record.offers.emplace_back(manager->player_id, team->team_id);
        };
    }
    // The link tables and the text cache belong to the whole program; without this the recorders
    // would still be in place when the next test starts.
    ~WorldDailyUpdates() override
    {
        install_ai_passes_link(nullptr);
        install_ai_roster_moves_link(nullptr);
        news_day_link = NEWS_DAY_LINK{};
        app_state.txt_file_cache.reset();
    }

    // Gives the manager one 120-42 season with a playoff win for each season asked, from 2015 on:
    // 6 covers 2015 to 2020, and 0 leaves him without a history.
    HUMAN_MANAGER *add_manager(int good_seasons)
    {
        auto manager = std::make_unique<HUMAN_MANAGER>();
        for (int season = 0; season < good_seasons; ++season) {
            auto row = std::make_unique<TEAM_HISTORY>(0);
            row->year = static_cast<int16_t>(2015 + season);
            row->g = 162;
            row->w = 120;
            row->l = 42;
            row->won_playoffs = 1;
            manager->history.push_back(std::move(row));
        }
        // Taken before the move, which empties the unique_ptr; the database owns the manager and
        // callers only borrow him.
        HUMAN_MANAGER *added = manager.get();
        loaded.add_human_manager(std::move(manager));
        return added;
    }

    WORLD *world = nullptr;
    LEAGUE *league = nullptr;
    LEAGUE *farm_league = nullptr;
    TEAM *top = nullptr;
    TEAM *second_top = nullptr;
    TEAM *farm = nullptr;
};

TEST_F(WorldDailyUpdates, EvaluationWeightsAreBroughtToAHundred)
{
    struct CASE {
        uint8_t given[4];
        uint8_t expected[4];
    };
    // Each weight becomes weight * 100 / sum, rounded down, and the remainder is not handed out:
    // 1, 1, 1, 0 gives 33 three times, 99 in all. A sum of zero has nothing to scale and takes 50,
    // 15, 5, 30 instead.
    for (const CASE &c : {CASE{{0, 0, 0, 0}, {50, 15, 5, 30}}, CASE{{1, 1, 1, 0}, {33, 33, 33, 0}},
                          CASE{{10, 10, 10, 10}, {25, 25, 25, 25}}, CASE{{60, 20, 10, 10}, {60, 20, 10, 10}},
                          CASE{{1, 0, 0, 1}, {50, 0, 0, 50}}}) {
        SCOPED_TRACE(c.given[0] * 1000 + c.given[1] * 100 + c.given[2] * 10 + c.given[3]);
        world->eval_current_year_weight = c.given[0];
        world->eval_previous_year_weight = c.given[1];
        world->eval_two_years_ago_weight = c.given[2];
        world->eval_ratings_weight = c.given[3];
        // The weights are adjusted as part of the daily development pass, so no separate call is
        // needed.
        world->develop_players();
        EXPECT_EQ(world->eval_current_year_weight, c.expected[0]);
        EXPECT_EQ(world->eval_previous_year_weight, c.expected[1]);
        EXPECT_EQ(world->eval_two_years_ago_weight, c.expected[2]);
        EXPECT_EQ(world->eval_ratings_weight, c.expected[3]);
    }
}

// Players made while the day's pass runs (here by the news of a diagnosis,
// enough of them to move the list's storage) join the list behind the
// players walked: everyone listed when the pass began has his day, once,
// and the new players wait for the next.
DATABASE *database_adding_players = nullptr;
// Borrowed pointers to players the database owns, kept to check them after the pass.
std::vector<PLAYER *> players_made_in_pass;

TEST_F(WorldDailyUpdates, PlayersMadeDuringTheDaysPassWaitForTheNext)
{
    std::vector<PLAYER *> listed;
    for (int i = 0; i < 5; ++i) {
        listed.push_back(add_player("Listed"));
        listed.back()->new_signing_days = 5;
    }
    // Second of the five, so three listed players are still to be visited when the list grows.
    PLAYER *hurt = listed[1];
    hurt->injury_is_injured = 1;
    hurt->injury_left = 1000;   // a diagnosis pending, dated ahead: made at once
    hurt->pending_injury_left = 200;
    hurt->dl_date.set_date(CALENDAR_MONTH(2), CALENDAR_YEAR(2022), CALENDAR_DAY(1));
    database_adding_players = &loaded;
    players_made_in_pass.clear();
    const NEWS_INJURY_LINK kept_link = news_injury_link;
    news_injury_link.send_injury_news_message = [](PLAYER *, TEAM *) {
        for (int i = 0; i < 64; ++i) {
            auto made = std::make_unique<PLAYER>();
            made->new_signing_days = 5;
            players_made_in_pass.push_back(made.get());
            database_adding_players->add_player(std::move(made));
        }
    };
    world->develop_players();
    // Put back before the assertions, since a failed ASSERT leaves the test at once and would skip
    // it.
    news_injury_link = kept_link;
    // Exactly 64 means the diagnosis was announced once. Without any new players the last loop
    // would pass with nothing to check.
    ASSERT_EQ(players_made_in_pass.size(), 64U);
    // One visit takes the counter from 5 to 4; a second would leave 3, a skipped player 5.
    for (const PLAYER *player : listed)
        EXPECT_EQ(player->new_signing_days, 4);
    for (const PLAYER *player : players_made_in_pass)
        EXPECT_EQ(player->new_signing_days, 5);
}

TEST_F(WorldDailyUpdates, AGoodManagerHearsOnlyFromTopTeamsAndNobodyOnline)
{
    HUMAN_MANAGER *proven = add_manager(6);
    // The expected offers rest on this rating, so the test stops here if the six seasons no longer
    // earn it.
    ASSERT_GE(proven->calc_career_rating(), 7);
    HUMAN_MANAGER *newcomer = add_manager(0);
    HUMAN_MANAGER *employed = add_manager(0);
    // A manager who has a team gets no offers, so he is absent from the expected list.
    employed->team_id = second_top->team_id;
    world->make_job_offers();
    using OFFER = std::pair<int32_t, int32_t>;
    // Offers run manager by manager in the order added, and within each by team. The proven
    // manager is not offered the farm team, while the newcomer hears from all three.
    EXPECT_EQ(day_record.offers,
              (std::vector<OFFER>{{proven->player_id, top->team_id}, {proven->player_id, second_top->team_id},
                                  {newcomer->player_id, top->team_id}, {newcomer->player_id, second_top->team_id},
                                  {newcomer->player_id, farm->team_id}}));
    // An offer made is not made again the next day.
    day_record.offers.clear();
    world->make_job_offers();
    EXPECT_TRUE(day_record.offers.empty());

    world->online_league = 1;
    // A fresh manager is needed here: the earlier ones have had their offers and would stay silent
    // anyway, so only he shows that online play stops them.
    add_manager(0);
    world->make_job_offers();
    EXPECT_TRUE(day_record.offers.empty());
}

TEST_F(WorldDailyUpdates, TheSecondPassVisitsEachTeamOnceInSeededOrder)
{
    top->allstar_team = 1;   // kept out of both passes
    // The farm team's trim will report a change, which should bring it one more visit.
    day_record.changing_team = farm->team_id;
    // Any day but the 1st: the recorded argument is then 1 in the first round of managing.
    world->current_date.set_date(CALENDAR_MONTH(5), CALENDAR_YEAR(2022), CALENDAR_DAY(2));
    // The trim order is drawn from the game's random numbers, so a fixed seed makes it repeatable.
    set_game_random_seed(7);
    world->run_computer_managers();
    const std::vector<int32_t> first_order = day_record.trimmed;
    using MANAGED = std::pair<int32_t, int>;
    // Managing goes in list order, unlike the trims, and both teams have their turn before any
    // repeat.
    EXPECT_EQ(std::vector<MANAGED>(day_record.managed.begin(), day_record.managed.begin() + 2),
              (std::vector<MANAGED>{{second_top->team_id, 1}, {farm->team_id, 1}}));
    // Only the team whose check changed something is managed again.
    EXPECT_EQ(std::vector<MANAGED>(day_record.managed.begin() + 2, day_record.managed.end()),
              (std::vector<MANAGED>{{farm->team_id, 0}}));
    // The seeded order itself is not spelled out; a sorted copy shows that each team was trimmed
    // exactly once.
    std::vector<int32_t> sorted = first_order;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int32_t>{second_top->team_id, farm->team_id}));

    // This also clears changing_team, so no trim reports a change in the second run.
    day_record = DAY_RECORD{};
    set_game_random_seed(7);
    // On the 1st of a month the first round passes 0 instead of 1. The trim order must still
    // match, since it depends on the seed and not on the date.
    world->current_date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2022), CALENDAR_DAY(1));
    world->run_computer_managers();
    EXPECT_EQ(day_record.trimmed, first_order);
    EXPECT_EQ(day_record.managed.front(), (MANAGED{second_top->team_id, 0}));   // the 1st of the month
}

TEST_F(WorldDailyUpdates, TheAgencyLineNamesThreeRatingsNowAndToCome)
{
    // Ratings convert to this scale as value / 10 + 1, rounded down: 100 shows as 11, 75 as 8 and
    // 190 as 20.
    rating_scales.actual = RATING_SCALE::ONE_TO_TWENTY;
    rating_scales.potential = RATING_SCALE::ONE_TO_TWENTY;
    SCOUTING_REPORT report;
    report.pitching_overall.stuff = 100;
    report.pitching_talent.stuff = 150;
    report.pitching_overall.movement = 50;
    report.pitching_talent.movement = 75;
    report.pitching_overall.control = 180;
    report.pitching_talent.control = 190;
    // Contact comes from the first value, Eye from the third and Power from the last: 100, 125 and
    // 25 give 11, 13 and 3.
    report.batting_overall = {100, 0, 125, 0, 0, 0, 25};
    report.batting_talent = {150, 0, 175, 0, 0, 0, 75};
    // The report holds pitching and batting figures alike, so the position alone decides which
    // three ratings are named.
    PLAYER pitcher;
    pitcher.position = POSITION_PITCHER;
    PLAYER hitter;
    hitter.position = 6;
    EXPECT_EQ(ksa_scouting_line(pitcher, report),
              "KSA scouting updated ratings (potential): Stuff: 11 (16); Movement: 6 (8); Control: 19 (20).");
    EXPECT_EQ(ksa_scouting_line(hitter, report),
              "KSA scouting updated ratings (potential): Contact: 11 (16); Power: 3 (8); Eye: 13 (18).");
}

TEST_F(WorldDailyUpdates, NewYearCountsServiceAndExperienceThenRetires)
{
    PLAYER *served = add_player("Served");
    // Any service days in the year count as a full year: 40 days raise 2 years to 3, and the day
    // counter starts again at 0.
    served->pro_service_days_this_year = 40;
    served->pro_service_years = 2;
    served->experience = 3;
    PLAYER *idle = add_player("Idle");
    idle->pro_service_years = 2;
    idle->experience = 3;
    // Hidden players are passed over by the agency but still gain a year of experience. With no
    // service days, his service years stay at 2.
    idle->hidden = 1;
    PLAYER *old = add_player("Old");
    old->age = 52;
    old->free_agent = 1;
    world->run_ksa_scouting_update();
    EXPECT_EQ(served->pro_service_years, 3);
    EXPECT_EQ(served->pro_service_days_this_year, 0);
    EXPECT_EQ(served->experience, 4);
    EXPECT_EQ(idle->pro_service_years, 2);
    EXPECT_EQ(idle->experience, 4);
    EXPECT_EQ(old->retired, 1);
    // The agency's line goes to the scouted players' histories only.
    int agency_lines = 0;
    for (const BUFFERED_TXT_LINE &line : take_buffered_txt_lines())
        if (line.text.rfind("[S]KSA scouting updated ratings (potential): ", 0) == 0) {
            ++agency_lines;
            EXPECT_NE(line.owner_id, idle->player_id);
        }
    // Served and Old: a player who retires in this same run still gets his line.
    EXPECT_EQ(agency_lines, 2);
}

// The new year's picture update: only with face pictures on and the
// world's update mode 2, for every league and unforced.
int32_t new_year_picture_updates = 0;

TEST_F(WorldDailyUpdates, NewYearUpdatesPlayerPicturesInUpdateModeTwo)
{
    // Both tables are global and are copied whole, to be put back after the last case.
    const FACES_LINK kept_faces = faces_link;
    const FACES_PICTURE_LINK kept_pictures = faces_picture_link;
    faces_picture_link.update_player_pictures = [](int32_t league_id, bool force) {
        EXPECT_EQ(league_id, -1);
        EXPECT_FALSE(force);
        ++new_year_picture_updates;
    };
    // The first case meets every condition and each other case breaks one: the wrong mode,
    // pictures switched off, or player_pictures_for at 0.
    const struct {
        bool faces_on;
        int32_t update_mode, player_pictures_for, expected;
    } cases[] = {{true, 2, 2, 1}, {true, 1, 2, 0}, {false, 2, 2, 0}, {true, 2, 0, 0}};
    for (const auto &c : cases) {
        faces_link.can_use_face_pictures = c.faces_on ? [] { return true; } : [] { return false; };
        world->update_player_pictures = c.update_mode;
        world->player_pictures_for = c.player_pictures_for;
        // All cases share one world and one counter, so the count starts over for each run.
        new_year_picture_updates = 0;
        world->run_ksa_scouting_update();
        EXPECT_EQ(new_year_picture_updates, c.expected) << c.faces_on << " " << c.update_mode;
    }
    faces_link = kept_faces;
    faces_picture_link = kept_pictures;
}

TEST_F(WorldDailyUpdates, TeamGamesCountFromTheLastOffseasonStart)
{
    // Every game is Top at home to Second in 2022, so either team's id finds the same games.
    const auto add_game = [&](int month, int day, int32_t league_id) {
        auto game = std::make_unique<SCHEDULED_GAME>();
        game->league_id = league_id;
        game->home_team = top->team_id;
        game->away_team = second_top->team_id;
        game->month = static_cast<int8_t>(month);
        game->day = static_cast<int8_t>(day);
        game->year = 2022;
        return world->add_scheduled_game(std::move(game));
    };
    // Later than every game and the event below, so all of them lie in the past.
    world->current_date.set_date(CALENDAR_MONTH(12), CALENDAR_YEAR(2022), CALENDAR_DAY(1));
    SCHEDULED_GAME *spring = add_game(3, 1, league->league_id);
    SCHEDULED_GAME *autumn = add_game(10, 20, league->league_id);
    add_game(10, 25, 99);   // a league the world does not know
    PTRARRAY games;
    world->get_team_games_since_offseason(&games, top->team_id);
    // With no offseason event on the calendar both of the league's games count; the one from
    // league 99 is dropped.
    EXPECT_EQ(games.count(), 2);

    CALENDAR_DATE offseason;
    offseason.set_date(CALENDAR_MONTH(10), CALENDAR_YEAR(2022), CALENDAR_DAY(20));
    world->add_league_event(offseason, LE_OFFSEASON, league->league_id, "Offseason starts");
    // The same array is passed again and must end with 1 game, not 3, so each call replaces its
    // contents. The game played on the offseason's first day counts, and the March one does not.
    world->get_team_games_since_offseason(&games, second_top->team_id);
    ASSERT_EQ(games.count(), 1);
    EXPECT_EQ(games.get(0), autumn);
    // Games of an inactive league do not count, which leaves none.
    league->league_inactive = 1;
    world->get_team_games_since_offseason(&games, second_top->team_id);
    EXPECT_EQ(games.count(), 0);
    (void)spring;
}

} // namespace
