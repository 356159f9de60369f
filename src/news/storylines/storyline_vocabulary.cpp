// storyline_vocabulary.cpp - the two code tables of storylines, trigger
// events and conditions, with their names and the lookups by name.
#include "news/storylines/storyline_vocabulary.h"

#include <cstring>
#include <iterator>

#include "news/storylines/storyline_condition_tests.h"
#include "platform/vond_string.h"
#include "utilities/program_log.h"

namespace {

// The trace names by code; the files use them in small letters.
const char *const TRIGGER_EVENT_NAMES[STORYLINE_TRIGGER_EVENT_MAX + 1] = {
    "NOT_SET",
    "ALLSTAR_ANNOUNCEMENT",
    "ALLSTAR_GAME",
    "ARBITRATION_HEARINGS",
    "BATTER_OF_MONTH",
    "BATTER_OF_YEAR",
    "EXPANSION_DRAFT",
    "FANTASY_DRAFT",
    "FIELDER_OF_YEAR",
    "FREE_AGENTS_FILE",
    "GOOD_PLAYER_FILES_FOR_FA",
    "MANAGER_OF_YEAR",
    "OFFSEASON_START",
    "PITCHER_OF_MONTH",
    "PITCHER_OF_YEAR",
    "PLAYER_ASKS_FOR_EXTENSION",
    "PLAYER_DEMANDS_TRADE",
    "PLAYER_OF_WEEK",
    "PLAYER_UNHAPPY_WITH_ROLE",
    "PLAYOFF_START",
    "PRESEASON_START",
    "PROTECTION_LISTS",
    "ROOKIE_DRAFT",
    "ROOKIE_DRAFT_DEADLINE",
    "ROOKIE_DRAFT_POOL",
    "ROOKIE_OF_MONTH",
    "ROOKIE_OF_YEAR",
    "ROSTER_EXPANSION",
    "RULE_5_DRAFT",
    "SEASON_ENDS",
    "SEASON_START",
    "SPRING_START",
    "TEAM_WINS_CHAMPIONSHIP",
    "TRADING_DEADLINE",
    "TWO_PLAYERS_BRAWL",
    "WINTER_MEETINGS_ENDS",
    "WINTER_MEETINGS_START",
    "PLAYER_ANNOUNCES_RETIREMENT",
    "HALL_OF_FAME_ANNOUNCEMENT",
    "PLAYER_FILES_FOR_FA",
    "PLAYER_MORALE_DECREASES_TO_UNHAPPY",
    "PLAYER_MORALE_DECREASES_TO_ANGRY",
    "PLAYOFF_ENDS",
    "FREE_AGENT_PLAYER_SIGNS_CONTRACT",
    "PLAYER_SIGNS_EXTENSION",
    "PLAYER_RETIRES",
    "PLAYER_TRADED",
    "PLAYER_DRAFTED",
    nullptr,   // 48
    "PLAYER_PLACED_ON_WAIVERS",
    "PLAYER_CLAIMED_OFF_WAIVERS",
    "PLAYER_RELEASED",
    nullptr,   // 52
    nullptr,   // 53
    nullptr,   // 54
    "PLAYER_SUSPENDED",
    "PLAYER_COMMITS_MULTIPLE_ERRORS_IN_GAME",
    "PLAYER_ISSUES_OVER_5_WALKS_IN_GAME",
    "PLAYER_REACHES_EVERY_1000TH_HIT_STARTING_AT_2000",
    "PLAYER_REACHES_EVERY_100TH_HR_STARTING_AT_300",
    "PLAYER_REACHES_EVERY_1000TH_RBI_STARTING_AT_1000",
    "PLAYER_REACHES_EVERY_100TH_SB_STARTING_AT_500",
    "PLAYER_REACHES_EVERY_100TH_W_STARTING_AT_200",
    "PLAYER_REACHES_EVERY_1000TH_K_STARTING_AT_2000",
    "PLAYER_REACHES_EVERY_100TH_S_STARTING_AT_400",
    "MANAGER_HIRED",
    "MANAGER_FIRED",
    "MANAGER_RESIGNS",
    "MANAGER_RETIRES",
    "COACH_HIRED",
    "COACH_FIRED",
    "COACH_RESIGNS",
    "COACH_RETIRES",
    "RETIRED_PLAYER_BECOMES_COACH",
    "RETIRED_PLAYER_BECOMES_MANAGER",
    "RETIRED_PLAYER_BECOMES_GM",
    "RETIRED_PLAYER_BECOMES_SCOUTING_DIRECTOR",
    nullptr,   // 77
    "LEAGUE_ANNOUNCES_EXPANSION",
    "TEAM_RELOCATES",
    "TEAM_CHANGES_NAME",
    nullptr,   // 81
    nullptr,   // 82
    nullptr,   // 83
    nullptr,   // 84
    nullptr,   // 85
    nullptr,   // 86
    "TEAM_MARKET_SIZE_INCREASES",
    "TEAM_MARKET_SIZE_DECREASES",
    "TEAM_FAN_LOYALTY_INCREASES",
    "TEAM_FAN_LOYALTY_DECREASES",
    "TEAM_ELIMINATED_FROM_POSTSEASON_CONTENTION",
    "TEAM_CLINCHES_POSTSEASON_BERTH",
    "TEAM_CLINCHES_DIVISION_TITLE",
};

constexpr bool CHEAP = false;
constexpr bool COSTLY = true;
using F = STORYLINE_CONDITION_FAMILY;

// Every condition code, in code order, with its name, its family and its
// test. The tests are kept as storylines written by users read them, also
// where a name seems to say the opposite: world_year_min, world_month_min and
// world_date_min pass while the current value is at most the argument (the
// _max forms at least), team_record_min passes at a record at most the
// argument (team_record_max at least), person_nation_id passes for a person
// of another nation, the player_within_ and player_career_ codes read the
// current season's totals, and a flag passes only for the arguments 0 and 1.
const STORYLINE_CONDITION_ROW CONDITION_ROWS[STORYLINE_CONDITION_CODE_MAX] = {
    // Leagues and their seasons, the world's date.
    {1, "only_in_season", F::LEAGUE, CHEAP, only_with_one<read_league_in_season>},
    {2, "only_in_offseason", F::LEAGUE, CHEAP, only_with_one<read_league_in_offseason>},
    {3, "only_in_spring", F::LEAGUE, CHEAP, only_with_one<read_league_in_spring>},
    {4, "league_year_min", F::LEAGUE, CHEAP, at_least<read_league_year>},
    {5, "league_year_max", F::LEAGUE, CHEAP, at_most<read_league_year>},
    {6, "league_year", F::LEAGUE, CHEAP, equals<read_league_year>},
    {7, "world_year_min", F::WORLD, CHEAP, at_most<read_world_year>},
    {8, "world_year_max", F::WORLD, CHEAP, at_least<read_world_year>},
    {9, "world_year", F::WORLD, CHEAP, equals<read_world_year>},
    {10, "world_month_min", F::WORLD, CHEAP, at_most<read_world_month>},
    {11, "world_month_max", F::WORLD, CHEAP, at_least<read_world_month>},
    {12, "world_month", F::WORLD, CHEAP, equals<read_world_month>},
    {13, "world_date_min", F::WORLD, CHEAP, at_most<read_world_day>},
    {14, "world_date_max", F::WORLD, CHEAP, at_least<read_world_day>},
    {15, "world_date", F::WORLD, CHEAP, equals<read_world_day>},
    {16, "is_minor_league", F::LEAGUE, CHEAP, flag_or_any<read_league_has_parent>},
    {17, "league_level", F::LEAGUE, CHEAP, equals<read_league_level>},
    // Persons, then players.
    {18, "person_age_min", F::PERSON, CHEAP, at_least<read_person_age>},
    {19, "person_age_max", F::PERSON, CHEAP, at_most<read_person_age>},
    {20, "person_greed_min", F::PERSON, CHEAP, at_least<read_person_greed>},
    {21, "person_greed_max", F::PERSON, CHEAP, at_most<read_person_greed>},
    {22, "person_loyalty_min", F::PERSON, CHEAP, at_least<read_person_loyalty>},
    {23, "person_loyalty_max", F::PERSON, CHEAP, at_most<read_person_loyalty>},
    {24, "player_leadership_min", F::PLAYER, CHEAP, at_least<read_player_leadership>},
    {25, "player_leadership_max", F::PLAYER, CHEAP, at_most<read_player_leadership>},
    {26, "player_morale_max", F::PLAYER, CHEAP, at_most<read_player_morale>},
    {27, "player_morale_min", F::PLAYER, CHEAP, at_least<read_player_morale>},
    {28, "player_in_feeder", F::PLAYER, CHEAP, flag<read_player_in_feeder>},
    {29, "player_draft_eligible", F::PLAYER, CHEAP, flag<read_player_draft_eligible>},
    {30, "player_last_contract_year", F::PLAYER, CHEAP, flag<read_player_last_contract_year>},
    {31, "player_on_active", F::PLAYER, CHEAP, flag<read_player_on_active>},
    {32, "player_on_secondary", F::PLAYER, CHEAP, flag<read_player_on_secondary>},
    {33, "player_contract_left_min", F::PLAYER, CHEAP, at_least<read_player_contract_left>},
    {34, "player_mlb_service_min", F::PLAYER, CHEAP, at_least<read_player_mlb_service_years>},
    {35, "player_mlb_service_max", F::PLAYER, CHEAP, test_player_mlb_service_max},
    {36, "player_season_performance_min", F::PLAYER, COSTLY, at_least<read_player_season_performance>},
    {37, "player_season_performance_max", F::PLAYER, COSTLY, at_most<read_player_season_performance>},
    {38, "player_fa_eligible", F::PLAYER, CHEAP, flag<read_player_fa_eligible>},
    {39, "player_fa", F::PLAYER, CHEAP, flag<read_player_is_free_agent>},
    {40, "player_is_upcoming_fa", F::PLAYER, CHEAP, flag<read_player_is_upcoming_fa>},
    {41, "player_work_ethic_min", F::PLAYER, CHEAP, at_least<read_player_work_ethic>},
    {42, "player_work_ethic_max", F::PLAYER, CHEAP, at_most<read_player_work_ethic>},
    {43, "player_intelligence_min", F::PLAYER, CHEAP, at_least<read_player_intelligence>},
    {44, "player_intelligence_max", F::PLAYER, CHEAP, at_most<read_player_intelligence>},
    {45, "player_ip_min", F::PLAYER, COSTLY, at_least<read_player_innings_pitched>},
    {46, "player_ip_max", F::PLAYER, COSTLY, at_most<read_player_innings_pitched>},
    {47, "player_ab_min", F::PLAYER, COSTLY, at_least<read_player_at_bats>},
    {48, "player_ab_max", F::PLAYER, COSTLY, at_most<read_player_at_bats>},
    {49, "player_desire_for_winner_min", F::PLAYER, CHEAP, at_least<read_player_desire_for_winner>},
    {50, "player_desire_for_winner_max", F::PLAYER, CHEAP, at_most<read_player_desire_for_winner>},
    {51, "player_foreign", F::PLAYER, CHEAP, flag<read_player_foreign>},
    {52, "player_nationality_id", F::PLAYER, CHEAP, equals<read_player_nationality>},
    {53, "player_quality_min", F::PLAYER, COSTLY, at_least<read_player_quality>},
    {54, "player_quality_max", F::PLAYER, COSTLY, at_most<read_player_quality>},
    {55, "player_pro_service_min", F::PLAYER, CHEAP, at_least<read_player_pro_service_years>},
    {56, "player_pro_service_max", F::PLAYER, CHEAP, test_player_pro_service_max},
    {57, "player_bmi_min", F::PLAYER, CHEAP, at_least<read_person_bmi>},
    {58, "player_bmi_max", F::PLAYER, CHEAP, at_most<read_person_bmi>},
    {59, "player_in_minors", F::PLAYER, CHEAP, flag<read_player_in_minors>},
    {60, "player_position", F::PLAYER, CHEAP, test_player_position},
    // Coaches, teams and owners.
    {61, "coach_handle_veterans_min", F::COACH, CHEAP, at_least<read_coach_handle_veterans>},
    {62, "coach_handle_veterans_max", F::COACH, CHEAP, at_most<read_coach_handle_veterans>},
    {63, "coach_handle_rookies_min", F::COACH, CHEAP, at_least<read_coach_handle_rookies>},
    {64, "coach_handle_rookies_max", F::COACH, CHEAP, at_most<read_coach_handle_rookies>},
    {65, "coach_years_with_team_min", F::COACH, CHEAP, at_least<read_coach_years_with_team>},
    {66, "coach_years_with_team_max", F::COACH, CHEAP, at_most<read_coach_years_with_team>},
    {67, "coach_handle_players_min", F::COACH, CHEAP, at_least<read_coach_handle_players>},
    {68, "coach_handle_players_max", F::COACH, CHEAP, at_most<read_coach_handle_players>},
    {69, "team_record_min", F::TEAM, CHEAP, at_most<read_team_record>},
    {70, "team_record_max", F::TEAM, CHEAP, at_least<read_team_record>},
    {71, "team_in_playoffs", F::TEAM, CHEAP, flag<read_team_in_playoffs>},
    {72, "team_losing_streak_min", F::TEAM, CHEAP, at_least<read_team_losing_streak>},
    {73, "team_winning_streak_min", F::TEAM, CHEAP, at_least<read_team_winning_streak>},
    {74, "team_money_availabe", F::TEAM, COSTLY, flag<read_team_money_available>},
    {75, "owner_patience_min", F::OWNER, CHEAP, at_least<read_owner_patience>},
    {76, "owner_patience_max", F::OWNER, CHEAP, at_most<read_owner_patience>},
    {77, "owner_fiscal_min", F::OWNER, CHEAP, at_least<read_owner_fiscal>},
    {78, "owner_fiscal_max", F::OWNER, CHEAP, at_most<read_owner_fiscal>},
    // The storyline's own codes, tested by the storyline and article checks.
    {79, "storyline_happens_only_once", F::STORYLINE_ONCE, CHEAP, nullptr},
    {80, "min_usage_interval_days", F::USAGE_INTERVAL, CHEAP, nullptr},
    // The world's weekday, persons again, and two codes without a name.
    {81, "world_day_of_week", F::WORLD, CHEAP, equals<read_world_day_of_week>},
    {82, "person_bmi_max", F::PERSON, CHEAP, below<read_person_bmi>},
    {83, "person_bmi_min", F::PERSON, CHEAP, above<read_person_bmi>},
    {84, "person_foreign", F::PERSON, CHEAP, holds<read_person_foreign>},
    {85, "person_nation_id", F::PERSON, CHEAP, differs<read_person_nation>},
    {86, "person_state_id", F::PERSON, CHEAP, equals<read_person_birth_state>},
    {87, "person_hometown_distance_from_team_min", F::PERSON, CHEAP, above<read_person_hometown_distance>},
    {88, "person_hometown_distance_from_team_max", F::PERSON, CHEAP, below<read_person_hometown_distance>},
    {89, nullptr, F::NONE, CHEAP, nullptr},
    {90, nullptr, F::NONE, CHEAP, nullptr},
    // Leagues, then players.
    {91, "league_nation_id", F::LEAGUE, CHEAP, equals<read_league_nation>},
    {92, "league_days_after_allstar_game_min", F::LEAGUE, CHEAP, at_least<read_league_days_after_allstar_game>},
    {93, "league_days_after_allstar_game_max", F::LEAGUE, CHEAP, at_most<read_league_days_after_allstar_game>},
    {94, "league_days_until_trading_deadline_min", F::LEAGUE, CHEAP,
     at_least<read_league_days_until_trading_deadline>},
    {95, "league_days_until_trading_deadline_max", F::LEAGUE, CHEAP,
     at_most<read_league_days_until_trading_deadline>},
    {96, "league_pct_schedule_completed_min", F::LEAGUE, COSTLY, at_least<read_league_pct_schedule_completed>},
    {97, "league_pct_schedule_completed_max", F::LEAGUE, COSTLY, at_most<read_league_pct_schedule_completed>},
    {98, "player_personality_is_cancer", F::PLAYER, CHEAP, holds<read_player_is_cancer>},
    {99, "player_personality_is_captain", F::PLAYER, CHEAP, holds<read_player_is_captain>},
    {100, "player_personality_is_fan_favorite", F::PLAYER, CHEAP, holds<read_player_is_fan_favorite>},
    {101, "player_personality_is_humble", F::PLAYER, CHEAP, holds<read_player_is_humble>},
    {102, "player_personality_is_selfish", F::PLAYER, CHEAP, holds<read_player_is_selfish>},
    {103, "player_local_popularity_min", F::PLAYER, CHEAP, at_least<read_player_local_popularity>},
    {104, "player_local_popularity_max", F::PLAYER, CHEAP, at_most<read_player_local_popularity>},
    {105, "player_national_popularity_min", F::PLAYER, CHEAP, at_least<read_player_national_popularity>},
    {106, "player_national_popularity_max", F::PLAYER, CHEAP, at_most<read_player_national_popularity>},
    {107, "player_injury_proneness_min", F::PLAYER, CHEAP, at_least<read_player_injury_proneness>},
    {108, "player_injury_proneness_max", F::PLAYER, CHEAP, at_most<read_player_injury_proneness>},
    {109, "player_is_injured", F::PLAYER, CHEAP, flag<read_player_is_injured>},
    {110, "player_has_cei", F::PLAYER, CHEAP, flag<read_player_has_cei>},
    {111, "player_has_ntc", F::PLAYER, CHEAP, flag<read_player_has_ntc>},
    {112, "player_is_retired", F::PLAYER, CHEAP, flag<read_player_is_retired>},
    {113, "player_is_hall_of_famer", F::PLAYER, CHEAP, flag<read_player_is_hall_of_famer>},
    {114, "player_is_lefthanded", F::PLAYER, CHEAP, flag<read_player_is_lefthanded>},
    {115, "player_attended_college", F::PLAYER, CHEAP, flag<read_player_attended_college>},
    {116, "player_is_on_major_league_team", F::PLAYER, CHEAP, flag<read_player_on_major_league_team>},
    {117, "player_is_on_waivers", F::PLAYER, CHEAP, flag<read_player_on_waivers>},
    {118, "player_is_dfa", F::PLAYER, CHEAP, flag<read_player_is_dfa>},
    {119, "player_is_on_trade_block", F::PLAYER, CHEAP, flag<read_player_on_trade_block>},
    {120, "player_is_on_untouchable_list", F::PLAYER, CHEAP, flag<read_player_on_untouchable_list>},
    {121, "player_is_hidden_talent", F::PLAYER, CHEAP, flag<read_player_is_hidden_talent>},
    {122, "player_is_allstar", F::PLAYER, CHEAP, flag<read_player_is_allstar>},
    {123, "player_year_in_college", F::PLAYER, CHEAP, test_player_year_in_college},
    {124, "player_contract_value_min", F::PLAYER, CHEAP, at_least<read_player_contract_value>},
    {125, "player_contract_value_max", F::PLAYER, CHEAP, at_most<read_player_contract_value>},
    {126, "player_fa_no_contract_offer_in_30_days", F::PLAYER, CHEAP, flag<read_player_has_recent_offer>},
    {127, "player_within_7_of_every_1000th_hit_starting_at_2000", F::PLAYER, COSTLY,
     flag<read_player_near_hit_milestone>},
    {128, "player_within_5_of_every_100th_hr_starting_at_300", F::PLAYER, COSTLY,
     flag<read_player_near_home_run_milestone>},
    {129, "player_within_10_of_every_1000th_rbi_starting_at_1000", F::PLAYER, COSTLY,
     flag<read_player_near_rbi_milestone>},
    {130, "player_within_5_of_every_100th_sb_starting_at_500", F::PLAYER, COSTLY,
     flag<read_player_near_stolen_base_milestone>},
    {131, "player_within_1_of_every_100th_w_starting_at_200", F::PLAYER, COSTLY,
     flag<read_player_near_win_milestone>},
    {132, "player_within_15_of_every_1000th_k_starting_at_2000", F::PLAYER, COSTLY,
     flag<read_player_near_strikeout_milestone>},
    {133, "player_within_1_of_every_100th_s_starting_at_400", F::PLAYER, COSTLY,
     flag<read_player_near_save_milestone>},
    {134, "player_career_batting_avg_min", F::PLAYER, COSTLY, at_least<read_player_season_batting_avg>},
    {135, "player_career_batting_avg_max", F::PLAYER, COSTLY, at_most<read_player_season_batting_avg>},
    {136, "player_career_ab_min", F::PLAYER, COSTLY, at_least<read_player_season_at_bats>},
    {137, "player_career_ab_max", F::PLAYER, COSTLY, at_most<read_player_season_at_bats>},
    {138, "player_career_era_min", F::PLAYER, COSTLY, at_least<read_player_season_era>},
    {139, "player_career_era_max", F::PLAYER, COSTLY, at_most<read_player_season_era>},
    {140, "player_career_ip_min", F::PLAYER, COSTLY, at_least<read_player_season_innings>},
    {141, "player_career_ip_max", F::PLAYER, COSTLY, at_most<read_player_season_innings>},
    // Personnel, teams, and leagues again.
    {142, "personnel_is_former_player", F::PERSONNEL, CHEAP, flag<read_personnel_is_former_player>},
    {143, "personnel_is_retired", F::PERSONNEL, CHEAP, flag<read_personnel_is_retired>},
    {144, "personnel_team_won_last_game", F::PERSONNEL, COSTLY, flag<read_personnel_team_won_last_game>},
    {145, "personnel_contract_left_min", F::PERSONNEL, CHEAP, at_least<read_personnel_contract_left>},
    {146, "personnel_fa", F::PERSONNEL, CHEAP, flag<read_personnel_is_free_agent>},
    {147, "personnel_in_feeder", F::PERSONNEL, CHEAP, flag<read_personnel_in_feeder>},
    {148, "personnel_in_minors", F::PERSONNEL, CHEAP, flag<read_personnel_in_minors>},
    {149, "personnel_last_contract_year", F::PERSONNEL, CHEAP, flag<read_personnel_last_contract_year>},
    {150, "personnel_years_in_league_max", F::PERSONNEL, CHEAP, at_most<read_personnel_years_in_league>},
    {151, "personnel_years_in_league_min", F::PERSONNEL, CHEAP, at_least<read_personnel_years_in_league>},
    {152, "personnel_quality_max", F::PERSONNEL, CHEAP, at_most<read_personnel_quality>},
    {153, "personnel_quality_min", F::PERSONNEL, CHEAP, at_least<read_personnel_quality>},
    {154, "personnel_on_major_league_team", F::PERSONNEL, CHEAP, flag<read_personnel_on_major_league_team>},
    {155, "personnel_contract_value_min", F::PERSONNEL, CHEAP, at_least<read_personnel_contract_value>},
    {156, "personnel_contract_value_max", F::PERSONNEL, CHEAP, at_most<read_personnel_contract_value>},
    {157, "team_nation_id", F::TEAM, CHEAP, equals<read_team_nation>},
    {158, "team_state_id", F::TEAM, CHEAP, equals<read_team_state>},
    {159, "team_city_id", F::TEAM, CHEAP, equals<read_team_city>},
    {160, "team_focus", F::TEAM, CHEAP, equals<read_team_focus>},
    {161, "team_games_out_of_playoffs_min", F::TEAM, CHEAP, at_least<read_team_games_out_of_playoffs>},
    {162, "team_games_out_of_playoffs_max", F::TEAM, CHEAP, at_most<read_team_games_out_of_playoffs>},
    {163, "team_days_since_last_game", F::TEAM, COSTLY, equals<read_team_days_since_last_game>},
    {164, "team_last_game_at_home", F::TEAM, COSTLY, flag<read_team_last_game_at_home>},
    {165, "team_last_game_won", F::TEAM, COSTLY, flag<read_team_last_game_won>},
    {166, "team_last_game_attendance_pct_min", F::TEAM, COSTLY, at_least<read_team_last_game_attendance_pct>},
    {167, "team_last_game_attendance_pct_max", F::TEAM, COSTLY, at_most<read_team_last_game_attendance_pct>},
    {168, "team_last_5_games_winning_pct_min", F::TEAM, COSTLY, at_least<read_team_last_5_games_pct>},
    {169, "team_last_5_games_winning_pct_max", F::TEAM, COSTLY, at_most<read_team_last_5_games_pct>},
    {170, "team_last_10_games_winning_pct_min", F::TEAM, COSTLY, at_least<read_team_last_10_games_pct>},
    {171, "team_last_10_games_winning_pct_max", F::TEAM, COSTLY, at_most<read_team_last_10_games_pct>},
    {172, "team_last_20_games_winning_pct_min", F::TEAM, COSTLY, at_least<read_team_last_20_games_pct>},
    {173, "team_last_20_games_winning_pct_max", F::TEAM, COSTLY, at_most<read_team_last_20_games_pct>},
    {174, "team_magic_number_min", F::TEAM, CHEAP, at_least<read_team_magic_number>},
    {175, "team_magic_number_max", F::TEAM, CHEAP, at_most<read_team_magic_number>},
    {176, "team_missed_playoffs_years_min", F::TEAM, CHEAP, at_least<read_team_missed_playoffs_years>},
    {177, "team_missed_playoffs_years_max", F::TEAM, CHEAP, at_most<read_team_missed_playoffs_years>},
    {178, "team_no_championships_years_min", F::TEAM, CHEAP, at_least<read_team_no_championships_years>},
    {179, "team_no_championships_years_max", F::TEAM, CHEAP, at_most<read_team_no_championships_years>},
    {180, "team_batting_avg_min", F::TEAM, CHEAP, at_least<read_team_batting_avg>},
    {181, "team_batting_avg_max", F::TEAM, CHEAP, at_most<read_team_batting_avg>},
    {182, "team_era_min", F::TEAM, CHEAP, at_least<read_team_era>},
    {183, "team_era_max", F::TEAM, CHEAP, at_most<read_team_era>},
    {184, "team_rank_runs_scored_last_season_min", F::TEAM, COSTLY, at_least<read_team_rank_runs_scored>},
    {185, "team_rank_runs_scored_last_season_max", F::TEAM, COSTLY, at_most<read_team_rank_runs_scored>},
    {186, "team_rank_runs_allowed_last_season_min", F::TEAM, COSTLY, at_least<read_team_rank_runs_allowed>},
    {187, "team_rank_runs_allowed_last_season_max", F::TEAM, COSTLY, at_most<read_team_rank_runs_allowed>},
    {188, "not_in_season", F::LEAGUE, CHEAP, only_with_one<read_league_not_in_season>},
    {189, "not_in_spring", F::LEAGUE, CHEAP, only_with_one<read_league_not_in_spring>},
    {190, "not_in_offseason", F::LEAGUE, CHEAP, only_with_one<read_league_not_in_offseason>},
};

// The text trimmed and in small letters.
VOND_STRING vocabulary_folded_name(const char *text)
{
    VOND_STRING name;
    name.set(text ? text : "");
    name.trim();
    name.to_lower();
    return name;
}

}  // namespace

