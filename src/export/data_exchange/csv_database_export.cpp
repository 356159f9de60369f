// csv_database_export.cpp - the six database files of the import_export
// folder.
#include "export/data_exchange/csv_database.h"

#include <algorithm>
#include <memory>
#include <string>

#include "export/data_exchange/exchange_csv.h"
#include "export/data_exchange/player_row.h"
#include "export/data_exchange/stats_files.h"
#include "export/park_files.h"
#include "model/leagues/league.h"
#include "model/people/coach.h"
#include "model/people/player.h"
#include "model/ratings/rate_conversions.h"
#include "model/ratings/split_ratios.h"
#include "model/teams/team.h"
#include "model/world/city.h"
#include "model/world/continent.h"
#include "model/world/database.h"
#include "model/world/nation.h"
#include "model/world/state.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/vond_string.h"
#include "ui/game/progress_dialog.h"
#include "utilities/game_random.h"
#include "utilities/program_log.h"

// Turns the live league into comma-separated files, one writer function per file: it opens the
// file, puts out the header, walks a table of records and answers with the result of the close.
// export_db runs the writers in a fixed order, stops at the first failure and ends with the
// statistics files; export_db_for_ikvrn writes the players and then the park files. Player rows
// come from add_players_csv_row, which also serves the main-league model, and their expected
// figures are worked out from the true ratings. Headers and rows are tied by position alone, so a
// column added to one must be added to the other.
const char *const PLAYERS_HEADER_COMMON =
    "//Player ID, deleted, Team ID, Team Name, LastName, FirstName, NickName, UniformNumber, DayOB, MonthOB, "
    "YearOB, NationalityID, Nation, CityID, City, facial_type, Height (cm), Weight (kg), Bats, Throws, Position, "
    "ML Service, 40 man roster service, pro years, options used, Contact vL, Gap vL, Power vL, Eye vL, Avoid K "
    "vL, BABIP vL, Contract Vr, Gap Vr, Power vR, Eye vR, Ks vR, BABIP vR, Contact Pot, Gap Pot, Power Pot, Eye "
    "Pot, Ks Pot, BABIP Pot, HBP, Batter type, speed, steal, running, sac bunt, bunt hit,Move vL, Control vL, "
    "Movement vR, Control vR, Move Pot, Control Pot, HBP, WP, Balk, Stamina, Hold, GB%, Velocity, Infield Range, "
    "Infield Error, Infield Arm, DP, CatcherAbil, Catcher Arm, OF Range, OF Error, OF Arm, PExp, CExp, 1bExp, "
    "2bExp, 3bExp, ssExp, LFExp, CFExp, RFExp, use expected, expected level, expected ab, expected avg, expected "
    "2b, expected 3b, expected hr, expected bb, expected k, expected hbp, contract y1, contract y2, contract y3, "
    "contract y4, contract y5, contract y6, contract y7, contract y8, contract y9, contract y10, extension y1, "
    "extension y2, extension y3, extension y4, extension y5, extension y6, extension y7, extension y8, "
    "extension y9, extension y10, Current Year, greed, loyalty, play_for_winner, work_ethic, intelligence, "
    "leader ability, Stuff Overall, Stuff R/L split, Stuff Pot., Fastball, Slider, Curveball, Changeup, Cutter, "
    "Sinker, Splitter, Forkball, Screwball, Circlechange, Knucklecurve, Knuckleball, Fastball Pot., Slider Pot., "
    "Curveball Pot., Changeup Pot., Cutter Pot., Sinker Pot., Splitter Pot., Forkball Pot., Screwball Pot., "
    "Circlechange Pot., Knucklecurve Pot., Knuckleball Pot., Status, On 40-man roster, On DL";

