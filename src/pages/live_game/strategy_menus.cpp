// strategy_menus.cpp - the pitching list while the human's side fields,
// the batting list while it bats, the "Continue" entry while the user
// watches, and the controls that go with each phase.
#include "pages/live_game/strategy_menus.h"

#include <algorithm>
#include <string>

#include "app/app_state.h"
#include "engine/game.h"
#include "model/people/player.h"
#include "model/world/game_options.h"
#include "pages/live_game/game_controls.h"
#include "pages/live_game/game_page.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/widget_drawing.h"

namespace {

// Matches the live page's controls to its phase and offers the orders that the bases and the
// strikes allow. pitching_commands and batting_commands only read the game and return a list;
// fill_commands puts that list on the page's numbered buttons. game_page_strategy_menus ties them
// together: it hides the defence controls, shows what the phase needs, and lets the resolved
// phase, handled last, take back the quick-play row shown just before.
constexpr int PHASE_PITCHING = 3, PHASE_BATTING = 4, PHASE_RESOLVED = 5;

// Accepts null, so callers can pass controls that the current page never made.
void show_if(WM_SCREEN_OBJECT *object, bool shown)
{
    if (!object)
        return;
    if (shown)
        object->show(true);
    else
        object->hide(false, true);
}

void hide_command_buttons(GAME_PAGE &page)
{
    for (WM_BUTTON *button : page.command_buttons)
        show_if(button, false);
}

// The quick-play row: the fixed buttons and every "Quick-Play to..." one.
void show_quick_play(GAME_PAGE &page, bool shown)
{
    for (WM_BUTTON *button : page.quick_play_buttons)
        show_if(button, shown);
}

// All buttons are hidden first, or the tail of a longer earlier list would stay visible. Entries
// beyond COMMAND_BUTTONS are dropped.
void fill_commands(GAME_PAGE &page, const std::vector<COMMAND_ENTRY> &entries)
{
    hide_command_buttons(page);
    const size_t shown = std::min(entries.size(), static_cast<size_t>(GAME_PAGE::COMMAND_BUTTONS));
    for (size_t i = 0; i < shown; ++i) {
        WM_BUTTON *button = page.command_buttons[i];
        if (!button)
            continue;
        // The number is the place in the list, not the command, which travels in user_data. With
        // the bases empty "3" is "Pitch Out"; with a runner on it is "Hold Runner(s)".
        const std::string caption = std::to_string(i + 1) + " - " + entries[i].caption;
        button->set_caption(caption.c_str());
        button->user_data = entries[i].command;
        button->show(true);
    }
}

// Alignments count from 1 and the tables from 0; a value out of range reads as "Normal". Infield 3
// with outfield 1 ends in "IF Corners In; OF Normal".
std::string defence_summary(const GAME &game)
{
    static const char *const INFIELD[] = {"Normal",      "In",         "Corners In",
                                          "Third In",    "First In",   "Guard Lines",
                                          "Shift Left",  "Shift Right"};
    static const char *const OUTFIELD[] = {"Normal", "In", "Deep"};
    const int infield = game.infield_alignment >= 1 && game.infield_alignment <= 8
                            ? game.infield_alignment : 1;
    const int outfield = game.outfield_alignment >= 1 && game.outfield_alignment <= 3
                             ? game.outfield_alignment : 1;
    std::string text = defense_text(game);   // "Defense:", led by the new pitcher's notice
    return text + " IF " + INFIELD[infield - 1] + "; OF " + OUTFIELD[outfield - 1];
}

bool last_play_told(const GAME &game)
{
    return game.play_pbp_lines.count() > 0;
}

} // namespace

std::vector<COMMAND_ENTRY> pitching_commands(const GAME &game, bool mound_visit_used)
{
    const bool first = game.runner[0], second = game.runner[1], third = game.runner[2];
    std::vector<COMMAND_ENTRY> entries = {{11, "Pitch"}, {12, "Pitch Around"}};
    if (first || second || third)
        entries.push_back({13, "Hold Runner(s)"});
    // A throw to first or second is offered only while the next base is open. Runners on first and
    // third give throws to 1st and 3rd; with the bases loaded just the throw to 3rd remains.
    if (first && !second)
        entries.push_back({14, "Throw to 1st"});
    if (second && !third)
        entries.push_back({15, "Throw to 2nd"});
    if (third)
        entries.push_back({16, "Throw to 3rd"});
    entries.push_back({19, "Pitch Out"});
    entries.push_back({17, "Intentional Walk"});
    entries.push_back({18, "Hit Batter"});
    if (!mound_visit_used)
        entries.push_back({GAME_COMMAND_VISIT_MOUND, "Visit Mound"});
    return entries;
}

