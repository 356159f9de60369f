// style_set.cpp - WM_STYLE_SET: defaults, copying, its stream form and its
// reading from a ".ss" settings file.
#include "ui/toolkit/style_set.h"

#include <cstdlib>
#include <cstring>

#include "platform/colour.h"
#include "platform/image.h"
#include "ui/toolkit/frame_image_set.h"
#include "ui/toolkit/image_cache.h"
#include "ui/toolkit/skin.h"
#include "ui/toolkit/skin_settings_file.h"

// The position is the index into state_images. Each pattern serves as a printf format with one
// text argument, so it must hold exactly one %s: "button" with the second pattern gives
// "button_up".
const char *const STYLE_STATE_IMAGE_PATTERNS[STYLE_STATE_IMAGE_COUNT] = {
    "%s",         "%s_up",          "%s_down",        "%s_disabled",
    "%s_over",    "%s_active_up",   "%s_active_down", "%s_active_disabled",
    "%s_active_over", "%s_highlighted", "%s_flashing",  "%s_dragging"};

// The position of a key is the index of its value in colours. The stream stores colours by that
// index, so reordering the keys would give stored values another meaning.
const char *const STYLE_COLOUR_KEYS[STYLE_COLOUR_COUNT] = {
    "fg_colour",        "bg_colour",          "fading_colour",
    "highlight_colour", "highlight_text_colour", "active_colour",
    "active_text_colour", "shading_base_colour", "mouse_over_colour",
    "mouse_over_text_colour", "flashing_colour", "flashing_text_colour",
    "disabled_colour",  "disabled_text_colour", "underline_colour"};

