// human_manager_test.cpp - the manager's stored record in every version that
// changed its layout, his team-file block, lists, marks, reminders and
// career rating.
#include "model/people/human_manager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/utility_functions.h"
#include "app/utility_settings.h"
#include "model/links/id_change_table.h"
#include "model/people/manager_rights.h"
#include "model/world/database.h"
#include "model/world/mail_message.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "platform/config_file.h"
#include "model/world/record_versions.h"
#include "support/loaded_league.h"
#include "support/memory_device.h"
#include "support/scoped_record_versions.h"
#include "support/stored_bytes.h"
#include "support/test_home.h"
#include "ui/game/pending_notice.h"
#include "utilities/game_random.h"

namespace {

// Builds a season without ties: half the games are won, rounded down, and the rest are lost. 162
// games give 81-81, exactly .500, which the rating and winning percentage tests count on.
std::unique_ptr<TEAM_HISTORY> human_manager_history_row(int32_t year, int32_t team_id, int games,
                                                        int32_t league_id = 100)
{
    auto row = std::make_unique<TEAM_HISTORY>(0);
    row->year = year;
    row->team_id = team_id;
    row->league_id = league_id;
    row->g = static_cast<int16_t>(games);
    row->w = static_cast<int16_t>(games / 2);
    row->l = static_cast<int16_t>(games - games / 2);
    return row;
}

// The reminder is switched on at once. days_left is the countdown that send_reminders works
// through, and a repeating note starts it again after it has fired.
std::unique_ptr<MANAGER_NOTE> human_manager_note(const char *title, int32_t days_left, bool repeat)
{
    auto made = std::make_unique<MANAGER_NOTE>();
    made->title.set(title);
    made->reminder_on = 1;
    made->repeat = repeat ? 1 : 0;
    made->days_left = days_left;
    return made;
}

// Fills a manager with values that mostly differ from each other and from the defaults, such as
// rights code 77 against 20, so that a field lost or swapped in storage shows up. Other tests rely
// on the exact ids: player_id 2 owns the mail entries, and the teams, shortlists and recent
// players are looked up again after the remap.
std::unique_ptr<HUMAN_MANAGER> sample_manager()
{
    auto manager = std::make_unique<HUMAN_MANAGER>();
    manager->player_id = 2;
    manager->team_id = 5;
    manager->manager_key.set("QZXmanagerKeyOfTwentyOne");
    manager->email_address.set("gm@example.invalid");
    manager->online_user_name.set("slugger");
    manager->online_user_id = 424242;
    manager->value_a = 11;
    manager->flag_a = 12;
    manager->experience = 13;
    manager->shops_left_today = 1;
    manager->value_b = 14;
    manager->on_vacation = 1;
    // The two arrays never agree at the same index, so reading one in place of the other fails.
    // Control 6 becomes 7 for the team and 17 for the vacation; the team file test looks for that
    // 7.
    for (int kind = 0; kind < MANAGER_CONTROL_COUNT; ++kind) {
        manager->team_controls[kind] = static_cast<uint8_t>(kind + 1);
        manager->vacation_controls[kind] = static_cast<uint8_t>(kind + 11);
    }
    manager->stop_on_dtd_injury = 1;
    manager->stop_on_injury = 0;
    manager->stop_on_personal_message = 0;
    manager->stop_on_trade_proposal = 0;
    manager->stop_on_dl_eligible = 0;
    manager->stop_on_minor_injuries = 1;
    manager->injury_threshold = 6;
    manager->dtd_threshold = 30;
    // The password is kept as a salted hash, so tests compare the stored strings of two managers
    // and not the text "secret".
    manager->set_password("secret");
    manager->use_password = 1;
    manager->flag_b = 2;
    manager->needs_setup = 1;
    manager->cannot_be_fired = 1;
    manager->rights_code = 77;
    manager->time_zone = 5.5f;
    manager->news_scope = 5;
    manager->news_shortlisted = 0;
    manager->flag_f = 0;
    for (int i = 0; i < MANAGER_NEWS_SUBSCRIPTIONS; ++i)
        manager->news_subscriptions[i] = static_cast<uint8_t>(i % 2);
    manager->act_as_gm_only = 1;
    manager->has_job = 1;
    manager->active_manager = 0;
    manager->firing_exemptions[1] = 1;
    manager->seed_1 = 100;
    manager->seed_2 = 200;
    manager->expectation_score = -3;
    manager->player_shortlist = {7, 8};
    manager->coach_shortlist = {9};
    manager->recent_players = {3, 4, 5};
    manager->history.push_back(human_manager_history_row(2030, 5, 162));
    manager->notes.push_back(human_manager_note("Call the agent", 3, false));
    TEAM_MARK mark;
    mark.date.set_date(CALENDAR_MONTH(4), CALENDAR_YEAR(2031), CALENDAR_DAY(2));
    mark.team_id = 6;
    manager->team_marks.push_back(mark);
    return manager;
}

// Compares field by field what a load brought back with what was saved. A failed ASSERT leaves
// just this helper, and the calling test goes on with its own checks.
void expect_same_manager(const HUMAN_MANAGER &read, const HUMAN_MANAGER &saved)
{
    EXPECT_STREQ(read.manager_key.c_str(), saved.manager_key.c_str());
    EXPECT_STREQ(read.email_address.c_str(), saved.email_address.c_str());
    EXPECT_STREQ(read.online_user_name.c_str(), saved.online_user_name.c_str());
    EXPECT_EQ(read.online_user_id, saved.online_user_id);
    EXPECT_STREQ(read.password.c_str(), saved.password.c_str());
    EXPECT_EQ(read.experience, saved.experience);
    EXPECT_EQ(read.value_b, saved.value_b);
    for (int kind = 0; kind < MANAGER_CONTROL_COUNT; ++kind) {
        EXPECT_EQ(read.team_controls[kind], saved.team_controls[kind]) << kind;
        EXPECT_EQ(read.vacation_controls[kind], saved.vacation_controls[kind]) << kind;
    }
    EXPECT_EQ(read.stop_on_minor_injuries, saved.stop_on_minor_injuries);
    EXPECT_EQ(read.rights_code, saved.rights_code);
    EXPECT_EQ(read.time_zone, saved.time_zone);
    EXPECT_EQ(read.act_as_gm_only, saved.act_as_gm_only);
    EXPECT_EQ(read.has_job, saved.has_job);
    EXPECT_EQ(read.active_manager, saved.active_manager);
    EXPECT_EQ(read.firing_exemptions[0], saved.firing_exemptions[0]);
    EXPECT_EQ(read.firing_exemptions[1], saved.firing_exemptions[1]);
    EXPECT_EQ(read.expectation_score, saved.expectation_score);
    EXPECT_EQ(read.player_shortlist, saved.player_shortlist);
    EXPECT_EQ(read.coach_shortlist, saved.coach_shortlist);
    EXPECT_EQ(read.recent_players, saved.recent_players);
    // The sizes must agree before an element is touched. The empty() checks below look at one side
    // alone, which is enough once both sides are known to be equally long.
    ASSERT_EQ(read.history.size(), saved.history.size());
    ASSERT_EQ(read.notes.size(), saved.notes.size());
    if (!read.notes.empty()) {
        EXPECT_STREQ(read.notes[0]->title.c_str(), saved.notes[0]->title.c_str());
    }
    ASSERT_EQ(read.team_marks.size(), saved.team_marks.size());
    if (!read.team_marks.empty()) {
        EXPECT_EQ(read.team_marks[0].team_id, saved.team_marks[0].team_id);
        EXPECT_TRUE(read.team_marks[0].date.same_day(saved.team_marks[0].date));
    }
    for (int i = 0; i < MANAGER_NEWS_SUBSCRIPTIONS; ++i)
        EXPECT_EQ(read.news_subscriptions[i], saved.news_subscriptions[i]);
}

// The person's part of a manager, as it writes it.
std::vector<uint8_t> human_manager_person_part_bytes(HUMAN_MANAGER &manager)
{
    // The qualified call runs the PERSON version even though the object is a HUMAN_MANAGER, so the
    // bytes stop where the manager's own fields would begin.
    MEMORY_DEVICE device;
    EXPECT_TRUE(manager.PERSON::put_to_data_device(&device));
    return device.contents();
}

// A stored manager of an older version, written out field by field.
struct OLD_MANAGER {
    // Decides which of the fields below reach the bytes at all. A field that the chosen version
    // doesn't store is ignored, and the cases leave it empty or zero.
    int version;
    const char *key;
    uint8_t control_2;
    const char *online_name;   // as stored
    // Written from version 12 on, where the online id is stored as text in place of a number.
    const char *online_id_text;
    // Written by version 11 alone, the one layout that holds the online id as a plain number.
    int32_t online_id;
    // Written by version 14 alone, which holds the time zone in whole hours. From version 15 on
    // zone_float takes its place, which makes half hours such as -3.5 possible.
    int32_t zone_int;
    float zone_float;
    int32_t team_id = 0;   // of the person's part
};

// Lays out the person's part and then the manager's part as the given version stored it. The order
// of the calls is the format: a value moved, left out or written in another width shifts what
// follows it, and the load reads the wrong fields.
std::vector<uint8_t> old_manager_bytes(const OLD_MANAGER &old)
{
    HUMAN_MANAGER person_only;
    person_only.team_id = old.team_id;
    std::vector<uint8_t> bytes = human_manager_person_part_bytes(person_only);
    STORED_BYTES part;
    part.text(old.key);
    // OlderVersionsFollowTheirRules expects seed_1 to be 1 and experience to be 5 in a record
    // built here, so these numbers can't be changed on their own.
    part.i32(1).i32(2).i32(3).u8(4).u8(5);
    part.text("");
    part.u8(0).i32(20).i32(3).u8(1).u8(0).u8(0).i16(0);
    part.u8(0);
    // This block has room for five kinds of control, 0 to 4, and only kind 2 is given a value. The
    // vacation loop stores one more than that, so control_2 = 4 leaves 4 in the team's controls
    // and 5 in the vacation's.
    for (int kind = 0; kind < 5; ++kind)
        part.u8(kind == 2 ? old.control_2 : 0);
    for (int kind = 0; kind < 5; ++kind)
        part.u8(kind == 2 ? old.control_2 + 1 : 0);
    part.u8(0).u8(1).u8(1).u8(1).i32(3).i32(20);
    // A count of 1 with player id 7, then a count of 0 for the other list. Each list is preceded
    // by its count, so a count and its ids have to be changed together.
    part.i32(1).i32(7).i32(0);    // shortlists
    part.i32(0);                  // history
    part.u8(1).u8(3);
    part.i32(0);                  // marks
    part.u8(1).u8(0).u8(0).u8(0);
    part.zeros(10);
    // Control 6 of the team and of the vacation, stored from version 3 on. The value 9 differs
    // from anything control 2 holds, so a test can tell a stored control 6 from one derived from
    // control 2.
    if (old.version >= 3)
        part.u8(9).u8(9);
    if (old.version >= 5)
        part.i32(0);
    if (old.version >= 6)
        part.text("");
    if (old.version >= 7)
        part.zeros(9);
    if (old.version >= 8)
        part.i32(0);
    if (old.version >= 9)
        part.i32(0);
    if (old.version >= 10)
        part.text(old.online_name);
    // The text replaced the number, so a record holds one of them or neither. Version 11 gets the
    // 4-byte number, version 12 the text, and version 10 nothing.
    if (old.version >= 12)
        part.text(old.online_id_text);
    else if (old.version >= 11)
        part.i32(old.online_id);
    if (old.version >= 13)
        part.i32(0);
    // The newer layout is checked first because a version of 15 or more also satisfies the test
    // for 14. The memcpy takes the float's bit pattern unchanged, so -3.5 isn't rounded on its way
    // into the four bytes.
    if (old.version >= 15) {
        uint8_t raw[4];
        std::memcpy(raw, &old.zone_float, 4);
        for (uint8_t byte : raw)
            part.u8(byte);
    } else if (old.version >= 14) {
        part.i32(old.zone_int);
    }
    if (old.version >= 16)
        part.u8(0);
    if (old.version >= 17)
        part.u8(1);
    bytes.insert(bytes.end(), part.bytes().begin(), part.bytes().end());
    return bytes;
}

// The call changes its argument in place, so it works on a local string. The returned std::string
// is a copy that outlives that local.
std::string scrambled(const char *text)
{
    VOND_STRING value(text);
    obfuscate_string(&value);
    return value.c_str();
}

} // namespace

