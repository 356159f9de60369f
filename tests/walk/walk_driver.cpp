// walk_driver.cpp - the walk's input queue, frames and step reports.
#include "walk_driver.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>
#include <utility>

#include "app/app_state.h"
#include "platform/main_window.h"
#include "support/screen_tree_report.h"
#include "support/window_child.h"
#include "ui/game/dialog_base.h"
#include "ui/game/game_message_boxes.h"
#include "ui/game/message_box.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/progress_bar_dialog.h"
#include "ui/toolkit/screen_object.h"

bool WALK_BACKEND::open_window(const WINDOW_REQUEST &request)
{
    title = request.title_utf8;
    width = request.width;
    height = request.height;
    return inner->open_window(request);
}

void WALK_BACKEND::poll_events(std::vector<INPUT_EVENT> *events)
{
    inner->poll_events(events);
    for (const INPUT_EVENT &event : *events)
        if (event.kind == INPUT_EVENT_KIND::RESIZE) {
            width = event.x;
            height = event.y;
        }
    // The window system's pointer is not the walk's: a crossing (a window
    // mapped, a grab) brings its place as a move, a leave lets the buttons
    // go, either of them in the middle of a drag moves or drops it.
    const auto is_pointer = [](const INPUT_EVENT &event) {
        switch (event.kind) {
        case INPUT_EVENT_KIND::MOUSE_MOVE:
        case INPUT_EVENT_KIND::BUTTON_DOWN:
        case INPUT_EVENT_KIND::BUTTON_UP:
        case INPUT_EVENT_KIND::WHEEL:
        case INPUT_EVENT_KIND::MOUSE_LEAVE:
            return true;
        default:
            return false;
        }
    };
    const auto stray = std::remove_if(events->begin(), events->end(), is_pointer);
    stray_pointer_events += static_cast<int>(events->end() - stray);
    events->erase(stray, events->end());
    // One queued event a poll: a press and its release fall into separate
    // frames, as a person's do.
    if (!queued.empty()) {
        events->push_back(queued.front());
        queued.pop_front();
    }
}

bool WALK_BACKEND::open_address(const std::string &utf8)
{
    message_boxes.push_back("opened address: " + utf8);
    return true;   // no browser of the machine's is started by the walk
}

int WALK_BACKEND::message_box(const MESSAGE_BOX_REQUEST &request)
{
    message_boxes.push_back(request.title_utf8 + ": " + request.text_utf8);
    return 0;
}

int middle_x(const WM_SCREEN_OBJECT *object)
{
    return object->x + object->width / 2;
}

int middle_y(const WM_SCREEN_OBJECT *object)
{
    return object->y + object->height / 2;
}

namespace {

// A grid's cells count while they lie inside it, unless every row is
// wanted (a row dragged out of its grid is still the grid's).
void collect_shown(WM_SCREEN_OBJECT *object, std::vector<WM_SCREEN_OBJECT *> *shown, bool every_row = false)
{
    if (!object || !object->visible)
        return;
    shown->push_back(object);
    for (LLIST_NODE *node = object->child_list().first; node; node = node->next)
        collect_shown(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node)), shown, every_row);
    if (const auto *grid = dynamic_cast<const WM_GRID *>(object))
        for (int row = 0; row < grid->get_row_count(); ++row) {
            const GRID_ROW *cells = grid->get_row(row);
            for (int column = 0; cells && column < static_cast<int>(cells->cells.size()); ++column) {
                WM_SCREEN_OBJECT *cell = cells->cell(column);
                if (cell && (every_row || (cell->y >= grid->y && cell->y + cell->height <= grid->y + grid->height)))
                    collect_shown(cell, shown, every_row);
            }
        }
}

} // namespace

WALK_DRIVER::WALK_DRIVER(WALK_BACKEND *walk_backend, bool (*frame)(), std::string path)
    : backend(walk_backend), program_frame(frame), report_path(std::move(path))
{
    answer_modal_boxes("modal");
}

bool WALK_DRIVER::frames(int count)
{
    for (int i = 0; i < count && !has_ended; ++i) {
        pump_messages();
        if (!program_frame() || platform_quit)
            has_ended = true;
    }
    return !has_ended;
}

bool WALK_DRIVER::frames_until(const std::function<bool()> &condition, std::chrono::milliseconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (has_ended || std::chrono::steady_clock::now() >= end)
            return false;
        frames(1);
    }
    return true;
}

