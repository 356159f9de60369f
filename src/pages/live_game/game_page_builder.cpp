// game_page_builder.cpp - the game page's widgets in game mode: the lineup
// test, the tabbed frame with its title and holder row, the bottom bar and
// the content of the view, with the box score's recap editor.
#include "pages/live_game/game_page.h"

#include <string>

#include "app/app_state.h"
#include "engine/box_score.h"
#include "engine/game.h"
#include "engine/game_log.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/live_game/content_panels.h"
#include "pages/live_game/game_page_widgets.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/help_box.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/game/text_box_base.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/skin.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/date_text.h"
#include "utilities/program_log.h"

namespace {

constexpr int FIELD_POSITIONS = 10;   // codes 1 pitcher .. 10 designated hitter
constexpr int32_t HELP_POSITION_PLAYER_PITCHING = 30000028;
constexpr int RECAP_HEADLINE_LENGTH = 50;
constexpr int RECAP_TEXT_LENGTH = 10000;

// Type 1 and unlisted codes all fall to the default. create_game_mode passes -1 for a game without
// a schedule entry, so such a game is titled as an exhibition.
const char *game_type_text(int game_type)
{
    switch (game_type) {
    case 0: return "Regular Season Game";
    case 2: return "Spring Training Game";
    case 3: return "Playoff Game";
    case 4: return "All-Star Game";
    default: return "Exhibition Game";
    }
}

// A side fails without a current pitcher or with a slot that failed; a
// failed slot gets position 0. Only the fielding side's position codes are
// tested.
bool side_lineup_holds(TEAM *team, bool test_positions)
{
    bool holds = team->position_player[POSITION_PITCHER] != nullptr;
    // The loop runs on after a failure, so one pass marks all the slots that fail and not just the
    // first.
    for (LINEUP_SPOT &spot : team->batting_order) {
        const bool has_position = spot.position >= 1 && spot.position <= FIELD_POSITIONS;
        // For the batting side only an empty slot counts. With test_positions set, a filled slot
        // with code 0 or 11 fails too, while 1 and 10 both pass.
        if (spot.player_id == 0 || (test_positions && !has_position)) {
            spot.position = 0;
            holds = false;
        }
    }
    return holds;
}

}   // namespace

// Returns false only when a side whose substitutions are made by a human has a hole. In that case
// view_id has already been switched to that side's lineup view, so a caller must run this before
// it uses view_id to build anything. The fielding side is tested first, and the first human side
// that fails ends the check, so at most one attention box appears per call.
bool GAME_PAGE::check_lineups()
{
    for (const int side : {game->fielding_side, game->batting_side}) {
        TEAM *team = game->teams[side];
        if (!team)
            continue;
        if (side_lineup_holds(team, side == game->fielding_side))
            continue;
        if (!game->human_substitutions[side])
            continue;   // the computer mends its own lineup
        show_help_box(0, AREA_LIVE_GAME, "Attention!",
                      "You have an incomplete lineup or a defensive position missing.");
        // Relies on the two lineup views having consecutive codes: side 0 gives the away view and
        // side 1 the one after it.
        view_id = GAME_VIEW_AWAY_LINEUP + side;
        return false;
    }
    const int fielding = game->fielding_side;
    // The team is tested again because the loop above skips a missing team instead of failing on
    // it.
    PLAYER *pitcher = game->teams[fielding] ? game->teams[fielding]->position_player[POSITION_PITCHER]
                                            : nullptr;
    // This is a notice and not a failure: the method still returns true. The flag sits on the
    // player, so rebuilding the page does not repeat the box for the same pitcher, while another
    // position player sent to the mound gets his own.
    if (game->human_substitutions[fielding] && pitcher && pitcher->position != POSITION_PITCHER
        && !pitcher->warned_pitching_out_of_position) {
        show_help_box(HELP_POSITION_PLAYER_PITCHING, AREA_LIVE_GAME, "Information",
                      "You have selected a position player to pitch.");
        pitcher->warned_pitching_out_of_position = 1;
    }
    return true;
}

