// online_reply_parser_test.cpp - the league server's replies fill the
// interface's fields and lists; what the replies may not list is dropped.
#include "online/server/online_reply_parser.h"

#include <gtest/gtest.h>

#include <string>

#include "online/server/online_league_interface.h"
#include "utilities/program_log.h"

namespace {

// Feeds hand-written replies straight to the parser, with no server or login between, and checks
// the fields and lists it fills in the client. Message boxes are caught in the list below, which
// outlives a single test and is therefore emptied by the fixture. A parser serves one reply, but
// the client it fills lasts for the whole test, so a second reply shows what is overwritten and
// what stays.
std::vector<std::string> parse_boxes;

// Stands in for the box on the screen: it keeps title and text as one string and gives the kind's
// default answer, so parsing goes on without a user.
int record_parse_box(const MSGBOX_REQUEST &request)
{
    parse_boxes.push_back(std::string(request.title) + ": " + request.text);
    return msgbox_default_answer(request.kind);
}

class OnlineReplyParserTest : public ::testing::Test {
protected:
    OnlineReplyParserTest()
    {
        parse_boxes.clear();
        set_msgbox_presenter(record_parse_box);
    }
    // The presenter is program-wide, so it is taken out again before other tests run.
    ~OnlineReplyParserTest() override { set_msgbox_presenter(nullptr); }

    // Wraps the elements in the declaration and a root element, so a test names only what it is
    // about. Each call uses a new parser on the same client.
    bool parse(const std::string &elements)
    {
        const std::string text = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><reply>" + elements + "</reply>";
        ONLINE_LEAGUE_INTERFACE_PARSER parser(&interface);
        return parser.parse_reply(text.c_str(), int32_t(text.size()));
    }

