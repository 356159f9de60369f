// find_text.cpp - the case-blind text search.
#include "platform/find_text.h"

namespace {

// ASCII letters only, so the result does not depend on the locale.
char upper(char character)
{
    return (character >= 'a' && character <= 'z') ? char(character - 'a' + 'A') : character;
}

} // namespace

const char *find_text_ignore_case(const char *text, const char *pattern)
{
    if (!text || !pattern || !*pattern)
        return nullptr;
    for (const char *start = text; *start; ++start) {
        const char *t = start;
        const char *p = pattern;
        while (*p && *t && upper(*t) == upper(*p)) {
            ++t;
            ++p;
        }
        if (!*p)
            return start;
        if (!*t)
            return nullptr;   // the rest of the text is shorter than the pattern
    }
    return nullptr;
}

char *find_text_ignore_case(char *text, const char *pattern)
{
    return const_cast<char *>(find_text_ignore_case(static_cast<const char *>(text), pattern));
}
