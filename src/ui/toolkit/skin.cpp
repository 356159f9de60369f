// skin.cpp - WM_DLX_APP_INFO: reset, sorted lists and lookups, adding
// records, and its stream form of every skin file version.
#include "ui/toolkit/skin.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>

#include "platform/platform_error.h"
#include "ui/toolkit/image_cache.h"

// Holds a skin's scalars, fixed styles, named record lists, dialogs and areas, and moves them to
// and from a data device. Reading starts from a reset object and follows skin_file_version to
// decide which fields the stream holds, while writing uses one fixed layout. Name lookups are
// binary searches, so a list has to be sorted after records are added and before it is searched. A
// single skin owned here is published through current_skin, with its images held in the shared
// image cache.
WM_DLX_APP_INFO *current_skin = nullptr;

namespace {

// The skin init_current_skin made; current_skin points at it. The image
// cache is made first, so that at an exit without the program's teardown
// (statics go in the reverse order of their making) the skin gives its
// images back to a cache that is still there.
std::unique_ptr<WM_DLX_APP_INFO> &skin_in_use()
{
    get_image_cache();
    static std::unique_ptr<WM_DLX_APP_INFO> skin;
    return skin;
}

}   // namespace
// The layout that get_scalars() and get_lists() assume. Nothing here reads it from the stream, so
// it must match the data before get_from_data_device() runs.
uint16_t skin_file_version = SKIN_FILE_VERSION;
SKIN_PROGRESS_CALLBACK skin_progress_callback = nullptr;
int skin_progress_argument = 0;
uint32_t skin_image_load_flags = IMAGE_LOAD_NULL_ON_FAILURE;

void call_skin_progress()
{
    if (skin_progress_callback)
        skin_progress_callback(skin_progress_argument);
}

