// bb_cards_dialog.h - BB_CARDS_DIALOG ("Baseball Cards"): the card pictures
// of a person (or of a team's people) in the league's card folder, one at
// a time, with delete and open.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/folder.h"
#include "ui/game/dialog_base.h"

class WM_IMAGE;
class WM_SCRIPT;

constexpr int32_t BB_CARDS_DIALOG_ID = 1036;
constexpr intptr_t BB_CARDS_PREVIOUS = -1, BB_CARDS_NEXT = -2, BB_CARDS_NEW = -3, BB_CARDS_IMPORT = -4,
                   BB_CARDS_OPEN = -5, BB_CARDS_DELETE = -6, BB_CARDS_DELETE_YES = -7,
                   BB_CARDS_DELETE_CANCEL = -8, BB_CARDS_NOT_AVAILABLE_OK = -14;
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

private:
    void show_box(const char *title, const char *text, bool question);

    bool refresh_requested = false, reload_requested = false;
    int area_top = 0, area_width = 0, area_height = 0;
    WM_SCRIPT *lines[3] = {};   // children of the content
    WM_IMAGE *image = nullptr;
    WM_BUTTON *previous_control = nullptr, *next_control = nullptr, *delete_control = nullptr,
              *open_control = nullptr;
};
