// transactions_page.cpp - the league transactions page's fields, page link,
// tab sets, build and help, and its place in the page factory.
#include "pages/transactions/transactions_page.h"

#include <new>
#include <string>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/human_manager.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/page_factory.h"
#include "pages/page_numbers.h"
#include "pages/transactions/contract_page.h"
#include "pages/transactions/free_agent_demands.h"
#include "pages/transactions/rule5_page.h"
#include "pages/recent_pages.h"
#include "panels/player_list/player_list_settings.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/page_message_boxes.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_ids.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/skin.h"
#include "utilities/program_log.h"
#include "utilities/text_routines.h"

// These four values live outside the page object, so they outlast any single page and are shared
// by those opened later. Their starting values are the ones that reset_transactions_state puts
// back; change the two together.
int32_t current_transactions_tab = TT_FREE_AGENTS;
// Set by the constructor that opens a tab directly: the league of the user's team, or 0 without a
// team.
int32_t selected_trade_league_id = 0;
int32_t selected_trade_partner_id = 0;
// Carries the id of the player or person from the question to its OK; handle_page writes it and
// the two withdraw methods read it.
int32_t withdrawal_target_id = 0;

// Puts back all that the transactions pages remember between visits. A value newly kept outside
// the page object has to be added here, or it would survive the reset.
void reset_transactions_state()
{
    current_transactions_tab = TT_FREE_AGENTS;
    selected_trade_league_id = 0;
    selected_trade_partner_id = 0;
    withdrawal_target_id = 0;
    trade_scouting_source = -1;
    // Taken by reference, so that the stored states are overwritten and not copies of them.
    for (SMALL_PLAYER_LIST_STATE &state : trade_list_states)
        state = SMALL_PLAYER_LIST_STATE();
    shop_list_state = SMALL_PLAYER_LIST_STATE();
    forget_shop_offers();
    forget_historical_folder();
    forget_free_agent_demands();
}

