// xml_parser_test.cpp - readers see the program's own text, errors arrive with
// their line, and files are read in chunks without losing track of lines.
#include "platform/xml_parser.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/folder.h"
#include "support/headless_platform.h"
#include "support/test_home.h"

namespace {

struct SEEN_ERROR {
    std::string message;
    std::string context;
    int32_t line;
};

// Records every callback, joining the pieces of character data.
class RECORDING_PARSER : public XML_PARSER {
public:
    std::vector<std::string> starts;
    std::vector<std::vector<std::string>> attributes;
    std::vector<std::string> ends;
    std::string text;
    std::vector<SEEN_ERROR> errors;

    void start_tag(const char *name, const char **list) override
    {
        starts.emplace_back(name);
        attributes.emplace_back();
        for (int i = 0; list[i]; ++i)
            attributes.back().emplace_back(list[i]);
    }
    void end_tag(const char *name) override { ends.emplace_back(name); }
    void character_data(const char *piece, int32_t length) override { text.append(piece, length); }
    void parse_error(const char *message, const char *context, int32_t line) override
    {
        errors.push_back({message, context, line});
    }

    bool parse(const std::string &document) { return parse_text(document.data(), static_cast<int32_t>(document.size())); }
};

}  // namespace

TEST(XmlParser, TextsArriveInTheProgramsEncoding)
{
    const struct {
        const char *utf8;
        const char *internal;
    } cases[] = {
        {"caf\xC3\xA9", "caf\xE9"},
        {"a\xE4\xB8\xAD" "b", "a\x01,4E2D\x01" "b"},
        {"a\xE4\xB8\xAD\xE4\xB8\xAE", "a\x01,4E2D,4E2E\x01"},   // a run is closed at the end
        {"\xE2\x82\xAC 5", "\x80 5"},                           // the euro has a byte of its own
        {"x\xF0\x9F\x98\x80y", "x?y"},                          // above U+FFFF
        {"&lt;&amp;&#233;", "<&\xE9"},
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.internal);
        RECORDING_PARSER in_text;
        ASSERT_TRUE(in_text.parse(std::string("<r>") + entry.utf8 + "</r>"));
        EXPECT_EQ(in_text.text, entry.internal);
        RECORDING_PARSER in_attribute;
        ASSERT_TRUE(in_attribute.parse(std::string("<r v=\"") + entry.utf8 + "\"/>"));
        ASSERT_EQ(in_attribute.attributes.size(), 1u);
        EXPECT_EQ(in_attribute.attributes[0], (std::vector<std::string>{"v", entry.internal}));
    }
}

TEST(XmlParser, EveryAttributeArrivesWholeAndConverted)
{
    std::string document = "<r";
    for (int i = 0; i < 25; ++i)
        document += " a" + std::to_string(i) + "=\"\xC3\xA9" + std::to_string(i) + "\"";
    const std::string long_value(2000, 'x');
    document += " long=\"" + long_value + "\"/>";
    RECORDING_PARSER parser;
    ASSERT_TRUE(parser.parse(document));
    ASSERT_EQ(parser.attributes.size(), 1u);
    const std::vector<std::string> &list = parser.attributes[0];
    ASSERT_EQ(list.size(), 52u);
    for (int i = 0; i < 25; ++i)
        EXPECT_EQ(list[2 * i + 1], "\xE9" + std::to_string(i));
    EXPECT_EQ(list[51], long_value);
}

TEST(XmlParser, ErrorsCarryLineContextAndColumn)
{
    RECORDING_PARSER parser;
    EXPECT_FALSE(parser.parse("<a>\n<b>text\n  <c></b>\n</a>"));
    ASSERT_EQ(parser.errors.size(), 1u);
    EXPECT_EQ(parser.errors[0].message, "mismatched tag");
    EXPECT_EQ(parser.errors[0].line, 3);
    EXPECT_EQ(parser.errors[0].context, "b>\n</a>");   // expat stops on the name
    EXPECT_EQ(parser.error_line(), 3);
    EXPECT_EQ(parser.error_column(), 8);
    EXPECT_EQ(parser.error_line_text(), "  <c></b>");
}

TEST(XmlParser, MissingLastEndTagsAreAccepted)
{
    RECORDING_PARSER parser;
    EXPECT_TRUE(parser.parse("<a><b x=\"1\">hello</b>"));
    EXPECT_TRUE(parser.errors.empty());
    EXPECT_EQ(parser.starts, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(parser.ends, (std::vector<std::string>{"b"}));
    EXPECT_TRUE(RECORDING_PARSER().parse_text("", 0));
}

TEST_F(TestHomeFixture, XmlFilesAreReadInChunks)
{
    // Big enough for several chunks; the fault sits in the last one, so its
    // line and context must count across chunk borders.
    std::string document = "<list>\n";
    int lines = 1;
    while (document.size() < 3 * XML_PARSER::CHUNK_SIZE) {
        document += "<item n=\"" + std::to_string(lines) + "\">caf\xC3\xA9</item>\n";
        ++lines;
    }
    document += "<bad attr=oops/>\n</list>\n";
    FOLDER folder("$MYCUSTDATA");
    FILE *file = folder.open_file("wb", "big.xml");
    ASSERT_NE(file, nullptr);
    fwrite(document.data(), 1, document.size(), file);
    fclose(file);

    RECORDING_PARSER parser;
    EXPECT_FALSE(parser.parse_file(folder, "big.xml"));
    EXPECT_EQ(parser.starts.size(), static_cast<size_t>(lines));
    ASSERT_EQ(parser.errors.size(), 1u);
    EXPECT_EQ(parser.errors[0].line, lines + 1);
    EXPECT_EQ(parser.errors[0].context, "oops/>\n</list>\n");
    EXPECT_EQ(parser.error_line_text(), "<bad attr=oops/>");

    RECORDING_PARSER missing;
    EXPECT_FALSE(missing.parse_file(folder, "none.xml"));
    EXPECT_TRUE(missing.errors.empty());
}

TEST(XmlParser, DefaultErrorShowsTheBoxAndFailsTheParse)
{
    HEADLESS_BACKEND *backend = install_headless_platform();
    XML_PARSER parser;
    const std::string document = "<a><b></a>";
    EXPECT_FALSE(parser.parse_text(document.data(), static_cast<int32_t>(document.size())));
    ASSERT_EQ(backend->message_boxes().size(), 1u);
    EXPECT_EQ(backend->message_boxes()[0].title_utf8, "XML parsing error");
    EXPECT_EQ(backend->message_boxes()[0].text_utf8, "mismatched tag at line 1 \n\na>");
    EXPECT_EQ(parser.error_line(), 1);
}
