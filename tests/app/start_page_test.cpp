// start_page_test.cpp - the start page's notice of the commentary dump
// follows its debug switch.
#include "app/start_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_framework.h"
#include "support/widget_fixture.h"
#include "ui/toolkit/script.h"

namespace {

// The texts of the labels a page put into its area.
std::vector<std::string> label_texts(const WM_SCREEN_OBJECT *area_root)
{
    std::vector<std::string> texts;
    // Labels come out in child order, so a comparison with this list checks their order as well as
    // their texts. Children of other types fail the cast and are left out.
    for (const LLIST_NODE *node = area_root->child_list().first; node; node = node->next)
        if (auto *label = dynamic_cast<WM_SCRIPT *>(
                static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node))))
            texts.emplace_back(label->get_text());
    return texts;
}

class StartPageTest : public WIDGET_TEST {
protected:
    void TearDown() override
    {
        // The switch is set in the app state that all tests of the program share, so it is put
        // back here.
        reset_app_state();
        WIDGET_TEST::TearDown();
    }
};

TEST_F(StartPageTest, TheCommentaryDumpIsNoticedWhileItsSwitchIsOn)
{
    for (const bool is_on : {false, true}) {
        SCOPED_TRACE(is_on);
        app_state.config.set_for_run("dump_in_game_commentary_to_file", is_on);
        START_PAGE page(manager);
        page.create(manager);
        const std::vector<std::string> texts = label_texts(root);
        std::vector<std::string> expected{START_PAGE_TITLE, start_page_version_text()};
        if (is_on)
            expected.emplace_back(COMMENTARY_DUMP_NOTICE);
        EXPECT_EQ(texts, expected);
        // Both turns use the same root. It is emptied here so that the second list holds only the
        // second page's labels.
        remove_all_children(root, false, true);
    }
}

} // namespace
