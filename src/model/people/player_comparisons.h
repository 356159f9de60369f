// player_comparisons.h - the orders of players (by name, value, statistic
// and streak) and of leader entries that the team and league lists, the
// pitching staff and lineup builders and the list panels sort with.
#pragma once

#include <cstdint>

#include "platform/ptr_array.h"

class PLAYER;
class PLAYER_LEAGUE_LEADER;

// Every comparator gives a negative result when the first record comes
// first. A flag of 0 puts larger values first (names A to Z); a non-zero
// flag smaller values first. Sorts are stable, so records that compare
// equal keep their order; a missing record compares equal to any other.

// PLAYER_LEAGUE_LEADER values; equal values compare equal.
int compare_leader_entries(const PLAYER_LEAGUE_LEADER *a, const PLAYER_LEAGUE_LEADER *b, bool ascending);
int16_t compare_leader_entries(const void *a, const void *b, intptr_t ascending);

// The tie-break of every player statistic comparator: last names, then
// first names (accent-folded, case ignored), A to Z, or Z to A with the
// flag; equal names put the higher player id first either way.
// A missing name entry compares as the empty text, so the order stays
// transitive when nameless players are mixed in.
int compare_players_by_name(const PLAYER *a, const PLAYER *b, bool ascending);
int16_t compare_players_by_name(const void *a, const void *b, intptr_t descending);
// First name, then last name, then the higher id first either way.
int16_t compare_players_by_first_name(const void *a, const void *b, intptr_t descending);
// Nicknames A to Z with a flag of 0; a player without one counts as
// "zzzzz", so such players come last. No tie-break.
int16_t compare_players_by_nickname(const void *a, const void *b, intptr_t descending);
// Record ids, larger first with a flag of 0; equal ids compare equal.
int16_t compare_players_by_id(const void *a, const void *b, intptr_t ascending);

// Team, organization and last organization ids, larger first with a flag
// of 0; the last organization ties by name with the same flag.
int16_t compare_players_by_team_id(const void *a, const void *b, intptr_t ascending);
int16_t compare_players_by_organization_id(const void *a, const void *b, intptr_t ascending);
int16_t compare_players_by_last_organization_id(const void *a, const void *b, intptr_t ascending);

// The loaded league's team or league texts of the players, byte order:
// Z to A with a flag of 0, A to Z otherwise; equal texts by name, A to Z
// with a flag of 0 and folded with the whole result. An empty text counts
// as the smallest, so the order stays transitive.
int16_t compare_players_by_team_name(const void *a, const void *b, intptr_t ascending);
int16_t compare_players_by_team_abbreviation(const void *a, const void *b, intptr_t ascending);
int16_t compare_players_by_league_name(const void *a, const void *b, intptr_t ascending);
int16_t compare_players_by_league_abbreviation(const void *a, const void *b, intptr_t ascending);

// The stored overall_value, larger first; equal values compare equal.
int16_t compare_players_by_overall_value(const void *a, const void *b, intptr_t ascending);

// The field of the players' cached totals that the statistic code names
// (statistic_codes.h), ties by name. Innings (612, 714) tie-break on the
// further outs before the names. A code that names nothing compares
// every pair equal.
int compare_players_by_statistic(const PLAYER *a, const PLAYER *b, int code, bool ascending);
// The comparator of one code, for PTRARRAY::sort (one of the functions
// below); null for a code that names nothing.
PTRARRAY::COMPARE get_player_statistic_comparator(int code);

