// file_ops_test.cpp - listings, opening rules, copies and moves, and deletes
// that stay inside the folder they were asked to empty.
#include "platform/file_ops.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <chrono>
#include <filesystem>
#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "support/file_contents.h"
#include "support/ordinary_user.h"
#include "support/test_home.h"

namespace {

void write_file(const FOLDER &folder, const char *name, const std::string &contents)
{
    write_file_text(folder.native_path(name), contents);
}

std::string read_file(const FOLDER &folder, const char *name)
{
    return file_text(folder.native_path(name));
}

std::vector<std::string> listed_names(const FOLDER &folder, const char *pattern, int mode,
                                      bool include_hidden, bool pattern_on_folders)
{
    std::vector<std::string> names;
    FOLDER_LISTING_PTR listing =
        open_folder_listing(folder, pattern, include_hidden, mode, pattern_on_folders);
    EXPECT_NE(listing, nullptr);
    FOLDER_ENTRY entry;
    while (listing && next_folder_entry(listing.get(), &entry))
        names.push_back(entry.name);
    close_folder_listing(listing);
    return names;
}

class FileOps : public TestHomeFixture {
protected:
    void SetUp() override { ASSERT_TRUE(work.set_path("$USERDATA/sandbox", true)); }
    FOLDER work;
};

}   // namespace

TEST_F(FileOps, ListingsMatchByModeAndHideDotFiles)
{
    for (const char *name : {"a.txt", "b.TXT", "c.dat", ".hidden.txt"})
        write_file(work, name, "x");
    FOLDER sub = work;
    ASSERT_TRUE(sub.enter_subfolder("sub", true));
    using NAMES = std::vector<std::string>;
    struct CASE {
        const char *pattern;
        int mode;
        bool hidden;
        bool on_folders;
        NAMES expected;
    };
    const CASE cases[] = {
        {".txt", MATCH_ENDS_WITH, false, false, NAMES{"a.txt", "sub"}},
        {".txt", MATCH_ENDS_WITH_IGNORE_CASE, false, false, NAMES{"a.txt", "b.TXT", "sub"}},
        {".txt", MATCH_ENDS_WITH_IGNORE_CASE, false, true, NAMES{"a.txt", "b.TXT"}},
        {".txt", MATCH_ENDS_WITH, true, false, NAMES{".hidden.txt", "a.txt", "sub"}},
        {"B", MATCH_BEGINS_WITH_IGNORE_CASE, false, true, NAMES{"b.TXT"}},
        {"u", MATCH_CONTAINS, false, true, NAMES{"sub"}},
        {"C.DAT", MATCH_EQUALS, false, true, NAMES{}},
        {"C.DAT", MATCH_EQUALS_IGNORE_CASE, false, true, NAMES{"c.dat"}},
        {"a very long pattern.txt", MATCH_ENDS_WITH, false, true, NAMES{}},
        {nullptr, MATCH_ENDS_WITH, false, true, NAMES{"a.txt", "b.TXT", "c.dat", "sub"}},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(std::string(c.pattern ? c.pattern : "(none)") + " mode " + std::to_string(c.mode));
        EXPECT_EQ(listed_names(work, c.pattern, c.mode, c.hidden, c.on_folders), c.expected);
    }

    std::vector<FOLDER_ITEM> items;
    ASSERT_TRUE(list_folder_entries(work, &items, false, ".txt", MATCH_ENDS_WITH_IGNORE_CASE));
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1].name, "b.TXT");
    EXPECT_EQ(items[1].size, 1);
    ASSERT_TRUE(list_folder_entries(work, &items, true, nullptr, 0, false, true));
    ASSERT_EQ(items.size(), 3u);
    EXPECT_TRUE(items[2].is_folder);
    // A listing of folders takes no pattern meant for files.
    ASSERT_TRUE(list_folder_entries(work, &items, true, ".txt", MATCH_ENDS_WITH));
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].name, "sub");

    // Files and folders from one listing are what the two listings give,
    // links followed and a dangling one left out.
    std::filesystem::create_symlink("sub", work.native_path("sub_link"));
    std::filesystem::create_symlink("nowhere", work.native_path("dead_link"));
    const auto summary = [](const std::vector<FOLDER_ITEM> &listed) {
        std::vector<std::string> lines;
        for (const FOLDER_ITEM &item : listed)
            lines.push_back(item.name + (item.is_folder ? "/ " : " ") + std::to_string(item.size)
                            + (item.hidden_or_system ? " hidden" : ""));
        return lines;
    };
    for (const bool hidden : {false, true}) {
        SCOPED_TRACE(hidden ? "hidden included" : "hidden left out");
        std::vector<FOLDER_ITEM> files{FOLDER_ITEM{}}, folders{FOLDER_ITEM{}}, expected;
        ASSERT_TRUE(list_folder_files_and_folders(work, &files, &folders, hidden));
        ASSERT_TRUE(list_folder_entries(work, &expected, false, nullptr, MATCH_ENDS_WITH, hidden));
        EXPECT_EQ(summary(files), summary(expected));
        ASSERT_TRUE(list_folder_entries(work, &expected, true, nullptr, MATCH_ENDS_WITH, hidden));
        EXPECT_EQ(summary(folders), summary(expected));
        EXPECT_EQ(folders.size(), 2u);
    }

    FOLDER missing = work;
    ASSERT_TRUE(missing.enter_subfolder("gone", true));
    ASSERT_TRUE(work.remove_subfolder("gone", false));
    EXPECT_EQ(open_folder_listing(missing, nullptr, false, 0, false), nullptr);
    std::vector<FOLDER_ITEM> files, folders;
    EXPECT_FALSE(list_folder_files_and_folders(missing, &files, &folders));
}

