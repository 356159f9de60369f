// tar_bytes.h - tar archives made byte by byte for the tests of archives
// from outside: any name (also "../x" or "/x") and any mode bits.
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

// One regular file entry: its ustar header, checksummed, and the data
// padded to whole blocks.
inline std::string tar_entry_bytes(const std::string &name, const std::string &data, unsigned mode = 0644)
{
    std::string header(512, '\0');
    name.copy(&header[0], std::min<size_t>(name.size(), 100));
    std::snprintf(&header[100], 8, "%07o", mode);
    std::snprintf(&header[108], 8, "%07o", 0);
    std::snprintf(&header[116], 8, "%07o", 0);
    std::snprintf(&header[124], 12, "%011o", unsigned(data.size()));
    std::snprintf(&header[136], 12, "%011o", 0u);
    header[156] = '0';
    std::memcpy(&header[257], "ustar", 6);
    std::memcpy(&header[263], "00", 2);
    std::memset(&header[148], ' ', 8);
    unsigned sum = 0;
    for (unsigned char c : header)
        sum += c;
    std::snprintf(&header[148], 8, "%06o", sum);
    std::string padded = data;
    padded.resize((data.size() + 511) / 512 * 512, '\0');
    return header + padded;
}

// The entries, then the two zero blocks that end an archive.
inline std::string tar_archive_bytes(const std::vector<std::pair<std::string, std::string>> &entries)
{
    std::string bytes;
    for (const auto &[name, data] : entries)
        bytes += tar_entry_bytes(name, data);
    return bytes + std::string(1024, '\0');
}
