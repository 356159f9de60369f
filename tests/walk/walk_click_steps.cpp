// walk_click_steps.cpp - the clicks a person makes through the pages, each
// step ending in its picture; any error box on the way fails the step.
#include "walk_click_steps.h"

#include <chrono>
#include <string>
#include <vector>

#include "ai/trades/checks.h"
#include "ai/trades/evaluate.h"
#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "model/links/trade.h"
#include "model/people/human_manager.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "model/teams/team.h"
#include "pages/league/league_schedule_page.h"
#include "pages/team/team_page.h"
#include "pages/transactions/transactions_page.h"
#include "support/screen_tree_report.h"
#include "ui/game/message_box.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/hyper_text.h"
#include "ui/toolkit/floating_menu.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/page_ids.h"
#include "ui/toolkit/page_manager.h"
#include "walk_driver.h"
#include "walk_season_steps.h"

namespace {

// An error box is never part of these paths: its text fails the step.
std::string error_box_text()
{
    for (const WM_SCREEN_OBJECT *dialog : wm_toolkit.dialog_stack) {
        const auto *box = dynamic_cast<const MESSAGE_BOX *>(dialog);
        auto *titled = const_cast<MESSAGE_BOX *>(box);
        if (box && box->visible && titled->get_title() && std::string(titled->get_title()) == "Error")
            return box->message_label() && box->message_label()->get_text() ? box->message_label()->get_text() : "?";
    }
    return "";
}

bool no_error_box(WALK_DRIVER *walk, const std::string &step)
{
    walk->frames(10);
    const std::string text = error_box_text();
    if (text.empty())
        return true;
    walk->fail(step, "an error box: " + text);
    return false;
}

// The day's notices a finished day leaves (an injury's "Attention!"), each
// pictured and closed by its OK; an error box is none of them.
bool answer_notices(WALK_DRIVER *walk, const std::string &prefix)
{
    for (int box = 0; box < 6; ++box) {
        walk->frames(10);
        if (!walk->has_dialog())
            return true;
        if (!no_error_box(walk, prefix))
            return false;
        walk->shot(prefix + "_notice_" + std::to_string(box));
        if (!walk->close_box({"DIALOG_BUTTON_POSITIVE_ACTION", ""}) && !walk->close_box({"", "OK"}))
            break;
    }
    if (walk->has_dialog()) {
        walk->fail(prefix, "a notice does not close");
        return false;
    }
    return true;
}

// Frames until the content area shows that page; the step fails otherwise.
bool page_shown(WALK_DRIVER *walk, int32_t page_id, const std::string &step)
{
    if (!walk->frames_until([&] { return walk->content_page_id() == page_id || !error_box_text().empty(); },
                            std::chrono::seconds(60))
        || walk->content_page_id() != page_id) {
        walk->fail(step, "page " + std::to_string(page_id) + " never showed (page "
                             + std::to_string(walk->content_page_id()) + ")");
        return false;
    }
    return no_error_box(walk, step);
}

int32_t shown_team_tab()
{
    PAGE_MANAGER *manager = app_state.page_manager.get();
    const auto *team = manager ? dynamic_cast<const TEAM_PAGE *>(area_page(manager, AREA_CONTENT)) : nullptr;
    return team ? team->tab_id : 0;
}

// A page link of the home page's texts: the task link to the lineups when
// the day sets one, else the first of the team page's, the transactions'
// or the options' links the texts show; the page and tab it names open.
bool home_task_link(WALK_DRIVER *walk)
{
    if (!season_walk::menu_command(walk, "Manager", "Manager Home", "home_task_link")
        || !page_shown(walk, MANAGER_HOME_PAGE_ID, "home_task_link"))
        return false;
    walk->frames(20);
    const DATABASE *database = app_state.database;
    const TEAM *team = database->get_team(database->active_human_manager->team_id);
    struct LINKED_PAGE {
        int32_t number, page_id, tab;
    };
    const LINKED_PAGE linked[] = {
        {17, TEAM_PAGE_ID, team && team->uses_dh() ? 14 : 12}, {18, TEAM_PAGE_ID, 11}, {20, TEAM_PAGE_ID, 28},
        {28, TEAM_PAGE_ID, 5}, {44, TEAM_PAGE_ID, 6}, {48, TEAM_PAGE_ID, 1}, {11, TRANSACTIONS_PAGE_ID, 0},
        {13, TRANSACTIONS_PAGE_ID, 0}, {15, TRANSACTIONS_PAGE_ID, 0}, {9, MANAGER_HOME_PAGE_ID, 0},
    };
    for (const LINKED_PAGE &page : linked) {
        int x = 0, y = 0;
        if (!find_text_link(walk, "page", page.number, &x, &y))
            continue;
        const std::string step = page.number == 17 ? "home_task_link_opens_lineups"
                                                   : "home_link_opens_page_" + std::to_string(page.number);
        walk->report("home link " + std::to_string(page.number) + " at " + std::to_string(x) + "," + std::to_string(y));
        walk->click_at(x, y);
        if (!page_shown(walk, page.page_id, step))
            return false;
        if (page.tab && shown_team_tab() != page.tab) {
            walk->fail(step, "the team page shows tab " + std::to_string(shown_team_tab()));
            return false;
        }
        walk->frames(10);
        walk->shot(step);
        return true;
    }
    walk->fail("home_task_link", "the home page's texts show no page link");
    return false;
}

// "<" and ">" of the top bar, each landing on the page before or after.
bool step_history(WALK_DRIVER *walk, bool back, int32_t page_id, const std::string &step)
{
    if (!walk->click({"PANEL_BUTTON", back ? "<" : ">"})) {
        walk->fail(step, std::string("the top bar's ") + (back ? "Back" : "Forward") + " is not there");
        return false;
    }
    return page_shown(walk, page_id, step);
}

// League pages from the top bar, the news page from the league home's
// "Read more...", then Back through them and Forward again.
bool league_pages_and_back(WALK_DRIVER *walk)
{
    struct PAGE_ENTRY {
        const char *entry;
        int32_t page_id;
        const char *step;
    };
    const PAGE_ENTRY entries[] = {
        {"Standings", LEAGUE_STANDINGS_PAGE_ID, "top_bar_league_standings"},
        {"League Statistics", LEAGUE_STATS_PAGE_ID, "top_bar_league_statistics"},
        {"League History", LEAGUE_HISTORY_PAGE_ID, "top_bar_league_history"},
        {"League Home", LEAGUE_HOME_PAGE_ID, "top_bar_league_home"},
    };
    for (const PAGE_ENTRY &entry : entries) {
        if (!season_walk::menu_command(walk, "League", entry.entry, entry.step)
            || !page_shown(walk, entry.page_id, entry.step))
            return false;
        walk->frames(10);
        walk->shot(entry.step);
    }
    // The shown headline's "Read more..." (a short one has none: the
    // League menu's news then).
    std::string read_more = "league_news_from_read_more";
    if (!walk->find({"", "Read more..."})) {
        read_more = "league_news_from_top_bar";
        if (!season_walk::menu_command(walk, "League", "League News", read_more))
            return false;
    } else if (!walk->click({"", "Read more..."})) {
        walk->fail(read_more, "the league home page's Read more... cannot be clicked");
        return false;
    }
    if (!page_shown(walk, LEAGUE_NEWS_PAGE_ID, read_more))
        return false;
    walk->shot(read_more);
    const std::string back_home = "back_from_league_news_to_league_home";
    if (!step_history(walk, true, LEAGUE_HOME_PAGE_ID, back_home))
        return false;
    walk->must_show("", "STANDINGS");
    walk->shot(back_home);
    const int32_t backs[] = {LEAGUE_HISTORY_PAGE_ID, LEAGUE_STATS_PAGE_ID, LEAGUE_STANDINGS_PAGE_ID};
    for (const int32_t page_id : backs)
        if (!step_history(walk, true, page_id, "back_to_page_" + std::to_string(page_id)))
            return false;
    const int32_t forwards[] = {LEAGUE_STATS_PAGE_ID, LEAGUE_HISTORY_PAGE_ID, LEAGUE_HOME_PAGE_ID,
                                LEAGUE_NEWS_PAGE_ID};
    for (const int32_t page_id : forwards)
        if (!step_history(walk, false, page_id, "forward_to_page_" + std::to_string(page_id)))
            return false;
    walk->shot("forward_again_to_league_news");
    return true;
}

// His team from the top bar's Manager menu, a player of it, the schedule
// and a box score's browser page; Back and Forward across all of them.
bool team_player_schedule_and_back(WALK_DRIVER *walk)
{
    const std::string own = "own_team_from_top_bar";
    if (!season_walk::menu_command(walk, "Manager", "My Team", own) || !page_shown(walk, TEAM_PAGE_ID, own))
        return false;
    walk->frames(10);
    walk->shot(own);
    const std::string player = "player_page_from_team_page";
    int x = 0, y = 0;
    WM_SCREEN_OBJECT *player_button = nullptr;
    for (WM_SCREEN_OBJECT *object : walk->shown_objects())
        if (auto *button = dynamic_cast<WM_BUTTON *>(object);
            button && button->user_data == COMMAND_OPEN_PLAYER_PAGE && button->width > 0 && button->is_enabled()) {
            player_button = button;
            break;
        }
    if (player_button) {
        walk->click_at(middle_x(player_button), middle_y(player_button));
    } else if (find_text_link(walk, "player", -1, &x, &y)) {
        walk->click_at(x, y);
    } else {
        walk->fail(player, "the team page shows no player to open");
        return false;
    }
    if (!page_shown(walk, PLAYER_PAGE_ID, player))
        return false;
    walk->frames(10);
    walk->shot(player);
    const std::string schedule = "schedule_from_top_bar";
    if (!season_walk::menu_command(walk, "League", "Schedule", schedule)
        || !page_shown(walk, LEAGUE_SCHEDULE_PAGE_ID, schedule))
        return false;
    walk->shot(schedule);
    const std::string world = "game_home_from_bottom_bar";
    if (!walk->click({"PANEL_BUTTON", "Game Home"}) || !page_shown(walk, WORLD_PAGE_ID, world))
        return false;
    walk->shot(world);
    const int32_t backs[] = {LEAGUE_SCHEDULE_PAGE_ID, PLAYER_PAGE_ID, TEAM_PAGE_ID};
    for (const int32_t page_id : backs)
        if (!step_history(walk, true, page_id, "back_to_page_" + std::to_string(page_id)))
            return false;
    walk->shot("back_to_own_team");
    const int32_t forwards[] = {PLAYER_PAGE_ID, LEAGUE_SCHEDULE_PAGE_ID, WORLD_PAGE_ID};
    for (const int32_t page_id : forwards)
        if (!step_history(walk, false, page_id, "forward_to_page_" + std::to_string(page_id)))
            return false;
    walk->shot("forward_again_to_game_home");
    return true;
}

// The menus open, as a person sees them, and closed again.
bool menus_open(WALK_DRIVER *walk)
{
    for (const char *menu : {"League", "Manager", "Auto-Play"}) {
        const std::string step = std::string("top_bar_menu_") + (menu[0] == 'A' ? "auto_play" : menu) + "_open";
        if (!walk->click({"PANEL_BUTTON_MENU", menu}) || !walk->frames_until([&] { return walk->has_dialog(); })) {
            walk->fail(step, std::string("the ") + menu + " menu does not open");
            return false;
        }
        walk->frames(5);
        walk->shot(step);
        // A click beside it, on the bar's title, closes it.
        const WM_SCREEN_OBJECT *title = nullptr;
        for (WM_SCREEN_OBJECT *object : walk->shown_objects())
            if (object->skin_name == "title" && object->y < 24)
                title = object;
        if (title)
            walk->click_at(title->x + title->width - 4, middle_y(title));
        if (!walk->frames_until([&] { return !walk->has_dialog(); }, std::chrono::seconds(10))) {
            walk->fail(step, std::string("the ") + menu + " menu does not close");
            return false;
        }
        walk->frames(5);
    }
    return no_error_box(walk, "menus_closed");
}

// The bottom bar's buttons with the news count, the top bar's mail count.
bool bars_buttons(WALK_DRIVER *walk)
{
    const std::string step = "bottom_bar_news_button_and_mail_count";
    for (const char *count : {"News (*", "Mail (*"}) {
        const WM_SCREEN_OBJECT *button = walk->find({"PANEL_BUTTON", count});
        if (!button) {
            walk->fail(step, std::string("no button ") + count);
            return false;
        }
        walk->must_show("PANEL_BUTTON", shown_text(*button));
    }
    walk->must_show("PANEL_BUTTON", "My Team");
    walk->shot(step);
    if (!walk->click({"PANEL_BUTTON", "News (*"}) || !page_shown(walk, MANAGER_NEWS_PAGE_ID, "news_button_opens_news"))
        return false;
    walk->shot("news_button_opens_news");
    if (!walk->click({"PANEL_BUTTON", "My Team"}) || !page_shown(walk, TEAM_PAGE_ID, "bottom_bar_my_team"))
        return false;
    walk->shot("bottom_bar_my_team");
    return true;
}

// A question's Cancel leaves the program running; a message's OK closes it.
bool box_ok_and_cancel(WALK_DRIVER *walk)
{
    const std::string question = "quit_question_cancelled";
    if (!season_walk::menu_command(walk, "Game", "Quit", question))
        return false;
    if (!walk->wait_for({"", "Are you sure you want to quit the program?"})) {
        walk->fail(question, "Quit asked nothing");
        return false;
    }
    walk->shot("quit_question_before_cancel");
    if (!walk->close_box({"DIALOG_BUTTON_NEGATIVE_ACTION", "Cancel"}) || walk->program_ended()) {
        walk->fail(question, "Cancel did not close the question");
        return false;
    }
    walk->shot(question);
    const std::string saved = "game_saved_box_closed_by_ok";
    if (!season_walk::menu_command(walk, "Game", "Save Game", saved))
        return false;
    if (!walk->wait_for({"", "Game Saved"}, std::chrono::minutes(2))) {
        walk->fail(saved, "no box said the game was saved");
        return false;
    }
    if (!walk->close_box({"DIALOG_BUTTON_POSITIVE_ACTION", "OK"})) {
        walk->fail(saved, "the Game Saved box does not close");
        return false;
    }
    walk->shot(saved);
    return no_error_box(walk, saved);
}

// Today's games in real time: the ticker under the date shows the score
// updates (and the manager's game) as they come.
bool score_ticker_of_a_real_time_day(WALK_DRIVER *walk)
{
    const std::string step = "score_ticker_during_real_time_day";
    if (!season_walk::menu_command(walk, "Auto-Play", "Today in Real Time", step)
        || !page_shown(walk, LEAGUE_SCHEDULE_PAGE_ID, step))
        return false;
    // The day's notices (a roster to mend) are answered as they come, the
    // clock run at its fastest so the runs come soon.
    walk->frames(20);
    if (walk->has_dialog() && !walk->click({"DIALOG_BUTTON_POSITIVE_ACTION", ""}))
        walk->click({"", "OK"});
    walk->frames(10);
    if (walk->click({"", "Real-Time"}))
        walk->click({"", "Factor 300"});
    WM_SCREEN_OBJECT *ticker = nullptr;
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(3);
    int box = 0;
    while (!ticker && std::chrono::steady_clock::now() < end && !walk->program_ended()) {
        walk->frames_until([&] {
            for (WM_SCREEN_OBJECT *object : walk->shown_objects())
                if (object->skin_name == "label" && object->y >= 24 && object->y < 48 && object->x > 600
                    && !shown_text(*object).empty())
                    ticker = object;
            return ticker != nullptr || walk->has_dialog();
        }, std::chrono::seconds(60));
        if (!ticker && walk->has_dialog()) {
            walk->shot("real_time_day_box_" + std::to_string(box++));
            if (!walk->click({"DIALOG_BUTTON_POSITIVE_ACTION", ""}))
                walk->click({"", "OK"});
            walk->frames(10);
        }
    }
    if (!ticker) {
        walk->fail(step, "the ticker never showed the day's games");
        return false;
    }
    walk->must_show("label", shown_text(*ticker));
    walk->shot(step);
    walk->click({"", "Finish Sim"});
    walk->frames(30);
    return no_error_box(walk, "real_time_day_finished");
}

// A box score of the day's scores in the in-game browser, the standings
// after it, then Back to the browser page and Forward again.
bool browser_page_back_and_forward(WALK_DRIVER *walk)
{
    const std::string step = "box_score_in_browser_from_scores";
    if (!answer_notices(walk, "real_time_day_end") || !season_walk::menu_command(walk, "League", "Schedule", step)
        || !page_shown(walk, LEAGUE_SCHEDULE_PAGE_ID, step))
        return false;
    if (!walk->find({"PANEL_FRAME_TAB_SELECTED", "Scores"}))
        walk->click({"PANEL_FRAME_TAB", "Scores"});
    walk->frames(20);
    WM_SCREEN_OBJECT *box = nullptr;
    walk->frames_until([&] {
        for (WM_SCREEN_OBJECT *object : walk->shown_objects())
            if (auto *button = dynamic_cast<WM_BUTTON *>(object);
                button && shown_text(*object).rfind("Box", 0) == 0 && button->is_enabled() && object->width > 0)
                return (box = object) != nullptr;
        return false;
    }, std::chrono::seconds(30));
    if (!box) {
        walk->fail(step, "the day's scores show no Box button");
        return false;
    }
    walk->click_at(middle_x(box), middle_y(box));
    if (!page_shown(walk, BROWSER_PAGE_ID, step))
        return false;
    walk->frames(30);
    walk->shot(step);
    const std::string standings = "standings_after_the_browser_page";
    if (!season_walk::menu_command(walk, "League", "Standings", standings)
        || !page_shown(walk, LEAGUE_STANDINGS_PAGE_ID, standings))
        return false;
    walk->shot(standings);
    const std::string back = "back_to_the_browser_page";
    if (!step_history(walk, true, BROWSER_PAGE_ID, back))
        return false;
    walk->frames(30);
    walk->shot(back);
    const std::string forward = "forward_from_the_browser_page";
    if (!step_history(walk, false, LEAGUE_STANDINGS_PAGE_ID, forward))
        return false;
    walk->shot(forward);
    return true;
}

LEAGUE_TRANSACTIONS_PAGE *shown_transactions_page()
{
    PAGE_MANAGER *manager = app_state.page_manager.get();
    return manager ? dynamic_cast<LEAGUE_TRANSACTIONS_PAGE *>(area_page(manager, AREA_CONTENT)) : nullptr;
}

// The player rows the trade screen's list of that side shows.
std::vector<WM_BUTTON *> trade_list_rows(WALK_DRIVER *walk, int side)
{
    std::vector<WM_BUTTON *> rows;
    const LEAGUE_TRANSACTIONS_PAGE *page = shown_transactions_page();
    const WM_SCREEN_OBJECT *list = page ? page->side_lists[side] : nullptr;
    if (!list)
        return rows;
    for (WM_SCREEN_OBJECT *object : walk->shown_objects())
        if (auto *button = dynamic_cast<WM_BUTTON *>(object);
            button && button->drag_id > 0 && button->width > 0 && button->y >= list->y
            && button->y < list->y + list->height && button->x >= list->x && button->x < list->x + list->width
            && app_state.database->get_player(static_cast<int32_t>(button->drag_id)))
            rows.push_back(button);
    return rows;
}

// The partner's answer to one of his shown players for one of ours, as the
// trade screen gives it: a near answer (-2 to 0) is the one he must think
// over, which the offer's Submit asks for.
bool near_answer_pair(WALK_DRIVER *walk, int32_t own_team, int32_t partner, int32_t *own_player,
                      int32_t *their_player)
{
    for (WM_BUTTON *mine : trade_list_rows(walk, 0))
        for (WM_BUTTON *theirs : trade_list_rows(walk, 1)) {
            TRADE scratch;
            scratch.team_a_id = own_team;
            scratch.team_b_id = partner;
            if (!add_player_to_own_side(&scratch, static_cast<int32_t>(mine->drag_id))
                || !add_player_to_own_side(&scratch, static_cast<int32_t>(theirs->drag_id))
                || !check_players(scratch, false))
                continue;
            const int answer = evaluate(scratch, 1);
            if (answer >= -2 && answer <= 0) {
                *own_player = static_cast<int32_t>(mine->drag_id);
                *their_player = static_cast<int32_t>(theirs->drag_id);
                return true;
            }
        }
    return false;
}

// A partner of the shown teams list chosen: its list opened, the item at
// that place clicked. False when the list has no such item.
bool choose_trade_partner(WALK_DRIVER *walk, int place)
{
    const auto partner_list = [&]() -> WM_LIST_BOX * {
        for (WM_SCREEN_OBJECT *object : walk->shown_objects())
            if (auto *list = dynamic_cast<WM_LIST_BOX *>(object);
                list && list->list_user_data == TC_TRADE_PARTNER && list->width > 0)
                return list;
        return nullptr;
    };
    WM_LIST_BOX *list = partner_list();
    if (!list)
        return false;
    walk->click_at(middle_x(list), middle_y(list));
    walk->frames_until([&] { return (list = partner_list()) && list->is_popup_open(); }, std::chrono::seconds(10));
    WM_FLOATING_MENU *popup = list && list->is_popup_open() ? list->get_popup() : nullptr;
    int left = place + 1;   // past "No Team Selected"
    for (int i = 0; popup && i < popup->get_row_count(); ++i)
        if (const WM_BUTTON *item = popup->get_item(i); item && item->visible && item->width > 0 && left-- == 0) {
            walk->click_at(middle_x(item), middle_y(item));
            const LEAGUE_TRANSACTIONS_PAGE *page = nullptr;
            return walk->frames_until([&] { return (page = shown_transactions_page()) && page->current_trade
                                                   && !trade_list_rows(walk, 1).empty(); },
                                      std::chrono::seconds(20));
        }
    return false;
}

// One of the shown player rows dragged onto its side's drop zone, until
// the offer holds him.
bool drag_into_offer(WALK_DRIVER *walk, int side, int32_t player_id)
{
    const auto ends = [&](WALK_DRIVER::DRAG_ENDS *drag) {
        const LEAGUE_TRANSACTIONS_PAGE *page = shown_transactions_page();
        const WM_SCREEN_OBJECT *zone = page ? page->drop_zones[side] : nullptr;
        if (!zone)
            return false;
        for (WM_BUTTON *row : trade_list_rows(walk, side))
            if (static_cast<int32_t>(row->drag_id) == player_id) {
                *drag = {middle_x(row), middle_y(row), zone->x + zone->width / 2, zone->y + zone->height - 30};
                return true;
            }
        return false;
    };
    const auto held = [&] {
        const LEAGUE_TRANSACTIONS_PAGE *page = shown_transactions_page();
        if (!page || !page->current_trade)
            return false;
        for (const int32_t id : page->current_trade->players[side])
            if (id == player_id)
                return true;
        return false;
    };
    return walk->drag_until("trade side " + std::to_string(side), ends, held);
}

// The mailbox's row of a trade's answer, when the mailbox shows one.
WM_SCREEN_OBJECT *listed_reaction(WALK_DRIVER *walk)
{
    if (walk->content_page_id() != MANAGER_NEWS_PAGE_ID)
        return nullptr;
    for (WM_SCREEN_OBJECT *object : walk->shown_objects())
        if (shown_text(*object).rfind("Reaction to Trade Proposal from", 0) == 0
            && object->x < walk->window_width() / 2)
            return object;
    return nullptr;
}

// A trade offer made on the transactions page: a partner chosen, a player
// of each side dragged in for a near answer, SUBMIT OFFER and its box's
// OK; then a week's Auto-Play, whose first day brings the answer: the
// box of the mail's arrival, its OK, and the answer read in the mailbox.
bool trade_offer_answered_in_mailbox(WALK_DRIVER *walk)
{
    const std::string step = "trade_offer_made";
    if (!season_walk::menu_command(walk, "League", "Transactions", step)
        || !page_shown(walk, TRANSACTIONS_PAGE_ID, step))
        return false;
    if (!walk->select_tab("Player Trade")) {
        walk->fail(step, "the transactions page has no Player Trade tab");
        return false;
    }
    const DATABASE *database = app_state.database;
    const int32_t own_team = database->active_human_manager->team_id;
    int32_t own_player = 0, their_player = 0, partner = 0;
    for (int place = 0; place < 8 && !own_player; ++place) {
        if (!choose_trade_partner(walk, place))
            break;
        partner = shown_transactions_page()->current_trade->team_b_id;
        near_answer_pair(walk, own_team, partner, &own_player, &their_player);
    }
    if (!own_player) {
        walk->fail(step, "no partner's shown player makes a near answer to one of ours");
        return false;
    }
    walk->report("trade " + std::to_string(own_player) + " for " + std::to_string(their_player) + " with team "
                 + std::to_string(partner));
    if (!drag_into_offer(walk, 0, own_player) || !drag_into_offer(walk, 1, their_player)) {
        walk->fail(step, "the dragged players did not join the offer");
        return false;
    }
    if (!walk->wait_for({"", "SUBMIT OFFER"}, std::chrono::seconds(20))) {
        walk->fail(step, "the offer's near answer enables no SUBMIT OFFER");
        return false;
    }
    walk->frames(10);
    walk->must_show("", "SUBMIT OFFER");
    walk->shot(step);
    walk->click({"", "SUBMIT OFFER"});
    const std::string submitted = "trade_offer_submitted_box";
    if (!walk->wait_for({"", "You have officially submitted the offer*"}, std::chrono::seconds(20))) {
        walk->fail(submitted, "no box told the offer was submitted");
        return false;
    }
    walk->shot(submitted);
    if (!walk->close_box({"DIALOG_BUTTON_POSITIVE_ACTION", "OK"}) || !no_error_box(walk, submitted)) {
        walk->fail(submitted, "the box's OK does not close it");
        return false;
    }
    walk->shot("trade_offer_submitted_box_closed_by_ok");
    const std::string answer = "trade_answer_in_mailbox";
    if (!season_walk::menu_command(walk, "Auto-Play", "... Next Week", answer))
        return false;
    // The days stop at each notice; the mail's arrival is answered by the
    // mailbox, an injury's notice by its OK. A partner may answer by the
    // next morning, its mail's box answered among that day's others: the
    // answer is then found in the mailbox's list.
    bool arrived = false;
    int asked = 0;
    for (int box = 0; box < 10 && !arrived && !listed_reaction(walk); ++box) {
        if (!walk->frames_until([&] { return walk->has_dialog(); }, std::chrono::seconds(40))) {
            // A notice answered has stopped the days: Auto-Play again.
            if (asked++ < 3 && season_walk::menu_command(walk, "Auto-Play", "... Next Week", answer, false))
                continue;
            walk->fail(answer, "no mail's arrival stopped the days");
            return false;
        }
        if (!no_error_box(walk, answer))
            return false;
        walk->frames(10);
        arrived = walk->find({"", "You have received a personal message!"}) != nullptr;
        walk->shot(arrived ? "trade_answer_arrived" : "trade_answer_days_notice_" + std::to_string(box));
        walk->close_box({"DIALOG_BUTTON_POSITIVE_ACTION", ""});
    }
    if (!arrived) {
        WM_SCREEN_OBJECT *row = listed_reaction(walk);
        if (!row) {
            walk->fail(answer, "the week's notices bring no mail");
            return false;
        }
        for (int open = 0; open < 5 && walk->has_dialog(); ++open)
            walk->close_box({"DIALOG_BUTTON_POSITIVE_ACTION", ""});
        if (!page_shown(walk, MANAGER_NEWS_PAGE_ID, answer) || !(row = listed_reaction(walk))) {
            walk->fail(answer, "the answer listed in the mailbox went from the list");
            return false;
        }
        walk->report("the trade's answer was in the mailbox before a notice stopped the days");
        walk->click_at(row->x + row->width / 2, row->y + row->height / 2);
    }
    if (!page_shown(walk, MANAGER_NEWS_PAGE_ID, answer))
        return false;
    // The mailbox opens on the mail that stopped the days: the answer.
    walk->frames(20);
    // The message panel, the page's right half, names it as its subject.
    WM_SCREEN_OBJECT *shown = nullptr;
    for (WM_SCREEN_OBJECT *object : walk->shown_objects())
        if (shown_text(*object).rfind("Reaction to Trade Proposal from", 0) == 0
            && object->x > walk->window_width() / 2)
            shown = object;
    if (!shown) {
        walk->fail(answer, "the selected message is not the reaction");
        return false;
    }
    walk->must_show(shown->skin_name, shown_text(*shown));
    walk->shot(answer);
    return no_error_box(walk, answer);
}

}  // namespace

