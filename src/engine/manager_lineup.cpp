// manager_lineup.cpp - the two edits every change of a batting order goes
// through (a player into a slot, a slot's player to another position) and
// the repair that gives every open position a player.
#include "engine/manager.h"

#include <cstdint>

#include "engine/game.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "utilities/program_log.h"

namespace {

// These codes say which pass of the repair placed a player. The code here stores them through
// note_move and never branches on their values; improve_by_swaps asks only whether a player has
// any.
constexpr int MOVE_DEPTH_SUBSTITUTE = 1;
constexpr int MOVE_BEST_FREE = 2;
constexpr int MOVE_FIRST_FIT = 3;
constexpr int MOVE_SWAP_FREE = 4;
constexpr int MOVE_SWAP_OTHER = 5;
constexpr int MOVE_SUBSTITUTE = 6;
constexpr int MOVE_KEPT = 8;
constexpr int KEPT_MOVES = 4;

bool valid_slot(int slot)
{
    return slot >= 0 && slot < GAME_LINEUP_SLOTS;
}

// Codes past KEPT_MOVES are dropped and the count stops there, so the index never runs past the
// fourth entry. order_defense sets the count back to 0 at the start of each repair, which makes a
// count above 0 mean "placed by this repair".
void note_move(PLAYER *player, int code)
{
    PLAYER_GAME_BLOCK &block = player->game_block;
    if (block.defense_move_count < KEPT_MOVES)
        block.defense_moves[block.defense_move_count++] = static_cast<uint8_t>(code);
}

// Closes the list up in place: the other codes keep their order and the freed tail is zeroed.
// Writing in place is sound because the write index never passes the read index.
void clear_pitcher_positions(PLAYER *player)
{
    int kept = 0;
    for (uint8_t code : player->game_positions_played)
        if (code != GP_PITCHER)
            player->game_positions_played[kept++] = code;
    while (kept < FIELDING_POSITION_COUNT)
        player->game_positions_played[kept++] = 0;
}

void remove_from_pitchers_used(GAME *game, int side, const PLAYER *player)
{
    PTRARRAY &used = game->pitchers_used[side];
    // Walking from the end keeps a removal from shifting entries not yet looked at, and takes out
    // every entry for the player if he is listed more than once.
    for (int32_t i = used.count() - 1; i >= 0; --i)
        if (used.get(i) == player)
            used.remove(i);
}

void update_bats_left(GAME *game)
{
    const PLAYER *batter = game->batter;
    if (!batter) {
        game->batter_bats_left = 0;
        return;
    }
    const bool pitcher_left = game->pitcher && game->pitcher->throws == 2;
    // A batter with bats 3 takes the side opposite the pitcher's arm: throws 2 gives 0, any other
    // value gives 1, and so does having no pitcher. Bats 2 is 1 against everybody, and the
    // remaining values are 0.
    game->batter_bats_left = batter->bats == 2 ? 1 : batter->bats == 3 ? (pitcher_left ? 0 : 1) : 0;
}

// Upper bound of the walks over positions. It is asked again on each turn of a loop, so a walk
// sees at once when dh_in_use changes under it.
int last_position(const GAME *game, int side)
{
    return game->dh_in_use[side] ? GP_DESIGNATED_HITTER : GP_RIGHT_FIELD;
}

// The positions an order holds, a bit for each code below 32 (every
// position asked for is one). Each pass of the repair asks of every
// position in turn, so it keeps the bits and takes them afresh after each
// change it makes to the order: only its moves change it.
uint32_t held_positions(const TEAM *team)
{
    uint32_t held = 0;
    // The test against 32 keeps the shift defined, since shifting a 32-bit value by 32 or more is
    // not. Spots at positions 2 and 5 give 4 + 32 = 36.
    for (const LINEUP_SPOT &spot : team->batting_order)
        if (spot.position < 32)
            held |= 1u << spot.position;
    return held;
}

// Takes a position from 0 to 31. With held at 36, position 5 shifts to 1 and is taken, while
// position 3 shifts to 4, whose lowest bit is 0, and is open.
bool position_open(uint32_t held, int position)
{
    return ((held >> position) & 1u) == 0;
}

// Free means only that the slot has no position; it may still name a player, and a caller that
// inserts somebody there puts that player out of the order. Returns -1 when no slot is free.
int first_free_slot(const GAME *game, int side, bool skip_pitcher_slot)
{
    const TEAM *team = game->teams[side];
    for (int slot = 0; slot < GAME_LINEUP_SLOTS; ++slot)
        if (team->batting_order[slot].position == GP_NONE
            && !(skip_pitcher_slot && slot == game->pitcher_batting_slot[side]))
            return slot;
    return -1;
}

// The move is automatic, so manual is false. The mark defense_assigned keeps place_free_slots from
// using the player again as a swap partner in the same repair.
void move_to(GAME *game, int side, int slot, int position, int code)
{
    change_lineup_defense(game, side, slot, position, false);
    if (PLAYER *player = lineup_player(game, side, slot)) {
        note_move(player, code);
        player->game_block.defense_assigned = 1;
    }
}

void insert_at(GAME *game, PLAYER *player, int side, int slot, int position, int code)
{
    insert_player_lineup(player, game, side, slot, position);
    note_move(player, code);
    player->game_block.defense_assigned = 1;
}

// Late with the lead, the depth chart's defensive substitutes come in.
void bring_depth_substitutes(GAME *game, int side)
{
    const TEAM *team = game->teams[side];
    const PLAYER *opposing = game->teams[1 - side] ? game->teams[1 - side]->position_player[1] : nullptr;
    // Picks one of four depth charts: 1 is added for an opposing pitcher with throws 2, and 2 when
    // the designated hitter is in use, so both together give chart 3. An absent opponent or
    // pitcher adds nothing.
    const int kind = (opposing && opposing->throws == 2 ? 1 : 0) + (game->dh_in_use[side] ? 2 : 0);
    uint32_t held = held_positions(team);
    for (int position = GP_CATCHER; position <= last_position(game, side); ++position) {
        if (!position_open(held, position))
            continue;
        const int slot = first_free_slot(game, side, false);
        if (slot < 0)
            return;
        PLAYER *sub = nullptr;
        // An id of 0 or less names nobody. The substitute must also be among the team's
        // game_players; otherwise sub stays null and the position is left open for the later
        // passes.
        if (const int32_t id = team->depth_chart[kind][position].backups[2].player_id; id > 0)
            for (int32_t i = 0; i < team->game_players.count() && !sub; ++i)
                if (team->game_players.get_as<PLAYER>(i)->player_id == id)
                    sub = team->game_players.get_as<PLAYER>(i);
        if (sub && player_fit(sub)) {
            insert_at(game, sub, side, slot, position, MOVE_DEPTH_SUBSTITUTE);
            held = held_positions(team);
        }
    }
}

// An empty slot has nobody to place; only a slot naming an unknown player
// is an error.
void give_open_to_best_free(GAME *game, int side)
{
    // Positions are settled one by one in code order, so a player given an early position is no
    // longer free for a later one, even if he would be the best there.
    const TEAM *team = game->teams[side];
    uint32_t held = held_positions(team);
    for (int position = GP_CATCHER; position <= last_position(game, side); ++position) {
        if (!position_open(held, position))
            continue;
        int best_slot = -1;
        int best_value = 0;
        int32_t best_id = 0;
        for (int slot = 0; slot < GAME_LINEUP_SLOTS; ++slot) {
            if (team->batting_order[slot].position != GP_NONE || team->batting_order[slot].player_id == 0)
                continue;
            const PLAYER *player = lineup_player(game, side, slot);
            if (!player) {
                error_msgbox("Error in order defense, part 1");
                continue;
            }
            // For designated hitter the bat decides and any value will do, even one of 0 or less.
            // A fielding position needs a rating above 0, or it stays open for the next passes.
            const int value = position == GP_DESIGNATED_HITTER ? player->values.offensive_value : rating_at(player, position);
            if (position != GP_DESIGNATED_HITTER && value <= 0)
                continue;
            // Equal values go to the higher player_id, so the choice does not depend on the
            // batting order: at 60 each, ids 12 and 40 give 40.
            if (best_slot < 0 || value > best_value || (value == best_value && player->player_id > best_id)) {
                best_slot = slot;
                best_value = value;
                best_id = player->player_id;
            }
        }
        if (best_slot >= 0) {
            move_to(game, side, best_slot, position, MOVE_BEST_FREE);
            held = held_positions(team);
        }
    }
}

// Works from the player's side, not the position's: each free player first looks for an open
// position he can play, and failing that for a fielder whose place he can take while that fielder
// moves to the open one.
void place_free_slots(GAME *game, int side)
{
    const TEAM *team = game->teams[side];
    for (int slot = 0; slot < GAME_LINEUP_SLOTS; ++slot) {
        if (team->batting_order[slot].position != GP_NONE || team->batting_order[slot].player_id == 0)
            continue;
        const PLAYER *player = lineup_player(game, side, slot);
        if (!player) {
            error_msgbox("Error in order defense, part 2");
            continue;
        }
        const uint32_t held = held_positions(team);   // a placement ends both walks
        bool placed = false;
        for (int position = GP_CATCHER; position <= last_position(game, side) && !placed; ++position)
            if (position_open(held, position)
                && (position == GP_DESIGNATED_HITTER || rating_at(player, position) > 0)) {
                move_to(game, side, slot, position, MOVE_FIRST_FIT);
                placed = true;
            }
        for (int position = GP_CATCHER; position <= last_position(game, side) && !placed; ++position) {
            if (!position_open(held, position))
                continue;
            for (int other = 0; other < GAME_LINEUP_SLOTS && !placed; ++other) {
                const int q = team->batting_order[other].position;
                const PLAYER *swap = lineup_player(game, side, other);
                // Partners must be fielders not yet placed by this repair and outside the
                // pitcher's slot, and each man needs a rating above 0 at his new place. Otherwise
                // the swap would fill one hole by making another.
                if (other == slot || other == game->pitcher_batting_slot[side] || !swap
                    || swap->game_block.defense_assigned || q < GP_CATCHER || q >= GP_DESIGNATED_HITTER
                    || rating_at(swap, position) <= 0 || rating_at(player, q) <= 0)
                    continue;
                // The first move strips the partner's slot of q, because change_lineup_defense
                // allows one holder for a position; the second gives him the open one. With
                // shortstop open and a free player fit only for second base, the second baseman
                // goes to short and the free player to second.
                move_to(game, side, slot, q, MOVE_SWAP_FREE);
                move_to(game, side, other, position, MOVE_SWAP_OTHER);
                placed = true;
            }
        }
    }
}

// Covers an open position that no free player could fill: a fielder who can play it shifts over,
// and a substitute takes his old position in a free slot. Designated hitter takes no part, neither
// as the open position nor as the one given up.
void shift_fielder_to_open(GAME *game, int side)
{
    const TEAM *team = game->teams[side];
    uint32_t held = held_positions(team);
    for (int position = GP_CATCHER; position <= GP_RIGHT_FIELD; ++position) {
        if (!position_open(held, position))
            continue;
        const int free_slot = first_free_slot(game, side, true);
        if (free_slot < 0)
            return;
        for (int slot = 0; slot < GAME_LINEUP_SLOTS; ++slot) {
            const int q = team->batting_order[slot].position;
            const PLAYER *player = lineup_player(game, side, slot);
            if (slot == game->pitcher_batting_slot[side] || !player || q < GP_CATCHER || q > GP_RIGHT_FIELD
                || rating_at(player, position) <= 0)
                continue;
            // The substitute is found before anything moves, so if there is none the order stays
            // as it was and the next fielder is tried.
            PLAYER *sub = find_substitute(game, side, q, false);
            if (!sub)
                continue;
            move_to(game, side, slot, position, MOVE_BEST_FREE);
            insert_at(game, sub, side, free_slot, q, MOVE_SUBSTITUTE);
            held = held_positions(team);
            break;
        }
    }
}

// Last resort, which accepts players without a rating. While a free slot remains, each open
// position is given to a substitute, to the player already in the slot, or to the slot itself when
// there is neither.
void fill_remaining(GAME *game, int side)
{
    TEAM *team = game->teams[side];
    uint32_t filled = held_positions(team);
    for (int position = GP_CATCHER; position <= last_position(game, side); ++position) {
        if (!position_open(filled, position))
            continue;
        const int slot = first_free_slot(game, side, false);
        if (slot < 0)
            return;
        PLAYER *sub = find_substitute(game, side, position, true);
        PLAYER *held = lineup_player(game, side, slot);
        if (!held) {
            if (sub)
                insert_at(game, sub, side, slot, position, MOVE_SUBSTITUTE);
            else
                team->batting_order[slot].position = static_cast<uint8_t>(position);   // nobody to move
        } else {
            const int s_rating = sub ? rating_at(sub, position) : 0;
            const int x_rating = rating_at(held, position);
            // A tie favours the substitute: 40 against 40 brings him in. If both rate 0, he needs
            // the strictly higher second rating, so 15 against 20 keeps the man in the slot. A
            // pitcher by trade must rate above 0 to replace somebody who is not one.
            const bool take_sub = sub && s_rating >= x_rating
                                  && (held->position == POSITION_PITCHER || sub->position != POSITION_PITCHER || s_rating > 0)
                                  && (!(s_rating == 0 && x_rating == 0)
                                      || second_rating_at(held, position) < second_rating_at(sub, position));
            if (take_sub)
                insert_at(game, sub, side, slot, position, MOVE_SUBSTITUTE);
            else
                move_to(game, side, slot, position, MOVE_KEPT);
        }
        filled = held_positions(team);
    }
}

// Two fielders who each play the other's place much better change places.
void improve_by_swaps(GAME *game, int side)
{
    const TEAM *team = game->teams[side];
    for (int a = 0; a < GAME_LINEUP_SLOTS; ++a) {
        const int p = team->batting_order[a].position;
        PLAYER *k = lineup_player(game, side, a);
        // A fielder rated 50 or more where he stands is left alone. Catchers and designated
        // hitters are outside the range and never swap here.
        if (!k || p < GP_FIRST_BASE || p > GP_RIGHT_FIELD || rating_at(k, p) >= 50)
            continue;
        for (int b = 0; b < GAME_LINEUP_SLOTS; ++b) {
            const int q = team->batting_order[b].position;
            PLAYER *m = lineup_player(game, side, b);
            if (b == a || !m || q < GP_FIRST_BASE || q > GP_RIGHT_FIELD)
                continue;
            // Each must be more than 10 points better at the other's place. With k at 30 and m at
            // 45 for p, and m at 20 and k at 35 for q, 40 < 45 and 30 < 35 allow it; a gap of
            // exactly 10 does not. At least one must have been moved by this repair, so two
            // fielders it left alone are not exchanged.
            if (!(rating_at(k, p) + 10 < rating_at(m, p) && rating_at(m, q) + 10 < rating_at(k, q)
                  && (k->game_block.defense_move_count > 0 || m->game_block.defense_move_count > 0)))
                continue;
            for (PLAYER *moved : {k, m}) {
                if (moved->game_block.defense_move_count == 0)
                    continue;
                // Takes back the last position listed for a man the repair moved, as he is about
                // to leave it. Entry 0 is never erased: 3, 6, 0 becomes 3, 0, 0, while 3, 0, 0
                // stays.
                int last = FIELDING_POSITION_COUNT - 1;
                while (last > 0 && moved->game_positions_played[last] == 0)
                    --last;
                if (last > 0)
                    moved->game_positions_played[last] = 0;
            }
            // Both calls use p and q as read before the swap, since the first one clears slot b's
            // position. The loop must then stop, because p no longer describes slot a.
            change_lineup_defense(game, side, a, q, false);
            change_lineup_defense(game, side, b, p, false);
            break;
        }
    }
}

}   // namespace