// One comparator per statistic code, larger first with a flag of 0, ties
// by name with the same flag; the innings ones go on to the outs.
//   X(code, name)
#define KVRN_PLAYER_STATISTIC_COMPARATORS(X)                                                                      \
    X(501, compare_players_by_batting_games)                                                                      \
    X(502, compare_players_by_batting_games_started)                                                              \
    X(503, compare_players_by_plate_appearances)                                                                  \
    X(504, compare_players_by_at_bats)                                                                            \
    X(505, compare_players_by_hits)                                                                               \
    X(506, compare_players_by_batting_strikeouts)                                                                 \
    X(507, compare_players_by_total_bases)                                                                        \
    X(508, compare_players_by_singles)                                                                            \
    X(509, compare_players_by_doubles)                                                                            \
    X(510, compare_players_by_triples)                                                                            \
    X(511, compare_players_by_home_runs)                                                                          \
    X(512, compare_players_by_stolen_bases)                                                                       \
    X(513, compare_players_by_caught_stealing)                                                                    \
    X(514, compare_players_by_runs_batted_in)                                                                     \
    X(515, compare_players_by_runs)                                                                               \
    X(516, compare_players_by_walks)                                                                              \
    X(517, compare_players_by_intentional_walks)                                                                  \
    X(518, compare_players_by_hit_by_pitch)                                                                       \
    X(519, compare_players_by_sacrifice_hits)                                                                     \
    X(520, compare_players_by_sacrifice_flies)                                                                    \
    X(521, compare_players_by_batting_catcher_interference)                                                       \
    X(522, compare_players_by_grounded_into_double_plays)                                                         \
    X(524, compare_players_by_extra_base_hits)                                                                    \
    X(525, compare_players_by_pitches_seen)                                                                       \
    X(526, compare_players_by_batting_average)                                                                    \
    X(527, compare_players_by_on_base_percentage)                                                                 \
    X(528, compare_players_by_slugging_percentage)                                                                \
    X(529, compare_players_by_runs_created)                                                                       \
    X(530, compare_players_by_runs_created_per_27_outs)                                                           \
    X(531, compare_players_by_isolated_power)                                                                     \
    X(532, compare_players_by_weighted_on_base_average)                                                           \
    X(533, compare_players_by_on_base_plus_slugging)                                                              \
    X(534, compare_players_by_stolen_base_percentage)                                                             \
    X(535, compare_players_by_batting_ws)                                                                         \
    X(536, compare_players_by_batting_vorp)                                                                       \
    X(538, compare_players_by_batting_war)                                                                        \
    X(601, compare_players_by_pitching_games)                                                                     \
    X(602, compare_players_by_pitching_games_started)                                                             \
    X(603, compare_players_by_wins)                                                                               \
    X(604, compare_players_by_losses)                                                                             \
    X(605, compare_players_by_winning_percentage)                                                                 \
    X(606, compare_players_by_save_opportunities)                                                                 \
    X(607, compare_players_by_saves)                                                                              \
    X(608, compare_players_by_save_percentage)                                                                    \
    X(609, compare_players_by_blown_saves)                                                                        \
    X(610, compare_players_by_blown_save_percentage)                                                              \
    X(611, compare_players_by_holds)                                                                              \
    X(612, compare_players_by_innings_pitched)                                                                    \
    X(613, compare_players_by_batters_faced)                                                                      \
    X(614, compare_players_by_at_bats_against)                                                                    \
    X(615, compare_players_by_hits_against)                                                                       \
    X(616, compare_players_by_singles_against)                                                                    \
    X(617, compare_players_by_doubles_against)                                                                    \
    X(618, compare_players_by_triples_against)                                                                    \
    X(619, compare_players_by_home_runs_against)                                                                  \
    X(620, compare_players_by_total_bases_against)                                                                \
    X(622, compare_players_by_runs_given_up)                                                                      \
    X(623, compare_players_by_earned_runs)                                                                        \
    X(624, compare_players_by_pitching_walks)                                                                     \
    X(625, compare_players_by_pitching_strikeouts)                                                                \
    X(626, compare_players_by_pitching_intentional_walks)                                                         \
    X(627, compare_players_by_hit_batsmen)                                                                        \
    X(628, compare_players_by_sacrifice_hits_against)                                                             \
    X(629, compare_players_by_sacrifice_flies_against)                                                            \
    X(630, compare_players_by_wild_pitches)                                                                       \
    X(631, compare_players_by_balks)                                                                              \
    X(632, compare_players_by_pitching_catcher_interference)                                                      \
    X(633, compare_players_by_double_plays_induced)                                                               \
    X(634, compare_players_by_earned_run_average)                                                                 \
    X(637, compare_players_by_opponent_average)                                                                   \
    X(638, compare_players_by_opponent_on_base_percentage)                                                        \
    X(639, compare_players_by_opponent_slugging)                                                                  \
    X(640, compare_players_by_opponent_ops)                                                                       \
    X(641, compare_players_by_babip)                                                                              \
    X(642, compare_players_by_whip)                                                                               \
    X(643, compare_players_by_strikeout_to_walk_ratio)                                                            \
    X(644, compare_players_by_runners_per_9)                                                                      \
    X(645, compare_players_by_home_runs_per_9)                                                                    \
    X(646, compare_players_by_hits_per_9)                                                                         \
    X(647, compare_players_by_walks_per_9)                                                                        \
    X(648, compare_players_by_strikeouts_per_9)                                                                   \
    X(649, compare_players_by_fip)                                                                                \
    X(650, compare_players_by_pitching_ws)                                                                        \
    X(651, compare_players_by_pitching_vorp)                                                                      \
    X(652, compare_players_by_relief_appearances)                                                                 \
    X(653, compare_players_by_games_finished)                                                                     \
    X(654, compare_players_by_games_finished_percentage)                                                          \
    X(655, compare_players_by_quality_starts)                                                                     \
    X(656, compare_players_by_quality_start_percentage)                                                           \
    X(657, compare_players_by_complete_games)                                                                     \
    X(658, compare_players_by_complete_game_percentage)                                                           \
    X(659, compare_players_by_shutouts)                                                                           \
    X(660, compare_players_by_pitches_per_game)                                                                   \
    X(661, compare_players_by_run_support)                                                                        \
    X(662, compare_players_by_run_support_per_start)                                                              \
    X(663, compare_players_by_pitches_thrown)                                                                     \
    X(664, compare_players_by_groundballs)                                                                        \
    X(665, compare_players_by_flyballs)                                                                           \
    X(666, compare_players_by_groundball_flyball_ratio)                                                           \
    X(667, compare_players_by_stolen_bases_against)                                                               \
    X(668, compare_players_by_runners_caught_stealing)                                                            \
    X(670, compare_players_by_pitching_war)                                                                       \
    X(701, compare_players_by_fielding_games)                                                                     \
    X(702, compare_players_by_fielding_games_started)                                                             \
    X(703, compare_players_by_total_chances)                                                                      \
    X(704, compare_players_by_assists)                                                                            \
    X(705, compare_players_by_putouts)                                                                            \
    X(706, compare_players_by_errors)                                                                             \
    X(707, compare_players_by_fielding_double_plays)                                                              \
    X(708, compare_players_by_triple_plays)                                                                       \
    X(709, compare_players_by_fielding_percentage)                                                                \
    X(710, compare_players_by_range_factor)                                                                       \
    X(711, compare_players_by_stolen_base_attempts_against)                                                       \
    X(712, compare_players_by_runners_thrown_out)                                                                 \
    X(713, compare_players_by_runners_thrown_out_percentage)                                                      \
    X(714, compare_players_by_innings_played)                                                                     \
    X(715, compare_players_by_passed_balls)                                                                       \
    X(716, compare_players_by_catcher_earned_runs)                                                                \
    X(717, compare_players_by_catcher_era)                                                                        \
    X(719, compare_players_by_defensive_efficiency)                                                               \
    X(720, compare_players_by_zone_rating)

