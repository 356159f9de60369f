// folder_copy_test.cpp - a tree with nested and empty folders, hidden files
// and symbolic links is copied and deleted without touching link targets.
#include "utilities/folder_copy.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/crc32.h"
#include "platform/file_fault_seam.h"
#include "platform/folder.h"
#include "support/file_contents.h"
#include "support/headless_platform.h"
#include "support/ordinary_user.h"
#include "support/test_home.h"
#include "utilities/links/game_ui.h"
#include "utilities/program_log.h"

namespace {

bool is_link(const std::string &path)
{
    struct stat status;
    return lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

std::string link_text(const std::string &path)
{
    char buffer[512] = {};
    return readlink(path.c_str(), buffer, sizeof buffer - 1) < 0 ? "" : buffer;
}

// What the progress dialog was asked to show.
std::vector<std::pair<std::string, std::string>> dialogs_opened;
std::vector<std::string> dialog_messages;

void record_open(const char *title, const char *message)
{
    dialogs_opened.emplace_back(title, message);
}

bool dialog_is_open()
{
    return true;
}

void record_message(const char *message)
{
    dialog_messages.emplace_back(message);
}

class FolderCopyTest : public TestHomeFixture {
protected:
    void SetUp() override
    {
        headless = install_headless_platform();
        root = home.folder();
        ASSERT_TRUE(root.enter_subfolder("trees", true));
        base = root.native_path("");
        // outside/keep.txt is the target of a folder link inside the tree.
        ASSERT_EQ(mkdir((base + "/outside").c_str(), 0755), 0);
        write_file_text(base + "/outside/keep.txt", "keep");
        const std::string src = base + "/src";
        for (const char *folder : {"", "/nested", "/nested/deep", "/empty"})
            ASSERT_EQ(mkdir((src + folder).c_str(), 0755), 0);
        write_file_text(src + "/a.txt", "a");
        write_file_text(src + "/ro.txt", "read only");
        chmod((src + "/ro.txt").c_str(), 0444);
        write_file_text(src + "/.hidden", "h");
        write_file_text(src + "/nested/deep/b.txt", "b");
        ASSERT_EQ(symlink("../outside", (src + "/folder_link").c_str()), 0);
        ASSERT_EQ(symlink("a.txt", (src + "/file_link").c_str()), 0);
        source = root;
        ASSERT_TRUE(source.enter_subfolder("src", false));
        target = root;
        ASSERT_TRUE(target.enter_subfolder("dst", true));
    }

    void TearDown() override
    {
        reset_game_ui_link();
        shutdown_program_log();
    }

    // Records the progress dialog's calls, with the dialog open.
    void watch_progress_dialog()
    {
        dialogs_opened.clear();
        dialog_messages.clear();
        game_ui_link = GAME_UI_LINK{record_open, dialog_is_open, record_message, nullptr};
    }

    HEADLESS_BACKEND *headless = nullptr;
    FOLDER root;
    FOLDER source;
    FOLDER target;
    std::string base;
};

}   // namespace

TEST_F(FolderCopyTest, CopiesTreeAndLinksAsLinks)
{
    ASSERT_TRUE(copy_tree(source, target, true, false));
    const std::string dst = base + "/dst";
    EXPECT_EQ(file_text(dst + "/a.txt"), "a");
    EXPECT_EQ(file_text(dst + "/nested/deep/b.txt"), "b");
    EXPECT_TRUE(path_exists(dst + "/empty"));
    EXPECT_FALSE(path_exists(dst + "/.hidden"));
    struct stat status;
    ASSERT_EQ(stat((dst + "/ro.txt").c_str(), &status), 0);
    EXPECT_TRUE(status.st_mode & S_IWUSR);
    ASSERT_TRUE(is_link(dst + "/folder_link"));
    EXPECT_EQ(link_text(dst + "/folder_link"), "../outside");
    ASSERT_TRUE(is_link(dst + "/file_link"));
    EXPECT_EQ(link_text(dst + "/file_link"), "a.txt");

    // Without overwrite the target's own files stay; with it they are replaced.
    write_file_text(dst + "/a.txt", "changed");
    ASSERT_TRUE(copy_tree(source, target, true, false));
    EXPECT_EQ(file_text(dst + "/a.txt"), "changed");
    ASSERT_TRUE(copy_tree(source, target, true, true));
    EXPECT_EQ(file_text(dst + "/a.txt"), "a");
    EXPECT_TRUE(is_link(dst + "/folder_link"));
    EXPECT_EQ(file_text(base + "/outside/keep.txt"), "keep");
}

std::vector<int32_t> copied_counts;

void record_copied(int32_t files_copied)
{
    copied_counts.push_back(files_copied);
}

TEST_F(FolderCopyTest, AReportCountsTheCopiesAcrossFoldersAndNamesTheFirstFailure)
{
    copied_counts.clear();
    COPY_TREE_REPORT report;
    report.file_copied = record_copied;
    ASSERT_TRUE(copy_tree(source, target, true, false, &report));
    EXPECT_EQ(copied_counts, (std::vector<int32_t>{1, 2, 3}));   // a, ro, nested/deep/b; links are no files
    EXPECT_EQ(report.files_copied, 3);
    EXPECT_TRUE(report.first_failed_file.empty());

    // Files the target holds are passed over uncounted.
    COPY_TREE_REPORT again;
    ASSERT_TRUE(copy_tree(source, target, true, false, &again));
    EXPECT_EQ(again.files_copied, 0);

    // A folder where a file should go fails that file only.
    const std::string dst = base + "/dst";
    ASSERT_EQ(unlink((dst + "/a.txt").c_str()), 0);
    ASSERT_EQ(mkdir((dst + "/a.txt").c_str(), 0755), 0);
    COPY_TREE_REPORT failing;
    EXPECT_FALSE(copy_tree(source, target, true, true, &failing));
    EXPECT_EQ(failing.first_failed_file, source.file_path("a.txt"));
    EXPECT_EQ(failing.files_copied, 2);
}

// The sums are taken as the bytes pass through the copy: a file of several
// of its blocks, an empty one, and a target that is the source itself (a
// hard link, left as it is) are each summed as their bytes are.
TEST_F(FolderCopyTest, AReportSumsEachCopyAsItIsMade)
{
    std::string large(200'003, '\0');
    for (size_t i = 0; i < large.size(); ++i)
        large[i] = static_cast<char>((i * 7919) >> 5);
    write_file_text(base + "/src/nested/large.bin", large);
    write_file_text(base + "/src/empty.txt", "");
    const auto sum_of = [](const std::string &text) { return crc32_sum(0, text.data(), text.size()); };
    std::vector<COPIED_FILE> made;
    COPY_TREE_REPORT report;
    report.files_made = &made;
    ASSERT_TRUE(copy_tree(source, target, true, false, &report));
    const std::string dst = base + "/dst";
    ASSERT_EQ(made.size(), 5u);   // a, empty, ro, nested/deep/b, nested/large
    for (const COPIED_FILE &copy : made) {
        SCOPED_TRACE(copy.native_path);
        EXPECT_EQ(copy.crc32, sum_of(file_text(copy.native_path)));
    }
    EXPECT_EQ(file_text(dst + "/nested/large.bin"), large);

    ASSERT_EQ(unlink((dst + "/a.txt").c_str()), 0);
    ASSERT_EQ(link((base + "/src/a.txt").c_str(), (dst + "/a.txt").c_str()), 0);
    made.clear();
    ASSERT_TRUE(copy_tree(source, target, true, true, &report));
    const auto linked = std::find_if(made.begin(), made.end(),
                                     [&](const COPIED_FILE &copy) { return copy.native_path == target.native_path("a.txt"); });
    ASSERT_NE(linked, made.end());
    EXPECT_EQ(linked->crc32, sum_of("a"));
    EXPECT_EQ(file_text(dst + "/a.txt"), "a");
}

bool stop_after_the_first_copy()
{
    return !copied_counts.empty();
}

TEST_F(FolderCopyTest, AStopAskedDuringTheCopyEndsItIncompleteInEveryFolder)
{
    copied_counts.clear();
    COPY_TREE_REPORT report;
    report.file_copied = record_copied;
    report.should_stop = stop_after_the_first_copy;
    EXPECT_FALSE(copy_tree(source, target, true, false, &report));
    EXPECT_TRUE(report.stopped);
    EXPECT_EQ(report.files_copied, 1);
    EXPECT_TRUE(report.first_failed_file.empty());

    // A stopped report stops the next copy at once.
    EXPECT_FALSE(copy_tree(source, target, true, true, &report));
    EXPECT_EQ(report.files_copied, 1);
}

// A target inside the source would be copied into itself without end
// (what a first run did with a program copied away from its data): refused
// before anything is made, by real paths, so a link leading inside counts
// and a sibling whose name only starts alike does not.
TEST_F(FolderCopyTest, ATargetInsideTheSourceIsRefusedBeforeAnythingIsCopied)
{
    ASSERT_EQ(symlink("src/nested", (base + "/into_source").c_str()), 0);
    const struct {
        const char *target;
        bool refused;
    } cases[] = {
        {"src", true}, {"src/nested/copy", true}, {"into_source/copy", true}, {"src_copy", false}, {"dst", false},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.target);
        std::filesystem::create_directories(base + "/" + test.target);
        FOLDER into;
        ASSERT_TRUE(into.set_from_existing_path((base + "/" + test.target).c_str()));
        COPY_TREE_REPORT report;
        EXPECT_EQ(copy_tree(source, into, true, false, &report), !test.refused);
        EXPECT_EQ(folder_lies_within(into, source), test.refused);
        if (test.refused) {
            EXPECT_EQ(report.files_copied, 0);
            EXPECT_EQ(report.first_failed_file, into.path());
            EXPECT_EQ(report.first_failed_error, EINVAL);
        } else {
            EXPECT_EQ(file_text(base + "/" + test.target + "/nested/deep/b.txt"), "b");
        }
    }
    EXPECT_TRUE(std::filesystem::is_empty(base + "/src/nested/copy"));
}

TEST_F(FolderCopyTest, MissingSourceFails)
{
    FOLDER missing = root;
    ASSERT_TRUE(missing.enter_subfolder("gone", true));
    ASSERT_TRUE(root.remove_subfolder("gone", false));
    EXPECT_FALSE(copy_tree(missing, target, true, true));
}

TEST_F(FolderCopyTest, DeletesTreeLinksAsLinks)
{
    ASSERT_TRUE(delete_folder_tree(root, "src", false));
    EXPECT_FALSE(path_exists(base + "/src"));
    EXPECT_EQ(file_text(base + "/outside/keep.txt"), "keep");
    ASSERT_EQ(headless->message_boxes().size(), 1u);
    EXPECT_EQ(headless->message_boxes()[0].title_utf8, "Success");
    // a, ro, .hidden, b and the two links.
    EXPECT_EQ(headless->message_boxes()[0].text_utf8, "Deleted 6 files.");

    // A link standing in for the folder itself is removed, its target kept.
    ASSERT_EQ(symlink("outside", (base + "/alias").c_str()), 0);
    ASSERT_TRUE(delete_folder_tree(root, "alias", true));
    EXPECT_FALSE(path_exists(base + "/alias"));
    EXPECT_EQ(file_text(base + "/outside/keep.txt"), "keep");

    ASSERT_TRUE(delete_folder_tree(root, "never_there", false));
    EXPECT_EQ(headless->message_boxes().back().text_utf8, "Deleted 0 files.");
}

TEST_F(FolderCopyTest, UndeletableFileLeavesEveryEnclosingFolder)
{
    // The fault seam refuses the delete, as a read-only folder would to
    // any user but root. Names go in sorted order: the sixth delete is
    // nested/deep/b.txt, after .hidden, a.txt, the empty folder and the two
    // links.
    fail_file_call(6);
    EXPECT_FALSE(delete_folder_tree(root, "src", false));
    disarm_file_fault_seam();
    EXPECT_TRUE(path_exists(base + "/src/nested/deep/b.txt"));
    ASSERT_FALSE(headless->message_boxes().empty());
    EXPECT_EQ(headless->message_boxes().back().title_utf8, "Attention");
    EXPECT_EQ(headless->message_boxes().back().text_utf8,
              "Deleted 5 files. 1 files could not be deleted. 3 folders could not be deleted.");
}

// The same through real permissions, as an ordinary user (root deletes from
// read-only folders).
TEST_F(FolderCopyTest, UndeletableFileLeavesEveryEnclosingFolderForAnOrdinaryUser)
{
    run_as_ordinary_user(home, [&] {
        chmod((base + "/src/nested/deep").c_str(), 0555);
        EXPECT_FALSE(delete_folder_tree(root, "src", false));
        chmod((base + "/src/nested/deep").c_str(), 0755);
        ASSERT_FALSE(headless->message_boxes().empty());
        EXPECT_EQ(headless->message_boxes().back().title_utf8, "Attention");
        EXPECT_EQ(headless->message_boxes().back().text_utf8,
                  "Deleted 5 files. 1 files could not be deleted. 3 folders could not be deleted.");
    });
}

TEST_F(FolderCopyTest, ProgressIsShownUnlessQuiet)
{
    watch_progress_dialog();
    ASSERT_TRUE(copy_tree(source, target, true, false));
    EXPECT_TRUE(dialog_messages.empty());
    ASSERT_TRUE(copy_tree(source, target, false, true));
    ASSERT_FALSE(dialog_messages.empty());
    // The first file of each folder shows the folder's name (with the
    // files done so far, which the listing order decides).
    EXPECT_EQ(dialog_messages.front().rfind("Copying folder 'src'", 0), 0u) << dialog_messages.front();
    EXPECT_NE(std::find(dialog_messages.begin(), dialog_messages.end(), "Copying folder 'deep'..."),
              dialog_messages.end());
    EXPECT_TRUE(dialogs_opened.empty());

    ASSERT_TRUE(delete_folder_tree(root, "dst", true));
    EXPECT_TRUE(dialogs_opened.empty());
    EXPECT_TRUE(headless->message_boxes().empty());
    ASSERT_TRUE(delete_folder_tree(root, "src", false));
    ASSERT_FALSE(dialogs_opened.empty());
    EXPECT_EQ(dialogs_opened.front(),
              std::make_pair(std::string("Deleting"), std::string("Please wait... deleting folder 'src'")));
    // After a sub-folder the folder's own message is shown again.
    EXPECT_EQ(dialogs_opened.back().second, "Please wait... deleting folder 'src'");
    const auto deep = std::make_pair(std::string("Deleting"),
                                     std::string("Please wait... deleting folder 'deep'"));
    EXPECT_NE(std::find(dialogs_opened.begin(), dialogs_opened.end(), deep), dialogs_opened.end());
    EXPECT_EQ(headless->message_boxes().size(), 1u);
}

TEST_F(FolderCopyTest, DeleteLogsItsOutcomeQuietOrNot)
{
    init_program_log({true, false});
    ASSERT_TRUE(delete_folder_tree(root, "src", true));
    ASSERT_TRUE(delete_folder_tree(root, "never_there", false));
    shutdown_program_log();
    const FOLDER debug_folder = FOLDER::FOLDER_from_path("$USERPREFS/debug");
    const std::string log = file_text(debug_folder.native_path("kvrn_trace.txt"));
    EXPECT_NE(log.find(" delete_folder_tree: " + std::string(root.file_path("src")) + ": Deleted 6 files.\n"), std::string::npos)
        << log;
    EXPECT_NE(log.find(" delete_folder_tree: " + std::string(root.file_path("never_there"))
                           + ": Deleted 0 files.\n"),
              std::string::npos)
        << log;
}
