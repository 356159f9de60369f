// file_utilities_test.cpp - file questions and renames, choosing files,
// shortened paths, escaped texts, amounts, the browser and the shuffles.
#include "utilities/file_utilities.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/file_ops.h"
#include "platform/folder.h"
#include "platform/ptr_array.h"
#include "platform/vond_string.h"
#include "utilities/game_random.h"
#include "support/test_home.h"
#include "support/wait_until.h"

namespace {

// Replaces a file that is already there. The stream is a temporary, so the file is closed and
// complete when the function returns.
void touch(const FOLDER &folder, const char *name, const std::string &text = "x")
{
    std::ofstream(folder.native_path(name), std::ios::binary) << text;
}

bool exists(const FOLDER &folder, const char *name)
{
    struct stat status;
    // lstat does not follow links, so a link whose target is gone still counts as existing.
    return lstat(folder.native_path(name).c_str(), &status) == 0;
}

class FileUtilitiesTest : public TestHomeFixture {
protected:
    void SetUp() override
    {
        // Works in a subfolder of the test home, which keeps the files made here apart from the
        // other folders in it.
        folder = home.folder();
        ASSERT_TRUE(folder.enter_subfolder("files", true));
    }
    FOLDER folder;
};

}   // namespace

TEST_F(FileUtilitiesTest, SavedGamesAndFileQuestions)
{
    FOLDER saved("$SAVEDGAMES");
    FOLDER league = saved;
    // A saved game is a folder whose name ends in .lg; the questions below find it with or without
    // that ending, in either case.
    ASSERT_TRUE(league.enter_subfolder("Mine.lg", true));
    EXPECT_TRUE(saved_game_exists("Mine"));
    EXPECT_TRUE(saved_game_exists("Mine.LG"));
    EXPECT_FALSE(saved_game_exists("Other"));
    // A name that climbs out of the saved games folder is not answered as a saved game.
    EXPECT_FALSE(saved_game_exists("../files"));

    touch(folder, "sized", std::string(1234, 'a'));
    int64_t size = 0;
    EXPECT_TRUE(get_file_size("sized", folder, &size));
    EXPECT_EQ(size, 1234);
    EXPECT_FALSE(get_file_size("absent", folder, &size));
    EXPECT_FALSE(get_file_size("", folder, &size));
    CALENDAR_DATE date;
    // The date is set beforehand, so that the failing call below can be seen to clear it.
    date.set_date(CALENDAR_MONTH(5), CALENDAR_YEAR(2001), CALENDAR_DAY(5));
    EXPECT_FALSE(get_file_date("absent", &date, folder));
    EXPECT_FALSE(date.is_set());
    EXPECT_TRUE(get_file_date("sized", &date, folder));
    // The file was made just now, so any recent year will do; the bound catches a date left empty
    // or converted wrongly.
    EXPECT_GE(date.year, 2020);
}

TEST_F(FileUtilitiesTest, InstalledDataIsFoundInTheUsersCopyFirst)
{
    FOLDER installed = folder;
    ASSERT_TRUE(installed.enter_subfolder("installed", true));
    // The root must be replaced before the shipped path is resolved through $MYAPPDATA below.
    set_custom_folder_root("$MYAPPDATA", installed);
    FOLDER shipped = installed;
    ASSERT_TRUE(shipped.set_path("$MYAPPDATA/database/nation_flags", true));
    touch(shipped, "usa.png");
    touch(shipped, "can.png");
    FOLDER custom;
    ASSERT_TRUE(custom.set_path("$MYCUSTDATA/database/nation_flags", true));
    // can.png now lies in both folders and usa.png in the shipped one alone, so the folder
    // returned shows the order of the search.
    touch(custom, "can.png");

    FOLDER where;
    ASSERT_TRUE(find_installed_data_file("database/nation_flags", "usa.png", &where));
    EXPECT_TRUE(where.same_path(shipped));
    ASSERT_TRUE(find_installed_data_file("database/nation_flags", "can.png", &where));
    EXPECT_TRUE(where.same_path(custom));

    where.assign(folder);
    // mex.png is in neither folder. The other names are empty or carry a path, and are refused
    // even where the path would lead to a real file, as ../nation_flags/usa.png does.
    for (const char *name : {"mex.png", "", "..", "../nation_flags/usa.png", "a/usa.png"})
        EXPECT_FALSE(find_installed_data_file("database/nation_flags", name, &where)) << name;
    // The failed searches left the caller's folder as it was.
    EXPECT_TRUE(where.same_path(folder));
    EXPECT_FALSE(find_installed_data_file("database/none", "usa.png", &where));
}

