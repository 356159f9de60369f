// association_page.cpp - the association page's link, frame, holder row,
// create form, membership view and commands.
#include "pages/associations/association_page.h"

#include <algorithm>
#include <new>
#include <string>

#include "app/app_state.h"
#include "model/leagues/association.h"
#include "model/leagues/league.h"
#include "model/ratings/loaded_league.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/options/option_grid.h"
#include "pages/page_factory.h"
#include "platform/vond_string.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/help_box.h"
#include "ui/game/page_message_boxes.h"
#include "ui/game/panel_frame.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/page_manager.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/skin.h"
#include "utilities/program_log.h"
#include "utilities/text_routines.h"

namespace {

// The membership grid is this wide at most and is centred in the content.
constexpr int MEMBERSHIP_WIDTH = 400;
const int16_t ONE_COLUMN[] = {1};
const int16_t NAME_AND_BUTTON[] = {3, 1};

// Even a very low area gets one row, so a grid is never asked for with none.
int rows_in(int height)
{
    return std::max(1, height / OPTION_GRID_ROW_HEIGHT);
}

// A wrapping text over the grid's full width, its row as high as the text.
void add_wrapped_text(WM_GRID *grid, int *row, const char *text)
{
    // The text wraps 12 pixels short of the grid's width. The row moves on only if
    // set_text_block_cell reports success, so a text that could not be set leaves no gap.
    static constexpr int16_t FULL_ROW[] = {1};
    grid->set_column_widths(1, FULL_ROW);
    if (set_text_block_cell(grid, *row, text, grid->width - 12, OPTION_GRID_ROW_HEIGHT))
        ++*row;
}

}  // namespace

// An id of 0 means that no association has been picked yet; create_page then tries to find one.
ASSOCIATION_PAGE::ASSOCIATION_PAGE(PAGE_MANAGER *page_manager, int32_t id, int32_t shown_view)
    : PAGE_BASE(page_manager, ASSOCIATION_PAGE_ID), association_id(id), view(shown_view)
{
}

// Rebuilds the page from a stored link. The values are read in the order write_to_page_link puts
// them: association, view, create form. The last one is optional, and a link that ends after two
// values opens with the create form off.
ASSOCIATION_PAGE::ASSOCIATION_PAGE(PAGE_MANAGER *page_manager, PAGE_LINK &link)
    : PAGE_BASE(page_manager, ASSOCIATION_PAGE_ID)
{
    // Set before the first read, so that it applies to all the values taken from the link.
    link.swap_bytes = false;
    if (link.get_int32(&association_id) && link.get_int32(&view)) {
        if (!link.get_int32(&create_form))
            create_form = 0;
    } else {
        error_msgbox("ASSOCIATION_PAGE::ASSOCIATION_PAGE - unable to read user id from page link");
    }
}

ASSOCIATION_PAGE::~ASSOCIATION_PAGE() = default;

// The order written here is the order the link constructor reads, so the two must change together.
// Failing to write either of the first two values ends the program; the result for the third is
// not checked, as the reader can do without it.
bool ASSOCIATION_PAGE::write_to_page_link(DATA_DEVICE *device) const
{
    if (!device->put_int32(association_id) || !device->put_int32(view))
        fatal_exit_with_message("ASSOCIATION_PAGE::write_to_page_link - unable to write user id to page link");
    device->put_int32(create_form);
    return true;
}

// A page of another type fails the cast and is unequal. The create form counts because it and the
// rules form share one view. Ticked leagues are not compared.
bool ASSOCIATION_PAGE::equal_values(const WM_PAGE_BASE *other)
{
    const auto *shown = dynamic_cast<const ASSOCIATION_PAGE *>(other);
    return shown && shown->association_id == association_id && shown->view == view
           && shown->create_form == create_form;
}

// Gives null without a database, for an id of 0 or below, and for an association marked as
// deleted. The id may therefore be set while nothing can be shown, and callers have to test the
// result.
ASSOCIATION *ASSOCIATION_PAGE::shown_association() const
{
    ASSOCIATION *association =
        app_state.database && association_id > 0 ? app_state.database->get_association(association_id) : nullptr;
    return association && !association->deleted ? association : nullptr;
}

