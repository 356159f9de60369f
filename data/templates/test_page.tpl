<!DOCTYPE html>
<html lang="en">
<head><meta charset="utf-8"><title>KVRN 13 test page</title></head>
<body><p>KVRN 13 reached this web space.</p></body>
</html>
