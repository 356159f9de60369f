// new_game_options.cpp - the option rows of the new-game page, their
// dependent changes, the option commands and the date selectors.
#include "setup/new_game/new_game_options.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <type_traits>

#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/ptr_array.h"
#include "setup/historical/era_data.h"
#include "setup/historical/total_modifier_adjustment.h"
#include "setup/new_game/new_game_leagues.h"
#include "setup/setup_area.h"
#include "ui/game/game_message_boxes.h"
#include "ui/game/help_box.h"
#include "ui/game/page_message_boxes.h"
#include "utilities/calendar_date.h"
#include "utilities/game_random.h"
#include "utilities/program_log.h"

namespace {

using READ = NEW_GAME_OPTION_READ;
using FIELD = NEW_GAME_OPTION_FIELD;
using CONTEXT = NEW_GAME_OPTION_CONTEXT;

constexpr int64_t PARSED_INTEGER_LIMIT = 1000000000000000000;   // far beyond every field

// Leading digits after an optional sign; 0 when there are none.
int64_t parse_leading_integer(const std::string &text)
{
    // Spaces and tabs are skipped before the sign and reading stops at the first other character:
    // " -12abc" gives -12, and "abc" gives 0.
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min<int64_t>(value * 10 + (text[i] - '0'), PARSED_INTEGER_LIMIT);
    return negative ? -value : value;
}

// 0.0 for no number, and for infinities and NaN, which no field can hold.
double parse_decimal(const std::string &text)
{
    // strtod reads the longest number at the start, so "0.275x" gives 0.275. Text such as "inf",
    // or a number too large for a double, comes back as infinity and is turned into 0.0 below.
    const double value = std::strtod(text.c_str(), nullptr);
    return std::isfinite(value) ? value : 0.0;
}

// Whole numbers go into the field cut to its width, as a menu's item values
// are meant; typed ones (typed) as the nearest value the width holds, so
// 300 in a byte is 255, not its low bits. A double takes them as they are.
void store_integer(const FIELD &field, int64_t value, bool typed = false)
{
    // A field is a variant of typed pointers, and the lambda is compiled once per pointer type.
    // The constexpr tests pick the branch by type: text fields get the number written out,
    // floating-point fields a plain conversion, integer fields either the clamp or the cut. A null
    // pointer stores nothing.
    std::visit(
        [value, typed](auto target) {
            using P = decltype(target);
            using T = std::remove_pointer_t<P>;
            if (!target)
                return;
            if constexpr (std::is_same_v<P, VOND_STRING *>)
                target->set(std::to_string(value).c_str());
            else if constexpr (std::is_floating_point_v<T>)
                *target = static_cast<T>(value);
            else if (typed)
                *target = static_cast<T>(std::clamp<int64_t>(value, std::numeric_limits<T>::min(),
                                                             std::numeric_limits<T>::max()));
            else
                *target = static_cast<T>(value);
        },
        field);
}

void store_decimal(const FIELD &field, double value)
{
    // A double keeps its fraction. The pointer is used without a null test, so the field must
    // exist; store_new_game_option rules out missing fields before it gets here.
    if (double *const *target = std::get_if<double *>(&field)) {
        **target = value;
        return;
    }
    // The fraction is dropped towards zero, so 2.9 becomes 2 and -2.9 becomes -2. Bounding comes
    // before the cast because converting a double outside the range of int64_t is undefined. The
    // typed flag then clamps to the field's width: 300.7 in a byte ends as 255.
    const double bounded = std::clamp(std::trunc(value), -static_cast<double>(PARSED_INTEGER_LIMIT),
                                      static_cast<double>(PARSED_INTEGER_LIMIT));
    store_integer(field, static_cast<int64_t>(bounded), true);
}

// ---- Dependent changes.

void after_active_roster(const CONTEXT &c)
{
    LEAGUE &l = *c.league;
    // A limit other than 0 changes nothing here. Values cleared by an earlier 0 are not brought
    // back when the limit returns, so the user has to set them again.
    if (l.rules_active_roster_limit != 0)
        return;
    l.rules_secondary_roster_limit = 0;
    l.rules_foreigner_limit = 0;
    l.rules_foreigner_hitter_limit = 0;
    l.rules_expanded_roster_limit = 0;
    l.rules_foreigner_pitcher_limit = 0;
    l.rules_waiver_period_length = 0;
    // The same value after_secondary_roster sets when there is no secondary roster. Once a
    // secondary roster limit is chosen again, restore_dfa_period replaces it, as 1 lies below the
    // shortest period it accepts.
    l.rules_dfa_period_length = 1;
    l.rules_minor_league_options = 0;
    l.postseason_roster_rules = 0;
    l.rules_rule_5 = 0;
}

void after_foreigner_limit(const CONTEXT &c)
{
    // Only -1 has this effect; a limit of 0 leaves the percentage alone.
    if (c.league->rules_foreigner_limit == -1)
        c.league->foreigner_percentage = 0;
}

void after_expanded_roster(const CONTEXT &c)
{
    // The postseason roster rules are cleared along with the expanded roster. Choosing a limit
    // again does not turn them back on.
    if (c.league->rules_expanded_roster_limit == 0)
        c.league->postseason_roster_rules = 0;
}

void after_secondary_roster(const CONTEXT &c)
{
    LEAGUE &l = *c.league;
    // With a secondary roster the period may still be the 1 left by an earlier choice of none, so
    // it is brought back into range. The waiver period, the options and rule 5 stay as they are.
    if (l.rules_secondary_roster_limit != 0) {
        restore_dfa_period(l);
        return;
    }
    l.rules_waiver_period_length = 0;
    l.rules_dfa_period_length = 1;
    l.rules_minor_league_options = 0;
    l.rules_rule_5 = 0;
}

void after_draft_rounds(const CONTEXT &c)
{
    // The draft object holds its own number of rounds, which has to follow the rule; a change to
    // the rule alone would leave the two apart.
    c.league->first_year_player_draft.rounds = static_cast<int16_t>(c.league->rules_amateur_draft_rounds);
}

void after_draft_pool_rounds(const CONTEXT &c)
{
    // Only warns: the low number stays stored. The suggestion is worked out from the teams in the
    // database at this moment, so it can change when leagues are added or deleted.
    const int32_t suggested = suggested_draft_pool_rounds(*c.database, *c.league);
    if (c.league->draft_generate_rounds >= suggested)
        return;
    const std::string text = "The size of the player draft pool is very low. This may result in the league running "
                             "out of players in the long term. The suggested number of rounds is "
        + std::to_string(suggested) + "!";
    show_help_box(30000002, 0, "Warning!", text.c_str());
}

void after_reserve_clause(const CONTEXT &c)
{
    // Switching the era off sets 6 and 3 years, whatever stood there before it was switched on.
    // Both fields are written directly, so after_free_agency_years does not run.
    const bool on = c.league->reserve_clause_era != 0;
    c.league->rules_fa_minimum_years = on ? 0 : 6;
    c.league->rules_salary_arbitration_minimum_years = on ? 0 : 3;
}

// Arbitration comes before free agency; "No Free Agency" (0) leaves none.
void after_free_agency_years(const CONTEXT &c)
{
    LEAGUE &l = *c.league;
    // With free agency after 3 years, arbitration at 3 is lowered to 2, while 6 and 3 stay. With
    // free agency 0 the subtraction gives -1, which becomes 65535 in the unsigned 16-bit cast; the
    // test below catches that and stores 0. The second test must therefore follow the first.
    if (l.rules_salary_arbitration_minimum_years >= l.rules_fa_minimum_years)
        l.rules_salary_arbitration_minimum_years = static_cast<uint16_t>(l.rules_fa_minimum_years - 1);
    if (l.rules_salary_arbitration_minimum_years > 100)
        l.rules_salary_arbitration_minimum_years = 0;
}

void after_spring_training(const CONTEXT &c)
{
    // Shared by the two start-day rows, 2009 and 2010. new_game_date_selected makes the same call
    // when the season start date is picked.
    c.league->create_spring_training_event();
}

void after_playoff_format(const CONTEXT &c)
{
    // Shared by the split season and playoff mode rows. The rounds are set up anew, so the page is
    // rebuilt to show them.
    c.league->setup_playoff_rounds();
}

void after_inaugural_draft(const CONTEXT &c)
{
    // The type is written whether the box was checked or cleared; next_draft_type is what follows
    // the choice.
    c.league->inaugural_draft.draft_type = DRAFT_TYPE_INAUGURAL;
    c.league->next_draft_type = c.league->start_fantasy_draft ? DRAFT_TYPE_INAUGURAL : DRAFT_TYPE_FIRST_YEAR;
}

// Real transactions leave the league nothing of its own to decide.
void after_historical_transactions(const CONTEXT &c)
{
    LEAGUE &l = *c.league;
    // Switching off also drops the historical lineups, but does not bring back the rules that
    // switching on cleared.
    if (!l.use_historical_transactions) {
        l.use_historical_lineups = 0;
        return;
    }
    // These are direct writes, so the dependent changes of the fields' own rows do not run. That
    // is why the arbitration years are cleared by hand beside the free agency years.
    l.rules_fa_minimum_years = 0;
    l.rules_salary_arbitration_minimum_years = 0;
    l.rules_amateur_draft = 0;
    l.expansion_mode = 0;
    l.rules_trading = 0;
    l.rules_financials = 0;
    l.rules_minor_league_fa_minimum_years = 0;
    l.retire_per_history = 1;
    l.miss_seasons_per_history = 1;
}

void after_historical_lineups(const CONTEXT &c)
{
    LEAGUE &l = *c.league;
    WORLD &world = *c.world;
    const bool on = l.use_historical_lineups != 0;
    // The roster limits are lifted by direct writes, so after_active_roster does not run and the
    // other rules it would clear keep their values.
    if (on) {
        l.rules_secondary_roster_limit = 0;
        l.rules_reserve_roster_limit = 0;
        l.postseason_roster_rules = 0;
        l.rules_active_roster_limit = 0;
    }
    // These three belong to the world, not to the league, so the choice made for one league
    // reaches every league in the world. Clearing the box sets the fixed values 1, 1 and 2, not
    // what was there before.
    world.suspensions_enabled = on ? 0 : 1;
    world.injuries_enabled = on ? 0 : 1;
    world.position_player_fatigue = on ? 0 : 2;
}

void after_recalc_ratings(const CONTEXT &c)
{
    // Keeps the two switches opposite. The flag is written directly, so turning it on here does
    // not itself run adjust_total_modifiers, as checking box 3059 would.
    c.league->auto_adjust_totals_modifiers = c.league->recalc_ratings_from_stats ? 0 : 1;
}

void after_adjust_total_modifiers(const CONTEXT &c)
{
    // Runs when the box is checked. Clearing it leaves the modifiers last worked out in place.
    if (c.league->auto_adjust_totals_modifiers)
        adjust_total_modifiers(c.league);
}

void after_import_creation_modifiers(const CONTEXT &c)
{
    // As with the totals, clearing the box does not undo an import that was already made.
    if (c.league->import_historical_creation_modifiers)
        import_historical_creation_modifiers(c.league, false);
}

void after_plate_appearances(const CONTEXT &c)
{
    LEAGUE &l = *c.league;
    // The plate appearances have no row of their own, so the rows of the three parts (3015, 3020,
    // 3021) each call this. With 160000 at bats, 1500 hit batters and 15000 walks the sum is
    // 176500.
    l.league_totals_pa = l.league_totals_ab + l.league_totals_hp + l.league_totals_bb;
}

void after_financial_coefficient(const CONTEXT &c)
{
    // An edit without a number parses to 0.0, so clearing the text gives a coefficient of 1.0.
    if (c.world->financial_coefficient == 0.0)
        c.world->financial_coefficient = 1.0;
}

// ---- The rows.

FIELD no_field()
{
    // A variant has to hold some pointer, so "no field" is a null one of a fixed type.
    // is_missing_option_field recognizes it whatever the type.
    return FIELD{static_cast<uint8_t *>(nullptr)};
}

FIELD options_designated_hitter(LEAGUE *league, int index)
{
    // A league without a second sub league has no field for row 1044. The store then reports
    // NO_FIELD and neither a dependent change nor a rebuild follows.
    SUB_LEAGUE *sub_league = league->get_sub_league(index);
    return sub_league ? FIELD{&sub_league->designated_hitter} : no_field();
}

// The lambda returns the member's address, and the member's type picks the alternative of the
// variant. A member of a type the variant lacks does not compile, so the table cannot name one by
// mistake. The lambdas capture nothing and read the league anew on each call.
#define LEAGUE_FIELD(member) [](LEAGUE *l, WORLD *, int32_t) -> FIELD { return &l->member; }
// The offset is the id less the row's first id: 463 in the row 460 to 467 gives offset 3, that is
// rules_player_salary[3]. The row's last id is therefore what keeps the index inside the array.
#define LEAGUE_FIELD_AT(member) [](LEAGUE *l, WORLD *, int32_t o) -> FIELD { return &l->member[o]; }
// Ignores its league argument, which store_new_game_option passes as null for world rows.
#define WORLD_FIELD(member) [](LEAGUE *, WORLD *w, int32_t) -> FIELD { return &w->member; }
// A byte of the world's league database (none for a world without one).
#define DATABASE_FIELD(member)                                                                                   \
    [](LEAGUE *, WORLD *w, int32_t) -> FIELD {                                                                   \
        return w->database ? &w->database->member : static_cast<uint8_t *>(nullptr);                             \
    }
// One id of the selected league: id, read, field, dependent change, rebuild.
#define LROW(id, read, member, after, rebuild) {id, id, false, #member, READ::read, LEAGUE_FIELD(member), after, rebuild, 0}
// One id of the world.
#define WROW(id, read, member, after, rebuild) {id, id, true, #member, READ::read, WORLD_FIELD(member), after, rebuild, 0}

// The values run: first id, last id, world row or not, field name, way of reading, field,
// dependent change, rebuild, answer code and, where given, an upper bound. LROW and WROW make rows
// of one id with code 0 and no bound; ranges, bounds and other codes are written out. Ids are
// searched from the top and the first match wins, so ranges must not overlap. The number does not
// decide the owner: 4112 and 5128 stand among the world's ids but are league rows, which do
// nothing without a selected league.
const NEW_GAME_OPTION_ROW OPTION_ROWS[] = {
    // Player salary levels, one edit per quality.
    {460, 467, false, "rules_player_salary", READ::MONEY, LEAGUE_FIELD_AT(rules_player_salary), nullptr, false, 0},
    LROW(1000, MENU, rules_active_roster_limit, after_active_roster, true),
    LROW(1001, MENU, rules_reserve_roster_limit, nullptr, false),
    LROW(1002, MENU, rules_expanded_roster_limit, after_expanded_roster, false),
    LROW(1004, MENU, rules_secondary_roster_limit, after_secondary_roster, true),
    LROW(1005, MENU, rules_foreigner_limit, after_foreigner_limit, true),
    LROW(1006, MENU, rules_foreigner_hitter_limit, nullptr, true),
    LROW(1007, MENU, rules_foreigner_pitcher_limit, nullptr, true),
    LROW(1008, MENU_IS_ONE, foreigner_limit_by_team_nation, nullptr, true),
    LROW(1009, CHECK_BOX, rules_amateur_draft, nullptr, true),
    LROW(1011, MENU, rules_amateur_draft_rounds, after_draft_rounds, true),
    LROW(1012, MENU, draft_generate_rounds, after_draft_pool_rounds, true),
    LROW(1013, MENU, draft_pool_reveal_days, nullptr, false),
    LROW(1014, MENU, rules_waiver_period_length, nullptr, true),
    LROW(1015, MENU, rules_dfa_period_length, nullptr, true),
    LROW(1016, CHECK_BOX, rules_minor_league_options, nullptr, false),
    LROW(1017, CHECK_BOX, rules_trades_other_leagues, nullptr, false),
    LROW(1018, CHECK_BOX, rules_free_agents_from_other_leagues, nullptr, false),
    LROW(1019, CHECK_BOX, rules_free_agents_leave_other_leagues, nullptr, false),
    LROW(1020, CHECK_BOX, rules_trading, nullptr, true),
    LROW(1021, CHECK_BOX, rules_draft_pick_trading, nullptr, false),
    LROW(1023, CHECK_BOX, rules_rule_5, nullptr, true),
    LROW(1024, INTEGER, rules_min_service_days, nullptr, false),
    LROW(1025, INTEGER, rules_average_attendance, nullptr, false),
    LROW(1026, CHECK_BOX, rules_financials, nullptr, true),
    LROW(1027, MENU, rules_fa_minimum_years, after_free_agency_years, true),
    LROW(1028, CHECK_BOX, rules_fa_compensation, nullptr, false),
    LROW(1029, MENU, rules_salary_arbitration_minimum_years, nullptr, false),
    LROW(1030, MENU, rules_minor_league_fa_minimum_years, nullptr, true),
    LROW(1031, MONEY, rules_average_national_media_contract, nullptr, false),
    LROW(1032, MONEY, average_local_media_contract, nullptr, false),
    LROW(1033, MONEY, average_merchandising_revenue, nullptr, false),
    LROW(1034, MONEY, average_player_development_budget, nullptr, false),
    LROW(1035, DECIMAL_MONEY, rules_average_ticket_price, nullptr, false),
    // A share of the gate: at most 100 on either page.
    {1036, 1036, false, "visiting_gate_share", READ::INTEGER, LEAGUE_FIELD(visiting_gate_share), nullptr, false, 0,
     100},
    LROW(1037, MENU_IS_ONE, rules_national_media_contract_fixed, nullptr, false),
    LROW(1038, MENU_IS_ONE, rules_owner_decides_budget, nullptr, false),
    LROW(1039, MENU, rules_revenue_sharing, nullptr, true),
    LROW(1040, MONEY, rules_cash_maximum, nullptr, false),
    LROW(1041, MONEY, rules_salary_cap, nullptr, false),
    LROW(1042, MONEY, rules_minimum_salary, nullptr, false),
    {1043, 1043, false, "designated_hitter", READ::CHECK_BOX,
     [](LEAGUE *l, WORLD *, int32_t) { return options_designated_hitter(l, 0); }, nullptr, true, 0},
    {1044, 1044, false, "designated_hitter", READ::CHECK_BOX,
     [](LEAGUE *l, WORLD *, int32_t) { return options_designated_hitter(l, 1); }, nullptr, true, 0},
    LROW(1045, MONEY, rules_average_coach_salary, nullptr, false),
    LROW(1046, MONEY, average_scouting_budget, nullptr, false),
    LROW(1047, CHECK_BOX, rules_spring_training, nullptr, false),
    LROW(1048, CHECK_BOX, rules_historical_import_rookies, nullptr, true),
    LROW(1050, CHECK_BOX, allow_ghost_players, nullptr, false),
    LROW(1051, CHECK_BOX, block_fictional_players, nullptr, false),
    LROW(1052, MENU_IS_ONE, draft_feeding_mode, nullptr, false),
    LROW(1054, CHECK_BOX, no_refuse_minor_assignment, nullptr, false),
    LROW(1055, INTEGER, soft_cap_percent, nullptr, false),
    LROW(1056, INTEGER, revenue_share_percent, nullptr, false),
    LROW(1057, MENU, rules_disabled_list_length, nullptr, false),
    LROW(1058, CHECK_BOX, allow_trading_recent_draftees, nullptr, true),
    LROW(1059, CHECK_BOX, advanced_draftee_signing, nullptr, true),
    LROW(1061, CHECK_BOX, miss_seasons_per_history, nullptr, false),
    LROW(1062, MENU, hof_waiting_years, nullptr, true),
    LROW(1063, CHECK_BOX, ten_five_rule, nullptr, true),
    LROW(1064, CHECK_BOX, reserve_clause_era, after_reserve_clause, true),
    LROW(1065, MENU, cut_salary_owed, nullptr, false),
    LROW(1066, MENU, multi_year_contracts, nullptr, false),
    LROW(1067, MENU, guaranteed_contracts, nullptr, false),
    LROW(1068, MENU, international_free_agents, nullptr, false),
    LROW(1069, CHECK_BOX, use_historical_transactions, after_historical_transactions, true),
    LROW(1070, CHECK_BOX, use_historical_lineups, after_historical_lineups, false),
    LROW(1071, MENU_IS_ONE, postseason_roster_rules, nullptr, true),
    LROW(1072, CHECK_BOX, random_rookies_all_eras, nullptr, true),
    LROW(1073, CHECK_BOX, cba_2012_rules, nullptr, false),
    LROW(1500, MONEY, slot_bonus_baseline, nullptr, false),
    LROW(2000, MENU, stats_detail, nullptr, false),
    LROW(2001, CHECK_BOX, start_fantasy_draft, after_inaugural_draft, false),
    LROW(2003, INTEGER, rules_schedule_games_per_team, nullptr, false),
    LROW(2004, CHECK_BOX, rules_schedule_balanced, nullptr, false),
    LROW(2005, MENU, rules_schedule_typical_series, nullptr, false),
    LROW(2006, CHECK_BOX, rules_schedule_inter_league, nullptr, false),
    LROW(2007, CHECK_BOX, split_season, after_playoff_format, true),
    LROW(2008, CHECK_BOX, rules_schedule_auto_adjust_dates, nullptr, false),
    {2009, 2009, false, "rules_schedule_force_start_day", READ::CHECK_BOX,
     LEAGUE_FIELD(rules_schedule_force_start_day), after_spring_training, true, 5},
    LROW(2010, MENU, rules_schedule_preferred_start_day, after_spring_training, false),
    LROW(2011, CHECK_BOX, allstar_game, nullptr, true),
    LROW(2012, CHECK_BOX, auto_schedule_allstar, nullptr, true),
    LROW(2014, MENU, play_off_mode, after_playoff_format, true),
    {2100, 2099 + LEAGUE_PLAYOFF_ROUNDS, false, "best_of", READ::MENU, LEAGUE_FIELD_AT(best_of), nullptr, true, 0},
    {2200, 2199 + LEAGUE_PLAYOFF_ROUNDS, false, "round_names", READ::TEXT, LEAGUE_FIELD_AT(round_names), nullptr,
     false, 0},
    LROW(2303, INTEGER_WHEN_TEXT, foreigner_percentage, nullptr, false),
    LROW(2304, INTEGER_WHEN_TEXT, hof_hits, nullptr, false),
    LROW(2305, INTEGER_WHEN_TEXT, hof_homeruns, nullptr, false),
    LROW(2306, INTEGER_WHEN_TEXT, hof_vorp, nullptr, false),
    LROW(2307, DECIMAL_WHEN_TEXT, hof_avg, nullptr, false),
    LROW(2308, INTEGER_WHEN_TEXT, hof_avg_hits, nullptr, false),
    LROW(2309, INTEGER_WHEN_TEXT, hof_wins, nullptr, false),
    LROW(2310, INTEGER_WHEN_TEXT, hof_saves, nullptr, false),
    LROW(2311, DECIMAL_WHEN_TEXT, hof_era, nullptr, false),
    LROW(2312, INTEGER_WHEN_TEXT, hof_era_wins, nullptr, false),
    LROW(2313, CHECK_BOX, disable_playoffs, nullptr, true),
    LROW(2314, INTEGER_WHEN_TEXT, created_age_min, nullptr, false),
    LROW(2315, INTEGER_WHEN_TEXT, created_age_max, nullptr, false),
    LROW(2316, INTEGER_WHEN_TEXT, age_maximum, nullptr, false),
    LROW(2317, INTEGER_WHEN_TEXT, age_minimum, nullptr, false),
    LROW(2318, MENU_IS_ONE, ratings_base, nullptr, false),
    LROW(2319, MENU, rookie_fielding_ratings_base, nullptr, false),
    LROW(2320, MENU, pitcher_stamina_base, nullptr, false),
    LROW(2323, MENU, potential_ratings_base, nullptr, false),
    LROW(2325, MENU, fed_league_id, nullptr, false),
    LROW(3000, MENU, strategy.strategy_relievers, nullptr, true),
    LROW(3001, MENU, strategy.strategy_closers, nullptr, true),
    LROW(3002, MENU, strategy.strategy_pitcher_stamina, nullptr, true),
    LROW(3003, MENU, strategy.strategy_rotation_size, nullptr, true),
    LROW(3004, MENU, strategy.strategy_pinch_hit_pitchers, nullptr, true),
    LROW(3005, MENU, strategy.strategy_pinch_hit_position_players, nullptr, true),
    LROW(3006, MENU, strategy.strategy_defensive_subs, nullptr, true),
    LROW(3007, MENU, strategy.strategy_stealing, nullptr, true),
    LROW(3008, MENU, strategy.strategy_hit_and_run, nullptr, true),
    LROW(3009, MENU, strategy.strategy_bunting, nullptr, true),
    LROW(3010, DECIMAL, ml_equivalencies_avg, nullptr, false),
    LROW(3011, DECIMAL, ml_equivalencies_eb, nullptr, false),
    LROW(3012, DECIMAL, ml_equivalencies_hr, nullptr, false),
    LROW(3013, DECIMAL, ml_equivalencies_bb, nullptr, false),
    LROW(3014, DECIMAL, ml_equivalencies_k, nullptr, false),
    LROW(3015, INTEGER, league_totals_ab, after_plate_appearances, false),
    LROW(3016, INTEGER, league_totals_h, nullptr, false),
    LROW(3017, INTEGER, league_totals_d, nullptr, false),
    LROW(3018, INTEGER, league_totals_t, nullptr, false),
    LROW(3019, INTEGER, league_totals_hr, nullptr, false),
    LROW(3020, INTEGER, league_totals_bb, after_plate_appearances, false),
    LROW(3021, INTEGER, league_totals_hp, after_plate_appearances, false),
    LROW(3022, INTEGER, league_totals_k, nullptr, false),
    LROW(3023, DECIMAL, league_totals_babip, nullptr, false),
    LROW(3024, DECIMAL, league_totals_mod_h, nullptr, false),
    LROW(3025, DECIMAL, league_totals_mod_d, nullptr, false),
    LROW(3026, DECIMAL, league_totals_mod_t, nullptr, false),
    LROW(3027, DECIMAL, league_totals_mod_hr, nullptr, false),
    LROW(3028, DECIMAL, league_totals_mod_bb, nullptr, false),
    LROW(3029, DECIMAL, league_totals_mod_hp, nullptr, false),
    LROW(3030, DECIMAL, league_totals_mod_k, nullptr, false),
    LROW(3033, DECIMAL, engine_mod_sp_stamina, nullptr, false),
    LROW(3034, DECIMAL, engine_mod_rp_stamina, nullptr, false),
    LROW(3035, DECIMAL, engine_mod_groundballs, nullptr, false),
    LROW(3036, DECIMAL, engine_mod_wild_pitches, nullptr, false),
    LROW(3037, DECIMAL, engine_mod_passed_balls, nullptr, false),
    LROW(3038, DECIMAL, engine_mod_balks, nullptr, false),
    LROW(3039, DECIMAL, engine_mod_sac_bunts, nullptr, false),
    LROW(3040, DECIMAL, engine_mod_sac_flies, nullptr, false),
    LROW(3041, DECIMAL, engine_mod_sb_attempts, nullptr, false),
    LROW(3042, DECIMAL, engine_mod_sb_success, nullptr, false),
    LROW(3043, DECIMAL, engine_mod_grounder_dp, nullptr, false),
    LROW(3044, DECIMAL, engine_mod_line_drive_dp, nullptr, false),
    LROW(3045, CHECK_BOX, auto_control_engine_totals, nullptr, false),
    LROW(3046, DECIMAL, player_creation_modifier_contact, nullptr, false),
    LROW(3047, DECIMAL, player_creation_modifier_gap, nullptr, false),
    LROW(3048, DECIMAL, player_creation_modifier_power, nullptr, false),
    LROW(3049, DECIMAL, player_creation_modifier_eye, nullptr, false),
    LROW(3050, DECIMAL, player_creation_modifier_strikeouts, nullptr, false),
    LROW(3051, DECIMAL, player_creation_modifier_stuff, nullptr, false),
    LROW(3052, DECIMAL, player_creation_modifier_control, nullptr, false),
    LROW(3053, DECIMAL, player_creation_modifier_stamina, nullptr, false),
    LROW(3054, DECIMAL, player_creation_modifier_movement, nullptr, false),
    LROW(3055, DECIMAL, player_creation_modifier_speed, nullptr, false),
    LROW(3056, DECIMAL, player_creation_modifier_fielding, nullptr, false),
    LROW(3057, CHECK_BOX, import_historical_creation_modifiers, after_import_creation_modifiers, true),
    LROW(3059, CHECK_BOX, auto_adjust_totals_modifiers, after_adjust_total_modifiers, true),
    LROW(3060, CHECK_BOX, auto_expand_league, nullptr, true),
    LROW(3061, MENU_IS_ONE, expansion_mode, nullptr, true),
    LROW(3062, MENU, expansion_protected_players, nullptr, true),
    LROW(3063, CHECK_BOX, recalc_ratings_from_stats, after_recalc_ratings, true),
    LROW(3064, MENU, ratings_recalc_years, nullptr, true),
    LROW(3066, CHECK_BOX, auto_adjust_league_strategy, nullptr, false),
    LROW(3067, CHECK_BOX, import_financial_settings_yearly, nullptr, false),
    LROW(3070, CHECK_BOX, double_weight_current_year, nullptr, false),
    LROW(3071, MENU_IS_ONE, roles_base, nullptr, false),
    LROW(3072, CHECK_BOX, retire_per_history, nullptr, false),
    LROW(3076, DECIMAL, engine_mod_outfield_assists, nullptr, false),
    LROW(3077, CHECK_BOX, predefined_draft_values, nullptr, true),
    LROW(3078, MENU, strategy.strategy_rotation_mode, nullptr, false),
    WROW(4000, CHECK_BOX, use_scouts, nullptr, true),
    WROW(4001, CHECK_BOX, use_coaches, nullptr, true),
    WROW(4002, DECIMAL, batter_aging_speed, nullptr, false),
    WROW(4003, DECIMAL, batter_development_speed, nullptr, false),
    WROW(4004, DECIMAL, pitcher_aging_speed, nullptr, false),
    WROW(4005, DECIMAL, pitcher_development_speed, nullptr, false),
    WROW(4006, DECIMAL, financial_coefficient, after_financial_coefficient, false),
    WROW(4007, CHECK_BOX, disable_player_development, nullptr, true),
    WROW(4009, MENU, ai_trading_frequency, nullptr, false),
    WROW(4010, MENU, trading_difficulty, nullptr, false),
    WROW(4011, MENU, trading_preference, nullptr, false),
    WROW(4012, CHECK_BOX, injuries_enabled, nullptr, true),
    WROW(4013, MENU, injury_frequency, nullptr, false),
    WROW(4014, CHECK_BOX, suspensions_enabled, nullptr, true),
    WROW(4015, MENU, suspension_frequency, nullptr, false),
    WROW(4016, CHECK_BOX, drug_suspensions_enabled, nullptr, true),
    WROW(4057, MENU, position_player_fatigue, nullptr, false),
    WROW(4058, MENU, player_ratings_scale, nullptr, false),
    WROW(4059, MENU, potential_ratings_scale, nullptr, false),
    WROW(4060, MENU, overall_rating_display, nullptr, false),
    WROW(4061, MENU, other_ratings_scale, nullptr, false),
    WROW(4062, MENU, coach_ratings_scale, nullptr, false),
    // The menu's 1 cuts ratings off at the maximum; the field says whether they show above it.
    WROW(4063, MENU_IS_NOT_ONE, show_ratings_above_max, nullptr, false),
    WROW(4064, MENU, save_box_scores_from, nullptr, false),
    WROW(4065, MENU, save_game_logs_from, nullptr, false),
    WROW(4066, MENU, save_replays_from, nullptr, false),
    WROW(4067, MENU, auto_save, nullptr, false),
    WROW(4068, CHECK_BOX, hidden_players, nullptr, false),
    WROW(4069, CHECK_BOX, personality_ratings, nullptr, false),
    WROW(4070, CHECK_BOX, delete_never_majors, nullptr, false),
    WROW(4071, MENU_IS_ONE, lineup_selection, nullptr, false),
    WROW(4072, TRUNCATED_DECIMAL, eval_ratings_weight, nullptr, false),
    WROW(4073, TRUNCATED_DECIMAL, eval_current_year_weight, nullptr, false),
    WROW(4074, TRUNCATED_DECIMAL, eval_previous_year_weight, nullptr, false),
    WROW(4075, TRUNCATED_DECIMAL, eval_two_years_ago_weight, nullptr, false),
    WROW(4076, CHECK_BOX, morale_system, nullptr, false),
    WROW(4077, MENU, keep_career_splits, nullptr, false),
    WROW(4078, MENU, keep_career_fielding, nullptr, false),
    WROW(4079, MENU, keep_career_postseason, nullptr, false),
    WROW(4080, MENU, player_pictures_for, nullptr, false),
    WROW(4081, MENU, create_player_pictures, nullptr, false),
    WROW(4082, MENU, update_player_pictures, nullptr, false),
    WROW(4083, MENU, coach_pictures_for, nullptr, false),
    WROW(4084, MENU, facegen_color_mode, nullptr, false),
    WROW(4085, MENU, facegen_background_mode, nullptr, false),
    WROW(4087, MENU, keep_news_logs, nullptr, false),
    WROW(4088, MENU, keep_injury_logs, nullptr, false),
    WROW(4089, MENU, keep_transaction_logs, nullptr, false),
    WROW(4090, CHECK_BOX, overall_vs_all_players, nullptr, false),
    {4091, 4091, true, "talent_change_randomness", READ::INTEGER, WORLD_FIELD(talent_change_randomness),
     nullptr, false, 0, 200},
    WROW(4092, MENU_IS_ONE, top_prospect_list, nullptr, false),
    WROW(4094, MENU, scouting_accuracy, nullptr, false),
    WROW(4095, CHECK_BOX, overall_by_ai_evaluation, nullptr, false),
    WROW(4096, CHECK_BOX, hide_injury_rating, nullptr, false),
    {4100, 4100, true, "storylines_enabled", READ::CHECK_BOX, DATABASE_FIELD(storylines_enabled), nullptr, false, 0},
    {4101, 4101, true, "bb_cards_enabled", READ::CHECK_BOX, DATABASE_FIELD(bb_cards_enabled), nullptr, false, 0},
    WROW(4110, MENU_IS_ONE, delayed_injury_diagnosis, nullptr, false),
    WROW(4111, MENU_IS_ONE, preseason_predictions, nullptr, false),
    LROW(4112, CHECK_BOX, import_rookies_as_free_agents, nullptr, true),
    WROW(5118, MENU_IS_ONE, show_potential_below_actual, nullptr, false),
    LROW(5128, CHECK_BOX, hof_disabled, nullptr, false),
};

#undef LROW
#undef WROW
#undef LEAGUE_FIELD
#undef LEAGUE_FIELD_AT
#undef WORLD_FIELD
#undef DATABASE_FIELD

NEW_GAME_ANSWER answer_of(int code, bool rebuild)
{
    NEW_GAME_ANSWER answer;
    answer.code = code;
    answer.rebuild = rebuild;
    return answer;
}

constexpr int32_t SETTINGS_QUESTION_HELP = ERA_SETTINGS_QUESTION_HELP;
constexpr const char *SETTINGS_QUESTION = ERA_SETTINGS_QUESTION;

// The era's strategy, creation modifiers and money settings of year, the
// league's own year kept.
NEW_GAME_ANSWER import_year_settings(LEAGUE *league, int32_t year)
{
    // A missing league or a year of 0 or less imports nothing.
    if (league && year > 0) {
        // The era functions take no year but are given the league alone, so the wanted year is
        // lent to them through historical_year. It has to be set before the three calls and put
        // back after the last. For a league of 2005 that takes the settings of 1968, the field
        // reads 1968 during the calls and 2005 again afterwards.
        const int16_t kept_year = league->historical_year;
        league->historical_year = static_cast<int16_t>(year);
        set_historical_era_settings(league);
        import_historical_creation_modifiers(league, false);
        import_historical_financials(league, true);
        league->historical_year = kept_year;
    }
    show_help_box(0, 0, "Information", "Operation complete!");
    return answer_of(4, true);
}

// The question's OK sends the import. Where no game dialog can show, the
// box's answer (a script's, headless) decides at once.
NEW_GAME_ANSWER ask_settings_year(NEW_GAME_STATE *state, LEAGUE *league, int32_t year)
{
    // Kept in the state because the OK arrives later as a command of its own, which reads the year
    // from here.
    state->settings_import_year = year;
    // This branch gets its answer from msgbox before it returns, so the import runs inside the
    // call. The identifier is built from the same help id that the dialog below uses. The import's
    // own answer is dropped, so the caller sees an empty one.
    if (!can_show_game_dialog()) {
        const std::string identifier = "help:" + std::to_string(SETTINGS_QUESTION_HELP) + ":0";
        if (msgbox("Question", SETTINGS_QUESTION, MSGBOX_OK_CANCEL, nullptr, identifier.c_str()) == MSGBOX_ANSWER_OK)
            import_year_settings(league, state->settings_import_year);
        return {};
    }
    VOND_STRING title;
    VOND_STRING text;
    title.set("Question");
    text.set(SETTINGS_QUESTION);
    // Returns without waiting for the user. OK sends NEW_GAME_SETTINGS_IMPORT_COMMAND, which
    // new_game_option_command turns into the import; until then no setting has changed.
    show_ok_cancel_box(nullptr, NEW_GAME_SETTINGS_IMPORT_COMMAND, title, text, SETTINGS_QUESTION_HELP,
                       PAGE_BOX_CANCEL);
    return {};
}

}   // namespace

