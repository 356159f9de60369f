// history_import.h - what the computer's draft reads of the historical
// database. The history import installs it by setting the members of
// ai_history_import_link; until then no player has a pre-defined value.
#pragma once

#include <cstdint>

class PLAYER;

struct AI_HISTORY_IMPORT_LINK {
    // The player's pre-defined draft value of a historical draft pool,
    // higher first; 0 when he has none.
    int16_t (*get_predefined_draft_value)(const PLAYER *player) = [](const PLAYER *) -> int16_t { return 0; };
};

inline AI_HISTORY_IMPORT_LINK ai_history_import_link;
