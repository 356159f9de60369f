// game_explorer_test.cpp - the saved-game file's layout, the registry values
// file, GUID texts, and running programs with an argument vector.
#include "utilities/game_explorer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/folder.h"
#include "support/test_home.h"

namespace {

// A path that cannot be opened gives an empty vector rather than a failure, so a test has to
// assert the size before it reads at an offset.
std::vector<uint8_t> read_bytes(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), {});
}

// Puts the number together from its lowest byte up, so the result doesn't depend on the host's
// byte order: 28 20 00 00 reads as 0x2028, which is 8232. The offset is not checked against the
// size.
uint32_t u32_at(const std::vector<uint8_t> &bytes, size_t offset)
{
    return uint32_t(bytes[offset]) | uint32_t(bytes[offset + 1]) << 8
           | uint32_t(bytes[offset + 2]) << 16 | uint32_t(bytes[offset + 3]) << 24;
}

// Reads one fixed text field of 2048 bytes, 1024 units at most, and stops at the first zero unit.
// A field filled without a zero would come back as 1024 units. The vector must reach the field's
// end unless a zero comes sooner.
std::u16string utf16_at(const std::vector<uint8_t> &bytes, size_t offset)
{
    std::u16string text;
    for (size_t i = offset; i + 1 < offset + 2048; i += 2) {
        const char16_t unit = char16_t(bytes[i] | bytes[i + 1] << 8);
        if (!unit)
            break;
        text += unit;
    }
    return text;
}

class SavedGameFileTest : public TestHomeFixture {
protected:
    std::vector<uint8_t> saved(const char *name)
    {
        FOLDER folder;
        // EXPECT and not ASSERT, since a fatal assertion can only return from a void function.
        EXPECT_TRUE(get_game_explorer_saved_games_folder(&folder));
        return read_bytes(folder.native_path(name));
    }
};

} // namespace

