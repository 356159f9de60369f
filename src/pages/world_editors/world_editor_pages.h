// world_editor_pages.h - the pages that edit a league's structure and the
// world's geography: their page-link constructors and global commands.
#pragma once

#include <string>

class CITY;

// The structure editor and the nation page with the page factory.
void register_world_editor_pages();
// The global commands that open the nation page (-1012) and a city's web
// map (-1033).
void install_world_editor_commands();

// The web map address of a city: the "web_map_address" setting with its
// latitude and longitude for %lat and %lon.
std::string city_map_address(const CITY &city);
