<!DOCTYPE html>
<html lang="en">
<head>
[%HEAD_BITS]
<title>Page not found</title>
</head>
<body>
<div class="error_page file_not_found" id="top">
[%PAGE_HEADER_WIDE]
<div class="report_body">
<h2 class="error_title">Page not found</h2>
<p class="report_note">The page <b>[%FILENAME]</b> could not be found in <b>[%PATH]</b>. It is made when its report is next written.</p>
</div>
[%PAGE_FOOTER]
[%PAGE_BOTTOM_LINE]
</div>
</body>
</html>
