// winter_leagues.cpp - the Dominican, Puerto Rican, Venezuelan and Mexican
// winter leagues: independent leagues of clubs without nicknames, each in
// its own nation, with full rules of their own. Team rows: place, nickname,
// abbreviation, city record, nation, parent's place and nickname.
#include "setup/presets/league_presets.h"

#include "model/leagues/league.h"

namespace {

// Describes four winter leagues as constant tables and gives each a function that writes its
// rules. A create function passes its row to create_league_preset, which builds the clubs and then
// calls the rules function stored last in the row. Each rules function goes through
// set_winter_rules for the shared values, and two of them add a date. Because this call comes
// after the general settings, its values replace those written earlier. With parent league id 0,
// the steps for leagues with a parent are skipped.
constexpr PRESET_TEAM DOM_TEAMS[] = {
    {"Aguilas", "", "AGU", nullptr, nullptr, nullptr, nullptr},
    {"Azucareros", "", "AZU", nullptr, nullptr, nullptr, nullptr},
    {"Escogido", "", "ESC", nullptr, nullptr, nullptr, nullptr},
    {"Estrellas", "", "EST", nullptr, nullptr, nullptr, nullptr},
    {"Gigantes", "", "GIG", nullptr, nullptr, nullptr, nullptr},
    {"Licey", "", "LIC", nullptr, nullptr, nullptr, nullptr},
};
// One division in one sub-league makes get_preset_play_off_mode give 1.
constexpr PRESET_DIVISION DOM_DIVISIONS[] = {{"", DOM_TEAMS, 6}};
constexpr PRESET_SUB_LEAGUE DOM_SUB_LEAGUES[] = {{"", "", 1, DOM_DIVISIONS, 1}};

constexpr PRESET_TEAM PUE_TEAMS[] = {
    {"Caguas", "", "CAG", nullptr, nullptr, nullptr, nullptr},
    {"Carolina", "", "CAR", nullptr, nullptr, nullptr, nullptr},
    {"Mayaguez", "", "MAY", nullptr, nullptr, nullptr, nullptr},
    {"Ponce", "", "PON", nullptr, nullptr, nullptr, nullptr},
    {"San Juan", "", "SJU", nullptr, nullptr, nullptr, nullptr},
    {"Santurce", "", "SAN", nullptr, nullptr, nullptr, nullptr},
};
constexpr PRESET_DIVISION PUE_DIVISIONS[] = {{"", PUE_TEAMS, 6}};
constexpr PRESET_SUB_LEAGUE PUE_SUB_LEAGUES[] = {{"", "", 1, PUE_DIVISIONS, 1}};

constexpr PRESET_TEAM MXW_TEAMS[] = {
    {"Culiacan", "", "CUL", nullptr, nullptr, nullptr, nullptr},
    {"Guasave", "", "GUA", nullptr, nullptr, nullptr, nullptr},
    {"Hermosillo", "", "HER", nullptr, nullptr, nullptr, nullptr},
    {"Mazatlan", "", "MAZ", nullptr, nullptr, nullptr, nullptr},
    {"Mexicali", "", "MEX", nullptr, nullptr, nullptr, nullptr},
    {"Mochis", "", "MOC", nullptr, nullptr, nullptr, nullptr},
    {"Navojoa", "", "NAV", nullptr, nullptr, nullptr, nullptr},
    {"Obregon", "", "OBR", nullptr, nullptr, nullptr, nullptr},
};
// The 8 must match the rows of MXW_TEAMS; the Dominican and Puerto Rican tables have 6.
constexpr PRESET_DIVISION MXW_DIVISIONS[] = {{"", MXW_TEAMS, 8}};
constexpr PRESET_SUB_LEAGUE MXW_SUB_LEAGUES[] = {{"", "", 1, MXW_DIVISIONS, 1}};

// Two clubs share "CAR"; both keep it.
constexpr PRESET_TEAM VEN_D1[] = {
    {"Caribes de Oriente", "", "CAR", nullptr, nullptr, nullptr, nullptr},
    {"Leones de Caracas", "", "LEO", nullptr, nullptr, nullptr, nullptr},
    {"Navegantes de Magrano", "", "MAG", nullptr, nullptr, nullptr, nullptr},
    {"Tiburones de la Guaira", "", "TIB", nullptr, nullptr, nullptr, nullptr},
};
constexpr PRESET_TEAM VEN_D2[] = {
    {"Aguilas de Zulia", "", "AGU", nullptr, nullptr, nullptr, nullptr},
    {"Cardenales de Lara", "", "CAR", nullptr, nullptr, nullptr, nullptr},
    {"Pastora de los Llanos", "", "PAS", nullptr, nullptr, nullptr, nullptr},
    {"Tigres de Aragua", "", "TIG", nullptr, nullptr, nullptr, nullptr},
};
// Two divisions give play-off mode 0, where the single-division leagues of this file get 1.
constexpr PRESET_DIVISION VEN_DIVISIONS[] = {{"Division Oriental", VEN_D1, 4}, {"Division Occidental", VEN_D2, 4}};
constexpr PRESET_SUB_LEAGUE VEN_SUB_LEAGUES[] = {{"", "", 1, VEN_DIVISIONS, 2}};

// In rising order; the first equals rules_minimum_salary below, so change the two together.
constexpr int32_t WINTER_SALARIES[8] = {25000, 35000, 42000, 50000, 65000, 75000, 85000, 100000};

// What every winter league sets; the rest keeps the values of a new league.
void set_winter_rules(LEAGUE *league, int16_t year, uint16_t min_service_days)
{
    // 30 December of the start year, after the openings in October and November.
    set_preset_date(&league->trade_deadline_date, 12, year, 30);
    league->rules_spring_training = 1;
    league->rules_average_ticket_price = 3.0;
    league->rules_active_roster_limit = 28;
    league->rules_secondary_roster_limit = 0;
    league->rules_expanded_roster_limit = 0;
    league->rules_waiver_period_length = 0;
    league->rules_dfa_period_length = 0;
    // The one rule here that differs by league: 50 Dominican, 40 Puerto Rican, 60 Venezuelan, 70
    // Mexican.
    league->rules_min_service_days = min_service_days;
    league->rules_fa_minimum_years = 3;
    league->rules_salary_arbitration_minimum_years = 0;
    league->rules_minor_league_fa_minimum_years = 0;
    league->rules_foreigner_limit = 0;
    league->rules_foreigner_pitcher_limit = 0;
    league->rules_foreigner_hitter_limit = 0;
    league->foreigner_percentage = 5;
    league->rules_minimum_salary = 25000;
    // The bound is the length of WINTER_SALARIES; raising it alone would read past the table.
    for (int i = 0; i < 8; ++i)
        league->rules_player_salary[i] = WINTER_SALARIES[i];
    league->rules_average_coach_salary = 42000;
    league->slot_bonus_baseline = 42000;
    // Both budgets are multiples of the coach salary: 20 * 42000 = 840000 and 40 * 42000 =
    // 1680000. The 42000 is written out in each place, so a change to one does not carry over.
    league->average_scouting_budget = 20 * 42000;
    league->average_player_development_budget = 40 * 42000;
    league->average_merchandising_revenue = 50000;
    league->average_local_media_contract = 100000;
    league->rules_average_national_media_contract = 100000;
    league->rules_national_media_contract_fixed = 0;
    league->rules_owner_decides_budget = 1;
    league->rules_revenue_sharing = 0;
    league->rules_cash_maximum = 0;
    // A flat figure. These presets have the minor-league settings off, so the formula by level,
    // which would give (10 - 8) * 1500 = 3000, does not run.
    league->rules_average_attendance = 5000;
    league->postseason_roster_rules = 0;
    league->start_fantasy_draft = 0;
    league->rules_fa_compensation = 0;
    league->rules_rule_5 = 0;
    league->rules_minor_league_options = 0;
    league->rules_amateur_draft = 1;
    league->rules_financials = 1;
    league->rules_trading = 1;
    league->rules_free_agents_from_other_leagues = 1;
    league->rules_free_agents_leave_other_leagues = 1;
    league->enable_all_evolution();
    league->rules_amateur_draft_rounds = 10;
    // The draft object keeps its own round count beside the rule above, so the two must be changed
    // together; draft_generate_rounds is set one higher, to 11.
    league->first_year_player_draft.rounds = 10;
    league->draft_generate_rounds = 11;
}

// Adds a roster expansion date to the shared rules, on the same day as the trade deadline.
void dominican_rules(LEAGUE *league, int16_t year)
{
    set_winter_rules(league, year, 50);
    set_preset_date(&league->roster_expand_date, 12, year, 30);
}

void puerto_rican_rules(LEAGUE *league, int16_t year)
{
    set_winter_rules(league, year, 40);
    set_preset_date(&league->roster_expand_date, 12, year, 30);
}

// Sets no roster expansion date, so the league keeps what it had before its rules were applied.
void venezuelan_rules(LEAGUE *league, int16_t year) { set_winter_rules(league, year, 60); }
void mexican_winter_rules(LEAGUE *league, int16_t year) { set_winter_rules(league, year, 70); }

// name, abbr, level, id, parent league, nation, structure, start month, day
// and weekday, games, inter-league, balanced, minor-league settings,
// play-off mode, split season, equivalency add, own settings.
constexpr LEAGUE_PRESET DOMINICAN = {
    "Dominican Winter League", "DOM", 8, DOMINICAN_WINTER_LEAGUE_ID, 0, "Dominican Republic",
    DOM_SUB_LEAGUES, 1, 10, 18, 6, 50, 0, 1, false, -1, false, 0.0, dominican_rules};
constexpr LEAGUE_PRESET PUERTO_RICAN = {
    "Puerto Rican Winter League", "PUE", 8, PUERTO_RICAN_WINTER_LEAGUE_ID, 0, "Puerto Rico",
    PUE_SUB_LEAGUES, 1, 11, 12, 3, 40, 0, 1, false, -1, false, 0.0, puerto_rican_rules};
// Opens on 5 October, the earliest of the four, with 62 games. The balanced flag is 0 here and in
// the Mexican row but 1 in the other two.
constexpr LEAGUE_PRESET VENEZUELAN = {
    "Venezuelan Winter League", "VEN", 8, VENEZUELAN_WINTER_LEAGUE_ID, 0, "Venezuela",
    VEN_SUB_LEAGUES, 1, 10, 5, 5, 62, 0, 0, false, -1, false, 0.0, venezuelan_rules};
// The one preset here with a split season. create_league_preset sets that flag after
// mexican_winter_rules has run, so the rules function could not turn it off.
constexpr LEAGUE_PRESET MEXICAN_WINTER = {
    "Mexican Winter League", "MXW", 8, MEXICAN_WINTER_LEAGUE_ID, 0, "Mexico",
    MXW_SUB_LEAGUES, 1, 10, 7, 2, 68, 0, 0, false, -1, true, 0.0, mexican_winter_rules};

}   // namespace

// The world must have its nations before this runs, since the row's nation is found by name. No
// other league has to be made first, as the clubs name no parents.
void create_dominican_winter_league(DATABASE *database) { create_league_preset(database, DOMINICAN); }
void create_puerto_rican_winter_league(DATABASE *database) { create_league_preset(database, PUERTO_RICAN); }
void create_venezuelan_winter_league(DATABASE *database) { create_league_preset(database, VENEZUELAN); }
void create_mexican_winter_league(DATABASE *database) { create_league_preset(database, MEXICAN_WINTER); }
