<?php
// unpackreports.php - opened in the browser after KVRN 13 uploaded
// "reports.tar.gz" here: the archive's batch files ("reports_N.txt", lines of
// code TAB name TAB content) become rows of the reports table, its other
// files are written below this folder, and the archive is deleted once it
// was read whole. KVRN 13 uploads it under a passing name and renames it
// when every byte is here, so an archive that cannot be read is left for
// the next call rather than deleted.
require __DIR__ . '/dbconfig.php';

header('Content-Type: text/plain; charset=utf-8');
$archive_path = __DIR__ . '/reports.tar.gz';
if (!is_file($archive_path)) {
    echo "No archive reports.tar.gz to unpack.\n";
    exit;
}
$table = kvrn_table_identifier();
$db = kvrn_connect();
if ($table === null || $db === null) {
    echo "Could not reach the reports database; check dbconfig.php.\n";
    exit;
}
$made = $db->query('CREATE TABLE IF NOT EXISTS ' . $table . ' (code CHAR(1) NOT NULL, name VARCHAR(200) NOT NULL,'
                   . ' content MEDIUMTEXT NOT NULL, PRIMARY KEY (code, name)) DEFAULT CHARSET=latin1');
$statement = $made ? $db->prepare('REPLACE INTO ' . $table . ' (code, name, content) VALUES (?, ?, ?)') : false;
if (!$statement) {
    echo "Could not prepare the reports table.\n";
    exit;
}

// A relative path of plain components only: nothing may land outside
// this folder.
function kvrn_safe_relative_path($path)
{
    $path = str_replace('\\', '/', $path);
    if ($path === '' || $path[0] === '/')
        return null;
    foreach (explode('/', $path) as $part)
        if ($part === '' || $part === '.' || $part === '..' || !preg_match('/^[A-Za-z0-9_.-]+$/', $part))
            return null;
    return $path;
}

function kvrn_store_batch($text, $statement)
{
    $stored = 0;
    $skipped = 0;
    if (strlen($text) > 0 && $text[0] === "\0")
        $text = substr($text, 1);   // the data file's byte-order byte
    foreach (explode("\n", $text) as $line) {
        if ($line === '')
            continue;
        $fields = explode("\t", $line, 3);
        if (count($fields) !== 3 || !preg_match('/^[b-h]$/', $fields[0]) || !kvrn_is_report_name($fields[1])) {
            ++$skipped;
            continue;
        }
        [$code, $name, $content] = $fields;
        $statement->bind_param('sss', $code, $name, $content);
        if ($statement->execute())
            ++$stored;
        else
            ++$skipped;
    }
    return [$stored, $skipped];
}

$stored = 0;
$skipped = 0;
$files = 0;
try {
    $archive = new PharData($archive_path);
    $prefix = 'phar://' . $archive_path . '/';
    foreach (new RecursiveIteratorIterator($archive) as $entry) {
        $relative = kvrn_safe_relative_path(substr($entry->getPathname(), strlen($prefix)));
        if ($relative === null) {
            ++$skipped;
            continue;
        }
        $bytes = file_get_contents($entry->getPathname());
        if ($bytes === false)
            throw new Exception('short archive');
        if (preg_match('/^reports_[0-9]+\.txt$/', $relative)) {
            [$rows, $bad] = kvrn_store_batch($bytes, $statement);
            $stored += $rows;
            $skipped += $bad;
            continue;
        }
        $target = __DIR__ . '/' . $relative;
        if (!is_dir(dirname($target)))
            mkdir(dirname($target), 0755, true);
        if (file_put_contents($target, $bytes) !== false)
            ++$files;
        else
            ++$skipped;
    }
} catch (Exception $error) {
    echo "The archive could not be read whole; it is kept for the next call.\n";
    exit;
}
unlink($archive_path);
echo "Reports stored: $stored\nFiles written: $files\nSkipped: $skipped\n";
