// select_file_dialog_test.cpp - the file chooser: its list, filter, recent
// and favourite folders, double click, returned names and new folders.
#include "dialogs/game/select_file_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/paths_files.h"
#include "support/file_dialog_fixture.h"
#include "ui/game/enter_text_dialog.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/script.h"

namespace {

// Opens the file chooser over folders made under the test's home and works it as a user would,
// with clicks, keys and frames on the headless platform. What the chooser reports to its owner
// goes through record_caller into caller_calls, which SetUp empties for each test. The tests read
// the rest from the dialog's grid, title and current folder, from the stored path settings and
// from the disk. The three ids differ so that the recorded value tells which button was pressed.
constexpr intptr_t HELP_ID = 7, POSITIVE_ID = 8, CANCEL_ID = 9;

std::vector<intptr_t> caller_calls;

// Stands in for the dialog's owner. It keeps just the third argument, which is the id of the
// pressed button, and answers PMC_NOTHING, so a confirmed chooser stays open and the test removes
// it itself.
int record_caller(WM_SCREEN_OBJECT *, intptr_t, intptr_t extra)
{
    caller_calls.push_back(extra);
    return PMC_NOTHING;
}

class SelectFileDialogTest : public FILE_DIALOG_TEST {
protected:
    void SetUp() override
    {
        FILE_DIALOG_TEST::SetUp();
        caller_calls.clear();
    }
    // The mode decides what can be confirmed. In these tests 4 needs a chosen file, 5 saves under
    // a name and 20 picks a folder, with file rows greyed. The purpose becomes part of the key
    // under which recent folders are stored.
    SELECT_FILE_DIALOG *open_chooser(const std::string &path, uint8_t mode,
                                     const char *file_name = nullptr, const char *extension = "",
                                     const char *purpose = "TEST")
    {
        return open(new SELECT_FILE_DIALOG("Choose", folder_at(path), file_name, mode, extension,
                                           purpose, 0, HELP_ID, "Select", 0, POSITIVE_ID, 0,
                                           CANCEL_ID, record_caller));
    }
    static std::vector<std::string> captions(const SELECT_FILE_DIALOG *dialog)
    {
        std::vector<std::string> shown;
        WM_GRID *grid = dialog->list_grid();
        for (int row = 0; row < grid->get_row_count(); ++row) {
            // A row without a button is kept as an empty caption, so the indexes in the result
            // stay equal to the grid's rows.
            const WM_BUTTON *button = grid->get_cell_button(row, 0);
            shown.push_back(button ? button->get_caption() : "");
        }
        return shown;
    }
    // Looked up anew for each click, because entering a folder refills the grid and a kept pointer
    // could belong to the old list.
    WM_BUTTON *row(const SELECT_FILE_DIALOG *dialog, int index)
    {
        return dialog->list_grid()->get_cell_button(index, 0);
    }
};

TEST_F(SelectFileDialogTest, AFolderOfMoreThanAThousandEntriesShowsAThousandAndTheNote)
{
    const std::string big = make_folder("big");
    for (int i = 0; i < 5; ++i)
        make_folder("big/folder" + std::to_string(i));
    // Counting from 10000 gives each name five digits, so alphabetical order is also number order.
    // With five folders in front, 995 of these files fit under the limit of 1000.
    for (int i = 0; i < 1000; ++i)
        make_file("big/file" + std::to_string(10000 + i) + ".txt");
    // A dot file must not appear: it would sort ahead of file10000.txt and take row 5.
    make_file("big/.hidden");
    SELECT_FILE_DIALOG *dialog = open_chooser(big, 4);
    const std::vector<std::string> shown = captions(dialog);
    ASSERT_EQ(shown.size(), 1001u);
    EXPECT_EQ(shown[0], "/folder0");   // folders first, with their slash
    EXPECT_EQ(shown[5], "file10000.txt");
    EXPECT_EQ(shown[1000], SELECT_FILE_TOO_MANY_NOTE);
    // The note is a row of the grid but not an entry, hence 1001 captions and 1000 entries.
    EXPECT_EQ(dialog->entries().size(), 1000u);
}

TEST_F(SelectFileDialogTest, AFilterHidesFilesButNeverFoldersAndItsCancelClearsIt)
{
    const std::string base = make_folder("filtered");
    make_folder("filtered/plain");
    make_file("filtered/Spring.lsdl");
    make_file("filtered/autumn.txt");
    SELECT_FILE_DIALOG *dialog = open_chooser(base, 4);
    // Names sort without regard to case: by plain character codes "Spring" would come before
    // "autumn".
    EXPECT_EQ(captions(dialog), (std::vector<std::string>{"/plain", "autumn.txt", "Spring.lsdl"}));

    // Toolbar buttons are reached by index: 5 asks for the filter, 3 for a new folder, and 0 goes
    // up.
    click(dialog->toolbar_button(5));
    auto *prompt = dynamic_cast<ENTER_TEXT_DIALOG *>(top_dialog());
    ASSERT_NE(prompt, nullptr);
    EXPECT_STREQ(prompt->get_title(), "Set Filter");
    // Typed in capitals to show that the match ignores case, while the title repeats the text as
    // typed.
    prompt->set_text("SPRING");
    press_key(VK_RETURN);
    manager->frame();
    EXPECT_EQ(top_dialog(), dialog);
    EXPECT_STREQ(dialog->get_title(), "Choose (Filter: 'SPRING')");
    EXPECT_EQ(captions(dialog), (std::vector<std::string>{"/plain", "Spring.lsdl"}));

    // The filter is still set when the prompt opens again. Escape there removes it instead of
    // leaving it as it was, so all three rows return.
    click(dialog->toolbar_button(5));
    ASSERT_NE(dynamic_cast<ENTER_TEXT_DIALOG *>(top_dialog()), nullptr);
    press_key(VK_ESCAPE);
    manager->frame();
    EXPECT_EQ(dialog->filter(), "");
    EXPECT_STREQ(dialog->get_title(), "Choose");
    EXPECT_EQ(captions(dialog).size(), 3u);
}

TEST_F(SelectFileDialogTest, TheRecentListMovesAChosenFolderToTheFrontAndKeepsTheNewest)
{
    std::vector<FOLDER> folders;
    for (int i = 0; i < 5; ++i)
        folders.push_back(folder_at(make_folder("recent" + std::to_string(i))));
    const std::string key = "TEST_RECENT_PATH";
    auto stored = [&](int k) {
        return read_paths_setting(RECENT_PATHS_FILE_NAME, (key + "_" + std::to_string(k)).c_str());
    };
    // Written before the chooser is opened, because it takes its starting folder from these
    // entries.
    for (int k = 0; k < 5; ++k)
        ASSERT_TRUE(write_paths_setting(RECENT_PATHS_FILE_NAME,
                                        (key + "_" + std::to_string(k)).c_str(),
                                        folders[k].split_root().c_str()));
    // Started in the recent folder, entry 3 is chosen: it leads, 0..2 move down.
    SELECT_FILE_DIALOG *dialog = open_chooser(home.path(), 20);
    EXPECT_EQ(dialog->recent_key(), key);
    // The stored entry 0 wins over the home folder that was passed to open_chooser.
    EXPECT_TRUE(dialog->current_folder.same_path(folders[0]));
    dialog->current_folder.assign(folders[3]);
    dialog->store_recent_paths();
    // Only the entries in front of the chosen one shift: 0 1 2 3 4 becomes 3 0 1 2 4. Entry 4 lay
    // behind the old place of 3 and stays, so no folder is listed twice and none drops out.
    const std::vector<std::string> expected = {folders[3].split_root(), folders[0].split_root(),
                                               folders[1].split_root(), folders[2].split_root(),
                                               folders[4].split_root()};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(stored(k), expected[static_cast<size_t>(k)]) << "entry " << k;
    // The newest chosen again changes nothing.
    dialog->store_recent_paths();
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(stored(k), expected[static_cast<size_t>(k)]) << "entry " << k;

    // Both files hold the symbolic form, which a new chooser reads back.
    EXPECT_EQ(stored(0).rfind("$", 0), 0u);
    // The test never adds a favourite itself; storing the recent folder has put it into this
    // second file as well.
    const std::string favourite = read_paths_setting(FAVORITE_PATHS_FILE_NAME, "path_0");
    EXPECT_EQ(favourite, folders[3].split_root());
    remove_dialog_from_screen(root, dialog, true);
    build_standard_folders_list();
    SELECT_FILE_DIALOG *again = open_chooser(home.path(), 20);
    EXPECT_TRUE(again->current_folder.same_path(folders[3]));
    // Standard folders come first and are marked with 1; the stored favourite follows at the end,
    // marked with 0.
    const auto &shortcuts = again->favorites();
    ASSERT_FALSE(shortcuts.empty());
    EXPECT_EQ(shortcuts.back()->standard, 0);
    EXPECT_TRUE(shortcuts.back()->folder.same_path(folders[3]));
    EXPECT_EQ(shortcuts.front()->standard, 1);
}

TEST_F(SelectFileDialogTest, ASecondClickWithinTheTimePressesAnEnabledPositiveButtonOnTheNextFrame)
{
    const std::string files = make_folder("clicks");
    make_file("clicks/a.txt");
    make_file("clicks/b.txt");
    SELECT_FILE_DIALOG *dialog = open_chooser(files, 4);
    EXPECT_FALSE(dialog->is_positive_button_enabled());   // no name yet
    click(row(dialog, 0));
    manager->frame();
    EXPECT_EQ(dialog->file_name(), "a.txt");
    EXPECT_TRUE(dialog->is_positive_button_enabled());
    click(row(dialog, 0));
    EXPECT_TRUE(caller_calls.empty());   // not yet in the frame of the click
    // The second click only notes the press and the next frame carries it out, so the owner is
    // called once the click has been fully handled.
    manager->frame();
    EXPECT_EQ(caller_calls, (std::vector<intptr_t>{POSITIVE_ID}));

    // Too slow: no press.
    caller_calls.clear();
    click(row(dialog, 1));
    manager->frame();
    // One millisecond past the limit, so the next click counts as a first click again and only
    // selects the row.
    headless->advance_clock(SELECT_FILE_DOUBLE_CLICK_MS + 1);
    click(row(dialog, 1));
    manager->frame();
    EXPECT_TRUE(caller_calls.empty());
    remove_dialog_from_screen(root, dialog, true);

    // Folder mode: a file row never confirms, a folder row does.
    const std::string nested = make_folder("nested/inner");
    make_file("nested/inner/only.txt");
    dialog = open_chooser(home.path() + "/nested", 20);
    EXPECT_TRUE(dialog->is_positive_button_enabled());
    click(row(dialog, 0));   // enters "inner"
    EXPECT_TRUE(dialog->current_folder.same_path(folder_at(nested)));
    // Row 0 is a different row by now, since the click before replaced the list. Two quick clicks
    // at the same place still must not confirm a file in this mode.
    click(row(dialog, 0));   // "only.txt": greyed, nothing
    manager->frame();
    click(row(dialog, 0));
    manager->frame();
    EXPECT_TRUE(caller_calls.empty());
    EXPECT_EQ(dialog->get_selected_file()[0], '\0');
    remove_dialog_from_screen(root, dialog, true);

    // Two levels are needed: the first click enters "one", and the second lands on the row of
    // "two" at the same index. The pair counts as a double click and confirms.
    make_folder("deep/one/two");
    dialog = open_chooser(home.path() + "/deep", 20);
    click(row(dialog, 0));
    click(row(dialog, 0));
    manager->frame();
    EXPECT_EQ(caller_calls, (std::vector<intptr_t>{POSITIVE_ID}));
}

TEST_F(SelectFileDialogTest, TheSelectedFileTakesTheExtensionUnlessItEndsWithIt)
{
    // The column expected is the name with the extension added where needed, and plain is the name
    // as it was given. The ending is compared without case, so "game.LSDL" stays. A name that is
    // nothing but the extension does not count as ending with it and becomes ".lsdl.lsdl".
    // Choosing a folder yields no file name at all.
    const struct {
        const char *name, *extension;
        uint8_t mode;
        const char *expected, *plain;
    } cases[] = {
        {"game", ".lsdl", 5, "game.lsdl", "game"},
        {"game.LSDL", ".lsdl", 5, "game.LSDL", "game.LSDL"},
        {".lsdl", ".lsdl", 5, ".lsdl.lsdl", ".lsdl"},
        {"game", "", 5, "game", "game"},
        {"game", ".lsdl", 20, "", ""},
    };
    const std::string empty = make_folder("empty");
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.extension);
        SELECT_FILE_DIALOG *dialog = open_chooser(empty, c.mode, c.name, c.extension);
        EXPECT_STREQ(dialog->get_selected_file(), c.expected);
        VOND_STRING plain;
        dialog->get_selected_file_name(&plain);
        EXPECT_STREQ(plain.c_str(), c.plain);
        // Saving and choosing a folder both allow the button in an empty folder.
        EXPECT_TRUE(dialog->is_positive_button_enabled());
        remove_dialog_from_screen(root, dialog, true);
    }
    // A name near the limit is cut to 255 characters with its extension.
    SELECT_FILE_DIALOG *dialog =
        open_chooser(empty, 5, std::string(254, 'n').c_str(), ".lsdl");
    // 254 characters and the five of ".lsdl" make 259, of which 255 remain.
    EXPECT_EQ(std::string(dialog->get_selected_file()).size(), 255u);
}

