// zeft_league_browser.cpp - the search form, the filter document, the
// results grid and the request to join a league.
#include "dialogs/online/zeft_league_browser.h"

#include <algorithm>
#include <string>

#include "dialogs/league_setup/setup_dialog_parts.h"
#include "online/server/online_league_interface.h"
#include "panels/widgets/grid_builders.h"
#include "platform/input.h"
#include "ui/game/enter_text_dialog.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/file_utilities.h"
#include "utilities/program_log.h"

namespace {

// Searches the league server for online leagues and lets the user visit one's web site or ask to
// join it. The content area holds either the search form or the results grid, and each is built
// anew after clear_content() has removed the other. start_search() turns the form into a filter
// document, has the online interface fetch the matching leagues, keeps pointers to its records and
// sets a flag; monitor() then swaps the form for the grid. The list choices sit in an array
// outside the dialog, so they outlive it. The buttons, lists and join prompt made here report to
// handle_callback(), which tells them apart by id range.
constexpr int BROWSER_WIDTH = 940, BROWSER_HEIGHT = 600, BROWSER_ROW_HEIGHT = 20, BROWSER_FIELD_LENGTH = 50,
              BROWSER_LIST_WIDTH = 240, BROWSER_LIST_HEIGHT = 18, BROWSER_LABEL_WIDTH = 260,
              BROWSER_JOIN_WIDTH = 80, BROWSER_MESSAGE_LENGTH = 255;
// The lists call back with this plus their index.
constexpr intptr_t BROWSER_LIST_VALUE = 5000;

// One drop-down list of the form and the attribute it fills in the filter document. Entry k stands
// for the value k - 1, so "Scouting enabled", entry 2, is sent as use_scouts="1". Lists with fewer
// than five entries end at the first null.
struct FILTER_LIST {
    const char *label;
    const char *attribute;
    const char *entries[5];   // for the values -1, 0, 1, ...
};
// The order must match ZEFT_FILTER_LIST, because the same index picks the list box, the remembered
// value and the attribute name.
const FILTER_LIST FILTER_LISTS[ZEFT_FILTER_LIST_COUNT] = {
    {"League format:", "league_format",
     {"I don't care", "Major league modern", "Major league historical", "Fictional"}},
    {"League rosters:", "league_rosters", {"I don't care", "Fictional", "Historical", "Modern", "Mixed"}},
    {"Scouts:", "use_scouts", {"I don't care", "No scouts", "Scouting enabled"}},
    {"Coaches:", "use_coaches", {"I don't care", "No coaches", "Coaches enabled"}},
    {"Financial System:", "financials", {"I don't care", "No finances", "Finances enabled"}},
};

// Puts the value between the quotes as it is, so text typed by a user has to be escaped by the
// caller first.
void add_attribute(std::string *document, const char *name, const std::string &value)
{
    *document += std::string(" ") + name + "=\"" + value + "\"";
}

const char *format_text(int16_t format)
{
    return format == 0 ? "MLB" : format == 1 ? "Historical" : "Fictional";
}

const char *rosters_text(int16_t rosters)
{
    return rosters == 0 ? "Fictional" : rosters == 1 ? "Historical" : rosters == 2 ? "Modern" : "Mixed";
}

// For the four settings only the value 1 counts as in use; another value gives the "no ..."
// wording.
std::string league_tooltip(const ONLINE_WORLD_INFO &world)
{
    return std::string(world.league_description.c_str()) + ", "
           + (world.use_scouts == 1 ? "uses scouts, " : "no scouts, ")
           + (world.use_coaches == 1 ? "uses coaches, " : "no coaches, ")
           + (world.injuries == 1 ? "injuries, " : "no injuries, ")
           + (world.financials == 1 ? "financials, " : "no financials, ") + "deadlines "
           + world.league_export_deadlines.c_str();
}

}  // namespace

int16_t *zeft_remembered_filter()
{
    // Each slot needs its own -1 here: one left out would start at 0, which is a real choice and
    // would narrow the search.
    static int16_t values[ZEFT_FILTER_LIST_COUNT] = {-1, -1, -1, -1, -1};
    return values;
}

