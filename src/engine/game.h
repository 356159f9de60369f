// game.h - GAME, one baseball game being played pitch by pitch from a
// scheduled game, with its situation, lists, texts, conditions and the
// league's rates for the game; and the small queries on its state.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/appearance_store.h"
#include "engine/game_log_text.h"
#include "engine/game_pitch.h"
#include "engine/model/ball_coordinates.h"
#include "engine/model/pa_outcome.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/batting_lines.h"
#include "model/people/pitching_lines.h"
#include "model/ratings/rates.h"
#include "model/ratings/rating_sets.h"
#include "model/world/game_options.h"
#include "platform/data_device.h"
#include "platform/owned_ptr_array.h"
#include "platform/ptr_array.h"
#include "platform/vond_string.h"

class BASIC_FIELDING_STATS;
class FIELDING_STATS;
class GAME_PBP;
class GAME_PBP_SOUND;
class GAME_REPLAY;
class LEAGUE;
class LEAGUE_HISTORICAL_LINEUP;
class PARK;
class PLAYER;
class TEAM;

constexpr int GAME_SIDES = 2;              // 0 away (bats first), 1 home
constexpr int GAME_BASES = 3;              // first, second, third
constexpr int GAME_LINEUP_SLOTS = 9;       // batting-order slots 0..8
constexpr int GAME_POSITION_SLOTS = 11;    // position_player 0..10
constexpr int GAME_RECENT_OUTCOMES = 10;
constexpr int GAME_TEAM_DAYS = 32;         // team_game_days: 32 x 13 marks per side
constexpr int GAME_TEAM_DAY_MARKS = 13;

// Position codes of a batting-order slot and of a player's game_position.
enum GAME_POSITION : int {
    GP_NONE = 0,
    GP_PITCHER = 1,
    GP_CATCHER = 2,
    GP_FIRST_BASE = 3,
    GP_SECOND_BASE = 4,
    GP_THIRD_BASE = 5,
    GP_SHORTSTOP = 6,
    GP_LEFT_FIELD = 7,
    GP_CENTER_FIELD = 8,
    GP_RIGHT_FIELD = 9,
    GP_DESIGNATED_HITTER = 10,
    GP_PINCH_HITTER = 11,
    GP_PINCH_RUNNER = 12,
};

// The outcome of a plate appearance, decided before its first pitch.
enum PA_OUTCOME : int32_t {
    PA_NONE = 0,
    PA_STRIKEOUT = 1,
    PA_WALK = 2,
    PA_OUT_IN_PLAY = 3,   // provisional, until the batted ball says which out
    PA_GROUND_OUT = 4,
    PA_FLY_OUT = 5,
    PA_SINGLE = 6,
    PA_DOUBLE = 7,
    PA_TRIPLE = 8,
    PA_HOME_RUN = 9,
    PA_HIT_BY_PITCH = 10,
    PA_CATCHER_INTERFERENCE = 11,
};

// Outcomes that need no batted ball.
bool outcome_needs_no_ball(int32_t outcome);

// Manager order codes that the driver itself tests.
constexpr int32_t PO_PITCH_AROUND = 2;
constexpr int32_t PO_HOLD_RUNNERS = 3;
constexpr int32_t PO_HIT_BATTER = 8;
constexpr int32_t BO_BUNT = 3;

// The "Save ... from" settings of the world, one scope each for replays,
// game logs and box scores.
enum SAVE_SCOPE : uint8_t {
    SAVE_ALL_LEAGUES = 0,
    SAVE_HUMAN_LEAGUES = 1,
    SAVE_HUMAN_ORGANIZATIONS = 2,
    SAVE_HUMAN_TEAMS = 3,
    SAVE_ALL_MAJOR_LEAGUES = 4,
    SAVE_NONE = 5,
};

