#pragma once
namespace sb {
// Makes the lunch-box and drag components known to scene files and the automation driver.
void RegisterLunchboxTypes();
}  // namespace sb
