// exhibition_dialog_test.cpp - the exhibition dialog's lists on the engine's
// fixture league, the choices that are cleared when their list no longer
// offers them, and the game "Play" schedules and hands to the game screen.
#include "dialogs/game/exhibition_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/links/live_game.h"
#include "engine/game_lifecycle.h"
#include "engine/links/reports.h"
#include "support/dialog_league_fixture.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/menu.h"

namespace {

// What the replaced links were asked to do. The game screen link adds one entry to the ids and one
// to the views per call, so equal positions belong together; the reports link fills the page
// names.
struct PLAYED {
    std::vector<int32_t> opened;   // the game ids the link was asked for
    std::vector<int32_t> views;
    std::vector<std::string> box_scores;
};

// One record shared by the link callbacks and the tests. It lives as long as the program, so SetUp
// assigns a fresh one.
PLAYED &played()
{
    static PLAYED record;
    return record;
}

class ExhibitionDialogTest : public DialogLeagueTest {
protected:
    void SetUp() override
    {
        DialogLeagueTest::SetUp();
        played() = PLAYED();
        // The new name makes the order by name differ from the order by id: the lists must show
        // teams 2, 3, 1.
        team(1).name.set("Zephyrs");   // sorts last by name
        LEAGUE *winter = add_league(2, "Winter League", 8);
        LEAGUE *gone = add_league(3, "Old League", 1);
        // The flag is set after the league has joined the world. This works because add_league
        // returns a pointer to the very object the world now owns.
        gone->league_inactive = 1;
        (void)winter;
    }
    // The links are global, so they are put back before the base class tears down. Otherwise a
    // later test would still reach this test's callbacks, and the test without a game screen
    // depends on finding none.
    void TearDown() override
    {
        reset_dialogs_live_game_link();
        set_engine_reports_link(ENGINE_REPORTS_LINK());
        DialogLeagueTest::TearDown();
    }

    LEAGUE *add_league(int32_t id, const char *name, uint8_t level)
    {
        auto added = std::make_unique<LEAGUE>();
        added->league_id = id;
        added->world = &world();
        added->name.set(name);
        added->league_level = level;
        // The plain pointer is taken before the move, which leaves the unique_ptr null. The
        // world's list owns the league from then on.
        LEAGUE *kept = added.get();
        world().leagues.add(std::move(added));
        return kept;
    }

