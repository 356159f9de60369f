// vote_page_test.cpp - the voting page: its link and ballot, the tabs' open
// rules, the drops on the ballots, the computer's ballot, and finishing the
// award and All-Star votes (and refusing to finish twice).
#include "pages/league/vote_page.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/links/news.h"
#include "model/links/news_awards.h"
#include "model/people/award_kinds.h"
#include "model/people/player.h"
#include "model/people/small_player_records.h"
#include "model/teams/team.h"
#include "model/world/league_event.h"
#include "pages/league/league_home_page.h"
#include "pages/page_factory.h"
#include "pages/player_drop.h"
#include "panels/player_list/player_list_panel.h"
#include "support/roster_player.h"
#include "support/world_editor_fixture.h"
#include "ui/toolkit/button.h"
#include "utilities/txt_file_cache.h"
#include "ui/toolkit/page_ids.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"

namespace {

// Drives the voting page through its public methods, drops and page links, and checks the ballot,
// the league and the news that result. The fixture sets up league 3 in the 2031 offseason and
// swaps the global news and card links for recorders that write into one shared record, emptied
// before a test and read after a vote is finished. The tests put players with a season line on the
// teams, show a page, and fetch it again after frames that may have rebuilt it. Because the links,
// the league choice and the page constructors are global, TearDown has to put them back. The score
// formulas are tested on plain values without a world.
struct VOTE_RECORD {
    std::vector<std::string> messages;   // "kind player"
    std::vector<std::string> cards;      // "caption|file caption|kind"
    std::vector<int32_t> league_events;
};

// The recorders below capture nothing, so they reach the record through this function. It is built
// on first use and lives until the program ends, which is why SetUp empties it.
VOTE_RECORD &vote_record()
{
    static VOTE_RECORD record;
    return record;
}

// Joins kind and full name with a space, as in "hitter Al Winner00".
void record_message(const char *kind, PLAYER *player)
{
    vote_record().messages.push_back(std::string(kind) + " " + player->get_full_name().c_str());
}

// Gives the tests a league in which both votes can be set up, and helpers to add teams' players,
// show the page and drop players on it.
class VotePageTest : public WorldEditorTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first: the database used in the next lines comes from it.
        WorldEditorTest::SetUp();
        vote_record() = VOTE_RECORD();
        league = database->get_league(3);
        // The same year as in the season lines that hitter() makes; with another year those lines
        // would not count as this season's.
        league->season_year = 2031;
        league->league_state = LEAGUE_STATE_OFFSEASON;
        league->rules_schedule_games_per_team = 162;
        league->hitter_award_name.set("Most Valuable Player");
        league->pitcher_award_name.set("Pitcher of the Year");
        league->rookie_award_name.set("Rookie of the Year");
        league->defense_award_name.set("Gold Glove");
        world().current_date.set_date(CALENDAR_MONTH(10), CALENDAR_YEAR(2031), CALENDAR_DAY(20));
        app_state.current_league_id = 3;
        install_league_pages();
        // The recorders stand in for the real senders, so a finished vote leaves a list of strings
        // to compare and sends no news.
        news_awards_link.send_batter_award_message = [](PLAYER *p, TEAM *, LEAGUE *, int32_t) { record_message("hitter", p); };
        news_awards_link.send_pitcher_award_message = [](PLAYER *p, TEAM *, LEAGUE *, int32_t) { record_message("pitcher", p); };
        news_awards_link.send_rookie_award_message = [](PLAYER *p, TEAM *, LEAGUE *, int32_t) { record_message("rookie", p); };
        // The defense message carries a ready text and no player, so it is recorded whole, right
        // behind the word "defense".
        news_awards_link.send_fielding_award_message = [](const char *text, LEAGUE *, int32_t) {
            vote_record().messages.push_back(std::string("defense") + text);
        };
        baseball_card_link.create_bb_card = [](int32_t, PLAYER *, const char *caption, const char *file, const char *kind) {
            vote_record().cards.push_back(std::string(caption) + "|" + file + "|" + kind);
        };
        news_day_link.send_league_event_message = [](int32_t type, LEAGUE *) {
            vote_record().league_events.push_back(type);
        };
    }
    // Undoes the global changes of SetUp and of the pages shown, and leaves the base class for
    // last, since it was set up first. Without it the recorders would still be in place for tests
    // that follow in the same program.
    void TearDown() override
    {
        news_awards_link = DEFAULT_NEWS_AWARDS_LINK;
        baseball_card_link = DEFAULT_BASEBALL_CARD_LINK;
        news_day_link = NEWS_DAY_LINK();
        vote_league_choice = -1;
        register_page_constructor(VOTE_PAGE_ID, nullptr);
        register_page_constructor(LEAGUE_HOME_PAGE_ID, nullptr);
        WorldEditorTest::TearDown();
    }
    // Installs a new page and runs frames, then returns what the content area holds at that point,
    // not the pointer it made, because the page may have been rebuilt meanwhile. The result is
    // null if another kind of page stands there.
    VOTE_PAGE *show(int32_t tab)
    {
        auto *page = new VOTE_PAGE(manager, tab);
        page->install_content_page(1);
        manager->install_area_pages(AREA_CONTENT);
        frames();
        return current();
    }
    // A drop as the drag handler hands it on, while the content area has
    // the input.
    void drop(WM_BUTTON *button, WM_SCREEN_OBJECT *target, int32_t player_id, intptr_t value, intptr_t data, int dx,
              int dy)
    {
        manager->current_area = &manager->areas[AREA_CONTENT];
        forward_player_drop(button, target, player_id, value, data, dx, dy);
    }
    VOTE_PAGE *current() { return dynamic_cast<VOTE_PAGE *>(area_page(manager, AREA_CONTENT)); }
    // Counts the teams of the sub league in the league's order: seen goes up only when the sub
    // league matches, because && stops before it otherwise. team(0, 1) is the second team of sub
    // league 0. With no such team it returns null, which the callers do not test for.
    TEAM *team(int sub_league, int index = 0) const
    {
        PTRARRAY teams;
        league->get_teams(&teams, true);
        int seen = 0;
        for (int32_t i = 0; i < teams.count(); ++i)
            if (TEAM *t = teams.get_as<TEAM>(i); t->sub_league_id == sub_league && seen++ == index)
                return t;
        return nullptr;
    }
    // A player with this season's line for his team in the league.
    PLAYER *hitter(TEAM *club, const char *last, int16_t rbi, uint8_t position = 3)
    {
        PLAYER *player = add_roster_player(*database, club, "Al", last, position);
        // Team, league and year must match the club and the season voted on, so that the page can
        // take this line as the player's record for the vote.
        auto line = season_line<BASIC_BATTING_STATS>(club->team_id, league->league_id, 2031);
        line->pa = line->ab = 400;
        line->h = 110;
        // The other batting numbers are the same for the players made here, so runs batted in
        // alone decide how they rank.
        line->rbi = rbi;
        player->batting_lines.add(std::move(line));
        // A pitcher gets an additional pitching line; other positions have a batting line only.
        if (position == 1)
            player->pitching_lines.add(season_line<BASIC_PITCHING_STATS>(club->team_id, league->league_id, 2031));
        return player;
    }
    // Every required slot of both sub leagues filled.
    void fill_ballot(VOTE_PAGE &page)
    {
        for (int s = 0; s < 2; ++s) {
            TEAM *club = team(s);
            // s * VOTE_RANKS is the first rank of a sub league, slot 0 or 3. The lower ranks and
            // the custom award stay empty, so a ballot counts as complete without them. The name
            // holds award and sub league: Winner00 is the hitter of sub league 0.
            for (int award : {VOTE_HITTER, VOTE_PITCHER, VOTE_ROOKIE})
                page.award_slots[award][s * VOTE_RANKS] =
                    hitter(club, ("Winner" + std::to_string(award) + std::to_string(s)).c_str(), 50);
            for (PLAYER *&slot : page.defense_slots[s])
                slot = hitter(club, "Glove", 10);
        }
    }
    LEAGUE *league = nullptr;
};

