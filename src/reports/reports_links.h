// reports_links.h - the report engine's side of the links the areas below
// it call: installed once at start-up.
#pragma once

// Installs every link member the report engine owns: the template cache's,
// the real-time pages and the simulation reports and mails for the model,
// and the box score writer for the game engine.
void install_reports_links();

// The report area's installer, called at start-up with the other areas'.
void install_reports();
