// storyline_files.cpp - storylines.dat read and written, the import of the
// XML folder when the league has no storylines yet, and the order the
// storylines are tried in.
#include "news/storylines/storyline_files.h"

#include <memory>
#include <string>

#include "model/world/database.h"
#include "model/world/league_save_writer.h"
#include "model/world/record_file_header.h"
#include "model/world/record_file_io.h"
#include "model/world/record_versions.h"
#include "model/world/world.h"
#include "news/storylines/storyline.h"
#include "news/storylines/storyline_engine.h"
#include "platform/data_file.h"
#include "platform/file_ops.h"
#include "platform/folder.h"
#include "platform/xml_parser.h"
#include "utilities/game_random.h"
#include "utilities/program_log.h"

namespace {

constexpr const char *LOAD_TAG = "load_storylines";
constexpr const char *XML_FOLDER = "$MYCUSTDATA/storylines";
constexpr const char *SHIPPED_XML_FOLDER = "$MYAPPDATA/storylines";
constexpr int32_t MOST_STORED_CHANCE = 9999;

void trace_line(const char *message)
{
    if (is_storyline_trace_on())
        add_to_log_file(LOAD_TAG, message);
}

STORYLINE_ENGINE *engine_of(DATABASE *database)
{
    return database ? dynamic_cast<STORYLINE_ENGINE *>(database->storyline_engine.get()) : nullptr;
}

// Reads a document without building anything, quietly: whether it is
// whole, and else the line of its first error.
class XML_WHOLENESS_CHECK : public XML_PARSER {
public:
    void parse_error(const char *, const char *, int32_t) override {}
};

bool is_whole_xml(const FOLDER &folder, const char *name, int32_t *error_line)
{
    XML_WHOLENESS_CHECK check;
    const bool whole = check.parse_file(folder, name) && check.parse_end();
    *error_line = check.error_line();
    return whole;
}

// A cut or noisy file would give the league only the storylines before
// the damage; the shipped copy is read in its place, and the user is told
// either way.
void import_damaged_xml(STORYLINE_ENGINE *engine, const FOLDER &folder, const char *name, int32_t error_line)
{
    const std::string path = folder.native_path(name);
    std::string message = "The storyline file " + path + " is damaged";
    if (error_line > 0)
        message += " at line " + std::to_string(error_line);
    FOLDER shipped;
    int32_t shipped_line = 0;
    const bool has_shipped_copy = shipped.set_path(SHIPPED_XML_FOLDER, FOLDER_LOOKUP::UNKNOWN_ROOT_FAILS)
                                  && shipped.file_exists(name) && shipped.native_path(name) != path;
    if (has_shipped_copy && is_whole_xml(shipped, name, &shipped_line)) {
        engine->import_from_xml(shipped, name);
        visible_error_msg((message + ". The shipped copy " + shipped.native_path(name) + " is read instead.").c_str());
        return;
    }
    visible_error_msg((message + ". Its storylines are left out.").c_str());
}

}  // namespace

bool write_storylines_file(const STORYLINE_ENGINE &engine, DATA_DEVICE *device, const CALENDAR_DATE *game_date)
{
    if (!device)
        return false;
    int32_t count = 0;
    for (int32_t i = 0; i < engine.storylines.count(); ++i)
        if (const STORYLINE *storyline = engine.storylines.get(i); storyline && !storyline->has_errors)
            ++count;
    set_record_version(RECORD_KIND::STORYLINE, STORYLINES_FILE_VERSION);
    if (!write_data_file_header(device, STORYLINES_FILE_NAME, STORYLINES_FILE_VERSION, count, game_date))
        return false;
    bool written = true;
    // A storyline with errors is left out for good.
    for (int32_t i = 0; written && i < engine.storylines.count(); ++i)
        if (STORYLINE *storyline = engine.storylines.get(i); storyline && !storyline->has_errors)
            written = device->put_client(storyline);
    written = written && device->put_int32(STORYLINE_TRIGGER_EVENT_SLOTS);
    for (int32_t code = 0; written && code < STORYLINE_TRIGGER_EVENT_SLOTS; ++code)
        written = device->put_int32(code) && device->put_int32(engine.trigger_event_chances[code]);
    return written && !device->failed;
}

