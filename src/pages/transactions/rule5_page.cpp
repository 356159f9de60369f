// rule5_page.cpp - the Rule 5 draft page's link values, title, the choice of
// the draft it shows, its "Draft Order" view, its commands and its place in
// the page factory and the simulation interrupts.
#include "pages/transactions/rule5_page.h"

#include <new>
#include <string>

#include "ai/drafts/rule5.h"
#include "app/app_framework.h"
#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "model/leagues/association.h"
#include "model/leagues/league.h"
#include "model/leagues/rule5_draft.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/interrupt_pages.h"
#include "pages/page_factory.h"
#include "panels/widgets/grid_builders.h"
#include "platform/ptr_array.h"
#include "platform/vond_string.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/page_message_boxes.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/game/upper_area_page.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/image_widget.h"
#include "ui/toolkit/page_ids.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/screen_object.h"
#include "utilities/program_log.h"
#include "utilities/text_routines.h"

namespace {

// Builds and drives the Rule 5 draft page with its two tabs, one for the figures and the round's
// order and one for the board. A page starts from a tab choice or from a saved link, and
// create_page then takes its league from app_state.current_draft_league_id, so that field has to
// be set beforehand. On the draft's day create_page points draft at the league's or the
// association's draft; otherwise draft stays null and the draft commands do nothing. Commands come
// through handle to handle_page, which changes the draft or the selection and marks the area
// changed, or installs a new page for another tab.
constexpr int32_t RULE5_EVENT = 4;
constexpr int32_t RULE5_HELP_KIND = 2;
constexpr int32_t RULE5_FIRST_HELP_TOPIC = 20000000, RULE5_LAST_HELP_TOPIC = 30000100;
constexpr int RULE5_ROW_HEIGHT = 20, RULE5_ORDER_ROW_HEIGHT = 40, RULE5_LOGO_SIZE = 150;

HUMAN_MANAGER *rule5_human()
{
    return app_state.database ? app_state.database->active_human_manager : nullptr;
}

// The records are static because the frame is handed a bare pointer to them, which has to stay
// valid after the return. The lambda initialises the static flag, so both records are filled once,
// on the first call, however often pages are built.
const PANEL_FRAME_TAB *rule5_tab_records()
{
    static PANEL_FRAME_TAB records[2];
    static const bool made = [] {
        init_panel_frame_tab(&records[0], "Draft Order", 0, RULE5_TAB_ORDER);
        init_panel_frame_tab(&records[1], "Continue Draft", 0, RULE5_TAB_BOARD);
        return true;
    }();
    (void)made;
    return records;
}

void add_rule5_info_row(WM_GRID *grid, int row, const char *label, int32_t value)
{
    grid->set_cell_text(0, row, label, skin_style_set("PANEL_PROFILE_LABEL"));
    grid->set_cell_text(1, row, std::to_string(value).c_str(), skin_style_set("GRID_ENTRY_LEFT"));
}

// One pick of the order: the button and the logo beside it.
void add_rule5_order_pick(WM_GRID *grid, int row, int column, int32_t pick, TEAM &team, int32_t due_team_id)
{
    // Being due wins over being human: a human team whose turn it is shows red, not blue. The
    // caller passes 0 as the due team when nobody is due, and then no button turns red.
    const char *style = team.team_id == due_team_id ? "VERDANA_RED_BIG_BUTTON"
                        : team.human_team          ? "VERDANA_BLUE_BIG_BUTTON"
                                                   : "VERDANA_BLACK_BIG_BUTTON";
    const std::string caption = std::to_string(pick) + " - " + team.name.c_str();
    grid->set_cell_button(column, row, caption.c_str(), skin_style_set(style), APP_FRAMEWORK::global_handle_callback,
                          COMMAND_OPEN_TEAM_PAGE, team.team_id, BUTTON_ON_RELEASE);
    // A team without a logo keeps its button and leaves the neighbouring cell empty. When the grid
    // refuses the image nothing else holds it, so it is deleted here.
    if (IMAGE *logo = team.get_logo_image(RULE5_LOGO_SIZE, RULE5_LOGO_SIZE))
        if (auto *image = new (std::nothrow) WM_IMAGE(0, nullptr, 0, 0, logo, 0, 0, 0, IMAGE_MODE_FIT_CENTRED);
            image && !grid->set_cell(column + 1, row, image))
            delete image;
}

// Returns null for a pick that has no entry or whose entry names no team (id 0 or below), so
// callers can treat both as a pick not to be shown. The database is used unchecked: create_page
// has found a world in it before a view is built.
TEAM *rule5_pick_team(const RULE5_DRAFT &draft, int32_t pick, int32_t round)
{
    const RULE5_DRAFT_PICK *entry = draft.find_pick(pick, round);
    return entry && entry->team_id > 0 ? app_state.database->get_team(entry->team_id) : nullptr;
}

}  // namespace