// Settings are forgotten on both sides of a test, so none are carried in or out. The base class is
// built first and destroyed last, so its test home exists at both moments.
class HumanManagerIo : public TestHomeFixture {
protected:
    HumanManagerIo() { forget_utility_settings(); }
    ~HumanManagerIo() override { forget_utility_settings(); }
};

TEST_F(HumanManagerIo, CurrentVersionRoundTripsEveryField)
{
    std::unique_ptr<HUMAN_MANAGER> manager = sample_manager();
    const std::vector<uint8_t> bytes = saved_bytes(*manager);
    ASSERT_FALSE(bytes.empty());
    HUMAN_MANAGER read;
    ASSERT_TRUE(load_from_bytes(read, bytes));
    expect_same_manager(read, *manager);
    // These two fields are not part of expect_same_manager. The sample's 1 differs from the
    // default of 3, which shows that the number of shops left really came from the record.
    EXPECT_EQ(read.shops_left_today, 1);
    EXPECT_EQ(read.daily_flag, 0);

    // The key is stored enciphered with the setting's default key.
    const std::string stored_key = UTILITY_FUNCTIONS::get_encrypted_string(
        cipher_key_setting(MANAGER_DATA_KEY_SETTING), "QZXmanagerKeyOfTwentyOne").c_str();
    // The string is built from a range and not from a pointer, so zero bytes inside the record
    // don't end it and the searches below cover all of it.
    const std::string all(bytes.begin(), bytes.end());
    EXPECT_NE(all.find(stored_key), std::string::npos);
    EXPECT_EQ(all.find("QZXmanagerKeyOfTwentyOne"), std::string::npos);
    EXPECT_EQ(all.find("slugger"), std::string::npos);

    // The result -1 means that no shortened copy of the record loads: the loader has to notice the
    // end of the data wherever it comes. The lambda supplies a new manager so that one attempt
    // leaves nothing behind for the next.
    EXPECT_EQ(first_truncation_that_reads(bytes, [] { return std::make_unique<HUMAN_MANAGER>(); }), -1);
}

