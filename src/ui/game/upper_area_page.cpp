// upper_area_page.cpp - the top bar's widgets, its commands and its work each
// frame.
#include "ui/game/upper_area_page.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/vond_string.h"
#include "platform/image.h"
#include "ui/game/fit_text.h"
#include "ui/game/page_base.h"
#include "ui/game/page_message_boxes.h"
#include "ui/game/skin_loader.h"
#include "ui/game/top_bar_commands.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/image_widget.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/screen_object.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/text_edit.h"
#include "ui/toolkit/widget_drawing.h"

// Builds the top bar from the command table and keeps it in step with the game. create lays out
// menus, buttons, title, ticker, date and search from the skin and the installed link; monitor
// then runs once a frame, fits the content area, takes pending requests and updates Back and
// Forward. Clicks pass through one callback, and dialog answers come back through handle. Titles,
// looks and requests are static, so they outlast a single bar object and are picked up by the next
// build or frame. The flag here switches the controls: menus, table buttons and the search field
// read it when built, Back and Forward every frame.
bool bar_buttons_on = true;
// Chooses only the date's style, normal or muted; the date is shown either way.
bool bar_date_on = true;
// Requests are flags that monitor lowers as it takes them, so one raised while no bar is shown
// waits for the next bar.
bool UPPER_AREA_PAGE::select_manager_requested = false;
bool UPPER_AREA_PAGE::world_data_upload_requested = false;
bool UPPER_AREA_PAGE::must_log_in_again = false;
bool UPPER_AREA_PAGE::load_league_files_requested = false;
std::string UPPER_AREA_PAGE::shown_title, UPPER_AREA_PAGE::shown_sub_title;
bool UPPER_AREA_PAGE::title_has_look = false;
uint32_t UPPER_AREA_PAGE::title_text_colour = 0, UPPER_AREA_PAGE::title_background_colour = 0;
bool UPPER_AREA_PAGE::title_standard_colours = false;

namespace {

// The manager's and the auto-play menus are narrower, leaving the title its room.
constexpr int BAR_MORE_MENU_WIDTH = 76;
constexpr int BAR_LOWER_ROW_TOP = 25;
// Two rows share the bar: the upper covers pixels 3 to 22, the lower 25 to 44.
constexpr int BAR_MENU_WIDTH = 90, BAR_BUTTON_WIDTH = 36, BAR_ROW_TOP = 3, BAR_ROW_HEIGHT = 20, BAR_GAP = 6;
constexpr int BAR_SEARCH_WIDTH = 220, BAR_DATE_WIDTH = 170;

// A title or sub-title wider than its place before the date ends in "..."
// rather than being cut off mid-letter at the box's edge.
// A place too narrow for the dots themselves keeps the whole text, clipped.
void show_fitted(WM_SCRIPT *text, const char *style_name, const std::string &line)
{
    const WM_STYLE_SET *style = skin_style_set(style_name);
    // The gaps at both sides are taken off, since the text has only the width between them.
    const int room = text->width - text->left_gap - text->right_gap;
    int dots = 0, height = 0;
    measure_text(style, "...", &dots, &height);
    text->set_text(room > dots ? shorten_to_width(line, style, room).c_str() : line.c_str());
}

// Null without a page manager, or when the top area holds no page of this class; callers must test
// it.
UPPER_AREA_PAGE *shown_top_bar()
{
    PAGE_MANAGER *manager = wm_toolkit.page_manager;
    return manager ? dynamic_cast<UPPER_AREA_PAGE *>(area_page(manager, AREA_TOP_BAR)) : nullptr;
}

// Shared by the menus, the buttons and the search field. It tests the switch itself, so a control
// built while the bar was on does nothing once the bar is off.
int top_bar_callback(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t)
{
    PAGE_MANAGER *manager = wm_toolkit.page_manager;
    if (!bar_buttons_on || manager == nullptr)
        return PMC_NOTHING;
    switch (command) {
    case TOP_BAR_BACK:
        return step_top_bar_history(manager, -1);
    case TOP_BAR_FORWARD:
        return step_top_bar_history(manager, 1);
    case TOP_BAR_SEARCH: {
        auto *field = dynamic_cast<WM_TEXT_EDIT *>(source);
        // The field's callbacks without Enter are ignored, so a search does not start while the
        // user is still typing.
        if (field == nullptr || !field->enter_pressed || top_bar_link().open_search == nullptr)
            return PMC_NOTHING;
        const std::string text = trimmed_search_text(field->get_text());
        return text.empty() ? PMC_NOTHING : top_bar_link().open_search(text.c_str());
    }
    default:
        return run_top_bar_command(static_cast<int32_t>(command));
    }
}

}  // namespace

