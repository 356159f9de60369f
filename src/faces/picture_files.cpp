// picture_files.cpp - reading a PNG picture from a folder, and the kept
// decodings of the pictures read again and again.
#include "faces/picture_files.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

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
};

std::vector<std::unique_ptr<KEPT_PNG>> kept_pngs;
size_t decodings = 0;

} // namespace

bool read_png_picture(const FOLDER &folder, const char *name, IMAGE *picture)
{
    std::unique_ptr<DATA_FILE> file = open_data_file(folder, name, DATA_FILE_READ, 0);
    return file && picture->read_png(file.get());
}

bool read_kept_png_picture(const FOLDER &folder, const char *name, IMAGE *picture)
{
    // Opened as read_png_picture opens it, so the same file (found ignoring
    // case, through the file fault seam) is read.
    std::unique_ptr<DATA_FILE> file = open_data_file(folder, name, DATA_FILE_READ, 0);
    if (!file)
        return false;
    const int32_t size = file->size();
    std::vector<uint8_t> bytes(static_cast<size_t>(std::clamp(size, 0, LARGEST_KEPT_FILE)));
    if (size <= 0 || size > LARGEST_KEPT_FILE || !file->read_exact(bytes.data(), size)) {
        ++decodings;
        return file->seek(0, false) && picture->read_png(file.get());
    }
    file.reset();
    const std::string path = folder.native_path(name);
    auto entry = std::find_if(kept_pngs.begin(), kept_pngs.end(),
                              [&](const std::unique_ptr<KEPT_PNG> &kept) { return kept->path == path; });
    if (entry != kept_pngs.end() && (*entry)->bytes == bytes) {
        picture->copy(&(*entry)->picture);
        return true;
    }
    if (entry != kept_pngs.end())
        kept_pngs.erase(entry);
    // Decoded from the bytes compared, never from a second read that a
    // writer could change in between.
    ++decodings;
    MESSAGE data(bytes.data(), size);
    if (!picture->read_png(&data))
        return false;
    if (kept_pngs.size() >= MOST_KEPT)
        kept_pngs.clear();
    auto kept = std::make_unique<KEPT_PNG>();
    kept->path = path;
    kept->bytes = std::move(bytes);
    kept->picture.copy(picture);
    kept_pngs.push_back(std::move(kept));
    return true;
}

size_t kept_png_decodings()
{
    return decodings;
}
