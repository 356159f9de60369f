// addons_dialog_test.cpp - Add-Ons Central on a headless screen: the first
// frame fetches the lists (the default server unreachable, so marked), the
// default server stays, a league add-on asks for a game, and the selected
// add-on's details and action buttons follow its state.
#include "dialogs/online/addons_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "online/addons/addon_install.h"
#include "online/http/http_progress.h"
#include "platform/input.h"
#include "support/dialog_league_fixture.h"
#include "support/fake_league_server.h"
#include "ui/game/progress_dialog.h"
#include "support/file_contents.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/script.h"

namespace {

// The presenters below are lambdas without captures, so the list they write to has to be reachable
// from outside the fixture. It lives as long as the process, which is why SetUp clears it.
std::vector<std::string> &addons_boxes()
{
    static std::vector<std::string> titles;
    return titles;
}

class AddonsDialogTest : public DialogLeagueTest {
protected:
    void SetUp() override
    {
        DialogLeagueTest::SetUp();
        addons_boxes().clear();
        // Installed after the base class's SetUp, so that this presenter is the one in force. Each
        // box is recorded as "title: text" and answered with its default, so no test waits for a
        // user.
        set_msgbox_presenter([](const MSGBOX_REQUEST &request) {
            addons_boxes().push_back(std::string(request.title) + ": " + request.text);
            return msgbox_default_answer(request.kind);
        });
    }
    void TearDown() override
    {
        // A test may never have opened a dialog, or a press may have closed it, so both are
        // checked. The removal needs the page and so comes before the base class's TearDown.
        if (dialog && is_on_dialog_stack(dialog))
            remove_dialog_from_screen(page->area_root(), dialog, true);
        set_msgbox_presenter(nullptr);
        DialogLeagueTest::TearDown();
    }
    // Reads a cell whether it holds a button or a label. A missing cell or another kind of object
    // reads as an empty text, so a test fails on the comparison instead of crashing.
    static std::string text_of(WM_GRID *grid, int row, int column)
    {
        WM_SCREEN_OBJECT *cell = grid->get_cell_object(row, column);
        if (auto *button = dynamic_cast<WM_BUTTON *>(cell))
            return button->get_caption();
        if (auto *label = dynamic_cast<WM_SCRIPT *>(cell))
            return label->get_text();
        return "";
    }
    // Sends the value straight to the dialog's callback and then runs frames, so the tests look at
    // the grids after the dialog has reacted.
    int press(intptr_t value)
    {
        const int code = ADDONS_DIALOG::handle_callback(dialog, reinterpret_cast<intptr_t>(dialog), value);
        frames();
        return code;
    }
    // A downloaded league add-on in the catalogue.
    void add_league_addon()
    {
        // Needs an open dialog, because the record goes into that dialog's catalogue.
        ADDON_FILE record;
        record.title = "League Pack";
        record.host = "example.test";
        record.name = "league_pack.tar";
        // This target is what makes it a league add-on: the details name the league database
        // folder, and installing asks for a loaded game.
        record.target = "$leaguedata";
        ASSERT_TRUE(dialog->addon_catalogue().add_addon_file(record));
        // The file is written before the states are refreshed, so the refresh finds it in the
        // downloads folder. Its content does not matter to these tests.
        write_file_text(dialog->addon_catalogue().downloads.native_path("league_pack.tar"), std::string(1024, '\0'));
        dialog->addon_catalogue().refresh_addon_states();
    }

