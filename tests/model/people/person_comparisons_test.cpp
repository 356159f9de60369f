// person_comparisons_test.cpp - persons, coaches and players order by
// names, personal data, skills and the texts of their team, league and
// nation, in the shared direction.
#include "model/people/person_comparisons.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "model/people/coach.h"
#include "model/people/coach_comparisons.h"
#include "model/people/human_manager.h"
#include "model/people/person_name.h"
#include "model/people/player_comparisons.h"
#include "queries_league_fixture.h"
#include "support/sample_world.h"

namespace {

using IDS = std::vector<int32_t>;

class PersonComparisons : public QueriesLeagueFixture {
protected:
    template <typename RECORD> RECORD &add(std::vector<std::unique_ptr<RECORD>> *records, const char *first,
                                           const char *last, int32_t id)
    {
        auto record = std::make_unique<RECORD>();
        if (first)
            record->set_first_name_entry(name(first));
        if (last)
            record->set_last_name_entry(name(last));
        record->player_id = id;
        records->push_back(std::move(record));
        list.add(records->back().get());
        return *records->back();
    }
    COACH &coach(const char *first, const char *last, int32_t id) { return add(&coaches, first, last, id); }
    PLAYER &player(const char *first, const char *last, int32_t id) { return add(&players, first, last, id); }

    PERSON_NAME *name(const char *text)
    {
        names.push_back(std::make_unique<PERSON_NAME>());
        names.back()->set_text(text);
        return names.back().get();
    }

    IDS sorted(PTRARRAY::COMPARE compare, intptr_t flag)
    {
        list.sort(compare, flag);
        IDS ids;
        for (int32_t i = 0; i < list.count(); ++i)
            ids.push_back(list.get_as<PERSON>(i)->player_id);
        return ids;
    }

