// draft_board.cpp - the draft page's board (the pool, the holder row, the
// selected player, the team due and the state of the draft) and its log.
#include "pages/manager/draft_page.h"

#include <new>
#include <string>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "app/utility_functions.h"
#include "ai/drafts/computer_pick.h"
#include "ai/money/affordability.h"
#include "ai/money/payroll.h"
#include "model/leagues/association.h"
#include "model/leagues/draft.h"
#include "model/leagues/league.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/people/school.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "pages/manager/draft_board_boxes.h"
#include "panels/browser_panel/browser_panel.h"
#include "panels/player_list/player_list_panel.h"
#include "panels/widgets/person_picture.h"
#include "reports/engine/news_pages.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/page_flags.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/image_widget.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/screen_object.h"
#include "ui/toolkit/script.h"
#include "utilities/program_log.h"
#include "utilities/date_text.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"
#include "utilities/text_routines.h"

namespace {

constexpr int BOARD_ROW_HEIGHT = 16;
// The buttons and the menu in the holder row are one pixel shorter than this.
constexpr int BOARD_HOLDER_HEIGHT = 20;
// A pick of rounds 1..5 with a demand negotiates for it; a later one who
// asks for his slot signs for it at once.
constexpr int32_t LAST_NEGOTIATED_ROUND = 5;

// Null when no database is open or no human manager is active, so callers test the result before
// asking about rights or teams.
HUMAN_MANAGER *board_human()
{
    return app_state.database ? app_state.database->active_human_manager : nullptr;
}

// The box titles stand a little in from the box's edge.
constexpr DRAFT_BOARD_LAYOUT BOARD_LAYOUT{6, BOARD_ROW_HEIGHT};

// Needs an open database, whose formatting settings turn the amount into text.
std::string money(int64_t amount)
{
    return app_state.database->format_money(static_cast<int32_t>(amount)).c_str();
}

}  // namespace

// Any type other than first year or expansion, the inaugural type included, reads as a fantasy
// draft.
const char *draft_type_name(int32_t draft_type)
{
    if (draft_type == DRAFT_TYPE_FIRST_YEAR)
        return "First Year Player Draft";
    if (draft_type == DRAFT_TYPE_EXPANSION)
        return "Expansion Draft";
    return "Fantasy Draft";
}

// The table is indexed by position code, with a dash at 0. The range test comes before the lookup,
// so code 10 gives "DH" while 0, 14 or a negative code gives "-".
const char *draft_position_abbreviation(int position)
{
    static const char *const CODES[] = {"-",  "P",  "C",  "1B", "2B", "3B", "SS",
                                        "LF", "CF", "RF", "DH", "SP", "MR", "CL"};
    return position >= 1 && position <= 13 ? CODES[position] : "-";
}

std::string draft_birth_text(const PLAYER &player, int today_day_of_year, int birth_day_of_year)
{
    // Counts the days since the last birthday from two day-of-year numbers. Today at day 10 with a
    // birthday on day 360 gives -350, and adding 365 makes 15 days. The years come from the stored
    // age, not from the dates.
    int days = today_day_of_year - birth_day_of_year;
    if (days < 0)
        days += 365;
    std::string text = page_date_text_ring.get_date_string(player.date_of_birth, DATE_STYLE_MONTH_DAY_YEAR);
    text += " - " + std::to_string(player.age) + " years, " + std::to_string(days) + " day";
    if (days >= 2)
        text += "s";
    return text;
}

// Round 3 of 20 reads "3 (20 Total)", and during a supplemental round "3 (Suppl., 20 Total)".
std::string draft_round_text(const DRAFT &draft)
{
    return std::to_string(draft.current_round) + " (" + (draft.in_supplemental_round ? "Suppl., " : "")
           + std::to_string(draft.rounds) + " Total)";
}

// The one test for whether the user may draft at this moment, used by the draft commands and by
// the player drop. A commissioner may pick for any team that is due, other managers just for teams
// they control. It reads the draft afresh on each call, because the team due changes with every
// pick.
bool DRAFT_PAGE::may_pick_now() const
{
    const HUMAN_MANAGER *human = board_human();
    if (!draft || draft->finished || !human)
        return false;
    // A team id of 0 means that no team is due, and then even a commissioner cannot pick.
    const int32_t due = draft->get_current_team_id();
    return due != 0 && (human->is_commissioner() || human->can_control_team(due));
}

