// era_data.cpp - league totals, ballparks, money settings, creation
// modifiers and era tendencies of a historical league's year.
#include "setup/historical/era_data.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "platform/text_file.h"
#include "setup/historical/era_files.h"
#include "setup/historical/total_modifiers.h"
#include "utilities/file_utilities.h"
#include "utilities/game_random.h"

namespace {

// Gives a league the playing environment of a historical year. Most importers find the year's line
// in an era file through the era_files helpers and write its columns straight into the league's
// fields, returning before any change when the line is missing; the strategy tendencies come from
// the table in the code instead. The financial import goes further: it derives further money
// settings from the columns and then raises the media money until the projected books balance.
// copy_era_blocks hands the totals, modifiers and tendencies of one league on to another.
constexpr const char *TOTALS_TAG = "LEAGUE::import_historical_totals";
constexpr const char *BALLPARKS_TAG = "LEAGUE::import_ballparks";
constexpr const char *FINANCIALS_TAG = "LEAGUE::import_historical_financials";
constexpr const char *MODIFIERS_TAG = "LEAGUE::import_historical_creation_modifiers";

// Each round raises the media money by a tenth; far more rounds than any
// real league needs, so books that no media money can balance (or money
// already at its ceiling) cannot hold the league in the loop.
constexpr int BALANCE_ROUND_LIMIT = 200;

// The league's own world comes first; the application's database stands in when the league has no
// world or its world has no database.
DATABASE *database_of(const LEAGUE *league)
{
    return league->world && league->world->database ? league->world->database : app_state.database;
}

int32_t money_field(const CSV_FIELD_LIST *fields, int n)
{
    return round_up_money_amount(parse_int_ignoring_symbols(get_csv_field(fields, n).c_str(), 1.0), true);
}

int32_t rounded_money(double value, bool finer)
{
    return round_up_money_amount(round_to_int(value), finer);
}

// A file's coach salary may be any amount: the budgets stop at the limits
// of their fields.
int32_t twenty_times(int32_t amount)
{
    return static_cast<int32_t>(std::clamp<int64_t>(20 * int64_t{amount}, INT32_MIN, INT32_MAX));
}

// Projection 0 counts for the league, 1 and 2 against it; a result below 0 keeps balance_books
// going.
int64_t projected_balance(const LEAGUE &league)
{
    return static_cast<int64_t>(league.get_financial_projection(0)) - league.get_financial_projection(1)
           - league.get_financial_projection(2);
}

void balance_books(LEAGUE *league)
{
    for (int round = 0; round < BALANCE_ROUND_LIMIT && projected_balance(*league) < 0; ++round) {
        // A tenth of nothing is nothing, so amounts of 0 get a small start first; otherwise they
        // would stay at 0 through every round.
        if (league->rules_average_national_media_contract == 0)
            league->rules_average_national_media_contract = 100;
        if (league->average_local_media_contract == 0)
            league->average_local_media_contract = 100;
        if (league->average_merchandising_revenue == 0)
            league->average_merchandising_revenue = 50;
        league->rules_average_national_media_contract =
            rounded_money(league->rules_average_national_media_contract * 1.1, false);
        league->average_local_media_contract = rounded_money(league->average_local_media_contract * 1.1, false);
        league->average_merchandising_revenue = rounded_money(league->average_merchandising_revenue * 1.1, false);
    }
}

void write_park(PARK *park, const CSV_FIELD_LIST *fields)
{
    park->name.set(get_csv_field(fields, 5).c_str());
    // The file has one average factor and one home run factor, so the overall, left and right
    // values are set alike.
    park->avg = park->avg_l = park->avg_r = era_double(fields, 7);
    park->d = era_double(fields, 8);
    park->t = era_double(fields, 9);
    park->hr = park->hr_l = park->hr_r = era_double(fields, 10);
    park->capacity = era_int(fields, 14);
    const char *type = get_csv_field(fields, 15).c_str();
    // Any other letter keeps the type the park already has; the surface below works the same way.
    if (std::strcmp(type, "o") == 0)
        park->type = 0;
    else if (std::strcmp(type, "d") == 0)
        park->type = 1;
    else if (std::strcmp(type, "r") == 0)
        park->type = 2;
    const char *surface = get_csv_field(fields, 16).c_str();
    if (std::strcmp(surface, "g") == 0)
        park->turf = 0;
    else if (std::strcmp(surface, "t") == 0)
        park->turf = 1;
    // The distances run on from column 17 and the wall heights from column 24, so direction 2
    // reads columns 19 and 26.
    for (int i = 0; i < PARK_DIRECTIONS; ++i) {
        park->distances[i] = static_cast<int16_t>(era_int(fields, 17 + i));
        park->wall_heights[i] = static_cast<int16_t>(era_int(fields, 24 + i));
    }
}

// One row of strategy tendencies, valid up to and including last_year; its lower end is the row
// before it.
struct ERA_BAND {
    int16_t last_year;
    int16_t rotation_size;
    int16_t relievers;
    int16_t closers;
    int16_t pitcher_stamina;
    int16_t pinch_hit_pitchers;
    int16_t pinch_hit_position_players;
    int16_t stealing;
    int16_t hit_and_run;
    int16_t bunting;
};

// The rows must stay in rising order of last_year, since the first row that reaches the league's
// year is taken. 1950 passes over the 1940 row and takes the 1959 one: rotation size 4, relievers
// -1, closers -2. Years before 1878 take the first row.
constexpr ERA_BAND ERA_BANDS[] = {
    {1878, 1, -2, -2, 2, -2, -1, 1, 2, 0},  {1885, 2, -2, -2, 2, -2, -1, 1, 2, 0},
    {1894, 3, -2, -2, 2, -2, -1, 1, 2, 0},  {1900, 4, -2, -2, 2, -2, -1, 1, 2, 0},
    {1909, 4, -2, -2, 2, -2, -1, 0, 2, 0},  {1918, 4, -2, -2, 1, -2, -1, 0, 2, 0},
    {1940, 4, -2, -2, 1, -2, -1, 0, 1, 0},  {1959, 4, -1, -2, 1, -1, -1, -1, 1, 0},
    {1974, 4, 0, -1, 0, 0, -1, -1, 0, 0},   {1979, 4, 1, 0, 0, 1, -1, -1, 0, 0},
    {1992, 5, 1, 2, 0, 1, -1, -1, 0, 0},    {2010, 5, 2, 2, -1, 2, -1, -1, -1, 0},
};

}   // namespace

