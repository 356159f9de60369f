// game_page_test.cpp - the live game page opens, hands its game on at every
// rebuild, checks the lineups, titles its frame, offers its holder buttons
// and answers its keys; leaving shows the other areas again.
#include "pages/live_game/game_page.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game_page_fixture.h"
#include "support/screen_tree_report.h"
#include <algorithm>

#include "model/leagues/league.h"
#include "model/people/batting_lines.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/park.h"
#include "pages/live_game/content_panels.h"
#include "pages/live_game/game_page_widgets.h"
#include "pages/headless/link_defaults.h"
#include "pages/program_links.h"
#include "platform/folder.h"
#include "ui/game/skin_loader.h"
#include "ui/game/text_box_base.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/text_edit.h"
#include "ui/toolkit/page_manager_code.h"

namespace {

// Searches the holder row's children in order and returns the first check box. A missing page,
// frame or holder row gives null, the same answer as a row without a check box, so a test can read
// null simply as "not offered".
WM_CHECK_BOX *pause_box(GAME_PAGE *shown)
{
    // The three tests run from the outside in, because each pointer is reached through the one
    // before it. The row itself can be null on a page that is otherwise complete, as on a player's
    // messages view.
    if (!shown || !shown->frame || !shown->frame->holder_row())
        return nullptr;
    // The list nodes hold untyped pointers. The static cast to the common base must come first,
    // since the dynamic cast needs a polymorphic type to ask whether the child is a check box.
    for (LLIST_NODE *node = shown->frame->holder_row()->child_list().first; node; node = node->next)
        if (auto *box = dynamic_cast<WM_CHECK_BOX *>(
                static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node))))
            return box;
    return nullptr;
}

}   // namespace

TEST_F(GamePageTest, OpeningANewGameShowsThePreGameScreenAndLeavingBringsTheAreasBack)
{
    // A start at 1905 counts as a night game, while 1859 in the next test counts as a day game, so
    // the two values hold the change between them from both sides.
    game->time = 1905;
    EXPECT_EQ(open_game_page(manager, game), PMC_INSTALL_PAGES);
    // Opening returns a code that asks for the pages to be installed. The page is looked up after
    // the frames have run and not straight after the call.
    frames();
    GAME_PAGE *shown = page();
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shown->game, nullptr);
    EXPECT_EQ(shown->view_id, GAME_VIEW_OPTIONS);
    // Player 0 means that the page shows the game itself. A player's id here would turn the same
    // page into his profile, with a different meaning for the view number.
    EXPECT_EQ(shown->player_id, 0);
    EXPECT_EQ(frame_tabs().size(), 4u);
    EXPECT_EQ(shown->frame->get_selected_item_id(), GAME_VIEW_OPTIONS);
    EXPECT_EQ(shown->frame->width, SCREEN_WIDTH);
    EXPECT_EQ(shown->frame->height, SCREEN_HEIGHT);
    EXPECT_EQ(shown->game->park->shows_night, 1);
    // The live game screen takes the whole window, so the three ordinary areas must be hidden
    // while its own area is visible. The checks after the cancel are the exact reverse.
    for (int k : {AREA_TOP_BAR, AREA_BOTTOM_BAR, AREA_CONTENT})
        EXPECT_FALSE(manager->areas[k].root->visible) << "area " << k;
    EXPECT_TRUE(manager->areas[AREA_LIVE_GAME].root->visible);
    EXPECT_TRUE(holds_caption("START GAME"));
    EXPECT_TRUE(holds_caption("CANCEL GAME"));

    // No frame runs between this call and the checks below, so the cancel itself must drop the
    // game and switch the areas back, without waiting for the rebuild it asks for. The old page
    // object is still readable at this point, although it no longer counts as the current page.
    EXPECT_EQ(shown->handle(nullptr, GAME_COMMAND_CANCEL, 0), PMC_REBUILD_ALL_PAGES);
    EXPECT_EQ(shown->game, nullptr);
    for (int k : {AREA_TOP_BAR, AREA_BOTTOM_BAR, AREA_CONTENT})
        EXPECT_TRUE(manager->areas[k].root->visible) << "area " << k;
    EXPECT_FALSE(manager->areas[AREA_LIVE_GAME].root->visible);
    EXPECT_EQ(current_game_page(manager), nullptr);
}

