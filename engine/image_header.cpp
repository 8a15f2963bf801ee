/*
 * Picks the header reader by the job's layout, using the shared ConversionJob when no job is
 * passed.
 */
#include "engine/image_header.h"

#include "engine/reading/doc_reader.h"
#include "engine/reading/rdc_reader.h"

namespace corvamap {

void ReadImageHeader(TConversionJob& job) {
  if (job.Layout == ilRdcRst) {
    ReadRdcFile(job);
    return;
  }
  job.BlankValue.reset();
  ReadDocFile(job);
}

void ReadImageHeader() {
  ReadImageHeader(ConversionJob);
}

}  // namespace corvamap
