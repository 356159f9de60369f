// player_io.cpp - the player's stored record in players.dat and retired.dat,
// every version from 1 to 44, and his shorter block in a single-team file.
#include "model/people/player.h"

#include <algorithm>
#include <cstdint>
#include <type_traits>

#include "model/people/stored_lists.h"
#include "model/world/record_versions.h"
#include "model/world/stored_fields.h"
#include "utilities/game_random.h"

namespace {

constexpr int32_t PLAYER_IO_HIDDEN_NUMBER_RANGE = 10000000;
constexpr int32_t OLD_SKIPPED_PITCH_BYTES = 11;   // after the shown velocity, up to version 7
constexpr int32_t OLD_SKIPPED_VALUE_BYTES = 5;    // where extra_value stands from version 16
constexpr int32_t TEAM_FILE_RESERVED_BYTES = 13;

// The rating factors in stored order; entry 9 follows from version 37.
constexpr int STORED_FACTOR_ORDER[] = {0, 4, 1, 2, 3, 5, 6, 7, 8};

// The smallest stored size of an element of each list, for the count check.
constexpr int64_t MIN_BATTING_LINE = BASIC_BATTING_STATS::STORED_SIZE - 1;
constexpr int64_t MIN_PITCHING_LINE = BASIC_PITCHING_STATS::STORED_SIZE - 1;
constexpr int64_t MIN_FIELDING_LINE = 42;

template <typename MOVE> bool player_io_move_batting_set(MOVE &move, BATTING_RATING_SET &set)
{
    return move(set.contact) && move(set.gap) && move(set.power) && move(set.eye) && move(set.strikeouts)
        && move(set.hp);
}

template <typename MOVE> bool move_pitching_set(MOVE &move, PITCHING_RATING_SET &set)
{
    return move(set.stuff) && move(set.control) && move(set.movement) && move(set.balk) && move(set.hp)
        && move(set.wild_pitch);
}

template <typename MOVE> bool move_batting_misc(MOVE &move, BATTING_MISC_RATINGS &misc)
{
    return move(misc.bunt) && move(misc.bunt_for_hit) && move(misc.hitter_type) && move(misc.groundball_pct);
}

// The eleven pitches in pitch order, the cutter left out.
template <typename MOVE> bool move_pitches_except_cutter(MOVE &move, PITCH_SET &pitches)
{
    for (int index = 0; index < PITCH_COUNT; ++index)
        if (index != static_cast<int>(PITCH::CUTTER) && !move(pitches.rating[index]))
            return false;
    return true;
}

template <typename MOVE> bool player_io_move_fielding_set(MOVE &move, FIELDING_RATING_SET &set)
{
    return move(set.infield_range) && move(set.infield_arm) && move(set.turn_doubleplay) && move(set.outfield_range)
        && move(set.outfield_arm) && move(set.catcher_arm) && move(set.catcher_ability) && move(set.infield_error)
        && move(set.outfield_error);
}

template <typename MOVE> bool move_running_set(MOVE &move, RUNNING_RATING_SET &set)
{
    return move(set.speed) && move(set.stealing) && move(set.baserunning);
}

// A list: an int32 count, then each element in its own stored form. Reading
// replaces the list; a count the device cannot hold fails before anything
// is made.
template <typename RECORD>
bool move_list(STORED_FIELD_READER &, DATA_DEVICE *device, OWNED_PTRARRAY<RECORD> &list, int64_t min_size)
{
    list.clear_elements();
    return read_counted_records<RECORD>(device, min_size, list,
                                        [device](RECORD &record) { return record.get_from_data_device(device); });
}

template <typename RECORD>
bool move_list(STORED_FIELD_WRITER &, DATA_DEVICE *device, OWNED_PTRARRAY<RECORD> &list, int64_t)
{
    if (!device->put_int32(list.count()))
        return false;
    for (int32_t i = 0; i < list.count(); ++i) {
        RECORD *record = list.get(i);
        if (!record || !record->put_to_data_device(device))
            return (device->failed = true, false);
    }
    return true;
}

// A list through the span writer goes through the device itself, each
// record then putting its own fields.
template <typename RECORD>
bool move_list(STORED_SPAN_WRITER &move, DATA_DEVICE *, OWNED_PTRARRAY<RECORD> &list, int64_t min_size)
{
    return move.through_device([&](DATA_DEVICE *device) {
        STORED_FIELD_WRITER write(device);
        return move_list(write, device, list, min_size);
    });
}

// The reader's twin: the list read through the device itself, each record
// then reading its own fields.
template <typename RECORD>
bool move_list(STORED_SPAN_READER &move, DATA_DEVICE *, OWNED_PTRARRAY<RECORD> &list, int64_t min_size)
{
    return move.through_device([&](DATA_DEVICE *device) {
        STORED_FIELD_READER read(device);
        return move_list(read, device, list, min_size);
    });
}

// A hidden number stored negative is drawn again: 1..10,000,000.
void redraw_if_negative(int32_t *number)
{
    if (*number >= 0)
        return;
    const double draw = game_random_unit();
    *number = std::min(1 + static_cast<int32_t>(draw * PLAYER_IO_HIDDEN_NUMBER_RANGE), PLAYER_IO_HIDDEN_NUMBER_RANGE);
}

template <typename FIELD> void take_when_zero(FIELD *second, FIELD true_value)
{
    if (*second == 0)
        *second = true_value;
}

// Season lists read back by year ascending; equal years keep the stored
// order, and fielding lines of one year go by position.
template <typename LINE> int by_year_order(const LINE *left, const LINE *right)
{
    if (!left || !right)
        return 0;
    if (left->year != right->year)
        return left->year < right->year ? -1 : 1;
    if constexpr (std::is_same_v<LINE, BASIC_FIELDING_STATS>) {
        if (left->position != right->position)
            return left->position < right->position ? -1 : 1;
    }
    return 0;
}

// A list of lines already in that order is left as it is, its revision too:
// the save sorts every list twice and the load once, and a sort would make
// every player's kept season lines be found again. The stable sort of such
// a list is the list itself. Not with a null line: it compares equal to
// anything, so the order about it is the sort's own.
template <typename LINE> bool goes_by_year_order(const OWNED_PTRARRAY<LINE> &lines)
{
    const LINE *previous = nullptr;
    for (int32_t i = 0; i < lines.count(); ++i) {
        const LINE *line = lines.get(i);
        if (!line || (previous && by_year_order(previous, line) > 0))
            return false;
        previous = line;
    }
    return true;
}

template <typename LINE> void sort_by_year(OWNED_PTRARRAY<LINE> &lines)
{
    if (!goes_by_year_order(lines))
        lines.sort(by_year_order<LINE>);
}

template <typename MOVE> bool move_draft_offer(MOVE &move, DRAFT_SIGNING_OFFER &offer)
{
    return move(static_cast<DATA_DEVICE_CLIENT &>(offer));
}

// The strategy overrides, as the record and the team-file block store them.
template <typename MOVE> bool move_strategy(MOVE &move, PLAYER &player)
{
    return move(player.strategy_override_team)
        && move(player.strategy_stealing)
        && move(player.strategy_running)
        && move(player.strategy_hit_run)
        && move(player.strategy_bunt_for_hit)
        && move(player.strategy_sac_bunt)
        && move(player.strategy_hook_start)
        && move(player.strategy_hook_relief)
        && move(player.strategy_pitch_count)
        && move(player.strategy_only_allow_single_inning_saves)
        && move(player.strategy_pitch_around)
        && move(player.strategy_sticky_lineup)
        && move(player.strategy_sticky_position)
        && move(player.strategy_no_pinch_if_rested)
        && move(player.strategy_never_pinch_hit)
        && move(player.strategy_defensive_sub)
        && move(player.strategy_never_defensive_sub_for);
}

// The roster and service status, as the record and the team-file block
// store it.
template <typename MOVE> bool move_roster_status(MOVE &move, PLAYER &player)
{
    return move(player.roster_uniform_number)
        && move(player.playing_level)
        && move(player.is_active)
        && move(player.is_on_secondary)
        && move(player.is_on_dl)
        && move(player.is_on_dl60)
        && move(player.just_signed)
        && move(player.must_be_active)
        && move(player.designated_for_assignment)
        && move(player.mlb_service_years)
        && move(player.secondary_service_years)
        && move(player.pro_service_years)
        && move(player.mlb_service_days)
        && move(player.secondary_service_days)
        && move(player.pro_service_days)
        && move(player.mlb_service_days_this_year)
        && move(player.secondary_service_days_this_year)
        && move(player.pro_service_days_this_year)
        && move(player.dl_days_this_year)
        && move(player.is_on_waivers)
        && move(player.irrevocable_waivers)
        && move(player.days_on_waivers)
        && move(player.days_on_waivers_left)
        && move(player.days_on_dfa_left)
        && move(player.claimed_team_id)
        && move(player.last_day_on_waivers)
        && move(player.options_used)
        && move(player.option_used_this_year)
        && move(player.years_protected_from_rule_5);
}

} // namespace

