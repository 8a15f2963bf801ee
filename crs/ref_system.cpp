#include "crs/ref_system.h"

#include <stdexcept>

#include "crs/epsg_match.h"
#include "crs/named_system.h"
#include "crs/proj_handles.h"
#include "crs/ref_file.h"
#include "crs/ref_file_lookup.h"
#include "crs/ref_projection.h"
#include "crs/system_files.h"

namespace corvamap {

TCrsResolution ResolveRefSystem(const std::string& name, const std::string& imageFolder,
                                const std::string& unknownName) {
  const std::string path = FindRefFile(name, imageFolder);
  if (path.empty()) {
    return {std::nullopt, (unknownName.empty() ? "" : unknownName + ", and ") +
                              "no parameter file " + name +
                              ".ref beside the image or in $IDRISIDIR/georef"};
  }
  const std::string file = "parameter file " + path + ": ";
  const TRefReading reading = ReadRefFile(path);
  if (!reading.Parameters) return {std::nullopt, file + reading.Reason};
  const TProjDefinition definition = ProjDefinitionOf(*reading.Parameters);
  if (definition.Definition.empty()) return {std::nullopt, file + definition.Reason};
  const TProjContext context = NewProjContext();
  const TPj crs(proj_create(context.get(), definition.Definition.c_str()));
  if (!crs || !proj_is_crs(crs.get())) {
    return {std::nullopt, file + "PROJ does not accept " + definition.Definition};
  }
  try {
    const TPj epsg = EpsgEquivalent(context.get(), crs.get());
    if (epsg) return {DescribeSystem(context.get(), epsg.get()), {}};
    const std::string& title = reading.Parameters->Title;
    const TPj named = title.empty() ? nullptr : WithName(context.get(), crs.get(), title);
    return {DescribeSystem(context.get(), named ? named.get() : crs.get()), {}};
  } catch (const std::runtime_error& error) {
    return {std::nullopt, file + error.what()};
  }
}

}  // namespace corvamap
