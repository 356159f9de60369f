// player_comparison.cpp - the comparison tab of the player search page: a
// column for each of the two players with his profile and the menu that
// chooses him, and the scout whose reports give the ratings. The comparison table between them and the comparable
// players below each profile come later.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/links/ai.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/manager/player_search_page.h"
#include "panels/widgets/profile_grid.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/skin.h"
#include "utilities/game_value_text.h"

namespace {

constexpr int COMPARISON_PROFILE_BOTTOM = 360;
constexpr int16_t COMPARISON_ROW_HEIGHT = 18;
constexpr int16_t COMPARISON_LABEL_WIDTH = 120;

PLAYER *valid_player(int32_t id)
{
    return app_state.database ? app_state.database->get_player(id) : nullptr;
}

WM_MENU *new_comparison_menu(int left, int top, int right, int bottom, const char *caption)
{
    return new WM_MENU(left, top, right, bottom, skin_style_set("PANEL_BUTTON_MENU"), caption, MENU_BELOW,
                       skin_style_set("PANEL_MENU_POPUP"), skin_style_set("PANEL_MENU_ITEM"),
                       skin_style_set("PANEL_MENU_ITEM_ALTERNATE"), skin_style_set("PANEL_MENU_SEPARATOR"), nullptr,
                       nullptr, nullptr);
}

// "<position> <full name>"; a pitcher by his role.
std::string menu_entry_text(const PLAYER &player)
{
    const int position = player.position == 1 && player.role != 0 ? player.role : player.position;
    return std::string(get_position_name(position, false, false).c_str()) + " "
           + player.get_full_name().c_str();
}

void add_player_entries(WM_MENU *menu, const std::vector<PLAYER *> &players, int32_t command)
{
    for (PLAYER *player : players)
        menu->add_command_item(menu_entry_text(*player).c_str(), page_owner_callback, command, player->player_id,
                               false);
}

// Pitchers first, then by position, a pitcher's role (none first), last and
// first name.
bool before_by_position_role_name(const PLAYER *a, const PLAYER *b)
{
    if (a->position != b->position)
        return a->position < b->position;
    if (a->role != b->role)
        return a->role < b->role;
    if (const int order = std::strcmp(a->get_last_name(), b->get_last_name()); order != 0)
        return order < 0;
    return std::strcmp(a->get_first_name(), b->get_first_name()) < 0;
}

// The player shown from the chosen scout's report; without one, or with no
// scout chosen, from the organisation's scouting director's, else from the
// agency's, which then become the choice.
void load_comparison_ratings(int32_t player_id, TEAM *team)
{
    if (comparison_scouting_source != 0 && PLAYER::load_scouted_ratings(player_id, comparison_scouting_source))
        return;
    if (team) {
        const int32_t director = get_scouting_director_id(*team);
        if (director > 0 && PLAYER::load_scouted_ratings(player_id, director)) {
            comparison_scouting_source = director;
            return;
        }
    }
    comparison_scouting_source = -1;
    PLAYER::load_scouted_ratings(player_id, -1);
}

// "Scouted by: " the chosen scout or the agency; entries for the agency
// and the organisation's scouting director.
void add_scout_menu(PANEL_FRAME *frame, DATABASE &database, TEAM *team)
{
    const COACH *chosen = comparison_scouting_source >= 1 ? database.get_coach(comparison_scouting_source) : nullptr;
    const std::string caption =
        std::string("Scouted by: ") + (chosen ? chosen->get_full_name().c_str() : "KSA");
    WM_MENU *menu = new_comparison_menu(0, 0, 199, 19, caption.c_str());
    menu->add_command_item("KSA", page_owner_callback, PLAYER_SEARCH_SCOUTED_BY, -1, false);
    if (team)
        if (const COACH *director = database.get_coach(get_scouting_director_id(*team))) {
            const std::string entry = std::string(director->get_full_name().c_str()) + " (Scouting Director)";
            menu->add_command_item(entry.c_str(), page_owner_callback, PLAYER_SEARCH_SCOUTED_BY,
                                   director->player_id, false);
        }
    if (!frame->add_holder_object(menu))
        delete menu;
}

}  // namespace

void MANAGER_PLAYER_SEARCH_PAGE::create_comparison_view()
{
    DATABASE *database = app_state.database;
    HUMAN_MANAGER *user = database ? database->active_human_manager : nullptr;
    if (!frame || !user)
        return;
    TEAM *team = user->team_id != 0 ? database->get_team(user->team_id) : nullptr;
    if (valid_player(player_1_id)) {
        user->add_recent_player(player_1_id);
        if (database->world && database->world->use_scouts)
            add_scout_menu(frame, *database, team);
    }
    WM_SCREEN_OBJECT *content = frame->content();
    const int column = content->width / 3 - 2;
    const int lefts[2] = {0, 2 * column + 8};
    const int32_t ids[2] = {player_1_id, player_2_id};
    for (int n = 0; n < 2; ++n) {
        const std::string title = "Player #" + std::to_string(n + 1);
        auto *profile = new KVRN_PROFILE_PANEL_GRID(lefts[n], 0, lefts[n] + column, COMPARISON_PROFILE_BOTTOM,
                                                    COMPARISON_PROFILE_BOTTOM / COMPARISON_ROW_HEIGHT,
                                                    title.c_str(), COMPARISON_LABEL_WIDTH);
        content->add_child(profile, true);
        const int32_t command = n == 0 ? PLAYER_SEARCH_SELECT_PLAYER_1 : PLAYER_SEARCH_SELECT_PLAYER_2;
        WM_MENU *menu = new_comparison_menu(column / 2, 2, column - 4, 17, "Select Player");
        std::vector<PLAYER *> players;
        for (auto id = user->recent_players.rbegin(); id != user->recent_players.rend(); ++id)
            if (PLAYER *player = valid_player(*id))
                players.push_back(player);
        add_player_entries(menu->add_submenu("Recently visited players   ", false), players, command);
        players.clear();
        for (int32_t id : user->player_shortlist)
            if (PLAYER *player = valid_player(id))
                players.push_back(player);
        add_player_entries(menu->add_submenu("Shortlisted players", false), players, command);
        if (team) {
            players.clear();
            for (int32_t id : team->roster)
                if (PLAYER *player = valid_player(id))
                    players.push_back(player);
            std::sort(players.begin(), players.end(), before_by_position_role_name);
            const std::string caption = std::string(database->get_team_name(team->team_id, true).c_str()) + " players";
            add_player_entries(menu->add_submenu(caption.c_str(), false), players, command);
        }
        profile->add_child(menu, true);
        const PLAYER *player = valid_player(ids[n]);
        if (!player) {
            profile->add_entry(1, "No Player Selected!", "", 0);
            continue;
        }
        load_comparison_ratings(player->player_id, team);
        profile->add_entry(1, "Name", player->get_full_name().c_str(), 0);
        profile->add_entry(2, "Position", get_position_name(player->position, true, false).c_str(), 0);
        profile->add_entry(3, "Age", std::to_string(player->age).c_str(), 0);
        profile->add_entry(4, "Team", database->get_team_name(player->team_id, true).c_str(), 0);
    }
}
