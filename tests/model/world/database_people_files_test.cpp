// database_people_files_test.cpp - the record files of the teams, coaches and
// human managers: saved and loaded again unchanged, repaired as they load,
// refused when missing or cut, and a manager made when the league has none.
#include "model/world/database.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "platform/data_file.h"
#include "platform/file_fault_seam.h"
#include "platform/folder.h"
#include "support/file_contents.h"
#include "support/file_faults.h"
#include "support/record_file_bytes.h"
#include "support/scoped_record_versions.h"
#include "support/test_home.h"

namespace {

// Team ids run from 1 to this count and are added in order, so team n sits in slot n - 1 of the
// table.
constexpr int32_t TEAM_COUNT = 12;

// Builds a small database by hand: a league folder, a world dated 1 July 2031, a top league 1 and
// a level 3 league 2, one nation that is the USA, and twelve teams. There are no coaches or
// managers, so a test adds just the ones it is about.
class DatabasePeopleFilesTest : public TestHomeFixture {
protected:
    DatabasePeopleFilesTest()
    {
        league.league_folder = std::make_unique<FOLDER>();
        EXPECT_TRUE(league.league_folder->set_path("$SAVEDGAMES/North.lg", true));
        league.world = std::make_unique<WORLD>(&league);
        league.world->current_date.set_date(CALENDAR_MONTH(7), CALENDAR_YEAR(2031), CALENDAR_DAY(1));
        auto major = std::make_unique<LEAGUE>();
        major->league_id = 1;
        major->league_level = 1;
        league.world->leagues.add(std::move(major));
        auto minor = std::make_unique<LEAGUE>();
        minor->league_id = 2;
        minor->league_level = 3;
        league.world->leagues.add(std::move(minor));
        auto usa = std::make_unique<NATION>();
        usa->id = 1;
        usa->this_is_the_usa = 1;
        league.world->nations.add(std::move(usa));
        // Teams 1 to 4 play in league 1 and teams 5 to 12 in league 2. Tests lean on this split:
        // team 7, in slot 6, must come out with league 2 and level 3.
        for (int32_t id = 1; id <= TEAM_COUNT; ++id) {
            auto team = std::make_unique<TEAM>();
            team->team_id = id;
            team->league_id = id <= 4 ? 1 : 2;
            team->name.set(("Team " + std::to_string(id)).c_str());
            league.teams.add(std::move(team));
        }
    }

    // Ids follow the order of the calls, starting at 1, so the first coach added is get_coach(1).
    // The league owns the coach; the returned pointer is for setting him up before a save, and
    // tests look him up again by id after a load.
    COACH *add_coach(int32_t team_id)
    {
        auto coach = std::make_unique<COACH>();
        coach->player_id = league.coaches.count() + 1;
        coach->team_id = team_id;
        COACH *added = coach.get();
        league.coaches.add(std::move(coach));
        return added;
    }

    std::string path(const char *name) const { return league.league_folder->native_path(name); }

    // Declared before the database, so it is built first and destroyed last.
    SCOPED_RECORD_VERSIONS versions;
    DATABASE league{"North.lg"};
};

}   // namespace

