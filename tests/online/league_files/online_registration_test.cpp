// online_registration_test.cpp - the league's own acts: registration (101),
// its settings and teams (124), a built version (122) and its logos (129).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "league_files_fixture.h"
#include "model/leagues/league.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "utilities/date_text.h"

namespace {

// Sends the league's requests to a fake server and checks both sides: what arrived there, and what
// changed in the league or was reported as an error. Requests are recorded in the order sent and
// read by index, so a test that starts a new count calls files.reset() first. Registering a
// version needs one that has been built, and the logo upload needs a logo file on disk.
class OnlineRegistrationTest : public LeagueFilesFixture {
protected:
    ONLINE_LEAGUE_INTERFACE &server_interface() { return *online_league_interface(); }
};

TEST_F(OnlineRegistrationTest, RegisteringNeedsTheNewIdAndKeyAndThenSavesTheLeague)
{
    league.world->online_league = 0;
    // Holds the characters that have a meaning of their own in XML, to show that they are escaped
    // in the document.
    league.world->online_league_name.set("Ninth 'League' & <Co>");
    // The id is there but the key is empty. That fails the whole registration: the new id 5 is not
    // taken over, and the world keeps 7 and its old key.
    files.queue_reply(fake_reply("<SUCCESS sessionid=\"41\"/><NEWWORLD id=\"5\" keydb=\"\"/>"));
    // Removed so that its presence later proves a save: it must still be absent after the failure
    // and be back after the success.
    std::filesystem::remove(path("world.dat"));
    EXPECT_FALSE(server_interface().register_world());
    EXPECT_EQ(league.world->online_league, 0);
    EXPECT_EQ(league.world->online_world_id, 7);
    EXPECT_STREQ(league.world->online_world_key.c_str(), "WorldKey20Characters");
    EXPECT_FALSE(path_exists(path("world.dat")));

    files.queue_reply(fake_reply("<SUCCESS sessionid=\"41\"/><NEWWORLD id=\"12\" keydb=\"serverkey\"/>"));
    ASSERT_TRUE(server_interface().register_world());
    EXPECT_EQ(league.world->online_league, 1);
    EXPECT_EQ(league.world->online_world_id, 12);
    EXPECT_EQ(league.world->online_world_key.length(), 20);
    // The server's keydb ends up in online_world_name, whereas online_world_key holds the
    // 20-character key that was sent in the document.
    EXPECT_STREQ(league.world->online_world_name.c_str(), "serverkey");
    EXPECT_TRUE(path_exists(path("world.dat")));
    // Index 1, because the failed attempt was recorded as request 0.
    const FAKE_REQUEST sent = files.requests().at(1);
    EXPECT_EQ(sent.at("act"), "101");
    const std::string document = sent.at("v1");
    EXPECT_EQ(document.rfind("<?xml version=\"1.0\"?><world><zeftdata name='Ninth &", 0), 0u) << document;
    // The attribute is enclosed in single quotes, so a bare quote in the league's name would end
    // it early.
    EXPECT_EQ(document.find("'League'"), std::string::npos);
    EXPECT_NE(document.find(" key='" + std::string(league.world->online_world_key.c_str()) + "'"), std::string::npos);
    EXPECT_NE(document.find(" major='13' minor='10' build='37' /></world>"), std::string::npos);
}

TEST_F(OnlineRegistrationTest, WorldDataIsWellFormedAndNamesFinancialsOnlyWithAMainLeague)
{
    league.get_team(1)->name.set("A & B");
    ASSERT_TRUE(server_interface().send_world_data());
    FAKE_REQUEST sent = files.requests().at(0);
    EXPECT_EQ(sent.at("act"), "124");
    EXPECT_EQ(sent.at("xml_ok"), "1");
    // The name reads "A & B" again at the server, so the ampersand survived being written to XML
    // and parsed.
    EXPECT_NE(sent.at("team_names").find("A & B"), std::string::npos);
    EXPECT_EQ(sent.at("has_financials"), "1");

    files.reset();
    // With no active league left there is no main league, which the ASSERT below confirms before
    // the second request is judged.
    for (int32_t i = 0; i < league.world->leagues.count(); ++i)
        league.world->leagues.get(i)->league_inactive = 1;
    ASSERT_EQ(league.get_main_league(), nullptr);
    ASSERT_TRUE(server_interface().send_world_data());
    sent = files.requests().at(0);
    EXPECT_EQ(sent.at("xml_ok"), "1");
    EXPECT_EQ(sent.at("has_financials"), "0");
}

TEST_F(OnlineRegistrationTest, RegisteringAVersionSendsItsStatusOrNamesWhatIsWrong)
{
    ASSERT_TRUE(build(0));
    // A delta written in small letters is a patch file.
    const std::string status_path = version_path(1) + "/league_files_status.cfg";
    std::string status = file_text(status_path);
    // Replaces seven characters, "Type", line feed, tab and the letter, by as many, so only the
    // letter changes. The small d must lead to patchfile='1' in the document.
    status.replace(status.find("Type\n\tC"), 7, "Type\n\td");
    write_file_text(status_path, status);
    // Clears what building may have sent, so that request 0 is the registration.
    files.reset();
    ASSERT_TRUE(server_interface().register_league_file(&engine)) << engine.last_error.c_str();
    const FAKE_REQUEST sent = files.requests().at(0);
    EXPECT_EQ(sent.at("act"), "122");
    const std::string document = sent.at("v4");
    EXPECT_EQ(document.rfind("<?xml version='1.0'?><worldfiledata worldid='7' patchfile='1' filename='Fixture.1.tar.gz'", 0),
              0u)
        << document;
    EXPECT_NE(document.find(" version='1' major='13' minor='10' build='37' gamedate='"), std::string::npos);

    files.reset();
    // Moves the world one day past the date of the built version. The mismatch is found before
    // anything is sent, hence the empty request list.
    league.world->current_date.add_days(1);
    EXPECT_FALSE(server_interface().register_league_file(&engine));
    EXPECT_STREQ(engine.last_error.c_str(), "League file game date and actual game date differ");
    EXPECT_TRUE(files.requests().empty());
}

TEST_F(OnlineRegistrationTest, LogoUploadSendsEachLogoFileThatExists)
{
    LEAGUE *main_league = league.get_main_league();
    ASSERT_NE(main_league, nullptr);
    // A supplied 150 x 150 logo under the league's own name.
    VOND_STRING logo_name;
    main_league->make_logo_file_name(&logo_name, true);
    ASSERT_TRUE(league_files_test::write_test_logo(home.path(), league.league_logos_folder->native_path(logo_name.c_str())));
    ASSERT_TRUE(server_interface().upload_league_logo());
    const std::vector<FAKE_REQUEST> sent = files.requests();
    // Counts the files on disk after the upload, though the test itself wrote only the full-size
    // logo.
    int existing = league.league_logos_folder->file_exists(main_league->logo_file.c_str()) ? 1 : 0;
    for (const int16_t size : {110, 90, 60, 50, 40, 25, 16}) {
        std::string name = main_league->logo_file.c_str();
        // The size goes in before the last dot: logo.png becomes logo_110.png.
        name.insert(name.rfind('.'), "_" + std::to_string(size));
        existing += league.league_logos_folder->file_exists(name.c_str()) ? 1 : 0;
    }
    // Fixes the count at 8, so that the comparison with the requests cannot pass on too few files.
    EXPECT_EQ(existing, 8);   // the logo and its seven sizes
    ASSERT_EQ(int(sent.size()), existing);
    for (const FAKE_REQUEST &request : sent) {
        EXPECT_EQ(request.at("act"), "129");
        EXPECT_EQ(request.at("v5"), "png");
        EXPECT_NE(request.at("bindata_length"), "0");
    }

}

}   // namespace
