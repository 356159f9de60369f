// player_upkeep_test.cpp - personality types and the makeup paragraph, the
// durability classes, the hall-of-fame induction and the deleted flag.
#include "model/people/player.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "model/links/faces.h"
#include "model/links/news.h"
#include "model/people/person_name.h"
#include "shipped_texts.h"
#include "support/loaded_league.h"
#include "support/storyline_trigger_recorder.h"

namespace {

// The test cases fill this by position, so the order of the fields is part of every row; the last
// number is the local popularity, which the player keeps outside his personality fields.
struct PERSONALITY {
    int loyalty, work_ethic, leader, greed, intelligence, play_for_winner, local_pop;
};

// The player stores each trait in one byte, so values must lie between 0 and 255; a larger one
// would wrap around without notice.
void set_personality(PLAYER *player, const PERSONALITY &traits)
{
    player->personality_loyalty = static_cast<uint8_t>(traits.loyalty);
    player->personality_work_ethic = static_cast<uint8_t>(traits.work_ethic);
    player->personality_leader = static_cast<uint8_t>(traits.leader);
    player->personality_greed = static_cast<uint8_t>(traits.greed);
    player->personality_intelligence = static_cast<uint8_t>(traits.intelligence);
    player->personality_play_for_winner = static_cast<uint8_t>(traits.play_for_winner);
    player->local_pop = static_cast<uint8_t>(traits.local_pop);
}

class PlayerMakeup : public LoadedLeagueFixture {
protected:
    PlayerMakeup()
    {
        player = add_player("Ruiz", 6);
        // The player is given a plain pointer to the entry, and the fixture keeps the entry
        // itself. Moving the owner into the member does not move the object, so the pointer stays
        // good for the whole test.
        auto first = std::make_unique<PERSON_NAME>();
        first->set_text("Tomas");
        player->set_first_name_entry(first.get());
        first_name = std::move(first);
        // Six seasons make him a veteran; the text for young players is reached by setting this to
        // 0.
        player->pro_service_years = 6;
        // A multiple of 3, so a choice made modulo 3 is 0; adding 1 to the number turns that
        // choice into 1.
        player->hidden_number_1 = 3000000;   // every dice 0 unless a test sets it
        player->hidden_number_2 = 3000000;
        player->hidden_number_3 = 3000000;
        player->hidden_number_5 = 3000000;
        player->hidden_number_6 = 3000000;
    }

    // Returns a copy, so that the text can still be compared after the local buffer is gone.
    std::string makeup()
    {
        VOND_STRING text;
        player->write_personality_text(&text);
        return text.c_str();
    }

    ShippedTexts texts;
    PLAYER *player = nullptr;
    std::unique_ptr<PERSON_NAME> first_name;
};

} // namespace

TEST(PlayerPersonality, TypesFollowTheFirstMatchingRule)
{
    struct CASE {
        PERSONALITY traits;
        int type;
    };
    // Neighbouring rows often differ in a single trait to show a limit. The first two differ only
    // in popularity, 3 against 7, and the last two only in greed, where 40 gives type 4 and 50
    // gives none.
    const CASE cases[] = {
        {{100, 120, 150, 100, 100, 100, 3}, 1},
        {{100, 120, 150, 100, 100, 100, 7}, 0},    // too popular to lead: loyalty 100 then gives 0
        {{20, 50, 20, 120, 100, 100, 0}, 2},
        {{59, 100, 59, 150, 100, 100, 0}, 3},
        {{90, 160, 100, 40, 100, 40, 5}, 0},       // loyalty at most 100 ends at 0
        {{120, 160, 100, 90, 100, 100, 5}, 5},
        {{120, 160, 100, 40, 100, 40, 7}, 0},      // neither fan favourite nor humble
        {{120, 100, 100, 40, 100, 40, 6}, 4},
        {{120, 100, 100, 50, 100, 40, 6}, 0},
    };
    for (const CASE &entry : cases) {
        SCOPED_TRACE(entry.type);
        // A new player for every row, so that no trait carries over from the row before.
        PLAYER player;
        set_personality(&player, entry.traits);
        EXPECT_EQ(entry.type, player.get_personality_type());
    }
}

TEST_F(PlayerMakeup, VeteranOfNoTypeIsDescribedByHisTraits)
{
    // Only the leadership of 130 and the intelligence of 20 are mentioned; the traits between,
    // even a work ethic of 60, go unsaid. A good trait and a bad one are joined by "but".
    set_personality(player, {90, 60, 130, 90, 20, 100, 0});
    EXPECT_EQ("Tomas Ruiz shows some leadership, but he is not very bright.", makeup());

    // hidden_number_5 modulo 3 of 1 puts the name in the second sentence.
    set_personality(player, {90, 130, 190, 90, 130, 100, 0});
    player->hidden_number_1 = 3000001;
    player->hidden_number_5 = 3000001;
    player->hidden_number_6 = 3000002;
    EXPECT_EQ("He is a team leader, knows the game pretty well and has a good work ethic. Tomas Ruiz is popular "
              "in the clubhouse.",
              makeup());

    // The hidden numbers set above still hold, so the name again falls in the second sentence.
    set_personality(player, {90, 40, 90, 200, 25, 100, 0});
    EXPECT_EQ("He cares more about himself than the team, isn't very smart and often shows a lack of effort. "
              "Tomas Ruiz is not well-liked by his teammates or coaches.",
              makeup());
}

