#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/math.h"

namespace morvane {

/// A value in one of the game's own data files (JSON, with // comments allowed). It knows where it
/// came from, so asking it for something that it is not throws a FatalError that names the file and
/// the key: `data/loot.json: kinds[3].price: expected a whole number`. Any thread may use it.
class DataNode {
 public:
  /// Reads data/<name>.
  static DataNode Load(std::string_view name);
  static DataNode Parse(std::string_view text, std::string_view fileName);

  bool Has(std::string_view key) const;
  DataNode operator[](std::string_view key) const;
  DataNode operator[](int index) const;
  /// The entries of a list.
  std::vector<DataNode> Items() const;
  /// The members of a table, in the file's order.
  std::vector<std::pair<std::string, DataNode>> Members() const;
  /// Fails for any other member, which catches a misspelt optional key.
  void AllowOnly(std::initializer_list<std::string_view> keys) const;

  bool IsText() const;
  bool IsNumber() const;
  bool IsList() const;

  /// T is bool, int, float, std::string, Vec2 or Vec3 (lists of numbers), Color ("#RRGGBB" or
  /// "#RRGGBBAA"), or a std::vector of one of these.
  template <class T>
  T As() const {
    T value{};
    Read(value);
    return value;
  }
  /// The member `key`, or `fallback` when there is none.
  template <class T>
  T Or(std::string_view key, T fallback) const {
    return Has(key) ? (*this)[key].As<T>() : fallback;
  }
  /// The choice that this text names.
  template <class T>
  T OneOf(std::initializer_list<std::pair<std::string_view, T>> choices) const {
    const auto text = As<std::string>();
    for (const auto& [name, choice] : choices) {
      if (name == text) return choice;
    }
    Fail("unknown choice \"" + text + "\"");
  }

  /// For the reader's own checks.
  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  struct Document;

  DataNode(std::shared_ptr<const Document> document, const void* value, std::string path)
      : document_(std::move(document)), value_(value), path_(std::move(path)) {}

  void Read(bool& value) const;
  void Read(int& value) const;
  void Read(float& value) const;
  void Read(std::string& value) const;
  void Read(Vec2& value) const;
  void Read(Vec3& value) const;
  void Read(Color& value) const;
  template <class T>
  void Read(std::vector<T>& values) const {
    for (const DataNode& item : Items()) values.push_back(item.As<T>());
  }
  std::vector<float> Numbers(std::size_t count) const;

  std::shared_ptr<const Document> document_;
  const void* value_;  // Untyped, to keep the JSON library out of this header.
  std::string path_;
};

}  // namespace morvane
