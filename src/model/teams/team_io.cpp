// team_io.cpp - the team's stored form in the league's team file.
#include "model/teams/team.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <type_traits>

#include "app/app_state.h"
#include "model/links/setup.h"
#include "model/ratings/scouting_report.h"
#include "model/teams/team_lineup_fields.h"
#include "model/world/database.h"
#include "model/world/record_versions.h"
#include "model/world/stored_fields.h"
#include "utilities/program_log.h"

// The record carries no version, length or marker: the team slot of the
// version table says which parts exist. The leading block is fixed (5,651
// bytes), then the numbered parts of the form follow in order; a part added
// in a later version is read only from files of that version on.
//
// Stored disabled-list slots: only the first 166 are kept, so the writer
// moves the ids of later slots into free stored slots first.

namespace {

// Part of the file format: the reader and the writer both move exactly this many ids, so another
// number would shift every field after the list.
constexpr int STORED_DISABLED_SLOTS = 166;
constexpr int STORED_RESERVED_BYTES = 12;
constexpr int32_t SCOUTED_NATIONS_KEPT_BELOW = 300;

// Each element of a counted list takes at least this many bytes, so a count
// the data cannot hold fails before anything is allocated.
constexpr int32_t MIN_HISTORY_BYTES = 1;

// Asks both the running database and the one being built for a new game, either of which may be
// absent. The reader and the writer both use the answer to decide whether the record ends after
// the history list, so it must be the same for both sides of a file.
bool loading_world_template()
{
    const DATABASE *main = app_state.database;
    const DATABASE *building = setup_new_game_database_link.get_new_game_database();
    return (main && main->loading_world_template) || (building && building->loading_world_template);
}

// A stored count: not negative, and the data holds element_size bytes each.
template <typename MOVE> bool move_count(MOVE &move, DATA_DEVICE *device, int32_t *count, int32_t element_size)
{
    // The count itself moves first in either direction. The check below is compiled for the reader
    // only, as a count being written comes from a real list.
    if (!move(*count))
        return false;
    if constexpr (std::is_same_v<MOVE, STORED_FIELD_READER>) {
        // The product is taken in 64 bits. A damaged count of 2,000,000,000 with four-byte
        // elements gives 8,000,000,000, which would overflow an int32_t and could slip past the
        // check.
        if (*count < 0 || !device->can_hold(static_cast<int64_t>(*count) * element_size)) {
            // Marks the device itself as failed, since the read of the count succeeded and only
            // its value is impossible.
            device->failed = true;
            return false;
        }
    }
    return true;
}

// A counted list of records the team owns.
template <typename RECORD> bool io_read_records(DATA_DEVICE *device, OWNED_PTRARRAY<RECORD> *list, int32_t element_size)
{
    STORED_FIELD_READER read(device);
    int32_t count = 0;
    if (!move_count(read, device, &count, element_size))
        return false;
    // The old records go only once the count has been accepted. A failure further on leaves the
    // list with the records read so far, so the caller must treat the team as unusable after
    // false.
    list->clear_elements();
    for (int32_t i = 0; i < count; ++i) {
        auto record = std::make_unique<RECORD>();
        // The record is filled while the local pointer still owns it, so a failed read frees it.
        // Only a complete record is handed to the list.
        if (!device->get_client(record.get()) || !list->add(std::move(record)))
            return false;
    }
    return true;
}

// Writes the form io_read_records expects: the count, then the records in list order with nothing
// between them.
template <typename RECORD> bool io_write_records(DATA_DEVICE *device, OWNED_PTRARRAY<RECORD> *list)
{
    if (!device->put_int32(list->count()))
        return false;
    for (int32_t i = 0; i < list->count(); ++i)
        if (!device->put_client(list->get(i)))
            return false;
    return true;
}

// A counted list of ids; keep false reads the ids and drops them.
bool read_ids(DATA_DEVICE *device, std::vector<int32_t> *ids, bool keep_below_300)
{
    STORED_FIELD_READER read(device);
    int32_t count = 0;
    if (!move_count(read, device, &count, 4))
        return false;
    ids->clear();
    // With the limit on, a stored count of 299 is kept and one of 300 gives an empty list.
    const bool keep = !keep_below_300 || count < SCOUTED_NATIONS_KEPT_BELOW;
    for (int32_t i = 0; i < count; ++i) {
        // Every id is read even when it is not kept, because the next field of the record starts
        // right after the last one.
        int32_t id = 0;
        if (!device->get_int32(&id))
            return false;
        if (keep)
            ids->push_back(id);
    }
    return true;
}

// The count goes first, as read_ids needs it to know where the list ends.
bool write_ids(DATA_DEVICE *device, const std::vector<int32_t> &ids)
{
    if (!device->put_int32(static_cast<int32_t>(ids.size())))
        return false;
    for (int32_t id : ids)
        if (!device->put_int32(id))
            return false;
    return true;
}

// Moves the first count elements, by default the whole array. The disabled list is the case that
// passes a smaller count. There is no bounds check, so count must not exceed N.
template <typename MOVE, size_t N> bool io_move_array(MOVE &move, int32_t (&values)[N], size_t count = N)
{
    for (size_t i = 0; i < count; ++i)
        if (!move(values[i]))
            return false;
    return true;
}

// The daily lineups' days first to last (exclusive), nine spots each.
template <typename MOVE> bool move_daily_lineups(MOVE &move, TEAM &team, int first, int last)
{
    // The form splits the daily lineups: days 0 to 3 lie in the leading block and the rest in the
    // record body. The two calls must meet at 4, or a day would be stored twice or not at all.
    for (int day = first; day < last; ++day)
        for (LINEUP_SPOT &spot : team.daily_lineups[day])
            if (!move_lineup_spot(move, spot))
                return false;
    return true;
}

// MOVE is the stored-field reader or writer, so one list of fields serves both directions and they
// cannot drift apart. The order of the calls is the file format: a field added, removed or moved
// here shifts everything behind it in existing files.
template <typename MOVE> bool move_leading_block(MOVE &move, TEAM &team)
{
    if (!move_depth_charts_and_lineups(move, team))
        return false;
    PITCHING_STAFF &staff = team.pitching_staff;
    if (!(move_daily_lineups(move, team, 0, 4) && io_move_array(move, staff.rotation)))
        return false;
    // The two values of a spot are stored side by side, spot by spot, not as one array of ids and
    // one of percentages.
    for (SPOT_STARTER &spot : staff.spot_starters)
        if (!(move(spot.player_id) && move(spot.start_percentage)))
            return false;
    if (!(io_move_array(move, staff.mopup_relievers) && io_move_array(move, staff.middle_relievers)
          && io_move_array(move, staff.setup_relievers) && io_move_array(move, staff.closers)
          && move(staff.next_starter) && move(staff.rotation_mode) && move(staff.rotation_size)))
        return false;
    return move_strategy(move, team);
}

// Called once for the current and once for the last season's finances. previous_balance is not in
// this run: it sits near the end of the record body, and the scouting budgets and later amounts
// follow in parts of their own.
template <typename MOVE> bool move_season_finances(MOVE &move, TEAM_FINANCES &money)
{
    return move(money.gate_revenue) && move(money.playoff_revenue) && move(money.media_revenue)
        && move(money.merchandising_revenue) && move(money.other_revenue) && move(money.revenue_sharing)
        && move(money.cash) && move(money.ticket_price) && move(money.player_expenses)
        && move(money.staff_expenses) && move(money.stadium_expenses) && move(money.fan_interest)
        && move(money.fan_loyalty) && move(money.fan_modifier) && move(money.national_media_contract)
        && move(money.national_media_contract_expires) && move(money.market) && move(money.budget)
        && move(money.attendance) && move(money.owner_expectation);
}

// Items 1 to 19: statistics, standing, finances, rosters, staff, identity,
// settings and colours.
template <typename MOVE> bool move_record_body(MOVE &move, TEAM &team, int32_t (&disabled)[TEAM_ROSTER_SLOTS])
{
    // disabled is passed separately from the team because the directions differ: the reader hands
    // in the team's own list, while the writer hands in a packed copy.
    TEAM_STAT_SET &stats = team.season_stats;
    TEAM_FINANCES &now = team.finances;
    TEAM_FINANCES &last = team.last_finances;
    // The chain runs strictly left to right and stops at the first failure, which gives both the
    // stored order and the early exit. After a failed read the fields before that point are
    // already overwritten.
    return move(stats.batting) && move(stats.pitching) && move(stats.bullpen_pitching)
        && move(stats.starting_pitching) && move(stats.fielding)
        && move(team.g) && move(team.w) && move(team.l) && move(team.pos) && move(team.pct) && move(team.gb)
        && move(team.streak) && move(team.magic_number)
        && move_season_finances(move, now) && move_season_finances(move, last)
        && io_move_array(move, team.active_roster) && io_move_array(move, team.roster_40_man)
        && io_move_array(move, disabled, STORED_DISABLED_SLOTS)
        && move(team.beards_allowed) && move_daily_lineups(move, team, 4, DAILY_LINEUP_DAYS)
        && io_move_array(move, team.roster.edit())
        && move(team.head_scout) && move(team.scouts0) && move(team.scouts1) && move(team.scouts2)
        && move(team.scouts3) && move(team.scouts4) && move(team.manager) && move(team.general_manager)
        && move(team.pitching_coach) && move(team.hitting_coach) && move(team.bench_coach) && move(team.owner)
        && move(team.doctor) && move(team.team_id)
        && move(team.deleted)
        && move(team.name) && move(team.abbr) && move(team.nickname) && move(team.logo_file)
        && move(team.gender) && move(team.city_id) && move(team.park_id) && move(team.league_id)
        && move(team.sub_league_id) && move(team.nation_id) && move(team.human_team) && move(team.human_id)
        && move(team.prevent_any_moves) && move(team.background_color_id) && move(team.third_color_id)
        && move(team.text_color_id) && move(team.level) && move(team.parent_team_id)
        && io_move_array(move, team.affiliate_team_ids)
        && move(team.pitching_coach_fired) && move(team.hitting_coach_fired) && move(team.manager_fired)
        && move(team.general_manager_fired) && io_move_array(move, team.reserved_ints_b)
        && move(team.allstar_team) && move(team.historical_id) && move(team.power_ranking_last_week)
        && move(team.protection_list_submitted) && move(team.reserved_text) && move(team.expansion_team)
        && move(team.team_focus) && move(team.team_focus_changed)
        && move(team.use_7_day_lineups) && move(team.allow_alternative_lineup) && move(team.allow_depth_chart_subs)
        && move(team.clear_lineup_after_use) && move(team.daily_vs_lhp[0]) && move(team.daily_vs_lhp[1])
        && move(team.daily_vs_lhp[2]) && move(team.daily_vs_lhp[3]) && move(team.daily_vs_lhp[4])
        && move(team.daily_vs_lhp[5]) && move(team.daily_vs_lhp[6])
        && move(team.historical_franchise_id) && move(team.team_file_date) && move(team.day_transactions_text)
        && move(team.day_all_transactions_text) && move(team.day_league_all_transactions_text)
        && move(team.day_league_transactions_text)
        && move(now.previous_balance) && move(last.previous_balance)
        && move(team.ballcaps_main_color_id) && move(team.ballcaps_visor_color_id)
        && move(team.jersey_main_color_id) && move(team.jersey_secondary_color_id)
        && move(team.jersey_pin_stripes_color_id) && move(team.jersey_style) && move(team.team_file_imported)
        && move.reserved(STORED_RESERVED_BYTES);
}

// Moved for the current finances and then for the last ones. World templates do not hold this
// part.
template <typename MOVE> bool move_scouting_budgets(MOVE &move, TEAM_FINANCES &money)
{
    return move(money.scouting_budget) && move(money.scouting_minor) && move(money.scouting_amateur)
        && move(money.scouting_major) && move(money.scouting_international);
}

// Items 31 to 40, each above its version.
template <typename MOVE> bool move_later_finances(MOVE &move, TEAM &team, int version)
{
    // Each test skips its part when the file is too old for it. A version 12 file passes the tests
    // for 10 and 11, so the owner cash and local contract parts are read, and the draft budgets
    // and everything below are left as they are. In each part the current finances come before the
    // last ones.
    TEAM_FINANCES &now = team.finances;
    TEAM_FINANCES &last = team.last_finances;
    return (version <= 10
            || (move(now.cash_from_owner) && move(now.cash_from_trades) && move(last.cash_from_owner)
                && move(last.cash_from_trades)))
        && (version <= 11
            || (move(now.local_media_contract) && move(now.local_media_contract_expires)
                && move(now.development_budget) && move(last.local_media_contract)
                && move(last.local_media_contract_expires) && move(last.development_budget)))
        && (version <= 12 || (move(now.draft_budget) && move(last.draft_budget)))
        && (version <= 13 || (move(now.draft_bonus_expenses) && move(last.draft_bonus_expenses)))
        && (version <= 16 || move(team.announced_playoff_mark));
}

// Ids of the disabled list as the form stores them: an id of a slot beyond
// the stored ones moves to a free stored slot, the others stay in place.
void pack_disabled_list(const TEAM &team, int32_t (&stored)[TEAM_ROSTER_SLOTS])
{
    // Works on a copy, so saving does not move or drop anybody in the team in memory.
    std::copy(std::begin(team.disabled_list), std::end(team.disabled_list), std::begin(stored));
    // The search for a free slot goes on from where it stopped. Slots before it are known to be
    // taken, so one pass over the stored slots serves all the ids to be moved.
    int free_slot = 0;
    int lost = 0;
    // If slot 170 holds id 42 and slot 3 is the first stored slot with 0, then 42 is written to
    // slot 3. After loading, the player is found in slot 3 and no longer in slot 170.
    for (int slot = STORED_DISABLED_SLOTS; slot < TEAM_ROSTER_SLOTS; ++slot) {
        if (stored[slot] == 0)
            continue;
        while (free_slot < STORED_DISABLED_SLOTS && stored[free_slot] != 0)
            ++free_slot;
        // When the stored slots are full the id is only counted, and the save goes on without it.
        if (free_slot < STORED_DISABLED_SLOTS)
            stored[free_slot] = stored[slot];
        else
            ++lost;
        stored[slot] = 0;
    }
    // One message per save names the number of ids left out and the team. It does not make the
    // save fail.
    if (lost > 0)
        silent_error_msg("A team's disabled list holds more players than its file keeps; these are left off it:",
                         (std::to_string(lost) + " of " + team.name.c_str()).c_str());
}

} // namespace

