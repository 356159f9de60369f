// manager_login.h - what the run remembers of the manager logins of the
// loaded league: whether the commissioner's password was entered, and the
// manager whose password was accepted last. No typed password is kept; a
// reloaded league is checked against the accepted record's stored hash.
#pragma once

#include <cstdint>
#include <string>

class DATABASE;
class HUMAN_MANAGER;
class VOND_STRING;
class WM_TEXT_EDIT;

struct MANAGER_LOGIN {
    // Set when a commissioner was chosen by his password; cleared when a
    // manager without password is chosen.
    bool commissioner_entry_remembered = false;
    int32_t accepted_manager_id = 0;   // 0: none accepted by password
    std::string accepted_password_hash;
};
MANAGER_LOGIN &manager_login();

// Records the manager just accepted by his password (his id and hash only).
void remember_accepted_manager(const HUMAN_MANAGER &manager);
// True when no manager was accepted by password, or the database's record
// of that id still holds the hash it had then.
bool accepted_manager_still_matches(const DATABASE &database);
// The add buttons need no commissioner password: the world has none, or its
// entry is remembered.
bool commissioner_check_passes(const DATABASE &database);
// Forgets everything (a new league, tests).
void reset_manager_login();

// Overwrites a typed secret in place, then empties it.
void wipe_typed_text(WM_TEXT_EDIT *field);
void wipe_typed_text(VOND_STRING *text);