namespace {

// The position is the frame kind: it indexes the frame arrays and is the bit number in
// frame_flags, so "_highlighted" is kind 2 and bit 0x4.
const char *const FRAME_SET_SUFFIXES[FRAME_SET_COUNT] = {"", "_over", "_highlighted",
                                                         "_over_highlighted", "_alternate"};

struct FLAG_KEY {
    const char *key;
    uint32_t bit;
};

// Looked up with the prefix "ssf_", as in "ssf_draw_border". The bits are stored in the stream as
// one word, so a changed bit would alter the meaning of existing files.
const FLAG_KEY DRAWING_FLAG_KEYS[] = {
    {"draw_border", 0x1}, {"indent_border", 0x2}, {"outstanding_border", 0x4},
    {"hfading", 0x8}, {"vfading", 0x10}, {"darkened_background", 0x20},
    {"left_justify_text", 0x40}, {"right_justify_text", 0x80},
    {"use_text_colour_for_outline", 0x100}, {"shadow_text", 0x200}, {"inset_text", 0x400},
    {"chiseled_text", 0x800}, {"disabled", 0x1000}, {"icon_left", 0x2000},
    {"icon_right", 0x4000}, {"icon_top", 0x8000}, {"icon_bottom", 0x10000},
    {"icon_attach_to_text", 0x20000}, {"wrap_text", 0x40000}, {"dont_resize_image", 0x80000},
    {"top_align_text", 0x100000}, {"bottom_align_text", 0x200000}, {"reflect_text", 0x400000}};

// The same for extended_flags, with the prefix "ssef_".
const FLAG_KEY EXTENDED_FLAG_KEYS[] = {
    {"invert_vfading_on_press", 0x1}, {"indent_when_active", 0x2}, {"left_arrow", 0x4},
    {"right_arrow", 0x8}, {"up_arrow", 0x10}, {"down_arrow", 0x20}, {"auto_depress", 0x40},
    {"auto_actiavte", 0x80}, {"dont_mask_click", 0x100}, {"sb_horizontal", 0x200},
    {"sb_with_buttons", 0x400}, {"te_password", 0x800}, {"grid_fix_top_row", 0x1000},
    {"grid_two_tone", 0x2000}, {"grid_type_lines", 0x4000}, {"grid_type_cells", 0x8000},
    {"grid_scroll_by_line", 0x10000}, {"grid_no_scrollbar", 0x20000},
    {"grid_only_draw_used_lines", 0x40000}, {"pb_only_draw_bar", 0x80000},
    {"pb_vertical", 0x100000}, {"pb_no_shading", 0x200000},
    {"pb_position_text_on_bar", 0x400000}, {"pb_draw_alt_percentage", 0x800000},
    {"fm_hide_scrolling_arrows", 0x1000000}, {"grid_dont_shorten_scrollbar", 0x2000000},
    {"grid_dont_pad_odd_space", 0x4000000}, {"grid_underline_y_spacing", 0x8000000}};

struct INT16_KEY {
    const char *key;
    int16_t WM_STYLE_SET::*field;
};

// This table drives reset, copying, settings and the stream. Its order is the order of the int16
// values in the stream, so adding, removing or moving an entry changes the file layout and calls
// for a new stream version.
const INT16_KEY INT16_KEYS[] = {
    {"font_x_sz", &WM_STYLE_SET::font_x_sz},
    {"font_y_sz", &WM_STYLE_SET::font_y_sz},
    {"border_left_gap", &WM_STYLE_SET::border_left_gap},
    {"border_right_gap", &WM_STYLE_SET::border_right_gap},
    {"border_top_gap", &WM_STYLE_SET::border_top_gap},
    {"border_bottom_gap", &WM_STYLE_SET::border_bottom_gap},
    {"x_spacing", &WM_STYLE_SET::x_spacing},
    {"y_spacing", &WM_STYLE_SET::y_spacing},
    {"cell_left_gap", &WM_STYLE_SET::cell_left_gap},
    {"cell_right_gap", &WM_STYLE_SET::cell_right_gap},
    {"cell_top_gap", &WM_STYLE_SET::cell_top_gap},
    {"cell_bottom_gap", &WM_STYLE_SET::cell_bottom_gap},
    {"scrollbar_slider_width", &WM_STYLE_SET::scrollbar_slider_width},
    {"grid_scrollbar_width", &WM_STYLE_SET::grid_scrollbar_width},
    {"grid_two_tone_value", &WM_STYLE_SET::grid_two_tone_value}};

// Base 0 takes the radix from the text: "16" and "0x10" both give 16, but "010" gives 8. Text that
// does not start with a number gives 0.
long number_of(const char *text)
{
    return std::strtol(text, nullptr, 0);
}

void apply_flag_keys(const SKIN_SETTINGS_FILE &settings, const char *prefix,
                     const FLAG_KEY *keys, size_t count, uint32_t *flags)
{
    // A missing key leaves its bit as it was, so single keys refine a flag word read earlier: 0x41
    // with "ssf_draw_border" set to 0 becomes 0x40.
    for (size_t i = 0; i < count; ++i) {
        const std::string key = std::string(prefix) + keys[i].key;
        if (const char *value = settings.find(key.c_str())) {
            if (number_of(value) != 0)
                *flags |= keys[i].bit;
            else
                *flags &= ~keys[i].bit;
        }
    }
}

bool put_text(DATA_DEVICE *device, const std::string &text)
{
    return device->put_string(text.empty() ? nullptr : text.c_str());
}

bool get_text(DATA_DEVICE *device, std::string *text)
{
    std::unique_ptr<char[]> read;
    if (!device->get_string(&read))
        return false;
    *text = read ? read.get() : "";
    return true;
}

}   // namespace

WM_STYLE_SET::WM_STYLE_SET() = default;

WM_STYLE_SET::~WM_STYLE_SET()
{
    release_images();
}

