// fielding_credits.cpp - outs and fielding credits.
#include "engine/fielding_credits.h"

#include "engine/game.h"
#include "engine/game_records.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"

namespace {

bool fielding_credits_regular_season(const GAME *game)
{
    return game->scheduled_game->game_type == GT_REGULAR;
}

bool exhibition(const GAME *game)
{
    return game->scheduled_game->game_type == GT_EXHIBITION;
}

// The fielder at a position 1..9, read from the fielding team in place:
// every credit asks for one.
PLAYER *credited_fielder(const GAME *game, int position)
{
    const TEAM *team = game->teams[game->fielding_side];
    return team && position >= 1 && position <= 9 ? team->position_player[position] : nullptr;
}

// Applies one change to the fielder's game and season lines and to the
// league's line of his position where the game counts in one; false when
// nobody is at the position.
template <typename CHANGE> bool credit(GAME *game, int position, CHANGE change)
{
    PLAYER *player = credited_fielder(game, position);
    if (!player)
        return false;
    const bool regular = fielding_credits_regular_season(game);
    if (player->cur_game_fielding_line)
        change(*player->cur_game_fielding_line);
    if (regular && player->cur_season_fielding_line)
        change(*player->cur_season_fielding_line);
    if (LEAGUE *league = game->league) {
        if (regular)
            change(league->league_fielding_stats[position]);
        else if (exhibition(game))
            change(league->exhibition_fielding_stats[position]);
    }
    return true;
}

template <typename LINE> void add_third(LINE &line)
{
    if (++line.ipf > 2) {
        ++line.ip;
        line.ipf = static_cast<decltype(line.ipf)>(line.ipf - 3);
    }
}

// thirds thirds of an inning at once, as that many add_third make: within
// 0..2 the further outs carry as a sum does, and from anywhere else they
// take add_third's steps.
template <typename LINE> void add_thirds_of(LINE &line, int32_t thirds)
{
    if (line.ipf >= 0 && line.ipf <= 2) {
        const int32_t outs = line.ipf + thirds;
        line.ip = static_cast<decltype(line.ip)>(line.ip + outs / 3);
        line.ipf = static_cast<decltype(line.ipf)>(outs % 3);
        return;
    }
    for (; thirds > 0; --thirds)
        add_third(line);
}

// A third of an inning to the game line, and to the season line in a
// regular-season game, of the fielder at each of the nine positions, and to
// the league's line of the position where the game counts in one. True when
// all nine positions had a fielder.
template <bool SEASON, bool LEAGUE> bool add_thirds(PLAYER *const *fielders, FIELDING_STATS *league_lines)
{
    bool all_nine = true;
    // Unrolled: the count and the pointers' steps were a sixth of an out.
#pragma GCC unroll 9
    for (int position = 1; position <= 9; ++position) {
        PLAYER *player = fielders[position];
        if (!player) {
            all_nine = false;
            continue;
        }
        if (BASIC_FIELDING_STATS *line = player->cur_game_fielding_line.get())
            add_third(*line);
        if constexpr (SEASON)
            if (BASIC_FIELDING_STATS *line = player->cur_season_fielding_line)
                add_third(*line);
        if constexpr (LEAGUE)
            add_third(league_lines[position]);
    }
    return all_nine;
}

// add_thirds with the league's lines, which a game played to its end with
// all nine fielders on owes its outs until it ends: they are nine adds an
// out, and nothing reads them between its steps.
template <bool SEASON> void add_thirds_owing(GAME *game, PLAYER *const *fielders, FIELDING_STATS *league_lines)
{
    if (!game->playing_to_the_end || (game->league_lines_owed && game->league_lines_owed != league_lines)) {
        add_thirds<SEASON, true>(fielders, league_lines);
        return;
    }
    if (add_thirds<SEASON, false>(fielders, nullptr)) [[likely]] {
        game->league_lines_owed = league_lines;
        ++game->outs_owed_to_league_lines;
        return;
    }
    for (int position = 1; position <= 9; ++position)
        if (fielders[position])
            add_third(league_lines[position]);
}

// A game played to its end by the computer, unseen: between its outs
// nothing reads a fielder's innings (the results are posted after the game
// is over, and no page or commentary follows it).
bool fielders_may_be_owed(const GAME *game)
{
    return game->playing_to_the_end && game->automatic && !game->detailed && !game->commentary_dump;
}

// The outs owed to the fielder kept at a position, into his lines.
void settle_position(GAME::OWED_FIELDER_LINES &owed, int position)
{
    const int32_t thirds = owed.outs - owed.taken_at[position];
    if (thirds == 0)
        return;
    add_thirds_of(*owed.game_lines[position], thirds);
    if (BASIC_FIELDING_STATS *line = owed.season_lines[position])
        add_thirds_of(*line, thirds);
}

// The owed outs into the lines of the nine they were owed to.
void settle_fielder_lines(GAME::OWED_FIELDER_LINES &owed)
{
    if (!owed.held)
        return;
    owed.held = 0;
    for (int position = 1; position <= 9; ++position)
        settle_position(owed, position);
}

// Owes the out to the nine's game lines, and to their season lines in a
// regular-season game, where the game may owe them: the same nine as the
// side's last owed out add one to the count, and a position whose fielder
// changed first takes what its last fielder was owed. False, with nothing
// owed, when a position is vacated or a fielder has no game line: the out
// is then added as it is made.
bool owe_fielder_lines(GAME *game, PLAYER *const *fielders, bool regular)
{
    GAME::OWED_FIELDER_LINES &owed = game->fielder_lines_owed[game->fielding_side];
    if (owed.held && same_fielders(fielders, owed.fielders, 1)) [[likely]] {
        ++owed.outs;
        return true;
    }
    if (!fielders_may_be_owed(game)) {
        settle_fielder_lines(owed);
        return false;
    }
    for (int position = 1; position <= 9; ++position) {
        PLAYER *player = fielders[position];
        if (owed.held && player == owed.fielders[position])
            continue;
        if (!player || !player->cur_game_fielding_line) {
            settle_fielder_lines(owed);
            return false;
        }
        if (owed.held)
            settle_position(owed, position);
        owed.fielders[position] = player;
        owed.game_lines[position] = player->cur_game_fielding_line.get();
        owed.season_lines[position] = regular ? player->cur_season_fielding_line : nullptr;
        owed.taken_at[position] = owed.outs;
    }
    owed.held = 1;
    ++owed.outs;
    return true;
}

void count_plays(GAME *game, bool expected, bool made)
{
    const int position = game->fielder;
    PLAYER *player = credited_fielder(game, position);
    if (!player)
        return;
    auto add = [&](auto &line) {
        if (expected)
            ++line.plays_base;
        if (made)
            ++line.plays;
    };
    const bool regular = fielding_credits_regular_season(game);
    if (player->cur_game_fielding_line)
        add(*player->cur_game_fielding_line);
    if (regular && player->cur_season_fielding_line)
        add(*player->cur_season_fielding_line);
    if (regular && game->league)
        add(game->league->league_fielding_stats[position]);
    if (DATABASE *database = get_loaded_database()) {
        database->engine_counters.expected_plays[position] += expected ? 1 : 0;
        database->engine_counters.plays_made[position] += made ? 1 : 0;
    }
}

}   // namespace

