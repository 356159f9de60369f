// previous_version_import_test.cpp - a league of the previous version
// becomes a saved game of this one, cleaned of what that version cached;
// the first frame's data-folder check passes a writable folder untouched
// and copies an unwritable one's folders into the user data folder.
#include "pages/start/previous_version_import.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "app/paths_files.h"
#include "app/usage_events.h"
#include "dialogs/game/select_file_dialog.h"
#include "model/leagues/league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "pages/start/entry_page.h"
#include "platform/folder.h"
#include "setup/new_game/headless_new_game.h"
#include "setup/setup_area.h"
#include "support/file_contents.h"
#include "support/source_data.h"
#include "support/test_home.h"
#include "support/widget_fixture.h"
#include "ui/game/enter_text_dialog.h"
#include "ui/toolkit/page_manager_code.h"
#include "utilities/game_random.h"
#include "utilities/program_log.h"

namespace {

namespace fs = std::filesystem;

// Resolves a root name at the moment of the call, so the result follows whatever
// set_custom_folder_root has set by then. The check is an EXPECT because ASSERT cannot be used in
// a function that returns a value.
std::string path_of(const char *root)
{
    FOLDER folder;
    EXPECT_TRUE(folder.set_path(root, true));
    return folder.native_path("");
}

void write_text(const std::string &path, const std::string &text)
{
    fs::create_directories(fs::path(path).parent_path());
    write_file_text(path, text);
}

class PreviousVersionImportTest : public WIDGET_TEST {
protected:
    void SetUp() override
    {
        WIDGET_TEST::SetUp();
        FOLDER installed;
        ASSERT_TRUE(installed.set_from_existing_path(source_data_folder().c_str()));
        set_custom_folder_root("$MYAPPDATA", installed);
        install_setup_area();
    }
    // Undoes the shared state in turn: dialogs, the setup's database pointer, the database itself,
    // and the base class last. The loop takes the topmost dialog until none is left; the start
    // screen test, for one, does not remove its file chooser itself.
    void TearDown() override
    {
        while (!wm_toolkit.dialog_stack.empty())
            remove_dialog_from_screen(nullptr, wm_toolkit.dialog_stack.back(), true);
        set_new_game_database(nullptr);
        drop_current();
        reset_app_state();
        WIDGET_TEST::TearDown();
    }
    // The database is held by a plain pointer, so it is cleared and deleted by hand. Setting the
    // pointer to null makes a second call do nothing and lets tests without a league pass through.
    static void drop_current()
    {
        if (app_state.database) {
            app_state.database->clear_database();
            delete app_state.database;
            app_state.database = nullptr;
        }
    }
    // A league saved by this version stands in for the old one: the files
    // the importer removes or keeps are laid beside it.
    FOLDER make_source_league()
    {
        set_game_random_seed(7);
        NEW_GAME_REQUEST request;
        request.game_name = "Old League";
        request.setup_id = NEW_GAME_FICTIONAL_SETUP;
        request.teams_per_division = 4;
        request.without_minor_leagues = true;
        const NEW_GAME_RESULT result = create_new_game(request);
        EXPECT_TRUE(result.created) << result.error;
        FOLDER source;
        EXPECT_TRUE(app_state.database->open_league_folder(&source));
        const std::string lg = source.native_path("");
        write_text(lg + "/storylines.dat", "old stories");
        // The import must drop p1_110.png, p1_16.JPG and p1_50.jpg and keep p1.png and p1_17.png,
        // so a number after the underscore is not enough to condemn a picture, and an extension in
        // capitals does not save it.
        for (const char *name : {"p1_110.png", "p1_16.JPG", "p1_50.jpg", "p1.png", "p1_17.png"})
            write_text(lg + "/news/html/images/" + name, name);
        return source;
    }
    HEADLESS_BACKEND *backend() { return headless; }
    TEST_HOME home;
};

TEST_F(PreviousVersionImportTest, ImportsAsANewGameCleanedOfTheOldCachesAndRefusesBadNames)
{
    const FOLDER source = make_source_league();
    const DATABASE &old = *app_state.database;
    ASSERT_GT(old.parks.count(), 0);
    // The old data folder (two levels above the league) holds the parks'
    // files; the new one already has one of the pictures, which is kept.
    const PARK *park = old.parks.get(0);
    const std::string old_parks = path_of("$MYUSERDATA") + "/ballparks/";
    const std::string new_parks = path_of("$MYCUSTDATA") + "/ballparks/";
    // The park's file goes by the name in small letters: a park called "Old Field" would have "old
    // field.prk". The cast is needed because std::tolower is undefined for negative values, which
    // a plain char may hold.
    std::string park_file = park->name.c_str();
    for (char &c : park_file)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    park_file += ".prk";
    write_text(old_parks + park_file, "old park");
    write_text(old_parks + "day.png", "old day");
    write_text(old_parks + "night.png", "old night");
    write_text(new_parks + "day.png", "new day");
    app_state.database->parks.get(0)->picture.set("day.png");
    app_state.database->parks.get(0)->picture_night.set("night.png");
    // The importer is given the source folder, so the picture names have to be on disk before it
    // runs.
    ASSERT_TRUE(app_state.database->save_database(false));

    struct CASE {
        const char *typed;
        PREVIOUS_IMPORT expected;
    };
    // The order counts. The first case creates Imported.lg from a name with blanks around it, and
    // the second then finds that folder taken. The last two are refused for the name itself: one
    // climbs out of the saved games folder, the other is empty once trimmed.
    const CASE cases[] = {
        {"  Imported  ", PREVIOUS_IMPORT::DONE},
        {"Imported", PREVIOUS_IMPORT::EXISTS},
        {"../x", PREVIOUS_IMPORT::BAD_NAME},
        {"   ", PREVIOUS_IMPORT::BAD_NAME},
    };
    const std::string saved = path_of("$SAVEDGAMES") + "/";
    app_state.usage_tracking = true;
    // Cleared just before the loop, so that the count of 1 further down comes from the four
    // attempts alone.
    clear_usage_events();
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.typed);
        // Empty on the first pass, when Imported.lg does not exist yet; on the later passes it
        // holds the good import's world.dat, which a refused attempt must leave unchanged.
        const auto before = fs::exists(saved + "Imported.lg") ? file_text(saved + "Imported.lg/world.dat") : "";
        EXPECT_EQ(import_previous_version_league(source, c.typed), c.expected);
        if (c.expected != PREVIOUS_IMPORT::DONE) {
            EXPECT_EQ(file_text(saved + "Imported.lg/world.dat"), before) << "nothing touched";
            // "../x" must end up neither under its last part inside the saved games folder nor one
            // level up in the user data folder.
            EXPECT_FALSE(fs::exists(saved + "x.lg"));
            EXPECT_FALSE(fs::exists(path_of("$MYUSERDATA") + "/x.lg"));
        }
    }
    EXPECT_EQ(usage_event_count(3, 13), 1) << "the import counted once";
    ASSERT_NE(app_state.database, nullptr);
    const DATABASE &made = *app_state.database;
    EXPECT_STREQ(made.folder_name.c_str(), "Imported.lg") << "the trimmed name";
    const std::string lg = saved + "Imported.lg";
    // The old stories are gone; a league with storylines on writes its own.
    EXPECT_TRUE(!fs::exists(lg + "/storylines.dat") || file_text(lg + "/storylines.dat") != "old stories");
    for (const char *gone : {"p1_110.png", "p1_16.JPG", "p1_50.jpg"})
        EXPECT_FALSE(fs::exists(lg + "/news/html/images/" + gone)) << gone;
    for (const char *kept : {"p1.png", "p1_17.png"})
        EXPECT_TRUE(fs::exists(lg + "/news/html/images/" + kept)) << kept;
    EXPECT_TRUE(fs::exists(saved + "Old League.lg/storylines.dat")) << "the source is left as it was";
    for (int32_t i = 0; i < made.world->leagues.count(); ++i) {
        const LEAGUE *league = made.world->leagues.get(i);
        EXPECT_EQ(league->expansion_auto_protect_years, 2);
        EXPECT_EQ(league->expansion_pick_limit_per_team, 0);
    }
    EXPECT_EQ(made.world->just_created, 1);
    // The copy step fills gaps only: day.png was in both folders and keeps the new text, while
    // night.png and the park file were missing from the new folder and arrive with the old text.
    EXPECT_EQ(file_text(new_parks + "day.png"), "new day") << "kept";
    EXPECT_EQ(file_text(new_parks + "night.png"), "old night");
    EXPECT_EQ(file_text(new_parks + park_file), "old park");
    ASSERT_NE(made.team_logos_folder, nullptr);
    const TEAM *team = made.teams.get(0);
    EXPECT_TRUE(made.team_logos_folder->file_exists(team->logo_file.c_str())) << "logos made again";
}

