// scripted_team_file_run.h - a team-file run whose transport is a table:
// per team id the download status and the import result it gives; nothing
// is fetched or imported.
#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "model/teams/team.h"
#include "online/team_files/team_file_run.h"

class SCRIPTED_TEAM_FILE_RUN : public TEAM_FILE_RUN {
public:
    using TEAM_FILE_RUN::TEAM_FILE_RUN;
    std::map<int32_t, std::pair<int32_t, int32_t>> outcomes;   // team id: download, import
    int opened = 0;
    int processed = 0;

protected:
    bool open_connection() override
    {
        ++opened;
        return true;
    }
    void process_row(TEAM_FILE_ROW *row) override
    {
        ++processed;
        last_team = row->team->get_name_copy(true);
        const auto [download, import] = outcomes[row->team_id];
        row->download_status = download;
        row->import_result = import;
        if (download != TEAM_FILE_LOADED)
            error_code = -104;
    }
    const char *end_text() const override { return "FTP download complete."; }
    const char *failure_prefix() const override { return "Error during FTP download. "; }
};