NEW_GAME_ANSWER import_era_settings(LEAGUE *league, int32_t year)
{
    // Imports at once, without the question that the page's command puts first.
    return import_year_settings(league, year);
}

void restore_dfa_period(LEAGUE &league)
{
    constexpr uint16_t SHORTEST = 2, LONGEST = 50;
    // A period of 10 stays, while 1 or 60 is replaced by the default of a freshly made
    // LEAGUE_RULES. Taking it from there keeps this in step if the default changes.
    if (league.rules_dfa_period_length < SHORTEST || league.rules_dfa_period_length > LONGEST)
        league.rules_dfa_period_length = LEAGUE_RULES{}.rules_dfa_period_length;
}

bool is_missing_option_field(const NEW_GAME_OPTION_FIELD &field)
{
    // The comparison is compiled for each pointer type of the variant, so it also holds for text
    // fields.
    return std::visit([](auto target) { return target == nullptr; }, field);
}

std::span<const NEW_GAME_OPTION_ROW> new_game_option_rows()
{
    // The span points into the constant table, which lasts as long as the program, so callers may
    // keep pointers to its rows.
    return OPTION_ROWS;
}

const NEW_GAME_OPTION_ROW *find_new_game_option_row(int32_t id)
{
    // Both ends belong to the row. A null result means the id is not an option at all.
    for (const NEW_GAME_OPTION_ROW &row : OPTION_ROWS)
        if (id >= row.first_id && id <= row.last_id)
            return &row;
    return nullptr;
}

