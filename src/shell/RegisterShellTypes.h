#pragma once

namespace sb {

// Registers the splash, main-menu and level-selection components for scene files.
void RegisterShellTypes();

}  // namespace sb
