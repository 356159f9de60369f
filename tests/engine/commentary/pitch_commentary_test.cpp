// pitch_commentary_test.cpp - the lines before a pitch and the pitch
// events' commentary, told with the shipped texts from seeded games.
#include "engine/commentary/pitch_commentary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/commentary/game_sound.h"
#include "engine/play_framework.h"
#include "radio_fixture.h"

namespace {

class PitchCommentary : public RadioFixture {
protected:
    void situation(int16_t outs, int16_t balls, int16_t strikes, bool runner_on_first)
    {
        // Sets the count, the outs and first base only; second and third keep whatever they held.
        // Call it after fresh().
        made->outs = outs;
        made->balls = balls;
        made->strikes = strikes;
        made->runner[0] = runner_on_first ? hitter(5) : nullptr;
    }
    std::string last_name(int slot) const { return hitter(slot)->get_last_name(); }
};

TEST_F(PitchCommentary, OnlyTheLeadOffBattersFirstPitchComesWithoutTheSituation)
{
    struct CASE {
        const char *what;
        int16_t outs, balls, strikes;
        bool runner_on_first;
        bool situation_told;
    };
    // The rows spell out the rule for "#292": it comes at a 0-0 count, unless nobody is out and
    // the bases are empty. One out at 0-0 tells it, one out at 0-1 does not.
    const CASE cases[] = {
        {"the lead-off batter's first pitch", 0, 0, 0, false, false},
        {"the next batter's first pitch", 1, 0, 0, false, true},
        {"a runner on and nobody out", 0, 0, 0, true, true},
        {"0-1 to the next batter", 1, 0, 1, false, false},
        {"1-0 to the next batter", 1, 1, 0, false, false},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.what);
        fresh(3);
        situation(c.outs, c.balls, c.strikes, c.runner_on_first);
        comment_called_strike(made.get(), play_event(0));
        const std::vector<std::string> lines = told();
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front() == "#292", c.situation_told);
        // Beyond standing first, the situation may not be repeated later in the same call.
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "#292"), c.situation_told ? 1 : 0);
        // Only the first four characters are compared with "#336", so that line may go on after
        // its mark, while "#347" must be the whole line.
        EXPECT_EQ(lines.back().substr(0, 4) == "#336" || lines.back() == "#347", true);
    }
}

TEST_F(PitchCommentary, AFreshCountIsDeliveredPlainlyAndOtherCountsAnyWay)
{
    std::set<std::string> at_a_count;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE(seed);
        // Even seeds put a runner on first and odd ones leave the bases empty, so each way is
        // tried 150 times.
        const bool runners_on = seed % 2 == 0;
        fresh(seed);
        situation(1, 0, 0, runners_on);
        comment_pitch_delivery(made.get());
        EXPECT_EQ(told(), std::vector<std::string>{runners_on ? "#186" : "#188"});
        // The field holds the index of the delivery line, and with a single line that is 0.
        EXPECT_EQ(made->pitch_delivery_line, 0);

        fresh(seed);
        situation(1, 2, 1, runners_on);
        comment_pitch_delivery(made.get());
        const std::vector<std::string> lines = told();
        for (const std::string &line : lines)
            at_a_count.insert(line);
        // "#12" never stands alone: the plain delivery for the bases as they are must follow it.
        if (lines.front() == "#12") {
            EXPECT_EQ(lines, (std::vector<std::string>{"#12", runners_on ? "#186" : "#188"}));
        }
        // The delivery is the last line told, so two lines give index 1.
        EXPECT_EQ(made->pitch_delivery_line, static_cast<int32_t>(lines.size()) - 1);
    }
    // Over the 300 seeds all six lines must turn up at the 2-1 count, and no others.
    EXPECT_EQ(at_a_count, (std::set<std::string>{"#12", "#185", "#186", "#187", "#188", "#194"}));
}