#define KVRN_DECLARE_STATISTIC_COMPARATOR(code, name) int16_t name(const void *a, const void *b, intptr_t ascending);
KVRN_PLAYER_STATISTIC_COMPARATORS(KVRN_DECLARE_STATISTIC_COMPARATOR)
#undef KVRN_DECLARE_STATISTIC_COMPARATOR
// The outs of the unfinished inning, then the name.
int16_t compare_players_by_innings_pitched_outs(const void *a, const void *b, intptr_t ascending);
int16_t compare_players_by_innings_played_outs(const void *a, const void *b, intptr_t ascending);
// Sorts a list of players in the code's own direction; false, leaving the
// list in its order, for a code that names nothing.
bool sort_players_by_statistic(PTRARRAY *players, int code);
// The list's first `leading` places as that sort leaves them, the rest in
// no order: for a reader of the top of a long list.
bool sort_leading_players_by_statistic(PTRARRAY *players, int code, int32_t leading);

// The streak a streak list put in sort_value, larger first; equal: a
// running streak (longest_streak_running) first, then the higher
// talent_value, then the higher player id.
int16_t compare_players_by_streak(const void *a, const void *b, intptr_t ascending);

// The fields of the value block's work copy (value_block_copy, which the
// team builders copy the block into, scale and rank by).
enum class PLAYER_VALUE_FIELD {
    OVERALL_VALUE,
    TALENT_VALUE,
    PITCHING_VALUE,
    PITCHING_VALUE_TALENT,
    RELIEF_VALUE,
    RELIEF_VALUE_TALENT,
    OVERALL_VALUE_VSL,
    OVERALL_VALUE_VSR,
    OFFENSIVE_VALUE_VSL,
    OFFENSIVE_VALUE_VSR,
};

// One field of the work copy, larger first; equal values by organization
// id, the larger first.
int compare_players_by_value(const PLAYER *a, const PLAYER *b, PLAYER_VALUE_FIELD field, bool ascending);
// The same order as one number: player_value_sort_key.h.
PTRARRAY::COMPARE get_player_value_comparator(PLAYER_VALUE_FIELD field);
