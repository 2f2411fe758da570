/*
 * Takes ownership of the machine services it is handed; registry and clock must not be null, as
 * their accessors dereference them.
 */
#include "platform/Platform.h"

namespace velkaro::platform {

Platform::Platform(FileSystem files, std::unique_ptr<Registry> registry,
                   std::unique_ptr<Clock> clock, std::string programFolder)
    : files_(std::move(files)),
      registry_(std::move(registry)),
      clock_(std::move(clock)),
      programFolder_(std::move(programFolder)) {}

}  // namespace velkaro::platform
