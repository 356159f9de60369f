// trade_summary.cpp - the middle of the trade screen: the partner general
// manager's answer and what it enables, the budget sentences, what each
// side sends, why a proposal is invalid, both teams' weaknesses, and the
// search for players of the user's organisation that make the deal work.
#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "ai/roster/projection.h"
#include "ai/roster/strength.h"
#include "ai/signings/signings.h"
#include "ai/trades/checks.h"
#include "ai/trades/evaluate.h"
#include "app/app_framework.h"
#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "model/leagues/league.h"
#include "model/links/trade.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/transactions/trade_partner.h"
#include "pages/transactions/trade_texts.h"
#include "pages/transactions/transactions_page.h"
#include "panels/widgets/article_panel.h"
#include "panels/widgets/grid_builders.h"
#include "panels/widgets/star_panel.h"
#include "platform/vond_string.h"
#include "ui/game/panel_frame.h"
#include "ui/game/progress_dialog.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/hyper_text.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/game_random.h"
#include "utilities/text_routines.h"

namespace {

// Builds the trade summary box with its buttons and text, and supplies partner tests that other
// pages can call. create_trade_summary first makes the buttons disabled, then either runs the
// player search or builds the text. Building the text has side effects: it values the current
// trade and switches the stored buttons and cash fields to match the answer, so it has to run
// after the buttons exist. The search works on a scratch copy and leaves the current trade alone.
// Much of the code reads app_state.database without a null test, so a database must be loaded
// before the page is built.
constexpr int SUMMARY_TITLE_HEIGHT = 20;
// Limits the players found, not the players tried: the search ends at the 20th fit, or when the
// roster runs out.
constexpr int SEARCH_ROWS = 20;
constexpr int SEARCH_PROGRESS_EVERY = 5;
constexpr uint8_t UNTOUCHABLE_STATUS = 1;
constexpr int SEARCH_ROW_HEIGHT = 20;
constexpr int SUMMARY_SCROLL_BAR_WIDTH = 20;

std::string money_text(int32_t amount)
{
    return app_state.database->format_money(amount).c_str();
}

// Team id 0 or an unknown id gives an empty string, so the sentence around it still forms.
std::string team_link(int32_t team_id)
{
    const TEAM *team = team_id ? app_state.database->get_team(team_id) : nullptr;
    return team ? team->get_news_link(true, false).c_str() : "";
}

std::string team_name(int32_t team_id)
{
    return app_state.database->get_team_name(team_id, false).c_str();
}

// The grades start at zero, so a missing team is described from all-zero grades instead of being
// skipped.
std::string weaknesses_of(int32_t team_id)
{
    int16_t grades[ROSTER_GRADE_ENTRIES] = {};
    if (TEAM *team = team_id ? app_state.database->get_team(team_id) : nullptr)
        grade_roster_slots(team, grades);
    return describe_trade_weaknesses(grades);
}

// Null is accepted because the find button is made only for some trades, and a holder button that
// could not be made is stored as null.
void set_enabled(WM_BUTTON *button, bool enabled)
{
    if (button)
        button->set_enabled(enabled);
}

WM_BUTTON *add_box_button(WM_SCRIPT *box, const char *caption, int32_t command)
{
    // The right edge follows the box, 17 short of its width: a width of 400 gives 383. The minimum
    // of 17 keeps it beyond the left edge at 16 in a very narrow box.
    auto *button = new (std::nothrow)
        WM_BUTTON(command, page_owner_callback, 16, 24, std::max(17, box->width - 17), 24 + 19,
                  skin_style_set("PANEL_BUTTON_SMALL"), caption, nullptr, 0);
    if (button)
        box->add_child(button, true);
    return button;
}

}  // namespace

bool trade_developer_tools_on()
{
    return app_state.config.is_on("enable_developer_tools");
}

bool trade_partner_answers_at_once(const TRADE &trade)
{
    // The switch comes first, so with it on the answer is immediate even without a database or a
    // partner team. Otherwise the league of side 1 decides, and a missing team or league means no
    // immediate answer.
    if (trade_developer_tools_on())
        return true;
    const DATABASE *database = app_state.database;
    const TEAM *partner = database ? database->get_team(trade.side_team_id(1)) : nullptr;
    const LEAGUE *league = partner ? database->get_league(partner->league_id) : nullptr;
    return league && (league->winter_meetings || league->is_trade_deadline_near());
}

