// browser_view_links.h - the in-game browser installed as the browser
// panel's view.
#pragma once

// Fills BROWSER_VIEW_LINK and the browser's outside openers with the real
// browser, and sends every page element's click to the browser panel.
void install_browser_view_links();
