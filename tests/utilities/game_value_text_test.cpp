// game_value_text_test.cpp - the coded values' words, fallbacks, bands and rings.
#include "utilities/game_value_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/vond_string.h"
#include "utilities/number_text.h"

namespace {

// Checks the functions that turn stored game codes into words, letters and HTML option lists, with
// most weight on what codes at the edges of a table give. Functions that take only a code run
// through one table of these rows, while those with extra flags are called directly. Some results
// are references to strings that later calls reuse, so texts are compared at once, and the last
// test pins when an old reference changes. Two tests touch state that outlives them, the shared
// URL buffer and the coach rating scale source, and both reset it before they end.
struct CASE {
    // Only a function whose sole parameter is the code fits here; one that also takes a flag needs
    // its own direct call.
    VOND_STRING &(*text)(int);
    int value;
    const char *want;
};

} // namespace

TEST(GameValueText, SidesPositionsAndRoles)
{
    EXPECT_STREQ(get_bats_text(1, true).c_str(), "Right");
    EXPECT_STREQ(get_bats_text(3, false).c_str(), "S");
    EXPECT_STREQ(get_throws_text(2, true).c_str(), "Left");
    EXPECT_STREQ(get_throws_text(4, true).c_str(), "-");
    // The letter function must agree with the short batting text for codes outside 1 to 3 too, so
    // -1, 0 and 4 are in the list. The trace names the side when a comparison fails.
    for (const int side : {-1, 0, 1, 2, 3, 4}) {
        SCOPED_TRACE(side);
        EXPECT_STREQ(get_side_letter(side), get_bats_text(side, false).c_str());
    }
    EXPECT_STREQ(get_hand_label(true, true).c_str(), "RHP");
    EXPECT_STREQ(get_hand_label(false, false).c_str(), "LHB");

    // For position 0 the last flag chooses between "----" and "All Players", but only in the long
    // form; the short form gives "-" even with that flag set.
    EXPECT_STREQ(get_position_name(0, true, false).c_str(), "----");
    EXPECT_STREQ(get_position_name(0, true, true).c_str(), "All Players");
    EXPECT_STREQ(get_position_name(0, false, true).c_str(), "-");
    EXPECT_STREQ(get_position_name(14, false, false).c_str(), "-");
    EXPECT_STREQ(get_position_name(14, true, false).c_str(), "All Batters");
    EXPECT_STREQ(get_position_name(8, true, false).c_str(), "Center Field");
    // The same number reads differently by function: 12 is "MR" here but "PR" from
    // append_position_code, and 11 is "PH" as an abbreviation but "Starter" as a pitcher role.
    EXPECT_STREQ(get_position_name(12, false, false).c_str(), "MR");
    EXPECT_STREQ(get_position_name(15, true, false).c_str(), "-");

    EXPECT_STREQ(get_position_abbreviation(11).c_str(), "PH");
    EXPECT_STREQ(get_position_abbreviation(13).c_str(), "-");
    EXPECT_STREQ(get_pitcher_role_text(11, true).c_str(), "Starter");
    EXPECT_STREQ(get_pitcher_role_text(13, false).c_str(), "CL");
    EXPECT_STREQ(get_pitcher_role_text(10, true).c_str(), "-");

    EXPECT_STREQ(get_position_player_text(true, 3, true).c_str(), "First Basemen");
    EXPECT_STREQ(get_position_player_text(false, 3, true).c_str(), "first basemen");
    EXPECT_STREQ(get_position_player_text(true, 7, false).c_str(), "Left Fielder");
    // An unnamed position gives an empty text here, not the "-" of the other position functions.
    EXPECT_STREQ(get_position_player_text(true, 0, false).c_str(), "");
}

TEST(GameValueText, PositionCodesStopAtTheEndOfTheSharedBuffer)
{
    init_number_text_ring();
    EXPECT_TRUE(append_position_code(3));
    EXPECT_TRUE(append_position_code(12));
    // An unknown code still appends "-" and returns true: the result says whether the text fitted,
    // not whether the code was known.
    EXPECT_TRUE(append_position_code(40));
    EXPECT_STREQ(shared_url_buffer, "1BPR-");

    // Leaves room for exactly one character before the terminator. With "1BPR-" already in place,
    // the filler is the buffer size less 7, which makes the text two shorter than the buffer.
    const std::string filler(SHARED_URL_BUFFER_SIZE - 1 - std::strlen(shared_url_buffer) - 1, 'x');
    ASSERT_TRUE(append_to_shared_url_buffer(filler.c_str()));
    EXPECT_FALSE(append_position_code(3));   // two characters, room for one
    // The refused "1B" must not have used up the last place, since this one-character code still
    // has to fit. The next append then finds the buffer full.
    EXPECT_TRUE(append_position_code(1));
    EXPECT_FALSE(append_position_code(1));
    EXPECT_EQ(std::strlen(shared_url_buffer), static_cast<size_t>(SHARED_URL_BUFFER_SIZE - 1));
    init_number_text_ring();
}