namespace {

// The names stand in the order in which write_teams fills its row; nothing checks the two against
// each other.
const char *const TEAMS_HEADER = "//team_id, name, abbr, league_id, level_id, parent_team_id";
const char *const LEAGUES_HEADER = "//league_id, name, abbr, level_id, parent_league_id";
const char *const NATIONS_HEADER =
    "//nation_id, name, short_name, abbreviation, name_nationality, continent_id, language_id, gender, "
    "baseball_quality, population, language_ids0, language_ids1, language_ids2, language_ids3, language_ids4, "
    "language_ids_pct0, language_ids_pct1, language_ids_pct2, language_ids_pct3, language_ids_pct4, "
    "language_pct_total, ethnicity_pct0, ethnicity_pct1, ethnicity_pct2, ethnicity_pct3, ethnicity_pct4, "
    "quality_total";
const char *const CITIES_HEADER = "//city_id, nation_id, name, region, latitude, longitude, population";
// The six names added here are fields 148 to 153 of the database export's form, counted from 0.
// The import reads them by these numbers, so a new column may only go after the last.
std::string players_header()
{
    return std::string(PLAYERS_HEADER_COMMON) + ", Inj. Time Left, LahmanID, RetroID, VarikID, BBRefID, BBRefMinorID";
}
// The import reads these by position: the preferred position is field 17, the job 18, the
// experience 19, the sixteen skills 20 to 35, the salary 36 and the contract years 37.
const char *const COACHES_HEADER =
    "//Coach ID, deleted, Team ID, Team Name, LastName, FirstName, NickName, DayOB, MonthOB, YearOB, "
    "NationalityID, Nation, CityID, CityName, facial_type, Height, Weight, Preferred Position, "
    "Job, experience, handle_players, handle_rookies, handle_veterans, heal_arms, heal_back, heal_legs, "
    "heal_other, heal_rest, scout_preference, "
    "scout_major, scout_minor, scout_amateur, scout_international, teach_fielding, teach_hitting, "
    "teach_pitching, contract salary, contract years, retired";

// Both the volume given to the rate conversions and the figure written in the "expected ab"
// column, so the counts beside it are always out of this number.
constexpr double EXPECTED_PLATE_APPEARANCES = 550;
// Given to both pitching conversions of compute_expected_statistics, there and back, so that the
// two sides rest on the same assumption.
constexpr double EXPECTED_PITCHING_BABIP = 0.298;

bool write_teams(const FOLDER &folder, const DATABASE &database)
{
    EXCHANGE_FILE_WRITER file(folder, TEAMS_CSV);
    if (!file.is_open())
        return false;
    file.write_line(TEAMS_HEADER);
    EXCHANGE_ROW row;
    for (const TEAM *team : each_record(database.teams)) {
        // Table slots can be null, so this test comes before anything is read from the record.
        if (!team || team->deleted || team->allstar_team)
            continue;
        row.number(team->team_id).text(team->get_name(true).c_str()).text(team->abbr.c_str());
        row.number(team->league_id).number(team->level).number(team->parent_team_id);
        file.write_row(row);
    }
    // The close has the last word: a file that opened well still counts as failed when it cannot
    // be closed properly.
    return file.close();
}

bool write_leagues(const FOLDER &folder, const WORLD *world)
{
    EXCHANGE_FILE_WRITER file(folder, LEAGUES_CSV);
    if (!file.is_open())
        return false;
    file.write_line(LEAGUES_HEADER);
    EXCHANGE_ROW row;
    // Without a world the file holds its header alone and still counts as written.
    if (world) {
        for (const LEAGUE *league : each_record(world->leagues)) {
            if (!league || league->league_inactive)
                continue;
            row.number(league->league_id).text(league->name.c_str()).text(league->abbr.c_str());
            row.number(league->league_level).number(league->parent_league_id);
            file.write_row(row);
        }
    }
    return file.close();
}

// Ten of the header's columns are filled; the language and ethnicity shares
// the header goes on to name are left out of the rows.
bool write_nations(const FOLDER &folder, const WORLD *world)
{
    EXCHANGE_FILE_WRITER file(folder, NATIONS_CSV);
    if (!file.is_open())
        return false;
    file.write_line(NATIONS_HEADER);
    EXCHANGE_ROW row;
    if (world) {
        for (const NATION *nation : each_record(world->nations)) {
            if (!nation)
                continue;
            row.number(nation->id).text(nation->name.c_str()).text(nation->short_name.c_str());
            row.text(nation->abbreviation.c_str()).text(nation->demonym.c_str());
            // A nation without a continent gets 0 here, which keeps the later columns in their
            // places.
            row.number(nation->continent ? nation->continent->id : 0).number(nation->get_main_language());
            row.number(nation->gender).number(nation->baseball_quality).number(nation->population);
            file.write_row(row);
        }
    }
    return file.close();
}

bool write_cities(const FOLDER &folder, const WORLD *world)
{
    EXCHANGE_FILE_WRITER file(folder, CITIES_CSV);
    if (!file.is_open())
        return false;
    file.write_line(CITIES_HEADER);
    EXCHANGE_ROW row;
    if (world) {
        for (const CITY *city : each_record(world->cities)) {
            if (!city)
                continue;
            // The nation and the state are both optional for a city; each still fills its column,
            // so that latitude, longitude and population do not move to the left.
            row.number(city->id).number(city->nation ? city->nation->id : 0).text(city->name.c_str());
            row.text(city->state ? city->state->name.c_str() : "");
            row.fixed(city->latitude, 3).fixed(city->longitude, 3).number(city->population);
            file.write_row(row);
        }
    }
    return file.close();
}


// The figures the rates give for EXPECTED_PLATE_APPEARANCES.
EXPECTED_STATISTICS expected_from_rates(const BATTING_RATES &rates)
{
    // The casts cut the fraction off and do not round: 27.9 home runs are written as 27. Only the
    // average keeps its decimals.
    EXPECTED_STATISTICS expected;
    expected.average = rates.average;
    expected.doubles = static_cast<int>(rates.doubles);
    expected.triples = static_cast<int>(rates.triples);
    expected.home_runs = static_cast<int>(rates.home_runs);
    expected.walks = static_cast<int>(rates.walks);
    expected.strikeouts = static_cast<int>(rates.strikeouts);
    expected.hit_by_pitch = static_cast<int>(rates.hit_by_pitch);
    return expected;
}

// A pitcher's against him; doubles and triples 0.
EXPECTED_STATISTICS expected_from_rates(const PITCHING_RATES &rates)
{
    // Doubles and triples are not touched and keep the 0 they start with, since a pitcher's row
    // carries none.
    EXPECTED_STATISTICS expected;
    expected.average = rates.average;
    expected.home_runs = static_cast<int>(rates.home_runs);
    expected.walks = static_cast<int>(rates.walks);
    expected.strikeouts = static_cast<int>(rates.strikeouts);
    expected.hit_by_pitch = static_cast<int>(rates.hit_by_pitch);
    return expected;
}

// The model form's expected figures: the true ratings' own rates, with no
// level factors and no trip back through ratings.
EXPECTED_STATISTICS model_expected_statistics(PLAYER &player)
{
    // Position 1 is the pitcher; every other position goes through the batting conversion.
    const int volume = static_cast<int>(EXPECTED_PLATE_APPEARANCES);
    if (player.position != 1) {
        // A copy, because the conversion takes the ratings by pointer and the player's own set
        // must stay as it is.
        BATTING_RATING_SET ratings = player.true_batting_ratings.overall;
        BATTING_RATES rates;
        convert_batting_ratings_to_rates(player, &rates, &ratings, volume, false);
        return expected_from_rates(rates);
    }
    PITCHING_RATES rates;
    convert_pitching_ratings_to_rates(volume, false, false, EXPECTED_PITCHING_BABIP,
                                      player.true_pitching_ratings.overall, &rates, player);
    return expected_from_rates(rates);
}

// Ten salary columns: every slot, or in the model form the contract's own
// years and zeros after them, whatever the later slots hold.
void add_salaries(EXCHANGE_ROW &row, const PLAYER_CONTRACT &contract, PLAYER_ROW_FORM form)
{
    // The model form's count is capped at the number of slots, so a larger stored value cannot
    // read past the array. A three-year contract gives salaries 0 to 2 and then zeros in the model
    // form, while the database export writes what each slot holds.
    const int years = form == PLAYER_ROW_FORM::MAIN_LEAGUE_MODEL ? std::min<int>(contract.years, CONTRACT_MAX_YEARS)
                                                                 : CONTRACT_MAX_YEARS;
    for (int year = 0; year < CONTRACT_MAX_YEARS; ++year)
        row.number(year < years ? contract.salary[year] : 0);
}

}  // namespace

