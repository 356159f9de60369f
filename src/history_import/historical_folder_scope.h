// historical_folder_scope.h - a run that reads another historical folder
// than the database's setting names, the setting kept as it was.
#pragma once

#include <string>

#include "model/world/database.h"

// Points the database at another historical folder for the scope.
class HISTORICAL_FOLDER_SCOPE {
public:
    HISTORICAL_FOLDER_SCOPE(DATABASE *database, const std::string &folder)
        : database(database), saved(database->historical_folder)
    {
        database->historical_folder = folder;
    }
    ~HISTORICAL_FOLDER_SCOPE() { database->historical_folder = saved; }
    HISTORICAL_FOLDER_SCOPE(const HISTORICAL_FOLDER_SCOPE &) = delete;
    HISTORICAL_FOLDER_SCOPE &operator=(const HISTORICAL_FOLDER_SCOPE &) = delete;

private:
    DATABASE *database;
    std::string saved;
};
