// league_io.cpp - the league record's stored form inside "world.dat": every
// field, list and embedded record of a league in file order, with what an
// older record version lacks and the repairs made on reading.
#include "model/leagues/league.h"

#include <memory>
#include <type_traits>

#include "model/people/stored_lists.h"
#include "model/world/record_versions.h"
#include "model/world/stored_fields.h"
#include "model/world/world.h"

namespace {

// Smallest stored size of one element of each list, for the count checks.
constexpr int64_t STORED_LEAGUE_VALUE = 5;
// A list that claims 1000 fixtures needs at least 1000 * 18 = 18000 bytes. These figures must
// never exceed the smallest real element, or the reader would refuse a sound list.
constexpr int64_t LEAGUE_IO_STORED_FIXTURE = 18;
constexpr int64_t STORED_SUB_LEAGUE_MIN = 21;
constexpr int64_t STORED_ACCOMPLISHMENT = 28;
constexpr int64_t STORED_HISTORY_MIN = 8;
constexpr int64_t STORED_NOTE_MIN = 13;
constexpr int64_t STORED_TRANS_MIN = 16;
constexpr int64_t STORED_HISTORICAL_TRANSACTION_MIN = 21;
constexpr int64_t STORED_HISTORICAL_LINEUP_MIN = 117;

// Applies only when the version equals LEAGUE_VERSION_CUSTOM_PLAYOFFS; every later record holds
// LEAGUE_QUALIFIER_ROWS rows, see move_qualifiers.
constexpr int QUALIFIER_ROWS_OF_VERSION_6 = 11;
// repair_options puts this in place of a stored 0.
constexpr uint8_t DEFAULT_DRAFT_POOL_REVEAL_DAYS = 30;
// repair_tail uses this when the record is older than version 8 or holds a 0.
constexpr uint8_t DEFAULT_DISABLED_LIST_LENGTH = 15;

// MOVE is either the stored-field reader or the writer. Because one template serves both
// directions, the order in which a record is written cannot drift from the order in which it is
// read. Here the first `count` values are moved, and `count` must not exceed the array.
template <typename MOVE, typename FIELD> bool move_run(MOVE &move, FIELD *values, int count)
{
    // The first failed value ends the run, since nothing after it would start at the right place
    // in the file.
    for (int i = 0; i < count; ++i)
        if (!move(values[i]))
            return false;
    return true;
}

// A list: an int32 count, then each element through move_one. Reading
// replaces the list, and refuses a count the device cannot hold before any
// element is made.
template <typename RECORD, typename MOVE_ONE>
bool move_list(STORED_FIELD_READER &, DATA_DEVICE *device, OWNED_PTRARRAY<RECORD> &list, int64_t min_size,
               MOVE_ONE move_one)
{
    // Cleared before the count is read, so that elements from before the read never mix with the
    // stored ones, even when reading fails halfway.
    list.clear_elements();
    return read_counted_records<RECORD>(device, min_size, list, move_one);
}

// The writing overload, picked only by the type of the first argument, so the callers need not
// know the direction. The minimum size plays no part here, as the count comes from the list in
// memory.
template <typename RECORD, typename MOVE_ONE>
bool move_list(STORED_FIELD_WRITER &, DATA_DEVICE *device, OWNED_PTRARRAY<RECORD> &list, int64_t, MOVE_ONE move_one)
{
    // The count goes first because the reader must know how many elements follow.
    if (!device->put_int32(list.count()))
        return false;
    // Each element is dereferenced, so a list to be written must hold no null entry. Skipping one
    // here would make the count already written wrong.
    for (int32_t i = 0; i < list.count(); ++i)
        if (!move_one(*list.get(i)))
            return false;
    return true;
}

// For lists whose elements the reader or writer can move whole by itself. Elements that need a
// function of their own, such as sub-leagues and notes, go through move_list with a lambda
// instead.
template <typename MOVE, typename RECORD>
bool move_client_list(MOVE &move, DATA_DEVICE *device, OWNED_PTRARRAY<RECORD> &list, int64_t min_size)
{
    return move_list(move, device, list, min_size, [&](RECORD &record) { return move(record); });
}

// The direction is settled when the template is compiled: the reader type gets read_sub_league,
// whatever else is passed gets write_sub_league.
template <typename MOVE> bool move_sub_league(MOVE &, DATA_DEVICE *device, SUB_LEAGUE &sub_league)
{
    if constexpr (std::is_same_v<MOVE, STORED_FIELD_READER>)
        return read_sub_league(device, &sub_league);
    else
        return write_sub_league(device, &sub_league);
}

// The order of the four moves is the stored order of a note; changing it makes existing files
// unreadable.
template <typename MOVE> bool move_note(MOVE &move, LEAGUE_NOTE &note)
{
    return move(note.description) && move(note.date) && move(note.note_flag_a) && move(note.note_flag_b);
}

// Items 1 to 41: identity, season flags and the rules block.
template <typename MOVE> bool move_head(MOVE &move, DATA_DEVICE *device, LEAGUE &l, int version)
{
    // A byte of the file that belongs to no field. It is written as 0 and dropped on reading, but
    // it must still be moved between the league values and the reserve roster limit, or every
    // later field would be read one byte off.
    uint8_t spare = 0;
    // The && chain runs strictly left to right and stops at the first failure, so its order is the
    // file layout. A version test placed before || skips its fields: for a record older than
    // LEAGUE_VERSION_AVERAGE_REVENUES the left side is true and the three average figures are not
    // touched, so they keep the values they had.
    return move(l.league_id) && move(l.nation_id) && move(l.language_id) && move(l.gender) && move(l.name)
        && move(l.abbr) && move(l.stats_detail) && move(l.pitcher_award_name) && move(l.hitter_award_name)
        && move(l.rookie_award_name) && move(l.defense_award_name) && move(l.historical_league)
        && move(l.days_until_deadline) && move(l.trading_deadline) && move(l.winter_meetings)
        && move(l.arbitration_offering) && move(l.show_draft_pool) && move(l.rosters_expanded)
        && move(l.league_state) && move(l.season_year) && move(l.league_level) && move(l.parent_league_id)
        && move(l.salary_market_factor) && move(l.ratings_recalc_years) && move(l.draft_generate_rounds)
        && move_client_list(move, device, l.league_values, STORED_LEAGUE_VALUE) && move(spare)
        && move(l.rules_reserve_roster_limit) && move(l.revenue_share_percent) && move(l.soft_cap_percent)
        && move(l.no_refuse_minor_assignment) && move(l.rules_rule_5) && move(l.rules_minor_league_options)
        && move(l.rules_financials) && move(l.rules_amateur_draft) && move(l.rules_fa_compensation)
        && move(l.rules_schedule_balanced) && move(l.rules_schedule_inter_league)
        && move(l.rules_schedule_force_start_day) && move(l.rules_schedule_preferred_start_day)
        && move(l.rules_active_roster_limit) && move(l.rules_secondary_roster_limit)
        && move(l.rules_expanded_roster_limit) && move(l.rules_min_service_days)
        && move(l.rules_waiver_period_length) && move(l.rules_dfa_period_length) && move(l.rules_fa_minimum_years)
        && move(l.rules_salary_arbitration_minimum_years) && move(l.rules_minor_league_fa_minimum_years)
        && move(l.rules_foreigner_limit) && move(l.rules_foreigner_pitcher_limit)
        && move(l.rules_foreigner_hitter_limit) && move(l.rules_schedule_games_per_team)
        && move(l.rules_schedule_typical_series) && move(l.rules_minimum_salary) && move(l.rules_salary_cap)
        && move(l.rules_trading) && move(l.rules_draft_pick_trading) && move(l.rules_average_attendance)
        && move(l.rules_amateur_draft_rounds) && move(l.rules_average_national_media_contract)
        && (version < LEAGUE_VERSION_AVERAGE_REVENUES
            || (move(l.average_local_media_contract) && move(l.average_player_development_budget)
                && move(l.average_merchandising_revenue)))
        && move(l.rules_national_media_contract_fixed) && move(l.rules_average_ticket_price)
        && move(l.rules_owner_decides_budget) && move(l.rules_revenue_sharing) && move(l.rules_cash_maximum)
        && move(l.rules_trades_other_leagues) && move(l.rules_free_agents_leave_other_leagues)
        && move(l.rules_free_agents_from_other_leagues) && move(l.rules_average_coach_salary)
        && move(l.league_option_a) && move(l.rules_spring_training);
}

// Items 42 to 52: dates, salaries, strategy, modifiers and league totals.
template <typename MOVE> bool move_season_setup(MOVE &move, LEAGUE &l)
{
    // Not all of the strategy is moved here: strategy_rotation_mode comes in move_tail, from
    // version 22 on.
    LEAGUE::STRATEGY_TENDENCIES &s = l.strategy;
    // No version is passed because these fields are moved for every record version. A new field
    // therefore cannot be slipped in here without a version test; it belongs at the end of
    // move_tail. The plate appearance total is stored too, but repair_body computes it afresh on
    // reading.
    return move(l.allstar_date) && move(l.draft_date) && move(l.rule_5_draft_date) && move(l.roster_expand_date)
        && move(l.trade_deadline_date) && move(l.next_draft_type) && move_stored_array(move, l.rules_player_salary)
        && move(l.start_date) && move(l.preferred_start_date) && move(s.strategy_relievers)
        && move(s.strategy_closers) && move(s.strategy_pitcher_stamina) && move(s.strategy_pinch_hit_pitchers)
        && move(s.strategy_pinch_hit_position_players) && move(s.strategy_stealing) && move(s.strategy_hit_and_run)
        && move(s.strategy_bunting) && move(s.strategy_defensive_subs) && move(s.strategy_tendency_a)
        && move(s.strategy_tendency_b) && move(s.strategy_rotation_size) && move(l.ml_equivalencies_avg)
        && move(l.ml_equivalencies_eb) && move(l.ml_equivalencies_hr) && move(l.ml_equivalencies_bb)
        && move(l.ml_equivalencies_k) && move(l.ml_equivalencies_hp) && move(l.player_creation_modifier_contact)
        && move(l.player_creation_modifier_gap) && move(l.player_creation_modifier_power)
        && move(l.player_creation_modifier_eye) && move(l.player_creation_modifier_strikeouts)
        && move(l.player_creation_modifier_stuff) && move(l.player_creation_modifier_control)
        && move(l.player_creation_modifier_movement) && move(l.player_creation_modifier_speed)
        && move(l.player_creation_modifier_fielding) && move(l.league_totals_ab) && move(l.league_totals_pa)
        && move(l.league_totals_babip) && move(l.league_totals_bb) && move(l.league_totals_d)
        && move(l.league_totals_h) && move(l.league_totals_hp) && move(l.league_totals_hr)
        && move(l.league_totals_k) && move(l.league_totals_t) && move(l.league_totals_mod_babip)
        && move(l.league_totals_mod_bb) && move(l.league_totals_mod_d) && move(l.league_totals_mod_h)
        && move(l.league_totals_mod_hp) && move(l.league_totals_mod_hr) && move(l.league_totals_mod_k)
        && move(l.league_totals_mod_t);
}

// Items 53 to 93: averages, statistics, playoffs, structure, drafts, options
// and the histories.
template <typename MOVE> bool move_body(MOVE &move, DATA_DEVICE *device, LEAGUE &l)
{
    // Like the season setup, this block is the same for every version. Of best_of only the first
    // LEAGUE_STORED_PLAYOFF_ROUNDS entries are stored, so any entries past that keep what they
    // had. The drafts are read in the middle of the block, which is why they can be told their
    // league only after it.
    return move(l.avg_rating_age) && move(l.avg_rating_overall) && move(l.avg_rating_contact)
        && move(l.avg_rating_gap) && move(l.avg_rating_power) && move(l.avg_rating_eye)
        && move(l.avg_rating_strikeouts) && move(l.avg_rating_stuff) && move(l.avg_rating_movement)
        && move(l.avg_rating_control) && move_stored_array(move, l.avg_rating_fielding)
        && move_stored_array(move, l.value_grade_table) && move_stored_array(move, l.value_table_b)
        && move_stored_array(move, l.league_batting_stats) && move(l.league_pitching_stats)
        && move_run(move, l.best_of, LEAGUE_STORED_PLAYOFF_ROUNDS) && move(l.player_creation_modifier_stamina)
        && move_stored_array(move, l.round_names) && move(l.max_round) && move(l.play_off_mode) && move(l.round)
        && move(l.num_wild_cards) && move(l.split_season) && move(l.winner) && move(l.allstar_winner)
        && move(l.allstar_winner_homefield) && move_client_list(move, device, l.playoff_fixtures, LEAGUE_IO_STORED_FIXTURE)
        && move_list(move, device, l.sub_leagues, STORED_SUB_LEAGUE_MIN,
                     [&](SUB_LEAGUE &sub_league) { return move_sub_league(move, device, sub_league); })
        && move(l.first_year_player_draft) && move(l.inaugural_draft) && move(l.rule_5_draft)
        && move(l.schedule_file_1) && move(l.schedule_file_2) && move(l.allstar_team_id0)
        && move(l.allstar_team_id1) && move(l.auto_schedule_allstar) && move(l.allstar_game)
        && move(l.historical_year) && move(l.rules_schedule_auto_adjust_dates)
        && move(l.rules_historical_import_rookies) && move(l.historical_import_path)
        && move(l.foreigner_percentage) && move(l.hof_hits) && move(l.hof_homeruns) && move(l.hof_wins)
        && move(l.hof_saves) && move(l.hof_vorp) && move(l.hof_era_wins) && move(l.hof_avg_hits) && move(l.hof_era)
        && move(l.hof_avg) && move(l.import_historical_league_totals) && move(l.import_historical_creation_modifiers)
        && move(l.auto_adjust_totals_modifiers) && move(l.disable_playoffs) && move(l.was_kvrn6) && move(l.was_65)
        && move(l.season_end_contracts_done) && move(l.start_fantasy_draft) && move(l.league_errors_modifier)
        && move(l.allow_ghost_players) && move(l.recalc_ratings_from_stats) && move(l.use_historical_transactions)
        && move(l.auto_expand_league) && move(l.expansion_mode) && move(l.expansion_protected_players);
}

// Last block of a record in the legacy format; get_from_data_device stops reading after it for
// such worlds.
template <typename MOVE> bool move_options(MOVE &move, DATA_DEVICE *device, LEAGUE &l, int version)
{
    // For a record older than LEAGUE_VERSION_EXPANSION_LIMITS the test alone is true, so the two
    // expansion fields take no bytes and reading goes on at needs_new_schedule.
    return (version < LEAGUE_VERSION_EXPANSION_LIMITS
            || (move(l.expansion_pick_limit_per_team) && move(l.expansion_auto_protect_years)))
        && move(l.needs_new_schedule) && move(l.block_fictional_players) && move(l.auto_adjust_league_strategy)
        && move(l.import_financial_settings_yearly) && move(l.avg_rating_babip) && move(l.created_age_min)
        && move(l.created_age_max) && move(l.age_maximum) && move(l.draft_feeding_mode)
        && move(l.feeder_for_league_id) && move(l.age_minimum) && move(l.league_inactive)
        && move(l.season_awards_chosen) && move(l.custom_award_name) && move(l.draft_pool_reveal_days)
        && move(l.visiting_gate_share)
        && move_client_list(move, device, l.accomplishments, STORED_ACCOMPLISHMENT)
        && move_client_list(move, device, l.histories, STORED_HISTORY_MIN);
}

// Item 102: per sub-league the rows a version holds, 50 positions each.
template <typename MOVE> bool move_qualifiers(MOVE &move, LEAGUE &l, int version)
{
    // The test is for equality because move_tail never calls this for older versions. Rows that
    // the shorter form lacks keep the values they had before the read.
    const int rows = version == LEAGUE_VERSION_CUSTOM_PLAYOFFS ? QUALIFIER_ROWS_OF_VERSION_6 : LEAGUE_QUALIFIER_ROWS;
    // A fixed block without a count: every possible sub-league is moved, however many the league
    // really has, so the size depends on the version alone.
    for (int sub_league = 0; sub_league < LEAGUE_MAX_SUB_LEAGUES; ++sub_league)
        for (int row = 0; row < rows; ++row)
            if (!move_stored_array(move, l.playoff_qualifiers[sub_league][row]))
                return false;
    return true;
}

// Item 103: 512 pairs of 10 rounds of two slots.
template <typename MOVE> bool move_pairings(MOVE &move, LEAGUE &l, int version)
{
    // Older slots are one field shorter. Moving empty_slot for them would take a byte of the next
    // slot, so it is left as it was.
    const bool has_empty_byte = version >= LEAGUE_VERSION_PAIRING_EMPTY_SLOT;
    // The side changes fastest, then the round, then the pair. That makes 512 * 10 * 2 = 10240
    // slots in every record that has custom playoffs, used or not.
    for (int pair = 0; pair < LEAGUE_PAIRING_PAIRS; ++pair)
        for (int pairing_round = 0; pairing_round < LEAGUE_PAIRING_ROUNDS; ++pairing_round)
            for (int side = 0; side < 2; ++side) {
                // Must be a reference: the same moves fill the league's own slot when reading and
                // take from it when writing.
                PLAYOFF_PAIRING_SLOT &slot = l.playoff_pairing(pair, pairing_round, side);
                if (!(move(slot.value) && move(slot.sub_league) && move(slot.division) && move(slot.position)
                      && move(slot.wild_card) && (!has_empty_byte || move(slot.empty_slot))))
                    return false;
            }
    return true;
}

// Each item's flag is followed directly by its value; the file does not hold all flags first and
// then all values.
template <typename MOVE> bool move_evolution(MOVE &move, LEAGUE &l)
{
    if (!move(l.evolution_enabled))
        return false;
    for (int item = 0; item < LEAGUE_EVOLUTION_ITEMS; ++item)
        if (!(move(l.evolution_flags[item]) && move(l.evolution_values[item])))
            return false;
    return true;
}

// Error and range modifier alternate, position by position. For records older than this block
// repair_tail fills the error modifiers only.
template <typename MOVE> bool move_position_modifiers(MOVE &move, LEAGUE &l)
{
    for (int position = 0; position < LEAGUE_FIELDING_POSITIONS; ++position)
        if (!(move(l.position_error_modifiers[position]) && move(l.position_range_modifiers[position])))
            return false;
    return true;
}

// Items 94 to 159, each from the version in its row.
template <typename MOVE> bool move_tail(MOVE &move, DATA_DEVICE *device, LEAGUE &l, int v)
{
    // A test such as v < 30 is true for a record that lacks the field, and the || then skips the
    // move. A record of version 30 thus reads both record books but not the two saved averages,
    // which begin at 31. The tests rise in file order, so a new field goes at the end with a new
    // version number. Anything put in between would shift what older files hold after it.
    return move(l.average_scouting_budget)
        && (v < 3
            || (move(l.engine_mod_sp_stamina) && move(l.engine_mod_rp_stamina) && move(l.engine_mod_groundballs)
                && move(l.engine_mod_wild_pitches) && move(l.engine_mod_passed_balls) && move(l.engine_mod_balks)
                && move(l.engine_mod_sac_bunts) && move(l.engine_mod_sac_flies) && move(l.engine_mod_sb_attempts)
                && move(l.engine_mod_sb_success) && move(l.engine_mod_grounder_dp) && move(l.retire_per_history)))
        && (v < 4 || move(l.ratings_base))
        && (v < 5 || (move(l.roles_base) && move(l.double_weight_current_year)))
        && (v < LEAGUE_VERSION_CUSTOM_PLAYOFFS
            || (move(l.custom_playoffs) && move_stored_array(move, l.playoff_home_pattern)
                && move_stored_array(move, l.playoff_first_round_seeding) && move_qualifiers(move, l, v)
                && move_pairings(move, l, v)))
        && (v < 8 || move(l.rules_disabled_list_length))
        && (v < 9 || move(l.foreigner_limit_by_team_nation))
        && (v < 10 || move(l.allow_trading_recent_draftees))
        && (v < 11 || move(l.rookie_fielding_ratings_base))
        && (v < 12 || (move(l.inaugural_draft_salaries) && move(l.draft_pool_allowance)))
        && (v < 13 || move(l.pitcher_stamina_base))
        && (v < LEAGUE_VERSION_POSITION_MODIFIERS || move_position_modifiers(move, l))
        && (v < 16 || (move(l.league_value_v16_a) && move(l.league_value_v16_b)))
        && (v < 17 || move(l.engine_mod_outfield_assists))
        && (v < 18 || move(l.predefined_draft_values))
        && (v < 19 || move(l.auto_control_engine_totals))
        && (v < 20 || (move(l.league_average_a) && move(l.league_average_b)))
        && (v < 21
            || (move_client_list(move, device, l.league_potential_values, STORED_LEAGUE_VALUE)
                && move_stored_array(move, l.potential_grade_table)))
        && (v < 22 || move(l.strategy.strategy_rotation_mode))
        && (v < 23 || (move(l.advanced_draftee_signing) && move(l.slot_bonus_baseline)))
        && (v < 24 || move_stored_array(move, l.league_fielding_stats))
        && (v < 25 || move(l.draft_signing_flag))
        && (v < 26 || move(l.had_supplemental_round))
        && (v < 28 || (move(l.engine_mod_line_drive_dp) && move(l.league_running_total)))
        && (v < 29 || move(l.record_books[0]))
        && (v < 30 || move(l.record_books[1]))
        && (v < 31 || (move(l.saved_avg_rating_movement) && move(l.saved_avg_rating_power)))
        && (v < 32 || move_evolution(move, l))
        && (v < 33 || (move(l.miss_seasons_per_history) && move(l.hof_waiting_years)))
        && (v < 34 || move(l.schedule_rebuild_pending))
        && (v < 35
            || move_list(move, device, l.league_notes, STORED_NOTE_MIN,
                         [&](LEAGUE_NOTE &note) { return move_note(move, note); }))
        && (v < 36 || move(l.skip_potential_recalc))
        && (v < LEAGUE_VERSION_TEN_FIVE_RULE || move(l.ten_five_rule))
        && (v < 38 || (move(l.league_option_v38) && move(l.reserve_clause_era)))
        && (v < 39 || move_client_list(move, device, l.transactions, STORED_TRANS_MIN))
        && (v < 40 || move(l.structure_changed))
        && (v < 41 || (move(l.cut_salary_owed) && move(l.multi_year_contracts) && move(l.guaranteed_contracts)))
        && (v < 43 || move(l.international_free_agents))
        && (v < 44
            || (move(l.use_historical_lineups)
                && move_client_list(move, device, l.historical_transactions, STORED_HISTORICAL_TRANSACTION_MIN)
                && move_client_list(move, device, l.historical_lineups, STORED_HISTORICAL_LINEUP_MIN)))
        && (v < 45 || move(l.postseason_roster_rules))
        && (v < LEAGUE_VERSION_HIDDEN_VALUES || move_stored_array(move, l.hidden_random_values))
        && (v < 48 || move(l.potential_ratings_base))
        && (v < 51 || move(l.career_record_book))
        && (v < 52 || move(l.association_id))
        && (v < 56 || move(l.playoff_reseed))
        && (v < 57 || move(l.playoff_wildcards_seeded_lowest))
        && (v < 58 || move(l.random_rookies_all_eras))
        && (v < 59 || move(l.cba_2012_rules))
        && (v < 60 || move(l.region_id))
        && (v < 61 || move(l.import_rookies_as_free_agents))
        && (v < 62 || move(l.broadcast_real_time_sim))
        && (v < 63 || move(l.hof_disabled))
        && (v < 64 || move(l.fed_league_id));
}

// The money unit of a minimum salary.
int32_t salary_step_for(int32_t minimum_salary)
{
    // BOUNDS holds the highest salary of each step, itself included, and STEPS has one entry more
    // for salaries above the last bound.
    constexpr int32_t BOUNDS[] = {500, 10000, 20000, 50000, 100000, 250000};
    constexpr int32_t STEPS[] = {1, 10, 100, 200, 1000, 5000, 10000};
    int step = 0;
    // A minimum of 40000 passes 500, 10000 and 20000 and stops at 50000, so index 3 gives a step
    // of 200. Exactly 500 still gives 1, and 501 gives 10. The test step < 6 comes first to keep a
    // salary above 250000 from reading past BOUNDS; it ends at 10000.
    while (step < 6 && minimum_salary > BOUNDS[step])
        ++step;
    return STEPS[step];
}

// The column "on reading" of items 1 to 41, then the fix-ups after item 41.
void repair_head(LEAGUE &l)
{
    // A stored 0 counts as not set and becomes the neutral factor.
    if (l.salary_market_factor == 0)
        l.salary_market_factor = 1.0;
    // Only 0, 1 and 2 are kept; any other mode becomes 1.
    if (l.rules_revenue_sharing > 2)
        l.rules_revenue_sharing = 1;
    // A league that shares revenue at 0 percent gets both defaults together, so whatever soft cap
    // was read is replaced by 120 as well.
    if (l.rules_revenue_sharing != 0 && l.revenue_share_percent == 0) {
        l.revenue_share_percent = 20;
        l.soft_cap_percent = 120;
    }
    // The target field is one byte, hence the cast; the rounds of the amateur draft stand in when
    // no number was stored.
    if (l.draft_generate_rounds == 0)
        l.draft_generate_rounds = static_cast<uint8_t>(l.rules_amateur_draft_rounds);
    // The step is not among the stored fields, so it has to follow from the minimum salary that
    // move_head has just read.
    l.derive_salary_step();
    // Arbitration cannot begin after free agency: with free agency after 3 years and arbitration
    // after 4, arbitration is set to 0. Equal figures stay.
    if (l.rules_fa_minimum_years < l.rules_salary_arbitration_minimum_years)
        l.rules_salary_arbitration_minimum_years = 0;
}

void repair_body(LEAGUE &l)
{
    // The stored total gives way to the sum of its parts, so 500 at-bats, 50 walks and 5 hit
    // batters give 555.
    l.league_totals_pa = l.league_totals_ab + l.league_totals_bb + l.league_totals_hp;
    // Written as a negated range so that a NaN, for which both comparisons are false, is also
    // replaced by 1.0. The bounds 0.1 and 2 themselves are accepted.
    if (!(l.player_creation_modifier_stamina >= 0.1 && l.player_creation_modifier_stamina <= 2))
        l.player_creation_modifier_stamina = 1.0;
    if (l.winner < 0)
        l.winner = 0;
    // Only 0 and 1 name an all-star side; any other number falls back to 0.
    if (l.allstar_winner != 0 && l.allstar_winner != 1)
        l.allstar_winner = 0;
    // Has to happen before repair_tail, which copies this modifier to every position of an older
    // league.
    if (l.league_errors_modifier == 0)
        l.league_errors_modifier = 1.0;
}

void repair_options(LEAGUE &l)
{
    // Zero days counts as not set. This can run only after move_options, which reads the field.
    if (l.draft_pool_reveal_days == 0)
        l.draft_pool_reveal_days = DEFAULT_DRAFT_POOL_REVEAL_DAYS;
}

// Defaults of the fields a version lacks, besides the constructor's.
void repair_tail(LEAGUE &l, int version)
{
    // A record of version 8 or later can hold a 0 as well, so the value is tested along with the
    // version.
    if (version < 8 || l.rules_disabled_list_length == 0)
        l.rules_disabled_list_length = DEFAULT_DISABLED_LIST_LENGTH;
    if (version < 9)
        l.foreigner_limit_by_team_nation = 0;
    // Such a record knows one error modifier for the whole league, so each position starts with
    // it. repair_body has already turned a 0 into 1.0.
    if (version < LEAGUE_VERSION_POSITION_MODIFIERS)
        for (double &modifier : l.position_error_modifiers)
            modifier = l.league_errors_modifier;
    // Leagues from before the field existed get the rule switched on.
    if (version < LEAGUE_VERSION_TEN_FIVE_RULE)
        l.ten_five_rule = 1;
    // The values are drawn here because the record has none; a newer record must keep its stored
    // ones, or the league would change at each load.
    if (version < LEAGUE_VERSION_HIDDEN_VALUES)
        l.draw_hidden_random_values();
}

// The drafts learn their league, and the first-year draft its kind.
void tell_drafts_league(LEAGUE &l)
{
    // Used by both reading and writing. The kind of the inaugural and rule 5 drafts is left alone
    // here; on reading, tell_records_league decides about the inaugural one.
    l.first_year_player_draft.league_id = l.league_id;
    l.first_year_player_draft.draft_type = DRAFT_TYPE_FIRST_YEAR;
    l.inaugural_draft.league_id = l.league_id;
    l.rule_5_draft.league_id = l.league_id;
}

// After reading: the inaugural draft is one again, unless an expansion draft
// is still to be held (nothing sets it up again before its day, and run as an
// inaugural draft it would free the players it did not pick); and every book
// learns its league.
void tell_records_league(LEAGUE &l)
{
    tell_drafts_league(l);
    // An expansion draft that is finished does not count, so its slot returns to being the
    // inaugural draft.
    const bool expansion_ahead =
        l.inaugural_draft.draft_type == DRAFT_TYPE_EXPANSION && !l.inaugural_draft.finished;
    if (!expansion_ahead)
        l.inaugural_draft.draft_type = DRAFT_TYPE_INAUGURAL;
    // The record books are read only in move_tail, so this has to run once more after the tail.
    for (RECORD_BOOK &book : l.record_books)
        book.league_id = l.league_id;
    l.career_record_book.league_id = l.league_id;
}

} // namespace

