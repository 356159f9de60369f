// storyline_files.h - storylines.dat: the league's storyline definitions and
// its trigger-event chances, read at load (imported from the XML folder
// when missing or old) and written with the league.
#pragma once

#include <cstdint>

class CALENDAR_DATE;
class DATABASE;
class LEAGUE_SAVE_WRITER;
class DATA_DEVICE;
class STORYLINE_ENGINE;

constexpr const char *STORYLINES_FILE_NAME = "storylines.dat";
// An old file is kept under this name when the folder is imported instead.
constexpr const char *OLD_STORYLINES_FILE_NAME = "storylines.dat.old";
constexpr int32_t STORYLINES_FILE_VERSION = 7;

// The whole file after its byte-order byte, on an open device: the header
// (version 7, the count of storylines written, the game date), every
// storyline without errors in list order, then the 120 trigger-event
// chances. False when any write failed. The league save routes the device.
bool write_storylines_file(const STORYLINE_ENGINE &engine, DATA_DEVICE *device, const CALENDAR_DATE *game_date);

// What read_storylines_file found.
enum class STORYLINES_FILE_READ { READ, TOO_OLD, FAILED };

// Reads the header and, from version 7 on, the storylines (appended to the
// engine) and the chances; loaded_count is the chance table's count. A
// storyline that fails to read is not kept and fails the read.
STORYLINES_FILE_READ read_storylines_file(STORYLINE_ENGINE *engine, DATA_DEVICE *device, int32_t *loaded_count);

// The database's operations, installed as its storyline files link.
bool load_storylines(DATABASE *database);
bool save_storylines(DATABASE *database, LEAGUE_SAVE_WRITER *writer = nullptr);

// Puts the storylines in an order drawn from the game's generator.
void shuffle_storylines(STORYLINE_ENGINE *engine);
