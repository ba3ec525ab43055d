-- Which state of the sample content this is. The package has an earlier one.
return 2
