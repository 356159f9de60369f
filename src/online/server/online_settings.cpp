// online_settings.cpp - the remembered login: one text of 80 characters
// (random run, flags, lengths, the names, random filler), kept in app.cfg
// through the keyed string cipher so that neither name shows in clear.
#include "online/server/online_league_interface.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/app_state.h"
#include "app/utility_functions.h"
#include "app/utility_settings.h"
#include "utilities/game_random.h"

namespace {

// Layout: one digit, the length of the random run in front; the run; the
// two flags ("0"/"1"); the lengths of user name and password as two digits
// each; the user name; the password; filler of at least 10 characters.
constexpr size_t SETTINGS_TEXT_LENGTH = 80;
// Counted in the length check of save_online_settings, so the filler call there is never asked for
// fewer than 10 characters.
constexpr size_t LEAST_FILLER = 10;
// The run's length is written as one digit, so it cannot go above 9.
constexpr int MOST_FRONT_RUN = 9;

std::string random_letters(int count)
{
    // The layout relies on exactly count characters coming back: the loader finds the flags by
    // skipping that many.
    VOND_STRING letters;
    make_random_key_string(&letters, count);
    return letters.c_str();
}

void wipe_text(std::string *text)
{
    // The bytes are overwritten before clear(), which by itself only sets the length to 0 and can
    // leave the characters in the buffer.
    UTILITY_FUNCTIONS::wipe_memory(text->data(), text->size());
    text->clear();
}

bool read_two_digits(const std::string &text, size_t at, size_t *value)
{
    // The length is checked before either character is read. The casts keep isdigit from getting a
    // negative value for characters above 127. On failure the value is left alone.
    if (at + 2 > text.size() || !std::isdigit(uint8_t(text[at])) || !std::isdigit(uint8_t(text[at + 1])))
        return false;
    *value = size_t((text[at] - '0') * 10 + (text[at + 1] - '0'));
    return true;
}

}   // namespace

bool ONLINE_LEAGUE_INTERFACE::save_online_settings(const char *password, const char *user_name, bool save_password,
                                                    bool auto_login)
{
    if (!password || !user_name)
        return false;
    // The fields in memory are set before the length check, so the login stays remembered for this
    // run even when the call returns false because the names do not fit.
    remembered_user.set(user_name);
    remembered_password.set(save_password ? password : "");
    this->save_password = save_password;
    this->auto_login = auto_login;
    const std::string user = user_name;
    const std::string kept_password = save_password ? password : "";
    const int front = get_random_in_range(1, MOST_FRONT_RUN);
    // The leading digit, the run, two flags and four length digits: a run of 5 gives 12, which
    // leaves 80 - 12 - 10 = 58 characters for both names together.
    const size_t fixed = 1 + size_t(front) + 2 + 4;
    // The limit of 99 keeps each length within its two digits. The sum guarantees that the filler
    // length further down does not go below zero.
    if (user.size() > 99 || kept_password.size() > 99
        || fixed + user.size() + kept_password.size() + LEAST_FILLER > SETTINGS_TEXT_LENGTH)
        return false;
    char lengths[8];
    std::snprintf(lengths, sizeof lengths, "%02d%02d", int(user.size()), int(kept_password.size()));
    // With a run of 3, user "anna", password "pw" and both flags set, this gives "3", three
    // letters, "11", "0402" and "annapw": 16 characters, followed by 64 of filler.
    std::string text = std::to_string(front) + random_letters(front) + (save_password ? "1" : "0")
                       + (auto_login ? "1" : "0") + lengths + user + kept_password;
    text += random_letters(int(SETTINGS_TEXT_LENGTH - text.size()));
    const VOND_STRING &enciphered =
        UTILITY_FUNCTIONS::get_encrypted_string(cipher_key_setting(ONLINE_SETTINGS_KEY_SETTING), text.c_str());
    // Holds the password in clear, so it is wiped as soon as the enciphered text exists.
    wipe_text(&text);
    return app_state.config.store_text(ONLINE_SETTINGS_KEY, enciphered.c_str());
}

bool ONLINE_LEAGUE_INTERFACE::load_online_settings()
{
    // Reset first, so that missing or damaged settings leave no login from before.
    remembered_user.set("");
    remembered_password.set("");
    save_password = false;
    auto_login = false;
    const std::string &stored = app_state.config.get_text(ONLINE_SETTINGS_KEY);
    if (stored.empty())
        return false;
    std::string text =
        UTILITY_FUNCTIONS::get_decrypted_string(cipher_key_setting(ONLINE_SETTINGS_KEY_SETTING), stored.c_str())
            .c_str();
    size_t user_length = 0;
    size_t password_length = 0;
    // A text that is empty or does not start with a digit gives 0, which the check below refuses.
    const size_t front = text.empty() || !std::isdigit(uint8_t(text[0])) ? 0 : size_t(text[0] - '0');
    const size_t flags = 1 + front;
    // The order matters: the length test guards the reads after it, and the two lengths must be
    // known before the names are measured. With a run of 3 the flags are at 4 and 5, the lengths
    // at 6 and 8, the names from 10.
    const bool is_whole = front > 0 && flags + 6 <= text.size() && read_two_digits(text, flags + 2, &user_length)
                          && read_two_digits(text, flags + 4, &password_length)
                          && flags + 6 + user_length + password_length <= text.size();
    if (is_whole) {
        save_password = text[flags] == '1';
        auto_login = text[flags + 1] == '1';
        remembered_user.set(text.substr(flags + 6, user_length).c_str());
        std::string password = text.substr(flags + 6 + user_length, password_length);
        remembered_password.set(password.c_str());
        // This cut-out copy is a buffer of its own and needs its own wipe.
        wipe_text(&password);
    }
    wipe_text(&text);
    return is_whole;
}
