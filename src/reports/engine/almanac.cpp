// almanac.cpp - the season almanac and the standard report files.
#include "reports/engine/almanac.h"

#include <algorithm>
#include <cstring>
#include <strings.h>
#include <string>

#include "app/app_state.h"
#include "model/world/database.h"
#include "platform/file_ops.h"
#include "platform/folder.h"
#include "platform/font.h"
#include "platform/image.h"
#include "reports/engine/reports_set.h"
#include "ui/game/progress_dialog.h"
#include "utilities/file_utilities.h"
#include "utilities/program_log.h"

namespace {

constexpr const char *REPORT_IMAGES[REPORT_IMAGE_COUNT] = {
    "bg_bottom.jpg", "bplogo.jpg", "dot1.png", "dot1.gif", "menu_wide.jpg", "pixel.gif", "ruv_bg.jpg",
    "ruv_box.png", "ruv_logo_bottom.jpg", "tie_hitter.jpg", "tie_pitcher.jpg", "report_header.jpg",
    "report_header_2nd_menu.jpg", "ruv_bottom_bar.png", "rating_bar_00.png", "rating_bar_01.png",
    "rating_bar_02.png", "rating_bar_03.png", "rating_bar_04.png", "rating_bar_05.png", "rating_bar_06.png",
    "rating_bar_07.png", "rating_bar_08.png", "rating_bar_09.png", "rating_bar_10.png", "rating_bar_11.png",
    "rating_bar_12.png", "rating_bar_13.png", "rating_bar_14.png", "rating_bar_15.png", "rating_bar_16.png",
    "rating_bar_17.png", "rating_bar_18.png", "rating_bar_19.png", "rating_bar_20.png", "star_gold.png",
    "star_half_gold.png", "star_silver.png", "star_half_silver.png", "base_0_0_0.png", "base_0_0_1.png",
    "base_0_1_0.png", "base_0_1_1.png", "base_1_0_0.png", "base_1_0_1.png", "base_1_1_0.png",
    "base_1_1_1.png", "facebook_16.png", "facebook_32.png", "facebook_64.png", "twitter_16.png",
    "twitter_32.png", "twitter_64.png",
};
constexpr const char *REPORT_SCRIPTS[REPORT_SCRIPT_COUNT] = {"sorttable.js", "datecheck.js", "page_menus.js"};

// The style sheet and background of the skin in use; the program has the
// one skin.
constexpr const char *SKIN_NAME = "Default";
constexpr int32_t MENU_TEXT_X = 10, MENU_TEXT_Y = 48;
constexpr uint32_t MENU_TEXT_EFFECTS = 15;
constexpr int MENU_TEXT_SIZE = 20;
constexpr uint32_t MENU_TEXT_COLOUR = 0xFFFFFFFF;
constexpr uint8_t MENU_JPEG_QUALITY = 90;
constexpr size_t LIST_LINE_SIZE = 1024;
constexpr int32_t FILES_PER_PROGRESS_STEP = 10;

struct TRANSFER {
    char code;
    const char *target;   // below the almanac folder; "" its top
    bool is_copy;
};

// Scripts ("k") stay behind.
constexpr TRANSFER TRANSFERS[] = {
    {'a', "", true},        {'b', "leagues", false},      {'c', "teams", false},
    {'d', "players", false}, {'e', "box_scores", true},   {'f', "game_logs", false},
    {'g', "coaches", false}, {'h', "history", false},     {'i', "images", true},
    {'s', "images/person_pictures", true}, {'t', "images/team_logos", true},
    {'u', "images/league_logos", true},
};

void note_copy(bool made, bool *ok, bool *copied)
{
    *ok = made && *ok;
    *copied = *copied || made;
}

// A set of copies reaches the disk with one wait for the file system, not a
// disk flush per file: on the disk when the copying is called done, as
// before.
bool copies_on_disk(const FOLDER &target, bool copied)
{
    return !copied || sync_file_system(target);
}

template <int32_t COUNT>
bool copy_named_files(const char *const (&names)[COUNT], bool force, const FOLDER &target, const FOLDER &source)
{
    bool ok = true;
    bool copied = false;
    for (const char *name : names)
        if (source.file_exists(name) && (force || !target.file_exists(name)))
            note_copy(copy_file_unsynced(source, name, target), &ok, &copied);
    return copies_on_disk(target, copied) && ok;
}

template <int32_t COUNT>
bool copy_installed_files(const char *const (&names)[COUNT], bool overwrite, const FOLDER &target,
                          const char *source_folder)
{
    bool ok = true;
    bool copied = false;
    for (const char *name : names) {
        FOLDER source;
        if (find_installed_data_file(source_folder, name, &source) && (overwrite || !target.file_exists(name)))
            note_copy(copy_file_unsynced(source, name, target), &ok, &copied);
    }
    return copies_on_disk(target, copied) && ok;
}

// "$SAVEDGAMES/<league>/news/almanac_<year>"; news is never made here.
bool enter_almanac_folder(int32_t year, FOLDER *folder)
{
    const DATABASE *database = app_state.database;
    if (!database || !database->open_league_folder(folder) || !folder->enter_subfolder("news")) {
        error_msgbox("move_files_to_almanac - could not open /news folder");
        return false;
    }
    if (!folder->enter_subfolder(("almanac_" + std::to_string(year)).c_str(), true)) {
        error_msgbox("move_files_to_almanac - could not open almanac folder");
        return false;
    }
    return true;
}

// Enters each "/"-separated part, making what is missing.
bool enter_subfolders(FOLDER *folder, const std::string &path)
{
    size_t start = 0;
    while (start < path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        if (!folder->enter_subfolder(path.substr(start, end - start).c_str(), true))
            return false;
        start = end + 1;
    }
    return true;
}

// "<code>\t<name>" lines of the list, read again from the start per code.
void transfer_files(FILE *list, const FOLDER &almanac, int32_t *moved)
{
    char line[LIST_LINE_SIZE];
    for (const TRANSFER &transfer : TRANSFERS) {
        const FOLDER *source = report_code_folder(transfer.code);
        FOLDER target;
        target.assign(almanac);
        bool has_target = transfer.target[0] == 0;   // made at the first file of the code
        if (!source)
            continue;
        std::rewind(list);
        while (std::fgets(line, sizeof line, list)) {
            line[std::strcspn(line, "\r\n")] = 0;
            if (std::strlen(line) <= 2 || line[1] != '\t' || line[0] != transfer.code)
                continue;
            const char *name = line + 2;
            if (!source->file_exists(name))
                continue;
            if (!has_target && !(has_target = enter_subfolders(&target, transfer.target)))
                break;
            // A rename replaces a page of an earlier run of the same year.
            const bool ok = transfer.is_copy ? source->copy_file(name, target) : source->move_file(name, target);
            if (ok && ++*moved % FILES_PER_PROGRESS_STEP == 0)
                step_progress_bar_dialog();
        }
    }
}

} // namespace

