// txt_file_cache.cpp - buffering news lines and appending them in batches;
// archiving and deleting the news files.
#include "utilities/txt_file_cache.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <new>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <sys/resource.h>

#include "platform/data_file.h"
#include "platform/folder.h"
#include "utilities/calendar_date.h"
#include "utilities/program_log.h"
#include "utilities/system_routines.h"

namespace {

TXT_FILE_FOLDER_PROVIDER folder_provider;

struct TXT_FILE_KIND {
    const char *owner;    // "league", "team" or "player"
    const char *suffix;   // what follows the id, before ".txt"
    TXT_FILE_FOLDER folder;
};

constexpr int32_t FIRST_TYPE = TXT_FILE_LEAGUE_TRANSACTIONS;
constexpr int32_t LAST_TYPE = TXT_FILE_PLAYER_HISTORY;

constexpr TXT_FILE_KIND KINDS[] = {
    {"league", "_transactions", TXT_FILE_FOLDER::LEAGUES},
    {"league", "_all_transactions", TXT_FILE_FOLDER::LEAGUES},
    {"league", "_news", TXT_FILE_FOLDER::LEAGUES},
    {"league", "_injuries", TXT_FILE_FOLDER::LEAGUES},
    {"league", "_draft_log", TXT_FILE_FOLDER::LEAGUES},
    {"team", "_transactions", TXT_FILE_FOLDER::TEAMS},
    {"team", "_all_transactions", TXT_FILE_FOLDER::TEAMS},
    {"team", "_news", TXT_FILE_FOLDER::TEAMS},
    {"team", "_injuries", TXT_FILE_FOLDER::TEAMS},
    {"team", "_development", TXT_FILE_FOLDER::TEAMS},
    {"player", "_history", TXT_FILE_FOLDER::PLAYERS},
};
static_assert(sizeof(KINDS) / sizeof(KINDS[0]) == LAST_TYPE - FIRST_TYPE + 1);

constexpr int32_t FIRST_BUFFER_SIZE = 512;
constexpr int32_t FALLBACK_CAPACITY = 10;
// Eight date digits, the TAB, the newline and the terminator.
constexpr int32_t LINE_OVERHEAD = 11;
constexpr int32_t DATE_DIGITS = 8;

// The date as "%hd%02d%02d" writes it. Every line is dated and the format
// was a quarter of a line's cost, so the dates a league reaches (a year of
// four digits, month and day of two) are written digit by digit.
int date_digits(const CALENDAR_DATE &date, char *out, size_t room)
{
    const int year = date.year;
    const int month = date.month;
    const int day = date.day;
    if (year < 1000 || year > 9999 || month < 0 || month > 99 || day < 0 || day > 99 || room <= DATE_DIGITS)
        return std::snprintf(out, room, "%hd%02d%02d", date.year, month, day);
    const int digits[DATE_DIGITS] = {year / 1000, year / 100 % 10, year / 10 % 10, year % 10,
                                     month / 10,  month % 10,      day / 10,       day % 10};
    for (int i = 0; i < DATE_DIGITS; ++i)
        out[i] = static_cast<char>('0' + digits[i]);
    out[DATE_DIGITS] = '\0';
    return DATE_DIGITS;
}

// The text from out on; past its last character.
char *put_text(char *out, const char *text)
{
    const size_t length = std::strlen(text);
    std::memcpy(out, text, length);
    return out + length;
}

// The value's decimal digits from out on, a minus first when it is below
// zero; past the last digit.
char *put_decimal(char *out, int32_t value)
{
    uint32_t magnitude = static_cast<uint32_t>(value);
    if (value < 0) {
        *out++ = '-';
        magnitude = 0u - magnitude;
    }
    char digits[10];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    while (count > 0)
        *out++ = digits[--count];
    return out;
}

bool is_known_type(int32_t file_type)
{
    return file_type >= FIRST_TYPE && file_type <= LAST_TYPE;
}

std::unique_ptr<TXT_FILE_CACHE_ITEM[]> allocate_items(int32_t count)
{
    if (count <= 0)
        return nullptr;
    return std::unique_ptr<TXT_FILE_CACHE_ITEM[]>(new (std::nothrow)
                                                      TXT_FILE_CACHE_ITEM[static_cast<size_t>(count)]);
}

// The text folders' appends of the last flush, by TXT_FILE_FOLDER: a
// league's team and league files take lines at nearly every flush, so they
// stay open for the next (FOLDER_APPENDS follows the folder's changes in
// between). A player's history takes a line now and then:
// those files are opened for each flush as before.
std::unique_ptr<FOLDER_APPENDS> kept_appends[3];

// A kept file's close comes after the flush that wrote its last lines: a
// loss told there is logged as a failed write of the file.
void log_failed_closes(FOLDER_APPENDS &appends)
{
    for (const std::string &name : appends.take_failed_closes())
        silent_error_msg(
            ("TXT_FILE_CACHE::flush_txt_file_cache - could not write line to target file: " + name).c_str());
}

// Files kept open in each of the three folders: a share of what the system
// lets the program open, the rest left to everything else. A player's
// history takes a line or two at a flush, but most players' files take
// lines at several flushes of a year.
size_t kept_files_of()
{
    constexpr rlim_t MOST_KEPT = 2048;
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return 0;
    return static_cast<size_t>(std::min(MOST_KEPT, limit.rlim_cur / 8));
}

// The places of a flush's lines, ascending, ordered by file as before
// orders them, a file's lines in their order. Every type is known (4..14,
// four bits): each place becomes one number of its type, its owner and
// itself, so that a plain sort of numbers gives the stable order without
// a look into the lines at each step. A cache too large for the places'
// bits is sorted by the lines.
constexpr int FILE_PLACE_BITS = 28;

// A line's type and owner above the place bits, ordered as the numbers are.
uint64_t file_number(int32_t type, int32_t owner)
{
    return static_cast<uint64_t>(type) << 60
           | static_cast<uint64_t>(static_cast<uint32_t>(owner) ^ 0x80000000u) << FILE_PLACE_BITS;
}

template <typename NUMBER_OF, typename BEFORE>
void sort_by_file(std::vector<int32_t> &order, NUMBER_OF number_of, BEFORE before)
{
    constexpr uint64_t PLACES = uint64_t{1} << FILE_PLACE_BITS;
    static_assert(LAST_TYPE < 16 && 32 + FILE_PLACE_BITS <= 60);
    if (order.size() < 2)
        return;
    if (static_cast<uint64_t>(order.back()) >= PLACES) {
        std::stable_sort(order.begin(), order.end(), before);
        return;
    }
    thread_local std::vector<uint64_t> numbers;
    numbers.resize(order.size());
    for (size_t at = 0; at < order.size(); ++at)
        numbers[at] = number_of(order[at]) | static_cast<uint64_t>(order[at]);
    std::sort(numbers.begin(), numbers.end());
    for (size_t at = 0; at < order.size(); ++at)
        order[at] = static_cast<int32_t>(numbers[at] & (PLACES - 1));
}

} // namespace

