// sim_panel.cpp - the simulation page's panel: the leaders of each
// sub-league at the edges, the standings (or the playoff bracket) in the
// middle and the latest league news below, built again after every day.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/page_columns.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/teams/team.h"
#include "model/teams/team_records.h"
#include "model/world/database.h"
#include "model/world/mail_message.h"
#include "model/world/world.h"
#include "news/mail/mailbox_queries.h"
#include "pages/league/sim_page.h"
#include "pages/league/standings_page.h"
#include "panels/widgets/grid_builders.h"
#include "platform/ptr_array.h"
#include "reports/league/league_page_values.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/script.h"
#include "utilities/number_text.h"

namespace {

// Fills the content area of the simulation page from the current league in one pass: leader boxes
// first, then the news along the bottom, then the bracket or one standings grid per sub-league in
// the space left. The news height is settled before the middle, because the middle's bottom edge
// is measured from it. The figures travel through shared TEAM objects: the league computes them,
// the rows read them, and a later compute call replaces them, so computing and drawing have to
// alternate in the order they stand. The container lives on from one build to the next; its
// children are replaced.
constexpr int PANEL_ROW = 20;
// Seven entries, matching the column count given to the standings grids below; the two have to
// change together.
const int16_t PANEL_COLUMNS[] = {-20, -20, 1, -28, -28, -40, -34};
const int16_t NEWS_COLUMNS[] = {10, 2};
const int16_t PANEL_SPACER_ROW[] = {1};

// Month first and zero-padded, so 5 April 2031 gives "04/05/2031".
std::string news_date(const CALENDAR_DATE &date)
{
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", date.month, date.day, date.year);
    return text;
}

}  // namespace

