// save_manifest_test.cpp - the list of a save's files reads back as it was
// written and refuses any text that is not a whole list; the writer lists
// each file with the size and CRC-32 the disk gives back, makes message
// sub-folders, refuses names that leave the league folder and leaves out a
// file that did not reach the disk.
#include "model/world/save_manifest.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/world/league_save_writer.h"
#include "platform/file_fault_seam.h"
#include "platform/folder.h"
#include "support/file_contents.h"
#include "support/test_home.h"

namespace {

SAVE_MANIFEST sample_manifest()
{
    SAVE_MANIFEST manifest;
    manifest.started = "Start saving database files at 2026-06-05 04:03:02";
    manifest.files = {{"teams.dat", 40123, 0x0badf00d},
                      {"players.dat", 0, 0},
                      {"messages/message12.txt", 7, 0xffffffff},
                      {"name with spaces.dat", 1, 0x00000001}};
    return manifest;
}

uint32_t crc_of(const std::string &bytes)
{
    return static_cast<uint32_t>(
        crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef *>(bytes.data()), static_cast<uInt>(bytes.size())));
}

// A list whose end line carries the right CRC for whatever lines come
// before it: what a list needs to be refused for its content alone.
std::string with_end_line(const std::string &lines, size_t count)
{
    char crc[16];
    std::snprintf(crc, sizeof crc, "%08x", crc_of(lines));
    return lines + "end " + std::to_string(count) + " " + crc + "\n";
}

}   // namespace

TEST(SaveManifest, ReadsBackAsWritten)
{
    for (const bool is_restore : {false, true}) {
        SAVE_MANIFEST manifest = sample_manifest();
        manifest.is_restore = is_restore;
        SAVE_MANIFEST read;
        ASSERT_TRUE(parse_save_manifest(format_save_manifest(manifest), &read));
        EXPECT_EQ(read.started, manifest.started);
        EXPECT_EQ(read.is_restore, is_restore);
        ASSERT_EQ(read.files.size(), manifest.files.size());
        for (size_t i = 0; i < read.files.size(); ++i) {
            EXPECT_EQ(read.files[i].name, manifest.files[i].name);
            EXPECT_EQ(read.files[i].size, manifest.files[i].size);
            EXPECT_EQ(read.files[i].crc, manifest.files[i].crc);
        }
        EXPECT_EQ(read.top_level_names(),
                  (std::vector<std::string>{"teams.dat", "players.dat", "name with spaces.dat"}));
        ASSERT_NE(read.find("TEAMS.DAT"), nullptr);
        EXPECT_EQ(read.find("TEAMS.DAT")->size, 40123);
        EXPECT_EQ(read.find("trades.dat"), nullptr);
    }
    // An empty list, and a flag line broken over lines, stay one list.
    SAVE_MANIFEST empty;
    empty.started = "two\nlines";
    SAVE_MANIFEST read;
    ASSERT_TRUE(parse_save_manifest(format_save_manifest(empty), &read));
    EXPECT_TRUE(read.files.empty());
    EXPECT_EQ(read.started, "two lines");
}

// A list cut anywhere, or with any one byte changed, is refused and leaves
// nothing behind.
TEST(SaveManifest, ACutOrChangedListIsRefused)
{
    const std::string text = format_save_manifest(sample_manifest());
    SAVE_MANIFEST read;
    for (size_t length = 0; length < text.size(); ++length) {
        read.files = {{"stale", 1, 1}};
        EXPECT_FALSE(parse_save_manifest(text.substr(0, length), &read)) << "cut to " << length;
        EXPECT_TRUE(read.files.empty());
    }
    for (size_t at = 0; at < text.size(); ++at)
        for (const char bit : {'\x01', '\x20'}) {
            std::string changed = text;
            changed[at] = static_cast<char>(changed[at] ^ bit);
            EXPECT_FALSE(parse_save_manifest(changed, &read)) << "byte " << at << " changed";
        }
    EXPECT_FALSE(parse_save_manifest(text + text, &read));
    EXPECT_FALSE(parse_save_manifest(std::string(SAVE_MANIFEST_TEXT_LIMIT + 1, '\n'), &read));
}

