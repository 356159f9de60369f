// vcdiff_file.cpp - the delta file wrappers: whole files in, whole files out,
// the output replaced only once it is complete.
#include "platform/vcdiff.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/file_ops.h"

namespace {

// Reads a whole file (its path in program text); false when it cannot be
// opened or read to its end.
bool read_whole_file(const std::string &path, std::vector<uint8_t> *bytes)
{
    bytes->clear();
    const int fd = ::open(utf8_path(path.c_str()).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info;
    bool is_read = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (is_read)
        bytes->reserve(size_t(info.st_size));
    uint8_t buffer[65536];
    while (is_read) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            is_read = count == 0;
            break;
        }
        bytes->insert(bytes->end(), buffer, buffer + count);
    }
    ::close(fd);
    return is_read;
}

// Writes beside the final name and renames over it, so that a failure at
// any point leaves the old file as it was.
bool write_file_replacing(const std::string &program_path, const std::vector<uint8_t> &bytes)
{
    const std::string path = utf8_path(program_path.c_str());
    std::string temporary = path + ".partXXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return false;
    size_t written = 0;
    bool is_written = true;
    while (is_written && written < bytes.size()) {
        const ssize_t count = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (count < 0 && errno == EINTR)
            continue;
        is_written = count > 0;
        if (is_written)
            written += size_t(count);
    }
    // mkstemp makes the file private; give it the usual permissions.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    is_written = is_written && ::fchmod(fd, 0666 & ~mask) == 0 && ::fsync(fd) == 0;
    is_written = ::close(fd) == 0 && is_written;
    if (is_written && ::rename(temporary.c_str(), path.c_str()) == 0)
        return true;
    ::unlink(temporary.c_str());
    return false;
}

}  // namespace

int vcdiff_encode_file(const VCDIFF_DICTIONARY_PATH &dictionary,
                       const VCDIFF_DELTA_PATH &delta,
                       const VCDIFF_TARGET_PATH &target)
{
    std::vector<uint8_t> dictionary_bytes, target_bytes, delta_bytes;
    if (!read_whole_file(dictionary.path, &dictionary_bytes)
        || !read_whole_file(target.path, &target_bytes))
        return VCDIFF_READ_FAILED;
    vcdiff_encode(dictionary_bytes.data(), dictionary_bytes.size(),
                  target_bytes.data(), target_bytes.size(), &delta_bytes);
    return write_file_replacing(delta.path, delta_bytes) ? VCDIFF_OK : VCDIFF_WRITE_FAILED;
}

int vcdiff_decode_file(const VCDIFF_DICTIONARY_PATH &dictionary,
                       const VCDIFF_TARGET_PATH &target,
                       const VCDIFF_DELTA_PATH &delta)
{
    std::vector<uint8_t> dictionary_bytes, delta_bytes, target_bytes;
    if (!read_whole_file(dictionary.path, &dictionary_bytes)
        || !read_whole_file(delta.path, &delta_bytes))
        return VCDIFF_READ_FAILED;
    if (!vcdiff_decode(dictionary_bytes.data(), dictionary_bytes.size(),
                       delta_bytes.data(), delta_bytes.size(), &target_bytes))
        return VCDIFF_BAD_DELTA;
    return write_file_replacing(target.path, target_bytes) ? VCDIFF_OK : VCDIFF_WRITE_FAILED;
}