// A league qualifies only if it is active and has no parent, no fed_league_id and no association.
// The create form and the list of leagues to add both use this test, so they offer the same
// leagues.
std::vector<LEAGUE *> ASSOCIATION_PAGE::eligible_leagues(const WORLD &world)
{
    std::vector<LEAGUE *> leagues;
    for (int32_t i = 0; i < world.leagues.count(); ++i) {
        LEAGUE *league = world.leagues.get(i);
        if (league && !league->league_inactive && league->parent_league_id == 0 && league->fed_league_id == 0
            && league->association_id == 0)
            leagues.push_back(league);
    }
    return leagues;
}

// The button goes into the frame's holder row, so the frame must exist before this is called. Its
// clicks come back through page_owner_callback.
void ASSOCIATION_PAGE::add_holder_button(const char *caption, int32_t command)
{
    frame->add_holder_button(new WM_BUTTON(command, page_owner_callback, 0, 0, 200, 19,
                                           skin_style_set("PANEL_BUTTON"), upper_cased_latin1(caption).c_str(), nullptr, 0));
}

// Builds everything the page shows. The view and association are settled first, because the tabs
// depend on them; then comes the frame, because the builders place their grids in its content; the
// title and the selection menu come last.
bool ASSOCIATION_PAGE::create_page(PAGE_MANAGER *)
{
    // Pointers from an earlier build are dropped before anything new is made. Views that do not
    // set them leave them null.
    frame = nullptr;
    association_menu = nullptr;
    grid = right_grid = nullptr;
    date_selectors[0] = date_selectors[1] = nullptr;
    WORLD *world = get_loaded_world();
    // The count includes associations marked as deleted, which is why the menu loop below tests
    // each one.
    const int32_t count = world ? world->associations.count() : 0;
    // With no associations the page can only offer the create form, whatever view was asked for.
    if (count == 0)
        view = ASSOCIATION_VIEW_SETUP;
    // Without a choice the page takes id 1, provided the first entry of the list exists and is not
    // deleted. Otherwise the id goes back to 0 and the user picks from the menu.
    if (association_id == 0 && count > 0) {
        association_id = 1;
        if (const ASSOCIATION *first = world->associations.get(0); !first || first->deleted)
            association_id = 0;
    }
    PANEL_FRAME_TAB tabs[3];
    int tab_count = 0;
    init_panel_frame_tab(&tabs[tab_count++], "Association Overview", 0, ASSOCIATION_VIEW_OVERVIEW);
    init_panel_frame_tab(&tabs[tab_count++], "Association Setup & Options", 0, ASSOCIATION_VIEW_SETUP);
    // The tab for changing members needs an association to work on; tab_count keeps the frame from
    // reading the unused third entry.
    if (association_id != 0)
        init_panel_frame_tab(&tabs[tab_count++], "Add / Remove Leagues", 0, ASSOCIATION_VIEW_MEMBERS);
    frame = new (std::nothrow) PANEL_FRAME(current_skin, 0, 0, area_width(), area_height(), nullptr, tabs, tab_count,
                                           view, PANEL_FRAME_HOLDER_ROW, nullptr, page_owner_callback,
                                           ASSOCIATION_TAB_COMMAND);
    if (!frame)
        fatal_exit_with_message("ASSOCIATION_PAGE::create_page - unable to create panel frame");
    add_child(frame, true);

    // Looked up only now, as the lines above may have changed the id.
    ASSOCIATION *association = shown_association();
    if (view == ASSOCIATION_VIEW_MEMBERS && association_id != 0) {
        if (association)
            build_membership_view(*association);
    } else if (view == ASSOCIATION_VIEW_SETUP) {
        // The setup view has two forms: the create form when there is no association or a new one
        // was asked for, the rules form otherwise.
        if (count == 0 || create_form == 1)
            build_create_form();
        else
            build_rules_form();
    } else if (association) {
        build_association_overview_view(*association);
    }

    // The name is copied into the string, and the general title stands in when the id is 0 or its
    // association cannot be shown.
    const std::string title = association_id != 0 && association ? association->name.c_str() : "League Associations";
    set_title(title.c_str(), "");
    if (count > 0) {
        std::string caption = "Selected Association: ";
        caption += association ? association->name.c_str() : "Please select Association";
        association_menu = option_holder_menu(caption.c_str());
        int caption_width = 0, caption_height = 0;
        measure_text(skin_style_set("PANEL_BUTTON_MENU"), caption.c_str(), &caption_width, &caption_height);
        // The menu grows to fit its caption but does not shrink: at a width of 200, a caption of
        // 230 pixels widens it to 254, and one of 150 leaves it as it is.
        association_menu->resize(std::max<int>(association_menu->width, caption_width + 24), association_menu->height, true);
        // Each item carries the association's id, not its place in the list, so skipped entries do
        // not shift the choice.
        for (int32_t i = 0; i < count; ++i)
            if (const ASSOCIATION *each = world->associations.get(i); each && !each->deleted)
                association_menu->add_command_item(each->name.c_str(), page_owner_callback, AP_SELECT_ASSOCIATION,
                                                   each->association_id, false);
        frame->add_holder_object(association_menu);
    }
    return true;
}

