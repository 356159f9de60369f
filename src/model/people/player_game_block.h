// player_game_block.h - PLAYER_GAME_BLOCK, what the game engine keeps of a
// player during one game: his pitch counts and allowance, his ratings for
// the game, his place in the lineup and the small flags of the plays.
#pragma once

#include <cstdint>

#include "model/ratings/rates.h"
#include "model/ratings/rating_sets.h"

class PLAYER;

constexpr int GAME_BLOCK_POSITIONS = 10;     // defensive ratings by position 0..9
constexpr int GAME_BLOCK_ENTRIES = 10;       // the ten per-game entries of the game file
constexpr int GAME_BLOCK_DEFENSE_MOVES = 5;
constexpr int GAME_BLOCK_FATIGUE_DAYS = 6;   // as PLAYER's fatigue window
constexpr int PLAYER_RECORD_STATISTICS = 11;  // the league's season record lists 0..10

// One of the ten per-game entries of five values the game file carries.
struct PLAYER_GAME_ENTRY {
    int16_t value_a = 0;
    int8_t value_b = 0;
    int8_t value_c = 0;
    int32_t value_d = 0;
    int8_t value_e = 0;
};

// Only the engine writes it. A game constructs a fresh block for every
// game-roster player and assigns a fresh one again when it ends, so every
// field starts at its value below. The player's game position and the
// positions he played this game stay in PLAYER (set_game_position).
struct PLAYER_GAME_BLOCK {
    PLAYER *responsible_pitcher = nullptr;   // the pitcher charged if he scores
    int32_t lineup_value = 0;                // the lineup builder's per-game value
    PLAYER_GAME_ENTRY entries[GAME_BLOCK_ENTRIES];
    int16_t defense_scaled[GAME_BLOCK_POSITIONS] = {};     // by experience at the position
    int16_t defense_unscaled[GAME_BLOCK_POSITIONS] = {};
    int16_t order_slot = 0;
    int16_t substitution_number = 0;
    int16_t entry_position = 0;
    int16_t entry_inning = 0;
    int32_t replaced_player_id = 0;
    double game_score = 0;
    double rest_at_start = 100;              // percent; 100 fully rested
    uint8_t reached_on_error = 0;
    uint8_t started = 0;
    uint8_t in_game = 0;
    uint8_t in_save_situation = 0;
    uint8_t in_hold_situation = 0;
    uint8_t tired_at_start = 0;
    uint8_t entered_as_closer = 0;
    uint8_t defense_assigned = 0;
    uint8_t unused_flag = 0;
    int16_t pitches_today = 0;
    int16_t strikes_today = 0;
    int16_t pitches_seen_today = 0;
    int16_t pitch_limit_today = 0;           // 0: no allowance set
    int8_t inherited_runners = 0;
    int8_t inherited_runners_scored = 0;
    int8_t outs_left_on_base = 0;
    int8_t runners_left_on_base = 0;
    uint8_t introduced = 0;
    uint8_t pitcher_introduced = 0;
    uint8_t entered_as_pitcher_introduced = 0;
    uint8_t injured_in_game = 0;
    uint8_t warming_up = 0;
    uint8_t warmed_up = 0;
    uint8_t logged = 0;
    uint8_t pitcher_logged = 0;
    uint8_t entered_as_pitcher_logged = 0;
    uint8_t suspended_this_game = 0;
    uint8_t record_byte_copy = 0;
    uint8_t warmup_level = 0;
    uint8_t times_faced_pitcher = 0;
    uint8_t leader_rank[10] = {};
    // The pitcher's save line is worth telling whatever the score; not in
    // the game file.
    uint8_t save_line_due = 0;
    uint8_t starter_grade = 0;
    int16_t repertoire_stuff = 0;
    uint8_t defense_moves[GAME_BLOCK_DEFENSE_MOVES] = {};
    uint8_t defense_move_count = 0;
    int16_t bases_to_earn = 0;
    int16_t last_pa_inning = 0;              // the inning of his latest plate appearance, 0 none
    // His morale level as his plate appearances read it, kept by what it is
    // worked from: the five stored parts as the working left them, and the
    // event list's revision (kept_matchup_rates.h). Level 0: none yet.
    int16_t morale_parts[5] = {};
    uint32_t morale_events_revision = 0;
    uint8_t morale_level = 0;

    // His season and career totals of the record lists' statistics before
    // this game, taken at his first record check (bit 1 batting, bit 2
    // pitching); the game's own line is added to them at every check.
    uint8_t record_bases_taken = 0;
    int32_t season_record_base[PLAYER_RECORD_STATISTICS] = {};
    int32_t career_record_base[PLAYER_RECORD_STATISTICS] = {};

    // The fatigue counters as they stood before the first pitch, kept when
    // the game must not count for fatigue; the post-game step puts them back.
    uint8_t fatigue_saved = 0;
    uint16_t saved_fatigue_pitches[GAME_BLOCK_FATIGUE_DAYS] = {};
    uint16_t saved_fatigue_points = 0;
    uint8_t saved_fatigue_played_today = 0;
};
