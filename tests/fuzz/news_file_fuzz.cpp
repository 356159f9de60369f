// news_file_fuzz.cpp - a news text file or a player's history on arbitrary
// bytes: the first byte picks the page kind, the mode and the history
// filter, the rest is the file. The page and the history texts stay within
// what the file's lines can make.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "app/app_state.h"
#include "model/world/database.h"
#include "platform/folder.h"
#include "reports/engine/news_pages.h"
#include "reports/engine/template_cache.h"
#include "utilities/player_history.h"
#include "utilities/txt_file_cache.h"

namespace {

FOLDER &scratch()
{
    static FOLDER folder("$TEMP", true);
    return folder;
}

FOLDER subfolder(const char *name)
{
    FOLDER folder = scratch();
    folder.enter_subfolder(name, true);
    return folder;
}

bool text_folder(TXT_FILE_FOLDER, FOLDER *folder)
{
    *folder = subfolder("news_txt");
    return true;
}

void write_file(const FOLDER &folder, const char *name, const void *bytes, size_t size)
{
    if (FILE *out = folder.open_file("wb", name)) {
        std::fwrite(bytes, 1, size, out);
        std::fclose(out);
    }
}

// Small templates, so that the page's size follows the file's.
void write_templates()
{
    FOLDER templates;
    templates.set_path("$MYCUSTDATA/templates", true);
    const char *const pages[] = {
        "history_news_file_league_transactions_page.tpl", "history_news_file_leagues_page.tpl",
        "history_news_file_team_transactions_page.tpl", "history_news_file_team_page.tpl",
        "news_file_league_transactions_page.tpl", "news_file_league_all_transactions_page.tpl",
        "news_file_leagues_page.tpl", "news_file_league_draft_log_page.tpl",
        "news_file_teams_transactions_page.tpl", "news_file_teams_all_transactions_page.tpl",
        "news_file_teams_page.tpl"};
    const std::string page = "[%TITLE]|[%MENU]|[%NEWS]";
    for (const char *name : pages) {
        write_file(templates, name, page.data(), page.size());
        std::string base = name;
        base.resize(base.size() - 8);   // "page.tpl"
        write_file(templates, (base + "link.tpl").c_str(), "([%Month_Name])", 15);
        write_file(templates, (base + "delim.tpl").c_str(), ",", 1);
    }
    // The basic templates, small, so that the headers load once and stay.
    for (int number = 0; number < BASIC_TEMPLATE_COUNT; ++number)
        write_file(templates, basic_template_file_name(number), "[%TITLE]", 8);
    write_file(templates, "news_file_data_header.tpl", "<[%DATE]>", 9);
    write_file(templates, "news_file_data_line.tpl", "[%LINE][%NEWS_TEXT]", 19);
    write_file(templates, "news_file_data_footer.tpl", "/", 1);
}

void set_up(DATABASE *database)
{
    static const bool templates_written = [] {
        write_templates();
        return true;
    }();
    (void)templates_written;
    database->html_leagues_folder = std::make_unique<FOLDER>(subfolder("news_html"));
    database->html_teams_folder = std::make_unique<FOLDER>(subfolder("news_html"));
    database->history_folder = std::make_unique<FOLDER>(subfolder("news_html"));
    install_txt_file_folder_provider({text_folder});
    app_state.database = database;
    app_state.compress_report_html = false;
}

void check_news_page(uint8_t options, const uint8_t *bytes, size_t size)
{
    const int32_t kind = options % NEWS_PAGE_KIND_COUNT;
    const int mode = options & 0x80 ? NEWS_PAGE_MODE_REPORT : NEWS_PAGE_MODE_GAME;
    char name[TXT_FILE_NAME_SIZE];
    static constexpr int32_t TYPES[] = {4, 7, 9, 12};
    const int32_t type = kind < 4 ? TYPES[kind] : kind;
    get_txt_file_name(type, 1, kind < 4 ? 2030 : 0, name, nullptr);
    write_file(subfolder("news_txt"), name, bytes, size);
    const VOND_STRING page = convert_txt_news_file_to_html(kind, 1, options & 0x40 ? 5 : 0, kind < 4 ? 2030 : 0, mode);
    if (page.is_empty())
        return;
    FILE *in = subfolder("news_html").open_file("rb", page.c_str());
    if (!in)
        __builtin_trap();   // a name is given only for a written page
    std::fseek(in, 0, SEEK_END);
    const long written = std::ftell(in);
    std::fclose(in);
    // A row is at least a date key, a TAB or a round's TAB and digit, and
    // adds its two-character line and at most a day header of 64.
    if (written > static_cast<long>(size) * 40 + 4096)
        __builtin_trap();
}

void check_history(uint8_t options, const uint8_t *bytes, size_t size)
{
    write_file(subfolder("news_txt"), "player_1_history.txt", bytes, size);
    // A byte outside the text's character set is read as a run of a few
    // characters (",0000" for a zero byte), so a text may be a few times
    // the file's size, never more.
    const std::string lines = get_player_history_file_lines(nullptr, 1);
    if (lines.size() > 8 * size + 16)
        __builtin_trap();
    // "MM/DD/YYYY: " before a text of at least one line's worth of bytes.
    const std::string summary = get_player_history_summary(nullptr, 1, options % 6);
    if (summary.size() > 8 * size + 64)
        __builtin_trap();
}

}   // namespace

// The templates lie in "$MYCUSTDATA", so the fuzzer runs in a home of its
// own; the replaying test runs in the test program's.
#ifndef NEWS_FILE_FUZZ_REPLAY
#include "support/test_home.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    static TEST_HOME home;
    return 0;
}
#endif

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    DATABASE database("news_fuzz.lg");
    set_up(&database);
    check_news_page(data[0], data + 1, size - 1);
    check_history(data[0], data + 1, size - 1);
    app_state.database = nullptr;
    app_state.compress_report_html = true;
    install_txt_file_folder_provider({});
    clear_templates();
    return 0;
}