// The names a caller picks from by several patterns: those matching any,
// in the listing's order, a name beyond ASCII matched in the program's text.
TEST_F(FileOps, NamesListedByPatternsAreTheListingsMatches)
{
    // 0xE9, e acute in the program's text, is two bytes in the folder.
    for (const char *name : {"Hawks_110.png", "hawks.png", "Eagles.png", "Zebras.txt", "\xe9toiles.png"})
        write_file(work, name, "x");
    using NAMES = std::vector<std::string>;
    struct CASE {
        std::vector<std::string> patterns;
        int mode;
        NAMES expected;
    };
    const CASE cases[] = {
        {{"HAWKS", "zeb"}, MATCH_BEGINS_WITH_IGNORE_CASE, NAMES{"hawks.png", "Hawks_110.png", "Zebras.txt"}},
        {{"Hawks"}, MATCH_BEGINS_WITH, NAMES{"Hawks_110.png"}},
        {{"\xe9t"}, MATCH_BEGINS_WITH_IGNORE_CASE, NAMES{"\xe9toiles.png"}},
        {{".PNG"}, MATCH_ENDS_WITH_IGNORE_CASE, NAMES{"Eagles.png", "hawks.png", "Hawks_110.png", "\xe9toiles.png"}},
        {{"", "eagles.png.more"}, MATCH_BEGINS_WITH_IGNORE_CASE, NAMES{}},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.patterns.front() + " mode " + std::to_string(c.mode));
        NAMES names{"left from before"};
        ASSERT_TRUE(list_folder_names(work, &names, c.patterns, c.mode));
        EXPECT_EQ(names, c.expected);
    }
}

// A folder whose names are kept gives its pattern listings from them: the
// program's own new files, and files made and removed from outside once
// the tick of the folder's last change is over, show as a listing shows
// them, sorted ignoring case (equals in byte order), a name beyond ASCII
// matched in the program's text; a folder matching the pattern is no file.
TEST_F(FileOps, PatternListingsOfKeptNamesFollowTheFolder)
{
    for (const char *name : {"hawks.png", "HAWKS.png", "\xe9toiles.png", "Other.png"})
        write_file(work, name, "x");
    FOLDER inner = work;
    ASSERT_TRUE(inner.enter_subfolder("Hawks_folder", true));
    EXPECT_FALSE(work.file_exists("missing.txt"));   // the folder's names are now kept
    const auto files_of = [this](const char *pattern) {
        std::vector<FOLDER_ITEM> items;
        EXPECT_TRUE(list_folder_entries(work, &items, false, pattern, MATCH_BEGINS_WITH_IGNORE_CASE));
        std::vector<std::string> names;
        for (const FOLDER_ITEM &item : items)
            names.push_back(item.name);
        return names;
    };
    const auto names_of = [this](std::vector<std::string> patterns) {
        std::vector<std::string> names;
        EXPECT_TRUE(list_folder_names(work, &names, patterns, MATCH_BEGINS_WITH_IGNORE_CASE));
        return names;
    };
    using NAMES = std::vector<std::string>;

    FILE *file = work.open_file("wb", "Hawks_110.png");
    ASSERT_NE(file, nullptr);
    fclose(file);
    EXPECT_EQ(names_of({"hawks", "\xe9T"}),
              (NAMES{"HAWKS.png", "hawks.png", "Hawks_110.png", "Hawks_folder", "\xe9toiles.png"}));
    EXPECT_EQ(files_of("hawks"), (NAMES{"HAWKS.png", "hawks.png", "Hawks_110.png"}));

    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    write_file(work, "hawks_90.png", "x");
    EXPECT_EQ(files_of("hawks"), (NAMES{"HAWKS.png", "hawks.png", "Hawks_110.png", "hawks_90.png"}));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::filesystem::remove(work.native_path("hawks.png"));
    EXPECT_EQ(names_of({"HAWKS"}), (NAMES{"HAWKS.png", "Hawks_110.png", "hawks_90.png", "Hawks_folder"}));
    ASSERT_TRUE(work.delete_file("Hawks_110.png"));
    EXPECT_EQ(files_of("HAWKS"), (NAMES{"HAWKS.png", "hawks_90.png"}));
}