const char *report_image_name(int32_t index)
{
    return index >= 0 && index < REPORT_IMAGE_COUNT ? REPORT_IMAGES[index] : nullptr;
}

const char *report_script_name(int32_t index)
{
    return index >= 0 && index < REPORT_SCRIPT_COUNT ? REPORT_SCRIPTS[index] : nullptr;
}

bool is_image_file_name(const char *name)
{
    if (!name)
        return false;
    const size_t length = std::strlen(name);
    if (length <= 4)
        return false;
    for (const char *extension : {".png", ".jpg", ".jpeg", ".gif", ".pcx", ".bmp"}) {
        const size_t extension_length = std::strlen(extension);
        if (length >= extension_length && strcasecmp(name + length - extension_length, extension) == 0)
            return true;
    }
    return false;
}

bool copy_report_images(bool force, const FOLDER &target, const FOLDER &source)
{
    return copy_named_files(REPORT_IMAGES, force, target, source);
}

bool copy_report_scripts(bool force, const FOLDER &target, const FOLDER &source)
{
    return copy_named_files(REPORT_SCRIPTS, force, target, source);
}

bool copy_installed_report_images(bool overwrite, const FOLDER &target, const char *source_folder)
{
    return copy_installed_files(REPORT_IMAGES, overwrite, target, source_folder)
        && copy_installed_files({"menu.jpg"}, overwrite, target, source_folder);
}