TEST_F(GamePageTest, ADayGameLoadsTheDayPictureAndAnUnplayableGameOpensNothing)
{
    game->time = 1859;
    ASSERT_EQ(open_game_page(manager, game), PMC_INSTALL_PAGES);
    frames();
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(page()->game->park->shows_night, 0);

    // The broken game is tried while a good one is already open. That shows two things at once:
    // the failed opening returns PMC_NOTHING, and it does not disturb the page on the screen.
    SCHEDULED_GAME &broken = add_game(GT_REGULAR, 6, 16);
    broken.home_team = 99;   // no such club: no game can be made
    PAGE_MANAGER *before = manager;
    GAME_PAGE *shown = page();
    EXPECT_EQ(open_game_page(manager, &broken), PMC_NOTHING);
    frames();
    EXPECT_EQ(manager, before);
    // The comparison is by address, so even a rebuilt page showing the same game would fail here.
    EXPECT_EQ(page(), shown) << "the open page stays";
}

TEST_F(GamePageTest, TheBroadcastFrameEndsAboveTheBottomBar)
{
    show_page(GAME_VIEW_BROADCAST, 0, true);
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(frame_tabs().size(), 8u);
    // The height is taken from the low 16 bits of the style constant. The frame then covers the
    // screen less that strip, unlike the options view, which uses the full height and has four
    // tabs instead of eight.
    const int lower = static_cast<uint16_t>(get_style_constant("LOWER_AREA_HEIGHT"));
    EXPECT_EQ(page()->frame->height, SCREEN_HEIGHT - lower);
    EXPECT_TRUE(holds_caption("Configure Screen"));
    // Showing a game view records it here. The return command and a click on a profile read this
    // value to find the way back.
    EXPECT_EQ(app_state.last_game_view, GAME_VIEW_BROADCAST);
}

TEST_F(GamePageTest, EveryRebuildHandsTheGameToOneNewPage)
{
    // The action is a plain function pointer, so the lambdas in the table cannot capture anything.
    // A player of -1 stands for the id in someone, which is not known until the round's game
    // exists.
    struct CASE {
        const char *name;
        bool started;
        int (*act)(GAME_PAGE *page);
        int32_t view, player;
    };
    // Static storage lets the captureless lambdas read it. It is filled in after show_page and
    // before the action runs, and the table's -1 is resolved against it afterwards.
    static int32_t someone = 0;
    const CASE cases[] = {
        {"return to the game", true,
         [](GAME_PAGE *p) { app_state.last_game_view = GAME_VIEW_OPTIONS; return p->handle(nullptr, GAME_COMMAND_RETURN, 0); },
         GAME_VIEW_OPTIONS, 0},
        {"player link", true,
         [](GAME_PAGE *p) { return p->handle(nullptr, GAME_COMMAND_OPEN_PLAYER, someone); },
         GAME_VIEW_WEBCAST, -1},
        {"start game", false,
         [](GAME_PAGE *p) { return p->handle(nullptr, GAME_COMMAND_START, 0); },
         GAME_VIEW_BROADCAST, 0},
        {"tab click", true,
         [](GAME_PAGE *p) {
             // The fifth tab: the home side's substitutions.
             PANEL_FRAME *f = p->frame;
             // The word in the caption is not enough to pick one tab, so the button's extra value
             // must be 4 as well. The button's own callback is then called with its stored values.
             // If no button fits, PMC_NOTHING comes back and the check of the code fails.
             for (LLIST_NODE *node = f->child_list().first; node; node = node->next)
                 if (auto *b = dynamic_cast<WM_BUTTON *>(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node))))
                     if (std::string(b->get_caption()).find("Substitutions") != std::string::npos
                         && b->extra == 4)
                         return b->owner_callback(b, b->user_data, b->extra);
             return PMC_NOTHING;
         },
         GAME_VIEW_HOME_LINEUP, 0},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        // The returned pointer does not own the game. It is kept to prove later that the new page
        // holds the very same object and not a copy or a fresh game.
        GAME *owned = show_page(GAME_VIEW_BROADCAST, 0, c.started);
        ASSERT_NE(page(), nullptr);
        someone = team(AWAY_TEAM).batting_order[0].player_id;
        GAME_PAGE *old = page();
        // A filter other than the default is put on the old page, so the check for
        // MESSAGE_FILTER_ALL further down shows that the new page starts afresh instead of
        // inheriting it.
        old->message_filter = 2013;
        manager->make_current(AREA_LIVE_GAME);
        const int code = c.act(old);
        EXPECT_EQ(code, PMC_INSTALL_PAGES);
        // This is read before settle, while the old page can still be looked into. After that, old
        // serves as an address to compare with and is not followed again.
        EXPECT_EQ(old->game, nullptr) << "the old page gives the game away";
        settle(code);
        GAME_PAGE *next = page();
        ASSERT_NE(next, nullptr);
        EXPECT_NE(next, old);
        EXPECT_EQ(next->game.get(), owned) << "the same game lives on";
        EXPECT_EQ(next->view_id, c.view);
        EXPECT_EQ(next->player_id, c.player < 0 ? someone : c.player);
        EXPECT_EQ(next->message_filter, MESSAGE_FILTER_ALL);
        // Of the four cases, "start game" is the one that ends on the broadcast, and it began with
        // the game not started. The cleared pregame flag shows that the command started the game
        // as well as changing the view.
        if (c.view == GAME_VIEW_BROADCAST) {
            EXPECT_EQ(owned->pregame, 0) << "the game was started";
        }
    }
}