// The call is counted even when there is no frame to draw in. With no database or no current
// league the area stays empty, since the old children are removed before the league is looked up.
void SIM_PAGE::build_panel()
{
    ++panel_builds;
    if (!frame)
        return;
    if (content_area) {
        remove_all_children(content_area, false, true);
    } else {
        content_area = new WM_SCRIPT(skin_style_set("BLANK"), 0, 0, frame->get_content_width() - 1,
                                     frame->get_content_height() - 1, "");
        frame->content()->add_child(content_area, true);
    }
    DATABASE *database = app_state.database;
    LEAGUE *league = database ? database->get_league(app_state.current_league_id) : nullptr;
    if (!league)
        return;
    const int width = content_area->width, height = content_area->height;
    const int box_width = get_page_column_width(2);

    // Leader boxes, from spring training on.
    const bool boxes = league->league_state >= LEAGUE_STATE_SPRING_TRAINING;
    // The first sub-league's box starts at the left edge, a later one's ends at the right: with a
    // width of 1000 and a box width of 200 they run from 0 to 200 and from 799 to 999.
    for (int32_t s = 0; boxes && s < league->sub_league_count(); ++s) {
        const int left = s == 0 ? 0 : width - box_width - 1;
        build_leaders_box(content_area, *league, s, left, left + box_width, height - 1, false);
    }

    // The news box.
    const int news_left = boxes ? box_width + 2 : 0;
    const int news_right = boxes ? width - box_width - 3 : width - 1;
    int team_count = 0;
    for (int32_t s = 0; s < league->sub_league_count(); ++s) {
        PTRARRAY teams;
        league->get_sub_league_teams(&teams, s);
        team_count += teams.count();
    }
    // Whole-number average, guarded against a league without sub-leagues: 30 teams in 2
    // sub-leagues give 15, which is over 11, so the news shrinks to 80 and leaves room for the
    // longer tables.
    const int per_sub_league = league->sub_league_count() > 0 ? team_count / league->sub_league_count() : 0;
    int news_height = per_sub_league > 11 ? 80 : 160;
    // From a height of 601 the team count no longer matters. A height of 900 gives the news 300
    // before the playoffs and 225 from then on.
    if (height >= 601)
        news_height = league->league_state < LEAGUE_STATE_PLAYOFFS ? height / 3 : height / 4;
    // If this grid can't be made, the panel goes on without news; a standings grid that can't be
    // made ends the build.
    if (WM_GRID *news = create_grid_with_background(content_area, news_left, height - news_height, news_right,
                                                    height - 1, PANEL_ROW, 2, NEWS_COLUMNS,
                                                    skin_style_set("GRID_DEFAULT_FIXED_TOP"),
                                                    skin_style_set("TABLE_SCROLLBAR"))) {
        news->set_cell_text(0, 0, "Latest News", skin_style_set("GRID_TITLE_LEFT"));
        news->set_cell_text(1, 0, "Date", skin_style_set("GRID_TITLE_LEFT"));
        PTRARRAY messages;
        get_league_messages(*database, 0, &messages, league->league_id);
        // One row goes to the headings: a height of 80 holds 4 rows and so 3 messages, 160 holds 7
        // messages. Messages beyond that are left out.
        const int shown = std::max(0, news_height / PANEL_ROW - 1);
        for (int32_t i = 0; i < messages.count() && i < shown; ++i) {
            MAIL_MESSAGE *message = messages.get_as<MAIL_MESSAGE>(i);
            VOND_STRING subject;
            message->get_plain_text(&subject, 0);
            news->set_cell_text(0, i + 1, subject.c_str(), skin_style_set("GRID_ENTRY_LEFT"));
            news->set_cell_text(1, i + 1, news_date(message->date).c_str(), skin_style_set("GRID_ENTRY_LEFT"));
        }
        content_area->add_child(news, true);
    }

    // The middle: standings, or the bracket in the playoffs.
    const int x0 = boxes ? box_width + 2 : 0;
    // The widths asked for add up to twelve either way: 2 + 4 + 4 + 2 with the boxes, 6 + 6
    // without.
    const int column_width = get_page_column_width(boxes ? 4 : 6);
    // Ends four pixels above the news: a height of 900 with news of 300 puts the bottom at 596.
    const int middle_bottom = height - news_height - 4;
    const bool spring = league->league_state == LEAGUE_STATE_SPRING_TRAINING;
    // The state picks which figures are brought up to date; in a state before spring training
    // neither call is made.
    if (spring)
        league->compute_spring_training_standings();
    else if (league->league_state >= LEAGUE_STATE_REGULAR_SEASON)
        league->update_standings(true, false);
    const bool bracket = !league->disable_playoffs && (league->league_state == LEAGUE_STATE_PLAYOFFS ||
                                                       league->league_state == LEAGUE_STATE_OFFSEASON);
    if (bracket) {
        // At least one round, so that a max_round of 0 still gives the bracket a height.
        const int rounds = std::max<int>(1, league->max_round);
        // Room for 2^rounds rows plus 22 pixels: 3 rounds need 20 * 8 + 22 = 182. The space above
        // the news is the upper limit.
        const int bottom = std::min(middle_bottom, PANEL_ROW * (1 << rounds) + 22);
        build_playoff_bracket(content_area, *league, x0, width - 2 * x0, bottom, PANEL_ROW, false);
        return;
    }
    // The division games behind, fresh for the first sub-league too: each
    // sub-league's wild-card rows below leave theirs in the teams.
    league->compute_standings();
    STANDINGS_FORM form;
    form.panel = true;
    for (int32_t s = 0; s < league->sub_league_count(); ++s) {
        const SUB_LEAGUE &sub_league = *league->get_sub_league(s);
        const int left = s == 0 ? x0 : width / 2 + 1;
        WM_GRID *grid = create_grid_with_background(content_area, left, 0, left + column_width, middle_bottom,
                                                    PANEL_ROW, 7, PANEL_COLUMNS,
                                                    skin_style_set("GRID_DEFAULT_FIXED_TOP"),
                                                    skin_style_set("TABLE_SCROLLBAR"));
        if (!grid)
            return;
        // One running row number for the whole grid; divisions, half leaders and wild cards follow
        // one another on it.
        int row = 0;
        for (int32_t d = 0; d < sub_league.division_count(); ++d) {
            add_standings_header(grid, row++, standings_table_title(*league, s, d), form);
            PTRARRAY teams;
            league->get_division_teams(s, &teams, d);
            // The spring order compares sort_value_2, the same value the spring rows print as
            // games behind, so order and column agree.
            teams.sort(spring ? compare_teams_by_alt_games_behind : compare_teams_in_standings_order, 0);
            for (int32_t i = 0; i < teams.count(); ++i) {
                const TEAM &team = *teams.get_as<TEAM>(i);
                if (spring) {
                    TEAM_SEASON_RECORD record;
                    team.compute_split_record(&record, GT_SPRING, 0, 0, nullptr);
                    add_standings_team_row(grid, row++, i + 1, team, true, record.w, record.l, record.pct,
                                           team.sort_value_2, form);
                } else {
                    add_standings_team_row(grid, row++, i + 1, team, true, team.w, team.l, team.pct, team.gb, form);
                }
            }
        }
        const bool wild_cards = league->num_wild_cards > 0 && !league->disable_playoffs &&
                                league->league_state >= LEAGUE_STATE_REGULAR_SEASON;
        if (!wild_cards) {
            // Half leaders take the place of the wild-card table and are left out when the league
            // has one.
            if (league->split_season && league->league_state > LEAGUE_STATE_SPRING_TRAINING)
                for (int half = 1; half <= 2; ++half) {
                    std::vector<TEAM *> leaders;
                    std::vector<std::pair<int, int>> records;
                    half_season_leaders(*league, s, half, &leaders, &records);
                    std::string title = std::string(sub_league.abbr.c_str()) + "  %n Half Leaders";
                    // The literal above contains "%n", so find() has a match and replace() gets a
                    // valid position.
                    title.replace(title.find("%n"), 2, get_ordinal_text(half).c_str());
                    add_standings_header(grid, row++, title, form);
                    for (size_t i = 0; i < leaders.size(); ++i) {
                        // records runs parallel to leaders: the same index is the same team.
                        const auto [w, l] = records[i];
                        // The cast keeps the fraction, 30-20 giving 0.6, and a team without games
                        // gets 0 instead of a division by zero.
                        add_standings_team_row(grid, row++, static_cast<int>(i) + 1, *leaders[i], false, w, l,
                                               w + l > 0 ? static_cast<double>(w) / (w + l) : 0, 0, form);
                    }
                }
        } else {
            // Has to come after the division rows, which need the division figures, and before the
            // pos test, which picks the teams: a pos of 0 keeps a team out of the table.
            league->compute_playoff_standings();
            PTRARRAY all, contenders;
            league->get_sub_league_teams(&all, s);
            for (int32_t i = 0; i < all.count(); ++i)
                if (all.get_as<TEAM>(i)->pos != 0)
                    contenders.add(all.get(i));
            contenders.sort(compare_teams_in_standings_order, 0);
            // A single-column row 4 pixels high sets the wild cards apart. It uses up a row number
            // like the others.
            grid->set_column_widths(1, PANEL_SPACER_ROW);
            grid->set_row_height(4);
            grid->set_cell_text(0, row++, " ", skin_style_set("BLANK"));
            add_standings_header(grid, row++, std::string(sub_league.abbr.c_str()) + "  Wild Card", form);
            for (int32_t i = 0; i < contenders.count(); ++i) {
                const TEAM &team = *contenders.get_as<TEAM>(i);
                add_standings_team_row(grid, row++, i + 1, team, true, team.w, team.l, team.pct, team.gb, form);
            }
        }
        // Puts the division figures back before the next sub-league is drawn; otherwise its
        // division rows would show games behind from the wild-card race.
        league->compute_standings();
        content_area->add_child(grid, true);
    }
}