TEST_F(PreviousVersionImportTest, ASourceThatDoesNotLoadLeavesItsCopyAndNoLeague)
{
    // The same depth as a real source, a league inside a saved games folder, which puts its data
    // folder two levels up at "old". The world.dat is plain text, so the load has to fail.
    const std::string broken = path_of("$MYUSERDATA") + "/old/saved_games/Broken.lg";
    write_text(broken + "/world.dat", "not a world");
    write_text(broken + "/storylines.dat", "old stories");
    FOLDER source;
    ASSERT_TRUE(source.set_from_existing_path(broken.c_str()));
    EXPECT_EQ(import_previous_version_league(source, "Broken Copy"), PREVIOUS_IMPORT::NOT_LOADED);
    // The failure comes after the copy step: the files are already in Broken Copy.lg, but no
    // database may stay behind as the current one.
    EXPECT_EQ(app_state.database, nullptr);
    const std::string copy = path_of("$SAVEDGAMES") + "/Broken Copy.lg";
    EXPECT_EQ(file_text(copy + "/world.dat"), "not a world") << "the copy stays as it is";
}

TEST_F(PreviousVersionImportTest, TheStartScreensChooserAndNameDialogLeadToTheImport)
{
    const FOLDER source = make_source_league();
    ENTRY_PAGE page(manager);
    EXPECT_EQ(page.handle(nullptr, EC_IMPORT, 0), PMC_NOTHING);
    auto *chooser = dynamic_cast<SELECT_FILE_DIALOG *>(wm_toolkit.dialog_stack.back());
    ASSERT_NE(chooser, nullptr);
    EXPECT_STREQ(chooser->get_title(), IMPORT_CHOOSER_TITLE);
    chooser->current_folder = source;
    EXPECT_EQ(page.handle(nullptr, EC_IMPORT_CONFIRM, 0), PMC_NOTHING);
    auto *name = dynamic_cast<ENTER_TEXT_DIALOG *>(wm_toolkit.dialog_stack.back());
    ASSERT_NE(name, nullptr);
    EXPECT_STREQ(name->get_title(), "Destination Game Name");
    name->set_text("From Old");
    // This return value asks the caller to take the dialog away. The test calls the handler
    // directly, so the next line does it by hand.
    EXPECT_EQ(page.handle(nullptr, EC_IMPORT_NOW, 0), PMC_REMOVE_FROM_DIALOG_STACK);
    remove_dialog_from_screen(nullptr, name, true);
    // With first_frame off, monitor() passes over the data folder check of the first frame. The
    // league from make_source_league is current already, so a database that is not null proves
    // little; the folder name "From Old.lg" shows that the import has run.
    page.first_frame = false;
    page.monitor();
    ASSERT_NE(app_state.database, nullptr);
    EXPECT_STREQ(app_state.database->folder_name.c_str(), "From Old.lg");
}

