// ftp_info_dialog_test.cpp - the online league settings dialog on the
// headless screen: the commissioner's fields in their stored forms, SSL's
// port, the script button, the league file name's default, the general
// manager's views and local options, "Cancel" and "Save & Close", and the
// account data file copied in and checked with the right and a wrong key.
#include "dialogs/online/ftp_info_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/app_state.h"
#include "dialogs/game/select_file_dialog.h"
#include "model/world/account_data_files.h"
#include "online/settings/local_connection_options.h"
#include "online_dialog_fixture.h"
#include "platform/config_file.h"
#include "platform/folder.h"
#include "ui/game/enter_text_dialog.h"
#include "ui/game/message_box.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/hyper_text.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/text_edit.h"

namespace fs = std::filesystem;

namespace {

class FtpInfoDialogTest : public OnlineDialogTest {
protected:
    // The role is set before the dialog is made, because the rows depend on it. A wrong type gives
    // null with a failed EXPECT; ASSERT can't be used in a function that returns a value, so
    // callers assert on the result.
    FTP_INFO_DIALOG *open_settings(bool commissioner)
    {
        play_as(commissioner);
        auto *dialog = dynamic_cast<FTP_INFO_DIALOG *>(make_ftp_info_dialog());
        EXPECT_NE(dialog, nullptr);
        return dialog ? open(dialog) : nullptr;
    }
    // The grid's control that reports the code.
    static WM_SCREEN_OBJECT *control(FTP_INFO_DIALOG *dialog, intptr_t code)
    {
        // A dialog without a grid, as in an official league, skips the loop and gives null.
        WM_GRID *grid = dialog->grid();
        for (int row = 0; grid && row < grid->get_row_count(); ++row)
            for (int column = 0; column < 3; ++column) {
                WM_SCREEN_OBJECT *cell = grid->get_cell_object(row, column);
                // A list box carries its code in list_extra, other controls in extra. The two are
                // kept apart so that a list box is never matched by its extra.
                if (auto *list = dynamic_cast<WM_LIST_BOX *>(cell); list && list->list_extra == code)
                    return list;
                if (cell && !dynamic_cast<WM_LIST_BOX *>(cell) && cell->extra == code)
                    return cell;
            }
        // Null says that no row holds the code. Several tests use this to show that a row is
        // absent.
        return nullptr;
    }
    // Types the text into the edit as its change notice reports it.
    static int type(FTP_INFO_DIALOG *dialog, intptr_t code, const char *text)
    {
        // A missing or different control fails the test with the code in the message and returns
        // PMC_NOTHING, so the rest of the test can go on.
        auto *edit = dynamic_cast<WM_TEXT_EDIT *>(control(dialog, code));
        EXPECT_NE(edit, nullptr) << code;
        if (!edit)
            return PMC_NOTHING;
        edit->set_text(text);
        // The edit is the source of the callback and the dialog travels as the integer argument,
        // as for a real notice.
        return FTP_INFO_DIALOG::handle_callback(edit, reinterpret_cast<intptr_t>(dialog), code);
    }
    // Works like type(), with the box's new state set before the handler is told. The handler is
    // called whether or not the state changed.
    static int toggle(FTP_INFO_DIALOG *dialog, intptr_t code, bool checked)
    {
        auto *box = dynamic_cast<WM_CHECK_BOX *>(control(dialog, code));
        EXPECT_NE(box, nullptr) << code;
        if (!box)
            return PMC_NOTHING;
        box->set_checked(checked);
        return FTP_INFO_DIALOG::handle_callback(box, reinterpret_cast<intptr_t>(dialog), code);
    }
    // The index is the position in the list, counted from 0. It is selected first, so that the
    // handler finds the new choice.
    static int choose(FTP_INFO_DIALOG *dialog, intptr_t code, int index)
    {
        auto *list = dynamic_cast<WM_LIST_BOX *>(control(dialog, code));
        EXPECT_NE(list, nullptr) << code;
        if (!list)
            return PMC_NOTHING;
        list->select_index(index, true);
        return FTP_INFO_DIALOG::handle_callback(list, reinterpret_cast<intptr_t>(dialog), code);
    }
    // The control found for the code is the source of the callback. If there is none the source is
    // null, which is also what the tests pass for codes such as FTP_INFO_CANCEL.
    static int press(FTP_INFO_DIALOG *dialog, intptr_t code)
    {
        return FTP_INFO_DIALOG::handle_callback(control(dialog, code), reinterpret_cast<intptr_t>(dialog), code);
    }
};

// The handler writes straight into the world, so each field is checked there without a save. Hosts
// and paths are stored in a tidied form, not letter for letter.
TEST_F(FtpInfoDialogTest, TheCommissionersFieldsAreStoredAsTheyAreTyped)
{
    // Emptied before the dialog opens, because the default name is filled in on opening.
    world().league_file_upload.league_file_name = "";
    world().league_file_download.league_file_name = "";
    FTP_INFO_DIALOG *dialog = open_settings(true);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->is_commissioner());
    // An empty league file name takes the saved game's name.
    EXPECT_STREQ(world().league_file_upload.league_file_name.c_str(), "Online League");
    EXPECT_STREQ(world().league_file_download.league_file_name.c_str(), "Online League");

