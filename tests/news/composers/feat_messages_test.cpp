// feat_messages_test.cpp - each feat's news, team-news line, history entry,
// accomplishment and morale; the sentence of a batter's plate appearances;
// and the post-game step's mail reaching its composer.
#include "news/composers/feat_messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/game.h"
#include "model/leagues/league_log_records.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/world/game_options.h"
#include "model/people/at_bat_lines.h"
#include "model/people/batting_lines.h"
#include "model/people/person_links.h"
#include "model/people/pitching_lines.h"
#include "support/buffered_txt_lines.h"
#include "support/news_league.h"
#include "utilities/txt_file_cache.h"

namespace {

// Gives the player a game's batting, pitching and plate appearance records and lets the feat
// composers tell it. A composer gets the player, his team, the opponent and a game, and reads the
// figures through pointers held by the player. What it leaves behind is checked in several places:
// the message, the buffered text lines, the league's accomplishments and the player's morale. The
// tests take the buffered lines out after a send so that they do not count towards the next one.
class FeatMessagesTest : public NewsLeagueFixture {
protected:
    FeatMessagesTest()
    {
        other = add_team("Dover", "DOV", "Hawks", LEAGUE_LEVEL_MAJOR);
        pitcher = &add_player("Cy", "Young", 1, other->team_id);
        // The composers write team news, league news and history lines, so the cache has to exist
        // before the first send.
        install_empty_txt_file_cache();
        player->cur_game_batting_line = &batting;
        player->cur_game_pitching_line = &pitching;
    }
    // The records are members of this class and are destroyed before the base fixture. The
    // player's pointers to them are cleared first, so that none is left dangling while the base is
    // torn down.
    ~FeatMessagesTest() override
    {
        player->cur_game_batting_line = nullptr;
        player->cur_game_pitching_line = nullptr;
        player->game_at_bat_lines.clear();
        app_state.txt_file_cache.reset();
    }
    // Adds one plate appearance against the opposing pitcher to those already recorded for this
    // game.
    void appeared(uint8_t result, uint8_t rbi, uint8_t inning)
    {
        SHORT_BATTING_STATS appearance;
        appearance.result = result;
        appearance.rbi = rbi;
        appearance.inning = inning;
        appearance.opponent_player_id = pitcher->player_id;
        appearances.push_back(appearance);
        // Adding to the vector may move its elements and invalidate every pointer handed out
        // before, so the player's list is emptied and filled again from the start.
        player->game_at_bat_lines.clear();
        for (SHORT_BATTING_STATS &kept : appearances)
            player->game_at_bat_lines.push_back(&kept);
    }
    std::string link_of(const PLAYER &p) const { return std::string(p.get_link_tag(true).c_str()); }

    TEAM *other = nullptr;
    PLAYER *pitcher = nullptr;
    BASIC_BATTING_STATS batting;
    BASIC_PITCHING_STATS pitching;
    // Owns the records that the player's list points to. After a clear() that list is stale until
    // the next appeared() rebuilds it, so add an appearance before asking for the text again.
    std::vector<SHORT_BATTING_STATS> appearances;
};

// One row of the feat table: the composer, the game line it reads and all it should leave behind.
// A row fills either the pitching or the batting line; the other stays at its defaults.
struct FEAT_CASE {
    const char *name;
    void (*composer)(PLAYER *, TEAM *, TEAM *, GAME *);
    BASIC_PITCHING_STATS pitching;
    BASIC_BATTING_STATS batting;
    uint8_t priority;
    int accomplishment;                    // -1: none
    // Hitters store hits, at-bats, home runs and RBI: the cycle's batted(5, 4, 1, 1, 1, 3, 2)
    // becomes {4, 5, 1, 3}. Leave out the opponent here, as the test appends it.
    std::vector<int16_t> values;           // the first four; the fifth is the opponent
    // "%ot" stands for the opponent's link, which is known only once the test runs.
    const char *line;                      // after the player's anchor; null: no line
    int morale;                            // the whole change
};

BASIC_PITCHING_STATS pitched(int16_t ip, int16_t hits, int16_t strikeouts, int16_t walks)
{
    BASIC_PITCHING_STATS line;
    line.ip = ip;
    line.ha = hits;
    line.k = strikeouts;
    line.bb = walks;
    return line;
}

// Doubles, triples and home runs are part of h. The cycle has 4 hits with one of each, which
// leaves one single.
BASIC_BATTING_STATS batted(int16_t ab, int16_t h, uint8_t d, uint8_t t, uint8_t hr, int16_t rbi, int16_t r)
{
    BASIC_BATTING_STATS line;
    line.ab = ab;
    line.h = h;
    line.d = d;
    line.t = t;
    line.hr = hr;
    line.rbi = rbi;
    line.r = r;
    return line;
}

}  // namespace

