// db_historical_importer.h - DB_HISTORICAL_IMPORTER, the importer of the
// packed historical database "historical_database.odb": the whole file is
// read into memory once, then its lines are selected by kind.
#pragma once

#include <memory>
#include <vector>

#include "history_import/historical_importer_base.h"
#include "setup/historical/db_entry.h"

constexpr const char *PACKED_DATABASE_FILE = "historical_database.odb";

class DB_HISTORICAL_IMPORTER : public HISTORICAL_IMPORTER_BASE {
public:
    explicit DB_HISTORICAL_IMPORTER(DATABASE *database);
    ~DB_HISTORICAL_IMPORTER() override;

    // With false the lines an earlier run of this importer read are used
    // again.
    bool import_historical_league(bool read_packed_file);

    // Reads the packed file of the historical folder into db_entries; the
    // header line of each kind is left out. False when the file is missing,
    // its count does not fit its size, or a line is damaged (the lines
    // before it are kept).
    bool read_odb_file();
    // The lines of the league of the import year into the work lists;
    // false when no player was selected. With skip_present_players a
    // player of the import year already in the database is not selected.
    bool sort_database(bool skip_present_players);

    bool load_league_rows(bool players_only) override { return sort_database(players_only); }
    bool load_database() override;
    bool load_team_rows(const char *team_id) override;   // on the lines already read
    bool load_all_rows() override;
    bool load_player_rows() override;

    // Every line read, in file order, and the lines of each kind.
    std::vector<std::unique_ptr<DB_ENTRY>> db_entries;
    const std::vector<const DB_ENTRY *> &entries_of_kind(int kind) const;

protected:
    bool scan_rows(int kind, const ROW_VISITOR &visit) override;
    bool read_packed_database() override { return read_odb_file(); }
    int32_t player_awards_limit(const PLAYER &player) const override;
    double league_home_run_floor() const override { return 1.0 / 5; }
    const char *importer_name() const override { return "DB_HISTORICAL_IMPORTER"; }
    bool reads_packed_rows() const override { return true; }

private:
    std::vector<const DB_ENTRY *> by_kind[HISTORICAL_KIND_COUNT];
};
