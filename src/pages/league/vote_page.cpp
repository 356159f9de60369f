// vote_page.cpp - the voting page: its link, tabs, filter menus, the award
// and All-Star ballots, the drops on them and its commands.
#include "pages/league/vote_page.h"

#include <new>
#include <string>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "app/stats_choices.h"
#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/league/league_home_page.h"
#include "pages/page_factory.h"
#include "pages/page_numbers.h"
#include "panels/player_list/player_list_panel.h"
#include "platform/vond_string.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/help_box.h"
#include "ui/game/page_message_boxes.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/game/player_drag.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/game/upper_area_page.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_ids.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/skin.h"
#include "utilities/game_value_text.h"
#include "utilities/program_log.h"

// Index of the sub-league whose players are listed, or -1 for both. It lives outside the page, so
// it outlasts rebuilds and may still hold a value from another league; create_page corrects it
// before use.
int32_t vote_league_choice = -1;

namespace {

// The league event that announces the All-Star teams.
constexpr int32_t ALLSTAR_ANNOUNCEMENT_EVENT = 14;
// A drag from a ballot slot (or a team box); the list's rows carry 0.
constexpr intptr_t DRAG_FROM_BALLOT = 1;
// The defense slots' group in slot_of_button, after the four ranked awards.
constexpr int DEFENSE_GROUP = VOTE_RANKED_AWARDS;
// Page numbers of in-text links: 41 the All-Star ballot, 42 the awards.
constexpr int32_t ALLSTAR_VOTE_PAGE_NUMBER = 41, AWARD_VOTE_PAGE_NUMBER = 42;

// Returns the two tabs shared by every voting page. The item ids given here are what the panel
// frame reports as selected and what tab_item_id is compared with.
const PANEL_FRAME_TAB *vote_tabs()
{
    // Static storage starts zeroed, so an item_id of 0 means that the tabs have not been filled in
    // yet.
    static PANEL_FRAME_TAB tabs[2];
    if (tabs[0].item_id == 0) {
        init_panel_frame_tab(&tabs[0], "Award Voting", 0, VOTE_TAB_AWARDS);
        init_panel_frame_tab(&tabs[1], "All-Star Voting", 0, VOTE_TAB_ALLSTARS);
    }
    return tabs;
}

// Looks up a player by an id that may be stale or empty. No database, an id of 0 or less, or a
// record that carries a different id all give null, so callers can store the result straight into
// a slot.
PLAYER *player_of_id(int32_t player_id)
{
    const DATABASE *database = app_state.database;
    if (!database || player_id <= 0)
        return nullptr;
    PLAYER *player = database->get_player(player_id);
    return player && player->player_id == player_id ? player : nullptr;
}

// An id of 0 means no team; that case and a missing database give null.
TEAM *team_of_id(int32_t team_id)
{
    return app_state.database && team_id != 0 ? app_state.database->get_team(team_id) : nullptr;
}

// Builds one drop-down for the holder row, with a popup that opens above its button. The caller
// adds the items and then positions the popup, and must delete the menu if the holder does not
// take it.
WM_MENU *make_filter_menu(const std::string &caption)
{
    auto *menu = new (std::nothrow)
        WM_MENU(0, 0, 220, -1, skin_style_set("PANEL_BUTTON_MENU"), caption.c_str(), MENU_ABOVE,
                skin_style_set("PANEL_MENU_POPUP"), skin_style_set("PANEL_MENU_ITEM"),
                skin_style_set("PANEL_MENU_ITEM_ALTERNATE"), skin_style_set("PANEL_MENU_SEPARATOR"), nullptr, nullptr,
                nullptr);
    if (!menu)
        fatal_exit_with_message("VOTE_PAGE::create_page - unable to create filter menu");
    return menu;
}

// The command travels through page_owner_callback to the page, where handle_page acts on it.
WM_BUTTON *make_holder_button(const char *caption, int32_t command)
{
    return new WM_BUTTON(command, page_owner_callback, 0, 0, 100, 19, skin_style_set("PANEL_BUTTON"), caption);
}

int open_vote_page_by_number(int32_t number)
{
    return open_vote_page(number == ALLSTAR_VOTE_PAGE_NUMBER ? VOTE_TAB_ALLSTARS : VOTE_TAB_AWARDS);
}

}  // namespace

// Builds the text of one ballot slot. An empty slot with marker "2" reads "Drag & drop the #2
// here!"; a filled ranked one reads "2) " and the name, an unranked one uses ": " after the
// marker. The team abbreviation follows only when the player's team is found.
std::string vote_slot_caption(const PLAYER *player, const std::string &marker, bool ranked)
{
    if (!player)
        return "Drag & drop the #" + marker + " here!";
    std::string caption = marker + (ranked ? ") " : ": ") + player->get_full_name().c_str();
    if (const TEAM *team = team_of_id(player->team_id))
        caption += std::string(", ") + team->abbr.c_str();
    return caption;
}

