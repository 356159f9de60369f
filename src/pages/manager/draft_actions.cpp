// draft_actions.cpp - what the draft page's commands, widget callbacks and
// drops do: the user's pick, the computer's picks and the tabs.
#include "pages/manager/draft_page.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>

#include "app/app_state.h"
#include "ai/drafts/advance.h"
#include "ai/drafts/computer_pick.h"
#include "ai/drafts/draft_files.h"
#include "ai/drafts/draft_scope.h"
#include "model/leagues/draft.h"
#include "model/leagues/league.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/manager/manager_home_page.h"
#include "platform/input.h"
#include "platform/vond_string.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/help_box.h"
#include "ui/game/page_message_boxes.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/dialog.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/program_log.h"

namespace {

// Shown both when the selected player is no longer in the pool and when the draft itself turns him
// down.
constexpr const char *REFUSED_PICK_TEXT =
    "This player could not be drafted, drafting him would violate current league rules (i.e. foreigner limits or "
    "age limits). Please pick a different player!";

// Opens a yes/no question over the page. The OK button sends ok_command back as a page command, so
// the work behind the question lives in a separate case of the command switch; the other button
// sends PAGE_BOX_CANCEL.
void ask(WM_PAGE_BASE *page, const char *text, int32_t ok_command)
{
    VOND_STRING title, body;
    title.set("Question");
    body.set(text);
    show_ok_cancel_box(page, ok_command, title, body, -1, PAGE_BOX_CANCEL);
}

// Compares pointers, not ids, so the player must be the object the database handed out. A null
// player skips the loop and counts as not in the pool.
bool in_pool(const DRAFT &draft, const PLAYER *player)
{
    for (int32_t i = 0; player && i < draft.pool.count(); ++i)
        if (draft.pool.get(i) == player)
            return true;
    return false;
}

}  // namespace

// Each team gets half the budget flat and half scaled by its population against the average, which
// simplifies to budget * (1/2 + population / (2 * average)). With budget 100 and populations 1 and
// 3 the total is 4: the shares are 3/8 and 5/8, and times two teams they give 75 and 125. The
// results keep the order of the input.
std::vector<int64_t> draft_budgets_by_population(int64_t budget, const std::vector<int64_t> &populations)
{
    const int64_t count = static_cast<int64_t>(populations.size());
    // Negative populations mark entries that take no part, so they must not pull the total down.
    int64_t total = 0;
    for (int64_t population : populations)
        if (population >= 0)
            total += population;
    std::vector<int64_t> budgets;
    // The upper bound takes effect once a population is more than twice the average. For 0, 0, 0
    // and 10 with budget 100, the last value would be 250 and is cut to 150, while the zeros get
    // 50.
    const int64_t lowest = budget / 2, highest = std::llround(1.5 * static_cast<double>(budget));
    for (int64_t population : populations) {
        // -1 tells the caller that no budget could be worked out. The zero-total test also keeps
        // the division below from dividing by zero, and an entry is still pushed so that the
        // indexes match the input.
        if (population < 0 || total == 0) {
            budgets.push_back(-1);
            continue;
        }
        const double share = (static_cast<double>(total) / static_cast<double>(count) + static_cast<double>(population))
                             / (2.0 * static_cast<double>(total));
        const int64_t value = std::llround(static_cast<double>(count) * share * static_cast<double>(budget));
        budgets.push_back(std::clamp(value, lowest, highest));
    }
    return budgets;
}

// After a pick: a finished draft changes every page; else this one.
static int finish_check(DRAFT_PAGE *page)
{
    if (page->draft && page->draft->finished)
        page->manager->mark_all_pages_for_recreation();
    else
        page->mark_area_changed();
    // The refresh is requested through the marks above, so callers can return this value directly
    // or, as the round completion does, return a code of their own.
    return PMC_NOTHING;
}

