// person_face_rules_test.cpp - drawn body measures, weight values, hair and
// beard choices, and the ageing of a face, over fixed-seed draws.
#include "model/people/person.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/links/faces.h"
#include "support/calendar_dates.h"
#include "utilities/game_random.h"

namespace {

// Enough draws for the share checks to be tight. A 10 % share gives about 200 hits with a spread
// of some 13, so a tolerance of 60 is over four spreads wide.
constexpr int DRAWS = 2000;

// Scripted count of hair styles, so the range check on random styles has a known upper end of 4.
int four_hair_styles()
{
    return 4;
}

// Each test starts from the same seed, so the counted shares come out the same on each run. The
// beard lists and the face link outlive a single test, which is why both are put back afterwards.
class FaceRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        set_game_random_seed(20130401);
        // The lists the face system would have loaded: styles 3, 5 and 8.
        for (std::vector<BEARD_STYLE> &list : beard_style_lists().lists)
            list = {{3, 10}, {5, 10}, {8, 10}};
        const FACES_PERSON_LINK scripted = {four_hair_styles, nullptr, nullptr};
        install_faces_person_link(&scripted);
    }
    void TearDown() override
    {
        // Without this the scripted style count and the filled beard lists would carry over into
        // tests that expect neither.
        reset_faces_person_link();
        for (std::vector<BEARD_STYLE> &list : beard_style_lists().lists)
            list.clear();
    }
};

} // namespace

TEST_F(FaceRules, MissingBodyMeasuresAreDrawn)
{
    for (int draw = 0; draw < DRAWS; ++draw) {
        PERSON person;
        // The result is dropped on purpose: the call is made for its side effect, which is to fill
        // in the height and weight the person lacks.
        person.get_body_mass_index();
        ASSERT_GE(person.height, 172) << draw;
        ASSERT_LE(person.height, 201) << draw;
        // Drawn weights are rounded to steps of five pounds.
        ASSERT_EQ(person.weight % 5, 0) << draw;
        ASSERT_GT(person.weight, 150) << draw;
    }
    PERSON measured;
    measured.height = 185;
    measured.weight = 200;
    // 200 pounds are 90.72 kg, and 90.72 / (1.85 * 1.85) is 26.5. Both measures are given, so the
    // call must leave them as they are.
    EXPECT_NEAR(measured.get_body_mass_index(), 26.5, 0.05);
    EXPECT_EQ(measured.height, 185);
    EXPECT_EQ(measured.weight, 200);
}

TEST_F(FaceRules, WeightFactorFollowsBodyMassAndWorkEthic)
{
    PERSON slim;
    slim.height = 190;
    slim.weight = 180;   // 22.6
    EXPECT_FLOAT_EQ(slim.get_weight_factor(), 1.0f);
    // At the same body mass, a low work ethic alone raises the factor: 50 gives 1.1 and 10 gives
    // 1.2.
    slim.personality_work_ethic = 50;   // below 80 and 60
    EXPECT_FLOAT_EQ(slim.get_weight_factor(), 1.1f);
    slim.personality_work_ethic = 10;
    EXPECT_FLOAT_EQ(slim.get_weight_factor(), 1.2f);

    PERSON heavy;
    heavy.height = 180;
    heavy.weight = 250;   // 35.0
    // A heavy body gets one of three reduced factors by draw, so repeated calls on the same person
    // may differ and only membership can be checked.
    for (int draw = 0; draw < 200; ++draw) {
        const float factor = heavy.get_weight_factor();
        ASSERT_TRUE(factor == 0.85f || factor == 0.9f || factor == 0.95f) << factor;
    }
}

TEST_F(FaceRules, FaceWeightValueStepsEveryHalfUnit)
{
    // A height of 100 cm makes the index the weight times 0.45359236.
    struct CASE {
        // The value starts at 5.0 below an index of 15 and loses 0.243 at each half unit from
        // there on. At 33.5 the 38th step is reached, 5 - 38 * 0.243 = -4.234, and it stays there,
        // as the index of 60 shows.
        double index;
        float value;
    };
    // Each just off a step, as a product of floats lands on either side of it.
    for (const CASE test : {CASE{14.999, 5.0f}, CASE{15.001, 4.757f}, CASE{15.499, 4.757f},
                            CASE{15.501, 4.514f}, CASE{33.499, -3.991f}, CASE{33.501, -4.234f},
                            CASE{60, -4.234f}}) {
        SCOPED_TRACE(test.index);
        PERSON person;
        person.height = 100;
        person.weight = 1;
        // The argument scales the person's own index, so dividing the wanted index by it lands on
        // the wanted value. For 14.999 that is 14.999 / 0.4536, about 33.07. Height and weight are
        // both set, so nothing is drawn here.
        const float factor = static_cast<float>(test.index / person.get_body_mass_index());
        EXPECT_NEAR(person.get_face_weight_value(factor), test.value, 1e-4);
    }
}

