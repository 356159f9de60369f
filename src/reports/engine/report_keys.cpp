// report_keys.cpp - the names, defaults and file order of the report keys.
#include "reports/engine/report_keys.h"

#include "reports/engine/option_list.h"

namespace {

// Numbers, names, defaults and file positions of the report options are tied together here. An
// entry's index in the table is its key number, so a name inserted or moved in the middle shifts
// the keys after it away from the enum and from the numeric ranges used further down.
// add_report_keys walks the file positions, turns each into a key through
// report_key_in_file_order, and registers that key with its name and default. The order of the
// table is therefore not the order in which options are added: the last entry, 112, is added
// between 39 and 40.
constexpr const char *KEY_NAMES[REPORT_KEY_COUNT] = {
    "Include pages for retired players",
    "coach_report",
    "evaluate_schedule",
    "box_score_file",
    "game_log_file",
    "history_report_all_managers_index",
    "history_report_all_managers_leaders",
    "history_report_all_players_index",
    "history_report_all_teams_index",
    "history_report_index",
    "history_report_players_batting_reg_by_letter",
    "history_report_players_by_letter",
    "human_manager_report",
    "league_batting_report",
    "league_fielding_report",
    "league_financial_page",
    "league_free_agents_report",
    "league_history_page",
    "league_home_page",
    "league_injuries_report",
    "league_news_article_page",
    "league_pitching_report",
    "league_players_page",
    "league_players_page_letter",
    "league_positional_strength_overview_positions",
    "league_positional_strength_overview_teams",
    "league_rookie_draft_pool_report",
    "league_scores_page",
    "league_standings_page",
    "league_stats_page",
    "league_team_power_rankings_page",
    "league_available_coaches_page",
    "league_team_vs_team",
    "league_teams_page",
    "league_top_game_performances_page",
    "league_top_minor_league_systems_page",
    "league_top_players_page",
    "league_top_prospects_page",
    "league_trading_block_page",
    "league_waiver_wire_block_page",
    "player_report",
    "schedule_report_grid_page",
    "ruv_home_page",
    "team_batting_stats_report",
    "team_fielding_stats_report",
    "team_financial_report",
    "team_minor_league_system_report",
    "team_personnel_report",
    "team_pitching_stats_report",
    "team_positional_strength_overview",
    "team_potential_ratings_report",
    "team_ratings_report",
    "team_report",
    "team_roster_page",
    "team_schedule_page",
    "team_stats_report",
    "team_top_prospects_page",
    "team_player_salary_report",
    "txt_league_all_transactions",
    "txt_league_draft_log",
    "txt_league_injuries",
    "txt_league_news",
    "txt_league_transactions",
    "txt_team_all_transaction",
    "txt_team_development",
    "txt_team_injuries",
    "txt_team_news",
    "txt_team_transactions",
    "history_report_leaderboard_career",
    "history_report_leaderboard_position_1b",
    "history_report_leaderboard_position_2b",
    "history_report_leaderboard_position_3b",
    "history_report_leaderboard_position_c",
    "history_report_leaderboard_position_cf",
    "history_report_leaderboard_position_lf",
    "history_report_leaderboard_position_rf",
    "history_report_leaderboard_position_ss",
    "history_report_leaderboard_regular_season",
    "history_report_leaderboard_season",
    "history_report_leaderboard_stats_career",
    "history_report_leaderboard_stats_season",
    "history_report_leaderboard_team_leaderboards",
    "history_report_leaderboards",
    "history_report_league_accomplishments",
    "history_report_league_awards_index",
    "history_report_league_hall_of_fame_inductees",
    "history_report_league_index",
    "history_report_players_pitching_reg_by_letter",
    "history_report_sub_league_stats",
    "history_report_team_batting_leaders",
    "history_report_team_batting_register",
    "history_report_team_draft_history",
    "history_report_team_index",
    "history_report_team_pitching_leaders",
    "history_report_team_pitching_register",
    "history_report_team_starters_pitchers",
    "history_report_team_starters_positional",
    "history_report_team_year",
    "txt_league_history_injuries",
    "txt_league_history_transactions",
    "txt_team_history_injuries",
    "txt_team_history_transactions",
    "history_report_sub_league_award_winners",
    "history_report_sub_league_custom_award_winners",
    "history_report_sub_league_batters",
    "history_report_sub_league_division",
    "history_report_sub_league_draft",
    "history_report_sub_league_fielders",
    "history_report_sub_league_golden_glove_award_winners",
    "history_report_sub_league_pitchers",
    "history_report_sub_league_posleaders",
    "history_report_sub_league_rookies",
    "league_preseason_prediction_report",
};

} // namespace

// The range check comes before the table is read, so a negative key or one from 113 up gives null
// instead of reading past the table. A caller has to be ready for that null.
const char *report_key_name(int32_t key)
{
    return key >= 0 && key < REPORT_KEY_COUNT ? KEY_NAMES[key] : nullptr;
}

// The test goes by number, not by the name's prefix. The upper range also takes in the four "txt_"
// names with "history" in them, while 112, though it sits right after the range, is not a history
// key. A key added to either block needs these bounds moved with it.
bool is_history_report_key(int32_t key)
{
    return (key >= 5 && key <= 11) || (key >= 68 && key <= 111);
}

int16_t report_key_default(int32_t key, bool history)
{
    // Key 0 is no history key by number but follows the same argument, so a set made without
    // history also starts without the retired players' pages.
    if (key == REPORT_KEY_RETIRED_PLAYERS || is_history_report_key(key))
        return history ? 1 : 0;
    // Reached just by keys that ignore the history argument: key 2 starts at 0 either way, and key
    // 112 starts at 1 either way.
    return key == REPORT_KEY_EVALUATE_SCHEDULE ? 0 : 1;
}

// Each step below subtracts the length of a run already passed, so position becomes an offset into
// the next run. Position 40 shows it: 40 - 5 = 35, 35 - 28 = 7, 7 - 1 = 6, which is below 28 and
// gives key 46. The position is not checked here; the caller keeps it within 0 to 112.
int32_t report_key_in_file_order(int32_t position)
{
    // 0 to 4, 12 to 39, 112, 40 to 67, 5 to 11, 68 to 111.
    constexpr int32_t FIRST_RUN = 5, SECOND_RUN = 28, THIRD_RUN = 28, FOURTH_RUN = 7;
    if (position < FIRST_RUN)
        return position;
    position -= FIRST_RUN;
    if (position < SECOND_RUN)
        return 12 + position;
    position -= SECOND_RUN;
    // Offset 0 here is position 33, the single slot between keys 39 and 40 that key 112 takes.
    if (position == 0)
        return REPORT_KEY_PRESEASON_PREDICTION;
    position -= 1;
    if (position < THIRD_RUN)
        return 40 + position;
    position -= THIRD_RUN;
    if (position < FOURTH_RUN)
        return 5 + position;
    // The last run starts at position 69, where the offset is still 7, so subtracting 7 gives key
    // 68; position 112 leaves offset 50 and gives key 111.
    return 68 + position - FOURTH_RUN;
}

bool add_report_keys(OPTION_LIST *options, bool history)
{
    if (!options)
        return false;
    // The five runs and the single slot add up to 5 + 28 + 1 + 28 + 7 + 44 = 113, so the loop
    // meets every key once and the unchecked table read below stays within bounds. If a run length
    // changes, this sum has to be kept.
    for (int32_t position = 0; position < REPORT_KEY_COUNT; ++position) {
        const int32_t key = report_key_in_file_order(position);
        options->add_option(key, KEY_NAMES[key], report_key_default(key, history));
    }
    return true;
}
