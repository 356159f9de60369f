// arbitration_page.cpp - the arbitration page: its two lists, the offers
// typed into it and the arbitration offered to departing free agents.
#include "pages/manager/arbitration_page.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/batting_lines.h"
#include "model/people/contract_offer.h"
#include "model/people/human_manager.h"
#include "model/people/pitching_lines.h"
#include "model/people/player.h"
#include "model/people/player_rating_comparisons.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/league_event.h"
#include "model/world/world.h"
#include "pages/manager/manager_home_page.h"
#include "pages/team/team_home_cells.h"
#include "panels/widgets/grid_builders.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/help_box.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/game/upper_area_page.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/grid_row.h"
#include "ui/toolkit/hyper_text.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/skin.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/date_text.h"
#include "utilities/game_random.h"
#include "utilities/number_text.h"
#include "utilities/program_log.h"

namespace {

// Builds the arbitration page for the active human manager's team and carries out the commands of
// its widgets. create_page fills one grid with up to two sections, which share a row counter so
// that the second starts where the first ended. The row tests that pick the players are used again
// by listed_player, so a submitted or withdrawn offer or a ticked box changes only a player who
// still qualifies when the command arrives. handle stores the result in the PLAYER itself, and the
// next build of the page reads it back from there.
constexpr int ARBITRATION_ROW_HEIGHT = 20, OFFER_FIELD_LENGTH = 16;
// The league events whose start dates replace %d in the arbitration and the free agency
// explanation.
constexpr int32_t ARBITRATION_HEARINGS_EVENT = 8, FREE_AGENT_FILING_EVENT = 17;
constexpr const char *WITHDRAWN_TEXT =
    "You withdrew a contract offer. The player will become a free agent if no offer is made!";
const int16_t ARBITRATION_ONE_COLUMN[] = {1};
// The 8 entries here and the 6 below must match the counts given to set_column_widths and the
// headings of their sections, so a new column means changing all three places.
const int16_t ARBITRATION_WIDTHS[] = {7, 2, 4, 10, 6, 6, 3, 3};
const int16_t FREE_AGENCY_WIDTHS[] = {4, 1, 2, 4, 2, 3};

HUMAN_MANAGER *arbitration_user()
{
    return app_state.database ? app_state.database->active_human_manager : nullptr;
}

// The team comes from the database's active manager on each call and not from the page's user_id.
// A team_id of 0 means that he has no team and gives null, as does a missing database.
TEAM *managed_team()
{
    const HUMAN_MANAGER *user = arbitration_user();
    return user && user->team_id != 0 ? app_state.database->get_team(user->team_id) : nullptr;
}

// Accepts a null team, so callers can pass managed_team() straight in and test just the league: a
// league that isn't null proves that the team and the database exist too.
LEAGUE *arbitration_league_of(const TEAM *team)
{
    WORLD *world = app_state.database ? app_state.database->world.get() : nullptr;
    return team && world ? world->get_league(team->league_id) : nullptr;
}

// current_year counts from 0, so a three-year contract is in its last year when current_year is 2
// (3 - 2 = 1), and a one-year contract when it is 0. An extension of one or more years rules the
// player out, since his contract then doesn't run out.
bool in_last_major_year(const PLAYER &player)
{
    return player.contract.is_major && player.contract.years - player.contract.current_year == 1
           && player.contract_extension.years == 0;
}

// Looks for an offer of kind 1 that has been submitted and still waits for an answer. Null entries
// in the offer list are skipped.
bool holds_open_extension(const PLAYER &player)
{
    return std::any_of(player.offers.begin(), player.offers.end(), [](const CONTRACT_OFFER *offer) {
        return offer && offer->kind == 1 && offer->submitted && !offer->answered;
    });
}

// Without a world or a matching event the result is the placeholder "%d" itself. Both explanation
// functions compare against that text to tell that there is no date, so it must stay the same in
// all three places.
std::string event_date_text(const LEAGUE &league, int32_t type)
{
    const WORLD *world = league.world;
    const LEAGUE_EVENT *event = world ? world->find_league_event(league.league_id, type) : nullptr;
    return event ? page_date_text_ring.get_date_string(event->start_date, DATE_STYLE_MONTH_DAY_YEAR) : "%d";
}

// Returns a std::string of its own, so the text stays valid whatever format_money handed back.
// Without a database the bare number is shown.
std::string arbitration_money(int32_t amount)
{
    return app_state.database ? app_state.database->format_money(amount).c_str() : std::to_string(amount);
}

const char *compensation_class_text(int32_t type)
{
    switch (type) {
    case 4: return "Comp.";
    case 3: return "A";
    case 2: return "B";
    default: return "None";
    }
}

// An object the grid refuses has no other owner, so it is deleted here. A null object is ignored.
void set_arbitration_cell(WM_GRID *grid, int column, int row, WM_SCREEN_OBJECT *object)
{
    if (object && !grid->set_cell(column, row, object))
        delete object;
}

// The organisation's players by position, role and name.
void sort_organization(TEAM &team, PTRARRAY *players)
{
    // The call brings team.players up to date before it is read. The players are then copied into
    // the caller's array without the null entries, so sorting leaves the team's own list in its
    // order and the callers can use each entry unchecked.
    team.get_organization_roster();
    for (int32_t i = 0; i < team.players.count(); ++i)
        if (team.players.get(i))
            players->add(team.players.get(i));
    players->sort(compare_players_by_position, 1);
}

// An explanation row as high as its laid-out text and the cell's gaps, the
// text as wide as the one-column row shows it.
void add_explanation_row(WM_GRID *grid, int *row, const std::string &text)
{
    int left = 0, top = 0, right = 0, bottom = 0;
    grid->get_template_cell_rect(&left, &top, &right, &bottom);
    // Two pixels less than the grid is the most the text may take, and the lower bound of 1 keeps
    // the width positive in a very narrow grid. A cell from 0 to 399 in a grid 380 wide gives
    // min(400, 378) = 378.
    const int width = std::max(1, std::min(right - left + 1, grid->width - 2));
    auto *paragraph = new HYPER_TEXT("BLACK", width, 0);
    paragraph->set_text(text.c_str());
    const WM_STYLE_SET &cell = grid->get_cell_style();
    const int gaps = grid_gap(cell.cell_top_gap) + grid_gap(cell.cell_bottom_gap) + grid_gap(cell.y_spacing);
    const WM_STYLE_SET *set = skin_style_set("BLACK");
    // The laid-out height counts when there is one. Text without a height falls back to the
    // style's row height, and without that style to the standard 20, so the row doesn't shrink to
    // its gaps alone.
    const int text_height = paragraph->content_height() > 0 ? paragraph->content_height()
                            : set                          ? WM_STYLE_SET_METRICS::get_row_height(*set)
                                                           : ARBITRATION_ROW_HEIGHT;
    // The height must be set before the cell goes in and put back to the standard one afterwards,
    // or the rows of the next section would be as tall as this paragraph. The row counter moves on
    // only when the grid took the paragraph.
    grid->set_row_height(text_height + gaps);
    if (grid->set_cell(0, *row, paragraph))
        ++*row;
    else
        delete paragraph;
    grid->set_row_height(ARBITRATION_ROW_HEIGHT);
}

}  // namespace

