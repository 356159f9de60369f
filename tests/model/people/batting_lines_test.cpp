// batting_lines_test.cpp - the four batting lines keep their stored forms
// byte for byte in both byte orders, follow the league's line version,
// rebuild their derived counters, and fail cleanly on cut data.
#include "model/people/at_bat_lines.h"
#include "model/people/batting_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "support/memory_device.h"
#include "support/scoped_record_versions.h"
#include "support/stored_bytes.h"

namespace {

// The one-byte fields get 11, 12 and so on up to 26 for r, each value different, so two fields
// swapped in the stored order cannot cancel out. The ids have four or two unequal bytes, so a
// wrong byte order shows as well.
SHORT_BATTING_STATS sample_appearance()
{
    SHORT_BATTING_STATS line;
    line.game_id = 0x01020304;
    line.opponent_player_id = 0x05060708;
    line.team_id = 0x090A;
    uint8_t value = 11;
    for (uint8_t *field : {&line.sac, &line.spot, &line.balls, &line.strikes, &line.result,
                           &line.base1, &line.base2, &line.base3, &line.close, &line.pinch,
                           &line.inning, &line.outs, &line.sb, &line.cs, &line.rbi, &line.r})
        *field = value++;
    // Set to a non-zero value so that the tests can tell a field left out of the stored form from
    // one that was stored and happened to be 0.
    line.player_id = 77;   // not stored
    return line;
}

// The expected form is spelled out by hand here instead of taken from the class, so a reordered
// field in the class fails the test. The size is 4 + 4 + 2 bytes of ids plus 16 one-byte fields,
// 26 in all.
std::vector<uint8_t> appearance_bytes(const SHORT_BATTING_STATS &line, bool swapped)
{
    STORED_BYTES bytes(swapped);
    bytes.i32(line.game_id).i32(line.opponent_player_id).u16(line.team_id);
    for (uint8_t field : {line.sac, line.spot, line.balls, line.strikes, line.result, line.base1,
                          line.base2, line.base3, line.close, line.pinch, line.inning, line.outs,
                          line.sb, line.cs, line.rbi, line.r})
        bytes.u8(field);
    return bytes.bytes();
}

// Two runs of values fill the counters: the 16-bit ones count up from 0x0101, the 8-bit ones from
// 30 to 39. The loops only hand out values; the stored order, where the narrow d, t and hr stand
// between wide fields, is set in compact_line_bytes.
BASIC_BATTING_STATS sample_compact_line()
{
    BASIC_BATTING_STATS line;
    line.year = 2031;
    line.team_id = 0x01020304;
    line.game_id = 0x05060708;
    line.league_id = 0x090A0B0C;
    line.level_id = 2;
    line.split_id = 3;
    line.position = 4;
    line.stint = 5;
    int16_t wide = 0x0101;
    for (int16_t *field : {&line.ab, &line.h, &line.k, &line.pa, &line.pitches_seen, &line.r,
                           &line.rbi, &line.bb, &line.sb, &line.g, &line.gs})
        *field = wide++;
    uint8_t narrow = 30;
    for (uint8_t *field : {&line.d, &line.t, &line.hr, &line.cs, &line.ibb, &line.gdp, &line.sh,
                           &line.sf, &line.hp, &line.ci})
        *field = narrow++;
    // 12.625 is 12 + 5/8 and has an exact binary form, so the stored double can be compared byte
    // for byte without rounding.
    line.vorp = 12.625;
    return line;
}

// The compact line in the form of a basic batting line version.
std::vector<uint8_t> compact_line_bytes(const BASIC_BATTING_STATS &line, bool swapped, int version)
{
    STORED_BYTES bytes(swapped);
    bytes.i16(line.year).i32(line.team_id).i32(line.game_id).i32(line.league_id);
    bytes.u8(line.level_id).u8(line.split_id).u8(line.position);
    // The stint byte exists from version 3 on and sits before the counters, so everything after it
    // moves by one byte: 58 bytes in version 3, 57 in version 2. Reading with the wrong version
    // would shift each later field.
    if (version >= 3)
        bytes.u8(line.stint);
    bytes.i16(line.ab).i16(line.h).i16(line.k).i16(line.pa).i16(line.pitches_seen);
    bytes.i16(line.g).i16(line.gs).u8(line.d).u8(line.t).u8(line.hr);
    bytes.i16(line.r).i16(line.rbi).i16(line.sb).u8(line.cs).i16(line.bb);
    bytes.u8(line.ibb).u8(line.gdp).u8(line.sh).u8(line.sf).u8(line.hp).u8(line.ci);
    bytes.f64(line.vorp);
    return bytes.bytes();
}

// Here the counters are 32 bits wide, and there is neither a position nor a stint. Values run
// upwards in stored order, so a counter read from its neighbour's place is off by one.
BATTING_STATS sample_full_line()
{
    BATTING_STATS line;
    line.year = 2029;
    line.team_id = 0x01020304;
    line.game_id = 0x05060708;
    line.league_id = 0x090A0B0C;
    line.level_id = 6;
    line.split_id = 21;
    int32_t counter = 0x01000001;
    for (int32_t *field : {&line.ab, &line.h, &line.k, &line.pa, &line.pitches_seen, &line.g,
                           &line.gs, &line.d, &line.t, &line.hr, &line.r, &line.rbi, &line.sb,
                           &line.cs, &line.bb, &line.ibb, &line.gdp, &line.sh, &line.sf, &line.hp,
                           &line.ci})
        *field = counter++;
    double rate = 0.5;
    // The addition happens before the value is stored, so avg gets 1.75, not 0.5, and vorp, the
    // eleventh, gets 14.25. Steps of a quarter are exact in a double.
    for (double *field : {&line.avg, &line.obp, &line.slg, &line.rc, &line.rc27, &line.iso,
                          &line.woba, &line.ops, &line.sbp, &line.ws, &line.vorp})
        *field = rate += 1.25;
    return line;
}

// The layout is 16 bytes of keys, 21 counters of four bytes and 11 rates of eight: 16 + 84 + 88 =
// 188. The counters therefore end at byte 100, which the test of a read failing midway relies on.
std::vector<uint8_t> full_line_bytes(const BATTING_STATS &line, bool swapped)
{
    STORED_BYTES bytes(swapped);
    bytes.i16(line.year).i32(line.team_id).i32(line.game_id).i32(line.league_id);
    bytes.u8(line.level_id).u8(line.split_id);
    for (int32_t field : {line.ab, line.h, line.k, line.pa, line.pitches_seen, line.g, line.gs,
                          line.d, line.t, line.hr, line.r, line.rbi, line.sb, line.cs, line.bb,
                          line.ibb, line.gdp, line.sh, line.sf, line.hp, line.ci})
        bytes.i32(field);
    for (double field : {line.avg, line.obp, line.slg, line.rc, line.rc27, line.iso, line.woba,
                         line.ops, line.sbp, line.ws, line.vorp})
        bytes.f64(field);
    return bytes.bytes();
}

} // namespace