std::vector<WM_SCREEN_OBJECT *> WALK_DRIVER::shown_objects() const
{
    std::vector<WM_SCREEN_OBJECT *> shown;
    PAGE_MANAGER *manager = app_state.page_manager.get();
    if (manager)
        for (int area = 0; area < manager->area_count; ++area)
            collect_shown(manager->areas[area].root.get(), &shown);
    for (WM_SCREEN_OBJECT *dialog : wm_toolkit.dialog_stack)
        collect_shown(dialog, &shown);
    return shown;
}

namespace {

// A text ending in '*' matches every text it begins.
bool text_matches(const std::string &wanted, const std::string &shown)
{
    if (!wanted.empty() && wanted.back() == '*')
        return shown.compare(0, wanted.size() - 1, wanted, 0, wanted.size() - 1) == 0;
    return wanted == shown;
}

} // namespace

std::vector<WM_SCREEN_OBJECT *> WALK_DRIVER::reachable_objects() const
{
    // While a dialog is open a person reaches only the dialogs, the top
    // one first; the page under them is out of reach.
    std::vector<WM_SCREEN_OBJECT *> reachable;
    for (auto dialog = wm_toolkit.dialog_stack.rbegin(); dialog != wm_toolkit.dialog_stack.rend(); ++dialog)
        collect_shown(*dialog, &reachable);
    return reachable.empty() ? shown_objects() : reachable;
}

WM_SCREEN_OBJECT *WALK_DRIVER::find(const WIDGET_QUERY &query) const
{
    int left = query.occurrence;
    for (WM_SCREEN_OBJECT *object : reachable_objects()) {
        if (!query.skin_name.empty() && object->skin_name != query.skin_name)
            continue;
        if (!query.text.empty() && !text_matches(query.text, shown_text(*object)))
            continue;
        if (object->width <= 0 || object->height <= 0)
            continue;
        if (const auto *button = dynamic_cast<const WM_BUTTON *>(object); button && !button->is_enabled())
            continue;   // a person cannot press it
        if (left-- == 0)
            return object;
    }
    return nullptr;
}

WM_SCREEN_OBJECT *WALK_DRIVER::wait_for(const WIDGET_QUERY &query, std::chrono::milliseconds limit)
{
    WM_SCREEN_OBJECT *found = nullptr;
    frames_until([&] { return (found = find(query)) != nullptr; }, limit);
    return found;
}

void WALK_DRIVER::move_to(int x, int y)
{
    INPUT_EVENT event;
    event.kind = INPUT_EVENT_KIND::MOUSE_MOVE;
    event.x = x;
    event.y = y;
    backend->queue(event);
    frames_until([&] { return !backend->has_queued(); });
    frames(2);
}

void WALK_DRIVER::click_at(int x, int y, int button)
{
    move_to(x, y);
    for (const INPUT_EVENT_KIND kind : {INPUT_EVENT_KIND::BUTTON_DOWN, INPUT_EVENT_KIND::BUTTON_UP}) {
        INPUT_EVENT event;
        event.kind = kind;
        event.button = button;
        event.x = x;
        event.y = y;
        backend->queue(event);
        frames_until([&] { return !backend->has_queued(); });
        frames(2);
    }
}

bool WALK_DRIVER::click(const WIDGET_QUERY &query, int button)
{
    WM_SCREEN_OBJECT *object = wait_for(query, std::chrono::seconds(30));
    if (!object)
        return false;
    // A dialog slides into place: a person clicks once it stands still.
    int still_frames = 0, last_x = object->x, last_y = object->y;
    frames_until([&] {
        object = find(query);
        if (!object)
            return true;
        still_frames = object->x == last_x && object->y == last_y ? still_frames + 1 : 0;
        last_x = object->x;
        last_y = object->y;
        return still_frames >= 3;
    }, std::chrono::seconds(20));
    if (!object)
        return false;
    click_at(middle_x(object), middle_y(object), button);
    return true;
}

bool WALK_DRIVER::close_box(const WIDGET_QUERY &button)
{
    // The box is gone when its button is (a menu left open elsewhere is
    // no box of its), or when a box of another message stands in its place
    // with a button of the same kind: that box is the caller's to see and
    // answer, not one to click away unseen.
    const auto message = [this] {
        const WM_SCREEN_OBJECT *shown = find({"DIALOG_MESSAGE", ""});
        return shown ? shown_text(*shown) : std::string();
    };
    const std::string asked = message();
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (!click(button))
            return true;
        if (frames_until([&] { return !find(button) || message() != asked; }, std::chrono::seconds(10)))
            return true;
    }
    return false;
}