// Shows the leagues that can be grouped, with a box for each. The ticks live in selected and not
// in the boxes, so they outlast a rebuild of the page.
void ASSOCIATION_PAGE::build_create_form()
{
    WORLD *world = get_loaded_world();
    if (!world)
        return;
    // The leagues are gathered only when the list is empty. Clearing candidates is therefore the
    // way to force a new search, and the ticks go with it, since they refer to the old list.
    if (candidates.empty()) {
        selected.clear();
        for (LEAGUE *league : eligible_leagues(*world))
            candidates.push_back(league->league_id);
    }
    WM_SCREEN_OBJECT *content = frame->content();
    grid = option_sized_grid(0, 0, content->width - 1, content->height - 1, 1, ONE_COLUMN,
                             rows_in(content->height));
    content->add_child(grid, true);
    int row = 0;
    grid->set_cell_text(0, row++, upper_cased_latin1("Create a new Association").c_str(), skin_style_set("GRID_TITLE_LEFT"));
    std::string text =
        "Associations enable leagues to share certain rules, draft pools and also match up teams from the different "
        "leagues in association play-offs.\n\nPlease select the leagues you would like to group under an "
        "association and hit 'Create Association'. Only major leagues can be associated.";
    if (candidates.size() < 2)
        text += "\n\n ERROR! There are not enough unaffiliated/unassociated leagues available to create an "
                "association. Please go to the league setup and add more leagues!";
    add_wrapped_text(grid, &row, text.c_str());
    // With fewer than two leagues the form ends at the explanation, without boxes or a create
    // button.
    if (candidates.size() < 2)
        return;
    grid->set_cell_text(0, row++, upper_cased_latin1("Select Leagues for Association:").c_str(), skin_style_set("GRID_TITLE_LEFT"));
    for (int32_t league_id : candidates) {
        // Only ids are kept between rebuilds, so each league is looked up again and one that is
        // gone is passed over.
        const LEAGUE *league = world->get_league(league_id);
        if (!league)
            continue;
        // The league's id travels with the box and arrives in handle_page as the extra value of
        // AP_CANDIDATE_BOX.
        auto *box = new WM_CHECK_BOX(AP_CANDIDATE_BOX, page_owner_callback, 0, 0, skin_style_set("DIALOG_CHECK_BOX"),
                                     league->name.c_str(), league_id);
        box->set_checked(std::find(selected.begin(), selected.end(), league_id) != selected.end());
        grid->set_cell(0, row++, box);
    }
    ++row;
    // Centred under the form: the middle of three cells.
    static constexpr int16_t THIRDS[] = {1, 1, 1};
    grid->set_column_widths(3, THIRDS);
    grid->set_cell_button(1, row, "Create Association!", skin_style_set("PANEL_BUTTON"), page_owner_callback, AP_CREATE,
                          0, BUTTON_ON_RELEASE);
}

