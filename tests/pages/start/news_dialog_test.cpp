// news_dialog_test.cpp - the news reply is taken only whole and only when
// newer than the news the user stopped.
#include "pages/start/news_dialog.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "support/fake_league_server.h"
#include "support/test_home.h"

namespace {

TEST(NewsRecord, AReplyIsTakenOnlyWithAnIdATitleAndAText)
{
    // The first line is the id, the second the title and the rest the text. "\r\n" ends the first
    // two lines as well as "\n", while the text keeps its own line ends. The id must be a whole
    // positive number that fits 32 bits: 7x and 99999999999 (above 2147483647) are refused, and so
    // is a text of blanks alone.
    const struct {
        const char *reply;
        bool taken;
        int32_t id;
        const char *title;
        const char *text;
    } cases[] = {
        {"7\nOpening Day\nThe season starts.\nBe there.", true, 7, "Opening Day", "The season starts.\nBe there."},
        {"12\r\nPatch 2\r\nFixes.\r\n", true, 12, "Patch 2", "Fixes.\r\n"},
        {"0\nTitle\nText", false, 0, "", ""},
        {"-3\nTitle\nText", false, 0, "", ""},
        {"7x\nTitle\nText", false, 0, "", ""},
        {"99999999999\nTitle\nText", false, 0, "", ""},
        {"7\n\nText", false, 0, "", ""},
        {"7\nTitle\n \r\n", false, 0, "", ""},
        {"7\nTitle", false, 0, "", ""},
        {"", false, 0, "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.reply);
        // A refused reply must end with 0 and empty strings, even "7\nTitle", whose id and title
        // could be read.
        int32_t id = 0;
        std::string title, text;
        EXPECT_EQ(parse_news_record(c.reply, &id, &title, &text), c.taken);
        EXPECT_EQ(id, c.id);
        EXPECT_EQ(title, c.title);
        EXPECT_EQ(text, c.text);
    }
}

class NewsLoadTest : public TestHomeFixture {
protected:
    ~NewsLoadTest() override { reset_app_state(); }
    // The server hands out this folder under "/files/", so news.txt written to the home folder is
    // fetched as "/files/news.txt".
    FAKE_LEAGUE_SERVER server{home.path()};
};

TEST_F(NewsLoadTest, OnlyNewsNewerThanTheStoppedOneIsKept)
{
    ASSERT_TRUE(server.is_running());
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the first request.
    std::ofstream(home.path() + "/news.txt") << "8\nOpening Day\nThe season starts on Monday.\n";
    // News 8 is kept when 7 was stopped, but not when 8 itself was. A missing file and an empty
    // address leave no news.
    const struct {
        std::string address;
        int32_t last_news_id;
        int32_t kept_id;
    } cases[] = {
        {server.address("/files/news.txt"), 7, 8},
        {server.address("/files/news.txt"), 8, 0},
        {server.address("/files/missing.txt"), 0, 0},
        {"", 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.address + " " + std::to_string(c.last_news_id));
        // The record is emptied first, or the news kept by the first case would still be there in
        // the cases that expect none.
        app_state.news = {};
        app_state.config.set_text_for_run("news_server_url", c.address.c_str());
        app_state.config.set_for_run("last_news_id", c.last_news_id);
        load_news_record();
        EXPECT_EQ(app_state.news.id, c.kept_id);
        if (c.kept_id != 0) {
            EXPECT_EQ(app_state.news.title, "Opening Day");
        }
    }
}

}  // namespace
