// saved_games_test.cpp - the saved-games list: its entries in every stored
// version, its file, and its refresh against the league folders.
#include "model/world/saved_games.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <string>
#include <vector>

#include "model/world/record_file_header.h"
#include "model/world/record_versions.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "support/file_contents.h"
#include "support/file_faults.h"
#include "support/memory_device.h"
#include "support/scoped_record_versions.h"
#include "support/stored_bytes.h"
#include "support/test_home.h"

namespace {

// Entries come from two sources here: sample_entry fills one in field by field, and a byte builder
// lays one out as each older version stored it, so the reader is also tested against bytes its own
// writer did not make. The fixture gives each of its tests an empty list in memory and a
// $SAVEDGAMES folder. A test saves, loads or refreshes the list against that folder, then checks
// the list or the bytes of the file. Record versions are state shared between calls, so tests that
// depend on them hold a SCOPED_RECORD_VERSIONS.
SAVED_GAME_FILE sample_entry(const char *name)
{
    SAVED_GAME_FILE entry;
    entry.game_name.set(name);
    entry.folder_name.set((std::string(name) + ".lg").c_str());
    entry.folder_path.set("/home/user/leagues/x.lg");
    entry.game_date.set_date(CALENDAR_MONTH(5), CALENDAR_YEAR(2031), CALENDAR_DAY(2));
    entry.main_league_name.set("Northern League");
    entry.main_league_abbr.set("NL");
    entry.league_location.set("/logos");
    entry.description.set("Northern League - 2 May 2031");
    entry.favorite = 1;
    entry.entry_flag = 1;
    entry.entry_date.set_date(CALENDAR_MONTH(5), CALENDAR_YEAR(2031), CALENDAR_DAY(3));
    entry.world_date_a.set_date(CALENDAR_MONTH(12), CALENDAR_YEAR(2029), CALENDAR_DAY(31));
    entry.world_date_b.set_date(CALENDAR_MONTH(1), CALENDAR_YEAR(2030), CALENDAR_DAY(1));
    entry.online_world_registered = 1;
    entry.online_world_id = 77;
    return entry;
}

// An entry of version V as that version stored it.
std::vector<uint8_t> entry_of_version(int version)
{
    STORED_BYTES bytes;
    // A stored date takes seven bytes: day, month, a two-byte year and three zeros. The day comes
    // first here, while set_date() takes the month first.
    auto date = [&](int day, int month, int year) { bytes.i8(day).i8(month).i16(year).i8(0).i8(0).i8(0); };
    bytes.text("Old").text("/leagues/Old.lg");
    date(2, 5, 2031);
    bytes.text("Northern League").text("NL").text("/logos");
    // Each later version adds its fields after those of the one before, so the conditions stack:
    // version 3 gets the blocks of versions 2 and 3 but no online fields.
    if (version > 1) {
        bytes.u8(1).u8(0).text("Old.lg").u8(0);
        date(0, 0, 0);
        bytes.text("description");
    }
    if (version > 2) {
        date(1, 1, 2030);
        date(2, 2, 2030);
    }
    if (version > 3) {
        bytes.u8(1);
        // These texts and the number after the id belong to version 4 alone. Version 5 goes
        // straight from the flag to the id, so the reader must test for exactly 4; otherwise 77
        // would be read from the wrong place.
        if (version == 4)
            bytes.text("a").text("b");
        bytes.i32(77);
        if (version == 4)
            bytes.i32(-1);
    }
    return bytes.bytes();
}

class SavedGamesTest : public TestHomeFixture {
protected:
    // A constructor cannot use ASSERT_TRUE, which returns a value-less return from its function,
    // so a failure here is recorded and the test body still runs.
    SavedGamesTest() { EXPECT_TRUE(saved_games.set_path("$SAVEDGAMES", true)); }

