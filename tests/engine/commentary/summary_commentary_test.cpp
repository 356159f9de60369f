// summary_commentary_test.cpp - what is said once a plate appearance is
// settled, from seeded draws; and the placeholders of the fixed sentences.
#include "engine/commentary/summary_commentary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/commentary/phrase_fill.h"
#include "engine/commentary/summary_sentences.h"
#include "engine/play_framework.h"
#include "model/people/small_player_records.h"
#include "radio_fixture.h"

namespace {

using LINES = std::vector<std::string>;

// Checks fill_phrase by itself, then what comment_plate_appearance_summary says after a settled
// plate appearance. Most tests set the score, the statistics and the runners who scored, call
// summary() with many seeds, and look each telling up among the ways a sentence list allows.
// told_ways and shown work those out by filling every sentence and cutting it as the play-by-play
// would. Recorded statistics add up from call to call, so cases that need exact counts open the
// lines afresh, while runs on the board stay as they were before the play.
TEST(FillPhrase, EachPlaceholderTakesItsValueOnceAtItsFirstPlace)
{
    struct CASE {
        const char *sentence;
        std::string expected;
    };
    const CASE cases[] = {
        {"%n has his %hnr RBI, %h in all.", "Smith has his 100th RBI, 100 in all."},
        {"%h before %hnr", "100 before 100th"},
        {"%n and %n", "Smith and %n"},               // a second place keeps its placeholder
        {"%rsingle by %n", "2-run single by Smith"},  // a placeholder may run into a word
        {"%z stays, %t goes", "%z stays,  goes"},     // unknown stays; a null value is nothing
        {"", ""},
    };
    // One buffer for every case, so each call must replace what the last one left; the empty
    // sentence at the end would show a leftover.
    VOND_STRING out;
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.sentence);
        // %hnr stands before %h in the list because %h is also the beginning of %hnr.
        fill_phrase(&out, c.sentence,
                    {{"%n", "Smith"}, {"%hnr", "100th"}, {"%h", "100"}, {"%r", "2-run "}, {"%t", nullptr}});
        EXPECT_EQ(out.c_str(), c.expected);
    }
    // A value is never read again for placeholders.
    fill_phrase(&out, "%n hits %h", {{"%n", "%h"}, {"%h", "5"}});
    // The %h that came in as the value of %n stays, and the 5 goes to the sentence's own %h.
    // Reading values again would give "5 hits %h".
    EXPECT_STREQ(out.c_str(), "%h hits 5");
}

// A sentence as the play-by-play shows it: cut at "(nl)", blanks run
// together, "..." after a line without its own stop.
LINES shown(const std::string &sentence)
{
    LINES lines;
    size_t start = 0;
    for (;;) {
        const size_t cut = sentence.find("(nl)", start);
        // Without a further "(nl)" the count is npos and the piece runs to the end of the
        // sentence.
        std::string line = sentence.substr(start, cut == std::string::npos ? std::string::npos : cut - start);
        std::string single;
        // Drops a blank that follows a blank. Empty values leave such gaps: a "%t" filled with
        // nothing in "stays, %t goes" leaves two in a row.
        for (const char c : line)
            if (!(c == ' ' && !single.empty() && single.back() == ' '))
                single += c;
        while (!single.empty() && single.front() == ' ')
            single.erase(single.begin());
        while (!single.empty() && single.back() == ' ')
            single.pop_back();
        // A piece shorter than two characters makes no line, so an empty sentence becomes an empty
        // list, which is how a pick that says nothing is matched.
        if (single.size() >= 2) {
            if (std::string(".,!?").find(single.back()) == std::string::npos)
                single += "...";
            lines.push_back(single);
        }
        // Checked after the piece has been added, so the text behind the last "(nl)" is not lost.
        if (cut == std::string::npos)
            return lines;
        // Skips the four characters of "(nl)".
        start = cut + 4;
    }
}

// Every way the list can be told with the values.
template <size_t N>
std::set<LINES> told_ways(const char *const (&list)[N], std::initializer_list<PHRASE_VALUE> values)
{
    // Each entry is a complete telling. A two-line sentence is matched as a pair, and one of its
    // lines alone does not count.
    std::set<LINES> ways;
    VOND_STRING out;
    for (const char *sentence : list) {
        fill_phrase(&out, sentence, values);
        ways.insert(shown(out.c_str()));
    }
    return ways;
}

