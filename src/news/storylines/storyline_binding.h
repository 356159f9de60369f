// storyline_binding.h - finding the players, teams, staff and leagues a
// storyline names: the given subjects are checked and kept, every other
// data object is drawn at random among the league's fitting candidates.
#pragma once

#include <vector>

#include "model/world/ongoing_story.h"
#include "news/storylines/storyline.h"

class DATABASE;

// The engine's subject binder: true at once for a storyline without data
// objects (the slots keep the given subjects), false without a database,
// else bind_storyline_subjects.
bool storyline_binding_callback(DATABASE *database, const std::vector<STORYLINE_DATA_OBJECT> &objects,
                                STORYLINE_SUBJECT_SLOTS *slots, bool forcing);

// The first slot must hold the league. True when every data object found
// its subject; the slots then hold the league, the data objects' subjects
// in their order, and the rest of what was given or derived. False leaves
// the slots as they were. Forcing tests no data-object condition but still
// needs candidates. Draws use the game's generator, also for bindings that
// fail later. Not reentrant: one candidate list serves every call.
bool bind_storyline_subjects(DATABASE *database, const std::vector<STORYLINE_DATA_OBJECT> &objects,
                             STORYLINE_SUBJECT_SLOTS *slots, bool forcing);