UPPER_AREA_PAGE::UPPER_AREA_PAGE(PAGE_MANAGER *page_manager, int32_t id)
    : AREA_BAR_PAGE(page_manager, AREA_TOP_BAR, id, UPPER_AREA_STYLE, false)
{
}

int UPPER_AREA_PAGE::band_height()
{
    // A skin without the constant keeps the style's line height.
    const int height = get_style_constant("UPPER_AREA_HEIGHT");
    return height > 0 ? height : AREA_BAR_PAGE::band_height();
}

// Builds one menu in the upper row from the table's entries for that menu number. Captions and
// enabled states are fixed here, at the build; the enabling test runs again when an item is
// chosen.
WM_MENU *UPPER_AREA_PAGE::build_menu(int left, const char *caption, int menu)
{
    // Relies on the order of TOP_BAR_MENU: GAME and LEAGUE are 90 wide, the menus after them 76.
    const int menu_width = menu > static_cast<int>(TOP_BAR_MENU::LEAGUE) ? BAR_MORE_MENU_WIDTH : BAR_MENU_WIDTH;
    auto *built = new WM_MENU(left, BAR_ROW_TOP, left + menu_width - 1, BAR_ROW_TOP + BAR_ROW_HEIGHT - 1,
                              skin_style_set("PANEL_BUTTON_MENU"), caption, MENU_BELOW,
                              skin_style_set("FLOATING_MENU_POPUP"), skin_style_set("FLOATING_MENU_ITEM"),
                              skin_style_set("FLOATING_MENU_ITEM_ALTERNATE"), skin_style_set("FLOATING_MENU_SEPARATOR"),
                              nullptr, nullptr, nullptr);
    // The sub-menus made so far in this menu, by caption. Each is made at its first entry with
    // something to show, which also fixes its place.
    std::vector<std::pair<std::string, WM_MENU *>> submenus;
    for (const TOP_BAR_COMMAND &entry : top_bar_commands()) {
        if (static_cast<int>(entry.menu) != menu)
            continue;
        // An entry whose made caption is empty has nothing to offer now.
        const std::string caption = shown_top_bar_caption(entry);
        if (caption.empty())
            continue;
        WM_MENU *holder = built;
        bool separator = entry.separator_before;
        if (entry.submenu != nullptr) {
            // Compares the text, not the pointer, so entries from different sources share a
            // sub-menu when their captions read the same.
            auto found = std::find_if(submenus.begin(), submenus.end(),
                                      [&](const auto &made) { return made.first == entry.submenu; });
            if (found == submenus.end()) {
                submenus.emplace_back(entry.submenu, built->add_submenu(entry.submenu, separator));
                found = submenus.end() - 1;
            }
            holder = found->second;
            // The separator already went before the sub-menu itself when its first entry made it;
            // inside a sub-menu no entry gets one.
            separator = false;
        }
        // A sub-menu that could not be made leaves holder null, and its entries are left out.
        WM_BUTTON *item =
            holder ? holder->add_command_item(caption.c_str(), top_bar_callback, entry.command, 0, separator) : nullptr;
        if (item != nullptr && !is_top_bar_command_enabled(entry))
            item->set_enabled(false);
    }
    built->set_enabled(bar_buttons_on);
    add_child(built, false);
    return built;
}

