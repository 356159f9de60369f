// add_manager_dialog_test.cpp - the manager dialog over a three-team
// league: its openings, the teams it offers, the commissioner password,
// and the commit that stores a password as a hash and keeps no typed text.
#include "dialogs/league_setup/add_manager_dialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dialogs/league_setup/manager_login.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "support/dialog_league_fixture.h"
#include "ui/game/enter_text_dialog.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/text_edit.h"

namespace {

int opener_presses = 0;
int count_press(WM_SCREEN_OBJECT *, intptr_t, intptr_t)
{
    ++opener_presses;
    return PMC_NOTHING;
}

// Fixture for a dialog that reads the league, the local user and the manager login. The last two
// outlive a single test, so both are reset on the way in and again on the way out.
class AddManagerDialogTest : public DialogLeagueTest {
protected:
    // The base league must exist first. The local user gets a fixed name here, because the new
    // game opening copies it into the record it makes, and a test that wants another name sets it
    // before opening the dialog.
    void SetUp() override
    {
        DialogLeagueTest::SetUp();
        reset_manager_login();
        opener_presses = 0;
        app_state.local_user = LOCAL_USER();
        app_state.local_user.first_name.set("Jim");
        app_state.local_user.last_name.set("Smith");
    }
    void TearDown() override
    {
        reset_manager_login();
        app_state.local_user = LOCAL_USER();
        DialogLeagueTest::TearDown();
    }
    ADD_MANAGER_DIALOG *open_dialog(bool new_game)
    {
        return open(new ADD_MANAGER_DIALOG(new_game, &database, new_game ? "Set Up Your Manager" : "Add / Edit Human Managers",
                                           "OK", 0, 1, "Cancel", 0, 2, count_press));
    }
    // Calls the dialog's static callback directly, with the dialog travelling as an integer just
    // as a control would pass it. The PMC code comes back to the test, and no page loop acts on
    // it.
    static int act(ADD_MANAGER_DIALOG *dialog, WM_SCREEN_OBJECT *source, intptr_t value)
    {
        return ADD_MANAGER_DIALOG::handle_callback(source, reinterpret_cast<intptr_t>(dialog), value);
    }
    // The database takes ownership, so the raw pointer is read before the move. Records are
    // numbered in the order they are added: the tests below reach the second one as number 2.
    HUMAN_MANAGER *add_manager(const char *last, int32_t team_id)
    {
        auto made = std::make_unique<HUMAN_MANAGER>();
        made->team_id = team_id;
        HUMAN_MANAGER *kept = made.get();
        database.add_human_manager(std::move(made));
        kept->set_first_name(&database, "Old");
        kept->set_last_name(&database, last);
        return kept;
    }
    // Setting the text and reporting it are two steps, and the callback reads what the field holds
    // at that moment. The ASSERT leaves only this helper, so the calling test runs on after a
    // missing field.
    static void type_into(ADD_MANAGER_DIALOG *dialog, WM_TEXT_EDIT *field, const char *text, intptr_t value)
    {
        ASSERT_NE(field, nullptr);
        field->set_text(text);
        act(dialog, field, value);
    }
};

TEST_F(AddManagerDialogTest, TheNewGameOpeningMakesOneRecordFromTheLocalUser)
{
    app_state.local_user.first_name.set("Ann");
    app_state.local_user.last_name.set("Lee");
    ADD_MANAGER_DIALOG *dialog = open_dialog(true);
    ASSERT_EQ(database.human_managers.count(), 1);
    HUMAN_MANAGER *made = dialog->selected_manager();
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(dialog->is_new(made));
    EXPECT_STREQ(made->get_first_name(), "Ann");
    EXPECT_STREQ(made->get_last_name(), "Lee");
    EXPECT_EQ(database.active_human_manager, made);
    EXPECT_NE(dialog->password_field(false), nullptr);
    EXPECT_NE(dialog->password_field(true), nullptr);
    // Both password fields exist from the start here because a record is already selected. With
    // nothing selected the dialog has none, as the next test shows.
    EXPECT_TRUE(dialog->password_field(false)->edit_flags & EDIT_PASSWORD);
    EXPECT_FALSE(dialog->delete_button_control()->is_enabled());
    EXPECT_FALSE(dialog->button_of_kind(DIALOG_BUTTON_NEGATIVE)->is_enabled());
    // Unemployed first, then every team of the league.
    EXPECT_EQ(dialog->offered_team_values(), (std::vector<intptr_t>{100000, 100001, 100002, 100003}));
}

TEST_F(AddManagerDialogTest, TheTopBarOpeningSelectsNothingAndOffersNoTakenTeam)
{
    HUMAN_MANAGER *current = add_manager("Able", 1);
    add_manager("Baker", 0);
    database.active_human_manager = current;
    // Together with the two records this leaves team 3 as the one free team: team 1 has a manager,
    // team 2 is marked human, and Baker, on team 0, holds none.
    team(2).human_team = 1;   // run by a human without a record here
    ADD_MANAGER_DIALOG *dialog = open_dialog(false);
    EXPECT_EQ(dialog->selected_manager(), nullptr);
    EXPECT_FALSE(dialog->delete_button_control()->is_enabled());
    EXPECT_EQ(dialog->password_field(false), nullptr);

    // A record is picked by sending MANAGER_FIRST_RECORD plus its number, so the base value must
    // stay clear of the dialog's other callback values.
    act(dialog, dialog, MANAGER_FIRST_RECORD + current->player_id);
    EXPECT_EQ(dialog->selected_manager(), current);
    EXPECT_FALSE(dialog->delete_button_control()->is_enabled());   // the current manager
    // Team 1 is held (by the very record shown), team 2 is human-run.
    EXPECT_EQ(dialog->offered_team_values(), (std::vector<intptr_t>{100003}));

    act(dialog, dialog, MANAGER_FIRST_RECORD + 2);
    EXPECT_TRUE(dialog->delete_button_control()->is_enabled());
    // The answer is sent without opening the question first; the callback deletes whichever record
    // is selected, here number 2.
    EXPECT_EQ(act(dialog, dialog, MANAGER_DELETE_YES), PMC_REMOVE_FROM_DIALOG_STACK);
    // Deletion marks the record and leaves it in the database, so it can still be looked up by its
    // number. The selection then falls back to the active manager.
    EXPECT_TRUE(database.get_human_manager(2)->deleted);
    EXPECT_EQ(dialog->selected_manager(), current);
}

TEST_F(AddManagerDialogTest, TypingAFirstNameUpdatesTheDefaultAtOnceButNotTheRecord)
{
    HUMAN_MANAGER *record = add_manager("Able", 0);
    ADD_MANAGER_DIALOG *dialog = open_dialog(false);
    act(dialog, dialog, MANAGER_FIRST_RECORD + record->player_id);
    type_into(dialog, dialog->first_name_field(), "Zed", MANAGER_FIRST_NAME);
    // The typed name goes to two places at different times: the local user takes it with the
    // keystroke, while the record keeps "Old" until the commit.
    EXPECT_STREQ(app_state.local_user.first_name.c_str(), "Zed");
    EXPECT_STREQ(record->get_first_name(), "Old");
    dialog->commit_manager_changes();
    EXPECT_STREQ(record->get_first_name(), "Zed");
}

TEST_F(AddManagerDialogTest, AddAndDeleteAskTheCommissionerPasswordWhenOneIsSet)
{
    HUMAN_MANAGER *current = add_manager("Able", 1);
    add_manager("Baker", 0);
    database.active_human_manager = current;
    ASSERT_TRUE(world().set_password("commish"));
    ADD_MANAGER_DIALOG *dialog = open_dialog(false);
    act(dialog, dialog, MANAGER_FIRST_RECORD + 2);
    // The extra value of a button is what it sends when pressed, so the dialog asks for the
    // password by swapping that value: MANAGER_ADD_ASK while it is still owed, MANAGER_ADD once it
    // has been given.
    EXPECT_EQ(dialog->add_button_control()->extra, MANAGER_ADD_ASK);
    EXPECT_EQ(dialog->delete_button_control()->extra, MANAGER_DELETE_ASK_PASSWORD);

    // Runs one round of the prompt: open it, type, confirm, check that the text is wiped, take it
    // down. The callback merely returns the removal code, so the prompt is removed by hand; left
    // on top, it would be what top_dialog finds next.
    auto answer_prompt = [&](const char *typed) {
        act(dialog, dialog, MANAGER_ADD_ASK);
        auto *prompt = dynamic_cast<ENTER_TEXT_DIALOG *>(top_dialog());
        ASSERT_NE(prompt, nullptr);
        EXPECT_STREQ(prompt->get_title(), "Enter Commish Password");
        prompt->set_text(typed);
        EXPECT_EQ(act(dialog, prompt, MANAGER_ADD_PASSWORD_OK), PMC_REMOVE_FROM_DIALOG_STACK);
        EXPECT_STREQ(prompt->get_text(), "");   // wiped once read
        remove_dialog_from_screen(page->area_root(), prompt, true);
    };
    answer_prompt("guess");
    EXPECT_EQ(database.human_managers.count(), 2);
    // A wrong password adds no record and puts an error box on top. The box has to go before the
    // second round, which expects the prompt to be the top dialog.
    auto *box = top_dialog();
    ASSERT_NE(box, nullptr);
    EXPECT_STREQ(box->get_title(), "Error!");
    remove_dialog_from_screen(page->area_root(), box, true);

    answer_prompt("commish");
    EXPECT_EQ(database.human_managers.count(), 3);
    EXPECT_TRUE(dialog->is_new(dialog->selected_manager()));
    // Once entered, the password is not asked again.
    EXPECT_EQ(dialog->add_button_control()->extra, MANAGER_ADD);
}

TEST_F(AddManagerDialogTest, TheCommitStoresOnlyEqualPasswordsAndKeepsNoTypedText)
{
    // The first pair differs only in the case of its last letter, so the comparison must be exact.
    // The second pair is equal but empty, which must not count as a password. Only the third is
    // stored.
    const struct {
        const char *password, *confirmation;
        bool stored;
    } cases[] = {{"first pass", "first pasS", false}, {"", "", false}, {"same words", "same words", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.password);
        // Each pass starts without managers, so the opening makes a fresh record and no password
        // is carried over from the pass before.
        database.clear_human_managers();
        database.active_human_manager = nullptr;
        ADD_MANAGER_DIALOG *dialog = open_dialog(true);
        HUMAN_MANAGER *made = dialog->selected_manager();
        ASSERT_NE(made, nullptr);
        // Typed text is kept per record number, so the number is noted now for the lookups after
        // the commit.
        const int32_t id = made->player_id;
        // The check box is found by its place in the form, row 14 and column 1. If the rows of the
        // form move, the cast gives null and the test stops here.
        auto *use = dynamic_cast<WM_CHECK_BOX *>(dialog->form_grid()->get_cell_object(14, 1));
        ASSERT_NE(use, nullptr);
        use->set_checked(true);
        act(dialog, use, MANAGER_USE_PASSWORD);
        type_into(dialog, dialog->password_field(false), c.password, MANAGER_PASSWORD);
        type_into(dialog, dialog->password_field(true), c.confirmation, MANAGER_CONFIRMATION);
        EXPECT_TRUE(made->password.is_empty());   // nothing reaches the record before the commit
        dialog->commit_manager_changes();
        EXPECT_EQ(!made->password.is_empty(), c.stored);
        if (c.stored) {
            // The text "$argon2id$" marks an encoded Argon2id hash. It is searched for anywhere in
            // the stored string, so a prefix in front of it is allowed.
            EXPECT_NE(std::string(made->password.c_str()).find("$argon2id$"), std::string::npos);
            EXPECT_TRUE(made->verify_login("same words", &world()));
            EXPECT_FALSE(made->verify_login("other words", &world()));
        }
        // These checks run for all three cases: a refused password is wiped from the dialog and
        // its fields just as a stored one is, and the record stops being new either way.
        EXPECT_EQ(dialog->typed_password(id, false), "");
        EXPECT_EQ(dialog->typed_password(id, true), "");
        EXPECT_STREQ(dialog->password_field(false)->get_text(), "");
        EXPECT_STREQ(dialog->password_field(true)->get_text(), "");
        EXPECT_FALSE(dialog->is_new(made));
        remove_dialog_from_screen(page->area_root(), dialog, true);
    }
}

} // namespace
