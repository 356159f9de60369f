// replay_page_controls.cpp - the replay's controls: the side panel below
// the field, the strip of advance buttons along the bottom, the
// play-by-play box the loop writes into, the options view and the box that
// confirms a save.
#include "pages/live_game/replay_page.h"

#include <algorithm>
#include <string>

#include "app/app_state.h"
#include "app/local_user.h"
#include "engine/game_replay.h"
#include "model/teams/team.h"
#include "pages/live_game/game_page_widgets.h"
#include "pages/live_game/views/options_view.h"
#include "ui/game/page_message_boxes.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/image_widget.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/number_text.h"

namespace {

// The side panel and the play-by-play box share this left edge, so the box at its normal size
// covers the panel exactly.
constexpr int CONTROLS_LEFT = 355;
constexpr int LOGO_SIDE = 150;
constexpr int OPTION_ROW_HEIGHT = 18;
// Must equal the value of the "Custom" item in the speed list of create_options_view.
constexpr int CUSTOM_SPEED = 5;
// Also the highest index of jump_buttons, which has ten places and is indexed by the inning
// itself; a larger value would write past it.
constexpr int LAST_JUMP_INNING = 9;

// The parent's tree owns the label once it is added, so callers must not delete the pointer they
// get back.
WM_SCRIPT *add_control_label(WM_SCREEN_OBJECT *parent, const char *style, int left, int top, int right,
                             int bottom, const char *text)
{
    auto *label = new WM_SCRIPT(get_style_set(nullptr, style), left, top, right, bottom, text);
    label->label_flags |= LABEL_LEFT;
    parent->add_child(label, true);
    return label;
}

// A strip button sized to its caption, from top to bottom.
WM_BUTTON *add_strip_button(REPLAY_PAGE &page, const char *caption, int32_t command, int *left, int top,
                            int bottom)
{
    WM_BUTTON *button = make_bottom_button(caption, command, *left, top);
    // Both edges belong to the button, hence the + 1: from 736 to 763 it is 28 high. The width is
    // left as made and moves the caller's left on, with a gap of 3, so the order of the calls is
    // the order on the strip.
    button->resize(button->width, bottom - top + 1, false);
    page.add_child(button, true);
    *left += button->width + 3;
    return button;
}

struct REPLAY_OPTION_ITEM {
    const char *text;
    // What the list reports as its selected value, which is what apply_option stores or compares
    // with 1.
    intptr_t value;
};

// The options grid, one row after the other.
class REPLAY_OPTION_ROWS {
public:
    // The grid is only borrowed and must outlive this object. The adders share one row counter, so
    // rows appear in the order of the calls.
    explicit REPLAY_OPTION_ROWS(WM_GRID *grid) : grid(grid) {}

    void heading(const char *text)
    {
        one_column();
        grid->set_cell_text(0, row++, text, get_style_set(nullptr, "GRID_TITLE"));
    }

    void label(const char *text)
    {
        one_column();
        grid->set_cell_text(0, row++, text, get_style_set(nullptr, "VERDANA_BLUE_BOLD"));
    }

    void skip() { ++row; }

    WM_LIST_BOX *full_list(int32_t command, const REPLAY_OPTION_ITEM *items, int count, intptr_t selected)
    {
        one_column();
        return put(0, make_list(command, items, count, selected));
    }

    WM_LIST_BOX *list(const char *text, int32_t command, const REPLAY_OPTION_ITEM *items, int count,
                      intptr_t selected)
    {
        two_columns();
        // The row is not advanced here, because put() still has to fill column 1 of the same row
        // and moves on afterwards.
        grid->set_cell_text(0, row, text, get_style_set(nullptr, "VERDANA_BLUE_BOLD"));
        return put(1, make_list(command, items, count, selected));
    }

    WM_TEXT_EDIT *text_entry(const char *text, int32_t command, const char *value)
    {
        two_columns();
        grid->set_cell_text(0, row, text, get_style_set(nullptr, "VERDANA_BLUE_BOLD"));
        auto *edit = new WM_TEXT_EDIT(command, page_owner_callback, get_style_set(nullptr, "DIALOG_TEXT_EDIT"),
                                      0, 0, 99, 6, value);
        // The entry has no "OK" button, so the delay is reported as it is edited.
        edit->notify_on_change = true;
        return put(1, edit);
    }

private:
    // Each adder sets the columns before it fills a cell, since rows of one and of two columns
    // alternate in the same grid.
    void one_column()
    {
        const int16_t one[1] = {1};
        grid->set_column_widths(1, one);
    }

