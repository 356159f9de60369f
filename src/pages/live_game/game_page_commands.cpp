// game_page_commands.cpp - what the manager's buttons and lists of the game
// screen do to the running game: a pitching order runs the fielding side's
// step, a batting call moves on to the pitch, the simulate buttons play
// whole pitches until their stop, the mound visit asks the pitcher, and the
// position menus move fielders (the designated hitter only after a
// warning). While a play's lines show, only the general commands act.
#include "pages/live_game/game_page_commands.h"

#include "app/app_state.h"
#include "app/dialog_help.h"
#include "dialogs/game/widget_dialog.h"
#include "engine/box_score.h"
#include "engine/game.h"
#include "engine/game_step.h"
#include "engine/manager.h"
#include "engine/model/fatigue_level.h"
#include "engine/play_processing.h"
#include "model/teams/team.h"
#include "model/world/game_options.h"
#include "pages/live_game/game_controls.h"
#include "pages/live_game/game_page.h"
#include "pages/live_game/strategy_menus.h"
#include "pages/live_game/substitutions_drop.h"
#include "pages/live_game/views/out_of_town_scores.h"
#include "ui/game/dialog_base.h"
#include "ui/game/page_base.h"
#include "ui/game/page_message_boxes.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/screen_object.h"

namespace {

constexpr int32_t GAME_COMMAND_LAST_PITCHING = 28;
constexpr int32_t GAME_COMMAND_LAST_BATTING = 69;
constexpr int32_t GAME_COMMAND_LAST_TO_INNING = 90;
constexpr int32_t GAME_COMMAND_TAKE_PITCH = 52;
constexpr int POSITION_SLOT_LAST = GAME_COMMAND_POSITION_SLOT + 10;
constexpr int PHASE_PITCHING_DONE = 5;   // the lines of the resolved pitch

const char *const PITCHER_ANSWERS[] = {
    "I am perfectly fine... let me pitch, please!",
    "I'm OK Sir, I have some left in me.",
    "I'm tiring a bit at the moment. But I got some strikes left!",
    "Yeah, feeling a bit worn down, your call!",
    "I'm pretty much done, time for the shower.",
    "I'm exhausted! I suggest relieving me.",
    "Get me out of here, I can barely lift my arm!",
};

// The dialog of "Configure Screen" while it is on the stack.
WM_SCREEN_OBJECT *open_widget_dialog = nullptr;

bool game_running(const GAME_PAGE &page)
{
    return page.game && !page.game->pregame && !page.game->game_over;
}

bool scoring_position_taken(const GAME &game)
{
    return game.runner[1] != nullptr || game.runner[2] != nullptr;
}

void pitching_command(GAME_PAGE &page, int32_t command)
{
    GAME &game = *page.game;
    const int32_t order = command - PITCHING_COMMAND_BASE;
    const bool batting_human = game.human_offense[game.batting_side] != 0;
    if (page.one_pitch_mode && command <= PITCHING_COMMAND_BASE + 3 && !batting_human) {
        // Kept for the whole plate appearance, which then plays through.
        game.pitching_order = game.held_pitching_order = order;
        game.hold_orders = 1;
        page.run_to_end_of_plate_appearance();
        return;
    }
    game.pitching_order = order;
    step_game(&game, page.phase);
    ++page.phase;
    if (batting_human)
        game_page_strategy_menus(&page);   // the batting calls are next
}

void batting_command(GAME_PAGE &page, int32_t command)
{
    GAME &game = *page.game;
    const int32_t call = command - BATTING_COMMAND_BASE;
    if (page.one_pitch_mode && command != GAME_COMMAND_TAKE_PITCH) {
        game.batting_order_call = game.held_batting_call = call;
        game.hold_orders = 1;
        page.run_to_end_of_plate_appearance();
        return;
    }
    // The computer's batting step is not run: the call is the human's.
    game.batting_order_call = call;
    ++page.phase;
    game_page_strategy_menus(&page);
}

bool human_side_has_hole(const GAME &game)
{
    for (int side = 0; side < GAME_SIDES; ++side) {
        const TEAM *team = game.teams[side];
        if (!team || !game.human_substitutions[side])
            continue;
        if (!team->position_player[GP_PITCHER])
            return true;
        for (const LINEUP_SPOT &spot : team->batting_order)
            if (spot.player_id == 0)
                return true;
    }
    return false;
}

// Whole pitches with the computer deciding for both sides until the
// command's stop; the skipped plays' lines are not shown.
int simulate(GAME_PAGE &page, int32_t command)
{
    GAME &game = *page.game;
    if (command == GAME_COMMAND_QUICK_UNTIL_RISP && scoring_position_taken(game)) {
        page.run_to_end_of_plate_appearance();
        return PMC_NOTHING;   // acts as At Bat
    }
    const bool whole_game = command == GAME_COMMAND_QUICK_GAME;
    const bool to_inning = command >= GAME_COMMAND_QUICK_TO_INNING;
    const int16_t batting_side = game.batting_side;
    const int inning = live_inning(game);
    game.auto_decide = 1;
    if (!whole_game && !to_inning)
        game.runner_order_in_progress = 1;   // no computer substitutions for a human's side
    auto stop = [&] {
        switch (command) {
        case GAME_COMMAND_QUICK_HALF_INNING:
            return game.batting_side != batting_side;
        case GAME_COMMAND_QUICK_INNING:
            return live_inning(game) != inning;
        case GAME_COMMAND_QUICK_UNTIL_RISP:
            return game.batting_side != batting_side || scoring_position_taken(game);
        case GAME_COMMAND_QUICK_GAME:
            return false;
        default:
            return live_inning(game) >= command - GAME_COMMAND_QUICK_TO_INNING;
        }
    };
    // A human side's player who left during the run (hurt, ejected) leaves
    // his slot to the manager: the run stops there for him to fill it.
    while (!game.game_over && !stop() && !human_side_has_hole(game)) {
        // Each skipped play's lines are dropped before the next: a runner
        // question in a later play would first show every one of them at
        // the live delay.
        flush_play_queues(&game);
        step_game(&game, 0);
    }
    if (to_inning)
        game.runner_order_in_progress = 1;
    if (whole_game) {
        page.phase = 1;
    } else if (!game.game_over) {
        page.phase = 1;
        step_game(&game, 1);
        page.phase = 2;
    }
    game.auto_decide = 0;
    if (!whole_game)
        game.runner_order_in_progress = 0;
    flush_play_queues(&game);
    return PMC_REBUILD_PAGE;
}

void visit_mound(GAME_PAGE &page)
{
    GAME &game = *page.game;
    int tired = pitcher_is_tired(&game);
    tired = tired < 0 ? 0 : tired > 6 ? 6 : tired;
    if (game.options && game.options->pitcher_warmup)
        for (int tick = 0; tick < 5; ++tick)
            warm_up_tick(&game, false);
    VOND_STRING title("Pitcher Comment"), text(PITCHER_ANSWERS[tired]);
    show_help_ok_box(HELP_PITCHER_COMMENT, &page, title, text);
    page.mound_visit_used[game.fielding_side] = 1;
}

// 11 injures the pitcher at his next check, 12 makes the play a ground out
// with an error; any other code is the plate appearance's outcome.
void override_outcome(GAME_PAGE &page, intptr_t extra)
{
    GAME &game = *page.game;
    if (extra == 11) {
        game.force_pitcher_injury = 1;
    } else {
        if (extra == 12) {
            game.pa_outcome = PA_GROUND_OUT;
            game.force_errors = 1;
        } else {
            game.pa_outcome = static_cast<int32_t>(extra);
        }
        resolve_batted_ball(&game);
    }
    page.run_to_end_of_plate_appearance();
}

int change_position(GAME_PAGE &page, int slot, int position)
{
    GAME &game = *page.game;
    const int side = page.substitution_side;
    TEAM *team = side >= 0 && side < GAME_SIDES ? game.teams[side] : nullptr;
    if (!team || slot < 0 || slot >= LINEUP_SPOTS || team->batting_order[slot].player_id == 0)
        return PMC_NOTHING;
    keep_list_view = true;
    page.mark_area_changed();
    const LINEUP_SPOT &spot = team->batting_order[slot];
    if (game.pregame) {
        team->set_game_lineup_position(position, spot.player_id);
        return PMC_NOTHING;
    }
    if (spot.position == GP_DESIGNATED_HITTER && position != GP_DESIGNATED_HITTER) {
        page.pending_position = static_cast<int16_t>(position);
        VOND_STRING title("Attention!"),
            text("The DH will take the field and the pitcher will bat in the place of the replaced "
                 "player. You will lose the DH for the remainder of the game. Proceed?");
        show_ok_cancel_box(&page, GAME_COMMAND_APPLY_DH_CHANGE, title, text, -1, PAGE_BOX_CANCEL);
        return PMC_NOTHING;
    }
    change_lineup_defense(&game, side, slot, position, true);
    return PMC_NOTHING;
}

int apply_dh_change(GAME_PAGE &page)
{
    GAME &game = *page.game;
    const int side = page.substitution_side;
    if (side >= 0 && side < GAME_SIDES && game.teams[side]) {
        int slot = 0;
        for (int k = LINEUP_SPOTS - 1; k >= 0; --k)
            if (game.teams[side]->batting_order[k].position == GP_DESIGNATED_HITTER)
                slot = k;
        change_lineup_defense(&game, side, slot, page.pending_position, true);
    }
    page.mark_area_changed();
    return PMC_REMOVE_FROM_DIALOG_STACK;
}

void open_configure_screen(GAME_PAGE &page)
{
    if (open_widget_dialog && is_on_dialog_stack(open_widget_dialog))
        return;
    auto *dialog = new WIDGET_DIALOG();
    open_widget_dialog = dialog;
    page.open_dialog(dialog, false);
    dialog->show(true);
}

void toggle_recap_editor(GAME_PAGE &page)
{
    page.recap_editing = !page.recap_editing;
    if (!page.recap_editing && page.game)
        write_box_score(page.game.get(), true);   // the box score then carries the recap
}

// Table C's orders of the running game; false for a command not of them.
bool running_game_command(GAME_PAGE &page, WM_SCREEN_OBJECT *source, intptr_t command,
                          intptr_t extra, int *code)
{
    if (!page.game)
        return false;
    GAME &game = *page.game;
    // A position menu reports the page itself as its command.
    const bool position_menu = page.player_id == 0 && command == reinterpret_cast<intptr_t>(&page)
                               && extra >= GAME_COMMAND_POSITION_SLOT && extra <= POSITION_SLOT_LAST;
    if (position_menu) {
        if (auto *menu = dynamic_cast<WM_LIST_BOX *>(source)) {
            *code = change_position(page, static_cast<int>(extra - GAME_COMMAND_POSITION_SLOT),
                                    static_cast<int>(menu->get_selected_value()));
            return true;
        }
    }
    if (command == GAME_COMMAND_APPLY_DH_CHANGE) {
        *code = apply_dh_change(page);
        return true;
    }
    if (command == GAME_COMMAND_INFIELD_ALIGNMENT || command == GAME_COMMAND_OUTFIELD_ALIGNMENT) {
        if (auto *menu = dynamic_cast<WM_LIST_BOX *>(source)) {
            const int32_t value = static_cast<int32_t>(menu->get_selected_value());
            (command == GAME_COMMAND_INFIELD_ALIGNMENT ? game.infield_alignment
                                                       : game.outfield_alignment) = value;
        }
        return true;
    }
    if (command == GAME_COMMAND_ONE_PITCH_MODE) {
        page.one_pitch_mode = !page.one_pitch_mode;
        app_state.local_user.one_pitch_default = page.one_pitch_mode;
        page.mark_area_changed();
        return true;
    }
    if (command == GAME_COMMAND_REPLAY_PBP) {
        // The lines of the last play's end are listed again.
        const int32_t kept = page.phase;
        page.phase = PHASE_PITCHING_DONE;
        game_page_strategy_menus(&page);
        page.phase = kept;
        page.replay_requested = 1;
        return true;
    }
    const bool pitching = command >= PITCHING_COMMAND_BASE && command <= GAME_COMMAND_LAST_PITCHING;
    const bool batting = command >= BATTING_COMMAND_BASE && command <= GAME_COMMAND_LAST_BATTING;
    const bool simulating = command == GAME_COMMAND_QUICK_INNING || command == GAME_COMMAND_QUICK_HALF_INNING
                            || command == GAME_COMMAND_QUICK_GAME || command == GAME_COMMAND_QUICK_UNTIL_RISP
                            || (command >= GAME_COMMAND_QUICK_TO_INNING && command <= GAME_COMMAND_LAST_TO_INNING);
    const bool running = pitching || batting || simulating || command == GAME_COMMAND_WHOLE_PITCH
                         || command == GAME_COMMAND_VISIT_MOUND || command == GAME_COMMAND_OUTCOME_OVERRIDE;
    if (!running)
        return false;
    *code = PMC_NOTHING;
    if (!game_running(page))
        return true;   // nothing to play before the start or after the end
    if (command == GAME_COMMAND_VISIT_MOUND) {
        visit_mound(page);
        *code = PMC_REBUILD_PAGE;
    } else if (command == GAME_COMMAND_WHOLE_PITCH) {
        step_game(&game, 0);
        *code = PMC_REBUILD_PAGE;
    } else if (command == GAME_COMMAND_OUTCOME_OVERRIDE) {
        override_outcome(page, extra);
    } else if (pitching) {
        pitching_command(page, static_cast<int32_t>(command));
    } else if (batting) {
        batting_command(page, static_cast<int32_t>(command));
    } else {
        *code = simulate(page, static_cast<int32_t>(command));
    }
    return true;
}

}   // namespace

