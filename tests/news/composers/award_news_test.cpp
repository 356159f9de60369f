// award_news_test.cpp - the award, leader, Hall of Fame, milestone and
// prospect news: categories by position and role, the summaries after
// enough team games, the ids each item keeps and the club news line.
#include "news/composers/award_news.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/links/post_game_news.h"
#include "model/leagues/league_log_records.h"
#include "model/people/batting_lines.h"
#include "model/people/pitching_lines.h"
#include "model/teams/team.h"
#include "news/mail/message_composer.h"
#include "news/mail/news_types.h"
#include "model/people/person_links.h"
#include "platform/ptr_array.h"
#include "support/buffered_txt_lines.h"
#include "support/news_league.h"

namespace {

using AWARD_COMPOSER = void (*)(PLAYER *, TEAM *, LEAGUE *, int32_t);

// Turns each four-character "(nl)" mark into one line break. The search resumes at the break just
// written, so neighbouring marks are all caught: "a(nl)(nl)b" becomes "a", two breaks and "b". The
// text is taken by value, so the caller's string stays as it was.
std::string with_breaks(std::string text)
{
    for (size_t at = text.find("(nl)"); at != std::string::npos; at = text.find("(nl)", at))
        text.replace(at, 4, "\n");
    return text;
}

// Gives the league's player a batting and a pitching line for the same club and season, because
// the tests turn him from hitter into pitcher by changing only his position and role. The two
// helpers let a test accept whichever wording the text engine picked, and look at what the
// composer added after it.
class AwardNewsTest : public NewsLeagueFixture {
protected:
    AwardNewsTest()
    {
        // Twenty games, so that his season summary is more than a blank.
        auto line = std::make_unique<BASIC_BATTING_STATS>();
        line->year = 2031;
        line->team_id = TOP_TEAM;
        line->league_id = LEAGUE_ID;
        line->level_id = 1;
        line->split_id = 1;
        line->g = 20;
        line->ab = 80;
        line->pa = 80;
        line->h = 25;
        // The list takes over the line, and the local pointer is empty afterwards.
        player->batting_lines.add(std::move(line));
        auto pitched = std::make_unique<BASIC_PITCHING_STATS>();
        pitched->year = 2031;
        pitched->team_id = TOP_TEAM;
        pitched->league_id = LEAGUE_ID;
        pitched->level_id = 1;
        pitched->split_id = 1;
        pitched->g = 20;
        pitched->ip = 60;
        pitched->bf = 240;
        player->pitching_lines.add(std::move(pitched));
    }

    // Every wording of the category for argument list A, line marks as
    // breaks.
    std::set<std::string> wordings(int32_t category, const VOND_STRING *text = nullptr)
    {
        // A set, because repeated requests can return the same wording; a category with two
        // wordings leaves two entries after six requests. A test then asks whether the posted text
        // is among them, without depending on which one is next in turn.
        std::set<std::string> all;
        // Six requests go round a category of up to six wordings. The fifth argument is passed
        // only when the caller gives a text, as for the triple crown's ordinal.
        for (int request = 0; request < 6; ++request)
            all.insert(with_breaks(
                text ? get_category_message_text(category, {{player, TEXT_ARGUMENT_PERSON},
                                                            {top, TEXT_ARGUMENT_TEAM},
                                                            {league, TEXT_ARGUMENT_LEAGUE},
                                                            {league->get_sub_league(0), TEXT_ARGUMENT_SUBLEAGUE},
                                                            {text, TEXT_ARGUMENT_STRING}})
                           .c_str()
                     : get_category_message_text(category, {{player, TEXT_ARGUMENT_PERSON},
                                                            {top, TEXT_ARGUMENT_TEAM},
                                                            {league, TEXT_ARGUMENT_LEAGUE},
                                                            {league->get_sub_league(0), TEXT_ARGUMENT_SUBLEAGUE}})
                           .c_str()));
        return all;
    }
    // What follows the wording the text begins with; the whole text, and a
    // failure, when it begins with none.
    static std::string after_one_of(const std::string &text, const std::set<std::string> &starts)
    {
        // rfind from position 0 can match only at the very start, so this is a prefix test. The
        // set is sorted, so if one wording begins another, the shorter is tried first.
        for (const std::string &start : starts)
            if (text.rfind(start, 0) == 0)
                return text.substr(start.size());
        // ADD_FAILURE records the failure and carries on; FAIL would not compile here, because it
        // returns from the function without a value.
        ADD_FAILURE() << "no wording begins " << text;
        return text;
    }
};

}  // namespace

