// person.cpp - the person's stored form, team moves, languages and ageing.
#include "model/people/person.h"

#include <cmath>

#include "model/people/person_league.h"
#include "model/people/stored_lists.h"
#include "model/world/record_versions.h"
#include "model/world/stored_fields.h"
#include "model/world/world.h"
#include "utilities/game_random.h"

namespace {

// Stores and loads the part of a record common to all persons, and changes a person's team, age,
// languages and face. One field list serves both directions: loading looks up the record's version
// first and passes it down, so fields that older records lack are skipped, while saving uses the
// current version. Team moves and face ageing draw no pictures; they mark the face's pictures
// outdated. The flag below is shared by all persons and read only when one is constructed.
bool female_new_persons = false;

// The chance in a hundred that a face ages on one update of the age.
constexpr int FACE_AGEING_PERCENT = 2;

// Moves facial_type in its 16-bit stored form: read widened, and a type the
// face rules do not know reads as 0. For both readers and both writers.
template <typename MOVE> bool move_facial_type(MOVE &move, int32_t &facial_type)
{
    // A MOVE that is neither kind would skip the assignment below and lose the value without an
    // error, so it is refused at compile time.
    static_assert(is_stored_reading<MOVE> || is_stored_writer<MOVE>);
    int16_t stored = static_cast<int16_t>(facial_type);
    if (!move(stored))
        return false;
    // A stored 6 stays 6 and a 7 becomes 0. On a write the value in memory is left alone.
    if constexpr (is_stored_reading<MOVE>)
        facial_type = stored > MAX_FACIAL_TYPE ? 0 : stored;
    return true;
}

// picture_type is kept in 32 bits and stored in 16.
template <typename MOVE> bool move_picture_type(MOVE &move, int32_t &picture_type)
{
    static_assert(is_stored_reading<MOVE> || is_stored_writer<MOVE>);
    int16_t stored = static_cast<int16_t>(picture_type);
    if (!move(stored))
        return false;
    if constexpr (is_stored_reading<MOVE>)
        picture_type = stored;
    return true;
}

} // namespace

void set_new_persons_female(bool female)
{
    female_new_persons = female;
}

bool new_persons_are_female()
{
    return female_new_persons;
}

// The flag is sampled once here. Changing it later does not touch persons already built, and a
// load replaces the gender with the stored one.
PERSON::PERSON() : gender(female_new_persons ? 1 : 0) {}

PERSON::~PERSON() = default;

// The traits travel in an order of their own, unlike their declaration.
template <typename MOVE> bool PERSON::move_traits(MOVE &move)
{
    // The bytes carry no names, so the order of this table is the file format. Swapping two
    // entries would still load, but into the wrong traits.
    static constexpr uint8_t PERSON::*const STORED_TRAITS[] = {
        &PERSON::personality_byte9,  &PERSON::home_attachment,
        &PERSON::personality_greed,  &PERSON::personality_byte14,
        &PERSON::personality_byte12, &PERSON::personality_byte13,
        &PERSON::personality_leader, &PERSON::personality_loyalty,
        &PERSON::personality_byte5,  &PERSON::personality_play_for_winner,
        &PERSON::personality_byte11, &PERSON::personality_work_ethic,
        &PERSON::personality_intelligence, &PERSON::personality_byte7,
    };
    return move_each_field(*this, STORED_TRAITS, move);
}