// Sharing needs three things to agree: the league belongs to an association, the league's own
// draft record carries an association id, and the association has the Rule 5 rule on. If one of
// them is missing the league shows its own draft, which callers read from the null.
ASSOCIATION *rule5_shared_association(const LEAGUE &league)
{
    if (league.association_id == 0 || league.rule_5_draft.association_id == 0 || !app_state.database)
        return nullptr;
    ASSOCIATION *association = app_state.database->get_association(league.association_id);
    return association && association->rules_rule_5 ? association : nullptr;
}

// Member leagues of one association are led to the same draft object here, so a pick made from one
// league's page is seen from the others. An association without a first league falls back to the
// league passed in.
LEAGUE *rule5_draft_league(LEAGUE &league)
{
    const ASSOCIATION *association = rule5_shared_association(league);
    LEAGUE *first = association ? association->get_first_league() : nullptr;
    return first ? first : &league;
}

RULE5_DRAFT_PAGE::RULE5_DRAFT_PAGE(PAGE_MANAGER *page_manager, int32_t tab, int32_t player_id)
    : PAGE_BASE(page_manager, RULE_5_DRAFT_PAGE_ID), league_id(app_state.current_draft_league_id),
      selected_player_id(player_id), tab_item_id(tab)
{
}

// The reads follow the order in which write_to_page_link writes: league, player, tab. A change to
// one side needs the same change in the other, or the values land in the wrong fields.
RULE5_DRAFT_PAGE::RULE5_DRAFT_PAGE(PAGE_MANAGER *page_manager, PAGE_LINK &link)
    : PAGE_BASE(page_manager, RULE_5_DRAFT_PAGE_ID), tab_item_id(0)
{
    link.swap_bytes = false;
    int32_t league = 0, player = 0, tab = 0;
    if (!link.get_int32(&league) || !link.get_int32(&player)) {
        error_msgbox("RULE5_DRAFT_PAGE::RULE5_DRAFT_PAGE - unable to read user id from page link");
        return;
    }
    // Members are set after both reads have succeeded, so a link that breaks off after the league
    // does not leave a half-read pair behind.
    league_id = league;
    selected_player_id = player;
    if (!link.get_int32(&tab)) {
        error_msgbox("RULE5_DRAFT_PAGE::RULE5_DRAFT_PAGE - unable to read tab item id from page link");
        return;
    }
    tab_item_id = tab;
    // create_page overwrites league_id from this field, so without this line a page opened from a
    // link would show whichever league was current before. It comes last, once all three values
    // have been read.
    app_state.current_draft_league_id = league_id;
}

RULE5_DRAFT_PAGE::~RULE5_DRAFT_PAGE() = default;

bool RULE5_DRAFT_PAGE::write_to_page_link(DATA_DEVICE *device) const
{
    if (!device->put_int32(league_id) || !device->put_int32(selected_player_id))
        fatal_exit_with_message("RULE5_DRAFT_PAGE::write_to_page_link - unable to write user id to page link");
    if (!device->put_int32(tab_item_id))
        fatal_exit_with_message("RULE5_DRAFT_PAGE::write_to_page_link - unable to write tab item id to page link");
    return true;
}

// The selected player is left out of the comparison, so two pages on the same league and tab count
// as equal even with different players selected. A null or another kind of page fails the cast and
// gives false.
bool RULE5_DRAFT_PAGE::equal_values(const WM_PAGE_BASE *other)
{
    const auto *shown = dynamic_cast<const RULE5_DRAFT_PAGE *>(other);
    return shown && shown->league_id == league_id && shown->tab_item_id == tab_item_id;
}

