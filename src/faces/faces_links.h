// faces_links.h - installs what the faces area gives the areas below it.
#pragma once

// Every link member the faces area owns; the program calls it at start-up.
void install_faces_links();
