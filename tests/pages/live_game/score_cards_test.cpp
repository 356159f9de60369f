// score_cards_test.cpp - the score cards of a live and of a final game over
// scripted states (the columns of a long game, the start time and probable
// starters, between the halves, a delay, "X", FINAL (10), the pitchers and
// home runs), and the network view's lists: the cards, the scoring updates
// and the top performers.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game_page_fixture.h"
#include "model/leagues/league_structure.h"
#include "model/people/batting_lines.h"
#include "model/people/human_manager.h"
#include "model/world/game_engine_link.h"
#include "model/world/game_in_progress.h"
#include "model/world/score_update.h"
#include "pages/live_game/score_cards.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/image_widget.h"
#include "ui/toolkit/script.h"

namespace {

// Walks the widget tree depth first and appends every WM_SCRIPT below the parent, the parent
// itself excluded. A script goes in ahead of the scripts nested in it, so the result follows the
// order of the tree, which the test of the top performers relies on when it compares positions.
void collect(const WM_SCREEN_OBJECT *parent, std::vector<const WM_SCRIPT *> *scripts)
{
    // Cells are reached through the grid's own row and column lookup, apart from the child list
    // walked below. The first row for which get_row gives null ends the loop, and columns 0 to 7
    // are looked at: a text in a ninth column would go unseen, so raise the bound if a tested grid
    // grows wider.
    if (auto *grid = dynamic_cast<const WM_GRID *>(parent))
        for (int row = 0; grid->get_row(row); ++row)
            for (int column = 0; column < 8; ++column)
                if (WM_SCREEN_OBJECT *cell = grid->get_cell_object(row, column)) {
                    // The recursive call looks inside the cell but does not add the cell itself,
                    // so a cell that is a script has to be added here first.
                    if (auto *script = dynamic_cast<const WM_SCRIPT *>(cell))
                        scripts->push_back(script);
                    collect(cell, scripts);
                }
    // Ordinary children get the same treatment as cells: add the child if it is a script, then
    // descend into it whatever its type.
    for (LLIST_NODE *node = parent->child_list().first; node; node = node->next) {
        auto *child = static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node));
        if (auto *script = dynamic_cast<const WM_SCRIPT *>(child))
            scripts->push_back(script);
        collect(child, scripts);
    }
}

// Flattens a widget tree to its visible wording, in the order collect finds it. Labels with a null
// or empty text are left out, so a blank inning cell cannot be detected through this list; text_at
// is the helper for that.
std::vector<std::string> texts_of(const WM_SCREEN_OBJECT *parent)
{
    std::vector<const WM_SCRIPT *> scripts;
    collect(parent, &scripts);
    std::vector<std::string> texts;
    for (const WM_SCRIPT *script : scripts)
        if (script->get_text() && script->get_text()[0])
            texts.push_back(script->get_text());
    return texts;
}

// The text of the card's label whose top left corner is at (x, y).
std::string text_at(const WM_SCREEN_OBJECT *card, int x, int y)
{
    // Widget positions are compared after taking away the card's own x and y, so the coordinates
    // in the tests hold wherever the card is placed.
    std::vector<const WM_SCRIPT *> scripts;
    collect(card, &scripts);
    for (const WM_SCRIPT *script : scripts)
        if (script->x - card->x == x && script->y - card->y == y && script->get_text())
            return script->get_text();
    // No label with a text pointer at that place gives "?", which differs from the "" of a label
    // that is there but blank. A test expecting "" therefore also proves that the cell exists.
    return "?";
}

// Substring search, for labels where a name or a figure that the test does not fix follows the
// known part, as in "Pitching: ".
bool score_cards_holds_part(const std::vector<std::string> &texts, const std::string &part)
{
    for (const std::string &text : texts)
        if (text.find(part) != std::string::npos)
            return true;
    return false;
}

// Whole texts are compared, so counting "FINAL" does not count "FINAL (10)". A result of 1 also
// rules out the same label being shown twice.
int count_of(const std::vector<std::string> &texts, const std::string &text)
{
    int count = 0;
    for (const std::string &found : texts)
        count += found == text;
    return count;
}

