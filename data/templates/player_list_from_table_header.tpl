<!DOCTYPE html>
<html lang="en">
<head>
[%HEAD_BITS]
<title>[%TITLE]</title>
</head>
<body>
<div class="list_page" id="top">
[%PAGE_HEADER_WIDE]
<div class="report_body">
<h2 class="list_title">[%TITLE]</h2>
<p class="report_note">[%FILTER]</p>
<table class="player_list" width="100%">
<tr>
