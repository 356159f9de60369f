// ftp_client_test.cpp - the FTP client against the loopback FTP server:
// transfers both ways in both modes, cancelling, the remote queries and
// the folder walk; against the loopback FTPS server: transfers over
// implicit SSL and AUTH TLS, and an untrusted certificate refused.
#include "online/ftp/ftp_client.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "platform/folder.h"
#include "support/ftp_test_server.h"
#include "support/test_home.h"

namespace {

// Runs FTP_CLIENT against live servers whose root folder is also reachable on the local disk, so a
// transfer can be checked both by the client's answer and by reading the server's files directly.
// Each fixture reads its server's details in SetUp, skips the test when there is none, and
// otherwise makes an area under the server's root that TearDown deletes. Remote names are relative
// to that area, so a client has to change into it after login. Timeouts and the CA file reach the
// client through app_state.config.
std::string read_whole(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The unnamed stream closes at the end of the statement, so the bytes are flushed before a client
// or a check reads the file.
void write_whole(const std::string &path, const std::string &bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

class FtpClientTest : public TestHomeFixture {
protected:
    void SetUp() override
    {
        if (!read_ftp_test_server(&server))
            GTEST_SKIP() << "no test FTP server (scripts/services start)";
        area = make_ftp_test_area(server.root, "client");
        local = home.folder();
    }
    void TearDown() override
    {
        // TearDown runs after a skipped SetUp as well. With no area the path would be the server's
        // root itself, and everything in it would be deleted.
        if (!area.empty())
            std::filesystem::remove_all(server.root + "/" + area);
    }
    // True needs both the login and the change into the test area; a failed login skips the second
    // step.
    bool open(FTP_CLIENT *client, int32_t mode = FTP_SETTINGS_PASSIVE)
    {
        return client->open(server.host.c_str(), server.user.c_str(), server.password.c_str(), server.port, mode,
                            FTP_SECURITY_PLAIN) &&
               client->cd(area.c_str());
    }
    static constexpr int32_t FTP_SETTINGS_PASSIVE = 2;

    FTP_TEST_SERVER server;
    std::string area;
    FOLDER local;
};

TEST_F(FtpClientTest, MovesFilesUpAndDownByteEqualInEitherModeWithRisingPercents)
{
    // Random bytes take in line ends and zeros, which a text-mode transfer or string handling
    // would alter. The fixed seed gives the same data on every run.
    std::string bytes(5 * 1024 * 1024, '\0');
    std::mt19937 random(7);
    for (char &c : bytes)
        c = char(random());
    write_whole(local.native_path("big.bin"), bytes);
    struct MODE_CASE {
        int32_t mode;
        const char *remote_name;
    };
    for (const MODE_CASE &one : {MODE_CASE{2, "passive.bin"}, MODE_CASE{1, "active.bin"}}) {
        SCOPED_TRACE(one.remote_name);
        FTP_CLIENT client;
        ASSERT_TRUE(open(&client, one.mode));
        EXPECT_EQ(client.passive, one.mode == 2);
        // A transfer over loopback is short, so the callback interval is cut to 5 ms to give
        // progress a chance to be reported along the way.
        client.set_callback_rate_ms(5);
        std::vector<int32_t> up, down;
        client.upload_progress_callback = [&](int32_t percentage) {
            up.push_back(percentage);
            // False lets the transfer go on; the next test answers true to stop it.
            return false;
        };
        ASSERT_TRUE(client.put(local, "big.bin", one.remote_name));
        EXPECT_EQ(read_whole(server.root + "/" + area + "/" + one.remote_name), bytes);
        client.download_progress_callback = [&](int32_t percentage) {
            down.push_back(percentage);
            return false;
        };
        ASSERT_TRUE(client.get(local, one.remote_name));
        // 5 * 1024 * 1024 is 5242880, well within the 32-bit size.
        EXPECT_EQ(client.transfer_size, int32_t(bytes.size()));
        EXPECT_EQ(read_whole(local.native_path(one.remote_name)), bytes);
        for (const std::vector<int32_t> *percents : {&up, &down}) {
            ASSERT_FALSE(percents->empty());
            // Sorted allows the same percentage twice in a row but never a step back, and the last
            // report must be exactly 100.
            EXPECT_TRUE(std::is_sorted(percents->begin(), percents->end()));
            EXPECT_EQ(percents->back(), 100);
        }
    }
}

TEST_F(FtpClientTest, ACallbackAnsweringTrueAbortsEitherTransferAndLeavesNoLocalFile)
{
    write_whole(local.native_path("up.bin"), std::string(2 * 1024 * 1024, 'u'));
    write_whole(server.root + "/" + area + "/down.bin", std::string(2 * 1024 * 1024, 'd'));
    FTP_CLIENT client;
    ASSERT_TRUE(open(&client));
    client.upload_progress_callback = [](int32_t) { return true; };
    // With a null remote name the file keeps its local name on the server.
    EXPECT_FALSE(client.put(local, "up.bin", nullptr));
    // The return value alone can't tell a cancel from a failed transfer; this flag does.
    EXPECT_TRUE(client.cancelled);
    client.download_progress_callback = [](int32_t) { return true; };
    EXPECT_FALSE(client.get(local, "down.bin"));
    // Neither the final name nor the ".partial" one may remain, so a cancelled download can't be
    // taken for a finished file.
    EXPECT_FALSE(std::filesystem::exists(local.native_path("down.bin")));
    EXPECT_FALSE(std::filesystem::exists(local.native_path("down.bin.partial")));
    // The connection serves on after a cancel.
    client.download_progress_callback = nullptr;
    EXPECT_TRUE(client.get(local, "down.bin"));
}

TEST_F(FtpClientTest, RemoteQueriesTellAMissingFileFromAPresentOne)
{
    write_whole(server.root + "/" + area + "/here.txt", "twelve bytes");
    FTP_CLIENT client;
    ASSERT_TRUE(open(&client));
    char time_text[32] = "junk";
    // A missing file counts as a successful query with an empty time, and the junk put in
    // beforehand shows that the buffer is really cleared. The size query below differs: it returns
    // false and sets the size to 0.
    EXPECT_TRUE(client.get_remote_file_mod_time("missing.txt", time_text));
    EXPECT_STREQ(time_text, "");
    ASSERT_TRUE(client.get_remote_file_mod_time("here.txt", time_text));
    // Fourteen digits are year, month, day, hour, minute and second, the form FTP uses for
    // modification times.
    EXPECT_EQ(std::string(time_text).size(), 14u);
    EXPECT_EQ(std::string(time_text).find_first_not_of("0123456789"), std::string::npos);
    int32_t size = -1;
    EXPECT_TRUE(client.get_remote_file_size("here.txt", &size));
    EXPECT_EQ(size, 12);
    EXPECT_FALSE(client.get_remote_file_size("missing.txt", &size));
    EXPECT_EQ(size, 0);
    EXPECT_FALSE(client.get(local, "missing.txt"));
    EXPECT_FALSE(std::filesystem::exists(local.native_path("missing.txt")));

    ASSERT_TRUE(client.rename_remote_file("here.txt", "there.txt"));
    EXPECT_TRUE(std::filesystem::exists(server.root + "/" + area + "/there.txt"));
    ASSERT_TRUE(client.remove_remote_file("there.txt"));
    EXPECT_FALSE(std::filesystem::exists(server.root + "/" + area + "/there.txt"));
    EXPECT_FALSE(client.remove_remote_file("there.txt"));
    // A name cannot smuggle a second command onto the control line.
    EXPECT_FALSE(client.remove_remote_file("x\r\nDELE y"));
}

TEST_F(FtpClientTest, FolderWalksCreateWhatIsMissing)
{
    FTP_CLIENT client;
    ASSERT_TRUE(open(&client));
    const std::string start = client.current_folder();
    // The first flag starts the walk from the current folder instead of the root, and the second
    // creates what is missing. An empty path then leaves the client where it is.
    EXPECT_TRUE(ftp_change_remote_folder(&client, true, false, VOND_STRING("")));
    EXPECT_EQ(client.current_folder(), start);
    EXPECT_FALSE(ftp_change_remote_folder(&client, true, false, VOND_STRING("a/b/c")));
    // A walk that fails must put the client back where it started, or later relative names would
    // land in the wrong folder.
    EXPECT_EQ(client.current_folder(), start);
    // With the first flag set, even a leading slash is taken relative to the current folder:
    // "/a/b/c" ends up below the test area.
    ASSERT_TRUE(ftp_change_remote_folder(&client, true, true, VOND_STRING("/a/b/c")));
    EXPECT_TRUE(std::filesystem::is_directory(server.root + "/" + area + "/a/b/c"));
    EXPECT_EQ(client.current_folder(), start + "/a/b/c");
    write_whole(local.native_path("deep.txt"), "deep");
    ASSERT_TRUE(client.put(local, "deep.txt", nullptr));
    EXPECT_EQ(read_whole(server.root + "/" + area + "/a/b/c/deep.txt"), "deep");

    // The client now stands in "a/b/c", yet this path is followed from the server's root, which is
    // why it has to name the area itself.
    ASSERT_TRUE(ftp_create_remote_path(&client, VOND_STRING(("/" + area + "/x/y").c_str())));
    EXPECT_TRUE(std::filesystem::is_directory(server.root + "/" + area + "/x/y"));
    ASSERT_TRUE(ftp_change_remote_folder(&client, false, true, VOND_STRING(("/" + area + "/p/q").c_str())));
    EXPECT_TRUE(std::filesystem::is_directory(server.root + "/" + area + "/p/q"));
    // Starting from the root, an empty path means the root itself.
    EXPECT_TRUE(ftp_change_remote_folder(&client, false, false, VOND_STRING("")));
    EXPECT_EQ(client.current_folder(), "/");
    // A folder under a file cannot be made.
    write_whole(server.root + "/" + area + "/file", "f");
    // The line above left the client in "/", so this relative path has to begin with the area
    // again.
    EXPECT_FALSE(ftp_change_remote_folder(&client, true, true, VOND_STRING((area + "/file/sub").c_str())));
}

TEST_F(FtpClientTest, OpenFailsOnAWrongPasswordOrPortAndTimeOutsComeFromTheSetting)
{
    FTP_CLIENT client;
    EXPECT_FALSE(client.open(server.host.c_str(), server.user.c_str(), "wrong", server.port, 2, 0));
    EXPECT_FALSE(client.is_connected());
    // The login is right this time and only the port is wrong, on the assumption that nothing
    // listens on port 1.
    EXPECT_FALSE(client.open(server.host.c_str(), server.user.c_str(), server.password.c_str(), 1, 2, 0));

    app_state.config.set_for_run(FTP_TIMEOUT_SETTING, 1500);
    FTP_CLIENT timed;
    // The setting is in milliseconds: 1500 becomes 1 whole second for connecting and reading, with
    // the rest dropped, while the idle limit keeps all 1500.
    EXPECT_EQ(timed.connect_timeout_seconds(), 1);
    EXPECT_EQ(timed.read_timeout_seconds(), 1);
    EXPECT_EQ(timed.idle_timeout_ms(), 1500);
    // The generous limit comes back before the real login, so a slow server doesn't fail the test.
    app_state.config.set_for_run(FTP_TIMEOUT_SETTING, 30000);
    EXPECT_TRUE(open(&timed));
}

// The FTPS server (vsftpd) refuses a login or a transfer without TLS.
class FtpsClientTest : public TestHomeFixture {
protected:
    void SetUp() override
    {
        if (!read_ftps_test_server(&server))
            GTEST_SKIP() << "no test FTPS server (scripts/services start)";
        area = make_ftp_test_area(server.root, "secure");
        local = home.folder();
        // The client checks the server's certificate against this file, so it has to be set before
        // a test opens a connection.
        app_state.config.set_text_for_run(FTP_CA_FILE_SETTING, server.ca_file.c_str());
    }
    void TearDown() override
    {
        // The configuration outlives the fixture, so the CA file is reset here, also for the test
        // that switches to another one.
        app_state.config.set_text_for_run(FTP_CA_FILE_SETTING, "");
        if (!area.empty())
            std::filesystem::remove_all(server.root + "/" + area);
    }
    // Implicit SSL speaks TLS from the first byte and so has a port of its own; AUTH TLS begins in
    // plain text on the normal port and upgrades there.
    uint16_t port_of(int32_t security) const
    {
        return security == FTP_SECURITY_IMPLICIT_SSL ? server.implicit_port : server.port;
    }

    FTPS_TEST_SERVER server;
    std::string area;
    FOLDER local;
};

TEST_F(FtpsClientTest, AFileGoesUpAndBackByteEqualOverEitherSecurityInEitherMode)
{
    std::string bytes(1024 * 1024, '\0');
    std::mt19937 random(11);
    for (char &c : bytes)
        c = char(random());
    write_whole(local.native_path("sent.bin"), bytes);
    struct SECURITY_CASE {
        int32_t security;
        int32_t mode;   // 2 passive, 1 active
        const char *remote_name;
    };
    // Every combination has its own remote name, so no case can pass by reading back a file that
    // an earlier one left on the server or in the local folder.
    for (const SECURITY_CASE &one : {SECURITY_CASE{FTP_SECURITY_IMPLICIT_SSL, 2, "implicit_passive.bin"},
                                     SECURITY_CASE{FTP_SECURITY_IMPLICIT_SSL, 1, "implicit_active.bin"},
                                     SECURITY_CASE{FTP_SECURITY_AUTH_TLS, 2, "auth_tls_passive.bin"},
                                     SECURITY_CASE{FTP_SECURITY_AUTH_TLS, 1, "auth_tls_active.bin"}}) {
        SCOPED_TRACE(one.remote_name);
        // With libcurl 7.87 or 7.88 the active cases go passive (see the client).
        FTP_CLIENT client;
        ASSERT_TRUE(client.open(server.host.c_str(), server.user.c_str(), server.password.c_str(),
                                port_of(one.security), one.mode, one.security))
            << client.last_error();
        ASSERT_TRUE(client.cd(area.c_str())) << client.last_error();
        ASSERT_TRUE(client.put(local, "sent.bin", one.remote_name)) << client.last_error();
        EXPECT_EQ(read_whole(server.root + "/" + area + "/" + one.remote_name), bytes);
        ASSERT_TRUE(client.get(local, one.remote_name)) << client.last_error();
        EXPECT_EQ(read_whole(local.native_path(one.remote_name)), bytes);
    }
}

// The host, login and port are those of the AUTH TLS cases and only the security differs, so the
// refusal can be put down to the missing TLS.
TEST_F(FtpsClientTest, PlainFtpIsRefusedSoTheSecureCasesRanOverTls)
{
    FTP_CLIENT client;
    EXPECT_FALSE(client.open(server.host.c_str(), server.user.c_str(), server.password.c_str(), server.port, 2,
                             FTP_SECURITY_PLAIN));
}

TEST_F(FtpsClientTest, AServerCertificateNotInTheCaFileIsRefusedWithTheLibrarysText)
{
    // This CA file did not issue the server's certificate, while everything else about the login
    // stays correct.
    app_state.config.set_text_for_run(FTP_CA_FILE_SETTING, server.other_ca_file.c_str());
    for (int32_t security : {FTP_SECURITY_IMPLICIT_SSL, FTP_SECURITY_AUTH_TLS}) {
        SCOPED_TRACE(security);
        FTP_CLIENT client;
        EXPECT_FALSE(client.open(server.host.c_str(), server.user.c_str(), server.password.c_str(),
                                 port_of(security), 2, security));
        EXPECT_FALSE(client.is_connected());
        // Only the word "certificate" is looked for, since the full wording depends on the TLS
        // library in use.
        EXPECT_NE(client.last_error().find("certificate"), std::string::npos) << client.last_error();
    }
}

}   // namespace
