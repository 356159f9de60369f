// historical_importer_base.cpp - the selection engine, the selected players
// and their index, and the runs both importers share.
#include "history_import/historical_importer_base.h"

#include <cstring>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "history_import/players/historical_person.h"
#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/text_file.h"
#include "platform/vond_string.h"
#include "ui/game/progress_dialog.h"
#include "utilities/calendar_date.h"
#include "utilities/program_log.h"

namespace {

// The list file's lines are read whole up to this length.
constexpr int LIST_FILE_LINE_SIZE = 12096;

}   // namespace

// The neutralized setting is copied once at construction, so a later change to the database's
// setting does not reach this importer. The other settings are read from the database whenever
// they are asked for. A null database gives 0 here, but the setting readers below need a real one.
HISTORICAL_IMPORTER_BASE::HISTORICAL_IMPORTER_BASE(DATABASE *database)
    : database(database), use_neutralized_stats(database ? database->historical_neutralized_stats : 0)
{
}

HISTORICAL_IMPORTER_BASE::~HISTORICAL_IMPORTER_BASE()
{
    // This also runs when a run has already closed its own dialog; it covers a run that ended
    // before reaching its close call.
    close_progress_bar_dialog();
}

int32_t HISTORICAL_IMPORTER_BASE::import_year() const
{
    // Read afresh each time because the list-file run rewrites historical_season for every line it
    // imports.
    return database->historical_season;
}

bool HISTORICAL_IMPORTER_BASE::complete_history() const
{
    return database->historical_complete_history != 0;
}

bool HISTORICAL_IMPORTER_BASE::all_eras() const
{
    return database->historical_era_option != 0;
}

bool HISTORICAL_IMPORTER_BASE::include_players() const
{
    return database->historical_import_players != 0;
}

SELECTION_RULES HISTORICAL_IMPORTER_BASE::selection_rules() const
{
    // The result is a snapshot. Selection steps capture it by value, so a setting changed after
    // the steps are built does not alter their tests.
    SELECTION_RULES rules;
    rules.year = import_year();
    rules.history = complete_history();
    rules.all_eras = all_eras();
    rules.neutralized = use_neutralized_stats != 0;
    return rules;
}

bool HISTORICAL_IMPORTER_BASE::is_selected_player(const char *id) const
{
    // A null id is looked up as the empty string, the same way add_player_id stores it. Letter
    // case counts.
    return selected_ids.count(id ? id : "") != 0;
}

void HISTORICAL_IMPORTER_BASE::add_player_id(const char *id)
{
    // The set decides whether an id is new and the vector keeps the order of first sight. Adding
    // "a", "b", "a" leaves player_ids as "a", "b".
    if (selected_ids.insert(id ? id : "").second)
        player_ids.emplace_back(id ? id : "");
}

void HISTORICAL_IMPORTER_BASE::clear_work_lists()
{
    for (HISTORICAL_ROWS *list :
         {&hall_of_fame_rows, &allstar_rows, &award_rows, &batting_rows, &pitching_rows, &fielding_of_rows,
          &fielding_rows, &master_rows, &batting2_rows, &pitching2_rows, &fielding_of2_rows, &fielding2_rows,
          &uniform_number_rows, &manager_rows, &manager_master_rows})
        list->clear();
    player_ids.clear();
    selected_ids.clear();
    // The indexes must go with the lists. player_rows notices a refill only when the list is
    // shorter than what it had indexed, so a list refilled to the same length or longer would
    // otherwise still give the old rows.
    row_indexes.clear();
}

// The result refers into the stored index, or to one shared empty list for an unknown id. It stays
// valid until the work lists are cleared or this list's index is rebuilt, so callers should not
// hold it across a new selection.
const HISTORICAL_ROWS &HISTORICAL_IMPORTER_BASE::player_rows(const HISTORICAL_ROWS &list, const char *id)
{
    static const HISTORICAL_ROWS none;
    // The index is keyed by the list's address, so pass the work list itself. A copy of
    // master_rows would get an index of its own and fail the address test that picks the id
    // column.
    LIST_INDEX &index = row_indexes[&list];
    if (index.indexed > list.size())
        index = LIST_INDEX();   // the list was emptied and filled again
    const int id_column = &list == &master_rows || &list == &manager_master_rows ? 1 : 0;
    // Only rows added since the last call are indexed. With 500 rows indexed and 520 in the list,
    // this pass handles the last 20; with nothing new it does no work.
    for (; index.indexed < list.size(); ++index.indexed) {
        const HISTORICAL_ROW &row = list[index.indexed];
        index.by_id[row.field(id_column)].push_back(row);
    }
    const auto found = index.by_id.find(id ? id : "");
    return found == index.by_id.end() ? none : found->second;
}

