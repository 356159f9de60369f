// page_encoding.cpp - the pages' text in UTF-8 and their declared encoding.
#include "reports/engine/page_encoding.h"

#include <strings.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <bit>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "platform/text_encoding.h"

namespace {

constexpr std::string_view CHARSET = "charset=";
// What older templates declare; every one of them means the 8-bit text.
constexpr const char *OLD_ENCODINGS[] = {"iso-8859-1", "windows-1252", "latin1", "cp1252"};

bool starts_without_case(std::string_view text, size_t at, std::string_view word)
{
    return text.size() - at >= word.size() && strncasecmp(text.data() + at, word.data(), word.size()) == 0;
}

// Where the next "charset=" (any case) begins at or after from; npos when
// none does. Looked for by its "t=" (any case), sixty-four bytes at a time: a
// page holds hundreds of signs (every attribute's), nearly all after
// another letter, and a search that stopped at each cost more than the
// sweep.
size_t find_charset(std::string_view page, size_t from)
{
    const size_t sign = CHARSET.size() - 1;
    size_t at = from + sign;
#if defined(__SSE2__)
    constexpr size_t LANES = sizeof(__m128i);
    const __m128i equals = _mm_set1_epi8('=');
    const __m128i tee = _mm_set1_epi8('t');
    const __m128i case_bit = _mm_set1_epi8(0x20);   // 'T' with it is 't', and only 'T'
    const auto hits_at = [&](size_t lane) {
        const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i *>(page.data() + lane));
        const __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i *>(page.data() + lane - 1));
        return _mm_and_si128(_mm_cmpeq_epi8(here, equals), _mm_cmpeq_epi8(_mm_or_si128(before, case_bit), tee));
    };
    // The first "charset=" whose sign is among the lane's hits; npos for none.
    const auto declared_in = [&](size_t lane, __m128i hits) {
        for (auto mask = static_cast<uint32_t>(_mm_movemask_epi8(hits)); mask != 0; mask &= mask - 1) {
            const size_t hit = lane + static_cast<size_t>(std::countr_zero(mask));
            if (starts_without_case(page, hit - sign, CHARSET))
                return hit - sign;
        }
        return std::string::npos;
    };
    // Four lanes are looked at together: a page's "t=" are a few in
    // thousands of bytes, so nearly every group has none.
    constexpr size_t GROUP = 4 * LANES;
    for (; at + GROUP <= page.size(); at += GROUP) {
        const __m128i hits[] = {hits_at(at), hits_at(at + LANES), hits_at(at + 2 * LANES), hits_at(at + 3 * LANES)};
        if (_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(hits[0], hits[1]), _mm_or_si128(hits[2], hits[3]))) == 0)
            continue;
        for (size_t lane = 0; lane < std::size(hits); ++lane)
            if (const size_t found = declared_in(at + lane * LANES, hits[lane]); found != std::string::npos)
                return found;
    }
    for (; at + LANES <= page.size(); at += LANES)
        if (const size_t found = declared_in(at, hits_at(at)); found != std::string::npos)
            return found;
#endif
    for (; at < page.size(); ++at)
        if (page[at] == '=' && (page[at - 1] | 0x20) == 't' && starts_without_case(page, at - sign, CHARSET))
            return at - sign;
    return std::string::npos;
}

// The length of the old encoding the declaration whose value begins at
// value names, 0 for any other value.
size_t old_encoding_length(std::string_view page, size_t value)
{
    for (const char *old : OLD_ENCODINGS) {
        const size_t length = std::strlen(old);
        if (!starts_without_case(page, value, old))
            continue;
        const size_t after = value + length;
        if (after == page.size() || !std::isalnum(static_cast<unsigned char>(page[after])))
            return length;
    }
    return 0;
}

// Where a declaration's value begins: past its quote, if any.
size_t value_of_charset(std::string_view page, size_t at)
{
    size_t value = at + CHARSET.size();
    if (value < page.size() && (page[value] == '"' || page[value] == '\''))
        ++value;
    return value;
}

// The length of the old encoding the next declaration at or after from
// names, its value's place in value; 0 when no later one names one.
size_t find_old_declaration(std::string_view page, size_t from, size_t *value)
{
    for (size_t at = find_charset(page, from); at != std::string::npos; at = find_charset(page, *value + 1)) {
        *value = value_of_charset(page, at);
        if (const size_t length = old_encoding_length(page, *value))
            return length;
    }
    return 0;
}

void declare_utf8(std::string &page)
{
    size_t value = 0;
    for (size_t from = 0; const size_t length = find_old_declaration(page, from, &value); from = value + 1)
        page.replace(value, length, "utf-8");
}

} // namespace

std::string page_file_text(std::string_view internal)
{
    std::string page = utf8_from_internal(internal);
    declare_utf8(page);
    return page;
}

bool page_file_text_is_internal(std::string_view internal)
{
    size_t value = 0;
    return is_plain_ascii(internal) && find_old_declaration(internal, 0, &value) == 0;
}