void UPPER_AREA_PAGE::create(PAGE_MANAGER *page_manager)
{
    AREA_BAR_PAGE::create(page_manager);
    // Refilled below; without this, button pointers from an earlier build would stay in the list.
    top_bar_buttons.clear();
    const int width = area_width();
    game_menu = build_menu(BAR_GAP, "Game", static_cast<int>(TOP_BAR_MENU::GAME));
    league_menu = build_menu(BAR_GAP * 2 + BAR_MENU_WIDTH, "League", static_cast<int>(TOP_BAR_MENU::LEAGUE));
    game_menu->link(league_menu);
    // With a gap of 6 and menus 90 wide, "Game" starts at 6, "League" at 102 and Back at 198.
    int left = BAR_GAP * 3 + BAR_MENU_WIDTH * 2;
    // Under "Game" and "League": the manager's and the auto-play menus, then
    // the buttons of the table (the mail count); the title keeps its room.
    int lower_left = BAR_GAP;
    // The menus are linked in a chain, each to the one before it; a menu without entries is
    // skipped, and the next one links to the last that was built.
    WM_MENU *last_menu = league_menu;
    const struct {
        WM_MENU **menu;
        const char *caption;
        TOP_BAR_MENU id;
    } more_menus[] = {{&manager_menu, "Manager", TOP_BAR_MENU::MANAGER},
                      {&auto_play_menu, "Auto-Play", TOP_BAR_MENU::AUTO_PLAY}};
    // build_menu places every menu in the upper row, so these are moved down afterwards. The first
    // starts at 6, the second at 88, and the buttons follow at 170 when both exist.
    for (const auto &more : more_menus) {
        *more.menu = nullptr;
        if (!has_top_bar_entries(more.id))
            continue;
        *more.menu = build_menu(lower_left, more.caption, static_cast<int>(more.id));
        (*more.menu)->move_to(lower_left, BAR_LOWER_ROW_TOP);
        last_menu->link(*more.menu);
        last_menu = *more.menu;
        lower_left += BAR_MORE_MENU_WIDTH + BAR_GAP;
    }
    back_button = new WM_BUTTON(TOP_BAR_BACK, top_bar_callback, left, BAR_ROW_TOP, left + BAR_BUTTON_WIDTH - 1,
                                BAR_ROW_TOP + BAR_ROW_HEIGHT - 1, skin_style_set("PANEL_BUTTON"), "<", "Back");
    left += BAR_BUTTON_WIDTH + 2;
    forward_button = new WM_BUTTON(TOP_BAR_FORWARD, top_bar_callback, left, BAR_ROW_TOP, left + BAR_BUTTON_WIDTH - 1,
                                   BAR_ROW_TOP + BAR_ROW_HEIGHT - 1, skin_style_set("PANEL_BUTTON"), ">", "Forward");
    int button_left = lower_left;
    for (const TOP_BAR_COMMAND &entry : top_bar_commands()) {
        if (entry.menu != TOP_BAR_MENU::TOP_BAR_BUTTONS)
            continue;
        auto *button = new WM_BUTTON(entry.command, top_bar_callback, button_left, BAR_LOWER_ROW_TOP,
                                     button_left + BAR_MENU_WIDTH - 1, BAR_LOWER_ROW_TOP + BAR_ROW_HEIGHT - 1,
                                     skin_style_set("PANEL_BUTTON"), shown_top_bar_caption(entry).c_str(), "");
        // Set once per build: a button whose test changes later keeps its look until the bar is
        // built again, though its command is tested again on a click.
        button->set_enabled(bar_buttons_on && is_top_bar_command_enabled(entry));
        add_child(button, false);
        top_bar_buttons.push_back(button);
        button_left += BAR_MENU_WIDTH + BAR_GAP;
    }
    back_button->set_enabled(bar_buttons_on && can_step_top_bar_history(page_manager, -1));
    forward_button->set_enabled(bar_buttons_on && can_step_top_bar_history(page_manager, 1));
    add_child(back_button, false);
    add_child(forward_button, false);
    left += BAR_BUTTON_WIDTH + BAR_GAP * 2;

    // The right side is laid out from the right edge inwards. At a width of 1280 the search field
    // starts at 1054, the date at 878, and the title may run to 872.
    const int search_left = width - BAR_GAP - BAR_SEARCH_WIDTH;
    const int date_left = search_left - BAR_GAP - BAR_DATE_WIDTH;
    // In a narrow window the date can reach the buttons; the title's right edge then stays one
    // pixel past its left.
    const int title_right = std::max(left + 1, date_left - BAR_GAP);
    int text_right = title_right;
    // Must run before the texts are made, because the logos and the face decide how much room is
    // left for them.
    const int text_left = build_title_strip(left, title_right, &text_right);
    // Made empty and filled afterwards: show_fitted needs the widget's own width and gaps to
    // shorten the line.
    title_text = new WM_SCRIPT(skin_style_set("title"), text_left, 1, text_right, 22, "");
    sub_title_text = new WM_SCRIPT(skin_style_set("label"), text_left, 24, text_right, 44, "");
    show_fitted(title_text, "title", shown_title);
    show_fitted(sub_title_text, "label", shown_sub_title);
    add_child(title_text, false);
    add_child(sub_title_text, false);

    // The score ticker: under the date and the search field.
    score_ticker = nullptr;
    const std::string ticker = top_bar_link().score_ticker_text ? top_bar_link().score_ticker_text() : std::string();
    if (!ticker.empty() && width - BAR_GAP - date_left > BAR_BUTTON_WIDTH) {
        // Spans the date, the gap and the search field above it: 170 + 6 + 220 = 396 pixels.
        score_ticker = new WM_SCRIPT(skin_style_set("label"), date_left, BAR_LOWER_ROW_TOP, width - BAR_GAP - 1,
                                     BAR_LOWER_ROW_TOP + BAR_ROW_HEIGHT - 1, "");
        show_fitted(score_ticker, "label", ticker);
        add_child(score_ticker, false);
    }

    const std::string date = top_bar_link().date_text ? top_bar_link().date_text() : std::string();
    date_text = new WM_SCRIPT(skin_style_set(bar_date_on ? "label" : "label_muted"), date_left, BAR_ROW_TOP,
                              date_left + BAR_DATE_WIDTH - 1, BAR_ROW_TOP + BAR_ROW_HEIGHT - 1, date.c_str());
    add_child(date_text, false);

    search_field = new WM_TEXT_EDIT(TOP_BAR_SEARCH, top_bar_callback, skin_style_set("DIALOG_TEXT_EDIT"), search_left,
                                    BAR_ROW_TOP, BAR_SEARCH_WIDTH, TOP_BAR_SEARCH_LENGTH, "");
    search_field->set_enabled(bar_buttons_on);
    add_child(search_field, false);
}

