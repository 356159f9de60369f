// player_page.cpp - the player page's settings, link values, equality, tab
// lists, title, build and tab picks.
#include "pages/player/player_page.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "app/utility_functions.h"
#include "model/leagues/league.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/page_factory.h"
#include "pages/recent_pages.h"
#include "pages/world_editors/nation_page.h"
#include "panels/player_list/player_list_settings.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/skin_loader.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/game/upper_area_page.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/skin.h"
#include "utilities/game_value_text.h"
#include "utilities/program_log.h"

// Builds the player page from a player id and a tab, given directly or read from a page link, and
// routes its commands. create_page picks the scout whose ratings are shown, builds the tabs and
// frame, sets the title, and only then adds the holder row and the view. Picking a tab installs a
// fresh page instead of altering the shown one. The link values also decide whether two pages are
// equal. Settings and the chosen scout are kept outside the page, so they carry over from one page
// to the next.
PLAYER_PAGE_SETTINGS player_page_settings;

namespace {

// One record of the full list; the variants leave the real-life (R) or
// editor (C) records out. The captions with a season start with its year.
struct PLAYER_TAB_RECORD {
    const char *caption;
    // 0 marks a main tab and 1 an item beneath it.
    uint8_t sub_item;
    // The view to open, not a unique key: a main tab and one of its sub items can share it.
    int32_t id;
    char only;       // 0 every variant, 'R' real-life, 'C' commissioner
    // The year is put directly before the caption, which is why such captions begin with a space:
    // 2031 and " Game Log" give "2031 Game Log".
    bool with_year;
};

// The order here is the order handed to the frame. A main tab with sub items repeats the id of its
// first one, so both lead to the same view.
const PLAYER_TAB_RECORD PLAYER_TAB_RECORDS[] = {
    {"Profile", 0, 1, 0, false},
    {"Profile", 1, 1, 0, false},
    {"Contract & Status", 1, 2, 0, false},
    {"Scouting Reports", 1, 3, 0, false},
    {"Ratings", 0, 4, 0, false},
    {"Batting Stats", 0, 5, 0, false},
    {"Career Batting Stats", 1, 5, 0, false},
    {" Batting Splits", 1, 6, 0, true},
    {" Game Log", 1, 7, 0, true},
    {"Batting vs. Pitchers", 1, 8, 0, false},
    {"Streaks", 1, 9, 0, false},
    {"Pitching Stats", 0, 10, 0, false},
    {"Career Pitching Stats", 1, 10, 0, false},
    {" Pitching Splits", 1, 11, 0, true},
    {" Opponents Batting Splits", 1, 12, 0, true},
    {" Game Log", 1, 13, 0, true},
    {"Streaks", 1, 14, 0, false},
    {"Fielding Stats", 0, 15, 0, false},
    {" Fielding Stats", 1, 15, 0, true},
    {"Career Fielding Stats", 1, 16, 0, false},
    {"Real Life Stats", 0, 17, 'R', false},   // 18 for a pitcher
    {"Real Batting", 1, 17, 'R', false},
    {"Real Pitching", 1, 18, 'R', false},
    {"Real Fielding", 1, 19, 'R', false},
    {"Neutralized Batting", 1, 20, 'R', false},
    {"Neutralized Pitching", 1, 21, 'R', false},
    {"Neutralized Fielding", 1, 22, 'R', false},
    {"History", 0, 23, 0, false},
    {"Accomplishments", 1, 23, 0, false},
    {"News involving Player", 1, 24, 0, false},
    {"RUV Player Page", 0, 25, 0, false},
    {"Editor", 0, 26, 'C', false},
};

// Tab 5 gives "Career Batting Stats", not "Batting Stats", while tab 4 has no sub item and gives
// "Ratings". An id that is not listed gives an empty string. Use the result only while tabs is
// alive.
const char *shown_tab_caption(const std::vector<PANEL_FRAME_TAB> &tabs, int32_t tab)
{
    // A sub item names the view better than its main tab.
    const char *main_caption = "";
    for (const PANEL_FRAME_TAB &record : tabs)
        if (record.item_id == tab) {
            if (record.flag)
                return record.caption;
            if (!*main_caption)
                main_caption = record.caption;
        }
    return main_caption;
}

// Gathers the checks for a missing database and an id of zero or below, so callers have a single
// null to test.
PLAYER *page_player(int32_t player_id)
{
    DATABASE *database = app_state.database;
    return database && player_id > 0 ? database->get_player(player_id) : nullptr;
}

// Perceived brightness 0..255 of an 0xAARRGGBB colour.
int title_brightness(uint32_t colour)
{
    const int red = (colour >> 16) & 0xFF, green = (colour >> 8) & 0xFF, blue = colour & 0xFF;
    // The weights add up to 1000, so the result cannot leave 0 to 255. Pure red gives 255 * 299 /
    // 1000 = 76; alpha is ignored.
    return (red * 299 + green * 587 + blue * 114) / 1000;
}

}  // namespace