// Lists the current members with a button to remove each, then the leagues that may join. Nothing
// changes here: the buttons only send commands, and handle_page asks before it acts.
void ASSOCIATION_PAGE::build_membership_view(ASSOCIATION &association)
{
    WORLD *world = get_loaded_world();
    WM_SCREEN_OBJECT *content = frame->content();
    // In a content 1000 wide the grid runs from 300 to 700. In one 300 wide, left becomes 0 and
    // the right edge is held at 299.
    const int left = std::max(0, (content->width - MEMBERSHIP_WIDTH) / 2);
    grid = option_sized_grid(left, 0, std::min(content->width - 1, left + MEMBERSHIP_WIDTH), content->height - 1, 2,
                             NAME_AND_BUTTON, rows_in(content->height));
    content->add_child(grid, true);
    int row = 0;
    const WM_STYLE_SET *header = skin_style_set("GRID_TITLE_LEFT");
    const WM_STYLE_SET *button = skin_style_set("PANEL_BUTTON_SMALL");
    grid->set_cell_text(0, row++, upper_cased_latin1("Remove Leagues from Association").c_str(), header);
    add_wrapped_text(grid, &row,
                     "Below all leagues of this association are listed. Click on the 'Remove' button to delete the "
                     "league from the association. Playoffs must be re-configured after you have removed a league!");
    for (int32_t league_id : association.member_leagues) {
        const LEAGUE *league = world ? world->get_league(league_id) : nullptr;
        if (!league)
            continue;
        // The wrapped text above switched to a single column, so the two-column split is set again
        // for each league.
        grid->set_column_widths(2, NAME_AND_BUTTON);
        grid->set_cell_text(0, row, league->name.c_str(), skin_style_set("GRID_ENTRY_LEFT"));
        // The last member has no remove button, so this view cannot empty an association.
        if (association.member_leagues.size() > 1)
            grid->set_cell_button(1, row, "Remove", button, page_owner_callback, AP_REMOVE_LEAGUE, league_id,
                                  BUTTON_ON_RELEASE);
        // Moved on outside the condition, because the row is used even when it has no button.
        ++row;
    }
    // Without a world the list is empty, and the whole lower section is left out.
    const std::vector<LEAGUE *> eligible = world ? eligible_leagues(*world) : std::vector<LEAGUE *>{};
    if (eligible.empty())
        return;
    ++row;
    grid->set_cell_text(0, row++, upper_cased_latin1("Add Leagues to Association").c_str(), header);
    add_wrapped_text(grid, &row,
                     "Below you find all the leagues in your game which are not associated and may be added to this "
                     "association. After you have added a league, you may have to adjust the league rules to match "
                     "the association. Also, you have to re-configure the association playoffs.");
    for (const LEAGUE *league : eligible) {
        grid->set_column_widths(2, NAME_AND_BUTTON);
        grid->set_cell_text(0, row, league->name.c_str(), skin_style_set("GRID_ENTRY_LEFT"));
        grid->set_cell_button(1, row++, "Add", button, page_owner_callback, AP_ADD_LEAGUE, league->league_id,
                              BUTTON_ON_RELEASE);
    }
}

void ASSOCIATION_PAGE::open_page_help()
{
    open_help_page(nullptr, 2, ASSOCIATION_PAGE_ID, view);
}

// Commands from 20000000 to 30000100 are help topics and open the help page under their own
// number. Everything else goes on to handle_page.
int ASSOCIATION_PAGE::handle(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra)
{
    if (command >= 20000000 && command <= 30000100) {
        open_help_page(nullptr, 2, static_cast<int32_t>(command));
        return PMC_NOTHING;
    }
    return handle_page(source, static_cast<int32_t>(command), extra);
}

