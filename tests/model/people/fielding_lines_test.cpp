// fielding_lines_test.cpp - the fielding lines keep their stored forms in
// each fielding line version, in both byte orders, and fail cleanly on cut
// data.
#include "model/people/fielding_lines.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "support/memory_device.h"
#include "support/scoped_record_versions.h"
#include "support/stored_bytes.h"

namespace {

// The seventeen counters get consecutive values, 0x0301 for tc up to 0x0311 for roe, so no two are
// equal. A reader or writer that exchanges two of them changes the bytes and is caught. The values
// are handed out in another order than the stored one.
BASIC_FIELDING_STATS fielding_lines_sample_compact_line()
{
    BASIC_FIELDING_STATS line;
    line.year = 2032;
    line.position = 0x0106;
    line.team_id = 0x01020304;
    line.league_id = 0x05060708;
    line.level_id = 3;
    line.split_id = 1;
    int16_t value = 0x0301;
    for (int16_t *field : {&line.tc, &line.a, &line.po, &line.er, &line.ip, &line.g, &line.gs,
                           &line.e, &line.dp, &line.tp, &line.pb, &line.sba, &line.rto, &line.ipf,
                           &line.plays, &line.plays_base, &line.roe})
        *field = value++;
    return line;
}

// Builds the expected bytes by hand, apart from the record's own writer, in stored order. The part
// common to the versions is 42 bytes: 14 for the keys and 28 for fourteen two-byte counters. Any
// change to the stored form has to be made here as well.
std::vector<uint8_t> fielding_lines_compact_line_bytes(const BASIC_FIELDING_STATS &line, bool swapped, int version)
{
    STORED_BYTES bytes(swapped);
    bytes.i16(line.year).i16(line.position).i32(line.team_id).i32(line.league_id);
    bytes.u8(line.level_id).u8(line.split_id);
    for (int16_t field : {line.g, line.gs, line.tc, line.a, line.po, line.e, line.dp, line.pb,
                          line.sba, line.rto, line.tp, line.ip, line.ipf, line.er})
        bytes.i16(field);
    // Later fields are only ever appended, so an older form is a prefix of a newer one: 42 bytes
    // before version 3, 46 from version 3, 48 from version 4.
    if (version >= 3)
        bytes.i16(line.plays).i16(line.plays_base);
    if (version >= 4)
        bytes.i16(line.roe);
    return bytes.bytes();
}

// The counters are 32 bits wide here and start at 0x03000001, so a value cut to 16 bits would lose
// its top byte and no longer match.
FIELDING_STATS fielding_lines_sample_full_line()
{
    FIELDING_STATS line;
    line.year = 2028;
    line.position = 0x0102;
    line.team_id = 0x01020304;
    line.league_id = 0x05060708;
    line.level_id = 2;
    line.split_id = 3;
    int32_t value = 0x03000001;
    for (int32_t *field : {&line.g, &line.gs, &line.tc, &line.a, &line.po, &line.e, &line.dp,
                           &line.tp, &line.pb, &line.sba, &line.rto, &line.er, &line.ip, &line.ipf,
                           &line.plays, &line.plays_base, &line.roe})
        *field = value++;
    line.pct = 0.975;
    line.range = 4.5;
    line.rtop = 0.25;
    line.cera = 3.5;
    line.zr = 1.125;
    line.eff = 0.875;
    return line;
}

// The same key layout as the compact line, then four-byte counters and eight-byte ratios. The
// common part is 14 + 56 + 32 = 102 bytes, version 3 adds 16 for 118, and version 4 adds 12 for
// 130.
std::vector<uint8_t> fielding_lines_full_line_bytes(const FIELDING_STATS &line, bool swapped, int version)
{
    STORED_BYTES bytes(swapped);
    bytes.i16(line.year).i16(line.position).i32(line.team_id).i32(line.league_id);
    bytes.u8(line.level_id).u8(line.split_id);
    for (int32_t field : {line.g, line.gs, line.tc, line.a, line.po, line.e, line.dp, line.pb,
                          line.sba, line.rto, line.tp, line.ip, line.ipf, line.er})
        bytes.i32(field);
    bytes.f64(line.pct).f64(line.range).f64(line.rtop).f64(line.cera);
    if (version >= 3)
        bytes.i32(line.plays).i32(line.plays_base).f64(line.zr);
    // In version 4 eff comes before roe, though roe is a counter like the ones stored ahead of the
    // ratios.
    if (version >= 4)
        bytes.f64(line.eff).i32(line.roe);
    return bytes.bytes();
}

} // namespace

TEST(FieldingLineIo, BothLinesWriteTheirStoredFormsAndReadThemBack)
{
    // No version is asked for here, yet the golden bytes are built for version 4, so the default
    // must write that form.
    SCOPED_RECORD_VERSIONS versions;
    for (bool swapped : {false, true}) {
        BASIC_FIELDING_STATS compact = fielding_lines_sample_compact_line();
        // The builder's own size is checked first, so a mistake in the expected bytes stops the
        // test before they are compared with the record's output.
        ASSERT_EQ(fielding_lines_compact_line_bytes(compact, swapped, 4).size(), 48u);
        expect_golden_bytes(compact, fielding_lines_compact_line_bytes(compact, swapped, 4), swapped);

        FIELDING_STATS full = fielding_lines_sample_full_line();
        ASSERT_EQ(fielding_lines_full_line_bytes(full, swapped, 4).size(), 130u);
        expect_golden_bytes(full, fielding_lines_full_line_bytes(full, swapped, 4), swapped);
    }
}

