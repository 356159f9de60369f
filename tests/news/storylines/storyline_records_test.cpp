// storyline_records_test.cpp - storylines, articles and consequences keep
// their current stored forms byte for byte, older forms read with the
// values they lacked, and damaged ones fail cleanly.
#include "news/storylines/storyline.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/world/record_versions.h"
#include "news/storylines/storyline_article.h"
#include "news/storylines/storyline_consequences.h"
#include "support/memory_device.h"
#include "support/scoped_record_versions.h"
#include "support/stored_bytes.h"

namespace {

// Appends a stored date as seven bytes: day, month, a two-byte year, then three zero bytes. The
// arguments run day, month, year, while set_date in the samples takes month, year, day. Returning
// the same builder lets callers chain on the fields that follow.
STORED_BYTES &date_bytes(STORED_BYTES &bytes, int day, int month, int year)
{
    return bytes.u8(static_cast<uint8_t>(day)).u8(static_cast<uint8_t>(month)).i16(static_cast<int16_t>(year)).zeros(3);
}

// Every field its own value, so a field read into its neighbour shows.
std::unique_ptr<STORYLINE_CONSEQUENCES> sample_consequences()
{
    // Must stay in step with consequences_bytes, which spells out the same values by hand in
    // stored order. A change to a value here needs the same change there, or the byte comparison
    // fails.
    auto made = std::make_unique<STORYLINE_CONSEQUENCES>();
    made->retirement = 1;
    made->injury = 1;
    made->injury_description.set("a sprained wrist");
    made->injury_length = 14;
    made->career_ending_injury = 0;
    made->morale_modifier = -20;
    made->suspension_games = 3;
    made->talent_increase = 2;
    made->talent_decrease = 4;
    // The six modifiers take 101 to 106 in the order listed, which is the order the loop in
    // consequences_bytes writes them. Swapping two names here would break the match.
    int16_t value = 101;
    for (int16_t *field : {&made->local_popularity_modifier, &made->national_popularity_modifier,
                           &made->weight_modifier, &made->fan_interest_modifier, &made->fan_loyalty_modifier,
                           &made->market_size_modifier})
        *field = value++;
    made->team_focus_changes = true;
    made->placed_on_trading_block = false;
    made->released = true;
    made->waives_no_trade_clause = true;
    made->team_chemistry = -5;
    made->fine_player = true;
    // Fifteen fields count down from -201, so the last one, eye_modifier, gets -215. Negative
    // values also show whether the sign survives the two-byte form.
    value = -201;
    for (int16_t *field : {&made->intelligence_modifier, &made->leader_modifier, &made->work_ethic_modifier,
                           &made->greed_modifier, &made->loyalty_modifier, &made->play_for_winner_modifier,
                           &made->speed_modifier, &made->defense_modifier, &made->stamina_modifier,
                           &made->control_modifier, &made->movement_modifier, &made->velocity_modifier,
                           &made->contact_modifier, &made->power_modifier, &made->eye_modifier})
        *field = value--;
    return made;
}

// Holds the expected bytes independently of the writer: nothing here calls the record's own code,
// so a mistake made equally in its reading and writing still shows.
void consequences_bytes(STORED_BYTES &bytes)
{
    // Widths differ within this run: the injury length and morale take two bytes, while the flags,
    // suspension games and both talent values take one.
    bytes.u8(1).u8(1).text("a sprained wrist").i16(14).u8(0).i16(-20).u8(3).u8(2).u8(4);
    for (int16_t value = 101; value <= 106; ++value)
        bytes.i16(value);
    // Four flags come first, then team chemistry as a signed byte because it can be negative, then
    // the fine flag.
    bytes.u8(1).u8(0).u8(1).u8(1).i8(-5).u8(1);
    for (int16_t value = -201; value >= -215; --value)
        bytes.i16(value);
}

// Builds an article whose id is chosen by the caller, so one storyline can hold two that differ
// only in id and in having consequences. The subject carries a variant group and the text a token
// without alternatives.
std::unique_ptr<STORYLINE_ARTICLE> sample_article(int32_t id, bool with_consequences)
{
    auto article = std::make_unique<STORYLINE_ARTICLE>();
    article->id = id;
    article->set_subject("[Big|Huge] news");
    article->set_text("A text about [%player].");
    article->usage_count = 6;
    article->last_used_date.set_date(CALENDAR_MONTH(5), CALENDAR_YEAR(2030), CALENDAR_DAY(2));
    article->wait_days_min = 2;
    article->wait_days_max = 7;
    article->message_mode = ARTICLE_PERSONAL_MESSAGE;
    if (with_consequences)
        article->consequences = sample_consequences();
    article->previous_ids = {1, 4};
    article->conditions = {{12, -3}, {150, 400}};
    article->is_question = true;
    article->reply_text.set("Trade him.");
    return article;
}

// The stored counterpart of sample_article. Each list is a four-byte count followed by its
// entries.
void article_bytes(STORED_BYTES &bytes, int32_t id, bool with_consequences)
{
    bytes.i32(id).text("[Big|Huge] news").text("A text about [%player].").i32(6);
    // Consequences are stored as a counted list although the article holds a single pointer: 0
    // stands for a null pointer, and 1 is followed by one consequences record.
    date_bytes(bytes, 2, 5, 2030).i16(2).i16(7).i8(2).i32(with_consequences ? 1 : 0);
    if (with_consequences)
        consequences_bytes(bytes);
    // Two previous ids, 1 and 4, come first, then two conditions of a four-byte code and a
    // two-byte argument each, such as 12 with -3. The question flag and the reply text close the
    // record.
    bytes.i32(2).i32(1).i32(4).i32(2).i32(12).i16(-3).i32(150).i16(400).u8(1).text("Trade him.");
}

// With with_triggers false, trigger_events is left without a value, which differs in memory from
// an empty list.
std::unique_ptr<STORYLINE> sample_storyline(bool with_triggers)
{
    auto storyline = std::make_unique<STORYLINE>();
    storyline->id.set("holdout");
    storyline->random_frequency = 250;
    storyline->usage_count = 3;
    storyline->injury_count = 1;
    storyline->career_ending_injury_count = 0;
    storyline->last_start_date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2030), CALENDAR_DAY(30));
    if (with_triggers)
        storyline->trigger_events = std::vector<int32_t>{16, 42};
    storyline->data_objects.push_back({STORYLINE_DATA_OBJECT_TYPE::PLAYER, {{7, 1}, {8, -2}}});
    // A data object without conditions makes the reader handle a zero count in the middle of the
    // list, with more fields after it.
    storyline->data_objects.push_back({STORYLINE_DATA_OBJECT_TYPE::TEAM, {}});
    storyline->conditions = {{3, 9}};
    storyline->articles.add(sample_article(1, false));
    storyline->articles.add(sample_article(2, true));
    return storyline;
}

