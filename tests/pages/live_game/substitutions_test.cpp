// substitutions_test.cpp - views 4 and 5 over the fixture league: their
// headings before and during the game, the bullpen's status, and what a
// dropped name does to the lineup.
#include <string>
#include <vector>

#include "engine/manager.h"
#include "game_page_fixture.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "pages/live_game/game_page_start_leave.h"
#include "pages/live_game/substitutions_drop.h"
#include "panels/player_list/player_list_panel.h"
#include "tables/records/table_view.h"
#include "tables/table/table.h"
#include "ui/game/page_base.h"
#include "ui/game/player_drag.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/script.h"

namespace {

void collect_texts(WM_SCREEN_OBJECT *object, std::string &out)
{
    if (auto *script = dynamic_cast<WM_SCRIPT *>(object))
        out += std::string(script->get_text()) + "|";
    if (auto *button = dynamic_cast<WM_BUTTON *>(object))
        out += std::string(button->get_caption()) + "|";
    for (LLIST_NODE *node = object->child_list().first; node; node = node->next)
        collect_texts(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node)), out);
}

// A game roster player of the away side outside the lineup, not a pitcher.
PLAYER *bench_player(GAME *game)
{
    TEAM *team = game->teams[0];
    for (int32_t i = 0; i < team->game_players.count(); ++i) {
        PLAYER *p = team->game_players.get_as<PLAYER>(i);
        bool in_lineup = p == team->position_player[GP_PITCHER];
        for (int slot = 0; slot < GAME_LINEUP_SLOTS; ++slot)
            in_lineup = in_lineup || lineup_player(game, 0, slot) == p;
        if (!in_lineup && player_available(p))
            return p;
    }
    return nullptr;
}

// A bench pitcher of the away side who may still enter the game.
PLAYER *bench_pitcher(GAME *game)
{
    TEAM *team = game->teams[0];
    for (int32_t i = 0; i < team->game_players.count(); ++i)
        if (PLAYER *p = team->game_players.get_as<PLAYER>(i);
            p->position == POSITION_PITCHER && p != team->position_player[GP_PITCHER] && may_enter_game(game, p))
            return p;
    return nullptr;
}

// The name buttons of a panel's cells (the list's player links).
void substitutions_test_name_buttons(WM_SCREEN_OBJECT *object, std::vector<WM_BUTTON *> &out)
{
    if (auto *button = dynamic_cast<WM_BUTTON *>(object); button && button->drag_handler)
        out.push_back(button);
    if (auto *grid = dynamic_cast<WM_GRID *>(object))
        for (int row = 0; row < grid->get_row_count(); ++row)
            for (int column = 0; column < grid->get_row_cell_count(row); ++column)
                if (WM_SCREEN_OBJECT *cell = grid->get_cell_object(row, column))
                    substitutions_test_name_buttons(cell, out);
    for (LLIST_NODE *node = object->child_list().first; node; node = node->next)
        substitutions_test_name_buttons(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node)), out);
}

}   // namespace

class SubstitutionsTest : public GamePageTest {
protected:
    std::string view_texts()
    {
        std::string out;
        if (page() && page()->frame && page()->frame->content())
            collect_texts(page()->frame->content(), out);
        return out;
    }

    bool has_confirm_box()
    {
        for (LLIST_NODE *node = page()->frame->holder_row()->child_list().first; node; node = node->next)
            if (auto *box = dynamic_cast<WM_CHECK_BOX *>(
                    static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node))))
                if (std::string(box->caption_button()->get_caption()) == "Confirm Substitutions")
                    return true;
        return false;
    }

    // The lineup's position menus: the list boxes placed on the view itself.
    std::vector<WM_LIST_BOX *> position_menus()
    {
        std::vector<WM_LIST_BOX *> found;
        for (LLIST_NODE *node = page()->frame->content()->child_list().first; node; node = node->next)
            if (auto *box = dynamic_cast<WM_LIST_BOX *>(
                    static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node))))
                found.push_back(box);
        return found;
    }

    // One menu a slot that names a player.
    size_t named_slots()
    {
        size_t named = 0;
        for (int slot = 0; slot < GAME_LINEUP_SLOTS; ++slot)
            named += page()->lineup_player_buttons[slot] != nullptr;
        EXPECT_GT(named, 0u);
        return named;
    }

    PLAYER_LIST_PANEL *roster_list() { return dynamic_cast<PLAYER_LIST_PANEL *>(page()->player_list); }

    int drop(PLAYER *player, int row)
    {
        GAME_PAGE *p = page();
        return p->handle_player_drop(nullptr, p->lineup_player_buttons[row], player->player_id, 3, 0,
                                     0, 0);
    }
};

