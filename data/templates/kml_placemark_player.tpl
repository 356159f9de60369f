<Placemark>
<name>[%TITLE]</name>
<description>[%DESCRIPTION]</description>
<Style><IconStyle><scale>1.2</scale><Icon><href>[%ICON]</href></Icon></IconStyle></Style>
<Point><coordinates>[%LONGITUDE],[%LATITUDE],0</coordinates></Point>
</Placemark>