// Adds the choice of whose ratings are shown to the frame's holder, so frame must exist before the
// call. With with_report_dates set, the entries also carry the publishing date of each scout's
// report on the page's player_id; create_game_mode passes false, as its views are not about one
// player.
void GAME_PAGE::add_scouting_menu(bool with_report_dates)
{
    DATABASE *database = app_state.database;
    const int32_t scout_id = app_state.local_user.ratings_scout;
    // Gives an empty string when dates are not wanted, there is no database or the scout has no
    // report on this player, so callers can append the result without a test.
    auto suffix = [&](int32_t coach_id) -> std::string {
        if (!with_report_dates || !database)
            return "";
        const SCOUTING_REPORT *report = database->find_scouting_report(coach_id, player_id);
        if (!report)
            return "";
        return std::string(" - Published: ") + get_date_text(2, report->scouting_date).c_str();
    };
    const COACH *organization_scout = game_page_organization_scout(database);
    std::string caption = "Scouted by: ";
    // The organization's scout is named only if he is the one selected in the user's settings; a
    // negative id stands for the agency.
    if (scout_id >= 0 && organization_scout && organization_scout->player_id == scout_id)
        caption += organization_scout->get_full_name().c_str();
    else
        caption += "KSA";
    // Any negative setting is folded to -1, the id under which the agency's reports are looked up.
    caption += suffix(scout_id >= 0 ? scout_id : -1);
    WM_MENU *menu = make_panel_menu(caption.c_str());
    if (!menu)
        fatal_exit_with_message("TABLE::create_scouting_menu - unable to create filter menu");
    add_menu_command(menu, ("KSA" + suffix(-1)).c_str(), GAME_COMMAND_SCOUT_AGENCY);
    // Without dates the organization's scout is offered whenever there is one. With dates he is
    // offered only if he has a report on this player, so that the entry does not lead to an empty
    // one.
    if (organization_scout
        && (!with_report_dates || (database
                                   && database->find_scouting_report(organization_scout->player_id,
                                                                     player_id)))) {
        const std::string name = std::string(organization_scout->get_full_name().c_str())
                                 + suffix(organization_scout->player_id);
        // The scout's id travels inside the command code: id 25 is sent as
        // GAME_COMMAND_SCOUT_FIRST + 25. The entry above needs its own code because the agency has
        // no such id.
        add_menu_command(menu, name.c_str(), GAME_COMMAND_SCOUT_FIRST + organization_scout->player_id);
    }
    frame->add_holder_object(menu);
}

