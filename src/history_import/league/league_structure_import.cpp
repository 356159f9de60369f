// league_structure_import.cpp - the first step of a whole historical league:
// the major league of the import year with its two sub-leagues, their
// divisions, the teams with cities, colours and parks, and the era's rules,
// strategy tendencies, dates and play-off format.
#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "history_import/historical_importer_base.h"
#include "history_import/league/imported_team_name.h"
#include "history_import/league/team_places.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/nation.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "setup/historical/era_data.h"
#include "setup/historical/team_changes.h"
#include "setup/historical/total_modifiers.h"
#include "setup/presets/real_team_colors.h"

namespace {

// Builds one league object from a season's team rows and puts it into the world. The rows are read
// and checked first, so a failed read returns before any league or team is made. Teams enter the
// database one by one while their ids are gathered in buckets by sub-league and division letter,
// and the divisions are then made from those buckets. The league joins the world before its rules,
// modifiers and averages are applied, because the averages step finds it again by id. Identity,
// city and park setting are plain functions, since the import of a single team uses them too.
constexpr int32_t FIRST_LEAGUE_ID = 100;

// The first free id from 100 up, whatever its size, so a league never
// shares an id with another.
int32_t first_free_league_id(WORLD &world)
{
    // The search reserves nothing: with 100 and 101 taken it gives 102, and gives it again until a
    // league with that id has joined the world.
    int32_t id = FIRST_LEAGUE_ID;
    while (world.get_league(id))
        ++id;
    return id;
}

// A row holds for the years up to and including last_year that no earlier row covers, so the rows
// must stay in rising order of year.
struct ERA_STRATEGY {
    int32_t last_year;
    int16_t relievers, closers, stamina, pinch_pitchers, pinch_players, stealing, hit_and_run, bunting, rotation;
};

// The INT32_MAX row takes the years after 1992 and also ends the search in set_era_strategy, so it
// must stay last.
constexpr ERA_STRATEGY ERA_STRATEGIES[] = {
    {1878, -2, -2, 2, -2, -1, 1, 2, 0, 1},    {1885, -2, -2, 2, -2, -1, 1, 2, 0, 2},
    {1894, -2, -2, 2, -2, -1, 1, 2, 0, 3},    {1909, -2, -2, 2, -2, -1, 1, 2, 0, 4},
    {1918, -2, -2, 1, -2, -1, 1, 2, 0, 4},    {1940, -2, -2, 1, -2, -1, 0, 1, 0, 4},
    {1959, -1, -2, 1, -1, -1, -1, 1, 0, 4},   {1974, 0, -1, 0, 0, -1, -1, 0, 0, 4},
    {1979, 1, 0, 0, 1, -1, -1, 0, 0, 4},      {1992, 1, 2, 0, 1, -1, -1, 0, 0, 5},
    {INT32_MAX, 2, 2, -1, 2, -1, -1, -1, 0, 5},
};

void set_era_strategy(LEAGUE *league, int32_t year)
{
    const ERA_STRATEGY *era = &ERA_STRATEGIES[0];
    // 1920 steps past the rows ending 1878 to 1918 and stops at 1940, which gives stealing 0 and
    // hit-and-run 1. 1992 still has its own row, 1993 takes the last one, and a year before 1878
    // takes the first.
    while (year > era->last_year)
        ++era;
    auto &s = league->strategy;
    s.strategy_relievers = era->relievers;
    s.strategy_closers = era->closers;
    s.strategy_pitcher_stamina = era->stamina;
    s.strategy_pinch_hit_pitchers = era->pinch_pitchers;
    s.strategy_pinch_hit_position_players = era->pinch_players;
    s.strategy_stealing = era->stealing;
    s.strategy_hit_and_run = era->hit_and_run;
    s.strategy_bunting = era->bunting;
    s.strategy_defensive_subs = 0;
    s.strategy_tendency_a = 12;
    s.strategy_tendency_b = 13;
    s.strategy_rotation_size = era->rotation;
}

void set_era_rules(LEAGUE *league, int32_t year, bool csv_side)
{
    // The dates below use this year, held at 0 or above, while historical_year takes the year
    // without that floor.
    const int16_t date_year = static_cast<int16_t>(std::max(year, 0));
    league->rules_schedule_games_per_team = static_cast<uint16_t>(historical_games_per_team(year));
    // This only switches the flag off; in other cases the league keeps the value it had before the
    // call.
    if (csv_side && year < 1901)
        league->rules_schedule_auto_adjust_dates = 0;
    league->rules_schedule_typical_series = 3;
    // 1969 still counts as balanced, so 1970 is the first unbalanced year.
    league->rules_schedule_balanced = year <= 1969 ? 1 : 0;
    league->rules_schedule_inter_league = year >= 1997 ? 1 : 0;
    league->rules_active_roster_limit = 25;
    league->rules_secondary_roster_limit = 0;
    league->rules_expanded_roster_limit = 40;
    league->rules_min_service_days = 172;
    league->rules_waiver_period_length = 0;
    league->rules_dfa_period_length = 0;
    // Free agency and arbitration change together: 1975 gives 0 and 0 years, 1976 gives 6 and 3.
    // set_historical_league_options tests the same year again, so both limits have to move
    // together.
    const bool reserve_clause = year < 1976;
    league->rules_fa_minimum_years = reserve_clause ? 0 : 6;
    league->rules_salary_arbitration_minimum_years = reserve_clause ? 0 : 3;
    league->rules_minor_league_fa_minimum_years = 6;
    league->rules_fa_compensation = 1;
    league->rules_amateur_draft = 1;
    league->rules_financials = 1;
    league->rules_trading = 1;
    league->rules_spring_training = 1;
    league->rules_rule_5 = 0;
    league->rules_minor_league_options = 0;
    league->rules_foreigner_limit = 0;
    league->rules_foreigner_pitcher_limit = 0;
    league->rules_foreigner_hitter_limit = 0;
    league->rules_owner_decides_budget = 0;
    league->rules_historical_import_rookies = 1;
    league->rules_amateur_draft_rounds = 30;
    // The draft object holds its own number of rounds, kept equal to the rule above.
    league->first_year_player_draft.rounds = 30;
    league->draft_generate_rounds = 10;
    league->historical_year = static_cast<int16_t>(year);
    // The wrapper types spell out the order month, year, day. For 1927 the four dates are April 1,
    // November 1, December 1 and September 1 of that year.
    league->start_date.set_date_time(CALENDAR_MONTH(4), CALENDAR_YEAR(date_year), CALENDAR_DAY(1), 0, 0, 0);
    league->draft_date.set_date_time(CALENDAR_MONTH(11), CALENDAR_YEAR(date_year), CALENDAR_DAY(1), 0, 0, 0);
    league->rule_5_draft_date.set_date_time(CALENDAR_MONTH(12), CALENDAR_YEAR(date_year), CALENDAR_DAY(1), 0, 0, 0);
    league->roster_expand_date.set_date_time(CALENDAR_MONTH(9), CALENDAR_YEAR(date_year), CALENDAR_DAY(1), 0, 0, 0);
    // import_league_structure has already set this flag from all_eras(). Here it is only raised,
    // so a league from 1901 on keeps that choice.
    if (year < 1901)
        league->start_fantasy_draft = 1;
    league->logo_file.set("Major League Baseball");
}

// The league options the era fixes, set after the creation modifiers,
// financials and total modifiers are imported.
void set_historical_league_options(LEAGUE *league, int32_t year, const DATABASE &database, bool all_eras,
                                   uint8_t neutralized)
{
    // The same border as the year < 1901 tests in set_era_rules, written the other way.
    if (year <= 1900)
        league->expansion_protected_players = 12;
    league->recalc_ratings_from_stats = 1;
    league->ratings_recalc_years = 0;   // "1 year"
    league->use_historical_transactions = 0;
    league->auto_expand_league = 1;
    league->expansion_mode = 1;   // "Hold Expansion Draft"
    league->roles_base = all_eras ? 0 : 1;   // "AI evaluation" / "Real life stats"
    league->international_free_agents = 0;   // "None"
    league->random_rookies_all_eras = all_eras ? 1 : 0;
    league->postseason_roster_rules = 1;
    league->auto_adjust_totals_modifiers = 1;
    league->import_financial_settings_yearly = 1;
    league->import_historical_creation_modifiers = 1;
    league->import_historical_league_totals = 1;
    league->allow_ghost_players = 1;
    league->auto_adjust_league_strategy = 1;
    league->ratings_base = neutralized;
    league->rookie_fielding_ratings_base = database.historical_fielding_basis;
    league->pitcher_stamina_base = database.historical_stamina_basis;
    league->potential_ratings_base = static_cast<uint8_t>(database.historical_potential_basis);
    const bool reserve_clause = year < 1976;
    league->reserve_clause_era = reserve_clause ? 1 : 0;
    // From 1976 on these three options keep whatever the earlier steps gave them.
    if (reserve_clause) {
        league->cut_salary_owed = 15;
        league->multi_year_contracts = 1;   // "Only Star Players"
        league->guaranteed_contracts = 1;
    }
    // The cut to 2047 characters comes first, then at most one closing separator goes:
    // "data/history/" is stored as "data/history".
    std::string path = database.historical_folder.substr(0, 2047);
    if (!path.empty() && (path.back() == '/' || path.back() == '\\'))
        path.pop_back();
    league->historical_import_path.set(path.c_str());
}

// Play-off mode 1 when the first sub-league has an odd number (3 or more)
// of divisions, or the league is one sub-league of one division.
void set_playoffs(LEAGUE *league, int32_t year)
{
    // The divisions must already be in place, since their count in the first sub-league decides
    // the mode: 3 gives mode 1, 2 gives mode 0, and one division in each of two sub-leagues also
    // gives mode 0.
    const int32_t sub_leagues = league->sub_leagues.count();
    const int32_t first_divisions = sub_leagues > 0 ? league->sub_leagues.get(0)->division_count() : 0;
    const bool wild_cards =
        (first_divisions >= 3 && first_divisions % 2 == 1) || (sub_leagues == 1 && first_divisions == 1);
    league->play_off_mode = wild_cards ? 1 : 0;
    // The mode is set before this call and max_round is read after it; the series lengths below
    // come last so that they stand over what the setup chose.
    league->setup_playoff_rounds();
    // The year tests that follow override this 7: with two rounds, 1970 ends at 5 and 1920 at 9.
    // With more rounds and no matching year, the first entry keeps its length from the setup.
    if (league->max_round <= 2)
        league->best_of[0] = 7;
    if (year >= 1969 && year <= 1983)
        league->best_of[0] = 5;
    if ((year >= 1919 && year <= 1921) || year == 1903)
        league->best_of[0] = 9;
}

}   // namespace

