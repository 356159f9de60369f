// player_io_test.cpp - the player's stored record round trips whole at the
// current version, older versions read as their layout says, and his
// team-file block keeps what a single-team file carries.
#include "model/people/player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/ratings/split_ratios.h"
#include "model/world/record_versions.h"
#include "support/memory_device.h"
#include "support/scoped_record_versions.h"
#include "support/stored_bytes.h"

namespace {

template <typename LINE> void add_line_of_year(OWNED_PTRARRAY<LINE> &list, int16_t year, int32_t team_id)
{
    auto line = std::make_unique<LINE>();
    line->year = year;
    line->team_id = team_id;
    ASSERT_TRUE(list.add(std::move(line)));
}

template <typename T> T *add_entry(OWNED_PTRARRAY<T> &list)
{
    auto entry = std::make_unique<T>();
    T *added = entry.get();
    EXPECT_TRUE(list.add(std::move(entry)));
    return added;
}

// A player with a value in every group of the record and two entries in
// every list, the season lists in year order.
void fill_player(PLAYER &player)
{
    player.player_id = 17;
    player.team_id = 3;
    player.historical_id = "cole001";
    player.historical_team_id = "NYA";
    player.injury_text = "sore elbow";
    player.player_text_3 = "Missed Season";
    player.aux_1 = -3;
    player.injury_left = 12;
    player.fatigue_pitches[5] = 88;
    player.mlb_service_days = 171;
    player.years_protected_from_rule_5 = 2;
    player.contract.years = 3;
    player.contract.salary[2] = 900000;
    player.contract_extension.years = 2;
    player.strategy_pitch_around = 4;
    player.strategy_never_defensive_sub_for = 1;
    player.batting_ratings.overall.power = 300;
    player.true_batting_ratings.vsl = {40, 50, 60, 70, 5, 55, 80};
    player.true_batting_ratings.vsr = {44, 52, 61, 72, 6, 57, 85};
    player.true_batting_ratings.talent = {60, 70, 80, 90, 7, 65, 100};
    player.true_batting_ratings.misc.groundball_pct = 47;
    player.pitching_ratings.talent.wild_pitch = 9;
    player.true_pitching_ratings.vsl = {50, 51, 52, 53, 54, 55};
    player.true_pitching_ratings.vsr = {60, 61, 62, 63, 64, 65};
    player.true_pitching_ratings.talent = {70, 71, 72, 73, 74, 75};
    player.true_pitching_ratings.pitches[PITCH::FASTBALL] = 60;
    player.true_pitching_ratings.pitches[PITCH::CUTTER] = 45;
    player.true_pitching_ratings.pitches_talent[PITCH::KNUCKLECURVE] = 66;
    player.pitching_ratings.pitches[PITCH::SLIDER] = 41;
    player.second_pitches_talent[PITCH::CUTTER] = 33;
    player.second_batting_talent = {61, 71, 81, 91, 0, 66, 101};
    player.second_pitching_talent = {72, 73, 74, 0, 0, 0};
    player.true_pitching_ratings.misc = {92, 60, 55, 40};
    player.fielding_ratings.outfield_error = 77;
    player.true_fielding_ratings.catcher_arm = 66;
    player.fielding_experience[9] = 200;
    player.running_ratings.baserunning = 58;
    player.position = 1;
    player.role = 12;
    player.values.value_list[9] = 14;
    player.values.stealing_value = 31;
    player.values.season_performance = 1.25;
    player.values.ratings_value = 42;
    player.draft_year = 2029;
    player.hidden_number_3 = 123456;
    player.hidden_number_4 = 0;
    player.inducted = 2040;
    player.morale_player_role = -7;
    player.prospect_rank = 301;
    player.draft_bonus_demand = 500000;
    player.extra_value = -12;
    player.school_level = 3;
    for (int factor = 0; factor < RATING_FACTOR_COUNT; ++factor)
        player.rating_factors[factor] = 0.5 + factor / 16.0;
    player.values.pitching_stats_value = 1;
    player.value_extra_4 = 4;
    player.arbitration_demand = 2500000;
    player.hidden_number_5 = 555;
    player.injury_length = 40;
    player.draft_offer_1.value_1 = 99;
    player.draft_offer_1.flag_5 = 1;
    player.draft_offer_2.date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2030), CALENDAR_DAY(15));
    player.draft_overall_pick = 1001;
    player.retirement_year = 2044;
    player.school_id = 812;
    player.aux_17 = -17;
    player.local_pop_modifier = -2;
    player.dl_date.set_date(CALENDAR_MONTH(5), CALENDAR_YEAR(2031), CALENDAR_DAY(2));
    player.pending_dtd_injury_effect = 3;
    player.strategy_bench_days = 5;
    player.hidden_number_6 = 666;
    player.aux_21 = 21;
    player.aux_22 = 22;
    player.aux_23 = 23;
    player.unavailable_for_draft_lists = 1;

    add_entry(player.scouting_reports)->scout_id = 4;
    add_entry(player.scouting_reports)->scout_id = 5;
    add_entry(player.real_fielding_ratings)->year = 1999;
    add_entry(player.real_fielding_ratings)->year = 1998;
    add_entry(player.events)->morale_value = -2;
    add_entry(player.events)->morale_value = 3;
    add_entry(player.awards)->award_id = 6;
    add_entry(player.streaks)->value = 11;
    add_entry(player.league_leaders)->rank = 2;
    add_entry(player.at_bat_lines)->opponent_player_id = 8;
    add_entry(player.batter_vs_pitcher_lines)->opponent_id = 9;
    for (OWNED_PTRARRAY<BASIC_BATTING_STATS> *lines :
         {&player.batting_lines, &player.batting_lines_2, &player.batting_lines_3, &player.game_batting_lines}) {
        add_line_of_year(*lines, 2030, 1);
        add_line_of_year(*lines, 2031, 2);
    }
    for (OWNED_PTRARRAY<BASIC_PITCHING_STATS> *lines : {&player.pitching_lines, &player.pitching_lines_2,
                                                        &player.pitching_lines_3, &player.game_pitching_lines}) {
        add_line_of_year(*lines, 2030, 1);
        add_line_of_year(*lines, 2031, 2);
    }
    for (OWNED_PTRARRAY<BASIC_FIELDING_STATS> *lines :
         {&player.fielding_lines, &player.fielding_lines_2, &player.fielding_lines_3}) {
        add_line_of_year(*lines, 2030, 1);
        add_line_of_year(*lines, 2031, 2);
    }
}

