// Runs the network from the status strip: the server's reception, or a client's sending.
#pragma once

#include "journal/card/record_card.h"
#include "journal/data/journal_document.h"
#include "journal/net/network_role.h"
#include "journal/net/record_client.h"
#include "journal/net/record_server.h"
#include "journal/view/intervals.h"
#include "journal/view/status_strip.h"

namespace keron {

class NetworkExchange : public QObject {
  Q_OBJECT

 public:
  NetworkExchange(const DataFolder& data, JournalDocument& document, const RecordCard& card,
                  const StatusStrip& strip, const Intervals& intervals);

  bool IsOn() const { return strip_.network_switch->isChecked(); }

  // Returns whether the program may end; while the network is on, tells the user that it may not.
  bool ConfirmLeaving() const;

 private:
  void FollowLists();
  void ShowRole();
  void SwitchOff();

  void SwitchServer(bool on);
  Status Store(ArrivedRecord arrived);
  void ShowRefusal(const QString& sender, const QString& reason);

  void SwitchClient(bool on);
  void ShowTick(int tick);
  void Send();
  void ShowOutcome(RecordClient::Outcome outcome);

  const DataFolder& data_;
  JournalDocument& document_;
  const RecordCard& card_;
  const StatusStrip& strip_;

  NetworkRole role_;
  RecordServer server_;
  RecordClient client_;
  int refusals_ = 0;  // Since reception was last switched on.
};

}  // namespace keron
