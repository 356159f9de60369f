// picture_files.cpp - reading a PNG picture from a folder, and the kept
// decodings of the pictures read again and again.
#include "faces/picture_files.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "faces/kit/kit_file.h"
#include "platform/colour.h"
#include "platform/data_file.h"
#include "platform/image.h"
#include "platform/message.h"

namespace {

// The largest file kept, and how many are: a card set is a dozen files;
// past the count the kept ones are let go.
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

// A picture held as its rows' runs of one colour, beside the file's bytes
// it was decoded from. Each row is its count of runs, then each run's
// length and colour; a count of 0 repeats the row above.
struct HELD_RUNS {
    std::string path;
    std::vector<uint8_t> bytes;
    int16_t width = 0, height = 0;
    std::vector<uint32_t> runs;   // empty: the picture is too varied to hold so
    size_t held_bytes() const { return bytes.size() + runs.size() * sizeof(uint32_t); }
};

// A team's jersey is a few thousand runs (a few KB) where its decoding is
// 1 MB; a picture past an eighth of its decoding is not held as runs. The
// held ones stay from day to day within the budget: a league's jerseys
// together are well inside it, and a team's cards come on many days.
constexpr size_t HELD_RUNS_BUDGET = 2 << 20;
constexpr size_t RUN_WORDS_PER_PIXEL_DIVISOR = 8;
std::vector<std::unique_ptr<HELD_RUNS>> held_runs;   // oldest use first

// The picture's rows as runs, false once past most words.
bool make_runs(const IMAGE &picture, size_t most, std::vector<uint32_t> *runs)
{
    runs->clear();
    const int32_t width = picture.width;
    for (int32_t y = 0; y < picture.height; ++y) {
        const uint32_t *row = picture.pixel_address(picture.x, picture.y + y);
        if (y > 0 && std::memcmp(row, picture.pixel_address(picture.x, picture.y + y - 1),
                                 static_cast<size_t>(width) * sizeof(uint32_t)) == 0) {
            runs->push_back(0);
            continue;
        }
        const size_t count_at = runs->size();
        runs->push_back(0);
        for (int32_t x = 0; x < width;) {
            int32_t end = x + 1;
            while (end < width && row[end] == row[x])
                ++end;
            runs->push_back(static_cast<uint32_t>(end - x));
            runs->push_back(row[x]);
            ++(*runs)[count_at];
            x = end;
        }
        if (runs->size() > most)
            return false;
    }
    return true;
}

// The picture made again from its runs, as the decoding made it: the block
// made at the picture's size, then every pixel written; with colours, each
// run's colour filtered as IMAGE::apply_colour_filter filters each pixel.
bool expand_runs(const HELD_RUNS &held, const uint32_t *colours, IMAGE *picture)
{
    picture->create(held.width, held.height);
    if (picture->width != held.width || picture->height != held.height)
        return false;
    const uint32_t *at = held.runs.data();
    for (int32_t y = 0; y < held.height; ++y) {
        uint32_t *row = picture->pixel_address(picture->x, picture->y + y);
        uint32_t count = *at++;
        if (count == 0) {
            std::memcpy(row, picture->pixel_address(picture->x, picture->y + y - 1),
                        static_cast<size_t>(held.width) * sizeof(uint32_t));
            continue;
        }
        for (; count > 0; --count, at += 2) {
            std::fill_n(row, at[0], colours ? apply_channel_colours(colours, at[1]) : at[1]);
            row += at[0];
        }
    }
    return true;
}

// The picture held as its runs beside the file's bytes it is the decoding
// of, the newest use, within the budget: the oldest are let go first, and
// one past the budget alone is not held, letting go of none.
void hold_runs(const std::string &path, std::vector<uint8_t> bytes, const IMAGE &picture)
{
    auto held = std::make_unique<HELD_RUNS>();
    held->path = path;
    held->width = picture.width;
    held->height = picture.height;
    const size_t pixels = static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height);
    if (!make_runs(picture, pixels / RUN_WORDS_PER_PIXEL_DIVISOR, &held->runs))
        held->runs = {};
    held->runs.shrink_to_fit();
    held->bytes = std::move(bytes);
    if (held->held_bytes() > HELD_RUNS_BUDGET)
        return;
    size_t total = held->held_bytes();
    for (const std::unique_ptr<HELD_RUNS> &other : held_runs)
        total += other->held_bytes();
    while (total > HELD_RUNS_BUDGET) {
        total -= held_runs.front()->held_bytes();
        held_runs.erase(held_runs.begin());
    }
    held_runs.push_back(std::move(held));
}

} // namespace