// False without a draft on show, after the draft has finished, without an active manager, or when
// no team is due, which the draft reports as team id 0. The answer can change with every pick, so
// commands ask again instead of relying on what the board showed when it was built.
bool RULE5_DRAFT_PAGE::may_pick_now() const
{
    const HUMAN_MANAGER *human = rule5_human();
    if (!draft || draft->finished || !human)
        return false;
    const int32_t due = draft->get_current_team_id();
    return due != 0 && human->can_control_team(due);
}

bool RULE5_DRAFT_PAGE::create_page(PAGE_MANAGER *)
{
    // Pointers from an earlier build are cleared first. A null draft is also the sign, for
    // handle_page, may_pick_now and handle_callback, that no draft is on show, and the early
    // returns below depend on it.
    frame = nullptr;
    draft = nullptr;
    player_list = nullptr;
    drop_target = nullptr;
    auto_draft_menu = nullptr;
    league_id = app_state.current_draft_league_id;
    const PANEL_FRAME_TAB *tabs = rule5_tab_records();
    WORLD *world = app_state.database ? app_state.database->world.get() : nullptr;
    LEAGUE *league = world ? world->get_league(league_id) : nullptr;
    // The code below uses league without another test and so counts on the fatal exit not
    // returning.
    if (!league)
        fatal_exit_with_message("RULE5_DRAFT_PAGE::create_page - invalid league id");
    TITLE_LOOK look;
    look.standard_colours = true;
    look.left_logo = league->get_logo_image(RULE5_LOGO_SIZE, RULE5_LOGO_SIZE);
    const ASSOCIATION *association = rule5_shared_association(*league);
    frame = new (std::nothrow) PANEL_FRAME(current_skin, 0, 0, area_width(), area_height(), nullptr, tabs, 2,
                                           tab_item_id, PANEL_FRAME_HOLDER_ROW, nullptr, page_owner_callback, 0);
    if (!frame)
        fatal_exit_with_message("RULE5_DRAFT_PAGE::create_page - unable to create panel frame");
    add_child(frame, true);
    // A shared draft is titled with the association's name, since its picks are not those of one
    // league.
    main_title = std::string(association ? association->name.c_str() : league->name.c_str()) + " Rule 5 Draft";
    if (!set_title(main_title.c_str(), "", look)) {
        error_msgbox("RULE5_DRAFT_PAGE::create_page - unable to set title");
        return true;
    }
    // Only on the draft's day, and until the board marks the day done.
    if (!world->has_league_event_today(false, RULE5_EVENT, league_id))
        return true;
    // This points into the league object, so the page does not own the draft and must not delete
    // it. It may belong to another league than league_id when the association shares one draft.
    draft = &rule5_draft_league(*league)->rule_5_draft;
    // The pool is made before either view is built, because the info view prints its count.
    draft->make_player_pool();
    if (tab_item_id == RULE5_TAB_BOARD)
        create_draft_board();
    else
        create_info_view();
    return true;
}