namespace {

constexpr int PLATFORM_ERROR_TWO_SKINS = 108;

// Smallest stored forms of the list records at the current version.
int32_t min_style_bytes() { return 90; }
// A function rather than a constant, because the answer follows skin_file_version at the time of
// the read.
int32_t min_font_bytes() { return skin_file_version >= SKIN_FILE_VERSION_FOLDER_PATHS ? 2057 : 8; }
int32_t min_image_bytes() { return skin_file_version >= SKIN_FILE_VERSION_FOLDER_PATHS ? 2056 : 8; }
constexpr int32_t MIN_COLOUR_BYTES = 8;
constexpr int32_t MIN_CONSTANT_BYTES = 5;
constexpr int32_t MIN_DIALOG_BYTES = 20;
constexpr int32_t MIN_AREA_BYTES = 20;

const std::string &name_of(const WM_STYLE_SET &style) { return style.name; }
// Serves the record types other than WM_STYLE_SET, for which the plain overload above is the
// better match.
template <typename T> const std::string &name_of(const T &record) { return record.name; }

// The sort is stable, so records with equal names keep their relative order. Only the owning
// pointers move: a pointer to a record stays good, but an index into the list may not.
template <typename T> void sort_by_name(std::vector<std::unique_ptr<T>> *list)
{
    std::stable_sort(list->begin(), list->end(), [](const auto &a, const auto &b) {
        return compare_skin_record_names(name_of(*a), name_of(*b)) < 0;
    });
}

// Needs a list sorted by compare_skin_record_names(). A null name is looked up as an empty one,
// and a miss gives null and index -1. Of several records with the same name the first is returned,
// and it stays owned by the list.
template <typename T>
T *find_by_name(const std::vector<std::unique_ptr<T>> &list, const char *name, int32_t *index)
{
    const std::string wanted = name ? name : "";
    auto found = std::lower_bound(list.begin(), list.end(), wanted,
                                  [](const auto &record, const std::string &key) {
                                      return compare_skin_record_names(name_of(*record), key) < 0;
                                  });
    // lower_bound stops at the first name not below the wanted one, which need not be equal. Among
    // Blue, Green and Red, a search for Green gives index 1, while Grey stops at Red and is a
    // miss.
    const bool hit = found != list.end() && name_of(**found) == wanted;
    if (index)
        *index = hit ? static_cast<int32_t>(found - list.begin()) : -1;
    return hit ? found->get() : nullptr;
}

// Appends a record named after the list's new length, such as "Font 4" when three exist. The list
// is not sorted again, so sort it before the next lookup. The returned pointer survives later
// growth, since each record is allocated on its own.
template <typename T>
T *add_named(std::vector<std::unique_ptr<T>> *list, const char *pattern)
{
    auto record = std::make_unique<T>();
    char name[32];
    std::snprintf(name, sizeof name, pattern, static_cast<int>(list->size() + 1));
    record->name = name;
    list->push_back(std::move(record));
    return list->back().get();
}

// Reads a counted list of owned records, each after a progress call.
template <typename T>
bool get_list(DATA_DEVICE *device, int32_t min_bytes, std::vector<std::unique_ptr<T>> *list)
{
    int32_t count = 0;
    if (!get_skin_count(device, min_bytes, &count))
        return false;
    // Cleared only once the count has been read, so a failed count leaves the old records alone. A
    // failure further on leaves the records read so far, the incomplete one included.
    list->clear();
    for (int32_t i = 0; i < count; ++i) {
        call_skin_progress();
        list->push_back(std::make_unique<T>());
        if (!list->back()->get_from_data_device(device))
            return false;
    }
    return true;
}

template <typename T> bool put_list(DATA_DEVICE *device, std::vector<std::unique_ptr<T>> *list)
{
    if (!device->put_int32(static_cast<int32_t>(list->size())))
        return false;
    for (auto &record : *list)
        if (!record->put_to_data_device(device))
            return false;
    return true;
}

// Unlike get_list(), this hands the skin to each record's get(), because layout records refer to
// the skin's lists.
bool get_dialogs(DATA_DEVICE *device, WM_DLX_APP_INFO *skin)
{
    int32_t count = 0;
    if (!get_skin_count(device, MIN_DIALOG_BYTES, &count))
        return false;
    skin->dialogs.clear();
    for (int32_t i = 0; i < count; ++i) {
        call_skin_progress();
        skin->dialogs.push_back(std::make_unique<WM_DLX_DIALOG_INFO>());
        if (!skin->dialogs.back()->get(device, skin))
            return false;
    }
    return true;
}

bool get_areas(DATA_DEVICE *device, WM_DLX_APP_INFO *skin)
{
    int32_t count = 0;
    if (!get_skin_count(device, MIN_AREA_BYTES, &count))
        return false;
    skin->areas.clear();
    for (int32_t i = 0; i < count; ++i) {
        call_skin_progress();
        // Areas are held by value, so growing the vector can move the earlier ones; don't keep a
        // pointer to an area while this loop runs.
        skin->areas.emplace_back();
        if (!skin->areas.back().get(device, skin))
            return false;
    }
    return true;
}

// Four flag bytes of old files folded into one setting.
bool get_folded_flags(DATA_DEVICE *device, uint16_t *value)
{
    // Any nonzero byte sets its flag: 1, 0, 0, 5 give 0x10 + 0x02 = 0x12. A short read leaves the
    // value untouched.
    uint8_t bytes[4];
    if (!device->read_exact(bytes, 4))
        return false;
    *value = static_cast<uint16_t>((bytes[0] ? 0x10 : 0) + (bytes[1] ? 0x20 : 0)
                                   + (bytes[2] ? 0x01 : 0) + (bytes[3] ? 0x02 : 0));
    return true;
}

}   // namespace

// Sorting and searching share this order, so both change together. It distinguishes case, putting
// "Zebra" before "apple". A looser comparison would also need a change in find_by_name(), which
// confirms a hit with plain equality.
int compare_skin_record_names(const std::string &a, const std::string &b)
{
    return a.compare(b);
}

WM_DLX_APP_INFO::WM_DLX_APP_INFO()
{
    reset_fixed_styles();
}

