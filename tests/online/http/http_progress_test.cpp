// http_progress_test.cpp - posts, downloads and the progress throttle
// against the loopback fake server.
#include "online/http/http_progress.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "platform/folder.h"
#include "support/fake_league_server.h"
#include "support/file_contents.h"
#include "support/loopback_client.h"
#include "support/test_home.h"

#include "support/hostile_http_server.h"

namespace {

// Both lists are filled by the hooks below and emptied by the fixture's constructor, so a test
// sees only its own pumps and pauses.
std::vector<uint64_t> pump_times;
std::vector<int32_t> pauses;

void record_pump()
{
    pump_times.push_back(http_now_ms());
}

// Notes the pause and returns at once, so tests of the retries do not really wait.
void record_pause(int32_t milliseconds)
{
    pauses.push_back(milliseconds);
}

class HttpProgressTest : public TestHomeFixture {
protected:
    // The hooks are set before any transfer can start. The fixture's members are already built
    // here, the server among them, which is why its start can be checked.
    HttpProgressTest()
    {
        pump_times.clear();
        pauses.clear();
        HTTP_TRANSFER_HOOKS hooks;
        hooks.pump_step = record_pump;
        hooks.pause_ms = record_pause;
        set_http_transfer_hooks(hooks);
        EXPECT_TRUE(folder.set_path("$MYCUSTDATA/transfers", true));
        EXPECT_TRUE(server.is_running());
    }
    // The hooks are global, so they must go back before a later test makes transfers of its own.
    ~HttpProgressTest() override { reset_http_transfer_hooks(); }

    // The served address of a file of the folder.
    std::string served(const char *name) const
    {
        // The server offers the test home below /files, so the home's part of the path is cut off.
        // With a home of /tmp/h, the file /tmp/h/data/a.bin is served as /files/data/a.bin.
        return server.address("/files" + folder.native_path(name).substr(home.path().size()));
    }

    void write_file(const char *name, const std::string &bytes)
    {
        FILE *file = folder.open_file("wb", name);
        // A failed ASSERT leaves only this helper, not the test that called it, but the test is
        // still marked as failed.
        ASSERT_NE(file, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }

    FOLDER folder;
    // Takes its root from home, which belongs to the base class and is therefore built before this
    // member.
    FAKE_LEAGUE_SERVER server{home.path()};
    HTTP_PROGRESS http;
};

TEST_F(HttpProgressTest, PostSendsTheValuesInOrderAndAnyStatusIsAReply)
{
    // A 404 still counts as a reply: load_page returns true and hands over the page's body, and
    // judging the content is left to the caller.
    ASSERT_TRUE(server.queue_reply("<html>Not here</html>", "", 404));
    // The table mixes a value with characters that need escaping, an entry without a name, one
    // without a value and one with bytes above 0x7F. The good values must arrive byte for byte,
    // and v2 must not arrive at all.
    const HTTP_FORM_VALUE values[] = {{"v1", "a b&c=d"}, {nullptr, "dropped"}, {"v2", nullptr}, {"v3", "\xE9t\xE9"}};
    ASSERT_TRUE(http.load_page(nullptr, "/zeft/index.php?v=13&act=3", server.host().c_str(), values, 4, nullptr,
                               nullptr));
    EXPECT_EQ(http.body, "<html>Not here</html>");
    const std::vector<FAKE_REQUEST> requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].at("path"), "/zeft/index.php");
    // The fake server puts the address's query values and the posted ones into one map, so act is
    // looked up just like v1.
    EXPECT_EQ(requests[0].at("act"), "3");
    EXPECT_EQ(requests[0].at("v1"), "a b&c=d");
    EXPECT_EQ(requests[0].at("v3"), "\xE9t\xE9");
    EXPECT_EQ(requests[0].count("v2"), 0u);
}

