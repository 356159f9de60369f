// offseason_views_test.cpp - the transactions page's offseason views on the
// league played into its offseason: the center's market by demand, its news
// of the last month and recent signings, the summary's gains and losses
// with their WAR and the ranking, the historical transactions list, the
// scouts sent from the page, and the texts these views are built from.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/league_log_records.h"
#include "model/leagues/league_trans.h"
#include "model/leagues/season_events.h"
#include "model/people/coach.h"
#include "model/people/coach_task.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/people/player_comparisons.h"
#include "model/people/player_rating_comparisons.h"
#include "model/ratings/scouting_assignments.h"
#include "model/teams/team.h"
#include "model/teams/team_history.h"
#include "model/world/database.h"
#include "model/world/league_event.h"
#include "model/world/mail_message.h"
#include "model/world/world.h"
#include "news/mail/mailbox_queries.h"
#include "pages/page_factory.h"
#include "pages/transactions/free_agent_demands.h"
#include "pages/transactions/offseason_views.h"
#include "pages/transactions/trade_texts.h"
#include "pages/transactions/transactions_page.h"
#include "panels/widgets/trading_card.h"
#include "platform/linked_list.h"
#include "support/game_dialog_fixture.h"
#include "support/offseason_league.h"
#include "support/report_templates.h"
#include "support/source_data.h"
#include "ui/game/dialog_base.h"
#include "ui/game/fit_text.h"
#include "ui/game/message_box.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/hyper_text.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_ids.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/floating_menu.h"
#include "ui/toolkit/widget_drawing.h"
#include "utilities/number_text.h"
#include "utilities/date_text.h"

namespace {

// Sets up a league already in its offseason for each test and checks the transactions page from
// two sides: the free functions that build its views, and the texts and cards on the page once it
// is shown. A typical test changes the league, the world or a coach in place, calls such a
// function or show(), then compares what texts_of() or count_of() gathers from the widget tree.
// The dialog stack, the skin, the registered page constructor and the demand hook are global, so
// they have to be put back. The league itself belongs to the fixture and is built anew for each
// test, so many tests leave their changes to it behind.
class OffseasonViewsTest : public GAME_DIALOG_TEST {
protected:
    void SetUp() override
    {
        GAME_DIALOG_TEST::SetUp();
        show_default_skin_on_screen(1280, 800);
        link_shipped_data(home.path() + "/installed");
        report_templates::install_shipped_templates();
        fixture = std::make_unique<OFFSEASON_LEAGUE>();
        // A fatal failure here ends SetUp and makes the test framework skip the test body, so the
        // tests use fixture->team and fixture->league without checking them again. TearDown still
        // runs after such a failure.
        ASSERT_TRUE(fixture->made) << fixture->error;
        reset_transactions_state();
        install_transactions_pages();
    }
    // Takes things down in dependency order: open dialogs go while the league and the skin still
    // exist, then the page constructor is unregistered, then the league is freed, and the skin
    // goes before the base class cleans up.
    void TearDown() override
    {
        // The topmost dialog is read afresh on each pass, and the loop ends only because each
        // removal shortens the stack.
        while (!wm_toolkit.dialog_stack.empty())
            remove_dialog_from_screen(nullptr, wm_toolkit.dialog_stack.back(), true);
        register_page_constructor(TRANSACTIONS_PAGE_ID, nullptr);
        fixture.reset();
        free_current_skin();
        GAME_DIALOG_TEST::TearDown();
    }

    DATABASE &database() { return *fixture->database; }
    WORLD &world() { return *fixture->database->world; }
    LEAGUE &league() { return *fixture->league; }
    // Works on a copy, so the world's own date stays put. A negative count gives a date ahead:
    // days_ago(-20) is twenty days from now, which the filing tests use for events still to come.
    CALENDAR_DATE days_ago(int days)
    {
        CALENDAR_DATE date = world().current_date;
        date.subtract_days(days);
        return date;
    }

    // Runs the manager and then the message queue, once per frame. Installing a page or sending it
    // a command is followed by this call before a test reads the screen.
    void frames(int count = 2)
    {
        for (int i = 0; i < count; ++i) {
            manager->frame();
            pump_messages();
        }
    }
    // Installs a new page for the tab in the content area and lets it draw. The pointer returned
    // is looked up again from the area, not the one made here, and is null if the area ends up
    // holding another kind of page, so callers assert on it.
    LEAGUE_TRANSACTIONS_PAGE *show(int32_t tab)
    {
        auto *page = new LEAGUE_TRANSACTIONS_PAGE(manager, tab, 0, 0);
        page->install_content_page(1);
        manager->install_area_pages(AREA_CONTENT);
        frames();
        return dynamic_cast<LEAGUE_TRANSACTIONS_PAGE *>(area_page(manager, AREA_CONTENT));
    }
    // Gives an empty string for no dialog, for a top dialog that is not a message box and for a
    // box without text. A test can therefore expect "" to say that a command opened no message
    // box.
    static std::string top_box_text()
    {
        auto *box = wm_toolkit.dialog_stack.empty() ? nullptr : dynamic_cast<MESSAGE_BOX *>(wm_toolkit.dialog_stack.back());
        return box && box->message_label() && box->message_label()->get_text() ? box->message_label()->get_text() : "";
    }
    // Removes the boxes without pressing any of their buttons, so a question that was asked stays
    // unanswered. The scouting test counts on this and sends the confirming command itself.
    static void close_boxes()
    {
        while (!wm_toolkit.dialog_stack.empty())
            remove_dialog_from_screen(nullptr, wm_toolkit.dialog_stack.back(), true);
    }

