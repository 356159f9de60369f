// zeft_login_dialog.cpp - the login form, its two coupled switches, the
// account form and the password request.
#include "dialogs/online/zeft_login_dialog.h"

#include <algorithm>
#include <string>

#include "app/dialog_help.h"
#include "dialogs/game/enter_multi_text_dialog.h"
#include "dialogs/league_setup/manager_login.h"
#include "dialogs/league_setup/setup_dialog_parts.h"
#include "online/server/online_league_interface.h"
#include "platform/input.h"
#include "ui/game/message_box.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/hyper_text.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/program_log.h"

namespace {

// Builds and runs the form for logging in to the online league server. The constructor calls
// setup, which fills the content area with controls that report to the static handle_callback and
// carry the dialog's pointer as a number; Help, OK and Cancel go to the opener's callback instead.
// The opener reads the typed values through the accessors while the dialog still exists. Two
// sub-dialogs, one for a new account and one for a lost password, report to the same
// handle_callback, which sends their entries through the online interface. The account form's
// values outlive the dialog in one static record.
constexpr int LOGIN_WIDTH = 520, LOGIN_HEIGHT = 340, LOGIN_ROW_HEIGHT = 20, LOGIN_TEXT_HEIGHT = 80;
constexpr int LOGIN_MINIMUM_PASSWORD = 6;   // "more than 5 characters"
const char *const LOGIN_INTRO =
    "You need a user account on the KVRN League Server if you want to use the KVRN online features. Login to your "
    "account with your user name and password, or create an account with the button below.";

// The account form's rows, in the order of the kept values.
enum ACCOUNT_ROW { ACCOUNT_USER, ACCOUNT_FIRST, ACCOUNT_LAST, ACCOUNT_EMAIL, ACCOUNT_PASSWORD, ACCOUNT_CONFIRM };

// The index is the entry's place in the order of the add_entry calls, counted from 0. For the
// account form it must therefore agree with ACCOUNT_ROW.
VOND_STRING trimmed_entry(ENTER_MULTI_TEXT_DIALOG *form, int32_t index)
{
    VOND_STRING value;
    ENTER_MULTI_TEXT_DIALOG::get_entry_value(&value, form, index);
    value.trim();
    return value;
}

// Reads the code and text the interface holds after a request, so call it right after the failure,
// before another request can replace them. Code 12 with the text "Name taken" gives "Failure!
// Error 12: Name taken".
std::string failure_text(const ONLINE_LEAGUE_INTERFACE &online)
{
    return "Failure! Error " + std::to_string(online.reply_code) + ": " + online.reply_text.c_str();
}

}  // namespace

ZEFT_ACCOUNT_FORM_VALUES &zeft_account_form_values()
{
    // Created on the first call and kept until the program ends. Callers get a reference to this
    // one record, so what confirm_account_form stores is what the next open_new_account_form
    // shows.
    static ZEFT_ACCOUNT_FORM_VALUES values;
    return values;
}

// The three buttons take the opener's user_data and callback, so pressing OK runs the opener's
// code, which then reads this dialog's fields.
ZEFT_LOGIN_DIALOG::ZEFT_LOGIN_DIALOG(intptr_t user_data, WM_CALLBACK callback)
    : DIALOG_BASE(LOGIN_WIDTH, LOGIN_HEIGHT, "Login to KVRN Online League Server",
                  {"Help", user_data, ZEFT_LOGIN_HELP, DIALOG_BUTTON_HELP},
                  {"OK", user_data, ZEFT_LOGIN_OK, DIALOG_BUTTON_POSITIVE},
                  {"Cancel", user_data, ZEFT_LOGIN_CANCEL, DIALOG_BUTTON_NEGATIVE}, callback)
{
    if (!setup())
        error_msgbox("ZEFT_LOGIN_DIALOG::ZEFT_LOGIN_DIALOG - unable to setup");
}

ZEFT_LOGIN_DIALOG::~ZEFT_LOGIN_DIALOG()
{
    // Both forms were given the address of these members through remember_in, so the ties are cut
    // here, before the members cease to exist.
    forget_holder(account_form);
    forget_holder(request_form);
    // Clears the password while the field can still be reached; the opener has to take its copy
    // before the dialog is deleted.
    wipe_typed_text(password_edit);
}

