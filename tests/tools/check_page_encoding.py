#!/usr/bin/env python3
"""check_page_encoding.py SITE - every HTML page under SITE is UTF-8 and says
so: its bytes decode as UTF-8, it declares no other encoding, and an outside
checker finds no encoding fault in it. The checker is the Nu HTML Checker
(tests/tools/html_checker, "npm ci" there, run with java) when it is
installed, else html5lib's own encoding sniffing. Prints one line a fault
and exits 1 when there is any."""
import json
import pathlib
import re
import shutil
import subprocess
import sys

site = pathlib.Path(sys.argv[1])
pages = sorted(site.rglob('*.html'))
if not pages:
    sys.exit('no page under %s' % site)
faults = []
DECLARED = re.compile(rb'charset\s*=\s*["\']?([A-Za-z0-9_-]+)', re.IGNORECASE)
for page in pages:
    data = page.read_bytes()
    try:
        data.decode('utf-8')
    except UnicodeDecodeError as error:
        faults.append('%s: not UTF-8 (%s)' % (page.relative_to(site), error))
    for declared in DECLARED.findall(data):
        if declared.lower() != b'utf-8':
            faults.append('%s: declares %s' % (page.relative_to(site), declared.decode()))

vnu = pathlib.Path(__file__).parent / 'html_checker/node_modules/vnu-jar/build/dist/vnu.jar'
java = shutil.which('java')
if vnu.exists() and java:
    checker = 'vnu'
    run = subprocess.run([java, '-jar', str(vnu), '--format', 'json', '--skip-non-html', str(site)],
                         capture_output=True, text=True)
    for message in json.loads(run.stderr or '{"messages": []}').get('messages', []):
        text = message.get('message', '')
        if re.search(r'encoding|charset|utf-8', text, re.IGNORECASE):
            faults.append('%s: %s' % (message.get('url', ''), text))
else:
    import html5lib
    checker = 'html5lib'
    for page in pages:
        parser = html5lib.HTMLParser(namespaceHTMLElements=False)
        with open(page, 'rb') as stream:
            parser.parse(stream)
        encoding = parser.documentEncoding or ''
        if encoding.lower() not in ('utf-8', 'utf8'):
            faults.append('%s: read as %s' % (page.relative_to(site), encoding))
for fault in faults:
    print(fault)
print('%d pages, %d encoding faults (%s)' % (len(pages), len(faults), checker))
sys.exit(1 if faults else 0)