// The flag matters for bucket 0 only; the central and western names are given either way. The
// result is a string literal, so callers have nothing to free.
const char *historical_division_name(int bucket, bool several)
{
    if (bucket == 1)
        return "Central Division";
    if (bucket == 2)
        return "Western Division";
    return several ? "Eastern Division" : "";
}

void set_historical_team_identity(TEAM *team, const std::string &team_code, const std::string &franchise_code,
                                  int32_t league_id)
{
    team->historical_id.set(team_code.c_str());
    team->historical_franchise_id.set(franchise_code.c_str());
    // Placeholders until the real colours are found.
    team->background_color_id = 1;
    team->third_color_id = 2;
    team->text_color_id = 0;
    team->league_id = league_id;
    team->level = 1;
}

void set_team_nation_and_city(WORLD &world, TEAM *team, const std::string &city, const char *california_city)
{
    team->nation_id = world.get_usa_nation_id();
    if (city == "Toronto" || city == "Montreal")
        team->nation_id = world.get_nation_id_by_name("Canada");
    // An id of 0 or less is not looked up. Without a nation or a city name the team leaves with
    // city id 0.
    NATION *nation = team->nation_id > 0 ? world.get_nation(team->nation_id) : nullptr;
    team->city_id = 0;
    if (city.empty() || !nation)
        return;
    // A negative answer is stored as 0, the value the loop below reads as "no city yet".
    team->city_id = std::max<int32_t>(nation->get_city_id_by_name(city.c_str()), 0);
    // Teams named after their state play in its major city.
    const std::array<std::pair<const char *, const char *>, 5> state_cities = {{
        {"Texas", "Arlington"},
        {"Florida", "Miami"},
        {"California", california_city},
        {"Colorado", "Denver"},
        {"Minnesota", "Minneapolis"},
    }};
    // The state names are a second try: "Texas" is first looked up as it stands, and only if that
    // gives 0 as "Arlington". If that is not found either, the id stays 0.
    for (const auto &[state, state_city] : state_cities) {
        if (team->city_id != 0)
            break;
        if (city == state)
            team->city_id = std::max<int32_t>(nation->get_city_id_by_name(state_city), 0);
    }
}

