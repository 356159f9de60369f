// injury_messages_test.cpp - injury news by where and how the player got
// hurt, and the trainer's diagnosis and setback mail.
#include "news/composers/injury_messages.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/game.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/world/game_options.h"
#include "model/people/injury.h"
#include "support/news_league.h"

namespace {

// Puts one player into a chosen injury state, calls a composer and reads the posted message back.
// The composers get the player and not the injury, so injure() must run before the send it is
// meant for, and its values stay in force for later sends until it is called again. Three injury
// ids matter: 1 is registered in the database under a name, 0 reads as an undisclosed injury, and
// 7 has no entry. League news and the trainer's mail to the manager are told apart by their
// delivery, sender and recorded ids.
constexpr int32_t SPRAINED_WRIST = 1;

class InjuryMessagesTest : public NewsLeagueFixture {
protected:
    InjuryMessagesTest()
    {
        other = add_team("Dover", "DOV", "Hawks", LEAGUE_LEVEL_MAJOR);
        // The record is filled in before it is moved, because the database owns it afterwards and
        // this pointer is then empty.
        auto injury = std::make_unique<INJURY>();
        injury->name.set("sprained wrist");
        injury->injury_record_id = SPRAINED_WRIST;
        database.injury_types.add(std::move(injury));
    }
    // Writes all five injury fields on each call, so a flag set by an earlier case, such as
    // career_ending, cannot leak into the next one.
    void injure(int32_t injury_id, int16_t days, bool day_to_day = false, bool career_ending = false)
    {
        player->injury_is_injured = 1;
        player->injury_id = injury_id;
        player->injury_left = days;
        player->injury_dtd_injury = day_to_day;
        player->injury_career_ending = career_ending;
    }
    // Returns a copy of the link text, so later link calls cannot change what a test has already
    // built from it.
    std::string link() const { return std::string(player->get_link_tag(true).c_str()); }
    TEAM *other = nullptr;
};

bool contains(const std::string &text, const std::string &part)
{
    return text.find(part) != std::string::npos;
}

}  // namespace

TEST_F(InjuryMessagesTest, TheReportIsNewsOfThePlayerHisTeamAndLeague)
{
    // The schedule entry and the options are declared before the game that is given their
    // addresses, so they are destroyed after it.
    SCHEDULED_GAME scheduled;
    scheduled.league_id = LEAGUE_ID;
    GAME_OPTIONS options;
    GAME game(&scheduled, &options);
    const struct {
        bool career_ending;
        uint8_t priority;
    } cases[] = {{false, 1}, {true, 3}};
    // The same 30-day injury is sent twice; only the career-ending flag differs, and it raises the
    // priority from 1 to 3.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.career_ending);
        injure(0, 30, false, c.career_ending);
        send_injury_report_message(player, top, other, false, "", &game);
        MAIL_MESSAGE *message = posted();
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->delivery, 3);
        EXPECT_EQ(message->news_type, 8);
        EXPECT_EQ(message->priority, c.priority);
        EXPECT_EQ(message->sender_kind, 5);
        EXPECT_EQ(message->sender_id, TOP_TEAM);
        EXPECT_EQ(message->player_ids[0], player->player_id);
        EXPECT_EQ(message->team_ids[0], TOP_TEAM);
        EXPECT_EQ(message->team_ids[1], 0);   // the opponent is not stored
        EXPECT_EQ(message->league_ids[0], LEAGUE_ID);
        EXPECT_TRUE(contains(body(message), "\n\n")) << body(message);
        EXPECT_TRUE(contains(body(message), "Hawks")) << body(message);
        // Compares two booleans, so it also fails if "Career" turns up in the subject of an
        // ordinary injury.
        EXPECT_EQ(contains(subject(message), "Career"), c.career_ending) << subject(message);
    }
}

// Without a game or an opponent the text has two sources: the description passed in, or the name
// found in the injury table through the player's injury id.
TEST_F(InjuryMessagesTest, OffTheFieldTheDescriptionOrTheTableTellsIt)
{
    injure(SPRAINED_WRIST, 12);
    // The description appears in title case in the subject but unchanged in the body.
    send_injury_report_message(player, top, nullptr, false, "in a car accident", nullptr);
    MAIL_MESSAGE *told = posted();
    EXPECT_TRUE(contains(subject(told), "In A Car Accident")) << subject(told);
    EXPECT_TRUE(contains(body(told), "in a car accident")) << body(told);

    // The player still has the sprained wrist from above; with an empty description and the flag
    // set, the table's name is used.
    send_injury_report_message(player, top, nullptr, true, "", nullptr);
    EXPECT_TRUE(contains(subject(posted()), "Sprained Wrist"));

    // A standard injury that the table does not know is not told at all.
    injure(7, 12);
    send_injury_report_message(player, top, nullptr, true, "", nullptr);
    expect_none_posted();
}

