// news_pages.cpp - news text files made into pages: the lines grouped by
// day (newest day first) or by draft round, with the month or round menu.
#include "reports/engine/news_pages.h"

#include <strings.h>

#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/text_file.h"
#include "reports/engine/page_pieces.h"
#include "reports/engine/template_cache.h"
#include "reports/engine/templates_engine.h"
#include "utilities/calendar_date.h"
#include "utilities/date_text.h"
#include "utilities/news_markup.h"
#include "utilities/program_log.h"
#include "utilities/txt_file_cache.h"

namespace {

// Where the finished page goes; page_folder() turns the value into one of the database's folders.
enum class PAGE_FOLDER : uint8_t { LEAGUES, TEAMS, HISTORY };

// The layout settles whether the owner is a team or a league, whether the page can be split by
// month, how lines are grouped and which page header is set.
enum LAYOUT : int {
    LEAGUE_LIST = 1,
    TEAM_LIST = 2,
    LEAGUE_BY_MONTH = 5,
    TEAM_BY_MONTH = 6,
    LEAGUE_ARCHIVE_BY_MONTH = 7,
    LEAGUE_ARCHIVE = 8,
    TEAM_ARCHIVE = 9,
    TEAM_ARCHIVE_BY_MONTH = 10,
    DRAFT_LOG = 11,
};

// Everything that differs between the page kinds. A page_part that already ends in ".html"
// completes the name; to the others build_name adds numbers.
struct NEWS_PAGE_KIND {
    int32_t text_type;       // the text file's type; archives take the year as number
    bool is_archive;
    const char *page_part;   // what follows the owner and id in the page name
    PAGE_FOLDER page_folder;
    const char *title;
    const char *empty_text;
    int layout;
    const char *page_template;
    const char *link_template;    // null: no menu
    const char *delim_template;
};

// The page kind passed in by callers is the index into this table, so the rows must stay in the
// order of the kind constants. A row in the wrong place would give a page another kind's text file
// and templates.
constexpr NEWS_PAGE_KIND KINDS[NEWS_PAGE_KIND_COUNT] = {
    {TXT_FILE_LEAGUE_TRANSACTIONS, true, "_transactions_", PAGE_FOLDER::HISTORY, "Major Transactions",
     "No major transactions in history file yet", LEAGUE_ARCHIVE_BY_MONTH,
     "history_news_file_league_transactions_page.tpl", "history_news_file_league_transactions_link.tpl",
     "history_news_file_league_transactions_delim.tpl"},
    {TXT_FILE_LEAGUE_INJURIES, true, "_injuries_", PAGE_FOLDER::HISTORY, "Injuries ",
     "No injuries in history file yet", LEAGUE_ARCHIVE, "history_news_file_leagues_page.tpl", nullptr,
     nullptr},
    {TXT_FILE_TEAM_TRANSACTIONS, true, "_transactions_", PAGE_FOLDER::HISTORY, "Major Transactions",
     "No major transactions in history file yet", TEAM_ARCHIVE_BY_MONTH,
     "history_news_file_team_transactions_page.tpl", "history_news_file_team_transactions_link.tpl",
     "history_news_file_team_transactions_delim.tpl"},
    {TXT_FILE_TEAM_INJURIES, true, "_injuries_", PAGE_FOLDER::HISTORY, "Injuries ",
     "No injuries in history file yet", TEAM_ARCHIVE, "history_news_file_team_page.tpl", nullptr, nullptr},
    {TXT_FILE_LEAGUE_TRANSACTIONS, false, "_transactions_", PAGE_FOLDER::LEAGUES, "Major Transactions",
     "No major transactions found", LEAGUE_BY_MONTH, "news_file_league_transactions_page.tpl",
     "news_file_league_transactions_link.tpl", "news_file_league_transactions_delim.tpl"},
    {TXT_FILE_LEAGUE_ALL_TRANSACTIONS, false, "_all_transactions_", PAGE_FOLDER::LEAGUES,
     "All Transactions", "No transactions found", LEAGUE_BY_MONTH,
     "news_file_league_all_transactions_page.tpl", "news_file_league_all_transactions_link.tpl",
     "news_file_league_all_transactions_delim.tpl"},
    {TXT_FILE_LEAGUE_NEWS, false, "_news.html", PAGE_FOLDER::LEAGUES, "News", "No news found", LEAGUE_LIST,
     "news_file_leagues_page.tpl", nullptr, nullptr},
    {TXT_FILE_LEAGUE_INJURIES, false, "_injuries.html", PAGE_FOLDER::LEAGUES, "Injuries",
     "No injuries found", LEAGUE_LIST, "news_file_leagues_page.tpl", nullptr, nullptr},
    {TXT_FILE_LEAGUE_DRAFT_LOG, false, "_draft_log_", PAGE_FOLDER::LEAGUES, " Draft Log",
     "No picks made yet!", DRAFT_LOG, "news_file_league_draft_log_page.tpl",
     "news_file_league_draft_log_link.tpl", "news_file_league_draft_log_delim.tpl"},
    {TXT_FILE_TEAM_TRANSACTIONS, false, "_transactions_", PAGE_FOLDER::TEAMS, "Major Transactions",
     "No major transactions found", TEAM_BY_MONTH, "news_file_teams_transactions_page.tpl",
     "news_file_teams_transactions_link.tpl", "news_file_teams_transactions_delim.tpl"},
    {TXT_FILE_TEAM_ALL_TRANSACTIONS, false, "_all_transactions_", PAGE_FOLDER::TEAMS, "All Transactions",
     "No transactions found", TEAM_BY_MONTH, "news_file_teams_all_transactions_page.tpl",
     "news_file_teams_all_transactions_link.tpl", "news_file_teams_all_transactions_delim.tpl"},
    {TXT_FILE_TEAM_NEWS, false, "_news.html", PAGE_FOLDER::TEAMS, "News", "No news found", TEAM_LIST,
     "news_file_teams_page.tpl", nullptr, nullptr},
    {TXT_FILE_TEAM_INJURIES, false, "_injuries.html", PAGE_FOLDER::TEAMS, "Injuries", "No injuries found",
     TEAM_LIST, "news_file_teams_page.tpl", nullptr, nullptr},
    {TXT_FILE_TEAM_DEVELOPMENT, false, "_development.html", PAGE_FOLDER::TEAMS, "Development Update",
     "No updates found", TEAM_LIST, "news_file_teams_page.tpl", nullptr, nullptr},
};

constexpr int LINE_BUFFER_SIZE = 4096;
// A first reservation for the list buffers, not a limit; the strings grow beyond it as needed.
constexpr size_t WORK_BUFFER_MINIMUM = 16384;
// A season's news file is a few hundred kilobytes; beyond this it is damaged.
constexpr int64_t NEWS_FILE_LIMIT = 64 * 1024 * 1024;
// The date key is year, month and day without separators, as in "20240405", with a tab after it.
constexpr int DATE_KEY_LENGTH = 8;
// The tab and "Round " take 7 characters, which leaves 4 for the number and what follows it.
constexpr int ROUND_KEY_LENGTH = 11;
constexpr int ROUND_NUMBER_AT = 7;   // after the TAB and "Round "

// The draft log is not among these although it has a menu: its menu goes by groups of rounds.
bool is_month_layout(int layout)
{
    return layout == LEAGUE_BY_MONTH || layout == TEAM_BY_MONTH || layout == LEAGUE_ARCHIVE_BY_MONTH
        || layout == TEAM_ARCHIVE_BY_MONTH;
}

// For these layouts owner_id is a team's id, and the league is found through the team.
bool is_team_layout(int layout)
{
    return layout == TEAM_LIST || layout == TEAM_BY_MONTH || layout == TEAM_ARCHIVE
        || layout == TEAM_ARCHIVE_BY_MONTH;
}

// The news file line by line. Lines too long for the read buffer are no
// news line and are skipped whole; a file beyond the limit, or one that
// fails to read, is damaged.
class NEWS_FILE_LINES {
public:
    // The folder is kept by reference and must outlive this object; the name is copied.
    NEWS_FILE_LINES(const FOLDER &folder, const char *name) : folder(folder), name(name) {}

