// ethnicity_text.cpp - the names of the facial types the picture menus set.
#include <cstdio>

#include "app/utility_functions.h"
#include "utilities/program_log.h"

namespace {

// Turns a facial type from 0 to 5 into its display name, copied into one of four static buffers
// that the caller reads but never frees.
constexpr int ETHNICITY_RING_SIZE = 4;
constexpr int ETHNICITY_TEXT_SIZE = 256;

}   // namespace

const char *UTILITY_FUNCTIONS::get_ethnicity_string(int32_t facial_type)
{
    static char ring[ETHNICITY_RING_SIZE][ETHNICITY_TEXT_SIZE];
    static int next = 0;
    char *text = ring[next];
    // Three more calls leave a returned name intact and the fourth reuses its slot, so one printf
    // can take four names.
    next = (next + 1) % ETHNICITY_RING_SIZE;
    static const char *const NAMES[] = {"(Not set)", "African", "Asian", "East Indian", "Caucasian", "Hispanic"};
    if (facial_type < 0 || facial_type > 5) {
        error_msgbox("UTILITY_FUNCTIONS::get_ethnicity_string - invalid ethnicity ID");
        return text;
    }
    std::snprintf(text, ETHNICITY_TEXT_SIZE, "%s", NAMES[facial_type]);
    return text;
}