TEST_F(VotePageTest, TheLinkKeepsTheBallotAndNamesNoMissingPlayer)
{
    VOTE_PAGE *page = show(VOTE_TAB_AWARDS);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->page_title, "Alpha League Voting");
    PLAYER *first = hitter(team(0), "First", 30);
    PLAYER *second = hitter(team(1), "Second", 40);
    // Slots 0 to 2 belong to the first sub league and 3 to 5 to the second, so 4 is the second
    // rank of the second one.
    page->award_slots[VOTE_PITCHER][4] = first;
    page->award_slots[VOTE_CUSTOM][0] = second;
    page->defense_slots[1][8] = second;
    page->reserved_player_lists[0] = {first, second};
    PAGE_LINK link;
    link.page_id = VOTE_PAGE_ID;
    ASSERT_TRUE(page->write_to_page_link(&link));
    // Moved to another league on purpose: when the page is made from the link, the current league
    // must come back as 3, which shows that the link carries it.
    app_state.current_league_id = 5;
    // The unique_ptr owns the page, since it is never installed in the manager; read is just a
    // typed view of it.
    std::unique_ptr<WM_PAGE_BASE> made(create_page_from_link(manager, link));
    auto *read = dynamic_cast<VOTE_PAGE *>(made.get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->user_id, 3);
    EXPECT_EQ(app_state.current_league_id, 3);
    EXPECT_EQ(read->tab_item_id, VOTE_TAB_AWARDS);
    EXPECT_EQ(read->award_slots[VOTE_PITCHER][4], first);
    EXPECT_EQ(read->award_slots[VOTE_CUSTOM][0], second);
    EXPECT_EQ(read->defense_slots[1][8], second);
    EXPECT_EQ(read->award_slots[VOTE_HITTER][0], nullptr);
    EXPECT_EQ(read->reserved_player_lists[0].size(), 2u);

    // Ids naming nobody (negative, beyond the table, 0) leave empty slots;
    // a reserved list keeps only the ids of players.
    PAGE_LINK odd;
    odd.page_id = VOTE_PAGE_ID;
    // League and tab come first, then the award slots. The link goes slot by slot with the award
    // changing fastest, so the four ids land in slot 0 of hitter, pitcher, rookie and custom: -4,
    // 9999 and 0 name nobody, and the last is a real player. The resize adds the other 20 of 24
    // award slots and the 18 defense slots.
    std::vector<int32_t> values = {3, VOTE_TAB_ALLSTARS, -4, 9999, 0, first->player_id};
    values.resize(values.size() + 20 + 18, 0);
    // A count of 2 with its two ids, then a count of 0 for the second list. Of the two ids only
    // the real player may remain, so the list ends up shorter than its count.
    for (int32_t value : {2, 9999, first->player_id, 0})
        values.push_back(value);
    for (int32_t value : values)
        odd.put_int32(value);
    std::unique_ptr<WM_PAGE_BASE> odd_page(create_page_from_link(manager, odd));
    auto *odd_read = dynamic_cast<VOTE_PAGE *>(odd_page.get());
    ASSERT_NE(odd_read, nullptr);
    EXPECT_EQ(odd_read->tab_item_id, VOTE_TAB_ALLSTARS);
    EXPECT_EQ(odd_read->award_slots[VOTE_HITTER][0], nullptr);
    EXPECT_EQ(odd_read->award_slots[VOTE_PITCHER][0], nullptr);
    EXPECT_EQ(odd_read->award_slots[VOTE_ROOKIE][0], nullptr);
    EXPECT_EQ(odd_read->award_slots[VOTE_CUSTOM][0], first);
    ASSERT_EQ(odd_read->reserved_player_lists[0].size(), 1u);
    EXPECT_EQ(odd_read->reserved_player_lists[0][0], first);
}

