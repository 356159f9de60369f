// importer_choice.h - the one way every caller picks its importer: the
// packed one whenever "historical_database.odb" lies in the historical
// folder, the CSV one otherwise.
#pragma once

#include <memory>

class DATABASE;
class HISTORICAL_IMPORTER_BASE;

bool has_packed_historical_database(const DATABASE &database);
std::unique_ptr<HISTORICAL_IMPORTER_BASE> make_historical_importer(DATABASE *database);

// What the history import installs into the links of the areas below it.
void install_history_import_links();
// The runs of the season steps and the league creation wizard
// (setup/links/historical_import.h); part of the above.
void install_setup_history_import_links();