// Both edits and the repair call this before they change anything, so the flag is down even when a
// repair ends up moving nobody.
void drop_kept_order(GAME *game, int side)
{
    game->kept_order_whole[side] = 0;
}

// Works before and during a game. The order and position_player are updated in both cases; box
// score entries, runners and the batter only once pregame is over. A bad slot is reported, while a
// null player or team returns quietly.
void insert_player_lineup(PLAYER *player, GAME *game, int side, int slot, int position)
{
    if (!valid_slot(slot)) {
        error_msgbox("Invalid spot in insert_player_lineup!");
        return;
    }
    TEAM *team = game->teams[side];
    if (!player || !team)
        return;
    drop_kept_order(game, side);
    // Must be read before the slot is overwritten below; the handling of runners and batter
    // depends on knowing who left.
    PLAYER *old = lineup_player(game, side, slot);
    // Without a designated hitter, putting anybody but a pitcher into the pitcher's slot takes the
    // pitcher out of the order, so a new one is due. The test needs the old pitcher_batting_slot,
    // which may be reset further down.
    if (!game->dh_in_use[side] && position != GP_PITCHER && slot == game->pitcher_batting_slot[side])
        game->pitching_change_due[side] = 1;
    if (old)
        old->game_block.last_pa_inning = 0;
    // Keeps one holder for a position. The former holder stays in his slot without a position,
    // which is what the repair later looks for. Codes from GP_PINCH_HITTER up are exempt, so
    // several slots may share them.
    if (position < GP_PINCH_HITTER)
        for (int other = 0; other < GAME_LINEUP_SLOTS; ++other)
            if (other != slot && team->batting_order[other].position == position)
                team->batting_order[other].position = GP_NONE;
    if (position >= GP_PITCHER && position <= GP_DESIGNATED_HITTER)
        team->position_player[position] = player;
    team->batting_order[slot] = LINEUP_SPOT{player->player_id, static_cast<uint8_t>(position)};
    const int inning = game_inning(game);
    PTRARRAY &holders = game->lineup_slot_players[side][slot];
    if (!game->pregame) {
        const SCHEDULED_GAME &scheduled = *game->scheduled_game;
        if (position > GP_PITCHER)
            player->set_game_position(static_cast<uint8_t>(position));
        holders.add(player);
        player->game_block.in_game = 1;
        player->game_block.started = 0;
        player->game_block.order_slot = static_cast<int16_t>(slot);
        if (position >= GP_CATCHER && position <= GP_DESIGNATED_HITTER)
            player->record_game_fielding(scheduled, false);
        player->record_batting_appearance(scheduled, false);
        if (old) {
            for (PLAYER *&runner : game->runner)
                if (runner == old) {
                    runner = player;
                    // The runner's debts pass to his replacement, so a run he scores is still
                    // charged to the pitcher who was responsible for the man he replaced.
                    player->game_block.responsible_pitcher = old->game_block.responsible_pitcher;
                    player->game_block.bases_to_earn = old->game_block.bases_to_earn;
                }
        } else {
            // With nobody left in the slot, the bases are searched for a runner hurt in this game,
            // and the new player takes his place. If that runner had no responsible pitcher, the
            // current one is used.
            PLAYER *responsible = nullptr;
            bool replaced = false;
            for (PLAYER *&runner : game->runner)
                if (runner && runner->game_block.injured_in_game) {
                    responsible = runner->game_block.responsible_pitcher;
                    runner = player;
                    replaced = true;
                }
            if (replaced)
                player->game_block.responsible_pitcher = responsible ? responsible : game->pitcher;
        }
        if (old && old == game->batter) {
            // He takes the plate as any batter does: should he reach and
            // score, the pitcher he faces is charged with the run.
            game->batter = player;
            player->game_block.responsible_pitcher = game->pitcher;
            player->game_block.reached_on_error = 0;
            player->game_block.bases_to_earn = 0;
        }
        update_bats_left(game);
    }
    // An insertion as pitcher is not counted or recorded as an entry here; one without a position
    // is.
    if (position == GP_NONE || position >= GP_CATCHER) {
        const int16_t made = ++game->substitutions_made[side];
        PLAYER_GAME_BLOCK &block = player->game_block;
        block.substitution_number = made;
        block.entry_inning = static_cast<int16_t>(inning);
        block.entry_position = static_cast<int16_t>(position);
        const int32_t count = holders.count();
        // During a game the player has just been added as the last holder, so the one before him
        // is at count - 2: with three holders that is index 1. With fewer than two he is recorded
        // as replacing himself.
        const PLAYER *before = count >= 2 ? holders.get_as<PLAYER>(count - 2) : player;
        block.replaced_player_id = before->player_id;
    }
    if (position == GP_PITCHER && !game->dh_in_use[side])
        game->pitcher_batting_slot[side] = static_cast<int16_t>(slot);
    if (!game->automatic && (game->human_substitutions[side] || game->played_by_human[side]))
        game->outcome_pending = 1;
}

