// person_face_rules.cpp - the person-level face rules: missing body measures,
// the weight factor, hair colour and style, and the beard draw.
#include "model/people/person.h"

#include <algorithm>
#include <cmath>

#include "model/links/faces.h"
#include "model/people/person_league.h"
#include "utilities/game_random.h"

namespace {

// Turns a person's own fields and random draws into the measures, hair and beard a face needs. The
// weight side is a chain: get_body_mass_index fills in a missing height and weight, and both
// get_weight_factor and get_face_weight_value start from its result. Hair colour depends on age
// and facial type, the beard on the team and the shares of the styles. The two setters change an
// existing face and mark its pictures outdated.
constexpr double KILOGRAMS_PER_POUND = 0.45359236;
constexpr double CENTIMETRES_PER_INCH = 2.54;

// floor(r * count) for the game's r in 0..1: 0..count, count only for r = 1.
int person_face_rules_draw_below(int count)
{
    return static_cast<int>(std::floor(game_random_unit() * count));
}

// 1 + floor(r * count), capped at count.
int draw_up_to(int count)
{
    return std::min(1 + person_face_rules_draw_below(count), count);
}

struct FEET_AND_INCHES {
    int feet;
    int inches;
};

// A drawn body height: most persons stand between 6 ft 0 and 6 ft 4.
FEET_AND_INCHES draw_height()
{
    const int chance = 1 + person_face_rules_draw_below(1000);
    if (chance > 1000)
        return {6, 6};
    // The limits are cumulative and must rise: a chance of 130 is not below 130, so it gets 6 ft
    // 0, which covers 130 to 199. From 980 on no band matches and the height is 6 ft 6.
    static constexpr struct {
        int below;
        FEET_AND_INCHES height;
    } BANDS[] = {
        {80, {5, 10}}, {130, {5, 11}}, {200, {6, 0}}, {450, {6, 1}},
        {650, {6, 2}}, {750, {6, 3}}, {900, {6, 4}}, {980, {6, 5}},
    };
    for (const auto &band : BANDS)
        if (chance < band.below)
            return band.height;
    return {6, 6};
}

// A weight to the nearest multiple of 5 pounds (remainders 3 and 4 round up).
int16_t round_to_five(int pounds)
{
    // 183 leaves 3 and becomes 185; 182 leaves 2 and becomes 180.
    const int remainder = pounds % 5;
    return static_cast<int16_t>(remainder >= 3 ? pounds + 5 - remainder : pounds - remainder);
}

// The age a person must exceed to be grey: 56..100 in four draws of five, else 46..90. Nobody aged
// 46 or less can turn grey.
int32_t draw_grey_threshold()
{
    const bool is_late = person_face_rules_draw_below(100) < 80;
    const int spread = draw_up_to(45);
    return spread + (is_late ? 55 : 45);
}

bool facial_type_has_black_hair(int32_t facial_type)
{
    return facial_type == 1 || facial_type == 2 || facial_type == 3 || facial_type == 5;
}

int32_t beard_share_total()
{
    int32_t total = 0;
    for (const BEARD_STYLE &style : person_beard_styles())
        total += std::max<int16_t>(style.share, 0);
    return total;
}

} // namespace

// Stores the height and weight it draws, so the first call may change the person and later calls
// reuse the values. Height comes first because the drawn weight is built on it.
float PERSON::get_body_mass_index()
{
    if (height <= 0) {
        FEET_AND_INCHES drawn = draw_height();
        if (person_face_rules_draw_below(100) < 50 && drawn.inches > 0)
            --drawn.inches;
        if (1 + person_face_rules_draw_below(10) == 1 && drawn.inches > 0)
            --drawn.inches;
        // Shifts the height by -1 to 3 cm: 6 ft 2 is 187.96 cm, and an offset of 1 gives 189.
        const int offset = draw_up_to(5) - 2;
        height = static_cast<int16_t>(round_to_int(drawn.feet * 12 * CENTIMETRES_PER_INCH
                                                   + drawn.inches * CENTIMETRES_PER_INCH + offset));
    }
    if (weight <= 0) {
        // For 189 cm and a spread of 20, 170.1 + 20 is cut to 190 pounds, an index of about 24.1.
        const int spread = draw_up_to(50);
        weight = round_to_five(static_cast<int>(height * 0.9 + spread));
    }
    if (height == 0)
        return 0;
    const double metres = height / 100.0;
    return static_cast<float>(weight * KILOGRAMS_PER_POUND / (metres * metres));
}

