// league_accomplishments_test.cpp - milestones go to the league's list with
// morale for the player and, for the career milestones, his history line.
#include "model/leagues/league_accomplishments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/leagues/league_log_records.h"
#include "support/buffered_txt_lines.h"
#include "support/recording_league.h"

namespace {

// Feeds milestones to check_player_milestones and checks its three results: an entry in the
// league's accomplishments, a morale change for the player and, for some kinds, a line in his
// history text. The fixture gives the text lines an empty cache to land in and drops it
// afterwards, since app_state outlives the test. Each case drains the buffered lines, so what it
// finds is its own.
class Accomplishments : public RecordingLeagueFixture {
protected:
    Accomplishments() { install_empty_txt_file_cache(); }
    ~Accomplishments() override { app_state.txt_file_cache.reset(); }
};

} // namespace

TEST_F(Accomplishments, EveryKindIsRecordedWithItsMoraleAndText)
{
    PLAYER &player = add_player(EAST_TEAM, 6);
    // A null history means that no line may be written. The milestones 1501, 1002, 303 and 3000
    // cover the endings st, nd, rd and th.
    const struct {
        uint8_t kind;
        int16_t milestone;
        int morale;
        const char *history;
    } cases[] = {
        {0, 4, 50, nullptr},
        {3, 3, 50, nullptr},
        {5, 1, 150, nullptr},
        {8, 1, 150, nullptr},
        {9, 0, 150, "[A]Wins the Stats League triple-crown!!"},
        {10, 3000, 150, "[A]Collects his 3000th career Stats League hit!"},
        {11, 500, 150, "[A]Hits his 500th career Stats League home run!"},
        {12, 1501, 150, "[A]Collects his 1501st career Stats League RBI!"},
        {13, 1002, 150, "[A]Scores his 1002nd career Stats League run!"},
        {14, 303, 150, "[A]Earns his 303rd career Stats League victory!"},
        {15, 3000, 150, "[A]Collects his 3000th career Stats League strikeout!"},
        {16, 400, 150, "[A]Earns his 400th career Stats League save!"},
        {17, 30, 150, nullptr},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(static_cast<int>(test.kind));
        // Morale adds up across calls: without the reset the second case would show 100 instead of
        // 50.
        player.morale_player_performance = 0;
        check_player_milestones(player.player_id, league, test.kind, EAST_TEAM, SEASON, test.milestone, 1, 2, 3, 4);
        EXPECT_EQ(player.morale_player_performance, test.morale);
        const std::vector<BUFFERED_TXT_LINE> lines = take_buffered_txt_lines();
        if (!test.history) {
            EXPECT_TRUE(lines.empty());
            // With no line buffered, lines[0] below would be out of range.
            continue;
        }
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].file_type, TXT_FILE_PLAYER_HISTORY);
        EXPECT_EQ(lines[0].owner_id, player.player_id);
        EXPECT_EQ(lines[0].text, test.history);
    }
    // All 13 cases use the same player and each leaves its own entry, so index 12 holds the last
    // case, kind 17.
    ASSERT_EQ(league->accomplishments.count(), 13);
    const LEAGUE_ACCOMPLISHMENT &last = *league->accomplishments.get(12);
    EXPECT_EQ(last.player_id, player.player_id);
    EXPECT_EQ(last.team_id, EAST_TEAM);
    EXPECT_EQ(last.kind, 17);
    EXPECT_EQ(last.year, SEASON);
    // The milestone goes into the first value and the four extra arguments follow it, so the final
    // 4 ends up in values[4].
    EXPECT_EQ(last.values[0], 30);
    EXPECT_EQ(last.values[4], 4);
    EXPECT_TRUE(last.date.same_day(world().current_date));
}

TEST_F(Accomplishments, AnUnknownPlayerIsRecordedAndAStandByPlayerIsNot)
{
    // No player has id 777, so there is nobody to give morale or a history line, but the league's
    // entry is still made.
    check_player_milestones(777, league, 11, WEST_TEAM, SEASON, 500, 0, 0, 0, 0);
    ASSERT_EQ(league->accomplishments.count(), 1);
    EXPECT_EQ(league->accomplishments.get(0)->player_id, 777);
    EXPECT_TRUE(take_buffered_txt_lines().empty());

    PLAYER &stand_by = add_player(EAST_TEAM, 6);
    stand_by.temporary_player = 1;
    check_player_milestones(stand_by.player_id, league, 11, EAST_TEAM, SEASON, 500, 0, 0, 0, 0);
    // Still the one entry from id 777: a temporary player adds none and gains no morale.
    EXPECT_EQ(league->accomplishments.count(), 1);
    EXPECT_EQ(stand_by.morale_player_performance, 0);
}
