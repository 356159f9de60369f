// report_templates.h - the report engine's tests: template files laid out
// in the user's copy, the shipped set installed there, the error boxes
// recorded, and every template freed and every switch put back at the end.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "platform/folder.h"
#include "reports/engine/template_cache.h"
#include "support/file_contents.h"
#include "support/source_data.h"
#include "utilities/folder_copy.h"
#include "utilities/program_log.h"

namespace report_templates {

inline std::vector<std::string> boxes_seen;

inline void record_box(MESSAGE_BOX_KIND, const char *, const char *text, const char *)
{
    boxes_seen.push_back(text ? text : "");
}

inline FOLDER user_templates_folder()
{
    FOLDER folder;
    EXPECT_TRUE(folder.set_path("$MYCUSTDATA/templates", true));
    return folder;
}

// A template file of the user's copy, as these exact bytes.
inline void write_template_file(const char *name, const std::string &text)
{
    write_file_text(user_templates_folder().native_path(name), text);
}

// The shipped templates, as the data install puts them in the user's copy.
inline void install_shipped_templates()
{
    FOLDER shipped;
    ASSERT_TRUE(shipped.set_from_existing_path((source_data_folder() + "/templates").c_str()));
    ASSERT_TRUE(copy_tree(shipped, user_templates_folder(), true, true));
    forget_failed_template_loads();
}

// A template that shows each token as "NAME=value;", then the end text.
inline void write_token_template(const char *name, std::initializer_list<const char *> tokens, const char *end = "")
{
    std::string text;
    for (const char *token : tokens)
        text += std::string(token) + "=[%" + token + "];";
    write_template_file(name, text + end);
}

}   // namespace report_templates

// Lends itself to fixtures of a scratch home (or of a league in one): the
// templates start and end freed, with the switches at their defaults.
class REPORT_TEMPLATES_SCOPE {
public:
    REPORT_TEMPLATES_SCOPE()
    {
        clear_templates();
        forget_failed_template_loads();
        report_templates::boxes_seen.clear();
        set_message_box_presenter(report_templates::record_box);
    }
    ~REPORT_TEMPLATES_SCOPE()
    {
        clear_templates();
        forget_failed_template_loads();
        set_message_box_presenter(nullptr);
        app_state.keep_report_templates = true;
        app_state.compress_report_html = true;
        app_state.debug_report_templates = false;
    }
    REPORT_TEMPLATES_SCOPE(const REPORT_TEMPLATES_SCOPE &) = delete;
    REPORT_TEMPLATES_SCOPE &operator=(const REPORT_TEMPLATES_SCOPE &) = delete;
};
