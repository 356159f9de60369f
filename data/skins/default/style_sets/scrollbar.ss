# Style set "scrollbar" of the default skin.
name
	scrollbar
fg_colour
	#FFB4BAC2
bg_colour
	#FFE4E6E9
active_colour
	#FF2F6F9F
ssef_sb_with_buttons
	1
scrollbar_slider_width
	14