// Keeps the team's own text colour when it stands out enough. Text 0xFF000080 has brightness 14,
// so on black the difference is only 14 and white is returned instead.
uint32_t readable_title_colour(uint32_t text, uint32_t background)
{
    constexpr int LEAST_CONTRAST = 90;
    const int back = title_brightness(background);
    if (std::abs(title_brightness(text) - back) >= LEAST_CONTRAST)
        return text;
    // Splitting at 127 leaves a difference of at least 128 either way, well above LEAST_CONTRAST.
    return back > 127 ? 0xFF000000u : 0xFFFFFFFFu;
}

int32_t player_page_season_year(const DATABASE &database, const PLAYER &player)
{
    // A player outside any league takes the year of the world's date, or 0 when there is no world.
    if (player.league_id > 0)
        return database.get_league_year(player.league_id);
    return database.world ? database.world->current_date.year : 0;
}

// One entry in any of these four lists is enough to bring in the real-life tabs.
bool has_player_real_life_statistics(const PLAYER &player)
{
    return player.batting_lines_2.count() > 0 || player.batting_lines_3.count() > 0
           || player.pitching_lines_3.count() > 0 || player.fielding_lines_2.count() > 0;
}

std::vector<PANEL_FRAME_TAB> player_page_tabs(int32_t season_year, bool commissioner, bool real_life, bool pitcher)
{
    std::vector<PANEL_FRAME_TAB> tabs;
    for (const PLAYER_TAB_RECORD &record : PLAYER_TAB_RECORDS) {
        if ((record.only == 'R' && !real_life) || (record.only == 'C' && !commissioner))
            continue;
        const std::string caption =
            record.with_year ? std::to_string(season_year) + record.caption : std::string(record.caption);
        int32_t id = record.id;
        // Only the main real-life tab is redirected, so a pitcher's opens on pitching; the sub
        // items keep their ids and both views stay reachable.
        if (record.only == 'R' && !record.sub_item && pitcher)
            id = 18;
        PANEL_FRAME_TAB tab;
        init_panel_frame_tab(&tab, caption.c_str(), record.sub_item, id);
        tabs.push_back(tab);
    }
    return tabs;
}

