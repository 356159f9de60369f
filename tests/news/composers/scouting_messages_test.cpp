// scouting_messages_test.cpp - who reads a scout's mail, and the ability
// paragraph of the player report and of the discovered amateur by the
// world's rating display, the player's age and the scout's task.
#include "news/composers/scouting_messages.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/people/coach_task.h"
#include "model/ratings/scouting_report.h"
#include "model/world/nation.h"
#include "news/mail/message_composer.h"
#include "support/news_league.h"

namespace {

// Sends scouting reports and discovery messages for different scouts, clubs and rating displays,
// then checks the wording, the addressee and the shortlist. A message goes out only when a human
// reader is found for the scout's club, and the same reader gets the player on his shortlist. The
// sentence below closes the ability paragraph of a report, so the tests search for both as one
// string and notice any text that slips in between.
constexpr const char *SHORTLIST_SENTENCE =
    " Al has been added to your player shortlist. Here is the complete scouting report: \n\n";

// Gives the top team a scout, makes the fixture's manager the active one, and adds a second
// league, "ML", so that a report can carry a grade for a league other than the TL. The three
// grades differ, which lets a test tell from the text which of them was printed.
class ScoutingMailTest : public NewsLeagueFixture {
protected:
    ScoutingMailTest()
    {
        auto made = std::make_unique<COACH>();
        // The pointer is taken before the move, since the database owns the coach afterwards.
        scout = made.get();
        database.add_coach(std::move(made));
        scout->set_first_name(&database, "Sid");
        scout->set_last_name(&database, "Eyes");
        scout->position = COACH_SCOUT;
        scout->team_id = TOP_TEAM;
        database.active_human_manager = manager;

        auto minor = std::make_unique<LEAGUE>();
        minor->league_id = 2;
        minor->world = database.world.get();
        minor->abbr.set("ML");
        database.world->leagues.add(std::move(minor));

        report.player_id = player->player_id;
        report.current_grade = 55;
        report.level_grade = 60;
        report.potential_grade = 70;
        player->age = 24;
    }

    COACH *scout = nullptr;
    SCOUTING_REPORT report;
};

}  // namespace

TEST_F(ScoutingMailTest, TheAbilityParagraph)
{
    struct CASE {
        int display;
        int age;
        int32_t task;
        int32_t grade_league;
        const char *paragraph;
    };
    // Display 1 prints grades out of 80, display 0 prints stars (55 becomes 3.0, 60 becomes 3.5,
    // 70 becomes 4.0), and display 2 prints no grades at all. The quick-scout warning depends on
    // the task alone and stays even under display 2. Potential appears for the players aged 24 and
    // 26 but not for those aged 27 and 30. The ML sentence needs a grade league other than the
    // player's own TL, so 0 and LEAGUE_ID leave it out. The double space in "is  70" is part of
    // the expected text.
    const CASE cases[] = {
        {1, 24, TASK_SCOUT_PLAYER, 0,
         "His current ability is rated as a 55 out of 80, relative to the TL. His potential, again relative to the "
         "TL, is  70 out of 80."},
        {1, 27, TASK_QUICK_SCOUT_PLAYER, 2,
         "The results may be inaccurate because the quick-scout method was used. His current ability is rated as a 55 "
         "out of 80, relative to the TL. In his current league, the ML, his score is 60. "},
        {0, 26, TASK_SCOUT_PLAYER, LEAGUE_ID,
         "His current ability is rated as 3.0 stars, relative to the TL. His potential, again relative to the TL, is  "
         "4.0 stars."},
        {0, 30, TASK_SCOUT_PLAYER, 2,
         "His current ability is rated as 3.0 stars, relative to the TL. In his current league, the ML, his score is "
         "3.5 stars. "},
        {2, 24, TASK_QUICK_SCOUT_PLAYER, 2, "The results may be inaccurate because the quick-scout method was used. "},
        {2, 24, TASK_SCOUT_PLAYER, 2, ""},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.paragraph);
        database.world->overall_rating_display = static_cast<uint8_t>(c.display);
        player->age = static_cast<int16_t>(c.age);
        scout->current_task.type = c.task;
        report.grade_league_id = c.grade_league;
        send_scouting_report_message(player, scout, &report);
        ASSERT_NE(last_message(), nullptr);
        const std::string text = body(last_message());
        EXPECT_NE(text.find(std::string(c.paragraph) + SHORTLIST_SENTENCE), std::string::npos) << text;
        // The search above would also succeed with extra text in front of the paragraph, so the
        // missing potential is checked separately.
        if (c.age > 26) {
            EXPECT_EQ(text.find("His potential"), std::string::npos);
        }
    }
    MAIL_MESSAGE *message = last_message();
    EXPECT_EQ(message->addressee_id, manager->player_id);
    EXPECT_EQ(message->sender_kind, SENDER_STAFF);
    EXPECT_EQ(message->sender_id, scout->player_id);
    // The player is not entered in the message's player list, although the text is about him.
    EXPECT_EQ(message->player_ids[0], 0);
    EXPECT_TRUE(manager->is_on_shortlist(player->player_id));
    EXPECT_NE(subject(message).find("Al Smith"), std::string::npos) << subject(message);
}