void set_league_totals_from_era_line(LEAGUE *league, const CSV_FIELD_LIST *line)
{
    league->league_totals_ab = era_int(line, 1);
    league->league_totals_h = era_int(line, 2);
    league->league_totals_d = era_int(line, 3);
    league->league_totals_t = era_int(line, 4);
    league->league_totals_hr = era_int(line, 5);
    league->league_totals_bb = era_int(line, 6);
    league->league_totals_hp = era_int(line, 7);
    league->league_totals_k = era_int(line, 8);
    // Plate appearances are not read from the line but summed from at bats, walks and hit batters,
    // so they must be set after those three.
    league->league_totals_pa = league->league_totals_ab + league->league_totals_bb + league->league_totals_hp;
}

void import_historical_totals(LEAGUE *league)
{
    const std::unique_ptr<CSV_FIELD_LIST> fields =
        find_era_year_line(ERA_STATS_FILE, TOTALS_TAG, league->historical_year, ERA_LINE_LIMIT);
    if (!fields)
        return;
    set_league_totals_from_era_line(league, fields.get());
    // Home runs and strikeouts leave both sides of the ratio as they are not balls in play. 5,000
    // at bats, 1,300 hits, 100 home runs and 900 strikeouts give 1,200 / 4,000 = 0.300. The casts
    // keep the division from being done in whole numbers.
    const double balls_in_play = static_cast<double>(league->league_totals_ab) - league->league_totals_hr
                                 - league->league_totals_k;
    if (balls_in_play != 0)
        league->league_totals_babip =
            (static_cast<double>(league->league_totals_h) - league->league_totals_hr) / balls_in_play;
}