void record_out(GAME *game)
{
    ++game->outs;
    if (game->pitcher) {
        // The pitcher's lines and the league's take the out alone, not a
        // whole line of it.
        game->pitcher->record_game_pitching_out(*game->scheduled_game, game->batter_bats_left != 0);
        if (fielding_credits_regular_season(game) && game->league)
            game->league->add_out_to_pitching_totals();
    }
    // What the lines' writes cannot change is read once for the nine: the
    // fielding team, the game's type and the league's lines it counts in;
    // each kind of game has its own loop, which tests only the lines.
    const TEAM *team = game->teams[game->fielding_side];
    if (!team)
        return;
    PLAYER *const *fielders = team->position_player;
    const bool regular = fielding_credits_regular_season(game);
    FIELDING_STATS *league_lines = nullptr;
    if (game->league)
        league_lines = regular            ? game->league->league_fielding_stats
                       : exhibition(game) ? game->league->exhibition_fielding_stats
                                          : nullptr;
    if (owe_fielder_lines(game, fielders, regular)) [[likely]] {
        // All nine are on: the league's lines are owed the out too, or
        // take it now when they already owe another kind of game's.
        if (league_lines && game->league_lines_owed && game->league_lines_owed != league_lines) {
            for (int position = 1; position <= 9; ++position)
                add_third(league_lines[position]);
        } else if (league_lines) {
            game->league_lines_owed = league_lines;
            ++game->outs_owed_to_league_lines;
        }
        return;
    }
    if (!league_lines)
        regular ? add_thirds<true, false>(fielders, nullptr) : add_thirds<false, false>(fielders, nullptr);
    else
        regular ? add_thirds_owing<true>(game, fielders, league_lines)
                : add_thirds_owing<false>(game, fielders, league_lines);
}

