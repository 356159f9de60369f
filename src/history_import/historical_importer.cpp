// historical_importer.cpp - the row selections of the CSV importer. Rows are
// tested on single fields of the raw line and split only when kept; both
// see the same columns because a comma inside quotes never separates.
#include "history_import/historical_importer.h"

#include <cstring>
#include <string>
#include <vector>

#include "history_import/historical_table.h"
#include "model/world/database.h"
#include "model/world/sim_interrupt.h"
#include "platform/folder.h"
#include "setup/historical/historical_folder.h"
#include "ui/game/progress_dialog.h"
#include "utilities/program_log.h"

namespace {

// Reads the CSV tables of a historical folder and keeps the rows a league, team or player run
// needs. The load methods build ordered steps for run_selection; scan_rows opens the table of one
// kind and shows its raw lines to a visitor. CSV_KEEPER splits a line only when it is kept and
// stores the result in owned_rows, so kept rows depend on the importer that read them. Steps that
// add player ids have to come before those whose tests ask is_selected_player.
class CSV_KEEPER : public HISTORICAL_IMPORTER_BASE::ROW_KEEPER {
public:
    CSV_KEEPER(const RAW_CSV_LINE &line, std::vector<std::unique_ptr<CSV_FIELD_LIST>> &owned)
        : line(line), owned(owned)
    {
    }
    HISTORICAL_ROW keep() override
    {
        // Splits once: a later call for the same line returns the list made first, which matters
        // when a Master line goes into two work lists. kept stays valid while owned grows, because
        // the vector moves its unique_ptrs and not the lists they point to.
        if (!kept) {
            VOND_STRING text(line.quoted_text().c_str());
            owned.push_back(make_csv_field_list(&text));
            kept = owned.back().get();
        }
        return HISTORICAL_ROW(kept);
    }

private:
    // Only a reference, so a keeper is good just for the visit of its line; scan_rows makes a new
    // one for each.
    const RAW_CSV_LINE &line;
    std::vector<std::unique_ptr<CSV_FIELD_LIST>> &owned;
    const CSV_FIELD_LIST *kept = nullptr;
};

int32_t year_of(const ROW_FIELDS &row)
{
    return row.number(1);
}

// Awards hold the year in column 2, which is why the honours tests take the year as an argument
// instead of reading it from the row.
int32_t award_year_of(const ROW_FIELDS &row)
{
    return row.number(2);
}

}   // namespace

HISTORICAL_IMPORTER::HISTORICAL_IMPORTER(DATABASE *database) : HISTORICAL_IMPORTER_BASE(database) {}

HISTORICAL_IMPORTER::~HISTORICAL_IMPORTER() = default;

bool HISTORICAL_IMPORTER::scan_rows(int kind, const ROW_VISITOR &visit)
{
    FOLDER folder;
    const char *name = historical_file_name(kind);
    // A damaged table stops the run before its rows reach the league.
    std::string fault;
    // A folder that cannot be found counts as a missing table, so both cases take the path at the
    // end of the method.
    const HISTORICAL_TABLE_READ read = !point_at_historical_folder(database->historical_folder.c_str(), &folder)
                                           ? HISTORICAL_TABLE_READ::MISSING
                                           : read_historical_table(
        folder, name, kind,
        [&](int32_t line_number, const RAW_CSV_LINE &line) {
            if (line_number > 1) {
                CSV_KEEPER keeper(line, owned_rows);
                visit(line, keeper);
            }
            return true;
        },
        &fault);
    switch (read) {
    case HISTORICAL_TABLE_READ::READ:
    case HISTORICAL_TABLE_READ::STOPPED:
        return true;
    case HISTORICAL_TABLE_READ::DAMAGED:
        return refuse_table(fault);
    case HISTORICAL_TABLE_READ::MISSING:
        break;
    }
    // A missing table fails the scan unless it is one of the program's own kinds; those give no
    // rows, a log line and success.
    if (!is_own_historical_file(kind))
        return false;
    // The public data set has none of the program's own files.
    add_to_log_file(importer_name(), (std::string("No ") + name + " in the historical database; read as empty").c_str());
    return true;
}

