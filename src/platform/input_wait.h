// input_wait.h - what ends a real-time wait of the headless back end besides
// its timeout: traffic on the TCP layer's sockets or a termination signal.
#pragma once

// The TCP layer adds each socket it opens or accepts and removes it when it
// closes it.
void watch_descriptor(int descriptor);
void unwatch_descriptor(int descriptor);
int watched_descriptor_count();

// Waits at most timeout_ms of real time until a watched descriptor is ready
// (readable, or closed by its peer) or a termination signal arrives; true
// when one of them ended the wait.
bool wait_for_descriptors(int timeout_ms);
