// team_lineup_fields.h - the depth charts and lineups of a team in their
// stored order, shared by the team record and the single-team file.
#pragma once

#include "model/teams/team.h"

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
