// storyline_parser_test.cpp - the storyline XML reader: attribute
// conversions and defaults, contexts, routing of character data, the merge
// of a storyline read again, and malformed documents. Every document is
// first given to xmllint, so the reader and a standard tool agree on what
// is well-formed.
#include "news/storylines/storyline_parser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "news/storylines/storyline_engine.h"
#include "news/storylines/storyline_vocabulary.h"
#include "support/run_program.h"
#include "support/test_home.h"
#include "ui/game/xml_parse_error.h"
#include "platform/debug_stream.h"
#include "utilities/program_log.h"

namespace {

// Feeds XML text to the storyline parser and checks the storylines, conditions, articles and
// counters it leaves in the engine, along with its trace lines and error boxes. Most tests go
// through read, which asks xmllint for its verdict, parses the same text into the fixture's engine
// and returns what was printed to stdout. The engine lives for the whole test, so a second read
// merges into the first unless the storylines are cleared. Boxes are caught in these two lists,
// which outlast a test and are emptied in SetUp. The last two tests check the error text and the
// integer conversion by themselves.
std::vector<std::string> error_boxes;
std::vector<std::string> question_boxes;

// Joins title, text and details with bars so that a test can compare a box as one string. A null
// text or details becomes an empty part.
void capture_box(MESSAGE_BOX_KIND, const char *title, const char *text, const char *details)
{
    error_boxes.push_back(std::string(title) + "|" + (text ? text : "") + "|" + (details ? details : ""));
}

// Answers OK at once, so a parse error is recorded and the test does not wait for a user.
int capture_question(const MSGBOX_REQUEST &request)
{
    question_boxes.push_back(std::string(request.title) + "|" + request.text);
    return MSGBOX_ANSWER_OK;
}

class StorylineParser : public TestHomeFixture {
protected:
    void SetUp() override
    {
        TestHomeFixture::SetUp();
        error_boxes.clear();
        question_boxes.clear();
        set_message_box_presenter(capture_box);
        set_msgbox_presenter(capture_question);
    }

    void TearDown() override
    {
        // Starting the log with default options undoes what trace_to_console switched on, and
        // shutting it down then leaves nothing open for the next test.
        init_program_log({});
        shutdown_program_log();
        set_message_box_presenter(nullptr);
        set_msgbox_presenter(nullptr);
        TestHomeFixture::TearDown();
    }

    // Has to be called before read: the trace must go to stdout, or the capture there stays empty.
    static void trace_to_console()
    {
        init_program_log({false, true});
        get_storyline_trace_stream()->set_flags(DEBUG_TO_CONSOLE);
    }

    // Checks the document with xmllint first, then reads it into the engine;
    // the stdout written meanwhile (the storyline trace) comes back.
    std::string read(const std::string &document, bool well_formed = true)
    {
        const std::string path = home.path() + "/doc.xml";
        std::ofstream(path, std::ios::binary) << document;
        // The check by the outside tool is left out where xmllint is not installed; the parser's
        // own result is checked either way.
        if (program_exists("xmllint")) {
            EXPECT_EQ(run_program({"xmllint", "--noout", "--nonet", path}) == 0, well_formed) << document;
        }
        // The capture begins after xmllint has run, so the returned text holds only what was
        // written during the parse.
        testing::internal::CaptureStdout();
        // Each read gets a new parser on the same engine, so anything carried from one read to the
        // next is held by the engine.
        STORYLINE_ENGINE_PARSER parser(&engine);
        const bool parsed = parser.parse_storyline_text(document.data(), static_cast<int32_t>(document.size()));
        EXPECT_EQ(parsed, well_formed) << document;
        return testing::internal::GetCapturedStdout();
    }

    STORYLINE &only_storyline()
    {
        EXPECT_EQ(engine.storylines.count(), 1);
        return *engine.storylines.get(0);
    }

    STORYLINE_ENGINE engine{nullptr};
};

int count_of(const std::string &text, const std::string &needle)
{
    int count = 0;
    // The search goes on one character after each hit, so overlapping matches would count as well.
    for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1))
        ++count;
    return count;
}

