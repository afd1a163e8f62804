#pragma once

#include "fake_desktop.h"
#include "registry.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace spherion::testing {

// An in-memory registry that behaves like the Windows one for the three calls and keeps
// count of what is opened and closed.
class FakeRegistry final : public Registry {
public:
  struct Value {
    std::uint32_t type = 0;
    QByteArray data;
  };
  struct OpenCall {
    std::uint32_t root = 0;
    QByteArray path;
    std::uint32_t access = 0;
  };

  void setValue(const QByteArray& path, const QByteArray& name, Value value,
                std::uint32_t root = registry::kLocalMachine);
  // A zero-terminated string value.
  void setString(const QByteArray& path, const QByteArray& name, const QByteArray& text);
  void setDword(const QByteArray& path, const QByteArray& name, std::uint32_t number);
  // A key without values.
  void addKey(const QByteArray& path, std::uint32_t root = registry::kLocalMachine);

  Opened openKey(std::uint32_t root, const QByteArray& path, std::uint32_t access) override;
  ValueRead queryValue(Key key, const QByteArray& name, std::span<std::byte> buffer) override;
  RegistryStatus closeKey(Key key) override;

  std::size_t openKeyCount() const { return open_.size(); }
  int badCloses() const { return badCloses_; }
  const std::vector<OpenCall>& openCalls() const { return openCalls_; }
  const std::vector<QByteArray>& queriedNames() const { return queriedNames_; }

private:
  using KeyId = std::pair<std::uint32_t, QByteArray>;
  std::map<KeyId, std::map<QByteArray, Value>> keys_;
  std::map<Key, KeyId> open_;
  Key nextKey_ = 0x100;
  int badCloses_ = 0;
  std::vector<OpenCall> openCalls_;
  std::vector<QByteArray> queriedNames_;
};

// Which files exist, and which the code asked about.
struct FakeFiles {
  std::set<QString> existing;
  QStringList asked;
  bool exists(const QString& path)
  {
    asked.push_back(path);
    return existing.count(path) != 0;
  }
};

} // namespace spherion::testing
