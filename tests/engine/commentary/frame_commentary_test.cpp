// frame_commentary_test.cpp - the half inning's end, the game's end, the
// series and the defensive change, told from seeded draws.
#include "engine/commentary/frame_commentary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "commentary_fixture.h"
#include "engine/commentary/crowd.h"
#include "engine/commentary/game_sound.h"
#include "engine/play_framework.h"
#include "model/leagues/association.h"
#include "model/leagues/league_structure.h"
#include "utilities/game_random.h"

namespace {

using LINES = std::vector<std::string>;

class FrameCommentary : public CommentaryFixture {
protected:
    FrameCommentary()
    {
        watched();
        scheduled().runs0 = scheduled().runs1 = 0;
    }
    SCHEDULED_GAME &scheduled() { return *made->scheduled_game; }
    // Side 0 bats in the top half and side 1 in the bottom. The inning belongs to the scheduled
    // game, the sides to the running one, and both must agree for the commentary to name the right
    // half.
    void half(int16_t batting_side, uint8_t inning)
    {
        made->batting_side = batting_side;
        made->fielding_side = static_cast<int16_t>(1 - batting_side);
        scheduled().innings = inning;
    }
    void half_line(int16_t runs, int16_t hits, int16_t errors, int16_t left)
    {
        made->inning_runs = runs;
        made->inning_hits = hits;
        made->inning_errors = errors;
        made->inning_left_on_base = left;
    }
    // The score as it stands after the half's booked runs, so it must fit the runs given to
    // half_line: two runs now and a score of 2-2 mean the batting side came from 0-2.
    void score(uint8_t away, uint8_t home)
    {
        scheduled().runs0 = away;
        scheduled().runs1 = home;
    }
    // The lines of one seeded call.
    template <typename CALL> LINES told(uint32_t seed, CALL call)
    {
        // The multiplication wraps around in 32 bits, which is well defined for unsigned numbers,
        // and moves neighbouring seeds far apart: seed 2 becomes 1013904226. The same seed repeats
        // the same draws, so a failure can be traced again from the number in its message.
        set_game_random_seed(seed * 2654435761u);
        // Lines and cues of an earlier call go first, so the result holds what this call said and
        // nothing else.
        clear_lines();
        made->play_sound_cues.clear_elements();
        call();
        return pbp_lines();
    }
    LINES inning_over(uint32_t seed)
    {
        return told(seed, [&] { comment_inning_over(made.get()); });
    }
    LINES game_over(uint32_t seed)
    {
        return told(seed, [&] { comment_game_over(made.get()); });
    }
    LINES series(uint32_t seed)
    {
        return told(seed, [&] { comment_series_result(made.get()); });
    }
    // The winning side's pitchers, the first with his line of this game.
    PLAYER *pitched(int side, int count, const BASIC_PITCHING_STATS &line)
    {
        // Starts from an empty list, so the number of pitchers used is exactly count. One pitcher
        // means a complete game, two mean a shared one, and the tests below choose between them
        // this way. The count must not exceed the rotation, and with 0 the result is null.
        made->pitchers_used[side].clear_elements();
        const TEAM *team = made->teams[side];
        PLAYER *starter = nullptr;
        for (int i = 0; i < count; ++i) {
            PLAYER *pitcher = database.get_player(team->pitching_staff.rotation[i]);
            if (i == 0) {
                starter = pitcher;
                pitcher->record_game_pitching(line, scheduled(), false);
            }
            made->pitchers_used[side].add(pitcher);
        }
        return starter;
    }
    static std::string name_of(const PLAYER *player) { return player->get_full_name(false).c_str(); }
};

// The openings that fit any half. The third, which names the half and the inning, is compared
// separately where it can occur.
const std::set<std::string> OPENINGS = {"That's three down...", "That retires the side..."};

TEST_F(FrameCommentary, AScorelessTopHalfOpensAndCountsItsNothingAndWritesNoScoreAtNilNil)
{
    half(0, 4);
    half_line(0, 0, 0, 0);
    std::set<std::string> openings;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        const LINES lines = inning_over(seed);
        // The opening, the counts and the runners left. Sixty seeds are enough for the three
        // openings to turn up, and the set comparison below fails if one is missing or a new one
        // appears.
        ASSERT_EQ(lines.size(), 3u);   // no score line at 0-0
        openings.insert(lines[0]);
        EXPECT_EQ(lines[1], "No runs, no hits, no errors...");
        EXPECT_EQ(lines[2], "nobody left on.");
    }
    EXPECT_EQ(openings, (std::set<std::string>{"That's three down...", "That retires the side...",
                                               "The top of the 4th is over..."}));
    // In the bottom half the opening that names the top must not be drawn.
    half(1, 4);
    for (uint32_t seed = 1; seed <= 60; ++seed)
        EXPECT_NE(inning_over(seed)[0], "The top of the 4th is over...");
}