TEST_F(SelectFileDialogTest, ANewFolderNameThatLeavesTheFolderIsRefused)
{
    const std::string base = make_folder("maker/here");
    SELECT_FILE_DIALOG *dialog = open_chooser(base, 20);
    // Covers both slashes, the parent folder and an empty name; a backslash is refused even where
    // the file system would take it as an ordinary character.
    for (const char *typed : {"../x", "a/b", "", "..", "x\\y"}) {
        SCOPED_TRACE(typed);
        // Counted before each attempt, as the headless platform keeps the boxes of earlier rounds.
        const size_t boxes = headless->message_boxes().size();
        click(dialog->toolbar_button(3));
        auto *prompt = dynamic_cast<ENTER_TEXT_DIALOG *>(top_dialog());
        ASSERT_NE(prompt, nullptr);
        EXPECT_STREQ(prompt->get_title(), "New Folder");
        prompt->set_text(typed);
        press_key(VK_RETURN);
        ASSERT_EQ(headless->message_boxes().size(), boxes + 1);
        EXPECT_EQ(last_box_text(), INVALID_NAME_MESSAGE);
        EXPECT_EQ(top_dialog(), prompt);   // open for another name
        // A refused name leaves the prompt on top, so it is closed here to let the next round
        // reach the toolbar.
        press_key(VK_ESCAPE);
    }
    namespace fs = std::filesystem;
    // From maker/here, "../x" would have made maker/x.
    EXPECT_FALSE(fs::exists(home.path() + "/maker/x"));
    EXPECT_TRUE(fs::is_empty(base));
    EXPECT_TRUE(dialog->current_folder.same_path(folder_at(base)));

    // A plain name is made and entered; made again, it is reported.
    click(dialog->toolbar_button(3));
    dynamic_cast<ENTER_TEXT_DIALOG *>(top_dialog())->set_text("Leagues");
    press_key(VK_RETURN);
    EXPECT_TRUE(fs::is_directory(base + "/Leagues"));
    EXPECT_EQ(top_dialog(), dialog);
    EXPECT_TRUE(dialog->current_folder.same_path(folder_at(base + "/Leagues")));
    // Making the folder also entered it. Without going up, the second "Leagues" would be a new
    // folder inside the first and no duplicate.
    click(dialog->toolbar_button(0));   // Up
    click(dialog->toolbar_button(3));
    dynamic_cast<ENTER_TEXT_DIALOG *>(top_dialog())->set_text("Leagues");
    press_key(VK_RETURN);
    auto *box = dynamic_cast<DIALOG_BASE *>(top_dialog());
    ASSERT_NE(box, nullptr);
    EXPECT_STREQ(box->get_title(), "Folder Already Exists");
}

TEST_F(SelectFileDialogTest, UpAtTheRootListsTheDrivesAndADriveRowLeadsToItsRoot)
{
    SELECT_FILE_DIALOG *dialog = open_chooser(home.path(), 4);
    // The depth of the home folder is not known, so Up is pressed until the drives show. The bound
    // of 64 ends the loop if they never do, and the assertion then reports it.
    for (int i = 0; i < 64 && !dialog->shows_drives(); ++i)
        click(dialog->toolbar_button(0));
    ASSERT_TRUE(dialog->shows_drives());
    manager->frame();
    const std::vector<std::string> shown = captions(dialog);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown[0], "[ / ]");
    // The drive list belongs to no folder, so there is no path to show.
    EXPECT_STREQ(dialog->path_label()->get_text(), "");
    click(row(dialog, 0));
    manager->frame();
    EXPECT_FALSE(dialog->shows_drives());
    EXPECT_STREQ(dialog->current_folder.path(), "/");
}

}  // namespace