TEST_F(FileOps, UpdateModeCreatesOnlyAMissingFile)
{
    FILE *file = work.open_file("r+b", "new.dat");
    ASSERT_NE(file, nullptr);
    fclose(file);
    FILE_INFO info;
    ASSERT_TRUE(work.get_file_info("new.dat", &info));
    EXPECT_EQ(info.size, 0);
    EXPECT_FALSE(info.is_folder);

    // A file that may be written but not read: "r+b" fails, and must not be
    // retried as "wb", which would empty it.
    write_file(work, "keep.dat", "precious");
    ASSERT_EQ(chmod(work.native_path("keep.dat").c_str(), 0222), 0);
    auto try_update = [&] {
        FILE *opened = work.open_file("r+b", "keep.dat");
        if (opened)
            fclose(opened);
        return opened != nullptr;
    };
    // Root may open anything, so the attempt runs as an ordinary user.
    run_as_ordinary_user(home, [&] { EXPECT_FALSE(try_update()); });
    ASSERT_TRUE(work.clear_file_attributes("keep.dat"));
    EXPECT_EQ(read_file(work, "keep.dat"), "precious");
}

TEST_F(FileOps, CopyMoveDeleteAndNamesDifferingInCase)
{
    write_file(work, "Team.DAT", "roster");
    EXPECT_TRUE(work.file_exists("team.dat"));   // stored names are case-blind
    FILE *file = work.open_file("rb", "TEAM.dat");
    ASSERT_NE(file, nullptr);
    fclose(file);
    EXPECT_FALSE(work.file_exists("other.dat"));
    EXPECT_FALSE(work.file_exists(nullptr));

    FOLDER target = work;
    ASSERT_TRUE(target.enter_subfolder("target", true));
    ASSERT_TRUE(work.copy_file("team.dat", target, "copy.dat"));
    EXPECT_EQ(read_file(target, "copy.dat"), "roster");
    ASSERT_TRUE(target.copy_file("copy.dat", target));   // onto itself: kept whole
    EXPECT_EQ(read_file(target, "copy.dat"), "roster");
    EXPECT_FALSE(work.copy_file("none.dat", target));

    ASSERT_TRUE(work.move_file("Team.DAT", target));
    EXPECT_FALSE(work.file_exists("Team.DAT"));
    EXPECT_EQ(read_file(target, "Team.DAT"), "roster");

    EXPECT_TRUE(target.delete_file("copy.dat"));
    EXPECT_FALSE(target.delete_file("copy.dat"));
    EXPECT_FALSE(work.remove_subfolder("target", false));   // not empty
    EXPECT_TRUE(work.remove_subfolder("target", true));
    EXPECT_FALSE(work.file_exists("target"));
}

// A copy is the source's bytes whatever its size against the copy's chunks,
// whether the kernel copies (the same file system) or a buffer does (from
// another one); a copy the system stops part way fails and leaves nothing.
TEST_F(FileOps, CopiesAreWholeOrNone)
{
    FOLDER other;
    // Named by the process: other runs of the suite may share the machine.
    const std::string other_path = "/dev/shm/kvrn_file_ops_copy_" + std::to_string(getpid());
    std::error_code made;
    std::filesystem::create_directories(other_path, made);
    const bool has_other_file_system = !made && other.set_from_existing_path(other_path.c_str());
    FOLDER target = work;
    ASSERT_TRUE(target.enter_subfolder("target", true));
    // The last copy, shorter, goes over the longer one before it.
    for (const size_t size : {size_t(0), size_t(1), size_t(65535), size_t(65536), size_t(65537),
                              size_t(3 * 65536 + 17), size_t((1 << 20) + 5), size_t(3)}) {
        SCOPED_TRACE(size);
        std::string bytes(size, '\0');
        for (size_t i = 0; i < size; ++i)
            bytes[i] = static_cast<char>((i * 131 + i / 251) & 0xff);
        write_file(work, "source.dat", bytes);
        ASSERT_TRUE(work.copy_file("source.dat", target, "copy.dat"));
        EXPECT_TRUE(read_file(target, "copy.dat") == bytes);
        if (has_other_file_system) {
            write_file(other, "source.dat", bytes);
            ASSERT_TRUE(other.copy_file("source.dat", target, "from_other.dat"));
            EXPECT_TRUE(read_file(target, "from_other.dat") == bytes);
            ASSERT_TRUE(target.copy_file("from_other.dat", other, "back.dat"));
            EXPECT_TRUE(read_file(other, "back.dat") == bytes);
        }
    }

    // A file size limit stops the copy's writes as a full disk would.
    const std::string bytes(200000, 'x');
    write_file(work, "large.dat", bytes);
    if (has_other_file_system)
        write_file(other, "large.dat", bytes);
    struct sigaction ignore = {};
    struct sigaction before_signal = {};
    ignore.sa_handler = SIG_IGN;
    ASSERT_EQ(sigaction(SIGXFSZ, &ignore, &before_signal), 0);
    rlimit before_limit = {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before_limit), 0);
    rlimit limit = before_limit;
    limit.rlim_cur = 70000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    errno = 0;
    const bool copied = work.copy_file("large.dat", target, "cut.dat");
    const int copy_error = errno;
    const bool copied_from_other = has_other_file_system && other.copy_file("large.dat", target, "cut_from_other.dat");
    setrlimit(RLIMIT_FSIZE, &before_limit);
    sigaction(SIGXFSZ, &before_signal, nullptr);
    EXPECT_FALSE(copied);
    EXPECT_EQ(copy_error, EFBIG);
    EXPECT_FALSE(copied_from_other);
    EXPECT_FALSE(target.file_exists("cut.dat"));
    EXPECT_FALSE(target.file_exists("cut_from_other.dat"));
    EXPECT_TRUE(read_file(work, "large.dat") == bytes);
    if (has_other_file_system)
        std::filesystem::remove_all(other_path);
}

