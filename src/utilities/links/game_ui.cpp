// game_ui.cpp - the defaults of the game UI link.
#include "utilities/links/game_ui.h"

namespace {

void no_dialog_opened(const char *, const char *) {}
bool no_dialog_open()
{
    return false;
}
void no_dialog_updated(const char *) {}
void no_dialog_refreshed() {}

constexpr GAME_UI_LINK DEFAULT_LINK = {no_dialog_opened, no_dialog_open, no_dialog_updated,
                                       no_dialog_refreshed};

template <typename FUNCTION>
FUNCTION chosen(FUNCTION installed, FUNCTION fallback)
{
    return installed ? installed : fallback;
}

} // namespace

GAME_UI_LINK game_ui_link = DEFAULT_LINK;

void install_game_ui_link(const GAME_UI_LINK *link)
{
    if (!link) {
        reset_game_ui_link();
        return;
    }
    game_ui_link.open_progress_bar_dialog =
        chosen(link->open_progress_bar_dialog, DEFAULT_LINK.open_progress_bar_dialog);
    game_ui_link.is_progress_bar_dialog_open =
        chosen(link->is_progress_bar_dialog_open, DEFAULT_LINK.is_progress_bar_dialog_open);
    game_ui_link.update_progress_bar_dialog =
        chosen(link->update_progress_bar_dialog, DEFAULT_LINK.update_progress_bar_dialog);
    game_ui_link.refresh_progress_bar_dialog_now =
        chosen(link->refresh_progress_bar_dialog_now, DEFAULT_LINK.refresh_progress_bar_dialog_now);
}

void reset_game_ui_link()
{
    game_ui_link = DEFAULT_LINK;
}