// Drawn anew on each call, so two calls for the same heavy person can differ.
float PERSON::get_weight_factor()
{
    float factor = 1.0f;
    if (get_body_mass_index() > 25) {
        const int chance = 1 + person_face_rules_draw_below(100);
        factor = chance < 60 ? 0.85f : chance < 95 ? 0.9f : 0.95f;
    }
    if (personality_work_ethic != 0) {
        // The steps add up: a work ethic of 50 is below 80 and 60 and adds 0.10. A work ethic of 0
        // adds nothing.
        for (int threshold : {80, 60, 40, 20})
            if (personality_work_ethic < threshold)
                factor += 0.05f;
    }
    return factor;
}

// The face kit's body-mass control falls 0.243 for each half unit of the
// index from 15 to 33.5.
float PERSON::get_face_weight_value(float factor)
{
    constexpr int THRESHOLD_COUNT = 38;
    const float value = get_body_mass_index() * factor;
    // An index of 24.1 at factor 1 passes the 19 thresholds from 15 to 24 and gives 5 - 4.617 =
    // 0.383. Results run from 5 down to -4.234.
    int passed = 0;
    for (int i = 0; i < THRESHOLD_COUNT; ++i)
        if (15.0f + 0.5f * i <= value)
            ++passed;
    return static_cast<float>(5.0 - 0.243 * passed);
}

int32_t PERSON::choose_hair_colour() const
{
    // Grey is tested first, so age overrides the facial type.
    if (age > draw_grey_threshold())
        return HAIR_GREY;
    if (facial_type_has_black_hair(facial_type))
        return HAIR_BLACK;
    // The limits are cumulative: 39 is black, 54 blond, 59 red, and 60 or more brown.
    const int draw = get_random_number(100);
    if (draw < 40)
        return HAIR_BLACK;
    if (draw < 55)
        return HAIR_BLOND;
    if (draw < 60)
        return HAIR_RED;
    return HAIR_BROWN;
}

// Each call draws a new threshold, so repeated calls give an ageing person further chances to turn
// grey.
int32_t PERSON::age_hair_colour(int32_t colour) const
{
    return age > draw_grey_threshold() ? HAIR_GREY : colour;
}

int PERSON_FACE::random_hair_style()
{
    const int count = faces_person_link.hair_style_count();
    return count <= 1 ? 1 : get_random_number(count);
}

int16_t PERSON::choose_beard_style() const
{
    if (gender == 1)
        return 0;
    const int32_t no_beard_share = get_person_no_beard_share();
    if (person_team_refuses_beards(team_id))
        return 0;
    const int32_t styles_share = beard_share_total();
    if (styles_share < 1)
        return 0;
    // With 70 for no beard and styles of 20 and 10, draws 0..69 give none, 70..89 the first style
    // and 90..99 the second. A draw of 100, the total itself, runs past the loop and gives none.
    const int32_t total = no_beard_share + styles_share;
    const int32_t draw = std::clamp(static_cast<int32_t>(game_random_unit() * (total + 1)), 0, total);
    if (draw < no_beard_share)
        return 0;
    int32_t sum = no_beard_share;
    for (const BEARD_STYLE &style : person_beard_styles()) {
        // Negative shares count as 0 here as in beard_share_total, so the sum ends exactly at the
        // total.
        sum += std::max<int16_t>(style.share, 0);
        if (draw < sum)
            return static_cast<int16_t>(style.style_id);
    }
    return 0;
}

int16_t PERSON::keep_beard_style(int16_t current_style) const
{
    // Tested before the current style is kept, so a beard goes when the team refuses it.
    if (gender == 1 || person_team_refuses_beards(team_id) || beard_share_total() < 1)
        return 0;
    // Draws 0..9 choose again, which may give the same style.
    return person_face_rules_draw_below(100) > 9 ? current_style : choose_beard_style();
}

bool PERSON::set_hair_colour(int32_t colour)
{
    if (!face)
        return true;
    // 0 asks for the next colour: black goes to brown, blond to grey, and grey or none chosen to
    // black.
    if (colour == 0) {
        const int32_t current = face->hair_colour;
        colour = current >= HAIR_BLACK && current < HAIR_GREY ? current + 1 : HAIR_BLACK;
    }
    face->hair_colour = colour;
    face->mark_pictures_outdated();
    return true;
}

bool PERSON::set_beard_style(int16_t index)
{
    if (!face)
        return true;
    const int count = static_cast<int>(person_beard_styles().size());
    // An index outside the list steps to the next style; after the last it returns to 0.
    if (index < 0 || index >= count) {
        const int next = face->beard_style + 1;
        index = static_cast<int16_t>(next >= count ? 0 : next);
    }
    face->beard_style = index;
    face->mark_pictures_outdated();
    return true;
}

void get_hair_colour_name(VOND_STRING *name, int32_t colour)
{
    static constexpr const char *NAMES[] = {"Black", "Brown", "Red", "Blond", "Grey"};
    name->set(colour >= HAIR_BLACK && colour <= HAIR_GREY ? NAMES[colour - 1] : "");
}