// The order of the pushes sets the numbers on the buttons. The longest list comes with runners on
// first and third and fewer than two strikes: ten entries, exactly the number of command buttons.
// A further entry for that situation would push the last one off the page.
std::vector<COMMAND_ENTRY> batting_commands(const GAME &game)
{
    const bool first = game.runner[0], second = game.runner[1], third = game.runner[2];
    const bool any = first || second || third, loaded = first && second && third;
    std::vector<COMMAND_ENTRY> entries = {{51, "Swing Away"}};
    if (game.strikes < 2)
        entries.push_back({52, "Take Pitch"});
    // Command 53 carries one of two captions: "Bunt" with runners on, "Bunt for Hit" with the
    // bases empty. With the bases loaded neither is added and "Squeeze Bunt" is the one bunt left.
    if (any && !loaded)
        entries.push_back({53, "Bunt"});
    if (!any)
        entries.push_back({53, "Bunt for Hit"});
    if (third)
        entries.push_back({54, "Squeeze Bunt"});
    if (third && !loaded)
        entries.push_back({55, "Safety Squeeze"});
    if (first && !second)
        entries.push_back({56, "Steal 2nd Base"});
    if (second && !third)
        entries.push_back({57, "Steal 3rd Base"});
    if (third)
        entries.push_back({58, "Steal Home"});
    if (first && second && !third)
        entries.push_back({59, "Double Steal"});
    if (first)
        entries.push_back({61, "Send Forced"});
    if (any) {
        entries.push_back({62, "Hit & Run"});
        entries.push_back({63, "Run & Hit"});
    }
    return entries;
}

void game_page_strategy_menus(GAME_PAGE *page)
{
    if (!page || !page->game || !page->defense_label)
        return;
    GAME_PAGE &shown = *page;
    GAME &game = *shown.game;
    // Hidden in every phase to begin with; the pitching and batting branches bring back what they
    // need. That is why the batting branch need not hide the two alignment menus.
    show_if(shown.defense_label, false);
    show_if(shown.infield_menu, false);
    show_if(shown.outfield_menu, false);
    // The button for the whole game stands for the quick-play bar: where it is null, the page is
    // treated as having none.
    const bool with_bar = shown.quick_play_buttons[QUICK_PLAY_GAME] != nullptr;
    // Checked before the phase, which may still hold a value from the last play and would
    // otherwise bring the orders back.
    if (game.game_over) {
        hide_command_buttons(shown);
        if (with_bar) {
            show_quick_play(shown, false);
            show_if(shown.mode_button, false);
            show_if(shown.replay_button, false);
        }
        return;
    }
    if (shown.phase == PHASE_PITCHING) {
        show_if(shown.defense_label, true);
        show_if(shown.infield_menu, true);
        show_if(shown.outfield_menu, true);
        show_if(shown.mode_button, true);
        show_if(shown.replay_button, last_play_told(game));
        const GAME_OPTIONS *options = game.options;
        // Only for a side whose defence the computer sets; a human's own menu choices are left
        // alone. Without options the menus are not touched either.
        if (options && !options->human_defense[game.fielding_side]) {
            // The menus follow the computer's alignments as a choice would.
            for (WM_LIST_BOX *menu : {shown.outfield_menu, shown.infield_menu})
                if (menu) {
                    const bool infield = menu == shown.infield_menu;
                    menu->select_item_by_value(infield ? game.infield_alignment
                                                       : game.outfield_alignment,
                                               true);
                    shown.handle(menu,
                                 infield ? GAME_COMMAND_INFIELD_ALIGNMENT
                                         : GAME_COMMAND_OUTFIELD_ALIGNMENT,
                                 0);
                }
        }
        fill_commands(shown,
                      pitching_commands(game, shown.mound_visit_used[game.fielding_side] != 0));
    } else if (shown.phase == PHASE_BATTING) {
        hide_command_buttons(shown);
        show_if(shown.mode_button, true);
        show_if(shown.replay_button, last_play_told(game));
        // In this phase the label carries the whole alignment as text, since the menus that would
        // show it are hidden.
        shown.defense_label->set_text(defence_summary(game).c_str());
        if (shown.view_id != GAME_VIEW_BROADCAST) {
            shown.defense_label->label_flags &= ~LABEL_LEFT;
            shown.defense_label->label_flags |= LABEL_RIGHT;
        }
        show_if(shown.defense_label, true);
        fill_commands(shown, batting_commands(game));
    }
    // Shown for the resolved phase too; the block below hides the row again when nobody is
    // watching play by play.
    if (with_bar)
        show_quick_play(shown, true);
    if (shown.phase != PHASE_RESOLVED)
        return;
    const bool human = game.human_offense[game.batting_side] || game.human_pitching[game.fielding_side];
    // After a resolved play the controls go away if a human bats or pitches for the sides now in
    // those roles, if the game runs by itself, or if the user has already asked to continue. Past
    // this point the user is only watching.
    if (human || game.automatic || shown.continue_requested) {
        show_quick_play(shown, false);
        hide_command_buttons(shown);
        show_if(shown.mode_button, false);
        show_if(shown.replay_button, false);
        return;
    }
    hide_command_buttons(shown);
    show_if(shown.mode_button, true);
    show_if(shown.replay_button, last_play_told(game));
    // Without the pause setting no command button is shown here; with it the single entry reads "1
    // - Continue".
    if (app_state.local_user.pause_after_each_play)
        fill_commands(shown, {{GAME_COMMAND_CONTINUE, "Continue"}});
}

void GAME_PAGE::create_command_lists()
{
    game_page_strategy_menus(this);
}
