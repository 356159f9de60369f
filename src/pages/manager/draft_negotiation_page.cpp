// draft_negotiation_page.cpp - the manager's unsigned first-year draftees,
// the state of each negotiation, and the offer form checked against the
// owner's limits and the draft budget before it is submitted.
#include "pages/manager/draft_negotiation_page.h"

#include <algorithm>
#include <new>
#include <string>

#include "ai/money/budget.h"
#include "ai/money/payroll.h"
#include "app/app_framework.h"
#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "app/utility_functions.h"
#include "model/leagues/league.h"
#include "model/links/setup.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/league_event.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "pages/page_factory.h"
#include "pages/page_numbers.h"
#include "panels/widgets/grid_builders.h"
#include "panels/widgets/person_picture.h"
#include "platform/vond_string.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/help_box.h"
#include "ui/game/page_flags.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/game/upper_area_page.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/hyper_text.h"
#include "ui/toolkit/image_widget.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/screen_object.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/date_text.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"
#include "utilities/program_log.h"

namespace {

// Shows a manager the team's unsigned draftees and lets him bargain with one of them. The list's
// button stores the chosen player's id, and the lower box then shows either his answer or an offer
// form. The form's fields write straight into the player's own offer fields, so a half-finished
// offer outlives a rebuild of the page; submitting reads those fields back, tests them against the
// owner's limits and only then sends the offer. The selected id is looked up again for each build
// and command, since the player may have left the team's list in the meantime.
constexpr int32_t NEGOTIATION_EVENT_SIGNING_DEADLINE = 26;
// Also divides the list's height to get its initial row count, so changing it alters how many rows
// the list starts with.
constexpr int NEGOTIATION_ROW_HEIGHT = 20;

// A non-null result also proves that the database exists, which callers rely on when they use the
// database after testing only the manager.
HUMAN_MANAGER *negotiation_human()
{
    return app_state.database ? app_state.database->active_human_manager : nullptr;
}

// Needs a loaded database. Amounts are summed in 64 bits but formatted in 32, so the clamp pins an
// outsized total to the limit instead of letting it wrap: 3,000,000,000 is shown as 2,147,483,647.
std::string negotiation_money(int64_t amount)
{
    return app_state.database->format_money(static_cast<int32_t>(std::clamp<int64_t>(amount, INT32_MIN, INT32_MAX)))
        .c_str();
}

// Replaces the first occurrence only and leaves the text alone when the token is absent. The token
// is plain text here, not a printf conversion, so the value may be of any length.
void replace_token(std::string &text, const char *token, const std::string &value)
{
    const size_t at = text.find(token);
    if (at != std::string::npos)
        text.replace(at, std::char_traits<char>::length(token), value);
}

// The bonus table is asked by the shifted round, not the round stored on the player, because
// supplemental picks take up a round of their own in it.
int32_t slot_bonus_of(const LEAGUE &league, PLAYER &player)
{
    const int32_t round = draft_slot_round(player.draft_round, player.draft_supplemental != 0,
                                           league.had_supplemental_round != 0);
    return setup_draft_slot_link.get_draft_slot_bonus(&league, round, player.draft_pick);
}

// Gives the one figure that both the text in the box and the check on submitting use, so what the
// manager reads matches what the owner enforces. It can be negative.
int64_t budget_room_of(TEAM &team)
{
    // Widened before the subtraction so that a large overspend cannot overflow 32 bits.
    const int64_t left = static_cast<int64_t>(team.finances.draft_budget) - team.finances.draft_bonus_expenses;
    return draft_budget_room(left, team.finances.cash, get_remaining_budget(&team, nullptr, true),
                             get_pending_draft_offers_total(&team));
}

// Why he turned the last offer down, by the answer's own status (2 the
// bonus, 3 no major-league contract, 4 the salary, 5 too few years, 6 too
// many); any other status gives no reason.
const char *reason_text(int status)
{
    switch (status) {
    case 2: return " you will need to increase the signing bonus.";
    case 3: return " you will need to include a major league contract.";
    case 4: return " you will need to increase the annual salary of the major league contract.";
    case 5: return " you will need to increase the number of years of the major league contract.";
    case 6: return " you will need to reduce the number of years of the major league contract.";
    // The null tells the caller to describe the player's general mood instead of a reason.
    default: return nullptr;
    }
}

// Each text completes the sentence "The player has indicated ...", and the caller adds the full
// stop. A value outside 1 to 4 gets the friendliest wording.
const char *signability_text(int signability)
{
    switch (signability) {
    case 1: return "that it will be extremely hard to convince him to sign with your team, you will have to at least "
                   "meet the demand";
    case 2: return "that you will have to match his demand in order to convince him to sign";
    case 3: return "that negotiations with him should not be too complicated if your offer is close to his demand";
    case 4: return "that he is looking forward to playing professional baseball in your system";
    default: return "he is delighted that he was drafted by your team. Negotiations should be very easy";
    }
}

WM_SCRIPT *add_box(WM_SCREEN_OBJECT *parent, const char *style, int left, int top, int right, int bottom)
{
    auto *box = new WM_SCRIPT(skin_style_set(style), left, top, right, bottom, "");
    parent->add_child(box, true);
    return box;
}

// Hands the object to the grid, or deletes it when the grid refuses the cell, so callers need not
// keep track of it. Null is accepted, which lets the result of a failed nothrow allocation be
// passed straight in.
void place_in(WM_GRID *grid, int column, int row, WM_SCREEN_OBJECT *object)
{
    if (object && !grid->set_cell(column, row, object))
        delete object;
}

}  // namespace

