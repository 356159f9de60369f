// roster.cpp - the installed roster link of the engine.
#include "engine/links/roster.h"

namespace {

ENGINE_ROSTER_LINK roster_installed_link;

}   // namespace

const ENGINE_ROSTER_LINK &engine_roster_link()
{
    return roster_installed_link;
}

void set_engine_roster_link(const ENGINE_ROSTER_LINK &link)
{
    roster_installed_link = link;
}
