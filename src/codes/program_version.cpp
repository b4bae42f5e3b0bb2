// The only file that reads the generated version header: a new version
// recompiles this file alone.
#include "codes/program_version.h"

#include "gorvane_version.h"

namespace gorvane {

std::string_view programVersion() { return GORVANE_VERSION; }

std::string_view programVersionText() { return "Gorvane v" GORVANE_VERSION; }

}  // namespace gorvane