// Builds the page from the outside in: lineup check, frame, holder row and title, bottom bar, then
// the content of the selected view. The order matters, as the check may change view_id, and the
// create_ methods for the views place their widgets in the frame made here.
void GAME_PAGE::create_game_mode()
{
    if (!game)
        return;
    const int lower = static_cast<uint16_t>(get_style_constant("LOWER_AREA_HEIGHT"));
    const int page_width = area_width(), page_height = area_height();
    const bool is_pregame = game->pregame != 0;

    // Skipped on the lineup views themselves, or each rebuild while the manager is still filling
    // the hole would bring the box up again. Before the game starts, holes are allowed.
    if (view_id != GAME_VIEW_AWAY_LINEUP && view_id != GAME_VIEW_HOME_LINEUP && !is_pregame)
        check_lineups();

    const std::vector<PANEL_FRAME_TAB> tabs = game_mode_tabs(*game);
    // Stored after the check, so a forced switch to a lineup view is what gets remembered.
    app_state.last_game_view = view_id;
    // Before the game there is no bottom bar and the frame takes the full height. Otherwise it
    // stops short by the bar: with a height of 700 and a bar of 40, the frame is 660 high and the
    // bar covers rows 660 to 699. The separate holder row depends on the numeric order of the view
    // codes, so the number given to a new view decides its layout.
    if (is_pregame)
        frame = new PANEL_FRAME(current_skin, 0, 0, page_width, page_height, "", tabs.data(),
                                static_cast<int>(tabs.size()), view_id, PANEL_FRAME_HOLDER_ROW,
                                nullptr, page_owner_callback, 0);
    else
        frame = new PANEL_FRAME(current_skin, 0, 0, page_width, page_height - lower, "",
                                tabs.data(), static_cast<int>(tabs.size()), view_id,
                                PANEL_FRAME_HOLDER_IN_TITLE_ROW
                                    | (view_id > GAME_VIEW_WEBCAST ? PANEL_FRAME_HOLDER_ROW : 0),
                                nullptr, page_owner_callback, 0);
    add_child(frame, true);

    if (view_id == GAME_VIEW_AWAY_LINEUP || view_id == GAME_VIEW_HOME_LINEUP)
        frame->add_holder_object(new WM_SCRIPT(get_style_set(nullptr, "VERDANA_BLUE_BOLD"), 0, 0,
                                               -1, -1,
                                               "Use drag & drop to insert / move players..."));
    if (is_pregame) {
        frame->add_holder_button(make_panel_button("Start Game", GAME_COMMAND_START));
        frame->add_holder_button(make_panel_button("Cancel Game", GAME_COMMAND_CANCEL));
    }

    std::string title;
    if (app_state.database && app_state.database->world)
        title = get_date_text(8, app_state.database->world->current_date).c_str();
    title += ": ";
    if (game->league)
        title += game->league->name.c_str();
    title += " ";
    title += game_type_text(game->scheduled_game ? game->scheduled_game->game_type : -1);
    frame->set_title(title.c_str());

    if (view_id == GAME_VIEW_BROADCAST)
        frame->add_holder_object(make_panel_button("Configure Screen", GAME_COMMAND_CONFIGURE_SCREEN));
    if (view_id == GAME_VIEW_BROADCAST || view_id == GAME_VIEW_WEBCAST || view_id == GAME_VIEW_OPTIONS) {
        // Both teams' ratings are loaded for the selected scout on each build of these views, so
        // what they show agrees with the menu added next.
        for (TEAM *team : game->teams)
            if (team)
                for (int i = 0; i < team->game_players.count(); ++i)
                    PLAYER::load_scouted_ratings(
                        static_cast<PLAYER *>(team->game_players.get(i))->player_id,
                        app_state.local_user.ratings_scout);
        add_scouting_menu(false);
        // Offered only while no human decides for the side at bat or the side in the field. The
        // test follows the current sides: a human who runs just the offense of side 0 sees the box
        // while side 0 is in the field, and not while it bats.
        if (!game->human_offense[game->batting_side] && !game->human_pitching[game->fielding_side]) {
            auto *pause = new WM_CHECK_BOX(GAME_COMMAND_PAUSE_AFTER_PLAY, page_owner_callback, 0, 0,
                                           get_style_set(nullptr, "GAME_CHECK_BOX"),
                                           "Pause after each play");
            pause->set_checked(app_state.local_user.pause_after_each_play != 0);
            frame->add_holder_object(pause);
        }
    }

    if (!is_pregame) {
        add_child(new WM_SCRIPT(get_style_set(nullptr, "GAME_SCREEN_BOTTOM_BAR"), 0,
                                page_height - lower, page_width - 1, page_height - 1, ""),
                  true);
        if (game->game_over) {
            WM_BUTTON *leave = make_bottom_button("LEAVE GAME ", GAME_COMMAND_LEAVE, 8,
                                                  page_height - lower + 8);
            add_child(leave, true);
            // Placed from the first button's real width: one at x 8 that is 120 wide puts this one
            // at 144.
            add_child(make_bottom_button("Save Replay as...", GAME_COMMAND_SAVE_REPLAY,
                                         leave->x + leave->width + 16, page_height - lower + 8),
                      true);
        }
    }

    switch (view_id) {
    case GAME_VIEW_AWAY_LINEUP:
    case GAME_VIEW_HOME_LINEUP:
        // Turns the view code back into the side, 0 for away and 1 for home, the reverse of the
        // sum in check_lineups.
        create_substitutions_view(view_id - GAME_VIEW_AWAY_LINEUP);
        break;
    case GAME_VIEW_OPTIONS:
        create_options_view(0);
        break;
    case GAME_VIEW_TEAM_STATS:
        create_options_view(1);
        break;
    case GAME_VIEW_NETWORK:
        create_live_scores_view();
        break;
    case GAME_VIEW_BOX_SCORE:
        create_box_score_view();
        break;
    case GAME_VIEW_GAME_LOG:
        create_game_log_view();
        break;
    case GAME_VIEW_BROADCAST:
        create_field_view(false);
        create_quick_play_bar();
        if (show_command_menus)
            create_command_lists();
        break;
    case GAME_VIEW_WEBCAST:
        create_small_field_view();
        create_game_controls();
        create_quick_play_bar();
        if (show_command_menus)
            create_command_lists();
        break;
    default:
        break;
    }
    if (view_id == GAME_VIEW_BROADCAST || view_id == GAME_VIEW_WEBCAST)
        refresh_scoreboard();
}

