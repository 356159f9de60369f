// tar_file_test.cpp - ustar archives against GNU tar, hostile and cut-off
// archives, gzip against the gzip program, and failed file calls that keep
// the files unpacked or decompressed before.
#include "utilities/tar_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "platform/file_ops.h"
#include "platform/ptr_array.h"
#include "platform/text_file.h"
#include "support/file_contents.h"
#include "support/file_faults.h"
#include "support/run_program.h"
#include "support/test_home.h"

namespace {

std::string pattern_bytes(size_t count, int seed)
{
    std::string bytes(count, 0);
    for (size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<char>((i * 31 + seed) & 0xFF);
    return bytes;
}

// A ustar header of our own making, for entries our writer never makes.
std::string header_block(const std::string &name, size_t size, char type,
                         const std::string &link = "")
{
    std::string block(512, 0);
    std::memcpy(&block[0], name.data(), std::min<size_t>(name.size(), 100));
    std::memcpy(&block[100], "0000644", 7);
    char number[16];
    std::snprintf(number, sizeof number, "%011zo", size);
    std::memcpy(&block[124], number, 11);
    std::memcpy(&block[136], "00000000000", 11);
    block[156] = type;
    std::memcpy(&block[157], link.data(), link.size());
    std::memcpy(&block[257], "ustar\0" "00", 8);
    std::memset(&block[148], ' ', 8);
    unsigned sum = 0;
    for (unsigned char c : block)
        sum += c;
    std::snprintf(number, sizeof number, "%06o", sum);
    std::memcpy(&block[148], number, 7);
    return block;
}

std::string entry(const std::string &name, const std::string &data, char type = '0')
{
    std::string bytes = header_block(name, data.size(), type) + data;
    bytes.append((512 - data.size() % 512) % 512, '\0');
    return bytes;
}

const std::string END_BLOCKS(1024, '\0');

class TarFileTest : public TestHomeFixture {
protected:
    void SetUp() override
    {
        work = home.folder();
        ASSERT_TRUE(work.enter_subfolder("work", true));
        target = work;
        ASSERT_TRUE(target.enter_subfolder("target", true));
    }
    std::string path(const char *name) const { return work.native_path(name); }

    FOLDER work;
    FOLDER target;
};

}   // namespace

TEST_F(TarFileTest, LayoutOfOurArchive)
{
    write_file_text(path("a1000"), pattern_bytes(1000, 1));
    write_file_text(path("a1024"), pattern_bytes(1024, 2));
    write_file_text(path("empty"), "");
    TAR_FILE tar;
    ASSERT_TRUE(tar.create_archive("ours.tar", work));
    ASSERT_TRUE(tar.add_file("", "a1000", work));
    ASSERT_TRUE(tar.add_file("", "a1024", work));
    ASSERT_TRUE(tar.add_file("", "empty", work));
    ASSERT_TRUE(tar.finish_archive());
    ASSERT_TRUE(tar.close());

    const std::string bytes = file_text(path("ours.tar"));
    ASSERT_EQ(bytes.size(), 512u + 1024 + 512 + 1024 + 512 + 1024);
    EXPECT_EQ(bytes.substr(124, 12), std::string("00000001750 "));
    EXPECT_EQ(bytes.substr(512, 1000), pattern_bytes(1000, 1));
    EXPECT_EQ(bytes.substr(1512, 24), std::string(24, '\0'));
    EXPECT_EQ(bytes.substr(257, 8), std::string("ustar\0" "00", 8));
}

TEST_F(TarFileTest, GnuTarReadsOurArchiveLongNamesIncluded)
{
    if (!program_exists("tar"))
        GTEST_SKIP() << "GNU tar is not installed";
    const std::string long_folder = "league_files/" + std::string(90, 'f');
    const std::string long_name = std::string(60, 'n') + ".dat";   // stored name over 100 bytes
    const std::string exact = std::string(96, 'e') + ".bin";        // exactly 100 bytes
    write_file_text(path(long_name.c_str()), pattern_bytes(3000, 3));
    write_file_text(path(exact.c_str()), pattern_bytes(512, 4));
    TAR_FILE tar;
    ASSERT_TRUE(tar.create_archive("ours.tar", work));
    ASSERT_TRUE(tar.add_file(long_folder.c_str(), long_name.c_str(), work));
    ASSERT_TRUE(tar.add_file("", exact.c_str(), work));
    // 256 bytes fit no ustar header: refused, not cut.
    EXPECT_FALSE(tar.add_file(std::string(200, 'p').c_str(), long_name.c_str(), work));
    ASSERT_TRUE(tar.finish_archive());
    ASSERT_TRUE(tar.close());

    const std::string out = target.native_path("");
    ASSERT_EQ(run_program({"tar", "-xf", path("ours.tar"), "-C", out}), 0);
    EXPECT_EQ(file_text(out + "/" + long_folder + "/" + long_name), pattern_bytes(3000, 3));
    EXPECT_EQ(file_text(out + "/" + exact), pattern_bytes(512, 4));
    ASSERT_EQ(run_program({"tar", "-tf", path("ours.tar")}), 0);

    // And we read it back the same.
    FOLDER again = work;
    ASSERT_TRUE(again.enter_subfolder("again", true));
    ASSERT_TRUE(tar.open_archive("ours.tar", work));
    ASSERT_TRUE(tar.unpack_archive(again)) << tar.error_text.c_str();
    EXPECT_EQ(tar.unpacked_count(), 2);
    EXPECT_EQ(file_text(again.native_path("") + "/" + long_folder + "/" + long_name),
              pattern_bytes(3000, 3));
}

TEST_F(TarFileTest, WeUnpackGnuUstarArchivesByteForByte)
{
    if (!program_exists("tar"))
        GTEST_SKIP() << "GNU tar is not installed";
    const std::string deep = "src/" + std::string(70, 'd') + "/" + std::string(50, 'e');
    const std::string source = work.native_path("") + "/source";
    ASSERT_EQ(run_program({"mkdir", "-p", source + "/" + deep, source + "/empty_folder"}), 0);
    write_file_text(source + "/" + deep + "/" + std::string(40, 'x') + ".txt", pattern_bytes(70000, 5));
    write_file_text(source + "/zero", "");
    write_file_text(source + "/one", "1");
    ASSERT_EQ(run_program({"tar", "--format=ustar", "-cf", path("gnu.tar"), "-C", source, "src",
                           "empty_folder", "zero", "one"}),
              0);

    TAR_FILE tar;
    OWNED_PTRARRAY<VOND_STRING> folders;
    tar.created_folders = &folders;
    ASSERT_TRUE(tar.open_archive("gnu.tar", work));
    ASSERT_TRUE(tar.unpack_archive(target)) << tar.error_text.c_str();
    ASSERT_TRUE(tar.close());
    const std::string out = target.native_path("");
    EXPECT_EQ(file_text(out + "/" + deep + "/" + std::string(40, 'x') + ".txt"),
              pattern_bytes(70000, 5));
    EXPECT_TRUE(path_exists(out + "/zero"));
    EXPECT_EQ(file_text(out + "/one"), "1");
    EXPECT_TRUE(is_directory((std::string(target.path()) + "/empty_folder").c_str()));
    EXPECT_EQ(tar.unpacked_count(), 3);
    // The folders of the deep file, each once, the target itself left out.
    EXPECT_EQ(folders.count(), 3);
}

TEST_F(TarFileTest, HostileArchiveStaysInsideItsFolder)
{
    const std::string archive = entry("../escaped", "x") + entry("a/../../escaped2", "y") +
                                entry("/rooted/file", "z") + header_block("link", 0, '2', "/") +
                                header_block("hard", 0, '1', "rooted/file") +
                                entry("././@LongLink", "long", 'L') + entry("dir\\sub\\f", "w") +
                                END_BLOCKS;
    write_file_text(path("hostile.tar"), archive);
    TAR_FILE tar;
    ASSERT_TRUE(tar.open_archive("hostile.tar", work));
    EXPECT_FALSE(tar.unpack_archive(target));
    ASSERT_TRUE(tar.close());
    EXPECT_FALSE(path_exists(path("escaped")));
    EXPECT_FALSE(path_exists(path("escaped2")));
    EXPECT_FALSE(path_exists(work.native_path("") + "/../escaped2"));
    const std::string out = target.native_path("");
    EXPECT_EQ(file_text(out + "/rooted/file"), "z");
    EXPECT_FALSE(path_exists(out + "/link"));
    EXPECT_FALSE(path_exists(out + "/hard"));
    EXPECT_FALSE(path_exists(out + "/././@LongLink"));
    EXPECT_EQ(file_text(out + "/dir/sub/f"), "w");
    const std::string errors = tar.error_text.c_str();
    EXPECT_NE(errors.find("../escaped"), std::string::npos);
    EXPECT_NE(errors.find("link"), std::string::npos);
}

TEST_F(TarFileTest, CutOffArchivesFail)
{
    const std::string whole = entry("first", "1") + entry("big", pattern_bytes(1000, 6));
    struct CASE {
        const char *what;
        size_t length;
        bool complete;
    };
    const CASE cases[] = {
        {"without end blocks", whole.size(), true},
        {"inside the data", 1024 + 512 + 600, false},
        {"inside the padding", 1024 + 512 + 1000, true},
        {"inside a header", 1024 + 300, false},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.what);
        write_file_text(path("cut.tar"), whole.substr(0, c.length));
        FOLDER out = work;
        ASSERT_TRUE(out.enter_subfolder(c.what, true));
        TAR_FILE tar;
        ASSERT_TRUE(tar.open_archive("cut.tar", work));
        EXPECT_EQ(tar.unpack_archive(out), c.complete) << tar.error_text.c_str();
        EXPECT_EQ(file_text(out.native_path("first")), "1");
        if (c.length > 1536) {
            EXPECT_EQ(path_exists(out.native_path("big")), c.complete);
        }
    }
    // One entry at a time: the cut-off file gives the failure code.
    write_file_text(path("cut.tar"), whole.substr(0, 1024 + 512 + 600));
    TAR_FILE tar;
    ASSERT_TRUE(tar.open_archive("cut.tar", work));
    ASSERT_TRUE(tar.read_header());
    EXPECT_EQ(tar.unpack_file(target), TAR_FILE_WRITTEN);
    ASSERT_TRUE(tar.read_header());
    EXPECT_STREQ(tar.entry_name(), "big");
    EXPECT_EQ(tar.unpack_file(target), TAR_FAILED);
}