// Puts the pool in the upper half of the frame and three boxes side by side below it. It relies on
// the draft and the frame being set, and it leaves the frame without a board in the cases returned
// from early.
void DRAFT_PAGE::create_board_view()
{
    DATABASE *database = app_state.database;
    WORLD *world = database->world.get();
    const HUMAN_MANAGER *human = board_human();
    // In an online league the board is for the commissioner; other managers get none of it.
    if (world->online_league && !(human && human->is_commissioner()))
        return;
    if (world->real_time_running) {
        add_message_row("The draft is disabled when real time simulation is active!", "GRID_DEFAULT_ONLY_USED",
                        "GRID_TITLE");
        return;
    }
    // The page's league must exist, since the boxes read its rules by reference; an unknown id
    // ends the program instead of drawing a board without rules.
    LEAGUE *league = world->get_league(league_id);
    if (!league)
        fatal_exit_with_message("DRAFT_PAGE::create_page - invalid league id");
    // In a shared draft the team due may play in another member league.
    if (TEAM *due = draft->get_current_team())
        if (LEAGUE *own = world->get_league(due->league_id))
            league = own;
    // Stays null unless the draft belongs to an association whose rules cover the amateur draft.
    // The holder row uses it to accept managers from the other member leagues.
    const ASSOCIATION *association = nullptr;
    if (draft->association_id != 0 && league->next_draft_type != 2) {
        const ASSOCIATION *found = database->get_association(league->association_id);
        if (found && found->rules_amateur_draft)
            association = found;
    }
    WM_SCREEN_OBJECT *content = frame->content();
    const int W = content->width, H = content->height;
    // First-year drafts show the pool with their own list kind; the other draft types share a
    // second one.
    const uint8_t kind = draft->draft_type == DRAFT_TYPE_FIRST_YEAR ? PLAYER_LIST_DRAFT_POOL : PLAYER_LIST_DRAFT_LIST;
    // The panel is built on the draft's own pool. If it cannot be allocated, the board still opens
    // with the boxes alone.
    player_list = new (std::nothrow) PLAYER_LIST_PANEL(0, 0, W - 1, H / 2, kind, draft->pool, league_id, frame, false, 0);
    if (player_list)
        content->add_child(player_list, true);
    // A finished draft gets no auto-draft menu and no continue button, as there is nothing left to
    // pick.
    if (!draft->finished)
        add_board_holder_row(*league, association);
    // Splits the width into thirds with two-pixel gaps. With W at 904, T is 300 and the boxes run
    // from 0 to 300, 302 to 602 and 604 to 904. Y leaves a similar gap below the player list.
    const int T = (W - 4) / 3, Y = H / 2 + 2;
    add_selected_player_box(*league, 0, Y, T, H - 1);
    add_team_info_box(*league, T + 2, Y, 2 * T + 2, H - 1);
    add_draft_info_box(2 * T + 4, Y, 3 * T + 4, H - 1);
}

