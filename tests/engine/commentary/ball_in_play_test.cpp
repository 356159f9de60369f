// ball_in_play_test.cpp - the batted ball told with the shipped texts: off
// the bat, the fielder and his throw, foul balls, the ball's direction, who
// goes for it, the infield fly and the catch, and the play kind the texts'
// conditions read.
#include "engine/commentary/ball_in_play.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/commentary/pitch_commentary.h"
#include "engine/model/hit_zones.h"
#include "engine/play_framework.h"
#include "radio_fixture.h"

namespace {

// Puts hand-made batted balls into a started game, calls one commentary function or a short chain
// of them, and compares the lines told. A try begins with fresh(seed), then ball() writes the
// batted ball, and single fields are changed after that because ball() resets several of them.
// Wordings drawn by chance are gathered over many seeds into a set, and comparing the whole set
// shows both that each expected wording turns up and that no other does. Some calls also leave
// marks in the game, such as the play kind or a flag for something already said, which later calls
// and text conditions read.
const std::vector<std::string> DRIFT = {
    "it's twisting foul...",           "it's curving away toward foul ground...",
    "it's heading for foul ground...", "it's heading for the stands in foul ground...",
    "it's drifting toward the seats...", "it's carrying over into foul ground...",
    "it's slicing away, foul side...",
};

// Counts from 1, so that the sets of numbers in the tests read as first, second, third wording; an
// unknown line gives -1. In DRIFT, "it's twisting foul..." is 1 and "it's slicing away, foul
// side..." is 7.
int index_of(const std::vector<std::string> &phrases, const std::string &line)
{
    const auto found = std::find(phrases.begin(), phrases.end(), line);
    return found == phrases.end() ? -1 : static_cast<int>(found - phrases.begin()) + 1;
}

class BallInPlay : public RadioFixture {
protected:
    // The types used here are 0 for a ground ball, 1 a liner, 2 a fly and 3 a pop-up. Whether the
    // ball is foul follows from the zone alone. Depth and speed go back to 1 and the converging
    // fielder to none, so a test that needs other values sets them after this call.
    void ball(int32_t type, int32_t zone, int32_t fielder, int32_t range = 0)
    {
        made->batted_ball_type = type;
        made->hit_zone = zone;
        made->fielder = fielder;
        made->fielder_range = range;
        made->ball_depth = 1;
        made->ball_speed = 1;
        made->converging_fielder = 0;
        made->is_foul = is_foul_hit_zone(zone) ? 1 : 0;
    }
    // Both splits get the same rating, so the result does not depend on which hand the pitcher
    // throws with.
    void power(int16_t rating)
    {
        made->batter->true_batting_ratings.vsr.power = rating;
        made->batter->true_batting_ratings.vsl.power = rating;
    }
};

TEST_F(BallInPlay, OffTheBatTheLocationFollowsTheFielderAndTheContact)
{
    struct CASE {
        const char *what;
        int32_t zone, fielder, column, contact;
        std::string line;
    };
    // The first three rows share zone and column: at contact 1 the hole itself is named, while at
    // contact 0 the line depends on whether fielder 5 or 6 has the ball. Near the plate, fielder 0
    // gets the same line as the pitcher in zone 2 and as the catcher in zone 9.
    const CASE cases[] = {
        {"the hole, hit medium", 40, 5, 3, 1, "#149"},
        {"a soft one in the hole is the third baseman's", 40, 5, 3, 0, "#148"},
        {"or the shortstop's", 40, 6, 3, 0, "#150"},
        {"a soft one on the right side is the first baseman's", 14, 3, 7, 0, "#154"},
        {"or the second baseman's", 14, 4, 7, 0, "#152"},
        {"down the third base line", 33, 5, 1, 2, "#147"},
        {"point 8", 14, 3, 8, 2, "#154"},
        {"down the first base line", 17, 3, 9, 2, "#155"},
        {"near the plate, to the first baseman", 2, 3, 6, 1, "#152"},
        {"near the plate, to the pitcher", 2, 1, 5, 1, "#156"},
        {"near the plate, nobody's yet", 2, 0, 5, 1, "#156"},
        {"in front of the plate to the catcher", 9, 2, 5, 1, "#157"},
        {"in front of the plate, nobody's", 9, 0, 5, 1, "#157"},
    };
    made->bunt_this_pitch = 1;   // a bunt is told by its location alone
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.what);
        fresh(4);
        ball(0, c.zone, c.fielder);
        made->ball_column = c.column;
        // Has to come after ball(), which would put the speed back to 1.
        made->ball_speed = c.contact;
        comment_ball_off_bat(made.get());
        EXPECT_EQ(told(), std::vector<std::string>{c.line});
    }
    // Without the bunt flag the hit itself is told as well: either as a line before the location
    // or as one line that holds both.
    made->bunt_this_pitch = 0;

    std::set<std::string> forms;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        fresh(seed);
        ball(0, 40, 6, 4);
        made->ball_column = 3;
        made->ball_speed = 2;
        comment_ball_off_bat(made.get());
        const std::vector<std::string> lines = told();
        if (lines.size() == 1)
            EXPECT_EQ(lines[0], "#158");   // the one-line form of a hard ball on a hard play
        else
            EXPECT_EQ(lines, (std::vector<std::string>{"#146", "#149"}));
        forms.insert(lines[0]);
        EXPECT_EQ(cues_of(0), std::vector<int>{9});
    }
    // Both forms have to turn up within the 200 seeds; otherwise one branch of the check above
    // would never have run.
    EXPECT_EQ(forms, (std::set<std::string>{"#146", "#158"}));
}

