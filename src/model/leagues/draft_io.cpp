// draft_io.cpp - the stored forms of the first-year, inaugural and Rule 5
// drafts, which the league record embeds.
#include "model/leagues/draft.h"
#include "model/leagues/rule5_draft.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "model/people/stored_lists.h"
#include "model/world/record_versions.h"
#include "model/world/stored_fields.h"

namespace {

// Reads and writes the stored forms of both draft records, field by field in a fixed order with no
// tags, so each reader has to mirror its writer exactly. The readers first ask for the league
// record version and leave out the fields that version lacks, while the writers put out the newest
// form unconditionally. Lists go through the entry helpers as a count and its entries, and the big
// reserved tables through the table helpers. The first failed step ends the whole call with false.
constexpr int32_t TABLE_1_CELLS = DRAFT_TABLE_ROWS * DRAFT_TABLE_1_COLUMNS;
constexpr int32_t TABLE_2_CELLS = DRAFT_TABLE_ROWS * DRAFT_TABLE_2_COLUMNS;
// 199 rows of 10, so 1990 of the table's 2000 cells; the Rule 5 form stores all 2000.
constexpr int32_t STORED_TABLE_2_CELLS = (DRAFT_TABLE_ROWS - 1) * DRAFT_TABLE_2_COLUMNS;   // the last row stays home
// Together 7 * 4 + 3 = 31 bytes, which reader and writer must both pass over or every later field
// shifts.
constexpr int32_t DRAFT_RESERVED_WORDS = 7;
constexpr int32_t DRAFT_RESERVED_BYTES = 3;

// Smallest stored entries, for the count checks.
constexpr int64_t STORED_PICK_MIN = 12;
// Two 32-bit fields.
constexpr int64_t STORED_SUPPLEMENTAL = 8;
// Two 32-bit ids, a 16-bit round and two single bytes: 4 + 4 + 2 + 1 + 1.
constexpr int64_t STORED_TRADED_PICK = 12;

// Reads a count and makes each entry, adds it and lets read_one fill it.
// A reserved table as stored: its first count cells (the rest keep what
// they held), read through a buffer the reads share and kept only when a
// cell is not zero.
bool read_table(STORED_FIELD_READER &read, DRAFT_RESERVED_TABLE &table, int32_t count)
{
    // One buffer per thread keeps its capacity between calls, so a table of 60000 cells costs no
    // new allocation for each draft read.
    static thread_local std::vector<int32_t> buffer;
    buffer.resize(static_cast<size_t>(table.size()));
    // The buffer still holds cells of an earlier table, and take replaces the whole table, so the
    // cells that are not read must be filled from this one. With count 1990 of 2000, these are
    // cells 1990 to 1999.
    for (int32_t i = count; i < table.size(); ++i)
        buffer[static_cast<size_t>(i)] = table.get(i);
    if (!read.int32_block(buffer.data(), count))
        return false;
    // Reached only after a complete read; a failed one leaves the table as it was.
    table.take(buffer.data());
    return true;
}

// A table of zeros is written from a block of zeros, a piece at a time.
bool write_table(STORED_FIELD_WRITER &write, DRAFT_RESERVED_TABLE &table, int32_t count)
{
    // Null means that no cell is on the heap, so the zeros have to come from elsewhere.
    if (int32_t *cells = table.data())
        return write.int32_block(cells, count);
    static int32_t zeros[1024] = {};
    for (int32_t done = 0; done < count;) {
        // The last piece is cut to what remains: 1990 cells go out as 1024 and then 966.
        const int32_t piece = std::min<int32_t>(count - done, 1024);
        if (!write.int32_block(zeros, piece))
            return false;
        done += piece;
    }
    return true;
}

template <typename ENTRY, typename READ>
bool read_entries(DATA_DEVICE *device, int64_t min_size, OWNED_PTRARRAY<ENTRY> &list, READ read_one)
{
    return read_counted_records<ENTRY>(device, min_size, list, read_one);
}

template <typename ENTRY, typename WRITE>
bool write_entries(DATA_DEVICE *device, const OWNED_PTRARRAY<ENTRY> &list, WRITE write_one)
{
    // The count goes first because the reader needs it to know how many entries follow.
    if (!put_stored_count(device, list.count()))
        return false;
    for (int32_t i = 0; i < list.count(); ++i)
        if (!write_one(*list.get(i)))
            return false;
    return true;
}

// Serves both the reader and the writer, so the two directions cannot drift apart in field order.
template <typename MOVE> bool move_traded_pick(MOVE &move, DRAFT_TRADED_PICK &traded)
{
    return move(traded.from_team_id) && move(traded.to_team_id) && move(traded.round) && move(traded.any_slot)
        && move(traded.reserved);
}

} // namespace

void DRAFT_RESERVED_TABLE::take(const int32_t *values)
{
    // The values must cover the full cell_count and lie outside cells, since assign may not copy
    // from its own vector. An emptied vector reads as all zeros again through get.
    if (std::any_of(values, values + cell_count, [](int32_t cell) { return cell != 0; }))
        cells.assign(values, values + cell_count);
    else
        cells.clear();
}

