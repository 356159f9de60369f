// mail_message.cpp - the message and recipient records, their stored forms
// and the message's text file.
#include "model/world/mail_message.h"

#include <climits>
#include <string>

#include "app/replaced_file.h"
#include "model/world/database.h"
#include "model/world/record_versions.h"
#include "platform/folder.h"
#include "platform/text_encoding.h"
#include "platform/text_file.h"
#include "utilities/news_markup.h"

namespace {

constexpr const char *UTF8_BYTE_ORDER_MARK = "\xEF\xBB\xBF";

// A zero slot is a free one, and the id goes into the first of these: adding 7 to {5, 0, 0} gives
// {5, 7, 0}. An id already listed is added a second time, and with no free slot the array stays as
// it is.
template <int COUNT> void add_id(int32_t (&slots)[COUNT], int32_t id)
{
    for (int32_t &slot : slots)
        if (slot == 0) {
            slot = id;
            return;
        }
}

// Free slots are compared too, so an id of 0 is found as long as one slot is free.
template <int COUNT> bool has_id(const int32_t (&slots)[COUNT], int32_t id)
{
    for (int32_t slot : slots)
        if (slot == id)
            return true;
    return false;
}

// The count of values read is the length of the array, so that length is part of the stored
// record. On a failure the slots before the failing one already hold new values.
template <int COUNT> bool get_ids(DATA_DEVICE *device, int32_t (&slots)[COUNT])
{
    for (int32_t &slot : slots)
        if (!device->get_int32(&slot))
            return false;
    return true;
}

template <int COUNT> bool put_ids(DATA_DEVICE *device, const int32_t (&slots)[COUNT])
{
    for (int32_t slot : slots)
        if (!device->put_int32(slot))
            return false;
    return true;
}

// One line however long: the text file hands a long line over in pieces
// that join up, a run cut between two included. False at the end of the
// file, or once the text read passes the limit.
bool read_whole_line(TEXT_FILE &file, std::string *line, int64_t *total)
{
    char piece[TEXT_FILE::LINE_BUFFER_SIZE];
    line->clear();
    if (!file.read_line(piece, sizeof piece))
        return false;
    do {
        line->append(piece);
        // The limit is checked after each piece, so an endless line stops the read early. With a
        // limit of 100 and 60 bytes counted, a line of 39 passes and brings the total to exactly
        // 100 with its line break; a line of 40 stops here. The total is then set just above the
        // limit, which is how load_text tells this from the end of the file.
        if (*total + static_cast<int64_t>(line->size()) >= MAIL_MESSAGE::MAX_TEXT_BYTES) {
            *total = MAIL_MESSAGE::MAX_TEXT_BYTES + 1;
            return false;
        }
    } while (file.line_was_cut() && file.read_line(piece, sizeof piece));
    *total += static_cast<int64_t>(line->size()) + 1;
    return true;
}

}   // namespace

// Loading and saving both take the name from here, so a message finds its text by its id alone: id
// 12 gives "message12.txt".
std::string message_text_file_name(int32_t message_id)
{
    return "message" + std::to_string(message_id) + ".txt";
}

bool MAIL_MESSAGE::get_from_data_device(DATA_DEVICE *device)
{
    int version = 0;
    if (!get_readable_record_version(RECORD_KIND::MAIL_MESSAGE, device, &version))
        return false;
    // The object may have held another message: without the reset, ensure_text would keep the old
    // text and never read the file of the new id.
    subject.reset();
    body.reset();
    // Not a stored field: put_to_data_device does not write it, so each read sets it afresh.
    alert = 1;
    // The order must match put_to_data_device. The chain stops at the first failed read. For a
    // record older than a field's version the left side of its "||" is true, so nothing is read
    // and the field keeps the value the object had.
    const bool read = device->get_int32(&id)
        && get_ids(device, player_ids)
        && get_ids(device, team_ids)
        && get_ids(device, league_ids)
        && device->get_int32(&delivery)
        && device->get_int32(&news_type)
        && device->get_int32(&sender_kind)
        && device->get_int32(&sender_id)
        && device->get_int32(&addressee_id)
        && device->get_int32(&response_kind)
        && device->get_client(&date)
        && device->get_uint8(&deleted)
        && (version < MESSAGE_VERSION_TEXT_CHANGED || device->get_uint8(&text_changed))
        && (version < MESSAGE_VERSION_PRIORITY || device->get_uint8(&priority))
        && (version < MESSAGE_VERSION_STORYLINE || device->get_int32(&storyline_id));
    if (!read)
        device->failed = true;
    return read;
}