    // A field's code is its group plus an offset that means the same in each group used here: 0
    // the host, 2 the password, 3 the port, 5 the remote path, 6 the test button and 9 the mode.
    type(dialog, FTP_INFO_UPLOAD_GROUP + 0, "FTP.Example.ORG\\");
    type(dialog, FTP_INFO_UPLOAD_GROUP + 5, "a\\b");
    type(dialog, FTP_INFO_REPORT_GROUP + 3, "2121");
    type(dialog, FTP_INFO_TEAM_GROUP + 2, "team secret");
    choose(dialog, FTP_INFO_REPORT_GROUP + 9, 1);
    type(dialog, FTP_INFO_SMTP_SERVER, " SMTP.League.ORG/ ");
    // The host is put in lower case and loses its trailing backslash.
    EXPECT_STREQ(world().league_file_upload.host.c_str(), "ftp.example.org");
    // The typed backslash becomes a slash and a leading slash is added.
    EXPECT_STREQ(world().league_file_upload.remote_path.c_str(), "/a/b");
    EXPECT_EQ(world().report_upload.port, 2121);
    EXPECT_STREQ(world().team_file_transfer.password.c_str(), "team secret");
    EXPECT_EQ(world().report_upload.mode, 1);
    // Choosing mode 1 also switches the secure connection on; it has no control of its own in this
    // test.
    EXPECT_EQ(world().report_upload.use_secure_connection, 1);
    // The blanks at both ends and the trailing slash are dropped, and the letters are made small.
    EXPECT_STREQ(world().smtp_server.c_str(), "smtp.league.org");
    auto *password = dynamic_cast<WM_TEXT_EDIT *>(control(dialog, FTP_INFO_TEAM_GROUP + 2));
    ASSERT_NE(password, nullptr);
    EXPECT_TRUE(password->edit_flags & EDIT_PASSWORD);

    // "Use SSL" sets 465 over a typed port; off keeps it.
    type(dialog, FTP_INFO_SMTP_PORT, "587");
    toggle(dialog, FTP_INFO_USE_SSL, true);
    EXPECT_EQ(world().smtp_port, 465);
    EXPECT_STREQ(dialog->smtp_port()->get_text(), "465");
    // Switching SSL off does not bring the typed 587 back: the port stays 465 and only the flag is
    // cleared.
    toggle(dialog, FTP_INFO_USE_SSL, false);
    EXPECT_EQ(world().smtp_port, 465);
    EXPECT_EQ(world().smtp_use_ssl, 0);
    // Text that is no number is stored as port 0, and the field is rewritten to show what was
    // stored.
    type(dialog, FTP_INFO_SMTP_PORT, "x");
    EXPECT_EQ(world().smtp_port, 0);
    EXPECT_STREQ(dialog->smtp_port()->get_text(), "0");

