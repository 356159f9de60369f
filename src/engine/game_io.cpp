// game_io.cpp - the game's record: both teams' game rosters, lineups and
// players' per-game blocks, then the game's own state, its replay, its
// pitch and its log, in one fixed layout without a version.
//
// Layout invariant: one list of fields (move_game_state) serves reading
// and writing, so the two cannot drift; only the roster section, whose
// reader must find each block's player first, is written out twice.
// Players travel as ids (0 for none); an id that no longer resolves is
// skipped in lists and read as no player elsewhere. Fields that no part
// of the engine keeps yet are written as 0 and dropped when read.
#include "engine/game.h"

#include <memory>

#include "engine/game_replay.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/fielding_lines.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/stored_fields.h"

namespace {

// The stored size of one player's per-game block without its fielding
// line, and of a roster entry (its id and its block): the bound on the
// roster count.
constexpr int64_t GAME_BLOCK_BYTES = 240;
// A roster count of 25 must find room for 25 * 244 = 6100 bytes. The optional fielding line is
// left out, so this is a lower bound.
constexpr int64_t ROSTER_ENTRY_BYTES = 4 + GAME_BLOCK_BYTES;
// The least a log line takes even when its text is empty; move_log_lines uses it to bound the line
// count.
constexpr int64_t MIN_TEXT_BYTES = 4;

// Id 0 stands for no player and is never looked up; without a loaded database the result is null
// too.
PLAYER *find_player(int32_t id)
{
    DATABASE *database = get_loaded_database();
    return database && id != 0 ? database->get_player(id) : nullptr;
}

// The inverse of find_player: null becomes 0, which reads back as null.
int32_t id_of(const PLAYER *player)
{
    return player ? player->player_id : 0;
}

// Checks a stored count before anything is looped over or added, so a damaged count cannot start a
// huge read. A refusal also marks the device itself as failed.
bool count_fits(DATA_DEVICE *device, int32_t count, int64_t min_bytes)
{
    // The count widens to 64 bits before the product, so even the largest int32 count times 244
    // does not overflow. A count of 0 passes the sign test and asks for 0 bytes.
    if (count < 0 || !device->can_hold(count * min_bytes)) {
        device->failed = true;
        return false;
    }
    return true;
}

// The two directions with the game's own kinds of value on top: players
// by id, lists of players, and stored values no field keeps yet.
class GAME_READER : public STORED_FIELD_READER {
public:
    explicit GAME_READER(DATA_DEVICE *device) : STORED_FIELD_READER(device), device(device) {}
    using STORED_FIELD_READER::operator();
    // Lets the move_ templates pick a branch with if constexpr where reading and writing need
    // different calls.
    static constexpr bool READING = true;

    // The using-declaration above keeps the base class overloads visible, which this one would
    // otherwise hide. An id that finds no player stores null and still counts as a successful
    // read; false means that the id itself could not be read.
    bool operator()(PLAYER *&player)
    {
        int32_t id = 0;
        if (!device->get_int32(&id))
            return false;
        player = find_player(id);
        return true;
    }
    bool player_list(PTRARRAY &list)
    {
        int32_t count = 0;
        if (!device->get_int32(&count) || !count_fits(device, count, 4))
            return false;
        // Cleared only once the count is accepted. The list may end up shorter than the count:
        // five ids with one unknown give four players.
        list.clear_elements();
        for (int32_t i = 0; i < count; ++i) {
            int32_t id = 0;
            if (!device->get_int32(&id))
                return false;
            if (PLAYER *player = find_player(id); player && !list.add(player))
                return false;
        }
        return true;
    }
    // The zero_ methods pass over as many bytes as the writer's methods of the same names put out:
    // 4, 2 and 8. A width changed in one class has to change in the other.
    bool zero_int32() { return reserved(4); }
    bool zero_int16() { return reserved(2); }
    bool zero_double() { return reserved(8); }
    // The value is ignored when reading, so whatever was stored in this place is dropped.
    bool fixed_int32(int32_t) { return reserved(4); }

private:
    DATA_DEVICE *device;
};

// Has the same method names and signatures as GAME_READER, because the move_ templates are
// compiled once with either class. A method added to one is needed in the other as soon as a
// shared template calls it.
class GAME_WRITER : public STORED_FIELD_WRITER {
public:
    explicit GAME_WRITER(DATA_DEVICE *device) : STORED_FIELD_WRITER(device), device(device) {}
    using STORED_FIELD_WRITER::operator();
    static constexpr bool READING = false;

