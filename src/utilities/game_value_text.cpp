// game_value_text.cpp - the word tables of the game's coded values.
#include "utilities/game_value_text.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "platform/vond_string.h"
#include "utilities/date_text.h"
#include "utilities/number_text.h"
#include "utilities/string_ring.h"

namespace {

// Turns coded numbers into display words. A getter usually looks its code up in a constant table,
// gets null for a code without a word, and has the text or a fallback put into the next string of
// its own static ring. The returned reference therefore points at storage that later calls to the
// same getter reuse, and it should be used or copied soon. The HTML option lists are built from
// these same getters. This pointer is the one setting that alters a text from outside: it can hide
// coach experience.
RATING_SCALE_SOURCE rating_scale_source = nullptr;

// Null comes back both for an index outside the table and for a slot that holds nullptr, so tables
// can leave codes blank and callers handle one case. The size is taken from the array itself, so a
// lengthened table needs no other change here.
template <size_t N>
const char *entry(const char *const (&table)[N], int index)
{
    return index >= 0 && static_cast<size_t>(index) < N ? table[index] : nullptr;
}

// The ring's next string, set to the text when there is one, else to the fallback.
template <int N>
VOND_STRING &ring_text(STRING_RING<N> &ring, const char *fallback, const char *text,
                       bool lower_case = false)
{
    // The string is taken from the ring and overwritten in place; a reference handed out earlier
    // for the same slot changes with it.
    VOND_STRING &result = ring.next();
    result.set(text != nullptr ? text : fallback);
    if (lower_case)
        result.to_lower();
    return result;
}

constexpr const char *NO_SIDE = "-";

// Codes 1, 2 and 3 are right, left and switch. Null for others leaves the fallback to the caller:
// side_text passes it on to ring_text, get_side_letter replaces it itself.
const char *short_side_text(int side)
{
    static constexpr const char *SHORT[] = {nullptr, "R", "L", "S"};
    return entry(SHORT, side);
}

// The ring is the caller's, so batting and throwing texts do not push each other out.
VOND_STRING &side_text(STRING_RING<3> &ring, int side, bool long_form)
{
    static constexpr const char *LONG[] = {nullptr, "Right", "Left", "Switch"};
    return ring_text(ring, NO_SIDE, long_form ? entry(LONG, side) : short_side_text(side));
}

// Codes of places in a game, shared by the abbreviation getter and the URL writer. They part from
// get_position_name after 10: here 11 is a pinch hitter, there a starting pitcher.
constexpr const char *GAME_POSITIONS[] = {nullptr, "P",  "C",  "1B", "2B", "3B", "SS",
                                          "LF",    "CF", "RF", "DH", "PH", "PR"};

// Bands of five words: value / 2 + 1, at most 5; below 1 a blank.
VOND_STRING &five_band_text(STRING_RING<3> &ring, int value, const char *const (&words)[5])
{
    // Values 0 and 1 give the first word, 4 and 5 the third, 8 and up the last. Division truncates
    // toward zero, so -1 still gives the first word, while -2 gives band 0 and the blank.
    int band = value / 2 + 1;
    if (band > 5)
        band = 5;
    return ring_text(ring, " ", band >= 1 ? words[band - 1] : nullptr);
}

// Null means "no name of its own", which get_split_name shows as "Overall": that covers 0, 1 and
// numbers outside the table.
const char *split_text(int split)
{
    static constexpr const char *SPLITS[] = {
        nullptr, nullptr, "Versus Left", "Versus Right", "This Week", "Last Week",
        // 6..17 are month names
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
        "All-Star Game", "Spring Training", "Exhibition", "Playoffs", "Last Year", "2 Years Ago",
        "Career", "Home", "Road", "Grass", "Turf", "Day", "Night", "As Starter",
        "As Reliever / Substitution", "Pinch Hitting", "Close/Late", "Inning 1-3", "Inning 4-6",
        "Inning 7-9", "Extra Innings", "0 Outs", "1 Outs", "2 Outs", "Scoring Position",
        "Bases Empty", "Runner on 1st", "Runner on 2nd", "Runner on 3rd", "Runner on 1st & 2nd",
        "Runner on 1st & 3rd", "Runner on 2nd & 3rd", "Bases Loaded", "Two Strikes",
        "First Pitch", "Count 0-1", "Count 0-2", "Count 1-0", "Count 1-1", "Count 1-2",
        "Count 2-0", "Count 2-1", "Count 2-2", "Count 3-0", "Count 3-1", "Full Count",
        "Behind in Count", "Ahead in Count", "Batting Leadoff", "Batting 2nd", "Batting 3rd",
        "Batting 4th", "Batting 5th", "Batting 6th", "Batting 7th", "Batting 8th", "Batting 9th",
    };
    // Entries are found by position, so a word added or lost in the middle would shift all later
    // ones. The count also fixes 74 as the last split, the bound make_html_option_list2 uses.
    static_assert(sizeof SPLITS / sizeof SPLITS[0] == 75);
    // Months are looked up before the table, whose slots 6..17 are only placeholders: 6 asks for
    // month 1 and 17 for month 12.
    if (split >= 6 && split <= 17)
        return get_month_name(split - 5, true).c_str();
    return entry(SPLITS, split);
}

void append_option(VOND_STRING *list, int value, bool selected, const char *content)
{
    // snprintf cuts anything beyond 159 characters, which would take the closing tag first, so
    // content has to stay short. The split and report names used here fit easily.
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, "<option value=\"%d\"%s>%s</option>", value,
                  selected ? " selected" : "", content);
    list->append(buffer);
}

} // namespace