    // Every text under the object, grid rows out of view included, one a line.
    static void collect_texts(const WM_SCREEN_OBJECT *object, std::vector<std::string> *texts)
    {
        // An object adds at most one text of its own, by the first kind that fits. Its children
        // are walked in any case, so a label inside a button is gathered as well.
        if (const auto *label = dynamic_cast<const WM_SCRIPT *>(object); label && label->get_text())
            texts->push_back(label->get_text());
        else if (const auto *button = dynamic_cast<const WM_BUTTON *>(object))
            texts->push_back(button->get_caption());
        else if (const auto *block = dynamic_cast<const HYPER_TEXT_BASE *>(object))
            texts->push_back(block->tagged().shown_text());
        for (LLIST_NODE *node = object->child_list().first; node; node = node->next)
            collect_texts(static_cast<const WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node)), texts);
        // Cells are fetched by row and column instead of from the child list, and empty cells are
        // skipped. Tests that expect exact counts, such as three dates for three records, need
        // each cell to be reached by one of the two walks and not by both.
        if (const auto *grid = dynamic_cast<const WM_GRID *>(object))
            for (int row = 0; row < grid->get_row_count(); ++row)
                for (int column = 0; column < grid->get_row_cell_count(row); ++column)
                    if (const WM_SCREEN_OBJECT *cell = grid->get_cell_object(row, column))
                        collect_texts(cell, texts);
        // A menu's items wait in its popup.
        if (const auto *menu = dynamic_cast<const WM_MENU *>(object); menu && menu->get_popup())
            collect_texts(menu->get_popup(), texts);
    }
    // A null object gives an empty list, so a missing widget looks the same as one without texts.
    // Expectations that a text is absent pass in both cases.
    static std::vector<std::string> texts_of(const WM_SCREEN_OBJECT *object)
    {
        std::vector<std::string> texts;
        if (object)
            collect_texts(object, &texts);
        return texts;
    }
    // Compares whole texts, not parts of them. Where only the beginning is known, as with a
    // sentence that ends in a date, the tests compare the start with rfind(start, 0) instead.
    static bool holds(const std::vector<std::string> &texts, const std::string &text)
    {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    // Counts the object itself and what lies below it, with derived types included because the
    // test is a dynamic cast. It takes the same path as collect_texts but leaves out menu popups,
    // and the object must not be null.
    template <typename KIND> static int count_of(const WM_SCREEN_OBJECT *object)
    {
        int count = dynamic_cast<const KIND *>(object) ? 1 : 0;
        for (LLIST_NODE *node = object->child_list().first; node; node = node->next)
            count += count_of<KIND>(static_cast<const WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node)));
        if (const auto *grid = dynamic_cast<const WM_GRID *>(object))
            for (int row = 0; row < grid->get_row_count(); ++row)
                for (int column = 0; column < grid->get_row_cell_count(row); ++column)
                    if (const WM_SCREEN_OBJECT *cell = grid->get_cell_object(row, column))
                        count += count_of<KIND>(cell);
        return count;
    }

    // The filing events of every league done, so the market is the current one.
    void file_everywhere()
    {
        // An open filing event makes find_offseason_market describe the upcoming market, even when
        // it belongs to another league, so the events of all leagues are marked and not just this
        // one's. They stay in the list, flagged as over.
        for (int32_t i = 0; i < world().league_events.count(); ++i)
            if (LEAGUE_EVENT *event = world().league_events.get(i); event && event->type == LE_FREE_AGENCY_FILING)
                event->event_over = 1;
    }
    // The first entry of the league's log of that kind since the offseason
    // began whose teams are both of the league.
    const LEAGUE_TRANS *first_move(uint8_t kind)
    {
        // The start date is taken from the fixture's team and applied to entries of all teams in
        // this league's log.
        const CALENDAR_DATE since = world().get_team_offseason_start(fixture->team->team_id);
        for (int32_t i = 0; i < league().transactions.count(); ++i) {
            const LEAGUE_TRANS *entry = league().transactions.get(i);
            // The player and the first team must still be found in the database, since callers
            // dereference both. The second team is required only for a trade (kind 1), as a
            // retirement or a move to free agency needs no other team.
            if (entry->trans_type == kind && !entry->date.is_before(since) && database().get_player(entry->player_id)
                && database().get_team(entry->team_id)
                && (kind != 1 || database().get_team(entry->other_team_id)))
                return entry;
        }
        return nullptr;
    }
    // Copies the route and the WAR of the first move that names the player. When he is not listed,
    // both outputs keep their old values, so callers assert on the result before reading them.
    static bool moves_name(const std::vector<OFFSEASON_MOVE> &moves, const PLAYER *player, std::string *via,
                           double *war)
    {
        for (const OFFSEASON_MOVE &move : moves)
            if (move.player == player) {
                *via = move.via;
                *war = move.war;
                return true;
            }
        return false;
    }
    // The team's log entries are no longer its own: it made no move.
    void forget_moves_of(int32_t team_id)
    {
        // Goes through the logs of all leagues, not just the fixture's. The entries remain in
        // place and only the matching team ids become 0, so the log keeps its length and the other
        // side of a trade keeps its id.
        for (int32_t l = 0; l < world().leagues.count(); ++l)
            for (int32_t i = 0; i < world().leagues.get(l)->transactions.count(); ++i) {
                LEAGUE_TRANS *entry = world().leagues.get(l)->transactions.get(i);
                if (entry->team_id == team_id)
                    entry->team_id = 0;
                if (entry->other_team_id == team_id)
                    entry->other_team_id = 0;
            }
    }
    // Returns the first scout on the staff of the whole organization, or null if it has none. The
    // tests that send scouts assert on the result first.
    COACH *organization_scout()
    {
        PTRARRAY staff;
        fixture->team->get_organization_staff(&staff);
        for (int32_t i = 0; i < staff.count(); ++i)
            if (COACH *coach = staff.get_as<COACH>(i); coach && coach->position == COACH_SCOUT)
                return coach;
        return nullptr;
    }

    std::unique_ptr<OFFSEASON_LEAGUE> fixture;
};

