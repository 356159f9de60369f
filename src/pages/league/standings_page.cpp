// standings_page.cpp - the standings page: its link, tab rows, title, date
// of standings, the Standings view and its commands.
#include "pages/league/standings_page.h"

#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/page_columns.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/teams/team_records.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/league/league_home_page.h"
#include "pages/page_factory.h"
#include "pages/page_numbers.h"
#include "panels/widgets/grid_builders.h"
#include "platform/main_window.h"
#include "platform/ptr_array.h"
#include "reports/league/league_page_values.h"
#include "ui/game/date_selector.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/page_ids.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/skin.h"
#include "utilities/date_text.h"
#include "utilities/number_text.h"
#include "utilities/program_log.h"
#include "utilities/text_routines.h"

// Shows one league's standings under tabs and lets the user look at an earlier day. The
// constructors settle league, tab and starting date; create_page builds everything from them, and
// handle_page answers a click with a new page, a rebuild or a changed flag. The figures live in
// shared TEAM objects that each league compute call overwrites, so a view computes what it needs
// just before reading it, and the ordinary standings are computed again afterwards. This flag is
// global, so the choice of leader boxes outlasts the page on which it was made.
bool show_leaderboards = false;

namespace {

constexpr int COMPACT_BELOW_WIDTH = 1200;
constexpr int TEN_COLUMNS_WIDTH = 520;
// Ten widths for the full form. The compact form asks for 7 columns and so uses the first seven,
// which is why the extra columns have to stay at the end.
const int16_t STANDINGS_GRID_WIDTHS[] = {-20, -25, 1, -30, -30, -44, -38, -58, -42, -58};

// Decides both whether the Playoffs tab is offered and whether a page without a chosen tab opens
// on it. Sharing one test keeps the two in step.
bool playoffs_shown(const LEAGUE &league)
{
    return !league.disable_playoffs
           && (league.league_state == LEAGUE_STATE_PLAYOFFS || league.league_state == LEAGUE_STATE_OFFSEASON);
}

}  // namespace

// Smallest sort_value_2 first, so 0.5 comes before 2. Equal values fall back to the team id, which
// gives tied teams the same order on every build. Used where sort_value_2 holds the games behind:
// spring training and past dates.
int16_t compare_teams_by_alt_games_behind(const void *team_a, const void *team_b, intptr_t)
{
    const TEAM &a = *static_cast<const TEAM *>(team_a);
    const TEAM &b = *static_cast<const TEAM *>(team_b);
    if (a.sort_value_2 != b.sort_value_2)
        return a.sort_value_2 < b.sort_value_2 ? -1 : 1;
    return a.team_id < b.team_id ? -1 : a.team_id > b.team_id ? 1 : 0;
}

// A shown_tab of 0 means "choose for me": the playoffs while they are shown, otherwise the
// standings, also when the league can't be found. Another number is kept unchecked. The date
// starts at the world's current day.
LEAGUE_STANDINGS_PAGE::LEAGUE_STANDINGS_PAGE(PAGE_MANAGER *page_manager, int32_t shown_tab)
    : PAGE_BASE(page_manager, LEAGUE_STANDINGS_PAGE_ID), league_id(app_state.current_league_id), tab(shown_tab)
{
    if (const WORLD *world = get_loaded_world())
        standings_date = world->current_date;
    if (tab == 0) {
        const LEAGUE *league = app_state.database ? app_state.database->get_league(league_id) : nullptr;
        tab = league && playoffs_shown(*league) ? STANDINGS_TAB_PLAYOFFS : STANDINGS_TAB_STANDINGS;
    }
}

// Reads the league and then the tab, the order in which write_to_page_link puts them. A league
// that exists becomes the current one, and that is how the link takes effect: create_page takes
// its league from app_state, not from the value read here. If either read fails, the current
// league is not touched.
LEAGUE_STANDINGS_PAGE::LEAGUE_STANDINGS_PAGE(PAGE_MANAGER *page_manager, PAGE_LINK &link)
    : PAGE_BASE(page_manager, LEAGUE_STANDINGS_PAGE_ID), league_id(-1), tab(0)
{
    if (const WORLD *world = get_loaded_world())
        standings_date = world->current_date;
    link.swap_bytes = false;
    if (!link.get_int32(&league_id)) {
        error_msgbox("LEAGUE_STANDINGS_PAGE::LEAGUE_STANDINGS_PAGE - unable to read user id from page link");
        return;
    }
    if (!link.get_int32(&tab))
        return;
    // A league deleted since the link was written leaves the current one.
    if (app_state.database && app_state.database->get_league(league_id))
        app_state.current_league_id = league_id;
    else
        error_msgbox("LEAGUE_STANDINGS_PAGE::LEAGUE_STANDINGS_PAGE - invalid league ID");
}

