// event_mapping.h - turns the back ends' portable events into the input
// state, typed characters and close requests; both back ends feed it, so
// tests run the same translation as the real window.
#pragma once

#include <vector>

#include "platform/backend.h"

void dispatch_input_event(const INPUT_EVENT &event);

// The pump's side: every event is taken in order, but the widgets read the
// input state once a frame, so a frame takes events only up to the first
// that would overwrite what it already took (a second button change, or a
// move after one, or a second key press); the rest wait for the next frame.
void queue_input_events(std::vector<INPUT_EVENT> *events);   // moved in, emptied
// Dispatches one frame's events; true when more wait for the next frame.
bool dispatch_frame_input();
bool has_waiting_input();
// Forgets the waiting events (a new back end, tests).
void drop_waiting_input();

// The character a key press types by itself, for the keys that window
// systems send no text for; 0 for none. Only letters become Ctrl
// characters (Ctrl+C types "c"); Enter types 10.
int character_of_key(const INPUT_EVENT &key_event);