    void two_columns()
    {
        const int16_t two[2] = {1, 1};
        grid->set_column_widths(2, two);
    }

    static WM_LIST_BOX *make_list(int32_t command, const REPLAY_OPTION_ITEM *items, int count, intptr_t selected)
    {
        auto *made = new WM_LIST_BOX(get_style_set(nullptr, "DIALOG_LIST_BOX_ITEM"),
                                     get_style_set(nullptr, "DIALOG_LIST_BOX_POPUP"),
                                     get_style_set(nullptr, "DIALOG_LIST_BOX_READOUT"), 0, 0, 99,
                                     OPTION_ROW_HEIGHT - 4, page_owner_callback, command, 0,
                                     get_style_set(nullptr, "DIALOG_LIST_BOX_ITEM_ALTERNATE"));
        for (int i = 0; i < count; ++i)
            made->append_item(items[i].text, items[i].value);
        // The items have to be in the list before one can be chosen by its value.
        made->select_item_by_value(selected, true);
        return made;
    }

    // Hands the object to the grid, or deletes it and returns null when the grid refuses the cell.
    // Callers must therefore test the result before using it. The row advances either way, so a
    // refused cell leaves a gap and does not shift later rows.
    template <typename OBJECT> OBJECT *put(int column, OBJECT *object)
    {
        if (grid->set_cell(column, row++, object))
            return object;
        delete object;
        return nullptr;
    }

    WM_GRID *grid;
    int row = 0;
};

}   // namespace