// The swapped flag goes to the builder once. The article and consequences helpers append to that
// same builder, so nested records follow it too.
std::vector<uint8_t> storyline_bytes(bool with_triggers, bool swapped)
{
    STORED_BYTES bytes(swapped);
    bytes.text("holdout").u8(0).i32(250).i32(3).i32(1).i32(0);
    date_bytes(bytes, 30, 6, 2030);
    // Absent trigger events have no marker of their own; they are stored as a count of 0.
    if (with_triggers)
        bytes.i32(2).i32(16).i32(42);
    else
        bytes.i32(0);
    // Two data objects: type 2 with two conditions, (7, 1) and (8, -2), then type 12 with a
    // condition count of 0. The types are written as plain numbers, so renumbering the enum breaks
    // this test rather than passing unnoticed.
    bytes.i32(2).i32(2).i32(2).i32(7).i16(1).i32(8).i16(-2).i32(12).i32(0);
    bytes.i32(1).i32(3).i16(9);
    bytes.i32(2);
    article_bytes(bytes, 1, false);
    article_bytes(bytes, 2, true);
    return bytes.bytes();
}

// Runs four combinations, with and without trigger events in both byte orders, since the trigger
// list shifts the position of what follows it.
TEST(StorylineIo, CurrentFormsAreByteForByte)
{
    SCOPED_RECORD_VERSIONS versions;
    for (bool with_triggers : {false, true}) {
        SCOPED_TRACE(with_triggers ? "with trigger events" : "without trigger events");
        for (bool swapped : {false, true}) {
            std::unique_ptr<STORYLINE> storyline = sample_storyline(with_triggers);
            expect_golden_bytes(*storyline, storyline_bytes(with_triggers, swapped), swapped);
        }
    }
}

