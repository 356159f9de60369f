// config_file_test.cpp - settings keep keys, values and comments through
// both kinds of write, fail with the right error, and survive a writer that
// dies at any step or a file call that fails.
#include "platform/config_file.h"

#include <gtest/gtest.h>

#include <map>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/platform_error.h"
#include "platform/vond_string.h"
#include "support/file_contents.h"
#include "support/file_faults.h"
#include "support/test_home.h"

namespace {

// The value under name has blanks on both sides, so a read can show that the leading ones go and
// the trailing ones stay. The bare line feeds let a write show that it ends its lines with CR LF.
const char *const SAMPLE = "# settings\nwidth\n\t1024\nname\n  blue sky  \n";

// A fatal failure in SetUp keeps the test body from running, so no test works with a folder whose
// path was not set.
class ConfigFile : public TestHomeFixture {
protected:
    void SetUp() override { ASSERT_TRUE(folder.set_path("$USERPREFS/config", true)); }

    void put(const char *name, const std::string &bytes)
    {
        write_file_text(folder.native_path(name), bytes);
    }
    std::string contents(const char *name) { return file_text(folder.native_path(name)); }
    // Folds the result and the error into one string, so a single comparison checks both: a found
    // key gives its value, a key that is not there gives "<256>". The error code is asked for only
    // after a failed read.
    std::string value_of(CONFIG_FILE &file, const char *key)
    {
        char value[CONFIG_VALUE_SIZE];
        return file.read(key, value) ? std::string(value) : std::string("<") + std::to_string(config_file_error_code()) + ">";
    }

    FOLDER folder;
};

// user_data must point to a vector of string pairs. The texts are copied into it, so the pointers
// need not outlive the call.
void collect(const char *key, const char *value, void *user_data)
{
    static_cast<std::vector<std::pair<std::string, std::string>> *>(user_data)->emplace_back(key, value);
}

}   // namespace

TEST_F(ConfigFile, ReadsKeysAndValuesInBothModes)
{
    // The line under indented holds only a tab, which is a present but empty value. The # line is
    // a comment and takes no value line, so count is still read as a key and not as a value.
    put("app.cfg", std::string(SAMPLE) + "  indented\n\t\n#notakey\ncount\n\t12abc\n");
    for (bool cached : {false, true}) {
        SCOPED_TRACE(cached);
        CONFIG_FILE file(folder, "app.cfg", cached);
        EXPECT_EQ(value_of(file, "width"), "1024");
        EXPECT_EQ(value_of(file, "name"), "blue sky  ");
        EXPECT_EQ(value_of(file, "indented"), "");
        EXPECT_EQ(value_of(file, "#notakey"), "<256>");
        EXPECT_STREQ(config_file_error_text(),
                     "Warning: The requested entry was not found in the config file (#notakey).");
        // "12abc" reads as 12: the digits at the front count and the rest is ignored. A value
        // without leading digits fails and must not touch the variable.
        int32_t number = -1;
        EXPECT_TRUE(file.read_int("count", &number));
        EXPECT_EQ(number, 12);
        EXPECT_FALSE(file.read_int("name", &number));   // not a number: unchanged
        EXPECT_EQ(number, 12);
        VOND_STRING name;
        EXPECT_TRUE(file.read_string("name", &name));
        EXPECT_STREQ(name.text(), "blue sky  ");
        // An empty key is refused with a code of its own, not reported as a key that was not
        // found.
        EXPECT_EQ(value_of(file, ""), "<4097>");

        std::vector<std::pair<std::string, std::string>> entries;
        EXPECT_TRUE(file.for_each_entry(collect, &entries));
        // The four are width, name, indented and count. Sorted by key, count comes first; in the
        // file, width does, so the first entry tells the two orders apart.
        ASSERT_EQ(entries.size(), 4u);
        EXPECT_EQ(entries.front().first, cached ? "count" : "width");   // key or file order
        EXPECT_FALSE(file.for_each_entry(nullptr, nullptr));
        EXPECT_EQ(config_file_error_code(), CONFIG_ERROR_NO_CALLBACK);
    }
    // The named form of a cached file, as the skin reads its sources.
    CONFIG_FILE cached = CONFIG_FILE::CONFIG_FILE_cached(folder, "app.cfg");
    EXPECT_TRUE(cached.uses_cache());
    std::vector<std::pair<std::string, std::string>> entries;
    EXPECT_TRUE(cached.for_each_entry(collect, &entries));
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries.front().first, "count");

    // Making the object for a file that does not exist reports nothing here; the first read gives
    // the open error.
    CONFIG_FILE missing(folder, "missing.cfg", false);
    EXPECT_EQ(value_of(missing, "width"), "<4098>");
    EXPECT_STREQ(config_file_error_text(), "Error: Error trying to open the config file missing.cfg.");
}