    // The single letter in world.dat is enough for a refresh to list the folder. A failed
    // ASSERT_TRUE leaves only this helper, not the test that called it.
    void make_league_folder(const char *name, bool with_world)
    {
        FOLDER folder;
        ASSERT_TRUE(folder.set_path((std::string("$SAVEDGAMES/") + name).c_str(), true));
        if (with_world)
            write_file_text(folder.native_path("world.dat"), "x");
    }

    // Declared first, so it is built before the folder and the list and destroyed after them.
    SCOPED_RECORD_VERSIONS versions;
    FOLDER saved_games;
    SAVED_GAMES_LIST list;
};

}   // namespace

TEST(SavedGameEntry, EveryVersionReads)
{
    for (int version = 1; version <= 5; ++version) {
        SCOPED_TRACE(version);
        SCOPED_RECORD_VERSIONS slot(RECORD_KIND::SAVED_GAME_FILE, version);
        // A fresh entry for each version lets a field that the version lacks show its initial
        // value. Version 2, for example, must give favorite 1 but leave the month of world_date_b
        // and the online id at 0.
        SAVED_GAME_FILE entry;
        ASSERT_TRUE(load_from_bytes(entry, entry_of_version(version)));
        EXPECT_STREQ(entry.main_league_abbr.c_str(), "NL");
        EXPECT_EQ(entry.favorite, version > 1 ? 1 : 0);
        // The two dates stored by version 3 have months 1 and 2, so reading them in the wrong
        // order would show here.
        EXPECT_EQ(entry.world_date_b.month, version > 2 ? 2 : 0);
        EXPECT_EQ(entry.online_world_id, version > 3 ? 77 : 0);
    }
}

TEST(SavedGameEntry, CurrentVersionRoundTripsAndLaterIsRefused)
{
    SCOPED_RECORD_VERSIONS slot;
    SAVED_GAME_FILE entry = sample_entry("North");
    const std::vector<uint8_t> bytes = saved_bytes(entry);
    SAVED_GAME_FILE copy;
    ASSERT_TRUE(load_from_bytes(copy, bytes));
    // Comparing the bytes of a second save covers every stored field at once, without a list of
    // fields to keep up to date. The -1 below means that no shortened copy of the bytes loads.
    EXPECT_EQ(saved_bytes(copy), bytes);
    EXPECT_EQ(first_truncation_that_reads(bytes, [] { return std::make_unique<SAVED_GAME_FILE>(); }), -1);
    // The bytes are unchanged and loaded a moment ago, so the version number alone causes the
    // refusal.
    set_record_version(RECORD_KIND::SAVED_GAME_FILE, 6);
    EXPECT_FALSE(load_from_bytes(copy, bytes));
}

TEST_F(SavedGamesTest, FileRoundTripsAndDropsMissingEntries)
{
    list.add(std::make_unique<SAVED_GAME_FILE>(sample_entry("North")));
    auto gone = std::make_unique<SAVED_GAME_FILE>(sample_entry("Gone"));
    // The missing entry stands between two present ones, so South must move up to index 1 after
    // loading, with the order otherwise kept.
    gone->missing = 1;
    list.add(std::move(gone));
    list.add(std::make_unique<SAVED_GAME_FILE>(sample_entry("South")));
    ASSERT_TRUE(save_saved_games_list(list, saved_games));

    SAVED_GAMES_LIST loaded;
    ASSERT_TRUE(load_saved_games_list(&loaded, saved_games));
    ASSERT_EQ(loaded.count(), 2);
    EXPECT_STREQ(loaded.get(1)->game_name.c_str(), "South");
    EXPECT_EQ(loaded.get(0)->online_world_id, 77);
    EXPECT_EQ(count_favorite_saved_games(loaded), 2);
}

