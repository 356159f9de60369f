// options_view.cpp - the game options panel: for each side who decides
// offense, baserunning, pitching, defense and substitutions, then the
// game's rules, the screen's presentation and the background simulation;
// and the effect of each list's choice on the game, its options and the
// user's defaults for the next game.
#include "pages/live_game/views/options_view.h"

#include <cctype>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "engine/commentary/game_sound.h"
#include "engine/game.h"
#include "engine/game_lifecycle.h"
#include "engine/game_parts.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/park.h"
#include "pages/live_game/game_page.h"
#include "panels/widgets/grid_builders.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/text_edit.h"
#include "ui/toolkit/widget_drawing.h"
#include "utilities/text_routines.h"

namespace {

// A list box made by make_list() is four pixels lower than its row (20 - 4 = 16), and the grid
// starts where the title ends, at 28.
constexpr int OPTIONS_ROW_HEIGHT = 20, SPACER_HEIGHT = 8, OPTIONS_TITLE_BOTTOM = 28;

// One entry of a list. The text is borrowed, so the string behind it has to live until the list
// box has been filled.
struct ITEM {
    const char *text;
    intptr_t value;
};

// Builds the panel's grid row by row; each row sets its own columns.
class OPTION_ROWS {
public:
    OPTION_ROWS(GAME_PAGE &page, WM_GRID *grid) : page(page), grid(grid) {}

    // Uses one column over the whole row. The row counter moves on even when the grid returns no
    // cell, so later rows keep their numbers.
    void heading(const char *text, const char *style_name)
    {
        const int16_t one[1] = {1};
        grid->set_column_widths(1, one);
        if (WM_SCRIPT *cell = grid->set_cell_text(0, row++, text, skin_style_set(style_name)))
            cell->label_flags &= ~(LABEL_LEFT | LABEL_RIGHT);   // centred
    }

    void spacer()
    {
        const int16_t one[1] = {1};
        grid->set_column_widths(1, one);
        // The row height is a setting of the grid that stays in force, so it is lowered for this
        // one row and put back right after. Without the second call the lists below would be 8
        // high as well.
        grid->set_row_height(SPACER_HEIGHT);
        grid->set_cell_text(0, row++, " ", skin_style_set("BLANK"));
        grid->set_row_height(OPTIONS_ROW_HEIGHT);
    }

    // A labelled list; the list when it went in.
    WM_LIST_BOX *list(const char *label, int32_t command, int side, const ITEM *items, int count,
                      intptr_t selected, bool enabled)
    {
        const int16_t two[2] = {1, 1};
        grid->set_column_widths(2, two);
        // The label goes in without moving the row counter; put() then fills column 1 of the same
        // row and moves on.
        grid->set_cell_text(0, row, label, skin_style_set("VERDANA_BLUE_BOLD"));
        WM_LIST_BOX *made = make_list(command, side, items, count, selected, enabled);
        // put() has already deleted the list box when it returns false, so the caller gets null
        // and not a dangling pointer.
        return put(1, made) ? made : nullptr;
    }

    // A list over the whole row.
    WM_LIST_BOX *full_list(int32_t command, const ITEM *items, int count, intptr_t selected,
                           bool enabled)
    {
        const int16_t one[1] = {1};
        grid->set_column_widths(1, one);
        WM_LIST_BOX *made = make_list(command, 0, items, count, selected, enabled);
        return put(0, made) ? made : nullptr;
    }

    // Builds the list box without placing it, so list() and full_list() can share it. Until put()
    // is called, the new object belongs to the caller.
    WM_LIST_BOX *make_list(int32_t command, int side, const ITEM *items, int count,
                           intptr_t selected, bool enabled)
    {
        auto *made = new WM_LIST_BOX(skin_style_set("DIALOG_LIST_BOX_ITEM"), skin_style_set("DIALOG_LIST_BOX_POPUP"),
                                     skin_style_set("DIALOG_LIST_BOX_READOUT"), 0, 0, 99, OPTIONS_ROW_HEIGHT - 4,
                                     page_owner_callback, command, side,
                                     skin_style_set("DIALOG_LIST_BOX_ITEM_ALTERNATE"));
        for (int i = 0; i < count; ++i)
            made->append_item(items[i].text, items[i].value);
        // The choice is found by its value, not by its position, and so has to follow the loop
        // that adds the entries. With the speeds, for example, value 6 selects the first entry,
        // "Instant".
        made->select_item_by_value(selected, true);
        made->set_enabled(enabled);
        return made;
    }

