// roster_files.cpp - a league's rosters written to and read from a roster
// file, and uniform numbers of historical leagues.
#include "export/maintenance/roster_files.h"

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/app_state.h"
#include "export/data_exchange/csv_database.h"
#include "export/data_exchange/exchange_csv.h"
#include "export/data_exchange/player_row.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/people/player.h"
#include "model/ratings/split_ratios.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/league_rating_scales.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/ptr_array.h"
#include "ui/game/progress_dialog.h"
#include "utilities/file_utilities.h"

namespace {

// The progress bar moves after this many rows: 120 rows make two steps, after rows 50 and 100, and
// fewer than 50 make none.
constexpr int ROSTER_ROWS_PER_STEP = 50;
constexpr int ROSTER_YEARS = 10;
constexpr const char *UNIFORM_NUMBERS_FILE = "UniNumbers.csv";

// Text for the reader of the file. The import takes its fields by number, not by these titles, so
// a column added or moved here must also move in write_roster_player_line and in the field numbers
// of the readers below.
const char *const ROSTER_HEADING =
    "//Player ID, deleted, Team ID, Team Name, LastName, FirstName, NickName, UniformNumber, DayOB, MonthOB, YearOB, "
    "NationalityID, Nation, CityID, City, "
    "facial_type, Height (cm), Weight (kg), Bats, Throws, Position, ML Service, 40 man roster service, pro years, "
    "options used, Contact vL, "
    "Gap vL, Power vL, Eye vL, Avoid K vL, BABIP vL, Contract Vr, Gap Vr, Power vR, Eye vR, Ks vR, BABIP vR, Contact "
    "Pot, "
    "Gap Pot, Power Pot, Eye Pot, Ks Pot, BABIP Pot, HBP, Batter type, speed, steal, running, sac bunt, bunt hit,"
    "Move vL, Control vL, Movement vR, Control vR, Move Pot, Control Pot, HBP, WP, Balk, Stamina, Hold, GB%, "
    "Velocity, Infield Range, Infield Error, Infield Arm, DP, CatcherAbil, Catcher Arm, OF Range, OF Error, OF Arm, "
    "PExp, CExp, "
    "1bExp, 2bExp, 3bExp, ssExp, LFExp, CFExp, RFExp, use expected, expected level, expected ab, expected avg, "
    "expected 2b, expected 3b, "
    "expected hr, expected bb, expected k, expected hbp, contract y1, contract y2, contract y3, contract y4, contract "
    "y5, contract y6, "
    "contract y7, contract y8, contract y9, contract y10, contract current year (0 = first year), extension y1, "
    "extension y2, extension y3, extension y4, extension y5, extension y6, "
    "extension y7, extension y8, extension y9, extension y10, greed, loyalty, play_for_winner, work_ethic, "
    "intelligence, leader ability, "
    "Stuff Overall, Stuff R/L split, Stuff Pot., Fastball (scale: 0-5), Slider, Curveball, Changeup, Cutter, Sinker, "
    "Splitter, Forkball, Screwball, Circlechange, Knucklecurve, Knuckleball, "
    "Fastball Pot.(scale: 0-5), Slider Pot., Curveball Pot., Changeup Pot., Cutter Pot., Sinker Pot., Splitter Pot., "
    "Forkball Pot., Screwball Pot., Circlechange Pot., Knucklecurve Pot., Knuckleball Pot., Hitter 3B/2B ratio";

// The league's teams in the order of its structure.
std::vector<TEAM *> structure_teams(const DATABASE &database, const LEAGUE &league)
{
    std::vector<TEAM *> teams;
    for (int32_t s = 0; s < league.sub_leagues.count(); ++s) {
        const SUB_LEAGUE *sub_league = league.sub_leagues.get(s);
        // An empty entry for a sub-league fails the loop condition at once and adds no teams.
        for (int32_t d = 0; sub_league && d < sub_league->division_count(); ++d) {
            const DIVISION *division = sub_league->get_division(d);
            for (int32_t t = 0; t < division->team_ids.count(); ++t)
                if (const int32_t *id = division->team_ids.get(t))
                    if (TEAM *team = database.get_team(*id))
                        teams.push_back(team);
        }
    }
    return teams;
}

// Copies the league's list into a vector of borrowed pointers and sorts it by falling overall
// value, then by falling player id. Values 50, 50 and 60 for the ids 3, 9 and 1 give the order 1,
// 9, 3.
std::vector<PLAYER *> sorted_free_agents(const LEAGUE &league)
{
    PTRARRAY list;
    league.get_free_agents(&list);
    std::vector<PLAYER *> players;
    for (int32_t i = 0; i < list.count(); ++i)
        players.push_back(list.get_as<PLAYER>(i));
    std::stable_sort(players.begin(), players.end(), [](const PLAYER *a, const PLAYER *b) {
        if (a->values.overall_value != b->values.overall_value)
            return a->values.overall_value > b->values.overall_value;
        return a->player_id > b->player_id;
    });
    return players;
}

// The years of a contract walk: an empty year repeats the one before; the
// first year below 1 ends the contract, and every year from it is 0. The
// length, 10 when no year ends it.
int walk_salaries(const CSV_FIELD_LIST &row, int first, int32_t (&salaries)[ROSTER_YEARS])
{
    // Starting from 0 makes an empty first year end the contract at once, with length 0.
    int32_t previous = 0;
    int length = ROSTER_YEARS;
    for (int year = 0; year < ROSTER_YEARS; ++year) {
        const int32_t value = exchange_empty(row, first + year) ? previous : exchange_long(row, first + year);
        previous = value;
        // ROSTER_YEARS also stands for "no end found yet". The loop's last year is 9, so a real
        // end cannot be mistaken for it, and a later year cannot move the end once it is set.
        if (length == ROSTER_YEARS && value < 1)
            length = year;
        // Figures after the end are dropped: 500, empty, 600, 0, 700 gives 500, 500, 600 and then
        // zeros, with length 3.
        salaries[year] = year < length ? value : 0;
    }
    return length;
}

// Takes the organization and not the team the player is on. import_roster_row places the player
// before it reads his contracts, so the id is the one that placement left.
void fill_contract_parties(PLAYER_CONTRACT *contract, const PLAYER &player)
{
    contract->contract_team_id = player.organization_id;
    contract->player_id = player.player_id;
    contract->contract_league_id = 1;
}

// Reads the contract from fields 91 to 100 with its current year in 101, and the extension from
// fields 102 to 111. These are the positions write_roster_player_line fills, so the two must
// change together.
void read_roster_contracts(const CSV_FIELD_LIST &row, const LEAGUE &league, PLAYER *player)
{
    PLAYER_CONTRACT &contract = player->contract;
    int32_t salaries[ROSTER_YEARS];
    const int length = walk_salaries(row, 91, salaries);
    std::copy(std::begin(salaries), std::end(salaries), std::begin(contract.salary));
    contract.years = static_cast<uint8_t>(length);
    if (length != 0) {
        // A contract that already has a season keeps its parties and its season; just the salaries
        // and the length come from the row.
        if (contract.season_year == 0) {
            fill_contract_parties(&contract, *player);
            contract.season_year = league.season_year;
        }
        contract.is_major = 1;
    } else {
        contract.is_major = 0;
    }
    // The year is used as an index into the salaries on the next line, so it is held to 0 to 9: a
    // 12 in the file becomes 9 and a -3 becomes 0.
    contract.current_year = static_cast<uint8_t>(std::clamp(exchange_long(row, 101), 0, ROSTER_YEARS - 1));
    // The current year must be a paid one. Two paid years with a current year of 3 land on a
    // salary of 0, and the contract turns into a one-year deal in its first year that is not a
    // major one. A row without salaries ends here too, so its length becomes 1.
    if (contract.salary[contract.current_year] == 0) {
        contract.years = 1;
        contract.current_year = 0;
        contract.is_major = 0;
        fill_contract_parties(&contract, *player);
    }

    PLAYER_CONTRACT &extension = player->contract_extension;
    // The walk writes all ten years, so nothing of the contract's salaries is left in the shared
    // array.
    const int extension_length = walk_salaries(row, 102, salaries);
    std::copy(std::begin(salaries), std::end(salaries), std::begin(extension.salary));
    extension.years = static_cast<uint8_t>(extension_length);
    extension.is_major = extension_length != 0 ? 1 : 0;
    if (extension_length != 0) {
        fill_contract_parties(&extension, *player);
        extension.season_year = league.season_year;
    }
    if (extension.salary[0] == 0)
        extension.is_major = 0;
}

void place_player(DATABASE *database, const LEAGUE &league, const CSV_FIELD_LIST &row, PLAYER *player)
{
    // In an inactive league the row's team is not looked at: the player leaves his organization
    // and is marked deleted.
    if (league.league_inactive) {
        release_from_organization(database, player, false);
        player->set_deleted(true);
        return;
    }
    const int32_t team_id = exchange_empty(row, 1) ? 0 : exchange_long(row, 2);
    // He is released before he is added, even when the row names the team he is on already. A team
    // id of 0 ends here and leaves him without a team.
    release_from_organization(database, player, team_id == 0);
    if (team_id == 0)
        return;
    // An id the database does not know also leaves him released, as the release has already
    // happened.
    if (TEAM *team = database->get_team(team_id))
        team->add_player(player);
}

void read_service(const CSV_FIELD_LIST &row, const LEAGUE &league, PLAYER *player)
{
    // The days that make a year of service come from the league's rules and may be 0. The
    // divisions below are then skipped and the years stay as they were. With 172 days a year, 400
    // major-league days make 2 years.
    const int32_t service_days = league.rules_min_service_days;
    read_if_set(row, 21, &player->mlb_service_days);
    if (!exchange_empty(row, 22)) {
        read_if_set(row, 22, &player->secondary_service_days);
        if (service_days != 0)
            player->mlb_service_years = static_cast<uint8_t>(player->mlb_service_days / service_days);
    }
    if (!exchange_empty(row, 23)) {
        read_if_set(row, 23, &player->pro_service_years);
        if (service_days != 0)
            player->secondary_service_years = static_cast<uint8_t>(player->secondary_service_days / service_days);
    }
    read_if_set(row, 24, &player->options_used);
}

// Applies one row to an existing player; a row with an unknown id is ignored, so the import makes
// no players. The order matters: placement comes before the contracts, which store the
// organization, and the ratings and factors are read before the rebuild and the values that rest
// on them.
void import_roster_row(DATABASE *database, const LEAGUE &league, const CSV_FIELD_LIST &row)
{
    PLAYER *player = database->get_player(exchange_long(row, 0));
    if (!player)
        return;
    place_player(database, league, row, player);
    read_person_names(row, database, player);
    read_if_set(row, 7, &player->uniform_number);
    read_person_body(row, 8, database->world.get(), player);
    read_player_hands_and_position(row, player);
    read_service(row, league, player);
    read_player_true_ratings(row, player);
    // The export writes 0 in this field, so a file read back unedited keeps to the listed ratings.
    // The expected figures count when someone puts a 1 here.
    const bool use_expected = exchange_long(row, 81) == 1;
    read_roster_contracts(row, league, player);
    read_player_personality_and_pitches(row, player);
    if (!exchange_empty(row, 145))
        player->rating_factors[TRIPLES_RATIO] = exchange_double(row, 145);
    const LEVEL_ADJUSTMENT as_rated;   // the expected line is the player's own
    // The pitching reader gets the flag as an argument and runs either way. For other positions
    // the flag decides here, and their stuff is set to the fixed figure 1 with an even split.
    if (player->position == 1) {
        read_expected_pitching(row, player, use_expected, as_rated);
    } else {
        PITCHING_RATINGS &pitching = player->true_pitching_ratings;
        pitching.overall.stuff = 1;
        pitching.talent.stuff = 1;
        player->rating_factors[SPLIT_RATIO_STUFF] = 1.0;
        if (use_expected)
            read_expected_batting(row, player, as_rated);
    }
    rebuild_ratings_from_factors(player);
    player->show_true_ratings();
    player->compute_values();
    // Copied after the rebuild and the values, so the second copies match the potentials this row
    // ends up with.
    player->second_batting_talent = player->true_batting_ratings.talent;
    player->second_pitching_talent = player->true_pitching_ratings.talent;
    move_lines_of_missing_leagues(player, *database, league.league_id);
}

std::string native_file_path(const FOLDER &folder, const char *name)
{
    return folder.native_path(name);
}

} // namespace

