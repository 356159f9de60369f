// team_season_score.h - what TEAM::get_season_score asks of the owners.
#pragma once

#include <cstdint>

class COACH;

// The owner's patience (1..10), until the owners keep it: 5.
struct OWNER_PATIENCE_LINK {
    int (*get_owner_patience)(const COACH &owner);
};
inline constexpr OWNER_PATIENCE_LINK DEFAULT_OWNER_PATIENCE_LINK = {[](const COACH &) { return 5; }};
inline OWNER_PATIENCE_LINK owner_patience_link = DEFAULT_OWNER_PATIENCE_LINK;