// The order of the calls is the order of the columns, and the import finds each value by its
// number, so no step may be moved or dropped. The player is not const because the expected figures
// lend him to conversions that may touch his ratings for a moment.
void add_players_csv_row(EXCHANGE_ROW &row, const DATABASE &database, PLAYER &player,
                         const LEVEL_ADJUSTMENT_TABLE &levels, PLAYER_ROW_FORM form)
{
    const bool is_model = form == PLAYER_ROW_FORM::MAIN_LEAGUE_MODEL;
    add_player_identity(row, database, player, false, is_model);
    add_player_true_ratings(row, player);

    // A stored level of 0 counts as level 1, both for choosing the factors and in the level
    // column. The import treats a 0 in that column the same way, so the two sides agree.
    const uint8_t stored_level = database.get_league_level(player.league_id);
    const int level = stored_level == 0 ? 1 : stored_level;
    const EXPECTED_STATISTICS expected =
        is_model ? model_expected_statistics(player) : compute_expected_statistics(player, levels[level]);
    // The leading 0 is the "use expected" flag, field 81. The import looks for a 1 there, so in an
    // unedited file the expected figures are there to be read by people; whoever edits them sets
    // the flag as well.
    row.number(0).number(level).number(static_cast<int64_t>(EXPECTED_PLATE_APPEARANCES));
    row.decimal(expected.average, 3).number(expected.doubles).number(expected.triples);
    row.number(expected.home_runs).number(expected.walks).number(expected.strikeouts).number(expected.hit_by_pitch);

    // Fields 91 to 100 are the contract and 101 to 110 the extension. The contract's current year
    // follows as field 111 and tells the import which of the first ten salaries is being paid now.
    add_salaries(row, player.contract, form);
    add_salaries(row, player.contract_extension, form);
    row.number(player.contract.current_year);
    add_player_personality_and_pitches(row, player);

    // Fields 145 to 147, the last ones the two forms share: the header's Status is the retired
    // flag. After them the forms part, and the model's row ends with its own three columns.
    row.flag(player.retired).flag(player.is_on_secondary).flag(player.is_on_dl);
    if (is_model) {
        row.text(player.historical_id.c_str()).number(player.injury_left).number(player.prone_overall);
        return;
    }
    row.number(player.injury_left);
    // The import reads fields 149, 150, 152 and 153 back into these same members and passes over
    // 151, which has no member behind it.
    row.text(player.historical_id.c_str()).text(player.historical_team_id.c_str()).text("");
    row.text(player.player_text_1.c_str()).text(player.player_text_2.c_str());
}

