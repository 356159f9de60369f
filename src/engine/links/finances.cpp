// finances.cpp - the installed finances link.
#include "engine/links/finances.h"

namespace {

// Keeps the one finances link that the setter copies in whole; until then its function pointers
// are null.
GAME_FINANCES_LINK finances_installed_link;

}   // namespace

const GAME_FINANCES_LINK &game_finances_link()
{
    return finances_installed_link;
}

void set_game_finances_link(const GAME_FINANCES_LINK &link)
{
    finances_installed_link = link;
}
