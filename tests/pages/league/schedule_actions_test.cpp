// schedule_actions_test.cpp - the schedule page's game boxes (final and
// preview faces, their buttons and texts) and what its commands do.
#include "pages/league/game_box.h"
#include "pages/league/league_schedule_page.h"
#include "schedule_page_fixture.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/app_framework.h"
#include "app/links/global_commands.h"
#include "dialogs/game/edit_recap_dialog.h"
#include "dialogs/game/sim_dialog.h"
#include "dialogs/online/broadcast_dialog.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/world/game_engine_link.h"
#include "pages/league/league_home_page.h"
#include "pages/page_factory.h"
#include "platform/folder.h"
#include "platform/input.h"
#include "platform/linked_list.h"
#include "support/world_editor_fixture.h"
#include "ui/game/panel_frame.h"
#include "ui/game/schedule_flags.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/hyper_text.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/script.h"

namespace {

// The engine stub is a lambda without captures, so it reaches its record through this function.
// The static list outlives each test, and its pointers refer to games of one test's database,
// hence the clearing in SetUp.
std::vector<SCHEDULED_GAME *> &simulated()
{
    static std::vector<SCHEDULED_GAME *> games;
    return games;
}

struct OPENED_FILE {
    std::string folder, name;
};
// Filled by the browser stub in the box score test, for the same reason as simulated().
std::vector<OPENED_FILE> &opened_files()
{
    static std::vector<OPENED_FILE> files;
    return files;
}

class ScheduleActionsTest : public SchedulePageFixture {
protected:
    void SetUp() override
    {
        // The base goes first because it creates the database used on the next line.
        SchedulePageFixture::SetUp();
        // The box score and replay test reads the folder objects that this call sets up.
        ASSERT_TRUE(database->set_up_league_folders());
        simulated().clear();
        opened_files().clear();
        // The braces null every member, so only simulating a game is provided. The stub notes the
        // game and marks it played without scoring runs or moving the date; tests that need the
        // date to move install their own day step.
        GAME_ENGINE_LINK engine{};
        engine.sim_a_game = [](SCHEDULED_GAME *game) {
            simulated().push_back(game);
            game->played = 1;
        };
        install_game_engine_link(&engine);
    }
    void TearDown() override
    {
        // The stub is taken out before the base tears down the world its games belong to.
        install_game_engine_link(nullptr);
        SchedulePageFixture::TearDown();
    }
    // A played game's line score: the runs by inning, away first.
    static void set_innings(SCHEDULED_GAME *game, const std::vector<int> &away, const std::vector<int> &home)
    {
        // The away list sets the number of innings. A shorter home list leaves the missing home
        // innings unwritten, and home entries beyond the away length are ignored. Hits and errors
        // are not touched, which is why the expected H and E cells read 0.
        game->innings = static_cast<uint8_t>(away.size());
        int runs[2] = {0, 0};
        for (size_t i = 0; i < away.size(); ++i) {
            game->inning_runs[0][i] = static_cast<uint8_t>(away[i]);
            runs[0] += away[i];
            if (i < home.size()) {
                game->inning_runs[1][i] = static_cast<uint8_t>(home[i]);
                runs[1] += home[i];
            }
        }
        game->runs0 = static_cast<uint8_t>(runs[0]);
        game->runs1 = static_cast<uint8_t>(runs[1]);
        game->played = 1;
    }
    static std::vector<WM_SCREEN_OBJECT *> children(WM_SCREEN_OBJECT *box)
    {
        std::vector<WM_SCREEN_OBJECT *> list;
        // The list stores untyped pointers, so the cast relies on every child being a screen
        // object. The result keeps child order, on which the cell and headline checks depend.
        for (LLIST_NODE *node = box->child_list().first; node; node = node->next)
            list.push_back(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node)));
        return list;
    }
    // The texts of the box's children in one style, in order.
    static std::vector<std::string> texts(WM_SCREEN_OBJECT *box, const char *style)
    {
        // The style is turned into a std::string so that characters are compared and not
        // addresses. An unknown style gives an empty list, which the hidden scores checks use.
        std::vector<std::string> list;
        for (WM_SCREEN_OBJECT *child : children(box))
            if (child->skin_name == std::string(style))
                list.push_back(text_of(child));
        return list;
    }
    // The box's game buttons: caption and command.
    static std::map<std::string, intptr_t> game_buttons(WM_SCREEN_OBJECT *box)
    {
        // The two team names are buttons as well and are left out by their command. The map is
        // keyed by caption, so order is not checked and two buttons with one caption would count
        // once.
        std::map<std::string, intptr_t> list;
        for (WM_SCREEN_OBJECT *child : children(box))
            if (auto *button = dynamic_cast<WM_BUTTON *>(child); button && button->user_data != COMMAND_OPEN_TEAM_PAGE)
                list[button->get_caption()] = button->user_data;
        return list;
    }
    static std::string box_text(WM_SCREEN_OBJECT *box)
    {
        for (WM_SCREEN_OBJECT *child : children(box))
            if (dynamic_cast<HYPER_TEXT_BASE *>(child))
                return text_of(child);
        return "<none>";
    }
    std::unique_ptr<WM_SCRIPT> box_of(const SCHEDULED_GAME &game)
    {
        // Every call uses a new page, so counters kept by the page, such as starter_look_ahead,
        // start over. The box outlives that page and belongs to the caller.
        LEAGUE_SCHEDULE_PAGE page(manager, SCHEDULE_TAB_SCORES);
        page.league_id = 3;
        return std::unique_ptr<WM_SCRIPT>(page.create_game_box(game));
    }
    PLAYER *add_player(const char *first, const char *last)
    {
        auto made = std::make_unique<PLAYER>();
        made->position = 1;
        // The raw pointer is taken before the unique_ptr is moved into the database, which owns
        // the player from then on. The names come after that, because setting them goes through
        // the database.
        PLAYER *player = made.get();
        database->add_player(std::move(made));
        player->set_first_name(database.get(), first);
        player->set_last_name(database.get(), last);
        return player;
    }
};

