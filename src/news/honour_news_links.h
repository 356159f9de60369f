// honour_news_links.h - installs the award, league-structure and
// league-event news into the links that carry them.
#pragma once

void install_honour_news_links();