// A write of the list that fails at any file call, or on a disk that fills
// up there, leaves the last list whole; one that succeeds, the new one. A
// single failure leaves no part file (where the delete fails too, one may
// stay beside: no league folder, so the list never takes it).
TEST_F(SavedGamesTest, AFailedWriteKeepsTheLastList)
{
    list.add(std::make_unique<SAVED_GAME_FILE>(sample_entry("North")));
    ASSERT_TRUE(save_saved_games_list(list, saved_games));
    // Both reference files come from saves that succeeded. A half-written file would match neither
    // of them.
    const std::string last = file_text(saved_games.native_path(SAVED_GAMES_FILE_NAME));
    SAVED_GAMES_LIST longer;
    for (const char *name : {"North", "South", "East"})
        longer.add(std::make_unique<SAVED_GAME_FILE>(sample_entry(name)));
    ASSERT_TRUE(save_saved_games_list(longer, saved_games));
    const std::string next = file_text(saved_games.native_path(SAVED_GAMES_FILE_NAME));
    // The first callback puts the shorter list's file back before a try, since a try that
    // succeeded leaves the longer one there. The second does the save under the fault, and the
    // third compares the file with the result the save reported.
    const int64_t calls = check_each_file_fault(
        [&] { write_file_text(saved_games.native_path(SAVED_GAMES_FILE_NAME), last); },
        [&] { return save_saved_games_list(longer, saved_games); },
        [&](bool ok, const FILE_FAULT &fault) {
            EXPECT_EQ(file_text(saved_games.native_path(SAVED_GAMES_FILE_NAME)), ok ? next : last);
            // With and_after set, the calls after the failing one fail too, including the delete
            // of the part file, so the folder is checked only for single failures.
            if (!fault.and_after) {
                EXPECT_EQ(snapshot_folder(saved_games.native_path()).size(), 1u) << "a part file was left";
            }
        },
        true, ENOSPC);
    // Guards against a run in which the faults never reached the save's file calls and the checks
    // above proved nothing.
    EXPECT_GT(calls, 3);
}

TEST_F(SavedGamesTest, MissingEmptyAndCutFiles)
{
    // The entry is there to show that a load which finds no file still empties the list.
    list.add(std::make_unique<SAVED_GAME_FILE>());
    EXPECT_FALSE(load_saved_games_list(&list, saved_games));
    EXPECT_EQ(list.count(), 0);
    write_file_text(saved_games.native_path(SAVED_GAMES_FILE_NAME), "");
    EXPECT_FALSE(load_saved_games_list(&list, saved_games));

    for (const char *name : {"One", "Two", "Three"})
        list.add(std::make_unique<SAVED_GAME_FILE>(sample_entry(name)));
    ASSERT_TRUE(save_saved_games_list(list, saved_games));
    std::string bytes = file_text(saved_games.native_path(SAVED_GAMES_FILE_NAME));
    bytes.resize(bytes.size() - 3);   // into the third entry
    write_file_text(saved_games.native_path(SAVED_GAMES_FILE_NAME), bytes);
    // The load reports failure but keeps the entries read whole before the cut, so a caller can
    // get false together with a usable, shorter list.
    EXPECT_FALSE(load_saved_games_list(&list, saved_games));
    ASSERT_EQ(list.count(), 2);
    EXPECT_STREQ(list.get(1)->game_name.c_str(), "Two");
}

TEST_F(SavedGamesTest, OlderFilesRead)
{
    for (int version = 1; version <= 4; ++version) {
        SCOPED_TRACE(version);
        std::unique_ptr<DATA_FILE> file =
            open_data_file(saved_games, SAVED_GAMES_FILE_NAME, DATA_FILE_WRITE, BYTE_ORDER_HEADER);
        ASSERT_TRUE(file);
        ASSERT_TRUE(write_data_file_header(file.get(), SAVED_GAMES_FILE_NAME, version, 1));
        const std::vector<uint8_t> entry = entry_of_version(version);
        ASSERT_EQ(file->write(entry.data(), static_cast<int32_t>(entry.size())), static_cast<int32_t>(entry.size()));
        // The file has to be finished before the load below opens it by name.
        ASSERT_TRUE(finish_record_file(file, true));
        ASSERT_TRUE(load_saved_games_list(&list, saved_games));
        // The same list is used for all four versions, so a count of 1 also shows that a load
        // replaces the old entries instead of adding to them.
        ASSERT_EQ(list.count(), 1);
        EXPECT_STREQ(list.get(0)->league_location.c_str(), "/logos");
        EXPECT_EQ(get_record_version(RECORD_KIND::SAVED_GAME_FILE), 5);   // the slot is put back
    }
}

