// mail_message.h - MAIL_MESSAGE, one piece of in-game mail or news of the
// league's message table, with its text file, and MESSAGE_RECIPIENT, one
// delivery of a message to a human manager.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/data_device.h"
#include "platform/vond_string.h"
#include "utilities/calendar_date.h"

class DATABASE;
class FOLDER;

// Message record versions (the messages.dat header).
constexpr int MESSAGE_VERSION_TEXT_CHANGED = 3;
constexpr int MESSAGE_VERSION_PRIORITY = 4;
constexpr int MESSAGE_VERSION_STORYLINE = 5;

// "message<id>.txt", the id in decimal, in the league folder's "messages".
constexpr const char *MESSAGE_TEXTS_FOLDER_NAME = "messages";
std::string message_text_file_name(int32_t message_id);

// Stored form (record version 5, 90 bytes): id, the five player ids, the
// five team ids, the two league ids, delivery, news_type, sender_kind,
// sender_id, addressee_id, response_kind (int32 each), the date (7 bytes),
// deleted, then text_changed (from 3), priority (from 4) and storyline_id
// (int32, from 5). Fields an older record lacks keep their new values; alert
// is not stored and every record read has it set.
//
// The texts live in message<id>.txt of the league's messages folder: the
// first line is the subject, every further line one line of the body. They
// are read on first use, so a string that was never loaded (null) differs
// from a loaded empty one.
class MAIL_MESSAGE : public DATA_DEVICE_CLIENT {
public:
    static constexpr int PLAYER_SLOTS = 5;
    static constexpr int TEAM_SLOTS = 5;
    static constexpr int LEAGUE_SLOTS = 2;
    static constexpr int32_t STORED_SIZE = 90;
    static constexpr int32_t OLDEST_STORED_SIZE = 84;   // versions 1 and 2
    // A text file larger than this is taken for damaged.
    static constexpr int64_t MAX_TEXT_BYTES = 1 << 24;

    MAIL_MESSAGE() = default;
    MAIL_MESSAGE(const MAIL_MESSAGE &) = delete;
    MAIL_MESSAGE &operator=(const MAIL_MESSAGE &) = delete;

    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;

    // Into the first slot holding 0; dropped when every slot is used. A
    // repeated id is stored again.
    void add_player_id(int32_t player_id);
    void add_team_id(int32_t team_id);
    void add_league_id(int32_t league_id);

    bool names_player(int32_t player_id) const;
    bool names_team(int32_t team_id) const;
    bool names_league(int32_t league_id) const;
    bool is_news() const { return delivery != 0; }

    // The texts as stored, loaded first when never loaded; empty when none.
    void get_subject(VOND_STRING *out);
    void get_body(VOND_STRING *out);
    // A null text sets the empty one. Each sets text_changed.
    void set_subject(const char *text);
    void set_body(const char *text);
    void append_to_body(const char *text);   // nothing for null
    // The display form: trimmed at both ends, its line breaks and links
    // turned into HTML.
    void get_subject_text(VOND_STRING *out);
    void get_body_text(VOND_STRING *out);
    // which 0 the subject, 1 the body, with each link reduced to its label;
    // false, with an empty text, for any other value.
    bool get_plain_text(VOND_STRING *out, int which);

    // Creates the missing strings and, when the message belongs to a
    // database with a messages folder, fills them from its text file (a
    // string already made keeps its text); text_changed is cleared when both
    // came from the file. Lines are read whole, ended by CR, LF or CR LF. A
    // file that is missing, unreadable or too large leaves them empty and
    // text_changed as it was.
    void load_text();
    // The bytes of message<id>.txt, UTF-8 with line feeds: the subject as
    // one line (its line breaks written as "(nl)", which the display turns
    // into breaks again), a line feed, then the body as it stands. Loads
    // the text first when it was never loaded.
    std::string text_file_bytes();
    // Writes message<id>.txt into the folder: whole beside the old file, then
    // renamed over it. True, with text_changed cleared, only when the file is
    // in place; otherwise the old file stays and text_changed stays set.
    bool save_text(const FOLDER &folder);

    int32_t player_ids[PLAYER_SLOTS] = {};   // 0: a free slot; filled front to back
    int32_t team_ids[TEAM_SLOTS] = {};
    int32_t league_ids[LEAGUE_SLOTS] = {};
    int32_t delivery = 0;       // 0 personal mail to addressee_id; else news (composers use 3)
    int32_t news_type = 0;      // 0..8
    uint8_t priority = 0;       // among a day's messages, higher first
    int32_t sender_kind = 0;    // 0 team, 1 staff, 2 person, 3 league, 5 none
    int32_t sender_id = 0;
    int32_t addressee_id = 0;   // a human manager; -1 on news: every manager of the first league
    int32_t response_kind = 0;  // > 0 a trade id; -2 an option-year decision; -3 a job offer
    CALENDAR_DATE date;
    uint8_t deleted = 0;        // gone; the slot is reused by the next posting
    uint8_t alert = 1;          // not stored: the arrival notice and the high-priority mark
    int32_t storyline_id = -1;  // the running story this is an article of; -1 none
    uint8_t text_changed = 1;   // the texts differ from the text file
    int32_t id = 0;             // slot + 1 in the message table
    std::unique_ptr<VOND_STRING> subject;   // null until first used
    std::unique_ptr<VOND_STRING> body;
    // Not stored: the database whose messages folder holds the text file;
    // null before posting, so a new message never reads another's file.
    DATABASE *database = nullptr;

private:
    void ensure_text();
};

// The message lists' order: the date, later first with a flag of 0 and
// earlier first otherwise, then the higher priority and the higher id first
// either way.
int16_t compare_messages_by_date(const void *a, const void *b, intptr_t ascending);

// Stored form (16 bytes): id, deleted, read, response_needed, responded,
// message_id, human_manager_id. A new entry is all zero.
class MESSAGE_RECIPIENT : public DATA_DEVICE_CLIENT {
public:
    static constexpr int32_t STORED_SIZE = 16;

    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;

    int32_t message_id = 0;
    int32_t human_manager_id = 0;
    uint8_t read = 0;
    uint8_t deleted = 0;           // the slot may be reused
    uint8_t response_needed = 0;
    uint8_t responded = 0;
    int32_t id = 0;                // slot + 1 in the recipient table
};
