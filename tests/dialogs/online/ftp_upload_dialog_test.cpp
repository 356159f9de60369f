// ftp_upload_dialog_test.cpp - the report upload dialog: the days field,
// the leagues grid, the modes, the upload page's buttons before and after
// the reports, the upload date, the copy folder, the help and the
// Automator's run of each method to the loopback server.
#include "dialogs/online/ftp_upload_dialog.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "platform/input.h"
#include "report_dialogs_fixture.h"
#include "reports/engine/reports_set.h"
#include "support/ftp_test_server.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/file_utilities.h"

namespace {

using report_dialogs_fixture::ReportDialogsTest;

// The opener's buttons need a callback, but the tests send their codes through handle_callback()
// or route_ftp_upload_dialog_button() instead.
int owner_callback(WM_SCREEN_OBJECT *, intptr_t, intptr_t) { return PMC_NOTHING; }

class FtpUploadDialogTest : public ReportDialogsTest {
protected:
    // The mode decides captions, codes and the report set. Settings and almanac get "Save
    // settings" and "Cancel"; the other two get the page and close buttons.
    FTP_UPLOAD_DIALOG *make(int32_t mode, bool method_list = true)
    {
        // Indexed by the mode, so the order must follow the mode constants and a mode must lie
        // from 0 to 3.
        static const char *const TITLES[] = {"Create Reports & FTP Upload", "Create Reports & FTP Upload - Settings",
                                             "Create Almanac Reports - Settings", "Create Reports & FTP Upload"};
        const bool is_settings = mode == FTP_UPLOAD_MODE_SETTINGS || mode == FTP_UPLOAD_MODE_ALMANAC;
        auto *dialog = new FTP_UPLOAD_DIALOG(owner_callback, is_settings ? 278 : FTP_UPLOAD_CLOSE, TITLES[mode],
                                             mode == FTP_UPLOAD_MODE_ALMANAC ? "reports_set_season_almanac"
                                                                             : "reports_set_online_league",
                                             is_settings ? "Save settings" : "Previous page", 0,
                                             is_settings ? 277 : FTP_UPLOAD_PAGE, is_settings ? "Cancel" : "Close",
                                             0, mode, method_list);
        return open(dialog);
    }
    // For tests that open several dialogs one after another, so that each starts without the last
    // one on the stack.
    void close(DIALOG_BASE *dialog) { remove_dialog_from_screen(page->area_root(), dialog, true); }
    // Sends a code to the dialog's handler. A test passes the control as the source where the
    // handler is to read its new state; otherwise the dialog stands in.
    static int code(FTP_UPLOAD_DIALOG *dialog, intptr_t value, WM_SCREEN_OBJECT *source = nullptr)
    {
        return FTP_UPLOAD_DIALOG::handle_callback(source ? source : dialog, reinterpret_cast<intptr_t>(dialog),
                                                  value);
    }
    // Text cells are WM_SCRIPT objects; a cell of another kind, or an empty one, gives an empty
    // string.
    static std::string cell_text(WM_GRID *grid, int row, int column)
    {
        auto *label = dynamic_cast<WM_SCRIPT *>(grid->get_cell_object(row, column));
        return label ? label->get_text() : std::string();
    }
    // Must run before the dialog is made, as its entries are built from the world's leagues. The
    // new league gets its world pointer and one sub-league first, then the world takes ownership.
    void add_second_league()
    {
        auto added = std::make_unique<LEAGUE>();
        added->league_id = 2;
        added->world = &world();
        added->name.set("Second League");
        added->season_year = SEASON;
        added->sub_leagues.add(std::make_unique<SUB_LEAGUE>());
        world().leagues.add(std::move(added));
    }
    // The age is taken from the present, so a negative one puts the write time in the future:
    // hours(-1) gives a file one hour ahead of now.
    void write_image(const char *name, std::chrono::seconds age)
    {
        const std::string path = database.images_folder->native_path(name);
        write_file_text(path, "png");
        std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() - age);
    }
};