// A static entry point: the page travels as an integer and is turned back into a pointer here. No
// extra value comes this way, so handle_page receives 0 for it.
int ASSOCIATION_PAGE::handle_callback(WM_SCREEN_OBJECT *source, intptr_t page, intptr_t id)
{
    auto *self = reinterpret_cast<ASSOCIATION_PAGE *>(page);
    return self ? self->handle_page(source, static_cast<int32_t>(id), 0) : PMC_NOTHING;
}

// A tab opens as a new page for the same association instead of changing the view of this one. The
// create form and its ticks are not passed on.
int ASSOCIATION_PAGE::change_tab(int32_t tab)
{
    auto *page = new (std::nothrow) ASSOCIATION_PAGE(manager, association_id, tab);
    if (!page)
        fatal_exit_with_message("ASSOCIATION_PAGE::handle_page - unable to create ASSOCIATION page");
    page->install_content_page(1);
    return PMC_INSTALL_PAGES;
}

// Only puts the question up and returns at once. The answer arrives later in handle_page, as
// ok_command or PAGE_BOX_CANCEL, so whatever the action needs must be stored before asking.
int ASSOCIATION_PAGE::ask(int32_t ok_command, const char *title, const char *text)
{
    VOND_STRING box_title, box_text;
    box_title.set(title);
    box_text.set(text);
    show_ok_cancel_box(this, ok_command, box_title, box_text, 0, PAGE_BOX_CANCEL);
    return PMC_NOTHING;
}

// Turns the ticked leagues into an association. Nothing is changed until at least two of them have
// been found in the world, so after the error message the form still has its ticks.
int ASSOCIATION_PAGE::create_association()
{
    WORLD *world = get_loaded_world();
    if (!world)
        return PMC_NOTHING;
    std::vector<LEAGUE *> members;
    // Going through candidates, not selected, gives the members in the order of the form and not
    // in the order of ticking.
    for (int32_t league_id : candidates)
        if (std::find(selected.begin(), selected.end(), league_id) != selected.end())
            if (LEAGUE *league = world->get_league(league_id))
                members.push_back(league);
    if (members.size() < 2) {
        show_help_box(0, 2, "Error!",
                      "You need to select at least two leagues for an association. You can add more leagues to your "
                      "game in the league setup screen.");
        return PMC_NOTHING;
    }
    // The page takes over the new id, and with the create form switched off the rebuild shows the
    // new association's rules.
    association_id = world->create_association_from_leagues(members);
    create_form = 0;
    // The leagues just used are no longer eligible; emptying the list makes the next create form
    // search again.
    candidates.clear();
    selected.clear();
    show_help_box(0, 2, "Ready!",
                  "The association has been created. You may now alter the rules and options of the association.");
    manager->mark_all_pages_for_recreation();
    return PMC_NOTHING;
}