// The reader rebuilds the overall ratings from the splits: a sample read
// once has overall ratings that follow them.
void fill_read_player(PLAYER &player)
{
    PLAYER sample;
    fill_player(sample);
    MEMORY_DEVICE device(saved_bytes(sample));
    ASSERT_TRUE(player.get_from_data_device(&device));
}

std::vector<uint8_t> player_bytes(PLAYER &player)
{
    return saved_bytes(player);
}

// The offset of the first byte that differs, or -1 when both are the same.
long first_difference(const std::vector<uint8_t> &left, const std::vector<uint8_t> &right)
{
    const size_t common = std::min(left.size(), right.size());
    for (size_t i = 0; i < common; ++i)
        if (left[i] != right[i])
            return static_cast<long>(i);
    return left.size() == right.size() ? -1 : static_cast<long>(common);
}

} // namespace

TEST(PlayerIo, CurrentVersionRoundTripsEveryByte)
{
    SCOPED_RECORD_VERSIONS versions;
    PLAYER player;
    fill_read_player(player);
    const std::vector<uint8_t> bytes = player_bytes(player);
    ASSERT_FALSE(bytes.empty());

    PLAYER read;
    ASSERT_TRUE(load_from_bytes(read, bytes));
    EXPECT_EQ(first_difference(player_bytes(read), bytes), -1);
    EXPECT_EQ(read.contract.player_id, 17);
    EXPECT_EQ(read.true_batting_ratings, player.true_batting_ratings);
    EXPECT_EQ(read.pitching_ratings, player.pitching_ratings);
    EXPECT_EQ(read.true_pitching_ratings.pitches, player.true_pitching_ratings.pitches);
    EXPECT_EQ(read.values, player.values);
    EXPECT_EQ(read.rating_factors[9], player.rating_factors[9]);
    EXPECT_EQ(read.draft_offer_1.flag_5, 1);
    EXPECT_STREQ(read.injury_text.c_str(), "sore elbow");
    EXPECT_EQ(read.unavailable_for_draft_lists, 1);
    EXPECT_EQ(read.dl_date.year, 2031);   // the injury date
    EXPECT_EQ(read.scouting_reports.count(), 2);
    EXPECT_EQ(read.real_fielding_ratings.get(1)->year, 1998);   // kept in stored order
    EXPECT_EQ(read.batter_vs_pitcher_lines.get(0)->opponent_id, 9);
}

