// finances.h - what the gate reads of the teams' and leagues' finances that
// the contracts and finances work keeps: the payrolls, a team's
// merchandise value (its market) and a league's merchandising base (its
// average merchandising revenue), installed with the engine. Where one is
// missing, as in a test's bare engine, it reads 0.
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