// Lines a list of ours never holds, refused even with a good end line.
TEST(SaveManifest, ListsNotInTheFormAreRefused)
{
    const std::string head = "KVRN league save manifest 1\nstarted\nkind save\n";
    struct CASE {
        const char *name;
        std::string lines;
        size_t count;
    };
    const CASE cases[] = {
        {"another form", "KVRN league save manifest 2\nstarted\nkind save\n", 0},
        {"no kind", "KVRN league save manifest 1\nstarted\n", 0},
        {"an unknown kind", "KVRN league save manifest 1\nstarted\nkind copy\n", 0},
        {"a count that is wrong", head + "file 1 00000000 a.dat\n", 2},
        {"a name twice, ignoring case", head + "file 1 00000000 a.dat\nfile 1 00000000 A.DAT\n", 2},
        {"a name twice, apart", head + "file 1 00000000 Messages/M1.txt\nfile 1 00000000 b.dat\nfile 2 00000001 messages/m1.TXT\n", 3},
        {"a name leaving the folder", head + "file 1 00000000 ../a.dat\n", 1},
        {"a name two folders down", head + "file 1 00000000 a/b/c.dat\n", 1},
        {"an absolute name", head + "file 1 00000000 /etc/a.dat\n", 1},
        {"an empty name", head + "file 1 00000000 \n", 1},
        {"a CRC in capitals", head + "file 1 0000ABCD a.dat\n", 1},
        {"a short CRC", head + "file 1 abcd a.dat\n", 1},
        {"a negative size", head + "file -1 00000000 a.dat\n", 1},
        {"a size past any disk", head + "file 999999999999999999 00000000 a.dat\n", 1},
        {"an unknown line", head + "note 1 00000000 a.dat\n", 1},
        {"a blank line", head + "\n", 0},
    };
    for (const CASE &bad : cases) {
        SAVE_MANIFEST read;
        EXPECT_FALSE(parse_save_manifest(with_end_line(bad.lines, bad.count), &read)) << bad.name;
    }
    SAVE_MANIFEST read;
    EXPECT_TRUE(parse_save_manifest(with_end_line(head + "file 1 0000abcd a.dat\n", 1), &read));
}

TEST(SaveManifest, SaveFileNames)
{
    for (const char *good : {"teams.dat", "messages/message12.txt", "a b.dat", "..x"})
        EXPECT_TRUE(is_save_file_name(good)) << good;
    for (const char *bad : {"", ".", "..", "../teams.dat", "messages/../teams.dat", "/teams.dat", "messages/",
                            "a/b/c", "a\\b", "tab\there", "line\nbreak"})
        EXPECT_FALSE(is_save_file_name(bad)) << bad;
}

class LeagueSaveWriterTest : public TestHomeFixture {
protected:
    FOLDER folder() const { return FOLDER("$SAVEDGAMES", true); }
    std::string path(const std::string &name) const { return folder().native_path(name.c_str()); }
};

TEST_F(LeagueSaveWriterTest, ListsEachFileWithTheBytesOnTheDisk)
{
    const FOLDER target = folder();
    LEAGUE_SAVE_WRITER writer(&target, false);
    const std::string text = "A message for the manager.\n";
    ASSERT_TRUE(writer.write_file("messages/message12.txt", text.data(), text.size()));
    EXPECT_TRUE(writer.files().empty());   // not before the wait for the disk
    EXPECT_TRUE(writer.sync_written_files().empty());
    std::unique_ptr<DATA_FILE> file = writer.open_file("trades.dat");
    ASSERT_TRUE(file);
    ASSERT_EQ(file->write("12345", 5), 5);
    ASSERT_TRUE(writer.finish_file(file, true));
    EXPECT_FALSE(file);
    // Written again in the same save: listed once, as it is now.
    ASSERT_TRUE(writer.write_file("messages/message12.txt", "x", 1));
    EXPECT_TRUE(writer.sync_written_files().empty());

    ASSERT_EQ(writer.files().size(), 2u);
    EXPECT_EQ(writer.files()[0].name, "messages/message12.txt");
    EXPECT_EQ(writer.files()[0].size, 1);
    EXPECT_EQ(writer.files()[0].crc, crc_of("x"));
    EXPECT_EQ(file_text(path("messages/message12.txt")), "x");
    const std::string trades = file_text(path("trades.dat"));
    EXPECT_EQ(writer.files()[1].name, "trades.dat");
    EXPECT_EQ(writer.files()[1].size, static_cast<int64_t>(trades.size()));
    EXPECT_EQ(writer.files()[1].crc, crc_of(trades));
}

// A file left out at the end's wait takes its place in the list with it:
// the files listed after it, written again, replace their own entries.
TEST_F(LeagueSaveWriterTest, AFileLeftOutAtTheEndKeepsTheOthersListedAsWritten)
{
    const FOLDER target = folder();
    LEAGUE_SAVE_WRITER writer(&target, false);
    writer.defer_disk_waits();
    const auto finish = [&writer](const char *name, const std::string &bytes) {
        std::unique_ptr<DATA_FILE> file = writer.open_file(name, 0);
        const bool written = file && file->write(bytes.data(), static_cast<int32_t>(bytes.size()))
                                         == static_cast<int32_t>(bytes.size());
        return file && writer.finish_file(file, written);
    };
    for (const char *name : {"first.dat", "second.dat", "third.dat"})
        ASSERT_TRUE(finish(name, name));
    fail_file_call(1);   // the first file's wait for the disk
    EXPECT_FALSE(writer.sync_finished_files());
    EXPECT_TRUE(file_fault_fired());
    disarm_file_fault_seam();
    ASSERT_TRUE(finish("third.dat", "written again"));
    ASSERT_TRUE(finish("first.dat", "back"));
    EXPECT_TRUE(writer.sync_finished_files());

    ASSERT_EQ(writer.files().size(), 3u);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"second.dat", "second.dat"}, {"third.dat", "written again"}, {"first.dat", "back"}};
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].first);
        EXPECT_EQ(writer.files()[i].name, expected[i].first);
        EXPECT_EQ(writer.files()[i].size, static_cast<int64_t>(expected[i].second.size()));
        EXPECT_EQ(writer.files()[i].crc, crc_of(expected[i].second));
    }
}