    // Only the MySQL method makes the scripts.
    ASSERT_NE(dialog->scripts_button(), nullptr);
    // Method 2 comes before each of the others, so the button is enabled each time it has to
    // become disabled, and is also seen coming back.
    for (const auto &[method, enabled] : {std::pair{2, true}, {0, false}, {2, true}, {1, false}}) {
        choose(dialog, FTP_INFO_REPORT_METHOD, method);
        EXPECT_EQ(world().report_upload_mode, method);
        EXPECT_EQ(dialog->scripts_button()->is_enabled(), enabled) << method;
    }
}

TEST_F(FtpInfoDialogTest, TheDownloadsFtpRowsFollowItsCheckBox)
{
    // Set before opening, so that the dialog starts without the FTP rows.
    world().league_file_download.use_ftp = 0;
    FTP_INFO_DIALOG *dialog = open_settings(true);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(control(dialog, FTP_INFO_DOWNLOAD_GROUP + 0), nullptr);
    // Read before the toggle, as the grid is built anew with four more rows.
    const int rows_before = dialog->grid()->get_row_count();
    toggle(dialog, FTP_INFO_DOWNLOAD_GROUP + 8, true);
    // The rows change with the frames after the callback, so the grid must not be read before they
    // have run.
    frames();
    EXPECT_EQ(world().league_file_download.use_ftp, 1);
    EXPECT_NE(control(dialog, FTP_INFO_DOWNLOAD_GROUP + 0), nullptr);
    EXPECT_EQ(dialog->grid()->get_row_count(), rows_before + 4);
}

// Typing changes the world at once and "Cancel" does not take that back. What it leaves out is the
// writing of the settings and the account file.
TEST_F(FtpInfoDialogTest, CancelKeepsTheWorldsEditsAndLeavesDbCfgAlone)
{
    FTP_INFO_DIALOG *dialog = open_settings(true);
    ASSERT_NE(dialog, nullptr);
    // Taken after opening, so that the comparison covers the edit and the cancel alone.
    const std::string before = settings_text();
    type(dialog, FTP_INFO_REPORT_GROUP + 0, "reports.league.org");
    EXPECT_EQ(FTP_INFO_DIALOG::handle_callback(nullptr, reinterpret_cast<intptr_t>(dialog), FTP_INFO_CANCEL),
              PMC_REMOVE_FROM_DIALOG_STACK);
    frames();
    EXPECT_STREQ(world().report_upload.host.c_str(), "reports.league.org");
    EXPECT_EQ(settings_text(), before);
    EXPECT_FALSE(database.settings_folder->file_exists(COMMISH_ACCOUNT_FILE_NAME));
}

// The commissioner's save makes two files, his own and the one for the general managers.
TEST_F(FtpInfoDialogTest, SaveAndCloseWritesBothAccountFiles)
{
    FTP_INFO_DIALOG *dialog = open_settings(true);
    ASSERT_NE(dialog, nullptr);
    type(dialog, FTP_INFO_UPLOAD_GROUP + 2, "upload secret");
    ASSERT_EQ(FTP_INFO_DIALOG::handle_callback(nullptr, reinterpret_cast<intptr_t>(dialog), FTP_INFO_SAVE_AND_CLOSE),
              PMC_REMOVE_FROM_DIALOG_STACK);
    for (const char *name : {COMMISH_ACCOUNT_FILE_NAME, GMS_ACCOUNT_FILE_NAME}) {
        ASSERT_TRUE(database.settings_folder->file_exists(name)) << name;
        // Enciphered: the typed password is not in the file.
        EXPECT_EQ(file_bytes(database.settings_folder->native_path(name)).find("upload secret"), std::string::npos);
    }
    // The password must not turn up in the plain settings file either.
    for (const char *secret : {"upload secret"})
        EXPECT_EQ(settings_text().find(secret), std::string::npos);
    // Cleared in memory first; otherwise the comparison below would hold even if nothing had been
    // loaded.
    world().league_file_upload.password = "";
    ASSERT_TRUE(load_accounts_data_file(&database, ACCOUNT_FILE::COMMISSIONER));
    EXPECT_STREQ(world().league_file_upload.password.c_str(), "upload secret");
}