// Geometry of the line score relative to the card: the column with index i starts at 158 + 26 * i,
// so the ninth (index 8) is at 366. The two y values are the rows of the visitors and of the home
// club. A change to the card's layout has to be repeated here.
constexpr int INNING_X = 158, STEP = 26, AWAY_Y = 27, HOME_Y = 53;

} // namespace

// Adds to the game page fixture a second game, between clubs 3 and 4, whose state the tests script
// by hand. The games are owned by the fixture while cards and world lists point at them, which is
// why the order in TearDown matters.
class ScoreCardsTest : public GamePageTest {
protected:
    ScoreCardsTest() : GamePageTest(4) {}

    void SetUp() override
    {
        GamePageTest::SetUp();
        saved_engine_link = game_engine_link;
        // The games made here belong to others. With an empty delete_game, a call through the link
        // leaves them alone, so they are not freed a second time.
        game_engine_link.delete_game = [](GAME *) {};
    }
    void TearDown() override
    {
        // Entries in this list hold plain pointers to games in others, so the list is emptied
        // while those games still exist and while the empty delete_game is installed. The real
        // link comes back before others frees the games, and the base fixture is taken down last.
        world().games_in_progress.clear();
        game_engine_link = saved_engine_link;
        others.clear();
        GamePageTest::TearDown();
    }

    // A prepared game of the third and fourth club, not yet started.
    GAME *other_game(int16_t time = 1905)
    {
        // The clock time is written as hours and minutes in one number: the default 1905 is five
        // past seven in the evening. The scheduled game stays reachable as scheduled_game of the
        // game returned, where the tests set innings and runs.
        SCHEDULED_GAME &scheduled = add_game(GT_REGULAR, 6, 15);
        scheduled.away_team = 3;
        scheduled.home_team = 4;
        scheduled.time = static_cast<uint16_t>(time);
        OWNED_GAME made(create_interactive_game(&scheduled));
        // An EXPECT, since gtest's ASSERT macros return without a value and cannot stand in a
        // function that returns a pointer. After a failure here the caller receives null.
        EXPECT_NE(made, nullptr);
        // The plain pointer is taken before the move empties made. It stays valid until TearDown
        // clears others, so callers must not delete it.
        GAME *raw = made.get();
        others.push_back(std::move(made));
        return raw;
    }

    // The page hands back a plain pointer that the caller has to free, hence the unique_ptr. A
    // page must be on show first, because the card is built by page().
    std::unique_ptr<WM_SCRIPT> live_card(GAME *shown)
    {
        return std::unique_ptr<WM_SCRIPT>(page()->create_live_score_item(shown));
    }

    // Owner of the games from other_game, held until TearDown so that cards and lists can refer to
    // them throughout a test.
    std::vector<OWNED_GAME> others;
    GAME_ENGINE_LINK saved_engine_link{};
};

