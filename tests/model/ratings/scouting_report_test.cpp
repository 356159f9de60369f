// scouting_report_test.cpp - a scouting report keeps its stored form: the
// current one at its offsets in both byte orders, the older ones and the
// legacy world's short one as they were written, and none that is cut short.
#include "model/ratings/scouting_report.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/world/record_versions.h"
#include "support/memory_device.h"
#include "support/scoped_record_versions.h"
#include "support/stored_bytes.h"

namespace {

// Every rating byte distinct, so a byte read into the wrong field shows.
class DISTINCT_BYTES {
public:
    // Hands out consecutive values, so the order of the fill calls decides which field gets which
    // number. The sample draws fewer than a hundred, so the byte does not wrap round and repeat.
    uint8_t next() { return value++; }
    void fill(BATTING_RATING_SET *set)
    {
        set->contact = next();
        set->gap = next();
        set->eye = next();
        set->strikeouts = next();
        set->hp = next();
        set->babip = next();
        // Power is the one rating of two bytes. The high byte 0x01 differs from the low one, so a
        // swapped read shows: the first set draws 17 here and stores 0x0111, which would come back
        // as 0x1101.
        set->power = static_cast<int16_t>(0x0100 + next());
    }
    void fill(PITCHING_RATING_SET *set)
    {
        set->stuff = next();
        set->control = next();
        set->movement = next();
        set->balk = next();
        set->hp = next();
        set->wild_pitch = next();
    }
    void fill(PITCH_SET *set)
    {
        for (uint8_t &rating : set->rating)
            rating = next();
    }

private:
    // Starting above 0 keeps the drawn values apart from the 0 that a reader gives to fields its
    // form lacks.
    uint8_t value = 11;
};

SCOUTING_REPORT sample_report()
{
    SCOUTING_REPORT report;
    DISTINCT_BYTES bytes;
    // The words are built from four different bytes, so a wrong byte order or a shifted offset
    // changes the value.
    report.player_id = 0x01020304;
    report.scout_id = 0x05060708;
    report.team_id = 0x090A0B0C;
    bytes.fill(&report.batting_overall);
    bytes.fill(&report.batting_vsr);
    bytes.fill(&report.batting_vsl);
    bytes.fill(&report.batting_talent);
    bytes.fill(&report.pitching_overall);
    bytes.fill(&report.pitching_vsr);
    bytes.fill(&report.pitching_vsl);
    bytes.fill(&report.pitching_talent);
    FIELDING_RATING_SET &fielding = report.fielding;
    for (uint8_t *rating : {&fielding.infield_range, &fielding.infield_arm, &fielding.turn_doubleplay,
                            &fielding.outfield_range, &fielding.outfield_arm, &fielding.catcher_arm,
                            &fielding.catcher_ability, &fielding.infield_error, &fielding.outfield_error})
        *rating = bytes.next();
    // Elements of a braced list are evaluated from left to right, so these calls to next() have a
    // defined order; as function arguments they would not.
    report.running = {bytes.next(), bytes.next(), bytes.next()};
    report.batting_misc = {bytes.next(), bytes.next(), bytes.next(), bytes.next()};
    bytes.fill(&report.pitches);
    bytes.fill(&report.pitch_talents);
    report.stamina = 0x11121314;
    report.velocity = 0x15161718;
    report.ground_fly = 0x191A1B1C;
    report.reserved_value = 0x1D1E1F20;
    report.grade_position = 12;
    report.current_grade = 55;
    report.level_grade = 60;
    report.potential_grade = 70;
    report.grade_league_id = 0x21222324;
    report.quick = 1;
    // A negative count checks that the sign survives the stored form; it is also the count an
    // agency's report carries.
    report.times_scouted = -15;
    report.scouting_date.set_date_time(CALENDAR_MONTH(6), CALENDAR_YEAR(2031), CALENDAR_DAY(9), 13, 14, 15);
    // Neither 0 nor 1, so a reader that reduced the byte to true or false would be noticed.
    report.deleted = 2;
    return report;
}

// Seven bytes a set: power takes two and sits third, between gap and eye, unlike the order in
// which the sample is filled. babip is left out because no form stores it.
void append_batting(STORED_BYTES *bytes, const BATTING_RATING_SET &set)
{
    bytes->u8(set.contact).u8(set.gap).i16(set.power).u8(set.eye).u8(set.strikeouts).u8(set.hp);
}

// Six bytes, or five for the talent set, which is stored without its wild pitch rating.
void append_pitching(STORED_BYTES *bytes, const PITCHING_RATING_SET &set, bool with_wild_pitch)
{
    bytes->u8(set.stuff).u8(set.control).u8(set.movement).u8(set.balk).u8(set.hp);
    if (with_wild_pitch)
        bytes->u8(set.wild_pitch);
}

// The cutter is skipped because its two bytes were added to the form later, behind the others;
// writing it in its place would shift the pitches after it.
void append_pitches_but_cutter(STORED_BYTES *bytes, const PITCH_SET &set)
{
    for (int index = 0; index < PITCH_COUNT; ++index)
        if (index != static_cast<int>(PITCH::CUTTER))
            bytes->u8(set.rating[index]);
}

// The report as a given version wrote it, field by field.
std::vector<uint8_t> report_bytes(const SCOUTING_REPORT &report, int version, bool is_legacy_world,
                                  bool swapped = false)
{
    STORED_BYTES bytes(swapped);
    // Versions 1 to 4 begin with an extra word, which moves every later field by four bytes. Its
    // content does not matter to a reader.
    if (version < 5)
        bytes.i32(-0x5A5A5A5A);   // discarded
    // These take 4 + 4 + 1 + 4 = 13 bytes, the date below another 7, so the deleted byte falls at
    // offset 20 in a form without the leading word. Nothing is padded to alignment.
    bytes.i32(report.player_id).i32(report.scout_id).u8(report.quick).i32(report.reserved_value);
    const CALENDAR_DATE &date = report.scouting_date;
    bytes.u8(date.day).u8(date.month).i16(date.year).u8(date.hour).u8(date.minute).u8(date.second);
    bytes.u8(report.deleted).i32(report.grade_league_id).i32(report.grade_position);
    bytes.i32(report.current_grade).i32(report.level_grade).i32(report.potential_grade);
    // Four sets of 7 bytes run from offset 41 to 68, and the four misc bytes follow up to 72.
    for (const BATTING_RATING_SET *set :
         {&report.batting_overall, &report.batting_vsr, &report.batting_vsl, &report.batting_talent})
        append_batting(&bytes, *set);
    const BATTING_MISC_RATINGS &misc = report.batting_misc;
    bytes.u8(misc.bunt).u8(misc.bunt_for_hit).u8(misc.hitter_type).u8(misc.groundball_pct);
    append_pitching(&bytes, report.pitching_overall, true);
    append_pitching(&bytes, report.pitching_vsr, true);
    append_pitching(&bytes, report.pitching_vsl, true);
    // The three full sets fill offsets 73 to 90 and the talent set 91 to 95, which puts the
    // stamina at 96.
    append_pitching(&bytes, report.pitching_talent, false);
    bytes.i32(report.stamina);
    const FIELDING_RATING_SET &fielding = report.fielding;
    bytes.u8(fielding.infield_range).u8(fielding.infield_arm).u8(fielding.turn_doubleplay);
    bytes.u8(fielding.outfield_range).u8(fielding.outfield_arm).u8(fielding.catcher_arm);
    bytes.u8(fielding.catcher_ability).u8(fielding.infield_error).u8(fielding.outfield_error);
    bytes.u8(report.running.speed).u8(report.running.stealing).u8(report.running.baserunning);
    // The legacy world's form ends after the running ratings at 112 bytes, whatever the version;
    // only the leading word of versions below 5 can make it 116.
    if (is_legacy_world)
        return bytes.bytes();
    bytes.i32(report.times_scouted).i32(report.team_id);
    // From here the form grew only at its end: version 3 adds 2 * 11 = 22 bytes of pitches,
    // version 4 another 6 for the cutter and velocity, version 6 the last 4.
    if (version >= 3) {
        append_pitches_but_cutter(&bytes, report.pitches);
        append_pitches_but_cutter(&bytes, report.pitch_talents);
    }
    if (version >= 4)
        bytes.u8(report.pitches[PITCH::CUTTER]).u8(report.pitch_talents[PITCH::CUTTER]).i32(report.velocity);
    if (version >= 6)
        bytes.i32(report.ground_fly);
    return bytes.bytes();
}

// Reads the word with the lowest byte first, independent of the machine. The top byte is widened
// to unsigned before the shift, as 0xFF from a negative number such as -15 would not fit a signed
// int after moving up 24 bits.
int32_t scouting_report_int32_at(const std::vector<uint8_t> &bytes, size_t offset)
{
    return static_cast<int32_t>(bytes[offset] | bytes[offset + 1] << 8 | bytes[offset + 2] << 16
                                | static_cast<uint32_t>(bytes[offset + 3]) << 24);
}

// Works on a copy, so the stored report a test compares against keeps its babip.
BATTING_RATING_SET without_babip(BATTING_RATING_SET set)
{
    set.babip = 0;
    return set;
}

// The fields every form stores up to the running ratings, and the rating
// bytes no form stores, which come back 0.
void expect_common_fields(const SCOUTING_REPORT &read, const SCOUTING_REPORT &stored)
{
    EXPECT_EQ(read.player_id, stored.player_id);
    EXPECT_EQ(read.scout_id, stored.scout_id);
    EXPECT_EQ(read.quick, stored.quick);
    EXPECT_EQ(read.reserved_value, stored.reserved_value);
    // The date is compared in two halves, the day and the time of day, because same_day alone
    // would let a lost hour pass.
    EXPECT_TRUE(read.scouting_date.same_day(stored.scouting_date));
    EXPECT_EQ(read.scouting_date.seconds_of_day(), stored.scouting_date.seconds_of_day());
    EXPECT_EQ(read.deleted, stored.deleted);
    EXPECT_EQ(read.grade_league_id, stored.grade_league_id);
    EXPECT_EQ(read.grade_position, stored.grade_position);
    EXPECT_EQ(read.current_grade, stored.current_grade);
    EXPECT_EQ(read.level_grade, stored.level_grade);
    EXPECT_EQ(read.potential_grade, stored.potential_grade);
    EXPECT_EQ(read.batting_overall, without_babip(stored.batting_overall));
    EXPECT_EQ(read.batting_vsr, without_babip(stored.batting_vsr));
    EXPECT_EQ(read.batting_vsl, without_babip(stored.batting_vsl));
    EXPECT_EQ(read.batting_talent, without_babip(stored.batting_talent));
    EXPECT_EQ(read.batting_misc, stored.batting_misc);
    EXPECT_EQ(read.pitching_overall, stored.pitching_overall);
    EXPECT_EQ(read.pitching_vsr, stored.pitching_vsr);
    EXPECT_EQ(read.pitching_vsl, stored.pitching_vsl);
    // The talent set alone loses its wild pitch rating; the other three pitching sets are compared
    // whole.
    PITCHING_RATING_SET talent = stored.pitching_talent;
    talent.wild_pitch = 0;
    EXPECT_EQ(read.pitching_talent, talent);
    EXPECT_EQ(read.stamina, stored.stamina);
    EXPECT_EQ(read.fielding, stored.fielding);
    EXPECT_EQ(read.running, stored.running);
}

// A report holding other values than the sample, read into, so each field a
// form lacks must be set by the reader, not left over.
SCOUTING_REPORT used_report()
{
    SCOUTING_REPORT report = sample_report();
    // From here on, fields that at least one form lacks get values that are neither 0 nor 54, the
    // two defaults a reader is expected to supply, so a leftover cannot pass for a default.
    report.batting_overall.babip = 99;
    report.pitching_talent.wild_pitch = 98;
    report.team_id = 97;
    report.times_scouted = 96;
    report.pitches[PITCH::FASTBALL] = 95;
    report.pitch_talents[PITCH::CUTTER] = 94;
    report.velocity = 93;
    report.ground_fly = 92;
    return report;
}

} // namespace