TEST_F(BallInPlay, TheThrowToFirstNamesWhoCoversTheBag)
{
    // This line carries a player's name, so it is built from the game's own second baseman.
    const std::string cover = "the throw to " + std::string(fielder(4)->get_last_name()) + " who covers first base...";
    struct CASE {
        const char *what;
        int kind;
        int32_t fielder, receiver;
        std::set<std::string> lines;
    };
    // Kind is the base thrown to, with 4 for home. For a throw to first the receiver decides the
    // wording: a first baseman who is also the fielder keeps the ball, and receiver 10 is no
    // position on the field, so nothing is told.
    const CASE cases[] = {
        {"the first baseman himself", 1, 3, 3, {"takes it to the bag himself...", "goes to the bag himself..."}},
        {"to the first baseman", 1, 6, 3, {"#181"}},
        {"to the pitcher covering", 1, 3, 1, {"#202"}},
        {"to the second baseman covering", 1, 3, 4, {cover}},
        {"to nobody on the field", 1, 3, 10, {}},
        {"to second", 2, 6, 4, {"#182"}},
        {"to third", 3, 6, 5, {"#183"}},
        {"home", 4, 6, 2, {"#184"}},
        {"no such throw", 5, 6, 2, {}},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.what);
        std::set<std::string> seen;
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            fresh(seed);
            made->fielder = c.fielder;
            made->throw_target = c.receiver;
            comment_throw_to_first(made.get(), c.kind);
            for (const std::string &line : told())
                seen.insert(line);
        }
        // An exact match over 20 seeds: the first baseman's own play must show both of its
        // wordings, and the rows with an empty set must stay silent on each seed.
        EXPECT_EQ(seen, c.lines);
    }
}

TEST_F(BallInPlay, TheOutOnTheGroundSetsThePlayKind)
{
    struct CASE {
        const char *what;
        int kind;
        int32_t fielder, speed, range;
        std::vector<std::string> lines;
        int32_t play_kind;
    };
    // The play kind is set even when nothing is told, as the last row shows. Speed 0 alone does
    // not make it 7: with fielder 3 it does, with fielder 2 it stays 1. Range 4 on the play at the
    // plate adds a second line after the out.
    const CASE cases[] = {
        {"out at first", 1, 3, 1, 0, {"#205"}, 1},
        {"a slow roller to the third baseman", 1, 3, 0, 0, {"#205"}, 7},
        {"a slow roller the catcher takes", 1, 2, 0, 0, {"#205"}, 1},
        {"the force at second", 2, 4, 1, 0, {"#206"}, 1},
        {"at the plate on the hardest play", 4, 5, 2, 4, {"#208", "#162"}, 1},
        {"no out", 6, 5, 1, 0, {}, 1},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.what);
        fresh(8);
        ball(0, 28, c.fielder, c.range);
        made->ball_speed = c.speed;
        comment_ground_ball_fielded(made.get(), c.kind, true);
        EXPECT_EQ(told(), c.lines);
        EXPECT_EQ(made->commentary_play_kind, c.play_kind);
    }
}

