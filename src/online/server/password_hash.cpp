// password_hash.cpp - SHA-1 from OpenSSL's libcrypto.
#include "online/server/password_hash.h"

#include <openssl/sha.h>

#include <cstring>

#include "platform/vond_string.h"

void sha1_hex_string(const char *text, VOND_STRING *out)
{
    static constexpr char HEX[] = "0123456789abcdef";
    // A null text is hashed as an empty one.
    const char *input = text ? text : "";
    unsigned char digest[SHA_DIGEST_LENGTH];
    SHA1(reinterpret_cast<const unsigned char *>(input), std::strlen(input), digest);
    char hex[2 * SHA_DIGEST_LENGTH + 1];
    for (int i = 0; i < SHA_DIGEST_LENGTH; ++i) {
        // High half first: the byte 0xA3 becomes "a3".
        hex[2 * i] = HEX[digest[i] >> 4];
        hex[2 * i + 1] = HEX[digest[i] & 15];
    }
    // The array has one place more than the 40 digits for this end mark, which set() needs to find
    // the end.
    hex[2 * SHA_DIGEST_LENGTH] = 0;
    out->set(hex);
}
