// league_event_news_test.cpp - the calendar's announcements: who gets
// them, the first picks and prospect lists of the drafts, the deadline's
// rule, the playoff lists, the arbitration notice and the events that are
// not told.
#include "news/composers/league_event_news.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "model/leagues/draft.h"
#include "model/links/ai.h"
#include "news/mail/message_composer.h"
#include "support/news_league.h"

namespace {

// The pool the draft's rebuild makes.
std::vector<PLAYER *> rebuilt_pool;

// Replaces the draft link's pool builder with one that copies rebuilt_pool, so a test decides
// which prospects a draft announcement can name. A test fills rebuilt_pool and adds picks before
// it calls send_league_event_message(), then takes the message and picks its numbered lines apart.
// The destructor undoes the link and empties the list, since both outlive the fixture while the
// players in the list belong to one test's database.
class LeagueEventNewsTest : public NewsLeagueFixture {
protected:
    LeagueEventNewsTest()
    {
        // Starts from a copy of the current link, so its other members keep their values and only
        // the pool builder is swapped.
        AI_DRAFT_LINK link = ai_draft_link;
        // The lambda captures nothing and reads the namespace-level list when it is called, so
        // tests can fill that list after the link is installed. Clearing first means a second
        // rebuild does not double the pool.
        link.make_player_pool = [](DRAFT *draft) {
            draft->pool.clear_elements();
            for (PLAYER *player : rebuilt_pool)
                draft->pool.add(player);
        };
        install_ai_draft_link(&link);
        rebuilt_pool.clear();
        second_manager = add_manager("Ann", "Lee");
    }
    ~LeagueEventNewsTest() override
    {
        reset_ai_draft_link();
        rebuilt_pool.clear();
    }

    // The raw pointer is taken before the move and stays usable because the database then owns the
    // object. The names are set after adding, through that same database.
    HUMAN_MANAGER *add_manager(const char *first, const char *last)
    {
        auto made = std::make_unique<HUMAN_MANAGER>();
        HUMAN_MANAGER *kept = made.get();
        database.add_human_manager(std::move(made));
        kept->set_first_name(&database, first);
        kept->set_last_name(&database, last);
        kept->league_id = LEAGUE_ID;
        return kept;
    }
    // The pick number is stored as given and need not follow the previous one: a draft can hold
    // picks 1 and 5 with nothing between them. The round is fixed at 1.
    void add_pick(DRAFT &draft, int32_t pick, int32_t team_id)
    {
        auto made = std::make_unique<DRAFT_PICK>();
        made->round = 1;
        made->pick = pick;
        made->team_id = team_id;
        draft.picks.add(std::move(made));
    }
    // The prospects' lines ("(nl)" turned into breaks) numbered in order.
    static std::vector<std::string> numbered_lines(const std::string &text, int from)
    {
        std::vector<std::string> lines;
        for (int n = from;; ++n) {
            // A number counts only right after a line break and before ". ", so digits inside a
            // sentence are not taken for an entry. The search stops at the first number it does
            // not find: a list of 1, 2 and 4 would return two lines.
            const size_t at = text.find("\n" + std::to_string(n) + ". ");
            if (at == std::string::npos)
                return lines;
            // Skips the leading break and stops before the next one. If no break follows, find()
            // gives npos and substr() cuts the oversized length down to the end of the text.
            lines.push_back(text.substr(at + 1, text.find('\n', at + 1) - at - 1));
        }
    }

    // A manager besides the fixture's own, used to show that news addressed to the league's
    // managers reaches more than one.
    HUMAN_MANAGER *second_manager = nullptr;
};

}  // namespace

