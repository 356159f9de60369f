// person_links.h - the anchor of a person's page that generated texts carry.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/vond_string.h"

class PERSON;

// "<a href=\"../players/player_N.html\">Name</a>" (coaches and managers:
// "../coaches/"), the name escaped. Each result stays valid for the next
// two calls: the third-next call reuses its string.
const VOND_STRING &get_person_html_link(const PERSON &person);
// The same anchor appended to out, for a text that is built piece by piece.
void append_person_html_link(std::string *out, const PERSON &person);
// The same anchor as kept for the person: good until an anchor is asked
// of another person whose id shares its kept slot (ids 2048 apart).
std::string_view person_html_link(const PERSON &person);

// What a person's name texts are made of: his id and person type (the page
// name, the folder) and his names, by the person's names revision and the
// names table's texts revision. A text kept from a person stays good while
// describes() holds.
struct PERSON_NAME_SOURCE {
    bool made = false;
    uint8_t person_type = 0;
    int32_t player_id = 0;
    uint32_t names_revision = 0;
    uint64_t texts_revision = 0;

    bool describes(const PERSON &person) const;
    void take(const PERSON &person);
};
