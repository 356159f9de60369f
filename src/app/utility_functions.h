// utility_functions.h - UTILITY_FUNCTIONS, the text helpers of the whole
// program: the keyed string cipher, login password hashes and a keyed check
// value (all on libsodium), rating texts (ui/toolkit/grid_values.h), and
// height and weight texts in the user's units.
#pragma once

#include <cstddef>
#include <cstdint>

#include "app/cipher_key.h"
#include "ui/toolkit/grid_values.h"

class VOND_STRING;

// The enciphered form, kept by league and account files: lower-case hex pairs
// of a 24-byte nonce followed by libsodium's secretbox of the text. The key
// text hashed is the master key, from which a box key and a nonce key are
// derived; the nonce is the text's keyed hash under the nonce key. One key
// and text therefore always give one output (a save, load and save stays
// byte-identical), and equal texts show as equal, which is all it reveals.
// The empty text stays empty. This form never changes.
namespace UTILITY_FUNCTIONS {

// Texts come from a ring of 4 for each function.
VOND_STRING &get_encrypted_string(const CIPHER_KEY &key, const char *text);
// Empty, odd-length, non-hex or too short input, a wrong key or damage give
// the empty text.
VOND_STRING &get_decrypted_string(const CIPHER_KEY &key, const char *enciphered);

// Login passwords are hashed one way (Argon2id, interactive limits); the
// stored form begins "$argon2id$". False when hashing failed (no memory).
bool hash_password(const char *password, VOND_STRING *stored_hash);
// Verifies on every call; false for a malformed stored hash.
bool password_matches(const char *stored_hash, const char *password);
// Overwrites memory that held a secret, in a way the compiler keeps.
void wipe_memory(void *data, size_t size);

// A non-negative number that only the key's holder can compute for the text
// (the first 4 bytes of a keyed authentication tag).
int32_t get_keyed_check_value(const CIPHER_KEY &key, const char *text);

// A new secret key: byte_count bytes of the system's secure generator as
// lower-case hex pairs. False when the generator is not available.
bool make_secret_key_text(int32_t byte_count, VOND_STRING *key_text);

// A rating grade 0 to 5 as a word ("Non-Existent" ... "Excellent"); empty
// for any other number.
const char *get_rating_word(int32_t grade);

// Height in centimetres and weight in pounds as text in the units of
// height_unit() and weight_unit() (app/utility_settings.h); an unknown unit
// formats as the default. From a ring of 4 each.
VOND_STRING &get_player_height_string(int32_t height_cm);
VOND_STRING &get_player_weight_string(int32_t weight_pounds);
// The same in a given unit.
VOND_STRING &get_height_string_in_unit(int32_t height_cm, int32_t unit);
VOND_STRING &get_weight_string_in_unit(int32_t weight_pounds, int32_t unit);

// A facial type's name: 0 "(Not set)", 1 "African" .. 5 "Hispanic". Any
// other id shows its error box and gives the ring's next buffer as it was.
// From a ring of 4.
const char *get_ethnicity_string(int32_t facial_type);

}   // namespace UTILITY_FUNCTIONS