// A read open, an existence check and a file's information look at a name
// only once it fails as given; each must still answer as a look first would:
// a dangling link named exactly is that name, never its twin in another case.
TEST_F(FileOps, ReadsAndChecksFindTheEntryTheNameMeans)
{
    write_file(work, "Plain.txt", "plain");
    write_file(work, "DEAD.txt", "twin");
    std::filesystem::create_symlink("Plain.txt", work.native_path("link.txt"));
    std::filesystem::create_symlink("nowhere.txt", work.native_path("dead.txt"));
    struct CASE {
        const char *name;
        bool exists;
        const char *contents;   // null: the read open fails
    };
    const CASE cases[] = {
        {"Plain.txt", true, "plain"}, {"plain.TXT", true, "plain"}, {"link.txt", true, "plain"},
        {"LINK.txt", true, "plain"},  {"dead.txt", false, nullptr}, {"DEAD.txt", true, "twin"},
        {"Dead.txt", true, "twin"},   {"missing.txt", false, nullptr},
    };
    for (int round = 0; round < 2; ++round) {   // the folder's names listed, then kept
        for (const CASE &c : cases) {
            SCOPED_TRACE(std::string(c.name) + " round " + std::to_string(round));
            std::string existing;
            EXPECT_EQ(work.file_exists(c.name, &existing), c.exists);
            // A link's information is its file's, not the link's own.
            FILE_INFO info;
            EXPECT_EQ(work.get_file_info(c.name, &info), c.exists);
            if (c.exists && c.contents) {
                EXPECT_EQ(info.size, static_cast<int64_t>(std::strlen(c.contents)));
            }
            errno = 0;
            FILE *file = work.open_file("rb", c.name);
            if (!c.contents) {
                EXPECT_EQ(file, nullptr);
                EXPECT_EQ(errno, ENOENT);
                continue;
            }
            ASSERT_NE(file, nullptr);
            char text[16] = {};
            EXPECT_GT(fread(text, 1, sizeof text - 1, file), 0u);
            fclose(file);
            EXPECT_STREQ(text, c.contents);
            FILE *again = work.open_file("rb", existing.c_str(), FOLDER::NAME::EXACT);
            EXPECT_NE(again, nullptr) << existing;
            if (again)
                fclose(again);
        }
    }

    // The same for a subfolder entered: the dangling link, not its twin.
    FOLDER twin = work;
    ASSERT_TRUE(twin.enter_subfolder("SUB", true));
    std::filesystem::create_symlink("nowhere", work.native_path("sub"));
    for (const char *name : {"sub", "Sub"}) {
        SCOPED_TRACE(name);
        FOLDER entered = work;
        EXPECT_EQ(entered.enter_subfolder(name, false), name[0] == 'S');
    }
}

TEST_F(FileOps, EmptyingAFolderNeverFollowsLinks)
{
    FOLDER outside("$USERDATA/outside", true);
    write_file(outside, "keep.txt", "mine");
    FOLDER victim("$USERDATA/sandbox/victim", true);
    FOLDER inner("$USERDATA/sandbox/victim/inner", true);
    write_file(inner, "file.txt", "x");
    write_file(victim, ".hidden", "x");
    std::filesystem::create_directory_symlink(outside.native_path(), victim.native_path("link"));
    std::filesystem::create_directory_symlink(outside.native_path(), work.native_path("alias"));

    EXPECT_FALSE(work.empty_subfolder("alias"));   // a link is not a subfolder
    EXPECT_FALSE(work.remove_subfolder("alias", true));
    ASSERT_TRUE(work.remove_subfolder("victim", true));
    EXPECT_FALSE(work.file_exists("victim"));
    EXPECT_EQ(read_file(outside, "keep.txt"), "mine");
    EXPECT_FALSE(work.empty_subfolder("victim"));
}

TEST(FileSizes, FormatWithTheLargestUnitBelowTheCount)
{
    const std::pair<int64_t, const char *> cases[] = {
        {0, "0.0 b"},          {1024, "1024.0 b"},    {1025, "1.0 k"},
        {1048576, "1024.0 k"}, {1572864, "1.5 M"},    {int64_t{3} << 30, "3.0 G"},
    };
    for (const auto &[count, text] : cases)
        EXPECT_STREQ(format_byte_size(count), text) << count;
}

