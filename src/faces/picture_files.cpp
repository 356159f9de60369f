// picture_files.cpp - reading a PNG picture from a folder, and the kept
// decodings of the pictures read again and again.
#include "faces/picture_files.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/data_file.h"
#include "platform/image.h"
#include "platform/message.h"

#include <zlib.h>

namespace {

// The largest file kept, and how many are: a card set and the uniform
// patterns are a dozen files; past the count the kept ones are let go.
constexpr int32_t LARGEST_KEPT_FILE = 4 << 20;
constexpr size_t MOST_KEPT = 64;

struct KEPT_PNG {
    std::string path;   // finds the entry; the bytes decide whether it stands
    std::vector<uint8_t> bytes;
    IMAGE picture;
};

std::vector<std::unique_ptr<KEPT_PNG>> kept_pngs;
size_t decodings = 0;

constexpr uint8_t PNG_SIGNATURE[8] = {137, 'P', 'N', 'G', '\r', '\n', 26, '\n'};
constexpr size_t CHUNK_FRAME = 12;               // length, type and CRC
constexpr uint32_t LONGEST_CHUNK = 0x7FFFFFFF;   // libpng refuses a longer length

uint32_t big_endian_word(const uint8_t *bytes)
{
    return static_cast<uint32_t>(bytes[0]) << 24 | static_cast<uint32_t>(bytes[1]) << 16
         | static_cast<uint32_t>(bytes[2]) << 8 | bytes[3];
}

} // namespace

bool read_png_picture(const FOLDER &folder, const char *name, IMAGE *picture)
{
    std::unique_ptr<DATA_FILE> file = open_data_file(folder, name, DATA_FILE_READ, 0);
    return file && picture->read_png(file.get());
}

bool read_whole_png_file(const FOLDER &folder, const char *name, std::vector<uint8_t> *bytes)
{
    bytes->clear();
    // Opened as read_png_picture opens it: the same file, through the file
    // fault seam.
    std::unique_ptr<DATA_FILE> file = open_data_file(folder, name, DATA_FILE_READ, 0);
    if (!file)
        return false;
    const int32_t size = file->size();
    if (size <= 0)
        return false;
    bytes->resize(static_cast<size_t>(size));
    return file->read_exact(bytes->data(), size) && png_chunks_are_whole(*bytes);
}

bool png_chunks_are_whole(const std::vector<uint8_t> &bytes)
{
    if (bytes.size() < sizeof PNG_SIGNATURE || std::memcmp(bytes.data(), PNG_SIGNATURE, sizeof PNG_SIGNATURE) != 0)
        return false;
    bool has_header = false, has_image_data = false;
    size_t at = sizeof PNG_SIGNATURE;
    while (bytes.size() - at >= CHUNK_FRAME) {
        const uint32_t length = big_endian_word(&bytes[at]);
        if (length > LONGEST_CHUNK || bytes.size() - at - CHUNK_FRAME < length)
            return false;
        const uint8_t *type = &bytes[at + 4];
        if (!std::all_of(type, type + 4, [](uint8_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }))
            return false;
        // Only a critical chunk's CRC (its type's first letter a capital) is
        // checked: libpng fails on that one and only warns on another's.
        const bool is_critical = (type[0] & 0x20) == 0;
        if (is_critical
            && crc32(crc32(0L, Z_NULL, 0), type, static_cast<uInt>(length) + 4) != big_endian_word(type + 4 + length))
            return false;
        // libpng takes image data only after the header, and the end only
        // after image data.
        if (std::memcmp(type, "IHDR", 4) == 0)
            has_header = true;
        if (std::memcmp(type, "IDAT", 4) == 0) {
            if (!has_header)
                return false;
            has_image_data = true;
        }
        if (std::memcmp(type, "IEND", 4) == 0)
            return has_image_data;
        at += CHUNK_FRAME + length;
    }
    return false;   // no end chunk: the decoder reads to it
}

bool decode_png_bytes(const std::vector<uint8_t> &bytes, IMAGE *picture)
{
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX))
        return false;
    MESSAGE data(bytes.data(), static_cast<int32_t>(bytes.size()));
    return picture->read_png(&data);
}

namespace {

// The kept decoding of the file, decoded afresh when new or changed; null
// when the file is missing or no PNG. A file too large to keep is decoded
// into large, when given, and *read_large says whether that worked.
const IMAGE *kept_decoding(const FOLDER &folder, const char *name, IMAGE *large, bool *read_large)
{
    *read_large = false;
    // Opened as read_png_picture opens it, so the same file (found ignoring
    // case, through the file fault seam) is read.
    std::unique_ptr<DATA_FILE> file = open_data_file(folder, name, DATA_FILE_READ, 0);
    if (!file)
        return nullptr;
    const int32_t size = file->size();
    std::vector<uint8_t> bytes(static_cast<size_t>(std::clamp(size, 0, LARGEST_KEPT_FILE)));
    if (size <= 0 || size > LARGEST_KEPT_FILE || !file->read_exact(bytes.data(), size)) {
        if (large) {
            ++decodings;
            *read_large = file->seek(0, false) && large->read_png(file.get());
        }
        return nullptr;
    }
    file.reset();
    const std::string path = folder.native_path(name);
    auto entry = std::find_if(kept_pngs.begin(), kept_pngs.end(),
                              [&](const std::unique_ptr<KEPT_PNG> &kept) { return kept->path == path; });
    if (entry != kept_pngs.end() && (*entry)->bytes == bytes)
        return &(*entry)->picture;
    if (entry != kept_pngs.end())
        kept_pngs.erase(entry);
    // Decoded from the bytes compared, never from a second read that a
    // writer could change in between.
    ++decodings;
    auto kept = std::make_unique<KEPT_PNG>();
    if (!decode_png_bytes(bytes, &kept->picture))
        return nullptr;
    if (kept_pngs.size() >= MOST_KEPT)
        kept_pngs.clear();
    kept->path = path;
    kept->bytes = std::move(bytes);
    kept_pngs.push_back(std::move(kept));
    return &kept_pngs.back()->picture;
}

} // namespace

bool read_kept_png_picture(const FOLDER &folder, const char *name, IMAGE *picture)
{
    bool read_large = false;
    const IMAGE *kept = kept_decoding(folder, name, picture, &read_large);
    if (!kept)
        return read_large;
    picture->copy(kept);
    return true;
}

const IMAGE *lend_kept_png_picture(const FOLDER &folder, const char *name, IMAGE *large, bool *read_large)
{
    bool large_read = false;
    const IMAGE *kept = kept_decoding(folder, name, large, &large_read);
    if (read_large)
        *read_large = large_read;
    return kept;
}

size_t kept_png_decodings()
{
    return decodings;
}
