// play_injuries_test.cpp - injuries on the play: the chance of a neutral
// player, the weights that override the rest, the pending diagnosis, the
// lengths stored and drawn, and the day-to-day coin flip.
#include "engine/model/play_injuries.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/game.h"
#include "model/people/injury.h"
#include "model/people/player.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "support/buffered_txt_lines.h"
#include "support/source_data.h"
#include "support/started_game.h"
#include "utilities/game_random.h"

namespace {

// Starts a fixture game with a two-entry injury table and then checks injuries by drawing many
// times from a fixed seed. A fielder goes through check_play_injury, where chance decides, while
// the pitcher goes through forced_pitching_injury, where a flag skips the chance and leaves just
// the outcome to study. Both share the settings made in the constructor, and heal() has to run
// between draws so that one injury does not colour the next. The last test reads the text lines
// the same check buffers for the team's log and the player's history.
class PlayInjuries : public StartedGameFixture {
protected:
    PlayInjuries()
    {
        // The game has to be started first, since injury_factor is a field of the game it makes
        // and fielder(8) is taken from that game.
        start();
        set_game_random_seed(124);
        world().injuries_enabled = 1;
        world().delayed_injury_diagnosis = 0;
        // This 0.9 is the 90.0 / 100 in the expected count of the first test, so the two have to
        // change together.
        made->injury_factor = 0.9;
        // One injury of every category for every length, day-to-day below
        // 15 days, and a career-ending one.
        add_injury(1, 500, 10, false);
        add_injury(600, 600, 0, true);   // drawn only as career-ending
        player = fielder(8);
        neutral(player);
    }

    void add_injury(int shortest, int longest, int day_to_day, bool career_ending)
    {
        auto injury = std::make_unique<INJURY>();
        injury->value_1 = shortest;
        injury->value_2 = longest;
        injury->value_3 = day_to_day;
        injury->flag_column_4 = career_ending ? 1 : 0;
        injury->flag_column_5 = injury->flag_column_6 = injury->flag_column_7 = injury->flag_column_8 = 1;
        injury->value_10 = 4;
        injury->value_13 = 1;
        injury->name.set(career_ending ? "shattered knee" : "sprain");
        // Counted before the add, so the entries get 1 and 2. No entry has the id 0, which is what
        // the delayed diagnosis test expects to find in injury_id.
        injury->injury_record_id = database.injury_types.count() + 1;
        database.injury_types.add(std::move(injury));
    }
    static void neutral(PLAYER *who)
    {
        who->prone_overall = who->prone_leg = who->prone_back = who->prone_arm = 100;
        who->age = 30;
        heal(who);
    }
    // Clears what an injury leaves on the player so the next draw starts from a healthy one. A
    // pending diagnosis left standing would block further injuries. injury_id is not touched.
    static void heal(PLAYER *who)
    {
        who->injury_is_injured = who->injury_dtd_injury = who->injury_career_ending = 0;
        who->injury_left = who->injury_length = who->dtd_injury_effect = 0;
        who->pending_injury_left = 0;
        who->game_block.injured_in_game = 0;
    }
    // A pitching check that skips the chance, as the live screen's command.
    bool forced_pitching_injury()
    {
        // Set again on each call, so callers need not know whether the check leaves the flag
        // standing.
        made->force_pitcher_injury = 1;
        return check_play_injury(made.get(), PI_PITCHING, made->pitcher);
    }

