// wizard_pages.cpp - the wizard's first page, the standard league list, the
// structure, names and minor leagues pages, and the ready page.
#include "dialogs/league_setup/wizard/wizard_dialog.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/nation.h"
#include "model/world/region.h"
#include "model/world/world.h"
#include "platform/image.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/hyper_text.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/style_set.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/program_log.h"

#include "dialogs/league_setup/setup_dialog_parts.h"

namespace {

constexpr int TEXT_INSET = 4;
constexpr int SECTION_GAP = 12;
// The length add_edit gives to every field it creates, be it a league name or a team abbreviation.
constexpr int WIZARD_PAGES_NAME_LENGTH = 50;

const char *const WELCOME_TEXT =
    "Welcome to the KVRN Baseball league creation wizard! It will guide you through the process "
    "of adding leagues to your baseball universe.\n"
    "You have the choice to add a standard league (Major League, Japanese League etc.), a "
    "historical league, a league based on a template or an entirely fictional league of any "
    "setup you like.";

// One of the large buttons on the first page: its look, its caption, the value it sends to
// handle_callback and the explanation set below it.
struct KIND_CHOICE {
    const char *style_name;
    const char *caption;
    intptr_t value;
    const char *text;
};

// The order is the order on screen from left to right. build_first_page lays out exactly three
// entries, so a fourth needs its loop and its gap calculation changed as well.
const KIND_CHOICE KIND_CHOICES[] = {
    {"SELECT_MAJOR_LEAGUE_BUTTON", "Standard League", WIZARD_CHOOSE_STANDARD,
     "Select your league from one of the pre-defined real world league setups, for example the "
     "major leagues, japanese pro leagues, winter leagues etc. The league rules closely match "
     "those of their real-life counterparts. Players are fictional."},
    {"SELECT_FICTIONAL_LEAGUE_BUTTON", "Fictional League", WIZARD_CHOOSE_FICTIONAL,
     "A fictional league can have any structure you want, you can choose the number of "
     "sub-leagues, divisions and teams. Players are fictional as well, created by the KVRN "
     "player generator. You may also add minor leagues, select financial rules, schedule length "
     "and other league options."},
    {"SELECT_HISTORICAL_LEAGUE_BUTTON", "Historical League", WIZARD_CHOOSE_HISTORICAL,
     "Use the historical database to create any historical major league from 1871 to 2011. "
     "Teams and players are imported, rated and added to the league. Options include minor "
     "leagues, financials and special historical options, such as era-specific strategies."},
};

// The value identifies the button in the callback, while league_id is the league looked up in the
// world to decide whether the setup may still be picked.
struct STANDARD_CHOICE {
    intptr_t value;
    const char *caption;
    int32_t league_id;
};

// Buttons appear in table order, not in order of value: 6029 stands between 6025 and 6026. Each
// value has to be unique, since the buttons are remembered by it. The list page sizes its panel
// from the number of entries.
const STANDARD_CHOICE STANDARD_CHOICES[] = {
    {6020, "Major American League (2 subleagues, 3 divisions each, 30 total teams + 13 minor leagues)", 1},
    {6021, "Japanese Pro Baseball League (2 subleagues, 6 teams each, 12 total teams + 1 minor league)", 2},
    {6022, "Korean Baseball League (1 subleague, 8 teams)", 4},
    {6023, "Taiwanese Baseball League (1 subleague, 6 teams)", 5},
    {6024, "Mexican Baseball League (2 subleagues, 8 teams each, 16 total teams)", 6},
    {6025, "Cuban Baseball League (2 subleagues, 2 divisions each, 16 total teams)", 7},
    {6029, "Mexican Winter League (1 subleague, 8 teams)", 64},
    {6026, "Dominican Winter League (1 subleague, 6 teams)", 61},
    {6027, "Puerto Rican Winter League (1 subleague, 6 teams)", 62},
    {6028, "Venezuelan Winter League (1 subleague, 2 Divisions, 4 teams each, 8 total teams)", 63},
};

// The position gives the choice its number, counted from 1: choice 11 is the 30 team setup at
// index 10. Inserting or moving a line changes what a choice number shows. If the count grows
// without a new caption here, the last entries are null pointers.
const char *const STRUCTURE_CAPTIONS[WIZARD_PREDEFINED_STRUCTURE_COUNT] = {
    "1 sub league, 1 division, 4 total teams",
    "1 sub league, 1 division, 8 total teams",
    "1 sub league, 1 division, 12 total teams",
    "1 sub league, 2 divisions, 8 total teams",
    "1 sub league, 2 divisions, 16 total teams",
    "1 sub league, 3 divisions, 24 total teams",
    "2 sub leagues, 1 division each, 8 total teams",
    "2 sub leagues, 1 division each, 16 total teams",
    "2 sub leagues, 2 divisions each, 16 total teams",
    "2 sub leagues, 2 divisions each, 24 total teams",
    "2 sub leagues, 3 divisions each, 30 total teams (MLB setup)",
    "2 sub leagues, 3 divisions each, 24 total teams",
    "2 sub leagues, 4 divisions each, 40 total teams",
};

// Indexed by league level minus 2, as level 1 is not a minor league: level 2 gives "Triple A" and
// level 6 gives "Rookie League".
const char *const MINOR_LEVEL_NAMES[WIZARD_MINOR_LEVEL_COUNT] = {
    "Triple A", "Double A", "Single A", "Short Season A", "Rookie League"};

using LIST_ITEMS = std::vector<std::pair<std::string, intptr_t>>;

// Both ends are included and each item's value is the number itself, so number_items(2, 50) makes
// 49 items. If last is below first the list is empty.
LIST_ITEMS number_items(int first, int last)
{
    LIST_ITEMS items;
    for (int n = first; n <= last; ++n)
        items.emplace_back(std::to_string(n), n);
    return items;
}

}  // namespace

