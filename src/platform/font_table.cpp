// font_table.cpp - the font system: FreeType, the font slots and the glyph
// caches.
#include "platform/font_table.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H
#include FT_GLYPH_H

#include "platform/font.h"
#include "platform/folder.h"
#include "platform/font_sound_glue.h"

namespace {

constexpr int ERROR_FONT_START = 0x21;
constexpr int ERROR_FONT_LOAD = 0x22;
constexpr int ERROR_FONT_SIZE = 0x24;
constexpr int ERROR_GLYPH_RENDER = 0x25;
// FreeType would render a glyph of any size; this keeps every bitmap size
// inside the entry's 16-bit fields.
constexpr int MAX_PIXEL_SIZE = 4096;
// The sizes a face keeps ready to set again (some 25 KB each): past these,
// all but the one set now are let go. A logo's text is measured at up to 30.
constexpr size_t MOST_KEPT_SIZES = 40;
constexpr const char *FONT_MAP_FILE = "font_map.txt";

struct BUILT_IN_FONT {
    const char *file_name;
    const char *display_name;
};

constexpr BUILT_IN_FONT BUILT_IN_FONTS[BUILT_IN_FONT_COUNT] = {
    {"Achafexp.ttf", "Charming Font Expanded"},
    {"Achafita.ttf", "Charming Font Italic"},
    {"Achaflft.ttf", "Charming Font Left Leaning"},
    {"Achafont.ttf", "Charming Font"},
    {"Achafout.ttf", "Charming Font Outline"},
    {"Achafsex.ttf", "Charming Font Super Extended"},
    {"AdineKirnberg-Script.ttf", "Adine Kirnberg Script"},
    {"BabelSans-BoldOblique.ttf", "Babel Sans Bold Italic"},
    {"BabelSans-Bold.ttf", "Babel Sans Bold"},
    {"BabelSans-Oblique.ttf", "Babel Sans Italic"},
    {"BabelSans.ttf", "Babel Sans"},
    {"Impressed Metal.ttf", "Impressed Metal"},
    {"WeekdaysRomanSlant.ttf", "Weekdays Roman Slant"},
    {"whipsnap.ttf", "Shipper Snapper BRK"},
    {"ZendaEmbossed.ttf", "Zenda Embossed"},
    {"zenda.ttf", "Zenda"},
    {"ZenFraxFreestyleCondensed.ttf", "Zen Frax Freestyle Condensed"},
    {"ZenFrax.ttf", "Zen Frax"},
    {"zxspectr.ttf", "ZX Spectrum"},
    {"LinLibertine_Bd-4.1.0.ttf", "Libertine Bold"},
    {"LinLibertine_BI-4.0.5.ttf", "Libertine Bold Italic"},
    {"LinLibertine_It-4.0.6.ttf", "Libertine Italic"},
    {"LinLibertine_Re-4.4.1.ttf", "Libertine Regular"},
};

// The 256 glyphs of one font at one pair of sizes.
struct GLYPH_SET {
    std::array<std::unique_ptr<GLYPH_ENTRY>, 256> glyphs;
};

// A glyph is read in small pieces (its two offsets, its header twice, its
// outline), and the glyphs of a text lie side by side in the file: small
// reads come from one block of the file kept with the stream, a system
// read for a block rather than for each piece.
constexpr unsigned long FONT_BLOCK_SIZE = 4096;
struct FONT_READ_BLOCK {
    unsigned long start = 0;
    unsigned long length = 0;   // bytes held: fewer at the file's end, none before the first read
    unsigned char bytes[FONT_BLOCK_SIZE];
};

struct FONT_RECORD {
    char name[FONT_NAME_SIZE] = {};
    FT_Face face = nullptr;
    // The face's file, read as FreeType asks (font_stream_read).
    FT_StreamRec stream = {};
    // The block the stream's small reads come from, owned here rather than
    // by the stream: a table torn down with its faces still open (at the
    // program's end) takes its blocks with it.
    std::unique_ptr<FONT_READ_BLOCK> read_block;
    uint8_t reference_alpha = 0;
    // Every size pair keeps its own glyphs, so alternating sizes on one font
    // render each glyph once.
    std::unordered_map<uint32_t, std::unique_ptr<GLYPH_SET>> sizes;
    uint32_t last_key = 0;
    GLYPH_SET *last_set = nullptr;
    // A FreeType size for each pair of pixel sizes asked for, the face's own
    // the first (the face owns them all): a TrueType face runs its size's
    // hinting program again whenever that size is set anew, and measuring a
    // logo's text tries many sizes in turn.
    std::unordered_map<uint32_t, FT_Size> face_sizes;
    int face_pixel_width = -1;   // the size the face is set to now
    int face_pixel_height = -1;
};

FT_Library freetype = nullptr;
bool font_system_is_started = false;
std::vector<std::unique_ptr<FONT_RECORD>> font_table;
uint64_t glyph_load_count = 0;

// FreeType reads a font through a stream of ours rather than a mapping of
// the file: a mapped font, its tables touched, stays resident nearly whole
// (26 fonts, 8 MB), where read it keeps only the tables it holds; each
// glyph's outline is read once, into the glyph cache.
unsigned long read_font_bytes(int descriptor, unsigned long offset, unsigned char *buffer, unsigned long count)
{
    unsigned long done = 0;
    while (done < count) {
        const ssize_t read = pread(descriptor, buffer + done, count - done, static_cast<off_t>(offset + done));
        if (read <= 0)
            break;
        done += static_cast<unsigned long>(read);
    }
    return done;
}

unsigned long font_stream_read(FT_Stream stream, unsigned long offset, unsigned char *buffer, unsigned long count)
{
    const int descriptor = static_cast<int>(stream->descriptor.value);
    if (count == 0)   // a seek: 0 when it lands inside the file
        return offset <= stream->size ? 0 : 1;
    auto *block = static_cast<FONT_READ_BLOCK *>(stream->pathname.pointer);
    if (!block || count > FONT_BLOCK_SIZE / 2)
        return read_font_bytes(descriptor, offset, buffer, count);
    if (offset < block->start || offset + count > block->start + block->length) {
        unsigned long start = offset - offset % FONT_BLOCK_SIZE;
        if (offset + count > start + FONT_BLOCK_SIZE)
            start = offset;
        block->start = start;
        block->length = read_font_bytes(descriptor, start, block->bytes, FONT_BLOCK_SIZE);
    }
    // What a read there gives: short at the file's end, nothing past it.
    if (offset < block->start || offset >= block->start + block->length)
        return 0;
    const unsigned long taken = std::min(count, block->start + block->length - offset);
    std::memcpy(buffer, block->bytes + (offset - block->start), taken);
    return taken;
}

void font_stream_close(FT_Stream stream)
{
    close(static_cast<int>(stream->descriptor.value));
    stream->descriptor.value = -1;
    stream->pathname.pointer = nullptr;
}

// False, nothing left open, when the file cannot be read.
bool open_font_stream(const std::string &path, FONT_RECORD *record)
{
    FT_StreamRec *stream = &record->stream;
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(descriptor);
        return false;
    }
    *stream = FT_StreamRec();
    stream->size = static_cast<unsigned long>(status.st_size);
    stream->descriptor.value = descriptor;
    // Without its block the stream reads each piece from the file.
    if (!record->read_block)
        record->read_block.reset(new (std::nothrow) FONT_READ_BLOCK);
    else
        record->read_block->length = 0;   // nothing held from an earlier file
    stream->pathname.pointer = record->read_block.get();
    stream->read = font_stream_read;
    stream->close = font_stream_close;
    return true;
}

