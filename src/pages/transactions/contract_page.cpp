// contract_page.cpp - the player contract page's fields, page link, build,
// buttons and submissions, and its place in the page factory.
#include "pages/transactions/contract_page.h"

#include <new>
#include <string>
#include <vector>

#include "ai/money/affordability.h"
#include "app/app_framework.h"
#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "model/leagues/league.h"
#include "model/people/human_manager.h"
#include "model/ratings/loaded_league.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/page_factory.h"
#include "pages/player/player_page.h"
#include "pages/recent_pages.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/help_box.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/game/upper_area_page.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/page_ids.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/skin.h"
#include "utilities/program_log.h"
#include "utilities/text_routines.h"

namespace {

constexpr int32_t CONTRACT_HELP_KIND = 2;
// The frame sends this with a tab click, but handle_page recognises the click by its source, so
// the number is not a case in its switch.
constexpr intptr_t CONTRACT_TAB_COMMAND = 1;

// Null without a loaded database, which the callers treat as nothing to show or do.
PLAYER *contract_player(int32_t id)
{
    return app_state.database ? app_state.database->get_player(id) : nullptr;
}

// Goes from the database's active human manager to his team id. Null when there is no database or
// no active manager.
TEAM *contract_user_team()
{
    DATABASE *database = app_state.database;
    const HUMAN_MANAGER *user = database ? database->active_human_manager : nullptr;
    return user ? database->get_team(user->team_id) : nullptr;
}

// Without a loaded world the page behaves as offline.
bool online_league_mode()
{
    const WORLD *world = get_loaded_world();
    return world && world->online_league;
}

}  // namespace

PLAYER_CONTRACT_PAGE::PLAYER_CONTRACT_PAGE(PAGE_MANAGER *page_manager, int32_t player, uint8_t kind, int32_t view)
    : PAGE_BASE(page_manager, PLAYER_CONTRACT_PAGE_ID), player_id(player), view_id(view), offer_kind(kind)
{
}

// The reads must keep the order and widths that write_to_page_link uses: player id, kind, view,
// panel mode. A failed read returns early, and the fields not yet read keep their defaults from
// the class.
PLAYER_CONTRACT_PAGE::PLAYER_CONTRACT_PAGE(PAGE_MANAGER *page_manager, PAGE_LINK &link)
    : PAGE_BASE(page_manager, PLAYER_CONTRACT_PAGE_ID)
{
    link.swap_bytes = false;
    if (!link.get_int32(&player_id) || !link.get_uint8(&offer_kind)) {
        error_msgbox("PLAYER_CONTRACT_PAGE::PLAYER_CONTRACT_PAGE - unable to read user id from page link");
        return;
    }
    // Read into a local first, so that a failed read leaves view_id on the offer view.
    int32_t view = 0;
    if (!link.get_int32(&view)) {
        error_msgbox("PLAYER_CONTRACT_PAGE::PLAYER_CONTRACT_PAGE - unable to read tab item id from page link");
        return;
    }
    view_id = view;
    // The result is ignored, so a link that ends before the panel mode still opens without an
    // error message.
    link.get_uint8(&show_player_info);
}

PLAYER_CONTRACT_PAGE::~PLAYER_CONTRACT_PAGE()
{
    previous_offers.clear_elements();
}

bool PLAYER_CONTRACT_PAGE::write_to_page_link(DATA_DEVICE *device) const
{
    if (!device->put_int32(player_id) || !device->put_uint8(offer_kind))
        fatal_exit_with_message("PLAYER_CONTRACT_PAGE::write_to_page_link - unable to write user id to page link");
    if (!device->put_int32(CV_CONTRACT_OFFER))
        error_msgbox("PLAYER_CONTRACT_PAGE::write_to_page_link - unable to write tab item id from page link");
    device->put_uint8(show_player_info);
    return true;
}

// The panel mode and unsent edits do not count: two pages on the same player, kind and view are
// equal even if one shows the information panel. A null page or one of another type is unequal.
bool PLAYER_CONTRACT_PAGE::equal_values(const WM_PAGE_BASE *other)
{
    const auto *shown = dynamic_cast<const PLAYER_CONTRACT_PAGE *>(other);
    return shown && shown->player_id == player_id && shown->offer_kind == offer_kind && shown->view_id == view_id;
}

