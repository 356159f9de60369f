// coach_test.cpp - the coach's stored record in every version, his team-file
// block, derived and career ratings, history queries and id remapping.
#include "model/people/coach.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/links/id_change_table.h"
#include "model/world/record_versions.h"
#include "support/memory_device.h"
#include "support/scoped_record_versions.h"
#include "support/stored_bytes.h"

namespace {

// Losses are derived from the other two numbers: 90 wins in 162 games gives 72. A test that needs
// another league, occupation or playoff result changes the row afterwards.
std::unique_ptr<TEAM_HISTORY> history_row(int32_t year, int32_t team_id, int wins, int games, int place = 4)
{
    auto row = std::make_unique<TEAM_HISTORY>(0);
    row->year = year;
    row->team_id = team_id;
    row->league_id = 100;
    row->g = static_cast<int16_t>(games);
    row->w = static_cast<int16_t>(wins);
    row->l = static_cast<int16_t>(games - wins);
    row->position_in_division = static_cast<uint8_t>(place);
    return row;
}

COACH_TASK task(int32_t type, int32_t data, int32_t days)
{
    COACH_TASK made;
    made.busy = 1;
    made.flag = 0;
    made.type = type;
    made.data = data;
    made.days_left = days;
    return made;
}

// Every field of the coach's part set to a value of its own.
std::unique_ptr<COACH> sample_coach()
{
    auto coach = std::make_unique<COACH>();
    coach->player_id = 12;
    coach->date_of_birth.set_date(CALENDAR_MONTH(7), CALENDAR_YEAR(1970), CALENDAR_DAY(4));
    coach->team_id = 3;
    coach->last_team_id = 4;
    coach->organization_id = 3;
    coach->league_id = 100;
    coach->contract_salary = 0x01020304;
    coach->contract_years = 3;
    coach->contract_extension_salary = 0x05060708;
    coach->contract_extension_years = 2;
    // The nineteen skills get 101 to 119 in the order listed. The round-trip test expects that run
    // of numbers in the record, so the list has to follow the stored order.
    int16_t skill = 101;
    for (int16_t *field : {&coach->handle_players, &coach->handle_rookies, &coach->handle_veterans, &coach->heal_arms,
                           &coach->heal_back, &coach->heal_legs, &coach->heal_other, &coach->heal_rest,
                           &coach->scout_amateur_preference, &coach->scout_major, &coach->scout_minor,
                           &coach->scout_amateur, &coach->scout_international, &coach->strategy_knowledge,
                           &coach->teach_fielding, &coach->teach_hitting, &coach->teach_pitching,
                           &coach->skill_spare_1, &coach->skill_spare_2})
        *field = skill++;
    int32_t tendency = 1001;
    for (int32_t *field : {&coach->bunt, &coach->bunt_hit, &coach->closer, &coach->corners_in, &coach->guard_lines,
                           &coach->hit_run, &coach->run_hit, &coach->hold_runner, &coach->hook_relief,
                           &coach->hook_start, &coach->infield_in, &coach->intentional_walk, &coach->lr_matchup,
                           &coach->outfield_in, &coach->pinchhit_pitch, &coach->pinchhit_pos, &coach->pinchrun,
                           &coach->pitch_around, &coach->running, &coach->shift_if, &coach->shift_of,
                           &coach->squeeze, &coach->stealing, &coach->favor_avg_to_obp,
                           &coach->favor_defense_to_offense, &coach->favor_speed_to_power,
                           &coach->favor_veterans_to_prospects, &coach->favor_pitching_to_hitting})
        *field = tendency++;
    uint8_t value = 201;
    for (uint8_t *field : {&coach->num_hitters, &coach->num_pitchers, &coach->doctor_value,
                           &coach->hitting_coach_value, &coach->manager_value, &coach->pitching_coach_value,
                           &coach->scout_value})
        *field = value++;
    // The data number is an id whose kind depends on the task type: team 7 here, player 8 and
    // nation 9 below. The remap test relies on them.
    coach->current_task = task(TASK_SCOUT_TEAM, 7, 5);
    coach->position = COACH_SCOUTING_DIRECTOR;
    coach->experience = 9;
    coach->occupation = 6;
    coach->seed_1 = 4321;
    coach->seed_2 = 65535;
    coach->quick_left = 0x0102;
    coach->former_player_id = 77;
    coach->tasks.push_back(std::make_unique<COACH_TASK>(task(TASK_SCOUT_PLAYER, 8, 2)));
    coach->tasks.push_back(std::make_unique<COACH_TASK>(task(TASK_SCOUT_NATION, 9, 30)));
    coach->standing_task = task(TASK_SCOUT_NEXT_OPPONENT, 0, 1);
    coach->repeat_tasks = 0;
    coach->current_task_index = 1;
    coach->history.push_back(history_row(2030, 3, 90, 162));
    auto offer = std::make_unique<COACH_CONTRACT>();
    offer->salary = 500000;
    offer->years = 2;
    offer->offering_team_id = 5;
    offer->job_team_id = 5;
    offer->coach_id = 12;
    offer->staff_slot = 6;
    offer->offer_date.set_date(CALENDAR_MONTH(11), CALENDAR_YEAR(2030), CALENDAR_DAY(20));
    coach->offers.push_back(std::move(offer));
    // A new coach has both flags at 1, as the version 2 case below shows. Storing 0 tells a flag
    // that was read from one left at its default.
    coach->auto_scout_opponent = 0;
    coach->send_opponent_report = 0;
    coach->historical_id.set("smithjo01");
    return coach;
}

// A stored task takes 14 bytes: two single bytes and three 32-bit numbers. Size sums further down
// rely on that figure.
void add_task_bytes(STORED_BYTES *bytes, const COACH_TASK &stored)
{
    bytes->u8(stored.busy).u8(stored.flag).i32(stored.type).i32(stored.data).i32(stored.days_left);
}

// The qualified call runs the base class's writer alone, giving the bytes ahead of the coach's own
// part. The check is an EXPECT because ASSERT cannot be used in a function that returns a value.
std::vector<uint8_t> person_part_bytes(COACH &coach)
{
    MEMORY_DEVICE device;
    EXPECT_TRUE(coach.PERSON::put_to_data_device(&device));
    return device.contents();
}

std::vector<uint8_t> client_bytes(DATA_DEVICE_CLIENT &client)
{
    return saved_bytes(client);
}

std::unique_ptr<COACH> read_coach(const std::vector<uint8_t> &bytes)
{
    auto coach = std::make_unique<COACH>();
    if (!load_from_bytes(*coach, bytes))
        return nullptr;
    return coach;
}

} // namespace

