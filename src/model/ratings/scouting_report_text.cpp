// scouting_report_text.cpp - the written scouting report: which sentence of
// the text engine each paragraph asks for, by the report's grades and
// ratings against the league's averages.
#include "model/ratings/scouting_report.h"

#include <cstdint>

#include "model/leagues/league.h"
#include "model/links/ai.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/ratings/player_texts.h"
#include "model/ratings/value_grades.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "utilities/game_random.h"

namespace {

constexpr uint8_t SCOUTING_REPORT_TEXT_POSITION_DESIGNATED_HITTER = 10;
constexpr int32_t GRADE_POSITION_CLOSER = 13;
// Inclusive. A prospect must also have no service years, whereas the starter test in
// summary_category goes by this age alone.
constexpr int PROSPECT_AGE = 25;

// Summary categories by row and star band v = 1..10 (index v - 1).
enum SUMMARY_ROW { POSITION_PLAYER, STARTER, RELIEVER };
// The middle index is 0 for a current grade and 1 for a prospect's potential; the outer rows must
// stay in SUMMARY_ROW order. The numbers are not one continuous run (566 is followed by 632), so
// they cannot be calculated from the band.
constexpr int SUMMARY_CATEGORIES[3][2][10] = {
    {{560, 561, 562, 563, 564, 565, 566, 632, 633, 634}, {570, 571, 572, 573, 574, 575, 576, 635, 636, 637}},
    {{581, 580, 582, 583, 584, 585, 586, 638, 639, 640}, {590, 591, 592, 593, 594, 595, 596, 641, 642, 643}},
    {{600, 601, 602, 603, 604, 605, 606, 644, 645, 646}, {610, 611, 612, 613, 614, 615, 616, 647, 648, 649}},
};

// A tool: its label, the ratio thresholds from the top, and the categories
// of the bands from the top (the last one for a ratio at or below the last
// threshold), of the current rating and of a prospect's talent.
struct TOOL {
    const char *label;
    // Must fall from left to right, since tool_category stops at the first one the ratio exceeds.
    // Six thresholds separate seven bands, hence the seven categories.
    double thresholds[6];
    int categories[7];
    int prospect_categories[7];
};

constexpr TOOL STUFF_TOOL = {"STUFF:\n", {1.5, 1.2, 1, 0.9, 0.75, 0.5}, {506, 505, 504, 503, 501, 502, 500},
                        {516, 515, 514, 513, 512, 511, 510}};
constexpr TOOL MOVEMENT_TOOL = {"MOVEMENT:\n", {1.5, 1.2, 1, 0.9, 0.75, 0.5}, {546, 545, 544, 543, 542, 541, 540},
                           {556, 555, 554, 553, 552, 551, 550}};
constexpr TOOL CONTROL_TOOL = {"CONTROL:\n", {1.5, 1.2, 1, 0.9, 0.75, 0.5}, {526, 525, 524, 523, 522, 521, 520},
                          {536, 535, 534, 533, 532, 531, 530}};
// The upper thresholds differ between tools. A ratio of 1.04 is above the third threshold for
// stuff (1) and gives 504, but below the one for contact (1.05) and gives 443.
constexpr TOOL CONTACT_TOOL = {"CONTACT:\n", {1.5, 1.2, 1.05, 0.9, 0.75, 0.5}, {446, 445, 444, 443, 442, 441, 440},
                          {456, 455, 454, 453, 452, 451, 450}};
constexpr TOOL POWER_TOOL = {"POWER:\n", {1.6, 1.3, 1.1, 0.9, 0.75, 0.5}, {466, 465, 464, 463, 462, 461, 460},
                        {476, 475, 474, 473, 472, 471, 470}};
constexpr TOOL EYE_TOOL = {"EYE:\n", {1.6, 1.3, 1.1, 0.9, 0.75, 0.5}, {486, 485, 484, 483, 482, 481, 480},
                      {496, 495, 494, 493, 492, 491, 490}};

int tool_category(const TOOL &tool, int rating, int32_t league_average, bool prospect)
{
    // A league without averages yet reads every rating as average.
    const double ratio = league_average > 0 ? static_cast<double>(rating) / league_average : 1.0;
    int band = 0;
    while (band < 6 && !(ratio > tool.thresholds[band]))
        ++band;
    return prospect ? tool.prospect_categories[band] : tool.categories[band];
}

int defense_category(int position_rating)
{
    // Whole-number division makes the bands start at 50, 90, 130, 170 and 200: a rating of 129
    // becomes 12 and gives 628, 130 becomes 13 and gives 629.
    const int d = position_rating / 10;
    return d > 19 ? 631 : d > 16 ? 630 : d > 12 ? 629 : d > 8 ? 628 : d > 4 ? 627 : 626;
}

int speed_category(int stealing_value)
{
    return stealing_value <= 5    ? 620
           : stealing_value <= 10 ? 621
           : stealing_value <= 17 ? 622
           : stealing_value <= 30 ? 623
           : stealing_value <= 50 ? 624
                                  : 625;
}

// What the report is written around: the player, the organisation's
// scouting director and the league the tools are measured against.
struct REPORT_CONTEXT {
    // Null ends the report with an empty text. The pointer is not const because writing the report
    // loads ratings and values into the player.
    PLAYER *player = nullptr;
    const COACH *director = nullptr;
    const LEAGUE *league = nullptr;
    bool prospect = false;
};

REPORT_CONTEXT report_context(const SCOUTING_REPORT &report)
{
    REPORT_CONTEXT context;
    const DATABASE *database = get_loaded_database();
    context.player = database ? database->get_player(report.player_id) : nullptr;
    if (!context.player)
        return context;
    // The tools are measured against the league of the human manager's team, not that of the scout
    // or the player. Without such a team the main league is used and director stays null.
    const HUMAN_MANAGER *manager = database->active_human_manager;
    const TEAM *team = manager ? get_loaded_team(manager->team_id) : nullptr;
    if (team) {
        context.director = get_loaded_coach(get_scouting_director_id(*team));
        context.league = get_loaded_league(team->league_id);
    } else {
        context.league = get_loaded_main_league();
    }
    context.prospect = context.player->age <= PROSPECT_AGE && context.player->mlb_service_years == 0;
    return context;
}

void append_paragraph(VOND_STRING *text, const char *label, const VOND_STRING &sentence)
{
    text->append(label);
    text->append(sentence);
    text->append("\n\n");
}

int summary_category(const SCOUTING_REPORT &report, const REPORT_CONTEXT &context)
{
    const PLAYER &player = *context.player;
    // A prospect is summed up by what he may become, anyone else by what he is now; the same flag
    // picks the matching half of SUMMARY_CATEGORIES.
    int grade = context.prospect ? report.potential_grade : report.current_grade;
    // Raises a closer's grade by a fifth before it is turned into stars, so 50 counts as 60.
    if (report.grade_position == GRADE_POSITION_CLOSER)
        grade = round_to_int(1.2 * grade);
    // One band is half a star: 3.5 stars make band 7, which for a position player who is a
    // prospect is category 576. The limits on the next line keep band - 1 inside the ten columns,
    // with 0 stars read as band 1.
    int band = round_to_int(2 * rating_to_stars(grade));
    band = band < 1 ? 1 : band > 10 ? 10 : band;
    SUMMARY_ROW row = POSITION_PLAYER;
    if (player.position == POSITION_PITCHER) {
        const int32_t league_id = context.league ? context.league->league_id : 0;
        row = player.get_starting_pitcher_grade(league_id, player.age <= PROSPECT_AGE)
                >= STARTER_GRADE
            ? STARTER
            : RELIEVER;
    }
    return SUMMARY_CATEGORIES[row][context.prospect ? 1 : 0][band - 1];
}

// Needs a league, as it dereferences context.league at once; write_report_text returns beforehand
// when there is none.
void write_tools(const SCOUTING_REPORT &report, const REPORT_CONTEXT &context, VOND_STRING *text)
{
    const PLAYER &player = *context.player;
    const LEAGUE &league = *context.league;
    const bool prospect = context.prospect;
    auto paragraph = [&](const TOOL &tool, int rating, int32_t average) {
        append_paragraph(text, tool.label,
                         get_player_category_text(tool_category(tool, rating, average, prospect), player,
                                                  context.director, player.hidden_number_1));
    };
    if (player.position == POSITION_PITCHER) {
        // A prospect's talent set goes with the prospect categories chosen in tool_category, but
        // is measured against the same league averages as a current rating.
        const PITCHING_RATING_SET &set = prospect ? report.pitching_talent : report.pitching_overall;
        paragraph(STUFF_TOOL, set.stuff, league.avg_rating_stuff);
        paragraph(MOVEMENT_TOOL, set.movement, league.avg_rating_movement);
        paragraph(CONTROL_TOOL, set.control, league.avg_rating_control);
    } else {
        const BATTING_RATING_SET &set = prospect ? report.batting_talent : report.batting_overall;
        paragraph(CONTACT_TOOL, set.contact, league.avg_rating_contact);
        paragraph(POWER_TOOL, set.power, league.avg_rating_power);
        paragraph(EYE_TOOL, set.eye, league.avg_rating_eye);
    }
}

void write_defense_speed_and_makeup(const SCOUTING_REPORT &report, const REPORT_CONTEXT &context,
                                    VOND_STRING *text)
{
    // Defense and speed are worked out through the player object, not from the report's own
    // fields, so the scout's ratings are loaded ahead of the calls below.
    PLAYER::load_scouted_ratings(report.player_id, report.scout_id);
    PLAYER &player = *context.player;
    // A designated hitter has no defense paragraph but still gets one on speed; a pitcher gets
    // neither.
    if (player.position != POSITION_PITCHER && player.position != SCOUTING_REPORT_TEXT_POSITION_DESIGNATED_HITTER) {
        const int category = defense_category(player.get_position_rating(player.position, false));
        append_paragraph(text, "DEFENSE:\n",
                         get_player_category_text(category, player, context.director, player.hidden_number_1));
    }
    if (player.position != POSITION_PITCHER) {
        // Must run before stealing_value is read, since it fills value_block_copy, overwriting
        // what the player held there.
        player.compute_values(context.director, &player.value_block_copy, true);
        const int category = speed_category(player.value_block_copy.stealing_value);
        append_paragraph(text, "SPEED:\n",
                         get_player_category_text(category, player, context.director, player.hidden_number_1));
    }
    VOND_STRING makeup;
    player.write_personality_text(&makeup);
    append_paragraph(text, "PERSONALITY/MAKEUP:\n", makeup);
}

} // namespace

// The method is const for the report only: it changes the player it describes. Ratings are loaded
// first, then the season is projected, and the paragraphs are written after both.
VOND_STRING SCOUTING_REPORT::write_report_text() const
{
    VOND_STRING text;
    text.set("");
    const REPORT_CONTEXT context = report_context(*this);
    if (!context.player)
        return text;
    PLAYER &player = *context.player;
    PLAYER::load_scouted_ratings(player_id, scout_id);
    player.project_season(context.league ? context.league->league_id : 0, context.prospect);

    const WORLD *world = get_loaded_world();
    // With scouts in use, a report whose scout_id is 0 or less gets no summary. In a world without
    // scouts, or with no world loaded, the summary is written for any scout_id.
    if (scout_id > 0 || !world || !world->use_scouts)
        append_paragraph(&text, "SUMMARY:\n",
                         get_player_category_text(summary_category(*this, context), player, context.director,
                                                  player.hidden_number_1));
    // The remaining paragraphs start with league averages, so without a league the text ends here
    // with the summary at most.
    if (!context.league)
        return text;
    write_tools(*this, context, &text);
    write_defense_speed_and_makeup(*this, context, &text);
    return text;
}
