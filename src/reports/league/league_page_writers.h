// league_page_writers.h - the league pages in the report run's table of
// page writers, by report key.
#pragma once

struct REPORT_PAGE_WRITERS;

// Fills the keys of the league pages built so far: the home page (18), the
// standings (28), teams (33), players (22, and 23 by letter), the history
// entrance (17), the news articles (20), the news network's index (42),
// the scores (27), statistics (29), power rankings (30), the team batting
// (13), pitching (21) and fielding (14) reports, the injuries report (19),
// the financial report (15), the top prospects (37), top players (36),
// top systems (35) and the
// positional strength by teams (25) and by positions (24), the free agents
// (16), the rookie draft pool (26), the trading block (38), the waiver wire
// (39) and the available coaches (31).
void add_league_page_writers(REPORT_PAGE_WRITERS *writers);