bool HISTORICAL_IMPORTER::load_league_rows(bool players_only)
{
    if (!include_players())
        return true;
    clear_work_lists();
    const SELECTION_RULES rules = selection_rules();
    const bool n = rules.neutralized;
    auto is_selected = [this](const ROW_FIELDS &row) { return is_selected_player(row.field(0)); };
    auto statistics = [rules](const ROW_FIELDS &row) {
        return rules.all_eras || rules.statistics_years(year_of(row));
    };
    // rules.neutralized passes by itself because in such a run the fielding steps come before the
    // BATTING2 and PITCHING2 steps that select the players; is_selected could not yet find them.
    auto fielding = [rules, is_selected](const ROW_FIELDS &row) {
        const int32_t y = year_of(row);
        return rules.all_eras
               || (rules.statistics_years(y) && ((rules.history && y <= rules.year) || rules.neutralized || is_selected(row)));
    };
    // Has no pass for neutralized runs, so its steps must come after the players are selected.
    // With year 1960 and history off, a 1958 row within the statistics years is kept for a
    // selected player and dropped for another; with history on it is kept for both.
    auto own_fielding = [rules, is_selected](const ROW_FIELDS &row) {
        const int32_t y = year_of(row);
        return rules.all_eras || (rules.statistics_years(y) && ((rules.history && y <= rules.year) || is_selected(row)));
    };
    // players_only leaves out a player the database already has, but only on rows of the import
    // year. The test for an already selected id keeps it from being added again by the player's
    // next row.
    auto select_player = [this, rules, players_only](const ROW_FIELDS &row) {
        const int32_t y = year_of(row);
        if (!rules.selects(y) || is_selected_player(row.field(0)))
            return;
        if (y == rules.year && players_only && database->find_player_by_historical_id(row.field(0)))
            return;
        add_player_id(row.field(0));
    };
    auto honours = [rules, is_selected](int32_t y, const ROW_FIELDS &row) {
        return rules.all_eras || (rules.honours_years(y) && (rules.history || is_selected(row)));
    };

    std::vector<SELECTION_STEP> steps;
    steps.push_back({KIND_BATTING, &batting_rows, statistics, n ? ROW_ACTION() : ROW_ACTION(select_player)});
    steps.push_back({KIND_PITCHING, &pitching_rows, statistics, n ? ROW_ACTION() : ROW_ACTION(select_player)});
    // Without neutralized, a run that found no players ends here, before the fielding tables are
    // read. A neutralized run cannot be judged yet, as its players come from later steps.
    steps.push_back(check_step([this, n] { return n || !player_ids.empty(); }));
    steps.push_back({KIND_FIELDING, &fielding_rows, fielding});
    steps.push_back({KIND_FIELDING_OF, &fielding_of_rows, fielding});
    if (!n) {
        steps.push_back({KIND_FIELDING2, &fielding2_rows, own_fielding});
    } else {
        steps.push_back({KIND_BATTING2, &batting2_rows, statistics, select_player});
        steps.push_back({KIND_PITCHING2, &pitching2_rows, statistics, select_player});
        steps.push_back({KIND_FIELDING2, &fielding2_rows, own_fielding});
        steps.push_back({KIND_FIELDING_OF2, &fielding_of2_rows, own_fielding});
    }
    steps.push_back({KIND_ALLSTAR, &allstar_rows, [honours](const ROW_FIELDS &row) { return honours(year_of(row), row); }});
    steps.push_back({KIND_UNIFORM_NUMBERS, &uniform_number_rows,
                     [rules](const ROW_FIELDS &row) { return year_of(row) == rules.year; }});
    steps.push_back({KIND_AWARDS, &award_rows, [honours](const ROW_FIELDS &row) { return honours(award_year_of(row), row); }});
    // Fields 6 and 7 must match exactly, case included. The year limit holds even with all_eras,
    // and the player need not be selected.
    steps.push_back({KIND_HALL_OF_FAME, &hall_of_fame_rows, [rules](const ROW_FIELDS &row) {
                         return year_of(row) <= rules.year && std::strcmp(row.field(6), "Y") == 0
                                && std::strcmp(row.field(7), "Player") == 0;
                     }});
    SELECTION_STEP master{KIND_MASTER, &master_rows, [this, rules](const ROW_FIELDS &row) {
                              return rules.all_eras || is_selected_player(row.field(1));
                          }};
    // One Master line can go into both lists, since each has its own test: master_rows by the
    // player id in column 1, manager_master_rows by a column 2 of two or more characters.
    master.second_list = &manager_master_rows;
    master.second_keep = [](const ROW_FIELDS &row) { return std::strlen(row.field(2)) > 1; };
    steps.push_back(master);
    steps.push_back({KIND_MANAGERS, &manager_rows, [rules](const ROW_FIELDS &row) { return year_of(row) <= rules.year; }});

    open_progress_bar_dialog("Please wait...", "Loading Database");
    const bool selected = run_selection(steps, true);
    close_progress_bar_dialog();
    return selected;
}