TEST_F(PlayerMakeup, TypesAndYoungPlayersTakeTheirCategory)
{
    set_personality(player, {90, 100, 100, 100, 100, 100, 0});
    EXPECT_EQ("Nothing in particular stands out about Ruiz's makeup.", makeup());
    // The traits of the first row in the type test, which give type 1; a player with a type gets
    // its fixed sentence instead of a list of traits.
    set_personality(player, {100, 120, 150, 100, 100, 100, 3});
    EXPECT_EQ("Ruiz is a true clubhouse leader: loyal, hard-working and respected by everyone in the "
              "organization.",
              makeup());

    // A first-year player: intelligence 40, leader 60, work ethic 160.
    player->pro_service_years = 0;
    set_personality(player, {100, 160, 60, 100, 40, 100, 0});
    EXPECT_EQ("Early in his career, Ruiz is still learning the finer points of the game, gets along well with "
              "his teammates and is usually the first to arrive and the last to leave.",
              makeup());
    // The traits stay the same; only this number changes, and it picks another wording for them.
    player->hidden_number_2 = 3000001;
    EXPECT_EQ("As a young player, he fits in well in the clubhouse and outworks almost everyone in the "
              "organization, but he does not always pick things up quickly.",
              makeup());
}

TEST(PlayerDurability, ClassesAndWords)
{
    struct CASE {
        int service_years, overall, leg, back, arm, durability;
        const char *word;
    };
    // In these rows classes 1 and 5 appear only with ten service years: fives throughout give 1
    // after ten years but 2 for a newcomer, and an overall of 180 gives 5 after ten years but 4
    // after nine. The last two rows mark a limit for a short career, 120 still being normal and
    // 121 fragile.
    const CASE cases[] = {
        {10, 5, 5, 5, 5, 1, "Iron Man "},   {0, 5, 5, 5, 5, 2, "Durable "},
        {10, 180, 5, 5, 5, 5, "Wrecked "},  {10, 8, 6, 4, 3, 1, "Iron Man "},   // (8+6+4+3)/4 = 5
        {10, 30, 30, 30, 30, 2, "Durable "}, {9, 180, 5, 5, 5, 4, "Fragile "},
        {3, 31, 0, 0, 0, 3, "Normal"},      {3, 120, 0, 0, 0, 3, "Normal"},
        {3, 121, 0, 0, 0, 4, "Fragile "},
    };
    for (const CASE &entry : cases) {
        SCOPED_TRACE(entry.word);
        PLAYER player;
        player.pro_service_years = static_cast<uint8_t>(entry.service_years);
        player.prone_overall = static_cast<uint8_t>(entry.overall);
        player.prone_leg = static_cast<uint8_t>(entry.leg);
        player.prone_back = static_cast<uint8_t>(entry.back);
        player.prone_arm = static_cast<uint8_t>(entry.arm);
        EXPECT_EQ(entry.durability, player.get_durability());
        VOND_STRING word;
        player.get_durability_text(&word);
        // Compares the characters, not the pointers, and so also the space that ends every word
        // but "Normal".
        EXPECT_STREQ(entry.word, word.c_str());
    }
}

namespace {

// Outside the test because the hook below is a lambda without captures, which can reach only
// variables of static duration.
PLAYER *carded_player = nullptr;

} // namespace

TEST_F(PlayerMakeup, InductionMakesTheCardAndFiresTheStorylineInTheMainLeague)
{
    LEAGUE *league = add_league();
    league->league_level = LEAGUE_LEVEL_MAJOR;
    faces_card_link.create_hall_of_fame_card = [](PLAYER *inducted) { carded_player = inducted; };
    // Must exist before the induction, or the trigger it fires would not be recorded.
    const STORYLINE_TRIGGER_RECORDER triggers;
    player->induct_into_hall_of_fame(2031);
    // Put back before the checks, since a failing assertion leaves the test at once and would
    // otherwise leave the hook in place for later tests.
    faces_card_link.create_hall_of_fame_card = default_create_hall_of_fame_card;

    EXPECT_EQ(1, player->hall_of_fame);
    EXPECT_EQ(2031, player->inducted);
    EXPECT_EQ(player, carded_player);
    // Exactly one trigger is expected, and the assertion keeps the lines below from reading an
    // empty list.
    ASSERT_EQ(triggers.calls().size(), 1u);
    EXPECT_EQ(triggers.calls()[0].event_and_types(), (std::vector<int32_t>{38, 2}));
    EXPECT_EQ(league, triggers.calls()[0].league);
    EXPECT_EQ(triggers.calls()[0].object(0), static_cast<PERSON *>(player));
}

TEST(PersonDeleted, SettingTheFlagReleasesThePicture)
{
    PLAYER player;
    player.face = std::make_unique<PERSON_FACE>();
    player.picture_state = 2;
    // Setting the flag to false must leave the picture alone; only the change to true below drops
    // the face and sets the picture state back to 0.
    player.set_deleted(false);
    EXPECT_EQ(0, player.deleted);
    EXPECT_TRUE(player.has_face());

    player.set_deleted(true);
    EXPECT_EQ(1, player.deleted);
    EXPECT_FALSE(player.has_face());
    EXPECT_EQ(0, player.picture_state);
}
