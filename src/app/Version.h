#pragma once
// The program's version, from the build's one version string. Kept in one generated file so that
// a new version recompiles nothing else.
namespace sb {
const char* ProgramVersion();
}
