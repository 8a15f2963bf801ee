#pragma once

namespace corvamap {

// Converts the image InputBase + ".img" into the Surfer grid at OutputPath,
// from the ConversionJob: a five-line header, then one cell per line, the
// bottom row first, keeping every Contract-th row and column. Either the
// grid is complete on disk, or an error is raised and no grid is left (an
// existing one stays as it was). A missing image is shown as
// "inputfile not found" before the error its first read raises.
void ConvertGrid();

}  // namespace corvamap
