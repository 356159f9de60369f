#!/usr/bin/env python3
"""Writes the shipped help templates into data/help/templates: the index,
the table of contents, one short page per page and dialog topic, and the
help of the report site's page kinds. Run from the repository's root."""
import os

OUT = os.path.join("data", "help", "templates")

PAGES = {
    "database_info_page": "what the loaded league database holds: its leagues, teams, players and files",
    "entry_page": "the start screen: continue, open or create a game, and reach the preferences",
    "team_page": "one team: its roster, lineups, depth charts, staff, finances, schedule, statistics and news",
    "player_page": "one player: profile, contract, ratings, statistics, history and news",
    "manager_home_page": "your manager's home: the messages, the options and the commissioner's tools",
    "manager_news_page": "your manager's news and notes",
    "manager_player_search_page": "searching players, the shortlist and side-by-side comparison",
    "manager_staff_search_page": "searching coaches and staff, and their shortlist",
    "manager_general_manager_stats_page": "the general managers' records",
    "manager_history_page": "your manager's career year by year",
    "manager_available_jobs_page": "the jobs open to your manager",
    "league_home_page": "a league's home: standings, leaders, news and the day's games",
    "league_news_page": "the league's news, the newspaper, writing news, events and reports",
    "league_standings_page": "the standings of every division",
    "league_schedule_page": "the league's schedule and results",
    "league_stats_page": "player and team statistics of the league, sortable and projected",
    "league_transactions_page": "free agents, the draft, waivers, trades and the transaction logs",
    "league_history_page": "champions, the Hall of Fame, milestones, records and retired players",
    "game_general_manager_status_page": "the status of the general managers of the game",
    "game_setup_page": "the game's setup: structure, names, rules, options and functions",
    "game_create_new_game_page": "creating a new game step by step",
    "game_credits_page": "the people who made the game",
    "game_community_page": "the community's sites and news",
    "game_help_page": "the help's own page",
    "browser_page": "the in-game browser: the league's report pages",
    "coach_page": "one coach: profile, strategy, history and editor",
    "draft_page": "the amateur draft: order, main board, log and protection",
    "game_page": "a game being played: the board, the broadcast, box scores, logs and rosters",
    "nation_page": "one nation: overview, players and coaches",
    "world_page": "the world: its nations and cities",
    "global_find_page": "finding any player, coach, team or league by name",
    "sim_page": "simulating days, weeks or the season",
    "player_contract_page": "offering a player a contract and scouting him",
    "rulefive_draft_page": "the Rule 5 draft: order and board",
    "park_page": "one ballpark: overview, picture, weather and locations",
    "league_configuration_page": "the league's configuration",
    "edit_schedule_page": "editing the schedule game by game",
    "spring_page": "spring training: standings and statistics",
    "credits_page": "the credits",
    "replay_page": "replaying a stored game",
    "arbitration_page": "salary arbitration",
    "draft_negotiation_page": "signing the players you drafted",
    "vote_page": "the award and all-star votes",
}

