// history_page_test.cpp - the league history page: its tabs and link, the
// champions' year, the player lists' rules, the record books' view with its
// ranks and scopes, clearing the books (and who may), and the champions
// with their cards.
#include "pages/league/history_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/league_history.h"
#include "model/leagues/record_book.h"
#include "model/people/coach.h"
#include "model/people/fielding_lines.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/teams/team_history.h"
#include "pages/league/league_home_page.h"
#include "pages/page_factory.h"
#include "platform/input.h"
#include "support/roster_player.h"
#include "support/screen_tree_report.h"
#include "support/world_editor_fixture.h"
#include "model/leagues/league_log_records.h"
#include "model/leagues/league_trans.h"
#include "ui/game/date_selector.h"
#include "ui/toolkit/text_edit.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/page_ids.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"

namespace {

// Drives the league history page through its tabs, commands and links, and reads the result mostly
// as text. SetUp fixes league 3 in the regular season of 2031, and many expected years and lists
// rest on that. A typical test fills records by hand, calls show to make and install a page, and
// searches the lines that tree returns. Commands sent straight to handle_page change the page's
// values at once, but the screen follows only after the area is marked changed and frames has run.
// Show a tab again after changing the data, as each call makes a new page.
class HistoryPageTest : public WorldEditorTest {
protected:
    void SetUp() override
    {
        WorldEditorTest::SetUp();
        league = database->get_league(3);
        league->season_year = 2031;
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        world().current_date.set_date(CALENDAR_MONTH(5), CALENDAR_YEAR(2031), CALENDAR_DAY(10));
        // New pages take their league from this value, so a test changes it to look at another
        // league and must set it before calling show.
        app_state.current_league_id = 3;
        install_league_pages();
    }
    // The page constructors and the online flag live outside the fixture, so they would carry over
    // into later tests. Registering nullptr takes the two page constructors out again, and this
    // runs before the base class tears down its world.
    void TearDown() override
    {
        world().online_league = 0;
        register_page_constructor(LEAGUE_HISTORY_PAGE_ID, nullptr);
        register_page_constructor(LEAGUE_HOME_PAGE_ID, nullptr);
        WorldEditorTest::TearDown();
    }
    // Makes the page, installs it in the content area and runs the frames that build it. The
    // result is looked up in that area instead of returning the new pointer, so callers get what
    // the manager really holds, or null if that is another kind of page.
    LEAGUE_HISTORY_PAGE *show(int32_t tab)
    {
        auto *page = new LEAGUE_HISTORY_PAGE(manager, tab);
        page->install_content_page(1);
        manager->install_area_pages(AREA_CONTENT);
        frames();
        return current();
    }
    LEAGUE_HISTORY_PAGE *current() { return dynamic_cast<LEAGUE_HISTORY_PAGE *>(area_page(manager, AREA_CONTENT)); }
    // Turns the page's panel into lines of text. Tests look for a text in it, and compare the
    // offsets of two texts to check which comes first.
    std::string tree(const LEAGUE_HISTORY_PAGE *page) const { return screen_tree_lines("t", page->panel_frame); }
    // The index counts in the order get_teams gives and is not a team id. PTRARRAY holds untyped
    // pointers, hence the cast.
    TEAM *team(int index) const
    {
        PTRARRAY teams;
        league->get_teams(&teams, true);
        return static_cast<TEAM *>(teams.get(index));
    }
    // Puts a record straight into a book, without playing a game. The list takes over the entry,
    // so nothing is left to free. No check is made that the player exists, which lets a test enter
    // an unknown id.
    void enter(RECORD_BOOK &book, RECORD_STATISTIC statistic, int slot, int32_t player_id, int32_t team_id, int16_t value)
    {
        auto entry = std::make_unique<RECORD_BOOK_ENTRY>();
        entry->player_id = player_id;
        entry->team_id = team_id;
        entry->value = value;
        entry->date = world().current_date;
        book.get_list(statistic, slot)->add(std::move(entry));
    }
    LEAGUE *league = nullptr;
};

TEST_F(HistoryPageTest, TheTabTreeAndThePageLinkKeepTheFiveValues)
{
    LEAGUE_HISTORY_PAGE *page = show(HISTORY_TAB_SINGLE_GAME_RECORDS);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->panel_frame, nullptr);
    EXPECT_EQ(page->page_title, "Alpha League History");
    // These three values differ from zero and from each other, so a value lost in the link or read
    // in the wrong order shows up below.
    page->records_scope = 1;
    page->records_game_type = 2;
    page->champions_year = 2029;
    PAGE_LINK link;
    link.page_id = LEAGUE_HISTORY_PAGE_ID;
    ASSERT_TRUE(page->write_to_page_link(&link));
    // Another league is made current before the link is read. Finding 3 again afterwards can
    // therefore only come from the link.
    app_state.current_league_id = 5;
    auto *read = dynamic_cast<LEAGUE_HISTORY_PAGE *>(create_page_from_link(manager, link));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->league_id, 3);
    EXPECT_EQ(read->tab_item_id, HISTORY_TAB_SINGLE_GAME_RECORDS);
    EXPECT_EQ(read->records_scope, 1);
    EXPECT_EQ(read->records_game_type, 2);
    EXPECT_EQ(read->champions_year, 2029);
    EXPECT_EQ(app_state.current_league_id, 3);   // the link's league is current
    EXPECT_TRUE(read->equal_values(page));
    // This page was never installed, so the manager does not own it and the test frees it.
    delete read;

    // Cut before the first and before the second value.
    for (int values = 0; values < 2; ++values) {
        PAGE_LINK cut;
        cut.page_id = LEAGUE_HISTORY_PAGE_ID;
        // The first round reads an empty link, the second one that holds the league id alone. In
        // both cases the tab value is absent and the tab falls back to 0.
        if (values > 0)
            cut.put_int32(3);
        auto *cut_page = dynamic_cast<LEAGUE_HISTORY_PAGE *>(create_page_from_link(manager, cut));
        ASSERT_NE(cut_page, nullptr);
        EXPECT_EQ(cut_page->tab_item_id, 0);
        delete cut_page;
    }
    // A league deleted since keeps the current one.
    PAGE_LINK gone;
    gone.page_id = LEAGUE_HISTORY_PAGE_ID;
    // The first value is the league id, and 77 names no league here. The other four only make the
    // link complete, so that the unknown league is the one thing wrong with it.
    for (int32_t value : {77, 1, 0, 0, 0})
        gone.put_int32(value);
    app_state.current_league_id = 5;
    delete create_page_from_link(manager, gone);
    EXPECT_EQ(app_state.current_league_id, 5);
    app_state.current_league_id = 3;

    // A tab click makes a new page with the settings back at their start.
    page = current();
    page->records_scope = 1;
    const int code = page->handle_page(page->panel_frame, HISTORY_TAB_COMMAND, HISTORY_TAB_CHAMPIONS);
    EXPECT_EQ(code, PMC_INSTALL_PAGES);
    // The tab command only asks for an installation, which these frames carry out. Any page
    // pointer from before must then be fetched again with current().
    frames();
    // Settings rebuild the same page object.
    page = current();
    // Here the same object stays in use: the new value can be read from the page right after the
    // command, with no new lookup.
    EXPECT_EQ(page->handle_page(nullptr, HISTORY_RECORDS_SCOPE, 13), PMC_REBUILD_PAGE);
    EXPECT_EQ(page->records_scope, 13);
    EXPECT_EQ(page->handle_page(nullptr, HISTORY_CHAMPIONS_YEAR, 2030), PMC_REBUILD_PAGE);
    EXPECT_EQ(page->champions_year, 2030);
    EXPECT_EQ(page->handle_page(nullptr, 99, 0), PMC_NOTHING);
}

