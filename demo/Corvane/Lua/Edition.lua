-- Which state of the sample content this is. The published tree has a later one.
return 1
