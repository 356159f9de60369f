// game_controls.h - the manager's controls that both game views build (the
// defence line, the alignment lists, the ten command buttons, the mode and
// replay switches), the scoreboard's texts and the lineup slot's position
// list.
#pragma once

#include <cstdint>
#include <string>

class GAME;
class GAME_PAGE;
class WM_LIST_BOX;
class WM_SCREEN_OBJECT;
class WM_SCRIPT;

// Command ids of the controls.
constexpr int32_t GAME_COMMAND_INFIELD_ALIGNMENT = 30;
constexpr int32_t GAME_COMMAND_OUTFIELD_ALIGNMENT = 40;
constexpr int32_t GAME_COMMAND_ONE_PITCH_MODE = 216;
constexpr int32_t GAME_COMMAND_REPLAY_PBP = 258;
constexpr int32_t GAME_COMMAND_CONTINUE_PROMPT = 300;
constexpr int32_t GAME_COMMAND_POSITION_SLOT = 100;   // extra word: + the lineup slot

// A text label added to parent at the inclusive corners; a right or bottom
// before its left or top sizes the label to the text that way.
enum LABEL_ALIGN { ALIGN_AS_STYLE, ALIGN_LEFT, ALIGN_CENTRE, ALIGN_RIGHT };
WM_SCRIPT *add_label(WM_SCREEN_OBJECT *parent, const char *style_name, int left, int top,
                     int right, int bottom, const char *text, LABEL_ALIGN align = ALIGN_LEFT);
// The play-by-play box's background over the inclusive rectangle of box:
// white, with the announcer (when shown and the box is wide enough) at its
// right end at his picture's proportions. Returns the right edge the lines
// may reach, left of him, so that no line is drawn over his picture.
int add_pbp_background(WM_SCREEN_OBJECT *box, int left, int top, int right, int bottom);
// The height of one line of the style's text, and a button's width that
// fits a caption.
int text_line_height(const char *style_name);
int caption_button_width(const char *style_name, const char *caption);
// A panel a builder reuses (emptied and placed again at left, top of
// parent) or makes anew in the style.
WM_SCREEN_OBJECT *reuse_or_make_panel(WM_SCREEN_OBJECT *reused, WM_SCREEN_OBJECT *parent,
                                      const char *style_name, int left, int top, int right,
                                      int bottom);

// "Defense:", led by "NEW PITCHER!!" and ten blanks while the fielding
// side has used more than one pitcher and the play-by-play has not yet
// announced the one on the mound.
std::string defense_text(const GAME &game);

// A hidden alignment list (command 30 for the infield, 40 for the outfield)
// with the game's alignment selected.
WM_LIST_BOX *make_alignment_menu(const GAME &game, bool infield, int left, int top, int right,
                                 int bottom);

// The page's ten command buttons, hidden and empty, in columns from
// (8, top) rows `step` apart; a button that would start below last_top
// begins a new column 168 pixels to the right. Earlier references are
// forgotten first.
void add_command_buttons(GAME_PAGE &page, WM_SCREEN_OBJECT *panel, int top, int step,
                         int last_top);

// The hidden mode switch in the panel's bottom-right corner (8 pixels in)
// and "Replay last PbP" 26 pixels above it, narrower by replay_narrower.
void add_mode_buttons(GAME_PAGE &page, WM_SCREEN_OBJECT *panel, int width, int height,
                      const char *pitch_by_pitch_caption, int replay_narrower);

// The inning's half for the scoreboard: "Top", "Btm" or, after the last
// out, "Final", a blank and the inning's ordinal.
std::string situation_text(const GAME &game);
// What a scoreboard cell of side and inning shows: the runs of a played
// inning, "X" for the home side's unneeded last half, the current half's
// runs once scored; empty otherwise. highlight is set for the runs of the
// half being played. With later_columns the finished game's columns after
// its last inning read as that inning does (the situation box's rule).
std::string inning_cell_text(const GAME &game, int side, int inning, bool *highlight,
                             bool later_columns = false);
// The first inning of the nine columns: the current inning - 8 from the
// 9th inning on.
int first_scoreboard_inning(const GAME &game);
// The inning being played (1 before the first pitch).
int live_inning(const GAME &game);
