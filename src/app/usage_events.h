// usage_events.h - the count of what the player uses (kind and id, e.g. a
// kind of new game), kept for this run while usage tracking is on. Nothing
// is sent anywhere.
#pragma once

#include <cstdint>

void count_usage_event(int32_t kind, int32_t id);
// How often the event was counted this run.
int32_t usage_event_count(int32_t kind, int32_t id);
void clear_usage_events();
