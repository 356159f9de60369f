// options_view_test.cpp - the "Options" and "Team Stats" views: who may
// change each side's decisions, where a choice is kept and what it does to
// the game, the play-by-play delays, the locks of a started game, and the
// two previews' figures and headings.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/game_parts.h"
#include "engine/links/live_game.h"
#include "game_page_fixture.h"
#include "model/leagues/league_structure.h"
#include "model/people/human_manager.h"
#include "model/world/park.h"
#include "pages/live_game/live_game_links.h"
#include "pages/live_game/views/options_view.h"
#include "platform/config_file.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/text_edit.h"

namespace {

// Shows a view, flattens its object tree into lists of texts, list boxes and edit fields, and
// checks these against the game, its options and the user's settings. Choices are mostly made by
// calling apply_game_option directly, whose result says whether the page must be rebuilt; the test
// then rebuilds it and collects again, because the pointers found belong to the tree of that
// moment. The fixture remembers the game parts and installs the live-game link, and puts both back
// afterwards. That lets a test replace single parts with counting stubs.
struct SHOWN {
    std::vector<std::string> texts;
    std::vector<WM_LIST_BOX *> lists;
    std::vector<WM_TEXT_EDIT *> edits;
};

// Declared ahead because the two functions call each other: one walks a parent, the other files a
// child and walks into it.
void collect(const WM_SCREEN_OBJECT *parent, SHOWN *shown);

// An object lands in at most one list, by the first cast that fits. Scripts without a text are
// left out, so the texts can be compared without a null check.
void collect_one(WM_SCREEN_OBJECT *child, SHOWN *shown)
{
    if (auto *list = dynamic_cast<WM_LIST_BOX *>(child))
        shown->lists.push_back(list);
    else if (auto *edit = dynamic_cast<WM_TEXT_EDIT *>(child))
        shown->edits.push_back(edit);
    else if (auto *button = dynamic_cast<WM_BUTTON *>(child))
        shown->texts.push_back(button->get_caption());
    else if (auto *script = dynamic_cast<WM_SCRIPT *>(child); script && script->get_text())
        shown->texts.push_back(script->get_text());
    // A list box is not entered, so whatever it is built from does not count as text on the page.
    // Its caption is read through the list itself.
    if (!dynamic_cast<WM_LIST_BOX *>(child))
        collect(child, shown);
}

void collect(const WM_SCREEN_OBJECT *parent, SHOWN *shown)
{
    // Cells are fetched through the grid as well as the child list. get_row returns null past the
    // last row, which ends the loop, and columns without a cell are skipped.
    if (auto *grid = dynamic_cast<const WM_GRID *>(parent))
        for (int row = 0; grid->get_row(row); ++row)
            for (int column = 0; column < 16; ++column)
                if (WM_SCREEN_OBJECT *cell = grid->get_cell_object(row, column))
                    collect_one(cell, shown);
    for (LLIST_NODE *node = parent->child_list().first; node; node = node->next)
        collect_one(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node)), shown);
}

// Whole-text match, for captions the test knows in full.
bool holds(const std::vector<std::string> &texts, const std::string &text)
{
    for (const std::string &found : texts)
        if (found == text)
            return true;
    return false;
}

// Matches a piece of a text, for headings that carry a club's or a pitcher's name, such as "
// Controls" or "Vs. ".
bool holds_part(const std::vector<std::string> &texts, const std::string &part)
{
    for (const std::string &found : texts)
        if (found.find(part) != std::string::npos)
            return true;
    return false;
}

// Each scripted part call counts here.
int lineups_redone = 0, starters_chosen = 0;

} // namespace

class OptionsViewTest : public GamePageTest {
protected:
    void SetUp() override
    {
        GamePageTest::SetUp();
        // Kept so that TearDown can restore the parts even when a test stops half way with its
        // stubs installed.
        saved_parts = game_parts();
        lineups_redone = starters_chosen = 0;
        install_live_game_links();   // a new game asks it for the user's defaults
    }
    void TearDown() override
    {
        // Undoes what SetUp and the tests changed before the base class takes down the rest. A
        // default-built link replaces the installed one, and the active manager is cleared because
        // it only points at an object the database owns.
        set_game_parts(saved_parts);
        set_live_game_link(LIVE_GAME_LINK());
        database.active_human_manager = nullptr;
        GamePageTest::TearDown();
    }

    // A snapshot of what is on the page now, empty when there is no page or frame. Take a new one
    // after each rebuild, as the old pointers may no longer be valid.
    SHOWN shown()
    {
        SHOWN found;
        if (page() && page()->frame && page()->frame->content())
            collect(page()->frame->content(), &found);
        return found;
    }