void install_txt_file_folder_provider(const TXT_FILE_FOLDER_PROVIDER &provider)
{
    folder_provider = provider;
    // Another league's folders, or none: the files of the old ones close.
    for (std::unique_ptr<FOLDER_APPENDS> &appends : kept_appends)
        if (appends) {
            appends->close_kept_files();
            log_failed_closes(*appends);
            appends.reset();
        }
}

const TXT_FILE_FOLDER_PROVIDER &txt_file_folder_provider()
{
    return folder_provider;
}

bool get_txt_file_folder(TXT_FILE_FOLDER which, FOLDER *folder)
{
    return folder_provider.get_txt_file_folder && folder_provider.get_txt_file_folder(which, folder);
}

bool get_txt_file_name(int32_t file_type, int32_t owner_id, int32_t number,
                       char name[TXT_FILE_NAME_SIZE], TXT_FILE_FOLDER *folder)
{
    if (!is_known_type(file_type))
        return false;
    const TXT_FILE_KIND &kind = KINDS[file_type - FIRST_TYPE];
    // Put together piece by piece, as "%s_%d%s[_%d].txt" would write it: a
    // flush names every file it appends to, and the format was most of the
    // cost. The longest name ("player", two ids of eleven characters, the
    // longest suffix) is 51 characters.
    char *end = put_text(name, kind.owner);
    *end++ = '_';
    end = put_decimal(end, owner_id);
    end = put_text(end, kind.suffix);
    if (number != 0 && file_type != TXT_FILE_PLAYER_HISTORY) {
        *end++ = '_';
        end = put_decimal(end, number);
    }
    std::memcpy(end, ".txt", sizeof ".txt");
    if (folder)
        *folder = kind.folder;
    return true;
}