bool trade_second_side_has_items(const TRADE &trade)
{
    for (int slot = 0; slot < TRADE::OFFERED_PLAYER_SLOTS; ++slot)
        if (trade.players[1][slot] != 0)
            return true;
    for (int32_t pick : trade.draft_picks[1])
        if (pick != 0)
            return true;
    return trade.cash[1] != 0;
}

bool partner_would_take_player(TEAM *team, PLAYER *player, int32_t salary)
{
    if (!team || !player)
        return false;
    // Returns before roster strength and salary are looked at, so a pitcher passes at any price.
    // In the search the full valuation still has the last word on him.
    if (player->position == 1)
        return true;
    // A major-league salary must be worth it to the partner; a minor-league
    // contract (salary 0) weighs nothing.
    return would_make_active_roster(team, player, true, false) && (salary <= 0 || is_worth_salary(team, player, salary));
}

// ---- Rating cells of the search list and the shop's offers.

bool add_trade_rating_cells(WM_GRID *grid, int row, int column, PLAYER &player)
{
    const WORLD *world = get_loaded_world();
    DATABASE *database = app_state.database;
    if (!world || !database)
        return false;
    // Both cells get a dash and the result is true, so the caller keeps the two rating columns in
    // its layout.
    if (world->use_scouts && trade_scouting_source == -1) {
        grid->set_cell_text(column, row, "-", skin_style_set("VERDANA_BLACK"));
        grid->set_cell_text(column + 1, row, "-", skin_style_set("VERDANA_BLACK"));
        return true;
    }
    const HUMAN_MANAGER *user = database->active_human_manager;
    const TEAM *team = user ? database->get_team(user->team_id) : nullptr;
    const LEAGUE *league = team ? database->get_league(team->league_id) : nullptr;
    const LEAGUE *parent = league ? database->get_parent_league(league->league_id) : nullptr;
    const int32_t league_id = league ? league->league_id : 0;
    // The current rating is measured against the user's own league and the potential against its
    // parent. With league 120 under parent 100, current uses 120 and potential 100; without a
    // parent, potential uses 0.
    const int32_t potential_league = parent ? parent->league_id : 0;
    const int current = player.get_ability_rating(league_id, true);
    const int potential = player.get_ability_rating(league ? potential_league : 0, false);
    switch (world->overall_rating_display) {
    case 0:
        // The grid owns the panel once set_cell succeeds; on a refusal it is still ours and has to
        // be deleted. A failed allocation leaves the cell empty, yet the function still returns
        // true.
        if (auto *stars = new (std::nothrow) STAR_PANEL(true, skin_style_set("VERDANA_BLACK"), false,
                                                        rating_to_stars(current)))
            if (!grid->set_cell(column, row, stars))
                delete stars;
        if (auto *stars = new (std::nothrow) STAR_PANEL(false, skin_style_set("VERDANA_BLACK"), false,
                                                        rating_to_stars(potential)))
            if (!grid->set_cell(column + 1, row, stars))
                delete stars;
        return true;
    case 1:
        grid->set_cell_text(column, row, std::to_string(current).c_str(),
                            get_rating_grid_entry_style(static_cast<int16_t>(current)));
        grid->set_cell_text(column + 1, row, std::to_string(potential).c_str(),
                            get_rating_grid_entry_style(static_cast<int16_t>(potential)));
        return true;
    // With false the caller has no rating columns to skip and may use them for something else, as
    // the search does with its Add button.
    default: return false;
    }
}

// ---- The summary.

WM_BUTTON *LEAGUE_TRANSACTIONS_PAGE::add_trade_holder_button(const char *caption, int32_t command, int32_t value,
                                                             bool enabled)
{
    auto *button = new (std::nothrow)
        WM_BUTTON(command, page_owner_callback, 0, 0, 200, 19, skin_style_set("PANEL_BUTTON"),
                  upper_cased_latin1(caption).c_str(), nullptr, value);
    if (!button)
        return nullptr;
    button->set_enabled(enabled);
    // A button the frame refuses stays ours. It is deleted and null returned, so the members that
    // store the result never point to a freed button.
    if (!frame->add_holder_button(button)) {
        delete button;
        return nullptr;
    }
    return button;
}