TEST_F(HumanManagerIo, OlderVersionsFollowTheirRules)
{
    // OLD_MANAGER holds bare pointers, so these strings need names that live as long as the cases.
    // Pointers taken from temporaries would dangle before the loop runs.
    const std::string key_enciphered =
        UTILITY_FUNCTIONS::get_encrypted_string(cipher_key_setting(MANAGER_DATA_KEY_SETTING), "OldKey").c_str();
    const std::string name_scrambled = scrambled("olduser");
    const std::string id_scrambled = scrambled("31337");
    const std::string garbage_scrambled = scrambled("31337x");
    struct CASE {
        OLD_MANAGER stored;
        uint8_t control_6;
        uint8_t vacation_6;
        const char *online_name;
        int32_t online_id;
        float zone;
    };
    // Each row adds one change of layout. Version 2 has no control 6 and takes 4 and 5 from
    // control 2. Version 11 has a plain name and a numeric id; 12 has both as scrambled text. In
    // the row for 13 the id text "31337x" is no whole number and gives 0, not 31337. Before
    // version 14 the zone falls back to -5; 14 reads the integer 3 and 15 the float -3.5.
    const CASE cases[] = {
        {{2, "OldKey", 4, "", "", 0, 0, 0}, 4, 5, "", 0, -5.0f},   // control 6 from control 2, plain key
        {{11, key_enciphered.c_str(), 4, "olduser", "", 31337, 0, 0}, 9, 9, "olduser", 31337, -5.0f},
        {{12, key_enciphered.c_str(), 4, name_scrambled.c_str(), id_scrambled.c_str(), 0, 0, 0}, 9, 9, "olduser",
         31337, -5.0f},
        {{13, key_enciphered.c_str(), 4, name_scrambled.c_str(), garbage_scrambled.c_str(), 0, 0, 0}, 9, 9,
         "olduser", 0, -5.0f},
        {{14, key_enciphered.c_str(), 4, name_scrambled.c_str(), id_scrambled.c_str(), 0, 3, 0}, 9, 9, "olduser",
         31337, 3.0f},
        {{15, key_enciphered.c_str(), 4, name_scrambled.c_str(), id_scrambled.c_str(), 0, 0, -3.5f}, 9, 9,
         "olduser", 31337, -3.5f},
    };
    for (const CASE &test : cases) {
        SCOPED_TRACE(test.stored.version);
        // Makes the loader expect the old layout. It has to stay in scope until the truncation
        // check is done, since that loads the same old bytes again and again.
        SCOPED_RECORD_VERSIONS versions(RECORD_KIND::HUMAN_MANAGER, test.stored.version);
        const std::vector<uint8_t> bytes = old_manager_bytes(test.stored);
        HUMAN_MANAGER read;
        ASSERT_TRUE(load_from_bytes(read, bytes));
        EXPECT_STREQ(read.manager_key.c_str(), "OldKey");
        EXPECT_EQ(read.team_controls[6], test.control_6);
        EXPECT_EQ(read.vacation_controls[6], test.vacation_6);
        EXPECT_STREQ(read.online_user_name.c_str(), test.online_name);
        EXPECT_EQ(read.online_user_id, test.online_id);
        EXPECT_EQ(read.time_zone, test.zone);
        EXPECT_EQ(read.player_shortlist, std::vector<int32_t>{7});
        EXPECT_EQ(read.seed_1, 1);
        EXPECT_EQ(read.experience, 5);
        EXPECT_EQ(first_truncation_that_reads(bytes, [] { return std::make_unique<HUMAN_MANAGER>(); }), -1);
    }
}

