// skin_layout.cpp - stream forms of the area, page, dialog and object
// descriptions, with the differences of every older skin file version.
#include "ui/toolkit/skin_layout.h"

#include <cstdio>

#include "ui/toolkit/skin.h"
#include "ui/toolkit/skin_records.h"
#include "ui/toolkit/style_set.h"

namespace {

// Where the buttons of the oldest skin files kept their images.
constexpr const char *LEGACY_BUTTON_IMAGE_FOLDER = "$DATA/buttons";

// Objects nest; a forged file must not run the reader off its stack.
constexpr int MAX_OBJECT_DEPTH = 32;

// Smallest stored forms, to bound the counts by what the data still holds.
constexpr int32_t MIN_OBJECT_BYTES = 4;
constexpr int32_t MIN_PAGE_BYTES = 12;

// Turns a pointer into the form stored in the file. A null pointer and one that is not in the list
// both give -1.
int32_t position_in(const std::vector<std::unique_ptr<WM_STYLE_SET>> &list,
                    const WM_STYLE_SET *style)
{
    for (size_t i = 0; style && i < list.size(); ++i)
        if (list[i].get() == style)
            return static_cast<int32_t>(i);
    return -1;
}

int32_t position_in(const std::vector<std::unique_ptr<WM_DLX_IMAGE_INFO>> &list,
                    const WM_DLX_IMAGE_INFO *image)
{
    for (size_t i = 0; image && i < list.size(); ++i)
        if (list[i].get() == image)
            return static_cast<int32_t>(i);
    return -1;
}

// The reverse of position_in: -1, any other negative index and one past the end all give null.
template <typename T> T *at_position(const std::vector<std::unique_ptr<T>> &list, int32_t index)
{
    return index >= 0 && static_cast<size_t>(index) < list.size() ? list[index].get() : nullptr;
}

// Fails only when the number cannot be read; an index outside the list just leaves the reference
// null. The list must hold its records in file order at this point. The result is a pointer to the
// record itself, so sorting the list later does not disturb it.
bool get_style_reference(DATA_DEVICE *device, WM_DLX_APP_INFO *skin, WM_STYLE_SET **style)
{
    int32_t index = -1;
    if (!device->get_int32(&index))
        return false;
    *style = at_position(skin->style_sets, index);
    return true;
}

bool get_image_reference(DATA_DEVICE *device, WM_DLX_APP_INFO *skin, WM_DLX_IMAGE_INFO **image)
{
    int32_t index = -1;
    if (!device->get_int32(&index))
        return false;
    *image = at_position(skin->images, index);
    return true;
}

// Old files kept these as int32 codes.
uint8_t legacy_code(int32_t value)
{
    // Every value other than 0 and 1, negative ones included, ends as 3, so no old code is
    // refused.
    return value == 0 ? 1 : (value == 1 ? 2 : 3);
}

// From version 12 the byte is taken as stored; before that an int32 is read and translated, so a
// stored 1 becomes 2.
bool get_byte_or_legacy(DATA_DEVICE *device, uint8_t *value)
{
    if (skin_file_version >= SKIN_FILE_VERSION_OBJECT_BYTES)
        return device->get_uint8(value);
    int32_t old = 0;
    if (!device->get_int32(&old))
        return false;
    *value = legacy_code(old);
    return true;
}

// The count is limited by the four-byte buffer; a larger one fails without reading anything.
bool skip_bytes(DATA_DEVICE *device, int count)
{
    uint8_t dropped[4];
    return count <= 4 && device->read_exact(dropped, count);
}

// One translation step: when the bit from is set in an old flag word, the bits of to are added to
// extended_flags or drawing_flags, as extended says. One source bit may set several target bits.
struct BIT_MAP {
    uint32_t from;
    uint32_t to;
    bool extended;
};

// For the old kind 2. Bits without an entry, such as 0x4 and 0x2000, are dropped. 0x200 is missing
// here because its result also depends on shading_flags; get_legacy handles it. 0x80 and 0x100
// both give 0x20, but in different flag words.
const BIT_MAP BUTTON_BITS[] = {
    {0x1, 0x40, false},      {0x2, 0x80, false},      {0x10, 0x4, true},
    {0x20, 0x8, true},       {0x40, 0x10, true},      {0x80, 0x20, true},
    {0x100, 0x20, false},    {0x400, 0x8, false},     {0x800, 0x10, false},
    {0x1000, 0x1, false},    {0x8000, 0x400, false},  {0x10000, 0x800, false},
    {0x20000, 0x2000, false}, {0x40000, 0x4000, false}, {0x80000, 0x8000, false},
    {0x100000, 0x10000, false}, {0x200000, 0x20000, false}, {0x400000, 0x40000, false},
    {0x800000, 0x80000, false}};

// For kind 16, whose flag word has 16 bits. 0x1 and 0x2 share a target bit: with both set the
// result is 0x3 | 0x5 = 0x7.
const BIT_MAP LABEL_BITS[] = {
    {0x1, 0x3, false},     {0x2, 0x5, false},     {0x4, 0x40, false},
    {0x8, 0x80, false},    {0x40, 0x20, false},   {0x80, 0x8, false},
    {0x100, 0x10, false},  {0x800, 0x400, false}, {0x1000, 0x800, false},
    {0x2000, 0x2000, false}, {0x4000, 0x4000, false}, {0x8000, 0x8000, false}};

// Bits are only added, so flags the style already has remain. With BUTTON_BITS the word 0x1010
// adds 0x1 to drawing_flags (from 0x1000) and 0x4 to extended_flags (from 0x10).
template <size_t N> void map_bits(uint32_t word, const BIT_MAP (&table)[N], WM_STYLE_SET *style)
{
    for (const BIT_MAP &entry : table) {
        if (!(word & entry.from))
            continue;
        if (entry.extended)
            style->extended_flags |= entry.to;
        else
            style->drawing_flags |= entry.to;
    }
}

// Before version 6 nothing is stored: this succeeds without reading and the style keeps the font
// values it has.
bool get_font_triple(DATA_DEVICE *device, WM_STYLE_SET *style)
{
    return skin_file_version < SKIN_FILE_VERSION_LEGACY_FONTS
        || (device->get_uint8(&style->font_id) && device->get_int16(&style->font_x_sz)
            && device->get_int16(&style->font_y_sz));
}

// The order of indices is the order of the colours in the file, so the callers' tables must not be
// rearranged.
bool get_colours(DATA_DEVICE *device, WM_STYLE_SET *style, const int *indices, int count)
{
    for (int i = 0; i < count; ++i)
        if (!device->get_colour(style->colour(indices[i])))
            return false;
    return true;
}

}   // namespace