// Turns a player's draft round into a row of the slot table, where the supplemental round sits
// between rounds 1 and 2. With such a round held, a regular first-round pick stays 1, a
// first-round supplemental pick becomes 2 and a regular second-round pick becomes 3. Without one,
// round 2 stays 2.
int32_t draft_slot_round(int32_t round, bool supplemental_pick, bool draft_had_supplemental_round)
{
    return round + (supplemental_pick ? 1 : 0) + (round > 1 && draft_had_supplemental_round ? 1 : 0);
}

// Takes the better of two sources, the draft budget or cash plus the season's room, with pending
// offers taken off both. With 1,000,000 of draft budget left, 400,000 pending, 2,000,000 cash and
// a season room of -1,500,000, the sources give 600,000 and 100,000, so the result is 600,000.
int64_t draft_budget_room(int64_t draft_budget_left, int64_t cash, int64_t season_room, int64_t pending_offers)
{
    return std::max(draft_budget_left - pending_offers, cash - pending_offers + season_room);
}

// Returns the first objection found, or null when the offer may go out. It reads nothing but the
// terms, and the order of the tests decides which message the manager sees when several apply.
const char *draft_offer_refusal(const DRAFT_OFFER_TERMS &terms)
{
    // The owner's cap on overpaying applies only when the demand is above slot. With a demand of
    // 500,000 and a slot of 400,000, a bonus of 1,000,000 passes and 1,000,001 is refused; the
    // salary is capped in the same way at one and a half times its demand. Multiplying both sides
    // avoids the rounding of a division.
    if (terms.demand > terms.slot
        && (terms.bonus > 2 * terms.demand
            || (terms.includes_contract && 2 * terms.salary > 3 * terms.salary_demand)))
        return "The owner does not approve this offer. Lower the bonus or salary.";
    if (terms.bonus <= 0)
        return "Please enter a bonus.";
    if (terms.includes_contract) {
        // Tested ahead of the minimum so that an empty field asks for a salary instead of
        // complaining about the league minimum.
        if (terms.salary == 0)
            return "Please enter a salary.";
        if (terms.salary < terms.minimum_salary)
            return "Please enter a salary which is above the league minimum.";
        // Zero is the value of the list's "Select Years" entry, so an untouched list stops here.
        if (terms.years <= 0)
            return "Please select the length of the contract.";
    }
    // Over budget is still fine while the slot covers the whole offer.
    if (terms.budget_room - terms.bonus < 0 && terms.slot < terms.bonus + terms.salary)
        return "You are over your draft budget, the owner does not approve this offer because it is over the "
               "recommended slot bonus.";
    return nullptr;
}

DRAFT_NEGOTIATION_PAGE::DRAFT_NEGOTIATION_PAGE(PAGE_MANAGER *page_manager)
    : PAGE_BASE(page_manager, DRAFT_NEGOTIATION_PAGE_ID)
{
}

// Reads the fields in the order write_to_page_link puts them: user id, then player id. A link
// without a user id falls back to the active manager with nobody selected; one holding just the
// user id keeps that user and also selects nobody.
DRAFT_NEGOTIATION_PAGE::DRAFT_NEGOTIATION_PAGE(PAGE_MANAGER *page_manager, PAGE_LINK &link)
    : PAGE_BASE(page_manager, DRAFT_NEGOTIATION_PAGE_ID)
{
    link.swap_bytes = false;
    user_id = -1;
    if (link.get_int32(&user_id)) {
        if (!link.get_int32(&selected_player_id))
            selected_player_id = 0;
        return;
    }
    selected_player_id = 0;
    const HUMAN_MANAGER *human = negotiation_human();
    user_id = human ? human->player_id : -1;
}

// The order of the two writes is the format the link constructor reads, so change both together.
bool DRAFT_NEGOTIATION_PAGE::write_to_page_link(DATA_DEVICE *device) const
{
    if (!device->put_int32(user_id))
        fatal_exit_with_message("DRAFT_NEGOTIATION_PAGE::write_to_page_link - unable to write user id to page link");
    device->put_int32(selected_player_id);
    return true;
}