NEW_GAME_OPTION_STORE store_new_game_option(const NEW_GAME_OPTION_ROW &row, int32_t id, DATABASE *database,
                                            LEAGUE *league, const NEW_GAME_VALUE &value)
{
    WORLD *world = database ? database->world.get() : nullptr;
    // World rows work without a selected league; league rows need one. Nothing has been written
    // when NO_FIELD is returned.
    if (!database || !world || (!row.world_row && !league))
        return NEW_GAME_OPTION_STORE::NO_FIELD;
    // The id must lie in the row's range, as find_new_game_option_row makes sure; it is not tested
    // again here. Id 2102 in the row that starts at 2100 gives offset 2, the third round.
    const int32_t offset = id - row.first_id;
    // A world row gets a null league on purpose, so its result cannot depend on which league
    // happens to be selected.
    const FIELD field = row.field(row.world_row ? nullptr : league, world, offset);
    if (is_missing_option_field(field))
        return NEW_GAME_OPTION_STORE::NO_FIELD;
    switch (row.read) {
    case READ::CHECK_BOX:
        store_integer(field, value.checked ? 1 : 0);
        break;
    case READ::MENU:
        store_integer(field, value.item);
        break;
    // Item 1 stores 1 and any other item stores 0, so these menus are held as plain switches.
    case READ::MENU_IS_ONE:
        store_integer(field, value.item == 1 ? 1 : 0);
        break;
    // The reverse of the case above: item 1 stores 0 and any other item 1.
    case READ::MENU_IS_NOT_ONE:
        store_integer(field, value.item == 1 ? 0 : 1);
        break;
    // Empty text keeps the old value, and KEPT tells apply_new_game_option to skip the dependent
    // change. The plain INTEGER case below differs: there empty text parses to 0 and is stored.
    case READ::INTEGER_WHEN_TEXT:
        if (value.text.empty())
            return NEW_GAME_OPTION_STORE::KEPT;
        store_integer(field, parse_leading_integer(value.text), true);
        break;
    case READ::INTEGER:
        store_integer(field, parse_leading_integer(value.text), true);
        break;
    case READ::DECIMAL_WHEN_TEXT:
        if (value.text.empty())
            return NEW_GAME_OPTION_STORE::KEPT;
        store_decimal(field, parse_decimal(value.text));
        break;
    // Both are read alike here. What drops the fraction is the field's type, through
    // store_decimal, so 45.8 ends as 45 in a whole-number field.
    case READ::DECIMAL:
    case READ::TRUNCATED_DECIMAL:
        store_decimal(field, parse_decimal(value.text));
        break;
    // The amount is parsed by the database given, and is then clamped to the field's width as a
    // typed number is.
    case READ::MONEY:
        store_integer(field, database->parse_money(value.text.c_str()), true);
        break;
    case READ::DECIMAL_MONEY:
        store_decimal(field, database->parse_money_decimal(value.text.c_str()));
        break;
    case READ::TEXT:
        if (VOND_STRING *const *text = std::get_if<VOND_STRING *>(&field))
            (*text)->set(value.text.c_str());
        break;
    }
    // A bound of 0 means there is none. The value is stored first and cut afterwards: 150 typed as
    // the gate share, row 1036, ends as 100. Text fields are passed over, and there is no lower
    // bound. The bound is cast to the field's type, so it has to fit there.
    if (row.upper_bound > 0)
        std::visit(
            [&row](auto target) {
                using T = std::remove_pointer_t<decltype(target)>;
                if constexpr (std::is_arithmetic_v<T>)
                    if (*target > static_cast<T>(row.upper_bound))
                        *target = static_cast<T>(row.upper_bound);
            },
            field);
    return NEW_GAME_OPTION_STORE::STORED;
}

