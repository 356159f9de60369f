// skin_names.h - every name the program looks up in its skin. The default
// skin must hold each of them; add a name here when a page starts using it.
#pragma once

inline constexpr const char *SKIN_STYLE_SET_NAMES[] = {
    "default",   "label",        "label_muted", "title",        "heading",
    "button",    "button_accent", "check_box",  "text_edit",    "grid",
    "grid_header", "menu",       "menu_item",   "dialog",       "dialog_title",
    "progress_bar", "scrollbar", "tooltip",     "hyperlink",    "upper_area",
    "lower_area", "page",        "badge",
    "DIALOG_TITLE", "DIALOG_BACKGROUND", "DIALOG_MESSAGE", "DIALOG_BUTTON_NEGATIVE_ACTION",
    "DIALOG_BUTTON_POSITIVE_ACTION", "DIALOG_BUTTON_OTHER_ACTION"};

inline constexpr const char *SKIN_CONSTANT_NAMES[] = {
    "UPPER_AREA_HEIGHT", "LOWER_AREA_HEIGHT", "DIALOG_TITLE_HEIGHT", "BUTTON_HEIGHT",
    "GRID_ROW_HEIGHT",   "SCROLLBAR_WIDTH",   "EDGE_GAP",            "MENU_ITEM_HEIGHT",
    "TEXT_EDIT_HEIGHT", "MESSAGE_BOX_WIDTH", "MESSAGE_BOX_HEIGHT"};

inline constexpr const char *SKIN_COLOUR_NAMES[] = {
    "TEXT",        "TEXT_MUTED", "PANEL",    "BACKGROUND", "BORDER",  "ACCENT",
    "ACCENT_LIGHT", "ACCENT_DARK", "ACCENT_TEXT", "LINK",   "POSITIVE", "NEGATIVE",
    "WARNING",     "GRID_ALTERNATE",
    "TEAM_COLOR_RED_1", "TEAM_COLOR_BLACK", "TEAM_COLOR_BLUE_1", "TEAM_COLOR_WHITE",
    "TEAM_COLOR_BLUE_2", "TEAM_COLOR_BLUE_3", "TEAM_COLOR_CYAN_1", "TEAM_COLOR_CYAN_2",
    "TEAM_COLOR_GREEN_1", "TEAM_COLOR_GREEN_2", "TEAM_COLOR_PURPLE_1", "TEAM_COLOR_RED_2",
    "TEAM_COLOR_RED_3", "TEAM_COLOR_RED_4", "TEAM_COLOR_ORANGE_1", "TEAM_COLOR_YELLOW_1",
    "TEAM_COLOR_YELLOW_2", "TEAM_COLOR_GOLD_1", "TEAM_COLOR_SILVER_1"};

inline constexpr const char *SKIN_IMAGE_NAMES[] = {
    "MENU_ARROW_RIGHT", "MENU_ARROW_LEFT", "MENU_ARROW_UP", "MENU_ARROW_DOWN", "CHECK_MARK",
    "BACKGROUND"};

// Fonts the style sets name, and those generated logos are lettered in.
inline constexpr const char *SKIN_FONT_NAMES[] = {"DejaVuSans", "DejaVuSans-Bold", "amaze", "ball",
                                                  "gothic",     "college",         "bold",  "vera"};

inline constexpr const char *DEFAULT_SKIN_NAME = "default";
