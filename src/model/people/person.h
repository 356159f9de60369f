// person.h - PERSON, the common part of every player, coach and manager: names,
// birth data, nationality, body measures, personality, team, face, picture.
#pragma once

#include <cstdint>
#include <memory>

#include "model/people/person_face.h"
#include "platform/data_device.h"
#include "platform/vond_string.h"
#include "utilities/calendar_date.h"

class DATABASE;
class FOLDER;
class PERSON_NAME;

// The person type of a record's owner table.
constexpr uint8_t PERSON_TYPE_PLAYER = 0;
constexpr uint8_t PERSON_TYPE_COACH = 1;
constexpr uint8_t PERSON_TYPE_MANAGER = 2;

// The highest appearance type the face rules know; a stored one above it
// reads as 0.
constexpr int32_t MAX_FACIAL_TYPE = 6;

// P, the PERSON slot's version: the stored form is the same in every file,
// and the version comes only from the world record's table.
constexpr int PERSON_VERSION_NO_SPARE_AFTER_FACIAL_TYPE = 2;
constexpr int PERSON_VERSION_CHANGED_FLAG = 3;
constexpr int PERSON_VERSION_PICTURE_TYPE = 5;
constexpr int PERSON_VERSION_PICTURE_FIXED = 6;

// The gender new persons get: female when the "facegen_female_faces"
// setting was on at start-up, which hands it over here.
void set_new_persons_female(bool female);
bool new_persons_are_female();

// A person's flag that the free-agent listing depends on (free agency, and
// a player's draft eligibility and hiddenness). Every change of one, and
// every new one, moves one revision shared by all persons, so that the
// list kept of the free agents among the players (LEAGUE::get_free_agents)
// knows when it still holds. Assignment is the only way to change the
// flag: there is no reference to its byte to write through.
class COUNTED_FLAG {
public:
    COUNTED_FLAG() { ++changes; }
    COUNTED_FLAG(const COUNTED_FLAG &) = delete;
    COUNTED_FLAG &operator=(const COUNTED_FLAG &other) { return *this = other.flag; }
    COUNTED_FLAG &operator=(uint8_t value)
    {
        if (flag != value) {
            flag = value;
            ++changes;
        }
        return *this;
    }
    operator uint8_t() const { return flag; }
    static uint64_t revision() { return changes; }

private:
    uint8_t flag = 0;
    static inline uint64_t changes = 0;
};

// The flag through a stored form's field list (STORED_FIELD_READER or
// _WRITER): a read assigns it, so its revision sees a loaded change.
template <typename MOVE> bool move_counted_flag(MOVE &move, COUNTED_FLAG &flag)
{
    uint8_t stored = flag;
    if (!move(stored))
        return false;
    flag = stored;
    return true;
}

// Stored form (one per line, P the PERSON slot's version):
//   player_id; team_id, last_team_id, organization_id, last_organization_id,
//   league_id, last_league_id (int32 each); deleted, retired, free_agent (u8);
//   gender; first_name_id, last_name_id, nick_name_id (int32); date_of_birth;
//   age (i16); nation_id, second_nation_id, language_ids[0], [1] (int32);
//   facial_type (i16); P < 2 only: an i16 skipped on reading;
//   city_of_birth_id (int32); bats, throws (u8), weight, height (i16),
//   uniform_number, person_type (u8), experience (i16); the fourteen traits
//   in the order of move_traits; from P 3 changed (u8); from P 5
//   picture_type (i16); from P 6 picture_fixed (u8).
// The writer always writes P = 6. extra_value belongs to the player's own
// record, sort_value, picture_state and bb_card_count are never stored.
//
// Invariants: a name entry and its id name the same PERSON_NAME (the entry
// setters keep them together; a load resolves the ids). organization_id is
// set whenever team_id is.
class PERSON : public DATA_DEVICE_CLIENT {
public:
    PERSON();
    ~PERSON() override;
    PERSON(const PERSON &) = delete;
    PERSON &operator=(const PERSON &) = delete;

    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;

