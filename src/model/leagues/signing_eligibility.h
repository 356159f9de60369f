// signing_eligibility.h - what the league's signing rules share with the
// team's foreigner counts: the counts of a list and the nation-list test.
#pragma once

#include <cstdint>
#include <vector>

class NATION;

// Of a roster list: the slots naming an existing player, and how many of
// them are foreign, split into pitchers and others.
struct FOREIGNER_COUNTS {
    int players = 0;
    int foreigners = 0;
    int foreign_pitchers = 0;
    int foreign_hitters = 0;
};

// True when a nation of the list carries the id.
bool nation_list_contains(const std::vector<NATION *> &list, int32_t nation_id);
