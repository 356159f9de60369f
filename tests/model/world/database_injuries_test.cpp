// database_injuries_test.cpp - the injury tables: the text files' lines,
// the league folder's own copy, and the weighted and uniform draws, on
// small fixtures and on the shipped files.
#include "model/world/database.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/app_state.h"
#include "model/people/injury.h"
#include "model/world/off_field_injury.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "support/file_contents.h"
#include "support/source_data.h"
#include "support/test_home.h"
#include "utilities/game_random.h"

namespace {

// The loader gives up the first line of a table whatever it holds, so fixture text needs a line
// here that can be lost.
constexpr const char *HEADER = "/ header\n";

// Gives each test an empty DATABASE with two places to read tables from, the installed data and
// the league folder. Nothing is loaded until a test writes its files and calls a load method.
class InjuryTables : public TestHomeFixture {
protected:
    InjuryTables()
    {
        FOLDER installed("$MYCUSTDATA/installed", true);
        // Must run before write_installed, which reaches this folder through $MYAPPDATA; the tests
        // then read their own tables.
        set_custom_folder_root("$MYAPPDATA", installed);
        database.league_folder = std::make_unique<FOLDER>("$SAVEDGAMES/Injuries.lg", true);
        database.world = std::make_unique<WORLD>(&database);
        // The year decides which off-field entries may be drawn: one whose first year is 2020 is
        // held back in 2019.
        database.world->current_date.set_date(CALENDAR_MONTH(5), CALENDAR_YEAR(2019), CALENDAR_DAY(1));
        app_state.database = &database;
        // A fixed seed repeats the same draws on every run, so the counted draws in WeightedDraws
        // cannot pass one time and fail the next.
        set_game_random_seed(11);
    }
    // app_state holds a plain pointer to the database member, so it is cleared here, before that
    // member is destroyed.
    ~InjuryTables() override { app_state.database = nullptr; }

    static void write_installed(const char *name, const std::string &text)
    {
        FOLDER folder("$MYAPPDATA/database", true);
        write_file_text(folder.native_path(name), text);
    }
    void write_league_copy(const char *name, const std::string &text) const
    {
        write_file_text(database.league_folder->native_path(name), text);
    }
    // Kind 1 injuries of 1..30 days with the given weights.
    void load_weights(std::initializer_list<int> weights)
    {
        std::string text = HEADER;
        // Numbers the names from 0, while record ids start at 1: with {0, 0, 5} the entry "weight
        // 2" is injury 3.
        int n = 0;
        for (int weight : weights)
            text += "1,30,0,0,1,0,0,0,0,1,weight " + std::to_string(n++) + ",,"
                + std::to_string(weight) + "\n";
        // Reaches the loader only while the league folder has no injuries.txt, since that copy is
        // preferred.
        write_installed("injuries.txt", text);
        ASSERT_TRUE(database.load_injuries());
    }

