// online_acts_test.cpp - the acts send their values and act on the reply:
// team files both ways, league file lists, general managers and the
// league's own administration.
#include "online/server/online_league_interface.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include <zlib.h>

#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "online/server/password_hash.h"
#include "platform/base64.h"
#include "support/file_contents.h"
#include "support/online_session_fixture.h"

namespace {

class OnlineActsTest : public OnlineSessionFixture {
protected:
    // The tests start out logged in, with a known online league and the first team. They count
    // requests from zero, without the login's own, and expect the three values set here as v1 to
    // v3 of the team upload.
    OnlineActsTest()
    {
        league.world->online_world_id = 7;
        league.world->online_world_key.set("WorldKey20Characters");
        league.world->online_world_name.set("ServerKeyDb");
        team = league.get_team(1);
        EXPECT_NE(team, nullptr);
        EXPECT_TRUE(log_in());
    }

    // Upload reads the team file from this path and download writes it there, so one helper serves
    // both directions.
    std::string team_file_path() const
    {
        return league.import_export_folder->native_path(team->get_team_file_name().c_str());
    }

    // A reply carrying the bytes as the team file, with the CRC text given
    // (or the bytes' own).
    void queue_team_file(const std::string &bytes, const std::string &crc_text = "")
    {
        // The served bytes lie outside the league's folders. A file found at team_file_path
        // afterwards was therefore written by the download.
        const std::string path = home.path() + "/served_team_file";
        write_file_text(path, bytes);
        // zlib's CRC-32 starts from 0 and is unsigned, so to_string gives plain decimal digits
        // without a sign, the form the reply carries.
        const uLong crc = crc32(0, reinterpret_cast<const Bytef *>(bytes.data()), uInt(bytes.size()));
        const std::string crc_shown = crc_text.empty() ? std::to_string(crc) : crc_text;
        ASSERT_TRUE(server.queue_reply(fake_reply("<SUCCESS sessionid=\"41\"/><TEAMFILE crc32=\"" + crc_shown
                                                  + "\" timestamp=\"2025-03-01 10:00:00\"/>"),
                                       path));
    }

    TEAM *team = nullptr;
};

TEST_F(OnlineActsTest, UploadSendsTheTeamFileAsBase64WithItsCrc)
{
    // Bytes whose CRC-32 is above 2^31, so the text must be unsigned.
    std::string bytes;
    // Steps of 7 run through all 256 byte values, zero included, and the length is well past one
    // line of Base64. Bytes lost to text handling would therefore show.
    for (int i = 0; i < 3000; ++i)
        bytes += char(i * 7);
    write_file_text(team_file_path(), bytes);
    // Tells the fake server which file to compare the upload with; it reports the outcome as
    // bindata_same and bindata_crc.
    ASSERT_TRUE(server.expect_upload_of(team_file_path()));
    ASSERT_TRUE(server.queue_reply(fake_reply("<SUCCESS sessionid=\"41\"/>")));
    EXPECT_EQ(interface->upload_team_data(team), 0);

    const std::vector<FAKE_REQUEST> requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    const FAKE_REQUEST &upload = requests[0];
    EXPECT_EQ(upload.at("act"), "110");
    EXPECT_EQ(upload.at("v1"), "7");
    EXPECT_EQ(upload.at("v2"), "WorldKey20Characters");
    EXPECT_EQ(upload.at("v3"), "ServerKeyDb");
    EXPECT_EQ(upload.at("v4"), std::to_string(team->team_id));
    EXPECT_EQ(upload.at("bindata_same"), "1");
    // The CRC sent has to equal the one the server worked out from the decoded bytes, compared as
    // text.
    EXPECT_EQ(upload.at("v5"), upload.at("bindata_crc"));
    EXPECT_GT(std::stoull(upload.at("v5")), 2147483648ull) << "pick bytes with a larger CRC";
    EXPECT_EQ(upload.at("v6").size(), 10u);

    // Without the file the act ends with 2006 before anything is sent. The reset clears the
    // recorded upload, so the empty list speaks for this call alone. A null team gives 2007.
    std::remove(team_file_path().c_str());
    server.reset();
    EXPECT_EQ(interface->upload_team_data(team), 2006);
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(interface->upload_team_data(nullptr), 2007);
}

TEST_F(OnlineActsTest, DownloadWritesTheFileWhenItsCrcMatches)
{
    // An older file is in place, so the test covers replacing one and not just creating it.
    write_file_text(team_file_path(), "old team");
    queue_team_file("new team file");
    EXPECT_EQ(interface->download_team_data(team), 0);
    EXPECT_EQ(file_text(team_file_path()), "new team file");
    // The older file may be set aside under this name during the download, but it has to be gone
    // after a success.
    EXPECT_FALSE(league.import_export_folder->file_exists(
        (std::string(team->get_team_file_name().c_str()) + ".before_download").c_str()));
    const std::vector<FAKE_REQUEST> requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].at("act"), "111");
    EXPECT_EQ(requests[0].at("v4"), std::to_string(team->team_id));
}