// Builds the line in the field order the import reads: identity, true ratings, ten expected
// figures, contract, extension, personality and pitches, and last the triples ratio. The database
// is that of the loaded league; without one the text comes back empty.
void write_roster_player_line(std::string *text, PLAYER &player)
{
    const DATABASE *database = app_state.database;
    if (!database) {
        text->clear();
        return;
    }
    EXCHANGE_ROW row;
    add_player_identity(row, *database, player, player.deleted != 0);
    add_player_true_ratings(row, player);
    // A player without a league level of his own, level 0, is written as level 1.
    const uint8_t level = database->get_league_level(player.league_id);
    const EXPECTED_STATISTICS expected = compute_expected_statistics(player, LEVEL_ADJUSTMENT());
    // The 0 leaves the expected line switched off for a later import. These ten figures fill
    // fields 81 to 90, which puts the first salary in field 91.
    row.number(0).number(level == 0 ? 1 : level).number(550);
    row.decimal(expected.average, 3).number(expected.doubles).number(expected.triples);
    row.number(expected.home_runs).number(expected.walks).number(expected.strikeouts).number(expected.hit_by_pitch);
    for (int32_t salary : player.contract.salary)
        row.number(salary);
    row.number(player.contract.current_year);
    for (int32_t salary : player.contract_extension.salary)
        row.number(salary);
    add_player_personality_and_pitches(row, player);
    row.decimal(player.rating_factors[TRIPLES_RATIO], 3);
    *text = row.finish() + "\n";
}

