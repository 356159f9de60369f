// league_options_menus.h - what the league options page's holder menus and
// its functions view hold for a league, as plain rows: the "Selected
// League" list, the "Import/Export", "Colors & Graphics", "Functions" and
// "Add Minor League" menus with their enabling, and the three columns of
// the functions view. The page turns the rows into widgets.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class LEAGUE;
class WORLD;

struct SETUP_MENU_ITEM {
    std::string caption;
    int32_t command = 0;
    intptr_t value = 0;        // the item's extra (the league id of 516)
    bool separator = false;    // a separator goes before it
    bool enabled = true;
    bool to_callback = false;  // the page's widget callback, not its command handler
};

// Command ids of the menus and the functions view that the page itself
// answers (the others are the league functions' and other Parts').
constexpr int32_t SETUP_SELECT_LEAGUE_COMMAND = 516;
constexpr int32_t SETUP_LEAGUE_COLORS_ID = 90134;

// Who is asking: the current human manager's full name and rights, and
// whether the developer tools are on.
struct SETUP_MENU_CONTEXT {
    std::string manager_name;
    bool is_commissioner = false;
    bool developer_tools = false;
    bool schedule_editor = false;   // the schedule editor page can be made
};

// The leagues not deleted, by level, then by average overall rating
// (higher first); each top league (no parent, no fed league) followed by
// the leagues that name it, indented; a separator before a top league
// that follows a minor one.
std::vector<SETUP_MENU_ITEM> selected_league_menu_items(const WORLD &world);
std::vector<SETUP_MENU_ITEM> import_export_menu_items();
std::vector<SETUP_MENU_ITEM> colors_menu_items(const LEAGUE &league);
std::vector<SETUP_MENU_ITEM> functions_menu_items(const LEAGUE &league, const SETUP_MENU_CONTEXT &context);
std::vector<SETUP_MENU_ITEM> minor_league_menu_items();

// The league may change its structure, expand, or schedule its inaugural
// draft now.
bool league_structure_editable(const LEAGUE &league);
bool league_can_expand(const LEAGUE &league);
bool league_can_schedule_inaugural_draft(const LEAGUE &league);

// A row of the functions view.
enum class FUNCTION_ROW_KIND : uint8_t { HEADER, BUTTON, NOTE, BLANK };
struct FUNCTION_ROW {
    FUNCTION_ROW_KIND kind = FUNCTION_ROW_KIND::BLANK;
    std::string text;
    int32_t command = 0;
    bool enabled = true;
};
// Left, middle and right column.
std::array<std::vector<FUNCTION_ROW>, 3> functions_view_columns(const LEAGUE &league,
                                                                const SETUP_MENU_CONTEXT &context);
