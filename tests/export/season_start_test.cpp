// season_start_test.cpp - the season-start command on the fixture league
// made league 100: what it mends in players, staffs and coaches, the
// history files it deletes, and that without league 100 nothing changes.
#include "export/maintenance/season_start.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "ai/staff/slots.h"
#include "model/ratings/development_context.h"
#include "support/file_contents.h"
#include "support/league_fixture.h"

namespace fs = std::filesystem;

namespace {

class SeasonStartTest : public LeagueFixture {
protected:
    void SetUp() override
    {
        make_league_100();
        history = home.path() + "/player history";
        fs::create_directories(history);
        league.player_news_folder = std::make_unique<FOLDER>();
        ASSERT_TRUE(league.player_news_folder->set_from_existing_path(history.c_str()));
        for (int32_t id : {1, 2}) {
            write_file_text(history_file(id), "history");
            league.get_player(id)->historical_id.set(id == 2 ? "hista01" : "");
        }
    }
    void make_league_100()
    {
        league.world->leagues.get(0)->league_id = SEASON_START_LEAGUE_ID;
        for (int32_t id = 1; id <= league_fixture::TEAM_COUNT; ++id)
            league.get_team(id)->league_id = SEASON_START_LEAGUE_ID;
        for (int32_t id = 1; id <= league_fixture::PLAYER_COUNT; ++id)
            if (PLAYER *player = league.get_player(id); player->league_id != 0)
                player->league_id = SEASON_START_LEAGUE_ID;
    }
    std::string history_file(int32_t id) const
    {
        return history + "/player_" + std::to_string(id) + "_history.txt";
    }
    PLAYER *pitcher(int32_t id, int age)
    {
        PLAYER *player = league.get_player(id);
        player->position = 1;
        player->date_of_birth.set_date(CALENDAR_MONTH(1), CALENDAR_YEAR(SEASON_START_YEAR - age), CALENDAR_DAY(2));
        return player;
    }

    std::string history;
};

TEST_F(SeasonStartTest, PlayerRecordsAreMendedAsTheCommandSays)
{
    PLAYER *young = league.get_player(3);
    young->date_of_birth.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(1999), CALENDAR_DAY(10));
    young->experience = 2;
    PLAYER *doubled = league.get_player(4);
    doubled->batting_lines.clear_elements();
    for (int copy = 0; copy < 2; ++copy) {
        auto line = std::make_unique<BASIC_BATTING_STATS>();
        line->year = 2011;
        line->team_id = 1;
        line->split_id = 1;
        line->g = 40;
        doubled->batting_lines.add(std::move(line));
    }
    PLAYER *reliever = pitcher(5, 25);
    reliever->role = 11;
    reliever->true_pitching_ratings.misc.stamina = 0;
    PLAYER *fielder = league.get_player(6);
    fielder->position = 4;
    fielder->true_pitching_ratings.misc.hold = 30;
    PLAYER *old_hand = league.get_player(8);
    old_hand->position = 7;
    old_hand->date_of_birth.set_date(CALENDAR_MONTH(1), CALENDAR_YEAR(SEASON_START_YEAR - 40), CALENDAR_DAY(2));
    old_hand->hidden_number_1 = 1;   // the earliest decline
    PLAYER *veteran = pitcher(7, 30);
    veteran->true_pitching_ratings.overall.movement = 60;
    veteran->true_pitching_ratings.talent.movement = 90;

    prepare_season_start_database();