PARK *add_historical_park(DATABASE *database, TEAM *team, const std::string &name, const std::string &factor_text)
{
    auto park = std::make_unique<PARK>();
    park->create_default_park(0, database);
    park->name.set(name.c_str());
    VOND_STRING factor_field;
    factor_field.set(factor_text.c_str());
    const double factor = historical_park_factor(factor_field);
    // The member pointers write one factor into all eight fields; a further factor field on PARK
    // would have to join this list to receive it.
    for (double PARK::*member : {&PARK::avg, &PARK::avg_l, &PARK::avg_r, &PARK::d, &PARK::t, &PARK::hr,
                                 &PARK::hr_r, &PARK::hr_l})
        park.get()->*member = factor;
    // Taken before the move, which empties park. From then on the database holds the park, and
    // callers only borrow the returned pointer.
    PARK *added = park.get();
    database->add_park(std::move(park));
    team->park_id = added->park_id;
    return added;
}

// Rows are appended without clearing the vector, so callers pass an empty one. After a false
// result it may hold part of the season and should not be used.
bool HISTORICAL_IMPORTER_BASE::read_season_team_rows(int32_t year, bool any_league_code,
                                                     std::vector<HISTORICAL_TEAM_ROW> *rows)
{
    // The callback has no result with which to end the scan, so after a faulty row this flag makes
    // it ignore the remaining ones.
    bool malformed = false;
    const bool read = scan_rows(KIND_TEAMS, [&](const ROW_FIELDS &row, ROW_KEEPER &) {
        if (malformed || row.number(0) != year)
            return;
        if (!any_league_code) {
            // Only rows of the wanted year get this far. One without a league code fails the whole
            // read instead of quietly leaving a team out; other seasons are not tested.
            if (!row.has_field(1)) {
                malformed = true;
                return;
            }
            const std::string league_code = row.text(1);
            if (league_code != "AL" && league_code != "NL")
                return;
        }
        rows->push_back(HISTORICAL_TEAM_ROW(row));
    });
    // A season without matching rows counts as a failure too.
    return read && !malformed && !rows->empty();
}

