// league_structure_news_test.cpp - every kind of the league's structure
// news: its subject after the league's abbreviation, the body's filled
// placeholders, the dated note and the league as the only record kept.
#include "news/composers/league_structure_news.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "model/leagues/league_history.h"
#include "model/leagues/league_log_records.h"
#include "model/teams/team_history.h"
#include "model/world/park.h"
#include "news/mail/message_composer.h"
#include "support/news_league.h"

namespace {

// Runs a table of structure changes against one league and checks the news and the league note
// that each produces. A case first changes the league, then sends the news, because the composer
// is told the kind and direction but reads most new values from the league itself. The cases share
// that league, so a change stays in force for the cases after it. The constructor supplies what
// the texts quote: a park, last season's club name and last season's totals.
class LeagueStructureNewsTest : public NewsLeagueFixture {
protected:
    LeagueStructureNewsTest()
    {
        auto division = std::make_unique<DIVISION>();
        division->add_team_id(TOP_TEAM);
        division->add_team_id(AFFILIATE);
        league->get_sub_league(0)->divisions.add(std::move(division));
        league->get_sub_league(0)->abbr.set("NC");
        affiliate->level = LEAGUE_LEVEL_MAJOR;

        auto made_park = std::make_unique<PARK>();
        PARK *park = made_park.get();
        database.add_park(std::move(made_park));
        park->name.set("Harbor Field");
        park->capacity = 41000;
        // The id is read through the kept pointer after the database has taken the park over.
        top->park_id = park->park_id;
        // Last season the club was the Lynn Reds.
        auto season = std::make_unique<TEAM_HISTORY>();
        // The old name comes from this record and the new one from the club itself, which is how
        // "Lynn Reds" and "Boston" meet in one headline.
        season->year = 2030;
        season->name.set("Lynn");
        season->nickname.set("Reds");
        top->history.add(std::move(season));

        auto last = std::make_unique<LEAGUE_HISTORY>();
        last->year = 2030;
        // 245 hits in 1000 at bats give the ".245" quoted when the mound is lowered.
        last->batting_stats[0].h = 245;
        last->batting_stats[0].ab = 1000;
        // 412 earned runs in 900 innings give 412 * 9 / 900 = 4.12, the ERA quoted when the mound
        // is raised.
        last->pitching_stats[0].er = 412;
        last->pitching_stats[0].ip = 900;
        league->histories.add(std::move(last));
    }
};

}  // namespace

