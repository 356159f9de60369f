// scouting_report_text_test.cpp - which paragraphs a written report has and
// which sentence of the shipped texts each takes.
#include "model/ratings/scouting_report.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/ratings/player_texts.h"
#include "shipped_texts.h"
#include "values_league.h"

namespace {

// A major league with average ratings of 100 everywhere, team 1 of it
// managed by the user with a scouting director, and a 30-year-old veteran
// shortstop.
class ReportText : public ValuesLeague {
protected:
    // The order matters: the team needs the league's id, and the director and the manager need the
    // team's. Every rating then sits level with the league average, and each test moves only the
    // fields it is about.
    ReportText()
    {
        league = &add_league(LEAGUE_LEVEL_MAJOR);
        for (int32_t *average : {&league->avg_rating_contact, &league->avg_rating_gap, &league->avg_rating_power,
                                 &league->avg_rating_eye, &league->avg_rating_strikeouts, &league->avg_rating_stuff,
                                 &league->avg_rating_movement, &league->avg_rating_control})
            *average = 100;
        league->avg_rating_babip = 100;
        TEAM &team = add_team(league->league_id);
        director = add_coach();
        director->team_id = team.team_id;
        team.head_scout = director->player_id;
        // The team id is set before the move, because the local pointer is null once ownership has
        // been handed over.
        auto manager = std::make_unique<HUMAN_MANAGER>();
        manager->team_id = team.team_id;
        loaded.add_human_manager(std::move(manager));

        player = add_player("Ruiz", 6);
        player->age = 30;
        player->mlb_service_years = 5;
        player->pro_service_years = 8;
        player->hidden_number_1 = 4000000;
        player->hidden_number_2 = 4000000;
        // The report below carries the same seven figures, and talent equals overall in both, so a
        // test that moves one of them shows which one the text was drawn from.
        player->true_batting_ratings.overall = {100, 100, 100, 100, 50, 100, 100};
        player->true_batting_ratings.talent = player->true_batting_ratings.overall;
        player->running_ratings = {100, 100, 100};

        report.player_id = player->player_id;
        report.scout_id = director->player_id;
        report.grade_position = 6;
        report.current_grade = 50;
        report.potential_grade = 50;
        report.batting_overall = {100, 100, 100, 100, 50, 100, 100};
        report.batting_talent = report.batting_overall;
        report.pitching_overall = {100, 100, 100, 50, 50, 50};
        report.pitching_talent = report.pitching_overall;
    }

    std::string written() { return report.write_report_text().c_str(); }
    // Builds a whole expected paragraph: label, the category's sentence and the blank line that
    // closes it. The player is read at the moment of the call, so a test has to change him first.
    std::string paragraph(const char *label, int category)
    {
        return std::string(label) +
               get_player_category_text(category, *player, director, player->hidden_number_1).c_str() + "\n\n";
    }
    // Matches anywhere in the text and so proves presence, not order.
    bool has(const std::string &text, const std::string &part) { return text.find(part) != std::string::npos; }

    ShippedTexts texts;
    LEAGUE *league = nullptr;
    COACH *director = nullptr;
    PLAYER *player = nullptr;
    SCOUTING_REPORT report;
};

} // namespace

TEST_F(ReportText, AVeteranGetsEveryParagraphInOrder)
{
    const std::string text = written();
    const char *labels[] = {"SUMMARY:\n", "CONTACT:\n", "POWER:\n", "EYE:\n", "DEFENSE:\n", "SPEED:\n",
                            "PERSONALITY/MAKEUP:\n"};
    size_t at = 0;
    for (const char *label : labels) {
        SCOPED_TRACE(label);
        // Each search starts where the last label was found, so a label that is present but too
        // early counts as missing. The assertion has to stop the test, as the position would be
        // useless for the next search.
        const size_t found = text.find(label, at);
        ASSERT_NE(std::string::npos, found);
        at = found;
    }
    EXPECT_EQ(std::string::npos, text.find('#')) << text;
    EXPECT_TRUE(has(text, paragraph("SUMMARY:\n", 564)));   // grade 50: two and a half stars
    EXPECT_TRUE(has(text, paragraph("CONTACT:\n", 443)));   // exactly average
    EXPECT_TRUE(has(text, paragraph("POWER:\n", 463)));
    EXPECT_TRUE(has(text, paragraph("SPEED:\n", 621)));   // 10 steals, 3 caught
}