    // Hands the object over to the grid, or deletes it when the grid refuses the cell. The row
    // counter advances in both cases, and after false the pointer must not be used.
    bool put(int column, WM_SCREEN_OBJECT *object)
    {
        if (grid->set_cell(column, row++, object))
            return true;
        delete object;
        return false;
    }

    WM_TEXT_EDIT *text_entry(const char *label, int32_t command, const char *text)
    {
        const int16_t two[2] = {1, 1};
        grid->set_column_widths(2, two);
        // As in list(), label and field share a row: the counter is moved by put(), not here.
        grid->set_cell_text(0, row, label, skin_style_set("VERDANA_BLUE_BOLD"));
        auto *edit = new WM_TEXT_EDIT(command, page_owner_callback, skin_style_set("DIALOG_TEXT_EDIT"), 0, 0,
                                      99, 6, text);
        edit->notify_on_change = true;
        return put(1, edit) ? edit : nullptr;
    }

    GAME_PAGE &page;
    WM_GRID *grid;
    int row = 0;
};

// Null without a database and also when no manager is active, so callers have to test the result.
const HUMAN_MANAGER *options_view_manager()
{
    return app_state.database ? app_state.database->active_human_manager : nullptr;
}

// Without an active manager the answer is no, which leaves the commissioner's lists locked.
bool is_commissioner()
{
    const HUMAN_MANAGER *manager = options_view_manager();
    return manager && manager->is_commissioner();
}

// The human's entry: the team's own human manager, else the one playing.
std::string human_entry(const TEAM &team)
{
    const DATABASE *database = app_state.database;
    const HUMAN_MANAGER *manager =
        database && team.human_id > 0 ? database->get_human_manager(team.human_id) : nullptr;
    // This covers three cases: no database, a team with no human_id above 0, and an id for which
    // no manager is found.
    if (!manager)
        manager = options_view_manager();
    // The name is copied into the returned string within this statement, so the result doesn't
    // depend on how long the manager's own text lives.
    return manager ? manager->get_initial_and_last_name().c_str() : "";
}

// The computer's entry bears the name of the team's coach in the manager's post; the general label
// stands in when there is no database, no manager id above 0 or no such coach.
std::string computer_entry(const TEAM &team)
{
    const DATABASE *database = app_state.database;
    const COACH *manager = database && team.manager > 0 ? database->get_coach(team.manager) : nullptr;
    return manager ? manager->get_initial_and_last_name().c_str() : "Computer AI";
}

void add_side_controls(OPTION_ROWS &rows, GAME &game, int side)
{
    // A side without a team gets no rows at all, not even a heading; the next section then moves
    // up.
    TEAM *team = game.teams[side];
    if (!team)
        return;
    rows.heading((std::string(team->get_name(true).c_str()) + " Controls").c_str(), "GRID_TITLE");
    // Both names are kept in local strings because the items below point into them, and the same
    // two items serve all five lists.
    const std::string human = human_entry(*team), computer = computer_entry(*team);
    const ITEM items[2] = {{human.c_str(), 1}, {computer.c_str(), 0}};
    // Asked once for the team, so the five lists of a side are open or locked together.
    const bool enabled = may_change_team_control(team);
    const GAME_OPTIONS &options = *game.options;
    // Ties a row's label and command to the option array it shows. The array is indexed by side,
    // so the table serves the away and the home team alike.
    struct CONTROL {
        const char *label;
        int32_t command;
        const uint8_t *chosen;
    };
    const CONTROL controls[] = {
        {"Offense Strategy", GAME_OPTION_OFFENSE, options.human_offense},
        {"Baserunning", GAME_OPTION_BASERUNNING, options.human_baserunning},
        {"Pitching Strategy", GAME_OPTION_PITCHING, options.human_pitching},
        {"Defense Strategy", GAME_OPTION_DEFENSE, options.human_defense},
        {"Substitutions", GAME_OPTION_SUBSTITUTIONS, options.human_substitutions},
    };
    // The stored flag is reduced to 1 or 0 to match one of the two item values exactly; the side
    // travels with the command and comes back to apply_game_option().
    for (const CONTROL &control : controls)
        rows.list(control.label, control.command, side, items, 2, control.chosen[side] ? 1 : 0,
                  enabled);
    rows.spacer();
}

void add_general_options(OPTION_ROWS &rows, GAME &game)
{
    const LOCAL_USER &user = app_state.local_user;
    const bool pregame = game.pregame != 0;
    // A game without a schedule entry doesn't count as an exhibition, so the lists that depend on
    // this then need a commissioner.
    const bool exhibition = game.scheduled_game && game.scheduled_game->game_type == GT_EXHIBITION;
    const bool commissioner = is_commissioner();
    rows.heading("General Game Options", "VERDANA_BLACK_BOLD");
    const ITEM yes_no[] = {{"Yes", 1}, {"No", 0}};
    // Two conditions must hold: the game hasn't started, and it is an exhibition or the user is a
    // commissioner. The manager of a regular league game sees the setting but can't change it.
    rows.list("Designated Hitter", GAME_OPTION_DESIGNATED_HITTER, 0, yes_no, 2,
              game.options->uses_dh, pregame && (exhibition || commissioner));
    const ITEM warmup[] = {{"No warmup required", 0}, {"Use warmup rule", 1}};
    // Shows the user's setting rather than the game's; apply_game_option() writes the two
    // together.
    rows.list("Pitcher Warmup", GAME_OPTION_PITCHER_WARMUP, 0, warmup, 2, user.pitcher_warmup_rule,
              pregame);
    std::vector<ITEM> parks;
    const DATABASE *database = app_state.database;
    // Without a database the loop doesn't run and the list is built with no entries.
    for (int32_t i = 0; database && i < database->parks.count(); ++i) {
        const PARK *park = database->parks.get(i);
        // The items point at the names held by the database's parks, which aren't changed while
        // the panel is being built.
        parks.push_back({park->name.c_str(), park->park_id});
    }
    // Here pregame plays no part. For a commissioner's league game after the first pitch, the
    // designated hitter is locked while this list stays open.
    rows.list("Ballpark", GAME_OPTION_BALLPARK, 0, parks.data(), static_cast<int>(parks.size()),
              game.options->park_id, exhibition || commissioner);
    const ITEM photos[] = {{"No, just info ", 0}, {"Display on the field", 1}};
    rows.list("Player Photos", GAME_OPTION_PLAYER_PHOTOS, 0, photos, 2, user.show_player_photos,
              true);
    const ITEM header[] = {{"No header", 0}, {"Yes", 1}};
    rows.list("Show Field Header", GAME_OPTION_FIELD_HEADER, 0, header, 2, user.show_field_header,
              true);
    rows.spacer();
}

void add_play_by_play_options(OPTION_ROWS &rows)
{
    // Not const, because update_pbp_delay() below is given the user's settings to work on.
    LOCAL_USER &user = app_state.local_user;
    rows.heading("Play by Play Options", "VERDANA_BLACK_BOLD");
    const ITEM on_off[] = {{"Disabled", 0}, {"Enabled", 1}};
    rows.list("Game Sound", GAME_OPTION_GAME_SOUND, 0, on_off, 2, user.game_sound, true);
    // Locked while the big box is on. This mirrors apply_game_option(), which turns the animation
    // off when the big box is chosen.
    rows.list("Ball Animation", GAME_OPTION_BALL_ANIMATION, 0, on_off, 2, user.ball_animation,
              !user.big_pbp_box);
    const ITEM box[] = {{"Normal", 0}, {"Big", 1}};
    rows.list("PbP Box", GAME_OPTION_PBP_BOX, 0, box, 2, user.big_pbp_box, true);
    // The values are signed steps around 0 for "Normal" and are stored as they are, so this option
    // must not go through as_flag().
    const ITEM fonts[] = {{"Very Small", -4}, {"Small", -2}, {"Normal", 0},
                          {"Big", 2},         {"Very Big", 4}, {"Huge", 8}};
    rows.list("PbP Font Size", GAME_OPTION_PBP_FONT_SIZE, 0, fonts, 6, user.pbp_font_size, true);
    const ITEM detail[] = {{"Full Detail", 0}, {"Short PbP", 1}};
    rows.list("PbP Detail", GAME_OPTION_PBP_DETAIL, 0, detail, 2, user.short_pbp, true);
    // The values don't follow the order of the entries: "Instant" is 6 but comes first. Value 5,
    // "Custom", is the one tested twice below.
    const ITEM speeds[] = {{"Instant", 6}, {"Very Fast", 0}, {"Fast", 1},  {"Normal", 2},
                           {"Slow", 3},    {"Very Slow", 4}, {"Custom", 5}};
    rows.list("PbP Speed", GAME_OPTION_PBP_SPEED, 0, speeds, 7, user.pbp_speed, true);
    // The delay is brought up to date for the preset speeds. "Custom" skips the call, so that the
    // milliseconds the user typed aren't touched by it.
    if (user.pbp_speed != 5)
        update_pbp_delay(&user);
    const ITEM modes[] = {{"Per Line", 0}, {"Per Character", 1}};
    rows.list("Delay Mode", GAME_OPTION_DELAY_MODE, 0, modes, 2, user.pbp_delay_per_character,
              true);
    // This row exists for the custom speed alone, which is why a change of speed has to rebuild
    // the page.
    if (user.pbp_speed == 5)
        rows.text_entry("Delay Millisec.", GAME_OPTION_DELAY_MS,
                        std::to_string(user.pbp_delay_ms).c_str());
    const ITEM announcer[] = {{"Show", 0}, {"Hide", 1}};
    rows.list("Announcer Picture", GAME_OPTION_ANNOUNCER_PICTURE, 0, announcer, 2,
              user.hide_announcer_picture, true);
    rows.spacer();
}

void add_world_option(OPTION_ROWS &rows, const GAME &game)
{
    rows.heading("Simulate World in Background", "VERDANA_BLACK_BOLD");
    const ITEM items[] = {{"No (disables RUV Network) ", 0}, {"Yes (enables RUV Network)", 1}};
    // Can be changed before the game starts; afterwards the list just shows the setting.
    rows.full_list(GAME_OPTION_SIMULATE_WORLD, items, 2,
                   app_state.local_user.simulate_world_in_background, game.pregame != 0);
}

// Exactly 1 counts as on: 0, 2 and -1 all give 0. The per-side controls and the designated hitter
// don't use it and take any value but 0 as on.
uint8_t as_flag(intptr_t value)
{
    return value == 1 ? 1 : 0;
}

// A decision of one side: the game's options, the user's default for the
// next game and the running game's own copy.
void set_control(GAME &game, intptr_t command, int side, uint8_t value)
{
    GAME_OPTIONS &options = *game.options;
    LOCAL_USER &user = app_state.local_user;
    switch (command) {
    case GAME_OPTION_OFFENSE:
        options.human_offense[side] = game.human_offense[side] = user.default_human_offense = value;
        break;
    case GAME_OPTION_BASERUNNING:
        options.human_baserunning[side] = game.human_baserunning[side] =
            user.default_human_baserunning = value;
        break;
    case GAME_OPTION_PITCHING:
        options.human_pitching[side] = game.human_pitching[side] = user.default_human_pitching =
            value;
        break;
    case GAME_OPTION_DEFENSE:
        options.human_defense[side] = game.human_defense[side] = user.default_human_defense = value;
        break;
    // Stands for the substitutions. Any other command would land here too, so the caller may pass
    // nothing but the five per-side commands.
    default:
        options.human_substitutions[side] = game.human_substitutions[side] =
            user.default_human_substitutions = value;
        break;
    }
}

void set_ballpark(GAME &game, int32_t park_id)
{
    // The id is stored before the park is looked up and stays stored if none is found; the game's
    // park is then null.
    game.options->park_id = park_id;
    DATABASE *database = app_state.database;
    game.park = database && park_id > 0 ? database->get_park(park_id) : nullptr;
    // The start time decides between the day and the night picture, so without a schedule entry no
    // picture is loaded here.
    if (game.park && game.scheduled_game)
        game.park->load_picture(game.scheduled_game->time >= SCHEDULED_GAME_NIGHT_TIME);
}

void switch_game_sound(const GAME &game, bool on)
{
    GAME_SOUND *sound = game_sound();
    if (!sound)
        return;
    // Switching off stops all sounds, not just the crowd loops started below.
    if (!on) {
        sound->stop_all();
        return;
    }
    // A loop already playing keeps playing: a second request is dropped.
    sound->play_sound(GSC_CROWD_2, game.crowd_level - 5, true);
    // The two loops overlap at different levels: with a crowd_level of 40, the first one plays at
    // 35 and this one at 40.
    sound->play_sound(GSC_CROWD_1, game.crowd_level, true);
}

} // namespace

