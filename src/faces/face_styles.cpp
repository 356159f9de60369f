// face_styles.cpp - reading the hair, beard and jersey styles, their
// pictures decoded when first worn, and a team's jersey built from a style.
#include "faces/face_styles.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "app/app_state.h"
#include "faces/face/face_creation.h"
#include "faces/face_system.h"
#include "faces/fg_image_copy.h"
#include "faces/picture_files.h"
#include "model/links/faces.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "platform/file_ops.h"
#include "platform/image.h"
#include "platform/pixel_bytes.h"
#include "platform/png_packing.h"
#include "utilities/game_random.h"
#include "utilities/program_log.h"
#include "utilities/text_routines.h"

FACE_STYLE_LIST hair_styles[FACE_HAIR_COLOURS + 1];
FACE_STYLE_LIST beard_styles[FACE_HAIR_COLOURS + 1];
int16_t hair_style_count = 0;
int16_t beard_style_count = 0;
std::vector<std::unique_ptr<JERSEY_STYLE>> jersey_styles;

namespace {

constexpr const char *JERSEYS_FOLDER = "$MYCUSTDATA/jerseys";

// The positions of a style name's first three underscores; false when it
// has fewer.
struct UNDERSCORES {
    size_t first = 0, second = 0, third = 0;
};

bool find_underscores(const std::string &name, UNDERSCORES *at)
{
    at->first = name.find('_');
    if (at->first == std::string::npos || at->first + 1 >= name.size())
        return false;
    at->second = name.find('_', at->first + 1);
    if (at->second == std::string::npos)
        return false;
    at->third = name.find('_', at->second + 1);
    return at->third != std::string::npos;
}

// The name after the third underscore, without its four-letter extension.
std::string style_name(const std::string &file_name, const UNDERSCORES &at)
{
    const size_t start = at.third + 1;
    return file_name.size() >= start + 4 ? file_name.substr(start, file_name.size() - 4 - start) : std::string();
}

// The folder's files that begin with the prefix in exactly that case.
std::vector<std::string> files_with_prefix(const FOLDER &folder, const char *prefix)
{
    std::vector<FOLDER_ITEM> items;
    list_folder_entries(folder, &items, false, prefix, MATCH_BEGINS_WITH_IGNORE_CASE);
    std::vector<std::string> names;
    for (const FOLDER_ITEM &item : items)
        if (item.name.compare(0, std::strlen(prefix), prefix) == 0)
            names.push_back(item.name);
    return names;
}

// The style file's bytes, kept for its picture; false where it is missing
// or no whole PNG.
bool read_style_file(const FOLDER &folder, const std::string &name, std::vector<uint8_t> *bytes)
{
    return folder.file_exists(name.c_str()) && read_whole_png_file(folder, name.c_str(), bytes);
}

bool has_style(const FACE_STYLE_LIST &list, int32_t id)
{
    return std::any_of(list.begin(), list.end(), [id](const auto &style) { return style->id == id; });
}

bool load_styles(const char *prefix, FACE_STYLE_LIST *lists, int16_t frequency, int16_t *count)
{
    FOLDER folder;
    if (!folder.set_path("$MYCUSTDATA", true) || !folder.enter_subfolder(FACE_FOLDER_NAME, true))
        return false;
    for (const std::string &name : files_with_prefix(folder, prefix)) {
        UNDERSCORES at;
        if (!find_underscores(name, &at))
            continue;
        int id = -1, colour = -1, third = -1, fourth = -1;
        parse_four_numbers(name.c_str(), &id, &colour, &third, &fourth);
        // A colour above 5 has no list to go into.
        if (id <= 0 || colour <= 0 || colour > FACE_HAIR_COLOURS || has_style(lists[1], id))
            continue;
        std::vector<uint8_t> bytes;
        if (!read_style_file(folder, name, &bytes))
            continue;
        const FACE_STYLE_PICTURE first_picture(name, std::move(bytes), FACE_STYLE_PICTURE());
        for (int w = 1; w <= FACE_HAIR_COLOURS; ++w) {
            auto style = std::make_unique<FACE_STYLE>();
            style->id = id;
            style->frequency = frequency;
            if (w == colour) {
                style->name = style_name(name, at);
                style->picture = first_picture;
            } else {
                const std::string sibling = name.substr(0, at.second + 1) + std::to_string(w) + name.substr(at.third);
                UNDERSCORES sibling_at;
                find_underscores(sibling, &sibling_at);
                style->name = style_name(sibling, sibling_at);
                style->picture = read_style_file(folder, sibling, &bytes)
                                   ? FACE_STYLE_PICTURE(sibling, std::move(bytes), first_picture)
                                   : first_picture;
            }
            lists[w].push_back(std::move(style));
        }
    }
    *count = static_cast<int16_t>(lists[1].size());
    return true;
}

void clear_lists(FACE_STYLE_LIST *lists)
{
    for (int colour = 0; colour <= FACE_HAIR_COLOURS; ++colour)
        lists[colour].clear();
}

} // namespace