// What a batting call reads of the game that a step's work between the
// bench search's call and the step's own could move (the score and the
// inning move only in the pitch's play): the situation's fields from the
// batting side to the last runner (the sides, the outs, the count, the
// places in the orders, the pitcher, the batter and the runners), copied
// and compared as the bytes they lie in, as it is read on every pitch; and
// the infield's alignment and a bunt tried. Bytes that hold more than the
// call reads can only make it called afresh. With the engine's own parts in
// between, only the alignment can move (the bench search's own changes of
// batter or runner drop the kept call): then only it is kept, and whole is 0.
constexpr int BATTING_CALL_SITUATION_BYTES = 58;
struct BATTING_CALL_READING {
    unsigned char situation[BATTING_CALL_SITUATION_BYTES] = {};
    int32_t infield_alignment = 0;
    uint8_t bunt_attempted = 0;
    uint8_t whole = 1;
};

// What a batting call worked out before each of its draws that a reading
// fixes: one chance a check, BATTING_CHANCE_UNKNOWN where the call did not
// reach the check, so that a call on the same reading makes only the draws.
constexpr int BATTING_CALL_CHANCES = 5;
constexpr int32_t BATTING_CHANCE_UNKNOWN = INT32_MIN;
struct BATTING_CALL_CHANCE_NOTES {
    int32_t chance[BATTING_CALL_CHANCES] = {};
};

// What a kept answer was worked out from that moves within a game: two
// words (0 none), the sides and the outs, and the score, the inning and the
// answer's own values; the runners and one player more (the batter or the
// catcher). Everything else it reads stays through a game played to its end
// (manager_orders.cpp).
struct KEPT_SITUATION {
    uint64_t words[2] = {};
    const PLAYER *player = nullptr;
    const PLAYER *runner[GAME_BASES] = {};
};

// The fielding side's alignment with fewer than two out, kept with its
// situation (its own values the batter's place, a bunt tried and his side
// of the plate and position; its player the batter).
struct KEPT_FIELDING_ALIGNMENT {
    KEPT_SITUATION situation;
    int32_t infield = 0;
    int32_t outfield = 0;
};

// A runner's steal chance before the count: the chance's factor and its
// ratings' term, or none (the runner stays whatever the count).
struct KEPT_STEAL {
    double factor = 0;
    int32_t term = 0;
    int32_t open = 0;
};

// The steal's chance before the count, kept with its situation (no values
// of its own; its player the catcher). The runners tell which steal it is:
// of second with second open, of third with second taken.
struct KEPT_RUNNER_CHANCES {
    KEPT_SITUATION situation;
    KEPT_STEAL steal;
};

// The pitcher's throw-over's factors before the count's, kept with their
// situation (their own value whether the target plays as a pitcher; their
// player the target).
struct KEPT_THROW_OVER {
    KEPT_SITUATION situation;
    double factor = 0;
};

// The intentional walk's answer at a fresh count, kept with its situation
// (no values of its own; its player the batter) and the pitcher.
struct KEPT_WALK {
    KEPT_SITUATION situation;
    const PLAYER *pitcher = nullptr;
    uint8_t wanted = 0;
};

// The best bat against one hand on a side's bench (no pitcher, not yet in
// the game, not tired at its start) and its player, kept with the count of
// the game roster it was found on; INT32_MIN and null where there is none.
// A roster count of -1: none kept.
struct KEPT_BENCH_BAT {
    const PLAYER *player = nullptr;
    int32_t roster_count = -1;
    int32_t best = 0;
};

// One game. It refers to its scheduled game, league, teams, park and
// players and owns none of them; its options belong to whoever made it.
// It owns its lists' storage, its pitches, its texts and its replay.
// Fields a later part of the engine needs are added beside their group.
class GAME : public DATA_DEVICE_CLIENT {
public:
    GAME(SCHEDULED_GAME *scheduled, GAME_OPTIONS *game_options);
    ~GAME() override;
    GAME(const GAME &) = delete;
    GAME &operator=(const GAME &) = delete;

    // The game file's record (its layout is fixed; no version). Writing
    // changes nothing; release_after_save is the step after a complete
    // write that lets the players' per-game state go (the game is then
    // played on only from what was written). game_file.cpp: the file
    // "game_<id>.gam" in the league folder; a save writes a temporary
    // file renamed over the old one and marks the game in progress only
    // once it is whole.
    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;
    void release_after_save();
    bool load_game_file();
    bool save_game_file();

