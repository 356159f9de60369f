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
