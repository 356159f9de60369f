// graphs_view.cpp - the Graphs tab: attendance, budget, winning record, and
// revenue against expenses over the seasons, as the page's own points.
#include "pages/team/graphs_view.h"

#include <new>
#include <string>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/team/finance_display.h"
#include "pages/team/team_page.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/page_base.h"

namespace {

// Turns a team's live and past season figures into labelled graph points, then hangs one bar graph
// panel for each permitted graph on the tab. The points come back as owned objects;
// create_graphs_view moves them into graph_points and puts their raw addresses in graph_lists,
// which the panels read. Both members must therefore change together, through clear_graph_points,
// before a rebuild and at destruction.
constexpr int32_t TEAM_GRAPH_SEASONS = 10;

// Falls back to 1.0, so amounts stay unscaled when no database or world is loaded.
double team_graph_coefficient()
{
    const DATABASE *database = app_state.database;
    return database && database->world ? database->world->financial_coefficient : 1.0;
}

int64_t team_graph_scaled(int64_t amount)
{
    return round_money(static_cast<double>(amount) * team_graph_coefficient());
}

// The first operand is widened to int64_t, which makes the whole chain of additions 64-bit. The
// sum is scaled once, so rounding happens on the total and not on each part.
int64_t team_graph_expenses(const TEAM_FINANCES &money)
{
    return team_graph_scaled(int64_t{money.player_expenses} + money.staff_expenses + money.scouting_budget
                  + money.development_budget + money.draft_budget);
}

int64_t team_graph_revenue(const TEAM_FINANCES &money)
{
    return team_graph_scaled(int64_t{money.gate_revenue} + money.media_revenue + money.merchandising_revenue
                  + money.playoff_revenue);
}

// One season's point, or pair of points, of the graph.
void add_team_graph_season(std::vector<std::unique_ptr<GRAPH_ENTRY>> *points, TEAM_GRAPH graph, const TEAM_FINANCES &money,
                       int32_t attendance, double pct, int32_t year)
{
    // Each call appends a new entry, so calling it twice yields two bars with the same year. The
    // returned reference stays valid when the vector grows, because the entry itself lives on the
    // heap.
    auto point = [points, year]() -> GRAPH_ENTRY & {
        points->push_back(std::make_unique<GRAPH_ENTRY>());
        points->back()->label.set(std::to_string(year).c_str());
        return *points->back();
    };
    switch (graph) {
    case TEAM_GRAPH::ATTENDANCE:
        point().amount = attendance;
        break;
    case TEAM_GRAPH::BUDGET:
        point().amount = team_graph_scaled(money.budget);
        break;
    case TEAM_GRAPH::RECORD:
        point().ratio = pct;
        break;
    case TEAM_GRAPH::REVENUE_AND_EXPENSES:
        point().amount = team_graph_expenses(money);
        point().amount = team_graph_revenue(money);
        break;
    }
}

}  // namespace

std::vector<std::unique_ptr<GRAPH_ENTRY>> team_graph_points(const TEAM &team, TEAM_GRAPH graph)
{
    std::vector<std::unique_ptr<GRAPH_ENTRY>> points;
    const LEAGUE *league = app_state.database ? app_state.database->get_league(team.league_id) : nullptr;
    if (!league)
        return points;
    // In the offseason only the attendance is taken from last_finances; the money graphs still
    // read team.finances.
    const bool offseason = league->league_state == LEAGUE_STATE_OFFSEASON;
    const int32_t attendance = offseason ? team.last_finances.attendance : team.finances.attendance;
    // The guard avoids dividing by zero before a game is decided; 10 and 6 give 10 / 16 = 0.625.
    const int decided = team.w + team.l;
    const double pct = decided > 0 ? static_cast<double>(team.w) / decided : 0.0;
    add_team_graph_season(&points, graph, team.finances, attendance, pct, league->season_year);
    // The limit counts points, not seasons: 10, or 20 for the graph that adds pairs. Pairs keep
    // the size even, so the loop stops exactly at 20.
    const size_t limit = static_cast<size_t>(TEAM_GRAPH_SEASONS) * (graph == TEAM_GRAPH::REVENUE_AND_EXPENSES ? 2 : 1);
    for (int32_t i = team.history.count() - 1; i >= 0 && points.size() < limit; --i) {
        const TEAM_HISTORY *season = team.history.get(i);
        // The current season was added above from the live figures; a history row for the same
        // year would show it twice.
        if (!season || season->year == league->season_year)
            continue;
        add_team_graph_season(&points, graph, season->finances, season->finances.attendance, season->pct, season->year);
    }
    return points;
}

TEAM_PAGE::~TEAM_PAGE()
{
    clear_graph_points();
}

// The lists hold addresses of entries that graph_points owns, so they are emptied before the
// entries are freed.
void TEAM_PAGE::clear_graph_points()
{
    for (PTRARRAY &list : graph_lists)
        list.clear_elements();
    graph_points.clear();
}

void TEAM_PAGE::create_graphs_view()
{
    clear_graph_points();
    WM_SCREEN_OBJECT *content = frame->content();
    const LEAGUE *league = app_state.database->get_league(team->league_id);
    const bool financials = league && league->rules_financials != 0;
    // Leaves a gap of 8 between panels: a content width of 1000 gives a = 496, so the columns span
    // 0..495 and 504..999.
    const int a = content->width / 2 - 4, b = content->height / 2 - 4;
    struct GRAPH_PLACE {
        TEAM_GRAPH graph;
        const char *title;
        int left, top;
        bool needs_financials, money_and_pairs;
    };
    const GRAPH_PLACE places[] = {{TEAM_GRAPH::ATTENDANCE, "Attendance", 0, 0, false, false},
                                  {TEAM_GRAPH::BUDGET, "Budget", a + 8, 0, true, false},
                                  {TEAM_GRAPH::RECORD, "Record", 0, b + 8, false, false},
                                  {TEAM_GRAPH::REVENUE_AND_EXPENSES, "Revenue & Expenses", a + 8, b + 8, true, true}};
    // n picks both the place and its list, so a skipped graph leaves its list empty and the other
    // panels where they are.
    for (size_t n = 0; n < std::size(places); ++n) {
        const GRAPH_PLACE &place = places[n];
        if (place.needs_financials && !financials)
            continue;
        PTRARRAY &list = graph_lists[n];
        for (std::unique_ptr<GRAPH_ENTRY> &point : team_graph_points(*team, place.graph)) {
            // The raw address is taken before the move; moving the unique_ptr changes the owner,
            // not the address.
            list.add(point.get());
            graph_points.push_back(std::move(point));
        }
        auto *panel = new (std::nothrow) GRAPH_PANEL(nullptr, 0, place.left, place.top, place.left + a - 1,
                                                     place.top + b - 1, &list, place.money_and_pairs,
                                                     place.money_and_pairs, 0, VOND_STRING(place.title));
        if (panel)
            content->add_child(panel, true);
    }
}
