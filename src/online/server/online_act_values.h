// online_act_values.h - what the acts share: the loaded league, its date
// and record texts, and the numbered values of one act with the secret
// ones marked.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/teams/team.h"
#include "model/teams/team_records.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "online/http/http_progress.h"
#include "online/server/online_league_interface.h"
#include "utilities/date_text.h"

namespace online_acts {

constexpr int DATE_STYLE_ISO = 12;

// The loaded league, or null.
inline DATABASE *loaded_database()
{
    DATABASE *database = app_state.database;
    return database && database->initialized && database->world ? database : nullptr;
}

inline std::string game_date_text(const DATABASE &database)
{
    return get_date_text(DATE_STYLE_ISO, database.world->current_date).c_str();
}

// Wins, "-", losses, ", " and the percentage with three decimals without
// the leading zero (".525").
inline std::string team_record_text(const TEAM &team)
{
    TEAM_SEASON_RECORD record;
    team.compute_split_record(&record, GT_REGULAR, 0, 0, nullptr);
    char percentage[16];
    std::snprintf(percentage, sizeof percentage, "%.3f", record.pct);
    const char *shown = percentage[0] == '0' ? percentage + 1 : percentage;
    return std::to_string(record.w) + "-" + std::to_string(record.l) + ", " + shown;
}

inline bool is_blank(const char *text)
{
    if (!text)
        return true;
    VOND_STRING trimmed(text);
    trimmed.trim();
    return trimmed.is_empty();
}

// The values of one act: the league triple first where the act sends it.
class ACT_VALUES {
public:
    void add(const char *value, bool is_secret = false)
    {
        texts.push_back(value ? value : "");
        secrets.push_back(is_secret);
    }
    void add_number(int64_t value) { add(std::to_string(value).c_str()); }
    void add_league_triple(const WORLD &world)
    {
        add_number(world.online_world_id);
        add(world.online_world_key.c_str(), true);
        add(world.online_world_name.c_str(), true);
    }
    std::vector<HTTP_FORM_VALUE> pairs()
    {
        names.clear();
        for (size_t i = 0; i < texts.size(); ++i)
            names.push_back("v" + std::to_string(i + 1));
        std::vector<HTTP_FORM_VALUE> result;
        for (size_t i = 0; i < texts.size(); ++i)
            result.push_back({names[i].c_str(), texts[i].c_str(), secrets[i]});
        return result;
    }

private:
    std::vector<std::string> texts;
    std::vector<bool> secrets;
    std::vector<std::string> names;
};

inline bool send_act(ONLINE_LEAGUE_INTERFACE *interface, int32_t act, ACT_VALUES &values, const FOLDER *folder = nullptr,
              const char *file_name = nullptr, const char *mode = nullptr)
{
    const std::vector<HTTP_FORM_VALUE> pairs = values.pairs();
    return interface->do_request(act, pairs.data(), int32_t(pairs.size()), folder, file_name, mode);
}

}   // namespace online_acts
