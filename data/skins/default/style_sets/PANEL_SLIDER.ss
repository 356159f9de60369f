# Style set "PANEL_SLIDER" of the default skin.
name
	PANEL_SLIDER
fg_colour
	#FF2F6F9F
bg_colour
	#FFE4E6E9
active_colour
	#FF24577E
font_name
	LiberationSans-Regular
font_x_sz
	12
font_y_sz
	14
scrollbar_slider_width
	16
