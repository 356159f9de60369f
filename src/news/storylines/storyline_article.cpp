// storyline_article.cpp - the article's stored forms of every version and
// the setters the stored form and the XML reader fill it through.
#include "news/storylines/storyline_article.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "model/world/geographic_base.h"
#include "model/world/record_versions.h"
#include "news/storylines/text_variants.h"

namespace {

// Decimal, as far as digits go; 0 for none, the int32 limits beyond them.
int32_t decimal_value(const std::string &piece)
{
    // Parsing stops at the first character that is no digit: "12abc" gives 12 and "abc" gives 0.
    // The wider type lets 5000000000 be seen as too large and cut to INT32_MAX instead of
    // wrapping.
    const long long value = std::strtoll(piece.c_str(), nullptr, 10);
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(value);
}

std::string trimmed(const std::string &piece)
{
    VOND_STRING text(piece.c_str());
    text.trim();
    return text.c_str();
}

// Tabs to blanks, then double blanks to one until none is left.
std::string folded_chunk(const char *chunk)
{
    std::string folded(chunk ? chunk : "");
    // Tabs go first, so that a blank next to a tab counts as a double blank below.
    for (char &letter : folded)
        if (letter == '\t')
            letter = ' ';
    // The search goes on from the same place, since removing one blank may leave another pair
    // there: "a", three blanks, "b" matches at 1 twice before one blank is left.
    for (size_t at = folded.find("  "); at != std::string::npos; at = folded.find("  ", at))
        folded.erase(at, 1);
    return folded;
}

}  // namespace

void STORYLINE_ARTICLE::set_previous_ids(const char *text)
{
    previous_ids.clear();
    if (!text)
        return;
    const std::string all(text);
    size_t start = 0;
    for (;;) {
        const size_t comma = all.find(',', start);
        const std::string piece = trimmed(all.substr(start, comma == std::string::npos ? std::string::npos
                                                                                          : comma - start));
        // Only the piece after the last comma may vanish when empty. So "7, 8," gives 7 and 8, ""
        // gives no ids, and "," gives a single 0 from the empty piece before the comma.
        if (comma == std::string::npos) {
            if (!piece.empty())
                previous_ids.push_back(decimal_value(piece));
            return;
        }
        previous_ids.push_back(decimal_value(piece));
        // After a trailing comma this equals the length of the text, which find and substr both
        // accept; the next piece is then empty and ends the loop.
        start = comma + 1;
    }
}

// The flag only ever rises here, and once it is up the texts are not searched again.
// get_from_data_device lowers it before it fills the article anew.
void STORYLINE_ARTICLE::note_variants()
{
    if (!has_variants)
        has_variants = has_text_variants(*this);
}

void STORYLINE_ARTICLE::set_subject(const char *new_subject)
{
    subject.set(new_subject ? new_subject : "");
    subject.trim();
    note_variants();
}

void STORYLINE_ARTICLE::set_text(const char *new_text)
{
    text.set(new_text ? new_text : "");
    text.trim();
    note_variants();
}

// Neither trims nor folds across the seam: a chunk ending in a blank followed by one starting with
// a blank leaves two. Trimming here would join words that the XML reader delivers in separate
// chunks.
void STORYLINE_ARTICLE::append_subject(const char *chunk)
{
    subject.append(folded_chunk(chunk).c_str());
    note_variants();
}

void STORYLINE_ARTICLE::append_text(const char *chunk)
{
    text.append(folded_chunk(chunk).c_str());
    note_variants();
}

std::unique_ptr<VOND_STRING> STORYLINE_ARTICLE::get_subject() const
{
    return std::make_unique<VOND_STRING>(subject);
}

std::unique_ptr<VOND_STRING> STORYLINE_ARTICLE::get_text() const
{
    return std::make_unique<VOND_STRING>(text);
}

bool STORYLINE_ARTICLE::read_consequences(DATA_DEVICE *device, int version)
{
    int32_t count = 0;
    if (!get_record_count(device, STORYLINE_CONSEQUENCES_MIN_STORED_SIZE, &count))
        return false;
    consequences.reset();
    for (int32_t i = 0; i < count; ++i) {
        auto read = std::make_unique<STORYLINE_CONSEQUENCES>();
        // Each one is read in full even though the next replaces it, because the device must end
        // up at the previous ids.
        if (!read->read(device, version))
            return false;
        consequences = std::move(read);
    }
    return true;
}

bool STORYLINE_ARTICLE::get_from_data_device(DATA_DEVICE *device)
{
    int version = 0;
    if (!get_readable_record_version(RECORD_KIND::STORYLINE_ARTICLE, device, &version))
        return false;
    // Must come before the setters, which can raise the flag but not lower it.
    has_variants = false;
    VOND_STRING stored;
    if (!device->get_int32(&id))
        return false;
    if (version >= ARTICLE_VERSION_SUBJECT) {
        if (!device->get_client(&stored))
            return false;
        set_subject(stored.text());
    }
    if (!device->get_client(&stored))
        return false;
    set_text(stored.text());
    int8_t mode = ARTICLE_NEWS_MESSAGE;
    // Each guard reads "too old, or read it", so a field the version lacks counts as success and
    // keeps the value the object held. That is why read_articles reads into a new article each
    // time.
    if (!(device->get_uint32(&usage_count)
          && (version < ARTICLE_VERSION_LAST_USED_DATE || device->get_client(&last_used_date))
          && (version < ARTICLE_VERSION_WAIT_DAYS || device->get_int16(&wait_days_min))))
        return false;
    // Has to stand between the two reads: a version 3 record with a least wait of 5 gets 5 as its
    // greatest too, while from version 4 on the next read replaces it.
    wait_days_max = wait_days_min;
    if (!((version < ARTICLE_VERSION_LAST_USED_DATE || device->get_int16(&wait_days_max))
          && (version < ARTICLE_VERSION_MESSAGE_MODE || device->get_int8(&mode))))
        return false;
    message_mode = mode;
    return read_consequences(device, version) && read_storyline_ids(device, &previous_ids)
        && read_storyline_conditions(device, &conditions)
        && (version < ARTICLE_VERSION_QUESTION
            || (device->get_bool(&is_question) && device->get_client(&reply_text)));
}

bool STORYLINE_ARTICLE::put_to_data_device(DATA_DEVICE *device)
{
    // Writes the newest layout whatever version was read. The order must match
    // get_from_data_device, and the 1 or 0 is the count that read_consequences loops by.
    return device->put_int32(id) && device->put_client(&subject) && device->put_client(&text)
        && device->put_uint32(usage_count) && device->put_client(&last_used_date)
        && device->put_int16(wait_days_min) && device->put_int16(wait_days_max)
        && device->put_int8(static_cast<int8_t>(message_mode)) && device->put_int32(consequences ? 1 : 0)
        && (!consequences || consequences->write(device)) && write_storyline_ids(device, previous_ids)
        && write_storyline_conditions(device, conditions) && device->put_bool(is_question)
        && device->put_client(&reply_text);
}
