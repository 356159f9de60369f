// history_page_writers.cpp - the report run's history writer.
#include "reports/history/history_page_writers.h"

#include "reports/engine/report_page_writers.h"
#include "reports/history/history_report.h"

namespace {

// Connects the report run to the history reports: history_page unpacks a request into the
// arguments of make_history_report, narrowing category, code and number to 16 bits, and
// add_history_page_writers stores it in the table, which must not be null.
std::string history_page(const REPORT_PAGE_REQUEST &request)
{
    return make_history_report(request.letter.c_str(), request.history_type, request.league_id, request.sub_league,
                               request.division, request.team_id, request.year,
                               static_cast<int16_t>(request.category), static_cast<int16_t>(request.code),
                               static_cast<int16_t>(request.number));
}

}   // namespace

void add_history_page_writers(REPORT_PAGE_WRITERS *writers)
{
    writers->history = history_page;
}
