// suspension_messages_test.cpp - suspension news with its lines and
// entries, and the news and mail of a team's new owner.
#include "news/composers/suspension_messages.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/game.h"
#include "model/leagues/league_finance_formulas.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/world/game_options.h"
#include "model/people/person_links.h"
#include "support/buffered_txt_lines.h"
#include "support/news_league.h"
#include "utilities/txt_file_cache.h"

namespace {

// Checks the news, mail and buffered text lines that follow a drug, arguing or brawl suspension
// and a change of team owner. The fixture sets up a GAME with the player batting for top and the
// pitcher in the field for a second team, so that the game-based senders can find people and teams
// through the side indexes. The suspension tests store the number of games on the players first,
// call one sender, then read messages from the database and lines through take_buffered_txt_lines.
// The text file cache lives in app_state, so the constructor installs it and the destructor drops
// it.
class SuspensionMessagesTest : public NewsLeagueFixture {
protected:
    SuspensionMessagesTest()
    {
        other = add_team("Dover", "DOV", "Hawks", LEAGUE_LEVEL_MAJOR);
        // The team has to be added first, because its id is what ties the pitcher to it.
        pitcher = &add_player("Cy", "Young", 1, other->team_id);
        install_empty_txt_file_cache();
        scheduled.league_id = LEAGUE_ID;
        game = std::make_unique<GAME>(&scheduled, &options);
        game->teams[0] = top;
        game->teams[1] = other;
        // The sides are indexes into teams: 0 is top with the batter, 1 is other with the pitcher.
        // Change one side or one person alone and the team ids expected below no longer fit the
        // people.
        game->batting_side = 0;
        game->fielding_side = 1;
        game->batter = player;
        game->pitcher = pitcher;
    }
    // Undoes install_empty_txt_file_cache, so lines that a test left unread do not reach a later
    // one.
    ~SuspensionMessagesTest() override { app_state.txt_file_cache.reset(); }
    // Expected links are built by the same function as real ones, so the tests pin the words
    // around a link and not its form.
    static std::string anchor(const PLAYER &p) { return get_person_html_link(p).c_str(); }

    TEAM *other = nullptr;
    PLAYER *pitcher = nullptr;
    SCHEDULED_GAME scheduled;
    GAME_OPTIONS options;
    // Declared after scheduled and options, whose addresses it receives, so it is destroyed before
    // them.
    std::unique_ptr<GAME> game;
};

bool suspension_messages_contains(const std::string &text, const std::string &part)
{
    return text.find(part) != std::string::npos;
}

}  // namespace

TEST_F(SuspensionMessagesTest, ADrugSuspensionIsNewsThenHisOwnMail)
{
    player->suspension_games = 50;
    send_drug_suspension_message(player, top);
    // An ASSERT, because both messages are dereferenced below: index 0 is the news, index 1 the
    // mail.
    ASSERT_EQ(database.messages.count(), 2);
    MAIL_MESSAGE *news = database.messages.get(0);
    EXPECT_EQ(news->delivery, 3);
    EXPECT_EQ(news->news_type, 3);
    EXPECT_EQ(news->priority, 1);
    EXPECT_EQ(news->sender_kind, 5);
    EXPECT_EQ(news->sender_id, TOP_TEAM);
    EXPECT_TRUE(news->names_player(player->player_id) && news->names_team(TOP_TEAM) && news->names_league(LEAGUE_ID));
    // Subject and body are joined, so the check holds whichever of them carries the number of
    // games.
    EXPECT_TRUE(suspension_messages_contains(subject(news) + body(news), "50")) << subject(news);
    EXPECT_TRUE(suspension_messages_contains(body(news), "\n\n"));
    MAIL_MESSAGE *mail = database.messages.get(1);
    EXPECT_TRUE(reaches(mail, manager));
    EXPECT_TRUE(suspension_messages_contains(body(mail), "failed a recent drug test")) << body(mail);

    // The order is part of the check: history, team, league. The history entry leaves out the
    // name, the team line starts with his link, and both keep their trailing blank.
    const std::vector<BUFFERED_TXT_LINE> lines = take_buffered_txt_lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].file_type, TXT_FILE_PLAYER_HISTORY);
    EXPECT_EQ(lines[0].text, "[G]Suspended 50 games for failing a drug test. ");
    EXPECT_EQ(lines[1].file_type, TXT_FILE_TEAM_NEWS);
    EXPECT_EQ(lines[1].text, anchor(*player) + " got suspended 50 games for failing a drug test. ");
    EXPECT_EQ(lines[2].file_type, TXT_FILE_LEAGUE_NEWS);
}

TEST_F(SuspensionMessagesTest, AnArguingBatterIsNewsOfHisTeam)
{
    player->suspension_games = 3;
    send_arguing_suspension_message(game.get());
    MAIL_MESSAGE *news = posted();
    EXPECT_EQ(news->sender_id, TOP_TEAM);
    EXPECT_EQ(news->team_ids[0], TOP_TEAM);
    // Only the batter's team is named; the second slot stays 0 although the game has two teams.
    EXPECT_EQ(news->team_ids[1], 0);
    const std::vector<BUFFERED_TXT_LINE> lines = take_buffered_txt_lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "[G]Suspended 3 games after ejection following arguing a strike call.");
    EXPECT_EQ(lines[1].text,
              anchor(*player) + " got suspended 3 games after ejection following arguing a strike call.");
}