int32_t storyline_trigger_event_from_name(const char *text)
{
    const VOND_STRING name = vocabulary_folded_name(text);
    if (name.is_empty())
        return 0;
    for (int32_t code = 1; code <= STORYLINE_TRIGGER_EVENT_MAX; ++code)
        if (TRIGGER_EVENT_NAMES[code] && name.compare_text(TRIGGER_EVENT_NAMES[code], true) == 0)
            return code;
    return 0;
}

const char *storyline_trigger_event_name(int32_t code)
{
    if (code < 0 || code > STORYLINE_TRIGGER_EVENT_MAX || !TRIGGER_EVENT_NAMES[code])
        return "#unknown trigger ID";
    return TRIGGER_EVENT_NAMES[code];
}

const STORYLINE_CONDITION_ROW *find_storyline_condition_row(int32_t code)
{
    if (code < 1 || code > STORYLINE_CONDITION_CODE_MAX)
        return nullptr;
    return &CONDITION_ROWS[code - 1];
}

int32_t storyline_condition_from_name(const char *text, STORYLINE_CONDITION_CONTEXT context)
{
    const VOND_STRING name = vocabulary_folded_name(text);
    if (name.is_empty())
        return 0;
    for (const STORYLINE_CONDITION_ROW &row : CONDITION_ROWS) {
        if (!row.name || !name.equals_text(row.name))
            continue;
        if (is_storyline_condition_allowed(row.family, context))
            return row.code;
        break;
    }
    VOND_STRING message;
    message.set("Attribute unknown or used in wrong context: ");
    message.append(name.c_str());
    sl_trace(nullptr, "parse_xml", message.c_str());
    return 0;
}

