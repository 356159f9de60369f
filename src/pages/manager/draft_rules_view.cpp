// draft_rules_view.cpp - the draft page's rules and state: the holder row's
// commissioner tools, the rules grid with the expansion, signing and budget
// blocks, and the order of the round in progress.
#include "pages/manager/draft_page.h"

#include <algorithm>
#include <new>
#include <string>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "model/leagues/association.h"
#include "model/leagues/draft.h"
#include "model/leagues/league.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "panels/widgets/grid_builders.h"
#include "platform/ptr_array.h"
#include "platform/vond_string.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/page_flags.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/hyper_text.h"
#include "ui/toolkit/image_widget.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/screen_object.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/text_edit.h"

namespace {

// Also the threshold in RULES_GRID::block: a text that needs no more than this keeps the normal
// row height.
constexpr int RULES_ROW_HEIGHT = 20;
// The first value is taken off the width of a text block and the second is added to its height.
constexpr int RULES_SCROLL_ROOM = 18, RULES_TEXT_GAPS = 6;

// Null without a database; create_rules_view then treats the user as no commissioner.
const HUMAN_MANAGER *rules_human()
{
    return app_state.database ? app_state.database->active_human_manager : nullptr;
}

// The conversion works in place on a local string. The result is returned as a std::string of its
// own, because the local buffer is gone once the function ends.
std::string rules_upper(const char *text)
{
    VOND_STRING made;
    made.set(text);
    made.to_upper();
    return made.c_str();
}

// Requires a database. The formatted text is copied into the returned string before the temporary
// is destroyed.
std::string rules_money(int32_t amount)
{
    return app_state.database->format_money(amount).c_str();
}

// The rules grid, filled row by row; its column layout changes as it goes.
struct RULES_GRID {
    // Not deleted by this struct. create_rules_view attaches the grid to the content once it is
    // filled.
    WM_GRID *grid;
    int width;
    // The next row to fill. title, text and block move it on themselves; label, place and button
    // do not, so that several cells can share a row, and the caller must then advance it.
    int row = 0;

