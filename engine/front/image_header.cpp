/*
 * Picks the header reader by the job's layout and passes on whether the header was understood.
 */
#include "engine/front/image_header.h"

#include "engine/reading/doc_reader.h"
#include "engine/reading/rdc_reader.h"

namespace corvamap {

bool ReadImageHeader(TConversionJob& job) {
  if (job.Layout == ilRdcRst) {
    ReadRdcFile(job);
    return true;
  }
  // A reused job may still hold an earlier image's blank value.
  job.BlankValue.reset();
  return ReadDocFile(job);
}

}  // namespace corvamap