TEST_F(SuspensionMessagesTest, BothBrawlersShareGamesAndEntryAndEachTeamTellsOfItsOwn)
{
    player->suspension_games = 6;
    pitcher->suspension_games = 6;
    send_brawl_suspension_message(game.get());
    MAIL_MESSAGE *news = posted();
    EXPECT_EQ(news->sender_id, TOP_TEAM);
    EXPECT_EQ(news->player_ids[0], player->player_id);
    EXPECT_EQ(news->player_ids[1], pitcher->player_id);
    EXPECT_EQ(news->team_ids[0], TOP_TEAM);
    EXPECT_EQ(news->team_ids[1], other->team_id);
    // Both players' summaries follow the body.
    const std::string text = body(news);
    // The second search starts at first + 2, behind the blank line just found, so it cannot match
    // that one again.
    const size_t first = text.find("\n\n");
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(text.find("\n\n", first + 2), std::string::npos) << text;

    const std::vector<BUFFERED_TXT_LINE> lines = take_buffered_txt_lines();
    // Lines are sorted by file type, so only the order within each type is checked, not how the
    // types are interleaved.
    std::vector<std::string> histories;
    std::vector<std::pair<int32_t, std::string>> team_lines;
    for (const BUFFERED_TXT_LINE &line : lines) {
        if (line.file_type == TXT_FILE_PLAYER_HISTORY)
            histories.push_back(line.text);
        if (line.file_type == TXT_FILE_TEAM_NEWS)
            team_lines.emplace_back(line.owner_id, line.text);
    }
    const std::string entry = "[G]Suspended 6 games after ejection following a brawl.";
    EXPECT_EQ(histories, (std::vector<std::string>{entry, entry}));
    ASSERT_EQ(team_lines.size(), 2u);
    const std::string told = " got suspended 6 games after ejection following a brawl.";
    // The owner id pairs each line with a team: top's line tells of the batter, the other team's
    // of the pitcher.
    EXPECT_EQ(team_lines[0], std::make_pair(TOP_TEAM, anchor(*player) + told));
    EXPECT_EQ(team_lines[1], std::make_pair(other->team_id, anchor(*pitcher) + told));
}

TEST_F(SuspensionMessagesTest, AnOwnerChangeTellsEveryoneAndWritesToTheHumanManager)
{
    auto heir = std::make_unique<COACH>();
    // Taken before the move, which leaves heir empty; from then on the database owns the coach.
    COACH *son = heir.get();
    database.add_coach(std::move(heir));
    son->set_first_name(&database, "Rob");
    son->set_last_name(&database, "Rich");
    son->skill_spare_2 = 0;   // patience: unmerciful

    // The last argument selects the story: true tells of a death and a son who inherits, false of
    // a sale.
    send_owner_change_message(top, owner, son, true);
    ASSERT_EQ(database.messages.count(), 2);
    MAIL_MESSAGE *news = database.messages.get(0);
    EXPECT_EQ(news->news_type, 3);
    EXPECT_EQ(news->priority, 3);
    EXPECT_EQ(news->player_ids[0], 0);
    EXPECT_TRUE(news->names_team(TOP_TEAM) && news->names_league(LEAGUE_ID));
    EXPECT_TRUE(suspension_messages_contains(body(news), "unmerciful")) << body(news);
    MAIL_MESSAGE *mail = database.messages.get(1);
    EXPECT_TRUE(reaches(mail, manager));
    EXPECT_EQ(mail->news_type, 0);
    EXPECT_EQ(mail->sender_kind, 0);
    EXPECT_EQ(subject(mail), "Team Owner Changes");
    EXPECT_EQ(body(mail), "Sam,\n\nSad news. You have just been informed that your team owner, Owen Rich, has "
                          "passed away. His son, Rob Rich, will take over the ownership immediately. He wishes you "
                          "all the best and looks forward to a good business relationship.");

    // A manager without a first name; then a computer team, told only as news.
    manager->set_first_name(&database, "");
    // An empty first name leaves the greeting as a bare comma. The count goes from 2 to 4, since
    // this call again adds news and mail.
    send_owner_change_message(top, son, owner, false);
    ASSERT_EQ(database.messages.count(), 4);
    EXPECT_EQ(body(database.messages.get(3)),
              ",\n\nBig news! You have just been informed that your team owner, Rob Rich, has sold the team. The "
              "new owner is Owen Rich. He wishes you all the best and looks forward to a good business relationship.");
    // The other team has no human manager, so this call adds one message instead of two: 5, not 6.
    send_owner_change_message(other, owner, son, false);
    ASSERT_EQ(database.messages.count(), 5);
    EXPECT_TRUE(database.messages.get(4)->is_news());
}