// Builds the side panel, then the strip, then the play-by-play box, which is added to the content
// after the panel so that it lies over it. The frame, the current play and the field size must be
// set beforehand, as they are used untested.
void REPLAY_PAGE::create_replay_controls()
{
    WM_SCREEN_OBJECT *content = frame->content();
    const int content_right = content->width - 1, content_bottom = content->height - 1;
    // Edges are inclusive and one pixel is left free at the right: content 1000 wide gives 999 - 1
    // - 355 + 1 = 644. The height works the same way below the field, so content 700 high under a
    // field of 480 leaves 219.
    const int panel_width = content_right - 1 - CONTROLS_LEFT + 1;
    const int panel_height = content_bottom - 1 - field_height + 1;
    side_panel = new WM_SCRIPT(get_style_set(nullptr, "BLANK"), CONTROLS_LEFT, field_height,
                               content_right - 1, content_bottom - 1, "");
    content->add_child(side_panel, true);
    add_control_label(side_panel, "REPLAY_SIDE_PANEL", 0, 0, panel_width - 1, panel_height - 1, "");
    add_control_label(side_panel, "REPLAY_PANEL_INNER", 2, 21, panel_width - 3, panel_height - 3, "");
    if (teams_known) {
        const int d = std::min(LOGO_SIDE, panel_height);
        // Centres the logos in the room below the 20 pixels of the title: a panel 219 high with
        // logos of 150 gives (219 - 150 - 20) / 2 + 20 = 44.
        const int top = (panel_height - d - 20) / 2 + 20;
        for (int side = 0; side < 2; ++side) {
            IMAGE *logo = teams[side] ? teams[side]->get_logo_image(LOGO_SIDE, LOGO_SIDE) : nullptr;
            // The pair stands against the right edge, side 0 left of side 1: at a panel width of
            // 644 they start at 344 and 494. A side without a usable logo leaves its place empty.
            if (logo && logo->width > 0)
                side_panel->add_child(new WM_IMAGE(0, nullptr, panel_width - (2 - side) * d, top, logo, d, d), true);
        }
    }
    add_control_label(side_panel, "REPLAY_PANEL_TITLE", 4, 0, 3, 19, "Replay Controls");
    // Starts blank, hidden and with command 0; update_advance_buttons gives it a caption and a
    // command before it shows it.
    continue_button = new WM_BUTTON(0, page_owner_callback, 8, 28, 168, 50,
                                    get_style_set(nullptr, "GAME_SCREEN_BOTTOM_BUTTON"), "");
    side_panel->add_child(continue_button, true);
    continue_button->hide(false, true);

    // The strip along the bottom of the page.
    const int page_height = area_height();
    const int lower = static_cast<uint16_t>(get_style_constant("LOWER_AREA_HEIGHT"));
    // A page 768 high with a lower area of 40 puts the strip from 736 to 763.
    const int top = page_height - lower + 8, bottom = page_height - 5;
    int left = 8;
    // The right and bottom edges lie one short of the left and top, so no size is given here. The
    // width is read back from the label below to place the first button.
    auto *advance = new WM_SCRIPT(get_style_set(nullptr, "REPLAY_STRIP_LABEL"), left, top, left - 1, top - 1,
                                  "Advance...");
    add_child(advance, true);
    left += advance->width + 6;
    at_bat_button = add_strip_button(*this, "At Bat (SPACE or Enter)", REPLAY_COMMAND_AT_BAT, &left, top, bottom);
    half_inning_button = add_strip_button(*this, "Half Inning", REPLAY_COMMAND_HALF_INNING, &left, top, bottom);
    inning_button = add_strip_button(*this, "Inning", REPLAY_COMMAND_INNING, &left, top, bottom);
    // From the 9th inning on there are no jump buttons, and users of jump_buttons must expect null
    // entries.
    if (current_play->inning < LAST_JUMP_INNING) {
        jump_label = new WM_SCRIPT(get_style_set(nullptr, "REPLAY_STRIP_LABEL"), left, top, left - 1, top - 1,
                                   "Jump to:");
        add_child(jump_label, true);
        left += jump_label->width + 4;
        for (int inning = 1; inning <= LAST_JUMP_INNING; ++inning)
            jump_buttons[inning] = add_strip_button(*this, get_ordinal_text(inning).c_str(),
                                                    REPLAY_COMMAND_JUMP_TO_INNING + inning, &left, top, bottom);
    }
    // No pointer is kept to this button, so update_advance_buttons never hides it and the way out
    // stays on the strip.
    add_strip_button(*this, "LEAVE REPLAY", REPLAY_COMMAND_LEAVE, &left, top, bottom);

    // The play-by-play box, over the side panel (or the field too).
    const int box_top = app_state.local_user.big_pbp_box ? 0 : field_height;
    pbp_box = new WM_SCRIPT(get_style_set(nullptr, "PBP_BACKGROUND"), CONTROLS_LEFT, box_top, content_right - 1,
                            content_bottom - 1, "");
    content->add_child(pbp_box, true);
    const int box_width = pbp_box->width, box_height = pbp_box->height;
    add_control_label(pbp_box, "REPLAY_PANEL_TITLE", 4, 0, 3, 19, "Play-by-Play");
    const int16_t one[1] = {1};
    // Starts at 24, the same offset pbp_visible_rows takes off the box height: a box 219 high
    // holds (219 - 24) / 15 = 13 small rows.
    pbp_grid = new WM_GRID(4, 24, box_width - 8, box_height - 3, pbp_row_height(large_screen != 0), 1, one,
                           &pbp_style, get_style_set(nullptr, "HTML_SCROLLBAR"));
    pbp_box->add_child(pbp_grid, true);
    // The caption is fixed when the page is built, from the pause option at that moment.
    const char *prompt = app_state.local_user.pause_after_each_play ? "Hit any key or click mouse to continue." : "";
    continue_prompt = new WM_BUTTON(REPLAY_COMMAND_CONTINUE_PROMPT, page_owner_callback, 0, 6, box_width - 4, 22,
                                    get_style_set(nullptr, "GAME_SCREEN_PBP_BUTTON"), prompt);
    pbp_box->add_child(continue_prompt, true);
    continue_prompt->hide(false, true);
    // The box starts hidden, so the side panel is what shows until the box is brought up for a
    // play.
    pbp_box->hide(false, true);
}

// Forced, or at the end of the replay, it hides the advance and continue buttons but leaves the
// jump buttons alone, so an earlier inning can still be chosen. Otherwise it shows them. Each
// pointer is tested because a page may have been built without some of the buttons.
void REPLAY_PAGE::update_advance_buttons(bool force)
{
    WM_BUTTON *advance[3] = {at_bat_button, half_inning_button, inning_button};
    if (force || replay_finished) {
        for (WM_BUTTON *button : advance)
            if (button)
                button->hide(false, true);
        if (continue_button)
            continue_button->hide(false, true);
        return;
    }
    for (WM_BUTTON *button : jump_buttons)
        if (button)
            button->show(true);
    for (WM_BUTTON *button : advance)
        if (button)
            button->show(true);
    if (app_state.local_user.pause_after_each_play && continue_button) {
        continue_button->set_caption("1 - Continue");
        // The same command as the "At Bat" button, so both lead to start_play.
        continue_button->user_data = REPLAY_COMMAND_AT_BAT;
        continue_button->show(true);
    }
}

