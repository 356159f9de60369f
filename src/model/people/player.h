// player.h - PLAYER, every baseball player of the world, active, free agent,
// prospect or retired: his condition, roster and service status, contracts,
// ratings and values, career data and the lists of his statistics lines,
// awards, streaks, leader entries, events and scouting reports.
#pragma once

// The spare stored fields aux_1 .. aux_23 are kept and stored unchanged.
// Those that a part of the program has taken for its own use, one user per
// field (add a line here when taking one):
//   aux_1   int16   the persisted condition code (fatigue and values)
//   aux_6   uint8   newly_acquired, stored in its place (roster work)
//   aux_9   uint8   waivers_cleared, stored in its place (roster work)
//   aux_3   uint8   the pending stamina restore (weekly development)
//   aux_4   uint8   the pending velocity restore (weekly development)
//   aux_7   uint8   loss_reaction_done (releases and signings)
//   aux_13  int16   draft_offer_count (draft signing)
//   aux_16  int32   external_player_id: his number in outside projection
//                   tables (0 none), matched by the projections import
//   aux_18  uint8   playoff_eligible (post-season roster rules)
//   aux_19  uint8   playoff_replacement_eligible (post-season roster rules)
//   aux_22  int16   mlb_service_days_last_year: major-league service days
//                   of the season before (the statistics queries read it)

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "model/leagues/player_league_leader.h"
#include "model/people/at_bat_lines.h"
#include "model/people/batting_lines.h"
#include "model/people/fielding_lines.h"
#include "model/people/injury.h"
#include "model/people/person.h"
#include "model/people/pitching_lines.h"
#include "model/people/player_game_block.h"
#include "model/people/player_contract.h"
#include "model/people/player_ratings.h"
#include "model/people/small_player_records.h"
#include "model/people/value_inputs.h"
#include "model/ratings/scouting_report.h"
#include "model/ratings/value_grades.h"
#include "platform/owned_ptr_array.h"
#include "platform/prefetch.h"
#include "platform/vond_string.h"
#include "utilities/calendar_date.h"

class COACH;
class CONTRACT_OFFER;
class ID_CHANGE_TABLE;
class LEAGUE;
class SCHEDULED_GAME;
class SQLDB_TABLE_OBJECT;
class TEAM;
class WORLD;
struct BATTING_RATES;
struct FATIGUE_STATE;

// Player record versions (the players.dat and retired.dat headers); the
// writer writes the current one, 45.
constexpr int PLAYER_VERSION_RETIRED_WITH_RATINGS = 4;   // a retired player's ratings stored
constexpr int PLAYER_VERSION_LINES_3 = 3;                // the neutralized line lists
constexpr int PLAYER_VERSION_RATING_FACTORS = 5;
constexpr int PLAYER_VERSION_VALUE_EXTRA_1 = 6;
constexpr int PLAYER_VERSION_ARBITRATION = 7;
constexpr int PLAYER_VERSION_PITCHES_BLOCK = 8;          // the pitches as one block, no skipped bytes
constexpr int PLAYER_VERSION_SECOND_PITCH_TALENTS = 9;
constexpr int PLAYER_VERSION_HIDDEN_NUMBER_5 = 10;
constexpr int PLAYER_VERSION_CUTTER = 11;
constexpr int PLAYER_VERSION_INJURY_LENGTH = 12;
constexpr int PLAYER_VERSION_AUX_12 = 13;
constexpr int PLAYER_VERSION_VALUE_EXTRA_2 = 14;
constexpr int PLAYER_VERSION_VALUE_EXTRA_4 = 15;
constexpr int PLAYER_VERSION_EXTRA_VALUE = 16;
constexpr int PLAYER_VERSION_DRAFT_OFFERS = 17;
constexpr int PLAYER_VERSION_DRAFT_PICK = 18;
constexpr int PLAYER_VERSION_INJURY_TEXT = 19;
constexpr int PLAYER_VERSION_AUX_14 = 20;
constexpr int PLAYER_VERSION_AUX_15 = 21;
constexpr int PLAYER_VERSION_RETIREMENT_YEAR = 22;
constexpr int PLAYER_VERSION_AUX_16 = 23;
constexpr int PLAYER_VERSION_SIGNED_MAJOR = 24;
constexpr int PLAYER_VERSION_SCHOOL_ID = 25;
constexpr int PLAYER_VERSION_POSITION_CONVERTED = 26;
constexpr int PLAYER_VERSION_REAL_FIELDING = 27;
constexpr int PLAYER_VERSION_CLEARED_WAIVERS = 28;
constexpr int PLAYER_VERSION_LOCK_TO_TEAM = 29;
constexpr int PLAYER_VERSION_PLAYER_TEXTS = 30;
constexpr int PLAYER_VERSION_IMPORT_FLAGS = 31;
constexpr int PLAYER_VERSION_POP_MODIFIERS = 32;
constexpr int PLAYER_VERSION_AUX_18 = 33;
constexpr int PLAYER_VERSION_AUX_19 = 34;
constexpr int PLAYER_VERSION_PENDING_INJURY = 35;
constexpr int PLAYER_VERSION_PENDING_DTD = 36;
constexpr int PLAYER_VERSION_RATE_FACTOR = 37;
constexpr int PLAYER_VERSION_DESIGNATED_DURING_REHAB = 38;
constexpr int PLAYER_VERSION_BENCH_DAYS = 39;
constexpr int PLAYER_VERSION_HIDDEN_NUMBER_6 = 40;
constexpr int PLAYER_VERSION_AUX_20 = 41;
constexpr int PLAYER_VERSION_AUX_22 = 42;
constexpr int PLAYER_VERSION_AUX_23 = 43;
constexpr int PLAYER_VERSION_DRAFT_LIST_UNAVAILABLE = 44;
// The overall rating sets are read as stored: they are what the league
// played by (a storyline moves them apart from the splits until the next
// development step), so a load that made them again would change play.
constexpr int PLAYER_VERSION_OVERALL_AS_PLAYED = 45;

constexpr uint8_t POSITION_PITCHER = 1;
// The sub league argument of the statistics calls that takes every one.
constexpr int32_t ANY_SUB_LEAGUE = -1;
// A pitcher's role (`role`): the position classes after the fielding ones.
constexpr uint8_t ROLE_STARTER = CLASS_STARTER;
constexpr uint8_t ROLE_RELIEVER = CLASS_RELIEVER;
constexpr uint8_t ROLE_CLOSER = CLASS_CLOSER;
constexpr int FIELDING_POSITION_COUNT = 10;   // fielding_experience by position number
constexpr int RATING_FACTOR_COUNT = 10;
constexpr int FATIGUE_DAYS = 6;

// One pitch the pitcher uses, as the ratings code rebuilds them.
struct PITCH_MIX_ENTRY {
    int32_t pitch = 0;    // the pitch's code
    int32_t rating = 0;
};

// What refuses_team asks of the asking team, looked up once for a walk of
// many free agents: whether its league is in its regular season, and then
// the year of this season's lines. It holds while the team's league and its
// state and year stand, as they do through a signing run's walk.
struct REFUSAL_ASK {
    explicit REFUSAL_ASK(int32_t asking_team_id);

    int32_t team_id;
    bool in_regular_season = false;
    int32_t this_season_year = 0;
};

// The player table owns its players; a player owns his lists and their
// elements, but only refers to the offers made to him, which the offer table
// owns. Every field is 0 after construction unless its line says otherwise.
// A player starts on a cache line, so that the fields read first (the end of
// PERSON's and the head of his own) fill the fewest lines.
class alignas(CACHE_LINE_BYTES) PLAYER : public PERSON {
public:
    PLAYER();
    ~PLAYER() override;
    PLAYER(const PLAYER &) = delete;
    PLAYER &operator=(const PLAYER &) = delete;

    // ---- Stored form (player_io.cpp). The record follows the player
    // record version in force (1..43) and fills what an older one lacks:
    // hidden numbers stored negative are drawn again, second talents stored
    // 0 take the true talent, the season lists come back sorted by year.
    // The writer always writes version 43, with the season lists sorted
    // first and the contract's player id the player's, as a read leaves
    // them. The team-file block is the single-team file's shorter form; a
    // stored contract length of 0 keeps the contract's own.
    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;
    // The season lists by year ascending (equal years keep their order,
    // fielding lines of one year go by position), as a read leaves them.
    void sort_season_lines();
    bool get_from_team_file(DATA_DEVICE *device);
    bool put_to_team_file(DATA_DEVICE *device);
    // ---- end of the stored form

    // Deletes every line, award, streak, leader entry, event, pitch-mix entry
    // and real fielding rating; empties offers without deleting them.
    void clear_lists();
    void clear_scouting_reports();
    void clear_real_fielding_ratings();
    void clear_events();
    // Drops the game lines of exhibition games, looked up by id in the
    // world's schedule (id = slot + 1). A line without a game id, or whose
    // id names no game there or a deleted one, stays.
    void remove_unscheduled_game_lines(const OWNED_PTRARRAY<SCHEDULED_GAME> &schedule);
    // Deletes his batting, pitching and fielding lines (the real-life and
    // neutralized copies and the game lines too) of that league; league 0:
    // of every league (player_erase_stats.cpp).
    void erase_career_stats(int32_t league_id);
    // Marks every offer made to him withdrawn and empties his list; no best
    // offer is left.
    void withdraw_contract_offers();

    // His value block from his ratings (player_values.cpp), blended with
    // his statistics: into output, or his own block without one; the
    // displayed (scouted) ratings or the true ones; seen by an evaluating
    // coach when one is given; pitchers by their role as set, or by their
    // starter grade. stats_value, pitching_stats_value, stats_mod and
    // season_performance of the block keep their contents.
    void compute_values(const COACH *evaluator = nullptr, PLAYER_VALUES *output = nullptr, bool displayed = false,
                        bool role_as_set = false);
    // His own block from the true ratings, computed afresh: for a caller
    // that has just found it no longer holds (compute_values asks first).
    void compute_own_values();
    // A ratings value blended with his last three seasons by the world's
    // weights (value_blend.cpp), of the overall or the pitching kind; a
    // valid cached stats part answers without the recompute flag.
    int16_t blend_value_with_stats(double ratings_value, bool recompute, bool overall_kind);
    // A season's judgement over every level with the class and kind it was
    // made at: the day step's development takes one and hands it to the
    // same breath's update_values, which need not judge that season again
    // while the class and kind stand (nothing between writes a line).
    struct SEASON_STATS_SUM {
        int year = 0;
        int position_class = -1;
        bool pitching = false;
        double total = 0;
    };
    // The day step's value upkeep: season performance daily, both cached
    // stats parts on the 1st and 15th, then the block from the true ratings;
    // a changed overall or talent value marks him changed. This season's
    // judgement is taken from this_season where it stands; noted as for
    // update_season_performance.
    void update_values(const SEASON_STATS_SUM *this_season = nullptr, const WORLD *noted = nullptr);
    // Whether the upkeep blends the stats parts afresh on the month's day.
    static constexpr bool blends_values_on(int day) { return day == 1 || day == 15; }