// Refuses a count that the remaining data cannot hold, before anything is built from it: 1000
// pages need at least 12000 bytes. The product is taken in 64 bits, as a large count times 12
// would overflow 32. A negative remaining() switches the bound off.
bool get_skin_count(DATA_DEVICE *device, int32_t min_bytes, int32_t *count)
{
    if (!device->get_int32(count) || *count < 0)
        return false;
    const int64_t left = device->remaining();
    return left < 0 || static_cast<int64_t>(*count) * min_bytes <= left;
}

// Reads a count and that many objects, each of which reads its own children through here one level
// deeper. The outermost list has depth 0. An object in a list at depth 32 would need a child list
// at depth 33, which is refused even when empty, so objects can nest 32 levels deep. On failure
// the list keeps what was read, the broken record included.
bool get_skin_objects(DATA_DEVICE *device, WM_DLX_APP_INFO *skin,
                      std::vector<WM_DLX_OBJECT_INFO> *objects, int depth)
{
    int32_t count = 0;
    if (depth > MAX_OBJECT_DEPTH || !get_skin_count(device, MIN_OBJECT_BYTES, &count))
        return false;
    objects->clear();
    for (int32_t i = 0; i < count; ++i) {
        // Grown as records arrive, so memory follows the data actually read.
        objects->emplace_back();
        if (!objects->back().get_at(device, skin, depth))
            return false;
    }
    return true;
}

