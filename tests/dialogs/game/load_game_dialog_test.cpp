// load_game_dialog_test.cpp - the saved-games lists, the backup line, the
// buttons of the loaded league, rename, delete and the load itself.
#include "dialogs/game/load_game_dialog.h"
#include "dialogs/game/select_file_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/world/database.h"
#include "model/world/saved_games.h"
#include "model/world/world.h"
#include "support/file_dialog_fixture.h"
#include "support/league_fixture.h"
#include "support/saved_league.h"
#include "ui/game/enter_text_dialog.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/script.h"

namespace {

namespace fs = std::filesystem;

// Takes day, month, year, while set_date wants month, year, day; the wrapper types keep the three
// apart. So (4, 3, 2030) is 4 March, which the dialogs print as 03/04/2030.
CALENDAR_DATE load_game_dialog_day(int d, int m, int y)
{
    CALENDAR_DATE date;
    date.set_date(CALENDAR_MONTH(m), CALENDAR_YEAR(y), CALENDAR_DAY(d));
    return date;
}

// The name comes without ".lg", which write_leagues adds for the folder. A row given by its name
// alone is no favourite.
struct LEAGUE_ROW {
    const char *name;
    bool favorite = false;
};

// Each test writes its own saved-games folder and list file, opens the load dialog over them and
// checks both the grids and the disk. Where a league must count as loaded, stub takes that place
// without any files being read. A league that the dialog really loads is left in
// app_state.database for TearDown to delete.
class LoadGameDialogTest : public FILE_DIALOG_TEST {
protected:
    void SetUp() override
    {
        FILE_DIALOG_TEST::SetUp();
        create_saved_games_list();
        ASSERT_TRUE(saved_games.set_path("$SAVEDGAMES", true));
    }
    void TearDown() override
    {
        // Removing a load dialog writes the saved-games list, so this comes before the list is
        // destroyed.
        remove_all_children(root, true, false);
        // Only a league loaded by the dialog is deleted here. The stub is a member of the fixture
        // and is destroyed with it.
        if (app_state.database && app_state.database != &stub) {
            app_state.database->initialized = 0;   // no save on the way out
            delete_league_database(app_state.database);
        }
        app_state.database = nullptr;
        // The stub outlives TearDown, so its flag is cleared now, before its destructor runs.
        stub.initialized = 0;
        destroy_saved_games_list();
        FILE_DIALOG_TEST::TearDown();
    }
    std::string saved_games_path() const { return saved_games.native_path(); }
    // League folders with a "world.dat" and their entries in "saved_games.dat".
    void write_leagues(const std::vector<LEAGUE_ROW> &rows)
    {
        // Starts from an empty folder, so a test can call this again for each case. With no rows
        // it leaves an empty folder and an empty list.
        fs::remove_all(saved_games_path());
        fs::create_directories(saved_games_path());
        SAVED_GAMES_LIST list;
        for (const LEAGUE_ROW &row : rows) {
            const std::string folder = std::string(row.name) + ".lg";
            fs::create_directories(saved_games_path() + "/" + folder);
            // One letter is enough, since the leagues written here are listed, renamed and deleted
            // but not loaded.
            std::ofstream(saved_games_path() + "/" + folder + "/world.dat") << "w";
            auto entry = std::make_unique<SAVED_GAME_FILE>();
            entry->game_name.set(row.name);
            entry->folder_name.set(folder.c_str());
            // Points at the league's place in saved games; the delete test later replaces it with
            // another folder.
            entry->folder_path.set(saved_games.file_path(folder.c_str()));
            entry->favorite = row.favorite ? 1 : 0;
            entry->main_league_name.set("Major League");
            entry->game_date = load_game_dialog_day(1, 4, 2030);
            list.add(std::move(entry));
        }
        ASSERT_TRUE(save_saved_games_list(list, saved_games));
    }
    LOAD_GAME_DIALOG *open_load_dialog() { return open(new LOAD_GAME_DIALOG("Load Game")); }
    // A missing grid gives an empty result, so it compares equal to an empty list of expected
    // names.
    static std::vector<std::string> names(WM_GRID *grid)
    {
        std::vector<std::string> shown;
        for (int row = 0; grid && row < grid->get_row_count(); ++row)
            shown.push_back(grid->get_cell_button(row, 0)->get_caption());
        return shown;
    }
    // Clicks the first cell of the row naming the league.
    void select(LOAD_GAME_DIALOG *dialog, const char *name)
    {
        // Either grid may be missing. The favourites are searched first, and the helper returns as
        // soon as the click has been handled.
        for (WM_GRID *grid : {dialog->favorites_grid(), dialog->games_grid()}) {
            for (int row = 0; grid && row < grid->get_row_count(); ++row) {
                if (std::string(grid->get_cell_button(row, 0)->get_caption()) == name) {
                    click(grid->get_cell_button(row, 0));
                    manager->frame();
                    return;
                }
            }
        }
        ADD_FAILURE() << name << " is not listed";
    }
    // The league must have been selected before. The helper confirms the prompt but does not judge
    // the outcome, so both accepted and refused names can go through it.
    void rename_to(LOAD_GAME_DIALOG *dialog, const char *typed)
    {
        click(dialog->extra_button(1));
        auto *prompt = dynamic_cast<ENTER_TEXT_DIALOG *>(top_dialog());
        ASSERT_NE(prompt, nullptr);
        EXPECT_STREQ(prompt->get_title(), "Rename Game");
        // Replaces the whole text, so an old name in the field need not be deleted first.
        prompt->set_text(typed);
        press_key(VK_RETURN);
        manager->frame();
    }