TEST_F(HumanManagerIo, AManagerStoredBeforeTheJobFlagsHasThemWhenLinkedToATeam)
{
    const std::string key_enciphered =
        UTILITY_FUNCTIONS::get_encrypted_string(cipher_key_setting(MANAGER_DATA_KEY_SETTING), "OldKey").c_str();
    // A record of this version says nothing about a job, so the load derives it from the team
    // link. Team 0 means no team and gives neither has_job nor active_manager; team 12 gives both.
    for (int32_t team_id : {0, 12}) {
        SCOPED_TRACE(team_id);
        SCOPED_RECORD_VERSIONS versions(RECORD_KIND::HUMAN_MANAGER, MANAGER_VERSION_ACT_AS_GM_ONLY);
        OLD_MANAGER stored{MANAGER_VERSION_ACT_AS_GM_ONLY, key_enciphered.c_str(), 4, "", "", 0, 0, -5.0f, team_id};
        const std::vector<uint8_t> bytes = old_manager_bytes(stored);
        HUMAN_MANAGER read;
        // Set beforehand so that the load has something to clear. On a new manager the check for 0
        // further down could pass without the load having touched the field.
        read.firing_exemptions[0] = 1;
        ASSERT_TRUE(load_from_bytes(read, bytes));
        EXPECT_EQ(read.team_id, team_id);
        EXPECT_EQ(read.act_as_gm_only, 1);
        EXPECT_EQ(read.has_job, team_id != 0);
        EXPECT_EQ(read.active_manager, team_id != 0);
        EXPECT_EQ(read.firing_exemptions[0], 0);
        EXPECT_EQ(read.firing_exemptions[1], 0);
        EXPECT_EQ(first_truncation_that_reads(bytes, [] { return std::make_unique<HUMAN_MANAGER>(); }), -1);
    }
}

TEST_F(HumanManagerIo, TransactionsRoundTripAndUnresolvedIdsAreDropped)
{
    std::unique_ptr<HUMAN_MANAGER> manager = sample_manager();
    // The two lines differ in each field that is checked later. For k = 1 they give type 4, player
    // 41, other team 8 and side 1, so a load that mixed up or repeated a line would be caught.
    for (int32_t k = 0; k < 2; ++k) {
        auto line = std::make_unique<LEAGUE_TRANS>();
        line->date.set_date(CALENDAR_MONTH(7), CALENDAR_YEAR(2031), CALENDAR_DAY(30 - k));
        line->trans_type = static_cast<uint8_t>(3 + k);
        line->player_id = 40 + k;
        line->team_id = 5;
        line->other_team_id = 9 - k;
        line->text.set(k == 0 ? "Traded for a pitcher." : "Claimed off waivers.");
        line->other_side = static_cast<uint8_t>(k);
        manager->transactions.push_back(std::move(line));
    }
    const std::vector<uint8_t> with_lines = saved_bytes(*manager);
    ASSERT_FALSE(with_lines.empty());
    HUMAN_MANAGER copy;
    ASSERT_TRUE(load_from_bytes(copy, with_lines));
    ASSERT_EQ(copy.transactions.size(), 2u);
    const LEAGUE_TRANS &second = *copy.transactions[1];
    EXPECT_EQ(second.trans_type, 4);
    EXPECT_EQ(second.player_id, 41);
    EXPECT_EQ(second.other_team_id, 8);
    EXPECT_STREQ(second.text.c_str(), "Claimed off waivers.");
    EXPECT_EQ(second.other_side, 1);
    EXPECT_TRUE(second.date.same_day(manager->transactions[1]->date));
    // The key is enciphered afresh on each save, so only the size repeats.
    EXPECT_EQ(saved_bytes(copy).size(), with_lines.size());
    EXPECT_EQ(first_truncation_that_reads(with_lines, [] { return std::make_unique<HUMAN_MANAGER>(); }), -1);

    // A count of lines that are not there fails.
    manager->transactions.clear();
    std::vector<uint8_t> bytes = saved_bytes(*manager);
    // The transaction count stands before the 4-byte time zone, the two
    // bytes after it and the four job bytes that end the record.
    const size_t count_at = bytes.size() - 4 - 2 - 4 - 4;
    ASSERT_EQ(bytes[count_at], 0);
    // The low byte comes first, so this turns the count into 1. The loader then takes the last ten
    // bytes for a transaction, runs out of data and has to report failure.
    bytes[count_at] = 1;
    HUMAN_MANAGER read;
    EXPECT_FALSE(load_from_bytes(read, bytes));

    // Shortlist ids that name nobody are dropped.
    set_person_id_lookup(PERSON_ID_LOOKUP{[](int32_t id) { return id != 8; }, [](int32_t) { return false; }});
    bytes[count_at] = 0;
    HUMAN_MANAGER filtered;
    ASSERT_TRUE(load_from_bytes(filtered, bytes));
    // The lookup is shared, so the empty one goes back before the checks; otherwise later tests
    // would lose ids too.
    set_person_id_lookup(PERSON_ID_LOOKUP{});
    // The player lookup refuses 8 and accepts the rest, so 7 and the recent players 3, 4 and 5
    // stay. The coach lookup refuses everything, which empties the list that held 9.
    EXPECT_EQ(filtered.player_shortlist, std::vector<int32_t>{7});
    EXPECT_TRUE(filtered.coach_shortlist.empty());
    EXPECT_EQ(filtered.recent_players, (std::vector<int32_t>{3, 4, 5}));
}