// Runs each composer through one table, with the same player, club and league. The position and
// role choose the pair of text categories, and the club's games decide whether a summary follows
// the body.
TEST_F(AwardNewsTest, AwardsByPositionRoleAndTeamGames)
{
    // subject and body are text category ids, and summary tells whether the body must go on after
    // its wording.
    struct CASE {
        const char *name;
        AWARD_COMPOSER composer;
        uint8_t position;
        uint8_t role;
        int16_t team_games;
        int32_t subject;
        int32_t body;
        int32_t news_type;
        uint8_t priority;
        bool summary;
    };
    // The rows sit on both sides of each limit: the weekly award has a summary from 15 team games
    // and not at 14, the monthly ones at 36 and not at 35. Position 1 is the pitcher; role 11 gets
    // the starter texts and 13 the reliever texts. The subject id is not always the lower of the
    // pair (32 and 33 for the hitter, 35 and 34 for the pitcher), so each row spells out both.
    const CASE cases[] = {
        {"week, 14 games", send_player_of_week_message, 5, 0, 14, 32, 33, NEWS_TYPE_MINOR_AWARDS, 1, false},
        {"week, 15 games", send_player_of_week_message, 5, 0, 15, 32, 33, NEWS_TYPE_MINOR_AWARDS, 1, true},
        {"week, pitcher", send_player_of_week_message, 1, 11, 15, 35, 34, NEWS_TYPE_MINOR_AWARDS, 1, true},
        {"starter of the month, 35", send_pitcher_of_month_message, 1, 11, 35, 37, 36, NEWS_TYPE_MINOR_AWARDS, 2,
         false},
        {"reliever of the month, 36", send_pitcher_of_month_message, 1, 13, 36, 39, 38, NEWS_TYPE_MINOR_AWARDS, 2,
         true},
        {"batter of the month", send_batter_of_month_message, 5, 0, 36, 41, 40, NEWS_TYPE_MINOR_AWARDS, 2, true},
        {"rookie of the month", send_rookie_of_month_message, 5, 0, 36, 43, 42, NEWS_TYPE_MINOR_AWARDS, 2, true},
        {"pitching rookie of the month", send_rookie_of_month_message, 1, 12, 36, 45, 44, NEWS_TYPE_MINOR_AWARDS, 2,
         true},
        {"starter award", send_pitcher_award_message, 1, 11, 150, 49, 48, NEWS_TYPE_AWARDS, 3, false},
        {"reliever award", send_pitcher_award_message, 1, 13, 150, 51, 50, NEWS_TYPE_AWARDS, 3, false},
        {"batter award", send_batter_award_message, 5, 0, 150, 47, 46, NEWS_TYPE_AWARDS, 3, false},
        {"rookie award", send_rookie_award_message, 5, 0, 150, 53, 52, NEWS_TYPE_AWARDS, 2, false},
        {"starting rookie award", send_rookie_award_message, 1, 11, 150, 55, 54, NEWS_TYPE_AWARDS, 2, false},
        {"relieving rookie award", send_rookie_award_message, 1, 13, 150, 56, 57, NEWS_TYPE_AWARDS, 2, false},
        {"batting title", send_batting_title_message, 5, 0, 162, 418, 419, NEWS_TYPE_AWARDS, 3, false},
        {"pitching triple crown", send_pitching_triple_crown_message, 1, 11, 162, 437, 436,
         NEWS_TYPE_ACCOMPLISHMENT, 3, false},
        {".400 season", send_400_season_message, 5, 0, 162, 422, 423, NEWS_TYPE_ACCOMPLISHMENT, 3, false},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        // The player and club are shared by all rows, so everything that steers the choice is set
        // again on each pass.
        player->position = c.position;
        player->role = c.role;
        top->g = c.team_games;
        c.composer(player, top, league, 0);
        MAIL_MESSAGE *news = posted();
        // The lines below read through the pointer, so a missing message must end the test here.
        ASSERT_NE(news, nullptr);
        EXPECT_EQ(news->delivery, DELIVERY_NEWS);
        EXPECT_EQ(news->addressee_id, 0);
        EXPECT_EQ(news->news_type, c.news_type);
        EXPECT_EQ(news->priority, c.priority);
        // The item names no kind of sender, yet sender_id still carries the club.
        EXPECT_EQ(news->sender_kind, SENDER_NONE);
        EXPECT_EQ(news->sender_id, TOP_TEAM);
        EXPECT_EQ(news->player_ids[0], player->player_id);
        EXPECT_EQ(news->team_ids[0], TOP_TEAM);
        EXPECT_EQ(news->league_ids[0], LEAGUE_ID);
        const std::string text = body(news);
        EXPECT_EQ(wordings(c.subject).count(subject(news)), 1u) << subject(news);
        // The tail is what the composer added after the wording, which is empty or blank when
        // there is no summary.
        const std::string tail = after_one_of(text, wordings(c.body));
        // A summary must start with a blank line and then hold something other than spaces and
        // breaks; a tail of blanks alone fails. Without a summary such blanks are accepted, but
        // nothing else.
        if (c.summary)
            EXPECT_TRUE(tail.rfind("\n\n", 0) == 0 && tail.find_first_not_of("\n ") != std::string::npos) << text;
        else
            EXPECT_EQ(tail.find_first_not_of("\n "), std::string::npos) << text;
    }
    // Without a club the player awards send nothing.
    for (AWARD_COMPOSER composer : {send_pitcher_award_message, send_batter_award_message, send_rookie_award_message})
        composer(player, nullptr, league, 0);
    // Also shows that the loop above took every message it caused.
    expect_none_posted();
}

