// finances.h - what the gate reads of the teams' and leagues' finances that
// the contracts and finances work keeps: the payrolls, a team's
// merchandise value and a league's merchandising base. Until that work
// installs its answers each reads 0, so a game books no merchandising
// revenue and no per-game expenses.
#pragma once

#include <cstdint>

class LEAGUE;
class TEAM;

struct GAME_FINANCES_LINK {
    int64_t (*payroll)(const TEAM *team) = nullptr;         // the organisation's salaries
    int64_t (*staff_payroll)(const TEAM *team) = nullptr;   // the team's and its affiliates' staff
    double (*merchandise_value)(const TEAM *team) = nullptr;
    double (*merchandising_base)(const LEAGUE *league) = nullptr;
};

const GAME_FINANCES_LINK &game_finances_link();
void set_game_finances_link(const GAME_FINANCES_LINK &link);
