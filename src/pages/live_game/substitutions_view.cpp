// substitutions_view.cpp - views 4 and 5: one side's roster in the player
// list, its batting order with the position menus, its pitcher and, during
// the game, its bullpen. Every name is a drag source; the lineup and
// pitcher names take the drops (substitutions_drop.cpp).
#include <algorithm>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "engine/game.h"
#include "engine/manager.h"
#include "model/leagues/league.h"
#include "model/people/batting_lines.h"
#include "model/people/pitching_lines.h"
#include "model/people/player.h"
#include "model/people/stat_splits.h"
#include "model/teams/team.h"
#include "panels/player_list/player_list_panel.h"
#include "pages/live_game/game_controls.h"
#include "pages/live_game/game_page.h"
#include "pages/live_game/substitutions_drop.h"
#include "tables/table/table.h"
#include "ui/game/page_base.h"
#include "ui/game/panel_frame.h"
#include "ui/game/player_drag.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/script.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"

namespace {

constexpr int ROW_HEIGHT = 20, NAME_WIDTH = 160, STAT_WIDTH = 34;
// The lineup's columns from its "#" to its last figure; the player list
// takes what is left of the view's width, at least the narrowest list.
constexpr int LINEUP_WIDTH = 136 + NAME_WIDTH + 11 * STAT_WIDTH, NARROWEST_LIST = 200;
// The remembered view of the roster list on these views.
constexpr int32_t SUBSTITUTIONS_VIEW_SLOT = 4;
// The lineup starts below the list's title bar: the list's quick filters
// run on along it, over the lineup's side.
constexpr int SUBSTITUTIONS_LINEUP_TOP = 30;
constexpr const char *TEXT_STYLE = "VERDANA_BLACK";
constexpr const char *HEADING_STYLE = "VERDANA_BLACK_BOLD";
constexpr const char *NAME_STYLE = "VERDANA_BLUE";

// Drag kinds of the view's names.
constexpr intptr_t DRAG_LINEUP = 1, DRAG_BULLPEN = 2;

WM_BUTTON *add_name_button(WM_SCREEN_OBJECT *parent, int left, int top, const std::string &caption,
                           PLAYER &player, intptr_t kind)
{
    auto *button = new WM_BUTTON(GAME_COMMAND_OPEN_PLAYER, page_owner_callback, left, top,
                                 left + NAME_WIDTH - 1, top + ROW_HEIGHT - 3,
                                 get_style_set(nullptr, NAME_STYLE), caption.c_str(), nullptr,
                                 player.player_id);
    button->button_flags |= BUTTON_CAPTION_LEFT;
    enable_player_drag(button, player.player_id, kind, 0);
    parent->add_child(button, true);
    return button;
}

// A row left open (a player hurt or ejected, the manager to fill his slot):
// only a place to drop a name on, naming nobody.
WM_BUTTON *add_open_row(WM_SCREEN_OBJECT *parent, int left, int top)
{
    auto *button = new WM_BUTTON(GAME_COMMAND_OPEN_PLAYER, page_owner_callback, left, top,
                                 left + NAME_WIDTH - 1, top + ROW_HEIGHT - 3,
                                 get_style_set(nullptr, NAME_STYLE), OPEN_ROW_CAPTION);
    button->button_flags |= BUTTON_CAPTION_LEFT;
    parent->add_child(button, true);
    return button;
}

const char *runner_label(const GAME &game, const PLAYER *player)
{
    static const char *const BASES[] = {"1st", "2nd", "3rd"};
    for (int base = 0; base < GAME_BASES; ++base)
        if (player && game.runner[base] == player)
            return BASES[base];
    return "";
}

// A row of figures from x, right-aligned in equal columns.
void add_figures(WM_SCREEN_OBJECT *parent, const char *style, int x, int top,
                 const std::vector<std::string> &figures)
{
    for (size_t i = 0; i < figures.size(); ++i) {
        const int left = x + static_cast<int>(i) * STAT_WIDTH;
        add_label(parent, style, left, top, left + STAT_WIDTH - 4, top + ROW_HEIGHT,
                  figures[i].c_str(), ALIGN_RIGHT);
    }
}

std::vector<std::string> season_batting_figures(PLAYER &player, int32_t league_id)
{
    player.calc_season_batting_stats(league_id, 0, 0, SPLIT_OVERALL, -1);
    const BATTING_STATS &b = player.batting_totals;
    return {std::to_string(b.g),   std::to_string(b.ab),  std::to_string(b.h),
            std::to_string(b.hr),  std::to_string(b.rbi), std::to_string(b.r),
            rate_to_text_3(b.avg), rate_to_text_3(b.obp), rate_to_text_3(b.slg),
            rate_to_text_3(b.ops), std::to_string(b.sb)};
}

}   // namespace

