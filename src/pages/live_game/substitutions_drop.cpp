// substitutions_drop.cpp - the substitutions view's drops.
#include "pages/live_game/substitutions_drop.h"

#include "app/app_state.h"
#include "engine/game.h"
#include "engine/manager.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "pages/live_game/game_page.h"
#include "ui/toolkit/page_base.h"
#include "ui/game/page_base.h"
#include "ui/game/page_message_boxes.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/page_manager_code.h"
#include "platform/vond_string.h"

namespace {

// The drop waiting for the answer to its question.
struct ASKED_DROP {
    const GAME_PAGE *page = nullptr;
    const GAME *game = nullptr;
    int side = 0;
    int32_t player_id = 0;
    int row = -1;
};
ASKED_DROP asked;

int slot_of(const TEAM *team, int32_t player_id)
{
    for (int slot = 0; slot < GAME_LINEUP_SLOTS; ++slot)
        if (team->batting_order[slot].player_id == player_id)
            return slot;
    return -1;
}

PLAYER *row_holder(GAME *game, int side, int row)
{
    if (row == SUBSTITUTION_PITCHER_ROW)
        return game->teams[side]->position_player[GP_PITCHER];
    return lineup_player(game, side, row);
}

// The position of the player who last left the slot during the game, for
// his newcomer: the engine clears it with his id when he has to go.
int departed_position(const GAME *game, int side, int row)
{
    const PTRARRAY &holders = game->lineup_slot_players[side][row];
    const PLAYER *departed = holders.count() > 0 ? holders.get_as<PLAYER>(holders.count() - 1) : nullptr;
    if (!departed || departed->game_position < GP_CATCHER || departed->game_position > GP_DESIGNATED_HITTER)
        return GP_NONE;
    return departed->game_position;
}

// Before the game, the one fielding position (the designated hitter's
// with him in use) no slot of the side's order holds; GP_NONE when none
// or more than one is open.
int sole_open_position(const GAME *game, int side)
{
    const TEAM *team = game->teams[side];
    const int last = game->dh_in_use[side] ? GP_DESIGNATED_HITTER : GP_RIGHT_FIELD;
    int open = GP_NONE;
    for (int position = GP_CATCHER; position <= last; ++position) {
        bool held = false;
        for (const LINEUP_SPOT &spot : team->batting_order)
            held = held || spot.position == position;
        if (held)
            continue;
        if (open != GP_NONE)
            return GP_NONE;
        open = position;
    }
    return open;
}

int done(GAME_PAGE *page)
{
    asked = {};
    keep_list_view = true;
    page->mark_area_changed();
    return page->rebuild_with_view(page->view_id, 0);
}

}   // namespace

const char *warm_up_status_text(int units)
{
    if (units <= 4)
        return "Cold";
    return units < 15 ? "Warming up" : "Ready";
}

bool may_enter_game(const GAME *game, const PLAYER *player)
{
    if (!player || (!game->pregame && !player_available(player)))
        return false;
    if (game->pregame)
        return true;
    return !player->game_block.in_game && !player->removed_from_game;
}

bool takes_the_mound(const GAME *game, int side, int row)
{
    const TEAM *team = game->teams[side];
    return row == SUBSTITUTION_PITCHER_ROW
           || (team && !game->dh_in_use[side] && row == game->pitcher_batting_slot[side]
               && !team->position_player[GP_PITCHER] && team->batting_order[row].player_id == 0);
}