// Puts a batter, a pitcher and a neutral game in place, and offers small helpers for the score,
// the runs and the statistics. The batter plays position 8, so the lines for pitchers at bat stay
// away, and the hit counts of 5 keep the first-hit line out until a test lowers them.
class SummaryCommentary : public RadioFixture {
protected:
    SummaryCommentary()
    {
        made->pitcher = fielder(1);
        batter()->position = 8;
        // No side's first hit, no streak and no cycle unless a test asks.
        scheduled().hits0 = scheduled().hits1 = 5;
        scheduled().game_type = GT_REGULAR;
    }
    SCHEDULED_GAME &scheduled() { return *made->scheduled_game; }
    PLAYER *batter() const { return made->batter; }
    PLAYER *pitcher() const { return made->pitcher; }
    std::string batter_name() const { return batter()->get_full_name(false).c_str(); }
    std::string pitcher_name() const { return pitcher()->get_full_name(false).c_str(); }
    // The runs are those before the play; what scores on it is given separately through scoring().
    void situation(int16_t batting_side, uint8_t inning, uint8_t away, uint8_t home)
    {
        made->batting_side = batting_side;
        // Kept as the opposite of the batting side, so the two can never disagree.
        made->fielding_side = static_cast<int16_t>(1 - batting_side);
        scheduled().innings = inning;
        scheduled().runs0 = away;
        scheduled().runs1 = home;
    }
    // Runners who crossed the plate on the play, the batter last.
    void scoring(int runs, bool batter_too = false)
    {
        // Cleared first, so repeated calls in a seed loop do not pile up runners.
        made->runners_scored.clear_elements();
        // The batter is included in the number of runs: scoring(4, true) adds three runners and
        // then him, and scoring(1, true) just him.
        for (int i = 0; i < runs - (batter_too ? 1 : 0); ++i)
            made->runners_scored.add(hitter(5 + i));
        if (batter_too)
            made->runners_scored.add(batter());
    }
    // Added to the batter's lines of this game and of the season.
    void batted(const BASIC_BATTING_STATS &line) { batter()->record_game_batting(line, scheduled()); }
    void batted_in(int16_t runs)
    {
        // Carries nothing but the runs; because it is added to his lines, batting in 98 and then 2
        // would leave 100.
        BASIC_BATTING_STATS line;
        line.rbi = runs;
        batted(line);
    }
    void hits_today(int16_t hits, uint8_t doubles, uint8_t triples, uint8_t home_runs)
    {
        BASIC_BATTING_STATS line;
        // The total of all hits, the extra-base ones included, so four hits with one of each
        // extra-base kind leave one single.
        line.h = hits;
        line.d = doubles;
        line.t = triples;
        line.hr = home_runs;
        batted(line);
    }
    // Every line of the player gone, his slots first, and this game's
    // lines opened afresh.
    void without_lines(PLAYER *player)
    {
        // The game slots are let go before the lists are emptied, so that they do not refer to
        // lines already gone.
        player->end_game_lines();
        player->batting_lines.clear_elements();
        player->game_batting_lines.clear_elements();
        player->pitching_lines.clear_elements();
        player->game_pitching_lines.clear_elements();
        this_game_only(player);
    }
    // Only this game's lines opened afresh; his season lines stay.
    void this_game_only(PLAYER *player)
    {
        player->end_game_lines();
        player->game_batting_lines.clear_elements();
        player->game_pitching_lines.clear_elements();
        // The pitcher's game is reopened as a pitching appearance, any other player's as a batting
        // appearance; afterwards the game line exists and can be added to.
        if (player == pitcher())
            player->record_pitching_appearance(scheduled(), true);
        else
            player->record_batting_appearance(scheduled(), true);
    }
    void pitched(const BASIC_PITCHING_STATS &line) { pitcher()->record_game_pitching(line, scheduled(), false); }
    LINES summary(uint32_t seed, int outcome)
    {
        // Everything is cleared and reseeded first, so the result holds this one call's lines.
        // Statistics and runners_scored are left as the test set them.
        fresh(seed);
        comment_plate_appearance_summary(made.get(), play_event(outcome));
        return told();
    }
};

// The three ways of saying two runs. The blank at the end lets the word for the hit follow
// directly.
const std::initializer_list<const char *> TWO_RUN_WORDS = {"2-RBI ", "two-run ", "2-run "};