// Items 9 to 21 of the stored form: strategy and ratings, absent for a
// retired player before version 4.
template <typename MOVE> bool PLAYER::move_rating_items(MOVE &move, int version)
{
    if (!move_strategy(move, *this))
        return false;
    BATTING_RATINGS &shown_batting = batting_ratings;
    BATTING_RATINGS &true_batting = true_batting_ratings;
    PITCHING_RATINGS &shown_pitching = pitching_ratings;
    PITCHING_RATINGS &true_pitching = true_pitching_ratings;
    const bool batting = player_io_move_batting_set(move, shown_batting.overall)
        && player_io_move_batting_set(move, shown_batting.vsr)
        && player_io_move_batting_set(move, shown_batting.vsl)
        && player_io_move_batting_set(move, shown_batting.talent)
        && player_io_move_batting_set(move, true_batting.overall)
        && player_io_move_batting_set(move, true_batting.vsr)
        && player_io_move_batting_set(move, true_batting.vsl)
        && player_io_move_batting_set(move, true_batting.talent)
        && move_batting_misc(move, shown_batting.misc)
        && move_batting_misc(move, true_batting.misc);
    const bool pitching = batting
        && move_pitching_set(move, shown_pitching.overall)
        && move_pitching_set(move, shown_pitching.vsr)
        && move_pitching_set(move, shown_pitching.vsl)
        && move_pitching_set(move, shown_pitching.talent)
        && move_pitching_set(move, true_pitching.overall)
        && move_pitching_set(move, true_pitching.vsr)
        && move_pitching_set(move, true_pitching.vsl)
        && move_pitching_set(move, true_pitching.talent);
    if (!pitching)
        return false;
    const int cutter = static_cast<int>(PITCH::CUTTER);
    const bool pitches = (version < PLAYER_VERSION_PITCHES_BLOCK
                          || (move_pitches_except_cutter(move, shown_pitching.pitches)
                              && move_pitches_except_cutter(move, true_pitching.pitches)
                              && move_pitches_except_cutter(move, shown_pitching.pitches_talent)
                              && move_pitches_except_cutter(move, true_pitching.pitches_talent)))
        && (version < PLAYER_VERSION_SECOND_PITCH_TALENTS || move_pitches_except_cutter(move, second_pitches_talent))
        && (version < PLAYER_VERSION_CUTTER
            || (move(true_pitching.pitches.rating[cutter])
                && move(true_pitching.pitches_talent.rating[cutter])
                && move(second_pitches_talent.rating[cutter])
                && move(shown_pitching.pitches.rating[cutter])
                && move(shown_pitching.pitches_talent.rating[cutter])));
    return pitches
        && move(shown_pitching.misc.velocity)
        && (version >= PLAYER_VERSION_PITCHES_BLOCK || move.reserved(OLD_SKIPPED_PITCH_BYTES))
        && move(shown_pitching.misc.stamina)
        && move(shown_pitching.misc.ground_fly)
        && move(shown_pitching.misc.hold)
        && move(true_pitching.misc.velocity)
        && (version >= PLAYER_VERSION_PITCHES_BLOCK || move_pitches_except_cutter(move, true_pitching.pitches_talent))
        && move(true_pitching.misc.stamina)
        && move(true_pitching.misc.ground_fly)
        && move(true_pitching.misc.hold)
        && player_io_move_fielding_set(move, fielding_ratings)
        && player_io_move_fielding_set(move, true_fielding_ratings)
        && move_stored_array(move, fielding_experience)
        && move_running_set(move, scouted_running_ratings)
        && move_running_set(move, running_ratings);
}