TEST_F(SubstitutionsTest, HeadingsAndBullpenFollowTheGamesState)
{
    show_page(GAME_VIEW_AWAY_LINEUP, 0, false, [](GAME *g) { g->human_substitutions[0] = 1; });
    ASSERT_EQ(position_menus().size(), named_slots());
    for (WM_LIST_BOX *menu : position_menus())
        EXPECT_TRUE(menu->is_enabled()) << "the manager makes the changes";
    std::string texts = view_texts();
    EXPECT_NE(texts.find("|Starting Lineup|"), std::string::npos);
    EXPECT_NE(texts.find("|Starting Pitcher|"), std::string::npos);
    EXPECT_EQ(texts.find("|Bullpen|"), std::string::npos);
    EXPECT_FALSE(has_confirm_box());

    GAME *game = show_page(GAME_VIEW_AWAY_LINEUP, 0, true, [](GAME *g) {
        PLAYER *reliever = nullptr;
        TEAM *team = g->teams[0];
        for (int32_t i = 0; i < team->game_players.count() && !reliever; ++i) {
            PLAYER *p = team->game_players.get_as<PLAYER>(i);
            if (p != team->position_player[GP_PITCHER] && !p->game_block.in_game)
                reliever = p;
        }
        g->bullpen_warming[0][0] = reliever;
    });
    ASSERT_NE(game, nullptr);
    texts = view_texts();
    EXPECT_NE(texts.find("|Lineup|"), std::string::npos);
    EXPECT_NE(texts.find("|Current Pitcher|"), std::string::npos);
    EXPECT_NE(texts.find("|Bullpen|"), std::string::npos);
    EXPECT_NE(texts.find("|Cold|"), std::string::npos);   // no warm-up units yet
    EXPECT_TRUE(has_confirm_box());
    for (int slot = 0; slot < GAME_LINEUP_SLOTS; ++slot)
        EXPECT_NE(page()->lineup_player_buttons[slot], nullptr) << slot;
    // The computer makes the side's changes: its menus only show.
    ASSERT_EQ(position_menus().size(), named_slots());
    for (WM_LIST_BOX *menu : position_menus())
        EXPECT_FALSE(menu->is_enabled());
}

