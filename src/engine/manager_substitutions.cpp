// manager_substitutions.cpp - the computer manager's player changes
// between pitches: replacing a player who has to leave, pinch hitters,
// pinch runners, defensive replacements, and the search of the bench they
// share. Candidate lists live on the stack and are sorted in place, so a
// decision allocates nothing.
#include "engine/manager.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/game.h"
#include "engine/game_parts.h"
#include "engine/model/engine_draw.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "utilities/game_random.h"

namespace {

constexpr int MANAGER_SUBSTITUTIONS_CANDIDATE_ROOM = 64;
constexpr int UTILITY_AND_DEFENSIVE_ENTRIES = 3;

// A short list of players with a sort key, best first once sorted. Only
// the first count entries are ever read, so the rest are left unset: the
// bench searches make a list at every pinch hitter and substitute asked.
struct CANDIDATES {
    PLAYER *players[MANAGER_SUBSTITUTIONS_CANDIDATE_ROOM];
    int keys[MANAGER_SUBSTITUTIONS_CANDIDATE_ROOM];
    int count = 0;

    void add(PLAYER *player, int key = 0)
    {
        if (count < MANAGER_SUBSTITUTIONS_CANDIDATE_ROOM && std::find(players, players + count, player) == players + count) {
            players[count] = player;
            keys[count++] = key;
        }
    }
    // Larger keys first; equal keys the higher player id first.
    void sort()
    {
        for (int i = 1; i < count; ++i)
            for (int j = i; j > 0 && better(j, j - 1); --j) {
                std::swap(players[j], players[j - 1]);
                std::swap(keys[j], keys[j - 1]);
            }
    }
    bool better(int a, int b) const
    {
        return keys[a] != keys[b] ? keys[a] > keys[b] : players[a]->player_id > players[b]->player_id;
    }
};

bool all_star_game(const GAME *game)
{
    return game_type(game) == GT_ALLSTAR;
}

bool spring_training(const GAME *game)
{
    return game_type(game) == GT_SPRING;
}

bool manager_substitutions_is_pitcher(const PLAYER *player)
{
    return player->position == POSITION_PITCHER;
}

bool is_catcher(const PLAYER *player)
{
    return player->position == GP_CATCHER;
}

// A reserve catcher sits out the non-fielding roles until late.
bool catcher_may_fill_in(const GAME *game, int side)
{
    const int inning = game_inning(game);
    return inning >= 9
           || (inning == 8 && side == game->batting_side && game_margin_within(game, count_runners_on_base(game)))
           || game_type(game) == GT_EXHIBITION;
}

bool not_suspended(const PLAYER *player)
{
    return player->suspension_games <= 0;
}

const PLAYER *opposing_pitcher(const GAME *game, int side)
{
    const TEAM *other = game->teams[1 - side];
    return other ? other->position_player[GP_PITCHER] : nullptr;
}

bool facing_left_hander(const GAME *game, int side)
{
    const PLAYER *pitcher = opposing_pitcher(game, side);
    return pitcher && pitcher->throws == 2;
}

const BASIC_BATTING_STATS *game_batting(const PLAYER *player)
{
    return player->cur_game_batting_line;
}

int game_pa(const PLAYER *player)
{
    return game_batting(player) ? game_batting(player)->pa : 0;
}

const BASIC_PITCHING_STATS *game_pitching(const PLAYER *player)
{
    return player->cur_game_pitching_line;
}

int offensive_value_against(const PLAYER *player, bool left_pitcher)
{
    return left_pitcher ? player->values.offensive_value_vsl : player->values.offensive_value_vsr;
}

int slot_of(const GAME *game, int side, const PLAYER *player)
{
    const TEAM *team = game->teams[side];
    for (int slot = 0; slot < GAME_LINEUP_SLOTS; ++slot)
        if (team->batting_order[slot].player_id == player->player_id)
            return slot;
    return -1;
}

// One pass over the game roster of the bench search.
template <typename TEST>
void collect(const TEAM *team, CANDIDATES *found, TEST test)
{
    for (int32_t i = 0; i < team->game_players.count(); ++i) {
        PLAYER *player = team->game_players.get_as<PLAYER>(i);
        if (test(player))
            found->add(player);
    }
}

bool pitcher_pinch_hit_wanted(GAME *game, int side, const PLAYER *pitcher)
{
    const TEAM *team = game->teams[side];
    bool bench_bat = false;
    // From the roster's end: it lists its pitchers first, whom the walk
    // would read only to pass over.
    for (int32_t i = team->game_players.count() - 1; i >= 0 && !bench_bat; --i) {
        const PLAYER *player = team->game_players.get_as<PLAYER>(i);
        bench_bat = !manager_substitutions_is_pitcher(player) && player_available(player);
    }
    if (!bench_bat || !pitcher)
        return false;
    const BASIC_PITCHING_STATS *line = game_pitching(pitcher);
    const int ip = line ? line->ip : 0;
    const int hits = line ? line->ha : 0;
    const int runs = line ? line->r : 0;
    const int inning = game_inning(game);
    const int runners = count_runners_on_base(game);
    const int lead = side_lead(game, side);
    const PLAYER_GAME_BLOCK &block = pitcher->game_block;
    const int t = game->league ? game->league->strategy.strategy_pinch_hit_pitchers : 0;
    if (game->pitchers_used[side].count() <= 1) {
        if ((all_star_game(game) && ip >= 2) || (spring_training(game) && ip >= 4 && game->roster_pitchers[side] > 6))
            return true;
        if (hits == 0 && (lead >= 2 || (runners < 2 && game->outs >= 1)))
            return false;
        if (lead >= 3 && block.pitches_today < block.pitch_limit_today && inning >= 8 && runners < 2 && runs == 0)
            return false;
        if (pitcher_near_limit(runners, pitcher, inning) || hook_due(game, side, const_cast<PLAYER *>(pitcher), true))
            return true;
        if (inning >= 9 && -lead > runners)
            return true;
        if ((t == -2 && runs < 5) || (t <= -1 && game->bases_empty()))
            return false;
        if (inning < 9 - t / 2 || lead > 2)
            return closer_time(game, side, true);
        return true;
    }
    if (all_star_game(game) && ip >= 1)
        return true;
    if (block.entered_as_closer && lead > 0 && game_margin_within(game, 3)
        && block.pitches_today + 5 <= block.pitch_limit_today)
        return false;
    if (closer_time(game, side, true))
        return true;
    const int k = bullpen_shortage(game, side);
    if (k > 1 && runners < k && inning < 6)
        return false;
    if (hook_due(game, side, const_cast<PLAYER *>(pitcher), true) || (inning >= 9 && -lead > runners)
        || block.pitches_today > block.pitch_limit_today + 5)
        return true;
    const bool near = pitcher_near_limit(runners, pitcher, inning);
    if (t == -2 || (t == -1 && (game->bases_empty() || inning < 8)))
        return false;
    if (game_lead_at_least(game, 7) && !near && (runners > 0 || game->outs >= 1) && runners < 2 && inning <= 7 - t)
        return false;
    if (inning > 6 - t / 2 || runners >= 2 || (runners > 0 && game->outs == 2))
        return true;
    return near;
}

// An empty spot, or (unless strict) one whose player has no place in the
// field: a pinch hitter or runner not yet placed. Branch-free, so that the
// spots of an order are read as one run.
bool spot_is_hole(const LINEUP_SPOT &spot, bool strict)
{
    const bool unplaced = static_cast<uint8_t>(spot.position - GP_PITCHER) > GP_DESIGNATED_HITTER - GP_PITCHER;
    return (spot.player_id == 0) | (!strict & unplaced);
}

// spot_is_hole over a whole order, two spots a vector: a spot's id fills
// its first lane, its position the low byte of its second (the rest is
// padding, masked off). The nine spots are read as five pairs, the last
// overlapping the one before. Each lane's test is one signed comparison:
// with 0x7FFFFFFF added (wrapping), an id of 0 alone lands above
// 0x7FFFFFFE, and a position of 0 or above the designated hitter alone
// lands above INT32_MIN + GP_DESIGNATED_HITTER - 1; strict, no position
// lands above INT32_MAX.
[[gnu::always_inline]] inline bool order_has_hole(const LINEUP_SPOT (&order)[LINEUP_SPOTS], bool strict)
{
    using LANES = int32_t __attribute__((vector_size(16)));
    using UNSIGNED_LANES = uint32_t __attribute__((vector_size(16)));
    static_assert(sizeof(LINEUP_SPOT) == 8 && offsetof(LINEUP_SPOT, player_id) == 0
                  && offsetof(LINEUP_SPOT, position) == 4 && LINEUP_SPOTS == 9 && GP_PITCHER == 1);
    constexpr UNSIGNED_LANES FIELDS = {0xFFFFFFFFu, 0xFFu, 0xFFFFFFFFu, 0xFFu};
    constexpr UNSIGNED_LANES SHIFT = {0x7FFFFFFFu, 0x7FFFFFFFu, 0x7FFFFFFFu, 0x7FFFFFFFu};
    constexpr int32_t ID_TOP = INT32_MAX - 1;
    constexpr int32_t PLACE_TOP = INT32_MIN + GP_DESIGNATED_HITTER - 1;
    constexpr LANES TOPS = {ID_TOP, PLACE_TOP, ID_TOP, PLACE_TOP};
    constexpr LANES STRICT_TOPS = {ID_TOP, INT32_MAX, ID_TOP, INT32_MAX};
    const LANES tops = strict ? STRICT_TOPS : TOPS;
    LANES above = {};
#pragma GCC unroll 5
    for (int pair = 0; pair < 5; ++pair) {
        UNSIGNED_LANES lanes;
        std::memcpy(&lanes, &order[pair < 4 ? 2 * pair : LINEUP_SPOTS - 2], sizeof lanes);
        above |= reinterpret_cast<LANES>((lanes & FIELDS) + SHIFT) > tops;
    }
    uint64_t halves[2];
    std::memcpy(halves, &above, sizeof halves);
    return (halves[0] | halves[1]) != 0;
}

// lineup_has_hole of a side's team: in line in the fielding side's pass,
// which asks it before every pitch with the strictness known.
[[gnu::always_inline]] inline bool team_lineup_has_hole(TEAM *team, bool strict)
{
    // Asked before every pitch and nearly always answered no: the spots are
    // read in one pass, and written only once a hole is found.
    const bool hole = order_has_hole(team->batting_order, strict);
    if (hole)
        for (LINEUP_SPOT &spot : team->batting_order)
            if (spot_is_hole(spot, strict))
                spot.position = GP_NONE;
    return hole || !team->position_player[GP_PITCHER];
}

// order_has_hole of a side's order, not strict, without writing it: an order
// found whole while the game is played to its end with the engine's own parts
// is kept so, as then only the edits change it (each drops it), and it is
// asked before every pitch. Only that run keeps one: it plays the game out.
[[gnu::always_inline]] inline bool order_has_hole_unless_kept(GAME *game, int side, const TEAM *team)
{
    if (game->kept_order_whole[side])
        return false;
    const bool hole = order_has_hole(team->batting_order, false);
    if (!hole && game->playing_to_the_end && own_parts_throughout())
        game->kept_order_whole[side] = 1;
    return hole;
}

}   // namespace

