// player_page_actions.cpp - what the player page's buttons, menus and boxes
// do: the statistics selections, the scouting report shown, the shortlist,
// browsing, position and uniform number, the history text, a new name, the
// box scores and the picture actions; and the picture it shows.
#include <new>
#include <string>

#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "faces/pictures/person_pictures.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/live_game/player_views.h"
#include "pages/manager/news_page.h"
#include "pages/manager/player_search_page.h"
#include "pages/people/person_picture_actions.h"
#include "pages/player/player_page.h"
#include "pages/transactions/contract_page.h"
#include "platform/folder.h"
#include "ui/game/page_flags.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/player_history.h"
#include "utilities/program_log.h"

namespace {

// Looks the player up by id at each call, so the page holds an id and never a PLAYER pointer that
// could go stale. Null without a database, which callers must test.
PLAYER *acting_player(int32_t player_id)
{
    DATABASE *database = app_state.database;
    return database ? database->get_player(player_id) : nullptr;
}

HUMAN_MANAGER *acting_user()
{
    DATABASE *database = app_state.database;
    return database ? database->active_human_manager : nullptr;
}

// The notebook on the manager's note about the player, if he keeps one.
int open_note_about(const HUMAN_MANAGER *user, int32_t player_id)
{
    if (!user)
        return PMC_NOTHING;
    // Null slots are skipped but still counted, because the notes view is opened by the note's
    // position in this list. The first note about the player wins.
    for (size_t index = 0; index < user->notes.size(); ++index)
        if (user->notes[index] && user->notes[index]->player_id == player_id)
            return open_manager_news_page(MANAGER_NOTES_VIEW, static_cast<int32_t>(index));
    return PMC_NOTHING;
}

// The position and uniform menus are shown to whoever controls the
// player's team; their items ask again when they arrive.
bool user_controls_player(const PLAYER &player)
{
    const HUMAN_MANAGER *user = acting_user();
    return user && (user->can_control_team(player.team_id) || user->is_commissioner());
}

// The editor's rights: every team's (only a commissioner has them).
bool user_controls_every_team()
{
    const HUMAN_MANAGER *user = acting_user();
    return user && user->can_control_team(-1);
}

constexpr int32_t PITCHER_POSITION = 1;
constexpr int32_t FIRST_ROLE_CODE = 11;   // 11 starter, 12 reliever, 13 closer

}  // namespace

int PLAYER_PAGE::monitor()
{
    // The flag is cleared before the rebuild is asked for; left set, it would ask for another
    // rebuild at every frame. The base page's frame work is skipped for this one frame.
    if (team_colours_changed) {
        team_colours_changed = false;
        return PMC_REBUILD_PAGE;
    }
    return PAGE_BASE::monitor();
}

void PLAYER_PAGE::load_player_picture()
{
    PLAYER *player = acting_player(player_id);
    // A photo file that yields no pixels counts as no picture. The image is then reset, so the
    // face of the player shown before cannot stay on the page.
    if (player && get_person_photo_file(player, &picture) && picture.has_pixels()) {
        face_player_id = player->player_id;
        return;
    }
    picture.init(-1, -1);
    face_player_id = -1;
}

int PLAYER_PAGE::handle_callback(WM_SCREEN_OBJECT *source, intptr_t, intptr_t extra)
{
    if (!source) {
        error_msgbox("PLAYER_PAGE::handle_callback - invalid object");
        return PMC_NOTHING;
    }
    // The selections go into shared settings and not into this page, so they still hold when the
    // user browses to another player.
    PLAYER_VIEW_SETTINGS &shared = player_view_settings();
    const auto value = static_cast<int32_t>(extra);
    // The thousands tell which menu sent the code and the rest is the choice: 2003 sets league
    // scope 3 and clears the opposing team, 10045 sets team 45 and clears the scope. A code
    // between the ranges, such as 3100, changes nothing and asks for no rebuild.
    if (value >= 1000 && value <= 1999) {
        shared.stats_view = value - 1000;
    } else if (value >= 2000 && value <= 2999) {
        // A level scope and an opposing team exclude each other.
        shared.league_scope = value - 2000;
        player_page_settings.versus_team = 0;
    } else if (value >= 3000 && value <= 3099) {
        shared.split = value - 3000;
    } else if (value >= 4000 && value <= 4099) {
        player_page_settings.double_split = value - 4000;
    } else if (value >= 10000 && value <= 10999) {
        player_page_settings.versus_team = value - 10000;
        shared.league_scope = 0;
    } else {
        return PMC_NOTHING;
    }
    return PMC_REBUILD_PAGE;
}

