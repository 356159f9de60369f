// manager_home_paragraphs_test.cpp - the home view's paragraphs about
// players and standing: waiver wire and trading block, player lists with
// teams, power ranking, notes, retirements and the playoff series.
#include "pages/manager/manager_home_page.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/leagues/league_structure.h"
#include "model/people/manager_note.h"
#include "model/people/player.h"
#include "support/roster_player.h"
#include "support/world_editor_fixture.h"
#include "ui/toolkit/hyper_text.h"
#include "utilities/game_value_text.h"

namespace {

// The fixture builds players and playoff series in the editor world, then compares whole
// paragraphs with literal text. Trading block, waiver, retirement and playoff texts carry markup
// and go through shown() first; the power ranking and note texts are compared as returned. The
// tests write model fields directly, so no page is opened here.
class ManagerHomeParagraphsTest : public WorldEditorTest {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, because the two lookups below already go through
        // database.
        WorldEditorTest::SetUp();
        league = database->get_league(3);
        team = database->get_team(1);
    }
    // A young, talented player of the team.
    PLAYER *add_player(int32_t team_id, const char *last, int career_value)
    {
        PLAYER *player = add_roster_player(*database, database->get_team(team_id), "Al", last, 6);
        player->age = 22;
        player->values.talent_value = 60;
        // Career value decides the order in which the trading block lists names. The field is 16
        // bits wide, hence the cast; the tests stay below 100.
        player->values.career_value = static_cast<int16_t>(career_value);
        return player;
    }
    // Lets the text widget parse the tags and hands back what a reader would see, so the expected
    // strings can be written without link markup.
    static std::string shown(const std::string &tagged)
    {
        HYPER_TEXT text("MANAGER_HOME_PI", 424, 0);
        text.set_text(tagged.c_str());
        return text.tagged().shown_text();
    }
    LEAGUE *league = nullptr;
    TEAM *team = nullptr;
};

TEST_F(ManagerHomeParagraphsTest, TheTradingBlockNamesFiveAndTheWaiverWireEveryone)
{
    // Six on the block of other teams, best career first; one of our own and
    // one off the block are left out.
    const char *const names[] = {"Fourth", "First", "Sixth", "Second", "Fifth", "Third"};
    // Paired with names by index and deliberately out of order: "First" is added second with 90,
    // "Sixth" third with 40. A list in the order of adding would start with Fourth and fail.
    const int values[] = {60, 90, 40, 80, 50, 70};
    // Teams 2 to 7 get one player apiece, so none of the six belongs to team 1.
    for (int k = 0; k < 6; ++k)
        add_player(2 + k, names[k], values[k])->trade_status = 2;
    // With 99 and 98 these two would head the list if they got through, so their absence shows the
    // filters at work and not the limit of five.
    add_player(1, "Ours", 99)->trade_status = 2;
    add_player(2, "Kept", 98);
    // Sixth, at 40, meets the same conditions as the others and drops out because five names are
    // already taken.
    EXPECT_EQ(shown(describe_trading_block_players(team, *league)),
              "There are the following interesting players on the trading block :\n"
              "SS Al First, SS Al Second, SS Al Third, SS Al Fourth, SS Al Fifth.");

    // The waiver wire: every interesting player, not the one the team claimed.
    for (int k = 0; k < 6; ++k) {
        // Gives WaivedA to WaivedF with career values 50 down to 45, all on team 8.
        PLAYER *player = add_player(8, (std::string("Waived") + char('A' + k)).c_str(), 50 - k);
        player->is_on_waivers = 1;
        player->days_on_waivers_left = 2;
        // The last one, WaivedF, carries our claim and has to be missing from the paragraph below.
        if (k == 5)
            player->claimed_team_id = team->team_id;
    }
    EXPECT_EQ(shown(describe_waiver_players(team, *league)), "There are the following interesting players on the waiver wire :\n"
                       "SS Al WaivedA, SS Al WaivedB, SS Al WaivedC, SS Al WaivedD, SS Al WaivedE.");
}