// The local options are read from the settings file on opening and go back there, and into the
// world, on "Save & Close".
TEST_F(FtpInfoDialogTest, AGeneralManagerSeesTheAccountFileRowsAndHisLocalOptions)
{
    database.settings_file->write_int(PREFER_HTML_SETTING, 1);   // force_ftp_mode stays missing
    FTP_INFO_DIALOG *dialog = open_settings(false);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->is_commissioner());
    ASSERT_NE(dialog->local_mode_menu(), nullptr);
    // A missing setting selects entry 0, the default mode.
    EXPECT_EQ(dialog->local_mode_menu()->get_selected_index(), 0);
    EXPECT_STREQ(dialog->local_mode_menu()->get_caption(), "Use default FTP mode");
    ASSERT_NE(dialog->prefer_html_box(), nullptr);
    EXPECT_TRUE(dialog->prefer_html_box()->is_checked());
    EXPECT_EQ(control(dialog, FTP_INFO_UPLOAD_GROUP + 0), nullptr);   // no commissioner rows
    EXPECT_NE(control(dialog, FTP_INFO_IMPORT_ACCOUNTS), nullptr);
    EXPECT_NE(control(dialog, FTP_INFO_OPEN_SETTINGS_FOLDER), nullptr);
    EXPECT_EQ(control(dialog, FTP_INFO_SUBMIT), nullptr);

    choose(dialog, FTP_INFO_LOCAL_FTP_MODE, 2);
    toggle(dialog, FTP_INFO_PREFER_HTML, false);
    ASSERT_EQ(FTP_INFO_DIALOG::handle_callback(nullptr, reinterpret_cast<intptr_t>(dialog), FTP_INFO_SAVE_AND_CLOSE),
              PMC_REMOVE_FROM_DIALOG_STACK);
    // Starts at -1, which neither setting uses here, so the value must come from the file.
    int32_t stored = -1;
    ASSERT_TRUE(database.settings_file->read_int(FORCE_FTP_MODE_SETTING, &stored));
    EXPECT_EQ(stored, 2);
    // stored still holds 2 from the read before, so a 0 here can only have been read.
    ASSERT_TRUE(database.settings_file->read_int(PREFER_HTML_SETTING, &stored));
    EXPECT_EQ(stored, 0);
    EXPECT_EQ(world().force_ftp_mode, 2);
    EXPECT_EQ(world().prefer_html, 0);
}

TEST_F(FtpInfoDialogTest, AGeneralManagerOfAnOfficialLeagueSeesOnlyTheText)
{
    // Set before opening; with it the dialog builds the introductory text and no grid at all.
    world().online_world_registered = 1;
    FTP_INFO_DIALOG *dialog = open_settings(false);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->grid(), nullptr);
    ASSERT_NE(dialog->intro(), nullptr);
    EXPECT_TRUE(dialog->intro()->visible);
    // Help is the title bar's icon (and F1); the row holds the other two.
    std::vector<std::string> captions;
    // A slot without a button gives null and is skipped, so captions holds the buttons in slot
    // order.
    for (int slot = 0; slot < DIALOG_BUTTON_SLOTS; ++slot)
        if (WM_BUTTON *button = dialog->button_in_slot(slot))
            captions.push_back(button->get_caption());
    EXPECT_EQ(captions, (std::vector<std::string>{"Save & Close", "Cancel"}));
    EXPECT_NE(dialog->help_icon(), nullptr);
    press_key(VK_F1);
    ASSERT_FALSE(dialog_league_record().help_topics.empty());
    EXPECT_EQ(dialog_league_record().help_topics.back(), FTP_INFO_DIALOG_ID);
}

