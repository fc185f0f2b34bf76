#pragma once
// The pack report as a picture: by stage number, the win rate (blue dots, the
// left scale 0-100 %) and the median moves left of the won runs (orange dots,
// the right scale 0 to the most), with a line at 20 %, the least a stage may
// be won.
#include <string>
#include <vector>

#include "autoplay/Pack_Report.h"

// Writes the PNG; false with the reason when it cannot.
bool Pack_Plot(const std::vector<Pack_Row>& rows, const std::string& path, std::string& error);
