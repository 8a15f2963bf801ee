#pragma once

#include <proj.h>

#include <string>

namespace corvamap {

struct TPooledContext;

// A PROJ context lent for one resolution from the process's pool, and
// given back when it ends. A context keeps PROJ's database open, which
// costs more than the rest of a resolution: the contexts live as long as
// the process. PROJ lets a context serve one thread at a time, so each
// resolution borrows its own; the pool is a plain list under a mutex, as a
// thread_local context in the module made LeakSanitizer's tracer crash at
// exit.
class TLentContext {
 public:
  TLentContext();
  ~TLentContext();
  TLentContext(const TLentContext&) = delete;
  TLentContext& operator=(const TLentContext&) = delete;

  PJ_CONTEXT* get() const;

  // PROJ's account of the last error on this context since it was lent,
  // e.g. "crs not found"; "" when PROJ gave none.
  std::string LastError() const;

 private:
  TPooledContext* context_;
};

}  // namespace corvamap
