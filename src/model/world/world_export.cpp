// world_export.cpp - export_world_data_to_xml: a world's geography written
// in the vocabulary of the geography reader, so that the file reads back.
#include <cstdio>
#include <cstring>
#include <string>

#include "model/world/city.h"
#include "model/world/continent.h"
#include "model/world/nation.h"
#include "model/world/region.h"
#include "model/world/state.h"
#include "model/world/world.h"
#include "model/world/world_geo_xml.h"
#include "platform/folder.h"
#include "platform/text_encoding.h"
#include "ui/game/progress_dialog.h"
#include "utilities/date_text.h"
#include "utilities/file_utilities.h"
#include "utilities/program_log.h"

namespace {

// One line being written: tabs, the element and its attributes.
class XML_LINE {
public:
    // The tag's start goes out at once, so calls must follow the order of the text: attributes
    // first, then open or empty, and only then any child line. Nothing closes the tag by itself.
    XML_LINE(VOND_STRING *out, int tabs, const char *element) : out(out)
    {
        for (int i = 0; i < tabs; ++i)
            out->append("\t");
        out->append("<");
        out->append(element);
    }
    XML_LINE &number(const char *name, long value)
    {
        char text[32];
        std::snprintf(text, sizeof text, "%ld", value);
        return raw(name, text);
    }
    // Free text such as names goes through here to be escaped; raw writes its value as it stands,
    // so it suits only values that need no escaping.
    XML_LINE &text(const char *name, const VOND_STRING &value)
    {
        return raw(name, html_escape_text_b(value.c_str()));
    }
    XML_LINE &raw(const char *name, const char *value)
    {
        out->append(" ");
        out->append(name);
        out->append("=\"");
        out->append(value);
        out->append("\"");
        return *this;
    }
    // Both attributes appear or neither does. A record without a valid zone is written without
    // them instead of with a made-up value.
    XML_LINE &time_zone(const GEOGRAPHIC_BASE &record)
    {
        if (!record.has_valid_time_zone())
            return *this;
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", static_cast<double>(record.time_zone));
        raw("time_zone", text);
        return raw("observes_dst", record.observes_dst ? "1" : "0");
    }
    // Seven decimals, with a leading zero dropped: 0.5 becomes .5000000, while 41.25 becomes
    // 41.2500000. A value of -0.5 starts with the minus sign and keeps its zero.
    XML_LINE &coordinate(const char *name, double value)
    {
        char text[64];
        std::snprintf(text, sizeof text, "%.*lf", 7, value);
        return raw(name, text[0] == '0' ? text + 1 : text);
    }
    // Leaves the element open for children, so each call needs a matching end_tag with the same
    // name later. After empty there must be none.
    void open() { out->append(">\n"); }
    void empty() { out->append(" />\n"); }

private:
    VOND_STRING *out;
};

void end_tag(VOND_STRING *out, int tabs, const char *element)
{
    for (int i = 0; i < tabs; ++i)
        out->append("\t");
    out->append("</");
    out->append(element);
    out->append(">\n");
}

// The nation's own shares win, then its continent's, and 0 is written when neither has any.
int32_t nation_language(const NATION &nation)
{
    if (nation.language_shares)
        return nation.own_main_language();
    if (nation.continent && nation.continent->language_shares)
        return nation.continent->own_main_language();
    return 0;
}

void write_city(VOND_STRING *out, const CITY &city)
{
    XML_LINE line(out, 4, "CITY");
    line.number("id", city.id).text("name", city.name).number("pop", city.population);
    line.coordinate("lat", city.latitude).coordinate("long", city.longitude);
    line.text("abbr", city.abbreviation).time_zone(city);
    // An altitude of zero or below gets no attribute at all.
    if (city.altitude > 0) {
        char text[16];
        std::snprintf(text, sizeof text, "%hd", static_cast<short>(city.altitude));
        line.raw("altitude", text);
    }
    line.empty();
}

// Writes the nation with everything under it: states are picked from the world's list by their
// nation pointer, and cities by their state pointer. A city with no state therefore does not
// appear.
void write_nation(VOND_STRING *out, WORLD *world, const NATION &nation)
{
    XML_LINE line(out, 2, "NATION");
    line.number("id", nation.id).text("name", nation.name);
    // Left out when it equals the full name, so a missing attribute means the two are the same.
    if (!nation.short_name.equals(nation.name))
        line.text("short", nation.short_name);
    line.number("pop", nation.population).number("lid", nation_language(nation));
    line.number("gender", nation.gender).number("bbqual", nation.baseball_quality);
    line.text("abbr", nation.abbreviation).text("dem", nation.demonym).time_zone(nation);
    // Written too, so that an export can stand as the shipped file.
    if (nation.use_hardcoded_ml_player_origins)
        line.raw("use_hardcoded_ml_player_origins", "1");
    if (nation.this_is_the_usa)
        line.raw("this_is_the_usa", "1");
    // Ends the NATION start tag. The lines below write to the same string, so further nation
    // attributes must go above this call.
    line.open();
    if (nation.capital != 0)
        XML_LINE(out, 3, "CAPITAL").number("id", nation.capital).empty();
    // This block and STATES are written even when they hold nothing, unlike CAPITAL, which is
    // skipped for id 0.
    XML_LINE(out, 3, "ETHNICITIES").open();
    for (int32_t i = 0; i < nation.get_language_count(); ++i)
        XML_LINE(out, 3, "ETHNICITY")
            .number("lid", nation.get_language_id_at(i))
            .number("pct", nation.get_language_share_at(i))
            .empty();
    end_tag(out, 3, "ETHNICITIES");
    XML_LINE(out, 3, "STATES").open();
    for (int32_t s = 0; s < world->states.count(); ++s) {
        const STATE *state = world->states.get(s);
        if (!state || state->nation != &nation)
            continue;
        XML_LINE(out, 3, "STATE")
            .number("id", state->id)
            .text("name", state->name)
            .number("pop", state->population)
            .text("abbr", state->abbreviation)
            .time_zone(*state)
            .open();
        XML_LINE(out, 4, "CITIES").open();
        for (int32_t c = 0; c < world->cities.count(); ++c) {
            const CITY *city = world->cities.get(c);
            if (city && city->state == state)
                write_city(out, *city);
        }
        end_tag(out, 4, "CITIES");
        end_tag(out, 3, "STATE");
    }
    end_tag(out, 3, "STATES");
    end_tag(out, 2, "NATION");
}

// The name must denote an entry directly in the export folder, so separators of either kind are
// refused, as are null, empty, "." and "..". A name like "a..b" passes.
bool is_plain_file_name(const char *name)
{
    return name && name[0] && std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0 &&
           !std::strchr(name, '/') && !std::strchr(name, '\\');
}

// Logs the failure and always returns false, so a caller can report and leave in one statement.
// Both error_text and file_name may be null; without a file name the message stands alone.
bool fail(VOND_STRING *error_text, const char *message, const char *file_name)
{
    VOND_STRING text(message);
    if (file_name)
        text.append(file_name);
    add_to_log_file("export_world_data_to_xml", text.c_str());
    if (error_text)
        error_text->assign(text);
    return false;
}

}   // namespace