    ONLINE_LEAGUE_INTERFACE interface;
};

// One reply may hold both elements. The code of SUCCESS goes to its own field and does not replace
// the 3 from ERROR.
TEST_F(OnlineReplyParserTest, ErrorAndSuccessBothCount)
{
    ASSERT_TRUE(parse("<ERROR code=\"3\" text=\"Bad league\"/><SUCCESS code=\"done\" sessionid=\"17\" "
                      "sessionkey=\"k3y\"/>"));
    EXPECT_EQ(interface.reply_code, 3);
    EXPECT_STREQ(interface.reply_text.c_str(), "Bad league");
    EXPECT_EQ(interface.session_id, 17);
    EXPECT_STREQ(interface.session_key.c_str(), "k3y");
    EXPECT_STREQ(interface.success_code.c_str(), "done");

    // A session number of 0 is stored like any other and overwrites the 17.
    ASSERT_TRUE(parse("<SUCCESS sessionid=\"0\"/>"));
    EXPECT_EQ(interface.session_id, 0);
}

TEST_F(OnlineReplyParserTest, LeaguesNeedANumberAndATitleAndSingleOnesStandApart)
{
    // League 5 has no title and is dropped together with its team. League 6 is accepted in lower
    // case, but of its three teams one has id 0 and one has no name, so only the Bears remain.
    // League 9 is marked single and goes to single_world, not to the list.
    ASSERT_TRUE(parse("<WORLD worldid=\"5\"><TEAM datteamid=\"1\" name=\"Lost\"/></WORLD>"
                      "<world worldid=\"6\" title=\"Second\" number_of_teams=\"70000\" batter_dev_speed=\"1.25\" "
                      "iscommish=\"1\" openforgmrequests=\"1\">"
                      "<team datteamid=\"4\" name=\"Bears\" nickname=\"B\" record=\"10-5, .667\"/>"
                      "<TEAM datteamid=\"0\" name=\"No id\"/><TEAM datteamid=\"7\"/></world>"
                      "<WORLD worldid=\"9\" title=\"Asked for\" single=\"1\"/>"));
    ASSERT_EQ(interface.worlds.count(), 1);
    const ONLINE_WORLD_INFO *listed = interface.get_reply_record(0);
    EXPECT_STREQ(listed->title.c_str(), "Second");
    // The count is kept in 16 bits: 70000 does not fit and wraps to 70000 - 65536 = 4464.
    EXPECT_EQ(listed->number_of_teams, int16_t(70000 - 65536));
    EXPECT_DOUBLE_EQ(listed->batter_dev_speed, 1.25);
    EXPECT_TRUE(listed->iscommish);
    EXPECT_EQ(listed->openforgmrequests, 1);
    ASSERT_EQ(listed->teams.count(), 1);
    EXPECT_STREQ(listed->teams.get(0)->record.c_str(), "10-5, .667");
    ASSERT_NE(interface.single_world, nullptr);
    EXPECT_EQ(interface.single_world->worldid, 9);
    // An index just outside either end of the list gives null, not a record.
    EXPECT_EQ(interface.get_reply_record(-1), nullptr);
    EXPECT_EQ(interface.get_reply_record(1), nullptr);
}

TEST_F(OnlineReplyParserTest, TeamOutsideALeagueIsDropped)
{
    // The team comes before the league, and must not be held back and given to the league that
    // follows.
    ASSERT_TRUE(parse("<TEAM datteamid=\"3\" name=\"Alone\"/><WORLD worldid=\"2\" title=\"T\"></WORLD>"));
    ASSERT_EQ(interface.worlds.count(), 1);
    EXPECT_EQ(interface.worlds.get(0)->teams.count(), 0);
}

TEST_F(OnlineReplyParserTest, WorldFilesElementEmptiesTheListSoFar)
{
    // The first two files are listed and then dropped by WORLDFILES, so only version 3, which
    // comes after it, is left.
    ASSERT_TRUE(parse("<WORLDFILE version=\"1\"/><WORLDFILE version=\"2\"/><WORLDFILES/>"
                      "<WORLDFILE filename=\"v3.tgz\" crc32=\"4294967295\" version=\"3\" filesize=\"1200\" "
                      "patchfile=\"1\" gamedate=\"2025-04-01\" timestamp=\"2025-04-02 10:11:12\"/>"));
    ASSERT_EQ(interface.world_files.count(), 1);
    const ONLINE_WORLD_FILE *file = interface.world_files.get(0);
    EXPECT_STREQ(file->filename.c_str(), "v3.tgz");
    // The checksum stays text; its value here, 2^32 - 1, would not fit a signed 32-bit number.
    EXPECT_STREQ(file->crc32.c_str(), "4294967295");
    EXPECT_EQ(file->version, 3u);
    EXPECT_EQ(file->filesize, 1200u);
    EXPECT_TRUE(file->patchfile);
    EXPECT_EQ(file->gamedate.month, 4);
    EXPECT_EQ(file->timestamp.hour, 10);
    // The reply gives no such attribute, so the date stays unset.
    EXPECT_FALSE(file->filecreated.is_set());
}

TEST_F(OnlineReplyParserTest, TeamFilesUsersAndNewLeagues)
{
    interface.user_info.set("kept");
    ASSERT_TRUE(parse("<TEAMFILE crc32=\"0123\" timestamp=\"2025-03-01\"/><TEAMDATA datteamid=\"0\"/>"
                      "<TEAMDATA datteamid=\"8\" crc32=\"99\" gm_screenname=\"jim\" gm_userid=\"12\"/>"
                      "<GMREQUEST id=\"4\" userid=\"40\" username=\"amy\" message=\"Hi\"/>"
                      "<USERDATA firstname=\"Amy\" lastname=\"L\xE9" "e\"/><NEWWORLD id=\"77\" keydb=\"srv\"/>"));
    EXPECT_STREQ(interface.team_file_crc32.c_str(), "0123");
    // The entry with team id 0 is dropped, which leaves only team 8.
    ASSERT_EQ(interface.team_data.count(), 1);
    EXPECT_EQ(interface.team_data.get(0)->gm_userid, 12u);
    EXPECT_EQ(interface.gm_request_id, 4);
    EXPECT_EQ(interface.user_id, 40);
    EXPECT_STREQ(interface.user_name.c_str(), "amy");
    EXPECT_STREQ(interface.first_name.c_str(), "Amy");
    // The literal is split because a hex escape takes in every hex digit after it, and the "e"
    // would become part of the character's number.
    EXPECT_STREQ(interface.last_name.c_str(), "L\xE9" "e");   // ISO-8859-1 as the program's own text
    EXPECT_STREQ(interface.user_info.c_str(), "kept");   // absent attributes keep their field
    EXPECT_EQ(interface.new_world_id, 77);
    EXPECT_STREQ(interface.new_world_key.c_str(), "srv");

    // Unlike the user's fields above, the checksum does not outlive an element without it: "0123"
    // is replaced by an empty text.
    ASSERT_TRUE(parse("<TEAMFILE/>"));
    EXPECT_TRUE(interface.team_file_crc32.is_empty());
}

TEST_F(OnlineReplyParserTest, DamagedReplyFailsWithItsBoxAndKeepsWhatCameFirst)
{
    // The error element is complete before the damage and keeps its effect. The league is never
    // closed, so it must not appear in the list.
    const std::string text = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><reply><ERROR code=\"6\"/>"
                             "<WORLD worldid=\"1\" title=\"Cut\"><oops></reply>";
    ONLINE_LEAGUE_INTERFACE_PARSER parser(&interface);
    EXPECT_FALSE(parser.parse_reply(text.c_str(), int32_t(text.size())));
    EXPECT_EQ(interface.reply_code, 6);
    EXPECT_EQ(interface.worlds.count(), 0);
    ASSERT_EQ(parse_boxes.size(), 1u);
    // Searching backwards from position 0 can only match at the start, so this tests the prefix
    // and leaves the parser's own wording open.
    EXPECT_EQ(parse_boxes[0].rfind("XML parsing error: ", 0), 0u);

    // A reply that simply stops before its root element is closed fails too, though every element
    // in it is well formed.
    const std::string cut = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><reply><SUCCESS/>";
    ONLINE_LEAGUE_INTERFACE_PARSER second(&interface);
    EXPECT_FALSE(second.parse_reply(cut.c_str(), int32_t(cut.size())));
}

// Names match in any letter case, with blanks round the equals sign and with either kind of quote,
// and the rest of the text is kept as it was. Three letters become eight stars, so the mask does
// not show a key's length; the session number stays readable.
TEST(OnlineReplySecrets, KeysAreMaskedInTheLogText)
{
    EXPECT_EQ(mask_reply_secrets("<SUCCESS sessionid=\"3\" SessionKey = 'abc'/><NEWWORLD keydb=\"xyz\"/>"),
              "<SUCCESS sessionid=\"3\" SessionKey = '********'/><NEWWORLD keydb=\"********\"/>");
}

}   // namespace