VOND_STRING &get_bats_text(int side, bool long_form)
{
    static STRING_RING<3> ring;
    return side_text(ring, side, long_form);
}

VOND_STRING &get_throws_text(int side, bool long_form)
{
    static STRING_RING<3> ring;
    return side_text(ring, side, long_form);
}

// Returns a constant text, so the pointer stays good for the whole run and no ring string is used
// up.
const char *get_side_letter(int side)
{
    const char *text = short_side_text(side);
    return text != nullptr ? text : NO_SIDE;
}

// The four labels are const and never change, so they are returned directly and a caller may keep
// the reference.
const VOND_STRING &get_hand_label(bool right_handed, bool pitcher)
{
    static const VOND_STRING RIGHT_PITCHER("RHP");
    static const VOND_STRING LEFT_PITCHER("LHP");
    static const VOND_STRING RIGHT_BATTER("RHB");
    static const VOND_STRING LEFT_BATTER("LHB");
    if (pitcher)
        return right_handed ? RIGHT_PITCHER : LEFT_PITCHER;
    return right_handed ? RIGHT_BATTER : LEFT_BATTER;
}

// Codes 1..10 are fielding places and the designated hitter, 11..13 pitcher roles. "All Batters",
// 14, exists in the long form only; its short form is "-".
VOND_STRING &get_position_name(int position, bool long_form, bool all_players)
{
    static STRING_RING<5> ring;
    static constexpr const char *LONG[] = {
        nullptr, "Pitcher", "Catcher", "First Base", "Second Base", "Third Base", "Shortstop",
        "Left Field", "Center Field", "Right Field", "Designated Hitter", "Starting Pitcher",
        "Reliever", "Closer", "All Batters",
    };
    static constexpr const char *SHORT[] = {
        nullptr, "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH", "SP", "MR", "CL",
    };
    // Code 0 is settled before the table, and only here does all_players count: "All Players" or
    // "----". In the short form 0 falls through to "-".
    if (position == 0 && long_form)
        return ring_text(ring, "-", all_players ? "All Players" : "----");
    return ring_text(ring, "-", long_form ? entry(LONG, position) : entry(SHORT, position));
}

VOND_STRING &get_position_abbreviation(int game_position)
{
    static STRING_RING<3> ring;
    return ring_text(ring, "-", entry(GAME_POSITIONS, game_position));
}

// Writes the code straight to the shared URL buffer and returns what the append returned. It takes
// no ring string, so texts from get_position_abbreviation are not disturbed.
bool append_position_code(int game_position)
{
    const char *code = entry(GAME_POSITIONS, game_position);
    return append_to_shared_url_buffer(code != nullptr ? code : "-");
}

