// scrambled_forms.h - SCRAMBLED_FORMS, the stored scrambled forms of the
// texts a record read. obfuscate_string frames a text with fresh random
// bytes, so a record that saves a text it read unchanged writes the form it
// read: a load and a save give back the file they came from.
#pragma once

#include <string>
#include <utility>
#include <vector>

class VOND_STRING;

class SCRAMBLED_FORMS {
public:
    // deobfuscate_string on the text, its stored form remembered.
    void unscramble(VOND_STRING *text);
    // The stored form read for this text, else obfuscate_string's.
    VOND_STRING scramble(const VOND_STRING &text) const;

private:
    std::vector<std::pair<std::string, std::string>> forms;   // plain text, stored form
};