TEST_F(SavedGameFileTest, WithoutAPictureTheFileIsTheHeaderAlone)
{
    ASSERT_TRUE(write_game_explorer_saved_game_file("My League", nullptr, "My League",
                                                    "Season 2012, B\xC3\xA9" "ziers"));
    const std::vector<uint8_t> bytes = saved("My League.kvrnlg");
    // 40 bytes of fixed fields, four text fields of 2048 bytes (at 40, 2088, 4136 and 6184) and a
    // closing 4-byte word at 8232: 40 + 8192 + 4 = 8236.
    ASSERT_EQ(bytes.size(), 8236u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RGMH");
    EXPECT_EQ(u32_at(bytes, 4), 1u);
    // This 8232 and the 4 at offset 12 add up to 8236, the place where a picture's bytes begin
    // when there is one.
    EXPECT_EQ(u32_at(bytes, 8), 8232u);
    EXPECT_EQ(u32_at(bytes, 12), 4u);
    EXPECT_EQ(u32_at(bytes, 16), 0u);
    EXPECT_EQ(u32_at(bytes, 20), 0u);
    EXPECT_EQ(u32_at(bytes, 24), 0x6B1D4E27u);
    // The 16-byte id runs from 24 to 39. Its first three parts take 8 bytes, so 32 is the first of
    // the eight that are stored as plain bytes.
    EXPECT_EQ(bytes[32], 0xB2);
    EXPECT_EQ(utf16_at(bytes, 40), u"Korvenfield Baseball 13");
    EXPECT_EQ(utf16_at(bytes, 2088), u"My League");
    EXPECT_EQ(utf16_at(bytes, 4136), u"");
    EXPECT_EQ(utf16_at(bytes, 6184), u"Season 2012, B\u00E9ziers");
    EXPECT_EQ(u32_at(bytes, 8232), 0u);
}

TEST_F(SavedGameFileTest, APictureFollowsTheHeaderAndAMissingOneIsLeftOut)
{
    const std::string picture = home.path() + "/logo.png";
    // The temporary stream is closed at the end of this statement, so the picture is complete on
    // disk before the writer reads it.
    std::ofstream(picture, std::ios::binary) << "PNGDATA";
    ASSERT_TRUE(write_game_explorer_saved_game_file("a", picture.c_str(), "a", ""));
    std::vector<uint8_t> bytes = saved("a.kvrnlg");
    ASSERT_EQ(bytes.size(), 8236u + 7);
    EXPECT_EQ(u32_at(bytes, 20), 7u);
    EXPECT_EQ(std::string(bytes.begin() + 8236, bytes.end()), "PNGDATA");

    const std::string missing = home.path() + "/none.png";
    // The same name is written again with less data: a size back at 8236 shows that the 7 picture
    // bytes of the earlier file are gone.
    ASSERT_TRUE(write_game_explorer_saved_game_file("a", missing.c_str(), "a", ""));
    EXPECT_EQ(saved("a.kvrnlg").size(), 8236u);   // replaced, without a picture
}

TEST_F(SavedGameFileTest, LongTextsAreCutToTheirFields)
{
    std::string description;
    for (int i = 0; i < 1100; ++i)
        description += "\xF0\x9F\x98\x80";   // outside the basic plane: two units each
    // 1100 characters make 2200 units, over twice what the field holds.
    ASSERT_TRUE(write_game_explorer_saved_game_file("long", nullptr, "long", description.c_str()));
    const std::vector<uint8_t> bytes = saved("long.kvrnlg");
    ASSERT_EQ(bytes.size(), 8236u);
    const std::u16string comments = utf16_at(bytes, 6184);
    // With one of the 1024 units kept for the zero, 1023 are left; an odd count would split a
    // pair, so the cut falls at 1022.
    EXPECT_EQ(comments.size(), 1022u);   // 511 whole pairs, then the zero
    // U+1F600 is the pair D83D DE00, so ending on DE00 means the last pair is whole.
    EXPECT_EQ(comments.back(), char16_t(0xDE00));
}

TEST_F(SavedGameFileTest, BadNamesAndAnUnwritableFolderFail)
{
    EXPECT_FALSE(write_game_explorer_saved_game_file(nullptr, nullptr, "x", "x"));
    EXPECT_FALSE(write_game_explorer_saved_game_file("", nullptr, "x", "x"));
    EXPECT_FALSE(write_game_explorer_saved_game_file("../escape", nullptr, "x", "x"));
    EXPECT_FALSE(write_game_explorer_saved_game_file("..", nullptr, "x", "x"));

    // A folder of that name stands where the file would go.
    FOLDER folder;
    ASSERT_TRUE(get_game_explorer_saved_games_folder(&folder));
    FOLDER blocked(folder);
    ASSERT_TRUE(blocked.enter_subfolder("taken.kvrnlg", true));
    EXPECT_FALSE(write_game_explorer_saved_game_file("taken", nullptr, "x", "x"));
}

TEST_F(SavedGameFileTest, RegistryValuesGoToASettingsFile)
{
    ASSERT_TRUE(set_program_registry_value("user_data", "/home/someone/kvrn13"));
    ASSERT_TRUE(set_program_registry_value("app_path", "/opt/kvrn13"));
    // A second value for the same name replaces the first.
    ASSERT_TRUE(set_program_registry_value("user_data", "/elsewhere"));
    std::string value;
    ASSERT_TRUE(get_program_registry_value("user_data", &value));
    EXPECT_EQ(value, "/elsewhere");
    ASSERT_TRUE(get_program_registry_value("app_path", &value));
    EXPECT_EQ(value, "/opt/kvrn13");
    EXPECT_FALSE(get_program_registry_value("cust_data", &value));
    EXPECT_FALSE(set_program_registry_value(nullptr, "x"));
    EXPECT_FALSE(set_program_registry_value("x", nullptr));
    EXPECT_TRUE(FOLDER("$USERPREFS").file_exists("registry_values"));

    // Overwrites the user_data set above and adds cust_data, which was absent until now.
    write_program_folder_registry_values();
    ASSERT_TRUE(get_program_registry_value("user_data", &value));
    EXPECT_EQ(value, FOLDER("$MYUSERDATA").path());
    ASSERT_TRUE(get_program_registry_value("pref_data", &value));
    FOLDER above_preferences("$MYPREFDATA");
    ASSERT_TRUE(above_preferences.go_to_parent());
    // pref_data holds the parent of the preferences folder, not the folder itself.
    EXPECT_EQ(value, above_preferences.path());
    EXPECT_TRUE(get_program_registry_value("cust_data", &value));
    EXPECT_TRUE(get_program_registry_value("app_path", &value));
}

TEST(GameExplorer, AccessIsAllowed)
{
    bool denied = false;
    EXPECT_TRUE(verify_access("/opt/kvrn13/kvrn13", &denied));
    EXPECT_FALSE(denied);
}

TEST(GameExplorer, GuidTexts)
{
    GUID guid;
    ASSERT_TRUE(guid_from_text("{01234567-89AB-cdef-0102-030405060708}", &guid));
    EXPECT_EQ(guid.data1, 0x01234567u);
    EXPECT_EQ(guid.data2, 0x89AB);
    EXPECT_EQ(guid.data3, 0xCDEF);
    // The last two groups, 0102 and 030405060708, fill data4 byte by byte in the order written.
    EXPECT_EQ(guid.data4[0], 1);
    EXPECT_EQ(guid.data4[7], 8);
    const char *bad[] = {"", "{01234567-89AB-CDEF-0102-03040506070}", "01234567-89AB-CDEF-0102-030405060708",
                         "{0123456G-89AB-CDEF-0102-030405060708}", "{01234567-89AB-CDEF-0102-030405060708}x"};
    for (const char *text : bad) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(guid_from_text(text, &guid));
        // A failed parse must clear the GUID: the first bad text finds 0x01234567 still there from
        // the good one.
        EXPECT_EQ(guid.data1, 0u);
    }
}

