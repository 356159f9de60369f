// player_prefetch.h - asking memory for a player before a pass reaches him.
#pragma once

#include <cstddef>
#include <cstdint>

#include "model/people/player.h"
#include "platform/prefetch.h"

// The bytes of a player that the day's passes read of everyone first, in
// declaration order: PERSON's first-read fields at its end (from
// date_of_birth), PLAYER's head up to the season performance lines, and
// the value block with the front office's working copy and what it is
// computed from (values, gm_values, own_value_inputs, the true ratings,
// rating_factors, then the starter grades and stuff kept of his pitches):
// about a fifth of the whole player.
// Offsets, not member addresses: the player asked for may be gone already
// (offsetof of a class with a virtual table is gcc's, exact for a class
// without virtual bases).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
constexpr size_t PLAYER_FIRST_READS_BEGIN = offsetof(PLAYER, date_of_birth);
constexpr size_t PLAYER_FIRST_READS_END = offsetof(PLAYER, kept_stuffs) + sizeof(PLAYER::kept_stuffs);

// The fields the day's development and valuation, the roster flags, the
// morale, the evaluators' kept views and the waiver and signing judgements
// read first lie within those bytes.
template <size_t OFFSET> constexpr bool is_first_read = OFFSET >= PLAYER_FIRST_READS_BEGIN
                                                        && OFFSET < PLAYER_FIRST_READS_END;
static_assert(is_first_read<offsetof(PLAYER, player_id)> && is_first_read<offsetof(PLAYER, deleted)>
              && is_first_read<offsetof(PLAYER, retired)> && is_first_read<offsetof(PLAYER, free_agent)>
              && is_first_read<offsetof(PLAYER, league_id)> && is_first_read<offsetof(PLAYER, team_id)>
              && is_first_read<offsetof(PLAYER, organization_id)> && is_first_read<offsetof(PLAYER, age)>
              && is_first_read<offsetof(PLAYER, face)> && is_first_read<offsetof(PLAYER, height)>
              && is_first_read<offsetof(PLAYER, throws)>);
static_assert(is_first_read<offsetof(PLAYER, position)> && is_first_read<offsetof(PLAYER, role)>
              && is_first_read<offsetof(PLAYER, value_revision)>
              && is_first_read<offsetof(PLAYER, best_position_cache)>
              && is_first_read<offsetof(PLAYER, was_released)> && is_first_read<offsetof(PLAYER, daily_flag)>
              && is_first_read<offsetof(PLAYER, strategy_bench_days)>
              && is_first_read<offsetof(PLAYER, discovered_days)> && is_first_read<offsetof(PLAYER, morale)>
              && is_first_read<offsetof(PLAYER, morale_player_role)>
              && is_first_read<offsetof(PLAYER, events_morale_known)>
              && is_first_read<offsetof(PLAYER, recent_form_a)>);
static_assert(is_first_read<offsetof(PLAYER, injury_is_injured)> && is_first_read<offsetof(PLAYER, injury_left)>
              && is_first_read<offsetof(PLAYER, fatigue_pitches)>
              && is_first_read<offsetof(PLAYER, fatigue_played_today)>
              && is_first_read<offsetof(PLAYER, playing_level)> && is_first_read<offsetof(PLAYER, is_active)>
              && is_first_read<offsetof(PLAYER, trade_status)> && is_first_read<offsetof(PLAYER, is_suspended)>
              && is_first_read<offsetof(PLAYER, new_signing_days)>
              && is_first_read<offsetof(PLAYER, designated_during_rehab)>
              && is_first_read<offsetof(PLAYER, waivers_cleared)>);
static_assert(is_first_read<offsetof(PLAYER, offers)> && is_first_read<offsetof(PLAYER, best_contract_offer_id)>
              && is_first_read<offsetof(PLAYER, batting_lines)>
              && is_first_read<offsetof(PLAYER, pitching_lines)> && is_first_read<offsetof(PLAYER, events)>
              && is_first_read<offsetof(PLAYER, season_performance_lines)>
              && is_first_read<offsetof(PLAYER, values)> && is_first_read<offsetof(PLAYER, own_value_inputs)>
              && is_first_read<offsetof(PLAYER, own_value_inputs_held)>
              && is_first_read<offsetof(PLAYER, true_batting_ratings)>
              && is_first_read<offsetof(PLAYER, true_pitching_ratings)>
              && is_first_read<offsetof(PLAYER, true_fielding_ratings)>
              && is_first_read<offsetof(PLAYER, running_ratings)>
              && is_first_read<offsetof(PLAYER, fielding_experience)>
              && is_first_read<offsetof(PLAYER, rating_factors)>
              && is_first_read<offsetof(PLAYER, kept_starter_grades)>);
