// player_rating_comparisons.h - the orders of players by what a list column
// shows of them: ratings on the world's display scales, pitches, position
// ratings, values, personal data, contract and service time.
#pragma once

#include <cstdint>

#include "platform/ptr_array.h"

class PLAYER;

// The convention of player_comparisons.h: negative puts the first player
// first, a flag of 0 the larger key first.

// Which of the world's display scales a rating is shown on.
enum class SHOWN_RATING_KIND { CURRENT, POTENTIAL, OTHER };

// The number a rating shows as on the loaded world's scale of that kind
// (0 when the scale shows none); the raw rating without a loaded world.
int32_t get_shown_rating(int32_t rating, SHOWN_RATING_KIND kind);

// The total values of the player's contract and of its extension.
int32_t get_player_contract_value(const PLAYER &player);
int32_t get_player_extension_value(const PLAYER &player);

// Ratings as shown: equal shown numbers tie by name with the same flag, so
// players of one display step come out in name order whatever their raw
// ratings.
//   X(name, rating of the PLAYER `player`, SHOWN_RATING_KIND)
#define KVRN_SHOWN_RATING_COMPARATORS(X)                                                                          \
    X(compare_players_by_contact, player.batting_ratings.overall.contact, CURRENT)                                \
    X(compare_players_by_gap_power, player.batting_ratings.overall.gap, CURRENT)                                  \
    X(compare_players_by_power, player.batting_ratings.overall.power, CURRENT)                                    \
    X(compare_players_by_eye, player.batting_ratings.overall.eye, CURRENT)                                        \
    X(compare_players_by_avoid_strikeouts, player.batting_ratings.overall.strikeouts, CURRENT)                    \
    X(compare_players_by_contact_vs_lhp, player.batting_ratings.vsl.contact, CURRENT)                             \
    X(compare_players_by_gap_power_vs_lhp, player.batting_ratings.vsl.gap, CURRENT)                               \
    X(compare_players_by_power_vs_lhp, player.batting_ratings.vsl.power, CURRENT)                                 \
    X(compare_players_by_eye_vs_lhp, player.batting_ratings.vsl.eye, CURRENT)                                     \
    X(compare_players_by_avoid_strikeouts_vs_lhp, player.batting_ratings.vsl.strikeouts, CURRENT)                 \
    X(compare_players_by_contact_vs_rhp, player.batting_ratings.vsr.contact, CURRENT)                             \
    X(compare_players_by_gap_power_vs_rhp, player.batting_ratings.vsr.gap, CURRENT)                               \
    X(compare_players_by_power_vs_rhp, player.batting_ratings.vsr.power, CURRENT)                                 \
    X(compare_players_by_eye_vs_rhp, player.batting_ratings.vsr.eye, CURRENT)                                     \
    X(compare_players_by_avoid_strikeouts_vs_rhp, player.batting_ratings.vsr.strikeouts, CURRENT)                 \
    X(compare_players_by_contact_potential, player.batting_ratings.talent.contact, POTENTIAL)                     \
    X(compare_players_by_gap_power_potential, player.batting_ratings.talent.gap, POTENTIAL)                       \
    X(compare_players_by_power_potential, player.batting_ratings.talent.power, POTENTIAL)                         \
    X(compare_players_by_eye_potential, player.batting_ratings.talent.eye, POTENTIAL)                             \
    X(compare_players_by_avoid_strikeouts_potential, player.batting_ratings.talent.strikeouts, POTENTIAL)         \
    X(compare_players_by_stuff, player.pitching_ratings.overall.stuff, CURRENT)                                   \
    X(compare_players_by_movement, player.pitching_ratings.overall.movement, CURRENT)                             \
    X(compare_players_by_control, player.pitching_ratings.overall.control, CURRENT)                               \
    X(compare_players_by_stuff_vs_lhb, player.pitching_ratings.vsl.stuff, CURRENT)                                \
    X(compare_players_by_movement_vs_lhb, player.pitching_ratings.vsl.movement, CURRENT)                          \
    X(compare_players_by_control_vs_lhb, player.pitching_ratings.vsl.control, CURRENT)                            \
    X(compare_players_by_stuff_vs_rhb, player.pitching_ratings.vsr.stuff, CURRENT)                                \
    X(compare_players_by_movement_vs_rhb, player.pitching_ratings.vsr.movement, CURRENT)                          \
    X(compare_players_by_control_vs_rhb, player.pitching_ratings.vsr.control, CURRENT)                            \
    X(compare_players_by_stuff_potential, player.pitching_ratings.talent.stuff, POTENTIAL)                        \
    X(compare_players_by_movement_potential, player.pitching_ratings.talent.movement, POTENTIAL)                  \
    X(compare_players_by_control_potential, player.pitching_ratings.talent.control, POTENTIAL)                    \
    X(compare_players_by_infield_range, player.fielding_ratings.infield_range, OTHER)                             \
    X(compare_players_by_infield_arm, player.fielding_ratings.infield_arm, OTHER)                                 \
    X(compare_players_by_turn_double_play, player.fielding_ratings.turn_doubleplay, OTHER)                        \
    X(compare_players_by_outfield_range, player.fielding_ratings.outfield_range, OTHER)                           \
    X(compare_players_by_outfield_arm, player.fielding_ratings.outfield_arm, OTHER)                               \
    X(compare_players_by_catcher_arm, player.fielding_ratings.catcher_arm, OTHER)                                 \
    X(compare_players_by_catcher_ability, player.fielding_ratings.catcher_ability, OTHER)                         \
    X(compare_players_by_infield_error, player.fielding_ratings.infield_error, OTHER)                             \
    X(compare_players_by_outfield_error, player.fielding_ratings.outfield_error, OTHER)                           \
    X(compare_players_by_speed, player.scouted_running_ratings.speed, OTHER)                                      \
    X(compare_players_by_stealing, player.scouted_running_ratings.stealing, OTHER)                                \
    X(compare_players_by_baserunning, player.scouted_running_ratings.baserunning, OTHER)