// Checks the form twice: whole, against bytes built field by field in both byte orders, and then
// by fixed offsets. The offsets guard against the builder and the writer going wrong in the same
// way.
TEST(ScoutingReportIo, CurrentFormKeepsItsOffsetsInBothByteOrders)
{
    SCOPED_RECORD_VERSIONS versions;
    for (bool swapped : {false, true}) {
        SCOUTING_REPORT report = sample_report();
        const std::vector<uint8_t> expected = report_bytes(report, 6, false, swapped);
        ASSERT_EQ(expected.size(), size_t(SCOUTING_REPORT::STORED_SIZE));
        expect_golden_bytes(report, expected, swapped);
    }
    SCOUTING_REPORT report = sample_report();
    const std::vector<uint8_t> bytes = saved_bytes(report);
    ASSERT_EQ(bytes.size(), 152u);
    // Offset 8 follows the two ids of four bytes. The word after it starts at 9, so the fields are
    // packed without alignment.
    EXPECT_EQ(bytes[8], report.quick);
    EXPECT_EQ(scouting_report_int32_at(bytes, 9), report.reserved_value);
    EXPECT_EQ(bytes[20], report.deleted);
    EXPECT_EQ(scouting_report_int32_at(bytes, 37), report.potential_grade);
    EXPECT_EQ(bytes[41], report.batting_overall.contact);
    EXPECT_EQ(bytes[91], report.pitching_talent.stuff);
    EXPECT_EQ(scouting_report_int32_at(bytes, 96), report.stamina);
    EXPECT_EQ(bytes[111], report.running.baserunning);
    EXPECT_EQ(scouting_report_int32_at(bytes, 112), report.times_scouted);
    EXPECT_EQ(scouting_report_int32_at(bytes, 116), report.team_id);
    // The pitches without the cutter fill 120 to 130 and their talents 131 to 141, followed by the
    // cutter's own pair at 142 and 143.
    EXPECT_EQ(bytes[120], report.pitches[PITCH::FASTBALL]);
    EXPECT_EQ(bytes[129], report.pitches[PITCH::CIRCLECHANGE]);
    EXPECT_EQ(bytes[131], report.pitch_talents[PITCH::FASTBALL]);
    EXPECT_EQ(bytes[141], report.pitch_talents[PITCH::KNUCKLECURVE]);
    EXPECT_EQ(bytes[142], report.pitches[PITCH::CUTTER]);
    EXPECT_EQ(bytes[143], report.pitch_talents[PITCH::CUTTER]);
    EXPECT_EQ(scouting_report_int32_at(bytes, 144), report.velocity);
    EXPECT_EQ(scouting_report_int32_at(bytes, 148), report.ground_fly);
}