VOTE_PAGE::VOTE_PAGE(PAGE_MANAGER *page_manager, int32_t tab)
    : PAGE_BASE(page_manager, VOTE_PAGE_ID), tab_item_id(tab)
{
}

// Restores a page from its saved link. The reads must keep the exact order of write_to_page_link:
// league id, tab, award slots, defense slots, then each reserved list with its length in front.
VOTE_PAGE::VOTE_PAGE(PAGE_MANAGER *page_manager, PAGE_LINK &link)
    : PAGE_BASE(page_manager, VOTE_PAGE_ID), user_id(-1), tab_item_id(VOTE_TAB_AWARDS)
{
    link.swap_bytes = false;
    // Without a league id nothing else is read, and the tab stays on the awards as set in the
    // initialiser list.
    if (!link.get_int32(&user_id)) {
        error_msgbox("VOTE_PAGE::VOTE_PAGE - unable to read user id from page link");
        return;
    }
    if (!link.get_int32(&tab_item_id)) {
        error_msgbox("Unable to restore the page.", "VOTE_PAGE::VOTE_PAGE - unable to read tab item id from page link");
        // Puts a known tab back after the failed read, so that create_page still has a ballot to
        // choose.
        tab_item_id = VOTE_TAB_AWARDS;
        return;
    }
    // A cut link keeps empty slots from the first missing value on.
    PLAYER *read_awards[VOTE_RANKED_AWARDS][VOTE_AWARD_SLOTS] = {};
    // Both ballots are read into local arrays first and reach the members only at the end.
    PLAYER *read_defense[2][VOTE_DEFENSE_POSITIONS] = {};
    int32_t id = 0;
    // Slots run in the outer loop and awards in the inner one: the first slot of all the awards
    // comes first, then the second slot of each. Swapping the loops would put players under the
    // wrong award.
    for (int slot = 0; slot < VOTE_AWARD_SLOTS; ++slot)
        for (auto &award : read_awards) {
            if (!link.get_int32(&id))
                return;
            // An id of 0, or one whose player no longer exists, becomes an empty slot.
            award[slot] = player_of_id(id);
        }
    for (auto &side : read_defense)
        for (PLAYER *&cell : side) {
            if (!link.get_int32(&id))
                return;
            cell = player_of_id(id);
        }
    for (auto &list : reserved_player_lists) {
        int32_t count = 0;
        if (!link.get_int32(&count))
            return;
        for (int32_t k = 0; k < count; ++k) {
            if (!link.get_int32(&id))
                return;
            // Players that can no longer be found are left out, so the restored list may be
            // shorter than the stored count.
            if (PLAYER *player = player_of_id(id))
                list.push_back(player);
        }
    }
    // Reached only when every read succeeded. A link that ends early leaves the ballot members and
    // the current league untouched, while players already added to reserved_player_lists stay
    // there.
    std::copy(&read_awards[0][0], &read_awards[0][0] + VOTE_RANKED_AWARDS * VOTE_AWARD_SLOTS, &award_slots[0][0]);
    std::copy(&read_defense[0][0], &read_defense[0][0] + 2 * VOTE_DEFENSE_POSITIONS, &defense_slots[0][0]);
    // A league deleted since the link was written leaves the current one.
    if (app_state.database && app_state.database->get_league(user_id))
        app_state.current_league_id = user_id;
}

VOTE_PAGE::~VOTE_PAGE()
{
    candidate_list.clear();
}

// Saves the page in the order the link constructor reads. Failing to store the league id ends the
// program; failing to store the tab shows a message and returns false.
bool VOTE_PAGE::write_to_page_link(DATA_DEVICE *device) const
{
    if (!device->put_int32(user_id))
        fatal_exit_with_message("VOTE_PAGE::write_to_page_link - unable to write user id to page link");
    if (!device->put_int32(tab_item_id)) {
        error_msgbox("Unable to save the page.", "VOTE_PAGE::write_to_page_link - unable to write tab item id to page link");
        return false;
    }
    // Empty slots are stored as 0, which player_of_id turns back into null. Every slot therefore
    // takes up one value, and the reader needs no markers to find its place.
    const auto id_of = [](const PLAYER *player) { return player ? player->player_id : 0; };
    for (int slot = 0; slot < VOTE_AWARD_SLOTS; ++slot)
        for (const auto &award : award_slots)
            device->put_int32(id_of(award[slot]));
    for (const auto &side : defense_slots)
        for (const PLAYER *player : side)
            device->put_int32(id_of(player));
    for (const auto &list : reserved_player_lists) {
        // The length goes first, because the reader uses it to know how many ids belong to this
        // list.
        device->put_int32(static_cast<int32_t>(list.size()));
        for (const PLAYER *player : list)
            device->put_int32(id_of(player));
    }
    return true;
}