FONT_RECORD *loaded_record(int slot)
{
    if (slot < 0 || slot >= static_cast<int>(font_table.size()))
        return nullptr;
    FONT_RECORD *record = font_table[slot].get();
    return record && record->face ? record : nullptr;
}

// The shipped file that stands for a file name, from the folder's map file.
std::string mapped_file_name(const FOLDER &folder, const char *file_name)
{
    std::FILE *map = folder.open_file("rb", FONT_MAP_FILE);
    if (!map)
        return std::string();
    std::string found;
    char line[512];
    while (found.empty() && std::fgets(line, sizeof line, map)) {
        line[std::strcspn(line, "\r\n")] = 0;
        const char *tab = std::strchr(line, '\t');
        if (line[0] == '#' || !tab)
            continue;
        if (std::string(line, static_cast<size_t>(tab - line)) == file_name)
            found = tab + 1;
    }
    std::fclose(map);
    return found;
}

// The system path of a font file in the folder ("$FONTDATA" for null): the
// file itself, else the shipped file the map names for it; empty when
// neither exists.
std::string font_file_path(const FOLDER *folder, const char *file_name)
{
    FOLDER fonts;
    if (folder)
        fonts.assign(*folder);
    else if (!fonts.set("$FONTDATA"))
        return std::string();
    if (std::strchr(file_name, '/'))
        return std::string();   // names inside the folder only
    std::string name = file_name;
    if (!fonts.file_exists(name.c_str())) {
        name = mapped_file_name(fonts, file_name);
        if (name.empty() || name.find('/') != std::string::npos || !fonts.file_exists(name.c_str()))
            return std::string();
    }
    return fonts.native_path(fonts.existing_name(name.c_str()).c_str());
}

