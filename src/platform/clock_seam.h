// clock_seam.h - a switch for tests that slows the program's tick source
// and its message pump, as on a loaded or slow machine: each read of the
// ticks comes later than the one before by a set step, and each pump waits
// first. Whatever the game decides must not change with it.
#pragma once

#include <cstdint>

// Non-zero only while a test has the seam armed, so an unarmed read costs a
// load and a branch that is always predicted right.
extern int clock_seam_armed;

// The back end's ticks as the armed seam gives them.
uint64_t slowed_ticks_when_armed(uint64_t ticks);
// The armed seam's wait before a pump.
void slow_pump_when_armed();

// Tests only. Every read of the ticks adds ms_per_read to all later ones;
// every pump of messages first waits pump_wait_ms of real time.
void slow_clock(uint64_t ms_per_read, int pump_wait_ms);
void disarm_clock_seam();
// The pumps waited for since the seam was armed (kept once disarmed).
int64_t slowed_pumps_counted();
