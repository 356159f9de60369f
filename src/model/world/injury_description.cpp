// injury_description.cpp - a player's injury described for the texts.
#include "model/world/injury_description.h"

#include "app/app_state.h"
#include "model/people/injury.h"
#include "model/people/player.h"
#include "model/world/database.h"
#include "utilities/string_ring.h"

// Fills the next string of a static ring shared by all callers and returns a pointer into it, so a
// caller that keeps the text must copy it.
const char *get_injury_description(const PLAYER &player)
{
    static STRING_RING<3> ring;
    VOND_STRING &text = ring.next();
    const DATABASE *database = app_state.database;
    const INJURY *injury = database ? database->get_injury(player.injury_id) : nullptr;
    // An entry whose own record id differs from the player's is passed over.
    text = injury && injury->injury_record_id == player.injury_id ? injury->description : player.injury_text;
    if (text.is_empty())
        text = " ";
    return text.c_str();
}