WM_DLX_APP_INFO::~WM_DLX_APP_INFO()
{
    // Keeps current_skin from pointing at a destroyed object; destroying some other skin leaves it
    // alone.
    if (current_skin == this)
        current_skin = nullptr;
}

// Runs at construction and on every reset, so these are the values a load starts from. Files older
// than SKIN_FILE_VERSION_LISTS store no style_a and therefore end up with the one set here. For
// each style, reset() comes before the assignments that build on it.
void WM_DLX_APP_INFO::reset_fixed_styles()
{
    style_a.reset();
    style_a.shading_type = 3;
    style_a.colours[WM_STYLE_SET::FG_COLOUR] = 0xFF000000;
    style_a.colours[WM_STYLE_SET::BG_COLOUR] = 0xFFFFD000;
    style_a.colours[WM_STYLE_SET::FADING_COLOUR] = 0xFFFF0000;
    style_a.drawing_flags = 267;
    style_a.shading_flags = 15;
    style_b.reset();
    style_b.colours[WM_STYLE_SET::BG_COLOUR] = 0xFFC0C0C0;
    style_b.colours[WM_STYLE_SET::FG_COLOUR] = 0xFF0000FF;
    style_c.reset();
    style_c.colours[WM_STYLE_SET::BG_COLOUR] = 0xFFFF0000;
    style_c.colours[WM_STYLE_SET::FG_COLOUR] = 0xFF000000;
    style_d.reset();
    style_d.colours[WM_STYLE_SET::BG_COLOUR] = 0xFFC0C0C0;
    style_d.colours[WM_STYLE_SET::FG_COLOUR] = 0xFF000000;
    style_d.colours[WM_STYLE_SET::HIGHLIGHT_COLOUR] = 0xFFFF0000;
    style_d.colours[WM_STYLE_SET::HIGHLIGHT_TEXT_COLOUR] = 0xFF000000;
    style_d.drawing_flags = 1;
}

// Loading begins here, so a scalar that an older file doesn't store keeps its SKIN_SCALARS default
// instead of a value from the previous skin.
void WM_DLX_APP_INFO::reset()
{
    // Layout records point into the lists; they go first.
    areas.clear();
    dialogs.clear();
    style_sets.clear();
    fonts.clear();
    colours.clear();
    images.clear();
    constants.clear();
    name.clear();
    scalars = SKIN_SCALARS();
    reset_fixed_styles();
}

// This and the lookups below expect their list to be sorted already; being const, they can't sort
// it themselves.
WM_STYLE_SET *WM_DLX_APP_INFO::find_style_set(const char *wanted, int32_t *index) const
{
    return find_by_name(style_sets, wanted, index);
}

WM_DLX_FONT_INFO *WM_DLX_APP_INFO::find_font(const char *wanted) const
{
    return find_by_name(fonts, wanted, nullptr);
}

WM_DLX_COLOUR_INFO *WM_DLX_APP_INFO::find_colour(const char *wanted, int32_t *index) const
{
    return find_by_name(colours, wanted, index);
}

WM_DLX_IMAGE_INFO *WM_DLX_APP_INFO::find_image(const char *wanted, int32_t *index) const
{
    return find_by_name(images, wanted, index);
}

WM_DLX_CONSTANT_INFO *WM_DLX_APP_INFO::find_constant(const char *wanted, int32_t *index) const
{
    return find_by_name(constants, wanted, index);
}

void sort_skin_style_sets(WM_DLX_APP_INFO *skin) { sort_by_name(&skin->style_sets); }
void sort_skin_fonts(WM_DLX_APP_INFO *skin) { sort_by_name(&skin->fonts); }
void sort_skin_colours(WM_DLX_APP_INFO *skin) { sort_by_name(&skin->colours); }
void sort_skin_images(WM_DLX_APP_INFO *skin) { sort_by_name(&skin->images); }
void sort_skin_constants(WM_DLX_APP_INFO *skin) { sort_by_name(&skin->constants); }

