// test_season.h - what the era data's calibration and the preseason
// prediction ask of the season test simulation of the game dialogs, which
// install it at start-up. Until then no test season can be played.
#pragma once

#include <cstdint>

struct SETUP_TEST_SEASON_LINK {
    // Saves the league's and its teams' exhibition state, plays a test
    // season (its first most_games unplayed games, every one at 0) and
    // leaves its totals in the exhibition fields; false on failure.
    bool (*simulate_league_season_test)(int32_t league_id, int32_t most_games);
    // Puts the saved exhibition state back; nothing when none is saved.
    void (*restore_exhibition_state)(int32_t league_id);
    // The prediction's runs: restore puts back what the first preparation
    // saved (rest, rotation, totals) and drops the runs' per-game lines;
    // otherwise the teams are made ready for a run, keep_totals adding the
    // next run to the totals of the one before.
    void (*prepare_season_simulation)(int32_t league_id, bool restore, bool keep_totals);
    // Plays the rest of the league's regular season as exhibition copies,
    // keeping per-game lines; false at a game that cannot be prepared.
    bool (*simulate_rest_of_season)(int32_t league_id);
};

inline bool default_simulate_league_season_test(int32_t, int32_t)
{
    return false;
}

inline void default_restore_exhibition_state(int32_t) {}

inline void default_prepare_season_simulation(int32_t, bool, bool) {}

inline bool default_simulate_rest_of_season(int32_t)
{
    return false;
}

inline constexpr SETUP_TEST_SEASON_LINK DEFAULT_SETUP_TEST_SEASON_LINK = {
    default_simulate_league_season_test, default_restore_exhibition_state, default_prepare_season_simulation,
    default_simulate_rest_of_season};

inline SETUP_TEST_SEASON_LINK setup_test_season_link = DEFAULT_SETUP_TEST_SEASON_LINK;

// Null puts both defaults back; a null member keeps its default.
inline void install_setup_test_season_link(const SETUP_TEST_SEASON_LINK *link)
{
    setup_test_season_link = DEFAULT_SETUP_TEST_SEASON_LINK;
    if (link && link->simulate_league_season_test)
        setup_test_season_link.simulate_league_season_test = link->simulate_league_season_test;
    if (link && link->restore_exhibition_state)
        setup_test_season_link.restore_exhibition_state = link->restore_exhibition_state;
    if (link && link->prepare_season_simulation)
        setup_test_season_link.prepare_season_simulation = link->prepare_season_simulation;
    if (link && link->simulate_rest_of_season)
        setup_test_season_link.simulate_rest_of_season = link->simulate_rest_of_season;
}