// Conditions that are not set are left out altogether. The text " Big ", a minimum of 8, a maximum
// of 0 and the lists -1, 2, -1, 1, -1 give leaguename="Big" teamsmin="8" league_rosters="2"
// use_coaches="1". With nothing set the conditions element is still there, without attributes.
// list_values must point at ZEFT_FILTER_LIST_COUNT values.
std::string make_worlds_filter_document(const char *search_text, int32_t teams_min, int32_t teams_max,
                                        const int16_t *list_values)
{
    std::string document = "<?xml version='1.0'?><worldsfilter><conditions";
    VOND_STRING name(search_text ? search_text : "");
    // Trimmed before the test for empty, so a search text of blanks alone adds no condition.
    name.trim();
    if (!name.is_empty()) {
        name.escape_html();
        add_attribute(&document, "leaguename", name.c_str());
    }
    if (teams_min > 0)
        add_attribute(&document, "teamsmin", std::to_string(teams_min));
    if (teams_max > 0)
        add_attribute(&document, "teamsmax", std::to_string(teams_max));
    // The test is for 0 or above, unlike the team numbers, because 0 is a real choice in these
    // lists.
    for (int i = 0; i < ZEFT_FILTER_LIST_COUNT; ++i)
        if (list_values[i] >= 0)
            add_attribute(&document, FILTER_LISTS[i].attribute, std::to_string(list_values[i]));
    return document + " /></worldsfilter>";
}

ZEFT_LEAGUE_BROWSER::ZEFT_LEAGUE_BROWSER(intptr_t user_data, WM_CALLBACK callback)
    : DIALOG_BASE(-1, -1, BROWSER_WIDTH, BROWSER_HEIGHT, "Online League Browser",
                  {"Help", user_data, ZEFT_BROWSER_HELP, DIALOG_BUTTON_HELP},
                  {"Close", user_data, ZEFT_BROWSER_CLOSE, DIALOG_BUTTON_NEGATIVE}, callback)
{
    set_usage_id(ZEFT_LEAGUE_BROWSER_ID);
    // "New Search" calls this class, while "Help" and "Close" go to the opener's callback. It sits
    // in the button row and not in the content, so clear_content() leaves it alone.
    new_search = add_button({"New Search", reinterpret_cast<intptr_t>(this), ZEFT_BROWSER_NEW_SEARCH,
                             DIALOG_BUTTON_OTHER},
                            handle_callback);
    layout_buttons();
    if (!build_search_form())
        error_msgbox("ZEFT_LEAGUE_BROWSER::ZEFT_LEAGUE_BROWSER - unable to setup");
}

ZEFT_LEAGUE_BROWSER::~ZEFT_LEAGUE_BROWSER()
{
    // The counterpart of remember_in() in open_join_prompt(): the prompt was given the address of
    // join_prompt, which ends with this object.
    forget_holder(join_prompt);
}

// Everything put into the content area has to go through here, or clear_content() would not know
// of it and would leave it under the next page.
void ZEFT_LEAGUE_BROWSER::keep(WM_SCREEN_OBJECT *object)
{
    content()->add_child(object, true);
    shown.push_back(object);
}

void ZEFT_LEAGUE_BROWSER::clear_content()
{
    for (WM_SCREEN_OBJECT *object : shown)
        content()->remove_child(object, true, false);
    shown.clear();
    // The pointers are to objects just removed, so they are reset with them. make_filter_xml()
    // relies on this, as it takes a null edit field for an empty one.
    std::fill(std::begin(edits), std::end(edits), nullptr);
    std::fill(std::begin(lists), std::end(lists), nullptr);
    search_button = nullptr;
    results = nullptr;
}

// The button row shows "New Search" only over results; showing the
// dialog shows every button, so each frame puts it right.
void ZEFT_LEAGUE_BROWSER::sync_new_search_button()
{
    // Does nothing while the dialog is hidden; monitor() calls this again each frame, so the
    // button is put right once the dialog is visible.
    if (!new_search || !visible || new_search->visible == results_shown)
        return;
    if (results_shown)
        new_search->show(true);
    else
        new_search->hide(false, true);
}

