// select_manager_dialog_test.cpp - choosing the active human manager of a
// three-team league: the remembered choice, clicks, keys and passwords.
#include "dialogs/league_setup/select_manager_dialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dialogs/league_setup/manager_login.h"
#include "model/people/human_manager.h"
#include "model/world/database.h"
#include "platform/config_file.h"
#include "platform/folder.h"
#include "support/dialog_league_fixture.h"
#include "ui/game/enter_text_dialog.h"
#include "ui/game/message_box.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/text_edit.h"

namespace {

// Each test gets three managers and a settings file in the temporary home folder. The login memory
// is shared by the whole process, so it is reset on both sides of a test; otherwise an accepted
// manager would carry over into the next.
class SelectManagerDialogTest : public DialogLeagueTest {
protected:
    void SetUp() override
    {
        DialogLeagueTest::SetUp();
        reset_manager_login();
        database.settings_folder = std::make_unique<FOLDER>(home.folder());
        database.settings_file = std::make_unique<CONFIG_FILE>(home.folder(), LEAGUE_SETTINGS_FILE_NAME, true);
        // Last names out of id order: the list shows Adams, Brown, Clark.
        clark = add("Cy", "Clark", 1);
        // Ids follow the order of adding: Clark is 1, Adams 2 and Brown 3. In the sorted list
        // their rows are 2, 0 and 1, so a mix-up of id and row shows up in the checks.
        adams = add("Al", "Adams", 2);
        brown = add("Bo", "Brown", 0);
        database.active_human_manager = nullptr;
    }
    void TearDown() override
    {
        reset_manager_login();
        DialogLeagueTest::TearDown();
    }
    HUMAN_MANAGER *add(const char *first, const char *last, int32_t team_id)
    {
        auto made = std::make_unique<HUMAN_MANAGER>();
        made->team_id = team_id;
        // The pointer is taken before ownership moves to the database. The names are set through
        // it afterwards, once the manager is in the database that the setters are given.
        HUMAN_MANAGER *kept = made.get();
        database.add_human_manager(std::move(made));
        kept->set_first_name(&database, first);
        kept->set_last_name(&database, last);
        return kept;
    }
    SELECT_MANAGER_DIALOG *open_dialog()
    {
        return open(new SELECT_MANAGER_DIALOG(false));
    }
    // A click on the list reaches the handler as the bare row number in the third argument. One
    // frame follows, which matters for the double click: two calls in a row lie a single frame
    // apart.
    void click_row(SELECT_MANAGER_DIALOG *dialog, int row)
    {
        SELECT_MANAGER_DIALOG::handle_callback(dialog, reinterpret_cast<intptr_t>(dialog), row);
        frames(1);
    }
    int32_t stored_choice()
    {
        // Opens the file anew instead of asking database.settings_file, so a choice counts only
        // once it has been written out. The -1 stands for no manager.
        CONFIG_FILE file(home.folder(), LEAGUE_SETTINGS_FILE_NAME, false);
        int32_t id = -1;
        file.read_int(CURRENT_MANAGER_SETTING, &id);
        return id;
    }

