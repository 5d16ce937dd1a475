/*
 * Runs the network from the status strip's checkbox and reports on the strip what happens.
 * Toggling the checkbox starts or stops either server_ or client_, as role_ says, and role_
 * follows the data folder's lists. On a server, an arriving record passes through Store into the
 * document; on a client, ticks colour the indicator and Send hands over the card's contents.
 * SwitchOff merely unchecks the box, so the actual stopping is done by the toggled handler.
 */
#include "journal/view/network_exchange.h"

#include "ui/colors.h"
#include "ui/messages.h"

namespace keron {
namespace {

constexpr const char* kLinkHint = "Зв`язок надано";
constexpr const char* kNoLinkHint = "Зв`язок відсутній";
constexpr const char* kNotAllowedHint = "зв`язок відсутній";
constexpr const char* kUnconfirmedCard =
    "Запис не надіслано: картку змінено.\nЗаповніть її та введіть пароль учителя.";

}  // namespace

// The strip is set up here for the default role_, because FollowLists does nothing when the lists
// yield that same role.
NetworkExchange::NetworkExchange(const DataFolder& data, JournalDocument& document,
                                 const RecordCard& card, const StatusStrip& strip,
                                 const Intervals& intervals)
    : data_(data),
      document_(document),
      card_(card),
      strip_(strip),
      server_([this](ArrivedRecord record) { return Store(std::move(record)); },
              intervals.server_patience),
      client_(intervals.connect_tick) {
  connect(&data, &DataFolder::ListsChanged, this, &NetworkExchange::FollowLists);
  connect(strip.network_switch, &QCheckBox::toggled, this, [this](bool on) {
    if (on) strip_.filter_switch->setChecked(false);
    role_.is_server ? SwitchServer(on) : SwitchClient(on);
  });
  connect(strip.send, &GlyphButton::clicked, this, &NetworkExchange::Send);

  connect(&server_, &RecordServer::Refused, this, &NetworkExchange::ShowRefusal);
  connect(&client_, &RecordClient::Ticked, this, &NetworkExchange::ShowTick);
  connect(&client_, &RecordClient::Connected, this,
          [this] { strip_.send->setEnabled(document_.current() != kEntryRow); });
  connect(&client_, &RecordClient::Finished, this, &NetworkExchange::ShowOutcome);
  ShowRole();
}

bool NetworkExchange::ConfirmLeaving() const {
  if (!IsOn()) return true;
  ShowMessage(strip_.frame->window(), "Вийдіть з мережі");
  return false;
}

// Saving some other list does not interrupt the reception.
void NetworkExchange::FollowLists() {
  const NetworkRole role = RoleOf(data_.lists());
  if (role == role_) return;
  // Unchecking runs the toggled handler at once, and that handler picks the side to stop from
  // role_. With the new role stored first, a server turned client would have its client stopped
  // and its server left listening.
  SwitchOff();
  role_ = role;
  ShowRole();
}

void NetworkExchange::ShowRole() {
  strip_.network_switch->setEnabled(role_.allowed);
  strip_.network_switch->setToolTip(role_.is_server ? " прийом даних" : "Перевірити з`єднання");
  strip_.server->setVisible(role_.is_server);
  strip_.send->setVisible(!role_.is_server);
  // Both glyphs start disabled: switching reception on enables the one, and a link to the server
  // enables the other.
  for (QWidget* glyph : std::initializer_list<QWidget*>{strip_.server, strip_.send}) {
    glyph->setEnabled(false);
    glyph->setToolTip(role_.allowed ? "" : kNotAllowedHint);
  }
  strip_.ShowAlarm({});
}

void NetworkExchange::SwitchOff() { strip_.network_switch->setChecked(false); }

void NetworkExchange::SwitchServer(bool on) {
  strip_.ShowIndicator(strip_.indicator->palette().color(QPalette::WindowText));
  strip_.server->setEnabled(on);
  if (!on) return server_.Stop();

  refusals_ = 0;
  strip_.ShowAlarm({});
  const Status listening = server_.Listen(data_.settings().port);
  if (listening.ok()) return;
  // This re-enters SwitchServer with false, which stops server_ and disables the glyph before the
  // message opens.
  SwitchOff();
  ShowMessage(strip_.frame->window(), listening.error().message);
}

// A teacher's name that only looks like a listed one is stored as it was sent: the record stays
// the one that the sender's journal holds, and the listed spelling would let it replace, without a
// question, a record that it does not name.
Status NetworkExchange::Store(ArrivedRecord arrived) {
  // A failed check goes back to server_ as the return value and leaves the document untouched.
  if (Status checked = CheckSender(arrived.header, data_.lists()); !checked.ok()) return checked;
  Record record = std::move(arrived).Accept();
  // A date later than Today() is brought back to it; an earlier one stays as sent.
  record.date = std::min(record.date, data_.Today());
  document_.Receive(std::move(record));
  return {};
}

void NetworkExchange::ShowRefusal(const QString& sender, const QString& reason) {
  // The three-argument arg() substitutes in one pass, so a "%3" inside a sender's name is left
  // alone. The counter rises before it is shown, so the first refusal reads 1.
  strip_.ShowAlarm(QString("Відхилено записів: %1\nОстанній відправник: %2\nПричина: %3")
                       .arg(QString::number(++refusals_), sender, reason));
}

void NetworkExchange::SwitchClient(bool on) {
  strip_.ShowIdle();
  strip_.send->setEnabled(false);
  strip_.send->setToolTip({});
  on ? client_.Start(role_.server, data_.settings().port) : client_.Stop();
}

// Odd and even ticks differ in size and shade, which makes the indicator pulse. Without a link,
// tick 1 is gray, tick 2 is red with 10 points and tick 3 is orange with 12.
void NetworkExchange::ShowTick(int tick) {
  const bool is_odd = tick % 2 == 1;
  const int points = is_odd ? 12 : 10;
  strip_.send->setEnabled(client_.CanSend());
  if (client_.CanSend()) {
    strip_.send->setToolTip(kLinkHint);
    strip_.ShowIndicator(is_odd ? QColor(0, 196, 104) : QColor(0, 224, 128), points);
  } else if (tick > 1) {
    strip_.send->setToolTip(kNoLinkHint);
    strip_.ShowIndicator(is_odd ? QColor(255, 96, 0) : QColor(255, 0, 0), points);
  } else {
    strip_.ShowIndicator(color::kGray, points);
  }
}

void NetworkExchange::Send() {
  const Record* stored = document_.CurrentRecord();
  if (!stored) return;

  // The card holds its teacher's code whoever has chosen that teacher, and the server trusts it.
  const Record record = card_.Contents();
  // A card that still equals the stored record may go as it is; a changed one must be valid first.
  if (record != *stored && !card_.IsValid()) {
    SwitchOff();
    return ShowMessage(strip_.frame->window(), kUnconfirmedCard);
  }
  strip_.ShowIdle();
  strip_.send->setEnabled(false);
  client_.Send(record);
}

void NetworkExchange::ShowOutcome(RecordClient::Outcome outcome) {
  // Switching off runs SwitchClient(false), which clears the tooltip and calls ShowIdle. The
  // failure is therefore shown afterwards, or it would be wiped at once.
  SwitchOff();
  if (outcome != RecordClient::Outcome::kNotSent) return;
  strip_.send->setToolTip(kNoLinkHint);
  strip_.ShowIndicator(color::kRed);
}

}  // namespace keron
