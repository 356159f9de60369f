// ongoing_story.h - a running story of the storyline engine as the world
// record stores it, and the subject types and kinds its slots carry.
#pragma once

#include <array>
#include <cstdint>

#include "platform/data_device.h"
#include "platform/vond_string.h"
#include "utilities/calendar_date.h"

// What a storyline subject is, by the data object it came from. Stored as
// int32; a code outside 1..16 is kept as read and has kind NONE.
enum class STORYLINE_DATA_OBJECT_TYPE : int32_t {
    NONE = 0,
    LEAGUE = 1,
    PLAYER = 2,
    TEAM_MATE = 3,
    NON_TEAM_MATE = 4,
    OWNER = 5,   // a COACH record, looked up among the coaches
    MANAGER = 6,
    PITCHING_COACH = 7,
    HITTING_COACH = 8,
    BENCH_COACH = 9,
    HEAD_SCOUT = 10,
    DOCTOR = 11,
    TEAM = 12,
    OTHER_TEAM = 13,
    OTHER_LEAGUE = 14,
    LOWER_LEAGUE = 15,
    HIGHER_LEAGUE = 16,
};

// Where a subject's id is looked up. The numbers are also the text
// engine's argument kinds (text_arguments.h), so an argument block takes
// them as they stand.
enum class STORYLINE_SUBJECT_KIND : int32_t {
    PLAYER = 2,
    TEAM = 8,
    LEAGUE = 11,
    COACH = 13,
    OWNER = 15,
    NONE = 16,
};

STORYLINE_SUBJECT_KIND get_storyline_subject_kind(STORYLINE_DATA_OBJECT_TYPE type);

// The subject object of a slot or pair points at a PERSON (player, coach
// and owner kinds), a TEAM or a LEAGUE, as its type's kind says.
// The id of the object by the kind of its type: the person id for the
// player, coach and owner kinds, the team id, the league id; -1 for a null
// object or the kind NONE.
int32_t storyline_subject_id(STORYLINE_DATA_OBJECT_TYPE type, const void *object);

constexpr int STORYLINE_SUBJECT_SLOT_COUNT = 10;

// One subject handed to a start: no object and type NONE when unused.
struct STORYLINE_SUBJECT_PAIR {
    void *object = nullptr;
    STORYLINE_DATA_OBJECT_TYPE type = STORYLINE_DATA_OBJECT_TYPE::NONE;
};
using STORYLINE_SUBJECT_PAIRS = std::array<STORYLINE_SUBJECT_PAIR, STORYLINE_SUBJECT_SLOT_COUNT>;

// One bound subject: no object, type NONE and id -1 when free. The object
// is run time only; type and id are stored.
struct STORYLINE_SUBJECT_SLOT {
    void *object = nullptr;
    STORYLINE_DATA_OBJECT_TYPE type = STORYLINE_DATA_OBJECT_TYPE::NONE;
    int32_t id = -1;
};
using STORYLINE_SUBJECT_SLOTS = std::array<STORYLINE_SUBJECT_SLOT, STORYLINE_SUBJECT_SLOT_COUNT>;

constexpr int ONGOING_STORY_VERSION_TEN_SLOTS = 2;       // below: five subject pairs
constexpr int ONGOING_STORY_VERSION_TEXT_VARIANT = 3;
constexpr int ONGOING_STORY_VERSION_STORY_NUMBER = 4;    // with the waiting-for-reply flag
constexpr int ONGOING_STORY_VERSION_KEPT_SUBJECTS = 5;   // below: stored subjects are dropped

// The least an ongoing story of any version takes on a device, to bound a
// stored count of them.
constexpr int64_t ONGOING_STORY_MIN_STORED_SIZE = 4 + 4 + 7 + 4 + 7 + 5 * 8;

// Stored form (version from RECORD_KIND::ONGOING_STORY, written as 5):
// storyline id text, last article id, last article date, next article id,
// next article date, text variant (since 3), waiting-for-reply flag and
// story number (since 4), then ten (five below 2) pairs of int32 type and
// int32 id. Below 5 the pairs are read and dropped. The finished flag is
// not stored: the world's writer leaves finished stories out.
class ONGOING_STORY : public DATA_DEVICE_CLIENT {
public:
    bool get_from_data_device(DATA_DEVICE *device) override;
    // Each slot with a type and a bound object takes its id from the object
    // first, so the stored ids follow the objects.
    bool put_to_data_device(DATA_DEVICE *device) override;

    // Copies the ten slots of a binding.
    void set_subjects(const STORYLINE_SUBJECT_SLOTS &binding) { subjects = binding; }

    int32_t story_number = 0;   // 0 in records older than numbers
    VOND_STRING storyline_id;
    int32_t last_article_id = -1;
    bool is_waiting_for_reply = false;   // the last article asked a question
    CALENDAR_DATE last_article_date;
    int32_t next_article_id = -1;        // -1: none due
    CALENDAR_DATE next_article_date;
    int32_t text_variant = -1;           // the alternative chosen for the whole story
    bool finished = false;
    STORYLINE_SUBJECT_SLOTS subjects;
};
