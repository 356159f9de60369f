// text_record_tokens_test.cpp - the person, player, team-player, team,
// league, sub-league, injury and general tokens filled from the fixture's
// records, and what each family gives without its object.
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/teams/team.h"
#include "model/world/park.h"
#include "text_records_fixture.h"
#include "utilities/date_text.h"

#include <set>
#include <vector>

namespace {

// Gives the records distinct names and figures so that an expected string shows which record a
// token read. Each test chooses the request's objects with use() and then compares rendered
// templates.
class TextRecordTokens : public TextRecordsFixture {
protected:
    TextRecordTokens()
    {
        TEAM &away = team(AWAY_TEAM);
        away.w = 5;
        away.l = 3;
        // Matches the record above, 5 / (5 + 3) = 0.625, and is printed as ".625". It is stored
        // separately, so change it together with the wins and losses.
        away.pct = 0.625;
        away.level = LEAGUE_LEVEL_MAJOR;
        SUB_LEAGUE *sub_league = league->get_sub_league(0);
        sub_league->name.set("American");
        sub_league->abbr.set("AM");
        sub_league->get_division(0)->name.set("East");
        // The league title is the name of the last round. Rounds count from 1 and the names from
        // 0, so two rounds put it at index 1.
        league->max_round = 2;
        league->round_names[1].set("World Series");
        league->hitter_award_name.set("Most Valuable Player");
        database.get_park(1)->name.set("Fixture Field");
        player->true_pitching_ratings.misc.velocity = 15;
        player->injury_text.set("Sprained left ankle");
        player->injury_left = 10;
    }