// Builds the expected record by hand: the person's part, the fixed fields, the task queue, the
// standing task, then history, offers and the tail. The reader is fed this hand-built copy and not
// the writer's output, so matching mistakes in writer and reader cannot hide each other.
TEST(CoachIo, CurrentVersionWritesTheStoredOrderAndRoundTripsExactly)
{
    std::unique_ptr<COACH> coach = sample_coach();
    std::vector<uint8_t> expected = person_part_bytes(*coach);
    STORED_BYTES part;
    part.i32(0x01020304).u8(3).i32(0x05060708).u8(2);
    for (int16_t skill = 101; skill < 120; ++skill)
        part.i16(skill);
    for (int32_t tendency = 1001; tendency < 1029; ++tendency)
        part.i32(tendency);
    for (int value = 201; value < 208; ++value)
        part.u8(static_cast<uint8_t>(value));
    add_task_bytes(&part, coach->current_task);
    part.u8(COACH_SCOUTING_DIRECTOR).u8(9).u8(6).i32(4321).i32(65535).u16(0x0102).i32(77);
    part.i32(2);
    add_task_bytes(&part, *coach->tasks[0]);
    add_task_bytes(&part, *coach->tasks[1]);
    add_task_bytes(&part, coach->standing_task);
    part.u8(0).i16(1);
    std::vector<uint8_t> history = client_bytes(*coach->history[0]);
    std::vector<uint8_t> offer = client_bytes(*coach->offers[0]);
    expected.insert(expected.end(), part.bytes().begin(), part.bytes().end());
    STORED_BYTES count_one;
    count_one.i32(1);
    expected.insert(expected.end(), count_one.bytes().begin(), count_one.bytes().end());
    expected.insert(expected.end(), history.begin(), history.end());
    expected.insert(expected.end(), count_one.bytes().begin(), count_one.bytes().end());
    expected.insert(expected.end(), offer.begin(), offer.end());
    STORED_BYTES tail;
    tail.zeros(71).u8(0).u8(0).text("smithjo01");
    expected.insert(expected.end(), tail.bytes().begin(), tail.bytes().end());

    EXPECT_EQ(saved_bytes(*coach), expected);
    std::unique_ptr<COACH> copy = read_coach(expected);
    ASSERT_TRUE(copy);
    const std::vector<uint8_t> again = saved_bytes(*copy);
    ASSERT_EQ(again.size(), expected.size());
    for (size_t i = 0; i < again.size(); ++i)
        ASSERT_EQ(again[i], expected[i]) << "byte " << i << " of " << again.size();
    EXPECT_EQ(copy->tasks.size(), 2u);
    EXPECT_EQ(copy->tasks[1]->flag, 0);
    EXPECT_STREQ(copy->historical_id.c_str(), "smithjo01");
    EXPECT_EQ(copy->offers[0]->value, 0);

    // The result -1 means that no shortened copy loads: a cut record has to fail, not pass as a
    // half-filled coach.
    EXPECT_EQ(first_truncation_that_reads(expected, [] { return std::make_unique<COACH>(); }), -1);
}