// Items for every nation list in the wizard, sorted by name, with the nation id as the value. The
// captions are copied into strings, so the result does not depend on the nation records
// afterwards.
std::vector<std::pair<std::string, intptr_t>> get_wizard_nation_items(const WORLD &world)
{
    std::vector<const NATION *> nations;
    for (int32_t i = 0; i < world.nations.count(); ++i)
        if (const NATION *nation = world.nations.get(i))
            nations.push_back(nation);
    // Sorting pointers leaves the world's own order untouched. Nations with equal names keep that
    // order.
    std::stable_sort(nations.begin(), nations.end(), [](const NATION *a, const NATION *b) {
        return std::strcmp(a->name.c_str(), b->name.c_str()) < 0;
    });
    std::vector<std::pair<std::string, intptr_t>> items;
    for (const NATION *nation : nations)
        items.emplace_back(nation->name.c_str(), nation->id);
    return items;
}

// Choices count from 1. Anything outside the table, such as the -1 that stands for a manually
// changed structure, gives an empty string and not null, so the result can be used as text
// directly.
const char *get_predefined_structure_caption(int32_t choice)
{
    if (choice < 1 || choice > WIZARD_PREDEFINED_STRUCTURE_COUNT)
        return "";
    return STRUCTURE_CAPTIONS[choice - 1];
}

// ---- Shared pieces of the pages

// A paragraph across the content area; the top of what follows it.
int WIZARD_DIALOG::place_text(const char *style_name, const char *text, int top)
{
    // The inset is taken off on both sides. The width is fixed first, and the height then follows
    // from how the text wraps.
    const int width = content_script->width - 2 * TEXT_INSET;
    auto *paragraph = new HYPER_TEXT(style_name, width, 0);
    paragraph->set_text(text);
    paragraph->move_to(content_script->x + TEXT_INSET, content_script->y + top);
    content_script->add_child(paragraph, false);
    last_paragraph = paragraph;
    // Offsets in and out are relative to the content area, although the paragraph itself is moved
    // in screen coordinates. The height is read only after the text is set: a 40 pixel paragraph
    // placed at 4 returns 4 + 40 + 12 = 56.
    return top + paragraph->height + SECTION_GAP;
}

// The four edges are relative to the content area and are turned into screen coordinates here. The
// new grid also replaces current_grid, so a page that needs a second grid beside it, like the
// structure preview, creates that one directly.
WM_GRID *WIZARD_DIALOG::make_option_grid(int left, int top, int right, int bottom, int columns,
                                         const int16_t *weights)
{
    auto *grid = new WM_GRID(content_script->x + left, content_script->y + top,
                             content_script->x + right, content_script->y + bottom,
                             control_row_height(), columns, weights, dialog_style("DIALOG_LAYOUT_GRID"),
                             dialog_style("DIALOG_LIST_SCROLLBAR"));
    grid->maximum_row_count = -1;
    content_script->add_child(grid, false);
    current_grid = grid;
    return grid;
}