// Numbers from 0 to 5000 are stored as typed; anything larger, negative, empty or not wholly a
// number becomes 0.
TEST_F(FtpUploadDialogTest, TheDaysFieldStoresZeroOutsideNoughtToFiveThousand)
{
    FTP_UPLOAD_DIALOG *dialog = make(FTP_UPLOAD_MODE_INTERACTIVE);
    ASSERT_NE(dialog->days_field(), nullptr);
    struct CASE {
        const char *typed;
        uint16_t stored;
    };
    // 5000 and 5001 lie on the two sides of the limit, and 65535 still fits the 16-bit field.
    // 70000 does not: cut to 16 bits it would be 70000 - 65536 = 4464, which is inside the range.
    for (const CASE &one : {CASE{"5000", 5000}, CASE{"12", 12}, CASE{"0", 0}, CASE{"5001", 0}, CASE{"65535", 0},
                            CASE{"70000", 0}, CASE{"abc", 0}, CASE{"-3", 0}, CASE{"12x", 0}, CASE{"", 0}}) {
        SCOPED_TRACE(one.typed);
        dialog->days_field()->set_text(one.typed);
        code(dialog, FTP_UPLOAD_DAYS, dialog->days_field());
        EXPECT_EQ(dialog->day_count, one.stored);
        // After a save the field shows the stored number, so "12x" turns into "0".
        dialog->save_settings();
        EXPECT_EQ(std::string(dialog->days_field()->get_text()), std::to_string(one.stored));
    }
    // 4464 typed as such is valid. The 0 for 70000 above therefore comes from testing the full
    // number before it is narrowed.
    EXPECT_EQ(parse_report_day_count("4464"), 4464);
}

// With one league the grid has a header and the league's row. From two leagues on, "Select All"
// and "Unselect All" come between them.
TEST_F(FtpUploadDialogTest, SelectRowsComeWithTwoLeaguesAndChangeAColumnEverywhere)
{
    FTP_UPLOAD_DIALOG *one = make(FTP_UPLOAD_MODE_INTERACTIVE);
    ASSERT_EQ(one->league_entries.size(), 1u);
    EXPECT_EQ(cell_text(one->leagues(), 1, 0), "Engine League");
    EXPECT_EQ(one->button_of(FTP_UPLOAD_ALL_FIRST), nullptr);
    // A new entry has every group but the history.
    for (int slot = 0; slot < REPORTS_SET_FLAG_COUNT; ++slot)
        EXPECT_EQ(one->league_entries[0]->flags[slot], slot == REPORTS_FLAG_HISTORY ? 0 : 1) << slot;
    // A box's code is the first box's code, plus 100 for each entry before it, plus the slot of
    // its flag.
    auto *history_box = dynamic_cast<WM_CHECK_BOX *>(one->control_of(FTP_UPLOAD_LEAGUE_BOX_FIRST + 7));
    ASSERT_NE(history_box, nullptr);
    EXPECT_FALSE(history_box->is_checked());
    close(one);

    add_second_league();
    // A new dialog, since the first was built while there was one league.
    FTP_UPLOAD_DIALOG *two = make(FTP_UPLOAD_MODE_INTERACTIVE);
    ASSERT_EQ(two->league_entries.size(), 2u);
    EXPECT_EQ(cell_text(two->leagues(), 1, 0), "Select All");
    EXPECT_EQ(cell_text(two->leagues(), 2, 0), "Unselect All");
    // These codes count the grid's columns and not the flag slots: offset 6 sets
    // REPORTS_FLAG_HISTORY, whose box above has offset 7. The returned code asks for a rebuild, so
    // the boxes can show the new flags.
    EXPECT_EQ(code(two, FTP_UPLOAD_ALL_FIRST + 6), PMC_REBUILD_PAGE);   // History
    EXPECT_EQ(code(two, FTP_UPLOAD_NONE_FIRST + 1), PMC_REBUILD_PAGE);  // Players
    for (size_t entry = 0; entry < 2; ++entry) {
        SCOPED_TRACE(entry);
        EXPECT_EQ(two->league_entries[entry]->flags[REPORTS_FLAG_HISTORY], 1);
        EXPECT_EQ(two->league_entries[entry]->flags[REPORTS_FLAG_PLAYERS], 0);
        // The teams column was not touched and keeps the 1 of a new entry.
        EXPECT_EQ(two->league_entries[entry]->flags[REPORTS_FLAG_TEAMS], 1);
        auto *box = dynamic_cast<WM_CHECK_BOX *>(
            two->control_of(FTP_UPLOAD_LEAGUE_BOX_FIRST + 100 * intptr_t(entry) + REPORTS_FLAG_HISTORY));
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->is_checked());
    }
    // A box of its own changes only its slot, and the set keeps it.
    auto *box = dynamic_cast<WM_CHECK_BOX *>(two->control_of(FTP_UPLOAD_LEAGUE_BOX_FIRST + 100 + 3));
    ASSERT_NE(box, nullptr);
    box->set_checked(false);
    // 100 stands for the second entry and 3 for the slot, so entry 0 must keep its flag in the
    // same slot.
    code(two, FTP_UPLOAD_LEAGUE_BOX_FIRST + 100 + 3, box);
    EXPECT_EQ(two->league_entries[1]->flags[3], 0);
    EXPECT_EQ(two->league_entries[0]->flags[3], 1);
    two->save_settings();
    // Loaded afresh by name, so the flags checked below come from the saved set and not from the
    // dialog.
    REPORTS_SET saved;
    ASSERT_TRUE(saved.load("reports_set_online_league"));
    ASSERT_EQ(saved.items.count(), 2);
    EXPECT_EQ(saved.items.get(1)->flags[3], 0);
    EXPECT_EQ(saved.items.get(1)->flags[REPORTS_FLAG_HISTORY], 1);
}

