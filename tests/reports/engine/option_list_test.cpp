// option_list_test.cpp - option files read as people write them, and
// options the program does not know saved back where they were.
#include "reports/engine/option_list.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "platform/folder.h"
#include "support/file_contents.h"
#include "support/test_home.h"

namespace {

using OPTIONS = std::vector<std::tuple<int32_t, int16_t, std::string>>;

// Each test writes exact bytes to one settings file, loads them into the list, and compares either
// the options in memory or the raw bytes after a save. The list stays the same across loads within
// a test, so what a load replaces and what it leaves can be seen too.
class OptionListTest : public TestHomeFixture {
protected:
    OptionListTest() { EXPECT_TRUE(folder.set_path("$MYUSERDATA/settings", true)); }

    // A list of the file holding text, loaded.
    bool load(const std::string &text)
    {
        write_file_text(folder.native_path("options.cfg"), text);
        EXPECT_TRUE(list.set_file(folder, "options.cfg"));
        return list.load();
    }
    // Copies the options in list order, so a comparison checks their order as well as their
    // content.
    OPTIONS options() const
    {
        OPTIONS found;
        for (int32_t i = 0; i < list.options.count(); ++i) {
            const OPTION_ITEM *option = list.options.get(i);
            found.emplace_back(option->id, option->value, option->name.c_str());
        }
        return found;
    }
    std::string saved() const { return file_text(folder.native_path("options.cfg")); }

    FOLDER folder;
    OPTION_LIST list;
};

}   // namespace

TEST_F(OptionListTest, LinesYieldTheirTriplesOfIdValueAndName)
{
    struct CASE {
        const char *label;
        std::string text;
        OPTIONS options;
    };
    // Longer than one line buffer, so the line is read in two pieces. The first keeps "1\t1\t",
    // four characters, and as much of the name as fits. The second starts with the remaining n's,
    // which read as id 0, then takes 2 as value and "1" as name; the z is an unfinished triple and
    // is dropped.
    const std::string long_name(1100, 'n');
    // Values wrap to 16 bits: 70000 - 65536 = 4464 and 40000 - 65536 = -25536. Text without
    // leading digits reads as 0, and a triple never continues on the next line.
    const CASE cases[] = {
        {"headers only", "-\n-\n-\n", {}},
        {"two triples on a line", "5\t1\tbox_score_file\t6\t0\tgame_log_file\n",
         {{5, 1, "box_score_file"}, {6, 0, "game_log_file"}}},
        {"an unfinished triple", "7\t1\n8\t1\tx\t9\t1\n", {{8, 1, "x"}}},
        {"a run of tabs", "3\t\t1\tx\r\n", {{3, 1, "x"}}},
        {"a leading tab is an empty id", "\t1\tx\n", {{0, 1, "x"}}},
        {"numbers as people type them", " +12\t-3\tsigned\nabc\t7x\tjunk\n", {{12, -3, "signed"}, {0, 7, "junk"}}},
        {"16-bit values", "1\t70000\ta\n2\t40000\tb\n", {{1, 4464, "a"}, {2, -25536, "b"}}},
        {"dashes are never options", "-\n-\n-\n-1\t1\tx\n\n4\t1\ty\n", {{4, 1, "y"}}},
        {"a long line reads as two", "1\t1\t" + long_name + "\t2\t1\tz\n",
         {{1, 1, long_name.substr(0, OPTION_LIST::LINE_BUFFER_SIZE - 1 - 4)}, {0, 2, "1"}}},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.label);
        // One list serves all the cases, so each load must first clear the options of the one
        // before.
        ASSERT_TRUE(load(c.text));
        EXPECT_EQ(options(), c.options);
    }
}