TEST_F(GamePageTest, TheLineupTestSendsAHumanSideToItsSubstitutionsOnce)
{
    struct CASE {
        const char *name;
        bool human_fielding, human_batting;
        int broken_side;      // 0 fielding, 1 batting
        // The side is given by its role and not by its team number, because which team is in the
        // field is known only from the game itself.
        uint8_t position;     // written into slot 0
        bool wants_warning;
        uint8_t slot_after;
    };
    // The first two rows both end with slot 0 cleared from 11 to 0; they differ in the warning,
    // which goes to a human side alone. In the third row the 11 stays, because the lineup test
    // does not look at the batting side's codes.
    const CASE cases[] = {
        {"human fielding side with a pinch hitter", true, false, 0, 11, true, 0},
        {"computer fielding side is passed over", false, false, 0, 11, false, 0},
        {"the batting side's codes are not tested", false, true, 1, 11, false, 11},
    };
    hold_live_loop = true;   // the first pitch's phase mends the computer's lineup
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        // Boxes from the round before would be counted again below, so each round starts with an
        // empty list.
        shown_boxes().clear();
        // The setup lambda captures nothing and reads the current case through this static
        // pointer, which must be set before show_page calls it.
        static const CASE *current = nullptr;
        current = &c;
        show_page(GAME_VIEW_BROADCAST, 0, true, [](GAME *g) {
            g->human_substitutions[g->fielding_side] = current->human_fielding;
            g->human_substitutions[g->batting_side] = current->human_batting;
            const int side = current->broken_side == 0 ? g->fielding_side : g->batting_side;
            g->teams[side]->batting_order[0].position = current->position;
        });
        GAME_PAGE *shown = page();
        ASSERT_NE(shown, nullptr);
        const int side = c.broken_side == 0 ? shown->game->fielding_side : shown->game->batting_side;
        EXPECT_EQ(shown->game->teams[side]->batting_order[0].position, c.slot_after);
        EXPECT_EQ(shown_boxes().size(), c.wants_warning ? 1u : 0u);
        if (c.wants_warning) {
            EXPECT_EQ(shown_boxes()[0].text, "You have an incomplete lineup or a defensive position missing.");
            EXPECT_EQ(shown_boxes()[0].title, "Attention!");
            // The lineup views follow the team numbers: side 0, the away team, gets
            // GAME_VIEW_AWAY_LINEUP itself, and side 1 gets the view after it.
            EXPECT_EQ(shown->view_id, GAME_VIEW_AWAY_LINEUP + side);
        } else {
            EXPECT_EQ(shown->view_id, GAME_VIEW_BROADCAST);
        }
    }
}

TEST_F(GamePageTest, APositionPlayerPitchingIsToldOncePerPlayer)
{
    GAME *shown_game = show_page(GAME_VIEW_BROADCAST, 0, true, [](GAME *g) {
        g->human_substitutions[g->fielding_side] = 1;
        // The man in place 1 of the fielding side is given position 6, so the page finds a fielder
        // where it expects a pitcher. The side must also be under human substitutions, which the
        // line above sets.
        g->teams[g->fielding_side]->position_player[1]->position = 6;
    });
    ASSERT_NE(shown_game, nullptr);
    ASSERT_EQ(shown_boxes().size(), 1u);
    EXPECT_EQ(shown_boxes()[0].text, "You have selected a position player to pitch.");
    EXPECT_EQ(shown_boxes()[0].title, "Information");
    EXPECT_NE(shown_boxes()[0].identifier.find("30000028"), std::string::npos);
    // Marking the area and running the frames rebuilds the page with the same game and the same
    // pitcher. The count of boxes must stay at one, so the telling has to be remembered beyond a
    // single build.
    page()->mark_area_changed();
    frames();
    EXPECT_EQ(shown_boxes().size(), 1u) << "a rebuild does not tell it again";
}