// Replaces the team's fields with those of the record. False can leave the team half read, as
// fields are written straight into it.
bool TEAM::get_from_data_device(DATA_DEVICE *device)
{
    int version = 0;
    // The version has to be known before the first field, because nothing in the record itself
    // tells which parts it has.
    if (!get_readable_record_version(RECORD_KIND::TEAM, device, &version))
        return false;
    STORED_FIELD_READER read(device);
    // The file has nothing for the slots from 166 on. Without this, a team object that is loaded
    // again would keep old ids there.
    std::fill(std::begin(disabled_list) + STORED_DISABLED_SLOTS, std::end(disabled_list), 0);
    if (!(move_leading_block(read, *this) && move_record_body(read, *this, disabled_list)))
        return false;
    // A stored 0 is taken as starter 1, so a loaded team does not start with 0 here.
    if (pitching_staff.next_starter == 0)
        pitching_staff.next_starter = 1;
    if (!(io_read_records(device, &game_results, GAME_RESULT::STORED_SIZE)
          && io_read_records(device, &history, MIN_HISTORY_BYTES)))
        return false;
    // A template's record ends here, and reading on would take the bytes of whatever follows as
    // scouting reports. The fields below keep the values they had before the call.
    if (loading_world_template())
        return true;
    if (!(io_read_records(device, &scouting_reports, SCOUTING_REPORT::MIN_STORED_SIZE)
          && move_scouting_budgets(read, finances) && move_scouting_budgets(read, last_finances)))
        return false;
    // The tests rise with the stored order, and a file stops matching at its own version. Version
    // 5 gives the draft lists, the daily starters and the pool allowance, then skips
    // reserved_int_a and all later parts. Numbers 6, 14 and 15 bring no part. A new part belongs
    // at the end, with a higher number, here and in the writer.
    return (version <= 2 || io_read_records(device, &draft_lists, DRAFT_LIST::STORED_SIZE))
        && (version <= 3
            || (io_move_array(read, daily_starting_pitchers) && read(sit_tired_starting_pitcher)))
        && (version <= 4 || read(draft_pool_allowance))
        && (version <= 5 || read(reserved_int_a))
        && (version <= 7 || read_ids(device, &unsigned_draft_picks, false))
        && (version <= 8 || (read(games_back_rounded) && read(playoff_mark)))
        && (version <= 9 || read(record_book))
        && move_later_finances(read, *this, version)
        && (version <= 17
            || (io_move_array(read, playoff_roster) && read.reserved(4) && read(playoff_replacements_allowed)))
        && (version <= 18 || read_ids(device, &scouted_nations, true))
        && (version <= 19 || read(wild_card_qualifier))
        && (version <= 20 || (read(draft_as_worst) && read(expansion_players_lost)))
        && (version <= 21 || read(projected_budget));
}