bool copy_installed_report_scripts(bool overwrite, const FOLDER &target, const char *source_folder)
{
    return copy_installed_files(REPORT_SCRIPTS, overwrite, target, source_folder);
}

bool write_menu_images(const FOLDER &folder, const char *text)
{
    bool saved = false;
    start_font_system();   // a run without a window (the server, a bench) has not started it
    for (const char *name : {"menu.jpg", "menu_wide.jpg"}) {
        if (!folder.file_exists(name))
            continue;
        IMAGE image;
        if (!image.read_jpeg_file(folder, name)) {
            saved = false;
            continue;
        }
        draw_text_effects(&image, MENU_TEXT_X, MENU_TEXT_Y, MENU_TEXT_COLOUR, 0, 0, DEFAULT_FONT, MENU_TEXT_SIZE, MENU_TEXT_SIZE,
                          text ? text : "", MENU_TEXT_EFFECTS);
        saved = image.save_jpeg_file(folder, name, MENU_JPEG_QUALITY, false);
    }
    return saved;
}

bool prepare_almanac_folder(const FOLDER &league_images, int32_t year)
{
    const std::string images_name = league_images.name();
    if (images_name.empty())
        return false;
    FOLDER almanac;
    if (!enter_almanac_folder(year, &almanac))
        return false;
    const std::string skin = SKIN_NAME;
    FOLDER templates;
    if (find_installed_data_file("templates", ("styles_" + skin + ".css").c_str(), &templates))
        templates.copy_file(("styles_" + skin + ".css").c_str(), almanac, "styles.css");
    FOLDER images;
    images.assign(almanac);
    if (!images.enter_subfolder(images_name.c_str(), true))
        return false;
    FOLDER backgrounds;
    if (find_installed_data_file("templates/images", ("ruv_bg_" + skin + ".jpg").c_str(), &backgrounds))
        backgrounds.copy_file(("ruv_bg_" + skin + ".jpg").c_str(), images, "ruv_bg.jpg");
    copy_report_images(false, images, league_images);
    if (league_images.file_exists("menu.jpg") && !images.file_exists("menu.jpg"))
        league_images.copy_file("menu.jpg", images);
    write_menu_images(images, ("Almanac " + std::to_string(year)).c_str());
    return true;
}

bool move_files_to_almanac(int32_t year)
{
    const DATABASE *database = app_state.database;
    FILE *list = database && database->import_export_folder
                     ? database->import_export_folder->open_file("r", report_file_list_name(ALMANAC_SET_NAME).c_str())
                     : nullptr;
    if (!list) {
        error_msgbox("move_files_to_almanac - could not open file list");
        return false;
    }
    int32_t line_count = 0;
    char line[LIST_LINE_SIZE];
    while (std::fgets(line, sizeof line, list))
        ++line_count;
    if (line_count == 0) {
        std::fclose(list);
        close_progress_bar_dialog();
        return true;
    }
    FOLDER almanac;
    if (!enter_almanac_folder(year, &almanac)) {
        std::fclose(list);
        return false;
    }
    open_progress_bar_dialog("Please wait...", "Moving files to almanac...", line_count / FILES_PER_PROGRESS_STEP);
    if (database->images_folder)
        prepare_almanac_folder(*database->images_folder, year);
    int32_t moved = 0;
    transfer_files(list, almanac, &moved);
    std::fclose(list);
    close_progress_bar_dialog();
    return true;
}

void generate_almanac_reports(int32_t year)
{
    bool finished = false;
    {
        REPORTS_SET set;
        if (set.load(ALMANAC_SET_NAME))
            finished = set.create_reports(nullptr, VOND_STRING("Generating Almanac reports... (Hit ESC to cancel)"));
    }
    if (finished)
        move_files_to_almanac(year);
    if (app_state.database)
        app_state.database->load_almanac_list();
}
