// ongoing_story.cpp - the running story's stored forms of every version, and
// the subject kinds and ids of its slots.
#include "model/world/ongoing_story.h"

#include "model/leagues/league.h"
#include "model/people/person.h"
#include "model/teams/team.h"
#include "model/world/record_versions.h"

// Turns a story's subjects into type and id pairs for storage and reads them back from records of
// every version. The type decides the kind, and the kind decides which class the untyped object
// pointer is read as. Saving takes fresh ids from the bound objects; loading restores types and
// ids but binds no objects, so that has to happen in a later step once the records they name are
// loaded.
STORYLINE_SUBJECT_KIND get_storyline_subject_kind(STORYLINE_DATA_OBJECT_TYPE type)
{
    using TYPE = STORYLINE_DATA_OBJECT_TYPE;
    switch (type) {
    case TYPE::LEAGUE:
    case TYPE::OTHER_LEAGUE:
    case TYPE::LOWER_LEAGUE:
    case TYPE::HIGHER_LEAGUE:
        return STORYLINE_SUBJECT_KIND::LEAGUE;
    case TYPE::PLAYER:
    case TYPE::TEAM_MATE:
    case TYPE::NON_TEAM_MATE:
        return STORYLINE_SUBJECT_KIND::PLAYER;
    case TYPE::OWNER:
        return STORYLINE_SUBJECT_KIND::OWNER;
    case TYPE::MANAGER:
    case TYPE::PITCHING_COACH:
    case TYPE::HITTING_COACH:
    case TYPE::BENCH_COACH:
    case TYPE::HEAD_SCOUT:
    case TYPE::DOCTOR:
        return STORYLINE_SUBJECT_KIND::COACH;
    case TYPE::TEAM:
    case TYPE::OTHER_TEAM:
        return STORYLINE_SUBJECT_KIND::TEAM;
    case TYPE::NONE:
        break;
    }
    return STORYLINE_SUBJECT_KIND::NONE;
}

int32_t storyline_subject_id(STORYLINE_DATA_OBJECT_TYPE type, const void *object)
{
    if (!object)
        return -1;
    switch (get_storyline_subject_kind(type)) {
    case STORYLINE_SUBJECT_KIND::PLAYER:
    case STORYLINE_SUBJECT_KIND::COACH:
    case STORYLINE_SUBJECT_KIND::OWNER:
        // The cast from void is only valid if the pointer was a PERSON pointer when it was stored,
        // not a PLAYER or COACH one. Whoever binds an object has to convert it to the base class
        // first.
        return static_cast<const PERSON *>(object)->player_id;
    case STORYLINE_SUBJECT_KIND::TEAM:
        return static_cast<const TEAM *>(object)->team_id;
    case STORYLINE_SUBJECT_KIND::LEAGUE:
        return static_cast<const LEAGUE *>(object)->league_id;
    case STORYLINE_SUBJECT_KIND::NONE:
        break;
    }
    return -1;
}

bool ONGOING_STORY::get_from_data_device(DATA_DEVICE *device)
{
    int version = 0;
    if (!get_readable_record_version(RECORD_KIND::ONGOING_STORY, device, &version))
        return false;
    // What an older version lacks takes the values a new story has.
    if (version < ONGOING_STORY_VERSION_TEXT_VARIANT)
        text_variant = -1;
    if (version < ONGOING_STORY_VERSION_STORY_NUMBER) {
        is_waiting_for_reply = false;
        story_number = 0;
    }
    // Clears the slots by hand because the loop below leaves them untouched for these versions,
    // and the object may hold earlier subjects.
    if (version < ONGOING_STORY_VERSION_KEPT_SUBJECTS)
        subjects = STORYLINE_SUBJECT_SLOTS{};
    if (!(device->get_client(&storyline_id) && device->get_int32(&last_article_id)
          && device->get_client(&last_article_date) && device->get_int32(&next_article_id)
          && device->get_client(&next_article_date)
          && (version < ONGOING_STORY_VERSION_TEXT_VARIANT || device->get_int32(&text_variant))
          && (version < ONGOING_STORY_VERSION_STORY_NUMBER
              || (device->get_bool(&is_waiting_for_reply) && device->get_int32(&story_number)))))
        return false;
    // The count has to match what was written, or the device would stand at the wrong place for
    // the next record: version 1 takes 5 * 8 = 40 bytes, later ones 10 * 8 = 80.
    const int pair_count = version < ONGOING_STORY_VERSION_TEN_SLOTS ? 5 : STORYLINE_SUBJECT_SLOT_COUNT;
    for (int i = 0; i < pair_count; ++i) {
        int32_t type = 0;
        int32_t id = -1;
        if (!(device->get_int32(&type) && device->get_int32(&id)))
            return false;
        // Versions 1 to 4 still read each pair, just to move past it.
        if (version >= ONGOING_STORY_VERSION_KEPT_SUBJECTS) {
            subjects[i].type = static_cast<STORYLINE_DATA_OBJECT_TYPE>(type);
            subjects[i].id = id;
        }
    }
    return true;
}

bool ONGOING_STORY::put_to_data_device(DATA_DEVICE *device)
{
    // The order has to stay that of the reader at its newest version; no field is conditional
    // here.
    if (!(device->put_client(&storyline_id) && device->put_int32(last_article_id)
          && device->put_client(&last_article_date) && device->put_int32(next_article_id)
          && device->put_client(&next_article_date) && device->put_int32(text_variant)
          && device->put_bool(is_waiting_for_reply) && device->put_int32(story_number)))
        return false;
    for (STORYLINE_SUBJECT_SLOT &slot : subjects) {
        // A slot not yet bound again after a load keeps the id it was read
        // with, so saving before the subjects are found loses none of them.
        if (slot.type != STORYLINE_DATA_OBJECT_TYPE::NONE && slot.object)
            slot.id = storyline_subject_id(slot.type, slot.object);
        if (!(device->put_int32(static_cast<int32_t>(slot.type)) && device->put_int32(slot.id)))
            return false;
    }
    return true;
}
