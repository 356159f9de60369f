// database_test.cpp - a league database takes its names from its folder
// name, sets up its folder tree with the report root and the default
// files, refuses names that leave "$SAVEDGAMES", and reads the format
// generation of its world file.
#include "model/world/database.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/server_job_record.h"
#include "model/links/reports.h"
#include "model/world/record_file_header.h"
#include "platform/config_file.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "support/file_contents.h"
#include "support/test_home.h"
#include "utilities/calendar_date.h"
#include "utilities/program_log.h"
#include "utilities/txt_file_cache.h"

namespace {

// One recorded call of the report files link. The target starts with "images:" or "scripts:", so a
// test can tell which of the two functions was called and in what order.
struct REPORT_COPY {
    bool overwrite;
    std::string target;
    std::string source;
};
std::vector<REPORT_COPY> report_copies;
// Filled by database_capture_box. SetUp empties only report_copies, so a test that captures boxes
// has to clear this list itself before it starts.
std::vector<std::string> database_boxes;

// Keeps the box's text and drops its kind and other strings. A null text is stored as an empty
// string, because a std::string can't be built from a null pointer.
void database_capture_box(MESSAGE_BOX_KIND, const char *, const char *text, const char *)
{
    database_boxes.push_back(text ? text : "");
}

// Records the call and copies nothing, so the tests see which folders and sources the set-up asks
// for. It returns true so that the set-up takes the copy as done.
bool record_images(bool overwrite, const FOLDER &target, const char *source)
{
    report_copies.push_back({overwrite, std::string("images:") + target.path(), source});
    return true;
}

bool record_scripts(bool overwrite, const FOLDER &target, const char *source)
{
    report_copies.push_back({overwrite, std::string("scripts:") + target.path(), source});
    return true;
}

// Runs each test in a test home with the report files link replaced by the two recorders, so that
// set-up calls end up in report_copies.
class LeagueFolders : public TestHomeFixture {
protected:
    void SetUp() override
    {
        // The list is global, so calls recorded by an earlier test in the same process would upset
        // the counts and indexes checked here.
        report_copies.clear();
        const REPORT_FILES_LINK recorder = {record_images, record_scripts};
        install_report_files_link(&recorder);
    }
    void TearDown() override
    {
        // The link and the server job record belong to the whole program. Left in place, they
        // would change where the next test's league puts its report folders and who copies its
        // report files.
        reset_report_files_link();
        app_state.server_job_record.reset();
    }

    // Only works out the native path. Callers make the folder or file themselves, which lets a
    // test check that something does not exist yet.
    std::string saved_games(const char *relative = nullptr) const
    {
        return FOLDER("$SAVEDGAMES").native_path(relative);
    }
    // A user's copy of a shipped file, which the set-up takes first.
    void ship(const char *folder, const char *name, const char *text) const
    {
        // The true makes the folder when it is missing, so the file can be written into it on the
        // next line.
        FOLDER shipped((std::string("$MYCUSTDATA/") + folder).c_str(), true);
        write_file_text(shipped.native_path(name), text);
    }
};

} // namespace

// The ending is cut whatever its case, but only when a name stands before it: "x.lg" gives "x",
// while ".lg" stays whole. folder_name keeps the text as given.
TEST(DatabaseNames, FolderNameGivesTheSavedGameName)
{
    struct CASE {
        const char *given;
        const char *saved_game;
    };
    for (const CASE &c : {CASE{"Pacific.lg", "Pacific"}, CASE{"Pacific.LG", "Pacific"}, CASE{"x.lg", "x"},
                          CASE{".lg", ".lg"}, CASE{"abc", "abc"}, CASE{"Pacific", "Pacific"}}) {
        SCOPED_TRACE(c.given);
        DATABASE database(c.given);
        EXPECT_STREQ(database.saved_game_name.c_str(), c.saved_game);
        EXPECT_STREQ(database.folder_name.c_str(), c.given);
        VOND_STRING name;
        // Despite its name, this getter hands back the folder name with its ending, "Pacific.lg",
        // and not the saved_game_name field, "Pacific".
        database.get_saved_game_name(&name);
        EXPECT_STREQ(name.c_str(), c.given);
    }
}