    // The league's share of every plate appearance, once per game.
    void set_up_league_rates();
    // Brings the world's other real-time games up to this game's clock:
    // nothing yet, and in line, as every pitch asks.
    void sync_real_time_clock() {}

    // In line, as count_runners_on_base: the manager asks them several
    // times on every pitch.
    bool bases_empty() const { return !runner[0] && !runner[1] && !runner[2]; }
    bool bases_loaded() const { return runner[0] && runner[1] && runner[2]; }
    // The fielding side's player at defensive position 0..9; null above 9.
    PLAYER *get_fielder_at(int position) const;
    // The fielding side's player at the play's fielder; null above 9.
    PLAYER *get_ball_fielder() const;

    // ---- links
    SCHEDULED_GAME *scheduled_game = nullptr;
    GAME_OPTIONS *options = nullptr;   // not owned
    TEAM *teams[GAME_SIDES] = {};
    LEAGUE *league = nullptr;
    PARK *park = nullptr;
    int32_t stats_detail = 0;          // the league's, at construction

    // ---- phase flags
    uint8_t pregame = 1;
    uint8_t game_over = 0;
    uint8_t results_posted = 0;
    uint8_t automatic = 1;
    uint8_t auto_decide = 0;
    uint8_t order_in_progress = 0;
    uint8_t runner_order_in_progress = 0;
    uint8_t detailed = 0;              // recorded for replay
    uint8_t keep_game_log = 0;
    uint8_t statistics_only = 0;       // a calibration game: no log, box score or lineups
    uint8_t restore_fatigue = 0;       // the game does not count for fatigue
    uint8_t final_box_score_written = 0;
    // play_to_the_end's steps follow one another with nothing read between
    // them: the league's totals are settled at the game's end, not after
    // each step.
    uint8_t playing_to_the_end = 0;
    uint8_t joined_in_progress = 0;
    uint8_t sides_changed = 0;
    uint8_t half_inning_start = 1;
    uint8_t pa_over = 0;
    uint8_t step_result = 0;

    // ---- control copies, per side
    uint8_t human_offense[GAME_SIDES] = {};
    uint8_t human_defense[GAME_SIDES] = {};
    uint8_t human_pitching[GAME_SIDES] = {};
    uint8_t human_substitutions[GAME_SIDES] = {};
    uint8_t human_baserunning[GAME_SIDES] = {};
    uint8_t played_by_human[GAME_SIDES] = {};
    uint8_t dh_in_use[GAME_SIDES] = {};
    uint8_t dh_vacated = 0;

    // ---- situation
    int16_t batting_side = 0;
    int16_t fielding_side = 1;
    int16_t outs = 0;
    int16_t balls = 0;
    int16_t strikes = 0;
    int16_t batting_order_pos[GAME_SIDES] = {};
    // Fills the gap before the pointers, so that every byte a kept batting
    // call compares is set.
    int16_t situation_spare[2] = {};
    PLAYER *pitcher = nullptr;
    PLAYER *batter = nullptr;
    PLAYER *runner[GAME_BASES] = {};
    GAME_PITCH *pitch = nullptr;       // from pitch_store
    uint8_t outcome_pending = 0;       // the next step starts a plate appearance
    uint8_t batter_bats_left = 0;
    int32_t pa_outcome = PA_NONE;
    int32_t previous_outcome = PA_NONE;
    int32_t pitch_result = PR_BALL;
    int16_t lead_side = 2;             // 2 tied
    int32_t extra_outs = 0;
    uint8_t no_rbi_first_run = 0;

    // ---- snapshot of the situation before the pitch (phase 2)
    int16_t outs_before = 0;
    PLAYER *runner_before[GAME_BASES] = {};
    int16_t balls_before = 0;
    int16_t strikes_before = 0;
    int16_t hits_before[GAME_SIDES] = {};
    int16_t errors_before[GAME_SIDES] = {};

    // ---- inning, the current half
    int16_t inning_runs = 0;
    int16_t inning_hits = 0;
    int16_t inning_errors = 0;
    int16_t inning_left_on_base = 0;