namespace {

bool write_players(const FOLDER &folder, const DATABASE &database)
{
    EXCHANGE_FILE_WRITER file(folder, PLAYERS_CSV);
    if (!file.is_open())
        return false;
    file.write_line(players_header());
    // Built once for the whole file, as the factors are the same for each row.
    const LEVEL_ADJUSTMENT_TABLE levels;
    EXCHANGE_ROW row;
    for (PLAYER *player : each_record(database.players_by_id)) {
        // Only deleted players are left out; a retired one gets a row with his Status flag set.
        if (!player || player->deleted)
            continue;
        add_players_csv_row(row, database, *player, levels, PLAYER_ROW_FORM::DATABASE_EXPORT);
        file.write_row(row);
    }
    return file.close();
}

bool write_coaches(const FOLDER &folder, const DATABASE &database)
{
    EXCHANGE_FILE_WRITER file(folder, COACHES_CSV);
    if (!file.is_open())
        return false;
    file.write_line(COACHES_HEADER);
    EXCHANGE_ROW row;
    for (const COACH *coach : each_record(database.coaches)) {
        if (!coach || coach->deleted)
            continue;
        add_person_start(row, database, *coach);
        add_person_body(row, database, *coach);
        // The job is written as 0 for a coach without a team, whatever his record holds, since on
        // import this column is the staff slot he is hired into.
        row.number(coach->position).number(coach->team_id != 0 ? coach->occupation : 0).number(coach->experience);
        // The sixteen skills must keep the order of the import's list of pointers. Swapping two
        // here would still give a well-formed file, but a later import would put each into the
        // other's field.
        for (int16_t value : {coach->handle_players, coach->handle_rookies, coach->handle_veterans, coach->heal_arms,
                              coach->heal_back, coach->heal_legs, coach->heal_other, coach->heal_rest,
                              coach->scout_amateur_preference, coach->scout_major, coach->scout_minor,
                              coach->scout_amateur, coach->scout_international, coach->teach_fielding,
                              coach->teach_hitting, coach->teach_pitching})
            row.number(value);
        row.number(coach->contract_salary).number(coach->contract_years).flag(coach->retired);
        file.write_row(row);
    }
    return file.close();
}

}  // namespace