// Items 26 to 51: popularity, morale, babip, second talents and everything
// later versions added.
template <typename MOVE> bool PLAYER::move_later_items(MOVE &move, int version)
{
    BATTING_RATINGS &shown_batting = batting_ratings;
    BATTING_RATINGS &true_batting = true_batting_ratings;
    const bool early = move(values.stats_value)
        && move(values.stats_mod)
        && move(values.ratings_value)
        && move(trade_status)
        && move(local_pop)
        && move(national_pop)
        && move(draft_protected)
        && move(player_text_1)
        && (version < PLAYER_VERSION_PLAYER_TEXTS || (move(player_text_2) && move(player_text_3)))
        && move(morale)
        && move(morale_player_performance)
        && move(morale_team_performance)
        && move(morale_team_transactions)
        && move(expectation)
        && move(morale_player_role)
        && move(shown_batting.overall.babip)
        && move(shown_batting.vsr.babip)
        && move(shown_batting.vsl.babip)
        && move(shown_batting.talent.babip)
        && move(true_batting.overall.babip)
        && move(true_batting.vsr.babip)
        && move(true_batting.vsl.babip)
        && move(true_batting.talent.babip)
        && move(new_signing_days)
        && move(aux_8)
        && move(popularity_fixed)
        && move(waivers_cleared)
        && move(prospect_rank)
        && move(second_pitching_talent.stuff)
        && move(second_pitching_talent.control)
        && move(second_pitching_talent.movement)
        && move(second_batting_talent.contact)
        && move(second_batting_talent.gap)
        && move(second_batting_talent.power)
        && move(second_batting_talent.eye)
        && move(second_batting_talent.strikeouts)
        && move(second_batting_talent.babip)
        && move(strategy_force_position)
        && move(discovered_days)
        && move(draft_bonus_demand)
        && (version >= PLAYER_VERSION_EXTRA_VALUE ? move(extra_value) : move.reserved(OLD_SKIPPED_VALUE_BYTES))
        && move(school_level);
    if (!early)
        return false;
    if (version >= PLAYER_VERSION_RATING_FACTORS)
        for (int factor : STORED_FACTOR_ORDER)
            if (!move(rating_factors[factor]))
                return false;
    const bool middle = (version < PLAYER_VERSION_VALUE_EXTRA_1 || (move(aux_10) && move(values.pitching_stats_value)))
        && move(aux_11)
        && move(is_suspended)
        && move(suspension_games)
        && move(drug_suspensions)
        && (version < PLAYER_VERSION_ARBITRATION
            || (move(arbitration_demand) && move(arbitration_offer) && move(offered_arbitration)))
        && (version < PLAYER_VERSION_HIDDEN_NUMBER_5 || move(hidden_number_5))
        && (version < PLAYER_VERSION_INJURY_LENGTH || (move(injury_setbacks) && move(injury_length)))
        && (version < PLAYER_VERSION_AUX_12 || move(aux_12))
        && (version < PLAYER_VERSION_VALUE_EXTRA_2 || (move(value_extra_2) && move(value_extra_3)))
        && (version < PLAYER_VERSION_VALUE_EXTRA_4 || move(value_extra_4))
        && (version < PLAYER_VERSION_DRAFT_OFFERS
            || (move(aux_13) && move_draft_offer(move, draft_offer_1) && move_draft_offer(move, draft_offer_2)))
        && (version < PLAYER_VERSION_DRAFT_PICK
            || (move(was_drafted)
                && move(draft_offer_1.flag_5)
                && move(draft_offer_2.flag_5)
                && move(draft_supplemental)
                && move(draft_overall_pick)))
        && (version < PLAYER_VERSION_INJURY_TEXT || (move(failed_to_sign_draft) && move(injury_text)));
    if (!middle)
        return false;
    return (version < PLAYER_VERSION_AUX_14 || move(aux_14))
        && (version < PLAYER_VERSION_AUX_15 || move(aux_15))
        && (version < PLAYER_VERSION_RETIREMENT_YEAR || move(retirement_year))
        && (version < PLAYER_VERSION_AUX_16 || move(aux_16))
        && (version < PLAYER_VERSION_SIGNED_MAJOR || move(signed_major_contract))
        && (version < PLAYER_VERSION_SCHOOL_ID || move(school_id))
        && (version < PLAYER_VERSION_POSITION_CONVERTED || move(position_converted))
        && (version < PLAYER_VERSION_CLEARED_WAIVERS || move(cleared_irrevocable_waivers))
        && (version < PLAYER_VERSION_LOCK_TO_TEAM || move(strategy_lock_to_team))
        && (version < PLAYER_VERSION_IMPORT_FLAGS
            || (move(import_on_dl) && move(import_on_40_man_roster) && move(aux_17)))
        && (version < PLAYER_VERSION_POP_MODIFIERS || (move(national_pop_modifier) && move(local_pop_modifier)))
        && (version < PLAYER_VERSION_AUX_18 || move(aux_18))
        && (version < PLAYER_VERSION_AUX_19 || move(aux_19))
        && (version < PLAYER_VERSION_PENDING_INJURY
            || (move(pending_injury_id)
                && move(pending_injury_left)
                && move(pending_injury_career_ending)
                && move(rehab_days)
                && move(dl_date)))
        && (version < PLAYER_VERSION_PENDING_DTD || (move(pending_injury_dtd) && move(pending_dtd_injury_effect)))
        && (version < PLAYER_VERSION_RATE_FACTOR || move(rating_factors[RATING_FACTOR_COUNT - 1]))
        && (version < PLAYER_VERSION_DESIGNATED_DURING_REHAB || move(designated_during_rehab))
        && (version < PLAYER_VERSION_BENCH_DAYS || move(strategy_bench_days))
        && (version < PLAYER_VERSION_HIDDEN_NUMBER_6 || move(hidden_number_6))
        && (version < PLAYER_VERSION_AUX_20 || (move(aux_20) && move(aux_21)))
        && (version < PLAYER_VERSION_AUX_22 || move(aux_22))
        && (version < PLAYER_VERSION_AUX_23 || move(aux_23))
        && (version < PLAYER_VERSION_DRAFT_LIST_UNAVAILABLE || move(unavailable_for_draft_lists));
}

