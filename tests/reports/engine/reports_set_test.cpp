// reports_set_test.cpp - a report set's key file and binary: made when
// missing, completed when partial, read back whole, and damaged or old
// binaries loading what they hold.
#include "reports/engine/reports_set.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "reports/engine/report_keys.h"
#include "reports_set_fixture.h"

namespace {

using reports_set_fixture::ReportsSetFixture;

class ReportsSetTest : public ReportsSetFixture {
protected:
    // Gives the native path of a file in the league's settings folder, so a test can plant or read
    // the file by the same path REPORTS_SET loads from.
    std::string settings_path(const char *name) const { return league.settings_folder->native_path(name); }
};

// Splits at LF and drops one CR from the end of a piece. A final line break adds no empty last
// entry, while blank lines inside the text are kept: "a\r\n\r\nb" gives "a", "" and "b".
std::vector<std::string> option_lines_of(const std::string &text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        // When no LF is left, end is npos and the length is far too large; substr cuts it to the
        // rest of the text.
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')   // the option list writes CR LF
            line.pop_back();
        lines.push_back(line);
        // Adding 1 to npos would wrap to 0 and start the split over without end, so the last piece
        // jumps to the end of the text instead.
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

}   // namespace

TEST_F(ReportsSetTest, AMissingSetFileIsMadeWithEveryKeyAtItsDefault)
{
    REPORTS_SET set;
    ASSERT_TRUE(set.load("web"));
    const std::vector<std::string> lines = option_lines_of(file_text(settings_path("web.cfg")));
    // Three heading lines come first, so the first key line is index 3. The checks below show that
    // the lines do not follow key numbers: 112 stands at index 36, before key 5 at index 65.
    ASSERT_EQ(lines.size(), 3u + REPORT_KEY_COUNT);
    EXPECT_EQ(lines[0], "-");
    EXPECT_EQ(lines[3], "0\t0\tInclude pages for retired players");
    EXPECT_EQ(lines[5], "2\t0\tevaluate_schedule");
    EXPECT_EQ(lines[8], "12\t1\thuman_manager_report");     // 0 to 4, then 12 on
    EXPECT_EQ(lines[36], "112\t1\tleague_preseason_prediction_report");
    EXPECT_EQ(lines[65], "5\t0\thistory_report_all_managers_index");
    EXPECT_EQ(lines.back(), "111\t0\thistory_report_sub_league_rookies");
    for (int32_t key = 0; key < REPORT_KEY_COUNT; ++key) {
        // States the defaults by key number, apart from the file's order: keys 0, 2, 5 to 11 and
        // 68 to 111 are off, and the others are on.
        const bool off = key == 0 || key == 2 || (key >= 5 && key <= 11) || (key >= 68 && key <= 111);
        EXPECT_EQ(set.options->get_value(key), off ? 0 : 1) << "key " << key;
    }
    // No binary yet: every league gets an item with the default flags.
    ASSERT_EQ(set.items.count(), 2);
    EXPECT_STREQ(set.items.get(1)->name.c_str(), "Minor League");
    const uint8_t defaults[REPORTS_SET_FLAG_COUNT] = {1, 1, 1, 1, 1, 1, 1, 0, 1, 1};
    EXPECT_EQ(std::memcmp(set.items.get(0)->flags, defaults, REPORTS_SET_FLAG_COUNT), 0);
    EXPECT_EQ(set.days, 7);
}

TEST_F(ReportsSetTest, APartialSetFileKeepsItsKeysAndGainsTheRest)
{
    // Three heading lines, a known key set against its default of 1, and a key number outside the
    // known range.
    write_file_text(settings_path("web.cfg"), "-\n-\n-\n1\t0\tcoach_report\n999\t5\tnot ours\n");
    REPORTS_SET set;
    ASSERT_TRUE(set.load("web"));
    EXPECT_EQ(set.options->get_value(1), 0);
    EXPECT_EQ(set.options->get_value(3), 1);
    ASSERT_TRUE(set.write_binary_copy());
    const std::vector<std::string> lines = option_lines_of(file_text(settings_path("web.cfg")));
    ASSERT_EQ(lines.size(), 3u + REPORT_KEY_COUNT + 1);
    EXPECT_EQ(lines[3], "1\t0\tcoach_report");
    EXPECT_EQ(lines[4], "999\t5\tnot ours");
    EXPECT_EQ(lines[5], "0\t0\tInclude pages for retired players");
    EXPECT_EQ(lines[6], "2\t0\tevaluate_schedule");
}

TEST_F(ReportsSetTest, TheBinaryKeepsItemsAndOptionsAndDropsADeletedLeague)
{
    {
        // The inner scope ends this set before the next one loads, so the values checked below can
        // come only from the files.
        REPORTS_SET set;
        ASSERT_TRUE(set.load("web"));
        set.items.get(0)->flags[REPORTS_FLAG_HISTORY] = 1;
        set.items.get(0)->flags[REPORTS_FLAG_NEWS] = 0;
        set.items.get(0)->name.set("Stored Name");
        set.report_level = 0;
        set.set_date(30);
        set.add_images = 0;
        set.update_pictures = 1;
        set.copy_folder.set("/srv/site");
        set.upload_method = 2;
        ASSERT_TRUE(set.write_binary_copy());
    }
    REPORTS_SET again;
    ASSERT_TRUE(again.load("web"));
    ASSERT_EQ(again.items.count(), 2);
    const REPORTS_SET_ITEM &first = *again.items.get(0);
    EXPECT_STREQ(first.name.c_str(), "Stored Name");
    EXPECT_EQ(first.flags[REPORTS_FLAG_HISTORY], 1);
    EXPECT_EQ(first.flags[REPORTS_FLAG_NEWS], 0);
    EXPECT_EQ(again.report_level, 0);
    EXPECT_EQ(again.days, 30);
    // Thirty days back from 1 July is 1 June, as June has 30 days; the date is checked along with
    // the day count it comes from.
    EXPECT_EQ(again.report_date.month, 6);
    EXPECT_EQ(again.report_date.day, 1);
    EXPECT_EQ(again.add_images, 0);
    EXPECT_EQ(again.update_pictures, 1);
    EXPECT_STREQ(again.copy_folder.c_str(), "/srv/site");
    EXPECT_EQ(again.upload_method, 2);

    // The binary on disk still holds an item for league 1. Loading must leave it out once the
    // league is inactive, which makes league 2 the first item.
    league.get_league(1)->league_inactive = 1;
    REPORTS_SET without_first;
    ASSERT_TRUE(without_first.load("web"));
    ASSERT_EQ(without_first.items.count(), 1);
    EXPECT_EQ(without_first.items.get(0)->league->league_id, 2);
}

TEST_F(ReportsSetTest, DaysZeroTakesTheWorldDateAndNoDateTakes1900)
{
    REPORTS_SET set;
    set.set_date(0);
    // Neither before nor after means equal, so the pair of checks compares the dates without
    // needing an equality operator.
    EXPECT_FALSE(set.report_date.is_before(league.world->current_date));
    EXPECT_FALSE(set.report_date.is_after(league.world->current_date));
    league.world->current_date = CALENDAR_DATE();
    set.set_date(0);
    EXPECT_EQ(set.report_date.year, 1900);
    EXPECT_EQ(set.report_date.month, 1);
    EXPECT_EQ(set.report_date.day, 1);
}

TEST_F(ReportsSetTest, AnOldBinaryWithoutTheMagicTakesTheWorldsUploadMethod)
{
    // Set before the load, because the old form carries no upload method and the set has to take
    // it from the world.
    league.world->report_upload_mode = 1;
    // Byte order, the item count, one item of league 2, then the options
    // and the extra byte of the first version.
    std::vector<uint8_t> bytes = {0, 1, 0, 2, 0, 0, 0, 3, 0, 0, 0, 'O', 'l', 'd', 0, 0, 0, 1, 1, 1, 0, 0, 0, 0,
                                  0, 14, 0, 1, 0, 0, 0, 0, 0, 9};
    write_file_bytes(settings_path("web.cfgb"), bytes);
    REPORTS_SET set;
    ASSERT_TRUE(set.load("web"));
    EXPECT_EQ(set.upload_method, 1);
    // The binary holds an item for league 2 alone. Stored items come first, and league 1 gets its
    // default item after them, so index 0 is league 2.
    ASSERT_EQ(set.items.count(), 2);
    EXPECT_STREQ(set.items.get(0)->name.c_str(), "Old");
    EXPECT_EQ(set.items.get(0)->league->league_id, 2);
    EXPECT_EQ(set.items.get(0)->flags[REPORTS_FLAG_TEAMS], 0);
    EXPECT_EQ(set.items.get(0)->flags[REPORTS_FLAG_GAME_LOGS], 1);
    EXPECT_EQ(set.days, 14);
    EXPECT_EQ(set.report_level, 0);
}

TEST_F(ReportsSetTest, ATruncatedBinaryLoadsWhatItHoldsAtEveryLength)
{
    // The items are stored in the reverse order of league ids and the days differ from the default
    // of 7, so stored and default values can be told apart.
    REPORTS_SET_BINARY stored;
    stored.upload_method = 2;
    stored.items.resize(2);
    stored.items[0].league_id = 2;
    stored.items[0].name = "Second first";
    stored.items[1].league_id = 1;
    stored.items[1].name = "First";
    stored.days = 3;
    stored.copy_folder = "copy";
    const std::vector<uint8_t> bytes = make_reports_set_binary(stored);
    // The range takes in both ends: cut 0 writes an empty file and the last cut the whole binary.
    // Load has to succeed for all of them.
    for (size_t cut = 0; cut <= bytes.size(); ++cut) {
        SCOPED_TRACE(cut);
        write_file_bytes(settings_path("web.cfgb"), std::vector<uint8_t>(bytes.begin(), bytes.begin() + cut));
        REPORTS_SET set;
        ASSERT_TRUE(set.load("web"));
        EXPECT_EQ(set.items.count(), 2);   // the rest get default items
        // The tail: level (1), days (2), images (1), pictures (1), copy folder (4 + 4).
        const bool whole = cut == bytes.size();
        // Ten bytes follow the days: images 1, pictures 1, and the copy folder's 4 plus 4. From
        // size minus 10 on, both bytes of the days are there; one byte less gives the default 7.
        EXPECT_EQ(set.days, cut >= bytes.size() - 10 ? 3 : 7);
        // The folder's text ends the binary, so a file one byte short gives an empty folder, not
        // "cop".
        EXPECT_EQ(std::string(set.copy_folder.c_str()), whole ? "copy" : "");
    }
}
