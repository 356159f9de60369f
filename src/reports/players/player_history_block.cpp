// player_history_block.cpp - the end of the player report page: his
// history, line by line from his history text file, and the leader-board
// boxes, one per category he stands in, five boxes to a row.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/people/player.h"
#include "model/world/database.h"
#include "platform/text_file.h"
#include "reports/engine/page_pieces.h"
#include "reports/engine/templates_engine.h"
#include "reports/players/player_report_parts.h"
#include "utilities/calendar_date.h"
#include "utilities/date_text.h"
#include "utilities/game_random.h"
#include "utilities/news_markup.h"
#include "utilities/number_text.h"
#include "utilities/txt_file_cache.h"

namespace {

// The same constant sizes the buffer and is passed to read_line as its limit, so the two cannot
// drift apart.
constexpr int HISTORY_LINE_BUFFER = 16384;

// The number of the digits; 0 when any is not a digit.
int digits_value(const char *text, int count)
{
    int value = 0;
    for (int i = 0; i < count; ++i) {
        // One bad character voids the whole number: "2a24" gives 0, not 2. Callers must make sure
        // that count characters can be read.
        if (text[i] < '0' || text[i] > '9')
            return 0;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// The date of a history line as month/day/year; a part that is no date
// becomes 0 and is shown as such, since the date routine shows no text for
// a date that does not exist.
std::string history_line_date(const char *line)
{
    // A line starts with eight digits, year then month then day: "20240315" gives 2024, 3 and 15.
    // The caller has checked that the line is longer than nine characters, so these offsets exist.
    const int year = digits_value(line, 4);
    int month = digits_value(line + 4, 2);
    if (month < 1 || month > 12)
        month = 0;
    int day = digits_value(line + 6, 2);
    // The month is tested before get_days_in_month is called, so that routine is not asked about
    // month 0. "20230229" fails here, as that February has 28 days, and is shown as 02/00/2023.
    if (day <= 0 || month == 0 || day > get_days_in_month(CALENDAR_YEAR(year), CALENDAR_MONTH(month)))
        day = 0;
    if (month == 0 || day == 0) {
        char text[32];
        std::snprintf(text, sizeof text, "%02d/%02d/%04d", month, day, year);
        return text;
    }
    CALENDAR_DATE date;
    // The arguments go in as month, year, day, not in the order in which the date is shown.
    date.set_date(CALENDAR_MONTH(month), CALENDAR_YEAR(year), CALENDAR_DAY(day));
    return format_date(date, 2, nullptr);
}

// The position in this table is the category code stored with each leader entry, and the number is
// the decimals shown: code 18 is "AVG" with three. Labels such as "GS", "BB" and "VORP" stand at
// two codes, so a label does not identify a category; inserting or moving a row would relabel the
// entries.
constexpr LEADER_BOX_CATEGORY LEADER_BOX_CATEGORIES[LEADER_BOX_CATEGORY_COUNT] = {
    {"GS", 0},    {"PA", 0},      {"AB", 0},   {"H", 0},     {"K", 0},     {"TB", 0},     {"2B", 0},
    {"3B", 0},    {"HR", 0},      {"SB", 0},   {"RBI", 0},   {"R", 0},     {"BB", 0},     {"IBB", 0},
    {"HP", 0},    {"SH", 0},      {"SF", 0},   {"EBH", 0},   {"AVG", 3},   {"OBP", 3},    {"SLG", 3},
    {"RC", 2},    {"RC/27", 2},   {"ISO", 3},  {"WOBA", 3},  {"OPS", 3},   {"VORP", 1},   {"G", 0},
    {"GS", 0},    {"W", 0},       {"L", 0},    {"Winning %", 3}, {"SV", 0}, {"HLD", 0},   {"IP", 1},
    {"BF", 0},    {"HRA", 0},     {"BB", 0},   {"K", 0},     {"WP", 0},    {"ERA", 2},    {"BABIP", 3},
    {"WHIP", 2},  {"K/BB", 2},    {"RA/9", 2}, {"HR/9", 2},  {"H/9", 2},   {"BB/9", 2},   {"K/9", 2},
    {"VORP", 1},  {"RA", 0},      {"GF", 0},   {"QS", 0},    {"QSP", 3},   {"CG", 0},     {"CGP", 3},
    {"SHO", 0},   {"GB%", 2},     {"WAR", 1},  {"WAR", 1},
};
constexpr int BOXES_A_ROW = 5;

// One entry of a box.
struct LEADER_BOX_ENTRY {
    int32_t year = 0;
    std::string value;
    int16_t rank = 0;
};

// Returns an own copy of the text, so the entries can be collected first and written later.
std::string leader_value_text(double value, int decimals)
{
    if (decimals == 0)
        return int_text_ring(round_to_int(value)).c_str();
    return double_to_string(value, decimals).c_str();
}

}   // namespace

// Null for a code outside the table, so callers must test the result. A pointer that is returned
// stays valid, since the table is constant.
const LEADER_BOX_CATEGORY *leader_box_category(int code)
{
    return code >= 0 && code < LEADER_BOX_CATEGORY_COUNT ? &LEADER_BOX_CATEGORIES[code] : nullptr;
}

void write_player_history_block(int32_t player_id, DATA_FILE &file)
{
    const DATABASE *database = app_state.database;
    if (!database || !database->player_news_folder)
        return;
    // The flush comes before the file is opened, so that text still waiting in the cache can be
    // read below.
    if (app_state.txt_file_cache)
        app_state.txt_file_cache->flush_txt_file_cache();
    const std::string name = "player_" + std::to_string(player_id) + "_history.txt";
    // Without the file the whole section is left out, its heading too; an empty file still gives
    // the start and end pieces.
    std::unique_ptr<TEXT_FILE> text = open_text_file(*database->player_news_folder, name.c_str(), 0);
    if (!text)
        return;
    player_page_template("player_report_history_start.tpl").write_template(&file);
    TEMPLATES_ENGINE &row = player_page_template("player_report_history_line.tpl");
    std::vector<char> buffer(HISTORY_LINE_BUFFER);
    bool shade = true;
    while (text->read_line(buffer.data(), HISTORY_LINE_BUFFER)) {
        const char *line = buffer.data();
        const size_t length = std::strlen(line);
        // Index 8 must be the tab or space after the date, with text from index 9. Other lines are
        // skipped before the shading flips, so the shown rows keep alternating.
        if (length <= 9 || (line[8] != '\t' && line[8] != ' '))
            continue;
        // An optional mark of one character in brackets, as in "20240315 [x]Text", fills indexes 9
        // to 11; the text then starts at 12 and the mark is not shown.
        const bool marked = length > 11 && line[9] == '[' && line[11] == ']';
        row.clear_token_values();
        row.set_token("Date", history_line_date(line).c_str());
        // The game writes its lines with anchors or link markup
        // ("<name:team#17>") to the pages they name: both become links (the
        // run's link check drops any to a page the site lacks) and any other
        // markup shows as text.
        VOND_STRING linked(line + (marked ? 12 : 9));
        // Conversion must come before escaping: escaped first, the game's markup would no longer
        // be recognised as links.
        convert_news_markup_to_html(&linked);
        row.set_token("Text", escape_html_keeping_links(linked.c_str()).c_str());
        row.set_token("CLASS", next_row_class(&shade));
        row.write_template(&file);
    }
    player_page_template("player_report_history_end.tpl").write_template(&file);
}

void write_player_leader_boxes(const PLAYER &player, DATA_FILE &file)
{
    TEMPLATES_ENGINE &start = player_page_template("player_report_pitching_lba_start.tpl");
    TEMPLATES_ENGINE &row = player_page_template("player_report_pitching_lba_line.tpl");
    TEMPLATES_ENGINE &box_start = player_page_template("player_report_pitching_lba_box_start.tpl");
    TEMPLATES_ENGINE &box_line = player_page_template("player_report_pitching_lba_box_line.tpl");
    TEMPLATES_ENGINE &box_end = player_page_template("player_report_pitching_lba_box_end.tpl");
    // The slot for the next box: -1 before the heading is written, 0 after a full row, otherwise 1
    // to 5.
    int16_t box = -1;
    bool row_open = false;
    bool any_box = false;
    std::vector<LEADER_BOX_ENTRY> entries;
    std::string box_text;
    for (int code = 0; code < LEADER_BOX_CATEGORY_COUNT; ++code) {
        entries.clear();
        for (int32_t i = 0; i < player.league_leaders.count(); ++i) {
            const PLAYER_LEAGUE_LEADER *leader = player.league_leaders.get(i);
            if (leader && leader->category == code)
                entries.push_back({leader->year, leader_value_text(leader->value, LEADER_BOX_CATEGORIES[code].decimals),
                                   leader->rank});
        }
        // An empty category takes no slot, so the boxes close up, in the order of the codes.
        if (entries.empty())
            continue;
        any_box = true;
        bool shade = true;
        // The heading waits for the first box, so a player without entries gets no section at all.
        if (box < 0) {
            start.clear_token_values();
            start.set_token("Title", "Leader Boards Appearances");
            start.set_token("TITLE_UPPER", report_upper_case("Leader Boards Appearances").c_str());
            start.write_template(&file);
        }
        // Clearing the row here keeps boxes of the row before out of the slots this one leaves
        // unfilled.
        if (box <= 0) {
            row.clear_token_values();
            row_open = true;
            box = 1;
        }
        box_start.clear_token_values();
        box_start.set_text_token("Category", LEADER_BOX_CATEGORIES[code].label);
        box_text = box_start.get_template_text();
        for (const LEADER_BOX_ENTRY &entry : entries) {
            box_line.clear_token_values();
            box_line.set_token("Year", long_to_text(entry.year));
            box_line.set_token("Value", entry.value.c_str());
            box_line.set_token("Rank", short_to_text(entry.rank));
            box_line.set_token("CLASS", next_row_class(&shade));
            box_line.set_token("BOLD", entry.rank == 1 ? "bold" : "");
            box_text += box_line.get_template_text();
        }
        box_end.clear_token_values();
        box_text += box_end.get_template_text();
        row.set_token(("Box" + std::to_string(box)).c_str(), box_text.c_str());
        ++box;
        // Seven boxes give a full row, written here when the slot reaches 6, and a second row
        // holding Box1 and Box2, written after the loop. Exactly five leave no row open, so no
        // blank row follows.
        if (box > BOXES_A_ROW) {
            row.write_template(&file);
            box = 0;
            row_open = false;
        }
    }
    if (row_open)
        row.write_template(&file);
    if (any_box)
        player_page_template("player_report_pitching_lba_end.tpl").write_template(&file);
}