void TXT_FILE_CACHE_ITEM::init(int32_t type, int32_t owner, std::string_view date_text,
                               const char *text)
{
    if (!text || !text[0]) {
        file_type = TXT_FILE_EMPTY_TEXT;
        owner_id = 0;
        reset();
        return;
    }
    // A date of more than eight digits (a year of five, or a negative one)
    // takes its room in the line.
    const auto date_length = static_cast<int32_t>(date_text.size());
    const size_t text_length = std::strlen(text);
    const size_t wider_date = static_cast<size_t>(std::max(0, date_length - DATE_DIGITS));
    if (text_length > static_cast<size_t>(std::numeric_limits<int32_t>::max()) - LINE_OVERHEAD
                          - wider_date) {
        error_msgbox("TXT_FILE_CACHE_ITEM::init - could not create buffer");
        reset();
        return;
    }
    const auto needed = static_cast<int32_t>(text_length + LINE_OVERHEAD + wider_date);
    if (!line_buffer || buffer_size < needed) {
        const bool first = !line_buffer;
        const int32_t size = first ? std::max(needed, FIRST_BUFFER_SIZE) : needed;
        std::unique_ptr<char[]> grown(new (std::nothrow) char[static_cast<size_t>(size)]);
        if (!grown) {
            error_msgbox(first ? "TXT_FILE_CACHE_ITEM::init - could not create buffer"
                               : "TXT_FILE_CACHE_ITEM::init - could not reallocate buffer");
            reset();
            return;
        }
        line_buffer = std::move(grown);
        buffer_size = size;
    }
    file_type = type;
    owner_id = owner;
    written = false;
    empty = false;
    char *end = line_buffer.get();
    // A line without a date has an empty view, whose data may be null.
    if (!date_text.empty())
        std::memcpy(end, date_text.data(), date_text.size());
    end += date_length;
    *end++ = '\t';
    std::memcpy(end, text, text_length);
    end += text_length;
    *end++ = '\n';
    *end = '\0';
    line_length = static_cast<int32_t>(end - line_buffer.get());
}

void TXT_FILE_CACHE_ITEM::reset()
{
    if (line_buffer)
        line_buffer[0] = '\0';
    line_length = 0;
    written = false;
    empty = true;
}

TXT_FILE_CACHE::TXT_FILE_CACHE(int32_t capacity) : item_capacity(capacity)
{
    items = allocate_items(item_capacity);
    if (!items) {
        item_capacity = FALLBACK_CAPACITY;
        items = allocate_items(item_capacity);
    }
    if (!items) {
        item_capacity = 0;
        error_msgbox("TXT_FILE_CACHE::TXT_FILE_CACHE - could not create items array");
    }
}

TXT_FILE_CACHE::~TXT_FILE_CACHE()
{
    flush_txt_file_cache();
    long holding_lines = 0;
    double total_size = 0;
    double largest_size = 0;
    for (int32_t i = 0; i < item_capacity; ++i) {
        if (!items[i].empty)
            ++holding_lines;
        total_size += items[i].buffer_size;
        largest_size = std::max<double>(largest_size, items[i].buffer_size);
    }
    char message[160];
    std::snprintf(message, sizeof message,
                  "Deleting text file cache. Number of items: %ld. Total buffer size: %.f. Max "
                  "buffer size: %.f",
                  holding_lines, total_size, largest_size);
    add_to_log_file("TXT_FILE_CACHE", message);
}

const TXT_FILE_CACHE_ITEM *TXT_FILE_CACHE::item(int32_t index) const
{
    return index >= 0 && index < item_capacity ? &items[index] : nullptr;
}

void TXT_FILE_CACHE::add_line_to_txt_file(const char *text, int32_t file_type, int32_t owner_id,
                                          const CALENDAR_DATE *date)
{
    if (!text || !text[0]) {
        error_msgbox("TXT_FILE_CACHE::add_line_to_txt_file - empty text");
        return;
    }
    if (std::max(next_free, 0) >= item_capacity)
        flush_txt_file_cache();
    // A cache without items, or one whose flush was stopped by an unknown
    // type, has no free item: the line is lost rather than written past the
    // array.
    if (std::max(next_free, 0) >= item_capacity) {
        silent_error_msg("TXT_FILE_CACHE::add_line_to_txt_file - no free item, line dropped",
                         text);
        return;
    }
    next_free = std::max(next_free, 0);
    items[next_free].init(file_type, owner_id, date ? date_digits_of(*date) : std::string_view(), text);
    ++next_free;
}

std::string_view TXT_FILE_CACHE::date_digits_of(const CALENDAR_DATE &date)
{
    KEPT_DATE_DIGITS &kept = kept_date;
    if (!kept.is_made || kept.year != date.year || kept.month != date.month || kept.day != date.day) {
        kept.length = date_digits(date, kept.digits, sizeof kept.digits);
        kept.year = date.year;
        kept.month = date.month;
        kept.day = date.day;
        kept.is_made = true;
    }
    return {kept.digits, static_cast<size_t>(kept.length)};
}