TEST_F(OffseasonViewsTest, TheCurrentMarketListsTheFreeAgentsByDemandAndTheCenterShowsTwentyFiveCards)
{
    // Without this an open filing event would turn the list into the upcoming market, with another
    // introduction and other players.
    file_everywhere();
    const int32_t team_id = fixture->team->team_id;
    const OFFSEASON_MARKET market = find_offseason_market(league(), world(), team_id);
    EXPECT_FALSE(market.upcoming);
    EXPECT_EQ(market.introduction, "Here is the list of the top 25 current free agents, sorted by rumored contract demand.");
    PTRARRAY free_agents;
    league().get_free_agents(&free_agents);
    // The market must hold more players than the page has cards for. Only then do the two checks
    // differ: the candidates are the full list of free agents, while the page shows just the first
    // OFFSEASON_TOP_FREE_AGENTS of them.
    ASSERT_GT(free_agents.count(), OFFSEASON_TOP_FREE_AGENTS);
    ASSERT_EQ(static_cast<int32_t>(market.candidates.size()), free_agents.count());
    for (size_t i = 1; i < market.candidates.size(); ++i) {
        const PLAYER *before = market.candidates[i - 1], *after = market.candidates[i];
        // The stored demands are read after find_offseason_market has run, and they have to fall
        // or stay level from one candidate to the next. Two players with the same amount must be
        // in name order, where identical names are accepted too.
        const int32_t a = stored_free_agent_demand(before->player_id), b = stored_free_agent_demand(after->player_id);
        ASSERT_GE(a, b) << i;
        if (a == b) {
            EXPECT_LE(compare_players_by_name(before, after, false), 0) << i;
        }
    }
    PLAYER *best = market.candidates.front();
    // The stored demand is the salary he asks of this particular team, so the id here must be the
    // one given to find_offseason_market.
    EXPECT_EQ(stored_free_agent_demand(best->player_id), best->get_asking_salary(team_id));
    // This is a function pointer and is called on the next line, so a null one has to stop the
    // test here.
    ASSERT_NE(trading_card_demand, nullptr);
    EXPECT_EQ(trading_card_demand(*best).amount, best->get_asking_salary(team_id));

    LEAGUE_TRANSACTIONS_PAGE *page = show(TT_OFFSEASON_CENTER);
    ASSERT_NE(page, nullptr);
    const std::vector<std::string> texts = texts_of(page->frame->content());
    EXPECT_EQ(count_of<TRADING_CARD>(page->frame->content()), OFFSEASON_TOP_FREE_AGENTS);
    for (const char *text : {"Top Free Agents", "Transaction News", "Recent Signings", "Date", "Player", "Team",
                             "Annual", "Total", "Years", market.introduction.c_str()})
        EXPECT_TRUE(holds(texts, text)) << text;
}

TEST_F(OffseasonViewsTest, UpcomingModeListsLastYearPlayersWithoutExtensionsAsATable)
{
    struct CASE {
        const char *name;
        bool own_league;   // whose players file next
        std::string introduction_start;
    };
    // The negative count puts the filing twenty days into the future.
    const CALENDAR_DATE later = days_ago(-20);
    const std::string date_text = format_date(later, DATE_STYLE_WEEKDAY_MONTH_DAY_YEAR, nullptr);
    // The introduction names the date only when the open filing event is the league's own. If just
    // another league has one, the market still counts as upcoming but the text says "soon".
    const CASE cases[] = {
        {"own league", true, "Eligible players will file for free agency on " + date_text + ". Until then"},
        {"another league", false, "Eligible players will file for free agency soon. Until then"},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        // Closes the filings at the start of each case, so the event added below is the one still
        // open.
        file_everywhere();
        int32_t other = 0;
        // Stops at the first league with another id, with 0 meaning that none has been found yet.
        for (int32_t i = 0; i < world().leagues.count() && !other; ++i)
            if (world().leagues.get(i)->league_id != league().league_id)
                other = world().leagues.get(i)->league_id;
        ASSERT_NE(other, 0);
        // Without an event of its own the league has no date to tell.
        for (int32_t i = 0; i < world().league_events.count(); ++i)
            if (LEAGUE_EVENT *event = world().league_events.get(i);
                event->type == LE_FREE_AGENCY_FILING && event->league_id == league().league_id)
                event->type = LE_WINTER_MEETINGS_END;
        LEAGUE_EVENT *filing = world().add_league_event(later, LE_FREE_AGENCY_FILING,
                                                        c.own_league ? league().league_id : other, "Filing");
        ASSERT_NE(filing, nullptr);
        const OFFSEASON_MARKET market = find_offseason_market(league(), world(), fixture->team->team_id);
        EXPECT_TRUE(market.upcoming);
        // rfind with position 0 can match only at the very start, so this asks whether the text
        // begins with the expected words. The rest of the sentence is left open.
        EXPECT_EQ(market.introduction.rfind(c.introduction_start, 0), 0u) << market.introduction;
        ASSERT_FALSE(market.candidates.empty());
        for (const PLAYER *player : market.candidates) {
            EXPECT_EQ(player->contract_extension.years, 0);
            // One year remains, the current one. A three-year contract with current_year at 2
            // gives 3 - 2 = 1, which also shows that current_year counts from 0.
            EXPECT_EQ(player->contract.years - player->contract.current_year, 1);
            EXPECT_TRUE(league().is_free_agent_at_season_end(player->player_id));
        }
        // An extension keeps him out.
        PLAYER *extended = market.candidates.front();
        // The market is built again with this one change, so the new list must lack him and be
        // exactly one shorter. The extension is taken back afterwards because the next case uses
        // the same players.
        extended->contract_extension.years = 2;
        const OFFSEASON_MARKET again = find_offseason_market(league(), world(), fixture->team->team_id);
        EXPECT_EQ(std::find(again.candidates.begin(), again.candidates.end(), extended), again.candidates.end());
        EXPECT_EQ(again.candidates.size() + 1, market.candidates.size());
        extended->contract_extension.years = 0;
        // The event is given another type instead of being removed, so this case leaves no filing
        // behind for the next one.
        filing->type = LE_WINTER_MEETINGS_END;
    }
}

TEST_F(OffseasonViewsTest, TheCenterShowsACardForEachOfFewerCandidatesAndNoneForNone)
{
    file_everywhere();
    world().add_league_event(days_ago(-10), LE_FREE_AGENCY_FILING, league().league_id, "Filing");
    // This list is taken once, before any extension is given, and serves to change the players.
    // The page builds its own market each time it is shown and so sees the new contracts.
    const OFFSEASON_MARKET market = find_offseason_market(league(), world(), fixture->team->team_id);
    ASSERT_GT(market.candidates.size(), 3u);
    // With three kept, the first three candidates have no extension and the others get one year,
    // which leaves three cards. With none kept, all of them are extended and no card may appear,
    // but the introduction must still be there.
    for (const size_t kept : {size_t{3}, size_t{0}}) {
        // An extension takes a player off the list.
        for (size_t i = 0; i < market.candidates.size(); ++i)
            market.candidates[i]->contract_extension.years = i < kept ? 0 : 1;
        LEAGUE_TRANSACTIONS_PAGE *page = show(TT_OFFSEASON_CENTER);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(count_of<TRADING_CARD>(page->frame->content()), static_cast<int>(kept)) << kept;
        const std::vector<std::string> texts = texts_of(page->frame->content());
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string &text) {
            return text.rfind("Eligible players will file for free agency on ", 0) == 0;
        })) << kept;
    }
}

