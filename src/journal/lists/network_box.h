// "Мережа": the network switch and the address of the collecting computer.
#pragma once

#include <QGroupBox>
#include <array>

#include "journal/data/lists_table.h"

class QCheckBox;
class QLineEdit;

namespace keron {

// This computer's first IPv4 address that others can reach; empty if it has none.
QString GetLocalIPAddress();

class NetworkBox : public QGroupBox {
  Q_OBJECT

 public:
  explicit NetworkBox(QWidget* parent);

  NetworkSettings Contents() const;
  void SetContents(const NetworkSettings& network);

 signals:
  // Never sent for SetContents.
  void Edited();

 private:
  void AddOctetEdit(int index);
  void SetServerAddressEdits(const QString& address);

  QCheckBox* switch_;
  QWidget* address_;
  std::array<QLineEdit*, 4> octets_{};
};

}  // namespace keron