// The choice is global and outlives a page, so showing a league has to bring it into range: 1
// becomes 0 for league 5 but stays for league 3, and -1 is kept.
TEST_F(VotePageTest, TheLeagueChoiceFitsTheLeagueShown)
{
    const struct {
        int32_t league_id, choice, expected;
    } cases[] = {{5, 1, 0}, {5, -1, -1}, {3, 1, 1}};
    for (const auto &c : cases) {
        // Makes a number that tells the cases apart in a failure: 51, 49 and 31.
        SCOPED_TRACE(c.league_id * 10 + c.choice);
        database->get_league(5)->league_state = LEAGUE_STATE_OFFSEASON;
        app_state.current_league_id = c.league_id;
        vote_league_choice = c.choice;
        show(VOTE_TAB_AWARDS);
        EXPECT_EQ(vote_league_choice, c.expected);
    }
}

TEST_F(VotePageTest, EachTabOpensOnlyInItsWindow)
{
    // The row with the regular season and the awards already given expects "over", so that test
    // comes before the one for the season.
    const struct {
        uint8_t state, given;
        const char *message;
    } award_cases[] = {{LEAGUE_STATE_PRESEASON, 0, "The award voting is only available in the offseason!"},
                       {LEAGUE_STATE_REGULAR_SEASON, 0, "The award voting is only available in the offseason!"},
                       {LEAGUE_STATE_PLAYOFFS, 0, "The award voting is only available in the offseason!"},
                       {LEAGUE_STATE_OFFSEASON, 1, "The award voting is over!"},
                       {LEAGUE_STATE_REGULAR_SEASON, 1, "The award voting is over!"},
                       {LEAGUE_STATE_OFFSEASON, 0, ""}};
    for (const auto &c : award_cases) {
        SCOPED_TRACE(std::to_string(c.state) + " " + std::to_string(c.given));
        league->league_state = c.state;
        league->season_awards_chosen = c.given;
        VOTE_PAGE *page = show(VOTE_TAB_AWARDS);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->shown_message, c.message);
        // The slot buttons exist only while the tab is open, so a closed tab offers no place to
        // drop a player.
        EXPECT_EQ(page->award_slot_buttons[VOTE_HITTER][0] != nullptr, std::string(c.message).empty());
    }
    // The All-Star ballot: exactly 30 days before is still closed.
    league->league_state = LEAGUE_STATE_REGULAR_SEASON;
    // 15 June to 15 July is 30 days, and the same hour on both dates keeps the distance whole. One
    // day later, on 16 June, 29 days are left and the ballot opens.
    world().current_date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2031), CALENDAR_DAY(15));
    world().current_date.hour = 12;
    league->allstar_date.set_date(CALENDAR_MONTH(7), CALENDAR_YEAR(2031), CALENDAR_DAY(15));
    league->allstar_date.hour = 12;
    CALENDAR_DATE announcement = league->allstar_date;
    announcement.subtract_days(1);
    // The ballot also needs this event pending: once it is marked deleted further down, the tab is
    // closed again although the date is still in the window.
    LEAGUE_EVENT *event = world().add_league_event(announcement, 14, 3, "All-Star Teams announced");
    EXPECT_FALSE(show(VOTE_TAB_ALLSTARS)->shown_message.empty());
    world().current_date.add_days(1);
    VOTE_PAGE *open = show(VOTE_TAB_ALLSTARS);
    EXPECT_TRUE(open->shown_message.empty());
    EXPECT_NE(open->allstar_drop_zones[0], nullptr);
    EXPECT_NE(open->allstar_drop_zones[1], nullptr);
    event->deleted = 1;
    EXPECT_FALSE(show(VOTE_TAB_ALLSTARS)->shown_message.empty());
}

