// draft_page.cpp - the draft page's link values, tab sets, title, the choice
// of the draft it shows, and its place in the factory, the page numbers and
// the simulation interrupts.
#include "pages/manager/draft_page.h"

#include <new>

#include "app/app_state.h"
#include "model/leagues/association.h"
#include "model/leagues/draft.h"
#include "model/leagues/league.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/league_event.h"
#include "model/world/world.h"
#include "pages/interrupt_pages.h"
#include "pages/page_factory.h"
#include "pages/page_numbers.h"
#include "panels/widgets/grid_builders.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/page_flags.h"
#include "ui/game/page_message_boxes.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/game/upper_area_page.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/screen_object.h"
#include "platform/vond_string.h"
#include "ui/toolkit/script.h"
#include "utilities/program_log.h"

namespace {

// Chooses the draft a league shows and builds the page around it, whether it is reached from a
// tab, a stored link, a page number or a simulation interrupt. These routes agree on the league
// through app_state.current_draft_league_id, which create_page reads back. create_page then finds
// the league that holds the draft, makes the frame and title, sets draft and calls the view of the
// open tab; the views rely on frame and draft being set by then. While the page is open, monitor
// watches for the end of an inaugural or expansion draft and asks once whether the computer should
// set up the team.
constexpr int32_t EVENT_INAUGURAL_DRAFT = 1, EVENT_FIRST_YEAR_DRAFT = 2, EVENT_PROTECTION_LISTS_DEADLINE = 6,
                  EVENT_EXPANSION_DRAFT = 7;

// Null without a database or an active manager, so callers check it before use.
HUMAN_MANAGER *draft_page_human()
{
    return app_state.database ? app_state.database->active_human_manager : nullptr;
}

// An open event of the type dated today for the league (any league for id 0).
bool draft_event_today(const WORLD &world, int32_t league_id, int32_t type)
{
    // Deleted and finished events are passed over, so the answer turns false as soon as the draft
    // is marked over, even on the same day.
    for (int32_t i = 0; i < world.league_events.count(); ++i) {
        const LEAGUE_EVENT *event = world.league_events.get(i);
        if (event && !event->deleted && event->start_date.same_day(world.current_date)
            && (league_id == 0 || event->league_id == league_id) && !event->event_over && event->type == type)
            return true;
    }
    return false;
}

DRAFT *running_draft_of(LEAGUE &league)
{
    // Types other than 1 answer the first-year draft, type 2 included. An expansion draft lives in
    // inaugural_draft, so create_page chooses that one itself.
    return league.next_draft_type == 1 ? &league.inaugural_draft : &league.first_year_player_draft;
}

}  // namespace

std::vector<DRAFT_TAB_ENTRY> draft_tab_list(bool expansion)
{
    std::vector<DRAFT_TAB_ENTRY> tabs;
    // Tabs are told apart by item id and not by position, so the extra first tab does not change
    // what the others open.
    if (expansion)
        tabs.push_back({"Protection Lists", DRAFT_TAB_PROTECTION});
    // The board's caption ends in a blank, as it always has.
    tabs.insert(tabs.end(), {{"Draft Rules", DRAFT_TAB_RULES},
                             {"Continue Draft ", DRAFT_TAB_BOARD},
                             {"Draft Order", DRAFT_TAB_ORDER},
                             {"Draft Log", DRAFT_TAB_LOG}});
    return tabs;
}

ASSOCIATION *draft_page_shared_association(const LEAGUE &league)
{
    // Type 2, the expansion draft, is never shared, whatever association the league belongs to.
    if (league.association_id == 0 || league.next_draft_type == 2 || !app_state.database)
        return nullptr;
    // Belonging to an association is not enough: the draft itself must carry an association id,
    // and the association must run the amateur draft.
    const DRAFT &draft = league.next_draft_type == 1 ? league.inaugural_draft : league.first_year_player_draft;
    if (draft.association_id == 0)
        return nullptr;
    ASSOCIATION *association = app_state.database->get_association(league.association_id);
    return association && association->rules_amateur_draft ? association : nullptr;
}