TEST_F(PitchCommentary, RunnersWhoStartAreToldAndTheDeliveryLinePointsAtThem)
{
    struct CASE {
        const char *what;
        int32_t call;
        bool on[3];
        bool stealing[3];
        bool going[3];
        std::string line;
        int named_slot;   // the runner the line names, -1 none
    };
    // A steal sets both stealing and going for a runner, while the hit-and-run and the runner
    // leaving alone set only going. The runner on a base is hitter 5 plus the base's index, so
    // named_slot 6 is the runner on second.
    const CASE cases[] = {
        {"a steal of second", 6, {true, false, false}, {true, false, false}, {true, false, false}, "#19", 5},
        {"a double steal", 9, {true, true, false}, {true, true, false}, {true, true, false}, "#18", -1},
        {"a steal of home", 8, {false, false, true}, {false, false, true}, {false, false, true}, "#20", 7},
        {"a hit-and-run", 12, {true, true, false}, {}, {true, true, false}, "#18", -1},
        {"the runner on second goes alone", 1, {false, true, false}, {}, {false, true, false}, "#21", 6},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.what);
        fresh(11);
        // The bases start empty here because the loop below fills all three from the case.
        situation(1, 1, 1, false);
        made->batting_order_call = c.call;
        for (int base = 0; base < 3; ++base) {
            made->runner[base] = c.on[base] ? hitter(5 + base) : nullptr;
            made->runner_stealing[base] = c.stealing[base];
            made->runner_going[base] = c.going[base];
        }
        comment_pitch_delivery(made.get());
        const std::vector<std::string> lines = told();
        EXPECT_EQ(lines.back(), c.line);
        EXPECT_EQ(made->pitch_delivery_line, static_cast<int32_t>(lines.size()) - 1);
        if (c.named_slot >= 0) {
            // told() gives only the line's mark, so the runner's name is looked for in the written
            // text.
            EXPECT_NE(pbp_lines().back().find(last_name(c.named_slot)), std::string::npos) << pbp_lines().back();
        }
    }
    // The last case leaves a runner going, so the flags are cleared before the test ends.
    for (int base = 0; base < 3; ++base)
        made->runner_stealing[base] = made->runner_going[base] = 0;
}

TEST_F(PitchCommentary, APitchoutTellsTheBallsAfterThePitch)
{
    fresh(5);
    situation(0, 2, 1, true);
    made->pitching_order = 9;
    comment_ball(made.get(), play_event(0));
    // The number is the count after this pitch: two balls before it make "ball 3".
    EXPECT_EQ(told().back(), "it's a pitchout, ball 3...");
    EXPECT_EQ(cues_of(made->play_pbp_lines.count() - 1), std::vector<int>{GSC_CATCH_BALL});
}

TEST_F(PitchCommentary, AnIntentionalWalkWritesItsOneLineAndNoCue)
{
    fresh(5);
    situation(1, 0, 0, true);
    comment_walk(made.get(), play_event(1));
    // The whole output is compared, so neither a situation line nor a delivery may come before the
    // walk, even at 0-0 with a runner on.
    EXPECT_EQ(told(), std::vector<std::string>{"#143"});
    EXPECT_TRUE(cues_of(0).empty());
    // No pitch is described, so the delivery index is -1 and points at no line.
    EXPECT_EQ(made->pitch_delivery_line, -1);
}

TEST_F(PitchCommentary, TheStrikeoutsOfTheirKindsTellTheirLines)
{
    const std::string contact = "If I saw it correctly, then " + last_name(0) + " made contact with the ump.";
    struct CASE {
        const char *what;
        int kind;
        std::vector<std::string> ending;
        std::vector<int> cues;   // of the ending's first line
    };
    const CASE cases[] = {
        {"ejected after arguing", 4, {"#659"}, {GSC_CATCH_BALL, GSC_STRIKE_THREE}},
        {"ejected after contact", 5, {"#659", contact, "That will probably earn him a suspension!"},
         {GSC_CATCH_BALL, GSC_STRIKE_THREE}},
        {"on to first on a wild pitch", 1, {"#329"}, {GSC_CHEER_LIGHT}},
        {"on to first on a passed ball", 2, {"#328"}, {GSC_CHEER_LIGHT}},
        {"thrown out at first", 3, {"#327"}, {}},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.what);
        fresh(9);
        situation(1, 1, 2, false);
        comment_strikeout(made.get(), play_event(c.kind));
        const std::vector<std::string> lines = told();
        // Asks for at least one line before the ending, and also keeps the iterator arithmetic
        // below inside the vector.
        ASSERT_GE(lines.size(), c.ending.size() + 1);
        EXPECT_EQ(std::vector<std::string>(lines.end() - static_cast<long>(c.ending.size()), lines.end()), c.ending);
        // Index of the ending's first line: five lines with an ending of three give 2.
        const int32_t first = static_cast<int32_t>(lines.size() - c.ending.size());
        const std::vector<int> cues = cues_of(first);
        // Other cues may be present as well, so the empty list of the last case checks nothing
        // about its sounds.
        for (int wanted : c.cues)
            EXPECT_NE(std::find(cues.begin(), cues.end(), wanted), cues.end()) << wanted;
    }
}

