// league_rules.h - the two blocks a league shares with an association: the
// rules (roster, service time, drafts, finances) and the playoff format.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/vond_string.h"

constexpr int LEAGUE_MAX_SUB_LEAGUES = 2;
constexpr int LEAGUE_PLAYOFF_ROUNDS = 50;            // best_of, round_names, ...
constexpr int LEAGUE_STORED_PLAYOFF_ROUNDS = 46;     // best_of entries the league file holds
constexpr int LEAGUE_QUALIFIER_ROWS = 51;            // 50 divisions and the wild-card row
constexpr int LEAGUE_PAIRING_PAIRS = 512;
constexpr int LEAGUE_PAIRING_ROUNDS = 10;

// One slot of the custom playoff structure's pairing table.
struct PLAYOFF_PAIRING_SLOT {
    int16_t value = 0;
    uint8_t sub_league = 0;
    uint8_t division = 0;
    uint8_t position = 0;
    uint8_t wild_card = 0;
    uint8_t empty_slot = 0;
};

// The rules, rules_rule_5 .. cba_2012_rules, with a league's defaults. One
// struct for both owners, so the league and the association read, write and
// copy the same fields under the same names.
struct LEAGUE_RULES {
    // An association's copy: every rule 0, and no playoffs.
    static LEAGUE_RULES association_defaults();

    uint8_t rules_rule_5 = 1;
    uint8_t rules_minor_league_options = 1;
    uint8_t rules_trading = 1;
    uint8_t rules_draft_pick_trading = 0;
    uint8_t rules_financials = 1;
    uint8_t rules_amateur_draft = 1;
    uint8_t rules_fa_compensation = 1;
    uint8_t rules_schedule_balanced = 0;
    uint8_t rules_schedule_inter_league = 0;
    uint8_t rules_schedule_force_start_day = 0;
    uint8_t rules_trades_other_leagues = 1;
    uint8_t rules_free_agents_from_other_leagues = 1;
    uint8_t rules_free_agents_leave_other_leagues = 1;
    uint8_t league_option_a = 0;
    uint8_t rules_spring_training = 0;
    uint8_t draft_feeding_mode = 0;
    uint16_t rules_active_roster_limit = 25;
    uint16_t rules_secondary_roster_limit = 40;
    uint16_t rules_expanded_roster_limit = 40;
    uint16_t rules_reserve_roster_limit = 0;
    uint16_t rules_min_service_days = 172;
    uint16_t rules_waiver_period_length = 3;
    uint16_t rules_dfa_period_length = 10;
    uint16_t rules_fa_minimum_years = 6;
    uint16_t rules_salary_arbitration_minimum_years = 3;
    uint16_t rules_minor_league_fa_minimum_years = 6;
    uint16_t rules_foreigner_pitcher_limit = 0;
    uint16_t rules_foreigner_hitter_limit = 0;
    uint16_t rules_schedule_games_per_team = 0;
    uint16_t rules_schedule_typical_series = 0;
    uint16_t rules_schedule_preferred_start_day = 2;   // 1 Sunday .. 7 Saturday
    uint16_t rules_amateur_draft_rounds = 0;
    uint8_t draft_generate_rounds = 0;
    uint8_t rules_disabled_list_length = 15;
    int16_t rules_foreigner_limit = 0;   // 0 no limit, -1 none allowed
    int32_t rules_minimum_salary = 480000;
    int32_t rules_salary_cap = 0;
    int32_t rules_player_salary[8] = {750000,  1000000, 2500000,  4000000,
                                      6000000, 9000000, 13000000, 16000000};
    int32_t rules_average_coach_salary = 200000;
    int32_t average_scouting_budget = 4000000;
    int32_t average_player_development_budget = 8000000;
    int32_t average_merchandising_revenue = 10000000;
    int32_t rules_average_attendance = 30000;
    int32_t average_local_media_contract = 25000000;
    int32_t rules_average_national_media_contract = 20000000;
    int32_t rules_cash_maximum = 10000000;
    double rules_average_ticket_price = 25.0;
    uint8_t rules_national_media_contract_fixed = 0;
    uint8_t rules_owner_decides_budget = 1;
    uint8_t rules_schedule_auto_adjust_dates = 1;
    uint8_t disable_playoffs = 0;
    uint8_t rules_historical_import_rookies = 0;
    uint8_t import_historical_league_totals = 0;
    uint8_t import_historical_creation_modifiers = 0;
    uint8_t auto_adjust_totals_modifiers = 0;
    uint8_t allow_ghost_players = 0;
    uint8_t block_fictional_players = 0;
    uint8_t recalc_ratings_from_stats = 0;
    uint8_t use_historical_transactions = 0;
    uint8_t auto_expand_league = 0;
    uint8_t expansion_mode = 0;
    uint8_t auto_adjust_league_strategy = 0;
    uint8_t import_financial_settings_yearly = 0;
    uint8_t ratings_base = 0;
    uint8_t roles_base = 0;
    uint8_t double_weight_current_year = 0;
    uint8_t allow_trading_recent_draftees = 0;
    uint8_t use_historical_lineups = 0;
    uint8_t potential_ratings_base = 0;
    uint8_t import_rookies_as_free_agents = 0;
    uint8_t expansion_protected_players = 25;
    uint8_t expansion_pick_limit_per_team = 0;
    uint8_t expansion_auto_protect_years = 3;
    uint8_t created_age_min = 0;
    uint8_t created_age_max = 0;
    uint8_t age_maximum = 0;
    uint8_t age_minimum = 0;
    uint8_t ratings_recalc_years = 0;
    uint8_t draft_pool_reveal_days = 30;
    uint8_t visiting_gate_share = 20;
    uint8_t rules_revenue_sharing = 1;
    uint8_t soft_cap_percent = 120;
    uint8_t revenue_share_percent = 20;
    uint8_t rookie_fielding_ratings_base = 1;
    uint8_t pitcher_stamina_base = 1;
    uint8_t random_rookies_all_eras = 0;
    uint8_t no_refuse_minor_assignment = 0;
    uint8_t retire_per_history = 0;
    uint8_t miss_seasons_per_history = 0;
    uint8_t foreigner_limit_by_team_nation = 1;
    uint8_t inaugural_draft_salaries = 0;
    int32_t draft_pool_allowance = 0;
    uint8_t predefined_draft_values = 0;
    uint8_t advanced_draftee_signing = 1;
    int32_t slot_bonus_baseline = 1500000;
    uint8_t skip_potential_recalc = 0;
    uint8_t ten_five_rule = 1;
    uint8_t league_option_v38 = 0;
    uint8_t reserve_clause_era = 0;
    uint8_t cut_salary_owed = 0;
    uint8_t multi_year_contracts = 0;
    uint8_t guaranteed_contracts = 0;
    uint8_t international_free_agents = 2;
    uint8_t postseason_roster_rules = 1;
    uint8_t cba_2012_rules = 0;
};

