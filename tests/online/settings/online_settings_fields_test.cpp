// online_settings_fields_test.cpp - the typed settings fields in their
// stored forms, the example accounts no test may reach, and the addresses
// the script form and the broadcast build.
#include "online/settings/online_settings_fields.h"

#include <gtest/gtest.h>

#include "model/world/ftp_settings.h"
#include "online/settings/league_files_upload_settings.h"

namespace {

// Each case stores one typed string into a fresh account and reads the field back. Host, folder,
// address and file name lose their outer blanks, and the backslashes in a folder or address become
// slashes. User name and password are kept byte for byte, because a blank or backslash may belong
// to the credential.
TEST(OnlineSettingsFields, TypedAccountFieldsAreStoredInTheirNormalForms)
{
    struct CASE {
        FTP_FIELD field;
        const char *typed;
        const char *stored;
    };
    for (const CASE &one : {
             CASE{FTP_FIELD::HOST, "  FTP.Example.ORG\\ ", "ftp.example.org"},
             CASE{FTP_FIELD::HOST, "host//", "host/"},   // one trailing slash only
             CASE{FTP_FIELD::REMOTE_FOLDER, "a\\b", "/a/b"},
             CASE{FTP_FIELD::REMOTE_FOLDER, " /x/y ", "/x/y"},
             CASE{FTP_FIELD::REMOTE_FOLDER, "", "/"},
             CASE{FTP_FIELD::URL, " http:\\\\www.x.org\\files ", "http://www.x.org/files"},
             CASE{FTP_FIELD::LEAGUE_FILE_NAME, "  my league ", "my league"},
             CASE{FTP_FIELD::USER, " as typed ", " as typed "},
             CASE{FTP_FIELD::PASSWORD, " p'w\\ ", " p'w\\ "},
         }) {
        SCOPED_TRACE(one.typed);
        FTP_SETTINGS account;
        ASSERT_TRUE(store_ftp_field(&account, one.field, one.typed));
        // The table is indexed by the enumerator's number, so its order has to follow FTP_FIELD.
        // The nullptr slots belong to fields that no case here compares as text. A case for one of
        // them would dereference null.
        const VOND_STRING *values[] = {&account.host, &account.user_name, &account.password, nullptr,
                                       &account.url,  &account.remote_path, nullptr, &account.league_file_name};
        EXPECT_STREQ(values[int(one.field)]->c_str(), one.stored);
    }
}

TEST(OnlineSettingsFields, PortsModesAndTheTestButton)
{
    FTP_SETTINGS account;
    // Leading digits count and the rest is dropped, so "21abc" gives 21. Text without digits gives
    // 0, and so does a number too large for the port's type. The same account is used throughout,
    // so "letters" after "21abc" also shows that a bad entry overwrites the earlier port instead
    // of leaving it.
    for (const auto &[typed, port] : {std::pair{"2121", 2121}, {"21abc", 21}, {"letters", 0}, {"", 0},
                                      {"99999999999", 0}, {"-5", -5}}) {
        store_ftp_field(&account, FTP_FIELD::PORT, typed);
        EXPECT_EQ(account.port, port) << typed;
    }
    // One list entry carries two settings: entries 0 to 2 are active and 3 to 5 passive, and the
    // remainder by 3 is the secure connection choice. Entry 4, for example, stores passive mode
    // with use_secure_connection 1.
    for (int entry = 0; entry < 6; ++entry) {
        store_ftp_field(&account, FTP_FIELD::MODE, std::to_string(entry).c_str());
        EXPECT_EQ(account.mode, entry < 3 ? FTP_SETTINGS::MODE_ACTIVE : FTP_SETTINGS::MODE_PASSIVE);
        EXPECT_EQ(account.use_secure_connection, entry % 3);
    }
    store_ftp_field(&account, FTP_FIELD::USE_FTP, "1");
    EXPECT_EQ(account.use_ftp, 1);
    // TEST is a button and holds no value, so storing to it reports false, as does a null account.
    EXPECT_FALSE(store_ftp_field(&account, FTP_FIELD::TEST, "x"));
    EXPECT_FALSE(store_ftp_field(nullptr, FTP_FIELD::HOST, "x"));
}

TEST(OnlineSettingsFields, ExampleHostsAndAddressesAreRecognised)
{
    FTP_SETTINGS example;
    example.set_defaults();
    EXPECT_TRUE(is_placeholder_host(example.host.c_str()));
    EXPECT_TRUE(is_placeholder_host("www.ftp.example.com"));
    EXPECT_TRUE(is_placeholder_host("FTP.EXAMPLE.COM/"));
    EXPECT_TRUE(is_placeholder_host("ftp.your-league.invalid"));   // a new world's account
    EXPECT_FALSE(is_placeholder_host("127.0.0.1"));
    EXPECT_FALSE(is_placeholder_host("ftp.example.org"));
    EXPECT_TRUE(is_placeholder_url(example.url.c_str()));
    EXPECT_TRUE(is_placeholder_url("http://example.com/web-space/your-league/files/"));
    // For example.com the folder counts too: the same kind of host with another path is taken as a
    // real address.
    EXPECT_FALSE(is_placeholder_url("http://www.example.com/elsewhere/"));
    EXPECT_TRUE(is_placeholder_url("http://www.your-league.invalid/files/"));
    EXPECT_FALSE(is_placeholder_url("http://127.0.0.1:8080/files/"));
}

TEST(OnlineSettingsFields, ReportAddressesGetTheirSchemeAndSlashes)
{
    // Blanks are trimmed first, then a missing scheme and a missing last slash are added. Empty
    // input gives the bare scheme, without a third slash.
    for (const auto &[typed, stored] : {std::pair{"www.x.org/reports", "http://www.x.org/reports/"},
                                        {" http://x.org/r/ ", "http://x.org/r/"}, {"", "http://"}}) {
        EXPECT_EQ(normalise_reports_url(typed), stored) << typed;
    }
    // A path gets a slash at both ends, but only where one is missing, and empty input collapses
    // to a single "/".
    for (const auto &[typed, stored] :
         {std::pair{"reports", "/reports/"}, {"/league/reports/", "/league/reports/"}, {"", "/"}}) {
        EXPECT_EQ(normalise_reports_path(typed), stored) << typed;
    }
}

TEST(OnlineSettingsFields, BroadcastIntervalAndAddress)
{
    // The interval is clamped to 10 to 600 seconds. Text that is no number ends at the lower
    // bound.
    for (const auto &[typed, seconds] : {std::pair{"5", 10}, {"10", 10}, {"600", 600}, {"601", 600},
                                         {"abc", 10}, {"45", 45}}) {
        EXPECT_EQ(broadcast_interval_from_text(typed), seconds) << typed;
    }
    // The scheme's "//" survives; the folders' slashes are folded.
    EXPECT_EQ(broadcast_address("http://www.x.org/reports/", "live"),
              "http://www.x.org/reports/live/real_time_sim/index.html");
    // The base address lacks its last slash here and the folder brings its own at both ends. The
    // parts still join with single slashes, and the backslash becomes one as well.
    EXPECT_EQ(broadcast_address("http://www.x.org/reports", "/a\\b/"),
              "http://www.x.org/reports/a/b/real_time_sim/index.html");
    // An empty folder adds no path part of its own, so no double slash appears.
    EXPECT_EQ(broadcast_address("http://www.x.org/reports/", ""), "http://www.x.org/reports/real_time_sim/index.html");
}

TEST(OnlineSettingsFields, LeagueFileDayCountsKeepZeroToFiveThousand)
{
    // Unlike the broadcast interval, a count outside the range is not clamped: 5000 is kept, while
    // 5001 and -1 both become 0.
    for (const auto &[typed, days] : {std::pair{"letters", 0}, {"-1", 0}, {"5001", 0}, {"5000", 5000}, {"7", 7},
                                      {"12x", 12}, {"", 0}}) {
        EXPECT_EQ(league_files_days_from_text(typed), days) << typed;
    }
}

}  // namespace
