// league_home_layout.cpp - the league home page's build: frame, title,
// scores box, leaderboards menu, news box with article and headlines, and
// the tab panel.
#include <algorithm>
#include <new>
#include <string>

#include "app/app_framework.h"
#include "app/page_columns.h"
#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/mail_message.h"
#include "model/world/world.h"
#include "news/mail/mailbox_queries.h"
#include "pages/league/league_home_page.h"
#include "pages/recent_pages.h"
#include "panels/widgets/article_panel.h"
#include "panels/widgets/grid_builders.h"
#include "platform/ptr_array.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/image_widget.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/skin.h"
#include "ui/toolkit/widget_drawing.h"
#include "utilities/date_text.h"
#include "utilities/program_log.h"

namespace {


constexpr int HEADLINE_ROW_HEIGHT = 18;

// The position of a caption is the tab's number in home_page_tab, so the order must match the
// switch in create_page, and the number of captions the five columns of create_tab_panel.
const char *const TAB_CAPTIONS[] = {"STANDINGS", "EVENTS", "TRANS.", "INJURIES", "MILESTONES"};

// Returns a menu without a parent. The caller has to hand it to one or delete it, as
// create_leaderboards_menu does.
WM_MENU *make_panel_menu(const char *button_style, const char *caption)
{
    return new WM_MENU(0, 0, -1, -1, skin_style_set(button_style), caption, MENU_BELOW,
                       skin_style_set("PANEL_MENU_POPUP"), skin_style_set("PANEL_MENU_ITEM"),
                       skin_style_set("PANEL_MENU_ITEM_ALTERNATE"), skin_style_set("PANEL_MENU_SEPARATOR"), nullptr,
                       nullptr, nullptr);
}

}  // namespace

// Zero messages give no rows, and a longer list is cut at HEADLINE_LIST_LIMIT.
int headline_row_count(int message_count)
{
    return std::clamp(message_count, 0, HEADLINE_LIST_LIMIT);
}

// Clears both alignment bits before setting the new ones, so a script never keeps its old side as
// well. All other flags stay as they were.
void set_script_text_flags(WM_SCRIPT *script, uint32_t flags)
{
    script->label_flags = (script->label_flags & ~(LABEL_LEFT | LABEL_RIGHT)) | flags;
}

// Builds the page from the outside in: frame and title, scores box, menu, news box, tab panel,
// then leaderboards. Later parts hang on the frame and are placed by the measures worked out here,
// so the order matters.
bool LEAGUE_HOME_PAGE::create_page(PAGE_MANAGER *)
{
    // Pointers are cleared first, so that a part left out of this build is null and does not point
    // to one from an earlier build.
    frame = nullptr;
    tab_grid = headline_grid = nullptr;
    for (WM_GRID *&grid : leaderboard_grids)
        grid = nullptr;
    scores_box = scores_strip = nullptr;
    standings_caption.clear();
    // The league is taken from the application state, not from an id already in the page. Whoever
    // opens the page must set current_league_id before it is built.
    user_id = app_state.current_league_id;
    LEAGUE *league = app_state.database ? app_state.database->get_league(user_id) : nullptr;
    if (!league)
        fatal_exit_with_message("LEAGUE_HOME_PAGE::create_page - invalid league ID");
    main_title = std::string(league->name.c_str()) + " Home Page";
    frame = new (std::nothrow)
        PANEL_FRAME(current_skin, 0, 0, area_width(), area_height(), main_title.c_str(), nullptr, 0, 0,
                    PANEL_FRAME_HOLDER_IN_TITLE_ROW, nullptr, nullptr, 0);
    if (!frame)
        fatal_exit_with_message("LEAGUE_HOME_PAGE::create_page - unable to create panel frame");
    add_child(frame, true);
    // When the title cannot be set the page keeps its bare frame and still counts as created.
    if (!build_title(*league)) {
        error_msgbox("LEAGUE_HOME_PAGE::create_page - unable to set title");
        return true;
    }
    const int w = frame->get_content_width();
    const int h = frame->get_content_height();
    const WORLD *world = app_state.database->world.get();
    const bool real_time = world && world->real_time_running;
    // Leaves room for the scores box. With a content height of 600 the box covers 572 to 599 and
    // the panels end at 570; in real time there is no box and they run down to 599.
    const int margin = real_time ? 1 : 30;
    if (!real_time) {
        scores_box = new WM_SCRIPT(skin_style_set("BLACK_TRANSPARENT_BACKGROUND"), 0, h - 28, w - 1, h - 1, "");
        frame->content()->add_child(scores_box, true);
        create_scores_strip();
    }
    create_leaderboards_menu(*league);
    const int left_column = get_page_column_width(6) - 20;
    // The news box takes about two thirds of the height. For 600 that is 2 * 200 - 42 = 358, and
    // the tab panel starts at 360.
    const int news_bottom = 2 * (h / 3) - 42;
    create_news_box(left_column, news_bottom);
    create_tab_panel(news_bottom + 2, left_column, h - margin);
    // The grid is null if create_tab_panel failed, and the tab methods write to it unchecked.
    if (tab_grid) {
        switch (league_home_settings.home_page_tab) {
        case 0: create_standings_tab(*league); break;
        case 1: create_events_tab(*league); break;
        case 2: create_transactions_tab(*league); break;
        case 3: create_injuries_tab(*league); break;
        case 4: create_milestones_tab(*league); break;
        default: break;   // the tab row alone
        }
    }
    create_leaderboards(*league, left_column, h - margin);
    return true;
}