TEST_F(StorylineParser, TriggerListsSkipEmptyPiecesAndReportUnknownNamesOnce)
{
    struct CASE {
        const char *value;
        std::vector<int32_t> codes;
        int messages;
    };
    // An empty piece between two commas is passed over silently, but a piece holding just a blank
    // counts as an unknown name. "not_set" is unknown too, and as no code remains the list stays
    // unset instead of becoming empty.
    const CASE cases[] = {
        {"season_start,,player_traded", {30, 46}, 0},
        {"season_start, ,player_traded", {30, 46}, 1},
        {"fantasy_draft,no_such_event", {7}, 1},
        {"not_set", {}, 1},
    };
    trace_to_console();
    for (const CASE &c : cases) {
        // Each case uses the id "a" again, so without the clearing the next one would merge into
        // the storyline of the last.
        engine.storylines.clear();
        const std::string trace =
            read(std::string("<S><STORYLINE id=\"a\" trigger_events=\"") + c.value + "\"/></S>");
        const STORYLINE &storyline = only_storyline();
        EXPECT_EQ(storyline.trigger_events.value_or(std::vector<int32_t>{}), c.codes) << c.value;
        EXPECT_EQ(storyline.trigger_events.has_value(), !c.codes.empty()) << c.value;
        EXPECT_EQ(count_of(trace, "Unknown trigger event(s) in"), c.messages) << c.value;
        if (c.messages) {
            // The message quotes the whole attribute value, not just the name that was not
            // recognised.
            EXPECT_NE(trace.find(std::string("parse_xml - Unknown trigger event(s) in ") + c.value + " in storyline a"),
                      std::string::npos)
                << trace;
        }
    }
}

TEST_F(StorylineParser, NumbersAreConvertedAndHeldToTheirRanges)
{
    read("<S>"
         "<STORYLINE id=\"f0\" random_frequency=\"0\"/>"
         "<STORYLINE id=\"f1\" random_frequency=\"25000\"/>"
         "<STORYLINE id=\"f2\" random_frequency=\"x\"/>"
         "<STORYLINE id=\"f3\"/>"
         "<STORYLINE id=\"m\">"
         "<ARTICLE id=\"1\" in_game_message=\"5\"/><ARTICLE id=\"2\" in_game_message=\"0\"/>"
         "<ARTICLE id=\"3\" in_game_message=\"2\"/>"
         "<ARTICLE id=\" -4x\" wait_days_min=\"10\" wait_days_max=\"3\" morale_decrease=\"7\" injury=\"257\""
         " fine_player=\"2\" player_released=\"1\" suspension_days=\"4\" hitting_power_modifier=\"70000\""
         " injury_length=\"45\" team_chemistry=\"2\"/>"
         "</STORYLINE>"
         "<STORYLINE_EVENT event_id=\"46\" frequency=\"20000\"/>"
         "<STORYLINE_EVENT event_id=\"5\" frequency=\"0\"/>"
         "<STORYLINE_EVENT event_id=\"6\" frequency=\"-3\"/>"
         "<STORYLINE_EVENT event_id=\"120\" frequency=\"50\"/>"
         "</S>");
    ASSERT_EQ(engine.storylines.count(), 5);
    // A frequency that is given is held to 1 through 10000, so 0 and the unreadable "x" both
    // become 1. Only a missing attribute leaves 0.
    EXPECT_EQ(engine.storylines.get(0)->random_frequency, 1);
    EXPECT_EQ(engine.storylines.get(1)->random_frequency, 10000);
    EXPECT_EQ(engine.storylines.get(2)->random_frequency, 1);
    EXPECT_EQ(engine.storylines.get(3)->random_frequency, 0);
    const STORYLINE &modes = *engine.storylines.get(4);
    ASSERT_EQ(modes.articles.count(), 4);
    // An unknown mode of 5 falls back to 1, while 0 and 2 are taken as they stand.
    EXPECT_EQ(modes.articles.get(0)->message_mode, 1);
    EXPECT_EQ(modes.articles.get(1)->message_mode, 0);
    EXPECT_EQ(modes.articles.get(2)->message_mode, 2);
    EXPECT_TRUE(modes.is_interactive);   // a personal message waits for its reader
    const STORYLINE_ARTICLE &last = *modes.articles.get(3);
    // Leading blanks are skipped and reading stops at the first character that is not a digit, so
    // " -4x" gives -4.
    EXPECT_EQ(last.id, -4);
    EXPECT_EQ(last.wait_days_min, 10);
    // The maximum of 3 lies below the minimum of 10 and is raised to it.
    EXPECT_EQ(last.wait_days_max, 10);
    ASSERT_TRUE(last.consequences);
    EXPECT_EQ(last.consequences->morale_modifier, -7);
    // 257 is 256 + 1, so its low byte is 1.
    EXPECT_EQ(last.consequences->injury, 1);   // the low byte
    // A value of 2 does not switch this flag on, while the 1 given for player_released does.
    EXPECT_FALSE(last.consequences->fine_player);
    EXPECT_TRUE(last.consequences->released);
    EXPECT_EQ(last.consequences->suspension_games, 4);
    // The value is cut to 16 bits: 70000 - 65536 = 4464.
    EXPECT_EQ(last.consequences->power_modifier, static_cast<int16_t>(70000));
    EXPECT_EQ(last.consequences->injury_length, 45);
    EXPECT_EQ(last.consequences->team_chemistry, 2);
    // Consequences are made only when an attribute or element needs them, so a plain article has a
    // null pointer here.
    EXPECT_FALSE(modes.articles.get(0)->consequences);
    // Stored above 9999 the chance would come back as the default.
    EXPECT_EQ(engine.trigger_event_chances[46], 9999);
    EXPECT_EQ(engine.trigger_event_chances[5], 0);
    // A negative chance is ignored and the default stays, whereas 0 above is a valid chance and is
    // kept.
    EXPECT_EQ(engine.trigger_event_chances[6], DEFAULT_TRIGGER_EVENT_CHANCE);
    EXPECT_EQ(engine.trigger_event_chances[0], DEFAULT_TRIGGER_EVENT_CHANCE);
}

