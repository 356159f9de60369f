// league_event.cpp - the league event's empty state.
#include "model/world/league_event.h"

LEAGUE_EVENT::LEAGUE_EVENT() = default;