bool may_change_team_control(const TEAM *team)
{
    // A null team is accepted, and then the commissioner's right alone decides.
    return (team && team->human_team) || is_commissioner();
}

// The ids have gaps (212 is followed by 214, 227 by 259), so each is listed instead of testing a
// range. A new option has to be added here as well as in apply_game_option().
bool is_game_option_command(intptr_t command)
{
    switch (command) {
    case GAME_OPTION_OFFENSE:
    case GAME_OPTION_PITCHING:
    case GAME_OPTION_DEFENSE:
    case GAME_OPTION_SUBSTITUTIONS:
    case GAME_OPTION_BALLPARK:
    case GAME_OPTION_DESIGNATED_HITTER:
    case GAME_OPTION_PBP_SPEED:
    case GAME_OPTION_DELAY_MODE:
    case GAME_OPTION_SIMULATE_WORLD:
    case GAME_OPTION_DELAY_MS:
    case GAME_OPTION_PLAYER_PHOTOS:
    case GAME_OPTION_FIELD_HEADER:
    case GAME_OPTION_PITCHER_WARMUP:
    case GAME_OPTION_PBP_DETAIL:
    case GAME_OPTION_PBP_BOX:
    case GAME_OPTION_BALL_ANIMATION:
    case GAME_OPTION_GAME_SOUND:
    case GAME_OPTION_ANNOUNCER_PICTURE:
    case GAME_OPTION_PBP_FONT_SIZE:
    case GAME_OPTION_BASERUNNING:
        return true;
    default:
        return false;
    }
}