// Used both to build the list and to check a command, so a change here alters what is shown and
// what can be acted on together.
bool is_arbitration_row(const LEAGUE &league, const PLAYER &player)
{
    return !player.retired && !player.free_agent && in_last_major_year(player)
           && league.is_arbitration_eligible(player.player_id);
}

bool is_free_agency_row(const LEAGUE &league, const PLAYER &player)
{
    return in_last_major_year(player) && league.is_free_agent_eligible(player.player_id);
}

ARBITRATION_OFFER_RESULT apply_arbitration_offer(const LEAGUE &league, PLAYER *player, int32_t offer)
{
    // An offer must reach 80 % of the current salary as well as the league minimum. With a salary
    // of 1,000,000 and a minimum of 500,000 the floor is 800,000: 700,000 is refused although it
    // beats the minimum. An offer of 0 skips both tests, because it stands for a withdrawal.
    const int32_t least = round_to_int(player->contract.current_salary() * 0.8);
    const bool accepted =
        offer == 0 || (static_cast<uint32_t>(offer) >= static_cast<uint32_t>(league.rules_minimum_salary) && offer >= least);
    // A refusal also writes 0, so an earlier valid offer is lost when a lower figure is then
    // refused, and the row goes back to "Submit" with its withdraw button disabled.
    player->arbitration_offer = accepted ? offer : 0;
    if (!accepted)
        return ARBITRATION_OFFER_RESULT::REFUSED;
    return offer == 0 ? ARBITRATION_OFFER_RESULT::WITHDRAWN : ARBITRATION_OFFER_RESULT::ACCEPTED;
}