// The side's game roster in the team players' list: its view suits the
// moment unless an in-place rebuild keeps the one shown, and a name dragged
// from it onto a lineup slot makes the substitution.
TEST_F(SubstitutionsTest, TheRosterListOffersItsPlayersToDragIntoTheLineup)
{
    const struct {
        int32_t view;
        bool started;
        const char *shown;
    } views[] = {{GAME_VIEW_AWAY_LINEUP, false, "Batting Ratings"},
                 {GAME_VIEW_AWAY_LINEUP, true, "Batting Stats 1"},   // the away side bats first
                 {GAME_VIEW_HOME_LINEUP, true, "Pitching Ratings"}};
    for (const auto &v : views) {
        GAME *game = show_page(v.view, 0, v.started);
        ASSERT_NE(game, nullptr);
        PLAYER_LIST_PANEL *list = roster_list();
        ASSERT_NE(list, nullptr) << v.shown;
        EXPECT_EQ(list->list_kind, PLAYER_LIST_TEAM_PLAYERS);
        ASSERT_NE(list->table, nullptr);
        EXPECT_STREQ(list->table->current_view.name, v.shown);
        EXPECT_EQ(player_list_settings.source_players.count(),
                  game->teams[v.view == GAME_VIEW_HOME_LINEUP ? 1 : 0]->game_players.count());
    }

    app_state.local_user.confirm_substitutions = 0;
    GAME *game = show_page(GAME_VIEW_AWAY_LINEUP, 0, true);
    ASSERT_NE(game, nullptr);
    roster_list()->table->set_view_by_name("Fielding Stats");
    PLAYER *bench = bench_player(game);
    ASSERT_NE(bench, nullptr);
    std::vector<WM_BUTTON *> names;
    substitutions_test_name_buttons(roster_list(), names);
    WM_BUTTON *dragged = nullptr;
    for (WM_BUTTON *name : names)
        if (name->drag_id == bench->player_id)
            dragged = name;
    ASSERT_NE(dragged, nullptr) << "every listed name is a drag source";
    EXPECT_EQ(dragged->drag_handler, player_drag_handler);
    // The drag handler hands the drop to the page shown.
    settle(page()->handle_player_drop(dragged, page()->lineup_player_buttons[5], static_cast<int32_t>(dragged->drag_id),
                                      dragged->drag_value, dragged->drag_data, 0, 0));
    EXPECT_EQ(lineup_player(game, 0, 5), bench);
    ASSERT_NE(roster_list(), nullptr);
    EXPECT_STREQ(roster_list()->table->current_view.name, "Fielding Stats") << "the drop keeps the list";
    EXPECT_FALSE(keep_list_view) << "the new list took the flag";
}

TEST_F(SubstitutionsTest, WarmUpUnitsGiveTheBullpenStatus)
{
    const struct {
        int units;
        const char *status;
    } cases[] = {{0, "Cold"}, {4, "Cold"}, {5, "Warming up"}, {14, "Warming up"}, {15, "Ready"}, {20, "Ready"}};
    for (const auto &c : cases)
        EXPECT_STREQ(warm_up_status_text(c.units), c.status) << c.units;
}

TEST_F(SubstitutionsTest, ABenchPlayerDroppedOnSlotThreeBatsThirdAfterTheQuestion)
{
    for (const bool confirm : {true, false}) {
        app_state.local_user.confirm_substitutions = confirm ? 1 : 0;
        GAME *game = show_page(GAME_VIEW_AWAY_LINEUP, 0, true);
        ASSERT_NE(game, nullptr);
        PLAYER *bench = bench_player(game);
        ASSERT_NE(bench, nullptr);
        PLAYER *replaced = lineup_player(game, 0, 2);
        int code = drop(bench, 2);
        if (confirm) {
            EXPECT_EQ(lineup_player(game, 0, 2), replaced) << "asked first";
            code = page()->handle(nullptr, GAME_COMMAND_CONFIRM_SUBSTITUTION, 0);
        }
        settle(code);
        EXPECT_EQ(lineup_player(game, 0, 2), bench) << confirm;
        EXPECT_TRUE(bench->game_block.in_game);
        EXPECT_TRUE(replaced->removed_from_game);

        // The replaced player may not come back: refused, nothing changes.
        app_state.local_user.confirm_substitutions = 0;
        settle(drop(replaced, 4));
        EXPECT_NE(lineup_player(game, 0, 4), replaced);
    }
}

TEST_F(SubstitutionsTest, ARelieverDroppedOnThePitcherRowBecomesThePitcher)
{
    app_state.local_user.confirm_substitutions = 0;
    GAME *game = show_page(GAME_VIEW_AWAY_LINEUP, 0, true);
    ASSERT_NE(game, nullptr);
    PLAYER *reliever = bench_player(game);
    ASSERT_NE(reliever, nullptr);
    settle(drop(reliever, SUBSTITUTION_PITCHER_ROW));
    EXPECT_EQ(game->teams[0]->position_player[GP_PITCHER], reliever);
}