TEST(Drives, LinuxHasTheOneRoot)
{
    const char *list = nullptr;
    ASSERT_TRUE(get_logical_drives(&list));
    EXPECT_STREQ(list, "/");
    EXPECT_EQ(list[2], '\0');   // the empty entry ends the list
    EXPECT_EQ(count_drives(), 1);
    EXPECT_STREQ(get_drive_path(0), "/");
    EXPECT_EQ(get_drive_path(1), nullptr);
}

// The lookup ignoring case keeps the folder's names between calls; the
// program's own changes and changes made from outside must both show.
TEST_F(FileOps, NamesIgnoringCaseFollowChangesToTheFolder)
{
    write_file(work, "Log.TXT", "old");
    EXPECT_FALSE(work.file_exists("missing.txt"));   // the folder's names are now kept

    // Writing a name that exists in another case writes that file, not a second one.
    FILE *file = work.open_file("wb", "log.txt");
    ASSERT_NE(file, nullptr);
    fputs("new", file);
    fclose(file);
    EXPECT_EQ(read_file(work, "Log.TXT"), "new");

    // A file the program makes, moves and deletes is found in any case.
    file = work.open_file("wb", "Box.dat");
    ASSERT_NE(file, nullptr);
    fclose(file);
    EXPECT_TRUE(work.file_exists("BOX.DAT"));
    ASSERT_TRUE(work.move_file("box.dat", work, "Replay.dat"));
    EXPECT_FALSE(work.file_exists("box.DAT"));
    EXPECT_TRUE(work.file_exists("REPLAY.DAT"));
    ASSERT_TRUE(work.delete_file("replay.dat"));
    EXPECT_FALSE(work.file_exists("Replay.dat"));

    // Files made and removed from outside show too, once the tick of the
    // folder's last change is over. Folder times may come from a coarse
    // clock (they do on tmpfs), where a change in the tick of the one before
    // leaves the folder's time as it was; each wait passes that tick.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    write_file(work, "Outside.TXT", "x");
    EXPECT_EQ(work.existing_name("outside.txt"), "Outside.TXT");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::filesystem::remove(work.native_path("Log.TXT"));
    EXPECT_EQ(work.existing_name("log.txt"), "log.txt");

    const std::vector<std::string> names = listed_names(work, "", MATCH_ENDS_WITH, true, false);
    EXPECT_EQ(names, (std::vector<std::string>{"Outside.TXT"}));
}


// Names in the program's text beyond ASCII are stored in UTF-8 on disk; a
// folder so named is listed and checked through its UTF-8 path too, and a
// name is found ignoring the case of its ASCII letters.
TEST_F(FileOps, NamesBeyondAsciiAreUtf8OnDiskAndFoundIgnoringCase)
{
    FOLDER cafe = work;
    ASSERT_TRUE(cafe.enter_subfolder("Caf\xE9", true));
    const std::string on_disk = work.native_path(nullptr) + "/Caf\xC3\xA9/";
    EXPECT_EQ(cafe.native_path("\xE9t\xE9.txt"), on_disk + "\xC3\xA9t\xC3\xA9.txt");
    EXPECT_FALSE(cafe.file_exists("\xE9t\xE9.txt"));   // the folder's names are now kept

    FILE *file = cafe.open_file("wb", "\xE9t\xE9.TXT");
    ASSERT_NE(file, nullptr);
    fputs("summer", file);
    fclose(file);
    EXPECT_TRUE(std::filesystem::exists(on_disk + "\xC3\xA9t\xC3\xA9.TXT"));
    EXPECT_EQ(cafe.existing_name("\xE9t\xE9.txt"), "\xE9t\xE9.TXT");

    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    write_file_text(on_disk + "Ann\xC3\xA9" "e.TXT", "x");
    EXPECT_EQ(cafe.existing_name("ANN\xE9" "E.txt"), "Ann\xE9" "e.TXT");
    EXPECT_EQ(listed_names(cafe, "", MATCH_ENDS_WITH, true, false),
              (std::vector<std::string>{"Ann\xE9" "e.TXT", "\xE9t\xE9.TXT"}));
}

// Names kept through the program's own changes stand once their tick is
// over while the folder holds just them; a file made from outside right
// after one of them, and one removed from outside, still show.
TEST_F(FileOps, NamesKeptThroughOwnChangesShowAnOutsideFileOfTheSameTick)
{
    EXPECT_FALSE(work.file_exists("missing.txt"));   // the folder's names are now kept
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        const std::string number = std::to_string(round);
        FILE *file = work.open_file("wb", ("own" + number + ".dat").c_str());
        ASSERT_NE(file, nullptr);
        fclose(file);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_FALSE(work.file_exists("missing.txt"));
        EXPECT_EQ(work.existing_name(("OWN" + number + ".DAT").c_str()), "own" + number + ".dat");

        file = work.open_file("wb", ("mine" + number + ".dat").c_str());
        ASSERT_NE(file, nullptr);
        fclose(file);
        write_file(work, ("Outside" + number + ".TXT").c_str(), "x");
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_EQ(work.existing_name(("outside" + number + ".txt").c_str()), "Outside" + number + ".TXT");
    }
    std::filesystem::remove(work.native_path("Outside1.TXT"));
    EXPECT_EQ(work.existing_name("outside1.txt"), "outside1.txt");
}