// Shows the box score page and, once the game is over, the button that opens or closes the recap
// editor.
void GAME_PAGE::create_box_score_view()
{
    // Written anew on each build, before the browser panel below opens the game's page.
    write_box_score(game.get(), true);
    WM_SCREEN_OBJECT *content = frame->content();
    // A recap_editing flag that is set while the game still runs has no effect here.
    const bool is_editing = game->game_over && recap_editing;
    int browser_height = content->height - 1;
    // Leaves about a third for the editor. A content height of 500 gives 499 / 3 * 2 = 332 for the
    // browser, and the editor starts at 336 after a gap of 4.
    if (is_editing)
        browser_height = browser_height / 3 * 2;
    const GAME_PAGE_CONTENT_PANELS &panels = game_page_content_panels();
    DATABASE *database = app_state.database;
    // If one of these is missing the browser is left out quietly and the recap buttons still
    // appear; only a panel that fails to open shows an error and ends the method.
    if (panels.create_browser_panel && database && database->box_scores_folder && game->scheduled_game) {
        const std::string file = "game_box_" + std::to_string(game->scheduled_game->game_id) + ".html";
        if (!panels.create_browser_panel(*database->box_scores_folder, file.c_str(),
                                         content->width - 1, browser_height, content)) {
            error_msgbox("BROWSER_PAGE::create_page - unable to create browser_panel");
            return;
        }
    }
    if (!game->game_over)
        return;
    if (is_editing) {
        // Both captions send the same command. Its handler flips recap_editing and has the page
        // rebuilt, which swaps the button, and on finishing it writes the box score once more.
        frame->add_holder_button(make_panel_button("Finish Recap", GAME_COMMAND_RECAP_EDIT));
        create_recap_editor(browser_height + 4, content->height);
    } else {
        frame->add_holder_button(make_panel_button("Write Recap", GAME_COMMAND_RECAP_EDIT));
    }
    // The game is left by the bottom bar's LEAVE GAME, as from every view
    // of a finished game: a second one here would offer the same twice.
}

