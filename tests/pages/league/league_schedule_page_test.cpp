// league_schedule_page_test.cpp - the schedule page's link, the day's games
// in their columns, the performances of the day, the upcoming week with its
// starters, the live tab, the clock and the Auto-Play menus.
#include "app/links/global_commands.h"
#include "pages/league/league_schedule_page.h"
#include "schedule_page_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/app_area_hooks.h"
#include "app/app_framework.h"
#include "model/people/player.h"
#include "model/world/league_event.h"
#include "pages/league/league_home_page.h"
#include "pages/page_factory.h"
#include "pages/program_links.h"
#include "platform/linked_list.h"
#include "support/world_editor_fixture.h"
#include "ui/game/panel_frame.h"
#include "ui/game/schedule_flags.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/floating_menu.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/script.h"
#include "utilities/date_text.h"

namespace {

// Seeds a small database through the fixture, has show() build the schedule page from it and reads
// the page back as plain text, menu rows or fields. The page reads its world while it is built, so
// a test changes games, stat lines, events or flags first and calls show() again to see the
// effect. Static helpers flatten menus, grids and child lists into vectors, so that one comparison
// covers captions, order and count together. Besides the database the tests share process-wide
// state: app_state, hide_scores, schedule_jump_to_today and the recorded message boxes.
struct ITEM {
    std::string caption;
    bool enabled;
    intptr_t command, extra;
    bool operator==(const ITEM &) const = default;
};

// GoogleTest finds this by argument lookup and uses it when two lists differ, so a failed menu
// check prints rows like {Today, 1, -1017, 0}.
std::ostream &operator<<(std::ostream &out, const ITEM &item)
{
    return out << "{" << item.caption << ", " << item.enabled << ", " << item.command << ", " << item.extra << "}";
}

class LeagueSchedulePageTest : public SchedulePageFixture {
protected:
    // The database takes ownership, so the plain pointer is taken before the move and is only
    // borrowed by the caller. throws = 1 is what the upcoming week prints as "RHP ".
    PLAYER *add_player(uint8_t position, uint8_t role = 0)
    {
        auto made = std::make_unique<PLAYER>();
        made->position = position;
        made->role = role;
        made->throws = 1;
        PLAYER *player = made.get();
        database->add_player(std::move(made));
        return player;
    }
    // Adds one game's line to the player. d is counted within h: 4, 2, 1 for ab, h and d reads "2
    // for 4, 2B". The line carries its own league id apart from the game's, which lets a test file
    // a line under another league.
    static void add_batting(PLAYER *player, const SCHEDULED_GAME &game, int32_t team, int ab, int h, int d, int rbi,
                            int r, int32_t league = 3)
    {
        auto line = std::make_unique<BASIC_BATTING_STATS>();
        line->game_id = game.game_id;
        line->league_id = league;
        line->team_id = team;
        line->g = 1;
        line->ab = static_cast<int16_t>(ab);
        line->h = static_cast<int16_t>(h);
        line->d = static_cast<uint8_t>(d);
        line->rbi = static_cast<int16_t>(rbi);
        line->r = static_cast<int16_t>(r);
        player->game_batting_lines.add(std::move(line));
    }
    // Takes whole innings, and the figures in the order innings, hits, runs, walks, strikeouts,
    // wins.
    static void add_pitching(PLAYER *player, const SCHEDULED_GAME &game, int32_t team, int ip, int hits, int runs,
                             int walks, int strikeouts, int wins)
    {
        auto line = std::make_unique<BASIC_PITCHING_STATS>();
        line->game_id = game.game_id;
        line->league_id = 3;
        line->team_id = team;
        line->g = 1;
        line->ip = static_cast<int16_t>(ip);
        line->ha = static_cast<int16_t>(hits);
        // Every run counts as earned, so one argument sets both fields.
        line->r = line->er = static_cast<int16_t>(runs);
        line->bb = static_cast<int16_t>(walks);
        line->k = static_cast<int16_t>(strikeouts);
        line->w = static_cast<uint8_t>(wins);
        player->game_pitching_lines.add(std::move(line));
    }
    // A null menu or one without a popup gives an empty list. Rows without an item are skipped, so
    // a position in the result need not be the popup's row number.
    static std::vector<ITEM> items(WM_MENU *menu)
    {
        std::vector<ITEM> list;
        WM_FLOATING_MENU *popup = menu ? menu->get_popup() : nullptr;
        for (int row = 0; popup && row < popup->get_row_count(); ++row)
            if (WM_BUTTON *item = popup->get_item(row))
                list.push_back({item->get_caption(), item->is_enabled(), item->user_data, item->extra});
        return list;
    }
    // The grid's rows as their cells' texts joined by "|".
    static std::vector<std::string> rows(WM_GRID *grid)
    {
        std::vector<std::string> list;
        for (int row = 0; grid && row < grid->get_row_count(); ++row) {
            std::string line;
            // Each row is asked for its own cell count, since a message row such as "No Games."
            // has a single cell and so comes out without any "|".
            for (int column = 0; column < grid->get_row_cell_count(row); ++column)
                line += (column ? "|" : "") + text_of(grid->get_cell_object(row, column));
            list.push_back(line);
        }
        return list;
    }
    // The performance boxes' titles and result lines, top to bottom.
    static std::vector<std::string> result_texts(LEAGUE_SCHEDULE_PAGE *page)
    {
        std::vector<std::string> texts;
        // Walks the content's children in list order, and that order is what the expected texts
        // are compared with.
        for (LLIST_NODE *node = page->panel_frame->content()->child_list().first; node; node = node->next) {
            auto *box = static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node));
            if (box->skin_name != std::string("BOX_STATS_ALT"))
                continue;
            for (LLIST_NODE *inner = box->child_list().first; inner; inner = inner->next) {
                auto *child = static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(inner));
                // Only these two skins are collected; the box's other children are passed over, so
                // a change to them does not disturb the comparison.
                if (child->skin_name == std::string("BOX_STATS_ALT_TITLE")
                    || child->skin_name == std::string("VERDANA_BLUE_SMALL_BUTTON"))
                    texts.push_back(text_of(child));
            }
        }
        return texts;
    }
    static std::vector<std::string> holder_texts(PANEL_FRAME *frame)
    {
        std::vector<std::string> texts;
        for (LLIST_NODE *node = frame->holder_row()->child_list().first; node; node = node->next) {
            auto *child = static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node));
            // Hidden children are left out, but a visible control without a caption still adds "",
            // so the size of the result counts the controls that are shown.
            if (child->visible)
                texts.push_back(text_of(child));
        }
        return texts;
    }
};

