// storyline_tools.h - the storyline writer's tools: the clipboard import,
// starting storylines on demand, publishing everything pending, listing
// the running stories, and the order by id of the storylines list.
#pragma once

#include <cstdint>

class DATABASE;
class STORYLINE;
class STORYLINE_ENGINE;

// The clipboard's text read as storyline XML; the check runs after a good
// read. False for an empty clipboard or a read with errors.
bool import_from_clipboard(STORYLINE_ENGINE *engine);

// Starts each storyline (only those whose id equals the text when one is
// given) once, forced, with the main league as its first subject; with
// proceed set, everything pending is published before and after each
// start. The number of storylines started.
int32_t test_storylines(DATABASE *database, bool proceed, const char *storyline_id);

// Publishes every pending article day by day from the world's date until
// no story has one that can still come; stories waiting for a reply stay
// waiting. Stops after ten years of days at most. The number published.
int32_t proceed_all_to_end(DATABASE *database);

// The unfinished running stories, each traced in storyline trace mode.
int32_t list_ongoing(DATABASE *database);

// A storyline without an id first; else the ids byte by byte.
int compare_storyline_ids(const STORYLINE *first, const STORYLINE *second);
