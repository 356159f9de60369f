// link_defaults.cpp - every link table of the program, its defaults taken
// before anything is installed, so that what is still at its default can be
// told after the program's installs.
#include "pages/headless/link_defaults.h"

#include <cstddef>
#include <cstring>
#include <type_traits>

#include "ai/links/history_import.h"
#include "ai/links/news.h"
#include "model/links/ai.h"
#include "model/links/ai_finances.h"
#include "model/links/ai_roster_upkeep.h"
#include "model/links/export.h"
#include "model/links/faces.h"
#include "model/links/history_import.h"
#include "model/links/league_pages.h"
#include "model/links/league_passes.h"
#include "model/links/leagues.h"
#include "model/links/news.h"
#include "model/links/news_awards.h"
#include "model/links/news_leaders.h"
#include "model/links/news_owner.h"
#include "model/links/news_waivers.h"
#include "model/links/online.h"
#include "model/links/reports.h"
#include "model/links/setup.h"
#include "model/links/team_pages.h"
#include "model/links/teams.h"
#include "model/world/game_engine_link.h"
#include "reports/links/mail_sender.h"
#include "setup/links/historical_import.h"
#include "setup/links/test_season.h"
#include "utilities/links/game_ui.h"

namespace {

using MEMBER = void (*)();

// A member's name and its place in the table: offsetof keeps the names in
// step with the declarations (a renamed or moved member still lands on its
// slot), the count check of entry with their number.
struct LINK_MEMBER_NAME {
    const char *name;
    size_t offset;
};
#define NAMED(LINK, member) LINK_MEMBER_NAME{#member, offsetof(LINK, member)}

// The table's bytes as members: every table holds function pointers only.
template <typename LINK, size_t NAMES>
LINK_TABLE entry(const char *name, int subsystem, LINK &installed, const LINK_MEMBER_NAME (&names)[NAMES])
{
    static_assert(std::is_trivially_copyable_v<LINK> && sizeof(LINK) % sizeof(MEMBER) == 0);
    static_assert(NAMES == sizeof(LINK) / sizeof(MEMBER), "every member of the link is named below");
    LINK_TABLE table;
    table.name = name;
    table.subsystem = subsystem;
    table.installed = &installed;
    table.member_count = static_cast<int>(sizeof(LINK) / sizeof(MEMBER));
    table.defaults.resize(sizeof(LINK));
    std::memcpy(table.defaults.data(), &installed, sizeof(LINK));
    table.member_names.assign(sizeof(LINK) / sizeof(MEMBER), "");
    for (const LINK_MEMBER_NAME &member : names)
        table.member_names[member.offset / sizeof(MEMBER)] = member.name;
    return table;
}

// Made while the program's statics start, before main installs anything:
// the tables' own constant values are their defaults.
const std::vector<LINK_TABLE> &tables()
{
    static const std::vector<LINK_TABLE> all = {
    entry<AI_HISTORY_IMPORT_LINK>("AI_HISTORY_IMPORT_LINK", 38, ai_history_import_link,
             {NAMED(AI_HISTORY_IMPORT_LINK, get_predefined_draft_value)}),
    entry<AI_NEWS_LINK>("AI_NEWS_LINK", 14, ai_news_link,
             {NAMED(AI_NEWS_LINK, send_extension_request_message),
              NAMED(AI_NEWS_LINK, send_player_role_message),
              NAMED(AI_NEWS_LINK, send_retirement_announcement_message),
              NAMED(AI_NEWS_LINK, send_retirement_announcement_news),
              NAMED(AI_NEWS_LINK, send_trade_demand_news_message), NAMED(AI_NEWS_LINK, send_trade_news_message),
              NAMED(AI_NEWS_LINK, send_fan_reaction_message),
              NAMED(AI_NEWS_LINK, send_transaction_news_message),
              NAMED(AI_NEWS_LINK, send_trade_proposal_message),
              NAMED(AI_NEWS_LINK, send_lost_in_rule5_draft_message),
              NAMED(AI_NEWS_LINK, send_draft_concluded_message),
              NAMED(AI_NEWS_LINK, send_inaugural_draft_skipper_message),
              NAMED(AI_NEWS_LINK, send_staff_fired_message), NAMED(AI_NEWS_LINK, send_promotion_message),
              NAMED(AI_NEWS_LINK, send_personnel_leaving_message)}),
    entry<AI_CONTROL_LINK>("AI_CONTROL_LINK", 13, ai_control_link,
             {NAMED(AI_CONTROL_LINK, computer_handles)}),
    entry<AI_DAY_GATES_LINK>("AI_DAY_GATES_LINK", 13, ai_day_gates_link,
             {NAMED(AI_DAY_GATES_LINK, make_expansion_protection_list),
              NAMED(AI_DAY_GATES_LINK, resolve_expired_dfa_players)}),
    entry<AI_DRAFT_LINK>("AI_DRAFT_LINK", 13, ai_draft_link,
             {NAMED(AI_DRAFT_LINK, make_player_pool), NAMED(AI_DRAFT_LINK, make_draft_order),
              NAMED(AI_DRAFT_LINK, make_random_draft_order), NAMED(AI_DRAFT_LINK, make_rule5_player_pool),
              NAMED(AI_DRAFT_LINK, make_rule5_draft_order), NAMED(AI_DRAFT_LINK, make_rule5_random_draft_order),
              NAMED(AI_DRAFT_LINK, order_supplemental_round), NAMED(AI_DRAFT_LINK, apply_traded_picks),
              NAMED(AI_DRAFT_LINK, picks_held_in_round), NAMED(AI_DRAFT_LINK, draft_player),
              NAMED(AI_DRAFT_LINK, make_pick), NAMED(AI_DRAFT_LINK, advance_pick),
              NAMED(AI_DRAFT_LINK, auto_complete_draft), NAMED(AI_DRAFT_LINK, auto_complete_rule5_draft)}),
    entry<AI_PLAYOFF_LINK>("AI_PLAYOFF_LINK", 13, ai_playoff_link,
             {NAMED(AI_PLAYOFF_LINK, apply_morale_event_to_roster), NAMED(AI_PLAYOFF_LINK, fill_playoff_roster)}),
    entry<AI_ROSTER_MOVES_LINK>("AI_ROSTER_MOVES_LINK", 13, ai_roster_moves_link,
             {NAMED(AI_ROSTER_MOVES_LINK, react_to_player_move), NAMED(AI_ROSTER_MOVES_LINK, manage_roster),
              NAMED(AI_ROSTER_MOVES_LINK, clear_strategies), NAMED(AI_ROSTER_MOVES_LINK, can_afford_contract),
              NAMED(AI_ROSTER_MOVES_LINK, team_has_pick_in_round), NAMED(AI_ROSTER_MOVES_LINK, add_traded_pick),
              NAMED(AI_ROSTER_MOVES_LINK, hire_staff_member), NAMED(AI_ROSTER_MOVES_LINK, needs_staff_member)}),
    entry<AI_SEASON_END_LINK>("AI_SEASON_END_LINK", 13, ai_season_end_link,
             {NAMED(AI_SEASON_END_LINK, convert_positions),
              NAMED(AI_SEASON_END_LINK, release_ineligible_players)}),
    entry<AI_STAFF_LINK>("AI_STAFF_LINK", 13, ai_staff_link,
             {NAMED(AI_STAFF_LINK, fire_staff_member)}),
    entry<AI_TEAM_LINK>("AI_TEAM_LINK", 13, ai_team_link,
             {NAMED(AI_TEAM_LINK, get_affiliates_by_level), NAMED(AI_TEAM_LINK, has_affiliates)}),
    entry<AI_FINANCE_LINK>("AI_FINANCE_LINK", 13, ai_finance_link,
             {NAMED(AI_FINANCE_LINK, set_team_focus), NAMED(AI_FINANCE_LINK, get_active_roster_strength),
              NAMED(AI_FINANCE_LINK, get_next_season_payroll), NAMED(AI_FINANCE_LINK, get_remaining_budget),
              NAMED(AI_FINANCE_LINK, offer_contracts_to_own_players),
              NAMED(AI_FINANCE_LINK, review_staff_contracts), NAMED(AI_FINANCE_LINK, payroll),
              NAMED(AI_FINANCE_LINK, staff_payroll)}),
    entry<AI_ROSTER_UPKEEP_LINK>("AI_ROSTER_UPKEEP_LINK", 13, ai_roster_upkeep_link,
             {NAMED(AI_ROSTER_UPKEEP_LINK, make_playoff_injury_replacement),
              NAMED(AI_ROSTER_UPKEEP_LINK, update_roster_flags)}),
    entry<EXPORT_DUMPS_LINK>("EXPORT_DUMPS_LINK", 37, export_dumps_link,
             {NAMED(EXPORT_DUMPS_LINK, run_automatic_dumps)}),
    entry<EXPORT_STYLES_LINK>("EXPORT_STYLES_LINK", 37, export_styles_link,
             {NAMED(EXPORT_STYLES_LINK, install_report_styles)}),
    entry<EXPORT_ROSTERS_LINK>("EXPORT_ROSTERS_LINK", 37, export_rosters_link,
             {NAMED(EXPORT_ROSTERS_LINK, import_uniform_numbers)}),
    entry<FACES_CARD_LINK>("FACES_CARD_LINK", 39, faces_card_link,
             {NAMED(FACES_CARD_LINK, create_hall_of_fame_card), NAMED(FACES_CARD_LINK, scan_bb_card_files),
              NAMED(FACES_CARD_LINK, create_person_bb_card)}),
    entry<FACES_COACH_LINK>("FACES_COACH_LINK", 39, faces_coach_link,
             {NAMED(FACES_COACH_LINK, copy_person_picture)}),
    entry<FACES_FICTIONAL_PICTURES_LINK>("FACES_FICTIONAL_PICTURES_LINK", 39, faces_fictional_pictures_link,
             {NAMED(FACES_FICTIONAL_PICTURES_LINK, generate_fictional_pictures)}),
    entry<FACES_LINK>("FACES_LINK", 39, faces_link,
             {NAMED(FACES_LINK, set_beard_style_shares), NAMED(FACES_LINK, can_use_face_pictures)}),
    entry<FACES_PERSON_LINK>("FACES_PERSON_LINK", 39, faces_person_link,
             {NAMED(FACES_PERSON_LINK, hair_style_count), NAMED(FACES_PERSON_LINK, update_person_picture),
              NAMED(FACES_PERSON_LINK, get_default_picture_file_name)}),
    entry<FACES_PICTURE_LINK>("FACES_PICTURE_LINK", 39, faces_picture_link,
             {NAMED(FACES_PICTURE_LINK, find_person_picture_path),
              NAMED(FACES_PICTURE_LINK, load_person_picture), NAMED(FACES_PICTURE_LINK, update_player_pictures)}),
    entry<HISTORY_IMPORT_RATES_LINK>("HISTORY_IMPORT_RATES_LINK", 38, history_import_rates_link,
             {NAMED(HISTORY_IMPORT_RATES_LINK, compute_batting_rates_from_stats),
              NAMED(HISTORY_IMPORT_RATES_LINK, compute_pitching_rates_from_stats),
              NAMED(HISTORY_IMPORT_RATES_LINK, normalise_batting_line),
              NAMED(HISTORY_IMPORT_RATES_LINK, normalise_pitching_line),
              NAMED(HISTORY_IMPORT_RATES_LINK, compute_fielding_ratings_from_stats)}),
    entry<LEAGUE_PAGES_LINK>("LEAGUE_PAGES_LINK", 21, league_pages_link,
             {NAMED(LEAGUE_PAGES_LINK, selected_league_event_id)}),
    entry<LIVE_SCOREBOARD_LINK>("LIVE_SCOREBOARD_LINK", 15, live_scoreboard_link,
             {NAMED(LIVE_SCOREBOARD_LINK, is_live_scoreboard_shown),
              NAMED(LIVE_SCOREBOARD_LINK, create_live_scoreboard)}),
    entry<AI_PASSES_LINK>("AI_PASSES_LINK", 13, ai_passes_link,
             {NAMED(AI_PASSES_LINK, withdraw_claimed_waiver_players), NAMED(AI_PASSES_LINK, sign_free_agents),
              NAMED(AI_PASSES_LINK, sign_offseason_free_agents),
              NAMED(AI_PASSES_LINK, sign_minor_league_free_agents),
              NAMED(AI_PASSES_LINK, offer_contracts_to_own_players),
              NAMED(AI_PASSES_LINK, review_staff_dismissals), NAMED(AI_PASSES_LINK, fill_staff_vacancies),
              NAMED(AI_PASSES_LINK, get_remaining_budget), NAMED(AI_PASSES_LINK, wants_player),
              NAMED(AI_PASSES_LINK, get_max_contract_offer), NAMED(AI_PASSES_LINK, can_afford_offer),
              NAMED(AI_PASSES_LINK, init_ai_trade_search), NAMED(AI_PASSES_LINK, run_offer_step),
              NAMED(AI_PASSES_LINK, free_ai_trade_search), NAMED(AI_PASSES_LINK, trade_is_valid),
              NAMED(AI_PASSES_LINK, evaluate_trade), NAMED(AI_PASSES_LINK, execute_trade),
              NAMED(AI_PASSES_LINK, trade_is_blocked_by_deadline), NAMED(AI_PASSES_LINK, transfer_trade_assets),
              NAMED(AI_PASSES_LINK, get_signing_demand_salary), NAMED(AI_PASSES_LINK, make_waiver_claims),
              NAMED(AI_PASSES_LINK, update_player_morale), NAMED(AI_PASSES_LINK, grant_clause_free_agency),
              NAMED(AI_PASSES_LINK, update_daily_player_status), NAMED(AI_PASSES_LINK, set_staff_pass_league),
              NAMED(AI_PASSES_LINK, trim_organization), NAMED(AI_PASSES_LINK, recall_40_man_roster),
              NAMED(AI_PASSES_LINK, would_offer_job)}),
    entry<NEWS_PASSES_LINK>("NEWS_PASSES_LINK", 14, news_passes_link,
             {NAMED(NEWS_PASSES_LINK, send_claim_executed_message),
              NAMED(NEWS_PASSES_LINK, send_claim_finished_message),
              NAMED(NEWS_PASSES_LINK, send_waiver_trade_cancelled_message),
              NAMED(NEWS_PASSES_LINK, send_waiver_trade_completed_message),
              NAMED(NEWS_PASSES_LINK, send_trade_proposal_reaction_message),
              NAMED(NEWS_PASSES_LINK, send_signing_bonus_reaction_message),
              NAMED(NEWS_PASSES_LINK, send_compensation_picks_message),
              NAMED(NEWS_PASSES_LINK, send_player_discovered_message)}),
    entry<LEAGUE_ALLSTAR_LINK>("LEAGUE_ALLSTAR_LINK", 10, league_allstar_link,
             {NAMED(LEAGUE_ALLSTAR_LINK, create_allstar_teams)}),
    entry<NEWS_CONTRACT_LINK>("NEWS_CONTRACT_LINK", 14, news_contract_link,
             {NAMED(NEWS_CONTRACT_LINK, send_contract_offer_news),
              NAMED(NEWS_CONTRACT_LINK, send_contract_offer_reply_message),
              NAMED(NEWS_CONTRACT_LINK, send_outbid_message),
              NAMED(NEWS_CONTRACT_LINK, send_minor_league_thanks_message),
              NAMED(NEWS_CONTRACT_LINK, send_player_signed_elsewhere_message)}),
    entry<NEWS_DAY_LINK>("NEWS_DAY_LINK", 14, news_day_link,
             {NAMED(NEWS_DAY_LINK, send_job_offer_message), NAMED(NEWS_DAY_LINK, send_league_event_message),
              NAMED(NEWS_DAY_LINK, send_power_rankings_message), NAMED(NEWS_DAY_LINK, send_ruv_stats_message),
              NAMED(NEWS_DAY_LINK, league_event_trigger_code)}),
    entry<NEWS_INJURY_LINK>("NEWS_INJURY_LINK", 14, news_injury_link,
             {NAMED(NEWS_INJURY_LINK, send_injury_report_message),
              NAMED(NEWS_INJURY_LINK, send_injury_news_message),
              NAMED(NEWS_INJURY_LINK, send_injury_diagnosis_message),
              NAMED(NEWS_INJURY_LINK, send_injury_setback_news_message),
              NAMED(NEWS_INJURY_LINK, send_injury_setback_message),
              NAMED(NEWS_INJURY_LINK, send_drug_suspension_message)}),
    entry<NEWS_LEAGUE_LINK>("NEWS_LEAGUE_LINK", 14, news_league_link,
             {NAMED(NEWS_LEAGUE_LINK, send_international_free_agents_message)}),
    entry<NEWS_PLAYOFF_LINK>("NEWS_PLAYOFF_LINK", 14, news_playoff_link,
             {NAMED(NEWS_PLAYOFF_LINK, send_set_playoff_roster_message)}),
    entry<NEWS_PROSPECTS_LINK>("NEWS_PROSPECTS_LINK", 14, news_prospects_link,
             {NAMED(NEWS_PROSPECTS_LINK, send_top_prospects_message)}),
    entry<NEWS_RETIREMENT_LINK>("NEWS_RETIREMENT_LINK", 14, news_retirement_link,
             {NAMED(NEWS_RETIREMENT_LINK, get_career_summary_text),
              NAMED(NEWS_RETIREMENT_LINK, send_players_retiring_message),
              NAMED(NEWS_RETIREMENT_LINK, send_staff_retires_message)}),
    entry<NEWS_ROSTER_MAIL_LINK>("NEWS_ROSTER_MAIL_LINK", 14, news_roster_mail_link,
             {NAMED(NEWS_ROSTER_MAIL_LINK, send_compensation_pick_lost_message),
              NAMED(NEWS_ROSTER_MAIL_LINK, send_compensation_pick_received_message),
              NAMED(NEWS_ROSTER_MAIL_LINK, send_gm_fired_message)}),
    entry<NEWS_STAFF_LINK>("NEWS_STAFF_LINK", 14, news_staff_link,
             {NAMED(NEWS_STAFF_LINK, send_offer_reaction_message),
              NAMED(NEWS_STAFF_LINK, send_scouting_report_message),
              NAMED(NEWS_STAFF_LINK, send_opponent_scouting_report)}),
    entry<NEWS_TRADE_REQUEST_LINK>("NEWS_TRADE_REQUEST_LINK", 14, news_trade_request_link,
             {NAMED(NEWS_TRADE_REQUEST_LINK, send_trade_request_message)}),
    entry<STORYLINE_ENGINE_LINK>("STORYLINE_ENGINE_LINK", 14, storyline_engine_link,
             {NAMED(STORYLINE_ENGINE_LINK, create_storyline_engine)}),
    entry<STORYLINE_FILES_LINK>("STORYLINE_FILES_LINK", 14, storyline_files_link,
             {NAMED(STORYLINE_FILES_LINK, load_storylines), NAMED(STORYLINE_FILES_LINK, save_storylines)}),
    entry<STORYLINE_TRIGGER_LINK>("STORYLINE_TRIGGER_LINK", 14, storyline_trigger_link,
             {NAMED(STORYLINE_TRIGGER_LINK, trigger_storyline_event)}),
    entry<BASEBALL_CARD_LINK>("BASEBALL_CARD_LINK", 39, baseball_card_link,
             {NAMED(BASEBALL_CARD_LINK, create_bb_card)}),
    entry<NEWS_AWARDS_LINK>("NEWS_AWARDS_LINK", 14, news_awards_link,
             {NAMED(NEWS_AWARDS_LINK, send_player_of_week_message),
              NAMED(NEWS_AWARDS_LINK, send_pitcher_of_month_message),
              NAMED(NEWS_AWARDS_LINK, send_batter_of_month_message),
              NAMED(NEWS_AWARDS_LINK, send_rookie_of_month_message),
              NAMED(NEWS_AWARDS_LINK, send_batter_award_message),
              NAMED(NEWS_AWARDS_LINK, send_pitcher_award_message),
              NAMED(NEWS_AWARDS_LINK, send_rookie_award_message),
              NAMED(NEWS_AWARDS_LINK, send_fielding_award_message),
              NAMED(NEWS_AWARDS_LINK, send_manager_award_message),
              NAMED(NEWS_AWARDS_LINK, send_hall_of_fame_message)}),
    entry<NEWS_LEADERS_LINK>("NEWS_LEADERS_LINK", 14, news_leaders_link,
             {NAMED(NEWS_LEADERS_LINK, send_four_hundred_season_news),
              NAMED(NEWS_LEADERS_LINK, send_pitching_triple_crown_news),
              NAMED(NEWS_LEADERS_LINK, send_batting_triple_crown_news),
              NAMED(NEWS_LEADERS_LINK, send_batting_title_news)}),
    entry<NEWS_OWNER_LINK>("NEWS_OWNER_LINK", 14, news_owner_link,
             {NAMED(NEWS_OWNER_LINK, send_owner_expectation_message),
              NAMED(NEWS_OWNER_LINK, send_owner_change_message),
              NAMED(NEWS_OWNER_LINK, send_owner_budget_message),
              NAMED(NEWS_OWNER_LINK, send_market_size_message),
              NAMED(NEWS_OWNER_LINK, send_fan_loyalty_message),
              NAMED(NEWS_OWNER_LINK, send_arbitration_result_message),
              NAMED(NEWS_OWNER_LINK, send_league_structure_news)}),
    entry<NEWS_WAIVERS_LINK>("NEWS_WAIVERS_LINK", 14, news_waivers_link,
             {NAMED(NEWS_WAIVERS_LINK, send_waiver_claim_invalid_message),
              NAMED(NEWS_WAIVERS_LINK, send_waiver_claim_withdrawn_message),
              NAMED(NEWS_WAIVERS_LINK, send_player_claimed_message),
              NAMED(NEWS_WAIVERS_LINK, send_vesting_option_message),
              NAMED(NEWS_WAIVERS_LINK, send_option_executed_message),
              NAMED(NEWS_WAIVERS_LINK, send_option_declined_message),
              NAMED(NEWS_WAIVERS_LINK, send_option_decision_needed_message)}),
    entry<ONLINE_UPLOAD_LINK>("ONLINE_UPLOAD_LINK", 36, online_upload_link,
             {NAMED(ONLINE_UPLOAD_LINK, has_upload_engine), NAMED(ONLINE_UPLOAD_LINK, create_upload_engine),
              NAMED(ONLINE_UPLOAD_LINK, load_upload_settings), NAMED(ONLINE_UPLOAD_LINK, add_upload_file),
              NAMED(ONLINE_UPLOAD_LINK, run_uploads), NAMED(ONLINE_UPLOAD_LINK, reset_upload_engine)}),
    entry<PLAYER_SCORES_LINK>("PLAYER_SCORES_LINK", 32, player_scores_link,
             {NAMED(PLAYER_SCORES_LINK, compute_prospect_scores),
              NAMED(PLAYER_SCORES_LINK, compute_top_player_scores)}),
    entry<REAL_TIME_REPORTS_LINK>("REAL_TIME_REPORTS_LINK", 31, real_time_reports_link,
             {NAMED(REAL_TIME_REPORTS_LINK, make_real_time_sim_page),
              NAMED(REAL_TIME_REPORTS_LINK, make_game_log_page)}),
    entry<REPORTS_DAY_LINK>("REPORTS_DAY_LINK", 32, reports_day_link,
             {NAMED(REPORTS_DAY_LINK, make_team_power_rankings_page),
              NAMED(REPORTS_DAY_LINK, make_preseason_prediction_report)}),
    entry<REPORTS_YEAR_LINK>("REPORTS_YEAR_LINK", 31, reports_year_link,
             {NAMED(REPORTS_YEAR_LINK, generate_almanac_reports)}),
    entry<REPORT_FILES_LINK>("REPORT_FILES_LINK", 31, report_files_link,
             {NAMED(REPORT_FILES_LINK, copy_report_images), NAMED(REPORT_FILES_LINK, copy_report_scripts)}),
    entry<REPORT_TEMPLATES_LINK>("REPORT_TEMPLATES_LINK", 31, report_templates_link,
             {NAMED(REPORT_TEMPLATES_LINK, clear_templates), NAMED(REPORT_TEMPLATES_LINK, load_templates)}),
    entry<SIM_EMAIL_LINK>("SIM_EMAIL_LINK", 31, sim_email_link,
             {NAMED(SIM_EMAIL_LINK, make_sim_emails), NAMED(SIM_EMAIL_LINK, make_team_sim_email)}),
    entry<SETUP_DRAFT_SLOT_LINK>("SETUP_DRAFT_SLOT_LINK", 28, setup_draft_slot_link,
             {NAMED(SETUP_DRAFT_SLOT_LINK, get_draft_slot_bonus)}),
    entry<SETUP_HISTORICAL_FINANCIALS_LINK>("SETUP_HISTORICAL_FINANCIALS_LINK", 28, setup_historical_financials_link,
             {NAMED(SETUP_HISTORICAL_FINANCIALS_LINK, import_historical_financials)}),
    entry<SETUP_NATIONS_LINK>("SETUP_NATIONS_LINK", 28, setup_nations_link,
             {NAMED(SETUP_NATIONS_LINK, populate_nations)}),
    entry<SETUP_NEW_GAME_DATABASE_LINK>("SETUP_NEW_GAME_DATABASE_LINK", 28, setup_new_game_database_link,
             {NAMED(SETUP_NEW_GAME_DATABASE_LINK, get_new_game_database)}),
    entry<SETUP_NEW_GAME_LINK>("SETUP_NEW_GAME_LINK", 28, setup_new_game_link,
             {NAMED(SETUP_NEW_GAME_LINK, new_game_being_set_up)}),
    entry<SETUP_RELOCATION_LINK>("SETUP_RELOCATION_LINK", 28, setup_relocation_link,
             {NAMED(SETUP_RELOCATION_LINK, fill_random_team)}),
    entry<SETUP_SCHOOLS_LINK>("SETUP_SCHOOLS_LINK", 28, setup_schools_link,
             {NAMED(SETUP_SCHOOLS_LINK, load_schools)}),
    entry<SETUP_SEASON_LINK>("SETUP_SEASON_LINK", 28, setup_season_link,
             {NAMED(SETUP_SEASON_LINK, adjust_total_modifiers),
              NAMED(SETUP_SEASON_LINK, calibrate_total_modifiers),
              NAMED(SETUP_SEASON_LINK, import_historical_totals),
              NAMED(SETUP_SEASON_LINK, reset_total_modifiers),
              NAMED(SETUP_SEASON_LINK, set_historical_era_settings),
              NAMED(SETUP_SEASON_LINK, import_historical_creation_modifiers),
              NAMED(SETUP_SEASON_LINK, import_ballparks),
              NAMED(SETUP_SEASON_LINK, load_historical_transactions),
              NAMED(SETUP_SEASON_LINK, apply_historical_transactions),
              NAMED(SETUP_SEASON_LINK, load_historical_lineups),
              NAMED(SETUP_SEASON_LINK, apply_historical_team_changes),
              NAMED(SETUP_SEASON_LINK, import_historical_players),
              NAMED(SETUP_SEASON_LINK, apply_missed_seasons),
              NAMED(SETUP_SEASON_LINK, import_historical_draft_pool),
              NAMED(SETUP_SEASON_LINK, clear_free_agent_compensation_types),
              NAMED(SETUP_SEASON_LINK, run_league_evolution),
              NAMED(SETUP_SEASON_LINK, set_draft_pool_bonus_demands)}),
    entry<SETUP_TEAM_IDENTITY_LINK>("SETUP_TEAM_IDENTITY_LINK", 28, setup_team_identity_link,
             {NAMED(SETUP_TEAM_IDENTITY_LINK, create_random_team_cities),
              NAMED(SETUP_TEAM_IDENTITY_LINK, get_random_team_nickname),
              NAMED(SETUP_TEAM_IDENTITY_LINK, set_team_colors_from_nickname),
              NAMED(SETUP_TEAM_IDENTITY_LINK, create_random_team_logo),
              NAMED(SETUP_TEAM_IDENTITY_LINK, find_team_logo),
              NAMED(SETUP_TEAM_IDENTITY_LINK, find_league_logo),
              NAMED(SETUP_TEAM_IDENTITY_LINK, create_random_league_logo),
              NAMED(SETUP_TEAM_IDENTITY_LINK, write_logo_files),
              NAMED(SETUP_TEAM_IDENTITY_LINK, make_random_team_name),
              NAMED(SETUP_TEAM_IDENTITY_LINK, set_carried_over_mark)}),
    entry<SETUP_WEATHER_LINK>("SETUP_WEATHER_LINK", 28, setup_weather_link,
             {NAMED(SETUP_WEATHER_LINK, load_weather_table)}),
    entry<TEAM_PAGES_LINK>("TEAM_PAGES_LINK", 18, team_pages_link,
             {NAMED(TEAM_PAGES_LINK, is_computer_move_override_on)}),
    entry<TEAM_UPKEEP_LINK>("TEAM_UPKEEP_LINK", 9, team_upkeep_link,
             {NAMED(TEAM_UPKEEP_LINK, replace_owner), NAMED(TEAM_UPKEEP_LINK, set_scouting_budget)}),
    entry<GAME_ENGINE_LINK>("GAME_ENGINE_LINK", 12, game_engine_link,
             {NAMED(GAME_ENGINE_LINK, sim_a_game), NAMED(GAME_ENGINE_LINK, create_real_time_game),
              NAMED(GAME_ENGINE_LINK, construct_game), NAMED(GAME_ENGINE_LINK, delete_game),
              NAMED(GAME_ENGINE_LINK, step_game), NAMED(GAME_ENGINE_LINK, finish_game),
              NAMED(GAME_ENGINE_LINK, write_box_score), NAMED(GAME_ENGINE_LINK, write_game_log_file),
              NAMED(GAME_ENGINE_LINK, read_game), NAMED(GAME_ENGINE_LINK, write_game),
              NAMED(GAME_ENGINE_LINK, clean_up_after_save), NAMED(GAME_ENGINE_LINK, set_up_league_rates),
              NAMED(GAME_ENGINE_LINK, get_scheduled_game), NAMED(GAME_ENGINE_LINK, get_team),
              NAMED(GAME_ENGINE_LINK, get_start_seconds), NAMED(GAME_ENGINE_LINK, set_start_seconds),
              NAMED(GAME_ENGINE_LINK, get_elapsed_seconds), NAMED(GAME_ENGINE_LINK, is_game_over),
              NAMED(GAME_ENGINE_LINK, get_park_id), NAMED(GAME_ENGINE_LINK, get_uses_dh)}),
    entry<MAIL_SENDER_LINK>("MAIL_SENDER_LINK", 36, mail_sender_link,
             {NAMED(MAIL_SENDER_LINK, send_email)}),
    entry<SETUP_HISTORICAL_IMPORT_LINK>("SETUP_HISTORICAL_IMPORT_LINK", 38, setup_historical_import_link,
             {NAMED(SETUP_HISTORICAL_IMPORT_LINK, import_players_only),
              NAMED(SETUP_HISTORICAL_IMPORT_LINK, load_database),
              NAMED(SETUP_HISTORICAL_IMPORT_LINK, import_new_players),
              NAMED(SETUP_HISTORICAL_IMPORT_LINK, read_odb_file),
              NAMED(SETUP_HISTORICAL_IMPORT_LINK, import_league_structure),
              NAMED(SETUP_HISTORICAL_IMPORT_LINK, sort_database),
              NAMED(SETUP_HISTORICAL_IMPORT_LINK, import_league_history),
              NAMED(SETUP_HISTORICAL_IMPORT_LINK, import_players),
              NAMED(SETUP_HISTORICAL_IMPORT_LINK, import_awards),
              NAMED(SETUP_HISTORICAL_IMPORT_LINK, import_birthplaces),
              NAMED(SETUP_HISTORICAL_IMPORT_LINK, end_packed_import),
              NAMED(SETUP_HISTORICAL_IMPORT_LINK, import_historical_league),
              NAMED(SETUP_HISTORICAL_IMPORT_LINK, import_team)}),
    entry<SETUP_TEST_SEASON_LINK>("SETUP_TEST_SEASON_LINK", 29, setup_test_season_link,
             {NAMED(SETUP_TEST_SEASON_LINK, simulate_league_season_test),
              NAMED(SETUP_TEST_SEASON_LINK, restore_exhibition_state),
              NAMED(SETUP_TEST_SEASON_LINK, prepare_season_simulation),
              NAMED(SETUP_TEST_SEASON_LINK, simulate_rest_of_season)}),
    entry<GAME_UI_LINK>("GAME_UI_LINK", 4, game_ui_link,
             {NAMED(GAME_UI_LINK, open_progress_bar_dialog), NAMED(GAME_UI_LINK, is_progress_bar_dialog_open),
              NAMED(GAME_UI_LINK, update_progress_bar_dialog),
              NAMED(GAME_UI_LINK, refresh_progress_bar_dialog_now)}),
    };
    return all;
}

#undef NAMED

const bool taken_at_start = !tables().empty();

}   // namespace