    // Team moves. make_free_agent keeps the old ids in the last_* fields;
    // set_team does not (an organization of 0 means the team itself). Both
    // mark the face's pictures when the team changes.
    PERSON &make_free_agent();
    void set_team(int32_t new_team_id, int32_t new_organization_id, int32_t new_league_id);

    // Whole years from the birth date to 1 June of the year (a negative
    // year counts as 0).
    int get_age_in_season(int32_t year) const;
    // Age on the world's date; a face may age with it (2 % of calls).
    void update_age();
    void update_age(const CALENDAR_DATE &today);
    // Into the first empty slot, unless known already or both slots are used.
    void add_language(int32_t language_id);

    // free_picture also deletes both picture files when a league is loaded;
    // release_picture only drops the face.
    void free_picture();
    void release_picture();
    bool has_face() const { return face != nullptr; }

    // Names (person_names.cpp). Missing entries give the empty text.
    const char *get_first_name() const;
    const char *get_last_name() const;
    const char *get_nick_name() const;
    // Each sets the entry and its id together; null clears both.
    void set_first_name_entry(PERSON_NAME *entry);
    void set_last_name_entry(PERSON_NAME *entry);
    void set_nick_name_entry(PERSON_NAME *entry);
    // By text: the names table's entry of that text (any set), else a new
    // entry of the kind. The database defaults to the loaded league's;
    // without one nothing changes. An empty or null nickname clears it.
    void set_first_name(DATABASE *database, const char *text);
    void set_last_name(DATABASE *database, const char *text);
    void set_nick_name(const char *text);
    // For a writer of the entry fields that goes around the setters: the
    // names revision moves to a number no person has had since every kept
    // name text was last made stale.
    void take_new_names_revision();

    // The text helpers below each hand out the next string of their own
    // ring of 5; the write_ ones fill the shared URL buffer instead.
    const VOND_STRING &get_full_name(bool with_nick_name = false) const;
    const VOND_STRING &get_initial_and_last_name(bool with_blank = false) const;
    void write_full_name() const;
    void write_initial_and_last_name() const;
    // A name safe as a file name within a folder: small letters, no blank
    // or dot, and "_" for every character a file name may not hold.
    void get_name_for_file_name(VOND_STRING *name) const;
    const VOND_STRING &get_underscored_name() const;
    const VOND_STRING &get_birth_city_name(bool with_state = false) const;

    // Inline link tags of generated texts: "<A. Cole:player#1234>".
    const VOND_STRING &get_link_tag(bool full_name = false) const;
    const VOND_STRING &get_last_name_link_tag() const;
    const VOND_STRING &get_first_name_link_tag() const;

    // League website: the page name into the shared URL buffer, and the
    // anchor with the escaped full name.
    void make_html_file_name() const;
    char *write_html_link() const;   // the end of the anchor in the buffer
    const VOND_STRING &get_html_link() const;

    // Appends a dated line of the kind (HISTORY_KIND) to his history file and
    // marks him changed; nothing for a null text or a stand-by player.
    // Always true.
    bool add_history_entry(const char *text, int32_t kind);

    // Pictures.
    const VOND_STRING &get_picture_file_name(bool with_extension = true) const;
    const VOND_STRING &get_picture_path();
    bool person_picture_is_outdated();
    bool profile_picture_is_outdated();
    // Drops the face and the picture state, then deletes the picture file
    // from each folder given.
    void clear_picture(const FOLDER *profile_folder, const FOLDER *person_folder);
    // Setting the flag also releases the picture from the loaded league's
    // picture folders and drops the face.
    void set_deleted(bool flag);

