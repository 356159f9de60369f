// historical_person.h - the person rules players and managers share: birth
// date (29 February as 28, a missing year from the import year), names,
// nation and city of birth, height in centimetres, weight and handedness,
// from a Master row.
#pragma once

#include <cstdint>

#include "history_import/historical_row.h"

class DATABASE;
class PERSON;

void set_historical_person(DATABASE *database, PERSON *person, const HISTORICAL_ROW &row, int32_t import_year);

// The age on 1 January of the import year; someone younger than 15 is
// moved to be born 21 years plus his experience before the world's year.
void correct_historical_minimum_age(DATABASE *database, PERSON *person, int32_t import_year);