// Drops all that was loaded, with the names of the frame sets. image_filename stays, and with
// state_images_loaded cleared load_state_images can fetch the images anew.
void WM_STYLE_SET::release_images()
{
    // The cache is only reached for images held: a static style set that
    // never loaded one may be destroyed at exit after the cache is gone.
    for (IMAGE *&image : state_images) {
        if (image == nullptr)
            continue;
        get_image_cache()->release_image(image);
        image = nullptr;
    }
    state_images_loaded = false;
    for (auto &set : frame_sets)
        set.reset();
    for (int kind = 0; kind < FRAME_SET_COUNT; ++kind) {
        frame_base_names[kind].clear();
        frame_folders[kind].clear();
    }
    frame_flags = 0;
}

// Images go first, while their pointers are still held. The int16 fields become -1 and font_id
// 255; copy_from and get_from_data_device both start from this state.
void WM_STYLE_SET::reset()
{
    release_images();
    name.clear();
    image_filename.clear();
    image_folder.clear();
    shading_type = 0;
    visible = 1;
    for (uint32_t &value : colours)
        value = 0;
    drawing_flags = extended_flags = 0;
    shading_flags = 0;
    font_id = 255;
    for (const INT16_KEY &key : INT16_KEYS)
        this->*key.field = -1;
}

void WM_STYLE_SET::copy_from(const WM_STYLE_SET &source)
{
    // Copying onto itself must stop here, as the reset below would wipe the source.
    if (&source == this)
        return;
    reset();
    name = source.name;
    image_filename = source.image_filename;
    image_folder = source.image_folder;
    shading_type = source.shading_type;
    visible = source.visible;
    std::memcpy(colours, source.colours, sizeof colours);
    drawing_flags = source.drawing_flags;
    extended_flags = source.extended_flags;
    shading_flags = source.shading_flags;
    font_id = source.font_id;
    for (const INT16_KEY &key : INT16_KEYS)
        this->*key.field = source.*key.field;
    IMAGE_CACHE *cache = get_image_cache();
    // Both style sets release their images on their own, so the copy takes a reference for each
    // image it shares.
    for (int i = 0; i < STYLE_STATE_IMAGE_COUNT; ++i)
        state_images[i] = cache->add_reference(source.state_images[i]);
    state_images_loaded = source.state_images_loaded;
    frame_flags = source.frame_flags;
    for (int kind = 0; kind < FRAME_SET_COUNT; ++kind) {
        frame_base_names[kind] = source.frame_base_names[kind];
        frame_folders[kind] = source.frame_folders[kind];
        // Frame sets are owned by one style set, so the copy gets its own object and not the
        // pointer.
        if (source.frame_sets[kind]) {
            frame_sets[kind] = std::make_unique<FRAME_IMAGE_SET>();
            frame_sets[kind]->copy_from(*source.frame_sets[kind]);
        }
    }
}

void WM_STYLE_SET::load_state_images(const char *images_folder)
{
    if (state_images_loaded || image_filename.empty() || !images_folder)
        return;
    // Set before the search, so images that are not found are not searched for again on the next
    // call. release_images clears it.
    state_images_loaded = true;
    IMAGE_CACHE *cache = get_image_cache();
    for (int i = 0; i < STYLE_STATE_IMAGE_COUNT; ++i) {
        // The name is cut at 599 characters before ".png" is added.
        char file_name[600];
        std::snprintf(file_name, sizeof file_name, STYLE_STATE_IMAGE_PATTERNS[i],
                      image_filename.c_str());
        std::string with_suffix = std::string(file_name) + ".png";
        state_images[i] = cache->find_image(images_folder, with_suffix.c_str(),
                                            skin_image_load_flags);
    }
}

IMAGE *WM_STYLE_SET::state_image(int index) const
{
    return index >= 0 && index < STYLE_STATE_IMAGE_COUNT ? state_images[index] : nullptr;
}

FRAME_IMAGE_SET *WM_STYLE_SET::frame_set(int kind) const
{
    // The range is checked before the shift, which is undefined for a negative count. The returned
    // set stays owned by this style set.
    if (kind < 0 || kind >= FRAME_SET_COUNT || !(frame_flags & (1u << kind)))
        return nullptr;
    return frame_sets[kind].get();
}

