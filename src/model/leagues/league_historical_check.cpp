// league_historical_check.cpp - the check, on reading a historical league,
// that its historical database can be opened.
#include "model/leagues/league.h"

#include <cstdio>
#include <string>

#include "model/world/sim_interrupt.h"
#include "platform/folder.h"
#include "utilities/program_log.h"

namespace {

// Shared by the leagues of the running program and on from the start. Once it is switched off,
// check_historical_database returns before it touches the stored path.
bool historical_check_enabled = true;

constexpr int32_t HISTORICAL_DATABASE_REASON = 1;
constexpr const char *HISTORICAL_CHECK_LOG_TAG = "LEAGUE::get_from_data_device";

// Points the folder at a stored path: a symbolic one through its root, an
// absolute one when it names an existing folder.
bool point_at(FOLDER *folder, const std::string &path)
{
    // An empty path counts as a failure, which sends the caller on to its default folders.
    if (path.empty())
        return false;
    if (path[0] == '$')
        return folder->set_path(path.c_str(), FOLDER_LOOKUP::NO_FALLBACK | FOLDER_LOOKUP::UNKNOWN_ROOT_FAILS);
    return folder->set_from_existing_path(path.c_str());
}

// Tests by opening for reading and closing at once. The contents are not looked at, so a damaged
// file still passes.
bool opens(const FOLDER &folder, const char *name)
{
    FILE *file = folder.open_file("rb", name);
    if (!file)
        return false;
    std::fclose(file);
    return true;
}

std::string missing_file_message(const char *file_name, const std::string &path)
{
    return std::string("Unable to open the historical database file ") + file_name + " in '" + path
         + "'! Please check your database path in Game Options/League Setup/Historical!";
}

} // namespace

void set_historical_database_check(bool enabled)
{
    historical_check_enabled = enabled;
}

// Works in three steps: tidy the stored path, find a folder for it or for a default, then try the
// two files in that folder. Leagues that are not historical, or do not import rookies, keep their
// path as it is.
void LEAGUE::check_historical_database()
{
    if (!historical_league || !rules_historical_import_rookies || !historical_check_enabled)
        return;
    // Building a std::string from a null pointer is undefined, so a null path becomes an empty one
    // first.
    std::string path = historical_import_path.c_str() ? historical_import_path.c_str() : "";
    for (char &c : path)
        if (c == '\\')
            c = '/';
    // Stored before the folder is tried, so the slash form stays even if no folder is found:
    // 'data\stats' is kept as 'data/stats'.
    historical_import_path.set(path.c_str());

    FOLDER folder;
    if (!point_at(&folder, path)) {
        // The second default is tried when the first fails. With neither there is no folder to
        // test the files in, and the check ends without a message.
        if (!point_at(&folder, "$MYCUSTDATA/stats") && !point_at(&folder, "$MYAPPDATA/stats"))
            return;
        // Built before path is overwritten below, because it quotes the path that failed.
        const std::string line = "Could not open the historical_import_path '" + path
                               + "'. The path was automatically reset to the default /stats folder '"
                               + folder.path() + "'";
        add_to_log_file(HISTORICAL_CHECK_LOG_TAG, line.c_str());
        path = folder.path();
        historical_import_path.set(path.c_str());
    }
    // Tested in this order and stopping at the first failure, so with both files gone the message
    // names Master.csv.
    const char *missing = !opens(folder, "Master.csv")                  ? "Master.csv"
                        : !opens(folder, "historical_database.odb") ? "historical_database.odb"
                                                                        : nullptr;
    if (missing)
        request_sim_interrupt(true, VOND_STRING(missing_file_message(missing, path).c_str()),
                              HISTORICAL_DATABASE_REASON, 0);
}