    // Takes a reference to match the reader, although writing does not change the pointer.
    bool operator()(PLAYER *&player) { return device->put_int32(id_of(player)); }
    bool player_list(PTRARRAY &list)
    {
        // The count includes null entries, which are written as id 0, so it matches the number of
        // ids that follow; the reader then leaves the zeros out.
        if (!device->put_int32(list.count()))
            return false;
        for (int32_t i = 0; i < list.count(); ++i)
            if (!device->put_int32(id_of(list.get_as<PLAYER>(i))))
                return false;
        return true;
    }
    bool zero_int32() { return device->put_int32(0); }
    bool zero_int16() { return device->put_int16(0); }
    bool zero_double() { return device->put_double(0); }
    bool fixed_int32(int32_t value) { return device->put_int32(value); }

private:
    DATA_DEVICE *device;
};

// No element count is stored: N comes from the array's type. Resizing an array moved through here
// therefore changes the layout of the record.
template <typename MOVE, typename T, int N> bool each(MOVE &move, T (&values)[N])
{
    for (T &value : values)
        if (!move(value))
            return false;
    return true;
}

template <typename MOVE> bool move_entry(MOVE &move, PLAYER_GAME_ENTRY &entry)
{
    return move(entry.value_a) && move(entry.value_b) && move(entry.value_c) && move(entry.value_d)
        && move(entry.value_e);
}

// One player's per-game block, rows 2 to 21 (the id before it and the
// fielding line after it differ by direction). His game position and the
// positions he played live in PLAYER.
template <typename MOVE> bool move_block(MOVE &move, PLAYER &player, PLAYER_GAME_BLOCK &block)
{
    // The && chains run left to right and stop at the first failure, so the order written here is
    // the order of the bytes. A field added, moved or resized shifts everything after it, and with
    // no version in the record existing files would be misread.
    if (!(move(block.responsible_pitcher) && move(block.lineup_value) && move(player.game_position)
          && each(move, player.game_positions_played)))
        return false;
    for (PLAYER_GAME_ENTRY &entry : block.entries)
        if (!move_entry(move, entry))
            return false;
    return each(move, block.defense_scaled) && each(move, block.defense_unscaled) && move(block.order_slot)
        && move(block.substitution_number) && move(block.entry_position) && move(block.entry_inning)
        && move(block.replaced_player_id) && move(block.game_score) && move(block.rest_at_start)
        && move(block.reached_on_error) && move(block.started) && move(block.in_game)
        && move(block.in_save_situation) && move(block.in_hold_situation) && move(block.tired_at_start)
        && move(block.entered_as_closer) && move(block.defense_assigned) && move(block.unused_flag)
        && move(block.pitches_today) && move(block.strikes_today) && move(block.pitches_seen_today)
        && move(block.pitch_limit_today) && move(block.inherited_runners)
        && move(block.inherited_runners_scored) && move(block.outs_left_on_base)
        && move(block.runners_left_on_base) && move(block.introduced) && move(block.pitcher_introduced)
        && move(block.entered_as_pitcher_introduced) && move(block.injured_in_game) && move(block.warming_up)
        && move(block.warmed_up) && move(block.logged) && move(block.pitcher_logged)
        && move(block.entered_as_pitcher_logged) && move(block.suspended_this_game)
        && move(block.record_byte_copy) && move(block.warmup_level) && move(block.times_faced_pitcher)
        && each(move, block.leader_rank) && move(block.starter_grade) && move(block.repertoire_stuff)
        && each(move, block.defense_moves) && move(block.defense_move_count) && move(block.bases_to_earn);
}

// Rows 2 to 4 of a side: the players at the positions, the batting
// order and the lineup value. A missing team moves them through scratch.
template <typename MOVE> bool move_side_lineup(MOVE &move, TEAM *team)
{
    PLAYER *scratch_positions[GAME_POSITION_SLOTS] = {};
    LINEUP_SPOT scratch_order[LINEUP_SPOTS];
    int32_t scratch_value = 0;
    // References to arrays, not pointers, so that each() can still deduce the number of slots.
    PLAYER *(&positions)[GAME_POSITION_SLOTS] = team ? team->position_player : scratch_positions;
    LINEUP_SPOT(&order)[LINEUP_SPOTS] = team ? team->batting_order : scratch_order;
    if (!each(move, positions))
        return false;
    for (LINEUP_SPOT &slot : order)
        if (!(move(slot.player_id) && move(slot.position)))
            return false;
    // The conditional must name a variable and not a temporary copy, as the reader stores into it;
    // scratch_value therefore has to keep the type of game_lineup_value.
    return move(team ? team->game_lineup_value : scratch_value);
}

// Writes the roster's ids, then the lineup, then one block per player. get_roster_side reads the
// same order by hand, so a change here needs the matching change there. An absent team writes a
// count of 0, and no blocks follow.
bool put_roster_side(DATA_DEVICE *device, TEAM *team)
{
    GAME_WRITER move(device);
    PTRARRAY empty;
    PTRARRAY &roster = team ? team->game_players : empty;
    if (!move.player_list(roster) || !move_side_lineup(move, team))
        return false;
    for (int32_t i = 0; i < roster.count(); ++i) {
        PLAYER *player = roster.get_as<PLAYER>(i);
        if (!(device->put_int32(player->player_id) && move_block(move, *player, player->game_block)))
            return false;
        // The fielding line is optional, so a 1 or 0 goes before it to tell the reader whether one
        // follows.
        BASIC_FIELDING_STATS *line = player->cur_game_fielding_line.get();
        if (!device->put_int32(line ? 1 : 0) || (line && !line->put_to_data_device(device)))
            return false;
    }
    return true;
}

// A block whose player no longer resolves is read into scratch and
// dropped, so the rest of the record stays in step.
bool get_roster_block(DATA_DEVICE *device)
{
    GAME_READER move(device);
    int32_t id = 0;
    if (!device->get_int32(&id))
        return false;
    PLAYER *found = find_player(id);
    // Created only when the id finds nobody; move_block needs a real PLAYER because it also moves
    // his game position and positions played.
    std::unique_ptr<PLAYER> scratch_player = found ? nullptr : std::make_unique<PLAYER>();
    PLAYER &player = found ? *found : *scratch_player;
    // The block and the fielding line are read into locals and assigned after the last read
    // succeeds, so a failure part way leaves the player's old ones. His game position and
    // positions played are the exception: move_block stores them straight into the player.
    PLAYER_GAME_BLOCK block;
    if (!move_block(move, player, block))
        return false;
    int32_t has_line = 0;
    if (!device->get_int32(&has_line))
        return false;
    std::unique_ptr<BASIC_FIELDING_STATS> line;
    if (has_line != 0) {
        line = std::make_unique<BASIC_FIELDING_STATS>();
        if (!line->get_from_data_device(device))
            return false;
    }
    player.game_block = block;
    // A stored flag of 0 leaves line null, so a line the player already had is dropped and not
    // kept beside the new block.
    player.cur_game_fielding_line = std::move(line);
    return true;
}

bool get_roster_side(DATA_DEVICE *device, TEAM *team)
{
    GAME_READER move(device);
    int32_t count = 0;
    // The ids are read here rather than through player_list, because the stored count is needed
    // again for the blocks. The limit covers both the ids and the blocks still to come.
    if (!device->get_int32(&count) || !count_fits(device, count, ROSTER_ENTRY_BYTES))
        return false;
    if (team)
        team->game_players.clear_elements();
    for (int32_t i = 0; i < count; ++i) {
        int32_t id = 0;
        if (!device->get_int32(&id))
            return false;
        PLAYER *player = find_player(id);
        // With no team the ids are still read to stay in step, but nothing is added.
        if (team && player && !team->game_players.add(player))
            return false;
    }
    if (!move_side_lineup(move, team))
        return false;
    // Runs over the stored count, not over the roster's size. With 26 stored ids of which one is
    // unknown, the roster holds 25 players but 26 blocks follow, and stopping at 25 would leave
    // the next section starting inside a block.
    for (int32_t i = 0; i < count; ++i)
        if (!get_roster_block(device))
            return false;
    return true;
}

template <typename MOVE> bool move_replay(MOVE &move, DATA_DEVICE *device, GAME &game)
{
    // When writing, this is the flag to store; when reading, move replaces it with the stored one.
    int32_t present = game.replay ? 1 : 0;
    if (!move(present))
        return false;
    if constexpr (MOVE::READING) {
        // Dropped before the flag is tested, so a record without a replay leaves the game without
        // one.
        game.replay.reset();
        if (present == 0)
            return true;
        game.replay = std::make_unique<GAME_REPLAY>();
        return game.replay->get_from_data_device(device);
    } else {
        // With no replay the stored 0 is the whole section.
        return !game.replay || game.replay->put_to_data_device(device);
    }
}

template <typename MOVE> bool move_pitch(MOVE &move, GAME &game)
{
    int32_t present = game.pitch ? 1 : 0;
    if (!move(present))
        return false;
    if constexpr (MOVE::READING) {
        game.pitch = nullptr;
        if (present == 0)
            return true;
        // The pitch comes from the game's own pitch_store, not from a fresh allocation; if the
        // store hands out none, the read fails.
        game.pitch = game.pitch_store.acquire();
        if (!game.pitch)
            return false;
    } else if (!game.pitch) {
        // A writer without a pitch ends here after storing 0, just as the reader returns on 0.
        // Past this point both directions have a pitch and share the field list below.
        return true;
    }
    GAME_PITCH &pitch = *game.pitch;
    return move(pitch.pitch_type) && move(pitch.location_x_cell) && move(pitch.location_y_cell)
        && move(pitch.location_x) && move(pitch.location_y) && move(pitch.speed) && move(pitch.is_strike)
        && move(pitch.result);
}

template <typename MOVE> bool move_log_lines(MOVE &move, DATA_DEVICE *device, GAME &game)
{
    // The count to store when writing; when reading it is overwritten before use.
    int32_t count = game.game_log_lines.count();
    if (!move(count))
        return false;
    if constexpr (MOVE::READING) {
        // The count is checked before the old lines are cleared, then the stored lines replace
        // them and are not appended.
        if (!count_fits(device, count, MIN_TEXT_BYTES))
            return false;
        game.game_log_lines.clear();
        for (int32_t i = 0; i < count; ++i) {
            VOND_STRING line;
            if (!device->get_client(&line))
                return false;
            // The view is built from the stored length, so it does not search the text for a
            // terminator.
            game.game_log_lines.add(std::string_view(line.c_str(), static_cast<size_t>(line.length())));
        }
        return true;
    } else {
        for (int32_t i = 0; i < count; ++i) {
            const std::string_view line = game.game_log_lines.line(i);
            if (!device->put_bytes_with_length(line.data(), static_cast<int32_t>(line.size())))
                return false;
        }
        return true;
    }
}

// Sections B and C: the options field by field, then the phase.
template <typename MOVE> bool move_options(MOVE &move, GAME &game)
{
    // The options are dereferenced without a test, so a game must have them before it is either
    // saved or loaded.
    GAME_OPTIONS &options = *game.options;
    // Grouped by side: all six settings of side 0 come before the first of side 1.
    for (int side = 0; side < GAME_SIDES; ++side)
        if (!(move(options.human_managed[side]) && move(options.human_offense[side])
              && move(options.human_defense[side]) && move(options.human_pitching[side])
              && move(options.human_substitutions[side]) && move(options.human_baserunning[side])))
            return false;
    return move(options.uses_dh) && move(options.automatic) && move(options.pitcher_warmup)
        && move(options.park_id) && move(game.pregame) && move(game.results_posted);
}

// Sections E and F.
template <typename MOVE> bool move_player_lists(MOVE &move, GAME &game)
{
    for (int side = 0; side < GAME_SIDES; ++side) {
        // Within a side the pitchers used come first, then one list per lineup slot. Each list
        // carries its own count, so an empty slot still takes four bytes.
        if (!move.player_list(game.pitchers_used[side]))
            return false;
        for (PTRARRAY &slot : game.lineup_slot_players[side])
            if (!move.player_list(slot))
                return false;
    }
    return move.player_list(game.runners_scored) && move.player_list(game.charged_runners);
}

// Sections G to J: the injury text and the game's flags.
template <typename MOVE> bool move_flags(MOVE &move, GAME &game)
{
    // Fills a byte that no field keeps: writing stores the 0, reading puts the stored byte here
    // and forgets it.
    uint8_t zero = 0;
    if (!(move(game.injury_context) && move(game.detailed) && move(zero) && move(game.third_runner_held)
          && move(game.keep_game_log) && move(game.injury_occurred) && move(game.error_on_play)
          && move(game.ball_position_pending) && move(game.force_errors) && move(game.automatic)))
        return false;
    // These human_ flags are the game's own, held apart from those in move_options; both sets are
    // stored and restored, so a difference between them survives a save.
    for (int side = 0; side < GAME_SIDES; ++side)
        if (!(move(game.played_by_human[side]) && move(game.human_offense[side]) && move(game.human_defense[side])
              && move(game.human_pitching[side]) && move(game.human_substitutions[side])
              && move(game.human_baserunning[side]) && move(game.pitching_change_due[side])
              && move(game.day_lineup_used[side]) && move(game.live_side_flag[side])))
            return false;
    // The reserved calls hold the places of bytes without a field, four such gaps with 1, 1, 2 and
    // 1 bytes. Dropping one would shift the flags behind it.
    return move(game.dh_in_use[0]) && move(game.dh_in_use[1]) && move(game.dh_vacated) && move.reserved(1)
        && move(game.auto_decide) && move(game.order_in_progress) && move(game.runner_order_in_progress)
        && move(game.game_over) && move(game.pa_over) && move(game.fielding_changed_outcome)
        && move(game.infield_hit) && move(game.final_box_score_written) && move(game.steal_called_off)
        && move.reserved(1) && move(game.raining) && move.reserved(2) && move(game.roof_closed)
        && move(game.wet_field) && move(game.wind_changed_outcome) && move.reserved(1);
}

// Sections K to N: conditions, crowd, orders, factors and screen points.
template <typename MOVE> bool move_conditions(MOVE &move, GAME &game)
{
    // The zero_ calls in this chain keep unused places of fixed width between live fields. Giving
    // one of them a field is possible only with a value of the same width.
    return move(game.weather) && move(game.wind_speed) && move(game.wind_direction) && move(game.temperature)
        && move(game.weather_delay_minutes) && move(game.held_batting_call) && move(game.held_pitching_order)
        && move(game.crowd_base) && move(game.crowd_excitement) && move(game.crowd_excitement_2)
        && move(game.crowd_level) && move.zero_int32() && move(game.last_pitch_speed) && move.zero_int32()
        && move(game.hold_orders) && move(game.foul_ball_shown) && move(game.count_fielding_chance)
        && move(game.collision_at_plate) && move(game.log_line_to_display) && move(game.force_pitcher_injury)
        && move(game.league_doubles_modifier) && move(game.league_triples_modifier) && move(game.outs_before)
        && move.zero_int16() && move(game.ball_start_x) && move(game.ball_start_y) && move(game.home_plate_x)
        && move(game.home_plate_y) && move(game.ball_x) && move(game.ball_y);
}

// Sections O and P: the texts and each side's counts.
template <typename MOVE> bool move_side_counts(MOVE &move, GAME &game)
{
    if (!(move(game.game_notes) && move(game.recap_title) && move(game.recap_text)))
        return false;
    for (int side = 0; side < GAME_SIDES; ++side) {
        // The count on the batter is split over the two sides: side 0 carries the balls and side 1
        // the strikes. A count of 3-2 is stored as 3 among side 0's values and 2 among side 1's,
        // and balls_before and strikes_before follow the same pattern.
        int16_t &count = side == 0 ? game.balls : game.strikes;
        int16_t &count_before = side == 0 ? game.balls_before : game.strikes_before;
        if (!(move(game.double_play_names[side]) && move(game.triple_play_names[side])
              && move(game.pitcher_batting_slot[side]) && move(game.batting_order_pos[side]) && move(count)
              && move(count_before) && move(game.hits_before[side]) && move(game.errors_before[side])
              && move(game.left_on_base[side]) && move(game.substitutions_made[side])
              && move(game.roster_pitchers[side]) && move(game.double_plays_turned[side])
              && move(game.triple_plays_turned[side]) && move(game.team_game_count[side])))
            return false;
    }
    return true;
}

// Sections Q to V: the half inning, factors, bullpen, outcome and the
// plate appearance's flags.
template <typename MOVE> bool move_situation(MOVE &move, GAME &game)
{
    // The leading -1 is a constant that reading passes over; the closing zero_double likewise
    // holds an eight-byte place.
    if (!(move.fixed_int32(-1) && move(game.batting_side) && move(game.fielding_side) && move(game.outs)
          && move(game.lead_side) && move(game.inning_runs) && move(game.inning_hits) && move(game.inning_errors)
          && move(game.inning_left_on_base) && move(game.league_babip) && move(game.injury_factor)
          && move.zero_double()))
        return false;
    // Bound by reference so that each() sees the inner array with its size and the reader fills
    // the game's own array, not a copy.
    for (auto &warming : game.bullpen_warming)
        if (!each(move, warming))
            return false;
    for (auto &outcomes : game.recent_outcomes)
        if (!each(move, outcomes))
            return false;
    // Used for two separate places in the chain. It stays 0 when writing, and when reading the
    // second stored byte simply overwrites the first.
    uint8_t zero = 0;
    return move(game.attendance) && move(game.night_game) && move(game.pa_outcome) && move(game.previous_outcome)
        && move(game.pitch_result) && move(game.stats_detail) && move(game.batter_bats_left) && move(zero)
        && move(game.half_inning_start) && move(game.welcomed) && move(game.ball_in_corner)
        && move(game.outcome_pending) && each(move, game.runner_going) && each(move, game.runner_stealing)
        && move(game.sacrifice_fly) && move(game.bunt_this_pitch) && move(game.bunt_attempted)
        && move(game.extra_outs) && move(game.no_rbi_first_run) && move(game.borderline_pitch) && move(zero);
}

// Sections W to AA: the play, the clock and the game's people.
template <typename MOVE> bool move_play(MOVE &move, GAME &game)
{
    uint8_t zero = 0;
    // Written for the record, as 0 when there is no scheduled game. Reading skips it, so the GAME
    // keeps the scheduled_game it already had.
    const int32_t game_id = game.scheduled_game ? game.scheduled_game->game_id : 0;
    // The pitcher, batter, runners and other people here travel as ids. One that no longer finds a
    // player becomes null, and reading goes on.
    return move(game.batted_ball_type) && move(game.hit_zone) && move(game.fielder_range) && move(game.fielder)
        && move(game.throw_target) && move(game.relay_target) && move(game.converging_fielder)
        && move(game.retrieving_outfielder) && move(game.bypassed_infielder) && move(game.ball_speed)
        && move(game.ball_direction) && move(game.ball_depth) && move(game.ball_column) && move(game.ball_row)
        && move(game.home_run_distance) && move(game.infield_alignment) && move(game.outfield_alignment)
        && move(game.pitching_order) && move(game.batting_order_call) && move(game.previous_pitching_order)
        && move(game.elapsed_seconds) && move(game.start_seconds) && move(game.delay_happened)
        && move(game.joined_in_progress) && move(game.sides_changed) && move(zero) && move.fixed_int32(game_id)
        && move(game.pitcher) && move(game.batter) && each(move, game.runner) && each(move, game.runner_before)
        && move(game.winning_pitcher_candidate) && move(game.losing_pitcher_candidate)
        && move(game.planned_substitute) && move(game.game_save_pitcher) && move(game.player_of_the_game)
        && move(game.steal_called_off_runner);
}

// Everything after the rosters, in stored order.
template <typename MOVE> bool move_game_state(MOVE &move, DATA_DEVICE *device, GAME &game)
{
    // The order of these calls is the order of the sections in the file. The first failure stops
    // the chain, so nothing is read from a position that is already out of step.
    return move_options(move, game) && move_replay(move, device, game) && move_player_lists(move, game)
        && move_flags(move, game) && move_conditions(move, game) && move_side_counts(move, game)
        && move_situation(move, game) && move_play(move, game) && move_pitch(move, game)
        && move_log_lines(move, device, game);
}

}   // namespace