TEST_F(ScheduleActionsTest, TheFinalFaceShowsTheLastNineInningsTheXAndTheWinnerBold)
{
    // headers holds the inning numbers and then R, H, E. Each row of cells holds the inning runs
    // and then the three totals in the same order.
    struct CASE {
        const char *what;
        std::vector<int> away, home;
        std::vector<std::string> headers, away_cells, home_cells;
        bool away_bold, home_bold;
    };
    // At most nine columns are shown, ending with the last inning: twelve innings begin at 12 - 9
    // + 1 = 4. A shorter game still gets headers 1 to 9 but only cells for innings played, so
    // seven innings give 7 + 3 = 10 cells a row. The X needs a home side that was already ahead
    // and a scoreless home ninth; a walk-off run is printed, and a losing home side reads 0.
    const CASE cases[] = {
        {"home leads after the top of the ninth", {0, 0, 1, 0, 0, 0, 0, 0, 0}, {0, 2, 0, 0, 0, 0, 0, 0, 0},
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "R", "H", "E"},
         {"0", "0", "1", "0", "0", "0", "0", "0", "0", "1", "0", "0"},
         {"0", "2", "0", "0", "0", "0", "0", "0", "X", "2", "0", "0"}, false, true},
        {"walk-off in the ninth shows its run", {0, 0, 1, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 2},
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "R", "H", "E"},
         {"0", "0", "1", "0", "0", "0", "0", "0", "0", "1", "0", "0"},
         {"0", "0", "0", "0", "0", "0", "0", "0", "2", "2", "0", "0"}, false, true},
        {"visitors win: the home ninth reads 0", {0, 0, 0, 0, 0, 0, 0, 0, 3}, {1, 0, 0, 0, 0, 0, 0, 0, 0},
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "R", "H", "E"},
         {"0", "0", "0", "0", "0", "0", "0", "0", "3", "3", "0", "0"},
         {"1", "0", "0", "0", "0", "0", "0", "0", "0", "1", "0", "0"}, true, false},
        {"seven innings: columns 1 to 9, tie both bold", {1, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 1},
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "R", "H", "E"},
         {"1", "0", "0", "0", "0", "0", "0", "1", "0", "0"},
         {"0", "0", "0", "0", "0", "0", "1", "1", "0", "0"}, true, true},
        {"twelve innings: columns 4 to 12", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         {"4", "5", "6", "7", "8", "9", "10", "11", "12", "R", "H", "E"},
         {"0", "0", "0", "0", "0", "0", "0", "0", "1", "1", "0", "0"},
         {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}, true, false},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case adds its own game on the previous day, and its box is built for that game
        // alone, so the cases do not mix.
        SCHEDULED_GAME *game = add_game(-1, 1, 2);
        set_innings(game, c.away, c.home);
        std::unique_ptr<WM_SCRIPT> box = box_of(*game);
        std::vector<std::string> headers = texts(box.get(), "LEAGUE_SCHEDULE_HEADLINE");
        headers.erase(headers.begin());   // the empty strip
        // The totals have a bold style of their own and are appended after the inning numbers, so
        // one comparison covers the whole headline.
        for (const std::string &total : texts(box.get(), "LEAGUE_SCHEDULE_HEADLINE_BOLD"))
            headers.push_back(total);
        EXPECT_EQ(headers, c.headers);
        std::vector<std::string> cells = texts(box.get(), "LEAGUE_SCHEDULE_TEXT");
        const std::vector<std::string> totals = texts(box.get(), "LEAGUE_SCHEDULE_TEXT_BOLD");
        // Cells run inning by inning, away then home.
        std::vector<std::string> away, home;
        for (size_t i = 0; i < cells.size(); ++i)
            (i % 2 == 0 ? away : home).push_back(cells[i]);
        // The totals alternate between the teams in the same way: R away, R home, H away and so
        // on. They are added after the innings, which puts them at the end of each expected row.
        for (size_t i = 0; i < totals.size(); ++i)
            (i % 2 == 0 ? away : home).push_back(totals[i]);
        EXPECT_EQ(away, c.away_cells);
        EXPECT_EQ(home, c.home_cells);
        // Three of the bold buttons are not team names and are subtracted. A tie leaves 5 - 3 = 2
        // bold names, a decided game 4 - 3 = 1.
        EXPECT_EQ(texts(box.get(), "LEAGUE_SCHEDULE_BUTTON_BOLD").size() - 3, (c.away_bold ? 1u : 0u) + (c.home_bold ? 1u : 0u))
            << "the bold names besides Write Recap, Box and Log";
        EXPECT_EQ(texts(box.get(), "BOX_STATS_TITLE"), (std::vector<std::string>{"East Game", "FINAL"}));
    }
}

