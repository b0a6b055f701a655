// Waiting for the Space bar on the title and abort screens: keys are read without waiting until one
// is a single blank; every other key is read and thrown away.
#pragma once

#include "console/console.h"

namespace tessalum {

void WaitForSpaceBar(Console& console);

}  // namespace tessalum
