// report_link_sweep.h - a report run's last step: the pages it wrote link
// only files the site holds. A run of some leagues writes pages that name
// pages of the groups it leaves out (a team's schedule, a coach, a day's
// scores, a box score never saved), or a link with no target at all (an
// empty cell's, a folder's); each such link is taken out, its text kept,
// once every page of the run is on disk.
#pragma once

#include <functional>
#include <string>
#include <vector>

// Whether the site holds the file of the path ("teams/team_3.html",
// relative to the site's folder, never with "." or "..").
using SITE_HOLDS = std::function<bool(const std::string &site_path)>;

// The site path a reference of a page in page_folder ("" the site's own
// folder, "leagues", ...) names: its query and anchor dropped, "%XX"
// decoded, "." and ".." applied. False for one that leads outside the site
// (a scheme, a host, an absolute path, above the site's folder) or to the
// page itself (an anchor alone).
bool site_path_of_reference(const std::string &page_folder, const std::string &reference, std::string *site_path);

// Every <a> and <area> of the html whose href names a site file the site
// does not hold, is empty or names a folder, loses its link; the link's own
// text stays. Script and
// comment text is left as it is. The number of links taken out.
int drop_links_to_missing_files(std::string *html, const std::string &page_folder, const SITE_HOLDS &site_holds);

// Each page (a path of a file under the site's folder) read, its links to
// missing files taken out, and written again when one was. The number of
// links taken out; a page that cannot be read or written is left as it is.
int drop_missing_links_of_pages(const std::string &site_folder, const std::vector<std::string> &pages);

// The site paths the pages link that the site does not hold, each once, in
// the order met. No page is changed.
std::vector<std::string> missing_link_targets_of_pages(const std::string &site_folder,
                                                       const std::vector<std::string> &pages);

// The html pages under the site's folder that the game wrote outside the run
// (box scores saved as their games ended, pages its browser opened): each
// file not among run_pages whose last write is not before the stamp's. The
// stamp (a file of the site's folder) is set anew as the walk begins, so the
// next run reads only the pages written since; without a stamp every such
// page is listed.
std::vector<std::string> site_pages_written_outside(const std::string &site_folder,
                                                    const std::vector<std::string> &run_pages,
                                                    const char *stamp_name);

// The pages a run writes, kept from record_report_pages(true) until
// record_report_pages(false): each html file opened for writing (its path)
// noted once; outside a record nothing is kept.
void record_report_pages(bool on);
void note_report_page(const std::string &path);
// The pages noted so far, the record emptied (still on).
std::vector<std::string> take_report_pages();