bool find_text_link(WALK_DRIVER *walk, const std::string &kind, int32_t number, int *x, int *y)
{
    for (WM_SCREEN_OBJECT *object : walk->shown_objects()) {
        const auto *text = dynamic_cast<const HYPER_TEXT_BASE *>(object);
        if (!text || text->width <= 0)
            continue;
        const std::vector<TAGGED_LINK> &links = text->tagged().link_list();
        for (size_t link = 0; link < links.size(); ++link) {
            if (links[link].kind != kind || (number >= 0 && links[link].number != number))
                continue;
            for (int py = text->y; py < text->y + text->height; py += 2)
                for (int px = text->x; px < text->x + text->width; px += 3)
                    if (text->link_at(px, py) == static_cast<int>(link)) {
                        *x = px + 1;
                        *y = py + 1;
                        return true;
                    }
        }
    }
    return false;
}
// The League menu's sub-menus, opened by pointing as a person does: the
// transactions tabs a general manager works from and the season's pages,
// each pictured; then his home again from the last of them.
bool league_sub_menu_pages(WALK_DRIVER *walk)
{
    struct SUB_MENU_ENTRY {
        const char *sub_menu, *entry;
        int32_t page_id;
        const char *step;
    };
    const SUB_MENU_ENTRY entries[] = {
        {"Transactions Center", "Free Agents", TRANSACTIONS_PAGE_ID, "league_menu_free_agents"},
        {"Transactions Center", "Waiver Wire", TRANSACTIONS_PAGE_ID, "league_menu_waiver_wire"},
        {"Transactions Center", "Player Trade", TRANSACTIONS_PAGE_ID, "league_menu_player_trade"},
        {"Transactions Center", "Draft Order", TRANSACTIONS_PAGE_ID, "league_menu_draft_order"},
        {"Transactions Center", "Available Personnel", TRANSACTIONS_PAGE_ID, "league_menu_available_personnel"},
        {"Transactions Center", "Offseason Center", TRANSACTIONS_PAGE_ID, "league_menu_offseason_center"},
        {"Season", "Playoffs", LEAGUE_STANDINGS_PAGE_ID, "league_menu_playoffs"},
        {"Season", "Award Voting", VOTE_PAGE_ID, "league_menu_award_voting"},
        {"Season", "All-Star Ballot", VOTE_PAGE_ID, "league_menu_allstar_ballot"},
        {"Season", "Champions", LEAGUE_HISTORY_PAGE_ID, "league_menu_champions"},
    };
    for (const SUB_MENU_ENTRY &entry : entries) {
        if (!walk->find({"", entry.sub_menu}) && !walk->click({"PANEL_BUTTON_MENU", "League"})) {
            walk->fail(entry.step, "the top bar has no League menu");
            return false;
        }
        walk->frames(20);
        const WM_SCREEN_OBJECT *sub_menu = walk->find({"", entry.sub_menu});
        if (!sub_menu) {
            walk->fail(entry.step, std::string("the League menu has no ") + entry.sub_menu);
            return false;
        }
        walk->move_to(sub_menu->x + 8, sub_menu->y + sub_menu->height / 2);
        walk->frames(20);
        // Each sub-menu pictured open once, on its first entry's way.
        if (&entry == &entries[0] || std::string(entry.sub_menu) != (&entry - 1)->sub_menu) {
            walk->must_show("", entry.entry);
            walk->shot(std::string("league_menu_open_") + (&entry == &entries[0] ? "transactions" : "season"));
        }
        if (!walk->click({"", entry.entry})) {
            walk->fail(entry.step, std::string("pointing at ") + entry.sub_menu + " showed no " + entry.entry);
            return false;
        }
        if (!page_shown(walk, entry.page_id, entry.step))
            return false;
        walk->frames(10);
        walk->shot(entry.step);
    }
    const std::string home = "manager_home_from_the_season_pages";
    if (!season_walk::menu_command(walk, "Manager", "Manager Home", home)
        || !page_shown(walk, MANAGER_HOME_PAGE_ID, home))
        return false;
    walk->shot(home);
    return true;
}

void run_walk_clicks(WALK_DRIVER *walk)
{
    load_league_from_start_screen(walk, "New Game", "clicks_") && home_task_link(walk) && league_pages_and_back(walk)
        && league_sub_menu_pages(walk) && team_player_schedule_and_back(walk) && menus_open(walk)
        && bars_buttons(walk) && box_ok_and_cancel(walk) && score_ticker_of_a_real_time_day(walk)
        && browser_page_back_and_forward(walk) && trade_offer_answered_in_mailbox(walk);
}
