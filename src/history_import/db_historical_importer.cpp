// db_historical_importer.cpp - reading the packed database and selecting
// its lines. The file is outside data: its line count is checked against
// what the file can still hold before anything is kept, and a damaged line
// ends the read with failure.
#include "history_import/db_historical_importer.h"

#include <string>

#include "model/world/database.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "setup/historical/historical_folder.h"
#include "ui/game/progress_dialog.h"

namespace {

// Reads the packed database into memory and picks out the rows a league, team or player run needs.
// read_odb_file fills db_entries, which owns the lines, and by_kind, which points into it; the
// load methods then build an ordered list of steps for run_selection. The order matters because
// later tests ask is_selected_player about ids that earlier steps added. sort_database and
// load_team_rows work on lines already read, while the other load methods read the file first.
constexpr int32_t LINES_PER_PROGRESS_STEP = 10000;
constexpr int64_t SMALLEST_LINE_BYTES = 3;   // kind and length

class PACKED_KEEPER : public HISTORICAL_IMPORTER_BASE::ROW_KEEPER {
public:
    explicit PACKED_KEEPER(const HISTORICAL_ROW &row) : row(row) {}
    HISTORICAL_ROW keep() override { return row; }

private:
    HISTORICAL_ROW row;
};

// Fits kinds with the player id in column 0 and the year in column 1. Awards carry the year in
// column 2 and master rows have the player id in column 1, so neither may go through here.
int32_t year_of(const ROW_FIELDS &row)
{
    return row.number(1);
}

}   // namespace

DB_HISTORICAL_IMPORTER::DB_HISTORICAL_IMPORTER(DATABASE *database) : HISTORICAL_IMPORTER_BASE(database) {}

DB_HISTORICAL_IMPORTER::~DB_HISTORICAL_IMPORTER() = default;

bool DB_HISTORICAL_IMPORTER::import_historical_league(bool read_packed_file)
{
    SMALL_STRING_SCOPE small_strings;
    return import_league_run(read_packed_file);
}

// An out-of-range kind gets a shared empty list, static so that the returned reference stays
// valid. The pointers belong to db_entries and end with the next read_odb_file.
const std::vector<const DB_ENTRY *> &DB_HISTORICAL_IMPORTER::entries_of_kind(int kind) const
{
    static const std::vector<const DB_ENTRY *> none;
    return kind >= 0 && kind < HISTORICAL_KIND_COUNT ? by_kind[kind] : none;
}

bool DB_HISTORICAL_IMPORTER::read_odb_file()
{
    // The work lists go first, because their rows were built from the entries the next statement
    // destroys.
    clear_work_lists();
    db_entries.clear();
    // by_kind holds bare pointers into db_entries, so the two have to be emptied together. If the
    // file then cannot be opened, both stay empty and the lines of an earlier read are gone.
    for (auto &list : by_kind)
        list.clear();
    FOLDER folder;
    if (!point_at_historical_folder(database->historical_folder.c_str(), &folder))
        return false;
    std::unique_ptr<DATA_FILE> file = open_data_file(folder, PACKED_DATABASE_FILE, DATA_FILE_READ, BYTE_ORDER_HEADER);
    if (!file)
        return false;
    int32_t count = 0;
    // With 300 bytes left after the count, at most 300 / 3 = 100 lines are accepted. The test has
    // to come before the reserve below, or a damaged count could ask for a huge allocation.
    if (!file->get_int32(&count) || count < 0 || count > file->remaining() / SMALLEST_LINE_BYTES) {
        close_data_file(file);
        return false;
    }
    open_progress_bar_dialog("Please wait...", "Loading Database", count / LINES_PER_PROGRESS_STEP);
    SMALL_STRING_SCOPE small_strings;
    db_entries.reserve(static_cast<size_t>(count));
    bool is_whole = true;
    for (int32_t i = 0; i < count; ++i) {
        auto entry = std::make_unique<DB_ENTRY>();
        // A damaged line leaves the loop rather than the method, so the file and the dialog are
        // still closed. The entry itself is freed, as it has not been moved into db_entries.
        if (!entry->get_from_data_device(file.get())) {
            is_whole = false;
            break;
        }
        const int kind = entry->kind;
        // The header test applies only while the kind's list is empty: of header, row, header the
        // first is dropped and the third kept as data. Dropped headers still go into db_entries,
        // as do lines of a kind too high for by_kind.
        if (kind < HISTORICAL_KIND_COUNT
            && !(by_kind[kind].empty() && is_header_row(kind, HISTORICAL_ROW(entry.get()))))
            by_kind[kind].push_back(entry.get());
        // Moved last, since the lines above still use entry. The DB_ENTRY keeps its address, so
        // the pointer in by_kind stays valid.
        db_entries.push_back(std::move(entry));
        if (i % LINES_PER_PROGRESS_STEP == 1)
            step_progress_bar_dialog();
    }
    close_data_file(file);
    close_progress_bar_dialog();
    return is_whole;
}