TEST(BattingLineIo, EveryLineWritesItsStoredFormAndReadsItBack)
{
    SCOPED_RECORD_VERSIONS versions;
    // Both byte orders run through the same checks. The size assertions look at the expected bytes
    // themselves, so a slip in the helpers above stops the test before the classes are compared
    // with a wrong form.
    for (bool swapped : {false, true}) {
        SHORT_BATTING_STATS appearance = sample_appearance();
        ASSERT_EQ(appearance_bytes(appearance, swapped).size(), 26u);
        expect_golden_bytes(appearance, appearance_bytes(appearance, swapped), swapped);

        INDIVIDUAL_BATTING_STATS versus;
        versus.opponent_id = 0x01020304;
        // 200 is above 127, so this count survives only if the byte is treated as unsigned on the
        // way back. The whole record is a four-byte id and three such bytes.
        versus.ab = 200;
        versus.h = 61;
        versus.hr = 9;
        const std::vector<uint8_t> versus_bytes =
            STORED_BYTES(swapped).i32(versus.opponent_id).u8(200).u8(61).u8(9).bytes();
        expect_golden_bytes(versus, versus_bytes, swapped);

        BASIC_BATTING_STATS compact = sample_compact_line();
        ASSERT_EQ(compact_line_bytes(compact, swapped, 3).size(), 58u);
        expect_golden_bytes(compact, compact_line_bytes(compact, swapped, 3), swapped);

        BATTING_STATS full = sample_full_line();
        ASSERT_EQ(full_line_bytes(full, swapped).size(), 188u);
        expect_golden_bytes(full, full_line_bytes(full, swapped), swapped);
    }
}

TEST(BattingLineIo, PlateAppearanceBatterIsNotStored)
{
    SHORT_BATTING_STATS appearance;
    // The sample carries player_id 77, but appearance_bytes never writes it, so the freshly made
    // line keeps its 0. Whoever loads an appearance has to supply the batter from elsewhere.
    ASSERT_TRUE(load_from_bytes(appearance, appearance_bytes(sample_appearance(), false)));
    EXPECT_EQ(appearance.player_id, 0);
}

