// person_attributes.h - a new person's character: the personality bytes,
// lifted for the talent tiers of the player being created.
#pragma once

class PERSON;

// Reads the tier flags of the creation state; a caller outside player
// creation clears them first.
void generate_person_attributes(PERSON *person);