// Two pages count as equal when they show the same league and tab; the picks on the ballots are
// not compared. A null pointer or another kind of page fails the cast and gives false.
bool VOTE_PAGE::equal_values(const WM_PAGE_BASE *other)
{
    const auto *shown = dynamic_cast<const VOTE_PAGE *>(other);
    return shown && shown->user_id == user_id && shown->tab_item_id == tab_item_id;
}

// Despite its name, user_id holds a league id: create_page copies it from current_league_id. The
// result is null when there is no database or the league is not found.
LEAGUE *VOTE_PAGE::shown_league() const
{
    return app_state.database ? app_state.database->get_league(user_id) : nullptr;
}

// Forgets the widgets of the previous build without deleting them. The players in the slots are
// kept, so a rebuilt page shows the same picks. Old button pointers must go, since slot_of_button
// and allstar_team_slot recognise a drop target by comparing addresses.
void VOTE_PAGE::clear_widgets()
{
    panel_frame = nullptr;
    player_list_panel = nullptr;
    for (auto &award : award_slot_buttons)
        for (WM_BUTTON *&button : award)
            button = nullptr;
    for (auto &side : defense_slot_buttons)
        for (WM_BUTTON *&button : side)
            button = nullptr;
    allstar_drop_zones[0] = allstar_drop_zones[1] = nullptr;
    shown_message.clear();
}

// Builds the frame, title, filter menus and the ballot of the selected tab. The frame has to exist
// first, because the later steps place their widgets in its content area or its holder row.
bool VOTE_PAGE::create_page(PAGE_MANAGER *)
{
    clear_widgets();
    // Follows the current league. For a restored page the link constructor has already made the
    // linked league current, if it still exists.
    user_id = app_state.current_league_id;
    LEAGUE *league = shown_league();
    if (!league)
        fatal_exit_with_message("VOTE_PAGE::create_page - invalid league id");
    panel_frame = new (std::nothrow) PANEL_FRAME(current_skin, 0, 0, area_width(), area_height(), nullptr, vote_tabs(),
                                                 2, tab_item_id, PANEL_FRAME_HOLDER_ROW, nullptr, page_owner_callback, 0);
    if (!panel_frame)
        fatal_exit_with_message("VOTE_PAGE::create_page - unable to create panel frame");
    add_child(panel_frame, true);
    TITLE_LOOK look;
    look.standard_colours = true;
    look.left_logo = look.right_logo = league->get_logo_image(150, 150);
    const std::string title = std::string(league->name.c_str()) + " Voting";
    if (!set_title(title.c_str(), "", look)) {
        error_msgbox("VOTE_PAGE::create_page - unable to set title");
        // The page stays open with its frame only; neither menus nor a ballot are added.
        return true;
    }
    // The choice may come from a league with more sub-leagues. With one sub-league, a leftover 1
    // is greater than 0 and becomes 0; the value -1 for both is left alone.
    if (vote_league_choice > league->sub_league_count() - 1)
        vote_league_choice = 0;
    add_filter_menus(*league);
    if (tab_item_id == VOTE_TAB_AWARDS)
        create_award_ballot(*league);
    else
        create_allstar_ballot(*league);
    // Runs last, when the menus and the buttons of the ballot are all in the holder row.
    panel_frame->layout_holder_objects();
    return true;
}

// Adds the menus that narrow the candidate list. Each caption shows the current choice, and each
// item carries its value to handle_page, which stores it and has the page rebuilt.
void VOTE_PAGE::add_filter_menus(LEAGUE &league)
{
    static const char *const QUALIFY_CAPTIONS[3] = {"Qualify: All Players", "Qualify: Batting Qualifiers",
                                                    "Qualify: Pitching Qualifiers"};
    const int32_t qualify = stats_choices.stats_qualify_choice;
    // A stored choice outside 0 to 2 gets the caption for all players instead of reading past the
    // array.
    WM_MENU *qualify_menu = make_filter_menu(QUALIFY_CAPTIONS[qualify >= 0 && qualify <= 2 ? qualify : 0]);
    qualify_menu->add_command_item("All Players", page_owner_callback, VOTE_QUALIFY, 0, false);
    qualify_menu->add_command_item("Batting Qualifiers (3.1 PA per team game)", page_owner_callback, VOTE_QUALIFY, 1,
                                   true);
    qualify_menu->add_command_item("Pitching Qualifiers (1 IP per team game)", page_owner_callback, VOTE_QUALIFY, 2,
                                   false);
    qualify_menu->position_popup();
    // The menu is deleted here when the holder does not accept it; the same holds for the other
    // two menus.
    if (!panel_frame->add_holder_object(qualify_menu))
        delete qualify_menu;
    WM_MENU *players_menu =
        make_filter_menu(stats_choices.stats_rookies_only_choice ? "Players: Rookies" : "Players: All");
    players_menu->add_command_item("All Players", page_owner_callback, VOTE_PLAYERS, 0, false);
    players_menu->add_command_item("Rookies", page_owner_callback, VOTE_PLAYERS, 1, true);
    players_menu->position_popup();
    if (!panel_frame->add_holder_object(players_menu))
        delete players_menu;
    // Choosing between sub-leagues only makes sense with exactly two of them, so other leagues get
    // no third menu.
    if (league.sub_league_count() != 2)
        return;
    const SUB_LEAGUE *chosen = vote_league_choice >= 0 ? league.get_sub_league(vote_league_choice) : nullptr;
    WM_MENU *league_menu = make_filter_menu(std::string("League: ") + (chosen ? chosen->abbr.c_str() : "Both"));
    league_menu->add_command_item("Both", page_owner_callback, VOTE_LEAGUE, -1, false);
    for (int32_t s = 0; s < 2; ++s)
        league_menu->add_command_item(league.get_sub_league(s)->name.c_str(), page_owner_callback, VOTE_LEAGUE, s,
                                      true);
    league_menu->position_popup();
    if (!panel_frame->add_holder_object(league_menu))
        delete league_menu;
}

