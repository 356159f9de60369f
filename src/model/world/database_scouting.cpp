// database_scouting.cpp - where a scouting report is filed and how one is
// found: a scout who works for a team files into his organisation's list,
// any other scout into his own set of the league database.
#include "model/world/database.h"

#include <algorithm>

#include "app/app_state.h"
#include "model/people/coach.h"
#include "model/ratings/scouting_report.h"
#include "model/ratings/scouting_set.h"
#include "model/teams/team.h"

namespace {

// Where a scout's reports belong.
struct SCOUT_HOME {
    bool works_for_team = false;   // a coach with an existing team
    TEAM *organisation = nullptr;  // its top team; null when the parent is missing
};

// A team hands its reports one step up and no further: team 12 with parent 3 gives team 3, a team
// with parent 0 gives itself. An id with no coach, or a coach with no existing team, keeps both
// defaults, which sends add_scouting_report to the league's sets.
SCOUT_HOME find_scout_home(const DATABASE &database, int32_t scout_id)
{
    SCOUT_HOME home;
    const COACH *coach = database.get_coach(scout_id);
    TEAM *team = coach && coach->team_id > 0 ? database.get_team(coach->team_id) : nullptr;
    if (!team)
        return home;
    // Set before the parent is looked up, so with a missing parent the callers stop instead of
    // falling through to the league's sets.
    home.works_for_team = true;
    home.organisation = team->parent_team_id != 0 ? database.get_team(team->parent_team_id) : team;
    return home;
}

// The first report marked deleted gives up its slot, else the report is
// appended. The look starts at *free_from, before which no report is
// deleted, and leaves it past the slot taken.
void file_report(OWNED_PTRARRAY<SCOUTING_REPORT> *reports, std::unique_ptr<SCOUTING_REPORT> report,
                 int32_t *free_from)
{
    // The clamp keeps a remembered start inside the list; a start equal to the count skips the
    // loop and appends at once. Null slots are passed over, not filled.
    for (int32_t slot = std::clamp(*free_from, 0, reports->count()); slot < reports->count(); ++slot) {
        const SCOUTING_REPORT *held = reports->get(slot);
        if (held && held->deleted) {
            reports->replace(slot, std::move(report));
            *free_from = slot + 1;
            return;
        }
    }
    // Nothing was free, so the next search can begin at the end: with 5 reports held the new one
    // takes slot 5 and *free_from becomes 6.
    reports->add(std::move(report));
    *free_from = reports->count();
}

void file_report(OWNED_PTRARRAY<SCOUTING_REPORT> *reports, std::unique_ptr<SCOUTING_REPORT> report)
{
    int32_t free_from = 0;
    file_report(reports, std::move(report), &free_from);
}

}  // namespace

// Null back means the report was filed and the database owns it (a null argument gives null too);
// a report that found no home comes back to the caller. The lists touched are those of
// app_state.database, whichever object the call is made on.
std::unique_ptr<SCOUTING_REPORT> DATABASE::add_scouting_report(std::unique_ptr<SCOUTING_REPORT> report) const
{
    DATABASE *loaded = app_state.database;
    if (!loaded || !report)
        return report;
    const int32_t scout_id = report->scout_id;
    const SCOUT_HOME home = find_scout_home(*loaded, scout_id);
    if (home.works_for_team) {
        if (!home.organisation)
            return report;
        file_report(&home.organisation->scouting_reports, std::move(report));
        return nullptr;
    }
    // The agency's report joins a complete index.
    if (scout_id == -1 && loaded->agency_reports_complete) {
        // Done while report still owns the record, since the moves below empty it.
        if (AGENCY_REPORT_ENTRY *entry = loaded->agency_report_entry(report->player_id)) {
            // A second report of a listed player may land in a freed slot ahead of the first, so
            // the entry can no longer tell which comes first; null makes find_scouting_report walk
            // the sets.
            entry->report = entry->listed ? nullptr : report.get();
            entry->listed = true;
        }
    }
    OWNED_PTRARRAY<SCOUTING_SET> &sets = loaded->scouting_sets;
    for (int32_t slot = 0; slot < sets.count(); ++slot) {
        SCOUTING_SET *set = sets.get(slot);
        if (set && !set->deleted && set->coach_id == scout_id) {
            if (scout_id == -1 && loaded->agency_reports_complete) {
                // The remembered start belongs to one set; another set is searched from slot 0.
                if (loaded->agency_filing_set != set) {
                    loaded->agency_filing_set = set;
                    loaded->agency_filing_free_from = 0;
                }
                file_report(&set->reports, std::move(report), &loaded->agency_filing_free_from);
            } else {
                file_report(&set->reports, std::move(report));
            }
            return nullptr;
        }
    }
    // The scout has no live set yet. A deleted set is taken over before a new one is made, and its
    // old reports are cleared first or they would pass to the new owner.
    for (int32_t slot = 0; slot < sets.count(); ++slot) {
        SCOUTING_SET *set = sets.get(slot);
        if (set && set->deleted) {
            set->reports.clear();
            set->deleted = 0;
            set->coach_id = scout_id;
            set->reports.add(std::move(report));
            return nullptr;
        }
    }
    auto set = std::make_unique<SCOUTING_SET>();
    set->coach_id = scout_id;
    set->reports.add(std::move(report));
    sets.add(std::move(set));
    return nullptr;
}

