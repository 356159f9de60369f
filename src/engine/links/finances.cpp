// finances.cpp - the installed finances link.
#include "engine/links/finances.h"

namespace {

GAME_FINANCES_LINK installed_link;

}   // namespace

const GAME_FINANCES_LINK &game_finances_link()
{
    return installed_link;
}

void set_game_finances_link(const GAME_FINANCES_LINK &link)
{
    installed_link = link;
}