LEAGUE *draft_page_draft_league(LEAGUE &league)
{
    const ASSOCIATION *association = draft_page_shared_association(league);
    LEAGUE *first = association ? association->get_first_league() : nullptr;
    // Never null: an association without a first league falls back to the league passed in.
    return first ? first : &league;
}

DRAFT_PAGE::DRAFT_PAGE(PAGE_MANAGER *page_manager, int32_t tab, int32_t player_id)
    : PAGE_BASE(page_manager, DRAFT_PAGE_ID), league_id(app_state.current_draft_league_id), selected_player_id(player_id),
      tab_item_id(tab)
{
    const HUMAN_MANAGER *human = draft_page_human();
    // The manager's own team is selected only when he manages in the league shown; elsewhere the
    // page starts with no team, id 0.
    selected_team_id = human && human->league_id == league_id ? human->team_id : 0;
}

DRAFT_PAGE::DRAFT_PAGE(PAGE_MANAGER *page_manager, PAGE_LINK &link) : PAGE_BASE(page_manager, DRAFT_PAGE_ID)
{
    link.swap_bytes = false;
    // The reads follow the order in which write_to_page_link writes: league, player, tab, team,
    // list position. A change to one side must be made in the other.
    if (!link.get_int32(&league_id) || !link.get_int32(&selected_player_id)) {
        error_msgbox("DRAFT_PAGE::DRAFT_PAGE - unable to read user id from page link");
        return;
    }
    if (!link.get_int32(&tab_item_id) || !link.get_int32(&selected_team_id)) {
        error_msgbox("DRAFT_PAGE::DRAFT_PAGE - unable to read tab item id from page link");
        return;
    }
    // A link to a league deleted since keeps the current one.
    WORLD *world = app_state.database ? app_state.database->world.get() : nullptr;
    if (world && !world->get_league(league_id)) {
        error_msgbox("DRAFT_PAGE::DRAFT_PAGE - the league of the page link no longer exists");
        league_id = app_state.current_draft_league_id;
    }
    // create_page takes its league from app_state and not from the link, so the league read here
    // has to be stored there or the page would show another one.
    app_state.current_draft_league_id = league_id;
    // A link cut before the scroll position starts at the top.
    if (!link.get_int32(&list_position))
        list_position = 1;
}

DRAFT_PAGE::~DRAFT_PAGE() = default;

bool DRAFT_PAGE::write_to_page_link(DATA_DEVICE *device) const
{
    if (!device->put_int32(league_id) || !device->put_int32(selected_player_id))
        fatal_exit_with_message("DRAFT_PAGE::write_to_page_link - unable to write user id to page link");
    if (!device->put_int32(tab_item_id))
        fatal_exit_with_message("DRAFT_PAGE::DRAFT_PAGE - unable to write tab item id to page link");
    if (!device->put_int32(selected_team_id))
        fatal_exit_with_message("DRAFT_PAGE::DRAFT_PAGE - unable to write tab item id from page link");
    // The one write whose failure is let pass, because the reading constructor falls back to
    // position 1 when the value is missing.
    device->put_int32(list_position);
    return true;
}

bool DRAFT_PAGE::equal_values(const WM_PAGE_BASE *other)
{
    // Any two draft pages count as equal, whatever their league, tab or player.
    return dynamic_cast<const DRAFT_PAGE *>(other) != nullptr;
}