bool HISTORICAL_IMPORTER_BASE::import_league_structure()
{
    if (!database || !database->world)
        return false;
    WORLD &world = *database->world;
    const int32_t year = import_year();
    std::vector<HISTORICAL_TEAM_ROW> rows;
    if (!read_season_team_rows(year, false, &rows))
        return false;

    auto made = std::make_unique<LEAGUE>();
    // This pointer stays in use after the league itself is handed to the world further down.
    LEAGUE *league = made.get();
    league->world = &world;
    league->name.set(("Major League " + std::to_string(year)).c_str());
    league->abbr.set("ML");
    league->league_level = 1;
    league->historical_league = 1;
    league->start_fantasy_draft = all_eras() ? 1 : 0;
    league->league_id = first_free_league_id(world);
    league->career_record_book.league_id = league->league_id;
    league_id = league->league_id;
    // import_league_averages finds the league through this id, so it has to be set before that
    // call.
    database->historical_import_league_id = league->league_id;
    league->nation_id = std::max<int32_t>(world.get_usa_nation_id(), 0);

    // From 1973 the first sub-league gets the rule; the second gets 0 in every year.
    designated_hitter = year >= 1973 ? 1 : 0;
    // Index 0 is the AL and 1 the NL. The buckets and each team's sub_league_id rely on the same
    // order.
    for (int s = 0; s < 2; ++s) {
        auto sub_league = std::make_unique<SUB_LEAGUE>();
        sub_league->sub_league_id = s;
        sub_league->name.set(s == 0 ? "AL" : "NL");
        sub_league->abbr.set(s == 0 ? "AL" : "NL");
        sub_league->designated_hitter = s == 0 ? designated_hitter : 0;
        league->sub_leagues.add(std::move(sub_league));
    }

    // Indexed by sub-league, then by division bucket. Gathering the ids first lets the rows come
    // in any order and shows which divisions are needed at all.
    std::vector<int32_t> buckets[2][3];
    for (const HISTORICAL_TEAM_ROW &row : rows) {
        std::string city, nickname;
        split_imported_team_name(row.name, &city, &nickname);
        auto created = std::make_unique<TEAM>(city.c_str(), row.team_id.c_str(), nickname.c_str());
        TEAM *team = created.get();
        set_historical_team_identity(team, row.team_id, row.franchise_id, league->league_id);
        set_team_nation_and_city(world, team, city, "Anaheim");
        // The read above let only AL and NL rows through, so whatever is not AL is NL here.
        const int sub_league = row.league == "AL" ? 0 : 1;
        // "W" gives 2, "C" gives 1 and anything else 0, so a season without division letters lands
        // in bucket 0 as a single division.
        const int bucket = row.division == "W" ? 2 : row.division == "C" ? 1 : 0;
        team->sub_league_id = sub_league;
        // The team's id is read only after the database has taken the team.
        database->add_team(std::move(created));
        buckets[sub_league][bucket].push_back(team->team_id);
        set_real_team_colors(team);

        add_historical_park(database, team, row.park, row.park_factor);
    }

    for (int s = 0; s < 2; ++s) {
        const bool several = !buckets[s][1].empty() || !buckets[s][2].empty();
        int32_t division_id = 0;
        for (int b = 0; b < 3; ++b) {
            if (buckets[s][b].empty())
                continue;
            auto division = std::make_unique<DIVISION>();
            // Ids run without gaps over the divisions really made: with eastern and western teams
            // only they are 0 and 1, not 0 and 2.
            division->division_id = division_id++;
            division->name.set(historical_division_name(b, several));
            for (int32_t team_id : buckets[s][b])
                division->add_team_id(team_id);
            league->sub_leagues.get(s)->divisions.add(std::move(division));
        }
    }

    // The defaults go in first, so that the modifier imports below can replace them.
    league->set_default_modifiers();
    // Must come before import_league_averages(true), which writes the totals to the league it
    // finds in the world.
    world.leagues.add(std::move(made));
    set_era_rules(league, year, !reads_packed_rows());
    if (reads_packed_rows())
        league->rules_average_attendance = 30000;
    import_historical_creation_modifiers(league, false);
    import_historical_financials(league, true);
    import_total_modifiers(league);
    set_historical_league_options(league, year, *database, all_eras(), use_neutralized_stats);
    set_era_strategy(league, year);
    league->set_season_dates(static_cast<int16_t>(year));
    set_playoffs(league, year);
    import_league_averages(true);
    return true;
}