// The method list, the days field and the button that creates reports are each present in some
// modes only; a control that a mode lacks is looked up as null.
TEST_F(FtpUploadDialogTest, EachModeShowsItsControls)
{
    FTP_UPLOAD_DIALOG *settings = make(FTP_UPLOAD_MODE_SETTINGS);
    EXPECT_NE(settings->method_list(), nullptr);
    EXPECT_NE(settings->days_field(), nullptr);
    EXPECT_EQ(settings->button_of(FTP_UPLOAD_CREATE_REPORTS), nullptr);
    // The settings mode has a single page, so toggling leaves it on page 0 with its own caption.
    settings->toggle_page();
    EXPECT_EQ(settings->page, 0);
    EXPECT_STREQ(settings->button_of_kind(DIALOG_BUTTON_POSITIVE)->get_caption(), "Save settings");
    // The list's choice is the dialog's method.
    settings->method_list()->select_item_by_value(2, true);
    // The handler takes the method from the list it is given, so the item is selected before the
    // code is sent.
    code(settings, FTP_UPLOAD_METHOD_LIST, settings->method_list());
    EXPECT_EQ(settings->upload_method, 2);
    close(settings);

    FTP_UPLOAD_DIALOG *almanac = make(FTP_UPLOAD_MODE_ALMANAC, false);
    EXPECT_EQ(almanac->method_list(), nullptr);
    EXPECT_EQ(almanac->days_field(), nullptr);
    EXPECT_EQ(almanac->button_of(FTP_UPLOAD_CREATE_REPORTS), nullptr);
    close(almanac);

    FTP_UPLOAD_DIALOG *interactive = make(FTP_UPLOAD_MODE_INTERACTIVE);
    EXPECT_EQ(interactive->method_list(), nullptr);
    EXPECT_NE(interactive->button_of(FTP_UPLOAD_CREATE_REPORTS), nullptr);
    EXPECT_STREQ(interactive->button_of_kind(DIALOG_BUTTON_POSITIVE)->get_caption(), "Next page");
}