TEST_F(LeagueSchedulePageTest, TheLinkKeepsTabScrollAndDate)
{
    LEAGUE_SCHEDULE_PAGE shown(manager, SCHEDULE_TAB_UPCOMING);
    shown.league_id = 5;
    shown.games_grid_scroll = 7;
    // Four days off the current date, because a link that lost its date would fall back to the
    // current one and go unnoticed.
    shown.selected_date.add_days(4);
    PAGE_LINK link;
    link.page_id = LEAGUE_SCHEDULE_PAGE_ID;
    ASSERT_TRUE(shown.write_to_page_link(&link));
    auto *restored = dynamic_cast<LEAGUE_SCHEDULE_PAGE *>(create_page_from_link(manager, link));
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->league_id, 5);
    EXPECT_EQ(app_state.current_league_id, 5) << "another league's link makes it current";
    EXPECT_EQ(restored->tab, SCHEDULE_TAB_UPCOMING);
    EXPECT_EQ(restored->games_grid_scroll, 7);
    // The scroll position that was not set has to come back as -1, not as a copy of its
    // neighbour's 7.
    EXPECT_EQ(restored->updates_grid_scroll, -1);
    EXPECT_TRUE(restored->selected_date.same_day(shown.selected_date));
    // The page was made for the caller, who has to delete it.
    delete restored;

    // Without a date the current one stands, and the page writes one again.
    PAGE_LINK dateless;
    // Written by hand in the page's own order: league, tab, the two scroll positions, then a flag
    // of 0 for "no date follows".
    dateless.page_id = LEAGUE_SCHEDULE_PAGE_ID;
    dateless.put_int32(3);
    dateless.put_int32(SCHEDULE_TAB_SCORES);
    dateless.put_int32(-1);
    dateless.put_int32(-1);
    dateless.put_uint8(0);
    restored = dynamic_cast<LEAGUE_SCHEDULE_PAGE *>(create_page_from_link(manager, dateless));
    ASSERT_NE(restored, nullptr);
    EXPECT_TRUE(restored->selected_date.same_day(world().current_date));
    PAGE_LINK again;
    restored->write_to_page_link(&again);
    // Both links hold the flag, so the 7 by which the new one is larger is the date alone.
    EXPECT_EQ(again.size(), dateless.size() + 7);
    delete restored;

    // An unreadable link says so and still makes the page.
    world_editor_record().boxes.clear();
    PAGE_LINK empty;
    empty.page_id = LEAGUE_SCHEDULE_PAGE_ID;
    restored = dynamic_cast<LEAGUE_SCHEDULE_PAGE *>(create_page_from_link(manager, empty));
    ASSERT_NE(restored, nullptr);
    // The recorded boxes were cleared just before, so a box found here comes from this link. The
    // assertion also has to stand before back(), which is undefined on an empty vector.
    ASSERT_FALSE(world_editor_record().boxes.empty());
    EXPECT_EQ(world_editor_record().boxes.back(),
              "LEAGUE_SCHEDULE_PAGE::LEAGUE_SCHEDULE_PAGE - unable to read user id from page link");
    delete restored;

    // A league deleted since the link was stored: the main league shows.
    app_state.current_league_id = 77;
    LEAGUE_SCHEDULE_PAGE *page = show();
    ASSERT_NE(page, nullptr);
    // The id is asked of the database instead of written as a number, so the check holds whichever
    // league the fixture makes the main one.
    const int32_t main_league = database->get_main_league()->league_id;
    EXPECT_EQ(page->league_id, main_league);
    EXPECT_EQ(app_state.current_league_id, main_league);
    EXPECT_EQ(page->page_sub_title, "Saturday, May 10th, 2031");
    app_state.current_league_id = 3;
    EXPECT_EQ(show()->page_title, "ALPHA LEAGUE SCORES");
}

