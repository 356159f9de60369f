// total_modifiers_test.cpp - the total modifiers file: written lines read
// back, the last line of a year winning, comments, the end at an empty
// line, short lines, the neutralized file, and the reset.
#include "setup/historical/total_modifiers.h"

#include <gtest/gtest.h>

#include <string>

#include "support/file_contents.h"
#include "support/loaded_league.h"

namespace {

// Gives each test a fresh league in 1950, the year under which its lines are written and looked
// up.
class TotalModifiers : public LoadedLeagueFixture {
protected:
    TotalModifiers()
    {
        league = add_league();
        league->historical_year = 1950;
    }

    static FOLDER era_folder() { return FOLDER("$MYCUSTDATA/database", true); }

    // Every modifier a value of its own: 1.0 + slot / 1000 + 0.0004.
    void set_distinct_values()
    {
        for (int i = 0; i < TOTAL_MODIFIER_COUNT; ++i)
            league->*TOTAL_MODIFIERS[i] = 1.0 + i / 1000.0 + 0.0004;
        for (int p = 0; p < LEAGUE_FIELDING_POSITIONS; ++p) {
            league->position_range_modifiers[p] = 2.0 + p / 100.0 + 0.0004;
            league->position_error_modifiers[p] = 3.0 + p / 100.0 + 0.0004;
        }
    }

    LEAGUE *league = nullptr;
};

TEST_F(TotalModifiers, WrittenLineReadsBackAtThreeDecimals)
{
    set_distinct_values();
    write_total_modifiers(league);
    const std::string text = file_text(era_folder().native_path("total_modifiers.txt"));
    EXPECT_EQ(text.rfind("1950,1.000,1.001,", 0), 0u) << text;
    // Every value behind a comma, position 9's two last, then the line end.
    EXPECT_NE(text.find(",2.090,3.090,\r\n"), std::string::npos) << text;

    // Everything goes back to 1.0 first, so the values found after the import can only have come
    // from the file.
    reset_total_modifiers(league);
    EXPECT_DOUBLE_EQ(league->engine_mod_line_drive_dp, 1.0);
    EXPECT_DOUBLE_EQ(league->position_error_modifiers[0], 1.0);
    import_total_modifiers(league);
    for (int i = 0; i < TOTAL_MODIFIER_COUNT; ++i)
        EXPECT_DOUBLE_EQ(league->*TOTAL_MODIFIERS[i], 1.0 + i / 1000.0) << "modifier " << i;
    // Starts at 1 because the line has no columns for position 0.
    for (int p = 1; p < LEAGUE_FIELDING_POSITIONS; ++p) {
        EXPECT_DOUBLE_EQ(league->position_range_modifiers[p], 2.0 + p / 100.0) << p;
        EXPECT_DOUBLE_EQ(league->position_error_modifiers[p], 3.0 + p / 100.0) << p;
    }
    EXPECT_DOUBLE_EQ(league->position_range_modifiers[0], 1.0);   // not carried by the file

    // A second write for the year appends, and wins on the next read.
    league->league_totals_mod_h = 0.5;
    write_total_modifiers(league);
    // Changed in memory after the write, so that 0.5 can only come from the file.
    league->league_totals_mod_h = 7.0;
    import_total_modifiers(league);
    EXPECT_DOUBLE_EQ(league->league_totals_mod_h, 0.5);
    // The line break in front shows that the new line follows an earlier one, and 0.500 right
    // after the year that hits are the first value.
    EXPECT_NE(file_text(era_folder().native_path("total_modifiers.txt")).find("\n1950,0.500,"), std::string::npos);
}

TEST_F(TotalModifiers, NeutralizedStatisticsUseTheirOwnFile)
{
    // This setting alone picks the file, for writing and for reading.
    league->ratings_base = 1;
    league->league_totals_mod_k = 1.25;
    write_total_modifiers(league);
    EXPECT_FALSE(era_folder().file_exists("total_modifiers.txt"));
    EXPECT_TRUE(era_folder().file_exists("total_modifiers_neutralized.txt"));
    // A decoy in the ordinary file: reading the wrong one would give 9 instead of 1.25. Once the
    // setting is back to 0, the same 9 is the right answer.
    write_file_text(era_folder().native_path("total_modifiers.txt"), "1950,9,9,9,9,9,9,9\n");
    league->league_totals_mod_k = 1.0;
    import_total_modifiers(league);
    EXPECT_DOUBLE_EQ(league->league_totals_mod_k, 1.25);
    league->ratings_base = 0;
    import_total_modifiers(league);
    EXPECT_DOUBLE_EQ(league->league_totals_mod_k, 9.0);
}

TEST_F(TotalModifiers, ReaderCases)
{
    struct CASE {
        const char *name;
        const char *text;
        double hits;
        double strikeouts;
    };
    // Hits are the first value, and strikeouts are among the first seven. In the last case both
    // stay at the reset value of 1.0, which tells a missing year apart from a short line, whose
    // missing values become 0.
    const CASE cases[] = {
        {"last line of the year wins", "1950,2,2,2,2,2,2,2\n1949,5\n1950,3,3,3,3,3,3,3\n", 3.0, 3.0},
        {"a comment is skipped", "/1950,8,8,8,8,8,8,8\n1950,2,2,2,2,2,2,2\n", 2.0, 2.0},
        {"an empty line ends the set", "1950,2,2,2,2,2,2,2\n\n1950,4,4,4,4,4,4,4\n", 2.0, 2.0},
        {"a short line gives 0", "1950,2.5\n", 2.5, 0.0},
        {"no line of the year", "1949,2,2,2,2,2,2,2\n", 1.0, 1.0},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        // Without the reset, a case that reads nothing would still show the previous case's
        // numbers.
        reset_total_modifiers(league);
        write_file_text(era_folder().native_path("total_modifiers.txt"), c.text);
        import_total_modifiers(league);
        EXPECT_DOUBLE_EQ(league->league_totals_mod_h, c.hits);
        EXPECT_DOUBLE_EQ(league->league_totals_mod_k, c.strikeouts);
    }
    // A short line reaches the position modifiers too.
    EXPECT_DOUBLE_EQ(league->position_error_modifiers[9], 1.0);
    // The last case left the modifiers at 1.0, so a 0.0 here comes from this one-value line.
    write_file_text(era_folder().native_path("total_modifiers.txt"), "1950,2.5\n");
    import_total_modifiers(league);
    EXPECT_DOUBLE_EQ(league->position_error_modifiers[9], 0.0);
}

TEST_F(TotalModifiers, AFolderThatCannotBeMadeWritesNothing)
{
    FOLDER custom("$MYCUSTDATA", true);
    custom.remove_subfolder("database", true);
    // A plain file takes the folder's name, so the folder cannot be created.
    write_file_text(custom.native_path("database"), "in the way");
    league->league_totals_mod_h = 0.75;
    write_total_modifiers(league);
    // With no file to read, the import has to leave the modifier at 0.75 and not reset it.
    import_total_modifiers(league);
    EXPECT_DOUBLE_EQ(league->league_totals_mod_h, 0.75);
    // The file in the way must keep its text; the write may not replace it.
    EXPECT_EQ(file_text(custom.native_path("database")), "in the way");
}

}   // namespace