namespace {

constexpr int32_t TRANSACTIONS_HELP_KIND = 2;
// Both ends belong to the range. The method handle compares each command with it first, so no
// other command of this page may use a number from 20000000 to 30000100.
constexpr int32_t TRANSACTIONS_FIRST_HELP_TOPIC = 20000000, TRANSACTIONS_LAST_HELP_TOPIC = 30000100;
constexpr int32_t OPENING_DAY_EVENT = 12;

struct TRANSACTIONS_TAB_ENTRY {
    const char *caption;
    // 0 for a main tab, 1 for an entry in the row beneath it. A main tab with sub entries has the
    // same item id as its first one, so an id may occur twice in a set.
    uint8_t sub_row;
    int32_t item_id;
};

// The groups of the sets; a main tab first, its sub entries after it.
const TRANSACTIONS_TAB_ENTRY OFFSEASON_GROUP[] = {
    {"Offseason Center", 0, TT_OFFSEASON_CENTER},
    {"Offseason Center", 1, TT_OFFSEASON_CENTER},
    {"Offseason Summary by Team", 1, TT_OFFSEASON_SUMMARY}};
const TRANSACTIONS_TAB_ENTRY DRAFT_GROUP[] = {
    {"Draft Pool", 0, TT_DRAFT_POOL}, {"Draft Pool", 1, TT_DRAFT_POOL},
    {"Draft List", 1, TT_DRAFT_LIST}, {"Draft Order", 1, TT_DRAFT_ORDER}};
// For set I, which shows Draft Order as a main tab of its own; the full group above would list it
// a second time.
const TRANSACTIONS_TAB_ENTRY SHORT_DRAFT_GROUP[] = {
    {"Draft Pool", 0, TT_DRAFT_POOL}, {"Draft Pool", 1, TT_DRAFT_POOL}, {"Draft List", 1, TT_DRAFT_LIST}};
const TRANSACTIONS_TAB_ENTRY FREE_AGENT_GROUP[] = {
    {"Free Agents", 0, TT_FREE_AGENTS},
    {"All Free Agents", 1, TT_FREE_AGENTS},
    {"Pending Offers", 1, TT_PLAYER_OFFERS},
    {"Upcoming Free Agents", 1, TT_UPCOMING_FREE_AGENTS}};
const TRANSACTIONS_TAB_ENTRY WAIVER_TAB[] = {{"Waiver Wire", 0, TT_WAIVER_WIRE}};
const TRANSACTIONS_TAB_ENTRY TRADE_GROUP[] = {
    {"Player Trade", 0, TT_TRADE},          {"Initiate Trade", 1, TT_TRADE},
    {"Shop a Player", 1, TT_SHOP_PLAYER},   {"Strength Overview", 1, TT_STRENGTH_OVERVIEW},
    {"Trading Block", 1, TT_TRADING_BLOCK}, {"Pending Trades", 1, TT_PENDING_TRADES}};
// Used in the sets whose draft group is absent or short: A, C, E, G and I.
const TRANSACTIONS_TAB_ENTRY DRAFT_ORDER_TAB[] = {{"Draft Order", 0, TT_DRAFT_ORDER}};
const TRANSACTIONS_TAB_ENTRY ALL_PLAYERS_TAB[] = {{"Show all Players", 0, TT_ALL_PLAYERS}};
const TRANSACTIONS_TAB_ENTRY PERSONNEL_GROUP[] = {
    {"Available Personnel", 0, TT_PERSONNEL},
    {"Available Personnel", 1, TT_PERSONNEL},
    {"Pending Offers", 1, TT_PERSONNEL_OFFERS}};
const TRANSACTIONS_TAB_ENTRY NEWS_GROUP[] = {
    {"Transaction News", 0, TT_NEWS},
    {"News", 1, TT_NEWS},
    {"Major Transactions Log", 1, TT_MAJOR_LOG},
    {"Complete Transaction Log", 1, TT_COMPLETE_LOG}};
const TRANSACTIONS_TAB_ENTRY HISTORICAL_HEAD[] = {
    {"Historical Transactions", 0, TT_HISTORICAL}, {"Free Agents", 0, TT_FREE_AGENTS}};

// Holds a pointer and a length, no copy. The arrays it points to are at namespace scope and last
// for the whole run.
struct TRANSACTIONS_GROUP {
    const TRANSACTIONS_TAB_ENTRY *entries;
    int count;
};
// The length is deduced from the array itself, so adding an entry to a group needs no count
// changed by hand.
template <size_t N>
constexpr TRANSACTIONS_GROUP group_of(const TRANSACTIONS_TAB_ENTRY (&entries)[N])
{
    return {entries, static_cast<int>(N)};
}

// Exactly the size of the largest set, I: offseason 3, short draft 3, free agents 4, waivers 1,
// trade 6, draft order 1 and the common tail 8 make 26. One more entry in any of these groups
// calls for a larger number.
constexpr int MAX_TAB_SET_ENTRIES = 26;

struct BUILT_TAB_SET {
    PANEL_FRAME_TAB tabs[MAX_TAB_SET_ENTRIES];
    int count = 0;
    // Appends a group after those already there. At MAX_TAB_SET_ENTRIES it stops without a word,
    // and the rest of the group is left out.
    void add(TRANSACTIONS_GROUP group)
    {
        for (int i = 0; i < group.count && count < MAX_TAB_SET_ENTRIES; ++i, ++count)
            init_panel_frame_tab(&tabs[count], group.entries[i].caption, group.entries[i].sub_row,
                                 group.entries[i].item_id);
    }
};

// The nine sets, built once for the run.
const BUILT_TAB_SET *built_tab_sets()
{
    // The lambda runs on the first call only. The array inside it is static too, so pointers to
    // its tabs stay good for the rest of the run. A set's place in the array must match the place
    // of its letter in TAB_SET_LETTERS.
    static const BUILT_TAB_SET *sets = [] {
        static BUILT_TAB_SET built[9];
        const TRANSACTIONS_GROUP offseason = group_of(OFFSEASON_GROUP), draft = group_of(DRAFT_GROUP),
                                 short_draft = group_of(SHORT_DRAFT_GROUP), free_agents = group_of(FREE_AGENT_GROUP),
                                 waivers = group_of(WAIVER_TAB), trade = group_of(TRADE_GROUP),
                                 order = group_of(DRAFT_ORDER_TAB), all_players = group_of(ALL_PLAYERS_TAB),
                                 personnel = group_of(PERSONNEL_GROUP), news = group_of(NEWS_GROUP);
        // These three groups close every set and add 1, 3 and 4 entries. Since add only appends,
        // finish has to come last for each set.
        const TRANSACTIONS_GROUP tail[] = {all_players, personnel, news};
        auto finish = [&tail](BUILT_TAB_SET &set) {
            for (const TRANSACTIONS_GROUP &group : tail)
                set.add(group);
        };
        // H
        built[0].add(group_of(HISTORICAL_HEAD));
        finish(built[0]);
        // A, B, C, D
        built[1].add(free_agents), built[1].add(trade), built[1].add(order), finish(built[1]);
        built[2].add(draft), built[2].add(free_agents), built[2].add(trade), finish(built[2]);
        built[3].add(free_agents), built[3].add(waivers), built[3].add(trade), built[3].add(order), finish(built[3]);
        built[4].add(draft), built[4].add(free_agents), built[4].add(waivers), built[4].add(trade), finish(built[4]);
        // E, F, G, I
        built[5].add(offseason), built[5].add(free_agents), built[5].add(trade), built[5].add(order), finish(built[5]);
        built[6].add(offseason), built[6].add(draft), built[6].add(free_agents), built[6].add(trade), finish(built[6]);
        built[7].add(offseason), built[7].add(free_agents), built[7].add(waivers), built[7].add(trade),
            built[7].add(order), finish(built[7]);
        // The only set with both the short draft group and the separate order tab; it fills all 26
        // places.
        built[8].add(offseason), built[8].add(short_draft), built[8].add(free_agents), built[8].add(waivers),
            built[8].add(trade), built[8].add(order), finish(built[8]);
        return built;
    }();
    return sets;
}

// The position of a letter is the index of its set in built_tab_sets: H is 0 and D is 4, the set
// with a draft group and waivers. The closing zero byte ends the search in
// get_transactions_tab_set.
constexpr char TAB_SET_LETTERS[] = "HABCDEFGI";

// The caption the frame shows for the selected item: its sub entry, else
// its main tab.
std::string selected_tab_caption(const TRANSACTIONS_TAB_SET &set, int32_t item_id)
{
    // A main tab's caption is taken for the time being and the search goes on; a sub entry with
    // the same id replaces it and ends the loop. TT_TRADE first gives "Player Trade" and ends as
    // "Initiate Trade", while TT_WAIVER_WIRE has no sub entry and keeps "Waiver Wire". An id that
    // is not in the set gives an empty caption.
    const char *caption = "";
    for (int i = 0; i < set.count; ++i)
        if (set.tabs[i].item_id == item_id) {
            caption = set.tabs[i].caption;
            if (set.tabs[i].flag == 1)
                break;
        }
    return caption;
}

}  // namespace

