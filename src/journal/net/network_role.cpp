#include "journal/net/network_role.h"

namespace keron {
namespace {

// People fill a field up with zeros, and QHostAddress would read "010" as octal.
QHostAddress ParseAddress(const QString& text) {
  const QStringList fields = text.split('.');
  if (fields.size() != 4) return {};
  quint32 address = 0;
  for (const QString& field : fields) {
    if (!IsDigits(field) || field.size() > 3 || field.toInt() > 255) return {};
    address = address << 8 | field.toInt();
  }
  return QHostAddress(address);
}

}  // namespace

NetworkRole RoleOf(const ListsTable& lists) {
  NetworkRole role;
  for (const TeacherList* list : lists.All<TeacherList>()) {
    const QString& address = list->network.server_address;
    role.allowed = list->network.enabled;
    role.is_server = role.is_server || address.section('.', 0, 0).isEmpty();
    role.server = ParseAddress(address);
  }
  return role;
}

}  // namespace keron
