#!/usr/bin/python3
"""Writes the program's default skin into data/skins/default: the style
sets, constants, colours and image lists, and draws every image (frame
pieces, arrows, check marks) with Pillow. Run it again after a change; the
output is deterministic.

The look: dark text on light, warm-grey panels, one blue accent."""
import math
import os
import sys

from PIL import Image, ImageDraw

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'data', 'skins', 'default')

TEXT = (0x22, 0x26, 0x2B)
MUTED = (0x5B, 0x64, 0x70)
PANEL = (0xF6, 0xF4, 0xEF)
BACKGROUND = (0xE4, 0xE6, 0xE9)
BORDER = (0xB4, 0xBA, 0xC2)
WHITE = (0xFF, 0xFF, 0xFF)
ACCENT = (0x2F, 0x6F, 0x9F)
ACCENT_LIGHT = (0xDC, 0xE8, 0xF2)
ACCENT_DARK = (0x24, 0x57, 0x7E)
TOOLTIP = (0xFF, 0xF8, 0xDC)


def hexc(rgb, alpha=255):
    if len(rgb) == 4:   # a colour with its own alpha
        alpha = rgb[3]
    return '#%02X%02X%02X%02X' % (alpha, rgb[0], rgb[1], rgb[2])


COLOURS = {
    'TEXT': TEXT, 'TEXT_MUTED': MUTED, 'PANEL': PANEL, 'BACKGROUND': BACKGROUND,
    'BORDER': BORDER, 'ACCENT': ACCENT, 'ACCENT_LIGHT': ACCENT_LIGHT,
    'ACCENT_DARK': ACCENT_DARK, 'ACCENT_TEXT': WHITE, 'LINK': ACCENT,
    'POSITIVE': (0x2E, 0x7D, 0x4F), 'NEGATIVE': (0xA8, 0x3A, 0x32),
    'WARNING': (0x9A, 0x6B, 0x12), 'GRID_ALTERNATE': (0xEE, 0xEF, 0xF1),
    # The two All-Star teams: red on black, blue on white.
    'TEAM_COLOR_RED_1': (0xB0, 0x24, 0x2E), 'TEAM_COLOR_BLACK': (0x14, 0x14, 0x16),
    'TEAM_COLOR_BLUE_1': (0x1F, 0x4E, 0x9A), 'TEAM_COLOR_WHITE': (0xFF, 0xFF, 0xFF),
    # The rest of the nineteen team colours generated teams draw from; each
    # distinct, so a background picks one text colour list.
    'TEAM_COLOR_BLUE_2': (0x12, 0x2C, 0x5E), 'TEAM_COLOR_BLUE_3': (0x0A, 0x1A, 0x3A),
    'TEAM_COLOR_CYAN_1': (0x2A, 0x9D, 0xB8), 'TEAM_COLOR_CYAN_2': (0x0F, 0x6E, 0x7E),
    'TEAM_COLOR_GREEN_1': (0x1E, 0x6B, 0x3A), 'TEAM_COLOR_GREEN_2': (0x0E, 0x40, 0x24),
    'TEAM_COLOR_PURPLE_1': (0x4F, 0x2A, 0x7C), 'TEAM_COLOR_RED_2': (0xD0, 0x31, 0x2D),
    'TEAM_COLOR_RED_3': (0x8C, 0x1C, 0x24), 'TEAM_COLOR_RED_4': (0x6A, 0x12, 0x1E),
    'TEAM_COLOR_ORANGE_1': (0xE0, 0x6A, 0x1B), 'TEAM_COLOR_YELLOW_1': (0xF4, 0xD0, 0x3F),
    'TEAM_COLOR_YELLOW_2': (0xE8, 0xB8, 0x1C), 'TEAM_COLOR_GOLD_1': (0xB8, 0x92, 0x3A),
    'TEAM_COLOR_SILVER_1': (0xA8, 0xAD, 0xB4),
}

CONSTANTS = {
    'UPPER_AREA_HEIGHT': 48, 'LOWER_AREA_HEIGHT': 28, 'DIALOG_TITLE_HEIGHT': 28,
    'BUTTON_HEIGHT': 26, 'GRID_ROW_HEIGHT': 22, 'SCROLLBAR_WIDTH': 14, 'EDGE_GAP': 8,
    'MENU_ITEM_HEIGHT': 24, 'TEXT_EDIT_HEIGHT': 24, 'MESSAGE_BOX_WIDTH': 420,
    'MESSAGE_BOX_HEIGHT': 160, 'TABLE_DEFAULT_ROW_HEIGHT': 20, 'PAGE_SELECTOR_HEIGHT': 22,
    'PAGE_SELECTOR_BUTTON_WIDTH': 24, 'PAGE_SELECTOR_PAGE_WIDTH': 48,
    'PANEL_FRAME_TITLE_HEIGHT': 26, 'PANEL_FRAME_TAB_HEIGHT': 24, 'PANEL_FRAME_HOLDER_HEIGHT': 30,
    'DIALOG_DEFAULT_CONTROL_WIDTH': 140, 'DIALOG_DEFAULT_CONTROL_HEIGHT': 24,
    'TABLE_VIEW_COLUMNS_DIALOG_WIDTH': 460, 'TABLE_VIEW_COLUMNS_DIALOG_HEIGHT': 360,
    'TABLE_VIEW_COLUMNS_DIALOG_WIDTH_MEDIUM': 620, 'TABLE_VIEW_COLUMNS_DIALOG_HEIGHT_MEDIUM': 440,
    'TABLE_VIEW_COLUMNS_DIALOG_WIDTH_LARGE': 800, 'TABLE_VIEW_COLUMNS_DIALOG_HEIGHT_LARGE': 540,
    'TABLE_VIEWS_DIALOG_WIDTH': 360, 'TABLE_VIEWS_DIALOG_HEIGHT': 320,
    'TABLE_FILTERS_DIALOG_WIDTH': 360, 'TABLE_FILTERS_DIALOG_HEIGHT': 320,
    # The player filter dialogs; src/ui/game/kvrn_style_sets.h holds the same
    # values for a skin that lacks them.
    'PLAYER_FILTER_DIALOG_WIDTH': 800, 'PLAYER_FILTER_DIALOG_HEIGHT': 500,
    'PLAYER_FILTER_DIALOG_NUMBER_OF_ROWS': 10,
    'BOOKMARKS_DIALOG_WIDTH': 400, 'BOOKMARKS_DIALOG_HEIGHT': 400,
    'BOOKMARKS_DIALOG_NUMBER_OF_COLUMNS': 2, 'BOOKMARKS_DIALOG_NUMBER_OF_ROWS': 10,
    'SELECT_FILE_DIALOG_WIDTH': 720,
    'PREFERENCES_DIALOG_WIDTH': 760, 'PREFERENCES_DIALOG_HEIGHT': 720,
}


def coach_filter_constants():
    # The coach attribute dialog: its 14 boxes in two columns of 7, at a
    # size that gives each a row of text. Only it reads the
    # ATTRIBUTE_PLAYER_FILTER_DIALOG sizes; the player one is 800 x 500.
    return {'ATTRIBUTE_PLAYER_FILTER_DIALOG_WIDTH': 640,
            'ATTRIBUTE_PLAYER_FILTER_DIALOG_HEIGHT': 340,
            'ATTRIBUTE_COACH_FILTER_DIALOG_NUMBER_OF_COLUMNS': 2,
            'ATTRIBUTE_COACH_FILTER_DIALOG_NUMBER_OF_ROWS': 7}


CONSTANTS.update(coach_filter_constants())
# The margin round a profile box's picture.
CONSTANTS['PROFILE_PANEL_PICTURE_IMAGE_BORDER_SIZE'] = 4

# Liberation Sans: Arial's widths, which the pages' boxes were laid out for
# (DejaVu Sans is wider and cut their texts). SIL OFL 1.1, LICENSE-Liberation.txt.
SANS, BOLD = 'LiberationSans-Regular', 'LiberationSans-Bold'

# name: settings. Colours by role; every style gets the skin's font.
STYLES = {
    'default': dict(fg=TEXT, bg=PANEL, font=SANS, size=(14, 16), flags=['left_justify_text']),
    'label': dict(fg=TEXT, font=SANS, size=(14, 16), flags=['left_justify_text']),
    'label_muted': dict(fg=MUTED, font=SANS, size=(13, 15), flags=['left_justify_text']),
    'title': dict(fg=TEXT, font=BOLD, size=(18, 21), flags=['left_justify_text']),
    'heading': dict(fg=TEXT, font=BOLD, size=(15, 17), flags=['left_justify_text']),
    'button': dict(fg=TEXT, bg=WHITE, over=ACCENT_LIGHT, active=ACCENT, active_text=WHITE,
                   disabled_text=BORDER, font=SANS, size=(14, 16), frame='button',
                   flags=['draw_border'], gaps=(10, 10, 4, 4)),
    'button_accent': dict(fg=WHITE, bg=ACCENT, over=ACCENT_DARK, active=ACCENT_DARK,
                          active_text=WHITE, font=BOLD, size=(14, 16), frame='button_accent',
                          gaps=(10, 10, 4, 4)),
    'check_box': dict(fg=TEXT, bg=WHITE, highlight=ACCENT, font=SANS, size=(14, 16),
                      image='check_box', flags=['icon_left', 'left_justify_text']),
    'text_edit': dict(fg=TEXT, bg=WHITE, highlight=ACCENT_LIGHT, highlight_text=TEXT,
                      font=SANS, size=(14, 16), flags=['draw_border', 'indent_border',
                                                       'left_justify_text'],
                      gaps=(4, 4, 2, 2)),
    'grid': dict(fg=TEXT, bg=WHITE, highlight=ACCENT_LIGHT, highlight_text=TEXT,
                 font=SANS, size=(13, 15), ext=['grid_two_tone', 'grid_type_lines'],
                 cells=(4, 4, 2, 2), two_tone=8, grid_scrollbar=14),
    'grid_header': dict(fg=TEXT, bg=BACKGROUND, font=BOLD, size=(13, 15),
                        ext=['grid_fix_top_row'], cells=(4, 4, 2, 2)),
    'menu': dict(fg=TEXT, bg=WHITE, over=ACCENT_LIGHT, font=SANS, size=(14, 16),
                 frame='panel', flags=['draw_border']),
    'menu_item': dict(fg=TEXT, over=ACCENT_LIGHT, over_text=TEXT, font=SANS, size=(14, 16),
                      flags=['left_justify_text'], gaps=(8, 8, 2, 2)),
    'dialog': dict(fg=TEXT, bg=PANEL, font=SANS, size=(14, 16), frame='panel',
                   flags=['draw_border'], gaps=(8, 8, 8, 8)),
    'dialog_title': dict(fg=WHITE, bg=ACCENT, font=BOLD, size=(15, 17),
                         flags=['left_justify_text'], gaps=(8, 8, 4, 4)),
    'progress_bar': dict(fg=TEXT, bg=WHITE, active=ACCENT, font=SANS, size=(13, 15),
                         frame='bar', ext=['pb_position_text_on_bar']),
    'scrollbar': dict(fg=BORDER, bg=BACKGROUND, active=ACCENT, ext=['sb_with_buttons'],
                      font=SANS, size=(12, 14), slider=14),
    'tooltip': dict(fg=TEXT, bg=TOOLTIP, font=SANS, size=(13, 15), flags=['draw_border']),
    'hyperlink': dict(fg=ACCENT, over_text=ACCENT_DARK, underline=ACCENT, font=SANS,
                      size=(14, 16), flags=['left_justify_text']),
    'upper_area': dict(fg=TEXT, bg=PANEL, font=BOLD, size=(15, 17), frame='tab'),
    'lower_area': dict(fg=MUTED, bg=BACKGROUND, font=SANS, size=(13, 15)),
    'page': dict(fg=TEXT, bg=BACKGROUND, font=SANS, size=(14, 16)),
    'badge': dict(fg=WHITE, bg=ACCENT, font=BOLD, size=(12, 14), frame='badge'),
}

# The list tables: headings by place, size and kind, cells by rating grade,
# and the page selector and panel frame around them.
GRADE_COLOURS = {'NO': MUTED, 'VERY_LOW': (0xB0, 0x30, 0x2A), 'LOW': (0xC8, 0x70, 0x20),
                 'MEDIUM': TEXT, 'HIGH': (0x2E, 0x7D, 0x3A), 'VERY_HIGH': (0x1B, 0x5E, 0x9E)}


def table_styles():
    styles = {}
    for position in ('ONLY', 'FIRST', 'MIDDLE', 'LAST'):
        for small, size in (('', (13, 15)), ('_SMALL', (11, 13))):
            base = 'TABLE_HEADING_%s%s' % (position, small)
            styles[base] = dict(fg=TEXT, bg=BACKGROUND, over=ACCENT_LIGHT, font=BOLD, size=size,
                                flags=['left_justify_text'], gaps=(4, 4, 2, 2))
            styles[base + '_SORTING'] = dict(fg=WHITE, bg=ACCENT, over=ACCENT_DARK, font=BOLD,
                                             size=size, flags=['left_justify_text'],
                                             gaps=(4, 4, 2, 2))
            styles[base + '_NON_SORTABLE'] = dict(fg=MUTED, bg=BACKGROUND, font=BOLD, size=size,
                                                  flags=['left_justify_text'], gaps=(4, 4, 2, 2))
    for grade, colour in GRADE_COLOURS.items():
        styles['TABLE_CELL_%s_VALUE' % grade] = dict(fg=colour, font=SANS, size=(13, 15),
                                                     gaps=(4, 4, 2, 2))
        styles['TABLE_CELL_HIGHLIGHTED_%s_VALUE' % grade] = dict(
            fg=colour, bg=ACCENT_LIGHT, font=BOLD, size=(13, 15), gaps=(4, 4, 2, 2))
    styles.update({
        'BLANK': dict(fg=TEXT, font=SANS, size=(13, 15)),
        'TABLE_BACKGROUND': dict(fg=TEXT, bg=PANEL, font=SANS, size=(13, 15), gaps=(4, 4, 4, 4),
                                 spacing=(4, 4)),
        'TABLE_GRID': dict(fg=TEXT, bg=WHITE, highlight=ACCENT_LIGHT, highlight_text=TEXT,
                           font=SANS, size=(13, 15), ext=['grid_two_tone'],
                           cells=(4, 4, 2, 2), two_tone=8, grid_scrollbar=14),
        'TABLE_SCROLLBAR': dict(fg=BORDER, bg=BACKGROUND, active=ACCENT, ext=['sb_with_buttons'],
                                font=SANS, size=(12, 14), slider=14),
        'TABLE_UPPER_TITLE': dict(fg=TEXT, font=BOLD, size=(14, 16), flags=['left_justify_text'],
                                  gaps=(2, 2, 2, 2)),
        'TABLE_LOWER_TITLE': dict(fg=MUTED, font=SANS, size=(12, 14), flags=['left_justify_text'],
                                  gaps=(2, 2, 2, 2)),
        'PAGE_SELECTOR_BUTTON': dict(fg=TEXT, bg=WHITE, over=ACCENT_LIGHT, disabled_text=BORDER,
                                     font=BOLD, size=(12, 14), flags=['draw_border']),
        'PAGE_SELECTOR_PAGE': dict(fg=TEXT, bg=WHITE, font=BOLD, size=(13, 15),
                                   flags=['draw_border']),
        'PANEL_FRAME_BACKGROUND': dict(fg=TEXT, bg=PANEL, font=SANS, size=(14, 16)),
        'PANEL_FRAME_TITLE': dict(fg=WHITE, bg=ACCENT, font=BOLD, size=(15, 17),
                                  flags=['left_justify_text'], gaps=(8, 8, 4, 4)),
        'PANEL_FRAME_TAB': dict(fg=TEXT, bg=BACKGROUND, over=ACCENT_LIGHT, font=SANS,
                                size=(13, 15)),
        'PANEL_FRAME_TAB_SELECTED': dict(fg=TEXT, bg=PANEL, font=BOLD, size=(13, 15)),
        'PANEL_FRAME_HOLDER': dict(fg=TEXT, bg=BACKGROUND, font=SANS, size=(13, 15)),
    })
    return styles