// Fills the row above the board with the auto-draft menu and one button that depends on whose turn
// it is. The menu entries and the recommendation send page commands, while the continue button
// goes through handle_callback.
void DRAFT_PAGE::add_board_holder_row(LEAGUE &league, const ASSOCIATION *association)
{
    DATABASE *database = app_state.database;
    const HUMAN_MANAGER *human = board_human();
    auto *menu = new WM_MENU(0, 0, -1, BOARD_HOLDER_HEIGHT - 1, skin_style_set("PANEL_ACTION_BUTTON"),
                             upper_cased_latin1("Auto-Draft").c_str(), MENU_BELOW, skin_style_set("PANEL_MENU_POPUP"),
                             skin_style_set("PANEL_MENU_ITEM"), skin_style_set("PANEL_MENU_ITEM_ALTERNATE"),
                             skin_style_set("PANEL_MENU_SEPARATOR"), nullptr, nullptr, nullptr);
    // Completing the draft or the round leads to a question first; the entry for the next own pick
    // below starts at once.
    menu->add_command_item("Complete Draft", page_owner_callback, DPC_COMPLETE_DRAFT, 0, false);
    menu->add_command_item("Current Round", page_owner_callback, DPC_CURRENT_ROUND, 0, false);
    // The entry needs a manager with a team whose league takes part in this draft, either directly
    // or as a member of the association. Without such a team there would be no own pick to stop
    // at.
    if (human && human->team_id >= 1
        && (human->league_id == league.league_id || (association && association->contains_league(human->league_id))))
        if (const TEAM *own = database->get_team(human->team_id)) {
            const std::string caption = std::string("Until next Pick by ") + own->name.c_str();
            menu->add_command_item(caption.c_str(), page_owner_callback, DPC_UNTIL_OWN_PICK, 0, false);
        }
    if (frame->add_holder_button(menu))
        auto_draft_menu = menu;
    else
        delete menu;
    // Compares with the manager's own team rather than his rights, so a commissioner whose team is
    // not due gets the continue button, which lets the computer make the pick.
    const bool own_turn = human && human->team_id >= 1 && draft->get_current_team_id() == human->team_id;
    WM_BUTTON *button = nullptr;
    if (own_turn)
        button = new WM_BUTTON(DPC_RECOMMEND, page_owner_callback, 0, 0, -1, BOARD_HOLDER_HEIGHT - 1,
                               skin_style_set("PANEL_BUTTON"), upper_cased_latin1("Scouting Director Recommendation").c_str(),
                               nullptr, 0);
    else
        button = new WM_BUTTON(reinterpret_cast<intptr_t>(this), DRAFT_PAGE::handle_callback, 0, 0, -1,
                               BOARD_HOLDER_HEIGHT - 1, skin_style_set("PANEL_BUTTON"),
                               upper_cased_latin1("Continue Draft").c_str(), nullptr, DRAFT_CALLBACK_CONTINUE);
    // The frame takes over the button if it accepts it; a refused one still belongs here and is
    // deleted. The continue button is remembered once it is in place, so that clicking the board's
    // own tab can act as a press on it.
    if (!frame->add_holder_button(button))
        delete button;
    else if (!own_turn)
        continue_button = button;
    frame->layout_holder_objects();
    menu->position_popup();
}