TEST_F(FrameCommentary, TheHalfInningsLineFollowsItsRunsHitsErrorsAndRunnersLeft)
{
    struct CASE {
        const char *what;
        int16_t runs, hits, errors, left;
        uint8_t home_runs;          // before the half, the visitors lead 9-0 so no line ties
        LINES expected;            // after the opening, before the score line
        std::set<std::string> or_else;   // a line that may stand in for the last expected one
    };
    const CASE cases[] = {
        {"scoreless with a hit, errors and the bases loaded", 0, 1, 2, 3, 0,
         {"No runs, one hit, 2 errors...", "they leave the bases loaded."}, {}},
        {"two runs on three hits", 2, 3, 0, 2, 2, {"HOM scores 2 runs on 3 hits."}, {}},
        {"five runs", 5, 1, 0, 1, 5, {"BIG inning!", "HOM scores 5 runs on one hit."}, {}},
        {"seven runs", 7, 0, 0, 0, 7, {"What a huge inning!", "HOM scores 7 runs on 0 hits."}, {}},
        {"one run, not the game's first", 1, 1, 0, 1, 1,
         {"a runner left on...", "but HOM gets a run."}, {"HOM scores a run..."}},
    };
    half(1, 6);
    for (const CASE &c : cases) {
        // The fixed rows give the visitors 9 runs, so the score line after the half is about a
        // lead and stays out of the way of the lines compared here.
        SCOPED_TRACE(c.what);
        half_line(c.runs, c.hits, c.errors, c.left);
        score(9, c.home_runs);
        for (uint32_t seed = 1; seed <= 30; ++seed) {
            const LINES lines = inning_over(seed);
            // The opening takes index 0, so the expected lines start at 1 and the last of them
            // sits at expected.size(). For five runs that is "BIG inning!" at 1 and the sentence
            // with the runs at 2.
            ASSERT_GE(lines.size(), c.expected.size() + 1);
            for (size_t i = 0; i + 1 < c.expected.size(); ++i)
                EXPECT_EQ(lines[1 + i], c.expected[i]);
            const std::string &last = lines[c.expected.size()];
            // Only the last expected line may have an alternative, since one run can be told in
            // two ways.
            EXPECT_TRUE(last == c.expected.back() || c.or_else.count(last)) << last;
            // Once two or more runs are in, the runners left on base go unmentioned, even though
            // these rows have some.
            if (c.runs >= 2) {
                for (const std::string &line : lines)
                    EXPECT_EQ(line.find("left on"), std::string::npos) << line;
            }
        }
    }
}

TEST_F(FrameCommentary, TheGamesFirstRunIsCalledSo)
{
    half(0, 3);
    half_line(1, 2, 0, 0);
    score(1, 0);
    std::set<std::string> said;
    for (uint32_t seed = 1; seed <= 40; ++seed)
        said.insert(inning_over(seed)[2]);
    EXPECT_EQ(said, (std::set<std::string>{"AWY scores the first run of this game.", "AWY gets on the board first."}));
}

