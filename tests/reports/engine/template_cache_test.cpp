// template_cache_test.cpp - templates are read once while caching is on,
// for every page while it is off; the basic templates load together and a
// missing one leaves an empty stand-in that nobody frees by hand.
#include "reports/engine/template_cache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "platform/file_fault_seam.h"
#include "reports/engine/page_pieces.h"
#include "reports/engine/templates_engine.h"
#include "support/report_templates.h"
#include "support/test_home.h"

namespace {

using report_templates::boxes_seen;
using report_templates::install_shipped_templates;
using report_templates::write_template_file;

class TemplateCacheTest : public TestHomeFixture {
protected:
    REPORT_TEMPLATES_SCOPE scope;
};

// What a page writer does with templates: its own page template, the head
// section and the footer from the basic ones, then the release.
void write_a_page()
{
    // Reads page.tpl, so a test calling this must have written that template first.
    TEMPLATES_ENGINE *page = get_template("page.tpl");
    set_head_bits_token(page);
    page->set_token("FOOTER", TEMPLATES_ENGINE::load_template_from_cache(BT_PAGE_FOOTER)->get_template_text());
    // With caching off this release makes the next page read its files again; with caching on the
    // templates stay for it.
    release_page_templates();
}

// Counts the file opens made while run executes. Counting stops before the list is read, so opens
// made later do not enter the result. It takes a plain function pointer, so run can use no
// captured state.
int64_t files_opened_by(void (*run)())
{
    count_file_calls();
    run();
    disarm_file_fault_seam();
    const std::vector<FILE_CALL> &calls = file_calls_seen();
    return std::count(calls.begin(), calls.end(), FILE_CALL::OPEN);
}

}   // namespace

TEST_F(TemplateCacheTest, NamesDifferingInCaseShareOneTemplateWithItsValuesCleared)
{
    write_template_file("line.tpl", "<td>[%A]</td>");
    TEMPLATES_ENGINE *first = get_template("line.tpl");
    ASSERT_NE(first, nullptr);
    first->set_token("A", "x");
    // Asking again returns the same object with its tokens emptied, so a value set through the
    // first pointer is gone for whoever still holds it.
    TEMPLATES_ENGINE *second = get_template("LINE.TPL");
    EXPECT_EQ(second, first);
    EXPECT_STREQ(second->get_template_text(), "<td></td>");
    EXPECT_EQ(cached_template_count(), 1);
    EXPECT_EQ(get_template(nullptr), nullptr);
}

TEST_F(TemplateCacheTest, AnUnkeptTemplateIsAlwaysNewAndTheCallers)
{
    write_template_file("help.tpl", "help [%A]");
    TEMPLATES_ENGINE *kept = get_template("help.tpl");
    for (int i = 0; i < 2; ++i) {
        // The last argument turns keeping off. The object then belongs to the caller and has to be
        // freed, here by the unique_ptr and below through destroy; the kept one must not be freed
        // that way.
        std::unique_ptr<TEMPLATES_ENGINE> own(get_template("help.tpl", false, TEMPLATE_MODE_REPORT, true, false));
        ASSERT_TRUE(own);
        EXPECT_NE(own.get(), kept);
        EXPECT_STREQ(own->get_template_text(), "help ");
    }
    TEMPLATES_ENGINE::destroy(get_template("help.tpl", false));
    EXPECT_EQ(cached_template_count(), 1);
}

TEST_F(TemplateCacheTest, TheBasicTemplatesLoadTogetherAndAgainAfterAClear)
{
    install_shipped_templates();
    // One request loads the whole basic set, as the count right after it shows.
    TEMPLATES_ENGINE *bottom = TEMPLATES_ENGINE::load_template_from_cache(BT_PAGE_BOTTOM_LINE);
    ASSERT_EQ(basic_template_count(), BASIC_TEMPLATE_COUNT);
    EXPECT_EQ(bottom->name(), VOND_STRING("page_bottom_line.tpl"));
    bottom->set_token("VERSION", "#version#");
    EXPECT_EQ(TEMPLATES_ENGINE::load_template_from_cache(BT_PAGE_BOTTOM_LINE), bottom);
    // The second request cleared the value set above, so a version text cannot leak from one page
    // into the next.
    EXPECT_EQ(std::string(bottom->get_template_text()).find("#version#"), std::string::npos);
    EXPECT_EQ(TEMPLATES_ENGINE::load_template_from_cache(BASIC_TEMPLATE_COUNT), nullptr);
    EXPECT_EQ(TEMPLATES_ENGINE::load_template_from_cache(-1), nullptr);

    // From here on bottom must not be used: the templates are gone, and the next request loads a
    // new set.
    clear_templates();
    EXPECT_EQ(basic_template_count(), 0);
    EXPECT_EQ(cached_template_count(), 0);
    EXPECT_NE(TEMPLATES_ENGINE::load_template_from_cache(BT_HEAD_BITS), nullptr);
    EXPECT_EQ(basic_template_count(), BASIC_TEMPLATE_COUNT);
    EXPECT_TRUE(boxes_seen.empty());
}

