// pending_notice.cpp - the pending notice and its non-modal box.
#include "ui/game/pending_notice.h"

#include "ui/game/dialog_base.h"
#include "ui/game/game_message_boxes.h"
#include "ui/game/message_box.h"
#include "ui/toolkit/page_base.h"
#include "utilities/program_log.h"

namespace {

struct PENDING_NOTICE {
    std::string text;
    bool is_pending = false;
};

PENDING_NOTICE &notice()
{
    static PENDING_NOTICE state;
    return state;
}

// OK can only be pressed while the box takes the input, so the box is the
// top dialog.
int close_notice_box(WM_SCREEN_OBJECT *, intptr_t, intptr_t)
{
    if (auto *box = dynamic_cast<WM_DIALOG *>(get_top_visible_dialog()))
        box->close(MSGBOX_ANSWER_OK);
    return PMC_HANDLED;
}

void open_notice_box(WM_PAGE_BASE *page, const char *title, const char *text, int32_t help_id)
{
    const DIALOG_BUTTON_SPEC ok = {"OK", 0, MSGBOX_ANSWER_OK, DIALOG_BUTTON_POSITIVE};
    auto *box = new MESSAGE_BOX(title, text, nullptr, &ok, 1, close_notice_box);
    if (help_id)
        box->set_usage_id(help_id);
    page->open_dialog(box, false);
    box->show(true);
}

void record_notice(const char *title, const char *identifier, const char *text)
{
    MSGBOX_REQUEST request;
    request.title = title;
    request.text = text;
    request.identifier = identifier;
    platform_msgbox(request);
}

// False when the box was only logged (server mode).
bool show_box(WM_PAGE_BASE *page, const char *title, const char *identifier, const char *text, int32_t help_id)
{
    if (is_log_server_mode()) {
        add_to_log_file(identifier, text, true);
        return false;
    }
    if (page != nullptr && can_show_game_dialog())
        open_notice_box(page, title, text, help_id);
    else
        record_notice(title, identifier, text);
    return true;
}

}  // namespace

bool set_pending_notice(const char *text)
{
    PENDING_NOTICE &state = notice();
    if (state.is_pending)
        return false;
    state.text = text ? text : "";
    state.is_pending = true;
    return true;
}

bool is_notice_pending()
{
    return notice().is_pending;
}

const std::string &pending_notice_text()
{
    return notice().text;
}

void clear_pending_notice()
{
    notice() = PENDING_NOTICE{};
}

void show_pending_notice(WM_PAGE_BASE *page)
{
    PENDING_NOTICE &state = notice();
    if (!state.is_pending || get_dialog_count() > 0)
        return;
    // The text is moved out first: what the box does may set a new notice.
    const std::string text = std::move(state.text);
    clear_pending_notice();
    show_box(page, PENDING_NOTICE_TITLE, PENDING_NOTICE_IDENTIFIER, text.c_str(), 0);
}

bool show_attention_box(WM_PAGE_BASE *page, const char *text, int32_t help_offset)
{
    return show_box(page, ATTENTION_TITLE, ATTENTION_IDENTIFIER, text, ATTENTION_HELP_ID_BASE + help_offset);
}
