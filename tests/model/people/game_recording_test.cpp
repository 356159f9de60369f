// game_recording_test.cpp - a scripted game, its calls in the engine's
// order, recorded into the players' season, split and game lines.
#include "model/people/player.h"

#include <gtest/gtest.h>

#include <memory>

#include "model/links/id_change_table.h"
#include "support/recording_league.h"
#include "utilities/game_random.h"

namespace {

// These numbers serve both as the position on a line and as the index into a player's fielding
// experience.
constexpr uint8_t CATCHER = 2;
constexpr uint8_t SHORTSTOP = 6;
constexpr uint8_t SECOND_BASE = 4;

// One event's worth of batting. It sets no game count, so a g found on a line later was put there
// by the recording calls.
BASIC_BATTING_STATS single()
{
    BASIC_BATTING_STATS delta;
    delta.pa = 1;
    delta.ab = 1;
    delta.h = 1;
    return delta;
}

// Like single, it leaves g and gs alone; those must come from the pitcher's appearance and
// recording.
BASIC_PITCHING_STATS strikeout()
{
    BASIC_PITCHING_STATS delta;
    delta.ab = 1;
    delta.k = 1;
    delta.bf = 1;
    delta.ipf = 1;
    return delta;
}

// Counts the lines of one split, so a test can tell a playoff line from a regular one and not just
// how many lines exist.
template <typename LINE> int count_split(const OWNED_PTRARRAY<LINE> &lines, uint8_t split)
{
    int count = 0;
    for (int32_t i = 0; i < lines.count(); ++i)
        count += lines.get(i)->split_id == split ? 1 : 0;
    return count;
}

class GameRecording : public RecordingLeagueFixture {
protected:
    // Starts the game for the batter: set-up, position, appearance.
    void start_batter(PLAYER &batter, const SCHEDULED_GAME &game, uint8_t at_position = SHORTSTOP)
    {
        // The position is set directly before the set-up and once more through set_game_position
        // after it. The started flag must be up before the appearance is recorded, since the tests
        // expect a start on the line.
        batter.game_position = at_position;
        batter.prepare_game_lines(game);
        batter.set_game_position(at_position);
        batter.game_started = 1;
        batter.record_batting_appearance(game, true);
        batter.record_game_fielding(game, true);
    }