// Roles use the position codes 11..13, so 11 is taken off to index the tables: 12 gives entry 1,
// "Reliever" or "MR". Other roles give "-".
VOND_STRING &get_pitcher_role_text(int role, bool long_form)
{
    static STRING_RING<3> ring;
    static constexpr const char *LONG[] = {"Starter", "Reliever", "Closer"};
    static constexpr const char *SHORT[] = {"SP", "MR", "CL"};
    return ring_text(ring, "-", long_form ? entry(LONG, role - 11) : entry(SHORT, role - 11));
}

// Names the player and not the place: 3 gives "First Baseman", or "first basemen" when plural and
// not capitalised. An unknown position gives an empty text, so it can vanish from a sentence.
VOND_STRING &get_position_player_text(bool capitalised, int position, bool plural)
{
    static STRING_RING<3> ring;
    static constexpr const char *SINGULAR[] = {
        nullptr, "Pitcher", "Catcher", "First Baseman", "Second Baseman", "Third Baseman",
        "Shortstop", "Left Fielder", "Center Fielder", "Right Fielder", "Designated Hitter",
        "Starting Pitcher", "Reliever", "Closer",
    };
    static constexpr const char *PLURAL[] = {
        nullptr, "Pitchers", "Catchers", "First Basemen", "Second Basemen", "Third Basemen",
        "Shortstops", "Left Fielders", "Center Fielders", "Right Fielders", "Designated Hitters",
        "Starting Pitchers", "Relievers", "Closers",
    };
    return ring_text(ring, "", plural ? entry(PLURAL, position) : entry(SINGULAR, position), !capitalised);
}

// Numbered differently from get_staff_position_text: 1 is the manager here and the general manager
// there, so the two codes must not be exchanged. Type 0 stands for all coaches.
VOND_STRING &get_coach_type_text(int type, bool long_form)
{
    static STRING_RING<3> ring;
    static constexpr const char *LONG[] = {
        "All Coaches", "Manager", "Bench Coach", "General Manager", "Pitching Coach",
        "Hitting Coach", "Scouting Director", "Scout", "Team Trainer", "Owner",
    };
    static constexpr const char *SHORT[] = {"All", "MA", "BC", "GM", "PC", "HC", "SD", "SC", "DO", "OW"};
    return ring_text(ring, "-", long_form ? entry(LONG, type) : entry(SHORT, type));
}

// Codes 7..11 are five scout places with the same word, which puts the trainer at 12 and the owner
// at 13. Both tables need an entry for each of the five to keep those two in place.
VOND_STRING &get_staff_position_text(int position, bool long_form)
{
    static STRING_RING<3> ring;
    static constexpr const char *LONG[] = {
        nullptr, "General Manager", "Manager", "Bench Coach", "Pitching Coach", "Hitting Coach",
        "Scouting Director", "Scout", "Scout", "Scout", "Scout", "Scout", "Team Trainer", "Owner",
    };
    // Scouts share the scouting director's short form.
    static constexpr const char *SHORT[] = {
        nullptr, "GM", "MAN", "BC", "PC", "HC", "SD", "SD", "SD", "SD", "SD", "SD", "TRA", "OWN",
    };
    return ring_text(ring, "-", long_form ? entry(LONG, position) : entry(SHORT, position));
}

// Runs from ability at 0 to tools at 4, with 2 neutral; other values give "-".
VOND_STRING &get_scouting_preference_text(int value)
{
    static STRING_RING<3> ring;
    static constexpr const char *WORDS[] = {"Highly Favor Ability", "Favor Ability", "Neutral",
                                            "Favor Tools", "Highly Favor Tools"};
    return ring_text(ring, "-", entry(WORDS, value));
}

// Covers 0..10. Values outside it are not cut to the nearest end but give an empty text.
VOND_STRING &get_gm_reputation_text(int value)
{
    static STRING_RING<3> ring;
    static constexpr const char *WORDS[] = {
        "Greenhorn", "Very inexperienced", "Still inexperienced", "Bad GM", "Below Average GM",
        "Average GM", "Solid GM", "Good GM", "Very Good GM", "Great GM", "Living Legend",
    };
    return ring_text(ring, "", entry(WORDS, value));
}

