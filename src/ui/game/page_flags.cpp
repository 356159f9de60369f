// page_flags.cpp - the one-shot page flags.
#include "ui/game/page_flags.h"

bool team_colours_changed = false;
