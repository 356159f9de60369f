// category_texts_test.cpp - every text-engine category a composer asks for
// exists in the shipped texts and fills all its tokens with the composer's
// arguments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/people/contract_offer.h"
#include "news/mail/message_composer.h"
#include "support/news_league.h"

namespace {

// The argument kinds a composer passes, in its order.
enum ARGUMENT {
    LEAGUE_ARG,
    PLAYER_ARG,
    // A second person, different from PLAYER_ARG. It also fills places where a composer passes
    // another player, as in LEAGUE_RECORD.
    MANAGER_ARG,
    // Resolved to the fixture's owner, so it serves for owners as well as coaches.
    COACH_ARG,
    // The affiliate, so that TEAM_ARG and PARENT_ARG are two different clubs.
    TEAM_ARG,
    // The top club. It also stands in wherever a composer passes an opponent or another second
    // team.
    PARENT_ARG,
    SUB_LEAGUE_ARG,
    OFFER_ARG,
    // Every text place gets the same string, so a row with several of these checks that the places
    // are filled, not which text goes where.
    STRING_ARG,
    GAME_ARG,   // none: no category asks the game itself
};

// The feats and in-game injuries: player, team, opponent, game and a fifth.
const std::vector<ARGUMENT> GAME_NEWS = {PLAYER_ARG, TEAM_ARG, PARENT_ARG, GAME_ARG, LEAGUE_ARG};
// The same first four places as GAME_NEWS, but the fifth holds a text instead of the league. A
// category listed under the wrong one would find the wrong type in its fifth place.
const std::vector<ARGUMENT> GAME_NEWS_TEXT = {PLAYER_ARG, TEAM_ARG, PARENT_ARG, GAME_ARG, STRING_ARG};
// These texts also read the injury that the fixture's constructor gives the player.
const std::vector<ARGUMENT> INJURY_COURSE = {PLAYER_ARG, TEAM_ARG, LEAGUE_ARG, STRING_ARG};
const std::vector<ARGUMENT> AWARD = {PLAYER_ARG, TEAM_ARG, LEAGUE_ARG, SUB_LEAGUE_ARG};
// PARENT_ARG is the opponent here. The text comes before the game, unlike in GAME_NEWS_TEXT, and
// the order has to match the composer's.
const std::vector<ARGUMENT> MILESTONE = {PLAYER_ARG, TEAM_ARG, PARENT_ARG, STRING_ARG, GAME_ARG};
// Four texts after the league use up all five places render() has.
const std::vector<ARGUMENT> LEAGUE_EVENT = {LEAGUE_ARG, STRING_ARG, STRING_ARG, STRING_ARG, STRING_ARG};
const std::vector<ARGUMENT> OWNER_CHANGE = {TEAM_ARG, COACH_ARG, PLAYER_ARG, STRING_ARG, STRING_ARG};
// The record holder, the player he passed, his team, the total and the game.
const std::vector<ARGUMENT> LEAGUE_RECORD = {PLAYER_ARG, MANAGER_ARG, TEAM_ARG, STRING_ARG, GAME_ARG};
// Differs from ASSOCIATION_CHAMPION only in the fourth place, which is the league here and a text
// there.
const std::vector<ARGUMENT> LEAGUE_CHAMPION = {PARENT_ARG, TEAM_ARG, GAME_ARG, LEAGUE_ARG, STRING_ARG};
const std::vector<ARGUMENT> ASSOCIATION_CHAMPION = {PARENT_ARG, TEAM_ARG, GAME_ARG, STRING_ARG, STRING_ARG};

// One category id with the arguments its composer passes, in the same order, because the texts
// refer to arguments by place.
struct COMPOSED_CATEGORY {
    int32_t id;
    // At most five, the number of places render() has.
    std::vector<ARGUMENT> arguments;
};

// The rows can stand in any order, but the arguments within a row can't. A composer that starts
// asking for another category, or changes the arguments it passes, needs its row added or changed
// here, since nothing ties this table to the composers' own calls.
const COMPOSED_CATEGORY COMPOSED_CATEGORIES[] = {
    {10, {TEAM_ARG, MANAGER_ARG, LEAGUE_ARG, SUB_LEAGUE_ARG}},
    {11, {TEAM_ARG, MANAGER_ARG, LEAGUE_ARG, SUB_LEAGUE_ARG}},
    {92, {LEAGUE_ARG, PLAYER_ARG, TEAM_ARG, SUB_LEAGUE_ARG}},
    {93, {LEAGUE_ARG, PLAYER_ARG, TEAM_ARG, SUB_LEAGUE_ARG}},
    {94, {LEAGUE_ARG, PLAYER_ARG, TEAM_ARG, SUB_LEAGUE_ARG}},
    {95, {LEAGUE_ARG, PLAYER_ARG, TEAM_ARG, SUB_LEAGUE_ARG}},
    {124, {LEAGUE_ARG, PLAYER_ARG}},
    {125, {LEAGUE_ARG, PLAYER_ARG}},
    {126, {LEAGUE_ARG, PLAYER_ARG}},
    {127, {LEAGUE_ARG, PLAYER_ARG}},
    {132, {TEAM_ARG, COACH_ARG}},
    {133, {TEAM_ARG, COACH_ARG}},
    {134, {TEAM_ARG, COACH_ARG}},
    {135, {TEAM_ARG, COACH_ARG}},
    {136, {TEAM_ARG, MANAGER_ARG}},
    {137, {TEAM_ARG, MANAGER_ARG}},
    {106, {PLAYER_ARG, TEAM_ARG, LEAGUE_ARG, OFFER_ARG}},
    {107, {PLAYER_ARG, TEAM_ARG, LEAGUE_ARG, OFFER_ARG}},
    {108, {PLAYER_ARG, TEAM_ARG, LEAGUE_ARG, OFFER_ARG}},
    {111, {PLAYER_ARG, TEAM_ARG, LEAGUE_ARG, OFFER_ARG}},
    {112, {PLAYER_ARG, TEAM_ARG, LEAGUE_ARG, OFFER_ARG}},
    {113, {PLAYER_ARG, TEAM_ARG, LEAGUE_ARG, OFFER_ARG}},
    {114, {PLAYER_ARG, TEAM_ARG, LEAGUE_ARG, OFFER_ARG}},
    {115, {PLAYER_ARG, TEAM_ARG, LEAGUE_ARG, OFFER_ARG}},
    {116, {PLAYER_ARG, TEAM_ARG, LEAGUE_ARG, OFFER_ARG}},
    {117, {PLAYER_ARG, TEAM_ARG, LEAGUE_ARG, OFFER_ARG}},
    {118, {PLAYER_ARG, TEAM_ARG, LEAGUE_ARG, OFFER_ARG}},
    {119, {PLAYER_ARG, TEAM_ARG, LEAGUE_ARG, OFFER_ARG}},
    {120, {PLAYER_ARG, TEAM_ARG, LEAGUE_ARG, OFFER_ARG}},
    {121, {PLAYER_ARG, TEAM_ARG, LEAGUE_ARG, OFFER_ARG}},
    {122, {PLAYER_ARG, TEAM_ARG, LEAGUE_ARG, OFFER_ARG}},
    {123, {PLAYER_ARG, TEAM_ARG, LEAGUE_ARG, OFFER_ARG}},
    {128, {PLAYER_ARG, TEAM_ARG, LEAGUE_ARG, OFFER_ARG}},
    {129, {PLAYER_ARG, TEAM_ARG, LEAGUE_ARG, OFFER_ARG}},
    {131, {PLAYER_ARG, TEAM_ARG, LEAGUE_ARG, OFFER_ARG}},
    {391, {PLAYER_ARG, TEAM_ARG, LEAGUE_ARG}},
    {392, {PLAYER_ARG, TEAM_ARG, LEAGUE_ARG}},
    {81, {PLAYER_ARG, COACH_ARG, STRING_ARG}},
    {82, {PLAYER_ARG, COACH_ARG}},
    {87, {PLAYER_ARG, COACH_ARG, STRING_ARG}},
    {88, {PLAYER_ARG, COACH_ARG, STRING_ARG, STRING_ARG}},
    {138, {TEAM_ARG, PARENT_ARG, LEAGUE_ARG, PLAYER_ARG, PLAYER_ARG}},
    {139, {TEAM_ARG, PARENT_ARG, LEAGUE_ARG, STRING_ARG, STRING_ARG}},
    {385, {COACH_ARG, TEAM_ARG, STRING_ARG}},
    {386, {TEAM_ARG, PLAYER_ARG, MANAGER_ARG}},
    {387, {TEAM_ARG, PLAYER_ARG, MANAGER_ARG, STRING_ARG}},
    {388, {TEAM_ARG, PLAYER_ARG, MANAGER_ARG, STRING_ARG}},
    {389, {TEAM_ARG, PLAYER_ARG, MANAGER_ARG}},
    {390, {TEAM_ARG, PLAYER_ARG, MANAGER_ARG}},
    {411, {TEAM_ARG, PARENT_ARG, LEAGUE_ARG, STRING_ARG, STRING_ARG}},
    {412, {TEAM_ARG, PARENT_ARG, LEAGUE_ARG, PLAYER_ARG, PLAYER_ARG}},
    {434, {PLAYER_ARG, TEAM_ARG, LEAGUE_ARG}},
    {435, {PLAYER_ARG, TEAM_ARG, LEAGUE_ARG}},
    {399, {TEAM_ARG, MANAGER_ARG, LEAGUE_ARG}},
    {400, {TEAM_ARG, PARENT_ARG, MANAGER_ARG, LEAGUE_ARG}},
    {22, GAME_NEWS},
    {23, GAME_NEWS},
    {373, GAME_NEWS},
    {374, GAME_NEWS},
    {375, GAME_NEWS},
    {376, GAME_NEWS},
    {650, GAME_NEWS},
    {651, GAME_NEWS},
    {25, GAME_NEWS},
    {378, GAME_NEWS},
    {380, GAME_NEWS},
    {381, GAME_NEWS},
    {401, GAME_NEWS},
    {402, GAME_NEWS},
    {403, GAME_NEWS},
    {404, GAME_NEWS},
    {405, GAME_NEWS},
    {406, GAME_NEWS},
    {24, GAME_NEWS_TEXT},
    {377, GAME_NEWS_TEXT},
    {379, GAME_NEWS_TEXT},
    {382, GAME_NEWS_TEXT},
    {654, GAME_NEWS_TEXT},
    {655, GAME_NEWS_TEXT},
    {656, GAME_NEWS_TEXT},
    {657, GAME_NEWS_TEXT},
    {407, {PLAYER_ARG, TEAM_ARG, STRING_ARG}},
    {408, {PLAYER_ARG, TEAM_ARG, STRING_ARG}},
    {664, {PLAYER_ARG, TEAM_ARG, STRING_ARG}},
    {665, {PLAYER_ARG, TEAM_ARG, STRING_ARG}},
    {409, {PLAYER_ARG, TEAM_ARG}},
    {410, {PLAYER_ARG, TEAM_ARG}},
    {669, INJURY_COURSE},
    {671, INJURY_COURSE},
    {672, INJURY_COURSE},
    {673, INJURY_COURSE},
    {728, INJURY_COURSE},
    {729, INJURY_COURSE},
    {730, INJURY_COURSE},
    {731, INJURY_COURSE},
    {662, {PLAYER_ARG, TEAM_ARG, PARENT_ARG, STRING_ARG, GAME_ARG}},
    {663, {PLAYER_ARG, TEAM_ARG, PARENT_ARG, STRING_ARG, GAME_ARG}},
    {660, {PLAYER_ARG, MANAGER_ARG, TEAM_ARG, PARENT_ARG, STRING_ARG}},
    {661, {PLAYER_ARG, MANAGER_ARG, TEAM_ARG, PARENT_ARG, STRING_ARG}},
    {712, OWNER_CHANGE},
    {713, OWNER_CHANGE},
    {714, OWNER_CHANGE},
    {715, OWNER_CHANGE},
    {732, LEAGUE_RECORD},
    {733, LEAGUE_RECORD},
    {734, LEAGUE_RECORD},
    {735, LEAGUE_RECORD},
    {736, LEAGUE_RECORD},
    {737, LEAGUE_RECORD},
    {738, LEAGUE_RECORD},
    {739, LEAGUE_RECORD},
    {740, LEAGUE_RECORD},
    {741, LEAGUE_RECORD},
    {742, LEAGUE_RECORD},
    {743, LEAGUE_RECORD},
    {744, LEAGUE_RECORD},
    {745, LEAGUE_RECORD},
    {746, LEAGUE_RECORD},
    {747, LEAGUE_RECORD},
    {438, LEAGUE_CHAMPION},
    {439, LEAGUE_CHAMPION},
    {748, ASSOCIATION_CHAMPION},
    {749, ASSOCIATION_CHAMPION},
    {32, AWARD},
    {33, AWARD},
    {34, AWARD},
    {35, AWARD},
    {36, AWARD},
    {37, AWARD},
    {38, AWARD},
    {39, AWARD},
    {40, AWARD},
    {41, AWARD},
    {42, AWARD},
    {43, AWARD},
    {44, AWARD},
    {45, AWARD},
    {46, AWARD},
    {47, AWARD},
    {48, AWARD},
    {49, AWARD},
    {50, AWARD},
    {51, AWARD},
    {52, AWARD},
    {53, AWARD},
    {54, AWARD},
    {55, AWARD},
    {56, AWARD},
    {57, AWARD},
    {418, AWARD},
    {419, AWARD},
    {421, AWARD},
    {422, AWARD},
    {423, AWARD},
    {436, AWARD},
    {437, AWARD},
    {420, {PLAYER_ARG, TEAM_ARG, LEAGUE_ARG, SUB_LEAGUE_ARG, STRING_ARG}},
    {58, {MANAGER_ARG, TEAM_ARG, LEAGUE_ARG, SUB_LEAGUE_ARG}},
    {59, {MANAGER_ARG, TEAM_ARG, LEAGUE_ARG, SUB_LEAGUE_ARG}},
    {60, {STRING_ARG, LEAGUE_ARG, SUB_LEAGUE_ARG}},
    {61, {STRING_ARG, LEAGUE_ARG, SUB_LEAGUE_ARG}},
    {424, {PLAYER_ARG, LEAGUE_ARG}},
    {425, {PLAYER_ARG, LEAGUE_ARG}},
    {426, {PLAYER_ARG, LEAGUE_ARG}},
    {427, {PLAYER_ARG, LEAGUE_ARG}},
    {428, MILESTONE},
    {429, MILESTONE},
    {430, MILESTONE},
    {431, MILESTONE},
    {432, MILESTONE},
    {433, MILESTONE},
    {674, MILESTONE},
    {675, MILESTONE},
    {62, LEAGUE_EVENT},
    {63, LEAGUE_EVENT},
    {64, LEAGUE_EVENT},
    {65, LEAGUE_EVENT},
    {66, LEAGUE_EVENT},
    {69, LEAGUE_EVENT},
    {70, LEAGUE_EVENT},
    {71, LEAGUE_EVENT},
    {72, LEAGUE_EVENT},
    {73, LEAGUE_EVENT},
    {74, LEAGUE_EVENT},
    {75, LEAGUE_EVENT},
    {76, LEAGUE_EVENT},
    {77, LEAGUE_EVENT},
    {78, LEAGUE_EVENT},
    {79, LEAGUE_EVENT},
    {383, LEAGUE_EVENT},
    {384, LEAGUE_EVENT},
    {80, {LEAGUE_ARG, STRING_ARG}},
    {142, {LEAGUE_ARG, STRING_ARG, STRING_ARG, TEAM_ARG, PARENT_ARG}},
};

// Adds an offer, an injury and a text to the fixture's league, so that every argument kind has
// something to point at. The test renders a table row through render(), which asks argument() for
// each place in turn.
class ComposedCategoriesTest : public NewsLeagueFixture {
protected:
    ComposedCategoriesTest()
    {
        // Two years with two salaries, so that the contract tokens for years and salary have
        // values to print.
        offer.contract_team_id = AFFILIATE;
        offer.years = 2;
        offer.salary[0] = offer.salary[1] = 4000000;
        // The injury texts read his injury.
        player->injury_is_injured = 1;
        player->injury_left = 20;
        player->injury_text.set("sore knee");
    }
    // The offer and the text are members because the arguments hold their addresses, which must
    // stay valid until the category is rendered.
    CONTRACT_OFFER offer;
    VOND_STRING text{"in a car accident"};
    // Turns a kind into an address and the type mark that tells the engine how to read it. The two
    // must agree, since the address alone doesn't carry its type.
    CATEGORY_ARGUMENT argument(ARGUMENT kind)
    {
        // There is no default case, so a compiler with switch warnings can point out a kind added
        // to the enum but not handled here.
        switch (kind) {
        case LEAGUE_ARG: return {league, TEXT_ARGUMENT_LEAGUE};
        case PLAYER_ARG: return {player, TEXT_ARGUMENT_PERSON};
        case MANAGER_ARG: return {manager, TEXT_ARGUMENT_PERSON};
        case COACH_ARG: return {owner, TEXT_ARGUMENT_PERSON};
        // The affiliate belongs to the same organization as the top club returned for PARENT_ARG.
        case TEAM_ARG: return {affiliate, TEXT_ARGUMENT_TEAM};
        case PARENT_ARG: return {top, TEXT_ARGUMENT_TEAM};
        case SUB_LEAGUE_ARG: return {league->get_sub_league(0), TEXT_ARGUMENT_SUBLEAGUE};
        case OFFER_ARG: return {&offer, TEXT_ARGUMENT_CONTRACT};
        case STRING_ARG: return {&text, TEXT_ARGUMENT_STRING};
        // The address is null but the place is still taken. Leaving it out would move the later
        // arguments forward: in GAME_NEWS the league would become the fourth argument instead of
        // the fifth.
        case GAME_ARG: return {nullptr, TEXT_ARGUMENT_GAME};
        }
        // Reached only by a value outside the enum.
        return {};
    }
    // Renders one row with the fixture's objects. Each call asks the engine again, so calling it
    // repeatedly for the same row walks through that category's wordings.
    VOND_STRING render(const COMPOSED_CATEGORY &category)
    {
        // The array has five places and the loop doesn't check the length, so a row must not list
        // more than five arguments.
        CATEGORY_ARGUMENT a[5];
        for (size_t i = 0; i < category.arguments.size(); ++i)
            a[i] = argument(category.arguments[i]);
        // All five places are passed every time, and those the row doesn't use stay empty.
        // Category 124 fills two, the league and the player, and leaves three empty. A text that
        // asks for a place its composer doesn't fill therefore shows up as a failure in the test
        // below.
        return get_category_message_text(category.id, {a[0], a[1], a[2], a[3], a[4]});
    }

};

}  // namespace

