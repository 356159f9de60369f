// game_page.h - GAME_PAGE, the full-screen page of one game played pitch by
// pitch: the pre-game screen, the tabbed views of the running game, the
// profiles of its players and, after the last out, the box score with the
// recap editor. Every change of view makes a new page that takes the game
// over; the page manager deletes the old one.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/app_framework.h"
#include "news/mail/mailbox_queries.h"
#include "pages/player_drop.h"
#include "platform/image.h"
#include "platform/ptr_array.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/style_set.h"
#include "utilities/system_routines.h"

class GAME;
class SHORT_BATTING_STATS;
class SCHEDULED_GAME;
class PANEL_FRAME;
class WM_BUTTON;
class WM_GRID;
class WM_LIST_BOX;
class WM_MENU;
class WM_SCRIPT;

// The views of game mode (view_id while player_id is 0).
enum GAME_VIEW : int32_t {
    GAME_VIEW_BROADCAST = 0,
    GAME_VIEW_WEBCAST = 1,
    GAME_VIEW_BOX_SCORE = 2,
    GAME_VIEW_GAME_LOG = 3,
    GAME_VIEW_AWAY_LINEUP = 4,
    GAME_VIEW_HOME_LINEUP = 5,
    GAME_VIEW_OPTIONS = 7,
    GAME_VIEW_TEAM_STATS = 8,
    GAME_VIEW_NETWORK = 9,
};

// The page's command ids that this class acts on itself.
enum GAME_PAGE_COMMAND : int32_t {
    GAME_COMMAND_LEAVE = 2,
    GAME_COMMAND_START = 3,
    GAME_COMMAND_RETURN = 5,
    GAME_COMMAND_CANCEL = 6,
    GAME_COMMAND_QUICK_INNING = 70,
    GAME_COMMAND_QUICK_HALF_INNING = 71,
    GAME_COMMAND_AT_BAT = 72,
    GAME_COMMAND_QUICK_GAME = 73,
    GAME_COMMAND_SAVE_AND_LEAVE = 74,
    GAME_COMMAND_LEAVE_REAL_TIME = 75,
    GAME_COMMAND_QUICK_UNTIL_RISP = 76,
    GAME_COMMAND_QUICK_TO_INNING = 80,    // + the inning, 2..9
    GAME_COMMAND_SHORTLIST_ADD = 201,
    GAME_COMMAND_SHORTLIST_REMOVE = 202,
    GAME_COMMAND_RECAP_EDIT = 217,
    GAME_COMMAND_RECAP_TEXT = 218,
    GAME_COMMAND_RECAP_HEADLINE = 219,
    GAME_COMMAND_SCOUT_AGENCY = 220,
    GAME_COMMAND_SAVE_REPLAY = 222,
    GAME_COMMAND_REPLAY_NAME_OK = 223,
    GAME_COMMAND_REPLAY_NAME_CANCEL = 224,
    GAME_COMMAND_REPLAY_REPLACE = 228,    // "OK" of the question before a replay is replaced
    GAME_COMMAND_RECAP_AS_NEWS = 250,
    GAME_COMMAND_WIDGET_MINIMISE = 251,   // extra: the widget number
    GAME_COMMAND_WIDGET_MAXIMISE = 252,
    GAME_COMMAND_WIDGET_CLOSE = 253,
    GAME_COMMAND_CONFIGURE_SCREEN = 254,
    GAME_COMMAND_PLAYER_SUB_VIEW = 262,   // extra: the profile view's sub-view
    GAME_COMMAND_PAUSE_AFTER_PLAY = 301,
    GAME_COMMAND_OPEN_PLAYER = -1005,
    GAME_COMMAND_OPEN_MESSAGE = -1009,    // extra: the message id
    GAME_COMMAND_SCOUT_FIRST = 2000000,   // + the scout's coach id: the views show his report
    GAME_COMMAND_SCOUT_ASSIGN = 3000000,  // + the scout's coach id: he looks at the player
    GAME_COMMAND_SCOUT_NOW = 4000000,     // + the scout's coach id: his report, made today
};