    DATABASE database{"Injuries.lg"};
};

TEST_F(InjuryTables, InjuryLinesAndTheirFields)
{
    EXPECT_FALSE(database.load_injuries());
    // Two of these seven lines become records. The first is well formed but stands in the header's
    // place, and the line with twelve fields lacks the thirteenth, the weight.
    write_installed("injuries.txt",
                    "1,1,1,0,1,0,0,0,0,1,first line,lost,5\n"        // the header place
                    "2,20,3,0,1,0,1,0,0,0,\"strain\",\t\"a pull\",7\n" // quotes and a tab go
                    "/ a comment\n"
                    "\n"
                    ",1,1\n"
                    "3,4,0,1,1,1,1,1,1,2,twelve fields,no weight\n"
                    "100,200,0,1,0,0,1,0,yes,3,career,ends it,9\n");
    ASSERT_TRUE(database.load_injuries());
    ASSERT_EQ(database.injury_types.count(), 2);
    // Ids count accepted lines only, so the career line, last in the text, is injury 2 and id 3
    // finds nothing.
    const INJURY *strain = database.get_injury(1);
    EXPECT_EQ(strain->injury_record_id, 1);
    EXPECT_STREQ(strain->name.c_str(), "strain");
    EXPECT_STREQ(strain->description.c_str(), "a pull");
    EXPECT_EQ(strain->value_1, 2);
    EXPECT_EQ(strain->value_2, 20);
    EXPECT_EQ(strain->value_3, 3);
    EXPECT_EQ(strain->value_10, 4);   // category 0 reads as 4
    EXPECT_EQ(strain->value_13, 7);
    // The column numbers count fields from 1. Column 5 makes the strain a kind 1 injury, and
    // column 7 set on the career line lets it be drawn for kind 3 below.
    EXPECT_EQ(strain->flag_column_5, 1);
    EXPECT_EQ(strain->flag_column_7, 1);
    const INJURY *career = database.get_injury(2);
    EXPECT_EQ(career->flag_column_4, 1);
    EXPECT_EQ(career->flag_column_9, 0);   // "yes" is no "1"
    EXPECT_EQ(database.get_injury(3), nullptr);
    EXPECT_EQ(database.find_injury("strain"), strain);
    EXPECT_EQ(database.find_injury("Strain"), nullptr);
    EXPECT_EQ(database.find_injury(""), nullptr);

    // A career-ending draw ignores the day range; kinds outside 1..5 and
    // lengths outside every range find nothing.
    EXPECT_EQ(database.pick_random_injury(3, 3, true), career);
    EXPECT_EQ(database.pick_random_injury(1, 30, false), nullptr);
    EXPECT_EQ(database.pick_random_injury(0, 5, false), nullptr);
    EXPECT_EQ(database.pick_random_injury(6, 5, false), nullptr);
    // 5 days lies within the strain's 2 to 20, while the 30 asked for above does not.
    EXPECT_EQ(database.pick_random_injury(1, 5, false), strain);

    // The league folder's own copy wins.
    write_league_copy("injuries.txt", std::string(HEADER) + "5,6,0,0,0,1,0,0,0,1,own,,1\n");
    ASSERT_TRUE(database.load_injuries());
    // One record, not three: loading injuries replaces the table, whereas loading off-field
    // entries adds to theirs.
    ASSERT_EQ(database.injury_types.count(), 1);
    EXPECT_STREQ(database.get_injury(1)->name.c_str(), "own");
}

TEST_F(InjuryTables, WeightedDraws)
{
    load_weights({0, 0, 5});
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(database.pick_random_injury(1, 10, false), database.get_injury(3));
    // With no weight at all the draw still returns an injury, the first that fits, rather than
    // null.
    load_weights({0, 0, 0});
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(database.pick_random_injury(1, 10, false), database.get_injury(1));
    load_weights({1, 1});
    int second = 0;
    for (int i = 0; i < 200; ++i)
        second += database.pick_random_injury(1, 10, false) == database.get_injury(2);
    // Equal weights make about 100 of 200 draws expected, with a standard deviation near 7, so the
    // bounds leave over five deviations on either side.
    EXPECT_GT(second, 60);
    EXPECT_LT(second, 140);
}

TEST_F(InjuryTables, OffFieldEntries)
{
    write_installed("off_field_injuries.txt",
                    "/ kind, short only, first year, text\n"
                    "\n"
                    "1,1,0,short one\n"
                    "2,0,2020,not yet\n"
                    "6,0,0,undisclosed\n"
                    "3,0,2010\n");
    ASSERT_TRUE(database.load_off_field_injuries());
    // The blank line and the last one, which has no text field, are dropped. Positions in this
    // table start at 0, unlike injury ids.
    ASSERT_EQ(database.off_field_injury_types.count(), 3);
    EXPECT_EQ(database.off_field_injury_types.get(0)->short_only, 1);
    EXPECT_EQ(database.off_field_injury_types.get(1)->first_year, 2020);
    EXPECT_STREQ(database.off_field_injury_types.get(2)->text.c_str(), "undisclosed");
    for (int i = 0; i < 30; ++i) {
        const OFF_FIELD_INJURY *long_only = database.pick_random_off_field_injury(false);
        ASSERT_NE(long_only, nullptr);
        EXPECT_EQ(long_only->kind, 6);   // 2020 is after 2019, the short one is not allowed
        // Passing true also admits the short-only entry, so kind 1 or 6 may come up, but the year
        // still bars kind 2.
        EXPECT_NE(database.pick_random_off_field_injury(true)->kind, 2);
    }
    // A second load appends: the table is emptied only by clearing it.
    ASSERT_TRUE(database.load_off_field_injuries());
    EXPECT_EQ(database.off_field_injury_types.count(), 6);
    database.clear_off_field_injuries();
    EXPECT_EQ(database.pick_random_off_field_injury(true), nullptr);
}

TEST_F(InjuryTables, ShippedFilesCoverEveryKindAndLength)
{
    FOLDER installed;
    // Points the installed data at the shipped files instead of the fixture's folder; it has to
    // happen before the loads.
    ASSERT_TRUE(installed.set_from_existing_path(source_data_folder().c_str()));
    set_custom_folder_root("$MYAPPDATA", installed);
    ASSERT_TRUE(database.load_injuries());
    ASSERT_TRUE(database.load_off_field_injuries());
    // Asks for every length in turn, so a single day that no injury of a kind covers fails here,
    // with that kind and day printed.
    for (int kind = 1; kind <= 5; ++kind)
        for (int days = 1; days <= (kind == 1 ? 420 : 365); ++days)
            ASSERT_NE(database.pick_random_injury(kind, days, false), nullptr) << kind << " " << days;
    EXPECT_NE(database.find_injury("undisclosed injury"), nullptr);
    EXPECT_NE(database.pick_random_off_field_injury(false), nullptr);
    EXPECT_NE(database.pick_random_off_field_injury(true), nullptr);
    for (int i = 0; i < database.off_field_injury_types.count(); ++i) {
        const OFF_FIELD_INJURY *entry = database.off_field_injury_types.get(i);
        EXPECT_GE(entry->kind, 1);
        // Off-field kinds run to 6, one beyond the kinds pick_random_injury accepts.
        EXPECT_LE(entry->kind, 6);
    }
}

}  // namespace
