// schedule_generator.cpp - the schedule generator's start: it builds nothing
// yet, so it keeps none of its settings.
#include "model/leagues/schedule/schedule_generator.h"

SCHEDULE_GENERATOR2::SCHEDULE_GENERATOR2(int32_t, int32_t, const CALENDAR_DATE &, int32_t, int16_t) {}

bool SCHEDULE_GENERATOR2::generate()
{
    return false;
}