namespace {

// Writes the form get_skin_objects reads: the count, then each object, whose put comes back here
// for its children.
bool put_objects(DATA_DEVICE *device, const WM_DLX_APP_INFO *skin,
                 const std::vector<WM_DLX_OBJECT_INFO> &objects)
{
    if (!device->put_int32(static_cast<int32_t>(objects.size())))
        return false;
    for (const WM_DLX_OBJECT_INFO &object : objects)
        if (!object.put(device, skin))
            return false;
    return true;
}

}   // namespace

bool WM_DLX_OBJECT_INFO::get(DATA_DEVICE *device, WM_DLX_APP_INFO *skin)
{
    return get_at(device, skin, 0);
}

// Fixes the order of an object: o1_byte, the kind, the body of its version, then the children,
// which every version has. skin_file_version must already be that of the data.
bool WM_DLX_OBJECT_INFO::get_at(DATA_DEVICE *device, WM_DLX_APP_INFO *skin, int depth)
{
    const int v = skin_file_version;
    if (v >= SKIN_FILE_VERSION_O1 && !device->get_uint8(&o1_byte))
        return false;
    if (v < SKIN_FILE_VERSION_KIND_U32) {
        int32_t kind = 0;
        if (!device->get_int32(&kind))
            return false;
        // The old codes 2 and 4 become 2 and 8; any other number becomes 16 and is then read as
        // that kind, so the mapping also decides which fields get_legacy expects.
        o2_kind = kind == 2 ? 2 : (kind == 4 ? 8 : 16);
    } else if (v < SKIN_FILE_VERSION_KIND_U64) {
        uint32_t kind = 0;
        if (!device->get_uint32(&kind))
            return false;
        // Versions 13 to 26 store today's kind values in 32 bits, so they are only widened.
        o2_kind = kind;
    } else if (!device->get_uint64(&o2_kind)) {
        return false;
    }
    // The old body holds no references into the skin's lists, so get_legacy does without the skin.
    if (v < SKIN_FILE_VERSION_LISTS ? !get_legacy(device) : !get_current(device, skin))
        return false;
    return get_skin_objects(device, skin, &children, depth + 1);
}

// Reads the body used from version 8 on, in the order put writes it. Once ok is false nothing more
// is read, and fields that the file's version lacks keep the values they had.
bool WM_DLX_OBJECT_INFO::get_current(DATA_DEVICE *device, WM_DLX_APP_INFO *skin)
{
    const int v = skin_file_version;
    uint8_t has_style = 0;
    bool ok = get_skin_text(device, &o3_text) && device->get_int32(&o4)
        && device->get_int32(&o5) && get_skin_text(device, &o6_text) && device->get_int32(&o7)
        && device->get_int16(&o8) && device->get_int16(&o9) && device->get_int16(&o10)
        && device->get_int16(&o11);
    // Versions 11 to 17 carry a number here that is no longer used; it is read only so that the
    // next field starts at the right byte.
    int32_t dropped = 0;
    ok = ok && (v < SKIN_FILE_VERSION_OBJECT_SPARE || v > SKIN_FILE_VERSION_REFERENCES || device->get_int32(&dropped))
        && device->get_uint8(&has_style);
    if (ok && has_style) {
        o12_style = std::make_unique<WM_STYLE_SET>();
        ok = o12_style->get_from_data_device(device);
    }
    // Before version 26 there is no stored o14_string, so it is built from o13_text, which
    // therefore has to be read first.
    ok = ok && get_skin_text(device, &o13_text);
    if (ok && v >= SKIN_FILE_VERSION_VOND_STRINGS)
        ok = o14_string.get_from_data_device(device);
    else if (ok)
        o14_string.set(o13_text.c_str());
    ok = ok && get_style_reference(device, skin, &o15_style)
        && (v < SKIN_FILE_VERSION_O16 || device->get_int32(&o16)) && get_skin_text(device, &o17_text)
        && device->get_uint8(&o18) && get_byte_or_legacy(device, &o19);
    // From version 19 a byte tells whether o20 follows. A zero byte stands for -1, which is also
    // how put stores -1, so -1 never appears as a number in files written here.
    uint8_t has_o20 = 0;
    if (ok && v >= SKIN_FILE_VERSION_O20) {
        ok = device->get_uint8(&has_o20) && (!has_o20 || device->get_int32(&o20));
        if (ok && !has_o20)
            o20 = -1;
    }
    ok = ok && get_byte_or_legacy(device, &o21) && device->get_uint8(&o22)
        && (v < SKIN_FILE_VERSION_REFERENCES || get_image_reference(device, skin, &o23_image));
    // These four fields came with version 21 but lie before o28 and o29, which came with version
    // 20. A version 20 file therefore goes straight from o23_image to o28.
    if (ok && v >= SKIN_FILE_VERSION_O16)
        ok = device->get_int16(&o24) && device->get_int16(&o25)
            && get_skin_text(device, &o26_text) && get_style_reference(device, skin, &o27_style);
    return ok && (v < SKIN_FILE_VERSION_O28 || (device->get_int16(&o28) && device->get_int16(&o29)));
}