// A kind without lines visits nothing and still succeeds, so it reads as an empty table.
bool DB_HISTORICAL_IMPORTER::scan_rows(int kind, const ROW_VISITOR &visit)
{
    for (const DB_ENTRY *entry : entries_of_kind(kind)) {
        const HISTORICAL_ROW row(entry);
        PACKED_KEEPER keeper(row);
        visit(row, keeper);
    }
    return true;
}

bool DB_HISTORICAL_IMPORTER::sort_database(bool skip_present_players)
{
    clear_work_lists();
    if (!include_players())
        return true;
    const SELECTION_RULES rules = selection_rules();
    const bool n = rules.neutralized;
    auto is_selected = [this](const ROW_FIELDS &row) { return is_selected_player(row.field(0)); };
    auto window = [rules](int32_t y) { return rules.all_eras || rules.statistics_years(y); };
    auto history = [rules](int32_t y) { return rules.all_eras || rules.honours_years(y); };
    // True where only selected players' rows count. With year 1950 and history on, 1950 gives
    // false and 1951 true; with history off both give true.
    auto restricted = [rules](int32_t y) { return !rules.all_eras && (!rules.history || y > rules.year); };
    auto in_window = [window](const ROW_FIELDS &row) { return window(year_of(row)); };
    // The database is searched only for rows of the import year with skip_present_players set. The
    // choice is made row by row, so a row of another year that rules.selects accepts can still add
    // a present player.
    auto select = [this, rules, skip_present_players](const ROW_FIELDS &row) {
        const int32_t y = year_of(row);
        const char *id = row.field(0);
        if (!rules.selects(y) || is_selected_player(id))
            return;
        if (y != rules.year || !skip_present_players || !database->find_player_by_historical_id(id))
            add_player_id(id);
    };
    auto honours = [history, restricted, is_selected](int32_t y, const ROW_FIELDS &row) {
        return history(y) && !(restricted(y) && !is_selected(row));
    };
    auto honours_by_year = [honours](const ROW_FIELDS &row) { return honours(year_of(row), row); };

    std::vector<SELECTION_STEP> steps;
    // A neutralized run takes its players from the BATTING2 and PITCHING2 rows further down, so
    // the action is left empty here and the check after pitching lets the run pass.
    steps.push_back({KIND_BATTING, &batting_rows, in_window, n ? ROW_ACTION() : ROW_ACTION(select)});
    steps.push_back({KIND_PITCHING, &pitching_rows, in_window, n ? ROW_ACTION() : ROW_ACTION(select)});
    steps.push_back(check_step([this, n] { return n || !player_ids.empty(); }));
    // rules.neutralized has to pass by itself: in such a run no step has added an id yet, so
    // is_selected would turn the rows away.
    steps.push_back({KIND_FIELDING, &fielding_rows, [rules, window, is_selected](const ROW_FIELDS &row) {
                         const int32_t y = year_of(row);
                         return window(y)
                                && (rules.all_eras || (rules.history && y <= rules.year) || rules.neutralized
                                    || is_selected(row));
                     }});
    steps.push_back({KIND_FIELDING_OF, &fielding_of_rows, [rules, window, restricted, is_selected](const ROW_FIELDS &row) {
                         const int32_t y = year_of(row);
                         return window(y) && !(restricted(y) && !rules.neutralized && !is_selected(row));
                     }});
    steps.push_back({KIND_FIELDING2, &fielding2_rows, in_window});
    if (n) {
        steps.push_back({KIND_BATTING2, &batting2_rows, in_window, select});
        steps.push_back({KIND_PITCHING2, &pitching2_rows, in_window, select});
        steps.push_back({KIND_FIELDING_OF2, &fielding_of2_rows, in_window});
        steps.push_back(check_step([this] { return !player_ids.empty(); }));
    }
    steps.push_back({KIND_ALLSTAR, &allstar_rows, honours_by_year});
    steps.push_back({KIND_UNIFORM_NUMBERS, &uniform_number_rows,
                     [rules](const ROW_FIELDS &row) { return year_of(row) == rules.year; }});
    steps.push_back({KIND_AWARDS, &award_rows,
                     [honours](const ROW_FIELDS &row) { return honours(row.number(2), row); }});
    steps.push_back({KIND_HALL_OF_FAME, &hall_of_fame_rows, honours_by_year});
    steps.push_back({KIND_MASTER, &master_rows, [this](const ROW_FIELDS &row) { return is_selected_player(row.field(1)); }});

    open_progress_bar_dialog("Please wait...", "Sorting Database");
    const bool selected = run_selection(steps, false);
    close_progress_bar_dialog();
    return selected;
}

bool DB_HISTORICAL_IMPORTER::load_database()
{
    if (!read_odb_file())
        return false;
    const SELECTION_RULES rules = selection_rules();
    auto statistics = [this, rules](const ROW_FIELDS &row) {
        return rules.all_eras || (rules.in_window(year_of(row)) && is_selected_player(row.field(0)));
    };
    // Every statistics kind by the window and the player, whatever H.
    std::vector<SELECTION_STEP> steps = {debut_master_step()};
    // These follow the master step because their test asks for selected players. One test fills
    // four parameters here, where the CSV importer passes three different ones.
    for (SELECTION_STEP &step : debut_statistics_steps(statistics, statistics, statistics, statistics))
        steps.push_back(std::move(step));
    return run_selection(steps, false);
}

