// preferences_lists.cpp - the preferences' list items, in the order the
// user sees them, and the settings they show.
#include "dialogs/game/preferences_lists.h"

#include "app/app_framework.h"
#include "app/app_state.h"
#include "app/utility_settings.h"
#include "ui/toolkit/menu.h"

namespace {

// Pairs the captions of the preferences lists with the numbers they stand for, and finds the
// number that matches the setting in effect. A caller fills a box from preference_items, then
// select_setting_in_effect asks preference_in_effect for the current value and looks for the item
// carrying it. The two sides meet only through that number, so a table's values and what
// preference_in_effect returns for the same list must stay in step. Row order is what the user
// sees and matters to the code only for the first row, which is the fallback.
constexpr PREF_ITEM DISPLAY_MODES[] = {{"Windowed", 0}, {"Full Screen", 1}};
// The value, not the row, identifies a size: 1600 x 900 is shown between 9 and 10 but carries 14.
// Rows can move freely, while a changed number makes an already stored setting show another size.
constexpr PREF_ITEM WINDOW_SIZES[] = {
    {"Maximized", 99}, {"User Defined", 98}, {"1024 x 768", 0}, {"1280 x 1024", 1},
    {"1600 x 1200", 2}, {"1024 x 720", 3}, {"1152 x 864", 4}, {"1280 x 720", 5},
    {"1280 x 768", 6}, {"1280 x 800", 7}, {"1360 x 768", 8}, {"1440 x 900", 9},
    {"1600 x 900", 14}, {"1680 x 1050", 10}, {"1920 x 1080", 13}, {"1920 x 1200", 11},
    {"2560 x 1600", 12}};
constexpr PREF_ITEM ICON_BARS[] = {{"Show Right", 0}, {"Show Left", 1}, {"Show at Bottom", 2}};
constexpr PREF_ITEM MENU_MODES[] = {{"Use Default", 0}, {"Click to open", 1}, {"Auto-open", 2}};
constexpr PREF_ITEM RATING_BARS[] = {{"Display Bars", 1}, {"Numbers Only", 0}};
constexpr PREF_ITEM PAGE_SELECTORS[] = {{"Scroll bars", 0}, {"Page selectors", 1}};
constexpr PREF_ITEM AUTO_PLAY[] = {{"Simple dialog (faster)", 0}, {"Standings/Leaderboards", 1}};
// The first row has value 1 and feet has value 0, so an unknown unit falls back to inches although
// a stored 0 shows feet.
constexpr PREF_ITEM HEIGHT_UNITS[] = {{"Inches", 1}, {"Feet", 0}, {"Centimeters", 3}, {"Meters", 2}};
constexpr PREF_ITEM WEIGHT_UNITS[] = {{"Kilograms", 0}, {"Stones", 1}, {"Pounds", 2}};
constexpr PREF_ITEM ON_OFF[] = {{"Enabled", 1}, {"Disabled", 0}};
constexpr PREF_ITEM HELP_MODES[] = {{"Open with in-game browser", 0}, {"Open with external browser", 1}};
// The values run opposite to ON_OFF because the setting behind this list is
// "face_pictures_disabled": a stored 0 has to show as enabled.
constexpr PREF_ITEM FACES[] = {{"Enabled (more options on Game Setup page)", 0}, {"Disabled", 1}};
// These values are list positions, not the stored modes; preference_in_effect translates, so
// stored mode 3 shows the item with value 2.
constexpr PREF_ITEM FACE_MODES[] = {
    {"Standard mode", 0}, {"Troubleshooting mode 1", 1}, {"Troubleshooting mode 2", 2}};
constexpr PREF_ITEM FACE_ANGLES[] = {
    {"Random (realistic)", 0}, {"From the right", 1}, {"From the left", 2}, {"Straight", 3}};
// Used by two lists, the face zoom and the profile picture zoom, so an edit here changes both.
constexpr PREF_ITEM FACE_ZOOMS[] = {
    {"In (larger face)", 0}, {"Out (more jersey)", 2}, {"Normal", 1}, {"Random", 3}};
constexpr PREF_ITEM SEARCH_MODES[] = {
    {"Search for photo first", 0}, {"Search for generated face file first", 1}};
constexpr PREF_ITEM TEAM_FILES[] = {{"Do not delete or rename files after import", 0},
                                    {"Delete team export files after import", 1},
                                    {"Rename team export files after import", 2}};
constexpr PREF_ITEM ONLINE_MODES[] = {{"Use on-line features & content (update old files)", 2},
                                      {"Use on-line features & content (always download)", 1},
                                      {"Do not use on-line features & content", 0}};
constexpr PREF_ITEM DELIMITERS[] = {{"Comma", 0}, {"Semicolon", 1}};
constexpr PREF_ITEM PROFILER_MODES[] = {{"Disabled", 0},
                                        {"Enabled (create file in folder 'debug')", 1},
                                        {"Enabled (open file on shutdown)", 2}};
constexpr PREF_ITEM TRACE_MODES[] = {{"Don't write KVRN debug info to file", 0},
                                     {"Write KVRN debug info into file", 1}};
constexpr PREF_ITEM FTP_TRACE_MODES[] = {{"Don't write FTP debug info to file", 0},
                                         {"Write FTP debug info into file", 1}};

// Reads the stored number as it is, with no range check; a value that no item carries is dealt
// with in select_setting_in_effect.
int32_t setting(const char *key)
{
    return app_state.config.get_int(key);
}

} // namespace

