// player_history.cpp - reading, rewriting and summarising a player's
// history file.
#include "utilities/player_history.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/data_file.h"
#include "platform/file_ops.h"
#include "platform/folder.h"
#include "platform/text_file.h"
#include "platform/vond_string.h"
#include "utilities/calendar_date.h"
#include "utilities/date_text.h"
#include "utilities/news_markup.h"
#include "utilities/program_log.h"
#include "utilities/txt_file_cache.h"

namespace {

constexpr int LINE_BUFFER_SIZE = 4096;
constexpr const char *NO_HISTORY_TEXT = "No history data found";
constexpr int DATE_KEY_LENGTH = 8;

// Both outputs are needed before a file can be opened. The name is made first, and when that fails
// the folder is not looked up, so a caller may use neither after false.
bool history_file(int32_t player_id, FOLDER *folder, char name[TXT_FILE_NAME_SIZE])
{
    return get_txt_file_name(TXT_FILE_PLAYER_HISTORY, player_id, 0, name, nullptr)
        && get_txt_file_folder(TXT_FILE_FOLDER::PLAYERS, folder);
}

// A null cache means nothing is buffered for the caller to wait on. The public functions that open
// the file call this first.
void flush(TXT_FILE_CACHE *cache)
{
    if (cache)
        cache->flush_txt_file_cache();
}

// Calls take(line) for every line of the player's history; a line longer
// than the read buffer comes whole. False when the file cannot be opened,
// cannot be read to its end, or holds more than a history can.
template <typename TAKE>
bool read_history_lines(int32_t player_id, TAKE take)
{
    FOLDER folder;
    char name[TXT_FILE_NAME_SIZE];
    if (!history_file(player_id, &folder, name))
        return false;
    std::unique_ptr<TEXT_FILE> file = open_text_file(folder, name, TEXT_FILE_READ);
    if (!file)
        return false;
    auto buffer = std::make_unique<char[]>(LINE_BUFFER_SIZE);
    std::string line;
    int64_t total = 0;
    bool damaged = false;
    while (file->read_line(buffer.get(), LINE_BUFFER_SIZE)) {
        const size_t length = std::strlen(buffer.get());
        // The 1 stands for the line end, so even a file of nothing but empty lines counts up to
        // the limit. Each piece of a cut line adds it too, which makes the total slightly high for
        // very long lines.
        total += static_cast<int64_t>(length) + 1;
        // Checked before the piece is appended, so a huge file without line ends cannot grow the
        // string past the limit. Lines already handed to take stay handed over, so a caller must
        // drop its results when this function returns false.
        if (total > PLAYER_HISTORY_FILE_LIMIT) {
            damaged = true;
            break;
        }
        line.append(buffer.get(), length);
        // The buffer held only part of the line. The piece stays in line and the next read is
        // appended to it; take sees the text once the last piece is in.
        if (file->line_was_cut())
            continue;
        take(line.c_str());
        line.clear();
    }
    // Text is left here only when the last read was cut and no further piece followed.
    if (!damaged && !line.empty())
        take(line.c_str());
    // The error has to be asked for while the file is still open. The loop ends the same way at
    // the end of the file and on a failed read, and this tells them apart.
    damaged = damaged || file->has_read_error();
    close_text_file(file);
    if (damaged)
        silent_error_msg("A player's history file is damaged and was not read.", name);
    return !damaged;
}

// Digits of the date key as a number; anything else makes it 0.
int key_number(const char *key, int start, int count)
{
    int value = 0;
    for (int i = start; i < start + count; ++i) {
        // One wrong character discards the whole number, not just the rest: "20x4" gives 0, not
        // 20.
        if (key[i] < '0' || key[i] > '9')
            return 0;
        value = value * 10 + (key[i] - '0');
    }
    return value;
}

// Takes a key of eight characters, year, month and day. Parts that cannot be right become 0:
// "20240230" keeps 2024 and month 2, but 30 is more than the 29 days of that month, so the day is
// 0.
std::string date_key_text(const char *key)
{
    const int year = key_number(key, 0, 4);
    int month = key_number(key, 4, 2);
    if (month > 12)
        month = 0;
    int day = key_number(key, 6, 2);
    // The month is tested first, so the day count is never asked for month 0. Without a month the
    // day is dropped as well.
    if (month == 0 || day > get_days_in_month(CALENDAR_YEAR(year), CALENDAR_MONTH(month)))
        day = 0;
    CALENDAR_DATE date;
    date.set_date(CALENDAR_MONTH(month), CALENDAR_YEAR(year), CALENDAR_DAY(day));
    return get_date_text(DATE_STYLE_MONTH_DAY_YEAR, date).c_str();
}

// An untagged line's category by the words it holds, the first match
// deciding.
int untagged_category(const char *text)
{
    struct WORDS {
        const char *part;
        int category;
    };
    // The order decides when a line holds several of these: "won the award against" is an award,
    // since "award" stands before "against". Entries must be lower case because the text is
    // lowered first. The blanks in " his " keep it from matching inside "this ".
    static constexpr WORDS WORD_LIST[] = {
        {"award", PLAYER_HISTORY_AWARDS},           {"voted", PLAYER_HISTORY_AWARDS},
        {"player of the", PLAYER_HISTORY_AWARDS},   {"pitcher of the", PLAYER_HISTORY_AWARDS},
        {"selected to", PLAYER_HISTORY_AWARDS},     {"was selected", PLAYER_HISTORY_AWARDS},
        {"won the", PLAYER_HISTORY_AWARDS},         {" wins ", PLAYER_HISTORY_AWARDS},
        {"winner", PLAYER_HISTORY_AWARDS},          {"against", PLAYER_HISTORY_ACHIEVEMENTS},
        {"wins the", PLAYER_HISTORY_ACHIEVEMENTS},  {" his ", PLAYER_HISTORY_ACHIEVEMENTS},
        {"hitting streak", PLAYER_HISTORY_ACHIEVEMENTS},
        {"triple-crown", PLAYER_HISTORY_ACHIEVEMENTS},
        {"injur", PLAYER_HISTORY_INJURIES},         {"placed", PLAYER_HISTORY_INJURIES},
        {"scout", PLAYER_HISTORY_SCOUTING},
    };
    VOND_STRING lowered(text);
    lowered.to_lower();
    for (const WORDS &words : WORD_LIST)
        if (std::strstr(lowered.c_str(), words.part))
            return words.category;
    return PLAYER_HISTORY_GENERAL;
}

int tag_category(char tag)
{
    switch (tag) {
    case 'G': return PLAYER_HISTORY_GENERAL;
    case 'A': return PLAYER_HISTORY_ACHIEVEMENTS;
    case 'W': return PLAYER_HISTORY_AWARDS;
    case 'I': return PLAYER_HISTORY_INJURIES;
    case 'S': return PLAYER_HISTORY_SCOUTING;
    // No filter has the value -1, so a line with an unknown tag shows only under
    // PLAYER_HISTORY_ALL.
    default: return -1;
    }
}

} // namespace