// Items 52 to 59: the owned lists.
template <typename MOVE> bool PLAYER::move_record_lists(MOVE &move, DATA_DEVICE *device, int version)
{
    if constexpr (is_stored_reading<MOVE>)
        clear_real_fielding_ratings();   // whatever the version
    return move_list(move, device, scouting_reports, SCOUTING_REPORT::MIN_STORED_SIZE)
        && (version < PLAYER_VERSION_REAL_FIELDING
            || move_list(move, device, real_fielding_ratings, REAL_FIELDING_RATINGS::STORED_SIZE))
        && move_list(move, device, events, PLAYER_EVENT::STORED_SIZE)
        && move_list(move, device, batting_lines_2, MIN_BATTING_LINE)
        && move_list(move, device, pitching_lines_2, MIN_PITCHING_LINE)
        && move_list(move, device, fielding_lines_2, MIN_FIELDING_LINE)
        && move_list(move, device, batting_lines, MIN_BATTING_LINE)
        && move_list(move, device, game_batting_lines, MIN_BATTING_LINE)
        && move_list(move, device, at_bat_lines, SHORT_BATTING_STATS::STORED_SIZE)
        && move_list(move, device, batter_vs_pitcher_lines, INDIVIDUAL_BATTING_STATS::STORED_SIZE)
        && move_list(move, device, pitching_lines, MIN_PITCHING_LINE)
        && move_list(move, device, game_pitching_lines, MIN_PITCHING_LINE)
        && move_list(move, device, fielding_lines, MIN_FIELDING_LINE)
        && move_list(move, device, awards, PLAYER_AWARD::STORED_SIZE)
        && move_list(move, device, streaks, PLAYER_STREAK::STORED_SIZE)
        && move_list(move, device, league_leaders, PLAYER_LEAGUE_LEADER::STORED_SIZE)
        && (version < PLAYER_VERSION_LINES_3
            || (move_list(move, device, batting_lines_3, MIN_BATTING_LINE)
                && move_list(move, device, pitching_lines_3, MIN_PITCHING_LINE)
                && move_list(move, device, fielding_lines_3, MIN_FIELDING_LINE)));
}