// The buttons open up in two steps: the reports enable the upload, the archives and the copy, and
// a finished archive then enables its own upload.
TEST_F(FtpUploadDialogTest, TheUploadButtonsWaitForTheReports)
{
    FTP_UPLOAD_DIALOG *dialog = make(FTP_UPLOAD_MODE_INTERACTIVE);
    dialog->toggle_page();
    ASSERT_EQ(dialog->page, 1);
    EXPECT_STREQ(dialog->button_of_kind(DIALOG_BUTTON_POSITIVE)->get_caption(), "Previous page");
    const intptr_t needing_reports[] = {FTP_UPLOAD_FILES, FTP_UPLOAD_CREATE_ARCHIVE, FTP_UPLOAD_CREATE_PHP_ARCHIVE,
                                        FTP_UPLOAD_COPY_FILES};
    for (intptr_t one : needing_reports) {
        ASSERT_NE(dialog->button_of(one), nullptr) << one;
        EXPECT_FALSE(dialog->button_of(one)->is_enabled()) << one;
    }
    EXPECT_STREQ(dialog->button_of(FTP_UPLOAD_FILES)->get_caption(), "Upload report files now");
    EXPECT_FALSE(dialog->button_of(FTP_UPLOAD_UPLOAD_ARCHIVE)->is_enabled());
    EXPECT_FALSE(dialog->button_of(FTP_UPLOAD_UPLOAD_MYSQL)->is_enabled());

    // Back to the first page, where the button that creates the reports is.
    dialog->toggle_page();
    code(dialog, FTP_UPLOAD_CREATE_REPORTS);
    EXPECT_TRUE(dialog->reports_created);
    // Creating the reports turns to the upload page by itself; the test does not toggle again.
    EXPECT_EQ(dialog->page, 1);
    frames();   // the rebuild
    for (intptr_t one : needing_reports)
        EXPECT_TRUE(dialog->button_of(one)->is_enabled()) << one;
    // In the file list a line starting with "c" and a tab names a report page; the images in the
    // next test have "i".
    EXPECT_NE(listed_text("reports_set_online_league").find("c\tpage_"), std::string::npos);

    // An archive made enables its upload at once.
    code(dialog, FTP_UPLOAD_CREATE_ARCHIVE);
    EXPECT_TRUE(dialog->transfer.plain_archive_created);
    EXPECT_TRUE(dialog->button_of(FTP_UPLOAD_UPLOAD_ARCHIVE)->is_enabled());
}

// The list holds images written after the logged moment. With no date logged all are taken, so the
// same old file is listed first and left out later.
TEST_F(FtpUploadDialogTest, TheUploadDateDecidesWhichImagesAreListed)
{
    FTP_UPLOAD_DIALOG *dialog = make(FTP_UPLOAD_MODE_INTERACTIVE);
    write_image("old.png", std::chrono::hours(2));
    // Removes the date file, so the first run starts with no date whatever the fixture had left.
    code(dialog, FTP_UPLOAD_RESET_DATE);
    EXPECT_FALSE(std::filesystem::exists(settings_path(UPLOAD_DATE_FILE_NAME)));
    EXPECT_FALSE(dialog->load_upload_date().is_set());
    ASSERT_TRUE(dialog->create_reports());
    EXPECT_NE(listed_text("reports_set_online_league").find("i\told.png"), std::string::npos);

    code(dialog, FTP_UPLOAD_LOG_DATE);
    EXPECT_TRUE(dialog->load_upload_date().is_set());
    write_image("new.png", std::chrono::hours(-1));   // written after the logged moment
    ASSERT_TRUE(dialog->create_reports());
    const std::string listed = listed_text("reports_set_online_league");
    // Two hours old, so written before the moment just logged.
    EXPECT_EQ(listed.find("i\told.png"), std::string::npos);
    EXPECT_NE(listed.find("i\tnew.png"), std::string::npos);
    // One box comes from resetting the date and one from logging it; creating the reports must add
    // none with this title.
    size_t date_boxes = 0;
    for (const MESSAGE_BOX_REQUEST &box : headless->message_boxes())
        date_boxes += box.title_utf8 == "Log date & time";
    EXPECT_EQ(date_boxes, 2u);

    // A short or zero date is no date.
    for (const std::string &bytes : {std::string("\0\x05", 2), std::string(8, '\0')}) {
        // Both strings are built with a length, because they contain zero bytes: one is two bytes
        // long, the other eight zeros.
        write_file_text(settings_path(UPLOAD_DATE_FILE_NAME), bytes);
        EXPECT_FALSE(dialog->load_upload_date().is_set());
    }
}

