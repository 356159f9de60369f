// value_comparisons.h - list comparators over plain values: dates, 16-bit
// keys and draft slots. Larger first with a flag of 0, smaller first
// otherwise (a later date is the larger); equal values compare equal.
#pragma once

#include <cstdint>

// Elements point to CALENDAR_DATE; the day, time of day counting.
int16_t compare_dates(const void *a, const void *b, intptr_t ascending);
// Elements point to int16_t.
int16_t compare_short_keys(const void *a, const void *b, intptr_t ascending);
// Elements point to two int32_t, round and pick, ranked as round x 500 + pick.
int16_t compare_draft_slots(const void *a, const void *b, intptr_t ascending);