    PLAYER &batter = add_player(EAST_TEAM, SHORTSTOP);
    // The last argument tells the two pitchers apart: batting against this one lands in split 2,
    // against the next in split 3.
    PLAYER &lefty = add_player(WEST_TEAM, 1, 2);
    PLAYER &righty = add_player(WEST_TEAM, 1, 1);
};

// The batter faces the left-hander twice, the right-hander once and the left-hander again, with a
// single each time. That gives 4 hits overall, 3 in split 2 and 1 in split 3. The return to the
// left-hander must not count a second game there.
TEST_F(GameRecording, RegularSeasonCountsOneGameOnEachSplitAtItsFirstEvent)
{
    start_batter(batter, *regular_game);
    batter.game_opposing_pitcher = &lefty;
    batter.record_game_batting(single(), *regular_game);
    batter.record_game_batting(single(), *regular_game);
    batter.game_opposing_pitcher = &righty;
    batter.record_game_batting(single(), *regular_game);
    batter.game_opposing_pitcher = &lefty;
    batter.record_game_batting(single(), *regular_game);

    const BASIC_BATTING_STATS *overall = batter.find_season_batting_line(LEAGUE_ID, 1, EAST_TEAM, 1);
    const BASIC_BATTING_STATS *vs_left = batter.find_season_batting_line(LEAGUE_ID, 1, EAST_TEAM, 2);
    const BASIC_BATTING_STATS *vs_right = batter.find_season_batting_line(LEAGUE_ID, 1, EAST_TEAM, 3);
    ASSERT_TRUE(overall && vs_left && vs_right);
    EXPECT_EQ(overall->g, 1);
    EXPECT_EQ(overall->gs, 1);
    EXPECT_EQ(overall->h, 4);
    EXPECT_EQ(overall->year, SEASON);
    EXPECT_EQ(vs_left->g, 1);
    EXPECT_EQ(vs_left->h, 3);
    EXPECT_EQ(vs_right->g, 1);
    EXPECT_EQ(vs_right->h, 1);
    // The game has one line of its own, not divided by the pitcher's hand, so it holds all four
    // hits.
    ASSERT_EQ(batter.game_batting_lines.count(), 1);
    const BASIC_BATTING_STATS *game_line = batter.game_batting_lines.get(0);
    EXPECT_EQ(game_line->game_id, regular_game->game_id);
    EXPECT_EQ(game_line->g, 1);
    EXPECT_EQ(game_line->h, 4);
    EXPECT_EQ(game_line->position, SHORTSTOP);
    const BASIC_FIELDING_STATS *fielding = batter.find_season_fielding_line(LEAGUE_ID, 1, EAST_TEAM, SHORTSTOP);
    ASSERT_TRUE(fielding);
    EXPECT_EQ(fielding->g, 1);
    EXPECT_EQ(batter.played_flag, 1);
}

TEST_F(GameRecording, PlayoffsWriteSplit21AndOtherKindsOnlyGameLines)
{
    // One game kind with the number of lines expected in the season list, and how many of those
    // are in split 21. Equal numbers mean that nothing was written to the ordinary splits.
    struct KIND_CASE {
        SCHEDULED_GAME *game;
        int split_21_lines;
        int season_lines;
    };
    for (const KIND_CASE &kind : {KIND_CASE{playoff_game, 1, 1}, KIND_CASE{spring_game, 0, 0},
                                  KIND_CASE{exhibition_game, 0, 0}, KIND_CASE{allstar_game, 0, 0}}) {
        SCOPED_TRACE(kind.game->game_type);
        // New players for each kind, so lines from the previous kind cannot add to the counts.
        PLAYER &hitter = add_player(EAST_TEAM, SHORTSTOP);
        PLAYER &pitcher = add_player(WEST_TEAM, 1, 2);
        start_batter(hitter, *kind.game);
        hitter.game_opposing_pitcher = &pitcher;
        hitter.record_game_batting(single(), *kind.game);
        // The pitcher goes through the same steps as start_batter by hand: position, set-up,
        // started flag, appearance. Only then is an event recorded.
        pitcher.game_position = 1;
        pitcher.prepare_game_lines(*kind.game);
        pitcher.game_started = 1;
        pitcher.record_pitching_appearance(*kind.game, true);
        pitcher.record_game_pitching(strikeout(), *kind.game, false);
        EXPECT_EQ(hitter.batting_lines.count(), kind.season_lines);
        EXPECT_EQ(count_split(hitter.batting_lines, 21), kind.split_21_lines);
        EXPECT_EQ(pitcher.pitching_lines.count(), kind.season_lines);
        ASSERT_EQ(hitter.game_batting_lines.count(), 1);
        EXPECT_EQ(hitter.game_batting_lines.get(0)->h, 1);
        ASSERT_EQ(pitcher.game_pitching_lines.count(), 1);
        EXPECT_EQ(pitcher.game_pitching_lines.get(0)->k, 1);
        EXPECT_EQ(pitcher.game_pitching_lines.get(0)->gs, 1);
        // Kinds without season lines leave these lists empty, so there is no first line to look
        // at.
        if (kind.season_lines) {
            EXPECT_EQ(hitter.batting_lines.get(0)->g, 1);
            EXPECT_EQ(pitcher.pitching_lines.get(0)->g, 1);
            EXPECT_EQ(pitcher.pitching_lines.get(0)->ipf, 1);
        }
    }
}

TEST_F(GameRecording, ATradedBatterStartsANewLineOneStintHigher)
{
    start_batter(batter, *regular_game);
    batter.record_game_batting(single(), *regular_game);
    // The first game is closed before the team changes, so its lines are finished under the old
    // team. The next start then finds no line for the new team and opens one.
    batter.end_game_lines();
    batter.team_id = EAST_RIVAL;
    start_batter(batter, *second_regular_game);
    batter.record_game_batting(single(), *second_regular_game);

    const BASIC_BATTING_STATS *first = batter.find_season_batting_line(LEAGUE_ID, 1, EAST_TEAM, 1);
    const BASIC_BATTING_STATS *second = batter.find_season_batting_line(LEAGUE_ID, 1, EAST_RIVAL, 1);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->stint, 0);
    // The stint orders a season's teams: 0 for the first, 1 after the trade. The new line starts
    // its own counts, with one game and one hit.
    EXPECT_EQ(second->stint, first->stint + 1);
    EXPECT_EQ(second->g, 1);
    EXPECT_EQ(second->h, 1);
}

