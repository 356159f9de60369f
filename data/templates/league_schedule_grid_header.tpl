<!DOCTYPE html>
<html lang="en">
<head>
[%HEAD_BITS]
<title>Schedule Grid</title>
</head>
<body>
<div class="schedule_grid_page" id="top">
[%PAGE_HEADER_LEAGUE]
<div class="report_body">
