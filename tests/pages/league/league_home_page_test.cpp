// league_home_page_test.cpp - the league home page's link values, actions,
// build, standings tab and scores strip.
#include "league_home_fixture.h"

#include <algorithm>
#include <functional>
#include <string>

#include "model/leagues/league.h"
#include "platform/input.h"
#include "model/teams/team.h"
#include "pages/program_links.h"

namespace {

// A group number is 100 times the sub league plus the division: 102 gives sub league 1, division
// 2. A division index one past the last, 3 here, means the wild-card race. Group -1 follows the
// manager's team, and a choice that can't be met falls back to 0, 0.
TEST_F(LeagueHomePageTest, TheStandingsGroupIsChosenAsAsked)
{
    // League 3: teams 1..12, two a division; team 11 plays in sub league 1,
    // division 2. League 5's teams follow.
    const struct {
        const char *what;
        int32_t manager_team;
        int32_t group;
        int32_t sub_league, division;
    } cases[] = {
        {"no manager", 0, -1, 0, 0},
        {"manager in sub league 1, division 2", 11, -1, 1, 2},
        {"manager of another league", 13, -1, 0, 0},
        {"group 102", 11, 102, 1, 2},
        {"group 103: the wild-card index", 0, 103, 1, 3},
        {"group 500: no such sub league", 0, 500, 0, 0},
    };
    for (const auto &c : cases) {
        // Team 0 means that no manager is added for the case.
        if (c.manager_team)
            manage(c.manager_team);
        const STANDINGS_CHOICE choice = choose_standings_group(*league, c.group);
        EXPECT_EQ(choice.sub_league, c.sub_league) << c.what;
        EXPECT_EQ(choice.division, c.division) << c.what;
        // The manager of this case must not steer the next one, and the cases with team 0 rely on
        // there being none.
        database->active_human_manager = nullptr;
    }
}

TEST_F(LeagueHomePageTest, StandingsTextsReadAsTheGridShowsThem)
{
    DIVISION *division = league->get_division(0, 0);
    // Only the upper-case word DIVISION is shortened to DIV.; "East Division" stays whole. An
    // empty division name gives plain "East" without the sub league's abbreviation, and an empty
    // abbreviation leaves no leading space.
    const struct {
        const char *name;
        const char *abbr;
        const char *caption;
    } captions[] = {
        {"East Division", "AL", "AL East Division"},
        {"EAST DIVISION", "AL", "AL EAST DIV."},
        {"", "AL", "East"},
        {"EAST DIVISION", "", "EAST DIV."},
    };
    for (const auto &c : captions) {
        division->name.set(c.name);
        league->get_sub_league(0)->abbr.set(c.abbr);
        EXPECT_EQ(standings_division_caption(*league, 0, 0), c.caption) << c.name;
    }
    // A division index the league doesn't have gives an empty caption.
    EXPECT_EQ(standings_division_caption(*league, 0, 7), "");

    // Byte BD is the one-half sign in Latin-1. Half a game shows the sign alone, without a 0
    // before it, and no games behind shows a dash.
    const struct {
        double gb;
        const char *text;
    } behind[] = {{0, "-"}, {0.5, "\xBD"}, {3.5, "3\xBD"}, {10, "10"}};
    for (const auto &c : behind)
        EXPECT_EQ(standings_games_behind_text(c.gb), c.text) << c.gb;
    // The sign carries the kind of streak and the text shows its size: -3 is three losses in a
    // row. Zero gives a single space, not an empty string.
    EXPECT_EQ(standings_streak_text(-3), "L3");
    EXPECT_EQ(standings_streak_text(4), "W4");
    EXPECT_EQ(standings_streak_text(0), " ");
    // 1000 reads as blank, while zero and anything tested below it read as X; other numbers are
    // printed as they are.
    EXPECT_EQ(standings_magic_text(1000), " ");
    EXPECT_EQ(standings_magic_text(0), "X");
    EXPECT_EQ(standings_magic_text(-2), "X");
    EXPECT_EQ(standings_magic_text(7), "7");
}

// The human manager's division, leader first, with the columns' texts.
TEST_F(LeagueHomePageTest, TheDivisionViewListsTheManagersDivision)
{
    // No group is passed to show() below, so the manager's team 11 alone leads the page to sub
    // league 1, division 2.
    manage(11);
    // The mixed case shows that the shortening works on the word DIVISION by itself: the caption
    // becomes "NL Central DIV.".
    league->get_division(1, 2)->name.set("Central DIVISION");
    TEAM *leader = database->get_team(12), *human = database->get_team(11);
    // Team 12 is put ahead of team 11, so the expected order differs from the order of the ids and
    // can't come out right without sorting.
    leader->g = 21; leader->w = 12; leader->l = 9; leader->streak = 3;
    human->g = 20; human->w = 11; human->l = 9; human->streak = -3;
    LEAGUE_HOME_PAGE *page = show();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->tab_grid, nullptr);
    EXPECT_EQ(page->main_title, "Alpha League Home Page");
    EXPECT_EQ(page->sub_title, "Saturday, May 10th, 2031");
    // The title reaches the top bar and the page's link texts.
    EXPECT_EQ(UPPER_AREA_PAGE::shown_title, "Alpha League Home Page");
    EXPECT_EQ(UPPER_AREA_PAGE::shown_sub_title, "Saturday, May 10th, 2031");
    // The page's link texts are separate fields from the titles it draws, so both pairs are
    // compared.
    EXPECT_EQ(page->page_title, page->main_title);
    EXPECT_EQ(page->page_sub_title, page->sub_title);
    EXPECT_EQ(page->standings_caption, "NL Central DIV.");
    WM_GRID *grid = page->tab_grid;
    EXPECT_EQ(cell(grid, 0, 0), "STANDINGS");
    EXPECT_EQ(cell(grid, 0, 4), "MILESTONES");
    EXPECT_EQ(cell(grid, 1, 4), "GB");
    EXPECT_EQ(cell(grid, 1, 7), "Magic #");
    // Row 0 holds the tabs and row 1 the column headings, so the teams start at row 2 with the
    // leader.
    EXPECT_EQ(cell(grid, 2, 0), leader->get_name(true).c_str());
    EXPECT_EQ(cell(grid, 3, 0), human->get_name(true).c_str());
    // 12 wins in 21 games is 0.5714, shown with three digits and no leading zero.
    EXPECT_EQ(cell(grid, 2, 3), ".571");
    // The leader has one win more and the same 9 losses: (1 + 0) / 2 is half a game behind.
    EXPECT_EQ(cell(grid, 3, 4), "\xBD");
    EXPECT_EQ(cell(grid, 2, 6), "W3");
    EXPECT_EQ(cell(grid, 3, 6), "L3");
    EXPECT_EQ(cell(grid, 3, 5), "0-0");
    // The human manager's team stands out by its button skin; the leader keeps the plain one.
    EXPECT_EQ(grid->get_cell_button(3, 0)->skin_name, std::string("GRID_ENTRY_BUTTON_BOLD_RED"));
    EXPECT_EQ(grid->get_cell_button(2, 0)->skin_name, std::string("GRID_ENTRY_BUTTON"));
    // The heading above the team names is the menu that picks the division, and its caption must
    // agree with standings_caption.
    auto *menu = dynamic_cast<WM_MENU *>(grid->get_cell_object(1, 0));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(std::string(menu->get_caption()), "NL Central DIV.");
}