int32_t progress_calls = 0;
int32_t last_progress = -1;

void note_progress(int32_t count)
{
    ++progress_calls;
    last_progress = count;
}

TEST_F(TarFileTest, ListingAndProgressCallback)
{
    const std::string archive = entry("d/", "", '5') + entry("d/one", "1") + entry("d/two", "2") +
                                entry("three", "3") + END_BLOCKS;
    write_file_text(path("list.tar"), archive);
    std::unique_ptr<TEXT_FILE> listing = open_text_file(work, "listing.txt", TEXT_FILE_WRITE);
    ASSERT_NE(listing, nullptr);
    TAR_FILE tar;
    tar.listing_on = true;
    tar.listing_file = listing.get();
    tar.listing_prefix.set("+ ");
    tar.listing_suffix.set(" ;");
    tar.progress_callback = note_progress;
    tar.callback_every_files = 2;
    progress_calls = 0;
    ASSERT_TRUE(tar.open_archive("list.tar", work));
    ASSERT_TRUE(tar.unpack_archive(target));
    ASSERT_TRUE(close_text_file(listing));
    // Counts after each entry: 0 (the folder), 1, 2, 3; multiples of 2 call.
    EXPECT_EQ(progress_calls, 2);
    EXPECT_EQ(last_progress, 2);
    const std::string expected = std::string("+ ") + target.path() + "/d/one ;\r\n+ " + target.path() +
                                 "/d/two ;\r\n+ " + target.path() + "/three ;\r\n";
    EXPECT_EQ(file_text(path("listing.txt")), expected);
}

