// data_text_file_test.cpp - what makes a data text file damaged, and which
// copy is read: the user's when sound, else the shipped one, else none.
#include "utilities/data_text_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/folder.h"
#include "support/file_contents.h"
#include "support/test_home.h"
#include "utilities/program_log.h"

namespace {

// The presenter below captures nothing, so it reaches the collected texts through this function.
// The list outlives each test, which is why the fixture clears it.
std::vector<std::string> &shown_errors()
{
    static std::vector<std::string> texts;
    return texts;
}

class DataTextFile : public TestHomeFixture {
protected:
    DataTextFile()
    {
        shown_errors().clear();
        // Error boxes are collected instead of shown, so that a test can count them and read their
        // wording.
        set_message_box_presenter([](MESSAGE_BOX_KIND, const char *, const char *text, const char *) {
            shown_errors().push_back(text);
        });
        user.set_path("$MYCUSTDATA/database", true);
        FOLDER home_folder = home.folder();
        EXPECT_TRUE(home_folder.enter_subfolder("shipped", true));
        // The root has to point into the test home before shipped.set_path below resolves
        // $MYAPPDATA; otherwise the shipped copy would be looked for elsewhere.
        set_custom_folder_root("$MYAPPDATA", home_folder);
        shipped.set_path("$MYAPPDATA/database", true);
    }
    // Takes the presenter away again, so that message boxes of later tests do not end up in this
    // list.
    ~DataTextFile() override { set_message_box_presenter(nullptr); }

    FOLDER user;
    FOLDER shipped;
};

}   // namespace

TEST(TextFileDamage, EachKindIsFoundAtItsLine)
{
    const struct {
        const char *name;
        std::string bytes;
        int32_t line;
        const char *why;   // null: sound
    } cases[] = {
        {"UTF-8", "Acu\xC3\xB1" "a,10,1\nSmith,10,0\n", 0, nullptr},
        {"Windows-1252 from the start", "Acu\xF1" "a,10,1\r\nSmith,10,0\r\n", 0, nullptr},
        {"a blank line in the middle", "Adams\n\nBaker\n", 0, nullptr},
        {"empty", "", 0, "no line"},
        {"blank lines only", "\n \r\n", 0, "no line"},
        {"cut inside its last line", "Adams,10,0\nBak", 2, "cut short"},
        {"a NUL byte", std::string("Adams\nBa\0er\n", 12), 2, "control character"},
        {"a control byte", "Adams\nBaker\nCo\x07le\n", 3, "control character"},
        {"UTF-8, then not", "Acu\xC3\xB1" "a\nB\xF1" "e\n", 2, "not UTF-8"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const TEXT_FILE_DAMAGE damage = find_text_damage(c.bytes);
        EXPECT_EQ(damage.found(), c.why != nullptr);
        // A sound text has neither a line nor a reason to compare.
        if (!c.why)
            continue;
        EXPECT_EQ(damage.line, c.line);
        // A part of the reason is enough here; the full wording is checked in the message test
        // below.
        EXPECT_NE(damage.why.find(c.why), std::string::npos) << damage.why;
    }
}

TEST_F(DataTextFile, ASoundUserCopyIsReadAsItIs)
{
    write_file_text(user.native_path("names.txt"), "Mine\n");
    // Both copies are sound but differ in content, so the lines returned tell which one was read.
    write_file_text(shipped.native_path("names.txt"), "Shipped\n");
    std::vector<std::string> lines;
    ASSERT_TRUE(read_data_text_lines("database", "names.txt", &lines));
    EXPECT_EQ(lines, std::vector<std::string>{"Mine"});
    EXPECT_TRUE(shown_errors().empty());
}

TEST_F(DataTextFile, ADamagedUserCopyIsNamedAndTheShippedCopyRead)
{
    write_file_text(user.native_path("names.txt"), "Adams\nBak");
    write_file_text(shipped.native_path("names.txt"), "Adams\nBaker\n");
    std::vector<std::string> lines;
    ASSERT_TRUE(read_data_text_lines("database", "names.txt", &lines));
    EXPECT_EQ(lines, (std::vector<std::string>{"Adams", "Baker"}));
    // ASSERT, because the next check indexes the list and would read past an empty one.
    ASSERT_EQ(shown_errors().size(), 1u);
    EXPECT_EQ(shown_errors()[0], "The data file " + user.native_path("names.txt")
                                     + " is damaged at line 2: its last line has no line end (the file was cut "
                                       "short). The shipped copy "
                                     + shipped.native_path("names.txt") + " is read instead.");
}

TEST_F(DataTextFile, WithoutASoundCopyNothingIsReadAndTheUserIsTold)
{
    const struct {
        const char *name;
        const char *user_copy;      // null: none
        const char *shipped_copy;   // null: none
        size_t messages_naming_lines;
    } cases[] = {
        {"both damaged", "", "Adams\nBa\x01ker\n", 2},
        {"only a damaged shipped copy", nullptr, "", 1},
        {"a damaged user copy and none shipped", "Adams\x02\n", nullptr, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        shown_errors().clear();
        // The files of the case before are removed first, so that a null copy is really absent.
        for (FOLDER *folder : {&user, &shipped})
            folder->delete_file("names.txt");
        if (c.user_copy)
            write_file_text(user.native_path("names.txt"), c.user_copy);
        if (c.shipped_copy)
            write_file_text(shipped.native_path("names.txt"), c.shipped_copy);
        // The old content shows that a failing read empties the list instead of leaving it as it
        // was.
        std::vector<std::string> lines{"left over"};
        EXPECT_FALSE(read_data_text_lines("database", "names.txt", &lines));
        EXPECT_TRUE(lines.empty());
        // One box is shown even when two copies are damaged; the count below finds both of them
        // named in its text.
        ASSERT_EQ(shown_errors().size(), 1u);
        const std::string &text = shown_errors()[0];
        size_t named = 0;
        // Counts the sentences that name a damaged file; starting again at at + 1 keeps the search
        // from finding the same one twice.
        for (size_t at = text.find("The data file"); at != std::string::npos; at = text.find("The data file", at + 1))
            ++named;
        EXPECT_EQ(named, c.messages_naming_lines) << text;
        EXPECT_NE(text.find("It was not read."), std::string::npos) << text;
    }
    // No copy anywhere is no damage: nothing to say.
    shown_errors().clear();
    for (FOLDER *folder : {&user, &shipped})
        folder->delete_file("names.txt");
    std::vector<std::string> lines;
    // The result is false as with damaged copies, so only the message tells the two apart.
    EXPECT_FALSE(read_data_text_lines("database", "names.txt", &lines));
    EXPECT_TRUE(shown_errors().empty());
}
