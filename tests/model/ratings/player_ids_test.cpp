// player_ids_test.cpp - renumbering a player replaces every id of a kind the
// change table holds, keeps the others and drops his best offer.
#include "model/people/player.h"

#include <gtest/gtest.h>
#include <memory>

#include "model/links/id_change_table.h"

namespace {

// Old ids 10.. are renumbered to 100..; 99 of each kind has no entry.
ID_CHANGE_TABLE fixture_table()
{
    ID_CHANGE_TABLE table;
    // The new id comes before the old one: team 11 becomes 101.
    table.add(ID_KIND::TEAM, 101, 11);
    table.add(ID_KIND::TEAM, 102, 12);
    table.add(ID_KIND::LEAGUE, 201, 21);
    table.add(ID_KIND::PLAYER, 301, 31);
    table.add(ID_KIND::PERSON_NAME, 401, 41);
    table.add(ID_KIND::PERSON_NAME, 402, 42);
    table.add(ID_KIND::NATION, 501, 51);
    table.add(ID_KIND::CITY, 601, 61);
    table.add(ID_KIND::COACH, 701, 71);
    return table;
}

// Appends a default record and returns a pointer to it. The list keeps ownership, so the pointer
// is good only while the record stays in the list; the test uses it to fill fields before the
// renumbering and to read them afterwards.
template <typename T> T *add_record(OWNED_PTRARRAY<T> &list)
{
    list.add(std::make_unique<T>());
    return list.get(list.count() - 1);
}

} // namespace

TEST(PlayerIds, RenumberingReplacesListedIdsAndKeepsTheRest)
{
    const ID_CHANGE_TABLE table = fixture_table();
    PLAYER player;
    // No entry of the table names 77, yet it must end at 0: the best offer is dropped, not looked
    // up.
    player.best_contract_offer_id = 77;
    player.first_name_id = 41;
    player.last_name_id = 42;
    // With no entry for 99, this id must come through unchanged, as must the other fields set to
    // 99.
    player.nick_name_id = 99;
    player.nation_id = 51;
    player.second_nation_id = 99;
    player.city_of_birth_id = 61;
    player.team_id = 11;
    player.last_team_id = 99;
    // Organizations are looked up among the team ids, so 12 becomes 102 here just as it does for a
    // team.
    player.organization_id = 12;
    player.last_organization_id = 11;
    player.league_id = 21;
    player.last_league_id = 99;
    player.draft_league_id = 21;
    // The contract holds ids of its own, apart from the player's, and the extension is a second
    // contract; both have to be visited.
    player.contract.contract_team_id = 11;
    player.contract.contract_league_id = 21;
    player.contract.player_id = 31;
    player.contract_extension.contract_team_id = 12;
    // The records below are spread over different lists, so a list that the renumbering skips
    // shows up as an old id left in its record.
    BASIC_BATTING_STATS *batting = add_record(player.batting_lines_2);
    batting->team_id = 12;
    batting->league_id = 21;
    add_record(player.pitching_lines)->team_id = 11;
    add_record(player.fielding_lines_3)->league_id = 21;
    SHORT_BATTING_STATS *appearance = add_record(player.at_bat_lines);
    appearance->opponent_player_id = 31;
    appearance->team_id = 12;
    add_record(player.batter_vs_pitcher_lines)->opponent_id = 31;
    PLAYER_AWARD *award = add_record(player.awards);
    award->team_id = 11;
    award->league_id = 21;
    add_record(player.streaks)->league_id = 21;
    add_record(player.league_leaders)->league_id = 99;
    SCOUTING_REPORT *report = add_record(player.scouting_reports);
    report->player_id = 31;
    // A scout's id is looked up among the coaches: 71 becomes 701.
    report->scout_id = 71;
    report->team_id = 12;
    player.awards.add(nullptr);   // a kept empty slot is passed over

    player.apply_changed_ids(&table);

    EXPECT_EQ(0, player.best_contract_offer_id);
    EXPECT_EQ(401, player.first_name_id);
    EXPECT_EQ(402, player.last_name_id);
    EXPECT_EQ(99, player.nick_name_id);
    EXPECT_EQ(501, player.nation_id);
    EXPECT_EQ(99, player.second_nation_id);
    EXPECT_EQ(601, player.city_of_birth_id);
    EXPECT_EQ(101, player.team_id);
    EXPECT_EQ(99, player.last_team_id);
    EXPECT_EQ(102, player.organization_id);
    EXPECT_EQ(101, player.last_organization_id);
    EXPECT_EQ(201, player.league_id);
    EXPECT_EQ(99, player.last_league_id);
    EXPECT_EQ(201, player.draft_league_id);
    EXPECT_EQ(101, player.contract.contract_team_id);
    EXPECT_EQ(201, player.contract.contract_league_id);
    EXPECT_EQ(301, player.contract.player_id);
    EXPECT_EQ(102, player.contract_extension.contract_team_id);
    EXPECT_EQ(102, batting->team_id);
    EXPECT_EQ(201, batting->league_id);
    EXPECT_EQ(101, player.pitching_lines.get(0)->team_id);
    EXPECT_EQ(201, player.fielding_lines_3.get(0)->league_id);
    // Player ids inside the records change as well, here that of an opponent, not only the ids of
    // teams and leagues.
    EXPECT_EQ(301, appearance->opponent_player_id);
    EXPECT_EQ(102, appearance->team_id);
    EXPECT_EQ(301, player.batter_vs_pitcher_lines.get(0)->opponent_id);
    EXPECT_EQ(101, award->team_id);
    EXPECT_EQ(201, award->league_id);
    EXPECT_EQ(201, player.streaks.get(0)->league_id);
    EXPECT_EQ(99, player.league_leaders.get(0)->league_id);
    EXPECT_EQ(301, report->player_id);
    EXPECT_EQ(701, report->scout_id);
    EXPECT_EQ(102, report->team_id);
}

TEST(PlayerIds, WithoutATableOnlyTheBestOfferGoes)
{
    PLAYER player;
    player.best_contract_offer_id = 5;
    player.team_id = 11;
    // A null table is accepted and means that nothing was renumbered. The offer is cleared all the
    // same, so that step must not depend on having a table.
    player.apply_changed_ids(nullptr);
    EXPECT_EQ(0, player.best_contract_offer_id);
    EXPECT_EQ(11, player.team_id);
}