    // Both clubs have a list for the same decision, so the command alone is not enough and the
    // side in list_extra settles it. Options of the whole game use side 0. Returns null when no
    // list matches.
    WM_LIST_BOX *list_of(const SHOWN &found, intptr_t command, intptr_t side = 0)
    {
        for (WM_LIST_BOX *list : found.lists)
            if (list->list_user_data == command && list->list_extra == side)
                return list;
        return nullptr;
    }

    // The tests call apply_game_option themselves, so nobody acts on the rebuild it asks for.
    // Marking the area and running frames does that here.
    void rebuild()
    {
        page()->mark_area_changed();
        frames();
    }

    // Adds a manager with the rights code set and makes him the active one. The raw pointer is
    // taken before the move, which leaves the unique_ptr empty. A failed ASSERT in here leaves
    // only this helper, not the calling test.
    void play_as_commissioner()
    {
        auto manager = std::make_unique<HUMAN_MANAGER>();
        HUMAN_MANAGER *added = manager.get();
        database.add_human_manager(std::move(manager));
        database.settings_file = std::make_unique<CONFIG_FILE>(home.folder(), "db.cfg");
        database.active_human_manager = added;
        ASSERT_TRUE(added->set_rights_code(true));
    }

    GAME_PARTS saved_parts{};
};

TEST_F(OptionsViewTest, DecisionListsFollowWhoRunsTheTeamAndTheCommissionersRights)
{
    struct CASE {
        uint8_t human_team;
        bool commissioner;
        bool enabled;
        intptr_t selected;
    };
    // Rights open the lists of a computer-run club but do not hand the club over: the selection
    // stays 0. A human-run club has its lists open without rights and starts on 1.
    const CASE cases[] = {{0, false, false, 0}, {0, true, true, 0}, {1, false, true, 1}};
    for (const CASE &c : cases) {
        SCOPED_TRACE(testing::Message() << "human " << int(c.human_team) << " commissioner "
                                        << c.commissioner);
        team(AWAY_TEAM).human_team = c.human_team;
        if (c.commissioner)
            play_as_commissioner();
        show_page(GAME_VIEW_OPTIONS, 0, false);
        const SHOWN found = shown();
        // The lists are looked up by literal command numbers, so this test also fails if the
        // decision commands are renumbered.
        for (intptr_t command : {200, 259, 201, 202, 203}) {
            WM_LIST_BOX *list = list_of(found, command, 0);
            ASSERT_NE(list, nullptr) << command;
            EXPECT_EQ(list->is_enabled(), c.enabled) << command;
            EXPECT_EQ(list->get_selected_value(), c.selected) << command;
            EXPECT_EQ(list->item_count(), 2);
        }
        if (!c.human_team) {
            EXPECT_STREQ(list_of(found, 200, 0)->get_caption(), "Computer AI");
        }
        EXPECT_TRUE(holds_part(found.texts, " Controls"));
        // Takes the rights away again, or the next row would run with them still active.
        database.active_human_manager = nullptr;
    }
}

TEST_F(OptionsViewTest, ADecisionBecomesTheGamesCopyAndTheDefaultOfTheNextGame)
{
    // Must be set before the page is shown, because the game takes its starting decisions from the
    // club when it is made.
    team(AWAY_TEAM).human_team = 1;
    GAME *shown_game = show_page(GAME_VIEW_OPTIONS, 0, false);
    ASSERT_NE(shown_game, nullptr);
    // Starts from 1, so that the 0 checked later can only come from the choice.
    ASSERT_EQ(shown_game->human_offense[0], 1);
    EXPECT_EQ(apply_game_option(*page(), GAME_OPTION_OFFENSE, 0, 0), PMC_NOTHING);
    EXPECT_EQ(apply_game_option(*page(), GAME_OPTION_BASERUNNING, 0, 0), PMC_NOTHING);
    // One choice is stored in three places: the running game, the game's options, and the user's
    // default that later games start from.
    EXPECT_EQ(shown_game->human_offense[0], 0);
    EXPECT_EQ(shown_game->options->human_offense[0], 0);
    EXPECT_EQ(shown_game->human_baserunning[0], 0);
    EXPECT_EQ(app_state.local_user.default_human_offense, 0);
    EXPECT_EQ(app_state.local_user.default_human_baserunning, 0);
    EXPECT_EQ(shown_game->human_pitching[0], 1);   // the others stay

    app_state.local_user.pitcher_warmup_rule = 0;
    // Made from the same scheduled game, after the defaults have changed. Offense and baserunning
    // come out as 0 from the new defaults, while defense stays 1 because nobody touched it.
    OWNED_GAME next(create_interactive_game(game));
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->options->human_offense[0], 0);
    EXPECT_EQ(next->options->human_baserunning[0], 0);
    EXPECT_EQ(next->options->human_defense[0], 1);
    EXPECT_EQ(next->options->pitcher_warmup, 0);
    EXPECT_EQ(next->options->human_offense[1], 0);   // a computer side decides nothing
}

