// replaced_file_test.cpp - a whole file written beside its old one and
// renamed over it: the names it never writes through, the folder's kept
// names afterwards, and the old file kept whole when any call fails.
#include "app/replaced_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "platform/data_device.h"
#include "platform/data_file.h"
#include "platform/file_ops.h"
#include "platform/folder.h"
#include "support/file_contents.h"
#include "support/file_faults.h"
#include "support/test_home.h"

namespace {

class ReplacedFile : public TestHomeFixture {
protected:
    void SetUp() override
    {
        folder = home.folder();
        ASSERT_TRUE(folder.enter_subfolder("logs", true));
        path = folder.native_path("");
    }

    bool write_text(const char *name, const std::string &text)
    {
        return write_replacing_file(folder, name, [&text](DATA_DEVICE *device) {
            return device->write_exact(text.data(), static_cast<int32_t>(text.size()));
        });
    }

    FOLDER folder;
    std::string path;
};

}   // namespace

// A name is taken as given, in another case, or as a link that leads
// nowhere; the part file is never one of them, and the folder's kept names
// follow the file made and renamed.
TEST_F(ReplacedFile, ThePartFileTakesNoNameInUseInAnyWay)
{
    EXPECT_EQ(unused_name_beside(folder, "log_1.txt"), "log_1.txt.part");
    write_file_text(path + "log_1.txt.part", "a part");
    EXPECT_EQ(unused_name_beside(folder, "log_1.txt"), "log_1.txt.part2");
    write_file_text(path + "LOG_1.TXT.PART2", "another case");
    EXPECT_EQ(unused_name_beside(folder, "log_1.txt"), "log_1.txt.part3");
    ASSERT_EQ(symlink("nowhere", (path + "log_1.txt.part3").c_str()), 0);
    EXPECT_EQ(unused_name_beside(folder, "log_1.txt"), "log_1.txt.part4");

    ASSERT_TRUE(write_text("log_1.txt", "the log"));
    EXPECT_EQ(file_text(path + "log_1.txt"), "the log");
    EXPECT_EQ(file_text(path + "log_1.txt.part"), "a part");
    EXPECT_EQ(file_text(path + "LOG_1.TXT.PART2"), "another case");
    EXPECT_FALSE(path_exists(path + "log_1.txt.part4"));
    EXPECT_EQ(folder.existing_name("LOG_1.TXT"), "log_1.txt");
    EXPECT_EQ(folder.existing_name("LOG_1.TXT.PART4"), "LOG_1.TXT.PART4");
    EXPECT_EQ(unused_name_beside(folder, "log_1.txt"), "log_1.txt.part4");
}

// Replacing a log beside another case's part name: each failed call leaves
// the folder as it was (bar the part, once the disk has gone), and the run
// that succeeds changes only the log.
TEST_F(ReplacedFile, EveryFailedCallKeepsTheOldFileAndLeavesNoPart)
{
    FOLDER_SNAPSHOT before;
    const auto prepare = [&] {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        write_file_text(path + "log_7.txt", "old log");
        write_file_text(path + "LOG_7.TXT.PART", "not ours");
        before = snapshot_folder(path);
    };
    const auto promise = [&](bool ok, const FILE_FAULT &fault) {
        FOLDER_SNAPSHOT expected = before;
        if (ok)
            expected["log_7.txt"] = "new log";
        FOLDER_SNAPSHOT found = snapshot_folder(path);
        // On a disk that has gone the part cannot be deleted either.
        if (!ok && fault.and_after)
            found.erase("log_7.txt.part2");
        EXPECT_EQ(found, expected);
    };
    const int64_t calls = check_each_file_fault(
        prepare, [&] { return write_text("log_7.txt", "new log"); }, promise, true);
    EXPECT_GE(calls, 3);   // the open, the write and the rename at least
}

// What stands under the name before (nothing, an old file, a link that
// leads nowhere) is replaced by the whole new file, header byte and all,
// with nothing else left, and found by its name in another case.
TEST_F(ReplacedFile, TheNewFileTakesTheNameWhateverStoodThere)
{
    struct CASE {
        const char *before;   // "" none, "file", "link"
        int byte_order;
    };
    const CASE cases[] = {{"", 0}, {"", BYTE_ORDER_HEADER}, {"file", 0}, {"file", BYTE_ORDER_HEADER}, {"link", 0}};
    for (const CASE &c : cases) {
        SCOPED_TRACE(std::string(c.before) + " " + std::to_string(c.byte_order));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        if (std::string(c.before) == "file") {
            write_file_text(path + "log_3.txt", "an old log, longer than the new one");
        } else if (std::string(c.before) == "link") {
            ASSERT_EQ(symlink("nowhere", (path + "log_3.txt").c_str()), 0);
        }
        const std::string text = "the log";
        ASSERT_TRUE(write_replacing_file(folder, "log_3.txt", [&text](DATA_DEVICE *device) {
            return device->write_exact(text.data(), static_cast<int32_t>(text.size()));
        }, c.byte_order));
        const std::string bytes = c.byte_order == BYTE_ORDER_HEADER ? std::string(1, '\0') + text : text;
        EXPECT_EQ(snapshot_folder(path), (FOLDER_SNAPSHOT{{"log_3.txt", bytes}}));
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(path + "log_3.txt")));
        EXPECT_EQ(folder.existing_name("LOG_3.TXT"), "log_3.txt");
    }
}

// A kill before any call of the write, new name or old file, leaves the
// folder as it was or with the whole new file, and never a file of part of
// it: the text is longer than one buffer, so it goes out in two writes.
TEST_F(ReplacedFile, AKillAtAnyCallLeavesTheOldFileOrTheWholeNewOne)
{
    const std::string text(DATA_FILE_BUFFER_SIZE + 1000, 'n');
    for (const bool old_file : {false, true}) {
        SCOPED_TRACE(old_file ? "old file" : "new name");
        int64_t call = 1;
        for (;; ++call) {
            SCOPED_TRACE(call);
            std::filesystem::remove_all(path);
            std::filesystem::create_directories(path);
            if (old_file)
                write_file_text(path + "log_9.txt", "old log");
            const FOLDER_SNAPSHOT before = snapshot_folder(path);
            const bool killed = run_killed_at_file_call(call, [&] {
                write_text("log_9.txt", text);
            });
            FOLDER_SNAPSHOT after = snapshot_folder(path);
            if (!killed) {
                EXPECT_EQ(after, (FOLDER_SNAPSHOT{{"log_9.txt", text}}));
                break;
            }
            if (old_file)
                after.erase("log_9.txt.part");   // a whole part beside the old file may stay
            EXPECT_EQ(after, before);
        }
        EXPECT_GE(call, 5);   // the open, two writes, the close and the naming
    }
}

// Writing a new file, each failed call leaves the folder empty: no file
// under the name, no part beside it.
TEST_F(ReplacedFile, EveryFailedCallOfANewFileLeavesNothing)
{
    const auto prepare = [&] {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    };
    const auto promise = [&](bool ok, const FILE_FAULT &) {
        const FOLDER_SNAPSHOT written{{"log_8.txt", "new log"}};
        EXPECT_EQ(snapshot_folder(path), ok ? written : FOLDER_SNAPSHOT());
    };
    const int64_t calls = check_each_file_fault(
        prepare, [&] { return write_text("log_8.txt", "new log"); }, promise, true);
    EXPECT_GE(calls, 3);
}