int PLAYER_PAGE::handle_action_command(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra)
{
    PLAYER *player = acting_player(player_id);
    if (!player)
        return PMC_NOTHING;
    // Needs no null test: acting_player finds a player only when there is a database.
    DATABASE &database = *app_state.database;
    HUMAN_MANAGER *user = acting_user();
    // The coach id is the distance from PP_SCOUT_FIRST, so 2000045 picks coach 45. The base value
    // itself, which would mean coach 0, is not taken.
    if (command > PP_SCOUT_FIRST && command <= PP_SCOUT_FIRST + 999999) {
        app_state.local_user.ratings_scout = command - PP_SCOUT_FIRST;
        return PMC_REBUILD_PAGE;
    }
    // The note command lies inside the picture commands' range.
    if (command == PP_VIEW_NOTE)
        return open_note_about(user, player_id);
    if (is_person_picture_command(command)) {
        bool reset = false;
        const int code = handle_person_picture_command(this, player, PLAYER_PICTURE_PAGE, command, extra, &reset);
        // With no face owner recorded, the next build loads the picture again.
        if (reset)
            face_player_id = -1;
        return code;
    }
    // PP_REGENERATE_NAME is 303 and so lies inside the editor's range; it is let through to its
    // own case below. Every other id here ends in this block, applied or not, and asks for no
    // rebuild.
    if (command >= 300 && command <= 600 && command != PP_REGENERATE_NAME) {
        // The rights the editor was shown under are asked again.
        if (tab_id == PLAYER_VIEW_EDITOR && user_controls_every_team())
            handle_editor_field(command, source, extra);
        return PMC_NOTHING;
    }
    switch (command) {
    case PP_SCOUT_AGENCY:
        // -1 stands for the scouting agency, where a positive value is a coach id.
        app_state.local_user.ratings_scout = -1;
        return PMC_REBUILD_PAGE;
    case PP_SHORTLIST:
        if (user && !user->is_on_shortlist(player_id))
            user->add_to_shortlist(player_id);
        return PMC_REBUILD_PAGE;
    case PP_UNSHORTLIST:
        if (user)
            user->remove_from_shortlist(player_id);
        return PMC_REBUILD_PAGE;
    case PP_NEXT_PLAYER:
    case PP_PREVIOUS_PLAYER: {
        PLAYER *other = command == PP_NEXT_PLAYER ? get_next_browse_player() : get_previous_browse_player();
        if (!other)
            return PMC_NOTHING;
        // The id must change first, since find_browse_position looks for the current player_id.
        // The tab is left alone, so the next player opens on the same view.
        player_id = other->player_id;
        find_browse_position();
        face_player_id = -1;
        return PMC_REBUILD_PAGE;
    }
    case PP_SET_POSITION:
        if (!user_controls_player(*player) || extra < 2 || extra > 13)
            return PMC_NOTHING;
        // Code 12 makes him a pitcher (position 1) with role 12; code 6 sets position 6 and leaves
        // the role as it was. Position 1 is not accepted as a code, so a pitcher is always chosen
        // through a role.
        if (extra >= FIRST_ROLE_CODE) {
            player->role = static_cast<uint8_t>(extra);
            player->position = PITCHER_POSITION;
        } else {
            player->position = static_cast<uint8_t>(extra);
        }
        mark_area_changed();
        return PMC_NOTHING;
    case PP_SET_UNIFORM:
        // The limits 0 to 99 also keep the number within the byte it is stored in. A player
        // without a team gets no number.
        if (!user_controls_player(*player) || !database.get_team(player->team_id) || extra < 0 || extra > 99)
            return PMC_NOTHING;
        player->uniform_number = static_cast<uint8_t>(extra);
        mark_area_changed();
        return PMC_NOTHING;
    case PP_REGENERATE_NAME: {
        // This command bypasses the editor block above, so it repeats that block's test of tab and
        // rights.
        if (tab_id != PLAYER_VIEW_EDITOR || !user_controls_every_team())
            return PMC_NOTHING;
        const WORLD *world = database.world.get();
        // Without a world or a known nation the name stays as it is, though the pages are still
        // marked for recreation.
        if (world && world->get_nation(player->nation_id))
            database.assign_random_name(player->language_ids[1], player, player->language_ids[0]);
        manager->mark_all_pages_for_recreation();
        return PMC_NOTHING;
    }
    case PP_OFFER_CONTRACT:
    case PP_NEGOTIATE_EXTENSION:
        return open_contract_page(player_id,
                                  command == PP_NEGOTIATE_EXTENSION ? CONTRACT_OFFER::KIND_EXTENSION
                                                                    : CONTRACT_OFFER::KIND_NEW,
                                  CV_CONTRACT_OFFER);
    case PP_COMPARE:
        return open_player_search_page(PLAYER_SEARCH_TAB_COMPARISON, player_id, 0);
    default:
        return PMC_NOTHING;
    }
}
