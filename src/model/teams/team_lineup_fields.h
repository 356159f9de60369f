// team_lineup_fields.h - the depth charts, lineups and strategy of a team in
// their stored order, shared by the team record and the single-team file.
#pragma once

#include "model/teams/team.h"
#include "model/teams/team_strategy.h"

template <typename MOVE> bool move_lineup_spot(MOVE &move, LINEUP_SPOT &spot)
{
    return move(spot.player_id) && move(spot.position);
}

// Every depth chart (starter, then the backups with their starts), then
// every lineup kind.
template <typename MOVE> bool move_depth_charts_and_lineups(MOVE &move, TEAM &team)
{
    for (auto &kind : team.depth_chart)
        for (DEPTH_CHART_ENTRY &entry : kind) {
            if (!move(entry.starter))
                return false;
            for (DEPTH_CHART_BACKUP &backup : entry.backups)
                if (!(move(backup.player_id) && move(backup.starts) && move(backup.reserved)))
                    return false;
        }
    for (auto &kind : team.lineups)
        for (LINEUP_SPOT &spot : kind)
            if (!move_lineup_spot(move, spot))
                return false;
    return true;
}

// The players' strategy entries, then the team's strategy values and flags.
template <typename MOVE> bool move_strategy(MOVE &move, TEAM &team)
{
    for (auto &entry : team.player_strategy)
        for (int index : STRATEGY_ENTRY_FILE_ORDER)
            if (!move(entry[index]))
                return false;
    for (int index : STRATEGY_VALUE_FILE_ORDER)
        if (!move(team.strategy_values[index]))
            return false;
    for (int index : STRATEGY_FLAG_FILE_ORDER)
        if (!move(team.strategy_flags[index]))
            return false;
    return true;
}