// A player who has not been in this game has the fatigue he started it
// with: only the pitcher on the mound gains pitches, and the points come at
// the end. So his tiredness is the one taken at set-up, not worked out again.
bool player_fit(const PLAYER *player)
{
    return player && !player->game_block.in_game && !player->game_block.tired_at_start
           && player->is_available_to_play(false) && not_suspended(player);
}

bool player_available(const PLAYER *player)
{
    return player && !player->game_block.in_game && player->is_available_to_play(false) && not_suspended(player);
}

bool computer_replaces_departing(const GAME *game, int side)
{
    // The live screen playing on by itself (the whole game, or to an
    // inning) has nobody to fill a human side's hole: the game would come
    // to an empty slot or an empty mound.
    const bool screen_plays_on = game->auto_decide && !game->runner_order_in_progress;
    return !game->human_substitutions[side] || (game->automatic && !game->auto_decide) || screen_plays_on;
}

int depth_chart_kind(const GAME *game, int side)
{
    return (facing_left_hander(game, side) ? 1 : 0) + (game->dh_in_use[side] ? 2 : 0);
}

PLAYER *roster_player_by_id(const TEAM *team, int32_t id, bool from_end)
{
    if (id <= 0)
        return nullptr;
    // Each player's id is his own, so either walk finds the same player.
    const int32_t count = team->game_players.count();
    for (int32_t step = 0; step < count; ++step)
        if (PLAYER *player = team->game_players.get_as<PLAYER>(from_end ? count - 1 - step : step);
            player->player_id == id)
            return player;
    return nullptr;
}