void import_ballparks(LEAGUE *league, int32_t year)
{
    DATABASE *database = database_of(league);
    TEXT_FILE file;
    if (!database || !open_era_file(ERA_BALLPARKS_FILE, TEXT_FILE_READ, BALLPARKS_TAG, &file))
        return;
    // A year can have a line for each of several parks, so the file is read to its end instead of
    // stopping at the first match.
    while (std::unique_ptr<CSV_FIELD_LIST> fields = read_era_line(&file, ERA_LINE_LIMIT)) {
        if (era_int(fields.get(), 0) != year)
            continue;
        const TEAM *team = database->find_team_by_historical_id(get_csv_field(fields.get(), 2).c_str(),
                                                                league->league_id, false);
        PARK *park = team && team->park_id >= 1 ? database->get_park(team->park_id) : nullptr;
        if (park)
            write_park(park, fields.get());
    }
}

void import_historical_financials(LEAGUE *league, bool scale_attendance)
{
    TEXT_FILE file;
    if (!open_era_file(ERA_FINANCIALS_FILE, TEXT_FILE_READ, FINANCIALS_TAG, &file))
        return;
    std::unique_ptr<CSV_FIELD_LIST> year_line;
    std::unique_ptr<CSV_FIELD_LIST> year_before_line;
    while (std::unique_ptr<CSV_FIELD_LIST> fields = read_era_line(&file, ERA_FINANCIALS_LINE_LIMIT)) {
        const int32_t year = era_int(fields.get(), 0);
        // The reading stops at the league's year, so the year before is only picked up when its
        // line stands earlier in the file.
        if (year == league->historical_year) {
            year_line = std::move(fields);
            break;
        }
        if (year == league->historical_year - 1)
            year_before_line = std::move(fields);
    }
    file.close();
    // A line for the year before is not enough by itself: without the league's own year no setting
    // is changed.
    if (!year_line)
        return;
    const CSV_FIELD_LIST *line = year_line.get();
    const CSV_FIELD_LIST *salaries = year_before_line ? year_before_line.get() : line;

    league->rules_cash_maximum = money_field(line, 2);
    league->rules_average_coach_salary = money_field(line, 3);
    league->average_scouting_budget = twenty_times(league->rules_average_coach_salary);
    league->average_player_development_budget = twenty_times(league->rules_average_coach_salary);
    league->rules_minimum_salary = money_field(line, 4);
    // The columns run against the levels: level 7 reads column 5 and level 0 reads column 12.
    for (int level = 7; level >= 0; --level)
        league->rules_player_salary[level] = money_field(salaries, 12 - level);
    league->rules_average_national_media_contract = money_field(line, 13);

    // Taken before the schedule adjustment below, so local media and merchandising follow the
    // file's amount: 900,000 gives 600,000 and 300,000 before rounding.
    const double national = static_cast<uint32_t>(league->rules_average_national_media_contract);
    league->average_local_media_contract = rounded_money(2 * national / 3, true);
    league->average_merchandising_revenue = rounded_money(national / 3, true);
    league->rules_national_media_contract_fixed = 1;
    // The salary of level 2, column 10 of the salary line, becomes the baseline that
    // get_draft_slot_bonus prices picks from.
    league->slot_bonus_baseline = league->rules_player_salary[2];
    if (scale_attendance)
        league->rules_average_attendance =
            round_to_int(parse_int_ignoring_symbols(get_csv_field(line, 14).c_str(), 1.0) * 1.1);
    league->rules_average_ticket_price = parse_double_ignoring_symbols(get_csv_field(line, 15).c_str(), 1.0);

    const int games = league->rules_schedule_games_per_team;
    // Schedules shorter than 162 games raise the national contract, longer ones lower it, and by
    // less than in proportion: 81 games multiply it by 324 / 243, about 1.33, not by 2. A schedule
    // length of 0 is left out.
    if (games != 162 && games != 0)
        league->rules_average_national_media_contract = rounded_money(national * 324 / (games + 162), false);
    // This has to come last, because it raises the three media and merchandising amounts set
    // above.
    balance_books(league);
}

