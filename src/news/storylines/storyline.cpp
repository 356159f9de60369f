// storyline.cpp - the storyline's stored form and its lookups.
#include "news/storylines/storyline.h"

#include <algorithm>
#include <memory>

#include "model/world/geographic_base.h"
#include "model/world/record_versions.h"
#include "utilities/program_log.h"

namespace {

// Type and condition count.
constexpr int64_t DATA_OBJECT_MIN_STORED_SIZE = 4 + 4;

}  // namespace

// Scans the list in order and passes over null entries, which write_articles below treats as a
// failure instead.
STORYLINE_ARTICLE *STORYLINE::find_article(int32_t article_id) const
{
    for (int32_t i = 0; i < articles.count(); ++i) {
        STORYLINE_ARTICLE *article = articles.get(i);
        if (article && article->id == article_id)
            return article;
    }
    return nullptr;
}

// A storyline without a list answers false like one whose list lacks the code. The test of the
// optional must stay first, since its contents may not be touched while it is empty.
bool STORYLINE::has_trigger_event(int32_t code) const
{
    return trigger_events
        && std::find(trigger_events->begin(), trigger_events->end(), code) != trigger_events->end();
}

bool STORYLINE::read_data_objects(DATA_DEVICE *device)
{
    int32_t count = 0;
    if (!get_record_count(device, DATA_OBJECT_MIN_STORED_SIZE, &count))
        return false;
    // Cleared only after the count was read; a failure further on leaves the objects read up to
    // then.
    data_objects.clear();
    for (int32_t i = 0; i < count; ++i) {
        int32_t type = 0;
        STORYLINE_DATA_OBJECT object;
        if (!(device->get_int32(&type) && read_storyline_conditions(device, &object.conditions)))
            return false;
        object.type = static_cast<STORYLINE_DATA_OBJECT_TYPE>(type);
        data_objects.push_back(std::move(object));
    }
    return true;
}

bool STORYLINE::write_data_objects(DATA_DEVICE *device)
{
    // The count leads because read_data_objects loops by it; type and conditions must follow in
    // the order read there.
    if (!device->put_int32(static_cast<int32_t>(data_objects.size())))
        return false;
    for (const STORYLINE_DATA_OBJECT &object : data_objects)
        if (!(device->put_int32(static_cast<int32_t>(object.type))
              && write_storyline_conditions(device, object.conditions)))
            return false;
    return true;
}

bool STORYLINE::read_articles(DATA_DEVICE *device)
{
    int32_t count = 0;
    if (!get_record_count(device, STORYLINE_ARTICLE_MIN_STORED_SIZE, &count))
        return false;
    articles.clear();
    for (int32_t i = 0; i < count; ++i) {
        auto article = std::make_unique<STORYLINE_ARTICLE>();
        // The article reads itself before the list takes it over. If either step fails, the
        // unique_ptr frees an article the list did not take, and those added earlier stay in the
        // list.
        if (!article->get_from_data_device(device) || !articles.add(std::move(article)))
            return false;
    }
    return true;
}

bool STORYLINE::write_articles(DATA_DEVICE *device)
{
    if (!device->put_int32(articles.count()))
        return false;
    for (int32_t i = 0; i < articles.count(); ++i) {
        STORYLINE_ARTICLE *article = articles.get(i);
        // A null entry fails the whole write: the count already written includes it, so skipping
        // it would make the reader take later bytes for an article.
        if (!article || !device->put_client(article))
            return false;
    }
    return true;
}

// Fields are read straight into the members, so a false return can leave new values beside old
// ones and the storyline should then not be used.
bool STORYLINE::get_from_data_device(DATA_DEVICE *device)
{
    int version = 0;
    if (!get_readable_record_version(RECORD_KIND::STORYLINE, device, &version))
        return false;
    // Tested before the first field, as the layout below fits no older form. The device is marked
    // as failed too, besides the false return.
    if (version < STORYLINE_VERSION_OLDEST_READ) {
        silent_error_msg("A storyline of a form too old to read was refused.");
        device->failed = true;
        return false;
    }
    std::vector<int32_t> triggers;
    if (!(device->get_client(&id) && device->get_bool(&has_errors) && device->get_int32(&random_frequency)
          && device->get_uint32(&usage_count) && device->get_uint32(&injury_count)
          && device->get_uint32(&career_ending_injury_count) && device->get_client(&last_start_date)
          && read_storyline_ids(device, &triggers)))
        return false;
    // A stored count of 0 stands for a missing list as well as an empty one, so both come back as
    // no list.
    if (triggers.empty())
        trigger_events.reset();
    else
        trigger_events = std::move(triggers);
    return read_data_objects(device) && read_storyline_conditions(device, &conditions) && read_articles(device);
}

bool STORYLINE::put_to_data_device(DATA_DEVICE *device)
{
    // Stands in for a missing list, so that a count of 0 is written and the record keeps its
    // layout.
    static const std::vector<int32_t> NO_TRIGGERS;
    return device->put_client(&id) && device->put_bool(has_errors) && device->put_int32(random_frequency)
        && device->put_uint32(usage_count) && device->put_uint32(injury_count)
        && device->put_uint32(career_ending_injury_count) && device->put_client(&last_start_date)
        && write_storyline_ids(device, trigger_events ? *trigger_events : NO_TRIGGERS)
        && write_data_objects(device) && write_storyline_conditions(device, conditions) && write_articles(device);
}
