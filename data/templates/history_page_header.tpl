<!DOCTYPE html>
<html lang="en">
<head>
[%HEAD_BITS]
<title>[%TITLE]</title>
</head>
<body>
<div class="history_page" id="top">
[%PAGE_HEADER_HISTORY]
<div class="report_body">