bool HISTORICAL_IMPORTER::load_database()
{
    clear_work_lists();
    const SELECTION_RULES rules = selection_rules();
    auto is_selected = [this](const ROW_FIELDS &row) { return is_selected_player(row.field(0)); };
    auto statistics = [rules, is_selected](const ROW_FIELDS &row) {
        return rules.all_eras || (rules.in_window(year_of(row)) && is_selected(row));
    };
    auto own_fielding = [rules, is_selected](const ROW_FIELDS &row) {
        const int32_t y = year_of(row);
        return rules.all_eras || (rules.statistics_years(y) && ((rules.history && y <= rules.year) || is_selected(row)));
    };
    auto neutral_statistics = [rules](const ROW_FIELDS &row) {
        return rules.all_eras || rules.statistics_years(year_of(row));
    };

    open_progress_bar_dialog("Please wait...", "Loading Database", 4);
    const SELECTION_STEP master = debut_master_step();
    // Run separately so that a failure can be reported before the statistics tables are read. The
    // second run builds on the players selected here, so the work lists must not be cleared
    // between the two.
    if (!run_selection({master}, true)) {
        request_sim_interrupt(
            true, VOND_STRING("Could not find historical database file Master.csv! Please check your database path in the league options!"),
            SIM_INTERRUPT_NO_PAGE, 0);
        close_progress_bar_dialog();
        return false;
    }
    const std::vector<SELECTION_STEP> steps =
        debut_statistics_steps(statistics, own_fielding, neutral_statistics, own_fielding);
    const bool selected = run_selection(steps, false);
    close_progress_bar_dialog();
    return selected;
}

// The steps run only after this method has returned, so they hold copies of both tests. The
// callers pass lambdas, which become temporary function objects that end with the call; a captured
// reference to one would dangle.
void HISTORICAL_IMPORTER::add_own_and_honour_steps(std::vector<SELECTION_STEP> *steps, const ROW_TEST &own_fielding,
                                                   const HONOURS_TEST &honours)
{
    const SELECTION_RULES rules = selection_rules();
    steps->push_back({KIND_FIELDING2, &fielding2_rows, own_fielding});
    if (rules.neutralized) {
        // Goes by the years alone, so rows of unselected players are kept too; the FIELDING_OF2
        // rows take the stricter own_fielding.
        auto neutral = [rules](const ROW_FIELDS &row) { return rules.statistics_years(year_of(row)); };
        steps->push_back({KIND_BATTING2, &batting2_rows, neutral});
        steps->push_back({KIND_PITCHING2, &pitching2_rows, neutral});
        steps->push_back({KIND_FIELDING_OF2, &fielding_of2_rows, own_fielding});
    }
    steps->push_back({KIND_ALLSTAR, &allstar_rows, [honours](const ROW_FIELDS &row) { return honours(year_of(row), row); }});
    steps->push_back({KIND_UNIFORM_NUMBERS, &uniform_number_rows,
                      [rules](const ROW_FIELDS &row) { return year_of(row) == rules.year; }});
    steps->push_back({KIND_AWARDS, &award_rows, [honours](const ROW_FIELDS &row) { return honours(award_year_of(row), row); }});
}