TEST_F(LeagueEventNewsTest, TheInauguralDraftIsReadBySubscriptionTheRestByEveryManager)
{
    league->first_year_player_draft.pool.clear_elements();
    for (int32_t type = 1; type <= 19; ++type) {
        SCOPED_TRACE(type);
        if (type == 14)
            league->allstar_team_id0 = TOP_TEAM;
        // Remembers where the new messages begin. Type 16 adds two, so the checks take the one at
        // this index, the news itself, and not the notice behind it.
        const int32_t before = database.messages.count();
        send_league_event_message(type, league);
        // The offseason also posts the arbitration notice.
        ASSERT_EQ(database.messages.count(), before + (type == 16 ? 2 : 1));
        // Moves the fixture's mark by hand, because this loop reads the messages by index and does
        // not go through posted().
        seen_messages = database.messages.count();
        MAIL_MESSAGE *news = database.messages.get(before);
        EXPECT_EQ(news->delivery, DELIVERY_NEWS);
        EXPECT_EQ(news->addressee_id, type == 1 ? 0 : ADDRESSEE_LEAGUE_MANAGERS);
        EXPECT_EQ(news->news_type, 0);
        EXPECT_EQ(news->priority, 1);
        EXPECT_EQ(news->sender_kind, SENDER_LEAGUE);
        EXPECT_EQ(news->sender_id, LEAGUE_ID);
        EXPECT_EQ(news->league_ids[0], LEAGUE_ID);
        const std::string text = body(news);
        EXPECT_EQ(text.find("#Error"), std::string::npos) << text;
        EXPECT_NE(subject(news).find("Test League"), std::string::npos) << subject(news);
        // Type 1 has no manager group as its addressee, so nothing is claimed about who reads it.
        if (type != 1) {
            EXPECT_TRUE(reaches(news, second_manager));
        }
        if (type == 10) {
            const std::string reminder = "\n\nPlease don't forget to set your scouting budget and player development "
                                         "budget during the pre-season!";
            // Compares the tail of the text, so the reminder has to be the very last thing in the
            // body.
            EXPECT_EQ(text.substr(text.size() - reminder.size()), reminder);
        }
    }
}

TEST_F(LeagueEventNewsTest, DraftsNameTheirFirstPicksAndTenProspectsOnce)
{
    for (int n = 0; n < 7; ++n) {
        // Position 6 is what the lines below must call "shortstop".
        PLAYER &prospect = add_player("Kid", ("No" + std::to_string(n)).c_str(), 6, 0);
        prospect.age = 18;
        // Alternates 0 and 1, so the "out of" wording is checked for both values of the college
        // flag.
        prospect.college = n % 2;
        rebuilt_pool.push_back(&prospect);
    }
    TEAM *third = add_team("Dover", "DOV", "Gulls", LEAGUE_LEVEL_MAJOR);
    TEAM *fourth = add_team("Eton", "ETN", "Owls", LEAGUE_LEVEL_MAJOR);
    DRAFT &draft = league->first_year_player_draft;
    add_pick(draft, 1, TOP_TEAM);
    add_pick(draft, 2, AFFILIATE);
    add_pick(draft, 3, third->team_id);
    add_pick(draft, 4, fourth->team_id);
    // No fifth pick: four clubs and no " and ".
    send_league_event_message(2, league);
    const std::string text = body(posted());
    // Each link is copied at once: the link text is shared.
    std::string four;
    // Builds the expected run "A, B, C, D" in pick order, with a comma between the clubs and none
    // before the first.
    for (const TEAM *team : {top, affiliate, third, fourth})
        four += (four.empty() ? "" : ", ") + std::string(team->get_html_link(false).c_str());
    EXPECT_NE(text.find(four), std::string::npos) << text;
    EXPECT_EQ(text.find(four + " and "), std::string::npos) << text;
    // The pool was rebuilt, then sorted in place: equal ratings, higher id
    // first.
    ASSERT_EQ(draft.pool.count(), 7);
    // The seven prospects have equal ratings, so the tie rule alone decides: the one created last
    // has the highest id and comes first.
    EXPECT_EQ(draft.pool.get(0), rebuilt_pool.back());

    const std::vector<std::string> lines = numbered_lines(text, 1);
    ASSERT_EQ(lines.size(), 7u) << text;
    std::set<std::string> named;
    for (const std::string &line : lines) {
        // The leading "1. " is cut off before the line goes into the set. With the number kept, a
        // prospect named twice would still look like two different entries.
        named.insert(line.substr(line.find(". ") + 2));
        EXPECT_NE(line.find(", 18 year-old shortstop out of "), std::string::npos) << line;
    }
    EXPECT_EQ(named.size(), 7u);

    // The inaugural draft: its pool's size and its own picks, a fifth one
    // joined by " and ".
    DRAFT &inaugural = league->inaugural_draft;
    add_pick(inaugural, 1, TOP_TEAM);
    // Pick 5 directly after pick 1 shows that " and " belongs to the fifth pick: the text reads "A
    // and B", and the missing picks 2 to 4 leave no gaps or commas.
    add_pick(inaugural, 5, third->team_id);
    send_league_event_message(1, league);
    const std::string opening = body(posted());
    EXPECT_NE(opening.find("7 players"), std::string::npos) << opening;
    const std::string first = top->get_html_link(true).c_str();
    EXPECT_NE(opening.find(first + " and " + third->get_html_link(true).c_str()), std::string::npos) << opening;

    // The pool's news names the same players in both places.
    send_league_event_message(3, league);
    const std::string pool = body(posted());
    const size_t appended = pool.find("\n\nThe top players available (in no particular order) seem to be:");
    ASSERT_NE(appended, std::string::npos) << pool;
    // Both lists count from 1, so the text is cut at the second heading; otherwise the search
    // would find the first list's entries both times.
    const std::vector<std::string> first_list = numbered_lines(pool.substr(0, appended), 1);
    const std::vector<std::string> second_list = numbered_lines(pool.substr(appended), 1);
    EXPECT_EQ(first_list.size(), 7u) << pool;
    // The order must match as well as the names, so the prospects have to be drawn once and used
    // in both places.
    EXPECT_EQ(first_list, second_list);
    EXPECT_NE(pool.find("\n\nYou can find the draft pool in the league transactions screen (league menu)."),
              std::string::npos);
}