TEST_F(ConfigFile, AKeyWithoutItsValueIsReportedWhereverItIsReached)
{
    put("cut.cfg", "width\n\t1024\nheight");
    CONFIG_FILE direct(folder, "cut.cfg", false);
    EXPECT_EQ(value_of(direct, "width"), "1024");
    // depth is not in the file at all, yet the search for it runs into height, which has no value
    // line, and so reports 257 and not 256. width stands before the cut and still reads.
    EXPECT_EQ(value_of(direct, "depth"), "<257>");
    EXPECT_EQ(value_of(direct, "height"), "<257>");
    // Blanks with no line end after them do not count as a value. The tab followed by a line feed
    // in the test above does, and reads as empty.
    put("blanks.cfg", "width\n   ");
    CONFIG_FILE blanks(folder, "blanks.cfg", false);
    EXPECT_EQ(value_of(blanks, "width"), "<257>");

    // Writing keeps the orphan key last, where it cannot swallow a new key.
    ASSERT_TRUE(direct.write("depth", "3"));
    // Put after height, the new pair would be misread: height would take "depth" as its value, and
    // "3" would become a key.
    EXPECT_EQ(contents("cut.cfg"), "width\r\n\t1024\r\ndepth\r\n\t3\r\nheight\r\n");
}

TEST_F(ConfigFile, WritesKeepCommentsDirectlyAndFileOrderCached)
{
    put("direct.cfg", SAMPLE);
    CONFIG_FILE direct(folder, "direct.cfg", false);
    ASSERT_TRUE(direct.write("height", "768"));
    // A direct write passes the whole file through: the comment stays, line ends become CR LF, and
    // the two blanks before the value become one tab. The blanks after it belong to the value and
    // stay.
    EXPECT_EQ(contents("direct.cfg"),
              "# settings\r\nwidth\r\n\t1024\r\nname\r\n\tblue sky  \r\nheight\r\n\t768\r\n");
    ASSERT_TRUE(direct.write("width", "800"));
    EXPECT_EQ(value_of(direct, "width"), "800");
    // rfind with position 0 can match only at the very start, so this checks that the file still
    // begins with the comment after a second write.
    EXPECT_EQ(contents("direct.cfg").rfind("# settings\r\n", 0), 0u);

    put("cached.cfg", SAMPLE);
    CONFIG_FILE cached(folder, "cached.cfg", true);
    ASSERT_TRUE(cached.write("height", "768"));
    // aspect sorts before the other keys but was added last. Its place at the end of the file
    // shows that sorting the cache does not reorder what is saved.
    ASSERT_TRUE(cached.write("aspect", "wide"));
    EXPECT_EQ(contents("cached.cfg"),
              "width\r\n\t1024\r\nname\r\n\tblue sky  \r\nheight\r\n\t768\r\naspect\r\n\twide\r\n");
    EXPECT_EQ(value_of(cached, "aspect"), "wide");   // found through the sorted cache
    EXPECT_EQ(value_of(cached, "height"), "768");
    CONFIG_FILE fresh(folder, "new.cfg", true);   // a missing file starts empty
    // A null value is written as an empty one. The value line is still there, only a tab, so that
    // keys and values stay in pairs.
    ASSERT_TRUE(fresh.write("only", nullptr));
    EXPECT_EQ(contents("new.cfg"), "only\r\n\t\r\n");
    EXPECT_FALSE(folder.file_exists("new.cfg.tmp"));
}

