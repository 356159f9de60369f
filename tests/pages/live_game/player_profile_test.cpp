// player_profile_test.cpp - a player's profile inside the game screen: the
// shortlist, the scouts' looks and assignments, the message commands, the
// menus of its views and the player's picture.
#include "pages/live_game/game_page.h"

#include <gtest/gtest.h>

#include "game_page_fixture.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/ratings/scouting_report.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "pages/live_game/game_page_commands.h"
#include "pages/live_game/content_panels.h"
#include "pages/live_game/player_views.h"
#include "pages/player_views/install_player_views.h"
#include "pages/live_game/views/options_view.h"
#include "ui/game/message_box.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/page_manager_code.h"

namespace {

// Drives a player's profile through its command and callback handlers and checks the effect on the
// model, the shared view settings and the dialog boxes. The fixture makes the user the manager of
// the away team, with a head scout of his own, while the player shown belongs to the home team.
// Commands go through handle(), menu choices through handle_callback(), and the returned code
// tells whether the page wants a rebuild. The view settings outlive a page, so the tests watch
// when they are reset and when they carry over.
int32_t player_profile_help_topic = 0;

class PlayerProfileTest : public GamePageTest {
protected:
    void SetUp() override
    {
        GamePageTest::SetUp();
        auto made = std::make_unique<HUMAN_MANAGER>();
        made->team_id = AWAY_TEAM;
        // The plain pointer is taken before the database becomes the owner below; the tests use it
        // for as long as the database lives.
        user_manager = made.get();
        database.active_human_manager = user_manager;
        database.add_human_manager(std::move(made));
        auto coach = std::make_unique<COACH>();
        scout = coach.get();
        database.add_coach(std::move(coach));
        scout->set_first_name(&database, "Vera");
        scout->set_last_name(&database, "Lind");
        scout->team_id = AWAY_TEAM;
        scout->league_id = team(AWAY_TEAM).league_id;
        // Name, team and league alone do not make him the team's scout: the team refers to its
        // head scout by person id.
        team(AWAY_TEAM).head_scout = scout->player_id;
        shown_id = team(HOME_TEAM).roster[1];
        saved_views = game_page_player_views();
        saved_panels = game_page_content_panels();
        install_player_views();
    }

    void TearDown() override
    {
        set_game_page_player_views(saved_views);
        set_game_page_content_panels(saved_panels);
        // The manager belongs to the database, so the active pointer is cleared before the base
        // class takes the league down.
        database.active_human_manager = nullptr;
        GamePageTest::TearDown();
    }

    // The text of the box on top of the dialog stack; empty without one.
    static std::string open_box_text()
    {
        // A dialog of another type on top gives a null cast and so an empty text, the same answer
        // as an empty stack. Only the top dialog is looked at.
        auto *box = wm_toolkit.dialog_stack.empty()
                        ? nullptr
                        : dynamic_cast<MESSAGE_BOX *>(wm_toolkit.dialog_stack.back());
        return box && box->message_label() ? box->message_label()->get_text() : "";
    }

    std::string shown_name() { return database.get_player(shown_id)->get_full_name().c_str(); }

    HUMAN_MANAGER *user_manager = nullptr;
    COACH *scout = nullptr;
    GAME_PAGE_PLAYER_VIEWS saved_views;
    GAME_PAGE_CONTENT_PANELS saved_panels;
    int32_t shown_id = 0;
};

}   // namespace

TEST_F(PlayerProfileTest, TwoHundredOneShortlistsOnAProfileAndSetsPitchingStrategyOnAGameView)
{
    show_page(1, shown_id, true);
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(page()->handle(nullptr, GAME_COMMAND_SHORTLIST_ADD, 0), PMC_REBUILD_PAGE);
    EXPECT_TRUE(user_manager->is_on_shortlist(shown_id));
    EXPECT_EQ(page()->handle(nullptr, GAME_COMMAND_SHORTLIST_REMOVE, 0), PMC_REBUILD_PAGE);
    EXPECT_FALSE(user_manager->is_on_shortlist(shown_id));

    GAME *shown = show_page(GAME_VIEW_OPTIONS, 0, true);
    ASSERT_NE(page(), nullptr);
    // Starts away from 0, so that the 0 checked below must come from the command.
    shown->human_pitching[1] = 1;
    page()->handle(nullptr, GAME_OPTION_PITCHING, 1);   // no list: the value 0
    EXPECT_EQ(shown->human_pitching[1], 0) << "the option of the home side";
    EXPECT_FALSE(user_manager->is_on_shortlist(shown_id));
}

