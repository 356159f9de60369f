// file_contents.h - whole files read and written in one call, for tests that
// lay out or check what lies on disk.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

// The text's lines without their line ends; a last line without one counts.
inline std::vector<std::string> lines_of(const std::string &text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return lines;
}

// The file's bytes; empty when it cannot be read.
inline std::string file_text(const std::string &path)
{
    // Sized from the file at once: the save tests read whole leagues for
    // every fault they try.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::string();
    struct stat status;
    std::string text(fstat(fd, &status) == 0 && status.st_size > 0 ? static_cast<size_t>(status.st_size) : 0, '\0');
    size_t got = 0;
    while (got < text.size()) {
        const ssize_t count = ::read(fd, text.data() + got, text.size() - got);
        if (count <= 0)
            break;
        got += static_cast<size_t>(count);
    }
    text.resize(got);
    // What the file holds past the size it gave (it grew, or has none).
    char block[65536];
    for (ssize_t count; (count = ::read(fd, block, sizeof block)) > 0;)
        text.append(block, static_cast<size_t>(count));
    ::close(fd);
    return text;
}

inline std::vector<uint8_t> file_bytes(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Creates or replaces the file with exactly these bytes.
inline void write_file_text(const std::string &path, std::string_view text)
{
    std::ofstream(path, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
}

inline void write_file_bytes(const std::string &path, const std::vector<uint8_t> &bytes)
{
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Whether anything stands at path; a link counts itself, not its target.
inline bool path_exists(const std::string &path)
{
    struct stat status;
    return lstat(path.c_str(), &status) == 0;
}