// Items 2 to 59, after the person's record.
template <typename MOVE> bool PLAYER::move_record_fields(MOVE &move, DATA_DEVICE *device, int version)
{
    // The contract belongs to its player: a read gives it the player's id,
    // and a write stores the same, so that the record reads back as written.
    if constexpr (!is_stored_reading<MOVE>)
        contract.player_id = player_id;
    const bool status = move(historical_id)
        && move(historical_team_id)
        && move(aux_1)
        && move(best_contract_offer_id)
        && move(injury_is_injured)
        && move(injury_dl_left)
        && move(injury_left)
        && move(injury_id)
        && move(prone_overall)
        && move(prone_leg)
        && move(prone_back)
        && move(prone_arm)
        && move(injury_career_ending)
        && move(injury_dtd_injury)
        && move(dtd_injury_effect)
        && move(aux_2)
        && move(fatigue_played_today)
        && move(fatigue_points)
        && move_stored_array(move, fatigue_pitches)
        && move_roster_status(move, *this)
        && move(static_cast<DATA_DEVICE_CLIENT &>(contract))
        && move(static_cast<DATA_DEVICE_CLIENT &>(contract_extension));
    if (!status)
        return false;
    if constexpr (is_stored_reading<MOVE>)
        contract.player_id = player_id;
    const bool has_ratings = version >= PLAYER_VERSION_RETIRED_WITH_RATINGS || !retired;
    return (!has_ratings || move_rating_items(move, version))
        && move(position)
        && move(role)
        && move(aux_3)
        && move(aux_4)
        && move(values.offensive_value)
        && move(values.offensive_value_talent)
        && move(values.offensive_value_vsl)
        && move(values.offensive_value_vsr)
        && move(values.leadoff_value_vsl)
        && move(values.leadoff_value_vsr)
        && move(values.pitching_value)
        && move(values.pitching_value_talent)
        && move(values.pitching_value_vsl)
        && move(values.pitching_value_vsr)
        && move_stored_array(move, values.value_list)
        && move(values.overall_value)
        && move(values.overall_value_vsl)
        && move(values.overall_value_vsr)
        && move(values.talent_value)
        && move(values.career_value)
        && move(values.running_value)
        && move(values.stealing_value)
        && move(values.season_performance)
        && move(college)
        && move(draft_year)
        && move(draft_round)
        && move(draft_pick)
        && move_counted_flag(move, draft_eligible)
        && move(draft_league_id)
        && move(aux_5)
        && move_counted_flag(move, hidden)
        && move(hidden_number_1)
        && move(hidden_number_2)
        && move(recent_form_a)
        && move(recent_form_b)
        && move(turned_coach)
        && move(newly_acquired)
        && move(retirement_announced)
        && move(free_agent_type)
        && move(hidden_number_3)
        && move(hidden_number_4)
        && move(draft_team_id)
        && move(hall_of_fame)
        && move(has_received_arbitration)
        && move(was_traded)
        && move(aux_7)
        && move(rust)
        && move(inducted)
        && (version >= PLAYER_VERSION_PITCHES_BLOCK
            || move(true_pitching_ratings.pitches_talent.rating[static_cast<int>(PITCH::CUTTER)]))
        && move_later_items(move, version)
        && move_record_lists(move, device, version);
}