TEST_F(PlayerProfileTest, ASecondLookTheSameDayFilesNothingAndSaysWhoLooked)
{
    show_page(1, shown_id, true);
    ASSERT_NE(page(), nullptr);
    // The scout travels inside the command number: the base plus his person id. The third argument
    // stays 0.
    const intptr_t look = GAME_COMMAND_SCOUT_NOW + scout->player_id;
    EXPECT_EQ(page()->handle(nullptr, look, 0), PMC_REBUILD_PAGE);
    SCOUTING_REPORT *first = database.find_scouting_report(scout->player_id, shown_id);
    ASSERT_NE(first, nullptr) << "the first look files a report";
    EXPECT_EQ(app_state.local_user.ratings_scout, scout->player_id) << "the views show his report";
    // Counted after the first look, so the second look is measured against a team that already has
    // the report.
    const int32_t filed = team(AWAY_TEAM).scouting_reports.count();
    EXPECT_EQ(open_box_text(), "");

    // Moved off the scout on purpose: a second look that went through would set it to him again,
    // as the first one did.
    app_state.local_user.ratings_scout = -1;
    EXPECT_EQ(page()->handle(nullptr, look, 0), PMC_NOTHING);
    EXPECT_EQ(team(AWAY_TEAM).scouting_reports.count(), filed);
    EXPECT_EQ(database.find_scouting_report(scout->player_id, shown_id), first);
    EXPECT_EQ(app_state.local_user.ratings_scout, -1) << "the box changes nothing";
    EXPECT_EQ(open_box_text(), shown_name() + " was already scouted today by Vera Lind!");
}

TEST_F(PlayerProfileTest, AScoutIsSentOnceAndTheSecondOrderIsAnswered)
{
    show_page(1, shown_id, true);
    ASSERT_NE(page(), nullptr);
    const intptr_t send = GAME_COMMAND_SCOUT_ASSIGN + scout->player_id;
    EXPECT_EQ(page()->handle(nullptr, send, 0), PMC_NOTHING);
    EXPECT_TRUE(scout->current_task.busy);
    EXPECT_EQ(scout->current_task.type, TASK_SCOUT_PLAYER);
    EXPECT_EQ(scout->current_task.data, shown_id);
    // The first order already made the scout busy, so a second one could only show up as a longer
    // queue. The count must stay the same while the box gives the answer.
    const size_t queued = scout->tasks.size();
    page()->handle(nullptr, send, 0);
    EXPECT_EQ(scout->tasks.size(), queued);
    EXPECT_EQ(open_box_text(), shown_name() + " is already being scouted by Vera Lind!");
}