TEST_F(LeagueFolders, SetUpBuildsTheTreeAndRegistersTheReportRoot)
{
    const std::string league = saved_games("Pacific.lg");
    // The temp folder gets a file and a subfolder before the set-up runs, because the set-up also
    // empties an existing temp folder and the two are treated differently.
    std::filesystem::create_directories(league + "/temp/keep");
    write_file_text(league + "/temp/old.tmp", "stale");

    DATABASE database("Pacific.lg");
    ASSERT_TRUE(database.set_up_league_folders());

    // Nested names such as "news/txt/leagues" show that the folders in between are made too. The
    // name streamed after the check tells which one failed.
    for (const char *sub : {"import_export", "temp", "ballcaps", "jerseys", "settings", "replays", "messages",
                            "news/txt/leagues", "news/txt/teams", "news/txt/players", "news/html"})
        EXPECT_TRUE(std::filesystem::is_directory(league + "/" + sub)) << sub;
    const std::string html = league + "/news/html";
    for (const char *sub : {"real_time_sim", "players", "teams", "coaches", "leagues", "box_scores", "game_logs",
                            "reports", "temp", "history", "images/team_logos", "images/league_logos",
                            "images/person_pictures", "images/hof", "images/bb_cards", "images/profile_pictures",
                            "kml", "scripts"})
        EXPECT_TRUE(std::filesystem::is_directory(html + "/" + sub)) << sub;
    // These two belong to the user's data and not to the league, yet setting up a league makes
    // them as well.
    EXPECT_TRUE(std::filesystem::is_directory(FOLDER("$MYCUSTDATA").native_path("logo_templates")));
    EXPECT_TRUE(std::filesystem::is_directory(FOLDER("$MYCUSTDATA").native_path("photos")));

    EXPECT_FALSE(path_exists(league + "/temp/old.tmp"));
    EXPECT_TRUE(std::filesystem::is_directory(league + "/temp/keep"));   // only files go
    // After the set-up "$HTML" leads to this league's report folder, so paths built on that root
    // land in the league set up last.
    EXPECT_TRUE(FOLDER("$HTML").same_path(*database.html_folder));
    // The program-wide logo folders must name the same paths as the database's own, since other
    // code finds them through these getters without a database at hand.
    EXPECT_STREQ(database.team_logos_folder->path(), get_team_logo_folder()->path());
    EXPECT_STREQ(database.league_logos_folder->path(), get_league_logo_folder()->path());

    ASSERT_TRUE(database.settings_file);
    EXPECT_TRUE(path_exists(league + "/settings/db.cfg"));
    ASSERT_TRUE(database.settings_file->write_int("storylines_enabled", 0));
    // The value starts at -1, which is not what was written, so a read that leaves it untouched
    // fails the check for 0.
    int32_t value = -1;
    // A second CONFIG_FILE on the same folder does the reading, which shows that the setting
    // reached db.cfg and is not merely held by settings_file.
    EXPECT_TRUE(CONFIG_FILE(*database.settings_folder, "db.cfg").read_int("storylines_enabled", &value));
    EXPECT_EQ(value, 0);

    // Images are asked for first and scripts second. The count is asserted because the lines below
    // index both entries.
    ASSERT_EQ(report_copies.size(), 2u);
    EXPECT_EQ(report_copies[0].target, std::string("images:") + database.images_folder->path());
    EXPECT_EQ(report_copies[0].source, "templates/images");
    EXPECT_EQ(report_copies[1].target, std::string("scripts:") + database.scripts_folder->path());
    EXPECT_EQ(report_copies[1].source, "templates/scripts");
    // A database whose overwrite_default_files was never set passes false on to the link.
    EXPECT_FALSE(report_copies[0].overwrite);
}

