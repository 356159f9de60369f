// clock_seam.cpp - the state behind the clock seam.
#include "platform/clock_seam.h"

#include <chrono>
#include <thread>

int clock_seam_armed = 0;

namespace {

struct CLOCK_SEAM_STATE {
    uint64_t step_ms = 0;
    uint64_t added_ms = 0;
    int pump_wait_ms = 0;
    int64_t pumps = 0;
};

CLOCK_SEAM_STATE &clock_seam_state()
{
    static CLOCK_SEAM_STATE seam;
    return seam;
}

}   // namespace

uint64_t slowed_ticks_when_armed(uint64_t ticks)
{
    CLOCK_SEAM_STATE &seam = clock_seam_state();
    seam.added_ms += seam.step_ms;
    return ticks + seam.added_ms;
}

void slow_pump_when_armed()
{
    CLOCK_SEAM_STATE &seam = clock_seam_state();
    ++seam.pumps;
    if (seam.pump_wait_ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(seam.pump_wait_ms));
}

void slow_clock(uint64_t ms_per_read, int pump_wait_ms)
{
    CLOCK_SEAM_STATE &seam = clock_seam_state();
    seam = CLOCK_SEAM_STATE();
    seam.step_ms = ms_per_read;
    seam.pump_wait_ms = pump_wait_ms;
    clock_seam_armed = 1;
}

void disarm_clock_seam()
{
    clock_seam_armed = 0;
}

int64_t slowed_pumps_counted()
{
    return clock_seam_state().pumps;
}