bool LEAGUE_HOME_PAGE::build_title(LEAGUE &league)
{
    const WORLD *world = app_state.database->world.get();
    sub_title = world ? get_date_text(DATE_STYLE_WEEKDAY_MONTH_DAY_YEAR, world->current_date).c_str() : "";
    frame->set_title((main_title + " - " + sub_title).c_str());
    // A league without a logo image simply gets none.
    if (IMAGE *logo = league.get_logo_image(150, 150))
        frame->add_holder_object(new WM_IMAGE(0, nullptr, 0, 0, logo, 20, 20));
    // The recent pages entry uses the title without the date, which the frame's title includes.
    add_page_to_recent_pages(*this, LEAGUE_HOME_PAGE_ID, main_title.c_str(), false);
    return set_title(main_title.c_str(), sub_title.c_str());
}

void LEAGUE_HOME_PAGE::create_leaderboards_menu(LEAGUE &league)
{
    // A reference, so a correction below changes the shared setting and not just a local copy.
    int32_t &scope = league_home_settings.leaderboard_scope;
    // The setting is shared between leagues and may name a sub-league this one lacks. With one
    // sub-league the highest valid scope is 0, so a scope of 1 falls back to -1, the combined
    // boards.
    if (scope > league.sub_league_count() - 1)
        scope = -1;
    const SUB_LEAGUE *chosen = scope >= 0 ? league.get_sub_league(scope) : nullptr;
    const std::string caption = std::string("Leaderboards: ") + (chosen ? chosen->name.c_str() : "COMBINED");
    WM_MENU *menu = make_panel_menu("PANEL_BUTTON_MENU", caption.c_str());
    menu->add_command_item("COMBINED", page_owner_callback, LH_SELECT_LEADERBOARD_SCOPE, -1, false);
    // At most the first two sub-leagues get an item; the value sent is their index.
    for (int32_t s = 0; s < league.sub_league_count() && s < 2; ++s)
        menu->add_command_item(league.get_sub_league(s)->name.c_str(), page_owner_callback,
                               LH_SELECT_LEADERBOARD_SCOPE, s, false);
    // A menu the frame does not accept has no owner, so it is freed here.
    if (!frame->add_holder_object(menu))
        delete menu;
}