TEST_F(LeagueHomePageTest, TheWildCardViewLeavesTheLeadersOut)
{
    league->num_wild_cards = 1;
    league->rules_schedule_games_per_team = 162;
    // Teams 7 to 12 get 20, 18, 16, 14, 12 and 10 wins. With two teams a division, 7, 9 and 11
    // lead, which leaves 8, 10 and 12 for the race, team 8 on top with 18 wins.
    int wins = 20;
    for (int32_t id = 7; id <= 12; ++id) {
        TEAM *team = database->get_team(id);
        team->g = 30;
        team->w = static_cast<int16_t>(wins);
        team->l = static_cast<int16_t>(30 - wins);
        wins -= 2;
    }
    LEAGUE_HOME_PAGE *page = show(103);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->standings_caption, "NL  Wild Card");
    // Each division's second team is in the race; the leaders are not.
    int rows = 0;
    // Counts team rows until the first column reads empty, which cell() also gives where no object
    // stands.
    while (!cell(page->tab_grid, 2 + rows, 0).empty())
        ++rows;
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(cell(page->tab_grid, 2, 0), database->get_team(8)->get_name(true).c_str());

    // Without wild cards the same group shows nothing below the tab row.
    league->num_wild_cards = 0;
    page = show(103);
    EXPECT_EQ(page->standings_caption, "");
    EXPECT_EQ(page->tab_grid->get_cell_object(1, 0), nullptr);
    // Nor with the playoffs off.
    league->num_wild_cards = 1;
    // Wild cards are back at 1 by now, so the empty caption can come only from the disabled
    // playoffs.
    league->disable_playoffs = 1;
    page = show(103);
    EXPECT_EQ(page->standings_caption, "");
}