TEST(ManagerHomeFormBounds, TheBoundsThemselvesCount)
{
    // The sign of the bound sets the direction. A positive bound is reached from below, a negative
    // one from above: -12 reaches -10, yet -12 does not reach 10. Equality counts on both sides.
    const struct {
        double value, bound;
        bool named;
    } cases[] = {{5.0, 5.0, true},    {4.99, 5.0, false},   {-5.0, -5.0, true},   {-4.99, -5.0, false},
                 {10.0, 10.0, true},  {9.99, 10.0, false},  {-10.0, -10.0, true}, {-12.0, -10.0, true},
                 {-12.0, 10.0, false}};
    for (const auto &c : cases)
        EXPECT_EQ(stats_value_reaches(c.value, c.bound), c.named) << c.value << " " << c.bound;
}

TEST_F(ManagerHomeParagraphsTest, ListsRankingNotesAndRetirements)
{
    PLAYER *veteran = add_player(1, "Veteran", 50);
    veteran->retirement_announced = 1;
    // Has the higher career value but no announcement, so a list that ignored the flag would show
    // him too.
    add_player(1, "Staying", 60);
    // Level and team name are read from the world, so the expected sentence follows its data
    // instead of fixing the names here.
    const std::string level = get_league_level_name(team->level, false).c_str();
    EXPECT_EQ(shown(describe_retirements(team)),
              "The following players have announced their retirement after the season ends:\nSS Al Veteran ("
                  + std::string(database->get_team_name(1, true).c_str()) + ", " + level + ").");
    EXPECT_EQ(describe_power_ranking(3, 30), "Your team ranked 3rd out of 30 in the latest power rankings.");

    // The weekday in the expected text is never set; it has to be worked out from 10 May 2031.
    MANAGER_NOTE note;
    note.note_date.set_date(CALENDAR_MONTH(5), CALENDAR_YEAR(2031), CALENDAR_DAY(10));
    note.title.set("Call the agent");
    note.text.set("About the extension.");
    EXPECT_EQ(describe_note(note), "Saturday, May 10th, 2031 Call the agent\n\nAbout the extension.");
    // Turning on the repeat adds one closing line that quotes the interval; the rest of the note
    // must stay the same.
    note.repeat = 1;
    note.interval = 7;
    EXPECT_EQ(describe_note(note),
              "Saturday, May 10th, 2031 Call the agent\n\nAbout the extension.\n(recurring reminder, every 7 days)");
}

TEST_F(ManagerHomeParagraphsTest, ThePlayoffParagraphReadsOurSeries)
{
    // The index matches made->round below; that is how the series gets its name in the text.
    league->round_names[1].set("League Championship Series");
    // Replaces the league's fixtures with a single series. Wins are given from team 1's point of
    // view and stored by side: for {4, 1, 4, 3} team 1 is second, so result0 becomes 3 and result1
    // becomes 4.
    const auto fixture = [&](int32_t first, int32_t second, int ours, int theirs, bool finished) {
        league->playoff_fixtures.clear();
        auto made = std::make_unique<PLAYOFF_FIXTURE>();
        made->team_id0 = first;
        made->team_id1 = second;
        made->best_of = 7;
        made->round = 1;
        made->result0 = static_cast<uint8_t>(first == 1 ? ours : theirs);
        made->result1 = static_cast<uint8_t>(first == 1 ? theirs : ours);
        made->finished = finished ? 1 : 0;
        league->playoff_fixtures.add(std::move(made));
    };
    const std::string opponent = database->get_team(4)->get_name(true).c_str();
    // The cases cover a series at 0-0, a finished win seen from the second side, a tie, and a
    // series between teams 5 and 4. In the last, team 1 is in no fixture, which reads as not
    // having qualified.
    const struct {
        int32_t first, second;
        int ours, theirs;
        bool finished;
        std::string text;
    } cases[] = {
        {1, 4, 0, 0, false,
         "The 7-game series in the League Championship Series against the " + opponent
             + " is about to start. Good luck."},
        {4, 1, 4, 3, true,
         "You have won the League Championship Series against the " + opponent
             + ", 4-3 in the 7-game series. Congratulations."},
        {1, 4, 2, 2, false,
         "The 7-game series in the League Championship Series against the " + opponent + " is currently tied at 2-2."},
        {5, 4, 0, 0, false, "Your team did not qualify for the playoffs. Better luck next year."},
    };
    for (const auto &c : cases) {
        fixture(c.first, c.second, c.ours, c.theirs, c.finished);
        EXPECT_EQ(shown(describe_team_playoffs(world(), *league, *team)), c.text) << c.text;
    }
}

}  // namespace