TEST_F(ConfigFile, DuplicatesLongLinesAndLineEndsInValues)
{
    const std::string long_value(1500, 'v');
    put("odd.cfg", "dup\n\tfirst\ndup\n\tsecond\nlong\n\t" + long_value + "\nafter\n\tyes\n");
    for (bool cached : {false, true}) {
        SCOPED_TRACE(cached);
        CONFIG_FILE file(folder, "odd.cfg", cached);
        EXPECT_EQ(value_of(file, "dup"), "first");
        // Of the 1500 characters the first 1023 are kept. The other 477 are dropped with the rest
        // of their line; taken as a line of their own, they would push after out of its place as a
        // key.
        EXPECT_EQ(value_of(file, "long"), long_value.substr(0, 1023));
        EXPECT_EQ(value_of(file, "after"), "yes");   // the cut rest is no key
    }
    CONFIG_FILE direct(folder, "odd.cfg", false);
    // A write to a key that stands twice changes both entries, though a read returns only the
    // first.
    ASSERT_TRUE(direct.write("dup", "both"));
    // A line end inside a value would start a new key line and so forge a width entry. Each one is
    // saved as a blank, while the tab stays, which gives "evil width \t1".
    ASSERT_TRUE(direct.write("note", "evil\nwidth\n\t1"));
    std::vector<std::pair<std::string, std::string>> entries;
    ASSERT_TRUE(direct.for_each_entry(collect, &entries));
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"dup", "both"}, {"dup", "both"}, {"long", long_value.substr(0, 1023)},
        {"after", "yes"}, {"note", "evil width \t1"}};
    EXPECT_EQ(entries, expected);
}

TEST_F(ConfigFile, KeysThatLookLikeCommentsSurviveAWrite)
{
    // Found by fuzzing: written plainly, these keys came back as comments
    // and shifted every later value onto a key line.
    put("keys.cfg", "  #hash\n\tx\n   \n\ty\n");
    CONFIG_FILE file(folder, "keys.cfg", false);
    ASSERT_TRUE(file.write("width", "1024"));
    std::vector<std::pair<std::string, std::string>> entries;
    ASSERT_TRUE(file.for_each_entry(collect, &entries));
    // A # makes a comment only at the very start of a line, so the blanks before #hash make it a
    // key. The line of blanks is an empty key and owns the y.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"#hash", "x"}, {"", "y"}, {"width", "1024"}};
    EXPECT_EQ(entries, expected);
}

TEST_F(ConfigFile, NumbersAndFontIds)
{
    CONFIG_FILE file(folder, "numbers.cfg", false);
    // The id is kept as a signed byte: 200 is saved as 200 - 256 = -56, and the read turns it back
    // into 200.
    ASSERT_TRUE(write_font_id(&file, 200));
    EXPECT_NE(contents("numbers.cfg").find("font_id\r\n\t-56\r\n"), std::string::npos);
    uint8_t font_id = 0;
    ASSERT_TRUE(read_font_id(&file, &font_id));
    EXPECT_EQ(font_id, 200);
    ASSERT_TRUE(write_config_short(&file, "short", -300));
    int16_t small = 0;
    ASSERT_TRUE(read_config_short(&file, "short", &small));
    EXPECT_EQ(small, -300);
    // The number is above 2147483647, the largest int32_t, so the read fails and leaves the 5 in
    // place.
    ASSERT_TRUE(file.write("huge", "99999999999"));
    int32_t number = 5;
    EXPECT_FALSE(file.read_int("huge", &number));
    EXPECT_EQ(number, 5);
    // Reading 70000 as 16 bits succeeds and keeps the low half: 70000 - 65536 = 4464.
    ASSERT_TRUE(file.write_int("wide", 70000));
    ASSERT_TRUE(file.read_int16("wide", &small));
    EXPECT_EQ(small, static_cast<int16_t>(70000 & 0xFFFF));
}