TEST_F(ScheduleActionsTest, TheFinalFaceNamesPitchersHomeRunsAndItsButtons)
{
    SCHEDULED_GAME *game = add_game(-1, 1, 2);
    set_innings(game, {0, 0, 0, 0, 0, 0, 0, 0, 2}, {0, 0, 0, 0, 0, 0, 0, 0, 0});
    PLAYER *winner = add_player("Ann", "Ace");
    PLAYER *closer = add_player("Cal", "Closer");
    PLAYER *slugger = add_player("Sam", "Slug");
    game->winning_pitcher = winner->player_id;
    game->save_pitcher = closer->player_id;
    // This single line supplies both numbers in "S. Slug 2 (2)": two home runs in the game and two
    // in total. Its game, league and team ids tie it to the box being built.
    auto line = std::make_unique<BASIC_BATTING_STATS>();
    line->game_id = game->game_id;
    line->league_id = 3;
    line->team_id = 1;
    line->g = 1;
    line->hr = 2;
    slugger->game_batting_lines.add(std::move(line));
    // One win makes the winner's "(1-0)". The closer gets no pitching line at all, so his count
    // reads "(0)".
    auto pitched = std::make_unique<BASIC_PITCHING_STATS>();
    pitched->game_id = game->game_id;
    pitched->league_id = 3;
    pitched->team_id = 1;
    pitched->g = 1;
    pitched->w = 1;
    winner->game_pitching_lines.add(std::move(pitched));
    LEAGUE *league = database->get_league(3);

    struct CASE {
        // The detail level decides whether records, save counts and home runs are told; recap and
        // replay decide the first two buttons and the leading line of text.
        int detail;
        const char *recap;
        bool replay;
        std::string text;
        std::map<std::string, intptr_t> buttons;
    };
    // Game commands are a base plus the game id, so for id 7 "Box " would send 600007 and "Log "
    // 800007. Writing the recap is the plain command 14 and carries no id.
    const intptr_t id = game->game_id;
    const CASE cases[] = {
        {1, "", true, "W: A. Ace (1-0) S: C. Closer (0)\nHR - T: S. Slug 2 (2)  ",
         {{"Write Recap ", 14}, {"Watch Replay ", 1400000 + id}, {"Box ", 600000 + id}, {"Log ", 800000 + id}}},
        {0, "A fine day.", false, "A fine day.\nW: A. Ace S: C. Closer\nHR - None",
         {{"Edit Recap ", 14}, {"Box ", 600000 + id}, {"Log ", 800000 + id}}},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.detail);
        league->stats_detail = c.detail;
        game->recap.set(c.recap);
        game->has_replay = c.replay ? 1 : 0;
        // The box is built again in every round because its text and buttons are made from the
        // league and game settings at creation.
        std::unique_ptr<WM_SCRIPT> box = box_of(*game);
        EXPECT_EQ(box_text(box.get()), c.text);
        EXPECT_EQ(game_buttons(box.get()), c.buttons);
    }
    // Without pitchers of record the line still breaks before the home runs.
    game->winning_pitcher = game->save_pitcher = 0;
    // The recap set by the last case is still there. The empty line between it and the home runs
    // is where the pitchers would stand.
    EXPECT_EQ(box_text(box_of(*game).get()), "A fine day.\n\nHR - None");

    // Hidden scores: no line score, no text, plain names; the buttons stay.
    hide_scores = true;
    std::unique_ptr<WM_SCRIPT> hidden = box_of(*game);
    EXPECT_EQ(texts(hidden.get(), "LEAGUE_SCHEDULE_TEXT").size(), 0u);
    EXPECT_EQ(texts(hidden.get(), "LEAGUE_SCHEDULE_HEADLINE").size(), 1u) << "the empty strip alone";
    EXPECT_EQ(box_text(hidden.get()), "<none>");
    // With scores hidden neither team name may be bold, as that would give away the winner, so
    // both appear in the plain style.
    EXPECT_EQ(texts(hidden.get(), "LEAGUE_SCHEDULE_BUTTON").size(), 2u);
    // The three are the recap, box and log buttons; the last case left the game without a replay.
    EXPECT_EQ(game_buttons(hidden.get()).size(), 3u);
}

