// message_article_test.cpp - a message in full (status, read mark, body,
// card, social buttons), the trading card's lines, and the newspaper
// article's justified layout with its picture and "Read more...".
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/app_framework.h"
#include "app/links/global_commands.h"
#include "model/people/contract_offer.h"
#include "model/people/pitching_lines.h"
#include "panels/widgets/article_panel.h"
#include "panels/widgets/message_panel.h"
#include "panels/widgets/trading_card.h"
#include "platform/font.h"
#include "platform/main_window.h"
#include "support/headless_platform.h"
#include "support/news_league.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/hyper_text.h"
#include "ui/toolkit/image_widget.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/skin.h"
#include "ui/toolkit/style_set.h"
#include "utilities/date_text.h"

namespace {

// Builds message panels, trading cards and newspaper articles on a headless platform and checks
// the widgets inside them. The fixtures add messages, players and offers to a small league,
// construct the panel under test and walk the children of its background by type. Positions are
// compared with sums of margins, line heights and widths, while clicks are checked by the command
// stored on a button or by calling its handler. Settings, links and hooks touched here are global,
// so SetUp puts them in a known state and TearDown clears the hooks.
template <typename T>
std::vector<T *> children_of(const WM_SCREEN_OBJECT *parent)
{
    std::vector<T *> found;
    for (LLIST_NODE *node = parent->child_list().first; node; node = node->next)
        if (auto *child = dynamic_cast<T *>(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node))))
            found.push_back(child);
    return found;
}

