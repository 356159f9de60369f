// engine_counters.h - ENGINE_COUNTERS, the game engine's own tallies of
// what happened in the games played since the league was loaded. They
// exist to check the engine against real totals: the engine only adds to
// them, nothing reads them during play, and they are not saved.
#pragma once

#include <cstdint>

// The event counters; the engine's Parts add their kinds as they need them.
enum ENGINE_EVENT : int {
    EE_GAMES = 0,
    EE_PLATE_APPEARANCES,
    EE_PITCHES,
    EE_HITS_TURNED_TO_OUTS,   // by the defence or the wind
    EE_OUTS_TURNED_TO_HITS,
    EE_INTENTIONAL_WALKS,
    EE_WILD_PITCHES,
    EE_PASSED_BALLS,
    EE_STRIKEOUT_THROWS_TO_FIRST,   // a dropped third strike thrown out at first
    EE_BALKS,
    EE_PICKOFF_THROWS,
    EE_PICKOFFS,
    EE_CATCHER_PICKOFFS,
    EE_STEAL_ATTEMPTS,
    EE_STOLEN_BASES,
    EE_FOUL_FLY_ERRORS,
    EE_PITCH_OUTS,   // pitches thrown on the pitch-out order
    EE_KIND_COUNT,
};

constexpr int ENGINE_BALL_IN_PLAY_SUMS = 5;

struct ENGINE_COUNTERS {
    int64_t game_minutes = 0;   // of the games of nine innings or fewer
    int32_t timed_games = 0;
    int32_t events[EE_KIND_COUNT] = {};
    int64_t ball_in_play_sums[ENGINE_BALL_IN_PLAY_SUMS] = {};
    // By fielding position 0..9: the plays a fielder was expected to make
    // in his zone, and the plays he made.
    int32_t expected_plays[10] = {};
    int32_t plays_made[10] = {};
    // Errors charged by fielding position 1..9 (0 unused); bunts by result
    // (bunt_plays.h); rare plays by kind; injuries on the play by kind 0..9
    // and length class (up to 7, 15, 30, 45, 120, 180 days, longer,
    // career-ending).
    int32_t errors_by_position[10] = {};
    int32_t bunt_results[14] = {};
    int32_t rare_plays[4] = {};
    int32_t play_injuries[10][8] = {};
};