// Slots of GAME_PAGE::quick_play_buttons: the "Quick-Play to..." buttons
// sit at their inning (2..9), the others around them.
enum QUICK_PLAY_SLOT : int {
    QUICK_PLAY_INNING = 0,
    QUICK_PLAY_UNTIL_RISP = 10,
    QUICK_PLAY_HALF_INNING = 11,
    QUICK_PLAY_AT_BAT = 12,
    QUICK_PLAY_GAME = 13,
    QUICK_PLAY_LEAVE = 14,
};

constexpr int32_t PLAYER_VIEW_MESSAGES = 24;
constexpr int32_t PLAYER_VIEW_REPORT_PAGE = 25;

// The page's game goes with its options (delete_game_and_options); the
// GAME destructor saves the replay.
struct GAME_DELETER {
    void operator()(GAME *game) const;
};
using OWNED_GAME = std::unique_ptr<GAME, GAME_DELETER>;

// The play-by-play voice; released with the record.
struct SPEECH_VOICE {
    SPEECH_VOICE_HOLDER holder;
    SPEECH_VOICE() = default;
    ~SPEECH_VOICE() { release_speech_voice(&holder); }
    SPEECH_VOICE(const SPEECH_VOICE &) = delete;
    SPEECH_VOICE &operator=(const SPEECH_VOICE &) = delete;
};

// Makes the voice; null when the engine or the sound is missing. Tests put
// in a maker of their own.
using SPEECH_VOICE_MAKER = std::unique_ptr<SPEECH_VOICE> (*)();
std::unique_ptr<SPEECH_VOICE> create_game_page_voice();
void set_speech_voice_maker(SPEECH_VOICE_MAKER maker);   // null: the real one
SPEECH_VOICE_MAKER speech_voice_maker();

// The help the page's F1 opens: the page name ("recaps" or "live_game") and
// the topic (the view). Installed by the help; without it F1 does nothing.
using GAME_PAGE_HELP_OPENER = void (*)(const char *help_page, int32_t topic);
void set_game_page_help_opener(GAME_PAGE_HELP_OPENER opener);
GAME_PAGE_HELP_OPENER game_page_help_opener();

class GAME_PAGE : public WM_PAGE_BASE, public APP_FRAMEWORK, public PLAYER_DROP_TARGET {
public:
    static constexpr int SCOREBOARD_CELLS = 33;
    static constexpr int COMMAND_BUTTONS = 10;
    static constexpr int QUICK_PLAY_BUTTONS = 16;
    static constexpr int MARKERS = 15;
    static constexpr int DISTANCE_LABELS = 7;
    static constexpr int LINEUP_ROWS = 10;

    // The page of area 3 for a view and a player (0: game mode). Builds no
    // widget: the page manager calls create_page once the page is installed.
    GAME_PAGE(PAGE_MANAGER *page_manager, int32_t view, int32_t player);
    ~GAME_PAGE() override;

    int handle(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra) override;
    int monitor() override;
    void create(PAGE_MANAGER *page_manager) override;
    using WM_PAGE_BASE::create_page;
    // Builds the widgets of the current view (game_page_builder.cpp,
    // game_page_profile.cpp).
    void create_page();

    // A new page of the view and player that takes the game over, asked for
    // in this page's area; returns the code that installs it (10).
    int rebuild_with_view(int32_t view, int32_t player);
    // Hides area 3, shows areas 0, 2 and 1 again; returns 6.
    int leave_screen();
    // Hands the game over to the caller; the page then owns none.
    OWNED_GAME take_game() { return std::move(game); }