bool DB_HISTORICAL_IMPORTER::load_team_rows(const char *team_id)
{
    clear_work_lists();
    const SELECTION_RULES rules = selection_rules();
    // A std::string must not be built from a null pointer, hence the fallback. The action below
    // captures its own copy.
    const std::string team = team_id ? team_id : "";
    auto in_window = [rules](const ROW_FIELDS &row) { return rules.in_window(year_of(row)); };
    auto selected_in_window = [this, rules](int32_t y, const ROW_FIELDS &row) {
        return rules.in_window(y) && is_selected_player(row.field(0));
    };
    auto selected_by_year = [selected_in_window](const ROW_FIELDS &row) { return selected_in_window(year_of(row), row); };
    auto statistics_years = [rules](const ROW_FIELDS &row) { return rules.statistics_years(year_of(row)); };
    // Only an import-year row of this team adds an id, yet in_window keeps rows of other teams and
    // players too. The batting list cannot be limited to selected players while it is scanned,
    // since a pitching row may add one later.
    auto team_player = [this, rules, team](const ROW_FIELDS &row) {
        if (year_of(row) == rules.year && team == row.field(3))
            add_player_id(row.field(0));
    };

    std::vector<SELECTION_STEP> steps;
    steps.push_back({KIND_BATTING, &batting_rows, in_window, team_player});
    steps.push_back({KIND_PITCHING, &pitching_rows, in_window, team_player});
    steps.push_back(check_step([this] { return !player_ids.empty(); }));
    steps.push_back({KIND_FIELDING, &fielding_rows, selected_by_year});
    steps.push_back({KIND_FIELDING_OF, &fielding_of_rows, selected_by_year});
    steps.push_back({KIND_FIELDING2, &fielding2_rows, statistics_years});
    if (rules.neutralized) {
        steps.push_back({KIND_BATTING2, &batting2_rows, statistics_years});
        steps.push_back({KIND_PITCHING2, &pitching2_rows, statistics_years});
        steps.push_back({KIND_FIELDING_OF2, &fielding_of2_rows, statistics_years});
    }
    steps.push_back({KIND_HALL_OF_FAME, &hall_of_fame_rows, selected_by_year});
    steps.push_back({KIND_ALLSTAR, &allstar_rows, selected_by_year});
    steps.push_back({KIND_UNIFORM_NUMBERS, &uniform_number_rows,
                     [rules](const ROW_FIELDS &row) { return year_of(row) == rules.year; }});
    steps.push_back({KIND_AWARDS, &award_rows,
                     [selected_in_window](const ROW_FIELDS &row) { return selected_in_window(row.number(2), row); }});
    steps.push_back({KIND_MASTER, &master_rows, [this](const ROW_FIELDS &row) { return is_selected_player(row.field(1)); }});
    return run_selection(steps, false);
}

bool DB_HISTORICAL_IMPORTER::load_all_rows()
{
    if (!read_odb_file())
        return false;
    wanted_player_id();
    return run_selection(all_rows_steps(), false);
}

bool DB_HISTORICAL_IMPORTER::load_player_rows()
{
    if (!read_odb_file())
        return false;
    const std::string wanted = wanted_player_id();
    const SELECTION_RULES rules = selection_rules();
    auto selected_in_window = [this, rules](int32_t y, const ROW_FIELDS &row) {
        return rules.in_window(y) && is_selected_player(row.field(0));
    };
    auto selected_by_year = [selected_in_window](const ROW_FIELDS &row) { return selected_in_window(year_of(row), row); };

    std::vector<SELECTION_STEP> steps;
    steps.push_back(named_master_step(wanted, true));
    // If no master row fits the wanted player, the run ends before the statistics are scanned.
    steps.push_back(check_step([this] { return !master_rows.empty(); }));
    steps.push_back({KIND_BATTING, &batting_rows, selected_by_year});
    steps.push_back({KIND_PITCHING, &pitching_rows, selected_by_year});
    steps.push_back(check_step([this] { return !player_ids.empty(); }));
    for (auto [kind, list] : {std::pair{KIND_FIELDING, &fielding_rows}, {KIND_FIELDING_OF, &fielding_of_rows},
                              {KIND_FIELDING2, &fielding2_rows}})
        steps.push_back({kind, list, selected_by_year});
    if (rules.neutralized)
        for (auto [kind, list] : {std::pair{KIND_BATTING2, &batting2_rows}, {KIND_PITCHING2, &pitching2_rows},
                                  {KIND_FIELDING_OF2, &fielding_of2_rows}})
            steps.push_back({kind, list, selected_by_year});
    steps.push_back({KIND_ALLSTAR, &allstar_rows, selected_by_year});
    steps.push_back({KIND_UNIFORM_NUMBERS, &uniform_number_rows,
                     [rules](const ROW_FIELDS &row) { return year_of(row) == rules.year; }});
    steps.push_back({KIND_AWARDS, &award_rows,
                     [selected_in_window](const ROW_FIELDS &row) { return selected_in_window(row.number(2), row); }});
    return run_selection(steps, false);
}