TEST_F(SavedGamesTest, RefreshMarksRemovedFoldersAndListsNewOnesOnce)
{
    // Of these four folders one entry must result: the first two names differ only in case and
    // count as one league, NoWorld.lg has no world.dat, and Other lacks the .lg ending.
    make_league_folder("Alpha.lg", true);
    make_league_folder("alpha.LG", true);
    make_league_folder("NoWorld.lg", false);
    make_league_folder("Other", true);
    auto removed = std::make_unique<SAVED_GAME_FILE>();
    removed->game_name.set("Removed");
    removed->folder_name.set("Removed.lg");
    list.add(std::move(removed));
    auto outside = std::make_unique<SAVED_GAME_FILE>();
    outside->game_name.set("Outside");
    outside->folder_name.set("../Outside.lg");
    list.add(std::move(outside));

    ASSERT_TRUE(refresh_saved_games_list(&list, saved_games));
    EXPECT_TRUE(list.get(0)->missing);
    EXPECT_TRUE(list.get(1)->missing);
    // Marked entries stay in the list but are not counted: two missing and one present give 1
    // here, while list.count() below gives 3.
    EXPECT_EQ(count_saved_games(list), 1);
    // The lookup ignores case, so it must return the entry the refresh made. Had it added one, the
    // count below would be 4.
    SAVED_GAME_FILE *alpha = find_or_add_saved_game(&list, "ALPHA");
    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(alpha->folder_path.text()[alpha->folder_path.length() - 1] == '/', false);
    EXPECT_NE(alpha->folder_path.find_text("/Alpha.lg"), -1);

    SAVED_GAMES_LIST stored;
    ASSERT_TRUE(load_saved_games_list(&stored, saved_games));
    EXPECT_EQ(stored.count(), 1);   // the missing entries were written, and dropped on reading

    // A second refresh finds the folder already listed and must not add it again.
    ASSERT_TRUE(refresh_saved_games_list(&stored, saved_games));
    EXPECT_EQ(stored.count(), 1);
}

TEST(SavedGamesLookups, FindOrAddAndSlots)
{
    SAVED_GAMES_LIST list;
    EXPECT_EQ(find_or_add_saved_game(&list, nullptr), nullptr);
    SAVED_GAME_FILE *north = find_or_add_saved_game(&list, "North");
    EXPECT_EQ(find_or_add_saved_game(&list, "NORTH"), north);
    north->list_slot = 4;
    EXPECT_EQ(find_by_slot(list, 4), north);
    // A missing entry is passed over by both lookups, so asking for its name again adds a second
    // entry. The final count of 2 also shows that the null name added nothing.
    north->missing = 1;
    EXPECT_EQ(find_by_slot(list, 4), nullptr);
    EXPECT_NE(find_or_add_saved_game(&list, "north"), north);
    EXPECT_EQ(list.count(), 2);
}

// The list belongs to the whole process, so this test needs it absent at the start and must
// destroy it at the end; a list left behind would break any later check for null in the same
// process.
TEST(SavedGamesLookups, ProcessListLivesFromCreateToDestroy)
{
    EXPECT_EQ(get_saved_games_list(), nullptr);
    create_saved_games_list();
    ASSERT_NE(get_saved_games_list(), nullptr);
    find_or_add_saved_game(get_saved_games_list(), "North");
    destroy_saved_games_list();
    EXPECT_EQ(get_saved_games_list(), nullptr);
}