TEST_F(GamePageTest, TheTitleNamesTheDateTheLeagueAndTheGameType)
{
    const std::pair<int16_t, const char *> types[] = {{0, "REGULAR SEASON GAME"},
                                                      {2, "SPRING TRAINING GAME"},
                                                      {3, "PLAYOFF GAME"},
                                                      {4, "ALL-STAR GAME"},
                                                      {7, "EXHIBITION GAME"}};
    for (const auto &[type, text] : types) {
        SCOPED_TRACE(text);
        game->game_type = type;
        show_page(GAME_VIEW_GAME_LOG, 0, true);
        ASSERT_NE(page(), nullptr);
        const std::string title = page()->frame->get_title();
        // The game type must be the last thing in the title. For "PLAYOFF GAME", which has 12
        // characters, the last 12 characters of the title are compared, so text after it would
        // fail the check.
        EXPECT_EQ(title.substr(title.size() - std::string(text).size()), text);
        EXPECT_NE(title.find(": ENGINE LEAGUE "), std::string::npos) << title;
        EXPECT_NE(title.find("2026"), std::string::npos) << title;
    }
}

TEST_F(GamePageTest, PauseAfterEachPlayOnlyWhenTheComputerMakesBothDecisions)
{
    struct CASE {
        const char *name;
        bool human_offense, human_pitching;
        bool offered;
    };
    const CASE cases[] = {{"computer decides", false, false, true},
                          {"human bats", true, false, false},
                          {"human pitches", false, true, false}};
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        static const CASE *current = nullptr;
        current = &c;
        // Two settings matter here: offense for the side at bat and pitching for the side in the
        // field. Either one in human hands is enough to take the pause box away, as the second and
        // third rows show.
        show_page(GAME_VIEW_BROADCAST, 0, true, [](GAME *g) {
            g->human_offense[g->batting_side] = current->human_offense;
            g->human_pitching[g->fielding_side] = current->human_pitching;
        });
        WM_CHECK_BOX *box = pause_box(page());
        EXPECT_EQ(box != nullptr, c.offered);
        if (box) {
            EXPECT_TRUE(box->is_checked()) << "the setting is on by default";
        }
    }
}

TEST_F(GamePageTest, TheScoutingMenuNamesTheAgencyOrTheOrganisationsScout)
{
    show_page(GAME_VIEW_BROADCAST, 0, true);
    // No scout has been chosen in this test, so the caption falls back on the agency's name. A
    // later test covers the organisation's own scout.
    EXPECT_TRUE(holds_caption("Scouted by: KSA"));
    ASSERT_TRUE(holds_caption("Configure Screen"));
}

