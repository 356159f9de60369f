// team_strategy_file.cpp - a team's player strategy saved to a file of the
// league's "import_export" folder and read into any team.
#include "model/teams/team.h"

#include <memory>
#include <string>

#include "app/app_state.h"
#include "model/world/database.h"
#include "model/world/record_file_header.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "utilities/file_utilities.h"

namespace {

// No byte-order byte: the values are stored as they lie in memory.
constexpr int STRATEGY_FILE_NATIVE_ORDER = 0;
constexpr const char *STRATEGY_FILE_ENDING = ".str";
constexpr const char *STRATEGY_FILE_PARTIAL_FILE_ENDING = ".partial";

using STRATEGY_TABLE = int32_t[STRATEGY_ENTRIES][STRATEGY_ENTRY_VALUES];

}   // namespace

VOND_STRING TEAM::get_strategy_file_name() const
{
    VOND_STRING file_name(get_name_copy(true));
    file_name.append(STRATEGY_FILE_ENDING);
    if (file_name.data())
        make_valid_file_name(file_name.data(), false);
    return file_name;
}

bool TEAM::export_strategy_file() const
{
    const DATABASE *loaded = app_state.database;
    const FOLDER *folder = loaded ? loaded->import_export_folder.get() : nullptr;
    if (!folder)
        return false;
    const VOND_STRING file_name = get_strategy_file_name();
    const std::string partial_name = std::string(file_name.c_str()) + STRATEGY_FILE_PARTIAL_FILE_ENDING;
    std::unique_ptr<DATA_FILE> file =
        open_data_file(*folder, partial_name.c_str(), DATA_FILE_WRITE, STRATEGY_FILE_NATIVE_ORDER);
    if (!file)
        return false;
    bool written = true;
    for (int entry = 0; entry < STRATEGY_ENTRIES && written; ++entry)
        for (int field = 0; field < STRATEGY_ENTRY_VALUES && written; ++field)
            written = file->put_int32(player_strategy[entry][STRATEGY_ENTRY_FILE_ORDER[field]]);
    // The earlier file goes only when the new one is whole on the disk.
    if (!finish_record_file(file, written) || !folder->move_file(partial_name.c_str(), *folder, file_name.c_str())) {
        folder->delete_file(partial_name.c_str());
        return false;
    }
    return true;
}

bool TEAM::import_strategy_file(const FOLDER &folder, const char *file_name)
{
    std::unique_ptr<DATA_FILE> file = open_data_file(folder, file_name, DATA_FILE_READ, STRATEGY_FILE_NATIVE_ORDER);
    if (!file)
        return false;
    STRATEGY_TABLE read = {};
    bool complete = true;
    for (int entry = 0; entry < STRATEGY_ENTRIES && complete; ++entry)
        for (int field = 0; field < STRATEGY_ENTRY_VALUES && complete; ++field)
            complete = file->get_int32(&read[entry][STRATEGY_ENTRY_FILE_ORDER[field]]);
    file->close();
    if (!complete)
        return false;
    for (int entry = 0; entry < STRATEGY_ENTRIES; ++entry)
        for (int field = 0; field < STRATEGY_ENTRY_VALUES; ++field)
            player_strategy[entry][field] = read[entry][field];
    return true;
}