TEST_F(SummaryCommentary, AHitThatWinsTiesOrScoresDrawsItsOwnList)
{
    struct CASE {
        const char *what;
        int outcome;
        int16_t batting_side;
        uint8_t inning, away, home;
        // A plain pointer, because the lists differ in length; the length travels beside it in
        // count.
        const char *const *list;
        size_t count;
        // The text to be replaced by run word and hit together. The tying list and the run-scoring
        // list are written with "single" even for a double or triple, so the whole "%rsingle"
        // gives way.
        const char *placeholder;
        bool runs_batted_in_line;   // the batter reaches 100 on the play
    };
    // Two runs score each time. From 3 to 4 behind, the home side wins 5 to 4 in the ninth, while
    // in the eighth the same hit merely scores runs. The visitors' 2 + 2 and the home side's 3 + 2
    // tie at 4 and at 5.
    const CASE cases[] = {
        {"bases-loaded single one run behind in the ninth", PA_SINGLE, 1, 9, 4, 3, HIT_WALK_OFF,
         std::size(HIT_WALK_OFF), "%rsingle", false},
        {"the same in the eighth", PA_SINGLE, 1, 8, 4, 3, HIT_SCORES_RUNS, std::size(HIT_SCORES_RUNS), "%rsingle",
         true},
        {"a walk-off double", PA_DOUBLE, 1, 11, 6, 5, DOUBLE_WALK_OFF, std::size(DOUBLE_WALK_OFF), "%rdouble", false},
        {"a two-run double that ties it in the top of the ninth", PA_DOUBLE, 0, 9, 2, 4, HIT_TIES_GAME,
         std::size(HIT_TIES_GAME), "%rsingle", false},
        {"a tying triple in the bottom of the ninth", PA_TRIPLE, 1, 9, 5, 3, HIT_TIES_GAME, std::size(HIT_TIES_GAME),
         "%rsingle", false},
    };
    // With the two runs of the play he reaches 98 + 2 = 100, but just the eighth-inning case
    // expects a line about it.
    batted_in(98);
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.what);
        situation(c.batting_side, c.inning, c.away, c.home);
        scoring(2);
        static constexpr const char *KINDS[] = {"single", "double", "triple"};
        std::vector<std::string> kept;
        // Builds "2-RBI double", "two-run double" and "2-run double" for a double. The index
        // relies on single, double and triple having consecutive outcome numbers.
        for (const char *run : TWO_RUN_WORDS)
            kept.push_back(std::string(run) + KINDS[c.outcome - PA_SINGLE]);
        std::set<LINES> ways;
        // The tied score equals what the other side already has: the visitors' runs when the home
        // side bats, otherwise the home side's.
        const std::string name = batter_name(), tied = std::to_string(c.batting_side ? c.away : c.home);
        VOND_STRING out, with_word;
        for (size_t i = 0; i < c.count; ++i)
            for (const std::string &word : kept) {
                // Filled in two steps, since the hit's wording differs from turn to turn while the
                // name and the score stay the same for the whole case.
                fill_phrase(&with_word, c.list[i], {{c.placeholder, word.c_str()}});
                fill_phrase(&out, with_word.c_str(), {{"%n", name.c_str()}, {"%t", tied.c_str()}});
                ways.insert(shown(out.c_str()));
            }
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            SCOPED_TRACE(seed);
            LINES lines = summary(seed, c.outcome);
            ASSERT_FALSE(lines.empty());
            if (c.runs_batted_in_line) {
                ASSERT_GE(lines.size(), 2u);
                EXPECT_NE(lines.back().find("100"), std::string::npos) << lines.back();
                // Removed so that what remains can be compared with the list's own sentences.
                lines.pop_back();
            }
            EXPECT_TRUE(ways.count(lines)) << lines.front();
        }
    }
}