// Every field is written, the later ones too, with no look at a version. The subject and body are
// not part of the record; save_text writes them to their own file.
bool MAIL_MESSAGE::put_to_data_device(DATA_DEVICE *device)
{
    const bool written = device->put_int32(id)
        && put_ids(device, player_ids)
        && put_ids(device, team_ids)
        && put_ids(device, league_ids)
        && device->put_int32(delivery)
        && device->put_int32(news_type)
        && device->put_int32(sender_kind)
        && device->put_int32(sender_id)
        && device->put_int32(addressee_id)
        && device->put_int32(response_kind)
        && device->put_client(&date)
        && device->put_uint8(deleted)
        && device->put_uint8(text_changed)
        && device->put_uint8(priority)
        && device->put_int32(storyline_id);
    if (!written)
        device->failed = true;
    return written;
}

void MAIL_MESSAGE::add_player_id(int32_t player_id) { add_id(player_ids, player_id); }
void MAIL_MESSAGE::add_team_id(int32_t team_id) { add_id(team_ids, team_id); }
void MAIL_MESSAGE::add_league_id(int32_t league_id) { add_id(league_ids, league_id); }
bool MAIL_MESSAGE::names_player(int32_t player_id) const { return has_id(player_ids, player_id); }
bool MAIL_MESSAGE::names_team(int32_t team_id) const { return has_id(team_ids, team_id); }
bool MAIL_MESSAGE::names_league(int32_t league_id) const { return has_id(league_ids, league_id); }

// Afterwards both strings exist, empty if the file gave nothing, so callers use the pointers
// without a check.
void MAIL_MESSAGE::ensure_text()
{
    if (!subject || !body)
        load_text();
}

void MAIL_MESSAGE::get_subject(VOND_STRING *out)
{
    ensure_text();
    out->set(subject->c_str());
}

void MAIL_MESSAGE::get_body(VOND_STRING *out)
{
    ensure_text();
    out->set(body->c_str());
}

void MAIL_MESSAGE::set_subject(const char *text)
{
    // The text is loaded before the flag is set, because a load that fills both strings clears
    // text_changed and would hide this change.
    ensure_text();
    subject->set(text ? text : "");
    text_changed = 1;
}

void MAIL_MESSAGE::set_body(const char *text)
{
    ensure_text();
    body->set(text ? text : "");
    text_changed = 1;
}

void MAIL_MESSAGE::append_to_body(const char *text)
{
    if (!text)
        return;
    ensure_text();
    text_changed = 1;
    body->append(text);
}

// The link markup and "(nl)" become HTML once the news markup converter
// exists; until then the display form is the trimmed text.
void MAIL_MESSAGE::get_subject_text(VOND_STRING *out)
{
    get_subject(out);
    // The trim and the conversion work on the caller's copy; the stored subject stays as it was.
    out->trim();
    convert_news_markup_to_html(out);
}

void MAIL_MESSAGE::get_body_text(VOND_STRING *out)
{
    get_body(out);
    out->trim();
    convert_news_markup_to_html(out);
}

// 0 asks for the subject and 1 for the body; any other value leaves out empty and returns false.
bool MAIL_MESSAGE::get_plain_text(VOND_STRING *out, int which)
{
    out->set("");
    if (which == 0)
        get_subject(out);
    else if (which == 1)
        get_body(out);
    else
        return false;
    std::string text = out->c_str();
    // Each "<" goes; with a ":" and then a ">" after it, so does the rest
    // of the link, leaving its label.
    for (size_t open = text.find('<'); open != std::string::npos; open = text.find('<', open)) {
        // "<Smith:player#12> wins" first becomes "Smith:player#12> wins"; then the part from the
        // colon to the ">" goes, leaving "Smith wins". The search resumes at the same position,
        // since the next character has moved into it.
        text.erase(open, 1);
        const size_t colon = text.find(':', open);
        const size_t close = colon == std::string::npos ? std::string::npos : text.find('>', colon);
        if (close != std::string::npos)
            text.erase(colon, close - colon + 1);
    }
    out->set(text.c_str());
    return true;
}

