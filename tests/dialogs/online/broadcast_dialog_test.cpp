// broadcast_dialog_test.cpp - the broadcast options on the headless screen:
// the interval's limits, the address following the target path at once,
// two league boxes a row, and the test upload against the loopback FTP
// server with its "Open test page" box.
#include "dialogs/online/broadcast_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "model/leagues/league.h"
#include "online_dialog_fixture.h"
#include "support/ftp_test_server.h"
#include "support/source_data.h"
#include "ui/game/message_box.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/text_edit.h"

namespace fs = std::filesystem;

namespace {

class BroadcastDialogTest : public OnlineDialogTest {
protected:
    BROADCAST_DIALOG *open_broadcast() { return open(new BROADCAST_DIALOG()); }
    // Stands in for a user's typing: it puts the text into the edit field in column 1 and then
    // calls the handler with the field as sender, the dialog as its data and the field's own extra
    // as the value. The handler is what carries the text into the world's settings.
    static int type(BROADCAST_DIALOG *dialog, int row, const char *text)
    {
        auto *edit = dynamic_cast<WM_TEXT_EDIT *>(dialog->grid()->get_cell_object(row, 1));
        EXPECT_NE(edit, nullptr);
        edit->set_text(text);
        return BROADCAST_DIALOG::handle_callback(edit, reinterpret_cast<intptr_t>(dialog), edit->extra);
    }
};

TEST_F(BroadcastDialogTest, TheIntervalKeepsTenToSixHundredSeconds)
{
    BROADCAST_DIALOG *dialog = open_broadcast();
    // The values below and above the range move to the nearer limit, the limits themselves stay,
    // and a text that is no number gives 10. The order matters: "x" follows "600", so its 10
    // cannot be left over from the case before.
    for (const auto &[typed, seconds] : {std::pair{"5", 10}, {"601", 600}, {"10", 10}, {"600", 600}, {"x", 10}}) {
        type(dialog, 2, typed);
        EXPECT_EQ(world().broadcast_interval, seconds) << typed;
    }
}

TEST_F(BroadcastDialogTest, ANewTargetPathChangesTheAddressAtOnce)
{
    // The address is set before the dialog opens, so that the first check sees it in the address
    // field.
    world().report_upload.url = "http://www.league.org/reports/";
    BROADCAST_DIALOG *dialog = open_broadcast();
    EXPECT_STREQ(dialog->address_field()->get_text(), "http://www.league.org/reports/real_time_sim/index.html");
    // The typed path is live\now, with one backslash. The setting keeps it as typed, while the
    // address shows it with a forward slash, between the report address and real_time_sim.
    type(dialog, 5, "live\\now");
    EXPECT_STREQ(world().broadcast_target_path.c_str(), "live\\now");
    EXPECT_STREQ(dialog->address_field()->get_text(), "http://www.league.org/reports/live/now/real_time_sim/index.html");
}

TEST_F(BroadcastDialogTest, FiveLeaguesGiveThreeRowsOfBoxesThatSetTheirFlags)
{
    // Four leagues join the one the fixture already has. The flag of league 3 is set before the
    // dialog opens, so its box must start out ticked.
    add_leagues(4);
    world().get_league(3)->broadcast_real_time_sim = 1;
    BROADCAST_DIALOG *dialog = open_broadcast();
    std::vector<int> boxes_per_row;
    // The league boxes begin in row 8 with two to a row, so five leagues fill rows 8 and 9 and
    // leave one box in row 10.
    for (int row = 8; row < dialog->grid()->get_row_count(); ++row) {
        int boxes = 0;
        for (int column = 0; column < 2; ++column)
            boxes += dynamic_cast<WM_CHECK_BOX *>(dialog->grid()->get_cell_object(row, column)) ? 1 : 0;
        boxes_per_row.push_back(boxes);
    }
    EXPECT_EQ(boxes_per_row, (std::vector<int>{2, 2, 1}));
    // The third box has index 2, which gives row 8 + 2 / 2 = 9 and column 2 % 2 = 0.
    auto *third = dynamic_cast<WM_CHECK_BOX *>(dialog->grid()->get_cell_object(9, 0));
    ASSERT_NE(third, nullptr);
    EXPECT_TRUE(third->is_checked());
    third->set_checked(false);
    // Changing the box is followed by the callback, which gets the box and its extra and writes
    // the flag to the league that belongs to it.
    BROADCAST_DIALOG::handle_callback(third, reinterpret_cast<intptr_t>(dialog), third->extra);
    EXPECT_EQ(world().get_league(3)->broadcast_real_time_sim, 0);
    auto *first = dynamic_cast<WM_CHECK_BOX *>(dialog->grid()->get_cell_object(8, 0));
    first->set_checked(true);
    BROADCAST_DIALOG::handle_callback(first, reinterpret_cast<intptr_t>(dialog), first->extra);
    EXPECT_EQ(world().get_league(LEAGUE_ID)->broadcast_real_time_sim, 1);
}

// Runs the same upload twice from one open dialog, first with a wrong password and then with the
// right one, so that the password is what separates the two results.
TEST_F(BroadcastDialogTest, TheTestUploadShowsTheTestPageOnlyWhenItWorked)
{
    FTP_TEST_SERVER server;
    // The upload needs a running FTP service, so the test is skipped where none is set up.
    if (!read_ftp_test_server(&server))
        GTEST_SKIP() << "no test FTP server (scripts/services start)";
    FOLDER templates;
    ASSERT_TRUE(templates.set_path("$MYCUSTDATA/templates", true));
    // The test page's template is put into the custom data folder before the upload is started.
    fs::copy_file(fs::path(source_data_folder()) / "templates" / "test_page.tpl", templates.native_path("test_page.tpl"),
                  fs::copy_options::overwrite_existing);
    // The area is a folder below the server's root on this machine. The same name after a slash is
    // the remote path, which lets the test look for the uploaded file directly on disk.
    const std::string area = make_ftp_test_area(server.root, "broadcast");
    // A reference to the world's own settings, so the password changed further down counts for the
    // second upload without opening the dialog again.
    FTP_SETTINGS &account = world().report_upload;
    account.host = server.host.c_str();
    account.user_name = server.user.c_str();
    account.password = "wrong";
    account.port = server.port;
    account.mode = FTP_SETTINGS::MODE_PASSIVE;
    account.remote_path = ("/" + area).c_str();
    account.url = "http://www.league.org/reports/";
    world().broadcast_target_path = "live";
    BROADCAST_DIALOG *dialog = open_broadcast();
    BROADCAST_DIALOG::handle_callback(dialog, reinterpret_cast<intptr_t>(dialog), BROADCAST_TEST);
    frames();
    ASSERT_EQ(online_dialog_boxes().size(), 1u);
    EXPECT_EQ(online_dialog_boxes()[0].title, "FTP Connection");
    // After the failure the broadcast dialog is still on top, so no "Open test page" box was put
    // over it.
    EXPECT_EQ(top_dialog(), dialog);

    account.password = server.password.c_str();
    online_dialog_boxes().clear();
    BROADCAST_DIALOG::handle_callback(dialog, reinterpret_cast<intptr_t>(dialog), BROADCAST_TEST);
    frames();
    EXPECT_TRUE(fs::exists(server.root + "/" + area + "/live/real_time_sim/index.html"));
    // The question after a successful upload is a real dialog on the stack, so it is looked for
    // there and not in the list of recorded boxes.
    auto *box = dynamic_cast<MESSAGE_BOX *>(top_dialog());
    ASSERT_NE(box, nullptr);
    EXPECT_STREQ(box->get_title(), "Open test page");
    // Answers the box by calling the handler with the box as sender. The returned code asks for
    // the box's removal, and the headless backend records the address that was opened.
    EXPECT_EQ(BROADCAST_DIALOG::handle_callback(box, reinterpret_cast<intptr_t>(dialog), BROADCAST_OPEN_TEST_PAGE),
              PMC_REMOVE_FROM_DIALOG_STACK);
    ASSERT_FALSE(headless->opened_addresses().empty());
    EXPECT_EQ(headless->opened_addresses().back(), "http://www.league.org/reports/live/real_time_sim/index.html");
    // The area lies in the FTP server's folder, so the test removes it itself.
    fs::remove_all(server.root + "/" + area);
}

TEST_F(BroadcastDialogTest, OkClosesAndF1OpensItsHelp)
{
    BROADCAST_DIALOG *dialog = open_broadcast();
    press_key(VK_F1);
    ASSERT_FALSE(dialog_league_record().help_topics.empty());
    EXPECT_EQ(dialog_league_record().help_topics.back(), BROADCAST_DIALOG_ID);
    // The handler is called directly, so closing is checked by the code it returns and not by the
    // dialog leaving the stack.
    EXPECT_EQ(BROADCAST_DIALOG::handle_callback(dialog, reinterpret_cast<intptr_t>(dialog), BROADCAST_OK),
              PMC_REMOVE_FROM_DIALOG_STACK);
}

}  // namespace