int choose_free_slot()
{
    const int count = static_cast<int>(font_table.size());
    if (count <= BUILT_IN_FONT_COUNT)
        return BUILT_IN_FONT_COUNT;
    for (int slot = BUILT_IN_FONT_COUNT; slot < count; ++slot) {
        if (!font_table[slot] || !font_table[slot]->face)
            return slot;
    }
    return count;
}

uint32_t size_key(int pixel_width, int pixel_height)
{
    return static_cast<uint32_t>(pixel_width) << 16 | static_cast<uint16_t>(pixel_height);
}

// All the face's sizes but the one set now let go (FreeType would let them
// go with the face).
void release_kept_sizes(FONT_RECORD *record)
{
    if (record->face_sizes.size() <= 1)
        return;
    const uint32_t now = size_key(record->face_pixel_width, record->face_pixel_height);
    for (const auto &[key, size] : record->face_sizes)
        if (key != now && size)
            FT_Done_Size(size);
    const FT_Size kept = record->face_sizes[now];
    record->face_sizes.clear();
    record->face_sizes.emplace(now, kept);
}

void set_face_size(FONT_RECORD *record, int pixel_width, int pixel_height)
{
    if (record->face_pixel_width == pixel_width && record->face_pixel_height == pixel_height)
        return;
    const uint32_t key = size_key(pixel_width, pixel_height);
    if (record->face_sizes.size() >= MOST_KEPT_SIZES && !record->face_sizes.contains(key))
        release_kept_sizes(record);
    FT_Size &size = record->face_sizes[key];
    if (size) {
        if (FT_Activate_Size(size) != 0)
            font_sound_fatal(ERROR_FONT_SIZE);
    } else {
        if (record->face_sizes.size() == 1)
            size = record->face->size;
        else if (FT_New_Size(record->face, &size) != 0 || FT_Activate_Size(size) != 0)
            font_sound_fatal(ERROR_FONT_SIZE);
        if (FT_Set_Pixel_Sizes(record->face, pixel_width, pixel_height) != 0)
            font_sound_fatal(ERROR_FONT_SIZE);
    }
    record->face_pixel_width = pixel_width;
    record->face_pixel_height = pixel_height;
}

[[noreturn]] void glyph_failed(uint32_t code, FT_Error error)
{
    font_sound_trace(PLATFORM_STREAM::IMAGE_CLASS_DEBUG, "  render for '%c' failed with code 0x%2X\n",
                     static_cast<char>(code), static_cast<unsigned>(error));
    font_sound_fatal(ERROR_GLYPH_RENDER);
}

// Whether the entry holds the glyph at these sizes, measured or drawn.
bool holds_glyph(const GLYPH_ENTRY &entry, int pixel_width, int pixel_height)
{
    return (!entry.bitmap.empty() || entry.outline) && entry.pixel_width == pixel_width
        && entry.pixel_height == pixel_height;
}

// The glyph loaded into the face's slot at these sizes, its metrics but the
// bitmap's taken into the entry (whose bitmap and outline are let go).
FT_GlyphSlot load_glyph(GLYPH_ENTRY *entry, uint32_t code, FONT_RECORD *record, int pixel_width, int pixel_height)
{
    entry->bitmap.clear();
    entry->outline.reset();
    set_face_size(record, pixel_width, pixel_height);
    FT_Face face = record->face;
    const FT_Error error = FT_Load_Glyph(face, FT_Get_Char_Index(face, code), FT_LOAD_DEFAULT);
    if (error != 0)
        glyph_failed(code, error);
    ++glyph_load_count;
    entry->pixel_width = static_cast<int16_t>(pixel_width);
    entry->pixel_height = static_cast<int16_t>(pixel_height);
    entry->advance = static_cast<int16_t>(face->glyph->advance.x >> 6);
    entry->face_height = static_cast<int16_t>(face->height);
    entry->face_descender = static_cast<int16_t>(face->descender);
    return face->glyph;
}

