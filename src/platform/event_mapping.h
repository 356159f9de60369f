// event_mapping.h - turns the back ends' portable events into the input
// state, typed characters and close requests; both back ends feed it, so
// tests run the same translation as the real window.
#pragma once

#include "platform/backend.h"

void dispatch_input_event(const INPUT_EVENT &event);

// The character a key press types by itself, for the keys that window
// systems send no text for; 0 for none. Only letters become Ctrl
// characters (Ctrl+C types "c"); Enter types 10.
int character_of_key(const INPUT_EVENT &key_event);
