// zeft_login_dialog_test.cpp - the login dialog's coupled switches, the
// account form's password rule and what it keeps, and the password request.
#include "dialogs/online/zeft_login_dialog.h"

#include <gtest/gtest.h>

#include <string>

#include "dialogs/game/enter_multi_text_dialog.h"
#include "zeft_dialog_fixture.h"
#include "ui/game/message_box.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/text_edit.h"

namespace {

// Drives the login dialog through its callback and checks the coupled check boxes, the account
// form and the password request. `record_opener` stands in for the code that opened the dialog and
// stores the id it is sent in this variable, where 0 means that nothing was reported. Forms and
// message boxes opened on the way are answered by calling the same handler with their own ids. The
// handler returns whether the source should close, and the test then does the removal.
int opener_code = 0;
// Keeps the last id reported and asks for no further action.
int record_opener(WM_SCREEN_OBJECT *, intptr_t, intptr_t id)
{
    opener_code = int(id);
    return PMC_NOTHING;
}

class ZeftLoginDialogTest : public ZeftDialogTest {
protected:
    void SetUp() override
    {
        ZeftDialogTest::SetUp();
        // The form's values outlive the dialog so that a reopened form can show them. They are
        // cleared here to keep one test's names out of the next.
        zeft_account_form_values() = ZEFT_ACCOUNT_FORM_VALUES();
        opener_code = 0;
    }
    ZEFT_LOGIN_DIALOG *open_dialog() { return open(new ZEFT_LOGIN_DIALOG(0, record_opener)); }
    static int act(ZEFT_LOGIN_DIALOG *dialog, WM_SCREEN_OBJECT *source, intptr_t id)
    {
        return ZEFT_LOGIN_DIALOG::handle_callback(source, reinterpret_cast<intptr_t>(dialog), id);
    }
    // The handler gets no state as an argument and has to look at the box, so the box is changed
    // before the call.
    static void toggle(ZEFT_LOGIN_DIALOG *dialog, WM_CHECK_BOX *box, bool checked, intptr_t id)
    {
        box->set_checked(checked);
        act(dialog, box, id);
    }
    // The account form opened and filled, then confirmed.
    ENTER_MULTI_TEXT_DIALOG *fill_account_form(ZEFT_LOGIN_DIALOG *dialog, const char *password,
                                               const char *confirmation)
    {
        act(dialog, dialog->new_account_button(), ZEFT_LOGIN_NEW_ACCOUNT);
        auto *form = dynamic_cast<ENTER_MULTI_TEXT_DIALOG *>(dialog->open_account_form());
        // This helper returns a pointer and an ASSERT would need a void function, hence the EXPECT
        // with an early return. Callers check for null themselves.
        EXPECT_NE(form, nullptr);
        if (!form)
            return nullptr;
        // One value for each row of the form, in its order. The spaces around the user name are
        // there to show that it gets trimmed.
        const char *values[] = {" newbie ", "Ann", "Lee", "ann@example.org", password, confirmation};
        for (int i = 0; i < 6; ++i)
            form->entry(i).edit->set_text(values[i]);
        // The form is filled but not yet sent; the caller passes ZEFT_LOGIN_ACCOUNT_OK and checks
        // the result.
        return form;
    }
};

TEST_F(ZeftLoginDialogTest, OpensWithTheRememberedLoginAndItsRows)
{
    // Set before the dialog is created, because it fills its fields from these values on opening.
    online().remembered_user.set("jim");
    online().save_password = true;
    ZEFT_LOGIN_DIALOG *dialog = open_dialog();
    EXPECT_EQ(dialog->width, 520);
    EXPECT_EQ(dialog->height, 340);
    EXPECT_EQ(dialog->dialog_id, ZEFT_LOGIN_DIALOG_ID);
    EXPECT_STREQ(dialog->typed_user_name(), "jim");
    EXPECT_TRUE(dialog->is_save_password_checked());
    EXPECT_FALSE(dialog->is_auto_login_checked());
    EXPECT_NE(dialog->password_field()->edit_flags & EDIT_PASSWORD, 0);
    EXPECT_EQ(dialog->form_grid()->get_row_count(), 5);
    // The help key must record the dialog's own id as its topic, and must not reach the opener,
    // whose code stays 0.
    press_key(VK_F1);
    EXPECT_EQ(dialog_league_record().help_topics, std::vector<int32_t>{ZEFT_LOGIN_DIALOG_ID});
    EXPECT_EQ(opener_code, 0);
}

TEST_F(ZeftLoginDialogTest, SavePasswordAndLoginOnStartupAreCoupledBothWays)
{
    // Logging in on startup needs a saved password, so no row may end with the second box checked
    // and the first unchecked. The two rows that would break this change both boxes; the other two
    // change one.
    struct CASE {
        bool save_before, auto_before;
        bool toggled_save;   // else "Log in on startup" is toggled
        bool checked_to;
        bool save_after, auto_after;
    } cases[] = {
        {true, true, true, false, false, false},    // unchecking save unchecks auto
        {false, false, false, true, true, true},    // checking auto checks save
        {false, false, true, true, true, false},    // checking save alone leaves auto
        {true, true, false, false, true, false},    // unchecking auto leaves save
    };
    ZEFT_LOGIN_DIALOG *dialog = open_dialog();
    for (const CASE &c : cases) {
        SCOPED_TRACE(testing::Message() << c.save_before << c.auto_before << c.toggled_save << c.checked_to);
        // The starting state is set on the boxes directly, without the callback, so the coupling
        // cannot alter it before the toggle.
        dialog->save_password_box()->set_checked(c.save_before);
        dialog->auto_login_box()->set_checked(c.auto_before);
        if (c.toggled_save)
            toggle(dialog, dialog->save_password_box(), c.checked_to, ZEFT_LOGIN_SAVE_PASSWORD);
        else
            toggle(dialog, dialog->auto_login_box(), c.checked_to, ZEFT_LOGIN_AUTO_LOGIN);
        EXPECT_EQ(dialog->is_save_password_checked(), c.save_after);
        EXPECT_EQ(dialog->is_auto_login_checked(), c.auto_after);
    }
}

TEST_F(ZeftLoginDialogTest, EnterInAFieldPressesOk)
{
    ZEFT_LOGIN_DIALOG *dialog = open_dialog();
    // No key event is sent here, so the flag the field would set on Enter is set by hand. The
    // callback with the field's own id must then act as OK.
    dialog->user_name_field()->enter_pressed = true;
    act(dialog, dialog->user_name_field(), ZEFT_LOGIN_USER_NAME);
    EXPECT_EQ(opener_code, ZEFT_LOGIN_OK);
}

TEST_F(ZeftLoginDialogTest, PasswordsOfFiveCharactersOrDifferingInCaseAreRefused)
{
    ZEFT_LOGIN_DIALOG *dialog = open_dialog();
    // The first pair matches but has five characters, one too few. The second is long enough, with
    // seven, and differs just in the case of its first letter, so each pair fails for one reason.
    for (const auto &[password, confirmation] : {std::pair{"12345", "12345"}, std::pair{"Secret1", "secret1"}}) {
        SCOPED_TRACE(password);
        ENTER_MULTI_TEXT_DIALOG *form = fill_account_form(dialog, password, confirmation);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(act(dialog, form, ZEFT_LOGIN_ACCOUNT_OK), PMC_NOTHING);   // the form stays
        // The refusal opens a message box above the form, which becomes the top dialog.
        auto *failure = dynamic_cast<MESSAGE_BOX *>(top_dialog());
        ASSERT_NE(failure, nullptr);
        EXPECT_STREQ(failure->get_title(), "Failure");
        // The id names the account form's cancel, but the source is the message box, so the box is
        // what has to close.
        EXPECT_EQ(act(dialog, failure, ZEFT_LOGIN_ACCOUNT_CANCEL), PMC_REMOVE_FROM_DIALOG_STACK);
        // Taken down from the top, the box first and then the form, so the next pass can open a
        // fresh form.
        remove_dialog_from_screen(page->area_root(), failure, true);
        remove_dialog_from_screen(page->area_root(), form, true);
        frames();
    }
    EXPECT_TRUE(acts().empty()) << "nothing sent";
}

TEST_F(ZeftLoginDialogTest, SixCharactersCreateTheAccountAndTheFormKeepsNamesButNoPasswords)
{
    ZEFT_LOGIN_DIALOG *dialog = open_dialog();
    // Gives the fake server the password to expect, which lets it report below whether the hash it
    // received fits.
    ASSERT_TRUE(server.set_password("secret"));
    ENTER_MULTI_TEXT_DIALOG *form = fill_account_form(dialog, "secret", "secret");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(act(dialog, form, ZEFT_LOGIN_ACCOUNT_OK), PMC_REMOVE_FROM_DIALOG_STACK);
    const FAKE_REQUEST sent = last_request();
    EXPECT_EQ(acts(), std::vector<std::string>{"4"});
    // " newbie " was typed with spaces around it and is sent without them.
    EXPECT_EQ(sent.at("v1"), "newbie");
    EXPECT_EQ(sent.at("v4"), "ann@example.org");
    EXPECT_EQ(sent.at("hash_ok"), "1") << "the password goes hashed";
    EXPECT_TRUE(box_shown("Login", "Success! You should receive a confirmation email soon with instructions how to "
                                   "activate the user account."))
        << boxes_text();
    remove_dialog_from_screen(page->area_root(), form, true);
    frames();

    // A failure keeps the form open and shows the server's code and text.
    server.queue_reply(fake_reply("<ERROR code=\"1030\" text=\"User name taken\"/>"));
    form = fill_account_form(dialog, "secret", "secret");
    ASSERT_NE(form, nullptr);
    // In contrast to the success above, the form may not close, so that the user can correct the
    // entries.
    EXPECT_EQ(act(dialog, form, ZEFT_LOGIN_ACCOUNT_OK), PMC_NOTHING);
    EXPECT_TRUE(box_shown("Login", "Failure! Error 1030: User name taken")) << boxes_text();
    remove_dialog_from_screen(page->area_root(), form, true);
    frames();

    act(dialog, dialog->new_account_button(), ZEFT_LOGIN_NEW_ACCOUNT);
    auto *reopened = dynamic_cast<ENTER_MULTI_TEXT_DIALOG *>(dialog->open_account_form());
    ASSERT_NE(reopened, nullptr);
    // Both earlier fills typed "secret", yet the two password rows come back empty. The user name
    // returns in its trimmed form.
    const char *expected[] = {"newbie", "Ann", "Lee", "ann@example.org", "", ""};
    for (int i = 0; i < 6; ++i)
        EXPECT_STREQ(reopened->entry(i).edit->get_text(), expected[i]) << "row " << i;
    EXPECT_EQ(reopened->entry(4).type, MULTI_TEXT_PASSWORD);
}

TEST_F(ZeftLoginDialogTest, ForgotPasswordAsksOnlyWhileLoggedOut)
{
    ZEFT_LOGIN_DIALOG *dialog = open_dialog();
    ASSERT_TRUE(log_in());
    // While logged in, the handler must stop at the message: no form opens and nothing is sent.
    act(dialog, dialog, ZEFT_LOGIN_FORGOT);
    EXPECT_TRUE(box_shown("Request password", "Logout first, please."));
    EXPECT_EQ(dialog->open_request_form(), nullptr);
    EXPECT_TRUE(acts().empty());

    online().logout();
    // Clears the record after the logout, so the list checked below holds the password request
    // alone.
    server.reset();
    act(dialog, dialog, ZEFT_LOGIN_FORGOT);
    auto *form = dynamic_cast<ENTER_MULTI_TEXT_DIALOG *>(dialog->open_request_form());
    ASSERT_NE(form, nullptr);
    // The spaces must be gone when the address arrives as v1.
    form->entry(0).edit->set_text("  jim@example.org ");
    EXPECT_EQ(act(dialog, form, ZEFT_LOGIN_REQUEST_OK), PMC_REMOVE_FROM_DIALOG_STACK);
    EXPECT_EQ(acts(), std::vector<std::string>{"3"});
    EXPECT_EQ(last_request().at("v1"), "jim@example.org");
    EXPECT_TRUE(box_shown("Request password", "Success! Password sent, please check your inbox.")) << boxes_text();
}

TEST_F(ZeftLoginDialogTest, AMissingSourceOrDialogIsReported)
{
    ZEFT_LOGIN_DIALOG *dialog = open_dialog();
    // One call lacks the source and the other the dialog pointer, so each guard is reached on its
    // own. Both must return without using the null pointer.
    EXPECT_EQ(ZEFT_LOGIN_DIALOG::handle_callback(nullptr, reinterpret_cast<intptr_t>(dialog), ZEFT_LOGIN_FORGOT),
              PMC_NOTHING);
    EXPECT_EQ(ZEFT_LOGIN_DIALOG::handle_callback(dialog, 0, ZEFT_LOGIN_FORGOT), PMC_NOTHING);
    EXPECT_TRUE(box_shown("Error", "ZEFT_LOGIN_DIALOG::handle_callback - invalid object")) << boxes_text();
    EXPECT_TRUE(box_shown("Error", "ZEFT_LOGIN_DIALOG::handle_callback - invalid dialog ptr1")) << boxes_text();
}

}  // namespace