LEAGUE_STANDINGS_PAGE::~LEAGUE_STANDINGS_PAGE() = default;

// The order written here is the order the link constructor reads, so both have to change together.
// The chosen date isn't written; a page opened from a link starts at the world's current day.
bool LEAGUE_STANDINGS_PAGE::write_to_page_link(DATA_DEVICE *device) const
{
    if (!device->put_int32(league_id) || !device->put_int32(tab))
        fatal_exit_with_message("LEAGUE_STANDINGS_PAGE::write_to_page_link - unable to write user id to page link");
    return true;
}

// A null or a page of another type compares as different, because the cast then gives null. The
// date is not compared, so two pages that differ only in it count as equal.
bool LEAGUE_STANDINGS_PAGE::equal_values(const WM_PAGE_BASE *other)
{
    const auto *shown = dynamic_cast<const LEAGUE_STANDINGS_PAGE *>(other);
    return shown && shown->league_id == league_id && shown->tab == tab;
}

bool LEAGUE_STANDINGS_PAGE::create_page(PAGE_MANAGER *)
{
    // The page can be built again after a date change, so pointers from the earlier build are
    // cleared first; handle_page compares event sources with frame and date_selector.
    frame = nullptr;
    date_selector = nullptr;
    first_grid = nullptr;
    grids_built = 0;
    // The current league wins over the one the page was made with, so a rebuild after a change of
    // league shows the new one.
    league_id = app_state.current_league_id;
    WORLD *world = get_loaded_world();
    LEAGUE *league = world ? world->get_league(league_id) : nullptr;
    if (!league)
        fatal_exit_with_message("LEAGUE_STANDINGS_PAGE::create_page - invalid league ID");
    // While the page is on today it follows the world's day from one build to the next; a picked
    // date stays as it is.
    if (date_is_today)
        standings_date = world->current_date;
    league->update_standings(true, false);
    league->compute_standings();

    // The offer depends on the league: Playoffs and Wild Cards appear only when they apply. The
    // second value is the tab's number, which is compared with tab and passed to the new page on a
    // click.
    std::vector<std::pair<const char *, int32_t>> tabs;
    const bool wild_cards = league->num_wild_cards > 0 && !league->disable_playoffs;
    if (playoffs_shown(*league))
        tabs.push_back({"Playoffs", STANDINGS_TAB_PLAYOFFS});
    tabs.push_back({"Standings", STANDINGS_TAB_STANDINGS});
    if (wild_cards)
        tabs.push_back({"Wild Cards", STANDINGS_TAB_WILD_CARDS});
    tabs.push_back({"By Subleague", STANDINGS_TAB_BY_SUB_LEAGUE});
    tabs.push_back({"Expanded Standings", STANDINGS_TAB_EXPANDED});
    // Sized before the loop, so the records don't move while their addresses are handed out.
    std::vector<PANEL_FRAME_TAB> records(tabs.size());
    // Stays "Standings" when tab matches none of the tabs offered.
    std::string tab_caption = "Standings";
    tab_captions.clear();
    for (size_t i = 0; i < tabs.size(); ++i) {
        tab_captions.push_back(tabs[i].first);
        init_panel_frame_tab(&records[i], tabs[i].first, 0, tabs[i].second);
        if (tabs[i].second == tab)
            tab_caption = tabs[i].first;
    }
    frame = new (std::nothrow) PANEL_FRAME(current_skin, 0, 0, area_width(), area_height(), tab_caption.c_str(),
                                           records.data(), static_cast<int>(records.size()), tab,
                                           PANEL_FRAME_HOLDER_ROW, nullptr, page_owner_callback, 0);
    if (!frame)
        fatal_exit_with_message("LEAGUE_STANDINGS_PAGE::create_page - unable to create panel frame");
    add_child(frame, true);
    const std::string title = std::string(league->name.c_str()) + " " + tab_caption;
    if (!set_title(upper_cased_latin1(title).c_str(), get_date_text(DATE_STYLE_WEEKDAY_MONTH_DAY_YEAR, world->current_date).c_str())) {
        error_msgbox("LEAGUE_STANDINGS_PAGE::create_page - unable to set title");
        return true;
    }
    // Only the Standings tab has a date to choose, and only from the regular season on. A shown
    // date in 2031 allows the years 2030 to 2081.
    if (tab == STANDINGS_TAB_STANDINGS && league->league_state >= LEAGUE_STATE_REGULAR_SEASON) {
        date_selector = new DATE_SELECTOR(page_owner_callback, 0, 261, 21, standings_date, standings_date.year - 1,
                                          standings_date.year + 50, "PANEL_FRAME", 0);
        frame->add_holder_object(date_selector);
        // Dark on our light holder row, where white could not be read.
        frame->add_holder_object(new WM_SCRIPT(skin_style_set("GRID_ENTRY_LEFT"), 0, 0, -1, -1, " | Date of Standings:"));
    }
    switch (tab) {
    case STANDINGS_TAB_STANDINGS: build_standings_view(*league); break;
    case STANDINGS_TAB_PLAYOFFS: {
        WM_SCREEN_OBJECT *content = frame->content();
        build_playoff_bracket(content, *league, 0, content->width, std::min<int>(content->height - 100, content->height - 1),
                              25, true);
        ++grids_built;
        break;
    }
    case STANDINGS_TAB_BY_SUB_LEAGUE: build_by_sub_league_view(*league, false); break;
    case STANDINGS_TAB_WILD_CARDS: build_by_sub_league_view(*league, true); break;
    case STANDINGS_TAB_EXPANDED: build_expanded_view(*league); break;
    default: break;
    }
    // Covers a view that stops early: build_standings_view returns when a grid can't be made, at a
    // point where the teams may still hold spring or past-date figures.
    league->compute_standings();
    return true;
}