TEST_F(PlayerProfileTest, TheViewMenusSetTheSharedChoicesAndScopeAndTeamResetEachOther)
{
    PLAYER_VIEW_SETTINGS &s = player_view_settings();
    // Values that differ from the starting ones, so that the reset made by opening the page can be
    // seen.
    s.double_split = 7;
    s.versus_team = 12;
    show_page(1, shown_id, true);
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(s.double_split, 1) << "every game page starts at the first double split";
    EXPECT_EQ(s.versus_team, 0) << "and with all teams";
    WM_BUTTON source(0, nullptr, 0, 0, 10, 10, nullptr, "x");
    // A menu choice and the complete settings expected after it. The rows run on the same settings
    // and build on each other, so their order matters: the 15 set by the fourth row is still
    // expected in the last.
    struct CASE {
        intptr_t extra;
        int code;
        int32_t stats_view, league_scope, split, double_split, versus_team;
    };
    // Starts the table from the defaults, which the first row shows: split 1, double split 1, no
    // scope and no team.
    s = PLAYER_VIEW_SETTINGS();
    const CASE cases[] = {
        {1003, PMC_REBUILD_PAGE, 3, 0, 1, 1, 0},
        {10012, PMC_REBUILD_PAGE, 3, 0, 1, 1, 12},
        {2003, PMC_REBUILD_PAGE, 3, 3, 1, 1, 0},      // the scope drops the team
        {10015, PMC_REBUILD_PAGE, 3, 0, 1, 1, 15},    // the team drops the scope
        {3002, PMC_REBUILD_PAGE, 3, 0, 2, 1, 15},
        {4005, PMC_REBUILD_PAGE, 3, 0, 2, 5, 15},
        {3100, PMC_NOTHING, 3, 0, 2, 5, 15},
        {999, PMC_NOTHING, 3, 0, 2, 5, 15},
        {11000, PMC_NOTHING, 3, 0, 2, 5, 15},
    };
    // A choice is a base plus a value: 1003 sets statistics view 3, 2003 scope 3, 3002 split 2,
    // 4005 double split 5 and 10012 team 12. The last rows, 3100, 999 and 11000, lie outside the
    // accepted ranges and must leave all five values alone.
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.extra);
        EXPECT_EQ(page()->handle_callback(&source, c.extra), c.code);
        EXPECT_EQ(s.stats_view, c.stats_view);
        EXPECT_EQ(s.league_scope, c.league_scope);
        EXPECT_EQ(s.split, c.split);
        EXPECT_EQ(s.double_split, c.double_split);
        EXPECT_EQ(s.versus_team, c.versus_team);
    }
    // A help id opens its topic and changes no choice.
    UI_GAME_HOOKS hooks;
    // The function captures nothing and reports through the variable at file level, which the
    // check below reads after the hooks are gone.
    hooks.open_help_page = [](WM_SCREEN_OBJECT *, int32_t, int32_t topic, int32_t, int32_t, const char *,
                              uint8_t) { player_profile_help_topic = topic; };
    install_ui_game_hooks(hooks);
    EXPECT_EQ(page()->handle_callback(&source, HELP_PITCHER_COMMENT), PMC_NOTHING);
    // Puts empty hooks back before the checks, so that later tests do not call this one.
    install_ui_game_hooks(UI_GAME_HOOKS());
    EXPECT_EQ(player_profile_help_topic, HELP_PITCHER_COMMENT);
    EXPECT_EQ(s.versus_team, 15);
    // With a source, 1001 would have set statistics view 1. The view staying at 3 shows that the
    // source is checked before the choice is stored.
    EXPECT_EQ(page()->handle_callback(nullptr, 1001), PMC_NOTHING);
    EXPECT_EQ(s.stats_view, 3) << "no source: nothing changes";
    // The error box is looked for after some frames have run.
    frames();
    ASSERT_FALSE(shown_boxes().empty());
    EXPECT_EQ(shown_boxes().back().text, "GAME_PAGE::handle_callback - invalid object");
}

TEST_F(PlayerProfileTest, MessageCommandsActOnlyOnTheMessagesView)
{
    show_page(4, shown_id, true);
    ASSERT_NE(page(), nullptr);
    // View 4 is a profile view too, so these commands reach a page that shows a player and must
    // still be ignored there.
    page()->handle(nullptr, 2012, 0);
    page()->handle(nullptr, GAME_COMMAND_OPEN_MESSAGE, 77);
    EXPECT_EQ(page()->message_filter, MESSAGE_FILTER_ALL);
    EXPECT_NE(page()->selected_message, 77);

    show_page(PLAYER_VIEW_MESSAGES, shown_id, true);
    ASSERT_NE(page(), nullptr);
    page()->handle(nullptr, 2012, 0);
    EXPECT_EQ(page()->message_filter, 2012);
    // No frame has run since the filter changed, so the selection is 0, an open choice. The
    // rebuilt view later turns it into the first message or into -1.
    EXPECT_EQ(page()->selected_message, 0);
    page()->handle(nullptr, GAME_COMMAND_OPEN_MESSAGE, 77);
    EXPECT_EQ(page()->selected_message, 77);
    // Here the third argument carries the section: 3 goes straight into view_section.
    page()->handle(nullptr, 262, 3);
    EXPECT_EQ(page()->view_section, 3);
}

TEST_F(PlayerProfileTest, APlayerOutsideTheTableHasNoPicture)
{
    // Photos are switched on, so the missing picture cannot be put down to the user's setting.
    app_state.local_user.show_player_photos = 1;
    for (int32_t id : {0, -3, 999999}) {
        GAME_PAGE shown(manager, 1, id);
        // A small picture is there beforehand, so the check shows that a failed load also drops
        // the old one and does not leave the previous player's face.
        shown.player_picture.create(4, 4);
        shown.load_player_picture();
        EXPECT_FALSE(shown.player_picture.has_pixels()) << id;
    }
}