TEST_F(VotePageTest, HelpNamesThePageAndItsTab)
{
    VOTE_PAGE *page = show(VOTE_TAB_ALLSTARS);
    ASSERT_NE(page, nullptr);
    page->open_page_help();
    // An assertion and not an expectation, because back() on an empty vector is undefined.
    ASSERT_FALSE(world_editor_record().help_topics.empty());
    EXPECT_EQ(world_editor_record().help_topics.back(), VOTE_PAGE_ID);
    EXPECT_EQ(world_editor_record().help_sub_topics.back(), VOTE_TAB_ALLSTARS);
}

TEST_F(VotePageTest, DropsFillSwapCopyAndClearTheSlots)
{
    PLAYER *ann = hitter(team(0), "Ann", 10);
    PLAYER *bob = hitter(team(0), "Bob", 10);
    VOTE_PAGE *page = show(VOTE_TAB_AWARDS);
    ASSERT_NE(page, nullptr);
    enum SOURCE { LIST, SLOT };
    // Within one award the two slots trade their contents, and an empty target leaves the source
    // empty; between two awards the player is copied and stays in the source. Defense slots 0 and
    // 17 lie in different sub leagues and still swap.
    const struct {
        const char *name;
        SOURCE from;
        int from_award, from_slot;   // a slot of award 4 is a defense slot 0..17
        int to_award, to_slot;       // -1 outside every slot
        PLAYER *expected_from, *expected_to;
    } cases[] = {
        {"list to slot", LIST, 0, 0, VOTE_HITTER, 0, nullptr, ann},
        {"swap", SLOT, VOTE_HITTER, 0, VOTE_HITTER, 1, bob, ann},
        {"move to empty slot", SLOT, VOTE_HITTER, 0, VOTE_HITTER, 2, nullptr, ann},
        {"copy to another award", SLOT, VOTE_HITTER, 0, VOTE_PITCHER, 0, ann, ann},
        {"defense swap", SLOT, 4, 0, 4, 17, bob, ann},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The frames of the case before may have replaced the page, so it is fetched again before
        // its slots are touched.
        page = current();
        for (auto &award : page->award_slots)
            for (PLAYER *&slot : award)
                slot = nullptr;
        for (auto &side : page->defense_slots)
            for (PLAYER *&slot : side)
                slot = nullptr;
        // Both lookup helpers hold page by reference, so they follow it when it is assigned again
        // below. Defense slot 17 becomes [1][8], nine positions to a sub league.
        const auto slot_at = [&](int award, int slot) -> PLAYER *& {
            return award == 4 ? page->defense_slots[slot / 9][slot % 9] : page->award_slots[award][slot];
        };
        if (c.from == SLOT)
            slot_at(c.from_award, c.from_slot) = ann;
        // The std::string makes this a comparison of texts; two plain char pointers would be
        // compared by address.
        if (c.name == std::string("swap") || c.name == std::string("defense swap"))
            slot_at(c.to_award, c.to_slot) = bob;
        // The slots were written directly, so the page must be built again before its buttons are
        // asked for as drop source and target.
        page->mark_area_changed();
        frames();
        page = current();
        const auto button_at = [&](int award, int slot) -> WM_BUTTON * {
            return award == 4 ? page->defense_slot_buttons[slot / 9][slot % 9] : page->award_slot_buttons[award][slot];
        };
        WM_BUTTON *source = c.from == SLOT ? button_at(c.from_award, c.from_slot) : nullptr;
        // The value tells where the player comes from: 1 for a slot, 0 for the list, which also
        // has no source button.
        drop(source, button_at(c.to_award, c.to_slot), ann->player_id, c.from == SLOT ? 1 : 0, 0, 0, 0);
        if (c.from == SLOT) {
            EXPECT_EQ(slot_at(c.from_award, c.from_slot), c.expected_from);
        }
        EXPECT_EQ(slot_at(c.to_award, c.to_slot), c.expected_to);
    }
    // Let go over the list: he leaves every slot that held him.
    page->award_slots[VOTE_HITTER][0] = page->award_slots[VOTE_ROOKIE][5] = ann;
    page->defense_slots[0][3] = ann;
    page->award_slots[VOTE_PITCHER][0] = bob;
    page->mark_area_changed();
    frames();
    page = current();
    // Ann stands in two awards and on the defense ballot, yet the drag starts from just one of
    // these slots; the other two must be cleared as well, while Bob keeps his.
    drop(page->award_slot_buttons[VOTE_HITTER][0], page->player_list_panel, ann->player_id, 1, 0, 0, 0);
    EXPECT_EQ(page->award_slots[VOTE_HITTER][0], nullptr);
    EXPECT_EQ(page->award_slots[VOTE_ROOKIE][5], nullptr);
    EXPECT_EQ(page->defense_slots[0][3], nullptr);
    EXPECT_EQ(page->award_slots[VOTE_PITCHER][0], bob);
}