TEST_F(FeatMessagesTest, EachFeatWritesItsRow)
{
    // The two pitching feats share kind 5 and store innings, walks, strikeouts and a flag: {9, 0,
    // 11, 1} is the perfect game and {9, 3, 8, 0} the no-hitter. The composer for big games serves
    // two rows, and only six hits count as an accomplishment.
    const FEAT_CASE cases[] = {
        {"perfect", send_perfect_game_message, pitched(9, 0, 11, 0), {}, 3, 5, {9, 0, 11, 1},
         " pitches a PERFECT GAME against the %ot, striking out 11 hitters!", 350},
        {"no-hitter", send_no_hitter_message, pitched(9, 0, 8, 3), {}, 3, 5, {9, 3, 8, 0},
         " pitches a NO-HITTER against the %ot with 8 strikeouts and 3 BB allowed!", 300},
        {"shutout", send_shutout_message, pitched(9, 4, 7, 2), {}, 2, -1, {},
         " pitches a 4-hit shutout against the %ot with 7 strikeouts and 2 BB allowed!", 50},
        {"strikeouts", send_strikeout_game_message, pitched(8, 5, 16, 1), {}, 2, -1, {},
         " strikes out 16 against the %ot.", 40},
        {"five homers", send_multi_homer_message, {}, batted(6, 5, 0, 0, 5, 9, 5), 3, 1, {5, 6, 5, 9},
         " hits 5 home runs against the %ot, going 5-6 with 9 RBI and 5 runs scored!", 50},
        {"three homers", send_three_homer_message, {}, batted(4, 3, 0, 0, 3, 4, 3), 2, 1, {3, 4, 3, 4},
         " hits three home runs against the %ot, going 3-4 with 4 RBI and 3 runs scored!", 50},
        {"cycle", send_cycle_message, {}, batted(5, 4, 1, 1, 1, 3, 2), 2, 4, {4, 5, 1, 3},
         " hits for the CYCLE, going 4-5 against the %ot, with 3 RBI and 2 runs scored.", 150},
        {"five hits", send_big_game_message, {}, batted(5, 5, 1, 0, 1, 3, 2), 2, -1, {},
         " goes 5-5 against the %ot, with 1 2B, 1 HR, 3 RBI and 2 R.", 50},
        {"six hits", send_big_game_message, {}, batted(6, 6, 0, 2, 0, 1, 1), 2, 2, {6, 6, 0, 1},
         " goes 6-6 against the %ot, with 2 3B, 1 RBI and 1 R.", 100},
        {"streak", send_hitting_streak_message, {}, batted(4, 1, 0, 0, 0, 0, 0), 2, -1, {}, nullptr, 0},
        {"streak ended", send_hitting_streak_ended_message, {}, batted(4, 0, 0, 0, 0, 0, 0), 3, -1, {}, nullptr, 0},
    };
    const std::string anchor = get_person_html_link(*player).c_str();
    const std::string opponent = other->get_html_link(true).c_str();
    for (const FEAT_CASE &c : cases) {
        SCOPED_TRACE(c.name);
        pitching = c.pitching;
        batting = c.batting;
        // Emptied for each row, so that a count of 0 or 1 speaks of this feat alone.
        league->accomplishments.clear_elements();
        // Morale adds up from row to row, so the value before the send is kept and only the
        // difference is compared.
        const int16_t morale = player->morale_player_performance;
        c.composer(player, top, other, nullptr);

        MAIL_MESSAGE *message = posted();
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->delivery, 3);
        EXPECT_EQ(message->news_type, 4);
        EXPECT_EQ(message->priority, c.priority);
        EXPECT_EQ(message->sender_kind, 5);
        EXPECT_EQ(message->sender_id, TOP_TEAM);
        EXPECT_EQ(message->player_ids[0], player->player_id);
        EXPECT_EQ(message->team_ids[0], TOP_TEAM);
        EXPECT_EQ(message->team_ids[1], other->team_id);
        // The same league twice.
        EXPECT_EQ(message->league_ids[0], LEAGUE_ID);
        EXPECT_EQ(message->league_ids[1], LEAGUE_ID);
        EXPECT_NE(body(message).find("\n\n"), std::string::npos);

        if (c.accomplishment < 0) {
            EXPECT_EQ(league->accomplishments.count(), 0);
        } else {
            ASSERT_EQ(league->accomplishments.count(), 1);
            const LEAGUE_ACCOMPLISHMENT *done = league->accomplishments.get(0);
            EXPECT_EQ(done->kind, c.accomplishment);
            EXPECT_EQ(done->team_id, TOP_TEAM);
            EXPECT_EQ(done->year, 2031);
            const std::vector<int16_t> values(done->values, done->values + 5);
            std::vector<int16_t> expected = c.values;
            // The fifth value is the opposing team's id, narrowed to the 16 bits in which the
            // values are stored.
            expected.push_back(static_cast<int16_t>(other->team_id));
            EXPECT_EQ(values, expected);
        }
        EXPECT_EQ(player->morale_player_performance - morale, c.morale);

        // Taking the lines on every pass, even when none is expected, keeps the count below to a
        // single feat.
        const std::vector<BUFFERED_TXT_LINE> lines = take_buffered_txt_lines();
        if (!c.line) {
            EXPECT_TRUE(lines.empty());
            continue;
        }
        std::string line = c.line;
        // Each line in the table must contain the placeholder: without it find() returns npos and
        // replace() throws.
        line.replace(line.find("%ot"), 3, opponent);
        // The count has to hold before the lines are indexed. They come in a fixed order: team
        // news, league news, then the player's history.
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[0].file_type, TXT_FILE_TEAM_NEWS);
        EXPECT_EQ(lines[0].text, anchor + line);
        EXPECT_EQ(lines[1].file_type, TXT_FILE_LEAGUE_NEWS);
        EXPECT_EQ(lines[2].file_type, TXT_FILE_PLAYER_HISTORY);
        // The history entry has no name in front, so the leading space goes and the first letter
        // becomes a capital: " strikes out 16" turns into "[A]Strikes out 16". The cast keeps
        // toupper() defined for characters with a negative value.
        std::string history = line.substr(1);
        history[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(history[0])));
        EXPECT_EQ(lines[2].text, "[A]" + history);
    }
}

