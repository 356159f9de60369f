// report_transfer_fixture.h - a league with its report folders, a report
// file list written line by line, the boxes and progress lines the
// transfers show, and the loopback FTP account of the report upload.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/world/database.h"
#include "model/world/world.h"
#include "online/reports/report_path_codes.h"
#include "online/reports/report_transfer.h"
#include "platform/folder.h"
#include "reports/engine/reports_set.h"
#include "support/file_contents.h"
#include "support/ftp_test_account.h"
#include "support/ftp_test_server.h"
#include "support/headless_platform.h"
#include "support/league_fixture.h"
#include "utilities/program_log.h"

namespace report_transfer_fixture {

inline std::vector<std::string> &boxes()
{
    static std::vector<std::string> shown;
    return shown;
}

inline void record_box(MESSAGE_BOX_KIND, const char *, const char *text, const char *)
{
    boxes().push_back(text ? text : "");
}

class ReportTransferFixture : public LeagueFixture {
protected:
    ReportTransferFixture()
    {
        backend = install_headless_platform();
        EXPECT_TRUE(league.set_up_league_folders());
        boxes().clear();
        set_message_box_presenter(record_box);
        transfer.hooks.log_line = [this](const char *text) { log_lines.push_back(text); };
        transfer.unattended = true;
    }
    ~ReportTransferFixture() override { set_message_box_presenter(nullptr); }

    // Writes the page into the code's folder and lists it.
    void add_file(char code, const std::string &name, const std::string &text = "page")
    {
        const FOLDER *folder = report_path_code_folder(league, code);
        ASSERT_NE(folder, nullptr) << code;
        write_file_text(folder->native_path(name.c_str()), text);
        add_line(std::string(1, code) + "\t" + name);
    }
    // One file of each code that only the plain archive carries.
    void add_league_only_files(const std::string &prefix)
    {
        for (char code : {'k', 'm', 'n', 'o', 'p', 'r', 'z'})
            add_file(code, prefix + code + ".txt");
    }
    void add_line(const std::string &line) { list_text += line + "\n"; }
    void write_list() const
    {
        write_file_text(league.import_export_folder->native_path(report_file_list_name("web").c_str()), list_text);
    }
    std::string export_path(const std::string &name) const
    {
        return league.import_export_folder->native_path(name.c_str());
    }
    bool shown(const std::string &text) const
    {
        for (const std::string &box : boxes())
            if (box.find(text) != std::string::npos)
                return true;
        return false;
    }

    // The loopback account; false (the test skips) without a server.
    bool use_test_server()
    {
        if (!read_ftp_test_server(&server))
            return false;
        area = make_ftp_test_area(server.root, "reports");
        point_at_test_server(&league.world->report_upload, server, "/" + area + "/site");
        return true;
    }
    std::string served(const std::string &path) const { return server.root + "/" + area + "/site" + path; }
    void TearDown() override
    {
        if (!area.empty())
            std::filesystem::remove_all(server.root + "/" + area);
    }

    HEADLESS_BACKEND *backend = nullptr;
    REPORT_TRANSFER transfer{"web"};
    std::string list_text;
    std::vector<std::string> log_lines;
    FTP_TEST_SERVER server;
    std::string area;
};

} // namespace report_transfer_fixture
