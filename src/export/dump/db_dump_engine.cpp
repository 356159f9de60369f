// db_dump_engine.cpp - the dump's engine: its making, the driver over the
// table steps, the progress text, Escape, and its end.
#include "export/dump/db_dump_engine.h"

#include <string>

#include "app/app_state.h"
#include "export/dump/dump_options.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/data_file.h"
#include "platform/input.h"
#include "platform/main_window.h"
#include "platform/mysql/mysql_database.h"
#include "platform/platform_clock.h"
#include "reports/engine/option_list.h"
#include "ui/game/progress_dialog.h"
#include "utilities/program_log.h"
#include "utilities/system_routines.h"

namespace {

// Drives a database dump through a fixed table of steps, each switched by an option of a profile.
// The constructor binds the profile, makes it if missing and fills its gaps; dump() then copies
// the general switches, walks the steps in order and calls the member function that writes each
// chosen table. Before each table is_running() lets the window handle messages and looks for
// Escape, and show_progress() renews the text at intervals. An engine that got no profile can
// still be destroyed normally, but its dump() refuses to run.
constexpr uint64_t PUMP_INTERVAL_MS = 300;
constexpr uint64_t PROGRESS_INTERVAL_MS = 800;
constexpr uint8_t ESCAPE_CHARACTER = 27;

uint64_t last_progress_time = 0;   // process-wide, as the one dump at a time

using GROUP = bool (*)(DB_DUMP_ENGINE &engine, int32_t table_type);

// One row of the steps: its first option, how many numbered tables it has
// (0: one, unnumbered) and its group.
struct DUMP_STEP {
    // Table number t of a row is switched by option first_option + t, so rows must not overlap:
    // the two game tables use 15 and 16, and the next row starts at 17.
    int32_t first_option;
    // 0 and 1 both mean a single table; the difference is that 1 puts a number after the text, as
    // in "Leagues 1".
    int32_t tables;
    const char *group_text;
    GROUP group;
};

// Turns a member function into an ordinary function of type GROUP, so that steps with and without
// a table number fit one column. This form drops the number.
template <bool (DB_DUMP_ENGINE::*OPERATION)()> bool plain(DB_DUMP_ENGINE &engine, int32_t)
{
    return (engine.*OPERATION)();
}

template <bool (DB_DUMP_ENGINE::*OPERATION)(int32_t)> bool typed(DB_DUMP_ENGINE &engine, int32_t table_type)
{
    return (engine.*OPERATION)(table_type);
}

// In the order the dump writes them.
const DUMP_STEP DUMP_STEPS[] = {
    {3, 1, ": Leagues ", typed<&DB_DUMP_ENGINE::dump_leagues>},
    {4, 0, ": League Events", plain<&DB_DUMP_ENGINE::dump_league_events>},
    {5, 0, ": League History", plain<&DB_DUMP_ENGINE::dump_league_history>},
    {6, 0, ": League History All-Star", plain<&DB_DUMP_ENGINE::dump_league_history_all_star>},
    {7, 0, ": League History Batting Stats", plain<&DB_DUMP_ENGINE::dump_league_history_batting_stats>},
    {8, 0, ": League History Pitching Stats", plain<&DB_DUMP_ENGINE::dump_league_history_pitching_stats>},
    {9, 0, ": League History Fielding Stats", plain<&DB_DUMP_ENGINE::dump_league_history_fielding_stats>},
    {10, 0, ": League Playoff Fixtures", plain<&DB_DUMP_ENGINE::dump_league_playoff_fixtures>},
    {11, 0, ": League Playoffs", plain<&DB_DUMP_ENGINE::dump_league_playoffs>},
    {12, 0, ": Sub Leagues", plain<&DB_DUMP_ENGINE::dump_sub_leagues>},
    {13, 0, ": Divisions", plain<&DB_DUMP_ENGINE::dump_divisions>},
    {14, 0, ": Team  Relations", plain<&DB_DUMP_ENGINE::dump_team_relations>},
    {15, 2, ": Games ", typed<&DB_DUMP_ENGINE::dump_games>},
    {17, 7, ": Human Managers ", typed<&DB_DUMP_ENGINE::dump_human_managers>},
    {24, 0, ": Coaches", plain<&DB_DUMP_ENGINE::dump_coaches>},
    {25, 0, ": Parks", plain<&DB_DUMP_ENGINE::dump_parks>},
    {26, 0, ": Nations", plain<&DB_DUMP_ENGINE::dump_geography>},
    {27, 0, ": Cities", plain<&DB_DUMP_ENGINE::dump_cities>},
    {28, 8, ": Players ", typed<&DB_DUMP_ENGINE::dump_players>},
    {36, 0, ": Players Career Batting", plain<&DB_DUMP_ENGINE::dump_players_career_batting_stats>},
    {37, 0, ": Players Game Batting", plain<&DB_DUMP_ENGINE::dump_players_game_batting>},
    {38, 0, ": Players Individual Batting", plain<&DB_DUMP_ENGINE::dump_players_individual_batting_stats>},
    {39, 0, ": Players At Bat Batting", plain<&DB_DUMP_ENGINE::dump_players_at_bat_batting_stats>},
    {40, 0, ": Players Career Pitching", plain<&DB_DUMP_ENGINE::dump_players_career_pitching_stats>},
    {41, 0, ": Players Game Pitching", plain<&DB_DUMP_ENGINE::dump_players_game_pitching_stats>},
    {42, 0, ": Players Career Fielding", plain<&DB_DUMP_ENGINE::dump_players_career_fielding_stats>},
    {43, 0, ": Players Awards", plain<&DB_DUMP_ENGINE::dump_players_awards>},
    {44, 0, ": Players Streak", plain<&DB_DUMP_ENGINE::dump_players_streak>},
    {45, 0, ": Players League Leader", plain<&DB_DUMP_ENGINE::dump_players_league_leader>},
    {46, 12, ": Teams ", typed<&DB_DUMP_ENGINE::dump_teams>},
    {58, 6, ": Teams history ", typed<&DB_DUMP_ENGINE::dump_team_history>},
};

}   // namespace