TEST_F(VotePageTest, AllStarDropsAddOnlyNewPlayersFromTheList)
{
    league->league_state = LEAGUE_STATE_REGULAR_SEASON;
    // Ten days ahead is inside the 30-day window, and with the pending event this opens the
    // All-Star tab.
    league->allstar_date = world().current_date;
    league->allstar_date.add_days(10);
    world().add_league_event(league->allstar_date, 14, 3, "All-Star Teams announced");
    TEAM *east = add_team(league, 0, 0, "East Stars");
    TEAM *west = add_team(league, 1, 0, "West Stars");
    // The league knows its All-Star teams by id, so they have to be added before the ids can be
    // set.
    league->allstar_team_id0 = east->team_id;
    league->allstar_team_id1 = west->team_id;
    PLAYER *ann = hitter(team(0), "Ann", 10);
    PLAYER *bob = hitter(team(1), "Bob", 10);
    // Bob is put on both rosters of the West team, as if he had been voted in there; the East team
    // must then refuse him.
    west->active_roster[0] = bob->player_id;
    west->roster.set(0, bob->player_id);
    VOTE_PAGE *page = show(VOTE_TAB_ALLSTARS);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->allstar_drop_zones[0], nullptr);
    // Dragged out of a team box: ignored.
    drop(nullptr, page->allstar_drop_zones[0], ann->player_id, 1, 0, 0, 0);
    EXPECT_EQ(east->roster[0], 0);
    drop(nullptr, page->allstar_drop_zones[0], ann->player_id, 0, 0, 0, 0);
    // An accepted drop writes the player to the roster and the active roster at once.
    EXPECT_EQ(east->roster[0], ann->player_id);
    EXPECT_EQ(east->active_roster[0], ann->player_id);
    // Already on the other team's active roster: nothing.
    page = current();
    drop(nullptr, page->allstar_drop_zones[0], bob->player_id, 0, 0, 0, 0);
    EXPECT_EQ(east->roster[1], 0);
    // "Remove" takes him off again.
    EXPECT_EQ(current()->handle_page(nullptr, VOTE_REMOVE_ALLSTAR, ann->player_id), PMC_REBUILD_PAGE);
    EXPECT_EQ(east->roster[0], 0);
}

// These functions work on their arguments alone, so the test needs no fixture.
TEST(VoteScores, FollowTheBallotFormulas)
{
    BATTING_STATS batting;
    // Values just below a step, such as 29 and 19, show that the divisions cut off: 29 runs batted
    // in count 2, not 3. The hitter's total is 5.5 * 1.8 = 9.9.
    batting.rbi = 29;
    batting.hr = 4;
    batting.r = 19;
    batting.sb = 9;
    batting.tb = 57;
    batting.vorp = 1.5;
    batting.ops = 0.800;
    // 2 + 1.5 + 1 + 1 + 0 by whole-number divisions, times ops + 1.
    EXPECT_DOUBLE_EQ(vote_hitter_score(batting, false), 5.5 * 1.8);
    // A rookie counts 57 total bases as 5, and ops + 1.5.
    EXPECT_DOUBLE_EQ(vote_hitter_score(batting, true), 9.5 * 2.3);
    PITCHING_STATS pitching;
    pitching.ip = 180;
    pitching.er = 60;
    pitching.k = 120;
    pitching.s = 2;
    pitching.w = 12;
    pitching.l = 8;
    pitching.bs = 1;
    // The terms add up to 107. The rookie flag raises one of them from 10 to 12, for a total of
    // 109.
    EXPECT_DOUBLE_EQ(vote_pitcher_score(pitching, false), 100 - 60 + 10 + 4 + 56 - 3);
    EXPECT_DOUBLE_EQ(vote_pitcher_score(pitching, true), 100 - 60 + 12 + 4 + 56 - 3);
    // The first and the last case fit a share of 0.15 of the schedule for position 1: 162 games
    // give 24.3, rounded to 24, and 10 games give 1.5, rounded to 2. Position 6 asks for far more,
    // 97 of 162.
    EXPECT_EQ(vote_defense_threshold(162, 1), 24);
    EXPECT_EQ(vote_defense_threshold(162, 6), 97);
    EXPECT_EQ(vote_defense_threshold(10, 1), 2);   // 1.5 rounds away from zero
}

