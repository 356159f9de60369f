// historical_person.h - the person rules players and managers share: birth
// date (29 February as 28, a missing year from the import year), names,
// nation and city of birth, height in centimetres, weight and handedness,
// from a Master row.
#pragma once

#include <cstdint>

#include "history_import/historical_row.h"
#include "utilities/calendar_date.h"

class DATABASE;
class PERSON;

void set_historical_person(DATABASE *database, PERSON *person, const HISTORICAL_ROW &row, int32_t import_year);

// The age on 1 January of the import year; someone younger than 15 is
// moved to be born 21 years plus his experience before the world's year.
void correct_historical_minimum_age(DATABASE *database, PERSON *person, int32_t import_year);

// The birth year moved to year (0 when negative), the day cleared to 0 when
// the month of the new year lacks it.
void set_historical_birth_year(PERSON *person, int32_t year);
void shift_historical_birth_year(PERSON *person, int32_t years);
// Whole years of age on the day; a birth day cleared to 0 counts from the
// month's first, so the cleared day does not make him newborn.
int16_t historical_age_on(const CALENDAR_DATE &birth, const CALENDAR_DATE &day);
CALENDAR_DATE first_of_year(int32_t year);