    EXPECT_EQ(league.world->current_date.year, SEASON_START_YEAR);
    EXPECT_EQ(league.world->current_date.month, 3);
    EXPECT_EQ(league.world->current_date.day, 27);
    EXPECT_EQ(young->date_of_birth.year, 1989);
    EXPECT_EQ(young->age, 22);
    EXPECT_EQ(doubled->batting_lines.count(), 1);
    EXPECT_GE(reliever->true_pitching_ratings.misc.stamina, 101);
    EXPECT_LE(reliever->true_pitching_ratings.misc.stamina, 150);
    EXPECT_EQ(fielder->true_pitching_ratings.misc.hold, 0);
    EXPECT_EQ(veteran->true_pitching_ratings.talent.movement, 60);
    EXPECT_GT(old_hand->hidden_number_1, 1);
    compute_coaching_influence(old_hand);   // a coin flip adds a year or not
    EXPECT_GE(development_context().aging_age, 39);
    for (int32_t id = 1; id <= league_fixture::PLAYER_COUNT; ++id) {
        SCOPED_TRACE(id);
        const PLAYER *player = league.get_player(id);
        EXPECT_EQ(player->morale, 100);
        EXPECT_NE(player->uniform_number, 0);
        if (!player->deleted) {
            EXPECT_EQ(player->draft_league_id, SEASON_START_LEAGUE_ID);
        }
    }
    EXPECT_EQ(league.world->leagues.get(0)->season_year, SEASON_START_YEAR);
}

TEST_F(SeasonStartTest, TopTeamsGetTheirWholeStaffMinorTeamsOnlyCoachesAndStrayCoachesGoFree)
{
    TEAM *top = league.get_team(2);
    TEAM *minor = league.get_team(3);
    minor->parent_team_id = 2;
    top->affiliate_team_ids[0] = 3;
    for (TEAM *team : {top, minor})
        for (int slot : {STAFF_GENERAL_MANAGER, STAFF_MANAGER, STAFF_BENCH_COACH, STAFF_PITCHING_COACH,
                         STAFF_HITTING_COACH, STAFF_SCOUTING_DIRECTOR, STAFF_TEAM_DOCTOR})
            team->*staff_slot_field(slot) = 0;
    COACH *stray = league.coaches.get(0);   // listed with team 1, on no staff of it
    ASSERT_EQ(stray->team_id, 1);
    for (int slot = 1; slot <= STAFF_OWNER; ++slot)
        if (int32_t TEAM::*field = staff_slot_field(slot); field && league.get_team(1)->*field == stray->player_id)
            league.get_team(1)->*field = 0;

    prepare_season_start_database();

    for (int slot : {STAFF_GENERAL_MANAGER, STAFF_MANAGER, STAFF_BENCH_COACH, STAFF_PITCHING_COACH,
                     STAFF_HITTING_COACH, STAFF_SCOUTING_DIRECTOR, STAFF_TEAM_DOCTOR}) {
        SCOPED_TRACE(slot);
        EXPECT_NE(top->*staff_slot_field(slot), 0);
        const bool minor_has_it = slot == STAFF_MANAGER || slot == STAFF_PITCHING_COACH || slot == STAFF_HITTING_COACH;
        EXPECT_EQ(minor->*staff_slot_field(slot) != 0, minor_has_it);
    }
    EXPECT_EQ(stray->team_id, 0);
    EXPECT_EQ(stray->last_team_id, 1);
    EXPECT_NE(stray->free_agent, 0);
    EXPECT_EQ(stray->contract_salary, 0);
    EXPECT_EQ(stray->contract_years, 0);
}

TEST_F(SeasonStartTest, FictionalPlayersLoseTheirHistoryFilesHistoricalOnesKeepThem)
{
    prepare_season_start_database();
    EXPECT_FALSE(fs::exists(history_file(1)));
    EXPECT_TRUE(fs::exists(history_file(2)));
}

TEST_F(SeasonStartTest, WithoutLeague100NothingChanges)
{
    league.world->leagues.get(0)->league_id = 1;
    const CALENDAR_DATE date = league.world->current_date;
    PLAYER *player = league.get_player(3);
    player->date_of_birth.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(1999), CALENDAR_DAY(10));
    player->morale = 40;
    prepare_season_start_database();
    EXPECT_TRUE(league.world->current_date.same_day(date));
    EXPECT_EQ(player->date_of_birth.year, 1999);
    EXPECT_EQ(player->morale, 40);
    EXPECT_TRUE(fs::exists(history_file(1)));
}

}  // namespace