    // ---- beginning and ending the game screen (game_page_start_leave.cpp)
    // "Start Game": each human side's lineup is checked first; 10, or 0
    // with the first problem shown.
    int start_live_game();
    // "Cancel Game" before the start; 6.
    int cancel_game();
    // "LEAVE GAME" after the last out: finishes the game, posts its recap
    // and the standings; 6.
    int leave_finished_game();
    // "Save & Leave": the game file, or the day's real-time games, takes
    // the game; a failed write keeps it on screen. 0.
    int save_and_leave();
    // "Leave Game" while the day's games run in real time: they play it on; 6.
    int leave_to_real_time();
    // "Save Replay as...": the name prompt, or the word that nothing was
    // recorded yet; its "OK" saves (after asking before a replace).
    void open_replay_save_dialog();
    void close_replay_save_dialog();
    int save_replay_as(bool replace_confirmed);
    WM_SCREEN_OBJECT *replay_dialog = nullptr;   // on the dialog stack while open
    std::string pending_replay_file;

    // ---- members built with the live loop, the substitutions and the
    // out-of-town scores (game_page_pending.cpp until then)
    int handle_callback(WM_SCREEN_OBJECT *source, intptr_t extra);
    void load_player_picture();
    void create_small_field_view();
    void create_substitutions_view(int side);
    void create_live_scores_view();
    // The broadcast view's out-of-town scores, built anew or refilled in
    // place (views/out_of_town_scores.cpp); nothing outside the broadcast
    // view or with the widget hidden.
    void create_out_of_town_scores();
    // A 480 x 170 card of a real-time game or of a played scheduled game,
    // for the caller to place and own (score_cards.cpp). The statistics
    // are those of the league scores_league_id names.
    WM_SCRIPT *create_live_score_item(GAME *shown);
    WM_SCRIPT *create_final_score_item(SCHEDULED_GAME *scheduled);
    void create_field_view(bool refresh);
    void create_options_view(int with_team_stats);
    void create_quick_play_bar();
    void create_game_controls();
    void create_command_lists();
    void refresh_scoreboard();
    void show_message();
    // The player views of src/pages/player_views/: the header every view
    // starts with, the profile's first view and "Contract & Status".
    void create_player_header();
    void create_player_ratings_summary_view();
    void create_player_contract_view();
    // Ratings, scouting reports, history and the season-by-season batting,
    // pitching and fielding tables (player_views/game_page_career_views.cpp).
    void create_player_ratings_view();
    void create_player_scouting_view();
    void create_player_history_view();
    void create_player_batting_stats_view(bool real_life);
    void create_player_pitching_stats_view(bool real_life);
    void create_player_fielding_stats_view(bool career, bool real_life);

    // The webcast view's pitch panel at pitch_sequence_rect, refilled in
    // place when it exists (views/pitch_sequence_panel.cpp).
    void create_pitch_sequence_panel();
    // The webcast's defence field with the count, filled again after each
    // play (small_field_view.cpp).
    void refresh_small_field();

    // ---- the live loop (game_page_loop.cpp, game_page_pbp.cpp)
    // Steps the game from the current phase until the plate appearance is
    // over, then queues its lines for the play-by-play.
    void run_to_end_of_plate_appearance();
    // The crowd level one unit toward the game's crowd parts: up at most
    // every 60 ms, down every 150 ms.
    void step_crowd_volume();
    // The ball marker one pixel per ball_step_ms of elapsed time toward
    // the ball's landing point.
    void step_ball_animation();
    // The ball's flight from its start to its landing point: the marker's
    // text, shown, and the step time.
    void start_ball_flight();
    // The ball marker at a point of the 640 x 480 picture.
    void place_ball_marker(double x, double y);
    // Hides the play-by-play box and forgets the play's lines shown.
    void end_play_display(bool rebuild_menus);

    // ---- the controls (game_controls.cpp, views/situation_box.cpp)
    // The list of position codes for a lineup slot (0..8) of a side, its
    // code selected; not added anywhere. A choice reaches handle with the
    // page as user data and 100 + slot as the extra word.
    WM_LIST_BOX *create_position_menu(int slot, int code, int side);
    // The page's own game as the 353 x 140 situation box at (0, 0), its
    // cells kept for the scoreboard refresh; not added anywhere.
    WM_SCREEN_OBJECT *create_situation_box();

