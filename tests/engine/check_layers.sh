#!/bin/sh
# Fails when engine/reading includes engine/writing or the reverse.
engine="$1"
status=0
if grep -rn '#include "engine/writing/' "$engine/reading"; then status=1; fi
if grep -rn '#include "engine/reading/' "$engine/writing"; then status=1; fi
exit $status