TEST_F(OffseasonViewsTest, TheDemandOrderReadsTheStoredAmountsThenNames)
{
    PTRARRAY free_agents;
    league().get_free_agents(&free_agents);
    ASSERT_GE(free_agents.count(), 3);
    PLAYER *a = free_agents.get_as<PLAYER>(0), *b = free_agents.get_as<PLAYER>(1), *c = free_agents.get_as<PLAYER>(2);
    // The replacement below has to be a plain function pointer, so its lambda cannot capture
    // anything. A static map is within its reach without a capture.
    static std::map<int32_t, int32_t> amounts;
    amounts = {{a->player_id, 100}, {b->player_id, 200}, {c->player_id, 200}};
    // The hook is global and is restored at the end of the test. The checks in between are
    // EXPECTs, which carry on after a failure; an ASSERT there would return before the restore.
    int32_t (*installed)(int32_t) = stored_player_demand;
    stored_player_demand = [](int32_t id) { return amounts.count(id) ? amounts[id] : 0; };
    // The names come from the generated league, so the order of the two players who share the 200
    // has to be worked out here.
    const bool b_first = compare_players_by_name(b, c, false) < 0;
    struct CASE {
        intptr_t flag;
        std::vector<PLAYER *> order;
    };
    // Flag 0 gives 200, 200, 100 with the equal pair from A to Z. Flag 1 reverses the whole order,
    // names included: 100 first, then the pair from Z to A.
    const CASE cases[] = {
        {0, {b_first ? b : c, b_first ? c : b, a}},   // highest first, equal ones A to Z
        {1, {a, b_first ? c : b, b_first ? b : c}},
    };
    for (const CASE &order : cases) {
        PTRARRAY list;
        for (PLAYER *player : {a, b, c})
            list.add(player);
        list.sort(compare_players_by_demand, order.flag);
        for (int32_t i = 0; i < 3; ++i)
            EXPECT_EQ(list.get_as<PLAYER>(i), order.order[static_cast<size_t>(i)]) << order.flag << " " << i;
    }
    stored_player_demand = installed;
}

TEST_F(OffseasonViewsTest, NewsOfTwentyNineDaysShowsWithItsTextLoadedAndOfThirtyDoesNot)
{
    PTRARRAY messages;
    get_league_messages(database(), 2021, &messages, league().league_id);
    ASSERT_GE(messages.count(), 2);
    MAIL_MESSAGE *recent = messages.get_as<MAIL_MESSAGE>(0), *old = messages.get_as<MAIL_MESSAGE>(1);
    // The other messages are moved well outside the month, so just the two chosen ones decide the
    // result: one at 29 days, the last age that counts, and one at 30, the first that does not.
    for (int32_t i = 2; i < messages.count(); ++i)
        messages.get_as<MAIL_MESSAGE>(i)->date = days_ago(40);
    recent->date = days_ago(29);
    old->date = days_ago(30);
    VOND_STRING subject;
    // The subject is read before it is thrown away below, to have something to compare the
    // reloaded text with.
    recent->get_subject(&subject);
    const std::string stored_subject = subject.c_str();
    ASSERT_FALSE(stored_subject.empty());
    // As a message never looked at since the league was opened.
    recent->subject.reset();
    recent->body.reset();
    bool any = false;
    // The call has to load the subject itself, since the message was just stripped of it. Besides
    // the list it reports whether the league has any such news at all, whatever its age.
    std::vector<MAIL_MESSAGE *> news = recent_transaction_news(database(), league().league_id, &any);
    EXPECT_TRUE(any);
    ASSERT_EQ(news.size(), 1u);
    EXPECT_EQ(news[0], recent);
    ASSERT_TRUE(recent->subject);
    EXPECT_EQ(std::string(recent->subject->c_str()), stored_subject);

    // A list all older than a month shows no row, and no "none found" either.
    recent->date = days_ago(31);
    // An empty list with the flag still true tells "nothing this month" apart from "nothing ever",
    // and only the latter may show the "No news articles found." line.
    news = recent_transaction_news(database(), league().league_id, &any);
    EXPECT_TRUE(news.empty());
    EXPECT_TRUE(any);
    LEAGUE_TRANSACTIONS_PAGE *page = show(TT_OFFSEASON_CENTER);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(holds(texts_of(page->frame->content()), "No news articles found."));
}

TEST_F(OffseasonViewsTest, RecentSigningsStopAtOneHundredTwentyDaysAndShowTheYearlyAmount)
{
    const std::vector<const LEAGUE_TRANS *> before = recent_signings(database(), league());
    ASSERT_FALSE(before.empty());
    // The list hands out const pointers to entries of the league's own log, which are not const
    // themselves, so changing the date through the cast is allowed. The next call to
    // recent_signings sees the new date.
    auto *entry = const_cast<LEAGUE_TRANS *>(before.back());
    struct CASE {
        int days;
        bool listed;
    };
    // The limit is exclusive: a signing 119 days old is still listed and one of 120 days is not.
    for (const CASE c : {CASE{119, true}, CASE{120, false}}) {
        entry->date = days_ago(c.days);
        const std::vector<const LEAGUE_TRANS *> signings = recent_signings(database(), league());
        EXPECT_EQ(std::find(signings.begin(), signings.end(), entry) != signings.end(), c.listed) << c.days;
    }
    // This goes over the list taken before the date was changed. Each signing listed there must
    // have a known player with a contract and a known team, because the row shows both along with
    // his salary.
    for (const LEAGUE_TRANS *shown : before) {
        const PLAYER *player = database().get_player(shown->player_id);
        ASSERT_NE(player, nullptr);
        EXPECT_GT(player->contract.years, 0);
        EXPECT_NE(database().get_team(shown->team_id), nullptr);
    }
    struct AMOUNT {
        int years;
        int32_t salaries[3];
        int32_t annual;
    };
    // The yearly amount is the total divided by the years, with the fraction dropped: 333334 +
    // 333333 + 333334 = 1000001, and a third of that is 333333. A contract of no years gives 0
    // instead of dividing by zero.
    for (const AMOUNT &amount : {AMOUNT{3, {333334, 333333, 333334}, 333333}, AMOUNT{1, {500000, 0, 0}, 500000},
                                 AMOUNT{0, {0, 0, 0}, 0}}) {
        PLAYER_CONTRACT contract;
        contract.years = static_cast<uint8_t>(amount.years);
        for (int year = 0; year < 3; ++year)
            contract.salary[year] = amount.salaries[year];
        EXPECT_EQ(contract_annual_value(contract), amount.annual) << amount.years;
    }
}

