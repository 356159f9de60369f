// gzip_file.cpp - compressing and decompressing whole files in the gzip
// format through zlib.
#include "utilities/tar_file.h"

#include <zlib.h>

#include <cstring>
#include <string>

#include "platform/data_file.h"
#include "platform/file_ops.h"

namespace {

constexpr int GZIP_WINDOW_BITS = 15 + 16;   // the largest window, in the gzip wrapper
constexpr int GZIP_MEMORY_LEVEL = 8;        // zlib's own default
constexpr int32_t GZIP_BLOCK = 16384;

// Each file of a run, with the new one written beside the target under a
// name of its own and put in the target's place only once it is whole, so
// a failure at any step leaves an earlier target as it was.
class GZIP_RUN {
public:
    GZIP_RUN(const FOLDER &folder, const char *source_name, const char *target_name)
        : folder(folder), target_name(target_name),
          part_name(unused_name_beside(folder, target_name))
    {
        is_open = source.open(folder, source_name, DATA_FILE_READ, 0)
            && target.open(folder, part_name.c_str(), DATA_FILE_WRITE, 0);
    }
    ~GZIP_RUN()
    {
        if (!is_finished) {
            target.close();
            folder.delete_file(part_name.c_str());
        }
    }
    GZIP_RUN(const GZIP_RUN &) = delete;
    GZIP_RUN &operator=(const GZIP_RUN &) = delete;

    bool opened() const { return is_open; }
    // Bytes of the source; 0 at its end, -1 when a read failed before it.
    int32_t read(uint8_t *bytes, int32_t length)
    {
        const int32_t got = source.read(bytes, length);
        return got == 0 && source.remaining() > 0 ? -1 : got;
    }
    bool write(const uint8_t *bytes, int32_t length)
    {
        return length == 0 || target.write(bytes, length) == length;
    }
    bool finish()
    {
        source.close();
        is_finished = target.close()
            && folder.move_file(part_name.c_str(), folder, target_name);
        return is_finished;
    }

private:
    const FOLDER &folder;
    const char *target_name;
    std::string part_name;
    DATA_FILE source;
    DATA_FILE target;
    bool is_open = false;
    bool is_finished = false;
};

bool deflate_all(GZIP_RUN *run, z_stream *stream)
{
    uint8_t in[GZIP_BLOCK];
    uint8_t out[GZIP_BLOCK];
    int flush = Z_NO_FLUSH;
    while (flush != Z_FINISH) {
        const int32_t got = run->read(in, GZIP_BLOCK);
        if (got < 0)
            return false;
        flush = got == 0 ? Z_FINISH : Z_NO_FLUSH;
        stream->next_in = in;
        stream->avail_in = static_cast<uInt>(got);
        do {
            stream->next_out = out;
            stream->avail_out = GZIP_BLOCK;
            if (deflate(stream, flush) == Z_STREAM_ERROR)
                return false;
            if (!run->write(out, GZIP_BLOCK - static_cast<int32_t>(stream->avail_out)))
                return false;
        } while (stream->avail_out == 0);
    }
    return true;
}

// Members follow each other as gzip writes them; after the last, bytes that
// begin no member are passed over, as zlib's own file reader does.
bool inflate_all(GZIP_RUN *run, z_stream *stream, uint64_t max_unpacked_bytes)
{
    uint64_t unpacked = 0;
    uint8_t in[GZIP_BLOCK];
    uint8_t out[GZIP_BLOCK];
    bool is_first_member = true;
    bool is_looking = true;   // for the two magic bytes of a member
    bool is_at_end = false;   // the source has nothing more
    for (;;) {
        if (!is_at_end && (stream->avail_in == 0 || (is_looking && stream->avail_in < 2))) {
            // A byte left over is kept in front, so the magic bytes are seen
            // together.
            const uInt kept = stream->avail_in;
            if (kept > 0)
                in[0] = *stream->next_in;
            const int32_t got = run->read(in + kept, GZIP_BLOCK - static_cast<int32_t>(kept));
            if (got < 0)
                return false;
            stream->next_in = in;
            stream->avail_in = kept + static_cast<uInt>(got);
            is_at_end = got == 0;
            continue;
        }
        if (is_looking) {
            const bool is_member = stream->avail_in >= 2 && stream->next_in[0] == 0x1F
                && stream->next_in[1] == 0x8B;
            // zlib would copy a file without a gzip header as it is: not ours
            // to pass.
            if (!is_member)
                return !is_first_member;
            if (!is_first_member && inflateReset(stream) != Z_OK)
                return false;
            is_looking = false;
            is_first_member = false;
        }
        stream->next_out = out;
        stream->avail_out = GZIP_BLOCK;
        const int result = inflate(stream, Z_NO_FLUSH);
        if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR)
            return false;
        const int32_t produced = GZIP_BLOCK - static_cast<int32_t>(stream->avail_out);
        unpacked += static_cast<uint64_t>(produced);
        if (max_unpacked_bytes > 0 && unpacked > max_unpacked_bytes)
            return false;
        if (!run->write(out, produced))
            return false;
        // Cut off inside a member.
        if (result == Z_BUF_ERROR && produced == 0 && is_at_end)
            return false;
        is_looking = result == Z_STREAM_END;
    }
}

}   // namespace

bool gzip_file(const char *file_name, const FOLDER &folder, const char *target_name)
{
    if (!file_name || !file_name[0])
        return false;
    const std::string target = target_name ? target_name : std::string(file_name) + ".gz";
    if (target.empty() || target == file_name)
        return false;
    GZIP_RUN run(folder, file_name, target.c_str());
    if (!run.opened())
        return false;
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GZIP_WINDOW_BITS,
                     GZIP_MEMORY_LEVEL, Z_DEFAULT_STRATEGY) != Z_OK)
        return false;
    const bool ok = deflate_all(&run, &stream);
    deflateEnd(&stream);
    return ok && run.finish();
}

bool gunzip_file(const char *target_name, const char *compressed_name, const FOLDER &folder,
                 uint64_t max_unpacked_bytes)
{
    if (!target_name || !target_name[0] || !compressed_name || !compressed_name[0] ||
        std::strcmp(target_name, compressed_name) == 0)
        return false;
    GZIP_RUN run(folder, compressed_name, target_name);
    if (!run.opened())
        return false;
    z_stream stream{};
    if (inflateInit2(&stream, GZIP_WINDOW_BITS) != Z_OK)
        return false;
    const bool ok = inflate_all(&run, &stream, max_unpacked_bytes);
    inflateEnd(&stream);
    return ok && run.finish();
}