    FOLDER saved_games;
    DATABASE stub{"Alpha.lg"};   // a loaded league that is never read or written
};

TEST_F(LoadGameDialogTest, TheLeaguesAreSortedAndTheFavouritesListedApart)
{
    // The rows are written in reverse order, so the sorted order has to come from the dialog. A
    // null title means that no label is expected.
    const struct {
        const char *name;
        std::vector<LEAGUE_ROW> rows;
        std::vector<std::string> favourites, others;
        const char *others_title;
    } cases[] = {
        {"one favourite", {{"charlie", true}, {"bravo"}, {"Alpha"}}, {"charlie"}, {"Alpha", "bravo"},
         "Other Saved Games"},
        {"no favourite", {{"charlie"}, {"bravo"}, {"Alpha"}}, {}, {"Alpha", "bravo", "charlie"},
         "Saved Games"},
        {"only favourites", {{"charlie", true}, {"Alpha", true}}, {"Alpha", "charlie"}, {}, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        write_leagues(c.rows);
        LOAD_GAME_DIALOG *dialog = open_load_dialog();
        EXPECT_EQ(names(dialog->favorites_grid()), c.favourites);
        // Checked apart, because names() cannot tell a missing grid from one without rows.
        EXPECT_EQ(dialog->favorites_grid() != nullptr, !c.favourites.empty());
        EXPECT_EQ(names(dialog->games_grid()), c.others);
        if (c.others_title)
            EXPECT_STREQ(dialog->games_label()->get_text(), c.others_title);
        else
            EXPECT_EQ(dialog->games_label(), nullptr);
        // The other cells: league name and game date.
        WM_GRID *grid = dialog->games_grid() ? dialog->games_grid() : dialog->favorites_grid();
        // write_leagues gives every league the same league name and date, so the first row of
        // whichever grid exists will do. The date, 1 April, is printed with the month first.
        EXPECT_STREQ(grid->get_cell_button(0, 1)->get_caption(), "Major League");
        EXPECT_STREQ(grid->get_cell_button(0, 2)->get_caption(), "04/01/2030");
        // Closing the dialog writes the list, so it has to be gone before the next case writes its
        // own.
        remove_dialog_from_screen(root, dialog, true);
    }
}

// A saved-games folder whose list file is missing (a league saved there by
// the headless year) lists its leagues and writes the list; a damaged list
// file is neither read nor written over.
TEST_F(LoadGameDialogTest, AFolderWithoutItsListFileListsItsLeagues)
{
    write_leagues({{"Alpha"}, {"bravo"}});
    const std::string list_file = saved_games_path() + "/" + SAVED_GAMES_FILE_NAME;
    // Only the list goes; the two league folders stay, and their names without ".lg" are what the
    // dialog shows.
    fs::remove(list_file);
    LOAD_GAME_DIALOG *dialog = open_load_dialog();
    EXPECT_EQ(names(dialog->games_grid()), (std::vector<std::string>{"Alpha", "bravo"}));
    remove_dialog_from_screen(root, dialog, true);
    EXPECT_TRUE(fs::exists(list_file));

    std::ofstream(list_file, std::ios::trunc) << "damaged";
    dialog = open_load_dialog();
    // Both league folders are still there, yet nothing is listed: a list that cannot be read is
    // not treated like one that is missing.
    EXPECT_EQ(dialog->games_grid(), nullptr);
    remove_dialog_from_screen(root, dialog, true);
    // Read after the dialog is gone, because closing it is a moment when the list could be written
    // over.
    std::ifstream kept(list_file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "damaged");
}

// Calls backup_status_text on entries built here, with no dialog and nothing on disk.
TEST_F(LoadGameDialogTest, TheBackupLineCountsGameDaysAndShoutsWithAge)
{
    // One exclamation mark for every full 25 days fits these cases: 9 days give none, 25 give one
    // and 250 give ten. An age of 0 has its own sentence with the date.
    const struct {
        int days;
        const char *expected;
    } cases[] = {
        {0, "The backup, made on 03/04/2030, is up-to-date."},
        {9, "The backup is 9 game days old."},
        {25, "The backup is 25 game days old!"},
        {250, "The backup is 250 game days old!!!!!!!!!!"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.days);
        SAVED_GAME_FILE entry;
        entry.game_date = load_game_dialog_day(31, 12, 2030);
        // The date shown comes from world_date_a and the age from world_date_b. Here world_date_a
        // lies 302 days before the game date, so an age counted from it would fail each case.
        entry.world_date_a = load_game_dialog_day(4, 3, 2030);
        entry.world_date_b = entry.game_date;
        // For 9 days this gives 22 December, counted back from a game date of 31 December.
        entry.world_date_b.subtract_days(c.days);
        EXPECT_EQ(backup_status_text(entry), c.expected);
    }
    SAVED_GAME_FILE never;
    // An entry without dates has no backup. Searching backwards from position 0 can only match at
    // the start, so more text may follow the sentence.
    EXPECT_EQ(backup_status_text(never).rfind("There is NO BACKUP for this league!", 0), 0u);
}

TEST_F(LoadGameDialogTest, TheLoadedLeagueIsNeitherDeletedNorRenamedAndOkKeepsIt)
{
    write_leagues({{"Alpha"}, {"bravo"}, {"charlie"}});
    // The stub has the folder name of the first league written above, which is how the dialog can
    // recognise it as loaded.
    stub.initialized = 1;
    app_state.database = &stub;
    LOAD_GAME_DIALOG *dialog = open_load_dialog();
    ASSERT_EQ(dialog->selection(), dialog->loaded());   // the loaded league is offered
    ASSERT_NE(dialog->selected_entry(), nullptr);
    EXPECT_STREQ(dialog->selected_entry()->game_name.c_str(), "Alpha");
    // The first two buttons are delete and rename, the ones the other tests press as 0 and 1. Only
    // these are barred for the loaded league.
    const bool loaded_states[5] = {false, false, true, true, true};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(dialog->extra_button(i)->is_enabled(), loaded_states[i]) << i;
    // write_leagues sets no backup dates, so the information text must carry the warning.
    EXPECT_NE(dialog->info_string().find("There is NO BACKUP"), std::string::npos);

    // OK on it changes nothing: no save (which would close it), no reload.
    EXPECT_TRUE(dialog->load_selected_game());
    EXPECT_EQ(app_state.database, &stub);
    EXPECT_EQ(stub.initialized, 1);

    select(dialog, "bravo");
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(dialog->extra_button(i)->is_enabled()) << i;
    // Its folder lost its world.dat: refused, and the loaded league stays.
    fs::remove(saved_games_path() + "/bravo.lg/world.dat");
    EXPECT_FALSE(dialog->load_selected_game());
    EXPECT_EQ(last_box_text(), LOAD_GAME_MISSING_WORLD);
    // The missing file must be noticed before the open league is closed, or a failed load would
    // leave the player with none.
    EXPECT_EQ(app_state.database, &stub);
    EXPECT_EQ(stub.initialized, 1);
}

TEST_F(LoadGameDialogTest, ARenameDropsATypedEndingAndKeepsTheFolderInSavedGames)
{
    // A typed ending is dropped in either case and ".lg" put in its place, so "Spring.LG" becomes
    // Spring.lg. Dropping it from ".lg" would leave no name at all, so that one is kept whole and
    // its folder is ".lg.lg".
    const struct {
        const char *typed, *display, *folder;
    } cases[] = {
        {"Spring.LG", "Spring", "Spring.lg"},
        {".lg", ".lg", ".lg.lg"},
        {"Summer", "Summer", "Summer.lg"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        // Written anew for each case, since the one before has renamed bravo away.
        write_leagues({{"Alpha"}, {"bravo"}});
        LOAD_GAME_DIALOG *dialog = open_load_dialog();
        select(dialog, "bravo");
        rename_to(dialog, c.typed);
        EXPECT_EQ(top_dialog(), dialog);
        EXPECT_TRUE(fs::is_regular_file(saved_games_path() + "/" + c.folder + "/world.dat"));
        // The folder is moved and not copied: the old name must be gone as well.
        EXPECT_FALSE(fs::exists(saved_games_path() + "/bravo.lg"));
        const std::vector<std::string> shown = names(dialog->games_grid());
        EXPECT_NE(std::find(shown.begin(), shown.end(), c.display), shown.end());
        remove_dialog_from_screen(root, dialog, true);
    }
    // A name that would leave the folder is refused and moves nothing.
    write_leagues({{"Alpha"}, {"bravo"}});
    LOAD_GAME_DIALOG *dialog = open_load_dialog();
    select(dialog, "bravo");
    // Taken as a path this would land beside the saved-games folder, which is where the last check
    // looks for it.
    rename_to(dialog, "../escaped");
    EXPECT_EQ(last_box_text(), INVALID_NAME_MESSAGE);
    EXPECT_TRUE(fs::exists(saved_games_path() + "/bravo.lg"));
    EXPECT_FALSE(fs::exists(saved_games_path() + "/../escaped.lg"));
}

// Deleting goes by the folder name inside saved games, not by the path stored in the list, and it
// requires the ".lg" ending. The stored list is altered first to try both.
TEST_F(LoadGameDialogTest, DeleteActsOnlyOnALeagueFolderOfSavedGames)
{
    write_leagues({{"Alpha"}, {"bravo"}, {"charlie"}});
    // The stored list points bravo somewhere else, and lists a folder
    // without the league ending.
    const std::string outside = make_folder("outside");
    // With a world.dat the outside folder looks like a league, so only its place can protect it.
    // Documents gets one too, so only its missing ending can.
    std::ofstream(outside + "/world.dat") << "w";
    fs::create_directories(saved_games_path() + "/Documents");
    std::ofstream(saved_games_path() + "/Documents/world.dat") << "w";
    {
        // The change goes through the list file, which the dialog reads when it opens.
        SAVED_GAMES_LIST list;
        ASSERT_TRUE(load_saved_games_list(&list, saved_games));
        for (int32_t i = 0; i < list.count(); ++i) {
            if (list.get(i)->game_name.compare_text("bravo") == 0)
                list.get(i)->folder_path.set(outside.c_str());
        }
        auto odd = std::make_unique<SAVED_GAME_FILE>();
        odd->game_name.set("Documents");
        odd->folder_name.set("Documents");
        list.add(std::move(odd));
        ASSERT_TRUE(save_saved_games_list(list, saved_games));
    }
    LOAD_GAME_DIALOG *dialog = open_load_dialog();
    select(dialog, "Documents");
    click(dialog->extra_button(0));
    auto *question = dynamic_cast<DIALOG_BASE *>(top_dialog());
    ASSERT_NE(question, nullptr);
    EXPECT_STREQ(question->get_title(), "Question");
    press_key(VK_RETURN);   // Yes
    manager->frame();
    // The question is still asked for such a folder; the refusal comes after the Yes.
    EXPECT_EQ(last_box_text(), LOAD_GAME_NOT_DELETED);
    EXPECT_TRUE(fs::exists(saved_games_path() + "/Documents/world.dat"));

    select(dialog, "bravo");
    click(dialog->extra_button(0));
    press_key(VK_RETURN);
    manager->frame();
    // The stored path pointed here, but the folder that went is bravo.lg in saved games.
    EXPECT_TRUE(fs::exists(outside + "/world.dat"));
    EXPECT_FALSE(fs::exists(saved_games_path() + "/bravo.lg"));
    // Documents stays listed after its refusal. It comes after "charlie", so the order ignores
    // case: by character codes a capital D would come first.
    EXPECT_EQ(names(dialog->games_grid()), (std::vector<std::string>{"Alpha", "charlie", "Documents"}));
    // No neighbour is selected in place of the deleted league, so a second press cannot hit
    // another one.
    EXPECT_EQ(dialog->selection(), -1);
}

using saved_league::save_fixture_league;

TEST_F(LoadGameDialogTest, OkLoadsTheChosenLeagueAndMarksItLastLoaded)
{
    // Lives to the end of the test, so that saving and loading the league both happen within it.
    SCOPED_RECORD_VERSIONS versions;
    app_state.config.load(app_settings_folder());
    // With no rows this only clears the folder and writes an empty list, so Spring will be the
    // sole league.
    write_leagues({});
    save_fixture_league("Spring.lg");
    LOAD_GAME_DIALOG *dialog = open_load_dialog();
    ASSERT_EQ(names(dialog->games_grid()), (std::vector<std::string>{"Spring"}));
    ASSERT_NE(dialog->selected_entry(), nullptr);   // the only one is offered
    ASSERT_TRUE(dialog->load_selected_game()) << ::testing::PrintToString(box_texts());
    // The dialog has made a new DATABASE; TearDown deletes it, as it is not the stub.
    ASSERT_NE(app_state.database, nullptr);
    EXPECT_STREQ(app_state.database->folder_name.c_str(), "Spring.lg");
    EXPECT_EQ(app_state.database->initialized, 1);
    remove_dialog_from_screen(root, dialog, true);   // writes the list
    // A fresh list read from the file shows that the marks were stored, not just set in the
    // dialog's own entries.
    SAVED_GAMES_LIST list;
    ASSERT_TRUE(load_saved_games_list(&list, saved_games));
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.get(0)->entry_flag, 1);
    EXPECT_TRUE(list.get(0)->entry_date.is_set());
}

}  // namespace
