// database_injuries.cpp - the league's injury and off-field injury tables:
// read from their text files at every load, and drawn from at random.
#include "model/world/database.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/people/injury.h"
#include "model/world/off_field_injury.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/text_file.h"
#include "utilities/file_utilities.h"
#include "utilities/game_random.h"
#include "utilities/program_log.h"
#include "utilities/text_routines.h"

namespace {

// Loads two comma-separated text files into the database's injury tables and answers lookups and
// random draws from them. A file in the league folder takes precedence over the installed one. The
// load_saved functions wrap the plain loaders, so that a file found in neither place leaves an
// empty table and a log entry instead of a failed load. An injury's id is its table position plus
// one, which get_injury relies on. The name search and both random draws read the tables of
// app_state.database, not those of the object they are called on.
constexpr const char *INJURIES_FILE = "injuries.txt";
constexpr const char *OFF_FIELD_INJURIES_FILE = "off_field_injuries.txt";
// The least number of fields a line needs. Shorter lines are skipped, and fields beyond these are
// ignored.
constexpr int INJURY_FIELDS = 13;
constexpr int OFF_FIELD_FIELDS = 4;
constexpr int KIND_COUNT = 5;

// The league folder's copy, else the installed one.
bool open_injury_file(const DATABASE &database, const char *name, TEXT_FILE *file, std::string *path)
{
    // The choice of folder rests on whether the file exists, not on whether it opens: a league
    // copy that cannot be opened fails the call, and the installed copy is not tried. The path is
    // set only on success.
    FOLDER folder;
    if (database.league_folder && database.league_folder->file_exists(name))
        folder.assign(*database.league_folder);
    else if (!find_installed_data_file("database", name, &folder))
        return false;
    if (!file->open(folder, TEXT_FILE_READ, false, name))
        return false;
    *path = folder.native_path(name);
    return true;
}

// Searches the same two places as open_injury_file but opens nothing, which lets load_saved_table
// tell an absent file from one that fails to open.
bool injury_file_found(const DATABASE &database, const char *name)
{
    return (database.league_folder && database.league_folder->file_exists(name))
        || find_installed_data_file("database", name, nullptr);
}

void log_missing_injury_file(const char *tag, const char *name)
{
    const std::string message = std::string("Error, database/") + name
        + " is neither in the league folder nor in the installed data: the league has none of its injuries";
    add_to_log_file(tag, message.c_str(), true);
}

// The comma-separated fields of a line, quotes dropped, the first tab of
// each removed; empty for a comment (an empty first field or one that
// begins with "/").
std::vector<std::string> split_injury_line(const char *line)
{
    std::vector<std::string> fields;
    VOND_STRING field;
    // The flag is true for the first field and false for the following ones, so the calls walk
    // along one line.
    for (bool more = get_next_csv_field(line, &field, true); more; more = get_next_csv_field(line, &field, false)) {
        std::string text(field.c_str());
        // This runs before the fields are tested or converted. A flag field holding a tab and then
        // 1 becomes "1" and counts as set. With two tabs, the second stays in the text.
        const size_t tab = text.find('\t');
        if (tab != std::string::npos)
            text.erase(tab, 1);
        fields.push_back(text);
    }
    // The loaders need no comment test of their own: an empty result fails their field count
    // check.
    if (fields.empty() || fields[0].empty() || fields[0][0] == '/')
        fields.clear();
    return fields;
}

uint8_t database_injuries_flag_of(const std::string &field)
{
    // The text must be exactly "1". Unlike the number fields, which go through atoi, "01" or a 1
    // with a blank beside it counts as 0.
    return field == "1" ? 1 : 0;
}

// The kind flags, kind 1 to 5 in file columns 5 to 9.
uint8_t kind_flag(const INJURY &injury, int kind)
{
    switch (kind) {
    case 1: return injury.flag_column_5;
    case 2: return injury.flag_column_6;
    case 3: return injury.flag_column_7;
    case 4: return injury.flag_column_8;
    case 5: return injury.flag_column_9;
    default: return 0;
    }
}

// The caller must have checked for at least INJURY_FIELDS fields, as the indexes here are not
// tested. The record id is left for load_injuries to set.
std::unique_ptr<INJURY> make_injury(const std::vector<std::string> &fields)
{
    auto injury = std::make_unique<INJURY>();
    injury->value_1 = std::atoi(fields[0].c_str());
    injury->value_2 = std::atoi(fields[1].c_str());
    injury->value_3 = std::atoi(fields[2].c_str());
    injury->flag_column_4 = database_injuries_flag_of(fields[3]);
    injury->flag_column_5 = database_injuries_flag_of(fields[4]);
    injury->flag_column_6 = database_injuries_flag_of(fields[5]);
    injury->flag_column_7 = database_injuries_flag_of(fields[6]);
    injury->flag_column_8 = database_injuries_flag_of(fields[7]);
    injury->flag_column_9 = database_injuries_flag_of(fields[8]);
    injury->value_10 = std::atoi(fields[9].c_str());
    // A field that is empty, not a number or 0 ends up as 4.
    if (injury->value_10 == 0)
        injury->value_10 = 4;
    injury->name.set(fields[10].c_str());
    injury->description.set(fields[11].c_str());
    // This is the weight in pick_random_injury: an entry with 30 is drawn three times as often as
    // one with 10.
    injury->value_13 = static_cast<int16_t>(std::atoi(fields[12].c_str()));
    return injury;
}

// int(r / 32767 * count) + 1, at most count: 1..count.
int32_t draw_position(int32_t count)
{
    // With a count of 4, a random value of 0.5 gives int(2.0) + 1 = 3. A value of exactly 1 would
    // give 5, which the next line brings back to 4. The count must be at least 1.
    const int32_t position = static_cast<int32_t>(game_random_unit() * count) + 1;
    return position > count ? count : position;
}

}  // namespace

