<!DOCTYPE html>
<html lang="en">
<head>
<meta http-equiv="Content-Type" content="text/html; charset=utf-8">
<title>[%TITLE]</title>
<style>
body { background-color: #ffffff; color: #202020; font-family: sans-serif; }
.hhl { font-size: 18px; font-weight: bold; color: #1c3f6e; }
.hcl, .help_content { font-size: 13px; }
.help_links { font-size: 12px; }
.help_source { font-size: 10px; color: #707070; }
</style>
</head>
<body>
<p class="help_links"><a href="help_index.html">Index</a> | <a href="[%APPLICATION_MANUAL_URL]">Table of contents</a> | <a href="[%APPLICATION_HOMEPAGE_URL]">Home page</a> | <a href="[%APPLICATION_FAQ_URL]">FAQ</a> | <a href="[%APPLICATION_SUPPORT_URL]">Support</a></p>
<h2>[%TITLE]</h2>
<p class="help_content">
[%CONTENT]
</p>
<p class="help_source">[%SOURCE]<br>[%FILENAME] - [%VERSION]</p>
</body>
</html>