TEST_F(LeagueHomePageTest, AWildCardRaceOfLeadersAloneShowsNoMenu)
{
    // League 5: one sub league of two divisions, one team in front in each.
    league_home_settings.home_page_tab = 0;
    // Must come before show(), as the page is built for the current league.
    app_state.current_league_id = 5;
    beta->num_wild_cards = 1;
    for (int32_t id = 13; id <= 16; ++id) {
        TEAM *team = database->get_team(id);
        team->g = 10;
        // Odd ids win 6 of 10 and even ids 4, so teams 13 and 15 lead their divisions.
        team->w = static_cast<int16_t>(id % 2 ? 6 : 4);
        team->l = static_cast<int16_t>(10 - team->w);
    }
    // Drop the second teams so only the leaders remain.
    beta->get_division(0, 0)->team_ids.clear();
    beta->get_division(0, 0)->add_team_id(13);
    beta->get_division(0, 1)->team_ids.clear();
    beta->get_division(0, 1)->add_team_id(15);
    // League 5 has two divisions in its one sub league, so group 2 is the index after the last
    // division, the wild-card race, as 103 is in league 3.
    LEAGUE_HOME_PAGE *page = show(2);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->standings_caption, "");
    // An empty race doesn't change the request: the page keeps group 2 and merely shows no
    // caption.
    EXPECT_EQ(page->standings_group, 2);
}

TEST_F(LeagueHomePageTest, LayoutFollowsTheLeagueAndItsMessages)
{
    // Scope 1 carried to a league of one sub league goes back to COMBINED.
    league_home_settings.leaderboard_scope = 1;
    app_state.current_league_id = 5;
    LEAGUE_HOME_PAGE *page = show();
    ASSERT_NE(page, nullptr);
    // The correction is written to the shared settings, not just used for this one page, so it
    // holds for pages shown later.
    EXPECT_EQ(league_home_settings.leaderboard_scope, -1);
    EXPECT_EQ(page->headline_grid->get_row_count(), 0);   // no messages

    // Messages of league 3, newest first; the list holds them all and
    // scrolls to the last by the wheel (it once held only the rows its
    // height fits, so a month's later stories could not be read).
    for (int k = 0; k < 30; ++k) {
        auto message = std::make_unique<MAIL_MESSAGE>();
        message->id = k + 1;
        message->date = world().current_date;
        // The last message is dated a day earlier than the other 29. Newest first therefore puts
        // "Headline 30" in row 29, the last row, which is checked after scrolling.
        if (k == 29)
            message->date.subtract_days(1);
        message->delivery = 3;
        message->add_league_id(3);
        message->set_subject(("Headline " + std::to_string(k + 1)).c_str());
        // The database takes ownership here; message is null afterwards, so its fields have to be
        // set before this line.
        database->messages.add(std::move(message));
    }
    app_state.current_league_id = 3;
    page = show();
    EXPECT_EQ(page->headline_grid->get_row_count(), 30);
    // Counts up to the limit pass unchanged and larger ones are cut to it.
    EXPECT_EQ(headline_row_count(4), 4);
    EXPECT_EQ(headline_row_count(HEADLINE_LIST_LIMIT + 5), HEADLINE_LIST_LIMIT);
    {
        WM_GRID *list = page->headline_grid;
        ASSERT_GT(list->scroll_range(), 0) << "more headlines than the box shows";
        // The pointer is placed over the middle of the list, and the move is processed, before the
        // wheel is turned, so that the wheel steps go to this list.
        headless->inject_mouse_move(list->x + list->width / 2, list->y + list->height / 2);
        pump();
        frames();
        // The bound of 200 steps keeps a list that never reaches its end from hanging the test;
        // the check after the loop then fails and prints how far it got.
        for (int step = 0; step < 200 && !list->is_scrolled_to_bottom(); ++step) {
            // A negative step turns the wheel toward the user, which scrolls down.
            headless->inject_wheel(-WHEEL_STEP);
            pump();
            frames(1);
        }
        EXPECT_TRUE(list->is_scrolled_to_bottom()) << list->scroll_value() << " of " << list->scroll_range();
        WM_BUTTON *last = list->get_cell_button(29, 0);
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(std::string(last->get_caption()), "Headline 30");
        // Being at the bottom of the scroll range isn't enough: the last button's lower edge must
        // also lie within the box.
        EXPECT_LE(last->y + last->height, list->y + list->height) << "the last headline shows";
    }
    EXPECT_EQ(cell(page->headline_grid, 0, 1), "Today");
    // A new page has headline 0 selected, so the first row carries the highlight.
    EXPECT_EQ(page->headline_grid->get_cell_button(0, 0)->skin_name, std::string("GRID_ENTRY_BUTTON_BOLD_RED"));
    // A headline outside the list: no row is highlighted.
    page->selected_headline = 40;
    page->mark_area_changed();
    frames();
    for (int r = 0; r < page->headline_grid->get_row_count(); ++r)
        EXPECT_EQ(page->headline_grid->get_cell_button(r, 0)->skin_name, std::string("GRID_ENTRY_BUTTON")) << r;
}