int DRAFT_PAGE::draft_selected_player(bool offer_slot)
{
    DATABASE *database = app_state.database;
    PLAYER *player = selected_player_id ? database->get_player(selected_player_id) : nullptr;
    // A selection that computer picks made stale, or a stored link, may name
    // a player the pool no longer holds: the draft itself does not look.
    if (!player || !in_pool(*draft, player)) {
        selected_player_id = 0;
        show_help_box(0, -1, "Error!", REFUSED_PICK_TEXT);
        mark_area_changed();
        return PMC_NOTHING;
    }
    // Read before the pick is made: the bonus belongs to the current pick, and drafting the player
    // can move the draft on to the next one.
    const int32_t slot_bonus = draft->get_current_slot_bonus();
    // A refusal here keeps the selection, unlike the stale case above, so the player stays on the
    // board.
    if (!draft->draft_player(player->player_id)) {
        // The offer waits for a pick the team has made.
        show_help_box(0, -1, "Error!", REFUSED_PICK_TEXT);
        return PMC_NOTHING;
    }
    // The old negotiation is cleared first, then the slot amount is stored, then the offer is
    // submitted. Clearing later could wipe the amount just set, and submitting earlier would send
    // an offer without it.
    if (offer_slot) {
        player->clear_draft_negotiation();
        player->offer_bonus() = slot_bonus;
        player->submit_draft_offer();
    }
    selected_player_id = 0;
    return finish_check(this);
}

int DRAFT_PAGE::handle_page(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra)
{
    // Tab clicks are handled before the check for a draft, so the tabs also work on a page that
    // has none. The extra value carries the id of the clicked tab.
    if (frame && source == frame && command == DRAFT_TAB_COMMAND) {
        if (extra != tab_item_id)
            return open_tab(static_cast<int32_t>(extra));
        // "Continue Draft " clicked on its own board: as its button.
        return continue_button ? handle_callback(continue_button, reinterpret_cast<intptr_t>(this),
                                                 DRAFT_CALLBACK_CONTINUE)
                               : PMC_NOTHING;
    }
    // The cases below, and the commissioner's commands they fall through to, use the draft without
    // testing it again.
    if (!draft)
        return PMC_NOTHING;
    switch (command) {
    case DPC_DRAFT_PLAYER:
        return may_pick_now() ? draft_selected_player(false) : PMC_NOTHING;
    case DPC_DRAFT_AND_OFFER_SLOT:
        return may_pick_now() ? draft_selected_player(true) : PMC_NOTHING;
    // The recommendation only fills the selection; the user still has to press the draft button.
    // The command is offered when the user's own team is due.
    case DPC_RECOMMEND:
        selected_player_id = suggest_pick(draft);
        mark_area_changed();
        return PMC_NOTHING;
    // The computer's picks may have taken the selected player, so the selection is dropped before
    // the page is redrawn.
    case DPC_UNTIL_OWN_PICK:
        auto_pick_until_user(draft);
        selected_player_id = 0;
        return finish_check(this);
    case DPC_CURRENT_ROUND:
        ask(this, "Are you sure? This will finish this round automatically!", DPC_CURRENT_ROUND_YES);
        return PMC_NOTHING;
    case DPC_COMPLETE_DRAFT:
        ask(this, "Are you sure? This will finish the entire draft automatically!", DPC_COMPLETE_DRAFT_YES);
        return PMC_NOTHING;
    // The round has been confirmed, so the return code takes the question off the dialog stack;
    // the code from finish_check is not needed, just its page marking.
    case DPC_CURRENT_ROUND_YES:
        auto_complete_round(draft);
        selected_player_id = 0;
        finish_check(this);
        return PMC_REMOVE_FROM_DIALOG_STACK;
    case DPC_COMPLETE_DRAFT_YES: {
        // The question's box goes with the board it asked over: the log
        // page that follows knows nothing of its answer.
        if (auto *question = dynamic_cast<WM_DIALOG *>(get_top_visible_dialog()))
            question->close(1);
        auto_complete(draft);
        selected_player_id = 0;
        manager->close_auto_close_dialogs();
        manager->mark_all_pages_for_recreation();
        // The draft is over, so the page is replaced by a new one opened on the log tab rather
        // than redrawn with an empty board.
        auto *page = new (std::nothrow) DRAFT_PAGE(manager, DRAFT_TAB_LOG, 0);
        if (!page)
            fatal_exit_with_message("DRAFT_PAGE::handle_page - unable to create DRAFT page");
        page->install_content_page(1);
        return PMC_INSTALL_PAGES;
    }
    case DPC_SET_UP_TEAMS:
        return set_up_teams_after_draft();
    case DPC_OPEN_BOARD:
        return open_tab(DRAFT_TAB_BOARD);
    default:
        // The settings handler returns whether it recognised the command and puts its answer in
        // result. Anything it leaves goes to the commissioner's commands, which do nothing for
        // other users.
        if (int result = PMC_NOTHING; handle_settings_command(source, command, extra, &result))
            return result;
        return handle_commissioner_command(source, command, extra);
    }
}