// The live coverage's final item: the game's own league decides whether
// records and home runs are told, the page league's totals are summed, and
// a home run is found among each player's three newest lines, or deeper
// only while the lines after it were of this game too.
TEST_F(ScheduleActionsTest, TheLiveFinalItemTellsWhatTheGamesLeagueTracks)
{
    SCHEDULED_GAME *game = add_game(0, 1, 2);
    set_innings(game, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    PLAYER *winner = add_player("Ann", "Ace");
    PLAYER *slugger = add_player("Sam", "Slug");
    slugger->position = 7;
    game->winning_pitcher = winner->player_id;
    // Lines are added at the end, so a line added later counts as newer. All of them are in league
    // 3, the page's league, whichever league the game is assigned to.
    const auto add_batting_line = [&](int32_t game_id, int hr) {
        auto line = std::make_unique<BASIC_BATTING_STATS>();
        line->game_id = game_id;
        line->league_id = 3;
        line->team_id = 1;
        line->g = 1;
        line->hr = static_cast<int16_t>(hr);
        slugger->game_batting_lines.add(std::move(line));
    };
    add_batting_line(game->game_id, 1);
    auto pitched = std::make_unique<BASIC_PITCHING_STATS>();
    pitched->game_id = game->game_id;
    pitched->league_id = 3;
    pitched->g = 1;
    pitched->w = 1;
    winner->game_pitching_lines.add(std::move(pitched));
    // Opposite settings in the two leagues show which one is asked. The page's league 3 tracks
    // nothing, so a record or home run can appear only because the game was moved to league 5.
    database->get_league(3)->stats_detail = 0;
    database->get_league(5)->stats_detail = 1;

    struct CASE {
        const char *what;
        int32_t game_league;
        int later_lines;   // lines of other games after this game's
        std::string text;
    };
    const std::string abbr = database->get_team_abbr(1).c_str();
    // Names in the live item are links of the form <text:player#id>, so the expected strings are
    // put together from the ids the players have in this run.
    const std::string ace = "W: <A. Ace:player#" + std::to_string(winner->player_id) + ">";
    const std::string found = "HR - " + abbr + ": <S. Slug:player#" + std::to_string(slugger->player_id) + "> (1)  ";
    // Rows must stay in order of rising later_lines, since lines are only added. With two later
    // lines the game's own is third newest and its home run is found; with three it is fourth, the
    // lines after it are of other games, and the text falls back to "HR - None".
    const CASE cases[] = {
        {"the game's league tracks nothing", 3, 0, ace + " \nHR - None"},
        {"the newest line", 5, 0, ace + " (1-0) \n" + found},
        {"the third newest line", 5, 2, ace + " (1-0) \n" + found},
        {"the fourth newest behind other games", 5, 3, ace + " (1-0) \nHR - None"},
    };
    // Kept outside the loop so that each case adds only what is still missing: none, none, two,
    // then one more.
    int added = 0;
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.what);
        for (; added < c.later_lines; ++added)
            add_batting_line(90000 + added, 0);
        game->league_id = c.game_league;
        // The 3 is the page's league, whose lines are summed. That is why "(1-0)" still comes out
        // right when the game itself is in league 5.
        EXPECT_EQ(live_final_item_text(*game, 3), c.text);
    }

    LEAGUE_SCHEDULE_PAGE page(manager, SCHEDULE_TAB_LIVE);
    page.league_id = 3;
    std::unique_ptr<WM_SCRIPT> item(page.create_final_game_item(game));
    EXPECT_EQ(item->width, 480);
    // The totals' headings are created before the innings here, so R, H, E lead the list. The
    // first column is 11 - 9 + 1 = 3, and the extra innings add "(11)" to FINAL.
    EXPECT_EQ(texts(item.get(), "LIVE_SCRIPT_HEADLINE"),
              (std::vector<std::string>{"R", "H", "E", "3", "4", "5", "6", "7", "8", "9", "10", "11", "FINAL (11)"}))
        << "eleven innings: columns 3 to 11";
    std::map<std::string, std::pair<intptr_t, int>> buttons;
    // Unlike game_buttons this keeps the team buttons, so the exact comparison also proves that
    // the live item has none. Positions are taken relative to the item, so its own place on the
    // page does not matter.
    for (WM_SCREEN_OBJECT *child : children(item.get()))
        if (auto *button = dynamic_cast<WM_BUTTON *>(child))
            buttons[button->get_caption()] = {button->user_data, button->x - item->x};
    EXPECT_EQ(buttons, (std::map<std::string, std::pair<intptr_t, int>>{
                           {"Box ", {600000 + game->game_id, 382}}, {"Log ", {800000 + game->game_id, 430}}}));
}

TEST_F(ScheduleActionsTest, APlayoffSeriesReadsByItsScoreAndFace)
{
    PLAYOFF_FIXTURE series;
    series.team_id0 = 1;
    series.team_id1 = 2;
    series.best_of = 7;
    struct CASE {
        int a, b;
        bool final_face;
        const char *expected_end;
    };
    // The higher count is put first, so 1 and 3 read "3 to 1". Four wins decide a best of seven,
    // but only the final face says "wins"; elsewhere the same 4 to 1 is still "leads", so that the
    // text does not depend on the score alone.
    const CASE cases[] = {
        {3, 1, true, " leads series, 3 to 1."}, {4, 1, true, " wins series, 4 to 1."},
        {4, 1, false, " leads series, 4 to 1."}, {1, 3, true, " leads series, 3 to 1."},
        {2, 2, true, "Series is tied at 2."},   {2, 2, false, "Series is tied at 2."},
    };
    for (const CASE &c : cases) {
        series.result0 = static_cast<uint8_t>(c.a);
        series.result1 = static_cast<uint8_t>(c.b);
        const std::string text = playoff_series_text(series, c.final_face);
        EXPECT_TRUE(text.ends_with(c.expected_end)) << text;
        // A tie names no team. Otherwise the text must begin, at position 0, with the news link of
        // the team with more wins.
        if (c.a != c.b) {
            EXPECT_EQ(text.find(database->get_team(c.a > c.b ? 1 : 2)->get_news_link(false, false).c_str()), 0u) << text;
        }
    }

    // A playoff game's box names the stage and the series.
    LEAGUE *league = database->get_league(3);
    // The index has to equal the fixture's round, set to 1 below; that is how the box title
    // becomes "Semifinal Game".
    league->round_names[1].set("Semifinal");
    auto fixture = std::make_unique<PLAYOFF_FIXTURE>();
    fixture->team_id0 = 1;
    fixture->team_id1 = 2;
    fixture->best_of = 7;
    fixture->round = 1;
    fixture->result0 = 2;
    fixture->result1 = 1;
    league->playoff_fixtures.add(std::move(fixture));
    // The teams are given the other way round than in the series, 2 and 1 instead of 1 and 2, so
    // the series must be found whichever side each team plays on.
    SCHEDULED_GAME *game = add_game(0, 2, 1);
    game->game_type = GT_PLAYOFF;
    std::unique_ptr<WM_SCRIPT> box = box_of(*game);
    EXPECT_EQ(texts(box.get(), "BOX_STATS_TITLE")[0], "Semifinal Game");
    EXPECT_TRUE(box_text(box.get()).ends_with(" leads series, 2 to 1.")) << box_text(box.get());
}

