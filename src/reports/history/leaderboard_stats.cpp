// leaderboard_stats.cpp - the leaderboard statistic table and its value
// texts.
#include "reports/history/leaderboard_stats.h"

#include <cmath>
#include <cstdio>

#include "utilities/number_text.h"

namespace {

// How a value is written. The innings kinds write a season's value as a
// whole number (pitched: with ".0") and a career as innings "." outs.
enum class LEADERBOARD_FORMAT {
    // Cut toward zero by leaderboard_whole_text, not rounded, so a figure of 12.9 shows as 12.
    WHOLE,
    RATE_1,
    RATE_2,
    RATE_3,
    RATE_4,
    FIXED_1,
    FIXED_2,
    FIXED_3,
    // The two HUNDREDS kinds multiply by 100 before writing, for figures kept as a fraction: 0.25
    // is written as 25 with one or two decimals.
    HUNDREDS_1,
    HUNDREDS_2,
    // Puts a "+" before a figure above zero; zero and negative figures get no prefix.
    SIGNED_FIXED_1,
    INNINGS_PITCHED,
    INNINGS_PLAYED,
};

// One row per player code. The code is the key, because labels repeat: "H" is both 109 for batters
// and 211 for pitchers.
struct LEADERBOARD_STAT {
    int16_t stat;
    const char *abbreviation;
    const char *title;
    // A separate numbering from stat, though the two ranges overlap: 501 here is the list of
    // batters' games, while 501 as a statistic code is the team label "AVG". Passing one where the
    // other is expected compiles without complaint.
    int list_code;
    // The two pages can differ for one statistic, mostly by one more decimal on the one-statistic
    // page, so a new row needs both formats chosen.
    LEADERBOARD_FORMAT summary;      // the leaderboards page
    LEADERBOARD_FORMAT one_stat;     // the one-statistic page
};

// The table names its formats plainly.
namespace stat_table {
using enum LEADERBOARD_FORMAT;

// Codes must run without gaps inside each block, as the leaderboards page steps through every
// number from the first to the last code of a block. A missing code would give a line with an
// empty title and list code 0. List codes need not follow the row order.
constexpr LEADERBOARD_STAT PLAYER_STATS[] = {
    {101, "AVG", "Batting Average", 526, RATE_3, RATE_4},
    {102, "OBP", "On-Base Pct", 527, RATE_3, RATE_4},
    {103, "SLG", "Slugging Pct", 528, RATE_3, RATE_4},
    {104, "OPS", "On-Base plus Slugging Pct", 533, RATE_3, RATE_4},
    {105, "VORP", "Value Over Replacement", 536, FIXED_1, RATE_2},
    {106, "G", "Games", 501, WHOLE, WHOLE},
    {107, "AB", "At-Bats", 504, WHOLE, WHOLE},
    {108, "R", "Runs", 515, WHOLE, WHOLE},
    {109, "H", "Hits", 505, WHOLE, WHOLE},
    {110, "TB", "Total Bases", 507, WHOLE, WHOLE},
    {111, "1B", "Singles", 508, WHOLE, WHOLE},
    {112, "2B", "Doubles", 509, WHOLE, WHOLE},
    {113, "3B", "Triples", 510, WHOLE, WHOLE},
    {114, "HR", "Home Runs", 511, WHOLE, WHOLE},
    {115, "RBI", "RBIs", 514, WHOLE, WHOLE},
    {116, "SB", "Stolen Bases", 512, WHOLE, WHOLE},
    {117, "CS", "Caught Stealing", 513, WHOLE, WHOLE},
    {118, "BB", "Walks", 516, WHOLE, WHOLE},
    {119, "SO", "Strikeouts", 506, WHOLE, WHOLE},
    {120, "WAR", "Wins Above Replacement", 538, FIXED_1, RATE_2},
    {201, "ERA", "Earned Run Average", 634, FIXED_2, FIXED_3},
    {202, "W", "Wins", 603, WHOLE, WHOLE},
    {203, "L", "Losses", 604, WHOLE, WHOLE},
    {204, "WPCT", "Winning Percentage", 605, RATE_3, RATE_4},
    {205, "SV", "Saves", 607, WHOLE, WHOLE},
    {206, "G", "Games", 601, WHOLE, WHOLE},
    {207, "GS", "Games Started", 602, WHOLE, WHOLE},
    {208, "CG", "Complete Games", 657, WHOLE, WHOLE},
    {209, "SHO", "Shutouts", 659, WHOLE, WHOLE},
    {210, "IP", "Innings Pitched", 612, INNINGS_PITCHED, INNINGS_PITCHED},
    {211, "H", "Hits Allowed", 615, WHOLE, WHOLE},
    {212, "HR", "Home Runs Allowed", 619, WHOLE, WHOLE},
    {213, "K", "Strikeouts", 625, WHOLE, WHOLE},
    {214, "BB", "Bases on Balls", 624, WHOLE, WHOLE},
    {215, "B9", "Bases on Balls / 9 IP", 647, FIXED_2, FIXED_3},
    {216, "H9", "Hits Allowed / 9 IP", 646, FIXED_2, FIXED_3},
    {217, "K9", "Strikeouts / 9 IP", 648, FIXED_2, FIXED_3},
    {218, "VORP", "Value Over Replacement", 651, FIXED_1, FIXED_2},
    {219, "WHIP", "Walks + Hits / IP", 642, FIXED_2, FIXED_3},
    {220, "OAVG", "Opponents AVG", 637, RATE_3, RATE_4},
    {221, "OOBP", "Opponents OBP", 638, RATE_3, RATE_4},
    {222, "OSLG", "Opponents SLG", 639, RATE_3, RATE_4},
    {223, "OOPS", "Opponents OPS", 640, RATE_3, RATE_4},
    {224, "WAR", "Wins Above Replacement", 670, RATE_1, RATE_2},
    {301, "G", "Games", 701, WHOLE, WHOLE},
    {302, "GS", "Games Started", 702, WHOLE, WHOLE},
    {303, "A", "Assists", 704, WHOLE, WHOLE},
    {304, "PO", "Putouts", 705, WHOLE, WHOLE},
    {305, "TC", "Total Chances", 703, WHOLE, WHOLE},
    {306, "DP", "Double Plays", 707, WHOLE, WHOLE},
    {307, "E", "Errors", 706, WHOLE, WHOLE},
    {308, "PCT", "Fielding Percentage", 709, RATE_3, RATE_4},
    {309, "IP", "Innings Played", 714, INNINGS_PLAYED, INNINGS_PLAYED},
    {310, "RANGE", "Range Factor", 710, FIXED_2, FIXED_3},
    {311, "PB", "Passed Balls", 715, WHOLE, WHOLE},
    {312, "RTO", "Runners Thrown Out", 712, WHOLE, WHOLE},
    {313, "RTOPCT", "Runners Thrown Out PCT", 713, HUNDREDS_1, HUNDREDS_2},
    {314, "ZR", "Zone Rating", 720, SIGNED_FIXED_1, FIXED_1},
    {315, "EFF", "Defensive Efficiency", 719, RATE_3, FIXED_3},
};

}   // namespace stat_table

// Team codes carry a single text, which serves as both abbreviation and title, and they have no
// list code or format here.
struct TEAM_STAT {
    int16_t stat;
    const char *text;
};

// 512 (stolen bases) has a team list but no label here.
constexpr TEAM_STAT TEAM_STATS[] = {
    {401, "W"},   {402, "L"},   {403, "WPCT"}, {404, "ATT"}, {501, "AVG"}, {502, "OBP"}, {503, "SLG"},
    {504, "AB"},  {505, "R"},   {506, "H"},    {507, "2B"},  {508, "3B"},  {509, "HR"},  {510, "BB"},
    {511, "K"},   {601, "ERA"}, {602, "IP"},   {603, "H"},   {604, "R"},   {605, "ER"},  {606, "BB"},
    {607, "K"},   {608, "BB9"}, {609, "H9"},   {610, "K9"},  {611, "WHIP"}, {612, "SV"},
};

// Scans the table from the top and returns a pointer into constant data, so the result stays valid
// for the whole run. Null means the code is not a player code, which each caller has to handle.
const LEADERBOARD_STAT *find_player_stat(int16_t stat)
{
    for (const LEADERBOARD_STAT &entry : stat_table::PLAYER_STATS)
        if (entry.stat == stat)
            return &entry;
    return nullptr;
}

const char *team_stat_text(int16_t stat)
{
    for (const TEAM_STAT &entry : TEAM_STATS)
        if (entry.stat == stat)
            return entry.text;
    // An empty text rather than null, because the callers build a std::string from the result and
    // that must not be given a null pointer.
    return "";
}

// The format must take exactly one double, such as "%.1f".
std::string leaderboard_printed(const char *format, double value)
{
    char text[64];
    // snprintf stops at the buffer size and still ends the text, so an oversized number is cut
    // short instead of running past the 64 characters.
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string leaderboard_whole_text(double value)
{
    // The figure has to fit a long long once its fraction is gone, otherwise the conversion is
    // undefined.
    return std::to_string(static_cast<long long>(std::trunc(value)));
}

}   // namespace

std::string get_stat_abbreviation(int16_t stat)
{
    const LEADERBOARD_STAT *entry = find_player_stat(stat);
    // Player codes are tried first and the team labels are the fallback, so 512 or an unknown code
    // ends as an empty text.
    return entry ? entry->abbreviation : team_stat_text(stat);
}

std::string get_stat_title(int16_t stat)
{
    const LEADERBOARD_STAT *entry = find_player_stat(stat);
    return entry ? entry->title : team_stat_text(stat);
}

int leaderboard_list_code(int16_t stat)
{
    const LEADERBOARD_STAT *entry = find_player_stat(stat);
    // Callers read 0 as "no list"; write_stat_lines stops on it.
    return entry ? entry->list_code : 0;
}

std::string leaderboard_value_text(int16_t stat, const LEADERBOARD_VALUE &value, bool single_season, bool summary)
{
    const LEADERBOARD_STAT *entry = find_player_stat(stat);
    // Team codes and unknown codes have no format, so they give an empty text.
    if (!entry)
        return {};
    using enum LEADERBOARD_FORMAT;
    const double figure = value.value;
    // The page picks the column, then the format picks the writer. Every kind but the two innings
    // ones returns from inside the switch.
    switch (summary ? entry->summary : entry->one_stat) {
    case WHOLE: return leaderboard_whole_text(figure);
    case RATE_1: return rate_to_text_1(figure);
    case RATE_2: return rate_to_text_2(figure);
    case RATE_3: return rate_to_text_3(figure);
    case RATE_4: return rate_to_text_4(figure);
    case FIXED_1: return double_to_text_1(figure);
    case FIXED_2: return double_to_text_2(figure);
    case FIXED_3: return double_to_text_3(figure);
    case HUNDREDS_1: return double_to_text_1(figure * 100);
    case HUNDREDS_2: return double_to_text_2(figure * 100);
    case SIGNED_FIXED_1: return (figure > 0 ? "+" : "") + std::string(double_to_text_1(figure));
    // Innings depend on season or career as well as on the format, so they leave the switch and
    // are settled below.
    case INNINGS_PITCHED:
    case INNINGS_PLAYED:
        break;
    }
    // A career ignores the figure and joins the two counts: 231 innings and 2 outs give "231.2",
    // where the digit after the point is outs, not tenths.
    if (!single_season)
        return std::to_string(value.innings) + "." + std::to_string(value.outs);
    // A season's innings are written whole: 231.2 innings pitched as "231.0".
    const bool pitched = (summary ? entry->summary : entry->one_stat) == INNINGS_PITCHED;
    // Truncated first so that "%.1f" cannot round up: 231.97 gives "231.0", not "232.0". Innings
    // played take the same figure as plain "231".
    return pitched ? leaderboard_printed("%.1f", std::trunc(figure)) : leaderboard_whole_text(figure);
}
