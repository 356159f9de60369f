// skin_compile.cpp - compiling a skin from its source folders: fonts, style
// sets, constants, images and colours.
#include "ui/toolkit/skin_file.h"

#include <string>
#include <vector>

#include "platform/colour.h"
#include "platform/file_ops.h"
#include "platform/folder.h"
#include "ui/toolkit/image_cache.h"
#include "ui/toolkit/skin.h"
#include "ui/toolkit/skin_settings_file.h"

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
    if (!settings.load(folder + "/" + file))
        return;
    call_skin_progress();
    WM_STYLE_SET *style = skin->add_style_set();
    if (!style)
        return;
    // Frame pieces of a style live in the skin's "images" folder.
    const std::string images = skin_symbolic_folder(
        (folder.substr(0, folder.rfind("/style_sets")) + "/images").c_str());
    style->read_from_settings(settings, skin, images.c_str());
}

void add_skin_constant(WM_DLX_APP_INFO *skin, const std::string &key, const std::string &value)
{
    WM_DLX_CONSTANT_INFO *constant = skin->add_constant();
    if (!constant)
        return;
    constant->name = key;
    constant->value.set_from_text(PARAMETER_SLOT::VALUE, value.c_str());
}

void add_skin_image(WM_DLX_APP_INFO *skin, const std::string &key, const std::string &value)
{
    WM_DLX_IMAGE_INFO *image = skin->add_image();
    if (!image)
        return;
    image->name = key;
    image->folder = skin_symbolic_folder(skin_listing_folder.c_str());
    image->file_name = value;
    image->fetch_image(0);
}

void add_skin_colour(WM_DLX_APP_INFO *skin, const std::string &key, const std::string &value)
{
    WM_DLX_COLOUR_INFO *colour = skin->add_colour();
    if (!colour)
        return;
    colour->name = key;
    uint32_t parsed = 0;
    if (parse_colour(value.c_str(), &parsed))
        colour->colour = parsed;
}

template <void (*ADD)(WM_DLX_APP_INFO *, const std::string &, const std::string &)>
void add_settings_entries(const std::string &folder, const std::string &file,
                          WM_DLX_APP_INFO *skin)
{
    SKIN_SETTINGS_FILE settings;
    if (!settings.load(folder + "/" + file))
        return;
    call_skin_progress();
    for (const auto &[key, value] : settings.entries())
        ADD(skin, key, value);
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
    walk(folder, ".cfg", add_settings_entries<add_skin_constant>, skin);
}

void collect_skin_image_files(const char *folder, WM_DLX_APP_INFO *skin)
{
    walk(folder, ".cfg", add_settings_entries<add_skin_image>, skin);
}

void collect_skin_colour_files(const char *folder, WM_DLX_APP_INFO *skin)
{
    walk(folder, ".cfg", add_settings_entries<add_skin_colour>, skin);
}

void compile_skin(WM_DLX_APP_INFO *skin, const char *folder, const char *fonts_fallback)
{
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
}
