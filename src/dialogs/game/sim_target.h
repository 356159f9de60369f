// sim_target.h - where a multi-day simulation stops: the one stop test that
// the simulation page and the simple day loop both make between days.
#pragma once

#include <cstdint>

#include "dialogs/links/sim_page.h"
#include "utilities/calendar_date.h"

class WORLD;

// The target codes; the negative ones are also the link commands that
// start them, so they never change.
constexpr int32_t SIM_TARGET_DATE = SIM_PAGE_TARGET_DATE;   // until a date
constexpr int32_t SIM_TARGET_NEXT_WEEK = -1018;           // until the next Monday
constexpr int32_t SIM_TARGET_NEXT_MONTH = -1019;
constexpr int32_t SIM_TARGET_NEXT_YEAR = -1020;
constexpr int32_t SIM_TARGET_END_OF_PLAYOFFS = -1021;     // until the league's offseason
constexpr int32_t SIM_TARGET_EVENT = -1022;               // until a league event of a type

struct SIM_TARGET {
    int32_t kind = SIM_TARGET_DATE;
    int32_t argument = 0;   // the event type of SIM_TARGET_EVENT
    CALENDAR_DATE date;     // the target date; the starting day of SIM_TARGET_NEXT_WEEK
};

// True once the date target is reached: the current day is the target day
// or lies after it, so a date already passed plays nothing.
bool sim_date_reached(const WORLD &world, const SIM_TARGET &target);

// The test made at a day boundary, day_start being the date before this
// step's day moved on: the target (in the order week, date, month, year,
// end of playoffs, event; the last two for the application's current
// league), then a raised simulation interrupt, then Escape as the last
// key. The key is cleared when the test holds.
bool sim_target_reached(const WORLD &world, const SIM_TARGET &target, const CALENDAR_DATE &day_start);