bool ZEFT_LOGIN_DIALOG::setup()
{
    set_usage_id(ZEFT_LOGIN_DIALOG_ID);
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    // Keeps the button row from gaining a second New Account button if setup runs again. The
    // button is added after the base constructor has made its row, hence the new layout.
    if (!new_account) {
        new_account = add_button({"New Account", self, ZEFT_LOGIN_NEW_ACCOUNT, DIALOG_BUTTON_OTHER}, handle_callback);
        layout_buttons();
    }
    WM_MANAGER *holder = content();
    // Leaves 4 pixels free on either side; the lower limit of 1 keeps a very narrow content area
    // from giving the text a zero or negative width.
    const int width = std::max(1, holder->width - 8);
    intro = new HYPER_TEXT("BLACK", width, LOGIN_TEXT_HEIGHT);
    intro->set_text(LOGIN_INTRO);
    intro->move_to(4, 4);
    holder->add_child(intro, true);

    const ONLINE_LEAGUE_INTERFACE *online = online_league_interface();
    // The grid starts below the intro: 4 + 80 + 8 = 92. Its bottom edge is at least 92 + 6 * 20 =
    // 212, even if the content area is lower than that.
    const int top = 4 + LOGIN_TEXT_HEIGHT + 8;
    // Its rows stand apart, so that the two fields never read as one block.
    grid = new WM_GRID(4, top, 4 + width - 1, std::max(top + 6 * LOGIN_ROW_HEIGHT, holder->height - 5),
                       LOGIN_ROW_HEIGHT, 2, nullptr, dialog_style("DIALOG_FORM_GRID"), nullptr);
    const int16_t weights[] = {2, 3};
    grid->set_column_widths(2, weights);
    holder->add_child(grid, true);
    const WM_STYLE_SET *label = dialog_style("GRID_ENTRY_LEFT");
    // Returns null when the grid does not take the control, so the member stays null and the
    // accessors answer with an empty text. The id decides which case of handle_callback the field
    // reaches.
    auto add_edit = [&](int row, const char *caption, const char *text, intptr_t id, bool secret) {
        grid->set_cell_text(0, row, caption, label);
        auto *edit = new WM_TEXT_EDIT(self, handle_callback, dialog_style("DIALOG_TEXT_EDIT"), 0, 0, 1,
                                      ZEFT_LOGIN_FIELD_LENGTH, text, id);
        if (secret)
            edit->edit_flags |= EDIT_PASSWORD;
        return place_in_grid(grid, 1, row, edit) ? edit : nullptr;
    };
    // Same contract as add_edit: null if the box could not be placed, which the accessors read as
    // unchecked.
    auto add_box = [&](int row, const char *caption, bool checked, intptr_t id) {
        grid->set_cell_text(0, row, caption, label);
        auto *box = new WM_CHECK_BOX(self, handle_callback, 0, 0, dialog_style("DIALOG_CHECK_BOX"), "", id);
        box->set_checked(checked);
        return place_in_grid(grid, 1, row, box) ? box : nullptr;
    };
    // Without an online interface the fields start empty and both boxes unchecked, so the dialog
    // can still be opened.
    user_name_edit = add_edit(0, "User name:", online ? online->remembered_user.c_str() : "", ZEFT_LOGIN_USER_NAME,
                              false);
    password_edit = add_edit(1, "Password:", online ? online->remembered_password.c_str() : "", ZEFT_LOGIN_PASSWORD,
                             true);
    grid->set_cell_button(1, 2, "Forgot password?", dialog_style("GRID_ENTRY_BUTTON"), handle_callback, self,
                          ZEFT_LOGIN_FORGOT, BUTTON_ON_RELEASE);
    save_password = add_box(3, "Save password:", online && online->save_password, ZEFT_LOGIN_SAVE_PASSWORD);
    auto_login = add_box(4, "Log in on startup:", online && online->auto_login, ZEFT_LOGIN_AUTO_LOGIN);
    return true;
}

int ZEFT_LOGIN_DIALOG::monitor()
{
    if (visible && get_top_visible_dialog() == this && last_key == VK_F1) {
        // Uses up the key press, so that the same F1 is not handled a second time on the next
        // pass. Only the topmost dialog may take it, or an open sub-dialog's F1 would be answered
        // here.
        last_key = -1;
        open_help_page(this, 1, ZEFT_LOGIN_DIALOG_ID);
        return PMC_NOTHING;
    }
    return DIALOG_BASE::monitor();
}

const char *ZEFT_LOGIN_DIALOG::typed_user_name() const
{
    return user_name_edit ? user_name_edit->get_text() : "";
}

// The pointer comes from the edit field itself, not from a copy made here. Copy the text before
// the field changes or the dialog goes away.
const char *ZEFT_LOGIN_DIALOG::typed_password() const
{
    return password_edit ? password_edit->get_text() : "";
}

bool ZEFT_LOGIN_DIALOG::is_save_password_checked() const
{
    return save_password && save_password->is_checked();
}

bool ZEFT_LOGIN_DIALOG::is_auto_login_checked() const
{
    return auto_login && auto_login->is_checked();
}