TEST_F(SummaryCommentary, ARunOnAnErrorHasNoRunWordButItsRunsBattedInCountUnlessTheyEarnNone)
{
    situation(1, 5, 6, 1);
    batted_in(20);
    const std::string name = batter_name();
    // An error on the play leaves the run word empty, so just the bare hit is named.
    const std::set<LINES> ways = told_ways(HIT_SCORES_RUNS, {{"%n", name.c_str()}, {"%r", ""}});
    struct CASE {
        int runs;
        bool no_rbi_first_run;
        int32_t total;
    };
    // Starting from 20: one run makes 21; one run that earns nothing leaves 20; two runs of which
    // the first earns nothing make 21.
    for (const CASE &c : {CASE{1, false, 21}, CASE{1, true, 20}, CASE{2, true, 21}}) {
        SCOPED_TRACE(c.total);
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            scoring(c.runs);
            made->error_on_play = 1;
            made->no_rbi_first_run = c.no_rbi_first_run ? 1 : 0;
            LINES lines = summary(seed, PA_SINGLE);
            // A line on his runs batted in may follow by the draw, so the first line alone is
            // compared.
            lines.resize(1);
            EXPECT_TRUE(ways.count(lines)) << lines.front();
            // Rebuilt from the lines at every call: a repeat counts the play once.
            EXPECT_EQ(batter()->batting_totals.rbi, c.total);
        }
    }
}

TEST_F(SummaryCommentary, TheRunsBattedInLineComesAlwaysAtAHundredSometimesAboveFifteenNeverAtFifteen)
{
    // One run makes it 2 to 6, so the hit neither ties nor wins the game.
    situation(0, 3, 1, 6);
    struct CASE {
        int16_t before;
        int least, most;   // lines in 60 draws
    };
    // One run is driven in each time: 99 + 1 = 100 is told in all 60 draws, 98 + 1 = 99 in some of
    // them, 14 + 1 = 15 in none.
    for (const CASE &c : {CASE{99, 60, 60}, CASE{98, 5, 40}, CASE{14, 0, 0}}) {
        SCOPED_TRACE(c.before + 1);
        // The lines add up, so without this the second case would start from 99 + 98.
        without_lines(batter());
        batted_in(c.before);
        int lines_said = 0;
        for (uint32_t seed = 1; seed <= 60; ++seed) {
            scoring(1);
            // Two lines mean that the runs-batted-in line followed the one for the hit.
            lines_said += summary(seed, PA_DOUBLE).size() == 2 ? 1 : 0;
        }
        EXPECT_GE(lines_said, c.least);
        EXPECT_LE(lines_said, c.most);
    }
}

TEST_F(SummaryCommentary, AWalkOffGrandSlamBringsTheCrowdTheStreakOfHomersAndTheDistanceButNoPitchersLine)
{
    // Three runs behind in the bottom of the ninth: the slam turns 1 to 4 into 5 to 4.
    situation(1, 9, 4, 1);
    batter()->position = 1;   // a pitcher at bat
    // The newest outcome is the last slot, so this makes the previous batter's result a home run.
    made->recent_outcomes[1][GAME_RECENT_OUTCOMES - 1] = PA_HOME_RUN;
    made->home_run_distance = 460;
    const std::string name = batter_name();
    bool crowd_going_crazy = false;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        scoring(4, true);
        const LINES lines = summary(seed, PA_HOME_RUN);
        ASSERT_GE(lines.size(), 3u);
        EXPECT_NE(lines[0].find("GRAND SLAM"), std::string::npos) << lines[0];
        // Just this opening brings the crowd with it, so the second line is checked only when it
        // was drawn, and the flag proves that it was.
        if (lines[0] == "A walk-off GRAND SLAM by " + name + "!") {
            crowd_going_crazy = true;
            EXPECT_EQ(lines[1], "And the crowd is going crazy!");
        }
        for (const char *pitchers : PITCHER_HOME_RUN)
            EXPECT_EQ(std::count(lines.begin(), lines.end(), pitchers), 0);
        // The order at the end is fixed: the homers in a row come next to last and the distance
        // last.
        EXPECT_NE(lines[lines.size() - 2].find("back-to-back"), std::string::npos) << lines[lines.size() - 2];
        EXPECT_EQ(lines.back(), "#279");
    }
    EXPECT_TRUE(crowd_going_crazy);
}