// The span points into the constant tables above, which live as long as the program, so callers
// may keep it without copying. A list without a case here gets an empty span rather than an error,
// so a new PREF_LIST entry needs its own case.
std::span<const PREF_ITEM> preference_items(PREF_LIST which)
{
    switch (which) {
    case PREF_LIST::DISPLAY_MODE: return DISPLAY_MODES;
    case PREF_LIST::WINDOW_SIZE: return WINDOW_SIZES;
    case PREF_LIST::ICON_BAR: return ICON_BARS;
    case PREF_LIST::MENU_MODE: return MENU_MODES;
    case PREF_LIST::RATING_BARS: return RATING_BARS;
    case PREF_LIST::PAGE_SELECTORS: return PAGE_SELECTORS;
    case PREF_LIST::AUTO_PLAY: return AUTO_PLAY;
    case PREF_LIST::HEIGHT_UNIT: return HEIGHT_UNITS;
    case PREF_LIST::WEIGHT_UNIT: return WEIGHT_UNITS;
    // These three share one table because each of them is shown as a plain 1 or 0.
    case PREF_LIST::SOUND:
    case PREF_LIST::NEWS:
    case PREF_LIST::USAGE: return ON_OFF;
    case PREF_LIST::HELP: return HELP_MODES;
    case PREF_LIST::FACES: return FACES;
    case PREF_LIST::FACE_MODE: return FACE_MODES;
    case PREF_LIST::FACE_ANGLE: return FACE_ANGLES;
    case PREF_LIST::FACE_ZOOM:
    case PREF_LIST::PROFILE_ZOOM: return FACE_ZOOMS;
    case PREF_LIST::SEARCH_MODE: return SEARCH_MODES;
    case PREF_LIST::TEAM_FILES: return TEAM_FILES;
    case PREF_LIST::ONLINE: return ONLINE_MODES;
    case PREF_LIST::DELIMITER: return DELIMITERS;
    case PREF_LIST::PROFILER: return PROFILER_MODES;
    case PREF_LIST::TRACE: return TRACE_MODES;
    case PREF_LIST::FTP_TRACE: return FTP_TRACE_MODES;
    default: return {};
    }
}