TEST(BattingLineIo, CompactLineOfVersionTwoHasNoStint)
{
    BASIC_BATTING_STATS expected = sample_compact_line();
    const std::vector<uint8_t> old_form = compact_line_bytes(expected, false, 2);
    ASSERT_EQ(old_form.size(), 57u);
    // The version has to be set before the load, because the bytes carry no version of their own:
    // 57 bytes read as version 3 would take the low byte of ab for the stint and run out at the
    // end.
    SCOPED_RECORD_VERSIONS versions(RECORD_KIND::BASIC_BATTING_LINE, 2);
    BASIC_BATTING_STATS line;
    ASSERT_TRUE(load_from_bytes(line, old_form));
    EXPECT_EQ(line.stint, 0);
    // Every other field is in place, as the current form written back shows.
    expected.stint = 0;
    // Version 2 is still set at this point, yet the expected bytes are the 58 of version 3. Saving
    // uses the current form whatever version was read.
    EXPECT_EQ(saved_bytes(line), compact_line_bytes(expected, false, 3));
}

TEST(BattingLineIo, MissingPlateAppearancesAreRebuiltFromTheCounters)
{
    SCOPED_RECORD_VERSIONS versions;
    // A stored pa of 0 counts as missing. It is then rebuilt as ab + bb + hp + sf, here 4 + 1 + 1
    // + 1 = 7.
    BASIC_BATTING_STATS compact;
    compact.ab = 4;
    compact.bb = 1;
    compact.hp = 1;
    compact.sf = 1;
    BASIC_BATTING_STATS read_compact;
    ASSERT_TRUE(load_from_bytes(read_compact, saved_bytes(compact)));
    EXPECT_EQ(read_compact.pa, 7);

    // The compact line adds catcher's interference; the full line does not.
    compact.ci = 1;
    // read_compact still holds 7 from the load before. The stored 0 replaces it first, and only
    // then does the rule run, so a reused object gives 8 and not the old count.
    ASSERT_TRUE(load_from_bytes(read_compact, saved_bytes(compact)));
    EXPECT_EQ(read_compact.pa, 8);

    BATTING_STATS full;
    full.ab = 4;
    full.bb = 1;
    full.hp = 1;
    full.sf = 1;
    full.ci = 1;
    BATTING_STATS read_full;
    ASSERT_TRUE(load_from_bytes(read_full, saved_bytes(full)));
    EXPECT_EQ(read_full.pa, 7);

    // A stored count is kept as it stands.
    full.pa = 3;
    ASSERT_TRUE(load_from_bytes(read_full, saved_bytes(full)));
    EXPECT_EQ(read_full.pa, 3);
}

TEST(BattingLineIo, FullLineRebuildsExtraBaseHitsAndKeepsMemoryOnlyFields)
{
    BATTING_STATS stored;
    stored.d = 2;
    stored.t = 1;
    stored.hr = 3;
    stored.ebh = 40;   // not stored: what was in memory must not matter
    BATTING_STATS line;
    // The line is filled before the load to show what a load touches. ebh is worked out again as d
    // + t + hr = 2 + 1 + 3 = 6, while tb, s, ops_plus and war are neither stored nor reset and
    // keep what the object held.
    line.ebh = 99;
    line.tb = 11;
    line.s = 12;
    line.ops_plus = 101.5;
    line.war = 2.25;
    ASSERT_TRUE(load_from_bytes(line, saved_bytes(stored)));
    EXPECT_EQ(line.ebh, 6);
    EXPECT_EQ(line.tb, 11);
    EXPECT_EQ(line.s, 12);
    EXPECT_EQ(line.ops_plus, 101.5);
    EXPECT_EQ(line.war, 2.25);
}

