<!DOCTYPE html>
<html lang="en">
<head>
[%HEAD_BITS]
<meta http-equiv="refresh" content="[%INTERVAL]">
<title>[%TITLE]</title>
</head>
<body>
<div class="rts_page" id="top">
<div class="page_header"><div class="page_header_text"><h1 class="page_title">[%TITLE]</h1></div></div>
<div class="report_body">
<table class="rts_games" width="100%">