void RULE5_DRAFT_PAGE::create_info_view()
{
    WORLD *world = app_state.database->world.get();
    LEAGUE *league = world->get_league(league_id);
    if (!league)
        fatal_exit_with_message("RULE5_DRAFT_PAGE::create_page - invalid league id");
    const ASSOCIATION *association = rule5_shared_association(*league);
    if (auto *button = new (std::nothrow)
            WM_BUTTON(R5C_OPEN_BOARD, page_owner_callback, 0, 0, -1, -1, skin_style_set("PANEL_BUTTON"),
                      upper_cased_latin1("Continue Rule-5 Draft").c_str(), nullptr, 0);
        button && !frame->add_holder_button(button))
        delete button;

    WM_SCREEN_OBJECT *content = frame->content();
    // The two grids split the width at one third with a small gap: with W = 900 the left one ends
    // at 298 and the right one starts at 300.
    const int W = content->width, H = content->height;
    static const int16_t ONE[] = {1}, EVEN[] = {1, 1}, ORDER[] = {1, -40, 1, -40};
    if (WM_GRID *grid = create_grid_with_background(content, 0, 0, W / 3 - 2, H - 1, RULE5_ROW_HEIGHT, 1, ONE,
                                                    skin_style_set("GRID_DEFAULT_FIXED_TOP"),
                                                    skin_style_set("TABLE_SCROLLBAR"))) {
        content->add_child(grid, true);
        grid->set_cell_text(0, 0, "DRAFT INFO", skin_style_set("GRID_TITLE_LEFT"));
        // The title is written while the grid has one column, so it spans the full width; the rows
        // after it get the label and value columns.
        grid->set_column_widths(2, EVEN);
        add_rule5_info_row(grid, 1, "Number of Max. Rounds", draft->rounds);
        add_rule5_info_row(grid, 2, "Current Round", draft->current_round);
        add_rule5_info_row(grid, 3, "Current Pick", draft->current_pick);
        add_rule5_info_row(grid, 4, "Eligible Players", draft->pool.count());
    }
    WM_GRID *grid = create_grid_with_background(content, W / 3, 0, W, H - 1, RULE5_ROW_HEIGHT, 1, ONE,
                                                skin_style_set("GRID_WHITE"), skin_style_set("TABLE_SCROLLBAR"));
    if (!grid)
        return;
    content->add_child(grid, true);
    grid->set_cell_text(0, 0, "DRAFT ORDER", skin_style_set("GRID_TITLE_LEFT"));
    grid->set_column_widths(4, ORDER);
    grid->set_row_height(RULE5_ORDER_ROW_HEIGHT);
    PTRARRAY teams;
    if (association)
        association->get_teams(&teams);
    else
        league->get_teams(&teams, true);
    // The order is laid out in two halves side by side, with the odd team on the left. For 5 teams
    // half is 3, so the rows hold picks 1 and 4, 2 and 5, then 3 with nothing beside it unless a
    // pick 6 exists.
    const int32_t half = (teams.count() + 1) / 2;
    // Pick entries with a team id of 0 or below are never drawn, so 0 matches no button and a
    // finished draft shows no team as due.
    const int32_t due = draft->finished ? 0 : draft->get_current_team_id();
    // A draft that has not reached round 1 yet shows the order of round 1.
    const int32_t round = draft->current_round > 0 ? draft->current_round : 1;
    int row = 1;
    for (int32_t j = 0; j < half; ++j) {
        TEAM *left = rule5_pick_team(*draft, j + 1, round);
        if (!left)
            continue;
        add_rule5_order_pick(grid, row, 0, j + 1, *left, due);
        if (TEAM *right = rule5_pick_team(*draft, half + j + 1, round))
            add_rule5_order_pick(grid, row, 2, half + j + 1, *right, due);
        // The row advances only after a left pick was drawn, so a skipped pick leaves no blank
        // line in the grid.
        ++row;
    }
    teams.clear_elements();
}

void RULE5_DRAFT_PAGE::open_page_help()
{
    open_help_page(nullptr, RULE5_HELP_KIND, RULE_5_DRAFT_PAGE_ID, tab_item_id);
}

int RULE5_DRAFT_PAGE::monitor()
{
    return PAGE_BASE::monitor();
}

// Help topics are taken out first, while the command still has its full width; the rest is
// narrowed to 32 bits for handle_page. Both ends of the topic range are included.
int RULE5_DRAFT_PAGE::handle(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra)
{
    // The "Help" of the page's error box names its topic.
    if (command >= RULE5_FIRST_HELP_TOPIC && command <= RULE5_LAST_HELP_TOPIC) {
        open_help_page(nullptr, RULE5_HELP_KIND, static_cast<int32_t>(command));
        return PMC_NOTHING;
    }
    return handle_page(source, static_cast<int32_t>(command), extra);
}

// Changing tabs installs a new page instead of rebuilding this one. The selected player is handed
// over, so a selection survives the change, while the league comes again from app_state through
// the constructor.
int RULE5_DRAFT_PAGE::open_tab(int32_t tab)
{
    auto *page = new (std::nothrow) RULE5_DRAFT_PAGE(manager, tab, selected_player_id);
    if (!page)
        fatal_exit_with_message("RULE5_DRAFT_PAGE::handle_page - unable to create RULE5_DRAFT page");
    page->install_content_page(1);
    return PMC_INSTALL_PAGES;
}

// Shared ending of the commands that may have moved the draft on. The selection is dropped because
// the player may be gone or the turn may be another team's, and the area is marked so that the
// page shows the new state.
int RULE5_DRAFT_PAGE::after_draft_action()
{
    selected_player_id = 0;
    mark_area_changed();
    return PMC_NOTHING;
}