TEST_F(SubstitutionsTest, BeforeTheGameADropReordersWithoutAQuestion)
{
    app_state.local_user.confirm_substitutions = 1;
    GAME *game = show_page(GAME_VIEW_AWAY_LINEUP, 0, false);
    ASSERT_NE(game, nullptr);
    PLAYER *first = lineup_player(game, 0, 0), *fourth = lineup_player(game, 0, 3);
    ASSERT_TRUE(first && fourth);
    settle(drop(first, 3));
    EXPECT_EQ(lineup_player(game, 0, 3), first);
    EXPECT_EQ(lineup_player(game, 0, 0), fourth);
    EXPECT_FALSE(first->game_block.in_game);
}

// Before the game a slot naming nobody (a player gone from the stored
// lineup) and a missing starter would be refused by Start Game: on the
// manager's side both rows take a dropped name, the slot its position, so
// the lineup can be mended here and the game started. The pitcher's
// batting slot stays empty; a computer-run side shows no open rows.
TEST_F(SubstitutionsTest, BeforeTheGameAnEmptySlotAndPitcherRowTakeDroppedNames)
{
    GAME *game = show_page(GAME_VIEW_AWAY_LINEUP, 0, false, [](GAME *g) {
        g->human_substitutions[0] = 1;
        TEAM &team = *g->teams[0];
        for (LINEUP_SPOT &spot : team.batting_order)
            if (spot.position >= GP_CATCHER && spot.position <= GP_RIGHT_FIELD) {
                spot.player_id = 0;
                break;
            }
        team.position_player[GP_PITCHER] = nullptr;
    });
    ASSERT_NE(game, nullptr);
    TEAM &team = *game->teams[0];
    int emptied = -1;
    for (int slot = 0; slot < GAME_LINEUP_SLOTS && emptied < 0; ++slot)
        if (team.batting_order[slot].player_id == 0 && team.batting_order[slot].position != GP_PITCHER)
            emptied = slot;
    ASSERT_GE(emptied, 0);
    const int position = team.batting_order[emptied].position;
    int32_t help_id = 0;
    EXPECT_NE(start_game_lineup_problem(*game, 0, &help_id), "");
    for (const int row : {emptied, int(SUBSTITUTION_PITCHER_ROW)}) {
        ASSERT_NE(page()->lineup_player_buttons[row], nullptr) << row;
        EXPECT_STREQ(page()->lineup_player_buttons[row]->get_caption(), OPEN_ROW_CAPTION) << row;
    }
    if (const int pitchers_slot = game->pitcher_batting_slot[0]; pitchers_slot >= 0) {
        EXPECT_EQ(page()->lineup_player_buttons[pitchers_slot], nullptr);
    }

    PLAYER *bench = bench_player(game);
    ASSERT_NE(bench, nullptr);
    settle(drop(bench, emptied));
    EXPECT_EQ(lineup_player(game, 0, emptied), bench);
    EXPECT_EQ(team.batting_order[emptied].position, position);
    EXPECT_FALSE(bench->game_block.in_game) << "before the game nobody enters it";
    PLAYER *starter = bench_player(game);
    ASSERT_NE(starter, nullptr);
    settle(drop(starter, SUBSTITUTION_PITCHER_ROW));
    EXPECT_EQ(team.position_player[GP_PITCHER], starter);
    EXPECT_EQ(start_game_lineup_problem(*game, 0, &help_id), "");

    game = show_page(GAME_VIEW_AWAY_LINEUP, 0, false, [](GAME *g) {
        g->human_substitutions[0] = 0;
        g->teams[0]->batting_order[3].player_id = 0;
        g->teams[0]->position_player[GP_PITCHER] = nullptr;
    });
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(page()->lineup_player_buttons[3], nullptr);
    EXPECT_EQ(page()->lineup_player_buttons[SUBSTITUTION_PITCHER_ROW], nullptr);
}