TEST_F(OptionListTest, HeadersAreTrimmedAndOnlyTheFirstThreeLinesCount)
{
    // Set before the load to show that a header whose line is blank keeps its old text. The fourth
    // line's dash makes it neither header nor option.
    list.headers[2] = "kept";
    ASSERT_TRUE(load("-   Report set  \n-\n\n-fourth\n"));
    EXPECT_STREQ(list.headers[0].c_str(), "Report set");
    EXPECT_STREQ(list.headers[1].c_str(), "");   // a lone "-" sets nothing
    EXPECT_STREQ(list.headers[2].c_str(), "kept");
    EXPECT_TRUE(options().empty());

    // A list that was never loaded still writes its three header lines, so a later load finds the
    // options after them.
    OPTION_LIST fresh;
    fresh.set_file(folder, "options.cfg");
    ASSERT_TRUE(fresh.save());
    EXPECT_EQ(saved(), "-\r\n-\r\n-\r\n");
}

TEST_F(OptionListTest, UnknownOptionsKeepTheirPlaceAndValueThroughASave)
{
    ASSERT_TRUE(load("-Set\n-\n-\n900\t1\tfrom_a_newer_program\n2\t0\tstandings\n77\t40000\tother\n"));
    list.add_option(2, "standings report", 1);   // known: keeps its name and value
    list.add_option(5, "box_score_file", 1);     // missing: added with its default
    EXPECT_TRUE(list.find_option(2)->used);
    ASSERT_NE(list.find_option(900), nullptr);
    EXPECT_FALSE(list.find_option(900)->used);
    EXPECT_TRUE(list.set_value(5, 0));
    // Setting or reading an id that is not in the list fails or gives 0 and adds no entry, as the
    // null result for 6 confirms.
    EXPECT_FALSE(list.set_value(6, 1));
    EXPECT_EQ(list.get_value(77), -25536);
    EXPECT_EQ(list.get_value(6), 0);
    EXPECT_EQ(list.find_option(6), nullptr);
    ASSERT_TRUE(list.save());
    EXPECT_EQ(saved(), "-Set\r\n-\r\n-\r\n900\t1\tfrom_a_newer_program\r\n2\t0\tstandings\r\n"
                       "77\t-25536\tother\r\n5\t0\tbox_score_file\r\n");
    // No partial file may remain beside the real one once a save has succeeded.
    EXPECT_FALSE(folder.file_exists("options.cfg.partial"));
}

TEST_F(OptionListTest, OfTwoOptionsWithOneIdOnlyTheFirstIsReachedAndBothAreSaved)
{
    ASSERT_TRUE(load("-\n-\n-\n4\t1\tfirst\n4\t2\tsecond\n"));
    EXPECT_EQ(list.get_value(4), 1);
    // Only the first entry with id 4 changes, from 1 to 9; the second keeps its 2 and its own
    // line.
    ASSERT_TRUE(list.set_value(4, 9));
    EXPECT_STREQ(list.find_option(4)->name.c_str(), "first");
    ASSERT_TRUE(list.save());
    EXPECT_EQ(saved(), "-\r\n-\r\n-\r\n4\t9\tfirst\r\n4\t2\tsecond\r\n");
}

TEST_F(OptionListTest, AMissingFileLoadsNothingAndAnUnwritableOneKeepsTheOld)
{
    ASSERT_TRUE(load("-\n-\n-\n1\t1\tx\n"));
    // The list takes the new name even though the file is missing: the load then fails and also
    // empties the options left from the file before.
    EXPECT_FALSE(list.set_file(folder, "missing.cfg"));
    EXPECT_FALSE(list.load());
    EXPECT_TRUE(options().empty());

    // The copy enters a subfolder that is then removed, so the save has no folder to write into
    // and must report failure.
    FOLDER gone = folder;
    ASSERT_TRUE(gone.enter_subfolder("gone", true));
    ASSERT_TRUE(folder.remove_subfolder("gone", true));
    list.set_file(gone, "options.cfg");
    list.add_option(1, "x", 1);
    EXPECT_FALSE(list.save());
    EXPECT_EQ(saved(), "-\n-\n-\n1\t1\tx\n");
}