// Covers the lists searched by name. Dialogs and areas keep the order in which they were read.
void WM_DLX_APP_INFO::sort_lists()
{
    sort_skin_style_sets(this);
    sort_skin_fonts(this);
    sort_skin_colours(this);
    sort_skin_images(this);
    sort_skin_constants(this);
}

// Returns -1 for a missing skin or an unknown name. As a side effect it reorders the skin's fonts,
// so indexes into that list taken earlier may no longer fit.
int find_skin_font_id(const char *font_name, WM_DLX_APP_INFO *skin)
{
    if (!skin)
        return -1;
    sort_skin_fonts(skin);
    const WM_DLX_FONT_INFO *font = skin->find_font(font_name);
    return font ? font->font_id : -1;
}

WM_STYLE_SET *WM_DLX_APP_INFO::add_style_set() { return add_named(&style_sets, "Style Set %d"); }
WM_DLX_FONT_INFO *WM_DLX_APP_INFO::add_font() { return add_named(&fonts, "Font %d"); }
WM_DLX_COLOUR_INFO *WM_DLX_APP_INFO::add_colour() { return add_named(&colours, "Colour %d"); }
WM_DLX_IMAGE_INFO *WM_DLX_APP_INFO::add_image() { return add_named(&images, "Image %d"); }
WM_DLX_CONSTANT_INFO *WM_DLX_APP_INFO::add_constant()
{
    return add_named(&constants, "Constant %d");
}

// Styles refer to fonts by id, and loading can give a font a different one. All fonts are loaded
// first, noting old and new ids, and then each style is translated once.
void WM_DLX_APP_INFO::load_fonts()
{
    std::map<uint8_t, uint8_t> moved;
    for (auto &font : fonts) {
        // The id that styles use at this point: the current one if the font has it, else the one
        // stored with the record. 255 stands for no id and is kept out of the map.
        const uint8_t old_id = font->font_id != 255 ? font->font_id : font->stored_font_id;
        font->load();
        if (old_id != 255)
            moved[old_id] = font->font_id;
    }
    // One lookup per style prevents double translation. If one font moves from 3 to 5 and another
    // from 5 to 3, a style with 3 ends at 5 and isn't carried back. Ids not in the map stay as
    // they are.
    auto remap = [&moved](WM_STYLE_SET *style) {
        auto found = moved.find(style->font_id);
        if (found != moved.end())
            style->font_id = found->second;
    };
    // The fixed styles are members, not entries of style_sets, so they need their own pass.
    for (WM_STYLE_SET *style : {&style_a, &style_b, &style_c, &style_d})
        remap(style);
    for (auto &style : style_sets)
        remap(style.get());
}