char choose_transactions_tab_set(const LEAGUE &league, const WORLD &world)
{
    // Comes before all else: a league that replays historical transactions gets set H whatever its
    // season state, pool or waivers.
    if (league.historical_league && league.use_historical_transactions)
        return 'H';
    // A day that has the opening day event still counts as offseason, even if the league state has
    // already moved on.
    const bool offseason = league.league_state == LEAGUE_STATE_PRESEASON
                           || league.league_state == LEAGUE_STATE_SPRING_TRAINING
                           || league.league_state == LEAGUE_STATE_OFFSEASON
                           || world.has_league_event_today(false, OPENING_DAY_EVENT, league.league_id);
    const bool pool = league.show_draft_pool != 0;
    // A league with a parent gets no waiver tab, even when its own waiver period is above 0.
    const bool waivers = league.rules_waiver_period_length > 0 && league.parent_league_id == 0;
    // Three yes or no answers pick one of eight letters. In the offseason with a pool and no
    // waivers the result is F; during the season with waivers and no pool it is C.
    if (offseason)
        return pool ? (waivers ? 'I' : 'F') : (waivers ? 'G' : 'E');
    return pool ? (waivers ? 'D' : 'B') : (waivers ? 'C' : 'A');
}

// The result points into the sets built once and copies no tabs, so it is cheap to return and
// needs no freeing. An unknown letter gives an empty result.
TRANSACTIONS_TAB_SET get_transactions_tab_set(char letter)
{
    for (int i = 0; TAB_SET_LETTERS[i]; ++i)
        if (TAB_SET_LETTERS[i] == letter)
            return {letter, built_tab_sets()[i].tabs, built_tab_sets()[i].count};
    return {};
}