namespace {

// The fielding side's pass where a pitching change may be asked for (a
// fresh count, a change due, a pitcher hurt) or a hole was found: apart, so
// that the pass past a turn's first pitch with the order whole, most of its
// calls, saves no registers.
[[gnu::noinline]] void fielding_side_changes(GAME *game, bool change_asked)
{
    const int side = game->fielding_side;
    if (change_asked && pitching_change_wanted(game, side)) {
        PLAYER *pitcher = game->planned_substitute;
        game->planned_substitute = nullptr;
        if (!pitcher)
            pitcher = choose_reliever(game, side, relief_level(game, side));
        bring_in_pitcher(game, side, pitcher, true);
    }
    // A hole is marked and mended as team_lineup_has_hole finds it; a whole
    // order leaves only the mound to ask of.
    TEAM *team = game->teams[side];
    if (order_has_hole_unless_kept(game, side, team) ? team_lineup_has_hole(team, false)
                                                     : !team->position_player[GP_PITCHER])
        order_defense(game, side);
    if (game->half_inning_start)
        defensive_replacements(game, side);
}

}   // namespace

void fielding_side_substitutions(GAME *game)
{
    const int side = game->fielding_side;
    TEAM *team = game->teams[side];
    if (!team)
        return;
    // Past a turn's first pitch only a change already due or a pitcher hurt
    // calls for a new one (pitching_change_wanted's first tests): read here
    // in line, as most steps are such pitches.
    const PLAYER *mound = team->position_player[GP_PITCHER];
    const bool first_pitch = game->balls == 0 && game->strikes == 0;
    const bool hurt = mound && mound->injury_is_injured && !mound->injury_dtd_injury;
    const bool change_asked = first_pitch || game->pitching_change_due[side] || hurt;
    // Without a change asked for, the pass has work only where the order
    // shows a hole, the mound is empty or the half-inning is fresh: the order
    // is read here without writing, and the work is apart.
    if (change_asked || game->half_inning_start || !mound || order_has_hole_unless_kept(game, side, team))
        fielding_side_changes(game, change_asked);
}