void settle_owed_outs(GAME *game)
{
    for (GAME::OWED_FIELDER_LINES &owed : game->fielder_lines_owed)
        settle_fielder_lines(owed);
    const int32_t outs = game->outs_owed_to_league_lines;
    FIELDING_STATS *lines = game->league_lines_owed;
    game->outs_owed_to_league_lines = 0;
    game->league_lines_owed = nullptr;
    if (outs == 0 || !lines)
        return;
    for (int position = 1; position <= 9; ++position)
        add_thirds_of(lines[position], outs);
}

void credit_assist(GAME *game, int position)
{
    if (credit(game, position, [](auto &line) { ++line.a; ++line.tc; }) && exhibition(game) && game->league && position >= 7)
        ++game->league->exhibition_outfield_assists;
}

void credit_putout(GAME *game, int position)
{
    credit(game, position, [](auto &line) { ++line.po; ++line.tc; });
}

void credit_error(GAME *game, int position, bool batter_reached)
{
    const bool credited = credit(game, position, [batter_reached](auto &line) {
        ++line.e;
        ++line.tc;
        if (batter_reached)
            ++line.roe;
    });
    if (!credited)
        return;
    SCHEDULED_GAME *scheduled = game->scheduled_game;
    uint8_t &errors = game->fielding_side == 0 ? scheduled->errors0 : scheduled->errors1;
    if (errors < UINT8_MAX)
        ++errors;
}

// Into the league's catcher line too, as every other credit, so that the
// league's passed balls are its teams'.
void credit_passed_ball(GAME *game)
{
    credit(game, 2, [](auto &line) { ++line.pb; });
}

// The catcher's game line and, in a regular-season game, his season line,
// so that his season's ERA behind the plate counts what his game's does (the
// league's and the teams' fielding totals keep no earned runs).
void credit_earned_run(GAME *game)
{
    PLAYER *catcher = credited_fielder(game, 2);
    if (!catcher)
        return;
    if (catcher->cur_game_fielding_line)
        ++catcher->cur_game_fielding_line->er;
    if (fielding_credits_regular_season(game) && catcher->cur_season_fielding_line)
        ++catcher->cur_season_fielding_line->er;
}

void credit_double_play(GAME *game, int position)
{
    credit(game, position, [](auto &line) { ++line.dp; });
}

void credit_triple_play(GAME *game, int position)
{
    credit(game, position, [](auto &line) { ++line.tp; });
}

void credit_steal_attempt(GAME *game, PLAYER *runner, bool caught)
{
    credit(game, 2, [caught](auto &line) {
        ++line.sba;
        if (caught)
            ++line.rto;
    });
    if (game->pitcher) {
        for (BASIC_PITCHING_STATS *line : {game->pitcher->cur_season_pitching_line, game->pitcher->cur_game_pitching_line})
            if (line) {
                uint8_t &count = caught ? line->cs : line->sb;
                if (count < UINT8_MAX)
                    ++count;
            }
    }
    if (!runner)
        return;
    if (SHORT_BATTING_STATS *appearance = runner->cur_plate_appearance_line) {
        uint8_t &count = caught ? appearance->cs : appearance->sb;
        if (count < UINT8_MAX)
            ++count;
    }
    BASIC_BATTING_STATS &steal = game->scratch_batting;
    steal = BASIC_BATTING_STATS();
    if (caught)
        steal.cs = 1;
    else
        steal.sb = 1;
    runner->record_game_batting(steal, *game->scheduled_game);
    if (!caught)
        check_game_records(game, runner, game->teams[game->batting_side], RK_STOLEN_BASE);
    if (fielding_credits_regular_season(game) && game->league)
        game->league->add_to_batting_totals(0, steal);
}

void credit_fielder_plays_by_outcome(GAME *game, bool changed)
{
    if (!changed)
        count_plays(game, true, true);
    else if (game->pa_outcome >= PA_SINGLE && game->pa_outcome <= PA_HOME_RUN)
        count_plays(game, true, false);
    else
        count_plays(game, false, true);
}

void credit_fielder_plays(GAME *game, int mode)
{
    count_plays(game, mode == 0 || mode == 1, mode != 0);
}