bool open_game_page_help(intptr_t command)
{
    if (!is_help_topic_code(command))
        return false;
    show_help_page(static_cast<int32_t>(command));
    return true;
}

bool acts_during_play_lines(intptr_t command)
{
    switch (command) {
    case GAME_COMMAND_CONTINUE_PROMPT:
    case GAME_COMMAND_PAUSE_AFTER_PLAY:
    case GAME_COMMAND_CONFIRM_SUBSTITUTIONS_BOX:
    case GAME_COMMAND_CONFIRM_SUBSTITUTION:
    case GAME_COMMAND_WIDGET_MINIMISE:
    case GAME_COMMAND_WIDGET_MAXIMISE:
    case GAME_COMMAND_WIDGET_CLOSE:
    case GAME_COMMAND_SCORES_PREVIOUS:
    case GAME_COMMAND_SCORES_PAUSE:
    case GAME_COMMAND_SCORES_NEXT:
    case GAME_COMMAND_RECAP_AS_NEWS:
    case GAME_COMMAND_CONFIGURE_SCREEN:
    case GAME_COMMAND_SAVE_REPLAY:
    case GAME_COMMAND_REPLAY_NAME_OK:
    case GAME_COMMAND_REPLAY_NAME_CANCEL:
    case GAME_COMMAND_REPLAY_REPLACE:
    case GAME_COMMAND_RECAP_EDIT:
    case PAGE_BOX_OK:
    case PAGE_BOX_CANCEL:
        return true;
    default:
        return is_help_topic_code(command);
    }
}

bool handle_game_page_command(GAME_PAGE &page, WM_SCREEN_OBJECT *source, intptr_t command,
                              intptr_t extra, int *code)
{
    *code = PMC_NOTHING;
    if (open_game_page_help(command))
        return true;
    if (page.showing_play_lines && !acts_during_play_lines(command))
        return true;   // dropped: the play's lines are being shown
    switch (command) {
    case GAME_COMMAND_CONFIGURE_SCREEN:
        open_configure_screen(page);
        return true;
    case GAME_COMMAND_RECAP_EDIT:
        toggle_recap_editor(page);
        *code = PMC_REBUILD_PAGE;
        return true;
    case PAGE_BOX_CANCEL:
        // The position menus show the lineup as it stayed.
        if (page.view_id == GAME_VIEW_AWAY_LINEUP || page.view_id == GAME_VIEW_HOME_LINEUP)
            page.mark_area_changed();
        *code = PMC_REMOVE_FROM_DIALOG_STACK;
        return true;
    default:
        break;
    }
    return running_game_command(page, source, command, extra, code);
}
