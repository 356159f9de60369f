// string_cipher.cpp - the keyed string cipher, password hashes and the keyed
// check value; every primitive is libsodium's.
#include "app/utility_functions.h"

#include <sodium.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/vond_string.h"
#include "utilities/program_log.h"
#include "utilities/string_ring.h"

namespace {

// Subkeys of the master key; the context and ids are part of the stored form.
constexpr char KDF_CONTEXT[crypto_kdf_CONTEXTBYTES + 1] = "KVRNCIPH";
// Turns texts into hex ciphertext and back, hashes passwords, and makes check values and random
// keys. A key text is hashed to a master key, from which a separate subkey is derived for each of
// the three ids, so encryption, nonces and check values do not share key bytes. Changing an id
// makes stored texts unreadable or check values differ. The public functions first make sure
// libsodium has started, except wipe_memory, and report failure as an empty text, false or 0.
constexpr uint64_t BOX_KEY_ID = 1, NONCE_KEY_ID = 2, CHECK_KEY_ID = 3;
constexpr size_t NONCE_SIZE = crypto_secretbox_NONCEBYTES;
// A sealed text is nonce (24 bytes), authentication tag (16), then ciphertext as long as the plain
// text: "abc" makes 43 bytes, stored as 86 hex digits.
constexpr size_t OVERHEAD = NONCE_SIZE + crypto_secretbox_MACBYTES;
// These let the key hash fill the master key exactly and let one 32-byte subkey type serve the
// cipher and the check value alike; the nonce must also fit within one hash.
static_assert(crypto_kdf_KEYBYTES == crypto_generichash_BYTES);
static_assert(crypto_secretbox_KEYBYTES == crypto_kdf_KEYBYTES);
static_assert(crypto_auth_KEYBYTES == crypto_kdf_KEYBYTES);
static_assert(NONCE_SIZE <= crypto_generichash_BYTES);

bool sodium_ready()
{
    // The static runs its initialiser once, so a failure is reported a single time and remembered.
    // sodium_init returns 1 when already started, which counts as success.
    static const bool ready = [] {
        if (sodium_init() >= 0)
            return true;
        silent_error_msg("The cryptography library could not be started.");
        return false;
    }();
    return ready;
}

// The subkey of the key text with this id; wiped when it goes.
class SUBKEY {
public:
    // The hash brings a key text of any length to the fixed size the derivation needs. The master
    // copy is wiped as soon as the subkey exists.
    SUBKEY(const CIPHER_KEY &key, uint64_t id)
    {
        unsigned char master[crypto_kdf_KEYBYTES];
        const std::string &text = key.text();
        crypto_generichash(master, sizeof master, reinterpret_cast<const unsigned char *>(text.data()),
                           text.size(), nullptr, 0);
        crypto_kdf_derive_from_key(bytes, sizeof bytes, id, KDF_CONTEXT, master);
        sodium_memzero(master, sizeof master);
    }
    ~SUBKEY() { sodium_memzero(bytes, sizeof bytes); }
    SUBKEY(const SUBKEY &) = delete;
    SUBKEY &operator=(const SUBKEY &) = delete;

    const unsigned char *data() const { return bytes; }

private:
    unsigned char bytes[crypto_kdf_KEYBYTES];
};

// The nonce is a keyed hash of the plain text, cut to 24 bytes, since secretbox must not use one
// nonce for two different texts under a key. It also makes the result repeatable: the same key and
// text give the same stored form.
void compute_nonce(const CIPHER_KEY &key, const unsigned char *text, size_t length, unsigned char *nonce)
{
    const SUBKEY nonce_key(key, NONCE_KEY_ID);
    unsigned char hash[crypto_generichash_BYTES];
    crypto_generichash(hash, sizeof hash, text, length, nonce_key.data(), crypto_kdf_KEYBYTES);
    std::memcpy(nonce, hash, NONCE_SIZE);
}

// Lower and upper case hex digits; -1 for anything else.
int hex_digit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// "1f" becomes 1 * 16 + 15 = 31. An empty text succeeds with no bytes, so callers check the size
// themselves. After false the vector may be partly filled.
bool parse_hex(const char *text, std::vector<unsigned char> *bytes)
{
    const size_t length = std::strlen(text);
    if (length % 2 != 0)
        return false;
    bytes->resize(length / 2);
    for (size_t i = 0; i < bytes->size(); ++i) {
        const int high = hex_digit(text[2 * i]);
        const int low = hex_digit(text[2 * i + 1]);
        if (high < 0 || low < 0)
            return false;
        (*bytes)[i] = static_cast<unsigned char>(high * 16 + low);
    }
    return true;
}

}   // namespace

CIPHER_KEY::~CIPHER_KEY()
{
    if (!key_text.empty())
        sodium_memzero(key_text.data(), key_text.size());
}