// The local file used to be deleted before the request; now a reply
// without a file, or a failed request, leaves it as it was.
TEST_F(OnlineActsTest, DownloadWithoutDataKeepsTheLocalFile)
{
    write_file_text(team_file_path(), "old team");
    // The server reports success but sends no file, which gives 2012. A reply that is not the
    // expected kind at all gives 2014, and data that is not Base64 gives 2011. The codes differ,
    // but in none of the three cases is the local file touched.
    ASSERT_TRUE(server.queue_reply(fake_reply("<SUCCESS sessionid=\"41\"/>")));
    EXPECT_EQ(interface->download_team_data(team), 2012);
    EXPECT_EQ(file_text(team_file_path()), "old team");

    ASSERT_TRUE(server.queue_reply("<html>down</html>"));
    EXPECT_EQ(interface->download_team_data(team), 2014);
    EXPECT_EQ(file_text(team_file_path()), "old team");

    ASSERT_TRUE(server.queue_reply(fake_reply("<SUCCESS sessionid=\"41\"/>") + "<![CDATA[not*base64]]>"));
    EXPECT_EQ(interface->download_team_data(team), 2011);
    EXPECT_EQ(file_text(team_file_path()), "old team");
}

// A file that fails its test is never left where the team file is read:
// without an earlier file there is none, with one it comes back at once.
TEST_F(OnlineActsTest, DownloadCrcIsComparedAsTextAndAFailingFileIsNotKept)
{
    const std::string bytes = "team bytes";
    const uLong crc = crc32(0, reinterpret_cast<const Bytef *>(bytes.data()), uInt(bytes.size()));
    // The leading zero leaves the number the same and changes only the text, so a comparison by
    // number would wrongly accept this reply.
    queue_team_file(bytes, "0" + std::to_string(crc));
    EXPECT_EQ(interface->download_team_data(team), 2007);
    EXPECT_STREQ(interface->reply_text.c_str(), "crc32 checksum test failed");
    // There was no team file before this download, so there must be none after it.
    EXPECT_FALSE(league.import_export_folder->file_exists(team->get_team_file_name().c_str()));

    write_file_text(team_file_path(), "good old team");
    // The text "1" is not the CRC of these bytes. This time an earlier file exists and has to be
    // back in place, with no .before_download copy left.
    queue_team_file("other bytes", "1");
    EXPECT_EQ(interface->download_team_data(team), 2007);
    EXPECT_EQ(file_text(team_file_path()), "good old team");
    EXPECT_FALSE(league.import_export_folder->file_exists(
        (std::string(team->get_team_file_name().c_str()) + ".before_download").c_str()));
}

TEST_F(OnlineActsTest, ImportListIsSortedByVersion)
{
    // The reply lists versions 7, 5 and 6, and the list has to hold 5, 6 and 7.
    ASSERT_TRUE(server.queue_reply(fake_reply("<SUCCESS sessionid=\"41\"/><WORLDFILE version=\"7\"/>"
                                              "<WORLDFILE version=\"5\"/><WORLDFILE version=\"6\"/>")));
    ASSERT_TRUE(interface->list_world_files_for_import(7, 4));
    ASSERT_EQ(interface->world_files.count(), 3);
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(interface->world_files.get(i)->version, uint32_t(5 + i));
    const FAKE_REQUEST request = server.requests().at(0);
    EXPECT_EQ(request.at("act"), "123");
    EXPECT_EQ(request.at("v1"), "7");
    EXPECT_EQ(request.at("v2"), "4");

    // An error reply that still carries an entry leaves the list empty: the entry is not taken
    // over, and the three from the earlier call are gone as well.
    ASSERT_TRUE(server.queue_reply(fake_reply("<ERROR code=\"9\"/><WORLDFILE version=\"8\"/>")));
    EXPECT_FALSE(interface->list_world_files_for_import(7, 4));
    EXPECT_EQ(interface->world_files.count(), 0);
}

