// database_save_faults_test.cpp - a league saved twice, then saved a third
// time and stopped at each file call of that save in turn: by a kill of the
// saving process, by the call failing (a full disk, a failing disk), and on
// a small file system that fills up. Every time a fresh open gives the
// second save or the third, whole, with the "auto-save" copy of the save
// before it, and a message that says which; never the first save or a mix.
#include "model/world/database.h"

#include <gtest/gtest.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/app_state.h"
#include "model/teams/team.h"
#include "model/world/league_transaction.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "support/file_contents.h"
#include "support/file_faults.h"
#include "support/real_syncs.h"
#include "support/saved_league.h"

namespace {

using saved_league::box_was_shown;
using saved_league::boxes_seen;
using saved_league::dat_files_without_time;
using saved_league::lay_out_save_state;
using saved_league::save_state;

// A team's name tells the three saves apart at a glance; the day moves
// every record file's header, so a mix of two saves shows in any file.
constexpr const char *SAVE_NAMES[] = {"First", "Second", "Third"};

class SaveFaultsTest : public SavedLeagueFixture {
protected:
    // What a kill or a full disk leaves is checked against the calls a
    // user's save makes, syncs included.
    const REAL_SYNCS real_syncs;

    SaveFaultsTest()
    {
        keep_saved_games_in_memory();
        write_injury_tables();
    }
    ~SaveFaultsTest() override
    {
        if (loaded)
            loaded->initialized = 0;   // no save on the way out
        app_state.database = &league;
    }

    void write_injury_tables() const
    {
        for (const char *name : {"injuries.txt", "off_field_injuries.txt"})
            write_file_text(folder() + "/" + name, "header\n");
    }

    static void change_to(DATABASE &database, int save)
    {
        database.get_team(1)->name.set(SAVE_NAMES[save]);
        database.world->current_date.add_days(1);
    }

    // The first two saves, then the league opened from its folder, as a
    // user plays it, and changed for the third. A league read from its
    // files writes the texts it read in the forms it read them, so every
    // save of the third state gives the same bytes.
    void save_twice()
    {
        change_to(league, 0);
        ASSERT_TRUE(league.save_database(false));
        first = dat_files_without_time(folder());
        change_to(league, 1);
        ASSERT_TRUE(league.save_database(false));
        last = dat_files_without_time(folder());
        loaded = std::make_unique<DATABASE>("Fixture.lg");
        app_state.database = loaded.get();
        ASSERT_TRUE(loaded->load_database(true));
        before = save_state(folder());
        change_to(*loaded, 2);
    }

    bool save_third() { return loaded->save_database(false); }

    // The third save as it is when nothing stops it.
    void save_third_whole()
    {
        ASSERT_TRUE(save_third());
        third = dat_files_without_time(folder());
        ASSERT_NE(third, last);
        lay_out_save_state(folder(), before);
    }

    // Opens the league from its folder as a user would after the save
    // stopped, and checks that it is the second or the third save, whole,
    // with the save before it in "auto-save", and that the open's message
    // agrees; answers whether it was the third.
    bool open_as_a_whole_save(const std::string &trace)
    {
        SCOPED_TRACE(trace);
        boxes_seen.clear();
        std::string name;
        {
            DATABASE opened{"Fixture.lg"};
            app_state.database = &opened;
            EXPECT_TRUE(opened.load_database(true));
            if (opened.get_team(1))
                name = opened.get_team(1)->name.c_str();
            opened.initialized = 0;
            app_state.database = loaded.get();
        }
        const FOLDER_SNAPSHOT files = dat_files_without_time(folder());
        const bool is_third = files == third;
        EXPECT_TRUE(is_third || files == last) << "the league folder holds neither save whole";
        EXPECT_EQ(name, SAVE_NAMES[is_third ? 2 : 1]);
        EXPECT_TRUE(dat_files_without_time(auto_save()) == (is_third ? last : first))
            << "\"auto-save\" does not hold the save before";
        if (is_third)
            EXPECT_FALSE(box_was_shown("last_successful_save_restored"));
        else
            EXPECT_FALSE(box_was_shown("interrupted_save_completed"));
        EXPECT_FALSE(box_was_shown("problem_occurred_while_loading_league"));
        EXPECT_FALSE(has_staged_save(*league.league_folder));
        EXPECT_FALSE(flag_file_exists());
        return is_third;
    }

    void check_each_failed_call(int error_number, bool and_after);

    std::unique_ptr<DATABASE> loaded;   // the league as the third save writes it
    FOLDER_SNAPSHOT first, last, third;
    FOLDER_SNAPSHOT before;   // the save state after the second save
};

}   // namespace

TEST_F(SaveFaultsTest, AKillAtAnyFileCallOfASaveOpensAsTheLastSaveOrTheNewOne)
{
    save_twice();
    count_file_calls();
    save_third_whole();
    disarm_file_fault_seam();
    const int64_t calls = file_calls_counted();
    ASSERT_GT(calls, 50);
    int opened_as_third = 0;
    for (int64_t call = 1; call <= calls; ++call) {
        lay_out_save_state(folder(), before);
        ASSERT_TRUE(run_killed_at_file_call(call, [this] { save_third(); })) << call;
        opened_as_third += open_as_a_whole_save("killed before call " + std::to_string(call) + " of "
                                                + std::to_string(calls));
    }
    // Killed early the second save stays; killed late the third is finished.
    EXPECT_GT(opened_as_third, 0);
    EXPECT_LT(opened_as_third, calls);
}