// The news box names the champion through the offseason only; the news of
// the following days pushes the crowning out of the headlines.
TEST_F(LeagueHomePageTest, TheOffseasonNamesTheChampionOverTheNews)
{
    const TEAM *team = nullptr;
    // Stops at the first team of league 3. Null entries are skipped, and the name is read from the
    // team itself, so the test doesn't depend on a fixed champion.
    for (int32_t i = 0; i < database->teams.count() && !team; ++i)
        if (const TEAM *candidate = database->teams.get(i); candidate && candidate->league_id == league->league_id)
            team = candidate;
    ASSERT_NE(team, nullptr);
    const std::string crowned = std::string("CHAMPION: ") + team->name.c_str() + " " + team->nickname.c_str();
    // The champion shows when two things hold together: the league is in its offseason and winner
    // names a team. Winner 0 means there is none, and the last two cases keep the winner but
    // change the state.
    const struct {
        uint8_t state;
        int32_t winner;
        std::string shown;
    } cases[] = {
        {LEAGUE_STATE_OFFSEASON, team->team_id, crowned},
        {LEAGUE_STATE_OFFSEASON, 0, ""},
        {LEAGUE_STATE_REGULAR_SEASON, team->team_id, ""},   // last year's champion, a new season
        {LEAGUE_STATE_PLAYOFFS, team->team_id, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        league->league_state = c.state;
        league->winner = c.winner;
        LEAGUE_HOME_PAGE *page = show();
        ASSERT_NE(page, nullptr);
        std::string shown;
        // A std::function is used because the search calls itself. It goes through the whole tree,
        // so the test doesn't care which box holds the text; rfind with position 0 matches only at
        // the start.
        std::function<void(WM_SCREEN_OBJECT *)> look = [&](WM_SCREEN_OBJECT *object) {
            if (text_of(object).rfind("CHAMPION: ", 0) == 0)
                shown = text_of(object);
            for (WM_SCREEN_OBJECT *child : children(object))
                look(child);
        };
        look(manager->areas[AREA_CONTENT].root.get());
        EXPECT_EQ(shown, c.shown);
    }
}

TEST_F(LeagueHomePageTest, TheStripHoldsYesterdaysAndTodaysGames)
{
    LEAGUE_HOME_PAGE *page = show();
    ASSERT_NE(page->scores_strip, nullptr);
    // Labels and the "No Games." text take 100 each. With no games today the width ends at 200,
    // where the TODAY label begins.
    EXPECT_EQ(page->scores_strip->width, 200);
    EXPECT_EQ(strip_labels(page), (std::vector<std::pair<int, std::string>>{
                                      {0, "YESTERDAY : "}, {100, "No Games."}, {200, "TODAY : "}}));

    // The evening game is added first on purpose: the strip must order by start time, not by order
    // of entry.
    add_game(0, 1, 2, 0, 0, false, 1905);
    add_game(0, 3, 4, 0, 0, false, 1305);
    page = show();
    // Three texts of 100 and two games of 200 make 700, so the games start at 300 and 500.
    EXPECT_EQ(page->scores_strip->width, 700);
    const auto labels = strip_labels(page);
    ASSERT_EQ(labels.size(), 5u);
    EXPECT_EQ(labels[3].first, 300);
    EXPECT_EQ(labels[4].first, 500);
    // The earlier start first; an unplayed game shows its time and takes no click.
    WM_SCREEN_OBJECT *first = strip_child(page, 3);
    EXPECT_FALSE(has_button(first));
    const std::vector<std::string> texts = item_texts(first);
    ASSERT_FALSE(texts.empty());
    EXPECT_NE(texts[0].find(" @ "), std::string::npos) << texts[0];
    // The time is stored as hours and minutes in one number: 1305 reads as 1:05 pm.
    EXPECT_NE(texts[0].find("1:05 pm"), std::string::npos) << texts[0];
}

TEST_F(LeagueHomePageTest, YesterdaysGamesShowTheirScores)
{
    add_game(-1, 1, 2, 5, 3, true, 1905);
    add_game(-1, 3, 4, 2, 2, true, 1305);
    add_game(-1, 5, 6, 1, 4, true, 1905);
    manage(6);
    // A team's human_id is one higher than the manager's player_id, and manage() sets just the
    // manager's side, so the team's side is linked here.
    database->get_team(6)->human_id = database->active_human_manager->player_id + 1;
    LEAGUE_HOME_PAGE *page = show();
    EXPECT_EQ(page->scores_strip->width, 700);
    const auto labels = strip_labels(page);
    ASSERT_EQ(labels.size(), 5u);
    // One label of 100 and three games of 200 put the TODAY label at 700.
    EXPECT_EQ(labels[4], (std::pair<int, std::string>{700, "TODAY : "}));
    // The human organisation's later game stands first, its home team the winner.
    WM_SCREEN_OBJECT *human_game = strip_child(page, 1);
    EXPECT_TRUE(has_button(human_game));
    std::vector<std::string> styles;
    for (WM_SCREEN_OBJECT *child : children(human_game))
        if (auto *script = dynamic_cast<WM_SCRIPT *>(child); script && !text_of(child).empty())
            styles.push_back(script->skin_name + ":" + text_of(child));
    // Away side, dash and home side are separate scripts. Only the winner's is bold, here the home
    // team with 4 runs to 1.
    EXPECT_EQ(styles, (std::vector<std::string>{"VERDANA_WHITE:T 1", "VERDANA_WHITE:-", "VERDANA_WHITE_BOLD:4 T"}));
    // Equal runs: both in the plain style (the tie is the earlier game).
    styles.clear();
    for (WM_SCREEN_OBJECT *child : children(strip_child(page, 2)))
        if (auto *script = dynamic_cast<WM_SCRIPT *>(child); script && !text_of(child).empty())
            styles.push_back(script->skin_name);
    EXPECT_EQ(styles, (std::vector<std::string>{"VERDANA_WHITE", "VERDANA_WHITE", "VERDANA_WHITE"}));
}

TEST_F(LeagueHomePageTest, TheStripScrollsOnTheClockAndRests)
{
    // Six games pair off teams 1 to 12, so each team of league 3 plays once. That makes the strip
    // wider than its box, and without this it would have nothing to scroll.
    for (int k = 0; k < 6; ++k)
        add_game(-1, 1 + 2 * k, 2 + 2 * k, 3, 1, true);
    headless->set_present_advance_ms(0);   // only the test moves the clock
    LEAGUE_HOME_PAGE *page = show();
    // The rest is measured from this moment, so the time spent on building the page doesn't count
    // toward it.
    page->last_scroll_time = get_tick_count_ms();
    // The distance the strip can move before its right end meets the right end of the box.
    const int travel = page->scores_strip->width - page->scores_box->width;
    ASSERT_GT(travel, 0);
    const int start = page->scores_strip->x;
    page->scroll_scores_strip();
    // Both waits are strict: after exactly the rest time the strip still rests, and one
    // millisecond more ends it.
    headless->advance_clock(SCORES_STRIP_REST_MS);
    page->scroll_scores_strip();
    EXPECT_TRUE(page->scroll_paused);   // not more than 4000 ms yet
    headless->advance_clock(1);
    page->scroll_scores_strip();
    EXPECT_FALSE(page->scroll_paused);
    // The call that ends the rest doesn't move the strip yet; the first step needs its own wait
    // after it.
    EXPECT_EQ(page->scores_strip->x, start);
    headless->advance_clock(SCORES_STRIP_STEP_MS);
    page->scroll_scores_strip();
    EXPECT_EQ(page->scores_strip->x, start);   // 25 ms is not more than 25
    headless->advance_clock(1);
    page->scroll_scores_strip();
    // One step moves the strip a single pixel to the left.
    EXPECT_EQ(page->scores_strip->x, start - 1);

    // A rebuild while moving keeps the offset.
    page->mark_area_changed();
    frames(1);
    EXPECT_EQ(page->scores_strip->x, start - 1);

    // One pixel was done above, so the loop starts at 1 and makes the other travel - 1 steps.
    for (int step = 1; step < travel; ++step) {
        headless->advance_clock(SCORES_STRIP_STEP_MS + 1);
        page->scroll_scores_strip();
    }
    EXPECT_EQ(page->scroll_offset, travel);
    EXPECT_TRUE(page->scroll_paused);
    // At the far end the strip rests again before it starts over. The second call takes the first
    // step of the new round, hence start - 1.
    headless->advance_clock(SCORES_STRIP_REST_MS + 1);
    page->scroll_scores_strip();
    headless->advance_clock(SCORES_STRIP_STEP_MS + 1);
    page->scroll_scores_strip();
    EXPECT_EQ(page->scores_strip->x, start - 1);   // back at the start

    // A strip that fits never moves.
    world().schedule.clear();
    page = show();
    const int fitted = page->scores_strip->x;
    headless->advance_clock(60000);
    for (int k = 0; k < 3; ++k) {
        page->scroll_scores_strip();
        headless->advance_clock(SCORES_STRIP_STEP_MS + 1);
    }
    EXPECT_EQ(page->scores_strip->x, fitted);
}

TEST_F(LeagueHomePageTest, RealTimeLeavesNoStrip)
{
    // The flag is read when the page is built, so it is set before show(). The box and the strip
    // are both left out, while the standings grid is still there.
    world().real_time_running = 1;
    LEAGUE_HOME_PAGE *page = show();
    EXPECT_EQ(page->scores_box, nullptr);
    EXPECT_EQ(page->scores_strip, nullptr);
    ASSERT_NE(page->tab_grid, nullptr);
    world().real_time_running = 0;
}

TEST_F(LeagueHomePageTest, ActionsRebuildTheSamePageOrOpenTheBoxScore)
{
    LEAGUE_HOME_PAGE *page = show();
    // The extra value means something else for each action: a headline row, a tab, a standings
    // group or a leaderboard scope.
    const struct {
        int32_t action;
        intptr_t extra;
    } rebuilding[] = {{LH_SELECT_HEADLINE, 2}, {LH_SELECT_TAB, 1}, {LH_SELECT_STANDINGS_GROUP, 101},
                      {LH_SELECT_LEADERBOARD_SCOPE, 0}};
    for (const auto &c : rebuilding) {
        // A new frame may take the old one's address: mark the old one.
        page->frame->user_data = 12345;
        // The handler changes the state and returns PMC_NOTHING, as no other page is to be
        // installed. The rebuild follows in the next frames, on the same page object but with a
        // new frame.
        EXPECT_EQ(page->handle_page(nullptr, c.action, c.extra), PMC_NOTHING) << c.action;
        frames();
        EXPECT_EQ(area_page(manager, AREA_CONTENT), page) << c.action;
        EXPECT_NE(page->frame->user_data, 12345) << c.action;
    }
    // Headline and group are kept on the page, while the tab and the scope go to the shared
    // settings and so carry over to other pages.
    EXPECT_EQ(page->selected_headline, 2);
    EXPECT_EQ(page->standings_group, 101);
    EXPECT_EQ(league_home_settings.home_page_tab, 1);
    EXPECT_EQ(league_home_settings.leaderboard_scope, 0);
    EXPECT_EQ(page->tab_grid->get_cell_button(0, 1)->skin_name, std::string("PANEL_FRAME_TAB_MID_SELECTED"));

    // Without the browser page nothing opens.
    EXPECT_EQ(page->handle_page(nullptr, LH_OPEN_BOX_SCORE, 42), PMC_NOTHING);
    // The browser command takes the folder by reference, so there has to be one before a box score
    // can be opened.
    database->box_scores_folder = std::make_unique<FOLDER>();
    global_command_link.open_browser_page = [](const FOLDER &, const char *file_name) {
        browser_calls().push_back({file_name});
        return PMC_INSTALL_PAGES;
    };
    // The game's id makes the file name, game_box_42.html, and the command's own result is handed
    // back to the caller.
    EXPECT_EQ(page->handle_page(nullptr, LH_OPEN_BOX_SCORE, 42), PMC_INSTALL_PAGES);
    ASSERT_EQ(browser_calls().size(), 1u);
    EXPECT_EQ(browser_calls()[0].file_name, "game_box_42.html");
    // Numbers that aren't actions of the page are ignored, and the recorded calls stay at one.
    for (int32_t other : {0, 5, 99, 101})
        EXPECT_EQ(page->handle_page(nullptr, other, 1), PMC_NOTHING) << other;
    EXPECT_EQ(browser_calls().size(), 1u);
}

TEST_F(LeagueHomePageTest, F1OpensHelpOnlyWithoutADialog)
{
    LEAGUE_HOME_PAGE *page = show();
    auto *dialog = new DIALOG_BASE(100, 100, 200, 120, "Dialog");
    add_dialog_to_screen(dialog, nullptr, false);
    dialog->show(true);
    ASSERT_GT(get_dialog_count(), 0);
    // monitor() reads the key from this global, so the test sets it directly. With a dialog up the
    // page must leave F1 alone.
    last_key = VK_F1;
    page->monitor();
    EXPECT_TRUE(world_editor_record().help_topics.empty());
    remove_dialog_from_screen(nullptr, dialog, true);
    // Set again so that the second check doesn't depend on what the first monitor() call did with
    // the key.
    last_key = VK_F1;
    page->monitor();
    EXPECT_EQ(world_editor_record().help_topics, std::vector<int32_t>{LEAGUE_HOME_PAGE_ID});
    // The key is used up, so the next monitor() call won't open help again for the same press.
    EXPECT_EQ(last_key, -1);

    // The program's help request opens the same help, once.
    static bool requested;
    requested = true;
    // Starts from a copy of the installed hooks, so that just the help request is replaced and the
    // others go on working.
    UI_GAME_HOOKS hooks = ui_game_hooks();
    // std::exchange returns true the first time and clears the flag, so of the two monitor() calls
    // only the first opens help.
    hooks.take_help_request = [] { return std::exchange(requested, false); };
    install_ui_game_hooks(hooks);
    world_editor_record().help_topics.clear();
    page->monitor();
    page->monitor();
    EXPECT_EQ(world_editor_record().help_topics, std::vector<int32_t>{LEAGUE_HOME_PAGE_ID});
}

TEST_F(LeagueHomePageTest, ThePageLinkRoundTripsAndMakesItsLeagueCurrent)
{
    LEAGUE_HOME_PAGE written(manager);
    written.user_id = 5;
    written.selected_headline = 3;
    written.standings_group = 101;
    league_home_settings.home_page_tab = 2;
    PAGE_LINK link;
    link.page_id = LEAGUE_HOME_PAGE_ID;
    ASSERT_TRUE(written.write_to_page_link(&link));
    // Three 32-bit values: league, headline and group, in that order.
    EXPECT_EQ(link.size(), 12);   // the tab and the scope stay out of it
    auto *read = dynamic_cast<LEAGUE_HOME_PAGE *>(create_page_from_link(manager, link));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->user_id, 5);
    EXPECT_EQ(read->selected_headline, 3);
    EXPECT_EQ(read->standings_group, 101);
    // Reading the link switches the current league from 3 to 5, the league the link was written
    // for.
    EXPECT_EQ(app_state.current_league_id, 5);
    EXPECT_TRUE(read->scroll_paused);
    // This page was never installed in the manager, so the test has to delete it itself.
    delete read;

    const std::string bytes(reinterpret_cast<const char *>(link.bytes()), static_cast<size_t>(link.size()));
    const struct {
        size_t length;
        int32_t user_id, headline, group;
        bool box;
    } cuts[] = {{0, -1, 0, -1, true}, {4, 5, 0, -1, false}, {8, 5, 3, -1, false}};
    for (const auto &c : cuts) {
        world_editor_record().boxes.clear();
        app_state.current_league_id = 3;
        PAGE_LINK cut;
        cut.page_id = LEAGUE_HOME_PAGE_ID;
        for (size_t i = 0; i < c.length; ++i)
            cut.put_uint8(static_cast<uint8_t>(bytes[i]));
        auto *page = dynamic_cast<LEAGUE_HOME_PAGE *>(create_page_from_link(manager, cut));
        ASSERT_NE(page, nullptr) << c.length;
        EXPECT_EQ(page->user_id, c.user_id) << c.length;
        EXPECT_EQ(page->selected_headline, c.headline) << c.length;
        EXPECT_EQ(page->standings_group, c.group) << c.length;
        EXPECT_EQ(app_state.current_league_id, c.box ? 3 : 5) << c.length;
        EXPECT_EQ(!world_editor_record().boxes.empty(), c.box) << c.length;
        delete page;
    }

    // A link whose league was deleted keeps the current league and builds.
    world_editor_record().boxes.clear();
    app_state.current_league_id = 3;
    LEAGUE_HOME_PAGE gone(manager);
    gone.user_id = 77;
    PAGE_LINK stale;
    stale.page_id = LEAGUE_HOME_PAGE_ID;
    gone.write_to_page_link(&stale);
    auto *page = dynamic_cast<LEAGUE_HOME_PAGE *>(create_page_from_link(manager, stale));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(app_state.current_league_id, 3);
    ASSERT_FALSE(world_editor_record().boxes.empty());
    EXPECT_EQ(world_editor_record().boxes.back(), "LEAGUE_HOME_PAGE::LEAGUE_HOME_PAGE - league of page link not found");
    // From here the page goes to the manager, so unlike the pages above it isn't deleted by the
    // test.
    page->install_content_page(1);
    manager->install_area_pages(AREA_CONTENT);
    frames();
    // The build replaces the unknown id 77 with the current league, so the page agrees with what
    // it shows.
    EXPECT_EQ(page->user_id, 3);
    EXPECT_EQ(page->main_title, "Alpha League Home Page");
}