bool GAME::put_to_data_device(DATA_DEVICE *device)
{
    GAME_WRITER move(device);
    // The rosters go first, side 0 before side 1, and get_from_data_device expects the same. An
    // absent team still takes its place in the record.
    return put_roster_side(device, teams[0]) && put_roster_side(device, teams[1])
        && move_game_state(move, device, *this);
}

bool GAME::get_from_data_device(DATA_DEVICE *device)
{
    GAME_READER move(device);
    if (get_roster_side(device, teams[0]) && get_roster_side(device, teams[1]) && move_game_state(move, device, *this))
        return true;
    // A game that failed to read is played afresh: nothing read may be
    // taken for its own (a half-read replay would be written at deletion).
    replay.reset();
    // The pitch was taken from pitch_store, so letting go of it here differs from the replay,
    // which the game made for itself.
    pitch = nullptr;
    game_log_lines.clear();
    return false;
}

// Meant to run after a successful write, since it clears the per-game blocks that
// put_to_data_device stores. The rosters themselves stay in game_players; just the players' lines
// and blocks of this game are ended and cleared.
void GAME::release_after_save()
{
    for (TEAM *team : teams) {
        if (!team)
            continue;
        for (int32_t i = 0; i < team->game_players.count(); ++i) {
            PLAYER *player = team->game_players.get_as<PLAYER>(i);
            player->end_game_lines();
            player->clear_game_block();
        }
    }
}
