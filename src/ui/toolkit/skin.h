// skin.h - WM_DLX_APP_INFO, the one skin description: five named lists kept
// sorted by name (style sets, fonts, colours, images, constants), a block of
// scalar settings, four fixed style sets and stored layout descriptions.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/data_device.h"
#include "ui/toolkit/skin_layout.h"
#include "ui/toolkit/skin_records.h"
#include "ui/toolkit/style_set.h"

// Skin file versions, each named for what it added; readers of a record
// test the version of the file being read (skin_file_version) against them.
constexpr uint16_t SKIN_FILE_VERSION_S9 = 1;                // S9 where the lists came later
constexpr uint16_t SKIN_FILE_VERSION_OBJECT_TEXTS = 2;      // legacy objects: O3 and O6
constexpr uint16_t SKIN_FILE_VERSION_BUTTON_IMAGE = 3;      // legacy buttons: an image name
constexpr uint16_t SKIN_FILE_VERSION_BUTTON_O18 = 4;        // legacy buttons: O18
constexpr uint16_t SKIN_FILE_VERSION_WIDE_BUTTON_FLAGS = 5; // legacy buttons: flags as u32
constexpr uint16_t SKIN_FILE_VERSION_LEGACY_FONTS = 6;      // legacy objects: font id and sizes
constexpr uint16_t SKIN_FILE_VERSION_BUTTON_O17 = 7;        // legacy buttons: O17
constexpr uint16_t SKIN_FILE_VERSION_LISTS = 8;             // named lists, the object form of today
constexpr uint16_t SKIN_FILE_VERSION_AREAS_LAST = 9;        // areas after the lists
constexpr uint16_t SKIN_FILE_VERSION_FOLDER_RECORDS = 10;   // fonts and images: a FOLDER record
constexpr uint16_t SKIN_FILE_VERSION_OBJECT_SPARE = 11;     // objects: a dropped i32, until 17
constexpr uint16_t SKIN_FILE_VERSION_OBJECT_BYTES = 12;     // objects: O19 and O21 as bytes
constexpr uint16_t SKIN_FILE_VERSION_KIND_U32 = 13;         // objects: the kind as u32
constexpr uint16_t SKIN_FILE_VERSION_FONT_ID = 14;          // fonts: the stored id
constexpr uint16_t SKIN_FILE_VERSION_IMAGE_CACHE = 15;      // the image cache
constexpr uint16_t SKIN_FILE_VERSION_FOLDER_PATHS = 16;     // fonts and images: 2048-byte paths
constexpr uint16_t SKIN_FILE_VERSION_REFERENCES = 17;       // S16, S31, PARAMETER constants, image references
constexpr uint16_t SKIN_FILE_VERSION_O20 = 19;              // objects: O20
constexpr uint16_t SKIN_FILE_VERSION_O28 = 20;              // objects: O28, O29
constexpr uint16_t SKIN_FILE_VERSION_O16 = 21;              // objects: O16, O24 to O27
constexpr uint16_t SKIN_FILE_VERSION_O1 = 22;               // objects: O1
constexpr uint16_t SKIN_FILE_VERSION_S5_S6 = 23;            // S5, S6
constexpr uint16_t SKIN_FILE_VERSION_DIALOGS = 24;          // the dialog list
constexpr uint16_t SKIN_FILE_VERSION_WIDE_SCALARS = 25;     // S17 to S29 as stored today, S32, S33
constexpr uint16_t SKIN_FILE_VERSION_VOND_STRINGS = 26;     // pages and objects: a VOND_STRING
constexpr uint16_t SKIN_FILE_VERSION_KIND_U64 = 27;         // objects: the kind as 64 bits
constexpr uint16_t SKIN_FILE_VERSION = SKIN_FILE_VERSION_KIND_U64;   // what we write

using SKIN_PROGRESS_CALLBACK = void (*)(int argument);

// The skin in use; set by init_current_skin, cleared by free_current_skin.
extern class WM_DLX_APP_INFO *current_skin;
// The version of the skin file being read; every record reader consults it.
extern uint16_t skin_file_version;
// Called between the steps of reading and compiling when set.
extern SKIN_PROGRESS_CALLBACK skin_progress_callback;
extern int skin_progress_argument;
// Image cache load flags for style set images: IMAGE_LOAD_CACHE_ONLY when the
// skin file carried an image cache, else IMAGE_LOAD_NULL_ON_FAILURE.
extern uint32_t skin_image_load_flags;

void call_skin_progress();

