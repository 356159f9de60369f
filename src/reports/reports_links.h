// reports_links.h - the report engine's side of the links the areas below
// it call: installed once at start-up.
#pragma once

// Installs every link member the report engine owns.
void install_reports_links();