TEST_F(TarFileTest, DamagedHeaderFails)
{
    std::string archive = entry("good", "1") + entry("bad", "2") + END_BLOCKS;
    archive[1024 + 10] ^= 1;   // checksum no longer matches
    write_file_text(path("bad.tar"), archive);
    TAR_FILE tar;
    ASSERT_TRUE(tar.open_archive("bad.tar", work));
    EXPECT_FALSE(tar.unpack_archive(target));
    EXPECT_EQ(tar.unpacked_count(), 1);
}

TEST_F(TarFileTest, SelectedEntriesAndResizedCopies)
{
    const std::string archive =
        entry("logos/Team.png", "new") + entry("logos/other.png", "o") + END_BLOCKS;
    write_file_text(path("sel.tar"), archive);
    FOLDER logos = target;
    ASSERT_TRUE(logos.enter_subfolder("logos", true));
    write_file_text(logos.native_path("team_64.png"), "old copy");
    write_file_text(logos.native_path("teammate.png"), "keep");
    TAR_FILE tar;
    tar.delete_resized_copies = true;
    ASSERT_TRUE(tar.open_archive("sel.tar", work));
    int32_t count = -1;
    EXPECT_TRUE(tar.unpack_selected(target, "TEAM.", false, &count));
    EXPECT_EQ(count, 1);
    EXPECT_EQ(file_text(logos.native_path("Team.png")), "new");
    EXPECT_FALSE(path_exists(logos.native_path("team_64.png")));
    EXPECT_TRUE(path_exists(logos.native_path("teammate.png")));
    EXPECT_FALSE(path_exists(logos.native_path("other.png")));
    EXPECT_FALSE(tar.unpack_selected(target, "", false, &count));
}