TEST_F(HistoryPageTest, TheChampionsYearIsTheCurrentSeasonFromTheOffseasonOn)
{
    // In the regular season 2031 has no champion yet, so the page starts at 2031 - 1 = 2030. Once
    // the state is offseason, a new page starts at 2031 itself.
    EXPECT_EQ(show(HISTORY_TAB_CHAMPIONS)->champions_year, 2030);
    league->league_state = LEAGUE_STATE_OFFSEASON;
    EXPECT_EQ(show(HISTORY_TAB_CHAMPIONS)->champions_year, 2031);
}

TEST_F(HistoryPageTest, F1OpensTheHelpOfTheTabUnlessADialogIsOpen)
{
    LEAGUE_HISTORY_PAGE *page = show(HISTORY_TAB_SINGLE_GAME_RECORDS);
    // The record may already hold topics from building the page, and the comparison below expects
    // exactly one.
    world_editor_record().help_topics.clear();
    last_key = VK_F1;
    EXPECT_EQ(page->monitor(), PMC_NOTHING);
    EXPECT_EQ(world_editor_record().help_topics, (std::vector<int32_t>{LEAGUE_HISTORY_PAGE_ID}));
    EXPECT_EQ(world_editor_record().help_sub_topics, (std::vector<int32_t>{HISTORY_TAB_SINGLE_GAME_RECORDS}));
    page->handle_page(nullptr, HISTORY_CLEAR_RECORDS, 0);
    // The clear command opens its question as a dialog. With it on the stack F1 must add no topic,
    // so the count stays at 1.
    ASSERT_FALSE(wm_toolkit.dialog_stack.empty());
    last_key = VK_F1;
    page->monitor();
    EXPECT_EQ(world_editor_record().help_topics.size(), 1u);
}

