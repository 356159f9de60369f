// site_report_run.h - the whole website of a bench league written by one
// report run with every page group and key on, and an index page that
// links every file the run listed, for a link checker to walk.
#pragma once

#include <cstdio>
#include <string>

#include "app/app_state.h"
#include "model/world/database.h"
#include "platform/folder.h"
#include "reports/engine/report_keys.h"
#include "reports/engine/reports_set.h"
#include "utilities/file_utilities.h"
#include "utilities/folder_copy.h"

namespace site_report_run {

// The shipped report templates copied where the report engine reads them.
inline bool install_report_templates()
{
    FOLDER shipped;
    FOLDER templates;
    return shipped.set("$APPDATA") && shipped.enter_subfolder("templates") &&
           templates.set_path("$MYCUSTDATA/templates", true) && copy_tree(shipped, templates, true, true);
}

constexpr const char *SET_NAME = "site_check";
constexpr const char *INDEX_NAME = "site_check_index.html";

// The style sheet and background a league's style install puts into its
// site, which the pages link.
inline void install_site_styles(const DATABASE &league)
{
    FOLDER templates;
    if (league.html_folder && find_installed_data_file("templates", "styles_Default.css", &templates))
        templates.copy_file("styles_Default.css", *league.html_folder, "styles.css");
    FOLDER images;
    if (league.images_folder && find_installed_data_file("templates/images", "ruv_bg_Default.jpg", &images))
        images.copy_file("ruv_bg_Default.jpg", *league.images_folder, "ruv_bg.jpg");
}

inline const char *code_folder_path(char code)
{
    switch (code) {
    case 'b': return "leagues/";
    case 'c': return "teams/";
    case 'd': return "players/";
    case 'e': return "box_scores/";
    case 'f': return "game_logs/";
    case 'g': return "coaches/";
    case 'h': return "history/";
    case 'i': return "images/";
    case 'k': return "scripts/";
    case 's': return "images/person_pictures/";
    case 't': return "images/team_logos/";
    case 'u': return "images/league_logos/";
    default: return "";
    }
}

// The index in the site's top folder: one link per line of the file list.
inline bool write_index(const DATABASE &league)
{
    if (!league.import_export_folder || !league.html_folder)
        return false;
    FILE *list = league.import_export_folder->open_file("r", report_file_list_name(SET_NAME).c_str());
    FILE *index = league.html_folder->open_file("w", INDEX_NAME);
    bool ok = list && index;
    if (ok) {
        std::fputs("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"windows-1252\">\n"
                   "<title>Site check</title>\n</head>\n<body>\n<ul>\n",
                   index);
        char line[1024];
        while (std::fgets(line, sizeof line, list)) {
            std::string text(line);
            while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
                text.pop_back();
            if (text.size() < 3 || text[1] != '\t')
                continue;
            const std::string target = code_folder_path(text[0]) + text.substr(2);
            const std::string shown = html_escape_text(target.c_str());
            std::fprintf(index, "<li><a href=\"%s\">%s</a></li>\n", shown.c_str(), shown.c_str());
        }
        std::fputs("</ul>\n</body>\n</html>\n", index);
    }
    if (list)
        std::fclose(list);
    if (index)
        ok = std::fclose(index) == 0 && ok;
    return ok;
}

// The run itself, at the set's report level or the one given (0 writes
// every kind and split of the team statistics pages); false when it did
// not end normally.
inline bool write_whole_site(REPORTS_SET *set, int report_level = -1)
{
    if (!app_state.database || !set->load_full(SET_NAME))
        return false;
    if (report_level >= 0)
        set->report_level = static_cast<uint8_t>(report_level);
    install_site_styles(*app_state.database);
    return set->create_reports(nullptr, VOND_STRING("")) && write_index(*app_state.database);
}

} // namespace site_report_run