std::string get_player_history_file_lines(TXT_FILE_CACHE *cache, int32_t player_id)
{
    flush(cache);
    std::string lines;
    const bool whole = read_history_lines(player_id, [&lines](const char *line) {
        const size_t start = lines.size();
        lines += line;
        // The search starts at the new line, not at the front of the collected text. Otherwise a
        // second TAB left standing in an earlier line would be changed instead.
        const size_t tab = lines.find('\t', start);
        if (tab != std::string::npos)
            lines[tab] = ' ';
        lines += '\n';
    });
    return whole ? lines : std::string();
}

bool write_player_history_file(TXT_FILE_CACHE *cache, int32_t player_id, const char *text)
{
    flush(cache);
    FOLDER folder;
    char name[TXT_FILE_NAME_SIZE];
    if (!text || !history_file(player_id, &folder, name))
        return false;
    const std::string partial = unused_name_beside(folder, name);
    std::unique_ptr<DATA_FILE> file = open_data_file(folder, partial.c_str(), DATA_FILE_WRITE, 0);
    if (!file) {
        silent_error_msg("A player's history could not be saved.", name);
        return false;
    }
    const size_t length = std::strlen(text);
    bool written = true;
    // The length is cut into pieces because write takes a 32-bit count. The first short write ends
    // the loop. An empty text skips it and still replaces the history, with an empty file.
    for (size_t done = 0; written && done < length;) {
        const auto piece = static_cast<int32_t>(std::min<size_t>(length - done, DATA_FILE_BUFFER_SIZE));
        written = file->write(text + done, piece) == piece;
        done += static_cast<size_t>(piece);
    }
    // Closed even after a failed write, and before the move. Its result counts too, since the last
    // bytes may only reach the disk here.
    const bool closed = close_data_file(file);
    if (!written || !closed || !folder.move_file(partial.c_str(), folder, name)) {
        folder.delete_file(partial.c_str());
        silent_error_msg("A player's history could not be saved; the old one stays.", name);
        return false;
    }
    return true;
}

void add_player_history_summary_line(const char *line, int filter, std::string *summary,
                                     std::string *last_date_key)
{
    const size_t length = std::strlen(line);
    // The length test comes first so that line[8] is a real character. A usable line is an
    // eight-character key, a blank or TAB, then the text from position 9.
    if (length <= DATE_KEY_LENGTH || (line[8] != ' ' && line[8] != '\t'))
        return;
    const bool tagged = length > 9 && line[9] == '[';
    // A tag such as "[W]" fills positions 9 to 11, so the text starts at 12. For a line that stops
    // inside its tag the minimum keeps the pointer on the terminating zero, giving an empty text.
    const char *text = line + (tagged ? std::min<size_t>(12, length) : 9);
    if (filter != PLAYER_HISTORY_ALL) {
        const int category = tagged ? tag_category(length > 10 ? line[10] : 0) : untagged_category(text);
        if (category != filter)
            return;
    }
    VOND_STRING shown(text);
    convert_html_links_to_markup(&shown);
    const std::string key(line, DATE_KEY_LENGTH);
    // The key is remembered only for lines that passed the filter, so a skipped line between two
    // of the same day does not part them. Texts A and B of one day become "date: A ... B".
    if (!summary->empty() && key == *last_date_key) {
        *summary += " ... ";
    } else {
        if (!summary->empty())
            *summary += '\n';
        *summary += date_key_text(key.c_str());
        *summary += ": ";
    }
    *summary += shown.c_str();
    *last_date_key = key;
}

std::string get_player_history_summary(TXT_FILE_CACHE *cache, int32_t player_id, int filter)
{
    flush(cache);
    std::string summary;
    std::string last_date_key;
    const bool whole = read_history_lines(player_id, [&](const char *line) {
        add_player_history_summary_line(line, filter, &summary, &last_date_key);
    });
    // A damaged file gives the same text as an empty one; whatever was gathered before the damage
    // is dropped.
    return whole && !summary.empty() ? summary : NO_HISTORY_TEXT;
}