# The table's menus and the dialogs they open: menu buttons in the bar,
# their popups, and the dialogs' labels, fields, lists and check boxes.
# Dialogs sit on white and warm-white panels: their buttons take a grey-blue
# face and a raised edge on all four sides, so that a white button does not
# vanish into its panel.
BUTTON_FACE = (0xE3, 0xE8, 0xEE)
BUTTON_EDGE = dict(bg=BUTTON_FACE, shading=4, sides=15)
DIALOG_BUTTON = dict(BUTTON_EDGE, fg=TEXT, over=ACCENT_LIGHT, active=ACCENT, active_text=WHITE,
                     disabled_text=BORDER, font=SANS, size=(14, 16), flags=['draw_border'],
                     gaps=(12, 12, 4, 4))


def menu_and_dialog_styles():
    item = dict(fg=TEXT, bg=WHITE, over=ACCENT_LIGHT, over_text=TEXT, disabled_text=BORDER,
                font=SANS, size=(13, 15), flags=['left_justify_text'], gaps=(10, 10, 3, 3))
    alternate = dict(item, bg=(0xF4, 0xF5, 0xF7))
    icon = dict(item, flags=['left_justify_text', 'icon_left'])
    alternate_icon = dict(alternate, flags=['left_justify_text', 'icon_left'])
    arrow = dict(fg=TEXT, bg=BACKGROUND, over=ACCENT_LIGHT, font=SANS, size=(12, 14))
    list_item = dict(fg=TEXT, bg=WHITE, over=ACCENT_LIGHT, font=SANS, size=(13, 15),
                     flags=['left_justify_text'], gaps=(6, 6, 2, 2))
    frame_title = dict(fg=WHITE, bg=ACCENT, font=BOLD, size=(13, 15), flags=['left_justify_text'],
                       gaps=(8, 8, 4, 4))
    return {
        # The live game's title line holds these beside its panel buttons:
        # the buttons' font, so both fit above the tab row.
        'PANEL_BUTTON_MENU': dict(fg=TEXT, bg=WHITE, over=ACCENT_LIGHT, active=ACCENT,
                                  active_text=WHITE, font=BOLD, size=(12, 14),
                                  flags=['draw_border', 'left_justify_text'], gaps=(6, 6, 2, 2)),
        'FLOATING_MENU_POPUP': dict(fg=TEXT, bg=WHITE, font=SANS, size=(13, 15),
                                    flags=['draw_border'], gaps=(2, 2, 2, 2), cells=(0, 0, 3, 3)),
        'FLOATING_MENU_ITEM': item,
        'FLOATING_MENU_ITEM_ALTERNATE': alternate,
        'FLOATING_MENU_ITEM_WITH_ICON': icon,
        'FLOATING_MENU_ITEM_ALTERNATE_WITH_ICON': alternate_icon,
        'FLOATING_MENU_SEPARATOR': dict(fg=BORDER, bg=(0xDD, 0xE0, 0xE4), font=SANS, size=(3, 3)),
        'PANEL_MENU_SCROLL_UP': arrow,
        'PANEL_MENU_SCROLL_DOWN': arrow,
        'DIALOG_LABEL': dict(fg=TEXT, font=SANS, size=(14, 16), flags=['left_justify_text'],
                             gaps=(0, 0, 2, 2)),
        # A sunken line round each field, so that fields on a white grid or
        # on rows next to each other read as fields.
        'DIALOG_TEXT_EDIT': dict(fg=TEXT, bg=WHITE, highlight=ACCENT_LIGHT, highlight_text=TEXT,
                                 font=SANS, size=(14, 16), shading=4,
                                 flags=['draw_border', 'indent_border', 'left_justify_text'],
                                 gaps=(4, 4, 3, 3)),
        'DIALOG_CHECK_BOX': dict(fg=TEXT, bg=WHITE, highlight=ACCENT, disabled_text=MUTED,
                                 font=SANS, size=(13, 15), image='check_box',
                                 flags=['icon_left', 'left_justify_text']),
        'DIALOG_LAYOUT_GRID': dict(fg=TEXT, bg=PANEL, font=SANS, size=(13, 15),
                                   cells=(4, 4, 2, 2), grid_scrollbar=14),
        'DIALOG_LIST_GRID': dict(fg=TEXT, bg=WHITE, highlight=ACCENT_LIGHT, highlight_text=TEXT,
                                 font=SANS, size=(13, 15), ext=['grid_two_tone'],
                                 cells=(0, 0, 0, 0), two_tone=8, grid_scrollbar=14),
        'DIALOG_LIST_SCROLLBAR': dict(fg=BORDER, bg=BACKGROUND, active=ACCENT,
                                      ext=['sb_with_buttons'], font=SANS, size=(12, 14),
                                      slider=14),
        'DIALOG_LIST_ITEM': list_item,
        'DIALOG_LIST_ITEM_HIGHLIGHTED': dict(list_item, fg=WHITE, bg=ACCENT, over=ACCENT_DARK,
                                             font=BOLD),
        'DIALOG_BUTTON_NORMAL': DIALOG_BUTTON,
        # Disabled (a list the computer sets), it greys its entry.
        'DIALOG_LIST_BOX_READOUT': dict(fg=TEXT, bg=WHITE, over=ACCENT_LIGHT, disabled=BACKGROUND,
                                        disabled_text=MUTED, font=SANS, size=(13, 15),
                                        flags=['draw_border', 'left_justify_text'],
                                        gaps=(6, 6, 2, 2)),
        'DIALOG_LIST_BOX_POPUP': dict(fg=TEXT, bg=WHITE, font=SANS, size=(13, 15),
                                      flags=['draw_border'], gaps=(2, 2, 2, 2),
                                      cells=(0, 0, 3, 3)),
        'DIALOG_LIST_BOX_ITEM': item,
        'DIALOG_LIST_BOX_ITEM_ALTERNATE': alternate,
        'DIALOG_LIST_BOX_SCROLL_UP': arrow,
        'DIALOG_LIST_BOX_SCROLL_DOWN': arrow,
        # The filter dialogs: their menus, buttons, condition grid and the
        # highlighted look of the rows of an "Or" group.
        'DIALOG_MENU_BUTTON': dict(DIALOG_BUTTON, font=BOLD, size=(13, 15), gaps=(10, 10, 3, 3)),
        'DIALOG_MENU_POPUP': dict(fg=TEXT, bg=WHITE, font=SANS, size=(13, 15),
                                  flags=['draw_border'], gaps=(2, 2, 2, 2), cells=(0, 0, 3, 3)),
        'DIALOG_MENU_ITEM': item,
        'DIALOG_MENU_ITEM_ALTERNATE': alternate,
        'DIALOG_MENU_ITEM_WITH_ICON': icon,
        'DIALOG_MENU_ITEM_ALTERNATE_WITH_ICON': alternate_icon,
        'DIALOG_BUTTON': DIALOG_BUTTON,
        # The file chooser: its toolbar menus, greyed rows, path line, and
        # the title rows of the template and load lists.
        'DIALOG_BUTTON_NORMAL_MENU': dict(DIALOG_BUTTON, flags=['draw_border', 'icon_right']),
        'DIALOG_MENU_SEPARATOR': dict(fg=BORDER, bg=(0xDD, 0xE0, 0xE4), font=SANS, size=(3, 3)),
        'DIALOG_MENU_SCROLL_UP': arrow,
        'DIALOG_MENU_SCROLL_DOWN': arrow,
        'DIALOG_LIST_ITEM_GREYED_OUT': dict(list_item, fg=BORDER),
        'DIALOG_LABEL_LEFT_ALIGNED': dict(fg=TEXT, font=SANS, size=(13, 15),
                                          flags=['left_justify_text'], gaps=(0, 0, 2, 2)),
        'DIALOG_BUTTON_NO_BORDER': dict(fg=TEXT, over=ACCENT_LIGHT, active=ACCENT,
                                        active_text=WHITE, disabled_text=BORDER, font=BOLD,
                                        size=(15, 17), gaps=(0, 0, 0, 0)),
        'DIALOG_LIST_GRID_BIG_BORDER': dict(fg=TEXT, bg=WHITE, highlight=ACCENT_LIGHT,
                                            highlight_text=TEXT, font=SANS, size=(13, 15),
                                            flags=['draw_border'], ext=['grid_two_tone'],
                                            cells=(2, 2, 3, 3), two_tone=8, grid_scrollbar=14),
        'DIALOG_LABEL_CENTRE_ALIGNED': dict(fg=TEXT, font=SANS, size=(13, 15), gaps=(0, 0, 2, 2)),
        'DIALOG_LIST_BOX_READOUT_HIGHLIGHTED': dict(fg=TEXT, bg=ACCENT_LIGHT, over=WHITE,
                                                    font=BOLD, size=(13, 15),
                                                    flags=['draw_border', 'left_justify_text'],
                                                    gaps=(6, 6, 2, 2)),
        'DIALOG_LIST_BOX_READOUT_WITH_ICON': dict(fg=TEXT, bg=WHITE, over=ACCENT_LIGHT, font=SANS,
                                                  size=(13, 15),
                                                  flags=['draw_border', 'left_justify_text',
                                                         'icon_left'], gaps=(6, 6, 2, 2)),
        'DIALOG_LIST_BOX_READOUT_WITH_ICON_HIGHLIGHTED': dict(
            fg=TEXT, bg=ACCENT_LIGHT, over=WHITE, font=BOLD, size=(13, 15),
            flags=['draw_border', 'left_justify_text', 'icon_left'], gaps=(6, 6, 2, 2)),
        'DIALOG_LIST_BOX_ITEM_WITH_ICON': icon,
        'DIALOG_LIST_BOX_ITEM_ALTERNATE_WITH_ICON': alternate_icon,
        'DIALOG_TEXT_EDIT_HIGHLIGHTED': dict(fg=TEXT, bg=ACCENT_LIGHT, highlight=WHITE,
                                             highlight_text=TEXT, font=BOLD, size=(14, 16),
                                             flags=['draw_border', 'indent_border',
                                                    'left_justify_text'], gaps=(4, 4, 3, 3)),
        # The panel frame inside dialogs (style prefix "DIALOG").
        'DIALOG_PANEL_FRAME_BACKGROUND': dict(fg=TEXT, bg=PANEL, font=SANS, size=(13, 15),
                                              flags=['draw_border']),
        'DIALOG_PANEL_FRAME_TITLE': frame_title,
        'DIALOG_PANEL_FRAME_TAB': dict(fg=TEXT, bg=BACKGROUND, over=ACCENT_LIGHT, font=SANS,
                                       size=(12, 14)),
        'DIALOG_PANEL_FRAME_TAB_SELECTED': dict(fg=TEXT, bg=PANEL, font=BOLD, size=(12, 14)),
        'DIALOG_PANEL_FRAME_HOLDER': dict(fg=TEXT, bg=BACKGROUND, font=SANS, size=(13, 15)),
    }


# The live game screen: its frame's buttons and menu, the bottom bar, the
# recap editor, the profile labels and the play-by-play text.
GAME_BAR = (0x1E, 0x2A, 0x36)