// Within an organisation the match is on the player alone, so the first live report is returned
// whoever wrote it. A scout with no team gets null unless he is the agency, -1.
SCOUTING_REPORT *DATABASE::find_scouting_report(int32_t scout_id, int32_t player_id) const
{
    const DATABASE *loaded = app_state.database;
    if (!loaded)
        return nullptr;
    const SCOUT_HOME home = find_scout_home(*loaded, scout_id);
    if (home.works_for_team) {
        if (!home.organisation)
            return nullptr;
        const OWNED_PTRARRAY<SCOUTING_REPORT> &reports = home.organisation->scouting_reports;
        for (int32_t slot = 0; slot < reports.count(); ++slot) {
            SCOUTING_REPORT *report = reports.get(slot);
            if (report && !report->deleted && report->player_id == player_id)
                return report;
        }
        return nullptr;
    }
    if (scout_id != -1)
        return nullptr;
    if (loaded->agency_reports_indexed && player_id >= 1) {
        const auto &index = loaded->agency_report_index;
        const auto slot = static_cast<size_t>(player_id - 1);
        if (slot < index.size() && index[slot].listed) {
            SCOUTING_REPORT *report = index[slot].report;
            // Checked again because a report can be marked deleted after it was indexed; the walk
            // below then looks for another live one.
            if (report && !report->deleted && report->player_id == player_id && report->scout_id == -1)
                return report;
        } else if (loaded->agency_reports_complete && player_id <= loaded->players_by_id.count()) {
            return nullptr;
        }
    }
    return loaded->find_agency_report(player_id);
}

// The first live report of the player in the agency's sets, in their order.
SCOUTING_REPORT *DATABASE::find_agency_report(int32_t player_id) const
{
    for (int32_t slot = 0; slot < scouting_sets.count(); ++slot) {
        const SCOUTING_SET *set = scouting_sets.get(slot);
        if (!set || set->deleted || set->coach_id != -1)
            continue;
        for (int32_t i = 0; i < set->reports.count(); ++i) {
            SCOUTING_REPORT *report = set->reports.get(i);
            if (report && !report->deleted && report->player_id == player_id && report->scout_id == -1)
                return report;
        }
    }
    return nullptr;
}

// Ids count from 1, so player 7 has entry 6. The table grows when players were added after it was
// built, which can move it in memory: use the returned pointer before asking for another entry.
DATABASE::AGENCY_REPORT_ENTRY *DATABASE::agency_report_entry(int32_t player_id) const
{
    if (player_id < 1 || player_id > players_by_id.count())
        return nullptr;
    const auto slot = static_cast<size_t>(player_id - 1);
    if (slot >= agency_report_index.size())
        agency_report_index.resize(static_cast<size_t>(players_by_id.count()));
    return &agency_report_index[slot];
}

// With complete true, find_scouting_report takes an unlisted player to have no report; with false
// it still walks the sets for him.
DATABASE::AGENCY_REPORTS_INDEXED::AGENCY_REPORTS_INDEXED(const DATABASE &database, bool complete)
    : indexed(database)
{
    // The walk's order, so each player keeps the first report it finds.
    indexed.agency_report_index.assign(static_cast<size_t>(indexed.players_by_id.count()), AGENCY_REPORT_ENTRY{});
    for (int32_t slot = 0; slot < indexed.scouting_sets.count(); ++slot) {
        const SCOUTING_SET *set = indexed.scouting_sets.get(slot);
        if (!set || set->deleted || set->coach_id != -1)
            continue;
        for (int32_t i = 0; i < set->reports.count(); ++i) {
            SCOUTING_REPORT *report = set->reports.get(i);
            if (report && !report->deleted && report->scout_id == -1) {
                AGENCY_REPORT_ENTRY *entry = indexed.agency_report_entry(report->player_id);
                if (entry && !entry->listed)
                    *entry = {report, true};
            }
        }
    }
    // Raised only once the table is filled; the null filing set makes the next agency report
    // search its set from slot 0.
    indexed.agency_reports_indexed = true;
    indexed.agency_reports_complete = complete;
    indexed.agency_filing_set = nullptr;
}

DATABASE::AGENCY_REPORTS_INDEXED::~AGENCY_REPORTS_INDEXED()
{
    indexed.agency_reports_indexed = false;
    indexed.agency_reports_complete = false;
    indexed.agency_filing_set = nullptr;
    // The table is wanted only while held: its memory is given back.
    std::vector<AGENCY_REPORT_ENTRY>().swap(indexed.agency_report_index);
}

void DATABASE::scout_by_agency(int32_t player_id) const
{
    constexpr int32_t AGENCY = -1;
    if (SCOUTING_REPORT *report = find_scouting_report(AGENCY, player_id)) {
        report->scout_player(false);
        return;
    }
    auto report = std::make_unique<SCOUTING_REPORT>();
    report->player_id = player_id;
    report->scout_id = AGENCY;
    // Kept because the move empties report. It may be used only when null comes back: a report
    // handed back is destroyed with the temporary as soon as the condition is evaluated.
    SCOUTING_REPORT *filed = report.get();
    if (!add_scouting_report(std::move(report)))
        filed->compute_scouted_ratings(player_id, AGENCY, false);
}