TEST_F(FaceRules, HairColourByAgeAndType)
{
    // Three fixed points surround the drawn shares: at 101 hair is grey whatever it was, at 45 it
    // is never grey and red stays red, and facial type 2 gives black.
    PERSON old_person;
    old_person.age = 101;
    PERSON young_person;
    young_person.age = 45;
    PERSON black_haired;
    black_haired.facial_type = 2;
    int colours[6] = {};
    for (int draw = 0; draw < DRAWS; ++draw) {
        ASSERT_EQ(old_person.choose_hair_colour(), HAIR_GREY);
        ASSERT_EQ(old_person.age_hair_colour(HAIR_RED), HAIR_GREY);
        const int32_t colour = young_person.choose_hair_colour();
        ASSERT_NE(colour, HAIR_GREY);
        ++colours[colour];
        ASSERT_EQ(young_person.age_hair_colour(HAIR_RED), HAIR_RED);
        ASSERT_EQ(black_haired.choose_hair_colour(), HAIR_BLACK);
    }
    // Roughly 39 % black, 15 % blond, 5 % red, 41 % brown.
    EXPECT_NEAR(colours[HAIR_BLACK], DRAWS * 0.39, DRAWS * 0.05);
    EXPECT_NEAR(colours[HAIR_BLOND], DRAWS * 0.15, DRAWS * 0.04);
    EXPECT_NEAR(colours[HAIR_RED], DRAWS * 0.05, DRAWS * 0.03);
    EXPECT_NEAR(colours[HAIR_BROWN], DRAWS * 0.41, DRAWS * 0.05);

    for (int draw = 0; draw < 200; ++draw) {
        const int style = PERSON_FACE::random_hair_style();
        ASSERT_GE(style, 1);
        ASSERT_LE(style, 4);
    }
    // With the link reset there is no scripted count to draw from, and the style falls back to 1.
    reset_faces_person_link();
    EXPECT_EQ(PERSON_FACE::random_hair_style(), 1);
}