// Creates a list box and selects the item whose value equals selected. With a grid, column and row
// name a cell; with a null grid they are screen coordinates. flags_of is optional and adds flag
// images. Returns null if the grid refuses the cell.
WM_SCREEN_OBJECT *WIZARD_DIALOG::add_list(WM_GRID *grid, int column, int row, intptr_t value,
                                          const LIST_ITEMS &items, intptr_t selected, const WORLD *flags_of)
{
    auto *list = new WM_LIST_BOX(dialog_style("DIALOG_LIST_BOX_ITEM"), dialog_style("DIALOG_LIST_BOX_POPUP"),
                                 dialog_style("DIALOG_LIST_BOX_READOUT"), 0, 0, 9, 9, handle_callback,
                                 reinterpret_cast<intptr_t>(this), value,
                                 dialog_style("DIALOG_LIST_BOX_ITEM_ALTERNATE"),
                                 dialog_style("DIALOG_LIST_BOX_SCROLL_UP"),
                                 dialog_style("DIALOG_LIST_BOX_SCROLL_DOWN"));
    for (const auto &[caption, item_value] : items) {
        WM_BUTTON *item = list->append_item(caption.c_str(), item_value);
        // The item value is used as a nation id for the flag, so a world may be passed only for
        // lists whose values are nation ids. The region list therefore goes without one.
        const IMAGE *flag = flags_of ? flags_of->get_nation_flag_image(static_cast<int32_t>(item_value)) : nullptr;
        // Items without a usable flag image stay plain text; an image of zero width counts as
        // none.
        if (item && flag && flag->width > 0)
            item->set_image(flag);
    }
    // If no item has the selected value the readout is blanked, so the list does not show a choice
    // that was not made.
    if (!list->select_item_by_value(selected, true))
        list->set_caption("");
    if (grid == nullptr) {
        // Outside a grid: column and row are the screen position.
        constexpr int FREE_LIST_WIDTH = 440;
        list->resize(FREE_LIST_WIDTH, control_row_height(), false);
        list->move_to(column, row);
        content_script->add_child(list, false);
        remember(value, list);
        return list;
    }
    // A refused list has no owner yet and is deleted here. It is remembered only after the cell
    // has taken it, so no pointer to a deleted control is left behind.
    if (!grid->set_cell(column, row, list)) {
        delete list;
        return nullptr;
    }
    remember(value, list);
    return list;
}

// The edit field counterpart of add_list, with the same rule for a refused cell: the field is
// deleted and not remembered. There is no free placement here, so grid must not be null.
void WIZARD_DIALOG::add_edit(WM_GRID *grid, int column, int row, intptr_t value, const char *text)
{
    auto *field = new WM_TEXT_EDIT(reinterpret_cast<intptr_t>(this), handle_callback,
                                   dialog_style("DIALOG_TEXT_EDIT"), 0, 0, 10, WIZARD_PAGES_NAME_LENGTH, text, value);
    field->notify_on_change = true;
    if (!grid->set_cell(column, row, field)) {
        delete field;
        return;
    }
    remember(value, field);
}

// ---- The first page

