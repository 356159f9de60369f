// bb_cards_dialog.h - BB_CARDS_DIALOG ("Baseball Cards"): the card pictures
// of a person (or of a team's people) in the league's card folder, one at
// a time, with delete, open, import of a picture file and the making of a
// new card; CREATE_BB_CARD_DIALOG ("Create a new card") names the new card
// and picks its template.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/folder.h"
#include "ui/game/dialog_base.h"

class PERSON;
class SELECT_FILE_DIALOG;
class WM_IMAGE;
class WM_LIST_BOX;
class WM_SCRIPT;
class WM_TEXT_EDIT;

constexpr int32_t BB_CARDS_DIALOG_ID = 1036;
constexpr intptr_t BB_CARDS_PREVIOUS = -1, BB_CARDS_NEXT = -2, BB_CARDS_NEW = -3, BB_CARDS_IMPORT = -4,
                   BB_CARDS_OPEN = -5, BB_CARDS_DELETE = -6, BB_CARDS_DELETE_YES = -7,
                   BB_CARDS_DELETE_CANCEL = -8, BB_CARDS_CHOOSER_HELP = -9, BB_CARDS_CHOOSER_OK = -10,
                   BB_CARDS_CHOOSER_CANCEL = -11, BB_CARDS_CREATE_OK = -12, BB_CARDS_CREATE_CANCEL = -13,
                   BB_CARDS_NOT_AVAILABLE_OK = -14;
constexpr int32_t CREATE_BB_CARD_DIALOG_ID = 1050;
// The chooser's help: the file chooser's own page.
constexpr int32_t BB_CARDS_CHOOSER_HELP_ID = 1026;
constexpr int BB_CARD_TITLE_LENGTH = 32;
constexpr const char *BB_CARDS_CHOOSER_PURPOSE = "BBCARDS";
constexpr const char *BB_CARDS_DEFAULT_TEMPLATE_SET = "kvrn13";
constexpr int BB_CARDS_SUBJECT_PLAYER = 0, BB_CARDS_SUBJECT_COACH = 1, BB_CARDS_SUBJECT_MANAGER = 2,
              BB_CARDS_SUBJECT_TEAM = 3;

struct BB_CARD_ENTRY {
    std::string file_name;   // in the card folder; while listing, the person's prefix
    uint8_t person_kind = 0; // 0 player, 1 coach, 2 human manager
    int32_t person_id = -1;
    int16_t year = 0;
    std::string title;
};

// The card of a file name beginning with the prefix: the year is the
// number after it, the title the words after the next "_" without the
// extension. False when the number is not positive or is past the latest
// year (0 or more).
bool read_bb_card_name(const std::string &file_name, const std::string &prefix, int32_t latest_year,
                       BB_CARD_ENTRY *card);

class BB_CARDS_DIALOG : public DIALOG_BASE {
public:
    BB_CARDS_DIALOG(intptr_t help_code, int subject_kind, int32_t subject_id, int32_t latest_year,
                    intptr_t close_code);
    ~BB_CARDS_DIALOG() override;

    bool load_files_list();
    bool setup();
    bool refresh();
    void previous_card();
    void next_card();
    void open_card();
    void delete_card();
    // A card of the current game year for the person, from the template
    // (null or empty: the card system's choice); asks before replacing a
    // card of the same name.
    void create_card(const char *title, const char *template_name);
    // The picture file of the folder becomes a card: copied into the card
    // folder under its own name unless it lies there already, listed and
    // shown. A name that is no plain picture file name, or a file that is
    // no picture, gets an error box and nothing is copied. False when
    // nothing was imported.
    bool import_card(const FOLDER &folder, const char *file_name);
    // The card file name of a new card: person file name, "_", the year,
    // "_" and the title when there is one, ".png"; small letters, blanks
    // and characters no file name holds made "_".
    static std::string make_card_file_name(const PERSON &person, int32_t year, const char *title);
    int monitor() override;
    static int handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t action);

    FOLDER card_folder;
    int subject_kind = 0;
    int32_t subject_id = 0;
    int32_t latest_year = -1;
    std::vector<BB_CARD_ENTRY> cards;
    int current = 0;

    // What tests look at.
    WM_SCRIPT *line(int index) const { return lines[index]; }
    WM_IMAGE *picture() const { return image; }
    WM_BUTTON *previous_button() const { return previous_control; }
    WM_BUTTON *next_button() const { return next_control; }
    WM_BUTTON *delete_button() const { return delete_control; }
    WM_BUTTON *open_button() const { return open_control; }
    SELECT_FILE_DIALOG *open_chooser() const;

private:
    void show_box(const char *title, const char *text, bool question);
    void open_create_dialog();
    void open_file_chooser();
    // The person a new card is made for: the subject, or for a team the
    // person of the current card.
    PERSON *card_person(int *kind, int32_t *id) const;

    bool refresh_requested = false, reload_requested = false;
    int area_top = 0, area_width = 0, area_height = 0;
    WM_SCRIPT *lines[3] = {};   // children of the content
    WM_IMAGE *image = nullptr;
    WM_BUTTON *previous_control = nullptr, *next_control = nullptr, *delete_control = nullptr,
              *open_control = nullptr;
    DIALOG_BASE *chooser = nullptr;   // the open file chooser, on the stack
};

class CREATE_BB_CARD_DIALOG : public DIALOG_BASE {
public:
    // Help, OK and Cancel call the browser's callback with the browser as
    // their word.
    explicit CREATE_BB_CARD_DIALOG(BB_CARDS_DIALOG *browser);
    ~CREATE_BB_CARD_DIALOG() override;

    bool setup();
    int monitor() override;
    // The template list's and the title field's callback.
    static int handle_control(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t extra);
    // "$MYCUSTDATA/bb_cards/templates/<set>", the set named by
    // "bb_cards_template_set" (trimmed; empty gives "kvrn13"). False when
    // the folder does not exist.
    static bool get_template_folder(FOLDER *folder);
    // The names of the template folder's ".xml" files without the
    // extension, sorted.
    static std::vector<std::string> list_templates();

    std::vector<std::string> template_names;
    std::string selected_template;   // empty: none

    const char *get_title_text() const;
    WM_TEXT_EDIT *title_field() const { return title_edit; }
    WM_LIST_BOX *template_list() const { return list; }
    WM_SCRIPT *message_label() const { return message; }

private:
    WM_SCRIPT *message = nullptr;   // children of the content
    WM_SCRIPT *title_label = nullptr, *template_label = nullptr;
    WM_TEXT_EDIT *title_edit = nullptr;
    WM_LIST_BOX *list = nullptr;
    bool has_focused_field = false;
};

// The template chosen in the open create-card dialog; null when none is
// open or none is chosen.
const char *get_selected_bb_card_template();
// The open create-card dialog, or null.
CREATE_BB_CARD_DIALOG *open_create_bb_card_dialog();
