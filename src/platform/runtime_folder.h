// The folder Qt keeps its run-time files in (XDG_RUNTIME_DIR). A session
// without one (a root shell, a service, a container) would otherwise have Qt
// warn about it on standard error at every start; standard error is kept for
// the program's own messages. Call before the application object exists.
#pragma once

namespace gorvane {

// When XDG_RUNTIME_DIR is not set: uses (creating it if need be) the private
// folder Qt itself would fall back to, "runtime-<user>" in the temporary
// folder, and sets the variable to it. A folder that is not the user's own
// or is open to others is left alone, and Qt then says why.
void provideRuntimeFolder();

}  // namespace gorvane