// A temporary player leaves out the accomplishment and the history line, so two lines remain of
// the usual three. The morale gain is 150, against 300 for the no-hitter in the table test.
TEST_F(FeatMessagesTest, APlayerKeepingNoHistoryGetsTheNewsAndLineButNoEntry)
{
    player->temporary_player = 1;
    pitching = pitched(9, 0, 10, 1);
    send_no_hitter_message(player, top, other, nullptr);
    EXPECT_NE(posted(), nullptr);
    EXPECT_EQ(league->accomplishments.count(), 0);
    EXPECT_EQ(player->morale_player_performance, 150);   // the composer's own bonus only
    const std::vector<BUFFERED_TXT_LINE> lines = take_buffered_txt_lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].file_type, TXT_FILE_TEAM_NEWS);
    EXPECT_EQ(lines[1].file_type, TXT_FILE_LEAGUE_NEWS);
}

TEST_F(FeatMessagesTest, TheStreakMessageTellsTheStreakAndTheGame)
{
    // Twenty-five games in a row with a hit build the streak whose length the subject and body
    // must quote.
    for (int game = 0; game < 25; ++game)
        player->update_streak(0, LEAGUE_ID, true);
    batting = batted(4, 1, 0, 0, 0, 0, 0);
    appeared(6, 0, 2);
    send_hitting_streak_message(player, top, other, nullptr);
    MAIL_MESSAGE *message = posted();
    EXPECT_NE(subject(message).find("25"), std::string::npos) << subject(message);
    const std::string text = body(message);
    EXPECT_NE(text.find("25"), std::string::npos) << text;
    // The sentence about the game stands in a paragraph of its own, between a line break and a
    // blank line.
    EXPECT_NE(text.find("\n" + link_of(*player) + " singled in the 2nd.\n\n"), std::string::npos) << text;
}