namespace {

// The batting side's changes at a fresh count or for a hurt batter: apart,
// so that the pass past a turn's first pitch, most of its calls, keeps only
// the game in a saved register.
[[gnu::noinline]] void batting_side_changes(GAME *game)
{
    const int side = game->batting_side;
    if (pinch_hit_wanted(game, side)) {
        PLAYER *hitter = game->planned_substitute;
        game->planned_substitute = nullptr;
        if (!hitter)
            hitter = find_substitute(game, side, GP_PINCH_HITTER, true);
        if (hitter) {
            insert_player_lineup(hitter, game, side, game->batting_order_pos[side], GP_PINCH_HITTER);
            game->kept_batting_call = 0;   // a new batter is called for afresh
        }
    }
    if (pinch_run(game, side))
        game->kept_batting_call = 0;
    if (game->balls == 0 && game->strikes == 0 && game->batter)
        game->batter->game_block.last_pa_inning = static_cast<int16_t>(game_inning(game));
}

}   // namespace

void batting_side_substitutions(GAME *game)
{
    const PLAYER *batter = game->batter;
    if (!game->teams[game->batting_side] || !batter)
        return;
    // Past a turn's first pitch nobody is hit or run for, and the turn's
    // inning is written already: only a batter hurt in it is replaced. The
    // call changes neither the count nor the batter, so this is asked first
    // and the call, then the pass's last work, is reached by a jump.
    if ((game->balls != 0 || game->strikes != 0) && !(batter->injury_is_injured && !batter->injury_dtd_injury)) {
        decide_batting_order_before_changes(game);
        return;
    }
    decide_batting_order_before_changes(game);
    batting_side_changes(game);
}

void replace_departing_pitcher(GAME *game, int side)
{
    TEAM *team = game->teams[side];
    if (!team || game_is_decided(game))
        return;
    if (computer_replaces_departing(game, side)) {
        bring_in_pitcher(game, side, choose_reliever(game, side, relief_level(game, side)), true);
        return;
    }
    drop_kept_order(game, side);
    if (const PLAYER *pitcher = team->position_player[GP_PITCHER])
        for (LINEUP_SPOT &spot : team->batting_order)
            if (spot.player_id == pitcher->player_id)
                spot = LINEUP_SPOT{};
    team->position_player[GP_PITCHER] = nullptr;
}

void replace_departing_player(GAME *game, int side, PLAYER *player)
{
    TEAM *team = game->teams[side];
    if (!team || !player || game_is_decided(game))
        return;
    if (computer_replaces_departing(game, side)) {
        if (player->game_position == GP_PITCHER) {
            replace_departing_pitcher(game, side);
            return;
        }
        const int slot = slot_of(game, side, player);
        if (slot < 0)
            return;
        const int position = player->game_position;
        if (PLAYER *sub = find_substitute(game, side, position, true))
            insert_player_lineup(sub, game, side, slot, position > GP_DESIGNATED_HITTER ? GP_PINCH_RUNNER : position);
        return;
    }
    // The pitcher leaves the mound with his slot, as on a computer side: kept
    // there outside the order, his slot could take only a batter without a
    // position, and the manager's screen would offer no mound to fill.
    if (player->game_position == GP_PITCHER && team->position_player[GP_PITCHER] == player) {
        replace_departing_pitcher(game, side);
        return;
    }
    if (player->game_position == GP_DESIGNATED_HITTER)
        game->dh_vacated = 1;
    const int slot = slot_of(game, side, player);
    if (slot < 0)
        return;
    drop_kept_order(game, side);
    team->batting_order[slot].player_id = 0;
    if (slot != game->batting_order_pos[side])
        team->batting_order[slot].position = GP_NONE;
}