TEST_F(OnlineActsTest, GmRequestFillsTheUserFields)
{
    // The reply has no message attribute, so this old text would survive if the act only wrote the
    // fields it was sent.
    interface->gm_message.set("stale");
    ASSERT_TRUE(server.queue_reply(fake_reply("<SUCCESS sessionid=\"41\"/><GMREQUEST id=\"12\" userid=\"300\" "
                                              "username=\"amy\" firstname=\"Amy\" lastname=\"Lee\"/>")));
    ASSERT_TRUE(interface->get_gm_request());
    EXPECT_EQ(interface->gm_request_id, 12);
    EXPECT_STREQ(interface->gm_message.c_str(), "");
    EXPECT_EQ(server.requests().at(0).at("v4"), "0");
}

TEST_F(OnlineActsTest, AssignGmMakesAManagerOnlyForARequest)
{
    const int32_t managers = league.human_managers.count();
    ASSERT_TRUE(server.queue_reply(fake_reply("<SUCCESS sessionid=\"41\"/><USERDATA userid=\"300\" username=\"amy\" "
                                              "firstname=\"Amy\" lastname=\"Lee\"/>")));
    // With -1 as the request and 300 as the user, the act succeeds but makes no manager. The next
    // call turns this round, with request 12 and user -1, and does make one.
    ASSERT_TRUE(interface->assign_gm(team, -1, 300));
    EXPECT_EQ(league.human_managers.count(), managers);

    ASSERT_TRUE(server.queue_reply(fake_reply("<SUCCESS sessionid=\"41\"/><USERDATA userid=\"300\" username=\"amy\" "
                                              "firstname=\"Amy\" lastname=\"Leeward\"/>")));
    ASSERT_TRUE(interface->assign_gm(team, 12, -1));
    ASSERT_EQ(league.human_managers.count(), managers + 1);
    // A new manager is added at the end, so the old count is its index.
    const HUMAN_MANAGER *made = league.human_managers.get(managers);
    EXPECT_STREQ(made->online_user_name.c_str(), "amy");
    EXPECT_EQ(made->online_user_id, 300);
    EXPECT_STREQ(made->get_first_name(), "Amy");
    EXPECT_STREQ(made->get_last_name(), "Leeward");
    // The link has to hold both ways: the manager names the team by team_id, and the team names
    // the manager by human_id, which is his player_id.
    EXPECT_EQ(made->team_id, team->team_id);
    EXPECT_EQ(team->human_id, made->player_id);

    const std::vector<FAKE_REQUEST> requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].at("act"), "127");
    // The request and user ids go out as given, -1 included.
    EXPECT_EQ(requests[1].at("v5"), "12");
    EXPECT_EQ(requests[1].at("v6"), "-1");
    EXPECT_NE(requests[1].at("v7").find("-"), std::string::npos);
    EXPECT_NE(requests[1].at("v7").find(", ."), std::string::npos) << requests[1].at("v7");
}

TEST_F(OnlineActsTest, AssignByUserNameNeedsTheServersUserData)
{
    HUMAN_MANAGER *manager = league.human_managers.get(0);
    ASSERT_NE(manager, nullptr);
    manager->team_id = team->team_id;
    // A name of nothing but blanks counts as empty and is refused before a request is made.
    EXPECT_FALSE(interface->assign_gm_by_user_name(manager, "   "));
    EXPECT_TRUE(server.requests().empty());

    ASSERT_TRUE(server.queue_reply(fake_reply("<SUCCESS sessionid=\"41\"/>")));
    // The reply reports success but has no USERDATA, so the act fails with 3003: a name the server
    // did not confirm is not taken over. The blanks around the name are trimmed before sending,
    // hence "amy" in v4.
    EXPECT_FALSE(interface->assign_gm_by_user_name(manager, " amy "));
    EXPECT_EQ(interface->reply_code, 3003);
    EXPECT_EQ(server.requests().at(0).at("v4"), "amy");

    ASSERT_TRUE(server.queue_reply(fake_reply("<SUCCESS sessionid=\"41\"/><USERDATA userid=\"300\" username=\"amy\"/>")));
    EXPECT_TRUE(interface->assign_gm_by_user_name(manager, "amy"));
    // The id comes from the reply, as the caller knew only the name.
    EXPECT_EQ(manager->online_user_id, 300);
    EXPECT_STREQ(manager->online_user_name.c_str(), "amy");
}

