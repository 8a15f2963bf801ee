#pragma once

#include <string>
#include <string_view>

namespace corvamap {

// The words that name no coordinate system, known without PROJ, so that
// images on a plane never load it.

// The text as one line, for a message.
std::string OneLine(std::string_view text);

// "plane" or nothing (any case, surrounding blanks ignored).
bool NamesPlane(std::string_view refSystem);

// --crs none or plane (any case, surrounding blanks ignored); not an empty
// --crs, which is refused.
bool NamesNoSystem(std::string_view crsSpec);

}  // namespace corvamap