struct FACE_STYLE_PICTURE::SOURCE {
    std::string file_name;
    std::vector<uint8_t> bytes;   // kept while they decode: the picture is let go when not worn lately
    FACE_STYLE_PICTURE fallback;
    bool is_decoded = false;   // the overlay is held
    bool has_failed = false;   // the bytes did not decode; logged once
    FG_IMAGE picture;          // a picture given decoded, with no bytes
    FACE_OVERLAY overlay;
};

namespace {

// The overlays worn last, newest at the back. A card day wears a few
// dozen styles, most of them more than once, each for a face at a time (a
// hair and a beard): the overlays stay held up to FACE_STYLE_BYTES_KEPT, so
// a style worn again that day is not decoded again, and the oldest go back
// to their bytes past it. The day's release lets go of all.
std::vector<std::weak_ptr<FACE_STYLE_PICTURE::SOURCE>> &decoded_styles()
{
    static std::vector<std::weak_ptr<FACE_STYLE_PICTURE::SOURCE>> kept;
    return kept;
}

size_t overlay_bytes(const FACE_OVERLAY &overlay)
{
    return overlay.pixels.size() + overlay.runs.size() * sizeof(FACE_OVERLAY::RUN);
}

void let_go_of(FACE_STYLE_PICTURE::SOURCE *source)
{
    source->overlay = FACE_OVERLAY();
    source->is_decoded = false;
}

// The held overlays' bytes, the expired ones dropped from the list.
size_t kept_bytes()
{
    auto &kept = decoded_styles();
    std::erase_if(kept, [](const std::weak_ptr<FACE_STYLE_PICTURE::SOURCE> &held) { return held.expired(); });
    size_t bytes = 0;
    for (const std::weak_ptr<FACE_STYLE_PICTURE::SOURCE> &held : kept)
        bytes += overlay_bytes(held.lock()->overlay);
    return bytes;
}

// The oldest held overlays let go until the held bytes and room are within
// the budget, all but the newest at most when it is to stay.
void let_go_of_oldest(size_t room, size_t staying)
{
    auto &kept = decoded_styles();
    size_t bytes = kept_bytes();
    while (kept.size() > staying && bytes + room > FACE_STYLE_BYTES_KEPT) {
        if (const auto oldest = kept.front().lock()) {
            bytes -= overlay_bytes(oldest->overlay);
            let_go_of(oldest.get());
        }
        kept.erase(kept.begin());
    }
}

void keep_decoded(const std::shared_ptr<FACE_STYLE_PICTURE::SOURCE> &source)
{
    auto &kept = decoded_styles();
    if (!kept.empty() && kept.back().lock() == source)
        return;
    std::erase_if(kept, [&](const std::weak_ptr<FACE_STYLE_PICTURE::SOURCE> &held) {
        return held.expired() || held.lock() == source;
    });
    kept.push_back(source);
    let_go_of_oldest(0, 1);
}

// Room made before a decoding, not after, for the picture the bytes' header
// gives (the most its overlay can hold): the held overlays and the one
// decoded stay within the budget together.
void make_room_to_decode(const std::vector<uint8_t> &bytes)
{
    size_t room = 0;
    if (uint32_t width = 0, height = 0; png_header_sides(bytes.data(), bytes.size(), &width, &height))
        room = std::min<size_t>(width, FG_IMAGE_MAX_SIDE) * std::min<size_t>(height, FG_IMAGE_MAX_SIDE) * 4;
    let_go_of_oldest(room, 0);
}

// The source's overlay held, decoded from its bytes when it is not (the
// whole picture also into whole, when given): false when the bytes fail.
// The caller keeps it among the decoded ones.
bool hold_overlay(const std::shared_ptr<FACE_STYLE_PICTURE::SOURCE> &source, bool has_fallback, FG_IMAGE *whole)
{
    FACE_STYLE_PICTURE::SOURCE &held = *source;
    if (!held.is_decoded && !held.has_failed) {
        // Room made before the decoding, not after: the oldest held
        // overlays go first, so the held bytes never pass the budget.
        make_room_to_decode(held.bytes);
        IMAGE image;
        if (decode_png_bytes(held.bytes, &image)) {
            if (whole)
                copy_image_to_fg_image(whole, image);
            make_face_overlay(image, &held.overlay);
            held.is_decoded = true;
        } else {
            held.has_failed = true;
            std::vector<uint8_t>().swap(held.bytes);
            silent_error_msg(has_fallback ? "A hair or beard picture could not be read: the style's first "
                                            "colour is worn in its place."
                                          : "A hair or beard picture could not be read: faces are drawn "
                                            "without the style.",
                             held.file_name.c_str());
        }
    }
    return held.is_decoded;
}

} // namespace

