// league_prospects_test.cpp - the prospects of a league's system: who counts
// as one on 1 January, the ranks and the hundred history lines of opening
// day, the farm-system points by place, and the agency's scouting reports.
#include "model/leagues/league.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "model/links/news.h"
#include "model/links/reports.h"
#include "model/ratings/scouting_report.h"
#include "support/buffered_txt_lines.h"
#include "support/loaded_league.h"
#include "utilities/txt_file_cache.h"

namespace {

// The counting lambda below captures nothing, so its results go to these two variables. They
// outlive each test, which is why the fixture's constructor sets them back to zero.
int prospects_messages = 0;
int32_t prospects_in_message = 0;

class LeagueProspects : public LoadedLeagueFixture {
protected:
    // Four leagues hang together by parent id: child under top, grandchild under child, and feeder
    // under top as well. Only the feeder also has feeder_for_league_id set, so a test can tell a
    // farm league from a college league although both have the same parent.
    LeagueProspects()
    {
        install_empty_txt_file_cache();
        prospects_messages = 0;
        prospects_in_message = 0;
        const NEWS_PROSPECTS_LINK counting = {[](PTRARRAY *prospects, LEAGUE *) {
            ++prospects_messages;
            prospects_in_message = prospects->count();
        }};
        install_news_prospects_link(&counting);
        loaded.world->current_date.set_date(CALENDAR_MONTH(4), CALENDAR_YEAR(2026), CALENDAR_DAY(2));
        loaded.world->use_scouts = 0;
        top = add_league();
        top->abbr.set("TL");
        top->season_year = 2026;
        top->league_level = LEAGUE_LEVEL_MAJOR;
        add_sub_league(top, "A", "A", {"East"});
        child = add_league();
        child->parent_league_id = top->league_id;
        child->league_level = LEAGUE_LEVEL_TRIPLE_A;
        add_sub_league(child, "F", "F", {"North"});
        grandchild = add_league();
        grandchild->parent_league_id = child->league_id;
        add_sub_league(grandchild, "G", "G", {"South"});
        feeder = add_league();
        feeder->parent_league_id = top->league_id;
        feeder->feeder_for_league_id = static_cast<int16_t>(top->league_id);
        add_sub_league(feeder, "C", "C", {"West"});
        team = add_team(top, 0, 0, "Major");
        farm = add_team(child, 0, 0, "Farm");
        low = add_team(grandchild, 0, 0, "Low");
        college = add_team(feeder, 0, 0, "College");
    }
    // The links and the text cache are shared by all tests of the process, so they are taken down
    // here even when a test stopped early at a failed ASSERT.
    ~LeagueProspects() override
    {
        install_news_prospects_link(nullptr);
        install_player_scores_link(nullptr);
        app_state.txt_file_cache.reset();
    }

    // Born on that day, on the team, of the organization.
    PLAYER *add_prospect(TEAM *on, int year, int month, int day, int16_t service_days = 0,
                         TEAM *organization = nullptr)
    {
        // Without an organization the team stands for its own. The league comes from the team he
        // plays on and not from the organization, so a player on the farm can belong to the major
        // team and still be in the child league.
        PLAYER *player = add_player("Young");
        player->date_of_birth.set_date(CALENDAR_MONTH(month), CALENDAR_YEAR(year), CALENDAR_DAY(day));
        player->mlb_service_days = service_days;
        organization = organization ? organization : on;
        player->set_team(on->team_id, organization->team_id, on->league_id);
        return player;
    }

