// person_page_writers.cpp - the person pages in the report run's table of
// page writers, by report key.
#include "reports/engine/report_page_writers.h"
#include "reports/players/coach_report_page.h"
#include "reports/players/player_report_page.h"
#include "reports/players/player_report_parts.h"

namespace {

// The page's file name when the page was written, else "".
std::string player_report(const REPORT_PAGE_REQUEST &request)
{
    VOND_STRING name;
    return write_player_report_page(request.person_id, &name) ? name.c_str() : "";
}

std::string coach_report(const REPORT_PAGE_REQUEST &request)
{
    VOND_STRING name;
    return write_coach_report_page(request.person_id, &name) ? name.c_str() : "";
}

std::string human_manager_report(const REPORT_PAGE_REQUEST &request)
{
    VOND_STRING name;
    return write_human_manager_report_page(request.person_id, &name) ? name.c_str() : "";
}

}   // namespace

void add_person_page_writers(REPORT_PAGE_WRITERS *writers)
{
    writers->by_key[REPORT_KEY_PLAYER_REPORT] = player_report;
    writers->by_key[REPORT_KEY_COACH_REPORT] = coach_report;
    writers->by_key[REPORT_KEY_HUMAN_MANAGER_REPORT] = human_manager_report;
}
