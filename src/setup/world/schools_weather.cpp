// schools_weather.cpp - the schools list and the weather table from the
// installed comma-separated text files.
#include "setup/world/schools_weather.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "model/links/setup.h"
#include "model/people/school.h"
#include "model/world/database.h"
#include "model/world/weather.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/text_file.h"
#include "utilities/file_utilities.h"
#include "utilities/text_routines.h"

namespace {

// Reads two installed comma-separated files into the database: schools go to its world, weather
// records to its own table. Both loaders open the file through open_data_file, cut each line with
// split_line and turn the fields into a record by position, dropping lines with too few fields.
// install_schools_weather_links registers them, so setup code can reach them through links.
constexpr const char *DATA_FOLDER = "database";
constexpr const char *SCHOOLS_FILE = "schools.txt";
constexpr const char *WEATHER_FILE = "weather.txt";
constexpr size_t SCHOOL_FIELDS = 12;
constexpr size_t WEATHER_FIELDS = 28;

bool open_data_file(const char *name, TEXT_FILE *file)
{
    FOLDER folder;
    // The order matters: the search fills in folder, and the file is opened there only if the
    // search succeeded.
    return find_installed_data_file(DATA_FOLDER, name, &folder) && file->open(folder, TEXT_FILE_READ, false, name);
}

// The fields of a line, quotes dropped; with drop_tab the first tab of each
// field goes too.
std::vector<std::string> split_line(const VOND_STRING &line, bool drop_tab)
{
    std::vector<std::string> fields;
    fields.reserve(WEATHER_FIELDS);   // a line of either file, without growing
    VOND_STRING field;
    const char *text = line.c_str();
    // The flag is true for the first field of a line and false for the following ones, which
    // continue from where the last call stopped.
    for (bool more = get_next_csv_field(text, &field, true); more; more = get_next_csv_field(text, &field, false)) {
        std::string piece(field.c_str());
        const size_t tab = drop_tab ? piece.find('\t') : std::string::npos;
        if (tab != std::string::npos)
            piece.erase(tab, 1);
        fields.push_back(std::move(piece));
    }
    return fields;
}

// The caller must pass at least 12 fields, as none is checked here. Numeric text that can't be
// read becomes 0.
std::unique_ptr<SCHOOL> school_from_fields(const std::vector<std::string> &fields, int32_t line_number)
{
    auto school = std::make_unique<SCHOOL>();
    school->school_id = line_number;
    school->is_college = std::atoi(fields[0].c_str()) == 1 ? 1 : 0;
    school->name.set(fields[1].c_str());
    school->city_name.set(fields[2].c_str());
    school->state_name.set(fields[3].c_str());
    school->nation_id = std::atoi(fields[4].c_str());
    school->latitude = std::atof(fields[5].c_str());
    school->longitude = std::atof(fields[6].c_str());
    school->school_level = static_cast<uint8_t>(std::atol(fields[7].c_str()));
    school->weight = static_cast<uint8_t>(std::atol(fields[8].c_str()));
    school->text_a.set(fields[9].c_str());
    school->text_b.set(fields[10].c_str());
    school->extra_text.set(fields[11].c_str());
    return school;
}

// Needs 28 fields: four for the place and wind, then twelve temperatures and twelve rain values.
std::unique_ptr<WEATHER> weather_from_fields(const std::vector<std::string> &fields)
{
    auto record = std::make_unique<WEATHER>();
    record->nation_id = std::atoi(fields[0].c_str());
    record->city_name.set(fields[1].c_str());
    record->state_name.set(fields[2].c_str());
    record->wind = static_cast<int16_t>(std::atoi(fields[3].c_str()));
    for (int month = 0; month < WEATHER_MONTHS; ++month) {
        // The two series lie one after the other, so March, month 2, takes its temperature from
        // field 6 and its rain from field 18.
        record->temperature[month] = static_cast<int16_t>(std::atoi(fields[4 + month].c_str()));
        record->rain[month] = static_cast<int16_t>(std::atoi(fields[4 + WEATHER_MONTHS + month].c_str()));
    }
    return record;
}

}   // namespace

bool load_schools(DATABASE *database)
{
    TEXT_FILE file;
    if (!database || !database->world || !open_data_file(SCHOOLS_FILE, &file))
        return false;
    VOND_STRING line;
    bool heading = true;
    int32_t line_number = 0;
    while (file.read_line_string(&line)) {
        if (heading) {
            heading = false;
            continue;
        }
        // Counted before the length check, so a school's id is its line's position below the
        // heading. If the second line is too short, the third still gets id 3.
        ++line_number;
        const std::vector<std::string> fields = split_line(line, false);
        if (fields.size() >= SCHOOL_FIELDS)
            database->world->add_school(school_from_fields(fields, line_number));
    }
    file.close();
    return true;
}

void load_weather_table(DATABASE *database)
{
    TEXT_FILE file;
    if (!database || !open_data_file(WEATHER_FILE, &file))
        return;
    // Old records are only marked as deleted, and only once the file is open, so a missing file
    // leaves the present table in use.
    for (int32_t slot = 0; slot < database->weather.count(); ++slot)
        if (WEATHER *record = database->weather.get(slot))
            record->deleted = 1;
    VOND_STRING line;
    while (file.read_line_string(&line)) {
        const std::vector<std::string> fields = split_line(line, true);
        if (fields.empty() || fields[0].empty() || fields[0][0] == '/')
            continue;   // a comment or a blank line
        if (fields.size() >= WEATHER_FIELDS)
            database->add_weather(weather_from_fields(fields));
    }
    file.close();
}

void install_schools_weather_links()
{
    // The links are static because their addresses are handed over and must stay valid after this
    // function returns. The lambda drops the bool that load_schools returns, while
    // load_weather_table fits its link directly.
    static constexpr SETUP_SCHOOLS_LINK schools_link = {[](DATABASE *database) { load_schools(database); }};
    static constexpr SETUP_WEATHER_LINK weather_link = {load_weather_table};
    install_setup_schools_link(&schools_link);
    install_setup_weather_link(&weather_link);
}