// Counts from 1, the hardest, to 5, the easiest; 0 has no word and gives an empty text.
VOND_STRING &get_difficulty_text(int value)
{
    static STRING_RING<3> ring;
    static constexpr const char *WORDS[] = {nullptr, "Extremely Hard", "Hard", "Normal", "Easy",
                                            "Very Easy"};
    return ring_text(ring, "", entry(WORDS, value));
}

VOND_STRING &get_magnitude_text(int value)
{
    static STRING_RING<3> ring;
    static constexpr const char *WORDS[] = {
        "Nonexistent", "Minimal", "Tiny", "Small", "Below Avg.", "Average",
        "Above Avg.", "Rather Big", "Big", "Very Big", "HUGE",
    };
    // Values above 10 get a word of their own before the table is asked, so only negative ones
    // come out empty.
    return ring_text(ring, "", value > 10 ? "ASTRONOMICAL" : entry(WORDS, value));
}

VOND_STRING &get_loyalty_text(int value)
{
    static STRING_RING<3> ring;
    static constexpr const char *WORDS[] = {
        "Nonexistent", "Minimal", "Pathetic", "Poor", "Below Avg.", "Average",
        "Above Avg.", "Good Loyalty", "Very Good", "Great", "EXTREME",
    };
    // There is no word above 10 here, unlike get_magnitude_text: 11 gives an empty text.
    return ring_text(ring, "", entry(WORDS, value));
}

// Popularity rises from 0 to 6, but 7 is "Disliked", so the codes cannot be compared as a plain
// scale. The fallback is a single blank.
VOND_STRING &get_popularity_text(int value)
{
    static STRING_RING<3> ring;
    static constexpr const char *WORDS[] = {"Unknown", "Insignificant", "Fair", "Well Known",
                                            "Popular", "Very Popular", "Extremely Popular",
                                            "Disliked"};
    return ring_text(ring, " ", entry(WORDS, value));
}

VOND_STRING &get_hitting_tendency_text(int value)
{
    static STRING_RING<3> ring;
    static constexpr const char *WORDS[] = {"Normal", "Spray Hitter", "Pull Hitter"};
    return ring_text(ring, "-", entry(WORDS, value));
}

// Directions 0..2 blow out, 4..6 blow in, and 3 and 7 go across. Without capitalised the whole
// text is lowered, as in "in from left".
VOND_STRING &get_wind_direction_text(int direction, bool capitalised)
{
    static STRING_RING<3> ring;
    static constexpr const char *WORDS[] = {"Out to Left", "Out to Center", "Out to Right",
                                            "Left to Right", "In from Left", "In from Center",
                                            "In from Right", "Right to Left"};
    return ring_text(ring, "", entry(WORDS, direction), !capitalised);
}

VOND_STRING &get_pitch_name(int pitch, bool capitalised)
{
    static STRING_RING<3> ring;
    static constexpr const char *WORDS[] = {
        nullptr, "Fastball", "Slider", "Curveball", "Screwball", "Forkball", "Changeup",
        "Sinker", "Splitter", "Knuckleball", "Cutter", "Circle Change", "Knuckle Curve",
    };
    const char *name = entry(WORDS, pitch);
    // Lowering covers the whole name, not just its first letter: 12 becomes "knuckle curve". It is
    // asked for only when there is a name.
    return ring_text(ring, "-", name, name != nullptr && !capitalised);
}

VOND_STRING &get_league_level_name(int level, bool long_form)
{
    static STRING_RING<3> ring;
    static constexpr const char *LONG[] = {
        nullptr, "Major League Level", "Triple A", "Double A", "Single A", "Short Season A",
        "Rookie League", "International", "Winter League", "College", "High School",
    };
    static constexpr const char *SHORT[] = {nullptr, "ML", "AAA", "AA", "A", "S A", "R",
                                            "INT", "WL", "COL", "HS"};
    const char *name = long_form ? entry(LONG, level) : entry(SHORT, level);
    // The fallback here carries a meaning: level 0 reads as all levels. A level outside the table
    // reads the same way, so this text does not reveal a bad code.
    return ring_text(ring, long_form ? "All Levels" : "All", name);
}