bool DRAFT_PAGE::create_page(PAGE_MANAGER *)
{
    // Widgets of an earlier build are forgotten first, so a tab that does not make one of them
    // leaves null and not a stale pointer.
    board_label = nullptr;
    drop_area = nullptr;
    watched_list = nullptr;
    player_list = nullptr;
    auto_draft_menu = nullptr;
    continue_button = nullptr;
    frame = nullptr;
    league_id = app_state.current_draft_league_id;
    WORLD *world = app_state.database ? app_state.database->world.get() : nullptr;
    LEAGUE *league = world ? world->get_league(league_id) : nullptr;
    if (!league)
        fatal_exit_with_message("DRAFT_PAGE::create_page - invalid league id");
    const ASSOCIATION *association = draft_page_shared_association(*league);
    // The two leagues differ for a shared draft: league gives the title's logo and the event
    // tests, draft_league holds the draft itself.
    LEAGUE *draft_league = draft_page_draft_league(*league);
    const bool expansion = league->next_draft_type == 2;
    shown_tabs = draft_tab_list(expansion);
    std::vector<PANEL_FRAME_TAB> records(shown_tabs.size());
    for (size_t i = 0; i < shown_tabs.size(); ++i)
        init_panel_frame_tab(&records[i], shown_tabs[i].caption, 0, shown_tabs[i].item_id);
    frame = new (std::nothrow) PANEL_FRAME(current_skin, 0, 0, area_width(), area_height(), nullptr,
                                           records.data(), static_cast<int>(records.size()), tab_item_id,
                                           PANEL_FRAME_HOLDER_ROW, nullptr, page_owner_callback, DRAFT_TAB_COMMAND);
    if (!frame)
        fatal_exit_with_message("DRAFT_PAGE::create_page - unable to create panel frame");
    // Lets a click on the tab already open come back as a command, which the board needs because
    // its tab doubles as the "Continue Draft" button.
    frame->selected_tab_answers = true;
    add_child(frame, true);
    const char *caption = "";
    // The caption follows the tab the frame really selected, which need not be tab_item_id: a link
    // may name the protection lists while the league has no expansion draft. Without a match the
    // caption stays empty.
    for (const DRAFT_TAB_ENTRY &tab : shown_tabs)
        if (tab.item_id == frame->get_selected_item_id())
            caption = tab.caption;
    if (association)
        main_title = std::string(association->name.c_str()) + " Draft";
    else
        main_title = std::string(league->name.c_str()) + (expansion ? " Expansion Draft" : " Draft");
    TITLE_LOOK look;
    look.standard_colours = true;
    look.left_logo = league->get_logo_image(150, 150);
    // The tab's caption stands under the name.
    const std::string tab_text = "(" + std::string(caption) + ")";
    if (!set_title(main_title.c_str(), tab_text.c_str(), look)) {
        error_msgbox("DRAFT_PAGE::create_page - unable to set title");
        return true;
    }
    const int32_t tab = tab_item_id;
    // The board and rules of a regular draft are built only while one of its events is open today;
    // the order and log further down need no event.
    if (draft_event_today(*world, league_id, EVENT_INAUGURAL_DRAFT)
        || draft_event_today(*world, league_id, EVENT_FIRST_YEAR_DRAFT)) {
        draft = running_draft_of(*draft_league);
        // The pool is made before the view is built, as the views work on this draft.
        draft->make_player_pool();
        if (tab == DRAFT_TAB_BOARD)
            create_board_view();
        else if (tab == DRAFT_TAB_RULES && draft_league->next_draft_type != 2)
            create_rules_view();
    }
    // An expansion draft uses the inaugural draft's record. Its type is set here on each build,
    // and the order view reads that type to count the expansion teams alone.
    if (draft_league->next_draft_type == 2) {
        draft = &draft_league->inaugural_draft;
        draft->draft_type = DRAFT_TYPE_EXPANSION;
        draft->make_player_pool();
        if (tab == DRAFT_TAB_BOARD) {
            // Only the board is bound to the day of the draft; the rules and protection lists of
            // an expansion draft open on any day.
            if (draft_event_today(*world, league_id, EVENT_EXPANSION_DRAFT))
                create_board_view();
            else
                add_message_row("The draft does not take place today!", nullptr, "GRID_TITLE_LEFT");
        } else if (tab == DRAFT_TAB_RULES) {
            create_rules_view();
        } else if (tab == DRAFT_TAB_PROTECTION) {
            create_protection_view();
        }
    }
    if (tab == DRAFT_TAB_LOG || tab == DRAFT_TAB_ORDER) {
        // Chosen again because neither branch above need have run. Type 0 gives the first-year
        // draft, type 1 the inaugural one, and type 2 without an association the inaugural record
        // that the expansion draft uses.
        draft = association || draft_league->next_draft_type != 2 ? running_draft_of(*draft_league)
                                                                  : &draft_league->inaugural_draft;
        if (tab == DRAFT_TAB_LOG)
            create_log_view();
        else
            create_order_view();
    }
    return true;
}

