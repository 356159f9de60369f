// replay_page.cpp - the replay page's life: the opener, construction on a
// replay taken over, the build of each view mode, the box score tab and the
// field markers' drops.
#include "pages/live_game/replay_page.h"

#include <cmath>

#include "app/app_state.h"
#include "engine/commentary/game_sound.h"
#include "engine/game_replay.h"
#include "engine/replay_recording.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/park.h"
#include "pages/live_game/play_timing.h"
#include "panels/browser_panel/browser_panel.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/script.h"
#include "pages/live_game/game_page_widgets.h"
#include "platform/main_window.h"
#include "utilities/game_random.h"
#include "utilities/program_log.h"

// Set when create_page builds a page and cleared by the page's destructor. handle_player_drop
// ignores drops while it is false.
bool replay_page_open = false;

namespace {

constexpr int LARGE_SCREEN_WIDTH = 1024, LARGE_SCREEN_HEIGHT = 800;
constexpr int LARGE_PBP_FONT_SIZE = 17;
constexpr int STRIP_HEIGHT = 32;
constexpr int LEFT_COLUMN = 357, SIDE_PANEL_ROOM = 122;

// Both stored full names must still be the teams' names, or the replay
// comes from another league (or an older one) and shows what it stored.
bool find_known_teams(const GAME_REPLAY &replay, TEAM **teams)
{
    // The teams are filled in as each side matches, so a false result can leave the away team set.
    // Callers must use the array only after true. An id of 0 or below counts as unknown.
    const DATABASE *database = app_state.database;
    if (!database)
        return false;
    const int32_t ids[2] = {replay.away_team_id, replay.home_team_id};
    for (int side = 0; side < 2; ++side) {
        TEAM *team = ids[side] > 0 ? database->get_team(ids[side]) : nullptr;
        if (!team || team->get_name_copy(true) != replay.team_names[side])
            return false;
        teams[side] = team;
    }
    return true;
}

// With unknown teams the stored park id is not trusted to mean the same park, so the database's
// first park stands in. The result is null only without a database or without parks.
PARK *replay_park(const GAME_REPLAY &replay, bool teams_known)
{
    DATABASE *database = app_state.database;
    if (!database)
        return nullptr;
    PARK *park = teams_known ? database->get_park(replay.park_id) : nullptr;
    if (!park && database->parks.count() > 0)
        park = database->parks.get(0);
    return park;
}

bool write_text_file(const FOLDER &folder, const char *name, const char *text, size_t length)
{
    std::unique_ptr<DATA_FILE> file = open_data_file(folder, name, DATA_FILE_WRITE, 0);
    if (!file)
        return false;
    const bool written = file->write(text, static_cast<int32_t>(length)) == static_cast<int32_t>(length);
    // The close comes first in the condition, so the file is closed even after a short write.
    // Success needs both the full length written and a good close.
    return close_data_file(file) && written;
}

}   // namespace

// Takes the replay over. current_play points into its entries and so is valid only while the page
// holds the replay. An index outside the entries sets no current play.
REPLAY_PAGE::REPLAY_PAGE(PAGE_MANAGER *page_manager, std::unique_ptr<GAME_REPLAY> taken,
                         int32_t index, int32_t mode)
    : WM_PAGE_BASE(page_manager, AREA_LIVE_GAME, 0), replay(std::move(taken)), play_index(index),
      view_mode(mode)
{
    install(0);
    if (replay && index >= 0 && index < replay->entries.count())
        current_play = replay->entries.get(index);
    if (replay) {
        // A separate array keeps a half-filled result of find_known_teams out of the page's own
        // teams.
        TEAM *found[2] = {};
        teams_known = find_known_teams(*replay, found) ? 1 : 0;
        if (teams_known) {
            teams[0] = found[0];
            teams[1] = found[1];
        }
        park = replay_park(*replay, teams_known != 0);
        if (current_play)
            crowd_level = current_play->crowd_excitement;
        // False asks for the day picture, which matches the day points that handle_player_drop
        // moves.
        if (park)
            park->load_picture(false);
    }
    pbp_style.copy_from(*get_style_set(nullptr, "PBP_TEXT"));
    // Both sizes must be exceeded: 1280 x 800 keeps the normal font, 1280 x 1024 gets the large
    // one.
    if (get_screen_width(0) > LARGE_SCREEN_WIDTH && get_screen_height(0) > LARGE_SCREEN_HEIGHT) {
        pbp_style.font_x_sz = pbp_style.font_y_sz = LARGE_PBP_FONT_SIZE;
        large_screen = 1;
    }
}

