// person_ids.h - the ids of a person's own part, mapped to new ids after a
// purge or renumbering.
#pragma once

class ID_CHANGE_TABLE;
class PERSON;

// The name ids, the teams and organizations now and before, the leagues,
// both nations and the birth city.
void remap_person_ids(PERSON *person, const ID_CHANGE_TABLE *table);