// The file goes the whole way: made under a key, moved out of the settings folder, chosen and
// copied in again, then read with a wrong key and with the right one.
TEST_F(FtpInfoDialogTest, TheAccountFileIsCopiedInAndCheckedWithItsKey)
{
    // The commissioner's file for the general managers, made under a key.
    play_as(true);
    // save_accounts_data() is not handed a key, so the key has to be in the settings before the
    // file is made.
    database.settings_file->write(GMS_ACCOUNT_KEY_SETTING, "TheLeaguesOwnKey2026");
    world().team_file_transfer.host = "teams.league.org";
    ASSERT_TRUE(save_accounts_data(&database, ACCOUNT_FILE::GENERAL_MANAGERS));
    FOLDER user_data;
    ASSERT_TRUE(user_data.set_path("$MYUSERDATA"));
    // Moved and not copied: the settings folder must be without the file, or its presence after
    // the import would prove nothing.
    ASSERT_TRUE(database.settings_folder->move_file(GMS_ACCOUNT_FILE_NAME, user_data));
    // Key and host are emptied, so that the later success depends on the typed key and on what the
    // file holds.
    database.settings_file->write(GMS_ACCOUNT_KEY_SETTING, "");
    world().team_file_transfer.host = "";

    FTP_INFO_DIALOG *dialog = open_settings(false);
    ASSERT_NE(dialog, nullptr);
    press(dialog, FTP_INFO_IMPORT_ACCOUNTS);
    frames();
    auto *chooser = dynamic_cast<SELECT_FILE_DIALOG *>(ftp_info_sub_dialog());
    ASSERT_NE(chooser, nullptr);
    // Points the chooser at the folder with the file. The confirmation is then sent to the
    // dialog's handler, which reads the folder from the chooser.
    chooser->current_folder = user_data;
    EXPECT_EQ(FTP_INFO_DIALOG::handle_callback(nullptr, reinterpret_cast<intptr_t>(dialog), FTP_INFO_IMPORT_OK),
              PMC_REMOVE_FROM_DIALOG_STACK);
    EXPECT_TRUE(database.settings_folder->file_exists(GMS_ACCOUNT_FILE_NAME));
    EXPECT_TRUE(online_dialog_boxes().back().text.rfind("The account data file has been copied!", 0) == 0);

    // The wrong key has twenty characters like the right one, so it is refused for its content and
    // not for its length.
    type(dialog, FTP_INFO_GM_KEY, "AWrongKeyOfTwentyChr");
    press(dialog, FTP_INFO_CHECK_ACCOUNTS);
    EXPECT_EQ(online_dialog_boxes().back().text, "KVRN could not load the account data file!");
    EXPECT_NE(online_dialog_boxes().back().detail.find("accountsdata_gms.dat"), std::string::npos);
    type(dialog, FTP_INFO_GM_KEY, "TheLeaguesOwnKey2026");
    press(dialog, FTP_INFO_CHECK_ACCOUNTS);
    EXPECT_TRUE(box_shown("Success", "Successfully loaded the account data file!"));
    EXPECT_STREQ(world().team_file_transfer.host.c_str(), "teams.league.org");
    // The key that was typed is also kept in the settings file, where it had been emptied above.
    VOND_STRING stored;
    ASSERT_TRUE(database.settings_file->read_string(GMS_ACCOUNT_KEY_SETTING, &stored));
    EXPECT_STREQ(stored.c_str(), "TheLeaguesOwnKey2026");
}

// The fixture's accounts still hold example data, which the test buttons recognise: each answers
// with a box asking for real data first.
TEST_F(FtpInfoDialogTest, TestsOfExampleAccountsConnectNowhere)
{
    FTP_INFO_DIALOG *dialog = open_settings(true);
    ASSERT_NE(dialog, nullptr);
    for (const intptr_t group : {FTP_INFO_UPLOAD_GROUP, FTP_INFO_REPORT_GROUP, FTP_INFO_TEAM_GROUP}) {
        // Cleared for each group, so that the count of one shows that this press gave one box and
        // no second message.
        online_dialog_boxes().clear();
        press(dialog, group + 6);
        ASSERT_EQ(online_dialog_boxes().size(), 1u);
        EXPECT_EQ(online_dialog_boxes()[0].text, "Please enter your FTP login data first!");
    }
    press(dialog, FTP_INFO_DOWNLOAD_GROUP + 6);   // by HTTP: the example address
    EXPECT_EQ(online_dialog_boxes().back().text, "Please enter a valid URL first!");
    press(dialog, FTP_INFO_EMAIL_TEST);
    EXPECT_EQ(online_dialog_boxes().back().text, "Enter your email settings first!");
}

}  // namespace