void REPLAY_PAGE::create_options_view()
{
    WM_SCREEN_OBJECT *content = frame->content();
    // About a quarter of the content and 20 more: a width of 1000 gives 994 / 4 + 20 = 268 as the
    // right edge.
    const int panel_right = (content->width - 6) / 4 + 20, panel_bottom = content->height - 1;
    auto *panel = new WM_SCRIPT(get_style_set(nullptr, "REPLAY_OPTIONS_PANEL"), 0, 0, panel_right, panel_bottom, "");
    content->add_child(panel, true);
    const int width = panel->width, height = panel->height;
    add_control_label(panel, "BOX_STATS", 2, 22, width - 3, height - 6, "");
    add_control_label(panel, "REPLAY_OPTIONS_TITLE", 4, 1, 3, 19, "Game Options");
    const int16_t one[1] = {1};
    auto *grid = new WM_GRID(2, 24, width - 2, height - 2, OPTION_ROW_HEIGHT, 1, one,
                             get_style_set(nullptr, "GRID_BLANK"), get_style_set(nullptr, "HTML_SCROLLBAR"));
    panel->add_child(grid, true);

    LOCAL_USER &user = app_state.local_user;
    REPLAY_OPTION_ROWS rows(grid);
    rows.heading("General Game Options");
    rows.label("Show Player Photos");
    const REPLAY_OPTION_ITEM photos[] = {{"No, just info ", 0}, {"Yes, photos on the field", 1}};
    rows.full_list(GAME_OPTION_PLAYER_PHOTOS, photos, 2, user.show_player_photos ? 1 : 0);
    rows.label("Show Field Header");
    const REPLAY_OPTION_ITEM header[] = {{"No header", 0}, {"Yes, show header", 1}};
    rows.full_list(GAME_OPTION_FIELD_HEADER, header, 2, user.show_field_header ? 1 : 0);
    rows.skip();
    rows.heading("Play by Play Options");
    const REPLAY_OPTION_ITEM on_off[] = {{"Disabled", 0}, {"Enabled", 1}};
    rows.list("Game Sound", REPLAY_OPTION_GAME_SOUND, on_off, 2, user.game_sound ? 1 : 0);
    // The list can be null when the grid refused it. It is disabled with the big box, in step with
    // apply_option, which turns the animation off when that box is chosen.
    if (WM_LIST_BOX *animation = rows.list("Ball Animation", GAME_OPTION_BALL_ANIMATION, on_off, 2,
                                           user.ball_animation ? 1 : 0))
        animation->set_enabled(!user.big_pbp_box);
    const REPLAY_OPTION_ITEM box[] = {{"Normal", 0}, {"Big", 1}};
    rows.list("PbP Box", GAME_OPTION_PBP_BOX, box, 2, user.big_pbp_box ? 1 : 0);
    // The values do not follow the order on the screen: "Instant" comes first but is 6. They are
    // stored as the user's pbp_speed, so reordering the list must leave each value with its text.
    const REPLAY_OPTION_ITEM speeds[] = {{"Instant", 6}, {"Very Fast", 0}, {"Fast", 1}, {"Normal", 2},
                                         {"Slow", 3},    {"Very Slow", 4}, {"Custom", 5}};
    rows.list("PbP Speed", GAME_OPTION_PBP_SPEED, speeds, 7, user.pbp_speed);
    // Left out for the custom speed, whose delay is the one the user types in the entry below.
    if (user.pbp_speed != CUSTOM_SPEED)
        update_pbp_delay(&user);
    const REPLAY_OPTION_ITEM modes[] = {{"Per Line", 0}, {"Per Character", 1}};
    rows.list("Delay Mode", GAME_OPTION_DELAY_MODE, modes, 2, user.pbp_delay_per_character ? 1 : 0);
    if (user.pbp_speed == CUSTOM_SPEED)
        rows.text_entry("Delay Millisec.", GAME_OPTION_DELAY_MS, std::to_string(user.pbp_delay_ms).c_str());
}

void show_replay_help_ok_box(int32_t help_id, WM_PAGE_BASE *page, VOND_STRING &title, VOND_STRING &text)
{
    // save_as passes 0 for a refused name and for a failed write, so "Help" in those boxes opens
    // the same topic as in the box that confirms a save.
    show_help_ok_box(help_id == 0 ? HELP_REPLAY_SAVED_AS : help_id, page, title, text);
}
