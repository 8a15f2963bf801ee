/*
 * Turns off line-end translation for the standard streams and, through _fmode, for files opened
 * later without a stated mode.
 */
#include "engine/base/binary_files.h"

#include <fcntl.h>
#include <io.h>
#include <stdlib.h>

#include <cstdio>
#include <initializer_list>

namespace corvamap {

void UseBinaryFiles() {
  for (std::FILE* stream : {stdin, stdout, stderr}) _setmode(_fileno(stream), _O_BINARY);
  _fmode = _O_BINARY;
}

}  // namespace corvamap