TEST_F(StorylineParser, ConditionsAreTakenOnlyInTheirContexts)
{
    trace_to_console();
    const std::string trace = read(
        "<S><STORYLINE id=\"c\" only_in_season=\"1\" person_age_min=\"3\" world_year_min=\"2030\">"
        "<DATA_OBJECT type=\" team_mate \" person_age_min=\"30\" player_fa=\"1\"/>"
        "<DATA_OBJECT type=\"TEAM\" person_age_min=\"30\" team_record_min=\"500\"/>"
        "<DATA_OBJECT type=\"OWNER\" player_fa=\"1\" owner_patience_min=\"4\"/>"
        "<DATA_OBJECT type=\"COACH\" person_age_min=\"30\"/>"
        "<DATA_OBJECT person_age_min=\"30\"/>"
        "<ARTICLE id=\"1\" team_record_min=\"400\" storyline_happens_only_once=\"1\"/>"
        "</STORYLINE></S>");
    const STORYLINE &storyline = only_storyline();
    auto codes = [](const std::vector<STORYLINE_CONDITION> &conditions) {
        std::vector<int32_t> list;
        for (const STORYLINE_CONDITION &condition : conditions)
            list.push_back(condition.code);
        return list;
    };
    EXPECT_EQ(codes(storyline.conditions), (std::vector<int32_t>{1, 7}));
    EXPECT_EQ(storyline.conditions[1].argument, 2030);
    // COACH and the object without a type are still stored, as type NONE, so the positions match
    // the XML. None of their conditions are taken.
    ASSERT_EQ(storyline.data_objects.size(), 5u);
    // The type is matched without regard to case or the blanks around it.
    EXPECT_EQ(storyline.data_objects[0].type, STORYLINE_DATA_OBJECT_TYPE::TEAM_MATE);
    EXPECT_EQ(codes(storyline.data_objects[0].conditions), (std::vector<int32_t>{18, 39}));
    EXPECT_EQ(storyline.data_objects[1].type, STORYLINE_DATA_OBJECT_TYPE::TEAM);
    EXPECT_EQ(codes(storyline.data_objects[1].conditions), (std::vector<int32_t>{69}));
    EXPECT_EQ(storyline.data_objects[2].type, STORYLINE_DATA_OBJECT_TYPE::OWNER);
    EXPECT_EQ(codes(storyline.data_objects[2].conditions), (std::vector<int32_t>{75}));
    for (int i : {3, 4}) {
        EXPECT_EQ(storyline.data_objects[i].type, STORYLINE_DATA_OBJECT_TYPE::NONE);
        EXPECT_TRUE(storyline.data_objects[i].conditions.empty());
    }
    ASSERT_EQ(storyline.articles.count(), 1);
    // team_record_min has the same code 69 in an article as in a TEAM object; what differs between
    // contexts is whether it is allowed.
    EXPECT_EQ(codes(storyline.articles.get(0)->conditions), (std::vector<int32_t>{69}));
    EXPECT_EQ(count_of(trace, "Unknown storyline attribute: person_age_min in storyline c"), 1) << trace;
    // The three lines come from the TEAM object, the COACH object and the one without a type.
    EXPECT_EQ(count_of(trace, "Unknown data object attribute: person_age_min in storyline c"), 3) << trace;
    EXPECT_EQ(count_of(trace, "Unknown data object attribute: player_fa in storyline c"), 1) << trace;
    EXPECT_EQ(count_of(trace, "Unknown article attribute storyline_happens_only_once in article ID 1"), 1) << trace;
    // Boxes only for names tested in a context (the two data objects
    // without one test nothing).
    EXPECT_EQ(error_boxes.size(), 4u);
    EXPECT_EQ(error_boxes[0],
              "Error|Storyline XML file error|Attribute unknown or used in wrong context: person_age_min");
}

