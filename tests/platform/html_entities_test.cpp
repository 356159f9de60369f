// html_entities_test.cpp - escaped text appended to a string reads as the
// string class's own escape, plain runs and entities in their places.
#include "platform/html_entities.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/vond_string.h"

TEST(HtmlEntities, AppendedTextReadsAsTheStringsOwnEscape)
{
    // Entities first, last, side by side and alone, so that a plain run cut
    // short or carried past an entity shows.
    const char *const texts[] = {"", "plain", "&", "&tail", "head&", "<b>", "O'Neil & Co", "\"\"", "50%", "a<>b"};
    for (const char *text : texts) {
        SCOPED_TRACE(text);
        VOND_STRING escaped(text);
        escaped.escape_html();
        std::string out = "kept:";
        append_html_escaped(&out, text);
        EXPECT_EQ(out, std::string("kept:") + escaped.c_str());
    }
    std::string out;
    append_html_escaped(&out, "x<y & 'z'");
    EXPECT_EQ(out, "x&lt;y &amp; &#39;z&#39;");
}
