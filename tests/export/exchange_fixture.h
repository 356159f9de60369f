// exchange_fixture.h - the fixture league for the tests of the exchange
// files, its season lines made whole-season lines as those files carry
// them, and plain line and field helpers to read and edit the files.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/league_fixture.h"

namespace exchange_fixture {

using ROW = std::vector<std::string>;

inline std::vector<std::string> file_lines(const std::string &path)
{
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

inline void write_file(const std::string &path, const std::vector<std::string> &lines)
{
    std::ofstream out(path);
    for (const std::string &line : lines)
        out << line << "\n";
}

inline ROW fields_of(const std::string &line)
{
    ROW fields;
    std::stringstream in(line);
    for (std::string field; std::getline(in, field, ',');)
        fields.push_back(field);
    if (!line.empty() && line.back() == ',')
        fields.emplace_back();
    return fields;
}

inline std::string join_fields(const ROW &fields)
{
    std::string line;
    for (const std::string &field : fields)
        line += field + ",";
    if (!line.empty())
        line.pop_back();
    return line;
}

// The fixture's players made as the game keeps every player: ratings
// within 1 to 255, rebuilt from the development factors they give, which
// an import that rebuilds them again leaves as they are.
inline void rebuild_fixture_ratings(DATABASE &database)
{
    for (int32_t id = 1; id <= league_fixture::PLAYER_COUNT; ++id) {
        PLAYER *player = database.get_player(id);
        BATTING_RATINGS &batting = player->true_batting_ratings;
        const uint8_t spread = static_cast<uint8_t>(id % 20);
        batting.vsl = {.contact = uint8_t(90 + spread), .gap = 110, .eye = uint8_t(95 + spread), .strikeouts = 95,
                       .hp = 5, .babip = 100, .power = int16_t(100 + spread)};
        batting.vsr = batting.vsl;
        batting.vsr.power = int16_t(batting.vsr.power + 10);
        batting.talent = batting.vsr;
        player->store_rating_factors(false);
        player->compute_ratings_from_potential();
    }
}

}  // namespace exchange_fixture

class ExchangeFixture : public LeagueFixture {
protected:
    ExchangeFixture()
    {
        for (int32_t id = 1; id <= league_fixture::PLAYER_COUNT; ++id) {
            PLAYER *player = league.get_player(id);
            for (int32_t i = 0; i < player->batting_lines.count(); ++i)
                player->batting_lines.get(i)->split_id = 1;
            for (int32_t i = 0; i < player->pitching_lines.count(); ++i)
                player->pitching_lines.get(i)->split_id = 1;
        }
        exchange_fixture::rebuild_fixture_ratings(league);
    }
    std::string exchange(const char *name) const { return path("import_export") + "/" + name; }
};