TEST_F(HttpProgressTest, UploadOfAMissingFileSendsNoBindata)
{
    const HTTP_FORM_VALUE values[] = {{"v1", "x"}};
    // The missing file does not stop the post: the other values still go out, and only the file's
    // part is left off.
    ASSERT_TRUE(http.load_page("upload", "/s", server.host().c_str(), values, 1, &folder, "none.kvrn"));
    const std::vector<FAKE_REQUEST> requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].count("bindata_length"), 0u);
}

TEST_F(HttpProgressTest, FailedPostRetriesWithItsPausesAndDownloadModeStillDeletedTheFile)
{
    write_file("team_3.kvrn", "old");
    // A port that was just found free has no listener, so the connection is refused quickly
    // instead of timing out.
    const std::string nobody = "127.0.0.1:" + std::to_string(free_loopback_port());
    EXPECT_FALSE(http.load_page("download", "/s", nobody.c_str(), nullptr, 0, &folder, "team_3.kvrn"));
    // In download mode the old file goes even though no reply ever came, so a caller cannot
    // mistake a stale file for a new one.
    EXPECT_FALSE(folder.file_exists("team_3.kvrn"));
    // Three pauses, each 200 ms longer than the one before. They are recorded rather than slept.
    EXPECT_EQ(pauses, (std::vector<int32_t>{0, 200, 400}));
    EXPECT_FALSE(http.last_error().empty());
}

TEST_F(HttpProgressTest, DownloadsToMemoryAndToAFileKeepingTheOldFileOnFailure)
{
    // The length is given because the data begins with a zero byte; without it the string would be
    // empty.
    write_file("served.bin", std::string("\0\1\2zip", 6));
    ASSERT_TRUE(http.load_file(nullptr, served("served.bin").c_str(), nullptr));
    EXPECT_EQ(std::string(http.download_buffer.begin(), http.download_buffer.end()), std::string("\0\1\2zip", 6));
    EXPECT_EQ(http.content_length_of(served("served.bin").c_str()), 6);
    EXPECT_EQ(http.content_length_of(server.address("/files/missing").c_str()), -1);
    // An empty address gives the same -1 as a file the server does not have, so 0 stays free for a
    // file that is really empty.
    EXPECT_EQ(http.content_length_of(""), -1);

    ASSERT_TRUE(http.load_file("copy.bin", served("served.bin").c_str(), &folder));
    EXPECT_TRUE(folder.file_exists("copy.bin"));
    write_file("kept.bin", "keep me");
    // The server has no such file, so the download fails. The old copy must survive, and no
    // .partial file may stay behind next to it.
    EXPECT_FALSE(http.load_file("kept.bin", server.address("/files/missing").c_str(), &folder));
    EXPECT_EQ(file_text(folder.native_path("kept.bin")), "keep me");
    EXPECT_FALSE(folder.file_exists("kept.bin.partial"));
    EXPECT_FALSE(http.load_file(nullptr, server.address("/files/missing").c_str(), nullptr));
    // pauses is not cleared on the way, so this is the total over all requests of the test.
    EXPECT_EQ(pauses.size(), 3u);
}

// The server sends 20 pieces 80 ms apart, so the transfer lasts well over
// a second however busy the machine is.
TEST_F(HttpProgressTest, ProgressIsThrottledAndSilentWhileTheTotalIsZero)
{
    std::vector<uint32_t> totals;
    std::vector<int32_t> percentages;
    http.callback = [&](uint32_t total, int32_t percentage) {
        totals.push_back(total);
        percentages.push_back(percentage);
        // False lets the transfer go on; true would cancel it.
        return false;
    };
    ASSERT_TRUE(http.load_file(nullptr, server.address("/slow?bytes=2000&chunk=100&delay_ms=80&head_length=0").c_str(),
                               nullptr));
    EXPECT_EQ(http.download_buffer.size(), 2000u);
    // With head_length=0 the total is not known, and the callback stays silent for the whole
    // transfer. The pump step does not depend on the total and must still run.
    EXPECT_TRUE(totals.empty());
    // At least two pumps are needed, or the loop below would have no gap to compare and would pass
    // without checking anything.
    ASSERT_GE(pump_times.size(), 2u);
    for (size_t i = 1; i < pump_times.size(); ++i)
        EXPECT_GT(pump_times[i] - pump_times[i - 1], 250u) << "pump " << i;

    pump_times.clear();
    ASSERT_TRUE(http.load_file(nullptr, server.address("/slow?bytes=2000&chunk=100&delay_ms=80").c_str(), nullptr));
    ASSERT_FALSE(totals.empty());
    EXPECT_EQ(totals.front(), 2000u);
    // Equal neighbours are allowed, a step back is not.
    for (size_t i = 1; i < percentages.size(); ++i)
        EXPECT_GE(percentages[i], percentages[i - 1]);
    for (size_t i = 1; i < pump_times.size(); ++i)
        EXPECT_GT(pump_times[i] - pump_times[i - 1], 250u) << "pump " << i;
}