std::string arbitration_explanation(const LEAGUE &league)
{
    std::string text =
        "The players above are eligible for salary arbitration. Before %d, you must submit a new one-year contract "
        "offer to each player you wish to take to arbitration, or withdraw the current offer. The values set by "
        "default reflect the estimated value and have been submitted already, so you might want to offer lower "
        "amounts! Players who are not offered a contract will become free agents.\n\nPlayers with a * are 'Super 2' "
        "arbitration cases. They became eligible for arbitration because they were in the top %p% of service time "
        "among players with at least %n years of service time.";
    // The text holds "%p%", so only the number goes in and the second percent sign stays, as in
    // "22%".
    fill_placeholder(&text, "%p", league.cba_2012_rules ? "22" : "17");
    const std::string date = event_date_text(league, ARBITRATION_HEARINGS_EVENT);
    if (date != "%d")
        fill_placeholder(&text, "%d", date);
    // The limit named is one year below the league's arbitration minimum: a minimum of 3 years
    // gives "at least 2 years". Callers must not pass a league whose minimum is 0, which would
    // give -1; create_page stops before that.
    fill_placeholder(&text, "%n", std::to_string(int(league.rules_salary_arbitration_minimum_years) - 1));
    return text;
}

std::string free_agency_explanation(const LEAGUE &league)
{
    // The rule set picks the whole paragraph: the first speaks of 'Comp.' players, the second of
    // Type-A and Type-B free agents. These match the classes that compensation_class_text shows in
    // the "FA Type" column.
    std::string text =
        league.cba_2012_rules
            ? "The players above are eligible for free agency. In order to qualify for draft pick compensation for "
              "lost free agents, you must offer these players arbitration. In the unlikely event that a player accepts "
              "arbitration, he will receive a 1-year contract on %d at a salary determined by the arbitrators. If the "
              "player does not accept, he will become a free agent. If the player is eligible for compensation "
              "('Comp.') you will receive a compensatory draft pick if he signs with another team. "
            : "The players above are eligible for free agency. In order to qualify for draft pick compensation for "
              "lost free agents, you must offer these players arbitration. In the unlikely event that a player accepts "
              "arbitration, he will receive a 1-year contract on %d at a salary determined by the arbitrators. If the "
              "player does not accept, he will become a free agent, and you will receive a compensatory draft pick if "
              "he signs with another team. If he is a Type-A free agent, you will receive the first-round pick of the "
              "signing team, plus a pick in the supplemental first round. (If the first-round pick has already been "
              "taken, or is in the first half of the round, then it becomes a second-round pick or later.) If the "
              "player is a Type-B free agent, you will receive a pick in the supplemental first round.";
    const std::string date = event_date_text(league, FREE_AGENT_FILING_EVENT);
    if (date != "%d")
        fill_placeholder(&text, "%d", date);
    return text;
}