TEST_F(FileUtilitiesTest, RenamesAndDeletesMatchingFiles)
{
    for (const char *name : {"a.TXT", "b.txt", "b.dat", "c.txt.bak", "keep.csv", ".hidden.txt"})
        touch(folder, name);
    // b.dat stands in the way of renaming b.txt, which is what the overwrite flag decides about.
    touch(folder, "b.dat", "old");
    // The old extension is matched without regard to case, so a.TXT becomes a.dat. The result is
    // true although b.txt had to be skipped.
    EXPECT_TRUE(change_file_extensions(folder, ".txt", ".dat", nullptr, MATCH_ENDS_WITH, false));
    EXPECT_TRUE(exists(folder, "a.dat"));
    EXPECT_TRUE(exists(folder, "b.txt"));   // b.dat exists, no overwrite
    EXPECT_TRUE(exists(folder, "c.txt.bak"));
    // The same call with overwriting allowed now moves b.txt onto b.dat.
    EXPECT_TRUE(change_file_extensions(folder, ".txt", ".dat", nullptr, MATCH_ENDS_WITH, true));
    EXPECT_FALSE(exists(folder, "b.txt"));
    EXPECT_FALSE(change_file_extensions(folder, nullptr, ".dat", nullptr, MATCH_ENDS_WITH, true));

    EXPECT_TRUE(delete_files_in_folder(MATCH_ENDS_WITH_IGNORE_CASE, folder, ".DAT"));
    EXPECT_FALSE(exists(folder, "a.dat"));
    EXPECT_TRUE(exists(folder, "keep.csv"));
    // This name ends in .txt as well, so its survival shows that the renames passed over dot
    // files.
    EXPECT_TRUE(exists(folder, ".hidden.txt"));
}

TEST_F(FileUtilitiesTest, ChoosesFilesInTheFolder)
{
    VOND_STRING name("stale");
    // Finding no picture still returns true; the empty name is what tells the caller, so the old
    // content must not stay.
    EXPECT_TRUE(pick_random_png_file("logo", folder, &name));
    EXPECT_STREQ(name.c_str(), "");
    for (const char *file : {"logo_1.png", "Logo_2.PNG", "logo_3.jpg", "other.png"})
        touch(folder, file);
    // A fixed seed makes the 20 picks the same on each run. The jpg and the png with another
    // prefix must not come up, while prefix and extension match in any case.
    set_game_random_seed(7);
    for (int i = 0; i < 20; ++i) {
        pick_random_png_file("LOGO", folder, &name);
        EXPECT_TRUE(name.equals_text("logo_1.png") || name.equals_text("Logo_2.PNG")) << name.c_str();
    }

    touch(folder, "a.lsdl");
    touch(folder, "B.lsdl");
    touch(folder, "c.txt");
    // b.lsdl is the last of the two matches, so the next one wraps round to the first. Names are
    // compared without regard to case and come back in lower case, as B.lsdl does below.
    EXPECT_STREQ(get_next_file_name_with_prefix(folder, "", ".LSDL", "b.lsdl").c_str(), "a.lsdl");
    EXPECT_STREQ(get_next_file_name_with_prefix(folder, "", ".lsdl", "a.lsdl").c_str(), "b.lsdl");
    // An empty current name starts at the first match.
    EXPECT_STREQ(get_next_file_name_with_prefix(folder, "", ".lsdl", "").c_str(), "a.lsdl");
    EXPECT_STREQ(get_next_file_name_with_prefix(folder, "z", ".lsdl", "").c_str(), "");
}

