// substitutions_test.cpp - views 4 and 5 over the fixture league: their
// headings before and during the game, the bullpen's status, and what a
// dropped name does to the lineup.
#include <string>

#include "engine/manager.h"
#include "game_page_fixture.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "pages/live_game/substitutions_drop.h"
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

    int drop(PLAYER *player, int row)
    {
        GAME_PAGE *p = page();
        return p->handle_player_drop(nullptr, p->lineup_player_buttons[row], player->player_id, 3, 0,
                                     0, 0);
    }
};

TEST_F(SubstitutionsTest, HeadingsAndBullpenFollowTheGamesState)
{
    show_page(GAME_VIEW_AWAY_LINEUP, 0, false);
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
