// system_routines_test.cpp - retried opening, folders from path texts,
// whole text files, saved games, moving files, logo import and the
// standard folders.
#include "utilities/system_routines.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/colour.h"
#include "platform/data_file.h"
#include "platform/image.h"
#include "utilities/program_log.h"
#include "support/test_home.h"

namespace {

void system_routines_touch(const FOLDER &folder, const char *name, const std::string &text = "x")
{
    std::ofstream(folder.native_path(name), std::ios::binary) << text;
}

bool system_routines_exists(const FOLDER &folder, const char *name)
{
    struct stat status;
    return lstat(folder.native_path(name).c_str(), &status) == 0;
}

std::vector<std::string> shown;

void system_routines_capture_box(MESSAGE_BOX_KIND, const char *, const char *text, const char *)
{
    shown.push_back(text ? text : "");
}

class SystemRoutinesTest : public TestHomeFixture {
protected:
    void SetUp() override
    {
        base = home.folder();
        ASSERT_TRUE(base.enter_subfolder("base", true));
        shown.clear();
        set_message_box_presenter(system_routines_capture_box);
    }
    void TearDown() override { set_message_box_presenter(nullptr); }
    FOLDER base;
};

}   // namespace

TEST_F(SystemRoutinesTest, OpenDataFileSavely)
{
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(open_data_file_savely(DATA_FILE_READ, base, "missing", false, 0), nullptr);
    // Not retried: the retries' waits alone come to two seconds, which a
    // busy machine does not reach in one look at a folder.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500));

    std::unique_ptr<DATA_FILE> file = open_data_file_savely(DATA_FILE_UPDATE, base, "fresh", true, 0);
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(close_data_file(file));
    EXPECT_TRUE(system_routines_exists(base, "fresh"));

    // A name that cannot be written (a folder's): retries, then the message.
    FOLDER blocked = base;
    ASSERT_TRUE(blocked.enter_subfolder("held", true));
    EXPECT_EQ(open_data_file_savely(DATA_FILE_WRITE, base, "held", false, 0), nullptr);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1900));
    EXPECT_EQ(shown, std::vector<std::string>{"open_data_file_savely - could not open file 'base/held'"});
}

TEST_F(SystemRoutinesTest, FolderFromPathTexts)
{
    std::string absolute = base.path();
    FOLDER folder;
    ASSERT_TRUE(set_folder_to_path(absolute.c_str(), &folder, false));
    EXPECT_STREQ(folder.path(), base.path());

    // A drive and backslashes: the drive is passed over.
    std::string windows = "D:" + absolute;
    for (char &c : windows) {
        if (c == '/')
            c = '\\';
    }
    ASSERT_TRUE(set_folder_to_path((windows + "\\new\\deeper").c_str(), &folder, true));
    EXPECT_EQ(std::string(folder.path()), absolute + "/new/deeper");
    EXPECT_FALSE(set_folder_to_path((absolute + "/absent").c_str(), &folder, false));
    EXPECT_TRUE(folder.same_path(FOLDER("$MYAPP")));
    EXPECT_FALSE(set_folder_to_path(nullptr, &folder, false));
}

TEST_F(SystemRoutinesTest, EnterRelativePathGoesOnAfterAFailure)
{
    FOLDER x = base;
    ASSERT_TRUE(x.enter_subfolder("x", true));
    FOLDER b = base;
    ASSERT_TRUE(b.enter_subfolder("b", true));
    FOLDER folder = x;
    EXPECT_FALSE(enter_relative_path("a/../b", &folder));   // "a" is missing
    EXPECT_TRUE(folder.same_path(b));
    folder = base;
    EXPECT_TRUE(enter_relative_path("\\x\\..\\b", &folder));
    EXPECT_TRUE(folder.same_path(b));
    EXPECT_TRUE(enter_relative_path("", &folder));
    EXPECT_FALSE(enter_relative_path(nullptr, &folder));

    folder = base;
    VOND_STRING name;
    VOND_STRING extension;
    ASSERT_TRUE(split_path_into_folder_and_file("x/../b/logo.PNG", &folder, &name, &extension));
    EXPECT_TRUE(folder.same_path(b));
    EXPECT_STREQ(name.c_str(), "logo.PNG");
    EXPECT_STREQ(extension.c_str(), "PNG");
}

TEST_F(SystemRoutinesTest, WholeTextFilesAndSavedGames)
{
    ASSERT_TRUE(write_string_to_file("notes.txt", "one\ntwo\n", base));
    ASSERT_TRUE(read_text_file_to_string("notes.txt", base));
    EXPECT_STREQ(read_text_file_string().c_str(), "one\ntwo\n");
    EXPECT_FALSE(read_text_file_to_string("absent.txt", base));
    EXPECT_STREQ(read_text_file_string().c_str(), "");
    EXPECT_FALSE(write_string_to_file("x.txt", nullptr, base));

    FOLDER saved;
    set_folder_to_saved_games(&saved);
    EXPECT_TRUE(saved.same_path(FOLDER("$SAVEDGAMES")));
    FOLDER league = saved;
    ASSERT_TRUE(league.enter_subfolder("first.lg", true));
    EXPECT_FALSE(any_saved_game_exists());   // no world.dat yet
    system_routines_touch(saved, "file.lg");
    system_routines_touch(league, "world.dat");
    EXPECT_TRUE(any_saved_game_exists());
}