// What the league plays by comes back from a save: the overall sets as
// they stood (a storyline moves them off the splits' blend until his next
// development step), and the marks of a newly acquired player and of one
// whose waivers ran out, which steer the 40-man roster for days. A record
// of the version before keeps its overall sets only as the splits make them.
TEST(PlayerIo, AReadKeepsWhatTheLeaguePlaysBy)
{
    SCOPED_RECORD_VERSIONS versions;
    PLAYER player;
    fill_read_player(player);
    BATTING_RATING_SET &overall = player.true_batting_ratings.overall;
    overall.contact = static_cast<uint8_t>(overall.contact + 5);
    overall.eye = static_cast<uint8_t>(overall.eye + 3);
    overall.power = static_cast<int16_t>(overall.power + 5);
    player.true_pitching_ratings.overall.control = static_cast<uint8_t>(player.true_pitching_ratings.overall.control + 4);
    player.newly_acquired = 1;
    player.waivers_cleared = 1;
    const std::vector<uint8_t> bytes = player_bytes(player);

    PLAYER read;
    ASSERT_TRUE(load_from_bytes(read, bytes));
    EXPECT_EQ(read.true_batting_ratings.overall, overall);
    EXPECT_EQ(read.true_pitching_ratings.overall, player.true_pitching_ratings.overall);
    EXPECT_EQ(read.newly_acquired, 1);
    EXPECT_EQ(read.waivers_cleared, 1);

    SCOPED_RECORD_VERSIONS older(RECORD_KIND::PLAYER, PLAYER_VERSION_OVERALL_AS_PLAYED - 1);
    PLAYER old;
    ASSERT_TRUE(load_from_bytes(old, bytes));
    EXPECT_NE(old.true_batting_ratings.overall, overall);
    EXPECT_NE(old.true_pitching_ratings.overall.control, player.true_pitching_ratings.overall.control);
}

TEST(PlayerIo, SeasonListsReadBackInYearOrder)
{
    SCOPED_RECORD_VERSIONS versions;
    PLAYER player;
    add_line_of_year(player.batting_lines, 2032, 1);
    add_line_of_year(player.batting_lines, 2030, 2);
    add_line_of_year(player.batting_lines, 2032, 3);
    add_line_of_year(player.batting_lines, 2030, 4);
    add_line_of_year(player.game_batting_lines, 2032, 1);
    add_line_of_year(player.game_batting_lines, 2030, 2);
    add_line_of_year(player.fielding_lines, 2031, 1);
    add_line_of_year(player.fielding_lines, 2030, 2);
    player.fielding_lines.get(0)->position = 6;
    add_line_of_year(player.fielding_lines, 2031, 3);
    player.fielding_lines.get(2)->position = 4;
    add_line_of_year(player.fielding_lines_2, 2031, 1);
    add_line_of_year(player.fielding_lines_2, 2030, 2);

    PLAYER read;
    ASSERT_TRUE(load_from_bytes(read, player_bytes(player)));
    std::vector<int32_t> batting_teams;
    for (int32_t i = 0; i < read.batting_lines.count(); ++i)
        batting_teams.push_back(read.batting_lines.get(i)->team_id);
    EXPECT_EQ(batting_teams, (std::vector<int32_t>{2, 4, 1, 3}));   // equal years keep their order
    std::vector<int32_t> fielding_teams;
    for (int32_t i = 0; i < read.fielding_lines.count(); ++i)
        fielding_teams.push_back(read.fielding_lines.get(i)->team_id);
    EXPECT_EQ(fielding_teams, (std::vector<int32_t>{2, 3, 1}));   // one year by position
    EXPECT_EQ(read.game_batting_lines.get(0)->year, 2032);        // per-game lists as stored
    EXPECT_EQ(read.fielding_lines_2.get(0)->year, 2031);
}

namespace {

// A season list as (year, position) pairs; team ids number them in order.
struct YEAR_ORDER_CASE {
    const char *name;
    std::vector<std::pair<int16_t, uint8_t>> lines;
    std::vector<int32_t> sorted_teams;   // the list after the sort, by team id
};

template <typename LINE> std::vector<int32_t> team_ids_of(const OWNED_PTRARRAY<LINE> &lines)
{
    std::vector<int32_t> teams;
    for (int32_t i = 0; i < lines.count(); ++i)
        teams.push_back(lines.get(i)->team_id);
    return teams;
}

} // namespace