// kind keeps its default of -1, which is how run_selection knows there is no file to read.
HISTORICAL_IMPORTER_BASE::SELECTION_STEP HISTORICAL_IMPORTER_BASE::check_step(std::function<bool()> check)
{
    SELECTION_STEP step;
    step.check = std::move(check);
    return step;
}

bool HISTORICAL_IMPORTER_BASE::refuse_table(const std::string &fault)
{
    // The fault is stored before it is shown, so table_error still gives it after the run has
    // ended. The constant false lets a caller refuse and return in one statement.
    damaged_table = fault;
    add_to_log_file(importer_name(), damaged_table.c_str());
    error_msgbox(("The historical database cannot be imported: " + damaged_table).c_str());
    return false;
}

bool HISTORICAL_IMPORTER_BASE::run_selection(const std::vector<SELECTION_STEP> &steps, bool step_progress)
{
    // Steps run strictly in order, since a later test may depend on ids or rows gathered by an
    // earlier one. The first failure ends the selection and leaves the lists as filled so far.
    for (const SELECTION_STEP &step : steps) {
        if (step.kind < 0) {
            if (step.check && !step.check())
                return false;
            continue;
        }
        const bool read = scan_rows(step.kind, [&step](const ROW_FIELDS &row, ROW_KEEPER &keeper) {
            // The two lists are tested independently, so one row can land in both. A step that
            // sets a list must also set its test, because calling an empty std::function throws.
            if (step.list && step.keep(row)) {
                step.list->push_back(keeper.keep());
                if (step.on_kept)
                    step.on_kept(row);
            }
            if (step.second_list && step.second_keep(row))
                step.second_list->push_back(keeper.keep());
        });
        if (!read)
            return false;
        if (step_progress)
            step_progress_bar_dialog();
        // A check on a file step runs after the whole file has been offered, so it sees every row
        // that step kept.
        if (step.check && !step.check())
            return false;
    }
    return true;
}

std::vector<HISTORICAL_IMPORTER_BASE::SELECTION_STEP> HISTORICAL_IMPORTER_BASE::all_rows_steps()
{
    // Every row passes, so nothing is added to player_ids here; the list file decides later who is
    // imported.
    auto every = [](const ROW_FIELDS &) { return true; };
    std::vector<SELECTION_STEP> steps;
    steps.push_back({KIND_MASTER, &master_rows, every});
    // Placed directly after Master, so an empty table ends the selection before the other files
    // are read.
    steps.push_back(check_step([this] { return !master_rows.empty(); }));
    // Fielding2 is read whatever the neutralized setting says, unlike the three tables in the next
    // loop.
    for (auto [kind, list] : {std::pair{KIND_BATTING, &batting_rows}, {KIND_PITCHING, &pitching_rows},
                              {KIND_FIELDING, &fielding_rows}, {KIND_FIELDING_OF, &fielding_of_rows},
                              {KIND_FIELDING2, &fielding2_rows}})
        steps.push_back({kind, list, every});
    if (use_neutralized_stats)
        for (auto [kind, list] : {std::pair{KIND_BATTING2, &batting2_rows}, {KIND_PITCHING2, &pitching2_rows},
                                  {KIND_FIELDING_OF2, &fielding_of2_rows}})
            steps.push_back({kind, list, every});
    for (auto [kind, list] : {std::pair{KIND_ALLSTAR, &allstar_rows}, {KIND_UNIFORM_NUMBERS, &uniform_number_rows},
                              {KIND_AWARDS, &award_rows}})
        steps.push_back({kind, list, every});
    return steps;
}

HISTORICAL_IMPORTER_BASE::SELECTION_STEP HISTORICAL_IMPORTER_BASE::debut_master_step()
{
    // The rules are fixed when the step is built, while the player lookup asks the database as
    // each row is read.
    const SELECTION_RULES rules = selection_rules();
    return {KIND_MASTER, &master_rows,
            [this, rules](const ROW_FIELDS &row) {
                const char *id = row.field(1);
                // Column 25 is the debut date and only its year is compared: "4/15/1947" passes
                // for import year 1947. With all eras the date is ignored, but an empty id is
                // still refused.
                if (!*id || (!rules.all_eras && row.date_year(25) != rules.year))
                    return false;
                // A player already in the database is passed over, so he does not enter the
                // selection a second time.
                return database->find_player_by_historical_id(id) == nullptr;
            },
            [this](const ROW_FIELDS &row) { add_player_id(row.field(1)); }};
}

