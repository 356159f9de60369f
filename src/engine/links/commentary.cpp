// commentary.cpp - the installed commentary link and the game-type word.
#include "engine/links/commentary.h"

#include "model/leagues/schedule/scheduled_game.h"
#include "platform/vond_string.h"

namespace {

COMMENTARY_LINK commentary_installed_link;

}   // namespace

const COMMENTARY_LINK &commentary_link()
{
    return commentary_installed_link;
}

void set_commentary_link(const COMMENTARY_LINK &link)
{
    // The whole table is overwritten, so an entry left null in link is null here even if an
    // earlier link had filled it.
    commentary_installed_link = link;
}

void append_game_type_word(VOND_STRING *text, const SCHEDULED_GAME *game)
{
    // Each word brings its own leading space.
    text->append(game->game_type == GT_REGULAR ? " regular season" : " playoff");
    if (game->innings > 9)
        text->append(" extra-inning");
}