    PLAYER *player = nullptr;
};

TEST_F(PlayInjuries, ANeutralThirtyYearOldOnADefensivePlayIsHurtAtTheWeightOverTheDrawSize)
{
    const int weight = play_injury_weight(made.get(), PI_LONG_RUN, player);
    // Proneness of 100 throughout gives 100 + 400 / 8 = 150, the weight that the expected count
    // below builds on.
    ASSERT_EQ(weight, 100 + (100 + 100 + 2 * 100) / 8);
    const int checks = 1000000;
    int hurt = 0;
    for (int i = 0; i < checks; ++i) {
        if (!check_play_injury(made.get(), PI_LONG_RUN, player))
            continue;
        ++hurt;
        heal(player);
    }
    // 1,000,000 checks * 150 * 0.9 / 12,000 gives 11,250 injuries. The 5% band is 562 either way,
    // about five standard deviations, so another seed should pass as well.
    const double expected = checks * weight * 90.0 / 100 / 12000;
    EXPECT_NEAR(hurt, expected, expected * 0.05);
    EXPECT_TRUE(made->injury_occurred);
    EXPECT_FALSE(made->game_notes.is_empty());
}

TEST_F(PlayInjuries, LowPronenessAndACollisionAtHomeSetTheWeight)
{
    // The collision has a weight of its own: the same neutral player stands at 150 on a long run.
    EXPECT_EQ(play_injury_weight(made.get(), PI_COLLISION_AT_HOME, player), 1000);
    player->prone_overall = 5;   // 2..10 divides by four
    EXPECT_EQ(play_injury_weight(made.get(), PI_COLLISION_AT_HOME, player), 250);
    // At 0 or 1 the weight is 10 whatever else holds. Kind, age and tiredness are varied to show
    // that none of them adds to it, not even the 1000 of a collision.
    for (int overall : {0, 1}) {
        player->prone_overall = static_cast<uint8_t>(overall);
        for (int kind = 0; kind < PI_KIND_COUNT; ++kind)
            for (int age : {18, 30, 40}) {
                player->age = static_cast<int16_t>(age);
                player->game_block.tired_at_start = 1;
                EXPECT_EQ(play_injury_weight(made.get(), kind, player), 10) << kind << " " << age;
            }
    }
}

TEST_F(PlayInjuries, APendingDiagnosisBlocksANewInjury)
{
    PLAYER *pitcher = made->pitcher;
    neutral(pitcher);
    // Injured, 1000 days left and a pending length is the state a delayed diagnosis stores. The
    // chance is skipped in the calls below, so a refusal can come only from this state, and the
    // success after heal() confirms it.
    pitcher->injury_is_injured = 1;
    pitcher->injury_left = 1000;
    pitcher->pending_injury_left = 20;
    for (int i = 0; i < 50; ++i)
        EXPECT_FALSE(forced_pitching_injury());
    EXPECT_EQ(pitcher->injury_left, 1000);
    EXPECT_EQ(pitcher->pending_injury_left, 20);
    heal(pitcher);
    EXPECT_TRUE(forced_pitching_injury());
}

TEST_F(PlayInjuries, ACareerEndingInjuryStoresFiveHundredDaysAndADelayedDiagnosisAThousand)
{
    // Raised from 0.9 so that five career-ending injuries turn up sooner. The loop is capped, so a
    // game that yields none fails the count below instead of running for ever.
    made->injury_factor = 1.7;
    int career_ending = 0;
    for (int i = 0; i < 200000 && career_ending < 5; ++i) {
        heal(player);
        if (!check_play_injury(made.get(), PI_COLLISION_AT_HOME, player) || !player->injury_career_ending)
            continue;
        ++career_ending;
        // The career-ending entry has 600 as both its lengths, so 500 cannot have been read from
        // the table.
        EXPECT_EQ(player->injury_left, 500);
        EXPECT_FALSE(player->injury_dtd_injury);
    }
    EXPECT_EQ(career_ending, 5);

    world().delayed_injury_diagnosis = 1;
    PLAYER *pitcher = made->pitcher;
    neutral(pitcher);
    int delayed = 0;
    for (int i = 0; i < 400; ++i) {
        heal(pitcher);
        ASSERT_TRUE(forced_pitching_injury());
        // 1000 marks a length not yet known. It cannot be mistaken for a real one, since drawn
        // lengths end at 420 and a career-ending injury stores 500.
        if (pitcher->injury_left != 1000)
            continue;
        ++delayed;
        EXPECT_GT(pitcher->pending_injury_left, 0);
        EXPECT_NE(pitcher->pending_injury_left, 1000);
        EXPECT_EQ(pitcher->injury_id, 0);
    }
    EXPECT_GT(delayed, 40);
}

TEST_F(PlayInjuries, NoLengthIsThirtyOneDaysAndPitchingInjuriesOfThirtyTwoToFortyFiveDaysOccur)
{
    // Indexed by kind, in the order of the enum. A kind added without a figure here gets 0 and
    // fails the upper bound on its first longer draw.
    const int longest[PI_KIND_COUNT] = {420, 300, 300, 300, 300, 300, 300, 420, 180, 300};
    for (int kind = 0; kind < PI_KIND_COUNT; ++kind) {
        // 0 is career-ending, drawn only on defence and collisions.
        const bool may_end_career = kind == PI_DEFENCE || kind == PI_LONG_RUN || kind == PI_COLLISION_AT_BASE
                                    || kind == PI_COLLISION_AT_HOME || kind == PI_FIGHT;
        int middle = 0;
        for (int i = 0; i < 100000; ++i) {
            const int days = draw_play_injury_length(kind);
            ASSERT_NE(days, 31) << kind;
            ASSERT_LE(days, longest[kind]) << kind;
            ASSERT_GE(days, may_end_career ? 0 : 1) << kind;
            middle += days >= 32 && days <= 45 ? 1 : 0;
        }
        // 70 of 1,160 is about 6%, or some 6,000 of the 100,000 draws, which leaves room above the
        // limit of 5,000.
        EXPECT_GT(middle, 5000) << kind;   // at least 70 draws of the 1,160 fall in the band
    }
}

TEST_F(PlayInjuries, ADayToDayInjuryOfEightToFourteenDaysHappensOnlyOnACoinFlip)
{
    PLAYER *pitcher = made->pitcher;
    neutral(pitcher);
    int short_ones = 0, short_day_to_day = 0, middle = 0, middle_day_to_day = 0, long_day_to_day = 0;
    for (int i = 0; i < 6000; ++i) {
        heal(pitcher);
        ASSERT_TRUE(forced_pitching_injury());
        const int days = pitcher->injury_length;
        // Three bands are counted: up to 7 days is day-to-day without exception, 8 to 14 in about
        // half the cases, and 15 or more not at all. The flag is 0 or 1, so adding it counts the
        // injuries that have it.
        if (days <= 7) {
            ++short_ones;
            short_day_to_day += pitcher->injury_dtd_injury;
        } else if (days < 15) {
            ++middle;
            middle_day_to_day += pitcher->injury_dtd_injury;
        } else {
            long_day_to_day += pitcher->injury_dtd_injury;
        }
    }
    EXPECT_EQ(short_day_to_day, short_ones);
    EXPECT_GT(middle, 400);
    EXPECT_NEAR(static_cast<double>(middle_day_to_day) / middle, 0.5, 0.07);
    EXPECT_EQ(long_day_to_day, 0);
}

TEST_F(PlayInjuries, TheShippedTableHasACareerEndingInjuryOfTheDefence)
{
    // The constructor's own career-ending entry would satisfy the pick below, so the table is
    // emptied before the shipped one is loaded.
    database.injury_types.clear();
    FOLDER installed;
    ASSERT_TRUE(installed.set_from_existing_path(source_data_folder().c_str()));
    // load_injuries() takes no path, so the root folder has to be set before it is called.
    set_custom_folder_root("$MYAPPDATA", installed);
    ASSERT_TRUE(database.load_injuries());
    EXPECT_NE(database.pick_random_injury(3, 0, true), nullptr);
}

}   // namespace