void WIZARD_DIALOG::build_first_page()
{
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    // place_text already leaves one gap below the paragraph; the second one sets the buttons
    // further apart from the text.
    const int top = place_text("WIZARD", WELCOME_TEXT, TEXT_INSET) + SECTION_GAP;
    constexpr int BUTTON_WIDTH = 150, BUTTON_HEIGHT = 210;
    // Three buttons leave four equal gaps, counting both outer edges. In an area 850 wide the gap
    // is (850 - 450) / 4 = 100, and the buttons start at 100, 350 and 600.
    const int gap = (content_script->width - 3 * BUTTON_WIDTH) / 4;
    for (int i = 0; i < 3; ++i) {
        const KIND_CHOICE &choice = KIND_CHOICES[i];
        const int left = content_script->x + gap + i * (BUTTON_WIDTH + gap);
        const int button_top = content_script->y + top;
        // Right and bottom edges are inclusive, hence the - 1 on each.
        auto *button = new WM_BUTTON(self, handle_callback, left, button_top,
                                     left + BUTTON_WIDTH - 1, button_top + BUTTON_HEIGHT - 1,
                                     dialog_style(choice.style_name), choice.caption, nullptr,
                                     choice.value);
        content_script->add_child(button, false);
        remember(choice.value, button);
        // The explanation takes the button's share of the width, centred under it.
        const int text_width = BUTTON_WIDTH + gap - 2 * SECTION_GAP;
        auto *text = new HYPER_TEXT("WIZARD", text_width, 0);
        text->set_text(choice.text);
        // The text is normally wider than its button, which makes this shift negative. With a gap
        // of 100 the text is 226 wide and moves 38 pixels to the left, leaving 24 pixels between
        // neighbouring texts.
        text->move_to(left + (BUTTON_WIDTH - text_width) / 2, button_top + BUTTON_HEIGHT + SECTION_GAP);
        content_script->add_child(text, false);
    }
    // Anchored to the bottom edge, two control rows up, so its place does not depend on how long
    // the explanations above it are.
    auto *always = new WM_CHECK_BOX(self, handle_callback, content_script->x + TEXT_INSET,
                                    content_script->y + content_script->height - 2 * control_row_height(),
                                    dialog_style("DIALOG_CHECK_BOX"),
                                    "Always open wizard when creating a new game",
                                    WIZARD_ALWAYS_OPEN);
    // The box shows the local user's stored setting, not anything belonging to the league being
    // made.
    always->set_checked(app_state.local_user.always_open_wizard != 0);
    content_script->add_child(always, false);
    remember(WIZARD_ALWAYS_OPEN, always);
}

// ---- Standard step 1

void WIZARD_DIALOG::build_standard_list()
{
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    // The returned offset is not used. The buttons start at a fixed 60 pixels, so a longer
    // paragraph would need FIRST_TOP raised by hand.
    place_text("WIZARD",
               "Please select one of the KVRN Baseball standard league setups below. These leagues "
               "try to mirror their real life counterparts, all rules & options are set properly. "
               "The players are fictional.",
               TEXT_INSET);
    constexpr int BUTTON_WIDTH = 640, BUTTON_HEIGHT = 25, FIRST_TOP = 60, ROW_GAP = 40;
    const int left = content_script->x + (content_script->width - BUTTON_WIDTH) / 2;
    const int count = static_cast<int>(std::size(STANDARD_CHOICES));
    // The panel reaches 20 pixels beyond the buttons on every side. With ten entries the buttons
    // cover offsets 60 to 444 and the panel 40 to 464. It is added before the buttons that stand
    // on it.
    auto *panel = new WM_SCRIPT(dialog_style("LIGHT_GREY_BACKGROUND"), left - 20,
                                content_script->y + FIRST_TOP - 20, left + BUTTON_WIDTH + 19,
                                content_script->y + FIRST_TOP + (count - 1) * ROW_GAP
                                    + BUTTON_HEIGHT + 19,
                                "");
    content_script->add_child(panel, false);
    for (int i = 0; i < count; ++i) {
        const STANDARD_CHOICE &choice = STANDARD_CHOICES[i];
        const int top = content_script->y + FIRST_TOP + i * ROW_GAP;
        auto *button = new WM_BUTTON(self, handle_callback, left, top, left + BUTTON_WIDTH - 1,
                                     top + BUTTON_HEIGHT - 1, dialog_style("DIALOG_BUTTON"),
                                     choice.caption, nullptr, choice.value);
        // A setup whose league the universe still holds is not offered twice.
        const LEAGUE *present = database && database->world ? database->world->get_league(choice.league_id)
                                                            : nullptr;
        // Without a world, or without the league in it, the setup can be picked. A league that is
        // present but inactive does not block its setup either.
        button->set_enabled(present == nullptr || present->league_inactive != 0);
        content_script->add_child(button, false);
        remember(choice.value, button);
    }
}

// ---- Fictional step 1

