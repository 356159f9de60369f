// team_pitching_staff.cpp - the pitching staff's slots and their edits, the
// pennant-race pressure, the choice of the next starting pitcher and the
// forecast of the probable starter some days ahead.
#include "model/teams/team.h"

#include <algorithm>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/player.h"
#include "model/ratings/fatigue.h"
#include "model/world/database.h"
#include "model/world/world.h"

namespace {

// Given for a pitcher with no past game to be found. It beats a real gap of fewer days, so he
// comes first when the longest wait decides.
constexpr int NO_LAST_GAME_DAYS = 1000;
// Pitches the forecast charges for a start that hasn't been played. Any count above 0 marks the
// day as not rested.
constexpr uint16_t SIMULATED_START_PITCHES = 100;
// Pitch counts run from the oldest day to today, which is the last entry.
constexpr int TODAY_INDEX = FATIGUE_DAYS - 1;

// The player-id slots of one staff group; spot starters are read apart.
struct GROUP_SLOTS {
    // Points into the staff itself, so a write through it changes the team's slot.
    int32_t *ids;
    int count;
};

// Each count must match the length of its array, since slot_of checks the slot against it alone.
// An unknown group gets no slots at all.
GROUP_SLOTS group_slots(PITCHING_STAFF &staff, int group)
{
    switch (group) {
    case STAFF_GROUP_ROTATION: return {staff.rotation, STAFF_MAX_ROTATION};
    case STAFF_GROUP_MOPUP: return {staff.mopup_relievers, 2};
    case STAFF_GROUP_MIDDLE: return {staff.middle_relievers, 4};
    case STAFF_GROUP_SETUP: return {staff.setup_relievers, 4};
    case STAFF_GROUP_CLOSER: return {staff.closers, 2};
    default: return {nullptr, 0};
    }
}

// Gives nullptr for an unknown group or a slot out of range, so callers test the pointer instead
// of knowing each group's length.
int32_t *slot_of(PITCHING_STAFF &staff, int group, int slot)
{
    if (group == STAFF_GROUP_SPOT_STARTER)
        return slot >= 0 && slot < 2 ? &staff.spot_starters[slot].player_id : nullptr;
    const GROUP_SLOTS slots = group_slots(staff, group);
    return slot >= 0 && slot < slots.count ? &slots.ids[slot] : nullptr;
}

// The in-game manager asks this for every pitcher on every pitch, so the
// slots are read straight rather than through slot_of.
template <size_t N> bool slots_hold(const int32_t (&ids)[N], int32_t player_id)
{
    // Empty slots hold 0, so the answer has a meaning only for a real player id.
    return std::find(ids, ids + N, player_id) != ids + N;
}

const DATABASE *pitching_staff_main_database() { return app_state.database; }

PLAYER *staff_player(int32_t player_id)
{
    const DATABASE *database = pitching_staff_main_database();
    PLAYER *player = database && player_id > 0 ? database->get_player(player_id) : nullptr;
    // A deleted player counts as no player, so a stale id in a slot is treated like an empty one.
    return player && !player->deleted ? player : nullptr;
}

bool is_fit(const PLAYER &player)
{
    // A day-to-day injury still lets him pitch here, while is_fully_fit turns him down.
    return !player.is_suspended && (!player.injury_is_injured || player.injury_dtd_injury);
}

bool is_fully_fit(const PLAYER &player) { return !player.is_suspended && !player.injury_is_injured; }

// Days in a row without a pitch, counted back from today, less one.
int rested_days(const PLAYER &player) { return player.get_days_since_pitched() - 1; }

// PLAYER::get_fatigue_state's rested percent; a pitcher's rest rules come from
// the memo, as a rotation's pitchers mostly share a team and organization.
double readiness(const PLAYER &player, PITCHER_REST_RULES_MEMO *rest_rules)
{
    FATIGUE_STATE state;
    // A player of another position can stand in a rotation slot. He takes the general path,
    // without the pitchers' rest rules.
    if (player.position != POSITION_PITCHER)
        return player.get_fatigue_state(&state, false)->rested_percent;
    return get_pitcher_fatigue_state(player, &state, rest_rules->of(player.team_id, player.organization_id))
        ->rested_percent;
}

int days_since_last_game(const PLAYER &player, const CALENDAR_DATE &today)
{
    const BASIC_PITCHING_STATS *line = player.game_pitching_lines.get(player.game_pitching_lines.count() - 1);
    const DATABASE *database = pitching_staff_main_database();
    const SCHEDULED_GAME *game = line && database ? database->get_scheduled_game(line->game_id) : nullptr;
    if (!game)
        return NO_LAST_GAME_DAYS;
    CALENDAR_DATE day = today;
    // The time of day is dropped, so the hour of the world's clock has no part in the count of
    // days.
    day.hour = day.minute = day.second = 0;
    return day.days_between(game->get_date());
}

const LEAGUE *pitching_staff_team_league(const TEAM &team)
{
    const DATABASE *database = pitching_staff_main_database();
    return database ? database->get_league(team.league_id) : nullptr;
}

CALENDAR_DATE pitching_staff_world_today()
{
    const DATABASE *database = pitching_staff_main_database();
    return database && database->world ? database->world->current_date : CALENDAR_DATE();
}

// Steps 1 and 5 of the pressure: a raw 0..2, one less with 10 and more left.
int reduced_pressure(int pressure, int games_left) { return pressure > 0 && games_left >= 10 ? pressure - 1 : pressure; }

} // namespace