std::string arbitration_stats_line(const LEAGUE &league, PLAYER &player)
{
    // Position 1 gets the pitching line and all others the batting line. The season totals are
    // computed into the player's own totals and read from there, which is why the player can't be
    // const and why the calculation must come before the read.
    if (player.position == 1) {
        player.calc_season_pitching_stats(league.league_id, 0, 0, 1, -1);
        const PITCHING_STATS &p = player.pitching_totals;
        std::string text = std::string(int_text_ring(p.ip).c_str()) + "." + int_text_ring(p.ipf).c_str() + " IP, "
                           + int_text_ring(p.w).c_str() + "-" + int_text_ring(p.l).c_str() + ", ";
        // Saves appear only when there are some, so a starter's line goes straight from his record
        // to his ERA.
        if (p.s > 0)
            text += std::string(int_text_ring(p.s).c_str()) + " SV, ";
        return text + double_to_string(p.era, 2).c_str() + " ERA";
    }
    player.calc_season_batting_stats(league.league_id, 0, 0, 1, -1);
    const BATTING_STATS &b = player.batting_totals;
    return std::string(int_text_ring(b.ab).c_str()) + " AB, " + double_to_string(b.avg, 3).c_str() + "/"
           + double_to_string(b.obp, 3).c_str() + "/" + double_to_string(b.slg, 3).c_str() + ", "
           + int_text_ring(b.hr).c_str() + " HR, " + int_text_ring(b.sb).c_str() + " SB";
}

ARBITRATION_PAGE::ARBITRATION_PAGE(PAGE_MANAGER *page_manager) : PAGE_BASE(page_manager, ARBITRATION_PAGE_ID) {}

ARBITRATION_PAGE::ARBITRATION_PAGE(PAGE_MANAGER *page_manager, PAGE_LINK &link)
    : PAGE_BASE(page_manager, ARBITRATION_PAGE_ID)
{
    // Stays -1 when the link holds no id and there is no database either. The other constructor
    // leaves the member's default of 0.
    user_id = -1;
    link.swap_bytes = false;
    // The database's default page user id is 0.
    if (!link.get_int32(&user_id) && app_state.database)
        user_id = 0;
}

bool ARBITRATION_PAGE::write_to_page_link(DATA_DEVICE *device) const
{
    // This single int32 is all the page stores, and the link constructor reads it back with
    // get_int32. The two must keep the same order and size.
    if (!device->put_int32(user_id))
        fatal_exit_with_message("ARBITRATION_PAGE::write_to_page_link - unable to write user id to page link");
    return true;
}

bool ARBITRATION_PAGE::create_page(PAGE_MANAGER *)
{
    // Cleared first because the early returns below leave without making a frame or a grid, and
    // pointers from an earlier build must not remain.
    frame = nullptr;
    grid = nullptr;
    TEAM *team = managed_team();
    if (!team) {
        set_title("You don't manage a team!", " ");
        add_empty_background();
        return true;
    }
    TITLE_LOOK look;
    look.background_colour = team->get_background_color();
    look.text_colour = team->get_text_color();
    look.left_logo = team->get_logo_image(150, 150);
    set_title("Salary Arbitration", " ", look);
    const LEAGUE *league = arbitration_league_of(team);
    // Leagues without financials or without an arbitration minimum have nothing to list.
    // listed_player repeats these conditions, so both places must change together.
    if (!league || !league->rules_financials || league->rules_salary_arbitration_minimum_years == 0) {
        add_empty_background();
        return true;
    }
    frame = new (std::nothrow) PANEL_FRAME(current_skin, 0, 0, area_width(), area_height(),
                                           "Salary Arbitration", nullptr, 0, -1, 0, nullptr, nullptr, 0);
    if (!frame)
        fatal_exit_with_message("ARBITRATION_PAGE::create_page - unable to create panel frame");
    add_child(frame, true);
    WM_SCREEN_OBJECT *content = frame->content();
    // The grid starts with as many rows of 20 as fit the content, but at least one: a height of
    // 615 gives 30.
    grid = create_simple_grid_with_background(content, 0, 0, content->width - 1, content->height - 1, 1, ARBITRATION_ONE_COLUMN,
                                              static_cast<int16_t>(std::max(1, content->height / ARBITRATION_ROW_HEIGHT)),
                                              skin_style_set("GRID_DEFAULT_ROW_HIGHLIGHT"),
                                              skin_style_set("TABLE_SCROLLBAR"));
    if (!grid)
        return true;
    grid->maximum_row_count = -1;
    grid->set_row_height(ARBITRATION_ROW_HEIGHT);
    int row = 0;
    // The order matters: each section sets its own column widths and moves the shared row on. The
    // grid becomes a child of the content only once it is filled.
    add_arbitration_section(*league, *team, &row);
    if (league->rules_fa_compensation)
        add_free_agency_section(*league, *team, &row);
    content->add_child(grid, true);
    return true;
}

