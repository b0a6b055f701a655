// The program's version, given once by the build (the project's VERSION in CMakeLists.txt) as
// TESSALUM_VERSION, a string literal joined into every text that shows it.
#pragma once

#ifndef TESSALUM_VERSION
#error "TESSALUM_VERSION is defined by the build"
#endif
