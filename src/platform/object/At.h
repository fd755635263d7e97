#pragma once
// The element at index i of a list the scene filled, or nullptr when it holds fewer (or i is
// negative): scene data may name fewer trays, levels, dialogs or sets than an index asks for.
#include <cstddef>
#include <vector>

namespace sb {

template <class T>
T* At(std::vector<T>& v, long long i) {
  return i >= 0 && static_cast<size_t>(i) < v.size() ? &v[static_cast<size_t>(i)] : nullptr;
}
template <class T>
const T* At(const std::vector<T>& v, long long i) {
  return i >= 0 && static_cast<size_t>(i) < v.size() ? &v[static_cast<size_t>(i)] : nullptr;
}

}  // namespace sb