// Shows a single line of text in place of the candidate list and ballot, and keeps that text in
// shown_message.
void VOTE_PAGE::show_closed_message(const char *text)
{
    shown_message = text;
    WM_SCREEN_OBJECT *content = panel_frame->content();
    static const int16_t one_column[] = {1};
    // The integer division makes the bottom a multiple of 20 near half the height: a content
    // height of 430 gives 430 / 40 = 10, then 10 * 20 = 200.
    auto *grid = new WM_GRID(0, 0, content->width - 1, (content->height / 40) * 20, 24, 1, one_column,
                             skin_style_set("GRID_DEFAULT_ONLY_USED"), skin_style_set("TABLE_SCROLLBAR"));
    grid->set_cell_text(0, 0, text, skin_style_set("GRID_TITLE"));
    content->add_child(grid, true);
}

// Rebuilds the candidates from the three filter choices and shows them in the upper half of the
// content area. If the panel cannot be allocated, the ballot below is still built.
void VOTE_PAGE::fill_candidate_list(LEAGUE &league)
{
    // The list is emptied first, so that players from an earlier build do not linger under new
    // filters.
    candidate_list.clear();
    league.build_player_stats_list(&candidate_list, stats_choices.stats_qualify_choice,
                                   stats_choices.stats_rookies_only_choice, vote_league_choice);
    WM_SCREEN_OBJECT *content = panel_frame->content();
    player_list_panel = new (std::nothrow) PLAYER_LIST_PANEL(0, 0, content->width - 1, content->height / 2,
                                                             PLAYER_LIST_ALL_PLAYERS, candidate_list,
                                                             app_state.current_team_id, panel_frame, false, 0);
    if (player_list_panel)
        content->add_child(player_list_panel, true);
}

// Creates one titled box in the lower half and returns the one-column grid inside it. The box
// itself is handed out through made when the caller passes a pointer for it.
WM_GRID *VOTE_PAGE::add_ballot_box(int left, int right, const char *title, int row_height, WM_SCREEN_OBJECT **made)
{
    WM_SCREEN_OBJECT *content = panel_frame->content();
    // Starts just below the candidate list: with a content height of 400 the list panel is given
    // 200 and the box runs from 202 to 399.
    const int top = content->height / 2 + 2, bottom = content->height - 1;
    auto *box = new WM_SCRIPT(skin_style_set("BOX_STATS"), left, top, right, bottom, "");
    content->add_child(box, true);
    const int width = box->width, height = box->height;
    box->add_child(new WM_SCRIPT(skin_style_set("WHITE_TRANSPARENT_BACKGROUND"), 2, 22, width - 3, height - 6, ""),
                   true);
    box->add_child(new WM_SCRIPT(skin_style_set("BOX_STATS_TITLE"), 2, 0, -1, 20, title), true);
    static const int16_t one_column[] = {1};
    auto *grid = new WM_GRID(4, 24, width - 2, height - 2, row_height, 1, one_column, skin_style_set("GRID_BLANK"),
                             skin_style_set("TABLE_SCROLLBAR"));
    box->add_child(grid, true);
    if (made)
        *made = box;
    return grid;
}