// Undoes percent encoding so that a posted text can be compared with its source: `%26` becomes
// `&`. A percent sign with fewer than two characters after it is copied as it stands. Two
// characters that do not start with a hex digit make std::stoi throw, which fails the test.
std::string decoded(const std::string &text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

class MessageArticleTest : public NewsLeagueFixture {
protected:
    // The order matters: the headless platform has to be in place before the window is created,
    // and fonts and skin come after the window. Both relay addresses start blank with the feature
    // switched on, so in the social test a button depends on the relay address alone.
    void SetUp() override
    {
        headless = install_headless_platform();
        SCREEN_MODE mode;
        mode.width = 320;
        mode.height = 240;
        ASSERT_TRUE(create_main_window(mode));
        start_font_system();
        init_current_skin();
        database.world->current_manager_id = manager->player_id;
        app_state.config.set_text_for_run("social_relay_address_1", "");
        app_state.config.set_text_for_run("social_relay_address_2", "");
        app_state.config.set_for_run("social_media_features_enabled", 1);
    }
    // The command link and the demand hook are global and tests fill them with lambdas of their
    // own; without the reset a later test would call those.
    void TearDown() override
    {
        reset_global_command_link();
        trading_card_demand = nullptr;
        free_current_skin();
        reset_platform_state();
    }

    // The database owns the message and the pointer returned is borrowed. A player_id of 0 adds no
    // player. Delivery is 3 unless a test changes it, as the one with an addressee does.
    MAIL_MESSAGE *message(const char *subject, const char *body, int32_t player_id = 0)
    {
        auto made = std::make_unique<MAIL_MESSAGE>();
        made->delivery = 3;
        made->date = database.world->current_date;
        made->set_subject(subject);
        made->set_body(body);
        if (player_id)
            made->add_player_id(player_id);
        return database.add_message(std::move(made));
    }
    // Makes a submitted offer dated days_ago before the league's current date. The fixture owns
    // it, and the unique_ptr keeps its address fixed while more offers are added, since players
    // hold the raw pointer.
    CONTRACT_OFFER *offer(TEAM *team, int days_ago)
    {
        offers.push_back(std::make_unique<CONTRACT_OFFER>());
        CONTRACT_OFFER *made = offers.back().get();
        made->contract_team_id = team->team_id;
        made->submitted = 1;
        made->offer_date = database.world->current_date;
        made->offer_date.subtract_days(days_ago);
        return made;
    }

    HEADLESS_BACKEND *headless = nullptr;
    std::vector<std::unique_ptr<CONTRACT_OFFER>> offers;
};

TEST_F(MessageArticleTest, TheStatusMarksTheAddresseesDeliveryReadAndLeagueNewsNothing)
{
    MAIL_MESSAGE *news = message("Trade rumour", "Word is <Al Smith:player#1> may move.", player->player_id);
    MESSAGE_PANEL league_news(0, 0, 599, 499, news, nullptr);
    // A null recipient gives the league news status. The check for a missing cell turns its
    // absence into a text mismatch instead of a crash.
    EXPECT_STREQ(league_news.get_details()->get_cell_object(0, 1) ? static_cast<WM_SCRIPT *>(league_news.get_details()->get_cell_object(0, 1))->get_text() : "",
                 "League News");
    ASSERT_NE(league_news.get_card(), nullptr);

    // A response already given outranks the need for one: with both flags set the status is
    // Responded.
    const struct {
        uint8_t needed, responded;
        const char *status;
    } cases[] = {{0, 0, "Read"}, {1, 0, "Response Needed"}, {1, 1, "Responded"}};
    for (const auto &c : cases) {
        MESSAGE_RECIPIENT entry;
        entry.response_needed = c.needed;
        entry.responded = c.responded;
        EXPECT_STREQ(MESSAGE_PANEL::status_text(&entry), c.status);
        // status_text does more than return a text: it also marks the entry read, whichever status
        // it gives.
        EXPECT_EQ(entry.read, 1);
    }

    // A first slot naming nobody gives the second player's card.
    PLAYER &second = add_player("Bo", "Jones", 6);
    MAIL_MESSAGE *mail = message("Hello", "Body");
    // No person has the id 999, so card_player has to go on to the next slot instead of stopping
    // at the first id that is not 0.
    mail->player_ids[0] = 999;
    mail->player_ids[1] = second.player_id;
    EXPECT_EQ(MESSAGE_PANEL::card_player(*mail), &second);
    EXPECT_EQ(MESSAGE_PANEL::card_player(*message("No one", "Body")), nullptr);
}

TEST_F(MessageArticleTest, AShownRespondedMessageStaysReadAfterASaveAndReload)
{
    // Saving and loading need a league folder on disk, so this test sets one up before it adds the
    // message.
    database.league_folder = std::make_unique<FOLDER>();
    ASSERT_TRUE(database.league_folder->set_path("$SAVEDGAMES/News.lg", true));
    ASSERT_TRUE(database.set_up_league_folders());
    MAIL_MESSAGE *mail = message("Offer", "We answered.");
    mail->delivery = 0;
    mail->addressee_id = manager->player_id;
    auto entry = std::make_unique<MESSAGE_RECIPIENT>();
    entry->message_id = mail->id;
    entry->human_manager_id = manager->player_id;
    entry->response_needed = 1;
    entry->responded = 1;
    MESSAGE_RECIPIENT *delivery = database.add_message_recipient(std::move(entry));
    // The id is kept as a number because the pointers to the message and its delivery are not to
    // be used after the reload.
    const int32_t id = mail->id;
    {
        // Building the panel is what marks the delivery read. The block ends before the save and
        // reload, so the panel does not outlive the records it was built from.
        MESSAGE_PANEL panel(0, 0, 599, 499, mail, delivery);
        auto *status = static_cast<WM_SCRIPT *>(panel.get_details()->get_cell_object(0, 1));
        ASSERT_NE(status, nullptr);
        EXPECT_STREQ(status->get_text(), "Responded");
    }
    ASSERT_TRUE(database.save_messages());
    ASSERT_TRUE(database.load_messages());
    // Looks the entry up afresh by message and manager, so the read mark must have come from the
    // saved data.
    const MESSAGE_RECIPIENT *reloaded = database.find_message_recipient(id, manager->player_id);
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(reloaded->read, 1);
}

TEST_F(MessageArticleTest, ABodyTallerThanItsPlaceScrollsInAGrid)
{
    std::string long_body;
    for (int i = 0; i < 12; ++i)
        long_body += "A line of the body.\n";
    MAIL_MESSAGE *mail = message("Long", long_body.c_str());
    int body_height = 0;
    {
        // A first panel of the same width measures the wrapped body; its height depends on the
        // font, so the two panels below are sized from the result. With a body of 200, a bottom
        // edge of 300 makes the panel 301 high and leaves exactly 200, while 299 leaves 199 and
        // calls for the grid.
        MESSAGE_PANEL measure(0, 0, 599, 499, mail, nullptr);
        body_height = measure.get_body()->content_height();
    }
    ASSERT_GT(body_height, 20);
    // H - 101 equal to the body: no grid; one pixel less: the grid.
    MESSAGE_PANEL fits(0, 0, 599, static_cast<int16_t>(body_height + 101 - 1), mail, nullptr);
    EXPECT_EQ(fits.get_body_grid(), nullptr);
    MESSAGE_PANEL scrolls(0, 0, 599, static_cast<int16_t>(body_height + 100 - 1), mail, nullptr);
    EXPECT_NE(scrolls.get_body_grid(), nullptr);
}

TEST_F(MessageArticleTest, SocialButtonsNeedTheSettingAndASafeRelayAndPostTheWholeText)
{
    // Subject and body hold an ampersand, quotes, a hash sign and a line break, characters that
    // would cut an address short or split it if they went in unencoded.
    MAIL_MESSAGE *mail = message("Deal & \"steal\"", "Line one #1\nLine two");
    // Builds a new panel on each call, so the captions reflect the settings of that moment.
    auto buttons = [&] {
        MESSAGE_PANEL panel(0, 0, 599, 499, mail, nullptr);
        std::vector<std::string> captions;
        for (WM_BUTTON *button : children_of<WM_BUTTON>(panel.get_background()))
            captions.push_back(button->get_caption());
        return captions;
    };
    EXPECT_TRUE(buttons().empty());
    app_state.config.set_text_for_run("social_relay_address_1", "http://relay.example/post");
    // A relay without https gets no button.
    EXPECT_TRUE(buttons().empty());
    app_state.config.set_text_for_run("social_relay_address_1", "https://relay.example/post");
    // One button, because the second relay address is still blank.
    EXPECT_EQ(buttons(), std::vector<std::string>{"Facebook"});
    app_state.config.set_for_run("social_media_features_enabled", 0);
    EXPECT_TRUE(buttons().empty());
    app_state.config.set_for_run("social_media_features_enabled", 1);

    install_message_panel_links();
    // Sends the command with the message id, as a click on the button would, and the headless
    // platform records the address instead of opening it.
    APP_FRAMEWORK::global_handle_callback(nullptr, COMMAND_POST_TO_FIRST_NETWORK, mail->id);
    ASSERT_EQ(headless->opened_addresses().size(), 1u);
    const std::string address = headless->opened_addresses()[0];
    const std::string prefix = "https://relay.example/post?text=";
    // rfind with position 0 tests that the address starts with the prefix.
    ASSERT_EQ(address.rfind(prefix, 0), 0u);
    // Nothing after the prefix may be a raw reserved character; the next check then decodes the
    // text and expects subject, line break and body in full.
    EXPECT_EQ(address.find_first_of("&#\" \n", prefix.size()), std::string::npos);
    EXPECT_EQ(decoded(address.substr(prefix.size())), "Deal & \"steal\"\nLine one #1\nLine two");
}

TEST_F(MessageArticleTest, TheCardsStatusInterestAndSeasonsFollowThePlayer)
{
    // Ten teams offer; those with (hidden + id) % 3 == 1 stay hidden, and
    // of the others only the first four are named.
    std::vector<TEAM *> others;
    for (const char *abbr : {"AAA", "BBB", "CCC", "DDD", "EEE", "FFF", "GGG", "HHH", "III", "JJJ"})
        others.push_back(add_team(abbr, abbr, "", LEAGUE_LEVEL_MAJOR));
    PLAYER &agent = add_player("Fred", "Free", 6, 0);
    agent.free_agent = 1;
    // With 7 here, a team with id 3 gives 10 % 3 = 1 and is hidden, while id 4 gives 11 % 3 = 2
    // and may be named.
    agent.hidden_number_2 = 7;
    TEAM *late = nullptr;
    for (TEAM *team : others) {
        // The first team that would otherwise be named gets the outdated offer, so a card that
        // ignored the age of offers would list it in front and fail.
        if ((agent.hidden_number_2 + team->team_id) % 3 != 1 && !late) {
            late = team;   // its only offer is 61 days old
            agent.offers.push_back(offer(team, 61));
            continue;
        }
        agent.offers.push_back(offer(team, 10));
    }
    std::string expected = "Interested: ";
    int listed = 0, eligible = 0;
    for (TEAM *team : others) {
        if (team == late || (agent.hidden_number_2 + team->team_id) % 3 == 1)
            continue;
        ++eligible;
        // The comma goes before every name but the first; listed is counted up in the same
        // expression.
        if (listed < 4)
            expected += std::string(listed++ ? ", " : "") + team->abbr.c_str();
    }
    // At least five teams must qualify, or the limit of four names would not be put to the test.
    ASSERT_GE(eligible, 5);
    EXPECT_EQ(TRADING_CARD::interested_teams(agent), expected);

    static int32_t years = 2;
    // The lambda captures nothing, so `years` is static; changing it later changes the demand that
    // the next card reads.
    trading_card_demand = [](const PLAYER &) { return TRADING_CARD_DEMAND{1500000, years}; };
    {
        TRADING_CARD card(0, 0, &agent, false);
        // Compares just the last 9 characters, the length of `, 2 years`, and so leaves out how
        // the money is written. The singular below is 8 characters long.
        EXPECT_EQ(card.get_status_text().substr(card.get_status_text().size() - 9), ", 2 years");
        EXPECT_TRUE(card.has_offer_button());
    }
    years = 1;
    EXPECT_EQ(TRADING_CARD(0, 0, &agent, false).get_status_text().substr(
                  TRADING_CARD(0, 0, &agent, false).get_status_text().size() - 8),
              ", 1 year");

    // Retired wins over everything else: this player is also a free agent with an offer one day
    // old, yet there is no button and no interest line.
    PLAYER &old = add_player("Old", "Timer", 6, 0);
    old.retired = 1;
    old.free_agent = 1;
    old.offers.push_back(offer(others[1], 1));
    TRADING_CARD retired(0, 0, &old, false);
    EXPECT_EQ(retired.get_status_text(), "Retired");
    EXPECT_FALSE(retired.has_offer_button());
    EXPECT_EQ(retired.get_interested_text(), "");

    // An affiliate's button names its parent and level.
    PLAYER &farm = add_player("Farm", "Hand", 6, AFFILIATE);
    EXPECT_EQ(TRADING_CARD(0, 0, &farm, false).get_status_text(), "Salem Sox (BOS, ML)");

    // Only the last three seasons; a pitcher's table sits two pixels in.
    for (int32_t year : {2026, 2027, 2028, 2029, 2030, 2031})
        add_batting_games(year, 10);
    TRADING_CARD batter(0, 0, player, false);
    // Six seasons were added, and 2026 and 2027 drop out of the table.
    EXPECT_EQ(batter.get_stats_table()->get_row_count(), 1 + 4);   // 2028 to 2031
    PLAYER &arm = add_player("Arm", "Strong", 1);
    TRADING_CARD pitcher(0, 0, &arm, false);
    EXPECT_EQ(pitcher.get_stats_table()->width, batter.get_stats_table()->width - 2);
    EXPECT_EQ(pitcher.get_stats_table()->height, batter.get_stats_table()->height - 2);
}

TEST_F(MessageArticleTest, LongNamesOnACardEndInDotsBeforeItsStats)
{
    // Both names are far wider than a card, so each button showing one must be cut.
    const std::string first(60, 'M'), last = "Featherstonehaugh" + std::string(60, 'W');
    PLAYER &signed_player = add_player(first.c_str(), last.c_str(), 6);
    PLAYER &agent = add_player(first.c_str(), last.c_str(), 6, 0);
    agent.free_agent = 1;
    // Four cards in all: each player on a small and on a large one.
    for (PLAYER *shown : {&signed_player, &agent})
        for (bool small : {true, false}) {
            SCOPED_TRACE(std::string(small ? "small" : "large") + (shown->free_agent ? " free agent" : " signed"));
            TRADING_CARD card(0, 0, shown, small);
            const int stats_left = card.get_stats_table()->x;
            int names = 0, shortened = 0;
            for (LLIST_NODE *node = card.get_background()->child_list().first; node; node = node->next) {
                auto *button = dynamic_cast<WM_BUTTON *>(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node)));
                // Anything that is no button, or that starts in the last 30 pixels of the stats
                // table's height or below it, is not a name.
                if (!button || button->y >= card.get_stats_table()->y + card.get_stats_table()->height - 30)
                    continue;   // the offer button sits under the stats
                ++names;
                // A name has to end left of the stats table, whatever its length.
                EXPECT_LT(button->x + button->width, stats_left) << button->get_caption();
                const std::string caption = button->get_caption();
                if (caption.size() > 3 && caption.substr(caption.size() - 3) == "...")
                    ++shortened;
            }
            EXPECT_GE(names, small ? 1 : 2);
            // The signed player's card has one more button, for the team, whose short name fits
            // and gets no dots. The free agent has no team, so there each name must be shortened.
            EXPECT_EQ(shortened, names - (shown->free_agent ? 0 : 1));   // a short team name stays whole
        }
}