// A player of the manager's side who has to go (hurt on a play) leaves his
// slot open for the manager: the row takes a name dropped on it, which
// takes up the departed player's position; the pitcher's row likewise. A
// computer-run side's rows name its players only.
TEST_F(SubstitutionsTest, ASlotLeftOpenDuringTheGameTakesADroppedName)
{
    app_state.local_user.confirm_substitutions = 1;   // nobody to replace: no question
    GAME *game = show_page(GAME_VIEW_AWAY_LINEUP, 0, true, [](GAME *g) {
        g->human_substitutions[0] = 1;
        replace_departing_player(g, 0, lineup_player(g, 0, 3));
        replace_departing_pitcher(g, 0);
    });
    ASSERT_NE(game, nullptr);
    TEAM &team = *game->teams[0];
    ASSERT_EQ(lineup_player(game, 0, 3), nullptr);
    ASSERT_EQ(team.position_player[GP_PITCHER], nullptr);
    const int left_position = game->lineup_slot_players[0][3].get_as<PLAYER>(0)->game_position;
    ASSERT_GE(left_position, GP_CATCHER);
    EXPECT_EQ(team.batting_order[3].position, GP_NONE) << "the engine cleared the slot";
    for (const int row : {3, SUBSTITUTION_PITCHER_ROW}) {
        ASSERT_NE(page()->lineup_player_buttons[row], nullptr) << row;
        EXPECT_STREQ(page()->lineup_player_buttons[row]->get_caption(), OPEN_ROW_CAPTION);
    }

    PLAYER *bench = bench_player(game);
    ASSERT_NE(bench, nullptr);
    settle(drop(bench, 3));
    EXPECT_EQ(lineup_player(game, 0, 3), bench);
    EXPECT_EQ(team.batting_order[3].position, left_position);
    EXPECT_TRUE(bench->game_block.in_game);
    PLAYER *reliever = bench_player(game);
    ASSERT_NE(reliever, nullptr);
    settle(drop(reliever, SUBSTITUTION_PITCHER_ROW));
    EXPECT_EQ(team.position_player[GP_PITCHER], reliever);

    game = show_page(GAME_VIEW_AWAY_LINEUP, 0, true, [](GAME *g) {
        g->human_substitutions[0] = 0;
        TEAM &computer = *g->teams[0];
        computer.batting_order[3] = {};
    });
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(page()->lineup_player_buttons[3], nullptr) << "the computer fills its own";
}

// The manager's pitcher hurt in a game without the designated hitter: his
// slot and the mound are open, and a pitcher dropped on his slot, where a
// person looks first, takes the mound and bats there.
TEST_F(SubstitutionsTest, APitcherDroppedOnTheOpenPitchersSlotTakesTheMound)
{
    app_state.local_user.confirm_substitutions = 1;   // nobody to replace: no question
    GAME *game = show_page(GAME_VIEW_AWAY_LINEUP, 0, true, [](GAME *g) {
        g->human_substitutions[0] = 1;
        replace_departing_player(g, 0, g->teams[0]->position_player[GP_PITCHER]);
    });
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->dh_in_use[0], 0);
    TEAM &team = *game->teams[0];
    const int slot = game->pitcher_batting_slot[0];
    ASSERT_GE(slot, 0);
    for (const int row : {slot, SUBSTITUTION_PITCHER_ROW}) {
        ASSERT_NE(page()->lineup_player_buttons[row], nullptr) << row;
        EXPECT_STREQ(page()->lineup_player_buttons[row]->get_caption(), OPEN_ROW_CAPTION);
    }
    PLAYER *reliever = bench_pitcher(game);
    ASSERT_NE(reliever, nullptr);
    settle(drop(reliever, slot));
    EXPECT_EQ(team.position_player[GP_PITCHER], reliever);
    EXPECT_EQ(team.batting_order[slot].player_id, reliever->player_id);
    EXPECT_EQ(team.batting_order[slot].position, GP_PITCHER);
    ASSERT_NE(page()->lineup_player_buttons[SUBSTITUTION_PITCHER_ROW], nullptr);
    EXPECT_STRNE(page()->lineup_player_buttons[SUBSTITUTION_PITCHER_ROW]->get_caption(), OPEN_ROW_CAPTION);
}