#pragma GCC diagnostic pop

// The first-read bytes alone: a pass that reads little else of most players
// (the day's development and valuation) leaves the rest to come when asked.
inline void prefetch_player_first_reads(const PLAYER *player)
{
    if (player)
        prefetch_fixed_range<PLAYER_FIRST_READS_BEGIN, PLAYER_FIRST_READS_END>(player);
}

// What a blend day's valuation reads of a player beyond his first reads:
// the season totals (each blend leaves its last sum in those of his kind;
// both are asked, as his kind is not read a player ahead) and the mark of
// whether his lines go by year. Asked for whole, the player cost a
// prefetch for each of his many cache lines that the day never reads.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
static_assert(offsetof(PLAYER, batting_totals) < offsetof(PLAYER, pitching_totals));
inline void prefetch_blend_player(const PLAYER *player)
{
    if (!player)
        return;
    prefetch_player_first_reads(player);
    prefetch_fixed_range<offsetof(PLAYER, batting_totals),
                         offsetof(PLAYER, pitching_totals) + sizeof(PLAYER::pitching_totals)>(player);
    prefetch_lines_at<offsetof(PLAYER, lines_by_year_batting_revision)>(player);
}
#pragma GCC diagnostic pop

// What a developed player's day reads beyond his first reads (his draft
// year among them): his ratings of now (grown and drifted from his
// talents), which follow them, and far behind, his draft marks with his
// first hidden numbers, the other hidden numbers, and the mark of whether
// his lines go by year (offsets, as above).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
static_assert(offsetof(PLAYER, batting_ratings) < offsetof(PLAYER, scouted_running_ratings)
              && is_first_read<offsetof(PLAYER, draft_year)>
              && offsetof(PLAYER, draft_eligible) < offsetof(PLAYER, draft_league_id)
              && offsetof(PLAYER, draft_league_id) < offsetof(PLAYER, hidden_number_2)
              && offsetof(PLAYER, hidden_number_3) < offsetof(PLAYER, hidden_number_6)
              && offsetof(PLAYER, lines_by_year_batting_revision) < offsetof(PLAYER, lines_by_year_known));
inline void prefetch_development_reads(const PLAYER *player)
{
    if (!player)
        return;
    prefetch_fixed_range<offsetof(PLAYER, batting_ratings),
                         offsetof(PLAYER, scouted_running_ratings) + sizeof(PLAYER::scouted_running_ratings)>(player);
    prefetch_fixed_range<offsetof(PLAYER, draft_eligible),
                         offsetof(PLAYER, hidden_number_2) + sizeof(PLAYER::hidden_number_2)>(player);
    prefetch_fixed_range<offsetof(PLAYER, hidden_number_3),
                         offsetof(PLAYER, hidden_number_6) + sizeof(PLAYER::hidden_number_6)>(player);
    prefetch_fixed_range<offsetof(PLAYER, lines_by_year_batting_revision),
                         offsetof(PLAYER, lines_by_year_known) + sizeof(PLAYER::lines_by_year_known)>(player);
}
#pragma GCC diagnostic pop

// What the day's step of a player's fatigue window reads and writes: the
// window, its points and the mark of a change (offsets, as above).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
inline void prefetch_fatigue_window(const PLAYER *player)
{
    if (!player)
        return;
    const uintptr_t at = reinterpret_cast<uintptr_t>(player);
    prefetch_line(reinterpret_cast<const void *>(at + offsetof(PLAYER, changed)));
    prefetch_bytes(reinterpret_cast<const void *>(at + offsetof(PLAYER, fatigue_pitches)),
                   offsetof(PLAYER, fatigue_played_today) + 1 - offsetof(PLAYER, fatigue_pitches));
}
#pragma GCC diagnostic pop

// The slots that hold a list's last lines: the pointers alone, so that the
// lines can be asked for a step later without waiting on them.
template <typename LINE> inline void prefetch_newest_slots(const OWNED_PTRARRAY<LINE> &lines, int32_t newest)
{
    const int32_t count = lines.count();
    if (count <= 0)
        return;
    prefetch_line(lines.pointers().slot_address(count > newest ? count - newest : 0));
    prefetch_line(lines.pointers().slot_address(count - 1));
}

// The last lines of a list: a game's first finds of a player's season lines
// read his lists newest first, and the season's lines are among the last
// appended. The pointers are read, so the player's list heads should be
// in cache already; each line is only asked for.
template <typename LINE> inline void prefetch_newest_lines(const OWNED_PTRARRAY<LINE> &lines, int32_t newest)
{
    const int32_t count = lines.count();
    for (int32_t i = count > newest ? count - newest : 0; i < count; ++i)
        prefetch_line(lines.get(i));
}

