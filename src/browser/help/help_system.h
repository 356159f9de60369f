// help_system.h - HELP_SYSTEM: the table that names the help topic of every
// page, dialog and message on screen, the help folders and the page-name
// conversions of the online manual. One exists from start-up to shutdown.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/folder.h"

struct HELP_TOPIC {
    int32_t id = 0;
    std::string name;
    std::vector<HELP_TOPIC> children;   // sub-topics; they have none
};

struct PAGE_NAME_CONVERSION {
    std::string asked, used;
};

struct HELP_SYSTEM {
    std::vector<HELP_TOPIC> topics;
    FOLDER help_folder;        // the generated pages
    FOLDER templates_folder;   // the help templates
    FOLDER images_folder;      // images of downloaded manual pages
    std::vector<PAGE_NAME_CONVERSION> conversions;

    // Topic text from ids: "team_page.roster"; "" when the topic is unknown.
    std::string topic_text(int32_t topic, int32_t sub_topic) const;
    // Ids from a topic text; pieces not found leave the ids as they were.
    void find_topic(const std::string &text, int32_t *topic, int32_t *sub_topic) const;
};

// The table in its fixed order: page, dialog, message, player-action topics.
std::vector<HELP_TOPIC> make_help_topic_table();

// "conversions.txt": name TAB name per line; lines without a tab or with an
// empty name are skipped. A missing file gives none.
std::vector<PAGE_NAME_CONVERSION> read_page_name_conversions(const FOLDER &folder, const char *file_name);

// The process's help system: built (folders made, conversions read, table
// filled) by help_system_construct, gone after help_system_destroy.
HELP_SYSTEM *help_system();
bool help_system_construct();
void help_system_destroy();

// Both directions: a non-empty text gives ids, an empty one is filled from
// the ids. False without a help system.
bool find_help_topic(std::string *text, int32_t *topic, int32_t *sub_topic);