// The factors work in opposite directions for the two kinds of player: one above 1 makes a
// batter's figures worse and a pitcher's worse too. With a hits factor of 1.10 a .275 average
// becomes .250 before the trip through ratings; with a strikeout factor of 1.10 a batter's 110
// strikeouts become 121, a pitcher's 110 become 100.
EXPECTED_STATISTICS compute_expected_statistics(PLAYER &player, const LEVEL_ADJUSTMENT &factors)
{
    const int volume = static_cast<int>(EXPECTED_PLATE_APPEARANCES);
    if (player.position != 1) {
        BATTING_RATING_SET ratings = player.true_batting_ratings.overall;
        BATTING_RATES rates;
        convert_batting_ratings_to_rates(player, &rates, &ratings, volume, false);
        // Average, balls-in-play average and hits share one factor so that the three still
        // describe the same batter when they are turned into ratings.
        rates.average /= factors.hits;
        rates.babip /= factors.hits;
        rates.hits /= factors.hits;
        rates.doubles /= factors.extra_bases;
        rates.triples /= factors.extra_bases;
        rates.home_runs /= factors.home_runs;
        rates.walks /= factors.walks;
        rates.hit_by_pitch /= factors.hit_by_pitch;
        rates.strikeouts *= factors.strikeouts;
        // Through a rating set and back, so that the figures stay within
        // what ratings can express.
        BATTING_RATING_SET adjusted;
        convert_batting_rates_to_ratings(&rates, &adjusted);
        BATTING_RATES result;
        convert_batting_ratings_to_rates(player, &result, &adjusted, volume, false);
        return expected_from_rates(result);
    }
    PITCHING_RATES rates;
    convert_pitching_ratings_to_rates(volume, false, false, EXPECTED_PITCHING_BABIP,
                                      player.true_pitching_ratings.overall, &rates, player);
    // The mirror of the batting branch: what a batter's rates are divided by, a pitcher's are
    // multiplied by, and the reverse for strikeouts.
    rates.home_runs *= factors.home_runs;
    rates.walks *= factors.walks;
    rates.hit_by_pitch *= factors.hit_by_pitch;
    rates.strikeouts /= factors.strikeouts;
    // The repertoire fit behind the conversion may touch his velocity and
    // draws from the game's generator: both are put back, the export
    // changes nothing.
    const PITCHING_MISC_RATINGS misc = player.true_pitching_ratings.misc;
    // Its scope is what counts: it has to stand before the conversion that draws numbers and live
    // until the function returns.
    const GAME_RANDOM_STATE_KEEPER kept;
    PITCHING_RATING_SET adjusted;
    // A copy as well, so that fitting the repertoire to the adjusted rates leaves his real pitches
    // alone.
    PITCH_SET pitches = player.true_pitching_ratings.pitches;
    convert_pitching_rates_to_ratings(player, rates, &adjusted, &pitches);
    PITCHING_RATES result;
    convert_pitching_ratings_to_rates(volume, false, false, EXPECTED_PITCHING_BABIP, adjusted, &result, player);
    // Put back only after the second conversion, which is also handed the player and so still
    // meets the values the fit left.
    player.true_pitching_ratings.misc = misc;
    return expected_from_rates(result);
}

