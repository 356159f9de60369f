// ftp_upload_engine_test.cpp - the background upload queue frame by frame
// against the loopback FTP server: one start per frame, the duplicate
// rules, a folder that cannot be entered, an unreachable server and reset.
#include "online/ftp/ftp_upload_engine.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/ftp_test_server.h"
#include "support/test_home.h"

namespace {

uint64_t fake_now = 0;
uint64_t fake_clock() { return fake_now; }

class FtpUploadEngineTest : public TestHomeFixture {
protected:
    void SetUp() override
    {
        if (!read_ftp_test_server(&server))
            GTEST_SKIP() << "no test FTP server (scripts/services start)";
        area = make_ftp_test_area(server.root, "engine");
        local = home.folder();
        engine.settings.host = server.host.c_str();
        engine.settings.user_name = server.user.c_str();
        engine.settings.password = server.password.c_str();
        engine.settings.port = server.port;
        engine.settings.remote_path = area.c_str();
        // The accounts' own default mode: libcurl 7.88's active uploads over a
        // reused connection once stalled here on a fast machine.
        engine.settings.mode = FTP_SETTINGS::MODE_PASSIVE;
        engine.now_ms = fake_clock;
        fake_now = 1000000;
    }
    void TearDown() override
    {
        if (!area.empty())
            std::filesystem::remove_all(server.root + "/" + area);
    }
    void write_page(const std::string &name, size_t size = 100)
    {
        std::ofstream(local.native_path(name.c_str())) << std::string(size, 'p');
    }
    // Runs frames until the queue is empty; the frames in which an upload
    // was started, and false when it never empties.
    bool run_frames(int *starts = nullptr)
    {
        for (int frame = 0; frame < 100000; ++frame) {
            const size_t waiting_before = waiting();
            engine.monitor();
            if (starts && waiting() < waiting_before)
                ++*starts;
            if (engine.entries().empty())
                return true;
        }
        return false;
    }
    size_t waiting() const
    {
        size_t count = 0;
        for (const auto &entry : engine.entries())
            count += entry->started ? 0 : 1;
        return count;
    }
    std::string served(const std::string &name) const { return server.root + "/" + area + "/" + name; }

    FTP_TEST_SERVER server;
    std::string area;
    FOLDER local;
    FTP_UPLOAD_ENGINE engine;
};

TEST_F(FtpUploadEngineTest, TwentyPagesGoOnePerStartedFrameWithoutAFrameWaiting)
{
    for (int i = 0; i < 20; ++i) {
        write_page("page" + std::to_string(i) + ".html", 200000);
        engine.add_file(local, ("page" + std::to_string(i) + ".html").c_str(), (area + "/pages").c_str());
    }
    ASSERT_EQ(engine.entries().size(), 20u);
    engine.monitor();
    // The first frame connects and starts one upload, then returns while it
    // runs.
    EXPECT_TRUE(engine.is_uploading());
    EXPECT_EQ(engine.entries().size(), 20u);
    EXPECT_EQ(waiting(), 19u);
    int starts = 1;
    ASSERT_TRUE(run_frames(&starts));
    EXPECT_EQ(starts, 20);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(std::filesystem::file_size(served("pages/page" + std::to_string(i) + ".html")), 200000u) << i;
}

TEST_F(FtpUploadEngineTest, DuplicatesAreQueuedOnceUntilTheUploadStarts)
{
    write_page("a.html");
    engine.add_file(local, "missing.html", area.c_str());
    EXPECT_TRUE(engine.entries().empty());
    engine.add_file(local, "a.html", area.c_str());
    engine.add_file(local, "a.html", area.c_str());
    EXPECT_EQ(engine.entries().size(), 1u);
    engine.add_file(local, "a.html", (area + "/other").c_str());   // another folder counts apart
    EXPECT_EQ(engine.entries().size(), 2u);
    engine.monitor();
    ASSERT_EQ(engine.entries()[0]->started, 1);
    engine.add_file(local, "a.html", area.c_str());   // written again during its upload
    EXPECT_EQ(engine.entries().size(), 3u);
    ASSERT_TRUE(run_frames());
    EXPECT_TRUE(std::filesystem::exists(served("a.html")));
    EXPECT_TRUE(std::filesystem::exists(served("other/a.html")));
}

TEST_F(FtpUploadEngineTest, AFolderThatCannotBeEnteredKeepsItsEntriesWhileOthersGo)
{
    std::ofstream(served("blocker")) << "a file, not a folder";
    write_page("stuck.html");
    write_page("free.html");
    engine.add_file(local, "stuck.html", (area + "/blocker/below").c_str());
    engine.add_file(local, "free.html", (area + "/open").c_str());
    // Frames until one entry has gone: a loaded machine may need many, so
    // only a long deadline bounds them.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (engine.entries().size() > 1 && std::chrono::steady_clock::now() < deadline)
        engine.monitor();
    for (int frame = 0; frame < 50; ++frame)
        engine.monitor();
    EXPECT_TRUE(std::filesystem::exists(served("open/free.html")));
    ASSERT_EQ(engine.entries().size(), 1u);
    EXPECT_STREQ(engine.entries()[0]->file_name.c_str(), "stuck.html");
}

TEST_F(FtpUploadEngineTest, TheQueueOutlivesAnUnreachableServerAndGoesOnceItAnswers)
{
    engine.settings.port = 1;
    write_page("late.html");
    engine.add_file(local, "late.html", area.c_str());
    engine.monitor();
    EXPECT_EQ(engine.entries().size(), 1u);
    // Back within the pause: no new attempt yet.
    engine.settings.port = server.port;
    fake_now += FTP_UPLOAD_ENGINE::RECONNECT_INTERVAL_MS - 1;
    for (int frame = 0; frame < 20; ++frame)
        engine.monitor();
    EXPECT_FALSE(engine.is_uploading());
    EXPECT_EQ(waiting(), 1u);
    fake_now += 1;
    ASSERT_TRUE(run_frames());
    EXPECT_TRUE(std::filesystem::exists(served("late.html")));
}

TEST_F(FtpUploadEngineTest, ResetDuringATransferDropsItWithoutWaiting)
{
    write_page("big.html", 30 * 1024 * 1024);
    engine.add_file(local, "big.html", area.c_str());
    engine.monitor();
    ASSERT_TRUE(engine.is_uploading());
    engine.reset();
    EXPECT_FALSE(engine.is_uploading());
    EXPECT_TRUE(engine.entries().empty());
    write_page("after.html");
    engine.add_file(local, "after.html", area.c_str());
    ASSERT_TRUE(run_frames());
    EXPECT_TRUE(std::filesystem::exists(served("after.html")));
}

}   // namespace