TEST_F(LeagueSchedulePageTest, GamesStandInTheirSubLeaguesColumnHumanGamesFirst)
{
    // Only a game at a sub league 1 home: the right column, the left empty.
    SCHEDULED_GAME *west = add_game(0, 7, 8, 0, 0, false, 1305);
    LEAGUE_SCHEDULE_PAGE *page = show();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->left_games.empty());
    // The home team decides the column: team 8 is in sub league 1, so the game goes right.
    EXPECT_EQ(page->right_games, std::vector<SCHEDULED_GAME *>{west});
    ASSERT_NE(page->scores_grid, nullptr);
    // A game row is followed by a spacer row, so one game makes two rows.
    EXPECT_EQ(page->scores_grid->get_row_count(), 2);

    SCHEDULED_GAME *early = add_game(0, 1, 2, 0, 0, false, 1305);
    SCHEDULED_GAME *human = add_game(0, 3, 4, 0, 0, false, 1905);
    SCHEDULED_GAME *later = add_game(0, 5, 6, 0, 0, false, 1605);
    add_game(1, 1, 2);   // tomorrow's
    // Team 4 is the home side of the 19:05 game, which then has to come before the ones at 13:05
    // and 16:05.
    database->get_team(4)->human_id = 1;
    page = show();
    EXPECT_EQ(page->left_games, (std::vector<SCHEDULED_GAME *>{human, early, later}));
    EXPECT_EQ(page->right_games, std::vector<SCHEDULED_GAME *>{west});
    // The longer column sets the height: three games on the left against one on the right make 3 x
    // 2 = 6 rows.
    EXPECT_EQ(page->scores_grid->get_row_count(), 6);
    EXPECT_EQ(page->scores_grid->get_row(5)->height, page->scores_grid->get_row(1)->height + 36)
        << "the last spacer row is 40 pixels, the others 4";
    EXPECT_EQ(holder_texts(page->panel_frame).size(), 7u) << "five date controls and two menus";
}