// Without a database or an active manager the answer is no, so commands guarded by it are refused
// then.
bool transactions_user_is_commissioner()
{
    const DATABASE *database = app_state.database;
    return database && database->active_human_manager && database->active_human_manager->is_commissioner();
}

// Opens a tab directly, as open_transactions_page does. The league id is not taken here:
// create_page reads it from app_state each time the page is built.
LEAGUE_TRANSACTIONS_PAGE::LEAGUE_TRANSACTIONS_PAGE(PAGE_MANAGER *page_manager, int32_t tab_item, int32_t trade_id,
                                                   int32_t shopped_player)
    : PAGE_BASE(page_manager, TRANSACTIONS_PAGE_ID), shopped_player_id(shopped_player), trade_id_to_open(trade_id)
{
    set_tab_item(tab_item);
    // These settings are not part of the page, so a position filter left from an earlier list is
    // cleared here.
    player_list_settings.position_filter = 0;
    WORLD *world = get_loaded_world();
    if (const LEAGUE *league = world ? world->get_league(app_state.current_league_id) : nullptr)
        player_list_settings.stats_scope_level = league->league_level;
    const DATABASE *database = app_state.database;
    const HUMAN_MANAGER *user = database ? database->active_human_manager : nullptr;
    const TEAM *team = user ? database->get_team(user->team_id) : nullptr;
    selected_trade_league_id = team ? team->league_id : 0;
}

// Rebuilds the page from a saved link. The values must be read in exactly the order and widths in
// which write_to_page_link puts them. The league id and the tab are required, and a failure there
// stops the reading with a box; the later values are read without a check.
LEAGUE_TRANSACTIONS_PAGE::LEAGUE_TRANSACTIONS_PAGE(PAGE_MANAGER *page_manager, PAGE_LINK &link)
    : PAGE_BASE(page_manager, TRANSACTIONS_PAGE_ID), league_id(-1)
{
    link.swap_bytes = false;
    if (!link.get_int32(&league_id)) {
        error_msgbox("LEAGUE_TRANSACTIONS_PAGE::LEAGUE_TRANSACTIONS_PAGE - unable to read user id from page link");
        return;
    }
    int32_t tab_item = 0;
    if (!link.get_int32(&tab_item)) {
        error_msgbox("LEAGUE_TRANSACTIONS_PAGE::LEAGUE_TRANSACTIONS_PAGE - unable to read tab item id from page link");
        return;
    }
    set_tab_item(tab_item);
    link.get_int32(&partner_team_id);
    // These values keep their places in the link. Reading fewer or more of them than were written
    // would shift every value after them.
    for (int32_t &value : reserved_values)
        link.get_int32(&value);
    link.get_int32(&shopped_player_id);
    link.get_uint8(&find_a_player);
    link.get_int32(&trade_id_to_open);
    link.get_int32(&offers_scroll_position);
    link.get_int32(&selected_round);
    link.get_uint8(&include_retired);
    link.get_int32(&list_scroll_position);
    // A bookmark of another league's page opens that league; one of a
    // league gone since builds the empty page with its box.
    app_state.current_league_id = league_id;
}

// The lists only point at players, staff and messages; they are emptied here, and none of those
// objects is deleted by this code.
LEAGUE_TRANSACTIONS_PAGE::~LEAGUE_TRANSACTIONS_PAGE()
{
    player_list.clear_elements();
    personnel_list.clear_elements();
    message_list.clear_elements();
}

// Keeps the page's tab and the shared current tab in step, so a change of tab should go through
// here and not set the field alone.
void LEAGUE_TRANSACTIONS_PAGE::set_tab_item(int32_t tab_item)
{
    tab_item_id = tab_item;
    current_transactions_tab = tab_item;
}