    // ---- per-side values reset at construction
    int16_t pitcher_batting_slot[GAME_SIDES] = {-1, -1};
    int16_t left_on_base[GAME_SIDES] = {};
    int16_t substitutions_made[GAME_SIDES] = {};
    int16_t roster_pitchers[GAME_SIDES] = {};
    int16_t double_plays_turned[GAME_SIDES] = {};
    int16_t triple_plays_turned[GAME_SIDES] = {};
    int32_t team_game_count[GAME_SIDES] = {};
    uint8_t day_lineup_used[GAME_SIDES] = {};
    uint8_t pitching_change_due[GAME_SIDES] = {};
    uint8_t live_side_flag[GAME_SIDES] = {};
    int32_t recent_outcomes[GAME_SIDES][GAME_RECENT_OUTCOMES] = {};
    PLAYER *bullpen_warming[GAME_SIDES][2] = {};
    int32_t fresh_reliever_hint[GAME_SIDES] = {};   // roster index the bullpen search found last: asked first, never trusted
    // The game roster's count on which the bullpen search found no fresh
    // reliever while the game is played to its end, -1 none: then a
    // reliever only loses his freshness (players only join the game), so
    // that roster is not searched again (manager_substitutions.cpp).
    int32_t no_fresh_reliever_on[GAME_SIDES] = {-1, -1};
    uint8_t team_game_days[GAME_SIDES][GAME_TEAM_DAYS][GAME_TEAM_DAY_MARKS] = {};
    uint8_t team_game_days_wanted[GAME_SIDES] = {};   // marked at their first use
    uint8_t team_game_days_marked[GAME_SIDES] = {};

    // ---- lists (own nothing but their blocks; emptied, never freed, per play)
    PTRARRAY pitchers_used[GAME_SIDES];
    PTRARRAY lineup_slot_players[GAME_SIDES][GAME_LINEUP_SLOTS];
    PTRARRAY runners_scored;
    PTRARRAY charged_runners;
    PTRARRAY pa_pitches;               // GAME_PITCHes of the plate appearance, from pitch_store
    GAME_PITCH_STORE pitch_store;
    GAME_LOG_TEXT game_log_lines;
    std::unique_ptr<GAME_REPLAY> replay;

    // ---- the plays: their scratch lines, the plate-appearance records the
    // players' histories do not keep, and each play's output queues (the
    // live screen and the replay see every play's lines once)
    SHORT_BATTING_STATS scratch_appearance;
    BASIC_BATTING_STATS scratch_batting;
    BASIC_PITCHING_STATS scratch_pitching;
    APPEARANCE_STORE appearance_store;
    OWNED_PTRARRAY<GAME_PBP> play_pbp_lines;      // the current play's lines, in order written
    OWNED_PTRARRAY<GAME_PBP> queued_play_items;
    OWNED_PTRARRAY<GAME_PBP_SOUND> play_sound_cues;   // queued for the next line written
    uint8_t commentary_dump = 0;       // the debug dump of the commentary, at construction
    // What the commentary has told of the plate appearance, for its later
    // lines and the texts' conditions; reset with each appearance, not kept
    // in the game file.
    int32_t pitch_delivery_line = -1;  // index in play_pbp_lines of the delivery's last line
    int32_t commentary_play_kind = 0;  // 1 ground ball fielded, 2 catch, 7 slow roller, 3.. hits
    uint8_t toward_fielder_said = 0;   // the last direction sent the ball toward the fielder's base
    uint8_t deep_drive_said = 0;       // the ball was called deep, or it is short
    uint8_t ball_landing_said = 0;     // told into a gap or down a line: the double's arrival slides, the
                                       // ball is shown in the corner
    uint8_t run_scores_said = 0;       // the run on the double play was told; the runners' lines skip it

    // ---- texts
    VOND_STRING game_notes;
    VOND_STRING recap_title;
    VOND_STRING recap_text;
    VOND_STRING injury_context;
    VOND_STRING play_summary;          // the last play's line for the real-time scoreboard
    uint8_t last_play_scored = 0;      // runs scored on that play
    VOND_STRING double_play_names[GAME_SIDES];
    VOND_STRING triple_play_names[GAME_SIDES];

