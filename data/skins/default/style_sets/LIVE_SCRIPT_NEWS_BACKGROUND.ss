# Style set "LIVE_SCRIPT_NEWS_BACKGROUND" of the default skin.
name
	LIVE_SCRIPT_NEWS_BACKGROUND
fg_colour
	#FFFFFFFF
bg_colour
	#FF2A2212
font_name
	LiberationSans-Regular
font_x_sz
	12
font_y_sz
	14