// Replaces the frame sets and returns a mask of the kinds that loaded. If just "panel" and
// "panel_over" load for the base name "panel", the result is 0x1 | 0x2 = 3. An empty base name
// leaves no frame sets at all.
uint8_t WM_STYLE_SET::load_frame_sets(const char *base_name, const char *images_folder)
{
    for (auto &set : frame_sets)
        set.reset();
    frame_flags = 0;
    if (!base_name || !*base_name || !images_folder)
        return 0;
    for (int kind = 0; kind < FRAME_SET_COUNT; ++kind) {
        const std::string set_name = std::string(base_name) + FRAME_SET_SUFFIXES[kind];
        auto set = std::make_unique<FRAME_IMAGE_SET>();
        // A kind that does not load is skipped and its bit stays clear, so frame_set returns null
        // for it.
        if (!set->load(set_name.c_str(), images_folder, skin_image_load_flags))
            continue;
        frame_base_names[kind] = set_name;
        frame_folders[kind] = images_folder;
        frame_sets[kind] = std::move(set);
        frame_flags |= static_cast<uint8_t>(1u << kind);
    }
    return frame_flags;
}

// Lays the settings over the present values: fields without a key keep what they had, as nothing
// is reset here. Only settings without entries give false.
bool WM_STYLE_SET::read_from_settings(const SKIN_SETTINGS_FILE &settings, WM_DLX_APP_INFO *skin,
                                      const char *images_folder)
{
    if (settings.entries().empty())
        return false;
    if (const char *value = settings.find("name"))
        name = value;
    if (const char *value = settings.find("shading_type"))
        shading_type = static_cast<uint8_t>(number_of(value));
    for (int i = 0; i < STYLE_COLOUR_COUNT; ++i) {
        // A colour that does not parse leaves the earlier one in place.
        uint32_t parsed = 0;
        if (const char *value = settings.find(STYLE_COLOUR_KEYS[i]))
            if (parse_colour(value, &parsed))
                colours[i] = parsed;
    }
    if (const char *value = settings.find("visible"))
        visible = static_cast<uint8_t>(number_of(value));
    // strtoul and not number_of: where long has 32 bits, strtol would clamp values above
    // 0x7FFFFFFF and lose the top flag. The whole word must be read before the single flag keys,
    // which then override it.
    if (const char *value = settings.find("drawing_flags"))
        drawing_flags = static_cast<uint32_t>(std::strtoul(value, nullptr, 0));
    if (const char *value = settings.find("extended_flags"))
        extended_flags = static_cast<uint32_t>(std::strtoul(value, nullptr, 0));
    apply_flag_keys(settings, "ssf_", DRAWING_FLAG_KEYS, std::size(DRAWING_FLAG_KEYS),
                    &drawing_flags);
    apply_flag_keys(settings, "ssef_", EXTENDED_FLAG_KEYS, std::size(EXTENDED_FLAG_KEYS),
                    &extended_flags);
    if (const char *value = settings.find("shading_flags"))
        shading_flags = static_cast<uint16_t>(number_of(value));
    if (const char *value = settings.find("font_id"))
        font_id = static_cast<uint8_t>(number_of(value));
    // Read after font_id, so a font name that is found wins over the number; an unknown name
    // leaves the number standing.
    if (const char *value = settings.find("font_name")) {
        const int id = find_skin_font_id(value, skin);
        if (id >= 0)
            font_id = static_cast<uint8_t>(id);
    }
    for (const INT16_KEY &key : INT16_KEYS)
        if (const char *value = settings.find(key.key))
            this->*key.field = static_cast<int16_t>(number_of(value));
    // Stores the name alone; the state images come with load_state_images.
    if (const char *value = settings.find("image_filename"))
        image_filename = value;
    // Loads at once and replaces the frame sets held so far; an empty value removes them.
    if (const char *value = settings.find("frame_image"))
        load_frame_sets(value, images_folder);
    return true;
}