// Drives one running game through the breaks, both halves and a delay, building a new card for
// each state and reading the status, the outs and the batting line from it.
TEST_F(ScoreCardsTest, ALiveCardFollowsTheStateOfItsGame)
{
    show_page(GAME_VIEW_BROADCAST, 0, true);
    ASSERT_NE(page(), nullptr);
    // half_start is 1 in the pause before a half inning and 0 while it is played; innings and
    // batting_side already name the half about to begin. status, outs_shown and batting_line are
    // what the card has to show for that state.
    struct CASE {
        const char *name;
        int innings, batting_side, half_start, outs;
        bool delayed;
        const char *status, *outs_shown;
        bool batting_line;
    };
    // In "end" the game already stands at inning 7 with side 0 to bat, yet the card must name the
    // half just finished, "End 6th". In "mid" side 1 is about to bat in the same inning, so the
    // number stays 6. Both show three outs although the counter is back at 0. The delayed row has
    // the state of "end" plus the delay, which must win over "End 6th".
    const CASE cases[] = {
        {"mid", 6, 1, 1, 0, false, "Mid 6th", "3", false},
        {"end", 7, 0, 1, 0, false, "End 6th", "3", false},
        {"top", 7, 0, 0, 1, false, "Top 7th", "1", true},
        {"bottom", 9, 1, 0, 2, false, "Btm 9th", "2", true},
        {"delayed", 7, 0, 1, 0, true, "Delayed", "3", false},
    };
    // The same game serves all the cases, so each pass sets again every field that the table
    // varies; a field left out would carry over from the case before.
    GAME *shown = other_game();
    start_game(shown);
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        shown->elapsed_seconds = 3600;
        shown->scheduled_game->innings = static_cast<uint8_t>(c.innings);
        shown->batting_side = static_cast<int16_t>(c.batting_side);
        shown->fielding_side = static_cast<int16_t>(1 - c.batting_side);
        shown->half_inning_start = static_cast<uint8_t>(c.half_start);
        shown->outs = static_cast<int16_t>(c.outs);
        shown->pa_over = 0;
        shown->delay_happened = shown->raining = c.delayed ? 1 : 0;
        // Every cell of both clubs gets a run, including innings not yet played. A blank on the
        // card then comes from the card's own choice to hide the half, not from a missing or zero
        // figure.
        for (int i = 0; i < 9; ++i)
            shown->scheduled_game->inning_runs[0][i] = shown->scheduled_game->inning_runs[1][i] = 1;
        auto card = live_card(shown);
        EXPECT_EQ(card->width, SCORE_CARD_WIDTH);
        EXPECT_EQ(card->height, SCORE_CARD_HEIGHT);
        const std::vector<std::string> texts = texts_of(card.get());
        EXPECT_EQ(count_of(texts, c.status), 1);
        EXPECT_EQ(text_at(card.get(), 366, 135), c.outs_shown);
        EXPECT_EQ(score_cards_holds_part(texts, "Batting: "), c.batting_line);
        // Left edge of the current inning's column: 158 + 26 * 5 = 288 for the sixth and 158 + 26
        // * 6 = 314 for the seventh.
        const int current = INNING_X + STEP * (c.innings - 1);
        if (std::string(c.name) == "end") {   // the 7th has not begun for the visitors
            EXPECT_EQ(text_at(card.get(), current, AWAY_Y), "");
        }
        // In the middle of the sixth the visitors' half is complete and shows its run, while the
        // home club's stored run has to stay hidden.
        if (std::string(c.name) == "mid") {
            EXPECT_EQ(text_at(card.get(), current, AWAY_Y), "1");
            EXPECT_EQ(text_at(card.get(), current, HOME_Y), "");
        }
    }
}

// Two things that a plain nine-inning game does not reach: the columns sliding along in extra
// innings, and a batter whose game so far is a single walk.
TEST_F(ScoreCardsTest, ALongGameShowsItsLastNineInningsAndAWalkReadsBB)
{
    show_page(GAME_VIEW_BROADCAST, 0, true);
    GAME *shown = other_game();
    start_game(shown);
    shown->elapsed_seconds = 3600;
    // With nine columns and the twelfth inning in play, the first column has to be 12 - 9 + 1 = 4.
    shown->scheduled_game->innings = 12;
    shown->half_inning_start = 0;
    shown->outs = 1;
    ASSERT_NE(shown->batter, nullptr);
    BASIC_BATTING_STATS walked;
    walked.bb = 1;
    // A batter without a line borrows the local one, while an existing line is overwritten in
    // place and keeps its address. The borrowed pointer has to be taken back at the end of the
    // test, because walked is gone once the function returns.
    if (!shown->batter->cur_game_batting_line)
        shown->batter->cur_game_batting_line = &walked;
    else
        *shown->batter->cur_game_batting_line = walked;
    auto card = live_card(shown);
    EXPECT_EQ(text_at(card.get(), INNING_X, 4), "4");
    EXPECT_EQ(text_at(card.get(), INNING_X + STEP * 8, 4), "12");
    const std::vector<std::string> texts = texts_of(card.get());
    // The failure message prints the last text; the check for an empty list is needed because
    // back() on an empty vector is undefined.
    EXPECT_TRUE(score_cards_holds_part(texts, " (BB)")) << (texts.empty() ? "" : texts.back());
    EXPECT_TRUE(score_cards_holds_part(texts, "Pitching: "));
    if (shown->batter->cur_game_batting_line == &walked)
        shown->batter->cur_game_batting_line = nullptr;
}