TEST_F(TarFileTest, GzipAgainstTheGzipProgram)
{
    if (!program_exists("gzip"))
        GTEST_SKIP() << "gzip is not installed";
    const std::string data = pattern_bytes(100000, 7) + std::string(50000, 'a');
    write_file_text(path("plain"), data);
    ASSERT_TRUE(gzip_file("plain", work, nullptr));
    EXPECT_EQ(run_program({"gzip", "-t", path("plain.gz")}), 0);
    ASSERT_TRUE(gunzip_file("back", "plain.gz", work));
    EXPECT_EQ(file_text(path("back")), data);

    write_file_text(path("theirs"), data);
    ASSERT_EQ(run_program({"gzip", "-9", "-n", path("theirs")}), 0);
    ASSERT_TRUE(gunzip_file("theirs_back", "theirs.gz", work));
    EXPECT_EQ(file_text(path("theirs_back")), data);
}

TEST_F(TarFileTest, GunzipRefusesDamagedStreams)
{
    write_file_text(path("plain"), pattern_bytes(20000, 8));
    ASSERT_TRUE(gzip_file("plain", work, "good.gz"));
    const std::string good = file_text(path("good.gz"));
    std::string flipped = good;
    flipped[good.size() / 2] ^= 0x55;
    std::string bad_crc = good;
    bad_crc[good.size() - 6] ^= 1;
    struct CASE {
        const char *what;
        std::string bytes;
    };
    const CASE cases[] = {
        {"cut off", good.substr(0, good.size() / 2)},
        {"without trailer", good.substr(0, good.size() - 8)},
        {"flipped byte", flipped},
        {"wrong checksum", bad_crc},
        {"not gzip", "just some text"},
        {"empty", ""},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.what);
        write_file_text(path("damaged.gz"), c.bytes);
        EXPECT_FALSE(gunzip_file("out", "damaged.gz", work));
        EXPECT_FALSE(path_exists(path("out")));
    }
    EXPECT_FALSE(gunzip_file("good.gz", "good.gz", work));
    EXPECT_EQ(file_text(path("good.gz")), good);
    EXPECT_FALSE(gunzip_file("out", "missing.gz", work));
    EXPECT_FALSE(gzip_file("missing", work, nullptr));
}

