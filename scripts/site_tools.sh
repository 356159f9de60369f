# scripts/site_tools.sh - the pieces the website checks share, sourced by
# them (not run): the Nu HTML Checker's jar when scripts/test has installed
# it, a page drawn by the headless browser, and the check that a drawn
# picture shows more than the page's background.

# The checker's jar, or nothing when it (or java) is not installed.
site_html_checker_jar() {
    local root=$1
    local jar="$root/tests/tools/html_checker/node_modules/vnu-jar/build/dist/vnu.jar"
    if [[ -f "$jar" ]] && command -v java > /dev/null; then
        echo "$jar"
    fi
}

# site_draw_page PICTURE URL WIDTH HEIGHT [LOG]: the page as a browser
# window of that size shows it. Root may not sandbox the browser; the pages
# are our own files.
site_draw_page() {
    local log=${5:-/dev/null}
    chromium-headless-shell --no-sandbox --disable-gpu --hide-scrollbars --window-size="$3,$4" \
        --screenshot="$1" "$2" >> "$log" 2>&1
}

# site_pictures_show_something PICTURE...: fails naming the first picture
# of fewer than eight colours (an empty page, or the background alone).
site_pictures_show_something() {
    /usr/bin/python3 - "$@" <<'PYTHON'
import sys

from PIL import Image

for name in sys.argv[1:]:
    picture = Image.open(name).convert('RGB')
    colours = picture.getcolors(maxcolors=1 << 20)
    if colours is None or len(colours) < 8:
        sys.exit('%s shows nearly nothing' % name)
PYTHON
}