TEST_F(AwardNewsTest, TheTripleCrownCountsItselfAndTheHallOfFameTellsStartersFromRelievers)
{
    // The pass records the crown before the news: the first reads "1st".
    auto crown = std::make_unique<LEAGUE_ACCOMPLISHMENT>();
    // Kind 9 is the one that counts as a batting triple crown here.
    crown->kind = 9;
    league->accomplishments.add(std::move(crown));
    auto other = std::make_unique<LEAGUE_ACCOMPLISHMENT>();
    // A record of another kind must not be counted; if it were, the text would read "2nd".
    other->kind = 4;
    league->accomplishments.add(std::move(other));
    send_batting_triple_crown_message(player, top, league, 0);
    MAIL_MESSAGE *news = posted();
    EXPECT_EQ(news->news_type, NEWS_TYPE_ACCOMPLISHMENT);
    // Kept in a variable because its address is handed over as the text argument.
    const VOND_STRING first("1st");
    // Only the body takes the ordinal; the subject's category is asked without it.
    EXPECT_EQ(wordings(420, &first).count(body(news)), 1u) << body(news);
    EXPECT_EQ(wordings(421).count(subject(news)), 1u) << subject(news);

    struct CASE {
        uint8_t position;
        int32_t games;
        int32_t starts;
        int32_t body;
    };
    // A pitcher needs starts in more than half his games for the starter text: 200 of 400 gives
    // category 426, 201 of 400 gives 427. Any hitter gets 425, whatever his pitching totals.
    for (const CASE &c : {CASE{5, 0, 0, 425}, CASE{1, 400, 200, 426}, CASE{1, 400, 201, 427}}) {
        player->position = c.position;
        player->pitching_totals.g = c.games;
        player->pitching_totals.gs = c.starts;
        send_hall_of_fame_message(player, league);
        MAIL_MESSAGE *inducted = posted();
        ASSERT_NE(inducted, nullptr);
        std::set<std::string> bodies;
        // wordings() isn't used because this news is built from the person and the league alone.
        for (int request = 0; request < 6; ++request)
            bodies.insert(get_category_message_text(c.body, {{player, TEXT_ARGUMENT_PERSON},
                                                             {league, TEXT_ARGUMENT_LEAGUE}})
                              .c_str());
        EXPECT_EQ(bodies.count(body(inducted)), 1u) << c.body << ": " << body(inducted);
        // No club is involved, so the league is the sender and the first team id stays 0.
        EXPECT_EQ(inducted->sender_id, LEAGUE_ID);
        EXPECT_EQ(inducted->player_ids[0], player->player_id);
        EXPECT_EQ(inducted->team_ids[0], 0);
        EXPECT_EQ(inducted->league_ids[0], LEAGUE_ID);
    }
}