TEST_F(LeagueFolders, CachedNewsLinesReachTheLeaguesNewsFolder)
{
    // A database gone takes its folders with it, whether deleted or left to
    // the program's end.
    for (const bool left : {false, true}) {
        SCOPED_TRACE(left ? "left" : "deleted");
        // Each pass has its own league, so the second starts without a news file and one expected
        // line is right for both.
        const std::string league = left ? "Atlantic.lg" : "Pacific.lg";
        // Held by pointer because the two passes end its life differently: one deletes it, the
        // other gives up ownership.
        auto database = std::make_unique<DATABASE>(league.c_str());
        ASSERT_TRUE(database->set_up_league_folders());
        CALENDAR_DATE date;
        date.set_date(CALENDAR_MONTH(4), CALENDAR_YEAR(2031), CALENDAR_DAY(9));
        {
            // The flush writes the line while the league's folders are still registered. The block
            // then ends the cache before the database goes.
            TXT_FILE_CACHE cache(8);
            cache.add_line_to_txt_file("Opening day", TXT_FILE_LEAGUE_NEWS, 3, &date);
            cache.flush_txt_file_cache();
        }
        char name[TXT_FILE_NAME_SIZE];
        TXT_FILE_FOLDER which;
        ASSERT_TRUE(get_txt_file_name(TXT_FILE_LEAGUE_NEWS, 3, 0, name, &which));
        const std::string news = saved_games((league + "/news/txt/leagues/").c_str()) + name;
        // The line starts with the date as year, month and day digits and a tab: day 9 of month 4
        // in 2031 gives "20310409".
        EXPECT_EQ(file_text(news), "20310409\tOpening day\n");

        // release() gives up ownership before the call, so the unique_ptr won't delete this
        // database later.
        if (left)
            ASSERT_TRUE(leave_database_to_program_end(database.release()));
        else
            database.reset();
        // Both ways out must unregister the folders, otherwise the program would keep a pointer
        // into a league that is gone.
        EXPECT_EQ(get_team_logo_folder(), nullptr);
        {
            TXT_FILE_CACHE cache(8);
            // The same kind, id and date as before would lead to the same file. With no league
            // registered the line must go nowhere, so the file still holds only the first one.
            cache.add_line_to_txt_file("Lost", TXT_FILE_LEAGUE_NEWS, 3, &date);
            cache.flush_txt_file_cache();
        }
        EXPECT_EQ(file_text(news), "20310409\tOpening day\n");
    }
}

// A league whose delete would do more than let go of its folders and free
// its memory is not left to the program's end: nothing is done, and its
// folders stay the program's.
TEST_F(LeagueFolders, ALeagueWhoseCloseWouldShowMoreIsNotLeftToTheProgramsEnd)
{
    DATABASE database("Pacific.lg");
    ASSERT_TRUE(database.set_up_league_folders());
    // The logging switch is program-wide, so its value is kept here and put back after the check.
    const bool logging = is_logging_on();
    set_logging_switch(true);
    // Logging alone is reason enough to refuse. The database is a local object that is still
    // destroyed at the end of the test, so it has to remain the test's own.
    EXPECT_FALSE(leave_database_to_program_end(&database));
    set_logging_switch(logging);
    // Being the loaded database is the second reason to refuse. The pointer is cleared again
    // afterwards, because it would otherwise outlive the local object.
    app_state.database = &database;
    EXPECT_FALSE(leave_database_to_program_end(&database));
    app_state.database = nullptr;
    EXPECT_FALSE(leave_database_to_program_end(nullptr));
    // Checked with ASSERT because the next line dereferences the folder.
    ASSERT_NE(get_team_logo_folder(), nullptr);
    EXPECT_STREQ(database.team_logos_folder->path(), get_team_logo_folder()->path());
}

// Three set-ups of the same league: the first fills the gaps, the second must leave changed
// sources alone, and the third overwrites the pictures but not the ballcap file.
TEST_F(LeagueFolders, DefaultFilesAreCopiedWhenMissingOrWhenOverwriteIsOn)
{
    ship("pictures", "default_player_photo.png", "photo 1");
    ship("pictures", "default_profile_picture.png", "profile 1");
    ship("ballcaps", "default_ballcap_texture.png", "cap 1");
    ship("ballcaps", "readme.txt", "about caps");
    const std::string league = saved_games("Pacific.lg");
    const std::string images = league + "/news/html/images/";
    // Builds and destroys a database on each call, so nothing but the files on disk carries over
    // from one set-up to the next.
    auto set_up = [](bool overwrite) {
        DATABASE database("Pacific.lg");
        database.overwrite_default_files = overwrite ? 1 : 0;
        return database.set_up_league_folders();
    };

    ASSERT_TRUE(set_up(false));
    // The default pictures go to two places, the images folder itself and person_pictures below
    // it.
    for (const char *folder : {"", "person_pictures/"}) {
        EXPECT_EQ(file_text(images + folder + "default_player_photo.png"), "photo 1") << folder;
        EXPECT_EQ(file_text(images + folder + "default_profile_picture.png"), "profile 1") << folder;
    }
    EXPECT_EQ(file_text(league + "/ballcaps/default_ballcap_texture.png"), "cap 1");
    EXPECT_EQ(file_text(league + "/ballcaps/readme.txt"), "about caps");

    // The sources change while the league already has its copies, so any new copy would show as
    // "photo 2" or "cap 2".
    ship("pictures", "default_player_photo.png", "photo 2");
    ship("ballcaps", "default_ballcap_texture.png", "cap 2");
    ASSERT_TRUE(set_up(false));
    EXPECT_EQ(file_text(images + "default_player_photo.png"), "photo 1");
    EXPECT_EQ(file_text(images + "person_pictures/default_player_photo.png"), "photo 1");

    ASSERT_TRUE(set_up(true));
    EXPECT_EQ(file_text(images + "default_player_photo.png"), "photo 2");
    EXPECT_EQ(file_text(images + "person_pictures/default_player_photo.png"), "photo 2");
    EXPECT_EQ(file_text(league + "/ballcaps/default_ballcap_texture.png"), "cap 1");   // only when missing
    // Three set-ups with two recorded calls each make six. Index 4 is the images call of the
    // third, the one run with overwrite on.
    ASSERT_EQ(report_copies.size(), 6u);
    EXPECT_TRUE(report_copies[4].overwrite);
}

