// live_game.cpp - the default of the dialogs' live game link.
#include "dialogs/links/live_game.h"

#include "utilities/program_log.h"

namespace {

// Both arguments are ignored, so the answer is the same for every game and view.
bool game_screen_missing(SCHEDULED_GAME *, int32_t)
{
    show_info_message("The game screen is not available yet.");
    return false;
}

constexpr DIALOGS_LIVE_GAME_LINK DEFAULT_LINK = {game_screen_missing};

DIALOGS_LIVE_GAME_LINK installed = DEFAULT_LINK;

}  // namespace

const DIALOGS_LIVE_GAME_LINK &dialogs_live_game_link()
{
    // A reference to the one static link, so a later install or reset shows through it.
    return installed;
}

void set_dialogs_live_game_link(const DIALOGS_LIVE_GAME_LINK &link)
{
    installed.open_game_page = link.open_game_page ? link.open_game_page : DEFAULT_LINK.open_game_page;
}

void reset_dialogs_live_game_link()
{
    installed = DEFAULT_LINK;
}
