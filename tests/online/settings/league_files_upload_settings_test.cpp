// league_files_upload_settings_test.cpp - the upload dialog's settings file:
// read back as written, ignored when saved for another number of leagues,
// cut files keep the defaults past the cut, and a failed save keeps the
// file saved before.
#include "online/settings/league_files_upload_settings.h"

#include <gtest/gtest.h>

#include "platform/folder.h"
#include "support/file_faults.h"
#include "support/memory_device.h"
#include "support/test_home.h"

namespace {

// The tests share one sample for three leagues, with ten flags a league and values chosen so that
// a field left unread shows. bytes_of turns it into the file's bytes in memory, and the first
// tests read those back whole, cut at each length or with single bytes overwritten. The offsets
// they use follow from the order in which the fields are written. The last test saves and loads in
// a real folder while file calls are made to fail.
LEAGUE_FILES_UPLOAD_SETTINGS three_leagues()
{
    LEAGUE_FILES_UPLOAD_SETTINGS settings;
    settings.entry_flags.assign(3, {1, 0, 1, 1, 1, 1, 1, 1, 1, 1});
    // One flag of the third league differs, so leagues read in the wrong order would not compare
    // equal.
    settings.entry_flags[2][3] = 0;
    settings.box_score_days = 0;
    settings.game_log_days = 30;
    settings.message_days = 5000;
    settings.replay_days = 2;
    settings.include_names = false;
    settings.include_images = false;
    settings.destination = "/tmp/league archive";
    return settings;
}

std::vector<uint8_t> bytes_of(const LEAGUE_FILES_UPLOAD_SETTINGS &settings)
{
    MEMORY_DEVICE device;
    EXPECT_TRUE(settings.write(&device));
    return device.contents();
}

TEST(LeagueFilesUploadSettings, ReadBackAsWrittenOnlyForTheSameLeagueCount)
{
    const std::vector<uint8_t> bytes = bytes_of(three_leagues());
    // N, 30 flag bytes, three days, two switches, the folder, a switch, a day.
    EXPECT_EQ(bytes.size(), 2u + 30 + 6 + 2 + 4 + 19 + 1 + 2);
    LEAGUE_FILES_UPLOAD_SETTINGS read;
    MEMORY_DEVICE device(bytes);
    ASSERT_TRUE(read.read(&device, 3));
    EXPECT_EQ(read.entry_flags, three_leagues().entry_flags);
    EXPECT_EQ(read.game_log_days, 30);
    EXPECT_EQ(read.message_days, 5000);
    EXPECT_EQ(read.replay_days, 2);
    EXPECT_FALSE(read.include_names);
    EXPECT_TRUE(read.include_retired);
    EXPECT_FALSE(read.include_images);
    EXPECT_EQ(read.destination, "/tmp/league archive");

    LEAGUE_FILES_UPLOAD_SETTINGS four;
    MEMORY_DEVICE again(bytes);
    EXPECT_FALSE(four.read(&again, 4));
    // A refused file leaves the object at its defaults, with no flags taken over.
    EXPECT_TRUE(four.entry_flags.empty());
    EXPECT_EQ(four.box_score_days, LEAGUE_FILES_DAYS_DEFAULT);
    EXPECT_TRUE(four.include_names);
}

TEST(LeagueFilesUploadSettings, ACutFileKeepsTheDefaultsFromTheCutOn)
{
    const std::vector<uint8_t> bytes = bytes_of(three_leagues());
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        SCOPED_TRACE(cut);
        LEAGUE_FILES_UPLOAD_SETTINGS read;
        MEMORY_DEVICE device(bytes.data(), cut);
        const bool is_read = read.read(&device, 3);
        // The flags are needed in full: 2 bytes of count and 3 times 10 flags make 32. Past that a
        // cut file still counts as read.
        EXPECT_EQ(is_read, cut >= 32);   // the count and every flag
        EXPECT_EQ(read.replay_days, cut == bytes.size() ? 2 : LEAGUE_FILES_DAYS_DEFAULT);
        // The folder's text ends at byte 63. A cut inside it must give no folder rather than half
        // a path.
        if (cut < 2 + 30 + 6 + 2 + 4 + 19) {
            EXPECT_EQ(read.destination, "");
        }
    }
}

TEST(LeagueFilesUploadSettings, ForgedCountsAndDaysOutOfRangeAreRefused)
{
    std::vector<uint8_t> bytes = bytes_of(three_leagues());
    bytes[0] = 0xff;   // N = 255 with 30 flag bytes present
    bytes[1] = 0x00;
    LEAGUE_FILES_UPLOAD_SETTINGS read;
    MEMORY_DEVICE device(bytes);
    // The count matches the one asked for, so it is the length that refuses it: 255 leagues need
    // 2550 flag bytes.
    EXPECT_FALSE(read.read(&device, 255));
    std::vector<uint8_t> days = bytes_of(three_leagues());
    // Offset 32 is the first byte behind the flags. The low byte comes first, so 0x89 0x13 is
    // 0x1389, or 5001; the first test shows 5000 still accepted.
    days[32] = 0x89;   // box score days 5001
    days[33] = 0x13;
    MEMORY_DEVICE day_device(days);
    ASSERT_TRUE(read.read(&day_device, 3));
    EXPECT_EQ(read.box_score_days, 0);
}

class LeagueFilesUploadSettingsFile : public TestHomeFixture {};

TEST_F(LeagueFilesUploadSettingsFile, AFailedSaveKeepsTheFileSavedBefore)
{
    const FOLDER folder = home.folder();
    LEAGUE_FILES_UPLOAD_SETTINGS changed = three_leagues();
    changed.game_log_days = 99;
    // The old settings are saved first, then the changed ones under a fault. Afterwards the file
    // must load in full either way, with 99 after a successful save and 30 after a failed one.
    const int64_t calls = check_each_file_fault(
        [&] { ASSERT_TRUE(three_leagues().save(folder)); }, [&] { return changed.save(folder); },
        [&](bool is_saved, const FILE_FAULT &fault) {
            SCOPED_TRACE(describe_file_fault(fault));
            LEAGUE_FILES_UPLOAD_SETTINGS read;
            ASSERT_TRUE(read.load(folder, 3));
            EXPECT_EQ(read.game_log_days, is_saved ? 99 : 30);
        });
    // Guards against a run in which hardly any file call was there to fail.
    EXPECT_GT(calls, 2);
    LEAGUE_FILES_UPLOAD_SETTINGS missing;
    FOLDER empty = folder;
    ASSERT_TRUE(empty.enter_subfolder("empty", true));
    EXPECT_FALSE(missing.load(empty, 3));
}

}  // namespace