bool TEAM::in_rotation(int32_t player_id) const
{
    return slots_hold(pitching_staff.rotation, player_id);
}

int TEAM::get_pitching_staff_role(int32_t player_id) const
{
    const PITCHING_STAFF &staff = pitching_staff;
    // The first group that holds him answers, so the order of the tests matters: a man who is both
    // a middle reliever and a spot starter is reported as a middle reliever.
    if (in_rotation(player_id))
        return STAFF_GROUP_ROTATION;
    if (slots_hold(staff.mopup_relievers, player_id))
        return STAFF_GROUP_MOPUP;
    if (slots_hold(staff.middle_relievers, player_id))
        return STAFF_GROUP_MIDDLE;
    if (slots_hold(staff.setup_relievers, player_id))
        return STAFF_GROUP_SETUP;
    if (slots_hold(staff.closers, player_id))
        return STAFF_GROUP_CLOSER;
    if (staff.spot_starters[0].player_id == player_id || staff.spot_starters[1].player_id == player_id)
        return STAFF_GROUP_SPOT_STARTER;
    return 0;
}

void TEAM::remove_from_staff_group(int group, int32_t player_id)
{
    // The loop runs to the longest group's length, and slot_of gives nullptr past the end of a
    // shorter one. It doesn't stop at the first hit, so a player listed twice is cleared from both
    // slots.
    for (int slot = 0; slot < STAFF_MAX_ROTATION; ++slot) {
        int32_t *id = slot_of(pitching_staff, group, slot);
        if (!id || *id != player_id)
            continue;
        *id = 0;
        // The percentage belongs to the man, so it goes with him and isn't left on an empty slot.
        if (group == STAFF_GROUP_SPOT_STARTER)
            pitching_staff.spot_starters[slot].start_percentage = 0;
    }
}

void TEAM::put_in_staff_slot(int group, int slot, int32_t player_id)
{
    int32_t *target = slot_of(pitching_staff, group, slot);
    // Tested before anything is removed, so a bad slot leaves the staff as it was.
    if (!target)
        return;
    // A relief slot clears him only from that group and from the rotation, so he can be both a
    // setup man and a closer. These removals must come before the write below, or they would empty
    // the new slot again.
    if (group == STAFF_GROUP_ROTATION)
        remove_from_pitching_staff(player_id);
    remove_from_staff_group(group, player_id);
    remove_from_staff_group(STAFF_GROUP_ROTATION, player_id);
    *target = player_id;
}

