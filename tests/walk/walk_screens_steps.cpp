// walk_screens_steps.cpp - the walk's checks of what a new user sees: each
// step reports why it failed and ends in its picture.
#include "walk_screens_steps.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/world/database.h"
#include "support/screen_tree_report.h"
#include "ui/toolkit/page_ids.h"
#include "ui/toolkit/page_manager.h"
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
    const char *step = "game_name_quick_ctrl_a";
    const std::string name = "Liga \xF1" "and\xFA";   // Windows-1252, as typed
    if (!walk->click({"ENTRY_SCREEN_MLB_BUTTON", "Major League Quick Start"})
        || !walk->wait_for({"", "Enter a name for the game..."}, std::chrono::seconds(30))) {
        walk->fail(step, "the major-league quick start asks for no name");
        return false;
    }
    WM_TEXT_EDIT *field = nullptr;
    for (WM_SCREEN_OBJECT *object : walk->reachable_objects())
        if (auto *edit = dynamic_cast<WM_TEXT_EDIT *>(object); edit && edit->visible)
            field = edit;
    if (!field) {
        walk->fail(step, "the name dialog has no name field");
        return false;
    }
    walk->click_at(middle_x(field), middle_y(field));
    walk->frames(5);
    walk->type(name);
    walk->type("/");
    const char *refusal = field->shown_refusal();
    walk->report(std::string("typed \"") + field->get_text() + "\", the slash refused: "
                 + (refusal ? refusal : "(nothing said)"));
    if (std::string(field->get_text()) != name || !refusal) {
        walk->fail("game_name_typed", "the accented name was not taken, or the slash refused without a word");
        return false;
    }
    walk->must_show("", refusal);
    walk->shot("game_name_typed_slash_refused");
    // Ctrl held only for the key's own event: by the frame it is up again.
    walk->key('A', true);
    const bool all_selected = field->selection_start == 0 && field->selection_end == field->get_length()
                              && std::string(field->get_text()) == name;
    walk->report(std::string("after a quick Ctrl+A the field reads \"") + field->get_text() + "\", selected "
                 + std::to_string(field->selection_start) + ".." + std::to_string(field->selection_end));
    if (!all_selected) {
        walk->fail(step, "a quick Ctrl+A did not select the whole name");
        return false;
    }
    walk->must_show("", "Enter a name for the game...");
    walk->shot(step);
    walk->close_box({"DIALOG_BUTTON_NEGATIVE_ACTION", "Cancel"});
    if (!walk->frames_until([&] { return !walk->has_dialog(); }, std::chrono::seconds(30))) {
        walk->fail(step, "the name dialog stays open");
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
    const PAGE_MANAGER *manager = app_state.page_manager.get();
    const WM_SCREEN_OBJECT *content = manager ? manager->areas[AREA_CONTENT].root.get() : nullptr;
    if (!content) {
        walk->fail(step, "no content area");
        return false;
    }
    // What a person reads: well inside the page's area, clear of its edges.
    const int top = content->y + 40, bottom = content->y + content->height - 40;
    std::vector<std::string> checked;
    std::vector<WM_SCREEN_OBJECT *> in_view;
    // The summaries lie below the line scores: the page is wheeled down
    // through them, each title checked while it is in view.
    for (int turn = 0; turn < 16 && (checked.empty() || checked.back() != "PITCHING"); ++turn) {
        in_view.clear();
        for (WM_SCREEN_OBJECT *object : walk->shown_objects())
            for (const std::string &title : titles)
                if (shown_text(*object) == title && object->y >= top && object->y + object->height <= bottom)
                    in_view.push_back(object);
        for (WM_SCREEN_OBJECT *title : in_view) {
            // A title's line holds nothing after it: its first caption starts the next.
            for (WM_SCREEN_OBJECT *object : walk->shown_objects()) {
                if (object == title || object->y != title->y || object->x <= title->x || shown_text(*object).empty()
                    || object->x > title->x + title->width + 200)
                    continue;
                walk->must_show("", shown_text(*title));
                walk->fail(step, "\"" + shown_text(*object) + "\" is on the line of " + shown_text(*title));
                return false;
            }
            if (std::find(checked.begin(), checked.end(), shown_text(*title)) == checked.end()) {
                checked.push_back(shown_text(*title));
                walk->report("box score title " + shown_text(*title) + " on a line of its own");
            }
        }
        if (checked.empty() || checked.back() != "PITCHING") {
            walk->wheel(walk->window_width() / 2, content->y + content->height / 2, -3);
            walk->frames(10);
        }
    }
    if (checked.empty()) {
        walk->fail(step, "the box score shows no summary title");
        return false;
    }
    // The picture shows the page as it stands now.
    for (WM_SCREEN_OBJECT *object : walk->shown_objects())
        if (std::find(checked.begin(), checked.end(), shown_text(*object)) != checked.end() && object->y >= top
            && object->y + object->height <= bottom)
            walk->must_show("", shown_text(*object));
    walk->shot(step);
    return true;
}