// What the reader does once the record is in: hidden numbers and second
// talents filled, old factors derived, season lists sorted, and the overall
// ratings rebuilt from the splits where that version's stored ones are not
// trusted.
void PLAYER::complete_read_record(int version)
{
    redraw_if_negative(&hidden_number_3);
    redraw_if_negative(&hidden_number_4);
    const PITCHING_RATING_SET &true_pitching = true_pitching_ratings.talent;
    take_when_zero(&second_pitching_talent.stuff, true_pitching.stuff);
    take_when_zero(&second_pitching_talent.control, true_pitching.control);
    take_when_zero(&second_pitching_talent.movement, true_pitching.movement);
    const BATTING_RATING_SET &true_batting = true_batting_ratings.talent;
    take_when_zero(&second_batting_talent.contact, true_batting.contact);
    take_when_zero(&second_batting_talent.gap, true_batting.gap);
    take_when_zero(&second_batting_talent.power, true_batting.power);
    take_when_zero(&second_batting_talent.eye, true_batting.eye);
    take_when_zero(&second_batting_talent.strikeouts, true_batting.strikeouts);
    take_when_zero(&second_batting_talent.babip, true_batting.babip);

    // A retired player of an old file has no ratings to derive anything from.
    const bool has_ratings = version >= PLAYER_VERSION_RETIRED_WITH_RATINGS || !retired;
    if (has_ratings && version < PLAYER_VERSION_RATING_FACTORS) {
        // The current ratings come from the factors; the talents stay.
        const BATTING_RATING_SET batting_talent = true_batting_ratings.talent;
        const PITCHING_RATING_SET pitching_talent = true_pitching_ratings.talent;
        const PITCHING_RATING_SET second_talent = second_pitching_talent;
        store_split_ratios(false);
        apply_split_ratios();
        true_batting_ratings.talent = batting_talent;
        true_pitching_ratings.talent = pitching_talent;
        second_pitching_talent = second_talent;
    }
    sort_season_lines();
    if (has_ratings
        && (version < PLAYER_VERSION_LINES_3
            || (version > PLAYER_VERSION_PITCHES_BLOCK && version < PLAYER_VERSION_OVERALL_AS_PLAYED)))
        rebuild_overall_ratings();
}