void TEAM::swap_staff_slots(int group_a, int slot_a, int group_b, int slot_b, int32_t player_id)
{
    if (group_a == group_b && slot_a == slot_b)
        return;
    int32_t *target = slot_of(pitching_staff, group_a, slot_a);
    int32_t *source = slot_of(pitching_staff, group_b, slot_b);
    if (!target || !source)
        return;
    // Player 9 in slot 2 going to slot 0 of the same group, where 5 stands: slot 2 is cleared, 5
    // is remembered, 9 is written to slot 0 and 5 to slot 2.
    remove_from_staff_group(group_a, player_id);
    const int32_t previous = *target;
    *target = player_id;
    // With nobody displaced there is no one to clear, and source simply becomes empty.
    if (previous != 0)
        remove_from_staff_group(group_b, previous);
    *source = previous;
}

int TEAM::get_pennant_race_pressure() const
{
    const LEAGUE *league = pitching_staff_team_league(*this);
    if (!league)
        return 0;
    if (league->league_state == LEAGUE_STATE_PLAYOFFS)
        return 2;
    if (league->league_state != LEAGUE_STATE_REGULAR_SEASON)
        return 0;
    const int games = league->rules_schedule_games_per_team;
    const int left = games - g;
    // Must come before the leader's branch, which divides by the games left.
    if (left == 0)
        return 2;
    // Pressure starts in the last fifth of the schedule: with 162 games, at 32 left.
    if (left > games / 5)
        return 0;
    if (pos == 1) {
        // The share of the remaining games still needed. With 8 left and a magic number of 6 it is
        // 0.75, pressure 1. With 20 left and 19 needed it is 0.95, a raw 2 that becomes 1 because
        // 10 or more are left.
        const double ratio = static_cast<double>(magic_number) / left;
        return reduced_pressure(ratio > 0.9 ? 2 : ratio > 0.6 ? 1 : 0, left);
    }
    // A chaser two games back gets 2 with 9 games left but only 1 with 12 left.
    if (left > gb)
        return reduced_pressure(gb <= 2.0 ? 2 : gb <= 5.0 ? 1 : 0, left);
    // Here the deficit is at least the number of games left. Only an exact match in the last three
    // games, such as 3 back with 3 to play, still counts as full pressure.
    return reduced_pressure(gb == left && left <= 3 ? 2 : 0, left);
}

