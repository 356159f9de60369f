<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="windows-1252">
<title>[%LEAGUE_NAME] Simulation Results</title>
</head>
<body>
<p>Hello [%HM_FIRST_NAME],</p>
<p>here is what happened to your team from [%FROM_DAY_STRING] [%FROM_DATE] to [%TO_DAY_STRING] [%TO_DATE].</p>
<div>[%CONTENT]</div>
<p>This report of the [%LEAGUE_NAME] from [%FROM_LONG_DATE] to [%TO_LONG_DATE] was sent to [%HM_NAME_WITH_NICK]. Good luck, [%HM_NAME]!</p>
<p>[%HM_FIRST_NAME] [%HM_LAST_NAME], General Manager</p>
</body>
</html>
