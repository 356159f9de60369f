// skin_loader.cpp - load_or_build_skin and the skin lookups of the game UI.
#include "ui/game/skin_loader.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/file_ops.h"
#include "platform/image.h"
#include "ui/game/kvrn_style_sets.h"
#include "ui/toolkit/image_cache.h"
#include "ui/toolkit/skin_file.h"
#include "ui/toolkit/skin_settings_file.h"
#include "ui/toolkit/widget_images.h"
#include "utilities/program_log.h"

namespace {

// Fills current_skin from a compiled copy when its version text equals that of the source, and
// otherwise compiles the source and tries to store the result for next time. load_or_build_skin
// drives this, with try_read and write_compiled noting in the shared location where the compiled
// copy lies. The lookups then read the skin by name; those that take a cached index go through
// lookup and answer a miss with a shared empty object or 0 rather than null.
SKIN_LOCATION location;

std::string skins_folder(const char *root, const char *name)
{
    return skin_absolute_folder(root) + "/skins/" + name;
}

// For "/a/b" it tries "/", "/a" and then the whole path. EEXIST counts as success, since the upper
// folders normally stand already.
bool make_folders(const std::string &path)
{
    for (size_t slash = 1; slash != std::string::npos; slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
        if (!part.empty() && mkdir(part.c_str(), 0755) != 0 && errno != EEXIST)
            return false;
    }
    return mkdir(path.c_str(), 0755) == 0 || errno == EEXIST;
}

std::string setting(const std::string &folder, const char *file, const char *key)
{
    SKIN_SETTINGS_FILE settings;
    if (!settings.load(folder + "/" + file))
        return std::string();
    const char *value = settings.find(key);
    return value ? value : "";
}

bool file_exists(const std::string &path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool try_read(WM_DLX_APP_INFO *skin, const std::string &folder, const std::string &version)
{
    if (!file_exists(folder + "/" + SKIN_FILE_NAME))
        return false;
    // Compared as text for equality: a newer compiled copy is turned down just like an older one,
    // and without a log line.
    if (setting(folder, COMPILED_SKIN_SETTINGS_NAME, "skin_version") != version)
        return false;
    if (!read_skin_file(skin, folder.c_str())) {
        add_to_log_file("skin", ("The compiled skin is damaged and is rebuilt: " + folder).c_str(),
                        true);
        return false;
    }
    // The file names renderer slots of the process that wrote it.
    skin->load_fonts();
    location.binary_folder = folder;
    return true;
}

bool write_compiled(WM_DLX_APP_INFO *skin, const std::string &folder, const std::string &version)
{
    if (!write_skin_file(folder.c_str(), skin))
        return false;
    SKIN_SETTINGS_FILE record;
    // Recorded after the skin file is written, so a failed write never stamps the new version on
    // an old compiled copy.
    record.set("skin_version", version.c_str());
    if (!record.save(folder + "/" + COMPILED_SKIN_SETTINGS_NAME))
        return false;
    location.binary_folder = folder;
    return true;
}

void apply_screen_font(const std::string &source, WM_DLX_APP_INFO *skin)
{
    SKIN_SETTINGS_FILE settings;
    if (!settings.load(source + "/" + SKIN_SETTINGS_NAME))
        return;
    IMAGE *screen = get_screen_image();
    if (const char *name = settings.find("font_name")) {
        const int id = find_skin_font_id(name, skin);
        if (id >= 0 && id != 255)
            screen->font = static_cast<uint8_t>(id);
    }
    if (const char *value = settings.find("font_x_sz"))
        screen->font_width = static_cast<int16_t>(std::atoi(value));
    if (const char *value = settings.find("font_y_sz"))
        screen->font_height = static_cast<int16_t>(std::atoi(value));
}

}   // namespace

// Gives a reference to the shared record, which the next load resets; copy it to keep the result.
const SKIN_LOCATION &last_skin_location()
{
    return location;
}

// True means a compiled copy was read or written. False after a usable name still leaves
// current_skin filled as far as the compile got, with screen font, image folder and style sets set
// up; only a null or empty name returns before anything is touched.
bool load_or_build_skin(const char *skin_name, bool force_rebuild,
                        SKIN_PROGRESS_CALLBACK progress, int argument)
{
    if (!skin_name || !*skin_name)
        return false;
    if (!current_skin)
        init_current_skin();
    WM_DLX_APP_INFO *skin = current_skin;
    skin_progress_callback = progress;
    skin_progress_argument = argument;
    location = SKIN_LOCATION();
    const std::string custom = skins_folder("$MYCUSTDATA", skin_name);
    const std::string installed = skins_folder("$MYAPPDATA", skin_name);
    // A skin of the user's own has its settings file; a custom folder that
    // only holds a compiled copy of the installed skin is no source.
    const std::string source = file_exists(custom + "/" + SKIN_SETTINGS_NAME) ? custom : installed;
    location.source_folder = source;
    const std::string version = setting(source, SKIN_SETTINGS_NAME, "skin_version");

    // The custom folder comes first because the compiled copy of an installed skin lands there
    // when the installed folder can't take it. The source test avoids reading the same folder
    // twice.
    bool ready = !force_rebuild
        && (try_read(skin, custom, version) || (source != custom && try_read(skin, source, version)));
    if (!ready) {
        const std::string custom_fonts = skin_absolute_folder("$MYCUSTDATA") + "/fonts";
        const std::string fonts = is_directory(custom_fonts.c_str())
            ? custom_fonts
            : skin_absolute_folder("$MYAPPDATA") + "/fonts";
        const bool compiled = compile_skin(skin, source.c_str(), fonts.c_str());
        // Below, the copy goes beside the source if that folder is writable; if it is not, or the
        // write fails, it goes to the custom folder, which is made when absent.
        location.was_compiled = true;
        // A skin missing a source it could not read is not written over a
        // compiled one.
        ready = compiled
            && ((access(source.c_str(), W_OK) == 0 && write_compiled(skin, source, version))
                || (make_folders(custom) && write_compiled(skin, custom, version)));
        if (!compiled)
            add_to_log_file("skin", "A source file of the skin could not be read.", true);
        else if (!ready)
            add_to_log_file("skin", "The compiled skin could not be written.", true);
    }
    apply_screen_font(source, skin);
    // Buttons, labels and check boxes find their state images beside the
    // frame pieces of the skin they belong to.
    set_widget_image_folder(skin_symbolic_folder((source + "/images").c_str()).c_str());
    load_kvrn_style_sets();
    // The callback is global; it is cleared so that later skin work doesn't call back into a
    // caller that has finished.
    skin_progress_callback = nullptr;
    return ready;
}

namespace {

// The cached index is only a hint: it is used when it lies inside the list and the record there
// still bears the name, so an index kept from an earlier skin leads to a fresh search. An index of
// 7 against a list of 5 is searched again and replaced.
template <typename RECORD, typename FIND>
RECORD *lookup(const std::vector<std::unique_ptr<RECORD>> &list, const char *name,
               int32_t *cached_index, FIND find)
{
    if (!name)
        return nullptr;
    if (cached_index && *cached_index >= 0 && static_cast<size_t>(*cached_index) < list.size()
        && list[*cached_index]->name == name)
        return list[*cached_index].get();
    int32_t index = -1;
    RECORD *found = find(name, &index);
    if (cached_index)
        *cached_index = index;
    return found;
}

}   // namespace

WM_STYLE_SET *get_style_set(const char *prefix, const char *name, WM_DLX_APP_INFO *skin,
                            int32_t *cached_index)
{
    // One object shared by every miss, so callers must not write to what they get back.
    static WM_STYLE_SET empty_style;
    if (!skin)
        skin = current_skin;
    if (!skin || !name)
        return &empty_style;
    // "DIALOG" with "TITLE" asks for "DIALOG_TITLE"; a null or empty prefix leaves the name as it
    // is.
    const std::string full = prefix && *prefix ? std::string(prefix) + "_" + name : name;
    WM_STYLE_SET *style = lookup(skin->style_sets, full.c_str(), cached_index,
                                 [skin](const char *n, int32_t *i) {
                                     return skin->find_style_set(n, i);
                                 });
    return style ? style : &empty_style;
}

IMAGE *get_skin_image(const char *name, int32_t *cached_index)
{
    static IMAGE empty_image;
    if (!current_skin)
        return &empty_image;
    WM_DLX_IMAGE_INFO *record = lookup(current_skin->images, name, cached_index,
                                       [](const char *n, int32_t *i) {
                                           return current_skin->find_image(n, i);
                                       });
    // A record without a picture counts as a miss too.
    return record && record->image ? record->image : &empty_image;
}

uint32_t get_skin_colour(const char *name, int32_t *cached_index)
{
    if (!current_skin)
        return 0;
    WM_DLX_COLOUR_INFO *record = lookup(current_skin->colours, name, cached_index,
                                        [](const char *n, int32_t *i) {
                                            return current_skin->find_colour(n, i);
                                        });
    return record ? record->colour : 0;
}

int32_t get_style_constant(const char *name, int32_t *cached_index)
{
    if (!current_skin)
        return 0;
    WM_DLX_CONSTANT_INFO *record = lookup(current_skin->constants, name, cached_index,
                                          [](const char *n, int32_t *i) {
                                              return current_skin->find_constant(n, i);
                                          });
    // A missing constant and one set to 0 look the same to the caller.
    return record ? record->value.get_integer(PARAMETER_SLOT::VALUE) : 0;
}

WM_STYLE_SET *skin_style_set(const char *name)
{
    return get_style_set(nullptr, name);
}

int style_constant_or(const char *name, int fallback)
{
    const int32_t value = get_style_constant(name);
    // 0 and below count as unset: with a fallback of 12, a constant of 0 gives 12 and one of 20
    // gives 20.
    return value > 0 ? value : fallback;
}

uint8_t get_skin_font_id(const char *name)
{
    if (!current_skin || !name)
        return 255;
    const WM_DLX_FONT_INFO *font = current_skin->find_font(name);
    return font ? font->font_id : 255;
}