TEST_F(HumanManagerIo, TeamFileBlockRoundTrips)
{
    std::unique_ptr<HUMAN_MANAGER> manager = sample_manager();
    MEMORY_DEVICE device;
    ASSERT_TRUE(manager->write_team_file_block(&device));
    const std::vector<uint8_t> block = device.contents();

    HUMAN_MANAGER read;
    // This note must be gone after the read: the block replaces the manager's notes and doesn't
    // add to them.
    read.notes.push_back(human_manager_note("an old note", 1, false));
    MEMORY_DEVICE input(block);
    ASSERT_TRUE(read.read_team_file_block(&input));
    // The read has to end exactly at the end of the block, neither leaving bytes over nor stopping
    // short.
    EXPECT_EQ(input.tell(), input.size());
    ASSERT_EQ(read.notes.size(), 1u);
    EXPECT_STREQ(read.notes[0]->title.c_str(), "Call the agent");
    EXPECT_STREQ(read.password.c_str(), manager->password.c_str());
    EXPECT_EQ(read.team_controls[6], 7);
    EXPECT_STREQ(read.email_address.c_str(), "gm@example.invalid");
    // Writing the loaded manager again must give identical bytes, which also covers fields of the
    // block that aren't compared one by one above.
    MEMORY_DEVICE again;
    ASSERT_TRUE(read.write_team_file_block(&again));
    EXPECT_EQ(again.contents(), block);
    EXPECT_EQ(first_cut_that_reads(block.size(),
                                   [&](size_t cut) {
                                       HUMAN_MANAGER partial;
                                       MEMORY_DEVICE cut_device(block.data(), cut);
                                       return partial.read_team_file_block(&cut_device);
                                   }),
              -1);
}

TEST_F(HumanManagerIo, TeamFileBlockCarriesHisMailRecipients)
{
    // Ids follow the slots: the entry in slot 0 gets id 1, and so on. The count is taken before
    // the add, hence the + 1.
    auto add_entry = [](DATABASE &mail, int32_t message_id, int32_t manager_id, uint8_t read, uint8_t deleted) {
        auto entry = std::make_unique<MESSAGE_RECIPIENT>();
        entry->message_id = message_id;
        entry->human_manager_id = manager_id;
        entry->read = read;
        entry->deleted = deleted;
        entry->id = mail.message_recipients.count() + 1;
        mail.message_recipients.add(std::move(entry));
    };
    // At home he read message 1 and answered message 3; his entry of
    // message 4 is gone.
    DATABASE home("Home.lg");
    add_entry(home, 1, 2, 1, 0);
    add_entry(home, 1, 7, 0, 0);   // another manager's
    add_entry(home, 3, 2, 1, 0);
    add_entry(home, 4, 2, 1, 1);
    home.message_recipients.get(2)->responded = 1;
    std::unique_ptr<HUMAN_MANAGER> manager = sample_manager();
    MEMORY_DEVICE device;
    // With a database the block also carries his mail entries, picked by his player_id of 2. The
    // entry of manager 7 and his own deleted one for message 4 are left out, so messages 1 and 3
    // remain.
    ASSERT_TRUE(manager->write_team_file_block(&device, &home));
    const std::vector<uint8_t> block = device.contents();

    // The league has his entries in other slots, and none for message 3.
    DATABASE league("League.lg");
    add_entry(league, 1, 7, 0, 0);
    add_entry(league, 4, 2, 0, 0);
    add_entry(league, 1, 2, 0, 0);
    // Without a database the mail part still has to be read through to its end, or the position
    // check below would fail.
    HUMAN_MANAGER checked;
    MEMORY_DEVICE check_input(block);
    ASSERT_TRUE(checked.read_team_file_block(&check_input));   // a check changes no table
    EXPECT_EQ(check_input.tell(), check_input.size());
    HUMAN_MANAGER read;
    // Entries are matched to him by this id, so it's set before the block is read.
    read.player_id = 2;
    MEMORY_DEVICE input(block);
    ASSERT_TRUE(read.read_team_file_block(&input, &league));
    EXPECT_EQ(input.tell(), input.size());
    // Still three: the block's entry for message 3 finds no partner in the league and isn't added.
    // The entry for message 1 is found by message and manager, not by slot, and keeps the league's
    // own id 3 although it had id 1 at home.
    ASSERT_EQ(league.message_recipients.count(), 3);
    const MESSAGE_RECIPIENT &his = *league.message_recipients.get(2);
    EXPECT_EQ(his.id, 3);
    EXPECT_EQ(his.message_id, 1);
    EXPECT_EQ(his.human_manager_id, 2);
    EXPECT_TRUE(his.read);
    EXPECT_FALSE(league.message_recipients.get(0)->read);    // not his
    EXPECT_FALSE(league.message_recipients.get(1)->read);    // his deleted entry stayed at home
    EXPECT_FALSE(league.message_recipients.get(1)->deleted);

    // Two entries of 16 bytes after the shortlists, newest slot first.
    MEMORY_DEVICE without;
    ASSERT_TRUE(manager->write_team_file_block(&without));
    // The difference is exactly two entries, 2 * 16 = 32 bytes, so the 4-byte count must be
    // present in both blocks, as 0 in the one written without a database.
    EXPECT_EQ(block.size(), without.contents().size() + 2 * MESSAGE_RECIPIENT::STORED_SIZE);
    // The last four terms are the shortlists: 4 + 8 for a count and the players 7 and 8, then 4 +
    // 4 for a count and the coach 9. Changing the sample's lists changes this sum.
    const size_t count_at = manager->password.length() + 4 + 4 + 1 + 1 + 1 + 10 + 4 + 8 + 4 + 8 + 4 + 4;
    EXPECT_EQ(block[count_at], 2);
    // The 4 steps over the count and the 8 over the front of the entry. Message 3 comes first
    // because its slot at home, 2, is newer than slot 0 of message 1.
    EXPECT_EQ(block[count_at + 4 + 8], 3);   // the message id of the first entry
}

