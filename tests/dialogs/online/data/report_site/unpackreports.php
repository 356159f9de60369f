<?php
// unpackreports.php - the tests' stand-in for the report site's unpack
// script: takes reports.tar.gz beside it apart, keeps every other file in
// "unpacked" and puts each batch line (code, TAB, name, TAB, content) into
// the reports table, one row per report, with bound values.
require __DIR__ . '/dbconfig.php';
$db = new mysqli($db_host, $db_user, $db_password, $db_name, $db_port);
$db->query("CREATE TABLE IF NOT EXISTS `$db_table` (code CHAR(1) NOT NULL, name VARCHAR(255) NOT NULL, "
           . "content MEDIUMTEXT NOT NULL, PRIMARY KEY (code, name))");
$folder = __DIR__;
@unlink("$folder/reports.tar");
(new PharData("$folder/reports.tar.gz"))->decompress();
(new PharData("$folder/reports.tar"))->extractTo("$folder/unpacked", null, true);
$insert = $db->prepare("REPLACE INTO `$db_table` (code, name, content) VALUES (?, ?, ?)");
$count = 0;
foreach (glob("$folder/unpacked/reports_*.txt") as $batch) {
    // The batch starts with its zero byte.
    foreach (explode("\n", substr(file_get_contents($batch), 1)) as $line) {
        $fields = explode("\t", $line, 3);
        if (count($fields) != 3)
            continue;
        $insert->bind_param('sss', $fields[0], $fields[1], $fields[2]);
        $insert->execute();
        ++$count;
    }
}
echo "Unpacked $count reports.";
