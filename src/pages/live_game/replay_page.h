// replay_page.h - REPLAY_PAGE, the full-screen page that plays a stored
// replay back play by play: the broadcast view of each recorded play with
// its lines, sounds and ball flight, the game's final box score and the
// game-screen options. Every value shown comes from the replay's plays.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/app_framework.h"
#include "pages/player_drop.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/style_set.h"

class FOLDER;
class GAME_REPLAY;
class GAME_REPLAY_ENTRY;
class PANEL_FRAME;
class PARK;
class TEAM;
class WM_BUTTON;
class WM_GRID;
class WM_SCRIPT;

// The view modes, which are also the tabs' item ids.
enum REPLAY_VIEW : int32_t {
    REPLAY_VIEW_BROADCAST = 1,
    REPLAY_VIEW_BOX_SCORE = 2,
    REPLAY_VIEW_OPTIONS = 3,
};

enum REPLAY_COMMAND : int32_t {
    REPLAY_COMMAND_LEAVE = 2,
    REPLAY_COMMAND_AT_BAT = 7,
    REPLAY_COMMAND_INNING = 70,
    REPLAY_COMMAND_HALF_INNING = 71,
    REPLAY_COMMAND_LAST_PLAY = 73,
    REPLAY_COMMAND_JUMP_TO_INNING = 80,   // + the inning, 1..9 (up to 90)
    REPLAY_OPTION_GAME_SOUND = 220,
    REPLAY_COMMAND_SAVE = 222,
    REPLAY_COMMAND_SAVE_NAME_OK = 223,
    REPLAY_COMMAND_SAVE_NAME_CANCEL = 224,
    REPLAY_COMMAND_SAVE_REPLACE = 228,    // "OK" of the question before a replay is replaced
    REPLAY_COMMAND_CONTINUE_PROMPT = 300,
    REPLAY_COMMAND_PAUSE_AFTER_PLAY = 301,
};

// The help id of the saved-replay box, and of the boxes opened with 0.
constexpr int32_t HELP_REPLAY_SAVED_AS = 30000075;

// Set while a replay page has been built and not deleted: the field
// overlay then takes marker drops.
extern bool replay_page_open;

class REPLAY_PAGE : public WM_PAGE_BASE, public APP_FRAMEWORK, public PLAYER_DROP_TARGET {
public:
    static constexpr int MARKERS = 15;
    static constexpr int COMPACT_MARKERS = 22;
    static constexpr int JUMP_BUTTONS = 10;
    static constexpr int LINEUP_ROWS = 9;

    // Takes the replay over and installs itself in area 3 (the manager owns
    // it from then on); builds no widget.
    REPLAY_PAGE(PAGE_MANAGER *page_manager, std::unique_ptr<GAME_REPLAY> replay, int32_t play_index,
                int32_t view_mode);
    ~REPLAY_PAGE() override;

    void create(PAGE_MANAGER *page_manager) override;
    using WM_PAGE_BASE::create_page;
    void create_page();
    int monitor() override;
    // The command dispatcher (replay_page_commands.cpp).
    int handle(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra) override;
    int handle_page(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra);
    // A marker dropped on the field overlay moves the park's point.
    int handle_player_drop(WM_BUTTON *button, WM_SCREEN_OBJECT *target, int32_t player_id,
                           intptr_t value, intptr_t data, int dx, int dy) override;

    // ---- the views of the broadcast mode (replay_page_views.cpp)
    void create_scoreboard();
    void create_matchup_view();
    void create_field_view();
    void refresh_scoreboard();
    // ---- the controls (replay_page_controls.cpp)
    void create_replay_controls();
    void update_advance_buttons(bool force);
    void create_options_view();

    // The replay's last play has had all its lines shown.
    bool at_replay_end() const { return replay_finished != 0; }
    GAME_REPLAY *get_replay() const { return replay.get(); }
    // The field's size on a content area: the largest 4:3 picture in the
    // room beside the left column and above the side panel.
    static void field_size_for(int content_width, int content_height, int *width, int *height);
    // The play-by-play rows: larger on a large screen.
    static int pbp_row_height(bool large) { return large ? 19 : 15; }
    static int pbp_visible_rows(int box_height, bool large) { return (box_height - 24) / pbp_row_height(large); }