class ArticleTest : public MessageArticleTest {
protected:
    const WM_STYLE_SET *box() { return get_style_set(nullptr, "ARTICLE_BACKGROUND"); }
    int line_height() { return get_style_set(nullptr, "ARTICLE_SCRIPT")->get_line_height(nullptr); }
    void SetUp() override
    {
        // The base SetUp creates the skin that the article style is added to, so it has to run
        // first.
        MessageArticleTest::SetUp();
        // A box with margins of 8 and wrapped headlines.
        WM_STYLE_SET *background = current_skin->add_style_set();
        background->name = "ARTICLE_BACKGROUND";
        background->border_left_gap = background->border_right_gap = 8;
        background->border_top_gap = background->border_bottom_gap = 8;
        background->drawing_flags |= SSF_WRAP_TEXT;
        current_skin->sort_lists();
    }
    // The body's scripts by line, left to right.
    std::map<int, std::vector<WM_SCRIPT *>> body_lines(const ARTICLE_PANEL &panel, int body_top)
    {
        // Scripts with the same y form one line, and the map keeps the lines from top to bottom.
        // body_top is measured from the top of the background.
        std::map<int, std::vector<WM_SCRIPT *>> lines;
        for (WM_SCRIPT *script : children_of<WM_SCRIPT>(panel.get_background()))
            if (script->y >= panel.get_background()->y + body_top && script->height > 1)
                lines[script->y].push_back(script);
        for (auto &[y, words] : lines)
            std::sort(words.begin(), words.end(), [](WM_SCRIPT *a, WM_SCRIPT *b) { return a->x < b->x; });
        return lines;
    }
};

