<?php
// dbconfig.php - where the league's reports are kept: the MySQL account and
// table, and the web addresses of the reports folder. Written by KVRN 13's
// "Create PHP server script files"; every value is a single-quoted literal.
// It holds the database password: the web server must never send it out
// (.htaccess denies it).
if (basename($_SERVER['SCRIPT_FILENAME'] ?? '') === 'dbconfig.php') {
    http_response_code(403);
    exit;
}
$kvrn_db_name = '[%DB_NAME]';
$kvrn_db_table = '[%DB_TABLE_NAME]';
$kvrn_db_host = '[%DB_HOSTNAME]';
$kvrn_db_port = '[%DB_PORT]';
$kvrn_db_user = '[%DB_USERNAME]';
$kvrn_db_password = '[%DB_PASSWORD]';
$kvrn_reports_url = '[%REPORTS_URL]';
$kvrn_reports_path = '[%REPORTS_URL_PATH]';

// The report folders of the archive and their one-letter codes.
$kvrn_report_folders = array(
    'leagues' => 'b', 'teams' => 'c', 'players' => 'd', 'box_scores' => 'e',
    'game_logs' => 'f', 'coaches' => 'g', 'history' => 'h',
);

// The connection, or null; errors are not shown to the visitor.
function kvrn_connect()
{
    global $kvrn_db_name, $kvrn_db_host, $kvrn_db_port, $kvrn_db_user, $kvrn_db_password;
    mysqli_report(MYSQLI_REPORT_OFF);
    $db = @new mysqli($kvrn_db_host, $kvrn_db_user, $kvrn_db_password, $kvrn_db_name, (int)$kvrn_db_port);
    if ($db->connect_errno)
        return null;
    $db->set_charset('latin1');
    return $db;
}

// The table's name quoted as an identifier; names of other characters
// than letters, digits, "_" and "-" are refused.
function kvrn_table_identifier()
{
    global $kvrn_db_table;
    if (!preg_match('/^[A-Za-z0-9_-]{1,64}$/', $kvrn_db_table))
        return null;
    return '`' . $kvrn_db_table . '`';
}

// A report's name as the archive writes it: letters, digits, "_", "-" and
// ".", no folder.
function kvrn_is_report_name($name)
{
    return is_string($name) && preg_match('/^[A-Za-z0-9_.-]{1,200}$/', $name) && strpos($name, '..') === false;
}