void LEAGUE_TRANSACTIONS_PAGE::create_trade_summary(int left, int right, int upper_height)
{
    WM_SCREEN_OBJECT *content = frame->content();
    // The right edge lies at least 40 beyond the left: left 300 and right 320 give 340.
    auto *box = new WM_SCRIPT(skin_style_set("BOX_STATS_ALT"), left, 0, std::max(left + 40, right), upper_height - 1,
                              "");
    content->add_child(box, true);
    auto *title = new WM_SCRIPT(skin_style_set("BOX_STATS_ALT_TITLE"), 4, 0, -1, SUMMARY_TITLE_HEIGHT, "Trade Summary");
    title->label_flags = (title->label_flags & ~(LABEL_LEFT | LABEL_RIGHT)) | LABEL_LEFT;
    box->add_child(title, true);

    if (current_trade) {
        // A side whose team is not chosen or not found gets no report button. The team id travels
        // as the button's value, so one command serves both sides.
        for (int side = 0; side < TRADE::SIDE_COUNT; ++side)
            if (const int32_t team_id = current_trade->side_team_id(side);
                team_id && app_state.database->get_team(team_id))
                add_trade_holder_button((team_name(team_id) + " Report").c_str(), TC_TEAM_REPORT, team_id, true);
    }
    add_trade_holder_button("Clear Offer", TC_CLEAR_OFFER, 0, true);
    // These three start disabled, and building the text below enables them through these members.
    // In search mode that text is never built, so they stay disabled.
    force_button = add_trade_holder_button("Force Trade", TC_FORCE_TRADE, 0, false);
    complete_button = add_trade_holder_button("Complete Trade", TC_COMPLETE_TRADE, 0, false);
    submit_button = add_trade_holder_button("Submit Offer", TC_SUBMIT_OFFER, 0, false);

    if (current_trade && find_a_player) {
        create_trade_search(box);
        return;
    }
    int top = 22;
    // The search adds one player to the user's side, so the button is offered only while that side
    // has fewer than 5 items and the partner gives something. The text then starts at 44 instead
    // of 22, below the button's bottom edge at 43.
    if (current_trade && trade_second_side_has_items(*current_trade) && current_trade->count_side_items(0) < 5) {
        find_button = add_box_button(box, "Make this work now!", TC_FIND_PLAYER);
        top = 44;
    }
    add_summary_text(box, build_trade_text() + "\n \n \n \n ", top);
}

std::string LEAGUE_TRANSACTIONS_PAGE::build_trade_text()
{
    if (!current_trade)
        return "Please select a second team!";
    std::string text;
    if (!current_trade->has_items()) {
        text = "Please select players! Use drag & drop or the right-click menu...";
    } else {
        // Enabled before the validity check, so a commissioner can force a trade that
        // check_players refuses, but not an empty one.
        if (transactions_user_is_commissioner())
            set_enabled(force_button, true);
        text = check_players(*current_trade, false) ? build_answer_text() : build_invalid_trade_text();
    }
    text += "\n\nKSA reports that the ";
    text += team_link(current_trade->side_team_id(0)) + " have " + weaknesses_of(current_trade->side_team_id(0));
    text += "\n\nMeanwhile, the ";
    text += team_link(current_trade->side_team_id(1)) + " have " + weaknesses_of(current_trade->side_team_id(1));
    return text;
}