TEST_F(LeagueEventNewsTest, TheProspectsAreRankedByPotentialAndDrawnFromTheBestFifteen)
{
    // Twenty prospects of four talent levels, the levels out of order.
    const uint8_t levels[] = {40, 90, 60, 120};
    for (int n = 0; n < 20; ++n) {
        PLAYER &prospect = add_player("Kid", ("No" + std::to_string(n)).c_str(), 6, 0);
        prospect.age = 18;
        // n % 4 walks through the levels, giving five prospects each of 40, 90, 60 and 120. If
        // potential rises with level, the first fifteen after sorting are those of 120, 90 and 60,
        // and the five at 40 must not be named.
        const uint8_t level = levels[n % 4];
        // Both the visible and the true ratings are set, in all four sets, so the level comes out
        // the same whichever of them the potential is computed from.
        for (BATTING_RATINGS *ratings : {&prospect.batting_ratings, &prospect.true_batting_ratings})
            for (BATTING_RATING_SET *set : {&ratings->overall, &ratings->vsr, &ratings->vsl, &ratings->talent})
                *set = {level, level, level, level, 50, level, level};
        rebuilt_pool.push_back(&prospect);
    }
    send_league_event_message(2, league);
    const std::string text = body(posted());

    DRAFT &draft = league->first_year_player_draft;
    ASSERT_EQ(draft.pool.count(), 20);
    std::set<int> ratings;
    std::set<std::string> best_fifteen;
    for (int32_t i = 0; i < draft.pool.count(); ++i) {
        PLAYER *player = draft.pool.get_as<PLAYER>(i);
        const int rating = player->get_potential_ability_rating(LEAGUE_ID);
        ratings.insert(rating);
        if (i < 15)
            best_fifteen.insert(player->get_link_tag(true).c_str());
        if (i == 0)
            continue;
        PLAYER *before = draft.pool.get_as<PLAYER>(i - 1);
        const int rating_before = before->get_potential_ability_rating(LEAGUE_ID);
        // Neighbours may be equal but must never rise. Equal ones are ordered by falling player
        // id, which makes the sorted order fully determined.
        EXPECT_GE(rating_before, rating) << i;
        if (rating_before == rating) {
            EXPECT_GT(before->player_id, player->player_id) << i;
        }
    }
    // Guards the test itself: if the levels all gave one potential, the order above would prove
    // the tie rule and nothing about ranking.
    ASSERT_GE(ratings.size(), 3u) << "the levels give different potentials";

    const std::vector<std::string> lines = numbered_lines(text, 1);
    // Ten are named out of fifteen candidates, so the test checks membership and not which ten or
    // in what order.
    ASSERT_EQ(lines.size(), 10u) << text;
    for (const std::string &line : lines) {
        const size_t from = line.find(". ") + 2;
        // Cuts out what lies between ". " and the next ", ", which is the player's link, and looks
        // it up among the links gathered above.
        EXPECT_TRUE(best_fifteen.count(line.substr(from, line.find(", ", from) - from))) << line;
    }
}