// Older records are made by cutting the current one short, which works because the fields they
// lack sit at its end. A new field stored elsewhere would need another way of building these
// bytes.
TEST(CoachIo, OlderVersionsLeaveTheirNewerFieldsAtDefaults)
{
    std::unique_ptr<COACH> coach = sample_coach();
    const std::vector<uint8_t> current = saved_bytes(*coach);
    const size_t historical_id_size = 4 + 9;
    // Version 3 ends before the historical id, version 2 before both flags.
    const std::vector<uint8_t> version_3(current.begin(), current.end() - historical_id_size);
    const std::vector<uint8_t> version_2(version_3.begin(), version_3.end() - 2);

    {
        SCOPED_RECORD_VERSIONS versions(RECORD_KIND::COACH, 3);
        std::unique_ptr<COACH> read = read_coach(version_3);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->auto_scout_opponent, 0);
        EXPECT_EQ(read->send_opponent_report, 0);
        EXPECT_TRUE(read->historical_id.is_empty());
    }
    {
        SCOPED_RECORD_VERSIONS versions(RECORD_KIND::COACH, 2);
        std::unique_ptr<COACH> read = read_coach(version_2);
        ASSERT_TRUE(read);
        // The sample stored 0, so 1 can only be the default, left alone because version 2 does not
        // hold the flags.
        EXPECT_EQ(read->auto_scout_opponent, 1);
        EXPECT_EQ(read->send_opponent_report, 1);
        EXPECT_TRUE(read->historical_id.is_empty());
        EXPECT_EQ(read->former_player_id, 77);
        EXPECT_EQ(first_truncation_that_reads(version_2, [] { return std::make_unique<COACH>(); }), -1);
    }
    {
        // The bytes are a complete current record; the version number alone makes the coach refuse
        // it.
        SCOPED_RECORD_VERSIONS versions(RECORD_KIND::COACH, 5);
        COACH refused;
        MEMORY_DEVICE device(current);
        EXPECT_FALSE(refused.get_from_data_device(&device));
    }
}

