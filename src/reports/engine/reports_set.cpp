// reports_set.cpp - loading and saving a report set, and the run's poll.
#include "reports/engine/reports_set.h"

#include <algorithm>
#include <cstring>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/input.h"
#include "platform/main_window.h"
#include "platform/platform_clock.h"
#include "reports/engine/report_keys.h"
#include "ui/game/progress_dialog.h"
#include "utilities/system_routines.h"

namespace {

// A report set is kept in two files: a key file (.cfg) held by an option list, and a binary
// (.cfgb) that is parsed and built here. Loading takes the key file first, then the stored leagues
// and run options, then live leagues without an item; write_binary_copy saves both files. Parsing
// is split from applying: parse_reports_set_binary looks only at bytes, and read_binary matches
// its result against the loaded world. The file helpers cap what is read and replace an old file
// only after a complete write. During a run, keep_running refreshes the progress text, pumps
// messages and notices Escape.
constexpr uint64_t PUMP_INTERVAL_MS = 300;
constexpr uint64_t PROGRESS_INTERVAL_MS = 1500;
constexpr int32_t ESCAPE_CHARACTER = 27;

// Reads little-endian fields (big-endian when the file's byte-order byte
// said so) and fails, moving nothing, on a field past the end.
class BINARY_READER {
public:
    BINARY_READER(const uint8_t *bytes, size_t length) : data(bytes), size(length) {}

    // Must be set before the first field wider than one byte is read; the byte-order byte itself
    // reads the same either way.
    bool swap = false;

    bool get(uint64_t *value, size_t width)
    {
        // position never passes size, so this unsigned subtraction cannot wrap around.
        if (size - position < width)
            return false;
        uint64_t result = 0;
        for (size_t i = 0; i < width; ++i) {
            // The most significant byte is taken first. Without swap the bytes 39 30 (hex) are
            // read at index 1, then 0, and give 0x3039, which is 12345; with swap the same number
            // is stored as 30 39.
            const size_t index = swap ? i : width - 1 - i;
            result = result << 8 | data[position + index];
        }
        position += width;
        *value = result;
        return true;
    }
    bool get_u8(uint8_t *value)
    {
        uint64_t raw = 0;
        // The target is assigned only after a successful read, so a field that fails leaves the
        // caller's default in place. The wider getters work the same way.
        return get(&raw, 1) && (*value = static_cast<uint8_t>(raw), true);
    }
    bool get_u16(uint16_t *value)
    {
        uint64_t raw = 0;
        return get(&raw, 2) && (*value = static_cast<uint16_t>(raw), true);
    }
    bool get_i32(int32_t *value)
    {
        uint64_t raw = 0;
        return get(&raw, 4) && (*value = static_cast<int32_t>(static_cast<uint32_t>(raw)), true);
    }
    // A 32-bit length, then that many bytes; the length must fit the rest.
    bool get_text(std::string *text)
    {
        int32_t length = 0;
        const size_t start = position;
        if (!get_i32(&length))
            return false;
        // The sign is tested before the cast, since a negative length would become a huge size_t.
        // On failure the position goes back to before the length, so the whole text counts as
        // unread.
        if (length < 0 || static_cast<size_t>(length) > size - position) {
            position = start;
            return false;
        }
        text->assign(reinterpret_cast<const char *>(data + position), static_cast<size_t>(length));
        position += static_cast<size_t>(length);
        return true;
    }
    bool get_bytes(uint8_t *target, size_t count)
    {
        if (size - position < count)
            return false;
        std::memcpy(target, data + position, count);
        position += count;
        return true;
    }

private:
    const uint8_t *data;
    size_t size;
    size_t position = 0;
};

// Lowest byte first: 258 with a width of 2 gives 02 01. BINARY_READER reads this back while swap
// is false.
void put_le(std::vector<uint8_t> *bytes, uint64_t value, size_t width)
{
    for (size_t i = 0; i < width; ++i)
        bytes->push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// Counterpart of get_text; an empty string still takes its four length bytes.
void put_text(std::vector<uint8_t> *bytes, const std::string &text)
{
    put_le(bytes, static_cast<uint32_t>(text.size()), 4);
    bytes->insert(bytes->end(), text.begin(), text.end());
}

// Fails when the file cannot be opened, exceeds the limit or has a read error. The vector may then
// hold part of the file, so it is to be used only on success.
bool read_bounded_file(const FOLDER &folder, const char *name, std::vector<uint8_t> *bytes)
{
    FILE *file = folder.open_file("rb", name);
    if (!file)
        return false;
    bytes->clear();
    uint8_t buffer[4096];
    size_t count = 0;
    bool ok = true;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        // Tested before the chunk is appended, so the vector never grows past the limit.
        if (bytes->size() + count > REPORTS_SET_BINARY_LIMIT) {
            ok = false;
            break;
        }
        bytes->insert(bytes->end(), buffer, buffer + count);
    }
    // fread returns 0 at the end of the file and on an error alike; ferror tells the two apart.
    ok = ok && !std::ferror(file);
    std::fclose(file);
    return ok;
}

// Writes beside the old file and moves over it, so a failed write keeps it.
bool write_whole_file(const FOLDER &folder, const char *name, const std::vector<uint8_t> &bytes)
{
    const std::string temporary = std::string(name) + ".new";
    FILE *file = folder.open_file("wb", temporary.c_str());
    if (!file)
        return false;
    bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Buffered bytes may reach the file only on closing, so a failed close counts as a failed
    // write. fclose stands on the left so that it runs even when ok is already false.
    ok = std::fclose(file) == 0 && ok;
    ok = ok && folder.move_file(temporary.c_str(), folder, name);
    if (!ok)
        folder.delete_file(temporary.c_str());
    return ok;
}

// Null unless the database, its world and its settings folder all exist, so callers can use those
// pointers after this one check.
DATABASE *loaded_league()
{
    DATABASE *database = app_state.database;
    return database && database->world && database->settings_folder ? database : nullptr;
}

} // namespace