TEST_F(StorylineParser, OutsideTraceModeUnknownNamesAreSkippedSilently)
{
    // trace_to_console is not called here. The unknown names are still dropped, but without a
    // trace line or a box.
    const std::string trace =
        read("<S><STORYLINE id=\"q\" nonsense=\"1\" trigger_events=\"bogus\"><DATA_OBJECT type=\"TEAM\" "
             "player_fa=\"1\"/></STORYLINE></S>");
    EXPECT_EQ(trace, "");
    EXPECT_TRUE(error_boxes.empty());
    EXPECT_TRUE(only_storyline().data_objects[0].conditions.empty());
}

TEST_F(StorylineParser, CharacterDataGoesToTheArticleItStandsIn)
{
    read("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
         "<S>stray<ARTICLE id=\"9\"><TEXT>dropped</TEXT></ARTICLE>"
         "<DATA_OBJECT type=\"PLAYER\"/>"
         "<STORYLINE id=\"t\"><data_object type=\"player\"/>"
         "<article ID=\"1\">  Opening\tline <SUBJECT>Big\t\tnews  &amp; more</SUBJECT> middle "
         "<TEXT>caf\xC3\xA9  <![CDATA[<x>]]></TEXT><REPLY>Keep  him</REPLY>"
         "<INJURY_DESCRIPTION>a  sore arm</INJURY_DESCRIPTION> closing  </article>"
         "<ARTICLE id=\"2\"/></STORYLINE></S>");
    const STORYLINE &storyline = only_storyline();
    // The first DATA_OBJECT and the article with id 9 stand outside a storyline and are dropped.
    // The lower-case data_object inside one is taken, since element names match in either case.
    EXPECT_EQ(storyline.data_objects.size(), 1u);
    ASSERT_EQ(storyline.articles.count(), 2);
    const STORYLINE_ARTICLE &article = *storyline.articles.get(0);
    // Runs of tabs and blanks become a single blank, and the entity is resolved to its character.
    EXPECT_STREQ(article.subject.c_str(), "Big news & more");
    // Blanks are folded within each piece of character data, not across.
    EXPECT_STREQ(article.text.c_str(), "Opening line  middle caf\xE9 <x> closing");
    // A reply keeps its double blank, as does the injury description below; folding is for the
    // subject and the text.
    EXPECT_STREQ(article.reply_text.c_str(), "Keep  him");
    ASSERT_TRUE(article.consequences);
    EXPECT_STREQ(article.consequences->injury_description.c_str(), "a  sore arm");
    // The reply on the first article is enough to make the storyline interactive, as its reader
    // has to answer.
    EXPECT_TRUE(storyline.is_interactive);
    EXPECT_STREQ(storyline.articles.get(1)->text.c_str(), "");
}