// Needs a frame. The returned pointer may be null, and the callers just keep it, so any use of a
// stored button has to allow for that.
WM_BUTTON *PLAYER_CONTRACT_PAGE::add_holder_button(const char *caption, intptr_t command, intptr_t value,
                                                   bool enabled)
{
    // Negative commands are the program's global ones.
    auto *button = new (std::nothrow)
        WM_BUTTON(command, command < 0 ? APP_FRAMEWORK::global_handle_callback : page_owner_callback, 0, 0, 200, 19,
                  skin_style_set("PANEL_BUTTON"), upper_cased_latin1(caption).c_str(), nullptr, value);
    if (!button)
        return nullptr;
    // The frame takes the button over only when it accepts it; a refused one still belongs to this
    // method and must be deleted here.
    if (!frame->add_holder_button(button)) {
        delete button;
        return nullptr;
    }
    button->set_enabled(enabled);
    return button;
}

// Runs again for each rebuild, so it first drops the pointers and texts of the previous build. The
// draft and its flags (edited_offer, terms_initialised, terms_edited) are deliberately left alone,
// since they carry the negotiation from one build to the next.
bool PLAYER_CONTRACT_PAGE::create_page(PAGE_MANAGER *)
{
    frame = nullptr;
    answer_area = nullptr;
    submit_button = meet_demand_button = ask_button = reset_button = nullptr;
    editor_grid = nullptr;
    editor_built = 0;
    answer_text.clear();
    answer_mood = -1;
    scouting_title.clear();
    scouting_text.clear();
    info_rows.clear();
    PLAYER *player = contract_player(player_id);
    // An empty page still counts as built. The frame stays null, which handle_page checks for.
    if (!player)
        return true;
    DATABASE &database = *app_state.database;
    PANEL_FRAME_TAB tabs[2];
    init_panel_frame_tab(&tabs[0], "Contract Offer", 0, CV_CONTRACT_OFFER);
    init_panel_frame_tab(&tabs[1], "Scouting Reports", 0, CV_SCOUTING_REPORTS);
    frame = new (std::nothrow)
        PANEL_FRAME(current_skin, 0, 0, area_width(), area_height(), nullptr, tabs, 2, view_id,
                    PANEL_FRAME_TAB_TREE_ROWS | PANEL_FRAME_HOLDER_ROW, nullptr, page_owner_callback,
                    CONTRACT_TAB_COMMAND);
    if (!frame)
        fatal_exit_with_message("PLAYER_CONTRACT_PAGE::create_page - unable to create panel frame");

    TEAM *team = database.get_team(player->team_id);
    // The same information line as the player's own page, in his team's
    // colours: the user sees whom he is negotiating with at a glance.
    const std::string info = player_page_subtitle(database, *player);
    const std::string title = player->get_full_name(true).c_str();
    const std::string link_title = std::string(player->get_initial_and_last_name(true).c_str()) + " "
                                   + (view_id == CV_SCOUTING_REPORTS ? "Scouting Reports" : "Contract Offer");
    bool title_set = false;
    if (team) {
        TITLE_LOOK look;
        look.text_colour = readable_title_colour(team->get_text_color(), team->get_background_color());
        look.background_colour = team->get_background_color();
        look.left_logo = look.right_logo = team->get_logo_image(150, 150);
        title_set = set_title(title.c_str(), info.c_str(), look);
    } else {
        title_set = set_title(title.c_str(), info.c_str());
    }
    if (!title_set) {
        error_msgbox("PLAYER_CONTRACT_PAGE::create_page - unable to set title");
        // The frame is attached even without a title, so that it does not leak; the page then has
        // no buttons or views.
        add_child(frame, true);
        return true;
    }
    add_holder_button("Go to Player Profile", COMMAND_OPEN_PLAYER_PAGE, player_id, true);
    // The offer buttons start disabled, and they are made before the view is built below.
    reset_button = add_holder_button("Reset Changes", CC_RESET_CHANGES, 0, false);
    meet_demand_button = add_holder_button("Meet Demand", CC_MEET_DEMAND, 0, false);
    // A free agent in an online league gets no such button and ask_button stays null. A free agent
    // offline, or a player under contract online, does get it.
    if (!(player->free_agent && online_league_mode()))
        ask_button = add_holder_button("Ask for Response", CC_ASK_FOR_RESPONSE, 0, false);
    submit_button = add_holder_button("Submit Offer", CC_SUBMIT_OFFER, 0, false);

    if (view_id == CV_SCOUTING_REPORTS) {
        create_scouting_view(*player);
    } else {
        // Without a user team the offer view is left out and editor_built stays 0, while the
        // player's information panel is still shown.
        if (TEAM *user_team = contract_user_team())
            create_offer_view(*player, *user_team);
        create_info_panel(*player);
    }
    add_page_to_recent_pages(*this, PLAYER_CONTRACT_PAGE_ID, link_title.c_str());
    add_child(frame, true);
    return true;
}

