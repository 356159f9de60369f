// history_page_writers.h - the history dispatcher in the report run's
// table of page writers.
#pragma once

struct REPORT_PAGE_WRITERS;

// Sets the table's history writer: the request's letter, history type,
// league, sub league, division, team, year, leaderboard group (category),
// statistic (code) and accomplishment page (number) to make_history_report.
void add_history_page_writers(REPORT_PAGE_WRITERS *writers);