TEST_F(PitchCommentary, AnOrdinaryStrikeoutIsToldByWhereThePitchWent)
{
    struct CASE {
        const char *what;
        uint8_t swinging;
        int32_t type, speed, y_cell, x_cell, x;
        bool bats_left;
        std::set<std::string> lines;   // the strikeout's line, whatever the draws
    };
    // The two cases at x 35 share one pitch and differ only in the batter's side, which turns
    // "#344" into "#345". Where two lines are listed, the draws choose between them.
    const CASE cases[] = {
        {"high heat", 1, 1, 97, 6, 3, 12, false, {"#342"}},
        {"a slider in the dirt", 1, 2, 85, 0, 3, 12, false, {"#326"}},
        {"a swing in the zone", 1, 2, 85, 4, 3, 12, false, {"#349"}},
        {"a swing off the plate", 1, 2, 85, 4, 6, 50, false, {"#349", "#343"}},
        {"looking, away from a left-handed batter", 0, 2, 85, 4, 5, 35, true, {"#344", "#348"}},
        {"looking, inside to a right-handed batter", 0, 2, 85, 4, 5, 35, false, {"#345", "#348"}},
        {"looking down the middle", 0, 1, 90, 4, 3, 12, false, {"#348"}},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.what);
        std::set<std::string> seen;
        for (uint32_t seed = 1; seed <= 120; ++seed) {
            fresh(seed);
            situation(1, 1, 2, false);
            made->strike_kind = c.swinging;
            // Held at zero in every case, so the result depends on the pitch's place, its type and
            // speed, the swing and the batter's side.
            made->borderline_pitch = 0;
            made->batter_bats_left = c.bats_left ? 1 : 0;
            pitch.pitch_type = c.type;
            pitch.speed = static_cast<uint8_t>(c.speed);
            pitch.location_y_cell = c.y_cell;
            pitch.location_x_cell = c.x_cell;
            pitch.location_x = c.x;
            comment_strikeout(made.get(), play_event(0));
            const std::string last = told().back();
            if (last != "#335" && last != "#333")   // the rare long form
                seen.insert(last);
        }
        // The sets must be equal, so each listed line has to appear at least once in the 120 seeds
        // and no other line may, apart from the long forms skipped above.
        EXPECT_EQ(seen, c.lines);
    }
}

TEST_F(PitchCommentary, TheWalkAndTheHitBatterCallTheCrowd)
{
    fresh(2);
    situation(1, 3, 1, false);
    made->borderline_pitch = 1;
    comment_walk(made.get(), play_event(0));
    std::vector<std::string> lines = told();
    if (lines.back() != "#334") {   // the one-in-25 long form has no borderline line
        // With the pitch marked as borderline, "#337" comes right before the walk's own line.
        EXPECT_EQ(std::vector<std::string>(lines.end() - 2, lines.end()), (std::vector<std::string>{"#337", "#346"}));
    }

    fresh(2);
    situation(1, 1, 1, false);
    comment_hit_by_pitch(made.get(), play_event(1));
    lines = told();
    EXPECT_EQ(lines.back(), "#658");
    // The cues belong to the last line, the one that tells of the hit batter, and their order
    // matters: the gasp comes before the cheer.
    const std::vector<int> cues = cues_of(static_cast<int32_t>(lines.size()) - 1);
    EXPECT_EQ(cues.size(), 3u);
    EXPECT_EQ(cues[0], GSC_OOH);
    EXPECT_EQ(cues[1], GSC_CHEER_HEAVY);
    // The cheer is 25 above the crowd's base and excitement together, kept within 30 and 80: a
    // base of 40 with an excitement of 20 would make 85 and is played at 80.
    EXPECT_EQ(made->play_pbp_lines.get(static_cast<int32_t>(lines.size()) - 1)->sounds.get(1)->volume,
              std::clamp(made->crowd_base + made->crowd_excitement + 25, 30, 80));
}

}   // namespace