TEST_F(HistoryPageTest, ThePlayerListsTakeTheirPlayers)
{
    TEAM *club = team(0);
    // The first four flags describe the player, the last three say which lists must take him.
    // Outsider is a Hall of Famer without statistics in this league, so only the retired list has
    // him. Gone meets every other condition, but being deleted keeps him out of all three.
    struct CASE {
        const char *name;
        bool retired, deleted, hall_of_fame, stats_here;
        bool sortable_hof, retired_list, all_list;
    } cases[] = {
        {"Active", false, false, false, true, false, false, true},
        {"Elsewhere", false, false, false, false, false, false, false},
        {"Retired", true, false, false, false, false, true, false},
        {"Veteran", true, false, false, true, false, true, true},
        {"Famer", true, false, true, true, true, true, true},
        {"Outsider", true, false, true, false, false, true, false},
        {"Gone", true, true, true, true, false, false, false},
    };
    for (const CASE &c : cases) {
        PLAYER *player = add_roster_player(*database, club, "Ray", c.name, 5);
        player->retired = c.retired;
        player->hall_of_fame = c.hall_of_fame;
        // One batting season in league 3 is enough to count as having played here. Without it a
        // player can appear only in the retired list, which does not ask for statistics.
        if (c.stats_here)
            player->batting_lines.add(season_line<BASIC_BATTING_STATS>(club->team_id, 3, 2030));
        if (c.deleted)
            player->deleted = 1;
    }
    // Collects surnames in the page's own order. The expected lists follow the table above, so the
    // comparison checks the order as well as the choice, and would also catch any other player of
    // the world slipping in.
    const auto listed = [&](int32_t tab) {
        std::vector<std::string> names;
        LEAGUE_HISTORY_PAGE *page = show(tab);
        for (int32_t i = 0; i < page->player_list.count(); ++i)
            names.push_back(static_cast<PLAYER *>(page->player_list.get(i))->get_last_name());
        return names;
    };
    std::vector<std::string> hof, retired, all;
    for (const CASE &c : cases) {
        if (c.sortable_hof)
            hof.push_back(c.name);
        if (c.retired_list)
            retired.push_back(c.name);
        if (c.all_list)
            all.push_back(c.name);
    }
    EXPECT_EQ(listed(HISTORY_TAB_SORTABLE_HOF), hof);
    EXPECT_EQ(listed(HISTORY_TAB_RETIRED), retired);
    EXPECT_EQ(listed(HISTORY_TAB_ALL_PLAYERS), all);
}

TEST_F(HistoryPageTest, RecordsRankEqualValuesAlikeAndShowTheChosenBook)
{
    // Ranks: equal values share a number, the next takes the next one.
    int32_t previous = 0;
    // The caller carries both variables from one call to the next. Starting them at 0 gives the
    // first value, 4, rank 1, and a new list needs them at 0 again.
    int rank = 0;
    std::vector<int> ranks;
    for (int32_t value : {4, 4, 3, 3, 1})
        ranks.push_back(history_record_rank(value, &previous, &rank));
    EXPECT_EQ(ranks, (std::vector<int>{1, 1, 2, 2, 3}));

    TEAM *club = team(0);
    PLAYER *slugger = add_roster_player(*database, club, "Ray", "Slugger", 9);
    enter(league->record_books[0], RECORD_STATISTIC::HOME_RUNS, RECORD_SLOT_REGULAR, slugger->player_id, club->team_id, 4);
    // This entry ties with the one before, but its id belongs to no player added here. The page
    // must still build its tables around it.
    enter(league->record_books[0], RECORD_STATISTIC::HOME_RUNS, RECORD_SLOT_REGULAR, 9999, club->team_id, 4);
    enter(league->record_books[0], RECORD_STATISTIC::HOME_RUNS, RECORD_SLOT_REGULAR, slugger->player_id, club->team_id, 3);
    // This record differs in book, statistic and slot from those above, so it belongs to the
    // team's playoff view and not to the view shown first.
    enter(club->record_book, RECORD_STATISTIC::HITS, RECORD_SLOT_PLAYOFF, slugger->player_id, club->team_id, 5);

    LEAGUE_HISTORY_PAGE *page = show(HISTORY_TAB_SINGLE_GAME_RECORDS);
    EXPECT_EQ(page->records_grids, 12);
    std::string shown = tree(page);
    const std::string sub_league = std::string(league->get_sub_league(0)->name.c_str()) + " Records";
    EXPECT_NE(shown.find(sub_league), std::string::npos);
    EXPECT_NE(shown.find("Type: Regular Season Games"), std::string::npos);
    EXPECT_NE(shown.find("R. Slugger"), std::string::npos);
    EXPECT_NE(shown.find("CLEAR RECORDS"), std::string::npos);

    // A team's book for playoff games, captioned with its nickname.
    page->handle_page(nullptr, HISTORY_RECORDS_SCOPE, club->team_id + 10);
    page->handle_page(nullptr, HISTORY_RECORDS_GAME_TYPE, RECORD_SLOT_PLAYOFF);
    // The results of the two commands were dropped here, so nothing has asked for a rebuild yet.
    // Marking the area and running the frames does it, and current() then gives the page as
    // rebuilt.
    manager->mark_area_changed(AREA_CONTENT);
    frames();
    shown = tree(current());
    EXPECT_NE(shown.find(std::string(database->get_team_name(club->team_id, true).c_str()) + " Records"),
              std::string::npos);
    EXPECT_NE(shown.find("Type: Playoff Games"), std::string::npos);
    // A team's scope is its id plus 10, which keeps it apart from the small numbers used for the
    // sub leagues. Team 3, for example, has scope 13.
    EXPECT_EQ(history_records_book(*league, club->team_id + 10), &club->record_book);
    // Scopes no menu gives name no book (a damaged link): empty tables.
    for (int32_t scope : {2, 5, 10, 9999})
        EXPECT_EQ(history_records_book(*league, scope), nullptr) << scope;
    // Scope 1 is the second sub league. League 3 has one, but league 5 does not, so the same
    // number names no book there.
    EXPECT_EQ(history_records_book(*database->get_league(5), 1), nullptr);   // one sub league
}

