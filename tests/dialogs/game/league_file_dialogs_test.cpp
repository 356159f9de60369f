// league_file_dialogs_test.cpp - the fixture league saved on disk, backed up
// and restored, its backup folder chosen, and world templates loaded.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/paths_files.h"
#include "dialogs/game/backup_dialog.h"
#include "dialogs/game/load_template_dialog.h"
#include "dialogs/game/restore_dialog.h"
#include "dialogs/game/select_file_dialog.h"
#include "model/links/setup.h"
#include "model/world/database.h"
#include "model/world/database_backup.h"
#include "model/world/saved_games.h"
#include "model/world/world.h"
#include "setup/setup_area.h"
#include "support/file_dialog_fixture.h"
#include "support/file_faults.h"
#include "support/league_fixture.h"
#include "support/saved_league.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/text_edit.h"

namespace {

namespace fs = std::filesystem;

class LeagueFileDialogsTest : public FILE_DIALOG_TEST {
protected:
    void SetUp() override
    {
        FILE_DIALOG_TEST::SetUp();
        create_saved_games_list();
        app_state.config.load(app_settings_folder());
        // In memory: the restore's fault loop writes and syncs a league per call.
        saved_games_in_memory.move_saved_games();
        // Resolved after the move above, so that $SAVEDGAMES is looked up with the move already
        // made. A failed ASSERT here only leaves SetUp: the test body is skipped but TearDown
        // still runs.
        ASSERT_TRUE(saved_games.set_path("$SAVEDGAMES", true));
        league = std::make_unique<DATABASE>("Fixture.lg");
        // Not owned by app_state: the unique_ptr keeps the league, and TearDown clears this
        // pointer before freeing it.
        app_state.database = league.get();
        league_fixture::fill_league(*league);
        // Must come before the two texts below are written, since an ofstream does not create a
        // missing folder.
        ASSERT_TRUE(league->set_up_league_folders());
        // The injury texts a league reads with its files.
        for (const char *name : {"injuries.txt", "off_field_injuries.txt"})
            std::ofstream(league->league_folder->native_path(name)) << "header\n";
        // Set by hand, as this league was filled in rather than loaded. TearDown clears it again
        // before the DATABASE is destroyed.
        league->initialized = 1;
        ASSERT_TRUE(league->save_database(false));
        // A global that the template tests check, so every test starts from false whatever an
        // earlier one loaded.
        world_template_loaded = false;
    }
    void TearDown() override
    {
        // Dialogs that a test left open go first, while the league they were opened over still
        // exists.
        remove_all_children(root, true, false);
        if (league)   // none when SetUp stopped before it
            league->initialized = 0;
        // Cleared before reset() frees the league, so that app_state does not point at a destroyed
        // DATABASE.
        app_state.database = nullptr;
        league.reset();
        // The league that the last template test hands over with set_new_game_database is released
        // here, after the test has finished with its plain pointer to it.
        release_new_game_database();
        destroy_saved_games_list();
        FILE_DIALOG_TEST::TearDown();
    }
    std::string saved_games_path() const { return saved_games.native_path(); }
    std::string league_path() const { return saved_games_path() + "/Fixture.lg"; }
    // Uses EXPECT and not ASSERT, because an ASSERT can only stand in a function that returns
    // void.
    static FOLDER default_backups()
    {
        FOLDER folder;
        EXPECT_TRUE(folder.set_path("$MYUSERDATA/backups", true));
        return folder;
    }
    // Goes through the slots in order, passes over the empty ones and returns the first button
    // with exactly this caption. If there is none it records a failure and returns null.
    static WM_BUTTON *button_named(DIALOG_BASE *dialog, const char *caption)
    {
        for (int slot = 0; slot < DIALOG_BUTTON_SLOTS; ++slot) {
            WM_BUTTON *button = dialog->button_in_slot(slot);
            if (button && std::string(button->get_caption()) == caption)
                return button;
        }
        ADD_FAILURE() << "no button " << caption;
        return nullptr;
    }
    // Call it right after the click that opens the chooser. It sets the chooser's folder directly
    // instead of browsing to it, then confirms with Return and runs a frame. The chooser is closed
    // by then, so the result is good only for a comparison with null.
    SELECT_FILE_DIALOG *choose_folder(const std::string &path)
    {
        // The cast gives null both when no dialog is open and when the top one is of another type.
        auto *chooser = dynamic_cast<SELECT_FILE_DIALOG *>(top_dialog());
        EXPECT_NE(chooser, nullptr);
        if (!chooser)
            return nullptr;
        chooser->current_folder.assign(folder_at(path));
        press_key(VK_RETURN);   // "Select"
        manager->frame();
        return chooser;
    }