TEST_F(TarFileTest, GunzipStopsAtItsLimitOfUnpackedBytes)
{
    // Four megabytes of zeros pack to a few kilobytes: a small bomb.
    const std::string zeros(4 << 20, '\0');
    write_file_text(path("zeros"), zeros);
    ASSERT_TRUE(gzip_file("zeros", work, "zeros.gz"));
    ASSERT_LT(file_text(path("zeros.gz")).size(), 64000u);
    write_file_text(path("out"), "earlier");
    EXPECT_FALSE(gunzip_file("out", "zeros.gz", work, 1 << 20));
    EXPECT_EQ(file_text(path("out")), "earlier");
    EXPECT_TRUE(gunzip_file("out", "zeros.gz", work, zeros.size()));
    EXPECT_EQ(file_text(path("out")).size(), zeros.size());
    EXPECT_TRUE(gunzip_file("again", "zeros.gz", work));
}

TEST_F(TarFileTest, GunzipFailureKeepsAnEarlierTarget)
{
    write_file_text(path("plain"), pattern_bytes(20000, 9));
    ASSERT_TRUE(gzip_file("plain", work, "good.gz"));
    const std::string good = file_text(path("good.gz"));
    std::string flipped = good;
    flipped[good.size() / 2] ^= 0x55;
    for (const std::string &damaged : {flipped, good.substr(0, good.size() - 8), std::string("x")}) {
        write_file_text(path("damaged.gz"), damaged);
        write_file_text(path("out"), "earlier");
        EXPECT_FALSE(gunzip_file("out", "damaged.gz", work));
        EXPECT_EQ(file_text(path("out")), "earlier");
        EXPECT_FALSE(path_exists(path("out.part")));
    }
    // A failed compression keeps an earlier archive the same way.
    write_file_text(path("good.gz"), good);
    EXPECT_FALSE(gzip_file("missing", work, "good.gz"));
    EXPECT_EQ(file_text(path("good.gz")), good);
}

TEST_F(TarFileTest, GunzipReadsFollowingMembersAndPassesOverTrailingBytes)
{
    write_file_text(path("one"), "first ");
    write_file_text(path("two"), "second");
    ASSERT_TRUE(gzip_file("one", work, nullptr));
    ASSERT_TRUE(gzip_file("two", work, nullptr));
    const std::string members = file_text(path("one.gz")) + file_text(path("two.gz"));
    struct CASE {
        const char *what;
        std::string bytes;
        bool ok;
    };
    const CASE cases[] = {
        {"two members", members, true},
        {"trailing bytes", members + "junk", true},
        {"one trailing byte", members + "x", true},
        {"a cut-off member after", members + "\x1f\x8b", false},
        {"a damaged member after", members + "\x1f\x8bzzzzzzzzzz", false},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.what);
        write_file_text(path("many.gz"), c.bytes);
        EXPECT_EQ(gunzip_file("out", "many.gz", work), c.ok);
        EXPECT_EQ(file_text(path("out")), c.ok ? "first second" : "");
        std::remove(path("out").c_str());
    }
}