TEST_F(AwardNewsTest, AMilestoneIsNewsAndAClubLine)
{
    // Has to come before the milestone is sent, so that its news lines are held in the buffer and
    // can be read back.
    install_empty_txt_file_cache();
    TEAM *opponent = add_team("Dover", "DOV", "Gulls", LEAGUE_LEVEL_MAJOR);
    send_career_milestone_message(MILESTONE_CAREER_HITS, player, top, opponent, nullptr, 2000);
    MAIL_MESSAGE *news = posted();
    ASSERT_NE(news, nullptr);
    EXPECT_EQ(news->news_type, NEWS_TYPE_ACCOMPLISHMENT);
    EXPECT_EQ(news->priority, 3);
    EXPECT_EQ(news->sender_id, TOP_TEAM);
    EXPECT_EQ(news->player_ids[0], player->player_id);
    EXPECT_EQ(news->team_ids[0], TOP_TEAM);
    // The opponent takes the second team place, after the player's own club.
    EXPECT_EQ(news->team_ids[1], opponent->team_id);
    EXPECT_EQ(news->league_ids[0], LEAGUE_ID);
    EXPECT_NE(subject(news).find("2000"), std::string::npos) << subject(news);
    EXPECT_NE(body(news).find("2000"), std::string::npos) << body(news);

    // Taking the lines also empties the buffer, so each later take sees only what was written
    // since.
    const std::vector<BUFFERED_TXT_LINE> lines = take_buffered_txt_lines();
    // Checked before indexing. The club's line comes first and the league's second.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].file_type, TXT_FILE_TEAM_NEWS);
    EXPECT_EQ(lines[0].text, std::string(get_person_html_link(*player).c_str()) + " gets his 2000th career hit!");
    EXPECT_EQ(lines[1].file_type, TXT_FILE_LEAGUE_NEWS);

    // The other kinds' marks; the kinds without news send nothing.
    send_career_milestone_message(MILESTONE_CAREER_SAVES, player, top, opponent, nullptr, 300);
    // Entry 0 is again the club's line; the verb changes with the kind of milestone.
    EXPECT_EQ(take_buffered_txt_lines()[0].text,
              std::string(get_person_html_link(*player).c_str()) + " notches his 300th career save!");
    // Takes the saves message out of the way, so that the check below is about the three silent
    // kinds only.
    posted();
    for (int kind : {MILESTONE_CAREER_RBI, MILESTONE_CAREER_RUNS, MILESTONE_CAREER_STRIKEOUTS})
        send_career_milestone_message(kind, player, top, opponent, nullptr, 1000);
    expect_none_posted();
    EXPECT_TRUE(take_buffered_txt_lines().empty());
}

TEST_F(AwardNewsTest, TheTopProspectsListNamesTenAtMost)
{
    PTRARRAY prospects;
    // An empty list publishes nothing at all.
    send_top_prospects_message(&prospects, league);
    expect_none_posted();

    // The ages run from 20 to 26, so each entry can be told apart by age as well as by name.
    for (int n = 0; n < 7; ++n) {
        PLAYER &prospect = add_player("Kid", ("No" + std::to_string(n)).c_str(), 6, AFFILIATE);
        // The prospects play for the affiliate, but the article must name the parent club, which
        // it finds through the organization.
        prospect.organization_id = TOP_TEAM;
        prospect.age = static_cast<int16_t>(20 + n);
        prospects.add(&prospect);
    }
    send_top_prospects_message(&prospects, league);
    MAIL_MESSAGE *news = posted();
    ASSERT_NE(news, nullptr);
    EXPECT_EQ(subject(news), "Top 100 Prospects List Published");
    EXPECT_EQ(news->news_type, NEWS_TYPE_RUV);
    EXPECT_EQ(news->priority, 3);
    EXPECT_EQ(news->sender_id, LEAGUE_ID);
    EXPECT_EQ(news->league_ids[0], LEAGUE_ID);
    // The article covers many players, so it is tied to the league and not to any one of them.
    EXPECT_EQ(news->player_ids[0], 0);
    const std::string text = body(news);
    const std::string reds = top->get_html_link(true).c_str();
    // The array hands back untyped pointers, hence the cast. Rank follows the order of the array:
    // entry 0 is the #1 prospect.
    const PLAYER &first = *static_cast<PLAYER *>(prospects.get(0));
    EXPECT_NE(text.find(std::string("This year ") + std::to_string(first.age)
                        + "-year-old shortstop " + first.get_link_tag(true).c_str() + " of the " + reds
                        + " is the #1 prospect overall."),
              std::string::npos)
        << text;
    // Ranks start at 1 and entries at 0, so rank 7 reads entry 6, the player aged 26. The #1
    // prospect appears twice, once in the opening sentence and once in the list.
    for (int n = 1; n <= 7; ++n) {
        const PLAYER &prospect = *static_cast<PLAYER *>(prospects.get(n - 1));
        EXPECT_NE(text.find(std::to_string(n) + ") SS " + prospect.get_link_tag(true).c_str() + ", "
                            + std::to_string(prospect.age) + ", " + reds + "\n"),
                  std::string::npos)
            << n << ": " << text;
    }
    // With seven prospects the numbering must stop at 7.
    EXPECT_EQ(text.find("8) "), std::string::npos);
    EXPECT_NE(text.find("\n\nYou can view the full list"), std::string::npos);
}