// The playoff format, play_off_mode .. playoff_wildcards_seeded_lowest. A new
// format has "Round " and the round number as names, best of 5 in the first
// round and 7 after it, home pattern 3 and an empty pairing table.
struct PLAYOFF_FORMAT {
    PLAYOFF_FORMAT();
    PLAYOFF_FORMAT(const PLAYOFF_FORMAT &) = delete;
    PLAYOFF_FORMAT &operator=(const PLAYOFF_FORMAT &) = delete;

    // The pairing of one pair, round and side (0 or 1) of the custom
    // playoff structure.
    PLAYOFF_PAIRING_SLOT &playoff_pairing(int pair, int pairing_round, int side)
    {
        return playoff_pairings[(pair * LEAGUE_PAIRING_ROUNDS + pairing_round) * 2 + side];
    }
    const PLAYOFF_PAIRING_SLOT &playoff_pairing(int pair, int pairing_round, int side) const
    {
        return playoff_pairings[(pair * LEAGUE_PAIRING_ROUNDS + pairing_round) * 2 + side];
    }
    void clear_playoff_pairings();
    void clear_playoff_qualifiers();

    uint16_t play_off_mode = 0;   // 0 division winners, 1 with wild cards
    uint16_t round = 0;           // round in progress
    uint16_t max_round = 0;
    uint16_t num_wild_cards = 0;
    uint16_t best_of[LEAGUE_PLAYOFF_ROUNDS] = {};
    uint16_t playoff_home_pattern[LEAGUE_PLAYOFF_ROUNDS] = {};
    uint16_t playoff_first_round_seeding[LEAGUE_PLAYOFF_ROUNDS] = {};
    VOND_STRING round_names[LEAGUE_PLAYOFF_ROUNDS];
    uint8_t split_season = 0;
    uint8_t allstar_winner_homefield = 0;
    int32_t winner = 0;           // team id of the last champion
    int32_t allstar_winner = 0;   // sub-league index
    uint8_t custom_playoffs = 0;
    uint8_t playoff_qualifiers[LEAGUE_MAX_SUB_LEAGUES][LEAGUE_QUALIFIER_ROWS][LEAGUE_PLAYOFF_ROUNDS] = {};
    std::unique_ptr<PLAYOFF_PAIRING_SLOT[]> playoff_pairings;   // 512 x 10 x 2
    int32_t playoff_reseed = 0;
    uint8_t playoff_wildcards_seeded_lowest = 0;
};
