// template_token_name.h - a template token's name with its hash, worked out
// by the compiler for the names a page writer spells in its own code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace template_token_hash {

// The eight bytes of a word with the ASCII capitals among them lowered,
// every other byte (high ones too) as it is: per byte, at least "A" and
// not beyond "Z" in its low seven bits, and no high bit. No sum carries
// into the next byte, as seven bits and 0x3F stay below 0x100.
constexpr uint64_t ascii_lowered_word(uint64_t word)
{
    constexpr uint64_t LOW_SEVEN = 0x7F7F7F7F7F7F7F7Fu;
    constexpr uint64_t HIGHS = 0x8080808080808080u;
    const uint64_t low = word & LOW_SEVEN;
    const uint64_t from_a = low + 0x3F3F3F3F3F3F3F3Fu;        // 0x80 - 'A'
    const uint64_t beyond_z = low + 0x2525252525252525u;      // 0x80 - 'Z' - 1
    const uint64_t capitals = from_a & ~beyond_z & ~word & HIGHS;
    return word | (capitals >> 2);
}

constexpr uint64_t START = 0xCBF29CE484222325u;

// One word of the name (up to eight bytes, the first in the lowest byte,
// zeros above the last) mixed into the hash.
constexpr uint64_t mixed(uint64_t hash, uint64_t word)
{
    hash = (hash ^ ascii_lowered_word(word)) * 0x9E3779B97F4A7C15u;
    return hash ^ (hash >> 29);
}

constexpr uint32_t finished(uint64_t hash)
{
    return static_cast<uint32_t>(hash ^ (hash >> 32));
}

// The hash byte by byte, for the compiler; the engine's own takes the
// same words in whole loads.
constexpr uint32_t of(std::string_view name)
{
    uint64_t hash = START;
    for (size_t at = 0; at < name.size(); at += 8) {
        uint64_t word = 0;
        const size_t end = name.size() - at < 8 ? name.size() : at + 8;
        for (size_t i = end; i-- > at;)
            word = word << 8 | static_cast<uint8_t>(name[i]);
        hash = mixed(hash, word);
    }
    return finished(hash);
}

}   // namespace template_token_hash

// Names ignoring ASCII case hash alike, as the template's slots are found
// by (see TEMPLATES_ENGINE::set_token): a name spelt "GAME_ID"_token costs
// no hashing and no measuring when its token is set.
struct TEMPLATE_TOKEN_NAME {
    const char *text;   // zero-terminated, as the token observer takes it
    int32_t length;
    uint32_t hash;
    // Spelt in the program's code: its text's bytes never change, so a
    // template may know it by its address (a runtime name's buffer may be
    // filled with another name later).
    bool is_literal = false;
};

consteval TEMPLATE_TOKEN_NAME operator""_token(const char *text, size_t length)
{
    return {text, static_cast<int32_t>(length), template_token_hash::of({text, length}), true};
}
