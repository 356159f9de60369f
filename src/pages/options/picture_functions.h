// picture_functions.h - the picture functions of the league options page:
// the rows under the picture settings (buttons enabled as the settings and
// the face system allow, and the beard style frequencies), the commands
// they send with their questions, and the rebuild of every team's logo,
// cap and jersey files and textures.
#pragma once

#include <cstdint>

class DATABASE;
class GAME_SETUP_PAGE;
class OPTION_GRID;
class WM_SCREEN_OBJECT;
class WORLD;

// Appended to a picture group's header while the face system is off.
constexpr const char *FACES_OFF_SUFFIX = " disabled - FaceGen not initialized";

// The face system's picture runs the commands call (league id or -1 for
// every league), replaceable so a test can record the calls.
struct PICTURE_ROUTINES {
    bool (*update_player_pictures)(int32_t league_id, bool force);
    void (*generate_faces)(int32_t league_id);
    bool (*update_coach_pictures)(int32_t league_id, bool force);
    void (*reset_coach_pictures)(int32_t league_id);
    bool (*update_manager_pictures)(int32_t league_id, bool force);
    void (*reset_manager_pictures)(int32_t league_id);
    void (*scan_bb_card_files)(int32_t year);
};
extern PICTURE_ROUTINES picture_routines;
// The face system's own routines back in picture_routines.
void reset_picture_routines();

// The rows of the "Player & Picture Options" tab's right grid below the
// picture settings; the beard edits go into the grid's page.
void build_picture_function_rows(OPTION_GRID &grid, WORLD &world);

// A picture command (5054 to 5105, 5112): its question, or once confirmed
// its routine; false for another id, else *code takes the page code.
bool run_picture_function(GAME_SETUP_PAGE &page, int32_t id, int *code);
// An Enter in one of the page's beard edits (999 "No beard", 1000 + the
// style's index): the number stored and shown as stored; false when
// source is none of them.
bool run_beard_edit(GAME_SETUP_PAGE &page, WM_SCREEN_OBJECT *source, int32_t id);

// 5101 team logos, 5102 cap logos, 5103 jersey logos, 5104 cap textures,
// 5105 jersey textures: every team's file deleted and made again under a
// progress dialog; a file that cannot be deleted is reported and its team
// still rebuilt. Another command does nothing.
void regenerate_team_picture_files(DATABASE &database, int32_t command);