// Draws the selected player with the buttons that draft him, or a short notice when nobody is
// selected. Which details appear depends on the draft type and the league's financial rules.
void DRAFT_PAGE::add_selected_player_box(LEAGUE &league, int left, int top, int right, int bottom)
{
    DATABASE *database = app_state.database;
    WORLD *world = database->world.get();
    WM_SCREEN_OBJECT *content = frame->content();
    const HUMAN_MANAGER *human = board_human();
    WM_SCRIPT *base = add_draft_board_box(content, "BOX_STATS", left, top, right, bottom);
    const int B = base->width, E = base->height;
    // A selected id that names no player counts as none.
    PLAYER *player = selected_player_id ? database->get_player(selected_player_id) : nullptr;
    // The notice follows the state of the draft: finished first, then an invitation to drop a
    // player for a commissioner or for the manager whose team is due, otherwise that it is someone
    // else's turn.
    if (!player) {
        const char *text = "Not your turn!";
        if (draft->finished)
            text = "The Draft is finished!";
        else if (human && (human->is_commissioner()
                           || (human->team_id >= 1 && draft->get_current_team_id() == human->team_id)))
            text = "DRAG & DROP A PLAYER HERE";
        base->add_child(new WM_SCRIPT(skin_style_set("VERDANA_BLACK"), 0, 0, B, E, text), true);
    } else {
        // Centres a 90 by 135 picture in the box: with a width of 300 it runs from 105 to 195.
        // Without a usable image the box just has no picture.
        IMAGE picture;
        if (load_person_picture_image(player, &picture) && picture.has_pixels())
            base->add_child(new WM_IMAGE(0, nullptr, (B - 90) / 2, (E - 135) / 2, &picture, 90, 135), true);
        // A second box on the same rectangle carries the text and the buttons, separate from the
        // one that holds the picture.
        WM_SCRIPT *info = add_draft_board_box(content, "BOX_STATS", left, top, right, bottom);
        DRAFT_BOARD_GRID grid(info, BOARD_LAYOUT, 1, 2);
        grid.link("Name", player->get_full_name(true).c_str(), COMMAND_OPEN_PLAYER_PAGE, player->player_id);
        if (const NATION *nation = world->get_nation(player->nation_id)) {
            WM_SCRIPT *cell = grid.line("Nationality", nation->name.c_str(), "VERDANA_BLUE_BOLD_WITH_ICON");
            // The flag is added when the row exists and the nation has an image; otherwise the
            // name stands alone.
            if (cell && nation->flag_image.has_pixels())
                copy_image_to_script(&nation->flag_image, cell);
        } else {
            grid.line("Nationality", "Unknown");
        }
        grid.line("Date of Birth", draft_birth_text(*player, day_of_year(world->current_date),
                                                    day_of_year(player->date_of_birth)));
        grid.line("Height / Weight", std::string(UTILITY_FUNCTIONS::get_player_height_string(player->height).c_str()) + " / "
                                         + UTILITY_FUNCTIONS::get_player_weight_string(player->weight).c_str());
        grid.line("Bats / Throws", std::string(get_bats_text(player->bats, true).c_str()) + " / "
                                       + get_bats_text(player->throws, true).c_str());
        const int position = player->get_position_or_role();
        // Code 10 is written as "DH" directly and does not go through the general position names.
        grid.line("Position", position == 10 ? "DH" : get_position_name(position, true, false).c_str());
        // Advanced signing adds the slot bonus and signability rows below, and is also required
        // for the slot offer button.
        const bool advanced = league.advanced_draftee_signing != 0;
        if (draft->draft_type == DRAFT_TYPE_FIRST_YEAR) {
            grid.line("Out of", player->college ? "College" : "Highschool");
            if (const SCHOOL *school = world->get_school(player->school_id)) {
                std::string text = std::string(school->name.c_str()) + " (";
                // The city is left out when the school is named after it, so the same word is not
                // printed twice; the state is shown in both cases.
                if (std::string(school->city_name.c_str()) != school->name.c_str())
                    text += std::string(school->city_name.c_str()) + ", ";
                text += std::string(school->state_name.c_str()) + ")";
                // School and city together can be long, so the value column is widened for this
                // row and set back straight after.
                grid.shares(1, 3);
                grid.line("School", text);
                grid.shares(1, 2);
            }
            if (league.rules_financials) {
                // A demand below 1 shows as a dash. From round 6 on, under advanced signing, a
                // player willing to sign for the slot with the manager's team shows that instead
                // of an amount.
                std::string demand = player->draft_bonus_demand < 1 ? " - " : money(player->draft_bonus_demand);
                if (advanced && human && draft->current_round > LAST_NEGOTIATED_ROUND
                    && player->signs_for_slot(human->team_id))
                    demand = "Recommended Slot";
                grid.line("Bonus Demand", demand);
                if (advanced) {
                    // These labels are longer than their values, so the label column gets two
                    // thirds of the width from here on.
                    grid.shares(2, 1);
                    grid.line("Recommended Slot Bonus", money(draft->get_current_slot_bonus()));
                    // Signability is worked out for the team due, not for the user's team, since
                    // that is the team that would have to sign him.
                    if (TEAM *due = draft->get_current_team())
                        grid.line((std::string("Signability for ") + due->name.c_str()).c_str(),
                                  get_difficulty_text(player->get_draft_signability(due->team_id)).c_str());
                }
            }
        } else if (draft->draft_type == DRAFT_TYPE_INAUGURAL && league.inaugural_draft_salaries) {
            grid.line("Demand", player->draft_bonus_demand == 0 ? "None" : money(player->draft_bonus_demand));
        }
        // The button sends a command without a player id; handle_page drafts whoever is selected
        // when it arrives, after checking the right to pick.
        auto *pick = new WM_BUTTON(DPC_DRAFT_PLAYER, page_owner_callback, 4, E - 30, B / 2 - 2, -1,
                                   skin_style_set("DIALOG_BUTTON"), "Draft Player", nullptr, 0);
        info->add_child(pick, true);
        // In an inaugural draft a player the team due cannot afford keeps his button, but it is
        // disabled and a line explains why.
        if (draft->draft_type == DRAFT_TYPE_INAUGURAL && !can_afford_draftee(draft, player, false)) {
            pick->set_enabled(false);
            grid.shares(2, 1);
            grid.grid->set_cell_text(0, grid.row, "Owner doesn't approve demand.", skin_style_set("VERDANA_BLACK"));
        } else if (draft->draft_type == DRAFT_TYPE_FIRST_YEAR && advanced && league.rules_financials
                   && player->draft_bonus_demand > 0 && draft->current_round <= LAST_NEGOTIATED_ROUND) {
            info->add_child(new WM_BUTTON(DPC_DRAFT_AND_OFFER_SLOT, page_owner_callback, B / 2 + 2, E - 30, B - 4, -1,
                                          skin_style_set("DIALOG_BUTTON"), "Draft & Offer Slot", nullptr, 0),
                            true);
        }
    }
    // Created with or without a selected player, so a drop can also replace the current selection.
    // handle_player_drop tests against this label, which covers the whole box.
    board_label = add_draft_board_box(content, "BLANK", left, top, right, bottom);
    add_draft_board_box_title(board_label, "Selected Player", BOARD_LAYOUT);
}