TEST_F(LeagueEventNewsTest, PairingsAndMatchupsWithAndWithoutByes)
{
    TEAM *third = add_team("Dover", "DOV", "Gulls", LEAGUE_LEVEL_MAJOR);
    const std::string a = top->get_html_link(true).c_str();
    const std::string b = affiliate->get_html_link(true).c_str();
    const std::string c = third->get_html_link(true).c_str();
    // The pairing list runs all clubs together and puts " and " before the last one only, while
    // the matchup list keeps each pair together with " versus ".
    EXPECT_EQ(get_pairing_list({{top, affiliate}}), a + " and " + b);
    EXPECT_EQ(get_matchup_list({{top, affiliate}}), a + " versus " + b);
    EXPECT_EQ(get_pairing_list({{top, affiliate}, {third, nullptr}}), a + ", " + b + ", " + c + " and BYE");
    // The empty side may be the first or the second of a pair; either way the club present is
    // followed by "(BYE)".
    EXPECT_EQ(get_matchup_list({{top, affiliate}, {nullptr, third}}), a + " versus " + b + " and " + c + " (BYE)");
    // A pair with no clubs adds no text but still counts as an entry, so its comma and the
    // following " and " meet with two spaces between them.
    EXPECT_EQ(get_matchup_list({{top, affiliate}, {nullptr, nullptr}, {third, nullptr}}),
              a + " versus " + b + ",  and " + c + " (BYE)");
    EXPECT_EQ(get_pairing_list({}), "");
}

TEST_F(LeagueEventNewsTest, RulesDecideWhatIsToldAndHowMuch)
{
    // The deadline without a waiver period keeps the second sentence only.
    league->rules_waiver_period_length = 0;
    send_league_event_message(5, league);
    std::string text = body(posted());
    EXPECT_EQ(text.find("cleared waivers"), std::string::npos) << text;
    EXPECT_NE(text.find("Normal trades are allowed again once the playoffs are over and the offseason begins."),
              std::string::npos);
    league->rules_waiver_period_length = 3;
    send_league_event_message(5, league);
    text = body(posted());
    EXPECT_NE(text.find("Past this date, players can only be traded if they have cleared waivers. Normal trades"),
              std::string::npos)
        << text;

    // The offseason: the notice after the news, only with arbitration and
    // financials.
    send_league_event_message(16, league);
    ASSERT_EQ(database.messages.count(), seen_messages + 2);
    // Both messages have been accounted for by index, so the mark moves past them before posted()
    // is used again.
    seen_messages += 2;
    MAIL_MESSAGE *notice = last_message();
    EXPECT_NE(subject(notice).find("The Arbitration Period Begins"), std::string::npos) << subject(notice);
    EXPECT_EQ(body(notice), "Today the arbitration period begins! You can find the screen for arbitration offers in "
                            "the league menu, all the rules are properly explained there.");
    EXPECT_EQ(notice->addressee_id, ADDRESSEE_LEAGUE_MANAGERS);
    EXPECT_EQ(notice->league_ids[0], LEAGUE_ID);
    EXPECT_NE(body(database.messages.get(database.messages.count() - 2)).find("select the league award winners"),
              std::string::npos);
    league->rules_salary_arbitration_minimum_years = 0;
    send_league_event_message(16, league);
    posted();
    // Arbitration is switched back on first, so that in the next send the missing financials are
    // the only reason for the notice to stay away.
    league->rules_salary_arbitration_minimum_years = 3;
    league->rules_financials = 0;
    send_league_event_message(16, league);
    posted();

    // Disabled playoffs, an all-star game without teams, unknown types.
    league->disable_playoffs = 1;
    send_league_event_message(15, league);
    league->allstar_team_id0 = 0;
    send_league_event_message(14, league);
    // 0 and 20 lie just outside the types 1 to 19 that are told.
    send_league_event_message(0, league);
    send_league_event_message(20, league);
    expect_none_posted();
}

TEST_F(LeagueEventNewsTest, FreeAgentsAreDrawnFromTheMarketOnceEach)
{
    for (int n = 0; n < 3; ++n) {
        PLAYER &agent = add_player("Free", ("Agent" + std::to_string(n)).c_str(), 1, 0);
        agent.free_agent = 1;
        agent.age = 30;
        // Position 1 with role 11 is what the lines below must call "starting pitcher".
        agent.role = 11;
    }
    PTRARRAY market;
    league->get_free_agents(&market);
    // Stops here if the fixture's players do not count as free agents, since the list lengths
    // below would then mean nothing.
    ASSERT_EQ(market.count(), 3) << "the fixture's free agents are on the market";
    send_league_event_message(17, league);
    const std::string text = body(posted());
    const std::vector<std::string> lines = numbered_lines(text, 1);
    ASSERT_EQ(lines.size(), 3u) << text;
    std::set<std::string> named(lines.begin(), lines.end());
    EXPECT_EQ(named.size(), 3u);
    for (const std::string &line : lines) {
        EXPECT_NE(line.find(", 30 year-old starting pitcher"), std::string::npos) << line;
        // Free agents are told by age and position only; the "out of" part belongs to the draft
        // prospects.
        EXPECT_EQ(line.find("out of"), std::string::npos) << line;
    }
}