// A plain file already has the folder's name, so the settings folder can't be made there.
TEST_F(LeagueFolders, ASettingsFolderThatCannotBeMadeIsShownAndTheRestGoesOn)
{
    std::filesystem::create_directories(saved_games("Pacific.lg"));
    write_file_text(saved_games("Pacific.lg/settings"), "a file in the folder's place");
    database_boxes.clear();
    set_message_box_presenter(database_capture_box);
    DATABASE database("Pacific.lg");
    const bool ok = database.set_up_league_folders();
    set_message_box_presenter(nullptr);
    // The failure is told by a message box and not by the result: the set-up returns true, leaves
    // both settings members unset and still reaches the scripts folder.
    EXPECT_TRUE(ok);
    EXPECT_FALSE(database.settings_folder);
    EXPECT_FALSE(database.settings_file);
    EXPECT_TRUE(database.scripts_folder);
    // Comparing the whole list also proves that exactly one box was shown.
    EXPECT_EQ(database_boxes, std::vector<std::string>{"KVRN could not open or create the database settings folder."});
}

// No user's copies are put in place here, so the pictures must come from the files shipped with
// the program. Loading them and checking their sizes shows that real images arrived, not just
// files of the right name.
TEST_F(LeagueFolders, ShippedDefaultPicturesReachANewLeague)
{
    DATABASE database("Pacific.lg");
    ASSERT_TRUE(database.set_up_league_folders());
    struct PICTURE {
        const FOLDER *folder;
        const char *name;
        int16_t width, height;
    };
    for (const PICTURE &picture : {PICTURE{database.images_folder.get(), "default_player_photo.png", 90, 135},
                                   PICTURE{database.person_pictures_folder.get(), "default_profile_picture.png",
                                           120, 120},
                                   PICTURE{database.ballcaps_folder.get(), "default_ballcap_texture.png", 256,
                                           256}}) {
        SCOPED_TRACE(picture.name);
        IMAGE image;
        ASSERT_TRUE(image.load_file(*picture.folder, picture.name));
        EXPECT_EQ(image.width, picture.width);
        EXPECT_EQ(image.height, picture.height);
    }
    EXPECT_TRUE(database.ballcaps_folder->file_exists("readme.txt"));
}

TEST_F(LeagueFolders, ServerModeTakesTheJobsHtmlPath)
{
    // The presence of this record is what makes the set-up take the report path from the job.
    // TearDown removes it.
    app_state.server_job_record = std::make_unique<SERVER_JOB_RECORD>();
    // The path lies outside the league's folder, so reports made in the wrong place would be
    // noticed.
    const std::string html = home.path() + "/server/www/pacific";
    app_state.server_job_record->html_ruv_path = html;

    DATABASE database("Pacific.lg");
    ASSERT_TRUE(database.set_up_league_folders());
    EXPECT_STREQ(database.html_folder->native_path().c_str(), html.c_str());
    EXPECT_TRUE(FOLDER("$HTML").same_path(*database.html_folder));
    EXPECT_TRUE(std::filesystem::is_directory(html + "/images/team_logos"));
    // The usual report folder must not be made as well when the job gives its own path.
    EXPECT_FALSE(path_exists(saved_games("Pacific.lg/news/html")));

    // Without a path the report folders stay unset, and the last league's
    // report root is left alone.
    app_state.server_job_record->html_ruv_path.clear();
    // The set-up returns false here, but what does not depend on the report path is in place: the
    // league folder, the settings file and the replays folder.
    DATABASE without_path("Other.lg");
    EXPECT_FALSE(without_path.set_up_league_folders());
    EXPECT_TRUE(without_path.league_folder);
    EXPECT_TRUE(without_path.settings_file);
    EXPECT_TRUE(without_path.replays_folder);
    EXPECT_FALSE(without_path.html_folder);
    EXPECT_FALSE(without_path.images_folder);
    // The first database is still alive, and the failed set-up must not have moved "$HTML" away
    // from it.
    EXPECT_TRUE(FOLDER("$HTML").same_path(*database.html_folder));
}