    // A template and the whole text it must become, including the blanks that a token leaves
    // behind.
    struct CASE {
        const char *text;
        const char *expected;
    };
    // All cases share the arguments of the last use(), so records must be changed before the call.
    // A failure prints the template and the remaining cases still run.
    void expect_all(std::initializer_list<CASE> cases)
    {
        for (const CASE &c : cases)
            EXPECT_EQ(render(c.text), c.expected) << c.text;
    }
};

TEST_F(TextRecordTokens, PersonPlayerAndTeamPlayerFamilies)
{
    use({{player, TEXT_ARGUMENT_PERSON}});
    // Three outcomes look alike but differ. A known token with nothing to show gives one space. An
    // unknown form such as "[%player xyz]" gives its own words without the brackets. The
    // team-player family gives a space even for an unknown form.
    expect_all({
        {"[%personname f]", "Ray"},
        {"[%personname f l]", "Ray Ortiz"},
        {"[%personname l, f]", "Ortiz, Ray"},
        {"[%personname l#2]", "Ortiz"},   // no second person: the first
        {"[%personage]", "27"},
        {"[%personlink]", "<Ray Ortiz:player#14>"},
        {"[%personlink l]", "<Ortiz:player#14>"},
        {"[%personnickname]", " "},
        {"[%personhometown]", "Unknown"},
        {"[%personnation]", " "},
        {"[%coachname]", "coachname"},
        {"[%playerposition]", "catcher"},
        {"[%playerposition abbr]", "C"},
        {"[%PlayerPosition Capital]", "Catcher"},
        {"[%player bats]", "right-handed hitter"},
        {"[%player throws cap]", "Right-"},
        {"[%playerlink]", "<Ray Ortiz:player#14>"},
        {"[%player xyz]", "player xyz"},
        {"[%teamplayerposition]", "<AWY Club:team#1>'s catcher"},
        {"[%teamplayerposition nolink]", "AWY Club's catcher"},
        {"[%teamplayer nolink]", "AWY Club"},
        {"[%teamplayer xyz]", " "},
    });
    player->bats = 3;
    EXPECT_EQ(render("[%player bats]"), "switch hitter");
    // A name ending in s takes the apostrophe alone: "Cubs'" here against "Club's" above.
    team(AWAY_TEAM).nickname.set("Cubs");
    EXPECT_EQ(render("[%teamplayerposition nolink]"), "AWY Cubs' catcher");
    // A coach is a person too; without any person every family is blank.
    use({{coach, TEXT_ARGUMENT_COACH}});
    EXPECT_EQ(render("[%personname f l] [%personage]"), "Lou Banks 58");
    use({});
    // Four tokens without their objects leave four spaces, one each, between the angle brackets.
    EXPECT_EQ(render("<[%personname l][%playerposition][%teamplayer][%injury]>"), "<    >");
}

// With no form given, the token picks one at random. The test checks that the picks repeat for the
// same seed, stay within the six known forms and reach all six in 400 draws.
TEST_F(TextRecordTokens, PersonNameDrawsItsFormFromTheGameGenerator)
{
    // Three of the six forms contain the nickname, so it has to be set before the first draw.
    player->set_nick_name("Big Ray");
    use({{player, TEXT_ARGUMENT_PERSON}});
    const std::set<std::string> forms = {"Ray", "Ortiz", "Ray Ortiz", "Big Ray", "Ray \"Big Ray\" Ortiz",
                                         "\"Big Ray\" Ortiz"};
    std::set<std::string> seen;
    set_game_random_seed(5);
    std::vector<std::string> first_run;
    for (int i = 0; i < 400; ++i)
        first_run.push_back(render("[%personname]"));
    // Going back to the same seed makes draw i of this run match draw i of the first. Any
    // additional use of the generator inside the loop would shift the sequence and break the
    // comparison.
    set_game_random_seed(5);
    for (int i = 0; i < 400; ++i) {
        const std::string name = render("[%personname]");
        EXPECT_EQ(name, first_run[i]);
        EXPECT_TRUE(forms.count(name)) << name;
        seen.insert(name);
    }
    EXPECT_EQ(seen, forms);
}

TEST_F(TextRecordTokens, TeamLeagueAndSubLeagueFamilies)
{
    // The order of the teams matters: "#2" picks the second, and "#3", which is not there, falls
    // back to the first.
    use({{&team(AWAY_TEAM), TEXT_ARGUMENT_TEAM}, {&team(HOME_TEAM), TEXT_ARGUMENT_TEAM}});
    expect_all({
        {"[%TeamName]", "AWY"},
        {"[%teamname nick]", "AWY Club"},
        {"[%teamname#2]", "HOM"},
        {"[%team#2name]", "HOM"},
        {"[%teamname#3]", "AWY"},
        {"[%teamnickname]", "Club"},
        {"[%team record num]", "5-3"},
        {"[%team record pct]", ".625"},
        {"[%team division]", "East"},
        {"[%team number champions]", "1st"},
        {"[%teamlevel]", "Major League Level"},
        {"[%teamlevel short]", "ML"},
        {"[%teamlink]", "<AWY:team#1>"},
        {"[%teamlink nick]", "<AWY Club:team#1>"},
        {"[%teamlink abbr]", "<AWY:team#1>"},
        {"[%teamlink nickonly]", "<Club:team#1>"},
        {"[%team xyz]", "team xyz"},
        // No league argument: the first team's league and sub-league.
        {"[%leaguename] [%league abbr] [%leagueyear]", "Engine League EL 2026"},
        {"[%leaguetitle]", "World Series"},
        {"[%leaguenation]", " "},
        {"[%subleaguename] [%subleagueabbr]", "American AM"},
    });
    // The sub-league's own names give way to the league's, then to its
    // first division's.
    SUB_LEAGUE *sub_league = league->get_sub_league(0);
    sub_league->abbr.set("");
    // A one-letter name gives way to the league's name when the league is in the request, and
    // stands as "A" when the sub-league comes alone.
    sub_league->name.set("A");
    use({{sub_league, TEXT_ARGUMENT_SUBLEAGUE}, {league, TEXT_ARGUMENT_LEAGUE}});
    EXPECT_EQ(render("[%subleague abbr] [%subleague name]"), "EL Engine League");
    use({{sub_league, TEXT_ARGUMENT_SUBLEAGUE}});
    EXPECT_EQ(render("[%subleague abbr] [%subleague name]"), "East A");
    use({});
    EXPECT_EQ(render("[%teamname][%leaguename][%subleaguename]"), "   ");
}

// Five teams are needed to see every wording: places one to three are spelled out, the fourth is a
// numeral, and the bottom team is "last" instead of "5th".
TEST_F(TextRecordTokens, DivisionPositionAfterTheStandings)
{
    // A third, fourth and fifth team in the division, records falling.
    for (int added = 3; added <= 5; ++added) {
        auto extra = std::make_unique<TEAM>("T", "T", "");
        extra->league_id = LEAGUE_ID;
        // The pointer is taken before the move, which leaves the unique_ptr empty. The id is read
        // only after add_team, and the loops below rely on the new teams having ids 3 to 5.
        TEAM *kept = extra.get();
        database.add_team(std::move(extra));
        league->get_division(0, 0)->add_team_id(kept->team_id);
    }
    for (int32_t id = 1; id <= 5; ++id) {
        // Wins fall by five a team, 55, 50, 45, 40 and 35, and losses rise to match. Every team
        // has 100 games, so the order by wins is also the order by id.
        team(id).w = static_cast<int16_t>(60 - 5 * id);
        team(id).l = static_cast<int16_t>(40 + 5 * id);
        team(id).g = 100;
    }
    const char *expected[] = {"first", "second", "third", "4th", "last"};
    for (int32_t id = 1; id <= 5; ++id) {
        use({{&team(id), TEXT_ARGUMENT_TEAM}});
        EXPECT_EQ(render("[%team division position]"), expected[id - 1]) << "team " << id;
    }
}

TEST_F(TextRecordTokens, InjuryFamily)
{
    use({{player, TEXT_ARGUMENT_PERSON}, {made.get(), TEXT_ARGUMENT_GAME}});
    // The event text belongs to the game and not to the player, so the last check, without a game,
    // gives a blank.
    made->injury_context.set("running the bases");
    // The arguments run month, year, day, so this is 3 May 2026.
    player->dl_date.set_date(CALENDAR_MONTH(5), CALENDAR_YEAR(2026), CALENDAR_DAY(3));
    expect_all({
        {"[%injury]", "sprained left ankle"},
        {"[%injury capital]", "Sprained Left Ankle"},
        {"[%injuryevent]", "running the bases"},
        {"[%injurydate]", "05/03/2026"},
        {"[%injurydescription]", "sprained left ankle"},   // no table entry: his own text
    });
    // The expected text comes from the same helper the rest of the program uses. What is tested is
    // that the token passes on the 10 days left and the capital flag, not the wording itself.
    EXPECT_EQ(render("[%injurytime]"), get_duration_text(10, false).c_str());
    EXPECT_EQ(render("[%injurytime capital]"), get_duration_text(10, true).c_str());
    use({{player, TEXT_ARGUMENT_PERSON}});
    EXPECT_EQ(render("[%injuryevent]"), " ");
}

TEST_F(TextRecordTokens, GeneralTokensThatReadRecords)
{
    use({{player, TEXT_ARGUMENT_PERSON}, {made.get(), TEXT_ARGUMENT_GAME}, {&offer, TEXT_ARGUMENT_CONTRACT},
         {league, TEXT_ARGUMENT_LEAGUE}});
    player->game_position = 2;
    made->park = database.get_park(1);
    expect_all({
        {"[%batter position]", "catcher"},
        {"[%velocity]", "95-97"},
        {"[%batteraward]", "Most Valuable Player"},
        {"[%manageraward]", "Manager of the Year Award"},
        {"[%ballpark]", "Fixture Field"},
        {"[%contract years] [%contract years word]", "3 3 years"},
        {"[%month] [%month previous]", "June May"},
    });
    // The sum of the three yearly salaries, 1000000 + 2000000 + 3000000. The average in the next
    // check is that sum over three years.
    EXPECT_EQ(render("[%contract salary total]"), database.format_money(6000000).c_str());
    EXPECT_EQ(render("[%contract salary average]"), database.format_money(2000000).c_str());
    player->game_position = 11;
    EXPECT_EQ(render("[%batter position]"), "pinch hitter");
    offer.years = 1;
    EXPECT_EQ(render("[%contract years word]"), "1 year");
    offer.years = 0;
    // With no years there is nothing to divide by, so the average is left blank, while the year
    // count is still printed, in the plural.
    EXPECT_EQ(render("[%contract years word]|[%contract salary average]"), "0 years| ");
    // January checks the wrap: the month before it is December and not month 0.
    world().current_date.set_date(CALENDAR_MONTH(1), CALENDAR_YEAR(2027), CALENDAR_DAY(2));
    EXPECT_EQ(render("[%month previous]"), "December");

    // A reliever's role by his talent against the main league's pitchers.
    league->position_overall_values[1] = 100;
    const struct {
        int16_t talent;
        const char *role;
    } roles[] = {{90, "closer"}, {89, "set-up man"}, {80, "set-up man"}, {79, "middle reliever"}};
    for (const auto &c : roles) {
        player->values.talent_value = c.talent;
        EXPECT_EQ(render("[%pitcher role]"), c.role) << c.talent;
    }

    // Without a game the ballpark is the first team's; without objects
    // these are blank, and the awards take their own names.
    use({{&team(AWAY_TEAM), TEXT_ARGUMENT_TEAM}});
    // The game's park was set by hand above; this request holds only a team, so the name now comes
    // from the team's own park.
    EXPECT_EQ(render("[%ballpark]"), "Fixture Field");
    use({});
    EXPECT_EQ(render("[%ballpark][%batter position][%velocity][%contract years]"), "    ");
    // The league's "Most Valuable Player" is out of reach without a league argument, so the
    // built-in award name appears.
    EXPECT_EQ(render("[%batteraward], [%pitcheraward]"), "MVP Award, Pitcher of the Year Award");
}

}  // namespace