TEST_F(GameRecording, BatterVersusPitcherCountsByResultCode)
{
    // A result code with what it should add. Codes 6 to 9 are hits, and 9 is also a home run.
    // Codes 1, 3 and 5 are at-bats without a hit, while 2, 10, 11 and the sacrifice on code 4 add
    // no at-bat.
    struct RESULT_CASE {
        int result;
        bool sacrifice;
        int ab, h, hr;
    };
    const RESULT_CASE cases[] = {
        {1, false, 1, 0, 0}, {2, false, 0, 0, 0}, {3, false, 1, 0, 0}, {4, true, 0, 0, 0},  {5, false, 1, 0, 0},
        {6, false, 1, 1, 0}, {7, false, 1, 1, 0}, {8, false, 1, 1, 0}, {9, false, 1, 1, 1}, {10, false, 0, 0, 0},
        {11, false, 0, 0, 0},
    };
    for (const RESULT_CASE &test : cases) {
        SCOPED_TRACE(test.result);
        // A new hitter for each code, so the line holds that one result and nothing carried over.
        PLAYER &hitter = add_player(EAST_TEAM, SHORTSTOP);
        hitter.record_batter_vs_pitcher(lefty.player_id, test.result, test.sacrifice);
        ASSERT_EQ(hitter.batter_vs_pitcher_lines.count(), 1);
        const INDIVIDUAL_BATTING_STATS *line = hitter.batter_vs_pitcher_lines.get(0);
        EXPECT_EQ(line->opponent_id, lefty.player_id);
        EXPECT_EQ(line->ab, test.ab);
        EXPECT_EQ(line->h, test.h);
        EXPECT_EQ(line->hr, test.hr);
    }
    // Two opponents keep a line each, found again whatever the slot holds.
    batter.record_batter_vs_pitcher(lefty.player_id, 9, false);
    batter.record_batter_vs_pitcher(righty.player_id, 6, false);
    batter.record_batter_vs_pitcher(lefty.player_id, 1, false);
    ASSERT_EQ(batter.batter_vs_pitcher_lines.count(), 2);
    // Lines stand in the order the opponents were first met. The left-hander's has the home run
    // and the later out, two at-bats; the right-hander's has the one hit.
    EXPECT_EQ(batter.batter_vs_pitcher_lines.get(0)->ab, 2);
    EXPECT_EQ(batter.batter_vs_pitcher_lines.get(1)->h, 1);
}

// A search for an opponent's line after its list changed: the kept
// opponent ids must be taken again, so it finds the line a walk of the
// lines finds, and adds none beside it.
TEST(GameRecordingVersusPitcher, TheKeptOpponentIdsFollowEveryChangeOfTheLines)
{
    constexpr int32_t FIRST = 301;
    constexpr int32_t SECOND = 302;
    constexpr int32_t THIRD = 303;
    constexpr int HOME_RUN = 9;
    // Each case changes the list in one way and names the opponent to look for afterwards. The
    // lines start as 301 then 302, so removing the first moves 302 from place 1 to place 0.
    const struct {
        const char *what;
        void (*change)(PLAYER *);
        int32_t opponent;
    } cases[] = {
        {"a line removed", [](PLAYER *p) { p->batter_vs_pitcher_lines.remove(0); }, SECOND},
        {"the lines sorted",
         [](PLAYER *p) {
             // Sorts by descending id, so 302 comes first and 301 moves to place 1. The count
             // stays the same, so a check of the count alone would not notice the change.
             p->batter_vs_pitcher_lines.sort([](const INDIVIDUAL_BATTING_STATS *a, const INDIVIDUAL_BATTING_STATS *b) {
                 return b->opponent_id - a->opponent_id;
             });
         },
         FIRST},
        {"a line replaced",
         [](PLAYER *p) {
             // The count stays at two here as well, but the line at place 0 now belongs to 303,
             // and 301 has none.
             auto line = std::make_unique<INDIVIDUAL_BATTING_STATS>();
             line->opponent_id = THIRD;
             p->batter_vs_pitcher_lines.replace(0, std::move(line));
         },
         THIRD},
        {"the ids renumbered",
         [](PLAYER *p) {
             ID_CHANGE_TABLE table;
             table.add(ID_KIND::PLAYER, THIRD, FIRST);   // FIRST is now THIRD
             // The line object stays where it is and only its opponent id changes, from 301 to
             // 303. Neither the count nor the pointers in the list show it.
             p->apply_changed_ids(&table);
         },
         THIRD},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        PLAYER batter;
        // These two calls create the lines and also run the search once, so ids are already kept
        // when the change comes.
        batter.record_batter_vs_pitcher(FIRST, 1, false);
        batter.record_batter_vs_pitcher(SECOND, 1, false);
        c.change(&batter);
        // With no current line to fall back on, the next call has to search.
        batter.cur_vs_pitcher_line = nullptr;   // as a game's set-up leaves it
        const OWNED_PTRARRAY<INDIVIDUAL_BATTING_STATS> &lines = batter.batter_vs_pitcher_lines;
        const int32_t count = lines.count();
        const INDIVIDUAL_BATTING_STATS *walked = nullptr;
        // A plain walk from the end gives the answer the fast search must match, the newest line
        // of that opponent.
        for (int32_t i = count - 1; i >= 0 && !walked; --i)
            if (lines.get(i)->opponent_id == c.opponent)
                walked = lines.get(i);
        ASSERT_NE(walked, nullptr);
        batter.record_batter_vs_pitcher(c.opponent, HOME_RUN, false);
        EXPECT_EQ(lines.count(), count);
        // The lines began with result 1, which is no home run, so a count of 1 shows that this
        // very line received the new event.
        EXPECT_EQ(walked->hr, 1);
    }
}