TEST(StorylineIo, FieldsComeBackWhereTheyLeft)
{
    SCOPED_RECORD_VERSIONS versions;
    STORYLINE without;
    ASSERT_TRUE(load_from_bytes(without, storyline_bytes(false, false)));
    // A stored count of 0 must come back as no value, not as an empty vector. The codes asked for
    // next include 16 and 42, which the other sample does hold.
    EXPECT_FALSE(without.trigger_events.has_value());
    for (int32_t code : {0, 16, 42, 93})
        EXPECT_FALSE(without.has_trigger_event(code)) << code;
    ASSERT_EQ(without.data_objects.size(), 2u);
    EXPECT_EQ(without.data_objects[0].type, STORYLINE_DATA_OBJECT_TYPE::PLAYER);
    ASSERT_EQ(without.data_objects[0].conditions.size(), 2u);
    EXPECT_EQ(without.data_objects[0].conditions[1].argument, -2);
    EXPECT_TRUE(without.data_objects[1].conditions.empty());

    STORYLINE with;
    ASSERT_TRUE(load_from_bytes(with, storyline_bytes(true, false)));
    EXPECT_TRUE(with.has_trigger_event(42));
    // 41 lies right beside the stored 42 and is not in the list, so the lookup has to match
    // exactly.
    EXPECT_FALSE(with.has_trigger_event(41));
    const STORYLINE_ARTICLE *plain = with.find_article(1);
    const STORYLINE_ARTICLE *acting = with.find_article(2);
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(acting, nullptr);
    EXPECT_EQ(with.find_article(3), nullptr);
    EXPECT_EQ(plain->consequences, nullptr);
    ASSERT_NE(acting->consequences, nullptr);
    EXPECT_EQ(acting->consequences->morale_modifier, -20);
    EXPECT_EQ(acting->consequences->team_chemistry, -5);
    // eye_modifier is the last field of the consequences, so its value proves that the fields
    // before it took up the right number of bytes.
    EXPECT_EQ(acting->consequences->eye_modifier, -215);
    EXPECT_EQ(acting->message_mode, ARTICLE_PERSONAL_MESSAGE);
    EXPECT_EQ(acting->wait_days_max, 7);
    // No byte in article_bytes stands for this flag; loading has to derive it from the wording,
    // here the group [Big|Huge] in the subject.
    EXPECT_TRUE(acting->has_variants);
    EXPECT_EQ(acting->previous_ids, (std::vector<int32_t>{1, 4}));
}

TEST(StorylineIo, EveryTruncationFails)
{
    SCOPED_RECORD_VERSIONS versions;
    const std::vector<uint8_t> bytes = storyline_bytes(true, true);
    // The helper gives -1 when no shortened copy of the bytes loads. Any other result would mean
    // that a cut record was accepted.
    EXPECT_EQ(first_truncation_that_reads(bytes, [] { return std::make_unique<STORYLINE>(); }, true), -1);
}

TEST(StorylineIo, VersionsBelowSixAndAboveSevenAreRefusedUnread)
{
    const std::vector<uint8_t> bytes = storyline_bytes(true, false);
    // 5 and 8 are the nearest versions outside the accepted pair, and 1 is far below it. Refusal
    // must come before the first read: the device stays at position 0, is marked failed, and the
    // storyline keeps its empty id.
    for (int version : {1, 5, 8}) {
        SCOPED_TRACE(version);
        SCOPED_RECORD_VERSIONS versions(RECORD_KIND::STORYLINE, version);
        MEMORY_DEVICE device(bytes);
        STORYLINE storyline;
        EXPECT_FALSE(storyline.get_from_data_device(&device));
        EXPECT_EQ(device.tell(), 0);
        EXPECT_TRUE(device.failed);
        EXPECT_TRUE(storyline.id.is_empty());
    }
    SCOPED_RECORD_VERSIONS versions(RECORD_KIND::STORYLINE, 6);
    STORYLINE six;
    EXPECT_TRUE(load_from_bytes(six, bytes));   // 6 and 7 share one layout
}