// A page with only its title still covers what the page before it drew.
void ARBITRATION_PAGE::add_empty_background()
{
    auto *background = new (std::nothrow) WM_SCRIPT(skin_style_set("PANEL_FRAME_BACKGROUND"), 0, 0, area_width() - 1,
                                                    area_height() - 1, "");
    if (background)
        add_child(background, true);
}

void ARBITRATION_PAGE::add_arbitration_section(const LEAGUE &league, TEAM &team, int *row)
{
    const WM_STYLE_SET *left = skin_style_set("GRID_ENTRY_LEFT"), *entry = skin_style_set("GRID_ENTRY");
    // The title row is written while the grid still has one column. The eight widths apply to the
    // headings and the player rows after it, and the section ends by going back to one column for
    // the explanation and for the title of the next section.
    grid->set_cell_text(0, (*row)++, "Arbitration Eligible Players", skin_style_set("GRID_TITLE_LEFT"));
    grid->set_column_widths(8, ARBITRATION_WIDTHS);
    static const char *const HEADINGS[] = {"Player", "Age", "Service", "Stats", "Current Salary", "Team Offers", " ", " "};
    for (int column = 0; column < 8; ++column) {
        const bool to_left = column == 0 || (column >= 3 && column <= 5);
        grid->set_cell_text(column, *row, HEADINGS[column], skin_style_set(to_left ? "GRID_TITLE_LEFT" : "GRID_TITLE"));
    }
    ++*row;
    PTRARRAY players;
    sort_organization(team, &players);
    for (int32_t i = 0; i < players.count(); ++i) {
        PLAYER *player = players.get_as<PLAYER>(i);
        if (!is_arbitration_row(league, *player))
            continue;
        std::string caption = short_position_text(*player) + " " + player->get_full_name().c_str();
        if (league.is_super_two(player->player_id, false))
            caption += "*";
        // The marks add up, so a player can carry "*#". The second covers an extension offer still
        // open from anyone as well as a best offer made by this team.
        if (holds_open_extension(*player) || player->best_offer_is_from(team.team_id))
            caption += "#";
        set_player_link_cell(grid, 0, *row, *player, caption);
        grid->set_cell_text(1, *row, std::to_string(player->age).c_str(), entry);
        // Takes the full years out of the total service days. With 180 days to a year, 400 days
        // and 2 years give 400 - 360 = 40, shown as "2 Ys, 40 Days".
        const int days = player->mlb_service_days - player->mlb_service_years * league.rules_min_service_days;
        const std::string service =
            std::to_string(player->mlb_service_years) + " Ys, " + std::to_string(days) + " Days";
        grid->set_cell_text(2, *row, service.c_str(), entry);
        grid->set_cell_text(3, *row, arbitration_stats_line(league, *player).c_str(), left);
        // A demand of 0 means not worked out yet. The estimate goes into a local contract, so the
        // player's real one isn't touched, and its first year's salary is kept on the player for
        // later builds.
        if (player->arbitration_demand == 0) {
            PLAYER_CONTRACT estimate;
            league.compute_one_year_contract(player, &estimate, true);
            player->arbitration_demand = estimate.salary[0];
        }
        grid->set_cell_text(4, *row, arbitration_money(player->contract.current_salary()).c_str(), left);
        auto *field = new WM_TEXT_EDIT(0, page_owner_callback, skin_style_set("DIALOG_TEXT_EDIT"), 0, 0, 100,
                                       OFFER_FIELD_LENGTH, arbitration_money(player->arbitration_offer).c_str(), 0);
        set_arbitration_cell(grid, 5, *row, field);
        const bool offered = player->arbitration_offer != 0;
        // Both buttons carry the row's text field as their extra value and the player in their
        // command. handle ignores a command without a field, so the withdraw button needs it too,
        // although its text isn't read.
        grid->set_cell_button(6, *row, offered ? "Change" : "Submit", skin_style_set("PANEL_BUTTON_SMALL"),
                              page_owner_callback, player->player_id + ARBITRATION_SUBMIT_BASE,
                              reinterpret_cast<intptr_t>(field), BUTTON_ON_RELEASE);
        WM_BUTTON *withdraw = grid->set_cell_button(7, *row, "Withdraw", skin_style_set("PANEL_BUTTON_SMALL"),
                                                    page_owner_callback, player->player_id + ARBITRATION_WITHDRAW_BASE,
                                                    reinterpret_cast<intptr_t>(field), BUTTON_ON_RELEASE);
        if (withdraw && !offered)
            withdraw->set_enabled(false);
        ++*row;
    }
    grid->set_column_widths(1, ARBITRATION_ONE_COLUMN);
    add_explanation_row(grid, row, arbitration_explanation(league));
}