// A list already in order is left as it stands, revision and all, so that
// what was kept of it holds; any other is sorted as before.
TEST(PlayerIo, TheSeasonSortLeavesAListInOrderAsItStands)
{
    const YEAR_ORDER_CASE cases[] = {
        {"one line", {{2030, 3}}, {1}},
        {"in order, one year by position", {{2030, 4}, {2030, 6}, {2031, 2}}, {1, 2, 3}},
        {"one year out of position order", {{2030, 6}, {2030, 4}, {2031, 2}}, {2, 1, 3}},
        {"a year out of order", {{2031, 2}, {2030, 6}, {2031, 4}}, {2, 1, 3}},
        {"the newest first", {{2032, 2}, {2031, 2}, {2030, 2}}, {3, 2, 1}},
        {"out of order only at the end", {{2030, 2}, {2031, 2}, {2032, 2}, {2031, 5}}, {1, 2, 4, 3}},
    };
    for (const YEAR_ORDER_CASE &c : cases) {
        SCOPED_TRACE(c.name);
        PLAYER player;
        // A fielding list, whose one year goes by position, beside a batting
        // list of the same years, whose positions play no part.
        for (size_t i = 0; i < c.lines.size(); ++i) {
            const int32_t team = static_cast<int32_t>(i) + 1;
            add_line_of_year(player.fielding_lines, c.lines[i].first, team);
            player.fielding_lines.get(static_cast<int32_t>(i))->position = c.lines[i].second;
            add_line_of_year(player.batting_lines, c.lines[i].first, team);
        }
        std::vector<int32_t> batting_sorted(c.lines.size());
        for (size_t i = 0; i < batting_sorted.size(); ++i)
            batting_sorted[i] = static_cast<int32_t>(i) + 1;
        std::stable_sort(batting_sorted.begin(), batting_sorted.end(),
                         [&](int32_t a, int32_t b) { return c.lines[a - 1].first < c.lines[b - 1].first; });
        const std::vector<int32_t> fielding_before = team_ids_of(player.fielding_lines);
        const std::vector<int32_t> batting_before = team_ids_of(player.batting_lines);
        const uint32_t fielding_revision = player.fielding_lines.revision();
        const uint32_t batting_revision = player.batting_lines.revision();

        player.sort_season_lines();

        EXPECT_EQ(team_ids_of(player.fielding_lines), c.sorted_teams);
        EXPECT_EQ(team_ids_of(player.batting_lines), batting_sorted);
        EXPECT_EQ(player.fielding_lines.revision() == fielding_revision, fielding_before == c.sorted_teams);
        EXPECT_EQ(player.batting_lines.revision() == batting_revision, batting_before == batting_sorted);
    }
}

namespace {

// The values an old-version record is built with; everything else is 0.
struct OLD_RECORD {
    bool retired = false;
    uint8_t position = 6;
    uint8_t true_vsl_contact = 40;
    uint8_t true_vsr_contact = 60;
    uint8_t true_talent_contact = 80;
    uint8_t second_talent_contact = 0;   // stored 0: the true talent's
    uint8_t second_talent_gap = 1;       // stored 1: stays 1
    uint8_t true_talent_gap = 70;
    uint8_t shown_velocity = 91;
    uint8_t true_slider_talent = 57;
    uint8_t true_cutter = 44;
    uint8_t true_cutter_talent = 48;
    int32_t hidden_number_3 = -5;
    int32_t hidden_number_4 = 0;
    double factors[RATING_FACTOR_COUNT] = {0.9, 0.8, 0.7, 0.6, 0.5, 0.4, 0.3, 0.2, 0.1, 0.05};
    const char *injury_text = "sore";
    int32_t pending_injury_id = 7;
    int16_t aux_22 = 22;
    uint8_t aux_23 = 23;
    uint8_t unavailable_for_draft_lists = 1;
};

// A record of the version written field by field from the stored form's
// description, independent of the reader.
class OLD_BYTES {
public:
    OLD_BYTES &u8(uint8_t value) { return add(value); }
    OLD_BYTES &i16(int16_t value) { return add(value); }
    OLD_BYTES &u16(uint16_t value) { return add(value); }
    OLD_BYTES &i32(int32_t value) { return add(value); }
    OLD_BYTES &f64(double value) { return add(value); }
    OLD_BYTES &zeros(size_t count) { return fill(count, 0); }
    OLD_BYTES &fill(size_t count, uint8_t value)
    {
        bytes.insert(bytes.end(), count, value);
        return *this;
    }
    OLD_BYTES &text(const char *value)
    {
        const std::string text(value);
        i32(static_cast<int32_t>(text.size()));
        bytes.insert(bytes.end(), text.begin(), text.end());
        return *this;
    }
    OLD_BYTES &append(const std::vector<uint8_t> &more)
    {
        bytes.insert(bytes.end(), more.begin(), more.end());
        return *this;
    }
    // A batting set: contact, gap, power, eye, strikeouts, hp.
    OLD_BYTES &batting_set(uint8_t contact, uint8_t gap = 0) { return u8(contact).u8(gap).i16(0).zeros(3); }