TEST_F(LeagueSchedulePageTest, TheDaysBestPerformancesAreRankedAndShown)
{
    SCHEDULED_GAME *game = add_game(0, 1, 2, 3, 5, true);
    SCHEDULED_GAME *tied = add_game(0, 3, 4, 2, 2, true);
    // A game on another day. The perfect line added to it below would rank high if the date were
    // not checked.
    SCHEDULED_GAME *yesterday = add_game(1, 1, 2, 3, 5, true);
    PLAYER *batter = add_player(6);
    add_batting(batter, *game, 1, 4, 2, 1, 2, 1);
    // A pitcher is known by his position; his role (11 to 13) never is 1.
    PLAYER *pitcher = add_player(1, 11);
    add_pitching(pitcher, *game, 2, 6, 0, 0, 1, 7, 1);
    PLAYER *single = add_player(8);
    add_batting(single, *tied, 3, 3, 1, 0, 0, 0);
    PLAYER *other_day = add_player(4);
    add_batting(other_day, *yesterday, 1, 5, 5, 0, 5, 5);
    PLAYER *other_league = add_player(5);
    // The last argument files this line under league 5 although the game is the day's own, so it
    // is the line's league that must keep it out of league 3's ranking.
    add_batting(other_league, *game, 1, 5, 5, 0, 5, 5, 5);

    // A six-inning no-hit start counts its innings twice: 6 + 1 - 0.3 + 2.1 + 6.
    const std::vector<DAY_PERFORMANCE> ranked = rank_day_performances(3, world().current_date);
    // Five players have lines; the one from another day and the one from another league drop out.
    ASSERT_EQ(ranked.size(), 3u);
    EXPECT_EQ(ranked[0].player, pitcher);
    EXPECT_NEAR(ranked[0].score, 14.8, 1e-9);
    // A pitcher's line prints its zeros, "0 H, 0 ER", while a batter's leaves out what he did not
    // do.
    EXPECT_EQ(ranked[0].line, "6.0 IP, 0 H, 0 ER, 1 BB, 7 K, W");
    EXPECT_EQ(ranked[1].player, batter);
    EXPECT_NEAR(ranked[1].score, 3.5, 1e-9);
    // A single run or double stands without a number, "R" and "2B", and only larger counts such as
    // "2 RBI" carry one.
    EXPECT_EQ(ranked[1].line, "2 for 4, 2B, 2 RBI, R");
    EXPECT_EQ(ranked[2].player, single);
    EXPECT_EQ(ranked[2].line, "1 for 3");

    LEAGUE_SCHEDULE_PAGE *page = show();
    ASSERT_EQ(page->performances.size(), 3u);
    // The winner's runs come first for both sides: the 3-5 game is a "5-3 win" for team 2's
    // pitcher and a "5-3 loss" for team 1's batter.
    EXPECT_EQ(result_texts(page), (std::vector<std::string>{"#1 Performance of the Day", "5-3 win versus AL A1 Zebras",
                                                            "#2 Performance of the Day", "5-3 loss versus AL A1 apes",
                                                            "#3 Performance of the Day", "2-2 loss versus AL A2 apes"}));

    // Fewer players: fewer boxes; hidden scores: none.
    single->game_batting_lines.clear();
    page = show();
    EXPECT_EQ(page->performances.size(), 2u);
    // The page looks at this global while it is built, so it is set before show(). The two
    // remaining performances are still in the database and just not listed.
    hide_scores = true;
    page = show();
    EXPECT_TRUE(page->performances.empty());
    EXPECT_TRUE(result_texts(page).empty());
}

TEST_F(LeagueSchedulePageTest, ADayWithoutGamesShowsTheMessageAndNoMenus)
{
    // Tomorrow's game gives the league a schedule while the selected day stays empty.
    add_game(1, 1, 2);
    LEAGUE_SCHEDULE_PAGE *page = show();
    ASSERT_NE(page, nullptr);
    // The menus are not built at all on such a day, so the pointers are null and not merely
    // disabled; code that uses them has to allow for that.
    EXPECT_EQ(page->auto_play_menu, nullptr);
    EXPECT_EQ(page->event_menu, nullptr);
    // The date controls stay, so that the user can move on to another day. The three without a
    // caption show up as "".
    EXPECT_EQ(holder_texts(page->panel_frame),
              (std::vector<std::string>{"Jump to current Date", "", "", "", "Hide Scores"}));
    bool message = false;
    // The message has no field of its own on the page, so each grid among the content's children
    // is compared with the one-row text. The dynamic_cast gives null for children of other kinds.
    for (LLIST_NODE *node = page->panel_frame->content()->child_list().first; node; node = node->next)
        if (auto *grid = dynamic_cast<WM_GRID *>(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node))))
            message = message || rows(grid) == std::vector<std::string>{"There are no games scheduled on the selected date!"};
    EXPECT_TRUE(message);
}