// A record made in memory may differ from the same record once read, so each kind is saved and
// loaded once before its bytes are taken as the yardstick. A further round must then give the same
// file.
TEST_F(DatabasePeopleFilesTest, EachKindSavesLoadsAndSavesTheSameFile)
{
    add_coach(1)->current_task.busy = 1;
    add_coach(0);
    league.add_human_manager(std::make_unique<HUMAN_MANAGER>());
    struct KIND {
        const char *file_name;
        // Default arguments do not apply through a pointer to member, which is why the calls below
        // pass nullptr to save explicitly.
        bool (DATABASE::*save)(LEAGUE_SAVE_WRITER *);
        bool (DATABASE::*load)();
        bool is_byte_stable;   // the manager key is enciphered afresh at each write
    };
    const KIND kinds[] = {
        {"teams.dat", &DATABASE::save_teams, &DATABASE::load_teams, true},
        {"coaches.dat", &DATABASE::save_coaches, &DATABASE::load_coaches, true},
        {"human_managers.dat", &DATABASE::save_human_managers, &DATABASE::load_human_managers, false},
    };
    for (const KIND &kind : kinds) {
        SCOPED_TRACE(kind.file_name);
        // The first read gives a record made in memory its stored defaults.
        ASSERT_TRUE((league.*kind.save)(nullptr));
        ASSERT_TRUE((league.*kind.load)());
        ASSERT_TRUE((league.*kind.save)(nullptr));
        // This text is the yardstick: it was written from records that had already been through
        // one load.
        const std::string first = file_text(path(kind.file_name));
        ASSERT_TRUE((league.*kind.load)());
        ASSERT_TRUE((league.*kind.load)());   // twice: the same table
        ASSERT_TRUE((league.*kind.save)(nullptr));
        // The time of writing is taken out before the bytes are compared. For the managers only
        // the length can be compared, and the key itself is checked after the loop.
        if (kind.is_byte_stable)
            EXPECT_EQ(without_time_of_writing(file_text(path(kind.file_name))), without_time_of_writing(first));
        else
            EXPECT_EQ(file_text(path(kind.file_name)).size(), first.size());
    }
    // The key is copied into a string because the load that follows replaces the manager it came
    // from. Comparing a C string with a std::string compares the characters, not the pointers.
    const std::string key = league.human_managers.get(0)->manager_key.c_str();
    ASSERT_TRUE(league.load_human_managers());
    EXPECT_EQ(league.human_managers.get(0)->manager_key.c_str(), key);
    EXPECT_EQ(league.teams.count(), TEAM_COUNT);
    EXPECT_STREQ(league.teams.get(11)->name.c_str(), "Team 12");
    // Two coaches and one manager after several loads show that a load replaces the table instead
    // of adding to it.
    EXPECT_EQ(league.coaches.count(), 2);
    EXPECT_EQ(league.human_managers.count(), 1);
    // The active manager must point into the table just read, not at a manager of the table before
    // it.
    EXPECT_EQ(league.active_human_manager, league.human_managers.get(0));
}

TEST_F(DatabasePeopleFilesTest, MissingAndCutFilesFail)
{
    // Nothing has been saved yet, so neither file exists in the folder.
    EXPECT_FALSE(league.load_teams());
    EXPECT_FALSE(league.load_coaches());

    add_coach(2);
    add_coach(0);
    // Teams are read back from the file whole first, so the cut files are
    // those of the records as they read.
    ASSERT_TRUE(league.save_teams());
    ASSERT_TRUE(league.save_coaches());
    for (const char *name : {"teams.dat", "coaches.dat"}) {
        const std::string whole = file_text(path(name));
        const bool is_teams = std::string(name) == "teams.dat";
        // Cuts are sampled, since loading at every length would be slow for the larger file:
        // teams.dat is cut at 1, 98, 195 and so on, coaches.dat at 1, 14, 27 and so on. The whole
        // length is left out because it must load.
        for (size_t cut = 1; cut < whole.size(); cut += is_teams ? 97 : 13) {
            write_file_text(path(name), whole.substr(0, cut));
            ASSERT_FALSE(is_teams ? league.load_teams() : league.load_coaches()) << name << " cut at " << cut;
        }
        // After the failed loads the whole file must still load into the same database, so a
        // failure leaves nothing behind that blocks the next try.
        write_file_text(path(name), whole);
        ASSERT_TRUE(is_teams ? league.load_teams() : league.load_coaches()) << name;
    }
}

TEST_F(DatabasePeopleFilesTest, FailedWriteFailsTheCoachesSave)
{
    add_coach(2);
    // The first callable has nothing to prepare, the second is the save under test, and the third
    // expects that save to report failure for the fault it is handed.
    const int64_t calls = check_each_file_fault([] {}, [this] { return league.save_coaches(); },
                                                [](bool ok, const FILE_FAULT &fault) {
                                                    EXPECT_FALSE(ok) << describe_file_fault(fault);
                                                });
    // Without this the test could pass with no fault ever tried.
    EXPECT_GT(calls, 0);
}