// Lays out five boxes side by side, four for the ranked awards and one for the defense award. Each
// lists the slots of up to two sub-leagues and records every slot's button, so that a later drop
// can be traced back to its slot.
void VOTE_PAGE::create_award_ballot(LEAGUE &league)
{
    // This test comes first, so a league that has chosen its awards gets this message whatever its
    // state. Together the two tests match award_voting_open.
    if (league.season_awards_chosen) {
        show_closed_message("The award voting is over!");
        return;
    }
    if (league.league_state != LEAGUE_STATE_OFFSEASON) {
        show_closed_message("The award voting is only available in the offseason!");
        return;
    }
    fill_candidate_list(league);
    const int width = panel_frame->content()->width;
    // Leaves room for the gaps of 2 between boxes. A width of 1009 gives boxes of 200 at 0, 202,
    // 404, 606 and 808, and the last one ends at 1008, the final column.
    const int box_width = (width - 9) / 5;
    const char *const titles[VOTE_RANKED_AWARDS] = {
        league.hitter_award_name.c_str(), league.pitcher_award_name.c_str(), league.rookie_award_name.c_str(),
        league.custom_award_name.length() > 0 ? league.custom_award_name.c_str() : "Custom Award"};
    const WM_STYLE_SET *header_style = skin_style_set("VERDANA_BLACK");
    const WM_STYLE_SET *slot_style = skin_style_set("VERDANA_BLUE_BOLD_SMALL_BUTTON");
    // The defense slots and their buttons have room for two sub-leagues, so any further ones are
    // not shown.
    const int sub_leagues = std::min<int>(league.sub_league_count(), 2);
    // Fills one slot and returns its button. An empty slot still gets a button, because that
    // button is what a drop is matched against. A filled slot links to the player and can be
    // dragged, marked as coming from the ballot.
    auto set_slot = [&](WM_GRID *grid, int row, PLAYER *player, const std::string &caption) -> WM_BUTTON * {
        if (!player)
            return grid->set_cell_button(0, row, caption.c_str(), slot_style, page_owner_callback, 0, 0,
                                         BUTTON_ON_RELEASE);
        WM_BUTTON *button = set_player_link_cell(grid, 0, row, *player, caption.c_str(), slot_style);
        enable_player_drag(button, player->player_id, DRAG_FROM_BALLOT, 0);
        return button;
    };
    for (int award = 0; award < VOTE_RANKED_AWARDS; ++award) {
        const int left = award * (box_width + 2);
        WM_GRID *grid = add_ballot_box(left, left + box_width, titles[award], 20);
        int row = 0;
        for (int s = 0; s < sub_leagues; ++s) {
            grid->set_cell_text(0, row++, league.get_sub_league(s)->name.c_str(), header_style);
            for (int rank = 0; rank < VOTE_RANKS; ++rank) {
                // The sub-leagues share one array per award: the first takes indexes 0 to
                // VOTE_RANKS - 1, and the second starts at VOTE_RANKS.
                PLAYER *player = award_slots[award][s * VOTE_RANKS + rank];
                award_slot_buttons[award][s * VOTE_RANKS + rank] =
                    set_slot(grid, row++, player, vote_slot_caption(player, std::to_string(rank + 1), true));
            }
        }
    }
    const int left = 4 * (box_width + 2);
    WM_GRID *grid = add_ballot_box(left, left + box_width, league.defense_award_name.c_str(), 14);
    int row = 0;
    for (int s = 0; s < sub_leagues; ++s) {
        grid->set_cell_text(0, row++, league.get_sub_league(s)->name.c_str(), header_style);
        for (int p = 0; p < VOTE_DEFENSE_POSITIONS; ++p) {
            PLAYER *player = defense_slots[s][p];
            // Slots count positions from 0, while get_position_name is asked for p + 1.
            defense_slot_buttons[s][p] = set_slot(
                grid, row++, player, vote_slot_caption(player, get_position_name(p + 1, false, false).c_str(), false));
        }
    }
    // Both buttons are added only when voting is open, since a closed ballot has returned above.
    panel_frame->add_holder_button(make_holder_button("Ask Computer", VOTE_ASK_COMPUTER_AWARDS));
    panel_frame->add_holder_button(make_holder_button("FINISH", VOTE_FINISH_AWARDS));
}

// Also asked by handle_page before it carries out any award command, so the ballot and its
// commands follow the same rule.
bool VOTE_PAGE::award_voting_open(const LEAGUE &league)
{
    return !league.season_awards_chosen && league.league_state == LEAGUE_STATE_OFFSEASON;
}

// Voting needs two things: the date must have passed the start of the 30-day window, and the
// announcement event must still be pending. Once that event is no longer pending, the ballot is
// closed even if the date fits.
bool VOTE_PAGE::allstar_voting_open(const LEAGUE &league)
{
    const WORLD *world = app_state.database ? app_state.database->world.get() : nullptr;
    if (!world)
        return false;
    // Works on a copy, so the league's own date stays as it is. For a game on 31 July this becomes
    // 1 July, and the current date has to come after it.
    CALENDAR_DATE opens = league.allstar_date;
    opens.subtract_days(30);
    return opens.is_before(world->current_date)
           && world->has_pending_league_event(ALLSTAR_ANNOUNCEMENT_EVENT, league.league_id, 0);
}

