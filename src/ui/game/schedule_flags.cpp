// schedule_flags.cpp - the schedule page's process-wide switches.
#include "ui/game/schedule_flags.h"

bool hide_scores = false;
bool schedule_jump_to_today = false;
