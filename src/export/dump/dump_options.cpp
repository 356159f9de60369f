// dump_options.cpp - the dump's options, their defaults and the profile
// file.
#include "export/dump/dump_options.h"

#include <string>

#include "app/app_state.h"
#include "model/world/database.h"
#include "platform/folder.h"
#include "platform/vond_string.h"
#include "reports/engine/option_list.h"

namespace {

// One general option with its default for each format. The defaults are picked by the numeric
// value of DB_DUMP_FORMAT, so their order has to follow that enum.
struct OUTPUT_OPTION {
    int32_t id;
    const char *name;
    int16_t defaults[3];   // Access, MySQL, CSV
};

// In the order a new profile lists them.
constexpr OUTPUT_OPTION OUTPUT_OPTIONS[] = {
    {DUMP_OPTION_REPLACE_ACCENTS, "Replace accents", {0, 0, 0}},
    {DUMP_OPTION_CITIES_IN_USE, "Dump only cities in use", {0, 0, 0}},
    {DUMP_OPTION_NATIONS_IN_USE, "Dump only nations in use", {0, 0, 0}},
    {DUMP_OPTION_DROP_TABLE, "Insert DROP TABLE command", {1, 1, 0}},
    {DUMP_OPTION_CREATE_TABLE, "Insert CREATE TABLE command", {1, 1, 1}},
    {DUMP_OPTION_EXTENDED_INSERTS, "Use extended INSERT commands", {0, 1, 0}},
    {DUMP_OPTION_COMMENTS, "Add comments to output", {0, 1, 1}},
    {DUMP_OPTION_FIELD_NAMES, "Include field names in inserts", {1, 1, 1}},
    {DUMP_OPTION_QUOTES_IF_EMPTY, "Insert single quotes if empty", {0, 0, 1}},
    {DUMP_OPTION_NULL_IF_EMPTY, "Insert NULL if empty", {1, 1, 0}},
};

// Indexed by option id minus DUMP_OPTION_FIRST_TABLE, so the order must match the ids: the id two
// after the first is league_history. A new table needs its id and its name at the same position; a
// name too few would leave a null at the end.
constexpr const char *TABLE_OPTION_NAMES[DUMP_OPTION_LAST_TABLE - DUMP_OPTION_FIRST_TABLE + 1] = {
    "leagues_basic", "league_events", "league_history", "league_history_all_star",
    "league_history_batting_stats", "league_history_pitching_stats", "league_history_fielding_stats",
    "league_playoff_fixtures", "league_playoffs", "sub_leagues", "divisions", "team_relations", "games_basic",
    "games_score", "human_managers_basic", "human_managers_history_basic", "human_managers_batting_stats",
    "human_managers_pitching_stats", "human_managers_fielding_stats", "human_managers_record",
    "human_managers_financials", "coaches", "parks", "nations", "cities", "players_basic", "players_batting",
    "players_pitching", "players_fielding", "players_roster_status", "players_contract",
    "players_contract_extension", "players_player_value", "players_career_batting", "players_game_batting",
    "players_individual_batting_stats", "players_at_bat_batting_stats", "players_career_pitching",
    "players_game_pitching", "players_career_fielding", "players_awards", "players_streak",
    "players_league_leader", "teams_basic", "teams_batting_stats", "teams_pitching_stats",
    "teams_bullpen_pitching_stats", "teams_starting_pitching_stats", "teams_fielding_stats", "teams_record",
    "teams_financials", "teams_last_financials", "teams_affiliated_teams", "teams_roster", "teams_roster_staff",
    "team_history_basic", "team_history_batting_stats", "team_history_pitching_stats",
    "team_history_fielding_stats", "team_history_record", "team_history_financials"};

}   // namespace

// Fills the profile with the general options at the format's defaults, then one switch per table.
// Returns false only for a null profile.
bool fill_dump_options_list(OPTION_LIST *profile, DB_DUMP_FORMAT format)
{
    if (!profile)
        return false;
    // Options the profile already holds are marked unused before this format's options are added.
    for (int32_t i = 0; i < profile->options.count(); ++i)
        profile->options.get(i)->used = false;
    const int column = static_cast<int>(format);
    for (const OUTPUT_OPTION &option : OUTPUT_OPTIONS) {
        // CSV has no CREATE TABLE, so the same option id governs its heading line there and is
        // shown under a name that says so.
        const char *name = option.id == DUMP_OPTION_CREATE_TABLE && format == DB_DUMP_FORMAT::CSV
                               ? "Insert column names/CSV headings"
                               : option.name;
        profile->add_option(option.id, name, option.defaults[column]);
    }
    // Both ends of the id range are included, and every table starts switched on in all three
    // formats.
    for (int32_t id = DUMP_OPTION_FIRST_TABLE; id <= DUMP_OPTION_LAST_TABLE; ++id)
        profile->add_option(id, TABLE_OPTION_NAMES[id - DUMP_OPTION_FIRST_TABLE], 1);
    return true;
}

// Ties the profile to name.cfg in the database's settings folder. True means only that the binding
// was made; whether the file was already there comes back in exists, which must not be null and is
// left untouched when the result is false.
bool bind_dump_profile(OPTION_LIST *profile, const VOND_STRING &name, bool *exists)
{
    const DATABASE *database = app_state.database;
    if (!profile || !database || !database->settings_folder)
        return false;
    *exists = profile->set_file(*database->settings_folder, (std::string(name.c_str()) + ".cfg").c_str());
    return true;
}

// Builds a profile of defaults and saves it. False means that there was no settings folder to bind
// to or that the save failed.
bool create_dump_profile(DB_DUMP_FORMAT format, const VOND_STRING &name)
{
    OPTION_LIST profile;
    bool exists = false;
    // The binding comes first because save is given no file name of its own. The value of exists
    // is not looked at, so a name already in use is not refused here; a caller that cares has to
    // check beforehand.
    if (!bind_dump_profile(&profile, name, &exists))
        return false;
    fill_dump_options_list(&profile, format);
    return profile.save();
}