// Shows the two All-Star teams side by side under the candidate list. Unlike the award ballot, the
// picks live in the teams themselves, not in slots of this page.
void VOTE_PAGE::create_allstar_ballot(LEAGUE &league)
{
    if (!allstar_voting_open(league)) {
        show_closed_message(
            "The All-Star voting is not available now! It becomes available 30 days before the All-Star game.");
        return;
    }
    fill_candidate_list(league);
    // If either team is missing, the teams are created now, and only after that are their ids read
    // below.
    if (league.allstar_team_id0 == 0 || league.allstar_team_id1 == 0)
        league.create_allstar_teams();
    // A width of 1003 gives boxes of 500, from 0 to 500 and from 502 to 1002.
    const int box_width = (panel_frame->content()->width - 3) / 2;
    const int32_t team_ids[2] = {league.allstar_team_id0, league.allstar_team_id1};
    // A side whose team cannot be found gets no box, and its drop zone stays null from
    // clear_widgets.
    for (int side = 0; side < 2; ++side)
        if (TEAM *team = team_of_id(team_ids[side]))
            add_allstar_box(side, *team, side * (box_width + 2), side * (box_width + 2) + box_width);
    panel_frame->add_holder_button(make_holder_button("Ask Computer", VOTE_ASK_COMPUTER_ALLSTARS));
    panel_frame->add_holder_button(make_holder_button("FINISH", VOTE_FINISH_ALLSTARS));
}

// Lists one team's players with a Remove button each, and sets up the area that accepts drops for
// that team.
void VOTE_PAGE::add_allstar_box(int side, TEAM &team, int left, int right)
{
    // Has to come before the loop over team.players further down.
    team.get_roster();
    WM_SCREEN_OBJECT *box = nullptr;
    WM_GRID *grid = add_ballot_box(left, right, team.get_name(true).c_str(), 20, &box);
    static const int16_t weights[] = {2, 1};
    grid->set_column_widths(2, weights);
    grid->set_cell_text(0, 0, "Drag & drop players here!", skin_style_set("VERDANA_BLACK"));
    const WM_STYLE_SET *name_style = skin_style_set("VERDANA_BLUE_BOLD_SMALL_BUTTON");
    // Row 0 holds the hint. The row number advances only for players actually shown, so null
    // entries leave no gaps.
    int row = 1;
    for (int32_t i = 0; i < team.players.count(); ++i) {
        PLAYER *player = team.players.get_as<PLAYER>(i);
        if (!player)
            continue;
        std::string caption = player_position_and_name(*player);
        if (const TEAM *club = team_of_id(player->team_id))
            caption += std::string(", ") + club->abbr.c_str();
        // Drags out of a team box are ignored: the value marks them.
        enable_player_drag(set_player_link_cell(grid, 0, row, *player, caption.c_str(), name_style),
                           player->player_id, DRAG_FROM_BALLOT, 0);
        // The command tells the side and the extra value tells the player; handle_page needs both
        // to remove him from the right team.
        grid->set_cell_button(1, row, "Remove", name_style, page_owner_callback, VOTE_REMOVE_ALLSTAR + side,
                              player->player_id, BUTTON_ON_RELEASE);
        ++row;
    }
    auto *zone = new WM_SCRIPT(skin_style_set("BLANK"), 2, 2, box->width - 3, box->height - 2, "");
    box->add_child(zone, true);
    // Remembering this area is what ties a drop to a team: allstar_team_slot compares the drop
    // target with it.
    allstar_drop_zones[side] = zone;
}

// Finds the ballot slot behind a button and returns its address, so callers can change the slot
// directly. The group says which award it belongs to; the defense slots of both sub-leagues share
// one group. When nothing matches, the result is null and group is left unchanged.
PLAYER **VOTE_PAGE::slot_of_button(const WM_SCREEN_OBJECT *object, int *group)
{
    // Needed because unused buttons, such as those of a second sub-league that does not exist, are
    // null and would otherwise match a null target.
    if (!object)
        return nullptr;
    for (int award = 0; award < VOTE_RANKED_AWARDS; ++award)
        for (int slot = 0; slot < VOTE_AWARD_SLOTS; ++slot)
            if (award_slot_buttons[award][slot] == object) {
                *group = award;
                return &award_slots[award][slot];
            }
    for (int s = 0; s < 2; ++s)
        for (int p = 0; p < VOTE_DEFENSE_POSITIONS; ++p)
            if (defense_slot_buttons[s][p] == object) {
                *group = DEFENSE_GROUP;
                return &defense_slots[s][p];
            }
    return nullptr;
}

// Passes the drop to the handler of the selected tab, then marks the area as changed whether or
// not anything moved.
int VOTE_PAGE::handle_player_drop(WM_BUTTON *button, WM_SCREEN_OBJECT *target, int32_t player_id, intptr_t value,
                                  intptr_t, int, int)
{
    const int code = tab_item_id == VOTE_TAB_AWARDS ? drop_on_award_ballot(button, target, player_id, value)
                                                    : drop_on_allstar_team(target, player_id, value);
    mark_area_changed();
    return code;
}