bool substitute_available(GAME *game, int side, int position)
{
    const TEAM *team = game->teams[side];
    if (!team || position > GP_DESIGNATED_HITTER)
        return false;
    const int inning = game_inning(game);
    const PTRARRAY &roster = team->game_players;
    if (position == GP_NONE) {
        for (int32_t i = roster.count() - 1; i >= 0; --i)   // from the end, as the walk below
            if (const PLAYER *player = roster.get_as<PLAYER>(i); !manager_substitutions_is_pitcher(player) && player_available(player))
                return true;
        return false;
    }
    if (position == GP_PITCHER) {
        // The rotation last: its search costs the most, and the checks are
        // free of side effects.
        auto reliever = [&](const PLAYER *player) {
            return manager_substitutions_is_pitcher(player) && player_available(player)
                   && !team->in_rotation(player->player_id);
        };
        auto fresh_reliever = [&](int32_t i) {
            const PLAYER *player = roster.get_as<PLAYER>(i);
            return !player->game_block.tired_at_start && reliever(player);
        };
        // Any one fresh reliever answers, so the one found last is asked
        // first: he mostly stays fresh over the many plate appearances
        // between changes, and the walk past the roster before him is spared.
        // Where none was found on the same roster while the game is played
        // to its end, none is: then every test stays as it was but in_game,
        // which only comes to 1 as players join the game.
        int32_t &none_on = game->no_fresh_reliever_on[side];
        if (!game->playing_to_the_end || none_on != roster.count()) {
            int32_t &hint = game->fresh_reliever_hint[side];
            if (hint < roster.count() && fresh_reliever(hint))
                return true;
            for (int32_t i = 0; i < roster.count(); ++i)
                if (fresh_reliever(i)) {
                    hint = i;
                    return true;
                }
            if (game->playing_to_the_end)
                none_on = roster.count();
        }
        const PLAYER *current = team->position_player[GP_PITCHER];
        if (!current)
            return false;
        const PLAYER_GAME_BLOCK &block = current->game_block;
        if (round_to_int(1.15 * block.pitch_limit_today) >= block.pitches_today && (inning < 9 || side_lead(game, side) > 0))
            return false;
        for (int32_t i = 0; i < roster.count(); ++i)
            if (reliever(roster.get_as<PLAYER>(i)))
                return true;
        return false;
    }
    if (position == GP_CATCHER && inning < 9 && game_type(game) != GT_EXHIBITION)
        return false;
    // Two questions of the bench in one walk: is anyone on it (a reserve
    // catcher only when he may fill in), and does anyone answer for the
    // position (a catcher as well, unless it is the hitter's). Every test
    // is free of side effects, so the walk ends once both are answered, and
    // it goes from the roster's end: the roster lists its pitchers first,
    // each of whom the walk would read only to pass over.
    const bool fill_in = catcher_may_fill_in(game, side);
    const bool catchers_count = position != GP_DESIGNATED_HITTER || fill_in;
    const bool late_and_close = inning >= 9 && game_margin_within(game, count_runners_on_base(game) + 2);
    auto answers = [&](const PLAYER *player) {
        const bool rated = position == GP_DESIGNATED_HITTER || rating_at(player, position) > 0;
        if (rated && !player->game_block.tired_at_start)
            return true;
        const bool second_rated = position == GP_DESIGNATED_HITTER || second_rating_at(player, position) > 0;
        return (!player->strategy_no_pinch_if_rested || !player->game_block.tired_at_start) && late_and_close && second_rated;
    };
    bool bench = false;
    bool answered = false;
    for (int32_t i = roster.count() - 1; i >= 0; --i) {
        const PLAYER *player = roster.get_as<PLAYER>(i);
        if (manager_substitutions_is_pitcher(player) || !player_available(player))
            continue;
        const bool catcher = is_catcher(player);
        bench = bench || !catcher || fill_in;
        answered = answered || ((!catcher || catchers_count) && answers(player));
        if (bench && answered)
            return true;
    }
    return false;
}

PLAYER *find_substitute(GAME *game, int side, int position, bool must)
{
    const TEAM *team = game->teams[side];
    if (!team)
        return nullptr;
    CANDIDATES found;
    const bool any_rating = position > GP_RIGHT_FIELD;
    if (position >= GP_PITCHER && position <= GP_RIGHT_FIELD) {
        const DEPTH_CHART_ENTRY &entry = team->depth_chart[depth_chart_kind(game, side)][position];
        for (int b = 0; b < UTILITY_AND_DEFENSIVE_ENTRIES; ++b)
            if (PLAYER *player = roster_player_by_id(team, entry.backups[b].player_id, position != GP_PITCHER);
                player_fit(player))
                found.add(player);
    }
    const bool catchers_ok = position < GP_DESIGNATED_HITTER || catcher_may_fill_in(game, side);
    if (found.count == 0)
        collect(team, &found, [&](const PLAYER *p) {
            return !manager_substitutions_is_pitcher(p) && player_fit(p) && (any_rating || rating_at(p, position) > 0)
                   && (!is_catcher(p) || catchers_ok);
        });
    if (found.count == 0 && (must || position <= GP_DESIGNATED_HITTER)) {
        collect(team, &found, [&](const PLAYER *p) {
            return !manager_substitutions_is_pitcher(p) && player_fit(p) && (any_rating || rating_at(p, position) >= 1);
        });
        if (found.count == 0)
            collect(team, &found, [&](const PLAYER *p) {
                return !manager_substitutions_is_pitcher(p) && player_fit(p) && (any_rating || second_rating_at(p, position) > 0);
            });
    }
    if (found.count == 0 && must) {
        auto model_rating = [&](const PLAYER *p) {
            return position <= GP_RIGHT_FIELD ? p->get_defensive_rating(false, false, position) : 0;
        };
        collect(team, &found, [&](const PLAYER *p) {
            return !manager_substitutions_is_pitcher(p) && player_available(p) && (any_rating || rating_at(p, position) > 0);
        });
        if (found.count == 0)
            collect(team, &found, [&](const PLAYER *p) { return !manager_substitutions_is_pitcher(p) && player_available(p) && model_rating(p) > 50; });
        if (found.count == 0)
            collect(team, &found, [&](const PLAYER *p) { return !manager_substitutions_is_pitcher(p) && player_available(p) && model_rating(p) > 0; });
        if (found.count == 0 && position <= GP_RIGHT_FIELD)
            collect(team, &found, [&](const PLAYER *p) { return player_available(p) && rating_at(p, position) > 25; });
        if (found.count == 0)
            collect(team, &found, [&](const PLAYER *p) {
                return !manager_substitutions_is_pitcher(p) && player_available(p) && (any_rating || second_rating_at(p, position) > 0);
            });
        if (found.count == 0)
            collect(team, &found, [&](const PLAYER *p) { return !manager_substitutions_is_pitcher(p) && player_available(p); });
        if (found.count == 0)
            collect(team, &found, [&](const PLAYER *p) { return player_available(p); });
    }
    if (found.count == 0)
        return nullptr;
    const bool left = facing_left_hander(game, side);
    for (int i = 0; i < found.count; ++i)
        found.keys[i] = left ? found.players[i]->values.overall_value_vsl : found.players[i]->values.overall_value_vsr;
    found.sort();
    const bool big_moment = game_inning(game) >= 9 || (game_margin_within(game, 3) && count_runners_on_base(game) > 0);
    return found.count == 1 || big_moment ? found.players[0] : found.players[1];
}