TEST(GameValueText, StaffTexts)
{
    EXPECT_STREQ(get_coach_type_text(0, false).c_str(), "All");
    EXPECT_STREQ(get_coach_type_text(8, false).c_str(), "DO");
    EXPECT_STREQ(get_coach_type_text(10, true).c_str(), "-");
    EXPECT_STREQ(get_staff_position_text(9, false).c_str(), "SD");
    EXPECT_STREQ(get_staff_position_text(9, true).c_str(), "Scout");
    EXPECT_STREQ(get_staff_position_text(12, false).c_str(), "TRA");
    EXPECT_STREQ(get_staff_position_text(14, true).c_str(), "-");
    // Zero has no common meaning across the staff functions: it is "All" as a coach type but "-"
    // as a staff position.
    EXPECT_STREQ(get_staff_position_text(0, true).c_str(), "-");
}

TEST(GameValueText, ScalesAndBandsWithTheirFallbacks)
{
    // Fallbacks differ by function and are part of the contract: "-", an empty text, a single
    // space or an error sentence. Rows in pairs pin band edges, such as rating 39 "Very Low"
    // against 40 "Low", or happiness 90 "Delighted" against 91 "Ecstatic". Going past the top does
    // not always clamp: rating 256 drops to "Very Low", while magnitude 11 has a word of its own
    // and velocity range -1 reads as the top range.
    const CASE cases[] = {
        {get_scouting_preference_text, 4, "Highly Favor Tools"}, {get_scouting_preference_text, 5, "-"},
        {get_gm_reputation_text, 10, "Living Legend"},  {get_gm_reputation_text, 11, ""},
        {get_difficulty_text, 1, "Extremely Hard"},     {get_difficulty_text, 0, ""},
        {get_magnitude_text, 10, "HUGE"},               {get_magnitude_text, 11, "ASTRONOMICAL"},
        {get_magnitude_text, -1, ""},                   {get_loyalty_text, 7, "Good Loyalty"},
        {get_popularity_text, 7, "Disliked"},           {get_popularity_text, 8, " "},
        {get_hitting_tendency_text, 2, "Pull Hitter"},  {get_hitting_tendency_text, 3, "-"},
        {get_report_stats_kind_text, 2, "Expanded 2"},
        {get_report_stats_kind_text, 4, "#ERROR - No text found for set!"},
        {get_rating_level_text, 255, "Very High"},      {get_rating_level_text, 39, "Very Low"},
        {get_rating_level_text, 40, "Low"},             {get_rating_level_text, 256, "Very Low"},
        {get_experience_level_text, 250, "LEGENDARY"},  {get_experience_level_text, 0, "Unknown"},
        {get_experience_level_text, 45, "Fair"},        {get_experience_level_text, -20, " "},
        {get_patience_text, 0, "Unmerciful"},           {get_patience_text, 9, "Understanding"},
        {get_patience_text, -3, " "},                   {get_spending_text, 5, "Economizer"},
        {get_happiness_text, 0, "-"},                   {get_happiness_text, -3, "Furious"},
        {get_happiness_text, 8, "Mad"},                 {get_happiness_text, 44, "Undecided"},
        {get_happiness_text, 50, "Good"},               {get_happiness_text, 90, "Delighted"},
        {get_happiness_text, 91, "Ecstatic"},           {get_morale_text, 91, "Great"},
        {get_morale_text, 90, "Very Good"},             {get_morale_text, 41, "Normal"},
        {get_morale_text, 11, "Very Unhappy"},          {get_morale_text, 10, "Angry"},
        {get_split_name, 1, "Overall"},                 {get_split_name, 75, "Overall"},
        {get_split_name, 6, "January"},                 {get_split_name, 17, "December"},
        {get_split_name, 18, "All-Star Game"},          {get_split_name, 32, "As Reliever / Substitution"},
        {get_split_name, 49, "Runner on 2nd & 3rd"},    {get_split_name, 63, "Full Count"},
        {get_split_name, 66, "Batting Leadoff"},        {get_split_name, 74, "Batting 9th"},
        {get_velocity_range_text, 1, "75-80"},          {get_velocity_range_text, 19, "99-101"},
        {get_velocity_range_text, 20, "101+"},          {get_velocity_range_text, -1, "101+"},
        {get_velocity_text, 0, "-"},                    {get_velocity_text, 25, "101+ Mph"},
        {get_velocity_text, 12, "92-94 Mph"},
    };
    for (const CASE &c : cases)
        EXPECT_STREQ(c.text(c.value).c_str(), c.want) << c.value << " -> " << c.want;
}