    // ---- conditions
    int32_t weather = 0;
    int32_t wind_speed = 0;
    int32_t wind_direction = 0;
    int32_t temperature = 75;          // Fahrenheit
    uint8_t roof_closed = 0;
    int32_t attendance = 0;
    int32_t night_game = 0;
    int32_t weather_delay_minutes = 0;
    uint8_t raining = 0;
    uint8_t wet_field = 0;
    uint8_t delay_happened = 0;
    // Whether the home team had played a home game of this game's type when
    // it was first asked (-1: not asked yet); see home_game_played_before.
    int8_t home_game_before = -1;

    // ---- crowd
    int32_t crowd_base = 0;
    int32_t crowd_excitement = 0;
    int32_t crowd_excitement_2 = 0;
    int32_t crowd_level = 35;          // 35..95

    // ---- clock
    int32_t start_seconds = 0;         // start time of day
    int32_t elapsed_seconds = 0;       // game time played so far

    // ---- factors
    double injury_factor = 0.9;
    BATTING_RATES league_rates;
    PA_LEAGUE_SHARES league_shares;   // of league_rates: set with them
    double league_doubles_modifier = 1.0;
    double league_triples_modifier = 1.0;
    double league_babip = 0;

    // ---- manager orders
    int32_t pitching_order = 1;
    int32_t previous_pitching_order = 1;
    int32_t batting_order_call = 1;
    int32_t infield_alignment = 1;
    int32_t outfield_alignment = 1;
    int32_t held_pitching_order = -1;  // -1 unused
    int32_t held_batting_call = -1;
    uint8_t hold_orders = 0;
    // The bench search's batting call of this step when it drew no number,
    // or -1 when it drew, with the game as it read it and the chances it
    // worked out: the step's own call takes the call, or makes only the
    // draws, while that stands (manager_orders.cpp). 0 none; not kept in the
    // game file.
    int32_t kept_batting_call = 0;
    BATTING_CALL_READING kept_call_reading;
    BATTING_CALL_CHANCE_NOTES kept_call_chances;
    // The fielding side's alignment with fewer than two out, kept with the
    // situation it was worked out from while the game is played to its end
    // (manager_orders.cpp): a plate appearance's pitches mostly meet the same
    // one. 0 none; not kept in the game file.
    KEPT_FIELDING_ALIGNMENT kept_alignment;
    // The steal's chance before the count, kept the same way: a plate
    // appearance's pitches mostly meet the same runners (manager_orders.cpp).
    KEPT_RUNNER_CHANCES kept_runner_chances;
    // The throw-over's factors before the count, kept the same way: a plate
    // appearance's pitches mostly throw at the same runner.
    KEPT_THROW_OVER kept_throw_over;
    // The intentional walk's answer at a fresh count, kept the same way: the
    // pitching change's test asks it first, the pitching order again in the
    // same step. A new game starts with none (the game is made afresh).
    KEPT_WALK kept_walk;
    // The bench's best bat against each hand, per side, kept the same way:
    // an upper bound, as players only join a game played to its end
    // (manager_substitutions.cpp). Indexed [side][left-handed pitcher].
    KEPT_BENCH_BAT kept_bench_bats[GAME_SIDES][2];
    // Each side's order found without a hole (lineup_has_hole, not strict),
    // kept while the game is played to its end with the engine's own parts:
    // then every change of an order goes through the manager's edits, which
    // drop it (manager_substitutions.cpp). 0 none; indexed by side.
    uint8_t kept_order_whole[GAME_SIDES] = {};

    // ---- the plate appearance's matchup, rebuilt for every outcome
    BATTING_RATING_SET batter_ratings;
    PITCHING_RATING_SET pitcher_ratings;
    BATTING_RATES batter_rates;
    // Its hits, average, innings and ERA are the conversion's, before the
    // park: the outcome reads none of them.
    PITCHING_RATES pitcher_rates;
    uint8_t runner_going[GAME_BASES] = {};
    uint8_t runner_stealing[GAME_BASES] = {};
    uint8_t borderline_pitch = 0;
    uint8_t strike_kind = 0;           // 1: the last strike was swinging
    int32_t last_pitch_speed = 0;

