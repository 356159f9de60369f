// scheduled_game.cpp - the scheduled game's stored form, its result reset and
// its start times.
#include "model/leagues/schedule/scheduled_game.h"

#include "model/leagues/schedule/home_time_zone.h"
#include "model/world/stored_fields.h"
#include "utilities/game_random.h"

namespace {

constexpr int SCHEDULED_GAME_SUNDAY = 1;
constexpr int SATURDAY = 7;
constexpr int MINUTES_PER_DAY = 1440;

// One side's block of the stored form: starter, runs, hits, errors, the two
// reserved bytes, then the runs of each inning.
template <typename MOVE>
bool move_side(MOVE &move, int32_t &starter, uint8_t &runs, uint8_t &hits, uint8_t &errors,
               uint8_t (&reserved)[2], uint8_t (&inning_runs)[SCHEDULED_GAME_INNINGS])
{
    if (!(move(starter) && move(runs) && move(hits) && move(errors) && move(reserved[0])
          && move(reserved[1])))
        return false;
    for (uint8_t &runs_in_inning : inning_runs)
        if (!move(runs_in_inning))
            return false;
    return true;
}

// 1..k from one raw draw, without the cap of get_random_number: the top draw
// gives k + 1, which the start-time steps count as "not 1".
int uncapped_draw(int k)
{
    return 1 + k * game_rand() / GAME_RAND_MAX;
}

int percent_draw()
{
    return 100 * game_rand() / GAME_RAND_MAX;
}

} // namespace

template <typename MOVE> bool SCHEDULED_GAME::move_before_recap(MOVE &move)
{
    return move(game_id)
        && move(attendance)
        && move(league_id)
        && move(away_team)
        && move(home_team)
        && move(day)
        && move(month)
        && move(year)
        && move(time)
        && move(winning_pitcher)
        && move(losing_pitcher)
        && move(save_pitcher)
        && move(game_type)
        && move(innings)
        && move(exhibition_flag_a)
        && move(exhibition_flag_b)
        && move(played)
        && move(dh)
        && move(deleted)
        && move(extra_game)
        && move_side(move, starter0, runs0, hits0, errors0, side_reserved[0], inning_runs[0])
        && move_side(move, starter1, runs1, hits1, errors1, side_reserved[1], inning_runs[1]);
}

template <typename MOVE> bool SCHEDULED_GAME::move_after_recap(MOVE &move)
{
    return move(has_replay) && move(in_progress) && move.reserved(4);
}

bool SCHEDULED_GAME::get_from_data_device(DATA_DEVICE *device)
{
    STORED_FIELD_READER read(device);
    if (!(move_before_recap(read) && read(recap) && move_after_recap(read)))
        return false;
    if (home_team == 0 || away_team == 0)
        deleted = 1;
    return true;
}

// The plain values on either side of the recap, 145 bytes and 6, each go
// with one test of the room.
bool SCHEDULED_GAME::put_to_data_device(DATA_DEVICE *device)
{
    return put_plain_stored_fields(device, [this](auto &write) { return move_before_recap(write); })
        && device->put_client(&recap)
        && put_plain_stored_fields(device, [this](auto &write) { return move_after_recap(write); });
}

void SCHEDULED_GAME::clear_result()
{
    innings = 0;
    played = 0;
    exhibition_flag_a = 0;
    exhibition_flag_b = 0;
    winning_pitcher = 0;
    losing_pitcher = 0;
    save_pitcher = 0;
    starter0 = 0;
    starter1 = 0;
    runs0 = runs1 = 0;
    hits0 = hits1 = 0;
    errors0 = errors1 = 0;
    for (int side = 0; side < SCHEDULED_GAME_SIDES; ++side) {
        side_reserved[side][0] = side_reserved[side][1] = 0;
        for (uint8_t &runs_in_inning : inning_runs[side])
            runs_in_inning = 0;
    }
}

// Saturdays: three games in four at 1305, else half at 1405..1605 and the
// rest as on a weekday. Sundays: half at 1305..1505, the rest as on a
// weekday. Weekdays: one in seven at 1305 or 1405, else 1905.
void SCHEDULED_GAME::assign_start_time()
{
    const int weekday = get_date().get_day_of_week();
    if (weekday == SATURDAY) {
        if (uncapped_draw(4) != 1) {
            time = 1305;
            return;
        }
        if (percent_draw() < 50) {
            time = static_cast<uint16_t>(100 * get_random_in_range(1, 3) + 1305);
            return;
        }
    } else if (weekday == SCHEDULED_GAME_SUNDAY) {
        if (percent_draw() < 50) {
            time = static_cast<uint16_t>(100 * get_random_in_range(1, 3) + 1205);
            return;
        }
    }
    if (uncapped_draw(7) == 1)
        time = static_cast<uint16_t>(100 * get_random_in_range(1, 2) + 1205);
    else
        time = 1905;
}

int SCHEDULED_GAME::get_start_time_in_zone(float utc_offset_hours) const
{
    float home_offset_hours = 0;
    if (home_team <= 0 || !find_home_team_utc_offset(home_team, &home_offset_hours))
        return time;
    return start_time_between_zones(time, home_offset_hours, utc_offset_hours);
}

// A date part the calendar cannot have (day 31 of a 30-day month) leaves the
// date unset, as a 0 there does.
CALENDAR_DATE SCHEDULED_GAME::get_date() const
{
    CALENDAR_DATE date;
    date.set_date(CALENDAR_MONTH(month), CALENDAR_YEAR(year), CALENDAR_DAY(day));
    return date;
}

int start_time_between_zones(uint16_t time, float home_offset_hours, float viewer_offset_hours)
{
    const int minutes = time / 100 * 60 + time % 100;
    const int utc_minutes = static_cast<int>(static_cast<float>(minutes) - home_offset_hours * 60.0f);
    int result = static_cast<int>(static_cast<float>(utc_minutes) + viewer_offset_hours * 60.0f);
    if (result < 0)
        result += MINUTES_PER_DAY;
    // A clock at -14 runs 28 hours behind one at +14: one day forward may
    // still leave the time before midnight.
    if (result < 0)
        result += MINUTES_PER_DAY;
    return result / 60 * 100 + result % 60;
}

bool CALENDAR_DATE_is_not_before(const CALENDAR_DATE &first, const CALENDAR_DATE &second)
{
    return first.is_before_or_same_day(second);
}