TEST_F(HistoryPageTest, ClearingTheRecordsAsksFirstAndInAnOnlineLeagueNeedsTheCommissioner)
{
    TEAM *club = team(0);
    PTRARRAY other_teams;
    database->get_league(5)->get_teams(&other_teams, true);
    TEAM *other = static_cast<TEAM *>(other_teams.get(0));
    // Puts one entry in each of four books: those of both sub leagues, that of a team in this
    // league, and that of a team in league 5. The last one must survive the clearing.
    const auto fill = [&] {
        enter(league->record_books[0], RECORD_STATISTIC::HITS, 0, 1, club->team_id, 4);
        enter(league->record_books[1], RECORD_STATISTIC::HITS, 0, 1, club->team_id, 4);
        enter(club->record_book, RECORD_STATISTIC::HITS, 0, 1, club->team_id, 4);
        enter(other->record_book, RECORD_STATISTIC::HITS, 0, 1, other->team_id, 4);
    };
    const auto entries = [&](RECORD_BOOK &book) { return book.get_list(RECORD_STATISTIC::HITS, 0)->count(); };
    fill();
    LEAGUE_HISTORY_PAGE *page = show(HISTORY_TAB_SINGLE_GAME_RECORDS);
    EXPECT_EQ(page->handle_page(nullptr, HISTORY_CLEAR_RECORDS, 0), PMC_NOTHING);
    EXPECT_FALSE(wm_toolkit.dialog_stack.empty());   // the question
    EXPECT_EQ(entries(league->record_books[0]), 1);  // nothing yet
    // The confirmation is sent directly, so its result, which asks to close the dialog, is not
    // acted on. That is why the test takes the open dialogs off the stack itself further down.
    EXPECT_EQ(page->handle_page(nullptr, HISTORY_CLEAR_RECORDS_OK, 0), PMC_REMOVE_FROM_DIALOG_STACK);
    EXPECT_EQ(entries(league->record_books[0]), 0);
    EXPECT_EQ(entries(league->record_books[1]), 0);
    EXPECT_EQ(entries(club->record_book), 0);
    EXPECT_EQ(entries(other->record_book), 1);   // another league's

    // Online, shared books: only the commissioner sees the button and may.
    while (!wm_toolkit.dialog_stack.empty())
        remove_dialog_from_screen(nullptr, wm_toolkit.dialog_stack.back(), true);
    // The first clearing emptied this league's books, so they need an entry again for the refusal
    // to be visible.
    fill();
    world().online_league = 1;
    add_manager(false);
    page = show(HISTORY_TAB_SINGLE_GAME_RECORDS);
    EXPECT_EQ(tree(page).find("CLEAR RECORDS"), std::string::npos);
    // The missing button alone would not stop this command, as it reaches the page directly. The
    // entry is still there afterwards, so the page checks the manager's rights when it carries out
    // the command too.
    page->handle_page(nullptr, HISTORY_CLEAR_RECORDS_OK, 0);
    EXPECT_EQ(entries(league->record_books[0]), 1);
    add_manager(true);
    page = show(HISTORY_TAB_SINGLE_GAME_RECORDS);
    EXPECT_NE(tree(page).find("CLEAR RECORDS"), std::string::npos);
    page->handle_page(nullptr, HISTORY_CLEAR_RECORDS_OK, 0);
    EXPECT_EQ(entries(league->record_books[0]), 0);
}