HISTORICAL_IMPORTER_BASE::SELECTION_STEP HISTORICAL_IMPORTER_BASE::named_master_step(const std::string &wanted,
                                                                                     bool lower_case_id)
{
    // wanted must already be in small letters, as wanted_player_id returns it; only the row's id
    // is lowered here, and a capital in wanted would never match.
    return {KIND_MASTER, &master_rows, [wanted](const ROW_FIELDS &row) { return lower_cased(row.field(1)) == wanted; },
            [this, lower_case_id](const ROW_FIELDS &row) {
                // Only the selected id changes case; the kept Master row keeps its own spelling.
                // is_selected_player compares exactly, so later tests must ask in the spelling
                // chosen here.
                add_player_id(lower_case_id ? lower_cased(row.field(1)).c_str() : row.field(1));
            }};
}

std::vector<HISTORICAL_IMPORTER_BASE::SELECTION_STEP> HISTORICAL_IMPORTER_BASE::debut_statistics_steps(
    const ROW_TEST &statistics, const ROW_TEST &own_fielding, const ROW_TEST &neutral, const ROW_TEST &neutral_fielding)
{
    const SELECTION_RULES rules = selection_rules();
    std::vector<SELECTION_STEP> steps;
    // These steps belong after a Master step: without kept Master rows the first check ends the
    // selection.
    steps.push_back(check_step([this] { return !master_rows.empty(); }));
    steps.push_back({KIND_BATTING, &batting_rows, statistics});
    steps.push_back({KIND_PITCHING, &pitching_rows, statistics});
    // This check comes after Batting and Pitching, so both lists are already filled when it ends
    // the selection.
    steps.push_back(check_step([this] { return !player_ids.empty(); }));
    steps.push_back({KIND_FIELDING, &fielding_rows, statistics});
    // Uniform rows are chosen by year alone, so the list also holds numbers of players who were
    // not selected.
    steps.push_back({KIND_UNIFORM_NUMBERS, &uniform_number_rows,
                     [rules](const ROW_FIELDS &row) { return rules.all_eras || row.number(1) == rules.year; }});
    steps.push_back({KIND_FIELDING_OF, &fielding_of_rows, statistics});
    steps.push_back({KIND_FIELDING2, &fielding2_rows, own_fielding});
    if (rules.neutralized) {
        steps.push_back({KIND_BATTING2, &batting2_rows, neutral});
        steps.push_back({KIND_PITCHING2, &pitching2_rows, neutral});
        steps.push_back({KIND_FIELDING_OF2, &fielding_of2_rows, neutral_fielding});
    }
    return steps;
}

std::string HISTORICAL_IMPORTER_BASE::wanted_player_id()
{
    const std::string wanted = lower_cased(database->historical_player_id.c_str());
    database->historical_player_id.set(wanted.c_str());
    return wanted;
}

bool HISTORICAL_IMPORTER_BASE::import_league_run(bool read_packed)
{
    if (read_packed && !read_packed_database())
        return false;
    // Every table the run needs is read, or checked, before the league
    // changes: a damaged one stops it with the league as it was.
    if (!load_league_rows(false))
        return false;
    std::vector<int> later_tables = {KIND_TEAMS, KIND_MANAGERS};
    if (complete_history())
        later_tables.push_back(KIND_SERIES_POST);
    if (!include_players())
        later_tables.push_back(KIND_MASTER);
    // The visitor keeps nothing; the scan is made only for its result, which is false for an
    // unreadable required file or a damaged one.
    for (const int kind : later_tables)
        if (!scan_rows(kind, [](const ROW_FIELDS &, ROW_KEEPER &) {}))
            return false;
    // This is the last step that can fail the run. The steps after it return nothing, so true
    // means the structure was built, not that each player or manager was found.
    if (!import_league_structure())
        return false;
    if (complete_history())
        import_league_history();
    if (include_players()) {
        import_players();
        // Awards need both the complete history and imported players, while managers are imported
        // in either case.
        if (complete_history())
            import_league_awards();
    }
    import_managers();
    if (database->world) {
        if (LEAGUE *league = database->world->get_league(league_id))
            league->ratings_recalc_years = 1;   // "3 years"
        WORLD &world = *database->world;
        // These four settings are narrowed to 16 bits, so they must lie between -32768 and 32767
        // to arrive unchanged.
        world.historical_adjust_hitters_ab = static_cast<int16_t>(database->historical_adjust_hitters_ab);
        world.historical_weaken_hitters_ab = static_cast<int16_t>(database->historical_weaken_hitters_ab);
        world.historical_adjust_pitchers_ip = static_cast<int16_t>(database->historical_adjust_pitchers_ip);
        world.historical_weaken_pitchers_ip = static_cast<int16_t>(database->historical_weaken_pitchers_ip);
    }
    return true;
}

