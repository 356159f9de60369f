// history_lines.h - the kinds of line in a person's career history file,
// each written with its own tag before the text.
#pragma once

#include <cstdint>

// The kind given to PERSON::add_history_entry; any kind not named here is
// written as HISTORY_GENERAL.
enum HISTORY_KIND : int32_t {
    HISTORY_GENERAL = 0,       // "[G": moves, suspensions, retirement, the draft
    HISTORY_ACHIEVEMENT = 1,   // "[A": milestones and single-game feats
    HISTORY_AWARD = 2,         // "[W"
    HISTORY_INJURY = 3,        // "[I": injury setbacks
    HISTORY_SPARE = 4,         // "[S"
};

// The tag of a kind, "[G" for any kind not named above.
const char *history_tag(int32_t kind);