TEST_F(ScheduleActionsTest, ThePreviewFaceOffersTheButtonsTheManagerMayUse)
{
    // This manager has no commissioner rights and runs team 2. Only games of team 2 are his to
    // manage; another game of the day can merely be watched.
    HUMAN_MANAGER *human = add_manager(false);
    human->team_id = 2;
    SCHEDULED_GAME *own = add_game(0, 1, 2);
    SCHEDULED_GAME *other = add_game(0, 3, 4);
    SCHEDULED_GAME *tomorrow = add_game(1, 1, 2);
    const auto manage = [](const SCHEDULED_GAME *game) {
        return std::map<std::string, intptr_t>{{"Manage", 200000 + game->game_id},
                                               {"Quick-Play", 400000 + game->game_id}};
    };
    const auto watch = [](const SCHEDULED_GAME *game) {
        return std::map<std::string, intptr_t>{{"Watch Game", 1100000 + game->game_id}};
    };
    const std::map<std::string, intptr_t> none;
    EXPECT_EQ(game_buttons(box_of(*own).get()), manage(own));
    EXPECT_EQ(game_buttons(box_of(*other).get()), watch(other));
    EXPECT_EQ(game_buttons(box_of(*tomorrow).get()), none);
    // Starting a game swaps "Manage" for "Resume", which has a command base of its own, while
    // "Quick-Play" stays.
    own->in_progress = 1;
    EXPECT_EQ(game_buttons(box_of(*own).get()),
              (std::map<std::string, intptr_t>{{"Resume", 1700000 + own->game_id}, {"Quick-Play", 400000 + own->game_id}}));
    // Put back so that the online checks and the preview below see a game that has not begun.
    own->in_progress = 0;

    // Online: nothing without commissioner rights, every game of today with them.
    world().online_league = 1;
    EXPECT_EQ(game_buttons(box_of(*own).get()), none);
    EXPECT_EQ(game_buttons(box_of(*other).get()), none);
    // Commissioner rights make even the game of two other teams manageable, so "Watch Game" gives
    // way to the manage buttons.
    human->set_rights_code(true);
    EXPECT_EQ(game_buttons(box_of(*other).get()), manage(other));
    // Both settings are undone, since the real-time checks below use the same world and manager.
    world().online_league = 0;
    human->set_rights_code(false);

    // The real-time day: a game locked by the live game has no buttons; one
    // being played shows "In Progress!" and its note.
    world().real_time_running = 1;
    world().watched_game = other;
    // The rematch shares team 4 with the watched game, 3 against 4. A team cannot be in two games
    // at once, so neither game offers a button, though team 2 belongs to the manager.
    SCHEDULED_GAME *rematch = add_game(0, 2, 4);
    EXPECT_EQ(game_buttons(box_of(*rematch).get()), none);
    std::unique_ptr<WM_SCRIPT> live = box_of(*other);
    EXPECT_EQ(texts(live.get(), "BOX_STATS_TITLE")[1], "In Progress!");
    EXPECT_TRUE(box_text(live.get()).starts_with("This game is currently in progress.")) << box_text(live.get());
    EXPECT_EQ(game_buttons(live.get()), none);
    world().watched_game = nullptr;
    world().real_time_running = 0;

    // Records and starters.
    std::unique_ptr<WM_SCRIPT> preview = box_of(*own);
    const std::vector<std::string> records = texts(preview.get(), "LEAGUE_SCHEDULE_TEXT");
    // Nothing has been played yet, so all records are 0-0. The first team reads its road record
    // and the second its home record.
    EXPECT_EQ(records, (std::vector<std::string>{"0-0, On Road: 0-0", "0-0, At Home: 0-0"}));
    // No starter is set, so each line has only the team's abbreviation and nothing after the
    // colon.
    EXPECT_EQ(box_text(preview.get()), "T: \nT: ");
    EXPECT_EQ(texts(preview.get(), "BOX_STATS_TITLE")[1], "7:05 pm");

    // A doubleheader's second box asks for the starter one turn later.
    LEAGUE_SCHEDULE_PAGE page(manager, SCHEDULE_TAB_SCORES);
    page.league_id = 3;
    // Both boxes must come from one page here, because the page counts the turns. Each box moves
    // both teams on by one, so after two boxes the counters stand at 2; box_of would start again
    // with every call.
    std::unique_ptr<WM_SCRIPT> first(page.create_game_box(*own));
    std::unique_ptr<WM_SCRIPT> second(page.create_game_box(*add_game(0, 1, 2)));
    EXPECT_EQ(page.starter_look_ahead[2], 2);
    EXPECT_EQ(page.starter_look_ahead[1], 2);
}

// Adds nothing to the fixture; it only groups the command tests under a name of their own.
class ScheduleCommandsTest : public ScheduleActionsTest {};

