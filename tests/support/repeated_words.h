// repeated_words.h - a text of eight words repeated, in turn or in a seeded
// random order, and a copy with a few scattered edits: the input on which a
// delta matcher's hash chains grow longest.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "sample_league_file.h"

namespace repeated_words {

enum class ORDER { IN_TURN, RANDOM };

// About `size` bytes of the eight words, each followed by a blank.
inline std::vector<uint8_t> make_text(size_t size, ORDER order, uint64_t seed = 1)
{
    static const char *const words[] = {"pitcher ", "catcher ", "inning ", "base ",
                                        "strike ", "ball ", "runner ", "out "};
    sample_league_file::SAMPLE_RANDOM random(seed);
    std::vector<uint8_t> text;
    text.reserve(size + 16);
    for (size_t turn = 0; text.size() < size; ++turn) {
        const char *word = words[order == ORDER::IN_TURN ? turn % 8 : random.below(8)];
        text.insert(text.end(), word, word + std::strlen(word));
    }
    return text;
}

// `count` edits at random places: a few bytes deleted, a short text
// inserted, or four bytes overwritten.
inline std::vector<uint8_t> make_edited(const std::vector<uint8_t> &original, int count, uint64_t seed = 2)
{
    sample_league_file::SAMPLE_RANDOM random(seed);
    std::vector<uint8_t> edited = original;
    for (int edit = 0; edit < count && edited.size() > 32; ++edit) {
        const size_t at = random.below(uint32_t(edited.size() - 16));
        switch (random.below(3)) {
        case 0:
            edited.erase(edited.begin() + long(at), edited.begin() + long(at + 1 + random.below(12)));
            break;
        case 1: {
            const std::string inserted = "edit " + std::to_string(edit) + " ";
            edited.insert(edited.begin() + long(at), inserted.begin(), inserted.end());
            break;
        }
        default:
            for (size_t i = 0; i < 4; ++i)
                edited[at + i] = uint8_t('A' + random.below(26));
        }
    }
    return edited;
}

}  // namespace repeated_words
