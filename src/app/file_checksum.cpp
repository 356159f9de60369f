// file_checksum.cpp - the whole-file CRC-32 through the platform's reader.
#include "app/file_checksum.h"

#include "platform/file_ops.h"
#include "platform/folder.h"

bool get_file_crc32(const char *name, uint32_t *value, const FOLDER &folder)
{
    *value = 0;
    int64_t size = 0;
    uint32_t crc = 0;
    if (!name || !name[0] || !read_file_size_and_crc32(folder, name, &size, &crc))
        return false;
    *value = crc;
    return true;
}
