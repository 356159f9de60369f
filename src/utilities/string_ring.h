// string_ring.h - a fixed ring of strings handed out in turn by text routines.
#pragma once

#include <cstdint>

#include "platform/vond_string.h"

// A routine keeps one ring as a function-local static, so it is made on the
// first call and destroyed at exit. A string it hands out stays valid until
// the routine has been called SIZE more times.
template <int SIZE>
class STRING_RING {
public:
    VOND_STRING &next()
    {
        VOND_STRING &text = strings[index];
        index = static_cast<int16_t>(index + 1 == SIZE ? 0 : index + 1);
        return text;
    }

private:
    VOND_STRING strings[SIZE];
    int16_t index = 0;
};