    void one_column()
    {
        static const int16_t ONE[] = {1};
        grid->set_column_widths(1, ONE);
    }
    void two_columns()
    {
        static const int16_t EVEN[] = {1, 1};
        grid->set_column_widths(2, EVEN);
    }
    // Takes over the object and deletes it if the grid refuses the cell. Null, as from a failed
    // list box or edit, leaves the cell as it is.
    void place(int column, WM_SCREEN_OBJECT *object)
    {
        if (object && !grid->set_cell(column, row, object))
            delete object;
    }
    void title(const char *text)
    {
        one_column();
        grid->set_cell_text(0, row++, text, skin_style_set("GRID_TITLE_LEFT"));
    }
    // Writes a complete row of label and value, and is the only two-column helper that moves on by
    // itself.
    void text(const char *label, const std::string &value, const char *label_style = "PANEL_PROFILE_LABEL")
    {
        two_columns();
        grid->set_cell_text(0, row, label, skin_style_set(label_style));
        grid->set_cell_text(1, row++, value.c_str(), skin_style_set("GRID_ENTRY_LEFT"));
    }
    // Starts a row whose second cell is filled by the caller. Called with an empty label, it also
    // serves as a spacer.
    void label(const char *label, const char *label_style = "PANEL_PROFILE_LABEL")
    {
        two_columns();
        grid->set_cell_text(0, row, label, skin_style_set(label_style));
    }
    // A text block as high as it runs, plus the gap.
    void block(const char *text, int block_width, int gap)
    {
        one_column();
        // The scroll bar keeps its room; the cell's text gaps come on top.
        auto *hyper = new HYPER_TEXT("BLACK", std::max(1, block_width - RULES_SCROLL_ROOM), 0);
        hyper->set_text(text);
        // The height can be asked for only after the text is set, since it depends on how the text
        // wraps. A text 90 high with a gap of 8 needs 90 + 8 + 6 = 104.
        const int needed = hyper->content_height() + gap + RULES_TEXT_GAPS;
        // If the cell is refused, the row counter stays where it is, and the next content uses the
        // same row.
        if (!grid->set_cell(0, row, hyper)) {
            delete hyper;
            return;
        }
        // The row is fetched after set_cell has put the text into it. It is only ever made higher,
        // and the style's spacing is added on top, with a negative spacing counting as 0.
        if (GRID_ROW *grid_row = grid->get_row(row); grid_row && needed > RULES_ROW_HEIGHT)
            grid_row->set_height(grid->get_cell_style(), needed + std::max<int>(0, grid->get_cell_style().y_spacing));
        ++row;
    }
    // Leaves the row counter alone so that two buttons can stand side by side. The column layout
    // must be set beforehand, because this helper does not choose one.
    void button(int column, const char *caption, int32_t command)
    {
        grid->set_cell_button(column, row, caption, skin_style_set("PANEL_BUTTON_SMALL"), page_owner_callback,
                              command, 0, BUTTON_ON_RELEASE);
    }
};

// Data and extra follow the callback: a command in data for page_owner_callback, or the page
// pointer in data with the event in extra for DRAFT_PAGE::handle_callback. The result is null if
// the allocation fails.
WM_LIST_BOX *rules_list_box(int right, intptr_t data, WM_CALLBACK callback, intptr_t extra = 0)
{
    return new (std::nothrow) WM_LIST_BOX(skin_style_set("DIALOG_LIST_BOX_ITEM"), skin_style_set("DIALOG_LIST_BOX_POPUP"),
                                          skin_style_set("DIALOG_LIST_BOX_READOUT"), 0, 0, right, 18, callback, data,
                                          extra, skin_style_set("DIALOG_LIST_BOX_ITEM_ALTERNATE"));
}

// Here extra can also identify what is being edited, as with the team id in the budget rows. A
// null result may be passed on to RULES_GRID::place.
WM_TEXT_EDIT *rules_edit(intptr_t data, WM_CALLBACK callback, int width, int length, const std::string &text,
                         intptr_t extra = 0)
{
    return new (std::nothrow)
        WM_TEXT_EDIT(data, callback, skin_style_set("DIALOG_TEXT_EDIT"), 0, 0, width, length, text.c_str(), extra);
}

// Teams sorted by name, then id.
bool rules_team_before(const TEAM *a, const TEAM *b)
{
    // The id settles equal names, so two different teams do not compare as equal and their order
    // in the pick lists stays the same from one build to the next. The comparison is by character
    // code, so capitals sort before small letters.
    const int order = std::string(a->get_name_copy(true).c_str()).compare(b->get_name_copy(true).c_str());
    return order != 0 ? order < 0 : a->team_id < b->team_id;
}

const char *const RULES_SIGNING_TEXT =
    "KVRN now supports more realistic first-year player drafts. If enabled, teams have to negotiate a signing bonus "
    "and/or a signing bonus with the picked players. The players may choose to refuse to sign, entering the draft pool "
    "again the following year. Teams will receive a compensation pick for players who do not sign prior to the "
    "deadline. The deadline is usually 2 months after the draft has concluded. If the advanced option is disabled, "
    "players will sign for their bonus demand automatically when picked. All these rules only apply to players picked "
    "in the first 5 rounds.";
const char *const RULES_BUDGET_TEXT =
    "KVRN now supports drafts with a fixed team draft budget. Players have a salary demand, and you can not draft "
    "players whose combined demands exceed the team draft budget. After the draft the team financials will be "
    "adjusted using the draft budget as the base. Please enable the option below if you want to use team draft "
    "budgets.";

}  // namespace

// Spreads the picks the existing teams can lose over the new teams. With 30 teams, 2 of them new,
// and a limit of 3, that is 28 * 3 / 2 = 42. Multiplying first keeps the precision, and the final
// division rounds down: 32 teams with 3 new ones and a limit of 2 give 58 / 3 = 19.
int32_t draft_expansion_pick_total(int32_t team_count, int32_t expansion_count, int32_t limit)
{
    // Avoids a division by zero. The result is -1 and not 0, because 0 can be a real result, for
    // instance when all teams are new.
    if (expansion_count <= 0)
        return -1;
    return (team_count - expansion_count) * limit / expansion_count;
}