TEST_F(ReportText, NoSummaryForAReportWithoutScoutWhileScoutingIsOn)
{
    world().use_scouts = 1;
    world().scouting_accuracy = 1;
    report.scout_id = -1;
    EXPECT_FALSE(has(written(), "SUMMARY:"));
    // The scout id is still -1 and the accuracy still 1, so the switch alone brings the summary
    // back.
    world().use_scouts = 0;
    EXPECT_TRUE(has(written(), "SUMMARY:"));
}

TEST_F(ReportText, ACloserGradedFiftyIsSummarisedAsSixty)
{
    player->position = POSITION_PITCHER;
    report.grade_position = 13;
    const std::string closer = written();
    // Position 12 serves as the yardstick: once with grade 60, which the closer's 50 should match,
    // and once with the same 50.
    report.grade_position = 12;
    report.current_grade = 60;
    const std::string graded_sixty = written();
    report.current_grade = 50;
    const std::string graded_fifty = written();
    // Only the text ahead of STUFF is compared. A summary of another length would shift the cut
    // and fail the equality too.
    const size_t end = closer.find("STUFF:");
    EXPECT_EQ(closer.substr(0, end), graded_sixty.substr(0, end));
    // Shows that 50 and 60 really read differently; without this the equality above could hold for
    // any grade.
    EXPECT_NE(closer.substr(0, end), graded_fifty.substr(0, graded_fifty.find("STUFF:")));
}

TEST_F(ReportText, AYoungPlayerWithoutServiceIsDescribedByHisTalents)
{
    player->age = 24;
    player->mlb_service_years = 0;
    report.potential_grade = 70;
    report.current_grade = 40;
    // Twice the league's 100, while the overall contact stays at 100. Category 456 can therefore
    // come only from the talent.
    report.batting_talent.contact = 200;
    std::string text = written();
    EXPECT_TRUE(has(text, paragraph("SUMMARY:\n", 635)));   // four stars of potential
    EXPECT_TRUE(has(text, paragraph("CONTACT:\n", 456)));

    // He is still 24, so a single major league service year is enough to switch to the current
    // figures: grade 40 gives 563 and contact 100 gives 443.
    player->mlb_service_years = 1;
    text = written();
    EXPECT_TRUE(has(text, paragraph("SUMMARY:\n", 563)));
    EXPECT_TRUE(has(text, paragraph("CONTACT:\n", 443)));
}

TEST_F(ReportText, DefenseAndSpeedByPosition)
{
    struct CASE {
        uint8_t position;
        bool defense, speed;
    };
    // Position 6 gets both paragraphs, 10 loses defense and 1 loses speed as well, while the
    // personality paragraph stays for all three.
    for (const CASE &entry : {CASE{6, true, true}, CASE{10, false, true}, CASE{1, false, false}}) {
        SCOPED_TRACE(entry.position);
        player->position = entry.position;
        const std::string text = written();
        EXPECT_EQ(entry.defense, has(text, "DEFENSE:\n"));
        EXPECT_EQ(entry.speed, has(text, "SPEED:\n"));
        EXPECT_TRUE(has(text, "PERSONALITY/MAKEUP:\n"));
    }
    // The loop left him at position 1, which has no speed paragraph.
    player->position = 6;
    player->running_ratings = {200, 150, 100};
    EXPECT_TRUE(has(written(), paragraph("SPEED:\n", 625)));
}

TEST_F(ReportText, WithoutAReferenceLeagueOnlyTheSummary)
{
    // The reference league comes through the manager's team; with no team, a main league could
    // still step in, so that is ruled out next.
    loaded.active_human_manager->team_id = 0;
    league->league_inactive = 1;   // no main league either
    // Compares the full text, so any further paragraph would fail here.
    EXPECT_EQ(paragraph("SUMMARY:\n", 564), written());
}

TEST_F(ReportText, StuffRatiosPickTheirBands)
{
    player->position = POSITION_PITCHER;
    struct CASE {
        uint8_t stuff;
        int category;
    };
    for (const CASE &entry : {CASE{40, 500}, CASE{60, 502}, CASE{80, 501}, CASE{95, 503}, CASE{100, 503},
                              CASE{110, 504}, CASE{130, 505}, CASE{160, 506}}) {
        SCOPED_TRACE(entry.stuff);
        // Read against a league average of 100, so 130 is a ratio of 1.3 and takes 505. The
        // category numbers do not rise evenly with the ratio: 60 takes 502 and 80 takes 501.
        report.pitching_overall.stuff = entry.stuff;
        EXPECT_TRUE(has(written(), paragraph("STUFF:\n", entry.category)));
    }
}

TEST_F(ReportText, APlayerWhoDoesNotExistGetsNoText)
{
    report.player_id = 999;
    EXPECT_EQ("", written());
}
