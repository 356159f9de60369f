// made_once_folder_test.cpp - a fixture folder is made once however many
// processes ask at the same time, found again by later asks, copied whole,
// made again for other inputs, and never kept half made.
#include "support/made_once_folder.h"

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "support/file_contents.h"
#include "support/test_home.h"

namespace fs = std::filesystem;

namespace {

// Made folders outlive the process that asks for them and are not removed with the test's home, so
// each test hands its folders to keep() and TearDown deletes them.
class MadeOnceFolderTest : public TestHomeFixture {
protected:
    void TearDown() override
    {
        // The build folder keeps no fixture of these tests.
        for (const std::string &made : made_here) {
            fs::remove_all(made);
            // The lock file lies beside the made folder, not in it, so remove_all does not reach
            // it.
            fs::remove(made + ".lock");
        }
    }
    // A name of this run only, so no earlier run's folder is found.
    std::string fresh_name(const std::string &base) const
    {
        // The process id separates runs going on at the same time, and the clock count separates
        // calls within one process.
        return base + "." + std::to_string(getpid()) + "."
               + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count());
    }
    // Makes the fixture: one line in the count file per making, slowly
    // enough that asks from other processes come while it is made.
    std::function<bool(const std::string &)> maker()
    {
        // The count path is captured by value, so the maker does not depend on the fixture when it
        // runs. Append mode adds one line per making whichever process does it, which makes the
        // file's text a count of makings.
        return [count = home.path() + "/makings"](const std::string &folder) {
            std::ofstream(count, std::ios::app) << "made\n";
            std::this_thread::sleep_for(std::chrono::milliseconds(200));   // room for the others to ask meanwhile
            fs::create_directories(folder + "/teams");
            std::ofstream(folder + "/league.dat") << "league";
            std::ofstream(folder + "/teams/1.dat") << "team one";
            return true;
        };
    }
    // Notes the folder for removal and passes the name through, so it can wrap the call. An empty
    // name means that nothing was made, and there is nothing to remove.
    std::string keep(const std::string &made)
    {
        if (!made.empty())
            made_here.push_back(made);
        return made;
    }
    std::vector<std::string> made_here;
};

TEST_F(MadeOnceFolderTest, ManyProcessesAskingAtOnceMakeItOnceAndAllFindIt)
{
    // Built before the forks, so that the four children and the parent all ask for the same
    // folder.
    const std::string name = fresh_name("many");
    std::vector<pid_t> children;
    for (int i = 0; i < 4; ++i) {
        const pid_t child = fork();
        // A failed expectation in a child would not reach the parent's test result, so the child
        // reports through its exit status: 0 when it got a folder with whole contents, 1
        // otherwise.
        if (child == 0) {
            const std::string made = made_once_folder(name, "preset=small days=3", maker());
            // _exit skips the exit handlers and destructors the child inherited, so it cannot run
            // the parent's test cleanup.
            _exit(!made.empty() && file_text(made + "/teams/1.dat") == "team one" ? 0 : 1);
        }
        ASSERT_GT(child, 0);
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    // What the children learned stays in their own memory, so the parent has to ask for the name
    // itself. They have all ended by now, and this fifth ask must find the folder; a second making
    // would add a line to the count.
    const std::string made = keep(made_once_folder(name, "preset=small days=3", maker()));
    ASSERT_FALSE(made.empty());
    EXPECT_EQ(file_text(home.path() + "/makings"), "made\n") << "made once, then found";

    // A test's copy holds everything but the mark, and changing it leaves
    // the made folder as it was.
    const std::string copy = home.path() + "/copy/league";
    ASSERT_TRUE(copy_made_once_folder(made, copy));
    EXPECT_EQ(file_text(copy + "/league.dat"), "league");
    EXPECT_EQ(file_text(copy + "/teams/1.dat"), "team one");
    EXPECT_FALSE(fs::exists(copy + "/.made"));
    std::ofstream(copy + "/teams/1.dat") << "changed";
    EXPECT_EQ(file_text(made + "/teams/1.dat"), "team one");
    // A source folder that does not exist makes the copy report failure.
    EXPECT_FALSE(copy_made_once_folder(home.path() + "/missing", home.path() + "/copy2"));
}

TEST_F(MadeOnceFolderTest, OtherInputsMakeAnotherFolder)
{
    const std::string name = fresh_name("inputs");
    const std::string first = keep(made_once_folder(name, "days=3", maker()));
    // Needs no keep(), as it must return the folder already noted under first.
    const std::string again = made_once_folder(name, "days=3", maker());
    const std::string other = keep(made_once_folder(name, "days=4", maker()));
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(again, first);
    EXPECT_NE(other, first);
    EXPECT_TRUE(fs::exists(first + "/league.dat")) << "an older key of the same program stays while it is in use";
    // Three asks, two different inputs, two makings.
    EXPECT_EQ(file_text(home.path() + "/makings"), "made\nmade\n");
}

TEST_F(MadeOnceFolderTest, AMakingThatFailsKeepsNothingAndIsTriedAgain)
{
    const std::string name = fresh_name("failing");
    const struct {
        const char *what;
        // Both makers write a file before they fail, so anything kept from a failed making would
        // show as half.dat later on.
        std::function<bool(const std::string &)> make;
    } failures[] = {
        {"returns false", [](const std::string &folder) {
             std::ofstream(folder + "/half.dat") << "half";
             return false;
         }},
        {"throws", [](const std::string &folder) -> bool {
             std::ofstream(folder + "/half.dat") << "half";
             throw std::runtime_error("disk full");
         }},
    };
    for (const auto &failure : failures) {
        SCOPED_TRACE(failure.what);
        // A maker that throws ends like one that returns false: the exception does not get out and
        // the name is empty. Name and inputs stay the same throughout, so a failure remembered as
        // made would be returned to the last ask instead of calling its maker.
        EXPECT_EQ(made_once_folder(name, "x", failure.make), "");
    }
    const std::string made = keep(made_once_folder(name, "x", maker()));
    ASSERT_FALSE(made.empty());
    EXPECT_FALSE(fs::exists(made + "/half.dat"));
    EXPECT_TRUE(fs::exists(made + "/league.dat"));
}

TEST_F(MadeOnceFolderTest, AFolderListingChangesWithAnyFileAndLeavesOutTheSkipped)
{
    const std::string folder = home.path() + "/sources";
    fs::create_directories(folder + "/images");
    std::ofstream(folder + "/skin.cfg") << "a";
    std::ofstream(folder + "/images/b.png") << "bb";
    std::ofstream(folder + "/skin.bin") << "compiled";
    auto skipped = [](const std::string &name) { return name == "skin.bin"; };
    const std::string listing = folder_listing(folder, skipped);
    // An entry starts with the path relative to the folder and the size in bytes, here 2 for "bb".
    EXPECT_NE(listing.find("images/b.png 2 "), std::string::npos) << listing;
    EXPECT_EQ(listing.find("skin.bin"), std::string::npos) << listing;
    std::ofstream(folder + "/skin.bin") << "compiled again";
    EXPECT_EQ(folder_listing(folder, skipped), listing);
    // The size goes from 2 to 3, so the listing changes even if the clock has not moved between
    // the two writes.
    std::ofstream(folder + "/images/b.png") << "bbb";
    EXPECT_NE(folder_listing(folder, skipped), listing);
    // A missing folder gives an empty listing rather than an error.
    EXPECT_EQ(folder_listing(home.path() + "/missing"), "");
}

}  // namespace
