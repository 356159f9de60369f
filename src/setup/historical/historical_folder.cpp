// historical_folder.cpp - the folder of a league's historical database.
#include "setup/historical/historical_folder.h"

#include "platform/folder.h"
#include "utilities/system_routines.h"

// Points a folder object at a database path, sending paths that start with '$' to the symbolic
// lookup and all others to set_folder_to_path.
bool point_at_historical_folder(const char *path, FOLDER *folder)
{
    if (!path || !*path || !folder)
        return false;
    if (path[0] == '$')
        return folder->set_path(path, FOLDER_LOOKUP::NO_FALLBACK | FOLDER_LOOKUP::UNKNOWN_ROOT_FAILS);
    return set_folder_to_path(path, folder, false);
}
