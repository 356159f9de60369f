// statistic_code_comparators.h - what the player and team orders share: the
// larger-first rule and one list comparator per statistic code, so the code
// rides in the comparator and a list's sort needs no context.
#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "model/people/statistic_codes.h"
#include "platform/ptr_array.h"

// Larger first, or smaller first when ascending; 0 when equal.
template <typename T> int compare_values(T a, T b, bool ascending)
{
    if (a == b)
        return 0;
    const int larger_first = a > b ? -1 : 1;
    return ascending ? -larger_first : larger_first;
}

// COMPARE(a, b, code, ascending) bound to each code of the batting, pitching
// and fielding ranges.
template <typename RECORD, int (*COMPARE)(const RECORD *, const RECORD *, int, bool)>
class STATISTIC_CODE_COMPARATORS {
public:
    // The comparator of a code of the three ranges.
    static PTRARRAY::COMPARE get(int code)
    {
        if (is_batting_code(code))
            return BATTING[code - FIRST_BATTING_CODE];
        if (is_pitching_code(code))
            return PITCHING[code - FIRST_PITCHING_CODE];
        return FIELDING[code - FIRST_FIELDING_CODE];
    }

private:
    template <int CODE> static int16_t compare_by_code(const void *a, const void *b, intptr_t ascending)
    {
        return static_cast<int16_t>(
            COMPARE(static_cast<const RECORD *>(a), static_cast<const RECORD *>(b), CODE, ascending != 0));
    }

    template <int FIRST, int... OFFSETS>
    static constexpr std::array<PTRARRAY::COMPARE, sizeof...(OFFSETS)> make(std::integer_sequence<int, OFFSETS...>)
    {
        return {&compare_by_code<FIRST + OFFSETS>...};
    }

    static constexpr auto BATTING =
        make<FIRST_BATTING_CODE>(std::make_integer_sequence<int, LAST_BATTING_CODE - FIRST_BATTING_CODE + 1>());
    static constexpr auto PITCHING =
        make<FIRST_PITCHING_CODE>(std::make_integer_sequence<int, LAST_PITCHING_CODE - FIRST_PITCHING_CODE + 1>());
    static constexpr auto FIELDING =
        make<FIRST_FIELDING_CODE>(std::make_integer_sequence<int, LAST_FIELDING_CODE - FIRST_FIELDING_CODE + 1>());
};
