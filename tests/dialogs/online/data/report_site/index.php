<?php
// index.php - the tests' stand-in for the report site's page server: the
// page of ?code=&name= from the reports table, ?count the table's rows,
// ?drop removes the table.
require __DIR__ . '/dbconfig.php';
$db = new mysqli($db_host, $db_user, $db_password, $db_name, $db_port);
if (isset($_GET['count'])) {
    echo $db->query("SELECT COUNT(*) FROM `$db_table`")->fetch_row()[0];
} elseif (isset($_GET['drop'])) {
    $db->query("DROP TABLE IF EXISTS `$db_table`");
} else {
    $query = $db->prepare("SELECT content FROM `$db_table` WHERE code = ? AND name = ?");
    $query->bind_param('ss', $_GET['code'], $_GET['name']);
    $query->execute();
    $query->bind_result($content);
    if ($query->fetch())
        echo $content;
    else
        http_response_code(404);
}
