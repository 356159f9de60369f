<div class="page_header_section" style="border-left:6px solid [%TEAM_BG_COLOR];border-right:6px solid [%TEAM_FG_COLOR]" title="[%TEAM_NAME]">
<span class="page_header_team">[%TEAM_NAME_UPPER]</span> - <span class="page_header_standing">[%POSITION], [%RECORD], M# [%MAGIC], Last 10: [%LAST10], R: [%RUNS], RA: [%RUNS_AGAINST], Payroll: [%PAYROLL]</span>
</div>
