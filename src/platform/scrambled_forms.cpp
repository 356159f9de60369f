// scrambled_forms.cpp - the stored scrambled forms a record keeps.
#include "platform/scrambled_forms.h"

#include "platform/vond_string.h"

// Pairs each plain text with the stored form it was last read from, so that scramble can return
// that form and falls back to fresh scrambling only for texts without a pair.
void SCRAMBLED_FORMS::unscramble(VOND_STRING *text)
{
    const std::string stored = text->c_str();
    deobfuscate_string(text);
    if (stored.empty())
        return;
    const std::string plain = text->c_str();
    // A text read twice keeps one entry, holding the later form.
    for (auto &[known_plain, known_stored] : forms)
        if (known_plain == plain) {
            known_stored = stored;
            return;
        }
    forms.emplace_back(plain, stored);
}

VOND_STRING SCRAMBLED_FORMS::scramble(const VOND_STRING &text) const
{
    for (const auto &[plain, stored] : forms)
        if (text.equals_text(plain.c_str()))
            return VOND_STRING(stored.c_str());
    VOND_STRING scrambled(text);
    obfuscate_string(&scrambled);
    return scrambled;
}