// Works in two stages. The first switch handles commands that need no association, such as
// creating or selecting one; the second runs only when one can be shown. A command neither knows
// is passed to handle_rule.
int ASSOCIATION_PAGE::handle_page(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra)
{
    // Tab changes are recognised by both source and command; extra is then the view of the chosen
    // tab.
    if (frame && source == frame && command == ASSOCIATION_TAB_COMMAND)
        return change_tab(static_cast<int32_t>(extra));
    WORLD *world = get_loaded_world();
    switch (command) {
    case PAGE_BOX_CANCEL:
    case PAGE_BOX_OK:
        return PMC_REMOVE_FROM_DIALOG_STACK;
    case AP_NEW_ASSOCIATION:
        // Emptying both lists makes build_create_form gather the leagues afresh, without old
        // ticks.
        candidates.clear();
        selected.clear();
        create_form = 1;
        view = ASSOCIATION_VIEW_SETUP;
        mark_area_changed();
        return PMC_NOTHING;
    case AP_CANDIDATE_BOX: {
        const auto *box = dynamic_cast<const WM_CHECK_BOX *>(source);
        const int32_t league_id = static_cast<int32_t>(extra);
        // The id is taken out first and put back only if the box is ticked, so it can never be in
        // the list twice.
        selected.erase(std::remove(selected.begin(), selected.end(), league_id), selected.end());
        if (box && box->is_checked())
            selected.push_back(league_id);
        return PMC_NOTHING;
    }
    case AP_CREATE:
        return create_association();
    case AP_SELECT_ASSOCIATION:
        association_id = static_cast<int32_t>(extra);
        mark_area_changed();
        return PMC_NOTHING;
    case AP_DELETE:
        return ask(AP_DELETE_OK, "Attention!", "Are you sure you want to delete this association?");
    case AP_DELETE_OK:
        // The association is dissolved while the id still names it. With the id at 0, the rebuild
        // falls back to the first association or, when none exists, to the create form.
        if (world)
            world->dissolve_association(association_id);
        association_id = 0;
        manager->mark_all_pages_for_recreation();
        return PMC_CLOSE_DIALOG;
    default:
        break;
    }
    ASSOCIATION *association = shown_association();
    if (!association)
        return PMC_NOTHING;
    switch (command) {
    case AP_REMOVE_LEAGUE:
        // The question's answer does not carry the league, so it is remembered here until the OK
        // command comes in.
        pending_league = static_cast<int32_t>(extra);
        return ask(AP_REMOVE_LEAGUE_OK, "Question", "Are you sure you want to remove that league from the association?");
    case AP_REMOVE_LEAGUE_OK:
        // Open dialogs are closed before the notice goes up, so the notice is not yet there when
        // this runs.
        manager->close_auto_close_dialogs();
        association->remove_league(pending_league);
        show_help_box(0, 2, "Attention!", "The league has been removed. Please re-configure the association playoffs!");
        manager->mark_all_pages_for_recreation();
        return PMC_REMOVE_FROM_DIALOG_STACK;   // the question's box
    case AP_ADD_LEAGUE:
        // Shares pending_league with the removal; the OK command that follows decides which of the
        // two is done.
        pending_league = static_cast<int32_t>(extra);
        return ask(AP_ADD_LEAGUE_OK, "Question", "Are you sure you want to add that league to the association?");
    case AP_ADD_LEAGUE_OK: {
        manager->close_auto_close_dialogs();
        association->add_league(pending_league);
        std::vector<LEAGUE *> members;
        association->get_leagues(&members);
        // A new member affects the drafts of the whole association, so the orders are made again
        // for every league, not just the added one. This has to follow add_league, so that the
        // newcomer is among the members.
        for (LEAGUE *league : members) {
            league->first_year_player_draft.make_draft_order();
            league->rule_5_draft.make_draft_order();
            league->inaugural_draft.make_random_draft_order();
        }
        show_help_box(0, 2, "Attention!", "The league has been added. Please re-configure the association playoffs!");
        manager->mark_all_pages_for_recreation();
        return PMC_REMOVE_FROM_DIALOG_STACK;
    }
    default:
        // Reached only with an association that exists and is not deleted.
        return handle_rule(source, command, extra);
    }
}

namespace {

// Used by the page factory to turn a stored link back into a page; the values are read in the
// constructor.
WM_PAGE_BASE *make_association_page(PAGE_MANAGER *manager, PAGE_LINK &link)
{
    return new ASSOCIATION_PAGE(manager, link);
}

}  // namespace

// Ties the page's id to the function above. It has to run before a link to this page can be turned
// into a page.
void register_association_pages()
{
    register_page_constructor(ASSOCIATION_PAGE_ID, make_association_page);
}

// Opens the overview with no association chosen, leaving it to create_page to take the first one
// or to switch to the setup view. Without a page manager nothing happens.
int open_association_page()
{
    PAGE_MANAGER *manager = wm_toolkit.page_manager;
    if (!manager)
        return PMC_NOTHING;
    auto *page = new (std::nothrow) ASSOCIATION_PAGE(manager, 0, ASSOCIATION_VIEW_OVERVIEW);
    if (!page)
        fatal_exit_with_message("ASSOCIATION_PAGE::handle_page - unable to create ASSOCIATION page");
    page->install_content_page(1);
    return PMC_INSTALL_PAGES;
}