bool HISTORICAL_IMPORTER_BASE::import_players_only()
{
    // Held for the whole method, so each return below restores the string size.
    SMALL_STRING_SCOPE small_strings;
    if (!read_packed_database())
        return false;
    // The league comes from the settings here. The list-file and single-player runs go the other
    // way and write the current league into the settings.
    league_id = database->historical_import_league_id;
    if (!load_league_rows(true))
        return false;
    import_players();
    return true;
}

bool HISTORICAL_IMPORTER_BASE::import_rookies(int flag)
{
    if (!load_database())
        return false;
    import_rookie_players(flag);
    return true;
}

bool HISTORICAL_IMPORTER_BASE::import_selected_players(const FOLDER &folder, const char *file_name)
{
    // Opened before anything else, so a missing list file leaves the settings and work lists
    // untouched.
    TEXT_FILE list_file;
    if (!list_file.open(folder, TEXT_FILE_READ, false, file_name))
        return false;
    if (!load_all_rows())
        return false;
    database->historical_import_league_id = app_state.current_league_id;
    league_id = app_state.current_league_id;
    // All eras stays switched on after the run, and the loop below likewise leaves the last line's
    // season and player id in the settings.
    database->historical_era_option = 1;

    std::vector<std::string> kept_lines;
    std::vector<char> buffer(LIST_FILE_LINE_SIZE);
    while (list_file.read_line(buffer.data(), LIST_FILE_LINE_SIZE)) {
        // The added comma closes the last field as well: "abc01,1927" becomes "abc01,1927,".
        const VOND_STRING line((std::string(buffer.data()) + ",").c_str());
        // Lines whose second field reads below 1 are dropped here, so the dialog's total counts
        // only lines that will be worked through.
        if (get_field_as_int(1, line, ",") >= 1)
            kept_lines.emplace_back(line.c_str());
    }

    // Ids match whatever the case of their letters.
    std::unordered_map<std::string, HISTORICAL_ROW> master_by_id;
    // emplace keeps the first row when two ids differ only in case.
    for (const HISTORICAL_ROW &row : master_rows)
        master_by_id.emplace(lower_cased(row.field(1)), row);

    open_progress_bar_dialog("Please wait...", "Importing Players", static_cast<int32_t>(kept_lines.size()));
    for (const std::string &text : kept_lines) {
        const VOND_STRING line(text.c_str());
        const int32_t year = get_field_as_int(1, line, ",");
        // The season must be set before the averages are loaded, since they are those of the
        // import year and each line may name another one.
        database->historical_season = year;
        import_league_averages(false);
        VOND_STRING id_field("");
        get_field_text(",", 0, line, &id_field);
        const std::string id = lower_cased(id_field.c_str());
        const auto found = master_by_id.find(id);
        // An id without a Master row is passed over silently, yet the dialog still advances so
        // that it reaches its total.
        if (found != master_by_id.end()) {
            database->historical_player_id.set(id.c_str());
            int32_t built_season = year;
            add_selected_player(create_historical_player(found->second, true, false, year, &built_season),
                                built_season);
        }
        step_progress_bar_dialog();
    }
    close_progress_bar_dialog();
    list_file.close();
    return true;
}

bool HISTORICAL_IMPORTER_BASE::import_player_by_id()
{
    if (!load_player_rows())
        return false;
    database->historical_import_league_id = app_state.current_league_id;
    league_id = app_state.current_league_id;
    import_league_averages(false);
    // The totals must be ready before the loop, because each added player has his fielding rated.
    build_player_fielding_totals();
    // The loop walks a copy, so it stays valid even if a call inside it changes master_rows.
    const HISTORICAL_ROWS rows = master_rows;
    for (const HISTORICAL_ROW &row : rows) {
        int32_t built_season = import_year();
        add_selected_player(create_historical_player(row, false, false, 0, &built_season), built_season);
    }
    return true;
}

