// score_cards.h - the score cards of the day's games (GAME_PAGE's
// create_live_score_item and create_final_score_item) and the two-tone
// frame their cells are drawn with.
#pragma once

#include <cstdint>
#include <string>

#include "ui/toolkit/hyper_text.h"

class BASIC_BATTING_STATS;
class GAME;
class SCHEDULED_GAME;
class WM_SCREEN_OBJECT;
class WM_SCRIPT;

constexpr int SCORE_CARD_WIDTH = 480, SCORE_CARD_HEIGHT = 170;

// A card in a blank holder for a grid cell: the grid sizes the holder to
// its cell, the card keeps its 480 x 170.
WM_SCREEN_OBJECT *hold_card(WM_SCREEN_OBJECT *card);

// A player's link in a card or an update opens him inside the game screen.
int open_score_card_link(HYPER_TEXT_BASE *source, const char *kind, int32_t number);

// Four one-pixel lines in the parent at the inclusive corners: top and left
// in "LIVE_SCRIPT_LINE_1", bottom and right in "LIVE_SCRIPT_LINE_2".
void draw_frame_lines(WM_SCREEN_OBJECT *parent, int left, int top, int right, int bottom);

// A batter's game line as the cards and the top performers show it:
// "2-4, 2B, 2 HR, 3 RBI", "BB" for a lone walk (walks set), no leading
// separator.
std::string card_batting_items(const BASIC_BATTING_STATS &line, bool walks);

// The card's status line: the start time in the manager's zone before the
// first pitch, "Delayed", "End 6th", "Mid 6th", "Top 7th" or "Btm 9th".
std::string live_card_status(const GAME &game);
// The card of a running game: its line score so far and state, the
// starters before the first pitch, then the count and bases (the diamond's
// top edge at diamond_top), batter, pitcher and latest play. The starters'
// records are league_id's; the texts' links go to link_handler (null: the
// program's own).
WM_SCRIPT *make_live_score_card(const GAME &game, int32_t league_id, int diamond_top,
                                HYPER_TEXT_LINK_HANDLER link_handler);
// The card of a played game: its line score, "FINAL" and the notes below.
WM_SCRIPT *make_final_score_card(const SCHEDULED_GAME &game, const std::string &notes,
                                 HYPER_TEXT_LINK_HANDLER link_handler);
// "FINAL", or "FINAL (10)" after extra innings.
std::string final_card_status(const SCHEDULED_GAME &game);
// The two hypertext lines of a final: the pitchers of record and the home
// runs, league_id's statistics.
std::string final_card_notes(const SCHEDULED_GAME &game, int32_t league_id);