// The order matters: pending requests are taken first, and a league load returns its own code at
// once, so Back and Forward wait until the next frame.
int UPPER_AREA_PAGE::monitor()
{
    // True only when the content area really moved or changed size, so its pages are not marked
    // again every frame.
    if (fit_content_area_between_bars(manager))
        manager->mark_area_changed(AREA_CONTENT);
    if (select_manager_requested) {
        // Lowered before the call, so a request raised during the call is kept for the next frame
        // instead of being wiped out.
        select_manager_requested = false;
        if (top_bar_link().open_select_manager)
            top_bar_link().open_select_manager();
    }
    if (world_data_upload_requested) {
        world_data_upload_requested = false;
        if (ui_game_hooks().send_online_world_data)
            ui_game_hooks().send_online_world_data();
    }
    if (ui_game_hooks().poll_online_gm_request)
        ui_game_hooks().poll_online_gm_request(this);
    if (load_league_files_requested)
        return load_online_league_files_now();
    // The content page changes under a bar built once: Back and Forward
    // follow the history's ends every frame.
    const struct {
        WM_BUTTON *button;
        int direction;
    } steps[] = {{back_button, -1}, {forward_button, 1}};
    for (const auto &step : steps) {
        const bool is_on = bar_buttons_on && can_step_top_bar_history(manager, step.direction);
        // Touches a button only when its state differs from the history's.
        if (step.button != nullptr && step.button->is_enabled() != is_on)
            step.button->set_enabled(is_on);
    }
    return PMC_NOTHING;
}