void GAME_PAGE::create_substitutions_view(int side)
{
    substitution_side = side;
    player_list = nullptr;
    for (WM_BUTTON *&button : lineup_player_buttons)
        button = nullptr;
    if (!frame || !frame->content() || !game || side < 0 || side >= GAME_SIDES || !game->teams[side])
        return;
    WM_SCREEN_OBJECT *content = frame->content();
    TEAM &team = *game->teams[side];
    const bool pregame = game->pregame != 0;
    const int32_t league_id = game->league ? game->league->league_id : 0;

    // The roster: unless an in-place rebuild (a drop, a position change)
    // keeps the list as it was, the view that suits the moment, every
    // position shown.
    int32_t view_slot = 0;
    if (!keep_list_view) {
        view_slot = SUBSTITUTIONS_VIEW_SLOT;
        player_list_settings.position_filter = 0;
        player_list_settings.view_names[view_slot - 1] =
            pregame ? "Batting Ratings"
                    : (game->batting_side == side ? "Batting Stats 1" : "Pitching Ratings");
    }
    const int list_right = std::max(NARROWEST_LIST, content->width - LINEUP_WIDTH - 12) - 1;
    auto *roster = new PLAYER_LIST_PANEL(0, 0, list_right, content->height - 1, PLAYER_LIST_TEAM_PLAYERS,
                                         team.game_players, team.team_id, frame, false, view_slot);
    content->add_child(roster, true);
    player_list = roster;

    if (!pregame) {
        auto *confirm = new WM_CHECK_BOX(GAME_COMMAND_CONFIRM_SUBSTITUTIONS_BOX, page_owner_callback,
                                         0, 0, get_style_set(nullptr, "GAME_CHECK_BOX"),
                                         "Confirm Substitutions");
        confirm->set_checked(app_state.local_user.confirm_substitutions != 0);
        frame->add_holder_object(confirm);
    }
    for (int32_t i = 0; i < team.game_players.count(); ++i)
        team.game_players.get_as<PLAYER>(i)->in_lineup = 0;

    // The lineup: "#", "B", the name, "Pos" and the runner on base.
    const int left = list_right + 8;
    const int figures_left = left + 136 + NAME_WIDTH;
    add_label(content, HEADING_STYLE, left, SUBSTITUTIONS_LINEUP_TOP, left + 20, SUBSTITUTIONS_LINEUP_TOP + ROW_HEIGHT, "#");
    add_label(content, HEADING_STYLE, left + 24, SUBSTITUTIONS_LINEUP_TOP, left + 40, SUBSTITUTIONS_LINEUP_TOP + ROW_HEIGHT, "B");
    add_label(content, HEADING_STYLE, left + 44, SUBSTITUTIONS_LINEUP_TOP, left + 44 + NAME_WIDTH,
              SUBSTITUTIONS_LINEUP_TOP + ROW_HEIGHT, pregame ? "Starting Lineup" : "Lineup");
    add_label(content, HEADING_STYLE, left + 48 + NAME_WIDTH, SUBSTITUTIONS_LINEUP_TOP, left + 90 + NAME_WIDTH,
              SUBSTITUTIONS_LINEUP_TOP + ROW_HEIGHT, "Pos");
    add_figures(content, HEADING_STYLE, figures_left, SUBSTITUTIONS_LINEUP_TOP,
                {"G", "AB", "H", "HR", "RBI", "R", "AVG", "OBP", "SLG", "OPS", "SB"});
    const int batting_slot = game->batting_side == side && game->batter
                                 ? game->batter->game_block.order_slot
                                 : -1;
    for (int slot = 0; slot < GAME_LINEUP_SLOTS && slot < LINEUP_ROWS - 1; ++slot) {
        const int top = SUBSTITUTIONS_LINEUP_TOP + ROW_HEIGHT * (slot + 1);
        PLAYER *player = lineup_player(game.get(), side, slot);
        if (!player) {
            // A slot naming nobody takes a name dropped on it on the
            // manager's own side: during the game the hole a departed player
            // left, before it a slot Start Game would refuse (a player gone
            // from the stored lineup), else he could not fill it here. Before
            // the game the pitcher's slot names nobody until he bats: it
            // stays an empty row.
            const bool pitchers_slot = pregame && team.batting_order[slot].position == GP_PITCHER;
            if (game->human_substitutions[side] && !pitchers_slot) {
                add_label(content, TEXT_STYLE, left, top, left + 20, top + ROW_HEIGHT,
                          std::to_string(slot + 1).c_str());
                lineup_player_buttons[slot] = add_open_row(content, left + 44, top);
            }
            continue;
        }
        player->in_lineup = 1;
        add_label(content, TEXT_STYLE, left, top, left + 20, top + ROW_HEIGHT,
                  std::to_string(slot + 1).c_str());
        add_label(content, TEXT_STYLE, left + 24, top, left + 40, top + ROW_HEIGHT,
                  get_bats_text(player->bats, false).c_str());
        lineup_player_buttons[slot] = add_name_button(content, left + 44, top,
                                                      player->get_full_name().c_str(), *player,
                                                      DRAG_LINEUP);
        WM_LIST_BOX *menu = create_position_menu(slot, team.batting_order[slot].position, side);
        // The computer makes this side's changes: its positions only show.
        menu->set_enabled(game->human_substitutions[side] != 0);
        menu->move_to(left + 48 + NAME_WIDTH, top);
        content->add_child(menu, true);
        if (!pregame && slot != batting_slot)
            add_label(content, TEXT_STYLE, left + 94 + NAME_WIDTH, top, left + 130 + NAME_WIDTH,
                      top + ROW_HEIGHT, runner_label(*game, player));
        add_figures(content, TEXT_STYLE, figures_left, top, season_batting_figures(*player, league_id));
    }

    // Between the lineup and the pitcher: the game's situation.
    int top = SUBSTITUTIONS_LINEUP_TOP + ROW_HEIGHT * (GAME_LINEUP_SLOTS + 1) + 8;
    if (WM_SCREEN_OBJECT *situation = create_situation_box()) {
        situation->move_to(left, top);
        content->add_child(situation, true);
        top += situation->height + 8;
    }

    // The pitcher's row.
    add_label(content, HEADING_STYLE, left + 44, top, left + 44 + NAME_WIDTH, top + ROW_HEIGHT,
              pregame ? "Starting Pitcher" : "Current Pitcher");
    add_label(content, HEADING_STYLE, left + 48 + NAME_WIDTH, top, left + 110 + NAME_WIDTH,
              top + ROW_HEIGHT, "Throws");
    add_figures(content, HEADING_STYLE, figures_left, top, {"GS", "W", "L", "ERA"});
    top += ROW_HEIGHT;
    if (PLAYER *pitcher = team.position_player[GP_PITCHER]) {
        pitcher->in_lineup = 1;
        lineup_player_buttons[SUBSTITUTION_PITCHER_ROW] =
            add_name_button(content, left + 44, top, pitcher->get_full_name().c_str(), *pitcher,
                            DRAG_LINEUP);
        add_label(content, TEXT_STYLE, left + 48 + NAME_WIDTH, top, left + 110 + NAME_WIDTH,
                  top + ROW_HEIGHT, get_throws_text(pitcher->throws, false).c_str());
        pitcher->calc_season_pitching_stats(league_id, 0, 0, SPLIT_OVERALL, -1);
        const PITCHING_STATS &p = pitcher->pitching_totals;
        add_figures(content, TEXT_STYLE, figures_left, top,
                    {std::to_string(p.gs), std::to_string(p.w), std::to_string(p.l),
                     double_to_text_2(p.era)});
    } else if (game->human_substitutions[side]) {
        lineup_player_buttons[SUBSTITUTION_PITCHER_ROW] = add_open_row(content, left + 44, top);
    }

    // The bullpen, during the game under the warm-up rule.
    if (!pregame && app_state.local_user.pitcher_warmup_rule) {
        top += ROW_HEIGHT * 2;
        add_label(content, HEADING_STYLE, left, top, left + 20, top + ROW_HEIGHT, "#");
        add_label(content, HEADING_STYLE, left + 44, top, left + 44 + NAME_WIDTH, top + ROW_HEIGHT,
                  "Bullpen");
        add_label(content, HEADING_STYLE, left + 48 + NAME_WIDTH, top, left + 150 + NAME_WIDTH,
                  top + ROW_HEIGHT, "Status");
        for (int k = 0; k < 2; ++k) {
            top += ROW_HEIGHT;
            PLAYER *warming = game->bullpen_warming[side][k];
            if (!warming)
                continue;
            add_label(content, TEXT_STYLE, left, top, left + 20, top + ROW_HEIGHT,
                      std::to_string(k + 1).c_str());
            const std::string caption = std::string(get_throws_text(warming->throws, false).c_str())
                                        + "HP " + warming->get_full_name().c_str();
            add_name_button(content, left + 44, top, caption, *warming, DRAG_BULLPEN);
            add_label(content, TEXT_STYLE, left + 48 + NAME_WIDTH, top, left + 150 + NAME_WIDTH,
                      top + ROW_HEIGHT, warm_up_status_text(warming->game_block.warmup_level));
        }
    }

    // The list shows the lineup's marks set above.
    if (roster->table)
        roster->table->request_rebuild();
}