// salary_step follows from rules_minimum_salary alone, so this must be called again whenever that
// salary changes.
void LEAGUE::derive_salary_step()
{
    salary_step = salary_step_for(rules_minimum_salary);
}

// Reads the blocks in the order put_to_data_device writes them and repairs each before a later
// step relies on it. On false the league may be partly filled, since nothing is rolled back.
bool LEAGUE::get_from_data_device(DATA_DEVICE *device)
{
    int version = 0;
    // The version comes before all fields and decides which of them exist, so an unreadable one
    // ends the read before anything is touched.
    if (!get_readable_record_version(RECORD_KIND::LEAGUE, device, &version))
        return false;
    // A league that already belongs to a world keeps it.
    if (!world)
        world = get_world_being_loaded();
    STORED_FIELD_READER read(device);
    forget_unsettled_totals();   // the totals read carry their own rates
    // If the head breaks off, neither the repairs nor the telling of the league id run.
    if (!move_head(read, device, *this, version))
        return false;
    repair_head(*this);
    // The && keeps move_body from starting at a wrong place after a failed season setup.
    const bool body_read = move_season_setup(read, *this) && move_body(read, device, *this);
    // The repairs judge values such as the winner and the totals, so they wait until the whole
    // block has been read.
    if (body_read)
        repair_body(*this);
    // The drafts learn their league as soon as they are read, as do the
    // record books and the career book when reading stops early.
    tell_records_league(*this);
    if (!body_read || !move_options(read, device, *this, version))
        return false;
    repair_options(*this);
    check_historical_database();
    // A record of the legacy format ends here. Reading the tail would run into whatever follows
    // the league, so this counts as success and repair_tail is not applied.
    if (get_world_legacy_format())
        return true;
    // The result is kept rather than returned at once, so that the defaults and league ids are set
    // even when the tail breaks off.
    const bool tail_read = move_tail(read, device, *this, version);
    repair_tail(*this, version);
    tell_records_league(*this);
    return tail_read;
}

// The drafts are told the league and their kind before they are written.
bool LEAGUE::put_to_data_device(DATA_DEVICE *device)
{
    tell_drafts_league(*this);
    // The rates are stored together with the totals, and the reader drops unsettled totals instead
    // of working the rates out, so they must be settled before the first field is written.
    settle_total_rates();
    STORED_FIELD_WRITER write(device);
    // Same blocks in the same order as the reader, with the current record version, so the version
    // tests let through every field that version holds. A failed write stops the chain and leaves
    // a partial record on the device.
    return move_head(write, device, *this, current_record_version(RECORD_KIND::LEAGUE))
        && move_season_setup(write, *this) && move_body(write, device, *this)
        && move_options(write, device, *this, current_record_version(RECORD_KIND::LEAGUE))
        && move_tail(write, device, *this, current_record_version(RECORD_KIND::LEAGUE));
}