TEST_F(GamePageTest, TheBoxScoreOffersTheRecapOnlyAfterTheEnd)
{
    show_page(GAME_VIEW_BOX_SCORE, 0, true);
    ASSERT_NE(page(), nullptr);
    EXPECT_FALSE(holds_caption("WRITE RECAP"));
    EXPECT_FALSE(holds_caption("LEAVE GAME"));

    // The game is marked as over in the setup step, before the page is looked at. The same view
    // then has the recap button that was missing a moment ago.
    show_page(GAME_VIEW_BOX_SCORE, 0, true, [](GAME *g) { g->game_over = 1; });
    EXPECT_TRUE(holds_caption("WRITE RECAP"));
    // One way out of the finished game: the bottom bar's.
    const auto leave_buttons = [this] {
        // The screen tree is printed as text and the lines with the caption are counted. A plain
        // test for the caption could not tell one button from two, and two ways out are what this
        // guards against.
        std::istringstream lines(screen_tree_lines("page", manager->areas[AREA_LIVE_GAME].root.get()));
        int count = 0;
        for (std::string line; std::getline(lines, line);)
            count += line.find(" LEAVE GAME") != std::string::npos ? 1 : 0;
        return count;
    };
    EXPECT_EQ(leave_buttons(), 1);
    EXPECT_EQ(page()->recap_text_box, nullptr);

    manager->make_current(AREA_LIVE_GAME);
    // The returned code is compared but not passed on to settle. The rebuild that creates the two
    // editor fields comes from the two lines below.
    EXPECT_EQ(page()->handle(nullptr, GAME_COMMAND_RECAP_EDIT, 0), PMC_REBUILD_PAGE);
    page()->mark_area_changed();
    frames();
    EXPECT_TRUE(holds_caption("FINISH RECAP"));
    EXPECT_EQ(leave_buttons(), 1);
    // A cast of a null pointer gives null again, so the two asserts further down cover both a
    // field that was not made and one of the wrong type.
    auto *text = dynamic_cast<TEXT_BOX_BASE *>(page()->recap_text_box);
    auto *headline = dynamic_cast<WM_TEXT_EDIT *>(page()->recap_headline_edit);
    ASSERT_NE(text, nullptr);
    ASSERT_NE(headline, nullptr);
    EXPECT_EQ(text->get_maximum_length(), 10000);
    EXPECT_EQ(headline->maximum_length, 50);
}

// With the program's installs F1 reaches the help: the live game screen's
// page (29) on the view's topic, and the recap editor's named page.
TEST_F(GamePageTest, F1OpensTheLiveGameHelpThroughTheProgramsInstalls)
{
    struct ASKED {
        int32_t mode, topic, sub_topic;
        std::string name;
    };
    // The hook is a captureless lambda, so its record has to be static. It is cleared at the start
    // because static contents outlive a run of the test.
    static std::vector<ASKED> asked;
    asked.clear();
    const LINK_TABLES_KEPT kept;   // the fixture's links, put back afterwards
    // The voice maker is read before install_all_links and set again after it, so the installs do
    // not leave a different one in place.
    const SPEECH_VOICE_MAKER voice = speech_voice_maker();
    install_all_links();
    set_speech_voice_maker(voice);   // the fixture's silent voice
    // The current hooks are copied, one member is replaced and the whole set is installed again,
    // which keeps the other hooks. This must follow install_all_links, or the recording hook could
    // be replaced by the installs.
    UI_GAME_HOOKS hooks = ui_game_hooks();
    hooks.open_help_page = [](WM_SCREEN_OBJECT *, int32_t mode, int32_t topic, int32_t sub_topic, int32_t,
                              const char *name, uint8_t) { asked.push_back({mode, topic, sub_topic, name ? name : ""}); };
    install_ui_game_hooks(hooks);
    show_page(GAME_VIEW_GAME_LOG, 0, true);
    auto *headless = static_cast<HEADLESS_BACKEND *>(platform_backend());
    headless->inject_key(VK_F1);
    frames();
    show_page(GAME_VIEW_BOX_SCORE, 0, true, [](GAME *g) { g->game_over = 1; });
    // The flag is set directly on the page, without a rebuild. F1 looks at it when the key
    // arrives, so the help changes from the view's topic to the recap page at once.
    page()->recap_editing = 1;
    headless->inject_key(VK_F1);
    frames();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].mode, 2);
    EXPECT_EQ(asked[0].topic, 29);
    EXPECT_EQ(asked[0].sub_topic, GAME_VIEW_GAME_LOG);
    EXPECT_EQ(asked[1].name, "recaps");
}

TEST_F(GamePageTest, F1AsksForTheRecapHelpWhileTheEditorIsOpen)
{
    static std::vector<std::pair<std::string, int32_t>> asked;
    asked.clear();
    set_game_page_help_opener([](const char *help, int32_t topic) { asked.emplace_back(help, topic); });
    show_page(GAME_VIEW_GAME_LOG, 0, true);
    auto *headless = static_cast<HEADLESS_BACKEND *>(platform_backend());
    headless->inject_key(VK_F1);
    frames();
    show_page(GAME_VIEW_BOX_SCORE, 0, true, [](GAME *g) { g->game_over = 1; });
    page()->recap_editing = 1;
    headless->inject_key(VK_F1);
    frames();
    // The opener is taken out before the assert, so a wrong count, which ends the test there,
    // cannot leave this lambda installed for the tests that follow.
    set_game_page_help_opener(nullptr);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].first, "live_game");
    EXPECT_EQ(asked[0].second, GAME_VIEW_GAME_LOG);
    EXPECT_EQ(asked[1].first, "recaps");
}