// The order and widths are the link's format: find_a_player and include_retired take one byte, the
// other values four. Any change has to be made in the link constructor as well, and links saved
// before it would then be read wrongly.
bool LEAGUE_TRANSACTIONS_PAGE::write_to_page_link(DATA_DEVICE *device) const
{
    if (!device->put_int32(league_id))
        fatal_exit_with_message("LEAGUE_TRANSACTIONS_PAGE::write_to_page_link - unable to write user id to page link");
    if (!device->put_int32(tab_item_id))
        fatal_exit_with_message(
            "LEAGUE_TRANSACTIONS_PAGE::write_to_page_link - unable to write tab item id to page link");
    device->put_int32(partner_team_id);
    for (int32_t value : reserved_values)
        device->put_int32(value);
    device->put_int32(shopped_player_id);
    device->put_uint8(find_a_player);
    device->put_int32(trade_id_to_open);
    device->put_int32(offers_scroll_position);
    device->put_int32(selected_round);
    device->put_uint8(include_retired);
    device->put_int32(list_scroll_position);
    return true;
}

// Two pages are the same when league, tab, trade and shopped player agree. Scroll positions, the
// draft round and the two flags do not count, so one view scrolled differently is still equal. A
// null pointer or a page of another type fails the cast and gives false.
bool LEAGUE_TRANSACTIONS_PAGE::equal_values(const WM_PAGE_BASE *other)
{
    const auto *shown = dynamic_cast<const LEAGUE_TRANSACTIONS_PAGE *>(other);
    return shown && shown->league_id == league_id && shown->tab_item_id == tab_item_id
           && shown->trade_id_to_open == trade_id_to_open && shown->shopped_player_id == shopped_player_id;
}

// Needs the frame to exist already. A button the frame accepts is the frame's from then on; a
// refused one is deleted here. If memory runs out the page simply goes without the button.
void LEAGUE_TRANSACTIONS_PAGE::add_holder_button(const char *caption, int32_t command)
{
    auto *button = new (std::nothrow) WM_BUTTON(command, page_owner_callback, 0, 0, 200, 19,
                                                skin_style_set("PANEL_BUTTON"), upper_cased_latin1(caption).c_str(),
                                                nullptr, 0);
    if (button && !frame->add_holder_button(button))
        delete button;
}

// The three tabs named here all get a holder row in create_page, which is where these buttons
// stand.
void LEAGUE_TRANSACTIONS_PAGE::add_commissioner_buttons()
{
    if ((tab_item_id != TT_FREE_AGENTS && tab_item_id != TT_DRAFT_POOL && tab_item_id != TT_ALL_PLAYERS)
        || !transactions_user_is_commissioner())
        return;
    add_holder_button("Create Fictional Player", TC_CREATE_PLAYER);
    add_holder_button("Import Historical Player(s)", TC_IMPORT_HISTORICAL);
}

// create_page calls this for every tab, and the test below sorts out those without an export. The
// command it offers ends in export_draft, which tests the rights once more.
void LEAGUE_TRANSACTIONS_PAGE::add_export_menu()
{
    if ((tab_item_id != TT_DRAFT_ORDER && tab_item_id != TT_DRAFT_POOL) || !transactions_user_is_commissioner())
        return;
    auto *menu = new (std::nothrow)
        WM_MENU(0, 0, -1, -1, skin_style_set("PANEL_ACTION_BUTTON"), "Import / Export", MENU_ABOVE,
                skin_style_set("PANEL_MENU_POPUP"), skin_style_set("PANEL_MENU_ITEM"),
                skin_style_set("PANEL_MENU_ITEM_ALTERNATE"), skin_style_set("PANEL_MENU_SEPARATOR"), nullptr, nullptr,
                nullptr);
    if (!menu)
        return;
    menu->add_command_item("Export Draft order & eligible players to CSV files", page_owner_callback,
                           TC_EXPORT_DRAFT, 0, false);
    // As with the buttons, the menu still belongs to this method if the frame does not take it.
    if (!frame->add_holder_button(menu))
        delete menu;
}