TEST_F(LeagueFolders, NamesOutsideSavedGamesAreRefusedAndMakeNothing)
{
    // The whole test home is listed, not only the saved games, because a name like "../x" would
    // make its folder outside them.
    std::vector<std::string> entries_before;
    for (const auto &entry : std::filesystem::recursive_directory_iterator(home.path()))
        entries_before.push_back(entry.path().string());
    // Parent and current folder, both kinds of slash and an absolute path: none of these names a
    // single folder directly inside "$SAVEDGAMES".
    for (const char *name : {"../x", "..", ".", "", "a/b", "a\\b", "/tmp/x"}) {
        SCOPED_TRACE(name);
        DATABASE database(name);
        EXPECT_FALSE(database.set_up_league_folders());
        EXPECT_FALSE(database.league_folder);
        FOLDER folder;
        // Opening and reading the version must refuse the name too, as they can be called without
        // a set-up before them.
        EXPECT_FALSE(database.open_league_folder(&folder));
        EXPECT_EQ(database.get_world_file_version(), -1);
    }
    std::vector<std::string> entries_after;
    for (const auto &entry : std::filesystem::recursive_directory_iterator(home.path()))
        entries_after.push_back(entry.path().string());
    EXPECT_EQ(entries_after, entries_before);
    // The refusal comes before the report files are asked for.
    EXPECT_EQ(report_copies.size(), 0u);
}

TEST_F(LeagueFolders, OpenLeagueFolderFindsOnlyAnExistingFolder)
{
    DATABASE database("Pacific.lg");
    FOLDER folder;
    // Opening a missing league fails and must not make its folder, which the next check confirms.
    EXPECT_FALSE(database.open_league_folder(&folder));
    EXPECT_FALSE(path_exists(saved_games("Pacific.lg")));
    std::filesystem::create_directories(saved_games("Pacific.lg"));
    ASSERT_TRUE(database.open_league_folder(&folder));
    EXPECT_EQ(folder.native_path(), saved_games("Pacific.lg"));
}

TEST_F(LeagueFolders, WorldFileVersionIsTheStoredGenerationOrMinusOne)
{
    DATABASE database("Pacific.lg");
    EXPECT_EQ(database.get_world_file_version(), -1);   // no league folder
    ASSERT_TRUE(database.set_up_league_folders());
    EXPECT_EQ(database.get_world_file_version(), -1);   // no world.dat

    // The file is written with the program's own header functions, so the version read back is the
    // one current code stores.
    std::unique_ptr<DATA_FILE> file = open_data_file(*database.league_folder, "world.dat", DATA_FILE_WRITE,
                                                     BYTE_ORDER_HEADER);
    ASSERT_TRUE(file);
    const bool wrote = write_data_file_header(file.get(), "world.dat", 64, 1);
    // The file has to be finished before it is read through another handle. The result of the
    // header write is passed along and must come back as success.
    ASSERT_TRUE(finish_record_file(file, wrote));
    EXPECT_EQ(database.get_world_file_version(), 13);

    const std::string world = saved_games("Pacific.lg/world.dat");
    std::string bytes = file_text(world);
    // Damaging one byte of the magic is enough for the file to count as no world file, though the
    // rest of the header is intact.
    bytes[2] = 'X';   // the magic, after the byte-order byte
    write_file_text(world, bytes);
    EXPECT_EQ(database.get_world_file_version(), -1);
    // One zero byte, a file that ends inside its header. The string is built with a count because
    // a "\0" literal would convert to an empty string.
    write_file_text(world, std::string(1, '\0'));
    EXPECT_EQ(database.get_world_file_version(), -1);
    write_file_text(world, "");
    EXPECT_EQ(database.get_world_file_version(), -1);
}