TEST(HumanManager, NewManagerHasItsDefaults)
{
    HUMAN_MANAGER manager;
    EXPECT_EQ(manager.person_type, PERSON_TYPE_MANAGER);
    EXPECT_EQ(manager.weight, 190);
    EXPECT_EQ(manager.height, 183);
    EXPECT_EQ(manager.personality_loyalty, 150);
    EXPECT_EQ(manager.facial_type, 4);
    // The key and the seed are drawn at random, so only their ranges can be checked: 21 to 30
    // characters, and 1 to 60000.
    EXPECT_GE(manager.manager_key.length(), 21);
    EXPECT_LE(manager.manager_key.length(), 30);
    EXPECT_GE(manager.seed_1, 1);
    EXPECT_LE(manager.seed_1, 60000);
    EXPECT_EQ(manager.rights_code, 20);
    EXPECT_EQ(manager.time_zone, -5.0f);
    EXPECT_EQ(manager.injury_threshold, 3);
    EXPECT_EQ(manager.dtd_threshold, 20);
    EXPECT_EQ(manager.shops_left_today, 3);
    // A copy by value, since new_key replaces the manager's own string.
    const VOND_STRING first_key = manager.manager_key;
    manager.new_key();
    EXPECT_FALSE(manager.manager_key.equals(first_key));
}

