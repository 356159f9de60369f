// phrase_fill.cpp - placeholders into a fixed sentence.
#include "engine/commentary/phrase_fill.h"

#include <cstring>
#include <string>

#include "engine/commentary/pbp_lines.h"
#include "platform/vond_string.h"

namespace {

// Fills a sentence in one pass from left to right, copying the plain stretches and putting values
// between them, and can hand the result on as commentary. Inserted text is never scanned again, so
// a percent sign inside a value stays as it is. The buffers are shared, so one call must finish
// before the next begins.
constexpr int MAX_VALUES = 8;

// Kept between calls so that its room is made once; the routines are not
// re-entrant.
std::string filled;
VOND_STRING written;

}   // namespace

void fill_phrase(VOND_STRING *out, const char *sentence, std::initializer_list<PHRASE_VALUE> values)
{
    filled.clear();
    if (!sentence) {
        out->set("");
        return;
    }
    // Marks go by position in the list, not by name; entries after the eighth are never matched.
    bool used[MAX_VALUES] = {};
    const char *start = sentence;   // the text not yet copied
    for (const char *at = sentence; *at;) {
        int best = -1;
        size_t best_length = 0;
        if (*at == '%') {
            int index = 0;
            for (const PHRASE_VALUE &value : values) {
                const size_t length = std::strlen(value.placeholder);
                // The strict comparison lets the earlier of two equal placeholders win: with "%n"
                // listed twice, the first value fills the first "%n" and the second value the
                // next. It also passes over an empty placeholder, which would otherwise match
                // without moving the scan forward.
                if (index < MAX_VALUES && !used[index] && length > best_length
                    && std::strncmp(at, value.placeholder, length) == 0) {
                    best = index;
                    best_length = length;
                }
                ++index;
            }
        }
        if (best < 0) {
            ++at;
            continue;
        }
        filled.append(start, static_cast<size_t>(at - start));
        const char *value = (values.begin() + best)->value;
        filled.append(value ? value : "");
        used[best] = true;
        at += best_length;
        start = at;
    }
    filled.append(start);
    out->set(filled.c_str());
}

void write_filled_phrase(GAME *game, const char *sentence, std::initializer_list<PHRASE_VALUE> values)
{
    fill_phrase(&written, sentence, values);
    write_commentary_line(game, written.c_str());
}