// Shows the roster and the money of the team due, not of the user's team. The empty box is drawn
// first, so its place is filled even when no team is due.
void DRAFT_PAGE::add_team_info_box(LEAGUE &league, int left, int top, int right, int bottom)
{
    DATABASE *database = app_state.database;
    WM_SCREEN_OBJECT *content = frame->content();
    add_draft_board_box(content, "BLANK", left, top, right, bottom);
    // A finished draft has nobody on the clock, whatever its last place says.
    TEAM *team = draft->finished ? nullptr : draft->get_current_team();
    if (!team)
        return;
    WM_SCRIPT *panel = add_draft_board_box(content, "BOX_STATS", left, top, right, bottom);
    add_draft_board_box_title(panel, "Team Info", BOARD_LAYOUT);
    // One counter for each position code from 0 to 13; codes outside that range are ignored.
    int own[14] = {}, organization[14] = {};
    int64_t spent = 0;
    // Both roster calls leave their result in team->players, so the team's own players must be
    // counted before the organization's roster is asked for.
    team->get_roster();
    const int N = team->players.count();
    for (int32_t i = 0; i < N; ++i)
        if (const auto *player = static_cast<const PLAYER *>(team->players.get(i))) {
            const int code = player->get_position_or_role();
            if (code >= 0 && code <= 13)
                ++own[code];
        }
    team->get_organization_roster();
    const int M = team->players.count();
    for (int32_t i = 0; i < M; ++i)
        if (const auto *player = static_cast<const PLAYER *>(team->players.get(i))) {
            const int code = player->get_position_or_role();
            if (code >= 0 && code <= 13)
                ++organization[code];
            // Adds up the demands of the whole organization, including players whose position code
            // is not counted, so drafted players placed on a farm club still count as money spent.
            spent += player->draft_bonus_demand;
        }
    const int B = panel->width, E = panel->height;
    // A 100 by 100 logo sits in the lower right corner, eight pixels in from the edges.
    if (IMAGE *logo = team->get_logo_image(100, 100))
        panel->add_child(new WM_IMAGE(0, nullptr, B - 108, E - 108, logo, 100, 100), true);
    DRAFT_BOARD_GRID grid(panel, BOARD_LAYOUT, 4, 6);
    grid.link("Name", std::string(team->name.c_str()) + " " + team->nickname.c_str(), COMMAND_OPEN_TEAM_PAGE,
              team->team_id);
    // With salaries, what is left is the draft allowance minus the demands: 50,000,000 allowed and
    // 12,000,000 spent leaves 38,000,000. The allowance is widened to 64 bits before subtracting,
    // and the result goes below zero if the team has overspent.
    if (draft->draft_type == DRAFT_TYPE_INAUGURAL && league.inaugural_draft_salaries) {
        grid.line("Money Spent", money(spent));
        grid.line("Money Left", money(int64_t{team->draft_pool_allowance} - spent));
    } else if (draft->draft_type == DRAFT_TYPE_FIRST_YEAR && league.advanced_draftee_signing) {
        // Demands of players already drafted are taken off the largest offer the team could make,
        // so the room shown shrinks with each pick that has a demand.
        const int64_t demands = get_draft_demands_total(team);
        grid.shares(3, 1);
        grid.line("Bonus Demands of Drafted Players", money(demands));
        grid.line("Available Budget Room", money(int64_t{get_max_contract_offer(team, false)} - demands));
        // Back to the column widths the grid started with, for the rows that follow.
        grid.shares(4, 6);
    }
    grid.line("Total Players", std::to_string(N) + " (" + std::to_string(M) + " in Organization)");
    (void)database;
    // Shorter rows from here on make space for the twelve position lines.
    grid.grid->set_row_height(14);
    // Codes 0 and 1 are counted but have no line, so the lines can add up to less than the total.
    // A line reading "5 (12)" means five on the team and twelve in the organization.
    for (int position = 2; position <= 13; ++position)
        grid.line(DRAFT_BOARD_POSITION_NAMES[position],
                  std::to_string(own[position]) + " (" + std::to_string(organization[position]) + ")", "VERDANA_BLUE",
                  "VERDANA_BLACK");
}