TEST_F(SummaryCommentary, TheHomeRunsDistanceLineByItsFeet)
{
    situation(0, 3, 1, 1);
    // 450 feet is the first distance to get "#279"; 449 falls to "#280". With 0 or a negative
    // distance nothing is said about it.
    const struct {
        int32_t feet;
        const char *line;
    } cases[] = {{450, "#279"}, {449, "#280"}, {330, "#280"}, {0, nullptr}, {-1, nullptr}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.feet);
        made->home_run_distance = c.feet;
        scoring(1, true);
        const LINES lines = summary(7, PA_HOME_RUN);
        if (c.line) {
            EXPECT_EQ(lines.back(), c.line);
        }
        // No line but the distance may come from a category. The 1 is added to i instead of being
        // taken from the size, which would wrap around on an empty list.
        for (size_t i = 0; i + (c.line ? 1 : 0) < lines.size(); ++i)
            EXPECT_NE(lines[i][0], '#') << lines[i];
    }
}

TEST_F(SummaryCommentary, HomeRunsInARowAreCountedInTheBackToBackWord)
{
    struct CASE {
        int in_a_row;   // before this one
        bool shifted_in;   // the play has put this one among the side's outcomes already
        const char *word;
    };
    // The word counts this homer too: one before it gives two BACKs, three before it give four. It
    // stops growing at five, so four and six before it read the same. With none before it there is
    // no word, even when its own outcome is already in the list.
    const CASE cases[] = {{0, false, nullptr},
                          {0, true, nullptr},
                          {1, false, "back-to-back"},
                          {1, true, "back-to-back"},
                          {2, false, "BACK-TO-BACK-TO-BACK"},
                          {3, false, "BACK-TO-BACK-TO-BACK-TO-BACK"},
                          {3, true, "BACK-TO-BACK-TO-BACK-TO-BACK"},
                          {4, false, "BACK-TO-BACK-TO-BACK-TO-BACK-TO-BACK"},
                          {6, false, "BACK-TO-BACK-TO-BACK-TO-BACK-TO-BACK"}};
    situation(1, 3, 8, 1);
    made->home_run_distance = 0;
    for (const CASE &c : cases) {
        SCOPED_TRACE(testing::Message() << c.in_a_row << (c.shifted_in ? " shifted in" : ""));
        // When the play has already put its own outcome among the side's, one more slot holds a
        // home run: three before it fill four.
        const int before = c.in_a_row + (c.shifted_in ? 1 : 0);
        // Filled from the end, where the newest outcomes are; the singles ahead of them break the
        // run.
        for (int i = 0; i < GAME_RECENT_OUTCOMES; ++i)
            made->recent_outcomes[1][i] = i >= GAME_RECENT_OUTCOMES - before ? PA_HOME_RUN : PA_SINGLE;
        // Tells the commentary that the last slot is this very homer, so it must not be counted a
        // second time.
        made->pa_over = c.shifted_in ? 1 : 0;
        std::set<LINES> ways;
        if (c.word)
            ways = told_ways(BACK_TO_BACK, {{"%t", "HOM"}, {"%n", "Club"}, {"%b", c.word}});
        int said = 0;
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            scoring(1, true);
            for (const std::string &line : summary(seed, PA_HOME_RUN)) {
                said += ways.count(LINES{line}) ? 1 : 0;
                if (!c.word) {
                    // Searched without the first letter, so that a capital at the start of a
                    // sentence is caught as well; the form in capitals needs its own search.
                    EXPECT_TRUE(line.find("ack-to-back") == std::string::npos
                                && line.find("ACK-TO-BACK") == std::string::npos)
                        << line;
                }
            }
        }
        // Once in each of the 40 summaries, never left to chance and never twice.
        EXPECT_EQ(said, c.word ? 40 : 0);
    }
    // Without a nickname the team is named in the last sentence.
    made->pa_over = 0;
    // The homers of the last case are still among the outcomes, and the sentence without a
    // nickname says a plain "back-to-back" all the same.
    made->teams[1]->nickname.set("");
    scoring(1, true);
    const LINES lines = summary(3, PA_HOME_RUN);
    EXPECT_EQ(lines.back(), "Bombs away! HOM goes deep back-to-back!");
}

TEST_F(SummaryCommentary, APitchersHomeRunMaySaySoOnlyForAPitcher)
{
    situation(0, 3, 1, 1);
    made->home_run_distance = 0;
    const std::set<std::string> pitchers(std::begin(PITCHER_HOME_RUN), std::end(PITCHER_HOME_RUN));
    for (const uint8_t position : {uint8_t{1}, uint8_t{8}}) {
        batter()->position = position;
        int said = 0;
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            scoring(1, true);
            for (const std::string &line : summary(seed, PA_HOME_RUN))
                said += pitchers.count(line) ? 1 : 0;
        }
        // Read together, the two checks ask for more than five tellings in 40 draws from a pitcher
        // and for none at all from position 8.
        EXPECT_EQ(said > 5, position == 1) << said;
        EXPECT_EQ(said == 0, position != 1) << said;
    }
}