// The check's folders: a custom data folder with its own data folders, a
// user data folder beside it holding some of them.
class DataFolderCheckTest : public PreviousVersionImportTest {
protected:
    // Lays out the three cases a copy can meet: addons has a file of the same name in the user
    // folder, ballparks is there but empty, and text is missing. The words in each file tell which
    // folder it came from.
    void SetUp() override
    {
        PreviousVersionImportTest::SetUp();
        custom = home.path() + "/custom";
        user = home.path() + "/user";
        for (const char *name : {"addons", "ballparks", "text"})
            write_text(custom + "/" + name + "/" + name + ".txt", std::string("custom ") + name);
        write_text(user + "/addons/addons.txt", "user addons");
        fs::create_directories(user + "/ballparks");
        set_root("$MYCUSTDATA", custom);
        set_root("$MYUSERDATA", user);
    }
    static void set_root(const char *root, const std::string &path)
    {
        FOLDER folder;
        ASSERT_TRUE(folder.set_from_existing_path(path.c_str()));
        set_custom_folder_root(root, folder);
    }
    std::string custom, user;
};

TEST_F(DataFolderCheckTest, AWritableFolderWithItsCheckFilePassesWithoutWriting)
{
    write_text(custom + "/help/temp/check.txt", "from before");
    // False lets the start screen go on. The existing check file is left as it is; only after it
    // is removed below does the check write one with its own text.
    EXPECT_FALSE(check_data_folder_write_permissions());
    EXPECT_EQ(file_text(custom + "/help/temp/check.txt"), "from before");
    EXPECT_TRUE(backend()->message_boxes().empty());
    fs::remove(custom + "/help/temp/check.txt");
    EXPECT_FALSE(check_data_folder_write_permissions());
    EXPECT_EQ(file_text(custom + "/help/temp/check.txt"), "Successfully written to file");
    EXPECT_TRUE(backend()->message_boxes().empty());
}

