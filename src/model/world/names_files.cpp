// names_files.cpp - the names database on disk: the three name text files
// of a new game and of an import, names.dat of the league folder, and the
// ethnicity text file of the world.
#include "model/world/database.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "model/people/person_name.h"
#include "model/world/league_save_writer.h"
#include "model/world/record_file_header.h"
#include "model/world/record_versions.h"
#include "model/world/world.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "ui/game/progress_dialog.h"
#include "utilities/data_text_file.h"
#include "utilities/file_utilities.h"
#include "utilities/program_log.h"
#include "utilities/text_routines.h"

namespace {

// Fills, merges, reads and writes the database's list of names. A new game starts from text lines,
// each split into text, weight and set and added as one entry; an import instead marks every
// existing entry stale and clears that mark on those the text files still name. Both finish by
// handing the world its ethnicities. The binary path reads a count and then that many entries, and
// the save writes them back in list order with their ids unchanged. Entries go in through
// add_person_name, while the set lists are rebuilt after a clear and around an import.
constexpr const char *DATA_FOLDER = "database";
constexpr const char *FIRST_NAMES_FILE = "first_names.txt";
constexpr const char *LAST_NAMES_FILE = "names.txt";
constexpr const char *NICK_NAMES_FILE = "nick_names.txt";
constexpr const char *ETHNICITIES_FILE = "ethnicities.txt";
constexpr const char *NAMES_FILE = "names.dat";
constexpr int32_t NAMES_FILE_VERSION = 2;
constexpr int WORLD_VERSION_NAMES_HEADER = 5;   // older leagues' names.dat begin with the bare count
// text length, id, set, weight and three flags.
constexpr int64_t SMALLEST_STORED_NAME = 4 + 4 + 4 + 2 + 3;

// The lines of an installed text file, checked; false when no sound copy
// could be read (the user has been told which file and line).
bool read_text_lines(const char *name, std::vector<std::string> *lines)
{
    return read_data_text_lines(DATA_FOLDER, name, lines);
}

// One line of a name file: text, weight, set. A leading comma is skipped;
// fields after the third are ignored.
struct NAME_LINE {
    // The defaults stand for fields the line lacks: a bare "Jim" gives weight 1 and set 0.
    std::string text;
    int weight = 1;
    int name_set = 0;
    // These tell a number given in the line from a default. The import skips a line lacking either
    // one, while the load for a new game accepts the defaults.
    bool has_weight = false;
    bool has_set = false;
};

// Finds the commas first and converts afterwards. "Jim,500,3" gives starts 0, 4 and 8 and a text
// length of 3, hence "Jim", 500 and 3. An empty field still counts as given: "Jim,,3" has a
// weight, and it is 0.
NAME_LINE split_name_line(const std::string &line)
{
    NAME_LINE fields;
    // The view is always a tail of the line, so it ends where the string's own terminator stands.
    // The atoi calls below depend on that, as a view by itself has no terminator.
    const std::string_view rest = !line.empty() && line[0] == ',' ? std::string_view(line).substr(1) : line;
    // Where each field begins: a number is read from there in the line, as
    // from a copy of the field, since reading stops at the comma after it.
    size_t starts[3] = {};
    size_t text_length = rest.size();
    size_t count = 0;
    size_t start = 0;
    while (count < 3) {
        const size_t comma = rest.find(',', start);
        // Only the first comma ends the text; without one the text is the whole rest.
        if (count == 0 && comma != std::string_view::npos)
            text_length = comma;
        starts[count++] = start;
        // A comma at the very end opens no further field, so "Jim," counts as a text alone and
        // keeps the default weight.
        if (comma == std::string_view::npos || comma + 1 >= rest.size())
            break;
        start = comma + 1;
    }
    fields.text.assign(rest.data(), text_length);
    if (count > 1) {
        fields.has_weight = true;
        fields.weight = std::atoi(rest.data() + starts[1]);
    }
    if (count > 2) {
        fields.has_set = true;
        fields.name_set = std::atoi(rest.data() + starts[2]);
    }
    return fields;
}

// An empty text, or one that reads as a number other than 0, is not a name.
const char *name_text_or_default(const std::string &text, const char *fallback)
{
    // The number test looks at leading digits: "12abc" reads as 12 and gives the fallback, while
    // "0" reads as 0 and is kept. The result may point into the given text, so that string must
    // outlive it.
    return text.empty() || std::atoi(text.c_str()) != 0 ? fallback : text.c_str();
}

// The progress dialog over a text file: one step every `every` lines.
class NAME_FILE_PROGRESS {
public:
    NAME_FILE_PROGRESS(const char *message, size_t lines, int32_t every) : every(every)
    {
        open_progress_bar_dialog("Please wait...", message, static_cast<int32_t>(lines) / every);
    }
    // Closing here covers the early returns of the loaders too. Copying is ruled out because a
    // second object would close the dialog twice.
    ~NAME_FILE_PROGRESS() { close_progress_bar_dialog(); }
    NAME_FILE_PROGRESS(const NAME_FILE_PROGRESS &) = delete;
    NAME_FILE_PROGRESS &operator=(const NAME_FILE_PROGRESS &) = delete;