// A league folder brought from a case-blind system may hold Trades.dat: a
// save in place writes into it. A staging folder holds only the save's own
// names, so a leftover in another case there is not the file to write.
TEST_F(LeagueSaveWriterTest, OnlyTheLeagueFolderItselfIsWrittenUnderAnotherCaseOfAName)
{
    for (const bool in_place : {true, false}) {
        SCOPED_TRACE(in_place ? "in place" : "staged");
        FOLDER target = folder();
        ASSERT_TRUE(target.enter_subfolder(in_place ? "league" : "saving", true));
        write_file_text(target.native_path("Trades.dat"), "old");
        LEAGUE_SAVE_WRITER writer(&target, in_place);
        ASSERT_TRUE(writer.write_file("trades.dat", "new", 3));
        EXPECT_TRUE(writer.sync_written_files().empty());
        ASSERT_EQ(writer.files().size(), 1u);
        EXPECT_EQ(writer.files()[0].crc, crc_of("new"));
        EXPECT_EQ(file_text(target.native_path("Trades.dat")), in_place ? "new" : "old");
        EXPECT_EQ(path_exists(target.native_path("trades.dat")), !in_place);
    }
}

TEST_F(LeagueSaveWriterTest, NamesOutsideTheLeagueFolderOpenNothing)
{
    const FOLDER target = folder();
    LEAGUE_SAVE_WRITER writer(&target, false);
    for (const char *bad : {"", "../escaped.dat", "/tmp/escaped.dat", "a/b/c.dat", "messages/"})
        EXPECT_FALSE(writer.open_file(bad)) << bad;
    EXPECT_FALSE(writer.open_file(nullptr));
    EXPECT_FALSE(path_exists(path("../escaped.dat")));
    EXPECT_FALSE(path_exists(path("a")));
    LEAGUE_SAVE_WRITER nowhere(nullptr);
    EXPECT_FALSE(nowhere.open_file("teams.dat"));
    EXPECT_FALSE(nowhere.write_file("teams.dat", "x", 1));
    EXPECT_TRUE(writer.files().empty());
}

// A file whose write, close or wait for the disk fails, or that the saver
// itself gave up, is left out of the save: deleted when it was made beside the league's
// files, left where it is when it was written over them. A record file whose
// wait comes at the end of the save is left out then, as at once.
TEST_F(LeagueSaveWriterTest, AFileThatDidNotReachTheDiskIsLeftOut)
{
    const FOLDER target = folder();
    struct WAY {
        const char *name;
        bool in_place;
        bool waits_at_the_end;
    };
    for (const WAY way : {WAY{"staged", false, false}, WAY{"in place", true, false},
                          WAY{"staged, waiting at the end", false, true}})
        for (const FILE_CALL failing : {FILE_CALL::OPEN, FILE_CALL::WRITE, FILE_CALL::CLOSE, FILE_CALL::FLUSH}) {
            SCOPED_TRACE(std::string(file_call_name(failing)) + ", " + way.name);
            const bool in_place = way.in_place;
            std::remove(path("trades.dat").c_str());
            const auto write_and_sync = [&way](LEAGUE_SAVE_WRITER &to) {
                if (!way.waits_at_the_end)
                    return to.write_file("trades.dat", "12345", 5) && to.sync_written_files().empty();
                to.defer_disk_waits();
                std::unique_ptr<DATA_FILE> file = to.open_file("trades.dat", 0);
                const bool written = file && file->write("12345", 5) == 5;
                const bool finished = file && to.finish_file(file, written);
                // Listed at once, and only until its wait fails.
                if (finished && to.files().size() != 1)
                    return false;
                return to.sync_finished_files() && finished;
            };
            LEAGUE_SAVE_WRITER writer(&target, in_place);
            count_file_calls();
            ASSERT_TRUE(write_and_sync(writer));
            disarm_file_fault_seam();
            const std::vector<FILE_CALL> calls = file_calls_seen();
            int64_t nth = 0;
            for (size_t i = 0; i < calls.size() && !nth; ++i)
                if (calls[i] == failing)
                    nth = static_cast<int64_t>(i) + 1;
            ASSERT_GT(nth, 0);

            LEAGUE_SAVE_WRITER failed(&target, in_place);
            std::remove(path("trades.dat").c_str());
            fail_file_call(nth);
            EXPECT_FALSE(write_and_sync(failed));
            EXPECT_TRUE(file_fault_fired());
            disarm_file_fault_seam();
            EXPECT_TRUE(failed.files().empty());
            if (!in_place) {
                EXPECT_FALSE(path_exists(path("trades.dat")));
            }
        }
    LEAGUE_SAVE_WRITER writer(&target, false);
    std::unique_ptr<DATA_FILE> file = writer.open_file("trades.dat");
    ASSERT_TRUE(file);
    EXPECT_FALSE(writer.finish_file(file, false));
    EXPECT_TRUE(writer.files().empty());
    EXPECT_FALSE(path_exists(path("trades.dat")));
}