// A rendered bitmap, with its place beside the pen, taken into the entry.
void take_bitmap(GLYPH_ENTRY *entry, uint32_t code, const FT_Bitmap &bitmap, int left, int top)
{
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY && bitmap.rows > 0)
        glyph_failed(code, FT_Err_Invalid_Pixel_Size);
    entry->left = static_cast<int16_t>(left);
    entry->top = static_cast<int16_t>(top);
    entry->bitmap_width = static_cast<int16_t>(bitmap.width);
    entry->bitmap_rows = static_cast<int16_t>(bitmap.rows);
    const int pitch = bitmap.pitch < 0 ? -bitmap.pitch : bitmap.pitch;
    entry->pitch = static_cast<int16_t>(pitch);
    const size_t size = static_cast<size_t>(pitch) * bitmap.rows;
    entry->bitmap.assign(std::max<size_t>(size, 1), 0);
    for (unsigned row = 0; row < bitmap.rows; ++row) {
        // A negative pitch stores the bottom row first.
        const unsigned source_row = bitmap.pitch < 0 ? bitmap.rows - 1 - row : row;
        std::memcpy(entry->bitmap.data() + static_cast<size_t>(row) * pitch,
                    bitmap.buffer + static_cast<size_t>(source_row) * pitch, pitch);
    }
}

// The entry's glyph with its bitmap: rendered from the outline it kept when
// only measured, else loaded and rendered in the face's slot.
void render_glyph(GLYPH_ENTRY *entry, uint32_t code, FONT_RECORD *record, int pixel_width,
                  int pixel_height)
{
    if (!entry->bitmap.empty() && entry->pixel_width == pixel_width && entry->pixel_height == pixel_height)
        return;
    if (entry->outline && entry->pixel_width == pixel_width && entry->pixel_height == pixel_height) {
        // The outline as the slot held it: the bitmap is the slot's render.
        FT_Glyph glyph = entry->outline.release();
        const FT_Error error = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1);
        const std::unique_ptr<FT_GlyphRec_, GLYPH_OUTLINE_RELEASE> rendered(glyph);
        if (error != 0 || glyph->format != FT_GLYPH_FORMAT_BITMAP)
            glyph_failed(code, error);
        const auto *bitmap_glyph = reinterpret_cast<const FT_BitmapGlyphRec *>(glyph);
        take_bitmap(entry, code, bitmap_glyph->bitmap, bitmap_glyph->left, bitmap_glyph->top);
        return;
    }
    const FT_GlyphSlot slot = load_glyph(entry, code, record, pixel_width, pixel_height);
    const FT_Error error = FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL);
    if (error != 0)
        glyph_failed(code, error);
    take_bitmap(entry, code, slot->bitmap, slot->bitmap_left, slot->bitmap_top);
}

// The entry's glyph measured: loaded, its outline kept for a later render.
void measure_glyph(GLYPH_ENTRY *entry, uint32_t code, FONT_RECORD *record, int pixel_width, int pixel_height)
{
    if (holds_glyph(*entry, pixel_width, pixel_height))
        return;
    const FT_GlyphSlot slot = load_glyph(entry, code, record, pixel_width, pixel_height);
    FT_Glyph glyph = nullptr;
    if (const FT_Error error = FT_Get_Glyph(slot, &glyph); error != 0)
        glyph_failed(code, error);
    entry->outline.reset(glyph);
}

GLYPH_SET *glyph_set(FONT_RECORD *record, int size_a, int size_b)
{
    const uint32_t key = (static_cast<uint32_t>(size_a) << 16) | static_cast<uint16_t>(size_b);
    if (record->last_set && record->last_key == key)
        return record->last_set;
    std::unique_ptr<GLYPH_SET> &set = record->sizes[key];
    if (!set)
        set = std::make_unique<GLYPH_SET>();
    record->last_key = key;
    record->last_set = set.get();
    return set.get();
}

}  // namespace

void start_font_system()
{
    if (font_system_is_started)
        return;
    if (FT_Init_FreeType(&freetype) != 0)
        font_sound_fatal(ERROR_FONT_START);
    for (int slot = 0; slot < BUILT_IN_FONT_COUNT; ++slot)
        load_font_file(nullptr, BUILT_IN_FONTS[slot].file_name,
                       BUILT_IN_FONTS[slot].display_name, slot);
    font_system_is_started = true;
}

void stop_font_system()
{
    if (!font_system_is_started)
        return;
    unload_font(-1);
    font_table.clear();
    font_table.shrink_to_fit();
    FT_Done_FreeType(freetype);
    freetype = nullptr;
    font_system_is_started = false;
}

bool font_system_started()
{
    return font_system_is_started;
}