void ARBITRATION_PAGE::add_free_agency_section(const LEAGUE &league, TEAM &team, int *row)
{
    const WM_STYLE_SET *left = skin_style_set("GRID_ENTRY_LEFT"), *entry = skin_style_set("GRID_ENTRY");
    grid->set_cell_text(0, (*row)++, "Free Agency Eligible Players", skin_style_set("GRID_TITLE_LEFT"));
    grid->set_column_widths(6, FREE_AGENCY_WIDTHS);
    static const char *const HEADINGS[] = {"Player", "Age", "FA Type", "Stats", "Current Salary", " "};
    for (int column = 0; column < 6; ++column) {
        const bool to_left = column == 0 || column == 3 || column == 4;
        grid->set_cell_text(column, *row, HEADINGS[column], skin_style_set(to_left ? "GRID_TITLE_LEFT" : "GRID_TITLE"));
    }
    ++*row;
    PTRARRAY players;
    sort_organization(team, &players);
    for (int32_t i = 0; i < players.count(); ++i) {
        PLAYER *player = players.get_as<PLAYER>(i);
        if (!is_free_agency_row(league, *player))
            continue;
        set_player_link_cell(grid, 0, *row, *player, short_position_text(*player) + " " + player->get_full_name().c_str());
        grid->set_cell_text(1, *row, std::to_string(player->age).c_str(), entry);
        grid->set_cell_text(2, *row, compensation_class_text(player->free_agent_type), entry);
        grid->set_cell_text(3, *row, arbitration_stats_line(league, *player).c_str(), left);
        grid->set_cell_text(4, *row, arbitration_money(player->contract.current_salary()).c_str(), left);
        // The box carries the player pointer, because its command is the same in each row and
        // can't tell the players apart.
        auto *box = new WM_CHECK_BOX(ARBITRATION_OFFER_ARBITRATION, page_owner_callback, 0, 0,
                                     skin_style_set("DIALOG_CHECK_BOX"), "Offer Arbitration",
                                     reinterpret_cast<intptr_t>(player));
        box->set_checked(player->offered_arbitration != 0);
        set_arbitration_cell(grid, 5, *row, box);
        ++*row;
    }
    grid->set_column_widths(1, ARBITRATION_ONE_COLUMN);
    add_explanation_row(grid, row, free_agency_explanation(league));
}

PLAYER *ARBITRATION_PAGE::listed_player(int32_t player_id, bool free_agency) const
{
    TEAM *team = managed_team();
    const LEAGUE *league = arbitration_league_of(team);
    PLAYER *player = league ? app_state.database->get_player(player_id) : nullptr;
    // The null player is tested first: it also covers a missing league or team, so the league's
    // rules and the team's roster are reached only when both exist.
    if (!player || !league->rules_financials || league->rules_salary_arbitration_minimum_years == 0
        || (free_agency && !league->rules_fa_compensation))
        return nullptr;
    // The roster is refreshed before the search, so a player who has left the organisation since
    // the page was drawn is turned away even if his contract still fits the list.
    team->get_organization_roster();
    bool in_organization = false;
    for (int32_t i = 0; i < team->players.count() && !in_organization; ++i)
        in_organization = team->players.get(i) == player;
    if (!in_organization)
        return nullptr;
    return (free_agency ? is_free_agency_row(*league, *player) : is_arbitration_row(*league, *player)) ? player
                                                                                                       : nullptr;
}