TEST_F(FrameCommentary, TheScoreLineTellsATieALevellingAndALead)
{
    struct CASE {
        const char *what;
        int16_t batting_side, runs_now;
        uint8_t away, home;
        std::set<std::string> lines;   // every score line the forms can give
        bool sometimes_silent;
    };
    // The runs of the half decide between the forms. In the row of the lead taken, 4-1 with three
    // runs now means it was 1-1 before; in the row of the lead kept, no run came in and 5-2 is
    // told as unchanged. The second row is there for the singular, "1 run apiece".
    const CASE cases[] = {
        {"still tied", 0, 0, 3, 3,
         {"The game is still tied at 3.", "The score is still tied at 3.", "And it's still tied at 3 runs apiece."},
         true},
        {"still tied at one", 0, 0, 1, 1,
         {"The game is still tied at 1.", "The score is still tied at 1.", "And it's still tied at 1 run apiece."},
         true},
        {"tied up now", 1, 2, 2, 2,
         {"The Club tie the game at 2.", "The Club manage to tie the score at 2.",
          "And the game is now tied at 2 runs apiece."},
         false},
        {"a lead kept", 1, 0, 2, 5,
         {"The Club lead this game, 5-2.", "The score is still 5-2 in favor of the Club.",
          "And AWY still trails, 5-2."},
         false},
        {"a lead taken", 0, 3, 4, 1, {"The Club lead this game, 4-1.", "The score is 4-1 in favor of the Club.",
                                      "AWY is in front, 4-1."},
         false},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.what);
        half(c.batting_side, 5);
        half_line(c.runs_now, c.runs_now, 0, 0);
        score(c.away, c.home);
        std::set<std::string> said;
        bool silent = false;
        for (uint32_t seed = 1; seed <= 80; ++seed) {
            const LINES lines = inning_over(seed);
            // A last line that matches no form counts as silence. For the rows that must always
            // speak, this also catches an unexpected wording, because silent then has to stay
            // false.
            if (c.lines.count(lines.back()))
                said.insert(lines.back());
            else
                silent = true;
        }
        EXPECT_EQ(said, c.lines);
        EXPECT_EQ(silent, c.sometimes_silent);
    }
}

TEST_F(FrameCommentary, ALeaderOrALevellerWithoutNicknameIsNamed)
{
    half(1, 5);
    half_line(2, 2, 0, 0);
    score(2, 5);
    made->teams[1]->nickname.set("");
    // A team without a nickname loses the forms that say "The Club", which leaves one sentence, so
    // each seed must give the same line. HOM scored in this half and is "in front"; in the next
    // part the visitors bat without a run, and the line turns to their deficit.
    for (uint32_t seed = 1; seed <= 20; ++seed)
        EXPECT_EQ(inning_over(seed).back(), "HOM is in front, 5-2.");
    half(0, 5);   // the leader's lead kept in the visitors' half
    half_line(0, 0, 0, 0);
    for (uint32_t seed = 1; seed <= 20; ++seed)
        EXPECT_EQ(inning_over(seed).back(), "And AWY still trails, 5-2.");
    half(1, 5);
    score(5, 5);
    // Three runs now at 5-5 mean HOM came from 2-5 and has just levelled the score.
    half_line(3, 3, 0, 0);
    for (uint32_t seed = 1; seed <= 20; ++seed)
        EXPECT_EQ(inning_over(seed).back(), "HOM tie the game at 5...");
}

TEST_F(FrameCommentary, ALastPlaysRunsCountInTheScore)
{
    half(1, 5);
    half_line(1, 1, 0, 0);
    // The booked score is still 0-0, while the half already counts one run. The commentary has to
    // add the runner in runners_scored to see 1-0; from the booked score alone there would be no
    // first run to tell.
    score(0, 0);
    made->runners_scored.add(hitter(0));   // the play that ended the half, not booked yet
    std::set<std::string> said;
    for (uint32_t seed = 1; seed <= 40; ++seed)
        said.insert(inning_over(seed)[2]);
    EXPECT_EQ(said, (std::set<std::string>{"HOM scores the first run of this game.", "HOM gets on the board first."}));
}

TEST_F(FrameCommentary, ACompleteGameShutoutTellsTheResultThePitcherAndHisStrikeouts)
{
    half(0, 9);
    score(0, 9);
    scheduled().hits0 = 4;
    BASIC_PITCHING_STATS line;
    line.ha = 4;
    line.k = 11;
    line.bf = 31;
    // One pitcher for the home side against a visitors' score of 0 makes a complete game shutout.
    // The expected sentences take the 4 hits and 11 strikeouts from his line.
    const std::string pitcher = name_of(pitched(1, 1, line));
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        const LINES lines = game_over(seed);
        // The first line is a drawn opening and is left unchecked. The other four have fixed
        // places, and only the closing praise has two wordings.
        ASSERT_EQ(lines.size(), 5u);
        EXPECT_EQ(lines[1], "HOM destroys AWY, 9 to 0.");
        EXPECT_EQ(lines[2], pitcher + " has a 4-hit shutout,");
        EXPECT_EQ(lines[3], "striking out 11!");
        EXPECT_TRUE(lines[4] == "What a game he's had!" || lines[4] == "What a game for him!") << lines[4];
    }
}

