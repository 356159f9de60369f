// txt_file_cache.h - the league's news text files: the process-wide cache
// that buffers their dated lines and appends them in batches, and the
// archiving (renaming) and deleting of those files.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class CALENDAR_DATE;
class FOLDER;

// File types, the number every caller passes with the owner's id.
constexpr int32_t TXT_FILE_LEAGUE_TRANSACTIONS = 4;
constexpr int32_t TXT_FILE_LEAGUE_ALL_TRANSACTIONS = 5;
constexpr int32_t TXT_FILE_LEAGUE_NEWS = 6;
constexpr int32_t TXT_FILE_LEAGUE_INJURIES = 7;
constexpr int32_t TXT_FILE_LEAGUE_DRAFT_LOG = 8;
constexpr int32_t TXT_FILE_TEAM_TRANSACTIONS = 9;
constexpr int32_t TXT_FILE_TEAM_ALL_TRANSACTIONS = 10;
constexpr int32_t TXT_FILE_TEAM_NEWS = 11;
constexpr int32_t TXT_FILE_TEAM_INJURIES = 12;
constexpr int32_t TXT_FILE_TEAM_DEVELOPMENT = 13;
constexpr int32_t TXT_FILE_PLAYER_HISTORY = 14;
constexpr int32_t TXT_FILE_EMPTY_TEXT = 15;   // an item given an empty text
constexpr int32_t TXT_FILE_NEW_ITEM = 16;     // an item never filled

// The loaded league's three text folders ("news/txt/leagues", ".../teams",
// ".../players" below its saved-game folder).
enum class TXT_FILE_FOLDER : uint8_t { LEAGUES, TEAMS, PLAYERS };

// What the cache asks of the league model, which installs it when a
// league's folders are set up. A null member (or none installed) means no
// league folder: flushes log their lines as not opened and drop them.
struct TXT_FILE_FOLDER_PROVIDER {
    // Points folder at the text folder; false when there is none.
    bool (*get_txt_file_folder)(TXT_FILE_FOLDER which, FOLDER *folder) = nullptr;
};

// A default-constructed provider uninstalls.
void install_txt_file_folder_provider(const TXT_FILE_FOLDER_PROVIDER &provider);
const TXT_FILE_FOLDER_PROVIDER &txt_file_folder_provider();
// Points folder at the loaded league's text folder; false when there is none.
bool get_txt_file_folder(TXT_FILE_FOLDER which, FOLDER *folder);

constexpr int TXT_FILE_NAME_SIZE = 64;   // longest name with an archive number, and more

// The file name of a type 4..14 into name, with "_" and the number before
// ".txt" when number is not 0 (never for type 14), and its folder; false for
// another type.
bool get_txt_file_name(int32_t file_type, int32_t owner_id, int32_t number,
                       char name[TXT_FILE_NAME_SIZE], TXT_FILE_FOLDER *folder);

// One buffered line.
struct TXT_FILE_CACHE_ITEM {
    // Builds the line: the date's digits (as the cache writes them, empty
    // without a date), a TAB, the text and "\n". The buffer only grows. An
    // empty or null text marks the item type 15, empty.
    void init(int32_t type, int32_t owner, std::string_view date_text, const char *text);
    // Forgets the line, keeping the buffer.
    void reset();

    int32_t file_type = TXT_FILE_NEW_ITEM;
    int32_t owner_id = 0;
    std::unique_ptr<char[]> line_buffer;   // zero-terminated line; null until first used
    int32_t buffer_size = 0;               // bytes allocated
    int32_t line_length = 0;               // bytes of the line, the terminator left out
    bool written = false;                  // appended to its file
    bool empty = true;                     // holds no line
};

// Items 0 .. next_index - 1 were filled since the last flush (next_index -1:
// nothing buffered); buffers stay allocated between flushes. One instance,
// made by the start-up and deleted at shutdown.
class TXT_FILE_CACHE {
public:
    // capacity: items buffered before a flush comes by itself. When they
    // cannot be allocated 10 are tried; failing that the cache has none.
    explicit TXT_FILE_CACHE(int32_t capacity);
    // Flushes, then logs the item count and buffer sizes.
    ~TXT_FILE_CACHE();
    TXT_FILE_CACHE(const TXT_FILE_CACHE &) = delete;
    TXT_FILE_CACHE &operator=(const TXT_FILE_CACHE &) = delete;

    // Buffers the line for the file of the type and owner, flushing first
    // when the cache is full. An empty text is refused with a box.
    void add_line_to_txt_file(const char *text, int32_t file_type, int32_t owner_id,
                              const CALENDAR_DATE *date);
    // Appends every buffered line to its file, opening each file once, in
    // the order of its first line; lines of a file keep their order.
    void flush_txt_file_cache();
    // Drops the buffered history lines of the player, or of every player
    // when the id is negative.
    void discard_player_history_lines(int32_t player_id);

    int32_t capacity() const { return item_capacity; }
    int32_t next_index() const { return next_free; }
    const TXT_FILE_CACHE_ITEM *item(int32_t index) const;

private:
    struct FLUSH_FOLDERS;
    bool has_unknown_type() const;
    void write_group(const int32_t *lines, const int32_t *lines_end, FLUSH_FOLDERS &folders);
    void reset_items();

    // The digits of the last line's date ("%hd" year, two-digit month and
    // day), with the date they were made of: a day's lines all carry one.
    struct KEPT_DATE_DIGITS {
        bool is_made = false;
        int32_t year = 0;
        int32_t month = 0;
        int32_t day = 0;
        int32_t length = 0;
        char digits[24] = "";
    };
    std::string_view date_digits_of(const CALENDAR_DATE &date);

    int32_t item_capacity = 0;
    int32_t next_free = -1;
    KEPT_DATE_DIGITS kept_date;
    std::unique_ptr<TXT_FILE_CACHE_ITEM[]> items;
    std::string group_text;   // one file's lines of a flush, its room kept
};

// Deletes the file of the type (an archive for a non-zero number) when it
// exists; true also when there is none or it could not be deleted. False,
// with a box, for a type outside 4..14.
bool delete_txt_file(int32_t file_type, int32_t owner_id, int32_t number);
// Moves the file of the type to its archive name with the number, replacing
// an archive of that name. True when there is no file; false when the move
// fails or, with a box, for a type outside 4..14.
bool rename_txt_file(int32_t file_type, int32_t owner_id, int32_t number);
