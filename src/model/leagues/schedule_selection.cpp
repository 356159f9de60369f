// schedule_selection.cpp - a league's schedule from the ready-made schedule
// files. Its start: no file is looked for yet, so none is imported.
#include "model/leagues/league.h"

bool LEAGUE::load_default_schedule(bool)
{
    return false;
}
