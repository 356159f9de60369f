// game_page_widgets.cpp - the game page's shared widgets and tab lists.
#include "pages/live_game/game_page_widgets.h"

#include <string>

#include "engine/game.h"
#include "model/leagues/league.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/widget_drawing.h"

namespace {

// Builds the buttons, menus and tab lists that the game page's views put together, and answers
// small questions those views need first, such as which year to print or which scout to use.
// Widgets are measured from their caption in their own style, so a changed caption or style
// resizes them. Buttons and menu items report through the same page callback, which tells them
// apart by command number.
constexpr int TEXT_PADDING = 16;
constexpr int HEIGHT_PADDING = 8;
constexpr int BOTTOM_HEIGHT_PADDING = 4;   // the bottom bar leaves little room below its buttons

PANEL_FRAME_TAB tab(const std::string &caption, uint8_t sub, int32_t item_id)
{
    PANEL_FRAME_TAB made;
    init_panel_frame_tab(&made, caption.c_str(), sub, item_id);
    return made;
}

// The right and bottom values are the last pixels inside, hence the minus 1. A caption 50 wide and
// 20 high at 0, 0 ends at 65 and 27 with the usual padding.
WM_BUTTON *sized_button(const char *style_name, const char *caption, int32_t command, int left,
                        int top, int height_padding = HEIGHT_PADDING)
{
    const WM_STYLE_SET *style = get_style_set(nullptr, style_name);
    int text_width = 0, text_height = 0;
    measure_text(style, caption, &text_width, &text_height);
    return new WM_BUTTON(command, page_owner_callback, left, top, left + text_width + TEXT_PADDING - 1,
                         top + text_height + height_padding - 1, style, caption);
}

}   // namespace

WM_BUTTON *make_panel_button(const char *caption, int32_t command)
{
    return sized_button("PANEL_BUTTON", caption, command, 0, 0);
}

// The smaller padding affects the height alone: a caption 20 high at top 10 ends at 10 + 20 + 4 -
// 1 = 33.
WM_BUTTON *make_bottom_button(const char *caption, int32_t command, int left, int top)
{
    return sized_button("GAME_SCREEN_BOTTOM_BUTTON", caption, command, left, top,
                        BOTTOM_HEIGHT_PADDING);
}

WM_MENU *make_panel_menu(const char *caption)
{
    // The caption is measured in the style it is drawn with; measuring in another would cut it or
    // leave a gap. The arithmetic is that of the panel buttons, so both come out equally padded.
    const WM_STYLE_SET *style = get_style_set(nullptr, "PANEL_BUTTON_MENU");
    int text_width = 0, text_height = 0;
    measure_text(style, caption, &text_width, &text_height);
    return new WM_MENU(0, 0, text_width + TEXT_PADDING - 1, text_height + HEIGHT_PADDING - 1, style,
                       caption, MENU_BELOW, get_style_set(nullptr, "PANEL_MENU_POPUP"),
                       get_style_set(nullptr, "PANEL_MENU_ITEM"),
                       get_style_set(nullptr, "PANEL_MENU_ITEM_ALTERNATE"),
                       get_style_set(nullptr, "PANEL_MENU_SEPARATOR"), nullptr, nullptr, nullptr);
}

void add_menu_command(WM_MENU *menu, const char *caption, int32_t command)
{
    menu->add_command_item(caption, page_owner_callback, command, 0, false);
}

std::vector<PANEL_FRAME_TAB> game_mode_tabs(const GAME &game)
{
    // A side without a team gives an empty name, so its tab still appears with the rest of the
    // caption.
    const std::string away = game.teams[0] ? game.teams[0]->name.c_str() : "";
    const std::string home = game.teams[1] ? game.teams[1]->name.c_str() : "";
    // Item ids, not places in the list, name the views. Ids 4 and 5 stand for the away and home
    // side in both lists, with a different caption once the game runs.
    if (game.pregame)
        return {tab("Options & Preview", 0, 7), tab("Team Stats", 0, 8),
                tab(away + " Lineup & Starting Pitcher", 0, 4),
                tab(home + " Lineup & Starting Pitcher", 0, 5)};
    return {tab("RUV Broadcast", 0, 0), tab("RUV Webcast", 0, 1), tab("RUV Network", 0, 9),
            tab(away + " Substitutions", 0, 4), tab(home + " Substitutions", 0, 5),
            tab("Options", 0, 7), tab("Box Score", 0, 2), tab("Game Log", 0, 3)};
}

std::vector<PANEL_FRAME_TAB> player_profile_tabs(int32_t year, bool with_real_life)
{
    const std::string y = std::to_string(year);
    // An entry with sub 0 heads a group and those with sub 1 follow it, so the order matters. A
    // head shares the id of its first follower: both "Profile" entries carry 1. Captions may
    // repeat, as the two game logs do, and are told apart by ids 7 and 13.
    std::vector<PANEL_FRAME_TAB> tabs = {
        tab("Profile", 0, 1), tab("Profile", 1, 1), tab("Contract & Status", 1, 2),
        tab("Scouting Reports", 1, 3), tab("Ratings", 0, 4), tab("Batting Stats", 0, 5),
        tab("Career Batting Stats", 1, 5), tab(y + " Batting Splits", 1, 6),
        tab(y + " Game Log", 1, 7), tab("Batting vs. Pitchers", 1, 8), tab("Streaks", 1, 9),
        tab("Pitching Stats", 0, 10), tab("Career Pitching Stats", 1, 10),
        tab(y + " Pitching Splits", 1, 11), tab(y + " Opponents Batting Splits", 1, 12),
        tab(y + " Game Log", 1, 13), tab("Streaks", 1, 14), tab("Fielding Stats", 0, 15),
        tab(y + " Fielding Stats", 1, 15), tab("Career Fielding Stats", 1, 16)};
    // The group goes between fielding and history, making 28 tabs instead of 24. The later ids
    // stay the same either way, so 23 means history with or without it.
    if (with_real_life)
        for (const PANEL_FRAME_TAB &real : {tab("Real Life Stats", 0, 17),
                                            tab("Real Life Batting", 1, 17),
                                            tab("Real Life Pitching", 1, 18),
                                            tab("Real Life Fielding", 1, 19)})
            tabs.push_back(real);
    for (const PANEL_FRAME_TAB &last : {tab("History", 0, 23), tab("Accomplishments", 1, 23),
                                        tab("News involving Player", 1, 24),
                                        tab("RUV Player Page", 0, 25)})
        tabs.push_back(last);
    return tabs;
}

// One line in any of the three lists is enough, so a pitcher without batting lines still
// qualifies.
bool has_real_life_statistics(const PLAYER &player)
{
    return player.batting_lines_2.count() > 0 || player.pitching_lines_2.count() > 0
           || player.fielding_lines_2.count() > 0;
}

int32_t player_profile_year(const DATABASE &database, const PLAYER &player)
{
    // League id 0 means no league, so the world's date supplies the year, or 0 when there is no
    // world.
    if (player.league_id == 0)
        return database.world ? database.world->current_date.year : 0;
    return database.get_league_year(player.league_id);
}

const COACH *game_page_organization_scout(const DATABASE *database)
{
    if (!database || !database->active_human_manager)
        return nullptr;
    const TEAM *team = database->get_team(database->active_human_manager->team_id);
    if (!team)
        return nullptr;
    // The parent club replaces the manager's own club entirely: if the parent has no head scout
    // the answer is null, even when the smaller club has one. The step up is taken once.
    if (const TEAM *parent = team->get_parent_team())
        team = parent;
    return team->head_scout ? database->get_coach(team->head_scout) : nullptr;
}