// Runs for each build of the page: it clears the old pointers, settles league and tab, makes the
// frame, then has one view fill it. The frame comes before the buttons and views because they are
// added to it.
bool LEAGUE_TRANSACTIONS_PAGE::create_page(PAGE_MANAGER *)
{
    // The pointers are cleared before anything can return, so whatever this build does not make
    // stays null. handle_page and select_message rely on that when they test frame, current_trade
    // and message_list_panel.
    frame = nullptr;
    player_list_panel = nullptr;
    personnel_list_panel = nullptr;
    message_list_panel = nullptr;
    message_panel = nullptr;
    current_trade = nullptr;
    offers_grid = nullptr;
    draft_list_grid = nullptr;
    shop_drop_zone = nullptr;
    shop_list = nullptr;
    league_id = app_state.current_league_id;
    current_transactions_tab = tab_item_id;
    WORLD *world = get_loaded_world();
    LEAGUE *league = world ? world->get_league(league_id) : nullptr;
    if (!league) {
        // A bookmark of a deleted league, or an id of another save.
        error_msgbox("LEAGUE_TRANSACTION_PAGE::create_page - invalid league id");
        // The page counts as created although it has no frame, so it stays empty behind the box.
        return true;
    }
    // A link may name a tab the league no longer has. With the draft pool hidden, a bookmark of
    // Draft Pool opens Free Agents instead. This must be settled before the frame is made, because
    // the frame receives tab_item_id as its selected tab.
    if (tab_item_id == TT_DRAFT_POOL && !league->show_draft_pool)
        set_tab_item(TT_FREE_AGENTS);
    if (tab_item_id == TT_WAIVER_WIRE && league->rules_waiver_period_length == 0)
        set_tab_item(TT_FREE_AGENTS);
    // Lists the tabs that go without the holder row; any other, a newly added one included, gets
    // it.
    const bool with_holder_row = tab_item_id != TT_NEWS && tab_item_id != TT_DRAFT_ORDER
                                 && tab_item_id != TT_SHOP_PLAYER && tab_item_id != TT_STRENGTH_OVERVIEW
                                 && tab_item_id != TT_PENDING_TRADES && tab_item_id != TT_MAJOR_LOG
                                 && tab_item_id != TT_COMPLETE_LOG;
    const TRANSACTIONS_TAB_SET set = get_transactions_tab_set(choose_transactions_tab_set(*league, *world));
    uint32_t options = PANEL_FRAME_TAB_TREE_ROWS;
    if (with_holder_row)
        options |= PANEL_FRAME_HOLDER_ROW;
    frame = new (std::nothrow) PANEL_FRAME(current_skin, 0, 0, area_width(), area_height(), nullptr, set.tabs,
                                           set.count, tab_item_id, options, nullptr, page_owner_callback, 0);
    if (!frame)
        fatal_exit_with_message("LEAGUE_TRANSACTIONS_PAGE::create_page - unable to create panel frame");
    add_child(frame, true);
    add_commissioner_buttons();

    switch (tab_item_id) {
    case TT_PLAYER_OFFERS: create_player_offers_view(); break;
    case TT_DRAFT_LIST: create_draft_list_view(); break;
    case TT_DRAFT_ORDER: create_draft_order_view(); break;
    case TT_TRADE: create_trade_view(); break;
    case TT_SHOP_PLAYER: create_shop_player_view(); break;
    case TT_PENDING_TRADES: create_pending_trades_view(); break;
    case TT_PERSONNEL_OFFERS: create_personnel_offers_view(); break;
    case TT_OFFSEASON_CENTER: create_offseason_center_view(); break;
    case TT_HISTORICAL: create_historical_transactions_view(); break;
    case TT_OFFSEASON_SUMMARY: create_offseason_summary_view(); break;
    default:
        // False from the inline view ends the build early, with no export menu, link title, recent
        // entry or page title.
        if (!create_inline_view(*league))
            return true;
        // The two log tabs also end here, before the page is added to the recent pages and before
        // its title is set.
        if (tab_item_id == TT_MAJOR_LOG || tab_item_id == TT_COMPLETE_LOG) {
            add_export_menu();
            return true;
        }
        break;
    }
    add_export_menu();

    // For a league named "North" on the trade tab this gives "North Initiate Trade", as the
    // caption of the sub entry wins over that of the main tab.
    link_title = std::string(league->name.c_str()) + " " + selected_tab_caption(set, tab_item_id);
    add_page_to_recent_pages(*this, TRANSACTIONS_PAGE_ID, link_title.c_str());
    // A title that cannot be set brings up a box, but the page still counts as created.
    if (!set_title((std::string(league->name.c_str()) + " Transactions").c_str(), ""))
        error_msgbox("LEAGUE_TRANSACTIONS_PAGE::create_page - unable to set title");
    return true;
}

