#pragma once

// Precipitation-frequency estimates files as the atlas's data server writes them.

/// A real partial-duration file in inches: one point in south-west Florida.
inline constexpr const char* floridaPartialDurationInches =
    R"(Point precipitation frequency estimates (inches)
NOAA Atlas 14 Volume 9 Version 2
Data type: Precipitation depth
Time series type: Partial duration
Project area: Southeastern States
Location name (ESRI Maps): None
Station Name: None
Latitude: 26.6 Degree
Longitude: -81.9 Degree
Elevation (USGS): None None


PRECIPITATION FREQUENCY ESTIMATES
by duration for ARI (years):, 1,2,5,10,25,50,100,200,500,1000
5-min:, 0.553,0.620,0.731,0.822,0.950,1.05,1.15,1.25,1.38,1.48
10-min:, 0.810,0.908,1.07,1.20,1.39,1.54,1.68,1.83,2.02,2.17
15-min:, 0.988,1.11,1.30,1.47,1.70,1.87,2.05,2.23,2.47,2.65
30-min:, 1.60,1.79,2.11,2.37,2.74,3.02,3.31,3.60,3.99,4.28
60-min:, 2.14,2.38,2.79,3.13,3.62,4.00,4.38,4.78,5.32,5.74
2-hr:, 2.69,2.98,3.47,3.90,4.49,4.97,5.46,5.97,6.66,7.20
3-hr:, 2.92,3.25,3.81,4.30,4.99,5.54,6.11,6.71,7.53,8.17
6-hr:, 3.23,3.70,4.50,5.18,6.16,6.94,7.75,8.60,9.76,10.7
12-hr:, 3.49,4.18,5.35,6.36,7.79,8.94,10.1,11.3,13.0,14.3
24-hr:, 4.01,4.76,6.09,7.28,9.05,10.5,12.1,13.7,16.1,18.0
2-day:, 4.94,5.57,6.77,7.94,9.80,11.4,13.3,15.3,18.2,20.7
3-day:, 5.43,6.22,7.68,9.02,11.1,12.9,14.8,16.9,19.8,22.3
4-day:, 5.83,6.78,8.43,9.92,12.1,14.0,15.9,18.0,20.9,23.3
7-day:, 7.08,8.10,9.87,11.4,13.7,15.5,17.5,19.5,22.4,24.6
10-day:, 8.28,9.30,11.0,12.6,14.8,16.6,18.5,20.4,23.2,25.4
20-day:, 11.7,12.9,14.8,16.4,18.7,20.4,22.1,23.8,26.1,27.8
30-day:, 14.5,15.9,18.2,20.0,22.4,24.2,25.9,27.5,29.5,30.9
45-day:, 18.0,19.9,22.7,24.9,27.7,29.6,31.4,33.0,34.9,36.2
60-day:, 21.0,23.3,26.6,29.2,32.4,34.6,36.6,38.3,40.3,41.5

Date/time (GMT):  Sun Jun  7 07:54:20 2026
)";

/// An annual-maximum file in millimetres, with the bounds of the confidence interval after
/// the estimates and CR LF line ends.
inline constexpr const char* annualMaximumMillimetres =
    "Point precipitation frequency estimates (millimeters)\r\n"
    "NOAA Atlas 14 Volume 2 Version 3\r\n"
    "Data type: Precipitation depth\r\n"
    "Time series type: Annual maximum\r\n"
    "Project area: Ohio River Basin\r\n"
    "Location name (ESRI Maps): None\r\n"
    "Latitude: 38.9 Degree\r\n"
    "Longitude: -77.0 Degree\r\n"
    "\r\n"
    "PRECIPITATION FREQUENCY ESTIMATES\r\n"
    "by duration for AEP:, '1/2,'1/5,'1/10,'1/25,'1/50,'1/100,'1/200,'1/500,'1/1000\r\n"
    "5-min:, 8.9,10.6,11.8,13.3,14.4,15.5,16.5,17.8,18.8\r\n"
    "12-hr:, 61.0,78.5,91.4,109,123,138,153,174,190\r\n"
    "24-hr:, 72.4,94.2,111,134,153,172,193,222,245\r\n"
    "2-day:, 84.6,110,129,156,178,201,225,259,286\r\n"
    "\r\n"
    "LOWER LIMIT OF 90% CONFIDENCE INTERVAL\r\n"
    "by duration for AEP:, '1/2,'1/5,'1/10,'1/25,'1/50,'1/100,'1/200,'1/500,'1/1000\r\n"
    "24-hr:, 66.0,85.9,101,121,137,153,170,194,212\r\n"
    "\r\n"
    "Date/time (GMT):  Mon Jun  8 10:12:44 2026\r\n"
    "pyRunTime:  0.04\r\n";