// The order of the reads is the file format, and the && chain stops at the first failure. A test
// such as v < X || get(...) skips the read for files without that field, leaving its default. On
// failure the fields already read keep their new values.
bool WM_DLX_APP_INFO::get_scalars(DATA_DEVICE *device)
{
    const int v = skin_file_version;
    SKIN_SCALARS &s = scalars;
    bool ok = get_skin_text(device, &name) && device->get_int16(&s.s1)
        && device->get_int16(&s.s2) && device->get_uint8(&s.s3) && device->get_uint8(&s.s14)
        && device->get_uint32(&s.s15) && (v < SKIN_FILE_VERSION_REFERENCES || device->get_int32(&s.s16))
        && device->get_colour(&s.s7) && device->get_colour(&s.s10)
        && device->get_colour(&s.s11);
    if (!ok)
        return false;
    if (v < SKIN_FILE_VERSION_LISTS) {
        // These files store eight bare colours in place of whole styles, in exactly this order.
        uint32_t *targets[] = {&style_b.colours[WM_STYLE_SET::BG_COLOUR],
                               &style_b.colours[WM_STYLE_SET::FG_COLOUR],
                               &style_c.colours[WM_STYLE_SET::BG_COLOUR],
                               &style_c.colours[WM_STYLE_SET::FG_COLOUR],
                               &style_d.colours[WM_STYLE_SET::BG_COLOUR],
                               &style_d.colours[WM_STYLE_SET::FG_COLOUR],
                               &style_d.colours[WM_STYLE_SET::HIGHLIGHT_COLOUR],
                               &style_d.colours[WM_STYLE_SET::HIGHLIGHT_TEXT_COLOUR]};
        for (uint32_t *target : targets)
            if (!device->get_colour(target))
                return false;
        style_d.drawing_flags = 1;
        return device->get_uint8(&s.s30);
    }
    // Files up to SKIN_FILE_VERSION_REFERENCES hold two bytes here that nothing uses. They must
    // still be read, or every later field would be taken from the wrong position.
    uint8_t dropped[2];
    ok = device->get_uint8(&s.s4)
        && (v < SKIN_FILE_VERSION_S5_S6 || (device->get_uint8(&s.s5) && device->get_uint8(&s.s6)))
        && device->get_int16(&s.s8) && device->get_int32(&s.s9) && device->get_colour(&s.s12)
        && device->get_colour(&s.s13)
        && (v > SKIN_FILE_VERSION_REFERENCES || device->read_exact(dropped, 2));
    if (ok && v >= SKIN_FILE_VERSION_WIDE_SCALARS) {
        ok = device->get_int32(&s.s17) && device->get_uint16(&s.s18)
            && device->get_uint32(&s.s19) && device->get_uint32(&s.s20)
            && device->get_uint8(&s.s21) && device->get_uint16(&s.s22)
            && device->get_uint32(&s.s23) && device->get_uint32(&s.s24)
            && device->get_uint8(&s.s25) && style_a.get_from_data_device(device)
            && device->get_uint16(&s.s26) && device->get_uint32(&s.s27)
            && device->get_uint32(&s.s28) && device->get_uint8(&s.s29);
    } else if (ok) {
        // The narrower block has s18 and s22 as four flag bytes each and goes straight on to
        // style_a. The other scalars of the wide block keep their defaults.
        ok = device->get_int32(&s.s17) && get_folded_flags(device, &s.s18)
            && get_folded_flags(device, &s.s22) && style_a.get_from_data_device(device);
    }
    return ok && style_b.get_from_data_device(device) && style_c.get_from_data_device(device)
        && style_d.get_from_data_device(device)
        && (v < SKIN_FILE_VERSION_WIDE_SCALARS || (device->get_uint8(&s.s32) && device->get_uint8(&s.s33)))
        && device->get_uint8(&s.s30) && (v <= SKIN_FILE_VERSION_REFERENCES || device->get_uint8(&s.s31));
}

// Reads what follows the scalars, so get_scalars() must have left the device exactly at the end of
// its block.
bool WM_DLX_APP_INFO::get_lists(DATA_DEVICE *device)
{
    const int v = skin_file_version;
    // Areas came right after the scalar block before they moved to the end.
    if (v < SKIN_FILE_VERSION_AREAS_LAST && !get_areas(device, this))
        return false;
    if (v < SKIN_FILE_VERSION_LISTS) {
        // No named lists yet; S9 stood in their place from version 1.
        if (v >= SKIN_FILE_VERSION_S9 && !device->get_int32(&scalars.s9))
            return false;
        // For these files get_scalars() returns before it reaches s9, so the value is supplied
        // here.
        if (v < SKIN_FILE_VERSION_S9)
            scalars.s9 = 6;
        return true;
    }
    // After a failure the remaining reads are skipped through ok, but the progress calls between
    // the lists still happen.
    bool ok = get_list(device, min_style_bytes(), &style_sets);
    call_skin_progress();
    ok = ok && get_list(device, min_font_bytes(), &fonts);
    call_skin_progress();
    ok = ok && get_list(device, MIN_COLOUR_BYTES, &colours);
    call_skin_progress();
    ok = ok && get_list(device, min_image_bytes(), &images);
    call_skin_progress();
    ok = ok && get_list(device, MIN_CONSTANT_BYTES, &constants);
    call_skin_progress();
    // Dialogs, and areas in newer files, come after the named lists because their records point
    // into them.
    ok = ok && (v < SKIN_FILE_VERSION_DIALOGS || get_dialogs(device, this));
    call_skin_progress();
    return ok && (v < SKIN_FILE_VERSION_AREAS_LAST || get_areas(device, this));
}

