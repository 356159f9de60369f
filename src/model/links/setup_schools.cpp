// setup_schools.cpp - the default of the schools link: no school is read.
#include "model/links/setup.h"

namespace {

void no_schools(DATABASE *) {}

constexpr SETUP_SCHOOLS_LINK DEFAULT_LINK = {no_schools};

}   // namespace

SETUP_SCHOOLS_LINK setup_schools_link = DEFAULT_LINK;

void install_setup_schools_link(const SETUP_SCHOOLS_LINK *link)
{
    if (!link) {
        reset_setup_schools_link();
        return;
    }
    setup_schools_link.load_schools = link->load_schools ? link->load_schools : DEFAULT_LINK.load_schools;
}

void reset_setup_schools_link()
{
    setup_schools_link = DEFAULT_LINK;
}