void PLAYER_CONTRACT_PAGE::open_page_help()
{
    open_help_page(nullptr, CONTRACT_HELP_KIND, PLAYER_CONTRACT_PAGE_ID, view_id);
}

int PLAYER_CONTRACT_PAGE::handle(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra)
{
    return handle_page(source, static_cast<int32_t>(command), extra);
}

// Sends the draft to the player in four steps: replace its terms with his demand if asked,
// validate, submit, then let him decide now or later. The outcome shows through the rebuild that
// mark_area_changed requests, not through the return value.
int PLAYER_CONTRACT_PAGE::submit(bool ask, bool meet_demand)
{
    PLAYER *player = contract_player(player_id);
    TEAM *team = contract_user_team();
    // A click left from an earlier build, or a manager who lost his team;
    // "Meet Demand" acts on an unsubmitted offer whether or not the editor
    // was built.
    if (!player || !team || !edited_offer || (!editor_built && !meet_demand))
        return PMC_NOTHING;
    if (meet_demand) {
        CONTRACT_OFFER terms;
        if (editor_built) {
            terms.copy_from(demand);
            terms.prepare(offer_kind, team->team_id, player_id, false);
        } else if (player->get_salary_grade_for_team(team->team_id, false) == 2) {
            // A player of the minimum grade gets a minor league contract.
            terms.prepare(offer_kind, team->team_id, player_id, true);
            terms.is_major = 0;
        } else if (offer_kind == CONTRACT_OFFER::KIND_EXTENSION) {
            // The grade test comes first, so a grade 2 player gets minor league terms even when
            // the offer is an extension.
            player->get_extension_demand(team->team_id, &terms);
        } else {
            player->get_contract_asking_demand(team->team_id, &terms);
        }
        // The copy brings the id of terms along, so the draft's own is put back: a draft with id
        // 57 is still 57 afterwards, whatever terms held.
        const int32_t offer_id = edited_offer->offer_id;
        edited_offer->copy_from(terms);
        edited_offer->offer_id = offer_id;
        // Cleared so that the draft with its new terms counts as neither submitted nor answered.
        edited_offer->submitted = 0;
        edited_offer->answered = 0;
        edited_offer->kind = offer_kind;
        terms_edited = 1;
    }
    std::string text;
    // A rejected offer stays the draft, so the user can correct it. Only "Meet Demand" needs a
    // rebuild here, because it has already replaced the terms that the editor shows.
    if (!validate_offer(*edited_offer, &text)) {
        show_help_box(0, 0, "Attention!", text.c_str());
        if (meet_demand)
            mark_area_changed();
        return PMC_NOTHING;
    }
    // Must precede the decisions below, which weigh the offers the player has been given.
    player->submit_contract_offer(edited_offer);
    const bool online_free_agent = player->free_agent && online_league_mode();
    if (ask || meet_demand) {
        // "Meet Demand" only asks for an answer offline.
        edited_offer->ask_for_response = meet_demand && online_league_mode() ? 0 : 1;
        // He answers at once unless the league is online and he is a free agent or the demand was
        // met. So "Ask for Response" to a player under contract gets a decision even online, while
        // "Meet Demand" online leaves the offer waiting.
        if (!online_free_agent && !(meet_demand && online_league_mode()))
            player->decide_on_contract_offers(team);
        terms_initialised = 0;
        terms_edited = 0;
    } else {
        edited_offer->ask_for_response = 0;
        // An offer sent without asking is decided at once only by an offline free agent, and with
        // no team named. In the other cases it just waits with the player.
        if (player->free_agent && !online_league_mode())
            player->decide_on_contract_offers(nullptr);
    }
    edited_offer = nullptr;   // submitted; the next build takes a new draft
    mark_area_changed();
    return PMC_NOTHING;
}