TEST_F(ScheduleCommandsTest, DaysTabsAndHiddenScoresRebuildThePage)
{
    add_game(0, 1, 2);
    LEAGUE_SCHEDULE_PAGE *page = show();
    // A copy, so the expected dates do not follow the world's date.
    const CALENDAR_DATE today = world().current_date;
    EXPECT_EQ(page->handle_page(nullptr, SCHEDULE_NEXT_DAY, 0), PMC_REBUILD_PAGE);
    EXPECT_EQ(page->handle_page(nullptr, SCHEDULE_NEXT_DAY, 0), PMC_REBUILD_PAGE);
    EXPECT_EQ(page->handle_page(nullptr, SCHEDULE_PREVIOUS_DAY, 0), PMC_REBUILD_PAGE);
    // Two steps forward and one back leave the page one day after today.
    CALENDAR_DATE expected = today;
    expected.add_days(1);
    EXPECT_TRUE(page->selected_date.same_day(expected));
    EXPECT_EQ(page->handle_page(nullptr, SCHEDULE_JUMP_TO_TODAY, 0), PMC_REBUILD_PAGE);
    EXPECT_TRUE(page->selected_date.same_day(today));

    // Another tab starts a new page on today, whatever day was selected.
    page->selected_date.add_days(3);
    // A tab change arrives with the panel frame as sender, command 0 and the tab in the extra
    // word. The handler only prepares the new page; it takes the area in install_area_pages, so
    // the page is looked up again after that.
    EXPECT_EQ(page->handle_page(page->panel_frame, 0, SCHEDULE_TAB_UPCOMING), PMC_INSTALL_PAGES);
    manager->install_area_pages(AREA_CONTENT);
    frames();
    auto *upcoming = dynamic_cast<LEAGUE_SCHEDULE_PAGE *>(area_page(manager, AREA_CONTENT));
    ASSERT_NE(upcoming, nullptr);
    EXPECT_EQ(upcoming->tab, SCHEDULE_TAB_UPCOMING);
    EXPECT_TRUE(upcoming->selected_date.same_day(today));

    // The earlier page was replaced by the upcoming tab, so its pointer is no longer used and a
    // new page is made.
    page = show();
    // The check box is a local one and not part of the page. The handler gets it as the sender and
    // reads the tick from it.
    WM_CHECK_BOX hide(SCHEDULE_HIDE_SCORES, nullptr, 0, 0, nullptr, "Hide Scores");
    hide.set_checked(true);
    EXPECT_EQ(page->handle_page(&hide, SCHEDULE_HIDE_SCORES, 0), PMC_NOTHING);
    EXPECT_TRUE(hide_scores);
    EXPECT_EQ(page->handle_page(nullptr, 123456, 0), PMC_NOTHING) << "an unknown command";

    // The recap dialog for the game in the extra word, and the broadcast's.
    SCHEDULED_GAME *played = add_game(-1, 3, 4, 2, 1, true);
    EXPECT_EQ(page->handle_page(nullptr, SCHEDULE_WRITE_RECAP, played->game_id), PMC_NOTHING);
    ASSERT_FALSE(wm_toolkit.dialog_stack.empty());
    auto *recap = dynamic_cast<EDIT_RECAP_DIALOG *>(wm_toolkit.dialog_stack.back());
    ASSERT_NE(recap, nullptr);
    EXPECT_EQ(recap->game_id, played->game_id);
    // The recap dialog is closed first so that back() below can only be the dialog opened by the
    // broadcast command.
    remove_dialog_from_screen(nullptr, recap, true);
    EXPECT_EQ(page->handle_page(nullptr, SCHEDULE_BROADCAST, 0), PMC_NOTHING);
    ASSERT_FALSE(wm_toolkit.dialog_stack.empty());
    EXPECT_NE(dynamic_cast<BROADCAST_DIALOG *>(wm_toolkit.dialog_stack.back()), nullptr);
}

TEST_F(ScheduleCommandsTest, TheSimpleLoopPlaysUpToTheSelectedDateAndStopsThere)
{
    // This is a setting of the whole application, so it is turned off for the run and put back at
    // the end, as is the day step.
    app_state.local_user.auto_play_shows_standings = false;
    // Stands in for a full day of the world: it moves the date by one and returns true to let the
    // run go on.
    set_auto_play_day_step([](WORLD *world, bool) {
        world->current_date.add_days(1);
        return true;
    });
    SCHEDULED_GAME *target_day = add_game(3, 1, 2);
    LEAGUE_SCHEDULE_PAGE *page = show(SCHEDULE_TAB_SCORES, 3);
    // With the selected date three days ahead the step runs three times. The loop then stops on
    // the day itself, so the game of that day stays unplayed and is the one the page lists.
    EXPECT_EQ(page->handle_page(nullptr, SCHEDULE_PLAY_TO_SELECTED_DATE, 0), PMC_REBUILD_ALL_PAGES);
    EXPECT_TRUE(world().current_date.same_day(target_day->get_date()));
    EXPECT_TRUE(page->selected_date.same_day(world().current_date));
    EXPECT_FALSE(target_day->played) << "the day reached is left to play";
    EXPECT_EQ(page->games.count(), 1);
    set_auto_play_day_step(nullptr);
    app_state.local_user.auto_play_shows_standings = true;
}

