// skin_compile.cpp - compiling a skin from its source folders: fonts, style
// sets, constants, images and colours.
#include "ui/toolkit/skin_file.h"

#include <string>
#include <vector>

#include "platform/colour.h"
#include "platform/config_file.h"
#include "platform/file_ops.h"
#include "platform/folder.h"
#include "platform/platform_error.h"
#include "ui/toolkit/image_cache.h"
#include "ui/toolkit/skin.h"
#include "ui/toolkit/skin_settings_file.h"
#include "ui/toolkit/widget_images.h"

namespace {

struct ENTRY {
    std::string name;
    bool is_folder = false;
};

// Entries of a folder whose names end with the suffix (ignoring case), and
// every subfolder, in listing order.
std::vector<ENTRY> list_entries(const std::string &path, const char *suffix)
{
    std::vector<ENTRY> entries;
    FOLDER folder;
    if (!folder.set_from_existing_path(path.c_str()))
        return entries;
    FOLDER_LISTING_PTR listing = open_folder_listing(folder, suffix, false,
                                                     MATCH_ENDS_WITH_IGNORE_CASE, false);
    if (!listing)
        return entries;
    FOLDER_ENTRY entry;
    while (next_folder_entry(listing.get(), &entry))
        entries.push_back({entry.name, entry.is_folder});
    close_folder_listing(listing);
    return entries;
}

// The folder being walked; images and fonts record it in symbolic form.
std::string skin_listing_folder;

// A source file that is listed but cannot be read; the compilation fails,
// so no skin lacking it replaces the compiled one.
bool source_unreadable = false;

// A damaged source is passed over, as it always was; one that cannot be
// read fails the compilation.
bool load_source(SKIN_SETTINGS_FILE *settings, const std::string &path)
{
    set_config_file_error(nullptr, CONFIG_ERROR_NONE);
    if (settings->load_cached(path))
        return true;
    if (config_file_error_code() == CONFIG_ERROR_OPEN_FAILED)
        source_unreadable = true;
    return false;
}

using FILE_HANDLER = void (*)(const std::string &folder, const std::string &file,
                              WM_DLX_APP_INFO *skin);

void walk(const std::string &folder, const char *suffix, FILE_HANDLER handle,
          WM_DLX_APP_INFO *skin)
{
    const std::string remembered = skin_listing_folder;
    skin_listing_folder = folder;
    for (const ENTRY &entry : list_entries(folder, suffix)) {
        if (entry.is_folder)
            walk(folder + "/" + entry.name, suffix, handle, skin);
        else
            handle(folder, entry.name, skin);
    }
    skin_listing_folder = remembered;
}

void add_skin_font_entry(const std::string &folder, const std::string &file,
                         WM_DLX_APP_INFO *skin)
{
    call_skin_progress();
    WM_DLX_FONT_INFO *font = skin->add_font();
    if (!font)
        return;
    font->file_name = file;
    font->name = file.size() > 4 ? file.substr(0, file.size() - 4) : std::string();
    font->folder = skin_symbolic_folder(folder.c_str());
}

void add_font_files_only(const std::string &folder, WM_DLX_APP_INFO *skin)
{
    const std::string remembered = skin_listing_folder;
    skin_listing_folder = folder;
    for (const ENTRY &entry : list_entries(folder, ".otf"))
        if (!entry.is_folder)
            add_skin_font_entry(folder, entry.name, skin);
    skin_listing_folder = remembered;
}

bool outermost_font_walk = true;

void collect_fonts(const std::string &folder, WM_DLX_APP_INFO *skin)
{
    const bool outermost = outermost_font_walk;
    outermost_font_walk = false;
    const std::string remembered = skin_listing_folder;
    skin_listing_folder = folder;
    for (const ENTRY &entry : list_entries(folder, ".ttf")) {
        if (entry.is_folder)
            collect_fonts(folder + "/" + entry.name, skin);
        else
            add_skin_font_entry(folder, entry.name, skin);
    }
    skin_listing_folder = remembered;
    add_font_files_only(folder, skin);
    outermost_font_walk = outermost;
    if (outermost) {
        sort_skin_fonts(skin);
        for (auto &font : skin->fonts)
            font->load();
    }
}

void add_skin_style_set_entry(const std::string &folder, const std::string &file,
                              WM_DLX_APP_INFO *skin)
{
    SKIN_SETTINGS_FILE settings;
    if (!load_source(&settings, folder + "/" + file))
        return;
    call_skin_progress();
    WM_STYLE_SET *style = skin->add_style_set();
    if (!style)
        return;
    // Frame pieces of a style live in the skin's "images" folder.
    const std::string images = skin_symbolic_folder(
        (folder.substr(0, folder.rfind("/style_sets")) + "/images").c_str());
    style->read_from_settings(settings, skin, images.c_str());
    // Widgets built from a compiled skin look for their state images in the
    // cache only, so the cache written with it must hold them.
    cache_widget_state_images(style->image_filename.c_str(), images.c_str());
}

// The settings-file callbacks of the ".cfg" sources: each entry adds one
// record to the skin handed in as user data.
void add_skin_constant(const char *key, const char *value, void *user_data)
{
    WM_DLX_APP_INFO *skin = static_cast<WM_DLX_APP_INFO *>(user_data);
    WM_DLX_CONSTANT_INFO *constant = skin->add_constant();
    if (!constant)
        return;
    constant->name = key;
    constant->value.set_from_text(PARAMETER_SLOT::VALUE, value);
}

void add_skin_image(const char *key, const char *value, void *user_data)
{
    WM_DLX_APP_INFO *skin = static_cast<WM_DLX_APP_INFO *>(user_data);
    WM_DLX_IMAGE_INFO *image = skin->add_image();
    if (!image)
        return;
    image->name = key;
    image->folder = skin_symbolic_folder(skin_listing_folder.c_str());
    image->file_name = value;
    image->fetch_image(0);
}

void add_skin_colour(const char *key, const char *value, void *user_data)
{
    WM_DLX_APP_INFO *skin = static_cast<WM_DLX_APP_INFO *>(user_data);
    WM_DLX_COLOUR_INFO *colour = skin->add_colour();
    if (!colour)
        return;
    colour->name = key;
    uint32_t parsed = 0;
    if (parse_colour(value, &parsed))
        colour->colour = parsed;
}

// One ".cfg" source file: its entries in key order, each through the
// callback of its kind.
void add_settings_file_entries(const std::string &folder, const std::string &file,
                               CONFIG_ENTRY_CALLBACK add, WM_DLX_APP_INFO *skin)
{
    FOLDER location;
    if (!location.set_from_existing_path(folder.c_str()))
        return;
    CONFIG_FILE settings = CONFIG_FILE::CONFIG_FILE_cached(location, file.c_str());
    call_skin_progress();
    // A file that cannot be read fails the compile; a damaged one is passed over.
    if (!settings.for_each_entry(add, skin) && config_file_error_code() == CONFIG_ERROR_OPEN_FAILED)
        source_unreadable = true;
}

void add_skin_constant_entry(const std::string &folder, const std::string &file, WM_DLX_APP_INFO *skin)
{
    add_settings_file_entries(folder, file, add_skin_constant, skin);
}

void add_skin_image_entry(const std::string &folder, const std::string &file, WM_DLX_APP_INFO *skin)
{
    add_settings_file_entries(folder, file, add_skin_image, skin);
}

void add_skin_colour_entry(const std::string &folder, const std::string &file, WM_DLX_APP_INFO *skin)
{
    add_settings_file_entries(folder, file, add_skin_colour, skin);
}

bool folder_exists(const std::string &path)
{
    return is_directory(path.c_str());
}

}   // namespace

