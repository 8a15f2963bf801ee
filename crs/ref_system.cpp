#include "crs/ref_system.h"

#include <stdexcept>

#include "crs/epsg_match.h"
#include "crs/named_system.h"
#include "crs/proj_contexts.h"
#include "crs/proj_handles.h"
#include "crs/ref_file.h"
#include "crs/ref_file_lookup.h"
#include "crs/ref_projection.h"
#include "crs/system_cache.h"
#include "crs/system_files.h"

namespace corvamap {

namespace {

// The system a PROJ definition defines, named `title` unless EPSG has it;
// the Reason without the file's name.
TCrsResolution SystemOfDefinition(const std::string& definition, const std::string& title) {
  const TLentContext context;
  const TPj crs(proj_create(context.get(), definition.c_str()));
  if (!crs || !proj_is_crs(crs.get())) return {std::nullopt, "PROJ does not accept " + definition};
  try {
    const TPj epsg = EpsgEquivalent(context.get(), crs.get());
    if (epsg) return {DescribeSystem(context.get(), epsg.get()), {}};
    const TPj named = title.empty() ? nullptr : WithName(context.get(), crs.get(), title);
    return {DescribeSystem(context.get(), named ? named.get() : crs.get()), {}};
  } catch (const std::runtime_error& error) {
    return {std::nullopt, error.what()};
  }
}

}  // namespace

TCrsResolution SystemOfParameterFile(const std::string& name, const std::string& imageFolder,
                                     const std::string& unknownName) {
  const std::string path = FindRefFile(name, imageFolder);
  if (path.empty()) {
    return {std::nullopt, (unknownName.empty() ? "" : unknownName + ", and ") +
                              "no parameter file " + name +
                              ".ref beside the image or in $IDRISIDIR/georef"};
  }
  return SystemOfParameterFileAt(path);
}

TCrsResolution SystemOfParameterFileAt(const std::string& path) {
  const std::string file = "parameter file " + path + ": ";
  const TRefReading reading = ReadRefFile(path);
  if (!reading.Parameters) return {std::nullopt, file + reading.Reason};
  const TProjDefinition definition = ProjDefinitionOf(*reading.Parameters);
  if (definition.Definition.empty()) return {std::nullopt, file + definition.Reason};
  // The title is all else of the file that the written system shows.
  const std::string& title = reading.Parameters->Title;
  TCrsResolution system = CachedSystem("ref\n" + definition.Definition + "\n" + title, [&] {
    return SystemOfDefinition(definition.Definition, title);
  });
  if (!system.System) system.Reason = file + system.Reason;
  return system;
}

}  // namespace corvamap
