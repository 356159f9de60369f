// association_io.cpp - the association's stored form inside "world.dat".
#include "model/leagues/association.h"

#include <memory>

#include "model/people/stored_lists.h"
#include "model/world/record_versions.h"
#include "model/world/stored_fields.h"
#include "model/world/world.h"

namespace {

// Reads and writes an association as one run of fields whose order is the format itself. The move
// functions take either the reader or the writer, so both directions share one field order for the
// parts they cover. Reading depends on two version numbers, the world record's and the league
// record's, and skips what an older record does not hold, while writing puts out the full current
// form. Lists are stored as a count followed by their records, and a count is checked against the
// device before anything is created.
constexpr int64_t STORED_LEAGUE_ID = 4;
constexpr int64_t ASSOCIATION_IO_STORED_FIXTURE = 18;
// Bytes of one slot as move_slot stores it: 4 for league_id, 2 for seed and 1 for each of the five
// small fields, 4 + 2 + 5 = 11.
constexpr int64_t STORED_SLOT = 11;

// The world record's own version; a world not yet read or written counts as
// the current one.
int world_version_in_use()
{
    const int version = get_world_record_version();
    return version < 0 ? CURRENT_WORLD_RECORD_VERSION : version;
}

// Rejects a count that is negative or needs more bytes than the device can hold, and marks the
// device failed, so a damaged count cannot start a huge loop. Three slots, for example, need at
// least 33 bytes. min_size is 64 bits wide, which keeps the product from overflowing for a large
// count.
bool get_count(DATA_DEVICE *device, int64_t min_size, int32_t *count)
{
    if (!device->get_int32(count))
        return false;
    if (*count < 0 || !device->can_hold(*count * min_size)) {
        device->failed = true;
        return false;
    }
    return true;
}

// Replaces the list's contents. Each record joins the list before its fields are read, so after a
// failure the list keeps the records read so far and the one that was cut short.
template <typename RECORD, typename READ>
bool read_records(DATA_DEVICE *device, int64_t min_size, OWNED_PTRARRAY<RECORD> &list, READ read_one)
{
    list.clear_elements();
    int32_t count = 0;
    if (!get_count(device, min_size, &count))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        auto record = std::make_unique<RECORD>();
        // Taken before the move, which leaves record empty.
        RECORD *reading = record.get();
        if (!list.add(std::move(record)) || !read_one(*reading))
            return false;
    }
    return true;
}

// Writes the layout read_records expects: the count, then the records in list order.
template <typename RECORD, typename WRITE>
bool write_records(DATA_DEVICE *device, OWNED_PTRARRAY<RECORD> &list, WRITE write_one)
{
    if (!device->put_int32(list.count()))
        return false;
    for (int32_t i = 0; i < list.count(); ++i)
        if (!write_one(*list.get(i)))
            return false;
    return true;
}

// league_id is stored first although the struct declares it near its end. The && chain stops at
// the first field that fails.
template <typename MOVE> bool move_slot(MOVE &move, ASSOCIATION_SLOT &slot)
{
    return move(slot.league_id) && move(slot.seed) && move(slot.sub_league) && move(slot.division)
        && move(slot.position) && move(slot.wild_card) && move(slot.empty);
}

// Items 4 to 17: the rules the association shares, its dates and its
// playoff format.
template <typename MOVE> bool move_rules_and_format(MOVE &move, ASSOCIATION &a)
{
    // The order here is the stored order; swapping or inserting an item would make existing data
    // land in the wrong fields.
    return move(a.disable_playoffs) && move(a.draft_generate_rounds) && move(a.rules_reserve_roster_limit)
        && move(a.no_refuse_minor_assignment) && move(a.rules_rule_5) && move(a.rules_minor_league_options)
        && move(a.rules_amateur_draft) && move(a.rules_fa_compensation) && move(a.rules_active_roster_limit)
        && move(a.rules_secondary_roster_limit) && move(a.rules_expanded_roster_limit)
        && move(a.rules_min_service_days) && move(a.rules_waiver_period_length) && move(a.rules_dfa_period_length)
        && move(a.rules_fa_minimum_years) && move(a.rules_salary_arbitration_minimum_years)
        && move(a.rules_minor_league_fa_minimum_years) && move(a.rules_amateur_draft_rounds)
        && move(a.foreigner_limit_by_team_nation) && move(a.rules_foreigner_pitcher_limit)
        && move(a.rules_foreigner_hitter_limit) && move(a.rules_foreigner_limit);
}

template <typename MOVE> bool move_format(MOVE &move, ASSOCIATION &a)
{
    // Holds progress as well as settings: round and winner are stored with the format, so playoffs
    // under way can go on after a load.
    return move(a.draft_date) && move(a.rule_5_draft_date) && move_stored_array(move, a.best_of)
        && move_stored_array(move, a.round_names) && move(a.max_round) && move(a.play_off_mode) && move(a.round)
        && move(a.num_wild_cards) && move(a.split_season) && move(a.winner) && move(a.allstar_winner)
        && move(a.allstar_winner_homefield);
}