// A kind outside 0..3 gives a visible error text in place of a dash. make_html_option_list stays
// within that range.
VOND_STRING &get_report_stats_kind_text(int kind)
{
    static STRING_RING<3> ring;
    static constexpr const char *WORDS[] = {"Basic", "Expanded", "Expanded 2", "Opponent"};
    return ring_text(ring, "#ERROR - No text found for set!", entry(WORDS, kind));
}

VOND_STRING &get_rating_level_text(int value)
{
    static STRING_RING<3> ring;
    static constexpr const char *WORDS[] = {nullptr, "Very Low", "Low", "Normal", "High", "Very High"};
    // The value is read as one unsigned byte and cut into bands of 40: 0..39 is "Very Low",
    // 80..119 "Normal", 160 and up "Very High". A value outside 0..255 wraps first, so -1 counts
    // as 255 and 300 as 44.
    int band = static_cast<uint8_t>(value) / 40 + 1;
    if (band > 5)
        band = 5;
    return ring_text(ring, "-", entry(WORDS, band));
}

// Sets the function that get_experience_level_text asks for the rating scale. Null, the starting
// state, means the ratings are shown.
void set_coach_rating_scale_source(RATING_SCALE_SOURCE source)
{
    rating_scale_source = source;
}

RATING_SCALE_SOURCE coach_rating_scale_source()
{
    return rating_scale_source;
}

VOND_STRING &get_experience_level_text(int value)
{
    static STRING_RING<3> ring;
    static constexpr const char *WORDS[] = {nullptr, "Unknown", "Inexperienced", "Fair", "OK",
                                            "Average", "Decent", "Good", "Excellent",
                                            "Outstanding", "LEGENDARY"};
    // Bands of 20 points: 0..19 is "Unknown", 100..119 "Decent", 180 and up "LEGENDARY".
    int band = value / 20 + 1;
    if (band > 10)
        band = 10;
    // Asked on every call, so a changed setting shows at the next text. It comes after the banding
    // and replaces its result, so even a negative value, which could otherwise give a blank, reads
    // "Unknown".
    if (rating_scale_source != nullptr && rating_scale_source() == 0)
        band = 1;   // ratings are hidden: every coach reads as unknown
    return ring_text(ring, " ", band >= 1 ? WORDS[band] : nullptr);
}

// Two points to a word: 0 and 1 are "Unmerciful", 4 and 5 "Tolerant", 8 and up "Understanding".
VOND_STRING &get_patience_text(int value)
{
    static STRING_RING<3> ring;
    static constexpr const char *WORDS[5] = {"Unmerciful", "Demanding", "Tolerant", "Lenient",
                                             "Understanding"};
    return five_band_text(ring, value, WORDS);
}

// Banded like the patience text, from "Penny-pincher" at 0 and 1 to "Generous" at 8 and up.
VOND_STRING &get_spending_text(int value)
{
    static STRING_RING<3> ring;
    static constexpr const char *WORDS[5] = {"Penny-pincher", "Controlling", "Economizer",
                                             "Charitable", "Generous"};
    return five_band_text(ring, value, WORDS);
}

VOND_STRING &get_happiness_text(int value)
{
    static STRING_RING<3> ring;
    // Each bound is the first value that no longer belongs to the word: 45..49 is "Normal", 50 is
    // already "Good". The rows must stay in rising order because the first match wins.
    static constexpr struct { int below; const char *text; } BANDS[] = {
        {8, "Furious"},     {16, "Mad"},   {23, "Angry"},       {31, "Upset"},
        {36, "Unhappy"},    {41, "Worried"}, {45, "Undecided"}, {50, "Normal"},
        {60, "Good"},       {76, "Happy"}, {83, "Very Happy"},  {91, "Delighted"},
    };
    // Zero means no figure and has to be caught before the bands, where it would read "Furious".
    // Negative values do reach them and get that word.
    if (value == 0)
        return ring_text(ring, "-", nullptr);
    for (const auto &band : BANDS) {
        if (value < band.below)
            return ring_text(ring, "-", band.text);
    }
    // Reached from 91 up, past the last bound.
    return ring_text(ring, "-", "Ecstatic");
}

