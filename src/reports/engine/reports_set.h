// reports_set.h - REPORTS_SET, a saved selection of what one report run
// writes for a league: the report keys (set name + ".cfg", an option list
// in the league's settings folder), the leagues with their page groups and
// the run options (set name + ".cfgb"). create_reports writes the site.
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/owned_ptr_array.h"
#include "platform/vond_string.h"
#include "reports/engine/option_list.h"
#include "utilities/calendar_date.h"

class FOLDER;
class LEAGUE;
struct REPORT_PAGE_REQUEST;

// The page groups of an item (the upload dialog's columns).
enum REPORTS_SET_FLAG : int {
    REPORTS_FLAG_TEAMS = 1,
    REPORTS_FLAG_PLAYERS = 2,
    REPORTS_FLAG_BOX_SCORES = 3,
    REPORTS_FLAG_GAME_LOGS = 4,
    REPORTS_FLAG_NEWS = 5,
    REPORTS_FLAG_SCORES = 6,
    REPORTS_FLAG_HISTORY = 7,   // off by default
};
constexpr int REPORTS_SET_FLAG_COUNT = 10;   // 0, 8 and 9 kept, never read
constexpr int REPORTS_SET_COUNTER_COUNT = 10;

// A league that still plays (not marked inactive); a set reports only those.
bool reports_league_is_live(const LEAGUE *league);

// One league of a set.
struct REPORTS_SET_ITEM {
    LEAGUE *league = nullptr;   // not owned
    VOND_STRING name;
    int32_t counters[REPORTS_SET_COUNTER_COUNT] = {};   // never saved
    uint8_t flags[REPORTS_SET_FLAG_COUNT] = {1, 1, 1, 1, 1, 1, 1, 0, 1, 1};
};

// What a report set binary holds, read apart from the league so that a
// damaged file can be checked on its own.
struct REPORTS_SET_BINARY_ITEM {
    int32_t league_id = 0;
    std::string name;
    uint8_t flags[REPORTS_SET_FLAG_COUNT] = {};
};

struct REPORTS_SET_BINARY {
    bool has_magic = false;      // false: an old file, starting with the item count
    int32_t version = 1;
    int32_t upload_method = 0;   // only with the magic
    std::vector<REPORTS_SET_BINARY_ITEM> items;
    // The run options, each set only when the file reached it.
    bool has_report_level = false, has_days = false, has_add_images = false;
    bool has_update_pictures = false, has_copy_folder = false;
    uint8_t report_level = 1;
    uint16_t days = 7;
    uint8_t add_images = 1;
    uint8_t update_pictures = 0;
    std::string copy_folder;
};

constexpr uint16_t REPORTS_SET_BINARY_MAGIC = 12345;
constexpr int32_t REPORTS_SET_BINARY_VERSION = 2;
// Larger files are no report set binary.
constexpr size_t REPORTS_SET_BINARY_LIMIT = 16 * 1024 * 1024;

// Reads what the bytes hold, stopping at the first field that does not fit
// (the items and options read so far are kept); never reads past the end.
REPORTS_SET_BINARY parse_reports_set_binary(const uint8_t *data, size_t size);
std::vector<uint8_t> make_reports_set_binary(const REPORTS_SET_BINARY &binary);

class REPORTS_SET {
public:
    REPORTS_SET();
    ~REPORTS_SET();
    REPORTS_SET(const REPORTS_SET &) = delete;
    REPORTS_SET &operator=(const REPORTS_SET &) = delete;

    // Reads the key file (made with every default when missing) and the
    // binary (when present), then gives every league without an item one
    // with default flags. Needs a loaded league.
    bool load(const char *name);
    // Loads the set of the name, then turns every league's page groups and
    // every key on, over every day: the whole website, history included.
    bool load_full(const char *name);
    // Saves the key file and writes the binary; false without a league or
    // option list, or when a file could not be written.
    bool write_binary_copy();
    // A key file of the name with every key at its default, saved.
    bool write_default_set_file(const char *name);
    static bool add_report_keys(OPTION_LIST *list, bool history);
    static void init_item(REPORTS_SET_ITEM *item);
    // Appends unless the league already has an item.
    void add_item(std::unique_ptr<REPORTS_SET_ITEM> item);
    // Days and the report date: the world's date (1 January 1900 without
    // one) moved back by days.
    void set_date(uint16_t day_count);
    // The step text and the listed count in the open progress dialog.
    void show_progress();
    // The run's poll: the progress text every 1.5 s, the window pumped at
    // most every 300 ms with Escape ending the run. Whether the run goes on.
    bool keep_running();

    // The whole site into the league's report folders and the file list
    // (set name + "_files.txt" in "import_export"). True when the run ended
    // normally; false without a loaded set, when the list or a folder
    // listing failed, or when the user pressed Escape. A changed-since date
    // that is set lists only images and scripts written after it.
    bool create_reports(const CALENDAR_DATE *changed_since, VOND_STRING title);

    // Loads "reports_set_season_almanac", applies the profile (1 complete,
    // 2 box scores and game logs only) and saves it.
    void make_season_almanac_set(int profile);

    uint8_t report_level = 1;   // 1: team statistics only in their first set and split
    int32_t listed_count = 0;
    uint8_t add_images = 1;
    VOND_STRING copy_folder;
    uint8_t update_pictures = 0;
    int32_t upload_method = 0;
    uint16_t days = 7;          // 0: all
    CALENDAR_DATE report_date;
    std::unique_ptr<OPTION_LIST> options;
    VOND_STRING set_name;
    OWNED_PTRARRAY<REPORTS_SET_ITEM> items;
    uint8_t running = 0;
    uint64_t last_pump_time = 0;
    uint64_t last_progress_time = 0;
    VOND_STRING step_text;
    // The longest wall-clock time between two polls of the last run, the
    // most a pump could be late beyond its 300 ms; the bench reports it.
    double longest_poll_gap_ms = 0;

private:
    void read_binary(const FOLDER &settings);
    bool key_on(int32_t key) const;
    // Calls the writer when the run goes on and the key is on, then lists
    // the page; the page's name, or "" when nothing was listed.
    std::string page_step(const REPORT_PAGE_REQUEST &request, char code);
    // The step, then, for the current transactions written a month a page,
    // one more step for every month of the owner's file.
    void news_page_steps(const REPORT_PAGE_REQUEST &request, char code);
    // Lists the file when it exists in the code's folder and was not listed
    // in this run.
    bool list_file(char code, const std::string &name);
    bool list_folder_files(char code, const CALENDAR_DATE *changed_since, bool images_only);
    // The run's last step: its pages and the game's own pages of the site
    // link only files the site holds.
    void sweep_site_links(const std::string &site_folder);

    void home_and_league_pages();
    void league_pages(const REPORTS_SET_ITEM &item);
    void team_pages();
    void player_pages();
    void coach_and_manager_pages();
    void box_score_and_log_pages();
    void news_article_pages();
    void history_pages(const REPORTS_SET_ITEM &item);
    void history_team_pages(const LEAGUE &league, int32_t first_year, int32_t last_year);
    void history_sub_league_pages(const LEAGUE &league, int32_t first_year, int32_t last_year);
    void close_run();

    FILE *file_list = nullptr;
    std::chrono::steady_clock::time_point last_poll_time;
    std::set<std::pair<char, std::string>> listed;   // this run's lines
};

// The report folder of a path code, or null ("a" the html folder, "b"
// leagues, ... "u" league logos).
const FOLDER *report_code_folder(char code);
// The report file list's name of the set: set name + "_files.txt".
std::string report_file_list_name(const char *set_name);