TEST(CoachIo, ForgedListCountFailsWithoutAllocating)
{
    std::unique_ptr<COACH> coach = sample_coach();
    coach->tasks.clear();
    coach->history.clear();
    coach->offers.clear();
    std::vector<uint8_t> bytes = saved_bytes(*coach);
    // The queue count follows the fixed part; find it as the int32 0 before
    // the standing task's busy byte 1 and flag 0.
    const size_t tail = 4 + 14 + 1 + 2 + 4 + 4 + 71 + 2 + 4 + 9;
    const size_t count_at = bytes.size() - tail;
    ASSERT_EQ(bytes[count_at], 0);
    // The number is stored low byte first, so the fourth byte is the highest. 0x7F keeps the count
    // positive, so a check for negative counts would not catch it.
    bytes[count_at + 3] = 0x7F;   // about two thousand million tasks
    // A device that knows its size lets the count be held against the bytes left; with one that
    // does not, the reader has to fail when the data runs out.
    for (bool knows_size : {true, false}) {
        COACH read;
        MEMORY_DEVICE device(bytes, knows_size);
        EXPECT_FALSE(read.get_from_data_device(&device));
    }
}

TEST(CoachTeamFile, BlockRoundTripsAndReplacesTheQueue)
{
    std::unique_ptr<COACH> coach = sample_coach();
    coach->changed = 1;
    MEMORY_DEVICE device;
    ASSERT_TRUE(coach->write_team_file_block(&device));
    const std::vector<uint8_t> block = device.contents();
    // The sum is 121 bytes. The terms of 14 are single tasks and 2 * 14 is the sample's queue, so
    // the size changes with the queue's length.
    EXPECT_EQ(block.size(), 6u * 4 + 1 + 4 + 1 + 4 + 1 + 14 + 3 + 4 + 2 * 14 + 14 + 2 + 2 + 18 + 1);

    COACH read;
    // A leftover task that must be gone afterwards: reading replaces the queue, where appending
    // would leave three tasks with this one first.
    read.tasks.push_back(std::make_unique<COACH_TASK>(task(TASK_SCOUT_LEAGUE, 1, 1)));
    MEMORY_DEVICE input(block);
    ASSERT_TRUE(read.read_team_file_block(&input));
    // Reading has to stop exactly at the block's end, or data following it would be read from the
    // wrong place.
    EXPECT_EQ(input.tell(), input.size());
    ASSERT_EQ(read.tasks.size(), 2u);
    EXPECT_EQ(read.tasks[0]->type, TASK_SCOUT_PLAYER);
    EXPECT_EQ(read.team_id, 3);
    EXPECT_EQ(read.contract_extension_salary, 0x05060708);
    EXPECT_EQ(read.current_task_index, 1);
    MEMORY_DEVICE again;
    ASSERT_TRUE(read.write_team_file_block(&again));
    EXPECT_EQ(again.contents(), block);

    EXPECT_EQ(first_cut_that_reads(block.size(),
                                   [&](size_t cut) {
                                       COACH partial;
                                       MEMORY_DEVICE cut_device(block.data(), cut);
                                       return partial.read_team_file_block(&cut_device);
                                   }),
              -1);
}

