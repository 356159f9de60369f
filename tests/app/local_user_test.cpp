// local_user_test.cpp - the local user record and "user.dat": defaults, the
// round trip, damaged files set aside, and the save under file faults.
#include "app/local_user.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_framework.h"
#include "platform/folder.h"
#include "support/file_contents.h"
#include "support/file_faults.h"
#include "support/memory_device.h"
#include "support/test_home.h"
#include "utilities/program_log.h"

namespace {

// Saves, loads and damages the local user's settings file in a test home and compares the record,
// the file bytes and the folder afterwards. Most tests start from sample_user, write it with save,
// read it into a second LOCAL_USER and compare the two; the damage tests edit or cut the saved
// bytes in between. A missing file counts as a successful load of the defaults, while a cut file
// is a failed load that also gives the defaults but moves the file to a second name. Fields
// outside same_as are compared one by one.
constexpr size_t DISPLAY_BYTES = 3 + 2 + 1 + 4 + 2;

class LocalUserTest : public TestHomeFixture {
protected:
    void TearDown() override { reset_app_state(); }

    // Each value set here differs from the defaults in expect_defaults, so a load that leaves the
    // record untouched cannot pass for one that reset it.
    static LOCAL_USER sample_user()
    {
        LOCAL_USER user;
        user.first_name = "Ana";
        user.last_name = "Ortega Blanco";
        user.nation_id = 41;
        user.birth_date.set_date(CALENDAR_MONTH(11), CALENDAR_YEAR(1990), CALENDAR_DAY(2));
        return user;
    }

    static void expect_defaults(const LOCAL_USER &user)
    {
        EXPECT_STREQ(user.first_name.c_str(), "Jim");
        EXPECT_STREQ(user.last_name.c_str(), "Smith");
        EXPECT_EQ(user.nation_id, 0);
        EXPECT_EQ(user.birth_date.day, 15);
        EXPECT_EQ(user.birth_date.month, 3);
        EXPECT_EQ(user.birth_date.year, 1977);
    }