// The scalar settings, with their reset values.
struct SKIN_SCALARS {
    int16_t s1 = 800, s2 = 600;
    uint8_t s3 = 0, s4 = 0, s5 = 1, s6 = 1;
    uint32_t s7 = 0xFFC0C0C0;
    int16_t s8 = 200;
    int32_t s9 = 6;
    uint32_t s10 = 0xFF808080, s11 = 0xFFFFFFFF, s12 = 0xFF000000, s13 = 0xFFFFFF00;
    uint8_t s14 = 0;
    uint32_t s15 = 700;
    int32_t s16 = 10, s17 = 0;
    uint16_t s18 = 0x60;
    uint32_t s19 = 100, s20 = 200;
    uint8_t s21 = 224;
    uint16_t s22 = 0x60;
    uint32_t s23 = 100, s24 = 200;
    uint8_t s25 = 224;
    uint16_t s26 = 0x47C;
    uint32_t s27 = 300, s28 = 1000;
    uint8_t s29 = 192, s30 = 1, s31 = 0, s32 = 1, s33 = 1;
};

class WM_DLX_APP_INFO : public DATA_DEVICE_CLIENT {
public:
    WM_DLX_APP_INFO();
    ~WM_DLX_APP_INFO() override;
    WM_DLX_APP_INFO(const WM_DLX_APP_INFO &) = delete;
    WM_DLX_APP_INFO &operator=(const WM_DLX_APP_INFO &) = delete;

    // Destroys every record and puts the defaults back.
    void reset();

    // Binary searches; the lists must be sorted. index gets the position or -1.
    WM_STYLE_SET *find_style_set(const char *name, int32_t *index = nullptr) const;
    WM_DLX_FONT_INFO *find_font(const char *name) const;
    WM_DLX_COLOUR_INFO *find_colour(const char *name, int32_t *index = nullptr) const;
    WM_DLX_IMAGE_INFO *find_image(const char *name, int32_t *index = nullptr) const;
    WM_DLX_CONSTANT_INFO *find_constant(const char *name, int32_t *index = nullptr) const;

    void sort_lists();

    // A new default record at the end of its list, named "Font %d" and so
    // on by the new count; null when it cannot be made.
    WM_STYLE_SET *add_style_set();
    WM_DLX_FONT_INFO *add_font();
    WM_DLX_COLOUR_INFO *add_colour();
    WM_DLX_IMAGE_INFO *add_image();
    WM_DLX_CONSTANT_INFO *add_constant();

    // Loads every font record into the renderer and moves the style sets
    // that named a font's old slot onto its new one.
    void load_fonts();

    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;

    std::string name;
    SKIN_SCALARS scalars;
    WM_STYLE_SET style_a, style_b, style_c, style_d;
    std::vector<WM_DLX_AREA_INFO> areas;
    std::vector<std::unique_ptr<WM_STYLE_SET>> style_sets;
    std::vector<std::unique_ptr<WM_DLX_FONT_INFO>> fonts;
    std::vector<std::unique_ptr<WM_DLX_COLOUR_INFO>> colours;
    std::vector<std::unique_ptr<WM_DLX_IMAGE_INFO>> images;
    std::vector<std::unique_ptr<WM_DLX_CONSTANT_INFO>> constants;
    std::vector<std::unique_ptr<WM_DLX_DIALOG_INFO>> dialogs;

private:
    void reset_fixed_styles();
    bool get_scalars(DATA_DEVICE *device);
    bool get_lists(DATA_DEVICE *device);
    bool put_lists(DATA_DEVICE *device);
};

// The record's font id, or -1 when no font has the name; sorts the fonts
// first, since style sets are read while fonts may still arrive.
int find_skin_font_id(const char *name, WM_DLX_APP_INFO *skin);

void sort_skin_style_sets(WM_DLX_APP_INFO *skin);
void sort_skin_fonts(WM_DLX_APP_INFO *skin);
void sort_skin_colours(WM_DLX_APP_INFO *skin);
void sort_skin_images(WM_DLX_APP_INFO *skin);
void sort_skin_constants(WM_DLX_APP_INFO *skin);

// Byte-wise, as unsigned bytes; the empty name sorts first.
int compare_skin_record_names(const std::string &a, const std::string &b);

// Start-up and exit of the one skin description. A second init is a fatal
// platform error (108).
void init_current_skin();
void free_current_skin();

// For a run that draws no screen: the current skin gives its pictures back
// and the image cache lets go of every picture no one holds. The skin's
// pictures are empty after it; others are read again when asked for.
void release_skin_images();