TEST_F(SystemRoutinesTest, MovesMatchingFiles)
{
    FOLDER to = base;
    ASSERT_TRUE(to.enter_subfolder("to", true));
    system_routines_touch(base, "Box_1.html", "new");
    system_routines_touch(base, "box_2.txt");
    system_routines_touch(base, "other.html");
    system_routines_touch(to, "Box_1.html", "old");
    EXPECT_TRUE(move_matching_files(base, "box", to, ".HTML"));
    EXPECT_FALSE(system_routines_exists(base, "Box_1.html"));
    EXPECT_TRUE(system_routines_exists(base, "box_2.txt"));
    EXPECT_TRUE(system_routines_exists(base, "other.html"));
    std::ifstream moved(to.native_path("Box_1.html"));
    std::string text;
    moved >> text;
    EXPECT_EQ(text, "new");
}

TEST_F(SystemRoutinesTest, ImportsLogosWithColoursFromTheName)
{
    const uint32_t red = make_colour(255, 0, 0);
    const uint32_t green = make_colour(0, 255, 0);
    IMAGE picture(4, 4);
    std::unique_ptr<DATA_FILE> jpeg = open_data_file(base, "team_255000000_999000000_00ff00.jpg", DATA_FILE_WRITE, 0);
    ASSERT_NE(jpeg, nullptr);
    ASSERT_TRUE(picture.write_jpeg(jpeg.get(), 90, false));
    ASSERT_TRUE(close_data_file(jpeg));

    uint32_t c1 = 0, c2 = 0, c3 = 7;
    ASSERT_TRUE(import_logo_file(base, "team_255000000_999000000_00ff00.jpg", base, "team.png", &c1,
                                 &c2, &c3));
    EXPECT_EQ(c1, red);
    EXPECT_EQ(c2, green);   // 999... is passed over without using a place
    EXPECT_EQ(c3, 7u);
    IMAGE back;
    std::unique_ptr<DATA_FILE> png = open_data_file(base, "team.png", DATA_FILE_READ, 0);
    ASSERT_NE(png, nullptr);
    EXPECT_TRUE(back.read_png(png.get()));
    close_data_file(png);

    system_routines_touch(base, "x_FF0000.png", "any bytes");
    uint32_t only = 0;
    ASSERT_TRUE(import_logo_file(base, "x_FF0000.png", base, "copy.png", nullptr, &only));
    EXPECT_EQ(only, 0u);    // the first place went to the null output
    EXPECT_TRUE(system_routines_exists(base, "copy.png"));
    system_routines_touch(base, "logo.gif");
    EXPECT_FALSE(import_logo_file(base, "logo.gif", base, "gif.png"));
    EXPECT_FALSE(import_logo_file(base, "absent.jpg", base, "absent.png"));
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], "Couldn't save the file! Probably the file is in use or write-protected?");
}

TEST_F(SystemRoutinesTest, StandardFoldersAndSystemText)
{
    build_standard_folders_list();
    ASSERT_EQ(standard_folders.count(), 7);
    EXPECT_STREQ(standard_folders.get(3)->name.c_str(), "Quickstart Games");
    EXPECT_TRUE(standard_folders.get(5)->picture);
    FOLDER caps = base;
    STANDARD_FOLDER_SOURCES sources;
    sources.caps = &caps;
    sources.league_images = &caps;
    build_standard_folders_list(sources);
    ASSERT_EQ(standard_folders.count(), 9);
    EXPECT_STREQ(standard_folders.get(8)->name.c_str(), "League Images");
    EXPECT_TRUE(standard_folders.get(8)->picture);
    clear_standard_folders_list();
    EXPECT_EQ(standard_folders.count(), 0);

    std::unique_ptr<VOND_STRING> text = get_system_info_text();
    EXPECT_EQ(std::string(text->c_str()).rfind("Operating System: ", 0), 0u);
    EXPECT_NE(std::string(text->c_str()).find("\nPhysical memory: "), std::string::npos);
    EXPECT_EQ(get_system_info_text(nullptr), nullptr);
}

TEST(SpeechVoice, WithoutAVoice)
{
    SPEECH_VOICE_HOLDER holder;
    EXPECT_TRUE(speak_text(nullptr, &holder));
    EXPECT_FALSE(speak_text("hello", &holder));
    release_speech_voice(&holder);
    EXPECT_EQ(holder.voice, nullptr);
}

TEST(SpeechVoice, SpeaksWithoutWaiting)
{
    SPEECH_VOICE_HOLDER holder;
    if (!create_speech_voice(&holder))
        GTEST_SKIP() << "no speech engine here";
    EXPECT_NE(holder.voice, nullptr);
    EXPECT_TRUE(speak_text("Home run for the visitors.", &holder));
    ASSERT_TRUE(create_speech_voice(&holder));   // a second start replaces the first
    release_speech_voice(&holder);
    EXPECT_FALSE(holder.com_initialised);
}

TEST(CopyPointerArray, FillsTheTargetsSlotsAndSkipsTheRest)
{
    int values[4] = {1, 2, 3, 4};
    PTRARRAY from, to;
    for (int &value : values)
        from.add(&value);
    int spare[2] = {0, 0};
    to.add(&spare[0]);
    to.add(&spare[1]);
    EXPECT_TRUE(copy_pointer_array(&from, &to));
    ASSERT_EQ(to.count(), 2);   // slots beyond the target's are skipped
    EXPECT_EQ(to.get(0), &values[0]);
    EXPECT_EQ(to.get(1), &values[1]);
    EXPECT_FALSE(to.set(2, &values[2]));   // set never adds a slot
    EXPECT_EQ(to.count(), 2);
}