TEST(ScoutingReportIo, ReadBackLosesOnlyTheUnstoredBytes)
{
    SCOPED_RECORD_VERSIONS versions;
    const SCOUTING_REPORT stored = sample_report();
    // The copy is what gets saved, so the const original remains a fixed measure even if saving
    // were to touch the report.
    SCOUTING_REPORT written = stored;
    SCOUTING_REPORT read = used_report();
    ASSERT_TRUE(load_from_bytes(read, saved_bytes(written)));
    expect_common_fields(read, stored);
    // The used report held 99 here and 98 for the wild pitch talent, so these zeros show that the
    // reader clears what the form does not store.
    EXPECT_EQ(read.batting_overall.babip, 0);
    EXPECT_EQ(read.batting_talent.babip, 0);
    EXPECT_EQ(read.pitching_talent.wild_pitch, 0);
    EXPECT_EQ(read.times_scouted, stored.times_scouted);
    EXPECT_EQ(read.team_id, stored.team_id);
    EXPECT_EQ(read.pitches, stored.pitches);
    EXPECT_EQ(read.pitch_talents, stored.pitch_talents);
    EXPECT_EQ(read.velocity, stored.velocity);
    EXPECT_EQ(read.ground_fly, stored.ground_fly);
}

// Writes the sample as an older program would have and reads it into a used report. Fields the
// form has must match the sample, those it lacks must take their default.
TEST(ScoutingReportIo, OlderFormsAndTheLegacyWorldReadAsWritten)
{
    struct CASE {
        int version;
        bool is_legacy_world;
        size_t size;
        bool has_pitches;   // all but the cutter
        bool has_cutter;    // with its talent and velocity
        int32_t ground_fly; // -1: the stored one
    };
    // The sizes follow from the pieces: 120 bytes up to the team id, 4 for the leading word below
    // version 5, then 22, 6 and 4 as the versions add them. Version 3 is 120 + 4 + 22 = 146,
    // version 5 is 120 + 22 + 6 = 148.
    const CASE cases[] = {
        {6, false, 152, true, true, -1},
        {5, false, 148, true, true, 54},
        {4, false, 152, true, true, 54},   // the leading word makes up for ground_fly
        {3, false, 146, true, false, 54},
        {2, false, 124, false, false, 54},
        {1, false, 124, false, false, 54},
        {6, true, 112, false, false, 0},
        {5, true, 112, false, false, 0},
        {4, true, 116, false, false, 0},
        {2, true, 116, false, false, 0},
    };
    const SCOUTING_REPORT stored = sample_report();
    for (const CASE &test : cases) {
        SCOPED_TRACE(testing::Message() << "version " << test.version << (test.is_legacy_world ? " legacy" : ""));
        SCOPED_RECORD_VERSIONS versions(RECORD_KIND::SCOUTING_REPORT, test.version);
        // Set anew for every row, since a version number alone does not tell the two forms apart:
        // version 6 is 152 bytes normally and 112 in the legacy world.
        set_world_legacy_format(test.is_legacy_world);
        const std::vector<uint8_t> bytes = report_bytes(stored, test.version, test.is_legacy_world);
        // Tests the builder before the reader, so a mistake in the bytes is not mistaken for one
        // in loading.
        ASSERT_EQ(bytes.size(), test.size);
        SCOUTING_REPORT read = used_report();
        ASSERT_TRUE(load_from_bytes(read, bytes));
        expect_common_fields(read, stored);
        EXPECT_EQ(read.times_scouted, test.is_legacy_world ? 0 : stored.times_scouted);
        EXPECT_EQ(read.team_id, test.is_legacy_world ? 0 : stored.team_id);
        PITCH_SET pitches = test.has_pitches ? stored.pitches : PITCH_SET();
        PITCH_SET talents = test.has_pitches ? stored.pitch_talents : PITCH_SET();
        // The cutter is set apart from the other pitches because version 3 stores those but not
        // the cutter, which must then read as 0.
        pitches[PITCH::CUTTER] = test.has_cutter ? stored.pitches[PITCH::CUTTER] : 0;
        talents[PITCH::CUTTER] = test.has_cutter ? stored.pitch_talents[PITCH::CUTTER] : 0;
        EXPECT_EQ(read.pitches, pitches);
        EXPECT_EQ(read.pitch_talents, talents);
        EXPECT_EQ(read.velocity, test.has_cutter ? stored.velocity : 0);
        // A form without the field yields 54, but the legacy form yields 0. The -1 in the table is
        // only a mark for the stored value and is never expected from a read.
        EXPECT_EQ(read.ground_fly, test.ground_fly < 0 ? stored.ground_fly : test.ground_fly);
    }
}

