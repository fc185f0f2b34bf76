// The page scripts of the tutorial stages and what their characters do on each step.
#include "stage/SS_Tutorial.h"

namespace {

// not built yet: W2-20 (the pages and character steps of the nineteen stages)
const Tutorial_Script SCRIPTS{};

} // namespace

const Tutorial_Script& Tutorial_Scripts()
{
    return SCRIPTS;
}