TEST(CoachRatings, CareerRatingAndManagerValue)
{
    struct CASE {
        const char *name;
        int rows;
        int wins;
        int place;
        int expected;
    };
    // Below three rows the rating is the number of rows. From three on, the mean score per row
    // picks a step: 15 points over three rows is 5 and gives 6, while place 0 brings 30 points, a
    // mean of 10, and gives 7.
    const CASE cases[] = {
        {"no rows", 0, 81, 4, 0},
        {"one row", 1, 81, 4, 1},
        {"two rows", 2, 81, 4, 2},
        {"three .500 rows in fourth place", 3, 81, 4, 6},   // s 15, mean 5, step 6
        {"place 0 earns the 5 points", 3, 81, 0, 7},        // s 30, mean 10, step 7
        {"seven poor rows", 7, 50, 4, 3},
    };
    for (const CASE &test : cases) {
        SCOPED_TRACE(test.name);
        COACH coach;
        for (int row = 0; row < test.rows; ++row)
            coach.history.push_back(history_row(2020 + row, 3, test.wins, 162, test.place));
        EXPECT_EQ(coach.calc_career_rating(), test.expected);
    }

    COACH strong;
    strong.teach_hitting = strong.teach_pitching = strong.teach_fielding = strong.handle_players = 200;
    for (int row = 0; row < 7; ++row) {
        strong.history.push_back(history_row(2020 + row, 3, 150, 162, 1));
        strong.history.back()->won_playoffs = 1;
    }
    ASSERT_EQ(strong.calc_career_rating(), 10);
    strong.calc_derived_ratings();
    // The 133 is the four skills over six, 800 / 6 = 133.3; the career rating supplies the rest.
    EXPECT_EQ(strong.manager_value, 233);   // 133 + 10 x 10
    // Doubled skills give 1600 / 6 = 266.7 plus 100, which is past the cap.
    strong.teach_hitting = strong.teach_pitching = strong.teach_fielding = strong.handle_players = 400;
    strong.calc_derived_ratings();
    EXPECT_EQ(strong.manager_value, MAX_MANAGER_VALUE);

    // Without history the career rating is 0, so the manager value shows the skills alone: 100 +
    // 61 + 1 = 162, over 6.
    COACH skills;
    skills.teach_hitting = 100;
    skills.teach_pitching = 61;
    skills.handle_players = 1;
    skills.scout_amateur = 10;
    skills.scout_major = 20;
    skills.scout_minor = 30;
    skills.scout_international = 40;
    skills.heal_legs = 1;
    skills.heal_arms = 1;
    skills.heal_back = 1;
    skills.heal_other = 0;
    skills.heal_rest = 0;
    skills.calc_derived_ratings();
    EXPECT_EQ(skills.manager_value, 27);         // 162 / 6
    // The teaching skill counts three times and player handling once: 3 x 61 + 1 = 184, and for
    // hitting 3 x 100 + 1 = 301.
    EXPECT_EQ(skills.pitching_coach_value, 46);  // 184 / 4
    EXPECT_EQ(skills.hitting_coach_value, 75);   // 301 / 4 = 75.25
    EXPECT_EQ(skills.scout_value, 21);           // 190 / 9 = 21.1
    // Rounded to the nearest whole number; cutting off 0.6 would give 0.
    EXPECT_EQ(skills.doctor_value, 1);           // 3 / 5 = 0.6
}

// The last argument asks for a missing row to be created. Experience grows when a new row opens a
// season the coach had none for, so a repeat call or a second team in 2030 leaves it at 1.
TEST(CoachHistory, RowsQueriesAndExperience)
{
    COACH coach;
    TEAM_HISTORY *first = coach.get_history_entry(2030, 3, true);
    ASSERT_TRUE(first);
    EXPECT_EQ(coach.experience, 1);
    EXPECT_EQ(coach.get_history_entry(2030, 3, true), first);
    EXPECT_EQ(coach.experience, 1);
    ASSERT_TRUE(coach.get_history_entry(2030, 4, true));   // a second team that season
    EXPECT_EQ(coach.history.size(), 2u);
    EXPECT_EQ(coach.experience, 1);
    EXPECT_FALSE(coach.get_history_entry(2031, 3, false));
    EXPECT_EQ(coach.history.size(), 2u);
    coach.get_history_entry(2031, 3, true);
    EXPECT_EQ(coach.experience, 2);

    coach.history.clear();
    // The four rows differ in what the queries filter on: 2028 and 2029 are major seasons in
    // league 100, 2030 is in that league but not major, and 2031 is in league 200.
    coach.history.push_back(history_row(2028, 3, 90, 162));
    coach.history.push_back(history_row(2029, 3, 60, 100));
    coach.history.push_back(history_row(2030, 4, 10, 20));
    coach.history[2]->occupation = 1;   // not a major-league season
    coach.history.push_back(history_row(2031, 4, 5, 10));
    coach.history[3]->league_id = 200;
    HISTORY_TOTALS totals;
    coach.sum_history(&totals, false, 0);
    EXPECT_EQ(totals.games, 292);
    EXPECT_EQ(totals.wins, 165);
    // Major seasons in league 100 leave 2028 and 2029, with 72 + 40 losses. The totals object is
    // used again, so the call must start from zero and not add to the earlier 292 games.
    coach.sum_history(&totals, true, 100);
    EXPECT_EQ(totals.games, 262);
    EXPECT_EQ(totals.losses, 112);
    EXPECT_DOUBLE_EQ(totals.winning_pct, 150.0 / 262);
    // League 0 stands for any league, here and in the year queries below.
    EXPECT_TRUE(coach.has_major_history(0));
    EXPECT_TRUE(coach.has_major_history(200));
    EXPECT_FALSE(coach.has_major_history(300));
    EXPECT_EQ(coach.first_year_in_league(100), 2028);
    EXPECT_EQ(coach.last_year_in_league(100), 2029);   // 2030 is no major season
    EXPECT_EQ(coach.last_year_in_league(0), 2031);
    EXPECT_EQ(coach.first_year_in_league(300), 0);
    // Unlike the first and last year, this count takes in 2030 although it is no major season.
    EXPECT_EQ(coach.count_seasons_in_league(100), 3);
    EXPECT_EQ(coach.count_seasons_with_team(4), 2);
}

