// usage_events.cpp - the usage events counted this run.
#include "app/usage_events.h"

#include <map>
#include <utility>

#include "app/app_state.h"

namespace {

// Counts events by kind and id in a map created at first use; counting stops while tracking is
// off, but earlier counts can still be read.
std::map<std::pair<int32_t, int32_t>, int32_t> &usage_events()
{
    static std::map<std::pair<int32_t, int32_t>, int32_t> events;
    return events;
}

}  // namespace

void count_usage_event(int32_t kind, int32_t id)
{
    if (app_state.usage_tracking)
        ++usage_events()[{kind, id}];
}

int32_t usage_event_count(int32_t kind, int32_t id)
{
    // Looked up with find, since [] would add a zero entry for an unknown event.
    const auto found = usage_events().find({kind, id});
    return found == usage_events().end() ? 0 : found->second;
}

void clear_usage_events()
{
    usage_events().clear();
}