void ZEFT_LOGIN_DIALOG::open_new_account_form()
{
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    auto *form = new ENTER_MULTI_TEXT_DIALOG(0, "Create Online League Account", 0, self, ZEFT_LOGIN_ACCOUNT_HELP,
                                             self, ZEFT_LOGIN_ACCOUNT_OK, self, ZEFT_LOGIN_ACCOUNT_CANCEL,
                                             handle_callback);
    const ZEFT_ACCOUNT_FORM_VALUES &kept = zeft_account_form_values();
    // The order of these six calls sets the indexes that confirm_account_form reads back: Email is
    // the fourth call, so index 3, which is ACCOUNT_EMAIL. Move a call and the enum has to move
    // with it.
    form->add_entry("User Name", kept.user_name.c_str(), MULTI_TEXT_FIELD);
    form->add_entry("Default GM First Name", kept.first_name.c_str(), MULTI_TEXT_FIELD);
    form->add_entry("Default GM Last Name", kept.last_name.c_str(), MULTI_TEXT_FIELD);
    form->add_entry("Email", kept.email.c_str(), MULTI_TEXT_FIELD);
    form->add_entry("Password (min. 5 characters)", "", MULTI_TEXT_PASSWORD);
    form->add_entry("Confirm Password", "", MULTI_TEXT_PASSWORD);
    form->setup();
    // Puts the form in account_form, where confirm_account_form and show_password_mismatch look
    // for it once a button is pressed.
    form->remember_in(&account_form);
    add_dialog_to_screen(form, this, false);
    form->show(true);
}

// The passwords are handed over once (the form's fields are wiped as they
// are read) and wiped here after the request.
int ZEFT_LOGIN_DIALOG::confirm_account_form()
{
    // A null pointer or a dialog of another type both end up as null here, and then nothing is
    // read or sent.
    auto *form = dynamic_cast<ENTER_MULTI_TEXT_DIALOG *>(account_form);
    if (!form)
        return PMC_NOTHING;
    // The four plain values are stored before any check, so after a mismatch or a refused request
    // the next opening still offers them.
    ZEFT_ACCOUNT_FORM_VALUES &kept = zeft_account_form_values();
    kept.user_name = trimmed_entry(form, ACCOUNT_USER);
    kept.first_name = trimmed_entry(form, ACCOUNT_FIRST);
    kept.last_name = trimmed_entry(form, ACCOUNT_LAST);
    kept.email = trimmed_entry(form, ACCOUNT_EMAIL);
    VOND_STRING password = trimmed_entry(form, ACCOUNT_PASSWORD);
    VOND_STRING confirmation = trimmed_entry(form, ACCOUNT_CONFIRM);
    // The length counts after trimming: "  abcd  " has 4 characters left and is refused, while
    // "abcdef" in both fields has 6 and passes.
    const bool is_acceptable = password.equals(confirmation) && password.length() >= LOGIN_MINIMUM_PASSWORD;
    int code = PMC_NOTHING;
    ONLINE_LEAGUE_INTERFACE *online = online_league_interface();
    if (!is_acceptable) {
        show_password_mismatch();
    } else if (online && online->create_account(kept.user_name.c_str(), kept.first_name.c_str(),
                                                kept.last_name.c_str(), kept.email.c_str(), password.c_str())) {
        msgbox("Login",
               "Success! You should receive a confirmation email soon with instructions how to activate the user "
               "account.",
               MSGBOX_OK);
        // Only a created account closes the form. After a mismatch or a failed request the code
        // stays PMC_NOTHING and the form remains for another try.
        code = PMC_REMOVE_FROM_DIALOG_STACK;
    } else {
        // The temporary string from failure_text lives until the end of this statement, so its
        // pointer holds for the whole msgbox call.
        msgbox("Login", online ? failure_text(*online).c_str() : "Failure! Error 0: not connected", MSGBOX_OK);
    }
    // Reached by all three outcomes above. A new early return between reading the passwords and
    // this point would leave them in memory.
    wipe_typed_text(&password);
    wipe_typed_text(&confirmation);
    return code;
}

void ZEFT_LOGIN_DIALOG::show_password_mismatch()
{
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    // Borrows the account form's cancel id: handle_callback answers it with nothing but
    // PMC_REMOVE_FROM_DIALOG_STACK, which is all this OK button needs.
    const DIALOG_BUTTON_SPEC ok = {"OK", self, ZEFT_LOGIN_ACCOUNT_CANCEL, DIALOG_BUTTON_POSITIVE};
    auto *box = new MESSAGE_BOX("Failure",
                                "Please enter the same password in both password fields. It needs to be more than 5 "
                                "characters.",
                                nullptr, &ok, 1, handle_callback);
    // Placed over the account form while that is open, otherwise over the login dialog.
    add_dialog_to_screen(box, account_form ? static_cast<WM_SCREEN_OBJECT *>(account_form) : this, false);
    box->show(true);
}