void DRAFT_PAGE::add_message_row(const char *text, const char *background, const char *style)
{
    WM_SCREEN_OBJECT *content = frame->content();
    static const int16_t ONE[] = {1};
    // Tall enough for a bold line and the style's gaps, uncut.
    constexpr int MESSAGE_ROW_BOTTOM = 26;
    WM_GRID *grid = nullptr;
    // With a background the builder makes the grid, otherwise a bare one will do. If no grid can
    // be made, the message is left out.
    if (background) {
        grid = create_simple_grid_with_background(content, 0, 0, content->width - 1, MESSAGE_ROW_BOTTOM, 1, ONE, 1,
                                                  skin_style_set(background), skin_style_set("TABLE_SCROLLBAR"));
    } else {
        grid = new (std::nothrow) WM_GRID(0, 0, content->width - 1, MESSAGE_ROW_BOTTOM, 0, 1, ONE,
                                          skin_style_set("GRID_DEFAULT_FIXED_TOP"), skin_style_set("TABLE_SCROLLBAR"));
    }
    // The builder adds only the background: the grid joins the content here.
    if (grid) {
        content->add_child(grid, true);
        grid->set_cell_text(0, 0, text, skin_style_set(style));
    }
}

// Today's events of the type for the league: some, every one over, and the
// end not yet asked about (asked_now marks it asked).
static bool draft_events_over_today(const WORLD &world, int32_t league_id, int32_t type, bool asked_now = false)
{
    bool found = false, asked = false;
    for (int32_t i = 0; i < world.league_events.count(); ++i) {
        LEAGUE_EVENT *event = world.league_events.get(i);
        if (!event || event->deleted || event->type != type || !event->start_date.same_day(world.current_date)
            || (league_id != 0 && event->league_id != league_id))
            continue;
        // One event still open settles it: the draft day is not finished, however many others are
        // over.
        if (!event->event_over)
            return false;
        found = true;
        asked = asked || event->end_question_asked;
        if (asked_now)
            event->end_question_asked = 1;
    }
    // A single event already asked about silences the rest: with two events over and one of them
    // marked, the answer is false.
    return found && !asked;
}

bool DRAFT_PAGE::end_of_draft_question_due() const
{
    const HUMAN_MANAGER *human = draft_page_human();
    const WORLD *world = app_state.database ? app_state.database->world.get() : nullptr;
    // board_flag stops this page from asking twice, and a manager without a team has nothing to
    // set up.
    if (board_flag || !human || human->team_id == 0 || !world)
        return false;
    // A first-year draft's end never asks: its picks go to the minors.
    return draft_events_over_today(*world, league_id, EVENT_INAUGURAL_DRAFT)
           || draft_events_over_today(*world, league_id, EVENT_EXPANSION_DRAFT);
}