bool DRAFT::get_from_data_device(DATA_DEVICE *device)
{
    int version = 0;
    if (!get_readable_record_version(RECORD_KIND::LEAGUE, device, &version))
        return false;
    // Decides the entry size in both pick lists: 13 bytes with the supplemental byte, 12 without
    // it. The minimum size given for them is therefore the older 12.
    const bool has_supplemental_byte = version >= LEAGUE_VERSION_DRAFT_SUPPLEMENTAL;
    STORED_FIELD_READER read(device);
    // draft_mode is stored ahead of draft_type, the reverse of the member order.
    if (!(read(name) && read(current_round) && read(rounds) && read(reserved_1) && read(reserved_2)
          && read(current_pick) && read(started) && read(finished) && read(draft_mode) && read(draft_type)
          && read(league_id)))
        return false;
    if (!read_entries(device, STORED_PICK_MIN, picks, [&](DRAFT_PICK &pick) {
            return read(pick.round) && read(pick.pick) && read(pick.team_id)
                && (!has_supplemental_byte || read(pick.supplemental));
        }))
        return false;
    if (!(read_table(read, reserved_table_1, TABLE_1_CELLS)
          && read_table(read, reserved_table_2, STORED_TABLE_2_CELLS)))
        return false;
    if (!read_entries(device, STORED_SUPPLEMENTAL, supplemental_picks, [&](DRAFT_SUPPLEMENTAL_PICK &entry) {
            return read(entry.team_id) && read(entry.order_key);
        }))
        return false;
    if (!(read.reserved(DRAFT_RESERVED_WORDS * 4 + DRAFT_RESERVED_BYTES) && read(in_supplemental_round)
          && read(supplemental_pick)))
        return false;
    if (!read_entries(device, STORED_TRADED_PICK, traded_picks,
                      [&](DRAFT_TRADED_PICK &traded) { return move_traded_pick(read, traded); }))
        return false;
    if (version >= LEAGUE_VERSION_DRAFT_COMPENSATION
        && !read_entries(device, STORED_PICK_MIN, compensation_picks, [&](DRAFT_PICK &pick) {
               // Set before the reads, so the stored byte replaces it where there is one. At
               // version 30 the list exists without the byte and the 1 stays; from version 47 the
               // record decides.
               pick.supplemental = 1;   // older records hold only merged compensation picks
               // Here team_id comes first, whereas the entries of picks start with the round.
               return read(pick.team_id) && read(pick.round) && read(pick.pick)
                   && (!has_supplemental_byte || read(pick.supplemental));
           }))
        return false;
    // An older record ends before this field, which is success: association_id keeps the value it
    // had, 0 in a fresh draft.
    return version < LEAGUE_VERSION_DRAFT_ASSOCIATION || read(association_id);
}

bool DRAFT::put_to_data_device(DATA_DEVICE *device)
{
    // No version is consulted here, so the result can only be read back under a league record
    // version of 53 or later.
    STORED_FIELD_WRITER write(device);
    return write(name) && write(current_round) && write(rounds) && write(reserved_1) && write(reserved_2)
        && write(current_pick) && write(started) && write(finished) && write(draft_mode) && write(draft_type)
        && write(league_id)
        && write_entries(device, picks,
                         [&](DRAFT_PICK &pick) {
                             return write(pick.round) && write(pick.pick) && write(pick.team_id)
                                 && write(pick.supplemental);
                         })
        && write_table(write, reserved_table_1, TABLE_1_CELLS)
        && write_table(write, reserved_table_2, STORED_TABLE_2_CELLS)
        && write_entries(device, supplemental_picks,
                         [&](DRAFT_SUPPLEMENTAL_PICK &entry) { return write(entry.team_id) && write(entry.order_key); })
        && write.reserved(DRAFT_RESERVED_WORDS * 4 + DRAFT_RESERVED_BYTES) && write(in_supplemental_round)
        && write(supplemental_pick)
        && write_entries(device, traded_picks, [&](DRAFT_TRADED_PICK &traded) { return move_traded_pick(write, traded); })
        && write_entries(device, compensation_picks,
                         [&](DRAFT_PICK &pick) {
                             return write(pick.team_id) && write(pick.round) && write(pick.pick)
                                 && write(pick.supplemental);
                         })
        && write(association_id);
}

// The association field came one version later than in the other drafts: a version 53 record has
// it there but not here. The picks carry no supplemental byte at any version, so their entries are
// always 12 bytes.
bool RULE5_DRAFT::get_from_data_device(DATA_DEVICE *device)
{
    int version = 0;
    if (!get_readable_record_version(RECORD_KIND::LEAGUE, device, &version))
        return false;
    STORED_FIELD_READER read(device);
    return read(name) && read(current_round) && read(rounds) && read(page_value_a) && read(page_value_b)
        && read(pick_made_this_round) && read(current_pick) && read(started) && read(finished) && read(league_id)
        && read_entries(device, STORED_PICK_MIN, picks,
                        [&](RULE5_DRAFT_PICK &pick) { return read(pick.round) && read(pick.pick) && read(pick.team_id); })
        && read_table(read, reserved_table_1, TABLE_1_CELLS)
        && read_table(read, reserved_table_2, TABLE_2_CELLS)
        && (version < LEAGUE_VERSION_RULE5_ASSOCIATION || read(association_id));
}

bool RULE5_DRAFT::put_to_data_device(DATA_DEVICE *device)
{
    STORED_FIELD_WRITER write(device);
    // The order of this chain is the stored layout; a field added or moved here needs the same
    // change in the reader, with a version check for records already written.
    return write(name) && write(current_round) && write(rounds) && write(page_value_a) && write(page_value_b)
        && write(pick_made_this_round) && write(current_pick) && write(started) && write(finished)
        && write(league_id)
        && write_entries(device, picks,
                         [&](RULE5_DRAFT_PICK &pick) { return write(pick.round) && write(pick.pick) && write(pick.team_id); })
        && write_table(write, reserved_table_1, TABLE_1_CELLS)
        && write_table(write, reserved_table_2, TABLE_2_CELLS) && write(association_id);
}