// Resolves the selected id to a player who can still be bargained with, or null. An id from an old
// link or an earlier click proves nothing, so the team, its list of unsigned picks and the
// player's free agent state are checked on each call.
PLAYER *DRAFT_NEGOTIATION_PAGE::negotiated_player() const
{
    const HUMAN_MANAGER *human = negotiation_human();
    DATABASE *database = app_state.database;
    // The database is used only once a manager has been found, and a manager can come only from a
    // loaded database.
    TEAM *team = human && human->team_id ? database->get_team(human->team_id) : nullptr;
    if (!team || selected_player_id == 0)
        return nullptr;
    const auto &drafted = team->unsigned_draft_picks;
    if (std::find(drafted.begin(), drafted.end(), selected_player_id) == drafted.end())
        return nullptr;
    PLAYER *player = database->get_player(selected_player_id);
    return player && player->free_agent ? player : nullptr;
}

// Builds the title, then the list, then the negotiation box. A missing team or a league without
// these rules is no error: the page still succeeds and shows just its title.
bool DRAFT_NEGOTIATION_PAGE::create_page(PAGE_MANAGER *)
{
    // The early returns below leave the page without a frame, so no pointer from a previous build
    // may remain.
    frame = nullptr;
    DATABASE *database = app_state.database;
    const HUMAN_MANAGER *human = negotiation_human();
    TEAM *team = human && human->team_id && database ? database->get_team(human->team_id) : nullptr;
    if (!team) {
        if (!set_title("You don't manage a team!", " "))
            error_msgbox("DRAFT_NEGOTIATION_PAGE::create_page - unable to set title");
        return true;
    }
    const LEAGUE *league = database->world ? database->world->get_league(team->league_id) : nullptr;
    TITLE_LOOK look;
    look.text_colour = team->get_text_color();
    look.background_colour = team->get_background_color();
    look.left_logo = team->get_logo_image(150, 150);
    if (!set_title("Draft Pick Negotiation", " ", look))
        error_msgbox("DRAFT_NEGOTIATION_PAGE::create_page - unable to set title");
    // Bargaining over bonuses needs both the financial rules and the advanced signing rule;
    // without either one nothing is added below the title.
    if (!league || !league->rules_financials || !league->advanced_draftee_signing)
        return true;
    frame = new (std::nothrow)
        PANEL_FRAME(current_skin, 0, 0, area_width(), area_height(),
                    "Negotiate bonus and contract demands with your drafted players", nullptr, 0, -1, 0, nullptr,
                    nullptr, 0);
    if (!frame)
        fatal_exit_with_message("DRAFT_NEGOTIATION_PAGE::create_page - unable to create panel frame");
    add_child(frame, true);
    WM_SCREEN_OBJECT *content = frame->content();
    const int width = content->width, height = content->height;
    add_player_list(*team, width, height);
    // Must follow the two-thirds split in add_player_list: at a height of 600 the list ends at 400
    // and the box starts at 404.
    const int top = height * 2 / 3 + 4;
    add_negotiation_box(*team, top, width, height);
    return true;
}