namespace {

// The line that tells the diagnosis, among the lines buffered for the
// files; empty when there is none.
std::string line_of(const std::vector<BUFFERED_TXT_LINE> &lines, int32_t file_type)
{
    // The first match wins, so a test that wants the latest injury has to empty the buffer before
    // causing it.
    for (const BUFFERED_TXT_LINE &line : lines)
        if (line.file_type == file_type)
            return line.text;
    return "";
}

TEST_F(PlayInjuries, TheInjuryIsToldInTheGameNotesTheTeamsInjuryLogAndThePlayersHistory)
{
    // Has to be in place before the injury, whose lines are then read back from the buffer.
    install_empty_txt_file_cache();
    PLAYER *pitcher = made->pitcher;
    neutral(pitcher);
    ASSERT_TRUE(forced_pitching_injury());
    EXPECT_NE(std::string(made->game_notes.c_str()).find(" was injured while pitching."), std::string::npos);
    EXPECT_STREQ(made->injury_context.c_str(), "pitching");
    EXPECT_TRUE(pitcher->game_block.injured_in_game);
    std::vector<BUFFERED_TXT_LINE> lines = take_buffered_txt_lines();
    const std::string log = line_of(lines, TXT_FILE_TEAM_INJURIES);
    EXPECT_NE(log.find(" was injured while pitching. The Diagnosis: sprain."), std::string::npos) << log;
    const std::string history = line_of(lines, TXT_FILE_PLAYER_HISTORY);
    EXPECT_NE(history.find("[I]Injured (sprain), "), std::string::npos) << history;

    world().delayed_injury_diagnosis = 1;
    for (int i = 0; i < 200; ++i) {
        heal(pitcher);
        // Drops the lines of the injury before, so what is left after the loop belongs to the
        // delayed one alone.
        take_buffered_txt_lines();
        ASSERT_TRUE(forced_pitching_injury());
        if (pitcher->injury_left == 1000)
            break;
    }
    ASSERT_EQ(pitcher->injury_left, 1000);
    lines = take_buffered_txt_lines();
    EXPECT_NE(line_of(lines, TXT_FILE_TEAM_INJURIES).find(" The diagnosis is not yet known."), std::string::npos);
    // The history names the diagnosis, so nothing goes into it while that is unknown.
    EXPECT_EQ(line_of(lines, TXT_FILE_PLAYER_HISTORY), "");
    app_state.txt_file_cache.reset();
}

}   // namespace