TEST_F(OptionsViewTest, SubstitutionsToTheComputerRedoTheLineupOnlyBeforeTheGame)
{
    team(AWAY_TEAM).human_team = 1;
    for (bool started : {false, true}) {
        SCOPED_TRACE(started ? "started" : "before the game");
        show_page(GAME_VIEW_OPTIONS, 0, started);
        // The stubs go in after the page is shown, so creating the game uses the real parts and
        // the counters see only what the option causes. The lambdas capture nothing and therefore
        // count in variables at file level.
        GAME_PARTS parts = game_parts();
        parts.build_game_lineup = [](GAME *, int) { ++lineups_redone; };
        parts.choose_starting_pitcher = [](GAME *, int) { ++starters_chosen; };
        set_game_parts(parts);
        lineups_redone = starters_chosen = 0;
        const int code = apply_game_option(*page(), GAME_OPTION_SUBSTITUTIONS, 0, 0);
        // Before the game the lineup has been made again and the page must show it. Once the game
        // has started nothing on the page changes, so no rebuild is asked for.
        EXPECT_EQ(code, started ? PMC_NOTHING : PMC_REBUILD_PAGE);
        EXPECT_EQ(lineups_redone, started ? 0 : 1);
        EXPECT_EQ(starters_chosen, started ? 0 : 1);
        EXPECT_EQ(page()->game->human_substitutions[0], 0);
        // Back to the real parts before the next pass creates its game.
        set_game_parts(saved_parts);
    }
}

TEST_F(OptionsViewTest, TheSpeedSetsTheDelayByTheTableAndCustomKeepsATypedOne)
{
    struct CASE {
        int32_t speed, per_character, delay;
    };
    // Per character the delay is 5 + 15 * speed, so speed 2 gives 35. Per message it is 200 + 400
    // * speed, so speed 2 gives 1000. Speed 6 means no delay in either mode, and 5 is left out
    // because it is the custom speed tested below.
    const CASE cases[] = {{0, 1, 5},    {1, 1, 20},   {2, 1, 35},   {3, 1, 50},  {4, 1, 65},
                          {0, 0, 200},  {2, 0, 1000}, {4, 0, 1800}, {6, 1, 0},   {6, 0, 0}};
    show_page(GAME_VIEW_OPTIONS, 0, false);
    LOCAL_USER &user = app_state.local_user;
    for (const CASE &c : cases) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << " per character " << c.per_character);
        // 777 is in no row of the table, so a delay that was not set anew would show up.
        user.pbp_delay_ms = 777;
        user.pbp_delay_per_character = c.per_character;
        EXPECT_EQ(apply_game_option(*page(), GAME_OPTION_PBP_SPEED, 0, c.speed), PMC_REBUILD_PAGE);
        rebuild();
        EXPECT_EQ(user.pbp_delay_ms, c.delay);
        // The field for typing a delay appears with the custom speed only.
        EXPECT_TRUE(shown().edits.empty());
    }
    apply_game_option(*page(), GAME_OPTION_PBP_SPEED, 0, 5);
    // Written after the speed is chosen, so the rebuild must leave the value alone for the checks
    // below to hold.
    user.pbp_delay_ms = 777;
    rebuild();
    SHOWN found = shown();
    ASSERT_EQ(found.edits.size(), 1u);
    EXPECT_STREQ(found.edits[0]->get_text(), "777");
    EXPECT_TRUE(holds(found.texts, "Delay Millisec."));
    EXPECT_EQ(user.pbp_delay_ms, 777);
    // A typed value through the page: its leading digits, at most a minute.
    found.edits[0]->set_text("99999999999");
    // The edit field is passed as the sender, and the value comes from its text. Eleven nines do
    // not fit in 32 bits, so this covers a number too large for the setting as well as the limit.
    page()->handle(found.edits[0], GAME_OPTION_DELAY_MS, 0);
    EXPECT_EQ(user.pbp_delay_ms, GAME_OPTION_LONGEST_DELAY_MS);
}