bool WIZARD_DIALOG::build_structure_page()
{
    // The page draws on two sources: the controls on the left show the wizard's structure, the
    // preview on the right shows the current league and its teams. A change to structure therefore
    // appears in the preview only once the league has been changed to match. Returns false without
    // a current league.
    LEAGUE *league = current_league();
    if (!league)
        return false;
    int top = place_text("WIZARD",
                         "Please select the structure of your fictional league. You can have up to "
                         "2 subleagues with 50 divisions each. Each division holds up to 50 teams. "
                         "Please note the larger the league, the slower the game will run. You may "
                         "edit the names of the leagues, divisions and teams in the next step.",
                         TEXT_INSET);
    const int half = content_script->width / 2;
    // Any count other than 2 is laid out as a single sub league.
    const bool two = structure.sub_league_count == 2;
    // The pre-defined structures' captions are long: their row spans the page.
    auto *choice_label = new WM_SCRIPT(dialog_style("DIALOG_LABEL"), content_script->x + TEXT_INSET,
                                       content_script->y + top, -1, -1,
                                       "Select a Pre-Defined Structure:");
    // The label's width is read further down to place the list beside it, so a longer caption
    // pushes the list to the right by itself.
    choice_label->move_to(content_script->x + TEXT_INSET, content_script->y + top);
    content_script->add_child(choice_label, false);
    LIST_ITEMS structures;
    for (int choice = 1; choice <= WIZARD_PREDEFINED_STRUCTURE_COUNT; ++choice)
        structures.emplace_back(STRUCTURE_CAPTIONS[choice - 1], choice);
    // After a manual change the choice is -1, which no item carries.
    add_list(nullptr, content_script->x + TEXT_INSET + choice_label->width + SECTION_GAP,
             content_script->y + top, WIZARD_STRUCTURE_LIST, structures, structure_choice);
    top += control_row_height() + SECTION_GAP;
    static constexpr int16_t ONE_WEIGHTS[] = {3, 2};
    static constexpr int16_t TWO_WEIGHTS[] = {5, 2, 5, 2};
    // Each sub league takes a pair of columns, label and control. With two of them the grid has
    // four columns, and the weights repeat the pair 5 to 2.
    WM_GRID *grid = make_option_grid(TEXT_INSET, top, half - SECTION_GAP,
                                     content_script->height - 1, two ? 4 : 2,
                                     two ? TWO_WEIGHTS : ONE_WEIGHTS);
    // Starts at -1 so that each ++row moves to the row about to be filled: the heading is row 0,
    // the sub league count row 1, and the sub league blocks start at row 2.
    int row = -1;
    grid->set_cell_text(0, ++row, "Modify Structure", dialog_style("WIZARD_HEADING"));
    grid->set_cell_text(0, ++row, "Number of Sub Leagues", dialog_style("DIALOG_LABEL"));
    add_list(grid, 1, row, WIZARD_SUB_LEAGUE_COUNT, number_items(1, 2), structure.sub_league_count);
    ++row;
    const int sub_leagues = two ? 2 : 1;
    for (int s = 0; s < sub_leagues; ++s) {
        const int column = 2 * s;
        // Each block counts its rows from the same start, so the two sub leagues stand side by
        // side even if their numbers of divisions differ.
        int r = row;
        grid->set_cell_text(column, r++, s == 0 ? "Sub League 1" : "Sub League 2",
                            dialog_style("WIZARD_HEADING"));
        grid->set_cell_text(column, r, "Number of Divisions", dialog_style("DIALOG_LABEL"));
        add_list(grid, column + 1, r++, s == 0 ? WIZARD_DIVISIONS_1 : WIZARD_DIVISIONS_2,
                 number_items(1, LEAGUE_STRUCTURE_MAX_DIVISIONS), structure.division_count[s]);
        for (int n = 1; n <= structure.division_count[s]; ++n) {
            const std::string caption =
                (two ? "Teams in Division " : "Number of Teams in Division ") + std::to_string(n);
            grid->set_cell_text(column, r, caption.c_str(), dialog_style("DIALOG_LABEL"));
            // Captions count divisions from 1, values and arrays from 0. Division 3 of the second
            // sub league has the value WIZARD_TEAMS_2 + 2 and shows team_count[1][2]. The two
            // value bases must lie far enough apart to hold the largest number of divisions.
            add_list(grid, column + 1, r++, (s == 0 ? WIZARD_TEAMS_1 : WIZARD_TEAMS_2) + n - 1,
                     number_items(2, 50), structure.team_count[s][n - 1]);
        }
    }

    // The league as it now stands, one column per sub league.
    const int columns = std::max<int32_t>(1, league->sub_league_count());
    static constexpr int16_t PREVIEW_WEIGHTS[] = {1, 1};
    auto *preview = new WM_GRID(content_script->x + half, content_script->y + top,
                                content_script->x + content_script->width - 1 - TEXT_INSET,
                                content_script->y + content_script->height - 1, 20,
                                std::min(columns, 2), PREVIEW_WEIGHTS, dialog_style("DIALOG_LAYOUT_GRID"),
                                dialog_style("DIALOG_LIST_SCROLLBAR"));
    preview->maximum_row_count = -1;
    content_script->add_child(preview, false);
    for (int32_t s = 0; s < std::min(columns, 2); ++s) {
        const SUB_LEAGUE *sub_league = league->get_sub_league(s);
        // Needed for a league with no sub leagues, where the loop still runs once for the single
        // column.
        if (!sub_league)
            continue;
        // Advances only when a line is written, so unnamed sub leagues and divisions and ids
        // without a team leave no empty rows.
        int r = 0;
        if (!sub_league->name.is_empty())
            preview->set_cell_text(s, r++, sub_league->name.c_str(), dialog_style("WIZARD_HEADING"));
        for (int32_t d = 0; d < sub_league->division_count(); ++d) {
            const DIVISION *division = sub_league->get_division(d);
            if (!division->name.is_empty())
                preview->set_cell_text(s, r++, division->name.c_str(), dialog_style("DIALOG_LABEL"));
            for (int32_t t = 0; t < division->team_count(); ++t)
                if (const TEAM *team = database->get_team(division->get_team_id(t))) {
                    const std::string line = std::string(team->name.c_str()) + " " + team->nickname.c_str();
                    preview->set_cell_text(s, r++, line.c_str(), dialog_style("WIZARD_SMALL"));
                }
        }
    }
    return true;
}