int load_font_file(const FOLDER *folder, const char *file_name, const char *display_name,
                   int slot)
{
    if (!freetype || !file_name)
        return -1;
    if (slot >= 0 && slot < BUILT_IN_FONT_COUNT) {
        if (std::strcmp(file_name, BUILT_IN_FONTS[slot].file_name) != 0)
            return -1;
    } else if (slot == -1) {
        slot = choose_free_slot();
    } else if (slot < -1 || slot > 0xFE) {
        return -1;   // slots are bytes, and 255 means failure
    }
    const std::string path = font_file_path(folder, file_name);
    if (path.empty())
        return -1;
    if (slot < static_cast<int>(font_table.size()) && font_table[slot]
        && font_table[slot]->face)
        return -1;
    if (slot >= static_cast<int>(font_table.size()))
        font_table.resize(slot + 1);
    if (!font_table[slot])
        font_table[slot] = std::make_unique<FONT_RECORD>();
    FONT_RECORD *record = font_table[slot].get();
    // FreeType closes the stream itself when the face fails or is done.
    FT_Open_Args open_arguments = {};
    open_arguments.flags = FT_OPEN_STREAM;
    open_arguments.stream = &record->stream;
    if (!open_font_stream(path, record) || FT_Open_Face(freetype, &open_arguments, 0, &record->face) != 0) {
        record->face = nullptr;
        font_sound_fatal(ERROR_FONT_LOAD);
    }
    record->reference_alpha = 255;
    std::snprintf(record->name, sizeof record->name, "%s",
                  display_name ? display_name : file_name);
    return slot;
}

void unload_font(int slot)
{
    if (slot == -1) {
        for (int each = 0; each < static_cast<int>(font_table.size()); ++each)
            unload_font(each);
        return;
    }
    FONT_RECORD *record = loaded_record(slot);
    if (!record)
        return;
    FT_Done_Face(record->face);
    *record = FONT_RECORD();
}

bool font_loaded(int slot)
{
    return loaded_record(slot) != nullptr;
}

int font_slot_count()
{
    return static_cast<int>(font_table.size());
}

const char *font_display_name(int slot)
{
    const FONT_RECORD *record = loaded_record(slot);
    return record ? record->name : nullptr;
}

const char *built_in_font_file_name(int slot)
{
    if (slot < 0 || slot >= BUILT_IN_FONT_COUNT)
        return nullptr;
    return BUILT_IN_FONTS[slot].file_name;
}

void release_kept_font_sizes()
{
    for (const std::unique_ptr<FONT_RECORD> &record : font_table)
        if (record && record->face)
            release_kept_sizes(record.get());
}

namespace {

// The pixel sizes FreeType is asked for at sizes (A, B).
int pixel_size(int size)
{
    return std::clamp(size - 1, 0, MAX_PIXEL_SIZE);
}

// The character's cached entry at the sizes, or null outside the cache.
GLYPH_ENTRY *cached_glyph(FONT_RECORD *record, int size_a, int size_b, TEXT_CHARACTER character)
{
    if (character.cache_index < 0 || character.cache_index >= 256)
        return nullptr;
    std::unique_ptr<GLYPH_ENTRY> &cached = glyph_set(record, size_a, size_b)->glyphs[character.cache_index];
    if (!cached)
        cached = std::make_unique<GLYPH_ENTRY>();
    return cached.get();
}

}  // namespace

void GLYPH_OUTLINE_RELEASE::operator()(FT_GlyphRec_ *outline) const
{
    FT_Done_Glyph(outline);
}

const GLYPH_ENTRY *font_glyph(int font, int size_a, int size_b, TEXT_CHARACTER character,
                              GLYPH_ENTRY *temporary)
{
    FONT_RECORD *record = loaded_record(font);
    if (!record)
        return nullptr;
    GLYPH_ENTRY *entry = cached_glyph(record, size_a, size_b, character);
    if (!entry) {
        *temporary = GLYPH_ENTRY();
        entry = temporary;
    }
    render_glyph(entry, character.code, record, pixel_size(size_a), pixel_size(size_b));
    return entry;
}

int16_t font_glyph_advance(int font, int size_a, int size_b, TEXT_CHARACTER character)
{
    FONT_RECORD *record = loaded_record(font);
    if (!record)
        return 0;
    const int pixel_width = pixel_size(size_a), pixel_height = pixel_size(size_b);
    GLYPH_ENTRY *entry = cached_glyph(record, size_a, size_b, character);
    if (!entry) {
        GLYPH_ENTRY measured;
        load_glyph(&measured, character.code, record, pixel_width, pixel_height);
        return measured.advance;
    }
    measure_glyph(entry, character.code, record, pixel_width, pixel_height);
    return entry->advance;
}

uint64_t font_glyph_load_count()
{
    return glyph_load_count;
}