STORYLINES_FILE_READ read_storylines_file(STORYLINE_ENGINE *engine, DATA_DEVICE *device, int32_t *loaded_count)
{
    *loaded_count = 0;
    int32_t version = -1;
    int32_t count = 0;
    int16_t byte_order_code = 0;
    if (!read_data_file_header(device, STORYLINES_FILE_NAME, &version, &count, &byte_order_code))
        return STORYLINES_FILE_READ::FAILED;
    if (version < STORYLINES_FILE_VERSION)
        return STORYLINES_FILE_READ::TOO_OLD;
    set_record_version(RECORD_KIND::STORYLINE, version);
    for (int32_t i = 0; i < count; ++i) {
        auto storyline = std::make_unique<STORYLINE>();
        if (!storyline->get_from_data_device(device) || !engine->storylines.add(std::move(storyline)))
            return STORYLINES_FILE_READ::FAILED;
    }
    int32_t entries = 0;
    if (!device->get_int32(&entries) || entries < 0)
        return STORYLINES_FILE_READ::FAILED;
    for (int32_t i = 0; i < entries; ++i) {
        int32_t code = 0;
        int32_t chance = 0;
        if (!device->get_int32(&code) || !device->get_int32(&chance))
            return STORYLINES_FILE_READ::FAILED;
        if (chance < 0 || chance > MOST_STORED_CHANCE)
            chance = DEFAULT_TRIGGER_EVENT_CHANCE;
        if (code >= 0 && code < STORYLINE_TRIGGER_EVENT_SLOTS)
            engine->trigger_event_chances[code] = chance;
    }
    *loaded_count = entries;
    return STORYLINES_FILE_READ::READ;
}

void shuffle_storylines(STORYLINE_ENGINE *engine)
{
    for (int32_t i = engine->storylines.count() - 1; i > 0; --i) {
        const int32_t pick = static_cast<int32_t>(static_cast<double>(game_rand()) / (GAME_RAND_MAX + 1.0) * (i + 1));
        engine->storylines.swap(i, pick);
    }
}

bool STORYLINE_ENGINE::import_folder(const FOLDER &folder)
{
    std::vector<FOLDER_ITEM> items;
    if (!list_folder_entries(folder, &items, false, ".xml", MATCH_ENDS_WITH_IGNORE_CASE, false))
        return true;
    for (const FOLDER_ITEM &item : items) {
        if (item.is_folder)
            continue;
        int32_t error_line = 0;
        if (is_whole_xml(folder, item.name.c_str(), &error_line))
            import_from_xml(folder, item.name.c_str());
        else
            import_damaged_xml(this, folder, item.name.c_str(), error_line);
    }
    return true;
}

bool load_storylines(DATABASE *database)
{
    STORYLINE_ENGINE *engine = engine_of(database);
    if (!engine)
        return false;
    engine->storylines.clear();
    if (!database->storylines_enabled)
        return true;
    trace_line("Loading storylines");
    const FOLDER *league = database->league_folder.get();
    int32_t loaded_count = 0;
    if (league && league->file_exists(STORYLINES_FILE_NAME)) {
        std::unique_ptr<DATA_FILE> file = open_data_file(*league, STORYLINES_FILE_NAME, DATA_FILE_READ,
                                                         BYTE_ORDER_HEADER);
        if (!file)
            return false;
        if (file->size() == 0) {
            trace_line(EMPTY_RECORD_FILE_MESSAGE);
            return false;
        }
        const STORYLINES_FILE_READ read = read_storylines_file(engine, file.get(), &loaded_count);
        close_data_file(file);
        if (read == STORYLINES_FILE_READ::FAILED) {
            engine->storylines.clear();
            silent_error_msg("The league's storylines could not be read; the file is damaged.", STORYLINES_FILE_NAME);
            return false;
        }
        // Kept aside, so that storylines missing from the XML folder are
        // not lost with it.
        if (read == STORYLINES_FILE_READ::TOO_OLD)
            league->move_file(STORYLINES_FILE_NAME, *league, OLD_STORYLINES_FILE_NAME);
    }
    // Only imported storylines are put in a random order. A stored order is
    // the one the league played by, each start re-sorting it: drawn afresh
    // at a load, a league saved and loaded would try its storylines in
    // another order than the one that played on.
    if (loaded_count < 1) {
        FOLDER xml;
        if (xml.set_path(XML_FOLDER)) {
            engine->import_folder(xml);
            save_storylines(database);
        }
        shuffle_storylines(engine);
    }
    engine->check_storylines();
    return true;
}

bool save_storylines(DATABASE *database, LEAGUE_SAVE_WRITER *writer)
{
    const STORYLINE_ENGINE *engine = engine_of(database);
    if (!engine || !database->league_folder)
        return false;
    // A league save hands its writer, so the file is part of its transaction.
    LEAGUE_SAVE_WRITER in_place(database->league_folder.get());
    LEAGUE_SAVE_WRITER &save_writer = writer ? *writer : in_place;
    std::unique_ptr<DATA_FILE> file = save_writer.open_file(STORYLINES_FILE_NAME);
    if (!file)
        return false;
    const bool written = write_storylines_file(*engine, file.get(), database->world ? &database->world->current_date : nullptr);
    return save_writer.finish_file(file, written);
}