void MAIL_MESSAGE::load_text()
{
    // A string already made keeps its text: only the missing ones are read.
    const bool fill_subject = !subject;
    const bool fill_body = !body;
    // The strings are made before the file is tried, so with no folder or no file they stay empty,
    // and later calls do not try again.
    if (fill_subject)
        subject = std::make_unique<VOND_STRING>("");
    if (fill_body)
        body = std::make_unique<VOND_STRING>("");
    if (!fill_subject && !fill_body)
        return;
    const FOLDER *folder = database ? database->messages_folder.get() : nullptr;
    if (!folder)
        return;
    TEXT_FILE file;
    if (!file.open(*folder, TEXT_FILE_READ, false, message_text_file_name(id).c_str()))
        return;
    std::string line;
    std::string subject_text;
    std::string body_text;
    int64_t total = 0;
    // The first line is the subject and all the others are the body, each given its line break
    // back.
    if (read_whole_line(file, &line, &total)) {
        subject_text = line;
        while (read_whole_line(file, &line, &total)) {
            body_text += line;
            body_text += '\n';
        }
    }
    // A text over the limit or cut short by a read error is not used in part: the new strings stay
    // empty and text_changed keeps its value.
    const bool damaged = total > MAX_TEXT_BYTES || file.has_read_error();
    file.close();
    if (damaged)
        return;
    if (fill_subject)
        subject->set(subject_text.c_str());
    if (fill_body)
        body->set(body_text.c_str());
    // If one string was already in memory it may hold a change not yet saved, so the flag is
    // cleared only when both came from the file.
    if (fill_subject && fill_body)
        text_changed = 0;
}

std::string MAIL_MESSAGE::text_file_bytes()
{
    ensure_text();
    VOND_STRING first_line(subject->c_str());
    // The first line break in the file ends the subject, so its own breaks are written as "(nl)".
    // The pair goes first: "A\r\nB" becomes "A(nl)B", where replacing the single characters first
    // would give two marks.
    first_line.replace_all("\r\n", "(nl)");
    first_line.replace_all("\r", "(nl)");
    first_line.replace_all("\n", "(nl)");
    std::string bytes = utf8_from_internal(first_line.c_str());
    // A reader takes a leading U+FEFF for the byte-order mark and drops it,
    // so a subject that starts with one gets a mark of its own in front.
    if (bytes.rfind(UTF8_BYTE_ORDER_MARK, 0) == 0)
        bytes.insert(0, UTF8_BYTE_ORDER_MARK);
    bytes += '\n';
    bytes += utf8_from_internal(body->c_str());
    return bytes;
}

bool MAIL_MESSAGE::save_text(const FOLDER &folder)
{
    const std::string bytes = text_file_bytes();
    // The device takes its length as an int32_t, so a larger text is refused before the cast below
    // could change its size.
    if (bytes.size() > static_cast<size_t>(INT32_MAX))
        return false;
    const bool written = write_replacing_file(folder, message_text_file_name(id).c_str(), [&](DATA_DEVICE *device) {
        return device->write_exact(bytes.data(), static_cast<int32_t>(bytes.size()));
    });
    // After a failed write the flag stays as it was, so a changed text still counts as unsaved.
    if (written)
        text_changed = 0;
    return written;
}

// Fields are read in the order put_to_data_device writes them, with no version test. A failure is
// also marked on the device, and the fields read before it keep their new values.
bool MESSAGE_RECIPIENT::get_from_data_device(DATA_DEVICE *device)
{
    const bool ok = device->get_int32(&id)
        && device->get_uint8(&deleted)
        && device->get_uint8(&read)
        && device->get_uint8(&response_needed)
        && device->get_uint8(&responded)
        && device->get_int32(&message_id)
        && device->get_int32(&human_manager_id);
    if (!ok)
        device->failed = true;
    return ok;
}

bool MESSAGE_RECIPIENT::put_to_data_device(DATA_DEVICE *device)
{
    const bool written = device->put_int32(id)
        && device->put_uint8(deleted)
        && device->put_uint8(read)
        && device->put_uint8(response_needed)
        && device->put_uint8(responded)
        && device->put_int32(message_id)
        && device->put_int32(human_manager_id);
    if (!written)
        device->failed = true;
    return written;
}

// A negative result puts a first. With ascending 0 the newest date comes first. Equal dates are
// ordered by higher priority, then by higher id; a null pointer on either side counts as equal.
int16_t compare_messages_by_date(const void *a, const void *b, intptr_t ascending)
{
    if (!a || !b)
        return 0;
    const MAIL_MESSAGE &message_a = *static_cast<const MAIL_MESSAGE *>(a);
    const MAIL_MESSAGE &message_b = *static_cast<const MAIL_MESSAGE *>(b);
    int order = message_a.date.is_after(message_b.date) ? -1 : message_a.date.is_before(message_b.date) ? 1 : 0;
    // Only the date order is turned round. The tie-breaks come after this, so higher priority and
    // higher id lead in both directions.
    if (ascending != 0)
        order = -order;
    if (order == 0 && message_a.priority != message_b.priority)
        order = message_a.priority > message_b.priority ? -1 : 1;
    if (order == 0 && message_a.id != message_b.id)
        order = message_a.id > message_b.id ? -1 : 1;
    return static_cast<int16_t>(order);
}