    // ---- the play's state (the batted ball and its fielding); -1 unset
    int32_t batted_ball_type = -1;
    int32_t hit_zone = -1;
    int32_t fielder_range = 0;              // the fielding play's difficulty: 0 at him .. 4 far away
    int32_t fielder = -1;
    int32_t throw_target = -1;
    int32_t relay_target = -1;
    int32_t converging_fielder = -1;
    int32_t retrieving_outfielder = -1;
    int32_t bypassed_infielder = -1;
    int32_t ball_speed = 0;
    int32_t ball_direction = -1;
    int32_t ball_depth = -1;
    int32_t ball_column = -1;
    int32_t ball_row = -1;
    int32_t home_run_distance = 0;
    uint8_t error_on_play = 0;
    uint8_t injury_occurred = 0;
    uint8_t ball_position_pending = 0;
    uint8_t foul_ball_shown = 0;
    uint8_t infield_hit = 0;
    uint8_t count_fielding_chance = 0;      // the fielder is credited with a chance
    uint8_t fielding_changed_outcome = 0;   // the defence changed the outcome
    uint8_t defensive_gem = 0;              // a fielder's play turned the ball into an out
    uint8_t wind_changed_outcome = 0;       // the wind made a fly out or a home run of it
    uint8_t is_foul = 0;                    // this pitch's ball is a foul ball
    uint8_t sacrifice_fly = 0;
    uint8_t third_runner_held = 0;          // on this double play
    uint8_t collision_at_plate = 0;
    uint8_t bunt_this_pitch = 0;
    uint8_t bunt_attempted = 0;
    uint8_t ball_in_corner = 0;             // kept in the game file; the double reads ball_landing_said
    BALL_FLIGHT ball_flight;                // picture pixels, for the screen and replays

    // ---- people of the game's result
    PLAYER *winning_pitcher_candidate = nullptr;
    PLAYER *losing_pitcher_candidate = nullptr;
    PLAYER *game_save_pitcher = nullptr;
    PLAYER *player_of_the_game = nullptr;
    uint8_t series_loser_winless = 0;   // the game's loser has won no game of its series
    // Outs made in play_to_the_end with all nine fielders on, whose third of
    // an inning each of the league's nine lines takes at the game's end
    // (fielding_credits.cpp): nothing between its steps reads the lines.
    int32_t outs_owed_to_league_lines = 0;
    FIELDING_STATS *league_lines_owed = nullptr;
    // Such outs owed to the fielders' own game and season lines, one side
    // apart from the other: each position's fielder and his lines as they
    // stood when he was taken, at the side's count of owed outs then. A
    // fielder's lines take his thirds when another takes his position or
    // the game ends; index 0 is unused.
    struct OWED_FIELDER_LINES {
        PLAYER *fielders[10] = {};
        BASIC_FIELDING_STATS *game_lines[10] = {};
        BASIC_FIELDING_STATS *season_lines[10] = {};
        int32_t taken_at[10] = {};
        int32_t outs = 0;
        uint8_t held = 0;   // the nine are kept and owed
    };
    OWED_FIELDER_LINES fielder_lines_owed[GAME_SIDES];
    // The league's real lineup of this game, searched once; null when none.
    const LEAGUE_HISTORICAL_LINEUP *historical_lineup = nullptr;
    uint8_t historical_lineup_searched = 0;

    // ---- state the game file keeps for the plays, the live screen and
    // the replay (the parts that use them set them)
    uint8_t force_errors = 0;
    uint8_t steal_called_off = 0;
    uint8_t log_line_to_display = 0;     // the next game-log line goes to the display only
    uint8_t force_pitcher_injury = 0;
    uint8_t welcomed = 0;
    int16_t ball_start_x = 0;
    int16_t ball_start_y = 0;
    int16_t home_plate_x = 0;
    int16_t home_plate_y = 0;
    int16_t ball_x = 0;                  // where the ball landed on the screen
    int16_t ball_y = 0;
    PLAYER *planned_substitute = nullptr;
    PLAYER *steal_called_off_runner = nullptr;

    // ---- the introductions: per side, the fielder last introduced at each
    // position in the commentary and in the game log (not kept in the game
    // file, so a game read back introduces its fielders again)
    PLAYER *introduced_fielders[GAME_SIDES][10] = {};
    PLAYER *logged_fielders[GAME_SIDES][10] = {};
};