TEST_F(HistoryPageTest, ChampionsShowTheBannerTheManagerAndTwoCardColumns)
{
    // The first season: no year to choose, no champion.
    std::string shown = tree(show(HISTORY_TAB_CHAMPIONS));
    EXPECT_NE(shown.find("No champions yet!"), std::string::npos);
    EXPECT_NE(shown.find("Select Year"), std::string::npos);

    TEAM *club = team(0);
    // Both years name a winner, but only 2030 gets a season row for the team below. That leaves
    // 2028 as the year with a champion and nothing to show about him.
    for (int32_t year : {2028, 2030}) {
        auto history = std::make_unique<LEAGUE_HISTORY>();
        history->year = year;
        history->winner = club->team_id;
        league->histories.add(std::move(history));
    }
    // The banner takes its title from the name of the last round. With max_round 1 that is
    // round_names[1], giving "2030 World Series Winners".
    league->max_round = 1;
    league->round_names[1].set("World Series");
    auto season = std::make_unique<TEAM_HISTORY>();
    season->year = 2030;
    season->team_id = club->team_id;
    season->w = 100;
    season->l = 62;
    // 100 / 162 is about 0.6173, shown as ".617".
    season->pct = 100.0 / 162;
    season->season_score = 88;
    // The names are out of order on purpose: the cards must come as Avila, Brooks, Cortez.
    // Position 4 reads "2B" on the card.
    const char *const hitters[] = {"Cortez", "Avila", "Brooks"};
    for (const char *name : hitters)
        season->roster_ids.push_back(add_roster_player(*database, club, "Tom", name, 4)->player_id);
    PLAYER *pitcher = add_roster_player(*database, club, "Sam", "Hale", 1);
    season->roster_ids.push_back(pitcher->player_id);
    season->roster_ids.push_back(9999);   // gone: skipped
    club->history.add(std::move(season));

    LEAGUE_HISTORY_PAGE *page = show(HISTORY_TAB_CHAMPIONS);
    EXPECT_EQ(page->champions_year, 2030);
    shown = tree(page);
    EXPECT_NE(shown.find("2030 World Series Winners"), std::string::npos);
    EXPECT_NE(shown.find("Record: 100 Wins, 62 Losses, .617 PCT"), std::string::npos);
    EXPECT_NE(shown.find("Season Score: 88 out of 100"), std::string::npos);
    EXPECT_EQ(shown.find("Manager"), std::string::npos);   // manager id 0: no card
    // Hitters by name in one column, the pitcher beside the first.
    const size_t avila = shown.find("2B Tom Avila"), brooks = shown.find("2B Tom Brooks"),
                 cortez = shown.find("2B Tom Cortez"), hale = shown.find("P Sam Hale");
    ASSERT_NE(avila, std::string::npos);
    ASSERT_NE(hale, std::string::npos);
    // The text runs across the two columns row by row. Avila and the pitcher Hale share the first
    // row, so Hale stands before Brooks although the hitters have their own column.
    EXPECT_LT(avila, hale);
    EXPECT_LT(hale, brooks);
    EXPECT_LT(brooks, cortez);
    EXPECT_NE(shown.find("ERA"), std::string::npos);
    EXPECT_NE(shown.find("OPS"), std::string::npos);

    // A year without a history record is no menu item; a year with a record
    // but no season row of the champion shows the menu alone.
    page->handle_page(nullptr, HISTORY_CHAMPIONS_YEAR, 2028);
    manager->mark_area_changed(AREA_CONTENT);
    frames();
    shown = tree(current());
    // Neither text may appear: the banner needs the team's season, and the "no champions" line
    // would be untrue since 2028 has a winner.
    EXPECT_EQ(shown.find("Winners"), std::string::npos);
    EXPECT_EQ(shown.find("No champions yet!"), std::string::npos);
}

