// picture_files.cpp - reading a PNG picture from a folder, and the kept
// decodings of the pictures read again and again.
#include "faces/picture_files.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "faces/kit/kit_file.h"
#include "platform/data_file.h"
#include "platform/image.h"
#include "platform/message.h"

namespace {

// The largest file kept, and how many are: a card set and the uniform
// patterns are a dozen files; past the count the kept ones are let go.
constexpr int32_t LARGEST_KEPT_FILE = 4 << 20;
constexpr size_t MOST_KEPT = 64;

struct KEPT_PNG {
    std::string path;   // finds the entry; the bytes decide whether it stands
    std::vector<uint8_t> bytes;
    IMAGE picture;
    bool read_lately = true;   // read since release_unread_kept_pngs last ran
};

std::vector<std::unique_ptr<KEPT_PNG>> kept_pngs;
size_t decodings = 0;

} // namespace

bool read_png_picture(const FOLDER &folder, const char *name, IMAGE *picture)
{
    std::unique_ptr<DATA_FILE> file = open_data_file(folder, name, DATA_FILE_READ, 0);
    return file && picture->read_png(file.get());
}

bool read_whole_png_file(const FOLDER &folder, const char *name, std::vector<uint8_t> *bytes)
{
    return read_kit_file(folder, name, bytes) && !bytes->empty() && png_chunks_are_whole(bytes->data(), bytes->size());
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
    if (entry != kept_pngs.end() && (*entry)->bytes == bytes) {
        (*entry)->read_lately = true;
        return &(*entry)->picture;
    }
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

void release_unread_kept_pngs()
{
    std::erase_if(kept_pngs, [](const std::unique_ptr<KEPT_PNG> &kept) { return !kept->read_lately; });
    for (const std::unique_ptr<KEPT_PNG> &kept : kept_pngs)
        kept->read_lately = false;
}
