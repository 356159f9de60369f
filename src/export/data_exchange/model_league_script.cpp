// model_league_script.cpp - the model league SQL script.
#include "export/data_exchange/model_league_script.h"

#include <memory>
#include <string>

#include "export/data_exchange/stats_files.h"
#include "export/dump/db_dump_engine.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/links/sqldb_table_object.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/ptr_array.h"
#include "utilities/program_log.h"

namespace {

// Builds the whole script in one string and writes it with a single call. The statements depend on
// their order: the models insert sets @modelid, each model_leagues insert uses it and sets
// @leagueid, and the model_teams rows after it use that value until the next league replaces it.
// As the ids come from LAST_INSERT_ID, no other insert may go between an insert and the SELECT
// that reads its id.
constexpr const char *SCRIPT_FILE_NAME = "add_model_league_data.sql";

// ", " and the quoted text.
std::string text_value(const VOND_STRING &text)
{
    return ", " + mysql_quoted_text(text.c_str());
}

// A league's model_leagues row, then its teams' model_teams rows; false
// at an empty team slot, with the rows before it in the script.
bool add_league(const LEAGUE &league, std::string *script)
{
    const std::string id = std::to_string(league.league_id);
    *script += "INSERT INTO model_leagues (leagueid, datleagueid, modelid, name, abbr, level, hierarchyid, "
               "parentleagueid, subleague0name, subleague0abbr, subleague1name, subleague1abbr) VALUES (NULL, "
        + id + ", @modelid" + text_value(league.name) + text_value(league.abbr) + ", "
        + std::to_string(unsigned(league.league_level)) + ", " + id + ", " + std::to_string(league.parent_league_id);
    // The row has columns for two subleagues, so a league without one of them gets two empty
    // strings to keep the value count equal to the column list.
    for (int32_t s = 0; s < 2; ++s) {
        const SUB_LEAGUE *sub_league = league.get_sub_league(s);
        *script += sub_league ? text_value(sub_league->name) + text_value(sub_league->abbr) : ", \"\", \"\"";
    }
    *script += ");\nSELECT @leagueid:=leagueid FROM model_leagues WHERE leagueid = LAST_INSERT_ID();\n";
    // This goes by the league's own count, not by the two columns above, so teams of a third
    // subleague would get rows with subleagueid 2.
    for (int32_t s = 0; s < league.sub_league_count(); ++s) {
        PTRARRAY teams;
        league.get_sub_league_teams(&teams, s);
        for (int32_t t = 0; t < teams.count(); ++t) {
            const TEAM *team = teams.get_as<TEAM>(t);
            if (!team)
                return false;
            *script += "INSERT INTO model_teams (teamid, datteamid, leagueid, subleagueid, name, abbr, nickname) "
                       "VALUES (NULL, "
                + std::to_string(team->team_id) + ", @leagueid, " + std::to_string(s) + text_value(team->name)
                + text_value(team->abbr) + text_value(team->nickname) + ");\n";
        }
    }
    return true;
}

}   // namespace

bool generate_model_league_data_script(DATABASE *database, int32_t year, bool new_file)
{
    if (!database || !database->world)
        return false;
    FOLDER folder;
    if (!open_exchange_folder(*database, &folder)) {
        error_msgbox("DATABASE::generate_model_league_data_script - could not create import_export folder in "
                     "your league folder.");
        return false;
    }
    // Appending needs an existing file. Without one the script starts anew even if new_file is
    // false, and gets the preamble.
    const bool append = !new_file && folder.file_exists(SCRIPT_FILE_NAME);
    std::unique_ptr<DATA_FILE> file =
        open_data_file(folder, SCRIPT_FILE_NAME, append ? DATA_FILE_UPDATE : DATA_FILE_WRITE, 0);
    // An appended script must follow the old one, so a failed seek ends the call before anything
    // is written.
    if (!file || (append && !file->seek(0, true)))
        return false;

    VOND_STRING title;
    if (year == 0)
        database->get_saved_game_name(&title);
    else
        title.set(("Major League " + std::to_string(year)).c_str());
    // A script appended to begins with the session's statements already.
    std::string script = (append ? "" : mysql_file_preamble()) + "INSERT INTO models (modelid, title, historical, created, active) VALUES (NULL"
        + text_value(title) + (year == 0 ? ", 0" : ", 1") + ", NOW(), 1);\n"
        + "SELECT @modelid:=modelid FROM models WHERE modelid = LAST_INSERT_ID();\n";
    bool complete = true;
    const WORLD &world = *database->world;
    for (int32_t i = 0; complete && i < world.leagues.count(); ++i) {
        const LEAGUE *league = world.leagues.get(i);
        // A league that fails in add_league has already put its own row and earlier teams into the
        // script.
        complete = league && add_league(*league, &script);
    }
    const int32_t length = static_cast<int32_t>(script.size());
    const bool written = file->write(script.data(), length) == length && !file->has_write_error();
    // Closing stands first in the chain so that short-circuiting cannot skip it after a failed
    // write.
    return close_data_file(file) && written && complete;
}
