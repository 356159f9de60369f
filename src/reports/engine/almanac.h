// almanac.h - the season almanac: the site of one season written by the
// set "reports_set_season_almanac" and kept in "news/almanac_<year>", and
// the standard images and scripts every report tree holds.
#pragma once

#include <cstdint>

class FOLDER;

constexpr const char *ALMANAC_SET_NAME = "reports_set_season_almanac";
constexpr int ALMANAC_PROFILE_COMPLETE = 1;
constexpr int ALMANAC_PROFILE_BOX_SCORES_AND_LOGS = 2;
constexpr int32_t REPORT_IMAGE_COUNT = 53;
constexpr int32_t REPORT_SCRIPT_COUNT = 3;

// The standard report images and scripts, in their order.
const char *report_image_name(int32_t index);
const char *report_script_name(int32_t index);

// Names longer than four characters ending in .png, .jpg, .jpeg, .gif,
// .pcx or .bmp in any case.
bool is_image_file_name(const char *name);

// Each standard image (script) from source into target, when forced or the
// target lacks it; names the source lacks are passed over. False when a
// copy failed.
bool copy_report_images(bool force, const FOLDER &target, const FOLDER &source);
bool copy_report_scripts(bool force, const FOLDER &target, const FOLDER &source);

// Stamps the text onto "menu.jpg" and "menu_wide.jpg" of the folder; the
// success of the last save, false when neither file is there.
bool write_menu_images(const FOLDER &folder, const char *text);

// The almanac folder of the year with its style sheet, background, the
// standard images and the titled menus.
bool prepare_almanac_folder(const FOLDER &league_images, int32_t year);
// Moves (copies, for the top files, box scores and images) the files of
// the almanac's file list into the year's folder, replacing files of an
// earlier run of the same year.
bool move_files_to_almanac(int32_t year);
// Writes the almanac set's site, moves it into the year's folder when the
// run was not cancelled, and refreshes the league's almanac list.
void generate_almanac_reports(int32_t year);

// The model's report-files link form: the sources are the installed data
// folder's ("templates/images"), file by file.
bool copy_installed_report_images(bool overwrite, const FOLDER &target, const char *source_folder);
bool copy_installed_report_scripts(bool overwrite, const FOLDER &target, const char *source_folder);