TEST_F(GamePageTest, DigitsPressCommandButtonsOnlyInTheFieldViewsAndOnce)
{
    struct CASE {
        int32_t view;
        uint8_t showing_lines;
        bool presses;
    };
    // The last row is a field view like the first, but with the play lines showing, and that alone
    // is enough to keep the digits from pressing anything.
    const CASE cases[] = {{GAME_VIEW_BROADCAST, 0, true},
                          {GAME_VIEW_WEBCAST, 0, true},
                          {GAME_VIEW_OPTIONS, 0, false},
                          {GAME_VIEW_BROADCAST, 1, false}};
    auto *headless = static_cast<HEADLESS_BACKEND *>(platform_backend());
    for (const CASE &c : cases) {
        SCOPED_TRACE(testing::Message() << "view " << c.view << " lines " << int(c.showing_lines));
        show_page(c.view, 0, true);
        frames(1);   // the rebuild the first pitch asked for
        GAME_PAGE *shown = page();
        ASSERT_NE(shown, nullptr);
        // The second entry of the command list: its command flips the pause.
        auto *button = new WM_BUTTON(GAME_COMMAND_PAUSE_AFTER_PLAY, nullptr, 0, 0, 10, 10, nullptr, "x");
        manager->areas[AREA_LIVE_GAME].root->add_child(button, true);
        // The digits count from one and the array from zero, so the key 2 belongs to index 1.
        shown->command_buttons[1] = button;
        shown->showing_play_lines = c.showing_lines;
        // The command flips this value, which is why it starts at 1 and the key is sent twice. One
        // press gives 0. Two presses would go 1, 0, 1 and look the same as no press at all.
        app_state.local_user.pause_after_each_play = 1;
        headless->inject_text("22");   // a held key: chosen once
        frames(2);
        EXPECT_EQ(app_state.local_user.pause_after_each_play, c.presses ? 0 : 1);
        // The test's button is taken out of the slot again before the next round replaces the
        // page.
        shown->command_buttons[1] = nullptr;
    }
}

TEST_F(GamePageTest, WithSpeechOffThereIsNoVoiceAndAFailedVoiceLeavesNone)
{
    static int made = 0;
    made = 0;
    // This maker counts its calls and returns null, which stands for a voice that could not be
    // made. The count separates "not asked for", with speech off, from "asked for and failed",
    // with speech on.
    set_speech_voice_maker([]() -> std::unique_ptr<SPEECH_VOICE> { ++made; return nullptr; });
    show_page(GAME_VIEW_BROADCAST, 0, true);
    EXPECT_EQ(made, 0);
    EXPECT_EQ(page()->speech, nullptr);
    app_state.config.set_for_run("enable_text_to_speech", 1);
    show_page(GAME_VIEW_BROADCAST, 0, true);
    // One call in all shows that a failed voice is not asked for again while the page is built.
    EXPECT_EQ(made, 1);
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(page()->speech, nullptr);
    EXPECT_NE(page()->frame, nullptr) << "the page works without a voice";
    app_state.config.set_for_run("enable_text_to_speech", 0);
    set_speech_voice_maker(nullptr);
}

TEST_F(GamePageTest, ProfileYearsComeFromThePlayersLeagueTheWorldOrTheMainLeague)
{
    PLAYER &player = *database.get_player(team(AWAY_TEAM).roster[0]);
    // The league's year and the world's year are made different, so the result tells which of them
    // was used.
    league->season_year = 2031;
    world().current_date.set_year(CALENDAR_YEAR(2040));
    struct CASE {
        const char *name;
        int32_t league_id;
        int32_t year;
    };
    // League id 0 means no league and takes the world's 2040. An id that finds nothing, such as
    // 77, is a different case and falls back on the main league's 2031 instead of the world's
    // year.
    const CASE cases[] = {{"his league", LEAGUE_ID, 2031},
                          {"no league: the world", 0, 2040},
                          {"a league not found: the main league", 77, 2031}};
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        player.league_id = c.league_id;
        EXPECT_EQ(player_profile_year(database, player), c.year);
    }
    player.league_id = LEAGUE_ID;
    // With a player's id, the view number selects one of his profile pages. His league was put
    // back just above, so the tab's caption must carry 2031.
    show_page(5, player.player_id, true);
    ASSERT_NE(page(), nullptr);
    bool found = false;
    for (WM_BUTTON *tab : frame_tabs())
        found = found || std::string(tab->get_caption()) == "2031 Batting Splits";
    EXPECT_TRUE(found);
    EXPECT_TRUE(holds_caption("RETURN TO GAME"));
    EXPECT_TRUE(holds_caption("SHORTLIST"));
}