def live_game_styles():
    button = dict(fg=TEXT, bg=WHITE, over=ACCENT_LIGHT, active=ACCENT, active_text=WHITE,
                  disabled_text=BORDER, font=BOLD, size=(12, 14), flags=['draw_border'],
                  gaps=(6, 6, 2, 2))
    check = dict(fg=TEXT, bg=WHITE, highlight=ACCENT, font=SANS, size=(13, 15),
                 image='check_box', flags=['icon_left', 'left_justify_text'])
    return {
        'PANEL_BUTTON': button,
        'PANEL_MENU_POPUP': dict(fg=TEXT, bg=WHITE, font=SANS, size=(13, 15), frame='panel',
                                 flags=['draw_border']),
        'PANEL_MENU_ITEM': dict(fg=TEXT, bg=WHITE, over=ACCENT_LIGHT, over_text=TEXT, disabled_text=BORDER,
                                font=SANS, size=(13, 15), flags=['left_justify_text'], gaps=(8, 8, 2, 2)),
        'PANEL_MENU_ITEM_ALTERNATE': dict(fg=TEXT, bg=(0xEE, 0xEF, 0xF1), over=ACCENT_LIGHT,
                                          over_text=TEXT, disabled_text=BORDER, font=SANS, size=(13, 15),
                                          flags=['left_justify_text'], gaps=(8, 8, 2, 2)),
        'PANEL_MENU_SEPARATOR': dict(fg=BORDER, bg=WHITE, font=SANS, size=(6, 6)),
        # The team page's organisation menu: each team beside its logo.
        'PANEL_MENU_ITEM_WITH_ICON': dict(fg=TEXT, bg=WHITE, over=ACCENT_LIGHT, over_text=TEXT, font=SANS,
                                          size=(13, 15), flags=['left_justify_text', 'icon_left'],
                                          gaps=(8, 8, 2, 2)),
        'PANEL_MENU_ITEM_ALTERNATE_WITH_ICON': dict(fg=TEXT, bg=(0xEE, 0xEF, 0xF1), over=ACCENT_LIGHT,
                                                    over_text=TEXT, font=SANS, size=(13, 15),
                                                    flags=['left_justify_text', 'icon_left'],
                                                    gaps=(8, 8, 2, 2)),
        'GAME_CHECK_BOX': check,
        'GAME_SCREEN_BOTTOM_BAR': dict(fg=WHITE, bg=GAME_BAR, font=SANS, size=(12, 14)),
        'GAME_SCREEN_BOTTOM_BUTTON': dict(fg=WHITE, bg=ACCENT, over=ACCENT_DARK, active=ACCENT_DARK,
                                          active_text=WHITE, font=BOLD, size=(11, 13),
                                          gaps=(6, 6, 1, 1)),
        'VERDANA_BLUE_BOLD': dict(fg=ACCENT, font=BOLD, size=(13, 15),
                                  flags=['left_justify_text']),
        # White on the dark live pages; its shadow carries it on the light
        # ones (the manager's task heading).
        'VERDANA_WHITE_BIG_BOLD': dict(fg=WHITE, font=BOLD, size=(18, 21),
                                       flags=['left_justify_text', 'shadow_text']),
        'BOX_STATS': dict(fg=TEXT, bg=WHITE, font=SANS, size=(12, 14), flags=['draw_border']),
        'BOX_STATS_TITLE': dict(fg=TEXT, font=BOLD, size=(13, 15), flags=['left_justify_text']),
        'GRID_DEFAULT_FIXED_TOP': dict(fg=TEXT, bg=WHITE, font=SANS, size=(13, 15),
                                       ext=['grid_fix_top_row'], cells=(4, 4, 2, 2)),
        'GRID_TITLE_LEFT': dict(fg=TEXT, font=BOLD, size=(13, 15), flags=['left_justify_text'],
                                gaps=(4, 4, 2, 2)),
        'GRID_TITLE': dict(fg=TEXT, font=BOLD, size=(13, 15), gaps=(4, 4, 2, 2)),
        'PANEL_PROFILE_LABEL': dict(fg=MUTED, font=BOLD, size=(12, 14),
                                    flags=['left_justify_text'], gaps=(4, 4, 2, 2)),
        'HTML_INPUT': dict(fg=TEXT, bg=WHITE, font=SANS, size=(13, 15), flags=['draw_border']),
        'PBP_TEXT': dict(fg=TEXT, font=SANS, size=(13, 15), flags=['left_justify_text']),
        'WHITE_BACKGROUND': dict(fg=TEXT, bg=WHITE, font=SANS, size=(13, 15)),
        'LIGHT_GREY_BACKGROUND': dict(fg=TEXT, bg=(0xF0, 0xF1, 0xF3), font=SANS, size=(13, 15)),
    }


# The player lists: plain and highlighted cells, the name colours, the
# mass-select box, the panel's background and the star panels' entry.
NAME_COLOURS = {'RED': (0xB0, 0x30, 0x2A), 'ORANGE': (0xD0, 0x70, 0x10),
                'GREEN': (0x2E, 0x7D, 0x3A), 'YELLOW': (0xA8, 0x8A, 0x00)}


def player_list_styles():
    cell = dict(fg=TEXT, font=SANS, size=(13, 15), flags=['left_justify_text'], gaps=(4, 4, 2, 2))
    lit = dict(cell, bg=ACCENT_LIGHT, font=BOLD)
    button = dict(cell, fg=ACCENT, over_text=ACCENT_DARK)
    lit_button = dict(button, bg=ACCENT_LIGHT, font=BOLD)
    styles = {
        'TABLE_CELL': cell, 'TABLE_CELL_HIGHLIGHTED': lit,
        'TABLE_CELL_BUTTON': button, 'TABLE_CELL_HIGHLIGHTED_BUTTON': lit_button,
        # The text starts after the icon (a flag before a nation's code), so
        # a narrow column never draws one over the other.
        'TABLE_CELL_WITH_ICON': dict(cell, flags=['left_justify_text', 'icon_left']),
        'TABLE_CELL_WITH_ICON_HIGHLIGHTED': dict(lit, flags=['left_justify_text', 'icon_left']),
        'MASS_SELECT_CHECK_BOX': dict(fg=TEXT, font=SANS, size=(13, 15), image='check_box',
                                      flags=['icon_left', 'left_justify_text']),
        'BLUE_BACKGROUND': dict(fg=TEXT, bg=PANEL, font=SANS, size=(13, 15)),
        'GRID_ENTRY': dict(fg=TEXT, font=SANS, size=(13, 15)),
    }
    for name, colour in NAME_COLOURS.items():
        styles['TABLE_CELL_' + name] = dict(button, fg=colour, over_text=colour)
        styles['TABLE_CELL_HIGHLIGHTED_' + name] = dict(lit_button, fg=colour, over_text=colour)
    return styles


# The game dialogs: the title-bar icons, the rows of the multi-field
# dialog, its paragraphs, and the bookmarks grid.
def game_dialog_styles():
    choice = dict(fg=WHITE, bg=ACCENT, over=ACCENT_DARK, active=ACCENT_DARK, active_text=WHITE,
                  disabled_text=BORDER, font=BOLD, size=(14, 16), flags=['draw_border'],
                  gaps=(8, 8, 8, 8))
    icon = dict(fg=WHITE, bg=ACCENT, over=ACCENT_DARK, active=ACCENT_DARK, active_text=WHITE,
                font=BOLD, size=(13, 15), gaps=(0, 0, 0, 0))
    # The message boxes' row of buttons: the one Enter presses stands out
    # in the accent; the others carry the dialogs' button face.
    other = dict(DIALOG_BUTTON, gaps=(12, 12, 5, 5))
    return {
        'DIALOG_BUTTON_POSITIVE_ACTION': dict(fg=WHITE, bg=ACCENT, over=ACCENT_DARK, active=ACCENT_DARK,
                                              active_text=WHITE, disabled_text=BORDER, font=BOLD,
                                              size=(14, 16), frame='button_accent', gaps=(12, 12, 5, 5)),
        'DIALOG_BUTTON_NEGATIVE_ACTION': other,
        'DIALOG_BUTTON_OTHER_ACTION': other,
        'DIALOG_BUTTON_ICON_HELP': icon,
        'DIALOG_BUTTON_ICON_CLOSE': icon,
        'GRID': dict(fg=TEXT, font=SANS, size=(13, 15), flags=['left_justify_text'],
                     gaps=(4, 4, 2, 2)),
        'GRID_DEFAULT_ONLY_USED': dict(fg=TEXT, bg=WHITE, font=SANS, size=(13, 15),
                                       cells=(4, 4, 1, 1)),
        # The getting-started dialog's paragraphs fit their fixed rows.
        'START_DIALOG_TEXT': dict(fg=TEXT, font=SANS, size=(12, 14), flags=['left_justify_text']),
        'GRID_ENTRY_LEFT': dict(fg=TEXT, font=SANS, size=(13, 15), flags=['left_justify_text'],
                                gaps=(2, 2, 0, 0)),
        # The screen-filling dialogs (the league creation wizard) and the
        # wizard's texts, its three big choice buttons and its league preview.
        'FULLSCREEN_DIALOG_TITLE': dict(fg=WHITE, bg=ACCENT_DARK, font=BOLD, size=(16, 18),
                                        flags=['left_justify_text'], gaps=(12, 12, 6, 6)),
        'FULLSCREEN_DIALOG_BACKGROUND': dict(fg=TEXT, bg=PANEL, font=SANS, size=(14, 16),
                                             spacing=(8, 10)),
        'WIZARD': dict(fg=TEXT, font=SANS, size=(14, 16), flags=['left_justify_text']),
        'BLACK': dict(fg=(0, 0, 0), font=SANS, size=(14, 16), flags=['left_justify_text']),
        'WIZARD_HEADING': dict(fg=ACCENT_DARK, font=BOLD, size=(14, 16),
                               flags=['left_justify_text'], gaps=(2, 2, 2, 2)),
        'WIZARD_SMALL': dict(fg=TEXT, font=SANS, size=(11, 13), flags=['left_justify_text'],
                             gaps=(2, 2, 0, 0)),
        'SELECT_MAJOR_LEAGUE_BUTTON': choice,
        'SELECT_FICTIONAL_LEAGUE_BUTTON': dict(choice, bg=(0x2E, 0x7D, 0x4F)),
        'SELECT_HISTORICAL_LEAGUE_BUTTON': dict(choice, bg=(0x8A, 0x5A, 0x2B)),
        # The baseball card browser's three lines above the card: centred,
        # large enough to read as the card's caption.
        'BB_CARD_SCRIPT': dict(fg=ACCENT_DARK, font=BOLD, size=(18, 20), gaps=(0, 0, 2, 2)),
    }


# The framed grids of the pages: the two frames, the grid styles callers
# pass, the value styles of rating cells, the staff list's "Report" button
# and the mail list's status marks.
BEIGE = (0xF3, 0xEC, 0xDC)
BEIGE_DARK = (0xE6, 0xDA, 0xBF)


def grid_builder_styles():
    grid = dict(fg=TEXT, bg=WHITE, highlight=ACCENT_LIGHT, highlight_text=TEXT, font=SANS,
                size=(13, 15), cells=(4, 4, 2, 2), grid_scrollbar=14)
    beige = dict(grid, bg=BEIGE, highlight=BEIGE_DARK)
    styles = {
        'GRID_BACKGROUND': dict(fg=TEXT, bg=WHITE, font=SANS, size=(13, 15), flags=['draw_border']),
        'GRID_BEIGE_BACKGROUND': dict(fg=TEXT, bg=BEIGE, font=SANS, size=(13, 15),
                                      flags=['draw_border']),
        'BEIGE_BACKGROUND': dict(fg=TEXT, bg=BEIGE, font=SANS, size=(13, 15)),
        'GRID_DEFAULT_ROW_HIGHLIGHT': dict(grid, ext=['grid_fix_top_row', 'grid_two_tone',
                                                      'grid_type_lines'], two_tone=8),
        'GRID_DEFAULT_NO_LINES': dict(grid, ext=['grid_fix_top_row']),
        'GRID_LINEUP': dict(grid, ext=['grid_fix_top_row', 'grid_type_lines']),
        'GRID_WHITE': dict(grid, ext=['grid_only_draw_used_lines']),
        'GRID_BEIGE_FIXED_TOP': dict(beige, ext=['grid_fix_top_row']),
        'GRID_BEIGE_ROW_HIGHLIGHT': dict(beige, ext=['grid_fix_top_row', 'grid_two_tone',
                                                     'grid_type_lines'], two_tone=8),
        'GRID_BEIGE_ONLY_USED': dict(beige, ext=['grid_only_draw_used_lines']),
        'PANEL_ACTION_BUTTON': dict(fg=WHITE, bg=ACCENT, over=ACCENT_DARK, active=ACCENT_DARK,
                                    active_text=WHITE, disabled=BACKGROUND, disabled_text=MUTED,
                                    font=BOLD, size=(12, 14),
                                    flags=['draw_border'], gaps=(8, 8, 2, 2)),
    }
    for grade, colour in GRADE_COLOURS.items():
        if grade != 'NO':
            styles['GRID_ENTRY_%s_VALUE' % grade] = dict(fg=colour, font=BOLD, size=(13, 15))
    return styles


def graph_styles():
    """The bar charts: title, labels, the plot and its lines, the bars."""
    black = (0x10, 0x10, 0x10)
    bar = dict(fg=WHITE, font=SANS, size=(11, 13), flags=['draw_border'])
    return {
        'VERDANA_BLACK_BIG_BOLD': dict(fg=black, font=BOLD, size=(15, 17), flags=['left_justify_text']),
        'VERDANA_BLACK_SMALL': dict(fg=black, font=SANS, size=(11, 13), flags=['left_justify_text']),
        'WHITE_TRANSPARENT_BACKGROUND': dict(fg=TEXT, bg=(0xFF, 0xFF, 0xFF, 200), font=SANS, size=(12, 14)),
        'BLACK_BACKGROUND': dict(fg=WHITE, bg=black, font=SANS, size=(12, 14)),
        'BAR_BUTTON': dict(bar, bg=(0x44, 0x55, 0x77), over=(0x77, 0x88, 0xAA)),
        'BAR_BUTTON_GREEN': dict(bar, bg=(0x00, 0x88, 0x00), over=(0x44, 0x99, 0x44)),
        'BAR_BUTTON_RED': dict(bar, bg=(0x88, 0x00, 0x00), over=(0x99, 0x44, 0x44)),
    }


def profile_styles():
    """The profile boxes: title, the graded values, the greyed label and
    the small button."""
    entry = dict(fg=TEXT, font=SANS, size=(12, 14), flags=['left_justify_text'], gaps=(4, 4, 1, 1))
    styles = {
        'PANEL_PROFILE_GRID': dict(fg=TEXT, bg=WHITE, font=SANS, size=(12, 14), cells=(2, 2, 0, 0)),
        'PANEL_PROFILE_TITLE': dict(fg=TEXT, font=BOLD, size=(13, 15), flags=['left_justify_text'],
                                    gaps=(4, 4, 1, 1)),
        'PANEL_PROFILE_ENTRY': dict(entry, over_text=ACCENT_DARK),
        'PANEL_PROFILE_ENTRY_LONG_TEXT': dict(entry, size=(11, 13)),
        'PANEL_PROFILE_ENTRY_POSITIVE_CASH': dict(entry, fg=(0x2E, 0x7D, 0x3A)),
        'PANEL_PROFILE_ENTRY_NEGATIVE_CASH': dict(entry, fg=(0xB0, 0x30, 0x2A)),
        'PANEL_PROFILE_LABEL_GREYED_OUT': dict(fg=BORDER, font=BOLD, size=(12, 14),
                                               flags=['left_justify_text'], gaps=(4, 4, 2, 2)),
        'PANEL_SLIDER': dict(fg=ACCENT, bg=BACKGROUND, active=ACCENT_DARK, font=SANS, size=(12, 14),
                             slider=16),
        'PANEL_BUTTON_SMALL': dict(fg=TEXT, bg=WHITE, over=ACCENT_LIGHT, active=ACCENT, active_text=WHITE,
                                   disabled_text=BORDER, font=BOLD, size=(11, 13), flags=['draw_border'], gaps=(4, 4, 1, 1)),
    }
    for grade, colour in GRADE_COLOURS.items():
        if grade != 'NO':
            styles['PANEL_PROFILE_ENTRY_%s_VALUE' % grade] = dict(entry, fg=colour, font=BOLD)
    return styles


