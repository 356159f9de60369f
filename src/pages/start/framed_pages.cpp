// framed_pages.cpp - the three empty framed pages and the factory entries
// of the start screen's pages.
#include "pages/start/framed_pages.h"

#include <new>
#include <string>

#include "app/app_state.h"
#include "model/world/database.h"
#include "pages/info/database_info_page.h"
#include "pages/start/game_usage.h"
#include "pages/page_factory.h"
#include "pages/start/credits_page.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/message_box.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/skin.h"
#include "utilities/program_log.h"

namespace {

// Drives three pages with one shared class: each subclass only passes its constant record to
// FRAMED_EMPTY_PAGE, which takes page id, captions and message prefix from it. The base keeps a
// reference to the record, not a copy, so a record must outlive its pages, as these constants do.
// A page's one stored value, the user id, is read from the link on construction and put back by
// write_to_page_link, so both must agree on its size and place. install_start_pages has to run
// before the factory can make these pages.
constexpr FRAMED_PAGE_KIND COMMUNITY = {GAME_COMMUNITY_PAGE_ID, "GAME_COMMUNITY_PAGE", " Community", "Game Community",
                                        "Community"};
constexpr FRAMED_PAGE_KIND GAME_CREDITS = {GAME_CREDITS_PAGE_ID, "GAME_CREDITS_PAGE", " Credits", "Game Credits",
                                           "Credits"};
constexpr FRAMED_PAGE_KIND HELP = {GAME_HELP_PAGE_ID, "GAME_HELP_PAGE", "Help", "Help", "Help"};

// Gives each page class a plain function of one common signature, which is what the factory
// registration takes.
template <class PAGE>
WM_PAGE_BASE *make_page(PAGE_MANAGER *manager, PAGE_LINK &link)
{
    return new PAGE(manager, link);
}

}  // namespace

FRAMED_EMPTY_PAGE::FRAMED_EMPTY_PAGE(PAGE_MANAGER *page_manager, const FRAMED_PAGE_KIND &page_kind, PAGE_LINK &link)
    : PAGE_BASE(page_manager, page_kind.page_id), kind(page_kind)
{
    // Must come before the read, as it settles the byte order in which the id is taken from the
    // link.
    link.swap_bytes = false;
    // A failed read is only reported; the page is still constructed.
    if (!link.get_int32(&user_id))
        error_msgbox((std::string(kind.class_name) + "::" + kind.class_name +
                      " - unable to read user id from page link").c_str());
}

bool FRAMED_EMPTY_PAGE::write_to_page_link(DATA_DEVICE *device) const
{
    // Unlike a failed read, a failed write goes to the fatal exit, so false is never returned to
    // the caller.
    if (!device->put_int32(user_id))
        fatal_exit_with_message(
            "%s", (std::string(kind.class_name) + "::write_to_page_link - unable to write user id to page link").c_str());
    return true;
}

bool FRAMED_EMPTY_PAGE::create_page(PAGE_MANAGER *)
{
    // The non-throwing new returns null when memory runs out, which lets the check below name the
    // page class in its message. The frame starts at 0, 0 and takes the area's full width and
    // height.
    auto *frame = new (std::nothrow) PANEL_FRAME(current_skin, 0, 0, area_width(), area_height(), kind.frame_caption,
                                                 nullptr, 0, 0, 0, nullptr, page_owner_callback, 0);
    if (!frame)
        fatal_exit_with_message("%s", (std::string(kind.class_name) + "::create_page - unable to create panel frame").c_str());
    add_child(frame, true);
    if (!set_title(kind.title, kind.sub_title))
        error_msgbox((std::string(kind.class_name) + "::create_page - unable to set title").c_str());
    return true;
}

GAME_COMMUNITY_PAGE::GAME_COMMUNITY_PAGE(PAGE_MANAGER *manager, PAGE_LINK &link)
    : FRAMED_EMPTY_PAGE(manager, COMMUNITY, link)
{
}

GAME_CREDITS_PAGE::GAME_CREDITS_PAGE(PAGE_MANAGER *manager, PAGE_LINK &link)
    : FRAMED_EMPTY_PAGE(manager, GAME_CREDITS, link)
{
}

GAME_HELP_PAGE::GAME_HELP_PAGE(PAGE_MANAGER *manager, PAGE_LINK &link) : FRAMED_EMPTY_PAGE(manager, HELP, link) {}

namespace {

// The database page's play-time line reads the loaded game's usage counters.
bool loaded_game_play_time(PLAY_TIME_FIGURES *figures)
{
    // Without a loaded database and its settings file the figures stay untouched.
    DATABASE *database = app_state.database;
    if (!database || !database->settings_file)
        return false;
    const GAME_USAGE usage = game_usage(database);
    figures->first_start_text = usage.first_start;
    figures->starts = usage.starts;
    figures->seconds = usage.seconds;
    // The time is passed on in seconds alone, so minutes is cleared rather than left at an old
    // value.
    figures->minutes = 0;
    figures->is_paused = usage.paused;
    // An empty first start means there is nothing to show. The figures have been filled in by
    // then, so the caller must go by the result.
    return !usage.first_start.empty();
}

}  // namespace

void install_start_pages()
{
    // Hooks the function above into the database page, which needs no knowledge of the usage
    // counters.
    play_time_figures_source = loaded_game_play_time;
    register_page_constructor(CREDITS_PAGE_ID, make_credits_page);
    register_page_constructor(GAME_COMMUNITY_PAGE_ID, make_page<GAME_COMMUNITY_PAGE>);
    // A separate id from CREDITS_PAGE_ID above: this one leads to the empty framed page.
    register_page_constructor(GAME_CREDITS_PAGE_ID, make_page<GAME_CREDITS_PAGE>);
    register_page_constructor(GAME_HELP_PAGE_ID, make_page<GAME_HELP_PAGE>);
}