    std::vector<uint8_t> bytes;

private:
    template <typename T> OLD_BYTES &add(T value)
    {
        uint8_t raw[sizeof(T)];
        std::memcpy(raw, &value, sizeof(T));
        bytes.insert(bytes.end(), raw, raw + sizeof(T));
        return *this;
    }
};

// Pitches except the cutter with one slider value.
void eleven_pitches(OLD_BYTES &out, uint8_t slider)
{
    out.u8(0).u8(slider).zeros(9);
}

std::vector<uint8_t> old_record_bytes(int version, const OLD_RECORD &record)
{
    OLD_BYTES out;
    PERSON person;
    person.player_id = 9;
    person.retired = record.retired;
    out.append(saved_bytes(person));
    out.text("h1").text("");                  // 2
    out.zeros(6).zeros(16).zeros(17);         // 3, 4, 5
    out.zeros(42);                            // 6
    // The contract stores its player's id; the extension its own (0).
    PLAYER_CONTRACT contract;
    contract.years = 2;
    PLAYER_CONTRACT extension;
    extension.years = 2;
    contract.player_id = 9;
    out.append(saved_bytes(contract)).append(saved_bytes(extension));   // 7
    if (version >= 4 || !record.retired) {
        out.zeros(44);                                                   // 9
        out.zeros(7 * 4);                                                // 10: shown sets
        out.batting_set(0).batting_set(record.true_vsr_contact).batting_set(record.true_vsl_contact);
        out.batting_set(record.true_talent_contact, record.true_talent_gap);
        out.zeros(8).zeros(24).zeros(24);                                // 11, 12, 13
        if (version >= 8) {                                              // 14
            out.zeros(11).zeros(11).zeros(11);
            eleven_pitches(out, record.true_slider_talent);
        }
        if (version >= 9)
            out.zeros(11);                                               // 15
        if (version >= 11)
            out.u8(record.true_cutter).u8(record.true_cutter_talent).zeros(3);   // 16
        out.u8(record.shown_velocity);                                   // 17
        if (version <= 7)
            out.fill(11, 0xEE);
        out.zeros(4);                                                    // 18
        if (version <= 7)
            eleven_pitches(out, record.true_slider_talent);
        out.zeros(3).zeros(28).zeros(6);                                 // 19, 20, 21
    }
    out.u8(record.position).zeros(3);                                    // 22
    out.zeros(54).f64(0);                                                // 23
    out.u8(0).u16(0).zeros(3).i32(0).i16(0).u8(0).i32(0).i32(0).zeros(5).i32(0);   // 24
    out.i32(record.hidden_number_3).i32(record.hidden_number_4).i32(0).zeros(4).i16(0).i16(0);
    if (version <= 7)
        out.u8(record.true_cutter_talent);                              // 25
    out.zeros(10).text("");                                              // 26, 27
    if (version >= 30)
        out.text("").text("");
    out.zeros(11).zeros(8).zeros(6);                                     // 28, 29, 30
    out.zeros(3).u8(record.second_talent_contact).u8(record.second_talent_gap).i16(0).zeros(3);   // 31
    out.zeros(6);                                                        // 32
    if (version >= 16)
        out.i16(0);                                                      // 33
    else
        out.fill(5, 0xEE);
    out.u8(0);                                                           // 34
    if (version >= 5) {
        for (int factor : {0, 4, 1, 2, 3, 5, 6, 7, 8})
            out.f64(record.factors[factor]);                             // 35
    }
    if (version >= 6)
        out.zeros(3);                                                    // 36
    out.zeros(6);                                                        // 37
    if (version >= 7)
        out.zeros(9);                                                    // 38
    for (const auto &[since, size] : std::vector<std::pair<int, size_t>>{{10, 4}, {12, 4}, {13, 2}, {14, 4}, {15, 2}})
        if (version >= since)
            out.zeros(size);                                             // 39 .. 42
    if (version >= 17) {                                                 // 43
        DRAFT_SIGNING_OFFER offer;   // its unset date stored as it reads back
        out.zeros(2).append(saved_bytes(offer)).append(saved_bytes(offer));
    }
    if (version >= 18)
        out.zeros(6);                                                    // 44
    if (version >= 19)
        out.u8(0).text(record.injury_text);                              // 45
    for (const auto &[since, size] : std::vector<std::pair<int, size_t>>{
             {20, 1}, {21, 1}, {22, 2}, {23, 4}, {24, 1}, {25, 4}, {26, 1}, {28, 1}, {29, 1}, {31, 6}, {32, 4},
             {33, 1}, {34, 1}})
        if (version >= since)
            out.zeros(size);                                             // 46 .. 48
    if (version >= 35) {                                                 // 49
        CALENDAR_DATE unset;
        out.i32(record.pending_injury_id).zeros(5).append(saved_bytes(unset));
    }
    if (version >= 36)
        out.zeros(3);                                                    // 50
    if (version >= 37)
        out.f64(record.factors[9]);                                      // 51
    for (const auto &[since, size] : std::vector<std::pair<int, size_t>>{{38, 1}, {39, 2}, {40, 4}, {41, 8}})
        if (version >= since)
            out.zeros(size);
    if (version >= 42)
        out.i16(record.aux_22);
    if (version >= 43)
        out.u8(record.aux_23);
    if (version >= 44)
        out.u8(record.unavailable_for_draft_lists);
    out.i32(0);                                                          // 52
    if (version >= 27)
        out.i32(0);                                                      // 53
    out.zeros(4 * (1 + 3 + 4 + 3 + 3));                                  // 54 .. 58
    if (version >= 3)
        out.zeros(4 * 3);                                                // 59
    return out.bytes;
}

struct READ_OLD {
    PLAYER player;
    bool read_all = false;
};

std::unique_ptr<READ_OLD> read_old_record(int version, const OLD_RECORD &record)
{
    SCOPED_RECORD_VERSIONS versions(RECORD_KIND::PLAYER, version);
    auto result = std::make_unique<READ_OLD>();
    result->read_all = load_from_bytes(result->player, old_record_bytes(version, record));
    return result;
}

} // namespace