// Handles three kinds of drop: from the list into a slot, from a slot to outside the ballot, and
// from one slot to another. A drop from the list replaces whoever was in the slot.
int VOTE_PAGE::drop_on_award_ballot(WM_BUTTON *button, WM_SCREEN_OBJECT *target, int32_t player_id, intptr_t value)
{
    PLAYER *player = player_of_id(player_id);
    if (!player)
        return PMC_NOTHING;
    // The two groups start out equal, but they are compared only after both slots have been found
    // and both values set.
    int target_group = -1, source_group = -1;
    PLAYER **target_slot = slot_of_button(target, &target_group);
    // Only drags marked as coming from the ballot are looked up, so a drag from the list has no
    // source slot.
    PLAYER **source_slot = value == DRAG_FROM_BALLOT ? slot_of_button(button, &source_group) : nullptr;
    if (!source_slot) {
        if (target_slot)
            *target_slot = player;
        return PMC_NOTHING;
    }
    if (!target_slot) {
        // Let go outside every slot: he leaves the whole ballot.
        for (auto &award : award_slots)
            for (PLAYER *&cell : award)
                if (cell == player)
                    cell = nullptr;
        for (auto &side : defense_slots)
            for (PLAYER *&cell : side)
                if (cell == player)
                    cell = nullptr;
        return PMC_NOTHING;
    }
    // Within one award the two slots trade players: with A first and B second, dragging A onto the
    // second slot moves B to first and A to second. Between awards the source keeps its player, so
    // he then stands in both.
    if (target_group == source_group)
        *source_slot = *target_slot;
    *target_slot = player;
    return PMC_NOTHING;
}

// Adds a player from the candidate list to the team whose box he was dropped on. Drags with a
// nonzero value, unknown players and drops outside both boxes change nothing.
int VOTE_PAGE::drop_on_allstar_team(WM_SCREEN_OBJECT *target, int32_t player_id, intptr_t value)
{
    int side = -1;
    LEAGUE *league = shown_league();
    if (value != 0 || !league || !player_of_id(player_id) || !allstar_team_slot(target, &side))
        return PMC_NOTHING;
    TEAM *teams[2] = {team_of_id(league->allstar_team_id0), team_of_id(league->allstar_team_id1)};
    // Both teams are searched, not just the target, so a player already active for one side cannot
    // be added to the other.
    for (const TEAM *team : teams)
        if (team)
            for (int32_t listed : team->active_roster)
                if (listed == player_id)
                    return PMC_NOTHING;
    TEAM *team = teams[side];
    if (!team)
        return PMC_NOTHING;
    // The player goes into the first free entry, marked by 0, of each list. The lists are searched
    // separately, so his position may differ between them, and a full list is left unchanged.
    for (int32_t *list : {team->roster.edit(), team->active_roster})
        for (int slot = 0; slot < TEAM_ROSTER_SLOTS; ++slot)
            if (list[slot] == 0) {
                list[slot] = player_id;
                break;
            }
    return PMC_NOTHING;
}

// Tells which team's area was hit and sets side only on success. The null check keeps a missing
// target from matching an area that was never created.
bool VOTE_PAGE::allstar_team_slot(WM_SCREEN_OBJECT *target, int *side) const
{
    for (int k = 0; k < 2; ++k)
        if (target && allstar_drop_zones[k] == target) {
            *side = k;
            return true;
        }
    return false;
}

void VOTE_PAGE::open_page_help()
{
    open_help_page(nullptr, 2, VOTE_PAGE_ID, tab_item_id);
}

int VOTE_PAGE::handle(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra)
{
    return handle_page(source, static_cast<int32_t>(command), extra);
}

