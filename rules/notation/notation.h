// The notation that rules are written in; docs/writing-rules.md is its reference.
// Rules that read lexicon entries include rules/notation/lexicon.h as well.
#pragma once

#include "rules/notation/procedure.h"
#include "rules/notation/streams.h"