bool reports_league_is_live(const LEAGUE *league)
{
    // Null counts as not live, so the result of a league lookup can be passed straight in.
    return league && !league->league_inactive;
}

// The field order mirrors make_reports_set_binary, and a change to one needs the same change in
// the other. An early return leaves the has_ flags of the run options false, so nothing behind a
// broken item is applied.
REPORTS_SET_BINARY parse_reports_set_binary(const uint8_t *data, size_t size)
{
    REPORTS_SET_BINARY binary;
    BINARY_READER reader(data, size);
    uint8_t byte_order = 0;
    uint16_t first = 0;
    if (!reader.get_u8(&byte_order))
        return binary;
    reader.swap = byte_order != 0;
    if (!reader.get_u16(&first))
        return binary;
    // The second field is either the magic or, in an old file, the item count itself. A value of 3
    // means three items follow; 12345 means the version, the upload method and the real count come
    // first.
    uint16_t item_count = first;
    if (first == REPORTS_SET_BINARY_MAGIC) {
        binary.has_magic = true;
        if (!reader.get_i32(&binary.version) || !reader.get_i32(&binary.upload_method)
            || !reader.get_u16(&item_count))
            return binary;
    }
    for (uint16_t i = 0; i < item_count; ++i) {
        REPORTS_SET_BINARY_ITEM item;
        // An item is kept only when its id, name and flags were all read; a cut-off one is
        // dropped.
        if (!reader.get_i32(&item.league_id) || !reader.get_text(&item.name)
            || !reader.get_bytes(item.flags, REPORTS_SET_FLAG_COUNT))
            return binary;
        binary.items.push_back(std::move(item));
    }
    // Each step needs the one before it, because a failed read does not move the reader. If a
    // single byte is left where the two bytes of days belong, get_u16 fails, and without the chain
    // add_images would wrongly take that byte.
    binary.has_report_level = reader.get_u8(&binary.report_level);
    binary.has_days = binary.has_report_level && reader.get_u16(&binary.days);
    binary.has_add_images = binary.has_days && reader.get_u8(&binary.add_images);
    binary.has_update_pictures = binary.has_add_images && reader.get_u8(&binary.update_pictures);
    binary.has_copy_folder = binary.has_update_pictures && reader.get_text(&binary.copy_folder);
    // Files before version 2 carry one more byte here, which nothing reads.
    return binary;
}

// A set without items or copy folder takes 22 bytes; each item adds 18 plus the length of its
// name.
std::vector<uint8_t> make_reports_set_binary(const REPORTS_SET_BINARY &binary)
{
    std::vector<uint8_t> bytes;
    // Byte order 0 keeps the reader's swap off, which matches put_le.
    put_le(&bytes, 0, 1);
    put_le(&bytes, REPORTS_SET_BINARY_MAGIC, 2);
    put_le(&bytes, static_cast<uint32_t>(REPORTS_SET_BINARY_VERSION), 4);
    put_le(&bytes, static_cast<uint32_t>(binary.upload_method), 4);
    put_le(&bytes, binary.items.size(), 2);
    for (const REPORTS_SET_BINARY_ITEM &item : binary.items) {
        put_le(&bytes, static_cast<uint32_t>(item.league_id), 4);
        put_text(&bytes, item.name);
        bytes.insert(bytes.end(), item.flags, item.flags + REPORTS_SET_FLAG_COUNT);
    }
    put_le(&bytes, binary.report_level, 1);
    put_le(&bytes, binary.days, 2);
    put_le(&bytes, binary.add_images, 1);
    put_le(&bytes, binary.update_pictures, 1);
    put_text(&bytes, binary.copy_folder);
    return bytes;
}