// A version above the known one has an unknown layout, so the reader must give up at once and not
// interpret bytes by the newest rules it has.
TEST(ScoutingReportIo, LaterVersionIsRefusedBeforeAByteIsRead)
{
    SCOPED_RECORD_VERSIONS versions(RECORD_KIND::SCOUTING_REPORT,
                                    current_record_version(RECORD_KIND::SCOUTING_REPORT) + 1);
    // The bytes are a complete version 6 report, so the refusal can come only from the version
    // number and not from missing data.
    const std::vector<uint8_t> bytes = report_bytes(sample_report(), 6, false);
    MEMORY_DEVICE device(bytes);
    SCOUTING_REPORT read;
    EXPECT_FALSE(read.get_from_data_device(&device));
    // The failure has to be marked on the device as well as returned, and the position still at 0
    // shows that the check came before the first read.
    EXPECT_TRUE(device.failed);
    EXPECT_EQ(device.tell(), 0);
}

// Runs 2 * 6 * 2 = 24 combinations of world, version and byte order. Since the forms differ in
// length, a cut that falls where a shorter form would end must still fail for the longer one.
TEST(ScoutingReportIo, EveryTruncationFails)
{
    const SCOUTING_REPORT stored = sample_report();
    for (bool is_legacy_world : {false, true}) {
        for (int version = 1; version <= 6; ++version) {
            for (bool swapped : {false, true}) {
                SCOPED_TRACE(testing::Message() << "version " << version << (is_legacy_world ? " legacy" : "")
                                                << (swapped ? " swapped" : ""));
                SCOPED_RECORD_VERSIONS versions(RECORD_KIND::SCOUTING_REPORT, version);
                set_world_legacy_format(is_legacy_world);
                // The result -1 means that no shortened length was accepted; any other value would
                // name one that was. The lambda lets the helper make a new report when it needs
                // one, so an attempt need not reuse what another left behind.
                EXPECT_EQ(first_truncation_that_reads(report_bytes(stored, version, is_legacy_world, swapped),
                                                      [] { return std::make_unique<SCOUTING_REPORT>(); },
                                                      swapped),
                          -1);
            }
        }
    }
}