    // Face rules (person_face_rules.cpp).
    float get_body_mass_index();   // draws missing height and weight first
    float get_weight_factor();
    float get_face_weight_value(float factor);
    int32_t choose_hair_colour() const;
    int32_t age_hair_colour(int32_t colour) const;
    int16_t choose_beard_style() const;
    int16_t keep_beard_style(int16_t current_style) const;
    // 0 (colour) or an index outside the beard list (style) takes the next
    // in the cycle. Both mark the pictures; without a face they do nothing.
    bool set_hair_colour(int32_t colour);
    bool set_beard_style(int16_t index);

    PERSON_NAME *first_name_entry = nullptr;   // owned by the names table
    PERSON_NAME *last_name_entry = nullptr;
    PERSON_NAME *nick_name_entry = nullptr;    // null: no nickname
    int32_t first_name_id = 0;
    int32_t last_name_id = 0;
    int32_t nick_name_id = 0;
    int32_t gender = 0;   // 1 female
    int32_t last_league_id = 0;
    int32_t last_team_id = 0;
    int32_t last_organization_id = 0;
    int32_t nation_id = 0;
    int32_t second_nation_id = 0;
    int32_t city_of_birth_id = 0;
    int32_t language_ids[2] = {-1, -1};   // -1 an empty slot
    // Run time: the number of the person's cards in the league's
    // card folder, kept by the card browser and the year-end card scan.
    int16_t bb_card_count = 0;
    int16_t extra_value = 0;   // the player's record stores it
    int16_t weight = 0;   // pounds
    int16_t experience = 0;
    uint8_t uniform_number = 0;
    uint8_t deceased = 0;  // run time: the stored form has no byte for it
    double sort_value = 0;       // list sorting key
    int32_t picture_state = 0;   // 0: not looked up yet
    int32_t picture_type = 0;    // stored in 16 bits
    uint8_t picture_fixed = 0;   // the picture search keeps the picture
    uint8_t person_type = PERSON_TYPE_PLAYER;
    uint8_t personality_greed = 0;
    uint8_t personality_loyalty = 0;
    uint8_t home_attachment = 0;
    uint8_t personality_play_for_winner = 0;
    uint8_t personality_byte5 = 0;
    uint8_t personality_work_ethic = 0;
    uint8_t personality_byte7 = 0;
    uint8_t personality_intelligence = 0;
    uint8_t personality_byte9 = 0;
    uint8_t personality_leader = 0;
    uint8_t personality_byte11 = 0;
    uint8_t personality_byte12 = 0;
    uint8_t personality_byte13 = 0;
    uint8_t personality_byte14 = 0;
    int32_t facial_type = 0;   // 0..MAX_FACIAL_TYPE
    // What the daily passes read of every person first, last: a player's
    // own first-read fields follow at once (player.h).
    CALENDAR_DATE date_of_birth;
    std::unique_ptr<PERSON_FACE> face;
    int32_t player_id = 0;   // id in the owner's table: slot + 1
    int32_t league_id = 0;
    int32_t team_id = 0;
    int32_t organization_id = 0;   // the organization's top team
    int16_t age = 0;
    int16_t height = 0;   // centimetres
    uint8_t retired = 0;
    COUNTED_FLAG free_agent;
    uint8_t changed = 1;   // raised by every change of team or history
    uint8_t deleted = 0;
    uint8_t bats = 0;
    uint8_t throws = 0;
    // Moved by every write of the three name entries to a number not given
    // out before, so equal revisions mean the same entries (a copy of a
    // person carries his). Kept name texts compare it, and the entries'
    // texts revision, instead of reading the names. It fills the room left
    // after the fields above: the person's size, and a player's layout,
    // stay as they were.
    uint32_t names_revision = 0;

private:
    inline static uint32_t last_names_revision = 0;

    template <typename MOVE> bool move_fields(MOVE &move, int version);
    template <typename MOVE> bool move_traits(MOVE &move);
    bool picture_is_outdated(bool is_person_picture);
};

// "Black" .. "Grey" for 1..5; empty otherwise.
void get_hair_colour_name(VOND_STRING *name, int32_t colour);