    LEAGUE *top = nullptr;
    LEAGUE *child = nullptr;
    LEAGUE *grandchild = nullptr;
    LEAGUE *feeder = nullptr;
    TEAM *team = nullptr;
    TEAM *farm = nullptr;
    TEAM *low = nullptr;
    TEAM *college = nullptr;
};

// A birth on 2 January 2000 makes a player 25 on 1 January 2026, and a birth one day earlier makes
// him 26. Both are 26 on the current date of 2 April, so the first case is ranked only if the age
// is taken at 1 January.
TEST_F(LeagueProspects, AProspectIsUnder26WithFewerThan45DaysOnFirstJanuary)
{
    struct CASE {
        const char *name;
        TEAM *on;
        int birth_year, birth_month, birth_day;
        int16_t service_days;
        bool ranked;    // else his old rank stays, or becomes 0 in the system
        bool in_system;
    } const cases[] = {
        {"25 with 44 days", team, 2000, 1, 2, 44, true, true},
        {"26 on 1 January, 25 no longer on opening day", team, 2000, 1, 1, 0, false, true},
        {"45 days", team, 2003, 6, 1, 45, false, true},
        {"a child league's player", farm, 2004, 3, 3, 0, true, true},
        {"a grandchild league's player", low, 2005, 3, 3, 0, false, false},
        {"a college player", college, 2006, 3, 3, 0, false, false},
    };
    std::vector<PLAYER *> players;
    for (const CASE &test : cases) {
        players.push_back(add_prospect(test.on, test.birth_year, test.birth_month, test.birth_day,
                                       test.service_days));
        // 300 marks an untouched rank: with seven players no new rank can reach it. Afterwards 300
        // means passed over, 0 means in the system but no prospect, and anything else is a new
        // rank.
        players.back()->prospect_rank = 300;
    }
    PLAYER *without_team = add_prospect(team, 2004, 1, 1);
    without_team->team_id = 0;
    without_team->prospect_rank = 300;
    top->name_top_prospects();
    for (size_t i = 0; i < players.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        const uint16_t rank = players[i]->prospect_rank;
        EXPECT_EQ(rank != 0 && rank != 300, cases[i].ranked);
        EXPECT_EQ(rank != 300, cases[i].in_system);
    }
    EXPECT_EQ(without_team->prospect_rank, 300);
    EXPECT_EQ(prospects_messages, 1);
    EXPECT_EQ(prospects_in_message, 2);
}

TEST_F(LeagueProspects, AllCandidatesAreRankedButOnlyAHundredNamed)
{
    std::vector<PLAYER *> players;
    // Players at odd indexes go to the farm and the others to the major team, all in one
    // organization and born on the same day. The ranks are expected in the order of adding, 1 to
    // 150 across both leagues.
    for (int i = 0; i < 150; ++i)
        players.push_back(add_prospect(i % 2 ? farm : team, 2004, 5, 1, 0, team));
    top->name_top_prospects();
    for (size_t i = 0; i < players.size(); ++i)
        EXPECT_EQ(players[i]->prospect_rank, i + 1);
    int named = 0;
    for (const BUFFERED_TXT_LINE &line : take_buffered_txt_lines()) {
        ASSERT_EQ(line.file_type, TXT_FILE_PLAYER_HISTORY);
        const PLAYER *player = loaded.get_player(line.owner_id);
        EXPECT_NE(line.text.find("Named the #" + std::to_string(player->prospect_rank) + " prospect in the TL"),
                  std::string::npos)
            << line.text;
        EXPECT_LE(player->prospect_rank, 100);
        ++named;
    }
    EXPECT_EQ(named, 100);
    EXPECT_EQ(prospects_in_message, 150);
}

TEST_F(LeagueProspects, AnEmptyListNamesNobodyAndSendsNoListOfItsOwn)
{
    // Born on 1 January 1990 he is 36 on 1 January 2026, so the league has a player but no
    // candidate.
    add_prospect(team, 1990, 1, 1);
    top->name_top_prospects();
    EXPECT_TRUE(take_buffered_txt_lines().empty());
    EXPECT_EQ(prospects_in_message, 0);
}

TEST_F(LeagueProspects, FarmSystemPointsFollowThePlaceOnTheList)
{
    // Five organizations with one ranked prospect each at places 1, 4, 50,
    // 51 and 100; the other ranks belong to a sixth.
    const int places[] = {1, 4, 50, 51, 100};
    const int64_t points[] = {61, 55, 13, 11, 1};
    std::vector<TEAM *> organizations;
    for (int place : places) {
        organizations.push_back(add_team(top, 0, 0, "Org"));
        add_prospect(organizations.back(), 2004, 5, 1)->prospect_rank = static_cast<uint16_t>(place);
    }
    // This team takes the remaining 95 places, so the list has each place from 1 to 100 once and
    // this team collects by far the most points. That is why the best of the five is expected in
    // second place and the last in sixth.
    TEAM *many = add_team(top, 0, 0, "Many");
    for (int rank = 1; rank <= 100; ++rank)
        if (std::find(std::begin(places), std::end(places), rank) == std::end(places))
            add_prospect(many, 2004, 5, 1)->prospect_rank = static_cast<uint16_t>(rank);
    // Unranked: never counted under "Annually"; too old: never at all.
    PLAYER *unranked = add_prospect(organizations.back(), 2004, 5, 1);
    // Place 1 would bring 61 points, so the last organization would show 62 instead of 1 if his
    // age were not checked.
    add_prospect(organizations.back(), 1990, 5, 1)->prospect_rank = 1;

    EXPECT_EQ(top->get_farm_system_rank(organizations[0]), 2);
    // One call for one team leaves the points of all five in seed_key, which is read here before
    // the next call.
    for (size_t i = 0; i < organizations.size(); ++i)
        EXPECT_EQ(organizations[i]->seed_key, points[i]) << "place " << places[i];
    EXPECT_EQ(top->get_farm_system_rank(organizations.back()), 6);
    EXPECT_EQ(top->get_farm_system_rank(farm), 0);
    EXPECT_EQ(top->get_farm_system_rank(nullptr), 0);

    // "Dynamic" scores afresh: here the unranked player comes first.
    loaded.world->top_prospect_list = 1;
    // A lambda without captures can use a static local but not an ordinary one. It is assigned
    // apart from its declaration because a static's initializer runs only once, while the player
    // is new in each run.
    static PLAYER *first;
    first = unranked;
    const PLAYER_SCORES_LINK scoring = {[](PTRARRAY *players, int32_t, int) {
        for (int32_t i = 0; i < players->count(); ++i)
            if (players->get(i) == first) {
                players->remove(i);
                break;
            }
        // The others are kept aside while the list is emptied, then put back behind the chosen
        // player in their old order.
        PTRARRAY rest;
        for (int32_t i = 0; i < players->count(); ++i)
            rest.add(players->get(i));
        players->clear_elements();
        players->add(first);
        for (int32_t i = 0; i < rest.count(); ++i)
            players->add(rest.get(i));
    }, nullptr};
    install_player_scores_link(&scoring);
    EXPECT_EQ(top->get_farm_system_rank(organizations.back()), 2);
    // First place alone gives 61; the organization's other prospect may add to it, so only the
    // lower limit is fixed.
    EXPECT_GE(organizations.back()->seed_key, 61);
}

TEST_F(LeagueProspects, TheAgencyScoutsOnlyWhenTheWorldUsesScouts)
{
    // At 26 he is too old to be a prospect, yet a report is expected, so scouting is not tied to
    // the prospect list. The agency's reports are looked up under scout -1.
    PLAYER *own = add_prospect(team, 2000, 1, 1);
    PLAYER *of_child = add_prospect(farm, 2000, 1, 1);
    PLAYER *hidden = add_prospect(team, 2000, 1, 1);
    hidden->hidden = 1;
    top->update_agency_scouting();
    EXPECT_EQ(loaded.find_scouting_report(-1, own->player_id), nullptr);
    loaded.world->use_scouts = 1;
    top->update_agency_scouting();
    EXPECT_NE(loaded.find_scouting_report(-1, own->player_id), nullptr);
    EXPECT_EQ(loaded.find_scouting_report(-1, of_child->player_id), nullptr);
    EXPECT_EQ(loaded.find_scouting_report(-1, hidden->player_id), nullptr);
}

} // namespace
