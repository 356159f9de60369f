<Placemark>
<name>[%TITLE]</name>
<Point><coordinates>[%LONGITUDE],[%LATITUDE],0</coordinates></Point>
</Placemark>