// Builds the whole document in memory, still in the internal encoding. The header already says
// UTF-8, so the caller must convert the text before writing it.
VOND_STRING make_world_xml_text(WORLD *world, const char *date_text)
{
    VOND_STRING out("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n\n");
    VOND_STRING version("KVRN Dozeraduzodo ");
    version.append(date_text);
    XML_LINE(&out, 0, "WORLD").number("id", 1).raw("name", "default").text("fileversion", version).open();
    XML_LINE(&out, 1, "LANGUAGES").open();
    for (int32_t i = 0; i < world->languages.count(); ++i)
        if (const WORLD_LANGUAGE *language = world->languages.get(i))
            XML_LINE(&out, 1, "LANGUAGE").number("id", language->language_id).text("name", language->name).empty();
    end_tag(&out, 1, "LANGUAGES");
    XML_LINE(&out, 1, "CONTINENTS").open();
    for (int32_t c = 0; c < world->continents.count(); ++c) {
        const CONTINENT *continent = world->continents.get(c);
        if (!continent)
            continue;
        // "pop" as well, the attribute the reader takes.
        XML_LINE(&out, 1, "CONTINENT")
            .number("id", continent->id)
            .text("name", continent->name)
            .number("population", continent->population)
            .number("pop", continent->population)
            .text("abbr", continent->abbreviation)
            .text("dem", continent->demonym)
            .open();
        XML_LINE(&out, 2, "NATIONS").open();
        for (int32_t n = 0; n < world->nations.count(); ++n) {
            const NATION *nation = world->nations.get(n);
            if (nation && nation->continent == continent) {
                write_nation(&out, world, *nation);
                // One step for each nation written. The dialog is opened with the count of the
                // whole nations list, so null entries and nations without a listed continent give
                // no step.
                step_progress_bar_dialog();
            }
        }
        end_tag(&out, 2, "NATIONS");
        end_tag(&out, 1, "CONTINENT");
    }
    end_tag(&out, 1, "CONTINENTS");
    XML_LINE(&out, 1, "REGIONS").open();
    for (int32_t r = 0; r < world->regions.count(); ++r) {
        const REGION *region = world->regions.get(r);
        if (!region)
            continue;
        XML_LINE(&out, 1, "REGION").number("id", region->id).text("name", region->name).open();
        // Regions refer to nations and states by id alone, with the full records standing under
        // CONTINENTS. An empty group is left out together with its enclosing element.
        if (!region->nations.empty()) {
            XML_LINE(&out, 2, "REGION_NATIONS").open();
            for (const NATION *nation : region->nations)
                XML_LINE(&out, 2, "REGION_NATION").number("id", nation->id).empty();
            end_tag(&out, 2, "REGION_NATIONS");
        }
        if (!region->states.empty()) {
            XML_LINE(&out, 2, "REGION_STATES").open();
            for (const STATE *state : region->states)
                XML_LINE(&out, 2, "REGION_STATE").number("id", state->id).empty();
            end_tag(&out, 2, "REGION_STATES");
        }
        end_tag(&out, 1, "REGION");
    }
    end_tag(&out, 1, "REGIONS");
    end_tag(&out, 0, "WORLD");
    return out;
}