// A large folder is listed again after a share of its size in changes of
// our own: an outside file of the tick of one of ours shows within that
// many more, and a later change from outside shows at once.
TEST_F(FileOps, LargeFoldersShowAnOutsideFileOfTheSameTickSomeChangesLater)
{
    for (int i = 0; i < 160; ++i)
        write_file(work, ("old" + std::to_string(i) + ".txt").c_str(), "x");
    EXPECT_FALSE(work.file_exists("missing.txt"));   // the folder's names are now kept
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(work.file_exists("missing.txt"));
    FILE *file = work.open_file("wb", "mine.dat");
    ASSERT_NE(file, nullptr);
    fclose(file);
    write_file(work, "Outside.TXT", "x");
    int own_changes = 1;
    while (work.existing_name("outside.txt") != "Outside.TXT" && own_changes < 20) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        file = work.open_file("wb", ("mine" + std::to_string(own_changes++) + ".dat").c_str());
        ASSERT_NE(file, nullptr);
        fclose(file);
    }
    EXPECT_LE(own_changes, 11);   // 160 names and a sixteenth of them
    EXPECT_EQ(work.existing_name("outside.txt"), "Outside.TXT");

    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    write_file(work, "Late.TXT", "x");
    EXPECT_EQ(work.existing_name("late.txt"), "Late.TXT");
}

// The listings of folders read one after another hold each folder's own
// names: a folder beside a larger one, and a folder read again after files
// went from outside, show none of the names they do not hold.
TEST_F(FileOps, EachListingHoldsOnlyItsFoldersNames)
{
    FOLDER small = work;
    ASSERT_TRUE(small.enter_subfolder("small", true));
    write_file(small, "Only.TXT", "x");
    for (int i = 0; i < 40; ++i)
        write_file(work, ("Big" + std::to_string(i) + ".TXT").c_str(), "x");
    EXPECT_FALSE(work.file_exists("missing.txt"));   // its 41 names are listed
    EXPECT_EQ(work.existing_name("big39.txt"), "Big39.TXT");
    EXPECT_EQ(small.existing_name("big0.txt"), "big0.txt");
    EXPECT_EQ(small.existing_name("only.txt"), "Only.TXT");

    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    for (int i = 10; i < 40; ++i)
        std::filesystem::remove(work.native_path(("Big" + std::to_string(i) + ".TXT").c_str()));
    EXPECT_EQ(work.existing_name("big39.txt"), "big39.txt");
    EXPECT_EQ(work.existing_name("big9.txt"), "Big9.TXT");
    const std::vector<std::string> names = listed_names(work, ".TXT", MATCH_ENDS_WITH, true, false);
    EXPECT_EQ(std::count_if(names.begin(), names.end(), [](const std::string &name) { return name.starts_with("Big"); }),
              10);
}

// A name missing in every case from a listing read after the tick of the
// folder's last change is answered from it, and still a file made from
// outside just after shows at once: it moves the folder's stamp. A listing
// the program has just changed is not taken so: a file from outside in the
// tick of the program's own shows too.
TEST_F(FileOps, AMissingNameIsAnsweredFromASettledListingThatStillShowsEveryChange)
{
    write_file(work, "Photo.png", "x");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(work.file_exists("missing.png"));   // listed, the tick of the last change over
    EXPECT_EQ(work.existing_name("photo.PNG"), "Photo.png");
    EXPECT_FALSE(work.file_exists("missing.png"));
    EXPECT_EQ(work.existing_name("missing.png"), "missing.png");
    write_file(work, "Missing.PNG", "x");
    EXPECT_TRUE(work.file_exists("missing.png"));
    EXPECT_EQ(work.existing_name("missing.png"), "Missing.PNG");

    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(work.file_exists("late.png"));
    FILE *file = work.open_file("wb", "own.png");
    ASSERT_NE(file, nullptr);
    fclose(file);
    write_file(work, "late.png", "x");
    EXPECT_TRUE(work.file_exists("late.png"));
    FILE_INFO info;
    EXPECT_TRUE(work.get_file_info("late.png", &info));
}