int DRAFT_PAGE::monitor()
{
    if (end_of_draft_question_due()) {
        const HUMAN_MANAGER *human = draft_page_human();
        const TEAM *team = app_state.database->get_team(human->team_id);
        std::string text = "The Draft is over! Do you want the computer manager to initially set up your team now?";
        // The hint on where to find the drafted players is added only for a team with affiliates.
        if (team && team->count_affiliates() > 0)
            text += " (If not, you can find the drafted players in the designated for assignment area or in the minor "
                    "leagues of your team.)";
        // Marked before the box opens: the box's frames run monitors again.
        board_flag = 1;
        const WORLD &world = *app_state.database->world;
        // board_flag lasts only as long as this page object, while the marks stay on the events. A
        // page built later the same day therefore does not ask again.
        for (const int32_t type : {EVENT_INAUGURAL_DRAFT, EVENT_EXPANSION_DRAFT})
            draft_events_over_today(world, league_id, type, true);
        VOND_STRING title, body;
        title.set("Question");
        body.set(text.c_str());
        // OK comes back to the page as DPC_SET_UP_TEAMS.
        show_ok_cancel_box(this, DPC_SET_UP_TEAMS, title, body, -1, PAGE_BOX_CANCEL);
    }
    // The base monitor runs whether or not the question was shown.
    return PAGE_BASE::monitor();
}

void DRAFT_PAGE::open_page_help()
{
    open_help_page(nullptr, 2, DRAFT_PAGE_ID, tab_item_id);
}

int DRAFT_PAGE::handle(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra)
{
    return handle_page(source, static_cast<int32_t>(command), extra);
}

int DRAFT_PAGE::open_tab(int32_t tab)
{
    // Changing tabs makes a new page and carries over just the player. The list position goes back
    // to 1 and the selected team to the manager's own, or to none.
    auto *page = new (std::nothrow) DRAFT_PAGE(manager, tab, selected_player_id);
    if (!page)
        fatal_exit_with_message("DRAFT_PAGE::handle_page - unable to create DRAFT page");
    page->install_content_page(1);
    return PMC_INSTALL_PAGES;
}

WM_PAGE_BASE *make_draft_page(PAGE_MANAGER *manager, PAGE_LINK &link)
{
    return new DRAFT_PAGE(manager, link);
}

int open_draft_page_on_tab(int32_t tab, int32_t selected_player_id)
{
    // Must come before the page is made, because the constructor copies its league id from this
    // value.
    app_state.current_draft_league_id = app_state.current_league_id;
    auto *page = new (std::nothrow) DRAFT_PAGE(wm_toolkit.page_manager, tab, selected_player_id);
    if (!page)
        fatal_exit_with_message("DRAFT_PAGE::DRAFT_PAGE - unable to create DRAFT page");
    page->install_content_page(1);
    return PMC_INSTALL_PAGES;
}

namespace {

int open_draft_by_number(int32_t number)
{
    // Number 8 leads to the protection lists, and the other numbers registered below to the rules.
    return open_draft_page_on_tab(number == 8 ? DRAFT_TAB_PROTECTION : DRAFT_TAB_RULES, 0);
}

// The boxes of a protection-list deadline say the manager is taken to the
// protection lists; a draft's box leads to its rules.
int open_draft_for_interrupt(int32_t)
{
    const WORLD *world = app_state.database ? app_state.database->world.get() : nullptr;
    const int32_t league_id = app_state.current_league_id;
    // The deadline decides the tab only if no expansion draft is open on the same day; with both
    // today, the draft wins and the rules open.
    const bool deadline = world && draft_event_today(*world, league_id, EVENT_PROTECTION_LISTS_DEADLINE)
                          && !draft_event_today(*world, league_id, EVENT_EXPANSION_DRAFT);
    return open_draft_page_on_tab(deadline ? DRAFT_TAB_PROTECTION : DRAFT_TAB_RULES, 0);
}

}  // namespace

void install_draft_pages()
{
    register_page_constructor(DRAFT_PAGE_ID, make_draft_page);
    // These numbers share one opener, which tells them apart by the number it is given.
    for (int32_t number : {1, 2, 6, 7, 8})
        register_page_number_opener(number, open_draft_by_number);
    register_interrupt_page_opener(DRAFT_PAGE_ID, open_draft_for_interrupt);
}