TEST_F(ArticleTest, DatesReadTodayAndYesterday)
{
    CALENDAR_DATE today = database.world->current_date, yesterday = today, earlier = today;
    yesterday.subtract_days(1);
    earlier.subtract_days(5);
    EXPECT_EQ(ARTICLE_PANEL::date_word(today, today), "Today");
    EXPECT_EQ(ARTICLE_PANEL::date_word(yesterday, today), "Yesterday");
    EXPECT_EQ(ARTICLE_PANEL::date_word(earlier, today), get_date_text(2, earlier).c_str());
    MAIL_MESSAGE *news = message("", "x");
    ARTICLE_PANEL panel(0, 0, 299, 199, news, 1, 0);
    // The message carries the current date, so the body opens with the date word and a dash before
    // its own text.
    EXPECT_EQ(panel.get_body().shown_text(), "Today - x");
}

TEST_F(ArticleTest, LinesAreJustifiedExceptAParagraphsLast)
{
    MAIL_MESSAGE *news = message("", "one two three four five six seven eight nine ten eleven twelve\nend");
    ARTICLE_PANEL panel(0, 0, 299, 399, news, 1, 0);
    // The box is 300 wide with margins of 8 on both sides, which leaves 284 for text.
    const int width_left = 300 - 16;
    // Top margin, one headline line and a gap of 8. The line is reserved even though the subject
    // is empty.
    const int body_top = 8 + get_style_set(nullptr, "ARTICLE_HEADLINE")->get_line_height(nullptr) + 8;
    const auto lines = body_lines(panel, body_top);
    ASSERT_GE(lines.size(), 3u);
    const std::vector<WM_SCRIPT *> &first = lines.begin()->second;
    ASSERT_GE(first.size(), 3u);
    EXPECT_EQ(lines.begin()->first, body_top);
    EXPECT_EQ(first.front()->x, 8);
    // The gaps share the slack: at most one pixel apart, the wider first.
    std::vector<int> gaps;
    for (size_t i = 1; i < first.size(); ++i)
        gaps.push_back(first[i]->x - (first[i - 1]->x + first[i - 1]->width));
    // A justified line ends exactly at the right margin, at 8 + 284 = 292.
    EXPECT_EQ(first.back()->x + first.back()->width, 8 + width_left);
    // Sorted when read backwards means that no gap is wider than the one before it. A slack of 7
    // over three gaps, for example, would be shared as 3, 2, 2.
    EXPECT_TRUE(std::is_sorted(gaps.rbegin(), gaps.rend()));
    EXPECT_LE(gaps.front() - gaps.back(), 1);
    // The paragraph's last line sits words side by side.
    const std::vector<WM_SCRIPT *> &last = std::prev(lines.end(), 2)->second;
    // This is the line before `end`, the last one of the first paragraph. Boxes that touch show
    // that no slack was spread over it.
    for (size_t i = 1; i < last.size(); ++i)
        EXPECT_EQ(last[i]->x, last[i - 1]->x + last[i - 1]->width);
    EXPECT_STREQ(lines.rbegin()->second.front()->get_text(), "end");
}