TEST_F(LeagueSchedulePageTest, TheMenusOfferWhatTheSelectedDayAllows)
{
    // Each of the three selected days needs a game, as a day without one has no menus to check.
    for (int d = -1; d <= 1; ++d)
        add_game(d, 1, 2);
    // One case per side of the current date. Only two entries depend on it: "Today" needs the
    // current date selected, and "until selected Date" needs a later one.
    struct CASE {
        int selected;
        bool today, until_selected;
    } cases[] = {{0, true, false}, {1, false, true}, {-1, false, false}};
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.selected);
        LEAGUE_SCHEDULE_PAGE *page = show(SCHEDULE_TAB_SCORES, c.selected);
        CALENDAR_DATE selected = world().current_date;
        selected.add_days(c.selected);
        const std::string until = "... until selected Date: " + std::string(get_date_text(2, selected).c_str());
        // Commands are compared along with the captions, so an entry wired to another entry's
        // command fails even when its text is right.
        EXPECT_EQ(items(page->auto_play_menu), (std::vector<ITEM>{{"Today", c.today, -1017, 0},
                                                                   {"... until next Year", true, -1020, 0},
                                                                   {"... until next Month", true, -1019, 0},
                                                                   {"... until next Week", true, -1018, 0},
                                                                   {until, c.until_selected, 3, 0}}));
    }

    // Events: the league's open ones after today below type 27, latest first.
    CALENDAR_DATE day = world().current_date;
    // add_days changes the date in place, so each event gets a copy and the base date stays as it
    // is.
    const auto on = [&](int offset) {
        CALENDAR_DATE date = day;
        date.add_days(offset);
        return date;
    };
    // The arguments are date, type, league and name. The dates are added out of order, so the
    // expected list shows sorting and not insertion order.
    world().add_league_event(on(2), 7, 3, "Trade deadline");
    world().add_league_event(on(20), 9, 3, "Amateur draft");
    world().add_league_event(on(9), 12, 3, "All-Star Game");
    world().add_league_event(on(5), 9, 5, "Beta draft");
    // Type 27 is the first one to be left out, which tests the limit itself.
    world().add_league_event(on(6), 27, 3, "Type 27");
    world().add_league_event(on(0), 3, 3, "Today's");
    world().add_league_event(on(8), 4, 3, "Done")->event_over = 1;
    LEAGUE_SCHEDULE_PAGE *page = show();
    // Seven events went in and three remain; the others fail on league, type, date or being over.
    // The extra value is the event's type, 9, 12 and 7, and dates count from May 10th: 20 days on
    // is 05/30.
    EXPECT_EQ(items(page->event_menu), (std::vector<ITEM>{{"05/30/2031: Amateur draft", true, -1022, 9},
                                                          {"05/19/2031: All-Star Game", true, -1022, 12},
                                                          {"05/12/2031: Trade deadline", true, -1022, 7},
                                                          {"End of Playoffs", true, -1021, 0}}));
    // The events are untouched, so going from four entries to three comes from the league's state
    // alone.
    database->get_league(3)->league_state = LEAGUE_STATE_OFFSEASON;
    page = show(SCHEDULE_TAB_UPCOMING);
    EXPECT_EQ(items(page->event_menu).size(), 3u);

    // An online league moves on only at the commissioner's hand.
    world().online_league = 1;
    add_manager(false);
    page = show(SCHEDULE_TAB_UPCOMING);
    // Both menus still exist for a manager who is not the commissioner and are only disabled.
    EXPECT_FALSE(page->auto_play_menu->is_enabled());
    EXPECT_FALSE(page->event_menu->is_enabled());
    add_manager(true);
    page = show(SCHEDULE_TAB_UPCOMING);
    EXPECT_TRUE(page->auto_play_menu->is_enabled());
}

