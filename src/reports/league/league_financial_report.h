// league_financial_report.h - league_<id>_financial_report.html: the
// league's teams ranked by payroll, attendance, gate, media and
// merchandising revenue and budget, its 25 best-paid players, and each
// team's financial statement in name order.
#pragma once

#include <cstdint>
#include <string>

// The file name, also when nothing was written (an unknown league, a file
// that cannot be made).
std::string make_league_financial_report(int32_t league_id);
