// box_score_recap_test.cpp - a recap read back from its box score page as
// it was typed, and replaced without touching the rest of the page.
#include "reports/engine/box_score_recap.h"

#include <gtest/gtest.h>

#include <string>

#include "box_score_fixture.h"
#include "platform/file_ops.h"
#include "platform/vond_string.h"
#include "reports/engine/box_score_page.h"
#include "support/file_faults.h"

namespace {

// Sets up one game with an arm for both sides and one visible home batter. Tests first write the
// page from made, then go through the recap reader and writer by game id, and finally compare the
// stored page text.
class BoxScoreRecap : public BoxScoreFixture {
protected:
    BoxScoreRecap()
    {
        pitcher(VISITOR, "Vic", "Arm");
        pitcher(HOME, "Hal", "Arm");
        hud = &batter(HOME, 0, "Hud", "Bat");
    }

    std::string write_page()
    {
        EXPECT_TRUE(write_boxscores(page_name().c_str(), *database.box_scores_folder, made.get()));
        return page_text();
    }

    // What the recap editor reads back: subject and text.
    std::pair<std::string, std::string> read_back()
    {
        // Both outputs start out stale, so a reader that returns true without filling them shows
        // up in the comparison.
        VOND_STRING subject("stale");
        VOND_STRING text("stale");
        EXPECT_TRUE(read_recap_from_box_score(game->game_id, &subject, &text));
        return {subject.c_str(), text.c_str()};
    }

    // The page with its recap section cut out, for comparing the rest.
    static std::string outside_recap(const std::string &page)
    {
        // The cut begins after the start marker and ends before the end marker, so both markers
        // stay in the compared text. It uses the first end marker found: a raw one inside the
        // recap would leave recap text in the result. A page with no end marker makes substr
        // throw.
        const size_t start = page.find("<!--RECAP_START-->") + std::string("<!--RECAP_START-->").size();
        const size_t end = page.find("<!--RECAP_END-->");
        return page.substr(0, start) + page.substr(end);
    }

    // The recap editor's HTML: the typed text escaped.
    static std::string escaped(const char *typed)
    {
        VOND_STRING text(typed);
        text.escape_html();
        return text.c_str();
    }

    // Kept because the link check needs his player_id.
    PLAYER *hud = nullptr;
};

}   // namespace

TEST_F(BoxScoreRecap, AWrittenRecapReadsBackAsTyped)
{
    made->recap_title.set("Bat & Arm");
    made->recap_text.set("Hud Bat won it in February.\n\nThe library cheered.");
    const std::string page = write_page();
    // On the page two line feeds become two breaks and the batter's name becomes a link to his
    // player page. Reading back has to undo both.
    EXPECT_NE(page.find("February.<br><br>The library"), std::string::npos);
    EXPECT_NE(page.find("player_" + std::to_string(hud->player_id) + ".html\">Hud Bat</a>"), std::string::npos);
    const auto [subject, text] = read_back();
    EXPECT_EQ(subject, "Bat & Arm");
    EXPECT_EQ(text, "Hud Bat won it in February.\n\nThe library cheered.");
}

TEST_F(BoxScoreRecap, AReplacedRecapLeavesTheRestOfThePageAsItWas)
{
    // The starting page has a recap section with nothing typed in it. The loop keeps writing to
    // the same page, so from the second pass on it replaces a real recap, not just an empty one.
    const std::string before = write_page();
    const char *typed[] = {"a < b & c", "Two\nlines", "No <!--RECAP_END--> here", "\"quoted\" 'single' 50%"};
    for (const char *text : typed) {
        SCOPED_TRACE(text);
        // The text goes in already escaped, as the editor sends it, while the subject goes in raw
        // and must still read back with its angle brackets.
        ASSERT_TRUE(write_recap_into_box_scores(game->game_id, "Sub <j>", escaped(text).c_str()));
        const std::string page = page_text();
        EXPECT_EQ(outside_recap(page), outside_recap(before));
        for (const char *marker : {"<!--RECAP_START-->", "<!--RECAP_END-->", "<!--RECAP_TEXT_START-->",
                                   "<!--RECAP_TEXT_END-->", "<!--RECAP_SUBJECT_START-->"}) {
            // Exactly one copy of a marker may exist: the second search starts one character past
            // the first hit and must find nothing.
            const size_t first = page.find(marker);
            EXPECT_NE(first, std::string::npos) << marker;
            EXPECT_EQ(page.find(marker, first + 1), std::string::npos) << marker;
        }
        const auto [subject, read] = read_back();
        EXPECT_EQ(subject, "Sub <j>");
        EXPECT_EQ(read, text);
    }
    // Even the caller's raw comment cannot end the section early.
    ASSERT_TRUE(write_recap_into_box_scores(game->game_id, "", "x <!--RECAP_END--> y"));
    EXPECT_EQ(outside_recap(page_text()), outside_recap(before));
    // A link the editor added reads back as its name.
    ASSERT_TRUE(write_recap_into_box_scores(game->game_id, "", "<a href=\"../players/player_7.html\">Hud Bat</a> hit"));
    EXPECT_EQ(read_back().second, "Hud Bat hit");
}