    // To be called for every line, skipped ones included, since the total was taken from the full
    // line count.
    void line_done()
    {
        if (++lines_done % every == 0)
            step_progress_bar_dialog();
    }

private:
    int32_t every;
    int32_t lines_done = 0;
};

// Strings read from names.dat get buffers of their exact size.
class MINIMUM_STRING_SIZE_SCOPE {
public:
    // Changes a program-wide setting, so the object must live just as long as the reading does.
    // The old value returns on every way out of the block.
    MINIMUM_STRING_SIZE_SCOPE() : saved(default_minimum_string_size) { default_minimum_string_size = 0; }
    // A negative saved value is put back as 0.
    ~MINIMUM_STRING_SIZE_SCOPE() { default_minimum_string_size = saved < 0 ? 0 : saved; }
    MINIMUM_STRING_SIZE_SCOPE(const MINIMUM_STRING_SIZE_SCOPE &) = delete;
    MINIMUM_STRING_SIZE_SCOPE &operator=(const MINIMUM_STRING_SIZE_SCOPE &) = delete;

private:
    int32_t saved;
};

}  // namespace

// The set lists are rebuilt last, so that they are made from the names list once it is already
// empty.
void DATABASE::clear_names()
{
    add_to_log_file("clear_names", "Closing name objects");
    person_names.clear();
    manager_only_names.clear();
    person_name_index.clear();
    rebuild_name_set_lists();
}

// Replaces all names. First and last names are required, and a failure there returns false with
// whatever was added before it still in the list. Nicknames and ethnicities are optional: their
// failure does not change the result.
bool DATABASE::load_names_from_text_files()
{
    clear_names();
    FOLDER custom_data("$MYCUSTDATA/database", true);
    struct KIND {
        const char *file;
        const char *message;
        // Lines with fewer characters than this are skipped, so a one-letter line can be a first
        // name but not a last name.
        size_t shortest;
        const char *fallback;
        bool first_name;
    };
    const KIND kinds[] = {
        {FIRST_NAMES_FILE, "Loading First Names Database", 1, "Jim", true},
        {LAST_NAMES_FILE, "Loading Last Names Database", 2, "Smith", false},
    };
    for (const KIND &kind : kinds) {
        std::vector<std::string> lines;
        if (!read_text_lines(kind.file, &lines))
            return false;
        NAME_FILE_PROGRESS progress(kind.message, lines.size(), 2500);
        person_name_index.reserve(person_name_index.size() + lines.size());
        for (const std::string &line : lines) {
            progress.line_done();
            if (line.size() < kind.shortest)
                continue;
            const NAME_LINE fields = split_name_line(line);
            auto entry = std::make_unique<PERSON_NAME>();
            entry->set_text(name_text_or_default(fields.text, kind.fallback));
            entry->weight = static_cast<int16_t>(fields.weight);
            entry->name_set = fields.name_set;
            entry->is_first_name = kind.first_name ? 1 : 0;
            add_person_name(std::move(entry));
        }
    }
    std::vector<std::string> nick_names;
    if (read_text_lines(NICK_NAMES_FILE, &nick_names))
        for (const std::string &line : nick_names)
            if (!line.empty())
                add_nick_name(line.c_str());
    load_ethnicities();
    return true;
}