bool apply_substitution_drop(GAME *game, int side, PLAYER *player, int row)
{
    TEAM *team = game && side >= 0 && side < GAME_SIDES ? game->teams[side] : nullptr;
    if (!team || !player || row < 0 || row > SUBSTITUTION_PITCHER_ROW)
        return false;
    PLAYER *holder = row_holder(game, side, row);
    if (holder == player)
        return false;
    // The pitcher's row, or in the game the open pitcher's slot with the
    // mound open: a pitcher dropped there takes the mound (and bats in the
    // slot), else he would bat without a position and the mound stay open.
    if (row == SUBSTITUTION_PITCHER_ROW
        || (!game->pregame && player->position == POSITION_PITCHER && takes_the_mound(game, side, row))) {
        if (game->pregame) {
            team->position_player[GP_PITCHER] = player;
            return true;
        }
        bring_in_pitcher(game, side, player, true);
        return true;
    }
    const LINEUP_SPOT target = team->batting_order[row];
    if (game->pregame) {
        const int from = slot_of(team, player->player_id);
        if (from >= 0) {
            // A reorder: the two players trade slots and keep their positions.
            team->batting_order[row] = team->batting_order[from];
            team->batting_order[from] = target;
            return true;
        }
    }
    // A name dropped on a slot a player left open takes up his position.
    // Before the game a slot may have lost its position with its player (a
    // regular hurt since the lineup was made): the name takes the one the
    // order no longer fills, or he would bat without one and Start Game
    // refuse the lineup for it.
    int position = target.position;
    if (!holder && position == GP_NONE)
        position = game->pregame ? sole_open_position(game, side) : departed_position(game, side, row);
    insert_player_lineup(player, game, side, row, position);
    if (!game->pregame && holder)
        holder->removed_from_game = 1;
    return true;
}

int handle_substitution_drop(GAME_PAGE *page, WM_SCREEN_OBJECT *target, int32_t player_id)
{
    GAME *game = page->game.get();
    const int side = page->view_id == GAME_VIEW_HOME_LINEUP ? 1 : 0;
    if (!game || !target || !game->teams[side])
        return PMC_NOTHING;
    int row = -1;
    for (int k = 0; k < GAME_PAGE::LINEUP_ROWS; ++k)
        if (page->lineup_player_buttons[k] && page->lineup_player_buttons[k] == target)
            row = k;
    PLAYER *player = roster_player_by_id(game->teams[side], player_id);
    if (row < 0 || !player)
        return PMC_NOTHING;
    PLAYER *holder = row_holder(game, side, row);
    if (holder == player)
        return PMC_NOTHING;
    const bool reorder = game->pregame && slot_of(game->teams[side], player_id) >= 0;
    if (!reorder && !may_enter_game(game, player)) {
        VOND_STRING title, text;
        title.set("Substitution");
        text.set((std::string(player->get_full_name().c_str()) + " cannot enter the game.").c_str());
        show_help_ok_box(0, page, title, text);
        return PMC_NOTHING;
    }
    if (!game->pregame && app_state.local_user.confirm_substitutions && holder) {
        asked = {page, game, side, player_id, row};
        VOND_STRING title, text;
        title.set("Substitution");
        text.set((std::string("Replace ") + holder->get_full_name().c_str() + " with " + player->get_full_name().c_str() + "?")
                     .c_str());
        show_ok_cancel_box(page, GAME_COMMAND_CONFIRM_SUBSTITUTION, title, text, -1,
                           PAGE_BOX_CANCEL);
        return PMC_NOTHING;
    }
    if (!apply_substitution_drop(game, side, player, row))
        return PMC_NOTHING;
    return done(page);
}

int confirm_substitution_drop(GAME_PAGE *page)
{
    const ASKED_DROP drop = asked;
    asked = {};
    GAME *game = page->game.get();
    if (drop.page != page || drop.game != game || !game || drop.row < 0)
        return PMC_NOTHING;
    PLAYER *player = roster_player_by_id(game->teams[drop.side], drop.player_id);
    if (!may_enter_game(game, player) || !apply_substitution_drop(game, drop.side, player, drop.row))
        return PMC_NOTHING;
    return done(page);
}

int handle_substitution_command(GAME_PAGE *page, WM_SCREEN_OBJECT *source, intptr_t command)
{
    if (command == GAME_COMMAND_CONFIRM_SUBSTITUTION)
        return confirm_substitution_drop(page);
    if (auto *box = dynamic_cast<WM_CHECK_BOX *>(source))
        app_state.local_user.confirm_substitutions = box->is_checked() ? 1 : 0;
    return PMC_NOTHING;
}