// Draws one grid per sub-league in one of three ways: today's figures straight from the teams,
// spring records, or records up to a past date. The last two rebuild won and lost for each team
// with compute_split_record and take the games behind from sort_value_2.
void LEAGUE_STANDINGS_PAGE::build_standings_view(LEAGUE &league)
{
    WM_SCREEN_OBJECT *content = frame->content();
    const WORLD *world = get_loaded_world();
    const int width = content->width, height = content->height;
    const bool today = standings_date.same_day(world->current_date);
    if (today) {
        auto *box = new WM_CHECK_BOX(STANDINGS_SHOW_LEADERBOARDS, page_owner_callback, 0, 0,
                                     skin_style_set("GAME_CHECK_BOX"), "Show Leaderboards");
        box->set_checked(show_leaderboards);
        frame->add_holder_object(box);
    }
    // The boxes need both the setting and today's date. On a past date they disappear, but the
    // setting stays for the return to today.
    const bool leaders = show_leaderboards && today;
    int left = 0;
    int grid_width = get_page_column_width(6);
    if (leaders) {
        const int box_width = get_page_column_width(2);
        if (league.league_state >= LEAGUE_STATE_SPRING_TRAINING)
            for (int32_t s = 0; s < league.sub_league_count(); ++s) {
                const int box_left = s == 0 ? 0 : width - box_width - 1;
                build_leaders_box(content, league, s, box_left, s == 0 ? box_width : width - 1, height - 1, true);
            }
        left = box_width + 2;
        grid_width = get_page_column_width(4);
    }
    const bool spring = league.league_state == LEAGUE_STATE_SPRING_TRAINING;
    // Compact means seven columns instead of ten, and past dates and spring training always use
    // it. Beside the boxes both limits have to be met: a screen 1200 wide with a grid of 520 gets
    // ten columns, while 1199 or 519 gets seven.
    STANDINGS_FORM form;
    // Beside the boxes the ten columns need a wider screen than the one
    // they were laid out for: their fonts take about 520 pixels.
    form.compact = (leaders && (get_screen_width(0) < COMPACT_BELOW_WIDTH || grid_width < TEN_COLUMNS_WIDTH)) ||
                   !today || spring;
    const bool wild_card_section = league.num_wild_cards > 0 && !league.disable_playoffs &&
                                   league.league_state >= LEAGUE_STATE_REGULAR_SEASON && today;
    for (int32_t s = 0; s < league.sub_league_count(); ++s) {
        const SUB_LEAGUE &sub_league = *league.get_sub_league(s);
        // Inside the loop on purpose: compute_standings at the end of each pass replaces these
        // figures, so the next sub-league needs them computed again.
        if (spring)
            league.compute_spring_training_standings();
        else if (!today)
            league.compute_standings_up_to_date(&standings_date);
        // With the leaderboards off, the second grid runs to the page's edge and takes up what the
        // column width leaves over: with a width of 1010 and grids of 500 it goes from 502 to
        // 1009, not to 1002.
        const int right = s == 1 && !show_leaderboards ? width - 1 : left + grid_width;
        WM_GRID *grid = create_grid_with_background(content, left, 0, right, height - 1, 20,
                                                    form.compact ? 7 : 10, STANDINGS_GRID_WIDTHS,
                                                    skin_style_set("GRID_DEFAULT_ROW_HIGHLIGHT"),
                                                    skin_style_set("TABLE_SCROLLBAR"));
        if (!grid)
            return;
        if (!first_grid)
            first_grid = grid;
        ++grids_built;
        int row = 0;
        for (int32_t d = 0; d < sub_league.division_count(); ++d) {
            add_standings_header(grid, row++, standings_table_title(league, s, d), form);
            PTRARRAY teams;
            league.get_division_teams(s, &teams, d);
            // Today's order uses the regular comparison. The other two cases sort by sort_value_2,
            // which their rows also print, so a team's place matches its games behind.
            teams.sort(today && !spring ? compare_teams_in_standings_order : compare_teams_by_alt_games_behind, 0);
            for (int32_t i = 0; i < teams.count(); ++i) {
                const TEAM &team = *teams.get_as<TEAM>(i);
                if (today && !spring) {
                    add_standings_team_row(grid, row++, i + 1, team, true, team.w, team.l, team.pct, team.gb, form);
                    continue;
                }
                TEAM_SEASON_RECORD record;
                if (spring)
                    team.compute_split_record(&record, GT_SPRING, 0, 0, nullptr);
                else
                    team.compute_split_record(&record, GT_REGULAR, 24, 0, &standings_date);
                add_standings_team_row(grid, row++, i + 1, team, true, record.w, record.l, record.pct,
                                       team.sort_value_2, form);
            }
        }
        if (wild_card_section) {
            // Changes the figures in the teams, so it has to wait until this sub-league's division
            // rows are written. Teams with positions 0, 1, 0 and 2 leave two contenders, whose
            // rows show the games behind as this call left them.
            league.compute_playoff_standings();
            PTRARRAY all, contenders;
            league.get_sub_league_teams(&all, s);
            for (int32_t i = 0; i < all.count(); ++i)
                if (all.get_as<TEAM>(i)->pos != 0)
                    contenders.add(all.get(i));
            contenders.sort(compare_teams_in_standings_order, 0);
            if (contenders.count() > 0) {
                // Skips a row before the heading. With no contenders, gap and heading are both
                // left out.
                ++row;
                add_standings_header(grid, row++, std::string(sub_league.abbr.c_str()) + "  Wild Card", form);
                for (int32_t i = 0; i < contenders.count(); ++i) {
                    const TEAM &team = *contenders.get_as<TEAM>(i);
                    add_standings_team_row(grid, row++, i + 1, team, true, team.w, team.l, team.pct, team.gb, form);
                }
            }
        } else if (league.split_season && league.league_state >= LEAGUE_STATE_REGULAR_SEASON && today) {
            // Only today's standings show the halves, and a half without leaders gets no heading.
            for (int half = 1; half <= 2; ++half) {
                std::vector<TEAM *> leaders_of_half;
                std::vector<std::pair<int, int>> records;
                half_season_leaders(league, s, half, &leaders_of_half, &records);
                if (leaders_of_half.empty())
                    continue;
                std::string title = std::string(sub_league.abbr.c_str()) + "  %n Half Leaders";
                title.replace(title.find("%n"), 2, get_ordinal_text(half).c_str());
                // The row number isn't advanced yet, because the loop below still writes to this
                // same heading row.
                add_standings_header(grid, row, title, form);
                // Blanks the headings from column 6 on, which a half's record doesn't fill: one
                // cell in the compact form, four in the full one.
                for (int c = 6; c < (form.compact ? 7 : 10); ++c)
                    grid->set_cell_text(c, row, " ", skin_style_set("GRID_TITLE_RIGHT"));
                ++row;
                for (size_t i = 0; i < leaders_of_half.size(); ++i) {
                    const auto [w, l] = records[i];
                    // A copy, so the half's rows are compact even in a ten-column grid while form
                    // keeps its setting for the sub-leagues still to come.
                    STANDINGS_FORM half_form = form;
                    half_form.compact = true;
                    add_standings_team_row(grid, row, static_cast<int>(i) + 1, *leaders_of_half[i], false, w, l,
                                           w + l > 0 ? static_cast<double>(w) / (w + l) : 0, 0, half_form);
                    // Has to follow the row call, which is given 0 for games behind; the blank
                    // then replaces what that call put in column 6.
                    grid->set_cell_text(6, row++, " ", skin_style_set("GRID_ENTRY_RIGHT"));
                }
            }
        }
        // Undoes the spring, past-date or wild-card figures, so the next pass starts from the
        // ordinary standings.
        league.compute_standings();
        content->add_child(grid, true);
        left += grid_width + 2;
    }
}