const char *player_position_code_text(const PLAYER &player)
{
    static const char *const CODES[] = {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH", "SP", "MR", "CL"};
    // Position 1 is refined by the role: position 1 with role 12 reads CODES[11], "MR". Other
    // positions use their own code, and anything outside 1 to 13 shows as "-".
    const int code = player.position == 1 ? player.role : player.position;
    return code >= 1 && code <= 13 ? CODES[code - 1] : "-";
}

std::string player_page_subtitle(const DATABASE &database, const PLAYER &player)
{
    std::string text = player_position_code_text(player);
    text += " | ";
    // Without a known team the whole section, separator included, is left out, so the line goes
    // straight from position to handedness.
    if (player.team_id > 0 && database.get_team(player.team_id)) {
        text += database.get_team_name(player.team_id, true).c_str();
        // A team other than the organization itself is an affiliate, so its league and level are
        // named too. A league that cannot be found counts as level 0.
        if (player.organization_id != player.team_id) {
            const LEAGUE *league = database.get_league(player.league_id);
            text += std::string(" - ") + database.get_league_name(player.league_id).c_str() + " ("
                    + get_league_level_name(league ? league->league_level : 0, true).c_str() + ")";
        }
        text += " | ";
    }
    if (player.position == 1)
        text += std::string("Throws: ") + get_throws_text(player.throws, true).c_str();
    else
        text += std::string("Bats: ") + get_bats_text(player.bats, true).c_str();
    text += " | Age " + std::to_string(player.age) + " | ";
    text += UTILITY_FUNCTIONS::get_player_height_string(player.height).c_str();
    text += " - ";
    text += UTILITY_FUNCTIONS::get_player_weight_string(player.weight).c_str();
    const LEAGUE *league = database.get_league(player.league_id);
    // Salary needs both a major contract and a league that plays with financials; otherwise the
    // line ends at the weight.
    if (player.contract.is_major && league && league->rules_financials)
        text += std::string(" | Salary: ") + database.format_money(player.contract.current_salary()).c_str();
    return text;
}

// browse_list points at the shared player list and is not a copy, so later changes to that list
// are seen by this page.
PLAYER_PAGE::PLAYER_PAGE(PAGE_MANAGER *page_manager, int32_t id, int32_t tab)
    : PAGE_BASE(page_manager, PLAYER_PAGE_ID), player_id(id), tab_id(tab), role_league(app_state.current_league_id),
      browse_list(&player_list_settings.listed_players)
{
    // These two settings are shared, so every page made this way resets them, including one made
    // by a tab pick.
    player_page_settings.double_split = 1;
    player_page_settings.versus_team = 0;
    const PLAYER *player = page_player(player_id);
    work_plate_appearances = 550;
    // Roles 12 and 13, "MR" and "CL", start from 300 batters faced; everyone else, including a
    // player who is not found, starts from 900.
    work_batters_faced = player && player->role > 11 ? 300 : 900;
    // Needs player_id and browse_list, both set by the initializer list.
    find_browse_position();
}

// Reads the values in the order write_to_page_link puts them: player, tab, history_edit,
// history_section. Changing one side means changing the other.
PLAYER_PAGE::PLAYER_PAGE(PAGE_MANAGER *page_manager, PAGE_LINK &link)
    : PAGE_BASE(page_manager, PLAYER_PAGE_ID), role_league(app_state.current_league_id)
{
    link.swap_bytes = false;
    if (!link.get_int32(&player_id)) {
        // With -1 page_player finds nobody, so create_page leaves an empty page instead of showing
        // a wrong player.
        player_id = -1;
        error_msgbox("PLAYER_PAGE::PLAYER_PAGE - unable to read user id from page link");
        return;
    }
    if (!link.get_int32(&tab_id) || !link.get_uint8(&history_edit)) {
        error_msgbox("PLAYER_PAGE::PLAYER_PAGE - unable to read tab item id from page link");
        return;
    }
    // Unlike the reads above, a failure here is not reported.
    link.get_int32(&history_section);
}

PLAYER_PAGE::~PLAYER_PAGE()
{
    messages.clear_elements();
}

// equal_values compares what is written here, so a field added to the link also becomes part of
// page equality.
bool PLAYER_PAGE::write_to_page_link(DATA_DEVICE *device) const
{
    // Failing to store the player is fatal because the link would not say whose page it is; a
    // failure on the tab is only reported.
    if (!device->put_int32(player_id))
        fatal_exit_with_message("PLAYER_PAGE::write_to_page_link - unable to write user id to page link");
    if (!device->put_int32(tab_id) || !device->put_uint8(history_edit))
        error_msgbox("PLAYER_PAGE::write_to_page_link - unable to write tab item id from page link");
    device->put_int32(history_section);
    return true;
}

bool PLAYER_PAGE::equal_values(const WM_PAGE_BASE *other)
{
    const auto *shown = dynamic_cast<const PLAYER_PAGE *>(other);
    if (!shown || shown->page_id != page_id)
        return false;
    // Both pages are written out and their bytes compared, so player, tab and history values
    // count, while browse position and chosen scout do not.
    PAGE_LINK mine, theirs;
    write_to_page_link(&mine);
    shown->write_to_page_link(&theirs);
    // Sizes are compared first, which keeps memcmp within both buffers.
    return mine.size() == theirs.size() && std::memcmp(mine.bytes(), theirs.bytes(), static_cast<size_t>(mine.size())) == 0;
}

void PLAYER_PAGE::find_browse_position()
{
    browse_position = -1;
    if (!browse_list)
        return;
    const PLAYER *player = page_player(player_id);
    // Entries are matched by address, and the first match wins if a player is listed twice. No
    // match leaves -1.
    for (int32_t i = 0; i < browse_list->count(); ++i)
        if (browse_list->get(i) == player) {
            browse_position = i;
            return;
        }
}

PLAYER *PLAYER_PAGE::get_next_browse_player() const
{
    if (!browse_list || browse_list->count() == 0)
        return nullptr;
    const int32_t count = browse_list->count();
    // The last entry and an unknown position both lead to the first. With three players, position
    // 1 gives 2, while 2 and -1 give 0.
    if (browse_position < 0 || browse_position >= count - 1)
        return browse_list->get_as<PLAYER>(0);
    return browse_list->get_as<PLAYER>(browse_position + 1);
}

PLAYER *PLAYER_PAGE::get_previous_browse_player() const
{
    // A list of one has no previous player, whereas get_next_browse_player would return that
    // single entry.
    if (!browse_list || browse_list->count() < 2)
        return nullptr;
    if (browse_position <= 0)
        return browse_list->get_as<PLAYER>(browse_list->count() - 1);
    return browse_list->get_as<PLAYER>(browse_position - 1);
}

void PLAYER_PAGE::choose_ratings_scout(PLAYER &player)
{
    // A reference, so assigning to scout below changes the user's setting, which
    // create_scouting_menu later reads.
    int32_t &scout = app_state.local_user.ratings_scout;
    // A scout already chosen is kept if he has ratings for this player. 0 means no choice yet, so
    // the search below runs even when the load succeeds.
    if (PLAYER::load_scouted_ratings(player.player_id, scout) && scout != 0)
        return;
    const DATABASE *database = app_state.database;
    const HUMAN_MANAGER *manager = database->active_human_manager;
    if (const TEAM *team = manager ? database->get_team(manager->team_id) : nullptr) {
        const int32_t candidates[] = {team->head_scout, team->scouts0, team->scouts1,
                                      team->scouts2,    team->scouts3, team->scouts4};
        // The head scout is tried first, then the others in order; empty slots are skipped, and
        // the first with ratings for the player becomes the setting.
        for (int32_t coach_id : candidates)
            if (coach_id > 0 && PLAYER::load_scouted_ratings(player.player_id, coach_id)) {
                scout = coach_id;
                return;
            }
    }
    // Nobody on the team has ratings for him, or there is no team, so the choice falls back to -1,
    // shown as KSA.
    scout = -1;
    PLAYER::load_scouted_ratings(player.player_id, -1);
}

bool PLAYER_PAGE::create_page(PAGE_MANAGER *)
{
    // A page can be built again, since handle_page may answer PMC_REBUILD_PAGE. Pointers from the
    // previous build are cleared before any return, so handlers meet null and not an old widget.
    frame = nullptr;
    for (WM_MENU *&menu : view_menus)
        menu = nullptr;
    history_box = nullptr;
    message_list = nullptr;
    message_panel = nullptr;
    scouting_menu = holder_area_menu = picture_menu = nullptr;
    next_button = previous_button = nullptr;
    role_label = nullptr;
    shown_tab_count = 0;
    main_title.clear();
    sub_title.clear();
    link_title.clear();
    PLAYER *player = page_player(player_id);
    // A missing player is not treated as a failure: the page is left empty, and handle_page tests
    // frame for that reason.
    if (!player)
        return true;
    DATABASE &database = *app_state.database;
    if (HUMAN_MANAGER *manager = database.active_human_manager)
        manager->add_recent_player(player_id);
    // Has to come before the holder row and the view, because the scouting menu's caption depends
    // on the scout settled here.
    choose_ratings_scout(*player);
    // The picture is loaded again only when the one held belongs to another player.
    if (player_id != face_player_id)
        load_player_picture();
    const bool commissioner = user_has_commissioner_rights();
    const std::vector<PANEL_FRAME_TAB> tabs =
        player_page_tabs(player_page_season_year(database, *player), commissioner,
                         has_player_real_life_statistics(*player), player->position == 1);
    // The editor tab is missing from the list for anyone but a commissioner, so a link that asks
    // for it opens the profile instead.
    if (!commissioner && tab_id == PLAYER_VIEW_EDITOR)
        tab_id = PLAYER_VIEW_PROFILE;
    shown_tab_count = static_cast<int>(tabs.size());
    // The news view gets no holder row; the test before create_holder_row below must agree with
    // this one.
    const uint32_t options =
        PANEL_FRAME_TAB_TREE_ROWS | (tab_id == PLAYER_VIEW_NEWS ? 0u : PANEL_FRAME_HOLDER_ROW);
    frame = new (std::nothrow) PANEL_FRAME(current_skin, 0, 0, area_width(), area_height(), nullptr,
                                           tabs.data(), shown_tab_count, tab_id, options, nullptr,
                                           page_owner_callback, PLAYER_TAB_COMMAND);
    if (!frame)
        fatal_exit_with_message("PLAYER_PAGE::create_page - unable to create panel frame");
    // A right click on the frame that none of its widgets takes goes back.
    frame->link_callback = APP_FRAMEWORK::global_handle_callback;
    frame->link_word_1 = COMMAND_GO_BACK;
    frame->link_word_2 = 0;
    frame->click_mode = 1;   // once, on the release
    create_browse_buttons();
    main_title = std::string(player->get_full_name(true).c_str()) + "  #" + std::to_string(player->uniform_number);
    sub_title = player_page_subtitle(database, *player);
    // Uses the id the frame actually selected, so the caption matches the tab on show.
    link_title = std::string(player->get_initial_and_last_name(true).c_str()) + " "
                 + shown_tab_caption(tabs, frame->get_selected_item_id());
    if (!set_player_title(*player)) {
        // Never attached: the page stays empty rather than keep it.
        delete frame;
        frame = nullptr;
        shown_tab_count = 0;
        return true;
    }
    if (tab_id != PLAYER_VIEW_NEWS) {
        create_holder_row();
        fit_browse_buttons();
    }
    create_view(*player);
    add_page_to_recent_pages(*this, PLAYER_PAGE_ID, link_title.c_str());
    // Attached last, when the frame is complete, which is why the failed-title path above can
    // delete it directly.
    add_child(frame, true);
    return true;
}

bool PLAYER_PAGE::set_player_title(PLAYER &player)
{
    DATABASE &database = *app_state.database;
    TEAM *team = database.get_team(player.team_id);
    // An affiliate's player is shown in the parent club's colours and logo. If the parent cannot
    // be found, the team's own are used.
    if (team && team->parent_team_id > 0)
        if (TEAM *parent = database.get_team(team->parent_team_id))
            team = parent;
    bool is_set = false;
    if (team) {
        TITLE_LOOK look;
        look.text_colour = readable_title_colour(team->get_text_color(), team->get_background_color());
        look.background_colour = team->get_background_color();
        look.left_logo = look.right_logo = team->get_logo_image(150, 150);
        is_set = set_title(main_title.c_str(), sub_title.c_str(), look);
    } else {
        // A player without a team gets the title without a look of its own.
        is_set = set_title(main_title.c_str(), sub_title.c_str());
    }
    if (!is_set)
        error_msgbox("PLAYER_PAGE::create_page - unable to set title");
    return is_set;
}

void PLAYER_PAGE::open_page_help()
{
    open_help_page(nullptr, 2, PLAYER_PAGE_ID, tab_id);
}

int PLAYER_PAGE::handle(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra)
{
    // Commands in this range are help topics and go straight to the help page; the rest are
    // narrowed to 32 bits and passed to handle_page.
    if (command >= 20000000 && command <= 30000100) {
        open_help_page(nullptr, 2, static_cast<int32_t>(command));
        return PMC_NOTHING;
    }
    return handle_page(source, static_cast<int32_t>(command), extra);
}

// Commands are offered to one handler after another, so the order matters: tab picks, news,
// records, the page's own two, then the general actions.
int PLAYER_PAGE::handle_page(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra)
{
    // Checking the source as well keeps another widget that sends the same number from changing
    // the tab.
    if (frame && source == frame && command == PLAYER_TAB_COMMAND)
        return change_tab(static_cast<int32_t>(extra));
    // Numbers 2010 to 2020 are news commands only while the news view is selected; on other views
    // they pass on to the handlers below.
    if (frame && frame->get_selected_item_id() == PLAYER_VIEW_NEWS
        && (command == PP_SELECT_MESSAGE || (command >= 2010 && command <= 2020)))
        return handle_news_command(command, extra);
    // The return value says whether the command was taken, and code carries the answer to give
    // back.
    if (int code = PMC_NOTHING; handle_record_command(source, command, extra, &code))
        return code;
    if (command == PP_TOGGLE_POPULARITY) {
        player_page_settings.show_popularity_and_morale = !player_page_settings.show_popularity_and_morale;
        return PMC_REBUILD_PAGE;
    }
    if (command == PP_PICK_ROLE_LEAGUE)
        return pick_role_league(source);
    // The other controls' commands are the page actions' to carry out.
    return handle_action_command(source, command, extra);
}

int PLAYER_PAGE::change_tab(int32_t tab)
{
    // Stored in the shared settings, because this page is about to be replaced.
    player_page_settings.last_player_tab_id = tab;
    auto *page = new (std::nothrow) PLAYER_PAGE(manager, player_id, tab);
    if (!page)
        fatal_exit_with_message("PLAYER_PAGE::handle_page - unable to create PLAYER page");
    page->install_content_page(1);
    return PMC_INSTALL_PAGES;
}

WM_PAGE_BASE *make_player_page(PAGE_MANAGER *manager, PAGE_LINK &link)
{
    return new PLAYER_PAGE(manager, link);
}

namespace {

int open_player_page_command(WM_SCREEN_OBJECT *, intptr_t player_id)
{
    auto *page = new (std::nothrow) PLAYER_PAGE(wm_toolkit.page_manager, static_cast<int32_t>(player_id), 1);
    if (!page)
        fatal_exit_with_message("GLOBAL_COMMAND_LINK::open_player_page - unable to create PLAYER page");
    // Clears the scout so that choose_ratings_scout searches afresh for this player. It has to
    // happen before the page is installed, since building it reads the setting.
    app_state.local_user.ratings_scout = 0;
    page->install_content_page(1);
    return PMC_INSTALL_PAGES;
}

}  // namespace

// Connects the two outside routes to this page: rebuilding it from a link, and the global command
// that opens a player on the profile tab. Run it before either is used.
void install_player_pages()
{
    register_page_constructor(PLAYER_PAGE_ID, make_player_page);
    global_command_link.open_player_page = open_player_page_command;
}
