// walk_screens_steps.cpp - the walk's checks of what a new user sees: each
// step reports why it failed and ends in its picture.
#include "walk_screens_steps.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/world/database.h"
#include "support/screen_tree_report.h"
#include "ui/game/enter_text_dialog.h"
#include "ui/toolkit/page_ids.h"
#include "ui/toolkit/text_edit.h"
#include "walk_driver.h"

namespace {

constexpr const char *DRAFT_END_QUESTION = "The Draft is over!*";

// The day the walk's state file says the league was saved on ("" without it).
std::string saved_day()
{
    const char *home = std::getenv("KVRN_WALK_HOME");
    std::ifstream state(std::string(home ? home : "/tmp") + "/walk_state.txt");
    std::string day;
    std::getline(state, day);
    return day;
}

// The top bar's date label, as a person reads the day.
bool shows_day(WALK_DRIVER *walk, const std::string &day)
{
    for (WM_SCREEN_OBJECT *object : walk->shown_objects())
        if (object->skin_name == "label" && object->y < 24 && shown_text(*object) == day)
            return true;
    return false;
}

}  // namespace

bool draft_end_asked_once(WALK_DRIVER *walk)
{
    // The question's frames and the pages after it (the draft log, the
    // home page) have had their turn.
    walk->frames(60);
    if (walk->find({"", DRAFT_END_QUESTION})) {
        walk->must_show("", DRAFT_END_QUESTION);
        walk->fail("draft_end_asked_again", "the draft's end was asked a second time");
        return false;
    }
    walk->report("draft end asked once");
    return true;
}

bool quick_ctrl_a_selects_all(WALK_DRIVER *walk)
{
    const char *step = "rename_quick_ctrl_a";
    if (!walk->click({"ENTRY_SCREEN_LOAD_BUTTON", "Load Game"})
        || (!walk->click({"DIALOG_LIST_ITEM_HIGHLIGHTED", "New Game"}) && !walk->click({"", "New Game"}))
        || !walk->click({"", "Rename"})) {
        walk->fail(step, "the Load Game dialog offers no rename of the saved league");
        return false;
    }
    WM_SCREEN_OBJECT *title = walk->wait_for({"", "Rename Game"}, std::chrono::seconds(30));
    WM_TEXT_EDIT *field = nullptr;
    for (WM_SCREEN_OBJECT *object : walk->reachable_objects())
        if (auto *edit = dynamic_cast<WM_TEXT_EDIT *>(object); edit && edit->visible)
            field = edit;
    if (!title || !field) {
        walk->fail(step, "the rename dialog has no name field");
        return false;
    }
    walk->click_at(middle_x(field), middle_y(field));
    walk->frames(5);
    // Ctrl held only for the key's own event: by the frame it is up again.
    walk->key('A', true);
    const bool all_selected = field->selection_start == 0 && field->selection_end == field->get_length()
                              && std::string(field->get_text()) == "New Game";
    walk->report(std::string("after a quick Ctrl+A the field reads \"") + field->get_text() + "\", selected "
                 + std::to_string(field->selection_start) + ".." + std::to_string(field->selection_end));
    if (!all_selected) {
        walk->fail(step, "a quick Ctrl+A did not select the whole name");
        return false;
    }
    walk->must_show("", "Rename Game");
    walk->shot(step);
    walk->close_box({"DIALOG_BUTTON_NEGATIVE_ACTION", "Cancel"});
    walk->close_box({"DIALOG_BUTTON_NEGATIVE_ACTION", "Cancel"});
    if (!walk->frames_until([&] { return !walk->has_dialog(); }, std::chrono::seconds(30))) {
        walk->fail(step, "the Load Game dialog stays open");
        return false;
    }
    return true;
}

bool continue_the_saved_league(WALK_DRIVER *walk, const std::string &start_shot)
{
    if (!walk->wait_for({"ENTRY_SCREEN_LOAD_BUTTON", "Load Game"})) {
        walk->fail(start_shot, "the start screen never showed");
        return false;
    }
    // Getting Started greets every start while its box is ticked.
    if (walk->wait_for({"DIALOG_BUTTON", "Continue"}, std::chrono::seconds(30)))
        walk->close_box({"DIALOG_BUTTON", "Continue"});
    if (!walk->frames_until([&] { return !walk->has_dialog(); }, std::chrono::seconds(30))) {
        walk->fail(start_shot, "a dialog stays over the start screen");
        return false;
    }
    if (!quick_ctrl_a_selects_all(walk))
        return false;
    if (!walk->find({"ENTRY_SCREEN_CONTINUE_BUTTON", "Continue"})) {
        walk->fail(start_shot, "the start screen's Continue cannot be pressed after a save");
        return false;
    }
    walk->must_show("ENTRY_SCREEN_CONTINUE_BUTTON", "Continue");
    walk->shot(start_shot);
    walk->click({"ENTRY_SCREEN_CONTINUE_BUTTON", "Continue"});
    const std::string step = start_shot + "_continued";
    if (!walk->frames_until([&] { return walk->content_page_id() == MANAGER_HOME_PAGE_ID && !walk->has_dialog(); },
                            std::chrono::minutes(3))) {
        walk->fail(step, "Continue opened no manager home page");
        return false;
    }
    const std::string day = saved_day();
    const DATABASE *database = app_state.database;
    walk->report("continued " + std::string(database ? database->folder_name.c_str() : "(none)") + " on " + day);
    if (day.empty() || !shows_day(walk, day) || !database
        || std::string(database->folder_name.c_str()) != "New Game.lg") {
        walk->fail(step, "Continue did not open the saved league on its day");
        return false;
    }
    walk->must_show("label", day);
    walk->must_show("title", "Jim Smith Home");
    walk->shot(step);
    return true;
}

bool box_score_summaries_apart(WALK_DRIVER *walk)
{
    const char *step = "box_score_summaries";
    const std::vector<std::string> titles = {"BATTING", "BASERUNNING", "FIELDING", "PITCHING"};
    std::vector<WM_SCREEN_OBJECT *> found;
    // The summaries lie below the line scores: the page is wheeled down to them.
    for (int turn = 0; turn < 12 && found.empty(); ++turn) {
        for (WM_SCREEN_OBJECT *object : walk->shown_objects())
            for (const std::string &title : titles)
                if (shown_text(*object) == title && object->y >= 0 && object->y < 768)
                    found.push_back(object);
        if (found.empty()) {
            walk->wheel(walk->window_width() / 2, 400, -3);
            walk->frames(10);
        }
    }
    if (found.empty()) {
        walk->fail(step, "the box score shows no summary title");
        return false;
    }
    // A title's line holds nothing after it: its first caption starts the next.
    for (WM_SCREEN_OBJECT *title : found) {
        for (WM_SCREEN_OBJECT *object : walk->shown_objects()) {
            if (object == title || object->y != title->y || object->x <= title->x || shown_text(*object).empty()
                || object->x > title->x + title->width + 200)
                continue;
            walk->must_show("", shown_text(*title));
            walk->fail(step, "\"" + shown_text(*object) + "\" is on the line of " + shown_text(*title));
            return false;
        }
        walk->must_show("", shown_text(*title));
        walk->report("box score title " + shown_text(*title) + " on a line of its own");
    }
    walk->shot(step);
    return true;
}