bool export_world_data_to_xml(WORLD *world, const FOLDER &folder, const char *file_name,
                              VOND_STRING *error_text)
{
    // Cleared first, so after a success the caller does not see a message from an earlier call.
    if (error_text)
        error_text->clear();
    if (!file_name || !file_name[0])
        return fail(error_text, "Missing target_name parameter", nullptr);
    // A null world is reported with the same message as an unsuitable name.
    if (!world || !is_plain_file_name(file_name))
        return fail(error_text, "Could not create file ", file_name);
    // Opened before the text is built, so a folder that cannot be written to fails early. Mode
    // "wb" empties an existing file of that name and keeps line ends as they are.
    FILE *file = folder.open_file("wb", file_name);
    if (!file)
        return fail(error_text, "Could not create file ", file_name);
    open_progress_bar_dialog("Export World Data", "Please wait...", world->nations.count());
    const VOND_STRING text = make_world_xml_text(world, get_current_date_text(15).c_str());
    const std::string bytes = utf8_from_internal(text.c_str());
    // The count is in bytes of the converted text, which can be longer than the internal text. A
    // short write is only remembered here, because the file must still be closed.
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // A full disk shows at the close, when the last of the buffer goes out.
    const bool closed = std::fclose(file) == 0;
    close_progress_bar_dialog();
    if (!written || !closed) {
        // What was written is no world file: none is left to be read as one.
        folder.delete_file(file_name);
        return fail(error_text, "Could not write file ", file_name);
    }
    // Reached only after a full write and a good close, so a failed export leaves the mark as it
    // was.
    world->world_data_exported = 1;
    return true;
}