// Gathers the value from wherever the setting lives: the configuration, the local user's record or
// the unit functions. The result must be an item value of the same list, so a setting stored in
// another form is translated here.
int32_t preference_in_effect(PREF_LIST which)
{
    const LOCAL_USER &user = app_state.local_user;
    switch (which) {
    case PREF_LIST::DISPLAY_MODE: return setting(FULL_SCREEN_SETTING);
    case PREF_LIST::WINDOW_SIZE: return setting(WINDOW_SIZE_SETTING);
    case PREF_LIST::ICON_BAR: return user.icon_bar_position;
    case PREF_LIST::MENU_MODE: return setting(MENU_MODE_SETTING);
    case PREF_LIST::RATING_BARS: return user.show_rating_bars;
    case PREF_LIST::PAGE_SELECTORS: return user.use_page_selectors;
    case PREF_LIST::AUTO_PLAY: return user.auto_play_shows_standings;
    case PREF_LIST::HEIGHT_UNIT: return height_unit();
    case PREF_LIST::WEIGHT_UNIT: return weight_unit();
    case PREF_LIST::SOUND: return user.game_sound;
    case PREF_LIST::NEWS: return setting("load_news_from_server");
    case PREF_LIST::USAGE: return setting("confirmed_usage_tracker");
    case PREF_LIST::HELP: return setting("help_dialog_mode");
    case PREF_LIST::FACES: return setting("face_pictures_disabled");
    case PREF_LIST::FACE_MODE: {
        const int32_t mode = setting("face_mode");
        // Stored 2 becomes 1 and stored 3 becomes 2; everything else, 0 and 1 included, shows as
        // the standard mode. Code that stores the choice has to apply the reverse mapping.
        return mode == 2 ? 1 : mode == 3 ? 2 : 0;
    }
    case PREF_LIST::FACE_ANGLE: return setting(FACE_ANGLE_SETTING);
    case PREF_LIST::FACE_ZOOM: return setting(FACE_ZOOM_SETTING);
    case PREF_LIST::PROFILE_ZOOM: return setting(PROFILE_PICTURE_ZOOM_SETTING);
    case PREF_LIST::SEARCH_MODE: return setting(PICTURE_SEARCH_MODE_SETTING);
    case PREF_LIST::TEAM_FILES: return setting(HANDLE_TEAM_FILES_SETTING);
    case PREF_LIST::ONLINE: return setting("online_mode");
    case PREF_LIST::DELIMITER:
        // The setting is text, and only exactly "," counts as the comma. Any other content, even
        // an empty text, shows as the semicolon.
        return app_state.config.get_text(FIELD_DELIMITER_SETTING) == "," ? 0 : 1;
    case PREF_LIST::PROFILER: return setting("performance_profiler");
    case PREF_LIST::TRACE: return setting(TRACE_MODE_SETTING);
    case PREF_LIST::FTP_TRACE: return setting(FTP_TRACE_MODE_SETTING);
    // The skin and starting page lists end here too. Their 0 is a placeholder, not a setting that
    // was read, so it says nothing about the skin or page in use.
    default: return 0;
    }
}

// The box must already hold its items, since the value is searched among them. A window size
// stored as 42, for example, matches no row, so index 0 is taken and the list shows "Maximized".
// The stored setting itself is not corrected here.
void select_setting_in_effect(WM_LIST_BOX *box, PREF_LIST which)
{
    if (!box->select_item_by_value(preference_in_effect(which), true))
        box->select_index(0, true);
}

const char *preference_list_name(PREF_LIST which)
{
    // Indexed by the enum's number, so the names must follow the order of PREF_LIST: DELIMITER is
    // 23 and finds "field_delimiter". A surplus name fails to compile, but a forgotten one leaves
    // a null pointer at the end and shifts the names after the gap.
    static constexpr const char *NAMES[PREF_LIST_COUNT] = {
        "skin", "display_mode", "window_size", "icon_bar", "menu_mode", "rating_bars",
        "page_selectors", "auto_play", "start_page", "height_unit", "weight_unit", "sound",
        "news", "usage_tracker", "help_mode", "face_pictures", "face_mode", "face_angle",
        "face_zoom", "profile_picture_zoom", "search_mode", "team_files", "online_mode",
        "field_delimiter", "profiler", "trace_mode", "ftp_trace_mode"};
    const int index = int(which);
    // COUNT itself (27) is out of range and gives an empty string, so callers get a printable text
    // even for a value that is no list.
    return index >= 0 && index < PREF_LIST_COUNT ? NAMES[index] : "";
}