NEW_GAME_ANSWER apply_new_game_option(const NEW_GAME_OPTION_ROW &row, int32_t id, DATABASE *database,
                                      LEAGUE *league, const NEW_GAME_VALUE &value)
{
    const NEW_GAME_OPTION_STORE stored = store_new_game_option(row, id, database, league, value);
    // The empty answer keeps the page from being rebuilt for a change that did not happen.
    if (stored == NEW_GAME_OPTION_STORE::NO_FIELD)
        return {};
    // The dependent change runs after the store, because it reads the new value from the field
    // itself. When the old value was kept it does not run, yet the row's code and rebuild are
    // still returned.
    if (stored == NEW_GAME_OPTION_STORE::STORED && row.after)
        row.after(CONTEXT{database, row.world_row ? nullptr : league, database->world.get(), &value,
                          id - row.first_id});
    return answer_of(row.code, row.rebuild);
}

bool is_new_game_option_command(int32_t command)
{
    // new_game_command asks this before it hands a command on, so a command handled in
    // new_game_option_command has to be listed here too, or it would not get there.
    switch (command) {
    case NEW_GAME_EVOLUTION_COMMAND:
    case NEW_GAME_EVOLUTION_TOPIC_COMMAND:
    case NEW_GAME_POSITION_ERRORS_COMMAND:
    case NEW_GAME_POSITION_RANGE_COMMAND:
    case NEW_GAME_SETTINGS_YEAR_COMMAND:
    case NEW_GAME_SETTINGS_IMPORT_COMMAND:
    case NEW_GAME_REFRESH_COMMAND:
        return true;
    default:
        return false;
    }
}