    // morale = level x 10 - 500; the role, team performance and transaction
    // parts to 0, his own performance part too when asked.
    void reset_morale(int level, bool also_player_performance);
    // Year limit 0: every year; else the awards of no later year.
    int count_awards(int32_t award_league_id, uint8_t award, int32_t year_limit = 0) const;

    // Awards and league leaders (player_awards.cpp). An award is kept with
    // the team of his newest line in the league (0 without one) and written
    // to his history and, with a team, to the team's and league's news.
    void add_award(int32_t award_league_id, int32_t sub_league_index, uint8_t award_id, uint8_t award_position);
    // Kept with the league's current season year.
    void add_league_leader_entry(int32_t sub_league_index, uint8_t category, uint8_t place, double value,
                                 int32_t leader_league_id);
    // The team whose colours he wears: the most games and value, a farm
    // season counting one; else his team, else his last team, else 0.
    int32_t get_signature_team() const;
    // Applies a morale or popularity event of type 1..35: the amount a
    // component changed by, or 1 when a trade demand was made.
    int add_player_event(int event_type);
    // On waivers with no claim and no days left on them.
    bool is_on_open_waivers() const;
    // Off waivers: the five waiver fields back to 0. Sends no mail.
    PLAYER *clear_waiver_status();
    // The pitcher's role for a pitcher, else the position.
    uint8_t get_position_or_role() const;
    bool is_rule5_draft_eligible() const;

    // ---- The fields every daily pass reads of each player first, kept
    // together from here on (after PERSON's own at its end) so that a pass
    // walking thousands of players touches few cache lines of each; then
    // the value block with the front office's working copy and what it is
    // computed from, then the front office's views; the totals, game state
    // and the rest behind. The first-read range of player_prefetch.h runs
    // from PERSON's date_of_birth to kept_stuffs, and its checks list the
    // fields it must hold: a field such a pass reads of everyone belongs
    // inside.
    uint8_t position = 0;               // 1 = pitcher
    uint8_t role = 0;                   // the pitcher's role
    uint8_t aux_3 = 0;
    uint8_t aux_4 = 0;
    // The cached stats parts are current; not stored, set by a read (the
    // parts themselves are stored).
    uint8_t stats_value_valid = 0;
    uint8_t pitching_stats_value_valid = 0;
    // Roster marks that the free-agent market's walk compares of every
    // member on each call, beside his ids and flags (the roster status
    // below holds the rest). was_on_active and was_on_dl are not stored.
    uint8_t must_be_active = 0;
    uint8_t was_on_active = 0;
    uint8_t was_on_dl = 0;
    // Not stored: counts every change of his ratings, of the statistics part
    // of his values and of his own value block, so that a copy of a value
    // block computed earlier can tell whether it still holds.
    uint32_t value_revision = 0;
    void mark_values_changed() { ++value_revision; }
    // His statistics parts are to be worked out again (their lines erased,
    // the weights changed): a view made from them no longer holds.
    void forget_stats_value_parts()
    {
        stats_value_valid = 0;
        pitching_stats_value_valid = 0;
        mark_values_changed();
    }
    // Not stored: the last answer of get_best_position, which the free-agent
    // listings read as his listing of the day; 0 = none, cleared by the
    // daily update. The answer itself is always worked from his inputs.
    int32_t best_position_cache = 0;
    uint8_t was_released = 0;   // not stored: released by his organization, cleared on signing
    uint8_t daily_flag = 0;          // not stored; cleared by every daily update
    uint8_t off_field_injured = 0;   // not stored; raised by the off-field check
    // Counted down daily while above 0.
    uint8_t discovered_days = 0;
    int16_t strategy_bench_days = 0;    // counts the current day

    // Popularity and morale.
    uint8_t local_pop = 0;
    uint8_t national_pop = 0;
    uint8_t expectation = 0;
    int16_t morale = 0;
    int16_t morale_player_performance = 0;
    int16_t morale_team_performance = 0;
    int16_t morale_team_transactions = 0;
    int16_t morale_player_role = 0;
    // Not stored: the events' morale values summed, known as of the list's
    // revision. The list is only added to between clears and an event's
    // value is fixed before it is listed; a roster's morale is asked daily
    // while a veteran's list is long.
    int32_t events_morale_sum() const;
    mutable uint32_t events_morale_revision = 0;
    mutable int32_t events_morale_kept = 0;
    mutable bool events_morale_known = false;
    // His form as calc_recent_form last set it (player_war.cpp): beside the
    // morale, which reads it of every active player daily in season.
    uint8_t recent_form_a = 0;   // hot
    uint8_t recent_form_b = 0;   // cold

    // Injury. A pending injury replaces the current one when it ends.
    uint8_t injury_is_injured = 0;
    uint8_t injury_dtd_injury = 0;
    uint8_t injury_career_ending = 0;
    uint8_t injury_dl_left = 0;
    int16_t injury_left = 0;            // days
    int16_t dtd_injury_effect = 0;
    int16_t pending_injury_left = 0;
    int32_t pending_injury_id = 0;
    uint8_t pending_injury_career_ending = 0;
    uint8_t pending_injury_dtd = 0;
    int16_t pending_dtd_injury_effect = 0;
    int16_t injury_length = 0;          // days of the current injury at its start
    int16_t injury_setbacks = 0;
    int32_t injury_id = 0;              // the entry of the injury table, 1-based
    uint8_t prone_overall = 0;
    uint8_t prone_leg = 0;
    uint8_t prone_back = 0;
    uint8_t prone_arm = 0;

    // Fatigue.
    uint16_t fatigue_pitches[FATIGUE_DAYS] = {};   // pitches of the last days
    uint16_t aux_2 = 0;
    uint16_t fatigue_points = 0;
    uint8_t fatigue_played_today = 0;
    // Not stored: the state get_pitcher_fatigue_state last worked out for
    // him, kept with all it was worked out from (fatigue.cpp). A staff's
    // rest checks and the game's set-up ask the same day, and a pitcher
    // idle for the whole window is asked alike every day.
    struct KEPT_FATIGUE_STATE {
        uint64_t made_from[5] = {};   // all zero until one is kept
        double rested_percent = 0;
        int32_t pitches_available = 0;
        int32_t capacity = 0;
        uint8_t tired = 0;
    };
    mutable KEPT_FATIGUE_STATE kept_fatigue_state;

    // Roster and service status.
    uint8_t roster_uniform_number = 0;
    uint8_t playing_level = 0;
    uint8_t is_active = 0;
    uint8_t is_on_secondary = 0;        // the 40-man roster
    uint8_t is_on_dl = 0;
    uint8_t is_on_dl60 = 0;
    uint8_t just_signed = 0;
    uint8_t was_on_secondary = 0;       // not stored
    uint8_t mlb_service_years = 0;
    uint8_t secondary_service_years = 0;
    uint8_t pro_service_years = 0;
    int16_t mlb_service_days = 0;
    int16_t secondary_service_days = 0;
    int16_t pro_service_days = 0;
    int16_t mlb_service_days_this_year = 0;
    int16_t secondary_service_days_this_year = 0;
    int16_t pro_service_days_this_year = 0;
    int16_t dl_days_this_year = 0;
    int16_t years_protected_from_rule_5 = 0;
    int16_t aux_22 = 0;
    uint8_t is_on_waivers = 0;
    uint8_t designated_for_assignment = 0;
    uint8_t irrevocable_waivers = 0;
    uint8_t days_on_waivers = 0;
    uint8_t days_on_waivers_left = 0;
    uint8_t days_on_dfa_left = 0;
    uint8_t trade_status = 0;
    int32_t claimed_team_id = 0;
    int16_t last_day_on_waivers = 0;
    int16_t options_used = 0;
    uint8_t option_used_this_year = 0;
    uint8_t has_received_arbitration = 0;
    uint8_t was_traded = 0;
    uint8_t aux_7 = 0;
    uint8_t aux_8 = 0;
    uint8_t new_signing_days = 0;       // 90 on signing as a free agent, counted down daily
    uint8_t is_suspended = 0;
    int16_t suspension_games = 0;
    int16_t drug_suspensions = 0;       // suspensions for failed drug tests
    int32_t arbitration_offer = 0;      // the team's one-year offer; 0 while none
    int32_t arbitration_demand = 0;
    uint8_t aux_14 = 0;
    uint8_t signed_major_contract = 0;
    uint8_t cleared_irrevocable_waivers = 0;
    uint8_t aux_18 = 0;
    uint8_t aux_19 = 0;
    int16_t rehab_days = 0;             // days left of a rehab assignment
    uint8_t designated_during_rehab = 0;
    // ---- Waiver and disabled-list requests. The team file carries the
    // pull-back wish in aux_8; pulled_back and the DL request are not
    // stored.
    uint8_t &pull_back_on_claim() { return aux_8; }
    uint8_t pulled_back = 0;   // a claim made his team take him off waivers
    uint8_t dl_request = 0;    // put him on the disabled list at the next upkeep
    // ---- end of the waiver requests
    // ---- Playoff eligibility, marked by the league under post-season
    // roster rules: may be on the playoff roster, may join it as an injury
    // replacement. Stored in aux_18 and aux_19, so that a league saved
    // between its roster expansion and the playoffs keeps them.
    uint8_t &playoff_eligible() { return aux_18; }
    uint8_t playoff_eligible() const { return aux_18; }
    uint8_t &playoff_replacement_eligible() { return aux_19; }
    uint8_t playoff_replacement_eligible() const { return aux_19; }
    // ---- end of the playoff eligibility
    // His old team has reacted to losing him already. Stored in aux_7, so
    // that a league saved between his release and his signing elsewhere
    // does not make the old team's fans react twice.
    uint8_t &loss_reaction_done() { return aux_7; }
    // ---- Not stored: he must stay on the 40-man roster (set when he is
    // claimed off waivers on a major-league contract).
    uint8_t must_be_on_40_man_roster = 0;
    // ---- end of the 40-man roster mark
    // ---- He joined the organisation by a claim, a signing or a trade
    // (cleared on release and on his return from rehab); his waivers ran
    // out unclaimed by the trading deadline. Both last for days and steer
    // the 40-man roster, so the record stores them where aux_6 and aux_9
    // were.
    uint8_t newly_acquired = 0;
    uint8_t waivers_cleared = 0;
    // ---- end of the acquisition marks
    // Stored with the draft fields; here in the marks' padding, on the line
    // of the service time and options that the keep bonus reads with it.
    uint16_t draft_year = 0;