// Fills one grid from top to bottom: heading in row 0, explanation in row 1, column titles in row
// 2 and players from row 3. The grid starts with one column for the wide rows and changes to eight
// before the titles are written, so the order of these steps matters.
void DRAFT_NEGOTIATION_PAGE::add_player_list(TEAM &team, int width, int height)
{
    DATABASE *database = app_state.database;
    WORLD *world = database->world.get();
    WM_SCREEN_OBJECT *content = frame->content();
    static const int16_t ONE[] = {1};
    const int bottom = height * 2 / 3;
    WM_GRID *grid = create_simple_grid_with_background(content, 0, 0, width - 1, bottom, 1, ONE,
                                                       static_cast<int16_t>(std::max(1, bottom / NEGOTIATION_ROW_HEIGHT)),
                                                       skin_style_set("GRID_DEFAULT_ROW_HIGHLIGHT"),
                                                       skin_style_set("TABLE_SCROLLBAR"));
    if (!grid)
        return;
    grid->maximum_row_count = -1;
    VOND_STRING heading;
    heading.set("Drafted Players");
    heading.to_upper();
    grid->set_cell_text(0, 0, heading.c_str(), skin_style_set("GRID_TITLE_LEFT"));
    // Used when the league has no signing deadline event; otherwise the event's own date takes its
    // place.
    std::string deadline = "the signing deadline in 30 days";
    if (const LEAGUE_EVENT *event = world->find_league_event(team.league_id, NEGOTIATION_EVENT_SIGNING_DEADLINE))
        deadline = page_date_text_ring.get_date_string(event->start_date, DATE_STYLE_MONTH_DAY_YEAR);
    std::string explanation =
        "The players listed below have been drafted by you and did not sign yet. You have until %d to sign the "
        "players. Unsigned players will return to the draft next year, and your team will get a replacement pick if "
        "the player was drafted in the first three rounds.";
    replace_token(explanation, "%d", deadline);
    // The scroll bar keeps its room; the cell's text gaps come on top.
    auto *hyper = new HYPER_TEXT("BLACK", std::max(1, grid->width - 20), 0);
    hyper->set_text(explanation.c_str());
    // The text is wrapped at the grid's width first, since its height is only known after that;
    // the row is then stretched to fit, with the style's vertical spacing on top.
    const int needed = hyper->content_height() + 6;
    if (grid->set_cell(0, 1, hyper)) {
        if (GRID_ROW *row = grid->get_row(1); row && needed > 0)
            row->set_height(grid->get_cell_style(), needed + std::max<int>(0, grid->get_cell_style().y_spacing));
    } else {
        // A refused object still belongs to this method.
        delete hyper;
    }
    static const int16_t COLUMNS[] = {3, -30, 2, 4, 3, 2, 4, 3};
    grid->set_column_widths(8, COLUMNS);
    // Set again after the tall explanation row so that the rows that follow have the normal
    // height.
    grid->set_row_height(NEGOTIATION_ROW_HEIGHT);
    static const char *const HEADINGS[] = {"Player", "Age", "From", "Pick", "Signability", "Demands", "Status", " "};
    static const bool LEFT[] = {true, false, false, true, true, true, true, false};
    for (int column = 0; column < 8; ++column)
        grid->set_cell_text(column, 2, HEADINGS[column], skin_style_set(LEFT[column] ? "GRID_TITLE_LEFT" : "GRID_TITLE"));
    int row = 3;
    for (int32_t player_id : team.unsigned_draft_picks) {
        // Ids that no longer lead to a free agent are passed over. The row number advances only at
        // the end of the loop, so they leave no gap in the list.
        PLAYER *player = database->get_player(player_id);
        if (!player || !player->free_agent)
            continue;
        const std::string name = std::string(get_position_name(player->get_position_or_role(), false, false).c_str())
                                 + " " + player->get_full_name(false).c_str();
        // A click opens his page; the link command opens his action menu.
        if (WM_BUTTON *link = grid->set_cell_button(0, row, name.c_str(), skin_style_set("GRID_ENTRY_BUTTON"),
                                                    APP_FRAMEWORK::global_handle_callback, COMMAND_OPEN_PLAYER_PAGE,
                                                    player->player_id, BUTTON_ON_RELEASE)) {
            link->link_callback = APP_FRAMEWORK::global_handle_callback;
            link->link_word_1 = COMMAND_OPEN_PLAYER_ACTION_MENU;
            link->link_word_2 = player->player_id;
        }
        grid->set_cell_text(1, row, std::to_string(player->age).c_str(), skin_style_set("GRID_ENTRY"));
        grid->set_cell_text(2, row, player->college ? "College" : "HS", skin_style_set("GRID_ENTRY"));
        std::string pick = std::string(long_to_ordinal_text(player->draft_round)) + " Rd ";
        // The supplemental mark is needed because the stored round alone does not tell such a pick
        // from a regular one of the same round.
        if (player->draft_supplemental)
            pick += " (Suppl.)";
        pick += ", ";
        pick += long_to_ordinal_text(player->draft_overall_pick);
        pick += " Overall";
        grid->set_cell_text(3, row, pick.c_str(), skin_style_set("GRID_ENTRY_LEFT"));
        grid->set_cell_text(4, row, get_difficulty_text(player->get_draft_signability(team.team_id)).c_str(),
                            skin_style_set("GRID_ENTRY_LEFT"));
        // The formatted string is a temporary, but it lives until the end of this call, so the
        // pointer taken from it is still valid here.
        grid->set_cell_text(5, row,
                            player->draft_bonus_demand == 0 ? "-" : negotiation_money(player->draft_bonus_demand).c_str(),
                            skin_style_set("GRID_ENTRY_LEFT"));
        const bool answered = player->offer_evaluated() != 0;
        const int patience = player->get_draft_patience(team.team_id);
        std::string status = "Awaiting Offer";
        bool negotiable = true;
        // Talks end only once the last allowed offer has been answered. With a patience of 3, a
        // third offer still under consideration is shown as pending, and its refusal turns the
        // status to broken off. A refusal after the second offer leads back to "Awaiting Offer",
        // with the button enabled.
        if (answered && player->draft_offer_count() >= patience) {
            status = "Broken Off";
            negotiable = false;
        } else if (!answered && player->draft_offer_pending()) {
            // Widened before adding, since a bonus and a salary that each fit in 32 bits may not
            // fit when summed.
            status = "Pending Offer ("
                     + negotiation_money(static_cast<int64_t>(player->offer_bonus()) + player->offer_ml_salary()) + ")";
            negotiable = false;
        }
        grid->set_cell_text(6, row, status.c_str(), skin_style_set("GRID_ENTRY_LEFT"));
        if (WM_BUTTON *button = grid->set_cell_button(7, row, "Negotiate", skin_style_set("PANEL_BUTTON_SMALL"),
                                                      page_owner_callback, DNC_NEGOTIATE, player->player_id, BUTTON_ON_RELEASE))
            button->set_enabled(negotiable);
        ++row;
    }
    content->add_child(grid, true);
}