REPLAY_PAGE::~REPLAY_PAGE()
{
    close_save_dialog();
    replay_page_open = false;
}

void REPLAY_PAGE::create(PAGE_MANAGER *)
{
    create_page();
}

// Clears pointers and deletes nothing. create_page calls it before building, so widgets that the
// new view mode does not make stay null, and code such as handle_player_drop can test for them.
void REPLAY_PAGE::forget_widgets()
{
    frame = nullptr;
    field_view = field_overlay = side_panel = pbp_box = nullptr;
    ball_marker = jump_label = inning_label = lineup_heading = nullptr;
    continue_button = at_bat_button = half_inning_button = inning_button = continue_prompt = nullptr;
    pbp_grid = nullptr;
    // Loops by reference to the pointer; a plain copy would leave the array unchanged.
    for (WM_SCREEN_OBJECT *&marker : player_markers)
        marker = nullptr;
    for (WM_SCREEN_OBJECT *&marker : compact_markers)
        marker = nullptr;
    for (WM_BUTTON *&button : jump_buttons)
        button = nullptr;
    for (int side = 0; side < 2; ++side) {
        team_cells[side] = nullptr;
        for (WM_SCRIPT *&cell : inning_cells[side])
            cell = nullptr;
        for (WM_SCRIPT *&cell : total_cells[side])
            cell = nullptr;
    }
    for (WM_SCRIPT *&value : count_values)
        value = nullptr;
    for (int row = 0; row < LINEUP_ROWS; ++row) {
        lineup_buttons[row] = nullptr;
        lineup_positions[row] = nullptr;
    }
}

// Finds the largest 4:3 picture in the room left by the left column and the side panel. Content of
// 1400 x 700 leaves 1043 x 578, and the height gives 771 x 578. Content of 1000 x 700 leaves only
// 643 in width, too little for 771, so the width decides and gives 643 x 482.
void REPLAY_PAGE::field_size_for(int content_width, int content_height, int *width, int *height)
{
    const int room_width = content_width - LEFT_COLUMN, room_height = content_height - SIDE_PANEL_ROOM;
    const int from_height = round_to_int(room_height * 4.0 / 3.0);
    if (from_height <= room_width) {
        *width = from_height;
        *height = room_height;
    } else {
        *width = room_width;
        *height = round_to_int(room_width * 3.0 / 4.0);
    }
}

// Builds the frame first, since the box score is placed in frame->content(), and then the widgets
// of the one view in view_mode. Without a replay it returns before touching anything.
void REPLAY_PAGE::create_page()
{
    if (!replay)
        return;
    forget_widgets();
    // Direction 0 means that no octant is chosen, so a ball flight starts afresh on the new
    // widgets.
    ball_direction = 0;
    replay_page_open = true;

    PANEL_FRAME_TAB tabs[3];
    init_panel_frame_tab(&tabs[0], "RUV Broadcast Replay", 0, REPLAY_VIEW_BROADCAST);
    init_panel_frame_tab(&tabs[1], "Options", 0, REPLAY_VIEW_OPTIONS);
    init_panel_frame_tab(&tabs[2], "Final Box Scores", 0, REPLAY_VIEW_BOX_SCORE);
    const int page_width = area_width(), page_height = area_height();
    frame = new PANEL_FRAME(current_skin, 4, 2, page_width - 3 - 4, page_height - 36 - 2, "", tabs, 3,
                            view_mode, PANEL_FRAME_HOLDER_IN_TITLE_ROW, nullptr, page_owner_callback, 0);
    add_child(frame, true);
    frame->add_holder_object(make_panel_button("Save Replay as...", REPLAY_COMMAND_SAVE));
    if (view_mode == REPLAY_VIEW_BROADCAST) {
        auto *pause = new WM_CHECK_BOX(REPLAY_COMMAND_PAUSE_AFTER_PLAY, page_owner_callback, 0, 0,
                                       get_style_set(nullptr, "GAME_CHECK_BOX"), "Pause after each play");
        pause->set_checked(app_state.local_user.pause_after_each_play != 0);
        frame->add_holder_object(pause);
    }
    frame->set_title(replay->title.c_str());
    // The strip covers the last 32 rows, ends included: on a page 768 high, rows 736 to 767.
    add_child(new WM_SCRIPT(get_style_set(nullptr, "REPLAY_STRIP"), 0, page_height - STRIP_HEIGHT,
                            page_width - 1, page_height - 1, ""),
              true);

    if (view_mode == REPLAY_VIEW_OPTIONS) {
        // A broadcast view without a current play matches none of these branches. It gets the
        // frame and the strip alone, and the crowd still starts.
        create_options_view();
    } else if (view_mode == REPLAY_VIEW_BROADCAST && current_play) {
        create_scoreboard();
        create_matchup_view();
        create_field_view();
        create_replay_controls();
        update_advance_buttons(false);
        refresh_scoreboard();
    } else if (view_mode == REPLAY_VIEW_BOX_SCORE && !create_box_score()) {
        return;   // no box score: no crowd either
    }
    // Must come before start_crowd_loops, which takes both channel volumes from it.
    crowd_volume = replay->crowd_base;
    start_crowd_loops();
}

