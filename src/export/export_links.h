// export_links.h - what the data export subsystem installs into the links
// of the areas below it.
#pragma once

// Installs the report styles and the uniform-number import.
void install_export_links();