    HUMAN_MANAGER *clark = nullptr, *adams = nullptr, *brown = nullptr;
};

TEST_F(SelectManagerDialogTest, TheRememberedManagerIsPreselectedOnceAndOthersAreNot)
{
    // With Brown deleted the rows are Adams and Clark, so remembered id 2 selects row 0 and id 1
    // selects row 1. An unknown id and the deleted manager's id select nothing, and the positive
    // button stays off.
    const struct {
        int32_t remembered;
        int selected;
    } cases[] = {{2, 0}, {1, 1}, {99, -1}, {3, -1}};
    brown->set_deleted(true);   // id 3: deleted, so not listed
    for (const auto &c : cases) {
        SCOPED_TRACE(c.remembered);
        database.settings_file->write_int(CURRENT_MANAGER_SETTING, c.remembered);
        SELECT_MANAGER_DIALOG *dialog = open_dialog();
        ASSERT_EQ(dialog->records().size(), 2u);
        EXPECT_EQ(dialog->records()[0], adams);
        EXPECT_EQ(dialog->selected(), c.selected);
        EXPECT_EQ(dialog->is_positive_button_enabled(), c.selected >= 0);
        remove_dialog_from_screen(page->area_root(), dialog, true);
    }
    // With Brown listed again, Clark moves from row 1 to row 2. The clicks then go to other rows,
    // and the remembered choice must not pull the selection back.
    brown->set_deleted(false);
    database.settings_file->write_int(CURRENT_MANAGER_SETTING, 1);
    SELECT_MANAGER_DIALOG *dialog = open_dialog();
    EXPECT_EQ(dialog->selected(), 2);
    click_row(dialog, 0);
    click_row(dialog, 1);   // a later refresh keeps the user's row
    EXPECT_EQ(dialog->selected(), 1);
    EXPECT_EQ(database.selected_human_manager, brown);
}

// A double click needs the same row twice within a short time. Rows 0 and 1 in quick succession
// only move the selection and leave the active manager unset.
TEST_F(SelectManagerDialogTest, ADoubleClickChoosesAndTwoRowsDoNot)
{
    SELECT_MANAGER_DIALOG *dialog = open_dialog();
    click_row(dialog, 0);
    click_row(dialog, 1);
    EXPECT_EQ(database.active_human_manager, nullptr);
    // Set beforehand so that its clearing can be seen: choosing a manager in the ordinary way must
    // drop a remembered commissioner entry.
    manager_login().commissioner_entry_remembered = true;
    click_row(dialog, 1);   // the second click on one row, 16 ms later
    frames(1);
    EXPECT_EQ(database.active_human_manager, brown);
    EXPECT_FALSE(manager_login().commissioner_entry_remembered);
    EXPECT_EQ(stored_choice(), brown->player_id);
}

// Up and down stop at the ends of the list without wrapping. From row 0, three presses of down end
// on row 2, the last of three rows.
TEST_F(SelectManagerDialogTest, KeysMoveWithinTheListAndEnterChoosesAFrameLater)
{
    SELECT_MANAGER_DIALOG *dialog = open_dialog();
    press_key(VK_UP);   // nothing selected: nothing moves
    EXPECT_EQ(dialog->selected(), -1);
    click_row(dialog, 0);
    press_key(VK_UP);
    EXPECT_EQ(dialog->selected(), 0);
    press_key(VK_DOWN);
    press_key(VK_DOWN);
    press_key(VK_DOWN);
    EXPECT_EQ(dialog->selected(), 2);
    // Sends the key and the frames by hand, because the point is the exact frame: after the first
    // one no manager is active yet, after the second Clark is.
    headless->inject_key(VK_RETURN);
    pump_messages();
    manager->frame();
    EXPECT_EQ(database.active_human_manager, nullptr);
    manager->frame();
    EXPECT_EQ(database.active_human_manager, clark);
}

// Tries a wrong password and then the commissioner's. Afterwards the login memory must hold the
// manager who was let in, tied to the password he has stored at that time.
TEST_F(SelectManagerDialogTest, APasswordIsAskedAndCheckedAndTheCommissionerOneUnlocks)
{
    ASSERT_TRUE(adams->set_password("adams secret"));
    adams->use_password = 1;
    ASSERT_TRUE(adams->set_rights_code(true));
    ASSERT_TRUE(world().set_password("commish"));
    SELECT_MANAGER_DIALOG *dialog = open_dialog();
    const intptr_t self = reinterpret_cast<intptr_t>(dialog);
    // Runs one whole attempt: select Adams, choose him, type into the prompt and press Enter. It
    // returns early without a prompt, as the lines after it would use a null pointer.
    auto type_password = [&](const char *text) {
        click_row(dialog, 0);
        SELECT_MANAGER_DIALOG::handle_callback(dialog, self, SELECT_MANAGER_CHOOSE);
        frames(1);
        ENTER_TEXT_DIALOG *prompt = dialog->password_prompt();
        EXPECT_NE(prompt, nullptr);
        if (!prompt)
            return;
        EXPECT_STREQ(prompt->get_title(), "Enter Password of Al Adams");
        prompt->set_text(text);
        headless->inject_key(VK_RETURN);
        pump_messages();
        frames(1);
    };
    type_password("wrong");
    EXPECT_EQ(dialog->password_prompt(), nullptr);
    EXPECT_EQ(database.active_human_manager, nullptr);
    auto *box = dynamic_cast<MESSAGE_BOX *>(top_dialog());
    ASSERT_NE(box, nullptr);
    EXPECT_STREQ(box->get_title(), "Error!");
    EXPECT_STREQ(box->message_label()->get_text(), "You have entered the wrong password.");
    // The error box is removed by hand after its button, so the second attempt starts with the
    // manager dialog alone.
    box->trigger_button(DIALOG_BUTTON_POSITIVE);
    remove_dialog_from_screen(page->area_root(), box, true);

    // The commissioner's password unlocks him as well as his own; every
    // dialog then goes and the pages are built for him.
    type_password("commish");
    // The dialog itself is gone too, so neither it nor self may be used from here on.
    EXPECT_EQ(top_dialog(), nullptr);
    EXPECT_EQ(database.active_human_manager, adams);
    EXPECT_TRUE(manager_login().commissioner_entry_remembered);
    EXPECT_EQ(manager_login().accepted_manager_id, adams->player_id);
    // What is remembered is the manager's own stored password, although the commissioner's was
    // typed. That is why a changed password breaks the match a few lines below.
    EXPECT_EQ(manager_login().accepted_password_hash, adams->password.c_str());
    EXPECT_TRUE(accepted_manager_still_matches(database));
    ASSERT_TRUE(adams->set_password("changed elsewhere"));
    EXPECT_FALSE(accepted_manager_still_matches(database));
}

// Clearing the text alone would not be enough: the letters have to be overwritten where they were
// kept as well, which is why the test looks at the earlier buffer too.
TEST_F(SelectManagerDialogTest, TheTypedPasswordIsOverwrittenInItsField)
{
    WM_TEXT_EDIT field(0, nullptr, nullptr, 0, 0, 100, 32, "", 0);
    field.set_text("hunter22");
    const char *buffer = field.get_text();
    wipe_typed_text(&field);
    EXPECT_STREQ(field.get_text(), "");
    // The old buffer, wherever the text object keeps it, holds no letter.
    EXPECT_EQ(std::string(buffer).find("hunter"), std::string::npos);
}

} // namespace