TEST_F(HistoryPageTest, AChampionsCardShowsTheHittersMostPlayedPositionForTheTeam)
{
    TEAM *club = team(0), *rival = team(1);
    PLAYER *hitter = add_roster_player(*database, club, "Ed", "Utility", 4);
    // Adds one fielding line for 2030 in league 3, so that only team, position and games vary
    // between the cases. The order of the calls matters, because it decides between equal numbers
    // of games.
    const auto line = [&](int32_t team_id, int16_t position, int16_t games) {
        auto made = std::make_unique<BASIC_FIELDING_STATS>();
        made->year = 2030;
        made->team_id = team_id;
        made->league_id = 3;
        made->level_id = 1;
        made->position = position;
        made->g = games;
        hitter->fielding_lines.add(std::move(made));
    };
    EXPECT_EQ(champion_card_position(*hitter, 2030, club->team_id), 4);   // no games: his own
    line(club->team_id, 6, 30);
    line(club->team_id, 4, 30);
    // With 90 games this would win easily if lines of other teams counted. It is passed over, and
    // the choice stays between the two lines of 30.
    line(rival->team_id, 8, 90);
    EXPECT_EQ(champion_card_position(*hitter, 2030, club->team_id), 6);   // the first of equals
    // One game more than the others is enough: 31 at position 5 beats both 30s, though it was
    // added last.
    line(club->team_id, 5, 31);
    EXPECT_EQ(champion_card_position(*hitter, 2030, club->team_id), 5);
    PLAYER *pitcher = add_roster_player(*database, club, "Sam", "Arm", 1);
    // The pitcher has no fielding lines at all and gets his own position, 1.
    EXPECT_EQ(champion_card_position(*pitcher, 2030, club->team_id), 1);
}

TEST(HistoryMilestones, TheTestIsStrictOnBothSides)
{
    // The milestone is the next multiple of the step, not the threshold plus the step: 271 with
    // step 100 leads to 300, which is 29 away and under the limit of 30. At 270 exactly 30 are
    // needed, which is no longer under it. A total equal to the threshold is refused before the
    // distance matters.
    struct CASE {
        int32_t total, threshold, step, distance;
        bool listed;
        int32_t milestone, needs;
    } cases[] = {
        {1500, 1500, 500, 200, false, 0, 0},   // not above the threshold
        {1799, 1500, 500, 200, false, 0, 0},   // needs 201
        {1800, 1500, 500, 200, false, 0, 0},   // needs 200
        {1801, 1500, 500, 200, true, 2000, 199},
        {100, 100, 50, 20, false, 0, 0},
        {131, 100, 50, 20, true, 150, 19},
        {271, 250, 100, 30, true, 300, 29},
        {270, 250, 100, 30, false, 0, 0},
    };
    for (const CASE &c : cases) {
        int32_t milestone = 0, needs = 0;
        EXPECT_EQ(history_milestone_due(c.total, c.threshold, c.step, c.distance, &milestone, &needs), c.listed)
            << c.total;
        // The two results are checked only when the player is listed, so the test promises nothing
        // about them after a refusal.
        if (c.listed) {
            EXPECT_EQ(milestone, c.milestone) << c.total;
            EXPECT_EQ(needs, c.needs) << c.total;
        }
    }
}

TEST_F(HistoryPageTest, TheHallOfFameListsEachKindByNameWithTheLeaguesTotals)
{
    // With nobody inducted the page still builds and counts 0, so an empty list needs no special
    // care from the caller.
    std::string shown = tree(show(HISTORY_TAB_HOF_PLAYERS));
    EXPECT_NE(shown.find("0 Position Players inducted"), std::string::npos);
    TEAM *club = team(0);
    PTRARRAY other_teams;
    database->get_league(5)->get_teams(&other_teams, true);
    // Makes a retired member with a 2010 season in league 3 and, if hits_elsewhere is not 0, a
    // 2011 season in league 5. The second season makes him a member in the other league's list
    // too.
    const auto member = [&](const char *last, uint8_t position, int hits_here, int hits_elsewhere) {
        PLAYER *player = add_roster_player(*database, club, "Hal", last, position);
        player->retired = 1;
        player->hall_of_fame = 1;
        player->inducted = 2020;
        auto line = season_line<BASIC_BATTING_STATS>(club->team_id, 3, 2010);
        line->h = static_cast<int16_t>(hits_here);
        line->ab = 500;
        player->batting_lines.add(std::move(line));
        if (hits_elsewhere) {
            auto other = season_line<BASIC_BATTING_STATS>(static_cast<TEAM *>(other_teams.get(0))->team_id, 5, 2011);
            other->h = static_cast<int16_t>(hits_elsewhere);
            player->batting_lines.add(std::move(other));
        }
        return player;
    };
    // Zeller is added before Abbott, so finding Abbott first shows that the page sorts by name.
    member("Zeller", 5, 150, 0);
    member("Abbott", 6, 123, 77);
    member("Miller", 1, 40, 0);   // a pitcher: the other table only
    shown = tree(show(HISTORY_TAB_HOF_PLAYERS));
    const size_t abbott = shown.find("Hal Abbott"), zeller = shown.find("Hal Zeller");
    ASSERT_NE(abbott, std::string::npos);
    EXPECT_LT(abbott, zeller);
    EXPECT_EQ(shown.find("Hal Miller"), std::string::npos);
    // The blank before and the line break after pin down the end of a line, so 123 inside a longer
    // number would not match. Abbott's 123 and 77 add up to 200, which would appear if both
    // leagues were counted.
    EXPECT_NE(shown.find(" 123\n"), std::string::npos);   // this league's hits only
    EXPECT_EQ(shown.find(" 200\n"), std::string::npos);
    EXPECT_NE(shown.find("2 Position Players inducted"), std::string::npos);
    shown = tree(show(HISTORY_TAB_HOF_PITCHERS));
    EXPECT_NE(shown.find("Hal Miller"), std::string::npos);
    EXPECT_NE(shown.find("1 Pitchers inducted"), std::string::npos);
    // Only Abbott has a season in league 5, so the same Hall of Fame gives one player there, with
    // his 77 hits.
    app_state.current_league_id = 5;
    shown = tree(show(HISTORY_TAB_HOF_PLAYERS));
    EXPECT_NE(shown.find("Hal Abbott"), std::string::npos);
    EXPECT_NE(shown.find(" 77\n"), std::string::npos);
    EXPECT_NE(shown.find("1 Position Players inducted"), std::string::npos);
    app_state.current_league_id = 3;
}

