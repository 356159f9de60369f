// news.h - what the model uses of the mail, news and storylines subsystem
// before that subsystem exists.
#pragma once

#include <cstdint>

#include "platform/data_device.h"
#include "platform/owned_ptr_array.h"

// MESSAGE_RECIPIENT: one recipient of a mail message, kept by the league's
// message table. The mail subsystem gives it its fields and stored form;
// until then a recipient can be neither read nor written, so any record
// that carries one fails cleanly instead of storing a form that is not
// final.
class MESSAGE_RECIPIENT : public DATA_DEVICE_CLIENT {
public:
    bool get_from_data_device(DATA_DEVICE *device) override
    {
        device->failed = true;
        return false;
    }
    bool put_to_data_device(DATA_DEVICE *device) override
    {
        device->failed = true;
        return false;
    }

    int32_t message_id = 0;
    int32_t manager_id = 0;   // the human manager it is addressed to
};

// ---- Ongoing stories, stored in the world record.
// ONGOING_STORY: one story of the storyline engine still running. The
// storylines give it its fields and stored form; until then it can be
// neither read nor written, so the world writes no story and a world record
// that holds one fails to load.
class ONGOING_STORY : public DATA_DEVICE_CLIENT {
public:
    bool get_from_data_device(DATA_DEVICE *device) override
    {
        device->failed = true;
        return false;
    }
    bool put_to_data_device(DATA_DEVICE *device) override
    {
        device->failed = true;
        return false;
    }

    uint8_t finished = 0;   // finished stories are not written
};
// ---- end of the ongoing stories block

// STORYLINE_ENGINE: the league's storyline engine, owned by its database.
// Until the storylines exist it counts nothing and holds no ongoing story;
// reset and the statistics file do nothing.
class DATABASE;

class STORYLINE_ENGINE {
public:
    explicit STORYLINE_ENGINE(DATABASE *owner) : database(owner) {}
    virtual ~STORYLINE_ENGINE() = default;

    virtual void reset() {}
    virtual void write_debug_stats() {}
    virtual int32_t ongoing_story_count() const { return 0; }

    DATABASE *database = nullptr;
    int32_t story_counter = 0;

    // The ongoing stories the world record stores; the world's reader
    // clears them before it reads its own.
    OWNED_PTRARRAY<ONGOING_STORY> ongoing_stories;
    void clear_ongoing_stories() { ongoing_stories.clear(); }
};

// ---- Mail messages (messages.dat).
// MAIL_MESSAGE: one message of the league's message table. The mail
// subsystem gives it its fields, text file and stored form; until then a
// message can be neither read nor written, so a messages.dat that holds one
// fails its load and a table that holds one fails its save. An empty table
// (no messages, no recipients) round trips.
class MAIL_MESSAGE : public DATA_DEVICE_CLIENT {
public:
    bool get_from_data_device(DATA_DEVICE *device) override
    {
        device->failed = true;
        return false;
    }
    bool put_to_data_device(DATA_DEVICE *device) override
    {
        device->failed = true;
        return false;
    }
    // Writes the message's text file when its text changed; none to write
    // until the mail subsystem gives messages their text.
    bool save_text() { return true; }

    int32_t message_id = 0;   // slot + 1 in the message table
    uint8_t deleted = 0;
    uint8_t text_changed = 0;
};
// ---- end of the mail messages block

// ---- Storyline triggers
// Fires a storyline trigger: the event code, the database and league, the
// subject person, a number, a second person and a number. Until the
// storylines exist no trigger does anything.
class LEAGUE;
class PERSON;

constexpr int32_t STORYLINE_RETIRED_PLAYER_BECOMES_COACH = 73;
constexpr int32_t STORYLINE_RETIRED_PLAYER_BECOMES_MANAGER = 74;

struct STORYLINE_TRIGGER_LINK {
    void (*trigger_storyline_event)(int32_t event_code, DATABASE *database, const LEAGUE *league, PERSON *subject,
                                    int32_t first_number, PERSON *second, int32_t second_number);
};

inline STORYLINE_TRIGGER_LINK storyline_trigger_link = {
    [](int32_t, DATABASE *, const LEAGUE *, PERSON *, int32_t, PERSON *, int32_t) {}};
// ---- end of the storyline triggers block