TEST_F(StorylineParser, ReadingAStorylineAgainMergesItIntoTheOne)
{
    read("<S><STORYLINE id=\"m\" trigger_events=\"player_traded\" random_frequency=\"40\" only_in_season=\"1\">"
         "<DATA_OBJECT type=\"PLAYER\"/>"
         "<ARTICLE id=\"1\" injury=\"1\"><SUBJECT>old one</SUBJECT><REPLY>yes</REPLY></ARTICLE>"
         "<ARTICLE id=\"2\"><TEXT>kept</TEXT></ARTICLE>"
         "</STORYLINE></S>");
    EXPECT_EQ(engine.new_storylines, 1);
    EXPECT_EQ(engine.new_articles, 2);
    STORYLINE &first = only_storyline();
    // These values stand for a storyline that has already been played. After the second read the
    // counters and the start date are cleared, but has_errors and the article's message mode stay.
    first.usage_count = 7;
    first.injury_count = 2;
    first.last_start_date.set_date(CALENDAR_MONTH(5), CALENDAR_YEAR(2031), CALENDAR_DAY(2));
    first.has_errors = true;
    first.articles.get(0)->message_mode = ARTICLE_PERSONAL_MESSAGE;

    read("<S><STORYLINE id=\"m\" random_frequency=\"90\">"
         "<DATA_OBJECT type=\"TEAM\"/><DATA_OBJECT type=\"LEAGUE\"/>"
         "<ARTICLE id=\"1\" previous_ids=\"2\" wait_days_min=\"4\" in_game_message=\"0\">"
         "<SUBJECT>new one</SUBJECT><REPLY>no</REPLY></ARTICLE>"
         "<ARTICLE id=\"3\"><TEXT>added</TEXT></ARTICLE>"
         "</STORYLINE></S>");
    STORYLINE &merged = only_storyline();
    // The merge updates the same object, so pointers to the storyline remain valid.
    EXPECT_EQ(&merged, &first);
    // The second reading leaves out the trigger events and the condition, and they are removed:
    // storyline attributes are replaced as a set and not added to.
    EXPECT_FALSE(merged.trigger_events.has_value());
    EXPECT_EQ(merged.random_frequency, 90);
    EXPECT_TRUE(merged.conditions.empty());
    ASSERT_EQ(merged.data_objects.size(), 2u);
    EXPECT_EQ(merged.data_objects[0].type, STORYLINE_DATA_OBJECT_TYPE::TEAM);
    ASSERT_EQ(merged.articles.count(), 3);
    const STORYLINE_ARTICLE &updated = *merged.articles.get(0);
    EXPECT_STREQ(updated.subject.c_str(), "new one");
    EXPECT_EQ(updated.previous_ids, (std::vector<int32_t>{2}));
    EXPECT_EQ(updated.wait_days_min, 4);
    // The injury from the first reading is not repeated in the second, so the consequences are
    // gone.
    EXPECT_FALSE(updated.consequences);
    EXPECT_EQ(updated.message_mode, ARTICLE_PERSONAL_MESSAGE);   // the reply and the mode stay
    EXPECT_STREQ(updated.reply_text.c_str(), "yes");
    // Article 2 is missing from the second reading and still stays, so a merge never drops an
    // article by leaving it out.
    EXPECT_STREQ(merged.articles.get(1)->text.c_str(), "kept");
    EXPECT_STREQ(merged.articles.get(2)->text.c_str(), "added");
    EXPECT_EQ(merged.usage_count, 0u);
    EXPECT_EQ(merged.injury_count, 0u);
    EXPECT_FALSE(merged.last_start_date.is_set());
    EXPECT_TRUE(merged.has_errors);
    EXPECT_EQ(engine.replaced_storylines, 1);
    EXPECT_EQ(engine.replaced_articles, 1);
    // The first reading added two articles and the second only article 3. Article 1 counts as
    // replaced.
    EXPECT_EQ(engine.new_articles, 3);
    EXPECT_EQ(engine.new_storylines, 1);
}