DIALOGS = {
    "add_manager_dialog": "adds a human manager to the game",
    "bookmarks_dialog": "lists, opens and removes your bookmarked pages",
    "coach_contract_dialog": "offers a coach a contract",
    "coach_filter_dialog": "chooses which coaches a list shows",
    "create_player_dialog": "creates a new player",
    "credits_dialog": "shows who made the game",
    "download_league_files": "fetches an online league's files",
    "select_file_dialog": "chooses a file",
    "expansion_dialog": "adds expansion teams to a league",
    "ftp_upload_dialog": "uploads the report pages to your web space",
    "team_color_dialog": "sets a team's colours",
    "league_color_dialog": "sets a league's colours",
    "select_color_dialog": "chooses a colour",
    "import_historical_dialog": "imports a historical league",
    "league_files_upload_dialog": "packs and uploads an online league's files",
    "edit_profile_dialog": "edits a profile text",
    "load_game_dialog": "opens a saved game",
    "zeft_login_dialog": "logs in to the online league server",
    "edit_recap_dialog": "edits a game's recap",
    "backup_dialog": "backs up a saved game",
    "restore_dialog": "restores a saved game from a backup",
    "addons_dialog": "installs and removes add-ons",
    "load_quickstart_dialog": "starts a game from a quick-start file",
    "load_template_dialog": "starts a game from a template",
    "player_filter_dialog": "chooses which players a list shows",
    "preferences_dialog": "sets the program's preferences",
    "save_quickstart_dialog": "saves the game as a quick-start file",
    "select_manager_dialog": "chooses the manager you play as",
    "wizard_dialog": "sets up a new game step by step",
    "ftp_info_dialog": "holds your web space's FTP settings",
    "zeft_download_team_files": "fetches team files of an online league",
    "bb_cards_dialog": "makes baseball cards",
    "storylines_list_dialog": "lists the storylines and switches them on or off",
    "widget_dialog": "chooses the widgets of a screen",
    "select_date_dialog": "chooses a date",
    "zeft_upload_dialog": "uploads your team's files to an online league",
    "news_dialog": "shows a news item",
}

# The report site's page kinds: the browser names their help after the
# page's file name without digits.
BROWSER_PAGES = {
    "helpb_player_": "A player's report page: his ratings, statistics and history.",
    "helpb_team_": "A team's report page: roster, statistics and schedule.",
    "helpb_league_home": "A league's report home: standings, leaders and the latest news.",
    "helpb_history_index": "The league history's index: every season's champions and leaders.",
    "helpb_league_players_batting_reg_by_letter": "The batting register, one page per letter of the last names.",
    "helpb_league_players_pitching_reg_by_letter": "The pitching register, one page per letter of the last names.",
    "helpb_league_players_by_letter": "Every player of the league, one page per letter of the last names.",
}


# The page wrapper holds the content in a paragraph: there, loose text and
# links stay in their order, each line ended by its break. (Inside a span a
# link would not be shown; in a div the breaks would come first.)
def page(headline, lines):
    body = "".join('%s<br>\n' % line for line in lines)
    return '<span class="hhl">%s</span><br>\n%s' % (headline, body)


def title(name):
    return name.replace("_", " ").capitalize()


def write(name, text):
    with open(os.path.join(OUT, name), "w", encoding="utf-8", newline="\n") as out:
        out.write(text)


def main():
    os.makedirs(OUT, exist_ok=True)
    write("help_index.tpl", page("Korvenfield Baseball In-game Help", [
        "Press F1 on any page or dialog to see its help; the help icon of a dialog does the same.",
        "The pages of the game:",
    ]) + "[%TOC]\n")
    toc = "".join('<a href="help_%s.html">%s</a><br>\n' % (name, title(name)) for name in PAGES)
    write("toc.tpl", '<span class="hhl">Contents</span><br>\n' + toc)
    for name, what in PAGES.items():
        write("help_%s.tpl" % name, page(title(name), [
            "This page shows %s." % what,
            'Its tabs have their own help: press F1 on a tab. The <a href="help_index.html">index</a> lists every page.',
        ]))
    write("help_team_page.roster.tpl", page("Team page: Roster", [
        "The roster tab lists the team's players, active roster first, then the reserve and the injured.",
        "Drag a player onto another section to move him; right-click a name for his actions.",
        'See the <a href="help_index.html">index</a> for the other pages.',
    ]))
    for name, what in DIALOGS.items():
        write("help_%s.tpl" % name, page(title(name), [
            "This dialog %s." % what,
            "OK keeps what you set; Cancel or Escape leaves everything as it was.",
        ]))
    for name, what in BROWSER_PAGES.items():
        write(name + ".tpl", page(title(name[len("helpb_"):]).strip(), [
            what, "Links on the page open the pages they name; Back returns.",
        ]))


if __name__ == "__main__":
    main()
