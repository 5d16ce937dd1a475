#include "journal/data/pupil_name.h"

#include <mutex>
#include <unordered_set>

namespace keron {
namespace {

// The names that the program has met. Never emptied: the records of any year may name them again,
// and they are few.
class KeptNames {
 public:
  const QString* Keep(const QString& text) {
    const std::scoped_lock lock(mutex_);
    return &*names_.insert(text).first;
  }

  size_t Count() {
    const std::scoped_lock lock(mutex_);
    return names_.size();
  }

 private:
  struct Hash {
    size_t operator()(const QString& text) const { return qHash(text); }
  };

  std::mutex mutex_;
  std::unordered_set<QString, Hash> names_;  // Its elements never move.
};

KeptNames& Kept() {
  // Never destroyed, so that a record in a static object may outlive it safely.
  static auto* const names = new KeptNames;
  return *names;
}

}  // namespace

PupilName::PupilName() {
  static const QString* const empty = Kept().Keep(QString());
  text_ = empty;
}

PupilName::PupilName(const QString& text) : text_(Kept().Keep(text)) {}

size_t PupilName::KeptCount() { return Kept().Count(); }

}  // namespace keron