bool TEAM::put_to_data_device(DATA_DEVICE *device)
{
    // Only move_later_finances looks at this number. The other parts are written without a test,
    // so the record matches its reader only while the current version is above 21.
    const int version = current_record_version(RECORD_KIND::TEAM);
    STORED_FIELD_WRITER write(device);
    int32_t disabled[TEAM_ROSTER_SLOTS] = {};
    // Must run before the record body is moved, since that writes the first 166 entries of this
    // copy in place of the team's own list.
    pack_disabled_list(*this, disabled);
    if (!(move_leading_block(write, *this) && move_record_body(write, *this, disabled)
          && io_write_records(device, &game_results) && io_write_records(device, &history)))
        return false;
    // A world template keeps the short form its reader expects.
    if (loading_world_template())
        return true;
    // Mirrors the reader's sequence part by part, including the four reserved bytes after the
    // playoff roster. Leaving out a part, even an empty list, would misplace all that come after
    // it.
    return io_write_records(device, &scouting_reports) && move_scouting_budgets(write, finances)
        && move_scouting_budgets(write, last_finances)
        && io_write_records(device, &draft_lists)
        && io_move_array(write, daily_starting_pitchers) && write(sit_tired_starting_pitcher)
        && write(draft_pool_allowance) && write(reserved_int_a)
        && write_ids(device, unsigned_draft_picks)
        && write(games_back_rounded) && write(playoff_mark)
        && write(record_book)
        && move_later_finances(write, *this, version)
        && io_move_array(write, playoff_roster) && write.reserved(4) && write(playoff_replacements_allowed)
        && write_ids(device, scouted_nations)
        && write(wild_card_qualifier)
        && write(draft_as_worst) && write(expansion_players_lost)
        && write(projected_budget);
}