// The game is prepared but not started, so the card has to show the start time and a line per club
// in place of the state of play.
TEST_F(ScoreCardsTest, ACardBeforeTheFirstPitchShowsTheStartAndTheProbableStarters)
{
    show_page(GAME_VIEW_BROADCAST, 0, true);
    GAME *shown = other_game(1305);
    auto card = live_card(shown);
    const std::vector<std::string> texts = texts_of(card.get());
    // No manager: the home club's zone, as written.
    EXPECT_EQ(count_of(texts, "1:05 pm"), 1) << testing::PrintToString(texts);
    // The clubs' abbreviations followed by a colon introduce the probable starters; the names
    // depend on the fixture's rosters and are therefore not compared.
    EXPECT_TRUE(score_cards_holds_part(texts, "THR: "));
    EXPECT_TRUE(score_cards_holds_part(texts, "FOU: "));
    EXPECT_FALSE(score_cards_holds_part(texts, "(")) << "no game this season, no record";
    EXPECT_FALSE(score_cards_holds_part(texts, "Batting: "));
}

// Builds cards from played schedule entries, with no GAME object behind them. The point is the
// home club's last cell, where a stored 0 may mean a half that was not needed or one that was
// played without a run.
TEST_F(ScoreCardsTest, AFinalCardMarksTheUnplayedHalfAndExtraInnings)
{
    show_page(GAME_VIEW_BROADCAST, 0, true);
    struct CASE {
        int innings, home_last, runs0, runs1;
        const char *last_home_cell, *status;
    };
    // At 3-2 for the home club with 0 in the ninth, the half was not played and reads "X". With 2
    // in that half it was played, so the runs show. In the third row the visitors won 4-3 in ten
    // innings, so the home club did bat and its 0 is a real one.
    const CASE cases[] = {{9, 0, 2, 3, "X", "FINAL"},
                          {9, 2, 2, 3, "2", "FINAL"},    // a walk-off
                          {10, 0, 4, 3, "0", "FINAL (10)"}};
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.status);
        SCHEDULED_GAME &final_game = add_game(GT_REGULAR, 6, 15);
        final_game.away_team = 3;
        final_game.home_team = 4;
        final_game.played = 1;
        final_game.innings = static_cast<uint8_t>(c.innings);
        final_game.inning_runs[1][c.innings - 1] = static_cast<uint8_t>(c.home_last);
        final_game.runs0 = static_cast<uint8_t>(c.runs0);
        final_game.runs1 = static_cast<uint8_t>(c.runs1);
        final_game.winning_pitcher = 999999;   // names nobody: left out
        std::unique_ptr<WM_SCRIPT> card(page()->create_final_score_item(&final_game));
        // Extra innings push the last inning into the ninth column, index 8: both 9 and 10 innings
        // lead there. A shorter game would end at innings - 1.
        const int last_column = c.innings > 9 ? 8 : c.innings - 1;
        EXPECT_EQ(text_at(card.get(), INNING_X + STEP * last_column, HOME_Y), c.last_home_cell);
        EXPECT_EQ(count_of(texts_of(card.get()), c.status), 1);
        // The notes under the card are checked as one text. An id that finds no player must drop
        // the "W: " entry altogether, and a game without home runs must say so instead of leaving
        // the line out.
        const std::string notes = final_card_notes(final_game, LEAGUE_ID);
        EXPECT_EQ(notes.find("W: "), std::string::npos);
        EXPECT_NE(notes.find("HR - None"), std::string::npos) << notes;
    }
}

// Adds nothing to the setup; it gives the tests of the network view a suite name of their own, so
// they can be run by filter.
class LiveScoresViewTest : public ScoreCardsTest {};

// Nothing is put into games_in_progress here. Comparing the whole list of texts proves that no
// heading, card or list appears beside the note.
TEST_F(LiveScoresViewTest, WithoutRealTimeGamesOnlyTheNoteShows)
{
    show_page(GAME_VIEW_NETWORK, 0, true);
    ASSERT_NE(page(), nullptr);
    const std::vector<std::string> texts = texts_of(page()->frame->content());
    EXPECT_EQ(texts, std::vector<std::string>{"Live Simulation is not active!"});
}

