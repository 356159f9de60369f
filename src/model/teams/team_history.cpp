// team_history.cpp - the history row's stored form.
#include "model/teams/team_history.h"

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/record_versions.h"
#include "model/world/stored_fields.h"

namespace {

// The roster ids: an int32 count, then that many int32. A count the data
// cannot hold fails before anything is allocated.
bool move_ids(STORED_FIELD_READER &read, DATA_DEVICE *device, std::vector<int32_t> &ids)
{
    // Reading into a row that already has ids replaces them instead of adding to them.
    ids.clear();
    int32_t count = 0;
    if (!read(count))
        return false;
    // The size is worked out in 64 bits, so a count of 2,000,000,000 asks for 8,000,000,000 bytes
    // instead of wrapping to a small number. The device is marked failed here because the read
    // itself succeeded.
    if (count < 0 || !device->can_hold(static_cast<int64_t>(count) * sizeof(int32_t))) {
        device->failed = true;
        return false;
    }
    ids.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        int32_t id = 0;
        if (!read(id))
            return false;
        ids.push_back(id);
    }
    return true;
}

// The writing twin of the overload above. The type of the first argument selects between them,
// which lets move_fields make the same call in both directions; the two must agree on count first,
// then ids.
bool move_ids(STORED_FIELD_WRITER &write, DATA_DEVICE *, std::vector<int32_t> &ids)
{
    int32_t count = static_cast<int32_t>(ids.size());
    if (!write(count))
        return false;
    for (int32_t &id : ids)
        if (!write(id))
            return false;
    return true;
}

} // namespace

TEAM_HISTORY::TEAM_HISTORY(int32_t team_id) : team_id(team_id)
{
    // Id 0, the default, skips the lookup, so a row about to be read from a file starts with an
    // empty place.
    if (team_id != 0)
        set_team_place();
}

// A team the main database does not hold leaves the place as it is.
void TEAM_HISTORY::set_team_place()
{
    const DATABASE *database = app_state.database;
    const TEAM *team = database && team_id > 0 ? database->get_team(team_id) : nullptr;
    if (!team)
        return;
    league_id = team->league_id;
    sub_league_id = team->sub_league_id;
    const LEAGUE *league = database->get_league(team->league_id);
    // If the league is not found, the league and sub-league ids are still copied and only the
    // division falls back to 0.
    division_id = league ? league->get_team_division_index(team->sub_league_id, team_id) : 0;
}

// One field list serves both reading and writing, so the order of the calls is the file format
// itself: swapping two of them breaks every file already written. The && chain stops at the first
// failure, and a failed read leaves the row partly filled.
template <typename MOVE> bool TEAM_HISTORY::move_fields(MOVE &move, DATA_DEVICE *device, int version)
{
    if (!(move(team_id) && move(fired) && move(year)
          && move(batting) && move(pitching) && move(fielding)
          && move(g) && move(w) && move(l) && move(pos)
          && move(pct) && move(gb)
          && move(streak) && move(magic_number)
          && move(finances.gate_revenue) && move(finances.playoff_revenue)
          && move(finances.media_revenue) && move(finances.merchandising_revenue)
          && move(season_score) && move(human_season) && move(award_flag)
          && move(finances.revenue_sharing) && move(finances.cash)
          && move(finances.player_expenses) && move(finances.staff_expenses)
          && move_ids(move, device, roster_ids)
          && move(finances.fan_interest) && move(finances.fan_loyalty) && move(finances.fan_modifier)
          && move(finances.national_media_contract) && move(finances.national_media_contract_expires)
          && move(finances.market)
          && move(finances.budget) && move(finances.attendance)
          && move(best_hitter_id) && move(best_pitcher_id) && move(best_rookie_id) && move(manager_id)
          && move(made_playoffs) && move(won_playoffs) && move(position_in_division)))
        return false;
    // All entries are moved, used or not, so the series take the same space in every row.
    for (TEAM_HISTORY_SERIES &entry : series)
        if (!(move(entry.opponent_team_id) && move(entry.round) && move(entry.games_won)
              && move(entry.games_lost)))
            return false;
    // Later fields stand at the end, each group behind the first version that has it. A version 12
    // row gives the owner cash and local media groups, then stops; draft_budget,
    // draft_bonus_expenses and occupation keep what the row held, 0 if it is new. A new field
    // belongs after the last one, with its own version test.
    return move(league_id) && move(sub_league_id) && move(division_id)
        && move(name) && move(nickname) && move(abbr)
        && (version < TEAM_VERSION_HISTORY_OWNER_CASH
            || (move(finances.cash_from_owner) && move(finances.cash_from_trades)))
        && (version < TEAM_VERSION_HISTORY_LOCAL_MEDIA
            || (move(finances.local_media_contract) && move(finances.local_media_contract_expires)
                && move(finances.development_budget)))
        && (version < TEAM_VERSION_HISTORY_DRAFT_BUDGET || move(finances.draft_budget))
        && (version < TEAM_VERSION_HISTORY_DRAFT_BONUS || move(finances.draft_bonus_expenses))
        && (version < TEAM_VERSION_HISTORY_OCCUPATION || move(occupation));
}

bool TEAM_HISTORY::get_from_data_device(DATA_DEVICE *device)
{
    int version = 0;
    // The version must be known before the first field, since it decides how many follow. A
    // refusal here leaves the row untouched.
    if (!get_readable_record_version(RECORD_KIND::TEAM, device, &version))
        return false;
    STORED_FIELD_READER read(device);
    return move_fields(read, device, version);
}

bool TEAM_HISTORY::put_to_data_device(DATA_DEVICE *device)
{
    STORED_FIELD_WRITER write(device);
    // The version is only passed on, not written here; the reader gets its own from the device.
    return move_fields(write, device, current_record_version(RECORD_KIND::TEAM));
}