// Builds the form from the top down with top as the running position: the heading at 12, the edit
// fields at 42, 68 and 94, the lists from 126 to 230 in steps of 26, and the button at 266. The
// edit fields start empty each time, while the lists take up their remembered choices.
bool ZEFT_LEAGUE_BROWSER::build_search_form()
{
    clear_content();
    results_shown = false;
    sync_new_search_button();
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    const WM_STYLE_SET *label = dialog_style("GRID_ENTRY_LEFT");
    const int left = 20;
    int top = 12;
    // Captures top by reference, so each label lands on the row being built at the time of the
    // call.
    auto add_label = [&](const char *text, const WM_STYLE_SET *style) {
        keep(new WM_SCRIPT(style, left, top, left + BROWSER_LABEL_WIDTH - 1, top + BROWSER_ROW_HEIGHT - 1, text));
    };
    add_label("Please enter your search criteria:", dialog_style("PANEL_PROFILE_TITLE"));
    top += BROWSER_ROW_HEIGHT + 10;
    const char *edit_labels[] = {"Search in league name / description:", "Number of teams (min):",
                                 "Number of teams (max):"};
    for (int i = 0; i < 3; ++i) {
        add_label(edit_labels[i], label);
        auto *edit = new WM_TEXT_EDIT(self, handle_callback, dialog_style("DIALOG_TEXT_EDIT"),
                                      left + BROWSER_LABEL_WIDTH, top, BROWSER_LIST_WIDTH, BROWSER_FIELD_LENGTH, "");
        keep(edit);
        edits[i] = edit;
        top += BROWSER_ROW_HEIGHT + 6;
    }
    top += 6;
    const int16_t *remembered = zeft_remembered_filter();
    for (int i = 0; i < ZEFT_FILTER_LIST_COUNT; ++i) {
        add_label(FILTER_LISTS[i].label, label);
        const int x = left + BROWSER_LABEL_WIDTH;
        auto *box = new WM_LIST_BOX(dialog_style("DIALOG_LIST_BOX_ITEM"), dialog_style("DIALOG_LIST_BOX_POPUP"),
                                    dialog_style("DIALOG_LIST_BOX_READOUT"), x, top, x + BROWSER_LIST_WIDTH - 1,
                                    top + BROWSER_LIST_HEIGHT - 1, handle_callback, self, BROWSER_LIST_VALUE + i,
                                    dialog_style("DIALOG_LIST_BOX_ITEM_ALTERNATE"),
                                    dialog_style("DIALOG_LIST_BOX_SCROLL_UP"),
                                    dialog_style("DIALOG_LIST_BOX_SCROLL_DOWN"));
        for (int entry = 0; entry < 5 && FILTER_LISTS[i].entries[entry]; ++entry)
            box->append_item(FILTER_LISTS[i].entries[entry], entry - 1);
        box->select_item_by_value(remembered[i], true);
        keep(box);
        lists[i] = box;
        top += BROWSER_ROW_HEIGHT + 6;
    }
    top += 10;
    search_button = new WM_BUTTON(self, handle_callback, left + BROWSER_LABEL_WIDTH, top,
                                 left + BROWSER_LABEL_WIDTH + BROWSER_LIST_WIDTH - 1, top + BROWSER_ROW_HEIGHT + 3,
                                 dialog_style("DIALOG_BUTTON_POSITIVE_ACTION"), "Start Search", nullptr,
                                 ZEFT_BROWSER_START_SEARCH);
    keep(search_button);
    if (visible)
        content()->show(true);
    return true;
}

void ZEFT_LEAGUE_BROWSER::make_filter_xml(VOND_STRING *out) const
{
    // A missing field counts as 0, which the filter document treats as no limit.
    const auto number = [this](int index) { return edits[index] ? leading_integer(edits[index]->get_text()) : 0; };
    // The list values come from the remembered array and not from the boxes, as handle_callback()
    // stores each choice there when it is made.
    out->set(make_worlds_filter_document(edits[0] ? edits[0]->get_text() : "", number(1), number(2),
                                         zeft_remembered_filter())
                 .c_str());
}

// Collects pointers to the interface's records and skips null ones, so a position in worlds can
// differ from the one in the interface. Rows and button ids count by worlds.
void ZEFT_LEAGUE_BROWSER::take_worlds()
{
    worlds.clear();
    const ONLINE_LEAGUE_INTERFACE *online = online_league_interface();
    for (int32_t i = 0; online && i < online->worlds.count(); ++i)
        if (ONLINE_WORLD_INFO *world = online->worlds.get(i))
            worlds.push_back(world);
}

void ZEFT_LEAGUE_BROWSER::clear_worlds()
{
    worlds.clear();
}