bool HISTORICAL_IMPORTER::load_team_rows(const char *team_id)
{
    clear_work_lists();
    const SELECTION_RULES rules = selection_rules();
    const std::string team = team_id ? team_id : "";
    auto is_selected = [this](const ROW_FIELDS &row) { return is_selected_player(row.field(0)); };
    auto in_window = [rules](const ROW_FIELDS &row) { return rules.in_window(year_of(row)); };
    auto selected_in_window = [rules, is_selected](const ROW_FIELDS &row) {
        return rules.in_window(year_of(row)) && is_selected(row);
    };
    auto own_fielding = [rules, is_selected](const ROW_FIELDS &row) {
        const int32_t y = year_of(row);
        return rules.statistics_years(y) && ((rules.history && y <= rules.year) || is_selected(row));
    };
    // A player of this team in the import year is selected, and in_window has kept that player's
    // rows from other years and teams as well, so the earlier career is at hand.
    auto team_player = [this, rules, team](const ROW_FIELDS &row) {
        if (year_of(row) == rules.year && team == row.field(3))
            add_player_id(row.field(0));
    };
    // A fixed span in place of rules.honours_years: with year 1975 it takes 1950 to 1975, both
    // ends included, which is 26 seasons. The player must be selected even with history on.
    auto honours = [rules, is_selected](int32_t y, const ROW_FIELDS &row) {
        return y >= rules.year - 25 && y <= rules.year && is_selected(row);
    };

    std::vector<SELECTION_STEP> steps;
    steps.push_back({KIND_BATTING, &batting_rows, in_window, team_player});
    steps.push_back({KIND_PITCHING, &pitching_rows, in_window, team_player});
    steps.push_back(check_step([this] { return !player_ids.empty(); }));
    steps.push_back({KIND_FIELDING, &fielding_rows, selected_in_window});
    steps.push_back({KIND_FIELDING_OF, &fielding_of_rows, selected_in_window});
    add_own_and_honour_steps(&steps, own_fielding, honours);
    // Comes after batting and pitching, which both add ids; a master row read sooner could belong
    // to a player not yet selected.
    steps.push_back({KIND_MASTER, &master_rows, [this](const ROW_FIELDS &row) { return is_selected_player(row.field(1)); }});

    open_progress_bar_dialog("Please wait...", "Loading Database", 4);
    const bool selected = run_selection(steps, false);
    close_progress_bar_dialog();
    return selected;
}

bool HISTORICAL_IMPORTER::load_all_rows()
{
    clear_work_lists();
    wanted_player_id();
    const std::vector<SELECTION_STEP> steps = all_rows_steps();
    open_progress_bar_dialog("Please wait...", "Loading Database", 4);
    const bool selected = run_selection(steps, false);
    close_progress_bar_dialog();
    return selected;
}

bool HISTORICAL_IMPORTER::load_player_rows()
{
    clear_work_lists();
    const std::string wanted = wanted_player_id();
    const SELECTION_RULES rules = selection_rules();
    auto is_selected = [this](const ROW_FIELDS &row) { return is_selected_player(row.field(0)); };
    auto selected_in_window = [rules, is_selected](const ROW_FIELDS &row) {
        return rules.in_window(year_of(row)) && is_selected(row);
    };
    // With history on, rows up to the import year are kept for other players too, not just the
    // wanted one. The honours test below is equally wide, while the main statistics stay limited
    // to selected players.
    auto own_fielding = [rules, is_selected](const ROW_FIELDS &row) {
        const int32_t y = year_of(row);
        return rules.statistics_years(y) && ((rules.history && y <= rules.year) || is_selected(row));
    };
    auto honours = [rules, is_selected](int32_t y, const ROW_FIELDS &row) {
        return rules.honours_years(y) && (rules.history || is_selected(row));
    };

    std::vector<SELECTION_STEP> steps;
    steps.push_back(named_master_step(wanted, false));
    // A wanted player without a master row ends the run before the statistics tables are read.
    steps.push_back(check_step([this] { return !master_rows.empty(); }));
    steps.push_back({KIND_BATTING, &batting_rows, selected_in_window});
    steps.push_back({KIND_PITCHING, &pitching_rows, selected_in_window});
    steps.push_back(check_step([this] { return !player_ids.empty(); }));
    steps.push_back({KIND_FIELDING, &fielding_rows, selected_in_window});
    steps.push_back({KIND_FIELDING_OF, &fielding_of_rows, selected_in_window});
    add_own_and_honour_steps(&steps, own_fielding, honours);

    open_progress_bar_dialog("Please wait...", "Loading Database", 4);
    const bool selected = run_selection(steps, false);
    close_progress_bar_dialog();
    return selected;
}