// One running and two finished games plus a scoring update are set up before the page is shown,
// and the cells of the card grid are then checked by position.
TEST_F(LiveScoresViewTest, OneSubLeagueShowsLiveCardsBeforeTheFinalsTwoARow)
{
    GAME *running = other_game();
    start_game(running);
    running->elapsed_seconds = 600;
    running->half_inning_start = 0;
    // The entry wraps the plain pointer; the game itself still belongs to others.
    world().games_in_progress.add(std::make_unique<GAME_IN_PROGRESS>(running));
    // The later game gets ten innings and the earlier nine, so the status text alone tells which
    // final landed in which cell.
    for (uint16_t time : {1305, 1905}) {
        SCHEDULED_GAME &final_game = add_game(GT_REGULAR, 6, 15);
        final_game.away_team = 1;
        final_game.home_team = 2;
        final_game.time = time;
        final_game.played = 1;
        final_game.innings = time == 1905 ? 10 : 9;
    }
    app_state.current_league_id = LEAGUE_ID;
    auto update = std::make_unique<SCORE_UPDATE>();
    update->text.set("Game over: FOU wins");
    update->first_team = &team(3);
    update->second_team = &team(4);
    update->game_type = 9;
    update->league_id = LEAGUE_ID;
    world().score_updates.add(std::move(update));
    show_page(GAME_VIEW_NETWORK, 0, true);
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(page()->scores_league_id, LEAGUE_ID);
    // The card grid: the live card, then the latest final beside it, the
    // earlier final in the next row after a spacer.
    WM_GRID *grid = nullptr;
    std::vector<const WM_SCRIPT *> all;
    WM_SCREEN_OBJECT *view = nullptr;
    // The loop overwrites view at each child, so it ends with the last child of the content, which
    // holds the cards and the lists.
    for (LLIST_NODE *node = page()->frame->content()->child_list().first; node; node = node->next)
        view = static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node));
    ASSERT_NE(view, nullptr);
    // The search stops at the first grid among the view's direct children, the one with the cards.
    for (LLIST_NODE *node = view->child_list().first; node && !grid; node = node->next)
        grid = dynamic_cast<WM_GRID *>(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node)));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->width, 986);
    // Cards stand in columns 0 and 2 and in rows 0 and 2; the column and the row between them are
    // spacing. These asserts come first because the texts are read through the cells.
    ASSERT_NE(grid->get_cell_object(0, 0), nullptr);
    ASSERT_NE(grid->get_cell_object(0, 2), nullptr);
    ASSERT_NE(grid->get_cell_object(2, 0), nullptr);
    EXPECT_TRUE(score_cards_holds_part(texts_of(grid->get_cell_object(0, 0)), "Top 1st"));
    EXPECT_EQ(count_of(texts_of(grid->get_cell_object(0, 2)), "FINAL (10)"), 1);
    EXPECT_EQ(count_of(texts_of(grid->get_cell_object(2, 0)), "FINAL"), 1);
    const std::vector<std::string> texts = texts_of(view);
    EXPECT_TRUE(score_cards_holds_part(texts, "SCORING UPDATES"));
    EXPECT_TRUE(score_cards_holds_part(texts, "TOP PERFORMERS"));
    EXPECT_EQ(count_of(texts, "9th"), 0) << "a game-over note shows no inning";
}

