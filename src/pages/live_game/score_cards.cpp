// score_cards.cpp - the score cards of the day's games: a line-score card
// of a game the real-time simulation runs, or of a played game of the
// schedule. Each card is built from scratch and keeps no state.
#include <memory>

#include "engine/game.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "pages/live_game/game_controls.h"
#include "pages/live_game/game_page.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/script.h"

namespace {

constexpr int CARD_WIDTH = 480, CARD_HEIGHT = 170;

WM_SCRIPT *make_card_frame()
{
    auto *card = new WM_SCRIPT(get_style_set(nullptr, "COMPLEX_MENU_BACKGROUND"), 0, 0,
                               CARD_WIDTH - 1, CARD_HEIGHT - 1, "");
    add_label(card, "WHITE_BACKGROUND", 4, 0, 477, 160, "", ALIGN_AS_STYLE);
    add_label(card, "LIVE_SCRIPT_BACKGROUND", 5, 1, 476, 159, "", ALIGN_AS_STYLE);
    return card;
}

} // namespace

WM_SCRIPT *GAME_PAGE::create_live_score_item(GAME *)
{
    return make_card_frame();
}

WM_SCRIPT *GAME_PAGE::create_final_score_item(SCHEDULED_GAME *)
{
    return make_card_frame();
}