template <typename MOVE> bool PERSON::move_fields(MOVE &move, int version)
{
    // The chain runs left to right and stops at the first failure; fields read before that keep
    // their new values. A version 1 record passes over two bytes after facial_type and ends with
    // the traits. A version 4 record also has changed, but leaves picture_type and picture_fixed
    // as they were.
    return move(player_id)
        && move(team_id)
        && move(last_team_id)
        && move(organization_id)
        && move(last_organization_id)
        && move(league_id)
        && move(last_league_id)
        && move(deleted)
        && move(retired)
        && move_counted_flag(move, free_agent)
        && move(gender)
        && move(first_name_id)
        && move(last_name_id)
        && move(nick_name_id)
        && move(date_of_birth)
        && move(age)
        && move(nation_id)
        && move(second_nation_id)
        && move(language_ids[0])
        && move(language_ids[1])
        && move_facial_type(move, facial_type)
        && (version >= PERSON_VERSION_NO_SPARE_AFTER_FACIAL_TYPE || move.reserved(2))
        && move(city_of_birth_id)
        && move(bats)
        && move(throws)
        && move(weight)
        && move(height)
        && move(uniform_number)
        && move(person_type)
        && move(experience)
        && move_traits(move)
        && (version < PERSON_VERSION_CHANGED_FLAG || move(changed))
        && (version < PERSON_VERSION_PICTURE_TYPE || move_picture_type(move, picture_type))
        && (version < PERSON_VERSION_PICTURE_FIXED || move(picture_fixed));
}

bool PERSON::get_from_data_device(DATA_DEVICE *device)
{
    int version = 0;
    if (!get_readable_record_version(RECORD_KIND::PERSON, device, &version))
        return false;
    return get_stored_fields(device, [&](auto &read) { return move_fields(read, version); });
}

bool PERSON::put_to_data_device(DATA_DEVICE *device)
{
    const int version = current_record_version(RECORD_KIND::PERSON);
    return put_stored_fields(device, [&](auto &write) { return move_fields(write, version); });
}

PERSON &PERSON::make_free_agent()
{
    // This has to be tested before team_id is cleared. A person who already has no team keeps his
    // pictures current.
    if (team_id != 0 && face)
        face->mark_pictures_outdated();
    // The ids are saved before they are zeroed. For a person already without a team this puts 0 in
    // the last_* ids too.
    last_team_id = team_id;
    last_organization_id = organization_id;
    last_league_id = league_id;
    team_id = 0;
    organization_id = 0;
    league_id = 0;
    free_agent = 1;
    changed = 1;
    return *this;
}

void PERSON::set_team(int32_t new_team_id, int32_t new_organization_id, int32_t new_league_id)
{
    // Compared before team_id is overwritten; a move to the same team leaves the pictures as they
    // are.
    if (new_team_id != team_id && face)
        face->mark_pictures_outdated();
    team_id = new_team_id;
    league_id = new_league_id;
    // Team 12 with organization 0 gets organization_id 12, so the id is set whenever the team is.
    organization_id = new_organization_id == 0 ? new_team_id : new_organization_id;
    free_agent = 0;
    changed = 1;
}

void PERSON::update_age()
{
    if (const WORLD *world = get_person_world())
        update_age(world->current_date);
}

void PERSON::update_age(const CALENDAR_DATE &today)
{
    age = static_cast<int16_t>(years_between(date_of_birth, today));
    if (!face)
        return;
    // A unit draw of 0.013 gives 1 and lets the face age; 0.025 gives 2 and does not. Persons
    // without a face returned above, so they take no number from the game's random sequence.
    const int draw = static_cast<int>(std::floor(game_random_unit() * 100));
    if (draw >= FACE_AGEING_PERCENT)
        return;
    const int32_t hair_colour = age_hair_colour(face->hair_colour);
    const int16_t beard_style = keep_beard_style(face->beard_style);
    // An ageing step that changes neither hair nor beard must not mark the pictures outdated.
    if (hair_colour == face->hair_colour && beard_style == face->beard_style)
        return;
    face->hair_colour = hair_colour;
    face->beard_style = beard_style;
    face->mark_pictures_outdated();
}

void PERSON::add_language(int32_t language_id)
{
    // Both slots are searched before one is filled, otherwise a language held in the second slot
    // could be entered again in an empty first one. From {-1, -1}, adding 3, 3, 5 and 7 gives {3,
    // 5}: the second 3 is known and the 7 finds no room.
    for (int32_t known : language_ids)
        if (known == language_id)
            return;
    for (int32_t &slot : language_ids) {
        if (slot < 0) {
            slot = language_id;
            return;
        }
    }
}

void PERSON::release_picture()
{
    face.reset();
}