// A new opponent's search finds the newest of his lines wherever it lies
// among the ids compared four at a time (an older line of his below it),
// and adds a line only when he has none.
TEST(GameRecordingVersusPitcher, AnOpponentsNewestLineIsFoundAtAnyPlace)
{
    constexpr int32_t WANTED = 500;
    constexpr int HOME_RUN = 9;
    // Counts from 0 to 9 cover an empty list, groups of fewer than four, one and two full groups,
    // and one line left over after two groups.
    for (int32_t count = 0; count <= 9; ++count)
        for (int32_t newest = -1; newest < count; ++newest)   // -1: none of his
            for (const bool older_too : {false, true}) {
                // Places the older line about halfway down: for a newest at 7 it lies at 3, in
                // another group of four. With the newest at 0 or absent there is no room below it,
                // so none is placed.
                const int32_t older = older_too && newest > 0 ? newest / 2 : -1;
                SCOPED_TRACE(testing::Message() << count << " lines, his newest at " << newest << ", older at "
                                                << older);
                PLAYER batter;
                for (int32_t i = 0; i < count; ++i) {
                    auto line = std::make_unique<INDIVIDUAL_BATTING_STATS>();
                    // The other ids run from 100 to 108 and can never equal the wanted 500.
                    line->opponent_id = i == newest || i == older ? WANTED : 100 + i;
                    // Lines are added straight to the list, not through recording, so the search
                    // has to gather their ids itself.
                    batter.batter_vs_pitcher_lines.add(std::move(line));
                }
                batter.record_batter_vs_pitcher(WANTED, HOME_RUN, false);
                const OWNED_PTRARRAY<INDIVIDUAL_BATTING_STATS> &lines = batter.batter_vs_pitcher_lines;
                ASSERT_EQ(lines.count(), newest < 0 ? count + 1 : count);
                // With no line of his, a new one is appended at index count; otherwise his newest
                // one is used. The loop then checks that no other line, the older one included,
                // got the home run.
                const int32_t taken = newest < 0 ? count : newest;
                for (int32_t i = 0; i < lines.count(); ++i)
                    EXPECT_EQ(lines.get(i)->hr, i == taken ? 1 : 0) << "line " << i;
                EXPECT_EQ(lines.get(taken)->opponent_id, WANTED);
            }
}

TEST_F(GameRecording, FieldingGamesCountOncePerPositionAndNeverForTheDesignatedHitter)
{
    start_batter(batter, *regular_game, SHORTSTOP);
    // The player moves from shortstop to second base and back within one game. The second spell at
    // shortstop must find the game already counted there, leaving two lines with one game each.
    batter.set_game_position(SECOND_BASE);
    batter.record_game_fielding(*regular_game, true);
    batter.set_game_position(SHORTSTOP);
    batter.record_game_fielding(*regular_game, true);
    EXPECT_EQ(batter.find_season_fielding_line(LEAGUE_ID, 1, EAST_TEAM, SHORTSTOP)->g, 1);
    EXPECT_EQ(batter.find_season_fielding_line(LEAGUE_ID, 1, EAST_TEAM, SECOND_BASE)->g, 1);
    EXPECT_EQ(batter.fielding_lines.count(), 2);

    // Position 10 is the designated hitter here: he gets no fielding line, yet still counts as
    // having played.
    PLAYER &hitter = add_player(EAST_TEAM, 10);
    start_batter(hitter, *regular_game, 10);
    EXPECT_EQ(hitter.fielding_lines.count(), 0);
    EXPECT_EQ(hitter.played_flag, 1);

    // A position player pitching gets the game at pitcher, no experience.
    PLAYER &mop_up = add_player(EAST_TEAM, SHORTSTOP);
    start_batter(mop_up, *regular_game, 1);
    EXPECT_EQ(mop_up.find_season_fielding_line(LEAGUE_ID, 1, EAST_TEAM, 1)->g, 1);
    EXPECT_EQ(mop_up.fielding_experience[1], 0);
}

