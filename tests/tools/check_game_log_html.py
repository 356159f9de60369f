#!/usr/bin/env python3
# check_game_log_html.py - every line of a game log parses as HTML, each
# with its bold marks balanced; the exit status is the count of bad lines.
import sys
from html.parser import HTMLParser


class LineCheck(HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.open_bold = 0
        self.fault = None

    def handle_starttag(self, tag, attrs):
        if tag == "b":
            if self.open_bold:
                self.fault = "nested <b>"
            self.open_bold += 1

    def handle_endtag(self, tag):
        if tag == "b":
            if not self.open_bold:
                self.fault = "</b> without <b>"
            self.open_bold -= 1


def main():
    bad = 0
    with open(sys.argv[1], encoding="cp1252") as lines:
        for number, line in enumerate(lines, 1):
            check = LineCheck()
            try:
                check.feed(line.rstrip("\n"))
                check.close()
            except Exception as error:  # the parser gave up on the line
                check.fault = str(error)
            if check.fault is None and check.open_bold:
                check.fault = "<b> left open"
            if check.fault is not None:
                print(f"line {number}: {check.fault}: {line.rstrip()}")
                bad += 1
    return min(bad, 100)


if __name__ == "__main__":
    sys.exit(main())