DB_DUMP_ENGINE::DB_DUMP_ENGINE(DB_DUMP_FORMAT dump_output_format, FOLDER *folder, bool to_mysql,
                               VOND_STRING profile_name)
    : output_folder(folder), write_to_mysql_database(to_mysql ? 1 : 0), format(dump_output_format)
{
    // Comes before the early return below because the destructor releases the buffer in each case,
    // even when no profile could be bound.
    acquire_key_buffer();
    dump_format = format;
    auto list = std::make_unique<OPTION_LIST>();
    bool exists = false;
    if (!bind_dump_profile(list.get(), profile_name, &exists))
        return;
    if (!exists)
        create_dump_profile(format, profile_name);
    list->load();
    // The options the file lacks (all of them when it could not be written)
    // count with the format's defaults.
    fill_dump_options_list(list.get(), format);
    // Set only once the list is complete; until then profile stays null, which is the sign dump()
    // tests for.
    profile = std::move(list);
    dump_replace_accents = profile->get_value(DUMP_OPTION_REPLACE_ACCENTS) != 0;
    if (format != DB_DUMP_FORMAT::CSV) {
        VOND_STRING prefix = profile->headers[0];
        prefix.trim();
        table_prefix = prefix.c_str();
    }
}

DB_DUMP_ENGINE::~DB_DUMP_ENGINE()
{
    // dump() has closed the file already when it ran to its end, so close_output_file() has to
    // accept being called with nothing open.
    close_output_file();
    release_key_buffer();
}

// Once it has answered false it goes on doing so until dump() sets running again. Besides
// answering, it empties the key buffer, so keys typed during a dump are used up here.
bool DB_DUMP_ENGINE::is_running()
{
    if (!running)
        return false;
    const uint64_t now = get_tick_count_ms();
    if (now - ::last_pump_time > PUMP_INTERVAL_MS) {
        pump_messages();
        ::last_pump_time = now;
    }
    // Escape anywhere in what was typed since the last look ends the dump.
    for (uint8_t key = get_key_from_buffer(); key != 0; key = get_key_from_buffer())
        if (key == ESCAPE_CHARACTER)
            running = 0;
    // The second way Escape can arrive. Setting last_key back to -1 keeps one press from being
    // counted again.
    if (last_key == ESCAPE_CHARACTER) {
        running = 0;
        last_key = -1;
    }
    return running != 0;
}