// The order edits and the draft files: the commissioner's, checked again as
// each arrives since the rights may have changed since the control showed.
int DRAFT_PAGE::handle_commissioner_command(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra)
{
    const HUMAN_MANAGER *human = app_state.database->active_human_manager;
    if (!human || !human->is_commissioner())
        return PMC_NOTHING;
    switch (command) {
    // Here extra is the pick number within the current round and the list's selected value is the
    // new team id. If the pick is not found or the source is not a list box, no team changes.
    case DPC_SET_PICK_TEAM: {
        auto *list = dynamic_cast<WM_LIST_BOX *>(source);
        if (DRAFT_PICK *pick = draft->find_pick(draft->current_round, static_cast<int32_t>(extra)); pick && list)
            pick->team_id = static_cast<int32_t>(list->get_selected_value());
        mark_area_changed();
        return PMC_NOTHING;
    }
    // Copies team ownership by pick number from the current round to later rounds. If team 7 holds
    // pick 3 of round 2, pick 3 of rounds 3 and up goes to team 7. A later pick whose number does
    // not exist in the current round keeps its team.
    case DPC_COPY_ROUND_ORDER:
        for (int32_t i = 0; i < draft->picks.count(); ++i) {
            DRAFT_PICK *later = draft->picks.get(i);
            if (later->round <= draft->current_round)
                continue;
            if (const DRAFT_PICK *current = draft->find_pick(draft->current_round, later->pick))
                later->team_id = current->team_id;
        }
        show_help_box(30000011, -1, "Information", "Operation complete! The remaining draft rounds have been adjusted.");
        mark_area_changed();
        return PMC_NOTHING;
    case DPC_EXPORT_FILES:
        show_help_box(0, -1, "Information", export_draft_files(draft).c_str());
        mark_area_changed();
        return PMC_NOTHING;
    // Importing takes two questions: the first confirms the file, the second chooses how the draft
    // ends.
    case DPC_IMPORT_FILE:
        ask(this,
            "KVRN will now import the draft results from the file draft.csv, please make sure the file has the proper "
            "original format! After the import, the picks will be executed and the draft ends. Proceed?",
            DPC_IMPORT_CONFIRMED);
        return PMC_NOTHING;
    case DPC_IMPORT_CONFIRMED: {
        VOND_STRING title, body;
        title.set("Question");
        body.set("Do you want to auto-complete the draft after import (YES) or have the draft finish with remaining "
                 "players being declared free agents (NO)?");
        // Both buttons carry a command, since either answer goes on to import; that is why ask(),
        // whose second button cancels, is not used here.
        show_ok_cancel_box(this, DPC_IMPORT_AND_COMPLETE, title, body, -1, DPC_IMPORT_AND_END);
        return PMC_NOTHING;
    }
    // The two answers differ only in the flag that tells the import whether to auto-complete the
    // draft. The import's text result is shown to the user, and the other pages are rebuilt
    // because rosters may have changed.
    case DPC_IMPORT_AND_COMPLETE:
    case DPC_IMPORT_AND_END:
        show_help_box(0, -1, "Information",
                      import_draft_file(draft, command == DPC_IMPORT_AND_COMPLETE).c_str());
        manager->mark_all_pages_for_recreation();
        return PMC_CLOSE_DIALOG;
    default:
        return PMC_NOTHING;
    }
}