int ARBITRATION_PAGE::handle(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra)
{
    // Must be handled before the other commands, since here extra is a PLAYER and below it is a
    // text field. The flag is flipped rather than copied from the box, which works because the box
    // was first set from the same flag.
    if (command == ARBITRATION_OFFER_ARBITRATION) {
        // The check box carries the player, but only an id the page lists
        // now is acted on.
        auto *shown = reinterpret_cast<PLAYER *>(extra);
        auto *box = dynamic_cast<WM_CHECK_BOX *>(source);
        PLAYER *player = shown && box ? listed_player(shown->player_id, true) : nullptr;
        if (player && player == shown)
            player->offered_arbitration = player->offered_arbitration ? 0 : 1;
        return PMC_NOTHING;
    }
    auto *field = reinterpret_cast<WM_TEXT_EDIT *>(extra);
    // Commands between the two bases are submits and those above the second are withdrawals:
    // player 1234 gives 1334 and 1001234. The bases themselves name no player. Ids must stay below
    // 999,900, or a submit would reach the withdraw range.
    if (!field || command <= ARBITRATION_SUBMIT_BASE || command == ARBITRATION_WITHDRAW_BASE)
        return PMC_NOTHING;
    if (command > ARBITRATION_WITHDRAW_BASE) {
        show_help_box(ARBITRATION_PAGE_ID, 2, "Information", WITHDRAWN_TEXT);
        if (PLAYER *player = listed_player(static_cast<int32_t>(command - ARBITRATION_WITHDRAW_BASE), false))
            player->arbitration_offer = 0;
        mark_area_changed();
        return PMC_NOTHING;
    }
    PLAYER *player = listed_player(static_cast<int32_t>(command - ARBITRATION_SUBMIT_BASE), false);
    const LEAGUE *league = arbitration_league_of(managed_team());
    // Text that parses to 0 counts as a withdrawal, so the result decides which message appears
    // and not the button that was pressed.
    if (player && league) {
        const int32_t offer = app_state.database->parse_money(field->get_text());
        switch (apply_arbitration_offer(*league, player, offer)) {
        case ARBITRATION_OFFER_RESULT::ACCEPTED: {
            const std::string text = "You submitted the following contract figure: " + arbitration_money(offer);
            show_help_box(ARBITRATION_PAGE_ID, 2, "Information", text.c_str());
            break;
        }
        case ARBITRATION_OFFER_RESULT::WITHDRAWN:
            show_help_box(ARBITRATION_PAGE_ID, 2, "Information", WITHDRAWN_TEXT);
            break;
        case ARBITRATION_OFFER_RESULT::REFUSED:
            show_help_box(ARBITRATION_PAGE_ID, 2, "Error",
                          "You submitted a value lower than the minimum salary or less than 80% of the previous "
                          "salary!");
            break;
        }
    }
    mark_area_changed();
    return PMC_NOTHING;
}

void ARBITRATION_PAGE::open_page_help()
{
    open_help_page(nullptr, 2, ARBITRATION_PAGE_ID, 0);
}

WM_PAGE_BASE *make_arbitration_page(PAGE_MANAGER *manager, PAGE_LINK &link)
{
    return new ARBITRATION_PAGE(manager, link);
}

// Returns a code for the page manager instead of drawing anything itself: PMC_INSTALL_PAGES once
// the page is installed, or PMC_NOTHING when there is no page manager to take it.
int open_arbitration_page()
{
    PAGE_MANAGER *manager = wm_toolkit.page_manager;
    if (!manager)
        return PMC_NOTHING;
    auto *page = new (std::nothrow) ARBITRATION_PAGE(manager);
    if (!page)
        fatal_exit_with_message("ARBITRATION_PAGE - unable to create the page");
    page->install_content_page(1);
    return PMC_INSTALL_PAGES;
}