bool TXT_FILE_CACHE::has_unknown_type() const
{
    for (int32_t i = 0; i < next_free; ++i)
        if (!items[i].empty && !items[i].written && !is_known_type(items[i].file_type))
            return true;
    return false;
}

// The three folders of a flush, each asked of the provider once, when a file
// of it is first written (not once a file), and held open for the flush's
// appends: those of the last flush when the folder is the same.
struct TXT_FILE_CACHE::FLUSH_FOLDERS {
    std::optional<FOLDER> folders[3];   // by TXT_FILE_FOLDER
    bool found[3] = {};

    FLUSH_FOLDERS() = default;
    FLUSH_FOLDERS(const FLUSH_FOLDERS &) = delete;
    FLUSH_FOLDERS &operator=(const FLUSH_FOLDERS &) = delete;
    ~FLUSH_FOLDERS()
    {
        for (size_t at = 0; at < 3; ++at)
            if (found[at])
                log_failed_closes(*kept_appends[at]);
    }

    const FOLDER *get(TXT_FILE_FOLDER which)
    {
        const auto at = static_cast<size_t>(which);
        if (!folders[at]) {
            folders[at].emplace();
            found[at] = get_txt_file_folder(which, &*folders[at]);
            std::unique_ptr<FOLDER_APPENDS> &appends = kept_appends[at];
            if (found[at] && appends && appends->path() == folders[at]->path())
                appends->begin_run();
            else if (found[at])
                appends = std::make_unique<FOLDER_APPENDS>(*folders[at], kept_files_of());
        }
        return found[at] ? &*folders[at] : nullptr;
    }
    FOLDER_APPENDS &appends_of(TXT_FILE_FOLDER which) { return *kept_appends[static_cast<size_t>(which)]; }
};

void TXT_FILE_CACHE::flush_txt_file_cache()
{
    if (next_free < 0)
        return;
    // Checked before any file is touched, so a stopped flush leaves every
    // line buffered as it was.
    if (has_unknown_type()) {
        error_msgbox("TXT_FILE_CACHE::flush_txt_file_cache - unknown txt file type");
        return;
    }
    // The waiting lines sorted once by file (stable, so a file's lines keep
    // their order), then the files taken in the order of their first line:
    // no pass over the whole cache for each file.
    std::vector<int32_t> order;
    order.reserve(static_cast<size_t>(next_free));
    for (int32_t i = 0; i < next_free; ++i)
        if (!items[i].empty && !items[i].written)
            order.push_back(i);
    const auto same_file_before = [this](int32_t a, int32_t b) {
        if (items[a].file_type != items[b].file_type)
            return items[a].file_type < items[b].file_type;
        return items[a].owner_id < items[b].owner_id;
    };
    const auto number_of = [this](int32_t i) { return file_number(items[i].file_type, items[i].owner_id); };
    sort_by_file(order, number_of, same_file_before);
    std::vector<std::pair<int32_t, size_t>> files;   // (first line, where its lines start in order)
    for (size_t at = 0; at < order.size(); ++at)
        if (at == 0 || same_file_before(order[at - 1], order[at]))
            files.emplace_back(order[at], at);
    std::sort(files.begin(), files.end());
    FLUSH_FOLDERS folders;
    for (const auto &[first, start] : files) {
        size_t end = start + 1;
        while (end < order.size() && !same_file_before(order[start], order[end]))
            ++end;
        write_group(order.data() + start, order.data() + end, folders);
    }
    reset_items();
}