NEW_GAME_ANSWER new_game_option_command(NEW_GAME_STATE *state, DATABASE *, LEAGUE *league, int32_t command,
                                        int32_t extra, const NEW_GAME_VALUE &value)
{
    // The commands split in two: a refresh and the settings import are answered even with no
    // league selected, while those of the second switch write into the league and come after the
    // null test.
    switch (command) {
    case NEW_GAME_REFRESH_COMMAND:
        return answer_of(0, true);
    case NEW_GAME_SETTINGS_YEAR_COMMAND:
        // The menu's item is the year itself, not a position in a list.
        return ask_settings_year(state, league, value.item);
    case NEW_GAME_SETTINGS_IMPORT_COMMAND:
        return import_year_settings(league, state->settings_import_year);
    default:
        break;
    }
    if (!league)
        return {};
    switch (command) {
    case NEW_GAME_EVOLUTION_COMMAND:
        league->evolution_enabled = value.checked ? 1 : 0;
        // Turning evolution on also enables its topics. Turning it off leaves the topic flags
        // alone, but turning it on again calls enable_all_evolution once more, so a selection made
        // before is not kept.
        if (value.checked)
            league->enable_all_evolution();
        return answer_of(0, true);
    case NEW_GAME_EVOLUTION_TOPIC_COMMAND:
        // Here extra is the topic's index; the test keeps the write inside evolution_flags.
        if (extra >= 0 && extra < LEAGUE_EVOLUTION_ITEMS)
            league->evolution_flags[extra] = value.checked ? 1 : 0;
        return {};
    case NEW_GAME_POSITION_ERRORS_COMMAND:
    case NEW_GAME_POSITION_RANGE_COMMAND:
        // The position number is the index itself, so element 0 is not written from here. Any
        // other position is ignored. Text without a number stores 0.0, not a neutral modifier.
        if (extra >= 1 && extra <= 9) {
            double *modifiers = command == NEW_GAME_POSITION_ERRORS_COMMAND ? league->position_error_modifiers
                                                                             : league->position_range_modifiers;
            modifiers[extra] = parse_decimal(value.text);
        }
        return {};
    default:
        return {};
    }
}

