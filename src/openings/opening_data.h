#pragma once
// Where the program finds the data set of opening names, and the table read from it.
//
// The files a.tsv to e.tsv (one a volume of ECO codes) are read at first use from the first
// of these directories that holds a.tsv:
//   $MARDOVEX_DATA_DIR/openings           when MARDOVEX_DATA_DIR is set (then only there)
//   <the executable's directory>/../share/mardovex/openings   an installed program
//   the source tree's data/openings       a program run from its build tree
// A missing or unreadable file is an OpeningDataError that names it, never a crash.

#include <string>
#include <vector>

#include "openings/opening_table.h"

namespace mdx {

// The directories searched, in order.
std::vector<std::string> OpeningDataSearchPath();

// The table of the five files of a directory.
OpeningTable LoadOpeningTable(const std::string& directory);

// The data set's names, read once, at the first call, from the search path.
const OpeningNames& StandardOpenings();

}  // namespace mdx