TEST_F(SummaryCommentary, TheSidesFirstHitIsToldFromTheFourthAndEndsANoHitterFromTheSeventh)
{
    struct CASE {
        uint8_t inning, side_hits;
        bool nickname;
        std::string line;   // empty: none
    };
    const std::string last = batter()->get_last_name();
    // side_hits already holds this hit, so 1 means the first. The third inning is too early, the
    // fourth and the sixth tell it, the seventh speaks of the no-hitter instead, and a second hit
    // is not told. Without a nickname the team goes by its short name.
    const CASE cases[] = {
        {3, 1, true, ""},
        {4, 1, true, "That's the first hit of the ballgame for the Club."},
        {6, 1, false, "That's the first hit of the ballgame for HOM."},
        {7, 1, true, "Gone is the no-hitter. " + last + " breaks it up!"},
        {9, 2, true, ""},
    };
    situation(1, 1, 3, 0);
    for (const CASE &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.inning));
        scheduled().innings = c.inning;
        scheduled().hits1 = c.side_hits;
        made->teams[1]->nickname.set(c.nickname ? "Club" : "");
        scoring(0);
        const LINES lines = summary(4, PA_SINGLE);
        // No line told is empty, so an empty expectation counts to 0.
        EXPECT_EQ(std::count(lines.begin(), lines.end(), c.line), c.line.empty() ? 0 : 1);
        // Catches a first-hit line with other words or another team, which the count above would
        // miss.
        for (const std::string &line : lines)
            EXPECT_TRUE(line.find("first hit") == std::string::npos || line == c.line) << line;
    }
}

TEST_F(SummaryCommentary, TheCycleNeedsThisHitsKindOnceAndEveryOtherKind)
{
    struct CASE {
        int outcome;
        int16_t hits;
        uint8_t doubles, triples, home_runs;
        bool cycle;
    };
    // Here the counts include the hit being told. Four hits with one double, one triple and one
    // homer leave 4 - 3 = 1 single, the cycle whichever of them came last. With five hits a single
    // is his second, and a second homer does not complete it either.
    const CASE cases[] = {
        {PA_SINGLE, 4, 1, 1, 1, true},  {PA_HOME_RUN, 4, 1, 1, 1, true}, {PA_TRIPLE, 4, 1, 1, 1, true},
        {PA_SINGLE, 5, 1, 1, 1, false},  // the second single
        {PA_HOME_RUN, 5, 1, 1, 2, false}, {PA_DOUBLE, 3, 1, 1, 0, false},
    };
    situation(0, 8, 3, 9);
    made->home_run_distance = 0;
    for (const CASE &c : cases) {
        SCOPED_TRACE(testing::Message() << c.outcome << " " << c.hits);
        this_game_only(batter());
        hits_today(c.hits, c.doubles, c.triples, c.home_runs);
        // A homer has to bring the batter home; the other hits score nobody.
        scoring(c.outcome == PA_HOME_RUN ? 1 : 0, c.outcome == PA_HOME_RUN);
        const LINES lines = summary(2, c.outcome);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "HE HAS HIT FOR THE CYCLE!"), c.cycle ? 1 : 0);
    }
}

