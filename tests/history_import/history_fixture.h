// history_fixture.h - the invented historical database of
// data/make_historical_fixture.py, copied into the test's home so each test
// may add, remove or convert files, and the loaded league the imports use.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "history_import/historical_importer_base.h"
#include "support/loaded_league.h"

// Each test gets its own copy of the database, so removing or overwriting a file cannot reach
// another test. The importers find the copy through the loaded league's folder setting.
class HistoricalDatabaseFixture : public LoadedLeagueFixture {
protected:
    HistoricalDatabaseFixture()
    {
        folder_path = home.path() + "/historical";
        // Copies the files directly in the folder but not those in subfolders. A failure throws,
        // which fails the test before its body runs.
        std::filesystem::copy(KVRN_TEST_DATA_DIR "/history_import/data/fixture", folder_path);
        loaded.historical_folder = folder_path;
        // Fixed starting options, so a test states only what it changes. They have to be changed
        // before the load that should follow them.
        loaded.historical_season = 1927;
        loaded.historical_complete_history = 0;
        loaded.historical_era_option = 0;
        loaded.historical_neutralized_stats = 0;
        loaded.historical_import_players = 1;
    }

    std::string file_path(const std::string &name) const { return folder_path + "/" + name; }
    void write_file(const std::string &name, const std::string &text) const
    {
        // Binary mode keeps the line ends exactly as given, and an existing file is replaced. The
        // temporary stream closes at the end of the statement, so an importer can read the file
        // straight away.
        std::ofstream(file_path(name), std::ios::binary) << text;
    }
    // Removing a file that does not exist is not an error.
    void remove_file(const std::string &name) const { std::filesystem::remove(file_path(name)); }

    // The row counts of every work list, by list name.
    static std::map<std::string, size_t> list_sizes(const HISTORICAL_IMPORTER_BASE &importer)
    {
        // The tests look sizes up by these names, so a renamed key has to be changed there as
        // well.
        return {{"batting", importer.batting_rows.size()},
                {"pitching", importer.pitching_rows.size()},
                {"fielding", importer.fielding_rows.size()},
                {"fielding_of", importer.fielding_of_rows.size()},
                {"fielding2", importer.fielding2_rows.size()},
                {"batting2", importer.batting2_rows.size()},
                {"pitching2", importer.pitching2_rows.size()},
                {"fielding_of2", importer.fielding_of2_rows.size()},
                {"allstar", importer.allstar_rows.size()},
                {"uniform", importer.uniform_number_rows.size()},
                {"awards", importer.award_rows.size()},
                {"hall_of_fame", importer.hall_of_fame_rows.size()},
                {"master", importer.master_rows.size()},
                {"manager_master", importer.manager_master_rows.size()},
                {"managers", importer.manager_rows.size()},
                {"player_ids", importer.player_ids.size()}};
    }

    // A list's rows as their fields joined by "|", in order.
    static std::vector<std::string> row_texts(const HISTORICAL_ROWS &rows)
    {
        std::vector<std::string> texts;
        for (const HISTORICAL_ROW &row : rows) {
            std::string text;
            // Every field is followed by a bar, the last one too, so rows that differ only in
            // trailing empty fields give different texts.
            for (int n = 0; n < row.field_count(); ++n)
                text += std::string(row.field(n)) + "|";
            texts.push_back(text);
        }
        return texts;
    }

    std::string folder_path;
};