// Raw keys, larger first with a flag of 0; equal keys go on to the named
// tie-break with the same flag: the pitches to velocity (then name), the
// position to the role, the rest to the name.
//   X(name, key of the PLAYER `player`, tie-break)
#define KVRN_RAW_RATING_COMPARATORS(X)                                                                            \
    X(compare_players_by_velocity, player.pitching_ratings.misc.velocity, compare_players_by_name)                \
    X(compare_players_by_stamina, player.pitching_ratings.misc.stamina, compare_players_by_name)                  \
    X(compare_players_by_groundball_tendency, player.pitching_ratings.misc.ground_fly, compare_players_by_name)    \
    X(compare_players_by_hold_runners, player.pitching_ratings.misc.hold, compare_players_by_name)                \
    X(compare_players_by_true_stamina, player.true_pitching_ratings.misc.stamina, compare_players_by_name)        \
    X(compare_players_by_fastball, player.pitching_ratings.pitches.rating[0], compare_players_by_velocity)        \
    X(compare_players_by_slider, player.pitching_ratings.pitches.rating[1], compare_players_by_velocity)          \
    X(compare_players_by_curveball, player.pitching_ratings.pitches.rating[2], compare_players_by_velocity)       \
    X(compare_players_by_screwball, player.pitching_ratings.pitches.rating[3], compare_players_by_velocity)       \
    X(compare_players_by_forkball, player.pitching_ratings.pitches.rating[4], compare_players_by_velocity)        \
    X(compare_players_by_changeup, player.pitching_ratings.pitches.rating[5], compare_players_by_velocity)        \
    X(compare_players_by_sinker, player.pitching_ratings.pitches.rating[6], compare_players_by_velocity)          \
    X(compare_players_by_splitter, player.pitching_ratings.pitches.rating[7], compare_players_by_velocity)        \
    X(compare_players_by_knuckleball, player.pitching_ratings.pitches.rating[8], compare_players_by_velocity)     \
    X(compare_players_by_cutter, player.pitching_ratings.pitches.rating[9], compare_players_by_velocity)          \
    X(compare_players_by_circle_change, player.pitching_ratings.pitches.rating[10], compare_players_by_velocity)  \
    X(compare_players_by_knuckle_curve, player.pitching_ratings.pitches.rating[11], compare_players_by_velocity)  \
    X(compare_players_by_fastball_potential, player.pitching_ratings.pitches_talent.rating[0],                    \
      compare_players_by_velocity)                                                                                \
    X(compare_players_by_slider_potential, player.pitching_ratings.pitches_talent.rating[1],                      \
      compare_players_by_velocity)                                                                                \
    X(compare_players_by_curveball_potential, player.pitching_ratings.pitches_talent.rating[2],                   \
      compare_players_by_velocity)                                                                                \
    X(compare_players_by_screwball_potential, player.pitching_ratings.pitches_talent.rating[3],                   \
      compare_players_by_velocity)                                                                                \
    X(compare_players_by_forkball_potential, player.pitching_ratings.pitches_talent.rating[4],                    \
      compare_players_by_velocity)                                                                                \
    X(compare_players_by_changeup_potential, player.pitching_ratings.pitches_talent.rating[5],                    \
      compare_players_by_velocity)                                                                                \
    X(compare_players_by_sinker_potential, player.pitching_ratings.pitches_talent.rating[6],                      \
      compare_players_by_velocity)                                                                                \
    X(compare_players_by_splitter_potential, player.pitching_ratings.pitches_talent.rating[7],                    \
      compare_players_by_velocity)                                                                                \
    X(compare_players_by_knuckleball_potential, player.pitching_ratings.pitches_talent.rating[8],                 \
      compare_players_by_velocity)                                                                                \
    X(compare_players_by_cutter_potential, player.pitching_ratings.pitches_talent.rating[9],                      \
      compare_players_by_velocity)                                                                                \
    X(compare_players_by_circle_change_potential, player.pitching_ratings.pitches_talent.rating[10],              \
      compare_players_by_velocity)                                                                                \
    X(compare_players_by_knuckle_curve_potential, player.pitching_ratings.pitches_talent.rating[11],              \
      compare_players_by_velocity)                                                                                \
    X(compare_players_by_position, player.position, compare_players_by_role)                                      \
    X(compare_players_by_fielding_at_pitcher, player.get_position_rating(1, true), compare_players_by_name)       \
    X(compare_players_by_fielding_at_catcher, player.get_position_rating(2, true), compare_players_by_name)       \
    X(compare_players_by_fielding_at_first_base, player.get_position_rating(3, true), compare_players_by_name)    \
    X(compare_players_by_fielding_at_second_base, player.get_position_rating(4, true), compare_players_by_name)   \
    X(compare_players_by_fielding_at_third_base, player.get_position_rating(5, true), compare_players_by_name)    \
    X(compare_players_by_fielding_at_shortstop, player.get_position_rating(6, true), compare_players_by_name)     \
    X(compare_players_by_fielding_at_left_field, player.get_position_rating(7, true), compare_players_by_name)    \
    X(compare_players_by_fielding_at_center_field, player.get_position_rating(8, true), compare_players_by_name)  \
    X(compare_players_by_fielding_at_right_field, player.get_position_rating(9, true), compare_players_by_name)    \
    X(compare_players_by_injury_proneness, player.prone_overall, compare_players_by_id)                           \
    X(compare_players_by_competition, player.school_level, compare_players_by_id)                                 \
    X(compare_players_by_talent_value, player.values.talent_value, compare_players_by_id)                         \
    X(compare_players_by_career_value, player.values.career_value, compare_players_by_id)                         \
    X(compare_players_by_running_value, player.values.running_value, compare_players_by_id)                       \
    X(compare_players_by_stealing_value, player.values.stealing_value, compare_players_by_id)                     \
    X(compare_players_by_overall_value_vs_rhp, player.values.overall_value_vsr, compare_players_by_id)            \
    X(compare_players_by_overall_value_vs_lhp, player.values.overall_value_vsl, compare_players_by_id)            \
    X(compare_players_by_offensive_value, player.values.offensive_value, compare_players_by_id)                   \
    X(compare_players_by_offensive_talent, player.values.offensive_value_talent, compare_players_by_id)           \
    X(compare_players_by_offensive_value_vs_rhp, player.values.offensive_value_vsr, compare_players_by_id)        \
    X(compare_players_by_offensive_value_vs_lhp, player.values.offensive_value_vsl, compare_players_by_id)        \
    X(compare_players_by_pitching_value, player.values.pitching_value, compare_players_by_id)                     \
    X(compare_players_by_pitching_talent, player.values.pitching_value_talent, compare_players_by_id)             \
    X(compare_players_by_pitching_value_vs_rhb, player.values.pitching_value_vsr, compare_players_by_id)          \
    X(compare_players_by_pitching_value_vs_lhb, player.values.pitching_value_vsl, compare_players_by_id)          \
    X(compare_players_by_free_agent_type, player.free_agent_type, compare_players_by_name)                        \
    X(compare_players_by_salary_demand, player.draft_bonus_demand, compare_players_by_name)                       \
    X(compare_players_by_contract_value, player.contract.get_total_value(), compare_players_by_name)              \
    X(compare_players_by_contract_years, player.contract.years, compare_players_by_name)                          \
    X(compare_players_by_extension_value, player.contract_extension.get_total_value(), compare_players_by_name)   \
    X(compare_players_by_extension_years, player.contract_extension.years, compare_players_by_name)               \
    X(compare_players_by_major_league_years, player.mlb_service_years, compare_players_by_name)                   \
    X(compare_players_by_major_league_days, player.mlb_service_days, compare_players_by_name)                     \
    X(compare_players_by_secondary_years, player.secondary_service_years, compare_players_by_name)                \
    X(compare_players_by_secondary_days, player.secondary_service_days, compare_players_by_name)                  \
    X(compare_players_by_pro_years, player.pro_service_years, compare_players_by_name)                            \
    X(compare_players_by_options_used, player.options_used, compare_players_by_name)                              \
    X(compare_players_by_years_left, player.contract.years_left(), compare_players_by_contract_control)         \
    X(compare_players_by_work_value, player.work_value, compare_players_by_second_work_value)                     \
    X(compare_players_by_second_work_value, player.second_work_value, compare_players_by_talent_value)            \
    X(compare_players_by_imported_value, player.imported_value, compare_players_by_talent_value)                  \
    X(compare_players_by_work_slot_0, player.work_slots[0], compare_players_by_id)                                \
    X(compare_players_by_work_slot_2, player.work_slots[2], compare_players_by_id)                                \
    X(compare_players_by_work_slot_3, player.work_slots[3], compare_players_by_id)                                \
    X(compare_players_by_work_slot_4, player.work_slots[4], compare_players_by_id)                                \
    X(compare_players_by_work_slot_5, player.work_slots[5], compare_players_by_id)                                \
    X(compare_players_by_work_slot_6, player.work_slots[6], compare_players_by_id)                                \
    X(compare_players_by_work_slot_18, player.work_slots[18], compare_players_by_id)                              \
    X(compare_players_by_work_slot_19, player.work_slots[19], compare_players_by_id)                              \
    X(compare_players_by_work_slot_20, player.work_slots[20], compare_players_by_id)                              \
    X(compare_players_by_work_slot_21, player.work_slots[21], compare_players_by_id)                              \
    X(compare_players_by_work_slot_22, player.work_slots[22], compare_players_by_id)                              \
    X(compare_players_by_work_slot_31, player.work_slots[31], compare_players_by_id)                              \
    X(compare_players_by_work_slot_32, player.work_slots[32], compare_players_by_id)

