// record_file_bytes.h - a record file's bytes as two saves of the same
// records compare them, and a home of its own for the fuzz targets that write
// league files.
#pragma once

#include <stdlib.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "platform/folder.h"

// The local time of writing in a record file's header, the only bytes two
// saves of the same records may differ in.
constexpr size_t RECORD_HEADER_TIME_FIRST = 87;
constexpr size_t RECORD_HEADER_TIME_END = 111;

template <typename BYTES> BYTES without_time_of_writing(BYTES bytes)
{
    for (size_t i = RECORD_HEADER_TIME_FIRST; i < RECORD_HEADER_TIME_END && i < bytes.size(); ++i)
        bytes[i] = 0;
    return bytes;
}

// The file's bytes without the time of writing; empty when it does not open.
inline std::string record_file_bytes(const FOLDER &folder, const char *name)
{
    std::string bytes;
    if (FILE *file = folder.open_file("rb", name)) {
        char block[4096];
        size_t got = 0;
        while ((got = std::fread(block, 1, sizeof block, file)) > 0)
            bytes.append(block, got);
        std::fclose(file);
    }
    return without_time_of_writing(std::move(bytes));
}

// A home of its own when none is set, so a fuzz run writes into no user's
// folders.
inline bool set_up_fuzz_home(const char *target)
{
    if (!std::getenv("KVRN_HOME")) {
        std::string folder = std::string("/tmp/kvrn_") + target + "_XXXXXX";
        if (!mkdtemp(folder.data()))
            return false;
        setenv("KVRN_HOME", folder.c_str(), 1);
    }
    return set_standard_custom_roots(true);
}