    std::string user_path() const { return app_settings_folder().native_path(LOCAL_USER_FILE_NAME); }
    std::string bad_path() const
    {
        return app_settings_folder().native_path(LOCAL_USER_BAD_FILE_NAME);
    }
};

TEST_F(LocalUserTest, WithoutTheFileTheDefaultsHold)
{
    expect_defaults(app_state.local_user);
    // Starting from the sample shows that load itself puts the defaults back when there is no
    // file. This is no failure: the result is true and nothing is set aside.
    LOCAL_USER user = sample_user();
    EXPECT_TRUE(user.load());
    expect_defaults(user);
    EXPECT_FALSE(path_exists(bad_path()));
}

TEST_F(LocalUserTest, SaveAndLoadGiveTheSameRecordAndBytes)
{
    const LOCAL_USER user = sample_user();
    ASSERT_TRUE(user.save());
    // For this sample the sum below is 171 bytes: 159 up to and including the alignment, then the
    // 12 of DISPLAY_BYTES. Each text costs a 4-byte length plus its characters, so another sample
    // name changes the total.
    const std::vector<uint8_t> first = file_bytes(user_path());
    // Byte order, version, two texts, nation, the 7-byte date; then the
    // game-screen bytes, numbers, three widget tables and the alignment;
    // then the display, start and new-game settings.
    EXPECT_EQ(first.size(),
              1u + 4 + (4 + 3) + (4 + 13) + 4 + 7 + 19 + 5 * 4 + 3 * 13 * 2 + 2 + DISPLAY_BYTES);
    LOCAL_USER read;
    ASSERT_TRUE(read.load());
    EXPECT_TRUE(read.same_as(user));
    // Saving the loaded record again catches a field that is read wrongly but that same_as does
    // not compare.
    ASSERT_TRUE(read.save());
    EXPECT_EQ(file_bytes(user_path()), first);
}

TEST_F(LocalUserTest, ASwappedFileReadsTheSame)
{
    // Written by a machine of the other byte order.
    const std::vector<uint8_t> swapped = {1,   0,   0,   0,   1,   0,   0,   0,  2,  'A', 'l',
                                          0,   0,   0,   1,   'B', 0,   0,   0,  7,  15,  3,
                                          0x07, 0xB9, 0, 0, 0};
    // The leading 1 marks the other byte order, so the numbers are stored high byte first: 0, 0,
    // 0, 2 is the length of "Al", and 0x07, 0xB9 is 7 * 256 + 185 = 1977. The three zeros at the
    // end complete the 7-byte date.
    MEMORY_DEVICE device(swapped);
    LOCAL_USER user;
    ASSERT_TRUE(user.read(&device));
    EXPECT_STREQ(user.first_name.c_str(), "Al");
    EXPECT_STREQ(user.last_name.c_str(), "B");
    EXPECT_EQ(user.nation_id, 7);
    EXPECT_EQ(user.birth_date.year, 1977);
    // A first-version record leaves the game-screen preferences at their defaults.
    EXPECT_EQ(user.pbp_speed, 2);
    EXPECT_EQ(user.ratings_scout, -1);
    EXPECT_EQ(user.pause_after_each_play, 1);
    EXPECT_EQ(user.widget_size[1], 1);
    EXPECT_EQ(user.show_start_dialog, 1);
    EXPECT_EQ(user.historical_season, 1977);
}

TEST_F(LocalUserTest, TheGameScreenPreferencesSurviveASave)
{
    LOCAL_USER user = sample_user();
    user.game_sound = 0;
    user.hide_announcer_picture = 1;
    user.toolbar_collapsed = 1;
    user.pbp_font_size = -4;
    user.ratings_scout = 812;
    // Entry 12 is the last of the 13 in a widget table, and the negative value checks that the
    // sign survives the 2-byte form.
    user.widget_x[12] = -7;
    user.widget_size[5] = 2;
    user.field_alignment = 3;
    ASSERT_TRUE(user.save());
    LOCAL_USER read;
    ASSERT_TRUE(read.load());
    EXPECT_EQ(read.game_sound, 0);
    // The stored flag means hidden, so the 1 saved above must come back as a picture that is not
    // shown.
    EXPECT_FALSE(read.show_announcer_picture());
    EXPECT_EQ(read.toolbar_collapsed, 1);
    EXPECT_EQ(read.pbp_font_size, -4);
    EXPECT_EQ(read.ratings_scout, 812);
    EXPECT_EQ(read.widget_x[12], -7);
    EXPECT_EQ(read.widget_size[5], 2);
    EXPECT_EQ(read.field_alignment, 3);
    // This field was not set above; it must still hold its default after its neighbours were
    // changed and saved.
    EXPECT_EQ(read.simulate_world_in_background, 1);
}

TEST_F(LocalUserTest, TheDisplayAndStartSettingsSurviveASaveAndOlderFilesGetTheirDefaults)
{
    // All the values below are the opposite of, or differ from, the defaults expected of the older
    // file further down, so the two halves of the test cannot be confused.
    LOCAL_USER user = sample_user();
    user.auto_play_shows_standings = 0;
    user.show_rating_bars = 0;
    user.use_page_selectors = 1;
    user.icon_bar_position = 2;
    user.show_start_dialog = 0;
    user.historical_season = 1931;
    user.always_open_wizard = 0;
    user.single_season_replay = 1;
    user.pbp_speed = 4;
    ASSERT_TRUE(user.save());
    LOCAL_USER read;
    ASSERT_TRUE(read.load());
    EXPECT_EQ(read.auto_play_shows_standings, 0);
    EXPECT_EQ(read.show_rating_bars, 0);
    EXPECT_EQ(read.use_page_selectors, 1);
    EXPECT_EQ(read.icon_bar_position, 2);
    EXPECT_EQ(read.show_start_dialog, 0);
    EXPECT_EQ(read.historical_season, 1931);
    EXPECT_EQ(read.always_open_wizard, 0);
    EXPECT_EQ(read.single_season_replay, 1);

    // The same record as version 2 wrote it: without the last fields.
    std::vector<uint8_t> bytes = file_bytes(user_path());
    // The version follows the byte order mark at offset 1, low byte first on a little-endian
    // machine, and is small enough for this one byte to change it.
    bytes[1] = 2;
    bytes.resize(bytes.size() - DISPLAY_BYTES);
    write_file_bytes(user_path(), bytes);
    LOCAL_USER older;
    ASSERT_TRUE(older.load());
    // same_as holds although the display and start settings now differ, for example season 1977
    // against 1931. It does not cover those fields, hence the separate checks below; the speed of
    // 4 lies before the cut and survives.
    EXPECT_TRUE(older.same_as(user));
    EXPECT_EQ(older.pbp_speed, 4);
    EXPECT_EQ(older.auto_play_shows_standings, 1);
    EXPECT_EQ(older.show_rating_bars, 1);
    EXPECT_EQ(older.use_page_selectors, 0);
    EXPECT_EQ(older.icon_bar_position, 0);
    EXPECT_EQ(older.show_start_dialog, 1);
    EXPECT_EQ(older.historical_season, 1977);
    EXPECT_EQ(older.always_open_wizard, 1);
    EXPECT_EQ(older.single_season_replay, 0);
}

TEST_F(LocalUserTest, TheWidgetLayoutAndThePlayByPlayDelayFollowTheirRules)
{
    LOCAL_USER user;
    // A size that is not the default shows that the reset overwrites the old layout.
    user.widget_size[9] = 3;
    reset_widget_layout(&user);
    EXPECT_EQ(user.widget_x[9], 324);
    EXPECT_EQ(user.widget_y[9], 324);
    EXPECT_EQ(user.widget_size[9], -1) << "hidden";
    EXPECT_EQ(user.widget_x[1], 382);
    EXPECT_EQ(user.widget_size[1], 1);
    EXPECT_EQ(user.widget_y[2], 505);
    EXPECT_EQ(user.widget_y[6], 355);
    EXPECT_EQ(user.widget_size[7], 0);

    struct CASE {
        int32_t speed, per_character, before, after;
    };
    // Speed 5 leaves the delay alone, so 77 stays 77, and speed 6 sets it to 0. Speed 3 gives 50
    // when counted per character and 1400 when not. One user serves all cases, so each must set
    // all three inputs.
    const CASE cases[] = {{5, 1, 77, 77}, {6, 1, 77, 0}, {3, 1, 0, 50}, {3, 0, 0, 1400}, {0, 0, 9, 200}};
    for (const CASE &c : cases) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << " per character " << c.per_character);
        user.pbp_speed = c.speed;
        user.pbp_delay_per_character = c.per_character;
        user.pbp_delay_ms = c.before;
        update_pbp_delay(&user);
        EXPECT_EQ(user.pbp_delay_ms, c.after);
    }
}

