// crowd_test.cpp - the crowd's situation excitement, the cues its reactions
// queue, and which games queue none.
#include "engine/commentary/crowd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/commentary/game_sound.h"
#include "engine/game.h"
#include "engine/game_replay.h"
#include "engine/game_step.h"
#include "engine/links/commentary.h"
#include "engine/play_processing.h"
#include "model/people/pitching_lines.h"
#include "support/engine_league.h"
#include "support/started_game.h"

namespace {

// The two parts of a queued cue that most tests compare. Equality and the printer below let whole
// queues be checked against a literal list and shown readably on a mismatch.
struct CUE {
    int sound_id;
    int volume;
    bool operator==(const CUE &) const = default;
};

std::ostream &operator<<(std::ostream &out, const CUE &cue)
{
    return out << "{" << cue.sound_id << ", " << cue.volume << "}";
}

// The state the crowd reads; everything else of the game stays as made.
struct SCENE {
    int inning = 5;
    int away = 0;
    int home = 0;
    int batting = 0;   // 0 visitors, 1 home
    int outs = 0;
    // With 2, the bases 0 and 1 are filled by players 20 and 21 and third stays empty.
    int runners = 0;   // filled from first base on
    int away_hits = 3;
    int16_t game_type = GT_REGULAR;
};

class CrowdTest : public EngineLeagueFixture {
protected:
    CrowdTest()
    {
        options.automatic = 0;   // watched: cues are kept
        made = std::make_unique<GAME>(game, &options);
    }
    // The GAME was built from options and from the base fixture's game, so it goes while both
    // still exist.
    ~CrowdTest() override { made.reset(); }

    // Puts a scene into the one shared GAME and empties its cue queue, so calling it again within
    // a test starts a new case. The crowd level L that the tests speak of is base plus excitement,
    // 40 by default. Score, hits and inning go to the scheduled game, the rest to the running one.
    // fielder_range and crowd_excitement_2 are not touched here; tests that depend on them write
    // them after this call.
    GAME *set(const SCENE &scene, int base = 40, int excitement = 0)
    {
        game->innings = static_cast<uint8_t>(scene.inning);
        game->runs0 = static_cast<uint8_t>(scene.away);
        game->runs1 = static_cast<uint8_t>(scene.home);
        game->hits0 = static_cast<uint8_t>(scene.away_hits);
        game->game_type = scene.game_type;
        made->batting_side = static_cast<int16_t>(scene.batting);
        made->fielding_side = static_cast<int16_t>(1 - scene.batting);
        made->outs = static_cast<int16_t>(scene.outs);
        // Bases beyond the count are emptied explicitly, or runners of the previous case would
        // stay on.
        for (int base_index = 0; base_index < GAME_BASES; ++base_index)
            made->runner[base_index] = base_index < scene.runners ? database.get_player(20 + base_index) : nullptr;
        made->crowd_base = base;
        made->crowd_excitement = excitement;
        delete_queued_sound_cues(made.get());
        return made.get();
    }

    // Copies the queue into plain values in queue order, so the result stays valid after the cues
    // themselves are deleted.
    std::vector<CUE> cues() const
    {
        std::vector<CUE> out;
        for (int32_t i = 0; i < made->play_sound_cues.count(); ++i) {
            const auto *cue = made->play_sound_cues.get(i);
            out.push_back({cue->sound_id, cue->volume});
        }
        return out;
    }
    // For the fields that CUE leaves out, such as crowd_boost and effect_variant. The pointer
    // belongs to the queue, so use it before the next set().
    const GAME_PBP_SOUND *cue(int index) const { return made->play_sound_cues.get(index); }