// Clubs 3 and 4 move to a second sub-league and the active manager runs club 3, so that sub-league
// must come first although it is second in the league's list.
TEST_F(LiveScoresViewTest, TwoSubLeaguesPutTheManagersFirstAndNoteAnEmptyOne)
{
    auto second = std::make_unique<SUB_LEAGUE>();
    second->name.set("Second");
    auto division = std::make_unique<DIVISION>();
    division->add_team_id(3);
    division->add_team_id(4);
    second->divisions.add(std::move(division));
    league->sub_leagues.add(std::move(second));
    league->get_sub_league(0)->name.set("First");
    // The id is the position in the league's list: the existing sub-league is 0 and the one just
    // added is 1. It has to agree with the division's team ids above.
    team(3).sub_league_id = team(4).sub_league_id = 1;
    GAME *running = other_game();
    start_game(running);
    world().games_in_progress.add(std::make_unique<GAME_IN_PROGRESS>(running));
    auto manager = std::make_unique<HUMAN_MANAGER>();
    manager->team_id = 3;
    // The plain pointer is kept because the move on the next line empties manager, while
    // active_human_manager needs the address. Inside this test the local name also hides the page
    // manager that other tests reach as manager.
    HUMAN_MANAGER *added = manager.get();
    database.add_human_manager(std::move(manager));
    database.active_human_manager = added;
    app_state.current_league_id = LEAGUE_ID;
    show_page(GAME_VIEW_NETWORK, 0, true);
    ASSERT_NE(page(), nullptr);
    WM_SCREEN_OBJECT *view = nullptr;
    for (LLIST_NODE *node = page()->frame->content()->child_list().first; node; node = node->next)
        view = static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node));
    WM_GRID *grid = nullptr;
    for (LLIST_NODE *node = view->child_list().first; node && !grid; node = node->next)
        grid = dynamic_cast<WM_GRID *>(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node)));
    ASSERT_NE(grid, nullptr);
    // Reads a heading or a note straight from a cell. A missing cell, one that is not a script and
    // a null text all come back as "", so a failed comparison prints instead of crashing.
    auto text_of = [&](int row, int column) {
        auto *script = dynamic_cast<WM_SCRIPT *>(grid->get_cell_object(row, column));
        return std::string(script && script->get_text() ? script->get_text() : "");
    };
    EXPECT_EQ(text_of(0, 0), "SECOND GAMES");
    EXPECT_EQ(text_of(0, 2), "FIRST GAMES");
    EXPECT_NE(grid->get_cell_object(1, 0), nullptr);   // the running game's card
    // The first sub-league has no game in this test, so its column must carry the note under the
    // heading.
    EXPECT_EQ(text_of(1, 2), "No games scheduled today.");
    database.active_human_manager = nullptr;
}

// The link handler takes no page argument that the test could fill, so the fixture's page manager
// is installed in app_state for the duration of the test.
TEST_F(ScoreCardsTest, APlayersLinkOpensHimInsideTheGameScreen)
{
    // release gives up ownership without destroying, so the manager that was there can be put back
    // at the end.
    PAGE_MANAGER *held = app_state.page_manager.release();
    app_state.page_manager.reset(manager);
    show_page(GAME_VIEW_NETWORK, 0, true);
    ASSERT_NE(page(), nullptr);
    // An unknown kind of link and a player id of 0 must both be ignored; a valid player link
    // answers with the code that settle then carries out.
    EXPECT_EQ(open_score_card_link(nullptr, "coach", 7), PMC_NOTHING);
    EXPECT_EQ(open_score_card_link(nullptr, "player", 0), PMC_NOTHING);
    EXPECT_EQ(open_score_card_link(nullptr, "player", 7), PMC_INSTALL_PAGES);
    settle(PMC_INSTALL_PAGES);
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(page()->player_id, 7);
    // The fixture's manager was lent to this pointer, so it is released first: a reset straight to
    // held would delete it.
    app_state.page_manager.release();
    app_state.page_manager.reset(held);
}

// Builds the same card twice and removes the picture file after the first time, so the second logo
// can come from nowhere but the club's stored images.
TEST_F(ScoreCardsTest, EachClubsLogoIsReadOncePerSizeAndAClubWithoutOneKeepsAnEmptyPlace)
{
    const std::string logos = home.path() + "/logos";
    std::filesystem::create_directories(logos);
    auto folder = std::make_unique<FOLDER>();
    ASSERT_TRUE(folder->set_from_existing_path(logos.c_str()));
    // The club's logo is named thr.png, but the file on disk carries the size in its name,
    // thr_150.png. No plain thr.png is written, so pixels on the card show that the sized name was
    // looked up.
    IMAGE picture(150, 150);
    picture.fill(0xFF3060A0, true);
    ASSERT_TRUE(picture.save_png_file(*folder, "thr_150.png"));
    database.team_logos_folder = std::move(folder);
    team(3).logo_file.set("thr.png");
    team(4).logo_file.set("");   // none
    show_page(GAME_VIEW_BROADCAST, 0, true);
    GAME *shown = other_game();
    // Finds the picture 10 to the right of the card's left edge at the given height, among direct
    // children only; null means that no image widget stands there.
    auto logo_at = [](const WM_SCRIPT &card, int y) -> const WM_IMAGE * {
        for (LLIST_NODE *node = card.child_list().first; node; node = node->next)
            if (auto *image = dynamic_cast<const WM_IMAGE *>(
                    static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node)));
                image && image->x - card.x == 10 && image->y - card.y == y)
                return image;
        return nullptr;
    };
    for (int build = 0; build < 2; ++build) {
        SCOPED_TRACE(build);
        auto card = live_card(shown);
        const WM_IMAGE *away = logo_at(*card, 26), *home_logo = logo_at(*card, 51);
        ASSERT_NE(away, nullptr);
        ASSERT_NE(home_logo, nullptr);
        EXPECT_TRUE(away->image.has_pixels());
        // A club without a logo still gets a widget of the usual width with no pixels in it.
        EXPECT_EQ(home_logo->width, 19);
        EXPECT_FALSE(home_logo->image.has_pixels());
        // One stored image after both builds: the second neither adds another size nor repeats the
        // first.
        EXPECT_EQ(team(3).logo_images.count(), 1);
        // The second build must not read the file again: it is gone.
        database.team_logos_folder->delete_file("thr_150.png");
    }
    database.team_logos_folder.reset();
}