bool DATABASE::load_injuries()
{
    add_to_log_file("load_injuries", "Loading injuries");
    TEXT_FILE file;
    std::string path;
    if (!open_injury_file(*this, INJURIES_FILE, &file, &path))
        return false;
    // The table is emptied only once the new file is open, so a failed open leaves the earlier
    // injuries in place.
    clear_injuries();
    VOND_STRING line;
    file.read_line_string(&line);   // the header line
    while (file.read_line_string(&line)) {
        const std::vector<std::string> fields = split_injury_line(line.c_str());
        if (fields.size() < static_cast<size_t>(INJURY_FIELDS))
            continue;
        std::unique_ptr<INJURY> injury = make_injury(fields);
        // Taken before the add, so the first injury gets 1 and slot n holds id n + 1. Skipped
        // lines use up no id.
        injury->injury_record_id = injury_types.count() + 1;
        injury_types.add(std::move(injury));
    }
    file.close();
    if (is_logging_on()) {
        const std::string message =
            "Loaded " + std::to_string(injury_types.count()) + " injuries from " + path;
        add_to_log_file("injuries", message.c_str());
    }
    return true;
}

bool DATABASE::load_off_field_injuries()
{
    TEXT_FILE file;
    std::string path;
    if (!open_injury_file(*this, OFF_FIELD_INJURIES_FILE, &file, &path))
        return false;
    VOND_STRING line;
    // No header line is read off first here: the first line is treated as data unless it is a
    // comment or too short.
    while (file.read_line_string(&line)) {
        const std::vector<std::string> fields = split_injury_line(line.c_str());
        if (fields.size() < static_cast<size_t>(OFF_FIELD_FIELDS))
            continue;
        auto injury = std::make_unique<OFF_FIELD_INJURY>();
        injury->kind = static_cast<uint8_t>(std::atoi(fields[0].c_str()));
        injury->short_only = std::atoi(fields[1].c_str()) == 1 ? 1 : 0;
        // A first year of 0 means the entry may be drawn in any year.
        injury->first_year = static_cast<int16_t>(std::atoi(fields[2].c_str()));
        injury->text.set(fields[3].c_str());
        off_field_injury_types.add(std::move(injury));
    }
    file.close();
    if (is_logging_on()) {
        const std::string message =
            "Loaded " + std::to_string(off_field_injury_types.count()) + " off field injuries from " + path;
        add_to_log_file("off_field_injuries", message.c_str());
    }
    return true;
}

// Gives both tables one rule for a league load. A file that is found must load, and its failure is
// passed on. A file that is absent clears the table, so no entries of an earlier league remain,
// and the result is still true.
bool DATABASE::load_saved_table(const char *name, const char *tag, bool (DATABASE::*load)(),
                                void (DATABASE::*clear)())
{
    if (injury_file_found(*this, name))
        return (this->*load)();
    (this->*clear)();
    log_missing_injury_file(tag, name);
    return true;
}

