// importer_choice.cpp - choosing the importer of a historical folder.
#include "history_import/importer_choice.h"

#include "history_import/db_historical_importer.h"
#include "history_import/historical_importer.h"
#include "history_import/ratings/rates_link.h"
#include "model/world/database.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "setup/historical/historical_folder.h"

// Tests for the packed file by opening it and closing it again. A file that exists but cannot be
// opened with its header byte order counts as absent, and the CSV importer is then chosen.
bool has_packed_historical_database(const DATABASE &database)
{
    FOLDER folder;
    if (!point_at_historical_folder(database.historical_folder.c_str(), &folder))
        return false;
    std::unique_ptr<DATA_FILE> file = open_data_file(folder, PACKED_DATABASE_FILE, DATA_FILE_READ, BYTE_ORDER_HEADER);
    if (!file)
        return false;
    close_data_file(file);
    return true;
}

std::unique_ptr<HISTORICAL_IMPORTER_BASE> make_historical_importer(DATABASE *database)
{
    // Without a database there is no folder to look in, so the choice falls to the CSV importer,
    // which is given the null pointer.
    if (database && has_packed_historical_database(*database))
        return std::make_unique<DB_HISTORICAL_IMPORTER>(database);
    return std::make_unique<HISTORICAL_IMPORTER>(database);
}

void install_history_import_links()
{
    // The rates are installed first, then the runs for the season steps and the wizard.
    install_history_import_rates();
    install_setup_history_import_links();
}
