// packed_conversion.h - the developer tools that write the packed forms of
// the historical database's CSV files into the same folder: the database
// itself, the real transactions, the real lineups and the reduced database.
// Each ends with a message box naming the line count and the longest line.
#pragma once

class DATABASE;

constexpr const char *PACKED_TRANSACTIONS_FILE = "historical_transactions.odb";
constexpr const char *PACKED_LINEUPS_FILE = "historical_lineups.odb";
constexpr const char *PACKED_REDUCED_FILE = "historical_database_ikvrn.odb";
constexpr int PACKED_FIELD_LIMIT = 70;   // fields kept of one line

// Every conversion writes "<name>.part" and renames it when complete, so a
// conversion that stops (a missing CSV file, a failed write) leaves the
// packed file that was there before, or none. False when it stopped.
bool convert_db(const DATABASE &database);
bool convert_transactions_db(const DATABASE &database);
bool convert_lineups_db(const DATABASE &database);
bool convert_reduced_db(const DATABASE &database);
