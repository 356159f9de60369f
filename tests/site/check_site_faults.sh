#!/usr/bin/env bash
# check_site_faults.sh OUTPUT - scripts/check_site over a small site with
# known faults: a link and a picture that lead nowhere, a page without its
# style sheet, a page that does not parse, two player pages that link a
# missing page, a page no link leads to, an empty link and a link to a
# folder, a team title white on white, and standings where every team
# stands 0-0. Every fault must be
# found and the check fail; with
# KVRN_SITE_LINKCHECKER_SAMPLE set, linkchecker follows player_10 (its
# number ends in 0) and not player_1, while the pages' own reading still
# finds both players' missing links.
set -euo pipefail
out=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
rm -rf "$out"
mkdir -p "$out/site/teams" "$out/site/players" "$out/site/leagues"
site=$out/site
page() {   # page FILE STYLE_HREF BODY
    printf '<!DOCTYPE html>\n<html lang="en"><head><meta charset="utf-8"><title>t</title>%s</head><body>%s</body></html>\n' \
        "${2:+<link rel=\"stylesheet\" href=\"$2\">}" "$3" > "$1"
}
echo 'body { color: black; }' > "$site/style.css"
page "$site/index.html" style.css '<a href="teams/team_1.html">t</a> <a href="players/player_1.html">p</a>
<a href="players/player_10.html">p</a> <a href="teams/team_2.html">gone</a> <img src="images/logo.png" alt="l">
<a href="teams/broken.html">b</a> <a href="leagues/league_1_standings.html">s</a> <a href="">e</a> <a href="players/">f</a>'
# Linked from nowhere: a reader never finds it.
page "$site/teams/team_9.html" ../style.css '<a href="../index.html">home</a>'
# A season nobody has played: the picture shows a table, the numbers nothing.
page "$site/leagues/league_1_standings.html" ../style.css '<table class="standings_report">
<tr class="standings_report_heading"><td>Team</td><td>W</td><td>L</td><td>PCT</td></tr>
<tr><td><a href="../teams/team_1.html">One</a></td><td>0</td><td>0</td><td>.000</td></tr>
<tr><td><a href="../teams/team_1.html">Two</a></td><td>0</td><td>0</td><td>.000</td></tr></table>'
# Unstyled, and its title white on white.
page "$site/teams/team_1.html" '' '<h2 class="report_title team_title" style="color:#FFFFFF;background-color:#FFFFFF">T</h2>
<h2 class="team_title" style="color:#FFFFFF;background-color:#0A1A3A">R</h2> <a href="../index.html">home</a>'
page "$site/players/player_1.html" ../style.css '<a href="../history/player_1_years.html">y</a>'
page "$site/players/player_10.html" ../style.css '<a href="../history/player_10_years.html">y</a>'
printf '<html><head><title>b</title><link rel="stylesheet" href="../style.css"></head><body><p>b</body></html>\n' \
    > "$site/teams/broken.html"
# linkchecker, run by root, reads the site as nobody.
chmod -R go+rX "$out"
failures=0
expect() {   # expect FILE TEXT
    grep -qF -- "$2" "$1" || { echo "check_site_faults: $1 lacks \"$2\"" >&2; failures=$((failures + 1)); }
}
for run in whole sample; do
    shots=$out/$run
    status=0
    if [[ $run == sample ]]; then
        KVRN_SITE_LINKCHECKER_SAMPLE=1 "$root/scripts/check_site" "$site" "$shots" > "$out/$run.txt" 2>&1 || status=$?
    else
        "$root/scripts/check_site" "$site" "$shots" > "$out/$run.txt" 2>&1 || status=$?
    fi
    [[ $status -eq 1 ]] || { echo "check_site_faults: $run check exited $status, not 1" >&2; failures=$((failures + 1)); }
    expect "$shots/page_check.txt" "missing link targets 4"
    expect "$shots/page_check.txt" "index.html: links the missing teams/team_2.html"
    expect "$shots/page_check.txt" "index.html: links the missing images/logo.png"
    expect "$shots/page_check.txt" "players/player_1.html: links the missing history/player_1_years.html"
    expect "$shots/page_check.txt" "players/player_10.html: links the missing history/player_10_years.html"
    expect "$shots/page_check.txt" "teams/team_1.html: no style sheet there"
    expect "$shots/page_check.txt" "unreachable pages 1"
    expect "$shots/page_check.txt" "team titles 2, under 4.5:1 contrast 1"
    expect "$shots/page_check.txt" "teams/team_1.html: a team title reads at 1.00:1, under 4.5:1"
    expect "$shots/page_check.txt" "teams/team_9.html: no link from the index leads to it"
    expect "$shots/page_check.txt" "empty or folder links 2"
    expect "$shots/page_check.txt" 'index.html: links nowhere: <a href="">, href="players/" (a folder)'
    expect "$shots/page_check.txt" "league_1_standings.html: every team stands 0-0"
    # The page that does not parse: html5lib's error, or the Nu checker's.
    if grep -q '^HTML checker errors' "$out/$run.txt"; then
        expect "$shots/html_checker.txt" "broken.html"
    else
        expect "$shots/page_check.txt" "parse errors 1"
    fi
    expect "$shots/linkchecker.txt" "player_10_years.html"
    if [[ $run == sample ]]; then
        expect "$shots/linkchecker.txt" "3 errors found"
        if grep -qF "player_1_years.html" "$shots/linkchecker.txt"; then
            echo "check_site_faults: the sampled linkchecker followed player_1" >&2
            failures=$((failures + 1))
        fi
    else
        expect "$shots/linkchecker.txt" "player_1_years.html"
        expect "$shots/linkchecker.txt" "4 errors found"
    fi
done
if [[ $failures -ne 0 ]]; then
    echo "check_site_faults: $failures expectation(s) failed (outputs in $out)" >&2
    exit 1
fi
echo "check_site_faults: every fault found, whole and sampled"