TEST_F(LeagueHomePageTest, TheLeagueCommandOpensThatLeaguesPage)
{
    ASSERT_NE(global_command_link.open_league_home_page, nullptr);
    // An unknown league opens nothing and, as the next line checks, leaves the current league as
    // it was.
    EXPECT_EQ(global_command_link.open_league_home_page(nullptr, 99), PMC_NOTHING);
    EXPECT_EQ(app_state.current_league_id, 3);
    EXPECT_EQ(global_command_link.open_league_home_page(nullptr, 5), PMC_INSTALL_PAGES);
    // The command just prepares the page and answers PMC_INSTALL_PAGES; installing it is up to the
    // caller, here the test.
    manager->install_area_pages(AREA_CONTENT);
    frames();
    auto *page = dynamic_cast<LEAGUE_HOME_PAGE *>(area_page(manager, AREA_CONTENT));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->user_id, 5);
    EXPECT_EQ(page->main_title, "Beta League Home Page");
}

TEST_F(LeagueHomePageTest, TheProgramsLinksInstallTheLeaguePages)
{
    // SetUp has already installed the league pages, so they are taken out first. What is found
    // afterwards can come only from install_all_links().
    global_command_link.open_league_home_page = nullptr;
    register_page_constructor(LEAGUE_HOME_PAGE_ID, nullptr);
    install_all_links();
    EXPECT_NE(global_command_link.open_league_home_page, nullptr);
    EXPECT_TRUE(has_page_constructor(LEAGUE_HOME_PAGE_ID));
}

