// league_submission_test.cpp - what a league lacks before it may be
// submitted, in the dialog's order, the typed word, and the three requests
// that reach the league server.
#include "online/settings/league_submission.h"

#include <gtest/gtest.h>

#include "league_files_fixture.h"
#include "model/leagues/league.h"
#include "model/world/database.h"
#include "model/world/world.h"

namespace {

// Checks the way from filled-in league options to a submitted league: which missing option is
// reported first, which typed word confirms, and which requests a submission makes. The first and
// last tests call fill_every_field() so that nothing is missing, then either empty the fields one
// by one or submit against a queued server reply. What was sent is read back from the recorded
// requests by their act value. A reply has to be queued before the submission that uses it.
class LeagueSubmissionTest : public LeagueFilesFixture {
protected:
    // Gives a value to each field that the table in the first test empties, so a league with a
    // service starts with no problem to report. The three accounts can share the same values
    // because the expected messages tell them apart by account name, not by content.
    void fill_every_field()
    {
        WORLD &world = *league.world;
        for (FTP_SETTINGS *account : {&world.league_file_upload, &world.league_file_download, &world.report_upload}) {
            account->host = "ftp.league.org";
            account->user_name = "commish";
            account->password = "secret";
            account->remote_path = "/files";
            account->league_file_name = "league";
            account->url = "http://www.league.org/files/";
        }
        world.online_league_name = "Ninth League";
        world.online_league_website_url = "http://www.league.org/";
        world.online_league_logo_url = "http://www.league.org/logo.png";
    }
};

TEST_F(LeagueSubmissionTest, TheFirstMissingFieldIsNamedInTheDialogsOrder)
{
    WORLD &world = *league.world;
    fill_every_field();
    // With each field filled, a null service is still a problem of its own.
    EXPECT_EQ(find_league_submission_problem(world, nullptr), "You need to log in at the KVRN online league server!");
    ONLINE_LEAGUE_INTERFACE *service = online_league_interface();
    // Empty text means nothing is missing. The loop below needs this starting point, or its first
    // message could come from a field it did not empty.
    EXPECT_EQ(find_league_submission_problem(world, service), "");
    // Emptied from the last to the first: each time the earliest one shows.
    struct CASE {
        // Points into the live world, so set("") changes the very data that the next check reads.
        VOND_STRING *field;
        const char *problem;
    };
    // The rows run against the order of checking, and emptied fields stay empty. At the third row
    // logo, website and name are all missing, and the name must be the one reported. A row in the
    // wrong place would still show a field that is checked earlier.
    const CASE cases[] = {
        {&world.online_league_logo_url, "League logo URL in Game Setup/Online Options missing"},
        {&world.online_league_website_url, "League website URL in Game Setup/Online Options missing"},
        {&world.online_league_name, "League name in Game Setup/Online Options missing"},
        {&world.report_upload.url, "Reports upload options above: missing REPORTS URL"},
        {&world.report_upload.remote_path, "Reports upload options above: missing TARGET PATH"},
        {&world.report_upload.password, "Reports upload options above: missing PASSWORD"},
        {&world.report_upload.user_name, "Reports upload options above: missing USERNAME"},
        {&world.report_upload.host, "Reports upload options above: missing HOST"},
        {&world.league_file_download.url, "League file DOWNLOAD options above: missing LEAGUE FILE URL"},
        {&world.league_file_download.league_file_name, "League file DOWNLOAD options above: missing LEAGUE FILE NAME"},
        {&world.league_file_upload.league_file_name, "League file UPLOAD options above: missing LEAGUE FILE NAME"},
        {&world.league_file_upload.remote_path, "League file UPLOAD options above: missing TARGET PATH"},
        {&world.league_file_upload.password, "League file UPLOAD options above: missing PASSWORD"},
        {&world.league_file_upload.user_name, "League file UPLOAD options above: missing USERNAME"},
        {&world.league_file_upload.host, "League file UPLOAD options above: missing HOST"},
    };
    for (const CASE &one : cases) {
        one.field->set("");
        EXPECT_EQ(find_league_submission_problem(world, service), one.problem);
    }
}

TEST_F(LeagueSubmissionTest, OnlyTheWordSubmitConfirms)
{
    for (const char *typed : {"submit", "SUBMIT", "Submit"})
        EXPECT_TRUE(is_submission_confirmed(typed)) << typed;
    // The trailing blank is not trimmed away, and null counts as no confirmation. The list type is
    // spelled out because nullptr and the string literals give no common type to deduce.
    for (const char *typed : std::initializer_list<const char *>{"yes", "submit ", "", nullptr})
        EXPECT_FALSE(is_submission_confirmed(typed)) << (typed ? typed : "null");
}

TEST_F(LeagueSubmissionTest, RegistrationDataAndLogoReachTheServer)
{
    fill_every_field();
    // A supplied logo under the league's own name: a 150 x 150 PNG.
    LEAGUE *main_league = league.get_main_league();
    ASSERT_NE(main_league, nullptr);
    VOND_STRING logo_name;
    main_league->make_logo_file_name(&logo_name, true);
    ASSERT_TRUE(league_files_test::write_test_logo(home.path(), league.league_logos_folder->native_path(logo_name.c_str())));
    // The reply holds both an id and a non-empty key, since registration fails without the key.
    files.queue_reply(fake_reply("<SUCCESS sessionid=\"41\"/><NEWWORLD id=\"12\" keydb=\"serverkey\"/>"));
    EXPECT_EQ(submit_league_to_service(online_league_interface()), "League submitted!");
    std::vector<std::string> acts;
    for (const FAKE_REQUEST &request : files.requests())
        acts.push_back(request.at("act"));
    // Stops the test here if requests are lacking, as acts[0] and acts[1] are read next.
    ASSERT_GE(acts.size(), 3u);
    EXPECT_EQ(acts[0], "101");
    EXPECT_EQ(acts[1], "124");
    // The number of logo requests is left open; what counts is that nothing but logos follows
    // registration and league data.
    for (size_t i = 2; i < acts.size(); ++i)
        EXPECT_EQ(acts[i], "129");

    // Drops the requests of the successful run, so the count below covers the refused one alone.
    files.reset();
    files.queue_reply(fake_reply("<ERROR code=\"1201\" text=\"League name taken\"/>"));
    EXPECT_EQ(submit_league_to_service(online_league_interface()), "Failure! Error 1201: League name taken");
    // A refused registration ends the submission: neither league data nor logos follow it.
    ASSERT_EQ(files.requests().size(), 1u);
}

}  // namespace
