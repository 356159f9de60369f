// player_texts.cpp - text engine requests about a player.
#include "model/ratings/player_texts.h"

#include "model/people/coach.h"
#include "model/people/player.h"
#include "utilities/text_engine.h"

// Asks the text engine for a category's text with the player in the first argument slot, the coach
// or a none marker in the second, and the other three empty.
const VOND_STRING &get_player_category_text(int32_t category_id, const PLAYER &player, const COACH *coach,
                                            int32_t start)
{
    if (!text_engine) {
        // Static because the function returns a reference, which must outlive the call; all calls
        // without an engine share this one string.
        static VOND_STRING missing;
        missing.set(TEXT_CATEGORY_NOT_FOUND);
        return missing;
    }
    // The engine's slots are untyped and its tokens only read them.
    void *player_object = const_cast<PLAYER *>(&player);
    void *coach_object = const_cast<COACH *>(coach);
    return text_engine->get_category_text(category_id, player_object, TEXT_ARGUMENT_PLAYER, coach_object,
                                          coach ? TEXT_ARGUMENT_COACH : TEXT_ARGUMENT_NONE, nullptr,
                                          TEXT_ARGUMENT_NONE, nullptr, TEXT_ARGUMENT_NONE, nullptr,
                                          TEXT_ARGUMENT_NONE, start);
}
