// league_event_news.h - the news of the league calendar's events: drafts
// with their first picks and best prospects, deadlines, the phases of the
// season with their games and pairings, free agency and the meetings.
#pragma once

#include <cstdint>

class LEAGUE;

// Event types 1..19 of the league calendar; other types send nothing.
// "Playoffs begin" is not told while the league's playoffs are disabled,
// the All-Star rosters only once the first all-star team is set. The
// offseason's news is followed by the arbitration notice where the league
// has arbitration and financials.
void send_league_event_message(int32_t event_type, LEAGUE *league);