TEST(GameValueText, HiddenCoachRatingsReadAsUnknown)
{
    // A scale of 0 hides the rating, so even 250 reads "Unknown"; with a scale of 5 the same value
    // gets its word back.
    set_coach_rating_scale_source([] { return 0; });
    EXPECT_STREQ(get_experience_level_text(250).c_str(), "Unknown");
    set_coach_rating_scale_source([] { return 5; });
    EXPECT_STREQ(get_experience_level_text(250).c_str(), "LEGENDARY");
    // The source is global, so a lambda left in place would decide the experience texts of
    // whatever test runs next.
    set_coach_rating_scale_source(nullptr);
}

TEST(GameValueText, CapitalisedAndLowerCaseWords)
{
    EXPECT_STREQ(get_wind_direction_text(0, true).c_str(), "Out to Left");
    EXPECT_STREQ(get_wind_direction_text(7, false).c_str(), "right to left");
    EXPECT_STREQ(get_wind_direction_text(8, true).c_str(), "");
    EXPECT_STREQ(get_pitch_name(11, true).c_str(), "Circle Change");
    EXPECT_STREQ(get_pitch_name(11, false).c_str(), "circle change");
    EXPECT_STREQ(get_pitch_name(0, false).c_str(), "-");
    // For league levels the flag picks the long or the short name, not the case of the letters as
    // it does for wind and pitches.
    EXPECT_STREQ(get_league_level_name(5, false).c_str(), "S A");
    EXPECT_STREQ(get_league_level_name(10, true).c_str(), "High School");
    EXPECT_STREQ(get_league_level_name(11, true).c_str(), "All Levels");
    EXPECT_STREQ(get_league_level_name(0, false).c_str(), "All");
}

TEST(GameValueText, HtmlOptionLists)
{
    // True gives the short list of two options here, whereas for make_html_option_list2 true gives
    // the long one.
    EXPECT_STREQ(make_html_option_list(true, 1).c_str(),
                 "<option value=\"0\">Basic</option><option value=\"1\" selected>Expanded</option>");
    const std::string full = make_html_option_list(false, 2).c_str();
    EXPECT_NE(full.find("<option value=\"2\" selected>Expanded 2</option>"), std::string::npos);
    EXPECT_NE(full.find("<option value=\"3\">Opponent</option>"), std::string::npos);

    const std::string splits = make_html_option_list2(false, 6).c_str();
    // Searching backwards from position 0 can only match at the start, so this proves that the
    // list opens with split 1.
    EXPECT_EQ(splits.rfind("<option value=\"1\">Overall</option>", 0), 0u);
    EXPECT_NE(splits.find("<option value=\"6\" selected>January</option>"), std::string::npos);
    EXPECT_EQ(splits.find("value=\"33\""), std::string::npos);
    const std::string long_splits = make_html_option_list2(true, 0).c_str();
    EXPECT_NE(long_splits.find("<option value=\"74\">Batting 9th</option>"), std::string::npos);
    // No option has the value 0, so nothing is marked as selected.
    EXPECT_EQ(long_splits.find("selected"), std::string::npos);
}

TEST(GameValueText, CodeLettersAndRingReuse)
{
    EXPECT_EQ(get_code_letter(0), 'K');
    EXPECT_EQ(get_code_letter(1), 'P');
    EXPECT_EQ(get_code_letter(2), 'S');
    EXPECT_EQ(get_code_letter(19), 'd');
    EXPECT_EQ(get_code_letter(20), 'f');
    // A negative index gives the same letter as index 20 and must not read before the table.
    EXPECT_EQ(get_code_letter(-1), 'f');

    VOND_STRING &first = get_morale_text(95);
    get_morale_text(80);
    get_morale_text(60);
    // The fourth call after 95, 80 and 60 is the fifth text but for one: four strings are in
    // rotation, so the value 5 lands in the string that held 95, and the old reference now reads
    // "Angry".
    EXPECT_EQ(&get_morale_text(5), &first);
    EXPECT_STREQ(first.c_str(), "Angry");

    VOND_STRING &first_position = get_position_name(1, true, false);
    // Position names rotate through five strings: four further calls leave the first alone, and
    // the next one takes it again.
    for (int i = 0; i < 4; ++i)
        EXPECT_NE(&get_position_name(2, true, false), &first_position);
    EXPECT_EQ(&get_position_name(3, true, false), &first_position);
}
