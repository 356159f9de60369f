// league_schedule_page.cpp - the schedule page's fields, link values, build
// of its frame, title, live tab and Auto-Play menus, its clock and its
// per-frame work.
#include "pages/league/league_schedule_page.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <new>
#include <string>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/human_manager.h"
#include "model/ratings/loaded_league.h"
#include "model/world/database.h"
#include "model/world/league_event.h"
#include "model/world/world.h"
#include "pages/recent_pages.h"
#include "panels/widgets/grid_builders.h"
#include "platform/input.h"
#include "platform/platform_clock.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/panel_frame.h"
#include "ui/game/schedule_flags.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/image_widget.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/screen_object.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/skin.h"
#include "ui/toolkit/widget_drawing.h"
#include "utilities/date_text.h"
#include "utilities/program_log.h"

namespace {

constexpr int SECONDS_PER_DAY = 86400;

// The factor is both the list box value and the value compared with the world's real_time_speed:
// game seconds per real second. At factor 20, three real seconds move the clock by 60 game
// seconds, and 0 holds it still.
struct SPEED_CHOICE {
    const char *caption;
    int32_t factor;
};
constexpr SPEED_CHOICE SPEEDS[] = {{"Paused", 0},      {"Real-Time", 1},  {"Factor 2", 2},   {"Factor 5", 5},
                                   {"Factor 10", 10},  {"Factor 20", 20}, {"Factor 40", 40}, {"Factor 60", 60},
                                   {"Factor 120", 120}, {"Factor 300", 300}};

// An unknown tab number is captioned as "Scores", matching the default case in create_page, which
// builds the scores tab for it.
const char *tab_caption(int32_t tab)
{
    switch (tab) {
    case SCHEDULE_TAB_UPCOMING: return "Upcoming Schedule";
    case SCHEDULE_TAB_LIVE: return "Live Coverage!";
    default: return "Scores";
    }
}

// Falls back to a default date when no world is loaded, so the constructors can call it without a
// check of their own.
CALENDAR_DATE world_date()
{
    const WORLD *world = get_loaded_world();
    return world ? world->current_date : CALENDAR_DATE();
}

std::string schedule_upper_cased(std::string text)
{
    // The cast to unsigned char matters: std::toupper has undefined behaviour for negative values,
    // which accented letters can have where char is signed.
    for (char &c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

WM_MENU *make_auto_play_menu(const char *caption)
{
    auto *menu = new (std::nothrow)
        WM_MENU(0, 0, -1, -1, skin_style_set("PANEL_ACTION_BUTTON"), caption, MENU_ABOVE,
                skin_style_set("PANEL_MENU_POPUP"), skin_style_set("PANEL_MENU_ITEM"),
                skin_style_set("PANEL_MENU_ITEM_ALTERNATE"), skin_style_set("PANEL_MENU_SEPARATOR"), nullptr, nullptr,
                nullptr);
    // Ends the program rather than returning null, so callers use the result unchecked.
    if (!menu)
        fatal_exit_with_message("LEAGUE_SCHEDULE_PAGE::create_page - unable to create menu");
    return menu;
}

// Adds an object to the holder row as the page adds all of them: hide,
// add, lay out again.
void add_to_holder(PANEL_FRAME *frame, WM_SCREEN_OBJECT *object)
{
    // A refused object has no other owner and is deleted here. Callers that keep a pointer to it,
    // as with the clock label, depend on the frame having accepted it.
    if (!frame->add_holder_object(object))
        delete object;
}

}  // namespace

// Sets no league of its own: create_page takes the league from app_state.current_league_id when
// the page is built.
LEAGUE_SCHEDULE_PAGE::LEAGUE_SCHEDULE_PAGE(PAGE_MANAGER *page_manager, int32_t shown_tab)
    : PAGE_BASE(page_manager, LEAGUE_SCHEDULE_PAGE_ID), selected_date(world_date()), tab(shown_tab)
{
}

// Reads values in exactly the order write_to_page_link puts them: league, tab, two scroll
// positions, a date flag and, if that is set, the date. Both functions must change together.
LEAGUE_SCHEDULE_PAGE::LEAGUE_SCHEDULE_PAGE(PAGE_MANAGER *page_manager, PAGE_LINK &link)
    : PAGE_BASE(page_manager, LEAGUE_SCHEDULE_PAGE_ID), league_id(-1), selected_date(world_date())
{
    link.swap_bytes = false;
    // The league id is the one value the page insists on. If it cannot be read, the constructor
    // stops and leaves the application's current league as it was.
    if (!link.get_int32(&league_id)) {
        error_msgbox("LEAGUE_SCHEDULE_PAGE::LEAGUE_SCHEDULE_PAGE - unable to read user id from page link");
        return;
    }
    uint8_t with_date = 0;
    // The chain stops at the first failed read, so a link that ends early still gives a usable
    // page: whatever was not read keeps its initial value and the date stays the world's.
    if (link.get_int32(&tab) && link.get_int32(&games_grid_scroll) && link.get_int32(&updates_grid_scroll)
        && link.get_uint8(&with_date) && with_date) {
        // Read into a local first, so a date that fails halfway does not disturb selected_date.
        CALENDAR_DATE stored;
        if (stored.get_from_data_device(&link))
            selected_date = stored;
    }
    // A bookmark's league may be gone: the build then shows the main league.
    app_state.current_league_id = league_id;
}

bool LEAGUE_SCHEDULE_PAGE::write_to_page_link(DATA_DEVICE *device) const
{
    // Only this first write is fatal, mirroring the constructor, which cannot do without the
    // league id but tolerates the loss of what follows.
    if (!device->put_int32(league_id))
        fatal_exit_with_message("LEAGUE_SCHEDULE_PAGE::write_to_page_link - unable to write user id to page link");
    device->put_int32(tab);
    device->put_int32(games_grid_scroll);
    device->put_int32(updates_grid_scroll);
    // Tells the reader whether a date follows. Without the flag it could not know whether more
    // bytes belong to this page.
    device->put_uint8(has_date ? 1 : 0);
    if (has_date) {
        // This method is const, so the date is written from a local copy and not from the member
        // itself.
        CALENDAR_DATE date = selected_date;
        date.put_to_data_device(device);
    }
    return true;
}

bool LEAGUE_SCHEDULE_PAGE::equal_values(const WM_PAGE_BASE *other)
{
    // The cast gives null for another kind of page, which then counts as different. Scroll
    // positions are not compared, so the same league, tab and day scrolled elsewhere is still the
    // same page.
    const auto *shown = dynamic_cast<const LEAGUE_SCHEDULE_PAGE *>(other);
    return shown && shown->league_id == league_id && shown->tab == tab && shown->selected_date.same_day(selected_date);
}

void LEAGUE_SCHEDULE_PAGE::load_games()
{
    const WORLD *world = get_loaded_world();
    // A one-time request: it moves the selection to the world's date and is cleared at once, so
    // the next load keeps whatever day the user picks afterwards.
    if (schedule_jump_to_today) {
        if (world)
            selected_date = world->current_date;
        schedule_jump_to_today = false;
    }
    // Emptied even when there is no world, so games from an earlier day cannot linger in the list.
    games.clear();
    if (world)
        world->get_scheduled_games_on_date(&games, league_id, selected_date);
}

bool LEAGUE_SCHEDULE_PAGE::create_page(PAGE_MANAGER *)
{
    // Cleared before any early return below. monitor and update_clock_text test some of these
    // pointers to learn what exists, so a value left from an earlier build would send them to a
    // widget that is not part of this one.
    games_grid = updates_grid = nullptr;
    scores_grid = upcoming_grid = nullptr;
    auto_play_menu = event_menu = nullptr;
    panel_frame = nullptr;
    date_selector = nullptr;
    live_holder = clock_label = nullptr;
    performances.clear();
    const WORLD *world = get_loaded_world();
    // The starting point for monitor, which replaces this value only when it works out a later
    // time.
    clock_seconds = world ? world->real_time_clock : 0;
    DATABASE *database = app_state.database;
    // The application's current league decides what is shown, which is why the link constructor
    // stores its league there.
    league_id = app_state.current_league_id;
    LEAGUE *league = database ? database->get_league(league_id) : nullptr;
    // When the current league does not exist, the main league takes its place and is written back
    // to the application state, so page and application agree on the league.
    if (!league && database && (league = database->get_main_league()) != nullptr)
        app_state.current_league_id = league_id = league->league_id;
    // With no league or world the page stays empty but still reports success. The code after this
    // point, including create_auto_play_menus, relies on both being present.
    if (!league || !world)
        return true;
    // The games must be loaded before split_games is called, and both come before any tab is
    // built.
    load_games();
    split_games();
    // Room for the two fixed tabs and the optional live one. tab_count says how many are filled,
    // so an extra tab needs a larger array as well.
    PANEL_FRAME_TAB tabs[3];
    int tab_count = 0;
    // The tab stays while any update of the live day is left.
    if (world->real_time_running || world->score_updates.count() > 0)
        init_panel_frame_tab(&tabs[tab_count++], tab_caption(SCHEDULE_TAB_LIVE), 0, SCHEDULE_TAB_LIVE);
    init_panel_frame_tab(&tabs[tab_count++], tab_caption(SCHEDULE_TAB_SCORES), 0, SCHEDULE_TAB_SCORES);
    init_panel_frame_tab(&tabs[tab_count++], tab_caption(SCHEDULE_TAB_UPCOMING), 0, SCHEDULE_TAB_UPCOMING);
    panel_frame = new (std::nothrow)
        PANEL_FRAME(current_skin, 0, 0, area_width(), area_height(), tab_caption(tab), tabs, tab_count, tab,
                    tab == SCHEDULE_TAB_LIVE ? PANEL_FRAME_HOLDER_IN_TITLE_ROW : PANEL_FRAME_HOLDER_ROW, nullptr,
                    page_owner_callback, 0);
    if (!panel_frame)
        fatal_exit_with_message("LEAGUE_SCHEDULE_PAGE::create_page - unable to create panel frame");
    // The frame joins the page before it is filled; from here on it is the page's child, and the
    // early returns below need not delete it.
    add_child(panel_frame, true);
    if (!build_title(*league)) {
        error_msgbox("LEAGUE_SCHEDULE_PAGE::create_page - unable to set title");
        return true;
    }
    switch (tab) {
    case SCHEDULE_TAB_LIVE: create_live_tab(); break;
    case SCHEDULE_TAB_UPCOMING: create_upcoming_tab(*league); break;
    // Also handles tab numbers that match no case. If the scores tab cannot be built, the page is
    // left without the Auto-Play menus but still counts as created.
    default:
        if (!create_scores_tab())
            return true;
        break;
    }
    create_auto_play_menus(*league);
    return true;
}

bool LEAGUE_SCHEDULE_PAGE::build_title(LEAGUE &league)
{
    // Kept in normal case for the recent pages list; only the title on screen is upper-cased. A
    // league named "Eastern League" on the scores tab is listed as "Eastern League Scores" and
    // titled "EASTERN LEAGUE SCORES".
    page_caption = std::string(league.name.c_str()) + " " + tab_caption(tab);
    // This is the world's current date, not the selected day, so the subtitle stays the same while
    // the user browses other dates.
    const std::string date_text = get_date_text(DATE_STYLE_WEEKDAY_MONTH_DAY_YEAR, world_date()).c_str();
    add_page_to_recent_pages(*this, LEAGUE_SCHEDULE_PAGE_ID, page_caption.c_str(), false);
    return set_title(schedule_upper_cased(page_caption).c_str(), date_text.c_str());
}

void LEAGUE_SCHEDULE_PAGE::create_live_tab()
{
    WM_SCREEN_OBJECT *centre = panel_frame->content();
    // The scoreboard's white headings and cards want a dark ground.
    live_holder = new WM_SCRIPT(skin_style_set("GREY_BACKGROUND"), 0, 0, centre->width - 1, centre->height - 1, "");
    centre->add_child(live_holder, true);
    // The controls steer a running simulation, so they are left out once it stops; the scoreboard
    // below is built either way, since the tab can outlive the run while score updates remain.
    const WORLD *world = get_loaded_world();
    if (world && world->real_time_running)
        create_live_controls(*world);
    create_live_scoreboard();
}

void LEAGUE_SCHEDULE_PAGE::create_live_controls(const WORLD &world_state)
{
    const WORLD *world = &world_state;
    // The image depends on the skin: one without it simply gets a row that starts with the clock.
    if (const IMAGE *ruv = get_skin_image("RUV"))
        add_to_holder(panel_frame, new WM_IMAGE(0, nullptr, 0, 0, ruv, 61, 21));
    clock_label = new WM_SCRIPT(skin_style_set("LIVE_SCRIPT_TEAM_BOLD"), 0, 0, 120, -1, " ");
    // Clears the left alignment bit before setting the right one, so the label does not carry both
    // at once.
    clock_label->label_flags = (clock_label->label_flags & ~LABEL_LEFT) | LABEL_RIGHT;
    add_to_holder(panel_frame, clock_label);
    // Fills the label at once. monitor would leave the placeholder blank until the clock moves on,
    // which does not happen while the speed is 0.
    update_clock_text();
    // The caption shows what a click will do: a running clock offers "Pause", a speed of 0 offers
    // "Continue".
    add_to_holder(panel_frame, new WM_BUTTON(SCHEDULE_PAUSE, page_owner_callback, 0, 0, 80, -1,
                                             skin_style_set("PANEL_BUTTON_SMALL"),
                                             world->real_time_speed != 0 ? "Pause" : "Continue"));
    auto *speeds = new WM_LIST_BOX(skin_style_set("DIALOG_LIST_BOX_ITEM"), skin_style_set("DIALOG_LIST_BOX_POPUP"),
                                   skin_style_set("PANEL_BUTTON_MENU"), 0, 0, 120, 15, page_owner_callback,
                                   SCHEDULE_SPEED, 0, skin_style_set("DIALOG_LIST_BOX_ITEM_ALTERNATE"));
    for (const SPEED_CHOICE &speed : SPEEDS)
        speeds->append_item(speed.caption, speed.factor);
    // Selects by factor and not by position, so a world running at 20 shows "Factor 20" wherever
    // that entry stands in the table.
    speeds->select_item_by_value(world->real_time_speed, true);
    add_to_holder(panel_frame, speeds);
    add_to_holder(panel_frame, new WM_SCRIPT(skin_style_set("LIVE_SCRIPT_TEAM_BOLD"), 0, 0, -1, -1,
                                             "   Select Simulation Speed: "));
    // Goes to the application's global handler, unlike the pause button and speed list, whose
    // commands return to this page.
    add_to_holder(panel_frame, new WM_BUTTON(SCHEDULE_FINISH_SIM, APP_FRAMEWORK::global_handle_callback, 0, 0, 80,
                                             -1, skin_style_set("PANEL_BUTTON_SMALL"), "Finish Sim"));
    if (world->online_league)
        add_to_holder(panel_frame, new WM_BUTTON(SCHEDULE_BROADCAST, page_owner_callback, 0, 0, -1, -1,
                                                 skin_style_set("PANEL_BUTTON_SMALL"), "Setup Online Broadcast"));
}

// Needs a loaded world and database and does not check for them; create_page calls it after
// testing both.
void LEAGUE_SCHEDULE_PAGE::create_auto_play_menus(LEAGUE &league)
{
    const WORLD *world = get_loaded_world();
    const CALENDAR_DATE today = world->current_date;
    auto_play_menu = make_auto_play_menu("Auto-Play...");
    // Available only while the selected day is the world's current day.
    auto_play_menu->add_command_item("Today", page_owner_callback, SCHEDULE_PLAY_TODAY, 0, false)
        ->set_enabled(selected_date.same_day(today));
    // The year, month and week entries are handled globally, whereas "Today" and the selected date
    // go to the page's own callback.
    auto_play_menu->add_command_item("... until next Year", APP_FRAMEWORK::global_handle_callback, -1020, 0, true);
    auto_play_menu->add_command_item("... until next Month", APP_FRAMEWORK::global_handle_callback, -1019, 0, false);
    auto_play_menu->add_command_item("... until next Week", APP_FRAMEWORK::global_handle_callback, -1018, 0, false);
    const std::string until = std::string("... until selected Date: ")
                              + get_date_text(DATE_STYLE_MONTH_DAY_YEAR, selected_date).c_str();
    // The target must lie strictly ahead. With the world at 3 May, selecting 4 May enables the
    // entry, while 3 May or 2 May leaves it greyed out.
    auto_play_menu
        ->add_command_item(until.c_str(), page_owner_callback, SCHEDULE_PLAY_TO_SELECTED_DATE, 0, true)
        ->set_enabled(today.is_before(selected_date) && !today.same_day(selected_date));

    event_menu = make_auto_play_menu("Auto-Play until Event...");
    // The events share one command number; the event's type travels as the extra value and tells
    // the handler which kind of event to stop at.
    for (const LEAGUE_EVENT *event : auto_play_events(*world, league)) {
        event_menu->add_command_item(auto_play_event_caption(*event).c_str(), APP_FRAMEWORK::global_handle_callback,
                                     -1022, event->type, false);
    }
    if (league.league_state < LEAGUE_STATE_OFFSEASON)
        event_menu->add_command_item("End of Playoffs", APP_FRAMEWORK::global_handle_callback, -1021, 0, false);
    // An online league's days move only at the commissioner's hand.
    const HUMAN_MANAGER *human = app_state.database->active_human_manager;
    // With no active manager the user counts as not being the commissioner, so an online league's
    // menus are disabled in that case too.
    if (world->online_league && !(human && human->is_commissioner())) {
        auto_play_menu->set_enabled(false);
        event_menu->set_enabled(false);
    }
    if (!panel_frame->add_holder_button(auto_play_menu))
        delete auto_play_menu;
    if (!panel_frame->add_holder_button(event_menu))
        delete event_menu;
}

// Returns pointers into the world's own event list, so the result is for immediate use and must
// not outlive a change to that list. create_auto_play_menus copies the caption and type into menu
// entries right away.
std::vector<const LEAGUE_EVENT *> auto_play_events(const WORLD &world, const LEAGUE &league)
{
    const CALENDAR_DATE today = world.current_date;
    std::vector<const LEAGUE_EVENT *> events;
    for (int32_t i = 0; i < world.league_events.count(); ++i) {
        const LEAGUE_EVENT *event = world.league_events.get(i);
        // Leaves out null entries, deleted or finished events, other leagues' events, and types
        // from 27 up. The date must be after today: an event starting today is not offered, one
        // starting tomorrow is.
        if (event && !event->deleted && !event->event_over && event->league_id == league.league_id
            && event->type < 27 && event->start_date.is_after(today) && !event->start_date.same_day(today))
            events.push_back(event);
    }
    // Latest first; equal dates keep the calendar's order.
    std::stable_sort(events.begin(), events.end(), [](const LEAGUE_EVENT *a, const LEAGUE_EVENT *b) {
        // std::stable_sort needs a strict order, so two events on the same day must compare false
        // both ways. Events on 1 June, 5 July and 1 June come out with July first and the two June
        // ones in their original order.
        return a->start_date.is_after(b->start_date) && !a->start_date.same_day(b->start_date);
    });
    return events;
}

std::string auto_play_event_caption(const LEAGUE_EVENT &event)
{
    return std::string(get_date_text(DATE_STYLE_MONTH_DAY_YEAR, event.start_date).c_str()) + ": " + event.name.c_str();
}

// Turns seconds since midnight into clock text, moved by the manager's offset in hours if one is
// given. For example, 46920 seconds without an offset is 13 hours and 2 minutes, shown as 1:02:00
// PM.
std::string schedule_clock_text(int32_t seconds, const float *manager_utc_offset)
{
    int hours = seconds / 3600;
    int minutes = (seconds % 3600) / 60;
    const int secs = seconds % 60;
    if (manager_utc_offset) {
        // Working in minutes keeps fractional offsets: 5.5 becomes 330, which adds 30 minutes and
        // 5 hours. For -3.5 both parts are negative, -30 minutes and -3 hours, because C++
        // division truncates toward zero.
        const int offset_minutes = static_cast<int>(*manager_utc_offset * 60.0f);
        minutes += offset_minutes % 60;
        hours += offset_minutes / 60;
        while (minutes >= 60) {
            minutes -= 60;
            ++hours;
        }
        // Borrows an hour when a negative offset pushes the minutes below zero. At 2:15 with -3.5
        // hours, -15 minutes becomes 45 and the hours go from -1 to -2.
        while (minutes < 0) {
            minutes += 60;
            --hours;
        }
    }
    // The remainder keeps its sign in C++, so -2 stays -2 and needs 24 added to become 22, or 10
    // PM. Hours past midnight wrap the other way, 25 becoming 1.
    hours %= 24;
    if (hours < 0)
        hours += 24;
    char text[64];
    if (hours < 12)
        std::snprintf(text, sizeof text, "%d:%02d:%02d  AM ", hours, minutes, secs);
    else
        std::snprintf(text, sizeof text, "%d:%02d:%02d  PM ", hours == 12 ? 12 : hours - 12, minutes, secs);
    std::string shown = text;
    // The zone name is added only when an offset was applied, so text without one is plainly the
    // world's own time. The trailing space in the formats above separates the two.
    if (manager_utc_offset)
        shown += get_time_zone_abbreviation(*manager_utc_offset).c_str();
    return shown;
}

void LEAGUE_SCHEDULE_PAGE::update_clock_text()
{
    // The label exists only while live controls are shown, yet monitor calls this on the other
    // tabs too.
    if (!clock_label)
        return;
    // Without an active manager a null offset is passed, which shows the world's time unshifted.
    const HUMAN_MANAGER *human = app_state.database ? app_state.database->active_human_manager : nullptr;
    const std::string text = schedule_clock_text(clock_seconds, human ? &human->time_zone : nullptr);
    clock_label->set_text(text.c_str());
}

// The page's per-frame work: it handles the help key, remembers scroll positions and advances the
// clock, then lets the base page do its share.
int LEAGUE_SCHEDULE_PAGE::monitor()
{
    // last_key is read and cleared between acquire and release, so the key press is taken as one
    // step. The help page is opened after the release, so the buffer is not held meanwhile.
    acquire_key_buffer();
    // With a dialog open the key is left in place and not consumed here.
    const bool help_key = last_key == VK_F1 && get_dialog_count() == 0;
    if (help_key)
        last_key = -1;
    release_key_buffer();
    if (help_key) {
        open_page_help();
        // Returns without touching the grids or the clock, since opening help may replace this
        // page.
        return PMC_NOTHING;
    }
    // Saved on each pass so that write_to_page_link has the current positions. The updates grid is
    // looked at only when the games grid exists.
    if (games_grid) {
        games_grid_scroll = games_grid->scroll_value();
        if (updates_grid)
            updates_grid_scroll = updates_grid->scroll_value();
    }
    if (const WORLD *world = get_loaded_world()) {
        // Real seconds since the simulation's last step. Added at the current speed, they let the
        // clock run smoothly between steps instead of jumping at each one.
        const double elapsed_s = static_cast<double>(get_tick_count_ms() - world->real_time_last_step_ms) / 1000.0;
        // With the world's clock at 46800, a step two seconds ago and a speed of 60, this gives
        // 46800 + 120 = 46920, or 13:02:00. At speed 0 it is just the world's clock.
        const auto now = static_cast<int32_t>(std::lround(elapsed_s * world->real_time_speed + world->real_time_clock));
        // The shown time moves only forward, so a new step that lands slightly behind the estimate
        // does not make the clock tick back. It also limits label updates to passes where the
        // second has changed.
        if (now > clock_seconds) {
            clock_seconds = now;
            update_clock_text();
        }
    }
    return PAGE_BASE::monitor();
}

int LEAGUE_SCHEDULE_PAGE::handle(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra)
{
    // The command is narrowed to 32 bits, while extra keeps its full width and can therefore still
    // hold a pointer.
    return handle_page(source, static_cast<int32_t>(command), extra);
}

// Builds the page from a stored link through the link constructor. A link without a readable
// league id still yields a page object, and its league is then chosen in create_page.
WM_PAGE_BASE *make_league_schedule_page(PAGE_MANAGER *manager, PAGE_LINK &link)
{
    return new LEAGUE_SCHEDULE_PAGE(manager, link);
}
