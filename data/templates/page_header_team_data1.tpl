<div class="page_header_section" style="background-color:[%TEAM_BG_COLOR];color:[%TEAM_FG_COLOR]" title="[%TEAM_NAME]">[%TEAM_NAME_UPPER] - <span title="[%TITLE]">[%TITLE_UPPER]</span></div>