// Five coaches, ids 1 to 5 in the order added, each contradict the team table in a different way.
// The coaches file alone is saved and loaded, so the team slots checked at the end were changed in
// the team table in memory.
TEST_F(DatabasePeopleFilesTest, CoachesLeaveTeamsThatCannotHoldThem)
{
    // Coach 1 is marked a free agent but still belongs to team 12 and manages it. The free agent
    // mark wins: his team becomes 0, team 12 is kept as his last team, and its manager slot is
    // emptied.
    COACH *free_agent = add_coach(12);
    free_agent->free_agent = 1;
    league.teams.get(11)->manager = free_agent->player_id;
    // Coach 2 has no team, so a task in progress makes no sense for him and both its fields go
    // back to 0.
    COACH *idle = add_coach(0);
    idle->current_task.busy = 1;
    idle->current_task.data = 7;
    // Coach 3 works for a team that is deleted. He becomes a free agent and the team's bench coach
    // slot is cleared.
    COACH *of_deleted_team = add_coach(3);
    league.teams.get(2)->deleted = 1;
    league.teams.get(2)->bench_coach = of_deleted_team->player_id;
    // Coach 4 is the reverse case: he names no team, but team 7 lists him as head scout. Here the
    // slot wins, so he takes team 7, its league 2, and organization 2 from the team's parent.
    COACH *staff = add_coach(0);
    league.teams.get(6)->head_scout = staff->player_id;
    league.teams.get(6)->parent_team_id = 2;
    // Coach 5 names team 40 and last league 9, neither of which exists, so both fields become 0.
    COACH *lost = add_coach(40);
    lost->last_league_id = 9;
    ASSERT_TRUE(league.save_coaches());
    ASSERT_TRUE(league.load_coaches());

    const COACH *released = league.get_coach(1);
    EXPECT_EQ(released->team_id, 0);
    EXPECT_EQ(released->last_team_id, 12);
    EXPECT_TRUE(released->free_agent);
    EXPECT_EQ(league.teams.get(11)->manager, 0);
    EXPECT_EQ(league.get_coach(2)->current_task.busy, 0);
    EXPECT_EQ(league.get_coach(2)->current_task.data, 0);
    EXPECT_TRUE(league.get_coach(3)->free_agent);
    EXPECT_EQ(league.get_coach(3)->team_id, 0);
    EXPECT_EQ(league.teams.get(2)->bench_coach, 0);
    EXPECT_EQ(league.get_coach(4)->team_id, 7);
    EXPECT_EQ(league.get_coach(4)->organization_id, 2);
    EXPECT_EQ(league.get_coach(4)->league_id, 2);
    EXPECT_EQ(league.get_coach(5)->team_id, 0);
    EXPECT_EQ(league.get_coach(5)->last_league_id, 0);
}