TEST(DelayText, ReadsLeadingDigitsUpToAMinute)
{
    struct CASE {
        const char *text;
        int32_t value;
    };
    // Reading stops at the first character that is not a digit: "250ms" gives 250 and "abc" gives
    // 0. 60000 passes and 60001 is cut back to it. The 24-digit text would overflow even a 64-bit
    // integer. Null reads like an empty text.
    const CASE cases[] = {{"", 0},          {"abc", 0},          {"250ms", 250}, {"60000", 60000},
                          {"60001", 60000}, {"123456789012345678901234", 60000}, {nullptr, 0}};
    for (const CASE &c : cases)
        EXPECT_EQ(read_delay_text(c.text), c.value) << (c.text ? c.text : "null");
}

TEST_F(OptionsViewTest, TheBigBoxTurnsTheAnimationOffAndLocksItsList)
{
    show_page(GAME_VIEW_OPTIONS, 0, false);
    LOCAL_USER &user = app_state.local_user;
    // The animation has to be on at first, or finding it off later would prove nothing.
    ASSERT_EQ(user.ball_animation, 1);
    EXPECT_EQ(apply_game_option(*page(), GAME_OPTION_PBP_BOX, 0, 1), PMC_REBUILD_PAGE);
    rebuild();
    EXPECT_EQ(user.ball_animation, 0);
    EXPECT_FALSE(list_of(shown(), GAME_OPTION_BALL_ANIMATION)->is_enabled());
    apply_game_option(*page(), GAME_OPTION_PBP_BOX, 0, 0);
    rebuild();
    EXPECT_TRUE(list_of(shown(), GAME_OPTION_BALL_ANIMATION)->is_enabled());
    EXPECT_EQ(user.ball_animation, 0);   // stays off until turned on
}

TEST_F(OptionsViewTest, AStartedGameLocksItsRulesAndTheBallparkNeedsAnExhibitionOrRights)
{
    struct CASE {
        bool started;
        int16_t game_type;
        bool rules_open, park_open;
    };
    // The rules depend on whether the game has started, the ballpark only on the kind of game. A
    // started exhibition therefore has its rules locked but its ballpark list open.
    const CASE cases[] = {{false, GT_REGULAR, true, false}, {false, GT_EXHIBITION, true, true},
                          {true, GT_EXHIBITION, false, true}, {true, GT_REGULAR, false, false}};
    for (const CASE &c : cases) {
        SCOPED_TRACE(testing::Message() << "started " << c.started << " type " << c.game_type);
        // Set on the scheduled game before the page is shown, since the view is built for that
        // type.
        game->game_type = c.game_type;
        show_page(GAME_VIEW_OPTIONS, 0, c.started);
        const SHOWN found = shown();
        EXPECT_EQ(list_of(found, GAME_OPTION_PITCHER_WARMUP)->is_enabled(), c.rules_open);
        EXPECT_EQ(list_of(found, GAME_OPTION_SIMULATE_WORLD)->is_enabled(), c.rules_open);
        // The designated hitter also needs an exhibition or rights.
        EXPECT_EQ(list_of(found, GAME_OPTION_DESIGNATED_HITTER)->is_enabled(),
                  c.rules_open && c.game_type == GT_EXHIBITION);
        EXPECT_EQ(list_of(found, GAME_OPTION_BALLPARK)->is_enabled(), c.park_open);
        EXPECT_TRUE(holds(found.texts, "GAME OPTIONS"));
    }
    // Reads the page left by the last row, a started regular game: a locked list still shows its
    // choice.
    EXPECT_STREQ(list_of(shown(), GAME_OPTION_SIMULATE_WORLD)->get_caption(),
                 "Yes (enables RUV Network)");
}

TEST_F(OptionsViewTest, AnotherBallparkLoadsItsNightPictureForAnEveningGame)
{
    auto park = std::make_unique<PARK>();
    // Taken before the move, since the database owns the park from then on and the unique_ptr is
    // empty.
    PARK *second = park.get();
    database.add_park(std::move(park));
    GAME *shown_game = show_page(GAME_VIEW_OPTIONS, 0, false);
    ASSERT_NE(shown_game, nullptr);
    // The night picture is expected only for an evening game, so the fixture's game must start at
    // 1900 or later.
    ASSERT_GE(game->time, 1900);
    apply_game_option(*page(), GAME_OPTION_BALLPARK, 0, second->park_id);
    EXPECT_EQ(shown_game->park, second);
    EXPECT_EQ(shown_game->options->park_id, second->park_id);
    EXPECT_EQ(second->shows_night, 1);
    // Park id 0 stands for no ballpark and leaves the game's park null.
    apply_game_option(*page(), GAME_OPTION_BALLPARK, 0, 0);
    EXPECT_EQ(shown_game->park, nullptr);
}