bool export_db(DATABASE *database)
{
    FOLDER folder;
    // The null test comes first, as opening the folder dereferences the database.
    if (!database || !open_exchange_folder(*database, &folder)) {
        error_msgbox("DATABASE::export_db - Could not open import_export folder");
        return false;
    }
    open_progress_bar_dialog("Please wait...", "Writing teams.csv...", 8);
    step_progress_bar_dialog();
    if (!write_teams(folder, *database)) {
        close_progress_bar_dialog();
        return false;
    }
    // Gives the remaining writers one signature so that a single loop can run them. The lambdas
    // capture nothing, which lets them become plain function pointers, and they hand on the world,
    // which may be null.
    struct FILE_STEP {
        const char *progress;
        bool (*write)(const FOLDER &, const DATABASE &);
    };
    static const FILE_STEP STEPS[] = {
        {"Writing leagues.csv...", [](const FOLDER &f, const DATABASE &d) { return write_leagues(f, d.world.get()); }},
        {"Writing nations.csv...", [](const FOLDER &f, const DATABASE &d) { return write_nations(f, d.world.get()); }},
        {"Writing cities.csv...", [](const FOLDER &f, const DATABASE &d) { return write_cities(f, d.world.get()); }},
        {"Writing players.csv...", write_players},
        {"Writing coaches.csv...", write_coaches},
    };
    bool written = true;
    for (const FILE_STEP &step : STEPS) {
        update_progress_bar_dialog(step.progress);
        step_progress_bar_dialog();
        if (!step.write(folder, *database)) {
            written = false;
            // Leaves the loop without returning, so that the dialog is closed at one place below;
            // the statistics files are then not started.
            break;
        }
    }
    if (written) {
        update_progress_bar_dialog("Writing stats files...");
        step_progress_bar_dialog();
        // The statistics export reports in words, and finding COMPLETED in its text is what counts
        // as success. A change to that wording would turn each export into a failure.
        written = export_stats_files(database, false).find("COMPLETED") != std::string::npos;
    }
    close_progress_bar_dialog();
    return written;
}

bool export_db_for_ikvrn(DATABASE *database)
{
    FOLDER folder;
    if (!database || !open_exchange_folder(*database, &folder)) {
        error_msgbox("DATABASE::export_db - Could not open import_export folder");
        return false;
    }
    if (!write_players(folder, *database))
        return false;
    // Kept on the database before the park files are written, and only when it has no folder yet;
    // one already set stays.
    if (!database->import_export_folder)
        database->import_export_folder = std::make_unique<FOLDER>(folder);
    // Its outcome is not asked for: the answer below rests on players.csv alone.
    export_park_files(database);
    return true;
}