// The first day always runs, its league's games played before the world
// moves on, and any key ends the run after the day in progress.
TEST_F(ScheduleCommandsTest, TheSimpleLoopPlaysTheDayFirstAndAnyKeyStopsIt)
{
    app_state.local_user.auto_play_shows_standings = false;
    struct CASE {
        int selected_offset;
        int32_t key;   // pressed during each day step; -1 none
        int days_played;
    };
    // A selected date of today still plays one day. Four days ahead takes four steps if no key
    // comes, but an ordinary key and Escape alike end the run after the first step.
    for (const CASE &each : {CASE{0, -1, 1}, CASE{4, 'x', 1}, CASE{4, VK_ESCAPE, 1}, CASE{4, -1, 4}}) {
        SCOPED_TRACE(std::to_string(each.selected_offset) + " " + std::to_string(each.key));
        // Static because the day step below has no captures. It is assigned in every round, since
        // the variable keeps its value between cases.
        static int32_t pressed;
        pressed = each.key;
        set_auto_play_day_step([](WORLD *world, bool) {
            world->current_date.add_days(1);
            // The key is set while the day is running, so the loop can notice it only after that
            // day is finished.
            last_key = pressed;
            return true;
        });
        simulated().clear();
        // Read again for each case, because the runs before it have moved the world's date on.
        const CALENDAR_DATE start = world().current_date;
        SCHEDULED_GAME *first_day = add_game(0, 1, 2);
        LEAGUE_SCHEDULE_PAGE *page = show(SCHEDULE_TAB_SCORES, each.selected_offset);
        EXPECT_EQ(page->handle_page(nullptr, SCHEDULE_PLAY_TO_SELECTED_DATE, 0), PMC_REBUILD_ALL_PAGES);
        // Must stop the test on failure, as front() of an empty vector is undefined.
        ASSERT_FALSE(simulated().empty());
        // The game is found in the record of the engine stub, so it was played by the loop itself;
        // the day step used here only moves the date.
        EXPECT_EQ(simulated().front(), first_day);
        EXPECT_EQ(world().current_date.days_between(start), each.days_played);
    }
    set_auto_play_day_step(nullptr);
    app_state.local_user.auto_play_shows_standings = true;
}

TEST_F(ScheduleCommandsTest, QuickPlayAndTodayPlayOnlyTheListedUnplayedGames)
{
    HUMAN_MANAGER *human = add_manager(false);
    human->team_id = 2;
    SCHEDULED_GAME *own = add_game(0, 1, 2);
    SCHEDULED_GAME *other = add_game(0, 3, 4);
    SCHEDULED_GAME *done = add_game(0, 5, 6, 1, 0, true);
    SCHEDULED_GAME *tomorrow = add_game(1, 1, 2);
    LEAGUE_SCHEDULE_PAGE *page = show();
    // The handler checks the right to the game again and does not rely on the button having been
    // left out of the box.
    EXPECT_EQ(page->handle_page(nullptr, 400000 + other->game_id, 0), PMC_NOTHING) << "not the manager's game";
    EXPECT_EQ(page->handle_page(nullptr, 400000 + tomorrow->game_id, 0), PMC_NOTHING) << "not on the page";
    EXPECT_TRUE(simulated().empty());
    // The game is simulated once and the page is rebuilt. Sending the command a second time does
    // nothing, because the stub has marked the game as played.
    EXPECT_EQ(page->handle_page(nullptr, 400000 + own->game_id, 0), PMC_REBUILD_PAGE);
    EXPECT_EQ(simulated(), std::vector<SCHEDULED_GAME *>{own});
    EXPECT_EQ(page->handle_page(nullptr, 400000 + own->game_id, 0), PMC_NOTHING) << "played once only";

    EXPECT_EQ(page->handle_page(nullptr, SCHEDULE_PLAY_TODAY, 0), PMC_REBUILD_PAGE);
    // The record still starts with the game from the quick play above. Only the other unplayed
    // game is added: own and done are already played, and tomorrow's game is not on the page.
    EXPECT_EQ(simulated(), (std::vector<SCHEDULED_GAME *>{own, other})) << "the played ones are passed over";
    EXPECT_TRUE(world().current_date.same_day(own->get_date())) << "the date stays";
    (void)done;

    // Manage after control was lost (online, no rights): nothing opens.
    SCHEDULED_GAME *next = add_game(0, 2, 7);
    page = show();
    // Switched after the page was built, so its boxes were made while the manager still had
    // control. The commands must be refused at the time they arrive, and the record stays at two
    // games.
    world().online_league = 1;
    EXPECT_EQ(page->handle_page(nullptr, 200000 + next->game_id, 0), PMC_NOTHING);
    EXPECT_EQ(page->handle_page(nullptr, 400000 + next->game_id, 0), PMC_NOTHING);
    EXPECT_EQ(simulated().size(), 2u);

    // A resumed game whose saved state cannot be restored says so.
    world().online_league = 0;
    // The game is marked as begun without a saved state behind it, which sends the resume command
    // down its failing path.
    next->in_progress = 1;
    // Emptied first, so that last_box can only return a message raised by the next command.
    clear_boxes();
    EXPECT_EQ(page->handle_page(nullptr, 1700000 + next->game_id, 0), PMC_NOTHING);
    EXPECT_EQ(last_box(), "Could not restore game.");
}