// Lays out three panes by fractions of the box width. At a width of 900 the profile ends at 300,
// the text runs from 308 to 675 and the form from 679 to 896. The form appears only while an offer
// can be made, matching the test in handle_page.
void DRAFT_NEGOTIATION_PAGE::add_negotiation_box(TEAM &team, int top, int width, int height)
{
    DATABASE *database = app_state.database;
    WORLD *world = database->world.get();
    const LEAGUE *league = world->get_league(team.league_id);
    WM_SCRIPT *box = add_box(frame->content(), "BOX_STATS", 0, top, width - 1, height - 1);
    const int B = box->width, E = box->height;
    PLAYER *player = negotiated_player();
    const std::string title = player ? "Negotiation with " + std::string(player->get_full_name(false).c_str())
                                     : std::string("Please select a player to negotiate with!");
    auto *title_label = new WM_SCRIPT(skin_style_set("BOX_STATS_TITLE"), 4, 1, B - 2, 19, title.c_str());
    title_label->label_flags = (title_label->label_flags & ~(LABEL_LEFT | LABEL_RIGHT)) | LABEL_LEFT;
    box->add_child(title_label, true);
    // Added before the early return, so the box keeps its look while nobody is selected.
    add_box(box, "WHITE_TRANSPARENT_BACKGROUND", 2, 22, B - 2, E - 6);
    if (!player || !league)
        return;

    // Profile.
    IMAGE picture;
    // A player without a picture simply gets no image; the profile grid starts at 100 either way,
    // so its text does not shift.
    if (load_person_picture_image(player, &picture) && picture.has_pixels())
        box->add_child(new WM_IMAGE(0, nullptr, 4, 23, &picture, 90, 135), true);
    static const int16_t PROFILE[] = {1, 2};
    auto *profile = new WM_GRID(100, 23, B / 3, E - 4, 18, 2, PROFILE, skin_style_set("GRID_BLANK"),
                                skin_style_set("BLANK"));
    box->add_child(profile, true);
    // Returns the value's cell so that the nationality row can place a flag in it.
    auto line = [&](int row, const char *label, const std::string &value, const char *style = "VERDANA_BLUE_BOLD") {
        profile->set_cell_text(0, row, label, skin_style_set("VERDANA_BLACK_BOLD"));
        return profile->set_cell_text(1, row, value.c_str(), skin_style_set(style));
    };
    profile->set_cell_text(0, 0, "Name", skin_style_set("VERDANA_BLACK_BOLD"));
    profile->set_cell_button(1, 0, player->get_full_name(true).c_str(), skin_style_set("VERDANA_BLUE_BOLD"),
                             APP_FRAMEWORK::global_handle_callback, COMMAND_OPEN_PLAYER_PAGE, player->player_id, BUTTON_ON_RELEASE);
    const NATION *nation = world->get_nation(player->nation_id);
    WM_SCRIPT *flag = line(1, "Nationality", nation ? nation->name.c_str() : "Unknown", "VERDANA_BLUE_BOLD_WITH_ICON");
    // Both the nation and the cell may be missing, so each is tested before the flag is copied.
    if (nation && flag && nation->flag_image.has_pixels())
        copy_image_to_script(&nation->flag_image, flag);
    line(2, "Date of Birth", page_date_text_ring.get_date_string(player->date_of_birth, DATE_STYLE_MONTH_DAY_YEAR));
    line(3, "Age", std::to_string(player->age));
    line(4, "Height", UTILITY_FUNCTIONS::get_player_height_string(player->height).c_str());
    line(5, "Weight", UTILITY_FUNCTIONS::get_player_weight_string(player->weight).c_str());
    line(6, "Bats", get_bats_text(player->bats, true).c_str());
    line(7, "Throws", get_bats_text(player->throws, true).c_str());
    const int position = player->get_position_or_role();
    line(8, "Position", position == 10 ? "DH" : get_position_name(position, true, false).c_str());

    // The state of the negotiation.
    const std::string name = player->get_full_name(false).c_str();
    const int patience = player->get_draft_patience(team.team_id);
    // Tested before the patience limit: a player weighing his last allowed offer has already
    // reached the count but has not broken off yet.
    const bool pending = player->draft_offer_pending() && !player->offer_evaluated();
    std::string text;
    bool with_form = false;
    if (pending) {
        text = name + " is currently thinking about your offer.";
    } else if (player->draft_offer_count() >= patience) {
        text = name + " has broken off negotiations. He will not sign, you will get an adequate compensation pick in "
                      "the draft next year.";
    } else {
        with_form = true;
        std::string demand = negotiation_money(player->draft_bonus_demand);
        if (player->demands_major_league_contract(team.league_id))
            demand += " as an adequate guaranteed major league contract";
        text = "You are negotiating with " + name + ". His bonus demand is "
               + demand + ", the recommended slot bonus is " + negotiation_money(slot_bonus_of(*league, *player)) + ".";
        // The same calculation submit_offer hands to the owner's check, made here before any offer
        // is sent.
        const int64_t room = budget_room_of(team);
        if (room < 0)
            text += " You have no draft budget room left for signing bonuses / contracts, the owner will not approve "
                    "over-slot bonuses.";
        else
            text += " You have a budget room of " + negotiation_money(room) + " left for signing bonuses / contracts.";
        text += "\n\n";
        // A reason is looked up only after an answer. Before the first offer, or with a status
        // that has no reason, the text falls back to college plans or signability.
        const char *reason = player->offer_evaluated() ? reason_text(player->draft_offer_status()) : nullptr;
        if (reason)
            text += std::string("The player was not convinced by your last offer, ") + reason;
        else
            text += std::string("The player has indicated ")
                    + (player->intends_to_go_to_college()
                           ? "that he has the intention to go to college unless you meet his demand"
                           : signability_text(player->get_draft_signability(team.team_id)))
                    + ".";
        // Warns when one offer remains: with a patience of 3, after two offers. A patience of 1
        // brings the warning at once.
        if (player->draft_offer_count() >= patience - 1)
            text += "\n\nThe patience of the player is running very low, this probably is your last shot at signing "
                    "him.";
    }
    const int text_left = B / 3 + 8, text_right = B / 4 * 3;
    // The lower bound of 1 keeps the text area's size positive in a very small box.
    auto *hyper = new HYPER_TEXT("BLACK", std::max(1, text_right - text_left), std::max(1, E - 4 - 19));
    hyper->set_text(text.c_str());
    hyper->move_to(text_left, 19);
    box->add_child(hyper, true);
    // While he is thinking or after he broke off there are no fields to edit, just the text.
    if (!with_form)
        return;

    // The offer form.
    static const int16_t FORM_ONE[] = {1}, FORM_TWO[] = {1, 1};
    auto *form = new WM_GRID(B / 4 * 3 + 4, 23, B - 4, E - 4, NEGOTIATION_ROW_HEIGHT, 1, FORM_ONE,
                             skin_style_set("GRID_BLANK"), skin_style_set("BLANK"));
    box->add_child(form, true);
    form->set_cell_text(0, 0, "Enter Offer", skin_style_set("GRID_TITLE_LEFT"));
    form->set_column_widths(2, FORM_TWO);
    // Half the form's width less a margin, but at least 40. At a box width of 900 the form is 217
    // wide, which gives a field of 102.
    const int field_width = std::max(40, (B - 4 - (B / 4 * 3 + 4)) / 2 - 6);
    // Each field starts from the amount stored on the player, so what was typed before a rebuild
    // comes back. Change notices must be on, because handle_page stores the amount when one
    // arrives and submitting reads the player, not the field.
    auto edit = [&](int32_t id, int32_t amount) {
        auto *field = new (std::nothrow) WM_TEXT_EDIT(id, page_owner_callback, skin_style_set("DIALOG_TEXT_EDIT"), 0, 0,
                                                      field_width, 20, negotiation_money(amount).c_str());
        if (field)
            field->notify_on_change = true;
        return field;
    };
    form->set_cell_text(0, 1, "Signing Bonus", skin_style_set("PANEL_PROFILE_LABEL"));
    place_in(form, 1, 1, edit(DNC_BONUS, player->offer_bonus()));
    int row = 2;
    // Under these rules the form offers no major league contract at all, so the buttons follow
    // directly after the bonus.
    if (!league->cba_2012_rules) {
        // The check box's caption needs the full width, so the grid goes to one column for this
        // row and back to two afterwards.
        form->set_column_widths(1, FORM_ONE);
        auto *check = new (std::nothrow) WM_CHECK_BOX(DNC_INCLUDE_CONTRACT, page_owner_callback, 0, 0,
                                                      skin_style_set("DIALOG_CHECK_BOX"), "Include major league contract");
        if (check)
            check->set_checked(player->offer_includes_ml() != 0);
        place_in(form, 0, row++, check);
        form->set_column_widths(2, FORM_TWO);
        // These rows exist only while the contract is ticked, which is why the tick has to refresh
        // the area.
        if (player->offer_includes_ml()) {
            form->set_cell_text(0, row, "Annual ML salary", skin_style_set("PANEL_PROFILE_LABEL"));
            place_in(form, 1, row++, edit(DNC_SALARY, player->offer_ml_salary()));
            form->set_cell_text(0, row, "Contract Length", skin_style_set("PANEL_PROFILE_LABEL"));
            auto *years = new (std::nothrow) WM_LIST_BOX(
                skin_style_set("DIALOG_LIST_BOX_ITEM"), skin_style_set("DIALOG_LIST_BOX_POPUP"),
                skin_style_set("DIALOG_LIST_BOX_READOUT"), 0, 0, field_width, 18, page_owner_callback, DNC_YEARS, 0,
                skin_style_set("DIALOG_LIST_BOX_ITEM_ALTERNATE"));
            if (years) {
                // Value 0 stands for no choice and is refused on submitting; the real lengths 1 to
                // 6 match the range handle_page clamps to.
                years->append_item("Select Years", 0);
                for (int n = 1; n <= 6; ++n)
                    years->append_item((std::to_string(n) + " Years").c_str(), n);
                years->select_item_by_value(player->offer_ml_years(), true);
            }
            place_in(form, 1, row++, years);
        }
    }
    // The buttons take whatever row the optional parts have left: 2 without the contract option, 3
    // with the box unticked and 5 with salary and length shown.
    form->set_cell_button(0, row, "Submit Offer", skin_style_set("PANEL_BUTTON_SMALL"), page_owner_callback, DNC_SUBMIT,
                          0, BUTTON_ON_RELEASE);
    form->set_cell_button(1, row, "Meet Demand", skin_style_set("PANEL_BUTTON_SMALL"), page_owner_callback,
                          DNC_MEET_DEMAND, 0, BUTTON_ON_RELEASE);
}