TEST_F(BoxScoreRecap, TagsGoAndWhatIsNotATagStays)
{
    // Entities decode once, so "&amp;lt;" ends as "&lt;" and not as "<". An unclosed "<" is kept
    // with what follows it, but a lone ">" is dropped, which leaves the two blanks around it.
    // Entities the reader does not know stay as typed.
    const struct {
        const char *html;
        const char *text;
    } cases[] = {
        {"a<br>b<br><br>c", "a\nb\n\nc"},
        {"<b>bold</b> &amp; &lt;ok&gt; &#37;", "bold & <ok> %"},
        {"lone > sign", "lone  sign"},
        {"never <closed and more", "never <closed and more"},
        {"&amp;lt; stays one level", "&lt; stays one level"},
        {"&nbsp;&unknown;", "&nbsp;&unknown;"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.html);
        std::string subject;
        std::string text;
        // The parser needs only the subject and text markers; the outer recap markers are absent
        // here.
        parse_box_score_recap(std::string("<!--RECAP_SUBJECT_START-->S &amp; T<!--RECAP_SUBJECT_END-->"
                                          "<!--RECAP_TEXT_START-->")
                                  + row.html + "<!--RECAP_TEXT_END-->",
                              &subject, &text);
        EXPECT_EQ(subject, "S & T");
        EXPECT_EQ(text, row.text);
    }
    // Markers missing or in the wrong order give nothing; a subject after
    // the text's end is not read.
    const char *empty_cases[] = {
        "<!--RECAP_TEXT_START-->x",
        "<!--RECAP_TEXT_END--><!--RECAP_TEXT_START-->x",
        "<!--RECAP_TEXT_START--><!--RECAP_TEXT_END--><!--RECAP_SUBJECT_START-->s<!--RECAP_SUBJECT_END-->",
    };
    for (const char *page : empty_cases) {
        // Prefilled so that an empty result proves the parser cleared the strings, even when it
        // found nothing.
        std::string subject = "x";
        std::string text = "x";
        parse_box_score_recap(page, &subject, &text);
        EXPECT_EQ(subject, "") << page;
        EXPECT_EQ(text, "") << page;
    }
}

TEST_F(BoxScoreRecap, PagesWithoutMarkersOrWithoutAFile)
{
    VOND_STRING subject("x");
    VOND_STRING text("x");
    // No page has been written yet. The read fails but still empties both outputs, and the write
    // fails without creating a file.
    EXPECT_FALSE(read_recap_from_box_score(game->game_id, &subject, &text));
    EXPECT_STREQ(subject.c_str(), "");
    EXPECT_STREQ(text.c_str(), "");
    EXPECT_FALSE(write_recap_into_box_scores(game->game_id, "s", "t"));
    EXPECT_FALSE(database.box_scores_folder->file_exists(page_name().c_str()));

    // A page that exists but has no markers counts as success for both calls: the read gives empty
    // text and the write leaves the page as it was.
    write_file_text(database.box_scores_folder->native_path(page_name().c_str()), "<p>no recap here</p>");
    EXPECT_TRUE(read_recap_from_box_score(game->game_id, &subject, &text));
    EXPECT_STREQ(text.c_str(), "");
    EXPECT_TRUE(write_recap_into_box_scores(game->game_id, "s", "t"));
    EXPECT_EQ(page_text(), "<p>no recap here</p>");
}

TEST_F(BoxScoreRecap, AMissingRecapTemplateChangesNothing)
{
    const std::string before = write_page();
    report_templates::write_template_file("boxscores_recap.tpl", "");
    // write_page has already used the full template, so the clearing comes after the file is
    // emptied and before the next write.
    clear_templates();
    EXPECT_FALSE(write_recap_into_box_scores(game->game_id, "s", "t"));
    EXPECT_EQ(page_text(), before);
    // Fatal on a wrong count, because the next line indexes the first box.
    ASSERT_EQ(report_templates::boxes_seen.size(), 1u);
    EXPECT_EQ(report_templates::boxes_seen[0], "write_recap_into_box_scores - could not load template E_TEMPLATE_RECAP");
}

TEST_F(BoxScoreRecap, AFailedWriteLeavesTheOldPage)
{
    std::string before;
    // The first callback rebuilds the page with the old recap, the second does the write under
    // test and the third judges the outcome. before lives outside them so that the judge can
    // compare with what the setup stored.
    check_each_file_fault(
        [&] {
            before = write_page();
            ASSERT_TRUE(write_recap_into_box_scores(game->game_id, "Old", "old text"));
            before = page_text();
        },
        [&] { return write_recap_into_box_scores(game->game_id, "New", "new text"); },
        [&](bool ok, const FILE_FAULT &fault) {
            SCOPED_TRACE(describe_file_fault(fault));
            const auto [subject, text] = read_back();
            if (ok) {
                EXPECT_EQ(text, "new text");
            } else {
                // There is no middle state: a failed write must leave the old page identical, not
                // cut short or half replaced.
                EXPECT_EQ(page_text(), before);
            }
            std::vector<FOLDER_ITEM> files;
            list_folder_entries(*database.box_scores_folder, &files, false);
            // Only the page itself may be in the folder, so a leftover working file fails here,
            // after success and failure alike.
            EXPECT_EQ(files.size(), 1u);
        });
}