// Releasing a coach to repair the file moves no money: his team is not
// charged the rest of his contract.
TEST_F(DatabasePeopleFilesTest, ARepairOnLoadChargesNoContract)
{
    // The global database pointer is aimed at this test's database and put back at the end,
    // because later tests share app_state.
    DATABASE *const kept = app_state.database;
    app_state.database = &league;
    league.world->use_coaches = 1;
    // Coaches and financials are switched on and a full schedule is set, so that a charge for the
    // released contracts would not be skipped merely because the league keeps no accounts.
    league.get_league(1)->rules_financials = 1;
    league.get_league(1)->rules_schedule_games_per_team = 162;
    TEAM *team = league.get_team(2);
    TEAM *deleted = league.get_team(3);
    deleted->deleted = 1;
    // Two ways into a release are covered: a coach marked free agent while on team 2, and a coach
    // of the deleted team 3.
    COACH *freed = add_coach(2);
    freed->free_agent = 1;
    team->manager = freed->player_id;
    COACH *of_deleted = add_coach(3);
    deleted->manager = of_deleted->player_id;
    for (COACH *coach : {freed, of_deleted}) {
        // With 1,000,000 a year for three years, a payout would show clearly in staff_expenses,
        // which must stay 0 for both teams.
        coach->contract_salary = 1000000;
        coach->contract_years = 3;
    }
    ASSERT_TRUE(league.save_coaches());
    ASSERT_TRUE(league.load_coaches());
    EXPECT_EQ(team->finances.staff_expenses, 0);
    EXPECT_EQ(deleted->finances.staff_expenses, 0);
    EXPECT_EQ(team->manager, 0);
    EXPECT_TRUE(league.get_coach(1)->free_agent);
    // The contract itself still ends, though nobody pays for it.
    EXPECT_EQ(league.get_coach(1)->contract_years, 0);
    EXPECT_TRUE(league.get_coach(2)->free_agent);
    app_state.database = kept;
}

TEST_F(DatabasePeopleFilesTest, HeaderlessCoachesFileOfAnOldLeague)
{
    for (int i = 0; i < 3; ++i)
        add_coach(0);
    // The version is set before the records are written and stays set for the load, so both sides
    // work with the same world version.
    set_world_record_version(4);
    {
        std::unique_ptr<DATA_FILE> file =
            open_data_file(*league.league_folder, "coaches.dat", DATA_FILE_WRITE, BYTE_ORDER_HEADER);
        ASSERT_TRUE(file);
        // The number of records comes first, then the records one after another, as the older
        // layout has them.
        ASSERT_TRUE(file->put_int32(3));
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(file->put_client(league.coaches.get(i)));
        // Closed before the load opens the same file, so that everything written is there to be
        // read.
        file->close();
    }
    ASSERT_TRUE(league.load_coaches());
    // The league already held three coaches in memory; a count of 3 and not 6 shows that they were
    // replaced.
    EXPECT_EQ(league.coaches.count(), 3);
}

// A load orders them, and so does the new game before it plays its first
// day (settle_team_levels): a new game plays on with its affiliates in the
// order it will have once saved and opened again.
TEST_F(DatabasePeopleFilesTest, TeamsTakeTheirLevelAndOrderTheirAffiliates)
{
    // Both ways of settling the teams must give the same result. The slots are filled again in the
    // second pass, because the first leaves them sorted.
    for (const bool loaded_again : {true, false}) {
        SCOPED_TRACE(loaded_again ? "saved and loaded" : "settled in play");
        TEAM *parent = league.teams.get(0);
        // Affiliates are ordered by level, the lowest number first, then by id, the larger first,
        // and ids without a team drop out. So 5, 99, 2, 8 becomes 2, 8, 5, with 0 in the slot set
        // free.
        parent->affiliate_team_ids[0] = 5;    // level 3
        parent->affiliate_team_ids[1] = 99;   // names no team
        parent->affiliate_team_ids[2] = 2;    // level 1
        parent->affiliate_team_ids[3] = 8;    // level 3, the larger id first
        // Levels are wiped so that they must be worked out again from each team's league: team 1
        // gets 1 and team 7 gets 3.
        for (int32_t i = 0; i < league.teams.count(); ++i)
            league.teams.get(i)->level = 0;
        if (loaded_again) {
            ASSERT_TRUE(league.save_teams());
            ASSERT_TRUE(league.load_teams());
        } else {
            league.settle_team_levels();
        }
        // The team is looked up again, since the load replaced the one that parent points to.
        const TEAM *ordered = league.teams.get(0);
        EXPECT_EQ(ordered->level, 1);
        EXPECT_EQ(league.teams.get(6)->level, 3);
        EXPECT_EQ(ordered->affiliate_team_ids[0], 2);
        EXPECT_EQ(ordered->affiliate_team_ids[1], 8);
        EXPECT_EQ(ordered->affiliate_team_ids[2], 5);
        EXPECT_EQ(ordered->affiliate_team_ids[3], 0);
    }
}