int DRAFT_NEGOTIATION_PAGE::handle(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra)
{
    return handle_page(source, static_cast<int32_t>(command), extra);
}

// Carries out the page's commands. Choosing a player is handled first; everything after it needs a
// player who can take an offer right now, and edits are stored on that player at once, without
// waiting for the submit button.
int DRAFT_NEGOTIATION_PAGE::handle_page(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra)
{
    // Comes before the player lookup because at this point there may be no selection yet, or one
    // that is no longer valid.
    if (command == DNC_NEGOTIATE) {
        selected_player_id = static_cast<int32_t>(extra);
        mark_area_changed();
        return 0;
    }
    // Only a draftee of the manager's team still to sign takes an offer.
    PLAYER *player = negotiated_player();
    const HUMAN_MANAGER *human = negotiation_human();
    // While he thinks about an offer, or after he broke off, the form is
    // gone: a stale field or button changes nothing.
    if (player && human
        && ((player->draft_offer_pending() && !player->offer_evaluated())
            || player->draft_offer_count() >= player->get_draft_patience(human->team_id)))
        player = nullptr;
    if (!player || !human) {
        // A leftover button press refreshes the area so that the outdated form goes away; a
        // leftover field change is just dropped.
        if (command == DNC_SUBMIT || command == DNC_MEET_DEMAND || command == DNC_INCLUDE_CONTRACT)
            mark_area_changed();
        return 0;
    }
    DATABASE *database = app_state.database;
    switch (command) {
    case DNC_BONUS:
    case DNC_SALARY:
        // The cast gives null for any other kind of source, and then nothing is stored.
        if (const auto *field = dynamic_cast<const WM_TEXT_EDIT *>(source)) {
            // The conditional yields a reference, so one assignment serves both fields. The area
            // is not marked as changed, since the form's rows do not depend on the amount.
            const int32_t amount = database->parse_money(field->get_text());
            (command == DNC_BONUS ? player->offer_bonus() : player->offer_ml_salary()) = amount;
        }
        return 0;
    case DNC_YEARS:
        if (const auto *list = dynamic_cast<const WM_LIST_BOX *>(source))
            player->offer_ml_years() = static_cast<uint8_t>(std::clamp<intptr_t>(list->get_selected_value(), 0, 6));
        return 0;
    case DNC_INCLUDE_CONTRACT:
        if (const auto *check = dynamic_cast<const WM_CHECK_BOX *>(source)) {
            player->offer_includes_ml() = check->is_checked() ? 1 : 0;
            // Unticking clears the salary as well as the years, because the slot comparison in
            // draft_offer_refusal adds the salary without asking whether a contract is included.
            if (!check->is_checked()) {
                player->offer_ml_years() = 0;
                player->offer_ml_salary() = 0;
            }
        }
        mark_area_changed();
        return 0;
    case DNC_MEET_DEMAND:
        // Only fills in the form. The offer still has to be submitted and can be refused by the
        // owner like one typed by hand.
        player->offer_bonus() = player->draft_bonus_demand;
        if (player->demands_major_league_contract(human->league_id)) {
            int years = 0;
            int32_t salary = 0;
            // Computes length and salary together, so both are stored from the same call and stay
            // consistent with each other.
            player->compute_draft_ml_contract_demand(&years, &salary);
            player->offer_includes_ml() = 1;
            player->offer_ml_years() = static_cast<uint8_t>(years);
            player->offer_ml_salary() = salary;
        } else {
            player->offer_includes_ml() = 0;
        }
        mark_area_changed();
        return 0;
    case DNC_SUBMIT:
        return submit_offer(*player);
    default:
        return 0;
    }
}