// Handles the tabs, filters, buttons and question boxes of the page. Filters and Cancel work at
// any time; the voting commands must first pass the check that their ballot is still open.
int VOTE_PAGE::handle_page(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra)
{
    // Selecting a tab opens a new page for it instead of changing this one.
    if (panel_frame && source == panel_frame) {
        auto *page = new (std::nothrow) VOTE_PAGE(manager, panel_frame->get_selected_item_id());
        if (!page)
            fatal_exit_with_message("VOTE_PAGE::handle_page - unable to create page");
        page->install_content_page(1);
        return PMC_INSTALL_PAGES;
    }
    // The meaning depends on the command: the chosen value for a filter item, the player id for a
    // Remove button.
    const auto value = static_cast<int32_t>(extra);
    switch (command) {
    case VOTE_QUALIFY:
        // Values outside 0 to 2 fall back to all players.
        stats_choices.stats_qualify_choice = value >= 0 && value <= 2 ? value : 0;
        return PMC_REBUILD_PAGE;
    case VOTE_PLAYERS:
        stats_choices.stats_rookies_only_choice = value == 1;
        return PMC_REBUILD_PAGE;
    case VOTE_LEAGUE:
        vote_league_choice = value >= -1 && value <= 1 ? value : -1;
        return PMC_REBUILD_PAGE;
    case PAGE_BOX_CANCEL:
        return PMC_REMOVE_FROM_DIALOG_STACK;
    default:
        break;
    }
    // A box answered late, or a button of a page left standing, must not
    // act once its ballot has closed.
    LEAGUE *league = shown_league();
    const bool awards = command == VOTE_ASK_COMPUTER_AWARDS || command == VOTE_FINISH_AWARDS
                        || command == VOTE_FINISH_AWARDS_OK;
    const bool allstars = command == VOTE_ASK_COMPUTER_ALLSTARS || command == VOTE_FINISH_ALLSTARS
                          || command == VOTE_FINISH_ALLSTARS_OK || command == VOTE_REMOVE_ALLSTAR
                          || command == VOTE_REMOVE_ALLSTAR + 1;
    // Anything that is not a voting command stops here, which is why the default case of the
    // second switch can only be a Remove button.
    if (!league || (!awards && !allstars))
        return PMC_NOTHING;
    // An OK answer must still take its question box off the dialog stack, even when the ballot has
    // closed in the meantime.
    const bool closing_box = command == VOTE_FINISH_AWARDS_OK || command == VOTE_FINISH_ALLSTARS_OK;
    if ((awards && !award_voting_open(*league)) || (allstars && !allstar_voting_open(*league)))
        return closing_box ? PMC_REMOVE_FROM_DIALOG_STACK : PMC_NOTHING;
    switch (command) {
    case VOTE_ASK_COMPUTER_AWARDS:
        ask_computer_awards();
        return PMC_REBUILD_PAGE;
    case VOTE_ASK_COMPUTER_ALLSTARS:
        league->select_allstar_teams(false);
        return PMC_REBUILD_PAGE;
    case VOTE_FINISH_AWARDS:
    case VOTE_FINISH_ALLSTARS: {
        VOND_STRING title("Question");
        VOND_STRING text(command == VOTE_FINISH_AWARDS
                             ? "ARE YOU SURE? This will finish the award voting and update news & history."
                             : "ARE YOU SURE? This will finish the allstar voting and update news & history.");
        // Nothing is finished yet: OK comes back as one of the two _OK commands, and Cancel as
        // PAGE_BOX_CANCEL, which merely removes the box.
        show_ok_cancel_box(this, command == VOTE_FINISH_AWARDS ? VOTE_FINISH_AWARDS_OK : VOTE_FINISH_ALLSTARS_OK,
                           title, text, -1, PAGE_BOX_CANCEL);
        return PMC_NOTHING;
    }
    case VOTE_FINISH_AWARDS_OK:
    case VOTE_FINISH_ALLSTARS_OK: {
        // A false result means that the ballot is not properly filled. The error is then shown and
        // voting stays open, but the question box is removed either way.
        const bool finished = command == VOTE_FINISH_AWARDS_OK ? finish_award_voting() : finish_allstar_voting();
        if (finished) {
            if (manager)
                manager->mark_all_pages_for_recreation();
        } else {
            show_help_box(0, area_index, "Error",
                          command == VOTE_FINISH_AWARDS_OK ? "Not every position is filled properly!"
                                                           : "Not every team is filled properly!");
        }
        return PMC_REMOVE_FROM_DIALOG_STACK;
    }
    default: {
        // VOTE_REMOVE_ALLSTAR stands for the first team and the next number for the second,
        // matching the side added in add_allstar_box.
        TEAM *team = team_of_id(command == VOTE_REMOVE_ALLSTAR ? league->allstar_team_id0 : league->allstar_team_id1);
        if (team)
            team->remove_player_from_lists(true, value, true);
        return PMC_REBUILD_PAGE;
    }
    }
}

// Called through the page registry to rebuild a voting page from a saved link.
WM_PAGE_BASE *make_vote_page(PAGE_MANAGER *manager, PAGE_LINK &link)
{
    return new VOTE_PAGE(manager, link);
}

// Opens the voting page on the given tab. Without a page manager nothing happens; otherwise the
// new page is installed and the return code reports that to the caller.
int open_vote_page(int32_t tab_item_id)
{
    PAGE_MANAGER *manager = wm_toolkit.page_manager;
    if (!manager)
        return PMC_NOTHING;
    auto *page = new (std::nothrow) VOTE_PAGE(manager, tab_item_id);
    if (!page)
        fatal_exit_with_message("VOTE_PAGE - unable to create page");
    page->install_content_page(1);
    return PMC_INSTALL_PAGES;
}

// Registers the link constructor and both page numbers. The numbers share one opener, which picks
// the tab: 41 opens the All-Star ballot and any other number the awards.
void install_vote_page()
{
    register_page_constructor(VOTE_PAGE_ID, make_vote_page);
    register_page_number_opener(ALLSTAR_VOTE_PAGE_NUMBER, open_vote_page_by_number);
    register_page_number_opener(AWARD_VOTE_PAGE_NUMBER, open_vote_page_by_number);
}