void HISTORICAL_IMPORTER_BASE::build_player_fielding_totals()
{
    if (!database->world)
        return;
    const int32_t current_year = database->world->current_date.year;
    auto add_lines = [this](auto wanted) {
        for (const PLAYER *player : database->active_players)
            for (int32_t i = 0; i < player->fielding_lines_2.count(); ++i) {
                const BASIC_FIELDING_STATS *line = player->fielding_lines_2.get(i);
                // The bounds match fielding_totals, whose indexes run from 0 to 10; a line with
                // another position would write outside the array.
                if (line && line->position >= 0 && line->position < IMPORTER_FIELDING_POSITIONS && wanted(*line))
                    fielding_totals[line->position].add_basic_stats(*line);
            }
    };
    // In a world of 2024 this takes the lines of 2024 and 2023.
    add_lines([current_year](const BASIC_FIELDING_STATS &line) {
        return line.year == current_year || line.year == current_year - 1;
    });
    if (fielding_totals[3].po == 0)
        add_lines([](const BASIC_FIELDING_STATS &) { return true; });
    for (int position = 1; position <= 9; ++position) {
        FIELDING_STATS &totals = fielding_totals[position];
        // Plays per nine innings, skipped without innings to avoid dividing by zero. With 300
        // putouts, 400 assists, 100 double plays and 1200 innings the range is 9 * 800 / 1200 =
        // 6.0.
        if (totals.ip != 0)
            totals.range = 9.0 * (totals.po + totals.a + totals.dp) / totals.ip;
    }
}

PLAYER *HISTORICAL_IMPORTER_BASE::add_selected_player(std::unique_ptr<PLAYER> created, int32_t built_season)
{
    if (!created)
        return nullptr;
    // The plain pointer is taken before the move, which leaves created empty; from then on the
    // database owns the player.
    PLAYER *player = created.get();
    player->free_agent = 1;
    database->add_player(std::move(created));
    compute_imported_fielding_ratings(player);
    database->scout_by_agency(player->player_id);

    const CALENDAR_DATE today = database->world ? database->world->current_date : CALENDAR_DATE();
    // In a world of 2024, a player built as of 1954 has his birth year moved by 70, so he keeps
    // the age he had in that season.
    shift_historical_birth_year(player, today.year - built_season);
    int age = historical_age_on(player->date_of_birth, today);
    // An age below 15 is replaced by 21 plus his seasons of experience, counted by year: in 2024
    // with 3 seasons he is born in 2000. The age is read again because the college test below uses
    // it.
    if (age < 15) {
        set_historical_birth_year(player, today.year - player->experience - 21);
        age = historical_age_on(player->date_of_birth, today);
    }
    // Valued only after the birth year is final.
    player->compute_values();
    if (database->historical_into_draft_pool) {
        player->draft_eligible = 1;
        player->college = age >= 20 ? 1 : 0;
        // league_id must have been set by the run before the first player is added.
        player->draft_league_id = league_id;
    }
    return player;
}

// The old size is saved before the body overwrites it. Scopes can nest: an inner one saves 1 and
// puts 1 back.
SMALL_STRING_SCOPE::SMALL_STRING_SCOPE() : saved(default_minimum_string_size)
{
    default_minimum_string_size = 1;
}

SMALL_STRING_SCOPE::~SMALL_STRING_SCOPE()
{
    default_minimum_string_size = saved > 0 ? saved : 0;
}

bool fits_roster_slot(const ROW_FIELDS &master_row, int slot_code)
{
    if (slot_code <= 10) {
        // Slots 1 to 9 read columns 46 to 54, so slot 4 reads column 49; slot 10 reads column 46,
        // the same as slot 1.
        const int column = slot_code == 10 ? 46 : 45 + slot_code;
        return master_row.number(column) > 150;
    }
    int grades = 0;
    // Counts how many of the twelve columns hold a positive number; each comparison adds 0 or 1.
    for (int column = 34; column <= 45; ++column)
        grades += master_row.number(column) > 0;
    // Slot 11 asks for three grades and the slots above it for two. A row with 120 in column 46
    // and two grades fits slot 12 but not slot 11.
    return master_row.number(46) > 100 && grades >= (slot_code >= 12 ? 2 : 3);
}