std::string LEAGUE_TRANSACTIONS_PAGE::build_answer_text()
{
    const TRADE &trade = *current_trade;
    DATABASE *database = app_state.database;
    VOND_STRING explanation;
    const int answer = evaluate(trade, 1, &explanation);
    const bool immediate = trade_partner_answers_at_once(trade);
    // The same answer and timing flag choose the buttons here and the spoken words below, which
    // keeps the two in agreement.
    const TRADE_ANSWER_BUTTONS buttons = trade_answer_buttons(answer, immediate);
    set_enabled(complete_button, buttons.complete);
    set_enabled(submit_button, buttons.submit);
    if (buttons.find_disabled)
        set_enabled(find_button, false);
    if (buttons.cash_read_only)
        for (WM_TEXT_EDIT *field : cash_fields)
            if (field)
                field->read_only = true;
    std::string text;
    if (trade_developer_tools_on())
        text += std::string(explanation.c_str()) + "\n\n";
    std::string untouchable;
    // Only the first untouchable player among the partner's slots is named, even if there are
    // several; id 0 is an empty slot.
    if (answer == TRADE_ANSWER_UNTOUCHABLE)
        for (int32_t id : trade.players[1])
            if (const PLAYER *player = id ? database->get_player(id) : nullptr;
                player && player->trade_status == UNTOUCHABLE_STATUS) {
                untouchable = player->get_link_tag(true).c_str();
                break;
            }
    const TEAM *partner = database->get_team(trade.side_team_id(1));
    const COACH *manager = partner && partner->general_manager ? database->get_coach(partner->general_manager) : nullptr;
    text += "The initial reaction of ";
    // The team's name speaks when it has no general manager or his record is not found.
    text += manager ? manager->get_full_name(false).c_str() : team_name(trade.side_team_id(1));
    text += ": \"" + trade_answer_words(answer, immediate, untouchable) + "\"\n\n";

    const TEAM *own = database->get_team(trade.side_team_id(0));
    const LEAGUE *own_league = own ? database->get_league(own->league_id) : nullptr;
    // Without financial rules no budget sentence appears. With them the user's room is always
    // told, the partner's only if the trade changes it: 5,000,000 before and after adds nothing.
    if (own_league && own_league->rules_financials) {
        int32_t before = 0, after = 0;
        get_side_budget_room(trade, 0, &before, &after);
        text += " " + own_budget_sentence(before, after, money_text);
        int32_t their_before = 0, their_after = 0;
        get_side_budget_room(trade, 1, &their_before, &their_after);
        if (their_before != their_after)
            text += their_budget_sentence(their_before, their_after, money_text);
    }
    text += "\n\n";
    text += "The " + team_link(trade.side_team_id(0)) + " would send " + describe_trade_side(trade, 0) + " to the "
            + team_link(trade.side_team_id(1)) + ", getting " + describe_trade_side(trade, 1) + " in return.";
    return text;
}

std::string LEAGUE_TRANSACTIONS_PAGE::build_invalid_trade_text()
{
    const TRADE &trade = *current_trade;
    DATABASE *database = app_state.database;
    // The tests run in order and the first match gives the only reason shown. The find button goes
    // off here because one more player from the user leaves the veto in place; the draftee test
    // below does the same.
    if (const int32_t vetoing = find_vetoing_player(trade)) {
        set_enabled(find_button, false);
        PLAYER *player = database->get_player(vetoing);
        const std::string tag = player ? player->get_link_tag(true).c_str() : "";
        // If the player's record is missing, the tag is empty and the no-trade wording is used.
        return tag + (player && player->has_ten_five_rights() ? " exercises his 10/5 rule right to veto any trade!"
                                                              : " exercises his no-trade clause and blocks this trade!");
    }
    if (const int32_t draftee = find_recent_draftee(trade)) {
        set_enabled(find_button, false);
        const PLAYER *player = database->get_player(draftee);
        return std::string(player ? player->get_link_tag(true).c_str() : "")
               + " cannot be traded since he was drafted less than a year ago!";
    }
    // Side 0 goes through all three tests before side 1 is looked at, so when both lack cash only
    // side 0 is named.
    for (int side = 0; side < TRADE::SIDE_COUNT; ++side) {
        const std::string name = team_name(trade.side_team_id(side));
        bool offers = trade.cash[side] > 0;
        for (int32_t id : trade.players[side])
            offers = offers || id != 0;
        for (int32_t pick : trade.draft_picks[side])
            offers = offers || pick != 0;
        // The find button is left as it is, since an empty user side is something an added player
        // can cure.
        if (!offers)
            return name + " does not offer anything! Invalid trade.";
        if (!side_can_pay_cash(trade, side)) {
            set_enabled(find_button, false);
            return name + " does not have enough cash.";
        }
        if (!side_can_afford(trade, side)) {
            int32_t before = 0, after = 0;
            get_side_budget_room(trade, side, &before, &after);
            return name + " cannot afford the contracts of the offered players."
                   + their_budget_sentence(before, after, money_text);
        }
    }
    // Reached when check_players refused the trade but no test above matched. A new reason for
    // refusal in check_players needs its own test above, or it will be reported as an injury.
    return "Invalid trade! Injured players cannot be traded.";
}

