#pragma once

#include <string>
#include <vector>

namespace corvamap {

// The names an operand's `*` and `?` match in its last path component, as
// bash would give them: sorted, with names starting with a dot only for a
// pattern that does, and the operand itself when nothing matches. Matching
// ignores case, as Windows' names do. UTF-8 in and out.
std::vector<std::string> ExpandWildcards(const std::string& operand);

}  // namespace corvamap