// Appends the lines (of one file, in their order) through one open of the
// file, and marks them written.
void TXT_FILE_CACHE::write_group(const int32_t *lines, const int32_t *lines_end, FLUSH_FOLDERS &folders)
{
    const int32_t type = items[*lines].file_type;
    const int32_t owner = items[*lines].owner_id;
    char name[TXT_FILE_NAME_SIZE];
    TXT_FILE_FOLDER which = TXT_FILE_FOLDER::LEAGUES;
    get_txt_file_name(type, owner, 0, name, &which);
    const FOLDER *folder = folders.get(which);
    // A file takes its lines in one write through a plain descriptor opened
    // in the held folder, and a missing one is made so: the data file's open
    // (the whole path walked for each look, name checks, a folder listing's
    // upkeep, its buffer) cost several times the append. What reaches the
    // file, and the line logged when it does not, are the data file's; a
    // group as large as its buffer would be written in parts and logged a
    // line each, and a file there under another case of its name is found
    // by the data file's open, so those go that way.
    if (folder) {
        group_text.clear();
        for (const int32_t *line = lines; line != lines_end; ++line)
            group_text.append(items[*line].line_buffer.get(), static_cast<size_t>(items[*line].line_length));
        bool complete = false;
        if (group_text.size() < static_cast<size_t>(DATA_FILE_BUFFER_SIZE)
            && folders.appends_of(which).append(name, group_text.data(), group_text.size(), &complete)) {
            for (const int32_t *line = lines; line != lines_end; ++line)
                items[*line].written = true;
            if (!complete)
                silent_error_msg((std::string("TXT_FILE_CACHE::flush_txt_file_cache - could not write line "
                                              "to target file: ")
                                  + name)
                                     .c_str());
            return;
        }
    }
    std::unique_ptr<DATA_FILE> file;
    if (folder)
        file = open_data_file_savely(DATA_FILE_UPDATE, *folder, name, true, 0);
    if (!file)
        silent_error_msg(
            (std::string("TXT_FILE_CACHE::flush_txt_file_cache - could not open target file for "
                         "writing: ")
             + name)
                .c_str());
    bool write_failed = false;
    for (const int32_t *line = lines; line != lines_end; ++line) {
        TXT_FILE_CACHE_ITEM &item = items[*line];
        item.written = true;
        if (!file) {
            silent_error_msg((std::string("TXT_FILE_CACHE::flush_txt_file_cache - target file has "
                                          "not been opened for writing: ")
                              + name)
                                 .c_str());
            continue;
        }
        if (file->write(item.line_buffer.get(), item.line_length) != item.line_length) {
            write_failed = true;
            silent_error_msg(
                (std::string("TXT_FILE_CACHE::flush_txt_file_cache - could not write line to "
                             "target file: ")
                 + name)
                    .c_str());
        }
    }
    // The file's buffer reaches the disk only here; a loss there is logged
    // like a failed write, once.
    if (file && !close_data_file(file) && !write_failed)
        silent_error_msg((std::string("TXT_FILE_CACHE::flush_txt_file_cache - could not write line "
                                      "to target file: ")
                          + name)
                             .c_str());
}

void TXT_FILE_CACHE::reset_items()
{
    for (int32_t i = 0; i < next_free; ++i)
        items[i].reset();
    next_free = -1;
}

void TXT_FILE_CACHE::discard_player_history_lines(int32_t player_id)
{
    for (int32_t i = 0; i < item_capacity; ++i) {
        TXT_FILE_CACHE_ITEM &item = items[i];
        if (item.file_type == TXT_FILE_PLAYER_HISTORY && (player_id < 0 || item.owner_id == player_id))
            item.reset();
    }
}

bool delete_txt_file(int32_t file_type, int32_t owner_id, int32_t number)
{
    char name[TXT_FILE_NAME_SIZE];
    TXT_FILE_FOLDER which = TXT_FILE_FOLDER::LEAGUES;
    if (!get_txt_file_name(file_type, owner_id, number, name, &which)) {
        error_msgbox("add_line_to_txt_file - unknown txt file type");
        return false;
    }
    FOLDER folder;
    if (get_txt_file_folder(which, &folder) && folder.file_exists(name))
        folder.delete_file(name);
    return true;
}

bool rename_txt_file(int32_t file_type, int32_t owner_id, int32_t number)
{
    char name[TXT_FILE_NAME_SIZE];
    char archive_name[TXT_FILE_NAME_SIZE];
    TXT_FILE_FOLDER which = TXT_FILE_FOLDER::LEAGUES;
    if (!get_txt_file_name(file_type, owner_id, 0, name, &which)
        || !get_txt_file_name(file_type, owner_id, number, archive_name, nullptr)) {
        error_msgbox("rename_txt_file - unknown txt file type");
        return false;
    }
    FOLDER folder;
    if (!get_txt_file_folder(which, &folder) || !folder.file_exists(name))
        return true;
    // A file that is never archived (a player's history, or number 0) is
    // its own archive: deleting the "old archive" would delete the file.
    if (std::strcmp(name, archive_name) == 0)
        return true;
    if (folder.file_exists(archive_name) && !folder.delete_file(archive_name))
        silent_error_msg("rename_txt_file - could not delete old/existing target file",
                         archive_name);
    if (!folder.move_file(name, folder, archive_name)) {
        silent_error_msg("rename_txt_file - could not rename text file", name);
        return false;
    }
    return true;
}
