// schools_weather.h - the installed schools list and weather table read into
// a world: "schools.txt" and "weather.txt" in the "database" data folder.
#pragma once

class DATABASE;

// Appends the schools of "schools.txt" to the database's world, each with
// its data line's number as id (a short line uses its number up). False,
// adding nothing, when the file is missing.
bool load_schools(DATABASE *database);

// Reloads the database's weather table from "weather.txt": every record is
// flagged deleted, then each complete line refills the first free slot.
// Without the file the table stays as it was.
void load_weather_table(DATABASE *database);

// Installs both as the model's schools and weather links.
void install_schools_weather_links();