    // ---- the broadcast view (views/)
    // Rewrites the layout's positions, sizes and stretched widgets for the
    // size of the frame's content.
    void auto_layout_widgets();
    // A marker for the batter (slot -2 left-hander's box, -1 the other) or
    // a runner (0..2) at a spot of the 640 x 480 picture; null when nobody
    // is there. Not added anywhere.
    WM_SCREEN_OBJECT *create_attacking_player_marker(int x, int y, int marker_index, bool text_only);
    // A marker for the fielder at position 1..9; null when there is none.
    WM_SCREEN_OBJECT *create_defending_player_marker(int x, int y, int position, bool text_only);
    // Sizes and drops of the broadcast view's widgets and markers.
    int handle_widget_command(intptr_t command, intptr_t widget);
    int handle_player_drop(WM_BUTTON *button, WM_SCREEN_OBJECT *target, int32_t player_id,
                           intptr_t value, intptr_t data, int dx, int dy) override;

    // ---- fields (zero, false or null at construction unless said)
    int32_t scores_league_id = 0;      // the league the score cards show
    int32_t player_id = 0;             // 0: game mode
    int32_t view_section = 0;
    OWNED_GAME game;
    int32_t phase = 0;
    int32_t pbp_line_index = -1;
    int32_t pbp_line_delay = 0;
    int32_t substitution_side = 0;
    int32_t ball_animation_steps = 0;
    uint64_t pbp_line_time = 0;
    uint64_t crowd_volume_time = 0;
    int32_t ball_animation_value = 0;
    uint64_t scores_refresh_time = 0;
    int32_t field_width = 0, field_height = 0;
    int32_t ball_animation_second_value = 0;
    int32_t scores_refresh_requested = 0;
    int16_t pitch_sequence_rect[4] = {};
    double ball_position[3] = {};
    double field_scale_x = 0, field_scale_y = 0;
    uint8_t question_open = 0;
    int16_t pending_position = 0;
    PTRARRAY other_games;              // GAME references; owned by the world
    uint8_t showing_play_lines = 0;
    uint8_t replay_requested = 0;
    uint8_t waiting_to_continue = 0;
    uint8_t show_command_menus = 1;
    uint8_t continue_requested = 0;
    uint8_t recap_editing = 0;
    uint8_t recap_as_news = 1;
    // The game's play mode and each side's mound visit; every new page of
    // the game takes them over with it.
    uint8_t one_pitch_mode = 0;
    uint8_t mound_visit_used[2] = {};
    uint8_t end_handled = 0;           // the box score and logs of the end are written

    // Widget references point into the tree, which owns the widgets; every
    // build forgets them first.
    WM_SCREEN_OBJECT *field_overlay = nullptr;
    WM_SCREEN_OBJECT *field_area = nullptr;
    WM_SCREEN_OBJECT *controls_panel = nullptr;
    WM_BUTTON *continue_button = nullptr;
    WM_SCREEN_OBJECT *scoreboard_cells[SCOREBOARD_CELLS] = {};
    WM_BUTTON *command_buttons[COMMAND_BUTTONS] = {};
    WM_BUTTON *quick_play_buttons[QUICK_PLAY_BUTTONS] = {};
    WM_BUTTON *mode_button = nullptr;
    WM_BUTTON *replay_button = nullptr;
    WM_GRID *pbp_grid = nullptr;
    WM_SCREEN_OBJECT *pbp_panel = nullptr;
    WM_SCREEN_OBJECT *pitch_sequence_panel = nullptr;
    WM_SCREEN_OBJECT *small_field_box = nullptr;
    WM_SCRIPT *ball_marker = nullptr;
    WM_SCREEN_OBJECT *marker_pictures[MARKERS] = {};
    WM_SCREEN_OBJECT *marker_texts[MARKERS] = {};
    WM_SCRIPT *distance_labels[DISTANCE_LABELS] = {};
    WM_LIST_BOX *infield_menu = nullptr;
    WM_LIST_BOX *outfield_menu = nullptr;
    WM_SCRIPT *defense_label = nullptr;
    WM_SCREEN_OBJECT *lineup_position_cells[LINEUP_ROWS] = {};
    WM_SCREEN_OBJECT *scores_panel = nullptr;
    WM_BUTTON *lineup_player_buttons[LINEUP_ROWS] = {};
    WM_STYLE_SET pbp_style;            // a copy of the skin's "PBP_TEXT"
    int32_t ball_hit_zone = 0;
    PANEL_FRAME *frame = nullptr;
    int32_t view_id = 0;
    // The layout of a player view (src/pages/player_views/): the header's
    // column, its rows and the cursor the view places its parts at; the
    // menus of the view being built.
    static constexpr int VIEW_MENUS = 4;
    int32_t header_width = 0;
    int32_t header_rows = 0;
    int32_t view_x = 0, view_y = 0;
    WM_MENU *view_menus[VIEW_MENUS] = {};
    IMAGE player_picture;
    PTRARRAY player_messages;          // MAIL_MESSAGE references; the database owns them
    int32_t selected_message = 0;      // 0: pick the newest; -1: none
    int32_t message_filter = MESSAGE_FILTER_ALL;
    WM_SCREEN_OBJECT *message_list = nullptr;
    WM_SCREEN_OBJECT *player_list = nullptr;   // the roster list of views 4 and 5
    WM_SCREEN_OBJECT *message_panel = nullptr;
    int16_t stretch_widgets[3] = {};
    int32_t player_view_layout[4] = {};
    std::unique_ptr<SPEECH_VOICE> speech;