TEST(HumanManager, RecentPlayersKeepTheNewestTen)
{
    HUMAN_MANAGER manager;
    for (int32_t id = 1; id <= 10; ++id)
        manager.add_recent_player(id);
    // The list runs from oldest to newest and holds ten. Adding 11 pushes out 1, while adding 5,
    // already listed, moves it to the end and pushes out nobody.
    manager.add_recent_player(11);
    EXPECT_EQ(manager.recent_players, (std::vector<int32_t>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    manager.add_recent_player(5);
    EXPECT_EQ(manager.recent_players, (std::vector<int32_t>{2, 3, 4, 6, 7, 8, 9, 10, 11, 5}));
}

TEST(HumanManager, ShortlistsAddOnceAndOnlyWhatResolves)
{
    HUMAN_MANAGER manager;
    manager.add_to_shortlist(7);
    manager.add_to_shortlist(7);
    // Id 0 names nobody and is ignored, just as the second 7 is.
    manager.add_to_shortlist(0);
    manager.add_to_coach_shortlist(3);
    EXPECT_EQ(manager.player_shortlist, std::vector<int32_t>{7});
    EXPECT_TRUE(manager.is_on_shortlist(7));
    EXPECT_TRUE(manager.is_on_coach_shortlist(3));
    EXPECT_FALSE(manager.is_on_coach_shortlist(7));
    // With a lookup in place that knows no player, 8 is refused. The 7 added earlier stays on the
    // list, since the lookup is asked when an id is added.
    set_person_id_lookup(PERSON_ID_LOOKUP{[](int32_t) { return false; }, nullptr});
    manager.add_to_shortlist(8);
    set_person_id_lookup(PERSON_ID_LOOKUP{});
    EXPECT_FALSE(manager.is_on_shortlist(8));
    manager.remove_from_shortlist(7);
    manager.remove_from_coach_shortlist(3);
    EXPECT_TRUE(manager.player_shortlist.empty());
    EXPECT_TRUE(manager.coach_shortlist.empty());
}

TEST(HumanManager, RemindersSetTheNoticeOnlyWhenNoneIsPending)
{
    clear_pending_notice();
    HUMAN_MANAGER manager;
    // First and Second are both due on day 1, but the pending notice of First blocks Second.
    // Second isn't saved up for later either, as the loop expects no notice on day 2.
    manager.notes.push_back(human_manager_note("First", 1, false));
    manager.notes.push_back(human_manager_note("Second", 1, false));
    manager.notes.push_back(human_manager_note("Weekly", 7, true));
    manager.send_reminders();
    ASSERT_TRUE(is_notice_pending());
    EXPECT_EQ(pending_notice_text(), "Reminder: First");
    clear_pending_notice();
    // Weekly loses its first day in the call above, reaches zero on day 7, starts again at 7 and
    // fires on day 14.
    for (int day = 2; day <= 14; ++day) {
        manager.send_reminders();
        const bool fired = is_notice_pending();
        EXPECT_EQ(fired, day == 7 || day == 14) << day;
        if (fired) {
            EXPECT_EQ(pending_notice_text(), "Reminder: Weekly");
        }
        // Needed each day: a notice left over from day 7 would make day 8 look as if a reminder
        // had fired.
        clear_pending_notice();
    }
}

TEST(HumanManager, HistoryQueriesAndCareerRating)
{
    HUMAN_MANAGER manager;
    ASSERT_TRUE(manager.get_history_entry(5, 2030, true));
    manager.get_history_entry(6, 2030, true);
    // Two rows were created but they share the year 2030, so experience grows by one year and not
    // by one for each team.
    EXPECT_EQ(manager.experience, 1);
    EXPECT_EQ(manager.history.size(), 2u);
    // With false the call just searches. It returns a pointer to the row that the history owns,
    // not a copy.
    EXPECT_EQ(manager.get_history_entry(5, 2030, false), manager.history[0].get());

    manager.history.clear();
    manager.history.push_back(human_manager_history_row(2028, 5, 162));
    manager.history.push_back(human_manager_history_row(2029, 5, 162));
    manager.history.push_back(human_manager_history_row(2030, 6, 162));
    manager.history.push_back(human_manager_history_row(2031, 5, 8));   // ten games or fewer: no season
    manager.history.push_back(human_manager_history_row(2032, 7, 162, 200));
    // The row of 2032 belongs to league 200 and isn't counted. The eight games of 2031 do count
    // here and for the last year, although they are too few for a season.
    EXPECT_EQ(manager.count_team_changes(100), 3);   // 5, then 6, then 5 again
    EXPECT_EQ(manager.first_year_in_league(100), 2028);
    EXPECT_EQ(manager.last_year_in_league(100), 2031);
    EXPECT_TRUE(manager.has_history_in_league(200));
    EXPECT_FALSE(manager.has_history_in_league(300));
    HISTORY_TOTALS totals;
    manager.sum_history(&totals, 200);
    EXPECT_EQ(totals.games, 162);
    EXPECT_DOUBLE_EQ(totals.winning_pct, 0.5);

    struct CASE {
        int long_rows;
        int expected;
    };
    // .500 seasons in fourth place score 5 each: mean 5, step 6.
    for (const CASE &test : {CASE{0, 0}, CASE{2, 2}, CASE{3, 6}, CASE{4, 6}, CASE{5, 6}}) {
        SCOPED_TRACE(test.long_rows);
        HUMAN_MANAGER rated;
        for (int row = 0; row < test.long_rows; ++row) {
            rated.history.push_back(human_manager_history_row(2020 + row, 5, 162));
            rated.history.back()->position_in_division = 4;
        }
        EXPECT_EQ(rated.calc_career_rating(), test.expected);
    }
}

// The rows of a minor-league team weigh less, and a major-league season
// rates a short career as a whole one.
using HumanManagerCareerLevels = LoadedLeagueFixture;

TEST_F(HumanManagerCareerLevels, TheTeamsLevelWeighsEachRow)
{
    TEAM *major = add_loose_team();
    major->level = LEAGUE_LEVEL_MAJOR;
    TEAM *double_a = add_loose_team();
    double_a->level = LEAGUE_LEVEL_DOUBLE_A;
    struct CASE {
        const char *name;
        int32_t team_id;
        int rows;
        int expected;
    };
    // The rows are the same .500 fourth places as before, so the team's level alone makes the
    // difference. Two rows of major->team_id give 6 where two double-A rows give 2, the bare
    // count.
    const CASE cases[] = {
        {"three major seasons: mean 5, step 6", major->team_id, 3, 6},
        {"three double-A seasons, each halved: mean 1.46, step 5", double_a->team_id, 3, 5},
        {"two major seasons rate as a career: step 6, short", major->team_id, 2, 6},
        {"two double-A seasons are only counted", double_a->team_id, 2, 2},
    };
    for (const CASE &test : cases) {
        SCOPED_TRACE(test.name);
        HUMAN_MANAGER rated;
        for (int row = 0; row < test.rows; ++row) {
            rated.history.push_back(human_manager_history_row(2020 + row, test.team_id, 162));
            rated.history.back()->position_in_division = 4;
        }
        EXPECT_EQ(rated.calc_career_rating(), test.expected);
    }
}

TEST(HumanManager, RemapReachesHisIdsAndLists)
{
    std::unique_ptr<HUMAN_MANAGER> manager = sample_manager();
    ID_CHANGE_TABLE table;
    // The new id comes before the old one: team 5 becomes 50. Kinds are kept apart, so player 5
    // among the recent players stays 5, and ids without an entry, such as 8 and 4, stay as they
    // are.
    table.add(ID_KIND::TEAM, 50, 5);
    table.add(ID_KIND::TEAM, 60, 6);
    table.add(ID_KIND::PLAYER, 70, 7);
    table.add(ID_KIND::PLAYER, 30, 3);
    table.add(ID_KIND::COACH, 90, 9);
    manager->remap_ids(&table);
    EXPECT_EQ(manager->team_id, 50);
    EXPECT_EQ(manager->history[0]->team_id, 50);
    EXPECT_EQ(manager->player_shortlist, (std::vector<int32_t>{70, 8}));
    EXPECT_EQ(manager->coach_shortlist, std::vector<int32_t>{90});
    EXPECT_EQ(manager->recent_players, (std::vector<int32_t>{30, 4, 5}));
    EXPECT_EQ(manager->team_marks[0].team_id, 60);
}

TEST(HumanManagerLogin, PasswordsAreHashedAndEveryCheckCompares)
{
    HUMAN_MANAGER first;
    HUMAN_MANAGER second;
    ASSERT_TRUE(first.set_password("same text"));
    ASSERT_TRUE(second.set_password("same text"));
    // Ten characters are compared, the length of the prefix that marks an Argon2id hash. What
    // follows depends on the salt and differs between the two managers.
    EXPECT_EQ(std::strncmp(first.password.c_str(), "$argon2id$", 10), 0);
    EXPECT_FALSE(first.password.equals(second.password));   // salted

    EXPECT_TRUE(first.verify_login("anything", nullptr));   // no password asked
    first.use_password = 1;
    EXPECT_TRUE(first.verify_login("same text", nullptr));
    EXPECT_FALSE(first.verify_login("other text", nullptr));
    EXPECT_FALSE(first.verify_login(nullptr, nullptr));

    WORLD world(nullptr);
    // The world has no password yet, and that must not count as a match for whatever was typed.
    // Once it has one, that password is accepted in place of the manager's own.
    EXPECT_FALSE(first.verify_login("other text", &world));   // a world without password admits nobody
    ASSERT_TRUE(world.set_password("commish"));
    EXPECT_TRUE(first.verify_login("commish", &world));
    EXPECT_FALSE(first.verify_login("other text", &world));   // a success before opens nothing

    HUMAN_MANAGER empty;
    empty.use_password = 1;
    EXPECT_TRUE(empty.verify_login("x", &world));
}

TEST(HumanManagerLogin, OlderEncipheredPasswordIsKeptAsAHashOnceItMatches)
{
    HUMAN_MANAGER manager;
    manager.use_password = 1;
    // The older form is enciphered with the manager's own key. verify_login still accepts it, and
    // a match replaces it with a hash; the failed attempt with "wrong" comes first to show that a
    // mismatch doesn't let anyone in.
    manager.password =
        UTILITY_FUNCTIONS::get_encrypted_string(CIPHER_KEY(manager.manager_key.c_str()), "old secret");
    // Cleared so that the 1 seen later can only come from the conversion, which has to mark the
    // manager as changed for the new hash to be saved.
    manager.changed = 0;
    EXPECT_FALSE(manager.verify_login("wrong", nullptr));
    EXPECT_TRUE(manager.verify_login("old secret", nullptr));
    EXPECT_EQ(std::strncmp(manager.password.c_str(), "$argon2id$", 10), 0);
    EXPECT_EQ(manager.changed, 1);
    EXPECT_TRUE(manager.verify_login("old secret", nullptr));
}

TEST_F(TestHomeFixture, AManagerControlsHisTeamAndItsAffiliatesOnly)
{
    DATABASE database("Rights.lg");
    auto add_team = [&](int32_t parent) {
        auto team = std::make_unique<TEAM>("Club", "CLB", "Club");
        team->parent_team_id = parent;
        // The pointer is taken before the move empties the unique_ptr. The team's id is read after
        // add_team has run, through the object the database now holds.
        TEAM *held = team.get();
        database.add_team(std::move(team));
        return held->team_id;
    };
    const int32_t own = add_team(0), rival = add_team(0);
    const int32_t farm = add_team(own), rival_farm = add_team(rival);
    HUMAN_MANAGER manager;
    manager.team_id = own;
    RIGHTS_CONTEXT context;
    context.database = &database;
    EXPECT_TRUE(manager.can_control_team(own, context));
    EXPECT_TRUE(manager.can_control_team(farm, context));
    EXPECT_FALSE(manager.can_control_team(rival, context));
    EXPECT_FALSE(manager.can_control_team(rival_farm, context));
    manager.team_id = 0;   // unemployed: no team, so no affiliates either
    EXPECT_FALSE(manager.can_control_team(farm, context));
}

TEST_F(TestHomeFixture, CommissionerRightsAgreeAcrossManyDraws)
{
    CONFIG_FILE settings(home.folder(), "db.cfg");
    const RIGHTS_CONTEXT context{&settings, "world one"};
    const RIGHTS_CONTEXT other_world{&settings, "world two"};
    const RIGHTS_CONTEXT no_key{nullptr, "world one"};
    HUMAN_MANAGER manager;
    manager.player_id = 4;
    manager.team_id = 9;
    EXPECT_FALSE(manager.is_commissioner(context));   // the default code marks nobody
    // Setting a code needs the settings file, even though the world's name is given. Without it
    // the call reports failure.
    EXPECT_FALSE(manager.set_rights_code(true, no_key));
    // A fixed seed makes the draws the same on each run, so a failing draw number can be
    // reproduced.
    set_game_random_seed(7);
    for (int draw = 0; draw < 10000; ++draw) {
        // Draws 0, 3, 6 and so on make him commissioner and the others take it away, so both kinds
        // of code are drawn thousands of times.
        const bool commissioner = draw % 3 == 0;
        ASSERT_TRUE(manager.set_rights_code(commissioner, context));
        ASSERT_EQ(manager.is_commissioner(context), commissioner) << draw;
        // Team 12 isn't his and the context has no database to find affiliates in, so only the
        // commissioner's right can open it. His own team 9 stays open in either case.
        ASSERT_EQ(manager.can_control_team(12, context), commissioner) << draw;
        ASSERT_TRUE(manager.can_control_team(9, context));
        // A code holds for one world and one settings file. Under another world's name, or without
        // the settings, it marks nobody, even in the draws that made him commissioner.
        ASSERT_FALSE(manager.is_commissioner(other_world));
        ASSERT_FALSE(manager.is_commissioner(no_key));
    }
    ASSERT_TRUE(manager.set_rights_code(true, context));
    HUMAN_MANAGER other;
    other.player_id = 5;
    // The code is tied to the player_id as well: drawn for manager 4, it means nothing for manager
    // 5.
    other.rights_code = manager.rights_code;   // copied from another manager
    EXPECT_FALSE(other.is_commissioner(context));
    manager.rights_code += 1;                  // edited in the file
    EXPECT_FALSE(manager.is_commissioner(context));
    EXPECT_FALSE(manager.can_control_team(0, context));
}
