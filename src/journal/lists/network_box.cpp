/*
 * Edits the network switch and the server's IPv4 address, which is split over four digit fields.
 * SetContents cuts an address at its dots and Contents joins the fields again. Changes by the user
 * are announced with Edited, and the listener then reads Contents.
 */
#include "journal/lists/network_box.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QNetworkInterface>
#include <QRegularExpressionValidator>

#include "ui/colors.h"
#include "ui/glyphs.h"

namespace keron {
namespace {

constexpr int kOctetLength = 3;

}  // namespace

QString GetLocalIPAddress() {
  for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
    if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback()) {
      return address.toString();
    }
  }
  return {};
}

NetworkBox::NetworkBox(QWidget* parent)
    : QGroupBox("Мережа", parent),
      switch_(new QCheckBox("включити", this)),
      address_(new QWidget(this)) {
  resize(156, 84);
  switch_->setGeometry(8, 24, 100, 22);
  address_->setGeometry(8, 53, 141, 22);
  address_->setToolTip("IP-адреса сервера");
  // Matches the switch, which starts unchecked: toggled is sent only on a change.
  address_->setEnabled(false);
  for (int index = 0; index < std::ssize(octets_); ++index) AddOctetEdit(index);
  // toggled also follows SetContents, so the fields are enabled with the switch in both cases.
  // clicked comes from the user alone, which keeps Edited silent when the panel fills the box.
  connect(switch_, &QCheckBox::toggled, address_, &QWidget::setEnabled);
  connect(switch_, &QCheckBox::clicked, this, &NetworkBox::Edited);

  auto* own_address = new GlyphButton(Glyph::kServer, "IP-адреса комп'ютера", this,
                                      {.pixels = 14, .color = color::kNavy, .framed = true});
  own_address->move(125, 23);
  // setText sends no textEdited, so Edited is sent by hand. If no address is found, the four
  // fields are emptied.
  connect(own_address, &GlyphButton::clicked, this, [this] {
    SetServerAddressEdits(GetLocalIPAddress());
    emit Edited();
  });
}

void NetworkBox::AddOctetEdit(int index) {
  auto* edit = octets_[index] = new QLineEdit(address_);
  edit->setAccessibleName(QString("IP-адреса сервера, поле %1").arg(index + 1));
  edit->setGeometry(index * 36, 0, 33, 22);
  edit->setAlignment(Qt::AlignCenter);
  edit->setMaxLength(kOctetLength);
  edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), edit));
  connect(edit, &QLineEdit::textEdited, this, [this, index](const QString& text) {
    if (text.size() == kOctetLength) {
      // Typing 192 moves on to the next field and selects its text for replacement; after the
      // fourth field, (3 + 1) % 4 leads back to the first. Shorter numbers leave the focus where
      // it is.
      QLineEdit* next = octets_[(index + 1) % octets_.size()];
      next->setFocus();
      // A further digit must not wipe the first field of a finished address.
      if (next != octets_.front()) next->selectAll();
    }
    emit Edited();
  });
}

// There are always three dots, so four empty fields give "...".
NetworkSettings NetworkBox::Contents() const {
  QStringList fields;
  for (const QLineEdit* edit : octets_) fields.append(edit->text());
  return {switch_->isChecked(), fields.join('.')};
}

void NetworkBox::SetContents(const NetworkSettings& network) {
  switch_->setChecked(network.enabled);
  SetServerAddressEdits(network.server_address);
}

void NetworkBox::SetServerAddressEdits(const QString& address) {
  for (int index = 0; index < std::ssize(octets_); ++index) {
    // A missing part gives an empty text: "10.0" fills two fields and clears the other two.
    octets_[index]->setText(address.section('.', index, index));
  }
}

}  // namespace keron
