// report_page_writers.cpp - the table of the report run's page writers.
#include "reports/engine/report_page_writers.h"

#include "reports/engine/game_log_page.h"
#include "reports/engine/news_pages.h"
#include "reports/engine/schedule_grid_report.h"
#include "reports/history/history_page_writers.h"
#include "reports/league/league_page_writers.h"
#include "reports/players/player_report_page.h"
#include "reports/teams/team_report_page.h"

namespace {

// The news page kind a key writes; -1 for a key of another page.
int32_t news_kind_of_key(int32_t key)
{
    switch (key) {
    case 62: return 4;    // league transactions
    case 58: return 5;    // all league transactions
    case 61: return 6;    // league news
    case 60: return 7;    // league injuries
    case 59: return 8;    // draft log
    case 67: return 9;    // team transactions
    case 63: return 10;   // all team transactions
    case 66: return 11;   // team news
    case 65: return 12;   // team injuries
    case 64: return 13;   // team development
    case 99: return 0;    // archives: league transactions, injuries,
    case 98: return 1;    // team transactions, injuries
    case 101: return 2;
    case 100: return 3;
    default: return -1;
    }
}

std::string news_page(const REPORT_PAGE_REQUEST &request)
{
    const int32_t kind = news_kind_of_key(request.key);
    if (kind < 0)
        return {};
    const bool is_team = (kind >= 9 && kind <= 13) || kind == 2 || kind == 3;
    const int32_t owner = is_team ? request.team_id : request.league_id;
    // The injury archives pass -1 where the transaction archives pass 0;
    // the current transactions take the month asked for (0: the latest).
    const int32_t month = kind == 1 || kind == 3 ? -1 : kind <= 3 ? 0 : request.month;
    const int16_t year = static_cast<int16_t>(request.year);
    return convert_txt_news_file_to_html(kind, owner, month, year, NEWS_PAGE_MODE_REPORT).c_str();
}

std::string schedule_grid_page(const REPORT_PAGE_REQUEST &request)
{
    return write_schedule_grid_report(request.league_id).c_str();
}

std::string game_log_page(const REPORT_PAGE_REQUEST &request)
{
    return make_game_log_page(request.game_id);
}

} // namespace

REPORT_PAGE_WRITERS report_page_writers = landed_report_page_writers();

REPORT_PAGE_WRITERS landed_report_page_writers()
{
    REPORT_PAGE_WRITERS writers;
    for (int32_t key = 0; key < REPORT_KEY_COUNT; ++key)
        if (news_kind_of_key(key) >= 0)
            writers.by_key[key] = news_page;
    writers.by_key[REPORT_KEY_SCHEDULE_GRID] = schedule_grid_page;
    writers.by_key[REPORT_KEY_GAME_LOG_FILE] = game_log_page;
    add_league_page_writers(&writers);
    add_person_page_writers(&writers);
    add_history_page_writers(&writers);
    add_team_page_writers(&writers);
    return writers;
}

void reset_report_page_writers()
{
    report_page_writers = landed_report_page_writers();
}

std::string write_report_page(const REPORT_PAGE_REQUEST &request)
{
    REPORT_PAGE_WRITER writer = nullptr;
    if (request.history_type >= 0)
        writer = report_page_writers.history;
    else if (request.key >= 0 && request.key < REPORT_KEY_COUNT)
        writer = report_page_writers.by_key[request.key];
    return writer ? writer(request) : std::string();
}