// ---- Step 2 of every kind

bool WIZARD_DIALOG::build_names_page()
{
    // Each control's value is a base plus an index or a team id, so the value alone tells which
    // name was edited. Returns false without a current league or a world, as the nation and region
    // lists come from the world.
    LEAGUE *league = current_league();
    if (!league || !database->world)
        return false;
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    int top = place_text("WIZARD",
                         "Now please select the league nation (or region), enter the names of the "
                         "league, divisions and teams. You may also use functions to randomize team "
                         "names and nicknames.",
                         TEXT_INSET);
    auto *title = new WM_SCRIPT(dialog_style("WIZARD_HEADING"), content_script->x + TEXT_INSET,
                                content_script->y + top, -1, -1, "SET LEAGUE & TEAM NAMES");
    title->move_to(content_script->x + TEXT_INSET, content_script->y + top);
    content_script->add_child(title, false);
    top += title->height + 4;

    // Measured up from the bottom edge, so the buttons keep their place and the grid takes
    // whatever height is left between title and buttons. The grid scrolls if the league needs more
    // rows.
    const int buttons_top = content_script->height - control_row_height() - 2;
    // The weights are cut for the team rows: name, nickname, a narrow abbreviation, nation. The
    // league rows above them use only the first two columns.
    static constexpr int16_t WEIGHTS[] = {3, 3, 1, 3};
    WM_GRID *grid = make_option_grid(TEXT_INSET, top, content_script->width - 1 - TEXT_INSET,
                                     buttons_top - SECTION_GAP, 4, WEIGHTS);

    const LIST_ITEMS nations = get_wizard_nation_items(*database->world);
    // The first entry has the value 0, so a league whose region_id is 0 shows it as selected.
    LIST_ITEMS regions = {{"No Region specified", 0}};
    std::vector<const REGION *> by_id;
    for (int32_t i = 0; i < database->world->regions.count(); ++i)
        if (const REGION *region = database->world->regions.get(i))
            by_id.push_back(region);
    // Regions are listed by id, unlike the nations, which go by name. The fixed entry stays on top
    // because the sorted ones are appended after it.
    std::stable_sort(by_id.begin(), by_id.end(),
                     [](const REGION *a, const REGION *b) { return a->id < b->id; });
    for (const REGION *region : by_id)
        regions.emplace_back(region->name.c_str(), region->id);

    int row = 0;
    // row is captured by reference, so the label lands in the row current at the time of the call.
    // Call it before the control whose row++ moves on to the next line.
    auto label = [&](int column, const std::string &text) {
        grid->set_cell_text(column, row, text.c_str(), dialog_style("DIALOG_LABEL"));
    };
    label(0, "Select Nation");
    add_list(grid, 1, row++, WIZARD_LEAGUE_NATION, nations, league->nation_id, database->world.get());
    label(0, "Select a Region (optional)");
    add_list(grid, 1, row++, WIZARD_LEAGUE_REGION, regions, league->region_id);
    label(0, "League Name");
    add_edit(grid, 1, row++, WIZARD_LEAGUE_NAME, league->name.c_str());
    label(0, "League Abbreviation");
    add_edit(grid, 1, row++, WIZARD_LEAGUE_ABBR, league->abbr.c_str());
    // Stops at two sub leagues, because the division names have value bases for two only.
    for (int32_t s = 0; s < std::min<int32_t>(league->sub_league_count(), 2); ++s) {
        const SUB_LEAGUE *sub_league = league->get_sub_league(s);
        const std::string number = std::to_string(s + 1);
        label(0, "Sub League " + number + " Name");
        add_edit(grid, 1, row++, WIZARD_SUB_LEAGUE_NAME + s, sub_league->name.c_str());
        label(0, "Sub League " + number + " Abbreviation");
        add_edit(grid, 1, row++, WIZARD_SUB_LEAGUE_ABBR + s, sub_league->abbr.c_str());
        for (int32_t d = 0; d < sub_league->division_count(); ++d) {
            const DIVISION *division = sub_league->get_division(d);
            label(0, "Division " + std::to_string(d + 1) + " Name");
            // The base tells the sub league and the offset the division: the third division of the
            // second sub league is WIZARD_DIVISION_NAME_2 + 2.
            add_edit(grid, 1, row++, (s == 0 ? WIZARD_DIVISION_NAME_1 : WIZARD_DIVISION_NAME_2) + d,
                     division->name.c_str());
            const char *const headings[] = {"Team Name", "Team Nickname", "Abbr.", "Nation"};
            // The headings are repeated above the teams of every division, as all divisions share
            // one long grid.
            for (int column = 0; column < 4; ++column)
                grid->set_cell_text(column, row, headings[column], dialog_style("WIZARD_HEADING"));
            ++row;
            for (int32_t t = 0; t < division->team_count(); ++t) {
                const TEAM *team = database->get_team(division->get_team_id(t));
                // An id without a team is skipped before row advances, so it leaves no gap in the
                // grid.
                if (!team)
                    continue;
                // Team controls are keyed by team id and not by position, so a value still means
                // the same team whatever division it stands in. Each base needs room for the
                // highest team id before the next base begins.
                add_edit(grid, 0, row, WIZARD_TEAM_NAME + team->team_id, team->name.c_str());
                add_edit(grid, 1, row, WIZARD_TEAM_NICKNAME + team->team_id, team->nickname.c_str());
                add_edit(grid, 2, row, WIZARD_TEAM_ABBR + team->team_id, team->abbr.c_str());
                // The fourth control closes the line and advances row. A further control for the
                // same team has to be added before this one.
                add_list(grid, 3, row++, WIZARD_TEAM_NATION + team->team_id, nations, team->nation_id,
                         database->world.get());
            }
        }
    }

    const WM_STYLE_SET *button_style = dialog_style("DIALOG_BUTTON");
    const char *const captions[] = {"Randomize Cities", "Randomize Nicknames"};
    const intptr_t values[] = {WIZARD_RANDOM_CITIES, WIZARD_RANDOM_NICKNAMES};
    int left = content_script->x + TEXT_INSET;
    for (int i = 0; i < 2; ++i) {
        constexpr int WIDTH = 200;
        const int button_top = content_script->y + buttons_top;
        auto *button = new WM_BUTTON(self, handle_callback, left, button_top, left + WIDTH - 1,
                                     button_top + control_row_height() - 1, button_style, captions[i],
                                     nullptr, values[i]);
        content_script->add_child(button, false);
        remember(values[i], button);
        // The buttons run from left to right, 212 pixels from one start to the next.
        left += WIDTH + SECTION_GAP;
    }
    return true;
}

