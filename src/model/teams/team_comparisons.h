// team_comparisons.h - the orders of teams by name, by their sort key and
// by one statistic of their season totals, for the league's team lists.
#pragma once

#include <cstdint>

#include "platform/ptr_array.h"

class TEAM;

// As the player comparators: negative puts the first team first; a flag of
// 0 puts larger values first, a non-zero flag smaller ones; a missing team
// compares equal to any other.

// Names byte by byte as numbers are: the name that sorts later first with
// a flag of 0 (Z to A), A to Z otherwise; equal names by team id, larger
// first with a flag of 0. A missing text is the smallest name.
int compare_teams_by_name(const TEAM *a, const TEAM *b, bool ascending);
int16_t compare_teams_by_name(const void *a, const void *b, intptr_t ascending);
int16_t compare_teams_by_id(const void *a, const void *b, intptr_t ascending);

// sort_value; equal values put the higher team id first (the smaller with
// the flag).
int16_t compare_teams_by_sort_value(const void *a, const void *b, intptr_t ascending);

// The figure of a team-list code in the team's season totals: 501..538 of
// its batting line, 601..670 of its pitchers' line, 635 and 636 the ERA of
// its bullpen and of its starters, 701..720 of its fielding line and 718
// its defensive efficiency. False for a code that names nothing there
// (720, the zone-rating sum, is the list builder's).
bool get_team_statistic(const TEAM &team, int code, double *value);

// Smaller figures first: 506, 615 to 620, 622 to 624, 634 to 642, 644 to
// 647, 649 and 717.
bool is_ascending_team_code(int code);

// The codes the league's team lists sort by: 501 to 522, 524 to 535, 601
// to 604, 606 to 620, 622 to 650, 652 to 668, 703 to 718 and 720.
bool is_team_list_code(int code);

// The figure of the code, ties by name (the name order taking the flag).
int compare_teams_by_statistic(const TEAM *a, const TEAM *b, int code, bool ascending);
// The comparator of one code for PTRARRAY::sort: codes 501 to 522, 524 to
// 535, 601 to 604, 606 to 620, 622 to 650, 652 to 668 and 703 to 717 have
// one; null for the others, which the team lists sort by sort_value.
PTRARRAY::COMPARE get_team_statistic_comparator(int code);