// Row 0 holds the headings, so worlds[n] is in row n + 1, while the button ids use n itself:
// worlds[2] is in row 3, with web site id 3002 and join id 2002. Called from monitor(), after
// start_search() has filled worlds.
bool ZEFT_LEAGUE_BROWSER::show_results()
{
    clear_content();
    // Set before the grid is made, so "New Search" is offered as the way back even when no grid
    // could be made.
    results_shown = true;
    sync_new_search_button();
    WM_MANAGER *holder = content();
    // Eight widths for eight columns; the headings below and the cell columns 0 to 7 have to
    // change with them.
    static constexpr int16_t WIDTHS[] = {260, 55, 45, 80, 80, 45, 45, 120};
    results = create_grid_with_background(holder, 4, 4, holder->width - 5, holder->height - 5, BROWSER_ROW_HEIGHT, 8,
                                          WIDTHS, dialog_style("GRID"), dialog_style("TABLE_SCROLLBAR"));
    if (!results)
        return false;
    keep(results);
    const char *headings[] = {"Name (Click to open web site)", "Teams", "Open", "Format", "Rosters", "S/W", "D/S", ""};
    const WM_STYLE_SET *title = dialog_style("GRID_TITLE_LEFT");
    for (int column = 0; column < 8; ++column)
        results->set_cell_text(column, 0, headings[column], title);
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    const WM_STYLE_SET *cell = dialog_style("GRID_ENTRY_LEFT");
    for (size_t n = 0; n < worlds.size(); ++n) {
        const ONLINE_WORLD_INFO &world = *worlds[n];
        const int row = int(n) + 1;
        WM_BUTTON *name = results->set_cell_button(0, row, world.title.c_str(), dialog_style("TABLE_CELL_BUTTON"),
                                                   handle_callback, self, ZEFT_BROWSER_WEB_SITE + intptr_t(n),
                                                   BUTTON_ON_RELEASE);
        if (name)
            name->set_tooltip(league_tooltip(world).c_str());
        results->set_cell_text(1, row, std::to_string(world.number_of_teams).c_str(), cell);
        results->set_cell_text(2, row, world.openforgmrequests ? "X" : "", cell);
        results->set_cell_text(3, row, format_text(world.league_format), cell);
        results->set_cell_text(4, row, rosters_text(world.league_rosters), cell);
        results->set_cell_text(5, row, std::to_string(world.sims_per_week).c_str(), cell);
        results->set_cell_text(6, row, std::to_string(world.days_per_sim).c_str(), cell);
        if (world.openforgmrequests) {
            // Only a league open for requests gets this button. A cell wider than 100 has its
            // button cut to 100; a narrower button keeps its width.
            if (WM_BUTTON *join = results->set_cell_button(7, row, "Request to join", dialog_style("GRID_ENTRY_BUTTON"),
                                                           handle_callback, self, ZEFT_BROWSER_JOIN + intptr_t(n),
                                                           BUTTON_ON_RELEASE))
                join->resize(std::min<int>(join->width, BROWSER_JOIN_WIDTH + 20), join->height, false);
        } else
            results->set_cell_text(7, row, "", cell);
    }
    if (visible)
        holder->show(true);
    return true;
}

int ZEFT_LEAGUE_BROWSER::monitor()
{
    sync_new_search_button();
    if (visible && get_top_visible_dialog() == this && last_key == VK_F1) {
        last_key = -1;
        open_help_page(this, 1, ZEFT_LEAGUE_BROWSER_ID);
        return PMC_NOTHING;
    }
    // The pages are swapped here and not in the callbacks, because show_results() removes the
    // "Start Search" button, whose callback is what asks for the results. If both flags are set,
    // the form is built last and stays.
    if (show_results_requested) {
        show_results_requested = false;
        show_results();
    }
    if (new_form_requested) {
        new_form_requested = false;
        build_search_form();
    }
    return DIALOG_BASE::monitor();
}

int ZEFT_LEAGUE_BROWSER::start_search()
{
    ONLINE_LEAGUE_INTERFACE *online = online_league_interface();
    // The criteria are read from the form's fields, which are gone while results are shown.
    if (results_shown || !online)
        return PMC_NOTHING;
    VOND_STRING filter;
    make_filter_xml(&filter);
    online->list_worlds("browser", filter.c_str(), 0, false);
    // With no league found the form stays up with its entries, so the user can change them and
    // search again.
    if (online->worlds.count() == 0) {
        msgbox("Browse Leagues", "No leagues found for this search!", MSGBOX_OK);
        return PMC_NOTHING;
    }
    // Emptied first, because take_worlds() would otherwise be filling a list whose old pointers
    // belong to the previous search.
    clear_worlds();
    take_worlds();
    show_results_requested = true;
    return PMC_NOTHING;
}