void make_face_overlay(const IMAGE &picture, FACE_OVERLAY *overlay)
{
    *overlay = FACE_OVERLAY();
    // The sides an FG_IMAGE of the picture would take.
    if (!picture.has_pixels() || picture.width <= 0 || picture.height <= 0 || picture.width > FG_IMAGE_MAX_SIDE
        || picture.height > FG_IMAGE_MAX_SIDE)
        return;
    const int32_t width = picture.width, height = picture.height;
    overlay->width = width;
    overlay->height = height;
    // A row's words, A R G B; through a row of its own where the clip does
    // not take in the picture.
    std::vector<uint32_t> own_row;
    const auto row_of = [&](int32_t y) {
        if (const uint32_t *row = picture.whole_row(y))
            return static_cast<const uint32_t *>(row);
        own_row.resize(static_cast<size_t>(width));
        for (int32_t x = 0; x < width; ++x)
            own_row[static_cast<size_t>(x)] = picture.get_pixel(static_cast<int16_t>(x), static_cast<int16_t>(y));
        return static_cast<const uint32_t *>(own_row.data());
    };
    // The runs found first, then their bytes made into a block of their
    // size: no block grown and copied as runs are added.
    size_t bytes = 0;
    for (int32_t y = 0; y < height; ++y) {
        const uint32_t *row = row_of(y);
        FACE_OVERLAY::RUN run;
        const auto close = [&] {
            if (run.count == 0)
                return;
            run.at = bytes;
            bytes += static_cast<size_t>(run.count) * 4;
            overlay->runs.push_back(run);
            run = {};
        };
        for (int32_t x = 0; x < width; x += 4) {
            const int32_t end = std::min(x + 4, width);
            uint32_t alphas = 0;
            if (end - x == 4) {
                alphas = (row[x] | row[x + 1] | row[x + 2] | row[x + 3]) & 0xFF000000u;
            } else {
                for (int32_t k = x; k < end; ++k)
                    alphas |= row[k] & 0xFF000000u;
            }
            if (alphas == 0) {
                if (run.count != 0)
                    close();
                continue;
            }
            if (run.count == 0)
                run = {y, x, 0, 0};
            run.count += end - x;
        }
        close();
    }
    overlay->runs.shrink_to_fit();
    overlay->pixels.resize(bytes);
    int32_t converted_row = -1;
    const uint32_t *row = nullptr;
    for (const FACE_OVERLAY::RUN &run : overlay->runs) {
        if (run.y != converted_row) {
            row = row_of(run.y);
            converted_row = run.y;
        }
        argb_words_to_rgba_bytes(row + run.x, static_cast<size_t>(run.count), overlay->pixels.data() + run.at);
    }
}