void LEAGUE_STANDINGS_PAGE::open_page_help()
{
    open_help_page(nullptr, 2, LEAGUE_STANDINGS_PAGE_ID);
}

int LEAGUE_STANDINGS_PAGE::handle(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra)
{
    return handle_page(source, static_cast<int32_t>(command), extra);
}

// The source is checked before the command, so events from the frame and the date selector are
// recognised whatever command they carry. Other events change nothing unless they are the
// leaderboards command.
int LEAGUE_STANDINGS_PAGE::handle_page(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra)
{
    if (frame && source == frame) {
        // A tab click makes a new page instead of changing this one. The new page starts at the
        // world's current day, so a picked date doesn't carry over.
        auto *page = new (std::nothrow) LEAGUE_STANDINGS_PAGE(manager, static_cast<int32_t>(extra));
        if (!page)
            fatal_exit_with_message("LEAGUE_STANDINGS_PAGE::handle_page - unable to create standings page");
        page->install_content_page(1);
        return PMC_INSTALL_PAGES;
    }
    if (date_selector && source == date_selector) {
        // The same page is built again with the new date. Picking the world's current day turns
        // date_is_today back on, and the page follows the calendar once more.
        standings_date = date_selector->get_date();
        const WORLD *world = get_loaded_world();
        date_is_today = world && standings_date.same_day(world->current_date);
        return PMC_REBUILD_PAGE;
    }
    // The new setting goes into the global flag, and the area is marked as changed instead of a
    // rebuild being returned.
    if (command == STANDINGS_SHOW_LEADERBOARDS) {
        if (const auto *box = dynamic_cast<const WM_CHECK_BOX *>(source))
            show_leaderboards = box->is_checked();
        mark_area_changed();
    }
    return PMC_NOTHING;
}

