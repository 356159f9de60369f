// ftp_transfers_test.cpp - the one-shot transfers' result codes, the forced
// mode, the server's team file after an import, the import's outcome texts
// and the connection test, against the loopback FTP server.
#include "online/ftp/ftp_transfers.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "model/world/database.h"
#include "model/world/ftp_settings.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "support/ftp_test_server.h"
#include "support/test_home.h"

namespace {

// The codes fall in two groups, from -100 down for downloads and from -201 down for uploads. Some
// texts occur in both: -101 and -201 each read "Connect error", so the text alone does not tell
// which transfer failed.
TEST(FtpErrorText, EachCodeHasItsTextAndOthersNone)
{
    struct CASE {
        int32_t code;
        const char *text;
    };
    // The last three rows pin the empty text for numbers that are no error: 0, which a good
    // transfer returns, -106, one past the last download code, and a positive number.
    for (const CASE &one : {CASE{-100, "Missing login data"}, CASE{-101, "Connect error"},
                            CASE{-102, "Download error"}, CASE{-103, "Wrong path"}, CASE{-104, "File not found"},
                            CASE{-105, "Unknown error"}, CASE{-201, "Connect error"}, CASE{-202, "Upload error"},
                            CASE{-203, "Wrong path"}, CASE{-204, "Wrong base folder"}, CASE{0, ""},
                            CASE{-106, ""}, CASE{1, ""}})
        EXPECT_STREQ(get_ftp_error_text(one.code).c_str(), one.text) << one.code;
}

TEST(FtpEffectiveMode, AGeneralManagerTransfersInTheWorldsForcedMode)
{
    // Without a database there is no world that could force a mode, so the account's own mode
    // comes back.
    EXPECT_EQ(get_effective_ftp_mode(nullptr, 1), 1);
    DATABASE database("modes.lg");
    database.world = std::make_unique<WORLD>(&database);
    struct CASE {
        int32_t forced, account, expected;
    };
    // A forced 1 or 2 wins over the account's mode, while 0 leaves the account's choice. The last
    // row pins the range: a forced 3 is not taken, so an account in mode 2 stays in mode 2.
    for (const CASE &one : {CASE{0, 1, 1}, CASE{2, 1, 2}, CASE{1, 2, 1}, CASE{3, 2, 2}}) {
        database.world->force_ftp_mode = one.forced;
        EXPECT_EQ(get_effective_ftp_mode(&database, one.account), one.expected) << one.forced;
    }
}

TEST(TeamFileImportOutcome, EveryResultHasItsTitleAndText)
{
    struct CASE {
        int32_t code;
        const char *title;
        const char *ending;
    };
    // Codes 1 to 5 each have a sentence of their own. 999 stands for a code without one: its text
    // has to carry the number, so that a user can report it.
    for (const CASE &one :
         {CASE{0, "Done!", "Team file imported successfully!"}, CASE{1, "Error!", "The file could not be opened."},
          CASE{2, "Error!", "It contains a wrong game date."},
          CASE{3, "Error!", "It contains a wrong number of games played."},
          CASE{4, "Error!", "It contains a wrong team id."},
          CASE{5, "Error!", "It was exported using a different version of the game."},
          CASE{999, "Error!", "has an old file format. The error code is 999."}}) {
        VOND_STRING title, text;
        team_file_import_outcome(one.code, &title, &text);
        EXPECT_STREQ(title.c_str(), one.title);
        const std::string shown = text.c_str();
        // Only the tail is compared, because the failure texts put a common sentence in front of
        // the reason.
        EXPECT_EQ(shown.substr(shown.size() - std::strlen(one.ending)), one.ending) << one.code;
        if (one.code != 0) {
            // rfind with position 0 can match only at the very start, so this is a prefix test: a
            // failed import must first say that the download itself worked.
            EXPECT_EQ(shown.rfind("Team file has been loaded from the server, but not imported. ", 0), 0u);
        }
    }
}

// Gives each test its own folder on the FTP server, a local folder in the test home and an account
// that points at both server and folder. Tests act through the transfer functions and then look at
// the server's disk directly through served(), so a wrong result code and a wrong file show up
// separately.
class FtpTransfersTest : public TestHomeFixture {
protected:
    void SetUp() override
    {
        // The skip leaves SetUp at once, so area stays empty and the account unfilled; the test
        // body does not run.
        if (!read_ftp_test_server(&server))
            GTEST_SKIP() << "no test FTP server (scripts/services start)";
        area = make_ftp_test_area(server.root, "transfers");
        local = home.folder();
        account.host = server.host.c_str();
        account.user_name = server.user.c_str();
        account.password = server.password.c_str();
        account.port = server.port;
        account.remote_path = area.c_str();
    }
    void TearDown() override
    {
        // TearDown also runs after a skipped SetUp. With an empty area the path would be the
        // server's root folder itself, and remove_all would clear all of it.
        if (!area.empty())
            std::filesystem::remove_all(server.root + "/" + area);
        // The setting sits in the application-wide state and outlives the fixture. Without this a
        // later test in the same process would start with files being deleted or renamed.
        app_state.config.set_for_run(HANDLE_TEAM_FILES_SETTING, 0);
    }
    // Fixes host, user and local folder, so that a test names only what it varies: file, remote
    // folder, password and port. download() takes the same arguments in the same order.
    int16_t upload(const char *file, const char *folder, const char *password, uint16_t port)
    {
        return ftp_upload_file(server.host.c_str(), password, local, file, folder, server.user.c_str(), port, 2, 0);
    }
    int16_t download(const char *file, const char *folder, const char *password, uint16_t port)
    {
        return ftp_download_file(server.host.c_str(), password, local, file, folder, server.user.c_str(), port, 2,
                                 0);
    }
    std::string served(const std::string &name) const { return server.root + "/" + area + "/" + name; }