    bool open()
    {
        file = open_text_file(folder, name.c_str(), TEXT_FILE_READ);
        bytes_read = 0;
        return file != nullptr;
    }
    // Back at the start, by reading the file again.
    bool rewind()
    {
        // The menu and the list each need a full pass over the file. Opening again also restarts
        // the byte count, so the limit holds for one pass, while damage found in the first pass
        // stays noted.
        close_text_file(file);
        return open();
    }
    // The returned pointer is to the shared read buffer, so the next call overwrites the line.
    // Null means the end, damage, or that no file was opened.
    const char *next()
    {
        while (file && file->read_line(buffer.get(), LINE_BUFFER_SIZE)) {
            // The added 1 stands for the line end, so that a file of empty lines also reaches the
            // limit.
            bytes_read += static_cast<int64_t>(std::strlen(buffer.get())) + 1;
            if (bytes_read > NEWS_FILE_LIMIT) {
                is_damaged = true;
                break;
            }
            // A line is returned only when this read was whole and the one before it was not cut.
            // A line of 10000 characters comes in pieces: the first ones are cut, and the last is
            // whole but still dropped because in_cut_line is set; the flag is then cleared for the
            // next line.
            if (!file->line_was_cut() && !in_cut_line)
                return buffer.get();
            in_cut_line = file->line_was_cut();
        }
        // A read that gives no line can be the plain end of the file or an error, so the two are
        // told apart here.
        if (file && file->has_read_error())
            is_damaged = true;
        return nullptr;
    }
    bool damaged() const { return is_damaged; }

private:
    const FOLDER &folder;
    std::string name;
    std::unique_ptr<TEXT_FILE> file;
    std::unique_ptr<char[]> buffer = std::make_unique<char[]>(LINE_BUFFER_SIZE);
    int64_t bytes_read = 0;
    bool in_cut_line = false;
    bool is_damaged = false;
};

// The length test guards the look at index 8. "20240405\tText" passes; whether the first eight
// characters are digits is not tested.
bool is_dated_line(const char *line)
{
    return line[0] && std::strlen(line) > DATE_KEY_LENGTH && line[DATE_KEY_LENGTH] == '\t';
}

// Characters that are no digits are passed over: "2a24" gives 224. The caller must make sure that
// the line has start + count characters.
int key_digits(const char *line, int start, int count)
{
    int value = 0;
    for (int i = start; i < start + count; ++i)
        value = line[i] >= '0' && line[i] <= '9' ? value * 10 + (line[i] - '0') : value;
    return value;
}

// Call this only for a line that passed is_dated_line, since eight characters are read. "20240405"
// gives month 4, year 2024 and day 5; set_date takes them in that order.
CALENDAR_DATE line_date(const char *line)
{
    CALENDAR_DATE date;
    date.set_date(CALENDAR_MONTH(key_digits(line, 4, 2)), CALENDAR_YEAR(key_digits(line, 0, 4)),
                  CALENDAR_DAY(key_digits(line, 6, 2)));
    return date;
}

// "\tRound 12" gives 12. A line of seven characters or fewer gives 0, and so does one without a
// number at that place.
int round_number(const char *line)
{
    return std::strlen(line) > ROUND_NUMBER_AT ? std::atoi(line + ROUND_NUMBER_AT) : 0;
}

// Group 0 is rounds 1 to 9, and later groups hold ten rounds each. With 14 as the largest round,
// group 1 is "R10-R14"; with 35, group 2 is "R20-R29".
std::string draft_group_name(int group, int largest_round)
{
    const int first = group == 0 ? 1 : group * 10;
    const int last = group == 0 ? 9 : std::min(group * 10 + 9, largest_round);
    return "R" + std::to_string(first) + "-R" + std::to_string(last);
}

// The days as they are read, one after the other, with where each starts;
// the list is then made from them newest first. Both buffers are
// process-wide so that they keep their size from page to page.
struct DAY_BUFFERS {
    std::string days;
    // Offsets rather than pointers, because the string may move its characters as it grows.
    std::vector<size_t> day_starts;
    std::string list;
};
DAY_BUFFERS &day_buffers()
{
    // All writers share this one object, so a page must be finished before the next is begun.
    static DAY_BUFFERS buffers;
    return buffers;
}

// Makes one page per object. write() runs the steps in a fixed order: templates, text file, menu,
// page name, list, page tokens. The menu step chooses the month or group that the name and the
// list then use.
class NEWS_PAGE_WRITER {
public:
    // The kind is used as an index without a check here, so the caller tests its range first.
    NEWS_PAGE_WRITER(int32_t kind, int32_t owner_id, int32_t month_or_group, int16_t year, int mode)
        : kind(KINDS[kind]), owner_id(owner_id), wanted(month_or_group),
          year(year), mode(mode)
    {
    }

