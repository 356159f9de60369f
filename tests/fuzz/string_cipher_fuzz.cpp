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
    return 0;
}