TEST_F(VotePageTest, TheComputerRanksEachSubLeagueAndLeavesTheRest)
{
    TEAM *east = team(0), *west = team(1);
    // Added out of order, so the ranking cannot come from the roster order: 90, 50 and 10 runs
    // batted in must end in slots 0, 1 and 2. Fourth plays for another team of the same sub league
    // and has too few to place.
    PLAYER *low = hitter(east, "Low", 10);
    PLAYER *high = hitter(east, "High", 90);
    PLAYER *middle = hitter(east, "Middle", 50);
    PLAYER *fourth = hitter(team(0, 1), "Fourth", 5);
    PLAYER *lone = hitter(west, "Lone", 40);
    VOTE_PAGE *page = show(VOTE_TAB_AWARDS);
    ASSERT_NE(page, nullptr);
    PLAYER *kept = hitter(west, "Kept", 1);
    // Marks slots the computer should leave alone, among them the custom award, for which it makes
    // no choice.
    page->award_slots[VOTE_HITTER][4] = kept;
    page->award_slots[VOTE_CUSTOM][0] = kept;
    page->ask_computer_awards();
    EXPECT_EQ(page->award_slots[VOTE_HITTER][0], high);
    EXPECT_EQ(page->award_slots[VOTE_HITTER][1], middle);
    EXPECT_EQ(page->award_slots[VOTE_HITTER][2], low);
    EXPECT_EQ(page->award_slots[VOTE_HITTER][3], lone);
    EXPECT_EQ(page->award_slots[VOTE_HITTER][4], kept);   // one candidate: ranks 2 and 3 stay
    EXPECT_EQ(page->award_slots[VOTE_CUSTOM][0], kept);
    EXPECT_NE(page->defense_slots[0][0], nullptr);   // nobody qualifies: the last candidate
    // A playoff team's hitter gains 5 points: 8 RBI points and the bonus
    // pass the leader's 9.
    fourth->batting_lines.get(0)->rbi = 89;
    page->ask_computer_awards();
    EXPECT_EQ(page->award_slots[VOTE_HITTER][0], high);
    // The series makes Fourth's club a playoff team: 8 + 5 = 13 now beats 9. The rates of the two
    // are equal, so the points alone decide.
    league->create_playoff_series(fourth->team_id, west->team_id);
    page->ask_computer_awards();
    EXPECT_EQ(page->award_slots[VOTE_HITTER][0], fourth);
    EXPECT_EQ(page->award_slots[VOTE_HITTER][1], high);
}

