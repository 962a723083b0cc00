// qw40_tablegen SOURCE_DIR OUTPUT_DIR
// qw40_tablegen --fit SOURCE_DIR
//
// Writes TYPEI.TBL, TYPEIA.TBL, TYPEII.TBL and TYPEIII.TBL into OUTPUT_DIR from the
// rainfall distributions and the unit hydrograph in SOURCE_DIR; with --fit, runs the search
// of the fit rows from their targets and prints what it finds beside the committed rows.
#include <cstdio>
#include <exception>
#include <fstream>
#include <string>

#include "tablegen/fit_search.h"
#include "tablegen/tablegen.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr,
                 "usage: qw40_tablegen SOURCE_DIR OUTPUT_DIR | qw40_tablegen --fit SOURCE_DIR\n");
    return 2;
  }
  const bool fit = std::string(argv[1]) == "--fit";
  const std::string source = fit ? argv[2] : argv[1];
  const std::string output = argv[2];
  try {
    const hydrology::Distributions distributions =
        hydrology::parseDistributions(tablegen::readFile(source + "/rainfall-distributions.tsv"));
    const hydrology::UnitHydrograph unit =
        hydrology::parseUnitHydrograph(tablegen::readFile(source + "/unit-hydrograph.tsv"));
    if (fit) {
      std::fputs(tablegen::fitSearchReport(distributions, unit).c_str(), stdout);
      return 0;
    }
    for (const tablegen::TableGrid& grid : tablegen::standardGrids()) {
      const std::string content =
          tablegen::generateTable(grid, distributions, unit, hydrology::Routing{});
      const std::string path = output + "/" + tablegen::fileNameOf(grid);
      std::ofstream out(path, std::ios::binary);
      out << content;
      out.close();
      if (!out) {
        std::fprintf(stderr, "qw40_tablegen: cannot write %s\n", path.c_str());
        return 1;
      }
      std::printf("%s: %zu records\n", path.c_str(), content.size() / 128);
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "qw40_tablegen: %s\n", error.what());
    return 1;
  }
  return 0;
}