    // The ball's flight: ball_position holds its current point (x, y) on
    // the 640 x 480 picture; the start and landing point are the game's
    // ball_flight.
    int32_t ball_step_ms = 0;          // milliseconds per pixel
    int32_t ball_direction = 0;        // octant 1..8; 0 not chosen yet
    double ball_slope = 0;
    double ball_x_accumulator = 0, ball_y_accumulator = 0;
    uint64_t ball_tick = 0;            // 0: the flight's first step is due
    bool ball_flying = false;          // a flight was started and may move

    // The plate appearances against the pitcher of widget 6, gathered once
    // per pitcher and stored-line count: the page rebuilds after every
    // plate appearance (views/player_info_widgets.cpp). The players own them.
    int32_t opponent_lines_pitcher = -1;
    size_t opponent_lines_count = 0;
    std::vector<SHORT_BATTING_STATS *> opponent_lines;

    // The recap editor's widgets while it is open.
    WM_SCREEN_OBJECT *recap_headline_edit = nullptr;
    WM_SCREEN_OBJECT *recap_text_box = nullptr;

private:
    void forget_widgets();
    // game_page_loop.cpp
    int handle_end_of_game();
    int wait_for_continue();
    void show_last_play_again();
    bool take_command_key(int *code);
    void run_phase_machine();
    void run_phase_five(bool nobody_human);
    void step_out_of_town_scores();
    // game_page_builder.cpp
    void create_game_mode();
    bool check_lineups();
    void add_scouting_menu(bool with_report_dates);
    void create_box_score_view();
    void create_recap_editor(int top, int content_height);
    void create_game_log_view();
    // game_page_profile.cpp
    void create_player_profile();
    void create_player_messages_view();
    int take_keys();
    // game_page_profile_commands.cpp: the commands only a profile page
    // obeys; false for any other, *code the page manager's code.
    bool handle_profile_command(intptr_t command, intptr_t extra, int *code);
    // The loop's own commands: the continue prompt, "Continue" and At Bat.
    int handle_live_command(intptr_t command);
};

// One step of the play-by-play of the current play: the next line when its
// time has come (every line at once at the "Instant" speed), its sounds,
// the crowd and the ball. Interactive: after the last line the continue
// button shows and the page waits. Otherwise each call runs one
// application frame. True while lines remain to be shown.
bool game_page_pbp_step(GAME_PAGE *page, bool interactive);

// The game page shown in area 3, or null.
GAME_PAGE *current_game_page(PAGE_MANAGER *manager);
