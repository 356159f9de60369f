// storyline_article.h - one article of a storyline: when it may follow
// which article, what it says and what it does to its subjects.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "news/storylines/storyline_condition.h"
#include "news/storylines/storyline_consequences.h"
#include "platform/data_device.h"
#include "platform/vond_string.h"
#include "utilities/calendar_date.h"

constexpr int ARTICLE_VERSION_SUBJECT = 2;
constexpr int ARTICLE_VERSION_WAIT_DAYS = 3;       // the least wait
constexpr int ARTICLE_VERSION_LAST_USED_DATE = 4;  // with the greatest wait
constexpr int ARTICLE_VERSION_QUESTION = 6;        // the question flag and the reply text
constexpr int ARTICLE_VERSION_MESSAGE_MODE = 9;

// In-game message modes.
constexpr int32_t ARTICLE_NO_MESSAGE = 0;
constexpr int32_t ARTICLE_NEWS_MESSAGE = 1;
constexpr int32_t ARTICLE_PERSONAL_MESSAGE = 2;

// Stored form (version from RECORD_KIND::STORYLINE_ARTICLE, written as 9):
// id, subject (since 2), text, usage count (uint32), last used date (since
// 4), wait days min (since 3) and max (since 4; else the min), message mode
// as a signed byte (since 9; else 1), a consequence count (written 1 or 0)
// and that many consequences (the last one read is kept), the previous ids
// with their count, the conditions with their count, then the question
// flag and the reply text (since 6). Subject and text go through their
// setters, so they are trimmed and the variant flag is found anew.
class STORYLINE_ARTICLE : public DATA_DEVICE_CLIENT {
public:
    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;

    // Splits the text at commas into decimal ids: "3,,5" gives 3, 0, 5; a
    // trailing empty piece is dropped; null leaves no ids.
    void set_previous_ids(const char *text);
    // Null sets the empty text; the text is trimmed at both ends.
    void set_subject(const char *text);
    void set_text(const char *text);
    // XML character data: tabs become blanks and double blanks one blank in
    // the chunk, which is then appended.
    void append_subject(const char *chunk);
    void append_text(const char *chunk);
    // Independent copies for the caller.
    std::unique_ptr<VOND_STRING> get_subject() const;
    std::unique_ptr<VOND_STRING> get_text() const;

    int32_t id = 0;
    std::vector<int32_t> previous_ids;   // empty: a first article
    std::vector<STORYLINE_CONDITION> conditions;
    std::unique_ptr<STORYLINE_CONSEQUENCES> consequences;   // null: it does nothing to its subjects
    int16_t wait_days_min = 0;
    int16_t wait_days_max = 0;
    int32_t message_mode = ARTICLE_NEWS_MESSAGE;
    uint32_t usage_count = 0;
    CALENDAR_DATE last_used_date;
    bool is_question = false;   // its successors are the possible answers
    VOND_STRING reply_text;     // shown when this article is a possible answer
    VOND_STRING subject;
    VOND_STRING text;
    bool has_variants = false;   // subject or text holds a variant group

private:
    void note_variants();
    bool read_consequences(DATA_DEVICE *device, int version);
};

// The least an article of any version takes: id, text, usage count and
// the three counts.
constexpr int64_t STORYLINE_ARTICLE_MIN_STORED_SIZE = 4 * 6;
