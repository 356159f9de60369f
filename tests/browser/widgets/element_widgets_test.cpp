// element_widgets_test.cpp - the widgets a browser page is built of keep
// the size the layout gives them, report clicks to the browser's element
// callback, and go with the node until the page script takes them.
#include "browser/widgets/browser_element_callback.h"

#include <gtest/gtest.h>

#include <vector>

#include "browser/browser_state.h"
#include "browser/html/html_element_node.h"
#include "browser/widgets/html_image.h"
#include "browser/widgets/html_link.h"
#include "browser/widgets/html_list_box.h"
#include "support/widget_fixture.h"
#include "ui/game/fixed_size_script.h"

namespace {

// Checks the widgets a browser page is made of: that they hold the size given by layout, pass
// clicks and choices to the element callback, and are deleted along with their node unless a
// script has taken them. The fixture puts a recording function in place of the global callback.
// Calls arrive in element_calls as the source widget, its user data and an extra code, and the
// tests compare these with the node's address and the expected code. Input has to be followed by
// monitor() before its calls are checked.
struct ELEMENT_CALL {
    WM_SCREEN_OBJECT *source;
    intptr_t user_data, extra;
};
// Global because the callback is a plain function with no fixture to write to; SetUp empties it so
// that tests do not see each other's calls.
std::vector<ELEMENT_CALL> element_calls;

int record_element_call(WM_SCREEN_OBJECT *source, intptr_t user_data, intptr_t extra)
{
    element_calls.push_back({source, user_data, extra});
    return 0;
}

class ElementWidgetsTest : public WIDGET_TEST {
protected:
    void SetUp() override
    {
        WIDGET_TEST::SetUp();
        element_calls.clear();
        browser_element_callback = record_element_call;
    }
    void TearDown() override
    {
        // Put back before the base tears its widgets down, so that later calls no longer reach the
        // recorder.
        browser_element_callback = ignore_browser_element;
        WIDGET_TEST::TearDown();
    }
    // The nodes are given its address. As a member it outlives the nodes the tests create locally.
    FOLDER folder;
};

// Each kind ignores a resize asked of it and takes its base's own.
template <typename WIDGET, typename BASE>
void expect_layout_size_kept(WIDGET *widget)
{
    // The qualified call goes past the widget's own override and sets 40 by 12, as layout does.
    // The plain resize to 300 by 90 that follows goes through the override and must change
    // nothing.
    widget->BASE::resize(40, 12, false);
    widget->resize(300, 90, true);
    EXPECT_EQ(widget->get_width(), 40);
    EXPECT_EQ(widget->get_height(), 12);
}

TEST_F(ElementWidgetsTest, EveryKindKeepsTheSizeTheLayoutGave)
{
    auto script = std::make_unique<FIXED_SIZE_WM_SCRIPT>(&browser_text_style(), "Hi");
    expect_layout_size_kept<FIXED_SIZE_WM_SCRIPT, WM_SCRIPT>(script.get());
    script->set_text("a much longer text than before", true);
    EXPECT_EQ(script->get_width(), 40) << "a text that grows asks for a resize";

    HTML_IMAGE image(3, 4, 20, 10);
    EXPECT_EQ(image.get_width(), 20);
    EXPECT_EQ(image.get_height(), 10);
    expect_layout_size_kept<HTML_IMAGE, WM_IMAGE>(&image);

    HTML_LINK link(nullptr, "Player Name");
    expect_layout_size_kept<HTML_LINK, WM_BUTTON>(&link);

    // Declared before the list box that points to it, so that it is destroyed after it.
    HTML_ELEMENT_NODE select(HTML_NODE_TYPE::SELECT, &folder);
    HTML_LIST_BOX list(&select);
    expect_layout_size_kept<HTML_LIST_BOX, WM_LIST_BOX>(&list);
}

TEST_F(ElementWidgetsTest, AListBoxReportsItsChoiceWithItsSelectNode)
{
    HTML_ELEMENT_NODE select(HTML_NODE_TYPE::SELECT, &folder);
    auto *list = new HTML_LIST_BOX(&select);
    list->WM_LIST_BOX::resize(120, 20, false);
    list->append_item("2030", 2030);
    list->append_item("2031", 2031);
    root->add_child(list, true);
    ASSERT_TRUE(list->select_index(1, false));
    monitor();
    ASSERT_EQ(element_calls.size(), 1u);
    // The choice is reported with the address of the select node, which was given to the
    // constructor alone.
    EXPECT_EQ(element_calls[0].user_data, reinterpret_cast<intptr_t>(&select));
    EXPECT_EQ(element_calls[0].extra, HTML_LIST_BOX_CHOSEN);
}

TEST_F(ElementWidgetsTest, ALinkReportsAClickOnItsRelease)
{
    HTML_ELEMENT_NODE anchor(HTML_NODE_TYPE::A, &folder);
    auto *link = new HTML_LINK(nullptr, "Team");
    link->WM_BUTTON::resize(60, 16, false);
    // Unlike the list box above, the link has its callback, node and code set by hand here.
    link->owner_callback = browser_element_callback;
    link->user_data = reinterpret_cast<intptr_t>(&anchor);
    link->extra = HTML_LINK_CLICKED;
    root->add_child(link, true);
    link->move_to(10, 10);
    // Inside the link, which covers 10 to 70 across and 10 to 26 down. The monitor() after the
    // press and the one after the release let the link see two separate steps.
    press_at(20, 15);
    monitor();
    release_left();
    monitor();
    // One call for press and release together.
    ASSERT_EQ(element_calls.size(), 1u);
    EXPECT_EQ(element_calls[0].user_data, reinterpret_cast<intptr_t>(&anchor));
    EXPECT_EQ(element_calls[0].extra, HTML_LINK_CLICKED);
}

TEST_F(ElementWidgetsTest, ANodeDeletesItsWidgetsUntilTheScriptTakesThem)
{
    const int32_t before = root->child_list().count;
    auto node = std::make_unique<HTML_ELEMENT_NODE>(HTML_NODE_TYPE::SELECT, &folder);
    node->text_widgets.push_back(new FIXED_SIZE_WM_SCRIPT(nullptr, "left"));
    node->link_widgets.push_back(new HTML_LINK(nullptr, "left"));
    node->list_box = new HTML_LIST_BOX(node.get());
    node->image = new HTML_IMAGE(0, 0, 4, 4);
    auto *taken = new FIXED_SIZE_WM_SCRIPT(nullptr, "taken");
    root->add_child(taken, true);
    // Marks the widget as taken by the script, so the node must leave it alone. The four widgets
    // above are not marked and go with the node.
    taken->attached = 1;
    node->text_widgets.push_back(taken);
    node.reset();   // the sanitizer build finds what would be left or freed twice
    // The taken widget is still a child of the root after its node is gone.
    EXPECT_EQ(root->child_list().count, before + 1);
    root->remove_child(taken, true, true);
    EXPECT_EQ(root->child_list().count, before);
}

}   // namespace