    FTP_TEST_SERVER server;
    std::string area;
    FOLDER local;
    FTP_SETTINGS account;
};

TEST_F(FtpTransfersTest, OneShotTransfersGiveTheirCodes)
{
    std::ofstream(local.native_path("team_3.kvrn")) << "team file";
    // An upload makes the folders it lacks, so a merely missing folder would not fail. A plain
    // file of that name can be neither entered nor created as a folder, which forces the wrong
    // path code.
    std::ofstream(served("blocker")) << "a file where a folder should go";
    const std::string nested = area + "/made/here";
    const std::string blocked = area + "/blocker/below";
    const char *password = server.password.c_str();
    // An empty password and a null one both count as missing login data.
    EXPECT_EQ(upload("team_3.kvrn", area.c_str(), "", server.port), FTP_MISSING_LOGIN);
    EXPECT_EQ(download("team_3.kvrn", area.c_str(), nullptr, server.port), FTP_MISSING_LOGIN);
    // Port 1 stands for a server that does not answer; the test relies on nothing listening there.
    EXPECT_EQ(upload("team_3.kvrn", area.c_str(), password, 1), FTP_UPLOAD_CONNECT_ERROR);
    EXPECT_EQ(download("team_3.kvrn", area.c_str(), password, 1), FTP_DOWNLOAD_CONNECT_ERROR);
    EXPECT_EQ(upload("team_3.kvrn", blocked.c_str(), password, server.port), FTP_UPLOAD_WRONG_PATH);
    EXPECT_EQ(download("team_3.kvrn", (area + "/nowhere").c_str(), password, server.port), FTP_DOWNLOAD_WRONG_PATH);
    EXPECT_FALSE(std::filesystem::exists(served("nowhere")));   // a download makes no folder
    // The remote folder is good in both calls, so the codes are about the file alone: absent
    // locally for the upload, absent on the server for the download.
    EXPECT_EQ(upload("missing.kvrn", area.c_str(), password, server.port), FTP_UPLOAD_ERROR);
    EXPECT_EQ(download("missing.kvrn", area.c_str(), password, server.port), FTP_DOWNLOAD_ERROR);

    // Neither "made" nor "here" exists yet, so success shows that an upload creates more than one
    // missing level. It is an ASSERT because the download below needs this file.
    ASSERT_EQ(upload("team_3.kvrn", nested.c_str(), password, server.port), 0);
    EXPECT_TRUE(std::filesystem::exists(served("made/here/team_3.kvrn")));
    // With the local copy gone, the text read back below can only have come from the server.
    std::filesystem::remove(local.native_path("team_3.kvrn"));
    // A download leaves the server's copy whatever the setting says: only a
    // good import may delete or rename it.
    app_state.config.set_for_run(HANDLE_TEAM_FILES_SETTING, 1);
    ASSERT_EQ(download("team_3.kvrn", nested.c_str(), password, server.port), 0);
    std::ifstream file(local.native_path("team_3.kvrn"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()), "team file");
    EXPECT_TRUE(std::filesystem::exists(served("made/here/team_3.kvrn")));
}

TEST_F(FtpTransfersTest, TheServersTeamFileIsDeletedOrRenamedByTheSetting)
{
    std::ofstream(served("team_1.kvrn")) << "one";
    app_state.config.set_for_run(HANDLE_TEAM_FILES_SETTING, 0);
    // Setting 0 means leave the file alone, and that counts as success: the result tells whether
    // the setting was carried out, not whether anything changed.
    EXPECT_TRUE(ftp_handle_imported_remote_file(account, 2, "team_1.kvrn"));
    EXPECT_TRUE(std::filesystem::exists(served("team_1.kvrn")));

    app_state.config.set_for_run(HANDLE_TEAM_FILES_SETTING, 2);
    ASSERT_TRUE(ftp_handle_imported_remote_file(account, 2, "team_1.kvrn"));
    EXPECT_FALSE(std::filesystem::exists(served("team_1.kvrn")));
    int renamed = 0;
    for (const auto &entry : std::filesystem::directory_iterator(server.root + "/" + area)) {
        const std::string name = entry.path().filename().string();
        // The new name is the old one plus ".imported_" and 15 more characters. The fixed part has
        // 21 characters, so only a name of exactly 36 counts; the variable part is checked by its
        // length alone.
        if (name.rfind("team_1.kvrn.imported_", 0) == 0 && name.size() == std::strlen("team_1.kvrn.imported_") + 15)
            ++renamed;
    }
    EXPECT_EQ(renamed, 1);

    // A fresh file is needed, as team_1.kvrn no longer exists under that name after the rename.
    std::ofstream(served("team_2.kvrn")) << "two";
    app_state.config.set_for_run(HANDLE_TEAM_FILES_SETTING, 1);
    ASSERT_TRUE(ftp_handle_imported_remote_file(account, 2, "team_2.kvrn"));
    EXPECT_FALSE(std::filesystem::exists(served("team_2.kvrn")));
}

TEST_F(FtpTransfersTest, TheConnectionTestUploadsTheTestPageOnlyWhenThereIsOne)
{
    VOND_STRING caption, text;
    EXPECT_FALSE(test_ftp_connection(nullptr, &caption, &text));
    // This folder has not been made when the test starts, yet the report below must name it as
    // existing.
    account.remote_path = (area + "/site").c_str();
    FOLDER templates;
    ASSERT_TRUE(templates.set_path("$MYCUSTDATA/templates", true));
    // Makes sure that the first run finds no template, whatever the test home was set up with.
    templates.delete_file("test_page.tpl");
    // False here does not mean that the connection failed: the caption still says the test was
    // completed. True needs an uploaded page as well.
    EXPECT_FALSE(test_ftp_connection(&account, &caption, &text));
    EXPECT_STREQ(caption.c_str(), "FTP connection test completed.");
    EXPECT_NE(std::string(text.c_str()).find("Folder '" + area + "/site' exists"), std::string::npos) << text.c_str();
    EXPECT_FALSE(std::filesystem::exists(served("site/index.html")));

    std::ofstream(templates.native_path("test_page.tpl")) << "<p>test</p>";
    EXPECT_TRUE(test_ftp_connection(&account, &caption, &text));
    EXPECT_NE(std::string(text.c_str()).find("\nSucessfully uploaded a file."), std::string::npos);
    std::ifstream page(served("site/index.html"));
    // The template arrives unchanged, under the name index.html.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(page), std::istreambuf_iterator<char>()), "<p>test</p>");

    // The same account with a dead port: the report must now be this one sentence, with nothing
    // left over from the good run before it.
    account.port = 1;
    EXPECT_FALSE(test_ftp_connection(&account, &caption, &text));
    EXPECT_EQ(std::string(text.c_str()), "KVRN could not connect to " + server.host + ".");
    // The password never reaches the report.
    EXPECT_EQ(std::string(text.c_str()).find(server.password), std::string::npos);
}

}   // namespace