FACE_STYLE_PICTURE::FACE_STYLE_PICTURE(FG_IMAGE picture) : source(std::make_shared<SOURCE>())
{
    source->is_decoded = true;
    source->picture = std::move(picture);
    IMAGE image;
    if (copy_fg_image_to_image(source->picture, &image))
        make_face_overlay(image, &source->overlay);
}

FACE_STYLE_PICTURE::FACE_STYLE_PICTURE(std::string file_name, std::vector<uint8_t> bytes,
                                       FACE_STYLE_PICTURE fallback)
    : source(std::make_shared<SOURCE>())
{
    source->file_name = std::move(file_name);
    source->bytes = std::move(bytes);
    source->fallback = std::move(fallback);
}

const FACE_OVERLAY *FACE_STYLE_PICTURE::overlay() const
{
    if (!source)
        return nullptr;
    if (hold_overlay(source, source->fallback.source != nullptr, nullptr) && !source->bytes.empty())
        keep_decoded(source);
    return source->is_decoded ? &source->overlay : source->fallback.overlay();
}

const FG_IMAGE *FACE_STYLE_PICTURE::decoded() const
{
    if (!source)
        return nullptr;
    SOURCE &held = *source;
    if (held.is_decoded && held.bytes.empty())
        return &held.picture;
    static FG_IMAGE whole;
    const bool was_held = held.is_decoded;
    if (!hold_overlay(source, held.fallback.source != nullptr, &whole))
        return held.fallback.decoded();
    keep_decoded(source);
    if (was_held) {
        IMAGE image;
        if (!decode_png_bytes(held.bytes, &image) || !copy_image_to_fg_image(&whole, image))
            return nullptr;
    }
    return &whole;
}

bool FACE_STYLE_PICTURE::is_decoded() const
{
    return source && (source->is_decoded || source->has_failed);
}

std::string face_style_caption(const std::string &name)
{
    std::string caption = name;
    std::replace(caption.begin(), caption.end(), '_', ' ');
    if (!caption.empty() && caption[0] >= 'a' && caption[0] <= 'z')
        caption[0] = static_cast<char>(caption[0] - 'a' + 'A');
    return caption;
}

bool open_jerseys_folder(FOLDER *folder)
{
    return folder->set_path(JERSEYS_FOLDER, true);
}

bool load_beard_styles()
{
    clear_beard_styles();
    if (!load_styles("beard_", beard_styles, BEARD_STYLE_START_SHARE, &beard_style_count))
        return false;
    // The world's lists carry the shares the beard draws read.
    BEARD_STYLE_LISTS &shares = beard_style_lists();
    for (int colour = 1; colour <= FACE_HAIR_COLOURS; ++colour)
        for (const std::unique_ptr<FACE_STYLE> &style : beard_styles[colour])
            shares.lists[colour - 1].push_back(BEARD_STYLE{style->id, style->frequency});
    set_beard_style_weights(BEARD_STYLE_START_SHARE);
    return true;
}

bool load_hair_styles()
{
    clear_hair_styles();
    return load_styles("hair_", hair_styles, HAIR_STYLE_FREQUENCY, &hair_style_count);
}

bool load_jersey_styles()
{
    clear_jersey_styles();
    FOLDER folder;
    if (!open_jerseys_folder(&folder))
        return false;
    for (const std::string &name : files_with_prefix(folder, "default_jersey_")) {
        UNDERSCORES at;
        if (!find_underscores(name, &at))
            continue;
        int id = -1, second = -1, third = -1, fourth = -1;
        parse_four_numbers(name.c_str(), &id, &second, &third, &fourth);
        // Read as apply_jersey_style reads it, so that its first painting
        // finds the picture held; one that does not read is left out.
        IMAGE picture;
        if (id <= 0 || !folder.file_exists(name.c_str())
            || !read_png_picture_held_as_runs(folder, name.c_str(), &picture))
            continue;
        auto style = std::make_unique<JERSEY_STYLE>();
        style->id = id;
        style->name = style_name(name, at);
        style->file_name = name;
        jersey_styles.push_back(std::move(style));
    }
    return true;
}

