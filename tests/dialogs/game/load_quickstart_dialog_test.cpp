// load_quickstart_dialog_test.cpp - quick-start games: the proposed name,
// the entries and their descriptions, names that are refused, a game made
// from the fixture league saved as "Majors.quick", and a failed save of
// the loaded league that keeps it loaded.
#include "dialogs/game/load_quickstart_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/game/quickstart_files.h"
#include "dialogs/game/save_quickstart_dialog.h"
#include "dialogs/league_setup/add_manager_dialog.h"
#include "model/links/faces.h"
#include "model/people/human_manager.h"
#include "model/world/world.h"
#include "platform/font.h"
#include "platform/headless/headless_backend.h"
#include "platform/main_window.h"
#include "support/file_contents.h"
#include "support/run_program.h"
#include "support/saved_league.h"
#include "ui/game/message_box.h"
#include "ui/game/text_box_base.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/screen_object.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/tar_file.h"

namespace fs = std::filesystem;

namespace {

// A plain list outside the tests, because the picture callback that fills it is a lambda without
// captures and can reach only storage of this kind. It outlives a single test, so the test that
// uses it clears it first.
std::vector<PERSON *> load_quickstart_pictures_made;

// Runs the load dialog without a display: each test works on the league the base fixture holds,
// drives the dialog through its callback or by direct calls, and then looks at the files and at
// app_state. The tests change process-wide state (current database, platform, dialog stack, page
// links), which TearDown puts back so that the next test starts from the same ground.
class LoadQuickstartDialogTest : public SavedLeagueFixture {
protected:
    void SetUp() override
    {
        // The order matters: old platform state goes first, then the headless backend is put in,
        // and only then is the window created, so that the window is made by this backend.
        reset_platform_state();
        set_platform_backend(std::make_unique<HEADLESS_BACKEND>());
        SCREEN_MODE mode;
        mode.width = 1024;
        mode.height = 768;
        // A failure here leaves SetUp before the fonts start; gtest then skips the test body but
        // still runs TearDown, which therefore has to cope with a null dialog.
        ASSERT_TRUE(create_main_window(mode));
        start_font_system();
    }
    void TearDown() override
    {
        // The loop walks a copy, so the iteration stays valid even if a dialog's destructor
        // changes the stack.
        for (WM_SCREEN_OBJECT *dialog : std::vector<WM_SCREEN_OBJECT *>(wm_toolkit.dialog_stack))
            delete dialog;
        wm_toolkit.dialog_stack.clear();
        // The tests here create this dialog with new and do not push it on the stack themselves,
        // so it needs its own delete. A dialog held both here and on the stack would be deleted
        // twice.
        delete dialog;
        // Only a league that a test loaded or made is freed here. The fixture's league is a member
        // and must not go through this call, and null means that nothing was loaded.
        if (app_state.database && app_state.database != &league)
            delete_league_database(app_state.database);
        // Several tests set the pointer to null or leave it at a league freed just above, so it
        // has to point at the fixture's league again.
        app_state.database = &league;
        // A league loaded here leaves its name as the current league's;
        // the next test's home must not see it.
        app_state.current_league_folder_name.clear();
        app_state.recent_page_links.clear();
        app_state.bookmark_page_links.clear();
        reset_platform_state();
    }
    static std::string root(const char *symbolic)
    {
        FOLDER folder;
        // EXPECT rather than ASSERT, because ASSERT returns without a value and so cannot stand in
        // a function that returns a string.
        EXPECT_TRUE(folder.set_path(symbolic, true));
        return folder.native_path();
    }
    // Puts the path together on each call and does not create the quick-start folder itself, so
    // tests that place entries by hand create the directories first.
    static std::string quickstarts() { return root("$MYCUSTDATA") + "/" + QUICKSTART_FOLDER_NAME; }
    static std::string saved_games() { return root("$SAVEDGAMES"); }
    // Saves through the save dialog's own callback, as its button does. The name is given without
    // a suffix: "Majors" is listed later as "Majors.quick". A failed ASSERT leaves only this
    // helper, not the test that called it.
    void save_fixture_as(const char *name)
    {
        SAVE_QUICKSTART_DIALOG saver;
        saver.name = name;
        saver.description = "The fixture league.";
        ASSERT_EQ(SAVE_QUICKSTART_DIALOG::handle_callback(saver.save_button(), reinterpret_cast<intptr_t>(&saver),
                                                          SAVE_QUICKSTART_SAVE),
                  PMC_REMOVE_FROM_DIALOG_STACK);
    }
    // The callback gets its dialog as an integer, so the pointer is cast here in one place. The
    // source is passed on unchanged, which lets a test speak for the name field or the manager
    // dialog as well.
    int act(WM_SCREEN_OBJECT *source, intptr_t value)
    {
        return LOAD_QUICKSTART_DIALOG::handle_callback(source, reinterpret_cast<intptr_t>(dialog), value);
    }

