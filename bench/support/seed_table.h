// seed_table.h - the benches' tables of figures: a column for each seed,
// then the median and, where a figure has one, its target with a mark when
// the median is over it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

inline int64_t folder_bytes(const std::string &path)
{
    int64_t bytes = 0;
    std::error_code error;
    for (const auto &entry : std::filesystem::recursive_directory_iterator(path, error))
        if (entry.is_regular_file(error))
            bytes += static_cast<int64_t>(entry.file_size(error));
    return bytes;
}

inline double folder_mb(const std::string &path)
{
    return static_cast<double>(folder_bytes(path)) / (1024.0 * 1024.0);
}

inline void print_seed_heading(const char *title, const std::vector<uint32_t> &seeds, const char *last,
                               const char *after = nullptr)
{
    std::printf("\n%-36s", title);
    for (const uint32_t seed : seeds)
        std::printf("%10u", seed);
    std::printf("%10s", last);
    if (after)
        std::printf("%10s", after);
    std::printf("\n");
}

// The values, their median and the target (none when not above 0).
inline void print_seed_row(const char *name, const std::vector<double> &values, const char *format,
                           double target = 0)
{
    std::printf("%-36s", name);
    for (const double value : values)
        std::printf(format, value);
    const double middle = median(values);
    std::printf(format, middle);
    if (target > 0) {
        std::printf(format, target);
        if (middle > target)
            std::printf(" OVER");
    }
    std::printf("\n");
}
