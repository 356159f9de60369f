// world_geo_xml.h - the world geography file "world_default.xml": its
// reader, the export in the same vocabulary, the reload and update of an
// existing world from it, and the automatic regions.
#pragma once

#include <cstdint>

#include "platform/xml_parser.h"
#include "platform/vond_string.h"

class CITY;
class CONTINENT;
class FOLDER;
class NATION;
class REGION;
class STATE;
class WORLD;

constexpr int BASEBALL_QUALITY_COUNT = 6;   // nation qualities 0 to 5

// Fills a world from one geography document. Records join the world as the
// tags come (nations at their end tag); a record whose end tag never comes
// is left out. Element and attribute names compare without regard to case.
class WORLD_GEO_XML_PARSER : public XML_PARSER {
public:
    // Without a world both handlers do nothing.
    explicit WORLD_GEO_XML_PARSER(WORLD *world);
    ~WORLD_GEO_XML_PARSER() override;

    void start_tag(const char *name, const char **attributes) override;
    void end_tag(const char *name) override;

    // Cities below the minimum of their nation's quality are dropped; 0 is
    // no minimum.
    int32_t min_city_population[BASEBALL_QUALITY_COUNT] = {};

private:
    void start_continent(const char **attributes);
    void start_nation(const char **attributes);
    void start_state(const char **attributes);
    void start_city(const char **attributes);
    void start_region(const char **attributes);
    void end_continent();
    void end_nation();
    void end_state();
    void end_city();
    void end_region();
    // A nation dropped at its end tag takes the states added for it along.
    void remove_states_of(const NATION *nation);

    WORLD *world;
    CONTINENT *continent = nullptr;   // owned by the world once open
    NATION *nation = nullptr;         // owned here until its end tag
    STATE *state = nullptr;           // owned by the world
    CITY *city = nullptr;             // owned by the world
    REGION *region = nullptr;         // owned here until its end tag
    int32_t continent_language = 0;
    int32_t nation_language = 0;
    int32_t state_language = 0;
    int32_t city_language = 0;
    int32_t state_city_population = 0;
    int32_t nation_city_population = 0;
    int32_t nation_city_count = 0;
};

// Reads "world_default.xml" (the user's copy in "$MYCUSTDATA/database"
// first, else the installed one) into the world, then fills the automatic
// regions, completes region populations, sorts nations and regions and
// loads the flags. False when the file is missing (nothing logged) or the
// parse failed (logged; what was read stays).
bool import_from_xml(WORLD *world);
// The same on one document given as text, for tests and the fuzz target;
// the minimums come from the caller.
bool import_from_xml_text(WORLD *world, const char *text, int32_t length,
                          const int32_t (&min_city_population)[BASEBALL_QUALITY_COUNT]);

// Writes the world's geography as UTF-8 XML into "<file_name>" in folder.
// The name must be a plain file name. False with error_text set otherwise.
bool export_world_data_to_xml(WORLD *world, const FOLDER &folder, const char *file_name,
                              VOND_STRING *error_text);
// The exported text itself (internal characters), for the file writer and
// tests; date_text stands after "KVRN Dozeraduzodo ".
VOND_STRING make_world_xml_text(WORLD *world, const char *date_text);

// Bring a world in line with the geography file; true also when the file
// could not be read (nothing changes then).
bool reload_world_xml(WORLD *world, bool add_missing);
bool update_previous_version_world_xml(WORLD *world);
// Both on a scratch world already read, for tests.
void reload_world_from(WORLD *world, WORLD *scratch, bool add_missing);
void update_previous_version_world_from(WORLD *world, WORLD *scratch);

// Refills the nation lists of the "AUTO-REGION: Baseball Quality ..."
// regions from the nations' baseball quality.
void auto_regions(WORLD *world);