TEST(StorylineIo, ForgedCountsFailWithoutAllocating)
{
    SCOPED_RECORD_VERSIONS versions;
    STORED_BYTES bytes;
    // The trigger, data object and condition counts are 0, so reading gets as far as the article
    // count, which claims 2147483647 entries with no bytes behind it. Both settings of knows_size
    // must fail, so the check cannot rest on the device size alone.
    bytes.text("x").u8(0).i32(1).i32(0).i32(0).i32(0).zeros(7).i32(0).i32(0).i32(0).i32(0x7fffffff);
    for (bool knows_size : {true, false}) {
        STORYLINE storyline;
        EXPECT_FALSE(load_from_bytes(storyline, bytes.bytes(), false, knows_size));
    }
    STORED_BYTES negative;
    // Here the trigger count is -1, which must be refused rather than taken as empty or turned
    // into a huge unsigned size.
    negative.text("x").u8(0).i32(1).i32(0).i32(0).i32(0).zeros(7).i32(-1);
    STORYLINE storyline;
    EXPECT_FALSE(load_from_bytes(storyline, negative.bytes()));
}

// ---- Older article forms.

TEST(StorylineArticleIo, VersionEightHasNoMessageMode)
{
    SCOPED_RECORD_VERSIONS versions(RECORD_KIND::STORYLINE_ARTICLE, 8);
    STORED_BYTES bytes;
    bytes.i32(4).text("Subject").text("Text").i32(1);
    date_bytes(bytes, 1, 1, 2029).i16(3).i16(5).i32(0).i32(0).i32(0).u8(0).text("");
    STORYLINE_ARTICLE article;
    // Set to a different mode beforehand, so the test passes only if loading assigns the news mode
    // itself instead of leaving the field alone.
    article.message_mode = ARTICLE_NO_MESSAGE;
    ASSERT_TRUE(load_from_bytes(article, bytes.bytes()));
    EXPECT_EQ(article.message_mode, ARTICLE_NEWS_MESSAGE);
    EXPECT_EQ(article.wait_days_max, 5);
}

TEST(StorylineArticleIo, VersionThreeHasNoDateNorGreatestWait)
{
    SCOPED_RECORD_VERSIONS versions(RECORD_KIND::STORYLINE_ARTICLE, 3);
    STORED_BYTES bytes;
    // Consequences of version 3 end after the talent bytes.
    bytes.i32(9).text("  Padded subject ").text("Text").i32(2).i16(4).i32(1);
    // Morale is still two signed bytes here, up 2 and down 0, which become 2 * 5 = 10. The record
    // stops after three more bytes, so later fields such as the popularity modifiers must get
    // their defaults.
    bytes.u8(0).u8(1).text("").i16(10).u8(0).i8(2).i8(0).u8(0).u8(0).u8(0);
    bytes.i32(1).i32(8).i32(0);
    STORYLINE_ARTICLE article;
    ASSERT_TRUE(load_from_bytes(article, bytes.bytes()));
    EXPECT_EQ(article.wait_days_min, 4);
    // Only one wait is stored in this version, so the greatest wait takes the same value, 4,
    // giving a fixed wait instead of a range.
    EXPECT_EQ(article.wait_days_max, 4);
    EXPECT_FALSE(article.last_used_date.is_set());
    EXPECT_STREQ(article.subject.c_str(), "Padded subject");
    ASSERT_NE(article.consequences, nullptr);
    EXPECT_EQ(article.consequences->morale_modifier, 10);
    EXPECT_EQ(article.consequences->local_popularity_modifier, 0);
    // Team chemistry defaults to -1 when it was not stored, unlike the modifiers, which default to
    // 0.
    EXPECT_EQ(article.consequences->team_chemistry, -1);
    EXPECT_EQ(article.previous_ids, std::vector<int32_t>{8});
    EXPECT_FALSE(article.is_question);
}

TEST(StorylineArticleIo, VersionOneHasNoSubject)
{
    SCOPED_RECORD_VERSIONS versions(RECORD_KIND::STORYLINE_ARTICLE, 1);
    STORED_BYTES bytes;
    // The single text after the id must land in text, not in subject, and its group [a|b] alone is
    // enough to set has_variants.
    bytes.i32(2).text("Only [a|b] text").i32(0).i32(0).i32(0).i32(0);
    STORYLINE_ARTICLE article;
    ASSERT_TRUE(load_from_bytes(article, bytes.bytes()));
    EXPECT_TRUE(article.subject.is_empty());
    EXPECT_STREQ(article.text.c_str(), "Only [a|b] text");
    EXPECT_TRUE(article.has_variants);
}