// Marks the whole bar as changed instead of setting a text, because create decides whether a
// ticker exists at all. Nothing happens when no top bar is shown.
void UPPER_AREA_PAGE::refresh_score_ticker()
{
    PAGE_MANAGER *manager = wm_toolkit.page_manager;
    if (shown_top_bar() != nullptr)
        manager->mark_area_changed(AREA_TOP_BAR);
}

// The choice is stored even without a bar, so the next build uses it.
void UPPER_AREA_PAGE::refresh_date(bool on)
{
    bar_date_on = on;
    refresh_score_ticker();
}

namespace {

// The pictures of the shown look, kept for the bar's next builds.
IMAGE title_look_pictures[3];

}  // namespace

// Places the look's mark and pictures between left and right. Returns where the texts start and
// writes where they end to text_right; without a look they get the whole width.
int UPPER_AREA_PAGE::build_title_strip(int left, int right, int *text_right)
{
    *text_right = right;
    title_strip = colour_mark = nullptr;
    // Cleared first, so a picture the look lacks stays null and no pointer from an earlier build
    // is kept.
    for (WM_SCREEN_OBJECT *&picture : title_pictures)
        picture = nullptr;
    if (!title_has_look)
        return left;
    constexpr int STRIP_TOP = 1, STRIP_BOTTOM = 44, PICTURE_SIZE = STRIP_BOTTOM - STRIP_TOP + 1;
    constexpr int MARK_WIDTH = 6;
    // The texts keep the bar's own colours: a team's colours filling the
    // whole strip made a box (dark on red for some teams) that read as a
    // warning. Its colour is a mark at the start instead.
    title_strip = new WM_SCRIPT(skin_style_set("label"), left, STRIP_TOP, right, STRIP_BOTTOM, "");
    title_strip->background_colour = title_background_colour;
    title_strip->draw_background = false;
    add_child(title_strip, false);
    // The mark is 6 wide with a gap of 2, so everything after it moves 8 to the right; a look in
    // standard colours has no mark and keeps that room.
    if (!title_standard_colours) {
        colour_mark = new WM_SCRIPT(skin_style_set("label"), left, STRIP_TOP, left + MARK_WIDTH - 1, STRIP_BOTTOM, "");
        colour_mark->background_colour = title_background_colour;
        colour_mark->draw_background = true;
        add_child(colour_mark, false);
        left += MARK_WIDTH + 2;
    }
    // Left logo at the start; face, then right logo, at the end (the face
    // ends the strip when there is no right logo). The texts stay between
    // them, not under the pictures at the end.
    const bool right_logo = title_look_pictures[2].has_pixels();
    // Pictures are 44 square. With right at 872 the right logo covers 829 to 872 and the face 783
    // to 826; without a right logo the face takes 829 to 872.
    const int places[3] = {left, right - (right_logo ? 2 * PICTURE_SIZE + 1 : PICTURE_SIZE - 1),
                           right - PICTURE_SIZE + 1};
    int text_left = left + 4;
    // Only pictures with pixels take room. The left logo pushes the text start to 50 past left
    // instead of 4. Of the two at the end, the one further left sets the limit: a face at 783 ends
    // the texts at 778, whatever the logo at 829 asks for.
    for (int i = 0; i < 3; ++i) {
        const IMAGE &picture = title_look_pictures[i];
        if (!picture.has_pixels())
            continue;
        auto *shown = new WM_IMAGE(0, nullptr, places[i], STRIP_TOP, &picture, PICTURE_SIZE, PICTURE_SIZE, 0,
                                   IMAGE_MODE_FIT_CENTRED);
        add_child(shown, false);
        title_pictures[i] = shown;
        if (i == 0)
            text_left = left + PICTURE_SIZE + 6;
        else
            *text_right = std::min(*text_right, places[i] - 5);
    }
    *text_right = std::max(*text_right, text_left + 1);
    return text_left;
}