void TEAM::pick_starting_pitcher(int pressure)
{
    const uint8_t mode = pitching_staff.rotation_mode;
    // Strict order never depends on rest, so next_starter stays as it is.
    if (mode == ROTATION_MODE_STRICT)
        return;
    const int spots = std::min<int>(pitching_staff.rotation_size, STAFF_MAX_ROTATION);
    // size sets the days of rest asked for, spots the slots searched. A full rotation is searched
    // to its end but asks for no more rest than one of five.
    int size = spots == STAFF_MAX_ROTATION ? 5 : spots;
    // A negative pressure asks for the team's own to be worked out here.
    if (pressure < 0)
        pressure = get_pennant_race_pressure();
    const LEAGUE *league = pitching_staff_team_league(*this);
    const bool playoffs = league && league->league_state == LEAGUE_STATE_PLAYOFFS;
    const CALENDAR_DATE today = pitching_staff_world_today();
    PITCHER_REST_RULES_MEMO rest_rules;
    // Each spot's readiness, worked out at its first ask: the passes below
    // ask the same spots again, and nothing they read changes before the
    // pick.
    double spot_readiness[STAFF_MAX_ROTATION] = {};
    // A flag of its own is needed because a readiness of 0 is a real answer.
    bool is_known[STAFF_MAX_ROTATION] = {};
    const auto readiness_at = [&](int spot, const PLAYER &pitcher) {
        if (!is_known[spot]) {
            spot_readiness[spot] = readiness(pitcher, &rest_rules);
            is_known[spot] = true;
        }
        return spot_readiness[spot];
    };

    // next_starter counts from 1, while the loops count spots from 0.
    const auto choose = [&](int spot) { pitching_staff.next_starter = static_cast<uint8_t>(spot + 1); };
    // At pressure 2 this mode gives up its gentler rules and picks like the highest-rested mode
    // below.
    if (mode == ROTATION_MODE_STRICT_OCCASIONALLY_RESTED && pressure < 2) {
        for (int spot = 0; spot < spots; ++spot) {
            const PLAYER *pitcher = staff_player(pitching_staff.rotation[spot]);
            if (!pitcher || !is_fully_fit(*pitcher) || readiness_at(spot, *pitcher) < 100)
                continue;
            const int rested = rested_days(*pitcher);
            // Lets a pitcher go a day early on about every other date. In a rotation of five, four
            // rested days do on the 14th for a hidden number of 6, since 20 is even. On the 15th
            // he needs five, unless there is pressure.
            const bool even_day = (today.day + pitcher->hidden_number_1) % 2 == 0;
            if (rested >= size || (rested >= size - 1 && (even_day || pressure > 0)) || (rested >= 3 && playoffs)) {
                choose(spot);
                return;
            }
        }
        // Nobody has the days of rest asked for, so among the fully fit and fully rested the one
        // whose last game is longest ago goes. On a tie the earlier spot keeps the start, and a
        // man who played today, at 0 days, isn't taken.
        int best_spot = -1;
        int most_days = 0;
        for (int spot = 0; spot < spots; ++spot) {
            const PLAYER *pitcher = staff_player(pitching_staff.rotation[spot]);
            if (!pitcher || !is_fully_fit(*pitcher) || readiness_at(spot, *pitcher) < 100)
                continue;
            if (const int days = days_since_last_game(*pitcher, today); days > most_days) {
                most_days = days;
                best_spot = spot;
            }
        }
        if (best_spot >= 0) {
            choose(best_spot);
            return;
        }
    } else {
        // Full pressure cuts a rotation of five to four for the rest rule, so three rested days do
        // instead of four. All spots are still searched.
        if (pressure == 2 && size > 4)
            --size;
        for (int spot = 0; spot < spots; ++spot) {
            const PLAYER *pitcher = staff_player(pitching_staff.rotation[spot]);
            if (!pitcher || !is_fit(*pitcher) || readiness_at(spot, *pitcher) < 85 - 0.025 * pressure)
                continue;
            const int rested = rested_days(*pitcher);
            // The first spot that passes is taken, so the order of the rotation outranks a better
            // rested man further down.
            if (rested >= size - 1 || (size > 4 && playoffs && rested >= size - 2)) {
                choose(spot);
                return;
            }
        }
    }
    // The last resort drops the rest limits and takes the readiest fit pitcher. If nobody is fit,
    // or all stand at 0, the first spot is chosen, so next_starter always gets a value.
    int best_spot = 0;
    double best_readiness = 0;
    for (int spot = 0; spot < spots; ++spot) {
        const PLAYER *pitcher = staff_player(pitching_staff.rotation[spot]);
        if (!pitcher || !is_fit(*pitcher))
            continue;
        if (const double ready = readiness_at(spot, *pitcher); ready > best_readiness) {
            best_readiness = ready;
            best_spot = spot;
        }
    }
    choose(best_spot);
}

