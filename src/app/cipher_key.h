// cipher_key.h - CIPHER_KEY, the key text of the string cipher: a type of
// its own, so a key and a text cannot be passed in each other's place.
#pragma once

#include <string>

class CIPHER_KEY {
public:
    CIPHER_KEY() = default;
    explicit CIPHER_KEY(const char *text) : key_text(text ? text : "") {}
    explicit CIPHER_KEY(std::string text) : key_text(std::move(text)) {}
    CIPHER_KEY(const CIPHER_KEY &) = default;
    CIPHER_KEY &operator=(const CIPHER_KEY &) = default;
    ~CIPHER_KEY();   // wipes the text

    const std::string &text() const { return key_text; }
    bool is_empty() const { return key_text.empty(); }
    // A key with this text appended (the account files' key and suffix).
    CIPHER_KEY joined(const CIPHER_KEY &suffix) const { return CIPHER_KEY(key_text + suffix.key_text); }

private:
    std::string key_text;
};
