// report_link_map.h - the report website's local links: which page a
// clicked address names, with which ids, and the writer that writes it from
// the league as it stands, so every click shows a fresh page.
#pragma once

#include <cstdint>
#include <string>

#include "platform/vond_string.h"
#include "reports/engine/report_page_writers.h"

class FOLDER;

// Where a page of the report website lies.
enum class REPORT_LINK_FOLDER : uint8_t {
    NONE, ROOT, PLAYERS, TEAMS, COACHES, LEAGUES, BOX_SCORES, GAME_LOGS, HISTORY, HELP
};

// Which writer a page needs.
enum class REPORT_LINK_ACTION : uint8_t {
    NONE,          // no page: nothing changes
    OPEN_ONLY,     // box scores: written when the game ended, only opened
    REPORT,        // a report page writer, through the report run's table
    NEWS,          // a news text file as a page
    HELP_INDEX, HELP_PAGE, EXTRA_HELP_PAGE, MANUAL_PAGE
};

// The numbers of a link: its first four runs of digits, -1 when absent.
struct REPORT_LINK_NUMBERS {
    int32_t n[4] = {-1, -1, -1, -1};
};

// What a link asks for.
struct REPORT_LINK_REQUEST {
    REPORT_LINK_ACTION action = REPORT_LINK_ACTION::NONE;
    REPORT_LINK_FOLDER folder = REPORT_LINK_FOLDER::NONE;
    REPORT_PAGE_REQUEST report;   // REPORT
    // NEWS: the text file kind, its league or team, page and year.
    int32_t news_kind = -1, news_owner = -1, news_page = 0, news_year = 0;
    // HELP_INDEX's two numbers.
    int32_t help_first = 0, help_second = 0;
    std::string file_name;        // OPEN_ONLY
    std::string link;             // the link in small letters (help writers)
};

// A rule of the table: the key the link must hold, the numbers it needs
// and what it asks for.
using REPORT_LINK_FILL = void (*)(const REPORT_LINK_NUMBERS &numbers, const std::string &link,
                                  size_t key_end, REPORT_LINK_REQUEST *request);
struct REPORT_LINK_RULE {
    const char *key;
    uint8_t needs;
    REPORT_LINK_FILL fill;
};

// What the needs bits ask.
constexpr uint8_t LINK_NEEDS_N1 = 0x1, LINK_NEEDS_N2 = 0x2, LINK_NEEDS_N3 = 0x4,
                  LINK_NEEDS_DATE = 0x8,      // N2, N3 and N4 at least 1
                  LINK_NEEDS_HELP = 0x10,     // a help system exists
                  LINK_NEEDS_NO_N3 = 0x20,    // N3 missing
                  LINK_TRY_NEXT = 0x80;       // unmet needs: the next rule may match

// A link on a page names its file relative to that page: one without a
// folder ("league_1_transactions_5_2031.html" in a month menu) lies in the
// page's own folder, so it becomes "../" + that folder's name + "/" + the
// file, the form the groups know. Others stay as they are.
std::string resolve_report_address(const std::string &address, const char *page_folder_name);

// The page a link names, without writing it; the action is NONE for a link
// that names no page or lacks its numbers.
REPORT_LINK_REQUEST classify_report_link(const std::string &link);

// Writes the page of a classified link and gives its file name; "" when
// nothing was written.
std::string write_report_link_page(const REPORT_LINK_REQUEST &request);

// The loaded league's folder of the kind (the help system's for HELP);
// null when there is none.
const FOLDER *report_link_folder(REPORT_LINK_FOLDER folder);

// The link of a clicked report address ("go('" and the address, or a list
// box's filled template): flushes the news cache, writes the page the link
// names and asks the browser panel to show it on its next frame, as a new
// history entry. A link that names no page changes nothing.
void open_report_link(const std::string &link);

// The news text-file writer the links use; tests put a recording one in.
using REPORT_LINK_NEWS_WRITER = VOND_STRING (*)(int32_t kind, int32_t owner_id,
                                                int32_t month_or_group, int16_t year, int mode);
extern REPORT_LINK_NEWS_WRITER report_link_news_writer;
