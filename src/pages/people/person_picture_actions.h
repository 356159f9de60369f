// person_picture_actions.h - the "Picture" menu of a person's page and what
// its items and the boxes they open do: the face picture made again or
// anew, a face file or a photo imported, the beard, hair colour and facial
// type changed, the picture search started over, the picture report and the
// baseball cards. The coach page and the player page share it; what differs
// between them (and the manager's options view) is one PERSON_PICTURE_PAGE
// record.
#pragma once

#include <cstdint>

class PERSON;
class WM_MENU;
class WM_PAGE_BASE;

enum PERSON_PICTURE_COMMAND : int32_t {
    PICTURE_NEW = 231,
    PICTURE_SAME_COACH = 233,
    PICTURE_CARDS = 234,
    PICTURE_BEARD = 236,         // the beard style id, 0 none
    PICTURE_HAIR = 237,          // 1..5
    PICTURE_INFO = 238,
    PICTURE_NEW_YES = 239,
    PICTURE_NEW_NO = 240,
    PICTURE_FACIAL_TYPE = 244,   // 1..5
    PICTURE_CARDS_HELP = 245,
    PICTURE_CARDS_CLOSE = 246,
    PICTURE_IMPORT_FACE = 248,
    PICTURE_SAME_PLAYER = 249,
    PICTURE_FACE_HELP = 250,
    PICTURE_FACE_CANCEL = 251,
    PICTURE_FACE_LOAD = 252,
    PICTURE_IMPORT_PHOTO = 254,
    PICTURE_PHOTO_HELP = 255,
    PICTURE_PHOTO_CANCEL = 256,
    PICTURE_PHOTO_LOAD = 257,
    PICTURE_RELOAD = 258,
};

// What one page's menu and actions differ in.
struct PERSON_PICTURE_PAGE {
    const char *caption;               // the menu button's
    int direction;                     // where the popup opens (MENU_BELOW ...)
    int32_t same_picture_command;      // PICTURE_SAME_COACH or PICTURE_SAME_PLAYER
    const char *face_file_title;       // the face-file chooser's title
    int cards_subject;                 // BB_CARDS_SUBJECT_...
    const char *menu_fatal_text;       // when the menu cannot be made
    // Makes the person's new picture (a player's follows his mood).
    void (*make_new_picture)(PERSON *person);
};
extern const PERSON_PICTURE_PAGE COACH_PICTURE_PAGE;
extern const PERSON_PICTURE_PAGE PLAYER_PICTURE_PAGE;
extern const PERSON_PICTURE_PAGE MANAGER_PICTURE_PAGE;   // the manager's own, on his options view

// An online league keeps picture edits to its commissioner.
bool person_picture_edits_permitted();
// Face pictures can be made now and the manager may edit them.
bool person_faces_usable();
// Whether the menu offers the item for the person now; the actions ask
// again when their event arrives, so an item shown under rights since lost
// does nothing.
bool person_picture_menu_offers(const PERSON &person, const PERSON_PICTURE_PAGE &page, int32_t command);
// The menu, its items following the person's picture source and card count.
WM_MENU *make_person_picture_menu(const PERSON &person, const PERSON_PICTURE_PAGE &page);

bool is_person_picture_command(int32_t command);
// Carries out a picture command of the page for the person (null: nothing
// is done) and returns the page-manager code; *reset is set when the page
// must load the picture again.
int handle_person_picture_command(WM_PAGE_BASE *shown, PERSON *person, const PERSON_PICTURE_PAGE &page,
                                  int32_t command, intptr_t extra, bool *reset);

// The two beard refusals' texts; empty when the person's beard may change.
const char *person_beard_refusal(const PERSON &person);