TEST_F(TemplateCacheTest, AMissingBasicTemplateLeavesTheOnesBeforeItAndAnEmptyStandIn)
{
    install_shipped_templates();
    ASSERT_TRUE(report_templates::user_templates_folder().delete_file("page_footer.tpl"));
    EXPECT_FALSE(load_templates());
    // Loading goes in number order and stops at the first failure, so the count equals the number
    // of the missing template.
    EXPECT_EQ(basic_template_count(), BT_PAGE_FOOTER);
    EXPECT_EQ(boxes_seen.back(), "load_templates() - could not load template page_footer.tpl");

    EXPECT_NE(std::string(TEMPLATES_ENGINE::load_template_from_cache(BT_HEAD_BITS)->get_template_text()), "");
    TEMPLATES_ENGINE *stand_in = TEMPLATES_ENGINE::load_template_from_cache(BT_PAGE_BOTTOM_LINE);
    ASSERT_NE(stand_in, nullptr);
    EXPECT_STREQ(stand_in->get_template_text(), "");
    EXPECT_EQ(TEMPLATES_ENGINE::load_template_from_cache(BT_PAGE_FOOTER), stand_in);
    EXPECT_EQ(boxes_seen.back(), "TEMPLATES_ENGINE::load_template_from_cache - invalid number of elements in "
                                 "g_basic_templates");

    // Without any basic template the load is tried again, and fails again;
    // then it is remembered: no page after it tries or tells again.
    clear_templates();
    boxes_seen.clear();
    EXPECT_STREQ(TEMPLATES_ENGINE::load_template_from_cache(BT_PAGE_BOTTOM_LINE)->get_template_text(), "");
    EXPECT_EQ(boxes_seen.back(), "TEMPLATES_ENGINE::load_template_from_cache - could not load templates");
    boxes_seen.clear();
    // Clearing the templates does not forget the failed load: three more pages open no file and
    // show no box.
    for (int page = 0; page < 3; ++page) {
        clear_templates();
        count_file_calls();
        EXPECT_STREQ(TEMPLATES_ENGINE::load_template_from_cache(BT_BOXSCORES_PAGE)->get_template_text(), "");
        disarm_file_fault_seam();
        EXPECT_EQ(std::count(file_calls_seen().begin(), file_calls_seen().end(), FILE_CALL::OPEN), 0);
    }
    EXPECT_TRUE(boxes_seen.empty());
    // Installed since: the next page has them.
    install_shipped_templates();
    // Installing the templates ended the remembered failure, so this request loads them again.
    EXPECT_NE(std::string(TEMPLATES_ENGINE::load_template_from_cache(BT_PAGE_FOOTER)->get_template_text()), "");
}

TEST_F(TemplateCacheTest, AMissingTemplateIsToldOnceAndServedEmptyAfter)
{
    for (const bool kept : {true, false}) {
        SCOPED_TRACE(kept ? "kept" : "not kept");
        // The failure is remembered by more than the cache. Without this call the second round
        // would find missing.tpl already told and see no box.
        forget_failed_template_loads();
        clear_templates();
        boxes_seen.clear();
        for (int page = 0; page < 3; ++page) {
            std::unique_ptr<TEMPLATES_ENGINE> own;
            TEMPLATES_ENGINE *engine = get_template("missing.tpl", kept);
            if (!kept)
                own.reset(engine);
            ASSERT_NE(engine, nullptr);
            EXPECT_STREQ(engine->get_template_text(), "");
        }
        EXPECT_EQ(boxes_seen.size(), 1u);
    }
}

TEST_F(TemplateCacheTest, WithoutCachingEveryPageReadsEveryFileAgain)
{
    install_shipped_templates();
    write_template_file("page.tpl", "[%HEAD_BITS][%FOOTER]");
    for (const bool cached : {true, false}) {
        SCOPED_TRACE(cached ? "cached" : "not cached");
        clear_templates();
        app_state.keep_report_templates = cached;
        const int64_t first = files_opened_by(write_a_page);
        const int64_t second = files_opened_by(write_a_page);
        // One open for page.tpl and one for each basic template, which load as a set although the
        // page uses just two of them.
        EXPECT_EQ(first, 1 + BASIC_TEMPLATE_COUNT);
        EXPECT_EQ(second, cached ? 0 : first);
        // The basic templates are not part of this count, so one cached page template gives 1.
        EXPECT_EQ(cached_template_count(), cached ? 1 : 0);
    }
}