void WALK_DRIVER::double_click_at(int x, int y)
{
    move_to(x, y);
    for (int press = 0; press < 2; ++press)
        for (const INPUT_EVENT_KIND kind : {INPUT_EVENT_KIND::BUTTON_DOWN, INPUT_EVENT_KIND::BUTTON_UP}) {
            INPUT_EVENT event;
            event.kind = kind;
            event.button = 1;
            event.x = x;
            event.y = y;
            backend->queue(event);
        }
    frames_until([&] { return !backend->has_queued(); });
    frames(3);
}

namespace {

// The row being dragged, found among the live objects (a rebuilt page has
// deleted the ones seen before); null when none is.
const WM_BUTTON *find_dragged_row()
{
    std::vector<WM_SCREEN_OBJECT *> objects;
    if (PAGE_MANAGER *manager = app_state.page_manager.get())
        for (int area = 0; area < manager->area_count; ++area)
            collect_shown(manager->areas[area].root.get(), &objects, true);
    for (WM_SCREEN_OBJECT *dialog : wm_toolkit.dialog_stack)
        collect_shown(dialog, &objects, true);
    for (WM_SCREEN_OBJECT *object : objects)
        if (const auto *button = dynamic_cast<const WM_BUTTON *>(object); button && button->is_dragging())
            return button;
    return nullptr;
}

} // namespace

const WM_BUTTON *WALK_DRIVER::dragged_row() const
{
    return find_dragged_row();
}

std::string WALK_DRIVER::drag(int from_x, int from_y, int to_x, int to_y, const std::function<void()> &held)
{
    // A frame's monitor may come late to the events (a page busy, a loaded
    // machine): each part waits until the program shows it took it, so the
    // pointer never leaves the row before the press has picked it up.
    constexpr std::chrono::seconds PART_LIMIT{10};
    move_to(from_x, from_y);
    INPUT_EVENT button_event;
    button_event.kind = INPUT_EVENT_KIND::BUTTON_DOWN;
    button_event.button = 1;
    button_event.x = from_x;
    button_event.y = from_y;
    backend->queue(button_event);
    frames_until([&] { return !backend->has_queued(); });
    frames(2);
    // Short moves inside the row start the drag, made until it has (a
    // press seen late is taken where the pointer is then).
    int nudges = 0;
    const bool picked_up = frames_until([&] {
        if (find_dragged_row())
            return true;
        if (!backend->has_queued()) {
            INPUT_EVENT nudge;
            nudge.kind = INPUT_EVENT_KIND::MOUSE_MOVE;
            nudge.x = from_x + 1 + nudges++ % 3;
            nudge.y = from_y;
            backend->queue(nudge);
        }
        return false;
    }, PART_LIMIT);
    // The way there in steps, the row following the pointer, then a rest at
    // the end; the release is taken where the pointer stands, however late.
    constexpr int STEPS = 8;
    for (int step = 1; picked_up && step <= STEPS; ++step)
        move_to(from_x + (to_x - from_x) * step / STEPS, from_y + (to_y - from_y) * step / STEPS);
    frames(3);
    if (picked_up && held)
        held();
    button_event.kind = INPUT_EVENT_KIND::BUTTON_UP;
    button_event.x = to_x;
    button_event.y = to_y;
    backend->queue(button_event);
    frames_until([&] { return !backend->has_queued(); });
    const bool dropped = frames_until([&] { return find_dragged_row() == nullptr; }, PART_LIMIT);
    frames(3);
    if (!picked_up)
        return "the press picked up no row";
    return dropped ? "" : "the row was not let go";
}

namespace {

// What a person sees at a point: the topmost object's style and text.
std::string object_at(int x, int y)
{
    PAGE_MANAGER *manager = app_state.page_manager.get();
    const WM_SCREEN_OBJECT *object = manager ? manager->object_at_screen_point(x, y) : nullptr;
    return "(" + std::to_string(x) + "," + std::to_string(y) + ") "
           + (object ? (object->skin_name.empty() ? "-" : object->skin_name) + " \"" + shown_text(*object) + "\""
                     : std::string("nothing"));
}

} // namespace