TEST_F(ConfigFile, AWriterEndedAtAnyStepLeavesAReadableFile)
{
    // Static, so that the hook can reach it without capturing anything.
    static int steps_left;
    for (bool cached : {false, true}) {
        // Each round lets the child get one step further. The loop ends when a child finishes its
        // write, so the number of steps need not be known here.
        for (int stop_at = 1;; ++stop_at) {
            SCOPED_TRACE(std::string(cached ? "cached" : "direct") + " step " + std::to_string(stop_at));
            put("crash.cfg", "# keep\nwidth\n\t1024\nname\n\tblue\n");
            // The child has its own copy of the counter and the hook, so the parent's later reads
            // run without them.
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                steps_left = stop_at;
                set_config_file_write_hook([](const char *) {
                    // _exit ends the process at once, without flushing stdio buffers or running
                    // destructors, much as a sudden end would.
                    if (--steps_left == 0)
                        _exit(0);
                });
                CONFIG_FILE file(folder, "crash.cfg", cached);
                file.write("height", "768");
                _exit(1);   // the write ran to its end
            }
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFEXITED(status));

            CONFIG_FILE file(folder, "crash.cfg", false);
            EXPECT_EQ(value_of(file, "width"), "1024");
            EXPECT_EQ(value_of(file, "name"), "blue");
            const std::string height = value_of(file, "height");
            // The new key is either there with its whole value or not there at all. Code 257, a
            // key without its value, would mean that a half-written file took the old one's place.
            EXPECT_TRUE(height == "768" || height == "<256>") << height;
            if (WEXITSTATUS(status) == 1) {
                EXPECT_EQ(height, "768");
                break;
            }
            // Keeps the loop from running on if the child never finishes. A write with 20 or more
            // steps would need a higher limit.
            ASSERT_LT(stop_at, 20);
        }
    }
}

TEST_F(ConfigFile, EveryFailedFileCallLeavesTheOldFile)
{
    // Over two blocks of the file, so reads and writes are counted twice.
    std::string old = "# keep\n";
    // The entries come to 6980 bytes, 6987 with the comment line.
    for (int i = 0; i < 400; ++i)
        old += "key" + std::to_string(i) + "\n\tvalue " + std::to_string(i) + "\n";
    for (bool cached : {false, true}) {
        SCOPED_TRACE(cached ? "cached" : "direct");
        // Empties the folder first, so that a temporary file left by one fault does not show up in
        // the snapshot of the next.
        const auto prepare = [&] {
            for (const auto &[name, bytes] : snapshot_folder(folder.native_path()))
                std::remove(folder.native_path(name.c_str()).c_str());
            put("faults.cfg", old);
        };
        // Opens the file anew on each call, so no cache lives on from an earlier round. The &&
        // skips the second write once the first has failed, which leaves just two states for a
        // failed save: before and halfway.
        const auto save = [&] {
            CONFIG_FILE file(folder, "faults.cfg", cached);
            return file.write("key7", "new value") && file.write("height", "768");
        };
        prepare();
        {
            CONFIG_FILE file(folder, "faults.cfg", cached);
            ASSERT_TRUE(file.write("key7", "new value"));
        }
        const FOLDER_SNAPSHOT halfway = snapshot_folder(folder.native_path());
        prepare();
        ASSERT_TRUE(save());
        const FOLDER_SNAPSHOT saved = snapshot_folder(folder.native_path());
        prepare();
        const FOLDER_SNAPSHOT before = snapshot_folder(folder.native_path());
        int failures = 0;
        check_each_file_fault(prepare, save, [&](bool ok, const FILE_FAULT &fault) {
            FOLDER_SNAPSHOT after = snapshot_folder(folder.native_path());
            // With every later call failing, not even the temporary file
            // can be removed.
            if (fault.and_after)
                after.erase("faults.cfg.tmp");
            // A save may succeed in spite of the fault, but then the folder must match a save
            // without faults in every byte.
            if (ok) {
                EXPECT_EQ(after, saved);
                return;
            }
            // Two writes: a failure of the second keeps what the first saved.
            ++failures;
            EXPECT_NE(config_file_error_code(), CONFIG_ERROR_NONE);
            EXPECT_TRUE(after == before || after == halfway)
                << "the file was damaged or a temporary one left";
        }, true);
        // Without one failed save, the checks above for the old file would never have run.
        EXPECT_GT(failures, 0);
    }
}
