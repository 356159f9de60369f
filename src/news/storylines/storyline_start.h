// storyline_start.h - how storylines start: the trigger call the game
// routines make, the start through the database's engine, the order by
// usage that brings rarely used storylines and articles first, and the
// events the league events fire.
#pragma once

#include <cstdint>

#include "model/world/ongoing_story.h"
#include "model/world/storyline_events.h"
#include "platform/owned_ptr_array.h"

class DATABASE;
class LEAGUE;
class STORYLINE;
class STORYLINE_ARTICLE;

// The trigger link's member: traces the event's name (storyline trace
// only), then starts with the league as the first subject and the three
// pairs after it. True when a storyline started.
bool trigger_storyline_event(STORYLINE_TRIGGER_EVENT event, DATABASE *database, const LEAGUE *league,
                             STORYLINE_SUBJECT_PAIR first, STORYLINE_SUBJECT_PAIR second,
                             STORYLINE_SUBJECT_PAIR third);

// A start through the database's engine; false without a database or an
// engine, and while the database's storylines are off.
bool start_storyline(int32_t event, DATABASE *database, const STORYLINE_SUBJECT_PAIRS &pairs);

// The event of a league event's type, 1 to 30; NOT_SET for any other. The
// day step fires those of types 1 to 20; the awards (21 to 30) fire from
// their own routines.
STORYLINE_TRIGGER_EVENT league_event_trigger_code(int32_t event_type);

// Least used first; equal counts come in random order: the list is
// shuffled with the game's generator, then sorted stably by usage.
void sort_storylines_by_usage(OWNED_PTRARRAY<STORYLINE> *storylines);
void sort_articles_by_usage(OWNED_PTRARRAY<STORYLINE_ARTICLE> *articles);