// Scripts three batting lines, shows the network view and compares where their texts come in the
// list. The weaker hitter is put first in the data, so the expected order has to come from
// sorting.
TEST_F(LiveScoresViewTest, TopPerformersListTheDaysHittersBestFirstButNotALoneWalk)
{
    GAME *running = other_game();
    start_game(running);
    world().games_in_progress.add(std::make_unique<GAME_IN_PROGRESS>(running));
    // Two hitters and a walker of the running game's clubs, by their live lines.
    BASIC_BATTING_STATS lines[3];
    lines[0].ab = 4;
    lines[0].h = 1;
    lines[0].pa = 4;
    lines[1].ab = 4;
    lines[1].h = 3;
    lines[1].hr = 1;
    lines[1].rbi = 2;
    lines[1].pa = 4;
    lines[2].bb = 1;
    lines[2].pa = 1;
    // Takes the first three players of club 3 whose position is not 1; hitters[i] is given
    // lines[i], so index 1 is the best and index 2 the walker.
    std::vector<PLAYER *> hitters;
    for (PLAYER *player : database.active_players)
        if (player && player->team_id == 3 && player->position != 1 && hitters.size() < 3)
            hitters.push_back(player);
    ASSERT_EQ(hitters.size(), 3u);
    // A player of the lineup has his game's line already; the others get one.
    std::vector<BASIC_BATTING_STATS *> kept;
    // kept remembers the pointers as they were, null included, for the loop at the end.
    for (size_t i = 0; i < 3; ++i) {
        kept.push_back(hitters[i]->cur_game_batting_line);
        // The ids of game, club and league are copied into the scripted line before it overwrites
        // the existing one; otherwise the player's line would no longer belong to this game.
        if (BASIC_BATTING_STATS *line = hitters[i]->cur_game_batting_line) {
            lines[i].game_id = line->game_id;
            lines[i].team_id = line->team_id;
            lines[i].league_id = line->league_id;
            *line = lines[i];
        } else {
            hitters[i]->cur_game_batting_line = &lines[i];
        }
    }
    app_state.current_league_id = LEAGUE_ID;
    show_page(GAME_VIEW_NETWORK, 0, true);
    ASSERT_NE(page(), nullptr);
    const std::vector<std::string> texts = texts_of(page()->frame->content());
    // Both start at the size of the list, meaning not found. If the best line is missing, best <
    // plain fails; if the plain one is missing, that comparison could still pass, which is why
    // plain is checked against the size as well.
    size_t best = texts.size(), plain = texts.size();
    for (size_t i = 0; i < texts.size(); ++i) {
        if (texts[i] == "3-4, HR, 2 RBI")
            best = i;
        if (texts[i] == "1-4")
            plain = i;
    }
    EXPECT_LT(best, plain) << testing::PrintToString(texts);
    EXPECT_LT(plain, texts.size());
    EXPECT_FALSE(score_cards_holds_part(texts, "BB")) << "a lone walk is no line";
    // The scripted lines are local to the test, so no player may still point at them when it ends.
    for (size_t i = 0; i < 3; ++i)
        hitters[i]->cur_game_batting_line = kept[i];
}