    SCOPED_RECORD_VERSIONS versions;
    saved_league::SAVED_GAMES_IN_MEMORY saved_games_in_memory;
    FOLDER saved_games;
    std::unique_ptr<DATABASE> league;
};

// ---- backup

TEST_F(LeagueFileDialogsTest, ASecondBackupCopiesOnlyTheFileThatChanged)
{
    auto *dialog = open(new BACKUP_DIALOG(45, 46, "Fixture.lg"));
    // The test has stored no backup folder, so the dialog starts from the default one.
    EXPECT_TRUE(dialog->backup_folder().same_path(default_backups()));
    click(button_named(dialog, "Start backup"));
    EXPECT_EQ(top_dialog(), nullptr);   // done: the dialog closed
    EXPECT_EQ(last_box_title(), "Information");
    const std::string set = default_backups().native_path("Fixture.lg");
    EXPECT_TRUE(fs::is_regular_file(set + "/world.dat"));
    // Besides writing files, the backup stamps the open league in memory. The reference reads that
    // same world, so the new dates show without a reload.
    const WORLD &world = *league->world;
    EXPECT_TRUE(world.world_date_a.is_set());
    EXPECT_TRUE(world.world_date_b.same_day(world.current_date));
    EXPECT_GT(world.last_backup_time, 0u);

    // Nothing on disk has changed since the first backup. The dates just stamped in memory must
    // not make a file count as changed, or files_copied would be above 0.
    BACKUP_COUNTS unchanged;
    ASSERT_TRUE(make_backup_of_database(league.get(), false, -1, &unchanged));
    EXPECT_EQ(unchanged.files_copied, 0);
    // This count serves as the size of the whole set below. If it were 12, the next run would copy
    // 1 file and find 11 unchanged, and the full run would copy 12.
    ASSERT_GT(unchanged.files_unchanged, 5);
    // Appending changes both the size and the time of this one file and leaves the rest alone.
    std::ofstream(league_path() + "/world.dat", std::ios::app) << "changed";
    BACKUP_COUNTS one;
    ASSERT_TRUE(make_backup_of_database(league.get(), false, -1, &one));
    EXPECT_EQ(one.files_copied, 1);
    EXPECT_EQ(one.files_unchanged, unchanged.files_unchanged - 1);
    EXPECT_EQ(fs::file_size(set + "/world.dat"), fs::file_size(league_path() + "/world.dat"));
    BACKUP_COUNTS all;
    // With true every file is copied, although none has changed since the run before.
    ASSERT_TRUE(make_backup_of_database(league.get(), true, -1, &all));
    EXPECT_EQ(all.files_copied, unchanged.files_unchanged);

    // The load dialog's list learns the backup before the next save.
    SAVED_GAMES_LIST list;
    ASSERT_TRUE(load_saved_games_list(&list, saved_games));
    ASSERT_EQ(list.count(), 1);
    EXPECT_TRUE(list.get(0)->world_date_a.is_set());
}

// A copy of a folder tree with the files' times, so that a backup from it
// finds the same files unchanged.
void copy_tree_with_times(const std::string &from, const std::string &to)
{
    // Emptied first, since copying over an old tree would keep files that the source does not
    // have. A missing target is no error.
    fs::remove_all(to);
    fs::copy(from, to, fs::copy_options::recursive);
    // The times are set only after the whole tree is copied, because creating a file in a folder
    // changes that folder's own time. For an entry "from/messages/a.txt" the relative part is
    // "messages/a.txt", which is then looked up under the target.
    for (const fs::directory_entry &entry : fs::recursive_directory_iterator(from))
        fs::last_write_time(to + "/" + fs::relative(entry.path(), from).string(), entry.last_write_time());
}

// The backup of a changed league fails at each of its file calls in turn:
// a backup that fails leaves the previous set as it was, says so, and
// leaves nothing beside it; one that succeeds holds the league's files.
TEST_F(LeagueFileDialogsTest, ABackupFailingAtAnyFileCallLeavesThePreviousSetWholeAndLoadable)
{
    // Makes the earlier set that each failing run below has to leave in place.
    ASSERT_TRUE(make_backup_of_database(league.get(), false, -1));
    const std::string backups = default_backups().native_path();
    const std::string set = backups + "/Fixture.lg";
    // Kept outside the backups folder, where the check below accepts only the set and its
    // ".saving" companion.
    const std::string kept = home.path() + "/set before";
    // Changed, new and unchanged files, at the top and in a sub-folder.
    std::ofstream(league_path() + "/world.dat", std::ios::app) << "changed";
    std::ofstream(league_path() + "/messages/message1.txt") << "subject\nbody\n";
    copy_tree_with_times(set, kept);
    // Two possible outcomes are recorded: the set as it is now, for a run that fails, and the
    // league's files, for a run that succeeds. Nothing in between passes.
    const FOLDER_SNAPSHOT previous = snapshot_folder(set);
    const FOLDER_SNAPSHOT league_files = snapshot_folder(league_path());
    const std::string list_path = saved_games.native_path(SAVED_GAMES_FILE_NAME);
    // A snapshot gives a file's bytes by its relative name, so the list file can be written back
    // exactly.
    const std::string list_bytes = snapshot_folder(saved_games_path()).at(SAVED_GAMES_FILE_NAME);
    // Each call fails alone, then with every call after it, as on a disk
    // that fills up.
    // What a failed backup could not delete is dropped by the next one.
    check_each_file_fault([&] {
                              // The times must come back too: without them the unchanged files
                              // would look changed, and the runs would no longer cover a mix of
                              // copied and skipped files.
                              copy_tree_with_times(kept, set);
                              fs::remove_all(set + ".saving");
                              // A backup also records itself in the saved-games list, so a run
                              // that got that far would otherwise alter the start of the next.
                              std::ofstream(list_path, std::ios::binary) << list_bytes;
                          },
                          [&] { return make_backup_of_database(league.get(), false, -1); },
                          [&](bool ok, const FILE_FAULT &fault) {
                              SCOPED_TRACE(describe_file_fault(fault));
                              // The restore dialog lists the one set.
                              for (const fs::directory_entry &entry : fs::directory_iterator(backups))
                                  EXPECT_TRUE(entry.path().filename() == "Fixture.lg"
                                              || entry.path().filename() == "Fixture.lg.saving")
                                      << entry.path();
                              if (ok) {
                                  // The comparison works both ways: a file missing from the set
                                  // fails it, and so does one too many.
                                  EXPECT_EQ(snapshot_folder(set), league_files);
                                  return;
                              }
                              EXPECT_EQ(snapshot_folder(set), previous);
                              // The last box has to say two things: that the earlier set was kept,
                              // and the cause, which is the wording for the ENOSPC given to the
                              // loop below.
                              const std::string detail = headless->message_boxes().back().detail_utf8;
                              EXPECT_NE(std::string::npos, detail.find(BACKUP_KEPT_MESSAGE)) << detail;
                              EXPECT_NE(std::string::npos, detail.find("no space left on the device"))
                                  << detail;
                          },
                          true, ENOSPC);
    // The set every failed backup left is restored into a league that loads.
    copy_tree_with_times(kept, set);
    FOLDER set_folder = default_backups();
    // This moves the FOLDER itself down, so from here set_folder names the set and no longer the
    // folder that holds the sets.
    ASSERT_TRUE(set_folder.enter_subfolder("Fixture.lg", false));
    ASSERT_TRUE(restore_backup_of_database(set_folder, saved_games, "Fixture.lg", "Kept.lg"));
    DATABASE restored("Kept.lg");
    // The restored league takes the fixture's place while it loads. It is a local, so the
    // fixture's league has to be put back before the test ends.
    app_state.database = &restored;
    EXPECT_TRUE(restored.load_database(true)) << ::testing::PrintToString(box_texts());
    restored.initialized = 0;
    app_state.database = league.get();
}

// A folder chosen in the backup dialog is stored under PATH_BACKUPS_KEY. The restore dialog starts
// from that setting, but a folder chosen there changes only the dialog.
TEST_F(LeagueFileDialogsTest, TheBackupDialogStoresItsFolderAndTheRestoreDialogKeepsItsOwn)
{
    const std::string chosen = make_folder("my backups");
    auto *backup = open(new BACKUP_DIALOG(45, 46, "Fixture.lg"));
    click(button_named(backup, "Select folder"));
    SELECT_FILE_DIALOG *chooser = choose_folder(chosen);
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(top_dialog(), backup);
    EXPECT_TRUE(backup->backup_folder().same_path(folder_at(chosen)));
    EXPECT_STREQ(backup->path_label()->get_text(), folder_at(chosen).path());
    // The setting holds the path as FOLDER writes it, so it is compared with path() and not with
    // the native path.
    EXPECT_EQ(read_paths_setting(PATHS_FILE_NAME, PATH_BACKUPS_KEY), folder_at(chosen).path());
    remove_dialog_from_screen(root, backup, true);

    const std::string other = make_folder("other backups");
    auto *restore = open(new RESTORE_DIALOG(48, 49));
    // A newly opened dialog shows the folder chosen in the other one, so it must have come from
    // the setting.
    EXPECT_TRUE(restore->backup_folder().same_path(folder_at(chosen)));
    click(restore->select_button());
    ASSERT_NE(choose_folder(other), nullptr);
    manager->frame();
    EXPECT_TRUE(restore->backup_folder().same_path(folder_at(other)));
    // Still "my backups", although the restore dialog now shows "other backups".
    EXPECT_EQ(read_paths_setting(PATHS_FILE_NAME, PATH_BACKUPS_KEY), folder_at(chosen).path());

    // An unreachable stored folder falls back to the default after a box.
    remove_dialog_from_screen(root, restore, true);
    // On Linux no folder can be created under /proc, even by root, so this path stays unreachable.
    ASSERT_TRUE(write_paths_setting(PATHS_FILE_NAME, PATH_BACKUPS_KEY, "/proc/no/such/folder"));
    restore = open(new RESTORE_DIALOG(48, 49));
    EXPECT_TRUE(restore->backup_folder().same_path(default_backups()));
    EXPECT_EQ(last_box_text(), RESTORE_FOLDER_ERROR);
}

// ---- restore

TEST_F(LeagueFileDialogsTest, ARestoreMakesANewLeagueThatLoadsAndRefusesTakenNames)
{
    // Made before the dialog opens, so that there is a set for it to list.
    ASSERT_TRUE(make_backup_of_database(league.get(), false, -1));
    auto *dialog = open(new RESTORE_DIALOG(48, 49));
    ASSERT_EQ(dialog->backup_sets(), (std::vector<std::string>{"Fixture.lg"}));
    // Even a single set is not selected by itself, so starting at once is refused.
    EXPECT_FALSE(dialog->start_restore());
    EXPECT_EQ(last_box_text(), "Please select a backup set from the list first.");
    // This grid has no title row: grid row 0 is set 0, unlike in the template grid further down.
    click(dialog->set_grid()->get_cell_button(0, 0));
    manager->frame();
    EXPECT_EQ(dialog->selection(), 0);
    click(dialog->target_field());
    // Typed without an ending; the message and the folder below show that ".lg" is added.
    type("Spring");
    manager->frame();
    click(dialog->start_button());
    EXPECT_EQ(top_dialog(), dialog);   // the dialog stays
    EXPECT_EQ(last_box_text(), "Successfully restored the backup set 'Fixture.lg' to 'Spring.lg'.");
    ASSERT_TRUE(fs::is_regular_file(saved_games_path() + "/Spring.lg/world.dat"));
    {
        // The inner block destroys this league before the refusals run, and app_state is pointed
        // back at the fixture's one before that happens.
        DATABASE restored("Spring.lg");
        app_state.database = &restored;
        EXPECT_TRUE(restored.load_database(true)) << ::testing::PrintToString(box_texts());
        restored.initialized = 0;
        app_state.database = league.get();
    }

    // Names are matched without regard to case and with or without the ending: "spring" and
    // "Spring.LG" both hit Spring.lg. Fixture.lg exists too, but the loaded league has its own
    // message, so that case must be recognised before the general one.
    const struct {
        const char *typed, *message;
    } refusals[] = {
        {"spring", RESTORE_TARGET_EXISTS_MESSAGE},
        {"Spring.LG", RESTORE_TARGET_EXISTS_MESSAGE},
        {"fixture.LG", RESTORE_LOADED_LEAGUE_MESSAGE},
        {"fixture", RESTORE_LOADED_LEAGUE_MESSAGE},
        {"", "RESTORE_DIALOG::start_restore - you must enter a target folder name"},
    };
    // Covers the whole saved-games folder, so a refusal that created or altered a file anywhere in
    // it would show.
    const FOLDER_SNAPSHOT before = snapshot_folder(saved_games_path());
    for (const auto &r : refusals) {
        SCOPED_TRACE(r.typed);
        click(dialog->target_field());
        // The field still holds the name typed before, so it is emptied first. For the empty case
        // that is all there is to do.
        dialog->target_field()->select_all();
        press_key(VK_DELETE);
        if (*r.typed)
            type(r.typed);
        manager->frame();
        // Called directly instead of through the button, because the test needs the return value.
        EXPECT_FALSE(dialog->start_restore());
        EXPECT_EQ(last_box_text(), r.message);
    }
    EXPECT_EQ(snapshot_folder(saved_games_path()), before);
}

// A backup has an earlier set to fall back on, but a new league has nothing before it. After a
// failure at any file call the target folder must therefore be gone altogether.
TEST_F(LeagueFileDialogsTest, ARestoreThatFailsLeavesNoHalfLeagueBehind)
{
    ASSERT_TRUE(make_backup_of_database(league.get(), false, -1));
    FOLDER set = default_backups();
    ASSERT_TRUE(set.enter_subfolder("Fixture.lg", false));
    const std::string target = saved_games_path() + "/Spring.lg";
    const FOLDER_SNAPSHOT league_before = snapshot_folder(league_path());
    // Each run starts without the target, so a folder found after a failure was left by that very
    // run.
    check_each_file_fault([&] { fs::remove_all(target); },
                          [&] {
                              return restore_backup_of_database(set, saved_games, "Fixture.lg",
                                                                "Spring.lg");
                          },
                          [&](bool ok, const FILE_FAULT &fault) {
                              SCOPED_TRACE(describe_file_fault(fault));
                              if (ok)
                                  EXPECT_TRUE(fs::is_regular_file(target + "/world.dat"));
                              else
                                  EXPECT_FALSE(fs::exists(target));
                          });
    // The loaded league lies in the same saved-games folder, and none of the runs may have touched
    // it.
    EXPECT_EQ(snapshot_folder(league_path()), league_before);
}

// ---- world templates

TEST_F(LeagueFileDialogsTest, TheTemplateListHoldsTemplateFilesOnly)
{
    FOLDER custom;
    ASSERT_TRUE(custom.set_path("$MYCUSTDATA", true));
    const std::string folder = custom.native_path(WORLD_TEMPLATES_FOLDER_NAME);
    // A folder whose name ends like a template; it must not be listed. The call also creates the
    // templates folder that the files below go into.
    fs::create_directories(folder + "/x.wtp");
    // "Big.WTP" shows that the ending is matched in either case. The other two that must stay out
    // have a wrong ending or a leading dot.
    for (const char *name : {"Big.WTP", "small.wtp", "readme.txt", ".hidden.wtp"})
        std::ofstream(folder + "/" + name) << "t";
    auto *dialog = open(new LOAD_TEMPLATE_DIALOG(true));
    EXPECT_EQ(dialog->templates(), (std::vector<std::string>{"Big.WTP", "small.wtp"}));
    EXPECT_FALSE(dialog->is_positive_button_enabled());
    // The title row, then the files.
    ASSERT_EQ(dialog->template_grid()->get_row_count(), 3);

    // A damaged template keeps the dialog open with the box; Cancel then
    // leaves the league as it was.
    const int32_t teams = league->teams.count();
    // Row 0 is the title, so row 2 is the second file, small.wtp, with index 1. It holds a single
    // letter and cannot be read as a template.
    click(dialog->template_grid()->get_cell_button(2, 0));
    manager->frame();
    EXPECT_EQ(dialog->selection(), 1);
    EXPECT_TRUE(dialog->is_positive_button_enabled());
    press_key(VK_RETURN);
    auto *box = top_dialog();
    ASSERT_NE(box, nullptr);
    // The error box must lie on top of the template dialog, not be the dialog itself.
    ASSERT_NE(box, dialog);
    EXPECT_STREQ(box->get_title(), "Error!");
    click(box->button_of_kind(DIALOG_BUTTON_POSITIVE));   // its OK
    ASSERT_EQ(top_dialog(), dialog);
    click(dialog->button_of_kind(DIALOG_BUTTON_NEGATIVE));
    EXPECT_EQ(top_dialog(), nullptr);
    EXPECT_EQ(league->teams.count(), teams);
    EXPECT_FALSE(world_template_loaded);
}

TEST_F(LeagueFileDialogsTest, ATemplateLoadsIntoTheNewGameBeingBuilt)
{
    // Writes the fixture league out as fixture.wtp, the one template that the dialog lists below.
    ASSERT_TRUE(league->save_world_template("fixture"));
    auto building = std::make_unique<DATABASE>("New.lg");
    building->is_new_game_database = 1;
    // The world has to exist before its date can be set. It is given the plain pointer to the
    // DATABASE that owns it.
    building->world = std::make_unique<WORLD>(building.get());
    building->world->current_date.set_date(CALENDAR_MONTH(1), CALENDAR_YEAR(2030), CALENDAR_DAY(1));
    // Taken before the move below, which leaves building empty. It stays good until TearDown
    // releases the new game.
    DATABASE *target = building.get();
    set_new_game_database(std::move(building));
    const SETUP_NEW_GAME_DATABASE_LINK link{get_new_game_database};
    install_setup_new_game_database_link(&link);
    auto *dialog = open(new LOAD_TEMPLATE_DIALOG(false));
    ASSERT_EQ(dialog->templates(), (std::vector<std::string>{"fixture.wtp"}));
    click(dialog->template_grid()->get_cell_button(1, 0));
    manager->frame();
    press_key(VK_RETURN);
    EXPECT_EQ(top_dialog(), nullptr);
    EXPECT_TRUE(world_template_loaded);
    // Read from the new league, since the fixture's own league would have these teams even if
    // nothing had been loaded.
    EXPECT_EQ(target->teams.count(), league_fixture::TEAM_COUNT);
    EXPECT_EQ(target->world->leagues.count(), league->world->leagues.count());
    reset_setup_new_game_database_link();
}

}  // namespace