// The folder's text is the same whether it is set before the upload page is built or read from the
// control on it.
TEST_F(FtpUploadDialogTest, TheCopyFolderShowsShortenedOrNotSet)
{
    FTP_UPLOAD_DIALOG *dialog = make(FTP_UPLOAD_MODE_INTERACTIVE);
    EXPECT_STREQ(dialog->get_copy_folder_text().c_str(), "Folder to copy files into: (not set)");
    // 75 characters, so longer than the 60 the text is shortened to.
    const std::string path = "/home/somebody/a/rather/long/path/to/the/league/website/copy/of/the/reports";
    dialog->set_copy_folder(path.c_str());
    const std::string shown = dialog->get_copy_folder_text().c_str();
    EXPECT_EQ(shown, "Folder to copy files into: " + std::string(shorten_path_text(path.c_str(), 60).c_str()));
    // The limit of 60 holds for the path alone; the words in front come on top of it.
    EXPECT_LE(shown.size(), std::string("Folder to copy files into: ").size() + 60);
    dialog->toggle_page();
    ASSERT_NE(dialog->copy_folder_shown(), nullptr);
    EXPECT_EQ(std::string(dialog->copy_folder_shown()->get_text()), shown);
    // A folder set once the page is built enables the copy.
    dialog->set_copy_folder(home.path().c_str());
    EXPECT_TRUE(dialog->button_of(FTP_UPLOAD_COPY_FILES)->is_enabled());
    // An empty path means that no folder is set, and the button is disabled without a rebuild.
    dialog->set_copy_folder("");
    EXPECT_FALSE(dialog->button_of(FTP_UPLOAD_COPY_FILES)->is_enabled());
}

// Help topics are recorded in the order they are asked for: F1 gives the dialog's own id and the
// chooser's button a topic of its own.
TEST_F(FtpUploadDialogTest, HelpOpensTheDialogsPageAndTheChoosersPage)
{
    FTP_UPLOAD_DIALOG *dialog = make(FTP_UPLOAD_MODE_INTERACTIVE);
    press_key(VK_F1);
    code(dialog, FTP_UPLOAD_CHOOSER_HELP);
    EXPECT_EQ(dialog_league_record().help_topics, (std::vector<int32_t>{FTP_UPLOAD_DIALOG_ID, 1026}));
    // The chooser opens on the stack and reports its choice back.
    code(dialog, FTP_UPLOAD_SELECT_FOLDER);
    ASSERT_NE(dialog->folder_chooser, nullptr);
    // The chooser's answer comes back as a code to the dialog, which stores the folder in transfer
    // and returns the code that takes the chooser off the stack.
    EXPECT_EQ(code(dialog, FTP_UPLOAD_CHOOSER_OK), PMC_REMOVE_FROM_DIALOG_STACK);
    EXPECT_STRNE(dialog->transfer.copy_folder.c_str(), "");
}