TEST_F(ArticleTest, PicturesSitByIdAndRuvStatsHasNone)
{
    // The team slot gives a logo; odd ids right, even ids left with the
    // text 58 pixels in.
    MAIL_MESSAGE *odd = nullptr, *even = nullptr;
    // Ids are given out by the database, so messages are added until one odd and one even id have
    // turned up.
    while (!odd || !even) {
        MAIL_MESSAGE *made = message("", "Some words of news about the team.");
        made->add_team_id(TOP_TEAM);
        (made->id % 2 ? odd : even) = made;
    }
    const int body_top = 8 + get_style_set(nullptr, "ARTICLE_HEADLINE")->get_line_height(nullptr) + 8;
    ARTICLE_PANEL right(0, 0, 299, 299, odd, 0, 0);
    ASSERT_EQ(children_of<WM_IMAGE>(right.get_background()).size(), 1u);
    // The picture is 51 wide and stands 8 from the right edge: 300 - 51 - 8 = 241. The text keeps
    // the left margin.
    EXPECT_EQ(children_of<WM_IMAGE>(right.get_background())[0]->x, 300 - 51 - 8);
    EXPECT_EQ(body_lines(right, body_top).begin()->second.front()->x, 8);
    ARTICLE_PANEL left(0, 0, 299, 299, even, 0, 0);
    EXPECT_EQ(children_of<WM_IMAGE>(left.get_background())[0]->x, 8);
    // Beside a picture on the left the text starts at 8 + 58 = 66, which is 7 pixels clear of the
    // picture's 51.
    EXPECT_EQ(body_lines(left, body_top).begin()->second.front()->x, 8 + 58);

    // The message names a team like the two above, so its subject alone accounts for the missing
    // picture.
    MAIL_MESSAGE *stats = message("RUV Stats of the week", "Numbers.");
    stats->add_team_id(TOP_TEAM);
    ARTICLE_PANEL none(0, 0, 299, 299, stats, 0, 0);
    EXPECT_TRUE(children_of<WM_IMAGE>(none.get_background()).empty());
}