// Without kept listings every lookup reads the folder, so a change from
// outside shows at once, with no tick to wait out.
TEST_F(FileOps, NamesNotKeptShowEveryChangeAtOnce)
{
    struct KEEPING_BACK {
        ~KEEPING_BACK() { keep_folder_listings(true); }
    } keeping_back;
    EXPECT_FALSE(work.file_exists("missing.txt"));   // kept, until the switch below
    keep_folder_listings(false);
    write_file(work, "Outside.TXT", "x");
    EXPECT_EQ(work.existing_name("outside.txt"), "Outside.TXT");
    std::filesystem::remove(work.native_path("Outside.TXT"));
    EXPECT_EQ(work.existing_name("outside.txt"), "outside.txt");

    FILE *file = work.open_file("wb", "Box.dat");
    ASSERT_NE(file, nullptr);
    fclose(file);
    EXPECT_TRUE(work.file_exists("BOX.DAT"));
    write_file(work, "Late.TXT", "x");
    EXPECT_EQ(work.existing_name("LATE.txt"), "Late.TXT");
}

// Of several entries equal ignoring case, the first in byte order is the
// one found, whatever order the system lists them in: kept listings, one
// listed again after changes of the program's own, and listings not kept.
TEST_F(FileOps, OfNamesEqualIgnoringCaseTheFirstInByteOrderIsFound)
{
    struct KEEPING_BACK {
        ~KEEPING_BACK() { keep_folder_listings(true); }
    } keeping_back;
    for (const char *name : {"rePlay.dat", "replay.DAT", "Replay.dat", "rEPLAY.dat", "replaY.dat", "REPLAY.dat"})
        write_file(work, name, name);
    EXPECT_EQ(work.existing_name("RePlAy.DaT"), "REPLAY.dat");
    // A file the program makes, and the folder listed again once the tick
    // of that change is over.
    FILE *file = work.open_file("wb", "other.dat");
    ASSERT_NE(file, nullptr);
    fclose(file);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(work.existing_name("RePlAy.DaT"), "REPLAY.dat");
    keep_folder_listings(false);
    EXPECT_EQ(work.existing_name("RePlAy.DaT"), "REPLAY.dat");
}

// A file written into a folder whose names are kept lands where the folder
// says, not where the kept names would put it when the folder has moved
// on: the name as given over an equal in another case, an equal in
// another case over a new file, and changes from outside, one of them in
// the tick of a change of the program's own.
TEST_F(FileOps, AWriteIntoAFolderOfKeptNamesLandsInTheFileTheFolderHolds)
{
    using NAMES = std::vector<std::string>;
    const auto write_own = [](const FOLDER &folder, const char *name) {
        FILE *file = folder.open_file("wb", name);
        ASSERT_NE(file, nullptr);
        fputs("own", file);
        fclose(file);
    };
    struct CASE {
        const char *title;
        NAMES before;
        std::function<void(const FOLDER &)> change;   // after the names are kept
        const char *written;
        const char *landed;
        NAMES after;
    };
    const auto later = [](const char *outside) {
        return [outside](const FOLDER &folder) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            write_file(folder, outside, "x");
        };
    };
    const CASE cases[] = {
        {"as given", {"REPLAY.dat", "replay.DAT"}, nullptr, "replay.DAT", "replay.DAT", {"REPLAY.dat", "replay.DAT"}},
        {"another case", {"Log.TXT"}, nullptr, "log.txt", "Log.TXT", {"Log.TXT"}},
        {"new", {"Log.TXT"}, nullptr, "box.html", "box.html", {"Log.TXT", "box.html"}},
        {"made from outside", {"a.txt"}, later("Outside.TXT"), "outside.txt", "Outside.TXT", {"Outside.TXT", "a.txt"}},
        {"removed from outside", {"Log.TXT", "a.txt"},
         [](const FOLDER &folder) {
             std::this_thread::sleep_for(std::chrono::milliseconds(20));
             std::filesystem::remove(folder.native_path("Log.TXT"));
         },
         "LOG.txt", "LOG.txt", {"LOG.txt", "a.txt"}},
        {"made from outside in the tick of our own", {"a.txt"},
         [&write_own](const FOLDER &folder) {
             write_own(folder, "own.dat");
             write_file(folder, "Outside.TXT", "x");
             std::this_thread::sleep_for(std::chrono::milliseconds(20));
         },
         "outside.txt", "Outside.TXT", {"Outside.TXT", "a.txt", "own.dat"}},
    };
    int number = 0;
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.title);
        FOLDER folder = work;
        ASSERT_TRUE(folder.enter_subfolder(("case" + std::to_string(number++)).c_str(), true));
        for (const std::string &name : c.before)
            write_file(folder, name.c_str(), "old");
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_FALSE(folder.file_exists("missing.txt"));   // the folder's names are now kept
        if (c.change)
            c.change(folder);
        FILE *file = folder.open_file("wb", c.written);
        ASSERT_NE(file, nullptr);
        fputs("new", file);
        fclose(file);
        EXPECT_EQ(read_file(folder, c.landed), "new");
        NAMES names = listed_names(folder, "", MATCH_ENDS_WITH, true, false);
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, c.after);
    }
}