bool WALK_DRIVER::drag_until(const std::string &what, const std::function<bool(DRAG_ENDS *)> &ends,
                             const std::function<bool()> &done, int tries, std::chrono::milliseconds wait,
                             const std::function<void()> &held)
{
    for (int attempt = 1; attempt <= tries && !done(); ++attempt) {
        // Settled: the same points three frames running (a page rebuilt
        // after the last change moves its rows, or drops them).
        DRAG_ENDS shown, last;
        int still_frames = 0;
        bool found = false;
        const bool settled = frames_until([&] {
            found = ends(&shown);
            still_frames = found && shown == last ? still_frames + 1 : 0;
            last = shown;
            return still_frames >= 3;
        }, std::chrono::seconds(20));
        const std::string head = "drag " + what + " " + std::to_string(attempt) + " of " + std::to_string(tries) + ": ";
        if (!found) {
            report(head + "its rows are not shown");
            return false;
        }
        const int stray_before = backend->stray_pointer_events;
        const std::string from = object_at(shown.from_x, shown.from_y), to = object_at(shown.to_x, shown.to_y);
        const auto started = std::chrono::steady_clock::now();
        const std::string missed = drag(shown.from_x, shown.from_y, shown.to_x, shown.to_y, held);
        const bool took = frames_until(done, wait);
        const auto taken_ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
        report(head + from + " to " + to + (settled ? "" : " (not settled)") + (has_dialog() ? ", a dialog open" : "")
               + (missed.empty() ? "" : ", " + missed)
               + (took ? ": took" : ": lost; now under the drop point " + object_at(shown.to_x, shown.to_y)) + ", "
               + std::to_string(taken_ms) + " ms, "
               + std::to_string(backend->stray_pointer_events - stray_before) + " stray pointer events");
    }
    return done();
}

void WALK_DRIVER::wheel(int x, int y, int notches)
{
    move_to(x, y);
    INPUT_EVENT event;
    event.kind = INPUT_EVENT_KIND::WHEEL;
    event.x = x;
    event.y = y;
    event.wheel_delta = 120 * notches;
    backend->queue(event);
    frames_until([&] { return !backend->has_queued(); });
    frames(2);
}

bool WALK_DRIVER::select_tab(const std::string &caption, std::chrono::milliseconds limit)
{
    const WIDGET_QUERY chosen{"PANEL_FRAME_TAB_SELECTED", caption};
    const WIDGET_QUERY other{"PANEL_FRAME_TAB", caption};
    const auto end = std::chrono::steady_clock::now() + limit;
    const auto left = [&] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    };
    // A click a loaded machine drops is made again while time is left.
    while (!find(chosen)) {
        if (!frames_until([&] { return find(chosen) || find(other); }, left()))
            return false;
        if (find(chosen))
            break;
        if (!click(other))
            continue;
        frames_until([&] { return find(chosen) != nullptr; }, std::min(left(), std::chrono::milliseconds(10000)));
    }
    return true;
}

void WALK_DRIVER::key(int key_code, bool ctrl, bool alt, bool shift)
{
    INPUT_EVENT event;
    event.kind = INPUT_EVENT_KIND::KEY_DOWN;
    event.key_code = key_code;
    event.ctrl = ctrl;
    event.alt = alt;
    event.shift = shift;
    backend->queue(event);
    frames_until([&] { return !backend->has_queued(); });
    frames(2);
}

void WALK_DRIVER::type(const std::string &text_1252)
{
    INPUT_EVENT event;
    event.kind = INPUT_EVENT_KIND::TEXT;
    event.text = text_1252;
    backend->queue(event);
    frames_until([&] { return !backend->has_queued(); });
    frames(2);
}

int32_t WALK_DRIVER::content_page_id() const
{
    PAGE_MANAGER *manager = app_state.page_manager.get();
    return manager ? manager->get_area_page_id(AREA_CONTENT) : 0;
}

bool WALK_DRIVER::has_dialog() const
{
    for (const WM_SCREEN_OBJECT *dialog : wm_toolkit.dialog_stack)
        if (dialog->visible)
            return true;
    return false;
}

bool WALK_DRIVER::wait_out_progress_box(std::chrono::milliseconds limit)
{
    const auto progress_shown = [] {
        for (const WM_SCREEN_OBJECT *dialog : wm_toolkit.dialog_stack)
            if (dialog->visible && dynamic_cast<const WM_PROGRESS_BAR_DIALOG *>(dialog))
                return true;
        return false;
    };
    return frames_until([&] { return !progress_shown(); }, limit);
}