// Reads the body of versions 0 to 7. Those files kept colours and flags in the object itself, so
// each object gets a style set of its own, filled here. The common fields come first, then those
// of the kind, which get_at must have translated already.
bool WM_DLX_OBJECT_INFO::get_legacy(DATA_DEVICE *device)
{
    const int v = skin_file_version;
    o12_style = std::make_unique<WM_STYLE_SET>();
    WM_STYLE_SET *style = o12_style.get();
    int32_t shading = 0;
    bool ok = device->get_int32(&shading) && device->get_int32(&o4) && device->get_int32(&o5)
        && device->get_int32(&o7) && device->get_uint8(&style->visible)
        && device->get_int16(&o8) && device->get_int16(&o9) && device->get_int16(&o10)
        && device->get_int16(&o11)
        && (v < SKIN_FILE_VERSION_OBJECT_TEXTS
            || (get_skin_text(device, &o3_text) && get_skin_text(device, &o6_text)));
    // Stored as an int32, of which only the low byte is kept.
    style->shading_type = static_cast<uint8_t>(shading);
    if (!ok)
        return false;
    if (o2_kind == 2) {
        // The order in which the six colours lie in the file.
        static const int SIX[] = {WM_STYLE_SET::BG_COLOUR, WM_STYLE_SET::FG_COLOUR,
                                  WM_STYLE_SET::FADING_COLOUR, WM_STYLE_SET::ACTIVE_COLOUR,
                                  WM_STYLE_SET::HIGHLIGHT_COLOUR,
                                  WM_STYLE_SET::HIGHLIGHT_TEXT_COLOUR};
        int32_t dropped = 0;
        uint32_t flags = 0;
        uint16_t short_flags = 0;
        uint8_t dropped_byte = 0, active_byte = 0;
        ok = get_skin_text(device, &o13_text)
            && (v < SKIN_FILE_VERSION_BUTTON_O17 || get_skin_text(device, &o17_text))
            && get_colours(device, style, SIX, 6) && device->get_int32(&dropped)
            && (v < SKIN_FILE_VERSION_WIDE_BUTTON_FLAGS ? device->get_uint16(&short_flags)
                                                        : device->get_uint32(&flags))
            && device->get_uint16(&style->shading_flags) && device->get_uint8(&dropped_byte)
            && device->get_uint8(&active_byte);
        if (!ok)
            return false;
        // From here on both widths are handled alike; a file with short flags simply cannot have
        // the bits from 0x10000 up.
        if (v < SKIN_FILE_VERSION_WIDE_BUTTON_FLAGS)
            flags = short_flags;
        map_bits(flags, BUTTON_BITS, style);
        // The top bit of shading_flags decides, so that field must have been read by now: 0x8060
        // is negative as int16_t and gives 0x3, while 0x0060 gives 0x5.
        if (flags & 0x200)
            style->drawing_flags |= static_cast<int16_t>(style->shading_flags) < 0 ? 0x3 : 0x5;
        // No entry of BUTTON_BITS sets the extended bit 0x2; it comes from this byte alone.
        if (active_byte)
            style->extended_flags |= 0x2;
        if (v >= SKIN_FILE_VERSION_BUTTON_IMAGE) {
            int32_t length = 0;
            if (!device->get_length(&length))
                return false;
            char name[256] = {};
            // At most 255 bytes are kept, so the zeroed buffer always ends in a terminator. The
            // rest is still read, byte by byte, to reach the next field: of a 300-byte name 45
            // bytes are dropped.
            const int32_t kept = length < 255 ? length : 255;
            if (!device->read_exact(name, kept))
                return false;
            for (int32_t rest = length - kept; rest > 0; --rest)
                if (!device->get_uint8(&dropped_byte))
                    return false;
            style->image_filename = name;
            // The file stores a bare name without a folder, so the fixed one is filled in.
            style->image_folder = LEGACY_BUTTON_IMAGE_FOLDER;
        }
        return (v < SKIN_FILE_VERSION_BUTTON_O18 || device->get_uint8(&o18)) && get_font_triple(device, style);
    }
    // Also reached by every old kind other than 2 and 4, because get_at turns those into 16.
    if (o2_kind == 16) {
        static const int THREE[] = {WM_STYLE_SET::BG_COLOUR, WM_STYLE_SET::FG_COLOUR,
                                    WM_STYLE_SET::FADING_COLOUR};
        uint16_t flags = 0;
        ok = get_skin_text(device, &o13_text) && get_colours(device, style, THREE, 3)
            && device->get_uint16(&flags) && device->get_uint16(&style->shading_flags);
        if (!ok)
            return false;
        map_bits(flags, LABEL_BITS, style);
        return get_font_triple(device, style);
    }
    // Only kind 8 gets here, and it stores nothing beyond the common fields.
    return true;
}

