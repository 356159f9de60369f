// player_steps.h - one fixture player's rows loaded by either importer, and
// a player built to receive what the import steps make of them.
#pragma once

#include <memory>
#include <sstream>

#include "history_fixture.h"
#include "history_import/importer_choice.h"
#include "history_import/packed_conversion.h"
#include "utilities/program_log.h"

class HistoricalPlayerSteps : public HistoricalDatabaseFixture {
protected:
    HistoricalPlayerSteps()
    {
        league = add_league();
        app_state.current_league_id = league->league_id;
        loaded.historical_import_league_id = league->league_id;
    }
    ~HistoricalPlayerSteps() override { app_state.current_league_id = 0; }

    // The rows of one player, from the CSV files or the packed file made of them.
    std::unique_ptr<HISTORICAL_IMPORTER_BASE> load(const char *id, bool packed = false)
    {
        if (packed) {
            set_msgbox_presenter([](const MSGBOX_REQUEST &) { return MSGBOX_ANSWER_OK; });
            EXPECT_TRUE(convert_db(loaded));
            set_msgbox_presenter(nullptr);
        }
        loaded.historical_player_id.set(id);
        std::unique_ptr<HISTORICAL_IMPORTER_BASE> importer = make_historical_importer(&loaded);
        EXPECT_TRUE(importer->load_player_rows());
        importer->league_id = league->league_id;
        return importer;
    }

    static std::unique_ptr<PLAYER> new_player(const char *id, int32_t season)
    {
        auto player = std::make_unique<PLAYER>();
        player->historical_id.set(id);
        player->ratings_stats_year = season;
        return player;
    }

    // A fixture file's rows of one player, split at commas.
    std::vector<std::vector<std::string>> rows_of(const std::string &file, const std::string &id) const
    {
        std::ifstream in(file_path(file));
        std::string line;
        std::vector<std::vector<std::string>> rows;
        while (std::getline(in, line)) {
            std::vector<std::string> fields;
            std::stringstream split(line);
            for (std::string field; std::getline(split, field, ',');)
                fields.push_back(field);
            if (!fields.empty() && fields[0] == id)
                rows.push_back(fields);
        }
        return rows;
    }

    LEAGUE *league = nullptr;
};