void store_option_date(LEAGUE *league, NEW_GAME_DATE_SELECTOR selector, const CALENDAR_DATE &date)
{
    // Just copies the date. What has to follow from a new draft or season date is left to the
    // caller, as new_game_date_selected shows.
    switch (selector) {
    case NEW_GAME_DATE_SELECTOR::TRADE_DEADLINE:
        league->trade_deadline_date = date;
        break;
    case NEW_GAME_DATE_SELECTOR::ROSTER_EXPANSION:
        league->roster_expand_date = date;
        break;
    case NEW_GAME_DATE_SELECTOR::AMATEUR_DRAFT:
        league->draft_date = date;
        break;
    case NEW_GAME_DATE_SELECTOR::SEASON_START:
        league->preferred_start_date = date;
        break;
    case NEW_GAME_DATE_SELECTOR::ALL_STAR:
        league->allstar_date = date;
        break;
    }
}

NEW_GAME_ANSWER new_game_date_selected(NEW_GAME_STATE *state, NEW_GAME_DATE_SELECTOR selector,
                                       const CALENDAR_DATE &date)
{
    LEAGUE *league = state ? get_selected_new_game_league(*state) : nullptr;
    if (!league)
        return {};
    // The date is stored before the two follow-up steps because they take just the league and find
    // the new date there.
    store_option_date(league, selector, date);
    if (selector == NEW_GAME_DATE_SELECTOR::AMATEUR_DRAFT)
        keep_draft_in_march(league);
    if (selector == NEW_GAME_DATE_SELECTOR::SEASON_START)
        league->create_spring_training_event();
    return {};
}