void collect_skin_font_files(const char *folder, WM_DLX_APP_INFO *skin)
{
    collect_fonts(folder, skin);
}

void collect_skin_style_set_files(const char *folder, WM_DLX_APP_INFO *skin)
{
    walk(folder, ".ss", add_skin_style_set_entry, skin);
}

void collect_skin_constant_files(const char *folder, WM_DLX_APP_INFO *skin)
{
    walk(folder, ".cfg", add_skin_constant_entry, skin);
}

void collect_skin_image_files(const char *folder, WM_DLX_APP_INFO *skin)
{
    walk(folder, ".cfg", add_skin_image_entry, skin);
}

void collect_skin_colour_files(const char *folder, WM_DLX_APP_INFO *skin)
{
    walk(folder, ".cfg", add_skin_colour_entry, skin);
}

bool compile_skin(WM_DLX_APP_INFO *skin, const char *folder, const char *fonts_fallback)
{
    source_unreadable = false;
    skin->reset();
    get_image_cache()->clear();
    skin_image_load_flags = IMAGE_LOAD_NULL_ON_FAILURE;
    const std::string base = folder;
    const std::string fonts = base + "/fonts";
    if (folder_exists(fonts))
        collect_skin_font_files(fonts.c_str(), skin);
    else if (fonts_fallback && folder_exists(fonts_fallback))
        collect_skin_font_files(fonts_fallback, skin);
    sort_skin_fonts(skin);
    struct STEP {
        const char *subfolder;
        void (*collect)(const char *, WM_DLX_APP_INFO *);
        void (*sort)(WM_DLX_APP_INFO *);
    };
    static const STEP STEPS[] = {
        {"style_sets", collect_skin_style_set_files, sort_skin_style_sets},
        {"constants", collect_skin_constant_files, sort_skin_constants},
        {"images", collect_skin_image_files, sort_skin_images},
        {"colours", collect_skin_colour_files, sort_skin_colours}};
    for (const STEP &step : STEPS) {
        const std::string path = base + "/" + step.subfolder;
        if (folder_exists(path)) {
            step.collect(path.c_str(), skin);
            step.sort(skin);
        }
    }
    return !source_unreadable;
}
