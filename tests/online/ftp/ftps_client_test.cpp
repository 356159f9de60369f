// ftps_client_test.cpp - the FTP client against the loopback FTPS server
// (vsftpd, which refuses a login or a transfer without TLS): a file up and
// back over implicit SSL and AUTH TLS in both modes, and a server whose
// certificate is not in the client's CA file refused.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "app/app_state.h"
#include "online/ftp/ftp_client.h"
#include "platform/folder.h"
#include "support/ftp_test_server.h"
#include "support/test_home.h"

namespace {

// Reads in binary, so no byte is translated. A file that cannot be opened gives an empty string,
// which the comparisons with the non-empty test data then report as a difference.
std::string read_whole(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Each test gets its own folder on the FTPS server and a client configuration that accepts that
// server's certificate. The tests then vary the security, the mode or the CA file and check the
// outcome on both sides.
class FtpsClientTest : public TestHomeFixture {
protected:
    void SetUp() override
    {
        if (!read_ftps_test_server(&server))
            GTEST_SKIP() << "no test FTPS server (scripts/services start)";
        // The process id keeps test programs running at the same time apart, and the test name
        // does so within one process.
        area = "client_" + std::to_string(getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // The server writes as its own account: the test's folder is open to it.
        std::filesystem::create_directories(server.root + "/" + area);
        std::filesystem::permissions(server.root + "/" + area, std::filesystem::perms::all);
        local = home.folder();
        // The CA file is read from the application's settings, not passed to open(), so it has to
        // be set before a client connects.
        app_state.config.set_text_for_run(FTP_CA_FILE_SETTING, server.ca_file.c_str());
    }
    void TearDown() override
    {
        // Done even after a skipped SetUp, so that no later test inherits this server's CA file or
        // the wrong one set by the refusal test.
        app_state.config.set_text_for_run(FTP_CA_FILE_SETTING, "");
        if (!area.empty())
            std::filesystem::remove_all(server.root + "/" + area);
    }
    // Implicit SSL speaks TLS from the first byte and so needs a port of its own. AUTH TLS starts
    // as ordinary FTP and switches over, so it shares the plain port.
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
    // One MiB from a fixed seed: the same bytes in every run, with zeros and line ends among them,
    // so a transfer in text mode or one cut at a zero byte would show.
    std::string bytes(1024 * 1024, '\0');
    std::mt19937 random(11);
    for (char &c : bytes)
        c = char(random());
    std::ofstream(local.native_path("sent.bin"), std::ios::binary) << bytes;
    struct SECURITY_CASE {
        int32_t security;
        int32_t mode;   // 2 passive, 1 active
        const char *remote_name;
    };
    // Every case has its own remote name. The download is saved under that name too, so it cannot
    // overwrite sent.bin or pass on the bytes of an earlier case.
    for (const SECURITY_CASE &one : {SECURITY_CASE{FTP_SECURITY_IMPLICIT_SSL, 2, "implicit_passive.bin"},
                                     SECURITY_CASE{FTP_SECURITY_IMPLICIT_SSL, 1, "implicit_active.bin"},
                                     SECURITY_CASE{FTP_SECURITY_AUTH_TLS, 2, "auth_tls_passive.bin"},
                                     SECURITY_CASE{FTP_SECURITY_AUTH_TLS, 1, "auth_tls_active.bin"}}) {
        SCOPED_TRACE(one.remote_name);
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

// Guards the test above: if the server took a plain login, those transfers could succeed without
// encryption and prove nothing about TLS.
TEST_F(FtpsClientTest, PlainFtpIsRefusedSoTheSecureCasesRanOverTls)
{
    FTP_CLIENT client;
    EXPECT_FALSE(client.open(server.host.c_str(), server.user.c_str(), server.password.c_str(), server.port, 2,
                             FTP_SECURITY_PLAIN));
}

TEST_F(FtpsClientTest, AServerCertificateNotInTheCaFileIsRefusedWithTheLibrarysText)
{
    // Replaces the CA file from SetUp with one that does not vouch for this server; host, login
    // and ports stay right.
    app_state.config.set_text_for_run(FTP_CA_FILE_SETTING, server.other_ca_file.c_str());
    for (int32_t security : {FTP_SECURITY_IMPLICIT_SSL, FTP_SECURITY_AUTH_TLS}) {
        SCOPED_TRACE(security);
        FTP_CLIENT client;
        EXPECT_FALSE(client.open(server.host.c_str(), server.user.c_str(), server.password.c_str(),
                                 port_of(security), 2, security));
        EXPECT_FALSE(client.is_connected());
        // The word in the error text shows that the certificate was the reason. A wrong port or
        // password would also make open() fail.
        EXPECT_NE(client.last_error().find("certificate"), std::string::npos) << client.last_error();
    }
}

}   // namespace
