// game_news_test.cpp - league records, championships and recaps as news.
#include "news/composers/game_news.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/game.h"
#include "model/leagues/association.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/world/game_options.h"
#include "news/composers/feat_messages.h"
#include "news/mail/news_types.h"
#include "platform/ptr_array.h"
#include "support/buffered_txt_lines.h"
#include "support/news_league.h"

namespace {

// Posts league records, titles and recaps from a game between two major clubs and checks who sends
// each message and what it says. The fixture ties the game to its schedule entry, its league and
// both teams, and gives the player one single so that record news has a game to tell. Champions
// are found from the runs of the schedule entry, while the result in the text comes from a playoff
// series that the test adds. The title composers take only the game, so all of this must be set
// before the call.
class GameNewsTest : public NewsLeagueFixture {
protected:
    GameNewsTest()
    {
        install_empty_txt_file_cache();
        other = add_team("Dover", "DOV", "Hawks", LEAGUE_LEVEL_MAJOR);
        holder = &add_player("Old", "Timer", 5, other->team_id);
        scheduled.league_id = LEAGUE_ID;
        game.teams[0] = top;
        game.teams[1] = other;
        game.league = league;
        appearance.result = 6;   // a single
        appearance.inning = 2;
        player->game_at_bat_lines.push_back(&appearance);
    }
    // The appearance is a member here and goes away before the base fixture, so the player's
    // pointer to it is removed first.
    ~GameNewsTest() override
    {
        player->game_at_bat_lines.clear();
        app_state.txt_file_cache.reset();
    }
    // Stores a series with wins in the order of the two teams and hands back a reference to it.
    // The array owns the series, so the reference is good only until the array is cleared.
    PLAYOFF_FIXTURE &add_series(OWNED_PTRARRAY<PLAYOFF_FIXTURE> *fixtures, int32_t first, int32_t second,
                                int first_wins, int second_wins)
    {
        auto fixture = std::make_unique<PLAYOFF_FIXTURE>();
        fixture->team_id0 = first;
        fixture->team_id1 = second;
        fixture->result0 = static_cast<uint8_t>(first_wins);
        fixture->result1 = static_cast<uint8_t>(second_wins);
        // The reference is taken before the move, which leaves the local pointer empty. The object
        // itself stays at the same address.
        PLAYOFF_FIXTURE &kept = *fixture;
        fixtures->add(std::move(fixture));
        return kept;
    }

    TEAM *other = nullptr;
    PLAYER *holder = nullptr;
    SCHEDULED_GAME scheduled;
    GAME_OPTIONS options;
    // The game is built with pointers to the two members above. Members are constructed in the
    // order of declaration, so they have to stay ahead of it.
    GAME game{&scheduled, &options};
    SHORT_BATTING_STATS appearance;
};

}  // namespace

TEST_F(GameNewsTest, EachRecordHasItsTextsAndOnlyHittersTellTheirGame)
{
    struct CASE {
        int code;
        bool hitting;
    };
    const std::string game_text = get_game_plate_appearances_text(*player).c_str();
    // Without this check the rows that expect no game sentence would pass even if the player had
    // none to tell.
    ASSERT_NE(game_text.find("singled in the 2nd"), std::string::npos);
    // The flag says whether the player's plate appearances belong in the story: codes 0, 3, 11 and
    // 14 tell them, while 8, 9, 19 and 20 do not.
    for (const CASE c : {CASE{0, true}, CASE{3, true}, CASE{8, false}, CASE{9, false}, CASE{11, true},
                         CASE{14, true}, CASE{19, false}, CASE{20, false}}) {
        SCOPED_TRACE(c.code);
        send_league_record_message(player, &game, c.code, holder->player_id, 262);
        MAIL_MESSAGE *message = posted();
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->delivery, 3);
        EXPECT_EQ(message->news_type, 0);
        EXPECT_EQ(message->priority, 3);
        EXPECT_EQ(message->sender_kind, 5);
        EXPECT_EQ(message->sender_id, TOP_TEAM);
        EXPECT_EQ(message->player_ids[0], player->player_id);
        // The earlier holder is linked in the body but not entered among the message's players.
        EXPECT_EQ(message->player_ids[1], 0);
        EXPECT_EQ(message->team_ids[0], TOP_TEAM);
        EXPECT_EQ(message->league_ids[0], LEAGUE_ID);
        const std::string text = body(message);
        EXPECT_NE(text.find("262"), std::string::npos) << text;
        EXPECT_NE(text.find(holder->get_link_tag(true).c_str()), std::string::npos) << text;
        // Comparing two truth values tests both directions: the sentence must be there for hitting
        // records and absent for the rest.
        EXPECT_EQ(text.find("singled in the 2nd") != std::string::npos, c.hitting) << text;
        EXPECT_EQ(text.find("#Error"), std::string::npos) << text;
        EXPECT_EQ(subject(message).find("#Error"), std::string::npos) << subject(message);
    }
    // Lists without news (doubles, career saves) send nothing.
    send_league_record_message(player, &game, 1, holder->player_id, 40);
    send_league_record_message(player, &game, 21, holder->player_id, 400);
    expect_none_posted();
}