TEST_F(GameRecording, FieldingExperienceRules)
{
    // Below 50 every game counts; the exhibition game none.
    PLAYER &rookie = add_player(EAST_TEAM, SHORTSTOP);
    start_batter(rookie, *regular_game);
    EXPECT_EQ(rookie.fielding_experience[SHORTSTOP], 1);
    // The game is closed before the next start, so the exhibition is set up as a game of its own
    // and could have added a second point.
    rookie.end_game_lines();
    start_batter(rookie, *exhibition_game);
    EXPECT_EQ(rookie.fielding_experience[SHORTSTOP], 1);

    // A catcher rated below 10 never learns; experience stops at 200.
    PLAYER &poor_catcher = add_player(EAST_TEAM, CATCHER);
    // Thirty games give a gain every chance to show, even if it depended on a random draw.
    for (int game = 0; game < 30; ++game) {
        start_batter(poor_catcher, *regular_game, CATCHER);
        poor_catcher.end_game_lines();
    }
    EXPECT_EQ(poor_catcher.fielding_experience[CATCHER], 0);
    PLAYER &veteran = add_player(EAST_TEAM, SHORTSTOP);
    veteran.fielding_experience[SHORTSTOP] = 200;
    // High character values favour learning, so it is the limit and not a lack of talent that
    // holds the veteran at 200.
    veteran.personality_work_ethic = 200;
    veteran.personality_intelligence = 200;
    start_batter(veteran, *spring_game);
    EXPECT_EQ(veteran.fielding_experience[SHORTSTOP], 200);

    // A 25-year-old at 120 with work ethic and intelligence 100 gains a
    // point when the draw from 1..600 falls below 400.
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(seed);
        set_game_random_seed(seed);
        // Makes the draw in advance to learn its outcome. The same seed is set again just before
        // the start, so the experience draw must be the first one start_batter makes; an extra
        // draw ahead of it would break this test.
        const bool gains = get_random_number(600) < 400;
        PLAYER &regular = add_player(EAST_TEAM, SHORTSTOP);
        regular.fielding_experience[SHORTSTOP] = 120;
        regular.personality_work_ethic = 100;
        regular.personality_intelligence = 100;
        set_game_random_seed(seed);
        start_batter(regular, *regular_game);
        EXPECT_EQ(regular.fielding_experience[SHORTSTOP], gains ? 121 : 120);
    }
}

TEST_F(GameRecording, PlateAppearanceLinesAreKeptOnlyWhenAsked)
{
    // Position 11 makes this a pinch appearance, which is why the kept line is expected to have
    // its pinch flag set.
    batter.game_position = 11;
    batter.prepare_game_lines(*regular_game);
    SHORT_BATTING_STATS record;
    record.game_id = regular_game->game_id;
    record.result = 6;
    record.player_id = 77;
    // Both calls return a line and add it to the game's own list, but only the one passed true
    // also enters the lasting at_bat_lines.
    SHORT_BATTING_STATS *kept = batter.add_plate_appearance_line(record, true);
    SHORT_BATTING_STATS *dropped = batter.add_plate_appearance_line(record, false);
    ASSERT_TRUE(kept && dropped);
    EXPECT_EQ(kept->pinch, 1);
    // The 77 given in the record is not carried into the stored line.
    EXPECT_EQ(kept->player_id, 0);
    EXPECT_EQ(batter.at_bat_lines.count(), 1);
    EXPECT_EQ(batter.game_at_bat_lines.size(), 2u);
    batter.end_game_lines();
    // Closing the game empties the game's list alone; the kept line stays in at_bat_lines. The
    // dropped one is not touched after this.
    EXPECT_TRUE(batter.game_at_bat_lines.empty());

    // The next set-up for the same game finds the kept line again.
    batter.prepare_game_lines(*regular_game);
    ASSERT_EQ(batter.game_at_bat_lines.size(), 1u);
    // Compares pointers, so the game's list must refer to the kept line itself and not to a copy
    // of it.
    EXPECT_EQ(batter.game_at_bat_lines[0], kept);
}

} // namespace