// One comparator per team-list code that has one, as the lists and reports
// name them; each is the code's figure tied by name.
//   X(code, name)
#define KVRN_TEAM_STATISTIC_COMPARATORS(X)                                                                            \
    X(501, compare_teams_by_batting_games)                                                                            \
    X(502, compare_teams_by_batting_games_started)                                                                    \
    X(503, compare_teams_by_plate_appearances)                                                                        \
    X(504, compare_teams_by_at_bats)                                                                                  \
    X(505, compare_teams_by_hits)                                                                                     \
    X(506, compare_teams_by_batting_strikeouts)                                                                       \
    X(507, compare_teams_by_total_bases)                                                                              \
    X(508, compare_teams_by_singles)                                                                                  \
    X(509, compare_teams_by_doubles)                                                                                  \
    X(510, compare_teams_by_triples)                                                                                  \
    X(511, compare_teams_by_home_runs)                                                                                \
    X(512, compare_teams_by_stolen_bases)                                                                             \
    X(513, compare_teams_by_caught_stealing)                                                                          \
    X(514, compare_teams_by_runs_batted_in)                                                                           \
    X(515, compare_teams_by_runs)                                                                                     \
    X(516, compare_teams_by_walks)                                                                                    \
    X(517, compare_teams_by_intentional_walks)                                                                        \
    X(518, compare_teams_by_hit_by_pitch)                                                                             \
    X(519, compare_teams_by_sacrifice_hits)                                                                           \
    X(520, compare_teams_by_sacrifice_flies)                                                                          \
    X(521, compare_teams_by_batting_catcher_interference)                                                             \
    X(522, compare_teams_by_grounded_into_double_plays)                                                               \
    X(524, compare_teams_by_extra_base_hits)                                                                          \
    X(525, compare_teams_by_pitches_seen)                                                                             \
    X(526, compare_teams_by_batting_average)                                                                          \
    X(527, compare_teams_by_on_base_percentage)                                                                       \
    X(528, compare_teams_by_slugging_percentage)                                                                      \
    X(529, compare_teams_by_runs_created)                                                                             \
    X(530, compare_teams_by_runs_created_per_27_outs)                                                                 \
    X(531, compare_teams_by_isolated_power)                                                                           \
    X(532, compare_teams_by_weighted_on_base_average)                                                                 \
    X(533, compare_teams_by_on_base_plus_slugging)                                                                    \
    X(534, compare_teams_by_stolen_base_percentage)                                                                   \
    X(535, compare_teams_by_batting_ws)                                                                               \
    X(601, compare_teams_by_pitching_games)                                                                           \
    X(602, compare_teams_by_pitching_games_started)                                                                   \
    X(603, compare_teams_by_wins)                                                                                     \
    X(604, compare_teams_by_losses)                                                                                   \
    X(606, compare_teams_by_save_opportunities)                                                                       \
    X(607, compare_teams_by_saves)                                                                                    \
    X(608, compare_teams_by_save_percentage)                                                                          \
    X(609, compare_teams_by_blown_saves)                                                                              \
    X(610, compare_teams_by_blown_save_percentage)                                                                    \
    X(611, compare_teams_by_holds)                                                                                    \
    X(612, compare_teams_by_innings_pitched)                                                                          \
    X(613, compare_teams_by_batters_faced)                                                                            \
    X(614, compare_teams_by_at_bats_against)                                                                          \
    X(615, compare_teams_by_hits_against)                                                                             \
    X(616, compare_teams_by_singles_against)                                                                          \
    X(617, compare_teams_by_doubles_against)                                                                          \
    X(618, compare_teams_by_triples_against)                                                                          \
    X(619, compare_teams_by_home_runs_against)                                                                        \
    X(620, compare_teams_by_total_bases_against)                                                                      \
    X(622, compare_teams_by_runs_given_up)                                                                            \
    X(623, compare_teams_by_earned_runs)                                                                              \
    X(624, compare_teams_by_pitching_walks)                                                                           \
    X(625, compare_teams_by_pitching_strikeouts)                                                                      \
    X(626, compare_teams_by_pitching_intentional_walks)                                                               \
    X(627, compare_teams_by_hit_batsmen)                                                                              \
    X(628, compare_teams_by_sacrifice_hits_against)                                                                   \
    X(629, compare_teams_by_sacrifice_flies_against)                                                                  \
    X(630, compare_teams_by_wild_pitches)                                                                             \
    X(631, compare_teams_by_balks)                                                                                    \
    X(632, compare_teams_by_pitching_catcher_interference)                                                            \
    X(633, compare_teams_by_double_plays_induced)                                                                     \
    X(634, compare_teams_by_earned_run_average)                                                                       \
    X(635, compare_teams_by_second_line_era)                                                                          \
    X(636, compare_teams_by_third_line_era)                                                                           \
    X(637, compare_teams_by_opponent_average)                                                                         \
    X(638, compare_teams_by_opponent_on_base_percentage)                                                              \
    X(639, compare_teams_by_opponent_slugging)                                                                        \
    X(640, compare_teams_by_opponent_ops)                                                                             \
    X(641, compare_teams_by_babip)                                                                                    \
    X(642, compare_teams_by_whip)                                                                                     \
    X(643, compare_teams_by_strikeout_to_walk_ratio)                                                                  \
    X(644, compare_teams_by_runners_per_9)                                                                            \
    X(645, compare_teams_by_home_runs_per_9)                                                                          \
    X(646, compare_teams_by_hits_per_9)                                                                               \
    X(647, compare_teams_by_walks_per_9)                                                                              \
    X(648, compare_teams_by_strikeouts_per_9)                                                                         \
    X(649, compare_teams_by_fip)                                                                                      \
    X(650, compare_teams_by_pitching_ws)                                                                              \
    X(652, compare_teams_by_relief_appearances)                                                                       \
    X(653, compare_teams_by_games_finished)                                                                           \
    X(654, compare_teams_by_games_finished_percentage)                                                                \
    X(655, compare_teams_by_quality_starts)                                                                           \
    X(656, compare_teams_by_quality_start_percentage)                                                                 \
    X(657, compare_teams_by_complete_games)                                                                           \
    X(658, compare_teams_by_complete_game_percentage)                                                                 \
    X(659, compare_teams_by_shutouts)                                                                                 \
    X(660, compare_teams_by_pitches_per_game)                                                                         \
    X(661, compare_teams_by_run_support)                                                                              \
    X(662, compare_teams_by_run_support_per_start)                                                                    \
    X(663, compare_teams_by_pitches_thrown)                                                                           \
    X(664, compare_teams_by_groundballs)                                                                              \
    X(665, compare_teams_by_flyballs)                                                                                 \
    X(666, compare_teams_by_groundball_flyball_ratio)                                                                 \
    X(667, compare_teams_by_stolen_bases_against)                                                                     \
    X(668, compare_teams_by_runners_caught_stealing)                                                                  \
    X(703, compare_teams_by_total_chances)                                                                            \
    X(704, compare_teams_by_assists)                                                                                  \
    X(705, compare_teams_by_putouts)                                                                                  \
    X(706, compare_teams_by_errors)                                                                                   \
    X(707, compare_teams_by_fielding_double_plays)                                                                    \
    X(708, compare_teams_by_triple_plays)                                                                             \
    X(709, compare_teams_by_fielding_percentage)                                                                      \
    X(710, compare_teams_by_range_factor)                                                                             \
    X(711, compare_teams_by_stolen_base_attempts_against)                                                             \
    X(712, compare_teams_by_runners_thrown_out)                                                                       \
    X(713, compare_teams_by_runners_thrown_out_percentage)                                                            \
    X(714, compare_teams_by_innings_played)                                                                           \
    X(715, compare_teams_by_passed_balls)                                                                             \
    X(716, compare_teams_by_catcher_earned_runs)                                                                      \
    X(717, compare_teams_by_catcher_era)

