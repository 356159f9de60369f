// text_game_tokens_test.cpp - the game tokens on a fixture game set to given
// counts, bases, innings and scores, and the statistics tokens' forms.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "model/teams/team.h"
#include "text_records_fixture.h"
#include "utilities/text_engine.h"

namespace {

// Sets fields on a fixture game, pitch or player and checks the words that tokens in a text turn
// into. The use method chooses the arguments that render works from, and the constructor starts
// each test with the game. Rendering reads the fields as they stand at that moment, so a test can
// change one and render again, but a value set earlier stays until it is replaced. Where the
// wording is drawn at random, the tests render many times and check the set or the balance of the
// results.
class TextGameTokens : public TextRecordsFixture {
protected:
    TextGameTokens() { use({{made.get(), TEXT_ARGUMENT_GAME}}); }

    // Side 0 is the visitors and side 1 the home team, so the fielding side is always the other
    // one. Scores and innings are stored in a byte and must stay within 0 to 255.
    void set_score(int away, int home, int batting_side, int inning)
    {
        game->runs0 = static_cast<uint8_t>(away);
        game->runs1 = static_cast<uint8_t>(home);
        game->innings = static_cast<uint8_t>(inning);
        made->batting_side = static_cast<int16_t>(batting_side);
        made->fielding_side = static_cast<int16_t>(1 - batting_side);
    }
};

TEST_F(TextGameTokens, ScoreInningAndCount)
{
    // The home side bats and leads 5-3. Scores are told from the batting side, so the lead is 2
    // and the trail is -2.
    set_score(3, 5, 1, 12);
    made->balls = 2;
    made->strikes = 1;
    made->outs = 2;
    // Slot 0 is first base and slot 2 is third; slot 1 is left alone, so the text names only those
    // two.
    made->runner[0] = database.get_player(40);
    made->runner[2] = database.get_player(41);
    team(AWAY_TEAM).position_player[2] = player;   // the fielding team's catcher
    // In these rows "long" spells small numbers out, while 12th keeps its digits. An offset is
    // added before formatting, so two outs plus 1 gives 3, 3rd or third, and plus 2 gives a blank
    // because 4 is no valid number of outs. An unknown token comes back as its own words without
    // the brackets and percent sign.
    const struct {
        const char *text;
        const char *expected;
    } cases[] = {
        {"[%game score]", "5-3"},
        {"[%game run differential lead]", "2 runs"},
        {"[%game run differential trail]", "-2 runs"},
        {"[%game inning order long]", "bottom of the 12th"},
        {"[%game inning order]", "bottom of the 12th"},
        {"[%game balls] [%game strikes] [%game outs]", "2 1 2"},
        {"[%game balls long word], [%game strikes word], [%game outs long word]", "two balls, 1 strike, two outs"},
        {"[%game outs+1] [%game outs+1 order] [%game balls+1 order long]", "3 3rd third"},
        {"[%game outs+2 long]", " "},
        {"[%game outs word]", "2 outs"},
        {"[%game runners]", "runner on 1st and 3rd"},
        {"[%game catcher]", "Ortiz"},
        {"[%game batter]", "Ortiz"},
        {"[%game teamab] [%game teamdef nick]", "HOM Club"},
        {"[%game xyz]", "game xyz"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(render(c.text), c.expected) << c.text;
    // Now the visitors bat and are behind 3-2, so the trail is positive, and the singular "run"
    // goes with 1.
    set_score(2, 3, 0, 3);
    EXPECT_EQ(render("[%game run differential trail]"), "1 run");
    EXPECT_EQ(render("[%game inning order long]|[%game inning order]"), "top of the third|top of the 3rd");
    // With no game to read, each token becomes a single space, even the unknown one that printed
    // its name above.
    use({});
    EXPECT_EQ(render("[%game score][%game runners][%game xyz]"), "   ");
}

TEST_F(TextGameTokens, WhereTheBallWent)
{
    // Directions 0 and 6 are the foul lines and ignore the depth. In between, depth 0 adds
    // "short", 3 adds "deep" and 2 adds nothing, while direction 7 is out of range and gives a
    // blank.
    const struct {
        int depth;
        int direction;
        const char *expected;
    } flies[] = {
        {2, 3, "to center field"},      {0, 5, "to short right field"}, {3, 1, "to deep left field"},
        {2, 0, "down the left field line"}, {4, 6, "down the right field line"}, {2, 7, " "},
    };
    for (const auto &c : flies) {
        made->ball_depth = c.depth;
        made->ball_direction = c.direction;
        EXPECT_EQ(render("[%game flyball location]"), c.expected) << c.depth << " " << c.direction;
    }
    // A deep ball to left-center finds the gap now and then, a home run never.
    made->ball_depth = 3;
    made->ball_direction = 2;
    std::set<std::string> seen;
    for (int i = 0; i < 40; ++i)
        seen.insert(render("[%game flyball location]"));
    // Comparing whole sets requires both wordings to turn up within the 40 draws and allows no
    // third one.
    EXPECT_EQ(seen, (std::set<std::string>{"to the gap in left", "to deep left-center field"}));
    made->pa_outcome = PA_HOME_RUN;
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(render("[%game flyball location]"), "to deep left-center field");

    made->fielder = 8;
    EXPECT_EQ(render("[%game ball direction]"), "center");
    made->fielder = 7;
    EXPECT_EQ(render("[%game ball direction]"), "left");
    // A grounder near the plate is "in front of the plate" whatever its direction.
    made->hit_zone = 9;
    // Every column is tried, because the zone near the plate has to decide the wording before the
    // column is looked at.
    for (int column = 1; column <= 9; ++column) {
        made->ball_column = column;
        EXPECT_EQ(render("[%game groundball location]"), "in front of the plate");
    }
    // Soft grounders never find the holes.
    made->hit_zone = 30;
    made->ball_column = 3;
    made->ball_speed = 0;
    // The wording has a random part, so a single render could miss a wrong phrase; forty must all
    // agree.
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(render("[%game groundball location]"), "to the left side");
    made->home_run_distance = 410;
    EXPECT_EQ(render("[%game homerun distance]"), "410 feet");
    made->home_run_distance = -15;   // inside the park
    EXPECT_EQ(render("[%game homerun distance]"), " ");
}

TEST_F(TextGameTokens, ThePitch)
{
    // Which side is inside depends on the batter: column 2 is the inside corner for a left-handed
    // batter and the outside corner for a right-handed one. A high pitch in that column gets no
    // side at all, and cells beyond the grid give a blank.
    const struct {
        int vertical;
        int horizontal;
        bool batter_side;
        const char *expected;
    } locations[] = {
        {0, 4, true, "in the dirt"},        {3, 3, false, "at the knees"},
        {4, 2, true, "on the inside corner"}, {4, 2, false, "on the outside corner"},
        {1, 5, true, "low and outside"},     {6, 2, false, "high"},
        {8, 3, true, " "},                   {3, 7, true, " "},
    };
    for (const auto &c : locations) {
        pitch.location_y_cell = c.vertical;
        pitch.location_x_cell = c.horizontal;
        made->batter_bats_left = c.batter_side;
        EXPECT_EQ(render("[%game pitch location]"), c.expected) << c.vertical << "," << c.horizontal;
    }
    // Down the middle, mostly, and now and then in other words.
    pitch.location_y_cell = 4;
    pitch.location_x_cell = 3;
    std::map<std::string, int> middles;
    for (int i = 0; i < 300; ++i)
        ++middles[render("[%game pitch location]")];
    EXPECT_EQ(middles.size(), 3u);
    // The three phrases share 300 draws, so this asks for "down the middle" at least 151 times.
    EXPECT_GT(middles["down the middle"], middles["right over the plate"] + middles["right down the middle"]);
    pitch.pitch_type = 1;
    pitch.speed = 96;
    EXPECT_EQ(render("[%game pitch] at [%game pitch speed]"), "fastball at 96 mph");

    // The description is a text of its own category: 315 above 95 mph.
    TEXT_ENGINE engine;
    // The two categories get different texts so that the result shows which was picked. The one
    // for 314 contains a token itself, which proves that the chosen text is rendered in turn.
    for (int32_t id : {314, 315}) {
        auto made_category = std::make_unique<TEXT_CATEGORY>();
        made_category->set_id(id);
        auto object = std::make_unique<TEXT_OBJECT>();
        object->id = id;
        object->set_text(id == 314 ? "a fastball, [%game pitch speed]" : "heat");
        made_category->add_object(std::move(object));
        engine.categories.add(std::move(made_category));
    }
    engine.reset_game_counters();
    // The global pointer is lent to a local engine and must be put back before that engine is
    // destroyed. The checks in between are EXPECT, not ASSERT, because an ASSERT that failed would
    // return early and leave the pointer dangling.
    TEXT_ENGINE *kept = text_engine;
    text_engine = &engine;
    EXPECT_EQ(render("[%game pitch description]"), "heat");
    // The limit itself belongs to the lower category: 96 picks 315, and 95 picks 314.
    pitch.speed = 95;
    EXPECT_EQ(render("[%game pitch description]"), "a fastball, 95 mph");
    pitch.pitch_type = 13;
    EXPECT_EQ(render("[%game pitch description]"), " ");
    text_engine = kept;
}

TEST_F(TextGameTokens, StatisticsInTheirForms)
{
    use({{player, TEXT_ARGUMENT_PERSON}});
    BATTING_STATS &batting = player->batting_totals;
    PITCHING_STATS &pitching = player->pitching_totals;
    // Each row points at the total its token reads, and the loop stores the value there just
    // before rendering. Zero reads as "no" with a plural, 1 takes the singular, and irregular
    // plurals such as "hit batsmen" have their own rows.
    const struct {
        const char *token;
        int32_t *field;
        int32_t value;
        const char *expected;
    } words[] = {
        {"[%batting hr word]", &batting.hr, 0, "no home runs"},
        {"[%batting hr word]", &batting.hr, 1, "1 home run"},
        {"[%batting hr word]", &batting.hr, 2, "2 home runs"},
        {"[%pitching l word]", &pitching.l, 0, "no losses"},
        {"[%pitching l word]", &pitching.l, 1, "1 loss"},
        {"[%pitching l word]", &pitching.l, 3, "3 losses"},
        {"[%pitching hp word]", &pitching.hp, 0, "no hit batsmen"},
        {"[%pitching hp word]", &pitching.hp, 2, "2 hit batsmen"},
        {"[%batting cs word]", &batting.cs, 2, "2 caught stealings"},
        {"[%batting pitches word]", &batting.pitches_seen, 1, "1 pitch seen"},
        {"[%batting ab word]", &batting.ab, 0, "no at-bats"},
        {"[%batting ab word]", &batting.ab, 1, "1 at-bat"},
        {"[%pitching svo word]", &pitching.svo, 2, "2 save opportunities"},
        {"[%batting hr]", &batting.hr, 31, "31"},
    };
    for (const auto &c : words) {
        *c.field = c.value;
        EXPECT_EQ(render(c.token), c.expected) << c.token << " " << c.value;
    }
    batting.avg = 0.3;
    pitching.era = 3.456;
    batting.sbp = 75.46;
    pitching.ip = 45;
    pitching.ipf = 2;
    // Averages drop the leading zero and keep three decimals, the earned run average rounds to two
    // and the percentage to one. The digit after the point in innings counts thirds, so 45 and 2
    // print as 45.2.
    EXPECT_EQ(render("[%batting avg] [%pitching era] [%batting sbp] [%pitching ip]"), ".300 3.46 75.5 45.2");
    pitching.ip = 46;
    pitching.ipf = 0;
    // Whole innings print without a point or a zero.
    EXPECT_EQ(render("[%pitching ip]"), "46");
    pitching.ip = 1;
    EXPECT_EQ(render("[%pitching ip word]"), "1 innings");
    player->fielding_totals.ip = 46;
    EXPECT_EQ(render("[%fielding ip word]"), "46 innings played");
    // An unknown field, or a form that a field does not have, comes back as the token's own words.
    EXPECT_EQ(render("[%batting xyz] [%fielding avg word]"), "batting xyz fielding avg word");
    use({});
    EXPECT_EQ(render("[%batting hr][%pitching era]"), "  ");
}

}  // namespace