// Writes a list of team ids, the heading, a block for each team and then the free agents. Every
// way out leaves a message in result: a plain error without a database or folder, otherwise one
// that names the path.
void export_rosters(LEAGUE *league, std::string *result, const char *file_name)
{
    DATABASE *database = league->world ? league->world->database : nullptr;
    if (!database || !database->import_export_folder) {
        *result = "ERROR!";
        return;
    }
    const FOLDER &folder = *database->import_export_folder;
    const std::string path = native_file_path(folder, file_name);
    EXCHANGE_FILE_WRITER file(folder, file_name);
    if (!file.is_open()) {
        *result = "Could not create file:\n " + path;
        return;
    }
    // Gathered once, so the list of ids at the top and the roster blocks below show the same teams
    // in the same order.
    const std::vector<TEAM *> teams = structure_teams(*database, *league);
    file.write_line("// List of Teams and their ID's:");
    for (const TEAM *team : teams)
        file.write_line("//" + std::to_string(team->team_id) + " => ID of " + team->get_name(true).c_str());
    file.write_line("//");
    file.write_line("//FILE FORMAT:");
    file.write_line(ROSTER_HEADING);
    file.write_line("//NOTE: Player and team names are purely cosmetical and will not be used when importing rosters "
                    "from this file!");
    std::string line;
    for (TEAM *team : teams) {
        file.write_line("// " + std::string(team->get_name(true).c_str()) + ", ID = " + std::to_string(team->team_id));
        // Refreshes the team's player list, which the loop below then reads.
        team->get_organization_roster();
        for (int32_t i = 0; i < team->players.count(); ++i) {
            write_roster_player_line(&line, *team->players.get_as<PLAYER>(i));
            line.pop_back();   // the writer adds the line end
            file.write_line(line);
        }
    }
    file.write_line("// FREE AGENTS");
    for (PLAYER *player : sorted_free_agents(*league)) {
        write_roster_player_line(&line, *player);
        line.pop_back();
        file.write_line(line);
    }
    *result = file.close() ? "Export COMPLETED to file:\n " + path : "Could not create file:\n " + path;
}