TEST_F(DatabasePeopleFilesTest, ManagersFileChoosesTheWorldsManager)
{
    for (int i = 0; i < 3; ++i) {
        auto manager = std::make_unique<HUMAN_MANAGER>();
        // Manager 1 has no team, manager 2 has team 6, and manager 3 names team 50, which does not
        // exist.
        manager->team_id = i == 1 ? 6 : (i == 2 ? 50 : 0);
        league.add_human_manager(std::move(manager));
    }
    // The world names its manager by id; id 2 is the one in slot 1.
    league.world->current_manager_id = 2;
    ASSERT_TRUE(league.save_human_managers());
    ASSERT_TRUE(league.load_human_managers());
    ASSERT_EQ(league.human_managers.count(), 3);
    const HUMAN_MANAGER *chosen = league.human_managers.get(1);
    EXPECT_EQ(league.active_human_manager, chosen);
    // League and organization follow from team 6, which plays in league 2 and, having no parent
    // team, is its own organization.
    EXPECT_EQ(chosen->league_id, 2);
    EXPECT_EQ(chosen->organization_id, 6);
    EXPECT_EQ(league.human_managers.get(2)->team_id, 0);   // team 50 is not there
}

TEST_F(DatabasePeopleFilesTest, WithoutManagersOneIsMadeFromTheLocalUser)
{
    // One local user and the manager expected from him. In each row the manager is born 23 years
    // after the user, as 1990 gives 2013, with day and month kept where the new year has that
    // date.
    struct CASE {
        int32_t nation_id;   // the local user's
        int birth_day, birth_month, birth_year;
        int32_t want_nation;
        int want_day, want_year;
    };
    const CASE cases[] = {
        {0, 29, 2, 1980, 1, 28, 2003},    // no nation: the USA; 29 February in a common year
        {7, 1, 3, 1985, 1, 1, 2008},      // a nation the world lacks: the USA
        {1, 12, 5, 1990, 1, 12, 2013},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.birth_year);
        LOCAL_USER &user = app_state.local_user;
        user.first_name.set("Ada");
        user.last_name.set("Quill");
        user.nation_id = c.nation_id;
        // Starts from a fresh date, so that nothing of the previous row carries over into this
        // one.
        user.birth_date = CALENDAR_DATE{};
        user.birth_date.set_date(CALENDAR_MONTH(c.birth_month), CALENDAR_YEAR(c.birth_year),
                                 CALENDAR_DAY(c.birth_day));
        // No managers file was ever saved here, yet the load succeeds and makes a manager. The
        // count stays 1 on later rows too, so the one made before is replaced.
        ASSERT_TRUE(league.load_human_managers());
        ASSERT_EQ(league.human_managers.count(), 1);
        const HUMAN_MANAGER *made = league.human_managers.get(0);
        EXPECT_EQ(league.active_human_manager, made);
        EXPECT_EQ(made->nation_id, c.want_nation);
        EXPECT_STREQ(made->get_first_name(), "Ada");
        EXPECT_STREQ(made->get_last_name(), "Quill");
        EXPECT_EQ(made->date_of_birth.year, c.want_year);
        EXPECT_EQ(made->date_of_birth.month, c.birth_month);
        EXPECT_EQ(made->date_of_birth.day, c.want_day);
        EXPECT_TRUE(made->needs_setup);
        EXPECT_FALSE(made->use_password);
        EXPECT_FALSE(made->manager_key.is_empty());
        // Age is counted to the world's date, not today's: someone born on 28 February 2003 is 28
        // on 1 July 2031.
        EXPECT_EQ(made->age, years_between(made->date_of_birth, league.world->current_date));
    }
    // The local user is global state, so it is reset for the tests that follow.
    app_state.local_user.set_defaults();
}