TEST_F(LocalUserTest, EveryTruncationGivesTheDefaultsAndKeepsTheFileAside)
{
    ASSERT_TRUE(sample_user().save());
    const std::vector<uint8_t> whole = file_bytes(user_path());
    // Starts with an empty file and stops one byte short of the whole. A cut at 159 bytes has the
    // length of a version 2 record, but its version still promises the later fields, so it is
    // refused as well.
    for (size_t cut = 0; cut < whole.size(); cut++) {
        SCOPED_TRACE(cut);
        const std::vector<uint8_t> part(whole.begin(), whole.begin() + static_cast<long>(cut));
        // The load of the previous pass moved the file away, so each pass writes it anew, and the
        // file set aside must then hold the newest cut.
        write_file_bytes(user_path(), part);
        const size_t log_before = get_pending_log_text().length();
        LOCAL_USER user = sample_user();
        EXPECT_FALSE(user.load());
        expect_defaults(user);
        EXPECT_GT(get_pending_log_text().length(), log_before);
        EXPECT_FALSE(path_exists(user_path()));
        EXPECT_EQ(file_bytes(bad_path()), part);
    }
}

TEST_F(LocalUserTest, ANewerVersionKeepsTheFieldsThisOneKnows)
{
    const LOCAL_USER user = sample_user();
    ASSERT_TRUE(user.save());
    std::vector<uint8_t> bytes = file_bytes(user_path());
    bytes[1] = 4;   // version 4, with fields of its own after ours
    // Bytes after the known fields must be ignored and not taken for damage, or an older program
    // would set a newer file aside.
    bytes.insert(bytes.end(), {9, 9, 9, 9});
    write_file_bytes(user_path(), bytes);
    LOCAL_USER read;
    EXPECT_TRUE(read.load());
    EXPECT_TRUE(read.same_as(user));
    EXPECT_EQ(read.historical_season, user.historical_season);
}

TEST_F(LocalUserTest, AFailedSaveKeepsTheOldFile)
{
    const FOLDER folder = app_settings_folder();
    LOCAL_USER old_user;
    ASSERT_TRUE(old_user.save(folder));
    const FOLDER_SNAPSHOT before = snapshot_folder(folder.native_path());
    const LOCAL_USER user = sample_user();
    check_each_file_fault(
        [&] { ASSERT_TRUE(old_user.save(folder)); }, [&] { return user.save(folder); },
        [&](bool ok, const FILE_FAULT &fault) {
            SCOPED_TRACE(describe_file_fault(fault));
            LOCAL_USER read;
            // A save may succeed in spite of the fault, but then the new record must be complete
            // and readable.
            if (ok) {
                ASSERT_TRUE(read.load(folder));
                EXPECT_TRUE(read.same_as(user));
                return;
            }
            FOLDER_SNAPSHOT after = snapshot_folder(folder.native_path());
            if (fault.and_after) {   // a gone disk cannot remove the temporary file either
                // Only names that were absent before are dropped. A changed or missing user file
                // still makes the comparison fail.
                for (auto it = after.begin(); it != after.end();)
                    it = before.count(it->first) ? std::next(it) : after.erase(it);
            }
            EXPECT_EQ(after, before);
        },
        true);
}

} // namespace