bool DATABASE::load_saved_injuries()
{
    return load_saved_table(INJURIES_FILE, "load_injuries", &DATABASE::load_injuries, &DATABASE::clear_injuries);
}

bool DATABASE::load_saved_off_field_injuries()
{
    return load_saved_table(OFF_FIELD_INJURIES_FILE, "load_off_field_injuries", &DATABASE::load_off_field_injuries,
                            &DATABASE::clear_off_field_injuries);
}

void DATABASE::clear_injuries()
{
    add_to_log_file("clear_injuries", "Closing injury objects");
    injury_types.clear();
}

void DATABASE::clear_off_field_injuries()
{
    add_to_log_file("clear_off_field_injuries", "Closing off-field injury objects");
    off_field_injury_types.clear();
}

INJURY *DATABASE::get_injury(int32_t injury_id) const
{
    // Ids start at 1 and slots at 0. An id outside the table, such as 0, gives null.
    return injury_id >= 1 && injury_id <= injury_types.count() ? injury_types.get(injury_id - 1) : nullptr;
}

INJURY *DATABASE::find_injury(const char *name) const
{
    const DATABASE *loaded = app_state.database;
    if (!loaded || !name || !*name)
        return nullptr;
    for (int32_t slot = 0; slot < loaded->injury_types.count(); ++slot) {
        INJURY *injury = loaded->injury_types.get(slot);
        // The comparison is exact, including upper and lower case. If two injuries share a name,
        // the first in file order is returned.
        if (injury && std::strcmp(injury->name.c_str(), name) == 0)
            return injury;
    }
    return nullptr;
}

// Gathers the injuries of the wanted kind that fit, then draws one by weight. Null means a bad
// kind, no loaded database or no fitting entry.
INJURY *DATABASE::pick_random_injury(int kind, int32_t days, bool career_ending) const
{
    const DATABASE *loaded = app_state.database;
    if (!loaded || kind < 1 || kind > KIND_COUNT)
        return nullptr;
    std::vector<INJURY *> candidates;
    int64_t total = 0;
    for (int32_t slot = 0; slot < loaded->injury_types.count(); ++slot) {
        INJURY *injury = loaded->injury_types.get(slot);
        if (!injury || !kind_flag(*injury, kind))
            continue;
        // A career-ending draw asks only for flag_column_4 and ignores the days. Otherwise the
        // days must lie from value_1 to value_2, both included.
        if (career_ending ? !injury->flag_column_4 : days < injury->value_1 || days > injury->value_2)
            continue;
        candidates.push_back(injury);
        total += injury->value_13;
    }
    if (candidates.empty())
        return nullptr;
    int64_t target = 0;
    if (total > 0) {
        // Weights 2, 3 and 5 add up to 10. A random value of 0.45 gives target 5, and the running
        // sums 2 and 5 stop at the second candidate.
        target = static_cast<int64_t>(game_random_unit() * static_cast<double>(total)) + 1;
        // A random value of 1 would give total + 1, beyond the last running sum.
        if (target > total)
            target = total;
    }
    int64_t running = 0;
    for (INJURY *injury : candidates) {
        running += injury->value_13;
        if (running >= target)
            return injury;
    }
    return candidates[static_cast<size_t>(draw_position(static_cast<int32_t>(candidates.size())) - 1)];
}

OFF_FIELD_INJURY *DATABASE::pick_random_off_field_injury(bool allow_short_only) const
{
    const DATABASE *loaded = app_state.database;
    if (!loaded)
        return nullptr;
    // Without a world the year is 0, so entries that start in a later year are left out.
    const int32_t year = loaded->world ? loaded->world->current_date.year : 0;
    std::vector<OFF_FIELD_INJURY *> candidates;
    for (int32_t slot = 0; slot < loaded->off_field_injury_types.count(); ++slot) {
        OFF_FIELD_INJURY *injury = loaded->off_field_injury_types.get(slot);
        if (injury && (allow_short_only || !injury->short_only)
            && (injury->first_year == 0 || injury->first_year <= year))
            candidates.push_back(injury);
    }
    if (candidates.empty())
        return nullptr;
    // Each candidate is equally likely, as this table has no weights. The drawn position starts at
    // 1, hence the subtraction.
    return candidates[static_cast<size_t>(draw_position(static_cast<int32_t>(candidates.size())) - 1)];
}