REPORTS_SET::REPORTS_SET()
{
    const DATABASE *database = loaded_league();
    upload_method = database ? database->world->report_upload_mode : 0;
    // days still has its initial value of 7 here, so the report date starts a week before the
    // world's date.
    set_date(days);
    acquire_key_buffer();
}

REPORTS_SET::~REPORTS_SET()
{
    if (file_list)
        std::fclose(file_list);
    // Balances the acquire in the constructor; copying is deleted, so each set releases once.
    release_key_buffer();
}

bool REPORTS_SET::add_report_keys(OPTION_LIST *list, bool history)
{
    // The scope operator reaches the free function; without it this method would call itself.
    return ::add_report_keys(list, history);
}

void REPORTS_SET::init_item(REPORTS_SET_ITEM *item)
{
    *item = REPORTS_SET_ITEM{};
}

void REPORTS_SET::add_item(std::unique_ptr<REPORTS_SET_ITEM> item)
{
    if (!item)
        return;
    // The first item of a league wins and the later one is destroyed with the parameter.
    for (int32_t i = 0; i < items.count(); ++i)
        if (items.get(i)->league == item->league)
            return;
    items.add(std::move(item));
}

bool REPORTS_SET::write_default_set_file(const char *name)
{
    const DATABASE *database = loaded_league();
    if (!database || !name)
        return false;
    // A separate list, so the set's own options stay untouched.
    OPTION_LIST defaults;
    defaults.set_file(*database->settings_folder, (std::string(name) + ".cfg").c_str());
    return ::add_report_keys(&defaults, false) && defaults.save();
}

bool REPORTS_SET::load_full(const char *name)
{
    if (!load(name))
        return false;
    // The loaded flags and keys are overwritten, so this has to follow load. Nothing is saved
    // here.
    for (int32_t i = 0; i < items.count(); ++i)
        for (uint8_t &flag : items.get(i)->flags)
            flag = 1;
    for (int32_t key = 0; key < REPORT_KEY_COUNT; ++key)
        options->set_value(key, 1);
    report_level = 1;
    set_date(0);
    return true;
}

bool REPORTS_SET::load(const char *name)
{
    // Cleared first, so a load that stops before the key file is found or made leaves no name, and
    // write_binary_copy then refuses to save.
    set_name.set("");
    const DATABASE *database = loaded_league();
    if (!database || !name)
        return false;
    const FOLDER &settings = *database->settings_folder;
    options = std::make_unique<OPTION_LIST>();
    if (!options->set_file(settings, (std::string(name) + ".cfg").c_str()) && !write_default_set_file(name))
        return false;
    set_name.set(name);
    if (!options->load())
        return false;
    ::add_report_keys(options.get(), false);
    // Stored items must go in before the default ones below; in the other order add_item would
    // keep the defaults and drop the saved names and flags.
    read_binary(settings);
    for (int32_t i = 0; i < database->world->leagues.count(); ++i) {
        LEAGUE *league = database->world->leagues.get(i);
        if (!reports_league_is_live(league))
            continue;
        auto item = std::make_unique<REPORTS_SET_ITEM>();
        item->league = league;
        item->name.set(league->name.c_str());
        add_item(std::move(item));
    }
    return true;
}

void REPORTS_SET::read_binary(const FOLDER &settings)
{
    std::vector<uint8_t> bytes;
    // A binary that is absent or cannot be read is no failure: the set keeps the values it has.
    if (!read_bounded_file(settings, (std::string(set_name.c_str()) + ".cfgb").c_str(), &bytes))
        return;
    const REPORTS_SET_BINARY binary = parse_reports_set_binary(bytes.data(), bytes.size());
    // An old file has no upload method, and the parser's 0 must not replace the one the set
    // already holds.
    if (binary.has_magic)
        upload_method = binary.upload_method;
    const DATABASE *database = loaded_league();
    for (const REPORTS_SET_BINARY_ITEM &stored : binary.items) {
        LEAGUE *league = database->get_league(stored.league_id);
        // A league that is gone or inactive gets no item, so its stored entry also disappears with
        // the next write_binary_copy.
        if (!reports_league_is_live(league))
            continue;
        auto item = std::make_unique<REPORTS_SET_ITEM>();
        item->league = league;
        item->name.set(stored.name.c_str());
        std::memcpy(item->flags, stored.flags, REPORTS_SET_FLAG_COUNT);
        add_item(std::move(item));
    }
    if (binary.has_report_level)
        report_level = binary.report_level;
    // Goes through set_date instead of assigning days, so that report_date moves with it.
    if (binary.has_days)
        set_date(binary.days);
    if (binary.has_add_images)
        add_images = binary.add_images;
    if (binary.has_update_pictures)
        update_pictures = binary.update_pictures;
    if (binary.has_copy_folder)
        copy_folder.set(binary.copy_folder.c_str());
}