// Writes the newest form only, field for field as get_at and get_current read it at
// SKIN_FILE_VERSION. A new field needs the same place in both, and a version constant so that
// older files are still read. Style sets and images are stored as list positions, so the lists
// must not be reordered between writing them and writing the objects.
bool WM_DLX_OBJECT_INFO::put(DATA_DEVICE *device, const WM_DLX_APP_INFO *skin) const
{
    bool ok = device->put_uint8(o1_byte) && device->put_uint64(o2_kind)
        && put_skin_text(device, o3_text) && device->put_int32(o4) && device->put_int32(o5)
        && put_skin_text(device, o6_text) && device->put_int32(o7) && device->put_int16(o8)
        && device->put_int16(o9) && device->put_int16(o10) && device->put_int16(o11)
        && device->put_uint8(o12_style ? 1 : 0)
        && (!o12_style || o12_style->put_to_data_device(device))
        && put_skin_text(device, o13_text)
        && const_cast<VOND_STRING &>(o14_string).put_to_data_device(device)
        && device->put_int32(position_in(skin->style_sets, o15_style)) && device->put_int32(o16)
        && put_skin_text(device, o17_text) && device->put_uint8(o18) && device->put_uint8(o19)
        && device->put_uint8(o20 != -1 ? 1 : 0) && (o20 == -1 || device->put_int32(o20))
        && device->put_uint8(o21) && device->put_uint8(o22)
        && device->put_int32(position_in(skin->images, o23_image)) && device->put_int16(o24)
        && device->put_int16(o25) && put_skin_text(device, o26_text)
        && device->put_int32(position_in(skin->style_sets, o27_style)) && device->put_int16(o28)
        && device->put_int16(o29);
    // The children come last, where get_at looks for them.
    return ok && put_objects(device, skin, children);
}

