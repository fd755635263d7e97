#pragma once
namespace sb {
// The question, matching and placing code tasks, for scene files.
void RegisterQuestionTypes();
}  // namespace sb
