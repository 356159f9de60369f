// major_american_league.cpp - the top league of the North American group.
#include <memory>

#include "model/leagues/league.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "setup/presets/league_presets.h"
#include "utilities/calendar_date.h"

namespace {

// Builds one league step by step on a LEAGUE object, from the team tables up to its play-off
// rounds. The tables nest as team rows, divisions and conferences, and build_preset_structure
// turns them into teams in the database. A local pointer owns the league while its structure and
// dates are filled in; then the world takes it over and the remaining steps go through a plain
// pointer. The rules come late, and the play-off mode is chosen just before the rounds are set up.
constexpr PRESET_TEAM AC_EAST[] = {
    {"Baltimore", "Orioles", "BAL", nullptr, nullptr, nullptr, nullptr},
    {"Boston", "Red Sox", "BOS", nullptr, nullptr, nullptr, nullptr},
    {"New York", "Yankees", "NYA", nullptr, nullptr, nullptr, nullptr},
    {"Tampa Bay", "Rays", "TB", "Tampa", nullptr, nullptr, nullptr},
    {"Toronto", "Blue Jays", "TOR", nullptr, "Canada", nullptr, nullptr},
};
constexpr PRESET_TEAM AC_CENTRAL[] = {
    {"Chicago", "White Sox", "CHA", nullptr, nullptr, nullptr, nullptr},
    {"Cleveland", "Indians", "CLE", nullptr, nullptr, nullptr, nullptr},
    {"Detroit", "Tigers", "DET", nullptr, nullptr, nullptr, nullptr},
    {"Kansas City", "Royals", "KC", nullptr, nullptr, nullptr, nullptr},
    {"Minnesota", "Twins", "MIN", "Minneapolis", nullptr, nullptr, nullptr},
};
// Los Angeles, New York and Chicago each have a club in both conferences, so a place alone does
// not identify a parent. The abbreviations differ too: ANA and LA, NYA and NYN, CHA and CHN.
constexpr PRESET_TEAM AC_WEST[] = {
    {"Los Angeles", "Angels", "ANA", nullptr, nullptr, nullptr, nullptr},
    {"Oakland", "Athletics", "OAK", nullptr, nullptr, nullptr, nullptr},
    {"Seattle", "Mariners", "SEA", nullptr, nullptr, nullptr, nullptr},
    {"Texas", "Rangers", "TEX", "Arlington", nullptr, nullptr, nullptr},
};
constexpr PRESET_TEAM NC_EAST[] = {
    {"Atlanta", "Braves", "ATL", nullptr, nullptr, nullptr, nullptr},
    {"Miami", "Marlins", "MIA", nullptr, nullptr, nullptr, nullptr},
    {"New York", "Mets", "NYN", nullptr, nullptr, nullptr, nullptr},
    {"Philadelphia", "Phillies", "PHI", nullptr, nullptr, nullptr, nullptr},
    {"Washington", "Nationals", "WSH", nullptr, nullptr, nullptr, nullptr},
};
constexpr PRESET_TEAM NC_CENTRAL[] = {
    {"Chicago", "Cubs", "CHN", nullptr, nullptr, nullptr, nullptr},
    {"Cincinnati", "Reds", "CIN", nullptr, nullptr, nullptr, nullptr},
    {"Houston", "Astros", "HOU", nullptr, nullptr, nullptr, nullptr},
    {"Milwaukee", "Brewers", "MIL", nullptr, nullptr, nullptr, nullptr},
    {"Pittsburgh", "Pirates", "PIT", nullptr, nullptr, nullptr, nullptr},
    {"St. Louis", "Cardinals", "STL", nullptr, nullptr, nullptr, nullptr},
};
constexpr PRESET_TEAM NC_WEST[] = {
    {"Arizona", "Diamondbacks", "ARI", "Phoenix", nullptr, nullptr, nullptr},
    {"Colorado", "Rockies", "COL", "Denver", nullptr, nullptr, nullptr},
    {"Los Angeles", "Dodgers", "LA", nullptr, nullptr, nullptr, nullptr},
    {"San Diego", "Padres", "SD", nullptr, nullptr, nullptr, nullptr},
    {"San Francisco", "Giants", "SF", nullptr, nullptr, nullptr, nullptr},
};

// 5, 5 and 4 teams make 14 here; the other conference has 5, 6 and 5, so 16.
constexpr PRESET_DIVISION AC_DIVISIONS[] = {
    {"Eastern Division", AC_EAST, 5},
    {"Central Division", AC_CENTRAL, 5},
    {"Western Division", AC_WEST, 4}};
constexpr PRESET_DIVISION NC_DIVISIONS[] = {
    {"Eastern Division", NC_EAST, 5},
    {"Central Division", NC_CENTRAL, 6},
    {"Western Division", NC_WEST, 5}};
// The conferences differ in the designated hitter, 1 and 0. The play-off mode is judged by the
// divisions of the first row.
constexpr PRESET_SUB_LEAGUE CONFERENCES[] = {
    {"American Conference", "AC", 1, AC_DIVISIONS, 3},
    {"National Conference", "NC", 0, NC_DIVISIONS, 3},
};

// The values are fixed; the year serves just the three dates, which fall on 1 June, 1 September
// and 1 December of the start year.
void set_rules_block(LEAGUE *league, int16_t year)
{
    league->rules_schedule_games_per_team = 162;
    league->rules_schedule_typical_series = 3;
    league->rules_schedule_balanced = 0;
    league->rules_active_roster_limit = 25;
    league->rules_expanded_roster_limit = 40;
    league->rules_secondary_roster_limit = 40;
    league->rules_schedule_inter_league = 1;
    league->start_fantasy_draft = 1;
    league->rules_fa_compensation = 1;
    league->rules_rule_5 = 1;
    league->rules_minor_league_options = 1;
    league->rules_amateur_draft = 1;
    league->rules_financials = 1;
    league->rules_trading = 1;
    league->rules_spring_training = 1;
    league->rules_waiver_period_length = 3;
    league->rules_dfa_period_length = 10;
    league->rules_min_service_days = 172;
    league->rules_fa_minimum_years = 6;
    league->rules_minor_league_fa_minimum_years = 6;
    league->rules_foreigner_pitcher_limit = 0;
    league->rules_salary_arbitration_minimum_years = 3;
    league->rules_foreigner_limit = 0;
    league->rules_foreigner_hitter_limit = 0;
    set_preset_date(&league->draft_date, 6, year, 1);
    set_preset_date(&league->rule_5_draft_date, 12, year, 1);
    set_preset_date(&league->roster_expand_date, 9, year, 1);
    // The 30 is stored in two fields, here and in first_year_player_draft, and
    // draft_generate_rounds is one above it. A change to one calls for the others.
    league->rules_amateur_draft_rounds = 30;
    league->draft_generate_rounds = 31;
    league->first_year_player_draft.rounds = 30;
    league->strategy.strategy_relievers = 2;
    league->strategy.strategy_pitcher_stamina = -1;
    league->strategy.strategy_closers = 2;
    league->strategy.strategy_pinch_hit_pitchers = 2;
    league->strategy.strategy_pinch_hit_position_players = -1;
    league->strategy.strategy_stealing = 0;
    league->strategy.strategy_hit_and_run = -1;
    league->strategy.strategy_bunting = -1;
    league->strategy.strategy_defensive_subs = 0;
    league->strategy.strategy_tendency_a = 12;
    league->strategy.strategy_tendency_b = 13;
    league->strategy.strategy_rotation_size = 5;
    league->foreigner_percentage = 30;
    league->cba_2012_rules = 1;
    league->enable_all_evolution();
}

}   // namespace