TEST_F(FaceRules, SetHairColourCyclesAndSetBeardStyleWraps)
{
    // Without a face there is nothing to change, yet both setters still report success.
    PERSON faceless;
    EXPECT_TRUE(faceless.set_hair_colour(0));
    EXPECT_TRUE(faceless.set_beard_style(-1));

    struct CASE {
        int32_t current;
        int32_t given;
        int32_t result;
    };
    // A given 0 asks for the next colour: 4 goes to 5, 5 goes round to 1, and a stored 9, outside
    // the range, also restarts at 1. A given 4 is stored as it is.
    for (const CASE test : {CASE{5, 0, 1}, CASE{0, 0, 1}, CASE{2, 0, 3}, CASE{4, 0, 5}, CASE{9, 0, 1},
                            CASE{1, 4, 4}}) {
        SCOPED_TRACE(testing::Message() << test.current << " " << test.given);
        PERSON person;
        person.face = std::make_unique<PERSON_FACE>();
        person.face->hair_colour = test.current;
        // Cleared first, so a 1 found afterwards can only come from the setter.
        person.face->person_picture_outdated = person.face->profile_picture_outdated = 0;
        EXPECT_TRUE(person.set_hair_colour(test.given));
        EXPECT_EQ(person.face->hair_colour, test.result);
        EXPECT_EQ(person.face->person_picture_outdated, 1);
        EXPECT_EQ(person.face->profile_picture_outdated, 1);
    }

    struct BEARD_CASE {
        int16_t current;
        int16_t given;
        int16_t result;
    };
    // Here -1 is the request to step, since 0 is a real style: 0 goes to 1 and 2 goes round to 0.
    // A request for 3 from style 1 ends at 2.
    for (const BEARD_CASE test : {BEARD_CASE{2, -1, 0}, BEARD_CASE{0, -1, 1}, BEARD_CASE{1, 3, 2},
                                  BEARD_CASE{1, 2, 2}, BEARD_CASE{2, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << test.current << " " << test.given);
        PERSON person;
        person.face = std::make_unique<PERSON_FACE>();
        person.face->beard_style = test.current;
        person.face->profile_picture_outdated = 0;
        EXPECT_TRUE(person.set_beard_style(test.given));
        EXPECT_EQ(person.face->beard_style, test.result);
        EXPECT_EQ(person.face->profile_picture_outdated, 1);
    }

    // The one string is reused for each colour, so the empty text expected at 6 also shows that
    // the "Grey" of the step before is cleared.
    VOND_STRING name;
    const char *const names[] = {"", "Black", "Brown", "Red", "Blond", "Grey", ""};
    for (int32_t colour = 0; colour <= 6; ++colour) {
        get_hair_colour_name(&name, colour);
        EXPECT_STREQ(name.c_str(), names[colour]) << colour;
    }
}

TEST_F(FaceRules, BeardDrawFollowsTheShares)
{
    // 70 without a world, then 10 for each of styles 3, 5 and 8.
    PERSON person;
    // Indexed by style number, so 8 needs nine slots. The assertion on the style comes before the
    // count and keeps the index in range.
    int beards[9] = {};
    for (int draw = 0; draw < DRAWS; ++draw) {
        const int16_t style = person.choose_beard_style();
        ASSERT_TRUE(style == 0 || style == 3 || style == 5 || style == 8) << style;
        ++beards[style];
    }
    EXPECT_NEAR(beards[0], DRAWS * 0.70, DRAWS * 0.05);
    for (int style : {3, 5, 8})
        EXPECT_NEAR(beards[style], DRAWS * 0.10, DRAWS * 0.03) << style;

    int kept = 0;
    // A redraw can land on 5 again, so the expected share is 90 % plus a tenth of the other 10 %,
    // about 1820 of 2000.
    for (int draw = 0; draw < DRAWS; ++draw)
        kept += person.keep_beard_style(5) == 5;
    EXPECT_GT(kept, DRAWS * 0.9);   // kept 90 %, drawn again otherwise
    EXPECT_LT(kept, DRAWS * 0.97);

    PERSON woman;
    // Gender 1 gets no beard, and a style already worn is dropped rather than kept.
    woman.gender = 1;
    for (int draw = 0; draw < 200; ++draw) {
        ASSERT_EQ(woman.choose_beard_style(), 0);
        ASSERT_EQ(woman.keep_beard_style(3), 0);
    }

    // With the shares at zero neither style can be drawn, and a worn style 3 is not kept either.
    beard_style_lists().lists[0] = {{3, 0}, {5, 0}};
    for (int draw = 0; draw < 200; ++draw) {
        ASSERT_EQ(person.choose_beard_style(), 0);
        ASSERT_EQ(person.keep_beard_style(3), 0);
    }
}

TEST_F(FaceRules, AFaceAgesInAboutTwoPercentOfUpdates)
{
    int changed = 0;
    const CALENDAR_DATE today = make_date(2013, 4, 1);
    // Two percent of 5000 is 100 expected changes. Starting from brown at an age that always turns
    // grey makes each ageing visible as a colour change.
    for (int draw = 0; draw < 5000; ++draw) {
        PERSON person;
        person.date_of_birth = make_date(1912, 3, 31);   // 101: grey whenever the face ages
        person.face = std::make_unique<PERSON_FACE>();
        person.face->hair_colour = HAIR_BROWN;
        person.face->person_picture_outdated = person.face->profile_picture_outdated = 0;
        person.update_age(today);
        ASSERT_EQ(person.age, 101);
        // The pictures are marked for redrawing only when the face did change, so an ordinary age
        // update leaves the mark alone.
        if (person.face->hair_colour != HAIR_BROWN) {
            ++changed;
            EXPECT_EQ(person.face->person_picture_outdated, 1);
            EXPECT_EQ(person.face->profile_picture_outdated, 1);
        } else {
            EXPECT_EQ(person.face->person_picture_outdated, 0);
        }
    }
    EXPECT_NEAR(changed, 100, 40);

    PERSON faceless;
    // The birthday is one day after the update, so the age is 22 and not yet 23. Having no face
    // must not stop the age from being set.
    faceless.date_of_birth = make_date(1990, 4, 2);
    faceless.update_age(today);
    EXPECT_EQ(faceless.age, 22);
}