def small_player_list_styles():
    """The compact organisation lists: their title and small cells, and the
    number in a rating bar's box."""
    title = dict(fg=TEXT, font=BOLD, size=(10, 12), gaps=(2, 2, 1, 1))
    small = dict(fg=TEXT, font=SANS, size=(11, 13), flags=['left_justify_text'], gaps=(2, 2, 0, 0))
    return {
        'GRID_TITLE_SMALL': title,
        'GRID_ENTRY_SMALL': small,
        'GRID_ENTRY_SMALL_RIGHT': dict(small, flags=['right_justify_text']),
        'VERDANA_WHITE_RATING_BAR': dict(fg=WHITE, font=BOLD, size=(10, 12), flags=['left_justify_text']),
    }


# A rating bar: 20 segments; the potential is the lighter extension of the
# current part, which is drawn over it.
RATING_BAR_SIZE = (100, 16)
RATING_BAR_SERIES = {'RATING_BAR_': ('rating_bar_', ACCENT),
                     'RATING_BAR_CURRENT_': ('rating_bar_current_', ACCENT),
                     'RATING_BAR_POTENTIAL_': ('rating_bar_potential_', (0x9C, 0xC0, 0xDE))}
SMALL_PLAYER_LIST_IMAGES = {'RATING_BAR_BG': 'rating_bar_bg.png',
                            'RATING_BAR_DIGIT_BG_SMALL': 'rating_bar_digit_bg_small.png',
                            'RATING_BAR_DIGIT_BG_BIG': 'rating_bar_digit_bg_big.png',
                            'LOCK': 'lock.png', 'MINORS_UP': 'minors_up.png',
                            'MINORS_DOWN': 'minors_down.png'}
for _prefix, (_file, _colour) in RATING_BAR_SERIES.items():
    for _n in range(1, 21):
        SMALL_PLAYER_LIST_IMAGES[_prefix + str(_n)] = '%s%d.png' % (_file, _n)