// Gathers the terms from the player, has them judged and sends the offer only when there is no
// objection. Expects a player whom handle_page has already found open to an offer.
int DRAFT_NEGOTIATION_PAGE::submit_offer(PLAYER &player)
{
    DATABASE *database = app_state.database;
    const HUMAN_MANAGER *human = negotiation_human();
    TEAM *team = database->get_team(human->team_id);
    const LEAGUE *league = team && database->world ? database->world->get_league(team->league_id) : nullptr;
    // The team or league may be missing even with a valid manager; the area is refreshed and
    // nothing is sent.
    if (!team || !league) {
        mark_area_changed();
        return 0;
    }
    DRAFT_OFFER_TERMS terms;
    terms.demand = player.draft_bonus_demand;
    terms.slot = slot_bonus_of(*league, player);
    terms.bonus = player.offer_bonus();
    terms.includes_contract = player.offer_includes_ml() != 0;
    terms.salary = player.offer_ml_salary();
    int years = 0;
    int32_t salary_demand = 0;
    // Called even without a contract in the offer, for the salary demand alone; the demanded
    // length is not used, so the offer's own years go into the terms.
    player.compute_draft_ml_contract_demand(&years, &salary_demand);
    terms.salary_demand = salary_demand;
    terms.years = player.offer_ml_years();
    terms.minimum_salary = league->rules_minimum_salary;
    terms.budget_room = budget_room_of(*team);
    // Null means approved. The message points to a string literal on either path, so it remains
    // valid after this method returns.
    last_message = draft_offer_refusal(terms);
    if (!last_message) {
        // A refused offer skips this call and leaves the entered amounts on the player, so the
        // manager can correct them instead of typing them again.
        player.submit_draft_offer();
        last_message = "Your offer was submitted. The player will respond via mail within the next few days.";
    }
    show_help_box(0, 0, "Information", last_message);
    // Needed after approval too: the player is then considering the offer, and both his status and
    // the form have to change.
    mark_area_changed();
    return 0;
}