TEST_F(SummaryCommentary, AHittingStreakIsToldOnItsFirstHitOfARegularSeasonGame)
{
    auto streak = std::make_unique<PLAYER_STREAK>();
    streak->league_id = LEAGUE_ID;
    streak->streak_id = 0;   // hitting
    streak->value = 12;
    // Kept before the list takes ownership, so each case can change the length of the same streak.
    PLAYER_STREAK *running = streak.get();
    batter()->streaks.add(std::move(streak));
    const std::string last = batter()->get_last_name();
    // The stored value does not hold today's game yet: 12 before it is told as 13.
    const std::set<LINES> ways = told_ways(HITTING_STREAK, {{"%p", last.c_str()}, {"%n", "13"}});
    situation(0, 3, 0, 3);
    struct CASE {
        uint8_t length;
        int16_t hits_today;
        int16_t type;
        bool told;
    };
    // Each later case changes one thing from the first: a streak too short, a second hit of the
    // day, a playoff game.
    const CASE cases[] = {{12, 1, GT_REGULAR, true},
                          {9, 1, GT_REGULAR, false},
                          {12, 2, GT_REGULAR, false},
                          {12, 1, GT_PLAYOFF, false}};
    for (const CASE &c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.length) << " " << c.hits_today << " " << c.type);
        running->value = c.length;
        scheduled().game_type = c.type;
        this_game_only(batter());
        hits_today(c.hits_today, 0, 0, 0);
        scoring(0);
        const LINES lines = summary(5, PA_SINGLE);
        bool found = false, any_streak = false;
        for (const std::string &line : lines) {
            found = found || ways.count(LINES{line});
            // Looks for streak wording of any kind, so a telling with a wrong number is noticed
            // although it matches none of the expected ways.
            any_streak = any_streak || line.find(" games") != std::string::npos;
        }
        EXPECT_EQ(found, c.told);
        EXPECT_EQ(any_streak, c.told);
    }
}

TEST_F(SummaryCommentary, AWalkTellsThePitchersGameThenHisPeriodThenTheBattersWalks)
{
    situation(0, 5, 0, 0);
    const std::string pitching = pitcher_name();
    BASIC_PITCHING_STATS five;
    five.bb = 5;
    pitched(five);
    const std::set<LINES> game_walks =
        told_ways(PITCHER_GAME_WALKS, {{"%n", pitching.c_str()}, {"%hnr", "5th"}, {"%h", "5"}});
    int empty = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        const LINES lines = summary(seed, PA_WALK);
        // Empty tellings are counted apart and must turn up in some of the 40 draws but in fewer
        // than half.
        empty += lines.empty() ? 1 : 0;
        if (!lines.empty()) {
            EXPECT_TRUE(game_walks.count(lines)) << lines.front();
        }
    }
    EXPECT_GT(empty, 0);   // the list's fourth pick says nothing
    EXPECT_LT(empty, 20);

    // One walk today but twenty this season.
    without_lines(pitcher());
    BASIC_PITCHING_STATS season;
    // 19 walks now and one more today make the 20 that the season's sentence names.
    season.bb = 19;
    pitched(season);
    // Closes the game that holds the 19 and opens a new one, so they count for the season and no
    // longer for today.
    this_game_only(pitcher());
    BASIC_PITCHING_STATS today;
    today.bb = 1;
    pitched(today);
    // Makes sure of the split: if today's line held all 20, the sentences for the game would be
    // told instead.
    ASSERT_EQ(pitcher()->cur_game_pitching_line->bb, 1);
    const std::set<LINES> period_walks = told_ways(
        PITCHER_PERIOD_WALKS, {{"%n", pitching.c_str()}, {"%hnr", "20th"}, {"%ts", "season"}, {"%h", "20"}});
    // One walk today is too few for a line about the game, so every seed must fall through to the
    // season.
    for (uint32_t seed = 1; seed <= 20; ++seed)
        EXPECT_TRUE(period_walks.count(summary(seed, PA_WALK))) << seed;
}

TEST_F(SummaryCommentary, AStrikeoutTellsThePitchersDayOrTheBattersBadDay)
{
    situation(0, 6, 0, 0);
    BASIC_PITCHING_STATS ten;
    ten.k = 10;
    pitched(ten);
    const std::string pitching = pitcher_name();
    const std::set<LINES> game_strikeouts =
        told_ways(PITCHER_GAME_STRIKEOUTS, {{"%n", pitching.c_str()}, {"%hnr", "10th"}, {"%h", "10"}});
    for (uint32_t seed = 1; seed <= 30; ++seed)
        EXPECT_TRUE(game_strikeouts.count(summary(seed, PA_STRIKEOUT))) << seed;

    // His ten strikeouts have to go, or his own lines would mix with the batter's.
    without_lines(pitcher());
    const std::string name = batter_name();
    struct CASE {
        int16_t strikeouts_today;
        LINES bad_day;
    };
    // From three strikeouts on, each number has a telling of its own, in two lines for three and
    // four and in one for five; two are not worth a word.
    const CASE cases[] = {
        {3, {"Three strikeouts for " + name + "...", "that's the hat-trick!"}},
        {4, {name + " gets the golden sombrero...", "he strikes out for the 4th time today!"}},
        {5, {name + " HAS STRUCK OUT 5 TIMES TODAY! BAD DAY!"}},
        {2, {}},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.strikeouts_today);
        // Strikeouts add up, so three from the first case and four from the next would read as
        // seven.
        without_lines(batter());
        BASIC_BATTING_STATS line;
        line.k = c.strikeouts_today;
        batted(line);
        int told_bad_day = 0;
        for (uint32_t seed = 1; seed <= 30; ++seed) {
            const LINES lines = summary(seed, PA_STRIKEOUT);
            // Silence is allowed, but anything said has to be the complete telling for this
            // number.
            EXPECT_TRUE(lines.empty() || lines == c.bad_day) << lines.front();
            told_bad_day += lines.empty() ? 0 : 1;
        }
        if (!c.bad_day.empty()) {
            EXPECT_GT(told_bad_day, 5);   // the batter's side is drawn half the time
        }
    }
}

