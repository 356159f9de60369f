// app_preferences.cpp - the setters of the preferences' "app.cfg" keys, the
// window the settings ask for, the screen areas and background, the default
// and first page links, and the about text.
#include "app/app_framework.h"

#include <cstring>
#include <string>

#include "app/app_state.h"
#include "app/build_string.h"
#include "app/page_link_files.h"
#include "app/utility_settings.h"
#include "platform/image.h"
#include "platform/main_window.h"
#include "platform/platform_info.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/dirty_rects.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/screen_object.h"
#include "utilities/program_log.h"

namespace {

// Puts preference values into effect and keeps them in app.cfg. Most setters compare the new value
// with the configuration in app_state and write only a real change, through store_setting, the
// unit functions or the text store. main_window_mode turns the stored window keys into a
// SCREEN_MODE, and set_full_screen uses it to reopen the window before the areas are laid out and
// the background is drawn again. The layout and drawing functions read the current screen image,
// so they have to run after the window has changed.
struct WINDOW_SIZE_ENTRY {
    int16_t width, height;
};
// WINDOW_SIZE 0 to 14, in the order the values were given out.
constexpr WINDOW_SIZE_ENTRY WINDOW_SIZES[] = {
    {1024, 768}, {1280, 1024}, {1600, 1200}, {1024, 720}, {1152, 864},
    {1280, 720}, {1280, 768}, {1280, 800}, {1360, 768}, {1440, 900},
    {1680, 1050}, {1920, 1200}, {2560, 1600}, {1920, 1080}, {1600, 900},
};

// The comparison is with the value in memory, so choosing the current value again causes no write
// and can raise no failure box.
void store_if_changed(const char *key, int32_t value, const char *setter, const char *what)
{
    if (app_state.config.get_int(key) != value)
        store_setting(key, value, setter, what);
}

} // namespace

// The setting is used directly as the table index, so new sizes can only go at the end: 0 gives
// 1024 x 768 and 14 gives 1600 x 900. For 15 or -1 the outputs stay untouched, and the caller has
// to fill them itself.
bool window_size_of(int32_t value, int16_t *width, int16_t *height)
{
    if (value < 0 || value >= int32_t(std::size(WINDOW_SIZES)))
        return false;
    *width = WINDOW_SIZES[value].width;
    *height = WINDOW_SIZES[value].height;
    return true;
}

SCREEN_MODE main_window_mode()
{
    const APP_CONFIG &config = app_state.config;
    SCREEN_MODE mode;
    mode.title = app_description.application_name;
    mode.min_width = WINDOW_MIN_WIDTH;
    mode.min_height = WINDOW_MIN_HEIGHT;
    mode.full_screen = config.is_on(FULL_SCREEN_SETTING) ? 1 : 0;
    const int32_t size = config.get_int(WINDOW_SIZE_SETTING);
    // Tested before the table, because 98 is no index there and would otherwise end up as the
    // whole work area.
    if (size == WINDOW_SIZE_USER_DEFINED) {
        mode.width = int16_t(config.get_int(WINDOW_WIDTH_SETTING));
        mode.height = int16_t(config.get_int(WINDOW_HEIGHT_SETTING));
    } else if (!window_size_of(size, &mode.width, &mode.height)) {
        mode.width = mode.height = -1;   // the whole work area
    }
    return mode;
}

void layout_screen_areas()
{
    PAGE_MANAGER *manager = app_state.page_manager.get();
    // Without a page manager there are no areas to size, so an early call does nothing.
    if (!manager)
        return;
    const IMAGE *screen = get_screen_image();
    for (int k = 0; k < manager->area_count; ++k)
        manager->areas[k].root->resize(screen->width, screen->height, false);
    // Resizing the roots alone would leave pages laid out for the old size; the mark has them
    // built again.
    manager->mark_all_pages_for_recreation();
    invalidate_whole_screen();
}

void draw_background_image(bool forced)
{
    PAGE_MANAGER *manager = app_state.page_manager.get();
    if (!manager)
        return;
    IMAGE &background = manager->background_images[0];
    const IMAGE *screen = get_screen_image();
    // A background that already has the screen's size is kept, which spares the copy and stretch.
    // A new skin leaves the size unchanged, so showing its picture takes a forced call.
    if (!forced && background.has_pixels() && background.width == screen->width
        && background.height == screen->height)
        return;
    const IMAGE *picture = get_skin_image("background");
    if (picture && picture->has_pixels()) {
        // The stretch is done on the manager's own copy, so the skin's picture keeps its size and
        // the next stretch starts from the original.
        background.copy(picture);
        background.resize(screen->width, screen->height, true);
    } else {
        // Without a skin picture the background still gets pixels of the screen's size, so the
        // unforced test above holds next time.
        background.create(screen->width, screen->height);
        background.fill(0xFF000000, true);
    }
    invalidate_whole_screen();
}

