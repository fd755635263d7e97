#pragma once
// The assets folder of the source tree the program was built from. Kept in one generated file so
// that no other file's compilation depends on where the tree is checked out (compiler caches hit
// across checkouts).
namespace sb {
const char* BuiltInAssetDir();
}
