// content_panels.cpp - the installed content panels.
#include "pages/live_game/content_panels.h"

namespace {

// Every entry starts null from the struct's initialisers, so until the setter runs there are no
// panels to call.
GAME_PAGE_CONTENT_PANELS installed_content_panels;

}   // namespace

const GAME_PAGE_CONTENT_PANELS &game_page_content_panels()
{
    return installed_content_panels;
}

void set_game_page_content_panels(const GAME_PAGE_CONTENT_PANELS &panels)
{
    installed_content_panels = panels;
}
