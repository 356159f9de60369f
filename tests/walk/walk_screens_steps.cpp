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
#include "model/leagues/league.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "support/screen_tree_report.h"
#include "ui/toolkit/page_ids.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/text_edit.h"
#include "walk_driver.h"

namespace {

// The search and the picture's check below both use this text, so they look for the same box.
constexpr const char *DRAFT_END_QUESTION = "The Draft is over!*";

// The day the walk's state file says the league was saved on ("" without it).
std::string saved_day()
{
    // With the variable unset the file is looked for in /tmp. A file that cannot be opened leaves
    // day empty, which continue_the_saved_league takes as a failure.
    const char *home = std::getenv("KVRN_WALK_HOME");
    std::ifstream state(std::string(home ? home : "/tmp") + "/walk_state.txt");
    std::string day;
    std::getline(state, day);
    return day;
}

// The top bar's date label, as a person reads the day.
bool shows_day(WALK_DRIVER *walk, const std::string &day)
{
    // The limit of 24 keeps a label further down the page with the same date from counting as the
    // bar's. The match is exact, so the state file must hold the day just as the bar writes it.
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
    // The literal is split because a hex escape takes in every hex digit after it: in "\xF1and"
    // the a would be read as part of the number. Joined, the name is ten bytes, one for each
    // letter and the space.
    const std::string name = "Liga \xF1" "and\xFA";   // Windows-1252, as typed
    if (!walk->click({"ENTRY_SCREEN_MLB_BUTTON", "Major League Quick Start"})
        || !walk->wait_for({"", "Enter a name for the game..."}, std::chrono::seconds(30))) {
        walk->fail(step, "the major-league quick start asks for no name");
        return false;
    }
    // The loop does not stop at its first match, so of several visible fields the last one in
    // reachable_objects is used.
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
    // The slash is typed apart from the name, so the refusal read next is the slash's own and the
    // text must still equal name without it.
    walk->type("/");
    // Null means that nothing was said. The check below returns on null, so must_show gets a real
    // text.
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
    // The selection has to start at 0 and end at the text's length. The text is compared as well,
    // since an A taken as a typed letter would change it.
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
    // The caller goes on to press the start screen's Continue, so the dialog has to be gone before
    // this returns true.
    if (!walk->frames_until([&] { return !walk->has_dialog(); }, std::chrono::seconds(30))) {
        walk->fail(step, "the name dialog stays open");
        return false;
    }
    return true;
}

// The name field is tried in the middle of this step because that trial begins on the start screen
// and, once cancelled, leaves the walk there, ready for Continue.
bool continue_the_saved_league(WALK_DRIVER *walk, const std::string &start_shot)
{
    if (!walk->wait_for({"ENTRY_SCREEN_LOAD_BUTTON", "Load Game"})) {
        walk->fail(start_shot, "the start screen never showed");
        return false;
    }
    // Getting Started greets every start while its box is ticked.
    if (walk->wait_for({"DIALOG_BUTTON", "Continue"}, std::chrono::seconds(30)))
        walk->close_box({"DIALOG_BUTTON", "Continue"});
    // A greeting that does not come within its 30 seconds is no failure; what counts is that no
    // dialog is left over the start screen.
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
    // The picture is taken before the click, which leaves this screen.
    walk->must_show("ENTRY_SCREEN_CONTINUE_BUTTON", "Continue");
    walk->shot(start_shot);
    walk->click({"ENTRY_SCREEN_CONTINUE_BUTTON", "Continue"});
    // Failures and the picture from here on go under the second name: a start_shot of
    // "second_start" gives "second_start_continued".
    const std::string step = start_shot + "_continued";
    if (!walk->frames_until([&] { return walk->content_page_id() == MANAGER_HOME_PAGE_ID && !walk->has_dialog(); },
                            std::chrono::minutes(3))) {
        walk->fail(step, "Continue opened no manager home page");
        return false;
    }
    const std::string day = saved_day();
    // Read after the home page is up, so this is the database that Continue left in app_state.
    const DATABASE *database = app_state.database;
    walk->report("continued " + std::string(database ? database->folder_name.c_str() : "(none)") + " on " + day);
    // An empty day is ruled out first, since it would match any bar label without text. The null
    // test has to stand before folder_name is read.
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
    // A missing page manager and a missing content root both end as null, so one check covers
    // them.
    const WM_SCREEN_OBJECT *content = manager ? manager->areas[AREA_CONTENT].root.get() : nullptr;
    if (!content) {
        walk->fail(step, "no content area");
        return false;
    }
    // What a person reads: well inside the page's area, clear of its edges.
    const int top = content->y + 40, bottom = content->y + content->height - 40;
    // Holds each title once, in the order they were first seen; PITCHING at its end stops the
    // wheeling.
    std::vector<std::string> checked;
    std::vector<WM_SCREEN_OBJECT *> in_view;
    // The summaries lie below the line scores: the page is wheeled down
    // through them, each title checked while it is in view.
    for (int turn = 0; turn < 16 && (checked.empty() || checked.back() != "PITCHING"); ++turn) {
        // The wheel moves the page between turns, so the titles in view are gathered afresh each
        // time.
        in_view.clear();
        // A title counts when it lies wholly inside the band. With the content at y 100 and 600
        // high, the band is 140 to 660, and a title 20 high counts at y 640 but not at 641.
        for (WM_SCREEN_OBJECT *object : walk->shown_objects())
            for (const std::string &title : titles)
                if (shown_text(*object) == title && object->y >= top && object->y + object->height <= bottom)
                    in_view.push_back(object);
        for (WM_SCREEN_OBJECT *title : in_view) {
            // A title's line holds nothing after it: its first caption starts the next.
            for (WM_SCREEN_OBJECT *object : walk->shown_objects()) {
                // Just the stretch right of the title is looked at, so text in a column further
                // off does not count. For a title at x 50 and 80 wide, text on the same y fails
                // the step from x 51 to 330.
                if (object == title || object->y != title->y || object->x <= title->x || shown_text(*object).empty()
                    || object->x > title->x + title->width + 200)
                    continue;
                walk->must_show("", shown_text(*title));
                walk->fail(step, "\"" + shown_text(*object) + "\" is on the line of " + shown_text(*title));
                return false;
            }
            // A title can stay in view over several turns: its line is checked on each, but it is
            // recorded and reported once.
            if (std::find(checked.begin(), checked.end(), shown_text(*title)) == checked.end()) {
                checked.push_back(shown_text(*title));
                walk->report("box score title " + shown_text(*title) + " on a line of its own");
            }
        }
        // After PITCHING the page is left where it stands, so the picture shows the lines just
        // checked. Otherwise the ten frames let the wheel take effect before the objects are read
        // again.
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
    // Titles that were checked and then wheeled out of view were not named above, so the picture
    // is not held to them.
    walk->shot(step);
    return true;
}

bool refused_drop_says_why(WALK_DRIVER *walk, int width)
{
    const char *step = "refused_drop";
    DATABASE *database = app_state.database;
    const HUMAN_MANAGER *human = database ? database->active_human_manager : nullptr;
    TEAM *team = human ? database->get_team(human->team_id) : nullptr;
    // Each lookup passes a null on, so the one test of league also assures that database, human
    // and team are there.
    const LEAGUE *league = team ? database->get_league(team->league_id) : nullptr;
    if (!league) {
        walk->fail(step, "no team is managed");
        return false;
    }
    int active = 0;
    // A 0 in the roster is an empty slot and is not counted.
    for (int32_t id : team->active_roster)
        active += id != 0 ? 1 : 0;
    walk->report("refused drop: active " + std::to_string(active) + " of "
                 + std::to_string(league->rules_active_roster_limit));
    // The refusal depends on a full roster: at a limit of 25, 24 active players end the step here,
    // before anything is dragged.
    if (active < league->rules_active_roster_limit) {
        walk->fail(step, "the active roster has room: a call-up would be taken");
        return false;
    }
    const WIDGET_QUERY active_label{"", std::string(team->name.c_str()) + " Active Roster (*"};
    // A minor leaguer's row, off the 40-man roster, found again for each try.
    int32_t player_id = 0;
    // Finds the drag's two ends from what is on the screen now. The label is looked up each time,
    // as the drop point is measured from it.
    const auto ends = [&](WALK_DRIVER::DRAG_ENDS *points) {
        const WM_SCREEN_OBJECT *label = walk->find(active_label);
        if (!label)
            return false;
        for (WM_SCREEN_OBJECT *object : walk->shown_objects()) {
            const auto *row = dynamic_cast<const WM_BUTTON *>(object);
            // Rows at or above the label's height, rows starting right of width and buttons that
            // carry no player are passed over.
            if (!row || row->drag_id <= 0 || row->width <= 0 || row->x > width || row->y <= label->y)
                continue;
            const PLAYER *player = database->get_player(static_cast<int32_t>(row->drag_id));
            // The player must belong to the organisation but not to the managed team itself. Once
            // one is chosen, a later try takes the same man or none.
            if (!player || player->organization_id != team->team_id || player->team_id == team->team_id
                || player->is_on_secondary || (player_id != 0 && player->player_id != player_id))
                continue;
            player_id = player->player_id;
            *points = {middle_x(row), middle_y(row), label->x + 120, label->y + 80};
            return true;
        }
        return false;
    };
    // Held at the drop point: the row is drawn where the pointer is.
    bool row_under_pointer = false;
    std::string held_name;
    const auto held = [&] {
        // Returning here leaves row_under_pointer false, so a drag without a held row or label
        // fails the check after it.
        const WM_BUTTON *row = walk->dragged_row();
        const WM_SCREEN_OBJECT *label = walk->find(active_label);
        if (!row || !label)
            return;
        // These offsets must stay equal to the drop point set in ends. With the label at 400,200
        // the pointer is at 520,280.
        const int pointer_x = label->x + 120, pointer_y = label->y + 80;
        held_name = shown_text(*row);
        // The right and bottom edges are outside: a row at x 500 and 100 wide covers 500 to 599.
        row_under_pointer = pointer_x >= row->x && pointer_x < row->x + row->width && pointer_y >= row->y
                            && pointer_y < row->y + row->height;
        walk->report("held " + held_name + " at " + std::to_string(row->x) + "," + std::to_string(row->y) + " "
                     + std::to_string(row->width) + "x" + std::to_string(row->height) + ", pointer "
                     + std::to_string(pointer_x) + "," + std::to_string(pointer_y));
        walk->must_show(label->skin_name, shown_text(*label));
        walk->shot("player_row_under_the_pointer");
    };
    walk->answer_modal_boxes(step);
    // Marks where this drag's boxes begin: with two texts already kept, the refusal is the one at
    // index 2.
    const size_t boxes_before = walk->answered_box_texts.size();
    const auto answered = [&] { return walk->answered_box_texts.size() > boxes_before; };
    // The wait ends on either outcome, a box or the player joining the roster, so a true result
    // alone does not prove a refusal. The roster is asked about a chosen player, never about 0.
    const bool refused = walk->drag_until("refused", ends, [&] {
        return answered() || (player_id != 0 && team->is_on_active_roster(player_id));
    }, 3, std::chrono::seconds(30), held);
    // Asked first, because without a player there was no row to hold or refuse, and the later
    // messages would mislead.
    if (player_id == 0) {
        walk->fail(step, "no minor leaguer off the 40-man roster is shown");
        return false;
    }
    if (!row_under_pointer) {
        walk->fail(step, "the held row " + held_name + " is not drawn under the pointer");
        return false;
    }
    if (!refused || team->is_on_active_roster(player_id)) {
        walk->fail(step, "the drop onto the full active roster was not refused by a box");
        return false;
    }
    // The checks above leave a new box as the one way to get here, so this index exists. The first
    // new text is the one judged.
    const std::string &why = walk->answered_box_texts[boxes_before];
    walk->report("refused with: " + why);
    // The refusal names its reason: the full roster, or the waivers a
    // minor leaguer may still be on; never the bare "invalid transaction".
    if (why.find("invalid transaction") != std::string::npos
        || (why.find("roster") == std::string::npos && why.find("waivers") == std::string::npos)) {
        walk->fail(step, "the refusal does not say why: " + why);
        return false;
    }
    walk->frames(10);
    // The label is searched for again, since the page may have been redrawn after the box.
    if (const WM_SCREEN_OBJECT *label = walk->find(active_label))
        walk->must_show(label->skin_name, shown_text(*label));
    walk->shot(step);
    return true;
}