    ADDONS_DIALOG *dialog = nullptr;
};

TEST_F(AddonsDialogTest, TheFirstFrameMarksTheUnreachableDefaultServerWhichCannotBeRemoved)
{
    dialog = open(new ADDONS_DIALOG(nullptr));
    WM_GRID *servers = dialog->server_grid();
    ASSERT_NE(servers, nullptr);
    EXPECT_EQ(text_of(servers, 0, 0), "Available Servers");
    EXPECT_EQ(text_of(servers, 1, 0), "KVRN Dozeraduzodo*");
    EXPECT_EQ(text_of(servers, 2, 0), "* indicates no add-on found on the server.");
    // The base value plus 0 names the first server, which stands in row 1 below the heading.
    press(ADDONS_REMOVE_SERVER_BASE);
    EXPECT_EQ(addons_boxes(),
              std::vector<std::string>{"Remove Server: You cannot delete the KVRN Dozeraduzodo server from this list!"});
    // The grid is fetched again, so the check does not rest on the pointer taken before the press.
    EXPECT_EQ(text_of(dialog->server_grid(), 1, 0), "KVRN Dozeraduzodo*");
    EXPECT_EQ(text_of(dialog->detail_grid(), 0, 1), "Please select an add-on from the list on the left!");
}

TEST_F(AddonsDialogTest, ALeagueAddonWithoutALeagueAsksForAGameAndShowsItsDetails)
{
    dialog = open(new ADDONS_DIALOG(nullptr));
    add_league_addon();
    // The base value plus 0 selects the first add-on; it has index 0 in the catalogue and row 1 in
    // the grid.
    press(ADDONS_SELECT_BASE);
    EXPECT_EQ(dialog->selected(), 0);
    EXPECT_EQ(text_of(dialog->addon_grid(), 1, 0), "League Pack");
    EXPECT_EQ(text_of(dialog->addon_grid(), 1, 1), "Install");
    EXPECT_EQ(text_of(dialog->detail_grid(), 4, 1), "League database folder");
    EXPECT_EQ(text_of(dialog->detail_grid(), 7, 1), "(No link provided)");
    press(ADDONS_INSTALL_BASE);
    ASSERT_EQ(addons_boxes().size(), 1u);
    // A search from the end that may start no later than position 0 gives 0 exactly when the text
    // begins with these words, so the rest of the message is left open.
    EXPECT_EQ(addons_boxes()[0].rfind("No game loaded: You cannot install this file because there's no game loaded", 0),
              0u);
    // The refused installation must leave the add-on's state as it was.
    EXPECT_FALSE(dialog->addon_catalogue().files[0]->installed);
}

}   // namespace

namespace {

// A cancel asked for during a slow download: the first question answered
// No goes on to the whole file, Yes stops it and leaves nothing.
int cancel_answer = MSGBOX_ANSWER_NO;

// Downloads the same record twice, first answering No and then Yes to the cancel question. The
// catalogue is used without a dialog, so the fixture's dialog pointer stays null.
TEST_F(AddonsDialogTest, ACancelAnsweredNoGoesOnAndYesLeavesNoPartialFile)
{
    install_game_progress_dialog();
    FAKE_LEAGUE_SERVER server;
    ASSERT_TRUE(server.is_running());
    HTTP_TRANSFER_HOOKS hooks;
    // The empty pause hook lets the transfer's pauses pass without waiting.
    hooks.pause_ms = [](int32_t) {};
    // The key is set again on every pump step, so the question may come more than once. The check
    // below therefore looks for the question in the list and does not count it.
    hooks.pump_step = [] { last_key = VK_ESCAPE; };   // Escape during the transfer
    set_http_transfer_hooks(hooks);
    // Replaces the fixture's presenter for this test. Boxes titled "Question" get cancel_answer, a
    // variable outside the test because the lambda captures nothing; the others get their default
    // answer.
    set_msgbox_presenter([](const MSGBOX_REQUEST &request) {
        addons_boxes().push_back(std::string(request.title) + ": " + request.text);
        return std::string(request.title) == "Question" ? cancel_answer : msgbox_default_answer(request.kind);
    });
    ADDON_CATALOGUE catalogue(nullptr);
    ADDON_FILE record;
    record.host = server.address("").c_str();
    // Asks for 60000 bytes in chunks of 2000 with 20 ms between them: 30 chunks, or about 600 ms,
    // which leaves time for the Escape key to arrive in mid-transfer.
    record.name = "slow?bytes=60000&chunk=2000&delay_ms=20";
    ASSERT_TRUE(catalogue.add_addon_file(record));
    // The catalogue keeps ownership, so this pointer is good while the record stays in its list.
    ADDON_FILE *file = catalogue.files.back().get();
    const std::string local = catalogue.downloads.native_path(record.name.c_str());

    cancel_answer = MSGBOX_ANSWER_NO;
    download_addon_file(&catalogue, file);
    EXPECT_TRUE(file->downloaded);
    EXPECT_EQ(file_text(local).size(), 60000u);
    EXPECT_NE(std::find(addons_boxes().begin(), addons_boxes().end(),
                        "Question: Are you sure you want to cancel the download?"),
              addons_boxes().end());

    cancel_answer = MSGBOX_ANSWER_YES;
    // The complete file of the first run is still on disk here. After the cancel neither it nor a
    // part of the new one may remain, and the flag must be cleared.
    download_addon_file(&catalogue, file);
    EXPECT_FALSE(file->downloaded);
    EXPECT_FALSE(std::filesystem::exists(local));
    // This message is found in the league fixture's own record, not in addons_boxes().
    EXPECT_EQ(dialog_league_record().boxes.back(), "ADDONS_DIALOG::download_file - could not download file");
    // The hooks reach beyond this test; left in place, they would press Escape during later
    // transfers.
    reset_http_transfer_hooks();
}

}   // namespace
