// schedule_evaluation_page.h - a schedule's balance: every team's games by
// type at home and away, and its regular-season games against each
// opponent by day of the week.
#pragma once

#include <cstdint>
#include <string>

// league_<id>_schedule_evaluation.html; empty when no page was written (no
// such league, or the file could not be made).
std::string evaluate_schedule(int32_t league_id);
