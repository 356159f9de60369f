// database_exchange_files.cpp - the record files of the trades, the scouting
// sets and the mail messages, and the incident folder a foreign messages
// file is kept in before the league goes on without it.
#include "model/world/database.h"

#include <memory>
#include <string>

#include "model/links/ai.h"
#include "model/links/news.h"
#include "model/links/trade.h"
#include "model/ratings/scouting_set.h"
#include "model/world/record_file_io.h"
#include "model/world/world.h"
#include "utilities/date_text.h"
#include "utilities/file_utilities.h"

namespace {

constexpr RECORD_FILE_KIND TRADES_FILE = {"trades.dat", RECORD_KIND::TRADE, "load_trades", "Loading trades", true};
constexpr RECORD_FILE_KIND SCOUTING_FILE = {"scouting.dat", RECORD_KIND::SCOUTING_REPORT, "load_scouting_sets",
                                            "Loading scouting_sets", true};
constexpr RECORD_FILE_KIND MESSAGES_FILE = {"messages.dat", RECORD_KIND::MAIL_MESSAGE, "load_messages",
                                            "Loading messages", true};

// The in-memory sizes the scouting load reports, as the log has always
// shown them.
constexpr int SCOUTED_RATINGS_SIZE = 108;
constexpr int SCOUTING_REPORT_SIZE = 172;

constexpr int LOG_STAMP_DATE_STYLE = 15;   // "2012-01-05 14:30:09"
constexpr int MAX_INCIDENT_FOLDERS = 1000;

bool is_headerless_file()
{
    return get_world_record_version() >= 0 && get_world_record_version() < WORLD_VERSION_RECORD_FILE_HEADER;
}

}   // namespace

// ---- Trades: their stored form is the front-office AI's.

bool DATABASE::load_trades()
{
    clear_trades();
    return load_record_file(league_folder.get(), TRADES_FILE, trades, [](TRADE *) { return true; });
}

bool DATABASE::save_trades(LEAGUE_SAVE_WRITER *writer)
{
    LEAGUE_SAVE_WRITER in_place(league_folder.get());
    return save_record_file(writer ? *writer : in_place, TRADES_FILE, trades, world_date());
}

void DATABASE::clear_trades()
{
    add_to_log_file("clear_trades", "Closing trade objects");
    trades.clear();
}

// ---- Scouting sets: only sets worth keeping are kept and stored.

bool DATABASE::load_scouting_sets()
{
    clear_scouting_sets();
    const bool loaded = load_record_file(league_folder.get(), SCOUTING_FILE, scouting_sets,
                                         [](SCOUTING_SET *set) { return set->is_worth_keeping(); });
    add_to_log_file("load scouting set",
                    ("Size of scouted ratings struct=" + std::to_string(SCOUTED_RATINGS_SIZE)).c_str());
    add_to_log_file("load scouting set",
                    ("Size of rating report object=" + std::to_string(SCOUTING_REPORT_SIZE)).c_str());
    return loaded;
}

bool DATABASE::save_scouting_sets(LEAGUE_SAVE_WRITER *writer)
{
    LEAGUE_SAVE_WRITER in_place(league_folder.get());
    return save_record_file(writer ? *writer : in_place, SCOUTING_FILE, scouting_sets, world_date(),
                            [](const SCOUTING_SET &set) { return !set.deleted; });
}

void DATABASE::clear_scouting_sets()
{
    add_to_log_file("clear_scouting_sets", "Closing scouting set objects");
    scouting_sets.clear();
}

// ---- Messages: the messages, then the recipients. A file whose header names
// another file is kept in an incident folder, and the league goes on with no
// messages.

bool DATABASE::load_messages()
{
    clear_messages();
    add_to_log_file(MESSAGES_FILE.load_tag, MESSAGES_FILE.loading_message);
    if (!league_folder)
        return false;
    if (!league_folder->file_exists(MESSAGES_FILE.file_name))
        return true;
    std::unique_ptr<DATA_FILE> file =
        open_data_file(*league_folder, MESSAGES_FILE.file_name, DATA_FILE_READ, BYTE_ORDER_HEADER);
    if (!file)
        return true;
    if (file->size() == 0) {
        add_to_log_file(MESSAGES_FILE.load_tag, EMPTY_RECORD_FILE_MESSAGE);
        return false;
    }
    int32_t count = 0;
    if (is_headerless_file()) {
        if (!file->get_int32(&count) || count < 0) {
            file->close();
            return false;
        }
    } else {
        int32_t version = -1;
        int16_t order_code = 0;
        if (!read_data_file_header(file.get(), MESSAGES_FILE.file_name, &version, &count, &order_code)) {
            file->close();
            return keep_foreign_messages_file();
        }
        set_record_version(MESSAGES_FILE.version_kind, version);
    }
    const bool loaded = read_messages(file.get(), count);
    file->close();
    if (!loaded)
        silent_error_msg("The messages of the league could not be read; the file is damaged.",
                         MESSAGES_FILE.file_name);
    return loaded;
}