// A false result leaves the skin partly filled, not restored to its former content.
bool WM_DLX_APP_INFO::get_from_data_device(DATA_DEVICE *device)
{
    reset();
    if (!get_scalars(device))
        return false;
    call_skin_progress();
    return get_lists(device);
}

// Writes the full set of fields without consulting skin_file_version. The order must mirror what
// get_scalars() reads for the newest version; a field added here needs a matching read there,
// guarded by a version test so that older files still load.
bool WM_DLX_APP_INFO::put_to_data_device(DATA_DEVICE *device)
{
    const SKIN_SCALARS &s = scalars;
    return put_skin_text(device, name) && device->put_int16(s.s1) && device->put_int16(s.s2)
        && device->put_uint8(s.s3) && device->put_uint8(s.s14) && device->put_uint32(s.s15)
        && device->put_int32(s.s16) && device->put_colour(s.s7) && device->put_colour(s.s10)
        && device->put_colour(s.s11) && device->put_uint8(s.s4) && device->put_uint8(s.s5)
        && device->put_uint8(s.s6) && device->put_int16(s.s8) && device->put_int32(s.s9)
        && device->put_colour(s.s12) && device->put_colour(s.s13) && device->put_int32(s.s17)
        && device->put_uint16(s.s18) && device->put_uint32(s.s19) && device->put_uint32(s.s20)
        && device->put_uint8(s.s21) && device->put_uint16(s.s22) && device->put_uint32(s.s23)
        && device->put_uint32(s.s24) && device->put_uint8(s.s25)
        && style_a.put_to_data_device(device) && device->put_uint16(s.s26)
        && device->put_uint32(s.s27) && device->put_uint32(s.s28) && device->put_uint8(s.s29)
        && style_b.put_to_data_device(device) && style_c.put_to_data_device(device)
        && style_d.put_to_data_device(device) && device->put_uint8(s.s32)
        && device->put_uint8(s.s33) && device->put_uint8(s.s30) && device->put_uint8(s.s31)
        && put_lists(device);
}

// Writes the lists in the order get_lists() reads them for the newest version, with areas last.
bool WM_DLX_APP_INFO::put_lists(DATA_DEVICE *device)
{
    if (!put_list(device, &style_sets) || !put_list(device, &fonts) || !put_list(device, &colours)
        || !put_list(device, &images) || !put_list(device, &constants))
        return false;
    if (!device->put_int32(static_cast<int32_t>(dialogs.size())))
        return false;
    // Dialogs and areas can't go through put_list(), since their put() also takes the skin.
    for (const auto &dialog : dialogs)
        if (!dialog->put(device, this))
            return false;
    if (!device->put_int32(static_cast<int32_t>(areas.size())))
        return false;
    for (const WM_DLX_AREA_INFO &area : areas)
        if (!area.put(device, this))
            return false;
    return true;
}

void init_current_skin()
{
    if (current_skin)
        report_platform_error(PLATFORM_ERROR_TWO_SKINS);
    skin_in_use() = std::make_unique<WM_DLX_APP_INFO>();
    // Set after the assignment above, because destroying a skin held before would clear
    // current_skin in its destructor.
    current_skin = skin_in_use().get();
}

// Works without a skin too, as resetting an empty owner does nothing. The pointer is also cleared
// when it refers to a skin not owned here.
void free_current_skin()
{
    skin_in_use().reset();
    current_skin = nullptr;
}

// Gives up the images but keeps the skin and its image records. Without a current skin it still
// empties the cache.
void release_skin_images()
{
    if (current_skin)
        for (const auto &image : current_skin->images) {
            get_image_cache()->release_image(image->image);
            // Cleared before the cache is emptied below, so no record keeps a pointer to an image
            // it has given back.
            image->image = nullptr;
        }
    get_image_cache()->clear();
}