    std::vector<std::unique_ptr<PERSON_NAME>> names;
    std::vector<std::unique_ptr<COACH>> coaches;
    std::vector<std::unique_ptr<PLAYER>> players;
    std::vector<std::unique_ptr<HUMAN_MANAGER>> managers;
    PTRARRAY list;
};

TEST_F(PersonComparisons, CoachNamesFoldOrCountTheCase)
{
    coach("Al", "mason", 1);
    coach("Al", "Mason", 2);
    coach("Bo", "Lane", 3);
    // Folded: the two Masons are equal and the larger id leads either way.
    EXPECT_EQ(sorted(compare_coaches_by_name, 0), (IDS{3, 2, 1}));
    EXPECT_EQ(sorted(compare_coaches_by_name, 1), (IDS{2, 1, 3}));
    EXPECT_EQ(sorted(compare_persons_by_name, 0), (IDS{3, 2, 1}));
    // Byte order: "Mason" before "mason".
    EXPECT_EQ(sorted(compare_coaches_by_last_name, 0), (IDS{3, 2, 1}));
    EXPECT_EQ(sorted(compare_coaches_by_last_name, 1), (IDS{1, 2, 3}));
    EXPECT_EQ(sorted(compare_coaches_by_first_name, 0), (IDS{2, 1, 3}));
    coaches[0]->set_nick_name("Zip");
    coaches[2]->set_nick_name("Ace");
    // No nickname is the empty text; ties by name A to Z either way.
    EXPECT_EQ(sorted(compare_coaches_by_nickname, 0), (IDS{2, 3, 1}));
    EXPECT_EQ(sorted(compare_coaches_by_nickname, 1), (IDS{1, 3, 2}));
}

TEST_F(PersonComparisons, EqualPersonalDataGoesByNameThenTheLargerId)
{
    for (int32_t id : {1, 2, 3, 4}) {
        PLAYER &added = player(id == 4 ? "Cy" : "Al", id == 1 ? "Zorn" : "Able", id);
        added.date_of_birth.set_date(CALENDAR_MONTH(5), CALENDAR_YEAR(1990), CALENDAR_DAY(id == 1 ? 2 : 1));
        added.personality_greed = static_cast<uint8_t>(id == 3 ? 9 : 5);
    }
    // Born the same day (2, 3, 4): last name, first name, larger id first.
    EXPECT_EQ(sorted(compare_persons_by_birth_date, 0), (IDS{1, 3, 2, 4}));
    EXPECT_EQ(sorted(compare_persons_by_birth_date, 1), (IDS{4, 3, 2, 1}));
    EXPECT_EQ(sorted(compare_persons_by_greed, 0), (IDS{3, 2, 4, 1}));
    EXPECT_EQ(sorted(compare_persons_by_id, 0), (IDS{4, 3, 2, 1}));
}

TEST_F(PersonComparisons, NationalityAndLeagueLevel)
{
    sample_world::add_nation(world(), 1, "Zembla", 0);
    sample_world::add_nation(world(), 2, "Arcadia", 0);
    COACH &zembla = coach("Al", "Able", 1);
    COACH &arcadia = coach("Bo", "Best", 2);
    COACH &stateless = coach("Cy", "Cole", 3);
    zembla.nation_id = 1;
    arcadia.nation_id = 2;
    stateless.nation_id = 0;
    // Coaches by the nation's name, a coach without one first.
    EXPECT_EQ(sorted(compare_coaches_by_nationality, 0), (IDS{3, 2, 1}));

    // Players by nation id.
    list.clear();
    PLAYER &one = player("Al", "Able", 11);
    PLAYER &two = player("Bo", "Best", 12);
    one.nation_id = 1;
    two.nation_id = 2;
    EXPECT_EQ(sorted(compare_persons_by_nation_id, 1), (IDS{11, 12}));

    // The level numbers, larger first with a flag of 0; no team counts as 0,
    // last.
    PLAYER &free_agent = player("Cy", "Cole", 13);
    one.team_id = TRIPLE_A_HAWKS;
    two.team_id = HAWKS;
    free_agent.team_id = 0;
    static_assert(LEAGUE_LEVEL_TRIPLE_A > LEAGUE_LEVEL_MAJOR);
    EXPECT_EQ(sorted(compare_persons_by_league_level, 0), (IDS{11, 12, 13}));
    EXPECT_EQ(sorted(compare_persons_by_league_level, 1), (IDS{13, 12, 11}));
}

TEST_F(PersonComparisons, SkillsTieByNameInTheFlagsDirection)
{
    coach("Al", "Zorn", 1).teach_hitting = 60;
    coach("Bo", "Able", 2).teach_hitting = 60;
    coach("Cy", "Moss", 3).teach_hitting = 75;
    coaches[0]->manager_value = 3;
    coaches[2]->manager_value = 3;
    EXPECT_EQ(sorted(compare_coaches_by_teach_hitting, 0), (IDS{3, 2, 1}));
    EXPECT_EQ(sorted(compare_coaches_by_teach_hitting, 1), (IDS{1, 2, 3}));
    EXPECT_EQ(sorted(compare_coaches_by_manager_value, 0), (IDS{3, 1, 2}));
}

TEST_F(PersonComparisons, TeamTextsAndHumanManagers)
{
    team(HAWKS).name.set("Hawks");
    team(OWLS).name.set("Owls");
    PLAYER &first = player("Al", "Zorn", 1);
    PLAYER &second = player("Bo", "Able", 2);
    PLAYER &third = player("Cy", "Moss", 3);
    PLAYER &teamless = player("Di", "Cole", 4);
    first.team_id = HAWKS;
    second.team_id = HAWKS;
    third.team_id = OWLS;
    teamless.team_id = 0;
    // Teams Z to A with a flag of 0, players of a team A to Z either way; no
    // team is the smallest text.
    EXPECT_EQ(sorted(compare_players_by_team_name, 0), (IDS{3, 2, 1, 4}));
    EXPECT_EQ(sorted(compare_players_by_team_name, 1), (IDS{4, 2, 1, 3}));

    list.clear();
    const std::pair<const char *, int32_t> named[] = {{"Ames", 1}, {"Cole", 2}, {"Ames", 3}};
    for (const auto &[last, id] : named) {
        managers.push_back(std::make_unique<HUMAN_MANAGER>());
        managers.back()->set_last_name_entry(name(last));
        managers.back()->player_id = id;
        list.add(managers.back().get());
    }
    managers.push_back(std::make_unique<HUMAN_MANAGER>());
    managers.back()->player_id = 4;   // no last name: the smallest
    list.add(managers.back().get());
    EXPECT_EQ(sorted(compare_human_managers_by_name, 0), (IDS{2, 3, 1, 4}));
    EXPECT_EQ(sorted(compare_human_managers_by_name, 1), (IDS{4, 1, 3, 2}));
}

}   // namespace
