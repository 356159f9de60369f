// league_transaction_test.cpp - a committed save's files reach their
// folders of the league: each staged file under the name it was staged as,
// the files of several sub-folders side by side.
#include "model/world/league_transaction.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/file_ops.h"
#include "platform/folder.h"
#include "support/file_contents.h"
#include "support/test_home.h"

namespace {

class LeagueTransactionTest : public TestHomeFixture {};

}   // namespace

// The staged files of two sub-folders in turn and of the league folder
// itself, one staged under its listed name in another case, as a save
// moves them: each lands in its own folder (the league's made where
// missing), the staged one under the name it was staged as.
TEST_F(LeagueTransactionTest, ACommittedSaveMovesEachFileIntoItsOwnFolder)
{
    const FOLDER league("$SAVEDGAMES/Moves.lg", true);
    FOLDER news = league;
    ASSERT_TRUE(news.enter_subfolder("news", true));   // the other stays to be made
    FOLDER staging;
    ASSERT_TRUE(open_staging_folder(league, &staging));
    struct STAGED {
        const char *listed;   // the manifest's name
        const char *staged;   // the file the staging folder holds
    };
    const std::vector<STAGED> files = {{"messages/message1.txt", "messages/message1.txt"},
                                       {"news/story1.txt", "news/story1.txt"},
                                       {"teams.dat", "teams.dat"},
                                       {"messages/message2.txt", "messages/Message2.TXT"},
                                       {"news/story2.txt", "news/story2.txt"},
                                       {"messages/message3.txt", "messages/message3.txt"}};
    SAVE_MANIFEST manifest;
    for (const STAGED &file : files) {
        const std::string path = staging.native_path(file.staged);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        write_file_text(path, file.listed);
        SAVE_MANIFEST_ENTRY entry;
        entry.name = file.listed;
        FOLDER folder = staging;
        const std::string staged = file.staged;
        const size_t slash = staged.find('/');
        if (slash != std::string::npos) {
            ASSERT_TRUE(folder.enter_subfolder(staged.substr(0, slash).c_str(), false));
        }
        ASSERT_TRUE(read_file_size_and_crc32(folder, staged.substr(slash + 1).c_str(), &entry.size, &entry.crc));
        manifest.files.push_back(entry);
    }
    ASSERT_TRUE(commit_staged_files(staging, manifest));
    ASSERT_TRUE(finish_committed_save(league));

    EXPECT_FALSE(has_staged_save(league));
    for (const STAGED &file : files) {
        SCOPED_TRACE(file.staged);
        EXPECT_EQ(file_text(league.native_path(file.staged)), file.listed);
    }
    std::string problem;
    EXPECT_TRUE(check_league_files(league, &problem)) << problem;
}

// The staged files are moved as the staging folder's listing shows them,
// with no look at each, but a staged entry the listing shows as a link is
// looked at first: one that leads nowhere is passed over, never moved into
// the league folder, and one that leads to a file is moved as before.
TEST_F(LeagueTransactionTest, AStagedLinkIsLookedAtBeforeItIsMoved)
{
    const FOLDER league("$SAVEDGAMES/Links.lg", true);
    FOLDER staging;
    ASSERT_TRUE(open_staging_folder(league, &staging));
    const std::string messages = staging.native_path("messages");
    std::filesystem::create_directories(messages);
    write_file_text(messages + "/message1.txt", "one");
    write_file_text(league.native_path("target.txt"), "two");
    std::filesystem::create_symlink(league.native_path("target.txt"), messages + "/message2.txt");
    std::filesystem::create_symlink("nowhere.txt", messages + "/message3.txt");
    SAVE_MANIFEST manifest;
    for (const char *name : {"messages/message1.txt", "messages/message2.txt", "messages/message3.txt"}) {
        SAVE_MANIFEST_ENTRY entry;
        entry.name = name;
        manifest.files.push_back(entry);
    }
    ASSERT_TRUE(commit_staged_files(staging, manifest));
    finish_committed_save(league);

    const std::string moved = league.native_path("messages");
    EXPECT_EQ(file_text(moved + "/message1.txt"), "one");
    EXPECT_EQ(file_text(moved + "/message2.txt"), "two");
    EXPECT_FALSE(std::filesystem::is_symlink(moved + "/message3.txt"));
}

// A committed save that stages some files and keeps another as the last
// save listed it (a downloaded league keeps the league's own games in
// progress): the kept file stays in place and "auto-save" gets its copy
// too, so that the list "auto-save" takes over vouches for every file it
// names. Before, "auto-save" kept the copy of the save before, which a
// restore refused whenever the two saves differed in it.
TEST_F(LeagueTransactionTest, AFileTheSaveKeepsInPlaceReachesAutoSaveAsItWas)
{
    const FOLDER league("$SAVEDGAMES/Kept.lg", true);
    const auto commit = [&](const std::vector<std::pair<std::string, std::string>> &staged, const char *kept) {
        FOLDER staging;
        ASSERT_TRUE(open_staging_folder(league, &staging));
        SAVE_MANIFEST manifest;
        for (const auto &[name, text] : staged) {
            write_file_text(staging.native_path(name.c_str()), text);
            SAVE_MANIFEST_ENTRY entry;
            entry.name = name;
            ASSERT_TRUE(read_file_size_and_crc32(staging, name.c_str(), &entry.size, &entry.crc));
            manifest.files.push_back(entry);
        }
        if (kept) {
            SAVE_MANIFEST previous;
            ASSERT_TRUE(read_league_manifest(league, &previous));
            ASSERT_NE(previous.find(kept), nullptr);
            manifest.files.push_back(*previous.find(kept));
        }
        ASSERT_TRUE(commit_staged_files(staging, manifest));
        ASSERT_TRUE(finish_committed_save(league));
    };
    commit({{"teams.dat", "teams 1"}, {"games_in_progress.dat", "games 1"}}, nullptr);
    commit({{"teams.dat", "teams 2"}, {"games_in_progress.dat", "games 2"}}, nullptr);
    commit({{"teams.dat", "teams 3"}}, "games_in_progress.dat");

    EXPECT_EQ(file_text(league.native_path("teams.dat")), "teams 3");
    EXPECT_EQ(file_text(league.native_path("games_in_progress.dat")), "games 2");
    FOLDER auto_save = league;
    ASSERT_TRUE(auto_save.enter_subfolder(AUTO_SAVE_FOLDER_NAME, false));
    EXPECT_EQ(file_text(auto_save.native_path("teams.dat")), "teams 2");
    EXPECT_EQ(file_text(auto_save.native_path("games_in_progress.dat")), "games 2");
    std::string problem;
    EXPECT_TRUE(check_league_files(league, &problem)) << problem;
    EXPECT_TRUE(check_league_files(auto_save, &problem)) << problem;
}