// Keys with no tie-break: equal keys compare equal. National and local
// popularity 7 (not known) counts below every known value.
//   X(name, key of the PLAYER `player`)
#define KVRN_UNTIED_PLAYER_COMPARATORS(X)                                                                         \
    X(compare_players_by_overall_value_only, player.values.overall_value)                                         \
    X(compare_players_by_morale, const_cast<PLAYER &>(player).compute_morale())                                   \
    X(compare_players_by_national_popularity, popularity_key(player.national_pop))                                \
    X(compare_players_by_local_popularity, popularity_key(player.local_pop))                                      \
    X(compare_players_by_status_information, player.status_code)                                                  \
    X(compare_players_by_prospect_value, player.prospect_rank)                                                    \
    X(compare_players_by_award_score, player.award_score)                                                         \
    X(compare_players_by_third_work_value, player.third_work_value)

#define KVRN_DECLARE_PLAYER_KEY_COMPARATOR(name, ...) int16_t name(const void *a, const void *b, intptr_t flag);
KVRN_SHOWN_RATING_COMPARATORS(KVRN_DECLARE_PLAYER_KEY_COMPARATOR)
KVRN_RAW_RATING_COMPARATORS(KVRN_DECLARE_PLAYER_KEY_COMPARATOR)
KVRN_UNTIED_PLAYER_COMPARATORS(KVRN_DECLARE_PLAYER_KEY_COMPARATOR)
#undef KVRN_DECLARE_PLAYER_KEY_COMPARATOR