void DRAFT_NEGOTIATION_PAGE::open_page_help()
{
    open_help_page(nullptr, 2, DRAFT_NEGOTIATION_PAGE_ID, 0);
}

// The route for page links, which may carry a user and a player; the new page passes to the
// caller.
WM_PAGE_BASE *make_draft_negotiation_page(PAGE_MANAGER *manager, PAGE_LINK &link)
{
    return new DRAFT_NEGOTIATION_PAGE(manager, link);
}

// Opens the page without a link. With no page manager it reports that nothing was done; otherwise
// it installs the page and returns the matching code.
int open_draft_negotiation_page()
{
    PAGE_MANAGER *manager = wm_toolkit.page_manager;
    if (!manager)
        return PMC_NOTHING;
    // The nothrow form returns null on failure, so the program can stop with a message naming this
    // page.
    auto *page = new (std::nothrow) DRAFT_NEGOTIATION_PAGE(manager);
    if (!page)
        fatal_exit_with_message("DRAFT_NEGOTIATION_PAGE - unable to create the page");
    page->install_content_page(1);
    return PMC_INSTALL_PAGES;
}

namespace {

// Adapts the opener to the signature the page number table expects; the number is ignored because
// this opener serves just one page.
int open_negotiation_by_number(int32_t)
{
    return open_draft_negotiation_page();
}

}  // namespace

// Registers both ways in: the page id for rebuilding the page from a link, and the page number for
// opening it fresh. It has to run before either is used.
void install_draft_negotiation_page()
{
    register_page_constructor(DRAFT_NEGOTIATION_PAGE_ID, make_draft_negotiation_page);
    register_page_number_opener(DRAFT_NEGOTIATION_PAGE_NUMBER, open_negotiation_by_number);
}