WM_PAGE_BASE *make_league_standings_page(PAGE_MANAGER *manager, PAGE_LINK &link)
{
    return new LEAGUE_STANDINGS_PAGE(manager, link);
}

namespace {

// Passes tab 0, which lets the constructor choose between playoffs and standings; the number it is
// called with is not used.
int open_standings_by_number(int32_t)
{
    return open_league_standings_page(0);
}

}  // namespace

// Makes the page reachable in two ways, by page id from a link and by page number. It has to run
// before either is used.
void install_standings_page()
{
    register_page_constructor(LEAGUE_STANDINGS_PAGE_ID, make_league_standings_page);
    register_page_number_opener(STANDINGS_PAGE_NUMBER, open_standings_by_number);
}

// Opens the page for the current league; 0 leaves the choice of tab to the constructor. Without a
// page manager nothing is made and PMC_NOTHING comes back; otherwise the result is
// PMC_INSTALL_PAGES, as after a tab click.
int open_league_standings_page(int32_t tab)
{
    PAGE_MANAGER *manager = wm_toolkit.page_manager;
    if (!manager)
        return PMC_NOTHING;
    auto *page = new (std::nothrow) LEAGUE_STANDINGS_PAGE(manager, tab);
    if (!page)
        fatal_exit_with_message("LEAGUE_STANDINGS_PAGE - unable to create page");
    page->install_content_page(1);
    return PMC_INSTALL_PAGES;
}