// Prefers the box score text stored in the replay, written to temp.html in the box scores folder.
// With no stored text it shows the league's own file, such as game_box_512.html for game 512.
// Returns false without a folder, on a failed write or when the browser cannot be made.
bool REPLAY_PAGE::create_box_score()
{
    const DATABASE *database = app_state.database;
    const FOLDER *folder = database ? database->box_scores_folder.get() : nullptr;
    if (!folder) {
        return false;
    }
    std::string file = "game_box_" + std::to_string(replay->game_id) + ".html";
    if (!replay->description.is_empty()) {
        file = "temp.html";
        if (!write_text_file(*folder, file.c_str(), replay->description.c_str(), replay->description.length())) {
            return false;
        }
    }
    WM_SCREEN_OBJECT *content = frame->content();
    auto *panel = new BROWSER_PANEL(*folder, static_cast<int16_t>(content->width - 1),
                                    static_cast<int16_t>(content->height - 1), frame, 0, 1, 0, file);
    // The panel is checked before it is added, so on failure it can be deleted here and the
    // content never holds it.
    if (!panel->get_browser()) {
        delete panel;
        error_msgbox("REPLAY_PAGE::create_page - unable to create browser_panel");
        return false;
    }
    content->add_child(panel, true);
    return true;
}

void REPLAY_PAGE::start_crowd_loops()
{
    GAME_SOUND *sound = game_sound();
    if (!sound || !sound->can_play() || !app_state.local_user.game_sound)
        return;
    // A channel already playing keeps its loop: play_sound drops the request.
    sound->play_sound(1, crowd_volume, true);
    // Channel 2 plays the same crowd 20 below channel 1: a volume of 70 gives 50.
    sound->play_sound(2, round_to_int(crowd_volume - 20.0), true);
}

// Accepts a drop only on the field overlay of an open broadcast view with a park. It returns
// PMC_NOTHING on success as well; the redraw comes from mark_area_changed.
int REPLAY_PAGE::handle_player_drop(WM_BUTTON *, WM_SCREEN_OBJECT *target, int32_t, intptr_t value,
                                    intptr_t, int dx, int dy)
{
    if (!replay_page_open || !replay || view_mode != REPLAY_VIEW_BROADCAST || !field_overlay
        || target != field_overlay || !park)
        return PMC_NOTHING;
    // Moves the point in the database's park itself, not in a copy, so the new spot outlasts this
    // page. The shown field size is needed to convert the drag to picture pixels.
    if (!move_park_marker_point(park->day, value, dx, dy, field_width, field_height))
        return PMC_NOTHING;
    mark_area_changed();
    return PMC_NOTHING;
}

int open_replay_page(PAGE_MANAGER *manager, const FOLDER &folder, const char *file_name)
{
    if (!manager || manager->area_count <= AREA_LIVE_GAME)
        return PMC_NOTHING;
    // Loaded before any area is hidden, so a file that fails to load shows the message and leaves
    // the screen as it was.
    std::unique_ptr<GAME_REPLAY> replay = load_replay_file(folder, file_name);
    if (!replay) {
        error_msgbox("This replay could not be loaded!");
        return PMC_NOTHING;
    }
    for (int k : {AREA_TOP_BAR, AREA_BOTTOM_BAR, AREA_CONTENT})
        manager->areas[k].root->hide(false, true);
    new REPLAY_PAGE(manager, std::move(replay), 0, REPLAY_VIEW_BROADCAST);   // the manager owns it
    manager->areas[AREA_LIVE_GAME].root->show(false);
    return PMC_CROSS_FADE;
}

// Returns null when the live game area is missing or hidden, or when the page in it is of another
// type, which the dynamic_cast turns into null. Callers must expect that.
REPLAY_PAGE *current_replay_page(PAGE_MANAGER *manager)
{
    if (!manager || manager->area_count <= AREA_LIVE_GAME
        || !manager->areas[AREA_LIVE_GAME].root->visible)
        return nullptr;
    return dynamic_cast<REPLAY_PAGE *>(area_page(manager, AREA_LIVE_GAME));
}