TEST_F(ScoutingMailTest, TheReaderIsTheActiveManagerOrTheClubsHuman)
{
    struct CASE {
        const char *what;
        int32_t scout_team;
        // The value -1 is a marker of this table, replaced in the loop by the id of the manager
        // created there, which is not known beforehand. The value 77 belongs to no manager record.
        int32_t club_human;   // of the affiliate
        bool active_runs_it;
        bool sent;
    };
    for (const CASE &c : {CASE{"a computer club", AFFILIATE, 0, false, false},
                          CASE{"a club without a team", 0, 0, false, false},
                          CASE{"a club whose manager record is missing", AFFILIATE, 77, false, false},
                          CASE{"the active manager's club", AFFILIATE, 0, true, true},
                          CASE{"another human's club", AFFILIATE, -1, false, true}}) {
        SCOPED_TRACE(c.what);
        // Every case gets a new manager and, further down, a new player, so shortlist entries from
        // earlier cases cannot affect the checks.
        auto other = std::make_unique<HUMAN_MANAGER>();
        HUMAN_MANAGER *second = other.get();
        database.add_human_manager(std::move(other));
        scout->team_id = c.scout_team;
        affiliate->human_id = c.club_human == -1 ? second->player_id : c.club_human;
        // In the active manager's case the affiliate's human_id is 0, so the match on his own
        // team_id is enough to make him the reader. In the other cases he runs the top team and
        // must not receive the affiliate's mail.
        manager->team_id = c.active_runs_it ? AFFILIATE : TOP_TEAM;
        const int32_t before = database.messages.count();
        PLAYER &looked_at = add_player("Ed", "Roe", 6);
        send_scouting_report_message(&looked_at, scout, &report);
        send_player_discovered_message(&looked_at, scout, nullptr, &report);
        // Messages pile up over the cases, so the difference is compared: two for a club with a
        // reader, one from each composer, and none otherwise.
        EXPECT_EQ(database.messages.count(), before + (c.sent ? 2 : 0));
        // Without the active manager the reader is taken to be the second one. Where nothing is
        // sent this choice has no effect, because both shortlists must then stay without the
        // player.
        const HUMAN_MANAGER *reader = c.active_runs_it ? manager : second;
        EXPECT_EQ(manager->is_on_shortlist(looked_at.player_id), c.sent && reader == manager);
        EXPECT_EQ(second->is_on_shortlist(looked_at.player_id), c.sent && reader == second);
        if (c.sent) {
            EXPECT_EQ(last_message()->addressee_id, reader->player_id);
        }
    }
}

TEST_F(ScoutingMailTest, TheDiscoveredAmateur)
{
    database.world->overall_rating_display = 1;
    scout->current_task.type = TASK_QUICK_SCOUT_PLAYER;   // no sentence for a discovery
    NATION nation;
    nation.name.set("Curacao");
    send_player_discovered_message(player, scout, &nation, &report);
    ASSERT_EQ(database.messages.count(), 1);
    MAIL_MESSAGE *message = last_message();
    EXPECT_NE(subject(message).find("Curacao"), std::string::npos) << subject(message);
    const std::string text = body(message);
    EXPECT_EQ(text.find("quick-scout"), std::string::npos);
    EXPECT_NE(text.find("Curacao"), std::string::npos);
    // The grade of 70 runs straight into the shortlist sentence, which for a discovery also
    // carries the 14-day notice.
    EXPECT_NE(text.find("is  70 out of 80. Al has been added to your player shortlist. You have 14 days until the "
                        "player will be available to the whole league as a free agent. Here is the complete scouting "
                        "report: \n\n"),
              std::string::npos)
        << text;
    EXPECT_TRUE(manager->is_on_shortlist(player->player_id));

    // Without a report: the shortlist sentence alone.
    PLAYER &unreported = add_player("Al", "Roe", 6);
    // A null report still produces a message and only drops the ability paragraph.
    send_player_discovered_message(&unreported, scout, &nation, nullptr);
    EXPECT_NE(body(last_message()).find(" Al has been added to your player shortlist. You have 14 days"),
              std::string::npos);
    EXPECT_EQ(body(last_message()).find("His current ability"), std::string::npos);
}