TEST_F(OffseasonViewsTest, FitTextToWidthAsATable)
{
    const WM_STYLE_SET *style = skin_style_set("VERDANA_BLACK_SMALL");
    ASSERT_NE(style, nullptr);
    struct CASE {
        const char *given;
        const char *fitted;
    };
    // These texts are far narrower than the 2000 allowed, so nothing is cut and only the cleaning
    // shows. A link keeps just its visible name, a line break becomes a space, and a stray "<"
    // disappears while the spaces on both sides of it stay.
    const CASE cases[] = {
        {"<Joe Smith:p123> signs with Boston", "Joe Smith signs with Boston"},
        {"Trade: two for one", "Trade: two for one"},
        {"First line\nsecond line", "First line second line"},
        {"a < b", "a  b"},
    };
    for (const CASE &c : cases) {
        VOND_STRING text(c.given);
        fit_text_to_width(&text, style, 2000);
        EXPECT_EQ(std::string(text.c_str()), c.fitted) << c.given;
    }
    VOND_STRING long_text("Boston signs a veteran reliever to a three-year deal worth more than he asked for");
    fit_text_to_width(&long_text, style, 120);
    const std::string fitted = long_text.c_str();
    ASSERT_GE(fitted.size(), 3u);
    EXPECT_EQ(fitted.substr(fitted.size() - 3), "...");
    int width = 0, height = 0;
    // The width is measured with the three dots included, so they have to fit within the 120 as
    // well.
    measure_text(style, fitted.c_str(), &width, &height);
    EXPECT_LE(width, 120);
    // Without its dots the result must be an unchanged beginning of the sentence. The shorter text
    // used for comparison is enough as long as the cut falls inside it.
    EXPECT_EQ(std::string("Boston signs a veteran reliever").rfind(fitted.substr(0, fitted.size() - 3), 0), 0u);
}

TEST_F(OffseasonViewsTest, ATradeIsOneTeamsGainAndTheOthersLossWithTheSameWar)
{
    const LEAGUE_TRANS *trade = first_move(1);
    ASSERT_NE(trade, nullptr) << "the offseason made no trade";
    const PLAYER *player = database().get_player(trade->player_id);
    // In a log entry team_id is the team that received the player and other_team_id the one that
    // gave him up.
    const TEAM *gaining = database().get_team(trade->team_id), *losing = database().get_team(trade->other_team_id);
    const TEAM_OFFSEASON_MOVES gained = find_team_offseason_moves(database(), *gaining);
    const TEAM_OFFSEASON_MOVES lost = find_team_offseason_moves(database(), *losing);
    std::string via;
    double war = 0, lost_war = 0;
    ASSERT_TRUE(moves_name(gained.added, player, &via, &war));
    // Each side's text names its partner: the gaining team shows the club he came from, and the
    // losing team the club he went to.
    EXPECT_EQ(via, std::string("Trade (") + losing->abbr.c_str() + ")");
    ASSERT_TRUE(moves_name(lost.lost, player, &via, &lost_war));
    EXPECT_EQ(via, std::string("Trade (") + gaining->abbr.c_str() + ")");
    EXPECT_DOUBLE_EQ(war, lost_war);
    // The team's total has to be the plain sum of its listed moves, and its net figure what was
    // added less what was lost. With 3.0 added and 1.2 lost, the team gained 1.8.
    double sum = 0;
    for (const OFFSEASON_MOVE &move : gained.added)
        sum += move.war;
    EXPECT_DOUBLE_EQ(gained.added_war, sum);
    EXPECT_DOUBLE_EQ(gained.war_gained(), gained.added_war - gained.lost_war);

    // Retirement and free agency are losses alone.
    for (uint8_t kind : {uint8_t{6}, uint8_t{8}}) {
        const LEAGUE_TRANS *gone = first_move(kind);
        // The simulated offseason need not contain both kinds, so a missing one is passed over and
        // does not fail the test.
        if (!gone)
            continue;
        const PLAYER *left = database().get_player(gone->player_id);
        // For these kinds team_id is the team he left, so the move must be on that team's lost
        // list and absent from its added list.
        const TEAM_OFFSEASON_MOVES moves = find_team_offseason_moves(database(), *database().get_team(gone->team_id));
        ASSERT_TRUE(moves_name(moves.lost, left, &via, &war)) << int{kind};
        EXPECT_EQ(via, kind == 6 ? "Retired" : "Free agency");
        EXPECT_FALSE(moves_name(moves.added, left, &via, &war)) << int{kind};
    }
}

TEST_F(OffseasonViewsTest, TheViaTextsOfEachKind)
{
    const TEAM *ours = fixture->team;
    TEAM *theirs = nullptr;
    PTRARRAY teams;
    league().get_teams(&teams, true);
    for (int32_t i = 0; i < teams.count() && !theirs; ++i)
        if (teams.get_as<TEAM>(i) != ours)
            theirs = teams.get_as<TEAM>(i);
    ASSERT_NE(theirs, nullptr);
    const std::string mine = ours->abbr.c_str(), other = theirs->abbr.c_str();
    struct CASE {
        uint8_t kind;
        std::string gain, loss;
    };
    // An empty text means that the kind does not count on that side: a signing is no loss, a
    // release is no gain, and kind 3 is neither. Where two teams are involved, the gain names the
    // old team and the loss the new one.
    const CASE cases[] = {
        {0, "FA signing", ""},
        {1, "Trade (" + other + ")", "Trade (" + mine + ")"},
        {2, "Waiver pick (" + other + ")", "Waiver pick (" + mine + ")"},
        {4, "Rule 5 Draft (" + other + ")", "Rule 5 Draft (" + mine + ")"},
        {5, "Expansion draft (" + other + ")", "Expansion draft (" + mine + ")"},
        {6, "", "Retired"},
        {7, "", "Released"},
        {8, "", "Free agency"},
        {3, "", ""},
    };
    for (const CASE &c : cases) {
        // The entry is never put into the league's log. The text depends on its kind and its two
        // team ids, and the teams are looked up in the database for their abbreviations.
        LEAGUE_TRANS entry;
        entry.trans_type = c.kind;
        entry.team_id = ours->team_id;   // the new team
        entry.other_team_id = theirs->team_id;
        EXPECT_EQ(offseason_via_text(database(), entry, true), c.gain) << int{c.kind};
        EXPECT_EQ(offseason_via_text(database(), entry, false), c.loss) << int{c.kind};
    }
}

