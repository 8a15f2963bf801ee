#pragma once

#include <span>

namespace corvamap {

// What PROJ's face resolves a built-in system's EPSG code to
// (TCrsResolution), written down at build time by the Linux PROJ
// (crs/write_builtin_texts.cpp) for builds that have no PROJ.
struct TBuiltinText {
  int Code;
  const char* Name;
  const char* AuxXml;
  const char* Prj;
  const char* Reason;
};

// Every built-in system's texts, by increasing code (the generated source).
std::span<const TBuiltinText> BuiltinTexts();

}  // namespace corvamap
