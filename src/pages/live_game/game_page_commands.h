// game_page_commands.h - the manager's orders to the running game from the
// game screen's buttons and lists: pitches and at-bat calls, the simulate
// buttons, the mound visit, the alignments, the play-mode switches, the
// lineup's position menus with the designated-hitter warning, and the help
// of the page's own boxes.
#pragma once

#include <cstdint>

class GAME_PAGE;
class WM_SCREEN_OBJECT;

constexpr int32_t GAME_COMMAND_WHOLE_PITCH = 1;          // no control of the page sends it
constexpr int32_t GAME_COMMAND_OUTCOME_OVERRIDE = 213;   // extra: the outcome code
constexpr int32_t GAME_COMMAND_APPLY_DH_CHANGE = 400;    // "OK" of the designated-hitter warning
constexpr int32_t HELP_PITCHER_COMMENT = 30000035;

// The help id of one of the page's boxes or links opens its topic: true
// then, false for any other command. The player profile's commands may
// call it too.
bool open_game_page_help(intptr_t command);

// Whether a command acts while a play's lines are shown: the general
// switches, the widget sizes, the out-of-town scores, the recap and the
// replay's save, the end of the play display and the answers of the
// page's own boxes (a box left unanswerable would never close).
bool acts_during_play_lines(intptr_t command);

// The page's game orders. True when the command was one of them, or was
// dropped because a play's lines show; *code is then the page manager's
// code. False leaves the command to the page's other handlers.
bool handle_game_page_command(GAME_PAGE &page, WM_SCREEN_OBJECT *source, intptr_t command,
                              intptr_t extra, int *code);