// Reads up to the first character that isn't a digit: "250ms" gives 250, "-5" and an empty text
// give 0, and "99999" gives 60000.
int32_t read_delay_text(const char *text)
{
    int64_t value = 0;
    // The cast is needed because isdigit() is undefined for negative values, which a plain char
    // can have for accented letters.
    for (const char *at = text ? text : ""; std::isdigit(static_cast<unsigned char>(*at)); ++at) {
        value = value * 10 + (*at - '0');
        // Tested after each digit, so even a very long number ends the loop long before the 64-bit
        // value could overflow.
        if (value > GAME_OPTION_LONGEST_DELAY_MS)
            return GAME_OPTION_LONGEST_DELAY_MS;
    }
    return static_cast<int32_t>(value);
}

int apply_game_option(GAME_PAGE &page, intptr_t command, int side, intptr_t value)
{
    GAME *game = page.game.get();
    // Without a game nothing is stored, not even the options that belong to the user alone.
    if (!game || !game->options)
        return PMC_NOTHING;
    LOCAL_USER &user = app_state.local_user;
    const uint8_t flag = as_flag(value);
    switch (command) {
    case GAME_OPTION_OFFENSE:
    case GAME_OPTION_BASERUNNING:
    case GAME_OPTION_PITCHING:
    case GAME_OPTION_DEFENSE:
    case GAME_OPTION_SUBSTITUTIONS:
        // Guards the two-element arrays that set_control() writes to.
        if (side != 0 && side != 1)
            return PMC_NOTHING;
        set_control(*game, command, side, value != 0 ? 1 : 0);
        if (command == GAME_OPTION_SUBSTITUTIONS && value == 0 && game->pregame) {
            // The computer takes the side over before the first pitch: its
            // own starter and lineup at once.
            const GAME_PARTS &parts = game_parts();
            parts.choose_starting_pitcher(game, side);
            parts.build_game_lineup(game, side);
            parts.complete_computer_lineup(game, side);
            // The preview beside the panel shows lineups and starting pitchers, so it has to be
            // drawn again after the computer's choice.
            return PMC_REBUILD_PAGE;
        }
        return PMC_NOTHING;
    case GAME_OPTION_DESIGNATED_HITTER:
        // Sets the rule and both sides' flags together, before prepare_game() runs, so that it
        // works with the new setting.
        game->options->uses_dh = game->dh_in_use[0] = game->dh_in_use[1] = value != 0 ? 1 : 0;
        prepare_game(game);
        return PMC_REBUILD_PAGE;
    case GAME_OPTION_PITCHER_WARMUP:
        // Takes effect in the running game and stays with the user, whose copy the panel displays.
        user.pitcher_warmup_rule = game->options->pitcher_warmup = flag;
        return PMC_NOTHING;
    case GAME_OPTION_BALLPARK:
        set_ballpark(*game, static_cast<int32_t>(value));
        return PMC_NOTHING;
    case GAME_OPTION_PLAYER_PHOTOS:
        user.show_player_photos = flag;
        return PMC_NOTHING;
    case GAME_OPTION_FIELD_HEADER:
        user.show_field_header = flag;
        return PMC_NOTHING;
    case GAME_OPTION_GAME_SOUND:
        user.game_sound = flag;
        switch_game_sound(*game, flag != 0);
        return PMC_REBUILD_PAGE;
    case GAME_OPTION_BALL_ANIMATION:
        user.ball_animation = flag;
        return PMC_NOTHING;
    case GAME_OPTION_PBP_BOX:
        user.big_pbp_box = flag;
        // The big box and the ball animation exclude each other. Going back to the normal box
        // doesn't turn the animation on again; the rebuild opens its list for that.
        if (flag)
            user.ball_animation = 0;
        return PMC_REBUILD_PAGE;
    case GAME_OPTION_PBP_FONT_SIZE:
        user.pbp_font_size = static_cast<int32_t>(value);
        return PMC_NOTHING;
    case GAME_OPTION_PBP_DETAIL:
        user.short_pbp = flag;
        return PMC_NOTHING;
    case GAME_OPTION_PBP_SPEED:
        user.pbp_speed = static_cast<int32_t>(value);
        // The rebuild adds or removes the delay row and, for a preset speed, updates the delay
        // along the way.
        return PMC_REBUILD_PAGE;
    case GAME_OPTION_DELAY_MODE:
        user.pbp_delay_per_character = static_cast<int32_t>(value);
        return PMC_REBUILD_PAGE;
    case GAME_OPTION_DELAY_MS:
        // Keeps to the same limits as read_delay_text(): -20 becomes 0 and 75000 becomes 60000.
        user.pbp_delay_ms = static_cast<int32_t>(
            value < 0 ? 0 : value > GAME_OPTION_LONGEST_DELAY_MS ? GAME_OPTION_LONGEST_DELAY_MS : value);
        return PMC_NOTHING;
    case GAME_OPTION_ANNOUNCER_PICTURE:
        user.hide_announcer_picture = flag;
        return PMC_NOTHING;
    case GAME_OPTION_SIMULATE_WORLD:
        user.simulate_world_in_background = flag;
        return PMC_NOTHING;
    default:
        return PMC_NOTHING;
    }
}