TEST_F(GamePageTest, RealLifeTabsNeedRealLifeStatistics)
{
    PLAYER &player = *database.get_player(team(HOME_TEAM).roster[2]);
    // The tabs are read again at each call, so the same lambda works for the page before and the
    // page after the statistics are added.
    auto captions = [&] {
        std::vector<std::string> found;
        for (WM_BUTTON *tab : frame_tabs())
            found.push_back(tab->get_caption());
        return found;
    };
    auto has = [](const std::vector<std::string> &list, const char *caption) {
        return std::find(list.begin(), list.end(), caption) != list.end();
    };
    show_page(1, player.player_id, true);
    EXPECT_FALSE(has(captions(), "Real Life Stats"));
    // An empty record is enough: the tabs depend on there being an entry and not on its numbers.
    // This one batting record brings both the statistics tab and the fielding tab.
    player.batting_lines_2.add(std::make_unique<BASIC_BATTING_STATS>());
    show_page(1, player.player_id, true);
    const std::vector<std::string> with = captions();
    EXPECT_TRUE(has(with, "Real Life Stats"));
    EXPECT_TRUE(has(with, "Real Life Fielding"));
}

TEST_F(GamePageTest, APlayerWithoutMessagesHasNoneSelected)
{
    const int32_t id = team(HOME_TEAM).roster[1];
    show_page(PLAYER_VIEW_MESSAGES, id, true);
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(page()->player_messages.count(), 0);
    // With an empty list there is no index to select, and -1 says so. Index 0 would point at a
    // message that does not exist.
    EXPECT_EQ(page()->selected_message, -1);
    EXPECT_EQ(page()->frame->holder_row(), nullptr) << "the messages view has no holder row";
}

TEST_F(GamePageTest, AClickOnTheProfileFrameReturnsToTheGame)
{
    // The view to return to is set before the profile opens. Showing the profile must leave it
    // alone, or the click would not lead back to the webcast.
    app_state.last_game_view = GAME_VIEW_WEBCAST;
    show_page(4, team(HOME_TEAM).roster[1], true);
    ASSERT_NE(page(), nullptr);
    PANEL_FRAME *frame = page()->frame;
    ASSERT_NE(frame->link_callback, nullptr);
    manager->make_current(AREA_LIVE_GAME);
    // The callback gets the frame's own two stored words, the arguments it was set up with, so the
    // test does not need to know what they mean.
    const int code = frame->link_callback(frame, frame->link_word_1, frame->link_word_2);
    EXPECT_EQ(code, PMC_INSTALL_PAGES);
    settle(code);
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(page()->player_id, 0);
    EXPECT_EQ(page()->view_id, GAME_VIEW_WEBCAST);
}

TEST_F(GamePageTest, TheMessageListIsTitledByItsFilter)
{
    static std::string title;
    GAME_PAGE_CONTENT_PANELS panels;
    panels.create_message_list_panel = [](PTRARRAY *, int, int, int, int, WM_SCREEN_OBJECT *, int32_t,
                                          const char *text, PANEL_FRAME *) -> WM_SCREEN_OBJECT * {
        title = text;
        return nullptr;
    };
    set_game_page_content_panels(panels);
    show_page(PLAYER_VIEW_MESSAGES, team(HOME_TEAM).roster[1], true);
    EXPECT_EQ(title, "Filter: All Messages");
    // The filter is changed on the page itself, and the title follows at the next build, when the
    // panel maker is called again.
    page()->message_filter = 2015;
    page()->mark_area_changed();
    frames();
    EXPECT_EQ(title, "Filter: RUV News");
    set_game_page_content_panels(GAME_PAGE_CONTENT_PANELS());
}