TEST_F(ScheduleCommandsTest, PauseAndSpeedSetTheRealTimeDay)
{
    LEAGUE_SCHEDULE_PAGE *page = show();
    world().real_time_speed = 20;
    // A low starting value, so that the check below proves the step time was renewed when pausing.
    world().real_time_last_step_ms = 1;
    // The first press saves the running speed of 20 and sets the speed to 0; the second restores
    // it from there.
    EXPECT_EQ(page->handle_page(nullptr, SCHEDULE_PAUSE, 0), PMC_NOTHING);
    EXPECT_EQ(world().real_time_speed, 0);
    EXPECT_EQ(world().real_time_saved_speed, 20);
    EXPECT_GT(world().real_time_last_step_ms, 1u);
    page->handle_page(nullptr, SCHEDULE_PAUSE, 0);
    EXPECT_EQ(world().real_time_speed, 20) << "Continue restores the speed";
    // Choosing 0 in the list must replace the saved speed too. If the 20 were kept, the next pause
    // command would bring it back.
    page->handle_page(nullptr, SCHEDULE_SPEED, 0);
    EXPECT_EQ(world().real_time_speed, 0);
    page->handle_page(nullptr, SCHEDULE_PAUSE, 0);
    EXPECT_EQ(world().real_time_speed, 0) << "Paused chosen in the list stays paused";
    // A speed above 0 is stored as both the current and the saved speed, so a later pause and
    // continue returns to 60.
    page->handle_page(nullptr, SCHEDULE_SPEED, 60);
    EXPECT_EQ(world().real_time_speed, 60);
    EXPECT_EQ(world().real_time_saved_speed, 60);
}

TEST_F(ScheduleCommandsTest, BoxScoresLogsAndReplaysOpenOrSayWhy)
{
    SCHEDULED_GAME *game = add_game(0, 1, 2, 3, 2, true);
    LEAGUE_SCHEDULE_PAGE *page = show();
    const int32_t box_command = 600000 + game->game_id;
    EXPECT_EQ(page->handle_page(nullptr, box_command, 0), PMC_NOTHING) << "no browser installed";
    // The link is global and was empty for the check above. The stub records the folder and file
    // name, and its return value must come back through handle_page unchanged.
    global_command_link.open_browser_page = [](const FOLDER &folder, const char *name) {
        opened_files().push_back({folder.native_path(""), name});
        return PMC_INSTALL_PAGES;
    };
    ASSERT_TRUE(database->box_scores_folder);
    EXPECT_EQ(page->handle_page(nullptr, box_command, 0), PMC_INSTALL_PAGES);
    ASSERT_EQ(opened_files().size(), 1u);
    EXPECT_EQ(opened_files()[0].name, "game_box_" + std::to_string(game->game_id) + ".html");
    EXPECT_EQ(opened_files()[0].folder, database->box_scores_folder->native_path(""));

    clear_boxes();
    // Nothing has written a log or a replay for this game, so the first two messages come from
    // missing files.
    EXPECT_EQ(page->handle_page(nullptr, 800000 + game->game_id, 0), PMC_NOTHING);
    EXPECT_EQ(last_box(), "This game log has not been stored!");
    clear_boxes();
    EXPECT_EQ(page->handle_page(nullptr, 1400000 + game->game_id, 0), PMC_NOTHING);
    EXPECT_EQ(last_box(), "This replay could not be loaded!");
    // A replay that opens but cannot be read to its end says the same.
    clear_boxes();
    // The name follows the pattern replay_<id>.rpl in the league's replay folder. It must match
    // what the command looks for, or the check would only repeat the missing file case.
    const std::string replay = database->replays_folder->native_path(("replay_" + std::to_string(game->game_id) + ".rpl").c_str());
    FILE *file = std::fopen(replay.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    // Text in place of a replay gets past opening the file and fails in the reading, which must
    // end in the same message.
    std::fputs("not a replay", file);
    std::fclose(file);
    EXPECT_EQ(page->handle_page(nullptr, 1400000 + game->game_id, 0), PMC_NOTHING);
    EXPECT_EQ(last_box(), "This replay could not be loaded!");
    EXPECT_EQ(page->handle_page(nullptr, SCHEDULE_PLAY_LIVE_GAME, 0), PMC_NOTHING) << "no live game";
}

TEST_F(ScheduleCommandsTest, TheLinkCommandsStartAndFinishTheRealTimeDay)
{
    // Both entries must be filled in before the global commands are sent, and the assertions end
    // the test here if they are not.
    ASSERT_NE(global_command_link.start_real_time_day, nullptr);
    ASSERT_NE(global_command_link.finish_real_time_day, nullptr);
    show();
    // Sent through the application's global handler and not to a page, so the start has to bring
    // up the schedule page on its live tab by itself.
    EXPECT_EQ(APP_FRAMEWORK::global_handle_callback(nullptr, COMMAND_START_REAL_TIME_DAY, 0), PMC_INSTALL_PAGES);
    manager->install_area_pages(AREA_CONTENT);
    frames();
    auto *page = dynamic_cast<LEAGUE_SCHEDULE_PAGE *>(area_page(manager, AREA_CONTENT));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->tab, SCHEDULE_TAB_LIVE);
    EXPECT_EQ(APP_FRAMEWORK::global_handle_callback(nullptr, COMMAND_FINISH_REAL_TIME_DAY, 0), PMC_INSTALL_PAGES);
    manager->install_area_pages(AREA_CONTENT);
    frames();
    // Looked up again because finishing the day installs another page, and the pointer from the
    // live tab no longer stands for what is shown.
    page = dynamic_cast<LEAGUE_SCHEDULE_PAGE *>(area_page(manager, AREA_CONTENT));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->tab, SCHEDULE_TAB_SCORES);
    EXPECT_FALSE(world().real_time_running);
}

}  // namespace