TEST_F(DataFolderCheckTest, AnUnwritableFolderIsCopiedOnYesAndTheStartScreenEnds)
{
    // The check file cannot be made: help/temp is a file, and the folder is
    // read-only for anyone but the super-user.
    write_text(custom + "/help/temp", "not a folder");
    // Done after help/temp is written, because a read-only folder would refuse the new file.
    chmod((custom + "/help").c_str(), 0555);
    backend()->script_message_box_replies({{"", "No"}});
    EXPECT_FALSE(check_data_folder_write_permissions()) << "No copies nothing";
    EXPECT_EQ(file_text(user + "/addons/addons.txt"), "user addons");
    EXPECT_FALSE(fs::exists(user + "/ballparks/ballparks.txt"));

    backend()->script_message_box_replies({{"", "Yes"}});
    ENTRY_PAGE page(manager);
    // A new page still has its first frame ahead, so monitor() runs the check, takes the scripted
    // Yes and ends the program after the copy.
    EXPECT_EQ(page.monitor(), PMC_END_PROGRAM);
    // Write access comes back before the first ASSERT, so an early return cannot leave a folder
    // whose content the cleanup is unable to remove.
    chmod((custom + "/help").c_str(), 0755);
    const std::vector<MESSAGE_BOX_REQUEST> &boxes = backend()->message_boxes();
    // Box 0 is the question answered No, box 1 the one answered Yes, and the last one reports the
    // copy, hence at least three.
    ASSERT_GE(boxes.size(), 3u);
    EXPECT_EQ(boxes[1].title_utf8, "Problem");
    EXPECT_EQ(boxes[1].detail_utf8, "Current data folder: " + custom);
    EXPECT_EQ(boxes.back().title_utf8, "Success");
    EXPECT_EQ(file_text(user + "/addons/addons.txt"), "user addons") << "nothing overwritten";
    EXPECT_EQ(file_text(user + "/ballparks/ballparks.txt"), "custom ballparks");
    EXPECT_FALSE(fs::exists(user + "/text")) << "a folder the user folder lacks is skipped";
    FOLDER user_folder;
    ASSERT_TRUE(user_folder.set_from_existing_path(user.c_str()));
    EXPECT_EQ(read_paths_setting(PATHS_FILE_NAME, PATH_USER_DATA_KEY), user_folder.path());
    EXPECT_EQ(read_paths_setting(PATHS_FILE_NAME, PATH_CUST_DATA_KEY), user_folder.path());
}

TEST_F(DataFolderCheckTest, IdenticalFoldersAreRefused)
{
    write_text(custom + "/help/temp", "not a folder");
    set_root("$MYUSERDATA", custom);
    backend()->script_message_box_replies({{"", "Yes"}});
    static std::string error_shown;
    set_message_box_presenter([](MESSAGE_BOX_KIND, const char *, const char *text, const char *) {
        error_shown = text;
    });
    EXPECT_FALSE(check_data_folder_write_permissions());
    // Taken back before the checks, so that the replaced presenter does not reach later tests.
    set_message_box_presenter(nullptr);
    EXPECT_EQ(error_shown, "ENTRY_PAGE::check_write_permissions - target folder and source folder are identical");
    EXPECT_TRUE(read_paths_setting(PATHS_FILE_NAME, PATH_USER_DATA_KEY).empty());
}

}  // namespace