// The league news page's link as the page factory reads it.
std::vector<int32_t> &news_link_values()
{
    static std::vector<int32_t> values;
    return values;
}

WM_PAGE_BASE *record_news_link(PAGE_MANAGER *manager, PAGE_LINK &link)
{
    news_link_values().clear();
    link.swap_bytes = false;
    int32_t value = 0;
    // Reads to the end of the link, so the length can be checked along with the values.
    while (link.get_int32(&value))
        news_link_values().push_back(value);
    // The factory has to return a page, and which kind doesn't matter here, as the test looks at
    // the recorded values.
    return new LEAGUE_HOME_PAGE(manager);
}

TEST_F(LeagueHomePageTest, ReadMoreOpensTheNewsListingOnThatMessage)
{
    LEAGUE_HOME_PAGE *page = show();
    ASSERT_NE(page, nullptr);
    // No league news page registered: nothing opens.
    register_page_constructor(LEAGUE_NEWS_PAGE_ID, nullptr);
    EXPECT_EQ(page->handle_page(nullptr, LH_READ_MORE, 42), PMC_NOTHING);

    register_page_constructor(LEAGUE_NEWS_PAGE_ID, record_news_link);
    EXPECT_EQ(page->handle_page(nullptr, LH_READ_MORE, 42), PMC_INSTALL_PAGES);
    // TearDown doesn't clear this page id. It is taken out before the assertions, so a failed one
    // can't leave the recorder in place for later tests.
    register_page_constructor(LEAGUE_NEWS_PAGE_ID, nullptr);
    const std::vector<int32_t> &link = news_link_values();
    // League, tab 1 (the news listing), the message, no report, the first
    // filter, then the newspaper place and its back steps at 0.
    ASSERT_EQ(link.size(), 108u);
    EXPECT_EQ(std::vector<int32_t>(link.begin(), link.begin() + 5), (std::vector<int32_t>{3, 1, 42, 0, 2010}));
    // 5 leading values and 103 zeros account for all 108.
    EXPECT_EQ(std::count(link.begin() + 5, link.end(), 0), 103);
    // The action has left a new page waiting to be installed, so the request is completed before
    // the test ends.
    manager->install_area_pages(AREA_CONTENT);
}

}  // namespace
