// team_payroll.h - what a team pays its players and its staff this season,
// in the league's currency.
#pragma once

#include <cstdint>

class PTRARRAY;
class TEAM;

// This season's salaries of the major-league contracts of the list's
// players, or of the organization's roster without one (which refills the
// team's players), summed in 64 bits and rounded up as a money amount.
int32_t get_payroll(TEAM *team, const PTRARRAY *list = nullptr);
// The contract salaries of the coaches in the team's staff slots.
int32_t get_staff_payroll(const TEAM &team);