// Moves the player already in a slot, by one of three paths: to pitcher when no designated hitter
// is in use, an ordinary change, or a designated hitter leaving that role. A slot without a player
// is an error.
void change_lineup_defense(GAME *game, int side, int slot, int position, bool manual)
{
    if (!valid_slot(slot)) {
        error_msgbox("Invalid spot in change_lineup_defense!");
        return;
    }
    TEAM *team = game->teams[side];
    PLAYER *player = lineup_player(game, side, slot);
    if (!team || !player) {
        error_msgbox("No Player in change_lineup_defense!");
        return;
    }
    drop_kept_order(game, side);
    const int old_position = team->batting_order[slot].position;
    if (position == GP_PITCHER && !game->dh_in_use[side]) {
        bring_in_pitcher(game, side, player, false);
        // Every pitcher spot is cleared, this slot's included, before the slot is set, which
        // leaves exactly one pitcher in the order.
        for (LINEUP_SPOT &spot : team->batting_order)
            if (spot.position == GP_PITCHER)
                spot.position = GP_NONE;
        team->batting_order[slot].position = GP_PITCHER;
        game->pitcher_batting_slot[side] = static_cast<int16_t>(slot);
        return;
    }
    // A man listed as pitcher whose line still has bf at 0 is struck from the pitchers used and
    // from his pitching position. This comes before set_game_position, because the test reads his
    // current game_position.
    if (player->game_position == GP_PITCHER && player->cur_game_pitching_line && player->cur_game_pitching_line->bf == 0) {
        remove_from_pitchers_used(game, side, player);
        clear_pitcher_positions(player);
    }
    if (position != GP_NONE) {
        player->set_game_position(static_cast<uint8_t>(position));
        if (position != GP_DESIGNATED_HITTER && game->scheduled_game)
            player->record_game_fielding(*game->scheduled_game, false);
    }
    if (old_position != GP_DESIGNATED_HITTER) {
        for (int other = 0; other < GAME_LINEUP_SLOTS; ++other)
            if (other != slot && position != GP_NONE && team->batting_order[other].position == position)
                team->batting_order[other].position = GP_NONE;
        team->batting_order[slot].position = static_cast<uint8_t>(position);
        if (position < GP_PINCH_HITTER && position != GP_NONE)
            team->position_player[position] = player;
        // Only a manual change in a game that is not automatic empties the position he left. In
        // the repair position_player keeps the former holder until somebody else is placed there.
        if (!game->automatic && manual && old_position >= GP_CATCHER && old_position <= GP_DESIGNATED_HITTER
            && old_position != position)
            team->position_player[old_position] = nullptr;
        return;
    }
    // The designated hitter takes the field: the pitcher bats in the place
    // of the fielder he displaces, and the designated hitter is gone.
    for (int other = 0; other < GAME_LINEUP_SLOTS; ++other) {
        if (other == slot || team->batting_order[other].position != position)
            continue;
        // If the designated hitter in slot 4 goes to left field and slot 7 held it, slot 7 becomes
        // the pitcher's, pitcher_batting_slot becomes 7, and the displaced left fielder is out of
        // the order. Slot 4 keeps its player, now in left.
        team->batting_order[other].position = GP_PITCHER;
        game->pitcher_batting_slot[side] = static_cast<int16_t>(other);
        if (PLAYER *pitcher = team->position_player[GP_PITCHER]) {
            team->batting_order[other].player_id = pitcher->player_id;
            if (game->scheduled_game)
                pitcher->record_batting_appearance(*game->scheduled_game, false);
            game->lineup_slot_players[side][other].add(pitcher);
        }
        break;
    }
    // From here on last_position ends at right field for this side, so the repair no longer looks
    // for a designated hitter.
    game->dh_in_use[side] = 0;
    team->position_player[GP_DESIGNATED_HITTER] = nullptr;
    team->batting_order[slot].position = static_cast<uint8_t>(position);
    if (position >= GP_PITCHER && position <= GP_RIGHT_FIELD)
        team->position_player[position] = player;
}

// The passes run from the least disturbance to the most: free players first, then swaps within the
// order, then substitutes, then anybody at all. Improvement comes last because it needs the
// finished defense and the move counts of the earlier passes.
void order_defense(GAME *game, int side)
{
    TEAM *team = game->teams[side];
    if (!team)
        return;
    drop_kept_order(game, side);
    // Marks of an earlier repair must go first: a stale defense_assigned would bar fielders from
    // swaps, and a stale count would let improve_by_swaps exchange men this repair never touched.
    for (int32_t i = 0; i < team->game_players.count(); ++i) {
        PLAYER_GAME_BLOCK &block = team->game_players.get_as<PLAYER>(i)->game_block;
        block.defense_assigned = 0;
        block.defense_move_count = 0;
    }
    // From the ninth inning on, a lead of 0 passes too, so a tied game also brings in the depth
    // chart's substitutes. They go first, while the open positions are still unfilled.
    if (game_inning(game) >= 9 && side_lead(game, side) >= 0)
        bring_depth_substitutes(game, side);
    give_open_to_best_free(game, side);
    place_free_slots(game, side);
    shift_fielder_to_open(game, side);
    fill_remaining(game, side);
    improve_by_swaps(game, side);
}