TEST_F(VotePageTest, FinishingTheAwardsGivesThemOnce)
{
    VOTE_PAGE *page = show(VOTE_TAB_AWARDS);
    ASSERT_NE(page, nullptr);
    for (int32_t type : {22, 23, 24, 25})
        world().add_league_event(world().current_date, type, 3, "award");
    // Finishing an empty ballot fails and must change nothing: the awards stay open and the event
    // stays in place.
    EXPECT_FALSE(page->finish_award_voting());
    EXPECT_EQ(league->season_awards_chosen, 0);
    EXPECT_TRUE(world().has_pending_league_event(22, 3, 0) || world().find_league_event(3, 22));
    // The box's OK on an incomplete ballot shows the error and keeps it.
    EXPECT_EQ(page->handle_page(nullptr, VOTE_FINISH_AWARDS_OK, 0), PMC_REMOVE_FROM_DIALOG_STACK);
    EXPECT_EQ(league->season_awards_chosen, 0);

    // Filled only now, as the checks above need the incomplete ballot.
    fill_ballot(*page);
    PLAYER *mvp = page->award_slots[VOTE_HITTER][0];
    // The bonus has to be in the contract before the vote is finished, because it is booked to the
    // club's player expenses at that moment.
    mvp->contract.mvp_bonus = 50000;
    TEAM *club = database->get_team(mvp->team_id);
    const int32_t expenses = club->finances.player_expenses;
    // The same answer as for the incomplete ballot: it merely closes the box, so success has to be
    // read from season_awards_chosen.
    EXPECT_EQ(page->handle_page(nullptr, VOTE_FINISH_AWARDS_OK, 0), PMC_REMOVE_FROM_DIALOG_STACK);
    EXPECT_EQ(league->season_awards_chosen, 1);
    for (int32_t type : {22, 23, 24, 25})
        EXPECT_TRUE(world().find_league_event(3, type)->deleted) << type;
    EXPECT_EQ(club->finances.player_expenses, expenses + 50000);
    ASSERT_EQ(mvp->awards.count(), 1);
    EXPECT_EQ(mvp->awards.get(0)->award_id, AWARD_HITTER_OF_THE_YEAR);
    EXPECT_EQ(page->defense_slots[1][5]->awards.get(0)->award_id, AWARD_DEFENSE);
    // Index 5 of the defense slots is position 6: the slots start at 0, the positions at 1.
    EXPECT_EQ(page->defense_slots[1][5]->awards.get(0)->position, 6);
    const std::vector<std::string> &cards = vote_record().cards;
    // Per sub league three awards and nine defense winners, 24 in all. The first sub league comes
    // complete before the second, so card 3 is its first defense card. Only the hitter's file
    // caption has underscores in place of spaces.
    ASSERT_EQ(cards.size(), 2u * (3 + 9));
    EXPECT_EQ(cards[0], "Most Valuable Player|Most_Valuable_Player|hitter_award");
    EXPECT_EQ(cards[1], "Pitcher of the Year|Pitcher of the Year|pitcher_award");
    EXPECT_EQ(cards[3], "Gold Glove|Gold Glove|defense_award");
    const std::vector<std::string> &messages = vote_record().messages;
    // Four per sub league: three named winners and one text for the whole defense, which is why
    // message 3 holds the line for the shortstop.
    ASSERT_EQ(messages.size(), 2u * 4);
    EXPECT_EQ(messages[0], "hitter Al Winner00");
    EXPECT_NE(messages[3].find("Shortstop: "), std::string::npos);

    // A second finish, from a box answered late, changes nothing.
    const int32_t awards_before = mvp->awards.count();
    EXPECT_EQ(page->handle_page(nullptr, VOTE_FINISH_AWARDS_OK, 0), PMC_REMOVE_FROM_DIALOG_STACK);
    EXPECT_EQ(mvp->awards.count(), awards_before);
    // Once the awards are given, asking the computer has no effect either.
    EXPECT_EQ(page->handle_page(nullptr, VOTE_ASK_COMPUTER_AWARDS, 0), PMC_NOTHING);
}

TEST_F(VotePageTest, AMinorLeagueGetsNoBonusesAndNoCards)
{
    // A parent league makes this a minor league. Awards and news go on as before, but the bonus is
    // not booked and no card is made.
    league->parent_league_id = 5;
    VOTE_PAGE *page = show(VOTE_TAB_AWARDS);
    ASSERT_NE(page, nullptr);
    fill_ballot(*page);
    PLAYER *mvp = page->award_slots[VOTE_HITTER][0];
    mvp->contract.mvp_bonus = 50000;
    TEAM *club = database->get_team(mvp->team_id);
    const int32_t expenses = club->finances.player_expenses;
    ASSERT_TRUE(page->finish_award_voting());
    EXPECT_EQ(club->finances.player_expenses, expenses);
    EXPECT_TRUE(vote_record().cards.empty());
    EXPECT_EQ(vote_record().messages.size(), 8u);
    EXPECT_EQ(mvp->awards.count(), 1);
}