TEST_F(FtpUploadDialogTest, TheOpenersButtonsFlipThePageAndClose)
{
    FTP_UPLOAD_DIALOG *dialog = make(FTP_UPLOAD_MODE_INTERACTIVE);
    // The router acts on the dialog that open_ftp_upload_dialog points to and ignores others. Both
    // calls return PMC_NOTHING, so the page tells them apart: had this one flipped it too, two
    // flips would have ended on page 0.
    EXPECT_EQ(route_ftp_upload_dialog_button(dialog, FTP_UPLOAD_PAGE), PMC_NOTHING);   // not the open one
    open_ftp_upload_dialog = dialog;
    EXPECT_EQ(route_ftp_upload_dialog_button(dialog, FTP_UPLOAD_PAGE), PMC_NOTHING);
    EXPECT_EQ(dialog->page, 1);
    EXPECT_EQ(route_ftp_upload_dialog_button(dialog, FTP_UPLOAD_CLOSE), PMC_REMOVE_FROM_DIALOG_STACK);
    EXPECT_EQ(std::string(dialog->status()->get_text()), "Upload canceled.");
    // The pointer is global and outlives the test, while the dialog does not.
    open_ftp_upload_dialog = nullptr;
}

// The Automator's run of each method, to the loopback server.
class FtpUploadDialogRunTest : public FtpUploadDialogTest {
protected:
    // Without a server the test is skipped and area stays empty. Otherwise the world's report
    // upload is pointed at a fresh folder, so it must be done before a dialog is made.
    void SetUp() override
    {
        FtpUploadDialogTest::SetUp();
        if (!read_ftp_test_server(&server))
            GTEST_SKIP() << "no test FTP server (scripts/services start)";
        area = make_ftp_test_area(server.root, "report_run");
        report_dialogs_fixture::use_report_server(&world().report_upload, server, area);
    }
    // Also runs after a skip. The test for an empty area matters: without a name the path would be
    // the server's root, and remove_all would clear more than this test made.
    void TearDown() override
    {
        if (!area.empty())
            std::filesystem::remove_all(server.root + "/" + area);
        FtpUploadDialogTest::TearDown();
    }
    FTP_TEST_SERVER server;
    std::string area;
};

// Method 0 leaves the single pages on the server, 1 and 2 an archive, and 2 also asks for the
// unpack script to be opened.
TEST_F(FtpUploadDialogRunTest, EachMethodRunsFromTheReportsToTheServer)
{
    for (int32_t method : {0, 1, 2}) {
        SCOPED_TRACE(method);
        REPORTS_SET set;
        ASSERT_TRUE(set.load("reports_set_online_league"));
        // The constructor takes no method, so it is put into the set and written with
        // write_binary_copy() before the dialog is made.
        set.upload_method = method;
        ASSERT_TRUE(set.write_binary_copy());
        FOLDER scripts("$MYCUSTDATA/online_scripts", true);
        // A stub for the unpack script, so that the run finds a file of that name in the scripts
        // folder.
        write_file_text(scripts.native_path(REPORT_UNPACK_SCRIPT), "<?php ?>");
        // Never opened on a page, so no stack owns it; the unique_ptr frees it at the end of each
        // pass.
        auto dialog = std::make_unique<FTP_UPLOAD_DIALOG>(owner_callback, FTP_UPLOAD_CLOSE, "Create Reports & FTP Upload",
                                                          "reports_set_online_league", "Previous page", 0,
                                                          FTP_UPLOAD_PAGE, "Close", 0, FTP_UPLOAD_MODE_UNATTENDED, true);
        EXPECT_TRUE(dialog->run_unattended());
        const std::string served = server.root + "/" + area;
        if (method == 0)
            EXPECT_TRUE(std::filesystem::exists(served + "/html/teams/page_55_1_-1.html") ||
                        !std::filesystem::is_empty(served + "/html/teams"));
        else
            EXPECT_TRUE(std::filesystem::exists(served + "/reports.tar.gz"));
        EXPECT_EQ(dialog->transfer.open_unpack_script, method == 2);
        // Emptied between methods. Otherwise the archive left by method 1 would satisfy the check
        // for method 2.
        std::filesystem::remove_all(served);
        std::filesystem::create_directories(served);
    }
}

} // namespace
