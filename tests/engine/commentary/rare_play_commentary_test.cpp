// rare_play_commentary_test.cpp - bunts and rare plays told with the
// shipped texts: the bunt missed for strike three, the squeeze that is a
// force with the bases loaded, the sacrifice line of the regular season,
// the popped-up bunt doubled up, and the rare plays' own lines.
#include "engine/commentary/rare_play_commentary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/model/hit_zones.h"
#include "engine/play_framework.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "radio_fixture.h"

namespace {

// Hands bunt and rare-play events to the commentary and reads back the lines told, where "#n"
// stands for a text of category n and a fixed phrase appears as written. The constructor lays down
// a slow bunted grounder with nobody on and no count, and each test changes just the runners,
// strikes, game type or fielder it needs. Wording and some of the lines are drawn, so most tests
// go through several seeds and check the closing lines instead of the whole telling. fresh() comes
// before each call: it reseeds and clears the lines, but does not itself touch runners or strikes.
constexpr int BUNT_MISSED = 1, BUNT_IN_PLAY = 3;
// These go in as the event's second value, next to BUNT_IN_PLAY. With BUNT_MISSED the second value
// is 1 when the miss ends the at-bat and 0 when it does not.
constexpr int RARE_PLAY_COMMENTARY_SACRIFICE = 1, RARE_PLAY_COMMENTARY_SQUEEZE = 4, POPPED_UP = 5;

class BuntCalls : public RadioFixture {
protected:
    BuntCalls()
    {
        made->batted_ball_type = BB_GROUNDBALL;
        made->fielder = 1;
        made->throw_target = 3;
        made->hit_zone = 9;
        made->ball_column = 5;
        made->ball_speed = 0;
        made->bunt_this_pitch = 1;
        made->balls = made->strikes = made->outs = 0;
        // The loop variable is a reference to the pointer, so the play's own slots are emptied and
        // not copies of them.
        for (PLAYER *&runner : made->runner)
            runner = nullptr;
    }
    bool has(const std::string &line) const
    {
        // Matches a whole line, not a part of one, so "#26" would not be found in "#267".
        const std::vector<std::string> lines = told();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

TEST_F(BuntCalls, ABuntMissedForStrikeThreeIsASetUpTheMissAndTheStrikeout)
{
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        fresh(seed);
        made->strikes = 2;
        comment_bunt_play(made.get(), play_event(BUNT_MISSED, 1));
        std::vector<std::string> lines = told();
        // Guards the arithmetic on end() below and also asks for at least one set-up line before
        // the miss.
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(std::vector<std::string>(lines.end() - 2, lines.end()),
                  (std::vector<std::string>{"#309", "That's a strikeout!"}));
        // The number of set-up lines is left to the draw, but each must come from one of these
        // four categories.
        for (auto line = lines.begin(); line != lines.end() - 2; ++line)
            EXPECT_TRUE(*line == "#12" || *line == "#185" || *line == "#188" || *line == "#194") << *line;
        // fresh() put this back to 0, so the 6 was set by the call just made.
        EXPECT_EQ(made->commentary_play_kind, 6);
        // The same seed again with just the event's second value changed: the set-up and the
        // strikeout drop out and the miss stands alone.
        fresh(seed);
        comment_bunt_play(made.get(), play_event(BUNT_MISSED, 0));
        EXPECT_EQ(told(), std::vector<std::string>{"#309"});
    }
}

// With the bases loaded the play at the plate is a force: no tag.
TEST_F(BuntCalls, ASqueezeWithTheBasesLoadedScoresWithoutATag)
{
    for (const bool loaded : {true, false}) {
        for (uint32_t seed = 1; seed <= 6; ++seed) {
            SCOPED_TRACE(std::to_string(loaded) + ", seed " + std::to_string(seed));
            fresh(seed);
            // The runner on third is there in both passes; first and second are filled or emptied
            // each time because fresh() leaves them as the last seed had them.
            made->runner[2] = hitter(5);
            made->runner[0] = loaded ? hitter(6) : nullptr;
            made->runner[1] = loaded ? hitter(7) : nullptr;
            comment_bunt_play(made.get(), play_event(BUNT_IN_PLAY, RARE_PLAY_COMMENTARY_SQUEEZE, 2));
            // "#267" is the tag, so it must appear exactly when the bases are not loaded.
            EXPECT_EQ(has("#267"), !loaded);
            EXPECT_TRUE(has("the squeeze play is on..."));
            EXPECT_EQ(told().back(), "The squeeze play worked!");
        }
    }
}

TEST_F(BuntCalls, ASacrificeCountsOnlyInTheRegularSeason)
{
    made->runner[0] = hitter(5);
    for (const int16_t type : {GT_EXHIBITION, GT_REGULAR}) {
        made->scheduled_game->game_type = type;
        for (uint32_t seed = 1; seed <= 6; ++seed) {
            SCOPED_TRACE(std::to_string(type) + ", seed " + std::to_string(seed));
            fresh(seed);
            comment_bunt_play(made.get(), play_event(BUNT_IN_PLAY, RARE_PLAY_COMMENTARY_SACRIFICE, 1));
            const std::string last = told().back();
            // Outside the regular season the telling has to end on one of these two categories; in
            // the regular season on anything but them.
            const bool fielded = last == "#205" || last == "#209";
            EXPECT_EQ(fielded, type != GT_REGULAR) << last;
        }
    }
}

TEST_F(BuntCalls, APoppedUpBuntDoubledUpNamesTheCatchAndTheRunnerFromThird)
{
    made->runner[2] = hitter(5);
    const std::string fielder_name = fielder(1)->get_last_name();
    // The wording of the catch is drawn from these three, so the test accepts any of them but
    // nothing else.
    const std::vector<std::string> catches = {fielder_name + " is right there and makes the catch...",
                                              fielder_name + " charges in and gloves it...",
                                              fielder_name + " catches it on the fly..."};
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        fresh(seed);
        comment_bunt_play(made.get(), play_event(BUNT_IN_PLAY, POPPED_UP, 1));
        const std::vector<std::string> lines = told();
        ASSERT_GE(lines.size(), 3u);
        // Counted from the end, since the lines ahead of the catch are not fixed: catch, throw to
        // third, runner doubled up.
        EXPECT_NE(std::find(catches.begin(), catches.end(), lines[lines.size() - 3]), catches.end())
            << lines[lines.size() - 3];
        EXPECT_EQ(lines[lines.size() - 2], "he fires it to third...");
        EXPECT_EQ(lines.back(), "and they double up " + std::string(made->runner[2]->get_last_name()) + "!");
    }
}

TEST_F(BuntCalls, TheRarePlaysEndWithTheirOwnLines)
{
    // Kinds 0 and 1 have one ending here, while kinds 2 and 3 have two, chosen by the result: kind
    // 2 ends on "#681" with result 1 and on "#682" with 0.
    const struct {
        int32_t kind, result;
        const char *last;
    } cases[] = {{0, 0, "#678"}, {1, 0, "#679"}, {2, 1, "#681"}, {2, 0, "#682"}, {3, 1, "#683"}, {3, 0, "#684"}};
    // Replaces the constructor's grounder to fielder 1, which suits bunts, with a liner to fielder
    // 8.
    made->batted_ball_type = BB_LINE_DRIVE;
    made->fielder = 8;
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.result));
        fresh(7);
        comment_rare_play(made.get(), play_event(c.kind, c.result));
        ASSERT_FALSE(told().empty());
        EXPECT_EQ(told().back(), c.last);
    }
    // A kind past the four known ones must say nothing at all, not even an introduction.
    fresh(7);
    comment_rare_play(made.get(), play_event(4));
    EXPECT_EQ(told(), std::vector<std::string>{});
}

}   // namespace
