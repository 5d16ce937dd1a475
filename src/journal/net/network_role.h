// What the school's lists make of this computer: the server that collects records, or a client.
#pragma once

#include <QHostAddress>

#include "journal/data/lists_table.h"

namespace keron {

struct NetworkRole {
  bool allowed = false;
  bool is_server = false;
  QHostAddress server;  // Null unless the lists hold a whole IPv4 address.

  bool operator==(const NetworkRole&) const = default;
};

// Of several schools the last gives the switch and the address, and any one that has no address
// makes the computer the server.
NetworkRole RoleOf(const ListsTable& lists);

}  // namespace keron
