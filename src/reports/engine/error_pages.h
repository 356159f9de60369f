// error_pages.h - the small pages of the in-game browser and the lists:
// a missing page, a page too big to show, the online league's status, and
// an HTML copy of the page of a player or coach list that is on screen.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/folder.h"
#include "platform/vond_string.h"

// Writes "file_not_found.html" into the folder, naming the path and file
// that were not found (the help variant for a help page); returns that
// name also when the page could not be written.
VOND_STRING make_file_not_found_page(const FOLDER &folder, bool is_help, const char *path,
                                     const char *file_name);

// Writes the page shown in place of file_name, which the browser has moved
// to "toolong_" + file_name in the folder, with a link to that file.
// Always true.
bool make_page_too_big_page(const FOLDER &folder, const char *file_name);

// Writes "online_league_status.html" into the league's import_export
// folder, the status text's lines as lines; returns that name.
VOND_STRING make_online_league_status_page(const char *status_text);

// What the list panels copy of their table's current view. The tables
// area fills it; rows first_row..last_row are the page on screen.
enum class REPORT_CELL_KIND : uint8_t { TEXT, VALUE, STARS };

struct REPORT_TABLE_CELL {
    REPORT_CELL_KIND kind = REPORT_CELL_KIND::TEXT;
    std::string text;              // a text cell's text; a value cell's text value
    bool value_is_text = false;    // a value cell shows its text only then
    double stars = 0;              // a star-rating cell's value
    bool right_aligned = false;
};

struct REPORT_TABLE_COLUMN {
    std::string title;
    std::string short_code;   // shown when the title is empty
    std::string tooltip;      // shown when both are empty
};

struct REPORT_TABLE_COPY {
    std::vector<REPORT_TABLE_COLUMN> columns;
    std::vector<std::vector<REPORT_TABLE_CELL>> rows;   // a cell per column
    int32_t first_row = 0;
    int32_t last_row = -1;
};

// "No star", "1 star", "3 stars": the value to the nearest whole number.
std::string report_star_text(double stars);

// Writes the page of the table's rows to a new file of the league's
// news/html/temp folder, giving back its folder and name; false when the
// file could not be made.
bool write_player_list_from_table(FOLDER *folder, VOND_STRING *file_name, const char *title,
                                  const char *filter, const REPORT_TABLE_COPY &table);