int16_t set_beard_style_weights(int16_t total)
{
    const int16_t share = beard_style_count > 0 ? static_cast<int16_t>(total / beard_style_count) : 0;
    const size_t count = beard_styles[1].size();
    for (int colour = 1; colour <= FACE_HAIR_COLOURS; ++colour) {
        for (size_t i = 0; i < count && i < beard_styles[colour].size(); ++i)
            beard_styles[colour][i]->frequency = share;
        std::vector<BEARD_STYLE> &world_list = beard_style_lists().lists[colour - 1];
        for (size_t i = 0; i < count && i < world_list.size(); ++i)
            world_list[i].share = share;
    }
    return share;
}

int32_t random_jersey_style_id()
{
    if (jersey_styles.empty())
        return -1;
    const int count = static_cast<int>(jersey_styles.size());
    const int index = std::clamp(static_cast<int>(game_random_unit() * count), 0, count - 1);
    return jersey_styles[static_cast<size_t>(index)] ? jersey_styles[static_cast<size_t>(index)]->id : -1;
}

int32_t first_jersey_style_id()
{
    return jersey_styles.empty() ? -1 : jersey_styles.front()->id;
}

bool apply_jersey_style(TEAM *team, FACE_SYSTEM *faces, int32_t style_id)
{
    DATABASE *database = app_state.database;
    if (!team || !database || !database->jerseys_folder)
        return false;
    VOND_STRING name;
    team->make_jerseys_file_name(&name, false);
    if (style_id < -1) {
        team->jersey_style = -1;
        team->free_uniform_image();
        return false;
    }
    if (style_id == -1) {
        if (database->jerseys_folder->file_exists(name.c_str()))
            return true;
        team->jersey_style = 0;
        team->free_uniform_image();
        return false;
    }
    FOLDER jerseys;
    if (!open_jerseys_folder(&jerseys))
        return false;
    const uint32_t pin_stripes = team->get_jersey_pin_stripes_color();
    const uint32_t main = team->get_jersey_main_color();
    const uint32_t secondary = team->get_jersey_secondary_color();
    const uint32_t colours[3] = {pin_stripes, main, secondary};
    IMAGE own_picture;
    IMAGE &picture = faces ? faces->uniform_work() : own_picture;
    for (const std::unique_ptr<JERSEY_STYLE> &style : jersey_styles) {
        if ((style_id != 0 && style->id != style_id) || !jerseys.file_exists(style->file_name.c_str())
            || !read_recoloured_png_held_as_runs(jerseys, style->file_name.c_str(), colours, &picture))
            continue;
        if (!save_png_file_packed(&picture, *database->jerseys_folder, name.c_str(), PNG_PACKING_FAST))
            return false;
        // The team's next load of its jersey takes these pixels, not a
        // decoding of the file.
        hold_written_png_as_runs(*database->jerseys_folder, name.c_str(), picture);
        team->jersey_style = static_cast<int16_t>(style_id);
        // Only the jersey is new: the kept cap is made from the cap colours,
        // the caps files and the logo, none of them the jersey's, so a
        // team's next picture takes it as it is instead of painting it again.
        if (!team->uniform_picture)
            team->uniform_picture = std::make_unique<TEAM_FACE_PICTURE>();
        std::vector<uint32_t> &pixels = team->uniform_picture->pixels;
        pixels.clear();
        pixels.reserve(static_cast<size_t>(picture.width) * picture.height);
        for (int16_t y = 0; y < picture.height; ++y) {
            if (const uint32_t *row = picture.whole_row(y)) {
                pixels.insert(pixels.end(), row, row + picture.width);
                continue;
            }
            for (int16_t x = 0; x < picture.width; ++x)
                pixels.push_back(picture.get_pixel(x, y));
        }
        return true;
    }
    return false;
}

void clear_beard_styles()
{
    clear_lists(beard_styles);
    beard_style_count = 0;
    for (std::vector<BEARD_STYLE> &list : beard_style_lists().lists)
        list.clear();
}

void clear_hair_styles()
{
    clear_lists(hair_styles);
    hair_style_count = 0;
}

void release_decoded_styles()
{
    for (const std::weak_ptr<FACE_STYLE_PICTURE::SOURCE> &held : decoded_styles())
        if (const auto source = held.lock())
            let_go_of(source.get());
    decoded_styles().clear();
}

void clear_jersey_styles()
{
    jersey_styles.clear();
}
