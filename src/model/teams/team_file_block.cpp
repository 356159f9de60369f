// team_file_block.cpp - the team's block of the single-team file: the
// decisions a remote manager makes for one team of his organization.
#include "model/teams/team.h"

#include <cstdint>
#include <vector>

#include "app/app_state.h"
#include "model/teams/team_lineup_fields.h"
#include "model/world/database.h"
#include "model/world/stored_fields.h"

// The block, in file order: depth charts, lineups, the seven day lineups,
// the pitching staff, the strategy entries, values and flags, four roster
// lists, the staff ids, the fired flags, the settings bytes (team_focus
// twice), the ticket price, the file date, today's four texts, the budgets,
// the day starters, the scouted nations, the playoff roster and its
// replacements, then 69 reserved bytes.

namespace {

constexpr int TEAM_BLOCK_RESERVED_BYTES = 69;

template <typename MOVE, typename VALUE, size_t N> bool move_all(MOVE &move, VALUE (&values)[N])
{
    for (VALUE &value : values)
        if (!move(value))
            return false;
    return true;
}

template <typename MOVE> bool move_lineups_and_staff(MOVE &move, TEAM &team)
{
    if (!move_depth_charts_and_lineups(move, team))
        return false;
    for (auto &day : team.daily_lineups)
        for (LINEUP_SPOT &spot : day)
            if (!move_lineup_spot(move, spot))
                return false;
    PITCHING_STAFF &staff = team.pitching_staff;
    if (!move_all(move, staff.rotation))
        return false;
    for (SPOT_STARTER &spot : staff.spot_starters)
        if (!(move(spot.player_id) && move(spot.start_percentage)))
            return false;
    return move_all(move, staff.mopup_relievers) && move_all(move, staff.middle_relievers)
        && move_all(move, staff.setup_relievers) && move_all(move, staff.closers) && move(staff.next_starter)
        && move(staff.rotation_mode) && move(staff.rotation_size);
}

template <typename MOVE> bool move_rosters_and_settings(MOVE &move, TEAM &team)
{
    return move_all(move, team.active_roster) && move_all(move, team.roster_40_man)
        && move_all(move, team.disabled_list) && move_all(move, team.roster.edit())
        && move(team.head_scout) && move(team.scouts0) && move(team.scouts1) && move(team.scouts2)
        && move(team.scouts3) && move(team.scouts4) && move(team.manager) && move(team.general_manager)
        && move(team.pitching_coach) && move(team.hitting_coach) && move(team.bench_coach) && move(team.doctor)
        && move(team.pitching_coach_fired) && move(team.hitting_coach_fired) && move(team.manager_fired)
        && move(team.general_manager_fired) && move(team.protection_list_submitted) && move(team.team_focus)
        && move(team.use_7_day_lineups) && move(team.allow_alternative_lineup)
        && move(team.allow_depth_chart_subs) && move(team.clear_lineup_after_use) && move_all(move, team.daily_vs_lhp)
        && move(team.team_focus);
}

template <typename MOVE> bool move_money_and_texts(MOVE &move, TEAM &team)
{
    TEAM_FINANCES &money = team.finances;
    return move(money.ticket_price) && move(team.team_file_date) && move(team.day_transactions_text)
        && move(team.day_all_transactions_text) && move(team.day_league_all_transactions_text)
        && move(team.day_league_transactions_text) && move(money.development_budget) && move(money.scouting_budget)
        && move(money.scouting_major) && move(money.scouting_minor) && move(money.scouting_amateur)
        && move(money.scouting_international) && move_all(move, team.daily_starting_pitchers)
        && move(team.sit_tired_starting_pitcher);
}

bool write_nations(DATA_DEVICE *device, const std::vector<int32_t> &nations)
{
    if (!device->put_int32(static_cast<int32_t>(nations.size())))
        return false;
    for (int32_t id : nations)
        if (!device->put_int32(id))
            return false;
    return true;
}

// The count is checked against the bytes left before anything is kept.
bool file_block_read_nations(DATA_DEVICE *device, std::vector<int32_t> *nations)
{
    int32_t count = 0;
    if (!device->get_int32(&count))
        return false;
    if (count < 0 || !device->can_hold(static_cast<int64_t>(count) * 4)) {
        device->failed = true;
        return false;
    }
    std::vector<int32_t> read(static_cast<size_t>(count));
    for (int32_t &id : read)
        if (!device->get_int32(&id))
            return false;
    *nations = std::move(read);
    return true;
}

template <typename MOVE> bool move_block_end(MOVE &move, TEAM &team)
{
    return move_all(move, team.playoff_roster) && move(team.playoff_replacements_allowed)
        && move.reserved(TEAM_BLOCK_RESERVED_BYTES);
}

} // namespace

bool TEAM::put_to_team_file(DATA_DEVICE *device)
{
    STORED_FIELD_WRITER write(device);
    return move_lineups_and_staff(write, *this) && move_strategy(write, *this)
        && move_rosters_and_settings(write, *this) && move_money_and_texts(write, *this)
        && write_nations(device, scouted_nations) && move_block_end(write, *this);
}

bool TEAM::get_from_team_file(DATA_DEVICE *device)
{
    STORED_FIELD_READER read(device);
    if (!(move_lineups_and_staff(read, *this) && move_strategy(read, *this) && move_rosters_and_settings(read, *this)
          && move_money_and_texts(read, *this) && file_block_read_nations(device, &scouted_nations)
          && move_block_end(read, *this)))
        return false;
    // The host prices the scouted nations itself; the budget keeps the
    // remote total apart from that share.
    if (league_id > 0 && app_state.database) {
        const int32_t read_cost = finances.scouting_international;
        finances.scouting_international = get_international_scouting_cost();
        finances.scouting_budget += finances.scouting_international - read_cost;
    }
    return true;
}