TEST_F(FrameCommentary, AShutoutByTwoPitchersTellsOnlyTheResult)
{
    half(0, 9);
    score(0, 3);
    // With two pitchers no one has the shutout to himself, so the opening and the result are the
    // whole text. The wording follows the margin: 3-0 "shuts out", 8-0 "destroys".
    pitched(1, 2, BASIC_PITCHING_STATS());
    EXPECT_EQ(game_over(1).size(), 2u);
    EXPECT_EQ(game_over(1)[1], "HOM shuts out AWY, 3 to 0.");
    score(0, 8);
    EXPECT_EQ(game_over(2)[1], "HOM destroys AWY, 8 to 0.");
}

TEST_F(FrameCommentary, OnlyTwentySevenBattersMakeAPerfectGameElseItIsANoHitter)
{
    half(0, 9);
    score(0, 2);
    BASIC_PITCHING_STATS line;
    line.k = 3;
    // Nine innings have 27 outs, so 27 batters without a walk or a hit mean that nobody reached
    // base and stayed there.
    line.bf = 27;
    PLAYER *pitcher = pitched(1, 1, line);
    const std::string name = name_of(pitcher);
    LINES lines = game_over(5);
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[2], name + " HAS PITCHED A PERFECT GAME!");
    EXPECT_EQ(lines[7], "WHAT A GAME!");
    EXPECT_EQ(lines[8], "striking out 3!");
    // The no-hit cheer rides on the pitcher's line.
    ASSERT_EQ(made->play_pbp_lines.get(2)->sounds.count(), 1);
    EXPECT_EQ(made->play_pbp_lines.get(2)->sounds.get(0)->sound_id, GSC_CHEER_HEAVY);

    // Ten innings: more than twenty-seven batters.
    pitcher->cur_game_pitching_line->bf = 30;
    lines = game_over(5);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[2], name + " HAS PITCHED A NO-HITTER!");
    EXPECT_EQ(lines[3], "I DON'T BELIEVE IT!");
    EXPECT_EQ(lines[5], "striking out 3!");
    // A walk spoils it too.
    pitcher->cur_game_pitching_line->bf = 27;
    pitcher->cur_game_pitching_line->bb = 1;
    EXPECT_EQ(game_over(5)[2], name + " HAS PITCHED A NO-HITTER!");
}

TEST_F(FrameCommentary, TheCrowdCheersAHomeWinAndBoosAnAwayWinWithinItsBounds)
{
    struct CASE {
        uint8_t away, home;
        int32_t crowd_base;
        int sound, volume;
    };
    // A home win is cheered at the crowd's level plus 20, within 30 and 80: 50 gives 70, 75 would
    // give 95 and is cut to 80, and 5 would give 25 and is raised to 30. An away win is booed at
    // plus 10: 50 gives 60, and 75 would give 85 and stops at 80.
    const CASE cases[] = {
        {2, 3, 50, GSC_CHEER_HEAVY, 70}, {2, 3, 75, GSC_CHEER_HEAVY, 80}, {2, 3, 5, GSC_CHEER_HEAVY, 30},
        {3, 2, 50, GSC_BOO_LIGHT, 60},   {3, 2, 75, GSC_BOO_LIGHT, 80},
    };
    half(1, 9);
    // Both sides get pitchers, because the winner changes from case to case.
    pitched(0, 2, BASIC_PITCHING_STATS());
    pitched(1, 2, BASIC_PITCHING_STATS());
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.crowd_base);
        score(c.away, c.home);
        made->crowd_base = c.crowd_base;
        made->crowd_excitement = 0;
        game_over(1);
        // The crowd's sound hangs on the opening line, so it comes before the result is told.
        const GAME_PBP *opening = made->play_pbp_lines.get(0);
        ASSERT_EQ(opening->sounds.count(), 1);
        EXPECT_EQ(opening->sounds.get(0)->sound_id, c.sound);
        EXPECT_EQ(opening->sounds.get(0)->volume, c.volume);
    }
}