    VOND_STRING write();

private:
    // One month a page with the menu of months: the game's pages, and the
    // website's current transactions, which run too long for one page.
    bool by_month() const
    {
        // An archive in report mode fails both tests, so its page holds the whole year.
        return is_month_layout(kind.layout)
               && (mode == NEWS_PAGE_MODE_GAME || (mode == NEWS_PAGE_MODE_REPORT && !kind.is_archive));
    }

    bool load_templates();
    bool find_text_file();
    void build_month_menu(NEWS_FILE_LINES &lines);
    void build_round_menu(NEWS_FILE_LINES &lines);
    std::string menu_link(int32_t month, const char *month_name, int32_t link_year) const;
    void build_name();
    void build_day_list(NEWS_FILE_LINES &lines);
    void build_round_list(NEWS_FILE_LINES &lines);
    void append_row(std::string *buffer, const char *text);
    void append_header(std::string *buffer, const char *date_text);
    void set_page_tokens();
    void set_history_header();
    const FOLDER *page_folder() const;

    const NEWS_PAGE_KIND &kind;
    int32_t owner_id;
    // A month for the month layouts, a group of ten rounds for the draft log.
    int32_t wanted;
    int16_t year;
    int mode;

    LEAGUE *league = nullptr;   // of the page header
    // Stays null for league layouts, and for a team id that is not found.
    TEAM *team = nullptr;
    std::string title;
    std::string page_name;
    TEMPLATES_ENGINE *page = nullptr;
    TEMPLATES_ENGINE *link = nullptr;
    TEMPLATES_ENGINE *delimiter = nullptr;
    TEMPLATES_ENGINE *header = nullptr;
    TEMPLATES_ENGINE *line = nullptr;
    TEMPLATES_ENGINE *footer = nullptr;
    // find_text_file fills the folder and the name; the line reader built on them keeps a
    // reference to the folder.
    FOLDER text_folder;
    char text_name[TXT_FILE_NAME_SIZE] = "";
    bool has_text_file = false;
    // Zero means that no month is chosen, and the title then leaves it out.
    int32_t selected_month = 0;
    int32_t selected_year = 0;
    // Here -1 means none, because 0 is a real group: rounds 1 to 9.
    int32_t selected_group = -1;
    // Counts the whole page, while row_in_group starts again under each header.
    int32_t rows = 0;
    int32_t row_in_group = 0;
    VOND_STRING markup_scratch;
};

bool NEWS_PAGE_WRITER::load_templates()
{
    page = get_template(kind.page_template);
    // A page template without text is a missing one.
    if (!page || !page->get_template_text()[0])
        return false;
    set_head_bits_token(page);
    if (kind.link_template) {
        link = get_template(kind.link_template);
        delimiter = get_template(kind.delim_template);
        // A menu template without text is treated as absent. write() shows a menu only when it has
        // both link and delimiter, so the page is then made without one.
        if (link && !link->get_template_text()[0])
            link = nullptr;
        if (delimiter && !delimiter->get_template_text()[0])
            delimiter = nullptr;
    }
    header = get_template("news_file_data_header.tpl");
    line = get_template("news_file_data_line.tpl");
    footer = get_template("news_file_data_footer.tpl");
    // A list cannot be built without these three, so a missing one fails the whole page.
    return header && line && footer;
}

// Leaves the folder and name of the text to read in the members. False means that there is no
// file, which write() turns into a page with the empty text rather than an error.
bool NEWS_PAGE_WRITER::find_text_file()
{
    TXT_FILE_FOLDER which = TXT_FILE_FOLDER::LEAGUES;
    // The number tells the files of one type apart: an archive is found by its year, and the
    // current file has 0.
    const int32_t number = kind.is_archive ? year : 0;
    if (!get_txt_file_name(kind.text_type, owner_id, number, text_name, &which)
        || !get_txt_file_folder(which, &text_folder))
        return false;
    if (text_folder.file_exists(text_name))
        return true;
    // A new season's news starts empty: until its first line the page
    // shows the season just ended, which the new season archived (a
    // team's development updates are kept as its news is).
    const bool is_news = kind.text_type == TXT_FILE_LEAGUE_NEWS || kind.text_type == TXT_FILE_TEAM_NEWS
                         || kind.text_type == TXT_FILE_TEAM_DEVELOPMENT;
    // The fallback needs the league for its season year, so it is not tried without one.
    if (kind.is_archive || !is_news || !league)
        return false;
    char archive_name[TXT_FILE_NAME_SIZE];
    // With a season year of 2025 and no current file, the archive of 2024 is looked for in the
    // same folder.
    if (!get_txt_file_name(kind.text_type, owner_id, league->season_year - 1, archive_name, &which)
        || !text_folder.file_exists(archive_name))
        return false;
    // The name is replaced only once the archive is known to exist.
    std::snprintf(text_name, sizeof text_name, "%s", archive_name);
    return true;
}

// One link template serves the whole menu, so its tokens are cleared first and its text is copied
// out before the next link fills it. The draft log passes the group as the month and "R1-R9" as
// the month's name.
std::string NEWS_PAGE_WRITER::menu_link(int32_t month, const char *month_name, int32_t link_year) const
{
    link->clear_token_values();
    link->set_token("Month", std::to_string(month).c_str());
    link->set_text_token("Month_Name", month_name);
    link->set_token("Year", std::to_string(link_year).c_str());
    link->set_token("ID", std::to_string(owner_id).c_str());
    return link->get_template_text();
}

// The (month, year) pairs of the file's dated lines, in file order.
std::vector<std::pair<int32_t, int32_t>> read_months(NEWS_FILE_LINES &lines)
{
    std::vector<std::pair<int32_t, int32_t>> months;
    while (const char *text = lines.next()) {
        if (!is_dated_line(text))
            continue;
        const CALENDAR_DATE date = line_date(text);
        const std::pair<int32_t, int32_t> pair{date.month, date.year};
        // Only neighbours are compared, so a month is listed once as long as its lines stand
        // together. April, April, May give two pairs; a further April after May would give a
        // third.
        if (months.empty() || months.back() != pair)
            months.push_back(pair);
    }
    return months;
}

// Sets the chosen month as well as the menu, so it must run before build_name and the list. It
// reads the lines to the end, and the caller rewinds them for the list.
void NEWS_PAGE_WRITER::build_month_menu(NEWS_FILE_LINES &lines)
{
    const std::vector<std::pair<int32_t, int32_t>> months = read_months(lines);
    // The last month in the file is the default.
    if (!months.empty()) {
        selected_month = months.back().first;
        selected_year = months.back().second;
    }
    // A request counts only when both month and year are given. It also holds when the file has no
    // such month, and the list is then empty.
    if (wanted > 0 && year > 0) {
        selected_month = wanted;
        selected_year = year;
    }
    std::string menu;
    for (const auto &[month, month_year] : months) {
        // The test puts the delimiter between links, not before the first.
        if (!menu.empty())
            menu += delimiter->get_template_text();
        menu += menu_link(month, get_month_name(month, true).c_str(), month_year);
    }
    page->set_token("MENU", menu.c_str());
    if (selected_month > 0)
        title += std::string(" ") + get_month_name(selected_month, true).c_str();
    if (selected_year > 0)
        title += " " + std::to_string(selected_year);
}

void NEWS_PAGE_WRITER::build_round_menu(NEWS_FILE_LINES &lines)
{
    std::vector<int32_t> groups;
    int largest_round = 0;
    while (const char *text = lines.next()) {
        // Lines that belong to a round begin with a tab; others are passed over here and in
        // build_round_list.
        if (text[0] != '\t')
            continue;
        const int round = round_number(text);
        largest_round = std::max(largest_round, round);
        // Integer division makes the groups: rounds 1 to 9 give 0, and 10 to 19 give 1.
        if (groups.empty() || groups.back() != round / 10)
            groups.push_back(round / 10);
    }
    if (!groups.empty())
        selected_group = groups.back();
    // Group 0 is a valid request, so "none asked" has to be negative; write() sets -1 when no year
    // was given.
    if (wanted >= 0)
        selected_group = wanted;
    std::string menu;
    for (const int32_t group : groups) {
        if (!menu.empty())
            menu += delimiter->get_template_text();
        menu += menu_link(group, draft_group_name(group, largest_round).c_str(), year);
    }
    page->set_token("MENU", menu.c_str());
    if (selected_group >= 0) {
        const int first = selected_group == 0 ? 1 : selected_group * 10;
        // The same bounds as in draft_group_name, so the title and the menu agree: with 14 rounds,
        // group 1 reads "Round 10 - Round 14".
        const int last = selected_group == 0 ? 9 : std::min(selected_group * 10 + 9, largest_round);
        title += " Round " + std::to_string(first) + " - Round " + std::to_string(last);
    }
}

// Needs the month or group chosen by the menu step, so it runs after it.
void NEWS_PAGE_WRITER::build_name()
{
    const char *owner = is_team_layout(kind.layout) ? "team_" : "league_";
    page_name = owner + std::to_string(owner_id) + kind.page_part;
    // An archive that is not split gets its year here: "team_5_transactions_0_2023.html" with a
    // month layout, "team_5_injuries_2023.html" otherwise. One split by month is left to the last
    // branch below.
    if (kind.is_archive) {
        if (is_month_layout(kind.layout) && !by_month())
            page_name += "0_" + std::to_string(year) + ".html";
        else if (!is_month_layout(kind.layout))
            page_name += std::to_string(year) + ".html";
    }
    // Names completed by the table or by the archive branch stop here.
    if (strcasestr(page_name.c_str(), ".html"))
        return;
    // Without any round the group is -1, and the name then uses 0.
    if (kind.layout == DRAFT_LOG)
        page_name += std::to_string(std::max(selected_group, 0)) + ".html";
    else if (mode == NEWS_PAGE_MODE_REPORT && (wanted <= 0 || year <= 0))
        page_name += "0_0.html";   // the website's entry: the latest month
    else
        page_name += std::to_string(selected_month) + "_" + std::to_string(selected_year) + ".html";
}

void NEWS_PAGE_WRITER::append_header(std::string *buffer, const char *date_text)
{
    header->clear_token_values();
    header->set_text_token("DATE", date_text);
    *buffer += header->get_template_text();
    // Each day or round starts with line class 1 again, whatever the length of the one before.
    row_in_group = 0;
}

void NEWS_PAGE_WRITER::append_row(std::string *buffer, const char *text)
{
    // The classes alternate under a header: rows 0, 1, 2 get "1", "2", "1".
    line->set_token("LINE", row_in_group % 2 == 0 ? "1" : "2");
    // News lines are HTML as the news writers made them, but for the
    // game's link markup that some writers put in: that becomes links.
    if (std::strchr(text, '#')) {
        markup_scratch.set(text);
        convert_news_markup_to_html(&markup_scratch);
        line->set_token("NEWS_TEXT", markup_scratch.c_str());
    } else {
        line->set_token("NEWS_TEXT", text);
    }
    *buffer += line->get_template_text();
    ++row_in_group;
    // write() uses this count to tell an empty page from a filled one and to notice one that is
    // too long.
    ++rows;
}

// Days newest first, each day's lines in file order.
void NEWS_PAGE_WRITER::build_day_list(NEWS_FILE_LINES &lines)
{
    DAY_BUFFERS &buffers = day_buffers();
    buffers.days.clear();
    buffers.day_starts.clear();
    buffers.days.reserve(WORK_BUFFER_MINIMUM);
    const bool one_month = by_month();
    // An empty key means that no day has been opened yet, so there is no footer to write.
    char day_key[DATE_KEY_LENGTH + 1] = "";
    while (const char *text = lines.next()) {
        if (!is_dated_line(text))
            continue;
        const CALENDAR_DATE date = line_date(text);
        if (one_month && (date.month != selected_month || date.year != selected_year))
            continue;
        if (!day_key[0] || std::strncmp(text, day_key, DATE_KEY_LENGTH) != 0) {
            if (day_key[0])
                buffers.days += footer->get_template_text();
            // Copies the eight key characters; the ninth stays the zero it was initialised to.
            std::memcpy(day_key, text, DATE_KEY_LENGTH);
            // Taken after the footer of the day before and ahead of the new header, so the stretch
            // from one start to the next is exactly one complete day.
            buffers.day_starts.push_back(buffers.days.size());
            append_header(&buffers.days, get_date_text(DATE_STYLE_WEEKDAY_MONTH_DAY_YEAR, date).c_str());
        }
        // Skips the date and its tab, leaving the news text.
        append_row(&buffers.days, text + DATE_KEY_LENGTH + 1);
    }
    buffers.list.clear();
    // Without a row no day was opened, so there is no footer to add and nothing to turn round.
    if (rows == 0)
        return;
    buffers.days += footer->get_template_text();
    buffers.list.reserve(buffers.days.size());
    size_t end = buffers.days.size();
    // Copies the days from the back. With starts 0, 500 and 900 and a length of 1200, the list
    // gets 900 to 1200, then 500 to 900, then 0 to 500.
    for (auto start = buffers.day_starts.rbegin(); start != buffers.day_starts.rend(); ++start) {
        buffers.list.append(buffers.days, *start, end - *start);
        end = *start;
    }
}

// Rounds in file order.
void NEWS_PAGE_WRITER::build_round_list(NEWS_FILE_LINES &lines)
{
    std::string &list = day_buffers().list;
    list.clear();
    list.reserve(WORK_BUFFER_MINIMUM);
    std::string round_key;
    while (const char *text = lines.next()) {
        if (text[0] != '\t')
            continue;
        const int round = round_number(text);
        // The game shows one group: group 1 keeps rounds 10 to 19. Group 0 keeps 0 to 9, so lines
        // without a round number, which count as 0, appear there. In other modes all rounds go on
        // one page.
        if (mode == NEWS_PAGE_MODE_GAME && (round < selected_group * 10 || round > selected_group * 10 + 9))
            continue;
        // Compares as many characters as the stored key has, so a key taken from a short line
        // works too.
        if (round_key.empty() || std::strncmp(text, round_key.c_str(), round_key.size()) != 0) {
            if (!round_key.empty())
                list += footer->get_template_text();
            // The mark is looked for anywhere after the tab, and such a round gets a fixed heading
            // in place of its number.
            const std::string shown = std::strstr(text + 1, "Supp") ? std::string("Supplemental Round 1")
                                                                     : "Round " + std::to_string(round);
            append_header(&list, shown.c_str());
            round_key.assign(text, std::min<size_t>(std::strlen(text), ROUND_KEY_LENGTH));
        }
        append_row(&list, text + 1);
    }
    // The last round is closed here, as no further header follows to do it.
    if (!round_key.empty())
        list += footer->get_template_text();
}

// Null without a database; write() then opens no page file and returns an empty name.
const FOLDER *NEWS_PAGE_WRITER::page_folder() const
{
    DATABASE *database = app_state.database;
    if (!database)
        return nullptr;
    switch (kind.page_folder) {
    case PAGE_FOLDER::LEAGUES: return database->html_leagues_folder.get();
    case PAGE_FOLDER::TEAMS: return database->html_teams_folder.get();
    case PAGE_FOLDER::HISTORY: return database->history_folder.get();
    }
    return nullptr;
}

void NEWS_PAGE_WRITER::set_history_header()
{
    const LEAGUE *shown_league = league;
    // The header still needs a league when the owner's was not found, so the current one stands
    // in.
    if (!shown_league && app_state.database)
        shown_league = app_state.database->get_league(app_state.current_league_id);
    std::string heading;
    // An archive shows a team under the name it had in that year, not its present one.
    if (team)
        heading = std::string(team->get_name_in_year(year, true).c_str()) + " " + std::to_string(year);
    else if (shown_league)
        heading = std::string(shown_league->name.c_str()) + " " + std::to_string(year);
    set_history_page_header_token(page, shown_league, team, heading.c_str(), title.c_str());
}

// Runs last, because the menu step and the empty-page text both add to the title that goes into
// the tokens and the header.
void NEWS_PAGE_WRITER::set_page_tokens()
{
    VOND_STRING upper(title.c_str());
    upper.to_upper();
    page->set_text_token("TITLE", title.c_str());
    page->set_text_token("TITLE_UPPER", upper.c_str());
    if (is_team_layout(kind.layout)) {
        if (team) {
            page->set_token("TEAM_BG_COLOR", report_colour_text(team->get_background_color()).c_str());
            page->set_token("TEAM_FG_COLOR", report_colour_text(team->get_text_color()).c_str());
            page->set_token("TEAM_ID", std::to_string(team->team_id).c_str());
        }
    } else {
        page->set_text_token("LEAGUE_NAME", league ? league->name.c_str() : "");
        // Fixed colours stand in when the league is not found.
        page->set_token("LEAGUE_BG_COLOR",
                        league ? report_colour_text(league->get_background_color()).c_str() : "#15203E");
        page->set_token("LEAGUE_FG_COLOR",
                        league ? report_colour_text(league->get_text_color()).c_str() : "#FFFFFF");
    }
    switch (kind.layout) {
    case LEAGUE_LIST:
    case LEAGUE_BY_MONTH:
    case DRAFT_LOG: set_league_page_header_token(page, title.c_str(), league); break;
    case TEAM_LIST:
    case TEAM_BY_MONTH: set_team_page_header_token(page, false, title.c_str(), team, nullptr); break;
    // The four archive layouts take the history header.
    default: set_history_header(); break;
    }
    set_page_footer_tokens(page);
}

VOND_STRING NEWS_PAGE_WRITER::write()
{
    DATABASE *database = app_state.database;
    if (database) {
        league = database->get_league(owner_id);
        // For team pages the id first looked up as a league's is a team's, so both members are set
        // anew.
        if (is_team_layout(kind.layout)) {
            team = database->get_team(owner_id);
            league = team ? database->get_league(team->league_id) : nullptr;
        }
    }
    title = kind.title;
    if (kind.layout == DRAFT_LOG) {
        // This test must come before year is replaced below: a year under 1 asks for the latest
        // group, whatever group number was passed.
        if (year < 1)
            wanted = -1;
        const WORLD *world = database ? database->world.get() : nullptr;
        // The draft log's title and menu links use the world's current year, or 0 without a world.
        year = world ? world->current_date.year : 0;
        title = std::to_string(year) + kind.title;
    }
    if (!load_templates()) {
        release_page_templates();
        return VOND_STRING("");
    }
    has_text_file = find_text_file();
    bool good = true;
    NEWS_FILE_LINES lines(text_folder, text_name);
    // Having no file is fine and gives a page with the empty text; a file that exists but does not
    // open is a failure.
    if (has_text_file && !lines.open())
        good = false;
    // Without a file the menu is empty and the asked month (or group) stands.
    const bool menu_shown = (mode == NEWS_PAGE_MODE_GAME || by_month()) && link && delimiter;
    // Rewinding opens the file, so without one it would fail and spoil a page that is merely
    // empty. The rewind is therefore tied to this flag.
    const bool reads = has_text_file && good;
    if (menu_shown && is_month_layout(kind.layout)) {
        build_month_menu(lines);
        good = !reads || lines.rewind();
    } else if (menu_shown && kind.layout == DRAFT_LOG) {
        build_round_menu(lines);
        good = !reads || lines.rewind();
    }
    // Comes after the menu, which chose the numbers in the name, and before the list, as the list
    // is built only if the page file could be opened.
    build_name();
    const FOLDER *folder = page_folder();
    std::unique_ptr<DATA_FILE> file =
        folder ? TEMPLATES_ENGINE::open_target_file(page_name.c_str(), *folder) : nullptr;
    good = good && file;
    if (has_text_file && good) {
        if (kind.layout == DRAFT_LOG)
            build_round_list(lines);
        else
            build_day_list(lines);
        if (lines.damaged()) {
            silent_error_msg("A news file is damaged; its page was not written.", text_name);
            good = false;
        }
    }
    // An empty page says so in its title, such as "News: No news found", and its list stays blank.
    if (rows == 0) {
        page->set_token("NEWS", "");
        title += std::string(": ") + kind.empty_text;
    } else {
        page->set_token("NEWS", day_buffers().list.c_str());
    }
    set_page_tokens();
    if (file) {
        page->write_buffer_to_target_file(file.get());
        // Data may still fail to reach the file on closing, so the result of the close decides
        // too.
        if (!close_data_file(file)) {
            silent_error_msg("A news page could not be written whole.", page_name.c_str());
            good = false;
        }
    }
    // Cleared after the page is written, as the NEWS token was set from this list.
    day_buffers().days.clear();
    day_buffers().list.clear();
    release_page_templates();
    // Only sets the flag; a shorter page made later does not take it back here.
    if (rows > NEWS_PAGE_ROWS_SHOWN_WELL)
        app_state.page_too_long = true;
    return VOND_STRING(good ? page_name.c_str() : "");
}

} // namespace

