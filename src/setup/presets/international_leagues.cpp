// international_leagues.cpp - the Mexican, Taiwanese, Cuban and Korean top
// leagues: independent leagues, each in its own nation, with full rules of
// their own. Team rows: place, nickname, abbreviation, city record, nation,
// parent's place and nickname.
#include "setup/presets/league_presets.h"

#include "model/leagues/league.h"

namespace {

// Mexican League. The division names honour nobody.
constexpr PRESET_TEAM MEX_D1[] = {
    {"Chihuahua", "Tuneros", "CHI", nullptr, nullptr, nullptr, nullptr},
    {"Laguna", "Vaqueros", "AGU", nullptr, nullptr, nullptr, nullptr},
    {"Nuevo Laredo", "Tecolotes", "NL", nullptr, nullptr, nullptr, nullptr},
    {"Mexico", "Diablos Rojos", "MEX", nullptr, nullptr, nullptr, nullptr},
    {"Monclova", "Acereros", "MOC", nullptr, nullptr, nullptr, nullptr},
    {"Monterrey", "Sultanes", "MON", nullptr, nullptr, nullptr, nullptr},
    {"Reynosa", "Broncos", "REY", nullptr, nullptr, nullptr, nullptr},
    {"Saltillo", "Saraperos", "SAL", nullptr, nullptr, nullptr, nullptr},
};
// Eight rows here and eight in MEX_D1 make a league of 16. A null city record means the club has
// no separate city named for it.
constexpr PRESET_TEAM MEX_D2[] = {
    {"Quintana Roo", "Tigres", "QR", nullptr, nullptr, nullptr, nullptr},
    {"Campeche", "Piratas", "CAM", nullptr, nullptr, nullptr, nullptr},
    {"Minatitlan", "Petroleros", "MIN", nullptr, nullptr, nullptr, nullptr},
    {"Oaxaca", "Guerreros", "OAX", nullptr, nullptr, nullptr, nullptr},
    {"Puebla", "Pericos", "PUE", nullptr, nullptr, nullptr, nullptr},
    {"Tabasco", "Olmecas", "TAB", nullptr, nullptr, nullptr, nullptr},
    {"Veracruz", "Rojos del Aguila", "VER", nullptr, nullptr, nullptr, nullptr},
    {"Yucatan", "Leones", "YUC", nullptr, nullptr, nullptr, nullptr},
};
// The number after each team table is its row count, written by hand: a club added to or taken
// from a table needs the same change here.
constexpr PRESET_DIVISION MEX_DIVISIONS[] = {{"Ezcurra Division", MEX_D1, 8}, {"Larrazabal Division", MEX_D2, 8}};
// The last number counts the divisions, here two, and must follow MEX_DIVISIONS in the same way.
constexpr PRESET_SUB_LEAGUE MEX_SUB_LEAGUES[] = {{"", "", 1, MEX_DIVISIONS, 2}};

// Taiwan: the only division bears the league's name.
constexpr PRESET_TEAM TPBL_TEAMS[] = {
    {"Brother", "Elephants", "BRO", nullptr, nullptr, nullptr, nullptr},
    {"China-Trust", "Whales", "TRU", nullptr, nullptr, nullptr, nullptr},
    {"Macato", "Cobras", "MAC", nullptr, nullptr, nullptr, nullptr},
    {"Sinon", "Bulls", "SIN", nullptr, nullptr, nullptr, nullptr},
    {"Uni-President", "Lions", "UNI", nullptr, nullptr, nullptr, nullptr},
    {"First Securities", "Agan", "FS", nullptr, nullptr, nullptr, nullptr},
};
// One division holds all six clubs, so each has five opponents in the league.
constexpr PRESET_DIVISION TPBL_DIVISIONS[] = {{"Taiwan Professional Baseball League", TPBL_TEAMS, 6}};
constexpr PRESET_SUB_LEAGUE TPBL_SUB_LEAGUES[] = {{"", "", 1, TPBL_DIVISIONS, 1}};

// Cuba: three clubs play in a city of another name.
constexpr PRESET_TEAM CBL_A[] = {
    {"Isla de la Juventud", "", "IJV", nullptr, nullptr, nullptr, nullptr},
    {"Matanzas", "", "MTZ", nullptr, nullptr, nullptr, nullptr},
    {"Metropolitanos", "", "MET", "Havanna", nullptr, nullptr, nullptr},
    {"Pinar del Rio", "", "PRI", nullptr, nullptr, nullptr, nullptr},
};
constexpr PRESET_TEAM CBL_B[] = {
    {"Cienfuegos", "", "CFG", nullptr, nullptr, nullptr, nullptr},
    {"Habana", "", "HAB", nullptr, nullptr, nullptr, nullptr},
    {"Industriales", "", "IND", nullptr, nullptr, nullptr, nullptr},
    {"Sancti Spiritus", "", "SSP", nullptr, nullptr, nullptr, nullptr},
};
// The fourth column matters for Villa Clara: the club keeps its province's name, while its city
// record is Santa Clara.
constexpr PRESET_TEAM CBL_C[] = {
    {"Camaguey", "", "CMG", nullptr, nullptr, nullptr, nullptr},
    {"Ciego de Avila", "", "CAB", nullptr, nullptr, nullptr, nullptr},
    {"Las Tunas", "", "LTU", nullptr, nullptr, nullptr, nullptr},
    {"Villa Clara", "", "VCL", "Santa Clara", nullptr, nullptr, nullptr},
};
constexpr PRESET_TEAM CBL_D[] = {
    {"Granma", "", "GRA", "Bayamo", nullptr, nullptr, nullptr},
    {"Guantanamo", "", "GTM", nullptr, nullptr, nullptr, nullptr},
    {"Holguin", "", "HOL", nullptr, nullptr, nullptr, nullptr},
    {"Santiago de Cuba", "", "SCU", nullptr, nullptr, nullptr, nullptr},
};
// Groups A and B form one sub-league and C and D the other, so each sub-league has eight clubs and
// the league 16.
constexpr PRESET_DIVISION CBL_WEST[] = {{"Group A", CBL_A, 4}, {"Group B", CBL_B, 4}};
constexpr PRESET_DIVISION CBL_EAST[] = {{"Group C", CBL_C, 4}, {"Group D", CBL_D, 4}};
// The one structure here with two sub-leagues; CUBAN states that 2 again beside this table, and
// the two have to agree.
constexpr PRESET_SUB_LEAGUE CBL_SUB_LEAGUES[] = {
    {"Zona Occidental", "ZOC", 1, CBL_WEST, 2},
    {"Zona Oriental", "ZOR", 1, CBL_EAST, 2},
};

// Korea: the two Seoul clubs share their city.
constexpr PRESET_TEAM KBO_TEAMS[] = {
    {"Seoul", "Bears", "DOO", nullptr, nullptr, nullptr, nullptr},
    {"Taejon", "Eagles", "HAN", nullptr, nullptr, nullptr, nullptr},
    {"Suwon", "Unicorns", "HYU", nullptr, nullptr, nullptr, nullptr},
    {"Kwangju", "Tigers", "KIA", nullptr, nullptr, nullptr, nullptr},
    {"Seoul", "Twins", "LG", nullptr, nullptr, nullptr, nullptr},
    {"Pusan", "Giants", "LOT", nullptr, nullptr, nullptr, nullptr},
    {"Taegu", "Lions", "SAM", nullptr, nullptr, nullptr, nullptr},
    {"Inchon", "Wyverns", "SK", nullptr, nullptr, nullptr, nullptr},
};
// The eight clubs include two from Seoul, told apart by nickname and abbreviation, not by place.
constexpr PRESET_DIVISION KBO_DIVISIONS[] = {{"", KBO_TEAMS, 8}};
constexpr PRESET_SUB_LEAGUE KBO_SUB_LEAGUES[] = {{"", "", 1, KBO_DIVISIONS, 1}};

// The rules that the four leagues set; a negative value is left as a new
// league has it.
struct INTERNATIONAL_RULES {
    // The tables below fill this struct by position, so a field added or moved here needs the same
    // change in all four, or later numbers land in the wrong rule. Leaving a value as the league
    // has it works for best_of, post_season_roster and international_free_agents; the other fields
    // are copied as they are.
    int best_of[2];
    double ticket_price;
    uint16_t active_roster;
    uint16_t min_service_days;
    uint16_t fa_years;
    uint16_t arbitration_years;
    // The total limit stands beside separate limits for pitchers and hitters. Mexico's 5 is the
    // sum of 2 and 3, but Cuba's 1 goes with 1 and 1, so there the total is the tighter rule.
    int16_t foreigners;
    uint16_t foreign_pitchers;
    uint16_t foreign_hitters;
    int16_t foreigner_percentage;
    int32_t minimum_salary;
    // Eight steps in rising order. In each table the first equals minimum_salary, so a change to
    // one calls for the other.
    int32_t salaries[8];
    int32_t coach_salary;
    int32_t slot_bonus;
    int32_t scouting_budget;
    int32_t development_budget;
    int32_t merchandising;
    int32_t local_media;
    int32_t national_media;
    uint8_t revenue_sharing;
    int32_t cash_maximum;
    int32_t attendance;
    // A signed int although the league's field is a uint8_t, so that -1 can stand for "not set";
    // the same holds for international_free_agents.
    int post_season_roster;
    // One value for two league rules, so a league here has both financials and trading or neither.
    uint8_t financials_and_trading;
    // Likewise shared by two rules: free agents coming from other leagues and free agents leaving
    // for them.
    uint8_t free_agents_between_leagues;
    int international_free_agents;
    uint16_t draft_rounds;
};

// The widest active roster of the four, 28, and a best of seven in both rounds. The post-season
// roster value of 0 is a real setting and is written, unlike the -1 of the other three.
constexpr INTERNATIONAL_RULES MEXICAN_RULES = {
    {7, 7}, 3.0, 28, 125, 3, 0, 5, 2, 3, 5, 25000,
    {25000, 35000, 42000, 50000, 65000, 75000, 85000, 100000},
    42000, 42000, 840000, 1680000, 50000, 100000, 100000, 0, 0, 5000, 0, 1, 1, -1, 10};
// The sums of money match the Mexican table; the ticket price of 6.0 is double. The -1 keeps the
// second round's length as the league had it, while the first becomes a best of seven.
constexpr INTERNATIONAL_RULES TAIWAN_RULES = {
    {7, -1}, 6.0, 25, 125, 1, 0, 3, 1, 2, 5, 25000,
    {25000, 35000, 42000, 50000, 65000, 75000, 85000, 100000},
    42000, 42000, 840000, 1680000, 50000, 100000, 100000, 0, 0, 5000, -1, 1, 1, -1, 6};
// Financials, trading and movement between leagues are off. International free agents are 0, not
// -1, so that setting is written over the league's own instead of being left.
constexpr INTERNATIONAL_RULES CUBAN_RULES = {
    {-1, -1}, 1.0, 25, 100, 0, 0, 1, 1, 1, 0, 1825,
    {1825, 2150, 2485, 2700, 3000, 3200, 3500, 3800},
    3500, 2485, 17500, 17500, 5000, 5000, 0, 0, 0, 6300, -1, 0, 0, 0, 10};
// The one table with revenue sharing and a cash maximum, 1000000. Free agency takes 9 years and
// arbitration 3, where Cuba has 0 for both.
constexpr INTERNATIONAL_RULES KOREAN_RULES = {
    {-1, -1}, 15.0, 25, 125, 9, 3, 2, 1, 1, 5, 20000,
    {20000, 35000, 50000, 75000, 100000, 125000, 170000, 200000},
    50000, 50000, 500000, 500000, 500000, 1000000, 1000000, 1, 1000000, 15000, -1, 1, 1, -1, 10};

// Changes a league that already has its defaults: a skipped value stays whatever the league holds
// on entry. Rules that take a literal here are common to the four leagues; one that should differ
// needs a field in INTERNATIONAL_RULES and a value in each table.
void set_international_rules(LEAGUE *league, const INTERNATIONAL_RULES &rules)
{
    // Zero is skipped as well as negative values, so a round can't be set to no games from a
    // table. Taiwan's {7, -1} writes round 0 and leaves round 1.
    for (int round = 0; round < 2; ++round)
        if (rules.best_of[round] > 0)
            league->best_of[round] = static_cast<uint16_t>(rules.best_of[round]);
    league->rules_average_ticket_price = rules.ticket_price;
    league->rules_active_roster_limit = rules.active_roster;
    // These four limits are 0 in each of the leagues, whatever the table holds.
    league->rules_secondary_roster_limit = 0;
    league->rules_expanded_roster_limit = 0;
    league->rules_waiver_period_length = 0;
    league->rules_dfa_period_length = 0;
    league->rules_min_service_days = rules.min_service_days;
    league->rules_fa_minimum_years = rules.fa_years;
    league->rules_salary_arbitration_minimum_years = rules.arbitration_years;
    league->rules_minor_league_fa_minimum_years = 0;
    league->rules_foreigner_limit = rules.foreigners;
    league->rules_foreigner_pitcher_limit = rules.foreign_pitchers;
    league->rules_foreigner_hitter_limit = rules.foreign_hitters;
    league->foreigner_percentage = rules.foreigner_percentage;
    league->rules_minimum_salary = rules.minimum_salary;
    for (int i = 0; i < 8; ++i)
        league->rules_player_salary[i] = rules.salaries[i];
    league->rules_average_coach_salary = rules.coach_salary;
    league->slot_bonus_baseline = rules.slot_bonus;
    league->average_scouting_budget = rules.scouting_budget;
    league->average_player_development_budget = rules.development_budget;
    league->average_merchandising_revenue = rules.merchandising;
    league->average_local_media_contract = rules.local_media;
    league->rules_average_national_media_contract = rules.national_media;
    league->rules_national_media_contract_fixed = 0;
    league->rules_owner_decides_budget = 1;
    league->rules_revenue_sharing = rules.revenue_sharing;
    league->rules_cash_maximum = rules.cash_maximum;
    league->rules_average_attendance = rules.attendance;
    // Tests for zero or more, not above zero as with best_of, because 0 is a valid choice: Mexico
    // sets it.
    if (rules.post_season_roster >= 0)
        league->postseason_roster_rules = static_cast<uint8_t>(rules.post_season_roster);
    league->start_fantasy_draft = 0;
    league->rules_fa_compensation = 0;
    league->rules_rule_5 = 0;
    league->rules_minor_league_options = 0;
    // The draft is on for all four, so each table's draft_rounds takes effect below.
    league->rules_amateur_draft = 1;
    league->rules_financials = rules.financials_and_trading;
    league->rules_trading = rules.financials_and_trading;
    league->rules_free_agents_from_other_leagues = rules.free_agents_between_leagues;
    league->rules_free_agents_leave_other_leagues = rules.free_agents_between_leagues;
    // Cuba's 0 passes this test and is stored; the -1 of the others leaves the league's setting
    // alone.
    if (rules.international_free_agents >= 0)
        league->international_free_agents = static_cast<uint8_t>(rules.international_free_agents);
    league->rules_spring_training = 1;
    league->enable_all_evolution();
    // The round count is kept in three places that must agree. The draft class is generated one
    // round larger than the draft: 10 rounds give 11, Taiwan's 6 give 7.
    league->rules_amateur_draft_rounds = rules.draft_rounds;
    league->first_year_player_draft.rounds = rules.draft_rounds;
    league->draft_generate_rounds = static_cast<uint8_t>(rules.draft_rounds + 1);
}

// The year goes unnamed because these rules hold no dates; the parameter stays so that the
// function has the same form as cuban_rules, which needs it.
void mexican_rules(LEAGUE *league, int16_t) { set_international_rules(league, MEXICAN_RULES); }
void taiwan_rules(LEAGUE *league, int16_t) { set_international_rules(league, TAIWAN_RULES); }
void korean_rules(LEAGUE *league, int16_t) { set_international_rules(league, KOREAN_RULES); }

// Cuba's season runs over the new year: the deadline and the roster
// expansion fall in the January after the November opening.
void cuban_rules(LEAGUE *league, int16_t year)
{
    // The arguments run month, year, day. A league opening in November 2005 gets 15 January 2006
    // for both dates; without the + 1 they would fall ten months before its first game.
    set_preset_date(&league->trade_deadline_date, 1, year + 1, 15);
    set_preset_date(&league->roster_expand_date, 1, year + 1, 15);
    set_international_rules(league, CUBAN_RULES);
}

// name, abbr, level, id, parent league, nation, structure, start month, day
// and weekday, games, inter-league, balanced, minor-league settings,
// play-off mode, split season, equivalency add, own settings.
constexpr LEAGUE_PRESET MEXICAN = {
    "Mexican League", "MEX", 7, MEXICAN_LEAGUE_ID, 0, "Mexico",
    MEX_SUB_LEAGUES, 1, 3, 20, 3, 110, 0, 0, false, -1, true, 0.0, mexican_rules};
// The 1 after the structure is the number of sub-leagues. With five opponents for each club, 100
// games come to 20 against each in a balanced schedule.
constexpr LEAGUE_PRESET TAIWAN = {
    "Taiwan Professional Baseball League", "TPBL", 7, TAIWAN_PROFESSIONAL_BASEBALL_LEAGUE_ID, 0, "Taiwan",
    TPBL_SUB_LEAGUES, 1, 3, 15, 7, 100, 0, 1, false, -1, false, 0.0, taiwan_rules};
// The Cuban league plays with wild cards, which its structure would not give.
constexpr LEAGUE_PRESET CUBAN = {
    "Cuban Baseball League", "CBL", 7, CUBAN_BASEBALL_LEAGUE_ID, 0, "Cuba",
    CBL_SUB_LEAGUES, 2, 11, 15, 6, 90, 1, 1, false, 1, false, 0.0, cuban_rules};
// Seven opponents and 126 games make 18 against each in a balanced schedule; a club more or less
// would call for another total.
constexpr LEAGUE_PRESET KOREAN = {
    "Korean Baseball Organization", "KBO", 7, KOREAN_BASEBALL_ORGANIZATION_ID, 0, "South Korea",
    KBO_SUB_LEAGUES, 1, 4, 5, 7, 126, 0, 1, false, -1, false, 0.0, korean_rules};

}   // namespace

// The presets and tables are private to this file, so these four functions are the way to them.
// Each passes its preset on, with the rules function as its last entry.
void create_mexican_league(DATABASE *database) { create_league_preset(database, MEXICAN); }
void create_taiwan_professional_baseball_league(DATABASE *database) { create_league_preset(database, TAIWAN); }
void create_cuban_baseball_league(DATABASE *database) { create_league_preset(database, CUBAN); }
void create_korean_baseball_organization(DATABASE *database) { create_league_preset(database, KOREAN); }
