// wide_copy.h - a record of a few hundred bytes copied in 16-byte moves.
#pragma once

#include <cstddef>
#include <cstring>
#include <type_traits>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace wide_copy_detail {

#if defined(__SSE2__)
template <size_t... INDEX> inline void copy_moves(char *to, const char *from, std::index_sequence<INDEX...>)
{
    (_mm_storeu_si128(reinterpret_cast<__m128i *>(to + 16 * INDEX),
                      _mm_loadu_si128(reinterpret_cast<const __m128i *>(from + 16 * INDEX))),
     ...);
}
#endif

}   // namespace wide_copy_detail

// gcc copies a record this size with a string instruction (rep movs), whose
// start costs several times the moves themselves; the moves are written out
// so that no loop is left for it to turn back into one. Where the source is
// a constant, the moves become stores of its bytes. The two may not overlap.
template <typename RECORD> inline void copy_record_wide(RECORD *to, const RECORD &from)
{
    static_assert(std::is_trivially_copyable_v<RECORD>);
#if defined(__SSE2__)
    constexpr size_t MOVES = sizeof(RECORD) / 16;
    auto *to_bytes = reinterpret_cast<char *>(to);
    const auto *from_bytes = reinterpret_cast<const char *>(&from);
    wide_copy_detail::copy_moves(to_bytes, from_bytes, std::make_index_sequence<MOVES>());
    std::memcpy(to_bytes + 16 * MOVES, from_bytes + 16 * MOVES, sizeof(RECORD) - 16 * MOVES);
#else
    *to = from;
#endif
}
