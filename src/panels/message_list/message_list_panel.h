// message_list_panel.h - MESSAGE_LIST_PANEL, the table of a page's mail or
// news messages: one row per message with its status icon, subject link and
// date, in the page's order, the page's current message marked; its filter
// menu hands the mail queries' codes to the page that owns the list.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ptr_array.h"
#include "ui/toolkit/screen_object.h"

class DATA_DEVICE;
class HUMAN_MANAGER;
class MAIL_MESSAGE;
class MESSAGE_RECIPIENT;
class PANEL_FRAME;
class TABLE;
class WM_MENU;

// List kinds.
constexpr uint8_t MESSAGE_LIST_MAIL = 1;     // the manager's mail
constexpr uint8_t MESSAGE_LIST_LEAGUE = 2;   // league messages, no status column
constexpr uint8_t MESSAGE_LIST_HOME = 3;     // the manager's home page

// The table never shows more rows than this.
constexpr int32_t MESSAGE_LIST_MAX_ROWS = 1000;

class MESSAGE_LIST_PANEL : public WM_SCREEN_OBJECT {
public:
    // The panel sits at 0, 0 of its parent, right + 1 wide and bottom + 1
    // high. The messages are the page's and are never changed.
    MESSAGE_LIST_PANEL(const PTRARRAY &messages, int right, int bottom, uint8_t kind,
                       int32_t caller_value, PANEL_FRAME *frame, int32_t current_message_id);
    ~MESSAGE_LIST_PANEL() override;

    // The panel keeps the size it was built with.
    void resize(int, int, bool) override {}

    void create_filter_menu();
    void copy_messages();
    // Fills the table's rows first to last.
    void create_message_list(int32_t first, TABLE *list_table, int32_t last);

    const std::string &get_lower_title() const { return lower_title; }

    static int table_callback(TABLE *table, int32_t event, int32_t first, int32_t last,
                              void *panel, DATA_DEVICE *file, WM_MENU *menu);
    // The filter menu's commands 2010 to 2020 go to the page; always 0.
    static int handle_callback(WM_SCREEN_OBJECT *source, intptr_t panel, intptr_t command);

    TABLE *table = nullptr;
    int32_t current_message_id = 0;
    bool scroll_reset_pending = false;
    uint8_t kind = 0;
    int32_t caller_value = 0;
    PANEL_FRAME *panel_frame = nullptr;
    const PTRARRAY *source_messages = nullptr;
    PTRARRAY listed_messages;   // MAIL_MESSAGE pointers, not owned
    WM_MENU *filter_menu = nullptr;

private:
    std::string lower_title;
};

// The name of a message filter code 2010..2020 as a list's caption line
// shows it ("RUV News" for 2015); empty for any other code.
const char *message_filter_caption(int32_t filter_code);

// The status image of a message row for the manager and his recipient
// entry: "NIS_UNREAD_HIGH_PRIORITY" for an alerting message that waits for
// his answer, or that he has not read and goes to every manager or to him
// alone; "NIS_UNREAD" for another he has not read; null without an entry,
// and for the rest.
const char *get_message_status_image(const MAIL_MESSAGE &message, const HUMAN_MANAGER *manager,
                                     const MESSAGE_RECIPIENT *entry);