// Each row is rendered eight times, and each result must be free of the signs of a failed text:
// the engine's error mark, an unopened token and a bare token name. The checks don't stop the
// test, so one run lists every broken category with its id and text.
TEST_F(ComposedCategoriesTest, EveryWordingRendersWhole)
{
    for (const COMPOSED_CATEGORY &category : COMPOSED_CATEGORIES) {
        // The wordings are taken in turn; enough requests meet each.
        for (int request = 0; request < 8; ++request) {
            // Copied into a std::string so that the searches below can use find and npos.
            const std::string text = render(category).c_str();
            // This is how a category missing from the shipped texts is caught: the engine answers
            // with an error text, not with an empty one.
            EXPECT_EQ(text.find("#Error"), std::string::npos) << category.id << ": " << text;
            // "[%" opens a token, so finding it means that one was left unreplaced.
            EXPECT_EQ(text.find("[%"), std::string::npos) << category.id << ": " << text;
            // Catches a wording that came out empty or nearly so; six characters is the least
            // accepted.
            EXPECT_GT(text.size(), 5u) << category.id;
            // A token the engine does not know comes out as its name.
            for (const char *name : {"teamname", "teamlink", "personname", "personlink", "leaguename",
                                     "subleague", "playerlink", "playerposition", "contract years", "contract salary",
                                     "batting a", "batting g", "batting h", "batting o", "batting r", "batting s",
                                     "pitching "})
                EXPECT_EQ(text.find(name), std::string::npos) << category.id << ": " << text;
        }
    }
    // Asks for an id that doesn't exist, to pin down the error text itself. If the engine worded
    // it differently, the "#Error" search above would find nothing and missing categories would go
    // unnoticed.
    EXPECT_EQ(std::string(get_category_message_text(9999, {}).c_str()), "#Error: category not found");
}
