#pragma once

namespace sb {

// Registers the core components, records and enums for scene files.
void RegisterCoreTypes();

}  // namespace sb
