// page_encoding_test.cpp - a page's text leaves in UTF-8, every character
// of the game's 8-bit text kept, and says UTF-8 whatever its template said.
#include "reports/engine/page_encoding.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/text_encoding.h"

namespace {

TEST(PageEncoding, EveryCharacterOfTheGamesTextComesBackFromThePage)
{
    std::string every;
    for (int byte = 2; byte < 256; ++byte)   // 0 ends a text, 1 opens a run
        every += static_cast<char>(byte);
    const std::string page = page_file_text(every);
    for (size_t at = 0; at < page.size();)
        ASSERT_GE(decode_utf8(page, &at), 0) << "at byte " << at;
    EXPECT_EQ(internal_from_utf8(page), every);
    EXPECT_EQ(page_file_text("Maga\xF1" "a \xBD"), "Maga\xC3\xB1" "a \xC2\xBD");
}

TEST(PageEncoding, TheOldDeclarationsBecomeUtf8)
{
    const struct {
        const char *page;
        const char *written;
    } cases[] = {
        {"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=ISO-8859-1\">",
         "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">"},
        {"<meta charset=\"windows-1252\">", "<meta charset=\"utf-8\">"},
        {"<META CHARSET='Latin1'>", "<META CHARSET='utf-8'>"},
        {"<meta charset=utf-8>", "<meta charset=utf-8>"},
        {"<meta charset=iso-8859-15>", "<meta charset=iso-8859-15>"},   // not ours to judge
        {"charset=", "charset="},
        {"the charset=cp1252", "the charset=utf-8"},
        // The word's own value is never read as a second declaration.
        {"charset=charset=latin1", "charset=charset=latin1"},
        {"a=1 CharSet=\"cp1252\" b=2;charset=latin1=", "a=1 CharSet=\"utf-8\" b=2;charset=utf-8="},
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.page);
        EXPECT_EQ(page_file_text(entry.page), entry.written);
        EXPECT_EQ(page_file_text_is_internal(entry.page), std::string(entry.page) == entry.written);
    }
}

// A declaration is found wherever it lies against the sweep's lanes and
// their groups, behind another "t=" or not, and a page with any byte to
// convert is never written as it stands.
TEST(PageEncoding, APageIsWrittenAsItStandsOnlyWhenNothingChanges)
{
    const std::string declaration = "charset=latin1";
    for (const char *sign : {"x=", "alt=x "}) {
        for (size_t before = 0; before < 150; ++before) {
            SCOPED_TRACE(std::string(sign) + " after " + std::to_string(before));
            const std::string filler(before, 't');
            const std::string page = filler + sign + declaration + " t=1";
            EXPECT_EQ(page_file_text(page), filler + sign + "charset=utf-8 t=1");
            EXPECT_FALSE(page_file_text_is_internal(page));
            EXPECT_TRUE(page_file_text_is_internal(filler + sign + "charset=utf-8 t=1"));
        }
    }
    EXPECT_TRUE(page_file_text_is_internal(""));
    EXPECT_FALSE(page_file_text_is_internal("plain text and Maga\xF1" "a"));
}

}   // namespace
