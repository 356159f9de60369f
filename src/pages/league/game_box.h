// game_box.h - the texts and rules of a game's box on the schedule page
// that other callers share: the pitchers of record and home runs of a
// final, a playoff series' state and which buttons start a game by hand.
#pragma once

#include <cstdint>
#include <string>

class SCHEDULED_GAME;
struct PLAYOFF_FIXTURE;

// The game commands of the boxes and the live items: the id's base plus the
// game id (0..199999), except the recap's 14, whose extra word is the id.
constexpr int32_t SCHEDULE_GAME_ID_SPAN = 200000;
constexpr int32_t SCHEDULE_WRITE_RECAP = 14;
constexpr int32_t SCHEDULE_MANAGE_BASE = 200000, SCHEDULE_QUICK_PLAY_BASE = 400000,
                  SCHEDULE_LOG_BASE = 800000, SCHEDULE_WATCH_BASE = 1100000, SCHEDULE_REPLAY_BASE = 1400000,
                  SCHEDULE_RESUME_BASE = 1700000;
constexpr int32_t SCHEDULE_PLAY_LIVE_GAME = 2000000, SCHEDULE_LIVE_BOX_SCORE = 2000001;

// Which buttons a game not yet played offers: none, the manager's own
// ("Manage" or "Resume" with "Quick-Play"), or "Watch Game".
enum class GAME_BOX_BUTTONS { NONE, OWN_GAME, WATCH };
GAME_BOX_BUTTONS preview_buttons(const SCHEDULED_GAME &game);

// "W: J. Doe (5-3) L: R. Roe (2-4) S: A. Poe (12)" and a line break; the
// records only when with_records. Leaves the pitchers' cached totals
// summed up to the game.
std::string pitchers_of_record_text(const SCHEDULED_GAME &game, int32_t league_id, bool with_records);
// "ABC: J. Doe 2 (14), R. Roe (7)  XYZ: ..." or "None"; "None" as well
// without totals. Leaves the listed batters' cached totals summed up to
// the game. With a scan depth each player's lines are read newest first,
// the newest scan_depth always and an older one only while the line after
// it was of this game; 0 reads every line.
constexpr int HOME_RUN_SCAN_ALL = 0, HOME_RUN_SCAN_RECENT = 3;
std::string home_run_list_text(const SCHEDULED_GAME &game, int32_t league_id, bool with_totals,
                               int scan_depth = HOME_RUN_SCAN_ALL);
// "Series is tied at 2." or "<team link> leads series, 3 to 1."; a final
// that decides the series "wins series".
std::string playoff_series_text(const PLAYOFF_FIXTURE &series, bool final_face);
// The series of the game's teams, from the association when it keeps the
// playoffs itself; the stage's name goes into stage_name. Null when none.
PLAYOFF_FIXTURE *game_playoff_series(const SCHEDULED_GAME &game, std::string *stage_name);
