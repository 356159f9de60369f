// manager_login.cpp - the run's memory of manager logins.
#include "dialogs/league_setup/manager_login.h"

#include <cstring>

#include "app/utility_functions.h"
#include "model/people/human_manager.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/vond_string.h"
#include "ui/toolkit/text_edit.h"

// Holds one login record for the whole process and checks it against a database. The
// function-local static is built on first use and handed out by reference, so each function here
// reads or changes the same record. Resetting assigns a fresh value, which keeps references
// already taken valid.
MANAGER_LOGIN &manager_login()
{
    static MANAGER_LOGIN login;
    return login;
}

void remember_accepted_manager(const HUMAN_MANAGER &manager)
{
    manager_login().accepted_manager_id = manager.player_id;
    manager_login().accepted_password_hash = manager.password.c_str();
}

bool accepted_manager_still_matches(const DATABASE &database)
{
    const MANAGER_LOGIN &login = manager_login();
    // Id 0 passes without a lookup. For another id, a missing or deleted record fails, as does a
    // changed hash.
    if (login.accepted_manager_id == 0)
        return true;
    const HUMAN_MANAGER *manager = database.get_human_manager(login.accepted_manager_id);
    return manager && !manager->deleted && login.accepted_password_hash == manager->password.c_str();
}

bool commissioner_check_passes(const DATABASE &database)
{
    return !database.world || !database.world->has_password()
           || manager_login().commissioner_entry_remembered;
}

void reset_manager_login()
{
    manager_login() = MANAGER_LOGIN();
}

void wipe_typed_text(WM_TEXT_EDIT *field)
{
    if (!field)
        return;
    // The field's own buffers hold the text and its undo copy; they are
    // overwritten where they lie.
    wipe_typed_text(&field->undo_text);
    wipe_typed_text(&field->second_text);
    wipe_typed_text(&field->text);
    field->set_text("");
}

void wipe_typed_text(VOND_STRING *text)
{
    if (!text || text->is_empty())
        return;
    char *typed = const_cast<char *>(text->c_str());
    // The length is measured before the wipe, and the wipe comes before set(""), while the pointer
    // still refers to the typed characters.
    UTILITY_FUNCTIONS::wipe_memory(typed, std::strlen(typed));
    text->set("");
}
