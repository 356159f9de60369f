// page_transitions.h - installing the pending pages of every area with a
// fade or slide effect. Effects block while they run: they draw snapshots
// of the old and new screens into the screen image and present each picture
// until the manager's transition time has passed.
#pragma once

#include <cstdint>

class PAGE_MANAGER;

// Code 10 only switches; 11 to 17 fade, 18 to 32 slide. A transition time
// of 0 or less switches at once. first_area is the area that returned the
// code; installing starts there and wraps around.
void run_page_transition(PAGE_MANAGER *manager, int code, int first_area);

// The blend level (0..255) after elapsed_ms of time_ms; 255 once done.
int transition_level(int64_t elapsed_ms, int32_t time_ms);
// The slide offset in whole pixels after elapsed_ms (capped at time_ms) of
// a distance of size pixels.
int slide_offset(int64_t elapsed_ms, int32_t time_ms, int size);