TEST_F(LeagueSchedulePageTest, TheUpcomingWeekNamesItsDaysStartersAndTodaysRecords)
{
    // A break: seven days, each "No Games.".
    LEAGUE_SCHEDULE_PAGE *page = show(SCHEDULE_TAB_UPCOMING);
    ASSERT_NE(page->upcoming_grid, nullptr);
    std::vector<std::string> shown = rows(page->upcoming_grid);
    // Each day takes a header row at 2 * d and, with at most one game listed, a single row at 2 *
    // d + 1; seven days make 14. The later indexes rely on this.
    ASSERT_EQ(shown.size(), 14u);
    EXPECT_EQ(shown[0], "TODAY|AWAY TEAM|HOME TEAM|AWAY STARTER|HOME STARTER");
    // Only the first two days are named. From the third on the header carries the date, May 10th +
    // 2 = 05/12.
    EXPECT_EQ(shown[2].substr(0, 9), "TOMORROW|");
    EXPECT_EQ(shown[4].substr(0, 11), "05/12/2031|");
    for (int d = 0; d < 7; ++d)
        EXPECT_EQ(shown[2 * d + 1], "No Games.") << d;

    // Team 1 plays every day; its five starters rotate, the sixth game has none.
    TEAM *team = database->get_team(1);
    team->pitching_staff.rotation_mode = ROTATION_MODE_STRICT;
    team->pitching_staff.rotation_size = 5;
    // The rotation stores player ids and not pointers, so each pitcher has to be in the database
    // first.
    for (int k = 0; k < 5; ++k)
        team->pitching_staff.rotation[k] = add_player(1)->player_id;
    // The first has pitched this season: 5-3 with an ERA of 13 x 9 / 36.
    database->get_league(3)->season_year = 2031;
    auto season = std::make_unique<BASIC_PITCHING_STATS>();
    // The year and league have to match the season_year set above and league 3 for the line to
    // count as this season's.
    season->year = 2031;
    season->league_id = 3;
    season->team_id = 1;
    season->g = 8;
    season->w = 5;
    season->l = 3;
    season->ip = 36;
    season->er = 13;
    database->get_player(team->pitching_staff.rotation[0])->pitching_lines.add(std::move(season));
    // Team 1 is the away side each day, against team 2 on even days and team 3 on odd ones, so its
    // starters are all in the same column.
    for (int d = 0; d < 7; ++d)
        add_game(d, 1, 2 + d % 2);
    add_game(0, 3, 4, 0, 0, true);   // played: not listed
    add_game(-1, 5, 6, 4, 2, true);  // yesterday's result for the records
    page = show(SCHEDULE_TAB_UPCOMING);
    shown = rows(page->upcoming_grid);
    ASSERT_EQ(shown.size(), 14u);
    int named = 0;
    for (int d = 0; d < 7; ++d) {
        SCOPED_TRACE(d);
        // Column 4 holds the away team and column 6 its starter. No object is put in the cell when
        // nobody is left to start, so null is an expected answer here.
        const WM_SCREEN_OBJECT *starter = page->upcoming_grid->get_cell_object(2 * d + 1, 6);
        if (starter)
            ++named;
        EXPECT_EQ(starter != nullptr, d < 5);
        if (starter) {
            EXPECT_EQ(text_of(const_cast<WM_SCREEN_OBJECT *>(starter)).substr(0, 4), "RHP ");
        }
        const std::string away = text_of(page->upcoming_grid->get_cell_object(2 * d + 1, 4));
        // The record stands only beside today's games; 0-0 because team 1 has no played game.
        EXPECT_EQ(away, d == 0 ? "AL A1 Zebras Nick (0-0)" : "AL A1 Zebras Nick");
    }
    EXPECT_EQ(named, 5);
    const std::string first = text_of(page->upcoming_grid->get_cell_object(1, 6));
    // The text ends with twelve characters of record and ERA: 13 x 9 / 36 = 3.25.
    EXPECT_EQ(first.substr(first.size() - 12), " (5-3, 3.25)") << first;
    // Seven games were listed but only five starters handed out, and the team's count stops there.
    EXPECT_EQ(page->starter_look_ahead[1], 5);
}