// Depending on the version, the page's image is a file name (before 17) or a position in the image
// list. Either way the page ends up with a pointer to a record owned by the skin, or null.
bool WM_DLX_PAGE_INFO::get(DATA_DEVICE *device, WM_DLX_APP_INFO *skin)
{
    const int v = skin_file_version;
    bool ok = device->get_uint32(&id) && get_skin_text(device, &text);
    if (ok && v < SKIN_FILE_VERSION_REFERENCES) {
        // Old pages named their image file; it joins the skin's image list.
        std::string file_name;
        ok = get_skin_text(device, &file_name);
        if (ok && !file_name.empty()) {
            char name[32];
            // The id is written in hexadecimal: page 26 gives "Page 1a".
            std::snprintf(name, sizeof name, "Page %x", id);
            // The record goes to the end of the list, so the positions of the others do not
            // change. If none can be made the page stays without an image and the read goes on.
            image = skin->add_image();
            if (image) {
                image->name = name;
                image->file_name = file_name;
                image->fetch_image(skin_image_load_flags);
            }
        }
        value = 0;
    } else if (ok) {
        ok = get_image_reference(device, skin, &image) && device->get_int32(&value);
    }
    if (ok && v >= SKIN_FILE_VERSION_VOND_STRINGS)
        ok = extra.get_from_data_device(device);
    // Depth starts at 0 again, so each page has the full nesting allowance.
    return ok && get_skin_objects(device, skin, &objects, 0);
}

// Writes the newest form, with the image as a position or -1. An image that came from an old
// page's file name is by now an ordinary record of the list and is stored the same way.
bool WM_DLX_PAGE_INFO::put(DATA_DEVICE *device, const WM_DLX_APP_INFO *skin) const
{
    return device->put_uint32(id) && put_skin_text(device, text)
        && device->put_int32(position_in(skin->images, image)) && device->put_int32(value)
        && const_cast<VOND_STRING &>(extra).put_to_data_device(device)
        && put_objects(device, skin, objects);
}

// The count is checked against the remaining data before any page is made. Pages are added to
// those already present, so the area should be a fresh one.
bool WM_DLX_AREA_INFO::get(DATA_DEVICE *device, WM_DLX_APP_INFO *skin)
{
    const int v = skin_file_version;
    int32_t count = 0;
    bool ok = get_skin_text(device, &name) && device->get_int16(&left)
        && device->get_int16(&top) && device->get_int16(&right) && device->get_int16(&bottom)
        && device->get_int32(&value) && get_skin_count(device, MIN_PAGE_BYTES, &count);
    for (int32_t i = 0; ok && i < count; ++i) {
        pages.emplace_back();
        ok = pages.back().get(device, skin);
    }
    // Versions 8 to 17 end an area with two unused bytes; left unread, they would be taken for the
    // start of the next record.
    return ok && (v < SKIN_FILE_VERSION_LISTS || v > SKIN_FILE_VERSION_REFERENCES || skip_bytes(device, 2));
}

bool WM_DLX_AREA_INFO::put(DATA_DEVICE *device, const WM_DLX_APP_INFO *skin) const
{
    bool ok = put_skin_text(device, name) && device->put_int16(left) && device->put_int16(top)
        && device->put_int16(right) && device->put_int16(bottom) && device->put_int32(value)
        && device->put_int32(static_cast<int32_t>(pages.size()));
    // After a failure the loop runs on, but ok keeps any further page from being written.
    for (const WM_DLX_PAGE_INFO &page : pages)
        ok = ok && page.put(device, skin);
    return ok;
}

// Has no version tests of its own, as dialogs are stored only from version 24 on; the objects
// inside still follow skin_file_version.
bool WM_DLX_DIALOG_INFO::get(DATA_DEVICE *device, WM_DLX_APP_INFO *skin)
{
    return get_skin_text(device, &name) && get_skin_text(device, &text)
        && device->get_int16(&x) && device->get_int16(&y) && device->get_int16(&width)
        && device->get_int16(&height) && get_skin_objects(device, skin, &objects, 0);
}

// The order must match get exactly, since nothing in the data marks where a field begins.
bool WM_DLX_DIALOG_INFO::put(DATA_DEVICE *device, const WM_DLX_APP_INFO *skin) const
{
    return put_skin_text(device, name) && put_skin_text(device, text) && device->put_int16(x)
        && device->put_int16(y) && device->put_int16(width) && device->put_int16(height)
        && put_objects(device, skin, objects);
}
