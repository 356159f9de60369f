// debug_tools_dialog_test.cpp - the dialog shows each stream's switches and
// its OK writes them into the stream and its settings file.
#include "ui/game/debug_tools_dialog.h"

#include <gtest/gtest.h>

#include "platform/debug_stream.h"
#include "support/test_home.h"
#include "support/widget_fixture.h"
#include "ui/toolkit/check_box.h"

namespace {

class DebugToolsDialogTest : public WIDGET_TEST {
protected:
    TEST_HOME home;   // the streams' settings files go under it
};

TEST_F(DebugToolsDialogTest, OkSavesTheFileAndConsoleSwitchesOfEachStream)
{
    DEBUG_STREAM stream("dialog test stream");
    stream.set_flags(DEBUG_TO_CONSOLE | DEBUG_TIME_STAMP);
    WM_DEBUG_TOOLS_DIALOG dialog(nullptr, 1, 2);
    const WM_DEBUG_TOOLS_DIALOG::ROW *row = nullptr;
    for (const auto &candidate : dialog.rows)
        if (get_debug_stream(candidate.stream_index) == &stream)
            row = &candidate;
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->to_file->is_checked());
    EXPECT_TRUE(row->to_console->is_checked());

    row->to_file->set_checked(true);
    row->to_console->set_checked(false);
    EXPECT_TRUE(dialog.apply_switches());
    EXPECT_EQ(stream.get_flags(), DEBUG_TO_FILE | DEBUG_TIME_STAMP) << "the other flags are kept";
    DEBUG_STREAM reread("dialog test stream");
    EXPECT_EQ(reread.get_flags() & (DEBUG_TO_FILE | DEBUG_TO_CONSOLE), DEBUG_TO_FILE) << "read back from its file";
}

}  // namespace