TEST_F(OptionsViewTest, TheOptionsPanelAndTheStackedLineupsFillTheView)
{
    show_page(GAME_VIEW_OPTIONS, 0, false);
    WM_SCREEN_OBJECT *content = page()->frame->content();
    const int width = content->width, height = content->height;
    // Integer division, so the widths are exact to the pixel. With a content width of 1006 the
    // panel value is 1000 / 4 + 50 = 300: the first box is 301 wide and the lineups start at 302.
    const int panel = (width - 6) / 4 + 50;
    std::vector<WM_SCREEN_OBJECT *> boxes;
    for (LLIST_NODE *node = content->child_list().first; node; node = node->next)
        boxes.push_back(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node)));
    // The boxes are taken in child order: the options panel, the upper lineup, the lower lineup.
    ASSERT_GE(boxes.size(), 3u);
    EXPECT_EQ(boxes[0]->width, panel + 1);
    // The halves leave a gap between the boxes. With a height of 702 half is 350, so the upper box
    // is 351 high and the lower one starts at 352.
    const int half = (height - 2) / 2;
    EXPECT_EQ(boxes[1]->x - content->x, panel + 2);
    EXPECT_EQ(boxes[1]->y - content->y, 0);
    EXPECT_EQ(boxes[1]->height, half + 1);
    EXPECT_EQ(boxes[2]->y - content->y, half + 2);
    EXPECT_EQ(boxes[2]->x + boxes[2]->width, content->x + width);
}

TEST_F(OptionsViewTest, TheLineupBoxesHeadTheirSplitByTheKindOfGame)
{
    struct CASE {
        int16_t game_type;
        const char *away, *home;
    };
    // Only a regular game splits the figures by away and home. Playoff and spring games use a
    // single heading for both clubs.
    const CASE cases[] = {{GT_REGULAR, "Away", "Home"},
                          {GT_PLAYOFF, "Playoffs", "Playoffs"},
                          {GT_SPRING, "Spring", "Spring"}};
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.away);
        game->game_type = c.game_type;
        show_page(GAME_VIEW_OPTIONS, 0, false);
        const SHOWN found = shown();
        EXPECT_TRUE(holds(found.texts, c.away));
        EXPECT_TRUE(holds(found.texts, c.home));
        EXPECT_TRUE(holds(found.texts, "Pitcher"));
        EXPECT_TRUE(holds_part(found.texts, " LINEUP & STARTING PITCHER"));
        // Both clubs' starters have a matchup heading against them.
        EXPECT_TRUE(holds_part(found.texts, "Vs. "));
    }
}

TEST_F(OptionsViewTest, TheTeamStatsBoxesShowRecordsPlacesAndRanks)
{
    struct CASE {
        double games_behind;
        const char *text;
    };
    // No games behind prints as a dash, whole numbers have no decimals, and a half game keeps its
    // ".5".
    const CASE cases[] = {{0, "-"}, {3, "3"}, {2.5, "2.5"}};
    // Gives the sub-league a known abbreviation for the "in EL" text below.
    league->get_sub_league(0)->abbr.set("EL");
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.text);
        TEAM &away = team(AWAY_TEAM);
        // Five wins in eight games make .625. The fields are stored separately, so the percentage
        // has to be set to match the record by hand.
        away.w = 5;
        away.l = 3;
        away.pct = 0.625;
        away.gb = c.games_behind;
        show_page(GAME_VIEW_TEAM_STATS, 0, false);
        const SHOWN found = shown();
        EXPECT_TRUE(holds(found.texts, std::string("5-3, .625 PCT, ") + c.text + " GB"));
        EXPECT_TRUE(holds_part(found.texts, " STATISTICS"));
        // No wild cards: no wild-card row; every club ties with no games.
        EXPECT_FALSE(holds(found.texts, "Position in Wildcard"));
        EXPECT_TRUE(holds_part(found.texts, " -  tied 1st  in EL"));
        EXPECT_FALSE(holds_part(found.texts, "In June"));   // no game decided in June
    }
    // One wild card is enough to bring the row in, with the rest of the league left as it was.
    league->num_wild_cards = 1;
    show_page(GAME_VIEW_TEAM_STATS, 0, false);
    EXPECT_TRUE(holds(shown().texts, "Position in Wildcard"));
}