// The order of fields here must match get_from_data_device; a change needs both sides and a new
// stream version. Images are not written, just the names and folders they are found by.
bool WM_STYLE_SET::put_to_data_device(DATA_DEVICE *device)
{
    bool ok = device->put_uint8(STYLE_SET_STREAM_VERSION) && put_text(device, name)
        && put_text(device, image_filename) && put_text(device, image_folder)
        && device->put_uint8(shading_type)
        && device->put_uint8(visible);
    for (int i = 0; ok && i < STYLE_COLOUR_COUNT; ++i)
        ok = device->put_colour(colours[i]);
    ok = ok && device->put_uint32(drawing_flags) && device->put_uint32(extended_flags)
        && device->put_uint16(shading_flags) && device->put_uint8(font_id);
    for (const INT16_KEY &key : INT16_KEYS)
        ok = ok && device->put_int16(this->*key.field);
    ok = ok && device->put_uint8(frame_flags);
    // The mask written above tells the reader which name pairs follow: 5 means kinds 0 and 2, two
    // pairs in that order.
    for (int kind = 0; ok && kind < FRAME_SET_COUNT; ++kind)
        if (frame_flags & (1u << kind))
            ok = put_text(device, frame_base_names[kind]) && put_text(device, frame_folders[kind]);
    return ok;
}

bool WM_STYLE_SET::get_from_data_device(DATA_DEVICE *device)
{
    reset();
    uint8_t version = 0;
    // Versions outside the known range fail before any field is read. A file older than the image
    // folder keeps the empty one from reset.
    bool ok = device->get_uint8(&version) && version >= STYLE_SET_STREAM_VERSION_FIRST
        && version <= STYLE_SET_STREAM_VERSION
        && get_text(device, &name) && get_text(device, &image_filename)
        && (version < STYLE_SET_STREAM_VERSION_IMAGE_FOLDER || get_text(device, &image_folder))
        && device->get_uint8(&shading_type) && device->get_uint8(&visible);
    for (int i = 0; ok && i < STYLE_COLOUR_COUNT; ++i)
        ok = device->get_colour(&colours[i]);
    ok = ok && device->get_uint32(&drawing_flags) && device->get_uint32(&extended_flags)
        && device->get_uint16(&shading_flags) && device->get_uint8(&font_id);
    for (const INT16_KEY &key : INT16_KEYS)
        ok = ok && device->get_int16(&(this->*key.field));
    // Held in a local until all reads succeed, so after a failure frame_flags is still 0 and
    // frame_set returns null. Fields read up to that point keep their new values.
    uint8_t flags = 0;
    // Bits beyond the known kinds fail, as their name pairs could not be placed: with five kinds,
    // 31 is the highest mask accepted.
    ok = ok && device->get_uint8(&flags) && flags < (1u << FRAME_SET_COUNT);
    for (int kind = 0; ok && kind < FRAME_SET_COUNT; ++kind)
        if (flags & (1u << kind))
            ok = get_text(device, &frame_base_names[kind])
                && get_text(device, &frame_folders[kind]);
    if (!ok)
        return false;
    // The sets were complete when the skin was compiled; the cache that came
    // with the file gives their pieces back.
    frame_flags = flags;
    for (int kind = 0; kind < FRAME_SET_COUNT; ++kind) {
        if (!(flags & (1u << kind)))
            continue;
        frame_sets[kind] = std::make_unique<FRAME_IMAGE_SET>();
        // The result is not consulted and the stored mask stands, so writing the style set again
        // yields the same names. State images are left to load_state_images, whose flag reset has
        // cleared.
        frame_sets[kind]->load(frame_base_names[kind].c_str(), frame_folders[kind].c_str(),
                               skin_image_load_flags);
    }
    return true;
}