TEST_F(OnlineActsTest, DeactivatingClearsTheOnlineDataAndSavesTheLeague)
{
    league.world->online_league = 1;
    league.world->online_league_files_url.set("http://files.example.org/");
    // An empty title is refused without a request, and the online data stays as it was for the
    // real call below.
    EXPECT_FALSE(interface->deactivate_league(""));
    EXPECT_TRUE(server.requests().empty());

    ASSERT_TRUE(server.queue_reply(fake_reply("<SUCCESS sessionid=\"41\"/>")));
    // No world.dat exists yet, so finding one afterwards proves that deactivating saved the
    // league.
    EXPECT_FALSE(league.league_folder->file_exists("world.dat"));
    ASSERT_TRUE(interface->deactivate_league("Ninth League"));
    EXPECT_EQ(server.requests().at(0).at("v4"), "Ninth League");
    // The cleared fields are the ones that tie the league to the server. They have to be empty
    // along with the flag, or the league would still carry its old online identity.
    EXPECT_EQ(league.world->online_league, 0);
    EXPECT_EQ(league.world->online_world_id, 0);
    EXPECT_TRUE(league.world->online_world_key.is_empty());
    EXPECT_TRUE(league.world->online_world_name.is_empty());
    EXPECT_TRUE(league.world->online_league_files_url.is_empty());
    EXPECT_TRUE(league.league_folder->file_exists("world.dat"));
}

TEST_F(OnlineActsTest, RefusedArgumentsSendNothing)
{
    // An empty last name and a null new password both give 3000, while a password request with an
    // empty value has its own code, 3001.
    EXPECT_FALSE(interface->create_account("jim", "Jim", "", "jim@example.org", "pw"));
    EXPECT_EQ(interface->reply_code, 3000);
    EXPECT_STREQ(interface->reply_text.c_str(), "You need to enter a valid value for each field.");
    EXPECT_FALSE(interface->change_account("jim", "Jim", "Smith", "old", nullptr));
    EXPECT_EQ(interface->reply_code, 3000);
    EXPECT_FALSE(interface->request_password(""));
    EXPECT_EQ(interface->reply_code, 3001);
    EXPECT_FALSE(interface->send_gm_request(7, nullptr));
    EXPECT_FALSE(interface->add_co_commissioner(nullptr));
    EXPECT_FALSE(interface->hand_over_league(""));
    // One check covers all six calls, since the server was not reset in between.
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(OnlineActsTest, AccountActsSendTheSameHashAsTheLogin)
{
    // Gives the fake server the password to hash for itself, so that hash_ok tells whether the act
    // sent the matching hash. No reply is queued for either act; the server's own answer counts as
    // success.
    ASSERT_TRUE(server.set_password("n3w"));
    ASSERT_TRUE(interface->create_account("jim", "Jim", "Smith", "jim@example.org", "n3w"));
    ASSERT_TRUE(interface->change_account("jim", "Jim", "Smith", "old", "n3w"));
    const std::vector<FAKE_REQUEST> requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].at("hash_ok"), "1");
    // Creating an account sends no session id, even though the fixture has logged in.
    EXPECT_EQ(requests[0].count("sid"), 0u);
    EXPECT_EQ(requests[1].at("hash_ok"), "1");
    // The old password also goes out as a SHA-1 hex string, not in the clear.
    VOND_STRING old_hash;
    sha1_hex_string("old", &old_hash);
    EXPECT_EQ(requests[1].at("v4"), old_hash.c_str());
}

TEST_F(OnlineActsTest, LeagueListsSendTheirSelection)
{
    ASSERT_TRUE(server.queue_reply(fake_reply("<SUCCESS sessionid=\"41\"/><WORLD worldid=\"3\" title=\"One\"/>")));
    // The first two arguments go out in swapped order: the second becomes v1 and the first v2. The
    // number follows as v3 and the flag as "0" in v4.
    ASSERT_TRUE(interface->list_worlds("fileversions", "involved", 0, false));
    EXPECT_EQ(interface->worlds.count(), 1);
    const FAKE_REQUEST request = server.requests().at(0);
    EXPECT_EQ(request.at("v1"), "involved");
    EXPECT_EQ(request.at("v2"), "fileversions");
    EXPECT_EQ(request.at("v3"), "0");
    EXPECT_EQ(request.at("v4"), "0");

    // As with the file lists, an error empties the list and the entry in the reply is ignored.
    // Null is accepted for the first argument.
    ASSERT_TRUE(server.queue_reply(fake_reply("<ERROR code=\"4\"/><WORLD worldid=\"3\" title=\"One\"/>")));
    EXPECT_FALSE(interface->list_worlds(nullptr, "id", 3, true));
    EXPECT_EQ(interface->worlds.count(), 0);
}

}   // namespace
