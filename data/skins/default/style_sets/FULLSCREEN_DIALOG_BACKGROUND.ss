# Style set "FULLSCREEN_DIALOG_BACKGROUND" of the default skin.
name
	FULLSCREEN_DIALOG_BACKGROUND
fg_colour
	#FF22262B
bg_colour
	#FFF6F4EF
font_name
	LiberationSans-Regular
font_x_sz
	14
font_y_sz
	16
x_spacing
	8
y_spacing
	10
