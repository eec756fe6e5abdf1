#pragma once

#include <QObject>
#include <deque>

#include "platform/key_value_store.h"
#include "platform/permissions.h"

namespace Vantle::Desktop {

class Host;

// A phone's permission prompts, one at a time. Like a phone it remembers a grant, and asks again after a
// refusal. QML knows it as `permissionPrompt`.
class SimulatedPermissions : public QObject, public Permissions {
    Q_OBJECT
    // The one being asked for, such as "CAMERA"; empty while there is no prompt.
    Q_PROPERTY(QString permission READ permission NOTIFY changed)

public:
    SimulatedPermissions(Host& host, KeyValueStore& preferences);

    bool Granted(const std::string& permission) const override;
    void Request(const std::string& permission) override;

    QString permission() const;
    Q_INVOKABLE void answer(bool granted);

signals:
    void changed();

private:
    Host& host_;
    KeyValueStore& preferences_;
    std::deque<std::string> asked_;
};

}  // namespace Vantle::Desktop
