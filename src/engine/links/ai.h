// ai.h - what the engine calls of the front-office AI: after a game, the
// ghost players a minor-league team was lent for it go. The AI installs its
// own entry at start-up; until then nothing is removed.
#pragma once

class TEAM;

struct ENGINE_AI_LINK {
    void (*remove_ghost_players)(TEAM *team) = nullptr;
};

const ENGINE_AI_LINK &engine_ai_link();
void set_engine_ai_link(const ENGINE_AI_LINK &link);