// Empty or null input gives an empty result, as does a library that did not start. The returned
// string belongs to a static ring that later calls reuse, so copy it if it must last.
VOND_STRING &UTILITY_FUNCTIONS::get_encrypted_string(const CIPHER_KEY &key, const char *text)
{
    static STRING_RING<4> ring;
    VOND_STRING &result = ring.next();
    result.set("");
    if (!text || !text[0] || !sodium_ready())
        return result;
    const size_t length = std::strlen(text);
    const auto *plain = reinterpret_cast<const unsigned char *>(text);
    std::vector<unsigned char> sealed(OVERHEAD + length);
    // The nonce goes to the front of the buffer before sealing, because the cipher reads it from
    // there and writes the tag and ciphertext behind it.
    compute_nonce(key, plain, length, sealed.data());
    const SUBKEY box_key(key, BOX_KEY_ID);
    crypto_secretbox_easy(sealed.data() + NONCE_SIZE, plain, length, sealed.data(), box_key.data());
    // Two digits a byte and one place for the terminator.
    std::vector<char> hex(sealed.size() * 2 + 1);
    sodium_bin2hex(hex.data(), hex.size(), sealed.data(), sealed.size());
    result.set(hex.data());
    return result;
}

VOND_STRING &UTILITY_FUNCTIONS::get_decrypted_string(const CIPHER_KEY &key, const char *enciphered)
{
    static STRING_RING<4> ring;
    VOND_STRING &result = ring.next();
    result.set("");
    std::vector<unsigned char> sealed;
    // A length of OVERHEAD or less would hold no text, which encryption does not produce either.
    if (!enciphered || !parse_hex(enciphered, &sealed) || sealed.size() <= OVERHEAD || !sodium_ready())
        return result;
    // One byte more than the text, for the terminator set below.
    std::vector<unsigned char> plain(sealed.size() - OVERHEAD + 1);
    const SUBKEY box_key(key, BOX_KEY_ID);
    // The tag is checked first, so a wrong key or a changed byte gives the empty result instead of
    // garbled text.
    if (crypto_secretbox_open_easy(plain.data(), sealed.data() + NONCE_SIZE, sealed.size() - NONCE_SIZE,
                                   sealed.data(), box_key.data())
        != 0)
        return result;
    // Enciphered texts hold no zero byte; one here means another program's data.
    const size_t length = plain.size() - 1;
    if (std::memchr(plain.data(), 0, length) == nullptr) {
        plain[length] = 0;
        result.set(reinterpret_cast<const char *>(plain.data()));
    }
    sodium_memzero(plain.data(), plain.size());
    return result;
}

// A random salt goes into the hash, so hashing one password twice gives different texts: compare
// through password_matches, not by equality. A null password is hashed as an empty one.
bool UTILITY_FUNCTIONS::hash_password(const char *password, VOND_STRING *stored_hash)
{
    stored_hash->set("");
    if (!sodium_ready())
        return false;
    char hash[crypto_pwhash_STRBYTES];
    const char *text = password ? password : "";
    if (crypto_pwhash_str(hash, text, std::strlen(text), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE)
        != 0)
        return false;
    stored_hash->set(hash);
    return true;
}

bool UTILITY_FUNCTIONS::password_matches(const char *stored_hash, const char *password)
{
    if (!stored_hash || !password || !sodium_ready())
        return false;
    // The library reads the stored form up to its terminator; a longer text
    // is not one of ours.
    if (std::strlen(stored_hash) >= crypto_pwhash_STRBYTES)
        return false;
    // Salt and cost limits are read from the stored text, so hashes made with other limits still
    // verify.
    return crypto_pwhash_str_verify(stored_hash, password, std::strlen(password)) == 0;
}

int32_t UTILITY_FUNCTIONS::get_keyed_check_value(const CIPHER_KEY &key, const char *text)
{
    if (!sodium_ready())
        return 0;
    const char *message = text ? text : "";
    const SUBKEY check_key(key, CHECK_KEY_ID);
    unsigned char tag[crypto_auth_BYTES];
    crypto_auth(tag, reinterpret_cast<const unsigned char *>(message), std::strlen(message),
                check_key.data());
    const uint32_t value = static_cast<uint32_t>(tag[0]) | static_cast<uint32_t>(tag[1]) << 8
                           | static_cast<uint32_t>(tag[2]) << 16 | static_cast<uint32_t>(tag[3]) << 24;
    // The top bit is cleared to keep the value from 0 to 2147483647. Tag bytes 01 02 03 84 form
    // 0x84030201 and return 0x04030201. Since 0 is also a possible value, it does not by itself
    // show a failure.
    return static_cast<int32_t>(value & 0x7FFFFFFFu);
}

// The text has two digits for each random byte: 16 bytes give 32 characters. The working buffers
// are wiped once the text is handed over.
bool UTILITY_FUNCTIONS::make_secret_key_text(int32_t byte_count, VOND_STRING *key_text)
{
    key_text->set("");
    if (byte_count <= 0 || !sodium_ready())
        return false;
    std::vector<unsigned char> bytes(static_cast<size_t>(byte_count));
    randombytes_buf(bytes.data(), bytes.size());
    std::vector<char> hex(bytes.size() * 2 + 1);
    sodium_bin2hex(hex.data(), hex.size(), bytes.data(), bytes.size());
    key_text->set(hex.data());
    sodium_memzero(bytes.data(), bytes.size());
    sodium_memzero(hex.data(), hex.size());
    return true;
}

void UTILITY_FUNCTIONS::wipe_memory(void *data, size_t size)
{
    // Unlike a plain memset before a buffer is released, this call is not optimised away.
    if (data && size > 0)
        sodium_memzero(data, size);
}