TEST_F(StorylineParser, MalformedDocumentsShowTheirErrorAndKeepWhatWasCompleted)
{
    const std::string done = "<STORYLINE id=\"done\"><ARTICLE id=\"1\"/></STORYLINE>";
    // The four faults are a text that ends too early, an undefined entity, an unknown encoding and
    // a wrong end tag.
    const std::string documents[] = {
        "<S>" + done + "<STORYLINE id=\"open\"><ARTICLE id=\"2\">",
        "<S>" + done + "<STORYLINE id=\"bad\">&nope;</STORYLINE></S>",
        "<?xml version=\"1.0\" encoding=\"no-such-encoding\"?><S>" + done + "</S>",
        "<S>" + done + "\n<STORYLINE id=\"x\"></ARTICLE></S>",
    };
    for (const std::string &document : documents) {
        engine.storylines.clear();
        question_boxes.clear();
        read(document, false);
        ASSERT_EQ(question_boxes.size(), 1u) << document;
        EXPECT_EQ(question_boxes[0].rfind("XML parsing error|", 0), 0u) << question_boxes[0];
        EXPECT_NE(question_boxes[0].find(" at line "), std::string::npos) << question_boxes[0];
        // The unknown encoding stops the parser at the declaration, before any storyline. In the
        // other three "done" is complete by then and is kept, while the storyline that was still
        // open is not.
        const bool before_error = document.find("encoding") == std::string::npos;
        EXPECT_EQ(engine.storylines.count(), before_error ? 1 : 0) << document;
        if (before_error) {
            EXPECT_STREQ(engine.storylines.get(0)->id.c_str(), "done");
        }
    }
    EXPECT_NE(question_boxes[0].find("mismatched tag at line 2 \n\nARTICLE></S>"), std::string::npos) << question_boxes[0];
}

TEST(XmlParseError, TextGivesMessageLineAndContextCutTo1023Characters)
{
    EXPECT_EQ(format_xml_parse_error("not well-formed", "<a>", 12), "not well-formed at line 12 \n\n<a>");
    const std::string long_context(3000, 'x');
    const std::string text = format_xml_parse_error("mismatched tag", long_context.c_str(), 3);
    // The message and line number come first, so the cut to 1023 characters takes only the end of
    // the context.
    EXPECT_EQ(text.size(), 1023u);
    EXPECT_EQ(text.rfind("mismatched tag at line 3 \n\nxxx", 0), 0u);
}

TEST(StorylineAttributeInteger, ConvertsLikeADecimalReaderHeldToInt32)
{
    struct CASE {
        const char *text;
        int32_t value;
    };
    // Leading white space and one sign are accepted and reading ends at the first other character,
    // so "\t 5 6" gives 5. Text without leading digits gives 0, and values too large for 32 bits
    // stop at the nearest limit instead of wrapping.
    const CASE cases[] = {{"42", 42},         {"  -17abc", -17},          {"+8", 8},
                          {"x9", 0},          {"", 0},                    {"-", 0},
                          {"99999999999", INT32_MAX}, {"-99999999999", INT32_MIN}, {"\t 5 6", 5}};
    for (const CASE &c : cases)
        EXPECT_EQ(storyline_attribute_integer(c.text), c.value) << c.text;
    // A null text counts as 0, the same as an empty one.
    EXPECT_EQ(storyline_attribute_integer(nullptr), 0);
}

}  // namespace