// Sums up the state of the draft and names the last pick. It needs no league, as the draft carries
// everything shown here.
void DRAFT_PAGE::add_draft_info_box(int left, int top, int right, int bottom)
{
    DATABASE *database = app_state.database;
    WM_SCRIPT *panel = add_draft_board_box(frame->content(), "BOX_STATS", left, top, right, bottom);
    add_draft_board_box_title(panel, "Draft Info", BOARD_LAYOUT);
    DRAFT_BOARD_GRID grid(panel, BOARD_LAYOUT, 4, 6);
    grid.line("Draft Type", draft_type_name(draft->draft_type));
    grid.line("Draft Mode", draft->draft_mode == 0 ? "Straight" : "Serpentine");
    grid.line("Current Round", draft_round_text(*draft));
    // Supplemental rounds keep their own pick counter, so the number shown comes from whichever
    // one is running.
    grid.line("Current Pick", int_text_ring(draft->in_supplemental_round ? draft->supplemental_pick
                                                                          : draft->current_pick).c_str());
    grid.line("Players left", int_text_ring(draft->pool.count()).c_str());
    PLAYER *last = draft->last_drafted_player_id ? database->get_player(draft->last_drafted_player_id) : nullptr;
    TEAM *team = nullptr;
    if (last) {
        // A drafted player may not be on a team yet, so the team that drafted him is the fallback.
        // If the team found is a farm club, its parent is shown in its place, provided that parent
        // exists.
        team = database->get_team(last->team_id);
        if (!team)
            team = database->get_team(last->draft_team_id);
        if (team && team->parent_team_id >= 1)
            if (TEAM *parent = database->get_team(team->parent_team_id))
                team = parent;
    }
    // Before the first pick, or when no team can be found for the last one, the two rows about it
    // are left out.
    if (!last || !team)
        return;
    // Jumps to a fixed row so that the last pick stands apart from the lines above.
    grid.row = 6;
    grid.link("Last Pick", std::string(team->name.c_str()) + " " + team->nickname.c_str(), COMMAND_OPEN_TEAM_PAGE,
              team->team_id);
    grid.link("Selection", std::string(draft_position_abbreviation(last->position)) + " " + last->get_full_name().c_str(),
              COMMAND_OPEN_PLAYER_PAGE, last->player_id);
}

// Turns the league's draft news text into an HTML page and shows it in a browser panel that fills
// the frame. The conversion runs each time the view is created, so the log includes the picks
// written up to then.
void DRAFT_PAGE::create_log_view()
{
    const DATABASE *database = app_state.database;
    const std::string file_name = convert_txt_news_file_to_html(8, draft->league_id, 0, 0, NEWS_PAGE_MODE_GAME).c_str();
    WM_SCREEN_OBJECT *content = frame->content();
    BROWSER_PANEL *panel = nullptr;
    // Without the HTML folder or a converted file there is nothing to open, and the panel stays
    // null.
    if (database->html_leagues_folder && !file_name.empty())
        panel = new (std::nothrow)
            BROWSER_PANEL(*database->html_leagues_folder, static_cast<int16_t>(content->width),
                          static_cast<int16_t>(content->height - 1), frame, 0, 0, 0, file_name);
    // The panel can exist while its browser failed to start, so both are tested. It has no parent
    // yet and must be deleted here; deleting a null pointer does nothing. The page then stays open
    // without a log.
    if (!panel || !panel->get_browser()) {
        delete panel;
        error_msgbox("DRAFT_PAGE::create_page - unable to create browser_panel");
        return;
    }
    // From here on the panel belongs to the frame's content.
    content->add_child(panel, true);
}
