// page_base.cpp - PAGE_BASE's install and its work each frame.
#include "ui/game/page_base.h"

#include "platform/input.h"
#include "ui/game/pending_notice.h"
#include "ui/game/upper_area_page.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/screen_object.h"
#include "utilities/program_log.h"

// Does a content page's work each frame and keeps the link by which the page history can make the
// page again. monitor runs in a fixed order: the real-time step, quit requests, help, the pending
// notice, then a simulation interrupt. A visit link comes either from count_page_visit or, failing
// that, from created. Quit requests and the history flags are globals, shared by all pages.
QUIT_REQUEST quit_request = QUIT_REQUEST::NONE;
bool page_history_navigation = false;
bool keep_list_view = false;

PAGE_BASE::PAGE_BASE(PAGE_MANAGER *page_manager, int32_t id)
    : WM_PAGE_BASE(page_manager, AREA_CONTENT, id)
{
}

void PAGE_BASE::install_content_page(uint8_t keep)
{
    install(keep);
}

int PAGE_BASE::monitor()
{
    run_real_time_step_for_frame(manager->frame_stamp);
    switch (quit_request) {
    case QUIT_REQUEST::PLAIN:
        // Cleared before the question is asked, so one request asks once and not again on the next
        // frame.
        quit_request = QUIT_REQUEST::NONE;
        add_to_log_file("page_base", "quit requested!");
        ask_quit_program();
        break;
    case QUIT_REQUEST::FORCED:
        quit_request = QUIT_REQUEST::NONE;
        add_to_log_file("page_base", "force quit requested!");
        return PMC_END_PROGRAM;
    default:
        break;
    }
    // Pages in other areas stop here; the step and the quit requests above are handled for them as
    // well.
    if (area_index != AREA_CONTENT)
        return PMC_NOTHING;
    if (get_dialog_count() == 0) {
        // last_key is read and cleared under one hold of the buffer, so a press of F1 counts once.
        // The buffer is released before help opens, so it isn't held during that work.
        acquire_key_buffer();
        const bool help_key = last_key == VK_F1;
        if (help_key)
            last_key = -1;
        release_key_buffer();
        const auto take_request = ui_game_hooks().take_help_request;
        // F1 short-circuits the test, so a help request raised in the same frame isn't taken then.
        if (help_key || (take_request && take_request()))
            open_page_help();
    }
    show_pending_notice(this);
    return show_sim_interrupt();
}

int PAGE_BASE::show_sim_interrupt()
{
    const UI_GAME_HOOKS &hooks = ui_game_hooks();
    std::string message;
    int32_t target_page = 0, argument = 0;
    // The dialog count is tested before the interrupt is taken, so one raised while a box is open
    // is left for a later frame instead of being lost.
    if (!hooks.take_sim_interrupt || get_dialog_count() > 0 || !hooks.take_sim_interrupt(&message, &target_page, &argument))
        return PMC_NOTHING;
    // Only logged (server mode): no page to open either.
    if (!show_attention_box(this, message.c_str(), target_page) || !hooks.open_interrupt_page)
        return PMC_NOTHING;
    return hooks.open_interrupt_page(target_page, argument);
}

void PAGE_BASE::open_page_help()
{
    open_help_page(nullptr, 2, page_id);
}

void PAGE_BASE::creating()
{
    if (ui_game_hooks().page_creating)
        ui_game_hooks().page_creating(page_id);
}

void PAGE_BASE::created()
{
    // A page that counted no visit while it was built leaves its link as
    // its visit, so that the page history makes it again as it was.
    if (!visited) {
        visit_link.clear();
        visit_link.page_id = page_id;
        visit_link.title.set(page_title.c_str());
        write_to_page_link(&visit_link);
        visited = true;
    }
    if (ui_game_hooks().page_created)
        ui_game_hooks().page_created(this);
}

// Setting visited during the build keeps created from replacing this link with its plain one;
// later calls overwrite the stored link.
void PAGE_BASE::count_page_visit(const PAGE_LINK &link)
{
    visit_link.page_id = link.page_id;
    visit_link.title = link.title;
    visit_link.set_bytes(link.bytes(), link.size());
    visited = true;
    if (ui_game_hooks().page_visited)
        ui_game_hooks().page_visited(this, link);
}

bool step_page_history(PAGE_MANAGER *page_manager, int index)
{
    // A refused index returns before the flags are set, so they can't affect the build of some
    // unrelated page.
    if (!page_manager->go_to_history_entry(index))
        return false;
    page_history_navigation = true;
    keep_list_view = true;
    return true;
}

bool PAGE_BASE::set_title(const char *title, const char *sub_title)
{
    // Both texts are tested before either is stored, so a failed call leaves the old pair intact
    // and no std::string is assigned from null.
    if (title == nullptr || sub_title == nullptr)
        return false;
    page_title = title;
    page_sub_title = sub_title;
    UPPER_AREA_PAGE::show_title(title, sub_title);
    return true;
}

bool PAGE_BASE::set_title(const char *title, const char *sub_title, const TITLE_LOOK &look)
{
    if (title == nullptr || sub_title == nullptr)
        return false;
    page_title = title;
    page_sub_title = sub_title;
    UPPER_AREA_PAGE::show_title(title, sub_title, &look);
    return true;
}