TEST(GameExplorer, WideTextToProgramText)
{
    std::unique_ptr<char[]> text = wide_to_ansi(u"Caf\u00E9 \u20AC \u4E2D");
    // Expects Windows-1252 bytes: the euro sign becomes 0x80, and a character without a place
    // there becomes a question mark.
    EXPECT_STREQ(text.get(), "Caf\xE9 \x80 ?");
    text = wide_to_ansi(u"");
    EXPECT_STREQ(text.get(), "");
    // Null stays null, while an empty text gives an empty string of its own.
    EXPECT_EQ(wide_to_ansi(nullptr), nullptr);
}

TEST(RunProgram, CommandLinesBecomeArgumentVectors)
{
    struct CASE {
        const char *command_line;
        std::vector<std::string> expected;
    };
    // The program's path always comes first. A leading word that repeats it, in full or by its
    // last part, is dropped. A doubled quote inside quotes stands for one quote, quotes within a
    // word join its parts, and shell characters are plain text.
    const std::vector<CASE> cases = {
        {"e in.bin out.gz", {"/opt/lzma", "e", "in.bin", "out.gz"}},
        {"lzma e \"my league.bin\"", {"/opt/lzma", "e", "my league.bin"}},
        {"/opt/lzma  d\tx", {"/opt/lzma", "d", "x"}},
        {"\"say \"\"hi\"\"\" a\"b c\"d", {"/opt/lzma", "say \"hi\"", "ab cd"}},
        {"; rm -rf x $(y)", {"/opt/lzma", ";", "rm", "-rf", "x", "$(y)"}},
        {"", {"/opt/lzma"}},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.command_line);
        EXPECT_EQ(program_arguments("/opt/lzma", c.command_line), c.expected);
    }
}

TEST(RunProgram, TellsAProgramThatRanFromOneThatCouldNotStart)
{
    int status = 0;
    EXPECT_EQ(run_program_and_wait("", "x", &status), RUN_PROGRAM_EMPTY_PATH);
    EXPECT_EQ(run_program_and_wait(nullptr, "x"), RUN_PROGRAM_EMPTY_PATH);
    EXPECT_EQ(run_program_and_wait("/nonexistent/lzma", "e a b", &status), RUN_PROGRAM_NOT_STARTED);
    // Had the quotes been lost, sh would run a bare exit with 3 as its $0 and return 0, not 3.
    EXPECT_EQ(run_program_and_wait("/bin/sh", "-c \"exit 3\"", &status), RUN_PROGRAM_DONE);
    EXPECT_EQ(status, 3);   // the words reached the program as they were meant
    // The status still holds 3 here, so the 0 below must come from this run.
    EXPECT_EQ(run_program_and_wait("/bin/true", "true", &status), RUN_PROGRAM_DONE);
    EXPECT_EQ(status, 0);
}
