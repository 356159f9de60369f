// utility_functions.cpp - rating words and the height and weight texts.
#include "app/utility_functions.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "app/utility_settings.h"
#include "platform/vond_string.h"
#include "utilities/game_random.h"
#include "utilities/string_ring.h"

namespace {

// Turns grades, heights and weights into display text. Heights come in as centimetres and weights
// as pounds, and conversion happens only for display. The player functions pass the unit from the
// settings to the in-unit functions, which format into strings from static rings.
constexpr double CENTIMETRES_PER_INCH = 2.54;
constexpr double KILOGRAMS_PER_POUND = 0.45359237;
constexpr int32_t POUNDS_PER_STONE = 14;
constexpr int32_t INCHES_PER_FOOT = 12;

const char *const RATING_WORDS[] = {"Non-Existent", "Poor", "Fair", "Average", "Good", "Excellent"};

// The attribute has the compiler check the arguments against the format, which is the second
// parameter.
VOND_STRING &formatted(VOND_STRING &result, const char *format, ...) __attribute__((format(printf, 2, 3)));

VOND_STRING &formatted(VOND_STRING &result, const char *format, ...)
{
    // A longer text would be cut at 63 characters, not overrun.
    char text[64];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    result.set(text);
    return result;
}

// A negative length (damaged data) keeps its sign in front of the whole text.
const char *sign_of(int32_t value)
{
    return value < 0 ? "-" : "";
}

}   // namespace

const char *UTILITY_FUNCTIONS::get_rating_word(int32_t grade)
{
    // The range must match the six words of the table; other grades give an empty text.
    return grade >= 0 && grade <= 5 ? RATING_WORDS[grade] : "";
}

VOND_STRING &UTILITY_FUNCTIONS::get_player_height_string(int32_t height_cm)
{
    return get_height_string_in_unit(height_cm, height_unit());
}

VOND_STRING &UTILITY_FUNCTIONS::get_player_weight_string(int32_t weight_pounds)
{
    return get_weight_string_in_unit(weight_pounds, weight_unit());
}

VOND_STRING &UTILITY_FUNCTIONS::get_height_string_in_unit(int32_t height_cm, int32_t unit)
{
    static STRING_RING<4> ring;
    VOND_STRING &result = ring.next();
    // The sign is split off before dividing, as a small negative would lose it: -5 / 100 is 0, yet
    // the text must read "-0.05 m".
    const int32_t centimetres = std::abs(height_cm);
    const int32_t inches = round_to_int(centimetres / CENTIMETRES_PER_INCH);
    const char *sign = sign_of(height_cm);
    switch (unit) {
    case HEIGHT_UNIT_INCHES:
        return formatted(result, "%s%d\"", sign, inches);
    case HEIGHT_UNIT_METRES:
        return formatted(result, "%s%d.%02d m", sign, centimetres / 100, centimetres % 100);
    case HEIGHT_UNIT_CENTIMETRES:
        return formatted(result, "%s%d cm", sign, centimetres);
    default:
        // Feet and inches come from the whole inches, so the second part stays within 0 to 11: 188
        // cm is 74 inches, shown as 6'2". Unknown units also end here.
        return formatted(result, "%s%d'%d\"", sign, inches / INCHES_PER_FOOT, inches % INCHES_PER_FOOT);
    }
}

VOND_STRING &UTILITY_FUNCTIONS::get_weight_string_in_unit(int32_t weight_pounds, int32_t unit)
{
    static STRING_RING<4> ring;
    VOND_STRING &result = ring.next();
    const int32_t pounds = std::abs(weight_pounds);
    const char *sign = sign_of(weight_pounds);
    switch (unit) {
    case WEIGHT_UNIT_KILOGRAMS:
        return formatted(result, "%s%d kg", sign, round_to_int(pounds * KILOGRAMS_PER_POUND));
    case WEIGHT_UNIT_STONES:
        // 200 pounds are 14 stones (196) with 4 over: "14 st 4 lb".
        return formatted(result, "%s%d st %d lb", sign, pounds / POUNDS_PER_STONE, pounds % POUNDS_PER_STONE);
    default:
        return formatted(result, "%s%d lbs", sign, pounds);
    }
}