TEST(PlayerIo, TheDescribedLayoutIsWhatTheWriterWrites)
{
    SCOPED_RECORD_VERSIONS versions;
    const OLD_RECORD record;
    PLAYER player;
    player.player_id = 9;
    player.historical_id = "h1";
    player.contract.years = 2;
    player.contract_extension.years = 2;
    player.true_batting_ratings.vsr.contact = record.true_vsr_contact;
    player.true_batting_ratings.vsl.contact = record.true_vsl_contact;
    player.true_batting_ratings.talent.contact = record.true_talent_contact;
    player.true_batting_ratings.talent.gap = record.true_talent_gap;
    player.true_pitching_ratings.pitches_talent[PITCH::SLIDER] = record.true_slider_talent;
    player.true_pitching_ratings.pitches[PITCH::CUTTER] = record.true_cutter;
    player.true_pitching_ratings.pitches_talent[PITCH::CUTTER] = record.true_cutter_talent;
    player.pitching_ratings.misc.velocity = record.shown_velocity;
    player.position = record.position;
    player.hidden_number_3 = record.hidden_number_3;
    player.second_batting_talent.gap = record.second_talent_gap;
    for (int factor = 0; factor < RATING_FACTOR_COUNT; ++factor)
        player.rating_factors[factor] = record.factors[factor];
    player.injury_text = record.injury_text;
    player.pending_injury_id = record.pending_injury_id;
    player.aux_22 = record.aux_22;
    player.aux_23 = record.aux_23;
    player.unavailable_for_draft_lists = record.unavailable_for_draft_lists;
    EXPECT_EQ(first_difference(saved_bytes(player), old_record_bytes(PLAYER_VERSION_OVERALL_AS_PLAYED, record)), -1);
}