TEST_F(VotePageTest, FinishingTheAllStarsNeedsTwentyAndMovesTheDate)
{
    league->league_state = LEAGUE_STATE_REGULAR_SEASON;
    // A leap day, chosen for the last check below; 10 February is 19 days before it, so the ballot
    // is open.
    league->allstar_date.set_date(CALENDAR_MONTH(2), CALENDAR_YEAR(2032), CALENDAR_DAY(29));
    world().current_date.set_date(CALENDAR_MONTH(2), CALENDAR_YEAR(2032), CALENDAR_DAY(10));
    world().add_league_event(league->allstar_date, 14, 3, "All-Star Teams announced");
    TEAM *east = add_team(league, 0, 0, "East Stars");
    TEAM *west = add_team(league, 1, 0, "West Stars");
    league->allstar_team_id0 = east->team_id;
    league->allstar_team_id1 = west->team_id;
    for (int k = 0; k < 20; ++k) {
        // The first eight are pitchers, the rest are spread over positions 2 to 9. The players
        // stay with their own club; the All-Star team just lists their ids.
        east->roster.set(k, hitter(team(0), "East", 10, k < 8 ? 1 : static_cast<uint8_t>(2 + k % 8))->player_id);
        // One short of the twenty needed, so the first attempt has to fail for this team alone.
        if (k < 19)
            west->roster.set(k, hitter(team(1), "West", 10, static_cast<uint8_t>(2 + k % 8))->player_id);
    }
    VOTE_PAGE *page = show(VOTE_TAB_ALLSTARS);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->finish_allstar_voting());
    // The East team is complete, yet nothing of it may be taken over while the West team is short:
    // both are tested before the first change.
    EXPECT_EQ(east->active_roster[0], 0);
    EXPECT_FALSE(world().find_league_event(3, 14)->deleted);
    west->roster.set(19, hitter(team(1), "Last", 10)->player_id);
    // Must exist before the vote is finished, since the news lines are looked up in its buffer
    // afterwards. It hangs on the global app_state and is therefore dropped again below.
    app_state.txt_file_cache = std::make_unique<TXT_FILE_CACHE>(200);
    ASSERT_TRUE(page->finish_allstar_voting());
    // The league's news: the heading, then a line per player; his club's
    // news names the game.
    const TXT_FILE_CACHE &files = *app_state.txt_file_cache;
    // The first buffered line of the type and owner that holds the text, as
    // "number type owner" (-1 when none); lines carry their date first.
    const auto find_line = [&](int32_t type, int32_t owner, const std::string &text) {
        // Free entries and lines without a buffer are passed over. The result is the first match,
        // so comparing two results compares the order in which the lines were written.
        for (int32_t i = 0; i < files.next_index(); ++i)
            if (const TXT_FILE_CACHE_ITEM *line = files.item(i); line && line->file_type == type
                                                                 && line->owner_id == owner && line->line_buffer
                                                                 && std::string(line->line_buffer.get()).find(text) != std::string::npos)
                return i;
        return -1;
    };
    const int heading = find_line(TXT_FILE_LEAGUE_NEWS, 3, "\tEast Stars All-Star Game Selections announced:");
    ASSERT_GE(heading, 0);
    // The tab ends the date in front and "P " starts a pitcher's line; a greater index than the
    // heading's shows that the players follow it.
    EXPECT_GT(find_line(TXT_FILE_LEAGUE_NEWS, 3, "\tP "), heading);
    EXPECT_GE(find_line(TXT_FILE_TEAM_NEWS, team(0)->team_id, " was selected to the Alpha League All-Star Game."), 0);
    app_state.txt_file_cache.reset();
    // Finishing copies the voted roster to the active roster, up to the twentieth place.
    EXPECT_EQ(east->active_roster[0], east->roster[0]);
    EXPECT_EQ(west->active_roster[19], west->roster[19]);
    PLAYER *selected = database->get_player(west->roster[19]);
    ASSERT_EQ(selected->awards.count(), 1);
    EXPECT_EQ(selected->awards.get(0)->award_id, AWARD_ALL_STAR);
    EXPECT_EQ(selected->awards.get(0)->sub_league_id, 1);
    EXPECT_NE(std::string(league->allstar_selection_texts[1].c_str()).find("1B "), std::string::npos);
    EXPECT_TRUE(world().find_league_event(3, 14)->deleted);
    EXPECT_EQ(vote_record().league_events, std::vector<int32_t>{14});
    // Twenty players from each of the two teams.
    EXPECT_EQ(vote_record().cards.size(), 40u);
    EXPECT_EQ(vote_record().cards[0], "All-Star|all_star|");
    // 29 February 2033 does not exist: the date is left unset.
    EXPECT_EQ(league->allstar_date.year, 2033);
    EXPECT_EQ(league->allstar_date.day, 0);
}

TEST_F(VotePageTest, TheLeagueHomePageStartsOnTheCurrentLeague)
{
    // Built on the stack and never installed: writing a link does not need the page to be shown.
    LEAGUE_HOME_PAGE page(manager);
    PAGE_LINK link;
    link.page_id = LEAGUE_HOME_PAGE_ID;
    ASSERT_TRUE(page.write_to_page_link(&link));
    int32_t values[3] = {};
    // Writing leaves the link at its end, so reading has to start over from the front.
    link.rewind();
    for (int32_t &value : values)
        ASSERT_TRUE(link.get_int32(&value));
    EXPECT_EQ(values[0], 1);
    EXPECT_EQ(values[1], 0);
    EXPECT_EQ(values[2], -1);
    EXPECT_TRUE(page.scroll_paused);
    EXPECT_EQ(page.scroll_offset, 0);
    // Changed after the first page was made: a page built now has to take league 5 and show its
    // name in the title.
    app_state.current_league_id = 5;
    auto *shown = new LEAGUE_HOME_PAGE(manager);
    shown->install_content_page(1);
    manager->install_area_pages(AREA_CONTENT);
    frames();
    auto *built = dynamic_cast<LEAGUE_HOME_PAGE *>(area_page(manager, AREA_CONTENT));
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->user_id, 5);
    EXPECT_NE(built->main_title.find("Beta League"), std::string::npos);
}

}  // namespace
