// season_test_simulation.h - the rest of a league's regular season played in
// advance as exhibition-type copies of its games, so that the real schedule,
// standings and season lines stay as they are and the results land only in
// the exhibition records and totals, which the caller then reads.
#pragma once

#include <cstdint>

// The calibration's test season: saves the league's and its teams' state,
// plays without per-game lines and gives back the rest and rotation; the
// exhibition totals hold the test season until restore_exhibition_state.
// most_games above 0 ends it after that many of the league's unplayed
// games, in the schedule's order. False when a game could not be prepared.
bool simulate_league_season_test(int32_t league_id, int32_t most_games = 0);
// The exhibition totals and records as they were before the test season
// (or the prediction sequence); nothing when none are saved.
void restore_exhibition_state(int32_t league_id);

// The predictions' run: per-game lines kept, and neither prepared nor
// restored here (prepare_league_teams_for_test does that).
bool simulate_league_rest_of_season(int32_t league_id);
// restore: the state saved before the first run back. Otherwise fresh rest
// for a run; keep adds the next run to the totals of the one before.
void prepare_league_teams_for_test(int32_t league_id, bool restore, bool keep);

// The dialogs' own members of the test-season link of the era data.
void install_season_test_link();
