// phrase_fill.h - a fixed sentence with its %-placeholders filled, each
// replaced once, at its first place; the routines that build their own
// sentences share it.
#pragma once

#include <initializer_list>

class GAME;
class VOND_STRING;

struct PHRASE_VALUE {
    const char *placeholder;   // "%n", "%hnr", ...
    const char *value;         // null as nothing
};

// One pass over the sentence: at each place the longest placeholder of the
// list that is still unused takes its value, so a value is never read for
// placeholders and "%h" never eats the start of "%hnr". A placeholder seen
// again, or not in the list, stays as it is written.
void fill_phrase(VOND_STRING *out, const char *sentence, std::initializer_list<PHRASE_VALUE> values);
// The filled sentence as the game's play-by-play; an empty one says nothing.
void write_filled_phrase(GAME *game, const char *sentence, std::initializer_list<PHRASE_VALUE> values);