TEST_F(HistoryPageTest, RecentlyRetiredFollowTheLogGroupedByTheirLastTeam)
{
    TEAM *first = team(0), *second = team(1);
    // Makes a player whose last organization is the given team and adds the log entry for his
    // retirement. The log is what puts him in the list, and the organization decides his group.
    const auto retiree = [&](const char *last, TEAM *club, uint8_t position) {
        PLAYER *player = add_roster_player(*database, club, "Ed", last, position);
        player->last_organization_id = club->team_id;
        player->retirement_year = 2030;
        auto move = std::make_unique<LEAGUE_TRANS>();
        move->trans_type = 6;
        move->player_id = player->player_id;
        league->transactions.add(std::move(move));
        return player;
    };
    // With no such entry in the log yet, the list is empty.
    EXPECT_EQ(show(HISTORY_TAB_RECENTLY_RETIRED)->player_list.count(), 0);
    PLAYER *arm = retiree("Young", first, 1);
    auto batting = season_line<BASIC_BATTING_STATS>(first->team_id, 3, 2030);
    // The pitcher has both kinds of line for 2030, 12 games as a batter and 33 as a pitcher. The
    // row shows one number, the larger, and does not add them to 45.
    batting->g = 12;
    arm->batting_lines.add(std::move(batting));
    auto pitching = season_line<BASIC_PITCHING_STATS>(first->team_id, 3, 2030);
    pitching->g = 33;
    arm->pitching_lines.add(std::move(pitching));
    retiree("Baker", second, 5);
    PLAYER *twice = retiree("Adams", first, 4);
    auto back = std::make_unique<LEAGUE_TRANS>();
    back->trans_type = 6;
    back->player_id = twice->player_id;
    league->transactions.add(std::move(back));
    // An entry of another type for a player already listed. It must not give Young a second row,
    // while the repeated retirement of Adams does give him one.
    auto other = std::make_unique<LEAGUE_TRANS>();
    other->trans_type = 2;
    other->player_id = arm->player_id;
    league->transactions.add(std::move(other));

    LEAGUE_HISTORY_PAGE *page = show(HISTORY_TAB_RECENTLY_RETIRED);
    std::vector<std::string> names;
    for (int32_t i = 0; i < page->player_list.count(); ++i)
        names.push_back(static_cast<PLAYER *>(page->player_list.get(i))->get_last_name());
    // The larger team id first, then by name; two retirements, two rows.
    const bool second_first = second->team_id > first->team_id;
    const std::vector<std::string> firsts = {"Adams", "Adams", "Young"};
    // The test does not assume which of the two teams has the larger id, so it builds the expected
    // order for either case: Baker before the three names, or after them.
    std::vector<std::string> expected = second_first ? std::vector<std::string>{"Baker"} : firsts;
    for (const std::string &name : second_first ? firsts : std::vector<std::string>{"Baker"})
        expected.push_back(name);
    EXPECT_EQ(names, expected);
    EXPECT_NE(tree(page).find(" 33\n"), std::string::npos);   // the larger games count
}

