// pitching_lines_test.cpp - the pitching lines keep their stored forms byte
// for byte in both byte orders, follow the league's line version and fail
// cleanly on cut data.
#include "model/people/pitching_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "support/memory_device.h"
#include "support/scoped_record_versions.h"
#include "support/stored_bytes.h"

namespace {

BASIC_PITCHING_STATS pitching_lines_sample_compact_line()
{
    BASIC_PITCHING_STATS line;
    line.year = 2033;
    // The four bytes of each id differ, so a wrong byte order or a shifted field shows in the
    // comparison.
    line.team_id = 0x01020304;
    line.game_id = 0x05060708;
    line.league_id = 0x090A0B0C;
    line.level_id = 1;
    line.split_id = 2;
    line.stint = 3;
    // Counts up from 0x0201, so the thirteen two-byte fields each get their own value with both
    // bytes in use.
    int16_t wide = 0x0201;
    for (int16_t *field : {&line.ip, &line.ab, &line.tb, &line.ha, &line.k, &line.bf, &line.rs,
                           &line.bb, &line.r, &line.er, &line.gb, &line.fb, &line.pi})
        *field = wide++;
    // The 28 one-byte fields get 40 to 67, which keeps them apart from one another and from the
    // level, split and stint.
    uint8_t narrow = 40;
    for (uint8_t *field : {&line.ipf, &line.g, &line.gs, &line.w, &line.l, &line.s, &line.sa,
                           &line.da, &line.sh, &line.sf, &line.ta, &line.hra, &line.bk, &line.ci,
                           &line.iw, &line.wp, &line.hp, &line.gf, &line.dp, &line.qs, &line.svo,
                           &line.bs, &line.ra, &line.cg, &line.sho, &line.sb, &line.cs, &line.hld})
        *field = narrow++;
    // A sum of powers of two, so the double holds it exactly and its bytes are predictable.
    line.vorp = -3.75;
    return line;
}

// Builds the expected bytes separately from the code under test, in stored order. With swapped
// set, the fields of more than one byte are written in the other byte order.
std::vector<uint8_t> pitching_lines_compact_line_bytes(const BASIC_PITCHING_STATS &line, bool swapped, int version)
{
    STORED_BYTES bytes(swapped);
    bytes.i16(line.year).i32(line.team_id).i32(line.game_id).i32(line.league_id);
    bytes.u8(line.level_id).u8(line.split_id);
    // The stint came with version 3; a form of version 2 is one byte shorter and goes straight on
    // to the counters.
    if (version >= 3)
        bytes.u8(line.stint);
    for (int16_t field : {line.ip, line.ab, line.tb, line.ha, line.k, line.bf, line.rs, line.bb,
                          line.r, line.er, line.gb, line.fb, line.pi})
        bytes.i16(field);
    for (uint8_t field : {line.ipf, line.g, line.gs, line.w, line.l, line.s, line.sa, line.da,
                          line.sh, line.sf, line.ta, line.hra, line.bk, line.ci, line.iw, line.wp,
                          line.hp, line.gf, line.dp, line.qs, line.svo, line.bs, line.ra, line.cg,
                          line.sho, line.sb, line.cs, line.hld})
        bytes.u8(field);
    bytes.f64(line.vorp);
    return bytes.bytes();
}

PITCHING_STATS pitching_lines_sample_full_line()
{
    PITCHING_STATS line;
    line.year = 2030;
    line.team_id = 0x01020304;
    line.game_id = 0x05060708;
    line.league_id = 0x090A0B0C;
    line.level_id = 4;
    line.split_id = 21;
    // Too large for two bytes, so a counter stored or read in a narrower form would lose its upper
    // part.
    int32_t counter = 0x02000001;
    for (int32_t *field : {&line.ip, &line.ab, &line.tb, &line.ha, &line.k, &line.bf, &line.rs,
                           &line.bb, &line.r, &line.er, &line.gb, &line.fb, &line.pi, &line.ipf,
                           &line.g, &line.gs, &line.w, &line.l, &line.s, &line.sa, &line.da,
                           &line.sh, &line.sf, &line.ta, &line.hra, &line.bk, &line.ci, &line.iw,
                           &line.wp, &line.hp, &line.gf, &line.dp, &line.qs, &line.svo, &line.bs,
                           &line.ra, &line.cg, &line.sho, &line.sb, &line.cs, &line.hld})
        *field = counter++;
    // The half is added before the value is stored, so r9 gets 1.5 and the last rate, vorp, gets
    // 13.5. Steps of a half are exact in binary and compare equal after a round trip.
    double rate = 1.0;
    for (double *field : {&line.r9, &line.avg, &line.obp, &line.slg, &line.ops, &line.h9,
                          &line.k9, &line.hr9, &line.bb9, &line.cgp, &line.fip, &line.qsp,
                          &line.winp, &line.rsg, &line.svp, &line.bsvp, &line.gfp, &line.era,
                          &line.pig, &line.ws, &line.whip, &line.gbfbp, &line.kbb, &line.babip,
                          &line.vorp})
        *field = rate += 0.5;
    return line;
}

// Copies the bytes because the offset need not be aligned for an int32_t. It reads in the
// machine's own byte order and does not check the length, so four bytes must remain at the offset.
int32_t pitching_lines_int32_at(const std::vector<uint8_t> &bytes, size_t offset)
{
    int32_t value = 0;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

// The same for eight bytes; offsets such as 180 are not multiples of eight, so a cast pointer
// could be misaligned.
double double_at(const std::vector<uint8_t> &bytes, size_t offset)
{
    double value = 0;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

} // namespace

TEST(PitchingLineIo, CompactLineWritesItsStoredFormAndReadsItBack)
{
    SCOPED_RECORD_VERSIONS versions;
    for (bool swapped : {false, true}) {
        BASIC_PITCHING_STATS line = pitching_lines_sample_compact_line();
        // 14 bytes of year and ids, 3 of level, split and stint, 13 counters of two bytes, 28 of
        // one byte and a double: 14 + 3 + 26 + 28 + 8 = 79. Checking the size first catches a
        // field left out of the expected bytes.
        ASSERT_EQ(pitching_lines_compact_line_bytes(line, swapped, 3).size(), 79u);
        expect_golden_bytes(line, pitching_lines_compact_line_bytes(line, swapped, 3), swapped);
    }
}

TEST(PitchingLineIo, CompactLineOfVersionTwoHasNoStint)
{
    BASIC_PITCHING_STATS expected = pitching_lines_sample_compact_line();
    const std::vector<uint8_t> old_form = pitching_lines_compact_line_bytes(expected, false, 2);
    ASSERT_EQ(old_form.size(), 78u);
    SCOPED_RECORD_VERSIONS versions(RECORD_KIND::BASIC_PITCHING_LINE, 2);
    BASIC_PITCHING_STATS line;
    ASSERT_TRUE(load_from_bytes(line, old_form));
    // The old form holds no stint, so the line keeps its starting 0 and the fields after it still
    // line up.
    EXPECT_EQ(line.stint, 0);
    expected.stint = 0;
    // The record version is still set to 2, yet saving writes the version 3 form, with the stint
    // as a 0 byte.
    EXPECT_EQ(saved_bytes(line), pitching_lines_compact_line_bytes(expected, false, 3));
}

TEST(PitchingLineIo, FullLineStoresCountersThenRatesInTheirOwnOrder)
{
    PITCHING_STATS line = pitching_lines_sample_full_line();
    for (bool swapped : {false, true}) {
        STORED_BYTES expected(swapped);
        expected.i16(line.year).i32(line.team_id).i32(line.game_id).i32(line.league_id);
        expected.u8(line.level_id).u8(line.split_id);
        for (int32_t field : {line.ip, line.ab, line.tb, line.ha, line.k, line.bf, line.rs, line.bb,
                              line.r, line.er, line.gb, line.fb, line.pi, line.ipf, line.g, line.gs,
                              line.w, line.l, line.s, line.sa, line.da, line.sh, line.sf, line.ta,
                              line.hra, line.bk, line.ci, line.iw, line.wp, line.hp, line.gf, line.dp,
                              line.qs, line.svo, line.bs, line.ra, line.cg, line.sho, line.sb,
                              line.cs, line.hld})
            expected.i32(field);
        // This order is not that of the sample: kbb comes before ws, and winp follows ws here but
        // rsg there. As the sample's values differ, a rate stored in the wrong place shows.
        for (double field : {line.r9, line.avg, line.obp, line.slg, line.ops, line.h9, line.k9,
                             line.hr9, line.bb9, line.cgp, line.fip, line.qsp, line.rsg, line.svp,
                             line.bsvp, line.gfp, line.era, line.pig, line.kbb, line.ws, line.winp,
                             line.whip, line.gbfbp, line.babip, line.vorp})
            expected.f64(field);
        // 16 bytes of head, 41 counters of four bytes and 25 rates of eight: 16 + 164 + 200 = 380.
        ASSERT_EQ(expected.size(), 380u);
        expect_golden_bytes(line, expected.bytes(), swapped);
    }
    const std::vector<uint8_t> bytes = saved_bytes(line);
    // The offsets follow from the sizes: counters start at 16, so the 41st, hld, is at 16 + 40 * 4
    // = 176, and the rates start at 180. The era is the 17th rate, at 180 + 16 * 8 = 308.
    EXPECT_EQ(pitching_lines_int32_at(bytes, 16), line.ip);
    EXPECT_EQ(pitching_lines_int32_at(bytes, 176), line.hld);
    EXPECT_EQ(double_at(bytes, 180), line.r9);
    EXPECT_EQ(double_at(bytes, 308), line.era);
    EXPECT_EQ(double_at(bytes, 324), line.kbb);
    EXPECT_EQ(double_at(bytes, 340), line.winp);
    EXPECT_EQ(double_at(bytes, 372), line.vorp);
}

TEST(PitchingLineIo, MemoryOnlyFiguresSurviveARead)
{
    PITCHING_STATS stored = pitching_lines_sample_full_line();
    PITCHING_STATS line;
    // Set before the read on purpose: these two figures are not part of the stored form, and
    // reading must leave them alone and not clear them.
    line.era_plus = 120;
    line.war = 4.5;
    ASSERT_TRUE(load_from_bytes(line, saved_bytes(stored)));
    EXPECT_EQ(line.era_plus, 120);
    EXPECT_EQ(line.war, 4.5);
}

TEST(PitchingLineIo, EveryTruncationFails)
{
    SCOPED_RECORD_VERSIONS versions;
    for (bool swapped : {false, true}) {
        SCOPED_TRACE(swapped);
        PITCHING_STATS full = pitching_lines_sample_full_line();
        EXPECT_EQ(first_truncation_that_reads(saved_bytes(full, swapped),
                                              [] { return std::make_unique<PITCHING_STATS>(); }, swapped),
                  -1);
        // The compact line is cut in both of its forms, since the stint changes where every later
        // field begins.
        for (int version : {2, 3}) {
            SCOPED_TRACE(version);
            set_record_version(RECORD_KIND::BASIC_PITCHING_LINE, version);
            EXPECT_EQ(first_truncation_that_reads(
                          pitching_lines_compact_line_bytes(pitching_lines_sample_compact_line(), swapped, version),
                          [] { return std::make_unique<BASIC_PITCHING_STATS>(); }, swapped),
                      -1);
        }
    }
}

TEST(PitchingLineOrder, YearThenStintThenLevelAndLeagueDescending)
{
    BASIC_PITCHING_STATS early;
    early.year = 2020;
    early.stint = 1;
    // Copies of the early line with one field changed, so each comparison depends on that field
    // alone.
    BASIC_PITCHING_STATS late_stint = early;
    late_stint.stint = 2;
    BASIC_PITCHING_STATS higher_level = early;
    higher_level.level_id = 5;
    BASIC_PITCHING_STATS later_year;
    later_year.year = 2021;
    EXPECT_LT(compare_pitching_lines(&early, &later_year), 0);
    EXPECT_LT(compare_pitching_lines(&early, &late_stint), 0);
    // Levels sort downwards, unlike years and stints: level 5 comes before the lower level of the
    // early line.
    EXPECT_LT(compare_pitching_lines(&higher_level, &early), 0);
    // The later year goes last although its stint was never set and the other line has stint 2, so
    // the year is compared first.
    EXPECT_GT(compare_pitching_lines(&later_year, &late_stint), 0);
    // A missing line compares as equal and is not read.
    EXPECT_EQ(compare_pitching_lines(&early, nullptr), 0);
}