    // A choice as the user makes it: the list reports it on the next frame.
    void choose(EXHIBITION_DIALOG *dialog, intptr_t list, int32_t value)
    {
        // A fatal check here ends only this helper, not the calling test, but it keeps the next
        // line from using a missing list.
        ASSERT_NE(dialog->list(list), nullptr);
        ASSERT_TRUE(dialog->list(list)->select_item_by_value(value, false)) << value;
        // The frames give the list time to report the choice and the dialog time to refill its
        // other lists, so callers can check the result at once.
        frames(3);
    }
    // Reads the values in the order shown by selecting each row in turn, since only the selected
    // row's value can be asked for here. The row selected at the start is selected again at the
    // end, and no frames run in between.
    static std::vector<intptr_t> values(WM_LIST_BOX *list)
    {
        std::vector<intptr_t> found;
        const int kept = list->get_selected_index();
        for (int i = 0; i < list->item_count(); ++i) {
            list->select_index(i, true);
            found.push_back(list->get_selected_value());
        }
        list->select_index(kept, true);
        return found;
    }
};

TEST_F(ExhibitionDialogTest, OnOpeningBothLeaguesAreTheCurrentOneAndNoTeamIsChosen)
{
    auto *dialog = open(new EXHIBITION_DIALOG);
    EXPECT_STREQ(dialog->get_title(), "Play Exhibition Game");
    EXPECT_EQ(dialog->width, 540);
    EXPECT_EQ(dialog->height, 220);
    EXPECT_EQ(dialog->dialog_id, EXHIBITION_DIALOG_ID);
    // Away and home lists must open alike. Searching for the caption from position 0 makes it a
    // test of how the caption begins, so a cut-off end does not matter.
    for (intptr_t league_list : {EXHIBITION_AWAY_LEAGUE, EXHIBITION_HOME_LEAGUE}) {
        SCOPED_TRACE(league_list);
        WM_LIST_BOX *leagues = dialog->list(league_list);
        EXPECT_EQ(leagues->get_selected_value(), LEAGUE_ID);
        // The readout cuts the caption to its width.
        EXPECT_EQ(std::string(leagues->get_caption()).rfind("Engine League (Major L", 0), 0u)
            << leagues->get_caption();
        // The inactive league is never offered.
        EXPECT_EQ(values(leagues), (std::vector<intptr_t>{0, LEAGUE_ID, 2}));
    }
    for (intptr_t team_list : {EXHIBITION_AWAY_TEAM, EXHIBITION_HOME_TEAM}) {
        SCOPED_TRACE(team_list);
        WM_LIST_BOX *teams = dialog->list(team_list);
        // Value 0 is the "No Team Selected" row, which stays at the head of each team list.
        EXPECT_EQ(teams->get_selected_value(), 0);
        EXPECT_STREQ(teams->get_caption(), "No Team Selected");
        // By name: HOM, THR, then Zephyrs (team 1).
        EXPECT_EQ(values(teams), (std::vector<intptr_t>{0, 2, 3, 1}));
    }
    EXPECT_FALSE(dialog->play_control()->is_enabled());

    press_key(VK_F1);
    EXPECT_EQ(dialog_league_record().help_topics, (std::vector<int32_t>{EXHIBITION_DIALOG_ID}));
    press_key(VK_ESCAPE);   // its buttons are its own: nothing happens
    EXPECT_EQ(top_dialog(), dialog);
    // A click goes through the screen, so an empty dialog stack afterwards shows that Cancel
    // really closes the dialog.
    click(dialog->cancel_control());
    EXPECT_EQ(top_dialog(), nullptr);
}

TEST_F(ExhibitionDialogTest, TheAwayTeamLeavesTheHomeListAndPlayNeedsBothTeams)
{
    auto *dialog = open(new EXHIBITION_DIALOG);
    choose(dialog, EXHIBITION_AWAY_TEAM, 2);
    EXPECT_EQ(dialog->away_team_id, 2);
    // Team 2 is now the away team and is missing from the home list, so a team cannot be matched
    // with itself. The other rows keep their order.
    EXPECT_EQ(values(dialog->list(EXHIBITION_HOME_TEAM)), (std::vector<intptr_t>{0, 3, 1}));
    EXPECT_FALSE(dialog->play_control()->is_enabled());
    choose(dialog, EXHIBITION_HOME_TEAM, 3);
    EXPECT_TRUE(dialog->play_control()->is_enabled());
    EXPECT_STREQ(dialog->list(EXHIBITION_HOME_TEAM)->get_caption(), "THR Club");
}

// A choice its list no longer shows is cleared, and "Play" waits for both
// teams again.
TEST_F(ExhibitionDialogTest, AStaleTeamIsClearedAndPlayDisabled)
{
    // Each row starts from away team 2 and home team 3, changes one list and names the ids
    // expected afterwards. Moving the away league to league 2 drops team 2 and leaves 0 and 3;
    // choosing team 3 as away takes it from the home list and leaves 3 and 0.
    const struct {
        const char *name;
        intptr_t list;
        int32_t value;
        int32_t away_team, home_team;
    } changes[] = {
        {"the away league changes", EXHIBITION_AWAY_LEAGUE, 2, 0, 3},
        {"the home league is unset", EXHIBITION_HOME_LEAGUE, 0, 2, 0},
        {"the away team takes the home team", EXHIBITION_AWAY_TEAM, 3, 3, 0},
    };
    for (const auto &change : changes) {
        SCOPED_TRACE(change.name);
        auto *dialog = open(new EXHIBITION_DIALOG);
        choose(dialog, EXHIBITION_AWAY_TEAM, 2);
        choose(dialog, EXHIBITION_HOME_TEAM, 3);
        ASSERT_TRUE(dialog->play_control()->is_enabled());
        choose(dialog, change.list, change.value);
        EXPECT_EQ(dialog->away_team_id, change.away_team);
        EXPECT_EQ(dialog->home_team_id, change.home_team);
        EXPECT_FALSE(dialog->play_control()->is_enabled());
        // Every row clears exactly one side, so an expected away id of 0 tells which list must
        // show the empty caption; the other two rows clear the home side.
        const intptr_t cleared = change.away_team == 0 ? EXHIBITION_AWAY_TEAM : EXHIBITION_HOME_TEAM;
        EXPECT_STREQ(dialog->list(cleared)->get_caption(), "No Team Selected");
        // The dialog is removed so that the next row begins with a new one and no choices left
        // over.
        remove_dialog_from_screen(page->area_root(), dialog, true);
        frames();
    }
}

// Follows one press of Play all the way: a game is added to the schedule, handed to the link with
// the options view, played to the end and entered in both teams' exhibition records.
TEST_F(ExhibitionDialogTest, PlaySchedulesTodaysExhibitionAndTheGameScreenPlaysIt)
{
    ASSERT_TRUE(database.set_up_league_folders());
    ENGINE_REPORTS_LINK reports;
    // Notes the page name and reports success without writing a file, so the test checks the
    // request rather than the page.
    reports.write_boxscores = [](const char *name, const FOLDER &, GAME *) {
        played().box_scores.push_back(name);
        return true;
    };
    set_engine_reports_link(reports);
    DIALOGS_LIVE_GAME_LINK link;
    // The game screen as the test plays it: through the engine to the end.
    link.open_game_page = [](SCHEDULED_GAME *scheduled, int32_t view) {
        played().opened.push_back(scheduled->game_id);
        played().views.push_back(view);
        // The game is simulated inside the callback. The checks right after the handler returns
        // can therefore expect a finished game without running frames.
        sim_a_game(scheduled);
        return true;
    };
    set_dialogs_live_game_link(link);
    const int32_t games_before = world().schedule.count();

    auto *dialog = open(new EXHIBITION_DIALOG);
    choose(dialog, EXHIBITION_AWAY_TEAM, 3);
    choose(dialog, EXHIBITION_HOME_TEAM, 2);
    // The handler is called directly because its return code is part of what is tested.
    EXPECT_EQ(EXHIBITION_DIALOG::handle_callback(dialog->play_control(), reinterpret_cast<intptr_t>(dialog),
                                                 EXHIBITION_PLAY),
              PMC_CROSS_FADE);
    // The count must have grown by one before the dialog's game is looked at. That pointer is used
    // only up to the frames below, during which the dialog closes.
    ASSERT_EQ(world().schedule.count(), games_before + 1);
    const SCHEDULED_GAME *game = dialog->scheduled_game();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(played().opened, (std::vector<int32_t>{game->game_id}));
    EXPECT_EQ(played().views, (std::vector<int32_t>{LIVE_GAME_OPTIONS_VIEW}));
    EXPECT_TRUE(game->get_date().same_day(world().current_date));
    EXPECT_EQ(game->time, 1900);
    EXPECT_EQ(game->game_type, GT_EXHIBITION);
    EXPECT_EQ(game->league_id, LEAGUE_ID);
    // Away was chosen as 3 and home as 2, so these two checks would catch swapped sides.
    EXPECT_EQ(game->home_team, 2);
    EXPECT_EQ(game->away_team, 3);
    EXPECT_EQ(game->exhibition_flag_a, 1);
    EXPECT_EQ(game->exhibition_flag_b, 1);
    // The home team, 2, decides whether the designated hitter is used.
    EXPECT_EQ(game->dh, team(2).uses_dh() ? 1 : 0);
    // Played through: its box score page and the exhibition records.
    EXPECT_EQ(game->played, 1);
    EXPECT_EQ(played().box_scores, (std::vector<std::string>{"game_box_" + std::to_string(game->game_id) + ".html"}));
    EXPECT_EQ(team(2).exhibition_record.g, 1);
    EXPECT_EQ(team(3).exhibition_record.g, 1);
    // Team 1 did not take part and must keep an empty record.
    EXPECT_EQ(team(1).exhibition_record.g, 0);
    // The dialog closes with the other auto-close dialogs.
    frames(60);
    EXPECT_EQ(top_dialog(), nullptr);
}

// No game screen link is set here. Play must still add the game, tell the user in a message box
// and close the dialog.
TEST_F(ExhibitionDialogTest, WithoutTheGameScreenTheGameStaysScheduledAndTheUserIsTold)
{
    auto *dialog = open(new EXHIBITION_DIALOG);
    choose(dialog, EXHIBITION_AWAY_TEAM, 1);
    choose(dialog, EXHIBITION_HOME_TEAM, 2);
    const int32_t games_before = world().schedule.count();
    click(dialog->play_control());
    EXPECT_EQ(world().schedule.count(), games_before + 1);
    EXPECT_EQ(dialog_league_record().boxes, (std::vector<std::string>{"The game screen is not available yet."}));
    // Closing is spread over frames, so the stack is checked only after enough of them have run.
    frames(60);
    EXPECT_EQ(top_dialog(), nullptr);
}

}  // namespace