// Merges the files into the present names instead of replacing them. An entry that no file names
// stays stale: it keeps its place and gets a number, but is left out of the set lists.
bool DATABASE::import_names_from_text_files()
{
    std::vector<std::string> first_lines;
    // Read before any entry is marked, so an unreadable first file leaves the names as they were.
    if (!read_text_lines(FIRST_NAMES_FILE, &first_lines))
        return false;
    for (int32_t position = 0; position < person_names.count(); ++position)
        if (PERSON_NAME *entry = person_names.get(position))
            entry->stale = 1;
    rebuild_name_set_lists();   // every entry stale: the lists empty
    // New entries join the names list and the index; the set lists are
    // built once at the end.
    const auto merge = [this](const std::vector<std::string> &lines, const char *message, size_t shortest,
                              int32_t every, const char *fallback, bool first_name) {
        NAME_FILE_PROGRESS progress(message, lines.size(), every);
        // The flag passed to find_person_name is false for the first half of the lines and true
        // after it: with 1000 lines, from the 501st on.
        const size_t half = lines.size() / 2;
        for (size_t number = 0; number < lines.size(); ++number) {
            progress.line_done();
            const std::string &line = lines[number];
            if (line.size() < shortest)
                continue;
            const NAME_LINE fields = split_name_line(line);
            if (!fields.has_weight || !fields.has_set)
                continue;
            const char *text = name_text_or_default(fields.text, fallback);
            PERSON_NAME *entry = find_person_name(text, number + 1 > half, fields.name_set);
            if (entry) {
                entry->stale = 0;
                // An entry can be found under a text that differs from the line's; the line's
                // spelling then replaces it.
                if (entry->get_text_string().compare_text(text) != 0)
                    set_person_name_text(entry, text);
            } else {
                auto made = std::make_unique<PERSON_NAME>();
                made->set_text(text);
                made->name_set = fields.name_set;
                made->stale = 1;   // kept out of the set lists until the rebuild
                entry = add_person_name(std::move(made));
                if (!entry)
                    continue;
                entry->stale = 0;
            }
            // The clamp also keeps the weight within 16 bits: 0 becomes 1 and 20000 becomes 10000.
            entry->weight = static_cast<int16_t>(std::clamp(fields.weight, 1, 10000));
            entry->name_set = fields.name_set;
            entry->is_first_name = first_name ? 1 : 0;
        }
    };
    merge(first_lines, "Importing First Names Database", 1, 500, "Jim", true);
    std::vector<std::string> last_lines;
    if (!read_text_lines(LAST_NAMES_FILE, &last_lines))
        return false;
    merge(last_lines, "Importing Last Names Database", 2, 1000, "Smith", false);
    std::vector<std::string> nick_lines;
    if (!read_text_lines(NICK_NAMES_FILE, &nick_lines))
        return false;
    for (const std::string &line : nick_lines) {
        if (line.empty())
            continue;
        // Nicknames are looked up with set -1 in place of a real set number. A match may be an
        // ordinary name, which then becomes a nickname as well and has its weight set to 1.
        PERSON_NAME *entry = find_person_name(line.c_str(), true, -1);
        if (!entry) {
            auto made = std::make_unique<PERSON_NAME>();
            made->set_text(line.c_str());
            made->is_nick_name = 1;
            entry = add_person_name(std::move(made));
            if (!entry)
                continue;
        }
        entry->stale = 0;
        entry->weight = 1;
        entry->is_nick_name = 1;
    }
    // Ids follow the list position from 1, stale entries included. An empty position leaves its
    // number unused.
    for (int32_t position = 0; position < person_names.count(); ++position)
        if (PERSON_NAME *entry = person_names.get(position))
            entry->name_id = position + 1;
    rebuild_name_set_lists();
    load_ethnicities();
    return true;
}

