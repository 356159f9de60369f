// small_player_records.cpp - the stored forms of the player's small records.
#include "model/people/small_player_records.h"

#include "model/people/stat_line_pool.h"
#include "model/world/stored_fields.h"

// Season comes before sub-league, award and year, and the last three bytes
// run day, month, position: the stored order is not the declared one.
template <typename MOVE> bool PLAYER_AWARD::move_fields(MOVE &move)
{
    // The widths add up to STORED_SIZE: 4 + 4 + 2 + 1 + 1 + 2 + 1 + 1 + 1 = 17. A change of a
    // member's type changes the stored form as well.
    return move(league_id) && move(team_id) && move(season) && move(sub_league_id) && move(award_id)
        && move(year) && move(day) && move(month) && move(position);
}

bool PLAYER_AWARD::get_from_data_device(DATA_DEVICE *device)
{
    // The generic lambda lets the helper supply the reader while the private field list stays
    // inside the class. Awards and fielding ratings use the plain helpers in both directions, the
    // other records here the ordinary ones; a record's get and put have to stay in the same pair.
    return get_plain_stored_fields(device, [this](auto &read) { return move_fields(read); });
}

bool PLAYER_AWARD::put_to_data_device(DATA_DEVICE *device)
{
    return put_plain_stored_fields(device, [this](auto &write) { return move_fields(write); });
}

template <typename MOVE> bool PLAYER_STREAK::move_fields(MOVE &move)
{
    // The four leading fields take 7 bytes and the two dates 7 each, which makes the 21 of
    // STORED_SIZE.
    return move(league_id) && move(streak_id) && move(value) && move(has_ended) && move(started) && move(ended);
}

bool PLAYER_STREAK::get_from_data_device(DATA_DEVICE *device)
{
    return get_stored_fields(device, [this](auto &read) { return move_fields(read); });
}

bool PLAYER_STREAK::put_to_data_device(DATA_DEVICE *device)
{
    return put_stored_fields(device, [this](auto &write) { return move_fields(write); });
}

template <typename MOVE> bool PLAYER_EVENT::move_fields(MOVE &move)
{
    return move(date) && move(morale_value) && move(event_type);
}

bool PLAYER_EVENT::get_from_data_device(DATA_DEVICE *device)
{
    return get_stored_fields(device, [this](auto &read) { return move_fields(read); });
}

bool PLAYER_EVENT::put_to_data_device(DATA_DEVICE *device)
{
    return put_stored_fields(device, [this](auto &write) { return move_fields(write); });
}

template <typename MOVE> bool REAL_FIELDING_RATINGS::move_fields(MOVE &move)
{
    // The year, position and value must all succeed before the ratings are tried; a failure
    // further on leaves the earlier fields already moved.
    if (!(move(year) && move(position) && move(value)))
        return false;
    // Six doubles of 8 bytes after the 5 leading bytes give 53, so a change to RATING_COUNT
    // changes the stored size too.
    for (double &entry : rating)
        if (!move(entry))
            return false;
    return true;
}

bool REAL_FIELDING_RATINGS::get_from_data_device(DATA_DEVICE *device)
{
    return get_plain_stored_fields(device, [this](auto &read) { return move_fields(read); });
}

bool REAL_FIELDING_RATINGS::put_to_data_device(DATA_DEVICE *device)
{
    return put_plain_stored_fields(device, [this](auto &write) { return move_fields(write); });
}

template <typename MOVE> bool DRAFT_SIGNING_OFFER::move_fields(MOVE &move)
{
    // The date goes second and value_2 sits between flag_3 and flag_4, unlike the declaration.
    // Reading leaves flag_5 as it was, so whoever holds the offer must restore it separately.
    return move(value_1) && move(date) && move(flag_1) && move(flag_2) && move(flag_3) && move(value_2)
        && move(flag_4);
}

bool DRAFT_SIGNING_OFFER::get_from_data_device(DATA_DEVICE *device)
{
    return get_stored_fields(device, [this](auto &read) { return move_fields(read); });
}

bool DRAFT_SIGNING_OFFER::put_to_data_device(DATA_DEVICE *device)
{
    return put_stored_fields(device, [this](auto &write) { return move_fields(write); });
}

void *PLAYER_STREAK::operator new(std::size_t size)
{
    // Blocks taken here must go back through the matching delete below, to the same pool and with
    // the same size.
    return stat_line_pool<PLAYER_STREAK>().take(size);
}

void PLAYER_STREAK::operator delete(void *block, std::size_t size) noexcept
{
    stat_line_pool<PLAYER_STREAK>().give_back(block, size);
}
