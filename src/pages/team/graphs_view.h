// graphs_view.h - the points of the Graphs tab's four bar graphs: the
// current season first, then the team's past seasons from the newest, ten
// seasons at most.
#pragma once

#include <memory>
#include <vector>

#include "panels/widgets/graph_panel.h"

class TEAM;

enum class TEAM_GRAPH { ATTENDANCE, BUDGET, RECORD, REVENUE_AND_EXPENSES };

// The graph's points; a season of the revenue graph is a pair, expenses
// first. Empty for a team without a league.
std::vector<std::unique_ptr<GRAPH_ENTRY>> team_graph_points(const TEAM &team, TEAM_GRAPH graph);
