// defined_page_command.h - the global command -1007: a link button or an
// in-text link that carries a page definition (a page link in its text
// form) opens that page.
#pragma once

// Reads the text at the command's extra word as a page link, makes its page
// by the page factory and installs it: 10 (install the pages) when a page
// was made, else 0 with a box naming what failed.
int open_defined_page(const char *definition);

// -1007.
void install_defined_page_command();
