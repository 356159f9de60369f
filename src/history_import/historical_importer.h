// historical_importer.h - HISTORICAL_IMPORTER, the importer of the CSV files
// of a historical database folder.
#pragma once

#include <memory>
#include <vector>

#include "history_import/historical_importer_base.h"

class HISTORICAL_IMPORTER : public HISTORICAL_IMPORTER_BASE {
public:
    explicit HISTORICAL_IMPORTER(DATABASE *database);
    ~HISTORICAL_IMPORTER() override;

    bool import_historical_league() { return import_league_run(false); }

    bool load_league_rows(bool players_only) override;
    bool load_database() override;
    bool load_team_rows(const char *team_id) override;
    bool load_all_rows() override;
    bool load_player_rows() override;

protected:
    bool scan_rows(int kind, const ROW_VISITOR &visit) override;
    const char *importer_name() const override { return "HISTORICAL_IMPORTER"; }

private:
    using HONOURS_TEST = std::function<bool(int32_t year, const ROW_FIELDS &row)>;
    // The team and player runs' files after the statistics: their own
    // fielding rows, the neutral rows, then all-stars, numbers and awards.
    void add_own_and_honour_steps(std::vector<SELECTION_STEP> *steps, const ROW_TEST &own_fielding,
                                  const HONOURS_TEST &honours);

    std::vector<std::unique_ptr<CSV_FIELD_LIST>> owned_rows;
};
