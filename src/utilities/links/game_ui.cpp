// game_ui.cpp - the defaults of the game UI link.
#include "utilities/links/game_ui.h"

namespace {

void no_dialog_opened(const char *, const char *) {}
bool no_dialog_open()
{
    return false;
}
void no_dialog_updated(const char *) {}

constexpr GAME_UI_LINK DEFAULT_LINK = {no_dialog_opened, no_dialog_open, no_dialog_updated};

} // namespace

GAME_UI_LINK game_ui_link = DEFAULT_LINK;

void reset_game_ui_link()
{
    game_ui_link = DEFAULT_LINK;
}
