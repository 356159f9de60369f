// picture_batches.h - the fictional pictures of a whole league (or of all
// leagues, filter -1) thrown away and made anew, or brought up to date, in
// one batch the user may cancel with Escape; and one person's picture state
// told in a message box.
#pragma once

#include <cstdint>
#include <string>

class PERSON;
class WORLD;

// Every run first selects under a plain progress dialog, then draws the
// selected pictures under one that Escape stops. The update runs answer
// false when Escape stopped them, else true (also when they do not run).
void generate_faces(int32_t league_id);
bool players_update_all_faces(int32_t league_id, bool force);
void reset_coach_pictures(int32_t league_id);
void reset_manager_pictures(int32_t league_id);
bool coaches_update_all_faces(int32_t league_id, bool force);
bool human_managers_update_all_faces(int32_t league_id, bool force);

// Fresh face pictures for the league's players once it is built, when the
// world asks for them; Escape stops it.
void generate_fictional_pictures(WORLD *world);

// The picture fields of the person as one text, in the order the status
// report shows them.
std::string person_picture_status_text(PERSON *person);
// Shows that text in an "Info" box; false without a person.
bool get_person_picture_status(PERSON *person);

// Told after each picture of a drawing pass (0-based index) with the text
// the progress dialog then shows, so a test can press Escape at a chosen
// picture; null by default.
extern void (*picture_batch_observer)(int32_t index, const char *progress_text);
