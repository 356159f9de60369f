// coach_list_panel.h - COACH_LIST_PANEL, the one staff table of the game:
// managers, coaches, scouts and trainers of a list a page hands it, in a
// sortable TABLE with saved views and filters, the occupation menu in the
// table's title bar and the "Report" menu in the panel frame's holder row.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <utility>

#include "platform/ptr_array.h"
#include "ui/toolkit/screen_object.h"

class COACH;
class COACH_FILTER_DIALOG;
class DATA_DEVICE;
class PANEL_FRAME;
class TABLE;
class TABLE_FILTER;
class TABLE_FILTER_CONDITION;
class WM_MENU;

// List kinds.
constexpr uint8_t COACH_LIST_ALL_COACHES = 1;
constexpr uint8_t COACH_LIST_TEAM_COACHES = 2;
constexpr uint8_t COACH_LIST_SEARCH = 3;
constexpr uint8_t COACH_LIST_SEARCH_2 = 4;

// Above these counts a list gets a page selector: always, and with the
// preference "Page selectors".
constexpr int32_t COACH_LIST_PAGED_LIMIT = 1000;
constexpr int32_t COACH_LIST_PAGED_LIMIT_WITH_SELECTORS = 400;
constexpr int16_t COACH_LIST_ROW_HEIGHT = 20;

// The menus' commands.
constexpr intptr_t COACH_LIST_FILTER_CANCEL = 1, COACH_LIST_FILTER_OK = 2;
constexpr intptr_t COACH_LIST_WRITE_REPORT = 50, COACH_LIST_OPEN_REPORT = 51;
constexpr intptr_t COACH_LIST_OCCUPATION = 850;   // + the coach type; up to 949

// The coach type every coach list shows (0 all, else a type of
// get_coach_type_text); set by the occupation menu, kept for the run.
extern int32_t preferred_coach_occupation;

class COACH_LIST_PANEL : public WM_SCREEN_OBJECT {
public:
    // The panel sits at 0, 0 of its parent, right + 1 wide and bottom + 1
    // high. The coaches are the caller's and are never changed.
    COACH_LIST_PANEL(int right, int bottom, uint8_t kind, const PTRARRAY &coaches,
                     int32_t caller_value, PANEL_FRAME *frame);
    ~COACH_LIST_PANEL() override;

    // The panel keeps the size it was built with.
    void resize(int, int, bool) override {}

    void create_individual_holder_area_menu();
    void update_occupation_caption();
    void create_occupation_menu();
    void clear_empty_filter();
    // Rebuilds the listed coaches from the source coaches.
    void filter_coaches(const TABLE_FILTER &filter);
    // Fills the table's rows first to last (indexes of the listed coaches).
    void create_coach_list(TABLE *list_table, int32_t first, int32_t last);
    void sort_coach_list(int column_id, uint8_t direction);

    const std::string &get_upper_title() const { return upper_title; }
    const std::string &get_lower_title() const { return lower_title; }

    static int table_callback(TABLE *table, int32_t event, int32_t first, int32_t last,
                              void *panel, DATA_DEVICE *file, WM_MENU *menu);
    static int handle_callback(WM_SCREEN_OBJECT *source, intptr_t panel, intptr_t command);

    TABLE *table = nullptr;
    uint8_t kind = 0;
    int32_t caller_value = 0;
    PANEL_FRAME *panel_frame = nullptr;
    const PTRARRAY *source_coaches = nullptr;
    PTRARRAY listed_coaches;   // COACH pointers, not owned
    WM_MENU *occupation_menu = nullptr;
    WM_MENU *report_menu = nullptr;
    COACH_FILTER_DIALOG *filter_dialog = nullptr;

private:
    bool condition_met(const COACH &coach, const TABLE_FILTER_CONDITION &condition, int32_t index);
    void report_once(int32_t condition_index, const std::string &message);
    // A cell of the catalogue; null with no_cell set for another column.
    WM_SCREEN_OBJECT *create_cell(const COACH &coach, int id, bool highlighted, bool *no_cell);
    void align_heading(int16_t position, const WM_SCREEN_OBJECT *cell);
    void customize_filter();
    int write_report(bool open_in_browser);

    std::set<std::pair<int32_t, std::string>> reported;
    std::string upper_title, lower_title;
};

// The caption's occupation: the long coach type text of the types the menu
// offers, empty for any other.
const char *coach_occupation_caption(int32_t occupation);