namespace {

// What a position player's turn can be hit for in, from the inning and the
// side's lead: a late and close game, or a blowout late or early.
struct TURN_STAKES {
    bool late_and_close;
    bool blowout_late;
    bool blowout_early;

    bool any() const { return late_and_close || blowout_late || blowout_early; }
};

[[gnu::always_inline]] inline TURN_STAKES turn_stakes(const GAME *game, int side, int inning)
{
    const int runners = count_runners_on_base(game);
    const int lead = side_lead(game, side);
    // game_lead_at_least's test on the side's lead: either side's lead has
    // the same size, and it is asked here up to four times.
    const int margin = lead < 0 ? -lead : lead;
    return TURN_STAKES{(inning >= 7 && game_margin_within(game, runners))
                           || (inning >= 9 && (lead == 0 || (lead < 0 && game_margin_within(game, runners + 1)))),
                       margin >= 7 && inning >= 8, margin >= 10 && inning >= 6};
}

// pinch_hit_wanted for a sound batter at a fresh count, one who may be
// hit for.
[[gnu::noinline]] bool pinch_hit_wanted_at_first_pitch(GAME *game, int side)
{
    PLAYER *batter = game->batter;
    const TEAM *team = game->teams[side];
    const int position = batter->game_position;
    const int inning = game_inning(game);
    const bool exhibition_rest = (all_star_game(game) || spring_training(game)) && game_pa(batter) >= 3 && inning >= 4;
    const bool position_player = game->batting_order_pos[side] != game->pitcher_batting_slot[side];
    const TURN_STAKES stakes = turn_stakes(game, side, inning);
    // Most position players' turns want no change whoever sits on the
    // bench, so the bench is searched only when a change could follow.
    if (!exhibition_rest && position_player && !stakes.any())
        return false;
    // A position player's late and close turn (a margin of 4 at most, so
    // never a blowout) changes only for a hitter above the mark with a bench
    // for the position. Both questions are free of side effects, and the
    // hitter, seldom found, is asked first: most such turns then end without
    // the bench's walk.
    if (!exhibition_rest && position_player && stakes.late_and_close) {
        PLAYER *hitter = pinch_hitter_for_position_player(game, side);
        if (!hitter || !substitute_available(game, side, position))
            return false;
        game->planned_substitute = hitter;
        return true;
    }
    if (!substitute_available(game, side, position))
        return false;
    if (exhibition_rest)
        return true;
    if (position_player) {
        if (stakes.blowout_late)
            return random_number_at_most<20, 1>();
        if (stakes.blowout_early)
            return random_number_at_most<15, 1>();
        return false;
    }
    return pitcher_pinch_hit_wanted(game, side, team->position_player[GP_PITCHER]);
}

}   // namespace

bool pinch_hit_wanted(GAME *game, int side)
{
    const PLAYER *batter = game->batter;
    if (!batter || !game->teams[side])
        return false;
    if (batter->injury_is_injured && !batter->injury_dtd_injury)
        return true;
    // Most pitches end in these tests, made here in line; the rest is apart.
    const int position = batter->game_position;
    if (game->balls != 0 || game->strikes != 0 || batter->strategy_never_pinch_hit || position == GP_DESIGNATED_HITTER
        || position == GP_PINCH_HITTER || (position != GP_PITCHER && game->batting_order_call == BO_BUNT))
        return false;
    // Outside an All-Star or spring game a position player is hit for only
    // late and close or in a blowout, none before the 6th inning. The tests
    // draw nothing, and most turns end here, in line.
    const bool position_player = game->batting_order_pos[side] != game->pitcher_batting_slot[side];
    if (position_player && !all_star_game(game) && !spring_training(game)) {
        const int inning = game_inning(game);
        if (inning < 6 || !turn_stakes(game, side, inning).any())
            return false;
    }
    return pinch_hit_wanted_at_first_pitch(game, side);
}