// Kept apart from move_format because this part exists only from LEAGUE_VERSION_ASSOCIATION_SLOTS
// on.
template <typename MOVE> bool move_playoff_setup(MOVE &move, ASSOCIATION &a)
{
    return move(a.playoffs_active) && move(a.qualifying_mode) && move_stored_array(move, a.playoff_home_pattern)
        && move_stored_array(move, a.playoff_first_round_seeding);
}

} // namespace

bool ASSOCIATION::get_from_data_device(DATA_DEVICE *device)
{
    int league_version = 0;
    if (!get_readable_record_version(RECORD_KIND::LEAGUE, device, &league_version))
        return false;
    const int world_version = world_version_in_use();
    // A world set earlier is kept; only an association without one takes the world being loaded.
    if (!world)
        world = get_world_being_loaded();
    STORED_FIELD_READER read(device);
    int32_t count = 0;
    if (!(read(association_id) && read(name) && read(abbr) && get_count(device, STORED_LEAGUE_ID, &count)))
        return false;
    // Cleared only after the fields before it and the count have been read, so an earlier failure
    // leaves the old members in place.
    member_leagues.clear();
    for (int32_t i = 0; i < count; ++i) {
        int32_t league_id = 0;
        if (!read(league_id))
            return false;
        member_leagues.push_back(league_id);
    }
    // For an older world record the whole block is passed over, the slots included, and these
    // fields keep the values they had before the read.
    if (world_version >= WORLD_VERSION_ASSOCIATION_RULES) {
        if (!move_rules_and_format(read, *this))
            return false;
        // Arbitration may not begin later than free agency. With 6 years to free agency, a stored
        // 7 becomes 0, while 3 or 6 is kept.
        if (rules_fa_minimum_years < rules_salary_arbitration_minimum_years)
            rules_salary_arbitration_minimum_years = 0;
        if (!move_format(read, *this))
            return false;
        // 0 is the value for no winner, which advance_playoffs tests before it crowns a champion.
        if (winner < 0)
            winner = 0;
        if (allstar_winner != 0 && allstar_winner != 1)
            allstar_winner = 0;
        if (!read_records(device, ASSOCIATION_IO_STORED_FIXTURE, playoff_fixtures,
                          [&](PLAYOFF_FIXTURE &fixture) { return read(fixture); }))
            return false;
        // The slots depend on the league record's version, inside a block that depends on the
        // world's, so both must be new enough.
        if (league_version >= LEAGUE_VERSION_ASSOCIATION_SLOTS
            && !(move_playoff_setup(read, *this)
                 && read_records(device, STORED_SLOT, playoff_slots,
                                 [&](ASSOCIATION_SLOT &slot) { return move_slot(read, slot); })))
            return false;
    }
    // Each version test comes before its read, so an older record skips that field and the chain
    // goes on. A version 56 record gives the disabled list length and the history, but neither
    // playoff_reseed nor playoff_wildcards_seeded_lowest.
    return read(deleted) && read(draft_pool_reveal_days)
        && (world_version < WORLD_VERSION_ASSOCIATION_DISABLED_LIST || read(rules_disabled_list_length))
        && (world_version < WORLD_VERSION_ASSOCIATION_HISTORY
            || read_records(device, ASSOCIATION_IO_STORED_FIXTURE, history_fixtures,
                            [&](PLAYOFF_FIXTURE &fixture) { return read(fixture); }))
        && (world_version < WORLD_VERSION_ASSOCIATION_RESEED || read(playoff_reseed))
        && (world_version < WORLD_VERSION_ASSOCIATION_WILD_CARDS_LOWEST || read(playoff_wildcards_seeded_lowest));
}

// Makes no version checks, so the reader takes everything back only under a world version of at
// least 59 and a league version of at least 54.
bool ASSOCIATION::put_to_data_device(DATA_DEVICE *device)
{
    STORED_FIELD_WRITER write(device);
    if (!(write(association_id) && write(name) && write(abbr)
          && device->put_int32(static_cast<int32_t>(member_leagues.size()))))
        return false;
    for (int32_t &league_id : member_leagues)
        if (!write(league_id))
            return false;
    // Has to follow the reader step by step: fixtures before the playoff set-up, slots after it,
    // then the fields that later versions added.
    return move_rules_and_format(write, *this) && move_format(write, *this)
        && write_records(device, playoff_fixtures, [&](PLAYOFF_FIXTURE &fixture) { return write(fixture); })
        && move_playoff_setup(write, *this)
        && write_records(device, playoff_slots, [&](ASSOCIATION_SLOT &slot) { return move_slot(write, slot); })
        && write(deleted) && write(draft_pool_reveal_days) && write(rules_disabled_list_length)
        && write_records(device, history_fixtures, [&](PLAYOFF_FIXTURE &fixture) { return write(fixture); })
        && write(playoff_reseed) && write(playoff_wildcards_seeded_lowest);
}