    GAME_OPTIONS options;
    std::unique_ptr<GAME> made;
};

TEST_F(CrowdTest, SituationExcitementFollowsScoreInningAndBases)
{
    // The tying run is at the plate when the deficit is no more than the runners plus the batter.
    // Behind 3-1 with one on, two can score and the level is 10; behind 4-1 with one on, they fall
    // a run short and it is -2. Several rows come in pairs that differ in one condition, such as
    // the postseason or the inning, to show what that condition is worth.
    const struct {
        const char *what;
        SCENE scene;
        int expected;
    } cases[] = {
        {"visitors ahead 12-0 in the fifth", {.inning = 5, .away = 12}, -15},
        {"home ahead 11-0 in the fifth", {.inning = 5, .home = 11}, -6},
        {"the same in the postseason", {.inning = 5, .home = 11, .game_type = GT_PLAYOFF}, 0},
        {"tied, bottom of the 8th, two on", {.inning = 8, .away = 3, .home = 3, .batting = 1, .runners = 2}, 22},
        {"top of the 9th, two outs, home ahead 2-1", {.inning = 9, .away = 1, .home = 2, .outs = 2}, 18},
        {"the same ahead 9-1 drops what came before", {.inning = 9, .away = 1, .home = 9, .outs = 2}, 6},
        {"ahead 9-1 in the postseason", {.inning = 9, .away = 1, .home = 9, .outs = 2, .game_type = GT_PLAYOFF}, 18},
        {"tying run at the plate in the 9th", {.inning = 9, .away = 3, .home = 1, .batting = 1, .runners = 1}, 10},
        {"tying run not yet up", {.inning = 9, .away = 4, .home = 1, .batting = 1, .runners = 1}, -2},
        {"visitors hitless in the 7th", {.inning = 7, .home = 1, .away_hits = 0}, 14},
        {"visitors hitless in the 6th", {.inning = 6, .home = 1, .away_hits = 0}, 7},
        {"tied, bottom of the 5th, bases loaded", {.inning = 5, .away = 2, .home = 2, .batting = 1, .runners = 3}, 0},
        {"visitors ahead 4-0 in the first", {.inning = 1, .away = 4}, -5},
        {"a quiet early inning", {.inning = 2, .away = 1}, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Both excitement fields start from leftovers, 55 and 12. The expected numbers hold only
        // if the update replaces the first and clears the second instead of adding to them.
        GAME *playing = set(c.scene, 40, 55);
        playing->crowd_excitement_2 = 12;
        update_crowd_excitement(playing);
        EXPECT_EQ(playing->crowd_excitement, c.expected);
        EXPECT_EQ(playing->crowd_excitement_2, 0);
    }
}

TEST_F(CrowdTest, CuesHoldTheirVolumeAndOnlyGamesWithCommentaryKeepThem)
{
    // A volume of 120 is cut to 99, while -4 passes through unchanged: the upper end is limited
    // and the lower is not. The second call takes made.get(), because another set() would throw
    // away the first cue.
    queue_crowd_sound(120, set({}), GSC_CHEER_HEAVY);
    queue_crowd_sound(-4, made.get(), GSC_BOO_LIGHT);
    EXPECT_EQ(cues(), (std::vector<CUE>{{GSC_CHEER_HEAVY, 99}, {GSC_BOO_LIGHT, -4}}));

    // A background game that records and dumps nothing: no cue is made.
    made->automatic = 1;
    // The queue stays empty with automatic on and both of these off. Turning detailed back on
    // further down is enough to bring the cues back, though the game still runs in the background.
    made->detailed = 0;
    made->commentary_dump = 0;
    delete_queued_sound_cues(made.get());
    queue_crowd_sound(50, made.get(), GSC_OOH);
    queue_crowd_reaction(2, made.get());
    EXPECT_TRUE(cues().empty());
    made->detailed = 1;   // its replay plays the sounds
    queue_crowd_sound(50, made.get(), GSC_OOH);
    EXPECT_EQ(cues(), (std::vector<CUE>{{GSC_OOH, 50}}));
    made->automatic = 0;
}

TEST_F(CrowdTest, ReactionMovesTheCrowdMoreForTheHomeSide)
{
    // The same reaction of 2 gives a boost of 16 with the home side batting and 10 with the
    // visitors. The cue itself is silent, with no sound and volume 0; it exists to carry
    // crowd_boost.
    for (const auto &[batting, change] : {std::pair{1, 16}, std::pair{0, 10}}) {
        SCOPED_TRACE(batting);
        queue_crowd_reaction(2, set({.batting = batting}));
        ASSERT_EQ(cues(), (std::vector<CUE>{{GSC_NONE, 0}}));
        EXPECT_EQ(cue(0)->crowd_boost, change);
    }
}

TEST_F(CrowdTest, SingleMomentsTakeTheCrowdLevelWithAFloor)
{
    // The volume is the larger of L and the sound's floor. A hard hit lies 5 above a normal one at
    // both levels: 85 against 80 at L = 25, and 93 against 88 at L = 88. That is why the last
    // expectation below treats it apart.
    const struct {
        void (*queue)(GAME *);
        int sound_id;
        int floor;
    } cases[] = {
        {queue_ooh_sound, GSC_OOH, 40},
        {queue_out_sound, GSC_OUT, 70},
        {queue_safe_sound, GSC_SAFE, 70},
        {queue_catch_sound, GSC_CATCH_BALL, 70},
        {queue_slide_sound, GSC_SLIDE, 70},
        {queue_strike_three_sound, GSC_STRIKE_THREE, 70},
        {[](GAME *g) { queue_hit_sound(g, false); }, GSC_HIT_NORMAL, 80},
        {[](GAME *g) { queue_hit_sound(g, true); }, GSC_HIT_HARD, 85},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sound_id);
        c.queue(set({}, 20, 5));   // L = 25: the floor
        EXPECT_EQ(cues(), (std::vector<CUE>{{c.sound_id, c.floor}}));
        c.queue(set({}, 80, 8));   // L = 88 is above every floor
        EXPECT_EQ(cues(), (std::vector<CUE>{{c.sound_id, c.sound_id == GSC_HIT_HARD ? 93 : 88}}));
    }
}

TEST_F(CrowdTest, DefenseCheersTheHomeFieldersAndGroansForTheHomeBatters)
{
    // With batting left at 0 the visitors bat, so the home side is in the field and its outs are
    // cheered; with 1 the crowd's own batters are the ones put out. The volumes read as offsets
    // from L = 40: a light cheer at 45 is L + 5, and the heavy one at 60 in the 9th is L + 20. The
    // order of the cues counts too, as in the last row, where the ooh stands between two boos.
    const struct {
        const char *what;
        SCENE scene;
        int difficulty;
        int intensity;
        std::vector<CUE> expected;
    } cases[] = {
        {"visitors ahead by 8, no bonus", {.inning = 5, .away = 8}, 0, 0, {}},
        {"visitors ahead by 8, two outs", {.inning = 5, .away = 8, .outs = 2}, 0, 0, {{GSC_CHEER_LIGHT, 45}}},
        {"an early out", {.inning = 2}, 0, 0, {{GSC_CHEER_LIGHT, 45}}},
        {"a hard play early", {.inning = 2}, 4, 0, {{GSC_CHEER_HEAVY, 55}}},
        {"close in the 9th, home ahead", {.inning = 9, .away = 1, .home = 2}, 0, 0, {{GSC_CHEER_HEAVY, 60}}},
        {"a no-hitter in the 9th", {.inning = 9, .home = 9, .away_hits = 0}, 0, 0, {{GSC_CHEER_HEAVY, 60}}},
        {"home batters, nothing special", {.inning = 3, .batting = 1}, 0, 0, {}},
        {"home batters, a fine play", {.inning = 3, .batting = 1}, 3, 0, {{GSC_OOH, 40}}},
        {"home down, two outs in the 9th", {.inning = 9, .away = 2, .batting = 1, .outs = 2, .runners = 2}, 0, 2,
         {{GSC_BOO_HEAVY, 55}, {GSC_OOH, 40}, {GSC_BOO_HEAVY, 55}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        GAME *playing = set(c.scene);   // L = 40
        // Written for each row, zero included, because set() would leave the difficulty of the row
        // before.
        playing->fielder_range = c.difficulty;
        crowd_react_for_defense(playing, c.intensity);
        EXPECT_EQ(cues(), c.expected);
    }
}

TEST_F(CrowdTest, OffenseCheersTheHomeBattersAndBoosTheVisitors)
{
    // Here the roles are turned round: batting 1 is a hit for the crowd's own side and brings
    // cheers, 0 is a hit by the visitors and brings boos. In the row for the first hit in the 7th,
    // away_hits is still 0, so the crowd reacts before that hit is counted and groans first for
    // the lost no-hitter.
    const struct {
        const char *what;
        SCENE scene;
        int earned_runs;   // of the home pitcher, over 3 innings
        int intensity;
        std::vector<CUE> expected;
    } cases[] = {
        {"a home single", {.inning = 4, .batting = 1}, 0, 0, {{GSC_CHEER_LIGHT, 40}}},
        {"tying run on in the 9th", {.inning = 9, .away = 1, .batting = 1, .runners = 1}, 0, 0,
         {{GSC_CHEER_HEAVY, 55}}},
        {"a rout by the visitors", {.inning = 4, .away = 10, .batting = 1}, 0, 1, {{GSC_CHEER_LIGHT, 35}}},
        {"a visitors' hit", {.inning = 4}, 0, 0, {{GSC_BOO_LIGHT, 35}}},
        {"against a struggling pitcher", {.inning = 5}, 5, 0, {{GSC_BOO_LIGHT, 40}}},
        {"close and late", {.inning = 8, .away = 1, .home = 2}, 0, 3, {{GSC_BOO_HEAVY, 55}}},
        {"the first hit in the 7th", {.inning = 7, .home = 5, .away_hits = 0}, 0, 0,
         {{GSC_OOH, 40}, {GSC_BOO_LIGHT, 35}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        GAME *playing = set(c.scene);   // L = 40
        BASIC_PITCHING_STATS line;
        // Five earned runs in three innings make an earned run average of 9 * 5 / 3 = 15, the
        // struggling pitcher of the table; the other rows give him 0. His boo comes at 40, where
        // an ordinary visitors' hit has 35.
        line.ip = 3;
        line.er = static_cast<int16_t>(c.earned_runs);
        playing->pitcher = database.get_player(1);
        playing->pitcher->cur_game_pitching_line = &line;
        crowd_react_for_offense(playing, c.intensity);
        // The line is a local of this pass of the loop, so the player must let go of it before it
        // ends.
        playing->pitcher->cur_game_pitching_line = nullptr;
        EXPECT_EQ(cues(), c.expected);
    }
}

TEST_F(CrowdTest, PlayerSoundNamesThePlayerAndAStarInATightSpotGetsAnySound)
{
    PLAYER *star = database.get_player(20);     // an average major leaguer rates 3 stars
    PLAYER *journeyman = database.get_player(21);
    // Both rating sets are lowered alike, so the tier does not depend on which of them is read.
    journeyman->true_batting_ratings.overall = BATTING_RATING_SET{.contact = 20, .gap = 20, .eye = 20,
                                                                  .strikeouts = 20, .power = 20};
    journeyman->batting_ratings = journeyman->true_batting_ratings;
    // The cases below rest on these two tiers lying on either side of 5. If the ratings or their
    // scale change, the test stops here instead of failing with misleading cues.
    ASSERT_GE(star->get_ability_tier(), 5);
    ASSERT_LT(journeyman->get_ability_tier(), 5);

    const SCENE tight{.inning = 8, .away = 2, .home = 1, .runners = 1};
    // Two situations earn a star the random sound: close and late with a runner on, or the bases
    // loaded, even at 0-9 in the 2nd. The other rows each miss something: the late inning, the
    // star's rating, or the role of a batter.
    const struct {
        const char *what;
        PLAYER *player;
        bool as_pitcher;
        SCENE scene;
        bool random;
    } cases[] = {
        {"a star, close and late with a runner on", star, false, tight, true},
        {"the same early", star, false, {.inning = 4, .away = 2, .home = 1, .runners = 1}, false},
        {"a star with the bases loaded in a rout", star, false, {.inning = 2, .away = 9, .runners = 3}, true},
        {"a journeyman in the tight spot", journeyman, false, tight, false},
        {"a star coming in to pitch", star, true, tight, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        GAME *playing = set(c.scene);
        // The player counts as coming in to pitch when he is the game's current pitcher, so the
        // other rows need someone else in that place.
        playing->pitcher = c.as_pitcher ? c.player : database.get_player(1);
        queue_player_sound(c.player, playing);
        ASSERT_EQ(cues(), (std::vector<CUE>{{GSC_CUSTOM, 90}}));   // the visitors bat: no rally
        EXPECT_EQ(cue(0)->play_named_effect, 1);
        // 1 lets any sound of the player be chosen, 0 does not. The cue names him in both cases.
        EXPECT_EQ(cue(0)->effect_variant, c.random ? 1 : 0);
        EXPECT_STREQ(cue(0)->effect_name.c_str(), c.player->get_full_name(false).c_str());
    }
}

TEST_F(CrowdTest, HomeBattersBringTheRallyInCloseGames)
{
    PLAYER *batter = database.get_player(21);
    // Ratings not named here keep the defaults of BATTING_RATING_SET; the assertion below confirms
    // that contact and power alone bring him under 5.
    batter->true_batting_ratings.overall = BATTING_RATING_SET{.contact = 20, .power = 20};
    batter->batting_ratings = batter->true_batting_ratings;
    ASSERT_LT(batter->get_ability_tier(), 5);
    // A tied game from the 3rd on, and late in a close one: once, no draw
    // decides. A rout with nobody on: never.
    for (const SCENE &scene : {SCENE{.inning = 7, .away = 2, .home = 2, .batting = 1},
                               SCENE{.inning = 8, .away = 3, .home = 1, .batting = 1, .runners = 1}}) {
        // At L = 30 the rally still sounds at 60, while the last case, with L = 75, has it at 75.
        // The player's own cue stays at 90 in both.
        queue_player_sound(batter, set(scene, 30, 0));
        EXPECT_EQ(cues(), (std::vector<CUE>{{GSC_CUSTOM, 90}, {GSC_RALLY, 60}}));
    }
    queue_player_sound(batter, set({.inning = 8, .away = 9, .batting = 1}, 70, 5));
    EXPECT_EQ(cues(), (std::vector<CUE>{{GSC_CUSTOM, 90}}));
    // The bases loaded in a rout: the second test always rallies, at L.
    queue_player_sound(batter, set({.inning = 8, .away = 9, .batting = 1, .runners = 3}, 70, 5));
    EXPECT_EQ(cues(), (std::vector<CUE>{{GSC_CUSTOM, 90}, {GSC_RALLY, 75}}));
}

TEST_F(CrowdTest, CuesNoLineTookAreDeletedWithTheGame)
{
    // Run under the leak checker: the queue holds plain pointers.
    queue_ooh_sound(set({}));
    queue_out_sound(made.get());
    EXPECT_EQ(made->play_sound_cues.count(), 2);
    flush_play_queues(made.get());
    EXPECT_EQ(made->play_sound_cues.count(), 0);
    // The flush above covers one way of freeing cues. This one is left in the queue on purpose, so
    // the GAME's destructor has something to free.
    queue_slide_sound(made.get());
}

}   // namespace

namespace {

// At namespace scope because the counting lambda captures nothing and has no other place to write
// to.
int crowd_updates = 0;

class CrowdUpdateTest : public StartedGameFixture {};

TEST_F(CrowdUpdateTest, EveryStepOfABackgroundGameKeepsTheCrowd)
{
    COMMENTARY_LINK link;
    link.update_crowd_excitement = [](GAME *) { ++crowd_updates; };
    set_commentary_link(link);
    GAME &playing = start();
    ASSERT_TRUE(playing.automatic);
    // The link is already set while start() runs, so the counter is zeroed afterwards and holds
    // just the five steps.
    crowd_updates = 0;
    for (int step = 0; step < 5; ++step)
        step_game(&playing, 0);
    set_commentary_link(COMMENTARY_LINK());
    EXPECT_EQ(crowd_updates, 5);
}

}   // namespace
