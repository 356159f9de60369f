#!/usr/bin/env bash
# walk_league_website.sh PROGRAM OUTPUT - the website of a league as the
# walk plays it, checked by scripts/check_site: a new league with a human
# general manager (San Francisco), its spring and the first weeks of its
# regular season played headless, and its website written at the end by the
# report run of the default set, the run the report dialog starts. The
# small preset (16 teams, 20 games a team) stands in for the standard one:
# it writes every page kind the check reads (index, leagues, teams,
# players, coaches, box scores, game logs) in some 15 s, where the standard
# league's site takes several minutes to write and to check. The site and
# the five pictures stay in OUTPUT.
set -euo pipefail
program=$1
out=$2
root=$(cd "$(dirname "$0")/../.." && pwd)
rm -rf "$out"
mkdir -p "$out/home"
# linkchecker, run by root, reads the site as nobody.
chmod go+rx "$out" "$out/home"
KVRN_HOME="$out/home" KVRN_BACKEND=headless "$program" play_year preset=small seed=1901 games=20 days=110 \
    manager=SF website=1 > "$out/play_year.txt" 2> "$out/play_year_errors.txt"
index=$(sed -n 's/^Website: \(.*\) ([0-9]* files)$/\1/p' "$out/play_year.txt")
[[ -f "$index" ]] || { echo "the run wrote no website index ($out/play_year.txt)" >&2; exit 1; }
grep -q '^The human manager runs SF' "$out/play_year.txt" || { echo "no human general manager" >&2; exit 1; }
# The links still known to lead nowhere are named, each with its reason.
KVRN_SITE_KNOWN_FAULTS="$root/tests/site/known_site_faults.txt" \
    "$root/scripts/check_site" "$(dirname "$index")" "$out/shots"