TEST_F(BallInPlay, AFoulPopUpNeverLandsAwayFoul)
{
    // The order matters, since the checks below go by position: a pop-up may use the first three,
    // which never say that the ball came down, and a fly may use all six.
    const std::vector<std::string> air_fouls = {
        "it hooks toward the seats, foul ball...", "it sails into the seats, foul ball...", "out of play, foul ball...",
        "foul ball...", "it lands foul...", "it comes down on the wrong side of the line, foul...",
    };
    power(0);
    std::set<int> popped, flied;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE(seed);
        for (const int32_t type : {3, 2}) {
            fresh(seed);
            made->balls = 1;
            ball(type, type == 3 ? 86 : 54, type == 3 ? 2 : 5);
            // A recognisable height: only the third wording, "out of play", moves the ball to 639,
            // and the others must leave it at 100.
            made->ball_flight.ball_y = 100;
            comment_foul_ball(made.get(), play_event(1));
            const std::string last = told().back();
            if (last == "Foul ball!")
                continue;   // the rare long form
            const int phrase = index_of(air_fouls, last);
            ASSERT_GE(phrase, 1) << last;
            (type == 3 ? popped : flied).insert(phrase);
            EXPECT_EQ(made->ball_flight.ball_y, phrase == 3 ? 639 : 100);
        }
    }
    // The two types share the list and differ only in how much of it they reach, so wordings 4 to
    // 6 must be missing here and present for the fly.
    EXPECT_EQ(popped, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(flied, (std::set<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(BallInPlay, ADeepFoulByAPowerHitterIsALongDriveDownALine)
{
    int long_drives = 0;
    const int tries = 400;
    for (uint32_t seed = 1; seed <= tries; ++seed) {
        SCOPED_TRACE(seed);
        fresh(seed);
        made->balls = 1;
        ball(0, 86, 2);
        // ball() has just set the depth to 1; the long drive needs 3, as the second loop shows
        // with 2.
        made->ball_depth = 3;
        made->wind_direction = 3;   // left to right: it blows along the right-field line
        made->wind_speed = 11;
        power(250);
        comment_foul_ball(made.get(), play_event(0));   // no batted ball of its own
        const std::vector<std::string> lines = told();
        const auto drive = std::find(lines.begin(), lines.end(), "#281");
        if (drive == lines.end())
            continue;
        ++long_drives;
        // Guards the next line, which reads the element after the drive.
        ASSERT_NE(drive + 1, lines.end());
        EXPECT_EQ(*(drive + 1), "#282");
        // The ball was given to the catcher, and telling the long drive hands it to an outfielder:
        // 9 when it goes down the right-field line, otherwise the left side. Zone, direction and
        // retrieving outfielder are rewritten to agree with him.
        const bool right_line = made->fielder == 9;
        EXPECT_EQ(made->hit_zone, 50);
        EXPECT_EQ(made->retrieving_outfielder, made->fielder);
        EXPECT_EQ(made->ball_direction, right_line ? 6 : 0);
        // The wind blows along the right-field line, so only a drive on that side is followed by a
        // further line.
        EXPECT_EQ(lines.back(), right_line ? "#394" : "#282");
        // The search stops at the drive and returns that position when nothing is found, so this
        // holds only if the line was told before the drive.
        EXPECT_EQ(std::find(lines.begin(), drive, "#189") != drive, true);
    }
    // 250 in 2000 of the fouls.
    EXPECT_GT(long_drives, tries / 16);
    EXPECT_LT(long_drives, tries / 4);

    for (uint32_t seed = 1; seed <= 100; ++seed) {
        fresh(seed);
        ball(0, 86, 2);
        made->ball_depth = 2;   // not deep enough
        comment_foul_ball(made.get(), play_event(0));
        const std::vector<std::string> lines = told();
        EXPECT_EQ(std::find(lines.begin(), lines.end(), "#281"), lines.end());
        EXPECT_TRUE(lines.back() == "#340" || lines.back() == "#341") << lines.back();
    }
}

TEST_F(BallInPlay, ALinerTowardShortIsCaughtRightThere)
{
    int toward = 0;
    const int tries = 600;
    for (uint32_t seed = 1; seed <= tries; ++seed) {
        SCOPED_TRACE(seed);
        fresh(seed);
        made->toward_fielder_said = 1;   // from an earlier direction: told anew
        ball(1, 40, 6, 1);
        made->ball_direction = 1;
        // The order of the two calls counts: the direction decides whether "toward short" is said
        // and notes it in toward_fielder_said, and the catch picks its line by that flag.
        comment_ball_direction(made.get(), air_direction_kind(made.get()));
        comment_catch(made.get());
        const std::vector<std::string> lines = told();
        // One line from each call, so the first is the direction and the second the catch.
        ASSERT_EQ(lines.size(), 2u);
        const bool said = lines[0] == "toward short...";
        toward += said ? 1 : 0;
        EXPECT_TRUE(said || lines[0] == "between third and short..." || lines[0] == "to the hole in left...")
            << lines[0];
        EXPECT_EQ(made->toward_fielder_said, said ? 1 : 0);
        EXPECT_EQ(lines[1], said ? "#251" : "#246");
        EXPECT_EQ(made->commentary_play_kind, 2);
    }
    // Both draws give 1: one time in six.
    EXPECT_GT(toward, tries / 12);
    EXPECT_LT(toward, tries / 3);

    for (uint32_t seed = 1; seed <= 100; ++seed) {
        fresh(seed);
        ball(1, 40, 5, 1);   // the third baseman takes it: the left side, never short
        made->ball_direction = 1;
        comment_ball_direction(made.get(), air_direction_kind(made.get()));
        EXPECT_NE(told()[0], "toward short...");
        EXPECT_EQ(made->toward_fielder_said, 0);
    }
}

TEST_F(BallInPlay, APopUpOnTheInfieldIsPlacedByItsZoneAndAFoulOneDrifts)
{
    struct CASE {
        int32_t zone, fielder;
        std::string place;
        bool drifts;
    };
    // Place and drift are separate matters: zones 74 and 75 get the same place, but only 75
    // drifts. The ball behind home plate gets no drift line either.
    const CASE cases[] = {
        {5, 3, "in foul territory, right side...", true},
        {5, 2, "in foul territory, right side...", true},
        {39, 6, "out toward short...", false},
        {74, 4, "to shallow right field, down the line...", false},
        {75, 4, "to shallow right field, down the line...", true},
        {27, 4, "on the infield...", false},
        {86, 2, "behind home plate...", false},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.zone);
        std::set<int> drift;
        for (uint32_t seed = 1; seed <= 100; ++seed) {
            fresh(seed);
            ball(3, c.zone, c.fielder);
            comment_ball_direction(made.get(), air_direction_kind(made.get()));
            const std::vector<std::string> lines = told();
            // The number of lines is checked first, because the drift is read from the second one.
            ASSERT_EQ(lines.size(), c.drifts ? 2u : 1u);
            EXPECT_EQ(lines[0], c.place);
            if (c.drifts)
                drift.insert(index_of(DRIFT, lines[1]));
        }
        if (c.drifts) {
            // The catcher's ball leaves out wordings 1, 2 and 7, the twisting, curving and slicing
            // ones; another fielder's ball can get all seven.
            EXPECT_EQ(drift, c.fielder == 2 ? (std::set<int>{3, 4, 5, 6}) : (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
        }
    }
}

TEST_F(BallInPlay, AnInfieldFlyIsTheOnlyLineOfWhoGoesForIt)
{
    // First and second occupied with fewer than two outs is what the infield fly rule asks for.
    // These fields are set once, before the loop, and stay in force through each fresh().
    made->runner[0] = hitter(5);
    made->runner[1] = hitter(6);
    made->outs = 1;
    made->pa_outcome = PA_FLY_OUT;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        fresh(seed);
        ball(3, 39, 6);
        comment_fielders_converge(made.get());
        EXPECT_EQ(told(), std::vector<std::string>{"#245"});
    }
    // With two outs the rule no longer applies, so the same pop-up gets an ordinary line.
    made->outs = 2;
    fresh(1);
    ball(3, 39, 6);
    comment_fielders_converge(made.get());
    EXPECT_EQ(told(), std::vector<std::string>{"#241"});
}

TEST_F(BallInPlay, WhoGoesForAFlyAndWhoWavesTheOtherOff)
{
    made->pa_outcome = PA_FLY_OUT;
    const std::string waved = "but he's waved off by " + std::string(fielder(8)->get_last_name()) + "...";
    const std::string other = fielder(9)->get_last_name();
    std::set<std::string> calls;
    for (uint32_t seed = 1; seed <= 100; ++seed) {
        fresh(seed);
        ball(2, 63, 8, 1);
        // Set after ball(), which clears it. Fielder 9 goes for the ball as well and fielder 8,
        // who makes the catch, waves him off, giving three lines in all.
        made->converging_fielder = 9;
        comment_fielders_converge(made.get());
        const std::vector<std::string> lines = told();
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_TRUE(lines[0] == "#239" || lines[0] == "#241") << lines[0];
        EXPECT_NE(lines[1].find(other), std::string::npos);
        // The second line comes in two forms, told apart by whether it opens with "also"; both
        // must show up over the 100 seeds.
        calls.insert(lines[1].substr(0, 4) == "also" ? "before" : "after");
        EXPECT_EQ(lines[2], waved);
        EXPECT_EQ(made->deep_drive_said, 1);   // a short ball is never called deep
    }
    EXPECT_EQ(calls, (std::set<std::string>{"before", "after"}));

    // A home run taken away is called deep, once.
    made->defensive_gem = 1;
    made->previous_outcome = PA_HOME_RUN;
    fresh(3);
    ball(2, 66, 8, 4);
    made->ball_depth = 4;
    comment_fielders_converge(made.get());
    EXPECT_EQ(told(), (std::vector<std::string>{"#243", "#244"}));
    comment_catch(made.get());
    EXPECT_EQ(told().back(), "#249");
    // Drops the lines but leaves the game's flags alone, unlike a new fresh(). The deep drive thus
    // still counts as said, and the second call tells only the first of the two lines.
    clear_lines();
    comment_fielders_converge(made.get());
    EXPECT_EQ(told(), std::vector<std::string>{"#243"});
    made->defensive_gem = 0;
}

TEST_F(BallInPlay, TheWindsCatchIsToldAfterIt)
{
    fresh(6);
    ball(2, 66, 8, 2);
    made->wind_changed_outcome = 1;
    comment_catch(made.get());
    // Order is part of the check: the catch comes first, then the wind's share in it.
    EXPECT_EQ(told(), (std::vector<std::string>{"#246", "#396"}));
    made->wind_changed_outcome = 0;
}

// Runs on a small text file of its own instead of the shipped one, so that category 900 can hold
// texts whose conditions read the play kind.
class PlayKindTexts : public RadioFixture {
protected:
    PlayKindTexts() : RadioFixture(std::string(KVRN_TEST_DATA_DIR) + "/engine/commentary/data/play_kind_texts") {}

    std::string text_900()
    {
        return marked_off(engine.get_category_text(900, made.get(), TEXT_ARGUMENT_GAME).c_str());
    }
    // Cuts off everything up to and including the first "] ", so "[x] told after a catch" becomes
    // "told after a catch". The text is expected to carry such a mark.
    static std::string marked_off(const std::string &text) { return text.substr(text.find("] ") + 2); }
};

TEST_F(PlayKindTexts, ATextOfTheCatchIsChosenAfterACatchAndNeverAfterAGroundBall)
{
    made->batted_ball_type = 2;
    made->fielder = 8;
    made->fielder_range = 0;
    comment_catch(made.get());
    // The catch leaves play kind 2 in the game, and the text picked next reads it from there; the
    // two calls must come in this order.
    EXPECT_EQ(made->commentary_play_kind, 2);
    EXPECT_EQ(text_900(), "told after a catch");

    engine.reset_game_counters();
    made->batted_ball_type = 0;
    made->fielder = 6;
    // Repeated because one draw could miss the catch text by luck; after a ground ball it must not
    // be picked in any of the five.
    for (int i = 0; i < 5; ++i) {
        comment_ground_ball_fielded(made.get(), 1, true);
        EXPECT_EQ(text_900(), "told after any play");
    }
}

}   // namespace