void ZEFT_LEAGUE_BROWSER::open_join_prompt(int32_t row)
{
    // Kept for send_join_request(), which runs later, from the prompt's "OK", and gets no row of
    // its own.
    join_row = row;
    if (row < 0 || size_t(row) >= worlds.size())
        return;
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    // The buttons carry the browser as their data, so "OK" and "Cancel" arrive in this class's
    // handle_callback(). The message may be empty.
    auto *prompt = new ENTER_TEXT_DIALOG(nullptr, "Request to Join", nullptr, "Enter a message to the commish:", "",
                                         BROWSER_MESSAGE_LENGTH, ENTER_TEXT_ALLOW_EMPTY,
                                         {"OK", self, ZEFT_BROWSER_JOIN_OK, DIALOG_BUTTON_POSITIVE},
                                         {"Cancel", self, ZEFT_BROWSER_JOIN_CANCEL, DIALOG_BUTTON_NEGATIVE},
                                         handle_callback);
    prompt->remember_in(&join_prompt);
    add_dialog_to_screen(prompt, this, false);
    prompt->show(true);
}

int ZEFT_LEAGUE_BROWSER::send_join_request()
{
    // The row is checked again, since the prompt was opened in an earlier call.
    const ONLINE_WORLD_INFO *world = join_row >= 0 && size_t(join_row) < worlds.size() ? worlds[size_t(join_row)]
                                                                                      : nullptr;
    ONLINE_LEAGUE_INTERFACE *online = online_league_interface();
    auto *prompt = dynamic_cast<ENTER_TEXT_DIALOG *>(join_prompt);
    if (!world || !online) {
        msgbox("Error", "Invalid world object index or missing object.", MSGBOX_OK);
    } else if (online->send_gm_request(world->worldid, prompt ? prompt->get_text() : "")) {
        // Without a prompt to read from, the request goes out with an empty message.
        msgbox("Success",
               "Request sent. The commish of the league will get your request when he logs in to his league next "
               "time.",
               MSGBOX_OK);
    } else if (online->reply_code == ZEFT_BROWSER_MAXIMUM_REQUESTS) {
        msgbox("Failure", "You reached the maximum number of requests for this online league.", MSGBOX_OK);
    } else {
        msgbox("Error", "Could not send request.", MSGBOX_OK);
    }
    // Returned after a failure as well as a success, the same result as for "Cancel"; another try
    // starts from the row's button.
    return PMC_REMOVE_FROM_DIALOG_STACK;
}

int ZEFT_LEAGUE_BROWSER::handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t id)
{
    if (!check_callback_arguments("ZEFT_LEAGUE_BROWSER", source, reinterpret_cast<const void *>(dialog),
                                  "invalid bookmarks dialog"))
        return PMC_NOTHING;
    auto *self = reinterpret_cast<ZEFT_LEAGUE_BROWSER *>(dialog);
    // Ids 5000 to 5004 are the lists: 5002 stores the scouts choice in slot 2. The choice is kept
    // at once, so it is remembered even if no search follows.
    if (id >= BROWSER_LIST_VALUE && id < BROWSER_LIST_VALUE + ZEFT_FILTER_LIST_COUNT) {
        if (auto *box = dynamic_cast<WM_LIST_BOX *>(source))
            zeft_remembered_filter()[id - BROWSER_LIST_VALUE] = int16_t(box->get_selected_value());
        return PMC_NOTHING;
    }
    // Web site ids run from 3000 to 3999 and join ids from 2000 to 2999, side by side, so the
    // bounds of one range must move with the other. The row is still checked against worlds before
    // it is used.
    if (id >= ZEFT_BROWSER_WEB_SITE && id < ZEFT_BROWSER_WEB_SITE + 1000) {
        const size_t row = size_t(id - ZEFT_BROWSER_WEB_SITE);
        if (row < self->worlds.size())
            open_url_in_web_browser(self->worlds[row]->league_link.c_str());
        return PMC_NOTHING;
    }
    if (id >= ZEFT_BROWSER_JOIN && id < ZEFT_BROWSER_JOIN + 1000) {
        self->open_join_prompt(int32_t(id - ZEFT_BROWSER_JOIN));
        return PMC_NOTHING;
    }
    // "Help" and "Close" have no case here, because they call the callback given to the
    // constructor.
    switch (id) {
    case ZEFT_BROWSER_START_SEARCH: return self->start_search();
    case ZEFT_BROWSER_NEW_SEARCH: self->new_form_requested = true; return PMC_NOTHING;
    case ZEFT_BROWSER_JOIN_OK: return self->send_join_request();
    case ZEFT_BROWSER_JOIN_CANCEL: return PMC_REMOVE_FROM_DIALOG_STACK;
    default: return PMC_NOTHING;
    }
}