// Stores the title, sub-title and look first and only then looks for a bar, so a title given while
// none is shown appears at the next build. Null texts count as empty.
void UPPER_AREA_PAGE::show_title(const char *title, const char *sub_title, const TITLE_LOOK *look)
{
    shown_title = title ? title : "";
    shown_sub_title = sub_title ? sub_title : "";
    // Read before it is overwritten: dropping a look needs a new build just as setting one does,
    // to remove the old pictures.
    const bool had_look = title_has_look;
    title_has_look = look != nullptr;
    if (look) {
        title_text_colour = look->text_colour;
        title_background_colour = look->background_colour;
        title_standard_colours = look->standard_colours;
        // The same logo for both ends shows once: twice it takes room from
        // the texts of a narrow strip and tells nothing more.
        const IMAGE *right_logo = look->right_logo == look->left_logo ? nullptr : look->right_logo;
        const IMAGE *pictures[3] = {look->left_logo, look->face, right_logo};
        // Missing pictures are emptied, not skipped; otherwise the previous look's logo or face
        // would show beside the new title.
        for (int i = 0; i < 3; ++i) {
            if (pictures[i] && pictures[i]->has_pixels())
                title_look_pictures[i].copy(pictures[i]);
            else
                title_look_pictures[i].create(0, 0);
        }
    }
    UPPER_AREA_PAGE *bar = shown_top_bar();
    if (bar == nullptr)
        return;
    // Colours and pictures are placed by the bar's build.
    if (look || had_look) {
        refresh_score_ticker();
        return;
    }
    // No look before or after: only the wording changes, so the widgets in place are updated
    // without a build.
    if (bar->title_text)
        show_fitted(bar->title_text, "title", shown_title);
    if (bar->sub_title_text)
        show_fitted(bar->sub_title_text, "label", shown_sub_title);
}

// The question's OK, on the frame after the answer, once its box has left
// the stack: the load, then its result over the bar; the code installs the
// pages the load asked for.
int UPPER_AREA_PAGE::load_online_league_files_now()
{
    // Lowered first, also when no hook is installed; otherwise monitor would come back here every
    // frame.
    load_league_files_requested = false;
    if (!ui_game_hooks().load_online_league_files)
        return PMC_NOTHING;
    std::string result;
    const int code = ui_game_hooks().load_online_league_files(&result, &must_log_in_again);
    VOND_STRING title("Load online league file");
    VOND_STRING text(result.c_str());
    show_help_ok_box(LOAD_LEAGUE_FILES_RESULT_HELP_ID, this, title, text);
    return code;
}

// Takes the answers of the bar's dialogs and any command sent to the page. The bar's own commands
// come first, then the command table, then the link's reply function.
int UPPER_AREA_PAGE::handle(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra)
{
    switch (command) {
    case TOP_BAR_QUIT_YES:
        return PMC_END_PROGRAM;
    case TOP_BAR_QUIT_NO:
    case TOP_BAR_LOAD_LEAGUE_FILES_NO:
        return PMC_REMOVE_FROM_DIALOG_STACK;
    case TOP_BAR_LOAD_LEAGUE_FILES:
        ask_load_online_league_files();
        return PMC_NOTHING;
    case TOP_BAR_LOAD_LEAGUE_FILES_YES:
        // Only raises the flag: the question's box is still on the dialog stack here, and monitor
        // starts the load once it has been removed.
        load_league_files_requested = true;
        return PMC_REMOVE_FROM_DIALOG_STACK;
    case TOP_BAR_BACK:
    case TOP_BAR_FORWARD:
    case TOP_BAR_SEARCH:
        return top_bar_callback(source, command, extra);
    default:
        break;
    }
    // Goes through the callback instead of running the action directly, so the bar's switch and
    // the entry's own test still apply.
    if (find_top_bar_command(static_cast<int32_t>(command)) != nullptr)
        return top_bar_callback(source, command, extra);
    // An installed reply function gets everything left over, PAGE_BOX_CANCEL included, and must
    // close its boxes itself; the line below serves only when there is none.
    if (top_bar_link().reply_to_dialog)
        return top_bar_link().reply_to_dialog(source, command, extra);
    return command == PAGE_BOX_CANCEL ? PMC_REMOVE_FROM_DIALOG_STACK : PMC_NOTHING;
}