VOND_STRING &get_morale_text(int value)
{
    static STRING_RING<3> ring;
    // Stands for 10 and below. The tests that follow are strict, so 90 is still "Very Good" and 91
    // is "Great". Zero is an ordinary low value here, unlike in get_happiness_text.
    const char *text = "Angry";
    if (value > 90)
        text = "Great";
    else if (value > 75)
        text = "Very Good";
    else if (value > 55)
        text = "Good";
    else if (value > 40)
        text = "Normal";
    else if (value > 30)
        text = "Unhappy";
    else if (value > 10)
        text = "Very Unhappy";
    return ring_text(ring, "-", text);
}

// Band 0 is "-", 1..19 are ranges in miles per hour, and from 20 on the fallback "101+" serves as
// the top range.
VOND_STRING &get_velocity_range_text(int band)
{
    static STRING_RING<5> ring;
    static constexpr const char *RANGES[] = {
        "-",     "75-80", "80-83", "82-84", "83-85", "84-86", "85-87",  "86-88",  "87-89",  "89-90",
        "90-92", "91-93", "92-94", "93-95", "94-96", "95-97", "96-98", "97-99", "98-100", "99-101",
    };
    // Read unsigned, so a negative band is a very fast one.
    const unsigned index = static_cast<unsigned>(band);
    return ring_text(ring, "101+", index < 20 ? RANGES[index] : nullptr);
}

VOND_STRING &get_velocity_text(int band)
{
    static VOND_STRING no_speed("-");
    if (band == 0) {
        no_speed.set("-");   // callers may have written into it
        return no_speed;
    }
    // The unit is added to the ring string itself, so band 5 turns "84-86" into "84-86 Mph". This
    // uses up strings of get_velocity_range_text's ring, and calls to either function count
    // against the same five.
    VOND_STRING &text = get_velocity_range_text(band);
    text.append(" Mph");
    return text;
}

// Gives the word for a game situation or period, with "Overall" for a number that has none.
VOND_STRING &get_split_name(int split)
{
    static STRING_RING<3> ring;
    return ring_text(ring, "Overall", split_text(split));
}

VOND_STRING &make_html_option_list(bool short_list, int selected)
{
    static STRING_RING<3> ring;
    VOND_STRING &list = ring.next();
    list.set("");
    const int last = short_list ? 1 : 3;
    // The short list offers "Basic" and "Expanded", the long one all four kinds. Each name is
    // formatted into the list before the next is asked for, so the name ring being smaller than
    // the list does no harm. A selected value outside the list marks no option.
    for (int kind = 0; kind <= last; ++kind)
        append_option(&list, kind, kind == selected, get_report_stats_kind_text(kind).c_str());
    return list;
}

VOND_STRING &make_html_option_list2(bool long_list, int selected)
{
    static STRING_RING<3> ring;
    VOND_STRING &list = ring.next();
    list.set("");
    // The short list ends with "As Reliever / Substitution", 32; the long one goes on to "Batting
    // 9th", 74, the last entry of the split table. Both start at 1, which shows as "Overall".
    const int last = long_list ? 74 : 32;
    for (int split = 1; split <= last; ++split)
        append_option(&list, split, split == selected, get_split_name(split).c_str());
    return list;
}

// Codes 2..19 run on from "S" in ASCII order: 2 is "S", 9 is "Z", 10..15 are the punctuation that
// follows "Z", and 16..19 are "a".."d". Negative codes and those above 19 give "f".
char get_code_letter(int code)
{
    if (code == 0)
        return 'K';
    if (code == 1)
        return 'P';
    if (code >= 2 && code <= 19)
        return static_cast<char>('S' + (code - 2));
    return 'f';
}
