<!DOCTYPE html>
<html lang="en">
<head>
[%HEAD_BITS]
<title>Page too big</title>
</head>
<body>
<div class="error_page page_too_big" id="top">
[%PAGE_HEADER_WIDE]
<div class="report_body">
<h2 class="error_title">This page is too big to show here</h2>
<p class="report_note">It has been opened in your web browser. You can also open it yourself: <a href="[%URL]">[%URL]</a></p>
</div>
[%PAGE_FOOTER]
[%PAGE_BOTTOM_LINE]
</div>
</body>
</html>