TEST_F(TarFileTest, EveryFailedFileCallKeepsTheEarlierGzipTargets)
{
    const std::string data = pattern_bytes(70000, 5);
    write_file_text(path("plain"), data);
    ASSERT_TRUE(gzip_file("plain", work, "packed.gz"));
    const std::string packed = file_text(path("packed.gz"));
    const auto prepare = [&] {
        for (const auto &[name, bytes] : snapshot_folder(work.native_path()))
            std::remove(path(name.c_str()).c_str());
        write_file_text(path("plain"), data);
        write_file_text(path("packed.gz"), packed);
        write_file_text(path("back"), "earlier");
        write_file_text(path("again.gz"), "earlier");
    };
    struct CASE {
        const char *what;
        bool (*run)(const FOLDER &work);
        const char *target;
        std::string result;
    };
    const CASE cases[] = {
        {"gunzip", [](const FOLDER &w) { return gunzip_file("back", "packed.gz", w); }, "back", data},
        {"gzip", [](const FOLDER &w) { return gzip_file("plain", w, "again.gz"); }, "again.gz", packed},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.what);
        prepare();
        const FOLDER_SNAPSHOT before = snapshot_folder(work.native_path());
        FOLDER_SNAPSHOT done = before;
        done[c.target] = c.result;
        check_each_file_fault(prepare, [&] { return c.run(work); }, [&](bool ok, const FILE_FAULT &) {
            EXPECT_EQ(snapshot_folder(work.native_path()), ok ? done : before);
        });
    }
}

TEST_F(TarFileTest, EveryFailedFileCallKeepsTheEarlierFiles)
{
    const std::string big = pattern_bytes(9000, 6);
    write_file_text(path("in.tar"),
                    entry("a.txt", "new a") + entry("sub/", "", '5') + entry("sub/b.bin", big)
                        + entry("sub/c.txt", "new c") + entry("fresh/d.txt", "new d")
                        + END_BLOCKS);
    const std::string out = target.native_path();
    const auto prepare = [&] {
        const FOLDER_SNAPSHOT left = snapshot_folder(out);
        // Files first, then the folders from the deepest up.
        for (const auto &[name, bytes] : left)
            if (name.back() != '/')
                std::remove((out + "/" + name).c_str());
        for (auto it = left.rbegin(); it != left.rend(); ++it)
            std::remove((out + "/" + it->first).c_str());
        write_file_text(out + "/a.txt", "old a");
        write_file_text(out + "/keep.txt", "kept");
        ASSERT_TRUE(target.enter_subfolder("sub", true));
        target.go_to_parent();
        write_file_text(out + "/sub/b.bin", "old b");
    };
    const FOLDER_SNAPSHOT unpacked = {{"a.txt", "new a"}, {"fresh/", ""}, {"fresh/d.txt", "new d"},
                                      {"keep.txt", "kept"}, {"sub/", ""}, {"sub/b.bin", big},
                                      {"sub/c.txt", "new c"}};
    const auto unpack = [&] {
        TAR_FILE tar;
        const bool ok = tar.open_archive("in.tar", work) && tar.unpack_archive(target);
        return tar.close() && ok;
    };
    prepare();
    const FOLDER_SNAPSHOT before = snapshot_folder(out);
    check_each_file_fault(prepare, unpack, [&](bool ok, const FILE_FAULT &) {
        const FOLDER_SNAPSHOT after = snapshot_folder(out);
        if (ok) {
            EXPECT_EQ(after, unpacked);
            return;
        }
        // Each file is whole: as it was, or as the archive has it.
        for (const auto &[name, bytes] : after) {
            SCOPED_TRACE(name);
            const auto old = before.find(name);
            const auto made = unpacked.find(name);
            EXPECT_TRUE((old != before.end() && old->second == bytes)
                        || (made != unpacked.end() && made->second == bytes));
        }
        for (const auto &[name, bytes] : before)
            EXPECT_EQ(after.count(name), 1u) << name << " was lost";
    });
}

TEST(TarPaths, PiecesAndFolderPath)
{
    EXPECT_STREQ(get_path_folder_part("a/b\\c.txt"), "a/b");
    EXPECT_STREQ(get_path_folder_part("c.txt"), "");
    EXPECT_STREQ(get_path_file_part("a/b\\c.txt"), "c.txt");
    EXPECT_STREQ(get_path_file_part("c.txt"), "c.txt");
}