namespace {

TEST(FtpSettings, DefaultsReachNoRealHostAndTheConnectionIndexRoundTrips)
{
    FTP_SETTINGS account;
    account.set_defaults();
    EXPECT_STREQ(account.host.c_str(), "ftp.example.com");
    EXPECT_EQ(account.mode, FTP_SETTINGS::MODE_PASSIVE);
    EXPECT_EQ(account.get_connection_index(), 3);
    // All six indexes must survive the trip through the separate mode and security fields and
    // back.
    for (int32_t index = 0; index < 6; ++index) {
        account.set_connection_index(index);
        EXPECT_EQ(account.get_connection_index(), index);
    }
    // Index 2 sets active mode with security 2. The indexes 6 and -1 lie outside 0 to 5 and must
    // change nothing, so the two checks below still see the values of index 2.
    account.set_connection_index(2);
    account.set_connection_index(6);
    account.set_connection_index(-1);
    EXPECT_EQ(account.mode, FTP_SETTINGS::MODE_ACTIVE);
    EXPECT_EQ(account.use_secure_connection, 2);
    // The default mode belongs to none of the six connections, which is reported as -1.
    account.mode = FTP_SETTINGS::MODE_DEFAULT;
    EXPECT_EQ(account.get_connection_index(), -1);
}

}   // namespace