TEST_F(HttpProgressTest, CallbackCancelsTheTransferForGood)
{
    int calls = 0;
    // Cancels at the first report. A count of exactly 1 then shows both that no further report
    // came and that the transfer was not started again.
    http.callback = [&](uint32_t, int32_t) { return ++calls >= 1; };
    EXPECT_FALSE(http.load_file(nullptr, server.address("/slow?bytes=2000&chunk=100&delay_ms=80").c_str(), nullptr));
    EXPECT_TRUE(http.cancelled);
    EXPECT_EQ(calls, 1);
}

// A reply past its limit ends the download as it comes, whether the server
// says its length first or not, into memory or into a file (the manual's
// pages and pictures, the league files), and is not asked for again.
TEST_F(HttpProgressTest, EveryDownloadStopsAtItsLimit)
{
    HOSTILE_HTTP_SERVER hostile;
    ASSERT_TRUE(hostile.is_running());
    // 1 << 20 is 1048576, the number that the error text below must name. The served size,
    // 1073741824, is 1024 times as much.
    http.max_download_bytes = size_t(1) << 20;
    for (const char *path : {"/files/huge/1073741824/x.bin", "/files/hugelength/1073741824/x.bin"}) {
        SCOPED_TRACE(path);
        pauses.clear();
        EXPECT_FALSE(http.load_file(nullptr, hostile.address(path).c_str(), nullptr));
        EXPECT_TRUE(http.too_large);
        EXPECT_TRUE(http.download_buffer.empty());
        // A retry would have recorded a pause, so an empty list shows that the oversized reply was
        // asked for only once.
        EXPECT_TRUE(pauses.empty());
        EXPECT_FALSE(http.load_file("x.bin", hostile.address(path).c_str(), &folder));
        EXPECT_TRUE(http.too_large);
        EXPECT_EQ(http.last_error(), "the reply is larger than 1048576 bytes, more than it can be");
        EXPECT_FALSE(folder.file_exists("x.bin"));
        EXPECT_FALSE(folder.file_exists("x.bin.partial"));
    }
}

}   // namespace

namespace {

TEST(HttpTimeout, SettingIsRaisedToOneSecond)
{
    struct CASE {
        int32_t setting;
        uint32_t timeout;
    };
    // 500 is raised to 1000, and so is -5: the limit has to be applied while the number is still
    // signed, because as an unsigned value -5 would become a timeout of weeks.
    for (const CASE one : {CASE{30000, 30000}, CASE{500, 1000}, CASE{-5, 1000}, CASE{2500, 2500}}) {
        SCOPED_TRACE(one.setting);
        app_state.config.set_for_run(HTTP_TIMEOUT_SETTING, one.setting);
        // A new object for each case, because the setting is taken over when the object is made.
        EXPECT_EQ(HTTP_PROGRESS().timeout_ms, one.timeout);
    }
    // The configuration outlives this test, so the default is put back for the ones that follow.
    app_state.config.set_for_run(HTTP_TIMEOUT_SETTING, HTTP_DEFAULT_TIMEOUT_MS);
}

}   // namespace