// Fills the holder row first, then the rules grid on the left and the order of the round on the
// right. The database, its world, the draft and the frame must exist.
void DRAFT_PAGE::create_rules_view()
{
    DATABASE *database = app_state.database;
    WORLD *world = database->world.get();
    LEAGUE *league = world->get_league(league_id);
    if (!league)
        fatal_exit_with_message("DRAFT_PAGE::create_page - invalid league id");
    const HUMAN_MANAGER *human = rules_human();
    const bool commissioner = human && human->is_commissioner();
    const ASSOCIATION *association = nullptr;
    // The association's rules apply only if it runs the amateur draft itself. Then league is
    // switched to the association's first league, so the settings read further down come from that
    // league and not from the one the page was opened with.
    if (draft->association_id != 0 && league->next_draft_type != 2)
        if (const ASSOCIATION *found = database->get_association(league->association_id))
            if (found->rules_amateur_draft) {
                association = found;
                if (LEAGUE *first = found->get_first_league())
                    league = first;
            }
    // The teams of every league concerned.
    PTRARRAY teams;
    // With an association the list spans its teams, otherwise only those of the league. The team
    // budgets and the commissioner's pick lists are both built from it.
    if (association)
        association->get_teams(&teams);
    else
        league->get_teams(&teams, true);

    // Holder row.
    if (commissioner && !association) {
        // Offered to a commissioner only, and not for a draft run by an association.
        auto *menu = new WM_MENU(0, 0, -1, 19, skin_style_set("PANEL_ACTION_BUTTON"), rules_upper("Import / Export").c_str(),
                                 MENU_BELOW, skin_style_set("PANEL_MENU_POPUP"), skin_style_set("PANEL_MENU_ITEM"),
                                 skin_style_set("PANEL_MENU_ITEM_ALTERNATE"), skin_style_set("PANEL_MENU_SEPARATOR"),
                                 nullptr, nullptr, nullptr);
        menu->add_command_item("Export Draft order & eligible players to CSV files", page_owner_callback,
                               DPC_EXPORT_FILES, 0, false);
        menu->add_command_item("Import Draft result from CSV file", page_owner_callback, DPC_IMPORT_FILE, 0, false);
        if (!frame->add_holder_button(menu))
            delete menu;
    }
    // Passes data, callback and extra through unchanged, so each caller picks who handles the
    // click: the page owner by command, or this page by its pointer and an event in extra.
    auto add_holder = [&](const char *caption, intptr_t data, WM_CALLBACK callback, intptr_t extra) {
        auto *button = new WM_BUTTON(data, callback, 0, 0, -1, 19, skin_style_set("PANEL_BUTTON"),
                                     rules_upper(caption).c_str(), nullptr, extra);
        if (!frame->add_holder_button(button))
            delete button;
    };
    if (commissioner && !draft->in_supplemental_round)
        add_holder("Use current order for all remaining rounds", DPC_COPY_ROUND_ORDER, page_owner_callback, 0);
    // Only before the draft starts, as a new random order would no longer fit the picks already
    // made.
    if (!draft->started)
        add_holder("Assign Random Draft Order", reinterpret_cast<intptr_t>(this), DRAFT_PAGE::handle_callback,
                   DRAFT_CALLBACK_RANDOM_ORDER);
    add_holder("Continue Draft", DPC_OPEN_BOARD, page_owner_callback, 0);
    frame->layout_holder_objects();

    // Rules grid.
    WM_SCREEN_OBJECT *content = frame->content();
    const int W = content->width, H = content->height;
    // A third of the width plus 48: for 1000 that is 333 + 48 = 381. The rules grid ends there and
    // the order grid starts at 383.
    const int R = W / 3 + 48;
    static const int16_t ONE[] = {1};
    WM_GRID *rules_grid = create_grid_with_background(content, 0, 0, R, H - 1, RULES_ROW_HEIGHT, 1, ONE,
                                                      skin_style_set("GRID_DEFAULT_FIXED_TOP"),
                                                      skin_style_set("TABLE_SCROLLBAR"));
    // Without the rules grid the method ends, and the order of the round is not built either.
    if (!rules_grid)
        return;
    rules_grid->maximum_row_count = -1;
    // The row counter starts at 0 through its default value.
    RULES_GRID grid{rules_grid, R};
    grid.title("Draft Rules & Info");
    // Whatever is neither expansion nor inaugural is shown as a first-year draft.
    grid.text("Draft Type", draft->draft_type == DRAFT_TYPE_EXPANSION ? "Expansion Draft"
                            : draft->draft_type == DRAFT_TYPE_INAUGURAL ? "Inaugural Draft"
                                                                        : "First-Year Player Draft");
    const bool first_year = draft->draft_type == DRAFT_TYPE_FIRST_YEAR;
    const char *mode_text = draft->draft_mode == DRAFT_MODE_SERPENTINE ? "Serpentine Draft" : "Straight Draft";
    // The mode can be chosen only before the start, and not at all for a first-year draft;
    // otherwise it is plain text.
    if (draft->started || first_year) {
        grid.text("Draft Mode", mode_text);
    } else {
        grid.label("Draft Mode");
        // An empty text cell is made first and the list becomes its child, unlike the other lists,
        // which fill their cell themselves. If there is no cell to hold it, the list is deleted.
        WM_SCRIPT *holder = grid.grid->set_cell_text(1, grid.row, "", skin_style_set("GRID_ENTRY_LEFT"));
        if (WM_LIST_BOX *list = rules_list_box((R - 1) / 2, reinterpret_cast<intptr_t>(this), DRAFT_PAGE::handle_callback,
                                               DRAFT_CALLBACK_MODE)) {
            // The item values are 0 and 1 and not the mode constants, so the current mode is
            // translated before it is selected.
            list->append_item("Straight Draft", 0);
            list->append_item("Serpentine Draft", 1);
            list->select_item_by_value(draft->draft_mode == DRAFT_MODE_SERPENTINE ? 1 : 0, true);
            if (holder)
                holder->add_child(list, true);
            else
                delete list;
        }
        ++grid.row;
    }
    if (first_year) {
        grid.text("Number of Rounds", std::to_string(draft->rounds));
    } else {
        grid.label("Number of Rounds");
        grid.place(1, rules_edit(reinterpret_cast<intptr_t>(this), DRAFT_PAGE::handle_callback, (R - 1) / 2 - 8, 5,
                                 std::to_string(draft->rounds), DRAFT_CALLBACK_ROUNDS));
        // Advances once for the whole row, even if the edit could not be made, so the rows below
        // keep their places.
        ++grid.row;
    }
    // Title, type, mode and rounds have filled rows 0 to 3, so 4 is the next free row.
    int start_row = 4;
    if (draft->draft_type == DRAFT_TYPE_EXPANSION) {
        const bool enabled = !world->online_league || commissioner;
        // Each rule takes two rows, the caption across the full width and the list in the right
        // column below it. The items are filled in before the current value is selected, as it has
        // to be among them.
        auto rule_list = [&](const char *caption, int32_t command, int32_t selected, auto &&fill) {
            // Leaves row 4 empty ahead of the first rule only. The three rules then occupy rows 5
            // and 6, 7 and 8, and 9 and 10.
            grid.row += grid.row == 4 ? 1 : 0;
            grid.one_column();
            grid.grid->set_cell_text(0, grid.row++, caption, skin_style_set("PANEL_PROFILE_LABEL"));
            grid.two_columns();
            if (WM_LIST_BOX *list = rules_list_box(0, command, page_owner_callback)) {
                fill(*list);
                list->select_item_by_value(selected, true);
                list->set_enabled(enabled);
                grid.place(1, list);
            }
            // Moves on even when the list could not be made, because the fixed start row below
            // counts on two rows per rule.
            ++grid.row;
        };
        rule_list("Number of protected Players per Team", DPC_SET_PROTECTED_PLAYERS, league->expansion_protected_players,
                  [](WM_LIST_BOX &list) {
                      list.append_item("No Players", 0);
                      for (int n = 1; n <= 60; ++n)
                          list.append_item((std::to_string(n) + (n == 1 ? " Player" : " Players")).c_str(), n);
                  });
        rule_list("Auto-protect Players with less than X Pro Service Years", DPC_SET_AUTO_PROTECT_YEARS,
                  league->expansion_auto_protect_years, [](WM_LIST_BOX &list) {
                      list.append_item("No Auto-Protect", 0);
                      for (int n = 1; n <= 6; ++n)
                          list.append_item((std::to_string(n) + (n == 1 ? " Year" : " Years")).c_str(), n);
                  });
        rule_list("Limit Picks from a single Team during Expansion Draft", DPC_SET_PICK_LIMIT,
                  league->expansion_pick_limit_per_team, [](WM_LIST_BOX &list) {
                      list.append_item("No Limit", 0);
                      list.append_item("1 picked Player", 1);
                      for (int n = 2; n <= 25; ++n)
                          list.append_item((std::to_string(n) + " picked Players").c_str(), n);
                  });
        // With no limit set there is no total to work out, and the row for it stays empty.
        if (league->expansion_pick_limit_per_team > 0) {
            PTRARRAY own;
            // The expansion teams are counted in the league itself, since teams may hold those of
            // a whole association and would not match the league's team count used below.
            league->get_teams(&own, true);
            int32_t expansion = 0;
            for (int32_t i = 0; i < own.count(); ++i)
                if (const TEAM *team = own.get_as<TEAM>(i); team && team->expansion_team)
                    ++expansion;
            const int32_t total = draft_expansion_pick_total(league->count_teams(-1), expansion,
                                                             league->expansion_pick_limit_per_team);
            // Without new teams nobody picks, and there is no share to give.
            const std::string line = total < 0 ? std::string("This limit applies once expansion teams join.")
                                               : "This limit results in " + std::to_string(total)
                                                     + " max. picks per expansion team.";
            grid.one_column();
            // Written to row 11 without moving the counter, which is set afresh below.
            grid.grid->set_cell_text(0, grid.row, line.c_str(), skin_style_set("VERDANA_BLUE_BOLD"));
        }
        // Rows 5 to 10 hold the rules and row 11 the note on the limit; row 12 stays empty as a
        // gap. Another rule in this block would need this number raised by two.
        start_row = 13;
    }
    // Set outright rather than carried on, so the rows below start at the same place whether or
    // not the limit note was written.
    grid.row = start_row;
    grid.text("Current Round",
              std::to_string(draft->current_round) + (draft->in_supplemental_round ? " (Supplemental)" : ""));
    grid.text("Current Pick", std::to_string(draft->current_pick));
    grid.text("Eligible Players", std::to_string(draft->pool.count()));

    if (first_year && league->rules_financials) {
        // An empty row sets the block apart from the draft's state above.
        grid.label("");
        ++grid.row;
        grid.block(RULES_SIGNING_TEXT, R - 2, 8);
        grid.label("Advanced Draftee Signings");
        if (WM_LIST_BOX *list = rules_list_box((R - 1) / 2, DPC_SET_ADVANCED_SIGNING, page_owner_callback)) {
            list->append_item("YES", 1);
            list->append_item("No", 0);
            list->select_item_by_value(league->advanced_draftee_signing ? 1 : 0, true);
            grid.place(1, list);
        }
        ++grid.row;
        // The baseline and the recalculation are shown only while the option is on.
        if (league->advanced_draftee_signing) {
            grid.label("Slot Bonus Baseline", "GRID_ENTRY_LEFT");
            grid.place(1, rules_edit(DPC_SET_SLOT_BASELINE, page_owner_callback, (R - 1) / 2 - 8, 50,
                                     rules_money(league->slot_bonus_baseline)));
            ++grid.row;
            grid.block("If you have edited the slot bonus baseline or draft-eligible players, please use the function "
                       "below to recalculate the bonus demands of the players.",
                       R - 2, 0);
            // The text block switched to one column, so the layout is set back to two before the
            // button is placed in the left half.
            grid.two_columns();
            grid.button(0, "Recalculate Player Demands", DPC_RECALCULATE_BONUS_DEMANDS);
            ++grid.row;
        }
    } else if (draft->draft_type == DRAFT_TYPE_INAUGURAL) {
        grid.label("");
        ++grid.row;
        grid.block(RULES_BUDGET_TEXT, R - 2, 8);
        grid.label("Draft with fixed Budget");
        // This list reports to the page itself, so it carries the page pointer and an event,
        // unlike the signing option, which sends a command to the page owner.
        if (WM_LIST_BOX *list = rules_list_box((R - 1) / 2, reinterpret_cast<intptr_t>(this),
                                               DRAFT_PAGE::handle_callback, DRAFT_CALLBACK_FIXED_BUDGET)) {
            list->append_item("YES", 1);
            list->append_item("No", 0);
            list->select_item_by_value(league->inaugural_draft_salaries ? 1 : 0, true);
            grid.place(1, list);
        }
        ++grid.row;
        // All budget rows hang on this option, including those of the single teams.
        if (league->inaugural_draft_salaries) {
            grid.label("Team Draft Budget");
            grid.place(1, rules_edit(reinterpret_cast<intptr_t>(this), DRAFT_PAGE::handle_callback, (R - 1) / 2 - 8,
                                     20, rules_money(league->draft_pool_allowance), DRAFT_CALLBACK_LEAGUE_BUDGET));
            ++grid.row;
            grid.two_columns();
            grid.button(0, "Apply Budget to all Teams", DPC_APPLY_BUDGET_TO_ALL);
            ++grid.row;
            grid.block("If you have edited the league financial settings since league creation, please use the "
                       "functions below to adjust demands & budgets. Player demands do NOT adjust to team budget "
                       "settings however.",
                       R - 20, 0);
            grid.two_columns();
            // Both buttons share the row, and the counter moves on only after the second.
            grid.button(0, "Recalculate Player Demands", DPC_RECALCULATE_DEMANDS);
            grid.button(1, "Recalculate Budgets", DPC_RECALCULATE_BUDGETS);
            ++grid.row;
            grid.block("You may edit each team's budget below:", R - 2, 0);
            for (int32_t i = 0; i < teams.count(); ++i) {
                const TEAM *team = teams.get_as<TEAM>(i);
                if (!team)
                    continue;
                grid.label(team->get_name(true).c_str());
                // The team id goes along as extra, since all these edits send the same command and
                // could not be told apart otherwise.
                grid.place(1, rules_edit(DPC_SET_TEAM_BUDGET, page_owner_callback, (R - 1) / 2 - 8, 20,
                                         rules_money(team->draft_pool_allowance), team->team_id));
                ++grid.row;
            }
            // The last team row left two columns; the wide button needs a single one.
            grid.one_column();
            grid.button(0, "Adjust Budgets using City Population", DPC_BUDGETS_BY_POPULATION);
            ++grid.row;
        }
    }
    // The grid is attached only once it is filled. No path between its creation and this line
    // leaves the method, and a return added in between would leave it unattached.
    content->add_child(rules_grid, true);

    // The round in progress.
    WM_GRID *order = create_grid_with_background(
        content, R + 2, 0, W, H - 1, RULES_ROW_HEIGHT, 1, ONE,
        skin_style_set(commissioner ? "GRID_DEFAULT_FIXED_TOP" : "GRID_WHITE"), skin_style_set("TABLE_SCROLLBAR"));
    // The rules grid is already attached at this point, so it still shows without the order grid.
    if (!order)
        return;
    order->maximum_row_count = -1;
    const std::string heading = std::string(draft->in_supplemental_round ? "Draft Order in Supplemental Round "
                                                                         : "Draft Order in Round ")
                                + std::to_string(draft->current_round);
    order->set_cell_text(0, 0, heading.c_str(), skin_style_set("GRID_TITLE_LEFT"));
    static const int16_t PLACES[] = {-24, -24, 1, -24, -24, 1};
    // Two groups of three columns, each with place, logo and team. add_place is therefore called
    // with 0 for the left group and 3 for the right one.
    order->set_column_widths(6, PLACES);
    // The logos are drawn 22 high and so fit within these rows.
    order->set_row_height(24);
    const bool supplemental = draft->in_supplemental_round != 0;
    // A supplemental round keeps its picks in a list of its own, while a regular round is counted
    // by its number.
    const int32_t places = supplemental ? draft->supplemental_picks.count()
                                        : draft->count_picks_in_round(draft->current_round, false);
    // The number of places in the left group, and also the distance between two places that share
    // a row.
    const int32_t half = draft_order_left_places(places);
    const int32_t due = draft->get_current_team_id();
    // The commissioner's pick lists offer the draft's teams by name.
    std::vector<TEAM *> choices;
    // Also acts as a switch: add_place shows pick lists when this holds teams and buttons when it
    // is empty. It stays empty for everyone but a commissioner and in supplemental rounds.
    if (commissioner && !supplemental) {
        for (int32_t i = 0; i < teams.count(); ++i)
            if (TEAM *team = teams.get_as<TEAM>(i))
                if (draft->draft_type != DRAFT_TYPE_EXPANSION || team->expansion_team)
                    choices.push_back(team);
        std::sort(choices.begin(), choices.end(), rules_team_before);
    }
    // Places count from 1 while the supplemental list counts from 0, so place 1 reads entry 0. The
    // result is null if there is no such pick or it has no team.
    auto team_of = [&](int32_t place) -> TEAM * {
        int32_t team_id = 0;
        if (supplemental) {
            if (const DRAFT_SUPPLEMENTAL_PICK *entry = draft->supplemental_picks.get(place - 1))
                team_id = entry->team_id;
        } else if (const DRAFT_PICK *entry = draft->find_pick(draft->current_round, place)) {
            team_id = entry->team_id;
        }
        return team_id ? database->get_team(team_id) : nullptr;
    };
    // Writes three cells, starting at the given column. The right flag matters only for the button
    // style in a regular round, where the two groups use different fonts.
    auto add_place = [&](int column, int row, int32_t place, TEAM &team, bool right) {
        order->set_cell_text(column, row, std::to_string(place).c_str(), skin_style_set("GRID_ENTRY_BUTTON_BOLD_RED"));
        // Without a logo the cell stays empty. The image is requested at 150 by 150 and drawn at
        // 22 by 22.
        if (IMAGE *logo = team.get_logo_image(150, 150)) {
            auto *image = new (std::nothrow) WM_IMAGE(0, nullptr, 0, 0, logo, 22, 22);
            if (image && !order->set_cell(column + 1, row, image))
                delete image;
        }
        if (!choices.empty()) {
            // The place goes along as extra, so that the owner knows which pick of the round gets
            // the chosen team.
            if (WM_LIST_BOX *list = rules_list_box(0, DPC_SET_PICK_TEAM, page_owner_callback, place)) {
                for (TEAM *choice : choices)
                    list->append_item(choice->get_name_copy(true).c_str(), choice->team_id);
                list->select_item_by_value(team.team_id, true);
                if (!order->set_cell(column + 2, row, list))
                    delete list;
            }
            // Leaves here so that the button below does not go into the same cell as the list.
            return;
        }
        const char *style = nullptr;
        // In a supplemental round the pick that is due is found by its place, and teams run by
        // people get the same style. In a regular round the team that is due is tested first, so
        // its style wins over that of a human team.
        if (supplemental)
            style = place == draft->supplemental_pick || team.human_team ? "GRID_ENTRY_BUTTON_BOLD_RED"
                                                                          : "GRID_ENTRY_BUTTON";
        else if (!right)
            style = team.team_id == due   ? "GRID_ENTRY_BUTTON_BOLD"
                    : team.human_team ? "GRID_ENTRY_BUTTON_BOLD_RED"
                                      : "GRID_ENTRY_BUTTON";
        else
            style = team.team_id == due   ? "VERDANA_RED_BIG_BUTTON"
                    : team.human_team ? "VERDANA_BLUE_BIG_BUTTON"
                                      : "VERDANA_BLACK_BIG_BUTTON";
        order->set_cell_button(column + 2, row, team.get_name_copy(true).c_str(), skin_style_set(style),
                               APP_FRAMEWORK::global_handle_callback, COMMAND_OPEN_TEAM_PAGE, team.team_id, BUTTON_ON_RELEASE);
    };
    // Row 0 holds the heading.
    int row = 1;
    for (int32_t place = 1; place <= half; ++place) {
        // A place without a team does not use up a row, so the list has no gaps.
        TEAM *left = team_of(place);
        if (!left)
            continue;
        add_place(0, row, place, *left, false);
        // With 30 places and 15 on the left, row 1 shows places 1 and 16. With 31 places and 16 on
        // the left, place 16 stands alone, because 16 + 16 = 32 is past the end.
        if (place + half <= places)
            if (TEAM *right = team_of(place + half))
                add_place(3, row, place + half, *right, true);
        ++row;
    }
    content->add_child(order, true);
}