// An append into a folder whose names are kept goes where the folder says
// when the kept names have fallen behind it: a file made under the name
// from outside is appended to, never emptied, another case of it made from
// outside is left to the usual way, and a name missing in every case is
// made.
TEST_F(FileOps, AnAppendIntoAFolderOfKeptNamesFollowsChangesFromOutside)
{
    struct CASE {
        const char *title;
        const char *outside;   // made after the names are kept, or null
        bool appended;         // false: left to the usual way
        const char *landed;
        const char *contents;
    };
    const CASE cases[] = {
        {"missing", nullptr, true, "h.txt", "new"},
        {"made from outside", "h.txt", true, "h.txt", "oldnew"},
        {"another case made from outside", "H.TXT", false, "H.TXT", "old"},
    };
    int number = 0;
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.title);
        FOLDER folder = work;
        ASSERT_TRUE(folder.enter_subfolder(("appends" + std::to_string(number++)).c_str(), true));
        write_file(folder, "a.txt", "a");
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_FALSE(folder.file_exists("h.txt"));   // the folder's names are now kept
        if (c.outside) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            write_file(folder, c.outside, "old");
        }
        FOLDER_APPENDS appends(folder);
        bool complete = false;
        EXPECT_EQ(appends.append("h.txt", "new", 3, &complete), c.appended);
        EXPECT_EQ(complete, c.appended);
        EXPECT_EQ(read_file(folder, c.landed), c.contents);
    }
}

// Files kept open between runs of appends take the next run's bytes only
// while the folder holds them under their names: a file renamed away,
// deleted and made again, or another renamed over it between the runs, or
// the folder itself replaced, sends the bytes to the file the name means
// now. A file emptied in place is the same file, and takes them after its
// new contents.
TEST_F(FileOps, AppendsKeptOpenFollowTheFolderBetweenRuns)
{
    struct CASE {
        const char *title;
        std::function<void(FOLDER &)> between;   // what happens between the runs
        const char *contents;                    // of a.txt after the second run
        const char *archive;                     // of a_1.txt after the runs, or null
    };
    const CASE cases[] = {
        {"nothing", [](FOLDER &) {}, "onetwo", nullptr},
        {"renamed away", [](FOLDER &f) { ASSERT_TRUE(f.move_file("a.txt", f, "a_1.txt")); }, "two", "one"},
        {"deleted and made again from outside",
         [](FOLDER &f) {
             ASSERT_TRUE(f.delete_file("a.txt"));
             write_file(f, "a.txt", "new");
         },
         "newtwo", nullptr},
        {"another renamed over it",
         [](FOLDER &f) {
             write_file(f, "c.txt", "other");
             ASSERT_EQ(std::rename(f.native_path("c.txt").c_str(), f.native_path("a.txt").c_str()), 0);
         },
         "othertwo", nullptr},
        {"emptied in place", [](FOLDER &f) { write_file(f, "a.txt", "new"); }, "newtwo", nullptr},
    };
    int number = 0;
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.title);
        FOLDER folder = work;
        ASSERT_TRUE(folder.enter_subfolder(("kept" + std::to_string(number++)).c_str(), true));
        FOLDER_APPENDS appends(folder, 1);
        bool complete = false;
        appends.begin_run();
        ASSERT_TRUE(appends.append("a.txt", "one", 3, &complete));
        ASSERT_TRUE(appends.append("b.txt", "b", 1, &complete));
        EXPECT_TRUE(complete);
        EXPECT_EQ(appends.kept_count(), 1u);   // a.txt; b.txt went past the room
        c.between(folder);
        appends.begin_run();
        ASSERT_TRUE(appends.append("a.txt", "two", 3, &complete));
        EXPECT_TRUE(complete);
        EXPECT_EQ(read_file(folder, "a.txt"), c.contents);
        if (c.archive) {
            EXPECT_EQ(read_file(folder, "a_1.txt"), c.archive);
        }
        EXPECT_EQ(read_file(folder, "b.txt"), "b");
    }

    // The folder above moved away and the folder made again under its
    // path (the folder itself told of nothing): the next run writes into
    // the new one.
    FOLDER folder = work;
    ASSERT_TRUE(folder.enter_subfolder("above", true));
    ASSERT_TRUE(folder.enter_subfolder("replaced", true));
    FOLDER_APPENDS appends(folder, 4);
    bool complete = false;
    appends.begin_run();
    ASSERT_TRUE(appends.append("new.txt", "x", 1, &complete));
    EXPECT_EQ(appends.kept_count(), 1u);
    ASSERT_EQ(std::rename(work.native_path("above").c_str(), work.native_path("moved").c_str()), 0);
    FOLDER again = work;
    ASSERT_TRUE(again.enter_subfolder("above", true));
    ASSERT_TRUE(again.enter_subfolder("replaced", true));
    appends.begin_run();
    ASSERT_TRUE(appends.append("new.txt", "z", 1, &complete));
    EXPECT_EQ(file_text(work.native_path("moved") + "/replaced/new.txt"), "x");
    EXPECT_EQ(read_file(again, "new.txt"), "z");
}