bool REPORTS_SET::write_binary_copy()
{
    const DATABASE *database = loaded_league();
    if (!database || !options || set_name.is_empty())
        return false;
    // The key file is saved first. If the binary then fails, the new keys are already stored while
    // the old binary stays, and the result is false.
    if (!options->save())
        return false;
    REPORTS_SET_BINARY binary;
    binary.upload_method = upload_method;
    for (int32_t i = 0; i < items.count(); ++i) {
        const REPORTS_SET_ITEM *item = items.get(i);
        REPORTS_SET_BINARY_ITEM stored;
        stored.league_id = item->league ? item->league->league_id : 0;
        stored.name = item->name.c_str();
        std::memcpy(stored.flags, item->flags, REPORTS_SET_FLAG_COUNT);
        binary.items.push_back(std::move(stored));
    }
    binary.report_level = report_level;
    binary.days = days;
    binary.add_images = add_images;
    binary.update_pictures = update_pictures;
    binary.copy_folder = copy_folder.c_str();
    return write_whole_file(*database->settings_folder, (std::string(set_name.c_str()) + ".cfgb").c_str(),
                            make_reports_set_binary(binary));
}

void REPORTS_SET::set_date(uint16_t day_count)
{
    days = day_count;
    const DATABASE *database = loaded_league();
    if (database && database->world->current_date.is_set())
        report_date = database->world->current_date;
    else
        report_date.set_date(CALENDAR_MONTH(1), CALENDAR_YEAR(1900), CALENDAR_DAY(1));
    // With 7 days, 15 June becomes 8 June; 0 leaves the world's date itself.
    report_date.subtract_days(day_count);
}

void REPORTS_SET::show_progress()
{
    // Noted even when no dialog is open, so keep_running waits a full interval before it tries
    // again.
    last_progress_time = get_tick_count_ms();
    if (!is_progress_bar_dialog_open())
        return;
    const std::string text =
        std::string(step_text.c_str()) + " (Total: " + std::to_string(listed_count) + ")";
    update_progress_bar_dialog(text.c_str());
}

bool REPORTS_SET::keep_running()
{
    // Once the run has ended, further polls return at once without pumping or reading keys.
    if (!running)
        return false;
    const auto poll_time = std::chrono::steady_clock::now();
    longest_poll_gap_ms = std::max(
        longest_poll_gap_ms, std::chrono::duration<double, std::milli>(poll_time - last_poll_time).count());
    last_poll_time = poll_time;
    const uint64_t now = get_tick_count_ms();
    if (now - last_progress_time > PROGRESS_INTERVAL_MS)
        show_progress();
    if (now - last_pump_time > PUMP_INTERVAL_MS) {
        // Two times are compared: the member paces this run's look at the keys, the global one is
        // the program's last pump. If the global is 100 ms old and the member 400 ms, the pump is
        // skipped but the typed keys are still read.
        if (now - ::last_pump_time >= PUMP_INTERVAL_MS) {
            pump_messages();
            ::last_pump_time = now;
        }
        // Escape anywhere in what was typed since the last look ends the run.
        for (uint8_t key = get_key_from_buffer(); key != 0; key = get_key_from_buffer())
            if (key == ESCAPE_CHARACTER)
                running = 0;
        last_pump_time = now;
    }
    return running != 0;
}

void REPORTS_SET::make_season_almanac_set(int profile)
{
    if (load("reports_set_season_almanac")) {
        for (int32_t i = 0; i < items.count(); ++i) {
            uint8_t *flags = items.get(i)->flags;
            // Profile 1 turns on all groups but history, profile 2 only box scores, game logs and
            // scores. With another value the loaded flags stay.
            if (profile == 1) {
                std::memset(flags, 1, REPORTS_SET_FLAG_COUNT);
                flags[REPORTS_FLAG_HISTORY] = 0;
            } else if (profile == 2) {
                std::memset(flags, 0, REPORTS_SET_FLAG_COUNT);
                flags[REPORTS_FLAG_BOX_SCORES] = flags[REPORTS_FLAG_GAME_LOGS] = flags[REPORTS_FLAG_SCORES] = 1;
            }
        }
        for (int32_t key = 1; key < REPORT_KEY_COUNT; ++key)
            options->set_value(key, 1);
        // Has to follow the loop, which would switch this key on again.
        options->set_value(REPORT_KEY_RETIRED_PLAYERS, 0);
        report_level = 0;
        set_date(0);
        copy_folder.set("");
        upload_method = 0;
        // Profile 1 gives images and pictures 1 and 1, profile 2 gives 0 and 0, another value 0
        // and 1.
        add_images = profile == 1 ? 1 : 0;
        update_pictures = profile == 2 ? 0 : 1;
    }
    write_binary_copy();
}