// The overall sets from the splits (a stored stuff kept). The computation
// also passes the split and talent sets through the rate conversions, which
// would move the stored talents a little at every load: they keep their
// stored values, so a load and a save leave a record as it was.
void PLAYER::rebuild_overall_ratings()
{
    const BATTING_RATINGS stored_batting = true_batting_ratings;
    const PITCHING_RATINGS stored_pitching = true_pitching_ratings;
    const PITCHING_RATING_SET stored_second_talent = second_pitching_talent;
    compute_overall_from_splits();
    const BATTING_RATING_SET batting_overall = true_batting_ratings.overall;
    const PITCHING_RATING_SET pitching_overall = true_pitching_ratings.overall;
    true_batting_ratings = stored_batting;
    true_batting_ratings.overall = batting_overall;
    true_pitching_ratings = stored_pitching;
    true_pitching_ratings.overall = pitching_overall;
    // The stuff the pitcher played by stays: it follows his pitches only
    // when a development step reapplies his splits, and his velocity and
    // role move it between those steps, so that working it out afresh here
    // would make a saved or loaded league play on unlike the one saved.
    if (stored_pitching.overall.stuff != 0)
        true_pitching_ratings.overall.stuff = stored_pitching.overall.stuff;
    second_pitching_talent = stored_second_talent;
}