namespace {

// A player with the cheap signs of a pinch hitter: no pitcher, not yet in
// the game nor tired at its start.
bool bench_bat(const PLAYER *player)
{
    return !manager_substitutions_is_pitcher(player) && !player->game_block.in_game
           && !player->game_block.tired_at_start;
}

// The best bench_bat against the hand, kept with the roster's count.
[[gnu::noinline]] void keep_best_bench_bat(KEPT_BENCH_BAT &kept, const PTRARRAY &roster, bool left)
{
    kept.player = nullptr;
    kept.roster_count = roster.count();
    kept.best = INT32_MIN;
    for (int32_t i = 0; i < roster.count(); ++i)
        if (const PLAYER *player = roster.get_as<PLAYER>(i); bench_bat(player))
            if (const int32_t value = offensive_value_against(player, left); !kept.player || value > kept.best) {
                kept.player = player;
                kept.best = value;
            }
}

// Whether a bench_bat's value against the hand is above the mark. While the
// game is played to its end its players only join it (in_game is cleared
// with the set-up alone), and their values, their tiredness at the start
// and the game roster stay: so the best bat kept from an earlier turn
// bounds today's, and where it is not above the mark, as in most late and
// close turns, the bench is not read. Above it, while its player is still
// on the bench, the bound is today's best itself; otherwise the bench is
// read again.
bool bench_may_hold_bat_above(GAME *game, int side, bool left, int needed)
{
    const PTRARRAY &roster = game->teams[side]->game_players;
    if (!game->playing_to_the_end) {
        for (int32_t i = 0; i < roster.count(); ++i)
            if (const PLAYER *player = roster.get_as<PLAYER>(i);
                offensive_value_against(player, left) > needed && bench_bat(player))
                return true;
        return false;
    }
    KEPT_BENCH_BAT &kept = game->kept_bench_bats[side][left ? 1 : 0];
    if (kept.roster_count == roster.count() && (kept.best <= needed || (kept.player && bench_bat(kept.player))))
        return kept.best > needed;
    keep_best_bench_bat(kept, roster, left);
    return kept.best > needed;
}

}   // namespace

PLAYER *pinch_hitter_for_position_player(GAME *game, int side)
{
    const TEAM *team = game->teams[side];
    const PLAYER *batter = lineup_player(game, side, game->batting_order_pos[side]);
    const PLAYER *pitcher = opposing_pitcher(game, side);
    if (!team || !batter)
        return nullptr;
    const int s = team_strategy(game, side)[SS_PINCH_HIT_POSITION_PLAYERS];
    const int inning = game_inning(game);
    if (s <= -5 || (s == -4 && inning < 9) || (s == -3 && inning < 8))
        return nullptr;
    int m = 5 - s;
    if (m > 6)
        m = 2 * m - 6;
    const bool left = pitcher && pitcher->throws == 2;
    int d = offensive_value_against(batter, left);
    if ((pitcher && pitcher->throws != batter->bats) || batter->bats == 3)
        d = round_to_int(1.1 * d);
    int h = round_to_int(d * 1.05 * (100 + m) / 100);
    if (game->league && game->league->strategy.strategy_pinch_hit_position_players == -2)
        h = round_to_int(1.4 * h);
    const int needed = round_to_int(1.08 * h);
    const PTRARRAY &roster = team->game_players;
    // Only a fit hitter above the mark is ever chosen: where no player shows
    // the cheap signs of one (no pitcher, above the mark, not in the game,
    // rested), as in most turns asked about, there is none to search for.
    if (!bench_may_hold_bat_above(game, side, left, needed))
        return nullptr;
    const bool catchers_ok = catcher_may_fill_in(game, side);
    auto answers = [&](const PLAYER *player) {
        return player_fit(player) && (!is_catcher(player) || catchers_ok);
    };
    CANDIDATES found;
    int fit = 0;   // the fit hitters the bench holds, or at least two of them
    if (roster.count() > MANAGER_SUBSTITUTIONS_CANDIDATE_ROOM) {
        // A roster beyond the list's room: the first fit hitters fill it.
        for (int32_t i = 0; i < roster.count(); ++i)
            if (PLAYER *player = roster.get_as<PLAYER>(i); !manager_substitutions_is_pitcher(player) && answers(player))
                found.add(player, offensive_value_against(player, left));
        fit = found.count;
    } else {
        // Only a hitter above the mark is ever chosen, and of the others it
        // matters only whether there are two fit hitters in all (then the
        // best is passed over early in the game): so the list holds the ones
        // above the mark, and once two are counted a hitter below it is not
        // tested. Every test is free of side effects.
        const PLAYER *first_fit = nullptr;
        for (int32_t i = 0; i < roster.count(); ++i) {
            PLAYER *player = roster.get_as<PLAYER>(i);
            if (manager_substitutions_is_pitcher(player))
                continue;
            const int key = offensive_value_against(player, left);
            const bool above = key > needed;
            if ((!above && fit >= 2) || !answers(player))
                continue;
            const bool listed = above ? std::find(found.players, found.players + found.count, player) != found.players + found.count
                                      : player == first_fit;
            if (listed)
                continue;   // on the roster twice: counted once
            if (fit++ == 0)
                first_fit = player;
            if (above)
                found.add(player, key);
        }
    }
    found.sort();
    const bool pass_best = fit > 1 && inning < 9 && !(game_margin_within(game, 3) && count_runners_on_base(game) > 0);
    for (int i = pass_best ? 1 : 0; i < found.count; ++i)
        if (found.keys[i] > needed)
            return found.players[i];
    return nullptr;
}

