// report_dialogs_fixture.h - the dialog league with its league folders and
// report writers that write a small page into the folder of the page's
// kind, for the report upload and profile dialogs.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/world/database.h"
#include "platform/folder.h"
#include "reports/engine/report_page_writers.h"
#include "reports/engine/reports_set.h"
#include "support/dialog_league_fixture.h"
#include "support/file_contents.h"
#include "support/ftp_test_account.h"
#include "support/ftp_test_server.h"
#include "model/world/ftp_settings.h"

namespace report_dialogs_fixture {

inline std::string scripted_page(const REPORT_PAGE_REQUEST &request)
{
    const std::string name = "page_" + std::to_string(request.key) + "_" + std::to_string(request.team_id) + "_" +
                             std::to_string(request.person_id) + ".html";
    const char code = request.team_id >= 0 ? 'c' : 'b';
    if (const FOLDER *folder = report_code_folder(code))
        write_file_text(folder->native_path(name.c_str()), "page");
    return name;
}

// The league's folders made and the scripted writers installed.
inline void prepare_report_league(DATABASE &database)
{
    database.league_folder = std::make_unique<FOLDER>();
    ASSERT_TRUE(database.league_folder->set_path("$SAVEDGAMES/Engine.lg", true));
    ASSERT_TRUE(database.set_up_league_folders());
    for (REPORT_PAGE_WRITER &writer : report_page_writers.by_key)
        writer = scripted_page;
    report_page_writers.history = scripted_page;
}

// The report upload account on the loopback server, into the folder.
inline void use_report_server(FTP_SETTINGS *account, const FTP_TEST_SERVER &server, const std::string &folder)
{
    point_at_test_server(account, server, "/" + folder);
}

class ReportDialogsTest : public DialogLeagueTest {
protected:
    void SetUp() override
    {
        DialogLeagueTest::SetUp();
        prepare_report_league(database);
    }
    void TearDown() override
    {
        reset_report_page_writers();
        DialogLeagueTest::TearDown();
    }
    std::string settings_path(const char *name) const { return database.settings_folder->native_path(name); }
    std::string listed_text(const char *set_name) const
    {
        return file_text(database.import_export_folder->native_path(report_file_list_name(set_name).c_str()));
    }
};

} // namespace report_dialogs_fixture
