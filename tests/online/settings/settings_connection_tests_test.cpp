// settings_connection_tests_test.cpp - the settings dialog's test buttons
// against the loopback servers: FTP (the test page uploaded and read back),
// HTTP on PHP's web server, and the SMTP sink; the example accounts reach
// no server, and no box carries a password.
#include "online/settings/settings_connection_tests.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "model/world/database.h"
#include "model/world/ftp_settings.h"
#include "model/world/world.h"
#include "php_test_server.h"
#include "platform/folder.h"
#include "support/file_contents.h"
#include "support/ftp_test_server.h"
#include "support/smtp_sink.h"
#include "support/source_data.h"
#include "support/test_home.h"
#include "utilities/program_log.h"

namespace fs = std::filesystem;

namespace {

// Holds copies of a box's strings, so that a test can read them after the call that showed the box
// has returned.
struct SHOWN_BOX {
    std::string title, text, detail, help;
};
// The presenter is a plain function without state of its own, so the recorded boxes are kept here.
// They are cleared before each test, and within a test wherever a count starts afresh.
std::vector<SHOWN_BOX> shown_boxes;

// Stands in for the dialog: it records the request and answers at once with the default, so no
// test waits for a user. Null strings become empty ones, because building a std::string from null
// is undefined.
int record_box(const MSGBOX_REQUEST &request)
{
    shown_boxes.push_back({request.title ? request.title : "", request.text ? request.text : "",
                           request.detail ? request.detail : "", request.identifier ? request.identifier : ""});
    return msgbox_default_answer(request.kind);
}

// Installs the recorder and puts the FTP test page where the upload looks for it, in the custom
// templates folder.
class SettingsConnectionTest : public TestHomeFixture {
protected:
    void SetUp() override
    {
        shown_boxes.clear();
        set_msgbox_presenter(record_box);
        FOLDER templates;
        ASSERT_TRUE(templates.set_path("$MYCUSTDATA/templates", true));
        // Without overwrite_existing the copy would throw if the page were already there.
        fs::copy_file(fs::path(source_data_folder()) / "templates" / "test_page.tpl",
                      templates.native_path("test_page.tpl"), fs::copy_options::overwrite_existing);
    }
    // The presenter is set for the whole process, so it is removed again for the tests that
    // follow.
    void TearDown() override { set_msgbox_presenter(nullptr); }
    // Covers the boxes recorded since the last clear, in both the text and the detail. Call it
    // after the box of interest has been shown; with no boxes it checks nothing.
    void expect_no_secret(const std::string &secret) const
    {
        for (const SHOWN_BOX &box : shown_boxes) {
            EXPECT_EQ(box.text.find(secret), std::string::npos) << box.text;
            EXPECT_EQ(box.detail.find(secret), std::string::npos) << box.detail;
        }
    }
};

TEST_F(SettingsConnectionTest, AnExampleAccountIsRefusedBeforeAnyConnection)
{
    FTP_SETTINGS account;
    account.set_defaults();
    account.port = 1;   // nothing listens: a connection attempt would say so
    for (const char *host : {"ftp.example.com", "www.ftp.example.com", "ftp.your-league.invalid"}) {
        account.host = host;
        // Cleared for each host, so that the count of one below means one box for this host.
        shown_boxes.clear();
        EXPECT_FALSE(run_ftp_account_test(account));
        ASSERT_EQ(shown_boxes.size(), 1u) << host;
        EXPECT_EQ(shown_boxes[0].title, "Test Connection");
        EXPECT_EQ(shown_boxes[0].text, "Please enter your FTP login data first!");
    }
    shown_boxes.clear();
    // The account still has its default address, which is an example too. The function takes a
    // pointer because it may rewrite the address.
    EXPECT_FALSE(run_league_file_address_test(&account));
    ASSERT_EQ(shown_boxes.size(), 1u);
    EXPECT_EQ(shown_boxes[0].text, "Please enter a valid URL first!");
    // An empty address gets the same answer as an example one.
    account.url = "";
    EXPECT_FALSE(run_league_file_address_test(&account));
    EXPECT_EQ(shown_boxes.back().text, "Please enter a valid URL first!");
    WORLD world(nullptr);
    EXPECT_FALSE(run_email_settings_test(world));   // a new world's example SMTP server
    EXPECT_EQ(shown_boxes.back().title, "Test Email");
    EXPECT_EQ(shown_boxes.back().text, "Enter your email settings first!");
}

TEST_F(SettingsConnectionTest, EachAccountUploadsTheTestPage)
{
    FTP_TEST_SERVER server;
    if (!read_ftp_test_server(&server))
        GTEST_SKIP() << "no test FTP server (scripts/services start)";
    // The server's root is also a local folder, so an uploaded file can be read directly from disk
    // without a second FTP session.
    const std::string area = make_ftp_test_area(server.root, "settings");
    FTP_SETTINGS account;
    account.host = server.host.c_str();
    account.user_name = server.user.c_str();
    account.password = server.password.c_str();
    account.port = server.port;
    // One login serves three remote folders, so each pass shows that the upload follows
    // remote_path.
    for (const char *group : {"upload", "reports", "team"}) {
        SCOPED_TRACE(group);
        // The path as the FTP server sees it; on disk the same folder is the server's root
        // followed by this path.
        account.remote_path = ("/" + area + "/" + group).c_str();
        shown_boxes.clear();
        EXPECT_TRUE(run_ftp_account_test(account));
        ASSERT_EQ(shown_boxes.size(), 1u);
        EXPECT_EQ(shown_boxes[0].title, "FTP Connection");
        EXPECT_EQ(shown_boxes[0].help, FTP_TEST_HELP_KEY);
        // The page is uploaded under the name index.html with the template's bytes unchanged.
        EXPECT_EQ(file_text(server.root + "/" + area + "/" + group + "/index.html"),
                  file_text(source_data_folder() + "/templates/test_page.tpl"));
    }
    // The failure box must contain neither the password that was tried nor the server's real one.
    account.password = "wrong password";
    shown_boxes.clear();
    EXPECT_FALSE(run_ftp_account_test(account));
    ASSERT_EQ(shown_boxes.size(), 1u);
    EXPECT_EQ(shown_boxes[0].title, "FTP Connection");
    expect_no_secret(server.password);
    expect_no_secret("wrong password");
    fs::remove_all(server.root + "/" + area);
}

TEST_F(SettingsConnectionTest, TheLeagueFileAddressFindsIndexHtmlAndKeepsItsSlash)
{
    const std::string site = home.path() + "/site";
    // Only files has an index page. PHP's server looks for one in the parent folders when a folder
    // has none, so a page in the site's root would make the failing address below succeed.
    fs::create_directories(site + "/files");
    std::ofstream(site + "/files/index.html") << "<p>league files</p>";
    PHP_TEST_SERVER php(site);
    if (!php.running())
        GTEST_SKIP() << "no php web server";
    FTP_SETTINGS account;
    // The address is given without its last slash, and the test is expected to store it back with
    // one: /files becomes /files/.
    account.url = php.url("/files").c_str();
    EXPECT_TRUE(run_league_file_address_test(&account));
    EXPECT_EQ(std::string(account.url.c_str()), php.url("/files/"));
    ASSERT_EQ(shown_boxes.size(), 1u);
    EXPECT_EQ(shown_boxes[0].title, "HTML Connection");
    EXPECT_EQ(shown_boxes[0].text, "HTML connection test completed. File index.html found.");
    account.url = php.url("/nothing/").c_str();
    EXPECT_FALSE(run_league_file_address_test(&account));
    EXPECT_NE(shown_boxes.back().text.find("HTML connection test failed."), std::string::npos);
}

TEST_F(SettingsConnectionTest, TheMailTestReachesTheSinkAndAWrongPortSaysWhy)
{
    std::string host, maildir;
    int32_t port = 0;
    if (!read_smtp_sink(&host, &port, &maildir))
        GTEST_SKIP() << "no test SMTP sink (scripts/services start)";
    WORLD world(nullptr);
    world.smtp_server = host.c_str();
    world.smtp_port = port;
    // The sink is used without a login, so both fields start empty. They are filled only for the
    // failing run.
    world.email_user_name = "";
    world.email_password = "";
    world.sender_name = "Commissioner";
    // The process id makes the sender unique, so this run's mail can be told from others in the
    // same mail folder.
    const std::string address = "settings" + std::to_string(getpid()) + "@example.com";
    world.sender_email_address = address.c_str();
    ASSERT_TRUE(run_email_settings_test(world));
    ASSERT_EQ(shown_boxes.size(), 1u);
    EXPECT_EQ(shown_boxes[0].title, "Success!");
    EXPECT_EQ(shown_boxes[0].text, "A test e-mail was sent.");
    bool is_delivered = false;
    // In a mail directory new messages lie in new, one file each. A message counts as this one
    // only if it has both the address and the test subject, and it is then removed so that nothing
    // builds up.
    for (const auto &entry : fs::directory_iterator(maildir + "/new")) {
        const std::string mail = file_text(entry.path().string());
        if (mail.find("<" + address + ">") != std::string::npos && mail.find("KVRN Email Test") != std::string::npos) {
            is_delivered = true;
            fs::remove(entry.path());
        }
    }
    EXPECT_TRUE(is_delivered);

    // Port 1 makes the connection fail. A password is set first, so that the last check has
    // something it could find in the box.
    world.smtp_port = 1;
    world.email_password = "mail secret";
    world.email_user_name = "user";
    EXPECT_FALSE(run_email_settings_test(world));
    EXPECT_EQ(shown_boxes.back().title, "Error!");
    EXPECT_EQ(shown_boxes.back().text, "Email test failed.");
    // The reason belongs in the detail, while the text stays general. Only its presence is
    // checked, not its wording.
    EXPECT_FALSE(shown_boxes.back().detail.empty());
    EXPECT_EQ(shown_boxes.back().help, EMAIL_TEST_HELP_KEY);
    expect_no_secret("mail secret");
}

}  // namespace
