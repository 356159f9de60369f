// record_name.h - the name field of a saved view or filter, set from any
// text.
#pragma once

// The names of saved views and filters hold 255 characters and the
// terminator.
constexpr int RECORD_NAME_SIZE = 256;

// Copies at most 255 characters of text (null gives the empty name) into a
// name of RECORD_NAME_SIZE bytes.
void set_record_name(char *name, const char *text);