def rating_bar(segments, fill, empty=None):
    width, height = RATING_BAR_SIZE
    image = Image.new('RGBA', RATING_BAR_SIZE, (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    step = width // 20
    for i in range(20):
        colour = fill if i < segments else empty
        if colour:
            draw.rectangle((i * step, 1, i * step + step - 2, height - 2), fill=colour + (255,))
    return image


def draw_small_player_list_images(folder):
    rating_bar(0, None, (0xE2, 0xE5, 0xE9)).save(os.path.join(folder, 'rating_bar_bg.png'))
    for prefix, (file_name, colour) in RATING_BAR_SERIES.items():
        for n in range(1, 21):
            rating_bar(n, colour).save(os.path.join(folder, '%s%d.png' % (file_name, n)))
    for name, width in (('small', 19), ('big', 45)):
        rounded_box((width, 14), ACCENT_DARK, None, 3).save(
            os.path.join(folder, 'rating_bar_digit_bg_%s.png' % name))
    gold, dark = (0xD8, 0xA8, 0x20, 255), (0x60, 0x50, 0x20, 255)

    def lock(d):
        d.arc((16, 4, 47, 38), 180, 360, fill=dark, width=6)
        d.rectangle((16, 20, 22, 30), fill=dark)
        d.rectangle((41, 20, 47, 30), fill=dark)
        d.rounded_rectangle((8, 28, 55, 60), radius=6, fill=gold, outline=dark, width=3)
        d.ellipse((28, 38, 35, 45), fill=dark)

    def minors(up):
        colour = (0x2E, 0x9D, 0x4F, 255) if up else (0xC0, 0x30, 0x2A, 255)

        def draw(d):
            if up:
                d.polygon([(32, 6), (58, 36), (42, 36), (42, 58), (22, 58), (22, 36), (6, 36)], fill=colour)
            else:
                d.polygon([(32, 58), (58, 28), (42, 28), (42, 6), (22, 6), (22, 28), (6, 28)], fill=colour)
        return draw

    smooth(lock).save(os.path.join(folder, 'lock.png'))
    smooth(minors(True)).save(os.path.join(folder, 'minors_up.png'))
    smooth(minors(False)).save(os.path.join(folder, 'minors_down.png'))


def draw_message_status_images(folder):
    """The mail list's marks: a closed envelope, red for a message that
    wants the manager's attention."""
    for name, colour in (('nis_unread', ACCENT), ('nis_unread_high_priority', (0xC0, 0x30, 0x2A))):
        image = Image.new('RGBA', (16, 12), (0, 0, 0, 0))
        draw = ImageDraw.Draw(image)
        draw.rectangle((0, 0, 15, 11), fill=WHITE + (255,), outline=colour + (255,))
        draw.line([(0, 0), (8, 7), (15, 0)], fill=colour + (255,), width=1)
        image.save(os.path.join(folder, name + '.png'))


MESSAGE_STATUS_IMAGES = {'NIS_UNREAD': 'nis_unread.png',
                         'NIS_UNREAD_HIGH_PRIORITY': 'nis_unread_high_priority.png',
                         'PLAYER_TRADING_CARD': 'player_trading_card.png',
                         'TROPHY': 'trophy.png'}


def draw_trophy_image(folder):
    """The champions' trophy, 300 by 400: a gold cup with two handles on a
    stem and a dark two-step base."""
    image = Image.new('RGBA', (300, 400), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    gold, shade, light = (0xD9, 0xA8, 0x32, 255), (0xA8, 0x7A, 0x1E, 255), (0xF5, 0xD7, 0x7A, 255)
    draw.arc((20, 60, 110, 190), 90, 270, fill=shade, width=14)
    draw.arc((190, 60, 280, 190), 270, 90, fill=shade, width=14)
    draw.chord((55, 20, 245, 260), 0, 180, fill=gold)
    draw.rectangle((55, 20, 245, 140), fill=gold)
    draw.ellipse((55, 8, 245, 36), fill=light, outline=shade, width=3)
    draw.polygon([(130, 255), (170, 255), (160, 320), (140, 320)], fill=shade)
    draw.rectangle((95, 320, 205, 345), fill=gold)
    draw.rectangle((75, 345, 225, 390), fill=(0x3A, 0x2A, 0x1A, 255))
    draw.rectangle((110, 357, 190, 378), fill=light)
    draw.line([(90, 50), (90, 180)], fill=light, width=8)
    image.save(os.path.join(folder, 'trophy.png'))


def draw_trading_card_image(folder):
    """The trading card: cream card stock with a rounded gold border and a
    thin inner line, 480 by 180 (the small card shows its top)."""
    image = Image.new('RGBA', (480, 180), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    draw.rounded_rectangle((0, 0, 479, 179), radius=10, fill=(0xF6, 0xF0, 0xDE, 255),
                           outline=(0xC8, 0x9B, 0x3C, 255), width=3)
    draw.rounded_rectangle((6, 6, 473, 173), radius=6, outline=(0xD8, 0xC4, 0x94, 255), width=1)
    image.save(os.path.join(folder, 'player_trading_card.png'))


BROADCAST_PANEL = (0x16, 0x22, 0x30)
BROADCAST_TITLE = (0x24, 0x57, 0x7E)
BROADCAST_GOLD = (0xF2, 0xC9, 0x4C)


def field_view_styles():
    """The broadcast view: dark widgets over the ballpark, white text."""
    small = dict(font=SANS, size=(11, 13))
    size_button = dict(fg=WHITE, disabled_text=MUTED, font=BOLD, size=(11, 13))
    return {
        'WIDGET_BACKGROUND': dict(fg=WHITE, bg=BROADCAST_PANEL, font=SANS, size=(12, 14),
                                  flags=['draw_border']),
        'WIDGET_TITLE': dict(fg=WHITE, font=BOLD, size=(12, 14), flags=['left_justify_text'],
                             gaps=(2, 2, 1, 1)),
        'WIDGET_BUTTON_MINIMIZE': dict(size_button, image='widget_minimize'),
        'WIDGET_BUTTON_MAXIMIZE': dict(size_button, image='widget_maximize'),
        'WIDGET_BUTTON_CLOSE': dict(size_button, image='widget_close'),
        'GREY_BACKGROUND': dict(fg=WHITE, bg=(0x5B, 0x64, 0x70), font=SANS, size=(12, 14)),
        'BLACK_TRANSPARENT_BACKGROUND': dict(fg=WHITE, bg=(0, 0, 0, 150), font=SANS,
                                             size=(12, 14)),
        'VERDANA_WHITE': dict(fg=WHITE, font=SANS, size=(11, 13), flags=['left_justify_text']),
        'VERDANA_WHITE_BP': dict(fg=WHITE, font=BOLD, size=(11, 13)),
        'VERDANA_WHITE_BOLD_SMALL': dict(fg=WHITE, font=BOLD, size=(11, 13)),
        'VERDANA_YELLOW': dict(fg=BROADCAST_GOLD, font=BOLD, size=(12, 14)),
        'GAME_TITLE_BAR_MAIN': dict(fg=WHITE, font=BOLD, size=(15, 18)),
        'GAME_TITLE_BAR_SUB': dict(fg=WHITE, font=SANS, size=(12, 14)),
        'PLAYER_CELL': dict(fg=WHITE, over_text=BROADCAST_GOLD, **small),
        'GRID_BLANK': dict(fg=WHITE, **small),
        'STAT_GRID': dict(fg=WHITE, **small),
        'STAT_GRID_NR': dict(fg=WHITE, **small),
        'STAT_HEADER': dict(fg=BROADCAST_GOLD, font=BOLD, size=(11, 13),
                            flags=['left_justify_text']),
        'STAT_LINE': dict(fg=WHITE, over_text=BROADCAST_GOLD, **small),
    }


def replay_styles():
    """The replay screen: its header band, scoreboard, side panel, bottom
    strip and options panel, in the broadcast view's colours."""
    small = dict(font=SANS, size=(11, 13))
    return {
        'REPLAY_HEADER_BAND': dict(fg=WHITE, bg=(0, 0, 0, 170), font=BOLD, size=(12, 14)),
        'REPLAY_HEADER_TEXT': dict(fg=WHITE, font=BOLD, size=(12, 14), flags=['left_justify_text']),
        'REPLAY_SCOREBOARD': dict(fg=WHITE, bg=BROADCAST_PANEL, font=SANS, size=(12, 14),
                                  flags=['draw_border']),
        'REPLAY_SCOREBOARD_CELL': dict(fg=WHITE, bg=(0x22, 0x31, 0x44), font=BOLD, size=(12, 14)),
        'REPLAY_SCOREBOARD_HEADING': dict(fg=BROADCAST_GOLD, font=BOLD, size=(11, 13)),
        'REPLAY_SCOREBOARD_HIGHLIGHT': dict(fg=BROADCAST_PANEL, bg=BROADCAST_GOLD, font=BOLD,
                                            size=(12, 14)),
        'REPLAY_LINEUP_ROW': dict(fg=WHITE, over_text=BROADCAST_GOLD, flags=['left_justify_text'],
                                  font=SANS, size=(14, 16)),
        'REPLAY_LINEUP_ROW_HIGHLIGHT': dict(fg=BROADCAST_PANEL, bg=BROADCAST_GOLD,
                                            flags=['left_justify_text'], font=BOLD, size=(14, 16)),
        'REPLAY_SIDE_PANEL': dict(fg=WHITE, bg=BROADCAST_PANEL, font=SANS, size=(12, 14),
                                  flags=['draw_border']),
        'REPLAY_PANEL_INNER': dict(fg=WHITE, bg=(0x1D, 0x2C, 0x3D), **small),
        'REPLAY_PANEL_TITLE': dict(fg=WHITE, font=BOLD, size=(12, 14), flags=['left_justify_text']),
        'REPLAY_STRIP': dict(fg=WHITE, bg=GAME_BAR, font=SANS, size=(12, 14)),
        'REPLAY_STRIP_LABEL': dict(fg=BROADCAST_GOLD, font=BOLD, size=(12, 14)),
        'REPLAY_OPTIONS_PANEL': dict(fg=TEXT, bg=(0xF4, 0xF1, 0xEA), font=SANS, size=(12, 14),
                                     flags=['draw_border']),
        'REPLAY_OPTIONS_TITLE': dict(fg=TEXT, font=BOLD, size=(13, 15), flags=['left_justify_text']),
    }


def draw_field_view_images(folder):
    """The network's logo, the ball and the player cards, drawn at 171 x 53
    and scaled by the field to its card size."""
    logo = rounded_box((61, 21), (0xB0, 0x24, 0x2E), WHITE, 4)
    draw = ImageDraw.Draw(logo)
    # R, U and V as strokes, so the logo needs no font file.
    white = WHITE + (255,)
    draw.line([(14, 5), (14, 15)], fill=white, width=2)
    draw.arc((11, 4, 21, 11), 270, 90, fill=white, width=2)
    draw.line([(16, 11), (21, 15)], fill=white, width=2)
    draw.line([(27, 5), (27, 13)], fill=white, width=2)
    draw.arc((27, 8, 35, 16), 0, 180, fill=white, width=2)
    draw.line([(35, 5), (35, 13)], fill=white, width=2)
    draw.line([(40, 5), (44, 15), (48, 5)], fill=white, width=2)
    logo.save(os.path.join(folder, 'ruv_logo.png'))
    ball = Image.new('RGBA', (12, 12), (0, 0, 0, 0))
    bdraw = ImageDraw.Draw(ball)
    bdraw.ellipse((0, 0, 11, 11), fill=WHITE + (255,), outline=(0x90, 0x90, 0x90, 255))
    bdraw.arc((-5, 2, 4, 10), 300, 60, fill=(0xC0, 0x20, 0x20, 255))
    bdraw.arc((7, 2, 16, 10), 120, 240, fill=(0xC0, 0x20, 0x20, 255))
    ball.save(os.path.join(folder, 'baseball.png'))
    for side, colour in (('attacking', (0xB0, 0x24, 0x2E)), ('defending', ACCENT)):
        for with_picture in (True, False):
            card = rounded_box((171, 53), BROADCAST_PANEL, colour, 4)
            cdraw = ImageDraw.Draw(card)
            if with_picture:
                cdraw.rectangle((3, 3, 35, 49), fill=(0x2A, 0x38, 0x48, 255))
            else:
                cdraw.ellipse((8, 10, 30, 42), fill=colour + (255,))
            suffix = '' if with_picture else '_no_picture'
            card.save(os.path.join(folder, 'player_%s%s.png' % (side, suffix)))
            text = Image.new('RGBA', (171, 53), (0, 0, 0, 0))
            ImageDraw.Draw(text).rectangle((37, 12, 168, 40), fill=(255, 255, 255, 60))
            text.save(os.path.join(folder, 'player_%s_text%s.png' % (side, suffix)))
    for name in ('minimize', 'maximize', 'close'):
        for state, fill in (('', BROADCAST_TITLE), ('_up', BROADCAST_TITLE),
                            ('_over', ACCENT), ('_down', ACCENT_DARK),
                            ('_disabled', (0x3A, 0x44, 0x50))):
            button = rounded_box((18, 18), fill, WHITE if state != '_disabled' else MUTED, 3)
            bdraw = ImageDraw.Draw(button)
            mark = (WHITE if state != '_disabled' else MUTED) + (255,)
            if name == 'minimize':
                bdraw.line([(5, 12), (12, 12)], fill=mark, width=2)
            elif name == 'maximize':
                bdraw.rectangle((5, 5, 12, 12), outline=mark)
                bdraw.line([(5, 6), (12, 6)], fill=mark)
            else:
                bdraw.line([(5, 5), (12, 12)], fill=mark, width=2)
                bdraw.line([(12, 5), (5, 12)], fill=mark, width=2)
            button.save(os.path.join(folder, 'widget_%s%s.png' % (name, state)))


def game_controls_styles():
    """The manager's controls, the play-by-play box and the scoreboards: a
    dark display with gold digits, and the situation box's small dark text."""
    digits = dict(font=BOLD, size=(14, 16))
    return {
        'GAME_SCREEN_PBP_BUTTON': dict(fg=WHITE, bg=ACCENT, over=ACCENT_DARK, active=ACCENT_DARK,
                                       active_text=WHITE, disabled_text=BORDER, font=BOLD,
                                       size=(11, 13), flags=['draw_border'], gaps=(6, 6, 1, 1)),
        'PBP_BACKGROUND': dict(fg=TEXT, bg=WHITE, font=SANS, size=(13, 15), image='pbp_announcer'),
        'PBP_BACKGROUND_OVERLAY': dict(fg=TEXT, bg=(0xFF, 0xFF, 0xFF, 150), font=SANS,
                                       size=(13, 15)),
        'HTML_SCROLLBAR': dict(fg=BORDER, bg=BACKGROUND, active=ACCENT, ext=['sb_with_buttons'],
                               font=SANS, size=(12, 14), slider=12),
        'LIVE_SCRIPT_BACKGROUND': dict(fg=WHITE, bg=(0x0C, 0x14, 0x1E), font=SANS, size=(12, 14)),
        'DISPLAY_CELL': dict(fg=BROADCAST_GOLD, bg=(0x00, 0x00, 0x00), font=BOLD, size=(14, 16),
                             flags=['draw_border']),
        'YELLOW_DIGIT_BIG': dict(digits, fg=(0xD8, 0xA8, 0x2C)),
        'BRIGHT_YELLOW_DIGIT_BIG': dict(digits, fg=(0xFF, 0xF2, 0x6A)),
        'VERDANA_WHITE_BIG': dict(fg=WHITE, font=SANS, size=(13, 15), flags=['left_justify_text']),
        'VERDANA_WHITE_BOLD': dict(fg=WHITE, font=BOLD, size=(12, 14),
                                   flags=['left_justify_text']),
        'VERDANA_BLACK_BOLD_SMALL': dict(fg=TEXT, font=BOLD, size=(10, 12)),
        'VERDANA_YELLOW_BIG_BOLD': dict(fg=BROADCAST_GOLD, font=BOLD, size=(15, 18),
                                        flags=['left_justify_text']),
        'STAT_LABEL': dict(fg=(0xB8, 0xC4, 0xD2), font=BOLD, size=(11, 13)),
        'BRIGHT_YELLOW_DIGIT': dict(fg=(0xFF, 0xF2, 0x6A), font=BOLD, size=(12, 14)),
        # The webcast diagram's runners.
        'VERDANA_RED_BOLD': dict(fg=(0xB0, 0x24, 0x2E), font=BOLD, size=(11, 13)),
        'VERDANA_RED_BOLD_SMALL': dict(fg=(0xB0, 0x24, 0x2E), font=BOLD, size=(9, 11)),
    }


def game_options_styles():
    """The options panel and the previews on beige grids, the score cards
    and the network view on the dark live-script face."""
    line_light, line_dark = (0x4A, 0x56, 0x66), (0x02, 0x06, 0x0A)
    return {
        'GRID_TITLE_BEIGE': dict(fg=TEXT, font=BOLD, size=(11, 13), flags=['left_justify_text'],
                                 gaps=(2, 2, 1, 1)),
        'GRID_TITLE_BEIGE_RIGHT': dict(fg=TEXT, font=BOLD, size=(11, 13),
                                       flags=['right_justify_text'], gaps=(2, 2, 1, 1)),
        # The statistics headings of the player profile's summary grid.
        'GRID_TITLE_BEIGE_SMALL_RIGHT': dict(fg=TEXT, font=BOLD, size=(10, 12),
                                             flags=['right_justify_text'], gaps=(2, 2, 1, 1)),
        'VERDANA_BLUE': dict(fg=ACCENT, font=SANS, size=(12, 14), flags=['left_justify_text']),
        'VERDANA_BLACK': dict(fg=TEXT, font=SANS, size=(12, 14), flags=['left_justify_text']),
        'VERDANA_BLACK_BOLD': dict(fg=TEXT, font=BOLD, size=(12, 14), flags=['left_justify_text']),
        'VERDANA_WHITE_SMALL': dict(fg=WHITE, font=SANS, size=(10, 12)),
        'GRID_BLANK_FIXED_TOP': dict(fg=WHITE, font=SANS, size=(11, 13), ext=['grid_fix_top_row'],
                                     grid_scrollbar=14),
        'COMPLEX_MENU_BACKGROUND': dict(fg=WHITE, bg=(0x1C, 0x26, 0x34), font=SANS, size=(12, 14)),
        'LIVE_SCRIPT_NEWS_BACKGROUND': dict(fg=WHITE, bg=(0x2A, 0x22, 0x12), font=SANS,
                                            size=(12, 14)),
        'LIVE_SCRIPT_HEADLINE': dict(fg=(0xB8, 0xC4, 0xD2), font=BOLD, size=(11, 13)),
        'LIVE_SCRIPT_TEAM': dict(fg=(0xD0, 0xD6, 0xDE), font=SANS, size=(12, 14),
                                 flags=['left_justify_text']),
        'LIVE_SCRIPT_TEAM_BOLD': dict(fg=WHITE, font=BOLD, size=(12, 14),
                                      flags=['left_justify_text']),
        'LIVE_SCRIPT_SCORE': dict(fg=(0xD0, 0xD6, 0xDE), font=SANS, size=(12, 14)),
        'LIVE_SCRIPT_SCORE_BOLD': dict(fg=BROADCAST_GOLD, font=BOLD, size=(12, 14)),
        'LIVE_SCRIPT_TEXT': dict(fg=(0xD0, 0xD6, 0xDE), font=SANS, size=(11, 13),
                                 flags=['left_justify_text']),
        'LIVE_SCRIPT_LINE_1': dict(fg=line_light, bg=line_light, font=SANS, size=(8, 8)),
        'LIVE_SCRIPT_LINE_2': dict(fg=line_dark, bg=line_dark, font=SANS, size=(8, 8)),
        # The hypertext of the cards and updates, links in gold.
        'SCORE': dict(fg=(0xD0, 0xD6, 0xDE), highlight_text=BROADCAST_GOLD, font=SANS, size=(11, 13),
                      flags=['left_justify_text']),
        'SCORE_HIGHLIGHT': dict(fg=BROADCAST_GOLD, highlight_text=WHITE, font=BOLD, size=(11, 13),
                                flags=['left_justify_text']),
    }


def draw_score_card_images(folder):
    """The score card's diamond and the marker of an occupied base."""
    diamond = Image.new('RGBA', (60, 60), (0, 0, 0, 0))
    draw = ImageDraw.Draw(diamond)
    draw.polygon([(30, 4), (56, 30), (30, 56), (4, 30)], outline=(0xB8, 0xC4, 0xD2, 255))
    for x, y in ((30, 4), (56, 30), (4, 30)):
        draw.rectangle((x - 4, y - 4, x + 4, y + 4), outline=(0xB8, 0xC4, 0xD2, 255))
    diamond.save(os.path.join(folder, 'diamond.png'))
    base = Image.new('RGBA', (11, 11), (0, 0, 0, 0))
    ImageDraw.Draw(base).polygon([(5, 0), (10, 5), (5, 10), (0, 5)], fill=BROADCAST_GOLD + (255,))
    base.save(os.path.join(folder, 'base_icon.png'))


def browser_styles():
    """The in-game browser's holder row: the two arrow buttons beside Back
    and Forward; and the select boxes of its pages: the closed box, its open
    list and the list's rows."""
    arrow = dict(fg=TEXT, bg=WHITE, over=ACCENT_LIGHT, active=ACCENT, active_text=WHITE,
                 font=BOLD, size=(12, 14), flags=['draw_border'], gaps=(4, 4, 2, 2))
    item = dict(fg=TEXT, bg=WHITE, over=ACCENT_LIGHT, over_text=TEXT, font=SANS,
                size=(12, 14), flags=['left_justify_text'], gaps=(6, 6, 2, 2))
    return {
        'BROWSER_NAVIGATION_PAGE_NEXT': arrow,
        'BROWSER_NAVIGATION_PAGE_BACK': arrow,
        'HTML_LIST_BOX_READOUT': dict(fg=TEXT, bg=WHITE, over=ACCENT_LIGHT, font=SANS,
                                      size=(12, 14), flags=['draw_border', 'left_justify_text'],
                                      gaps=(4, 4, 1, 1)),
        'HTML_LIST_BOX_POPUP': dict(fg=TEXT, bg=WHITE, font=SANS, size=(12, 14),
                                    flags=['draw_border'], gaps=(2, 2, 2, 2), cells=(0, 0, 2, 2)),
        'HTML_LIST_BOX_ITEM': item,
        'HTML_LIST_BOX_ITEM_ALTERNATE': dict(item, bg=(0xF4, 0xF5, 0xF7)),
    }


# The in-game browser's pages name their two fonts "vera" and "verabd"; the
# skin finds fonts by file name in the shipped fonts folder, so each is a
# link there to the DejaVu face it stands for.
PAGE_FONT_LINKS = {'vera.ttf': 'DejaVuSans.ttf', 'verabd.ttf': 'DejaVuSans-Bold.ttf'}


def link_page_fonts(fonts_folder):
    for name, target in PAGE_FONT_LINKS.items():
        path = os.path.join(fonts_folder, name)
        if os.path.islink(path) and os.readlink(path) == target:
            continue
        if os.path.lexists(path):
            os.remove(path)
        os.symlink(target, path)


def article_styles():
    """The newspaper articles: a white box with margins and wrapped
    headlines, plain body words, linked names in the accent colour, thin
    grey rules."""
    black = (0x10, 0x10, 0x10)
    return {
        'ARTICLE_BACKGROUND': dict(fg=black, bg=WHITE, font=SANS, size=(12, 14),
                                   flags=['wrap_text'], gaps=(8, 8, 6, 6)),
        'ARTICLE_HEADLINE': dict(fg=black, font=BOLD, size=(16, 19), flags=['left_justify_text']),
        'ARTICLE_SCRIPT': dict(fg=black, font=SANS, size=(12, 14), flags=['left_justify_text']),
        'ARTICLE_BUTTON': dict(fg=ACCENT, over_text=ACCENT_DARK, font=SANS, size=(12, 14),
                               flags=['left_justify_text']),
        'ARTICLE_LINE': dict(fg=BORDER, bg=BORDER, font=SANS, size=(12, 14)),
    }


def manager_home_styles():
    """The manager's home page: the white clipboard of the left column with
    its welcome headline and paragraphs, the task paragraphs, the online
    row's box and the small link-like note button."""
    paragraph = dict(fg=TEXT, font=SANS, size=(12, 14), flags=['left_justify_text'])
    return {
        'MANAGER_HOME_CLIPBOARD': dict(fg=TEXT, bg=WHITE, font=SANS, size=(12, 14), flags=['draw_border']),
        'MANAGER_HOME_HEADLINE': dict(fg=ACCENT_DARK, font=BOLD, size=(18, 21), flags=['left_justify_text']),
        'MANAGER_HOME_PI': paragraph,
        'MANAGER_HOME_BO': paragraph,
        'MANAGER_HOME_BOX': dict(fg=TEXT, bg=ACCENT_LIGHT, font=SANS, size=(12, 14), flags=['draw_border']),
        'VERDANA_BLUE_BOLD_SMALL_BUTTON': dict(fg=ACCENT, over_text=ACCENT_DARK, font=BOLD, size=(11, 13),
                                               flags=['left_justify_text']),
        'COMPLEX_MENU_LINE': dict(fg=BORDER, bg=BORDER, font=SANS, size=(10, 12)),
        'WORLD_LEAGUE_BOX': dict(fg=TEXT, bg=WHITE, font=SANS, size=(12, 14), flags=['draw_border']),
    }


def league_stats_styles():
    """The league statistics page's leaders boxes: the names of the
    manager's own players in red, bold in the leader block."""
    red = NAME_COLOURS['RED']
    return {
        'VERDANA_RED_BOLD_SMALL_BUTTON': dict(fg=red, over_text=red, font=BOLD, size=(11, 13),
                                              flags=['left_justify_text']),
        'VERDANA_RED_SMALL_BUTTON': dict(fg=red, over_text=red, font=SANS, size=(11, 13),
                                         flags=['left_justify_text']),
    }


def schedule_styles():
    """The schedule page: the performance boxes with their title and result
    link, and the day arrows beside its date picker."""
    arrow = dict(fg=TEXT, bg=WHITE, over=ACCENT_LIGHT, active=ACCENT, active_text=WHITE,
                 font=BOLD, size=(12, 14), flags=['draw_border'], gaps=(2, 2, 0, 0))
    return {
        'BOX_STATS_ALT': dict(fg=TEXT, bg=WHITE, font=SANS, size=(12, 14), flags=['draw_border']),
        'BOX_STATS_ALT_TITLE': dict(fg=ACCENT_DARK, font=BOLD, size=(12, 14), flags=['left_justify_text']),
        # The player history editor's note under its box.
        'BLACK_HYPER_TEXT_SCRIPT': dict(fg=(0, 0, 0), font=SANS, size=(11, 13), flags=['left_justify_text']),
        'VERDANA_BLUE_SMALL_BUTTON': dict(fg=ACCENT, over_text=ACCENT_DARK, font=SANS, size=(11, 13),
                                          flags=['left_justify_text']),
        # The day arrows have no caption: the arrow pictures show what they do.
        'MENU_BAR_NAVIGATION_PAGE_NEXT': dict(arrow, image='arrow_right'),
        'MENU_BAR_NAVIGATION_PAGE_BACK': dict(arrow, image='arrow_left'),
        # The game boxes: the line score's header strip and cells, the team
        # names (bold for the winner) and the game buttons.
        'LEAGUE_SCHEDULE_HEADLINE': dict(fg=WHITE, bg=ACCENT_DARK, font=SANS, size=(11, 13)),
        'LEAGUE_SCHEDULE_HEADLINE_BOLD': dict(fg=WHITE, font=BOLD, size=(11, 13)),
        'LEAGUE_SCHEDULE_TEXT': dict(fg=TEXT, font=SANS, size=(11, 13)),
        'LEAGUE_SCHEDULE_TEXT_BOLD': dict(fg=TEXT, font=BOLD, size=(11, 13)),
        'LEAGUE_SCHEDULE_BUTTON': dict(fg=TEXT, over_text=ACCENT, font=SANS, size=(12, 14),
                                       flags=['left_justify_text']),
        'LEAGUE_SCHEDULE_BUTTON_BOLD': dict(fg=ACCENT_DARK, over_text=ACCENT, font=BOLD, size=(12, 14),
                                            flags=['left_justify_text']),
        # The live coverage's game buttons on the dark score cards.
        'LIVE_SCRIPT_BUTTON': dict(fg=WHITE, bg=(0x24, 0x34, 0x48), over=(0x2F, 0x48, 0x66),
                                   active=BROADCAST_GOLD, active_text=(0x0C, 0x14, 0x1E), font=BOLD,
                                   size=(11, 13), flags=['draw_border'], gaps=(2, 2, 0, 0)),
    }


def draw_game_controls_images(folder):
    """The play-by-play box's announcer: a figure at a desk with a
    microphone, in soft colours behind the text."""
    picture = Image.new('RGBA', (240, 160), (0xEE, 0xF2, 0xF6, 255))
    draw = ImageDraw.Draw(picture)
    for y in range(160):   # a light sky-to-floor wash
        shade = 0xEE - y // 8
        draw.line([(0, y), (239, y)], fill=(shade, shade + 2, shade + 6, 255))
    skin, suit, desk = (0xE8, 0xC8, 0xA8, 255), (0x3A, 0x4C, 0x66, 255), (0x8A, 0x6A, 0x4A, 255)
    draw.ellipse((160, 30, 196, 70), fill=skin)                 # head
    draw.pieslice((140, 66, 216, 150), 180, 360, fill=suit)     # shoulders
    draw.rectangle((140, 108, 216, 130), fill=suit)
    draw.rectangle((150, 44, 156, 58), fill=(0x30, 0x30, 0x30, 255))   # headset
    draw.arc((154, 24, 202, 60), 180, 360, fill=(0x30, 0x30, 0x30, 255), width=3)
    draw.line([(168, 100), (150, 84)], fill=(0x50, 0x50, 0x50, 255), width=3)   # microphone
    draw.ellipse((144, 78, 156, 90), fill=(0x20, 0x20, 0x20, 255))
    draw.rectangle((110, 128, 239, 159), fill=desk)             # desk
    draw.line([(110, 128), (239, 128)], fill=(0x6A, 0x4E, 0x34, 255), width=2)
    picture.save(os.path.join(folder, 'pbp_announcer.png'))
    # The pitch sequence: a batter's silhouette on each side of the plate
    # and a ball per pitch result.
    for side in ('left', 'right'):
        batter = Image.new('RGBA', (67, 200), (0, 0, 0, 0))
        bdraw = ImageDraw.Draw(batter)
        body = (0x2A, 0x38, 0x48, 230)
        bdraw.ellipse((22, 4, 44, 28), fill=body)                   # helmet and head
        bdraw.rounded_rectangle((18, 28, 48, 110), radius=8, fill=body)   # torso
        bdraw.polygon([(20, 108), (46, 108), (54, 196), (40, 196), (33, 130), (26, 196),
                       (12, 196)], fill=body)                      # legs
        bdraw.line([(44, 40), (62, 4)], fill=(0xC8, 0x9C, 0x64, 255), width=4)   # bat
        if side == 'right':
            batter = batter.transpose(Image.FLIP_LEFT_RIGHT)
        batter.save(os.path.join(folder, 'batter_%s.png' % side))
    for name, colour in (('green', (0x3C, 0xB0, 0x4C)), ('red', (0xD0, 0x30, 0x30)),
                         ('orange', (0xF0, 0x90, 0x20)), ('blue', (0x30, 0x70, 0xD0))):
        ball = Image.new('RGBA', (16, 16), (0, 0, 0, 0))
        ImageDraw.Draw(ball).ellipse((0, 0, 15, 15), fill=colour + (255,),
                                     outline=(0xFF, 0xFF, 0xFF, 255))
        ball.save(os.path.join(folder, 'ball_%s.png' % name))
    # The webcast's small field: grass, the infield dirt and the bases,
    # seen from behind home plate.
    field = Image.new('RGBA', (280, 234), (0, 0, 0, 0))
    fdraw = ImageDraw.Draw(field)
    grass, dirt, chalk = (0x5E, 0x9C, 0x4A, 255), (0xC8, 0x9A, 0x62, 255), (0xFF, 0xFF, 0xFF, 255)
    fdraw.pieslice((-80, 6, 360, 446), 225, 315, fill=grass)   # the fan from home plate
    fdraw.arc((-80, 6, 360, 446), 225, 315, fill=(0x3E, 0x6C, 0x32, 255), width=3)   # the wall
    fdraw.polygon([(140, 226), (72, 158), (140, 90), (208, 158)], fill=dirt)
    fdraw.polygon([(140, 214), (84, 158), (140, 102), (196, 158)], fill=grass)
    fdraw.ellipse((130, 148, 150, 168), fill=dirt)
    fdraw.line([(140, 226), (0, 86)], fill=chalk, width=1)
    fdraw.line([(140, 226), (280, 86)], fill=chalk, width=1)
    for bx, by in ((140, 222), (198, 158), (140, 100), (82, 158)):
        fdraw.rectangle((bx - 3, by - 3, bx + 3, by + 3), fill=chalk)
    field.save(os.path.join(folder, 'baseball_field_small.png'))


FIELD_VIEW_IMAGES = {
    'RUV': 'ruv_logo.png', 'BASEBALL': 'baseball.png',
    'PLAYER_ATTACKING': 'player_attacking.png', 'PLAYER_DEFENDING': 'player_defending.png',
    'PLAYER_ATTACKING_TEXT': 'player_attacking_text.png',
    'PLAYER_DEFENDING_TEXT': 'player_defending_text.png',
    'PLAYER_ATTACKING_NO_PICTURE': 'player_attacking_no_picture.png',
    'PLAYER_DEFENDING_NO_PICTURE': 'player_defending_no_picture.png',
    'PLAYER_ATTACKING_TEXT_NO_PICTURE': 'player_attacking_text_no_picture.png',
    'PLAYER_DEFENDING_TEXT_NO_PICTURE': 'player_defending_text_no_picture.png',
}


def league_home_styles():
    """The league home page: its standings and headline cells, the tab row
    inside its tab panel and the scores strip's game buttons."""
    # The headline list's rows are 18 pixels high.
    entry = dict(fg=TEXT, font=SANS, size=(12, 14), gaps=(4, 4, 1, 1))
    button = dict(entry, fg=ACCENT, over_text=ACCENT_DARK, flags=['left_justify_text'])
    return {
        'GRID_ENTRY_BUTTON': button,
        'GRID_ENTRY_BUTTON_BOLD_RED': dict(button, fg=NAME_COLOURS['RED'], over_text=NAME_COLOURS['RED'],
                                           font=BOLD),
        'GRID_ENTRY_BUTTON_BOLD': dict(button, font=BOLD),
        'GRID_ENTRY_RIGHT': dict(entry, flags=['right_justify_text']),
        'GRID_TITLE_RIGHT': dict(entry, font=BOLD, flags=['right_justify_text']),
        'PANEL_FRAME_TAB_MID': dict(fg=TEXT, bg=BACKGROUND, over=ACCENT_LIGHT, font=SANS,
                                    size=(12, 14), flags=['draw_border']),
        'PANEL_FRAME_TAB_MID_SELECTED': dict(fg=WHITE, bg=ACCENT, over=ACCENT_DARK, font=BOLD,
                                             size=(12, 14), flags=['draw_border']),
        # Clear over the game it covers; the pointer over it lights it.
        'DEFAULT_BUTTON': dict(fg=WHITE, over=(0xFF, 0xFF, 0xFF, 40), font=SANS, size=(12, 14)),
        # Today's events already past, the human team's players and teams in
        # the lists and leaderboards, the leaderboards' titles.
        'GRID_ENTRY_LEFT_LIGHT': dict(fg=(0x9A, 0xA2, 0xAC), font=SANS, size=(13, 15), flags=['left_justify_text'],
                                      gaps=(2, 2, 0, 0)),
        'GRID_ENTRY_BUTTON_RED': dict(button, fg=NAME_COLOURS['RED'], over_text=NAME_COLOURS['RED']),
    }


def standings_styles():
    """The standings page and the simulation panel: the bracket's alternating
    slots, the expected record's difference, the beige leaders boxes' title
    and names, and the panel's small headers."""
    entry = dict(fg=TEXT, font=SANS, size=(12, 14), gaps=(4, 4, 1, 1))
    button = dict(entry, fg=ACCENT, over_text=ACCENT_DARK, flags=['left_justify_text'])
    blue = (0xDC, 0xE8, 0xF2)
    cyan = (0xD8, 0xF0, 0xF0)
    small = dict(font=SANS, size=(10, 12), gaps=(2, 2, 0, 0))
    return {
        'GRID_ENTRY_BLUE': dict(entry, bg=blue),
        'GRID_ENTRY_CYAN': dict(entry, bg=cyan),
        'GRID_ENTRY_BUTTON_BLUE': dict(button, bg=blue),
        'GRID_ENTRY_BUTTON_CYAN': dict(button, bg=cyan),
        # The lineup tabs' defensive substitute's empty cell.
        'GRID_ENTRY_RED': dict(entry, fg=NAME_COLOURS['RED'], bg=(0xF6, 0xE2, 0xE0)),
        'GRID_ENTRY_GREEN_RIGHT': dict(entry, fg=NAME_COLOURS['GREEN'], flags=['right_justify_text']),
        'GRID_ENTRY_RED_RIGHT': dict(entry, fg=NAME_COLOURS['RED'], flags=['right_justify_text']),
        'GRID_TITLE_SMALL_RIGHT': dict(fg=TEXT, font=BOLD, size=(11, 13), flags=['right_justify_text'],
                                       gaps=(2, 2, 0, 0)),
        'VERDANA_RED_BOLD_SMALL_LEFT': dict(small, fg=NAME_COLOURS['RED'], over_text=NAME_COLOURS['RED'], font=BOLD,
                                            flags=['left_justify_text']),
        'VERDANA_BLUE_SMALL_LEFT': dict(small, fg=ACCENT, over_text=ACCENT_DARK, flags=['left_justify_text']),
        'VERDANA_BLACK_SMALL_RIGHT': dict(small, fg=TEXT, flags=['right_justify_text']),
        # The trade and shop screens and the 7-day lineups' small cells.
        'VERDANA_BLACK_SMALL_LEFT': dict(small, fg=TEXT, flags=['left_justify_text']),
        'VERDANA_BLUE_BIG_BUTTON': dict(fg=ACCENT, over_text=ACCENT_DARK, font=SANS, size=(15, 17),
                                        flags=['left_justify_text']),
    }


def draft_views_styles():
    """The draft page's order lists (the other clubs' names, the team on the
    clock) and the negotiation profile's nation with its flag."""
    big = dict(font=SANS, size=(15, 17), flags=['left_justify_text'])
    return {
        'VERDANA_BLACK_BIG_BUTTON': dict(big, fg=TEXT, over_text=ACCENT_DARK),
        'VERDANA_RED_BIG_BUTTON': dict(big, fg=NAME_COLOURS['RED'], over_text=NAME_COLOURS['RED']),
        'VERDANA_BLUE_BOLD_WITH_ICON': dict(fg=ACCENT, font=BOLD, size=(13, 15),
                                            flags=['left_justify_text', 'icon_left']),
    }


def team_home_styles():
    """The titles of the beige boxes (the team's home tab, the leaders boxes,
    the leaderboards) and the leader categories; the first leader's name and
    the next starter's slot use the league home's and the standings' sets."""
    return {
        'GRID_TITLE_BEIGE_LEFT': dict(fg=TEXT, bg=BEIGE_DARK, font=BOLD, size=(13, 15),
                                      flags=['left_justify_text'], gaps=(4, 4, 2, 2)),
        'VERDANA_BLACK_BIG': dict(fg=(0x10, 0x10, 0x10), font=SANS, size=(15, 17), flags=['left_justify_text']),
        # The front office's attendance chart: one bar a home game.
        'YELLOW_BACKGROUND': dict(fg=TEXT, bg=(0xE8, 0xB8, 0x20), font=SANS, size=(12, 14)),
        # The organisational depth chart's notes and boxes over the field.
        'BLUE_TRANSPARENT_BACKGROUND': dict(fg=WHITE, bg=(0x10, 0x28, 0x60, 170), font=SANS, size=(12, 14)),
    }


# The start screen: a night-game background, a light welcome panel with its
# boxes, a colour for each kind of game, and the five link icons.
NAVY = (0x12, 0x2C, 0x5E)
GRASS = (0x1E, 0x6B, 0x3A)
GRASS_DARK = (0x0E, 0x40, 0x24)
LIGHT_GOLD = (0xF4, 0xD0, 0x3F)


def entry_screen_styles():
    def game_button(fill, over, text=WHITE):
        return dict(fg=text, bg=fill, over=over, active=over, active_text=text,
                    disabled_text=BORDER, font=BOLD, size=(15, 17), flags=['draw_border'],
                    gaps=(10, 10, 4, 4))
    plain = game_button(ACCENT_LIGHT, (0xC8, 0xDB, 0xEA), ACCENT_DARK)
    icon = dict(fg=WHITE, font=SANS, size=(12, 14), gaps=(0, 0, 0, 0))
    return {
        'ENTRY_SCREEN_KVRN_LOGO': dict(fg=WHITE, font=BOLD, size=(24, 28)),
        'ENTRY_SCREEN_EXIT_BUTTON': game_button((0xA8, 0x3A, 0x32), (0x86, 0x2C, 0x26)),
        'ENTRY_SCREEN_BACKGROUND': dict(fg=TEXT, font=SANS, size=(14, 16), image='entry_panel'),
        'ENTRY_SCREEN_HEADLINE': dict(fg=ACCENT_DARK, font=BOLD, size=(17, 20)),
        'ENTRY_SCREEN_BOX': dict(fg=TEXT, font=SANS, size=(14, 16), image='entry_box'),
        'ENTRY_SCREEN_CONTINUE_BUTTON': game_button(ACCENT, ACCENT_DARK),
        'ENTRY_SCREEN_LOAD_BUTTON': plain,
        'ENTRY_SCREEN_MLB_BUTTON': game_button((0xB0, 0x24, 0x2E), (0x8C, 0x1C, 0x24)),
        'ENTRY_SCREEN_HISTORICAL_BUTTON': game_button((0x8A, 0x5A, 0x2B), (0x6E, 0x46, 0x20)),
        'ENTRY_SCREEN_CUSTOM_BUTTON': game_button((0x2E, 0x7D, 0x4F), (0x1E, 0x6B, 0x3A)),
        'ENTRY_SCREEN_QUICKSTART_BUTTON': game_button((0x0F, 0x6E, 0x7E), (0x0A, 0x55, 0x62)),
        'ENTRY_SCREEN_IMPORT_BUTTON': plain,
        'ENTRY_SCREEN_PREFERENCES_BUTTON': plain,
        'ENTRY_SCREEN_VERSION_TEXT': dict(fg=ACCENT_LIGHT, font=SANS, size=(12, 14)),
        # The link captions: light on the grass, small enough for the five
        # links across a screen 1024 wide.
        'ENTRY_SCREEN_SMALL_BUTTON': dict(fg=WHITE, over_text=LIGHT_GOLD, underline=WHITE,
                                          disabled_text=(0x8F, 0xB8, 0x9C), font=SANS, size=(12, 14),
                                          flags=['left_justify_text']),
        'WEBSITE_BUTTON': dict(icon, image='link_website'),
        'COMMUNITY_BUTTON': dict(icon, image='link_community'),
        'ADD_ONS_BUTTON': dict(icon, image='link_add_ons'),
        'ONLINE_MANUAL_BUTTON': dict(icon, image='link_manual'),
        'CREDITS_BUTTON': dict(icon, image='link_credits'),
    }


def online_entry_styles():
    """The start screen's online box and its league list; the login form's
    grid, whose rows stand apart so that two fields read as two."""
    def box_button(fill, over, text=WHITE):
        return dict(fg=text, bg=fill, over=over, active=over, active_text=text,
                    disabled=(0xD9, 0xDD, 0xE2), disabled_text=MUTED, font=BOLD, size=(15, 17),
                    flags=['draw_border'], gaps=(10, 10, 4, 4))
    entry = dict(fg=ACCENT, over_text=ACCENT_DARK, font=SANS, size=(12, 14),
                 flags=['left_justify_text'], gaps=(4, 4, 1, 1))
    return {
        'ENTRY_SCREEN_LOGIN_BUTTON': box_button(NAVY, ACCENT_DARK),
        'ENTRY_SCREEN_LOGOUT_BUTTON': box_button((0x6B, 0x74, 0x80), (0x55, 0x5D, 0x68)),
        'ENTRY_SCREEN_PROFILE_BUTTON': box_button(ACCENT_LIGHT, (0xC8, 0xDB, 0xEA), ACCENT_DARK),
        'ENTRY_SCREEN_BROWSE_BUTTON': box_button(NAVY, ACCENT_DARK),
        'GRID_ONLINE': dict(fg=TEXT, bg=WHITE, highlight=ACCENT_LIGHT, highlight_text=TEXT, font=SANS,
                            size=(12, 14), ext=['grid_two_tone', 'grid_type_lines', 'grid_fix_top_row']),
        'ENTRY_SCREEN_LIST_HEADER_MIDDLE': dict(fg=WHITE, bg=ACCENT, over_text=LIGHT_GOLD, font=BOLD,
                                                size=(12, 14), flags=['left_justify_text'],
                                                gaps=(4, 4, 1, 1)),
        'GRID_ONLINE_ENTRY': entry,
        'DIALOG_FORM_GRID': dict(fg=TEXT, font=SANS, size=(13, 15), spacing=(0, 4)),
    }


def draw_start_background(size=(1280, 800)):
    """Dusk over a ball field: a sky darkening upwards, the grass below and
    the infield's diamond, so that the panel and the light links stand out."""
    w, h = size
    image = Image.new('RGBA', size, NAVY + (255,))
    draw = ImageDraw.Draw(image)
    horizon = int(h * 0.72)
    sky_top, sky_bottom = (0x0A, 0x1A, 0x3A), (0x2F, 0x6F, 0x9F)
    for y in range(horizon):
        t = y / max(1, horizon - 1)
        draw.line([(0, y), (w, y)], fill=tuple(int(a + (b - a) * t) for a, b in zip(sky_top, sky_bottom)) + (255,))
    for y in range(horizon, h):
        t = (y - horizon) / max(1, h - horizon - 1)
        draw.line([(0, y), (w, y)], fill=tuple(int(a + (b - a) * t) for a, b in zip(GRASS, GRASS_DARK)) + (255,))
    # Light towers' glow at both sides of the horizon.
    for cx in (int(w * 0.08), int(w * 0.92)):
        for r in range(120, 0, -6):
            alpha = int(40 * (1 - r / 120.0))
            glow = Image.new('RGBA', size, (0, 0, 0, 0))
            ImageDraw.Draw(glow).ellipse((cx - r, horizon - 200 - r, cx + r, horizon - 200 + r),
                                         fill=(0xFF, 0xF4, 0xD0, alpha))
            image = Image.alpha_composite(image, glow)
    draw = ImageDraw.Draw(image)
    # The infield: a flattened diamond of dirt with white base lines.
    cx, top, bottom = w // 2, horizon + 10, h - 70
    half = int((bottom - top) * 2.2)
    diamond = [(cx, top), (cx + half, (top + bottom) // 2), (cx, bottom), (cx - half, (top + bottom) // 2)]
    draw.polygon(diamond, fill=(0x8A, 0x5A, 0x2B, 150))
    draw.line(diamond + [diamond[0]], fill=(0xFF, 0xFF, 0xFF, 160), width=3)
    return image


def link_icon(kind, ring, fill):
    """A 32-pixel round link icon, drawn at 128 and scaled down."""
    big = Image.new('RGBA', (128, 128), (0, 0, 0, 0))
    d = ImageDraw.Draw(big)
    d.ellipse((4, 4, 123, 123), fill=fill + (255,), outline=ring + (255,), width=8)
    white = WHITE + (255,)
    if kind == 'website':   # a globe
        d.ellipse((30, 30, 97, 97), outline=white, width=7)
        d.ellipse((50, 30, 77, 97), outline=white, width=6)
        d.line([(30, 63), (97, 63)], fill=white, width=6)
    elif kind == 'community':   # two speech bubbles
        d.rounded_rectangle((24, 30, 84, 70), radius=12, fill=white)
        d.polygon([(36, 68), (36, 84), (52, 68)], fill=white)
        d.rounded_rectangle((50, 58, 104, 94), radius=12, fill=fill + (255,), outline=white, width=6)
    elif kind == 'add_ons':   # a plus in a box
        d.rounded_rectangle((32, 32, 95, 95), radius=10, outline=white, width=7)
        d.rectangle((59, 44, 68, 83), fill=white)
        d.rectangle((44, 59, 83, 68), fill=white)
    elif kind == 'manual':   # an open book
        d.polygon([(24, 40), (62, 48), (62, 92), (24, 84)], fill=white)
        d.polygon([(66, 48), (104, 40), (104, 84), (66, 92)], fill=white)
    else:   # credits: a star
        points = []
        for i in range(10):
            radius = 40 if i % 2 == 0 else 17
            angle = math.pi / 2 + i * math.pi / 5
            points.append((64 + radius * math.cos(angle), 68 - radius * math.sin(angle)))
        d.polygon(points, fill=white)
    return big.resize((32, 32), Image.LANCZOS)


LINK_ICON_KINDS = ('website', 'community', 'add_ons', 'manual', 'credits')
ENTRY_SCREEN_IMAGES = {'BG_STARTSCREEN': 'bg_startscreen.png'}


def draw_entry_screen_images(folder):
    draw_start_background().convert('RGB').save(os.path.join(folder, 'bg_startscreen.png'), optimize=True)
    save_nine('entry_panel', rounded_box((40, 40), PANEL + (238,), BORDER, 10), 12, folder)
    save_nine('entry_box', rounded_box((24, 24), WHITE, BORDER, 6), 8, folder)
    for kind in LINK_ICON_KINDS:
        for state, ring, fill in (('_up', WHITE, ACCENT), ('_over', WHITE, ACCENT_DARK), ('_down', WHITE, NAVY),
                                  ('_disabled', (0x8F, 0xB8, 0x9C), (0x3F, 0x6A, 0x50))):
            link_icon(kind, ring, fill).save(os.path.join(folder, 'link_%s%s.png' % (kind, state)))


def write_credits_logo(path):
    """The platform layer's 200 x 80 logo on the credits page, as the raw
    picture the program carries: a kind byte, width and height (16 bits,
    high byte first), then blue, green, red and alpha for each pixel."""
    logo = rounded_box((200, 80), ACCENT_DARK, WHITE, 10)
    d = ImageDraw.Draw(logo)
    # "KVRN" in strokes, so the logo needs no font file.
    white = WHITE + (255,)
    strokes = [[(30, 20), (30, 60)], [(30, 40), (52, 20)], [(34, 38), (52, 60)],
               [(66, 20), (80, 60), (94, 20)],
               [(108, 60), (108, 20), (124, 20)], [(108, 42), (124, 42)], [(114, 42), (130, 60)],
               [(142, 60), (142, 20), (170, 60), (170, 20)]]
    for line in strokes:
        d.line(line, fill=white, width=6, joint='curve')
    d.arc((112, 20, 136, 42), 270, 90, fill=white, width=6)
    data = bytearray([0, 0, 200, 0, 80])
    for r, g, b, a in logo.getdata():
        data += bytes((b, g, r, a))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'wb') as f:
        f.write(bytes(data))


for _name, _style in (list(table_styles().items()) + list(menu_and_dialog_styles().items()) +
                      list(live_game_styles().items()) + list(player_list_styles().items()) +
                      list(game_dialog_styles().items()) + list(field_view_styles().items()) +
                      list(replay_styles().items()) +
                      list(grid_builder_styles().items()) + list(graph_styles().items()) +
                      list(profile_styles().items()) + list(small_player_list_styles().items()) +
                      list(game_controls_styles().items()) +
                      list(game_options_styles().items()) + list(browser_styles().items()) +
                      list(article_styles().items()) + list(league_home_styles().items()) +
                      list(team_home_styles().items()) +
                      list(manager_home_styles().items()) + list(schedule_styles().items()) +
                      list(standings_styles().items()) + list(league_stats_styles().items()) +
                      list(draft_views_styles().items()) +
                      list(entry_screen_styles().items()) + list(online_entry_styles().items())):
    assert _name not in STYLES, 'style %s defined twice' % _name
    STYLES[_name] = _style

COLOUR_KEYS = {'fg': 'fg_colour', 'bg': 'bg_colour', 'over': 'mouse_over_colour',
               'over_text': 'mouse_over_text_colour', 'active': 'active_colour',
               'active_text': 'active_text_colour', 'highlight': 'highlight_colour',
               'highlight_text': 'highlight_text_colour', 'disabled': 'disabled_colour',
               'disabled_text': 'disabled_text_colour',
               'underline': 'underline_colour'}

STATUS_IMAGES = {
    'PLAYER_STATUS_SUSPENDED': 'status_suspended.png', 'PLAYER_STATUS_INJURED': 'status_injured.png',
    'PLAYER_STATUS_LIGHTLY_INJURED': 'status_lightly_injured.png',
    'PLAYER_STATUS_EXHAUSTED': 'status_exhausted.png', 'PLAYER_STATUS_TIRED': 'status_tired.png',
    'PLAYER_STATUS_HOT': 'status_hot.png', 'PLAYER_STATUS_COLD': 'status_cold.png',
}
# Happiest first: face colour and mouth (a smile's depth; negative frowns).
MOODS = [('GREAT', (0x2E, 0x9D, 0x4F), 14), ('VERY_GOOD', (0x5C, 0xAE, 0x3C), 10),
         ('GOOD', (0x9C, 0xBE, 0x2C), 6), ('UNDECIDED', (0xD8, 0xB8, 0x20), 0),
         ('UNHAPPY', (0xE0, 0x8A, 0x20), -6), ('VERY_UNHAPPY', (0xD0, 0x5A, 0x24), -10),
         ('ANGRY', (0xB8, 0x2A, 0x24), -14)]
MOOD_IMAGES = {'PLAYER_MOOD_' + name: 'mood_%s.png' % name.lower() for name, _, _ in MOODS}


IMAGES = {
    'MENU_ARROW_RIGHT': 'arrow_right.png', 'MENU_ARROW_LEFT': 'arrow_left.png',
    'MENU_ARROW_UP': 'arrow_up.png', 'MENU_ARROW_DOWN': 'arrow_down.png',
    'CHECK_MARK': 'check_box_active_up.png', 'BACKGROUND': 'background.png',
    'STAR_GOLD': 'star_gold.png', 'STAR_HALF_GOLD': 'star_half_gold.png',
    'STAR_SILVER': 'star_silver.png', 'STAR_HALF_SILVER': 'star_half_silver.png',
}
GAME_CONTROLS_IMAGES = {
    'BATTER_LEFT': 'batter_left.png', 'BATTER_RIGHT': 'batter_right.png',
    'BALL_GREEN': 'ball_green.png', 'BALL_RED': 'ball_red.png', 'BALL_ORANGE': 'ball_orange.png',
    'BALL_BLUE': 'ball_blue.png', 'DIAMOND': 'diamond.png', 'BASE_ICON': 'base_icon.png',
    'BASEBALL_FIELD_SMALL': 'baseball_field_small.png',
}
for _name, _file in (list(FIELD_VIEW_IMAGES.items()) + list(MESSAGE_STATUS_IMAGES.items()) +
                     list(STATUS_IMAGES.items()) + list(MOOD_IMAGES.items()) +
                     list(GAME_CONTROLS_IMAGES.items()) + list(SMALL_PLAYER_LIST_IMAGES.items()) +
                     list(ENTRY_SCREEN_IMAGES.items())):
    assert _name not in IMAGES, 'image %s defined twice' % _name
    IMAGES[_name] = _file


def write_settings(path, entries, comment):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w', newline='') as f:
        f.write('# %s\r\n' % comment)
        for key, value in entries:
            f.write('%s\r\n\t%s\r\n' % (key, value))


def style_entries(name, s):
    entries = [('name', name)]
    for short, key in COLOUR_KEYS.items():
        if short in s:
            entries.append((key, hexc(s[short])))
    if 'font' in s:
        entries += [('font_name', s['font']), ('font_x_sz', s['size'][0]),
                    ('font_y_sz', s['size'][1])]
    for flag in s.get('flags', []):
        entries.append(('ssf_' + flag, 1))
    for flag in s.get('ext', []):
        entries.append(('ssef_' + flag, 1))
    if 'gaps' in s:
        for side, gap in zip(('left', 'right', 'top', 'bottom'), s['gaps']):
            entries.append(('border_%s_gap' % side, gap))
    if 'cells' in s:
        for side, gap in zip(('left', 'right', 'top', 'bottom'), s['cells']):
            entries.append(('cell_%s_gap' % side, gap))
    if 'spacing' in s:
        entries += [('x_spacing', s['spacing'][0]), ('y_spacing', s['spacing'][1])]
    if 'two_tone' in s:
        entries.append(('grid_two_tone_value', s['two_tone']))
    if 'grid_scrollbar' in s:
        entries.append(('grid_scrollbar_width', s['grid_scrollbar']))
    if 'slider' in s:
        entries.append(('scrollbar_slider_width', s['slider']))
    if 'image' in s:
        entries.append(('image_filename', s['image']))
    if 'frame' in s:
        entries.append(('frame_image', s['frame']))
    if 'shading' in s:
        entries.append(('shading_type', s['shading']))
    if 'sides' in s:
        entries.append(('shading_flags', s['sides']))
    return entries


def rounded_box(size, fill, outline, radius):
    image = Image.new('RGBA', size, (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    draw.rounded_rectangle((0, 0, size[0] - 1, size[1] - 1), radius=radius,
                           fill=fill if len(fill) == 4 else fill + (255,),
                           outline=outline + (255,) if outline else None)
    return image


def save_nine(base, box, corner, folder):
    """Cuts a box into nine pieces with corner-sized edges."""
    w, h = box.size
    c = corner
    cuts = {'top_left': (0, 0, c, c), 'top_mid': (c, 0, w - c, c), 'top_right': (w - c, 0, w, c),
            'mid_left': (0, c, c, h - c), 'mid_mid': (c, c, w - c, h - c),
            'mid_right': (w - c, c, w, h - c), 'bottom_left': (0, h - c, c, h),
            'bottom_mid': (c, h - c, w - c, h), 'bottom_right': (w - c, h - c, w, h)}
    for piece, area in cuts.items():
        box.crop(area).save(os.path.join(folder, '%s_%s.png' % (base, piece)))


def save_three(base, box, side, folder):
    w, h = box.size
    box.crop((0, 0, side, h)).save(os.path.join(folder, base + '_left.png'))
    box.crop((side, 0, w - side, h)).save(os.path.join(folder, base + '_mid.png'))
    box.crop((w - side, 0, w, h)).save(os.path.join(folder, base + '_right.png'))


def arrow(direction, colour):
    image = Image.new('RGBA', (12, 12), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    points = {'right': [(3, 2), (9, 6), (3, 10)], 'left': [(9, 2), (3, 6), (9, 10)],
              'up': [(2, 9), (6, 3), (10, 9)], 'down': [(2, 3), (6, 9), (10, 3)]}[direction]
    draw.polygon(points, fill=colour + (255,))
    return image


def check_box(checked, over=False):
    image = rounded_box((16, 16), WHITE, ACCENT if over else BORDER, 3)
    if checked:
        image = rounded_box((16, 16), ACCENT, ACCENT_DARK, 3)
        draw = ImageDraw.Draw(image)
        draw.line([(4, 8), (7, 11), (12, 5)], fill=WHITE + (255,), width=2)
    return image


def star(colour, half):
    # Drawn four times larger and scaled down for smooth edges.
    size = 64
    image = Image.new('RGBA', (size, size), (0, 0, 0, 0))
    points = []
    for i in range(10):
        radius = 30 if i % 2 == 0 else 12
        angle = math.pi / 2 + i * math.pi / 5
        points.append((32 + radius * math.cos(angle), 33 - radius * math.sin(angle)))
    draw = ImageDraw.Draw(image)
    draw.polygon(points, fill=colour + (255,), outline=(0x60, 0x50, 0x20, 255))
    if half:
        draw.rectangle((32, 0, size - 1, size - 1), fill=(0, 0, 0, 0))
    return image.resize((16, 16), Image.LANCZOS)


def smooth(draw_at_64):
    """A 16-pixel icon drawn at 64 pixels and scaled down for smooth edges."""
    image = Image.new('RGBA', (64, 64), (0, 0, 0, 0))
    draw_at_64(ImageDraw.Draw(image))
    return image.resize((16, 16), Image.LANCZOS)


def draw_status_images(folder):
    red, orange, yellow = (0xC0, 0x28, 0x24, 255), (0xE0, 0x80, 0x20, 255), (0xD8, 0xB0, 0x18, 255)
    white, blue = (255, 255, 255, 255), (0x2F, 0x6F, 0xC0, 255)

    def no_entry(d):
        d.ellipse((4, 4, 59, 59), fill=red)
        d.rectangle((14, 26, 49, 37), fill=white)

    def cross(colour):
        def draw(d):
            d.ellipse((4, 4, 59, 59), fill=white, outline=colour, width=4)
            d.rectangle((26, 12, 37, 51), fill=colour)
            d.rectangle((12, 26, 51, 37), fill=colour)
        return draw

    def battery(colour, bars):
        def draw(d):
            d.rectangle((6, 18, 51, 45), outline=TEXT + (255,), width=4)
            d.rectangle((52, 26, 57, 37), fill=TEXT + (255,))
            for bar in range(bars):
                d.rectangle((12 + bar * 13, 24, 20 + bar * 13, 39), fill=colour)
        return draw

    def arrow_of(colour, up):
        def draw(d):
            if up:
                d.polygon([(32, 4), (58, 34), (42, 34), (42, 60), (22, 60), (22, 34), (6, 34)], fill=colour)
            else:
                d.polygon([(32, 60), (58, 30), (42, 30), (42, 4), (22, 4), (22, 30), (6, 30)], fill=colour)
        return draw

    drawings = {'status_suspended.png': no_entry, 'status_injured.png': cross(red),
                'status_lightly_injured.png': cross(orange), 'status_exhausted.png': battery(red, 1),
                'status_tired.png': battery(yellow, 2), 'status_hot.png': arrow_of(red, True),
                'status_cold.png': arrow_of(blue, False)}
    for file_name, drawing in drawings.items():
        smooth(drawing).save(os.path.join(folder, file_name))
    for name, colour, smile in MOODS:
        def face(d, colour=colour, smile=smile, angry=name == 'ANGRY'):
            d.ellipse((3, 3, 60, 60), fill=colour + (255,), outline=TEXT + (255,), width=3)
            d.ellipse((19, 20, 27, 30), fill=TEXT + (255,))
            d.ellipse((37, 20, 45, 30), fill=TEXT + (255,))
            if angry:
                d.line([(15, 14), (28, 20)], fill=TEXT + (255,), width=4)
                d.line([(49, 14), (36, 20)], fill=TEXT + (255,), width=4)
            if smile == 0:
                d.line([(20, 44), (44, 44)], fill=TEXT + (255,), width=4)
            elif smile > 0:
                d.arc((18, 44 - smile, 46, 44 + smile), 0, 180, fill=TEXT + (255,), width=4)
            else:
                d.arc((18, 46 + smile // 2, 46, 46 - smile * 3 // 2), 180, 360, fill=TEXT + (255,), width=4)
        smooth(face).save(os.path.join(folder, 'mood_%s.png' % name.lower()))


def draw_images(folder):
    os.makedirs(folder, exist_ok=True)
    # Buttons: a rounded white box with a grey border; states shift the fill.
    states = {'button': (WHITE, BORDER), 'button_over': (ACCENT_LIGHT, ACCENT),
              'button_highlighted': (ACCENT_LIGHT, ACCENT),
              'button_over_highlighted': ((0xC8, 0xDB, 0xEA), ACCENT_DARK),
              'button_alternate': (BACKGROUND, BORDER),
              'button_accent': (ACCENT, ACCENT_DARK),
              'button_accent_over': (ACCENT_DARK, ACCENT_DARK)}
    for base, (fill, outline) in states.items():
        save_nine(base, rounded_box((24, 24), fill, outline, 5), 6, folder)
    # A soft light band over the upper half of a button, shaped by the set.
    gloss = Image.new('RGBA', (8, 16), (0, 0, 0, 0))
    gdraw = ImageDraw.Draw(gloss)
    for y in range(8):
        gdraw.line([(0, y), (7, y)], fill=(255, 255, 255, 70 - y * 8))
    gloss.save(os.path.join(folder, 'button_solay.png'))
    # Panels: light fill, a one-pixel border, 3-pixel corners.
    save_nine('panel', rounded_box((20, 20), PANEL, BORDER, 3), 5, folder)
    # The upper area's tab strip: three pieces with an accent line at the bottom.
    tab = Image.new('RGBA', (24, 40), PANEL + (255,))
    tdraw = ImageDraw.Draw(tab)
    tdraw.rectangle((0, 37, 23, 39), fill=ACCENT + (255,))
    tdraw.line([(0, 0), (0, 36)], fill=BORDER + (255,))
    tdraw.line([(23, 0), (23, 36)], fill=BORDER + (255,))
    save_three('tab', tab, 4, folder)
    # A fine tiled texture for the tab strip, masked by its shape.
    dots = Image.new('RGBA', (4, 4), (0, 0, 0, 0))
    dots.putpixel((1, 1), ACCENT + (28,))
    dots.save(os.path.join(folder, 'tab_tolay.png'))
    # Progress bar: a vertical three-piece bar.
    bar = rounded_box((14, 30), ACCENT_LIGHT, BORDER, 4)
    bar.crop((0, 0, 14, 5)).save(os.path.join(folder, 'bar_top.png'))
    bar.crop((0, 5, 14, 25)).save(os.path.join(folder, 'bar_mid.png'))
    bar.crop((0, 25, 14, 30)).save(os.path.join(folder, 'bar_bottom.png'))
    # Badge: one round piece with a centre overlay dot.
    badge = Image.new('RGBA', (22, 22), (0, 0, 0, 0))
    ImageDraw.Draw(badge).ellipse((0, 0, 21, 21), fill=ACCENT + (255,))
    badge.save(os.path.join(folder, 'badge.png'))
    mark = Image.new('RGBA', (8, 8), (0, 0, 0, 0))
    ImageDraw.Draw(mark).ellipse((0, 0, 7, 7), fill=WHITE + (255,))
    mark.save(os.path.join(folder, 'badge_colay.png'))
    for direction in ('right', 'left', 'up', 'down'):
        arrow(direction, TEXT).save(os.path.join(folder, 'arrow_%s.png' % direction))
    check_box(False).save(os.path.join(folder, 'check_box.png'))
    check_box(False).save(os.path.join(folder, 'check_box_up.png'))
    check_box(False, over=True).save(os.path.join(folder, 'check_box_over.png'))
    check_box(True).save(os.path.join(folder, 'check_box_active_up.png'))
    check_box(True).save(os.path.join(folder, 'check_box_active_over.png'))
    Image.new('RGBA', (8, 8), BACKGROUND + (255,)).save(os.path.join(folder, 'background.png'))
    for name, colour in (('gold', (0xE8, 0xB8, 0x20)), ('silver', (0xB8, 0xBC, 0xC4))):
        star(colour, False).save(os.path.join(folder, 'star_%s.png' % name))
        star(colour, True).save(os.path.join(folder, 'star_half_%s.png' % name))


def main():
    root = os.path.normpath(sys.argv[1] if len(sys.argv) > 1 else ROOT)
    write_settings(os.path.join(root, 'skin.cfg'),
                   [('skin_version', 35), ('font_name', SANS), ('font_x_sz', 15),
                    ('font_y_sz', 17)],
                   'Skin settings of the default skin. Raise skin_version after a change.')
    for name, style in STYLES.items():
        write_settings(os.path.join(root, 'style_sets', name + '.ss'), style_entries(name, style),
                       'Style set "%s" of the default skin.' % name)
    write_settings(os.path.join(root, 'constants', 'layout.cfg'),
                   [(k, v) for k, v in CONSTANTS.items()], 'Layout sizes in pixels.')
    write_settings(os.path.join(root, 'colours', 'palette.cfg'),
                   [(k, hexc(v)) for k, v in COLOURS.items()], 'The palette: one accent.')
    link_page_fonts(os.path.join(root, '..', '..', 'fonts'))
    images = os.path.join(root, 'images')
    draw_images(images)
    draw_field_view_images(images)
    draw_message_status_images(images)
    draw_trading_card_image(images)
    draw_trophy_image(images)
    draw_status_images(images)
    draw_game_controls_images(images)
    draw_score_card_images(images)
    draw_small_player_list_images(images)
    draw_entry_screen_images(images)
    write_credits_logo(os.path.join(root, '..', '..', 'misc', 'credits_logo.raw'))
    write_settings(os.path.join(images, 'images.cfg'), list(IMAGES.items()),
                   'Named images; files lie beside this list.')


if __name__ == '__main__':
    main()
