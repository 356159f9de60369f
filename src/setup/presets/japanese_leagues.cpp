// japanese_leagues.cpp - Japan's top league and its farm league, whose teams
// are affiliates of the top league's. Team rows: place, nickname,
// abbreviation, city record, nation, parent's place and nickname.
#include "setup/presets/league_presets.h"

#include "model/leagues/league.h"

namespace {

// Holds the tables for two leagues and hands them to create_league_preset, which does the
// building. The tables nest: a league preset points to sub-leagues, those to divisions, and those
// to team rows, with a count written beside each pointer. The top league also passes set_npb_rules
// as a callback for its own settings, while the farm league passes null. The farm rows name their
// parents by text, so the top league has to be created first.
constexpr PRESET_TEAM NPB_PACIFIC[] = {
    {"Chiba", "Marines", "CHI", nullptr, nullptr, nullptr, nullptr},
    {"Fukuoka", "Hawks", "FD", nullptr, nullptr, nullptr, nullptr},
    {"Hokkaido", "Ham Fighters", "NIP", nullptr, nullptr, nullptr, nullptr},
    {"Orix", "Buffaloes", "ORI", nullptr, nullptr, nullptr, nullptr},
    {"Tohoku", "Golden Eagles", "TOH", nullptr, nullptr, nullptr, nullptr},
    {"Seibu", "Lions", "SEI", nullptr, nullptr, nullptr, nullptr},
};
// The parent lookup goes by place and nickname, so renaming a club here or in NPB_PACIFIC means
// changing the parent columns of its farm row too. The abbreviation plays no part: Fukuoka is FD
// in the top league and FUK in the farm league.
constexpr PRESET_TEAM NPB_CENTRAL[] = {
    {"Chunichi", "Dragons", "CHU", nullptr, nullptr, nullptr, nullptr},
    {"Hanshin", "Tigers", "HAN", nullptr, nullptr, nullptr, nullptr},
    {"Hiroshima", "Carp", "HIR", nullptr, nullptr, nullptr, nullptr},
    {"Tokyo", "Swallows", "YAK", nullptr, nullptr, nullptr, nullptr},
    {"Yokohama", "BayStars", "YOK", nullptr, nullptr, nullptr, nullptr},
    {"Yomiuri", "Giants", "YOM", nullptr, nullptr, nullptr, nullptr},
};
// The 6 is typed by hand and must match the rows of the array, since the pointer carries no
// length: a larger number would read past the end, a smaller one would drop the last teams.
constexpr PRESET_DIVISION NPB_PACIFIC_DIVISIONS[] = {{"", NPB_PACIFIC, 6}};
constexpr PRESET_DIVISION NPB_CENTRAL_DIVISIONS[] = {{"", NPB_CENTRAL, 6}};
// The number after the abbreviation is the designated hitter flag, on for the Pacific League and
// off for the Central League. The final 1 counts divisions, not teams.
constexpr PRESET_SUB_LEAGUE NPB_SUB_LEAGUES[] = {
    {"Pacific League", "JPL", 1, NPB_PACIFIC_DIVISIONS, 1},
    {"Central League", "JCL", 0, NPB_CENTRAL_DIVISIONS, 1},
};

// Most farm teams share place and nickname with their parent; the lookup
// runs before the farm team is added, so it finds the top-league team.
constexpr PRESET_TEAM NGN_EASTERN[] = {
    {"Chiba", "Marines", "CHI", nullptr, nullptr, "Chiba", "Marines"},
    {"Hokkaido", "Ham Fighters", "NIP", nullptr, nullptr, "Hokkaido", "Ham Fighters"},
    {"Tohoku", "Golden Eagles", "RAK", nullptr, nullptr, "Tohoku", "Golden Eagles"},
    {"Seibu", "Lions", "SEI", nullptr, nullptr, "Seibu", "Lions"},
    {"Shonan", "SeaRex", "SHO", nullptr, nullptr, "Yokohama", "BayStars"},
    {"Yomiuri", "Giants", "YOM", nullptr, nullptr, "Yomiuri", "Giants"},
};
// Surpass is the one club here whose place differs from its parent's, so its parent columns say
// Orix.
constexpr PRESET_TEAM NGN_WESTERN[] = {
    {"Chunichi", "Dragons", "CHU", nullptr, nullptr, "Chunichi", "Dragons"},
    {"Fukuoka", "Hawks", "FUK", nullptr, nullptr, "Fukuoka", "Hawks"},
    {"Hanshin", "Tigers", "HAN", nullptr, nullptr, "Hanshin", "Tigers"},
    {"Hiroshima", "Carp", "HIR", nullptr, nullptr, "Hiroshima", "Carp"},
    {"Surpass", "Buffaloes", "SUR", nullptr, nullptr, "Orix", "Buffaloes"},
    {"Tokyo", "Swallows", "YAK", nullptr, nullptr, "Tokyo", "Swallows"},
};
constexpr PRESET_DIVISION NGN_EASTERN_DIVISIONS[] = {{"", NGN_EASTERN, 6}};
constexpr PRESET_DIVISION NGN_WESTERN_DIVISIONS[] = {{"", NGN_WESTERN, 6}};
// Both farm sub-leagues use the designated hitter, even for clubs such as Hiroshima whose parent
// plays without it.
constexpr PRESET_SUB_LEAGUE NGN_SUB_LEAGUES[] = {
    {"Eastern League", "EL", 1, NGN_EASTERN_DIVISIONS, 1},
    {"Western League", "WL", 1, NGN_WESTERN_DIVISIONS, 1},
};

// Eight steps in rising order. The lowest equals rules_minimum_salary in set_npb_rules, so the two
// belong together when one changes.
constexpr int32_t NPB_SALARIES[8] = {50000, 70000, 100000, 200000, 300000, 400000, 1000000, 4000000};

// Runs after the play-off rounds are set up, so a value assigned here replaces whatever an earlier
// step left in that field.
void set_npb_rules(LEAGUE *league, int16_t year)
{
    league->best_of[0] = 7;
    league->rules_average_ticket_price = 15.0;
    league->rules_active_roster_limit = 25;
    league->rules_secondary_roster_limit = 40;
    league->rules_expanded_roster_limit = 40;
    league->rules_waiver_period_length = 3;
    league->rules_dfa_period_length = 10;
    league->rules_min_service_days = 155;
    league->rules_fa_minimum_years = 9;
    league->rules_salary_arbitration_minimum_years = 2;
    league->rules_minor_league_fa_minimum_years = 0;
    league->rules_foreigner_limit = 4;
    league->rules_foreigner_pitcher_limit = 2;
    league->rules_foreigner_hitter_limit = 2;
    league->rules_minimum_salary = 50000;
    for (int i = 0; i < 8; ++i)
        league->rules_player_salary[i] = NPB_SALARIES[i];
    league->rules_average_coach_salary = 100000;
    league->slot_bonus_baseline = 100000;
    // Both budgets are multiples of 100000: 1000000 for scouting and 2000000 for player
    // development.
    league->average_scouting_budget = 10 * 100000;
    league->average_player_development_budget = 20 * 100000;
    league->average_merchandising_revenue = 300000;
    league->average_local_media_contract = 7000000;
    league->rules_average_national_media_contract = 7000000;
    league->rules_national_media_contract_fixed = 0;
    league->rules_owner_decides_budget = 1;
    league->rules_revenue_sharing = 0;
    league->rules_cash_maximum = 0;
    league->rules_average_attendance = 24000;
    league->postseason_roster_rules = 0;
    league->rules_fa_compensation = 1;
    league->rules_rule_5 = 0;
    league->rules_minor_league_options = 0;
    league->rules_amateur_draft = 1;
    league->rules_financials = 1;
    league->rules_trading = 1;
    league->enable_all_evolution();
    // Both dates fall in the start year itself: a world starting in 2010 gets 1 November and 1
    // December 2010.
    set_preset_date(&league->draft_date, 11, year, 1);
    set_preset_date(&league->rule_5_draft_date, 12, year, 1);
    league->rules_amateur_draft_rounds = 10;
    league->start_fantasy_draft = 0;
    league->foreigner_percentage = 3;
    league->rules_spring_training = 1;
    league->first_year_player_draft.rounds = 10;
    // One round more than the 10 that are drafted.
    league->draft_generate_rounds = 11;
}

// name, abbr, level, id, parent league, nation, structure, start month, day
// and weekday, games, inter-league, balanced, minor-league settings,
// play-off mode, split season, equivalency add, own settings.
constexpr LEAGUE_PRESET NPB = {
    "Nippon Professional Baseball League", "NPB", 1, NIPPON_PROFESSIONAL_BASEBALL_LEAGUE_ID, 0, "Japan",
    NPB_SUB_LEAGUES, 2, 3, 24, 7, 144, 1, 0, false, -1, false, 0.0, set_npb_rules};
// The farm league keeps the attendance of a new league and sets no disabled
// list or post-season rule of its own: those stay cleared.
constexpr LEAGUE_PRESET NI_GUN = {
    "Nippon Baseball Ni-Gun League", "NGN", 2, NIPPON_BASEBALL_NI_GUN_LEAGUE_ID,
    NIPPON_PROFESSIONAL_BASEBALL_LEAGUE_ID, "Japan",
    NGN_SUB_LEAGUES, 2, 3, 22, 7, 96, 1, 0, false, -1, false, 0.0, nullptr};

}   // namespace

void create_nippon_professional_baseball_league(DATABASE *database) { create_league_preset(database, NPB); }
void create_nippon_baseball_ni_gun_league(DATABASE *database) { create_league_preset(database, NI_GUN); }

// In reverse order the farm rows would look for parents such as the Chiba Marines before the top
// league had added them.
void create_japanese_league_group(DATABASE *database)
{
    create_nippon_professional_baseball_league(database);
    create_nippon_baseball_ni_gun_league(database);
}