const std::vector<LINK_TABLE> &link_tables()
{
    (void)taken_at_start;
    return tables();
}

bool LINK_TABLE::is_at_default(int member) const
{
    if (member < 0 || member >= member_count)
        return false;
    const size_t at = static_cast<size_t>(member) * sizeof(MEMBER);
    return std::memcmp(static_cast<const char *>(installed) + at, defaults.data() + at, sizeof(MEMBER)) == 0;
}

const char *LINK_TABLE::member_name(int member) const
{
    if (member < 0 || member >= static_cast<int>(member_names.size()))
        return "";
    return member_names[static_cast<size_t>(member)];
}

std::vector<LINK_MEMBER> links_at_default()
{
    std::vector<LINK_MEMBER> members;
    for (const LINK_TABLE &table : link_tables())
        for (int member = 0; member < table.member_count; ++member)
            if (table.is_at_default(member))
                members.push_back({table.name, member, table.subsystem, table.member_name(member)});
    return members;
}

std::string links_at_default_text()
{
    std::string text;
    const char *last = nullptr;
    for (const LINK_MEMBER &member : links_at_default()) {
        if (!last || std::strcmp(last, member.table) != 0) {
            text += (last ? "; " : "") + std::string(member.table) + " (" + std::to_string(member.subsystem) + "):";
            last = member.table;
        }
        text += " " + std::string(member.name);
    }
    return text;
}
