// database_exchange_files.cpp - the record files of the trades, the scouting
// sets and the mail messages, and the incident folder a foreign messages
// file is kept in before the league goes on without it.
#include "model/world/database.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/links/trade.h"
#include "model/ratings/scouting_set.h"
#include "model/world/mail_message.h"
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

constexpr int MAX_INCIDENT_FOLDERS = 1000;

bool is_headerless_file()
{
    return get_world_record_version() >= 0 && get_world_record_version() < WORLD_VERSION_RECORD_FILE_HEADER;
}

}   // namespace

// ---- Trades: every one is kept, so that each id stays its slot.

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
// not there is dropped and the others keep id = slot + 1. Counts the file cannot hold fail before anything is
// made for them.
bool DATABASE::read_messages(DATA_FILE *file, int32_t count)
{
    if (file->remaining() / MAIL_MESSAGE::OLDEST_STORED_SIZE < count || !messages.reserve(count))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        auto message = std::make_unique<MAIL_MESSAGE>();
        if (!message->get_from_data_device(file))
            return false;
        message->database = this;
        if (!messages.add(std::move(message)))
            return false;
    }
    int32_t recipient_count = 0;
    if (!file->get_int32(&recipient_count) || recipient_count < 0
        || file->remaining() / MESSAGE_RECIPIENT::STORED_SIZE < recipient_count
        || !message_recipients.reserve(recipient_count))
        return false;
    for (int32_t i = 0; i < recipient_count; ++i) {
        auto recipient = std::make_unique<MESSAGE_RECIPIENT>();
        if (!recipient->get_from_data_device(file))
            return false;
        if (!get_message_by_id(recipient->message_id))
            continue;
        // Entries dropped before it move it down a slot: its id follows.
        recipient->id = message_recipients.count() + 1;
        if (!message_recipients.add(std::move(recipient)))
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
    std::string stamp = std::string("incident_")
        + format_date(now, DATABASE_LOG_STAMP_DATE_STYLE, &stamp_date_text_ring);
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
    if (!writer) {
        if (!league_folder)
            return false;
        return save_messages_into(*league_folder, messages_folder.get());
    }
    // Through the save's writer a text counts as saved only once the save
    // is committed (confirm_saved_message_texts), so a save rolled back
    // keeps every text_changed.
    message_texts_in_save.clear();
    std::vector<std::pair<std::string, int32_t>> texts;
    save_message_texts([&](MAIL_MESSAGE &message) {
        const std::string bytes = message.text_file_bytes();
        std::string name = std::string(MESSAGE_TEXTS_FOLDER_NAME) + "/" + message_text_file_name(message.id);
        if (!writer->write_file(name.c_str(), bytes.data(), bytes.size()))
            return false;
        texts.emplace_back(std::move(name), message.id);
        return true;
    });
    // The texts reach the disk together; one left out keeps text_changed.
    const std::vector<std::string> left_out = writer->sync_written_files();
    for (const auto &[name, id] : texts)
        if (std::find(left_out.begin(), left_out.end(), name) == left_out.end())
            message_texts_in_save.push_back(id);
    std::sort(message_texts_in_save.begin(), message_texts_in_save.end());
    std::unique_ptr<DATA_FILE> file = writer->open_file(MESSAGES_FILE.file_name);
    if (!file)
        return false;
    const bool written = write_messages_file(file.get());
    return writer->finish_file(file, written);
}

void DATABASE::confirm_saved_message_texts()
{
    for (int32_t message_id : message_texts_in_save)
        if (MAIL_MESSAGE *message = get_message_by_id(message_id))
            message->text_changed = 0;
    message_texts_in_save.clear();
}

bool DATABASE::save_messages_into(const FOLDER &dat_folder, const FOLDER *text_folder)
{
    // Written in place, a text clears its own flag; none is left from a save
    // that was rolled back.
    message_texts_in_save.clear();
    save_message_texts([&](MAIL_MESSAGE &message) { return text_folder && message.save_text(*text_folder); });
    std::unique_ptr<DATA_FILE> file =
        open_data_file(dat_folder, MESSAGES_FILE.file_name, DATA_FILE_WRITE, BYTE_ORDER_HEADER);
    if (!file)
        return false;
    const bool written = write_messages_file(file.get());
    return finish_record_file(file, written);
}

void DATABASE::save_message_texts(const std::function<bool(MAIL_MESSAGE &message)> &save_text)
{
    int32_t texts_written = 0;
    int32_t texts_failed = 0;
    for (int32_t i = 0; i < messages.count(); ++i) {
        MAIL_MESSAGE *message = messages.get(i);
        if (!message || !message->text_changed)
            continue;
        if (save_text(*message))
            ++texts_written;
        else
            ++texts_failed;
    }
    add_to_log_file("save_messages", ("Saved message text files: " + std::to_string(texts_written)).c_str());
    if (texts_failed > 0)
        silent_error_msg("Some message texts could not be saved; they are tried again at the next save.",
                         std::to_string(texts_failed).c_str());
}

bool DATABASE::write_messages_file(DATA_DEVICE *file)
{
    const int32_t version = current_record_version(MESSAGES_FILE.version_kind);
    set_record_version(MESSAGES_FILE.version_kind, version);
    bool written = write_data_file_header(file, MESSAGES_FILE.file_name, version, messages.count(), world_date());
    // A null slot is written, and kept, as a deleted record of its id.
    for (int32_t i = 0; written && i < messages.count(); ++i) {
        if (!messages.get(i)) {
            auto placeholder = std::make_unique<MAIL_MESSAGE>();
            placeholder->id = i + 1;
            placeholder->deleted = 1;
            placeholder->database = this;
            messages.replace(i, std::move(placeholder));
            free_message_search_from = std::min(free_message_search_from, i);
        }
        // A text written in this save is in the file the record goes with:
        // stored as changed, every later load would write it again.
        MAIL_MESSAGE *message = messages.get(i);
        const uint8_t changed = message->text_changed;
        if (changed && std::binary_search(message_texts_in_save.begin(), message_texts_in_save.end(), message->id))
            message->text_changed = 0;
        written = message->put_to_data_device(file);
        message->text_changed = changed;
    }
    written = written && file->put_int32(message_recipients.count());
    for (int32_t i = 0; written && i < message_recipients.count(); ++i) {
        if (!message_recipients.get(i)) {
            auto placeholder = std::make_unique<MESSAGE_RECIPIENT>();
            placeholder->id = i + 1;
            placeholder->deleted = 1;
            message_recipients.replace(i, std::move(placeholder));
            free_recipient_search_from = std::min(free_recipient_search_from, i);
        }
        written = message_recipients.get(i)->put_to_data_device(file);
    }
    return written;
}

void DATABASE::clear_messages()
{
    add_to_log_file("clear_messages", "Closing message objects");
    message_recipients.clear();
    messages.clear();
    free_message_search_from = 0;
    free_recipient_search_from = 0;
}