// The contract demand a free-agent view worked out for the player (the
// views install the lookup; 0 for every player until then), larger first
// with a flag of 0; equal demands by name with the same flag. The sort
// reads the stored amounts, so no demand is worked out while sorting.
extern int32_t (*stored_player_demand)(int32_t player_id);
int16_t compare_players_by_demand(const void *a, const void *b, intptr_t flag);

// The overall and potential rating a list stored for display, converted by
// the world's display mode: stars for mode 0, nothing (every key 0) for
// mode 2, the number otherwise; equal keys by name with the same flag.
int16_t compare_players_by_overall_rating(const void *a, const void *b, intptr_t flag);
int16_t compare_players_by_potential_rating(const void *a, const void *b, intptr_t flag);

// The pitcher role; role 0 comes before any role in either direction.
// Equal roles by name A to Z.
int16_t compare_players_by_role(const void *a, const void *b, intptr_t flag);
// The same rule for the uniform number.
int16_t compare_players_by_uniform_number(const void *a, const void *b, intptr_t flag);
// Round 1, then the supplemental picks, then round 2 and later, then the
// pick, larger first with a flag of 0; ties by name with the same flag.
int16_t compare_players_by_draft_position(const void *a, const void *b, intptr_t flag);
// This season's major-league salary (0 on a minor-league contract or
// none); two players of salary 0 by free-agent type, then by name.
int16_t compare_players_by_salary(const void *a, const void *b, intptr_t flag);
// Free-agency status in the players' leagues: arbitration eligible, then
// free-agent eligible (or neither), then under team control with a flag
// of 0, the reverse otherwise; equal status, or a league missing, by name
// with the same flag.
int16_t compare_players_by_contract_control(const void *a, const void *b, intptr_t flag);