namespace {

// pinch_run at a fresh count with a runner on first.
[[gnu::noinline]] bool pinch_run_at_first_pitch(GAME *game, int side)
{
    const TEAM *team = game->teams[side];
    // The bases and the batter's slot before the slider's look-up, the score
    // only where a test needs it: the tests are free of side effects, and a
    // third of the calls end in them.
    int base = -1;
    if (!game->runner[1] && !game->runner[2])
        base = 0;
    else if (!game->runner[1] && game->runner[2] && side_lead(game, side) == -2)
        base = 0;
    else if (game->runner[1] && !game->runner[2])
        base = 1;
    if (base < 0)
        return false;
    const int inning = game_inning(game);
    const int slot_batting = game->batting_order_pos[side];
    if ((slot_batting == 2 || slot_batting == 3) && inning < 8)
        return false;
    const int s = team_strategy(game, side)[SS_USE_PINCH_RUNNERS];
    if (s <= -5 || inning <= 6 - s / 2)
        return false;
    const int lead = side_lead(game, side);
    const int runners = count_runners_on_base(game);
    const int roll = get_random_number(25);
    if (!(roll < s + 6 && game_margin_within(game, 2) && lead < 2)
        && !(runners == 1 && inning >= 8 && (lead == 0 || lead == -1)))
        return false;
    PLAYER *runner = game->runner[base];
    const BASIC_BATTING_STATS *line = game_batting(runner);
    if ((runner->game_position < GP_DESIGNATED_HITTER && !substitute_available(game, side, runner->game_position))
        || runner->game_position == GP_PITCHER || (slot_batting == 0 && runner->running_ratings.speed >= 100)
        || (line && line->sb > 0))
        return false;
    const bool on_second = base == 1;
    const int v = on_second ? runner->values.running_value : runner->values.stealing_value;
    CANDIDATES found;
    for (int32_t i = 0; i < team->game_players.count(); ++i) {
        PLAYER *player = team->game_players.get_as<PLAYER>(i);
        if (!manager_substitutions_is_pitcher(player) && player_fit(player))
            found.add(player, on_second ? player->values.running_value : player->values.stealing_value);
    }
    if (found.count == 0)
        return false;
    found.sort();
    double x = on_second ? 1.5 : 2.0;
    if (game->outs == 2 && !on_second)
        x += 5;
    const int best = found.keys[0];
    if (best <= round_to_int((x + 0.1 * (5 - s)) * v) || best - v <= 50)
        return false;
    const int slot = slot_of(game, side, runner);
    if (slot < 0)
        return false;
    insert_player_lineup(found.players[0], game, side, slot, GP_PINCH_RUNNER);
    return true;
}

}   // namespace

bool pinch_run(GAME *game, int side)
{
    // The count and the bases before the slider's look-up: most pitches end
    // in them, here in line, the rest apart saving its registers only when
    // reached.
    if (!game->teams[side] || game->balls != 0 || game->strikes != 0 || !game->runner[0])
        return false;
    return pinch_run_at_first_pitch(game, side);
}

bool lineup_has_hole(GAME *game, int side, bool strict)
{
    TEAM *team = game->teams[side];
    return team && team_lineup_has_hole(team, strict);
}

void defensive_replacements(GAME *game, int side)
{
    const TEAM *team = game->teams[side];
    if (!team)
        return;
    const int inning = game_inning(game);
    const int lead = side_lead(game, side);
    if (!((inning >= 8 && lead >= 1 && lead <= 3) || (inning >= 7 && lead >= 5)))
        return;
    const int kind = depth_chart_kind(game, side);
    for (int slot = 0; slot < GAME_LINEUP_SLOTS; ++slot) {
        // The position before the player's look-up: the pitcher and the
        // designated hitter are not replaced on defence.
        const int position = team->batting_order[slot].position;
        if (position < GP_CATCHER || position > GP_RIGHT_FIELD)
            continue;
        const PLAYER *incumbent = lineup_player(game, side, slot);
        if (!incumbent || game_pa(incumbent) <= 0)
            continue;
        PLAYER *sub = roster_player_by_id(team, team->depth_chart[kind][position].backups[2].player_id, true);
        if (sub && player_fit(sub) && rating_at(sub, position) > round_to_int(1.1 * rating_at(incumbent, position)))
            insert_player_lineup(sub, game, side, slot, position);
    }
}