// ---- Fictional and historical step 3

bool WIZARD_DIALOG::build_minor_leagues_page()
{
    // What the page offers depends on the league. A historical one may start with the real
    // transaction options, and may end there; a fictional one gets only the minor league boxes;
    // the roster options at the end are for historical leagues. Returns false without a current
    // league.
    LEAGUE *league = current_league();
    if (!league)
        return false;
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    const bool historical = league->historical_league != 0;
    int top = TEXT_INSET;
    // Places a box at the current top and then moves top down, by the box height or a control row,
    // whichever is larger, plus 4. The calls therefore stack in the order they are made, and
    // paragraphs between them continue from the same offset.
    auto check_box = [&](intptr_t value, const char *caption, bool checked, bool enabled) {
        auto *box = new WM_CHECK_BOX(self, handle_callback, content_script->x + 2 * TEXT_INSET,
                                     content_script->y + top, dialog_style("DIALOG_CHECK_BOX"), caption,
                                     value);
        box->set_checked(checked);
        box->set_enabled(enabled);
        content_script->add_child(box, false);
        remember(value, box);
        top += std::max<int>(box->height, control_row_height()) + 4;
    };
    // Real transactions are offered to historical leagues from 1901 on, and not when random
    // rookies from all eras are in use.
    if (historical && league->historical_year >= 1901 && league->random_rookies_all_eras == 0) {
        top = place_text("WIZARD",
                         "Please select if you want to use real historical transactions and "
                         "lineups. Using these options will disable the following rules & options: "
                         "Financial system, minor leagues, roster limits, trades, draft, injuries, "
                         "suspensions.",
                         top);
        check_box(WIZARD_REAL_TRANSACTIONS, "Use real historical transactions",
                  league->use_historical_transactions != 0, true);
        // Real lineups can be ticked only while real transactions are on. The box still shows the
        // league's stored setting when it is disabled.
        check_box(WIZARD_REAL_LINEUPS, "Use real historical lineups",
                  league->use_historical_lineups != 0, league->use_historical_transactions != 0);
        top += SECTION_GAP;
        // Real transactions rule out minor leagues, as the paragraph above says, so the page ends
        // here and the boxes below are not created.
        if (league->use_historical_transactions)
            return true;
    }
    top = place_text("WIZARD",
                     "Now please select the minor leagues you want to add to your league. If none "
                     "are selected, the league will use the reserve roster rule resulting in each "
                     "team having an active roster and a reserve roster but no minor league "
                     "affiliates.",
                     top);
    // Values use the level itself, names and stored choices the level minus 2. Level 4 is sent as
    // WIZARD_MINOR_LEVEL + 4, captioned "Single A" and read from minor_levels[2].
    for (int level = 2; level <= 6; ++level)
        check_box(WIZARD_MINOR_LEVEL + level, MINOR_LEVEL_NAMES[level - 2],
                  minor_levels[level - 2] != 0, true);
    if (!historical)
        return true;
    top += SECTION_GAP;
    top = place_text("WIZARD",
                     "Please specify if you want the minor leagues to require complete rosters. If "
                     "enabled, the game will fill the minor leagues with fictional players. If "
                     "disabled, no fictional players are generated and ghost players are used to "
                     "fill empty roster spots when simulating minor league games. If you use full "
                     "roster, you may block fictional players from reaching the major leagues.",
                     top);
    // Building the page changes the league here. With ghost players allowed no fictional players
    // are generated, so there is nothing to block and the flag is cleared. This has to come before
    // the boxes, which read the flag for their ticks.
    if (league->allow_ghost_players)
        league->block_fictional_players = 0;
    // The box is the reverse of the stored flag: ticked means ghost players are not allowed.
    check_box(WIZARD_FULL_MINOR_ROSTERS, "Require full minor league rosters",
              league->allow_ghost_players == 0, true);
    // Can be changed only while full rosters are required, the one case in which fictional players
    // fill the minor leagues.
    check_box(WIZARD_BLOCK_FICTIONAL, "Block fictional players from reaching majors",
              league->block_fictional_players != 0, league->allow_ghost_players == 0);
    return true;
}

// ---- The last step in adding mode

void WIZARD_DIALOG::build_ready_page()
{
    // The page is a single paragraph without controls and needs neither a league nor a world, so
    // unlike the pages before it there is no failure to report.
    place_text("WIZARD",
               "The league is now ready to be added to your existing baseball universe. All it "
               "needs now is a proper playing schedule and season events. The game will generate "
               "these automatically once your press the 'Add League' button!",
               TEXT_INSET);
}