void GAME_PAGE::create_options_view(int with_team_stats)
{
    // The panel needs both a frame with content to draw in and a game with options; otherwise the
    // view is left as it is.
    if (!frame || !frame->content() || !game || !game->options)
        return;
    WM_SCREEN_OBJECT *content = frame->content();
    const int width = content->width, height = content->height;
    // A quarter of the width plus 50: a content width of 1006 gives 1000 / 4 + 50 = 300.
    const int panel_width = (width - 6) / 4 + 50;
    auto *panel = new WM_SCRIPT(skin_style_set("BLANK"), 0, 0, panel_width, height - 1, "");
    content->add_child(panel, true);
    auto *title = new WM_SCRIPT(skin_style_set(SETUP_TITLE_STYLE), 4, 1, panel_width, OPTIONS_TITLE_BOTTOM,
                                upper_cased_latin1("Game Options").c_str());
    // Clears the right alignment as well as setting the left one, because the style may bring its
    // own.
    title->label_flags = (title->label_flags & ~LABEL_RIGHT) | LABEL_LEFT;
    panel->add_child(title, true);

    const int16_t two[2] = {1, 1};
    WM_GRID *grid = create_grid_with_beige_background(panel, 0, OPTIONS_TITLE_BOTTOM, panel_width,
                                                      height - 1, OPTIONS_ROW_HEIGHT, 2, two,
                                                      skin_style_set("GRID_DEFAULT_NO_LINES"),
                                                      skin_style_set("TABLE_SCROLLBAR"));
    // Without the grid the view ends with just the title: neither the option rows nor the preview
    // are built.
    if (!grid)
        return;
    panel->add_child(grid, true);
    OPTION_ROWS rows(*this, grid);
    // The rows appear in the order of these calls, since OPTION_ROWS keeps one counter that runs
    // down the grid.
    for (int side = 0; side < GAME_SIDES; ++side)
        add_side_controls(rows, *game, side);
    add_general_options(rows, *game);
    add_play_by_play_options(rows);
    add_world_option(rows, *game);

    // Any value of with_team_stats other than 0 becomes kind 1, the statistics; 0 gives the
    // lineups.
    build_game_preview(*this, content, panel_width, with_team_stats ? 1 : 0);
}
