// setup_schools.cpp - the defaults of the schools and weather links: no
// school and no weather record is read.
#include "model/links/setup.h"

namespace {

// The database pointer is not read, so until a reader is installed even a null one does no harm.
void no_schools(DATABASE *) {}
void no_weather(DATABASE *) {}

constexpr SETUP_SCHOOLS_LINK DEFAULT_SETUP_SCHOOLS_LINK = {no_schools};
constexpr SETUP_WEATHER_LINK DEFAULT_WEATHER_LINK = {no_weather};

}   // namespace

SETUP_SCHOOLS_LINK setup_schools_link = DEFAULT_SETUP_SCHOOLS_LINK;

void install_setup_schools_link(const SETUP_SCHOOLS_LINK *link)
{
    if (!link) {
        reset_setup_schools_link();
        return;
    }
    // The choice is made afresh on each install: a link with a null load_schools replaces an
    // installed reader with no_schools.
    setup_schools_link.load_schools = link->load_schools ? link->load_schools : DEFAULT_SETUP_SCHOOLS_LINK.load_schools;
}

void reset_setup_schools_link()
{
    setup_schools_link = DEFAULT_SETUP_SCHOOLS_LINK;
}

SETUP_WEATHER_LINK setup_weather_link = DEFAULT_WEATHER_LINK;

// Schools and weather share this file but no state, so each link must be installed and reset on
// its own.
void install_setup_weather_link(const SETUP_WEATHER_LINK *link)
{
    if (!link) {
        reset_setup_weather_link();
        return;
    }
    setup_weather_link.load_weather_table =
        link->load_weather_table ? link->load_weather_table : DEFAULT_WEATHER_LINK.load_weather_table;
}

void reset_setup_weather_link()
{
    setup_weather_link = DEFAULT_WEATHER_LINK;
}