// The situation's fields a kept batting call reads lie within its bytes
// (offsetof of a class with a virtual table is gcc's, exact for a class
// without virtual bases).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
constexpr size_t BATTING_CALL_SITUATION_BEGIN = offsetof(GAME, batting_side);
constexpr size_t BATTING_CALL_SITUATION_END = BATTING_CALL_SITUATION_BEGIN + BATTING_CALL_SITUATION_BYTES;
template <size_t OFFSET, size_t SIZE>
constexpr bool in_batting_call_situation = OFFSET >= BATTING_CALL_SITUATION_BEGIN
                                           && OFFSET + SIZE <= BATTING_CALL_SITUATION_END;
static_assert(in_batting_call_situation<offsetof(GAME, outs), sizeof(GAME::outs)>
              && in_batting_call_situation<offsetof(GAME, balls), sizeof(GAME::balls)>
              && in_batting_call_situation<offsetof(GAME, strikes), sizeof(GAME::strikes)>
              && in_batting_call_situation<offsetof(GAME, batting_order_pos), sizeof(GAME::batting_order_pos)>
              && in_batting_call_situation<offsetof(GAME, pitcher), sizeof(GAME::pitcher)>
              && in_batting_call_situation<offsetof(GAME, batter), sizeof(GAME::batter)>
              && offsetof(GAME, pitcher) == offsetof(GAME, situation_spare) + sizeof(GAME::situation_spare)
              && offsetof(GAME, runner) + sizeof(GAME::runner) == BATTING_CALL_SITUATION_END);
#pragma GCC diagnostic pop

// Small queries on the game state; none changes anything.
// Spelt out and in line: the manager asks it several times on every pitch.
inline int count_runners_on_base(const GAME *game)
{
    static_assert(GAME_BASES == 3);
    return (game->runner[0] ? 1 : 0) + (game->runner[1] ? 1 : 0) + (game->runner[2] ? 1 : 0);
}
// The score is tied or the lead is at most n runs. In line: the managers,
// the crowd and the plays ask it hundreds of times a game.
inline bool game_margin_within(const GAME *game, int n)
{
    const int lead = game->scheduled_game->runs1 - game->scheduled_game->runs0;
    return lead == 0 || (lead < 0 ? -lead : lead) <= n;
}
inline bool game_lead_at_least(const GAME *game, int n)
{
    const int lead = game->scheduled_game->runs1 - game->scheduled_game->runs0;
    return (lead < 0 ? -lead : lead) >= n && lead != 0;
}
// Whether every fielder from position first to 9 is the one kept for it.
// Most pitches and outs change nobody: the positions are compared without a
// branch for each, unrolled (the loop's steps were half the compare).
inline bool same_fielders(PLAYER *const *on_field, PLAYER *const *kept, int first)
{
    uintptr_t differ = 0;
#pragma GCC unroll 9
    for (int position = first; position <= 9; ++position)
        differ |= reinterpret_cast<uintptr_t>(on_field[position]) ^ reinterpret_cast<uintptr_t>(kept[position]);
    return differ == 0;
}
// The side trails by 1..n runs.
// Sets up, as the game's making sets up its roster, each player of a side's
// game roster who is not among made_with (the roster it was made with): the
// roster check signs or calls up players to fill it after the making.
void set_up_added_game_players(GAME *game, int side, const std::vector<PLAYER *> &made_with);
bool side_trails_within(const GAME *game, int side, int n);
// Tied, the home side bats and the inning is above 8.
bool tied_in_late_bottom(const GAME *game);
// From the 9th inning: the home side has lost with three outs, or leads
// with three outs in the top half or at any moment in the bottom half,
// counting the runners who crossed the plate on this play. The margin is
// home runs minus away runs.
bool game_is_decided(const GAME *game, int *home_margin = nullptr, int *batting = nullptr);

// round((base running + 2 x speed) / 3), half away from zero.
int get_running_score(const PLAYER *player);
// round(1000 + 10 x (100 - p)), at least 1.
int percent_to_scale(double percent);