void get_about_text(std::string *title, std::string *text)
{
    PLATFORM_INFO info;
    gather_system_info(&info);
    *title = std::string("About ") + app_description.application_name;
    *text = std::string(app_description.application_name) + "\nVersion " + get_build_string()
            + "\nPlatform: " + os_type_name(info.os_type) + " (" + os_version_name(info.os_version)
            + ", " + std::to_string(app_description.bit_width) + " bit)";
    // The system line is left out when no build text was found.
    if (info.os_build)
        *text += std::string("\nSystem: ") + info.os_build.get();
    *text += "\nComputer: " + std::string(info.computer_name) + ", "
             + std::to_string(info.cpu_count) + " x " + cpu_type_name(info.cpu_type) + ", "
             + std::to_string(info.physical_memory) + " MB memory";
    // Has to stay last: the lines above read the gathered fields, and both results are strings of
    // their own by now.
    release_platform_info(&info);
}

void APP_FRAMEWORK::set_full_screen(bool on)
{
    if (app_state.config.is_on(FULL_SCREEN_SETTING) != on) {
        // Set in memory first, because main_window_mode reads FULL_SCREEN back from the
        // configuration; otherwise the window would reopen in the old mode.
        app_state.config.set_for_run(FULL_SCREEN_SETTING, on ? 1 : 0);
        // With no window open there is nothing to switch, and the value is only stored.
        if (main_window && !create_main_window(main_window_mode()))
            fatal_exit_with_message("APP_FRAMEWORK::set_full_screen - unable to open graphics");
        store_setting(FULL_SCREEN_SETTING, on ? 1 : 0, "set_full_screen", "full screen");
        // Follows the window switch, since the areas take their size from the new screen image.
        layout_screen_areas();
    }
    draw_background_image(true);
}

void APP_FRAMEWORK::set_window_size()
{
    APP_CONFIG &config = app_state.config;
    // The values come from the configuration itself, so a comparison would always find them equal;
    // all three are therefore stored each time. Each write reports its own failure.
    store_setting(WINDOW_SIZE_SETTING, config.get_int(WINDOW_SIZE_SETTING), "set_window_size", "window size");
    store_setting(WINDOW_WIDTH_SETTING, config.get_int(WINDOW_WIDTH_SETTING), "set_window_size", "window size");
    store_setting(WINDOW_HEIGHT_SETTING, config.get_int(WINDOW_HEIGHT_SETTING), "set_window_size",
          "window size");
}

void APP_FRAMEWORK::set_height_unit(int32_t unit)
{
    // The leading :: picks the free functions; a plain set_height_unit would name this member
    // instead. The write is tried only when the unit differs.
    if (::height_unit() != unit && !::set_height_unit(unit))
        report_store_failure("set_height_unit", "height unit");
}

void APP_FRAMEWORK::set_weight_unit(int32_t unit)
{
    if (::weight_unit() != unit && !::set_weight_unit(unit))
        report_store_failure("set_weight_unit", "weight unit");
}

void APP_FRAMEWORK::set_field_delimiter(const char *text)
{
    APP_CONFIG &config = app_state.config;
    // A null text is ignored, while an empty one counts as a value and is stored if it differs.
    if (!text || config.get_text(FIELD_DELIMITER_SETTING) == text)
        return;
    // The same split as in store_setting, for a text: until app.cfg has been loaded, the value
    // holds for the run only.
    if (!config.is_loaded())
        config.set_text_for_run(FIELD_DELIMITER_SETTING, text);
    else if (!config.store_text(FIELD_DELIMITER_SETTING, text))
        report_store_failure("set_field_delimiter", "field delimiter");
}

void APP_FRAMEWORK::set_face_angle(int32_t angle)
{
    store_if_changed(FACE_ANGLE_SETTING, angle, "set_face_angle", "face angle");
}

void APP_FRAMEWORK::set_face_zoom(int32_t zoom)
{
    store_if_changed(FACE_ZOOM_SETTING, zoom, "set_face_zoom", "face zoom");
}

void APP_FRAMEWORK::set_profile_picture_zoom(int32_t zoom)
{
    store_if_changed(PROFILE_PICTURE_ZOOM_SETTING, zoom, "set_profile_picture_zoom",
                     "profile picture zoom");
}

void APP_FRAMEWORK::set_search_mode(int32_t mode)
{
    store_if_changed(PICTURE_SEARCH_MODE_SETTING, mode, "set_search_mode", "picture search mode");
}

void APP_FRAMEWORK::set_default_page_link(const PAGE_LINK &link)
{
    // A link to the same page leaves the held copy as it is.
    if (app_state.starting_page_link && same_page_link(*app_state.starting_page_link, link))
        return;
    set_starting_page_link(link);
}

bool APP_FRAMEWORK::get_default_page_link(PAGE_LINK *link)
{
    return get_starting_page_link(link);
}

bool APP_FRAMEWORK::get_first_page_link(PAGE_LINK *link)
{
    if (!app_state.first_page_link)
        return false;
    *link = *app_state.first_page_link;
    // Only the caller's copy is rewound; the held link keeps its state.
    link->rewind();
    return true;
}
