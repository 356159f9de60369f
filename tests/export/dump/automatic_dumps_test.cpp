// automatic_dumps_test.cpp - the monthly and yearly dumps that the day step
// runs through the export area's link: which folders, which formats, in
// which order, and nothing for a switch that is off.
#include "export/dump/automatic_dumps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "dump_fixture.h"
#include "export/export_links.h"
#include "model/links/export.h"
#include "model/people/human_manager.h"
#include "model/world/day_step.h"
#include "model/world/sim_interrupt.h"
#include "utilities/program_log.h"

namespace {

// The six switches, each with a profile of its own tables so that its
// files and its log line tell it apart.
struct SWITCH {
    // A pointer to member lets one loop set any of the flags on the world.
    uint8_t WORLD::*on;
    const char *profile;
    DB_DUMP_FORMAT format;
    std::vector<int32_t> tables;
    // The file of the last table in the list, which the profiles before this one do not select.
    const char *file;
};

// The order carries meaning: indexes 0 to 2 are yearly and 3 to 5 monthly, each as CSV, Access,
// MySQL. Each table list extends the one before it, so every dump writes a different number of
// lines.
const std::vector<SWITCH> SWITCHES = {
    {&WORLD::db_yearly_dump_csv, "db_yearly_dump_csv", DB_DUMP_FORMAT::CSV, {24}, "coaches.csv"},
    {&WORLD::db_yearly_dump_access, "db_yearly_dump_access", DB_DUMP_FORMAT::ACCESS, {24, 25},
     "parks.access.sql"},
    {&WORLD::db_yearly_dump_mysql, "db_yearly_dump_mysql", DB_DUMP_FORMAT::MYSQL, {24, 25, 27},
     "cities.mysql.sql"},
    {&WORLD::db_monthly_dump_csv, "db_monthly_dump_csv", DB_DUMP_FORMAT::CSV, {24, 25, 27, 3}, "leagues.csv"},
    {&WORLD::db_monthly_dump_access, "db_monthly_dump_access", DB_DUMP_FORMAT::ACCESS, {24, 25, 27, 3, 12},
     "sub_leagues.access.sql"},
    {&WORLD::db_monthly_dump_mysql, "db_monthly_dump_mysql", DB_DUMP_FORMAT::MYSQL, {24, 25, 27, 3, 12, 13},
     "divisions.mysql.sql"},
};

// Sets up logging, the export links and six saved profiles, so that a plain day step can produce
// dumps below dump/.
class AutomaticDumpsTest : public DumpFixture {
protected:
    AutomaticDumpsTest()
    {
        // The old setting is kept for the destructor. Logging has to be on because the order of
        // the dumps is read from their log lines.
        was_logging = is_logging_on();
        set_logging_switch(true);
        // The day step reaches the dumps through this link, so it must be installed before a test
        // advances the world.
        install_export_links();
        league.world->auto_save = 0;
        league.storylines_enabled = 0;
        // The fixture manager's reminder would stop every second day.
        if (league.active_human_manager)
            league.active_human_manager->clear_notes();
        request_sim_interrupt(false, VOND_STRING(), SIM_INTERRUPT_NO_PAGE, 0);
        for (const SWITCH &one : SWITCHES)
            profile_with_tables(one.format, one.profile, {});
        for (const SWITCH &one : SWITCHES) {
            OPTION_LIST profile;
            bool exists = false;
            // EXPECT is used because the ASSERT macros return from the function, which a
            // constructor does not allow.
            EXPECT_TRUE(bind_dump_profile(&profile, VOND_STRING(one.profile), &exists));
            // The saved options are loaded first, so switching on the tables leaves the rest of
            // the profile as it was.
            profile.load();
            for (int32_t id : one.tables)
                profile.set_value(id, 1);
            EXPECT_TRUE(profile.save());
        }
    }
    ~AutomaticDumpsTest() override
    {
        // The link outlives the fixture object, so it is taken out here; otherwise the day steps
        // of later tests could start dumps.
        install_export_dumps_link(nullptr);
        set_logging_switch(was_logging);
    }

    std::filesystem::path dump_root() const { return path("dump"); }

    // The folders below dump/ with the files each holds.
    std::set<std::string> written_files() const
    {
        std::set<std::string> files;
        // A directory iterator throws on a missing path. Returning early makes a day without dumps
        // compare equal to an empty set.
        if (!std::filesystem::exists(dump_root()))
            return files;
        for (const auto &folder : std::filesystem::directory_iterator(dump_root())) {
            // The folder gets an entry of its own, ending in a slash, so a folder made but left
            // empty would show up too.
            files.insert(folder.path().filename().string() + "/");
            for (const auto &file : std::filesystem::directory_iterator(folder.path()))
                files.insert(folder.path().filename().string() + "/" + file.path().filename().string());
        }
        return files;
    }

    bool was_logging = false;
};

}   // namespace