TEST(PlayerIo, OldVersionsReadTheirOwnLayout)
{
    const OLD_RECORD record;
    for (int version = 1; version <= PLAYER_VERSION_OVERALL_AS_PLAYED; ++version) {
        SCOPED_TRACE(version);
        std::unique_ptr<READ_OLD> read = read_old_record(version, record);
        ASSERT_TRUE(read->read_all);
        const PLAYER &player = read->player;
        EXPECT_EQ(player.position, record.position);
        EXPECT_EQ(player.true_batting_ratings.talent.contact, record.true_talent_contact);
        EXPECT_EQ(player.pitching_ratings.misc.velocity, record.shown_velocity);
        EXPECT_EQ(player.true_pitching_ratings.pitches_talent[PITCH::SLIDER], record.true_slider_talent);
        EXPECT_EQ(player.true_pitching_ratings.pitches_talent[PITCH::CUTTER],
                  version <= 7 || version >= 11 ? record.true_cutter_talent : 0);
        EXPECT_EQ(player.true_pitching_ratings.pitches[PITCH::CUTTER], version >= 11 ? record.true_cutter : 0);
        EXPECT_STREQ(player.injury_text.c_str(), version >= 19 ? record.injury_text : "");
        EXPECT_EQ(player.pending_injury_id, version >= 35 ? record.pending_injury_id : 0);
        EXPECT_EQ(player.aux_22, version >= 42 ? record.aux_22 : 0);
        EXPECT_EQ(player.unavailable_for_draft_lists, version >= 44 ? record.unavailable_for_draft_lists : 0);
        EXPECT_EQ(player.contract.player_id, 9);
        if (version >= 5) {
            EXPECT_EQ(player.rating_factors[4], record.factors[4]);
            EXPECT_EQ(player.rating_factors[9], version >= 37 ? record.factors[9] : 0);
        }
        // A second talent stored 0 reads the true talent's; 1 stays.
        EXPECT_EQ(player.second_batting_talent.contact, record.true_talent_contact);
        EXPECT_EQ(player.second_batting_talent.gap, 1);
        EXPECT_GE(player.hidden_number_3, 1);
        EXPECT_LE(player.hidden_number_3, 10000000);
        EXPECT_EQ(player.hidden_number_4, 0);
    }
}

TEST(PlayerIo, ARetiredPlayerOfVersionThreeHasNoRatings)
{
    OLD_RECORD record;
    record.retired = true;
    for (int version : {3, 4}) {
        SCOPED_TRACE(version);
        std::unique_ptr<READ_OLD> read = read_old_record(version, record);
        ASSERT_TRUE(read->read_all);
        EXPECT_EQ(read->player.position, record.position);
        const uint8_t expected_contact = version == 3 ? 0 : record.true_talent_contact;
        EXPECT_EQ(read->player.true_batting_ratings.talent.contact, expected_contact);
        if (version == 3) {
            EXPECT_EQ(read->player.true_batting_ratings.vsr.contact, 0);
        }
        EXPECT_EQ(read->player.pitching_ratings.misc.velocity, version == 3 ? 0 : record.shown_velocity);
    }
}

TEST(PlayerIo, VersionFourDerivesTheFactorsAndFiveReadsThem)
{
    const OLD_RECORD record;
    std::unique_ptr<READ_OLD> four = read_old_record(4, record);
    ASSERT_TRUE(four->read_all);
    // The contact ratio from the splits, and vsR rebuilt from it.
    EXPECT_NEAR(four->player.rating_factors[SPLIT_RATIO_CONTACT],
                static_cast<double>(record.true_vsr_contact) / record.true_vsl_contact, 1e-9);
    std::unique_ptr<READ_OLD> five = read_old_record(5, record);
    ASSERT_TRUE(five->read_all);
    for (int factor = 0; factor < RATING_FACTOR_COUNT - 1; ++factor)
        EXPECT_EQ(five->player.rating_factors[factor], record.factors[factor]) << factor;
    EXPECT_EQ(five->player.rating_factors[9], 0);
}