// False when the file cannot be read or there is no world to take the entries. Lines starting with
// a slash are passed over.
bool DATABASE::load_ethnicities()
{
    std::vector<std::string> lines;
    if (!read_text_lines(ETHNICITIES_FILE, &lines) || !world)
        return false;
    for (const std::string &line : lines) {
        if (line.empty() || line[0] == '/')
            continue;
        // The added comma makes the last field end like the others.
        const VOND_STRING fields((line + ",").c_str());
        auto ethnicity = std::make_unique<PERSON_ETHNICITY>();
        ethnicity->ethnicity_id = get_csv_field_as_long(0, fields);
        // Group 0 is asked for as field 2, group 1 as field 3, and so on.
        for (int group = 0; group < PERSON_ETHNICITY::GROUP_COUNT; ++group)
            ethnicity->group_shares[group] = static_cast<int16_t>(get_field_as_int(group + 2, fields, ","));
        world->add_ethnicity(std::move(ethnicity));
    }
    return true;
}

// The old names go first, so a failed load never leaves them behind; after a damaged entry, those
// read before it remain.
bool DATABASE::load_names()
{
    add_to_log_file("load_names", "Loading names");
    clear_names();
    if (!league_folder)
        return false;
    std::unique_ptr<DATA_FILE> file = open_data_file(*league_folder, NAMES_FILE, DATA_FILE_READ, BYTE_ORDER_HEADER);
    if (!file)
        return false;
    if (file->size() == 0) {
        add_to_log_file("load_names",
                        "Could not load file. It exists but does not contain any data (file size = 0 bytes).");
        return false;
    }
    int32_t count = 0;
    const int world_version = get_world_record_version();
    // World versions 0 to 4 mean a bare count. A negative version takes the header path, like the
    // newer ones.
    if (world_version >= 0 && world_version < WORLD_VERSION_NAMES_HEADER) {
        if (!file->get_int32(&count))
            return false;
    } else {
        int32_t version = 0;
        int16_t byte_order = 0;
        if (!read_data_file_header(file.get(), NAMES_FILE, &version, &count, &byte_order))
            return false;
        byte_order_code = byte_order;
    }
    // The smallest entry takes 17 bytes, so 1700 remaining bytes can hold at most 100 names.
    // Checking this first keeps a damaged count from driving the reserve below.
    if (count < 0 || count > file->remaining() / SMALLEST_STORED_NAME) {
        add_to_log_file("load_names", "The names file is damaged: it cannot hold the names it counts.", true);
        return false;
    }
    MINIMUM_STRING_SIZE_SCOPE exact_strings;
    // The index takes every name without growing on the way.
    person_name_index.reserve(person_name_index.size() + static_cast<size_t>(count));
    for (int32_t read = 0; read < count; ++read) {
        auto entry = std::make_unique<PERSON_NAME>();
        if (!entry->get_from_data_device(file.get())) {
            add_to_log_file("load_names", "The names file is cut short or damaged.", true);
            return false;
        }
        // Taken before the move, after which entry no longer holds the object.
        const int32_t stored_id = entry->name_id;
        PERSON_NAME *added = add_person_name(std::move(entry));
        if (!added)
            return false;
        added->name_id = stored_id;   // kept as stored, so a save gives the same bytes
    }
    return true;
}

// With a null writer the file goes through a local writer on the league folder; otherwise it joins
// the save the caller is running.
bool DATABASE::save_names(LEAGUE_SAVE_WRITER *writer)
{
    LEAGUE_SAVE_WRITER in_place(league_folder.get());
    LEAGUE_SAVE_WRITER &save_writer = writer ? *writer : in_place;
    std::unique_ptr<DATA_FILE> file = save_writer.open_file(NAMES_FILE);
    if (!file)
        return false;
    set_record_version(RECORD_KIND::NAMES_DATABASE, NAMES_FILE_VERSION);
    const CALENDAR_DATE *date = world ? &world->current_date : nullptr;
    bool written = write_data_file_header(file.get(), NAMES_FILE, NAMES_FILE_VERSION, person_names.count(), date);
    for (int32_t position = 0; written && position < person_names.count(); ++position) {
        PERSON_NAME *entry = person_names.get(position);
        // An empty list position counts as a failure, because the header has already promised one
        // entry for each position.
        written = entry && entry->put_to_data_device(file.get());
    }
    // The outcome is passed on even when writing failed, so the writer learns of it and decides
    // the result.
    return save_writer.finish_file(file, written);
}
