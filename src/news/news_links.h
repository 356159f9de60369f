// news_links.h - installs what the news area gives the areas below it.
#pragma once

// Every link member the news area owns; the program calls it at start-up.
void install_news_links();