    void choose(const char *entry)
    {
        // An entry's position in this list is also the action value that chooses it, so the third
        // entry is chosen with value 2. An unknown name stops the helper before anything is sent.
        const std::vector<std::string> &names = dialog->entries();
        const auto found = std::find(names.begin(), names.end(), entry);
        ASSERT_NE(found, names.end()) << entry;
        act(dialog, found - names.begin());
        // No frames run in these tests, so the dialog is told by hand to rebuild what depends on
        // the choice.
        dialog->setup();
    }

    // Owned by the fixture. A test that wants a second dialog deletes the first one before it
    // assigns the new one.
    LOAD_QUICKSTART_DIALOG *dialog = nullptr;
};

// Empty folders are enough to take a name. With "New Game.lg" and "New Game 2.lg" present, the
// first free candidate is number 3.
TEST_F(LoadQuickstartDialogTest, TheNextFreeNameIsProposed)
{
    fs::create_directories(saved_games() + "/New Game.lg");
    fs::create_directories(saved_games() + "/New Game 2.lg");
    EXPECT_EQ(propose_new_game_name(), "New Game 3");
}

TEST_F(LoadQuickstartDialogTest, EntriesAreListedMajorsFirstChosenAndDownloadsCannotBeCreated)
{
    // An entry with a description but neither a league nor an archive: it is listed and can be
    // chosen, yet no game can be made from it.
    fs::create_directories(quickstarts() + "/Only Text.quick");
    // The first line ends in "\r\n" and the second in "\n"; the description shown has "\n" for
    // both.
    write_file_text(quickstarts() + "/Only Text.quick/description.txt", "Line one\r\nLine two\n");
    // Without the ".quick" suffix the folder must stay out of the list.
    fs::create_directories(quickstarts() + "/not a quickstart");
    dialog = new LOAD_QUICKSTART_DIALOG;
    ASSERT_EQ(dialog->entries(), std::vector<std::string>{"Only Text.quick"});
    EXPECT_EQ(dialog->selected, -1);   // no "Majors.quick"
    EXPECT_FALSE(dialog->create_button()->is_enabled());
    act(dialog, 0);
    dialog->setup();
    EXPECT_EQ(dialog->description, "Line one\nLine two\n");
    EXPECT_FALSE(dialog->is_valid());
    EXPECT_FALSE(dialog->create_button()->is_enabled());
    delete dialog;

    save_fixture_as("Majors");
    // The constructor reads the folder, so a new dialog is needed to see the entry saved just now.
    dialog = new LOAD_QUICKSTART_DIALOG;
    ASSERT_EQ(dialog->entries().size(), 2u);
    // Checked before the index is used: -1 cast to size_t would be a huge position. The index is
    // looked up and not fixed, as the order of the two entries is not what is tested.
    ASSERT_GE(dialog->selected, 0);
    EXPECT_EQ(dialog->entries()[size_t(dialog->selected)], "Majors.quick");
    EXPECT_TRUE(dialog->is_valid());
    EXPECT_TRUE(dialog->create_button()->is_enabled());
    // The chosen entry is still valid, so the empty name alone must disable the button. The
    // callback is called by hand to report the edit.
    dialog->name_field()->set_text("");
    act(dialog->name_field(), LOAD_QUICKSTART_NAME);
    EXPECT_FALSE(dialog->create_button()->is_enabled());
}

// Goes the whole way: save the quick-start, make a game from it, give the user a team in the
// manager dialog, and finish. create_game() loads the new league and offers the manager dialog,
// and the game counts as ready once that dialog reports that it is done.
TEST_F(LoadQuickstartDialogTest, AGameIsMadeFromTheSavedQuickstartAndTheUserGetsHisTeam)
{
    save_fixture_as("Majors");
    app_state.database = nullptr;   // the fixture league is saved; none is loaded now
    dialog = new LOAD_QUICKSTART_DIALOG;
    dialog->game_name = "Fresh";
    ASSERT_TRUE(dialog->create_game());
    EXPECT_TRUE(fs::exists(saved_games() + "/Fresh.lg/world.dat"));
    ASSERT_NE(app_state.database, nullptr);
    // The league keeps its folder's name with the suffix, not the bare game name and not a path.
    EXPECT_STREQ(app_state.database->folder_name.c_str(), "Fresh.lg");
    ADD_MANAGER_DIALOG *managers = dialog->manager_dialog();
    ASSERT_NE(managers, nullptr);
    HUMAN_MANAGER *mine = managers->selected_manager();
    ASSERT_NE(mine, nullptr);
    ASSERT_GE(managers->offered_team_values().size(), 2u);
    // An offered value is MANAGER_UNEMPLOYED plus a team id, so the subtraction gives the id back.
    // Position 1 is read, hence the check for at least two values.
    const int32_t team_id = int32_t(managers->offered_team_values()[1] - MANAGER_UNEMPLOYED);
    // The assign action counts from another base, MANAGER_ASSIGN_TEAM, so the plain id is added to
    // that and the offered value is not reused.
    ADD_MANAGER_DIALOG::handle_callback(managers, reinterpret_cast<intptr_t>(managers), MANAGER_ASSIGN_TEAM + team_id);
    // The manager dialog is the source, but the load dialog's callback receives the message and
    // completes the game.
    EXPECT_EQ(act(managers, LOAD_QUICKSTART_MANAGER_DONE), PMC_REMOVE_FROM_DIALOG_STACK);
    EXPECT_TRUE(dialog->is_game_ready());
    EXPECT_EQ(mine->team_id, team_id);
    EXPECT_EQ(app_state.database->active_human_manager, mine);

    // The same name again is refused, twice, and makes nothing; so is a
    // name that climbs out of the saved games.
    for (const char *name : {"Fresh", "Fresh", "../x"}) {
        SCOPED_TRACE(name);
        dialog->game_name = name;
        // "Fresh" comes twice to show that a first refusal leaves nothing behind that would let
        // the second attempt through.
        EXPECT_FALSE(dialog->create_game());
    }
    // This is where "../x" with the league suffix would land, one level above the saved games.
    EXPECT_FALSE(fs::exists(saved_games() + "/../x.lg"));
}

TEST_F(LoadQuickstartDialogTest, AFailedSaveKeepsTheLoadedLeagueAndLeavesNoNewFolder)
{
    save_fixture_as("Majors");
    // A league without a folder name cannot be saved.
    auto *unsaved = new DATABASE("");
    // The flag is raised by hand so that this bare object passes for a league in use. The next
    // line proves that saving it really fails before the test relies on that.
    unsaved->initialized = 1;
    ASSERT_FALSE(unsaved->save_database(false));
    app_state.database = unsaved;
    dialog = new LOAD_QUICKSTART_DIALOG;
    dialog->game_name = "Fresh";
    EXPECT_FALSE(dialog->create_game());
    // The same pointer is still current, so the failed save neither replaced the league nor set it
    // to null.
    EXPECT_EQ(app_state.database, unsaved);
    EXPECT_FALSE(fs::exists(saved_games() + "/Fresh.lg"));
    // Lowered again before TearDown hands the object to delete_league_database().
    unsaved->initialized = 0;
}

TEST_F(LoadQuickstartDialogTest, AnArchiveWithEntriesOutsideItsTargetUnpacksNothingThere)
{
    // "../x" and an absolute path (inside the test home, so a broken reader
    // could do no harm) beside a harmless entry.
    const std::string entry = quickstarts() + "/Evil.quick";
    fs::create_directories(entry);
    write_file_text(entry + "/description.txt", "Climbs out.\n");
    write_file_text(entry + "/x", "payload");
    FOLDER entry_folder;
    ASSERT_TRUE(entry_folder.set_from_existing_path(entry.c_str()));
    const std::string outside = home.path() + "/outside";
    {
        // The inner block ends the archive object's life before the source file is removed and the
        // dialog reads the folder.
        TAR_FILE tar;
        ASSERT_TRUE(tar.create_archive("Evil.quick.tar", entry_folder));
        // The same file goes in twice under different target folders, first "..", then an absolute
        // path.
        ASSERT_TRUE(tar.add_file("..", "x", entry_folder));
        ASSERT_TRUE(tar.add_file(outside.c_str(), "x", entry_folder));
        ASSERT_TRUE(tar.finish_archive());
        ASSERT_TRUE(tar.close());
    }
    // With the loose file gone, an "x" found later can only have come out of the archive.
    fs::remove(entry + "/x");
    app_state.database = nullptr;
    dialog = new LOAD_QUICKSTART_DIALOG;
    ASSERT_EQ(dialog->entries(), std::vector<std::string>{"Evil.quick"});
    act(dialog, 0);
    dialog->setup();
    // The archive's presence makes the entry valid; its contents are refused only when the game is
    // made.
    ASSERT_TRUE(dialog->is_valid());
    dialog->game_name = "Evil";
    EXPECT_FALSE(dialog->create_game());
    // Unpacked into "Evil.lg", the entry "../x" would land here, beside the league's folder.
    EXPECT_FALSE(fs::exists(saved_games() + "/x"));
    EXPECT_FALSE(fs::exists(outside + "/x"));
    EXPECT_EQ(app_state.database, nullptr);   // nothing was loaded
}

// A cut archive unpacks part of a league: it goes again, so the name stays
// free and no half league is listed.
TEST_F(LoadQuickstartDialogTest, ACutArchiveLeavesNoHalfLeagueAndTheNameFree)
{
    FOLDER folder;
    ASSERT_TRUE(folder.set_path("$MYCUSTDATA", true) && folder.enter_subfolder(QUICKSTART_FOLDER_NAME, true));
    ASSERT_EQ(write_quickstart_game(&league, folder, "Packed", "Packed fixture.\n", true), QUICKSTART_WRITE::DONE);
    const std::string archive = quickstarts() + "/Packed.quick/Packed.quick.tar";
    const std::string whole = file_text(archive);
    // Keeps the first half of the bytes: an archive of 10240 bytes would be cut to 5120.
    write_file_text(archive, whole.substr(0, whole.size() / 2));
    app_state.database = nullptr;
    dialog = new LOAD_QUICKSTART_DIALOG;
    choose("Packed.quick");
    dialog->game_name = "Cut";
    EXPECT_FALSE(dialog->create_game());
    EXPECT_FALSE(fs::exists(saved_games() + "/Cut.lg"));
    EXPECT_EQ(app_state.database, nullptr);

    write_file_text(archive, whole);
    // The same dialog, choice and name succeed once the archive is whole, which shows that the
    // failed attempt left no trace.
    EXPECT_TRUE(dialog->create_game());
    EXPECT_TRUE(fs::exists(saved_games() + "/Cut.lg/world.dat"));
}

TEST_F(LoadQuickstartDialogTest, AnArchivedQuickstartMakesAGameWithTheUsersImagesAndHisPicture)
{
    FOLDER folder;
    ASSERT_TRUE(folder.set_path("$MYCUSTDATA", true) && folder.enter_subfolder(QUICKSTART_FOLDER_NAME, true));
    ASSERT_EQ(write_quickstart_game(&league, folder, "Packed", "Packed fixture.\n", true), QUICKSTART_WRITE::DONE);
    EXPECT_TRUE(fs::exists(quickstarts() + "/Packed.quick/Packed.quick.tar"));
    EXPECT_FALSE(fs::exists(quickstarts() + "/Packed.quick/world.dat"));
    // An existing name is refused and not overwritten: further down the description still reads
    // "Packed fixture.", not "Again."
    EXPECT_EQ(write_quickstart_game(&league, folder, "Packed", "Again.", true), QUICKSTART_WRITE::EXISTS);
    EXPECT_EQ(write_quickstart_game(&league, folder, "../Packed", "Out.", true), QUICKSTART_WRITE::BAD_NAME);
    EXPECT_FALSE(fs::exists(root("$MYCUSTDATA") + "/Packed.quick"));
    fs::create_directories(root("$MYCUSTDATA") + "/templates/images");
    // The content is not a real image, since the test asks only whether the file reaches the new
    // league's images folder.
    write_file_text(root("$MYCUSTDATA") + "/templates/images/banner.png", "picture");
    // The link is global, so a copy is kept and put back at the end of the test.
    const FACES_PICTURE_LINK kept = faces_picture_link;
    load_quickstart_pictures_made.clear();
    faces_picture_link.load_person_picture = [](PERSON *person) { load_quickstart_pictures_made.push_back(person); };

    app_state.database = nullptr;
    dialog = new LOAD_QUICKSTART_DIALOG;
    choose("Packed.quick");
    EXPECT_EQ(dialog->description, "Packed fixture.\n");
    ASSERT_TRUE(dialog->is_valid());
    dialog->game_name = "From Archive";
    ASSERT_TRUE(dialog->create_game());
    ASSERT_NE(app_state.database, nullptr);
    EXPECT_TRUE(app_state.database->images_folder && app_state.database->images_folder->file_exists("banner.png"));
    ADD_MANAGER_DIALOG *managers = dialog->manager_dialog();
    ASSERT_NE(managers, nullptr);
    HUMAN_MANAGER *mine = managers->selected_manager();
    ASSERT_NE(mine, nullptr);
    // Set to zero so that the full daily number seen afterwards must come from finishing the
    // manager dialog.
    mine->shops_left_today = 0;
    EXPECT_EQ(act(managers, LOAD_QUICKSTART_MANAGER_DONE), PMC_REMOVE_FROM_DIALOG_STACK);
    // Exactly one picture is made, for the user's own record and for no other person.
    EXPECT_EQ(load_quickstart_pictures_made, std::vector<PERSON *>{mine});
    EXPECT_EQ(mine->shops_left_today, MANAGER_SHOPS_PER_DAY);   // his record refreshed for the game's date
    faces_picture_link = kept;
}

TEST_F(LoadQuickstartDialogTest, TheShippedMajorsIsListedChosenAndMakesAGame)
{
    // Made as the install makes it: by the program's make_quickstart job,
    // here in this test's home, then in the user's quick-start folder as
    // the installed data's copy puts it.
    const std::string program = std::string(KVRN_TEST_BINARY_DIR) + "/../src/kvrn13";
    ASSERT_TRUE(fs::exists(program)) << "the program is built with the tests";
    const char *backend = std::getenv("KVRN_BACKEND");
    // The value is copied at once, because the pointer from getenv may not survive the setenv
    // below. Afterwards the pointer serves only to tell "was set" from "was not set".
    const std::string kept_backend = backend ? backend : "";
    setenv("KVRN_BACKEND", "headless", 1);
    const std::string made = home.path() + "/made";
    // EXPECT lets the test go on after a failure, so the environment is put back in either case;
    // the ASSERT on the result comes after that.
    EXPECT_EQ(run_program({program, "make_quickstart", "out=" + made}), 0);
    if (backend)
        setenv("KVRN_BACKEND", kept_backend.c_str(), 1);
    else
        unsetenv("KVRN_BACKEND");
    ASSERT_TRUE(fs::exists(made + "/Majors.quick/Majors.quick.tar"));
    EXPECT_TRUE(fs::exists(made + "/Majors.quick/description.txt"));
    fs::create_directories(quickstarts());
    // Copies the contents of "made" and not the folder itself, so "made/Majors.quick" becomes
    // "Majors.quick" directly under the quick-start folder.
    fs::copy(made, quickstarts(), fs::copy_options::recursive);

    app_state.database = nullptr;
    dialog = new LOAD_QUICKSTART_DIALOG;
    ASSERT_GE(dialog->selected, 0);
    EXPECT_EQ(dialog->entries()[size_t(dialog->selected)], "Majors.quick");
    EXPECT_TRUE(dialog->is_valid());
    EXPECT_TRUE(dialog->create_button()->is_enabled());
    EXPECT_NE(dialog->description.find("minor leagues"), std::string::npos) << dialog->description;
    // It holds the standard league of the current formats.
    ASSERT_TRUE(dialog->create_game());
    ASSERT_NE(app_state.database, nullptr);
    ASSERT_NE(app_state.database->world, nullptr);
    EXPECT_EQ(app_state.database->world->leagues.count(), 17);
    EXPECT_GT(app_state.database->teams.count(), 200);
    // The quick-start's own manager is gone: only the user's new record is left.
    ASSERT_NE(dialog->manager_dialog(), nullptr);
    ASSERT_EQ(app_state.database->human_managers.count(), 1);
    EXPECT_EQ(app_state.database->human_managers.get(0), dialog->manager_dialog()->selected_manager());
}

} // namespace