int PLAYER_CONTRACT_PAGE::handle_page(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra)
{
    // The null test matters: a build without a player leaves frame null, and a null source would
    // otherwise pass for a tab click. For a real one, extra is the chosen tab's view id and a new
    // page replaces this one.
    if (frame && source == frame) {
        auto *page = new (std::nothrow)
            PLAYER_CONTRACT_PAGE(manager, player_id, offer_kind, static_cast<int32_t>(extra));
        if (!page)
            fatal_exit_with_message("PLAYER_CONTRACT_PAGE::handle_page - unable to create PLAYER_CONTRACT page");
        page->install_content_page(1);
        return PMC_INSTALL_PAGES;
    }
    switch (command) {
    case CC_SUBMIT_OFFER: return submit(false, false);
    case CC_ASK_FOR_RESPONSE: return submit(true, false);
    // Both flags are set, but meet_demand decides the online cases in submit.
    case CC_MEET_DEMAND: return submit(true, true);
    case CC_RESET_CHANGES:
        if (edited_offer) {
            // The snapshot's id must not replace the draft's, as in submit.
            const int32_t offer_id = edited_offer->offer_id;
            edited_offer->copy_from(terms_snapshot);
            edited_offer->offer_id = offer_id;
        }
        terms_initialised = 0;
        mark_area_changed();
        return PMC_NOTHING;
    case CC_WITHDRAW_OFFERS: return withdraw_user_offers();
    case CC_TOGGLE_INFO:
        show_player_info = show_player_info ? 0 : 1;
        mark_area_changed();
        return PMC_NOTHING;
    // Any command not listed above is taken for one of the editor's controls.
    default: return edit_terms(source, command, extra);
    }
}

// Withdrawn offers are flagged and dropped from the list, not deleted here; the check of
// edited_offer further down still reads the flag.
int PLAYER_CONTRACT_PAGE::withdraw_user_offers()
{
    PLAYER *player = contract_player(player_id);
    const TEAM *team = contract_user_team();
    if (!player || !team)
        return PMC_NOTHING;
    // Only the user's own offers go; the other teams' stay on the table.
    const int32_t own = team->team_id;
    // With offers from teams 5, 8 and 5 and the user at team 5, kept ends up holding just the one
    // from team 8. Null entries are kept as well.
    std::vector<CONTRACT_OFFER *> kept;
    for (CONTRACT_OFFER *offer : player->offers) {
        if (offer && offer->contract_team_id == own)
            offer->withdrawn = 1;
        else
            kept.push_back(offer);
    }
    player->offers.swap(kept);
    // The best offer is looked up by id in the database, so it is withdrawn even if it is not in
    // the player's list. The id is then cleared so that it no longer names a withdrawn offer.
    if (CONTRACT_OFFER *best = app_state.database->get_contract_offer(player->best_contract_offer_id);
        best && best->contract_team_id == own) {
        best->withdrawn = 1;
        player->best_contract_offer_id = 0;
    }
    // The draft may be one of the offers just withdrawn; letting go of it keeps later edits and
    // submissions off it.
    if (edited_offer && edited_offer->withdrawn)
        edited_offer = nullptr;
    terms_initialised = 0;
    mark_area_changed();
    return PMC_NOTHING;
}

WM_PAGE_BASE *make_contract_page(PAGE_MANAGER *manager, PAGE_LINK &link)
{
    // The page is returned even if its link could not be read; player_id is then -1 if the first
    // read left it untouched.
    return new PLAYER_CONTRACT_PAGE(manager, link);
}

int open_contract_page(int32_t player, uint8_t kind, int32_t view)
{
    PAGE_MANAGER *manager = wm_toolkit.page_manager;
    if (!manager)
        return PMC_NOTHING;
    auto *page = new (std::nothrow) PLAYER_CONTRACT_PAGE(manager, player, kind, view);
    if (!page)
        fatal_exit_with_message("GLOBAL_COMMAND_LINK::open_contract_page - unable to create PLAYER_CONTRACT page");
    page->install_content_page(1);
    return PMC_INSTALL_PAGES;
}

namespace {

// The global command carries just a player id, so it opens a new contract on the offer view. An
// extension has to go through open_contract_page with its own kind.
int open_contract_page_command(WM_SCREEN_OBJECT *, intptr_t player_id)
{
    return open_contract_page(static_cast<int32_t>(player_id), CONTRACT_OFFER::KIND_NEW, CV_CONTRACT_OFFER);
}

}  // namespace

// Has to run before a stored link or the global command can open this page.
void install_contract_pages()
{
    register_page_constructor(PLAYER_CONTRACT_PAGE_ID, make_contract_page);
    global_command_link.open_contract_page = open_contract_page_command;
}