TEST(FileUtilities, FileNamesAndShortenedPaths)
{
    // An array rather than a pointer to a literal, because the text is changed in place. One
    // character replaces one character, so its length stays the same.
    char text[] = "a,b: c\"d'e/f\\g*h?i<j>k|l&m\tn";
    make_valid_file_name(text, false);
    EXPECT_STREQ(text, "a_b_ c_d_e_f_g_h_i_j_k_l_m_n");
    // Runs on the result of the first call, where the space is all that is left to replace; the
    // flag decides about spaces.
    make_valid_file_name(text, true);
    EXPECT_STREQ(text, "a_b__c_d_e_f_g_h_i_j_k_l_m_n");

    struct CASE {
        const char *path;
        int limit;
        const char *expected;
    };
    // Folders are put back from the end while the text fits: with \saved the second path takes 33
    // characters, too many for 30 but within 35. The start and the file name are kept even past
    // the limit, so limit 10 still gives 24 characters. A path with too few parts comes back
    // whole.
    const CASE cases[] = {
        {"C:\\a\\b\\c", 100, "C:\\a\\b\\c"},
        {"C:\\games\\kvrn\\leagues\\saved\\world.dat", 30, "C:\\games\\kvrn\\...\\world.dat"},
        {"C:\\games\\kvrn\\leagues\\saved\\world.dat", 35, "C:\\games\\kvrn\\...\\saved\\world.dat"},
        {"/home/user/kvrn/leagues/saved/world.dat", 10, "/home/user/.../world.dat"},
        {"short/file", 3, "short/file"},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_STREQ(shorten_path_text(c.path, c.limit).c_str(), c.expected);
    }
}

TEST(FileUtilities, EscapedTextsAndRings)
{
    EXPECT_STREQ(html_escape_text("a<b>&\"c\""), "a&lt;b&gt;&amp;&quot;c&quot;");
    EXPECT_STREQ(html_escape_text(nullptr), "");
    // A double quote becomes a single one and a comma a space, so neither can break a field of the
    // exported line.
    EXPECT_STREQ(sanitize_text_for_export("say \"hi\", then"), "say 'hi'  then");
    // The byte E9 is taken as Windows-1252 and encoded as the two UTF-8 bytes C3 A9; the tilde
    // needs no encoding.
    EXPECT_STREQ(url_encode_text("a b&c=\xe9~").c_str(), "a%20b%26c%3D%C3%A9~");

    const char *first = encode_spaces_for_url("a b");
    const char *second = encode_spaces_for_url("c d");
    EXPECT_STREQ(encode_spaces_for_url("e"), "e");
    EXPECT_STREQ(first, "a%20b");   // still held after two further calls
    EXPECT_STREQ(second, "c%20d");

    std::vector<const char *> exported;
    // All 16 texts are made before any is compared, which requires the ring to hold at least 16 at
    // a time.
    for (int i = 0; i < 16; ++i)
        exported.push_back(sanitize_text_for_export(std::to_string(i).c_str()));
    for (int i = 0; i < 16; ++i)
        EXPECT_STREQ(exported[static_cast<size_t>(i)], std::to_string(i).c_str());
}

TEST(FileUtilities, AmountsFromTexts)
{
    // The decimal point is dropped with the other symbols, so 1,234.5 reads as 12345 before the
    // division.
    EXPECT_EQ(parse_int_ignoring_symbols("$1,234.5", 1), 12345);
    // Halves round away from zero: 12345 / 10 = 1234.5 gives 1235, and -25 / 10 = -2.5 gives -3.
    EXPECT_EQ(parse_int_ignoring_symbols("$1,234.5", 10), 1235);
    EXPECT_EQ(parse_int_ignoring_symbols("-25", 10), -3);
    EXPECT_EQ(parse_int_ignoring_symbols("", 1), 0);
    EXPECT_EQ(parse_int_ignoring_symbols(nullptr, 1), 0);
    // Unlike the int form, this one keeps the decimal point: 1234.5 / 1000 = 1.2345.
    EXPECT_DOUBLE_EQ(parse_double_ignoring_symbols("$1,234.5", 1000), 1.2345);
    EXPECT_DOUBLE_EQ(parse_double_ignoring_symbols("1/2", 1), 12);
}

