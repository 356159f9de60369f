// person_links.cpp - the page anchor of a person, in its own ring of
// strings so that a line may hold the links of several persons.
#include "model/people/person_links.h"

#include "model/people/person.h"
#include "utilities/number_text.h"
#include "utilities/string_ring.h"

namespace {

constexpr int PERSON_LINK_RING_SIZE = 3;

} // namespace

const VOND_STRING &get_person_html_link(const PERSON &person)
{
    static STRING_RING<PERSON_LINK_RING_SIZE> ring;
    VOND_STRING &link = ring.next();
    person.write_html_link();
    link.set(shared_url_buffer);
    return link;
}