// Reads the whole file before it changes anything, then applies the rows one by one and rebuilds
// what depends on all of them. A file that cannot be read leaves the league untouched.
void import_rosters(LEAGUE *league, std::string *result, const FOLDER &folder, const char *file_name)
{
    DATABASE *database = league->world ? league->world->database : nullptr;
    EXCHANGE_ROWS rows;
    std::string error;
    // The database is tested first, so without one no file is opened. The error text is then still
    // empty and the general message is used.
    if (!database
        || read_exchange_rows(folder, file_name, true, false, &rows, &error) != EXCHANGE_READ::READ) {
        *result = error.empty() ? "ERROR: Could not open file:\n " + native_file_path(folder, file_name) : error;
        return;
    }
    // Set after the last early return and cleared once the averages are done, so the mark does not
    // outlive the import.
    database->mass_update_in_progress = 1;
    open_progress_bar_dialog("Please wait...", "Importing Rosters",
                             static_cast<int32_t>(rows.rows.size() / ROSTER_ROWS_PER_STEP));
    for (size_t i = 0; i < rows.rows.size(); ++i) {
        import_roster_row(database, *league, *rows.rows[i]);
        if ((i + 1) % ROSTER_ROWS_PER_STEP == 0)
            step_progress_bar_dialog();
    }
    close_progress_bar_dialog();
    // Rows can move players and mark them deleted, so the list and the count are rebuilt once
    // after the last row and before the averages.
    database->rebuild_active_players();
    database->recount_deleted_players();
    // The second pass computes the averages again with the rating scales that the first one left
    // in place.
    for (int pass = 0; pass < 2; ++pass) {
        league->compute_average_ratings();
        recalc_league_rating_scales(database->world.get());
    }
    database->mass_update_in_progress = 0;
    *result = "Import COMPLETE!";
}

