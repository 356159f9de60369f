// file_checksum.h - the CRC-32 of a whole file, as the league server and
// the league file versions compare them (texts in unsigned decimal).
#pragma once

#include <cstdint>

class FOLDER;

// zlib's CRC-32 (reflected 0xEDB88320) of the folder's file; 0 and false
// when it cannot be opened or read to its end.
bool get_file_crc32(const char *name, uint32_t *value, const FOLDER &folder);
