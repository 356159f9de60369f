// manual_builder_test.cpp - the help pages joined into manual.html: the
// table of contents' used lines, each template cleaned of its own heading,
// footer and page links, the same bytes on every run, and nothing written
// without a table of contents.
#include "pages/info/developer_batches.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/folder.h"
#include "support/file_contents.h"
#include "support/test_home.h"

namespace {

namespace fs = std::filesystem;

class ManualBuilderTest : public TestHomeFixture {
protected:
    void SetUp() override
    {
        base = home.path() + "/manual_case";
        fs::create_directories(base + "/templates");
        fs::create_directories(base + "/pdf");
        ASSERT_TRUE(templates.set_from_existing_path((base + "/templates").c_str()));
        ASSERT_TRUE(manual.set_from_existing_path((base + "/pdf").c_str()));
    }
    void write_template(const std::string &name, const std::string &text)
    {
        write_file_text(base + "/templates/" + name + ".tpl", text);
    }
    // The text the manual holds for a page, between its two comments.
    static std::string section(const std::string &manual_text, const std::string &name)
    {
        const std::string open = "<!-- " + name + ".tpl -->\n";
        const std::string close = "\n<!-- end of " + name + ".tpl -->";
        const size_t start = manual_text.find(open);
        const size_t end = manual_text.find(close);
        if (start == std::string::npos || end == std::string::npos)
            return "<missing>";
        return manual_text.substr(start + open.size(), end - start - open.size());
    }
    std::string base;
    FOLDER templates, manual;
};

TEST_F(ManualBuilderTest, EachUsedLineGetsItsHeadingAndItsCleanedTemplate)
{
    struct CASE {
        const char *name;
        const char *template_text;   // null: no template file
        const char *manual_text;
    };
    const CASE cases[] = {
        {"heading_first", "  <h2>Trades</h2><p>Offer players.</p>\n", "<p>Offer players.</p>"},
        {"heading_inside", "<p>Intro</p><h2>Trades</h2><p>More</p>", "<p>Intro</p><h2>Trades</h2><p>More</p>"},
        {"footer_inside", "<p>Body</p>Previous page: <a>x</a> Next page: <a>y</a>", "<p>Body</p>"},
        {"footer_first", "Next page: the start", "Next page: the start"},
        {"links", "See <a href=\"../help/trades.html\">trades</a> and <a href=\"../help/draft.html\">draft</a>.",
         "See <a href=\"#trades\">trades</a> and <a href=\"#draft\">draft</a>."},
        {"lines", "first\r\nsecond\n", "firstsecond"},
        {"images", "<img src=\"images/park.png\">", "<img src=\"../../../data/help/images/park.png\">"},
        {"only_heading", "<h1>Title</h1>", ""},
        {"missing", nullptr, ""},
    };
    std::string toc;
    for (const CASE &c : cases) {
        toc += std::string("2\t") + c.name + "\tTitle of " + c.name + "\tx\t7\n";
        if (c.template_text)
            write_template(c.name, c.template_text);
    }
    // Lines with four or six fields, commas only or nothing are skipped.
    toc += "2\tfour_fields\tFour\tx\n2\tsix_fields\tSix\tx\t7\ty\n2,commas,Commas,x,7\n\n";
    for (const char *skipped : {"four_fields", "six_fields", "commas"})
        write_template(skipped, "skipped");
    write_file_text(base + "/pdf/toc.csv", toc);

    ASSERT_TRUE(build_help_manual(templates, manual));
    const std::string first = file_text(base + "/pdf/manual.html");
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(section(first, c.name), c.manual_text);
        const std::string heading =
            std::string("\n\n<a name=\"") + c.name + "\"><h2>Title of " + c.name + "</h2></a>\n\n<!-- " + c.name;
        EXPECT_NE(first.find(heading), std::string::npos);
    }
    EXPECT_NE(first.find("<!-- end of lines.tpl -->\n</i></b>"), std::string::npos);
    for (const char *skipped : {"four_fields", "six_fields", "commas"})
        EXPECT_EQ(first.find(skipped), std::string::npos) << skipped;

    // A second run gives the same bytes, the old file replaced.
    ASSERT_TRUE(build_help_manual(templates, manual));
    EXPECT_EQ(file_text(base + "/pdf/manual.html"), first);

    // An HTML5 parser reads it whole.
    const std::string check = std::string("/usr/bin/python3 -c \"import html5lib,sys; "
                                          "html5lib.HTMLParser(strict=False).parse(open(sys.argv[1],'rb')); "
                                          "print('parsed')\" '")
                              + base + "/pdf/manual.html' > '" + base + "/parsed.txt' 2>&1";
    ASSERT_EQ(std::system(check.c_str()), 0) << file_text(base + "/parsed.txt");
    EXPECT_EQ(file_text(base + "/parsed.txt"), "parsed\n");
}

TEST_F(ManualBuilderTest, WithoutATableOfContentsNothingIsWritten)
{
    write_file_text(base + "/pdf/manual.html", "the last manual");
    EXPECT_FALSE(build_help_manual(templates, manual));
    EXPECT_EQ(file_text(base + "/pdf/manual.html"), "the last manual");
    // The game's own folders: manual/tools/pdf beside the custom data
    // folder is missing here, so nothing is made.
    EXPECT_FALSE(build_help_manual());
}

}  // namespace