TEST(StorylineArticleIo, TheLastConsequencesReadAreKept)
{
    SCOPED_RECORD_VERSIONS versions;
    STORED_BYTES bytes;
    // The final count announces two consequences records although an article can hold only one.
    bytes.i32(1).text("").text("").i32(0).zeros(7).i16(0).i16(0).i8(1).i32(2);
    // The two records differ only in injury length, 5 and then 9. Both have to be read in full, or
    // the fields after them would start at the wrong byte; the 9 shows that the second replaced
    // the first.
    for (int16_t length : {5, 9}) {
        bytes.u8(0).u8(1).text("").i16(length).u8(0).i16(0).u8(0).u8(0).u8(0).zeros(6 * 2).zeros(4).i8(-1).u8(0);
        bytes.zeros(15 * 2);
    }
    bytes.i32(0).i32(0).u8(0).text("");
    STORYLINE_ARTICLE article;
    ASSERT_TRUE(load_from_bytes(article, bytes.bytes()));
    ASSERT_NE(article.consequences, nullptr);
    EXPECT_EQ(article.consequences->injury_length, 9);
}

TEST(StorylineArticleIo, EveryTruncationFails)
{
    SCOPED_RECORD_VERSIONS versions;
    STORED_BYTES bytes;
    article_bytes(bytes, 3, true);
    EXPECT_EQ(first_truncation_that_reads(bytes.bytes(), [] { return std::make_unique<STORYLINE_ARTICLE>(); }), -1);
}

// ---- Consequences stored before the int16 modifiers.

struct LEGACY_CASE {
    int8_t first;
    int8_t second;
    int16_t expected;
};

// Builds a consequences record of an older version and reads it directly, without an article
// around it. Mind the parameter order, which follows the stored bytes: morale has up before down,
// popularity down before up.
STORYLINE_CONSEQUENCES read_legacy(int version, int8_t morale_up, int8_t morale_down, int8_t popularity_down,
                                   int8_t popularity_up)
{
    STORED_BYTES bytes;
    bytes.u8(0).u8(0).text("").i16(0).u8(0).i8(morale_up).i8(morale_down).u8(0).u8(0).u8(0);
    // The popularity pair is followed by five zero pairs for the other modifiers and four zero
    // flags.
    bytes.i8(popularity_down).i8(popularity_up).zeros(5 * 2).zeros(4);
    if (version >= ARTICLE_VERSION_TEAM_CHEMISTRY)
        bytes.i8(-1);
    MEMORY_DEVICE device(bytes.bytes());
    STORYLINE_CONSEQUENCES consequences;
    EXPECT_TRUE(consequences.read(&device, version));
    // Ending exactly at the size shows that the reader took the layout of this version, since a
    // wrong field width would leave bytes over or run short.
    EXPECT_EQ(device.tell(), device.size());
    return consequences;
}

TEST(StorylineConsequencesIo, LegacyMoraleBytesGiveFivePointSteps)
{
    // Up, then down: a down value wins.
    for (const LEGACY_CASE &entry : {LEGACY_CASE{2, 0, 10}, LEGACY_CASE{0, 3, -15}, LEGACY_CASE{2, 3, -15},
                                     LEGACY_CASE{0, 0, 0}, LEGACY_CASE{-2, -1, 0}}) {
        SCOPED_TRACE(testing::Message() << int(entry.first) << "," << int(entry.second));
        EXPECT_EQ(read_legacy(7, entry.first, entry.second, 0, 0).morale_modifier, entry.expected);
    }
}

TEST(StorylineConsequencesIo, LegacyPairsGiveDownThenUp)
{
    // Down, then up: an up value wins.
    for (const LEGACY_CASE &entry : {LEGACY_CASE{4, 0, -4}, LEGACY_CASE{4, 1, 1}, LEGACY_CASE{0, 6, 6},
                                     LEGACY_CASE{0, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << int(entry.first) << "," << int(entry.second));
        EXPECT_EQ(read_legacy(6, 0, 0, entry.first, entry.second).local_popularity_modifier, entry.expected);
    }
}

}  // namespace