bool read_png_picture(const FOLDER &folder, const char *name, IMAGE *picture)
{
    std::unique_ptr<DATA_FILE> file = open_data_file(folder, name, DATA_FILE_READ, 0);
    return file && read_png_whole(file.get(), picture);
}

bool read_whole_png_file(const FOLDER &folder, const char *name, std::vector<uint8_t> *bytes)
{
    return read_kit_file(folder, name, bytes) && !bytes->empty() && png_chunks_are_whole(bytes->data(), bytes->size());
}

bool decode_png_bytes(const std::vector<uint8_t> &bytes, IMAGE *picture)
{
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX))
        return false;
    return read_png_bytes(bytes.data(), bytes.size(), picture);
}

namespace {

// The kept decoding of the file, decoded afresh when new or changed; null
// when the file is missing or no PNG. A file too large to keep is decoded
// into large, when given, and *read_large says whether that worked.
// The whole file's bytes, opened as read_png_picture opens it, so the same
// file (found ignoring case, through the file fault seam) is read. Past the
// largest kept, or unread, the file is decoded into large when given, and
// *read_large says whether that worked; false then, and for a missing file.
bool read_kept_file(const FOLDER &folder, const char *name, std::vector<uint8_t> *bytes, IMAGE *large,
                    bool *read_large)
{
    *read_large = false;
    std::unique_ptr<DATA_FILE> file = open_data_file(folder, name, DATA_FILE_READ, 0);
    if (!file)
        return false;
    const int32_t size = file->size();
    bytes->resize(static_cast<size_t>(std::clamp(size, 0, LARGEST_KEPT_FILE)));
    if (size <= 0 || size > LARGEST_KEPT_FILE || !file->read_exact(bytes->data(), size)) {
        if (large) {
            ++decodings;
            *read_large = file->seek(0, false) && large->read_png(file.get());
        }
        return false;
    }
    return true;
}

const IMAGE *kept_decoding(const FOLDER &folder, const char *name, IMAGE *large, bool *read_large)
{
    std::vector<uint8_t> bytes;
    if (!read_kept_file(folder, name, &bytes, large, read_large))
        return nullptr;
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

namespace {

// read_png_picture_held_as_runs(); with colours, the picture then filtered
// by them (*recoloured: whether that was done, from the runs).
bool read_held_as_runs(const FOLDER &folder, const char *name, const uint32_t *colours, IMAGE *picture,
                       bool *recoloured)
{
    *recoloured = false;
    std::vector<uint8_t> bytes;
    bool read_large = false;
    if (!read_kept_file(folder, name, &bytes, picture, &read_large))
        return read_large;
    const std::string path = folder.native_path(name);
    auto entry = std::find_if(held_runs.begin(), held_runs.end(),
                              [&](const std::unique_ptr<HELD_RUNS> &held) { return held->path == path; });
    if (entry != held_runs.end() && (*entry)->bytes == bytes) {
        // The newest use goes last, where the budget lets go of it last.
        std::unique_ptr<HELD_RUNS> held = std::move(*entry);
        held_runs.erase(entry);
        held_runs.push_back(std::move(held));
        const HELD_RUNS &used = *held_runs.back();
        if (!used.runs.empty()) {
            *recoloured = colours != nullptr;
            return expand_runs(used, colours, picture);
        }
        ++decodings;
        return decode_png_bytes(bytes, picture);
    }
    if (entry != held_runs.end())
        held_runs.erase(entry);
    ++decodings;
    if (!decode_png_bytes(bytes, picture))
        return false;
    hold_runs(path, std::move(bytes), *picture);
    return true;
}

} // namespace

bool read_png_picture_held_as_runs(const FOLDER &folder, const char *name, IMAGE *picture)
{
    bool recoloured = false;
    return read_held_as_runs(folder, name, nullptr, picture, &recoloured);
}

bool read_recoloured_png_held_as_runs(const FOLDER &folder, const char *name, const uint32_t (&colours)[3],
                                      IMAGE *picture)
{
    bool recoloured = false;
    if (!read_held_as_runs(folder, name, colours, picture, &recoloured))
        return false;
    if (!recoloured)
        picture->apply_colour_filter(colours[0], colours[1], colours[2], false);
    return true;
}

bool hold_written_png_as_runs(const FOLDER &folder, const char *name, const IMAGE &picture)
{
    std::vector<uint8_t> bytes;
    bool read_large = false;
    if (!read_kept_file(folder, name, &bytes, nullptr, &read_large))
        return false;
    const std::string path = folder.native_path(name);
    std::erase_if(held_runs, [&](const std::unique_ptr<HELD_RUNS> &held) { return held->path == path; });
    hold_runs(path, std::move(bytes), picture);
    return true;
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