void set_historical_era_settings(LEAGUE *league)
{
    for (const ERA_BAND &band : ERA_BANDS) {
        if (league->historical_year > band.last_year)
            continue;
        LEAGUE::STRATEGY_TENDENCIES &strategy = league->strategy;
        strategy.strategy_rotation_size = band.rotation_size;
        strategy.strategy_relievers = band.relievers;
        strategy.strategy_closers = band.closers;
        strategy.strategy_pitcher_stamina = band.pitcher_stamina;
        strategy.strategy_pinch_hit_pitchers = band.pinch_hit_pitchers;
        strategy.strategy_pinch_hit_position_players = band.pinch_hit_position_players;
        strategy.strategy_stealing = band.stealing;
        strategy.strategy_hit_and_run = band.hit_and_run;
        strategy.strategy_bunting = band.bunting;
        return;
    }
}

void import_historical_creation_modifiers(LEAGUE *league, bool next_year)
{
    const std::unique_ptr<CSV_FIELD_LIST> fields = find_era_year_line(
        ERA_MODIFIERS_FILE, MODIFIERS_TAG, league->historical_year + (next_year ? 1 : 0), ERA_LINE_LIMIT);
    if (!fields)
        return;
    // The order follows the file's columns, contact in column 1 to fielding in column 10, so an
    // entry moved here would read another modifier's column.
    double *const modifiers[] = {
        &league->player_creation_modifier_contact,  &league->player_creation_modifier_gap,
        &league->player_creation_modifier_power,    &league->player_creation_modifier_eye,
        &league->player_creation_modifier_strikeouts, &league->player_creation_modifier_stuff,
        &league->player_creation_modifier_movement, &league->player_creation_modifier_control,
        &league->player_creation_modifier_speed,    &league->player_creation_modifier_fielding,
    };
    // A column missing from the line reads as 0 and overwrites the modifier with 0.
    for (int i = 0; i < 10; ++i)
        *modifiers[i] = era_double(fields.get(), 1 + i);
}

void copy_era_blocks(const LEAGUE &from, LEAGUE *to)
{
    to->league_totals_ab = from.league_totals_ab;
    to->league_totals_h = from.league_totals_h;
    to->league_totals_d = from.league_totals_d;
    to->league_totals_t = from.league_totals_t;
    to->league_totals_hr = from.league_totals_hr;
    to->league_totals_bb = from.league_totals_bb;
    to->league_totals_hp = from.league_totals_hp;
    to->league_totals_k = from.league_totals_k;
    to->league_totals_pa = from.league_totals_pa;
    to->league_totals_babip = from.league_totals_babip;
    // The list holds pointers to members, so a modifier added to TOTAL_MODIFIERS is copied here
    // without further change.
    for (double LEAGUE::*modifier : TOTAL_MODIFIERS)
        to->*modifier = from.*modifier;
    for (int p = 0; p < LEAGUE_FIELDING_POSITIONS; ++p) {
        to->position_range_modifiers[p] = from.position_range_modifiers[p];
        to->position_error_modifiers[p] = from.position_error_modifiers[p];
    }
    to->auto_control_engine_totals = from.auto_control_engine_totals;
    // The whole block is copied, including the tendencies that set_historical_era_settings leaves
    // alone.
    to->strategy = from.strategy;
}