int RULE5_DRAFT_PAGE::draft_selected_player()
{
    // Control may have moved on since the board was built: the pick would
    // go to another team.
    if (!may_pick_now())
        return after_draft_action();
    // A selected id of 0 is passed on as it is: that is how a pick is skipped. When the call
    // reports failure the box is shown, and the selection is still cleared below.
    if (!draft_player(draft, selected_player_id)) {
        VOND_STRING title("Error!"), text("Cannot draft player, your roster is full!");
        show_help_ok_box(0, this, title, text);
    }
    return after_draft_action();
}

int RULE5_DRAFT_PAGE::handle_page(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra)
{
    // A tab click is known by its source, not by its command, so it is tested before the command
    // is read; the tab's id arrives in extra. This and the open-board button work without a draft,
    // unlike everything after the null test below.
    if (frame && source == frame)
        return open_tab(static_cast<int32_t>(extra));
    if (command == R5C_OPEN_BOARD)
        return open_tab(RULE5_TAB_BOARD);
    if (!draft)
        return PMC_NOTHING;
    const HUMAN_MANAGER *human = rule5_human();
    const WORLD *world = app_state.database->world.get();
    // The board's access rule, checked again for what it offered.
    const bool board_open = !world->online_league || (human && human->is_commissioner());
    switch (command) {
    case R5C_DRAFT_PLAYER: return draft_selected_player();
    case R5C_RECOMMEND:
        if (!may_pick_now())
            return after_draft_action();
        // This case does not end in after_draft_action, because that would clear the suggestion
        // just stored.
        selected_player_id = suggest_pick(draft);
        mark_area_changed();
        return PMC_NOTHING;
    // The three automatic commands run in an offline world or for the commissioner of an online
    // one. For others nothing is picked, but the page is still refreshed and the selection
    // dropped.
    case R5C_COMPLETE_DRAFT:
        if (board_open)
            auto_complete(draft);
        return after_draft_action();
    case R5C_CURRENT_ROUND:
        if (board_open)
            auto_complete_round(draft);
        return after_draft_action();
    case R5C_UNTIL_OWN_PICK:
        if (board_open)
            auto_pick_until_user(draft);
        return after_draft_action();
    default: return PMC_NOTHING;
    }
}

// Static, so the page arrives as an integer and is cast back. A continue request makes one
// computer pick, and is ignored when no draft is shown or the draft has finished in the meantime.
int RULE5_DRAFT_PAGE::handle_callback(WM_SCREEN_OBJECT *source, intptr_t page_value, intptr_t extra)
{
    auto *page = reinterpret_cast<RULE5_DRAFT_PAGE *>(page_value);
    if (!source || !page) {
        error_msgbox("RULE5_DRAFT_PAGE::handle_callback - invalid object");
        return 0;
    }
    if (extra == RULE5_CALLBACK_CONTINUE && page->draft && !page->draft->finished) {
        make_computer_pick(page->draft);
        page->after_draft_action();
    }
    return 0;
}

WM_PAGE_BASE *make_rule5_draft_page(PAGE_MANAGER *manager, PAGE_LINK &link)
{
    return new RULE5_DRAFT_PAGE(manager, link);
}

int open_rule5_draft_page()
{
    PAGE_MANAGER *manager = wm_toolkit.page_manager;
    if (!manager)
        return PMC_NOTHING;
    // Set before the page is made, because the constructor reads its league from this field.
    app_state.current_draft_league_id = app_state.current_league_id;
    auto *page = new (std::nothrow) RULE5_DRAFT_PAGE(manager, RULE5_TAB_ORDER, 0);
    if (!page)
        fatal_exit_with_message("RULE5_DRAFT_PAGE::RULE5_DRAFT_PAGE - unable to create RULE5_DRAFT page");
    page->install_content_page(1);
    return PMC_INSTALL_PAGES;
}

namespace {

// Adapts open_rule5_draft_page to the opener's signature; the argument is not used, as the page is
// opened for the current league.
int open_rule5_for_interrupt(int32_t)
{
    return open_rule5_draft_page();
}

}  // namespace

// Registers both ways in: the constructor that rebuilds the page from a link, and the opener used
// when the simulation stops for the draft.
void install_rule5_draft_pages()
{
    register_page_constructor(RULE_5_DRAFT_PAGE_ID, make_rule5_draft_page);
    register_interrupt_page_opener(RULE_5_DRAFT_PAGE_ID, open_rule5_for_interrupt);
}