TEST_F(OffseasonViewsTest, TheWarYearAndTheRecordFollowTheSeason)
{
    // A trade supplies the player and the team that gained him.
    const LEAGUE_TRANS *signing = first_move(1);
    ASSERT_NE(signing, nullptr);
    TEAM *team = database().get_team(signing->team_id);
    PLAYER *player = database().get_player(signing->player_id);
    struct CASE {
        uint8_t state;
        int32_t year;
    };
    const int32_t season = league().season_year;
    const uint8_t state = league().league_state;
    // During the offseason the WAR comes from season_year. In spring training that year stands for
    // the season about to begin, so the year before it is used. The test changes just the state
    // and leaves season_year alone, hence season - 1 in the second case.
    for (const CASE c : {CASE{LEAGUE_STATE_OFFSEASON, season}, CASE{LEAGUE_STATE_SPRING_TRAINING, season - 1}}) {
        league().league_state = c.state;
        const TEAM_OFFSEASON_MOVES moves = find_team_offseason_moves(database(), *team);
        std::string via;
        double war = 0;
        ASSERT_TRUE(moves_name(moves.added, player, &via, &war));
        // A pitcher is valued by his pitching WAR alone and any other player by his batting WAR
        // alone, at the league's own level.
        const double expected = player->position == POSITION_PITCHER
                                    ? player->calc_pitching_war(c.year, 0, league().league_level, 0, ANY_SUB_LEAGUE)
                                    : player->calc_batting_war(c.year, 0, league().league_level, 0, ANY_SUB_LEAGUE);
        EXPECT_DOUBLE_EQ(war, expected) << int{c.state};
    }
    league().league_state = state;
    // Values are rounded to one decimal, and a small negative one must not show as "-0.0": -0.04
    // becomes "0.0", while -1.26 keeps its sign as "-1.3".
    for (const auto &[war, text] : std::vector<std::pair<double, std::string>>{
             {-0.04, "0.0"}, {0.0, "0.0"}, {0.26, "0.3"}, {-1.26, "-1.3"}, {12.0, "12.0"}})
        EXPECT_EQ(war_text(war), text) << war;

    // Before its first win of the new season a team shows last season's record.
    const TEAM_HISTORY *last = team->find_team_history(season);
    ASSERT_NE(last, nullptr);
    // Moving the year forward makes the season just played the last one, so its history entry is
    // what the text should fall back on.
    league().season_year = season + 1;
    const int16_t wins = team->w, losses = team->l;
    // Losses alone do not count as a start: at 0-2 the text still shows last season's record. From
    // the first win on it shows the current one, and pct is set by hand to match 3 wins in 5
    // games, shown as .600.
    team->w = 0;
    team->l = 2;
    EXPECT_EQ(offseason_record_text(database(), *team),
              std::to_string(last->w) + "-" + std::to_string(last->l) + ", " + double_to_string(last->pct, 3).c_str());
    team->w = 3;
    team->pct = 0.6;
    EXPECT_EQ(offseason_record_text(database(), *team), "3-2, .600");
    team->w = wins;
    team->l = losses;
    league().season_year = season;
}

TEST_F(OffseasonViewsTest, TheSummaryShowsEveryTeamAndRanksEqualWarByHigherTeamId)
{
    PTRARRAY teams;
    league().get_teams(&teams, true);
    ASSERT_GE(teams.count(), 3);
    // Both teams lose their moves so that each ends at exactly 0 WAR. This guarantees at least one
    // tie for the ranking check at the end.
    TEAM *quiet_a = teams.get_as<TEAM>(0), *quiet_b = teams.get_as<TEAM>(1);
    forget_moves_of(quiet_a->team_id);
    forget_moves_of(quiet_b->team_id);
    const TEAM_OFFSEASON_MOVES none = find_team_offseason_moves(database(), *quiet_a);
    EXPECT_TRUE(none.added.empty());
    EXPECT_TRUE(none.lost.empty());

    LEAGUE_TRANSACTIONS_PAGE *page = show(TT_OFFSEASON_SUMMARY);
    ASSERT_NE(page, nullptr);
    // There must be one entry for each team of the league, those without a single move included.
    ASSERT_EQ(static_cast<int32_t>(page->offseason_war_gained.size()), teams.count());
    EXPECT_EQ(page->offseason_war_gained[quiet_a->team_id], 0.0);
    const std::vector<std::string> texts = texts_of(page->frame->content());
    for (const char *text : {"Teams sorted by WAR gained:", "Players Added", "Players Lost", "Via", "WAR", "0 Players",
                             "0.0"})
        EXPECT_TRUE(holds(texts, text)) << text;
    // The ranking's team buttons in order, from the frame's second grid.
    std::vector<int32_t> ranked;
    std::vector<const WM_GRID *> grids;
    // Looks at the direct children of the content only, so grids nested deeper are not counted.
    // The assertion below stops the test if there are not exactly two.
    for (LLIST_NODE *node = page->frame->content()->child_list().first; node; node = node->next)
        if (const auto *grid = dynamic_cast<const WM_GRID *>(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node))))
            grids.push_back(grid);
    ASSERT_EQ(grids.size(), 2u);
    // Row 0 is skipped as the heading. Each ranking row has its team button in column 3, and the
    // button carries the team id in extra.
    for (int row = 1; row < grids[1]->get_row_count(); ++row)
        if (WM_BUTTON *button = grids[1]->get_cell_button(row, 3))
            ranked.push_back(static_cast<int32_t>(button->extra));
    ASSERT_EQ(static_cast<int32_t>(ranked.size()), teams.count());
    for (size_t i = 1; i < ranked.size(); ++i) {
        const double before = page->offseason_war_gained[ranked[i - 1]], after = page->offseason_war_gained[ranked[i]];
        EXPECT_GE(before, after) << i;
        // On equal WAR the team with the higher id comes first, so the ids have to fall strictly
        // within a tie.
        if (before == after) {
            EXPECT_GT(ranked[i - 1], ranked[i]) << i;
        }
    }
}