TEST_F(AutomaticDumpsTest, TheDayStepDumpsEachSwitchedFormatIntoItsPeriodsFolderInOrder)
{
    struct CASE {
        const char *name;
        int month, day, year;
        std::vector<int> switches_on;   // indexes of SWITCHES
        std::set<std::string> files;
    };
    // The folder is named for the period that just ended: stepping from January 31 gives
    // dump_2007_01. Yearly switches do nothing at the end of October, and no switch does anything
    // in the middle of a month.
    const std::vector<CASE> cases = {
        {"end of January, monthly CSV", 1, 31, 2007, {3},
         {"dump_2007_01/", "dump_2007_01/coaches.csv", "dump_2007_01/parks.csv", "dump_2007_01/cities.csv",
          "dump_2007_01/leagues.csv"}},
        {"end of September, monthly MySQL", 9, 30, 2007, {5},
         {"dump_2007_09/", "dump_2007_09/coaches.mysql.sql", "dump_2007_09/parks.mysql.sql",
          "dump_2007_09/cities.mysql.sql", "dump_2007_09/leagues.mysql.sql", "dump_2007_09/sub_leagues.mysql.sql",
          "dump_2007_09/divisions.mysql.sql"}},
        {"end of October, yearly switches only", 10, 31, 2007, {0, 1, 2}, {}},
        {"an ordinary day, every switch", 6, 10, 2007, {0, 1, 2, 3, 4, 5}, {}},
        {"no switch on the first of the year", 12, 31, 2006, {}, {}},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dump_root());
        // Every switch is written in both directions, so nothing stays on from the case before.
        for (size_t i = 0; i < SWITCHES.size(); ++i)
            league.world.get()->*SWITCHES[i].on =
                std::find(c.switches_on.begin(), c.switches_on.end(), int(i)) != c.switches_on.end();
        // The date is the last day of the period; advancing the world steps over its end, and that
        // is when the dumps are due.
        league.world->current_date.set_date(CALENDAR_MONTH(c.month), CALENDAR_YEAR(c.year), CALENDAR_DAY(c.day));
        ASSERT_TRUE(advance_world(league.world.get(), false)) << get_sim_interrupt().message.c_str();
        EXPECT_EQ(written_files(), c.files);
        EXPECT_TRUE(BOX_RECORDER::boxes().empty());
    }
}

TEST_F(AutomaticDumpsTest, NewYearRunsTheThreeYearlyDumpsThenTheThreeMonthlyOnes)
{
    // Each profile's dump alone gives its line count; the counts differ, so
    // the dumps' lines in the log show their order.
    std::vector<int> expected;
    // These runs write to the fixture's own output folder, not below dump/, so they add no files
    // to those checked later.
    for (const SWITCH &one : SWITCHES) {
        DB_DUMP_ENGINE alone(one.format, &output, false, VOND_STRING(one.profile));
        ASSERT_TRUE(alone.dump());
        expected.push_back(alone.lines_written);
    }
    // Two equal counts would let dumps change places unseen, so the test stops if any match.
    ASSERT_EQ(std::set<int>(expected.begin(), expected.end()).size(), expected.size());
    for (const SWITCH &one : SWITCHES)
        league.world.get()->*one.on = 1;
    league.world->current_date.set_date(CALENDAR_MONTH(12), CALENDAR_YEAR(2006), CALENDAR_DAY(31));
    // Text logged before this point, including that of the single dumps above, is cut off so that
    // it is not counted.
    const int32_t start = get_pending_log_text().length();
    ASSERT_TRUE(advance_world(league.world.get(), false)) << get_sim_interrupt().message.c_str();

    for (size_t i = 0; i < SWITCHES.size(); ++i) {
        const std::string folder = i < 3 ? "dump_2006_yearly" : "dump_2006_12";
        EXPECT_TRUE(std::filesystem::exists(dump_root() / folder / SWITCHES[i].file)) << SWITCHES[i].profile;
    }
    // One file from CSV, two from Access and three from MySQL make six. A monthly dump straying
    // into this folder would raise the number.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dump_root() / "dump_2006_yearly"),
                            std::filesystem::directory_iterator()),
              6) << "coaches and parks in two formats, cities in one";
    const std::string log = get_pending_log_text().substring(start).c_str();
    std::vector<int> counts;
    const std::string marker = "Data export completed. Lines written: ";
    // Each search starts one character past the last hit, and std::stoi stops reading at the first
    // character after the number.
    for (size_t at = log.find(marker); at != std::string::npos; at = log.find(marker, at + 1))
        counts.push_back(std::stoi(log.substr(at + marker.size())));
    EXPECT_EQ(counts, expected);
    EXPECT_EQ(log.find("write_to_mysql"), std::string::npos) << "automatic MySQL dumps write files only";
}

TEST_F(AutomaticDumpsTest, AFolderThatCannotBeMadeIsShownAndTheOtherFormatsStillRun)
{
    // The Access switch stays off, so two formats run and two boxes are expected.
    league.world->db_monthly_dump_csv = 1;
    league.world->db_monthly_dump_mysql = 1;
    std::filesystem::create_directories(dump_root());
    // A file in the period folder's place: each switched-on format shows
    // its box, and the next month's dumps are not held back.
    std::ofstream(dump_root() / "dump_2007_03") << "in the way";
    // Called directly for month 3 instead of through the day step; the call for month 4 then finds
    // no obstacle in its way.
    run_automatic_dumps(0, 3, 2007);
    ASSERT_EQ(BOX_RECORDER::boxes().size(), 2u);
    EXPECT_NE(BOX_RECORDER::boxes()[0].find("dump/dump_2007_03"), std::string::npos) << BOX_RECORDER::boxes()[0];
    run_automatic_dumps(0, 4, 2007);
    EXPECT_TRUE(std::filesystem::exists(dump_root() / "dump_2007_04" / "leagues.mysql.sql"));
}
