<!DOCTYPE html>
<html lang="en">
<head>
<meta http-equiv="Content-Type" content="text/html; charset=utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Online league status</title>
</head>
<body>
<div class="status_page" id="top">
<h1 class="page_title">[%TITLE]</h1>
<div class="report_body status_text">[%CONTENT]</div>
</div>
</body>
</html>