void create_major_american_league(DATABASE *database)
{
    // Nothing is built in this case and the caller gets no sign of it.
    if (!database || !database->world)
        return;
    WORLD &world = *database->world;
    // The unique_ptr frees the half-built league if a step throws before the world takes it.
    auto made = std::make_unique<LEAGUE>();
    LEAGUE *league = made.get();
    league->world = &world;
    league->name.set("Major American League");
    league->logo_file.set("");
    league->abbr.set("MAL");
    league->league_level = 1;
    league->nation_id = world.get_usa_nation_id();
    league->league_id = MAJOR_AMERICAN_LEAGUE_ID;
    // The record book keeps its own copy of the id, so both assignments must agree.
    league->career_record_book.league_id = MAJOR_AMERICAN_LEAGUE_ID;
    build_preset_structure(database, league, CONFERENCES, 2);

    int16_t year = get_preset_start_year(*database);
    league->set_default_modifiers();
    league->set_season_dates(year);
    league->set_ml_equivalencies(world);
    // The move hands over ownership but leaves the object where it is, so league stays usable
    // below while the world keeps it. The variable made must not be used after this.
    world.leagues.add(std::move(made));
    // April has 30 days, so this gives 1.
    int day = get_days_in_month(CALENDAR_YEAR(year), CALENDAR_MONTH(4)) >= 1 ? 1 : 0;
    // A reference, so the assignments change the league's own date; they touch just month, year
    // and day.
    CALENDAR_DATE &preferred = league->preferred_start_date;
    preferred.month = 4;
    preferred.year = year;
    preferred.day = static_cast<int8_t>(day);
    league->rules_schedule_auto_adjust_dates = 1;
    league->rules_schedule_preferred_start_day = 1;
    league->rules_schedule_force_start_day = 1;
    league->create_spring_training_event();
    set_rules_block(league, year);
    // setup_playoff_rounds takes no arguments, so the mode has to be in the league before it runs.
    // Three divisions in the American Conference give 1.
    league->play_off_mode = get_preset_play_off_mode(*league);
    league->setup_playoff_rounds();
}