TEST_F(LeagueSchedulePageTest, TheClockReadsInTheManagersZone)
{
    // The cases hold pointers to these two, with null for "no zone", so they have to outlive the
    // table.
    const float eastern = -5.0f;
    const float india = 5.5f;
    // Five minutes past midnight less five hours is negative and has to wrap to 19:05 the day
    // before. 86400 and 90000 wrap the other way, to 0:00 and 1:00. The midnight hour reads 0, the
    // noon hour 12, and without a zone the text still ends in a space.
    const struct {
        int32_t seconds;
        const float *offset;
        const char *text;
    } cases[] = {
        {19 * 3600 + 5 * 60, nullptr, "7:05:00  PM "},
        {5 * 60, &eastern, "7:05:00  PM EST"},
        {86400, nullptr, "0:00:00  AM "},
        {90000, nullptr, "1:00:00  AM "},
        {7 * 3600, &india, "12:30:00  PM "},
        {11 * 3600 + 59 * 60 + 59, nullptr, "11:59:59  AM "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        std::string expected = c.text;
        // Compares addresses to find the one case whose abbreviation is looked up instead of
        // written out.
        if (c.offset == &india)
            expected += get_time_zone_abbreviation(india).c_str();
        EXPECT_EQ(schedule_clock_text(c.seconds, c.offset), expected);
    }
}

TEST_F(LeagueSchedulePageTest, TheLiveTabShowsTheClockAndSpeedsWhileTheDayRuns)
{
    add_game(0, 1, 2);
    LEAGUE_SCHEDULE_PAGE *page = show();
    // The page has no live holder while the day is not running, even though the day has a game.
    EXPECT_EQ(page->live_holder, nullptr);
    world().real_time_running = 1;
    world().real_time_speed = 20;
    world().real_time_clock = 19 * 3600 + 5 * 60;
    world().online_league = 1;
    add_manager(true);
    page = show(SCHEDULE_TAB_LIVE);
    ASSERT_NE(page->live_holder, nullptr);
    ASSERT_NE(page->clock_label, nullptr);
    EXPECT_EQ(page->page_title, "ALPHA LEAGUE LIVE COVERAGE!");
    const std::vector<std::string> holder = holder_texts(page->panel_frame);
    // Guards the iterators below, which reach to begin() + 7.
    ASSERT_GE(holder.size(), 7u);
    EXPECT_EQ(std::vector<std::string>(holder.begin() + 2, holder.begin() + 7),
              (std::vector<std::string>{"Pause", "Factor 20", "   Select Simulation Speed: ", "Finish Sim",
                                        "Setup Online Broadcast"}));
    EXPECT_EQ(holder[1], text_of(page->clock_label));
    // The clock never goes back, and moves between the world's steps.
    const int32_t shown_clock = page->clock_seconds;
    // Not an equality, since the page's clock may already have run on past the world's last step.
    EXPECT_GE(shown_clock, world().real_time_clock);
    // Puts the world ten minutes back; after a frame the page must still show at least the time it
    // had.
    world().real_time_clock -= 600;
    frames(1);
    EXPECT_GE(page->clock_seconds, shown_clock);

    // The schedule page made for a kept page moves to today once.
    world().real_time_running = 0;
    // Moves the page off today first, as otherwise the jump would change nothing that can be seen.
    page->selected_date.add_days(3);
    schedule_jump_to_today = true;
    // Loading the games uses up the flag: it moves the date and clears the flag, so later loads
    // leave the user's choice alone.
    page->load_games();
    EXPECT_TRUE(page->selected_date.same_day(world().current_date));
    EXPECT_FALSE(schedule_jump_to_today);
}

}  // namespace

namespace {

// Needs no world or page: it checks only that installing the links connects the league change to
// the flag.
TEST(ScheduleFlags, ALoadedLeagueShowsItsScoresAgain)
{
    install_all_links();
    hide_scores = true;
    // The hook is a plain call through a pointer, so a missing one has to stop the test before the
    // next line.
    ASSERT_NE(app_area_hooks().league_changed, nullptr);
    app_area_hooks().league_changed();
    EXPECT_FALSE(hide_scores);
    // The hooks and the command link are process-wide; left in place they would act on the tests
    // that run after this one.
    reset_app_area_hooks();
    install_ui_game_hooks(UI_GAME_HOOKS());
    reset_global_command_link();
}

}  // namespace