void DB_DUMP_ENGINE::show_progress()
{
    const uint64_t now = get_tick_count_ms();
    // Within 800 ms of the last update the text is left as it is, so the names of quick steps may
    // never appear. The time is shared by all engines and is not reset when a dump starts.
    if (now - last_progress_time < PROGRESS_INTERVAL_MS)
        return;
    last_progress_time = now;
    const std::string text =
        std::string(step_text.c_str()) + " (total lines: " + std::to_string(lines_written) + ")";
    update_progress_bar_dialog(text.c_str());
}

bool DB_DUMP_ENGINE::dump()
{
    const DATABASE *database = app_state.database;
    if (!database || !database->initialized || !database->world || database->world->leagues.count() == 0)
        return false;
    if (!profile) {
        error_msgbox("DB_DUMP_ENGINE::dump - Could not load settings profile");
        return false;
    }
    step_text.set("");
    running = 1;
    last_key = -1;
    // These switches count only at exactly 1, while the table options below count at any value but
    // 0.
    auto option_on = [this](int32_t id) { return profile->get_value(id) == 1; };
    drop_table = option_on(DUMP_OPTION_DROP_TABLE);
    create_table = option_on(DUMP_OPTION_CREATE_TABLE);
    include_field_names = option_on(DUMP_OPTION_FIELD_NAMES);
    quotes_if_empty = option_on(DUMP_OPTION_QUOTES_IF_EMPTY);
    null_if_empty = option_on(DUMP_OPTION_NULL_IF_EMPTY);
    extended_inserts = option_on(DUMP_OPTION_EXTENDED_INSERTS);

    int32_t steps = 0;
    // The total shown as "out of" comes from this option range, while the steps come from
    // DUMP_STEPS; the two must cover the same options or the count will not come out even.
    for (int32_t id = DUMP_OPTION_FIRST_TABLE; id <= DUMP_OPTION_LAST_TABLE; ++id)
        steps += profile->get_value(id) != 0 ? 1 : 0;
    open_progress_bar_dialog("Please wait... (Hit ESC to cancel)", "Generating Database Dump...", steps);
    int32_t step = 0;
    for (const DUMP_STEP &row : DUMP_STEPS) {
        const int32_t tables = row.tables > 0 ? row.tables : 1;
        for (int32_t type = 0; type < tables; ++type) {
            // Leaves the inner loop only. The outer one goes on, but is_running() stays false, so
            // each remaining row ends here before anything is written.
            if (!is_running())
                break;
            if (profile->get_value(row.first_option + type) == 0)
                continue;
            step_progress_bar_dialog();
            ++step;
            std::string text = "Step " + std::to_string(step) + " out of " + std::to_string(steps) + row.group_text;
            if (row.tables > 0)
                text += std::to_string(type + 1);
            step_text.set(text.c_str());
            show_progress();
            row.group(*this, type);
            // The hook, when set, gets the option number of the table just finished: 48 for the
            // third of the team tables, which start at 46.
            if (after_step)
                after_step(*this, row.first_option + type);
        }
    }
    // Reached after Escape as well, so the dialog and the output file are closed either way.
    close_progress_bar_dialog();
    close_output_file();
    add_to_log_file("dump", ("Data export completed. Lines written: " + std::to_string(lines_written)).c_str());
    if (write_to_mysql_database) {
        add_to_log_file("write_to_mysql",
                        ("Successful SQL queries: " + std::to_string(sql_queries_successful)).c_str());
        add_to_log_file("write_to_mysql", ("SQL queries failed: " + std::to_string(sql_queries_failed)).c_str());
    }
    return !write_failed;
}