int32_t TEAM::get_probable_starter(int days_ahead)
{
    get_active_roster(false);
    // The lower bound of 1 keeps the remainder below from dividing by zero, and next is turned
    // into a spot counted from 0.
    const int size = std::clamp<int>(pitching_staff.rotation_size, 1, STAFF_MAX_ROTATION);
    const int next = std::clamp<int>(pitching_staff.next_starter, 1, size) - 1;
    // A slot whose player is unknown or deleted gives 0, the same as an empty one.
    const auto pitcher_in = [&](int spot) { return staff_player(pitching_staff.rotation[spot]) ? pitching_staff.rotation[spot] : 0; };
    if (days_ahead == 0)
        return pitcher_in(next);
    const DATABASE *database = pitching_staff_main_database();
    const WORLD *world = database ? database->world.get() : nullptr;
    CALENDAR_DATE day = pitching_staff_world_today();
    const auto plays_on = [&](const CALENDAR_DATE &date) { return world && world->team_plays_on(date, team_id); };

    if (pitching_staff.rotation_mode != ROTATION_MODE_HIGHEST_RESTED) {
        if (days_ahead < 0)
            return 0;
        // Each day with a game uses up one spot, starting with today. From spot 3 of five, three
        // days ahead with the second day off: 4, still 4, then 0.
        int spot = next;
        for (int days = days_ahead; days > 0; --days) {
            if (plays_on(day))
                spot = (spot + 1) % size;
            day.add_days(1);
        }
        return pitcher_in(spot);
    }

    // Highest rested: play the days out on copies of the pitch counts.
    uint16_t counts[STAFF_MAX_ROTATION][FATIGUE_DAYS] = {};
    bool present[STAFF_MAX_ROTATION] = {};
    int missing = 0;
    for (int spot = 0; spot < size; ++spot) {
        const PLAYER *pitcher = staff_player(pitching_staff.rotation[spot]);
        // A day-to-day injury doesn't take him out of the forecast.
        present[spot] = pitcher && !(pitcher->injury_is_injured && !pitcher->injury_dtd_injury);
        if (!present[spot]) {
            ++missing;
            continue;
        }
        // The days ahead are played on these copies, so a forecast leaves the players' own counts
        // untouched.
        for (int i = 0; i < FATIGUE_DAYS; ++i)
            counts[spot][i] = pitcher->fatigue_pitches[i];
    }
    if (size == STAFF_MAX_ROTATION && missing == STAFF_MAX_ROTATION)
        return pitcher_in(next);
    static constexpr int REQUIRED_REST[STAFF_MAX_ROTATION + 1] = {0, 0, 1, 2, 3, 4, 4};
    // Fewer pitchers mean shorter rest: a rotation of five asks for 4 clear days, with one man
    // missing for 3. The result can fall below 0 and is held at 0 where it is used.
    const int required = REQUIRED_REST[size] - missing;
    int spot = next;
    // A negative days_ahead plays out one day here, where the other modes answer 0.
    for (int days = days_ahead < 0 ? 1 : days_ahead; days > 0; --days) {
        // The start is charged before the counts move on, so it lands on the day it was pitched.
        // With a day off nobody is charged.
        if (plays_on(day) && present[spot])
            counts[spot][TODAY_INDEX] = static_cast<uint16_t>(counts[spot][TODAY_INDEX] + SIMULATED_START_PITCHES);
        // One day passes: the counts move one place towards the past, the oldest drops out and the
        // new today starts at 0.
        for (int s = 0; s < size; ++s) {
            for (int i = 0; i < TODAY_INDEX; ++i)
                counts[s][i] = counts[s][i + 1];
            counts[s][TODAY_INDEX] = 0;
        }
        for (int s = 0; s < size; ++s) {
            if (!present[s])
                continue;
            // A required rest of 0 leaves the loop below without a turn, so any present pitcher
            // passes.
            bool rested = true;
            // Looks at the latest entries only, the new today among them. With 4 required, a start
            // blocks a pitcher until it has moved back four places.
            for (int i = FATIGUE_DAYS - std::max(required, 0); i < FATIGUE_DAYS; ++i)
                rested = rested && counts[s][i] == 0;
            // The first rested man in rotation order gets the next start. If nobody is rested,
            // spot stays with the previous day's starter.
            if (rested) {
                spot = s;
                break;
            }
        }
        // Moved on last, so that the next round asks for a game on the day its starter was just
        // chosen for.
        day.add_days(1);
    }
    return pitcher_in(spot);
}