void ZEFT_LOGIN_DIALOG::open_password_request()
{
    const ONLINE_LEAGUE_INTERFACE *online = online_league_interface();
    // A logged-in user is turned away before the form is built, so confirm_password_request does
    // not test for this again.
    if (online && online->is_logged_in()) {
        msgbox("Request password", "Logout first, please.", MSGBOX_OK);
        return;
    }
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    auto *form = new ENTER_MULTI_TEXT_DIALOG(0, "Request Password", 0, self, ZEFT_LOGIN_REQUEST_HELP, self,
                                             ZEFT_LOGIN_REQUEST_OK, self, ZEFT_LOGIN_REQUEST_CANCEL, handle_callback);
    form->add_entry("Your email address", "", MULTI_TEXT_FIELD);
    form->setup();
    form->remember_in(&request_form);
    add_dialog_to_screen(form, this, false);
    form->show(true);
}

int ZEFT_LOGIN_DIALOG::confirm_password_request()
{
    auto *form = dynamic_cast<ENTER_MULTI_TEXT_DIALOG *>(request_form);
    ONLINE_LEAGUE_INTERFACE *online = online_league_interface();
    // With no form to read or no interface to send through, the request ends here and the form is
    // closed.
    if (!form || !online)
        return PMC_REMOVE_FROM_DIALOG_STACK;
    const VOND_STRING address = trimmed_entry(form, 0);
    if (online->request_password(address.c_str()))
        msgbox("Request password", "Success! Password sent, please check your inbox.", MSGBOX_OK);
    else
        msgbox("Request password", failure_text(*online).c_str(), MSGBOX_OK);
    // Unlike the account form, this one closes after a failure too; a new attempt starts from
    // "Forgot password?" with an empty field.
    return PMC_REMOVE_FROM_DIALOG_STACK;
}

int ZEFT_LOGIN_DIALOG::handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t id)
{
    // Has to come before the cast below, since the dialog arrives as a plain number and is used as
    // an object from there on.
    if (!check_callback_arguments("ZEFT_LOGIN_DIALOG", source, reinterpret_cast<const void *>(dialog),
                                  "invalid dialog ptr1"))
        return PMC_NOTHING;
    auto *self = reinterpret_cast<ZEFT_LOGIN_DIALOG *>(dialog);
    if (is_help_topic_code(id)) {
        show_help_page(int32_t(id));
        return PMC_NOTHING;
    }
    switch (id) {
    case ZEFT_LOGIN_PASSWORD:
    case ZEFT_LOGIN_USER_NAME:
        // Enter in either field acts as a press of OK and hands back that button's result. Other
        // events of the fields need no answer.
        if (auto *field = dynamic_cast<WM_TEXT_EDIT *>(source); field && field->enter_pressed)
            return self->trigger_button(DIALOG_BUTTON_POSITIVE);
        return PMC_NOTHING;
    // Together with the next case this keeps one rule: logging in on startup needs a saved
    // password. With both boxes ticked, clearing this one clears the other; ticking it leaves the
    // other alone.
    case ZEFT_LOGIN_SAVE_PASSWORD:
        if (self->save_password && !self->save_password->is_checked() && self->auto_login)
            self->auto_login->set_checked(false);
        return PMC_NOTHING;
    // The other half of the rule: ticking this box ticks "Save password:" as well, while clearing
    // it changes nothing else.
    case ZEFT_LOGIN_AUTO_LOGIN:
        if (self->auto_login && self->auto_login->is_checked() && self->save_password)
            self->save_password->set_checked(true);
        return PMC_NOTHING;
    case ZEFT_LOGIN_NEW_ACCOUNT: self->open_new_account_form(); return PMC_NOTHING;
    case ZEFT_LOGIN_ACCOUNT_OK: return self->confirm_account_form();
    case ZEFT_LOGIN_FORGOT: self->open_password_request(); return PMC_NOTHING;
    case ZEFT_LOGIN_REQUEST_OK: return self->confirm_password_request();
    // The cancel ids change no state; the returned code alone closes the dialog. The password
    // mismatch box ends through the first of them too.
    case ZEFT_LOGIN_ACCOUNT_CANCEL:
    case ZEFT_LOGIN_REQUEST_CANCEL: return PMC_REMOVE_FROM_DIALOG_STACK;
    case ZEFT_LOGIN_ACCOUNT_HELP:
    case ZEFT_LOGIN_REQUEST_HELP: open_help_page(self, 1, ZEFT_LOGIN_DIALOG_ID); return PMC_NOTHING;
    default: return PMC_NOTHING;
    }
}