TEST_F(OffseasonViewsTest, TheHistoricalTransactionsAsATable)
{
    league().historical_league = 1;
    league().use_historical_transactions = 1;
    // The page is first shown with an empty list, to check that the headings are there without any
    // rows.
    league().historical_transactions.clear();
    LEAGUE_TRANSACTIONS_PAGE *page = show(TT_HISTORICAL);
    ASSERT_NE(page, nullptr);
    std::vector<std::string> texts = texts_of(page->frame->content());
    for (const char *heading : {"Date", "Player", "Transaction Type", "From Team", "To Team", "Status"})
        EXPECT_TRUE(holds(texts, heading)) << heading;
    const std::string today = get_date_text(DATE_STYLE_MONTH_DAY_YEAR, world().current_date).c_str();
    // Today's date must not be anywhere on the empty page, or counting it later would not give the
    // number of rows.
    EXPECT_FALSE(holds(texts, today));

    PLAYER *known = database().get_player(fixture->team->roster[0]);
    ASSERT_NE(known, nullptr);
    // A record refers to players and teams by their historical ids. Giving one real player and one
    // real team such an id lets some references be found while the others stay unknown.
    known->historical_id.set("smithjo01");
    TEAM *team = fixture->team;
    team->historical_id.set("BOS1901");
    struct RECORD {
        uint8_t kind;
        const char *player, *from, *to;
        uint8_t status;
    };
    // The kinds here are numbered differently from those in the league's log: in the log 4 is a
    // Rule 5 draft and 2 a waiver pick, while these records show as a trade and as obtained. Of
    // the names used, only smithjo01 and BOS1901 can be found.
    const RECORD records[] = {{4, "smithjo01", "BOS1901", "NYA1901", 1},
                              {13, "nobodyxx99", "CHA1901", "BOS1901", 0},
                              {2, "nobodyxx99", "BOS1901", "BOS1901", 6}};
    for (const RECORD &record : records) {
        auto move = std::make_unique<LEAGUE_HISTORICAL_TRANSACTION>();
        move->date = world().current_date;
        move->kind = record.kind;
        move->player_ref.set(record.player);
        move->from_team_ref.set(record.from);
        move->to_team_ref.set(record.to);
        move->applied = record.status;
        league().historical_transactions.add(std::move(move));
    }
    // The page already on screen is told to rebuild itself, so it has to read the list again and
    // pick up the three new records.
    page->mark_area_changed();
    frames();
    texts = texts_of(page->frame->content());
    // A player who is found is shown with his position and full name in place of his historical
    // id.
    const std::string known_caption = std::string(trade_position_abbreviation(known->get_position_or_role())) + " "
                                      + known->get_full_name(false).c_str();
    for (const std::string &text : {known_caption, std::string("Not found!"), std::string("Trade"),
                                    std::string("Unknown"), std::string("Obtained"), std::string(team->abbr.c_str()),
                                    std::string("NYA1901"), std::string("CHA1901"), std::string("Executed OK"),
                                    std::string("Player already retired")})
        EXPECT_TRUE(holds(texts, text)) << text;
    // Two of the three records name the unknown player, and each of them needs its own "Not
    // found!".
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Not found!"), 2);
    // A known team appears under its abbreviation, so its reference must be gone from the page.
    // Unknown teams such as NYA1901 keep theirs as the text.
    EXPECT_FALSE(holds(texts, "BOS1901"));
    EXPECT_EQ(std::count(texts.begin(), texts.end(), today), 3);
    EXPECT_STREQ(historical_transaction_status_text(0), "");
    EXPECT_STREQ(historical_transaction_kind_text(12), "Returned Rule 5 Pick");
    EXPECT_STREQ(historical_transaction_kind_text(13), "Unknown");
}

TEST_F(OffseasonViewsTest, TheCoachsTaskTextAsATable)
{
    COACH *scout = organization_scout();
    ASSERT_NE(scout, nullptr);
    const std::string name = scout->get_full_name(false).c_str();
    const std::string abbreviation = database().get_league_abbr(league().league_id).c_str();
    struct CASE {
        uint8_t busy;
        int32_t type, data, days;
        std::string text;
    };
    // What data means depends on the type: a league id, a team id or a player id. An idle coach
    // gives an empty text whatever else the task holds, and an id that belongs to nobody, like -5,
    // becomes "an unknown target".
    const CASE cases[] = {
        {0, TASK_SCOUT_LEAGUE, league().league_id, 5, ""},
        {1, TASK_SCOUT_LEAGUE, league().league_id, 5, name + " is scouting the " + abbreviation + ", 5 day(s) left."},
        {1, TASK_QUICK_SCOUT_LEAGUE, league().league_id, 2,
         name + " is quick-scouting the " + abbreviation + ", 2 day(s) left."},
        {1, TASK_SCOUT_DRAFT_POOL, league().league_id, 9,
         name + " is scouting the " + abbreviation + " draft pool, 9 day(s) left."},
        {1, TASK_SCOUT_TEAM, fixture->team->team_id, 1,
         name + " is scouting the " + fixture->team->get_name(true).c_str() + ", 1 day(s) left."},
        {1, TASK_SCOUT_PLAYER, -5, 1, name + " is scouting an unknown target, 1 day(s) left."},
    };
    for (const CASE &c : cases) {
        // Each case sets the four fields the text is built from, so no case depends on the one
        // before it.
        scout->current_task.busy = c.busy;
        scout->current_task.type = c.type;
        scout->current_task.data = c.data;
        scout->current_task.days_left = c.days;
        EXPECT_EQ(scout->get_task_text(), c.text) << c.type;
    }
}