void LEAGUE_TRANSACTIONS_PAGE::open_page_help()
{
    open_help_page(nullptr, TRANSACTIONS_HELP_KIND, TRANSACTIONS_PAGE_ID, tab_item_id);
}

// Splits commands three ways: help topics, then the codes of callbacks, then the page's own
// commands. The help range is compared before the command is narrowed to 32 bits.
int LEAGUE_TRANSACTIONS_PAGE::handle(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra)
{
    // The "Help" of the page's information box names its topic.
    if (command >= TRANSACTIONS_FIRST_HELP_TOPIC && command <= TRANSACTIONS_LAST_HELP_TOPIC) {
        open_help_page(nullptr, TRANSACTIONS_HELP_KIND, static_cast<int32_t>(command));
        return PMC_NOTHING;
    }
    if (is_callback_code(static_cast<int32_t>(command)))
        return handle_callback(source, static_cast<int32_t>(command));
    return handle_page(source, static_cast<int32_t>(command), extra);
}

// Opens a new page instead of changing this one. Both ids are passed as 0, so the trade and the
// shopped player do not follow to the new tab.
int LEAGUE_TRANSACTIONS_PAGE::change_tab(int32_t new_tab)
{
    return open_transactions_page(new_tab, 0, 0);
}

// The page factory calls this when it has a saved link to open; the caller receives the new page.
WM_PAGE_BASE *make_transactions_page(PAGE_MANAGER *manager, PAGE_LINK &link)
{
    return new LEAGUE_TRANSACTIONS_PAGE(manager, link);
}

// Builds the page for a tab and puts it in place. Handlers return its result as their own, so that
// PMC_INSTALL_PAGES reaches whoever called them. Without a page manager nothing is made and the
// result is PMC_NOTHING.
int open_transactions_page(int32_t tab_item, int32_t trade_id, int32_t shopped_player)
{
    PAGE_MANAGER *manager = wm_toolkit.page_manager;
    if (!manager)
        return PMC_NOTHING;
    auto *page = new (std::nothrow) LEAGUE_TRANSACTIONS_PAGE(manager, tab_item, trade_id, shopped_player);
    if (!page)
        fatal_exit_with_message("LEAGUE_TRANSACTIONS_PAGE::handle_page - unable to create LEAGUE_TRANSACTIONS page");
    current_transactions_tab = tab_item;
    page->install_content_page(1);
    return PMC_INSTALL_PAGES;
}

namespace {

// The page numbers of in-text links, by the tab each opens.
int open_transactions_by_number(int32_t number)
{
    // The numbers must agree with the list in install_transactions_pages. One registered there
    // without a case here would do nothing, and a case without registration would not be reached.
    switch (number) {
    case 3: return open_transactions_page(TT_DRAFT_POOL, 0, 0);
    case 4: return open_transactions_page(TT_DRAFT_ORDER, 0, 0);
    case 11: return open_transactions_page(TT_FREE_AGENTS, 0, 0);
    case 12: return open_transactions_page(TT_PLAYER_OFFERS, 0, 0);
    case 13: return open_transactions_page(TT_TRADE, 0, 0);
    case 14: return open_transactions_page(TT_TRADING_BLOCK, 0, 0);
    case 15: return open_transactions_page(TT_PERSONNEL, 0, 0);
    case 16: return open_transactions_page(TT_WAIVER_WIRE, 0, 0);
    default: return PMC_NOTHING;
    }
}

}  // namespace

// Has to run before saved links or in-text links to these pages are opened, since both are found
// through what is registered here.
void install_transactions_pages()
{
    register_page_constructor(TRANSACTIONS_PAGE_ID, make_transactions_page);
    install_free_agent_demands();
    install_contract_pages();
    install_rule5_draft_pages();
    // One opener serves all eight numbers; it receives the number and picks the tab by it.
    for (int32_t number : {3, 4, 11, 12, 13, 14, 15, 16})
        register_page_number_opener(number, open_transactions_by_number);
}
