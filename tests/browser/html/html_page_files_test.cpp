// html_page_files_test.cpp - pages read from files: a missing page, linked
// style sheets, and the folders a page may and may not reach.
#include "browser/html/html_parser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/app_state.h"
#include "browser/html/page_folders.h"
#include "model/world/database.h"
#include "support/file_contents.h"
#include "support/parser_fixture.h"
#include "support/report_templates.h"

namespace {

namespace fs = std::filesystem;

// The tests here parse by folder and file name, so links and pictures are resolved against a real
// folder on disk. The helpers write a page, parse it and look through the boxes that the parse
// showed.
class HtmlPageFilesTest : public ParserFixture {
protected:
    // A folder of the help tree, which the browser may read.
    FOLDER help_folder(const char *below = nullptr)
    {
        // The helper returns a value, and the ASSERT macros of gtest work only in functions
        // returning void, so a failed path is reported here without ending the test.
        FOLDER folder;
        // Null gives the help folder itself, and "pages" gives $MYCUSTDATA/help/pages.
        const std::string path = std::string("$MYCUSTDATA/help") + (below ? std::string("/") + below : "");
        EXPECT_TRUE(folder.set_path(path.c_str(), true));
        return folder;
    }
    void write_page(const FOLDER &folder, const char *name, const std::string &text)
    {
        write_file_text(folder.native_path(name), text);
    }
    bool parse_page(const FOLDER &folder, const char *name)
    {
        // The pending log keeps the lines of earlier parses. Its length taken before the parse
        // lets substr cut out this parse's lines alone, which relies on the log not shrinking
        // meanwhile.
        const auto before = static_cast<size_t>(get_pending_log_text().length());
        parser.reset();
        const bool parsed = parser.parse(folder, name);
        logged = std::string(get_pending_log_text().c_str()).substr(before);
        return parsed;
    }
    bool saw_box(const std::string &text) const
    {
        // The whole text of a box must be equal; a part of it is not enough.
        for (const std::string &box : boxes())
            if (box == text)
                return true;
        return false;
    }
};

TEST_F(HtmlPageFilesTest, AMissingPageWithoutALeagueIsAnError)
{
    EXPECT_FALSE(parse_page(help_folder(), "missing.html"));
    EXPECT_TRUE(saw_box("HTML_PARSER::parse - cannot open source file missing.html"));
    EXPECT_EQ(parser.document(), nullptr);
}

TEST_F(HtmlPageFilesTest, AMissingPageOfALeagueShowsTheNotFoundPageOfItsKind)
{
    REPORT_TEMPLATES_SCOPE templates;
    report_templates::install_shipped_templates();
    DATABASE league("test.lg");
    app_state.database = &league;

    FOLDER reports;
    ASSERT_TRUE(reports.set_path("$SAVEDGAMES/test.lg/news/html/players", true));
    // player_7.html is not written by this test, yet the parse succeeds, because the not-found
    // page is read in its place.
    EXPECT_TRUE(parse_page(reports, "player_7.html"));
    EXPECT_NE(parser.document(), nullptr);
    EXPECT_TRUE(parser.folder().file_exists("file_not_found.html"));
    EXPECT_NE(std::string(parser.folder().path()).find("test.lg/news/html/temp"), std::string::npos);

    EXPECT_TRUE(parse_page(help_folder(), "topic_3.html"));
    EXPECT_NE(parser.document(), nullptr);
    EXPECT_TRUE(parser.folder().same_path(help_folder("temp")));
    EXPECT_TRUE(parser.folder().file_exists("file_not_found.html"));
    // The league is a local of this test, so the global pointer to it is cleared before it goes
    // out of scope.
    app_state.database = nullptr;
}

TEST_F(HtmlPageFilesTest, APageCutShortGivesTheTreeReadSoFar)
{
    const FOLDER folder = help_folder("pages");
    // The three leading bytes are the UTF-8 byte order mark, which must leave no text in the tree.
    write_page(folder, "cut.html", "\xEF\xBB\xBF<html><body><p>one</p><table><tr><td>tw");
    EXPECT_TRUE(parse_page(folder, "cut.html"));
    // The closed p ends its text with a line break. The td was still open at the end of the page
    // and keeps "tw" as it was read.
    EXPECT_EQ(parser_fixture::describe_tree(parser.body), "body(p(span'one\n'),table(tr(td(span'tw'))))");
}

TEST_F(HtmlPageFilesTest, ALinkedSheetIsReadThroughARootOrDotsOnly)
{
    const FOLDER pages = help_folder("pages");
    // Each sheet gives td its own colour, so the colour of the resulting rule tells which file was
    // read.
    write_page(help_folder(), "styles.css", "/* a { color: #ff0000 } */ td { color: #00ff00 }");
    write_page(pages, "styles.css", "td { color: #0000ff }");
    write_page(pages, "bare.html",
               "<html><head><link rel=\"stylesheet\" href=\"styles.css\"></head><body></body></html>");
    write_page(pages, "dots.html",
               "<html><head><link rel=\"stylesheet\" href=\"../styles.css\"></head><body></body></html>");

    EXPECT_TRUE(parse_page(pages, "bare.html"));
    // A styles.css does lie beside this page, so the empty list shows that the bare name was not
    // looked up there.
    EXPECT_TRUE(html_style_list.empty()) << "a bare name has no folder part";

    EXPECT_TRUE(parse_page(pages, "dots.html"));
    ASSERT_EQ(html_style_list.size(), 1u) << "the commented rule is gone";
    EXPECT_EQ(html_style_list[0]->colour, 0xFF00FF00u);

    // The first sheet read stays until the list is cleared.
    write_page(help_folder(), "styles.css", "th { color: #000001 }");
    // parse_page resets the parser first, so the td rule surviving here shows that the list
    // outlives the reset.
    EXPECT_TRUE(parse_page(pages, "dots.html"));
    EXPECT_EQ(html_style_list[0]->selector->element, "td");
}

TEST_F(HtmlPageFilesTest, APageReachesNoFolderOutsideTheRootsAndCreatesNone)
{
    const FOLDER pages = help_folder("pages");
    FOLDER outside;
    ASSERT_TRUE(outside.set_path("$MYCUSTDATA/elsewhere", true));
    // The sheet outside really exists. The empty rule list below therefore comes from its folder
    // being refused, not from a file that cannot be found.
    write_page(outside, "styles.css", "td { color: #ff0000 }");
    // The page tries three ways out: a linked sheet, a picture in a rule and a picture in an
    // attribute.
    write_page(pages, "out.html",
               "<html><head><link rel=\"stylesheet\" href=\"../../elsewhere/styles.css\">"
               "<style>td { background-image: url(../../../../x/y/z.png) }</style></head>"
               "<body background=\"../../../../../q/r.png\"><table><tr><td>x</td></tr></table></body></html>");
    EXPECT_TRUE(parse_page(pages, "out.html"));
    EXPECT_TRUE(html_style_list.empty());
    EXPECT_FALSE(parser.body->style->has_background_picture);
    // The path runs from the body through table and tr to the td that the rule matches.
    const HTML_STYLE &cell = *parser.body->children[0]->children[0]->children[0]->style;
    EXPECT_FALSE(cell.has_background_picture);
    // Both paths lead from the page's folder to the home folder, then down.
    for (const char *made : {"x", "q"})
        EXPECT_FALSE(fs::exists(fs::path(home.path()) / made)) << made;

    // A symbolic link out of the tree counts where it leads.
    fs::create_directory_symlink(outside.native_path(), help_folder().native_path("escape"));
    // By its spelling this path stays inside the help folder; only following the link shows that
    // it ends in elsewhere.
    write_page(pages, "link.html",
               "<html><head><link rel=\"stylesheet\" href=\"../escape/styles.css\"></head><body></body></html>");
    EXPECT_TRUE(parse_page(pages, "link.html"));
    EXPECT_TRUE(html_style_list.empty());
}

TEST_F(HtmlPageFilesTest, APictureInsideTheRootsIsKept)
{
    const FOLDER pages = help_folder("pages");
    // The call is made for the folder alone. No bg.png is written, so the picture is kept without
    // its file being there.
    help_folder("images");
    write_page(pages, "in.html", "<html><body background=\"../images/bg.png\"></body></html>");
    EXPECT_TRUE(parse_page(pages, "in.html"));
    EXPECT_TRUE(parser.body->style->has_background_picture);
    // The address is split: the file name goes to background_picture and the directory to the
    // style's own folder.
    EXPECT_EQ(parser.body->style->background_picture, "bg.png");
    ASSERT_TRUE(parser.body->style->folder);
    EXPECT_TRUE(parser.body->style->folder->same_path(help_folder("images")));

    // The "background" shorthand reads its colour, picture and repeat in any order.
    struct SHORTHAND {
        const char *value;
        uint32_t colour;
        const char *picture;   // "" for none
        bool repeat_x, repeat_y;
    };
    // A part that is left out falls back: no colour leaves it unset, no repeat word means both
    // directions. The picture outside the roots is dropped, but the colour after it is still read.
    const SHORTHAND forms[] = {
        {"#e9ecef url(\"../images/ruv_bg.jpg\") repeat-x top left", 0xFFE9ECEFu, "ruv_bg.jpg", true, false},
        {"url('../images/a.png') no-repeat #010203", 0xFF010203u, "a.png", false, false},
        {"#23344d", 0xFF23344Du, "", true, true},
        {"repeat-y url(../images/b.png)", HTML_COLOUR_UNSET, "b.png", false, true},
        {"none #ffffff", 0xFFFFFFFFu, "", true, true},
        {"url(../../../../x/y.png) #000001", 0xFF000001u, "", true, true},
        {"center bottom", HTML_COLOUR_UNSET, "", true, true},
    };
    for (const SHORTHAND &form : forms) {
        SCOPED_TRACE(form.value);
        HTML_STYLE style(HTML_NODE_TYPE::TD);
        // The first declaration names another picture, so the forms with an empty picture also
        // check that nothing of it remains after the shorthand.
        style.apply_declarations(("background-image: url(old.png); background: " + std::string(form.value)).c_str(),
                                 pages);
        EXPECT_EQ(style.background_colour, form.colour);
        EXPECT_EQ(style.background_picture, form.picture);
        EXPECT_EQ(style.has_background_picture, *form.picture != '\0');
        EXPECT_EQ(style.repeat_x, form.repeat_x);
        EXPECT_EQ(style.repeat_y, form.repeat_y);
    }
}

}   // namespace