// Fills the content from top down to content_height with the headline, the text and the news check
// box, all preset from the game and the page so that a rebuild starts from the stored values. The
// page keeps pointers to the two edit fields, replaced each time the editor is built.
void GAME_PAGE::create_recap_editor(int top, int content_height)
{
    WM_SCREEN_OBJECT *content = frame->content();
    const int box_width = content->width;
    const int box_height = content_height - top;
    auto *box = new WM_SCRIPT(get_style_set(nullptr, "BOX_STATS"), 0, top, box_width - 1,
                              content_height - 1, "");
    content->add_child(box, true);
    box->add_child(new WM_SCRIPT(get_style_set(nullptr, "BOX_STATS_TITLE"), 4, 0, box_width - 5, 18,
                                 "Write Game Recap"),
                   true);
    auto *as_news = new WM_CHECK_BOX(GAME_COMMAND_RECAP_AS_NEWS, page_owner_callback, 0, 0,
                                     get_style_set(nullptr, "DIALOG_CHECK_BOX"),
                                     "Send as league news too");
    as_news->set_checked(recap_as_news != 0);
    // Right-aligned in the title row: in a box 600 wide, a check box of 180 starts 416 from the
    // left edge. The position already includes the box's own x and y, so it is added with false,
    // unlike the children given in box coordinates.
    as_news->move_to(box->x + box_width - 4 - as_news->width, box->y);
    box->add_child(as_news, false);

    const int16_t weights[] = {1, 3};
    // Two columns share the width 1 to 3, and two rows of 30 fill 24 to 83. Cells are addressed
    // column first, so (1, 0) is the field beside the headline label.
    auto *grid = new WM_GRID(4, 24, box_width - 5, 24 + 60 - 1, 30, 2, weights,
                             get_style_set(nullptr, "GRID_DEFAULT_FIXED_TOP"),
                             get_style_set(nullptr, "BLANK"));
    box->add_child(grid, true);
    grid->set_cell(0, 0, new WM_SCRIPT(get_style_set(nullptr, "PANEL_PROFILE_LABEL"), 0, 0, 0, 0,
                                       "Headline"));
    auto *headline = new WM_TEXT_EDIT(GAME_COMMAND_RECAP_HEADLINE, page_owner_callback,
                                      get_style_set(nullptr, "DIALOG_TEXT_EDIT"), 0, 0, 100,
                                      RECAP_HEADLINE_LENGTH, game->recap_title.c_str());
    headline->notify_on_change = true;
    grid->set_cell(1, 0, headline);
    grid->set_cell(0, 1, new WM_SCRIPT(get_style_set(nullptr, "GRID_TITLE_LEFT"), 0, 0, 0, 0,
                                       "Enter recap below..."));
    recap_headline_edit = headline;
    // Below the grid's two rows, so the prompt stays readable.
    const int text_top = 24 + 60 + 2;
    // With the editor 164 high, the text starts at 86 and gets 164 - 86 - 4 = 74. As with the
    // check box, the coordinates include the box's position, hence the false below.
    auto *text_box = new TEXT_BOX_BASE(current_skin, box->x + 4, box->y + text_top, box_width - 8,
                                       box_height - text_top - 4, game->recap_text.c_str(),
                                       "HTML_INPUT", RECAP_TEXT_LENGTH, GAME_COMMAND_RECAP_TEXT,
                                       page_owner_callback);
    box->add_child(text_box, false);
    recap_text_box = text_box;
}

void GAME_PAGE::create_game_log_view()
{
    // The log is written even when the panel cannot be shown, since the tests for it come
    // afterwards.
    write_game_log_file(game.get());
    const GAME_PAGE_CONTENT_PANELS &panels = game_page_content_panels();
    DATABASE *database = app_state.database;
    if (!panels.make_game_log_page || !panels.create_browser_panel || !database
        || !database->game_logs_folder || !game->scheduled_game)
        return;
    std::string file;
    // Supplies the name of the file to open. A failure here leaves the content empty without a
    // message, whereas a browser panel that cannot be created is reported.
    if (!panels.make_game_log_page(game->scheduled_game->game_id, &file))
        return;
    WM_SCREEN_OBJECT *content = frame->content();
    if (!panels.create_browser_panel(*database->game_logs_folder, file.c_str(), content->width,
                                     content->height - 1, content))
        error_msgbox("BROWSER_PAGE::create_page - unable to create browser_panel");
}