TEST_F(FrameCommentary, AnyOtherGameIsSummedUpByItsMargin)
{
    struct CASE {
        uint8_t away, home;
        std::set<std::string> verbs;
    };
    // The margins are 1, 7 and 9 runs, one for each group of verbs: a close game, an ordinary win
    // and a rout. Both sides score, so none of these is told as a shutout.
    const CASE cases[] = {
        {4, 3, {"edges", "nips", "squeaks by", "slips by"}},
        {10, 3, {"tops", "defeats", "beats", "downs", "stops"}},
        {12, 3, {"thumps", "dumps", "mauls", "drubs", "demolishes", "clubs", "trounces", "clobbers", "buries",
                 "thrashes", "pounds", "crushes", "hammers", "embarrasses", "routs", "bludgeons"}},
    };
    half(1, 9);
    pitched(0, 1, BASIC_PITCHING_STATS());
    for (const CASE &c : cases) {
        const std::string runs = std::to_string(c.away) + "-" + std::to_string(c.home);
        SCOPED_TRACE(runs);
        score(c.away, c.home);
        std::set<std::string> verbs;
        // The last group has 16 verbs and each must be drawn at least once, hence more seeds than
        // elsewhere.
        for (uint32_t seed = 1; seed <= 150; ++seed) {
            const LINES lines = game_over(seed);
            ASSERT_EQ(lines.size(), 2u);
            // This form has no verb to collect, so it is passed over.
            if (lines[1] == "as AWY takes this one, " + runs + ".")
                continue;
            const std::string prefix = "as AWY ", suffix = " HOM, " + runs + ".";
            ASSERT_EQ(lines[1].rfind(prefix, 0), 0u) << lines[1];
            // Guards the arithmetic below: the lengths are unsigned, and for a line shorter than
            // its frame the difference would wrap around to a huge number. It also makes sure the
            // verb is not empty.
            ASSERT_GT(lines[1].size(), prefix.size() + suffix.size());
            EXPECT_EQ(lines[1].substr(lines[1].size() - suffix.size()), suffix);
            verbs.insert(lines[1].substr(prefix.size(), lines[1].size() - prefix.size() - suffix.size()));
        }
        EXPECT_EQ(verbs, c.verbs);
    }
}

class SeriesCommentary : public FrameCommentary {
protected:
    SeriesCommentary()
    {
        // A best of five between the two teams, so the third win decides it. Of the two rounds, 0
        // is the Semifinal and 1 the Final, and the game on hand is won 2-1 by the home side.
        scheduled().game_type = GT_PLAYOFF;
        league->max_round = 2;
        league->round_names[0].set("Semifinal");
        league->round_names[1].set("Final");
        auto added = std::make_unique<PLAYOFF_FIXTURE>();
        added->team_id0 = AWAY_TEAM;
        added->team_id1 = HOME_TEAM;
        added->best_of = 5;
        // The plain pointer is taken before ownership moves to the league. The object itself stays
        // where it is, so the tests can go on changing the standing through it.
        fixture = added.get();
        league->playoff_fixtures.add(std::move(added));
        half(0, 9);
        score(1, 2);   // the home side wins this one
    }
    // The wins before the game on hand; the commentary adds that game itself. result0 belongs to
    // the away team here, because it is team_id0 of the fixture.
    void standing(uint8_t round, uint8_t away_wins, uint8_t home_wins)
    {
        fixture->round = round;
        fixture->result0 = away_wins;
        fixture->result1 = home_wins;
    }
    PLAYOFF_FIXTURE *fixture = nullptr;
};

TEST_F(SeriesCommentary, TheWinnersStandingAfterThisGameIsTold)
{
    struct CASE {
        uint8_t away_wins, home_wins;
        LINES expected;
    };
    // The home side's win is added to each standing: 1-1 becomes a 2-1 lead, 1-2 a tie at 2-2, and
    // 0-2 a deficit told as 1-2. With two wins already it has its third, which ends the series and
    // sends it to the next round.
    const CASE cases[] = {
        {1, 1, {"HOM is now leading the Semifinal, 2-1!"}},
        {2, 1, {"HOM ties up the Semifinal, it's 2-2 now!"}},
        {2, 0, {"HOM is still trailing in the Semifinal, 1-2!"}},
        {1, 2, {"So HOM wins the Semifinal and advances to the Final!", "Congratulations!"}},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.expected.front());
        standing(0, c.away_wins, c.home_wins);
        EXPECT_EQ(series(1), c.expected);
        EXPECT_EQ(fixture->result1, c.home_wins);   // the posting books the game, not the commentary
    }
}