void LEAGUE_TRANSACTIONS_PAGE::add_summary_text(WM_SCRIPT *box, const std::string &text, int top)
{
    const int width = std::max(1, box->width - 2);
    const int space = std::max(1, box->height - top - 2);
    // Laid out at height 0 first, only to measure the text at full width. If it fits it is placed
    // directly, without a scroll bar.
    auto *hyper = new HYPER_TEXT("BLACK", width, 0);
    hyper->link_handler = open_tagged_link;
    hyper->set_text(text.c_str());
    const int laid_out = hyper->content_height();
    if (laid_out <= space) {
        hyper->move_to(0, top);
        hyper->resize(width, space, false);
        box->add_child(hyper, true);
        return;
    }
    // In a box 402 wide and 302 high with top 44, the text has 400 by 256. At a height of 300 it
    // does not fit, so it goes into a scrolling grid and is laid out again 380 wide.
    auto *grid = new WM_GRID(0, top, width - 1, top + space - 1, laid_out, 1, nullptr, skin_style_set("BLANK"),
                             skin_style_set("HTML_SCROLLBAR"));
    // The scroll bar takes its width from the text's.
    delete hyper;
    hyper = new HYPER_TEXT("BLACK", std::max(1, width - SUMMARY_SCROLL_BAR_WIDTH), 0);
    hyper->link_handler = open_tagged_link;
    hyper->set_text(text.c_str());
    // Measured again because the narrower text can wrap onto more lines than the first layout; the
    // old height could cut off its end.
    grid->set_row_height(hyper->content_height());
    if (!grid->set_cell(0, 0, hyper))
        delete hyper;
    auto *filler = new WM_SCRIPT(skin_style_set("BLANK"), 0, 0, 0, 0, "");
    if (!grid->set_cell(0, 1, filler))
        delete filler;
    // A step is a quarter of the visible height, 64 for a space of 256, and never less than 1 so
    // that a tiny box can still scroll.
    grid->line_step = std::max(1, space / 4);
    box->add_child(grid, true);
}

// ---- The search for a player who makes the trade work.