TEST(InjuryTitleCase, EveryWordStartsUpperCaseOnLatinOneBytes)
{
    // The split literals are needed: a hex escape takes as many hex digits as follow it, so "\xfc"
    // directly before "ber" would swallow the b and the e too. In "3rd" the first character is a
    // digit, and the letters after it stay lower case.
    const struct {
        const char *text;
        const char *expected;
    } cases[] = {
        {"in a car accident", "In A Car Accident"},
        {"  two  blanks", "  Two  Blanks"},
        {"\xe9lan \xfc" "ber 3rd", "\xc9lan \xdc" "ber 3rd"},   // 233 and 252 lose 32
        {"\xdf x", "\xdf X"},                               // 223 is left to toupper
        {"", ""},
    };
    for (const auto &c : cases) {
        // make_title_case() edits the bytes in place, so it is given a writable copy and not the
        // literal. No case changes the length: 0xe9 becomes 0xc9, one byte for one byte.
        std::string text = c.text;
        make_title_case(text.data());
        EXPECT_EQ(text, c.expected);
    }
}

TEST_F(InjuryMessagesTest, TheDiagnosisMailEndsByTheKindOfInjury)
{
    const struct {
        // Id 0 stands for no table entry here and yields "an undisclosed injury".
        int32_t injury_id;
        bool day_to_day, career_ending;
        const char *ending;
    } cases[] = {
        {SPRAINED_WRIST, true, false, "diagnosed with sprained wrist. He is day-to-day for about 5 days."},
        {SPRAINED_WRIST, false, false, "diagnosed with sprained wrist. He is out for about 5 days."},
        {0, false, true,
         "diagnosed with an undisclosed injury. Unfortunately, it seems to be a career-ending injury in this case."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ending);
        // The 5 days are set in the career-ending case too, but the expected ending there gives no
        // duration.
        injure(c.injury_id, 5, c.day_to_day, c.career_ending);
        send_injury_diagnosis_message(player, top);
        MAIL_MESSAGE *message = posted();
        EXPECT_EQ(message->delivery, 0);
        EXPECT_EQ(message->news_type, 8);
        EXPECT_EQ(message->sender_kind, 0);
        EXPECT_EQ(message->sender_id, TOP_TEAM);
        // The player is linked in the body but not recorded on the mail, unlike in the injury
        // report, which stores his id.
        EXPECT_EQ(message->player_ids[0], 0);
        EXPECT_TRUE(reaches(message, manager));
        EXPECT_EQ(subject(message), "Al Smith Injury Diagnosis");
        EXPECT_EQ(body(message), "You have just been informed by your team trainer that " + link() + " has been "
                                     + c.ending);
    }
}

TEST_F(InjuryMessagesTest, TheSetbackMailSaysHowLongOrThatHisCareerIsOver)
{
    // 14 days come out as "2 weeks", while the 5 days of the diagnosis mail stay in days. With id
    // 0 the text just says "injury".
    injure(0, 14);
    send_injury_setback_message(player, top);
    MAIL_MESSAGE *message = posted();
    EXPECT_EQ(message->news_type, 0);
    EXPECT_EQ(subject(message), "Al Smith Suffers Setback");
    EXPECT_EQ(body(message), "You have just been informed by your team trainer that " + link()
                                 + " has suffered a setback in his recovery from injury. It will now take at least "
                                   "2 weeks until he is ready to play again.");

    injure(SPRAINED_WRIST, 14, false, true);
    send_injury_setback_message(player, top);
    // The career-ending flag replaces the whole duration sentence, although 14 days are still set.
    EXPECT_EQ(body(posted()), "You have just been informed by your team trainer that " + link()
                                  + " has suffered a setback in his recovery from sprained wrist. Unfortunately, the "
                                    "chances for a full recovery are so slim, it means the end for his baseball "
                                    "career.");
}

TEST_F(InjuryMessagesTest, DiagnosisAndSetbackNewsCarryTheDuration)
{
    for (bool career_ending : {false, true}) {
        SCOPED_TRACE(career_ending);
        // 21 days / 7 gives the "3 weeks" expected in both bodies.
        injure(SPRAINED_WRIST, 21, false, career_ending);
        send_injury_diagnosis_news(player, top);
        // This message is read again after the setback news has been posted, so adding a message
        // must not move or free the earlier ones.
        MAIL_MESSAGE *diagnosis = posted();
        EXPECT_EQ(diagnosis->news_type, 8);
        EXPECT_EQ(diagnosis->priority, career_ending ? 3 : 1);
        EXPECT_EQ(diagnosis->league_ids[0], LEAGUE_ID);
        send_injury_setback_news(player, top);
        MAIL_MESSAGE *setback = posted();
        EXPECT_EQ(setback->priority, career_ending ? 3 : 1);
        if (!career_ending) {
            EXPECT_TRUE(contains(body(diagnosis), "3 weeks")) << body(diagnosis);
            EXPECT_TRUE(contains(body(setback), "3 weeks")) << body(setback);
        }
    }
}