TEST_F(HistoryPageTest, TheMilestoneWatchListsActivePlayersNearARoundTotal)
{
    TEAM *club = team(0);
    const auto hitter = [&](const char *last, int hits, bool retired) {
        PLAYER *player = add_roster_player(*database, club, "Lou", last, 7);
        auto line = season_line<BASIC_BATTING_STATS>(club->team_id, 3, 2030);
        line->h = static_cast<int16_t>(hits);
        player->batting_lines.add(std::move(line));
        // The active list holds those not retired.
        player->retired = retired;
        // The active list is kept apart from the retired flag, so a test must bring both into
        // line. Taking the player out first, even if he is not there, keeps him from standing in
        // it twice.
        auto &active = database->active_players;
        active.erase(std::remove(active.begin(), active.end(), player), active.end());
        if (!retired)
            active.push_back(player);
        return player;
    };
    // Hits are watched above 1500 in steps of 500. Close needs 2000 - 1801 = 199 and is listed,
    // Short needs 201 and is not. Gone needs only 50, but is retired.
    hitter("Close", 1801, false);
    hitter("Short", 1799, false);
    hitter("Gone", 1950, true);
    const std::string shown = tree(show(HISTORY_TAB_MILESTONE_HITTERS));
    EXPECT_NE(shown.find("Milestone Hits... (Players within 200 Hits are listed)"), std::string::npos);
    EXPECT_NE(shown.find("Lou Close"), std::string::npos);
    EXPECT_NE(shown.find("2000 Hits"), std::string::npos);
    EXPECT_NE(shown.find("199 Hits"), std::string::npos);
    EXPECT_EQ(shown.find("Lou Short"), std::string::npos);
    EXPECT_EQ(shown.find("Lou Gone"), std::string::npos);
    EXPECT_NE(shown.find("Milestone Stolen Bases... (Players within 50 SB are listed)"), std::string::npos);
    EXPECT_NE(tree(show(HISTORY_TAB_MILESTONE_PITCHERS)).find("Milestone Games..."), std::string::npos);
}

TEST_F(HistoryPageTest, EvolutionNotesAreAddedDatedRewrittenAndDeleted)
{
    LEAGUE_HISTORY_PAGE *page = show(HISTORY_TAB_EVOLUTION);
    std::string shown = tree(page);
    EXPECT_NE(shown.find("Add New Entry"), std::string::npos);
    EXPECT_NE(shown.find("Description"), std::string::npos);
    // Adding needs no input: the note gets a standard text and the current date of the world, and
    // the user changes both afterwards.
    page->handle_page(nullptr, HISTORY_NOTE_ADD, 0);
    ASSERT_EQ(league->league_notes.count(), 1);
    EXPECT_STREQ(league->league_notes.get(0)->description.c_str(), "Enter Description...");
    EXPECT_TRUE(league->league_notes.get(0)->date.same_day(world().current_date));
    frames();
    page = current();
    shown = tree(page);
    EXPECT_NE(shown.find("Enter Description..."), std::string::npos);

    // The description follows the edit, at most 500 characters.
    WM_TEXT_EDIT edit(HISTORY_NOTE_TEXT, nullptr, nullptr, 0, 0, 100, 600, std::string(520, 'x').c_str(), 0);
    // The page reads the new text from the control passed as sender, while the last argument is
    // the index of the note, here 0. Of the 520 characters given, 500 are kept.
    page->handle_page(&edit, HISTORY_NOTE_TEXT, 0);
    EXPECT_EQ(std::string(league->league_notes.get(0)->description.c_str()).size(), 500u);
    // The date follows the picker; the list is sorted at the next build.
    CALENDAR_DATE old_day;
    old_day.set_date(CALENDAR_MONTH(3), CALENDAR_YEAR(1950), CALENDAR_DAY(2));
    DATE_SELECTOR picker(page_owner_callback, HISTORY_NOTE_DATE, 328, 20, old_day, 1900, 2000, "DIALOG", 0);
    // The date works the same way, read from the picker for note 0. The handler changes the date
    // but does not move the note.
    page->handle_page(&picker, HISTORY_NOTE_DATE, 0);
    EXPECT_EQ(league->league_notes.get(0)->date.year, 1950);
    league->add_dated_note("Expansion to twelve teams", 1, 2);
    // Sorting changes the indexes: the new note takes place 0 and the one dated 1950 moves to 1.
    // Commands that name a note by index mean its place in this order.
    sort_league_notes_newest_first(*league);
    EXPECT_STREQ(league->league_notes.get(0)->description.c_str(), "Expansion to twelve teams");
    // An index naming no note does nothing; Delete removes that note.
    page->handle_page(nullptr, HISTORY_NOTE_DELETE, 7);
    EXPECT_EQ(league->league_notes.count(), 2);
    // Index 0 now means the expansion note, so the one left must be that of 1950.
    page->handle_page(nullptr, HISTORY_NOTE_DELETE, 0);
    ASSERT_EQ(league->league_notes.count(), 1);
    EXPECT_EQ(league->league_notes.get(0)->date.year, 1950);
}

}  // namespace
