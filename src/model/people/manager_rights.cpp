// manager_rights.cpp - the commissioner's rights code.
#include "model/people/manager_rights.h"

#include <string>

#include "app/utility_functions.h"
#include "platform/config_file.h"
#include "platform/vond_string.h"
#include "utilities/game_random.h"

// Works out the code that marks a commissioner and compares stored codes with it.
// get_commissioner_key supplies the key both need, and draw_plain_rights_code is given the marking
// code so that it can draw around it.
int32_t commissioner_rights_code(const CIPHER_KEY &key, const char *world_id, int32_t manager_id)
{
    std::string text = world_id ? world_id : "";
    // The slash keeps world 1 with manager 23 apart from world 12 with manager 3.
    text += '/';
    text += std::to_string(manager_id);
    const int32_t code = UTILITY_FUNCTIONS::get_keyed_check_value(key, text.c_str());
    // The default code must never mark anyone.
    return code == DEFAULT_RIGHTS_CODE ? DEFAULT_RIGHTS_CODE + 1 : code;
}

bool rights_code_marks_commissioner(int32_t code, const CIPHER_KEY *key, const char *world_id,
                                    int32_t manager_id)
{
    if (!key || key->is_empty() || code == DEFAULT_RIGHTS_CODE)
        return false;
    return code == commissioner_rights_code(*key, world_id, manager_id);
}

int32_t draw_plain_rights_code(int32_t marking_code)
{
    int32_t code = 0;
    do
        code = get_random_in_range(1, MAX_DRAWN_RIGHTS_CODE);
    while (code == marking_code);
    return code;
}

bool get_commissioner_key(CONFIG_FILE *settings, bool create, CIPHER_KEY *key)
{
    *key = CIPHER_KEY();
    if (!settings)
        return false;
    VOND_STRING text;
    // An empty setting counts as a missing key, so create may fill it.
    if (settings->read_string(COMMISSIONER_KEY_SETTING, &text) && !text.is_empty()) {
        *key = CIPHER_KEY(text.c_str());
        return true;
    }
    // The key is handed out only once it is written; codes made under a lost key could not be
    // checked later.
    if (!create || !UTILITY_FUNCTIONS::make_secret_key_text(COMMISSIONER_KEY_BYTES, &text)
        || !settings->write_string(COMMISSIONER_KEY_SETTING, text))
        return false;
    *key = CIPHER_KEY(text.c_str());
    return true;
}

void mark_downloaded_league_copy(CONFIG_FILE *settings)
{
    if (settings)
        settings->write_int(DOWNLOADED_COPY_SETTING, 1);
}

bool is_downloaded_league_copy(CONFIG_FILE *settings)
{
    int32_t marked = 0;
    return settings && settings->read_int(DOWNLOADED_COPY_SETTING, &marked) && marked != 0;
}
