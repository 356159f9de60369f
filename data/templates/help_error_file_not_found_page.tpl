<!DOCTYPE html>
<html lang="en">
<head>
[%HEAD_BITS]
<title>Help page not found</title>
</head>
<body>
<div class="error_page file_not_found help_not_found" id="top">
[%PAGE_HEADER_WIDE]
<div class="report_body">
<h2 class="error_title">Help page not found</h2>
<p class="report_note">The help page <b>[%FILENAME]</b> could not be found in <b>[%PATH]</b>. The help files may not be installed.</p>
</div>
[%PAGE_FOOTER]
[%PAGE_BOTTOM_LINE]
</div>
</body>
</html>