TEST(FieldingLineIo, OlderVersionsLeaveTheLaterFieldsAtZero)
{
    // The sizes are written out as plain numbers to check the builders on their own. Versions 1
    // and 2 have the same sizes because neither reaches the first threshold, 3.
    struct CASE {
        int version;
        size_t compact_size;
        size_t full_size;
    };
    for (const CASE &test : {CASE{3, 46, 118}, CASE{2, 42, 102}, CASE{1, 42, 102}}) {
        SCOPED_TRACE(test.version);
        // Declared inside the loop, so the chosen version holds for one case and the next case
        // sets its own.
        SCOPED_RECORD_VERSIONS versions(RECORD_KIND::FIELDING_LINE, test.version);
        const BASIC_FIELDING_STATS compact_sample = fielding_lines_sample_compact_line();
        const std::vector<uint8_t> compact_bytes =
            fielding_lines_compact_line_bytes(compact_sample, false, test.version);
        ASSERT_EQ(compact_bytes.size(), test.compact_size);
        BASIC_FIELDING_STATS compact;
        ASSERT_TRUE(load_from_bytes(compact, compact_bytes));
        // er is the last value of the common part. If it reads back right, the reader has kept its
        // place up to where the versions part.
        EXPECT_EQ(compact.er, compact_sample.er);
        EXPECT_EQ(compact.roe, 0);
        EXPECT_EQ(compact.plays, test.version >= 3 ? compact_sample.plays : 0);
        EXPECT_EQ(compact.plays_base, test.version >= 3 ? compact_sample.plays_base : 0);

        const FIELDING_STATS full_sample = fielding_lines_sample_full_line();
        const std::vector<uint8_t> full_bytes = fielding_lines_full_line_bytes(full_sample, false, test.version);
        ASSERT_EQ(full_bytes.size(), test.full_size);
        FIELDING_STATS full;
        ASSERT_TRUE(load_from_bytes(full, full_bytes));
        // cera ends the common part of the full line, as er does in the compact one.
        EXPECT_EQ(full.cera, full_sample.cera);
        EXPECT_EQ(full.eff, 0);
        EXPECT_EQ(full.roe, 0);
        EXPECT_EQ(full.plays, test.version >= 3 ? full_sample.plays : 0);
        EXPECT_EQ(full.zr, test.version >= 3 ? full_sample.zr : 0);
    }
}

TEST(FieldingLineIo, EveryTruncationFails)
{
    SCOPED_RECORD_VERSIONS versions;
    for (bool swapped : {false, true}) {
        for (int version : {2, 3, 4}) {
            SCOPED_TRACE(testing::Message() << "version " << version << (swapped ? " swapped" : ""));
            // The version has to be set before the reads, because the bytes carry none: with the
            // wrong version a cut line could pass for a whole older one. A version 4 compact line
            // cut to 46 bytes, for example, is a complete version 3 line.
            set_record_version(RECORD_KIND::FIELDING_LINE, version);
            // A result of -1 means that no shortened copy was read successfully. The factory
            // supplies the record to read into.
            EXPECT_EQ(first_truncation_that_reads(
                          fielding_lines_compact_line_bytes(fielding_lines_sample_compact_line(), swapped, version),
                          [] { return std::make_unique<BASIC_FIELDING_STATS>(); }, swapped),
                      -1);
            EXPECT_EQ(first_truncation_that_reads(
                          fielding_lines_full_line_bytes(fielding_lines_sample_full_line(), swapped, version),
                          [] { return std::make_unique<FIELDING_STATS>(); }, swapped),
                      -1);
        }
    }
}

TEST(FieldingLineOrder, YearThenLevelAndLeagueDescending)
{
    BASIC_FIELDING_STATS base;
    base.year = 2020;
    base.level_id = 2;
    base.league_id = 5;
    // The later year also gets level 9, which would put it first if level were compared before
    // year. It still sorts after the base, so year decides first.
    BASIC_FIELDING_STATS later_year = base;
    later_year.year = 2021;
    later_year.level_id = 9;
    BASIC_FIELDING_STATS higher_level = base;
    higher_level.level_id = 3;
    BASIC_FIELDING_STATS higher_league = base;
    higher_league.league_id = 6;
    // Position is not part of the order: lines that differ only there compare as equal, so a sort
    // need not keep them in any particular sequence.
    BASIC_FIELDING_STATS other_position = base;
    other_position.position = 8;
    EXPECT_LT(compare_fielding_lines(&base, &later_year), 0);
    EXPECT_LT(compare_fielding_lines(&higher_level, &base), 0);
    EXPECT_LT(compare_fielding_lines(&higher_league, &base), 0);
    EXPECT_EQ(compare_fielding_lines(&base, &other_position), 0);
    // A null first line gives 0 instead of being read.
    EXPECT_EQ(compare_fielding_lines(nullptr, &base), 0);
}
