// league_structure_news.h - the "BREAKING NEWS" of a league that changes
// its shape or its rules, with the dated note its history page lists.
#pragma once

class LEAGUE;

// Change kinds of the league's structure news (and of its dated notes).
enum LEAGUE_STRUCTURE_CHANGE : int {
    STRUCTURE_REALIGNMENT = -1,
    STRUCTURE_EXPANSION = 0,
    STRUCTURE_RELOCATION = 1,
    STRUCTURE_NEW_NICKNAME = 2,
    STRUCTURE_SCHEDULE_LENGTH = 3,
    STRUCTURE_ACTIVE_ROSTER = 4,
    STRUCTURE_EXPANDED_ROSTER = 5,
    STRUCTURE_SECONDARY_ROSTER = 6,
    STRUCTURE_DISABLED_LIST = 7,
    STRUCTURE_DESIGNATED_HITTER = 8,
    STRUCTURE_DEMOTION_RIGHT = 9,
    STRUCTURE_OPTIONS = 10,
    STRUCTURE_DFA_PERIOD = 11,
    STRUCTURE_WAIVER_PERIOD = 12,
    STRUCTURE_FREE_AGENCY = 13,
    STRUCTURE_ARBITRATION = 14,
    STRUCTURE_LOWER_MOUND = 15,
    STRUCTURE_HIGHER_MOUND = 16,
};

// Called once the league holds the new value. increase tells an increase
// from a decrease where the kind has both; number is the games added
// (schedule), the club's id (relocation, nickname) or the sub-league's
// index (designated hitter). Other kinds send nothing.
void send_league_structure_news(int kind, LEAGUE *league, bool increase, int number);