#define KVRN_DECLARE_TEAM_STATISTIC_COMPARATOR(code, name) int16_t name(const void *a, const void *b, intptr_t ascending);
KVRN_TEAM_STATISTIC_COMPARATORS(KVRN_DECLARE_TEAM_STATISTIC_COMPARATOR)
#undef KVRN_DECLARE_TEAM_STATISTIC_COMPARATOR

// The second sort value, as compare_teams_by_sort_value.
int16_t compare_teams_by_second_sort_value(const void *a, const void *b, intptr_t ascending);

// The standings: games behind in the flag's direction (the standings sort
// with a non-zero flag, the leader first), equal games behind by the
// higher percentage either way, then by wins, games and name larger first
// (flag 0).
int16_t compare_teams_by_standings_rank(const void *a, const void *b, intptr_t ascending);
// Percentage, then wins, games and name, all with the same flag.
int16_t compare_teams_by_winning_percentage(const void *a, const void *b, intptr_t ascending);
int16_t compare_teams_by_standings_slot_b(const void *a, const void *b, intptr_t ascending);   // wins
int16_t compare_teams_by_standings_slot_a(const void *a, const void *b, intptr_t ascending);   // games

// Level in the flag's direction; within a level the smaller sort value
// first with a flag of 0 (the larger otherwise), then the team id the same
// way.
int16_t compare_teams_by_level_and_sort_value(const void *a, const void *b, intptr_t ascending);
// Level in the flag's direction, then names A to Z and the smaller id
// first whatever the flag (the job lists).
int16_t compare_teams_by_level_and_name(const void *a, const void *b, intptr_t ascending);
// The seeding and draft-order keys (seed_key, seed_key_2), larger first
// with a flag of 0; equal keys compare equal.
int16_t compare_team_money_entries(const void *a, const void *b, intptr_t ascending);
int16_t compare_team_finance_entries(const void *a, const void *b, intptr_t ascending);