// Has no result to report: without a database, a usable folder or a readable file it returns and
// leaves the numbers as they are.
void import_uniform_numbers(LEAGUE *league)
{
    DATABASE *database = league->world ? league->world->database : nullptr;
    FOLDER folder;
    const char *path = league->historical_import_path.c_str();
    // An empty path is refused before the folder is tried. The second call is made when the first
    // one does not accept the path.
    if (!database || !path[0] || (!folder.set_from_existing_path(path) && !folder.set_path(path, false)))
        return;
    EXCHANGE_ROWS rows;
    std::string error;
    if (read_exchange_rows(folder, UNIFORM_NUMBERS_FILE, false, false, &rows, &error) != EXCHANGE_READ::READ)
        return;
    open_progress_bar_dialog("Please wait...", "Importing uniform numbers");
    // The first row of a player's historical id for the season wins.
    std::unordered_map<std::string, int32_t> numbers;
    // A row counts when its second field is the league's season and its third is not empty. The
    // first field is the key. try_emplace does not replace an entry, so of two rows for one id the
    // earlier stays.
    for (const std::unique_ptr<CSV_FIELD_LIST> &row : rows.rows)
        if (!exchange_empty(*row, 1) && exchange_long(*row, 1) == league->season_year && !exchange_empty(*row, 2))
            numbers.try_emplace(get_csv_field(row.get(), 0).c_str(), exchange_long(*row, 2));
    // Players without a historical id cannot be matched and are passed over. One who has an id but
    // no row keeps the number he has.
    for (PLAYER *player : database->active_players) {
        if (player->deleted || player->retired || player->historical_id.is_empty())
            continue;
        const auto found = numbers.find(player->historical_id.c_str());
        if (found != numbers.end())
            player->uniform_number = static_cast<uint8_t>(found->second);
    }
    close_progress_bar_dialog();
}