TEST_F(OffseasonViewsTest, ScoutsSentFromThePageAsATable)
{
    world().use_scouts = 1;
    league().show_draft_pool = 1;
    COACH *scout = organization_scout();
    ASSERT_NE(scout, nullptr);
    const int32_t id = scout->player_id, league_id = league().league_id;
    const std::string name = scout->get_full_name(false).c_str();
    const std::string abbreviation = database().get_league_abbr(league_id).c_str();
    const std::string league_name = database().get_league_name(league_id).c_str();
    // The number of days is computed with the same function the page's text has to agree with, as
    // it is not fixed for the generated scout and league.
    auto days = [](int32_t n) { return " This would take " + std::to_string(n) + " day(s)."; };
    struct CASE {
        const char *name;
        int32_t tab, command;
        uint8_t busy;
        int32_t type, days_left;
        std::string box;
    };
    // This sentence comes before the question when the scout is busy with something else, so its 4
    // days must match the days_left of that case below.
    const std::string busy_text = name + " is scouting the " + abbreviation + " draft pool, 4 day(s) left. ";
    // A scout's command is a base number plus his id, and the tab decides the target: the same
    // command means the draft pool on that tab and the league elsewhere. A league scouting in
    // progress refuses both kinds of league scouting, while an idle scout may always be asked. An
    // id that belongs to no scout opens no box.
    const CASE cases[] = {
        {"league", TT_FREE_AGENTS, TC_SCOUT_LEAGUE + id, 0, TASK_SCOUT_PLAYER, 0,
         "Send " + name + " to scout the " + abbreviation + "?" + days(get_scouting_task_days(id, 3, league_id))},
        {"draft pool", TT_DRAFT_POOL, TC_SCOUT_LEAGUE + id, 0, TASK_SCOUT_PLAYER, 0,
         "Send " + name + " to scout the " + abbreviation + " draft pool?" + days(get_scouting_task_days(id, 4, league_id))},
        {"quick", TT_ALL_PLAYERS, TC_QUICK_SCOUT_LEAGUE + id, 0, TASK_SCOUT_PLAYER, 0,
         "Send " + name + " to quick-scout the " + abbreviation + "?" + days(get_scouting_task_days(id, 9, league_id))},
        {"busy elsewhere", TT_FREE_AGENTS, TC_SCOUT_LEAGUE + id, 1, TASK_SCOUT_DRAFT_POOL, 4,
         busy_text + "Send " + name + " to scout the " + abbreviation + "?" + days(get_scouting_task_days(id, 3, league_id))},
        {"already scouting", TT_FREE_AGENTS, TC_SCOUT_LEAGUE + id, 1, TASK_SCOUT_LEAGUE, 6,
         league_name + " is already being scouted by " + name + "!"},
        {"already quick", TT_FREE_AGENTS, TC_QUICK_SCOUT_LEAGUE + id, 1, TASK_SCOUT_LEAGUE, 6,
         league_name + " is already being scouted by " + name + "!"},
        {"pool already", TT_DRAFT_POOL, TC_SCOUT_LEAGUE + id, 1, TASK_SCOUT_DRAFT_POOL, 3,
         league_name + " draft pool is already being scouted by " + name + "!"},
        // A finished scouting of the league lets him go quick-scouting it.
        {"finished", TT_FREE_AGENTS, TC_QUICK_SCOUT_LEAGUE + id, 0, TASK_SCOUT_LEAGUE, 0,
         "Send " + name + " to quick-scout the " + abbreviation + "?" + days(get_scouting_task_days(id, 9, league_id))},
        {"unknown scout", TT_FREE_AGENTS, TC_SCOUT_LEAGUE + 3999999, 0, TASK_SCOUT_PLAYER, 0, ""},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        scout->current_task.busy = c.busy;
        scout->current_task.type = c.type;
        scout->current_task.data = league_id;
        scout->current_task.days_left = c.days_left;
        LEAGUE_TRANSACTIONS_PAGE *page = show(c.tab);
        ASSERT_NE(page, nullptr);
        page->handle_page(nullptr, c.command, 0);
        frames();
        EXPECT_EQ(top_box_text(), c.box);
        // A box left open would still be on top in the next case, and the last case expects none.
        close_boxes();
    }
    // Confirming replaces the task he was busy with.
    scout->current_task.busy = 1;
    scout->current_task.type = TASK_SCOUT_DRAFT_POOL;
    scout->current_task.days_left = 4;
    LEAGUE_TRANSACTIONS_PAGE *page = show(TT_FREE_AGENTS);
    // The question has to be asked first, because the confirming command carries no scout id and
    // the page must remember whom it asked about. The box is then closed without an answer and the
    // confirmation is sent directly.
    page->handle_page(nullptr, TC_SCOUT_LEAGUE + id, 0);
    frames();
    close_boxes();
    page->handle_page(nullptr, TC_SCOUT_LEAGUE_OK, 0);
    // The new task takes over in full: type, target and a fresh day count in place of the 4 days
    // that were left, with the scout still busy.
    EXPECT_EQ(scout->current_task.type, TASK_SCOUT_LEAGUE);
    EXPECT_EQ(scout->current_task.data, league_id);
    EXPECT_EQ(scout->current_task.days_left, get_scouting_task_days(id, 3, league_id));
    EXPECT_TRUE(scout->current_task.busy);
}

TEST_F(OffseasonViewsTest, TheSendScoutMenuOffersTheOrganizationsScouts)
{
    world().use_scouts = 1;
    league().show_draft_pool = 1;
    COACH *scout = organization_scout();
    ASSERT_NE(scout, nullptr);
    const std::string name = scout->get_full_name(false).c_str();
    const std::string abbreviation = database().get_league_abbr(league().league_id).c_str();
    struct CASE {
        int32_t tab;
        std::vector<std::string> items;
    };
    // The draft pool tab speaks of the pool instead of the league. The empty list for the
    // offseason center means that no menu is expected there at all.
    const CASE cases[] = {
        {TT_FREE_AGENTS, {"Scout " + abbreviation, "Quick-scout " + abbreviation}},
        {TT_ALL_PLAYERS, {"Scout " + abbreviation, "Quick-scout " + abbreviation}},
        {TT_DRAFT_POOL, {"Scout " + abbreviation + " draft pool"}},
        {TT_OFFSEASON_CENTER, {}},
    };
    for (const CASE &c : cases) {
        LEAGUE_TRANSACTIONS_PAGE *page = show(c.tab);
        ASSERT_NE(page, nullptr);
        // The menu sits in the frame's holder row, not in its content. Its entries are in a popup
        // that is not open, and collect_texts gathers them from there.
        const std::vector<std::string> texts = texts_of(page->frame->holder_row());
        // Both the button and the scout's name must be present exactly when the case lists items,
        // so the offseason center is also checked for their absence.
        EXPECT_EQ(holds(texts, "Send Scout"), !c.items.empty()) << c.tab;
        EXPECT_EQ(holds(texts, name), !c.items.empty()) << c.tab;
        for (const std::string &item : c.items)
            EXPECT_TRUE(holds(texts, item)) << c.tab << " " << item;
    }
}

}  // namespace
