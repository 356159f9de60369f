// manager_rights.h - the rights code that marks a league's commissioner.
//
// The code of a commissioner is the keyed check value of the world's id and
// his manager id under the league's commissioner key; any other code marks
// nobody. The key lives in the league's settings (never in a record file
// that travels to the general managers), so a code edited in
// human_managers.dat, or copied from another world or key, marks nobody,
// and where the key is missing nobody is commissioner.
#pragma once

#include <cstdint>

class CIPHER_KEY;
class CONFIG_FILE;

constexpr int32_t DEFAULT_RIGHTS_CODE = 20;   // a new manager's: never a commissioner's
constexpr int32_t MAX_DRAWN_RIGHTS_CODE = 2000000000;
constexpr int32_t COMMISSIONER_KEY_BYTES = 32;
constexpr const char *COMMISSIONER_KEY_SETTING = "key_commish_rights";   // in the league's "db.cfg"

// The code that marks this manager of this world under the key.
int32_t commissioner_rights_code(const CIPHER_KEY &key, const char *world_id, int32_t manager_id);
// False without a key.
bool rights_code_marks_commissioner(int32_t code, const CIPHER_KEY *key, const char *world_id,
                                    int32_t manager_id);
// A code of 1..MAX_DRAWN_RIGHTS_CODE from the game's generator that is not
// marking_code.
int32_t draw_plain_rights_code(int32_t marking_code);

// The league's commissioner key from its settings file. With create, a
// missing key is made (COMMISSIONER_KEY_BYTES random bytes as hex) and
// written. False when there is no settings file, no key, or the new key
// could not be made or written.
bool get_commissioner_key(CONFIG_FILE *settings, bool create, CIPHER_KEY *key);

// "db.cfg" of a league copy loaded from the commissioner's published files:
// the copy never holds his key and never makes one of its own.
constexpr const char *DOWNLOADED_COPY_SETTING = "downloaded_league_copy";
void mark_downloaded_league_copy(CONFIG_FILE *settings);
bool is_downloaded_league_copy(CONFIG_FILE *settings);
