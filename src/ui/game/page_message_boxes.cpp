// page_message_boxes.cpp - opening a page's question and help boxes over its
// area, and the help box of the game's other callers on top of them.
#include "ui/game/page_message_boxes.h"

#include "platform/vond_string.h"
#include "ui/game/game_message_boxes.h"
#include "ui/game/help_box.h"
#include "ui/game/message_box.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/page_manager.h"
#include "utilities/program_log.h"

namespace {

WM_SCREEN_OBJECT *area_root_of(int area_index)
{
    PAGE_MANAGER *manager = wm_toolkit.page_manager;
    if (!manager || manager->area_count == 0)
        return nullptr;
    if (area_index < 0 || area_index >= manager->area_count)
        area_index = manager->current_area_index;
    if (area_index < 0 || area_index >= manager->area_count)
        area_index = AREA_CONTENT;
    return manager->areas[area_index].root.get();
}

void open_box(int area_index, const char *title, const char *text, const DIALOG_BUTTON_SPEC *specs,
              int count, WM_CALLBACK callback)
{
    WM_SCREEN_OBJECT *owner = area_root_of(area_index);
    if (!owner) {
        // Nothing to show it on (a batch or server run): the log keeps it.
        add_to_log_file("page_message_box", text ? text : "", true);
        return;
    }
    auto *box = new MESSAGE_BOX(title, text, nullptr, specs, count, callback);
    add_dialog_to_screen(box, owner, false);
    box->show(true);
}

int page_area(const WM_PAGE_BASE *page)
{
    return page ? page->area_index : -1;
}

void release_both(VOND_STRING &title, VOND_STRING &text)
{
    title.release();
    text.release();
}

// The extra word of a box's Help buttons, which tells them from the
// page's own commands.
constexpr intptr_t HELP_BUTTON_EXTRA = 1;

// A box's buttons go to the page; a page that does not answer the plain OK
// of a message or the usual Cancel of a question still lets its box close,
// so no box outlives what it showed, and one that does not answer the Help
// still has its topic shown.
int forward_help_box_button(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra)
{
    const int code = page_owner_callback(source, command, extra);
    if (code != PMC_NOTHING)
        return code;
    if (extra == HELP_BUTTON_EXTRA) {
        open_help_page(nullptr, 1, static_cast<int32_t>(command));
        return PMC_HANDLED;
    }
    return command == PAGE_BOX_OK || command == PAGE_BOX_CANCEL ? PMC_REMOVE_FROM_DIALOG_STACK : code;
}

}  // namespace

void show_ok_cancel_box(WM_PAGE_BASE *page, int32_t ok_id, VOND_STRING &title, VOND_STRING &text,
                        int32_t help_id, int32_t cancel_id)
{
    DIALOG_BUTTON_SPEC specs[4];
    int count = 0;
    if (help_id >= 0) {
        specs[count++] = {"Help", help_id, HELP_BUTTON_EXTRA, DIALOG_BUTTON_OTHER};
        specs[count++] = {"Help", help_id, HELP_BUTTON_EXTRA, DIALOG_BUTTON_HELP};   // F1
    }
    specs[count++] = {"OK", ok_id, 0, DIALOG_BUTTON_POSITIVE};
    specs[count++] = {"Cancel", cancel_id, 0, DIALOG_BUTTON_NEGATIVE};
    open_box(page_area(page), title.c_str(), text.c_str(), specs, count, forward_help_box_button);
    release_both(title, text);
}

void show_help_ok_box(int32_t help_id, WM_PAGE_BASE *page, VOND_STRING &title, VOND_STRING &text)
{
    const int32_t topic = help_id == 0 ? PAGE_BOX_DEFAULT_HELP : help_id;
    const DIALOG_BUTTON_SPEC specs[] = {{"Help", topic, HELP_BUTTON_EXTRA, DIALOG_BUTTON_OTHER},
                                        {"Help", topic, HELP_BUTTON_EXTRA, DIALOG_BUTTON_HELP},
                                        {"OK", PAGE_BOX_OK, 0, DIALOG_BUTTON_POSITIVE}};
    open_box(page_area(page), title.c_str(), text.c_str(), specs, 3, forward_help_box_button);
    release_both(title, text);
}

int show_help_box(int topic, int area, const char *title, const char *text)
{
    if (!can_show_game_dialog()) {
        // Headless, batch and server runs: logged and answered at once.
        const std::string identifier =
            "help:" + std::to_string(help_box_topic(topic)) + ":" + std::to_string(area);
        return msgbox(title, text, MSGBOX_OK, nullptr, identifier.c_str());
    }
    const int32_t shown_topic = help_box_topic(topic);
    const DIALOG_BUTTON_SPEC specs[] = {{"Help", shown_topic, HELP_BUTTON_EXTRA, DIALOG_BUTTON_OTHER},
                                        {"Help", shown_topic, HELP_BUTTON_EXTRA, DIALOG_BUTTON_HELP},
                                        {"OK", PAGE_BOX_OK, 0, DIALOG_BUTTON_POSITIVE}};
    open_box(area, title, text, specs, 3, forward_help_box_button);
    return MSGBOX_ANSWER_OK;
}
