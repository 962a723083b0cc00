#pragma once

#include <string>
#include <vector>

#include "hydrology/hydrograph_model.h"
#include "hydrology/model_tables.h"

// Generator of the hydrograph-table files (TYPEI.TBL ...): for every grid point of Tc,
// Ia/P and travel time, the flow in cfs per square mile per inch of runoff at the table
// times, built from a 24-hour rainfall distribution, the runoff equation and the
// dimensionless unit hydrograph, and routed over the travel time to the outlet, by the
// program's own hydrograph model.

namespace tablegen {

/// The grids of one table file.
struct TableGrid {
  std::string name;                 // distribution name, as in the file name (TYPE + name + .TBL)
  std::vector<double> travelTimes;  // hours, at most 20
  std::vector<double> tcValues;     // hours, at most 20
  std::vector<double> times;        // hours, multiples of 0.1, at most 32
  std::vector<double> iaPValues;    // at most 5
};

/// The grid of each standard distribution: the published one for type II; for I, IA and
/// III the same Tc, travel-time and Ia/P lists with times that cover their rise, peak and
/// recession.
std::vector<TableGrid> standardGrids();

/// Ordinates of every grid point in file order (travel time fastest, then Ia/P, then Tc),
/// each a list of whole csm/in at the grid times. Throws std::runtime_error when an
/// ordinate does not fit its four columns.
std::vector<std::vector<int>> tableOrdinates(const TableGrid& grid,
                                             const std::vector<double>& distribution,
                                             const hydrology::UnitHydrograph& unit,
                                             const hydrology::Routing& routing);

/// The file: 128-byte records without line ends. Record 1 holds the name padded with
/// blanks to a comma in column 5 and the counts nTt, nTc, nT, nIaP in columns 6-7, 9-10,
/// 12-13 and 15-16; records 2, 3 and 5 the travel times, Tc values and Ia/P values in
/// five-column fields (four for the value, one separator); record 4 the times in four
/// columns each; then one record of ordinates in four columns each per grid point.
/// Throws std::runtime_error when the grid exceeds the file's bounds or a value its field.
std::string tableFile(const TableGrid& grid, const std::vector<std::vector<int>>& ordinates);

/// The whole file of one grid, from the distribution table of its type.
std::string generateTable(const TableGrid& grid, const hydrology::Distributions& distributions,
                          const hydrology::UnitHydrograph& unit, const hydrology::Routing& routing);

/// The whole content of a file; throws std::runtime_error when it cannot be read.
std::string readFile(const std::string& path);

/// File name of a grid's table: "TYPE" + name + ".TBL".
std::string fileNameOf(const TableGrid& grid);

}  // namespace tablegen