// Fills one box with a heading, the chosen article and the headline list. Article and headlines
// index the same messages array, so a headline's row number is also the message's index.
void LEAGUE_HOME_PAGE::create_news_box(int right, int bottom)
{
    PTRARRAY messages;
    get_league_messages(*app_state.database, MESSAGE_FILTER_ALL, &messages, user_id);
    auto *box = new WM_SCRIPT(skin_style_set("BOX_STATS"), 0, 0, right, bottom, "");
    frame->content()->add_child(box, true);
    // The inner parts are placed from the box's own size. With a height of 300 the article ends at
    // 196 and the headlines start at 199.
    const int bw = box->width, bh = box->height;
    auto *heading = new WM_SCRIPT(skin_style_set("BOX_STATS_TITLE"), 4, 2, -1, 20, "LEAGUE NEWS");
    set_script_text_flags(heading, LABEL_LEFT);
    box->add_child(heading, true);
    // Through the offseason the page names the season's champion, whom the
    // day's news soon pushes out of its headlines.
    const LEAGUE *league = app_state.database->get_league(user_id);
    // All three conditions guard the lookup: a league, the offseason and a recorded winner. If the
    // winning team is not found, the line is left out.
    const TEAM *champion = league && league->league_state == LEAGUE_STATE_OFFSEASON && league->winner > 0
                               ? app_state.database->get_team(league->winner)
                               : nullptr;
    if (champion) {
        const std::string text = std::string("CHAMPION: ") + champion->name.c_str() + " " + champion->nickname.c_str();
        auto *crowned = new WM_SCRIPT(skin_style_set("BOX_STATS_TITLE"), 110, 2, bw - 6, 20, text.c_str());
        set_script_text_flags(crowned, LABEL_RIGHT);
        box->add_child(crowned, true);
    }
    // The selection may come from a stored link and be out of range by now, or the list may be
    // empty. The article is then omitted and the headlines are still listed.
    if (selected_headline >= 0 && selected_headline < messages.count())
        box->add_child(new ARTICLE_PANEL(2, 20, bw - 4, 2 * (bh / 3) - 4,
                                         messages.get_as<MAIL_MESSAGE>(selected_headline), 0, 0),
                       true);
    static const int16_t widths[] = {1, -80};
    headline_grid = new WM_GRID(2, 2 * (bh / 3) - 1, bw - 4, bh - 4, HEADLINE_ROW_HEIGHT, 2, widths,
                                skin_style_set("GRID_DEFAULT_FIXED_TOP"), skin_style_set("TABLE_SCROLLBAR"));
    const WORLD *world = app_state.database->world.get();
    const CALENDAR_DATE today = world ? world->current_date : CALENDAR_DATE();
    const int rows = headline_row_count(messages.count());
    for (int r = 0; r < rows; ++r) {
        MAIL_MESSAGE *message = messages.get_as<MAIL_MESSAGE>(r);
        VOND_STRING subject;
        message->get_subject(&subject);
        // The row number is sent with LH_SELECT_HEADLINE and becomes selected_headline. An article
        // chosen from beyond the listed rows is shown without a red headline.
        headline_grid->set_cell_button(
            0, r, subject.c_str(),
            skin_style_set(r == selected_headline ? "GRID_ENTRY_BUTTON_BOLD_RED" : "GRID_ENTRY_BUTTON"),
            page_owner_callback, LH_SELECT_HEADLINE, r, BUTTON_ON_PRESS | BUTTON_ON_RELEASE);
        headline_grid->set_cell_text(1, r, ARTICLE_PANEL::date_word(message->date, today).c_str(),
                                     skin_style_set("GRID_ENTRY_LEFT"));
    }
    box->add_child(headline_grid, true);
}

// Creates the grid that the tab methods fill. Row 0 belongs to the tab buttons, so their content
// starts at row 1.
void LEAGUE_HOME_PAGE::create_tab_panel(int top, int right, int bottom)
{
    static const int16_t widths[] = {5, 4, 4, 4, 5};
    tab_grid = create_grid_with_background(frame->content(), 0, top, right, bottom, 24, 5, widths,
                                           skin_style_set("GRID_BEIGE_FIXED_TOP"), skin_style_set("TABLE_SCROLLBAR"));
    if (!tab_grid)
        return;
    frame->content()->add_child(tab_grid, true);
    // The column number is sent with LH_SELECT_TAB and stored as home_page_tab, which also picks
    // the highlighted button here.
    for (int column = 0; column < 5; ++column)
        tab_grid->set_cell_button(column, 0, TAB_CAPTIONS[column],
                                  skin_style_set(column == league_home_settings.home_page_tab
                                                     ? "PANEL_FRAME_TAB_MID_SELECTED"
                                                     : "PANEL_FRAME_TAB_MID"),
                                  page_owner_callback, LH_SELECT_TAB, column, BUTTON_ON_PRESS | BUTTON_ON_RELEASE);
    tab_grid->set_row_height(20);
}
