// league_event_news.h - the news of the league calendar's events: drafts
// with their first picks and best prospects, deadlines, the phases of the
// season with their games and pairings, free agency and the meetings.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class LEAGUE;
class TEAM;

// A first-round pairing; null for a side without a team.
struct PLAYOFF_PAIR {
    const TEAM *first = nullptr;
    const TEAM *second = nullptr;
};

// The end of the regular season's list: every team linked, "BYE" for a
// missing one, " and " inside the last pairing.
std::string get_pairing_list(const std::vector<PLAYOFF_PAIR> &pairs);
// The playoffs' list: "a versus b", a lone team with " (BYE)", " and "
// before the last pairing.
std::string get_matchup_list(const std::vector<PLAYOFF_PAIR> &pairs);

// Event types 1..19 of the league calendar; other types send nothing.
// "Playoffs begin" is not told while the league's playoffs are disabled,
// the All-Star rosters only once the first all-star team is set. The
// offseason's news is followed by the arbitration notice where the league
// has arbitration and financials.
void send_league_event_message(int32_t event_type, LEAGUE *league);
