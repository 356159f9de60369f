// history_report.h - the one entry point of the history section: a page of
// any history type, named from the type and its numbers, written into the
// report tree's history folder with the shared head and foot around what
// the type's content writer appends.
#pragma once

#include <cstdint>
#include <string>

class DATA_FILE;
class TEMPLATES_ENGINE;

constexpr int32_t HISTORY_TYPE_FIRST = 52;
constexpr int32_t HISTORY_TYPE_LAST = 87;
constexpr int32_t HISTORY_TYPE_COUNT = HISTORY_TYPE_LAST - HISTORY_TYPE_FIRST + 1;

// The numbers of one history page as its content writer gets them: the
// leaderboard group already replaced for the one-statistic pages, the
// accomplishment page already brought into 1 to 11.
struct HISTORY_PAGE_ARGUMENTS {
    int32_t report_type = 0;
    int32_t league_id = -1;
    int32_t sub_league = -1;
    int32_t division = -1;
    int32_t team_id = -1;
    int32_t year = -1;
    int16_t leaderboard_group = -1;
    int16_t stat = -1;
    int16_t accomplishment_type = 1;
    std::string letter;
};

// Appends the page's content to the open file between head and foot; true
// when it wrote its content.
using HISTORY_CONTENT_WRITER = bool (*)(DATA_FILE &file, const HISTORY_PAGE_ARGUMENTS &page);
// The title of a leaderboard statistic (the subtitle of types 55 and 56).
using HISTORY_STAT_TITLE = std::string (*)(int16_t stat);

// The content writers by type (index: type - HISTORY_TYPE_FIRST); the
// landed table has one for every type, a scripted table may leave a type
// with head and foot only.
struct HISTORY_CONTENT_WRITERS {
    HISTORY_CONTENT_WRITER by_type[HISTORY_TYPE_COUNT] = {};
    HISTORY_STAT_TITLE stat_title = nullptr;
};

// The table in force; tests put scripted writers in.
extern HISTORY_CONTENT_WRITERS history_content_writers;
// The writers that exist; reset puts them back into the table.
HISTORY_CONTENT_WRITERS landed_history_content_writers();
void reset_history_content_writers();

// Writes the page and gives back its bare file name, also when the file
// could not be made. Empty, with no file and no template touched, for a
// type outside 52 to 87 (with an error box), and for a letter of the
// letter pages (61 to 63) that is neither empty nor one ASCII letter, so a
// followed link cannot reach outside the history folder. A null letter
// counts as "".
std::string make_history_report(const char *letter, int32_t report_type, int32_t league_id, int32_t sub_league,
                                int32_t division, int32_t team_id, int32_t year, int16_t leaderboard_group,
                                int16_t stat, int16_t accomplishment_type);

// The league is known and has a sub league at that index. Empties the
// report piece buffer first; writes nothing.
bool history_sub_league_exists(int32_t league_id, int32_t sub_league);

// The page's title, subtitle and letter while a page is being written;
// empty outside make_history_report.
const std::string &history_page_title();
const std::string &history_page_subtitle();
const std::string &history_page_letter();

// A table heading's TITLE, TITLE_UPPER, SUBTITLE and SUBTITLE_UPPER from
// the page's title and subtitle.
void set_history_title_tokens(TEMPLATES_ENGINE &piece);
// The token and its upper-case copy.
void set_text_and_upper_tokens(TEMPLATES_ENGINE &piece, const char *name, const char *upper_name, const char *text);

// "" or one ASCII letter: the letters the letter pages and menus accept.
bool is_history_letter(const std::string &letter);