TEST_F(SummaryCommentary, ExhibitionAndAllStarGamesTellNoTotalsButTheGamesOwnLines)
{
    BASIC_PITCHING_STATS walks;
    walks.bb = 5;
    walks.k = 10;
    pitched(walks);
    for (const int16_t type : {GT_EXHIBITION, GT_ALLSTAR}) {
        SCOPED_TRACE(type);
        scheduled().game_type = type;
        // Set again for each game type, because the checks at the end of the loop change inning,
        // side and score.
        situation(0, 3, 1, 6);
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            without_lines(batter());
            BASIC_BATTING_STATS line;
            // Numbers that would be told in a regular-season game: 99 + 1 makes 100 runs batted
            // in, and five times hit by a pitch is a round total.
            line.rbi = 99;
            line.hp = 5;
            batted(line);
            scoring(1);
            EXPECT_EQ(summary(seed, PA_SINGLE).size(), 1u);   // the run, no runs-batted-in line
            scoring(0);
            EXPECT_TRUE(summary(seed, PA_HIT_BY_PITCH).empty());
            EXPECT_TRUE(summary(seed, PA_WALK).empty());
            EXPECT_FALSE(summary(seed, PA_STRIKEOUT).empty());   // the pitcher's ten today
        }
        // Two runs turn 3 to 4 into 5 to 4 in the bottom of the ninth, so a line about the game
        // itself must still come.
        situation(1, 9, 4, 3);
        scoring(2);
        EXPECT_FALSE(summary(1, PA_SINGLE).empty());   // the walk-off
        situation(1, 5, 4, 0);
        scheduled().hits1 = 1;
        scoring(0);
        EXPECT_EQ(summary(1, PA_SINGLE), LINES{"That's the first hit of the ballgame for the Club."});
        // Back to a count that brings no first-hit line, ready for the second game type.
        scheduled().hits1 = 5;
    }
}

TEST_F(SummaryCommentary, ATimesHitByPitchTotalIsToldAtEachFifth)
{
    situation(0, 5, 0, 0);
    const std::string name = batter_name();
    for (const int16_t total : {int16_t{5}, int16_t{4}}) {
        // Opened afresh so that the second case has 4 and not 5 + 4 = 9.
        without_lines(batter());
        BASIC_BATTING_STATS line;
        line.hp = total;
        batted(line);
        int said = 0;
        for (uint32_t seed = 1; seed <= 40; ++seed)
            said += summary(seed, PA_HIT_BY_PITCH).empty() ? 0 : 1;
        // Every fifth always, any other one time in twenty.
        EXPECT_TRUE(total == 5 ? said == 40 : said < 10) << said;
    }
}

TEST_F(SummaryCommentary, OtherOutcomesSayNothingButRefreshTheTotals)
{
    situation(0, 5, 0, 0);
    batted_in(30);
    // A wrong value on purpose: it shows that the totals are rebuilt from the lines and not merely
    // left as they were.
    batter()->batting_totals.rbi = 0;
    for (const int outcome : {0, 4, 5, 11, 12, 13}) {
        SCOPED_TRACE(outcome);
        scoring(1);
        EXPECT_TRUE(summary(1, outcome).empty());
        // 30 recorded and 1 on the play. It stays 31 from outcome to outcome, since the play's run
        // goes into the totals and not into the lines they are built from.
        EXPECT_EQ(batter()->batting_totals.rbi, 31);
    }
}

}   // namespace