// Every message and recipient must read; a recipient of a message that is
// not there is dropped.
bool DATABASE::read_messages(DATA_FILE *file, int32_t count)
{
    for (int32_t i = 0; i < count; ++i) {
        auto message = std::make_unique<MAIL_MESSAGE>();
        if (!message->get_from_data_device(file) || !messages.add(std::move(message)))
            return false;
    }
    int32_t recipient_count = 0;
    if (!file->get_int32(&recipient_count) || recipient_count < 0)
        return false;
    for (int32_t i = 0; i < recipient_count; ++i) {
        auto recipient = std::make_unique<MESSAGE_RECIPIENT>();
        if (!recipient->get_from_data_device(file))
            return false;
        const MAIL_MESSAGE *message =
            recipient->message_id > 0 && recipient->message_id <= messages.count()
                ? messages.get(recipient->message_id - 1)
                : nullptr;
        if (message && !message_recipients.add(std::move(recipient)))
            return false;
    }
    return true;
}

// The messages of a file the league cannot read must outlive the next save:
// the file goes into an incident folder first. Without that copy the load
// fails rather than go on towards overwriting it.
bool DATABASE::keep_foreign_messages_file()
{
    FOLDER incident;
    if (!make_incident_folder(&incident)) {
        silent_error_msg("A messages file of another kind could not be kept aside.", MESSAGES_FILE.file_name);
        return false;
    }
    FOLDER dat_folder = incident;
    if (!dat_folder.enter_subfolder("dat", true)
        || !league_folder->copy_file(MESSAGES_FILE.file_name, dat_folder)) {
        add_to_log_file("save_db_incident_files", "Could not copy file to incident dat folder: messages.dat");
        return false;
    }
    add_to_log_file(MESSAGES_FILE.load_tag, "The messages file names another file; it was kept in the folder ");
    add_to_log_file(MESSAGES_FILE.load_tag, incident.name());
    return true;
}

bool DATABASE::make_incident_folder(FOLDER *incident) const
{
    if (!league_folder)
        return false;
    CALENDAR_DATE now;
    now.set_to_now();
    std::string stamp = std::string("incident_") + format_date(now, LOG_STAMP_DATE_STYLE, &stamp_date_text_ring);
    make_valid_file_name(stamp.data(), false);   // blanks are kept
    stamp = std::string(stamp.c_str());
    // A second folder of the same second takes "_2", the next "_3".
    std::string name = stamp;
    for (int suffix = 2; suffix <= MAX_INCIDENT_FOLDERS; ++suffix) {
        FOLDER probe = *league_folder;
        if (!probe.enter_subfolder(name.c_str(), false))
            break;
        name = stamp + "_" + std::to_string(suffix);
    }
    add_to_log_file("save_db_incident_files", ("Starting to copy .dat files to folder " + name).c_str());
    *incident = *league_folder;
    const bool made = incident->enter_subfolder(name.c_str(), true);
    FOLDER dat_folder = *incident;
    FOLDER auto_save_folder = *incident;
    if (!made || !dat_folder.enter_subfolder("dat", true) || !auto_save_folder.enter_subfolder("auto-save", true)) {
        add_to_log_file("save_db_incident_files", "Error, could not create folder to save .dat files!");
        return false;
    }
    return true;
}

bool DATABASE::save_messages(LEAGUE_SAVE_WRITER *writer)
{
    int32_t texts_written = 0;
    for (int32_t i = 0; i < messages.count(); ++i)
        if (MAIL_MESSAGE *message = messages.get(i); message && message->text_changed && message->save_text())
            ++texts_written;
    add_to_log_file("save_messages", ("Saved message text files: " + std::to_string(texts_written)).c_str());
    LEAGUE_SAVE_WRITER in_place(league_folder.get());
    LEAGUE_SAVE_WRITER &save_writer = writer ? *writer : in_place;
    std::unique_ptr<DATA_FILE> file = save_writer.open_file(MESSAGES_FILE.file_name);
    if (!file)
        return false;
    const int32_t version = current_record_version(MESSAGES_FILE.version_kind);
    set_record_version(MESSAGES_FILE.version_kind, version);
    bool written = write_data_file_header(file.get(), MESSAGES_FILE.file_name, version, messages.count(), world_date());
    // A null slot is written, and kept, as a deleted message of its id.
    for (int32_t i = 0; written && i < messages.count(); ++i) {
        if (!messages.get(i)) {
            auto placeholder = std::make_unique<MAIL_MESSAGE>();
            placeholder->message_id = i + 1;
            placeholder->deleted = 1;
            messages.replace(i, std::move(placeholder));
        }
        written = messages.get(i)->put_to_data_device(file.get());
    }
    written = written && file->put_int32(message_recipients.count());
    for (int32_t i = 0; written && i < message_recipients.count(); ++i) {
        if (!message_recipients.get(i))
            message_recipients.replace(i, std::make_unique<MESSAGE_RECIPIENT>());
        written = message_recipients.get(i)->put_to_data_device(file.get());
    }
    return save_writer.finish_file(file, written);
}

void DATABASE::clear_messages()
{
    add_to_log_file("clear_messages", "Closing message objects");
    message_recipients.clear();
    messages.clear();
}