TEST_F(LeagueStructureNewsTest, EveryKindTellsItsChangeAndNotesIt)
{
    // Copied into a string before the table is built, since the link text is shared and the
    // composers make links of their own.
    const std::string reds = top->get_html_link(true).c_str();
    struct CASE {
        int kind;
        // Chooses between the two wordings of a kind, such as "increases to" and "shortened to".
        // It does not carry the new value.
        bool increase;
        // The meaning depends on the kind: the club's id for a move or a new nickname, the number
        // of games added for a longer schedule, and 0 where the table's cases need no number.
        int number;
        // Runs right before the send, not when the table is built, so each case sees the league as
        // the earlier ones left it.
        std::function<void()> change;
        std::string subject;   // after "TL"
        std::string in_body;
        std::string note;
        // Equal to the kind except in the last case, where kind -1 is noted as 1, the same as a
        // relocation.
        int note_kind;
        // The rule's new value, such as 174 games or 10 days; it is 0 for moves, new nicknames,
        // expansion and the mound, which have no such value.
        int note_value;
    };
    // The order of the cases matters. The first relocation names the owner, the next one sets
    // owner to 0 to get the wording without a name, and the nickname case after it relies on that
    // still being so. Likewise the designated hitter is introduced before it is removed.
    const CASE cases[] = {
        {0, true, 0, [&] { top->expansion_team = 1; affiliate->expansion_team = 1; },
         " BREAKING NEWS: League Expands By Two Teams",
         "Today the Test League announced the league expansion by two teams! The new teams are the Boston Reds and "
         "the Salem Sox.",
         "League expansion by two teams: Boston Reds and Salem Sox.", 0, 0},
        {1, true, TOP_TEAM, [] {}, " BREAKING NEWS: Lynn Reds Move To Boston",
         "Owen Rich, owner of the Lynn Reds has decided to pack his bags and move the franchise to Boston. The team "
         "will be called the " + reds + ", and a new color scheme and uniform has been revealed already.\n\nBaseball "
         "fans in Boston celebrated all day after the announcement, looking forward to big league baseball in "
         "41000-seat Harbor Field.",
         "The Lynn Reds relocate to Boston.", 1, 0},
        {1, true, TOP_TEAM, [&] { top->owner = 0; }, " BREAKING NEWS: Lynn Reds Move To Boston",
         "fan support, the owner of the Lynn Reds has", "The Lynn Reds relocate to Boston.", 1, 0},
        {2, true, TOP_TEAM, [] {}, " BREAKING NEWS: Lynn Reds Renamed To Reds",
         "the owner of the Lynn Reds has decided to rename the franchise to the " + reds
             + ". A new color scheme and uniform has been revealed already.\n\nFans in Boston seem",
         "The Lynn Reds change nickname to Reds.", 2, 0},
        {3, true, 12, [&] { league->rules_schedule_games_per_team = 174; },
         " BREAKING NEWS: Schedule Length Increases to 174 Games",
         "will grow by 12 games. Teams will now play a total of 174 games", "Schedule length increases to 174 games.",
         3, 174},
        {3, false, 0, [&] { league->rules_schedule_games_per_team = 150; },
         " BREAKING NEWS: Schedule Length Shortened to 150 Games",
         "cut down the length of the regular season to 150 games.", "Schedule length shortened to 150 games.", 3,
         150},
        {4, false, 0, [&] { league->rules_active_roster_limit = 24; }, " BREAKING NEWS: Active Roster Size Now 24",
         "active roster size limit has been lowered to 24 players.", "Active roster size lowered to 24 players.", 4,
         24},
        {5, true, 0, [&] { league->rules_expanded_roster_limit = 41; },
         " BREAKING NEWS: Expanded Roster Size Now 41", "expanded roster size limit has been increased to 41 players.",
         "Expanded roster size increased to 41 players.", 5, 41},
        {6, true, 0, [&] { league->rules_secondary_roster_limit = 42; },
         " BREAKING NEWS: Secondary Roster Size Now 42", "increased to 42 players. Meanwhile, expanded roster size",
         "Secondary roster size increased to 42 players.", 6, 42},
        {7, false, 0, [&] { league->rules_disabled_list_length = 10; },
         " BREAKING NEWS: Disabled List Length Now 10 Days", "has been reduced to 10 days.",
         "Disabled list length shortened to 10 days.", 7, 10},
        {8, true, 0, [&] { league->get_sub_league(0)->designated_hitter = 1; },
         " BREAKING NEWS: NC Institutes Designated Hitter", "announced that the North Conference has established",
         "North Conference introduces Designated Hitter rule.", 8, 1},
        {8, false, 0, [&] { league->get_sub_league(0)->designated_hitter = 0; },
         " BREAKING NEWS: NC Gets Rid Of Designated Hitters", "the North Conference no longer allows",
         "North Conference removes Designated Hitter rule.", 8, 0},
        {9, true, 0, [&] { league->no_refuse_minor_assignment = 1; }, " BREAKING NEWS: Rule Change Announced",
         "removes the right for veteran player to refuse", "Removed right to refuse minor league assignment.", 9, 1},
        {10, false, 0, [&] { league->rules_minor_league_options = 0; }, " BREAKING NEWS: Rule Change Announced",
         "minor league option years are no longer valid.", "Removed minor league options system.", 10, 0},
        {11, true, 0, [&] { league->rules_dfa_period_length = 14; }, " BREAKING NEWS: Rule Change Announced",
         "DFA period length has been increased to 14 days.", "DFA period length increased to 14 days.", 11, 14},
        {12, true, 0, [&] { league->rules_waiver_period_length = 5; }, " BREAKING NEWS: Rule Change Announced",
         "waiver period length has been increased to 5 days.", "Waiver period length increased to 5 days.", 12, 5},
        {12, false, 0, [&] { league->rules_waiver_period_length = 2; }, " BREAKING NEWS: Rule Change Announced",
         "waiver period length has been shortened to 2 days.", "Waiver period length shortened to 2 days.", 12, 2},
        {13, false, 0, [&] { league->rules_fa_minimum_years = 5; }, " BREAKING NEWS: Rule Change Announced",
         "reach free agency has been reduced to 5 years.", "Free agency minimum service time decreased to 5 years.",
         13, 5},
        {14, true, 0, [&] { league->rules_salary_arbitration_minimum_years = 4; },
         " BREAKING NEWS: Rule Change Announced", "arbitration eligible has been increased to 4 years.",
         "Arbitration eligibility minimum service time increased to 4 years.", 14, 4},
        {15, false, 0, [] {}, " BREAKING NEWS: Mound Lowered, Offense Expected",
         "Last year players hit just a combined .245 in the Test League.",
         "Mound height lowered, more offense expected.", 15, 0},
        {16, true, 0, [] {}, " BREAKING NEWS: Mound Height Increased",
         "Last season, pitchers has a combined ERA of 4.12 in the Test League.",
         "Mound height increased, less offense expected.", 16, 0},
        {-1, true, 0, [] {}, " BREAKING NEWS: Houston Astros Move To AL West",
         "the Houston Astros move from the NL Central to the AL West", "Houston Astros move to AL West.", 1, 0},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.subject);
        // Must come before the send: the 174 in the schedule news is read from the league's rule,
        // while the number passed along is only the 12 added games.
        c.change();
        send_league_structure_news(c.kind, league, c.increase, c.number);
        MAIL_MESSAGE *news = posted();
        ASSERT_NE(news, nullptr);
        EXPECT_EQ(subject(news), "TL" + c.subject);
        EXPECT_NE(body(news).find(c.in_body), std::string::npos) << body(news);
        // A percent sign left in the body would be a placeholder that was not filled.
        EXPECT_EQ(body(news).find('%'), std::string::npos) << body(news);
        EXPECT_EQ(news->delivery, DELIVERY_NEWS);
        EXPECT_EQ(news->addressee_id, ADDRESSEE_LEAGUE_MANAGERS);
        EXPECT_EQ(news->news_type, 0);
        EXPECT_EQ(news->priority, 3);
        EXPECT_EQ(news->sender_kind, SENDER_LEAGUE);
        EXPECT_EQ(news->sender_id, LEAGUE_ID);
        EXPECT_EQ(news->league_ids[0], LEAGUE_ID);
        // Even a relocation, whose text links the club, is stored under the league alone.
        EXPECT_EQ(news->team_ids[0], 0);
        EXPECT_EQ(news->player_ids[0], 0);
        EXPECT_TRUE(reaches(news, manager));
        // Stops the test on an empty list, as the index count() - 1 below would then be -1.
        ASSERT_GT(league->league_notes.count(), 0);
        // The newest note is at the end, so this is the one the send above has just added.
        const LEAGUE_NOTE *note = league->league_notes.get(league->league_notes.count() - 1);
        EXPECT_EQ(std::string(note->description.c_str()), c.note);
        EXPECT_EQ(note->note_flag_a, c.note_kind);
        EXPECT_EQ(note->note_flag_b, c.note_value);
    }
    // A club that does not exist, or an unknown kind, is no news.
    const int32_t notes = league->league_notes.count();
    send_league_structure_news(1, league, true, 999);
    // 17 is the first number past the highest kind in the table, 16.
    send_league_structure_news(17, league, true, 0);
    expect_none_posted();
    // Rejected calls must leave the notes alone too, not just the mail.
    EXPECT_EQ(league->league_notes.count(), notes);
}
