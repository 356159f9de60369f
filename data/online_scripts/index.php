<?php
// index.php - one report of the league out of the MySQL table: the folder
// and name come from the address (.htaccess turns "leagues/x.html" into
// "?folder=leagues&report=x"); anything unknown is answered 404.
require __DIR__ . '/dbconfig.php';

function kvrn_not_found()
{
    http_response_code(404);
    header('Content-Type: text/plain; charset=utf-8');
    echo "Report not found.\n";
    exit;
}

$folder = $_GET['folder'] ?? '';
$report = $_GET['report'] ?? '';
if (!is_string($folder) || !isset($kvrn_report_folders[$folder]) || !kvrn_is_report_name($report))
    kvrn_not_found();
$table = kvrn_table_identifier();
$db = kvrn_connect();
if ($table === null || $db === null)
    kvrn_not_found();
$statement = $db->prepare('SELECT content FROM ' . $table . ' WHERE code = ? AND name = ?');
if (!$statement)
    kvrn_not_found();
$code = $kvrn_report_folders[$folder];
$statement->bind_param('ss', $code, $report);
if (!$statement->execute())
    kvrn_not_found();
$statement->bind_result($content);
if (!$statement->fetch())
    kvrn_not_found();
header('Content-Type: text/html; charset=utf-8');
echo $content;
