// template_cache.h - the report templates kept in memory: the 39 basic
// templates, addressed by number and loaded together, and the cache of any
// other template by file name.
#pragma once

#include <cstdint>

class TEMPLATES_ENGINE;

// The basic templates by number: the order of the file table in the .cpp.
enum BASIC_TEMPLATE : int {
    BT_BOXSCORES_PAGE = 0,
    BT_HEAD_BITS = 1,
    BT_PAGE_HEADER_WIDE = 2,
    BT_PAGE_HEADER_TEAM = 3,
    BT_PAGE_HEADER_TEAM_DATA1 = 4,
    BT_PAGE_HEADER_TEAM_DATA2 = 5,
    BT_PAGE_HEADER_LEAGUE = 6,
    BT_PAGE_HEADER_PLAYER = 7,
    BT_PAGE_HEADER_COACH = 8,
    BT_PAGE_HEADER_HISTORY = 9,
    BT_PAGE_FOOTER = 10,
    BT_PAGE_BOTTOM_LINE = 11,
    BT_HISTORY_PAGE_HEADER = 12,
    BT_HISTORY_PAGE_FOOTER = 13,
    BT_HISTORY_FOOTER = 14,
    BT_HISTORY_BOTTOM_LINE = 15,
    BT_SCOREBOARD = 16,
    BT_SCOREBOARD_TEAM_NAME_HOME = 17,
    BT_SCOREBOARD_TEAM_NAME_HOME_LEADING = 18,
    BT_SCOREBOARD_TEAM_NAME_VISITOR = 19,
    BT_SCOREBOARD_TEAM_NAME_VISITOR_LEADING = 20,
    BT_SCOREBOARD_COLUMN_TITLE = 21,
    BT_SCOREBOARD_VALUE_HOME = 22,
    BT_SCOREBOARD_VALUE_VISITOR = 23,
    BT_BOXSCORES_RECAP = 24,
    BT_LINESCORES_BATTING_HEADER = 25,
    BT_LINESCORES_BATTING_LINE = 26,
    BT_LINESCORES_BATTING_TOTALS = 27,
    BT_LINESCORES_BATTING_FOOTER = 28,
    BT_LINESCORES_SUMMARY_TITLE = 29,
    BT_LINESCORES_SUMMARY_TEXT = 30,
    BT_LINESCORES_SUMMARY_PLAYER = 31,
    BT_LINESCORES_SUMMARY_CAPTION = 32,
    BT_LINESCORES_PITCHING_HEADER = 33,
    BT_LINESCORES_PITCHING_LINE = 34,
    BT_LINESCORES_PITCHING_FOOTER = 35,
    BT_GAME_NOTES_TEXT = 36,
    BT_GAME_NOTES_PLAYERNAME = 37,
    BT_GAME_NOTES_CAPTION = 38,
};
constexpr int BASIC_TEMPLATE_COUNT = 39;

// The file of a basic template; null for a number outside the table.
const char *basic_template_file_name(int number);

// Loads the basic templates in number order, appending each to the list
// (which the caller empties first with clear_templates); stops with an
// error box at the first that fails, keeping those before it.
bool load_templates();

// A failed load is remembered for the run, through clear_templates: the
// basic templates it left out, and any other template by name, come back
// empty at once, without a second message. Tests, and a run that has
// installed the templates since, start again with this.
void forget_failed_template_loads();

// A template from the cache by name (ignoring case), its values cleared;
// else one loaded in mode with the two load options. With keep it joins
// the cache and the engine owns it until clear_templates; without, it is
// always a new template the caller owns (wrap it in a std::unique_ptr or
// give it to TEMPLATES_ENGINE::destroy). A failed load gives a template
// whose text is empty. Null only for a null name.
TEMPLATES_ENGINE *get_template(const char *file_name, bool keep = true, int mode = 0,
                               bool compress = true, bool cr_to_blank = false);

// Deletes every cached and basic template, and the empty stand-in, and
// logs how many and how many bytes they held.
void clear_templates();

// A page writer's last step: with "cache_templates" off every template
// goes after each page.
void release_page_templates();

// For the tests and the lint.
int32_t basic_template_count();
int32_t cached_template_count();