TEST_F(ArticleTest, AShortBoxEndsWithReadMoreWhereTheNextLineWouldStart)
{
    std::string body;
    for (int i = 0; i < 60; ++i)
        body += "word ";
    MAIL_MESSAGE *news = message("", body.c_str());
    ARTICLE_PANEL panel(0, 0, 299, 99, news, 1, 0);
    const auto buttons = children_of<WM_BUTTON>(panel.get_background());
    // The body has no tagged names, so the one button can only be the link to the rest.
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_STREQ(buttons[0]->get_caption(), "Read more...");
    EXPECT_EQ(buttons[0]->x, 8);
    // The button carries the message id in `extra`, which tells the page that receives the command
    // which article to open.
    EXPECT_EQ(buttons[0]->user_data, COMMAND_PASS_TO_PAGE);
    EXPECT_EQ(buttons[0]->extra, news->id);
    const int y = buttons[0]->y;
    // The button stands where another line would no longer fit above the bottom margin. With a
    // line height of 20, y must be greater than 100 - 8 - 8 - 20 = 64.
    EXPECT_GT(y + line_height() + 8, 100 - 8);
    EXPECT_EQ(panel.get_content_height(), y + line_height() + 8);
    for (WM_SCRIPT *script : children_of<WM_SCRIPT>(panel.get_background()))
        EXPECT_LT(script->y, y) << script->get_text();
}