TEST(FileUtilities, BrowserArgumentsAreSplitWithoutAShell)
{
    using ARGS = std::vector<std::string>;
    // Runs of spaces and tabs separate arguments outside quotes. $HOME is not expanded and the
    // semicolon ends nothing, as no shell sees the text.
    EXPECT_EQ(split_browser_arguments("--new-window  -P \"my profile\"\t$HOME;x"),
              (ARGS{"--new-window", "-P", "my profile", "$HOME;x"}));
    // Quotes may start in the middle of an argument and join with what stands before them; an
    // empty pair makes an empty argument.
    EXPECT_EQ(split_browser_arguments("a\"b c\"d \"\""), (ARGS{"ab cd", ""}));
    EXPECT_EQ(split_browser_arguments(nullptr), ARGS{});
}

TEST_F(FileUtilitiesTest, BrowserGetsOnlyWebAddressesEachAsOneArgument)
{
    // The browser is a script that appends its arguments, one a line.
    const std::string script = folder.native_path("browser");
    touch(folder, "browser", "#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"$(dirname \"$0\")/arguments\"\n");
    // The script has to be executable before it can be started as the browser.
    ASSERT_EQ(chmod(script.c_str(), 0755), 0);
    set_web_browser_settings(script.c_str(), "--new-window -P \"my profile\"");
    // Refused are other schemes, a text that would read as an option, an address with a line break
    // in it and one with a single slash.
    for (const char *dropped : {"javascript:x", "file:///etc/passwd", "-x", "ftp://example.org/",
                                "https://example.org/\n-x", "http:/example.org"}) {
        open_url_in_web_browser(dropped);
    }
    // The scheme counts in any case. The quote is encoded as %22, while the space, the semicolon
    // and $(x) arrive unchanged within one argument.
    open_url_in_web_browser("HTTPS://example.org/a b\"c;$(x)");
    // The settings outlive the test, so they are emptied to keep others from starting the script.
    set_web_browser_settings("", "");
    std::string arguments;
    // The browser runs on its own; the wait ends once it has written.
    wait_until(
        [&] {
            // The file is opened anew at each try, as the script may not have created it yet. The
            // end of the address is the last thing written, so finding it means the list is
            // complete.
            std::ifstream in(folder.native_path("arguments"));
            arguments.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            return arguments.find("$(x)\n") != std::string::npos;
        },
        EVENT_LIMIT);
    // The whole file is compared, so arguments from a refused address would show up as extra
    // lines.
    EXPECT_EQ(arguments, "--new-window\n-P\nmy profile\nHTTPS://example.org/a b%22c;$(x)\n");
}

TEST(FileUtilities, SortHelpersAndShuffle)
{
    EXPECT_EQ(compare_texts_for_sort("b", "a", true), 1);
    EXPECT_EQ(compare_texts_for_sort("b", "a", false), -1);
    // A null text sorts before any other.
    EXPECT_EQ(compare_texts_for_sort(nullptr, "a", true), -1);
    EXPECT_EQ(compare_texts_for_sort("\xe9", "z", true), 1);   // bytes unsigned
    EXPECT_EQ(compare_texts_for_sort("a", "a", true), 0);

    // Only the addresses of these ints matter, not their values: subtracting the start of the
    // array turns each shuffled pointer back into its index.
    int values[10];
    auto shuffled = [&values](uint32_t seed) {
        PTRARRAY array;
        for (int &value : values)
            array.add(&value);
        // Seeded right before the shuffle, so that the order depends on the seed alone.
        set_game_random_seed(seed);
        shuffle_pointer_array(&array);
        std::vector<int> order;
        for (int32_t i = 0; i < array.count(); ++i)
            order.push_back(static_cast<int>(array.get_as<int>(i) - values));
        return order;
    };
    const std::vector<int> first = shuffled(42);
    EXPECT_EQ(shuffled(42), first);
    // Sorting a copy shows that the shuffle neither lost nor doubled a pointer.
    std::vector<int> sorted = first;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_NE(first, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_NE(shuffled(43), first);
}
