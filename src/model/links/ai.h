// ai.h - what the model calls of the front-office AI and drafts. The AI
// installs its functions at start-up; until then every call is a no-op.
#pragma once

#include <cstdint>

class DRAFT;
class RULE5_DRAFT;

// The drafts' pool and order makers. Defaults: the pool stays empty and the
// order is left as it is.
struct AI_DRAFT_LINK {
    void (*make_player_pool)(DRAFT *draft);
    void (*make_draft_order)(DRAFT *draft);
    void (*make_random_draft_order)(DRAFT *draft);
    void (*make_rule5_player_pool)(RULE5_DRAFT *draft);
    void (*make_rule5_draft_order)(RULE5_DRAFT *draft);
    void (*make_rule5_random_draft_order)(RULE5_DRAFT *draft);
};

extern AI_DRAFT_LINK ai_draft_link;

// The AI's functions; null puts the defaults back. A null member of an
// installed link keeps its default.
void install_ai_draft_link(const AI_DRAFT_LINK *link);
void reset_ai_draft_link();

// ---- The organisation's scouting director, until the AI answers it:
// the team's head scout, the parent team's for an affiliate (0 when that
// parent is missing).
class TEAM;

int32_t get_scouting_director_id(const TEAM &team);