void WALK_DRIVER::report(const std::string &line) const
{
    std::ofstream(report_path, std::ios::app) << line << "\n";
}

void WALK_DRIVER::must_show(const std::string &skin_name, const std::string &text)
{
    // The tree reports a text of many lines on one line, as must its check.
    std::string line = text;
    for (char &c : line)
        if (c == '\n' || c == '\r')
            c = ' ';
    musts.push_back("must " + (skin_name.empty() ? std::string("-") : skin_name) + " " + line);
}

void WALK_DRIVER::shot(const std::string &name)
{
    frames(6);
    report_step(name);
    wait_for_parent_line(report_path, name + " seen", [&] { frames(1); });
}

void WALK_DRIVER::modal_box_shot(const std::string &name)
{
    // The box's loop has drawn it; the window keeps it while the parent
    // takes the picture.
    report_step(name);
    wait_for_parent_line(report_path, name + " seen",
                         [] { std::this_thread::sleep_for(std::chrono::milliseconds(20)); });
}

void WALK_DRIVER::report_step(const std::string &name)
{
    std::string tree;
    PAGE_MANAGER *manager = app_state.page_manager.get();
    if (manager)
        for (int area = 0; area < manager->area_count; ++area)
            tree += screen_tree_lines(name, manager->areas[area].root.get());
    for (const WM_SCREEN_OBJECT *dialog : wm_toolkit.dialog_stack)
        tree += screen_tree_lines(name, dialog);
    report(tree + "page " + name + " " + std::to_string(content_page_id()));
    static const auto walk_start = std::chrono::steady_clock::now();
    report("time " + name + " "
           + std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now()
                                                                                   - walk_start)
                                .count()));
    report("window " + name + " " + std::to_string(backend->window_width()) + " "
           + std::to_string(backend->window_height()) + " " + backend->window_title());
    for (const std::string &box : backend->message_boxes)
        report("box " + name + " " + box);
    backend->message_boxes.clear();
    for (const std::string &must : musts)
        report(must.substr(0, 5) + name + " " + must.substr(5));
    musts.clear();
    report("ready " + name);
}

void WALK_DRIVER::fail(const std::string &name, const std::string &why)
{
    report("failed " + name + " " + why);
    shot(name);
}

namespace {

// The modal boxes' answering: whose walk, the pictures' prefix, the boxes
// answered so far, and the frames the open box has run.
WALK_DRIVER *modal_walk = nullptr;
std::string modal_prefix;
int modal_boxes = 0;
const MESSAGE_BOX *modal_box = nullptr;
int modal_frames = 0;

// The texts an object and those inside it show, " | " between them.
void box_texts(const WM_SCREEN_OBJECT &object, std::string *texts)
{
    if (const std::string text = shown_text(object); !text.empty())
        *texts += (texts->empty() ? "" : " | ") + text;
    for (LLIST_NODE *node = object.child_list().first; node; node = node->next)
        box_texts(*static_cast<const WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node)), texts);
}

void answer_modal_box(MESSAGE_BOX *box)
{
    if (!modal_walk)
        return;
    if (box != modal_box) {
        modal_box = box;
        modal_frames = 0;
    }
    // Once drawn; a box still open long after its answer is answered again.
    if (++modal_frames != 10)
        return;
    modal_frames = -40;
    const std::string name = modal_prefix + "_box_" + std::to_string(modal_boxes++);
    std::string texts;
    box_texts(*box, &texts);
    modal_walk->answered_box_texts.push_back(texts);
    modal_walk->report("box answered " + name + ": " + texts);
    modal_walk->modal_box_shot(name);
    if (WM_BUTTON *button = box->button_in_slot(0))
        modal_walk->queue_click(middle_x(button), middle_y(button));
}

} // namespace

void WALK_DRIVER::answer_modal_boxes(const std::string &prefix)
{
    modal_walk = this;
    modal_prefix = prefix;
    modal_boxes = 0;
    set_message_box_frame_hook(answer_modal_box);
}

void WALK_DRIVER::queue_click(int x, int y)
{
    INPUT_EVENT event;
    event.kind = INPUT_EVENT_KIND::MOUSE_MOVE;
    event.x = x;
    event.y = y;
    backend->queue(event);
    for (const INPUT_EVENT_KIND kind : {INPUT_EVENT_KIND::BUTTON_DOWN, INPUT_EVENT_KIND::BUTTON_UP}) {
        event.kind = kind;
        event.button = 1;
        backend->queue(event);
    }
}
