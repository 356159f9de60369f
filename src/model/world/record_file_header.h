// record_file_header.h - the 172-byte header that begins every record file
// of a league folder, after the file's byte-order byte, the one way a record
// file's writer ends, and the note of a record file refused as damaged.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class CALENDAR_DATE;
class DATA_DEVICE;
class DATA_FILE;

// Layout, from offset 1 of the file (offset 0 is the byte-order byte that
// open_data_file with BYTE_ORDER_HEADER writes and reads):
//    1  "KVRN", then int32 13 (the format generation), 10, 37, 56, 1
//   25  the file's own name, zero-padded to 50 bytes
//   75  int32 game day, month, year (zeros without a set game date)
//   87  int32 day, month, year, hour, minute, second of the local time of writing
//  111  int32 record version, int32 record count
//  119  byte 1 (the byte-order marker), byte 48, 48 zero bytes
//  169  int32 1234, the end mark
// Records follow at offset 173.
constexpr int32_t RECORD_FILE_HEADER_SIZE = 172;
constexpr int32_t RECORD_FILE_NAME_FIELD_SIZE = 50;   // so names hold at most 49 characters
constexpr int32_t RECORD_FILE_FORMAT_GENERATION = 13;
constexpr int32_t RECORD_FILE_END_MARK = 1234;
constexpr char RECORD_FILE_MAGIC[4] = {'K', 'V', 'R', 'N'};

// Writes the header at the device's position. The game date is written
// only when it is given and set. False, with the device's failed flag set,
// for a missing device or name, or at the first write that fails.
bool write_data_file_header(DATA_DEVICE *device, const char *file_name, int32_t record_version,
                            int32_t record_count, const CALENDAR_DATE *game_date = nullptr);

// Reads and checks the header at the device's position: the stored name must
// equal file_name exactly, the count must not be negative and the end mark
// must be there; the magic and the constants are not checked. An empty
// file is a valid file without records (version -1, count 0). The
// byte-order code is 0 for a marker of 1, 1 for 2, -1 otherwise. Version and
// count are -1 until they are read; false at the first short read.
bool read_data_file_header(DATA_DEVICE *device, const char *file_name, int32_t *record_version,
                           int32_t *record_count, int16_t *byte_order_code);

// The game date the header at the device's position holds; false when it
// holds none or is not a record file's header.
bool read_record_file_game_date(DATA_DEVICE *device, CALENDAR_DATE *game_date);

// Every writer of a record file ends here: syncs and closes the file, nulls the
// pointer, and answers whether the whole file reached the disk, which it
// did only when the writer's chain succeeded (writes_succeeded), no write
// failed and the close succeeded. False for a null file.
bool finish_record_file(std::unique_ptr<DATA_FILE> &file, bool writes_succeeded);

// Every reader of a league's record files that refuses a damaged one notes
// it, so that the load's error box can name the file: "<file> is damaged:
// " and what. The first note since the last take is kept; the take returns
// it (empty when there is none) and forgets it.
void note_damaged_record_file(const char *file_name, const char *what);
std::string take_damaged_record_file_note();