// Three years raise 100,000 to 130,000, and slot 8 multiplies that by 4 where slot 7 multiplies by
// 2. The result is both returned and kept in the offer.
TEST(CoachOffers, ValueIsMoneyTimesTheSlotWeight)
{
    COACH coach;
    COACH_CONTRACT offer;
    offer.salary = 100000;
    offer.years = 0;   // no bonus
    offer.staff_slot = 7;
    EXPECT_EQ(coach.calc_offer_value(&offer), 200000);
    EXPECT_EQ(offer.value, 200000);
    offer.years = 3;
    offer.staff_slot = 8;
    EXPECT_EQ(coach.calc_offer_value(&offer), 4 * 130000);
    // The weighted amount no longer fits 32 bits, so it must stop at the largest value and not
    // wrap round.
    offer.salary = INT32_MAX;
    EXPECT_EQ(coach.calc_offer_value(&offer), INT32_MAX);
}

TEST(CoachIds, RemapReachesEveryStoredId)
{
    std::unique_ptr<COACH> coach = sample_coach();
    coach->nation_id = 40;
    coach->city_of_birth_id = 50;
    ID_CHANGE_TABLE table;
    // The new id comes first and the old one second: team 3 becomes 31. Swapped arguments would
    // leave the coach's ids unchanged, since he holds none of the new ones.
    table.add(ID_KIND::TEAM, 31, 3);
    table.add(ID_KIND::TEAM, 35, 5);
    table.add(ID_KIND::TEAM, 37, 7);
    table.add(ID_KIND::PLAYER, 78, 77);
    table.add(ID_KIND::PLAYER, 88, 8);
    table.add(ID_KIND::COACH, 13, 12);
    table.add(ID_KIND::NATION, 41, 40);
    table.add(ID_KIND::NATION, 99, 9);
    table.add(ID_KIND::CITY, 51, 50);
    table.add(ID_KIND::LEAGUE, 101, 100);
    coach->remap_ids(&table);
    EXPECT_EQ(coach->team_id, 31);
    EXPECT_EQ(coach->organization_id, 31);
    EXPECT_EQ(coach->league_id, 101);
    EXPECT_EQ(coach->nation_id, 41);
    EXPECT_EQ(coach->city_of_birth_id, 51);
    EXPECT_EQ(coach->former_player_id, 78);
    // The task type decides the kind of id looked up: 7 as a team, 8 as a player, 9 as a nation.
    EXPECT_EQ(coach->current_task.data, 37);
    EXPECT_EQ(coach->tasks[0]->data, 88);
    EXPECT_EQ(coach->tasks[1]->data, 99);
    // This task names no id, and its 0 has to stay 0.
    EXPECT_EQ(coach->standing_task.data, 0);
    EXPECT_EQ(coach->offers[0]->offering_team_id, 35);
    EXPECT_EQ(coach->offers[0]->job_team_id, 35);
    EXPECT_EQ(coach->offers[0]->coach_id, 13);
}