    // Beside his offers: every player's day asks whether he has either, and
    // most have neither. It fills the marks' padding before the list.
    int32_t best_contract_offer_id = 0;
    std::vector<CONTRACT_OFFER *> offers;     // not stored; the offer table owns them
    // The lists the day's valuation reads first; the other owned lists are
    // further down.
    OWNED_PTRARRAY<BASIC_BATTING_STATS> batting_lines;
    OWNED_PTRARRAY<BASIC_PITCHING_STATS> pitching_lines;
    OWNED_PTRARRAY<PLAYER_EVENT> events;
    // Where the daily season performance finds the regular-season lines of
    // this season and the last: the lines of batting_lines or
    // pitching_lines in the order its walk reads them, known as of that
    // list's revision (which moves whenever an element comes or goes) and
    // the season. The day's judgement then reads those lines alone (their
    // counts and leagues as they are now) instead of walking every split of
    // both seasons; the development pass's statistics value of this season
    // reads this season's of them the same way. As above, a line takes its
    // year and split before it is listed.
    // The judgement itself is kept too (held): it stands while these lines
    // stand, he has played no game since (end_game_lines drops it), his
    // class and hands are the same and what the lines are judged against
    // is as the world noted it when the judgement was made: the leagues'
    // list, the teams' parks and the parks' factors (the world's revision),
    // and the season, rules and totals of the leagues of his lines (the sum
    // of their revisions, which only grow; leagues by their slot in the
    // world's list, the first 64 held). Five lines keep the block and the
    // revision pair below within their cache lines.
    struct SEASON_PERFORMANCE_LINES {
        static constexpr int CAPACITY = 5;
        static constexpr int HELD_LEAGUE_SLOTS = 64;
        const void *line[CAPACITY] = {};   // a BASIC_PITCHING_STATS when pitching, else BASIC_BATTING_STATS
        uint8_t last_season = 0;           // bit i: line[i] is last season's
        uint8_t count = 0;         // above CAPACITY: too many, walk them all
        bool known = false;
        bool pitching = false;
        int16_t year = 0;
        uint32_t revision = 0;
        uint32_t held_inputs_revision = 0;   // WORLD::season_judgement_revision it was made at
        uint64_t held_leagues = 0;           // bit s: a line was judged against the league of slot s
        double held_performance = 0;
        uint32_t held_leagues_revision = 0;
        int8_t held_class = 0;
        uint8_t held_bats = 0;
        uint8_t held_throws = 0;
        bool held = false;
    };
    SEASON_PERFORMANCE_LINES season_performance_lines;
    // For a writer of his lines' contents other than a game (a game's end
    // drops it itself): the next judgement is made afresh.
    void drop_held_season_judgement() { season_performance_lines.held = false; }
    // ---- end of the first-read fields