// The months that a current page can be split into, in file order. Archives, kinds without months
// and a missing file give an empty list.
std::vector<std::pair<int32_t, int32_t>> news_file_months(int32_t kind, int32_t owner_id)
{
    std::vector<std::pair<int32_t, int32_t>> months;
    // The range tests stand first because KINDS is indexed in the same condition.
    if (kind < 0 || kind >= NEWS_PAGE_KIND_COUNT || !is_month_layout(KINDS[kind].layout) || KINDS[kind].is_archive)
        return months;
    if (app_state.txt_file_cache)
        app_state.txt_file_cache->flush_txt_file_cache();
    TXT_FILE_FOLDER which = TXT_FILE_FOLDER::LEAGUES;
    char name[TXT_FILE_NAME_SIZE] = "";
    FOLDER folder;
    if (!get_txt_file_name(KINDS[kind].text_type, owner_id, 0, name, &which) || !get_txt_file_folder(which, &folder)
        || !folder.file_exists(name))
        return months;
    NEWS_FILE_LINES lines(folder, name);
    return lines.open() ? read_months(lines) : months;
}

VOND_STRING convert_txt_news_file_to_html(int32_t kind, int32_t owner_id, int32_t month_or_group,
                                          int16_t year, int mode)
{
    // Flushed before the writer looks for the text file, so that the file's latest lines are on
    // the page.
    if (app_state.txt_file_cache)
        app_state.txt_file_cache->flush_txt_file_cache();
    // Tested before the writer is made, since its constructor indexes the table with this number.
    if (kind < 0 || kind >= NEWS_PAGE_KIND_COUNT) {
        error_msgbox("convert_txt_news_file_to_html - unknown txt file type");
        return VOND_STRING("");
    }
    return NEWS_PAGE_WRITER(kind, owner_id, month_or_group, year, mode).write();
}