void LEAGUE_TRANSACTIONS_PAGE::create_trade_search(WM_SCRIPT *box)
{
    add_box_button(box, "Never mind!", TC_NEVER_MIND);
    DATABASE *database = app_state.database;
    const WORLD *world = get_loaded_world();
    TEAM *own = database->get_team(current_trade->side_team_id(0));
    TEAM *partner = database->get_team(current_trade->side_team_id(1));
    std::vector<PLAYER *> roster;
    if (own) {
        // Called for its effect on own->players, which the loop reads next; swapping the two would
        // list whatever was there before.
        own->get_organization_roster();
        for (int32_t i = 0; i < own->players.count(); ++i)
            if (PLAYER *player = own->players.get_as<PLAYER>(i))
                roster.push_back(player);
    }
    // Lowest career value first, so the search, which stops at its limit, offers the least
    // valuable players that work. Values compare as unsigned 16-bit numbers, where -1 counts as
    // 65535 and sorts last. The id breaks ties and keeps the order the same from run to run.
    std::stable_sort(roster.begin(), roster.end(), [](const PLAYER *a, const PLAYER *b) {
        const auto va = static_cast<uint16_t>(a->values.career_value), vb = static_cast<uint16_t>(b->values.career_value);
        return va != vb ? va < vb : a->player_id < b->player_id;
    });

    static const int16_t COLUMNS[] = {5, 2, 2, 1, 3, 3, 2};
    auto *grid = new WM_GRID(4, 44, std::max(5, box->width - 3), std::max(45, box->height - 3), SEARCH_ROW_HEIGHT, 7,
                             COLUMNS, skin_style_set("GRID_BLANK"), skin_style_set("TABLE_SCROLLBAR"));
    grid->maximum_row_count = -1;
    box->add_child(grid, true);

    TRADE scratch;
    if (world)
        scratch.date = world->current_date;
    open_progress_bar_dialog("Evaluating Possible Trades", "Please wait...",
                             static_cast<int32_t>(roster.size() / SEARCH_PROGRESS_EVERY));
    // One cache serves the whole loop and is handed to each valuation, so it must outlive the
    // single candidate.
    TRADE_STRENGTH_CACHE strengths;
    int found = 0, row = 0;
    for (size_t i = 0; i < roster.size() && found < SEARCH_ROWS; ++i) {
        PLAYER *player = roster[i];
        // Rebuilt from the current trade for each candidate, because the previous round may have
        // added its player to the scratch. Without this, candidates would pile up and be judged
        // together.
        scratch.clear();
        scratch.team_a_id = current_trade->team_a_id;
        scratch.team_b_id = current_trade->team_b_id;
        // Copies both sides in one run, which relies on the two rows of slots lying next to each
        // other; the picks below are copied the same way.
        std::copy(&current_trade->players[0][0], &current_trade->players[0][0] + 2 * TRADE::PLAYER_SLOTS,
                  &scratch.players[0][0]);
        std::copy(&current_trade->draft_picks[0][0], &current_trade->draft_picks[0][0] + 2 * TRADE::PICK_SLOTS,
                  &scratch.draft_picks[0][0]);
        scratch.cash[0] = current_trade->cash[0];
        scratch.cash[1] = current_trade->cash[1];
        // A minor league contract counts as 0, which partner_would_take_player lets through
        // without a worth test.
        const int32_t salary = player->contract.is_major ? player->contract.current_salary() : 0;
        // The order matters: add_player_to_own_side changes the scratch that check_players and
        // evaluate then read, and the valuation runs only for candidates that passed everything
        // else. An answer of 0 is not enough here, even when the partner answers at once.
        const bool qualifies = player->trade_status != UNTOUCHABLE_STATUS
                               && add_player_to_own_side(&scratch, player->player_id) && check_players(scratch, false)
                               && partner_would_take_player(partner, player, salary)
                               && evaluate(scratch, 1, nullptr, &strengths) >= 1;
        // Stepped before rejected players are skipped, at i = 0, 5, 10 and so on, so the bar moves
        // even while nothing is found.
        if (i % SEARCH_PROGRESS_EVERY == 0)
            step_progress_bar_dialog();
        if (!qualifies)
            continue;
        // The sentence and headings are written at the first hit only, in rows 0 and 1, so the
        // first player lands in row 2. The grid drops to one column for the sentence and returns
        // to seven for the headings.
        if (found++ == 0) {
            grid->set_column_widths(1, COLUMNS);
            grid->set_cell_text(0, row++, "Any of these players makes the deal work now:",
                                skin_style_set("VERDANA_BLACK"));
            grid->set_column_widths(7, COLUMNS);
            static const char *const HEADINGS[] = {"Player", "Pos", "Age", "", "Overall", "Potential", ""};
            for (int column = 0; column < 7; ++column)
                grid->set_cell_text(column, row, HEADINGS[column], skin_style_set("VERDANA_BLACK_BOLD_SMALL"));
            ++row;
        }
        grid->set_column_widths(7, COLUMNS);
        grid->set_cell_button(0, row, player->get_initial_and_last_name(true).c_str(),
                              skin_style_set("VERDANA_BLUE_BOLD_SMALL_BUTTON"), APP_FRAMEWORK::global_handle_callback,
                              COMMAND_OPEN_PLAYER_PAGE, player->player_id, BUTTON_ON_RELEASE);
        grid->set_cell_text(1, row, trade_position_abbreviation(player->get_position_or_role()),
                            skin_style_set("VERDANA_BLACK"));
        grid->set_cell_text(2, row, std::to_string(player->age).c_str(), skin_style_set("VERDANA_BLACK"));
        const bool rated = add_trade_rating_cells(grid, row, 4, *player);
        // Without ratings the button moves from column 6 to column 4, the first one left free.
        grid->set_cell_button(rated ? 6 : 4, row, "Add", skin_style_set("VERDANA_BLUE_BOLD_SMALL_BUTTON"),
                              page_owner_callback, TC_ADD_PLAYER, player->player_id, BUTTON_ON_RELEASE);
        ++row;
    }
    close_progress_bar_dialog();
    // No hit means row 0 is still unused, so the message goes there. A missing own team ends here
    // too, as its roster list is empty.
    if (found == 0) {
        grid->set_column_widths(1, COLUMNS);
        grid->set_cell_text(0, 0, "You have no player who makes this deal work!", skin_style_set("VERDANA_BLACK"));
    }
}