    std::unique_ptr<GAME_REPLAY> replay;
    int32_t play_index = 0;
    GAME_REPLAY_ENTRY *current_play = nullptr;
    uint8_t teams_known = 0;
    TEAM *teams[2] = {};
    PARK *park = nullptr;
    int32_t view_mode = REPLAY_VIEW_BROADCAST;
    uint8_t large_screen = 0;
    uint8_t playing_play = 0;
    uint8_t waiting_for_continue = 0;
    uint8_t show_advance_controls = 1;
    uint8_t replay_finished = 0;
    int32_t line_index = -1;
    int32_t line_delay_ms = 0;
    uint64_t last_line_tick = 0;
    int32_t crowd_volume = 0;
    // The current play's crowd level with its lines' increments; the
    // stored play keeps its own, so a save writes what was recorded.
    int32_t crowd_level = 0;
    uint64_t last_volume_tick = 0;
    uint64_t last_ball_tick = 0;
    int32_t ball_step_ms = 0;
    int32_t ball_direction = 0;
    double ball_slope = 0;
    double ball_x_accumulator = 0, ball_y_accumulator = 0;
    double ball_x = 0, ball_y = 0;   // on the 640 x 480 picture
    int32_t field_width = 640, field_height = 480;
    double field_scale_x = 1, field_scale_y = 1;
    WM_STYLE_SET pbp_style;          // a copy of the skin's "PBP_TEXT"

    // Widget references point into the tree, which owns the widgets; every
    // build forgets them first.
    PANEL_FRAME *frame = nullptr;
    WM_SCREEN_OBJECT *field_view = nullptr;
    WM_SCREEN_OBJECT *field_overlay = nullptr;
    WM_SCRIPT *ball_marker = nullptr;
    WM_SCREEN_OBJECT *player_markers[MARKERS] = {};
    WM_SCREEN_OBJECT *compact_markers[COMPACT_MARKERS] = {};
    WM_SCREEN_OBJECT *side_panel = nullptr;
    WM_BUTTON *continue_button = nullptr;
    WM_BUTTON *jump_buttons[JUMP_BUTTONS] = {};
    WM_BUTTON *at_bat_button = nullptr;
    WM_BUTTON *half_inning_button = nullptr;
    WM_BUTTON *inning_button = nullptr;
    WM_SCRIPT *jump_label = nullptr;
    WM_SCREEN_OBJECT *pbp_box = nullptr;
    WM_GRID *pbp_grid = nullptr;
    WM_BUTTON *continue_prompt = nullptr;
    WM_SCRIPT *inning_label = nullptr;
    WM_SCRIPT *count_values[3] = {};          // balls, strikes, outs
    WM_SCRIPT *team_cells[2] = {};            // the abbreviations
    WM_SCRIPT *inning_cells[2][9] = {};
    WM_SCRIPT *total_cells[2][3] = {};        // R, H, E
    WM_SCRIPT *lineup_heading = nullptr;
    WM_BUTTON *lineup_buttons[LINEUP_ROWS] = {};
    WM_SCRIPT *lineup_positions[LINEUP_ROWS] = {};
    WM_SCREEN_OBJECT *save_dialog = nullptr;  // on the dialog stack while open
    std::string pending_file;                 // the name waiting for the replace question

private:
    void forget_widgets();
    // replay_page_loop.cpp
    int run_replay_loop();
    int wait_for_continue();
    void play_lines();
    void show_lines_at_once();
    void show_one_line();
    void start_ball(const GAME_REPLAY_ENTRY &play);
    void step_crowd_volume();
    void step_ball();
    void place_ball();
    void start_crowd_loops();
    void end_play_display();
    void take_play(int32_t index);
    // replay_page_commands.cpp
    int start_play();
    int move_to_next(intptr_t command);
    int jump_to_inning(int inning);
    int leave_replay();
    int switch_tab(int32_t mode);
    void open_save_dialog();
    void close_save_dialog();
    int save_as(bool replace_confirmed);
    void attach_box_score();
    int apply_option(WM_SCREEN_OBJECT *source, intptr_t command);
    // The box score in a browser panel; false when it could not be shown.
    bool create_box_score();
};

// Loads the ".rpl" file of the folder into a new replay, hides areas 0, 1
// and 2 and installs the page on its first play in the broadcast view;
// 11. A file that cannot be read (or holds no play) shows "This replay
// could not be loaded!" and opens nothing; 0.
int open_replay_page(PAGE_MANAGER *manager, const FOLDER &folder, const char *file_name);

// A message box with "Help" (help_id; 0 gives HELP_REPLAY_SAVED_AS) and
// "OK" over the page's area; the title and text are taken over.
class VOND_STRING;
void show_replay_help_ok_box(int32_t help_id, WM_PAGE_BASE *page, VOND_STRING &title,
                             VOND_STRING &text);

// The replay page shown in area 3, or null.
REPLAY_PAGE *current_replay_page(PAGE_MANAGER *manager);