TEST_F(FeatMessagesTest, PlateAppearancesMakeOneSentence)
{
    // With no appearances the text is one space, not an empty string.
    EXPECT_EQ(std::string(get_game_plate_appearances_text(*player).c_str()), " ");

    // Results 1, 9 and 2 read as strikeout, home run and walk. The player is named once, commas
    // part the clauses, "and" comes before the last, and the pitcher is named with the home run.
    appeared(1, 0, 1);
    appeared(9, 2, 4);
    appeared(2, 0, 7);
    EXPECT_EQ(std::string(get_game_plate_appearances_text(*player).c_str()),
              link_of(*player) + " struck out in the 1st, hit a two-run home run off " + link_of(*pitcher)
                  + " in the 4th and walked in the 7th.");

    // A bases-loaded walk; a single credited with four runs and an outcome
    // the sentence has no words for are left out.
    appearances.clear();
    // Four appearances give two clauses. The dropped ones in the middle leave no stray comma, and
    // "and" joins the two that remain.
    appeared(2, 1, 3);
    appeared(6, 4, 5);
    appeared(3, 0, 6);
    appeared(9, 4, 8);
    EXPECT_EQ(std::string(get_game_plate_appearances_text(*player).c_str()),
              link_of(*player) + " walked in a run in the 3rd and hit a GRAND SLAM off " + link_of(*pitcher)
                  + " in the 8th.");

    // When every appearance is left out the result is the same single space as for none at all.
    appearances.clear();
    appeared(6, 4, 5);
    EXPECT_EQ(std::string(get_game_plate_appearances_text(*player).c_str()), " ");
}

TEST_F(FeatMessagesTest, ThePostGameMailReachesTheComposerOfItsKind)
{
    SCHEDULED_GAME scheduled;
    scheduled.league_id = LEAGUE_ID;
    GAME_OPTIONS options;
    GAME game(&scheduled, &options);
    // The player's team sits in the second slot, so the checks below pass only if club and
    // opponent are worked out from the player and not from the slot order.
    game.teams[0] = other;
    game.teams[1] = top;
    pitching = pitched(9, 3, 9, 2);
    send_post_game_mail(PGM_SHUTOUT, &game, player, 0, 3);
    MAIL_MESSAGE *message = posted();
    EXPECT_EQ(message->sender_id, TOP_TEAM);
    EXPECT_EQ(message->team_ids[1], other->team_id);
    // The result is dropped on purpose; the call only empties the buffer before the next send.
    take_buffered_txt_lines();

    // A career milestone: its kind and mark, the sides as club and
    // opponent; a kind without news posts nothing.
    send_post_game_mail(PGM_CAREER_MILESTONE, &game, player, 10, 2000);
    message = posted();
    EXPECT_EQ(message->sender_id, TOP_TEAM);
    EXPECT_EQ(message->team_ids[0], TOP_TEAM);
    EXPECT_EQ(message->team_ids[1], other->team_id);
    EXPECT_NE(subject(message).find("2000"), std::string::npos) << subject(message);
    take_buffered_txt_lines();
    // Kind 10 above has news and kind 12 has none, whatever its mark.
    send_post_game_mail(PGM_CAREER_MILESTONE, &game, player, 12, 1000);
    expect_none_posted();
}