TEST(PlayerIo, EveryCutOfARecordFails)
{
    SCOPED_RECORD_VERSIONS versions;
    PLAYER player;
    fill_player(player);
    const std::vector<uint8_t> bytes = player_bytes(player);
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        MEMORY_DEVICE device(bytes.data(), cut);
        PLAYER read;
        ASSERT_FALSE(read.get_from_data_device(&device)) << "cut at " << cut;
    }
}

TEST(PlayerIo, TeamFileBlockKeepsItsFieldsAndTheContractLength)
{
    PLAYER player;
    player.team_id = 4;
    player.last_league_id = 2;
    player.position = 7;
    player.years_protected_from_rule_5 = 3;
    player.strategy_never_defensive_sub_for = 1;
    player.uniform_number = 44;
    player.contract.option_type[1] = 2;
    player.contract.years = 0;
    player.strategy_lock_to_team = 1;
    player.changed = 1;
    player.aux_13 = -13;
    player.draft_offer_2.flag_5 = 1;
    // An unset date reads back as the 1st of no month; set ones stay.
    player.draft_offer_1.date.set_date(CALENDAR_MONTH(7), CALENDAR_YEAR(2031), CALENDAR_DAY(4));
    player.draft_offer_2.date.set_date(CALENDAR_MONTH(8), CALENDAR_YEAR(2031), CALENDAR_DAY(5));
    MEMORY_DEVICE written;
    ASSERT_TRUE(player.put_to_team_file(&written));
    const std::vector<uint8_t> bytes = written.contents();

    PLAYER read;
    read.contract.years = 5;
    MEMORY_DEVICE device(bytes);
    ASSERT_TRUE(read.get_from_team_file(&device));
    EXPECT_EQ(device.tell(), device.size());
    EXPECT_EQ(read.contract.years, 5);   // a stored 0 keeps his own
    EXPECT_EQ(read.team_id, 4);
    EXPECT_EQ(read.last_league_id, 2);
    EXPECT_EQ(read.years_protected_from_rule_5, 3);
    EXPECT_EQ(read.strategy_never_defensive_sub_for, 1);
    EXPECT_EQ(read.uniform_number, 44);
    EXPECT_EQ(read.contract.option_type[1], 2);
    EXPECT_EQ(read.aux_13, -13);
    EXPECT_EQ(read.draft_offer_2.flag_5, 1);
    read.contract.years = 0;
    MEMORY_DEVICE again;
    ASSERT_TRUE(read.put_to_team_file(&again));
    EXPECT_EQ(first_difference(again.contents(), bytes), -1);
    // The thirteen reserved bytes are written as zeros and skipped: bytes
    // there do not reach any field.
    std::vector<uint8_t> marked = bytes;
    const size_t reserved_end = marked.size() - (1 + 2 + 2 * (DRAFT_SIGNING_OFFER::STORED_SIZE + 1));
    for (size_t i = reserved_end - 13; i < reserved_end; ++i) {
        EXPECT_EQ(marked[i], 0);
        marked[i] = 0xAB;
    }
    PLAYER skipped;
    MEMORY_DEVICE marked_device(marked);
    ASSERT_TRUE(skipped.get_from_team_file(&marked_device));
    MEMORY_DEVICE rewritten;
    ASSERT_TRUE(skipped.put_to_team_file(&rewritten));
    EXPECT_EQ(first_difference(rewritten.contents(), bytes), -1);
}

// The stats parts of his values are kept as stored, 0 too, so that a read
// gives his values back without working them out from the league's scales
// anew.
TEST(PlayerIo, AReadKeepsEveryStoredStatsPart)
{
    SCOPED_RECORD_VERSIONS versions;
    struct CASE {
        int16_t overall_part;
        int16_t pitching_part;
    };
    for (const CASE &stored : {CASE{120, -35}, CASE{0, 64}, CASE{0, 0}}) {
        SCOPED_TRACE(stored.overall_part);
        PLAYER player;
        player.values.stats_value = stored.overall_part;
        player.values.pitching_stats_value = stored.pitching_part;
        PLAYER read;
        ASSERT_TRUE(load_from_bytes(read, player_bytes(player)));
        EXPECT_EQ(read.values.stats_value, stored.overall_part);
        EXPECT_EQ(read.values.pitching_stats_value, stored.pitching_part);
        EXPECT_EQ(read.stats_value_valid, 1);
        EXPECT_EQ(read.pitching_stats_value_valid, 1);
    }
}