const char *storyline_condition_name(int32_t code)
{
    const STORYLINE_CONDITION_ROW *row = find_storyline_condition_row(code);
    return row ? row->name : nullptr;
}

STORYLINE_CONDITION_FAMILY get_storyline_condition_family(int32_t code)
{
    const STORYLINE_CONDITION_ROW *row = find_storyline_condition_row(code);
    return row ? row->family : STORYLINE_CONDITION_FAMILY::NONE;
}

bool is_storyline_condition_allowed(STORYLINE_CONDITION_FAMILY family, STORYLINE_CONDITION_CONTEXT context)
{
    using C = STORYLINE_CONDITION_CONTEXT;
    if (context == C::ARTICLE)
        return family != F::NONE && family != F::STORYLINE_ONCE;
    switch (family) {
    case F::STORYLINE_ONCE: return context == C::STORYLINE;
    case F::USAGE_INTERVAL:
    case F::WORLD: return context == C::STORYLINE;
    case F::LEAGUE: return context == C::STORYLINE || context == C::LEAGUE;
    case F::PERSON: return context == C::PLAYER || context == C::OWNER || context == C::MANAGER || context == C::COACH;
    case F::PLAYER: return context == C::PLAYER;
    case F::COACH: return context == C::MANAGER || context == C::COACH;
    case F::TEAM: return context == C::TEAM;
    case F::OWNER: return context == C::OWNER;
    case F::PERSONNEL: return context == C::OWNER || context == C::MANAGER || context == C::COACH;
    case F::NONE: break;
    }
    return false;
}