TEST(BattingLineIo, ReadFailingMidLineKeepsTheLaterFields)
{
    SCOPED_RECORD_VERSIONS versions;
    BASIC_BATTING_STATS stored = sample_compact_line();
    // With 0 stored, a half-read pa that was written into the line would look like a missing one
    // and set off the rebuild. Keeping -5 rules out both steps.
    stored.pa = 0;
    std::vector<uint8_t> bytes = saved_bytes(stored);
    // The keys take 18 bytes and ab, h and k six more, so pa occupies the 25th and 26th byte. The
    // cut leaves one byte of it.
    bytes.resize(25);   // ends inside pa, after ab, h and k

    BASIC_BATTING_STATS line;
    // These marks differ from the values in the sample, so a field that was read after the failure
    // cannot pass for an untouched one. Fields before the cut, such as k, do keep what was read: a
    // failed load leaves a mixed line.
    line.pa = -5;
    line.g = -6;
    line.ci = 99;
    line.vorp = -1.5;
    MEMORY_DEVICE device(bytes);
    EXPECT_FALSE(line.get_from_data_device(&device));
    EXPECT_TRUE(device.failed);
    EXPECT_EQ(line.k, stored.k);
    EXPECT_EQ(line.pa, -5);   // neither read nor rebuilt
    EXPECT_EQ(line.g, -6);
    EXPECT_EQ(line.ci, 99);
    EXPECT_EQ(line.vorp, -1.5);

    BATTING_STATS full_stored = sample_full_line();
    std::vector<uint8_t> full_bytes = saved_bytes(full_stored);
    // 16 bytes of keys and 84 of counters are complete, so ci is the last field read and avg the
    // first to fail. ebh stays 99 although all its parts have arrived.
    full_bytes.resize(100);   // every counter, no rate
    BATTING_STATS full;
    full.ebh = 99;
    full.avg = -1;
    MEMORY_DEVICE full_device(full_bytes);
    EXPECT_FALSE(full.get_from_data_device(&full_device));
    EXPECT_EQ(full.ci, full_stored.ci);
    EXPECT_EQ(full.avg, -1);
    EXPECT_EQ(full.ebh, 99);   // the rules run only after the last field
}

TEST(BattingLineIo, EveryTruncationFails)
{
    SCOPED_RECORD_VERSIONS versions;
    for (bool swapped : {false, true}) {
        SCOPED_TRACE(swapped);
        // -1 means that no shortened copy loaded. The factory supplies a new object for the reads,
        // so nothing left over from a longer copy can hide a failure.
        EXPECT_EQ(first_truncation_that_reads(appearance_bytes(sample_appearance(), swapped),
                                              [] { return std::make_unique<SHORT_BATTING_STATS>(); },
                                              swapped),
                  -1);
        INDIVIDUAL_BATTING_STATS versus;
        EXPECT_EQ(first_truncation_that_reads(saved_bytes(versus, swapped),
                                              [] { return std::make_unique<INDIVIDUAL_BATTING_STATS>(); },
                                              swapped),
                  -1);
        BATTING_STATS full = sample_full_line();
        EXPECT_EQ(first_truncation_that_reads(saved_bytes(full, swapped),
                                              [] { return std::make_unique<BATTING_STATS>(); }, swapped),
                  -1);
        for (int version : {2, 3}) {
            SCOPED_TRACE(version);
            // The reader's version must match the bytes. If it were 2 while the bytes had the 58
            // of version 3, the copy cut to 57 would load and be reported as a truncation that
            // reads.
            set_record_version(RECORD_KIND::BASIC_BATTING_LINE, version);
            EXPECT_EQ(first_truncation_that_reads(compact_line_bytes(sample_compact_line(), swapped, version),
                                                  [] { return std::make_unique<BASIC_BATTING_STATS>(); },
                                                  swapped),
                      -1);
        }
    }
}

TEST(BattingLineOrder, YearThenStintThenLevelAndLeagueDescending)
{
    struct KEYS {
        int16_t year;
        uint8_t stint;
        uint8_t level_id;
        int32_t league_id;
    };
    // Listed in the expected order.
    const KEYS keys[] = {
        {2020, 0, 3, 9}, {2020, 0, 3, 4}, {2020, 0, 1, 9}, {2020, 1, 6, 1}, {2021, 0, 1, 1},
    };
    std::vector<std::unique_ptr<BASIC_BATTING_STATS>> lines;
    for (const KEYS &key : keys) {
        auto line = std::make_unique<BASIC_BATTING_STATS>();
        line->year = key.year;
        line->stint = key.stint;
        line->level_id = key.level_id;
        line->league_id = key.league_id;
        lines.push_back(std::move(line));
    }
    // lines owns the objects and keeps the expected order; sorted only borrows pointers to them.
    // It is filled backwards because a stable sort leaves equal elements alone, so a comparison
    // that missed a key would keep the reversed order and fail.
    std::vector<const BASIC_BATTING_STATS *> sorted;
    for (auto it = lines.rbegin(); it != lines.rend(); ++it)
        sorted.push_back(it->get());
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto *a, const auto *b) {
        return compare_batting_lines(a, b) < 0;
    });
    for (size_t i = 0; i < sorted.size(); ++i)
        EXPECT_EQ(sorted[i], lines[i].get()) << "position " << i;

    // A null on either side gives 0, the same answer as for equal lines. The comparison does not
    // move nulls to one end, so a list to be sorted should not contain them.
    EXPECT_EQ(compare_batting_lines(lines[0].get(), lines[0].get()), 0);
    EXPECT_EQ(compare_batting_lines(nullptr, lines[0].get()), 0);
    EXPECT_EQ(compare_batting_lines(lines[0].get(), nullptr), 0);
}