    // Not stored: the revision his own value block was last computed at and
    // whether it still holds (own_value_inputs, below, has the rest). Before
    // the block, in what the block's line would leave as padding: the check
    // reads them first, and the day's passes have read that line by then,
    // so a check that ends there (a block marked changed) reads no more.
    uint32_t own_value_inputs_revision = 0;
    bool own_value_inputs_held = false;
    // Values: the stored block, on a line of its own, and the front
    // office's working copy right behind with the roster slot: the
    // free-agent market's walk reads the one and writes the others of
    // every member on each call. Not stored: gm_values is his value block
    // as a team's evaluator sees him, which the roster routines then raise
    // or lower freely; the unadjusted overall value is kept in
    // gm_scratch_value. roster_slot is the slot he fills in a roster
    // template (1 pitcher, 2..9 a field position, 10 designated hitter, 11
    // starting pitcher).
    alignas(CACHE_LINE_BYTES) PLAYER_VALUES values;
    PLAYER_VALUES gm_values;
    int16_t gm_scratch_value = 0;
    int32_t roster_slot = 0;
    // Not stored: what his own block was last computed from (true ratings,
    // no evaluator) and the revision it left, so that an unchanged player
    // keeps his block and every copy made from it. A hitter's check reads
    // two lines of the inputs (value_inputs.cpp).
    VALUE_INPUTS own_value_inputs;
    // His own block was computed from the inputs he has now and has not
    // changed since.
    bool own_values_hold() const;
    // Development factors relating current ratings to talents (0..8, 1.0
    // after construction) and the rating-to-rate factor (9, 0).
    double rating_factors[RATING_FACTOR_COUNT] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 0};
    // Ratings, true and shown (as scouted). The true ones, which the value
    // block is computed from, come first, right behind the factors: the
    // check of his value inputs reads the triples ratio, his fielding and
    // running and the ratings of his kind in one stretch. The second
    // talents drive the development step; of the pitching one only stuff,
    // control and movement are used, and the batting one's hp is never
    // stored.
    FIELDING_RATING_SET true_fielding_ratings;
    RUNNING_RATING_SET running_ratings;
    // Beside the true fielding ratings: the kept defensive ratings go by both.
    uint8_t fielding_experience[FIELDING_POSITION_COUNT] = {};
    BATTING_RATINGS true_batting_ratings;
    PITCHING_RATINGS true_pitching_ratings;
    // Not stored: the starter grades his pitches give, kept beside them with
    // all they were counted from (fatigue.cpp), for the actual pitches and
    // for the talent; asked at every game's set-up, roster pass and
    // valuation. A day's passes grade him in several leagues (his own, the
    // organisation's top one, each level it places him at): a grade for
    // each of the last few thresholds and levels.
    struct KEPT_STARTER_GRADING {
        int32_t threshold = 0;
        uint8_t level = 0;
        int8_t grade = -1;   // -1 until one is kept
    };
    static constexpr int KEPT_STARTER_GRADINGS = 4;
    struct KEPT_STARTER_GRADE {
        PITCH_SET pitches;
        uint8_t velocity = 0;
        uint8_t next = 0;   // the grading a new one replaces
        KEPT_STARTER_GRADING gradings[KEPT_STARTER_GRADINGS];
    };
    mutable KEPT_STARTER_GRADE kept_starter_grades[2];
    // Not stored: the stuff his own true pitch sets give at his true
    // velocity (pitch_repertoire.cpp), kept beside them with all it was
    // worked out from: each development step asks it of all three sets and
    // each value block's relief passes of the first two, mostly of sets that
    // have not moved. By set: the pitches, the potential, the second
    // potential, then the pitches and the potential counted as a reliever.
    struct KEPT_STUFF {
        PITCH_SET pitches;
        uint8_t velocity = 0;
        uint8_t stuff = 0;   // 0 until one is kept (a stuff is 1..255)
    };
    mutable KEPT_STUFF kept_stuffs[5];
    BATTING_RATINGS batting_ratings;
    BATTING_RATING_SET second_batting_talent;
    PITCHING_RATINGS pitching_ratings;
    PITCHING_RATING_SET second_pitching_talent;
    PITCH_SET second_pitches_talent;
    FIELDING_RATING_SET fielding_ratings;
    RUNNING_RATING_SET scouted_running_ratings;

    // Contracts: is_major 1 in both after construction. The stored record
    // also keeps the id of his best offer (among the first-read fields).
    // Each on lines of its own: the payrolls read a contract's first line.
    alignas(CACHE_LINE_BYTES) PLAYER_CONTRACT contract;
    PLAYER_CONTRACT contract_extension;

    // ---- The front office's working fields, never stored (gm_values and
    // roster_slot are beside his value block): level_weight and
    // current_level are the organisation moves' scratch.
    // The evaluator's block as last computed, and what it was computed
    // from: an unchanged player seen by the same evaluator gets this copy.
    // What the check reads comes first and the block after it: a view
    // that holds reads the check's line before the block is copied.
    struct SEEN_VALUES {
        bool is_valid = false;
        int32_t evaluator_id = 0;
        uint32_t revision = 0;
        int32_t league_id = 0;   // the starter grade is his league's
        int16_t age = 0;
        uint8_t position = 0;
        int32_t favors[5] = {};   // the evaluator's leanings
        PLAYER_VALUES block;
    };
    SEEN_VALUES gm_values_seen;
    double level_weight = 0;
    int32_t current_level = 0;
    double trim_share = 0;   // the organisation trim's last adjustment
    // Other evaluators' blocks, kept beside the last one: the teams of an
    // organisation and the day's passes judge the same players through
    // several evaluators in turn. Only a computation that left the player
    // as it found him is kept, with the statistics parts its blends read.
    struct KEPT_VIEW {
        SEEN_VALUES seen;
        int16_t stats_value = 0;
        int16_t pitching_stats_value = 0;
        int16_t stats_mod = 0;
        uint8_t stats_value_valid = 0;
        uint8_t pitching_stats_value_valid = 0;
    };
    static constexpr int GM_VIEWS_KEPT = 3;
    KEPT_VIEW gm_views_kept[GM_VIEWS_KEPT];
    uint8_t gm_views_next = 0;   // the kept view a new one replaces when none is stale
    // ---- end of the front office's working fields
    // A copy of the value block taken at construction (not stored).
    PLAYER_VALUES value_block_copy;
    // Not stored, and kept out of the day's first reads: blocks asked for
    // elsewhere with no evaluator, each kept with the revision it was
    // computed at when his own block held then, and holding while his own
    // block still holds at that revision: his block as shown (displayed
    // ratings), with the shown ratings it read, which the ability ratings
    // ask many times a day, and a pitcher's block by his role as set, which
    // the market demand asks.
    struct KEPT_VALUE_BLOCK {
        PLAYER_VALUES block;
        uint32_t revision = 0;
        bool held = false;
    };
    struct KEPT_SHOWN_VALUES : KEPT_VALUE_BLOCK {
        BATTING_RATINGS batting;
        PITCHING_RATINGS pitching;
        FIELDING_RATING_SET fielding;
    };
    KEPT_SHOWN_VALUES kept_shown_values;
    KEPT_VALUE_BLOCK kept_role_values;
    // What his own block's passes found converting his true ratings, by
    // pass. A pitcher's (held): the era of each pass and his starter grades
    // now and as a talent; a block of the true ratings asked elsewhere (an
    // evaluator's view) converts the same ratings by the same rules, so it
    // takes these while his own block holds. A hitter's (hitting_held): the
    // hitting worth of each pass in found[0..3] and the leadoff worth of
    // passes 2 and 3 in found[4..5], which his own block valued anew takes
    // for a pass that converts the same set as then. Not stored.
    struct KEPT_PASS_READINGS {
        double found[6] = {};
        int starter_grade[2] = {};
        bool held = false;
        bool hitting_held = false;
    };
    KEPT_PASS_READINGS kept_pass_readings;

    // Cached totals, filled by the totals computations; not stored. They
    // are shared scratch: every sum below clears one of them and refills
    // it, so a caller reads them right after its own call. Batting WAR
    // overwrites the fielding totals, and a form check leaves the game id
    // that ended the streak in stats_first_year.
    BATTING_STATS batting_totals;
    PITCHING_STATS pitching_totals;
    FIELDING_STATS fielding_totals;
    int32_t stats_first_year = 0;     // not stored
    int32_t stats_last_year = 0;      // not stored
    int32_t stats_season_count = 0;   // not stored

    // ---- Statistics recording in a game (game_recording.cpp) ----
    // The newest line of the league's current season year with these keys.
    BASIC_BATTING_STATS *find_season_batting_line(int32_t league_id, uint8_t level, int32_t team_id,
                                                  uint8_t split) const;
    BASIC_PITCHING_STATS *find_season_pitching_line(int32_t league_id, uint8_t level, int32_t team_id,
                                                    uint8_t split) const;
    BASIC_FIELDING_STATS *find_season_fielding_line(int32_t league_id, uint8_t level, int32_t team_id,
                                                    int16_t at_position) const;
    // Each event touches at most its season, split and game line through
    // the slots; a find runs only while a slot is null, and nothing is
    // allocated but a new line (which is complete before it is appended).
    void record_batting_appearance(const SCHEDULED_GAME &game, bool started);
    void record_pitching_appearance(const SCHEDULED_GAME &game, bool started);
    void record_game_fielding(const SCHEDULED_GAME &game, bool started);
    void record_game_batting(const BASIC_BATTING_STATS &delta, const SCHEDULED_GAME &game);
    void record_game_pitching(const BASIC_PITCHING_STATS &delta, const SCHEDULED_GAME &game,
                              bool batter_bats_left);
    // record_game_pitching of a line holding one out and nothing else.
    void record_game_pitching_out(const SCHEDULED_GAME &game, bool batter_bats_left);
    // result: the plate appearance's result code (at_bat_lines.h).
    void record_batter_vs_pitcher(int32_t pitcher_id, int result, bool sacrifice);
    // A copy of the engine's record, kept in at_bat_lines when asked and
    // always listed in game_at_bat_lines; the engine keeps it in
    // cur_plate_appearance_line.
    SHORT_BATTING_STATS *add_plate_appearance_line(const SHORT_BATTING_STATS &record, bool keep);
    void clear_game_pitch_list() { pitch_mix.clear(); }
    // The game's end for this player: the scratch fielding line goes and
    // every slot is cleared.
    void end_game_lines();

    // ---- Game set-up and streaks (src/model/ratings/game_setup.cpp) ----
    void prepare_game_lines(const SCHEDULED_GAME &game);
    // After a game file was read: the slots bound again as for a new game,
    // but the positions he played and his appearance are kept.
    void attach_game_lines(const SCHEDULED_GAME &game);
    // A game left unfinished and then played afresh: its game lines are
    // taken back out of his season lines and deleted, with its kept plate
    // appearances. Splits, tallies and fielding games cannot be told apart
    // by game and keep it. True when something was taken back.
    bool take_back_game_lines(const SCHEDULED_GAME &game);
    void build_game_pitch_list();
    // The index the position went to, or the count when the list is full
    // or the position repeats the one before.
    int set_game_position(uint8_t at_position);
    // league null: his team's league (any league without a team).
    int get_next_stint(const LEAGUE *league, int32_t year, uint8_t split) const;
    // A game's step of his streak of the kind in the league: the running one
    // grows when the game continues it, else ends (its length returned, 0
    // when none ran); a continued kind without one starts one.
    int update_streak(uint8_t kind, int32_t league_id, bool continues);
    // update_streak for up to STREAK_BATCH different kinds of one league, in
    // the order given, from one walk over his streaks: a change to one
    // kind's streaks leaves every other kind's where they were. lengths[i]
    // is update_streak's answer for kinds[i]. update_streak is a batch of one.
    static constexpr int STREAK_BATCH = 4;
    void update_streaks(int32_t league_id, const uint8_t *kinds, const bool *continues, int count, int *lengths);
    int get_running_streak(int32_t league_id) const;
    int get_longest_streak_length(int32_t league_id, uint8_t kind, int32_t year);
    PLAYER_STREAK *get_longest_streak(int32_t league_id, uint8_t kind, int32_t year) const;

    // In-game state, not stored: set up by prepare_game_lines and the
    // recording, cleared by end_game_lines. The slots point into the lists
    // below (the scratch fielding line is his own).
    uint8_t game_positions_played[FIELDING_POSITION_COUNT] = {};
    uint8_t game_started = 0;
    PLAYER *game_opposing_pitcher = nullptr;
    uint8_t played_flag = 0;
    uint8_t longest_streak_running = 0;   // set by get_longest_streak_length
    BASIC_BATTING_STATS *cur_season_batting_line = nullptr;
    BASIC_BATTING_STATS *cur_vs_left_batting_line = nullptr;
    BASIC_BATTING_STATS *cur_vs_right_batting_line = nullptr;
    BASIC_BATTING_STATS *cur_game_batting_line = nullptr;
    SHORT_BATTING_STATS *cur_plate_appearance_line = nullptr;
    INDIVIDUAL_BATTING_STATS *cur_vs_pitcher_line = nullptr;
    BASIC_PITCHING_STATS *cur_season_pitching_line = nullptr;
    BASIC_PITCHING_STATS *cur_vs_left_pitching_line = nullptr;
    BASIC_PITCHING_STATS *cur_vs_right_pitching_line = nullptr;
    BASIC_PITCHING_STATS *cur_game_pitching_line = nullptr;
    BASIC_FIELDING_STATS *cur_season_fielding_line = nullptr;
    std::unique_ptr<BASIC_FIELDING_STATS> cur_game_fielding_line;
    std::vector<SHORT_BATTING_STATS *> game_at_bat_lines;   // lines owned elsewhere
    OWNED_PTRARRAY<SHORT_BATTING_STATS> unkept_at_bat_lines;   // this game's lines not kept

    // ---- Statistics totals (player_totals.cpp, player_projections.cpp) ----
    // Filters: year, league, level and team 0 = any; sub-league -1 = any,
    // else the sub-league of the line's team. Each clears one cached total
    // and adds the selected lines into it.
    void calc_season_batting_stats(int32_t league_id, uint8_t level, int32_t team_id, uint8_t split,
                                   int32_t sub_league);
    void calc_season_pitching_stats(int32_t league_id, uint8_t level, int32_t team_id, uint8_t split,
                                    int32_t sub_league);
    // The same lines' counts, their rates not settled and the cached
    // totals left alone: for a reader of counts only.
    BATTING_STATS season_batting_counts(int32_t league_id, uint8_t level, int32_t team_id, uint8_t split,
                                        int32_t sub_league) const;
    PITCHING_STATS season_pitching_counts(int32_t league_id, uint8_t level, int32_t team_id, uint8_t split,
                                          int32_t sub_league) const;
    void calc_current_batting_totals(int32_t league_id);
    void calc_current_pitching_totals(int32_t league_id, int32_t year);
    void calc_batting_stats_for_year(int32_t year, int32_t league_id, int32_t team_id, int32_t sub_league,
                                     uint8_t level);
    void calc_pitching_stats_for_year(int32_t year, int32_t league_id, int32_t team_id, int32_t sub_league,
                                      uint8_t level);
    // Position 1..9, or 0 or above 10 for all; 10 selects nothing.
    void calc_season_fielding_stats(int32_t league_id, uint8_t level, int32_t team_id, int16_t at_position,
                                    int32_t sub_league);
    void calc_fielding_stats_for_year(int32_t year, int32_t league_id, int32_t team_id, int16_t at_position,
                                      int32_t sub_league);
    void calc_career_batting_stats(int32_t league_id, uint8_t split, int16_t at_position, uint8_t level,
                                   int age_limit);
    void calc_career_pitching_stats(int32_t league_id, uint8_t split, uint8_t level, int age_limit);
    void calc_career_fielding_stats(int32_t league_id, int16_t at_position, int age_limit);
    // The career sums' counts over the same lines (no age or position
    // filter), the rates not settled and the cached totals and years left
    // alone; lines_summed, when given, takes how many lines were added.
    BATTING_STATS career_batting_counts(int32_t league_id, uint8_t split, uint8_t level,
                                        int32_t *lines_summed) const;
    PITCHING_STATS career_pitching_counts(int32_t league_id, uint8_t split, uint8_t level,
                                          int32_t *lines_summed) const;
    // Each line career_*_counts(league_id, split, 0) sums, handed to count
    // with context and whether season_*_counts(league_id, 0, 0, split, -1)
    // sums it too: one walk for a reader of a few counts of both.
    using BATTING_LINE_COUNT = void (*)(const BASIC_BATTING_STATS &line, bool in_season, void *context);
    using PITCHING_LINE_COUNT = void (*)(const BASIC_PITCHING_STATS &line, bool in_season, void *context);
    void count_season_and_career_batting_lines(int32_t league_id, uint8_t split, BATTING_LINE_COUNT count,
                                               void *context) const;
    void count_season_and_career_pitching_lines(int32_t league_id, uint8_t split, PITCHING_LINE_COUNT count,
                                                void *context) const;
    void calc_team_batting_totals(int32_t team_id);
    void calc_team_pitching_totals(int32_t team_id);
    void calc_team_fielding_totals(int32_t team_id);
    void calc_minor_league_batting_totals();
    void calc_minor_league_pitching_totals();
    void sum_game_batting_lines_since(const CALENDAR_DATE &date, int32_t league_id);
    void sum_game_pitching_lines_since(const CALENDAR_DATE &date, int32_t league_id);
    void sum_game_batting_lines_until(const SCHEDULED_GAME &game, int32_t league_id);
    void sum_game_pitching_lines_until(const SCHEDULED_GAME &game, int32_t league_id);
    void calc_projected_batting_totals(int32_t league_id);
    void calc_projected_pitching_totals(int32_t league_id);
    // rating_set 0 overall, 1 versus right, 2 versus left, 3 talent.
    void calc_ratings_projection(int rating_set, bool blend);
    // The abbreviations of his teams, newest first, ", " between them.
    void get_batting_teams_text(VOND_STRING *text, int32_t year, int32_t league_id) const;
    void get_pitching_teams_text(VOND_STRING *text, int32_t year, int32_t league_id) const;

    // ---- Wins above replacement and recent form (player_war.cpp) ----
    double calc_pitching_war(int32_t year, int32_t league_id, uint8_t level, int32_t team_id, int32_t sub_league);
    // Overwrites the fielding totals.
    double calc_batting_war(int32_t year, int32_t league_id, uint8_t level, int32_t team_id, int32_t sub_league);
    // recent_form_a is the hot flag, recent_form_b the cold one.
    void calc_recent_form(int32_t league_id);
    // ---- end of the statistics operations ----

    // Not stored: a stand-by made for one game or a roster emergency, who
    // keeps no history.
    uint8_t temporary_player = 0;

    // Draft and career.
    uint8_t college = 0;
    uint16_t draft_overall_pick = 0;   // the draft year is among the service fields
    uint8_t draft_round = 0;
    uint8_t draft_pick = 0;
    uint8_t draft_supplemental = 0;
    COUNTED_FLAG draft_eligible;   // counted: the free-agent listing keeps by them
    COUNTED_FLAG hidden;
    int32_t draft_league_id = 0;
    int32_t draft_team_id = 0;
    int16_t aux_5 = 0;
    int32_t hidden_number_1 = 0;        // 1..10,000,000, drawn at creation
    int32_t hidden_number_2 = 0;
    int32_t free_agent_type = 0;        // 0 none, 1 C, 2 B, 3 A, 4 compensation eligible
    uint8_t turned_coach = 0;
    uint8_t retirement_announced = 0;
    uint8_t hall_of_fame = 0;
    uint8_t draft_protected = 0;
    int16_t rust = 0;
    int16_t inducted = 0;

    // Further stored values.
    uint8_t popularity_fixed = 0;       // set in the editor: popularity left as it is
    // Set in the editor: the draft list view leaves him out of its pool while
    // it hides unavailable players.
    uint8_t unavailable_for_draft_lists = 0;
    uint16_t prospect_rank = 0;
    int32_t last_season_level = 0;   // run time: the level of last season, for prospect scores
    // Run time: the live game screen told the manager once that this
    // position player pitches for his side.
    uint8_t warned_pitching_out_of_position = 0;
    int32_t draft_bonus_demand = 0;
    uint8_t offered_arbitration = 0;
    int16_t aux_12 = 0;
    uint8_t school_level = 0;           // 1..5
    int16_t aux_13 = 0;
    uint8_t was_drafted = 0;
    uint8_t failed_to_sign_draft = 0;
    uint8_t aux_15 = 0;
    int16_t retirement_year = 0;
    uint8_t position_converted = 0;     // converted once by the computer
    int16_t national_pop_modifier = 0;
    int16_t local_pop_modifier = 0;
    int16_t value_extra_2 = 0;          // stored and kept; nothing reads them yet
    int16_t value_extra_3 = 0;
    int16_t value_extra_4 = 0;

    DRAFT_SIGNING_OFFER draft_offer_1;
    DRAFT_SIGNING_OFFER draft_offer_2;

    // Strategy overrides.
    uint8_t strategy_override_team = 0;
    int32_t strategy_stealing = 0;
    int32_t strategy_running = 0;
    int32_t strategy_bunt_for_hit = 0;
    int32_t strategy_sac_bunt = 0;
    int32_t strategy_hit_run = 0;
    int32_t strategy_hook_start = 0;
    int32_t strategy_hook_relief = 0;
    int32_t strategy_pitch_count = 0;
    uint8_t strategy_only_allow_single_inning_saves = 0;
    int32_t strategy_pitch_around = 0;
    uint8_t strategy_sticky_lineup = 0;
    uint8_t strategy_sticky_position = 0;
    uint8_t strategy_no_pinch_if_rested = 0;
    uint8_t strategy_never_pinch_hit = 0;
    uint8_t strategy_defensive_sub = 0;
    uint8_t strategy_never_defensive_sub_for = 0;
    uint8_t strategy_force_position = 0;   // 0 none, 2..10 a position, 11..13 a pitcher's use
    uint8_t strategy_lock_to_team = 0;

    // Hidden traits drawn at creation, 1..10,000,000.
    int32_t hidden_number_3 = 0;
    int32_t hidden_number_4 = 0;
    int32_t hidden_number_5 = 0;
    int32_t hidden_number_6 = 0;

    int32_t aux_16 = 0;
    int32_t aux_20 = 0;
    int32_t aux_21 = 0;
    uint8_t aux_23 = 0;
    uint8_t aux_10 = 0;
    uint8_t import_on_40_man_roster = 0;
    uint8_t import_on_dl = 0;
    int32_t aux_17 = 0;
    CALENDAR_DATE dl_date;
    int16_t aux_1 = 0;
    uint8_t aux_11 = 0;
    int32_t school_id = 0;

    VOND_STRING historical_id;          // his id in the historical database
    VOND_STRING historical_team_id;
    VOND_STRING player_text_1;
    VOND_STRING player_text_2;
    VOND_STRING player_text_3;          // a status note such as "Missed Season IRL"
    VOND_STRING injury_text;            // the name of an injury without a table entry

    // Owned lists (batting_lines, pitching_lines and events are among the
    // first-read fields above). The _2 and _3 lines come from the
    // historical imports.
    OWNED_PTRARRAY<BASIC_BATTING_STATS> batting_lines_2;
    OWNED_PTRARRAY<BASIC_BATTING_STATS> batting_lines_3;
    OWNED_PTRARRAY<BASIC_BATTING_STATS> game_batting_lines;   // one per game played
    // Whether batting_lines hold a line of the game split (0), known as of
    // the list's revision: each game's set-up sums that split, which a season
    // line never has (only a stored file may bring one), so the sum mostly
    // needs no pass over the lines. A split changed in a listed line is not
    // seen; the lines are made whole before they are listed.
    bool holds_game_split_batting_lines() const;
    mutable uint32_t game_split_batting_revision = 0;
    mutable int8_t game_split_batting_known = -1;   // -1 not known, else 0 or 1
    // Whether batting_lines and pitching_lines both go by year ascending,
    // known as of both lists' revisions: a year's question may then stop at
    // the first older line instead of walking the whole career. Every line
    // takes its year before it is listed; a year changed in a listed line is
    // not seen.
    bool season_lines_go_by_year() const;
    mutable uint32_t lines_by_year_batting_revision = 0;
    mutable uint32_t lines_by_year_pitching_revision = 0;
    mutable int8_t lines_by_year_known = -1;   // -1 not known, else 0 or 1
    // The teams of the lines played_for_team_this_season reads (the year's
    // batting and pitching season lines, every game line), known as of the
    // year and the four lists' revisions: the signing passes ask it of
    // every free agent for every team each day, and his lines seldom change
    // between. As above, a line takes its year and team before it is
    // listed; a team changed in a listed line is not seen.
    struct SEASON_TEAMS {
        static constexpr int CAPACITY = 6;
        int32_t team_id[CAPACITY] = {};
        uint8_t count = 0;   // above CAPACITY: too many, walk the lines
        bool known = false;
        int32_t year = 0;
        uint32_t batting_revision = 0;
        uint32_t pitching_revision = 0;
        uint32_t game_batting_revision = 0;
        uint32_t game_pitching_revision = 0;
    };
    mutable SEASON_TEAMS season_teams;
    // The set made afresh; past its capacity, the walk of every line.
    void take_season_teams(int32_t year) const;
    bool has_line_of_this_season(int32_t year, int32_t team_id) const;
    OWNED_PTRARRAY<INDIVIDUAL_BATTING_STATS> batter_vs_pitcher_lines;
    // The lines' opponent ids in list order (0 for an empty slot), as the
    // list stood at vs_pitcher_ids_revision: the search for a new opponent's
    // line reads them instead of every line (game_recording.cpp). Ids changed
    // inside the lines must forget them.
    std::vector<int32_t> vs_pitcher_ids;
    uint32_t vs_pitcher_ids_revision = 0;
    bool vs_pitcher_ids_known = false;
    void forget_vs_pitcher_ids() { vs_pitcher_ids_known = false; }
    OWNED_PTRARRAY<SHORT_BATTING_STATS> at_bat_lines;
    OWNED_PTRARRAY<BASIC_PITCHING_STATS> pitching_lines_2;
    OWNED_PTRARRAY<BASIC_PITCHING_STATS> pitching_lines_3;
    OWNED_PTRARRAY<BASIC_PITCHING_STATS> game_pitching_lines;
    OWNED_PTRARRAY<BASIC_FIELDING_STATS> fielding_lines;
    OWNED_PTRARRAY<BASIC_FIELDING_STATS> fielding_lines_2;
    OWNED_PTRARRAY<BASIC_FIELDING_STATS> fielding_lines_3;
    OWNED_PTRARRAY<REAL_FIELDING_RATINGS> real_fielding_ratings;
    OWNED_PTRARRAY<PLAYER_AWARD> awards;
    OWNED_PTRARRAY<PLAYER_STREAK> streaks;
    OWNED_PTRARRAY<PLAYER_LEAGUE_LEADER> league_leaders;
    OWNED_PTRARRAY<SCOUTING_REPORT> scouting_reports;
    std::vector<PITCH_MIX_ENTRY> pitch_mix;   // rebuilt by the ratings code; not stored


    // ---- Ratings operations, defined in src/model/ratings/ ----
    // Pitch repertoire and stuff (pitch_repertoire.cpp).
    // Gives the pitches in *pitches (in: the pitches to refit without
    // new_repertoire) ratings whose starter stuff reaches target_stuff;
    // role 0 takes his own. A non-pitcher gets a fastball of 1 alone.
    void generate_pitch_repertoire(PITCH_SET *pitches, bool new_repertoire, int pitcher_role, bool few_pitches,
                                   bool varied_mix, double target_stuff);
    int count_pitches(bool talent) const;                      // rated true pitches (or pitch talents)
    VOND_STRING get_pitch_list_text(bool best_only) const;    // the true pitches, best first
    int get_average_pitch_rating(bool ceiling) const;          // rounded; 0 without pitches
    std::optional<PITCH> get_signature_pitch() const;         // a true pitch he throws, or none
    // Engine rates (rate_conversions.cpp).
    void store_triples_ratio(const BATTING_RATES &rates);
    // Split ratios, overall and displayed ratings (split_ratios.cpp,
    // displayed_ratings.cpp).
    double get_pitch_mix_platoon_factor() const;
    void store_split_ratios(bool ignore_pitch_mix);
    void apply_split_ratios();
    // After a step has made his current ratings (player_rating_steps.cpp):
    // the development factors, which are the split ratios, taken from the
    // true vsR and vsL sets, then the vsR and overall sets rebuilt from vsL
    // by them, every rating within 1..255; and his service years, days,
    // options and Rule 5 protection from his experience and the league's
    // settings, with random parts (nothing without a league).
    void store_rating_factors(bool ignore_pitch_mix);
    void compute_ratings_from_potential();
    void set_service_time_from_experience(const LEAGUE *league);
    void compute_overall_from_splits();
    void split_overall_ratings();
    void compute_true_stuff();
    void compute_displayed_stuff(bool keep_stuff);
    void show_true_ratings();   // with the loaded world's show_potential_below_actual
    void show_true_ratings(bool show_potential_below_actual);
    void fold_ground_fly_into_movement();
    void blend_pitch_ratings_with_velocity();
    // Position and defensive ratings (position_ratings.cpp); positions 1..9.
    int16_t get_defensive_rating(bool main_weights_only, bool scale_by_experience, int at_position) const;
    // get_defensive_rating(false, true / false, at) at every position at
    // once, for the game set-up; position 0 is 0.
    void get_defensive_ratings(int16_t scaled[FIELDING_POSITION_COUNT], int16_t unscaled[FIELDING_POSITION_COUNT]) const;
    int16_t get_position_rating(int at_position, bool scale_by_experience) const;
    int get_best_position(bool experienced_only);
    int get_game_double_play_rating() const;
    uint8_t game_position = 0;         // not stored; his position in the game being played
    // Pitcher grade, fatigue and availability (fatigue.cpp). The starter
    // grade is 0 (cannot start) .. 4, graded in the league (0: his own), or
    // in the main league for the potential grade. Days since pitched 0..6.
    int get_starting_pitcher_grade(int32_t grading_league_id, bool potential) const;
    FATIGUE_STATE *get_fatigue_state(FATIGUE_STATE *state, bool force_starter) const;
    bool is_available_to_play(bool require_rested) const;
    void update_condition_code();
    int get_days_since_pitched() const;
    void shift_fatigue_window();   // the daily step of the window and the points
    int16_t &condition_code() { return aux_1; }
    int16_t condition_code() const { return aux_1; }
    uint8_t removed_from_game = 0;     // not stored; set by the engine when he has left the game
    // Not stored: the season whose lines the league's ratings-from-statistics
    // run reads, and the world year in which it was last advanced.
    int32_t ratings_stats_year = 0;
    int32_t ratings_stats_year_set = 0;
    // Role expectation (value_grades.cpp): sets expectation from his league's
    // value averages. A recent closer has a regular-season line of the last
    // four years with at least 5 saves and more than 0.3 saves a game.
    void compute_role_expectation();
    bool was_recent_closer() const;
    // Season performance and playing-time share (season_performance.cpp),
    // over his regular-season lines of a year and level (0 any). The
    // current season is his league's (its parent's), else the world's year.
    double compute_stats_value(int year, int level);
    SEASON_STATS_SUM season_stats_sum(int year);   // the judgement of compute_stats_value(year, 0)
    int get_current_season_year() const;
    double get_current_stats_value();
    // Stores values.season_performance; this season's sum is taken from
    // this_season when it was made for the same season, class and kind.
    // noted is the world when the caller knows its inputs to the judgement
    // to stand as its last note found them (null: not known, nothing held
    // is used).
    void update_season_performance(const SEASON_STATS_SUM *this_season = nullptr, const WORLD *noted = nullptr);
    double get_playing_time_share(int year, int level);   // percent of a full season
    // ---- end of the ratings operations ----
    // Scouted ratings (scouted_ratings.cpp): shows the player as the
    // organisation of that coach sees him (coach -1: the scouting agency),
    // or his true ratings with scouting off or 100 % accurate; false, with
    // every displayed block 0, when there is no such report.
    static bool load_scouted_ratings(int32_t player_id, int32_t coach_id);

    // ---- Statistics queries (player_queries.cpp, player_membership.cpp,
    // player_line_lists.cpp, player_splits.cpp). None changes a line; the
    // ones that sum leave their result in the cached totals. Lists: the
    // real-life lines are the _2 lists, the neutralized ones the _3 lists,
    // the kept plate-appearance lines at_bat_lines.
    int16_t mlb_service_days_last_year() const { return aux_22; }
    int32_t external_player_id() const { return aux_16; }
    void set_external_player_id(int32_t id) { aux_16 = id; }

    // Rookie: career innings (pitchers, at most 25) or at-bats (at most
    // 130) in the league before this season, and service days before this
    // season below the league's minimum.
    bool is_rookie(int32_t league_id);
    bool has_ten_five_rights() const;
    bool will_have_ten_five_rights_soon() const;
    bool has_first_season_service(int32_t league_id) const;

    // Membership; both lists means batting, then pitching lines. Year 0 in
    // played_for_team_in_year is the team's league's year, and then any
    // game line of that team counts as well.
    bool played_for_team_in_year(int32_t year, int32_t team_id) const;
    // Year 0's test given that year.
    bool played_for_team_this_season(int32_t year, int32_t team_id) const;
    // A batting or pitching season line of the year with the team.
    bool has_season_line_with_team(int32_t year, int32_t team_id) const;
    // Through the team's involvement cache, else by scanning.
    bool played_for_team_in_year_cached(int32_t year, const TEAM *team) const;
    bool has_line_with_team_in_year(int32_t year, int32_t team_id) const;
    // Sub-league -1 any, else the line's team's sub-league must match.
    bool has_batting_stats_for_year(int32_t year, int32_t sub_league, int32_t league_id) const;
    bool played_in_league_this_season(int32_t league_id, bool with_affiliates) const;
    bool played_in_league_cached(const LEAGUE *league) const;
    bool has_stats_in_league(int32_t league_id) const;
    bool has_line_at_level(int32_t level, int32_t year) const;   // year 0 any
    bool has_line_with_team(int32_t team_id) const;
    bool has_top_level_line() const;   // Major League or International
    bool played_spring_training_in_league(int32_t league_id) const;
    // Overall lines of the batting list, the pitching list for pitchers.
    int count_seasons_with_team(int32_t team_id) const;
    int count_season_lines(int32_t league_id, int32_t year) const;
    bool first_line_in_league_has_year(int32_t year, int32_t league_id) const;
    bool has_real_line_after(int32_t year) const;
    bool has_real_line_in_year(int32_t year) const;
    int32_t get_real_team_in_year(int32_t year) const;   // 0 none
    // League 0 any, sub-league -1 any; 0 none.
    int32_t get_team_in_league(int32_t league_id, int32_t sub_league) const;

    // Years of the oldest and newest line (league 0 any), 0 when none.
    int32_t get_first_year(int32_t league_id) const;
    int32_t get_last_year(int32_t league_id) const;
    int32_t get_last_real_year() const;
    int32_t get_last_year_played() const;

    // Positions and levels. get_most_played_position leaves the career
    // fielding totals of position 9 in fielding_totals.
    int get_most_played_position(int32_t league_id, int age_limit);
    int get_main_position_in_year(int32_t year, int32_t league_id, int32_t team_id) const;
    bool is_main_position_in_year(int32_t year, int32_t league_id, int32_t team_id, int at_position) const;
    int get_real_main_position(int32_t year);
    int get_main_level_in_year(int32_t year) const;

    // Games-weighted averages of one real-life fielding factor, the games
    // into *games; 1.0 without games. Mode 2 takes every year, else only
    // year - mode (mode 1: the year itself).
    double avg_real_fielding_factor(int mode, int32_t year, int at_position, int32_t *games) const;
    double avg_real_catcher_factor_a(int32_t year, int mode, int32_t *games) const;
    double avg_real_catcher_factor_b(int32_t year, int mode, int32_t *games) const;
    double avg_real_outfield_factor(int mode, int32_t year, int32_t *games) const;
    double avg_real_position_factor(int mode, int32_t year, int at_position, int32_t *games) const;

    // The distinct teams he faced this season, batting games first.
    void get_opponent_teams_this_season(std::vector<int32_t> *team_ids) const;
    // 0..1000 into stats_season_count; the other player's career totals
    // are in his cached totals already.
    void calc_comparable_score(PLAYER *other, int32_t league_id, int age_limit);

    // Line lists (player_line_lists.cpp): each empties the list and fills
    // it with his own lines (newest first before any sort); year, level 0
    // any, split exact. The lists own nothing.
    void get_batting_lines(std::vector<BASIC_BATTING_STATS *> *list, int32_t year, int level, int split) const;
    void get_pitching_lines(std::vector<BASIC_PITCHING_STATS *> *list, int32_t year, int level, int split) const;
    void get_major_batting_lines(std::vector<BASIC_BATTING_STATS *> *list) const;
    void get_major_pitching_lines(std::vector<BASIC_PITCHING_STATS *> *list) const;
    void get_minor_batting_lines(std::vector<BASIC_BATTING_STATS *> *list) const;
    void get_minor_pitching_lines(std::vector<BASIC_PITCHING_STATS *> *list) const;
    void get_fielding_lines(std::vector<BASIC_FIELDING_STATS *> *list, int32_t year, int level) const;
    void get_real_batting_lines(std::vector<BASIC_BATTING_STATS *> *list, int level, int split) const;
    void get_real_pitching_lines(std::vector<BASIC_PITCHING_STATS *> *list, int level, int split) const;
    void get_real_fielding_lines(std::vector<BASIC_FIELDING_STATS *> *list, int level) const;
    void get_neutral_batting_lines(std::vector<BASIC_BATTING_STATS *> *list, int level, int split) const;
    void get_neutral_pitching_lines(std::vector<BASIC_PITCHING_STATS *> *list, int level, int split) const;
    void get_neutral_fielding_lines(std::vector<BASIC_FIELDING_STATS *> *list, int level) const;
    // Adds (him, year) to the league's and the team's involvement cache
    // (made when missing) where they exist; false only when an add fails.
    bool add_to_involvement_caches(int32_t year, int32_t league_id, int32_t team_id);

    // Statistics by split (player_splits.cpp) into the cached totals.
    void get_batting_stats_by_type(int split, int32_t league_id, int level, int32_t team_id, int second_split);
    void get_pitching_stats_by_type(int split, int32_t league_id, int level, int32_t team_id, int second_split);
    // A pitcher's opponents' batting from the plate appearances of the
    // batters he faced (player_id set to each batter).
    void sum_selected_game_batting_lines(const std::vector<SHORT_BATTING_STATS *> &lines, int split,
                                         int32_t league_id, int level, int32_t team_id, int second_split);
    // ---- end of the statistics queries

    // ---- Positional strength: the score the report scorers leave for the
    // team queries to sum and rank by. Not stored.
    int32_t work_score = 0;
    // ---- end of the positional strength block

    // ---- Service time: the player's side of the league's free-agency
    // queries (player_service.cpp, player_ability.cpp, player_market.cpp).
    // Every regular-season line of his current season year names one team,
    // and he has at least one.
    bool played_full_season_for_one_team() const;
    // His contract class in the league (0 any): 2..9 a fielding position,
    // 11 starter, 12 reliever, 13 closer, from his pitches and this season's
    // (else last season's) lines (player_ability.cpp).
    int determine_role(int32_t league_id) const;
    // ---- end of the service time block

    // ---- The game engine's per-game block: only the engine writes it,
    // fresh for every game; not stored with the player (the game file
    // carries it). Clearing also resets game_position and the positions
    // he played this game.
    PLAYER_GAME_BLOCK game_block;
    void clear_game_block();
    // ---- end of the per-game block

    // Not stored: his batting conversions of the plate appearances, one for
    // each hand of the pitchers he meets by each factor of the pair (its
    // slot a guess, matchup_rates.cpp), kept with all they were worked out
    // from: the set chosen for the matchup, his form of the day (its bits),
    // his speed and his triples ratio (kept_matchup_rates.cpp). Both kinds
    // of kept conversion lie after the game block, outside the bytes a
    // game's set-up asks memory for (prefetch_game_player). The inputs of
    // either kind are a key of kept_key.h. The batting ones (1.4 KB) are
    // made when a game sets him up (or he first bats): free agents and the
    // draft pools never are, and a league lets go of its players' at the
    // regular season's end.
    struct KEPT_BATTING_INPUTS {
        uint64_t chosen = 0;   // the chosen set's bits
        uint64_t form = 0;
        uint64_t triples_ratio = 0;
        uint8_t speed = 0;
        uint8_t filled = 0;
        uint8_t unused[6] = {};
    };
    struct KEPT_BATTING_CONVERSION {
        KEPT_BATTING_INPUTS inputs;
        BATTING_RATING_SET ratings;   // as the form and the conversion left them
        BATTING_RATES rates;
    };
    static constexpr int KEPT_BATTING_CONVERSIONS = 10;   // two hands by five factors
    using KEPT_BATTING_TABLE = std::array<KEPT_BATTING_CONVERSION, KEPT_BATTING_CONVERSIONS>;
    std::unique_ptr<KEPT_BATTING_TABLE> kept_batting_conversions;

    // Not stored: his pitching conversions of the plate appearances, one for
    // each side of the plate he faces, kept with all they were worked out
    // from (kept_matchup_rates.cpp): his set of the day and five of his
    // bytes, and the league's babip (its bits).
    struct KEPT_PITCHING_INPUTS {
        uint64_t base_babip = 0;
        PITCHING_RATING_SET ratings;
        uint8_t ground_fly = 0;
        uint8_t fastball = 0;   // with the knuckleball, whether he is a knuckleballer
        uint8_t knuckleball = 0;
        uint8_t throws = 0;
        int16_t height = 0;
        uint8_t filled = 0;
        uint8_t unused[3] = {};
    };
    struct KEPT_PITCHING_CONVERSION {
        KEPT_PITCHING_INPUTS inputs;
        PITCHING_RATES rates;
    };
    static constexpr int KEPT_PITCHING_CONVERSIONS = 2;   // batting right, left
    using KEPT_PITCHING_TABLE = std::array<KEPT_PITCHING_CONVERSION, KEPT_PITCHING_CONVERSIONS>;
    // Made when he first pitches (a pitcher's with a game's set-up), let go
    // with the batting table: most players never pitch.
    std::unique_ptr<KEPT_PITCHING_TABLE> kept_pitching_conversions;

    // ---- The database dump's player tables (player_sql.cpp): 0 players,
    // 1 players_batting, 2 players_pitching, 3 players_fielding, 4
    // players_roster_status, 5 players_contract, 6
    // players_contract_extension, 7 players_value. Each table starts with
    // player_id, team_id and league_id; another type shows the unknown-type
    // box after those. The rating columns carry the true ratings and leave
    // the shown ones as they are; money is scaled by the world's financial
    // coefficient. The copy also brings age up to the world's date.
    static bool sqldb_create_fields_list_in_table_object(SQLDB_TABLE_OBJECT *table, int32_t table_type);
    bool sqldb_copy_values_into_table_object(int32_t table_type, SQLDB_TABLE_OBJECT *table);

    // ---- Personality, durability and record upkeep (src/model/ratings/
    // player_upkeep.cpp, player_ids.cpp) ----
    // After the database was renumbered: best_contract_offer_id becomes 0,
    // and every name, nation, city, team, league, player and scout id he
    // holds, in his own fields, contracts and lists, takes its new id (an id
    // without an entry stays).
    void apply_changed_ids(const ID_CHANGE_TABLE *table);
    // 1 clubhouse leader, 2 troublemaker, 3 selfish, 4 humble, 5 fan
    // favourite, 0 none of them.
    int get_personality_type() const;
    // The makeup paragraph of a scouting report, into *text.
    void write_personality_text(VOND_STRING *text) const;
    // 1 iron man, 2 durable, 3 normal, 4 fragile, 5 wrecked; the word with
    // its trailing blank ("Normal" has none) into *text.
    int get_durability() const;
    void get_durability_text(VOND_STRING *text) const;
    void induct_into_hall_of_fame(int16_t year);
    // ---- end of the personality, durability and record upkeep block

    // ---- Projected season from ratings (src/model/ratings/projected_season.cpp):
    // his displayed overall ratings (talent ones when potential) against a
    // league-average pitcher and batter of the league (0: the main league),
    // as a scout would quote them, into batting_totals and pitching_totals.
    void project_season(int32_t league_id, bool potential);
    // His true split set against that pitcher hand (1 right, 2 left),
    // blended as the traditional lineup selection weighs it, unrounded,
    // into batting_totals; his league's, else the main league's averages.
    void project_batting_line(int pitcher_hand, bool traditional);
    // ---- end of the projected season block

    // ---- Ability, loyalty and morale (player_ability.cpp) ----
    // 20..80 in the league (0: the main league; its parent grades), by the
    // world's rating switches; 0 without a league.
    int get_ability_rating(int32_t league_id, bool current);
    int get_current_ability_rating(int32_t league_id) { return get_ability_rating(league_id, true); }
    int get_potential_ability_rating(int32_t league_id) { return get_ability_rating(league_id, false); }
    // The current rating on true ratings by the AI's evaluation, in stars
    // (3 without a league) and as a tier 1..7; the world's switches are as
    // they were afterwards.
    double get_ability_stars();
    int get_ability_tier();
    // 0..100: his loyalty grows with his seasons with the team.
    int get_loyalty_to_team(int32_t team_id) const;
    // 1..100 from his events and the four components, which are first cut
    // back to their limits (stored).
    int compute_morale();
    // ---- end of the ability, loyalty and morale block

    // ---- Draft signing, roster and contract tests (draft_signing.cpp,
    // roster_tests.cpp). The negotiation lives in the two stored draft offer
    // records: draft_offer_1 the offer under negotiation, draft_offer_2 the
    // previous one and the projected round; aux_13 counts offers.
    int16_t &draft_offer_count() { return aux_13; }
    uint8_t &projected_round() { return draft_offer_2.flag_5; }
    int32_t &offer_bonus() { return draft_offer_1.value_1; }
    uint8_t &offer_includes_ml() { return draft_offer_1.flag_1; }
    uint8_t &offer_ml_years() { return draft_offer_1.flag_2; }
    int32_t &offer_ml_salary() { return draft_offer_1.value_2; }
    uint8_t &offer_evaluated() { return draft_offer_1.flag_3; }
    uint8_t &draft_offer_status() { return draft_offer_1.flag_4; }   // 1 accepted, 2, 3, 6, 7 not
    uint8_t &draft_offer_pending() { return draft_offer_1.flag_5; }
    CALENDAR_DATE &draft_offer_date() { return draft_offer_1.date; }
    int32_t &previous_offer_bonus() { return draft_offer_2.value_1; }
    uint8_t &previous_offer_ml() { return draft_offer_2.flag_1; }
    uint8_t &previous_offer_ml_years() { return draft_offer_2.flag_2; }
    int32_t &previous_offer_ml_salary() { return draft_offer_2.value_2; }
    // Team 0: none. 1 hardest to sign .. 5.
    int get_draft_signability(int32_t team_id);
    bool intends_to_go_to_college();
    bool demands_major_league_contract(int32_t in_league_id);
    // Years 0 in leagues where draftees sign minor-league contracts only.
    void compute_draft_ml_contract_demand(int *years, int32_t *salary);
    bool signs_for_slot(int32_t team_id);
    int get_draft_patience(int32_t team_id);
    void make_draft_offer_at_demand(int32_t team_id);
    void submit_draft_offer();
    void clear_draft_negotiation();
    // 1 signs, 0 rejected, 2 breaks off, 3 no answer today.
    int respond_to_draft_offer();
    bool is_pending_free_agent() const;
    bool wants_to_test_free_agency(int32_t team_id);
    bool wants_no_trade_clause();
    bool declines_assignment(int32_t team_id);   // 0: his team
    bool refuses_removal_from_secondary_roster();
    bool is_recently_signed() const;             // may not be traded yet
    int get_reply_mood(int32_t team_id);
    // ---- Market salary and league contracts (player_market.cpp,
    // league_contracts.cpp). Outputs stay as they were without a player's
    // league; the flag leaves out the other leagues' markets.
    void compute_market_demand(int32_t in_league_id, bool own_league_only, int32_t *salary, int *years);
    void make_market_contract(int32_t in_league_id, PLAYER_CONTRACT *market, bool own_league_only);
    void make_league_contract(PLAYER_CONTRACT *offer, int32_t in_league_id, bool own_league_only,
                              bool skip_renewal);
    // 0.2..1; below 1 the contract is scaled down and maybe shortened.
    double apply_playing_time_factor(PLAYER_CONTRACT *offer, int32_t in_league_id);
    int get_demanded_pitcher_role(int32_t in_league_id);   // 11, 13 or 0
    int get_future_salary_cost();
    // ---- Contract demands (contract_demands.cpp). kind 0 a new contract,
    // 1 an extension; asking: what he opens with, else what he accepts.
    // Team 0 in the wrappers: the first team of the main league; the salary
    // and years wrappers answer 0 when he will not negotiate with the team.
    void compute_contract_demand(CONTRACT_OFFER *out, int32_t team_id, int kind, bool asking, bool own_league_only);
    void add_demand_clauses(PLAYER_CONTRACT *demand, bool asking, int kind, double playing_time);
    void make_counter_demand(CONTRACT_OFFER *out, const CONTRACT_OFFER &offer, bool extension);
    void make_extension_offer(int32_t team_id, CONTRACT_OFFER *out);
    void get_contract_demand(int32_t team_id, CONTRACT_OFFER *out);
    void get_contract_asking_demand(int32_t team_id, CONTRACT_OFFER *out);
    void get_extension_demand(int32_t team_id, CONTRACT_OFFER *out);
    void get_extension_asking_demand(int32_t team_id, CONTRACT_OFFER *out);
    int32_t get_asking_salary(int32_t team_id);
    int get_asking_years(int32_t team_id);
    int32_t get_extension_asking_salary(int32_t team_id);
    // -5..5: how much more he wants to play for team a than for team b.
    int get_interest_gap_grade(int32_t team_a_id, int32_t team_b_id);
    // ---- end of the contract demands
    // ---- Decisions on his offers (offer_decisions.cpp). An offer's answer:
    // code 1 the best so far, 2 short of it (gap -1..-3, detail years), 3
    // the wrong kind, 7 no no-trade clause, 8 no interest in the team, 11 not
    // better than his best from the same team, 12 a role he cannot play.
    struct OFFER_RESPONSE {
        int16_t code = 0;
        int16_t gap = 0;
        int16_t detail = 0;
    };
    void compare_offer_with_best(const CONTRACT_OFFER &offer, const CONTRACT_OFFER *best, OFFER_RESPONSE *response);
    // ---- end of the decisions
    // ---- Interest, negotiation mood, salary grade (player_interest.cpp).
    int get_interest_in_team(int32_t in_team_id, bool league_weighting);   // 0..100
    int get_negotiation_mood(int32_t in_team_id);                          // 100 open
    // 0 a major-league player to the team's league, 1 marginal, 2 minor only.
    int get_salary_grade_for_team(int32_t in_team_id, bool skip_affiliate_test);
    bool is_available_to_league(int32_t in_league_id);
    // The draft league, forgotten (draft_league_id 0) when it, or its
    // parent, is no loaded league; as is_available_to_league does first.
    const LEAGUE *forget_unloaded_draft_league();
    VOND_STRING get_roster_status_marks() const;
    // ---- The offer list (player_offers.cpp): recent offers are submitted,
    // not withdrawn and at most 30 days old; "latest" searches run from the
    // end of the list.
    int16_t count_offering_teams() const;   // teams with a recent offer
    bool has_recent_offer() const;
    // Numbered after the team's earlier submitted offers, dated now.
    void submit_contract_offer(CONTRACT_OFFER *offer);
    // Submitted, not withdrawn, by offer_number.
    void list_team_offers(std::vector<CONTRACT_OFFER *> *list, uint8_t kind, int32_t from_team_id) const;
    // The team's unsubmitted offer of the kind, made (in the offer table)
    // when there is none; null without a loaded league.
    CONTRACT_OFFER *get_draft_offer(uint8_t kind, int32_t from_team_id, bool *created);
    CONTRACT_OFFER *find_open_extension_offer(int32_t from_team_id) const;         // latest unanswered
    CONTRACT_OFFER *find_answered_offer(uint8_t kind, int32_t from_team_id) const;   // latest answered
    bool has_offer_from_team(uint8_t kind, int32_t from_team_id) const;             // submitted, unanswered
    bool has_offer_awaiting_decision(uint8_t kind) const;   // and not asked for a response
    bool refuses_team(int32_t from_team_id);
    bool refuses_team(const REFUSAL_ASK &ask);
    bool best_offer_is_from(int32_t from_team_id) const;
    // ---- Events (src/model/ratings/player_events.cpp): within 60 days.
    bool has_recent_event(int event_type) const;
    // ---- end of the contract and market block

    // ---- Popularity (src/model/ratings/popularity.cpp) ----
    // Both leave a locked popularity alone. The local value never falls
    // below the national one, but for one player in fifty; the national one
    // moves a step towards its target, which it returns (7 after a drug
    // suspension).
    void update_local_popularity();
    int update_national_popularity();
    // ---- end of the popularity block

    // A pitcher's role from his season in his league (pitcher_role.cpp):
    // starter when more than half his games were starts, closer when his
    // saves pass 0.3 of them, else reliever; no games leaves it.
    void update_role_from_stats();

    // ---- The daily update, injuries and suspensions (src/model/ratings/
    // player_daily_update.cpp, injury_course.cpp, injury_announcements.cpp).
    // Quiet days allocate nothing and read only his own fields and the
    // world's settings. The injury date is dl_date (1 January 1800 when
    // healed); injury_left 1000 marks a diagnosis still pending.
    void daily_update();
    void update_injury();
    void check_off_field_injury();
    void check_drug_suspension();
    // text: the incident, a single blank (" was injured.") or empty.
    void announce_injury(bool illness, const char *text);
    // The daily pass over his offers, with the team that asks or none.
    void decide_on_contract_offers(TEAM *asking_team);
    // ---- end of the daily update block

    // ---- Award and All-Star scratch values (run time, never stored): the
    // current candidate's score and his selection position.
    double award_score = 0;
    int32_t selection_position = 0;
    // ---- end of the award scratch values

    // ---- List sort values (run time, never stored): what a player list
    // shows and sorts by, written for every listed player before the sort.
    // The 20-80 overall and potential ratings, and the status code 0..7 (5
    // injured, 6 day-to-day).
    int32_t display_overall_rating = 0;
    int32_t display_potential_rating = 0;
    int16_t status_code = 0;
    // Set by the game for the players it put into a lineup of the current
    // game, and by the substitutions view for those of its lineup.
    uint8_t game_used = 0;
    uint8_t in_lineup = 0;
    // The builders' work values: the leaders' value of a rating code, the
    // slots the lineup, depth chart, staff and draft builders rank by, and
    // the historical import's value.
    static constexpr int WORK_SLOT_COUNT = 34;
    int32_t work_value = 0;
    int32_t second_work_value = 0;
    int32_t third_work_value = 0;
    int16_t work_slots[WORK_SLOT_COUNT] = {};
    int16_t imported_value = 0;
    // ---- end of the list sort values

    // ---- Pruning and re-homing his lines (src/model/ratings/
    // statistics_pruning.cpp); league 0 means every league.
    void prune_game_statistics(int32_t pruned_league_id);
    void delete_league_statistics(int32_t deleted_league_id);
    void delete_game_and_real_statistics();
    // Lines of leagues the world does not know move to the league.
    void rehome_statistics_lines(int32_t new_league_id);
    // ---- end of the pruning block

private:
    // The stored form's fields and lists (player_io.cpp).
    template <typename MOVE> bool move_record_fields(MOVE &move, DATA_DEVICE *device, int version);
    template <typename MOVE> bool move_rating_items(MOVE &move, int version);
    template <typename MOVE> bool move_later_items(MOVE &move, int version);
    template <typename MOVE> bool move_record_lists(MOVE &move, DATA_DEVICE *device, int version);
    template <typename MOVE> bool move_team_file_fields(MOVE &move);
    void complete_read_record(int version);

public:
    // The overall sets as a read of the current record leaves them: rebuilt
    // from the splits, the stuff from the pitches (a save does it too).
    void rebuild_overall_ratings();
};

// The runs a season's batting totals are worth, from their average, on-base,
// slugging, plate appearances and steals; 0 for an average of 1 or more.
double compute_batting_runs_value(const BATTING_STATS &totals);

// The name of the player's injury: his injury table entry's, else his
// injury_text; a single blank when that is empty. The text stays valid for
// three more calls.
const char *get_injury_name(const PLAYER &player);
// The same against a given table, entry injury_id - 1.
const char *get_injury_name(const PLAYER &player, const OWNED_PTRARRAY<INJURY> &injuries);
