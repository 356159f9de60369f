// storyline.h - a storyline's definition: the events that may start it, the
// subjects it needs, its conditions and its articles, with its counters.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "model/world/ongoing_story.h"
#include "news/storylines/storyline_article.h"
#include "news/storylines/storyline_condition.h"
#include "platform/data_device.h"
#include "platform/owned_ptr_array.h"
#include "platform/vond_string.h"
#include "utilities/calendar_date.h"
#include "utilities/text_category.h"

class DATABASE;

// A subject the storyline needs: its type and the conditions it must meet.
struct STORYLINE_DATA_OBJECT {
    STORYLINE_DATA_OBJECT_TYPE type = STORYLINE_DATA_OBJECT_TYPE::NONE;
    std::vector<STORYLINE_CONDITION> conditions;
};

constexpr int STORYLINE_VERSION_OLDEST_READ = 6;   // older records are refused

// Stored form (version from RECORD_KIND::STORYLINE, which the storylines
// file's loader sets from its header; written as 7): id text, has-errors
// flag, random frequency, usage, injury and career-ending-injury counts
// (uint32), last start date, the trigger codes with their count (0 without
// a list; a list is made only for a count above 0), the data objects (type,
// then their conditions), the conditions, then the articles with their
// count. A record below version 6 is refused before anything is read.
//
// The TEXT_CATEGORY base lets the text engine fill the tokens of the
// articles' texts; none of its fields is stored.
class STORYLINE : public DATA_DEVICE_CLIENT, public TEXT_CATEGORY {
public:
    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;

    // The first article with the id, or null.
    STORYLINE_ARTICLE *find_article(int32_t article_id) const;
    bool has_trigger_event(int32_t code) const;
    // The first article, in list order, that follows the previous id (below
    // 0: one without previous ids) and passes its conditions with the
    // storyline's binding; null when none does.
    STORYLINE_ARTICLE *choose_article(DATABASE *database, int32_t previous_id) const;

    VOND_STRING id;   // unique, case-sensitive
    bool has_errors = false;   // faulty definitions are never saved
    std::optional<std::vector<int32_t>> trigger_events;
    int32_t random_frequency = 0;   // 1..10000 once read from XML
    std::vector<STORYLINE_DATA_OBJECT> data_objects;
    std::vector<STORYLINE_CONDITION> conditions;
    OWNED_PTRARRAY<STORYLINE_ARTICLE> articles;
    uint32_t usage_count = 0;
    uint32_t injury_count = 0;                 // published articles with an injury
    uint32_t career_ending_injury_count = 0;   // ... with a career-ending one
    CALENDAR_DATE last_start_date;
    bool is_interactive = false;   // not stored: some article asks or answers
    // Not stored: the engine's slots while the storyline is evaluated.
    STORYLINE_SUBJECT_SLOTS *subject_binding = nullptr;

private:
    bool read_data_objects(DATA_DEVICE *device);
    bool write_data_objects(DATA_DEVICE *device);
    bool read_articles(DATA_DEVICE *device);
    bool write_articles(DATA_DEVICE *device);
};
