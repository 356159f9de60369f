// string_cipher_fuzz.cpp - deciphers arbitrary texts: the first byte gives
// the key's length, the key follows, the rest is the enciphered text. What
// deciphers must encipher back to the same hex pairs.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/utility_functions.h"
#include "platform/vond_string.h"

namespace {

// Both routines hand out strings from rings of 4 that outlive the call, so
// a slot's buffer, kept or grown by earlier inputs, would decide branches
// for later ones, and the fuzzer's second run of an input that left a new
// buffer behind (to look for a leak) would move the rings on. Every slot
// goes back to no buffer after each input: each input starts from the same
// rings and frees all it takes.
void string_cipher_fuzz_release_rings(const CIPHER_KEY &key)
{
    for (int slot = 0; slot < 4; ++slot) {
        UTILITY_FUNCTIONS::get_encrypted_string(key, nullptr).release();
        UTILITY_FUNCTIONS::get_decrypted_string(key, nullptr).release();
    }
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const size_t key_length = data[0] < size - 1 ? data[0] : size - 1;
    const CIPHER_KEY key(std::string(reinterpret_cast<const char *>(data + 1), key_length));
    const char *rest = reinterpret_cast<const char *>(data + 1 + key_length);
    const std::string text(rest, strnlen(rest, size - 1 - key_length));
    const std::string plain = UTILITY_FUNCTIONS::get_decrypted_string(key, text.c_str()).c_str();
    if (!plain.empty()) {
        std::string lower = text;
        for (char &c : lower)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (lower != UTILITY_FUNCTIONS::get_encrypted_string(key, plain.c_str()).c_str())
            std::abort();
    }
    string_cipher_fuzz_release_rings(key);
    return 0;
}