TEST_F(SeriesCommentary, ClinchingTheLastRoundIsShoutedThreeTimes)
{
    // Round 1 is the last of the two, so the third win has no further round to announce and brings
    // the championship text.
    standing(1, 2, 2);
    const LINES lines = series(1);
    ASSERT_EQ(lines.size(), 4u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(lines[i], "HOM WINS THE FINAL!");
    EXPECT_EQ(lines[3], "Another KVRN season in the books. And this year HOM is the winner! Congratulations!");
}

TEST_F(SeriesCommentary, NoSeriesOrNoPlayoffGameSaysNothing)
{
    standing(0, 1, 1);
    scheduled().game_type = GT_REGULAR;
    EXPECT_TRUE(series(1).empty());
    scheduled().game_type = GT_PLAYOFF;
    // The game is a playoff game again, but the fixture no longer joins these two teams, so no
    // series is found for it.
    fixture->team_id0 = 3;   // another pairing
    EXPECT_TRUE(series(1).empty());
}

TEST_F(SeriesCommentary, TheThirdOutEndsTheHalfInningOrTheGameAndItsSeries)
{
    standing(0, 1, 1);
    made->outs = 3;
    half(0, 8);   // the game goes on
    // These events are written directly and not through told(), so the seed and the clearing are
    // done by hand.
    set_game_random_seed(11);
    clear_lines();
    write_commentary_event(made.get(), CC_HALF_INNING_OVER);
    LINES lines = pbp_lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(OPENINGS.count(lines[0]) || lines[0] == "The top of the 8th is over...") << lines[0];

    // The same event now ends the game: the home side leads 2-1, so the bottom of the ninth is not
    // played. The opening, the result and the series' standing follow one another in this order.
    half(0, 9);   // the home side leads after the top of the ninth
    clear_lines();
    write_commentary_event(made.get(), CC_HALF_INNING_OVER);
    lines = pbp_lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].rfind("as HOM ", 0), 0u) << lines[1];
    EXPECT_EQ(lines[2], "HOM is now leading the Semifinal, 2-1!");
}

TEST_F(SeriesCommentary, WhileTheAssociationsPlayoffsRunItsSeriesAndItsChampionshipAreTold)
{
    auto made_association = std::make_unique<ASSOCIATION>();
    ASSOCIATION *association = made_association.get();
    association->association_id = 1;
    association->max_round = 1;
    association->round_names[0].set("World Series");
    association->playoffs_active = 1;
    // The home side is team_id0 here, the other way round from the league's fixture, so its three
    // wins stand in result0. This game is the fourth, which decides a best of seven, and with
    // max_round 1 it is also the last round.
    auto final_series = std::make_unique<PLAYOFF_FIXTURE>();
    final_series->team_id0 = HOME_TEAM;
    final_series->team_id1 = AWAY_TEAM;
    final_series->best_of = 7;
    final_series->result0 = 3;
    association->playoff_fixtures.add(std::move(final_series));
    world().associations.add(std::move(made_association));
    // Ties the league to the association; its active playoffs then take precedence over the
    // league's own series.
    league->association_id = 1;
    standing(0, 1, 1);   // the league's own series stands aside

    const LINES lines = series(1);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "HOM WINS THE WORLD SERIES!");
    EXPECT_EQ(lines[3], "Another association championship in the books!");
    EXPECT_EQ(lines[4], " And this year HOM is the winner! Congratulations!");   // the last line keeps its blank

    // Once the association's playoffs are off, the same game is told through the league's series
    // again, 1-1 becoming 2-1.
    association->playoffs_active = 0;
    EXPECT_EQ(series(1), LINES{"HOM is now leading the Semifinal, 2-1!"});
}

TEST_F(FrameCommentary, ADefensiveChangeNamesThePositionAndThePlayer)
{
    // Pitcher, catcher and shortstop stand "at" their position, the outfielders "in" theirs.
    const struct {
        int position;
        const char *start;
    } cases[] = {{1, "Now at P: "}, {2, "Now at C: "}, {6, "Now at SS: "}, {7, "Now in LF: "}, {9, "Now in RF: "}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.start);
        clear_lines();
        comment_defensive_change(made.get(), play_event(c.position));
        EXPECT_EQ(pbp_lines(), LINES{c.start + name_of(fielder(c.position)) + "..."});
    }
    // Positions run from 1 to 9. The values just outside and a negative one must give no line.
    for (const int outside : {0, 10, -1}) {
        clear_lines();
        comment_defensive_change(made.get(), play_event(outside));
        EXPECT_TRUE(pbp_lines().empty()) << outside;
    }
}

}   // namespace