// The computer sets up every roster; players the draft left on waivers are
// settled at once between the passes, so the next pass can place them.
int DRAFT_PAGE::set_up_teams_after_draft()
{
    // The end-of-draft question that asked goes with the draft page: the
    // home page that follows would keep it open, asking again.
    if (auto *question = dynamic_cast<WM_DIALOG *>(get_top_visible_dialog()))
        question->close(1);
    // The scope is taken from the draft, so this needs a non-null draft, which handle_page has
    // checked.
    set_up_rosters_after_draft(get_draft_scope(*draft));
    manager->close_auto_close_dialogs();
    manager->mark_all_pages_for_recreation();
    open_manager_home_page(MANAGER_VIEW_HOME);
    return PMC_CROSS_FADE;
}

// Widgets call this with the page pointer packed into data, since there is no page object to call
// it on; handle_page uses the same route to replay the continue button.
int DRAFT_PAGE::handle_callback(WM_SCREEN_OBJECT *source, intptr_t data, intptr_t callback_id)
{
    auto *page = reinterpret_cast<DRAFT_PAGE *>(data);
    if (!page || !source) {
        error_msgbox("DRAFT_PAGE::handle_callback - invalid object");
        return PMC_NOTHING;
    }
    // Null for widgets that are not list boxes; the list-based cases test it before reading a
    // value.
    const auto *list = dynamic_cast<const WM_LIST_BOX *>(source);
    switch (callback_id) {
    case DRAFT_CALLBACK_ROUNDS:
        // Text that is not a number parses as 0 and falls outside 6 to 999, so the old round count
        // stays. The upper limit also keeps the value within 16 bits. The order is rebuilt in
        // either case.
        if (const auto *edit = dynamic_cast<const WM_TEXT_EDIT *>(source); edit && page->draft) {
            const long rounds = std::strtol(edit->get_text(), nullptr, 10);
            if (rounds >= 6 && rounds <= 999)
                page->draft->rounds = static_cast<int16_t>(rounds);
        }
        if (page->draft)
            page->draft->make_draft_order();
        return PMC_NOTHING;
    case DRAFT_CALLBACK_MODE:
        // The mode is stored in the league's inaugural draft settings, looked up by the page's
        // league id, and not in the page's draft object.
        if (LEAGUE *league = app_state.database->world->get_league(page->league_id); league && list)
            league->inaugural_draft.draft_mode = static_cast<int32_t>(list->get_selected_value());
        page->mark_area_changed();
        return PMC_NOTHING;
    case DRAFT_CALLBACK_CONTINUE:
        // A click may arrive after the last pick, so a finished draft is left alone.
        if (!page->draft || page->draft->finished)
            return PMC_NOTHING;
        make_computer_pick(page->draft);
        page->selected_player_id = 0;
        return finish_check(page);
    case DRAFT_CALLBACK_RANDOM_ORDER:
        if (page->draft)
            page->draft->make_random_draft_order();
        page->mark_area_changed();
        return PMC_NOTHING;
    case DRAFT_CALLBACK_SELECT_TEAM:
        if (list)
            page->selected_team_id = static_cast<int32_t>(list->get_selected_value());
        page->mark_area_changed();
        return PMC_NOTHING;
    case DRAFT_CALLBACK_FIXED_BUDGET:
    case DRAFT_CALLBACK_LEAGUE_BUDGET:
        return page->handle_settings_callback(source, callback_id);
    default:
        return PMC_NOTHING;
    }
}

int DRAFT_PAGE::handle_player_drop(WM_BUTTON *, WM_SCREEN_OBJECT *target, int32_t player_id, intptr_t, intptr_t,
                                   int, int)
{
    // Protection lists get the first look at a drop; one they accept must not also change the
    // board's selection.
    if (handle_protection_drop(target, player_id))
        return PMC_NOTHING;
    // The drop is checked again here: control may have changed since the
    // board was built.
    const bool on_label = board_label && (target == board_label || board_label->point_in_rect(mouse_x, mouse_y));
    if (!on_label || !may_pick_now())
        return PMC_NOTHING;
    // Dropping selects the player without drafting him. The draft button makes the pick, and the
    // pool is checked there, so a stale id is caught at that point.
    selected_player_id = player_id;
    mark_area_changed();
    return PMC_NOTHING;
}
