// person_links.h - the anchor of a person's page that generated texts carry.
#pragma once

#include <string>

#include "platform/vond_string.h"

class PERSON;

// "<a href=\"../players/player_N.html\">Name</a>" (coaches and managers:
// "../coaches/"), the name escaped. Each result stays valid for the next
// two calls: the third-next call reuses its string.
const VOND_STRING &get_person_html_link(const PERSON &person);
// The same anchor appended to out, for a text that is built piece by piece.
void append_person_html_link(std::string *out, const PERSON &person);