// Each call of the third save failed in turn: the save's answer says which
// save the league opens as.
void SaveFaultsTest::check_each_failed_call(int error_number, bool and_after)
{
    save_twice();
    save_third_whole();
    int failed_saves = 0;
    check_each_file_fault([this] { lay_out_save_state(folder(), before); }, [this] { return save_third(); },
                          [&](bool ok, const FILE_FAULT &fault) {
                              failed_saves += !ok;
                              const bool is_third = open_as_a_whole_save(describe_file_fault(fault));
                              EXPECT_EQ(is_third, ok) << describe_file_fault(fault);
                          },
                          and_after, error_number);
    EXPECT_GT(failed_saves, 0);
}

// A disk that fills up stays full.
TEST_F(SaveFaultsTest, ACallFailingOnAFullDiskEndsAsTheLastSaveWhenTheSaveFailsAndAsTheNewOneOtherwise)
{
    check_each_failed_call(ENOSPC, true);
}

// A failing disk may answer the next call.
TEST_F(SaveFaultsTest, ACallFailingOnAFailingDiskEndsAsTheLastSaveWhenTheSaveFailsAndAsTheNewOneOtherwise)
{
    check_each_failed_call(EIO, false);
}

namespace {

// A file system of its own, small enough to fill: mounted for the test and
// unmounted with it.
class SMALL_FILE_SYSTEM {
public:
    SMALL_FILE_SYSTEM(const std::string &path, const char *size) : mount_point(path)
    {
        std::error_code ignored;
        std::filesystem::create_directories(path, ignored);
        mounted = mount("tmpfs", path.c_str(), "tmpfs", 0, (std::string("size=") + size).c_str()) == 0;
    }
    ~SMALL_FILE_SYSTEM()
    {
        if (mounted)
            umount2(mount_point.c_str(), MNT_DETACH);
    }
    SMALL_FILE_SYSTEM(const SMALL_FILE_SYSTEM &) = delete;
    SMALL_FILE_SYSTEM &operator=(const SMALL_FILE_SYSTEM &) = delete;

    bool is_mounted() const { return mounted; }

    // Writes a filler file until the system refuses more, then gives back
    // keep bytes of it; its size.
    int64_t fill(const std::string &filler, int64_t keep) const
    {
        FILE *file = std::fopen(filler.c_str(), "wb");
        if (!file)
            return 0;
        std::setvbuf(file, nullptr, _IONBF, 0);
        static const std::string block(4096, 'x');
        int64_t size = 0;
        while (std::fwrite(block.data(), 1, block.size(), file) == block.size())
            size += static_cast<int64_t>(block.size());
        std::fclose(file);
        std::error_code ignored;
        std::filesystem::resize_file(filler, static_cast<uintmax_t>(std::max<int64_t>(0, size - keep)), ignored);
        return size;
    }

private:
    std::string mount_point;
    bool mounted = false;
};

}   // namespace

TEST_F(SaveFaultsTest, ASaveOntoAFullFileSystemFailsAndTheLeagueOpensAsTheLastSave)
{
    const std::string mount_point = home.path() + "/small";
    SMALL_FILE_SYSTEM small(mount_point, "4m");
    if (!small.is_mounted())
        GTEST_SKIP() << "a file system cannot be mounted here (" << std::strerror(errno) << ")";
    FOLDER saved_games;
    ASSERT_TRUE(saved_games.set_from_existing_path(mount_point.c_str()));
    set_custom_folder_root("$SAVEDGAMES", saved_games);
    ASSERT_TRUE(league.set_up_league_folders());
    write_injury_tables();
    save_twice();
    save_third_whole();

    const std::string filler = mount_point + "/filler";
    const int64_t save_size = [&] {
        int64_t size = 0;
        for (const auto &[name, bytes] : third)
            size += static_cast<int64_t>(bytes.size());
        return size;
    }();
    // Full to the last byte, and with part of a save's room left.
    for (const int64_t room : {int64_t{0}, save_size / 2}) {
        SCOPED_TRACE("room left " + std::to_string(room));
        lay_out_save_state(folder(), before);
        ASSERT_GT(small.fill(filler, room), 0);
        boxes_seen.clear();
        EXPECT_FALSE(save_third());
        // Full at once the save cannot begin; full on the way it drops
        // what it wrote.
        EXPECT_TRUE(box_was_shown(room == 0 ? "DATABASE::save_database - could not save database files"
                                            : "database_files_restored"));
        // And says why, naming the file or folder it could not write.
        EXPECT_EQ(0u, loaded->save_failure.rfind("The f", 0)) << loaded->save_failure;
        EXPECT_NE(std::string::npos, loaded->save_failure.find("no space left on the device")) << loaded->save_failure;
        EXPECT_FALSE(open_as_a_whole_save("while the disk is full"));
        std::filesystem::remove(filler);
        EXPECT_FALSE(open_as_a_whole_save("once there is room again"));
    }
    // With room again the save goes through.
    ASSERT_TRUE(save_third());
    EXPECT_TRUE(open_as_a_whole_save("saved with room"));
}