bool keep_draft_in_march(LEAGUE *league)
{
    const CALENDAR_DATE &date = league->draft_date;
    // January and February are moved; a month of 0, as in an unset date, is left alone and gives
    // false.
    if (date.month != 1 && date.month != 2)
        return false;
    // Every day of a month exists in March; a damaged day becomes the first.
    const int day = date.day >= 1 && date.day <= 31 ? date.day : 1;
    // 31 January 2005 becomes 31 March 2005, and a day of 0 becomes 1 March. The reference date
    // points at the very field being written, but the year and day are worked out as arguments
    // before set_date runs. A negative year is raised to 0.
    league->draft_date.set_date(CALENDAR_MONTH(3), CALENDAR_YEAR(std::max<int>(date.year, 0)), CALENDAR_DAY(day));
    show_help_box(30000014, 0, "Information", "The draft is only possible in March or later!");
    // Tells the caller that the stored date is no longer the one it passed in.
    return true;
}

int32_t suggested_draft_pool_rounds(const DATABASE &database, const LEAGUE &league)
{
    // Counted in the database given, as both option pages call it on their own.
    int32_t affiliated = 0, teams = 0;
    for (int32_t i = 0; i < database.teams.count(); ++i) {
        const TEAM *team = database.teams.get(i);
        // Deleted and all-star teams would distort the average, so neither is counted on either
        // side.
        if (!team || team->deleted || team->allstar_team)
            continue;
        // The comparison adds 1 or 0. A team is counted here by its own league and below by its
        // parent's league, so an affiliate in a minor league raises affiliated but not teams.
        teams += team->league_id == league.league_id;
        const TEAM *parent = team->parent_team_id ? database.get_team(team->parent_team_id) : nullptr;
        affiliated += parent && parent->league_id == league.league_id;
    }
    // Without affiliates 5 rounds are suggested; testing teams as well keeps the division below
    // from having a zero divisor.
    if (affiliated == 0 || teams == 0)
        return 5;
    // Five rounds for each affiliate an average team has: 180 affiliates over 30 teams make 6, so
    // 30 rounds. The cast comes before the division so that the fraction reaches the rounding: 100
    // over 30 is 3.33, which rounds to 3 and gives 15.
    return 5 * round_to_int(static_cast<double>(affiliated) / teams);
}