// A word wider than the box used to run past its right edge with the words
// after it until the next line break.
TEST_F(ArticleTest, AnOverWideWordBreaksInsideTheBoxAndTheWordsAfterItFollow)
{
    // Ninety wide letters exceed the 284 pixels of a line, so the word has to be broken into
    // pieces.
    const std::string wide(90, 'W');
    MAIL_MESSAGE *news = message("", ("short " + wide + " after it").c_str());
    ARTICLE_PANEL panel(0, 0, 299, 599, news, 1, 0);
    int wide_bottom = 0, after_top = 1 << 30;
    for (WM_SCRIPT *script : children_of<WM_SCRIPT>(panel.get_background())) {
        if (script->height <= 1 || script->width <= 1)
            continue;   // the rules
        // No piece may pass the right margin at 292.
        EXPECT_LE(script->x + script->width, 300 - 8) << script->get_text();
        const std::string text = script->get_text();
        // Keeps the y of the lowest piece of the word, which is its top and not its lower edge.
        // The words after it may therefore share that last line, and the check at the end allows
        // equality.
        if (text.find('W') != std::string::npos)
            wide_bottom = std::max(wide_bottom, static_cast<int>(script->y));
        if (text == "after")
            after_top = script->y;
    }
    EXPECT_GT(wide_bottom, 0);
    EXPECT_GE(after_top, wide_bottom);
}

TEST_F(ArticleTest, TaggedWordsGetTheirTagsCommands)
{
    // A number of 0 stands for the current manager's own id, filled in below, and opens the own
    // page; 77 opens another manager's. COACH is in capitals to show that case does not matter. An
    // unknown kind gets no command.
    const struct {
        const char *kind;
        int32_t number;
        intptr_t command, right;
    } cases[] = {{"team", 3, COMMAND_OPEN_TEAM_PAGE, 0},
                 {"player", 7, COMMAND_OPEN_PLAYER_PAGE, COMMAND_OPEN_PLAYER_ACTION_MENU},
                 {"COACH", 9, COMMAND_OPEN_COACH_PAGE, COMMAND_OPEN_COACH_ACTION_MENU},
                 {"manager", 0, COMMAND_OPEN_OWN_MANAGER_PAGE, 0},
                 {"manager", 77, COMMAND_OPEN_MANAGER_PAGE, 0},
                 {"page", 4, COMMAND_OPEN_PAGE_BY_NUMBER, 0},
                 {"nonsense", 1, 0, 0}};
    for (const auto &c : cases) {
        WM_BUTTON button(0, nullptr, 0, 0, 10, 10, nullptr, "x");
        TAGGED_LINK tag{c.kind, c.number ? c.number : manager->player_id};
        set_hyper_text_button_callback_info(tag, &button);
        EXPECT_EQ(button.user_data, c.command) << c.kind;
        // link_word_1 holds the command for the action menu, which players and coaches have and
        // the other kinds do not.
        EXPECT_EQ(button.link_word_1, c.right) << c.kind;
        if (c.command) {
            EXPECT_EQ(button.extra, tag.number) << c.kind;
        }
    }
    // A name clicked in a message's hypertext opens through the same table.
    static intptr_t opened = 0;
    // The 10 is an arbitrary result that the panel's link handler has to hand back unchanged,
    // which shows that the click went through this function.
    global_command_link.open_player_page = [](WM_SCREEN_OBJECT *, intptr_t id) {
        opened = id;
        return 10;
    };
    MESSAGE_PANEL shown(0, 0, 599, 499, message("Hi", "Ask <Al Smith:player#5>."), nullptr);
    ASSERT_NE(shown.get_body()->link_handler, nullptr);
    EXPECT_EQ(shown.get_body()->link_handler(shown.get_body(), "player", 5), 10);
    EXPECT_EQ(opened, 5);
    // An unknown kind of link does nothing and says so in its result.
    EXPECT_EQ(open_tagged_link(nullptr, "weburl", 1), PMC_NOTHING);

    // In a body, tagged names are buttons; the rest are scripts.
    MAIL_MESSAGE *news = message("", "Word is <Al Smith:player#5> may move.");
    ARTICLE_PANEL panel(0, 0, 399, 199, news, 1, 0);
    std::vector<std::string> linked;
    for (WM_BUTTON *button : children_of<WM_BUTTON>(panel.get_background()))
        linked.push_back(button->get_caption());
    // The tagged name is split into words like the rest of the body, so each word becomes a button
    // of its own.
    EXPECT_EQ(linked, (std::vector<std::string>{"Al", "Smith"}));
}

}   // namespace
