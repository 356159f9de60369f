// online_profile.cpp - "Edit Profile" of the start screen: the user's names
// from the league server and a new password, checked here before the
// server changes the account.
#include "pages/start/online_leagues.h"

#include <string>

#include "dialogs/game/enter_multi_text_dialog.h"
#include "dialogs/league_setup/manager_login.h"
#include "online/server/online_league_interface.h"
#include "pages/start/entry_page.h"
#include "ui/game/dialog_base.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/page_manager_code.h"
#include "utilities/program_log.h"

namespace {

// The rows in the dialog's order.
enum PROFILE_ROW { PROFILE_USER, PROFILE_FIRST, PROFILE_LAST, PROFILE_OLD, PROFILE_NEW, PROFILE_CONFIRM };

// What the password rows showed last: in memory for the run only, never
// written, wiped when replaced and at exit.
struct KEPT_PASSWORDS {
    VOND_STRING old_password;
    VOND_STRING new_password;
    VOND_STRING confirmation;
    // Each password added to this struct must be wiped here too, since the destructor,
    // save_online_profile and forget_profile_passwords all rely on this one method.
    void wipe()
    {
        wipe_typed_text(&old_password);
        wipe_typed_text(&new_password);
        wipe_typed_text(&confirmation);
    }
    ~KEPT_PASSWORDS() { wipe(); }
};

KEPT_PASSWORDS &kept_passwords()
{
    // Built at the first call and destroyed at normal program exit, where the destructor wipes the
    // values. Callers must take the reference, because a copy would be one more place that holds
    // the passwords.
    static KEPT_PASSWORDS passwords;
    return passwords;
}

DIALOG_BASE *open_online_profile_dialog = nullptr;

void read_trimmed(ENTER_MULTI_TEXT_DIALOG *dialog, PROFILE_ROW row, VOND_STRING *value)
{
    // The row serves as the entry's index, so PROFILE_ROW must keep the order of the add_entry
    // calls in open_online_profile. Passwords are trimmed like names: " abcdef " counts as 6
    // characters.
    ENTER_MULTI_TEXT_DIALOG::get_entry_value(value, dialog, row);
    value->trim();
}

void show_failure(ENTRY_PAGE *page, const char *text)
{
    // "OK" sends the cancel command to take the message off the dialog stack. The caller returns
    // PMC_NOTHING, so the profile dialog remains for a correction.
    const DIALOG_BUTTON_SPEC ok[] = {{"OK", EC_PROFILE_CANCEL, 0, DIALOG_BUTTON_POSITIVE}};
    page->ask("Failure", text, ok, 1);
}

}  // namespace

void forget_profile_passwords()
{
    kept_passwords().wipe();
}

void open_online_profile(ENTRY_PAGE *page)
{
    ONLINE_LEAGUE_INTERFACE *online = online_league_interface();
    if (!online)
        return;
    // This runs before the entries are added, because they take the names from the interface's
    // fields. Its result is not tested, so the dialog opens in any case with what those fields
    // hold.
    online->get_user_data();
    auto *dialog = new ENTER_MULTI_TEXT_DIALOG(0, "Edit Profile", 0, EC_PROFILE_HELP, 0, EC_PROFILE_OK, 0,
                                               EC_PROFILE_CANCEL, 0, page_owner_callback);
    const KEPT_PASSWORDS &kept = kept_passwords();
    dialog->add_entry("Original User Name", online->user_name.c_str(), MULTI_TEXT_FIELD);
    dialog->add_entry("Default GM First Name", online->first_name.c_str(), MULTI_TEXT_FIELD);
    dialog->add_entry("Default GM Last Name", online->last_name.c_str(), MULTI_TEXT_FIELD);
    dialog->add_entry("Old Password", kept.old_password.c_str(), MULTI_TEXT_PASSWORD);
    dialog->add_entry("New Password", kept.new_password.c_str(), MULTI_TEXT_PASSWORD);
    dialog->add_entry("Confirm Password", kept.confirmation.c_str(), MULTI_TEXT_PASSWORD);
    dialog->setup();
    dialog->remember_in(&open_online_profile_dialog);
    page->open_dialog(dialog, false);
    dialog->show(true);
}

int save_online_profile(ENTRY_PAGE *page)
{
    auto *dialog = dynamic_cast<ENTER_MULTI_TEXT_DIALOG *>(open_online_profile_dialog);
    ONLINE_LEAGUE_INTERFACE *online = online_league_interface();
    if (!dialog || !online)
        return PMC_NOTHING;
    VOND_STRING user_name, first_name, last_name;
    read_trimmed(dialog, PROFILE_USER, &user_name);
    read_trimmed(dialog, PROFILE_FIRST, &first_name);
    read_trimmed(dialog, PROFILE_LAST, &last_name);
    // Read straight into the kept values, so no other copy is left.
    KEPT_PASSWORDS &kept = kept_passwords();
    // The old values are wiped before new ones are read in. From here on the typed passwords stay
    // kept even when a check below fails, so the dialog shows them again the next time it opens.
    kept.wipe();
    read_trimmed(dialog, PROFILE_OLD, &kept.old_password);
    read_trimmed(dialog, PROFILE_NEW, &kept.new_password);
    read_trimmed(dialog, PROFILE_CONFIRM, &kept.confirmation);
    // Once both entries are known to be equal, the length test needs to look at only one of them.
    // Two empty entries pass this test and fail the next, so changing only a name also takes a new
    // password.
    if (!kept.new_password.equals(kept.confirmation)) {
        show_failure(page, "Please enter the same password in both password fields.");
        return PMC_NOTHING;
    }
    if (kept.new_password.length() < ONLINE_PROFILE_MINIMUM_PASSWORD) {
        show_failure(page, "The minimum length of the password is 6 characters.");
        return PMC_NOTHING;
    }
    if (user_name.is_empty() || first_name.is_empty() || last_name.is_empty()) {
        show_failure(page, "Please enter valid values into each field.");
        return PMC_NOTHING;
    }
    // The old password has no check of its own here; it goes to the server as typed, apart from
    // the trimming.
    if (online->change_account(user_name.c_str(), first_name.c_str(), last_name.c_str(),
                               kept.old_password.c_str(), kept.new_password.c_str())) {
        msgbox("Edit Profile", "Success! Your new profile data have been saved.", MSGBOX_OK);
        return PMC_REMOVE_FROM_DIALOG_STACK;
    }
    msgbox("Login",
           ("Failure! Error " + std::to_string(online->reply_code) + ": " + online->reply_text.c_str()).c_str(),
           MSGBOX_OK);
    // The dialog stays open after a refusal by the server, with its entries in place for another
    // try.
    return PMC_NOTHING;
}