// Returns false without asking when no top bar is shown, since the bar owns the box and its handle
// takes the answer.
bool ask_load_online_league_files()
{
    UPPER_AREA_PAGE *bar = shown_top_bar();
    if (bar == nullptr)
        return false;
    VOND_STRING title("Load online league file");
    VOND_STRING text("Do you really want to download the online league files? This will overwrite your current league files!");
    show_ok_cancel_box(bar, TOP_BAR_LOAD_LEAGUE_FILES_YES, title, text, LOAD_LEAGUE_FILES_QUESTION_HELP_ID,
                       TOP_BAR_LOAD_LEAGUE_FILES_NO);
    return true;
}

bool ask_quit_program()
{
    UPPER_AREA_PAGE *bar = shown_top_bar();
    if (bar == nullptr)
        return false;
    VOND_STRING title("Quit Program"), text("Are you sure you want to quit the program?");
    // OK comes back to handle as TOP_BAR_QUIT_YES, which ends the program; TOP_BAR_QUIT_NO only
    // removes the box.
    show_ok_cancel_box(bar, TOP_BAR_QUIT_YES, title, text, 20000005, TOP_BAR_QUIT_NO);
    return true;
}

// Gives the content area the full screen width between the bars. Returns true only when it had to
// move or resize it, which tells monitor to mark the area changed.
bool fit_content_area_between_bars(PAGE_MANAGER *manager)
{
    if (manager->area_count <= AREA_CONTENT)
        return false;
    WM_MANAGER *root = manager->areas[AREA_CONTENT].root.get();
    const IMAGE *screen = get_screen_image();
    // A missing constant reads as 0 and a negative one is raised to 0, so the content then starts
    // at the screen's edge.
    const int top = std::max(0, static_cast<int>(get_style_constant("UPPER_AREA_HEIGHT")));
    const int bottom = std::max(0, static_cast<int>(get_style_constant("LOWER_AREA_HEIGHT")));
    // A screen 768 high with bars of 50 and 30 leaves 688; bars taller than the screen still leave
    // 1.
    const int height = std::max(1, screen->height - top - bottom);
    if (root->x == 0 && root->y == top && root->width == screen->width && root->height == height)
        return false;
    root->move_to(0, top);
    root->resize(screen->width, height, false);
    return true;
}

// The link's own history answers when it is installed; otherwise the content area's does. With 3
// pages and the current one at index 2, Back aims at 1 and is possible, Forward aims at 3 and is
// not.
bool can_step_top_bar_history(PAGE_MANAGER *manager, int direction)
{
    if (top_bar_link().can_step_history)
        return top_bar_link().can_step_history(direction);
    if (manager->area_count <= AREA_CONTENT)
        return false;
    const PAGE_AREA &area = manager->areas[AREA_CONTENT];
    const int target = area.current + direction;
    return target >= 0 && target < area.count;
}

// The one place Back and Forward step the history, so the browser's own
// history navigation can take over here.
int step_top_bar_history(PAGE_MANAGER *manager, int direction)
{
    // Tested again at the click, because the history may have changed since the button was last
    // updated.
    if (!can_step_top_bar_history(manager, direction))
        return PMC_NOTHING;
    if (top_bar_link().step_history)
        return top_bar_link().step_history(direction);
    // Asks for the pages to be installed only when the step was really made.
    return step_page_history(manager, manager->areas[AREA_CONTENT].current + direction) ? PMC_INSTALL_PAGES
                                                                                          : PMC_NOTHING;
}

// Cuts spaces and tabs from both ends and keeps those inside: "  ab c " has its first kept
// character at 2 and its last at 5, giving the 4 characters "ab c". Null gives an empty string.
std::string trimmed_search_text(const char *text)
{
    std::string trimmed = text ? text : "";
    const size_t first = trimmed.find_first_not_of(" \t");
    // Text of blanks alone ends here; the substring below needs a first and a last character.
    if (first == std::string::npos)
        return std::string();
    const size_t last = trimmed.find_last_not_of(" \t");
    return trimmed.substr(first, last - first + 1);
}
