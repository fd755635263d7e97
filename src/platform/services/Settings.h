/*
 * MemorySettings holds the integers in a map its subclasses can reach, while callers work through
 * ISettings, so a store that also persists can override SetInt and inherit the reads.
 */
#pragma once
// Stored settings: integers under string keys; an absent key reads 0.
#include <map>
#include <string>
#include <string_view>

namespace sb {

class ISettings {
 public:
  virtual ~ISettings() = default;
  virtual int GetInt(std::string_view key) const = 0;
  virtual void SetInt(std::string_view key, int value) = 0;
  virtual bool HasKey(std::string_view key) const = 0;
};

class MemorySettings : public ISettings {
 public:
  int GetInt(std::string_view key) const override {
    auto it = values_.find(key);
    return it == values_.end() ? 0 : it->second;
  }
  void SetInt(std::string_view key, int value) override { values_[std::string(key)] = value; }
  bool HasKey(std::string_view key) const override { return values_.find(key) != values_.end(); }
  const std::map<std::string, int, std::less<>>& values() const { return values_; }
  void Clear() { values_.clear(); }

 protected:
  // std::less<> lets find take a string_view directly, so lookups build no temporary std::string.
  std::map<std::string, int, std::less<>> values_;
};

}  // namespace sb