TEST_F(GamePageTest, TheBoxScoreBrowserLeavesRoomForTheEditorAndAFailedOneEndsTheBuild)
{
    static int asked_height = 0;
    static bool fails = false;
    database.box_scores_folder = std::make_unique<FOLDER>();
    GAME_PAGE_CONTENT_PANELS panels;
    panels.create_browser_panel = [](const FOLDER &, const char *file, int, int height,
                                     WM_SCREEN_OBJECT *parent) -> WM_SCREEN_OBJECT * {
        asked_height = height;
        // Searching backwards from position 0 can match only at the very start, so a result of 0
        // means that the file name begins with the prefix.
        EXPECT_EQ(std::string(file).rfind("game_box_", 0), 0u);
        if (fails)
            return nullptr;
        auto *panel = new WM_SCREEN_OBJECT(true);
        parent->add_child(panel, true);
        return panel;
    };
    set_game_page_content_panels(panels);
    show_page(GAME_VIEW_BOX_SCORE, 0, true, [](GAME *g) { g->game_over = 1; });
    const int content_height = page()->frame->get_content_height();
    EXPECT_EQ(asked_height, content_height - 1);
    page()->recap_editing = 1;
    page()->mark_area_changed();
    frames();
    // The division comes first and drops the remainder. With a content height of 600, 599 / 3 is
    // 199 and the browser gets 398, which leaves about a third for the editor.
    EXPECT_EQ(asked_height, (content_height - 1) / 3 * 2);
    EXPECT_NE(page()->recap_text_box, nullptr);

    // The failure is switched on after two good builds, with the editor still open. What is
    // missing afterwards is therefore due to the failed panel and not to the page's state.
    fails = true;
    shown_boxes().clear();
    page()->mark_area_changed();
    frames();
    fails = false;
    set_game_page_content_panels(GAME_PAGE_CONTENT_PANELS());
    ASSERT_EQ(shown_boxes().size(), 1u);
    EXPECT_NE(shown_boxes()[0].text.find("unable to create browser_panel"), std::string::npos);
    EXPECT_EQ(page()->recap_text_box, nullptr) << "the build ended there";
    // The bottom bar's button is missing too, because the build stops at the failed panel and does
    // not go on with the parts that come after it.
    EXPECT_FALSE(holds_caption("LEAVE GAME"));
}

TEST_F(GamePageTest, TheScoutingMenuNamesTheOrganisationsScoutWhenHeIsTheSource)
{
    auto scout = std::make_unique<COACH>();
    // The plain pointer is taken before the coach is moved into the database, which owns him from
    // then on. His id is read after he has been added.
    COACH *kept = scout.get();
    database.add_coach(std::move(scout));
    kept->set_first_name(&database, "Vera");
    kept->set_last_name(&database, "Lind");
    team(AWAY_TEAM).head_scout = kept->player_id;
    auto manager_of_user = std::make_unique<HUMAN_MANAGER>();
    manager_of_user->team_id = AWAY_TEAM;
    database.active_human_manager = manager_of_user.get();
    database.add_human_manager(std::move(manager_of_user));

    show_page(GAME_VIEW_WEBCAST, 0, true);
    EXPECT_TRUE(holds_caption("Scouted by: KSA")) << "the agency until he is chosen";
    // Being the head scout of the user's team is not enough to be named. The user's setting must
    // also hold his id, which is why the caption changes only after this line and a rebuild.
    app_state.local_user.ratings_scout = kept->player_id;
    page()->mark_area_changed();
    frames();
    EXPECT_TRUE(holds_caption("Scouted by: Vera Lind"));
    // The active manager is a plain pointer to an object the database owns, so it is cleared
    // before the test ends.
    database.active_human_manager = nullptr;
}

TEST_F(GamePageTest, AResumedGameOpensOnTheBroadcastWithEightTabs)
{
    ASSERT_TRUE(database.set_up_league_folders());
    {
        // The inner block ends the first game's life as soon as it is saved. What is left for the
        // opening below is the saved file and the in_progress mark on the schedule entry.
        OWNED_GAME left(create_interactive_game(game));
        ASSERT_NE(left, nullptr);
        start_game(left.get());
        ASSERT_TRUE(left->save_game_file());
    }
    ASSERT_EQ(game->in_progress, 1);
    ASSERT_EQ(open_game_page(manager, game), PMC_INSTALL_PAGES);
    frames();
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(page()->game->pregame, 0);
    // The same call on a new game leads to the options view with four tabs. Here the saved game is
    // already past its start, so the page goes straight to the broadcast.
    EXPECT_EQ(page()->view_id, GAME_VIEW_BROADCAST);
    EXPECT_EQ(frame_tabs().size(), 8u);
}
