// live_game_links.cpp - the one filling of LIVE_GAME_LINK.
#include "pages/live_game/live_game_links.h"

#include <cstring>

#include "app/app_state.h"
#include "engine/game.h"
#include "engine/links/live_game.h"
#include "pages/dialogs_live_game_link.h"
#include "pages/live_game/game_page.h"
#include "pages/live_game/strategy_menus.h"
#include "ui/game/ui_game_hooks.h"

namespace {

void *shown_game_page()
{
    return current_game_page(app_state.page_manager.get());
}

void set_question_flag(void *page, bool raised)
{
    if (page)
        static_cast<GAME_PAGE *>(page)->question_open = raised ? 1 : 0;
}

void rebuild_strategy_menus(void *page)
{
    game_page_strategy_menus(static_cast<GAME_PAGE *>(page));
}

// A game made while the live screen shows one keeps its orders as that one
// does.
uint8_t hold_orders_setting()
{
    const auto *page = static_cast<const GAME_PAGE *>(shown_game_page());
    return page && page->game ? page->game->hold_orders : 0;
}

bool pbp_step(void *page)
{
    return game_page_pbp_step(static_cast<GAME_PAGE *>(page), false);
}

// The user's defaults decide for both sides alike; a side the computer
// runs never asks.
uint8_t control_setting(int, int control)
{
    const LOCAL_USER &user = app_state.local_user;
    switch (control) {
    case LIVE_OFFENSE: return user.default_human_offense;
    case LIVE_DEFENSE: return user.default_human_defense;
    case LIVE_PITCHING: return user.default_human_pitching;
    case LIVE_SUBSTITUTIONS: return user.default_human_substitutions;
    case LIVE_BASERUNNING: return user.default_human_baserunning;
    default: return 0;
    }
}

uint8_t pitcher_warmup_setting()
{
    return app_state.local_user.pitcher_warmup_rule;
}

bool short_pbp_mode()
{
    return app_state.local_user.short_pbp != 0;
}

void step_back_pbp_counter(void *page)
{
    if (!page)
        return;
    auto *game_page = static_cast<GAME_PAGE *>(page);
    if (game_page->pbp_line_index > 0)
        --game_page->pbp_line_index;
}

// The live game screen's help is page 29 of the manual, on the topic of
// the view; the recap editor has its own named page.
constexpr int32_t LIVE_GAME_HELP_PAGE = 29;

void open_game_page_help(const char *help_page, int32_t topic)
{
    if (std::strcmp(help_page, "recaps") == 0)
        open_help_page(nullptr, 2, 0, 0, 0, "recaps");
    else
        open_help_page(nullptr, 2, LIVE_GAME_HELP_PAGE, topic);
}

}   // namespace

void install_live_game_links()
{
    LIVE_GAME_LINK link;
    link.control_setting = control_setting;
    link.pitcher_warmup_setting = pitcher_warmup_setting;
    link.hold_orders_setting = hold_orders_setting;
    link.short_pbp_mode = short_pbp_mode;
    link.current_game_page = shown_game_page;
    link.set_question_flag = set_question_flag;
    link.step_back_pbp_counter = step_back_pbp_counter;
    link.rebuild_strategy_menus = rebuild_strategy_menus;
    link.pbp_step = pbp_step;
    set_live_game_link(link);
    install_dialogs_live_game_link();
    set_game_page_help_opener(open_game_page_help);
}