namespace {

// Submitting has two gates: the league's problems are listed first, and a confirmation then asks
// for a typed word. The second step is entered here by its code, since the first still reports a
// problem.
TEST_F(FtpInfoDialogTest, SubmittingNamesTheProblemAndWantsTheWordSubmit)
{
    FTP_INFO_DIALOG *dialog = open_settings(true);
    ASSERT_NE(dialog, nullptr);
    press(dialog, FTP_INFO_SUBMIT);
    frames();
    auto *box = dynamic_cast<MESSAGE_BOX *>(top_dialog());
    ASSERT_NE(box, nullptr);
    EXPECT_STREQ(box->get_title(), "Submit League to KVRN Online");
    ASSERT_NE(box->message_label(), nullptr);
    // Searched for and not compared whole, as the box holds more text around the problem.
    EXPECT_NE(std::string(box->message_label()->get_text())
                  .find("Please correct the following problem:\n\nYou need to log in at the KVRN online league server!"),
              std::string::npos)
        << box->message_label()->get_text();
    EXPECT_EQ(FTP_INFO_DIALOG::handle_callback(box, reinterpret_cast<intptr_t>(dialog), FTP_INFO_SUBMIT_CANCEL),
              PMC_REMOVE_FROM_DIALOG_STACK);

    // The confirmation itself: anything but "submit" is refused, the prompt stays.
    EXPECT_EQ(FTP_INFO_DIALOG::handle_callback(nullptr, reinterpret_cast<intptr_t>(dialog), FTP_INFO_SUBMIT_CONFIRM),
              PMC_REMOVE_FROM_DIALOG_STACK);
    // The prompt is opened by the confirm code; the frames run before it is looked up.
    frames();
    auto *prompt = dynamic_cast<ENTER_TEXT_DIALOG *>(ftp_info_sub_dialog());
    ASSERT_NE(prompt, nullptr);
    prompt->set_text("yes");
    // PMC_NOTHING keeps the prompt on the stack, where the accepted answer of other steps is
    // PMC_REMOVE_FROM_DIALOG_STACK.
    EXPECT_EQ(FTP_INFO_DIALOG::handle_callback(nullptr, reinterpret_cast<intptr_t>(dialog), FTP_INFO_SUBMIT_CONFIRMED),
              PMC_NOTHING);
    EXPECT_TRUE(box_shown("Submit League", "To confirm the request, you need to type the word 'submit'"));
    // The same prompt must still be the sub-dialog, not a new one in its place.
    EXPECT_EQ(ftp_info_sub_dialog(), prompt);
}

}  // namespace

namespace {

// Uses a real click on the button, so that the way from the button through the page to the handler
// is covered. The tests above call the handler themselves and see just its return code.
TEST_F(FtpInfoDialogTest, AClickOnSaveAndCloseWritesTheChangedOptionAndCloses)
{
    FTP_INFO_DIALOG *dialog = open_settings(false);
    ASSERT_NE(dialog, nullptr);
    toggle(dialog, FTP_INFO_PREFER_HTML, true);
    click(dialog->button_of_kind(DIALOG_BUTTON_POSITIVE));
    // The pointer is compared and not followed, as the closed dialog may no longer exist.
    EXPECT_NE(top_dialog(), dialog);   // closed
    int32_t stored = -1;
    ASSERT_TRUE(database.settings_file->read_int(PREFER_HTML_SETTING, &stored));
    EXPECT_EQ(stored, 1);
    EXPECT_EQ(world().prefer_html, 1);
}

}  // namespace