// What a game's start reads of a game-roster player beyond the player
// himself: his newest batting and fielding lines (the season's overall and
// hand splits, the positions he played), and a pitcher's pitching lines.
// The slots first, with the player's list heads in cache; the lines once
// the slots are.
constexpr int32_t GAME_NEWEST_BATTING_LINES = 3;
constexpr int32_t GAME_NEWEST_FIELDING_LINES = 2;
constexpr int32_t GAME_NEWEST_PITCHING_LINES = 3;

inline void prefetch_game_season_slots(const PLAYER *player)
{
    if (!player)
        return;
    prefetch_newest_slots(player->batting_lines, GAME_NEWEST_BATTING_LINES);
    prefetch_newest_slots(player->fielding_lines, GAME_NEWEST_FIELDING_LINES);
    if (player->position == POSITION_PITCHER)
        prefetch_newest_slots(player->pitching_lines, GAME_NEWEST_PITCHING_LINES);
}

inline void prefetch_game_season_lines(const PLAYER *player)
{
    if (!player)
        return;
    prefetch_newest_lines(player->batting_lines, GAME_NEWEST_BATTING_LINES);
    prefetch_newest_lines(player->fielding_lines, GAME_NEWEST_FIELDING_LINES);
    if (player->position == POSITION_PITCHER)
        prefetch_newest_lines(player->pitching_lines, GAME_NEWEST_PITCHING_LINES);
}

// A player's streaks, which the end of a game walks whole for each kind it
// moves: each is a record of its own.
inline void prefetch_streaks(const PLAYER *player)
{
    if (!player)
        return;
    for (int32_t i = 0; i < player->streaks.count(); ++i)
        prefetch_line(player->streaks.get(i));
}

// The bytes of a game-roster player that a game's set-up reads and writes
// first: the first reads, the work ethic his rest is measured by (before
// them), his season totals, his kept game lines and positions, the
// game-split mark, the head of his fielding lines and the game block. About
// two fifths of the whole player: asked for whole, two players ahead, the
// lines crowded out the reads of the one being set up.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
static_assert(offsetof(PLAYER, game_positions_played) < offsetof(PLAYER, game_at_bat_lines)
              && offsetof(PLAYER, game_position) < offsetof(PLAYER, game_block)
              && !is_first_read<offsetof(PLAYER, personality_work_ethic)>);
inline void prefetch_game_player(const PLAYER *player)
{
    if (!player)
        return;
    // Fixed ranges, one instruction a line: the set-up asks this of every
    // game-roster player.
    prefetch_player_first_reads(player);
    prefetch_lines_at<offsetof(PLAYER, personality_work_ethic)>(player);
    prefetch_fixed_range<offsetof(PLAYER, batting_totals),
                         offsetof(PLAYER, batting_totals) + sizeof(PLAYER::batting_totals)>(player);
    prefetch_fixed_range<offsetof(PLAYER, game_positions_played),
                         offsetof(PLAYER, game_at_bat_lines) + sizeof(PLAYER::game_at_bat_lines)>(player);
    prefetch_lines_at<offsetof(PLAYER, game_split_batting_known)>(player);
    prefetch_fixed_range<offsetof(PLAYER, fielding_lines),
                         offsetof(PLAYER, fielding_lines) + sizeof(PLAYER::fielding_lines)>(player);
    prefetch_fixed_range<offsetof(PLAYER, game_position),
                         offsetof(PLAYER, game_block) + sizeof(PLAYER::game_block)>(player);
}
#pragma GCC diagnostic pop

// What the payroll's walk reads of a player: his id and his contract's
// terms (its kind, years and salaries), which lie in its first line. An
// organisation's players lie far apart, and each game asks its payroll of
// both sides.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
static_assert(offsetof(PLAYER, contract) % CACHE_LINE_BYTES == 0
              && offsetof(PLAYER_CONTRACT, is_major) < offsetof(PLAYER_CONTRACT, salary)
              && offsetof(PLAYER_CONTRACT, years) < offsetof(PLAYER_CONTRACT, salary)
              && offsetof(PLAYER_CONTRACT, current_year) < offsetof(PLAYER_CONTRACT, salary)
              && offsetof(PLAYER_CONTRACT, salary) + sizeof(PLAYER_CONTRACT::salary) <= CACHE_LINE_BYTES);
inline void prefetch_payroll_player(const PLAYER *player)
{
    prefetch_lines_at<offsetof(PLAYER, player_id), offsetof(PLAYER, contract)>(player);
}
#pragma GCC diagnostic pop
