// Writes the C++ source of BuiltinTexts() (crs/builtin_texts.h) at build
// time: each built-in system as PROJ's face resolves it, so that a build
// without PROJ writes the same files byte for byte.
// Usage: corvamap-write-builtin-texts OUTPUT.cpp
#include <proj.h>

#include <cstddef>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "crs/builtin_systems.h"
#include "crs/in_process_systems.h"

namespace corvamap {

namespace {

// Every built-in system by its EPSG code; one not resolved fails the build.
std::map<int, TCrsResolution> ResolvedByCode() {
  std::map<int, TCrsResolution> systems;
  for (const std::string& name : BuiltinSystemNames()) {
    TCrsResolution resolved = InProcessSystems().ReferenceSystem(name, "");
    if (!resolved.System) throw std::runtime_error(name + ": " + resolved.Reason);
    systems.emplace(BuiltinSystem(name).Code, std::move(resolved));
  }
  return systems;
}

// One byte inside a C++ string literal; bytes outside printable ASCII as
// three-digit octal, which no following digit can extend.
std::string Escaped(char c) {
  const auto byte = static_cast<unsigned char>(c);
  if (c == '\\' || c == '"') return {'\\', c};
  if (c == '\n') return "\\n";
  if (byte >= 0x20 && byte < 0x7f) return {c};
  char octal[5];
  std::snprintf(octal, sizeof octal, "\\%03o", static_cast<unsigned>(byte));
  return octal;
}

// `text` as a C++ string literal, broken after each line feed within it.
std::string Literal(std::string_view text) {
  std::string literal = "\"";
  for (std::size_t i = 0; i < text.size(); ++i) {
    literal += Escaped(text[i]);
    if (text[i] == '\n' && i + 1 < text.size()) literal += "\"\n     \"";
  }
  return literal + "\"";
}

void WriteSource(std::ostream& out) {
  const std::map<int, TCrsResolution> systems = ResolvedByCode();
  out << "// Written at build time by corvamap-write-builtin-texts with PROJ "
      << proj_info().version << ".\n"
      << "#include <array>\n\n#include \"crs/builtin_texts.h\"\n\nnamespace corvamap {\n\n"
      << "namespace {\n\nconstexpr std::array<TBuiltinText, " << systems.size() << "> kTexts{{\n";
  for (const auto& [code, resolved] : systems) {
    const TCoordinateSystem& system = *resolved.System;
    out << "    {" << code << ",\n     " << Literal(system.Name) << ",\n     "
        << Literal(system.AuxXml) << ",\n     " << Literal(system.Prj) << ",\n     "
        << Literal(resolved.Reason) << "},\n";
  }
  out << "}};\n\n}  // namespace\n\nstd::span<const TBuiltinText> BuiltinTexts() {\n"
      << "  return kTexts;\n}\n\n}  // namespace corvamap\n";
}

}  // namespace

}  // namespace corvamap

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: corvamap-write-builtin-texts OUTPUT.cpp\n", stderr);
    return 2;
  }
  // Written whole beside the output, then moved: never a half source.
  const std::filesystem::path output(argv[1]);
  std::filesystem::path partial = output;
  partial += ".partial";
  try {
    {
      std::ofstream out(partial, std::ios::binary);
      corvamap::WriteSource(out);
      if (!out.flush()) throw std::runtime_error("cannot write " + partial.string());
    }
    std::filesystem::rename(partial, output);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "corvamap-write-builtin-texts: %s\n", error.what());
    return 1;
  }
  return 0;
}
