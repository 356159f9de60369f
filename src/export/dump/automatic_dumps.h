// automatic_dumps.h - the dumps the day step asks for on the first of each
// month and of each year, by the six switches of the league's settings.
#pragma once

#include <cstdint>

// kind 0: the monthly dumps of the month and year that ended, 1: the
// yearly ones. Each format switched on (CSV, Access, MySQL, in that order)
// is dumped with its fixed profile into
// $SAVEDGAMES/<league>/dump/dump_<year>_<month as two digits> or
// .../dump_<year>_yearly; nothing goes to a server.
void run_automatic_dumps(int32_t kind, int32_t month, int32_t year);