bool PLAYER::get_from_data_device(DATA_DEVICE *device)
{
    own_value_inputs_held = false;   // the block read was computed elsewhere
    int version = 0;
    if (!get_readable_record_version(RECORD_KIND::PLAYER, device, &version))
        return false;
    if (!PERSON::get_from_data_device(device))
        return false;
    clear_scouting_reports();
    if (!get_stored_fields(device, [&](auto &read) { return move_record_fields(read, device, version); }))
        return false;
    complete_read_record(version);
    // The stats parts were stored as worked out, against the league scales
    // of their day: a read keeps them (a 0 too: a part worked out before his
    // first game stays 0 until the next refresh, as it did before the save),
    // so his values come back as they were saved rather than from scales
    // that the load works out anew from those very values.
    stats_value_valid = 1;
    pitching_stats_value_valid = 1;
    return true;
}

void PLAYER::sort_season_lines()
{
    sort_by_year(batting_lines_2);
    sort_by_year(pitching_lines_2);
    sort_by_year(batting_lines);
    sort_by_year(pitching_lines);
    sort_by_year(fielding_lines);
    sort_by_year(batting_lines_3);
    sort_by_year(pitching_lines_3);
}

bool PLAYER::put_to_data_device(DATA_DEVICE *device)
{
    sort_season_lines();
    const int version = current_record_version(RECORD_KIND::PLAYER);
    return PERSON::put_to_data_device(device)
        && put_stored_fields(device, [&](auto &write) { return move_record_fields(write, device, version); });
}

// ---- The team-file block

template <typename MOVE> bool PLAYER::move_team_file_fields(MOVE &move)
{
    uint8_t stored_years = contract.years;
    const bool roster = move(team_id)
        && move(last_team_id)
        && move(organization_id)
        && move(last_organization_id)
        && move(league_id)
        && move(last_league_id)
        && move_counted_flag(move, free_agent)
        && move(position)
        && move(role)
        && move(injury_dl_left)
        && move_roster_status(move, *this)
        && move(has_received_arbitration)
        && move(was_traded)
        && move_strategy(move, *this)
        && move(morale_team_transactions)
        && move(trade_status)
        && move(uniform_number)
        && move(aux_8)
        && move(draft_protected)
        && move(contract.option_type[0])
        && move(contract.option_type[1])
        && move(stored_years);
    if (!roster)
        return false;
    if (stored_years != 0)
        contract.years = stored_years;
    return move(strategy_force_position)
        && move(offered_arbitration)
        && move(arbitration_offer)
        && move(rehab_days)
        && move(strategy_bench_days)
        && move(strategy_lock_to_team)
        && move.reserved(TEAM_FILE_RESERVED_BYTES)
        && move(changed)
        && move(aux_13)
        && move_draft_offer(move, draft_offer_1)
        && move(draft_offer_1.flag_5)
        && move_draft_offer(move, draft_offer_2)
        && move(draft_offer_2.flag_5);
}

bool PLAYER::get_from_team_file(DATA_DEVICE *device)
{
    STORED_FIELD_READER read(device);
    return move_team_file_fields(read);
}

bool PLAYER::put_to_team_file(DATA_DEVICE *device)
{
    STORED_FIELD_WRITER write(device);
    return move_team_file_fields(write);
}