TEST_F(GameNewsTest, TheChampionIsTheWinnerWithTheSeriesLargerFirst)
{
    // The series is stored with the loser first, 1 to 4, so the text must turn it round to 4-1 to
    // put the winner's games in front.
    add_series(&league->playoff_fixtures, other->team_id, TOP_TEAM, 1, 4);
    // The winner follows from the runs: 5 to 2 gives the title to slot 0, the top team.
    scheduled.runs0 = 5;   // the visitors win
    scheduled.runs1 = 2;
    send_league_champion_message(&game);
    MAIL_MESSAGE *message = posted();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->news_type, 3);
    EXPECT_EQ(message->priority, 3);
    EXPECT_EQ(message->sender_kind, 5);
    EXPECT_EQ(message->sender_id, TOP_TEAM);
    EXPECT_EQ(message->team_ids[0], TOP_TEAM);
    EXPECT_EQ(message->team_ids[1], other->team_id);
    EXPECT_EQ(message->league_ids[0], LEAGUE_ID);
    EXPECT_EQ(message->player_ids[0], 0);
    EXPECT_NE(body(message).find("4-1"), std::string::npos) << body(message);
    EXPECT_EQ(body(message).find("1-4"), std::string::npos) << body(message);
    EXPECT_NE(body(message).find(top->nickname.c_str()), std::string::npos) << body(message);

    // Without the series the text has no result.
    league->playoff_fixtures.clear_elements();
    // 1 run to 2 moves the title to slot 1. The body is then searched for "-1", which would be the
    // trace of a result that has no series behind it.
    scheduled.runs0 = 1;   // now the home team wins
    send_league_champion_message(&game);
    message = posted();
    EXPECT_EQ(message->sender_id, other->team_id);
    EXPECT_EQ(body(message).find("-1"), std::string::npos) << body(message);
    EXPECT_EQ(body(message).find("#Error"), std::string::npos) << body(message);
    EXPECT_EQ(subject(message).find("#Error"), std::string::npos) << subject(message);

    // A league under a parent gets no champion of its own.
    league->parent_league_id = 7;
    send_league_champion_message(&game);
    expect_none_posted();
}

TEST_F(GameNewsTest, TheAssociationChampionNamesTheAssociation)
{
    auto made = std::make_unique<ASSOCIATION>();
    made->association_id = 1;
    made->name.set("Union");
    // Membership is recorded on both sides: the association lists the league, and the league
    // carries the association's id below.
    made->member_leagues = {LEAGUE_ID};
    made->playoffs_active = 1;
    // Kept before the move, because the series is added after the world has taken ownership.
    ASSOCIATION *association = made.get();
    database.world->associations.add(std::move(made));
    league->association_id = 1;
    league->parent_league_id = 7;   // no matter for the association's title
    // The series belongs to the association's own list, not the league's. Slot 1 wins the game 3
    // to 0, and its wins of 2 to 4 read as 4-2.
    add_series(&association->playoff_fixtures, TOP_TEAM, other->team_id, 2, 4);
    scheduled.runs0 = 0;
    scheduled.runs1 = 3;
    send_association_champion_message(&game);
    MAIL_MESSAGE *message = posted();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->news_type, 3);
    EXPECT_EQ(message->sender_id, other->team_id);
    EXPECT_EQ(message->team_ids[0], other->team_id);
    EXPECT_NE(body(message).find("Union"), std::string::npos) << body(message);
    EXPECT_NE(body(message).find("4-2"), std::string::npos) << body(message);
}

TEST_F(GameNewsTest, TheRecapIsPostedAsTypedOnlyWithHeadlineAndText)
{
    // A text without a headline, then a headline without a text: each returns null and posts
    // nothing.
    game.recap_text.set("A close one.");
    EXPECT_EQ(send_game_recap_message(&game), nullptr);
    game.recap_title.set("Reds Edge Hawks");
    game.recap_text.set("");
    EXPECT_EQ(send_game_recap_message(&game), nullptr);
    expect_none_posted();

    // The typed text holds something that looks like a player link, an ampersand and a real
    // player's name, to show that markup typed by hand stays plain text.
    game.recap_text.set("<Al:player#3> & Al Smith won.");
    MAIL_MESSAGE *message = send_game_recap_message(&game);
    ASSERT_NE(message, nullptr);
    // The function returns the stored message itself, which is why the caller can still add links
    // to it afterwards.
    EXPECT_EQ(message, posted());
    EXPECT_EQ(message->delivery, 3);
    EXPECT_EQ(message->news_type, 3);
    EXPECT_EQ(message->priority, 2);
    EXPECT_EQ(message->sender_kind, 5);
    EXPECT_EQ(message->sender_id, TOP_TEAM);
    EXPECT_EQ(message->league_ids[0], LEAGUE_ID);
    EXPECT_EQ(message->team_ids[0], 0);
    EXPECT_EQ(subject(message), "Reds Edge Hawks");
    EXPECT_EQ(body(message), "&lt;Al:player#3&gt; &amp; Al Smith won.");
    // The caller then marks the game's players.
    PTRARRAY players;
    players.add(player);
    add_player_links(message, players);
    // The order matters: the typed tag was escaped before the links were added, so it stays as
    // text, while the plain name "Al Smith" gains a real link with the player's id.
    const std::string marked = body(message);
    EXPECT_EQ(marked.find("<Al:player#3>"), std::string::npos) << marked;
    EXPECT_NE(marked.find(":player#" + std::to_string(player->player_id) + ">"), std::string::npos) << marked;
}
